#ifndef pressureFixedMassFlowRateFvPatchScalarField_H
#define pressureFixedMassFlowRateFvPatchScalarField_H

#include "fixedValueFvPatchFields.H"

namespace Foam
{

// Uniform outlet pressure stepped towards a target mass flow while the flow moves away from it
class pressureFixedMassFlowRateFvPatchScalarField
:
    public fixedValueFvPatchScalarField
{
    // Private data

        scalar massFlowRate_;
        scalar pValue_;
        scalar pMax_;
        scalar pMin_;
        scalar speedCoeff_;
        word phiName_;
        word rhoName_;

        //- Mass flow found by the previous controller step
        scalar massFlowPrev_;

        //- Time index of the last controller step: one step per time step
        label timeIndex_;

public:

    TypeName("pressureFixedMassFlowRate");

    // Constructors

        pressureFixedMassFlowRateFvPatchScalarField
        (
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&
        );

        pressureFixedMassFlowRateFvPatchScalarField
        (
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&,
            const dictionary&
        );

        pressureFixedMassFlowRateFvPatchScalarField
        (
            const pressureFixedMassFlowRateFvPatchScalarField&,
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&,
            const fvPatchFieldMapper&
        );

        pressureFixedMassFlowRateFvPatchScalarField(const pressureFixedMassFlowRateFvPatchScalarField&);

        virtual tmp<fvPatchField<scalar>> clone() const
        {
            return tmp<fvPatchField<scalar>>(new pressureFixedMassFlowRateFvPatchScalarField(*this));
        }

        pressureFixedMassFlowRateFvPatchScalarField
        (
            const pressureFixedMassFlowRateFvPatchScalarField&,
            const DimensionedField<scalar, volMesh>&
        );

        virtual tmp<fvPatchField<scalar>> clone
        (
            const DimensionedField<scalar, volMesh>& iF
        ) const
        {
            return tmp<fvPatchField<scalar>>(new pressureFixedMassFlowRateFvPatchScalarField(*this, iF));
        }

    // Member functions

        virtual void updateCoeffs();
        virtual void write(Ostream&) const;

};

} // End namespace Foam

#endif
