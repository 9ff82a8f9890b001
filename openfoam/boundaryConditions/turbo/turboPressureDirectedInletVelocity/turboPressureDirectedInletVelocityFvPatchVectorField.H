#ifndef turboPressureDirectedInletVelocityFvPatchVectorField_H
#define turboPressureDirectedInletVelocityFvPatchVectorField_H

#include "fixedValueFvPatchFields.H"
#include "directedInletVelocityFvPatchVectorField.H"
#include "inletAngleTable.H"

namespace Foam
{

// Pressure-driven inlet: directions from angles tabulated over the radius, speed from the face flux
class turboPressureDirectedInletVelocityFvPatchVectorField
:
    public directedInletVelocityFvPatchVectorField<fixedValueFvPatchVectorField>
{
    // Private data

        inletAngleTable angles_;

    // Private Member Functions

        virtual tmp<vectorField> faceDirections(const char* function) const;

public:

    TypeName("turboPressureDirectedInletVelocity");

    // Constructors

        turboPressureDirectedInletVelocityFvPatchVectorField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&
        );

        turboPressureDirectedInletVelocityFvPatchVectorField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const dictionary&
        );

        turboPressureDirectedInletVelocityFvPatchVectorField
        (
            const turboPressureDirectedInletVelocityFvPatchVectorField&,
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const fvPatchFieldMapper&
        );

        turboPressureDirectedInletVelocityFvPatchVectorField(const turboPressureDirectedInletVelocityFvPatchVectorField&);

        virtual tmp<fvPatchField<vector>> clone() const
        {
            return tmp<fvPatchField<vector>>(new turboPressureDirectedInletVelocityFvPatchVectorField(*this));
        }

        turboPressureDirectedInletVelocityFvPatchVectorField
        (
            const turboPressureDirectedInletVelocityFvPatchVectorField&,
            const DimensionedField<vector, volMesh>&
        );

        virtual tmp<fvPatchField<vector>> clone
        (
            const DimensionedField<vector, volMesh>& iF
        ) const
        {
            return tmp<fvPatchField<vector>>(new turboPressureDirectedInletVelocityFvPatchVectorField(*this, iF));
        }

    // Member functions

        virtual void updateCoeffs();
        virtual void write(Ostream&) const;

};

} // End namespace Foam

#endif
