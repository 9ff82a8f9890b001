/*---------------------------------------------------------------------------*\
Class
    Foam::mixingPlaneMappedFvPatchField

Description
    What the mapped mixing-plane conditions share: their entries, constructors and clones, the
    sampled field and its interpolator, and the update around the values a condition derives
    from its sample patch. The condition class is the second parameter; its type name names the
    condition in messages ("<type>FvPatchField<scalar>::...") and its debug switch governs the
    summary after each update.

SourceFiles
    mixingPlaneMappedFvPatchField.C

\*---------------------------------------------------------------------------*/

#ifndef mixingPlaneMappedFvPatchField_H
#define mixingPlaneMappedFvPatchField_H

#include "fixedValueFvPatchFields.H"
#include "volFieldsFwd.H"
#include "interpolation.H"
#include "mappedPatchBase.H"

namespace Foam
{

template<class Type, class Condition>
class mixingPlaneMappedFvPatchField
:
    public fixedValueFvPatchField<Type>
{
protected:

    // Protected Data

        word fieldName;

        //- Read and written only by the conditions that have these entries
        bool setAverage;
        Type average;

        word interpolationScheme;

        //- Built on first use, not used by the update
        mutable autoPtr<interpolation<Type>> interpolatorPtr;


    // Protected Member Functions

        //- The condition's class name followed by what
        static std::string functionName(const char* what);

        //- "<type>/<type>FvPatchField": where the condition's messages come from
        static std::string sourceName();

        //- The name of the dictionary constructor, for its messages
        static std::string dictConstructorName();

        //- Stops unless the patch is a mappedPatchBase, "kind" naming the patch's type
        void checkPatchType(const char* kind) const;

        //- The interpolation scheme is read only when the mapping samples the nearest cell
        void readInterpolationScheme(const dictionary&);

        //- Reads "setAverage" and "average" only with readAverage; the condition checks the
        //  patch and reads the scheme itself, so that it reads its entries in its own order
        mixingPlaneMappedFvPatchField
        (
            const fvPatch&,
            const DimensionedField<Type, volMesh>&,
            const dictionary&,
            const bool readAverage
        );

        //- The face values from the sample patch; fn names the update in messages
        virtual tmp<Field<Type>> mappedValues
        (
            const mappedPatchBase& mpp,
            const fvPatch& sample,
            const char* fn
        ) const = 0;


public:

    // Constructors

        mixingPlaneMappedFvPatchField
        (
            const fvPatch&,
            const DimensionedField<Type, volMesh>&
        );

        //- Checks the patch, then reads the scheme
        mixingPlaneMappedFvPatchField
        (
            const fvPatch&,
            const DimensionedField<Type, volMesh>&,
            const dictionary&
        );

        mixingPlaneMappedFvPatchField
        (
            const mixingPlaneMappedFvPatchField&,
            const fvPatch&,
            const DimensionedField<Type, volMesh>&,
            const fvPatchFieldMapper&
        );

        mixingPlaneMappedFvPatchField(const mixingPlaneMappedFvPatchField&);

        mixingPlaneMappedFvPatchField
        (
            const mixingPlaneMappedFvPatchField&,
            const DimensionedField<Type, volMesh>&
        );

        virtual tmp<fvPatchField<Type>> clone() const
        {
            return tmp<fvPatchField<Type>>
            (
                new Condition(static_cast<const Condition&>(*this))
            );
        }

        virtual tmp<fvPatchField<Type>> clone
        (
            const DimensionedField<Type, volMesh>& iF
        ) const
        {
            return tmp<fvPatchField<Type>>
            (
                new Condition(static_cast<const Condition&>(*this), iF)
            );
        }


    virtual ~mixingPlaneMappedFvPatchField() = default;


    // Member Functions

        const GeometricField<Type, fvPatchField, volMesh>& sampleField() const;

        const interpolation<Type>& interpolator() const;

        virtual void updateCoeffs();
};

} // End namespace Foam

#ifdef NoRepository
    #include "mixingPlaneMappedFvPatchField.C"
#endif

#endif
