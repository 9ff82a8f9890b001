#ifndef turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField_H
#define turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField_H

#include "mixedFvPatchFields.H"
#include "directedInletVelocityFvPatchVectorField.H"
#include "inletAxisAngles.H"

namespace Foam
{

// Pressure-driven inlet-outlet: inflow faces as the uniform directed inlet, the others zero gradient
class turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField
:
    public directedInletVelocityFvPatchVectorField<mixedFvPatchVectorField>
{
    // Private data

        inletAxisAngles angles_;

    // Private Member Functions

        virtual void checkDirectionInputs(const char* function) const;
        virtual tmp<vectorField> faceDirections(const char* function) const;

public:

    TypeName("turboPressureUniformDirectedInletOutletVelocity");

    // Constructors

        turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&
        );

        turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const dictionary&
        );

        turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField
        (
            const turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField&,
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const fvPatchFieldMapper&
        );

        turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField(const turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField&);

        virtual tmp<fvPatchField<vector>> clone() const
        {
            return tmp<fvPatchField<vector>>(new turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField(*this));
        }

        turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField
        (
            const turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField&,
            const DimensionedField<vector, volMesh>&
        );

        virtual tmp<fvPatchField<vector>> clone
        (
            const DimensionedField<vector, volMesh>& iF
        ) const
        {
            return tmp<fvPatchField<vector>>(new turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField(*this, iF));
        }

    // Member functions

        virtual void updateCoeffs();
        virtual void write(Ostream&) const;

        virtual void operator=(const fvPatchField<vector>&);

};

} // End namespace Foam

#endif
