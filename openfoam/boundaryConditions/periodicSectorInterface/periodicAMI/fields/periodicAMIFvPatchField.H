#ifndef periodicAMIFvPatchField_H
#define periodicAMIFvPatchField_H

#include "coupledFvPatchField.H"
#include "periodicAMILduInterfaceField.H"
#include "periodicAMIFvPatch.H"

namespace Foam
{

// Cell-centred field on a periodic sector interface: the values across are the partner's cell
// values carried over by the patch's transfer, and the matrices get the implicit coupling
template<class Type>
class periodicAMIFvPatchField
:
    virtual public periodicAMILduInterfaceField,
    public coupledFvPatchField<Type>
{
    const periodicAMIFvPatch& periodicAMIPatch_;

    //- The given cell values at the partner's face cells, in its face order
    template<class Type2>
    tmp<Field<Type2>> gatherNeighbour(const UList<Type2>& internal) const;

    //- Warns when the field's linear solver needs a symmetric matrix while the two sides'
    //  segments differ
    void checkSolver() const;


public:

    TypeName(periodicAMIFvPatch::typeName_());


    periodicAMIFvPatchField
    (
        const fvPatch&,
        const DimensionedField<Type, volMesh>&
    );

    periodicAMIFvPatchField
    (
        const fvPatch&,
        const DimensionedField<Type, volMesh>&,
        const dictionary&
    );

    periodicAMIFvPatchField
    (
        const periodicAMIFvPatchField<Type>&,
        const fvPatch&,
        const DimensionedField<Type, volMesh>&,
        const fvPatchFieldMapper&
    );

    periodicAMIFvPatchField(const periodicAMIFvPatchField<Type>&);

    periodicAMIFvPatchField
    (
        const periodicAMIFvPatchField<Type>&,
        const DimensionedField<Type, volMesh>&
    );

    virtual tmp<fvPatchField<Type>> clone() const
    {
        return tmp<fvPatchField<Type>>(new periodicAMIFvPatchField<Type>(*this));
    }

    virtual tmp<fvPatchField<Type>> clone
    (
        const DimensionedField<Type, volMesh>& iF
    ) const
    {
        return tmp<fvPatchField<Type>>(new periodicAMIFvPatchField<Type>(*this, iF));
    }


    virtual bool coupled() const
    {
        return periodicAMIPatch_.coupled();
    }

    virtual tmp<Field<Type>> patchNeighbourField() const;

    virtual void updateInterfaceMatrix
    (
        solveScalarField& result,
        const bool add,
        const solveScalarField& psiInternal,
        const scalarField& coeffs,
        const direction cmpt,
        const Pstream::commsTypes commsType
    ) const;

    virtual void updateInterfaceMatrix
    (
        Field<Type>& result,
        const bool add,
        const Field<Type>& psiInternal,
        const scalarField& coeffs,
        const Pstream::commsTypes commsType
    ) const;


    // What the linear solvers ask of the field

        virtual bool doTransform() const
        {
            return !(periodicAMIPatch_.parallel() || pTraits<Type>::rank == 0);
        }

        virtual const tensorField& forwardT() const
        {
            return periodicAMIPatch_.forwardT();
        }

        virtual const tensorField& reverseT() const
        {
            return periodicAMIPatch_.reverseT();
        }

        virtual int rank() const
        {
            return pTraits<Type>::rank;
        }


    virtual void write(Ostream& os) const;
};

} // End namespace Foam

#ifdef NoRepository
    #include "periodicAMIFvPatchField.C"
#endif

#endif
