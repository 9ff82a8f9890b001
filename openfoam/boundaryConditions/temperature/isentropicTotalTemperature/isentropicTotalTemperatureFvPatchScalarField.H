#ifndef isentropicTotalTemperatureFvPatchScalarField_H
#define isentropicTotalTemperatureFvPatchScalarField_H

#include "fixedValueFvPatchFields.H"

namespace Foam
{

// Static temperature from per-face total temperature and total pressure by the isentropic
// relation with the face pressure and the thermophysical model's local ratio of heat capacities
class isentropicTotalTemperatureFvPatchScalarField
:
    public fixedValueFvPatchScalarField
{
    // Private data

        word pName_;
        scalarField T0_;
        scalarField p0_;

public:

    TypeName("isentropicTotalTemperature");

    // Constructors

        isentropicTotalTemperatureFvPatchScalarField
        (
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&
        );

        isentropicTotalTemperatureFvPatchScalarField
        (
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&,
            const dictionary&
        );

        isentropicTotalTemperatureFvPatchScalarField
        (
            const isentropicTotalTemperatureFvPatchScalarField&,
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&,
            const fvPatchFieldMapper&
        );

        isentropicTotalTemperatureFvPatchScalarField
        (
            const isentropicTotalTemperatureFvPatchScalarField&
        );

        virtual tmp<fvPatchScalarField> clone() const
        {
            return tmp<fvPatchScalarField>
            (
                new isentropicTotalTemperatureFvPatchScalarField(*this)
            );
        }

        isentropicTotalTemperatureFvPatchScalarField
        (
            const isentropicTotalTemperatureFvPatchScalarField&,
            const DimensionedField<scalar, volMesh>&
        );

        virtual tmp<fvPatchScalarField> clone
        (
            const DimensionedField<scalar, volMesh>& iF
        ) const
        {
            return tmp<fvPatchScalarField>
            (
                new isentropicTotalTemperatureFvPatchScalarField(*this, iF)
            );
        }

    // Member functions

        virtual void autoMap(const fvPatchFieldMapper&);
        virtual void rmap(const fvPatchScalarField&, const labelList&);
        virtual void updateCoeffs();
        virtual void write(Ostream&) const;

        //- The same as updateCoeffs(); the velocity is not needed
        virtual void updateCoeffs(const vectorField&);
};

} // End namespace Foam

#endif
