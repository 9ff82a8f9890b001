#ifndef turboDirectedInletVelocityFvPatchVectorField_H
#define turboDirectedInletVelocityFvPatchVectorField_H

#include "fixedValueFvPatchFields.H"
#include "directedInletVelocityFvPatchVectorField.H"
#include "inletAngleTable.H"

namespace Foam
{

// Inlet velocity of given magnitude along directions from angles tabulated over the radius
class turboDirectedInletVelocityFvPatchVectorField
:
    public directedInletVelocityFvPatchVectorField<fixedValueFvPatchVectorField>
{
    // Private data

        inletAngleTable angles_;
        scalarList magU_;

    // Private Member Functions

        virtual tmp<vectorField> faceDirections(const char* function) const;

public:

    TypeName("turboDirectedInletVelocity");

    // Constructors

        turboDirectedInletVelocityFvPatchVectorField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&
        );

        turboDirectedInletVelocityFvPatchVectorField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const dictionary&
        );

        turboDirectedInletVelocityFvPatchVectorField
        (
            const turboDirectedInletVelocityFvPatchVectorField&,
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const fvPatchFieldMapper&
        );

        turboDirectedInletVelocityFvPatchVectorField(const turboDirectedInletVelocityFvPatchVectorField&);

        virtual tmp<fvPatchField<vector>> clone() const
        {
            return tmp<fvPatchField<vector>>(new turboDirectedInletVelocityFvPatchVectorField(*this));
        }

        turboDirectedInletVelocityFvPatchVectorField
        (
            const turboDirectedInletVelocityFvPatchVectorField&,
            const DimensionedField<vector, volMesh>&
        );

        virtual tmp<fvPatchField<vector>> clone
        (
            const DimensionedField<vector, volMesh>& iF
        ) const
        {
            return tmp<fvPatchField<vector>>(new turboDirectedInletVelocityFvPatchVectorField(*this, iF));
        }

    // Member functions

        virtual void updateCoeffs();
        virtual void write(Ostream&) const;

};

} // End namespace Foam

#endif
