#ifndef periodicAMIInterpolation_H
#define periodicAMIInterpolation_H

#include "className.H"
#include "searchableSurface.H"
#include "treeBoundBoxList.H"
#include "boolList.H"
#include "primitivePatch.H"
#include "faceAreaIntersect.H"
#include "globalIndex.H"
#include "ops.H"
#include "mapDistribute.H"
#include "PtrList.H"
#include "UPtrList.H"

namespace Foam
{

// Addressing and weights between the owner patch (source) and its neighbour (target) of a
// periodic sector interface. The AMI method "periodicAMI" computes them; this class keeps them,
// sums and normalises the weights and moves fields across.
class periodicAMIInterpolation
{
public:

    enum interpolationMethod
    {
        imDirect,
        imMapNearest,
        imFaceAreaWeight,
        imPartialFaceAreaWeight,
        imSweptFaceAreaWeight
    };

    static word interpolationMethodToWord(const interpolationMethod& method);

    static interpolationMethod wordTointerpolationMethod(const word& method);

    //- Face areas as the sum of the face's triangles
    template<class Patch>
    static tmp<scalarField> patchMagSf
    (
        const Patch& patch,
        const faceAreaIntersect::triangulationMode triMode
    );

protected:

    // Protected data

        word methodName_;

        bool reverseTarget_;

        //- Weights normalised by their sums once the sums are taken
        bool requireMatch_;

        //- Processor holding every face; -1 when split; -999 until built
        label singlePatchProc_;

        //- Faces whose weight sum is below it take default values (off when <= 0)
        scalar lowWeightCorrection_;

        scalarField srcMagSf_;
        labelListList srcAddress_;
        scalarListList srcWeights_;
        scalarField srcWeightsSum_;

        scalarField tgtMagSf_;
        labelListList tgtAddress_;
        scalarListList tgtWeights_;
        scalarField tgtWeightsSum_;

        faceAreaIntersect::triangulationMode triMode_;

        //- Split interface only: source values onto the slots of tgtAddress
        autoPtr<mapDistribute> srcMapPtr_;

        //- Split interface only: target values onto the slots of srcAddress
        autoPtr<mapDistribute> tgtMapPtr_;


private:

    // Private Member Functions

        label calcDistribution
        (
            const primitivePatch& srcPatch,
            const primitivePatch& tgtPatch
        ) const;

        void projectPointsToSurface
        (
            const searchableSurface& surf,
            pointField& pts
        ) const;

        static void agglomerate
        (
            const autoPtr<mapDistribute>& targetMap,
            const scalarList& fineSrcMagSf,
            const labelListList& fineSrcAddress,
            const scalarListList& fineSrcWeights,
            const labelList& sourceRestrictAddressing,
            const labelList& targetRestrictAddressing,
            scalarList& srcMagSf,
            labelListList& srcAddress,
            scalarListList& srcWeights,
            scalarField& srcWeightsSum,
            autoPtr<mapDistribute>& tgtMap
        );

        void constructFromSurface
        (
            const primitivePatch& srcPatch,
            const primitivePatch& tgtPatch,
            const autoPtr<searchableSurface>& surfPtr,
            const bool report
        );

        //- Point srcWeights and tgtWeights (sized to inters) at the
        //  weights of each interpolation
        template<class InterList>
        static void weightLists
        (
            InterList& inters,
            UPtrList<scalarListList>& srcWeights,
            UPtrList<scalarListList>& tgtWeights
        );

        //- Weighted interpolation onto one side ("to") from the other
        //  ("from"); fromMapPtr brings the supplied field across
        //  processors, functionName is the caller's for the messages
        template<class Type, class CombineOp>
        void interpolateOnto
        (
            const UList<Type>& fld,
            const CombineOp& cop,
            List<Type>& result,
            const UList<Type>& defaultValues,
            const char* toName,
            const char* fromName,
            const labelListList& toAddress,
            const scalarListList& toWeights,
            const scalarField& toWeightsSum,
            const label fromSize,
            const autoPtr<mapDistribute>& fromMapPtr,
            const char* functionName
        ) const;

        //- No copy
        periodicAMIInterpolation(const periodicAMIInterpolation&) = delete;
        void operator=(const periodicAMIInterpolation&) = delete;


public:

    ClassName("periodicAMI");


    // Constructors

        periodicAMIInterpolation
        (
            const primitivePatch& srcPatch,
            const primitivePatch& tgtPatch,
            const faceAreaIntersect::triangulationMode& triMode,
            const bool requireMatch,
            const interpolationMethod& method,
            const scalar lowWeightCorrection,
            const bool reverseTarget,
            const bool report
        );

        periodicAMIInterpolation
        (
            const primitivePatch& srcPatch,
            const primitivePatch& tgtPatch,
            const faceAreaIntersect::triangulationMode& triMode,
            const bool requireMatch,
            const word& methodName,
            const scalar lowWeightCorrection,
            const bool reverseTarget,
            const bool report
        );

