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

#include "mixingPlaneMappedFvPatchField.H"

namespace Foam
{

class mixingPlaneFvPatchField
:
    public mixingPlaneMappedFvPatchField<scalar, mixingPlaneFvPatchField>
{
    typedef mixingPlaneMappedFvPatchField<scalar, mixingPlaneFvPatchField> base;


    // Private Data

        bool meanValue;


protected:

        virtual tmp<scalarField> mappedValues
        (
            const mappedPatchBase& mpp,
            const fvPatch& sample,
            const char* fn
        ) const;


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


    virtual ~mixingPlaneFvPatchField() = default;


    // Member Functions

        virtual void write(Ostream&) const;
};

} // End namespace Foam

#endif
