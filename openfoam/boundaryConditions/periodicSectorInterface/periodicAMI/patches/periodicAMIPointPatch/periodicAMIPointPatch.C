#include "periodicAMIPointPatch.H"
#include "addToRunTimeSelectionTable.H"

namespace Foam
{
    defineTypeNameAndDebug(periodicAMIPointPatch, 0);
    addToRunTimeSelectionTable(facePointPatch, periodicAMIPointPatch, polyPatch);
}


Foam::periodicAMIPointPatch::periodicAMIPointPatch
(
    const polyPatch& patch,
    const pointBoundaryMesh& bm
)
:
    coupledFacePointPatch(patch, bm),
    periodicAMIPolyPatch_(refCast<const periodicAMIPolyPatch>(patch))
{}


void Foam::periodicAMIPointPatch::initGeometry(PstreamBuffers&)
{}


void Foam::periodicAMIPointPatch::calcGeometry(PstreamBuffers&)
{}


void Foam::periodicAMIPointPatch::initMovePoints(PstreamBuffers&, const pointField&)
{}


void Foam::periodicAMIPointPatch::movePoints(PstreamBuffers&, const pointField&)
{}


void Foam::periodicAMIPointPatch::initUpdateMesh(PstreamBuffers& pBufs)
{
    facePointPatch::initUpdateMesh(pBufs);
}


void Foam::periodicAMIPointPatch::updateMesh(PstreamBuffers& pBufs)
{
    facePointPatch::updateMesh(pBufs);
}
