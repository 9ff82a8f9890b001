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


//- A face field read back at a restart, together with the flux, made anew
//  from its cell field and the absolute flux as the pressure corrector made
//  it: v1912's reconstructPar reverses the vectors of the faces that
//  renumbered processor meshes hold flipped, so a face field reconstructed
//  from them would start the run with a share of its faces reversed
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
    Info<< "Making " << faceField.name() << " from " << cellField.name()
        << " and the flux read" << nl << endl;
    setFaceField(faceField, cellField, absolutePhi);
}

} // End namespace Foam

#endif
