#include "wallCrossing.H"
#include "wallFvPatch.H"
#include "fixedFluxPressureFvPatchScalarField.H"
#include "zeroGradientFvPatchFields.H"

namespace Foam
{

// Scales the positive and the negative values of a wall patch's flux (over all processors) to
// the harmonic mean of their sums, 2*out*in/(out + in), so that they cancel. False when nothing
// crosses the patch.
static bool balancePatchFlux(scalarField& flux)
{
    scalar outflow = 0;
    scalar inflow = 0;
    for (const scalar f : flux)
    {
        if (f > 0)
        {
            outflow += f;
        }
        else
        {
            inflow -= f;
        }
    }
    reduce(outflow, sumOp<scalar>());
    reduce(inflow, sumOp<scalar>());
    const scalar gross = outflow + inflow;
    if (!(gross > 0))
    {
        return false;
    }
    // out*(1 - net/gross) = in*(1 + net/gross) = 2*out*in/gross
    const scalar net = outflow - inflow;
    for (scalar& f : flux)
    {
        f -= net/gross*mag(f);
    }
    return true;
}


void balanceWallCrossing(surfaceScalarField& phi)
{
    const fvMesh& mesh = phi.mesh();
    auto& phib = phi.boundaryFieldRef();
    forAll(mesh.boundary(), patchi)
    {
        if (isA<wallFvPatch>(mesh.boundary()[patchi]))
        {
            balancePatchFlux(phib[patchi]);
        }
    }
}


void balanceWallCrossing(surfaceScalarField& phid, const volScalarField& p)
{
    const fvMesh& mesh = phid.mesh();
    auto& phidb = phid.boundaryFieldRef();
    forAll(mesh.boundary(), patchi)
    {
        if (!isA<wallFvPatch>(mesh.boundary()[patchi]))
        {
            continue;
        }
        const scalarField& pb = p.boundaryField()[patchi];
        scalarField flux(phidb[patchi]*pb);
        if (balancePatchFlux(flux))
        {
            forAll(flux, facei)
            {
                if (pb[facei] != 0)
                {
                    phidb[patchi][facei] = flux[facei]/pb[facei];
                }
            }
        }
    }
}


void balanceWallCrossing
(
    volScalarField& p,
    surfaceScalarField& phiHbyA,
    const surfaceScalarField& rhorAUf
)
{
    const fvMesh& mesh = p.mesh();
    auto& pb = p.boundaryFieldRef();
    auto& phiHbyAb = phiHbyA.boundaryFieldRef();
    forAll(mesh.boundary(), patchi)
    {
        const fvPatch& patch = mesh.boundary()[patchi];
        if (!isA<wallFvPatch>(patch))
        {
            continue;
        }
        if (isA<fixedFluxPressureFvPatchScalarField>(pb[patchi]))
        {
            auto& fixedFlux =
                refCast<fixedFluxPressureFvPatchScalarField>(pb[patchi]);
            const scalarField coeff(rhorAUf.boundaryField()[patchi]*patch.magSf());
            scalarField flux(phiHbyAb[patchi] - coeff*fixedFlux.gradient());
            if (balancePatchFlux(flux))
            {
                // constrainPressure has updated the patch: the gradient is
                // what the equation takes
                fixedFlux.gradient() = (phiHbyAb[patchi] - flux)/coeff;
            }
        }
        else if (isA<zeroGradientFvPatchScalarField>(pb[patchi]))
        {
            balancePatchFlux(phiHbyAb[patchi]);
        }
    }
}


FieldField<Field, scalar> wallCrossingValues
(
    const surfaceScalarField& phi,
    const volScalarField& field
)
{
    const fvMesh& mesh = phi.mesh();
    FieldField<Field, scalar> carried(mesh.boundary().size());

    forAll(mesh.boundary(), patchi)
    {
        const fvPatch& patch = mesh.boundary()[patchi];
        carried.set(patchi, new scalarField(field.boundaryField()[patchi]));
        if (!isA<wallFvPatch>(patch))
        {
            continue;
        }
        const scalarField& phiw = phi.boundaryField()[patchi];
        const labelUList& cells = patch.faceCells();

        scalar outflow = 0;
        scalar carriedOut = 0;
        forAll(phiw, facei)
        {
            if (phiw[facei] > 0)
            {
                outflow += phiw[facei];
                carriedOut += phiw[facei]*field[cells[facei]];
            }
        }
        reduce(outflow, sumOp<scalar>());
        reduce(carriedOut, sumOp<scalar>());
        if (outflow <= 0)
        {
            continue;
        }
        const scalar meanOut = carriedOut/outflow;

        scalarField& values = carried[patchi];
        forAll(phiw, facei)
        {
            values[facei] = phiw[facei] > 0 ? field[cells[facei]] : meanOut;
        }
    }

    return carried;
}

} // End namespace Foam
