// The time-derivative correction of the mass flux: under an Euler scheme the old mass flux less
// the flux of the old rho*U in full (startFlux.H); under any other scheme, v1912's ddtCorr.
#include "startFlux.H"

inline Foam::tmp<Foam::surfaceScalarField> heatDdtFluxCorrection
(
    const Foam::volScalarField& rho,
    const Foam::volVectorField& U,
    const Foam::surfaceScalarField& phi,
    const Foam::volScalarField& p
)
{
    using namespace Foam;

    if (!eulerDdt(U.mesh(), "ddt(" + rho.name() + ',' + U.name() + ')'))
    {
        return fvc::ddtCorr(rho, U, phi);
    }
    return ddtFluxCorrection(rho, U, phi.oldTime(), p);
}
