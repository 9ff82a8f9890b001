#include "periodicAMIPointPatchField.H"
#include "transformField.H"
#include "pointFields.H"
#include "polyMesh.H"
#include "Time.H"

template<class Type>
const Foam::periodicAMIPointPatch& Foam::periodicAMIPointPatchField<Type>::checked
(
    const pointPatch& p,
    const dictionary& dict
)
{
    if (!isA<periodicAMIPointPatch>(p))
    {
        FatalIOErrorInFunction(dict)
            << "patch " << p.index() << " not periodicAMI type. "
            << "Patch type = " << p.type()
            << exit(FatalIOError);
    }
    return refCast<const periodicAMIPointPatch>(p);
}


template<class Type>
const Foam::periodicAMIPointPatch& Foam::periodicAMIPointPatchField<Type>::checked
(
    const pointPatch& p
)
{
    if (!isA<periodicAMIPointPatch>(p))
    {
        FatalErrorInFunction
            << "Field type does not correspond to patch type for patch "
            << p.index() << "." << endl
            << "Field type: " << typeName << endl
            << "Patch type: " << p.type()
            << exit(FatalError);
    }
    return refCast<const periodicAMIPointPatch>(p);
}


template<class Type>
Foam::periodicAMIPointPatchField<Type>::periodicAMIPointPatchField
(
    const pointPatch& p,
    const DimensionedField<Type, pointMesh>& iF
)
:
    coupledPointPatchField<Type>(p, iF),
    periodicAMIPatch_(refCast<const periodicAMIPointPatch>(p)),
    cacheTimeIndex_(-1)
{}


template<class Type>
Foam::periodicAMIPointPatchField<Type>::periodicAMIPointPatchField
(
    const pointPatch& p,
    const DimensionedField<Type, pointMesh>& iF,
    const dictionary& dict
)
:
    coupledPointPatchField<Type>(p, iF, dict),
    periodicAMIPatch_(checked(p, dict)),
    cacheTimeIndex_(-1)
{}


template<class Type>
Foam::periodicAMIPointPatchField<Type>::periodicAMIPointPatchField
(
    const periodicAMIPointPatchField<Type>& ptf,
    const pointPatch& p,
    const DimensionedField<Type, pointMesh>& iF,
    const pointPatchFieldMapper& mapper
)
:
    coupledPointPatchField<Type>(ptf, p, iF, mapper),
    periodicAMIPatch_(checked(p)),
    cacheTimeIndex_(-1)
{}


template<class Type>
Foam::periodicAMIPointPatchField<Type>::periodicAMIPointPatchField
(
    const periodicAMIPointPatchField<Type>& ptf
)
:
    coupledPointPatchField<Type>(ptf),
    periodicAMIPatch_(ptf.periodicAMIPatch_),
    ppiCache_(ptf.ppiCache_.release()),
    nbrPpiCache_(ptf.nbrPpiCache_.release()),
    cacheTimeIndex_(ptf.cacheTimeIndex_)
{}


template<class Type>
Foam::periodicAMIPointPatchField<Type>::periodicAMIPointPatchField
(
    const periodicAMIPointPatchField<Type>& ptf,
    const DimensionedField<Type, pointMesh>& iF
)
:
    coupledPointPatchField<Type>(ptf, iF),
    periodicAMIPatch_(ptf.periodicAMIPatch_),
    cacheTimeIndex_(-1)
{}


template<class Type>
void Foam::periodicAMIPointPatchField<Type>::checkCaches() const
{
    // The interpolation weights follow the patch geometry: a moved mesh needs new ones
    const polyMesh& mesh = periodicAMIPatch_.periodicAMIPatch().boundaryMesh().mesh();
    const label timeIndex = mesh.time().timeIndex();
    if (mesh.moving() && timeIndex != cacheTimeIndex_)
    {
        ppiCache_.clear();
        nbrPpiCache_.clear();
    }
    cacheTimeIndex_ = timeIndex;
}


template<class Type>
const Foam::PrimitivePatchInterpolation<Foam::primitivePatch>&
Foam::periodicAMIPointPatchField<Type>::ppi() const
{
    checkCaches();
    if (!ppiCache_.valid())
    {
        ppiCache_.reset(new patchInterpolation(periodicAMIPatch_.periodicAMIPatch()));
    }
    return *ppiCache_;
}


template<class Type>
const Foam::PrimitivePatchInterpolation<Foam::primitivePatch>&
Foam::periodicAMIPointPatchField<Type>::nbrPpi() const
{
    checkCaches();
    if (!nbrPpiCache_.valid())
    {
        nbrPpiCache_.reset
        (
            new patchInterpolation(periodicAMIPatch_.periodicAMIPatch().neighbPatch())
        );
    }
    return *nbrPpiCache_;
}


template<class Type>
void Foam::periodicAMIPointPatchField<Type>::swapAddSeparated
(
    const Pstream::commsTypes,
    Field<Type>& pField
) const
{
    const periodicAMIPolyPatch& pp = periodicAMIPatch_.periodicAMIPatch();
    if (!pp.owner())
    {
        return;
    }

    const periodicAMIPointPatch& nbrPatch = periodicAMIPatch_.neighbPatch();
    const GeometricField<Type, pointPatchField, pointMesh>& fld =
        refCast<const GeometricField<Type, pointPatchField, pointMesh>>
        (
            this->internalField()
        );
    const periodicAMIPointPatchField<Type>& nbr =
        refCast<const periodicAMIPointPatchField<Type>>
        (
            fld.boundaryField()[nbrPatch.index()]
        );

    // Both sides' values before anything is added
    Field<Type> ptFld(this->patchInternalField(pField));
    Field<Type> nbrPtFld(nbr.patchInternalField(pField));

    if (doTransform())
    {
        transform(ptFld, reverseT()[0], ptFld);
        transform(nbrPtFld, forwardT()[0], nbrPtFld);
    }

    const bool lowWeight = pp.applyLowWeightCorrection();

    // Neighbour to owner
    {
        Field<Type> nbrFcFld(nbrPpi().pointToFaceInterpolate(nbrPtFld));
        if (lowWeight)
        {
            const Field<Type> fcFld(ppi().pointToFaceInterpolate(ptFld));
            nbrFcFld = pp.interpolate(nbrFcFld, fcFld);
        }
        else
        {
            nbrFcFld = pp.interpolate(nbrFcFld);
        }
        this->addToInternalField(pField, ppi().faceToPointInterpolate(nbrFcFld)());
    }

    // Owner to neighbour
    {
        Field<Type> fcFld(ppi().pointToFaceInterpolate(ptFld));
        if (lowWeight)
        {
            const Field<Type> nbrFcFld(nbrPpi().pointToFaceInterpolate(nbrPtFld));
            fcFld = pp.neighbPatch().interpolate(fcFld, nbrFcFld);
        }
        else
        {
            fcFld = pp.neighbPatch().interpolate(fcFld);
        }
        nbr.addToInternalField(pField, nbrPpi().faceToPointInterpolate(fcFld)());
    }
}
