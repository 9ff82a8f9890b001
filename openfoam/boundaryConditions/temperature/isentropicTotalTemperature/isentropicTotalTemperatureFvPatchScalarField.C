#include "isentropicTotalTemperatureFvPatchScalarField.H"
#include "addToRunTimeSelectionTable.H"
#include "volFields.H"
#include "basicThermo.H"

Foam::isentropicTotalTemperatureFvPatchScalarField::
isentropicTotalTemperatureFvPatchScalarField
(
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF
)
:
    fixedValueFvPatchScalarField(p, iF),
    pName_("Undefined"),
    T0_(p.size(), Zero),
    p0_(p.size(), Zero)
{}


Foam::isentropicTotalTemperatureFvPatchScalarField::
isentropicTotalTemperatureFvPatchScalarField
(
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const dictionary& dict
)
:
    fixedValueFvPatchScalarField(p, iF, dict, false),
    pName_(dict.get<word>("p")),
    T0_("T0", dict, p.size()),
    p0_("p0", dict, p.size())
{
    if (dict.found("value"))
    {
        fvPatchScalarField::operator=(scalarField("value", dict, p.size()));
    }
    else
    {
        fvPatchScalarField::operator=(T0_);
    }
}


Foam::isentropicTotalTemperatureFvPatchScalarField::
isentropicTotalTemperatureFvPatchScalarField
(
    const isentropicTotalTemperatureFvPatchScalarField& ptf,
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    fixedValueFvPatchScalarField(ptf, p, iF, mapper),
    pName_(ptf.pName_),
    T0_(ptf.T0_, mapper),
    p0_(ptf.p0_, mapper)
{}


Foam::isentropicTotalTemperatureFvPatchScalarField::
isentropicTotalTemperatureFvPatchScalarField
(
    const isentropicTotalTemperatureFvPatchScalarField& ptf
)
:
    fixedValueFvPatchScalarField(ptf),
    pName_(ptf.pName_),
    T0_(ptf.T0_),
    p0_(ptf.p0_)
{}


Foam::isentropicTotalTemperatureFvPatchScalarField::
isentropicTotalTemperatureFvPatchScalarField
(
    const isentropicTotalTemperatureFvPatchScalarField& ptf,
    const DimensionedField<scalar, volMesh>& iF
)
:
    fixedValueFvPatchScalarField(ptf, iF),
    pName_(ptf.pName_),
    T0_(ptf.T0_),
    p0_(ptf.p0_)
{}


void Foam::isentropicTotalTemperatureFvPatchScalarField::autoMap
(
    const fvPatchFieldMapper& m
)
{
    fixedValueFvPatchScalarField::autoMap(m);
    T0_.autoMap(m);
    p0_.autoMap(m);
}


void Foam::isentropicTotalTemperatureFvPatchScalarField::rmap
(
    const fvPatchScalarField& ptf,
    const labelList& addr
)
{
    fixedValueFvPatchScalarField::rmap(ptf, addr);

    const isentropicTotalTemperatureFvPatchScalarField& tiptf =
        refCast<const isentropicTotalTemperatureFvPatchScalarField>(ptf);

    T0_.rmap(tiptf.T0_, addr);
    p0_.rmap(tiptf.p0_, addr);
}


void Foam::isentropicTotalTemperatureFvPatchScalarField::updateCoeffs()
{
    if (updated())
    {
        return;
    }

    const fvPatchScalarField& pp =
        patch().lookupPatchField<volScalarField, scalar>(pName_);

    const basicThermo& thermo =
        db().lookupObject<basicThermo>(basicThermo::dictName);

    const volScalarField gamma(thermo.Cp()/thermo.Cv());
    const scalarField& gammap = gamma.boundaryField()[patch().index()];
    const scalarField gp((gammap - 1.0)/gammap);

    operator==(T0_*pow(pp/p0_, gp));

    fixedValueFvPatchScalarField::updateCoeffs();
}


void Foam::isentropicTotalTemperatureFvPatchScalarField::updateCoeffs
(
    const vectorField&
)
{
    updateCoeffs();
}


void Foam::isentropicTotalTemperatureFvPatchScalarField::write(Ostream& os) const
{
    fvPatchScalarField::write(os);
    os.writeEntry("p", pName_);
    T0_.writeEntry("T0", os);
    p0_.writeEntry("p0", os);
    writeEntry("value", os);
}


namespace Foam
{
    makePatchTypeField
    (
        fvPatchScalarField,
        isentropicTotalTemperatureFvPatchScalarField
    );
}
