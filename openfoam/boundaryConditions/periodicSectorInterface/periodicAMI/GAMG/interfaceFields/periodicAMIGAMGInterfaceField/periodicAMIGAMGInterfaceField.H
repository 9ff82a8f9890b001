#ifndef periodicAMIGAMGInterfaceField_H
#define periodicAMIGAMGInterfaceField_H

#include "GAMGInterfaceField.H"
#include "periodicAMIGAMGInterface.H"
#include "periodicAMILduInterfaceField.H"

namespace Foam
{

// The coupling of a periodic sector interface in a coarse multigrid matrix
class periodicAMIGAMGInterfaceField
:
    public GAMGInterfaceField,
    virtual public periodicAMILduInterfaceField
{
    const periodicAMIGAMGInterface& interface_;

    bool doTransform_;

    int rank_;

    periodicAMIGAMGInterfaceField(const periodicAMIGAMGInterfaceField&) = delete;
    void operator=(const periodicAMIGAMGInterfaceField&) = delete;


public:

    TypeName("periodicAMI");


    periodicAMIGAMGInterfaceField
    (
        const GAMGInterface& GAMGCp,
        const lduInterfaceField& fineInterface
    );

    periodicAMIGAMGInterfaceField
    (
        const GAMGInterface& GAMGCp,
        const bool doTransform,
        const int rank
    );

    virtual ~periodicAMIGAMGInterfaceField() = default;


    virtual void updateInterfaceMatrix
    (
        solveScalarField& result,
        const bool add,
        const solveScalarField& psiInternal,
        const scalarField& coeffs,
        const direction cmpt,
        const Pstream::commsTypes commsType
    ) const;

    virtual bool doTransform() const
    {
        return doTransform_;
    }

    virtual const tensorField& forwardT() const
    {
        return interface_.forwardT();
    }

    virtual const tensorField& reverseT() const
    {
        return interface_.reverseT();
    }

    virtual int rank() const
    {
        return rank_;
    }
};

} // End namespace Foam

#endif
