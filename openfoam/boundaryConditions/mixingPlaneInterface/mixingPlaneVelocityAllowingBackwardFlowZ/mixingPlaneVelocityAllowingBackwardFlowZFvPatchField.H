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

#include "mixingPlaneMappedFvPatchField.H"

namespace Foam
{

class mixingPlaneVelocityAllowingBackwardFlowZFvPatchField
:
    public mixingPlaneMappedFvPatchField<vector, mixingPlaneVelocityAllowingBackwardFlowZFvPatchField>
{
    typedef mixingPlaneMappedFvPatchField<vector, mixingPlaneVelocityAllowingBackwardFlowZFvPatchField> base;


protected:

        virtual tmp<vectorField> mappedValues
        (
            const mappedPatchBase& mpp,
            const fvPatch& sample,
            const char* fn
        ) const;


public:

    TypeName("mixingPlaneVelocityAllowingBackwardFlowZ");


    // Constructors

        //- The base's: no entries of their own to read or copy
        using base::base;


    virtual ~mixingPlaneVelocityAllowingBackwardFlowZFvPatchField() = default;


    // Member Functions

        virtual void write(Ostream&) const;
};

} // End namespace Foam

#endif
