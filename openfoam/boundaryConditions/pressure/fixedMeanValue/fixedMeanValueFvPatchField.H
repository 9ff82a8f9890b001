#ifndef fixedMeanValueFvPatchField_H
#define fixedMeanValueFvPatchField_H

#include "fixedValueFvPatchFields.H"
#include "Function1.H"

namespace Foam
{

// Fixed value: the cell values next to the patch, shifted once per time step so that
// their area-weighted mean equals a function of time
template<class Type>
class fixedMeanValueFvPatchField
:
    public fixedValueFvPatchField<Type>
{
    // Private data

        autoPtr<Function1<Type>> meanValue_;

        //- Time index of the last computation; -1 when none
        label timeIndex_;

public:

    TypeName("fixedMeanValue");

    // Constructors

        fixedMeanValueFvPatchField
        (
            const fvPatch&,
            const DimensionedField<Type, volMesh>&
        );

        fixedMeanValueFvPatchField
        (
            const fvPatch&,
            const DimensionedField<Type, volMesh>&,
            const dictionary&
        );

        fixedMeanValueFvPatchField
        (
            const fixedMeanValueFvPatchField<Type>&,
            const fvPatch&,
            const DimensionedField<Type, volMesh>&,
            const fvPatchFieldMapper&
        );

        fixedMeanValueFvPatchField(const fixedMeanValueFvPatchField<Type>&);

        virtual tmp<fvPatchField<Type>> clone() const
        {
            return tmp<fvPatchField<Type>>
            (
                new fixedMeanValueFvPatchField<Type>(*this)
            );
        }

        fixedMeanValueFvPatchField
        (
            const fixedMeanValueFvPatchField<Type>&,
            const DimensionedField<Type, volMesh>&
        );

        virtual tmp<fvPatchField<Type>> clone
        (
            const DimensionedField<Type, volMesh>& iF
        ) const
        {
            return tmp<fvPatchField<Type>>
            (
                new fixedMeanValueFvPatchField<Type>(*this, iF)
            );
        }

    // Member functions

        virtual void autoMap(const fvPatchFieldMapper&);
        virtual void rmap(const fvPatchField<Type>&, const labelList&);
        virtual void updateCoeffs();
        virtual void write(Ostream&) const;
};

} // End namespace Foam

#ifdef NoRepository
    #include "fixedMeanValueFvPatchField.C"
#endif

#endif
