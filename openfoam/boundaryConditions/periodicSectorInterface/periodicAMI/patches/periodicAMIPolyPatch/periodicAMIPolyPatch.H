#ifndef periodicAMIPolyPatch_H
#define periodicAMIPolyPatch_H

#include "coupledPolyPatch.H"
#include "periodicAMIInterpolation.H"
#include "polyBoundaryMesh.H"
#include "coupleGroupIdentifier.H"

namespace Foam
{

// One side of a periodic sector interface: names its partner, carries its own rotation axis,
// centre and sector count, and on the owner side (the lower patch index) holds the coupling.
class periodicAMIPolyPatch
:
    public coupledPolyPatch
{
    // Private Member Functions

        //- Scalars through the owner's interpolation, in this side's direction
        tmp<scalarField> transfer
        (
            const scalarField& fld,
            const UList<scalar>& defaultValues
        ) const;


protected:

    // Protected data

        //- Unit face normals, circumferential and third directions of the local frames
        mutable vectorField normalDirs_;
        mutable vectorField circumferentialDirs_;
        mutable vectorField meridionalDirs_;

        mutable word neighbourPatchName_;

        const coupleGroupIdentifier coupleGroup_;

        mutable label neighbourPatchIndex_;

        vector rotationAxis_;

        point rotationCentre_;

        vector translation_;

        mutable autoPtr<periodicAMIInterpolation> interpolation_;

        bool flipNormals_;

        bool requireMatch_;

        scalar lowWeightCorrection_;

        mutable autoPtr<searchableSurface> projectionSurface_;

        dictionary surfaceDict_;

        //- Copies of this side around the axis that make up the full ring
        label segments_;


    // Protected Member Functions

        void clearCaches() const;

        virtual void resetAMI() const;

        virtual void calcTransforms();

        void calcTransforms
        (
            const primitivePatch& half0,
            const pointField& half0Ctrs,
            const pointField& half1Ctrs
        );

        virtual void initGeometry(PstreamBuffers&);
        virtual void calcGeometry(PstreamBuffers&);
        virtual void initMovePoints(PstreamBuffers& pBufs, const pointField&);
        virtual void movePoints(PstreamBuffers& pBufs, const pointField&);
        virtual void initUpdateMesh(PstreamBuffers&);
        virtual void updateMesh(PstreamBuffers&);
        virtual void clearGeom();


public:

    TypeName("periodicAMI");


    // Constructors

        periodicAMIPolyPatch
        (
            const word& name,
            const label size,
            const label start,
            const label index,
            const polyBoundaryMesh& bm,
            const word& patchType,
            const transformType transform = UNKNOWN
        );

        periodicAMIPolyPatch
        (
            const word& name,
            const dictionary& dict,
            const label index,
            const polyBoundaryMesh& bm,
            const word& patchType
        );

        periodicAMIPolyPatch(const periodicAMIPolyPatch&, const polyBoundaryMesh&);

        periodicAMIPolyPatch
        (
            const periodicAMIPolyPatch& pp,
            const polyBoundaryMesh& bm,
            const label index,
            const label newSize,
            const label newStart,
            const word& nbrPatchName
        );

        periodicAMIPolyPatch
        (
            const periodicAMIPolyPatch& pp,
            const polyBoundaryMesh& bm,
            const label index,
            const labelUList& mapAddressing,
            const label newStart
        );

        virtual autoPtr<polyPatch> clone(const polyBoundaryMesh& bm) const
        {
            return autoPtr<polyPatch>(new periodicAMIPolyPatch(*this, bm));
        }

        virtual autoPtr<polyPatch> clone
        (
            const polyBoundaryMesh& bm,
            const label index,
            const label newSize,
            const label newStart
        ) const
        {
            return autoPtr<polyPatch>
            (
                new periodicAMIPolyPatch
                (
                    *this, bm, index, newSize, newStart, neighbourPatchName_
                )
            );
        }

        virtual autoPtr<polyPatch> clone
        (
            const polyBoundaryMesh& bm,
            const label index,
            const labelUList& mapAddressing,
            const label newStart
        ) const
        {
            return autoPtr<polyPatch>
            (
                new periodicAMIPolyPatch(*this, bm, index, mapAddressing, newStart)
            );
        }


    virtual ~periodicAMIPolyPatch() = default;


    // Member Functions

        //- Never coupled for the mesh tools: values cross only through the interpolation
        virtual bool coupled() const
        {
            return false;
        }

        const word& neighbPatchName() const;

        virtual label neighbPatchID() const;

        virtual bool owner() const
        {
            return index() < neighbPatchID();
        }

        virtual const periodicAMIPolyPatch& neighbPatch() const
        {
            return refCast<const periodicAMIPolyPatch>
            (
                this->boundaryMesh()[neighbPatchID()]
            );
        }

        const vector& rotationAxis() const { return rotationAxis_; }
        const point& rotationCentre() const { return rotationCentre_; }
        label segments() const { return segments_; }
        bool flipNormals() const { return flipNormals_; }
        scalar lowWeightCorrection() const { return lowWeightCorrection_; }

        const autoPtr<searchableSurface>& surfPtr() const;

        const periodicAMIInterpolation& AMI() const;

        bool applyLowWeightCorrection() const;

        virtual void transformPosition(pointField&) const;
        virtual void transformPosition(point& l, const label facei) const;
        virtual void reverseTransformPosition(point& l, const label facei) const;
        virtual void reverseTransformDirection(vector& d, const label facei) const;

        vector findFaceNormalMaxRadius(const pointField& faceCentres) const;

        virtual void calcGeometry
        (
            const primitivePatch& referPatch,
            const pointField& thisCtrs,
            const vectorField& thisAreas,
            const pointField& thisCc,
            const pointField& nbrCtrs,
            const vectorField& nbrAreas,
            const pointField& nbrCc
        );

        virtual void initOrder(PstreamBuffers&, const primitivePatch&) const;

        virtual bool order
        (
            PstreamBuffers&,
            const primitivePatch&,
            labelList& faceMap,
            labelList& rotation
        ) const;

        label pointFace(const label facei, const vector& n, point& p) const;


    // Transfers in the per-face frames

        void resetUnitVectors() const;

        const vectorField& normalDirs() const { return normalDirs_; }
        const vectorField& circumferentialDirs() const { return circumferentialDirs_; }
        const vectorField& meridionalDirs() const { return meridionalDirs_; }

        tmp<scalarField> interpolate
        (
            const Field<scalar>& fld,
            const UList<scalar>& defaultValues = UList<scalar>()
        ) const;

        tmp<vectorField> interpolate
        (
            const Field<vector>& fld,
            const UList<vector>& defaultValues = UList<vector>()
        ) const;

        tmp<tensorField> interpolate
        (
            const Field<tensor>& fld,
            const UList<tensor>& defaultValues = UList<tensor>()
        ) const;

        tmp<symmTensorField> interpolate
        (
            const Field<symmTensor>& fld,
            const UList<symmTensor>& defaultValues = UList<symmTensor>()
        ) const;

        tmp<sphericalTensorField> interpolate
        (
            const Field<sphericalTensor>& fld,
            const UList<sphericalTensor>& defaultValues = UList<sphericalTensor>()
        ) const;

        template<class Type>
        tmp<Field<Type>> interpolate
        (
            const tmp<Field<Type>>& tFld,
            const UList<Type>& defaultValues = UList<Type>()
        ) const
        {
            return interpolate(tFld(), defaultValues);
        }

        virtual void write(Ostream&) const;


private:

        //- Set up the frames of both sides and point nbrDirs/ownDirs at
        //  their (n, t, r) directions
        void frames
        (
            const vectorField* nbrDirs[3],
            const vectorField* ownDirs[3]
        ) const;
};

} // End namespace Foam

#endif
