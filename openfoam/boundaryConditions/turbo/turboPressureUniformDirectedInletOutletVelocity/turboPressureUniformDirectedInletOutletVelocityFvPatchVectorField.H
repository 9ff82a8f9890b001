#ifndef turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField_H
#define turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField_H

#include "mixedFvPatchFields.H"

namespace Foam
{

// Pressure-driven inlet-outlet: inflow faces as the uniform directed inlet, the others zero gradient
class turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField
:
    public mixedFvPatchVectorField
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

        virtual void autoMap(const fvPatchFieldMapper&);
        virtual void rmap(const fvPatchField<vector>&, const labelList&);
        virtual void updateCoeffs();
        virtual void write(Ostream&) const;

        virtual void operator=(const fvPatchField<vector>&);

};

} // End namespace Foam

#endif
