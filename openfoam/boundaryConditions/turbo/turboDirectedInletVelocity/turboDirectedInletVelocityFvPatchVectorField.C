#include "turboDirectedInletVelocityFvPatchVectorField.H"
#include "inletDirection.H"
#include "addToRunTimeSelectionTable.H"
#include "volFields.H"
#include "surfaceFields.H"

Foam::turboDirectedInletVelocityFvPatchVectorField::turboDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF
)
:
    directedInletVelocityFvPatchVectorField(p, iF),
    angles_(),
    magU_()
{
    Info<< "Constructor no. 1 - turboDirectedInletVelocity - turboDirectedInletVelocityFvPatchVectorField::"
        << "turboDirectedInletVelocityFvPatchVectorField" << endl;
}


Foam::turboDirectedInletVelocityFvPatchVectorField::turboDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const dictionary& dict
)
:
    directedInletVelocityFvPatchVectorField(p, iF, dict, readsNoNames, true),
    angles_(dict),
    magU_(dict.found("UMag") ? dict.get<scalarList>("UMag") : dict.get<scalarList>("magU"))
{
    Info<< "Constructor no. 2 - turboDirectedInletVelocity - turboDirectedInletVelocityFvPatchVectorField::"
        << "turboDirectedInletVelocityFvPatchVectorField" << endl;
    angles_.check(dict);
    if (magU_.empty())
    {
        FatalIOErrorInFunction(dict)
            << "Entry 'magU' holds no velocity magnitude"
            << exit(FatalIOError);
    }
    fvPatchVectorField::operator=(vectorField("value", dict, p.size()));
}


Foam::turboDirectedInletVelocityFvPatchVectorField::turboDirectedInletVelocityFvPatchVectorField
(
    const turboDirectedInletVelocityFvPatchVectorField& ptf,
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    directedInletVelocityFvPatchVectorField(ptf, p, iF, mapper),
    angles_(ptf.angles_),
    magU_(ptf.magU_)
{
    Info<< "Constructor no. 3 - turboDirectedInletVelocity - turboDirectedInletVelocityFvPatchVectorField::"
        << "turboDirectedInletVelocityFvPatchVectorField" << endl;
}


Foam::turboDirectedInletVelocityFvPatchVectorField::turboDirectedInletVelocityFvPatchVectorField
(
    const turboDirectedInletVelocityFvPatchVectorField& ptf
)
:
    directedInletVelocityFvPatchVectorField(ptf),
    angles_(ptf.angles_),
    magU_(ptf.magU_)
{
    Info<< "Constructor no. 4 - turboDirectedInletVelocity - turboDirectedInletVelocityFvPatchVectorField::"
        << "turboDirectedInletVelocityFvPatchVectorField" << endl;
}


Foam::turboDirectedInletVelocityFvPatchVectorField::turboDirectedInletVelocityFvPatchVectorField
(
    const turboDirectedInletVelocityFvPatchVectorField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    directedInletVelocityFvPatchVectorField(ptf, iF),
    angles_(ptf.angles_),
    magU_(ptf.magU_)
{
    Info<< "Constructor no. 5 - turboDirectedInletVelocity - turboDirectedInletVelocityFvPatchVectorField::"
        << "turboDirectedInletVelocityFvPatchVectorField" << endl;
}


Foam::tmp<Foam::vectorField>
Foam::turboDirectedInletVelocityFvPatchVectorField::faceDirections(const char*) const
{
    Info<< "rCoor_ = " << angles_.rCoor << endl;
    Info<< "magU_ = " << magU_ << endl;
    return angles_.directions(patchFaceCentres(patch()));
}


void Foam::turboDirectedInletVelocityFvPatchVectorField::updateCoeffs()
{
    if (updated())
    {
        return;
    }

    updateDirection(FUNCTION_NAME);
    operator==(inletDirection_*magU_[0]);

    fixedValueFvPatchVectorField::updateCoeffs();
}


void Foam::turboDirectedInletVelocityFvPatchVectorField::write(Ostream& os) const
{
    fvPatchVectorField::write(os);
    angles_.write(os);
    inletDirection_.writeEntry("inletDirection", os);
    if (magU_.size())
    {
        os.writeEntry("magU", magU_);
    }
    writeEntry("value", os);
}


namespace Foam
{
    makePatchTypeField(fvPatchVectorField, turboDirectedInletVelocityFvPatchVectorField);
}
