/*---------------------------------------------------------------------------*\
Class
    Foam::checkMeshUtility

Description
    meshStage utility "checkMesh": statistics, topology and all geometry
    checks of the mesh as stored in the case, by OpenFOAM's checkMesh
    functions. Never changes the mesh.

SourceFiles
    checkMeshLib.C

\*---------------------------------------------------------------------------*/

#ifndef checkMeshLib_H
#define checkMeshLib_H

#include "meshStageUtility.H"

namespace Foam
{

class checkMeshUtility
:
    public meshStageUtility
{
public:

    TypeName("checkMesh");

    checkMeshUtility() = default;

    virtual ~checkMeshUtility() = default;

    virtual int execute(Time& runTime, polyMesh& mesh) const;
};

} // End namespace Foam

#endif
