/*---------------------------------------------------------------------------*\
Class
    Foam::mixingPlaneVelocityFvPatchField

Description
    Velocity on a mapped patch from the means of the whole sample patch in cylindrical components
    about the x axis, scaled so that the mass flux through every face is the sample patch's mean
    flux per unit area; the axial sense is forced to positive x and backward flow is refused.

    \verbatim
    inlet
    {
        type            mixingPlaneVelocity;
        fieldName       U;              // optional
        value           uniform (0 0 0);
    }
    \endverbatim

SourceFiles
    mixingPlaneVelocityFvPatchField.C

\*---------------------------------------------------------------------------*/

#ifndef mixingPlaneVelocityFvPatchField_H
#define mixingPlaneVelocityFvPatchField_H

#include "mixingPlaneMappedFvPatchField.H"

namespace Foam
{

class mixingPlaneVelocityFvPatchField
:
    public mixingPlaneMappedFvPatchField<vector, mixingPlaneVelocityFvPatchField>
{
    typedef mixingPlaneMappedFvPatchField<vector, mixingPlaneVelocityFvPatchField> base;


protected:

        virtual tmp<vectorField> mappedValues
        (
            const mappedPatchBase& mpp,
            const fvPatch& sample,
            const char* fn
        ) const;


public:

    TypeName("mixingPlaneVelocity");


    // Constructors

        //- The base's: no entries of their own to read or copy
        using base::base;


    virtual ~mixingPlaneVelocityFvPatchField() = default;


    // Member Functions

        virtual void write(Ostream&) const;
};

} // End namespace Foam

#endif
