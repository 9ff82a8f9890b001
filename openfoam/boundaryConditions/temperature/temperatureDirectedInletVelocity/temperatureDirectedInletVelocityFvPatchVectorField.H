#ifndef temperatureDirectedInletVelocityFvPatchVectorField_H
#define temperatureDirectedInletVelocityFvPatchVectorField_H

#include "fixedValueFvPatchFields.H"
#include "directedInletVelocityFvPatchVectorField.H"
#include "Switch.H"

namespace Foam
{

// Inlet velocity along per-face directions: the speed carries the face flux (volumetric flux)
// or follows the drop from the total temperature (mass flux); a rotating frame's velocity is
// subtracted
class temperatureDirectedInletVelocityFvPatchVectorField
:
    public directedInletVelocityFvPatchVectorField<fixedValueFvPatchVectorField>
{
    // Private data

        word TName_;
        scalarField T0_;
        Switch cylindricalCS_;
        vector omega_;

public:

    TypeName("temperatureDirectedInletVelocity");

    // Constructors

        temperatureDirectedInletVelocityFvPatchVectorField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&
        );

        temperatureDirectedInletVelocityFvPatchVectorField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const dictionary&
        );

        temperatureDirectedInletVelocityFvPatchVectorField
        (
            const temperatureDirectedInletVelocityFvPatchVectorField&,
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const fvPatchFieldMapper&
        );

        temperatureDirectedInletVelocityFvPatchVectorField
        (
            const temperatureDirectedInletVelocityFvPatchVectorField&
        );

        virtual tmp<fvPatchVectorField> clone() const
        {
            return tmp<fvPatchVectorField>
            (
                new temperatureDirectedInletVelocityFvPatchVectorField(*this)
            );
        }

        temperatureDirectedInletVelocityFvPatchVectorField
        (
            const temperatureDirectedInletVelocityFvPatchVectorField&,
            const DimensionedField<vector, volMesh>&
        );

        virtual tmp<fvPatchVectorField> clone
        (
            const DimensionedField<vector, volMesh>& iF
        ) const
        {
            return tmp<fvPatchVectorField>
            (
                new temperatureDirectedInletVelocityFvPatchVectorField(*this, iF)
            );
        }

    // Member functions

        virtual void autoMap(const fvPatchFieldMapper&);
        virtual void rmap(const fvPatchVectorField&, const labelList&);
        virtual void updateCoeffs();
        virtual void write(Ostream&) const;
};

} // End namespace Foam

#endif
