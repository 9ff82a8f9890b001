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
    totalInletFvPatchScalarField(p, iF),
    psiName_("thermo:psi"),
    gamma_(0),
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
    totalInletFvPatchScalarField(p, iF, dict),
    psiName_(dict.lookupOrDefault<word>("psi", "thermo:psi")),
    gamma_(dict.get<scalar>("gamma")),
    TTot0_(dict.get<scalarList>("TTot0")),
    rCoor_(dict.get<scalarList>("rCoor"))
{
    checkRadialTable(dict, "rCoor", rCoor_, "TTot0", TTot0_.size());
    readValueOrTotal(dict);
}


Foam::turboTotalTemperatureFvPatchScalarField::turboTotalTemperatureFvPatchScalarField
(
    const turboTotalTemperatureFvPatchScalarField& ptf,
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    totalInletFvPatchScalarField(ptf, p, iF, mapper),
    psiName_(ptf.psiName_),
    gamma_(ptf.gamma_),
    TTot0_(ptf.TTot0_),
    rCoor_(ptf.rCoor_)
{}


Foam::turboTotalTemperatureFvPatchScalarField::turboTotalTemperatureFvPatchScalarField
(
    const turboTotalTemperatureFvPatchScalarField& ptf
)
:
    totalInletFvPatchScalarField(ptf),
    psiName_(ptf.psiName_),
    gamma_(ptf.gamma_),
    TTot0_(ptf.TTot0_),
    rCoor_(ptf.rCoor_)
{}


Foam::turboTotalTemperatureFvPatchScalarField::turboTotalTemperatureFvPatchScalarField
(
    const turboTotalTemperatureFvPatchScalarField& ptf,
    const DimensionedField<scalar, volMesh>& iF
)
:
    totalInletFvPatchScalarField(ptf, iF),
    psiName_(ptf.psiName_),
    gamma_(ptf.gamma_),
    TTot0_(ptf.TTot0_),
    rCoor_(ptf.rCoor_)
{}


void Foam::turboTotalTemperatureFvPatchScalarField::updateCoeffs()
{
    if (updated())
    {
        return;
    }

    if (!computed_)
    {
        Info<< "Computing totalTemperature distribution on patch: " << patch().name() << " ... ";

        total_ = radialTableValues(patchFaceCentres(patch()), rCoor_, TTot0_);

        Info<< "done" << endl;
        computed_ = true;
    }

    const fvsPatchField<scalar>& phip = patchFlux();
    const scalarField w(1.0 - pos(phip));
    const fvPatchVectorField& Up =
        patch().lookupPatchField<volVectorField, vector>(UName_);
    const fvPatchScalarField& psip =
        patch().lookupPatchField<volScalarField, scalar>(psiName_);
    const scalar G = (gamma_ - 1)/gamma_;

    operator==(total_/(1.0 + 0.5*psip*G*w*magSqr(Up)));

    fixedValueFvPatchScalarField::updateCoeffs();
}


void Foam::turboTotalTemperatureFvPatchScalarField::write(Ostream& os) const
{
    fvPatchScalarField::write(os);
    writeFieldNames(os);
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
