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

#include "fixedValueFvPatchFields.H"
#include "volFieldsFwd.H"
#include "interpolation.H"

namespace Foam
{

class mixingPlaneVelocityFvPatchField
:
    public fixedValueFvPatchField<vector>
{
    // Private Data

        word fieldName;
        bool setAverage;
        vector average;
        word interpolationScheme;

        //- Built on first use, not used by the update
        mutable autoPtr<interpolation<vector>> interpolatorPtr;


public:

    TypeName("mixingPlaneVelocity");


    // Constructors

        mixingPlaneVelocityFvPatchField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&
        );

        mixingPlaneVelocityFvPatchField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const dictionary&
        );

        mixingPlaneVelocityFvPatchField
        (
            const mixingPlaneVelocityFvPatchField&,
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const fvPatchFieldMapper&
        );

        mixingPlaneVelocityFvPatchField(const mixingPlaneVelocityFvPatchField&);

        mixingPlaneVelocityFvPatchField
        (
            const mixingPlaneVelocityFvPatchField&,
            const DimensionedField<vector, volMesh>&
        );

        virtual tmp<fvPatchField<vector>> clone() const
        {
            return tmp<fvPatchField<vector>>(new mixingPlaneVelocityFvPatchField(*this));
        }

        virtual tmp<fvPatchField<vector>> clone
        (
            const DimensionedField<vector, volMesh>& iF
        ) const
        {
            return tmp<fvPatchField<vector>>(new mixingPlaneVelocityFvPatchField(*this, iF));
        }


    virtual ~mixingPlaneVelocityFvPatchField() = default;


    // Member Functions

        const volVectorField& sampleField() const;

        const interpolation<vector>& interpolator() const;

        virtual void updateCoeffs();

        virtual void write(Ostream&) const;
};

} // End namespace Foam

#endif
