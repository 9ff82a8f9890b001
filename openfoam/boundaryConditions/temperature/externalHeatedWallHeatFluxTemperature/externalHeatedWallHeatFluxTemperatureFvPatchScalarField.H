#ifndef externalHeatedWallHeatFluxTemperatureFvPatchScalarField_H
#define externalHeatedWallHeatFluxTemperatureFvPatchScalarField_H

#include "mixedFvPatchFields.H"
#include "temperatureCoupledBase.H"
#include "Enum.H"

namespace Foam
{

// Wall temperature for a prescribed heat flux into the fluid, or for a heat-transfer
// coefficient to an ambient temperature through an optional heated wall layer
class externalHeatedWallHeatFluxTemperatureFvPatchScalarField
:
    public mixedFvPatchScalarField,
    public temperatureCoupledBase
{
public:

    enum operationMode
    {
        fixedHeatFlux,
        fixedHeatTransferCoeff,
        unknownMode
    };

    static const Enum<operationMode> operationModeNames;

private:

    // Private data

        operationMode mode_;
        scalarField q_;
        scalarField h_;
        scalarField Ta_;
        scalar wallThickness_;
        scalar wallKappa_;
        scalar wallHeatSource_;

public:

    TypeName("externalHeatedWallHeatFluxTemperature");

    // Constructors

        externalHeatedWallHeatFluxTemperatureFvPatchScalarField
        (
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&
        );

        externalHeatedWallHeatFluxTemperatureFvPatchScalarField
        (
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&,
            const dictionary&
        );

        externalHeatedWallHeatFluxTemperatureFvPatchScalarField
        (
            const externalHeatedWallHeatFluxTemperatureFvPatchScalarField&,
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&,
            const fvPatchFieldMapper&
        );

        externalHeatedWallHeatFluxTemperatureFvPatchScalarField
        (
            const externalHeatedWallHeatFluxTemperatureFvPatchScalarField&
        );

        virtual tmp<fvPatchScalarField> clone() const
        {
            return tmp<fvPatchScalarField>
            (
                new externalHeatedWallHeatFluxTemperatureFvPatchScalarField(*this)
            );
        }

        externalHeatedWallHeatFluxTemperatureFvPatchScalarField
        (
            const externalHeatedWallHeatFluxTemperatureFvPatchScalarField&,
            const DimensionedField<scalar, volMesh>&
        );

        virtual tmp<fvPatchScalarField> clone
        (
            const DimensionedField<scalar, volMesh>& iF
        ) const
        {
            return tmp<fvPatchScalarField>
            (
                new externalHeatedWallHeatFluxTemperatureFvPatchScalarField(*this, iF)
            );
        }

    // Member functions

        virtual void autoMap(const fvPatchFieldMapper&);
        virtual void rmap(const fvPatchScalarField&, const labelList&);
        virtual void updateCoeffs();
        virtual void write(Ostream&) const;
};

} // End namespace Foam

#endif
