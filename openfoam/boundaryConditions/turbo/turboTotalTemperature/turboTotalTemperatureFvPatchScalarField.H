#ifndef turboTotalTemperatureFvPatchScalarField_H
#define turboTotalTemperatureFvPatchScalarField_H

#include "fixedValueFvPatchFields.H"
#include "totalInletFvPatchScalarField.H"

namespace Foam
{

// Total temperature tabulated over the radius about the x axis; static temperature on inflow faces
class turboTotalTemperatureFvPatchScalarField
:
    public totalInletFvPatchScalarField<fixedValueFvPatchScalarField>
{
    // Private data

        word psiName_;
        scalar gamma_;
        scalarList TTot0_;
        scalarList rCoor_;

public:

    TypeName("turboTotalTemperature");

    // Constructors

        turboTotalTemperatureFvPatchScalarField
        (
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&
        );

        turboTotalTemperatureFvPatchScalarField
        (
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&,
            const dictionary&
        );

        turboTotalTemperatureFvPatchScalarField
        (
            const turboTotalTemperatureFvPatchScalarField&,
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&,
            const fvPatchFieldMapper&
        );

        turboTotalTemperatureFvPatchScalarField(const turboTotalTemperatureFvPatchScalarField&);

        virtual tmp<fvPatchField<scalar>> clone() const
        {
            return tmp<fvPatchField<scalar>>(new turboTotalTemperatureFvPatchScalarField(*this));
        }

        turboTotalTemperatureFvPatchScalarField
        (
            const turboTotalTemperatureFvPatchScalarField&,
            const DimensionedField<scalar, volMesh>&
        );

        virtual tmp<fvPatchField<scalar>> clone
        (
            const DimensionedField<scalar, volMesh>& iF
        ) const
        {
            return tmp<fvPatchField<scalar>>(new turboTotalTemperatureFvPatchScalarField(*this, iF));
        }

    // Member functions

        virtual void updateCoeffs();
        virtual void write(Ostream&) const;

};

} // End namespace Foam

#endif
