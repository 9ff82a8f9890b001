#include "mixingPlaneFvPatchField.H"
#include "mixingPlaneMapping.H"
#include "addToRunTimeSelectionTable.H"

namespace Foam
{
    makePatchTypeField(fvPatchScalarField, mixingPlaneFvPatchField);
}


Foam::mixingPlaneFvPatchField::mixingPlaneFvPatchField
(
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF
)
:
    base(p, iF),
    meanValue(false)
{}


Foam::mixingPlaneFvPatchField::mixingPlaneFvPatchField
(
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const dictionary& dict
)
:
    base(p, iF, dict, false),
    meanValue(false)
{
    checkPatchType("type");
    if (dict.found("meanValue"))
    {
        meanValue = dict.get<bool>("meanValue");
    }
    readInterpolationScheme(dict);
}


Foam::mixingPlaneFvPatchField::mixingPlaneFvPatchField
(
    const mixingPlaneFvPatchField& ptf,
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    base(ptf, p, iF, mapper),
    meanValue(ptf.meanValue)
{}


Foam::mixingPlaneFvPatchField::mixingPlaneFvPatchField
(
    const mixingPlaneFvPatchField& ptf
)
:
    base(ptf),
    meanValue(ptf.meanValue)
{}


Foam::mixingPlaneFvPatchField::mixingPlaneFvPatchField
(
    const mixingPlaneFvPatchField& ptf,
    const DimensionedField<scalar, volMesh>& iF
)
:
    base(ptf, iF),
    meanValue(ptf.meanValue)
{}


Foam::tmp<Foam::scalarField> Foam::mixingPlaneFvPatchField::mappedValues
(
    const mappedPatchBase& mpp,
    const fvPatch& sample,
    const char* fn
) const
{
    const scalarField& values = sampleField().boundaryField()[sample.index()];
    const scalar area = mixingPlaneMapping::patchArea(sample, patch(), fn, sourceName().c_str());
    const scalar mean = gSum(values*sample.magSf())/area;

    tmp<scalarField> tresult(new scalarField(size(), mean));
    scalarField& result = tresult.ref();
    if (meanValue)
    {
        Info<< "meanValue mixingPlane" << endl;
        const scalarField P(patchInternalField());
        result = P + (mean - gAverage(P));
    }


    return tresult;
}


void Foam::mixingPlaneFvPatchField::write(Ostream& os) const
{
    fvPatchField<scalar>::write(os);
    os.writeEntry("fieldName", fieldName);
    os.writeEntry("setAverage", setAverage);
    if (setAverage)
    {
        os.writeEntry("average", average);
    }
    os.writeEntry("interpolationScheme", interpolationScheme);
    if (meanValue)
    {
        os.writeEntry("meanValue", word("true"));
    }
    writeEntry("value", os);
}
