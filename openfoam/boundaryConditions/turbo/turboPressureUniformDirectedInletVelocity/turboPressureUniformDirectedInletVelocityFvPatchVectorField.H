#ifndef turboPressureUniformDirectedInletVelocityFvPatchVectorField_H
#define turboPressureUniformDirectedInletVelocityFvPatchVectorField_H

#include "fixedValueFvPatchFields.H"

namespace Foam
{

// Pressure-driven inlet: direction from one pair of angles about an axis, speed from the face flux
class turboPressureUniformDirectedInletVelocityFvPatchVectorField
:
    public fixedValueFvPatchVectorField
{
    // Private data

        word phiName_;
        word rhoName_;
        vectorField inletDirection_;
        bool directionComputed_;
        scalar circAng_;
        scalar merAng_;
        vector axis_;
        point origin_;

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

        virtual void autoMap(const fvPatchFieldMapper&);
        virtual void rmap(const fvPatchField<vector>&, const labelList&);
        virtual void updateCoeffs();
        virtual void write(Ostream&) const;

        virtual void operator=(const fvPatchField<vector>&);

};

} // End namespace Foam

#endif
