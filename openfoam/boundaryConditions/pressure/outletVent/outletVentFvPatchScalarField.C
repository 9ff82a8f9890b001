#include "outletVentFvPatchScalarField.H"
#include "addToRunTimeSelectionTable.H"
#include "volFields.H"

Foam::outletVentFvPatchScalarField::outletVentFvPatchScalarField
(
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF
)
:
    fixedValueFvPatchScalarField(p, iF),
    UName_("U"),
    rhoName_("rho"),
    p0_(p.size(), Zero),
    resistance_(),
    relax_(0),
    pMax_(0),
    pRelaxed_(),
    first_(true),
    computed_(false),
    lastTime_(0)
{}


Foam::outletVentFvPatchScalarField::outletVentFvPatchScalarField
(
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const dictionary& dict
)
:
    fixedValueFvPatchScalarField(p, iF, dict, false),
    UName_(dict.lookupOrDefault<word>("UName", "U")),
    rhoName_(dict.lookupOrDefault<word>("rhoName", "rho")),
    p0_("p0", dict, p.size()),
    resistance_(Function1<scalar>::New("resistance", dict)),
    relax_(dict.get<scalar>("relax")),
    pMax_(dict.get<scalar>("pMax")),
    pRelaxed_(),
    first_(true),
    computed_(false),
    lastTime_(0)
{
    if (dict.found("value"))
    {
        fvPatchScalarField::operator=(scalarField("value", dict, p.size()));
    }
    else
    {
        fvPatchScalarField::operator=(p0_);
    }
}


Foam::outletVentFvPatchScalarField::outletVentFvPatchScalarField
(
    const outletVentFvPatchScalarField& ptf,
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    fixedValueFvPatchScalarField(ptf, p, iF, mapper),
    UName_(ptf.UName_),
    rhoName_(ptf.rhoName_),
    p0_(ptf.p0_, mapper),
    resistance_(ptf.resistance_.clone()),
    relax_(ptf.relax_),
    pMax_(ptf.pMax_),
    // Mapped like p0, so that it always matches the faces of the patch
    pRelaxed_(ptf.pRelaxed_.size() ? scalarField(ptf.pRelaxed_, mapper) : scalarField()),
    first_(ptf.first_ || ptf.pRelaxed_.empty()),
    computed_(ptf.computed_),
    lastTime_(ptf.lastTime_)
{}


Foam::outletVentFvPatchScalarField::outletVentFvPatchScalarField
(
    const outletVentFvPatchScalarField& ptf
)
:
    fixedValueFvPatchScalarField(ptf),
    UName_(ptf.UName_),
    rhoName_(ptf.rhoName_),
    p0_(ptf.p0_),
    resistance_(ptf.resistance_.valid() ? ptf.resistance_.clone() : nullptr),
    relax_(ptf.relax_),
    pMax_(ptf.pMax_),
    pRelaxed_(ptf.pRelaxed_),
    first_(ptf.first_),
    computed_(ptf.computed_),
    lastTime_(ptf.lastTime_)
{}


Foam::outletVentFvPatchScalarField::outletVentFvPatchScalarField
(
    const outletVentFvPatchScalarField& ptf,
    const DimensionedField<scalar, volMesh>& iF
)
:
    fixedValueFvPatchScalarField(ptf, iF),
    UName_(ptf.UName_),
    rhoName_(ptf.rhoName_),
    p0_(ptf.p0_),
    resistance_(ptf.resistance_.valid() ? ptf.resistance_.clone() : nullptr),
    relax_(ptf.relax_),
    pMax_(ptf.pMax_),
    pRelaxed_(ptf.pRelaxed_),
    first_(ptf.first_),
    computed_(ptf.computed_),
    lastTime_(ptf.lastTime_)
{}


void Foam::outletVentFvPatchScalarField::autoMap(const fvPatchFieldMapper& m)
{
    fixedValueFvPatchScalarField::autoMap(m);
    p0_.autoMap(m);
    if (pRelaxed_.size())
    {
        pRelaxed_.autoMap(m);
    }
}


void Foam::outletVentFvPatchScalarField::rmap
(
    const fvPatchScalarField& ptf,
    const labelList& addr
)
{
    fixedValueFvPatchScalarField::rmap(ptf, addr);
    const outletVentFvPatchScalarField& tiptf =
        refCast<const outletVentFvPatchScalarField>(ptf);
    p0_.rmap(tiptf.p0_, addr);
    if (pRelaxed_.size() && tiptf.pRelaxed_.size())
    {
        pRelaxed_.rmap(tiptf.pRelaxed_, addr);
    }
}


Foam::scalar Foam::outletVentFvPatchScalarField::areaMean
(
    const scalarField& f
) const
{
    const scalar A = gSum(patch().magSf());
    const scalar S = gSum(f*patch().magSf());
    return A > 0 ? S/A : 0;
}


void Foam::outletVentFvPatchScalarField::updateCoeffs()
{
    updateCoeffs(patch().lookupPatchField<volVectorField, vector>(UName_));
}


void Foam::outletVentFvPatchScalarField::updateCoeffs(const vectorField& Up)
{
    if (updated())
    {
        return;
    }

    const scalar t = db().time().value();
    const scalar k = 0.5*resistance_->value(t);

    const bool withRho = (rhoName_ != "none");
    scalarField rho;
    if (withRho)
    {
        rho = patch().lookupPatchField<volScalarField, scalar>(rhoName_);
    }

    if (!computed_ || t != lastTime_)
    {
        scalarField pNew(p0_ + k*magSqr(Up));
        if (withRho)
        {
            pNew = p0_ + k*rho*magSqr(Up);
        }

        if (first_ || pRelaxed_.size() != pNew.size())
        {
            pRelaxed_ = pNew;
        }
        pRelaxed_ = min(relax_*pNew + (1 - relax_)*pRelaxed_, pMax_);

        Info<< " patch:" << patch().name()
            << " pressure: " << areaMean(pRelaxed_)
            << " pressureNoRelax: " << areaMean(min(pNew, pMax_));
        if (withRho)
        {
            Info<< " density: " << areaMean(rho);
        }
        Info<< " velocity: " << areaMean(mag(Up)) << endl;
    }

    if (pRelaxed_.size() == size())
    {
        operator==(pRelaxed_);
    }

    first_ = false;
    computed_ = true;
    lastTime_ = t;

    fixedValueFvPatchScalarField::updateCoeffs();
}


void Foam::outletVentFvPatchScalarField::write(Ostream& os) const
{
    fvPatchScalarField::write(os);
    os.writeEntryIfDifferent<word>("UName", "U", UName_);
    os.writeEntry("rhoName", rhoName_);
    resistance_->writeData(os);
    os.writeEntry("relax", relax_);
    os.writeEntry("pMax", pMax_);
    p0_.writeEntry("p0", os);
    writeEntry("value", os);
}


namespace Foam
{
    makePatchTypeField(fvPatchScalarField, outletVentFvPatchScalarField);
}
