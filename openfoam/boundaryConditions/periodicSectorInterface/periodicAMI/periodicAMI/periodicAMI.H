#ifndef periodicAMI_H
#define periodicAMI_H

#include "primitivePatch.H"
#include "mapDistribute.H"
#include "AMIMethod.H"
#include "globalIndex.H"

namespace Foam
{

class periodicAMIPolyPatch;

// AMI method between the two sides of a periodic sector interface of different pitch: each side
// is copied around its axis into a full ring, "faceAreaWeightAMI" intersects the ring of the
// local source faces with the ring of the whole target side once, and the result is folded back
// onto the real faces of both sides (in a parallel run each processor's part of the target
// direction goes to the processor holding the target face).
class periodicAMI
:
    public AMIMethod<primitivePatch, primitivePatch>
{
    // Private Member Functions

        autoPtr<primitivePatch> createPeriodicPatch
        (
            const primitivePatch& patch,
            const scalarList& magSf,
            vector rotationAxis,
            point rotationCentre,
            faceList& periodicFaces,
            pointField& periodicPoints,
            scalarList& periodicMagSf,
            const label nCopies,
            const word& fileName
        ) const;

        tmp<pointField> rotatePoints
        (
            const pointField& points,
            vector rotationAxis,
            point rotationCentre,
            const scalar angle
        ) const;

        autoPtr<mapDistribute> calcProcMap(const faceList& faces) const;

        void distributePatches
        (
            const mapDistribute& map,
            const primitivePatch& pp,
            const globalIndex& gi,
            List<faceList>& faces,
            List<pointField>& points,
            List<labelList>& faceIDs
        ) const;

        void distributeAndMergePatches
        (
            const mapDistribute& map,
            const primitivePatch& tgtPatch,
            const globalIndex& gi,
            faceList& tgtFaces,
            pointField& tgtPoints,
            labelList& tgtFaceIDs
        ) const;

        autoPtr<primitivePatch> collectDistributedPrimitivePatch
        (
            const primitivePatch& pp,
            faceList& faces,
            pointField& points,
            labelList& faceIDs
        ) const;

        //- Folds the intermediate weights of the ring faces onto the real faces
        static void fold
        (
            const labelListList& ringAddr,
            const scalarListList& ringWght,
            const scalarList& ringMagSf,
            const label nFaces,
            const label nOtherWhole,
            const label nCopies,
            const labelList& otherGlobalIDs,
            List<DynamicList<label>>& addr,
            List<DynamicList<scalar>>& wght
        );

        //- Intersects one side's local ring with the other side's whole
        //  ring and folds the result onto that side's real faces; given
        //  otherAddr (when the local ring is this side's whole ring), also
        //  folds the same intersections onto the other side's faces
        void foldDirection
        (
            const primitivePatch& localRing,
            const primitivePatch& otherGlobalRing,
            const label nWhole,
            const label nOtherWhole,
            const label nFaces,
            const label nCopies,
            const labelList& otherGlobalIDs,
            List<DynamicList<label>>& addr,
            List<DynamicList<scalar>>& wght,
            const label nOtherFaces = 0,
            const label nOtherCopies = 1,
            const labelList& globalIDs = labelList::null(),
            List<DynamicList<label>>* otherAddr = nullptr,
            List<DynamicList<scalar>>* otherWght = nullptr
        ) const;

        periodicAMI(const periodicAMI&) = delete;
        void operator=(const periodicAMI&) = delete;


public:

    TypeName("periodicAMI");


    periodicAMI
    (
        const primitivePatch& srcPatch,
        const primitivePatch& tgtPatch,
        const faceAreaIntersect::triangulationMode& triMode,
        const bool reverseTarget,
        const bool requireMatch,
        const bool unused = false
    );

    virtual ~periodicAMI() = default;


    virtual void calculate
    (
        labelListList& srcAddress,
        scalarListList& srcWeights,
        labelListList& tgtAddress,
        scalarListList& tgtWeights,
        label srcFacei = -1,
        label tgtFacei = -1
    );

    virtual void calcAddressing
    (
        List<DynamicList<label>>& srcAddr,
        List<DynamicList<scalar>>& srcWght,
        List<DynamicList<label>>& tgtAddr,
        List<DynamicList<scalar>>& tgtWght,
        label srcFacei,
        label tgtFacei
    );

    //- Areas come from the periodic interpolation itself
    virtual void setMagSf
    (
        const primitivePatch& tgtPatch,
        const mapDistribute& map,
        scalarList& srcMagSf,
        scalarList& tgtMagSf
    ) const
    {}

    //- Weights are summed and normalised by the periodic interpolation
    virtual void normaliseWeights
    (
        const bool verbose,
        AMIInterpolation<primitivePatch, primitivePatch>& inter
    )
    {}
};

} // End namespace Foam

#endif
