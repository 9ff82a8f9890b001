#include "turboPressureDirectedInletVelocityFvPatchVectorField.H"
#include "inletDirection.H"
#include "addToRunTimeSelectionTable.H"
#include "volFields.H"
#include "surfaceFields.H"

Foam::turboPressureDirectedInletVelocityFvPatchVectorField::turboPressureDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF
)
:
    directedInletVelocityFvPatchVectorField(p, iF),
    angles_()
{
}


Foam::turboPressureDirectedInletVelocityFvPatchVectorField::turboPressureDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const dictionary& dict
)
:
    directedInletVelocityFvPatchVectorField(p, iF, dict, readsPhiAndRho, true),
    angles_(dict)
{
    angles_.check(dict);
    fvPatchVectorField::operator=(vectorField("value", dict, p.size()));
}


Foam::turboPressureDirectedInletVelocityFvPatchVectorField::turboPressureDirectedInletVelocityFvPatchVectorField
(
    const turboPressureDirectedInletVelocityFvPatchVectorField& ptf,
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    directedInletVelocityFvPatchVectorField(ptf, p, iF, mapper),
    angles_(ptf.angles_)
{
}


Foam::turboPressureDirectedInletVelocityFvPatchVectorField::turboPressureDirectedInletVelocityFvPatchVectorField
(
    const turboPressureDirectedInletVelocityFvPatchVectorField& ptf
)
:
    directedInletVelocityFvPatchVectorField(ptf),
    angles_(ptf.angles_)
{
}


Foam::turboPressureDirectedInletVelocityFvPatchVectorField::turboPressureDirectedInletVelocityFvPatchVectorField
(
    const turboPressureDirectedInletVelocityFvPatchVectorField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    directedInletVelocityFvPatchVectorField(ptf, iF),
    angles_(ptf.angles_)
{
}


Foam::tmp<Foam::vectorField>
Foam::turboPressureDirectedInletVelocityFvPatchVectorField::faceDirections(const char*) const
{
    return angles_.directions(patchFaceCentres(patch()));
}


void Foam::turboPressureDirectedInletVelocityFvPatchVectorField::updateCoeffs()
{
    if (updated())
    {
        return;
    }

    updateDirection(FUNCTION_NAME);

    vectorField Uin(fluxVelocity(patch(), flux(), inletDirection_));
    perFluxDensity(FUNCTION_NAME, Uin);
    operator==(Uin);

    fixedValueFvPatchVectorField::updateCoeffs();
}


void Foam::turboPressureDirectedInletVelocityFvPatchVectorField::write(Ostream& os) const
{
    fvPatchVectorField::write(os);
    writeFluxNames(os);
    angles_.write(os);
    inletDirection_.writeEntry("inletDirection", os);
    writeEntry("value", os);
}


namespace Foam
{
    makePatchTypeField(fvPatchVectorField, turboPressureDirectedInletVelocityFvPatchVectorField);
}
