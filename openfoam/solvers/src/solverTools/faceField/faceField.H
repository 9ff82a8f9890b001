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

} // End namespace Foam

#endif
