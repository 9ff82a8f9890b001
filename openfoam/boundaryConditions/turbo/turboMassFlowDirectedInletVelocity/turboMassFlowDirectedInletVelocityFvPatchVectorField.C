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
    directedInletVelocityFvPatchVectorField(p, iF),
    flowRate_(0),
    angles_()
{
}


Foam::turboMassFlowDirectedInletVelocityFvPatchVectorField::turboMassFlowDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const dictionary& dict
)
:
    directedInletVelocityFvPatchVectorField(p, iF, dict, readsPhiAndRho, true),
    flowRate_(dict.lookupOrDefault<scalar>("flowRate", 0)),
    angles_(dict)
{
    angles_.check(dict);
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
    directedInletVelocityFvPatchVectorField(ptf, p, iF, mapper),
    flowRate_(ptf.flowRate_),
    angles_(ptf.angles_)
{
}


Foam::turboMassFlowDirectedInletVelocityFvPatchVectorField::turboMassFlowDirectedInletVelocityFvPatchVectorField
(
    const turboMassFlowDirectedInletVelocityFvPatchVectorField& ptf
)
:
    directedInletVelocityFvPatchVectorField(ptf),
    flowRate_(ptf.flowRate_),
    angles_(ptf.angles_)
{
}


Foam::turboMassFlowDirectedInletVelocityFvPatchVectorField::turboMassFlowDirectedInletVelocityFvPatchVectorField
(
    const turboMassFlowDirectedInletVelocityFvPatchVectorField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    directedInletVelocityFvPatchVectorField(ptf, iF),
    flowRate_(ptf.flowRate_),
    angles_(ptf.angles_)
{
}


void Foam::turboMassFlowDirectedInletVelocityFvPatchVectorField::checkDirectionInputs
(
    const char* function
) const
{
    if (flowRate_ == 0)
    {
        fatalOnPatch(function, "flowRate is not set or set to 0");
    }
}


Foam::tmp<Foam::vectorField>
Foam::turboMassFlowDirectedInletVelocityFvPatchVectorField::faceDirections(const char*) const
{
    Info<< "rCoor_ = " << angles_.rCoor << endl;
    return angles_.directions(patchFaceCentres(patch()));
}


void Foam::turboMassFlowDirectedInletVelocityFvPatchVectorField::updateCoeffs()
{
    if (updated())
    {
        return;
    }

    updateDirection(FUNCTION_NAME);

    vectorField Uin(uniformFlowVelocity(patch(), inletDirection_, flowRate_));
    perFluxDensity(FUNCTION_NAME, Uin);
    operator==(Uin);

    fixedValueFvPatchVectorField::updateCoeffs();
}


void Foam::turboMassFlowDirectedInletVelocityFvPatchVectorField::write(Ostream& os) const
{
    fvPatchVectorField::write(os);
    writeFluxNames(os);
    os.writeEntry("flowRate", flowRate_);
    angles_.write(os);
    inletDirection_.writeEntry("inletDirection", os);
    writeEntry("value", os);
}


namespace Foam
{
    makePatchTypeField(fvPatchVectorField, turboMassFlowDirectedInletVelocityFvPatchVectorField);
}
