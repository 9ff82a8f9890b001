#include "fixedMeanValueFvPatchField.H"

template<class Type>
Foam::fixedMeanValueFvPatchField<Type>::fixedMeanValueFvPatchField
(
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF
)
:
    fixedValueFvPatchField<Type>(p, iF),
    meanValue_(),
    timeIndex_(-1)
{}


template<class Type>
Foam::fixedMeanValueFvPatchField<Type>::fixedMeanValueFvPatchField
(
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF,
    const dictionary& dict
)
:
    fixedValueFvPatchField<Type>(p, iF, dict, false),
    meanValue_(Function1<Type>::New("meanValue", dict)),
    timeIndex_(-1)
{
    if (dict.found("value"))
    {
        fvPatchField<Type>::operator=(Field<Type>("value", dict, p.size()));
    }
    else
    {
        fvPatchField<Type>::operator=
        (
            meanValue_->value(this->db().time().timeOutputValue())
        );
    }
}


template<class Type>
Foam::fixedMeanValueFvPatchField<Type>::fixedMeanValueFvPatchField
(
    const fixedMeanValueFvPatchField<Type>& ptf,
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    fixedValueFvPatchField<Type>(ptf, p, iF, mapper),
    meanValue_(ptf.meanValue_.clone()),
    timeIndex_(-1)
{}


template<class Type>
Foam::fixedMeanValueFvPatchField<Type>::fixedMeanValueFvPatchField
(
    const fixedMeanValueFvPatchField<Type>& ptf
)
:
    fixedValueFvPatchField<Type>(ptf),
    meanValue_(ptf.meanValue_.valid() ? ptf.meanValue_.clone() : nullptr),
    timeIndex_(ptf.timeIndex_)
{}


template<class Type>
Foam::fixedMeanValueFvPatchField<Type>::fixedMeanValueFvPatchField
(
    const fixedMeanValueFvPatchField<Type>& ptf,
    const DimensionedField<Type, volMesh>& iF
)
:
    fixedValueFvPatchField<Type>(ptf, iF),
    meanValue_(ptf.meanValue_.valid() ? ptf.meanValue_.clone() : nullptr),
    timeIndex_(-1)
{}


template<class Type>
void Foam::fixedMeanValueFvPatchField<Type>::autoMap
(
    const fvPatchFieldMapper& m
)
{
    fixedValueFvPatchField<Type>::autoMap(m);
}


template<class Type>
void Foam::fixedMeanValueFvPatchField<Type>::rmap
(
    const fvPatchField<Type>& ptf,
    const labelList& addr
)
{
    fixedValueFvPatchField<Type>::rmap(ptf, addr);
}


template<class Type>
void Foam::fixedMeanValueFvPatchField<Type>::updateCoeffs()
{
    if (this->updated())
    {
        return;
    }

    const Type meanValue = meanValue_->value(this->db().time().timeOutputValue());

    const label timeIndex = this->db().time().timeIndex();
    if (timeIndex != timeIndex_)
    {
        const Field<Type> c(this->patchInternalField());
        const scalarField& magSf = this->patch().magSf();

        const scalar A = gSum(magSf);
        const Type S = gSum(magSf*c);

        // A patch without area anywhere has nothing to shift
        if (A > 0)
        {
            this->operator==(c + (meanValue - S/A));
        }
        timeIndex_ = timeIndex;
    }

    fixedValueFvPatchField<Type>::updateCoeffs();
}


template<class Type>
void Foam::fixedMeanValueFvPatchField<Type>::write(Ostream& os) const
{
    fvPatchField<Type>::write(os);
    meanValue_->writeData(os);
    this->writeEntry("value", os);
}
