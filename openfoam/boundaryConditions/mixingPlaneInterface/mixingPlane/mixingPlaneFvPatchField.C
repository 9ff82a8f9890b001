#include "mixingPlaneFvPatchField.H"
#include "mixingPlaneMapping.H"
#include "addToRunTimeSelectionTable.H"
#include "interpolationCell.H"

#define MIXING_PLANE_SOURCE "mixingPlane/mixingPlaneFvPatchField"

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
    fixedValueFvPatchField<scalar>(p, iF),
    fieldName(iF.name()),
    setAverage(false),
    average(0),
    interpolationScheme(interpolationCell<scalar>::typeName),
    meanValue(false)
{}


Foam::mixingPlaneFvPatchField::mixingPlaneFvPatchField
(
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const dictionary& dict
)
:
    fixedValueFvPatchField<scalar>(p, iF, dict, true),
    fieldName(dict.lookupOrDefault<word>("fieldName", iF.name())),
    setAverage(false),
    average(0),
    interpolationScheme(interpolationCell<scalar>::typeName),
    meanValue(false)
{
    mixingPlaneMapping::checkPatchType
    (
        p,
        iF,
        "mixingPlaneFvPatchField<scalar>::mixingPlaneFvPatchField\n(\n"
        "    const fvPatch& p,\n"
        "    const DimensionedField<scalar, volMesh>& iF,\n"
        "    const dictionary& dict\n)\n",
        MIXING_PLANE_SOURCE,
        "type"
    );
    if (dict.found("meanValue"))
    {
        meanValue = dict.get<bool>("meanValue");
    }
    if (setAverage)
    {
        average = dict.get<scalar>("average");
    }
    const mappedPatchBase& mpp = refCast<const mappedPatchBase>(p.patch());
    if (mpp.mode() == mappedPatchBase::NEARESTCELL)
    {
        interpolationScheme = dict.get<word>("interpolationScheme");
    }
}


Foam::mixingPlaneFvPatchField::mixingPlaneFvPatchField
(
    const mixingPlaneFvPatchField& ptf,
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    fixedValueFvPatchField<scalar>(ptf, p, iF, mapper),
    fieldName(ptf.fieldName),
    setAverage(ptf.setAverage),
    average(ptf.average),
    interpolationScheme(ptf.interpolationScheme),
    meanValue(ptf.meanValue)
{
    mixingPlaneMapping::checkPatchType
    (
        p,
        iF,
        "mixingPlaneFvPatchField<scalar>::mixingPlaneFvPatchField\n(\n"
        "    const mixingPlaneFvPatchField<scalar>&,\n"
        "    const fvPatch&,\n"
        "    const Field<scalar>&,\n"
        "    const fvPatchFieldMapper&\n)\n",
        MIXING_PLANE_SOURCE,
        "scalar"
    );
}


Foam::mixingPlaneFvPatchField::mixingPlaneFvPatchField
(
    const mixingPlaneFvPatchField& ptf
)
:
    fixedValueFvPatchField<scalar>(ptf),
    fieldName(ptf.fieldName),
    setAverage(ptf.setAverage),
    average(ptf.average),
    interpolationScheme(ptf.interpolationScheme),
    meanValue(ptf.meanValue)
{}


Foam::mixingPlaneFvPatchField::mixingPlaneFvPatchField
(
    const mixingPlaneFvPatchField& ptf,
    const DimensionedField<scalar, volMesh>& iF
)
:
    fixedValueFvPatchField<scalar>(ptf, iF),
    fieldName(ptf.fieldName),
    setAverage(ptf.setAverage),
    average(ptf.average),
    interpolationScheme(ptf.interpolationScheme),
    meanValue(ptf.meanValue)
{}


const Foam::volScalarField& Foam::mixingPlaneFvPatchField::sampleField() const
{
    return mixingPlaneMapping::sampleField<scalar>(*this, fieldName);
}


void Foam::mixingPlaneFvPatchField::updateCoeffs()
{
    if (updated())
    {
        return;
    }
    const mixingPlaneMapping::messageTag tag;

    const mappedPatchBase& mpp = refCast<const mappedPatchBase>(patch().patch());
    mixingPlaneMapping::checkMode
    (
        mpp,
        "mixingPlaneFvPatchField<scalar>::updateCoeffs()",
        MIXING_PLANE_SOURCE
    );
    const fvPatch& sample = mixingPlaneMapping::samplePatch
    (
        mpp,
        patch(),
        "void mixingPlaneFvPatchField<scalar>::updateCoeffs()",
        MIXING_PLANE_SOURCE
    );

    const scalarField& values = sampleField().boundaryField()[sample.index()];
    const scalar area = mixingPlaneMapping::patchArea
    (
        sample,
        patch(),
        "void mixingPlaneFvPatchField<scalar>::updateCoeffs()",
        MIXING_PLANE_SOURCE
    );
    const scalar mean = gSum(values*sample.magSf())/area;

    scalarField result(size(), mean);
    if (meanValue)
    {
        Info<< "meanValue mixingPlane" << endl;
        const scalarField P(patchInternalField());
        result = P + (mean - gAverage(P));
    }

    operator==(result);

    if (debug)
    {
        Info<< "mapped on field:" << internalField().name()
            << " patch:" << patch().name()
            << "  avg:" << gAverage(*this)
            << "  min:" << gMin(*this)
            << "  max:" << gMax(*this) << endl;
    }

    fixedValueFvPatchField<scalar>::updateCoeffs();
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
