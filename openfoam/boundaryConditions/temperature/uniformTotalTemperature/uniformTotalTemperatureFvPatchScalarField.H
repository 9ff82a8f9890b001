#ifndef uniformTotalTemperatureFvPatchScalarField_H
#define uniformTotalTemperatureFvPatchScalarField_H

#include "fixedValueFvPatchFields.H"
#include "Function1.H"

namespace Foam
{

// Static temperature from one total temperature (a function of time) for the patch,
// by the ideal-gas relation with the face velocity; outflow faces take the total temperature
class uniformTotalTemperatureFvPatchScalarField
:
    public fixedValueFvPatchScalarField
{
    // Private data

        word UName_;
        word phiName_;
        word psiName_;
        scalar gamma_;
        autoPtr<Function1<scalar>> T0_;

public:

    TypeName("uniformTotalTemperature");

    // Constructors

        uniformTotalTemperatureFvPatchScalarField
        (
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&
        );

        uniformTotalTemperatureFvPatchScalarField
        (
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&,
            const dictionary&
        );

        uniformTotalTemperatureFvPatchScalarField
        (
            const uniformTotalTemperatureFvPatchScalarField&,
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&,
            const fvPatchFieldMapper&
        );

        uniformTotalTemperatureFvPatchScalarField
        (
            const uniformTotalTemperatureFvPatchScalarField&
        );

        virtual tmp<fvPatchScalarField> clone() const
        {
            return tmp<fvPatchScalarField>
            (
                new uniformTotalTemperatureFvPatchScalarField(*this)
            );
        }

        uniformTotalTemperatureFvPatchScalarField
        (
            const uniformTotalTemperatureFvPatchScalarField&,
            const DimensionedField<scalar, volMesh>&
        );

        virtual tmp<fvPatchScalarField> clone
        (
            const DimensionedField<scalar, volMesh>& iF
        ) const
        {
            return tmp<fvPatchScalarField>
            (
                new uniformTotalTemperatureFvPatchScalarField(*this, iF)
            );
        }

    // Member functions

        virtual void updateCoeffs();
        virtual void write(Ostream&) const;
};

} // End namespace Foam

#endif
