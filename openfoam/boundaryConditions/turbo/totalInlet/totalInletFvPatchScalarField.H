#ifndef totalInletFvPatchScalarField_H
#define totalInletFvPatchScalarField_H

#include "fvPatchFields.H"

namespace Foam
{

// Shared part of the inlet conditions on a total value (pressure or temperature): the names of
// the velocity and flux fields, the total on each face (set once by the condition, mapped with
// the patch) and the start value. PatchFieldBase is the fixed-value condition the static value
// is imposed through; each condition sets the totals and the static value from them.
template<class PatchFieldBase>
class totalInletFvPatchScalarField
:
    public PatchFieldBase
{
protected:

    // Protected data

        bool computed_;
        word UName_;
        word phiName_;
        scalarField total_;


    // Protected Member Functions

        //- Starts from "value" where dict holds it, else from the totals
        void readValueOrTotal(const dictionary& dict);

        //- The flux phiName_ on the patch
        const fvsPatchField<scalar>& patchFlux() const;

        //- Writes U and phi where they differ from their defaults
        void writeFieldNames(Ostream&) const;


public:

    // Constructors

        totalInletFvPatchScalarField
        (
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&
        );

        //- From dict: U and phi; the totals start at zero
        totalInletFvPatchScalarField
        (
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&,
            const dictionary&
        );

        totalInletFvPatchScalarField
        (
            const totalInletFvPatchScalarField&,
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&,
            const fvPatchFieldMapper&
        );

        totalInletFvPatchScalarField(const totalInletFvPatchScalarField&);

        totalInletFvPatchScalarField
        (
            const totalInletFvPatchScalarField&,
            const DimensionedField<scalar, volMesh>&
        );


    // Member functions

        virtual void autoMap(const fvPatchFieldMapper&);
        virtual void rmap(const fvPatchField<scalar>&, const labelList&);
};

} // End namespace Foam

#ifdef NoRepository
    #include "totalInletFvPatchScalarField.C"
#endif

#endif
