#ifndef turboMassFlowDirectedInletVelocityFvPatchVectorField_H
#define turboMassFlowDirectedInletVelocityFvPatchVectorField_H

#include "fixedValueFvPatchFields.H"
#include "directedInletVelocityFvPatchVectorField.H"
#include "inletAngleTable.H"

namespace Foam
{

// Inlet carrying a constant flow rate with a uniform normal velocity (or mass flux) along
// directions from angles tabulated over the radius
class turboMassFlowDirectedInletVelocityFvPatchVectorField
:
    public directedInletVelocityFvPatchVectorField<fixedValueFvPatchVectorField>
{
    // Private data

        scalar flowRate_;
        inletAngleTable angles_;

    // Private Member Functions

        virtual void checkDirectionInputs(const char* function) const;
        virtual tmp<vectorField> faceDirections(const char* function) const;

public:

    TypeName("turboMassFlowDirectedInletVelocity");

    // Constructors

        turboMassFlowDirectedInletVelocityFvPatchVectorField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&
        );

        turboMassFlowDirectedInletVelocityFvPatchVectorField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const dictionary&
        );

        turboMassFlowDirectedInletVelocityFvPatchVectorField
        (
            const turboMassFlowDirectedInletVelocityFvPatchVectorField&,
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const fvPatchFieldMapper&
        );

        turboMassFlowDirectedInletVelocityFvPatchVectorField(const turboMassFlowDirectedInletVelocityFvPatchVectorField&);

        virtual tmp<fvPatchField<vector>> clone() const
        {
            return tmp<fvPatchField<vector>>(new turboMassFlowDirectedInletVelocityFvPatchVectorField(*this));
        }

        turboMassFlowDirectedInletVelocityFvPatchVectorField
        (
            const turboMassFlowDirectedInletVelocityFvPatchVectorField&,
            const DimensionedField<vector, volMesh>&
        );

        virtual tmp<fvPatchField<vector>> clone
        (
            const DimensionedField<vector, volMesh>& iF
        ) const
        {
            return tmp<fvPatchField<vector>>(new turboMassFlowDirectedInletVelocityFvPatchVectorField(*this, iF));
        }

    // Member functions

        virtual void updateCoeffs();
        virtual void write(Ostream&) const;

};

} // End namespace Foam

#endif
