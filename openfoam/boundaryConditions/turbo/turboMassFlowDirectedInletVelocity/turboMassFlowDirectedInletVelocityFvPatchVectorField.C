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
    rCoor_(),
    circAng_(),
    merAng_()
{
}


Foam::turboMassFlowDirectedInletVelocityFvPatchVectorField::turboMassFlowDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const dictionary& dict
)
:
    directedInletVelocityFvPatchVectorField(p, iF, dict, true),
    flowRate_(dict.lookupOrDefault<scalar>("flowRate", 0)),
    rCoor_(dict.get<scalarList>("rCoor")),
    circAng_(dict.get<scalarList>("circAng")),
    merAng_(dict.get<scalarList>("merAng"))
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
    directedInletVelocityFvPatchVectorField(ptf, p, iF, mapper),
    flowRate_(ptf.flowRate_),
    rCoor_(ptf.rCoor_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_)
{
}


Foam::turboMassFlowDirectedInletVelocityFvPatchVectorField::turboMassFlowDirectedInletVelocityFvPatchVectorField
(
    const turboMassFlowDirectedInletVelocityFvPatchVectorField& ptf
)
:
    directedInletVelocityFvPatchVectorField(ptf),
    flowRate_(ptf.flowRate_),
    rCoor_(ptf.rCoor_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_)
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
    rCoor_(ptf.rCoor_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_)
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
    Info<< "rCoor_ = " << rCoor_ << endl;
    return inletDirectionFromTable(patchFaceCentres(patch()), rCoor_, circAng_, merAng_);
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
    os.writeEntry("circAng", circAng_);
    os.writeEntry("merAng", merAng_);
    os.writeEntry("rCoor", rCoor_);
    inletDirection_.writeEntry("inletDirection", os);
    writeEntry("value", os);
}


namespace Foam
{
    makePatchTypeField(fvPatchVectorField, turboMassFlowDirectedInletVelocityFvPatchVectorField);
}
