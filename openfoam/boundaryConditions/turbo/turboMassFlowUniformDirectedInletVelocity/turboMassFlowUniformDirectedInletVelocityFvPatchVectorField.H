#ifndef turboMassFlowUniformDirectedInletVelocityFvPatchVectorField_H
#define turboMassFlowUniformDirectedInletVelocityFvPatchVectorField_H

#include "fixedValueFvPatchFields.H"
#include "directedInletVelocityFvPatchVectorField.H"
#include "inletAxisAngles.H"
#include "Function1.H"

namespace Foam
{

// Inlet velocity carrying a flow rate (a function of time) along a direction from
// meridional and circumferential angles about a machine axis
class turboMassFlowUniformDirectedInletVelocityFvPatchVectorField
:
    public directedInletVelocityFvPatchVectorField<fixedValueFvPatchVectorField>
{
    // Private data

        autoPtr<Function1<scalar>> flowRate_;
        inletAxisAngles angles_;
        bool dynamic_;

    // Private Member Functions

        void computeDirection();
        virtual void checkDirectionInputs(const char* function) const;
        virtual tmp<vectorField> faceDirections(const char* function) const;

public:

    TypeName("turboMassFlowUniformDirectedInletVelocity");

    // Constructors

        turboMassFlowUniformDirectedInletVelocityFvPatchVectorField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&
        );

        turboMassFlowUniformDirectedInletVelocityFvPatchVectorField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const dictionary&
        );

        turboMassFlowUniformDirectedInletVelocityFvPatchVectorField
        (
            const turboMassFlowUniformDirectedInletVelocityFvPatchVectorField&,
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const fvPatchFieldMapper&
        );

        turboMassFlowUniformDirectedInletVelocityFvPatchVectorField
        (
            const turboMassFlowUniformDirectedInletVelocityFvPatchVectorField&
        );

        virtual tmp<fvPatchVectorField> clone() const
        {
            return tmp<fvPatchVectorField>
            (
                new turboMassFlowUniformDirectedInletVelocityFvPatchVectorField(*this)
            );
        }

        turboMassFlowUniformDirectedInletVelocityFvPatchVectorField
        (
            const turboMassFlowUniformDirectedInletVelocityFvPatchVectorField&,
            const DimensionedField<vector, volMesh>&
        );

        virtual tmp<fvPatchVectorField> clone
        (
            const DimensionedField<vector, volMesh>& iF
        ) const
        {
            return tmp<fvPatchVectorField>
            (
                new turboMassFlowUniformDirectedInletVelocityFvPatchVectorField(*this, iF)
            );
        }

    // Member functions

        virtual void updateCoeffs();
        virtual void write(Ostream&) const;

        //- Assigns pvf as it stands
        virtual void operator=(const fvPatchField<vector>& pvf)
        {
            fvPatchField<vector>::operator=(pvf);
        }
};

} // End namespace Foam

#endif
