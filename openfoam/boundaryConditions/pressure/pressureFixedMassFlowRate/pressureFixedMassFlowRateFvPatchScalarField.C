#include "pressureFixedMassFlowRateFvPatchScalarField.H"
#include "addToRunTimeSelectionTable.H"
#include "volFields.H"
#include "surfaceFields.H"

Foam::pressureFixedMassFlowRateFvPatchScalarField::pressureFixedMassFlowRateFvPatchScalarField
(
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF
)
:
    fixedValueFvPatchScalarField(p, iF),
    massFlowRate_(0),
    pValue_(0),
    pMax_(0),
    pMin_(0),
    speedCoeff_(0),
    phiName_("phi"),
    rhoName_("rho"),
    massFlowPrev_(0),
    timeIndex_(-1)
{}


Foam::pressureFixedMassFlowRateFvPatchScalarField::pressureFixedMassFlowRateFvPatchScalarField
(
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const dictionary& dict
)
:
    fixedValueFvPatchScalarField(p, iF, dict, false),
    massFlowRate_(dict.get<scalar>("massFlowRate")),
    pValue_(dict.get<scalar>("pValue")),
    pMax_(dict.get<scalar>("pMax")),
    pMin_(dict.get<scalar>("pMin")),
    speedCoeff_(dict.get<scalar>("speedCoeff")),
    phiName_(dict.lookupOrDefault<word>("phi", "phi")),
    rhoName_(dict.lookupOrDefault<word>("rho", "rho")),
    massFlowPrev_(0),
    timeIndex_(-1)
{
    if (dict.found("value"))
    {
        fvPatchScalarField::operator=(scalarField("value", dict, p.size()));
    }
    else if (phiName_ == "none")
    {
        evaluate();
    }
    else
    {
        fvPatchScalarField::operator=(scalarField("value", dict, p.size()));
    }
}


Foam::pressureFixedMassFlowRateFvPatchScalarField::pressureFixedMassFlowRateFvPatchScalarField
(
    const pressureFixedMassFlowRateFvPatchScalarField& ptf,
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    fixedValueFvPatchScalarField(ptf, p, iF, mapper),
    massFlowRate_(ptf.massFlowRate_),
    pValue_(ptf.pValue_),
    pMax_(ptf.pMax_),
    pMin_(ptf.pMin_),
    speedCoeff_(ptf.speedCoeff_),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    massFlowPrev_(ptf.massFlowPrev_),
    timeIndex_(ptf.timeIndex_)
{}


Foam::pressureFixedMassFlowRateFvPatchScalarField::pressureFixedMassFlowRateFvPatchScalarField
(
    const pressureFixedMassFlowRateFvPatchScalarField& ptf
)
:
    fixedValueFvPatchScalarField(ptf),
    massFlowRate_(ptf.massFlowRate_),
    pValue_(ptf.pValue_),
    pMax_(ptf.pMax_),
    pMin_(ptf.pMin_),
    speedCoeff_(ptf.speedCoeff_),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    massFlowPrev_(ptf.massFlowPrev_),
    timeIndex_(ptf.timeIndex_)
{}


Foam::pressureFixedMassFlowRateFvPatchScalarField::pressureFixedMassFlowRateFvPatchScalarField
(
    const pressureFixedMassFlowRateFvPatchScalarField& ptf,
    const DimensionedField<scalar, volMesh>& iF
)
:
    fixedValueFvPatchScalarField(ptf, iF),
    massFlowRate_(ptf.massFlowRate_),
    pValue_(ptf.pValue_),
    pMax_(ptf.pMax_),
    pMin_(ptf.pMin_),
    speedCoeff_(ptf.speedCoeff_),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    massFlowPrev_(ptf.massFlowPrev_),
    timeIndex_(ptf.timeIndex_)
{}


void Foam::pressureFixedMassFlowRateFvPatchScalarField::updateCoeffs()
{
    if (updated())
    {
        return;
    }

    // One controller step per time step, however often the solver updates the condition
    const label timeIndex = db().time().timeIndex();
    if (timeIndex != timeIndex_)
    {
        const word phiName(phiName_ == "none" ? word("phi") : phiName_);
        const fvsPatchField<scalar>& phip =
            patch().lookupPatchField<surfaceScalarField, scalar>(phiName);
        const fvPatchVectorField& Up =
            patch().lookupPatchField<volVectorField, vector>("U");
        const fvPatchScalarField& rhop =
            patch().lookupPatchField<volScalarField, scalar>(rhoName_);

        const scalar Phi = gSum(phip);
        const scalar m = gSum(rhop*(Up & patch().Sf()));

        if (m < 0)
        {
            pValue_ = pMin_;
        }
        else if (m < massFlowPrev_ && m < massFlowRate_)
        {
            pValue_ = max((1 - speedCoeff_)*pValue_, pMin_);
        }
        else if (m > massFlowPrev_ && m > massFlowRate_)
        {
            pValue_ = min((1 + speedCoeff_)*pValue_, pMax_);
        }
        massFlowPrev_ = m;
        timeIndex_ = timeIndex;

        Info<< "pressure on the patch: " << patch().name()
            << " has been set to: " << pValue_
            << " phi = " << m << " phi2 = " << Phi << endl;
    }

    operator==(pValue_);

    fixedValueFvPatchScalarField::updateCoeffs();
}


void Foam::pressureFixedMassFlowRateFvPatchScalarField::write(Ostream& os) const
{
    fvPatchScalarField::write(os);
    os.writeEntry("massFlowRate", massFlowRate_);
    os.writeEntry("pValue", pValue_);
    os.writeEntry("pMax", pMax_);
    os.writeEntry("pMin", pMin_);
    os.writeEntry("speedCoeff", speedCoeff_);
    os.writeEntryIfDifferent<word>("phi", "phi", phiName_);
    os.writeEntryIfDifferent<word>("rho", "rho", rhoName_);
    writeEntry("value", os);
}


namespace Foam
{
    makePatchTypeField(fvPatchScalarField, pressureFixedMassFlowRateFvPatchScalarField);
}
