#ifndef periodicAMIFvPatch_H
#define periodicAMIFvPatch_H

#include "coupledFvPatch.H"
#include "periodicAMILduInterface.H"
#include "periodicAMIPolyPatch.H"
#include "fvBoundaryMesh.H"

namespace Foam
{

// Finite-volume side of a periodic sector interface
class periodicAMIFvPatch
:
    public coupledFvPatch,
    public periodicAMILduInterface
{
    const periodicAMIPolyPatch& periodicAMIPolyPatch_;


protected:

    void makeWeights(scalarField&) const;


public:

    TypeName("periodicAMI");


    periodicAMIFvPatch(const polyPatch& patch, const fvBoundaryMesh& bm)
    :
        coupledFvPatch(patch, bm),
        periodicAMILduInterface(),
        periodicAMIPolyPatch_(refCast<const periodicAMIPolyPatch>(patch))
    {}


    const periodicAMIPolyPatch& periodicAMIPatch() const
    {
        return periodicAMIPolyPatch_;
    }

    virtual label neighbPatchID() const
    {
        return periodicAMIPolyPatch_.neighbPatchID();
    }

    virtual bool owner() const
    {
        return periodicAMIPolyPatch_.owner();
    }

    virtual const periodicAMIFvPatch& neighbPatch() const
    {
        return refCast<const periodicAMIFvPatch>
        (
            this->boundaryMesh()[periodicAMIPolyPatch_.neighbPatchID()]
        );
    }

    virtual const periodicAMIInterpolation& AMI() const
    {
        return periodicAMIPolyPatch_.AMI();
    }

    virtual bool applyLowWeightCorrection() const
    {
        return periodicAMIPolyPatch_.applyLowWeightCorrection();
    }

    virtual bool parallel() const
    {
        return periodicAMIPolyPatch_.parallel();
    }

    virtual const tensorField& forwardT() const
    {
        return periodicAMIPolyPatch_.forwardT();
    }

    virtual const tensorField& reverseT() const
    {
        return periodicAMIPolyPatch_.reverseT();
    }

    virtual bool coupled() const;

    virtual tmp<vectorField> delta() const;

    virtual tmp<labelField> interfaceInternalField
    (
        const labelUList& internalData
    ) const;

    virtual tmp<labelField> internalFieldTransfer
    (
        const Pstream::commsTypes commsType,
        const labelUList& internalData
    ) const;
};

} // End namespace Foam

#endif
