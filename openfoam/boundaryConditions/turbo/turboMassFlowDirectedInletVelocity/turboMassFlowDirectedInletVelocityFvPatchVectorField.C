#include "turboMassFlowDirectedInletVelocityFvPatchVectorField.H"
#include "inletDirection.H"
#include "addToRunTimeSelectionTable.H"
#include "volFields.H"
#include "surfaceFields.H"

Foam::turboMassFlowDirectedInletVelocityFvPatchVectorField::turboMassFlowDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF
)
:
    fixedValueFvPatchVectorField(p, iF),
    phiName_("phi"),
    rhoName_("rho"),
    inletDirection_(p.size(), Zero),
    flowRate_(0),
    rCoor_(),
    circAng_(),
    merAng_(),
    directionComputed_(false)
{
}


Foam::turboMassFlowDirectedInletVelocityFvPatchVectorField::turboMassFlowDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const dictionary& dict
)
:
    fixedValueFvPatchVectorField(p, iF),
    phiName_(dict.lookupOrDefault<word>("phi", "phi")),
    rhoName_(dict.lookupOrDefault<word>("rho", "rho")),
    inletDirection_("inletDirection", dict, p.size()),
    flowRate_(dict.lookupOrDefault<scalar>("flowRate", 0)),
    rCoor_(dict.get<scalarList>("rCoor")),
    circAng_(dict.get<scalarList>("circAng")),
    merAng_(dict.get<scalarList>("merAng")),
    directionComputed_(false)
{
    checkRadialTable(dict, "rCoor", rCoor_, "circAng", circAng_.size());
    checkRadialTable(dict, "rCoor", rCoor_, "merAng", merAng_.size());
    fvPatchVectorField::operator=(vectorField("value", dict, p.size()));
}


Foam::turboMassFlowDirectedInletVelocityFvPatchVectorField::turboMassFlowDirectedInletVelocityFvPatchVectorField
(
    const turboMassFlowDirectedInletVelocityFvPatchVectorField& ptf,
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    fixedValueFvPatchVectorField(ptf, p, iF, mapper),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    inletDirection_(ptf.inletDirection_, mapper),
    flowRate_(ptf.flowRate_),
    rCoor_(ptf.rCoor_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_),
    directionComputed_(ptf.directionComputed_)
{
}


Foam::turboMassFlowDirectedInletVelocityFvPatchVectorField::turboMassFlowDirectedInletVelocityFvPatchVectorField
(
    const turboMassFlowDirectedInletVelocityFvPatchVectorField& ptf
)
:
    fixedValueFvPatchVectorField(ptf),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    inletDirection_(ptf.inletDirection_),
    flowRate_(ptf.flowRate_),
    rCoor_(ptf.rCoor_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_),
    directionComputed_(ptf.directionComputed_)
{
}


Foam::turboMassFlowDirectedInletVelocityFvPatchVectorField::turboMassFlowDirectedInletVelocityFvPatchVectorField
(
    const turboMassFlowDirectedInletVelocityFvPatchVectorField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    fixedValueFvPatchVectorField(ptf, iF),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    inletDirection_(ptf.inletDirection_),
    flowRate_(ptf.flowRate_),
    rCoor_(ptf.rCoor_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_),
    directionComputed_(ptf.directionComputed_)
{
}


void Foam::turboMassFlowDirectedInletVelocityFvPatchVectorField::autoMap(const fvPatchFieldMapper& m)
{
    fixedValueFvPatchVectorField::autoMap(m);
    inletDirection_.autoMap(m);
}


void Foam::turboMassFlowDirectedInletVelocityFvPatchVectorField::rmap
(
    const fvPatchVectorField& ptf,
    const labelList& addr
)
{
    fixedValueFvPatchVectorField::rmap(ptf, addr);
    inletDirection_.rmap(refCast<const turboMassFlowDirectedInletVelocityFvPatchVectorField>(ptf).inletDirection_, addr);
}


void Foam::turboMassFlowDirectedInletVelocityFvPatchVectorField::updateCoeffs()
{
    if (updated())
    {
        return;
    }

    if (!directionComputed_)
    {
        if (flowRate_ == 0)
        {
            FatalErrorInFunction
                << "flowRate is not set or set to 0" << nl
                << "    on patch " << patch().name()
                << " of field " << internalField().name()
                << " in file " << internalField().objectPath()
                << exit(FatalError);
        }
        Info<< "Computing inletVelocityDirection distribution on patch: "
            << patch().name() << " ... ";
        Info<< "rCoor_ = " << rCoor_ << endl;
        const vectorField& Cf = patchFaceCentres(patch());
        inletDirection_ = inletDirectionFromTable(Cf, rCoor_, circAng_, merAng_);
        directionComputed_ = true;

        Info<< "done" << endl;
    }

    const surfaceScalarField& phi = db().lookupObject<surfaceScalarField>(phiName_);

    vectorField Uin(uniformFlowVelocity(patch(), inletDirection_, flowRate_));
    if (!perDensity(patch(), phi, rhoName_, Uin))
    {
        FatalErrorInFunction
            << "dimensions of phi are not correct" << nl
            << "    on patch " << patch().name()
            << " of field " << internalField().name()
            << " in file " << internalField().objectPath()
            << exit(FatalError);
    }
    operator==(Uin);

    fixedValueFvPatchVectorField::updateCoeffs();
}


void Foam::turboMassFlowDirectedInletVelocityFvPatchVectorField::write(Ostream& os) const
{
    fvPatchVectorField::write(os);
    os.writeEntryIfDifferent<word>("phi", "phi", phiName_);
    os.writeEntryIfDifferent<word>("rho", "rho", rhoName_);
    os.writeEntry("flowRate", flowRate_);
    os.writeEntry("circAng", circAng_);
    os.writeEntry("merAng", merAng_);
    os.writeEntry("rCoor", rCoor_);
    inletDirection_.writeEntry("inletDirection", os);
    writeEntry("value", os);
}


void Foam::turboMassFlowDirectedInletVelocityFvPatchVectorField::operator=(const fvPatchField<vector>& pvf)
{
    fvPatchField<vector>::operator=(inletDirection_*(inletDirection_ & pvf));
}


namespace Foam
{
    makePatchTypeField(fvPatchVectorField, turboMassFlowDirectedInletVelocityFvPatchVectorField);
}
