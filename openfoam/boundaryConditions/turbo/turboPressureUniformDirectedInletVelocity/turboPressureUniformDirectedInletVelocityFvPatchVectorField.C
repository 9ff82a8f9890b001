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
    angles_(vector(Zero))
{}


Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::turboPressureUniformDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const dictionary& dict
)
:
    directedInletVelocityFvPatchVectorField(p, iF, dict, readsPhiAndRho, false),
    angles_(dict)
{
    fvPatchVectorField::operator=(vectorField("value", dict, p.size()));
    angles_.readAngles(dict);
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
    angles_(ptf.angles_)
{}


Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::turboPressureUniformDirectedInletVelocityFvPatchVectorField
(
    const turboPressureUniformDirectedInletVelocityFvPatchVectorField& ptf
)
:
    directedInletVelocityFvPatchVectorField(ptf),
    angles_(ptf.angles_)
{}


Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::turboPressureUniformDirectedInletVelocityFvPatchVectorField
(
    const turboPressureUniformDirectedInletVelocityFvPatchVectorField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    directedInletVelocityFvPatchVectorField(ptf, iF),
    angles_(ptf.angles_)
{}


void Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::checkDirectionInputs
(
    const char* function
) const
{
    checkAxis(function, angles_.axis);
}


Foam::tmp<Foam::vectorField>
Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::faceDirections(const char*) const
{
    return angles_.directions(patchFaceCentres(patch()), false);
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
    angles_.write(os);
    writeEntry("value", os);
}


namespace Foam
{
    makePatchTypeField(fvPatchVectorField, turboPressureUniformDirectedInletVelocityFvPatchVectorField);
}
