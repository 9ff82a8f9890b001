#ifndef turboPressureUniformDirectedInletVelocityFvPatchVectorField_H
#define turboPressureUniformDirectedInletVelocityFvPatchVectorField_H

#include "fixedValueFvPatchFields.H"
#include "directedInletVelocityFvPatchVectorField.H"
#include "inletAxisAngles.H"

namespace Foam
{

// Pressure-driven inlet: direction from one pair of angles about an axis, speed from the face flux
class turboPressureUniformDirectedInletVelocityFvPatchVectorField
:
    public directedInletVelocityFvPatchVectorField<fixedValueFvPatchVectorField>
{
    // Private data

        inletAxisAngles angles_;

    // Private Member Functions

        virtual void checkDirectionInputs(const char* function) const;
        virtual tmp<vectorField> faceDirections(const char* function) const;

public:

    TypeName("turboPressureUniformDirectedInletVelocity");

    // Constructors

        turboPressureUniformDirectedInletVelocityFvPatchVectorField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&
        );

        turboPressureUniformDirectedInletVelocityFvPatchVectorField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const dictionary&
        );

        turboPressureUniformDirectedInletVelocityFvPatchVectorField
        (
            const turboPressureUniformDirectedInletVelocityFvPatchVectorField&,
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const fvPatchFieldMapper&
        );

        turboPressureUniformDirectedInletVelocityFvPatchVectorField(const turboPressureUniformDirectedInletVelocityFvPatchVectorField&);

        virtual tmp<fvPatchField<vector>> clone() const
        {
            return tmp<fvPatchField<vector>>(new turboPressureUniformDirectedInletVelocityFvPatchVectorField(*this));
        }

        turboPressureUniformDirectedInletVelocityFvPatchVectorField
        (
            const turboPressureUniformDirectedInletVelocityFvPatchVectorField&,
            const DimensionedField<vector, volMesh>&
        );

        virtual tmp<fvPatchField<vector>> clone
        (
            const DimensionedField<vector, volMesh>& iF
        ) const
        {
            return tmp<fvPatchField<vector>>(new turboPressureUniformDirectedInletVelocityFvPatchVectorField(*this, iF));
        }

    // Member functions

        virtual void updateCoeffs();
        virtual void write(Ostream&) const;

};

} // End namespace Foam

#endif
