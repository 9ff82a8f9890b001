/*---------------------------------------------------------------------------*\
Class
    Foam::createPatchUtility

Description
    meshStage utility "createPatch": regroups boundary faces into the patches
    named by system/createPatchDict, optionally synchronises the points of
    coupled patches and removes patches left without faces. Changes the mesh
    in memory only; the runner writes it.

SourceFiles
    createPatchLib.C

\*---------------------------------------------------------------------------*/

#ifndef createPatchLib_H
#define createPatchLib_H

#include "meshStageUtility.H"

namespace Foam
{

class createPatchUtility
:
    public meshStageUtility
{
public:

    TypeName("createPatch");

    createPatchUtility() = default;

    virtual ~createPatchUtility() = default;

    virtual int execute(Time& runTime, polyMesh& mesh) const;

    virtual bool meshChange() const;
};

} // End namespace Foam

#endif
