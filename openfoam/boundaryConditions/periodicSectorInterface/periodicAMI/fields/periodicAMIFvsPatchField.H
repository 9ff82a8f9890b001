#ifndef periodicAMIFvsPatchField_H
#define periodicAMIFvsPatchField_H

#include "coupledFvsPatchField.H"
#include "periodicAMIFvPatch.H"

namespace Foam
{

// Face values of a surface field on a periodic sector interface; nothing crosses here
template<class Type>
class periodicAMIFvsPatchField
:
    public coupledFvsPatchField<Type>
{
    const periodicAMIFvPatch& periodicAMIPatch_;

    //- The patch as a periodicAMIFvPatch, after the type check against the dictionary
    static const periodicAMIFvPatch& checked(const fvPatch& p, const dictionary& dict);

    //- The patch as a periodicAMIFvPatch, after the type check of a mapped copy
    static const periodicAMIFvPatch& checked(const fvPatch& p);


public:

    TypeName(periodicAMIFvPatch::typeName_());


    periodicAMIFvsPatchField
    (
        const fvPatch&,
        const DimensionedField<Type, surfaceMesh>&
    );

    periodicAMIFvsPatchField
    (
        const fvPatch&,
        const DimensionedField<Type, surfaceMesh>&,
        const dictionary&
    );

    periodicAMIFvsPatchField
    (
        const periodicAMIFvsPatchField<Type>&,
        const fvPatch&,
        const DimensionedField<Type, surfaceMesh>&,
        const fvPatchFieldMapper&
    );

    periodicAMIFvsPatchField(const periodicAMIFvsPatchField<Type>&);

    periodicAMIFvsPatchField
    (
        const periodicAMIFvsPatchField<Type>&,
        const DimensionedField<Type, surfaceMesh>&
    );

    virtual tmp<fvsPatchField<Type>> clone() const
    {
        return tmp<fvsPatchField<Type>>(new periodicAMIFvsPatchField<Type>(*this));
    }

    virtual tmp<fvsPatchField<Type>> clone
    (
        const DimensionedField<Type, surfaceMesh>& iF
    ) const
    {
        return tmp<fvsPatchField<Type>>(new periodicAMIFvsPatchField<Type>(*this, iF));
    }

    virtual bool coupled() const;
};

} // End namespace Foam

#ifdef NoRepository
    #include "periodicAMIFvsPatchField.C"
#endif

#endif
