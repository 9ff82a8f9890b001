#include "rotatingFrameEnergy.H"
#include "fvc.H"
#include "wallFvPatch.H"

namespace Foam
{

tmp<volScalarField> gaugePressure(const volScalarField& p)
{
    return volScalarField::New
    (
        p.name(),
        p - dimensionedScalar("pMean", p.dimensions(), gAverage(p.primitiveField()))
    );
}


tmp<volVectorField> framePressureFlux
(
    const volScalarField& p,
    const volVectorField& U,
    const volVectorField& URel,
    const IOMRFZoneList& MRF
)
{
    const tmp<volScalarField> tgauge(gaugePressure(p));
    const volScalarField& gauge = tgauge();
    tmp<volVectorField> tflux
    (
        volVectorField::New("(p*(U-URel))", gauge*(U - URel))
    );
    if (!MRF.active())
    {
        return tflux;
    }
    volVectorField::Boundary& fluxb = tflux.ref().boundaryFieldRef();
    forAll(fluxb, patchi)
    {
        if (isA<wallFvPatch>(fluxb[patchi].patch()))
        {
            fluxb[patchi] ==
                gauge.boundaryField()[patchi]*U.boundaryField()[patchi];
        }
    }
    return tflux;
}


tmp<volScalarField> rotatingFrameWork
(
    const volScalarField& p,
    const volVectorField& U,
    const volVectorField& URel,
    const volSymmTensorField& tau,
    const IOMRFZoneList& MRF
)
{
    const fvMesh& mesh = p.mesh();
    const volVectorField framePressure(framePressureFlux(p, U, URel, MRF));
    const volVectorField stressWork("(-devRhoReff.T()&U)", tau.T() & U);
    return volScalarField::New
    (
        "rotatingFrameWork",
        fvc::surfaceIntegrate
        (
            (fvc::interpolate(stressWork) - fvc::interpolate(framePressure))
          & mesh.Sf()
        )
    );
}

} // End namespace Foam
