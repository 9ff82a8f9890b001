#include "rotatingFrameEnergy.H"
#include "fvc.H"
#include "wallFvPatch.H"
#include "wallCrossing.H"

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


namespace Foam
{

tmp<volScalarField> wallCrossingEnergy
(
    const surfaceScalarField& phi,
    const volScalarField& h0
)
{
    const fvMesh& mesh = phi.mesh();
    tmp<volScalarField> tsource
    (
        volScalarField::New
        (
            "wallCrossingEnergy",
            mesh,
            dimensionedScalar(phi.dimensions()*h0.dimensions()/dimVolume, Zero)
        )
    );
    scalarField& source = tsource.ref().primitiveFieldRef();

    const FieldField<Field, scalar> carried(wallCrossingValues(phi, h0));
    forAll(mesh.boundary(), patchi)
    {
        const fvPatch& patch = mesh.boundary()[patchi];
        if (!isA<wallFvPatch>(patch))
        {
            continue;
        }
        const scalarField& phiw = phi.boundaryField()[patchi];
        const scalarField& h0w = h0.boundaryField()[patchi];
        const labelUList& cells = patch.faceCells();
        forAll(phiw, facei)
        {
            source[cells[facei]] -= phiw[facei]*(carried[patchi][facei] - h0w[facei]);
        }
    }

    source /= mesh.V();
    return tsource;
}

tmp<volScalarField> convectedTotalEnergy
(
    const volScalarField& he,
    const volScalarField& K,
    const volScalarField& p,
    const volScalarField& rho
)
{
    if (he.name() == "e")
    {
        return volScalarField::New("h0", he + K + p/rho);
    }
    return volScalarField::New("h0", he + K);
}

} // End namespace Foam
