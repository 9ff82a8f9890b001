#ifndef periodicAMIPointPatch_H
#define periodicAMIPointPatch_H

#include "coupledFacePointPatch.H"
#include "periodicAMIPolyPatch.H"
#include "pointBoundaryMesh.H"

namespace Foam
{

// Point-mesh patch of a periodic sector interface
class periodicAMIPointPatch
:
    public coupledFacePointPatch
{
    const periodicAMIPolyPatch& periodicAMIPolyPatch_;

    periodicAMIPointPatch(const periodicAMIPointPatch&) = delete;
    void operator=(const periodicAMIPointPatch&) = delete;


protected:

    virtual void initGeometry(PstreamBuffers&);
    virtual void calcGeometry(PstreamBuffers&);
    virtual void initMovePoints(PstreamBuffers&, const pointField&);
    virtual void movePoints(PstreamBuffers&, const pointField&);
    virtual void initUpdateMesh(PstreamBuffers&);
    virtual void updateMesh(PstreamBuffers&);


public:

    TypeName("periodicAMI");


    periodicAMIPointPatch(const polyPatch& patch, const pointBoundaryMesh& bm);

    virtual ~periodicAMIPointPatch() = default;


    virtual const word& constraintType() const
    {
        return type();
    }

    const periodicAMIPolyPatch& periodicAMIPatch() const
    {
        return periodicAMIPolyPatch_;
    }

    const periodicAMIPointPatch& neighbPatch() const
    {
        const pointPatch& pp =
            this->boundaryMesh()[periodicAMIPolyPatch_.neighbPatchID()];
        return refCast<const periodicAMIPointPatch>(pp);
    }
};

} // End namespace Foam

#endif
