#include "wallFlux.H"
#include "wallFvPatch.H"

namespace Foam
{

void zeroWallFlux(surfaceScalarField& phi, const IOMRFZoneList& MRF)
{
    if (!MRF.active())
    {
        return;
    }
    surfaceScalarField::Boundary& phib = phi.boundaryFieldRef();
    forAll(phib, patchi)
    {
        if (isA<wallFvPatch>(phib[patchi].patch()))
        {
            phib[patchi] = 0;
        }
    }
}


tmp<scalarField> wallTightMRF::relative
(
    const tmp<scalarField>& phi,
    const label patchi
) const
{
    if (MRF_.active() && isA<wallFvPatch>(mesh_.boundary()[patchi]))
    {
        return tmp<scalarField>::New(phi().size(), Zero);
    }
    return MRF_.relative(phi, patchi);
}

} // End namespace Foam
