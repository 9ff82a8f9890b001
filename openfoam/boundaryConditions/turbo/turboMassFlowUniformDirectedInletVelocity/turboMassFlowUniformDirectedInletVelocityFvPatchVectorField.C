#include "turboMassFlowUniformDirectedInletVelocityFvPatchVectorField.H"
#include "inletDirection.H"
#include "addToRunTimeSelectionTable.H"
#include "volFields.H"
#include "surfaceFields.H"

Foam::turboMassFlowUniformDirectedInletVelocityFvPatchVectorField::
turboMassFlowUniformDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF
)
:
    fixedValueFvPatchVectorField(p, iF),
    phiName_("phi"),
    rhoName_("rho"),
    flowRate_(),
    axis_(1, 0, 0),
    origin_(Zero),
    circAng_(0),
    merAng_(0),
    inletDirection_(p.size(), Zero),
    directionComputed_(false),
    dynamic_(false)
{}


Foam::turboMassFlowUniformDirectedInletVelocityFvPatchVectorField::
turboMassFlowUniformDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const dictionary& dict
)
:
    fixedValueFvPatchVectorField(p, iF),
    phiName_(dict.lookupOrDefault<word>("phi", "phi")),
    rhoName_(dict.lookupOrDefault<word>("rho", "rho")),
    flowRate_(Function1<scalar>::New("flowRate", dict)),
    axis_(dict.get<vector>("axis")),
    origin_(dict.lookupOrDefault<point>("origin", Zero)),
    circAng_(0),
    merAng_(0),
    inletDirection_(p.size(), Zero),
    directionComputed_(false),
    dynamic_(dict.lookupOrDefault<bool>("dynamic", false))
{
    fvPatchVectorField::operator=(vectorField("value", dict, p.size()));
    circAng_ = dict.get<scalar>("circAng");
    merAng_ = dict.get<scalar>("merAng");
}


Foam::turboMassFlowUniformDirectedInletVelocityFvPatchVectorField::
turboMassFlowUniformDirectedInletVelocityFvPatchVectorField
(
    const turboMassFlowUniformDirectedInletVelocityFvPatchVectorField& ptf,
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    fixedValueFvPatchVectorField(ptf, p, iF, mapper),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    flowRate_(ptf.flowRate_.clone()),
    axis_(ptf.axis_),
    origin_(ptf.origin_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_),
    // Recomputed at the next update, on the faces of the new patch
    inletDirection_(p.size(), Zero),
    directionComputed_(false),
    dynamic_(ptf.dynamic_)
{}


Foam::turboMassFlowUniformDirectedInletVelocityFvPatchVectorField::
turboMassFlowUniformDirectedInletVelocityFvPatchVectorField
(
    const turboMassFlowUniformDirectedInletVelocityFvPatchVectorField& ptf
)
:
    fixedValueFvPatchVectorField(ptf),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    flowRate_(ptf.flowRate_.valid() ? ptf.flowRate_.clone() : nullptr),
    axis_(ptf.axis_),
    origin_(ptf.origin_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_),
    inletDirection_(ptf.inletDirection_),
    directionComputed_(false),
    dynamic_(ptf.dynamic_)
{}


Foam::turboMassFlowUniformDirectedInletVelocityFvPatchVectorField::
turboMassFlowUniformDirectedInletVelocityFvPatchVectorField
(
    const turboMassFlowUniformDirectedInletVelocityFvPatchVectorField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    fixedValueFvPatchVectorField(ptf, iF),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    flowRate_(ptf.flowRate_.valid() ? ptf.flowRate_.clone() : nullptr),
    axis_(ptf.axis_),
    origin_(ptf.origin_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_),
    inletDirection_(ptf.inletDirection_),
    directionComputed_(false),
    dynamic_(ptf.dynamic_)
{}


void Foam::turboMassFlowUniformDirectedInletVelocityFvPatchVectorField::
computeDirection()
{
    if (!flowRate_.valid())
    {
        FatalErrorInFunction
            << "flowRate is not set or set to 0" << nl
            << "    on patch " << patch().name()
            << " of field " << internalField().name()
            << " in file " << internalField().objectPath()
            << exit(FatalError);
    }
    if (mag(axis_) == 0)
    {
        FatalErrorInFunction
            << "axis needs to be nonzero vector"
            << " in file " << internalField().objectPath()
            << exit(FatalError);
    }

    Info<< "Computing inletVelocityDirection distribution on patch: "
        << patch().name() << " ... ";

    const vectorField& Cf = patchFaceCentres(patch());

    inletDirection_ =
        inletDirectionFromAxis(Cf, axis_, origin_, circAng_, merAng_, true);
    directionComputed_ = true;

    Info<< "done" << endl;
}


void Foam::turboMassFlowUniformDirectedInletVelocityFvPatchVectorField::
updateCoeffs()
{
    if (updated())
    {
        return;
    }

    if (!directionComputed_)
    {
        computeDirection();
    }

    const scalar Q = flowRate_->value(db().time().timeOutputValue());

    const surfaceScalarField& phi =
        db().lookupObject<surfaceScalarField>(phiName_);
    const fvsPatchField<scalar>& phip =
        patch().patchField<surfaceScalarField, scalar>(phi);

    if (!dynamic_)
    {
        vectorField Uin(uniformFlowVelocity(patch(), inletDirection_, Q));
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
    }
    else
    {
        const scalarField Un(patch().nf() & *this);
        const scalar F = gSum(phip);

        if (F != 0)
        {
            const scalar s = -Q/F;
            operator==(inletDirection_*s*Un*inverseNormal(patch(), inletDirection_));

            if (debug)
            {
                Info<< "Flow info:" << nl
                    << "  old flow rate: " << F << nl
                    << "  wanted rate:   " << -Q << nl
                    << "  scale factor:  " << s << nl
                    << "  new flow rate: " << gSum(*this & patch().Sf()) << endl;
            }
        }
        else
        {
            // A profile without flux (for example a field at rest) cannot be scaled:
            // impose the uniform normal velocity of the volumetric flow rate instead
            // (any other flux is taken as volumetric here)
            vectorField Uin(uniformFlowVelocity(patch(), inletDirection_, Q));
            perDensity(patch(), phi, rhoName_, Uin);
            operator==(Uin);
        }
    }

    fixedValueFvPatchVectorField::updateCoeffs();
}


void Foam::turboMassFlowUniformDirectedInletVelocityFvPatchVectorField::write
(
    Ostream& os
) const
{
    fvPatchVectorField::write(os);
    os.writeEntryIfDifferent<word>("phi", "phi", phiName_);
    os.writeEntryIfDifferent<word>("rho", "rho", rhoName_);
    flowRate_->writeData(os);
    os.writeEntry("circAng", circAng_);
    os.writeEntry("merAng", merAng_);
    os.writeEntry("axis", axis_);
    os.writeEntry("origin", origin_);
    os.writeEntry("dynamic", dynamic_);
    writeEntry("value", os);
}


namespace Foam
{
    makePatchTypeField
    (
        fvPatchVectorField,
        turboMassFlowUniformDirectedInletVelocityFvPatchVectorField
    );
}
