#include "turboTotalPressureFvPatchScalarField.H"
#include "inletDirection.H"
#include "addToRunTimeSelectionTable.H"
#include "volFields.H"
#include "surfaceFields.H"

Foam::turboTotalPressureFvPatchScalarField::turboTotalPressureFvPatchScalarField
(
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF
)
:
    totalInletFvPatchScalarField(p, iF),
    rhoName_("none"),
    psiName_("thermo:psi"),
    gamma_(0),
    pTot0_(),
    rCoor_()
{}


Foam::turboTotalPressureFvPatchScalarField::turboTotalPressureFvPatchScalarField
(
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const dictionary& dict
)
:
    totalInletFvPatchScalarField(p, iF, dict),
    rhoName_(dict.lookupOrDefault<word>("rho", "none")),
    psiName_(dict.lookupOrDefault<word>("psi", "thermo:psi")),
    gamma_(dict.get<scalar>("gamma")),
    pTot0_(dict.get<scalarList>("pTot0")),
    rCoor_(dict.get<scalarList>("rCoor"))
{
    checkRadialTable(dict, "rCoor", rCoor_, "pTot0", pTot0_.size());
    readValueOrTotal(dict);
}


Foam::turboTotalPressureFvPatchScalarField::turboTotalPressureFvPatchScalarField
(
    const turboTotalPressureFvPatchScalarField& ptf,
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    totalInletFvPatchScalarField(ptf, p, iF, mapper),
    rhoName_(ptf.rhoName_),
    psiName_(ptf.psiName_),
    gamma_(ptf.gamma_),
    pTot0_(ptf.pTot0_),
    rCoor_(ptf.rCoor_)
{}


Foam::turboTotalPressureFvPatchScalarField::turboTotalPressureFvPatchScalarField
(
    const turboTotalPressureFvPatchScalarField& ptf
)
:
    totalInletFvPatchScalarField(ptf),
    rhoName_(ptf.rhoName_),
    psiName_(ptf.psiName_),
    gamma_(ptf.gamma_),
    pTot0_(ptf.pTot0_),
    rCoor_(ptf.rCoor_)
{}


Foam::turboTotalPressureFvPatchScalarField::turboTotalPressureFvPatchScalarField
(
    const turboTotalPressureFvPatchScalarField& ptf,
    const DimensionedField<scalar, volMesh>& iF
)
:
    totalInletFvPatchScalarField(ptf, iF),
    rhoName_(ptf.rhoName_),
    psiName_(ptf.psiName_),
    gamma_(ptf.gamma_),
    pTot0_(ptf.pTot0_),
    rCoor_(ptf.rCoor_)
{}


void Foam::turboTotalPressureFvPatchScalarField::updateCoeffs()
{
    updateCoeffs(patch().lookupPatchField<volVectorField, vector>(UName_));
}


void Foam::turboTotalPressureFvPatchScalarField::updateCoeffs(const vectorField& Up)
{
    if (updated())
    {
        return;
    }

    if (!computed_)
    {
        Info<< "Computing totalPressure distribution on patch: " << patch().name() << " ... ";

        total_ = radialTableValues(patchFaceCentres(patch()), rCoor_, pTot0_);

        Info<< "done" << endl;
        computed_ = true;
    }

    const fvsPatchField<scalar>& phip = patchFlux();
    const scalarField w(1.0 - pos(phip));
    const scalarField U2(magSqr(Up));

    if (rhoName_ == "none" && psiName_ == "none")
    {
        operator==(total_ - 0.5*w*U2);
    }
    else if (psiName_ == "none")
    {
        const fvPatchScalarField& rhop =
            patch().lookupPatchField<volScalarField, scalar>(rhoName_);
        operator==(total_ - 0.5*rhop*w*U2);
    }
    else if (rhoName_ == "none")
    {
        const fvPatchScalarField& psip =
            patch().lookupPatchField<volScalarField, scalar>(psiName_);
        if (gamma_ > 1)
        {
            const scalar G = (gamma_ - 1)/gamma_;
            operator==(total_/pow(1.0 + 0.5*psip*G*w*U2, 1.0/G));
        }
        else
        {
            operator==(total_/(1.0 + 0.5*psip*w*U2));
        }
    }
    else
    {
        FatalErrorInFunction
            << " rho or psi set inconsistently, rho = " << rhoName_
            << ", psi = " << psiName_ << ".\n"
            << "    Set either rho or psi or neither depending on the definition of "
               "total pressure." << nl
            << "    Set the unused variable(s) to 'none'.\n"
            << "    on patch " << patch().name()
            << " of field " << internalField().name()
            << " in file " << internalField().objectPath()
            << exit(FatalError);
    }

    fixedValueFvPatchScalarField::updateCoeffs();
}


void Foam::turboTotalPressureFvPatchScalarField::write(Ostream& os) const
{
    fvPatchScalarField::write(os);
    writeFieldNames(os);
    os.writeEntryIfDifferent<word>("psi", "thermo:psi", psiName_);
    os.writeEntryIfDifferent<word>("rho", "none", rhoName_);
    os.writeEntry("gamma", gamma_);
    os.writeEntry("pTot0", pTot0_);
    os.writeEntry("rCoor", rCoor_);
    writeEntry("value", os);
}


namespace Foam
{
    makePatchTypeField(fvPatchScalarField, turboTotalPressureFvPatchScalarField);
}
