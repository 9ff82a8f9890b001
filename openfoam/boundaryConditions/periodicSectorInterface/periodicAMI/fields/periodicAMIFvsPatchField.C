#include "periodicAMIFvsPatchField.H"

template<class Type>
const Foam::periodicAMIFvPatch& Foam::periodicAMIFvsPatchField<Type>::checked
(
    const fvPatch& p,
    const dictionary& dict
)
{
    if (!isA<periodicAMIFvPatch>(p))
    {
        FatalIOErrorInFunction(dict)
            << "patch " << p.index() << " not periodicAMI type. "
            << "Patch type = " << p.type()
            << exit(FatalIOError);
    }
    return refCast<const periodicAMIFvPatch>(p);
}


template<class Type>
const Foam::periodicAMIFvPatch& Foam::periodicAMIFvsPatchField<Type>::checked
(
    const fvPatch& p
)
{
    if (!isA<periodicAMIFvPatch>(p))
    {
        FatalErrorInFunction
            << "Field type does not correspond to patch type for patch "
            << p.index() << "." << endl
            << "Field type: " << typeName << endl
            << "Patch type: " << p.type()
            << exit(FatalError);
    }
    return refCast<const periodicAMIFvPatch>(p);
}


template<class Type>
Foam::periodicAMIFvsPatchField<Type>::periodicAMIFvsPatchField
(
    const fvPatch& p,
    const DimensionedField<Type, surfaceMesh>& iF
)
:
    coupledFvsPatchField<Type>(p, iF),
    periodicAMIPatch_(refCast<const periodicAMIFvPatch>(p))
{}


template<class Type>
Foam::periodicAMIFvsPatchField<Type>::periodicAMIFvsPatchField
(
    const fvPatch& p,
    const DimensionedField<Type, surfaceMesh>& iF,
    const dictionary& dict
)
:
    coupledFvsPatchField<Type>(p, iF, dict),
    periodicAMIPatch_(checked(p, dict))
{}


template<class Type>
Foam::periodicAMIFvsPatchField<Type>::periodicAMIFvsPatchField
(
    const periodicAMIFvsPatchField<Type>& ptf,
    const fvPatch& p,
    const DimensionedField<Type, surfaceMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    coupledFvsPatchField<Type>(ptf, p, iF, mapper),
    periodicAMIPatch_(checked(p))
{}


template<class Type>
Foam::periodicAMIFvsPatchField<Type>::periodicAMIFvsPatchField
(
    const periodicAMIFvsPatchField<Type>& ptf
)
:
    coupledFvsPatchField<Type>(ptf),
    periodicAMIPatch_(ptf.periodicAMIPatch_)
{}


template<class Type>
Foam::periodicAMIFvsPatchField<Type>::periodicAMIFvsPatchField
(
    const periodicAMIFvsPatchField<Type>& ptf,
    const DimensionedField<Type, surfaceMesh>& iF
)
:
    coupledFvsPatchField<Type>(ptf, iF),
    periodicAMIPatch_(ptf.periodicAMIPatch_)
{}


template<class Type>
bool Foam::periodicAMIFvsPatchField<Type>::coupled() const
{
    return
        Pstream::parRun()
     || (
            periodicAMIPatch_.size()
         && periodicAMIPatch_.periodicAMIPatch().neighbPatch().size()
        );
}
