#ifndef turboRadialPressureDirectedInletVelocityFvPatchVectorField_H
#define turboRadialPressureDirectedInletVelocityFvPatchVectorField_H

#include "fixedValueFvPatchFields.H"
#include "directedInletVelocityFvPatchVectorField.H"

namespace Foam
{

// Pressure-driven radial inlet: directions towards a centre in the plane normal to a coordinate axis
class turboRadialPressureDirectedInletVelocityFvPatchVectorField
:
    public directedInletVelocityFvPatchVectorField<fixedValueFvPatchVectorField>
{
    // Private data

        vector axis_;
        point cofr_;
        scalar radAng_;

    // Private Member Functions

        virtual tmp<vectorField> faceDirections(const char* function) const;

public:

    TypeName("turboRadialPressureDirectedInletVelocity");

    // Constructors

        turboRadialPressureDirectedInletVelocityFvPatchVectorField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&
        );

        turboRadialPressureDirectedInletVelocityFvPatchVectorField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const dictionary&
        );

        turboRadialPressureDirectedInletVelocityFvPatchVectorField
        (
            const turboRadialPressureDirectedInletVelocityFvPatchVectorField&,
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const fvPatchFieldMapper&
        );

        turboRadialPressureDirectedInletVelocityFvPatchVectorField(const turboRadialPressureDirectedInletVelocityFvPatchVectorField&);

        virtual tmp<fvPatchField<vector>> clone() const
        {
            return tmp<fvPatchField<vector>>(new turboRadialPressureDirectedInletVelocityFvPatchVectorField(*this));
        }

        turboRadialPressureDirectedInletVelocityFvPatchVectorField
        (
            const turboRadialPressureDirectedInletVelocityFvPatchVectorField&,
            const DimensionedField<vector, volMesh>&
        );

        virtual tmp<fvPatchField<vector>> clone
        (
            const DimensionedField<vector, volMesh>& iF
        ) const
        {
            return tmp<fvPatchField<vector>>(new turboRadialPressureDirectedInletVelocityFvPatchVectorField(*this, iF));
        }

    // Member functions

        virtual void updateCoeffs();
        virtual void write(Ostream&) const;

};

} // End namespace Foam

#endif
