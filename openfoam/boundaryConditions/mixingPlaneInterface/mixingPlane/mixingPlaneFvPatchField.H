/*---------------------------------------------------------------------------*\
Class
    Foam::mixingPlaneFvPatchField

Description
    Scalar condition on a mapped patch: every face gets the area-weighted mean of a field over the
    whole sample patch (with meanValue: the adjacent cells' profile shifted to that mean).

    \verbatim
    inlet
    {
        type            mixingPlane;
        fieldName       T;              // optional, default the own field
        meanValue       false;          // optional
        value           uniform 300;
    }
    \endverbatim

SourceFiles
    mixingPlaneFvPatchField.C

\*---------------------------------------------------------------------------*/

#ifndef mixingPlaneFvPatchField_H
#define mixingPlaneFvPatchField_H

#include "fixedValueFvPatchFields.H"
#include "volFieldsFwd.H"

namespace Foam
{

class mixingPlaneFvPatchField
:
    public fixedValueFvPatchField<scalar>
{
    // Private Data

        word fieldName;
        bool setAverage;
        scalar average;
        word interpolationScheme;
        bool meanValue;


public:

    TypeName("mixingPlane");


    // Constructors

        mixingPlaneFvPatchField
        (
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&
        );

        mixingPlaneFvPatchField
        (
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&,
            const dictionary&
        );

        mixingPlaneFvPatchField
        (
            const mixingPlaneFvPatchField&,
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&,
            const fvPatchFieldMapper&
        );

        mixingPlaneFvPatchField(const mixingPlaneFvPatchField&);

        mixingPlaneFvPatchField
        (
            const mixingPlaneFvPatchField&,
            const DimensionedField<scalar, volMesh>&
        );

        virtual tmp<fvPatchField<scalar>> clone() const
        {
            return tmp<fvPatchField<scalar>>(new mixingPlaneFvPatchField(*this));
        }

        virtual tmp<fvPatchField<scalar>> clone
        (
            const DimensionedField<scalar, volMesh>& iF
        ) const
        {
            return tmp<fvPatchField<scalar>>(new mixingPlaneFvPatchField(*this, iF));
        }


    virtual ~mixingPlaneFvPatchField() = default;


    // Member Functions

        const volScalarField& sampleField() const;

        virtual void updateCoeffs();

        virtual void write(Ostream&) const;
};

} // End namespace Foam

#endif
