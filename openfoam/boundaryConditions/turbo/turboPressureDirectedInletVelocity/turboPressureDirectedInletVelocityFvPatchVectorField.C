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
    rCoor_(),
    circAng_(),
    merAng_()
{
}


Foam::turboPressureDirectedInletVelocityFvPatchVectorField::turboPressureDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const dictionary& dict
)
:
    directedInletVelocityFvPatchVectorField(p, iF, dict, true),
    rCoor_(dict.get<scalarList>("rCoor")),
    circAng_(dict.get<scalarList>("circAng")),
    merAng_(dict.get<scalarList>("merAng"))
{
    checkRadialTable(dict, "rCoor", rCoor_, "circAng", circAng_.size());
    checkRadialTable(dict, "rCoor", rCoor_, "merAng", merAng_.size());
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
    rCoor_(ptf.rCoor_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_)
{
}


Foam::turboPressureDirectedInletVelocityFvPatchVectorField::turboPressureDirectedInletVelocityFvPatchVectorField
(
    const turboPressureDirectedInletVelocityFvPatchVectorField& ptf
)
:
    directedInletVelocityFvPatchVectorField(ptf),
    rCoor_(ptf.rCoor_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_)
{
}


Foam::turboPressureDirectedInletVelocityFvPatchVectorField::turboPressureDirectedInletVelocityFvPatchVectorField
(
    const turboPressureDirectedInletVelocityFvPatchVectorField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    directedInletVelocityFvPatchVectorField(ptf, iF),
    rCoor_(ptf.rCoor_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_)
{
}


Foam::tmp<Foam::vectorField>
Foam::turboPressureDirectedInletVelocityFvPatchVectorField::faceDirections(const char*) const
{
    return inletDirectionFromTable(patchFaceCentres(patch()), rCoor_, circAng_, merAng_);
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
    os.writeEntry("circAng", circAng_);
    os.writeEntry("merAng", merAng_);
    os.writeEntry("rCoor", rCoor_);
    inletDirection_.writeEntry("inletDirection", os);
    writeEntry("value", os);
}


namespace Foam
{
    makePatchTypeField(fvPatchVectorField, turboPressureDirectedInletVelocityFvPatchVectorField);
}
