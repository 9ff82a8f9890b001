#ifndef turboMassFlowDirectedInletVelocityFvPatchVectorField_H
#define turboMassFlowDirectedInletVelocityFvPatchVectorField_H

#include "fixedValueFvPatchFields.H"

namespace Foam
{

// Inlet carrying a constant flow rate with a uniform normal velocity (or mass flux) along
// directions from angles tabulated over the radius
class turboMassFlowDirectedInletVelocityFvPatchVectorField
:
    public fixedValueFvPatchVectorField
{
    // Private data

        word phiName_;
        word rhoName_;
        vectorField inletDirection_;
        scalar flowRate_;
        scalarList rCoor_;
        scalarList circAng_;
        scalarList merAng_;
        bool directionComputed_;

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

        virtual void autoMap(const fvPatchFieldMapper&);
        virtual void rmap(const fvPatchField<vector>&, const labelList&);
        virtual void updateCoeffs();
        virtual void write(Ostream&) const;

        virtual void operator=(const fvPatchField<vector>&);

};

} // End namespace Foam

#endif
