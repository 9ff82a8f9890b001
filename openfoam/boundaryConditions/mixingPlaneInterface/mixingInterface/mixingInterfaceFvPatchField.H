/*---------------------------------------------------------------------------*\
Class
    Foam::mixingInterfaceFvPatchField

Description
    Couples the two sides of a mixing-plane interface: every band of this mixingInterfacePatch
    gets the averages over the matching band of the other side's patch, each face weighted by the
    fraction of its area in each band.

    Scalars take the area-weighted band mean (with meanValue: the adjacent cells' profile shifted
    to it). Velocity ("U" only) takes the band's flux, scaled by the ratio of the two sides'
    segment counts, through this side's faces into its domain, plus the flux-weighted mean
    circumferential and in-plane components.

    \verbatim
    ".*_mxp_inlet"
    {
        type            mixingInterface;
        mode            unknown;        // optional: unknown | inlet | outlet
        meanValue       no;             // optional
        value           $internalField;
    }
    \endverbatim

SourceFiles
    mixingInterfaceFvPatchField.C
    mixingInterfaceFvPatchScalarField.C
    mixingInterfaceFvPatchVectorField.C

\*---------------------------------------------------------------------------*/

#ifndef mixingInterfaceFvPatchField_H
#define mixingInterfaceFvPatchField_H

#include "fixedValueFvPatchFields.H"
#include "mixingInterfacePolyPatch.H"
#include "Enum.H"

namespace Foam
{

//- Side of the interface
enum tMXPMode
{
    unknown,
    inlet,
    outlet
};

extern const Enum<tMXPMode> tMXPModeNames;


template<class Type>
class mixingInterfaceFvPatchField
:
    public fixedValueFvPatchField<Type>
{
    // Private Data

        //- Per band of this side: faces of this patch and of the sample patch, with weights
        List<List<label>> ownFaces_;
        List<List<label>> sampleFaces_;
        List<List<scalar>> ownWeights_;
        List<List<scalar>> sampleWeights_;

        tMXPMode mode_;
        bool bandsReady_;
        bool meanValue_;


    // Private Member Functions

        //- Builds the band lists at the first update
        void buildBands
        (
            const mixingInterfacePolyPatch& own,
            const fvPatch& samplePatch
        );

        //- The other side's mesh and patch
        const fvPatch& samplePatch
        (
            const mixingInterfacePolyPatch& own,
            const char* function,
            const char* source
        ) const;

        //- Summary line under the debug switch
        void report() const;

        //- The weighted area of a band's faces, summed over all processors
        static scalar bandArea
        (
            const labelList& faces,
            const scalarList& weights,
            const scalarField& areas
        );

        //- The same, with the weighted area integral of the values, likewise summed
        static scalar bandArea
        (
            const labelList& faces,
            const scalarList& weights,
            const scalarField& areas,
            const scalarField& values,
            scalar& integral
        );


public:

    TypeName("mixingInterface");


    // Constructors

        mixingInterfaceFvPatchField
        (
            const fvPatch&,
            const DimensionedField<Type, volMesh>&
        );

        mixingInterfaceFvPatchField
        (
            const fvPatch&,
            const DimensionedField<Type, volMesh>&,
            const dictionary&
        );

        //- Onto a new patch: the band lists are rebuilt for its faces
        mixingInterfaceFvPatchField
        (
            const mixingInterfaceFvPatchField<Type>&,
            const fvPatch&,
            const DimensionedField<Type, volMesh>&,
            const fvPatchFieldMapper&
        );

        mixingInterfaceFvPatchField(const mixingInterfaceFvPatchField<Type>&) = default;

        mixingInterfaceFvPatchField
        (
            const mixingInterfaceFvPatchField<Type>&,
            const DimensionedField<Type, volMesh>&
        );

        virtual tmp<fvPatchField<Type>> clone() const
        {
            return tmp<fvPatchField<Type>>
            (
                new mixingInterfaceFvPatchField<Type>(*this)
            );
        }

        virtual tmp<fvPatchField<Type>> clone
        (
            const DimensionedField<Type, volMesh>& iF
        ) const
        {
            return tmp<fvPatchField<Type>>
            (
                new mixingInterfaceFvPatchField<Type>(*this, iF)
            );
        }


    virtual ~mixingInterfaceFvPatchField() = default;


    // Member Functions

        tMXPMode mode() const
        {
            return mode_;
        }

        bool meanValue() const
        {
            return meanValue_;
        }

        virtual void updateCoeffs();

        virtual void write(Ostream&) const;
};


template<>
void mixingInterfaceFvPatchField<scalar>::updateCoeffs();

template<>
void mixingInterfaceFvPatchField<vector>::updateCoeffs();


typedef mixingInterfaceFvPatchField<scalar> mixingInterfaceFvPatchScalarField;
typedef mixingInterfaceFvPatchField<vector> mixingInterfaceFvPatchVectorField;

} // End namespace Foam

#ifdef NoRepository
    #include "mixingInterfaceFvPatchField.C"
#endif

#endif
