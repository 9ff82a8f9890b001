#ifndef temperatureDirectedInletVelocityFvPatchVectorField_H
#define temperatureDirectedInletVelocityFvPatchVectorField_H

#include "fixedValueFvPatchFields.H"
#include "Switch.H"

namespace Foam
{

// Directed inlet velocity: from the face flux, or from the drop from total to static temperature
class temperatureDirectedInletVelocityFvPatchVectorField
:
    public fixedValueFvPatchVectorField
{
    // Private data

        word phiName_;
        word TName_;
        scalarField T0_;
        vectorField inletDirection_;
        Switch cylindricalCS_;
        vector omega_;

public:

    TypeName("temperatureDirectedInletVelocity");

    // Constructors

        temperatureDirectedInletVelocityFvPatchVectorField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&
        );

        temperatureDirectedInletVelocityFvPatchVectorField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const dictionary&
        );

        temperatureDirectedInletVelocityFvPatchVectorField
        (
            const temperatureDirectedInletVelocityFvPatchVectorField&,
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const fvPatchFieldMapper&
        );

        temperatureDirectedInletVelocityFvPatchVectorField(const temperatureDirectedInletVelocityFvPatchVectorField&);

        virtual tmp<fvPatchField<vector>> clone() const
        {
            return tmp<fvPatchField<vector>>(new temperatureDirectedInletVelocityFvPatchVectorField(*this));
        }

        temperatureDirectedInletVelocityFvPatchVectorField
        (
            const temperatureDirectedInletVelocityFvPatchVectorField&,
            const DimensionedField<vector, volMesh>&
        );

        virtual tmp<fvPatchField<vector>> clone
        (
            const DimensionedField<vector, volMesh>& iF
        ) const
        {
            return tmp<fvPatchField<vector>>(new temperatureDirectedInletVelocityFvPatchVectorField(*this, iF));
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
