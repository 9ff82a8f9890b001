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
    fixedValueFvPatchVectorField(p, iF),
    inletDirection_(p.size(), Zero),
    rCoor_(),
    circAng_(),
    merAng_(),
    magU_(),
    directionComputed_(false)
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
    fixedValueFvPatchVectorField(p, iF),
    inletDirection_("inletDirection", dict, p.size()),
    rCoor_(dict.get<scalarList>("rCoor")),
    circAng_(dict.get<scalarList>("circAng")),
    merAng_(dict.get<scalarList>("merAng")),
    magU_(dict.found("UMag") ? dict.get<scalarList>("UMag") : dict.get<scalarList>("magU")),
    directionComputed_(false)
{
    Info<< "Constructor no. 2 - turboDirectedInletVelocity - turboDirectedInletVelocityFvPatchVectorField::"
        << "turboDirectedInletVelocityFvPatchVectorField" << endl;
    checkRadialTable(dict, "rCoor", rCoor_, "circAng", circAng_.size());
    checkRadialTable(dict, "rCoor", rCoor_, "merAng", merAng_.size());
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
    fixedValueFvPatchVectorField(ptf, p, iF, mapper),
    inletDirection_(ptf.inletDirection_, mapper),
    rCoor_(ptf.rCoor_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_),
    magU_(ptf.magU_),
    directionComputed_(ptf.directionComputed_)
{
    Info<< "Constructor no. 3 - turboDirectedInletVelocity - turboDirectedInletVelocityFvPatchVectorField::"
        << "turboDirectedInletVelocityFvPatchVectorField" << endl;
}


Foam::turboDirectedInletVelocityFvPatchVectorField::turboDirectedInletVelocityFvPatchVectorField
(
    const turboDirectedInletVelocityFvPatchVectorField& ptf
)
:
    fixedValueFvPatchVectorField(ptf),
    inletDirection_(ptf.inletDirection_),
    rCoor_(ptf.rCoor_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_),
    magU_(ptf.magU_),
    directionComputed_(ptf.directionComputed_)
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
    fixedValueFvPatchVectorField(ptf, iF),
    inletDirection_(ptf.inletDirection_),
    rCoor_(ptf.rCoor_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_),
    magU_(ptf.magU_),
    directionComputed_(ptf.directionComputed_)
{
    Info<< "Constructor no. 5 - turboDirectedInletVelocity - turboDirectedInletVelocityFvPatchVectorField::"
        << "turboDirectedInletVelocityFvPatchVectorField" << endl;
}


void Foam::turboDirectedInletVelocityFvPatchVectorField::autoMap(const fvPatchFieldMapper& m)
{
    fixedValueFvPatchVectorField::autoMap(m);
    inletDirection_.autoMap(m);
}


void Foam::turboDirectedInletVelocityFvPatchVectorField::rmap
(
    const fvPatchVectorField& ptf,
    const labelList& addr
)
{
    fixedValueFvPatchVectorField::rmap(ptf, addr);
    inletDirection_.rmap(refCast<const turboDirectedInletVelocityFvPatchVectorField>(ptf).inletDirection_, addr);
}


void Foam::turboDirectedInletVelocityFvPatchVectorField::updateCoeffs()
{
    if (updated())
    {
        return;
    }

    if (!directionComputed_)
    {
        Info<< "Computing inletVelocityDirection distribution on patch: "
            << patch().name() << " ... ";
        Info<< "rCoor_ = " << rCoor_ << endl;
        Info<< "magU_ = " << magU_ << endl;
        const vectorField& Cf = patchFaceCentres(patch());
        inletDirection_ = inletDirectionFromTable(Cf, rCoor_, circAng_, merAng_);
        directionComputed_ = true;

        Info<< "done" << endl;
    }

    operator==(inletDirection_*magU_[0]);

    fixedValueFvPatchVectorField::updateCoeffs();
}


void Foam::turboDirectedInletVelocityFvPatchVectorField::write(Ostream& os) const
{
    fvPatchVectorField::write(os);
    os.writeEntry("circAng", circAng_);
    os.writeEntry("merAng", merAng_);
    os.writeEntry("rCoor", rCoor_);
    inletDirection_.writeEntry("inletDirection", os);
    if (magU_.size())
    {
        os.writeEntry("magU", magU_);
    }
    writeEntry("value", os);
}


void Foam::turboDirectedInletVelocityFvPatchVectorField::operator=(const fvPatchField<vector>& pvf)
{
    fvPatchField<vector>::operator=(inletDirection_*(inletDirection_ & pvf));
}


namespace Foam
{
    makePatchTypeField(fvPatchVectorField, turboDirectedInletVelocityFvPatchVectorField);
}
