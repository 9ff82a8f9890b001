#include "mixingInterfaceFvPatchField.H"
#include "fvMesh.H"
#include "Time.H"

template<class Type>
Foam::mixingInterfaceFvPatchField<Type>::mixingInterfaceFvPatchField
(
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF
)
:
    fixedValueFvPatchField<Type>(p, iF),
    ownFaces_(),
    sampleFaces_(),
    ownWeights_(),
    sampleWeights_(),
    mode_(tMXPMode::unknown),
    bandsReady_(false),
    meanValue_(false)
{}


template<class Type>
Foam::mixingInterfaceFvPatchField<Type>::mixingInterfaceFvPatchField
(
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF,
    const dictionary& dict
)
:
    fixedValueFvPatchField<Type>(p, iF, dict, true),
    ownFaces_(),
    sampleFaces_(),
    ownWeights_(),
    sampleWeights_(),
    mode_(tMXPModeNames.getOrDefault("mode", dict, tMXPMode::unknown)),
    bandsReady_(false),
    meanValue_(dict.lookupOrDefault<bool>("meanValue", false))
{}


template<class Type>
Foam::mixingInterfaceFvPatchField<Type>::mixingInterfaceFvPatchField
(
    const mixingInterfaceFvPatchField<Type>& ptf,
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    fixedValueFvPatchField<Type>(ptf, p, iF, mapper),
    ownFaces_(),
    sampleFaces_(),
    ownWeights_(),
    sampleWeights_(),
    mode_(ptf.mode_),
    bandsReady_(false),
    meanValue_(ptf.meanValue_)
{}


template<class Type>
Foam::mixingInterfaceFvPatchField<Type>::mixingInterfaceFvPatchField
(
    const mixingInterfaceFvPatchField<Type>& ptf,
    const DimensionedField<Type, volMesh>& iF
)
:
    fixedValueFvPatchField<Type>(ptf, iF),
    ownFaces_(ptf.ownFaces_),
    sampleFaces_(ptf.sampleFaces_),
    ownWeights_(ptf.ownWeights_),
    sampleWeights_(ptf.sampleWeights_),
    mode_(ptf.mode_),
    bandsReady_(ptf.bandsReady_),
    meanValue_(ptf.meanValue_)
{}


template<class Type>
const Foam::fvPatch& Foam::mixingInterfaceFvPatchField<Type>::samplePatch
(
    const mixingInterfacePolyPatch& own,
    const char* function,
    const char* source
) const
{
    const fvMesh& sampleMesh =
        this->db().time().template lookupObject<fvMesh>(own.sampleRegion());
    const label patchi = sampleMesh.boundaryMesh().findPatchID(own.samplePatch());
    if (patchi < 0)
    {
        FatalError(function, source, __LINE__)
            << "\n    The patch \"" << own.samplePatch()
            << "\" does not exist in the region \"" << own.sampleRegion() << "\"."
            << exit(FatalError);
    }
    return sampleMesh.boundary()[patchi];
}


template<class Type>
void Foam::mixingInterfaceFvPatchField<Type>::buildBands
(
    const mixingInterfacePolyPatch& own,
    const fvPatch& sample
)
{
    if (bandsReady_)
    {
        return;
    }
    const label nBands = own.separations().size() - 1;
    ownFaces_.setSize(nBands);
    ownWeights_.setSize(nBands);
    sampleFaces_.setSize(nBands);
    sampleWeights_.setSize(nBands);
    for (label k = 0; k < nBands; ++k)
    {
        own.planeFaces(this->patch(), k, ownFaces_[k], ownWeights_[k]);
        own.planeFaces(sample, k, sampleFaces_[k], sampleWeights_[k]);
    }
    bandsReady_ = true;
}


template<class Type>
void Foam::mixingInterfaceFvPatchField<Type>::report() const
{
    if (debug)
    {
        const Field<Type>& f = *this;
        Info<< "operating on field:" << this->internalField().name()
            << " patch:" << this->patch().name()
            << "  avg:" << gAverage(f)
            << "  min:" << gMin(f)
            << "  max:" << gMax(f)
            << " mode:" << tMXPModeNames[mode_] << endl;
    }
}


template<class Type>
Foam::scalar Foam::mixingInterfaceFvPatchField<Type>::bandArea
(
    const labelList& faces,
    const scalarList& weights,
    const scalarField& areas
)
{
    scalar A = 0;
    forAll(faces, j)
    {
        A += areas[faces[j]]*weights[j];
    }
    reduce(A, sumOp<scalar>());
    return A;
}


template<class Type>
Foam::scalar Foam::mixingInterfaceFvPatchField<Type>::bandArea
(
    const labelList& faces,
    const scalarList& weights,
    const scalarField& areas,
    const scalarField& values,
    scalar& integral
)
{
    scalar A = 0;
    integral = 0;
    forAll(faces, j)
    {
        const scalar aw = areas[faces[j]]*weights[j];
        A += aw;
        integral += aw*values[faces[j]];
    }
    reduce(A, sumOp<scalar>());
    reduce(integral, sumOp<scalar>());
    return A;
}


template<class Type>
void Foam::mixingInterfaceFvPatchField<Type>::write(Ostream& os) const
{
    fvPatchField<Type>::write(os);
    os.writeEntry("meanValue", word(meanValue_ ? "yes" : "no"));
    os.writeEntry("mode", tMXPModeNames[mode_]);
    this->writeEntry("value", os);
}
