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
    directedInletVelocityFvPatchVectorField(p, iF),
    flowRate_(),
    angles_(vector(1, 0, 0)),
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
    directedInletVelocityFvPatchVectorField(p, iF, dict, readsPhiAndRho, false),
    flowRate_(Function1<scalar>::New("flowRate", dict)),
    angles_(dict),
    dynamic_(dict.lookupOrDefault<bool>("dynamic", false))
{
    fvPatchVectorField::operator=(vectorField("value", dict, p.size()));
    angles_.readAngles(dict);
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
    directedInletVelocityFvPatchVectorField(ptf, p, iF, mapper),
    flowRate_(ptf.flowRate_.clone()),
    angles_(ptf.angles_),
    dynamic_(ptf.dynamic_)
{
    // Recomputed at the next update, on the faces of the new patch
    inletDirection_ = vectorField(p.size(), Zero);
    directionComputed_ = false;
}


Foam::turboMassFlowUniformDirectedInletVelocityFvPatchVectorField::
turboMassFlowUniformDirectedInletVelocityFvPatchVectorField
(
    const turboMassFlowUniformDirectedInletVelocityFvPatchVectorField& ptf
)
:
    directedInletVelocityFvPatchVectorField(ptf),
    flowRate_(ptf.flowRate_.valid() ? ptf.flowRate_.clone() : nullptr),
    angles_(ptf.angles_),
    dynamic_(ptf.dynamic_)
{
    directionComputed_ = false;
}


Foam::turboMassFlowUniformDirectedInletVelocityFvPatchVectorField::
turboMassFlowUniformDirectedInletVelocityFvPatchVectorField
(
    const turboMassFlowUniformDirectedInletVelocityFvPatchVectorField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    directedInletVelocityFvPatchVectorField(ptf, iF),
    flowRate_(ptf.flowRate_.valid() ? ptf.flowRate_.clone() : nullptr),
    angles_(ptf.angles_),
    dynamic_(ptf.dynamic_)
{
    directionComputed_ = false;
}


void Foam::turboMassFlowUniformDirectedInletVelocityFvPatchVectorField::
computeDirection()
{
    updateDirection(FUNCTION_NAME);
}


void Foam::turboMassFlowUniformDirectedInletVelocityFvPatchVectorField::
checkDirectionInputs(const char* function) const
{
    if (!flowRate_.valid())
    {
        fatalOnPatch(function, "flowRate is not set or set to 0");
    }
    checkAxis(function, angles_.axis);
}


Foam::tmp<Foam::vectorField>
Foam::turboMassFlowUniformDirectedInletVelocityFvPatchVectorField::
faceDirections(const char*) const
{
    return angles_.directions(patchFaceCentres(patch()), true);
}


void Foam::turboMassFlowUniformDirectedInletVelocityFvPatchVectorField::
updateCoeffs()
{
    if (updated())
    {
        return;
    }

    computeDirection();

    const scalar Q = flowRate_->value(db().time().timeOutputValue());

    const surfaceScalarField& phi = flux();
    const fvsPatchField<scalar>& phip =
        patch().patchField<surfaceScalarField, scalar>(phi);

    if (!dynamic_)
    {
        vectorField Uin(uniformFlowVelocity(patch(), inletDirection_, Q));
        perFluxDensity(FUNCTION_NAME, Uin);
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
    writeFluxNames(os);
    flowRate_->writeData(os);
    os.writeEntry("circAng", angles_.circAng);
    os.writeEntry("merAng", angles_.merAng);
    os.writeEntry("axis", angles_.axis);
    os.writeEntry("origin", angles_.origin);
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
