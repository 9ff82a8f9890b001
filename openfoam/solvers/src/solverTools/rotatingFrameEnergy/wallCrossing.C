#include "wallCrossing.H"
#include "wallFvPatch.H"

namespace Foam
{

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
