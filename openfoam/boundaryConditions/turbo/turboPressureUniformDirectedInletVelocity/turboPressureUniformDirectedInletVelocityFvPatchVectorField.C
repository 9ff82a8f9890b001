#include "turboPressureUniformDirectedInletVelocityFvPatchVectorField.H"
#include "inletDirection.H"
#include "addToRunTimeSelectionTable.H"
#include "volFields.H"
#include "surfaceFields.H"

Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::turboPressureUniformDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF
)
:
    directedInletVelocityFvPatchVectorField(p, iF),
    circAng_(0),
    merAng_(0),
    axis_(Zero),
    origin_(Zero)
{}


Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::turboPressureUniformDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const dictionary& dict
)
:
    directedInletVelocityFvPatchVectorField(p, iF, dict, false),
    circAng_(0),
    merAng_(0),
    axis_(dict.get<vector>("axis")),
    origin_(dict.lookupOrDefault<point>("origin", Zero))
{
    fvPatchVectorField::operator=(vectorField("value", dict, p.size()));
    circAng_ = dict.get<scalar>("circAng");
    merAng_ = dict.get<scalar>("merAng");
}


Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::turboPressureUniformDirectedInletVelocityFvPatchVectorField
(
    const turboPressureUniformDirectedInletVelocityFvPatchVectorField& ptf,
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    directedInletVelocityFvPatchVectorField(ptf, p, iF, mapper),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_),
    axis_(ptf.axis_),
    origin_(ptf.origin_)
{}


Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::turboPressureUniformDirectedInletVelocityFvPatchVectorField
(
    const turboPressureUniformDirectedInletVelocityFvPatchVectorField& ptf
)
:
    directedInletVelocityFvPatchVectorField(ptf),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_),
    axis_(ptf.axis_),
    origin_(ptf.origin_)
{}


Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::turboPressureUniformDirectedInletVelocityFvPatchVectorField
(
    const turboPressureUniformDirectedInletVelocityFvPatchVectorField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    directedInletVelocityFvPatchVectorField(ptf, iF),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_),
    axis_(ptf.axis_),
    origin_(ptf.origin_)
{}


void Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::checkDirectionInputs
(
    const char* function
) const
{
    checkAxis(function, axis_);
}


Foam::tmp<Foam::vectorField>
Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::faceDirections(const char*) const
{
    return inletDirectionFromAxis
    (
        patchFaceCentres(patch()), axis_, origin_, circAng_, merAng_, false
    );
}


void Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::updateCoeffs()
{
    if (updated())
    {
        return;
    }

    updateDirection(FUNCTION_NAME);

    const surfaceScalarField& phi = flux();

    vectorField Uin(fluxVelocity(patch(), phi, inletDirection_));
    perFluxDensity(FUNCTION_NAME, Uin);
    operator==(Uin);

    fixedValueFvPatchVectorField::updateCoeffs();
}


void Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::write(Ostream& os) const
{
    fvPatchVectorField::write(os);
    os.writeEntry("phi", phiName_);
    os.writeEntry("rho", rhoName_);
    os.writeEntry("axis", axis_);
    os.writeEntry("origin", origin_);
    os.writeEntry("circAng", circAng_);
    os.writeEntry("merAng", merAng_);
    writeEntry("value", os);
}


namespace Foam
{
    makePatchTypeField(fvPatchVectorField, turboPressureUniformDirectedInletVelocityFvPatchVectorField);
}
