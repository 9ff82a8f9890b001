#include "totalInletFvPatchScalarField.H"
#include "surfaceFields.H"

template<class PatchFieldBase>
Foam::totalInletFvPatchScalarField<PatchFieldBase>::totalInletFvPatchScalarField
(
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF
)
:
    PatchFieldBase(p, iF),
    computed_(false),
    UName_("U"),
    phiName_("phi"),
    total_(p.size(), Zero)
{}


template<class PatchFieldBase>
Foam::totalInletFvPatchScalarField<PatchFieldBase>::totalInletFvPatchScalarField
(
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const dictionary& dict
)
:
    PatchFieldBase(p, iF, dict, false),
    computed_(false),
    UName_(dict.lookupOrDefault<word>("U", "U")),
    phiName_(dict.lookupOrDefault<word>("phi", "phi")),
    total_(p.size(), Zero)
{}


template<class PatchFieldBase>
Foam::totalInletFvPatchScalarField<PatchFieldBase>::totalInletFvPatchScalarField
(
    const totalInletFvPatchScalarField& ptf,
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    PatchFieldBase(ptf, p, iF, mapper),
    computed_(ptf.computed_),
    UName_(ptf.UName_),
    phiName_(ptf.phiName_),
    total_(ptf.total_, mapper)
{}


template<class PatchFieldBase>
Foam::totalInletFvPatchScalarField<PatchFieldBase>::totalInletFvPatchScalarField
(
    const totalInletFvPatchScalarField& ptf
)
:
    PatchFieldBase(ptf),
    computed_(ptf.computed_),
    UName_(ptf.UName_),
    phiName_(ptf.phiName_),
    total_(ptf.total_)
{}


template<class PatchFieldBase>
Foam::totalInletFvPatchScalarField<PatchFieldBase>::totalInletFvPatchScalarField
(
    const totalInletFvPatchScalarField& ptf,
    const DimensionedField<scalar, volMesh>& iF
)
:
    PatchFieldBase(ptf, iF),
    computed_(ptf.computed_),
    UName_(ptf.UName_),
    phiName_(ptf.phiName_),
    total_(ptf.total_)
{}


template<class PatchFieldBase>
void Foam::totalInletFvPatchScalarField<PatchFieldBase>::readValueOrTotal
(
    const dictionary& dict
)
{
    if (dict.found("value"))
    {
        this->fvPatchScalarField::operator=(scalarField("value", dict, this->size()));
    }
    else
    {
        this->fvPatchScalarField::operator=(total_);
    }
}


template<class PatchFieldBase>
const Foam::fvsPatchField<Foam::scalar>&
Foam::totalInletFvPatchScalarField<PatchFieldBase>::patchFlux() const
{
    return this->patch().template lookupPatchField<surfaceScalarField, scalar>(phiName_);
}


template<class PatchFieldBase>
void Foam::totalInletFvPatchScalarField<PatchFieldBase>::writeFieldNames(Ostream& os) const
{
    os.writeEntryIfDifferent<word>("U", "U", UName_);
    os.writeEntryIfDifferent<word>("phi", "phi", phiName_);
}


template<class PatchFieldBase>
void Foam::totalInletFvPatchScalarField<PatchFieldBase>::autoMap
(
    const fvPatchFieldMapper& m
)
{
    PatchFieldBase::autoMap(m);
    total_.autoMap(m);
}


template<class PatchFieldBase>
void Foam::totalInletFvPatchScalarField<PatchFieldBase>::rmap
(
    const fvPatchField<scalar>& ptf,
    const labelList& addr
)
{
    PatchFieldBase::rmap(ptf, addr);
    total_.rmap(refCast<const totalInletFvPatchScalarField>(ptf).total_, addr);
}
