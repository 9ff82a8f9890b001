/*---------------------------------------------------------------------------*\
Description
    The face field that a transient solver keeps for the flux after the next
    mesh motion (Uf, or rhoUf for the momentum).
\*---------------------------------------------------------------------------*/

#ifndef faceField_H
#define faceField_H

#include "fvCFD.H"

namespace Foam
{

//- Set the face field of a cell field (U, or rho*U) to carry the flux phi
//  (volumetric, or the mass flux): the interpolation with its normal component
//  replaced by the flux's
inline void setFaceField
(
    surfaceVectorField& faceField,
    const volVectorField& cellField,
    const surfaceScalarField& phi
)
{
    const fvMesh& mesh = cellField.mesh();
    faceField = fvc::interpolate(cellField);
    const surfaceVectorField n(mesh.Sf()/mesh.magSf());
    faceField += n*(phi/mesh.magSf() - (n & faceField));
}


//- Whether the start time holds a field of this type and name
template<class FieldType>
bool readBackAtStart(const fvMesh& mesh, const word& name)
{
    return IOobject
    (
        name,
        mesh.time().timeName(),
        mesh,
        IOobject::MUST_READ,
        IOobject::NO_WRITE,
        false
    ).typeHeaderOk<FieldType>(true);
}


//- A face field read back at a restart, together with the flux: v1912's
//  reconstructPar reverses the vectors of the faces that renumbered
//  processor meshes hold flipped, so a face whose vector carries the negated
//  flux (nearer to it than to the flux) is made anew from its cell field and
//  the absolute flux, as the pressure corrector made it; every other face
//  keeps the value read, so that a restart reproduces the run to the bit
inline void remakeReadFaceField
(
    surfaceVectorField& faceField,
    const volVectorField& cellField,
    const surfaceScalarField& absolutePhi
)
{
    const fvMesh& mesh = cellField.mesh();
    if
    (
        !readBackAtStart<surfaceVectorField>(mesh, faceField.name())
     || !readBackAtStart<surfaceScalarField>(mesh, "phi")
    )
    {
        return;
    }
    surfaceVectorField remade(faceField);
    setFaceField(remade, cellField, absolutePhi);
    const auto reversed = [](const vector& value, const vector& Sf, scalar phi)
    {
        const scalar carried = value & Sf;
        return mag(carried + phi) < mag(carried - phi);
    };
    label changed = 0;
    forAll(faceField, facei)
    {
        if (reversed(faceField[facei], mesh.Sf()[facei], absolutePhi[facei]))
        {
            faceField[facei] = remade[facei];
            ++changed;
        }
    }
    auto& boundary = faceField.boundaryFieldRef();
    forAll(boundary, patchi)
    {
        const fvsPatchVectorField& remadePatch = remade.boundaryField()[patchi];
        const fvsPatchScalarField& phiPatch = absolutePhi.boundaryField()[patchi];
        const vectorField& SfPatch = mesh.Sf().boundaryField()[patchi];
        forAll(boundary[patchi], facei)
        {
            if (reversed(boundary[patchi][facei], SfPatch[facei], phiPatch[facei]))
            {
                boundary[patchi][facei] = remadePatch[facei];
                ++changed;
            }
        }
    }
    reduce(changed, sumOp<label>());
    if (changed)
    {
        Info<< "Made " << changed << " faces of " << faceField.name()
            << " anew from " << cellField.name()
            << ": they carried the negated flux" << nl << endl;
    }
}

} // End namespace Foam

#endif
