#ifndef hydrostaticTotalPressureFvPatchScalarField_H
#define hydrostaticTotalPressureFvPatchScalarField_H

#include "fixedValueFvPatchFields.H"
#include "totalInletFvPatchScalarField.H"

namespace Foam
{

// Inlet total pressure varying with height like a hydrostatic column (kinematic, g = 9.81 along -z);
// inflow faces take off the dynamic pressure
class hydrostaticTotalPressureFvPatchScalarField
:
    public totalInletFvPatchScalarField<fixedValueFvPatchScalarField>
{
    // Private data

        scalar pInletCenter_;

public:

    TypeName("hydrostaticTotalPressure");

    // Constructors

        hydrostaticTotalPressureFvPatchScalarField
        (
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&
        );

        hydrostaticTotalPressureFvPatchScalarField
        (
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&,
            const dictionary&
        );

        hydrostaticTotalPressureFvPatchScalarField
        (
            const hydrostaticTotalPressureFvPatchScalarField&,
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&,
            const fvPatchFieldMapper&
        );

        hydrostaticTotalPressureFvPatchScalarField(const hydrostaticTotalPressureFvPatchScalarField&);

        virtual tmp<fvPatchField<scalar>> clone() const
        {
            return tmp<fvPatchField<scalar>>(new hydrostaticTotalPressureFvPatchScalarField(*this));
        }

        hydrostaticTotalPressureFvPatchScalarField
        (
            const hydrostaticTotalPressureFvPatchScalarField&,
            const DimensionedField<scalar, volMesh>&
        );

        virtual tmp<fvPatchField<scalar>> clone
        (
            const DimensionedField<scalar, volMesh>& iF
        ) const
        {
            return tmp<fvPatchField<scalar>>(new hydrostaticTotalPressureFvPatchScalarField(*this, iF));
        }

    // Member functions

        virtual void updateCoeffs();
        virtual void write(Ostream&) const;

        //- Update for the given patch velocities
        virtual void updateCoeffs(const vectorField& Up);

};

} // End namespace Foam

#endif