        periodicAMIInterpolation
        (
            const primitivePatch& srcPatch,
            const primitivePatch& tgtPatch,
            const autoPtr<searchableSurface>& surf,
            const faceAreaIntersect::triangulationMode& triMode,
            const bool requireMatch,
            const interpolationMethod& method,
            const scalar lowWeightCorrection,
            const bool reverseTarget,
            const bool report
        );

        periodicAMIInterpolation
        (
            const primitivePatch& srcPatch,
            const primitivePatch& tgtPatch,
            const autoPtr<searchableSurface>& surf,
            const faceAreaIntersect::triangulationMode& triMode,
            const bool requireMatch,
            const word& methodName,
            const scalar lowWeightCorrection,
            const bool reverseTarget,
            const bool report
        );

        //- Coarse copy of a finer interpolation, from the restriction addressing of both sides
        periodicAMIInterpolation
        (
            const periodicAMIInterpolation& fineAMI,
            const labelList& sourceRestrictAddressing,
            const labelList& neighbourRestrictAddressing,
            const bool report
        );


    virtual ~periodicAMIInterpolation() = default;


    virtual const word& type() const
    {
        return typeName;
    }


    // Access

        const word& methodName() const { return methodName_; }
        bool reverseTarget() const { return reverseTarget_; }
        bool requireMatch() const { return requireMatch_; }
        label singlePatchProc() const { return singlePatchProc_; }
        scalar lowWeightCorrection() const { return lowWeightCorrection_; }
        bool applyLowWeightCorrection() const { return lowWeightCorrection_ > 0; }
        faceAreaIntersect::triangulationMode triMode() const { return triMode_; }

        const scalarField& srcMagSf() const { return srcMagSf_; }
        const labelListList& srcAddress() const { return srcAddress_; }
        const scalarListList& srcWeights() const { return srcWeights_; }
        const scalarField& srcWeightsSum() const { return srcWeightsSum_; }
        const mapDistribute& srcMap() const { return *srcMapPtr_; }
        bool hasSrcMap() const { return srcMapPtr_.valid(); }

        const scalarField& tgtMagSf() const { return tgtMagSf_; }
        const labelListList& tgtAddress() const { return tgtAddress_; }
        const scalarListList& tgtWeights() const { return tgtWeights_; }
        const scalarField& tgtWeightsSum() const { return tgtWeightsSum_; }
        const mapDistribute& tgtMap() const { return *tgtMapPtr_; }
        bool hasTgtMap() const { return tgtMapPtr_.valid(); }


    // Manipulation

        void update
        (
            const primitivePatch& srcPatch,
            const primitivePatch& tgtPatch,
            const bool report
        );

        static void sumWeights(const scalarListList& wght, scalarField& wghtSum);
        static void sumWeights(const UPtrList<scalarListList>& wghts, scalarField& wghtSum);
        static void sumWeights(periodicAMIInterpolation& inter);
        static void sumWeights(PtrList<periodicAMIInterpolation>& inters);

        static void normaliseWeights(scalarListList& wght, const scalarField& wghtSum);
        static void normaliseWeights(UPtrList<scalarListList>& wghts, const scalarField& wghtSum);
        static void normaliseWeights(periodicAMIInterpolation& inter);
        static void normaliseWeights(UPtrList<periodicAMIInterpolation>& inters);

        static void reportSumWeights
        (
            const scalarField& magSf,
            const word& patchName,
            const scalarField& wghtSum,
            const scalar lowWeightTol
        );

        static void reportSumWeights(const periodicAMIInterpolation& inter);


    // Transfers

        //- Target values onto the source faces, added onto result
        template<class Type, class CombineOp>
        void interpolateToSource
        (
            const UList<Type>& fld,
            const CombineOp& cop,
            List<Type>& result,
            const UList<Type>& defaultValues = UList<Type>::null()
        ) const;

        template<class Type, class CombineOp>
        tmp<Field<Type>> interpolateToSource
        (
            const Field<Type>& fld,
            const CombineOp& cop,
            const UList<Type>& defaultValues = UList<Type>::null()
        ) const;

        //- Source values onto the target faces, added onto result
        template<class Type, class CombineOp>
        void interpolateToTarget
        (
            const UList<Type>& fld,
            const CombineOp& cop,
            List<Type>& result,
            const UList<Type>& defaultValues = UList<Type>::null()
        ) const;

        template<class Type, class CombineOp>
        tmp<Field<Type>> interpolateToTarget
        (
            const Field<Type>& fld,
            const CombineOp& cop,
            const UList<Type>& defaultValues = UList<Type>::null()
        ) const;


    // Point lookup

        label srcPointFace
        (
            const primitivePatch& srcPatch,
            const primitivePatch& tgtPatch,
            const vector& n,
            const label tgtFacei,
            point& tgtPoint
        ) const;

        label tgtPointFace
        (
            const primitivePatch& srcPatch,
            const primitivePatch& tgtPatch,
            const vector& n,
            const label srcFacei,
            point& srcPoint
        ) const;


    // Diagnostics

        void writeFaceConnectivity
        (
            const primitivePatch& srcPatch,
            const primitivePatch& tgtPatch,
            const labelListList& srcAddress
        ) const;
};

} // End namespace Foam

#ifdef NoRepository
    #include "periodicAMIInterpolationTemplates.C"
#endif

#endif
