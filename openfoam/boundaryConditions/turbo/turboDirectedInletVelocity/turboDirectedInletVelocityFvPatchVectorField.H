#ifndef turboDirectedInletVelocityFvPatchVectorField_H
#define turboDirectedInletVelocityFvPatchVectorField_H

#include "fixedValueFvPatchFields.H"

namespace Foam
{

// Inlet velocity of given magnitude along directions from angles tabulated over the radius
class turboDirectedInletVelocityFvPatchVectorField
:
    public fixedValueFvPatchVectorField
{
    // Private data

        vectorField inletDirection_;
        scalarList rCoor_;
        scalarList circAng_;
        scalarList merAng_;
        scalarList magU_;
        bool directionComputed_;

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

        virtual void autoMap(const fvPatchFieldMapper&);
        virtual void rmap(const fvPatchField<vector>&, const labelList&);
        virtual void updateCoeffs();
        virtual void write(Ostream&) const;

        virtual void operator=(const fvPatchField<vector>&);

};

} // End namespace Foam

#endif
