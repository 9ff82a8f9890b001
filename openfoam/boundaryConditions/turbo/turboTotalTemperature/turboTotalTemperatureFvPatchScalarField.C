#include "turboTotalTemperatureFvPatchScalarField.H"
#include "inletDirection.H"
#include "addToRunTimeSelectionTable.H"
#include "volFields.H"
#include "surfaceFields.H"

Foam::turboTotalTemperatureFvPatchScalarField::turboTotalTemperatureFvPatchScalarField
(
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF
)
:
    fixedValueFvPatchScalarField(p, iF),
    computed_(false),
    UName_("U"),
    phiName_("phi"),
    psiName_("thermo:psi"),
    gamma_(0),
    T0_(p.size(), Zero),
    TTot0_(1, Zero),
    rCoor_(1, Zero)
{}


Foam::turboTotalTemperatureFvPatchScalarField::turboTotalTemperatureFvPatchScalarField
(
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const dictionary& dict
)
:
    fixedValueFvPatchScalarField(p, iF, dict, false),
    computed_(false),
    UName_(dict.lookupOrDefault<word>("U", "U")),
    phiName_(dict.lookupOrDefault<word>("phi", "phi")),
    psiName_(dict.lookupOrDefault<word>("psi", "thermo:psi")),
    gamma_(dict.get<scalar>("gamma")),
    T0_(p.size(), Zero),
    TTot0_(dict.get<scalarList>("TTot0")),
    rCoor_(dict.get<scalarList>("rCoor"))
{
    checkRadialTable(dict, "rCoor", rCoor_, "TTot0", TTot0_.size());
    if (dict.found("value"))
    {
        fvPatchScalarField::operator=(scalarField("value", dict, p.size()));
    }
    else
    {
        fvPatchScalarField::operator=(T0_);
    }
}


Foam::turboTotalTemperatureFvPatchScalarField::turboTotalTemperatureFvPatchScalarField
(
    const turboTotalTemperatureFvPatchScalarField& ptf,
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    fixedValueFvPatchScalarField(ptf, p, iF, mapper),
    computed_(ptf.computed_),
    UName_(ptf.UName_),
    phiName_(ptf.phiName_),
    psiName_(ptf.psiName_),
    gamma_(ptf.gamma_),
    T0_(ptf.T0_, mapper),
    TTot0_(ptf.TTot0_),
    rCoor_(ptf.rCoor_)
{}


Foam::turboTotalTemperatureFvPatchScalarField::turboTotalTemperatureFvPatchScalarField
(
    const turboTotalTemperatureFvPatchScalarField& ptf
)
:
    fixedValueFvPatchScalarField(ptf),
    computed_(ptf.computed_),
    UName_(ptf.UName_),
    phiName_(ptf.phiName_),
    psiName_(ptf.psiName_),
    gamma_(ptf.gamma_),
    T0_(ptf.T0_),
    TTot0_(ptf.TTot0_),
    rCoor_(ptf.rCoor_)
{}


Foam::turboTotalTemperatureFvPatchScalarField::turboTotalTemperatureFvPatchScalarField
(
    const turboTotalTemperatureFvPatchScalarField& ptf,
    const DimensionedField<scalar, volMesh>& iF
)
:
    fixedValueFvPatchScalarField(ptf, iF),
    computed_(ptf.computed_),
    UName_(ptf.UName_),
    phiName_(ptf.phiName_),
    psiName_(ptf.psiName_),
    gamma_(ptf.gamma_),
    T0_(ptf.T0_),
    TTot0_(ptf.TTot0_),
    rCoor_(ptf.rCoor_)
{}


void Foam::turboTotalTemperatureFvPatchScalarField::autoMap(const fvPatchFieldMapper& m)
{
    fixedValueFvPatchScalarField::autoMap(m);
    T0_.autoMap(m);
}


void Foam::turboTotalTemperatureFvPatchScalarField::rmap
(
    const fvPatchScalarField& ptf,
    const labelList& addr
)
{
    fixedValueFvPatchScalarField::rmap(ptf, addr);
    T0_.rmap(refCast<const turboTotalTemperatureFvPatchScalarField>(ptf).T0_, addr);
}


void Foam::turboTotalTemperatureFvPatchScalarField::updateCoeffs()
{
    if (updated())
    {
        return;
    }

    if (!computed_)
    {
        Info<< "Computing totalTemperature distribution on patch: " << patch().name() << " ... ";

        T0_ = radialTableValues(patchFaceCentres(patch()), rCoor_, TTot0_);

        Info<< "done" << endl;
        computed_ = true;
    }

    const fvsPatchField<scalar>& phip =
        patch().lookupPatchField<surfaceScalarField, scalar>(phiName_);
    const scalarField w(1.0 - pos(phip));
    const fvPatchVectorField& Up =
        patch().lookupPatchField<volVectorField, vector>(UName_);
    const fvPatchScalarField& psip =
        patch().lookupPatchField<volScalarField, scalar>(psiName_);
    const scalar G = (gamma_ - 1)/gamma_;

    operator==(T0_/(1.0 + 0.5*psip*G*w*magSqr(Up)));

    fixedValueFvPatchScalarField::updateCoeffs();
}


void Foam::turboTotalTemperatureFvPatchScalarField::write(Ostream& os) const
{
    fvPatchScalarField::write(os);
    os.writeEntryIfDifferent<word>("U", "U", UName_);
    os.writeEntryIfDifferent<word>("phi", "phi", phiName_);
    os.writeEntryIfDifferent<word>("psi", "thermo:psi", psiName_);
    os.writeEntry("gamma", gamma_);
    writeEntry("value", os);
    os.writeEntry("TTot0", TTot0_);
    os.writeEntry("rCoor", rCoor_);
}


namespace Foam
{
    makePatchTypeField(fvPatchScalarField, turboTotalTemperatureFvPatchScalarField);
}
