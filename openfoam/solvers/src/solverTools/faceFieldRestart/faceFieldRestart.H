/*---------------------------------------------------------------------------*\
Description
    A face field of the velocity (or the momentum) read back at a restart is
    made anew from its cell field and the flux read with it, as the pressure
    corrector made it. v1912's reconstructPar reverses the vectors of the
    faces that renumbered processor meshes hold flipped: a restart from such
    a time would start from a face field with a third of its faces reversed.

\*---------------------------------------------------------------------------*/

#ifndef faceFieldRestart_H
#define faceFieldRestart_H

#include "fvMesh.H"
#include "surfaceFields.H"
#include "volFields.H"

namespace Foam
{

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


//- When the start time holds both faceField and phi: faceField becomes the
//  face interpolate of cellField with its normal part replaced by the
//  absolute flux over the face area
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
    Info<< "Making " << faceField.name()
        << " from " << cellField.name() << " and the flux read" << nl << endl;
    faceField = fvc::interpolate(cellField);
    const surfaceVectorField n(mesh.Sf()/mesh.magSf());
    faceField += n*(absolutePhi/mesh.magSf() - (n & faceField));
}

} // End namespace Foam

#endif
