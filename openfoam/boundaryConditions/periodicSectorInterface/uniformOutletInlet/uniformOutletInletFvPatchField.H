#ifndef uniformOutletInletFvPatchField_H
#define uniformOutletInletFvPatchField_H

#include "mixedFvPatchField.H"
#include "Function1.H"

namespace Foam
{

// Fixes a uniform, time-dependent value on the faces where the flux leaves the domain; faces
// with inflow or zero flux follow their cells
template<class Type>
class uniformOutletInletFvPatchField
:
    public mixedFvPatchField<Type>
{
    word phiName_;

    autoPtr<Function1<Type>> uniformOutletValue_;

    //- The uniform value at the current time on every face of refValue
    void setRefValue();


public:

    TypeName("uniformOutletInlet");


    uniformOutletInletFvPatchField
    (
        const fvPatch&,
        const DimensionedField<Type, volMesh>&
    );

    uniformOutletInletFvPatchField
    (
        const fvPatch&,
        const DimensionedField<Type, volMesh>&,
        const dictionary&
    );

    uniformOutletInletFvPatchField
    (
        const uniformOutletInletFvPatchField<Type>&,
        const fvPatch&,
        const DimensionedField<Type, volMesh>&,
        const fvPatchFieldMapper&
    );

    uniformOutletInletFvPatchField(const uniformOutletInletFvPatchField<Type>&);

    uniformOutletInletFvPatchField
    (
        const uniformOutletInletFvPatchField<Type>&,
        const DimensionedField<Type, volMesh>&
    );

    virtual tmp<fvPatchField<Type>> clone() const
    {
        return tmp<fvPatchField<Type>>(new uniformOutletInletFvPatchField<Type>(*this));
    }

    virtual tmp<fvPatchField<Type>> clone
    (
        const DimensionedField<Type, volMesh>& iF
    ) const
    {
        return tmp<fvPatchField<Type>>(new uniformOutletInletFvPatchField<Type>(*this, iF));
    }


    const word& phiName() const
    {
        return phiName_;
    }

    virtual void autoMap(const fvPatchFieldMapper&);

    virtual void rmap(const fvPatchField<Type>&, const labelList&);

    virtual void updateCoeffs();

    virtual void write(Ostream&) const;
};

} // End namespace Foam

#ifdef NoRepository
    #include "uniformOutletInletFvPatchField.C"
#endif

#endif
