#ifndef turboTotalPressureFvPatchScalarField_H
#define turboTotalPressureFvPatchScalarField_H

#include "fixedValueFvPatchFields.H"
#include "totalInletFvPatchScalarField.H"

namespace Foam
{

// Total pressure tabulated over the radius about the x axis; inflow faces take off the dynamic pressure
class turboTotalPressureFvPatchScalarField
:
    public totalInletFvPatchScalarField<fixedValueFvPatchScalarField>
{
    // Private data

        word rhoName_;
        word psiName_;
        scalar gamma_;
        scalarList pTot0_;
        scalarList rCoor_;

public:

    TypeName("turboTotalPressure");

    // Constructors

        turboTotalPressureFvPatchScalarField
        (
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&
        );

        turboTotalPressureFvPatchScalarField
        (
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&,
            const dictionary&
        );

        turboTotalPressureFvPatchScalarField
        (
            const turboTotalPressureFvPatchScalarField&,
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&,
            const fvPatchFieldMapper&
        );

        turboTotalPressureFvPatchScalarField(const turboTotalPressureFvPatchScalarField&);

        virtual tmp<fvPatchField<scalar>> clone() const
        {
            return tmp<fvPatchField<scalar>>(new turboTotalPressureFvPatchScalarField(*this));
        }

        turboTotalPressureFvPatchScalarField
        (
            const turboTotalPressureFvPatchScalarField&,
            const DimensionedField<scalar, volMesh>&
        );

        virtual tmp<fvPatchField<scalar>> clone
        (
            const DimensionedField<scalar, volMesh>& iF
        ) const
        {
            return tmp<fvPatchField<scalar>>(new turboTotalPressureFvPatchScalarField(*this, iF));
        }

    // Member functions

        virtual void updateCoeffs();
        virtual void write(Ostream&) const;

        //- Update for the given patch velocities
        virtual void updateCoeffs(const vectorField& Up);

};

} // End namespace Foam

#endif
