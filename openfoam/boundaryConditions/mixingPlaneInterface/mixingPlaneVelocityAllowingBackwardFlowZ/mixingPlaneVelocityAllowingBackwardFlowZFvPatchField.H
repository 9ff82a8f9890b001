/*---------------------------------------------------------------------------*\
Class
    Foam::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField

Description
    Velocity on a mapped patch from the means of the whole sample patch in cylindrical components
    about the z axis, scaled so that the flux along the radial direction has the magnitude of the
    sample patch's mean flux per unit area; the sense of the mean velocity is kept.

    \verbatim
    inlet
    {
        type            mixingPlaneVelocityAllowingBackwardFlowZ;
        fieldName       U;              // optional
        value           uniform (0 0 0);
    }
    \endverbatim

SourceFiles
    mixingPlaneVelocityAllowingBackwardFlowZFvPatchField.C

\*---------------------------------------------------------------------------*/

#ifndef mixingPlaneVelocityAllowingBackwardFlowZFvPatchField_H
#define mixingPlaneVelocityAllowingBackwardFlowZFvPatchField_H

#include "fixedValueFvPatchFields.H"
#include "volFieldsFwd.H"
#include "interpolation.H"

namespace Foam
{

class mixingPlaneVelocityAllowingBackwardFlowZFvPatchField
:
    public fixedValueFvPatchField<vector>
{
    // Private Data

        word fieldName;
        word interpolationScheme;

        //- Built on first use, not used by the update
        mutable autoPtr<interpolation<vector>> interpolatorPtr;


public:

    TypeName("mixingPlaneVelocityAllowingBackwardFlowZ");


    // Constructors

        mixingPlaneVelocityAllowingBackwardFlowZFvPatchField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&
        );

        mixingPlaneVelocityAllowingBackwardFlowZFvPatchField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const dictionary&
        );

        mixingPlaneVelocityAllowingBackwardFlowZFvPatchField
        (
            const mixingPlaneVelocityAllowingBackwardFlowZFvPatchField&,
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const fvPatchFieldMapper&
        );

        mixingPlaneVelocityAllowingBackwardFlowZFvPatchField(const mixingPlaneVelocityAllowingBackwardFlowZFvPatchField&);

        mixingPlaneVelocityAllowingBackwardFlowZFvPatchField
        (
            const mixingPlaneVelocityAllowingBackwardFlowZFvPatchField&,
            const DimensionedField<vector, volMesh>&
        );

        virtual tmp<fvPatchField<vector>> clone() const
        {
            return tmp<fvPatchField<vector>>(new mixingPlaneVelocityAllowingBackwardFlowZFvPatchField(*this));
        }

        virtual tmp<fvPatchField<vector>> clone
        (
            const DimensionedField<vector, volMesh>& iF
        ) const
        {
            return tmp<fvPatchField<vector>>(new mixingPlaneVelocityAllowingBackwardFlowZFvPatchField(*this, iF));
        }


    virtual ~mixingPlaneVelocityAllowingBackwardFlowZFvPatchField() = default;


    // Member Functions

        const volVectorField& sampleField() const;

        const interpolation<vector>& interpolator() const;

        virtual void updateCoeffs();

        virtual void write(Ostream&) const;
};

} // End namespace Foam

#endif
