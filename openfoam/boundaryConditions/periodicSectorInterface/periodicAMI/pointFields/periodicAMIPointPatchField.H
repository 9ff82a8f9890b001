#ifndef periodicAMIPointPatchField_H
#define periodicAMIPointPatchField_H

#include "coupledPointPatchField.H"
#include "periodicAMIPointPatch.H"
#include "PrimitivePatchInterpolation.H"

namespace Foam
{

// Point field on a periodic sector interface: the owner side sums the contributions of both
// sides into the point values, carried across as face values by the poly patch's transfer
template<class Type>
class periodicAMIPointPatchField
:
    public coupledPointPatchField<Type>
{
    typedef PrimitivePatchInterpolation<primitivePatch> patchInterpolation;

    const periodicAMIPointPatch& periodicAMIPatch_;

    mutable autoPtr<patchInterpolation> ppiCache_;

    mutable autoPtr<patchInterpolation> nbrPpiCache_;

    //- Time index at which the caches were built on a moving mesh
    mutable label cacheTimeIndex_;

    //- Drops both caches when the mesh has moved since they were built
    void checkCaches() const;

    static const periodicAMIPointPatch& checked
    (
        const pointPatch& p,
        const dictionary& dict
    );

    static const periodicAMIPointPatch& checked(const pointPatch& p);


public:

    TypeName(periodicAMIPointPatch::typeName_());


    periodicAMIPointPatchField
    (
        const pointPatch&,
        const DimensionedField<Type, pointMesh>&
    );

    periodicAMIPointPatchField
    (
        const pointPatch&,
        const DimensionedField<Type, pointMesh>&,
        const dictionary&
    );

    periodicAMIPointPatchField
    (
        const periodicAMIPointPatchField<Type>&,
        const pointPatch&,
        const DimensionedField<Type, pointMesh>&,
        const pointPatchFieldMapper&
    );

    //- Copy that takes over the caches built so far
    periodicAMIPointPatchField(const periodicAMIPointPatchField<Type>&);

    periodicAMIPointPatchField
    (
        const periodicAMIPointPatchField<Type>&,
        const DimensionedField<Type, pointMesh>&
    );

    virtual autoPtr<pointPatchField<Type>> clone() const
    {
        return autoPtr<pointPatchField<Type>>(new periodicAMIPointPatchField<Type>(*this));
    }

    virtual autoPtr<pointPatchField<Type>> clone
    (
        const DimensionedField<Type, pointMesh>& iF
    ) const
    {
        return autoPtr<pointPatchField<Type>>
        (
            new periodicAMIPointPatchField<Type>(*this, iF)
        );
    }


    virtual const word& constraintType() const
    {
        return periodicAMIPointPatch::typeName;
    }

    const patchInterpolation& ppi() const;

    const patchInterpolation& nbrPpi() const;

    virtual bool doTransform() const
    {
        return
            !(
                periodicAMIPatch_.periodicAMIPatch().parallel()
             || pTraits<Type>::rank == 0
            );
    }

    virtual const tensorField& forwardT() const
    {
        return periodicAMIPatch_.periodicAMIPatch().forwardT();
    }

    virtual const tensorField& reverseT() const
    {
        return periodicAMIPatch_.periodicAMIPatch().reverseT();
    }

    //- The values at the patch points are those of the point field
    virtual void evaluate
    (
        const Pstream::commsTypes commsType = Pstream::commsTypes::blocking
    )
    {}

    virtual void swapAddSeparated
    (
        const Pstream::commsTypes commsType,
        Field<Type>& pField
    ) const;
};

} // End namespace Foam

#ifdef NoRepository
    #include "periodicAMIPointPatchField.C"
#endif

#endif
