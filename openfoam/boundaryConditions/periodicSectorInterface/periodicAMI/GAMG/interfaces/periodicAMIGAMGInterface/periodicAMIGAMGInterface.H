#ifndef periodicAMIGAMGInterface_H
#define periodicAMIGAMGInterface_H

#include "GAMGInterface.H"
#include "periodicAMILduInterface.H"

namespace Foam
{

// Coarse multigrid level of a periodic sector interface, with its own agglomerated
// interpolation on the owner side
class periodicAMIGAMGInterface
:
    public GAMGInterface,
    virtual public periodicAMILduInterface
{
    const periodicAMILduInterface& fineInterface_;

    autoPtr<periodicAMIInterpolation> amiPtr_;

    periodicAMIGAMGInterface(const periodicAMIGAMGInterface&) = delete;
    void operator=(const periodicAMIGAMGInterface&) = delete;


public:

    TypeName("periodicAMI");


    periodicAMIGAMGInterface
    (
        const label index,
        const lduInterfacePtrsList& coarseInterfaces,
        const lduInterface& fineInterface,
        const labelField& localRestrictAddressing,
        const labelField& neighbourRestrictAddressing,
        const label fineLevelIndex,
        const label coarseComm
    );

    virtual ~periodicAMIGAMGInterface() = default;


    //- Numbers the distinct values in order of first appearance: one number per entry,
    //  and the distinct values in that order
    static void numberFirstSeen
    (
        const labelUList& restrictAddressing,
        labelList& numbers,
        labelList& distinct
    );

    virtual tmp<labelField> internalFieldTransfer
    (
        const Pstream::commsTypes commsType,
        const labelUList& iF
    ) const;

    virtual label neighbPatchID() const
    {
        return fineInterface_.neighbPatchID();
    }

    virtual bool owner() const
    {
        return fineInterface_.owner();
    }

    virtual const periodicAMIGAMGInterface& neighbPatch() const
    {
        return refCast<const periodicAMIGAMGInterface>(coarseInterfaces_[neighbPatchID()]);
    }

    virtual const periodicAMIInterpolation& AMI() const
    {
        return *amiPtr_;
    }

    virtual const tensorField& forwardT() const
    {
        return fineInterface_.forwardT();
    }

    virtual const tensorField& reverseT() const
    {
        return fineInterface_.reverseT();
    }

    virtual void write(Ostream&) const;
};

} // End namespace Foam

#endif
