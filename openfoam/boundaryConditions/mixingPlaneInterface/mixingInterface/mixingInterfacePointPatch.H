/*---------------------------------------------------------------------------*\
Class
    Foam::mixingInterfacePointPatch

Description
    Point-mesh side of mixingInterfacePatch: an ordinary face point patch.

\*---------------------------------------------------------------------------*/

#ifndef mixingInterfacePointPatch_H
#define mixingInterfacePointPatch_H

#include "facePointPatch.H"
#include "mixingInterfacePolyPatch.H"

namespace Foam
{

class mixingInterfacePointPatch
:
    public facePointPatch
{
public:

    TypeName(mixingInterfacePolyPatch::typeName_());

    mixingInterfacePointPatch(const polyPatch& patch, const pointBoundaryMesh& bm)
    :
        facePointPatch(patch, bm)
    {}

    virtual ~mixingInterfacePointPatch() = default;
};

} // End namespace Foam

#endif
