#include "uniformOutletInletFvPatchField.H"
#include "Constant.H"
#include "surfaceFields.H"

template<class Type>
void Foam::uniformOutletInletFvPatchField<Type>::setRefValue()
{
    const scalar t = this->db().time().timeOutputValue();
    this->refValue() = uniformOutletValue_->value(t);
}


template<class Type>
Foam::uniformOutletInletFvPatchField<Type>::uniformOutletInletFvPatchField
(
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF
)
:
    mixedFvPatchField<Type>(p, iF),
    phiName_("phi"),
    uniformOutletValue_
    (
        new Function1Types::Constant<Type>("uniformOutletValue", Zero)
    )
{
    this->refValue() = Zero;
    this->refGrad() = Zero;
    this->valueFraction() = 0.0;
}


template<class Type>
Foam::uniformOutletInletFvPatchField<Type>::uniformOutletInletFvPatchField
(
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF,
    const dictionary& dict
)
:
    mixedFvPatchField<Type>(p, iF),
    phiName_(dict.lookupOrDefault<word>("phi", "phi")),
    uniformOutletValue_(Function1<Type>::New("uniformOutletValue", dict))
{
    setRefValue();

    if (dict.found("value"))
    {
        fvPatchField<Type>::operator=(Field<Type>("value", dict, p.size()));
    }
    else
    {
        fvPatchField<Type>::operator=(this->refValue());
    }

    this->refGrad() = Zero;
    this->valueFraction() = 0.0;
}


template<class Type>
Foam::uniformOutletInletFvPatchField<Type>::uniformOutletInletFvPatchField
(
    const uniformOutletInletFvPatchField<Type>& ptf,
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    mixedFvPatchField<Type>(p, iF),
    phiName_(ptf.phiName_),
    uniformOutletValue_(ptf.uniformOutletValue_->clone().ptr())
{
    this->patchType() = ptf.patchType();

    setRefValue();
    this->refGrad() = Zero;
    this->valueFraction() = 0.0;

    if (iF.size())
    {
        fvPatchField<Type>::operator=(this->refValue());
    }

    this->map(ptf, mapper);
}


template<class Type>
Foam::uniformOutletInletFvPatchField<Type>::uniformOutletInletFvPatchField
(
    const uniformOutletInletFvPatchField<Type>& ptf
)
:
    mixedFvPatchField<Type>(ptf),
    phiName_(ptf.phiName_),
    uniformOutletValue_(ptf.uniformOutletValue_->clone().ptr())
{}


template<class Type>
Foam::uniformOutletInletFvPatchField<Type>::uniformOutletInletFvPatchField
(
    const uniformOutletInletFvPatchField<Type>& ptf,
    const DimensionedField<Type, volMesh>& iF
)
:
    mixedFvPatchField<Type>(ptf, iF),
    phiName_(ptf.phiName_),
    uniformOutletValue_(ptf.uniformOutletValue_->clone().ptr())
{}


template<class Type>
void Foam::uniformOutletInletFvPatchField<Type>::autoMap(const fvPatchFieldMapper& m)
{
    mixedFvPatchField<Type>::autoMap(m);
    setRefValue();
}


template<class Type>
void Foam::uniformOutletInletFvPatchField<Type>::rmap
(
    const fvPatchField<Type>& ptf,
    const labelList& addr
)
{
    mixedFvPatchField<Type>::rmap(ptf, addr);
    setRefValue();
}


template<class Type>
void Foam::uniformOutletInletFvPatchField<Type>::updateCoeffs()
{
    if (this->updated())
    {
        return;
    }

    // The value follows time: evaluated at every update
    setRefValue();

    const fvsPatchField<scalar>& phip =
        this->patch().template lookupPatchField<surfaceScalarField, scalar>(phiName_);

    this->valueFraction() = pos(phip);

    mixedFvPatchField<Type>::updateCoeffs();
}


template<class Type>
void Foam::uniformOutletInletFvPatchField<Type>::write(Ostream& os) const
{
    fvPatchField<Type>::write(os);
    if (phiName_ != "phi")
    {
        os.writeKeyword("phi") << phiName_ << token::END_STATEMENT << nl;
    }
    uniformOutletValue_->writeData(os);
    this->writeEntry("value", os);
}
