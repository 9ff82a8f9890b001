#include "mixingPlaneMappedFvPatchField.H"
#include "mixingPlaneMapping.H"
#include "interpolationCell.H"

template<class Type, class Condition>
std::string Foam::mixingPlaneMappedFvPatchField<Type, Condition>::functionName(const char* what)
{
    return std::string(Condition::typeName) + "FvPatchField<" + pTraits<Type>::typeName + ">" + what;
}


template<class Type, class Condition>
std::string Foam::mixingPlaneMappedFvPatchField<Type, Condition>::sourceName()
{
    return std::string(Condition::typeName) + "/" + Condition::typeName + "FvPatchField";
}


template<class Type, class Condition>
std::string Foam::mixingPlaneMappedFvPatchField<Type, Condition>::dictConstructorName()
{
    return
        functionName("::") + Condition::typeName + "FvPatchField\n(\n"
        "    const fvPatch& p,\n"
        "    const DimensionedField<" + pTraits<Type>::typeName + ", volMesh>& iF,\n"
        "    const dictionary& dict\n)\n";
}


template<class Type, class Condition>
void Foam::mixingPlaneMappedFvPatchField<Type, Condition>::checkPatchType(const char* kind) const
{
    mixingPlaneMapping::checkPatchType
    (
        this->patch(),
        this->internalField(),
        dictConstructorName().c_str(),
        sourceName().c_str(),
        kind
    );
}


template<class Type, class Condition>
void Foam::mixingPlaneMappedFvPatchField<Type, Condition>::readInterpolationScheme
(
    const dictionary& dict
)
{
    const mappedPatchBase& mpp = refCast<const mappedPatchBase>(this->patch().patch());
    if (mpp.mode() == mappedPatchBase::NEARESTCELL)
    {
        interpolationScheme = dict.get<word>("interpolationScheme");
    }
}


template<class Type, class Condition>
Foam::mixingPlaneMappedFvPatchField<Type, Condition>::mixingPlaneMappedFvPatchField
(
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF
)
:
    fixedValueFvPatchField<Type>(p, iF),
    fieldName(iF.name()),
    setAverage(false),
    average(Zero),
    interpolationScheme(interpolationCell<Type>::typeName),
    interpolatorPtr()
{}


template<class Type, class Condition>
Foam::mixingPlaneMappedFvPatchField<Type, Condition>::mixingPlaneMappedFvPatchField
(
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF,
    const dictionary& dict,
    const bool readAverage
)
:
    fixedValueFvPatchField<Type>(p, iF, dict, true),
    fieldName(dict.lookupOrDefault<word>("fieldName", iF.name())),
    setAverage(readAverage ? dict.get<bool>("setAverage") : false),
    average(readAverage ? dict.get<Type>("average") : Type(Zero)),
    interpolationScheme(interpolationCell<Type>::typeName),
    interpolatorPtr()
{}


template<class Type, class Condition>
Foam::mixingPlaneMappedFvPatchField<Type, Condition>::mixingPlaneMappedFvPatchField
(
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF,
    const dictionary& dict
)
:
    mixingPlaneMappedFvPatchField(p, iF, dict, false)
{
    checkPatchType(pTraits<Type>::typeName);
    readInterpolationScheme(dict);
}


template<class Type, class Condition>
Foam::mixingPlaneMappedFvPatchField<Type, Condition>::mixingPlaneMappedFvPatchField
(
    const mixingPlaneMappedFvPatchField& ptf,
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    fixedValueFvPatchField<Type>(ptf, p, iF, mapper),
    fieldName(ptf.fieldName),
    setAverage(ptf.setAverage),
    average(ptf.average),
    interpolationScheme(ptf.interpolationScheme),
    interpolatorPtr()
{
    const std::string type(pTraits<Type>::typeName);
    const std::string cls(std::string(Condition::typeName) + "FvPatchField<" + type + ">");
    mixingPlaneMapping::checkPatchType
    (
        p,
        iF,
        (
            functionName("::") + Condition::typeName + "FvPatchField\n(\n"
            "    const " + cls + "&,\n"
            "    const fvPatch&,\n"
            "    const Field<" + type + ">&,\n"
            "    const fvPatchFieldMapper&\n)\n"
        ).c_str(),
        sourceName().c_str(),
        type.c_str()
    );
}


template<class Type, class Condition>
Foam::mixingPlaneMappedFvPatchField<Type, Condition>::mixingPlaneMappedFvPatchField
(
    const mixingPlaneMappedFvPatchField& ptf
)
:
    fixedValueFvPatchField<Type>(ptf),
    fieldName(ptf.fieldName),
    setAverage(ptf.setAverage),
    average(ptf.average),
    interpolationScheme(ptf.interpolationScheme),
    interpolatorPtr()
{}


template<class Type, class Condition>
Foam::mixingPlaneMappedFvPatchField<Type, Condition>::mixingPlaneMappedFvPatchField
(
    const mixingPlaneMappedFvPatchField& ptf,
    const DimensionedField<Type, volMesh>& iF
)
:
    fixedValueFvPatchField<Type>(ptf, iF),
    fieldName(ptf.fieldName),
    setAverage(ptf.setAverage),
    average(ptf.average),
    interpolationScheme(ptf.interpolationScheme),
    interpolatorPtr()
{}


template<class Type, class Condition>
const Foam::GeometricField<Type, Foam::fvPatchField, Foam::volMesh>&
Foam::mixingPlaneMappedFvPatchField<Type, Condition>::sampleField() const
{
    return mixingPlaneMapping::sampleField<Type>(*this, fieldName);
}


template<class Type, class Condition>
const Foam::interpolation<Type>&
Foam::mixingPlaneMappedFvPatchField<Type, Condition>::interpolator() const
{
    if (!interpolatorPtr.valid())
    {
        interpolatorPtr = interpolation<Type>::New(interpolationScheme, sampleField());
    }
    return *interpolatorPtr;
}


template<class Type, class Condition>
void Foam::mixingPlaneMappedFvPatchField<Type, Condition>::updateCoeffs()
{
    if (this->updated())
    {
        return;
    }
    const mixingPlaneMapping::messageTag tag;
    const std::string source(sourceName());
    const std::string fn("void " + functionName("::updateCoeffs()"));

    const mappedPatchBase& mpp = refCast<const mappedPatchBase>(this->patch().patch());
    mixingPlaneMapping::checkMode(mpp, functionName("::updateCoeffs()").c_str(), source.c_str());
    const fvPatch& sample =
        mixingPlaneMapping::samplePatch(mpp, this->patch(), fn.c_str(), source.c_str());

    const tmp<Field<Type>> tvalues(mappedValues(mpp, sample, fn.c_str()));
    this->operator==(tvalues());

    if (Condition::debug)
    {
        Info<< "mapped on field:" << this->internalField().name()
            << " patch:" << this->patch().name()
            << "  avg:" << gAverage(*this)
            << "  min:" << gMin(*this)
            << "  max:" << gMax(*this) << endl;
    }

    fixedValueFvPatchField<Type>::updateCoeffs();
}
