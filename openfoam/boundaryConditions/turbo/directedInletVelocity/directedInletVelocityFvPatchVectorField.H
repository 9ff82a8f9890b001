#ifndef directedInletVelocityFvPatchVectorField_H
#define directedInletVelocityFvPatchVectorField_H

#include "fvPatchFields.H"
#include "surfaceFields.H"

namespace Foam
{

// Shared part of the directed-inlet velocity conditions: the names of the flux and density
// fields, the face directions (mapped with the patch, written as "inletDirection") and the
// projection of assigned values onto them. PatchFieldBase is the fixed-value or mixed condition
// the velocity is imposed through; each condition gives its face directions and face values.
template<class PatchFieldBase>
class directedInletVelocityFvPatchVectorField
:
    public PatchFieldBase
{
protected:

    // Protected data

        word phiName_;
        word rhoName_;
        vectorField inletDirection_;
        bool directionComputed_;


    // Protected Member Functions

        //- Stops with what, naming the patch, the field and its file; the error comes from
        //  function (the caller's FUNCTION_NAME)
        void fatalOnPatch(const char* function, const char* what) const;

        //- Stops where axis is the zero vector
        void checkAxis(const char* function, const vector& axis) const;

        //- Checks before the directions are first set, for function; nothing by default
        virtual void checkDirectionInputs(const char*) const
        {}

        //- The directions at the faces of the patch for function; announced and set once by
        //  updateDirection
        virtual tmp<vectorField> faceDirections(const char*) const
        {
            return inletDirection_;
        }

        //- Sets the directions from faceDirections on the first call from function
        void updateDirection(const char* function);

        //- The flux field phiName_
        const surfaceScalarField& flux() const;

        //- U as it stands for a volumetric flux, divided by the density rhoName_ for a mass
        //  flux; stops where the flux is neither
        void perFluxDensity(const char* function, vectorField& U) const;

        //- Writes phi and rho where they differ from their defaults
        void writeFluxNames(Ostream&) const;


public:

    //- The flux and density names a condition reads from its dictionary
    enum fluxNames { readsNoNames, readsPhi, readsPhiAndRho };


    // Constructors

        directedInletVelocityFvPatchVectorField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&
        );

        //- From dict: the names given by names (the others default), and "inletDirection"
        //  where readDirection (else zero)
        directedInletVelocityFvPatchVectorField
        (
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const dictionary&,
            const fluxNames names,
            const bool readDirection
        );

        directedInletVelocityFvPatchVectorField
        (
            const directedInletVelocityFvPatchVectorField&,
            const fvPatch&,
            const DimensionedField<vector, volMesh>&,
            const fvPatchFieldMapper&
        );

        directedInletVelocityFvPatchVectorField(const directedInletVelocityFvPatchVectorField&);

        directedInletVelocityFvPatchVectorField
        (
            const directedInletVelocityFvPatchVectorField&,
            const DimensionedField<vector, volMesh>&
        );


    // Member functions

        virtual void autoMap(const fvPatchFieldMapper&);
        virtual void rmap(const fvPatchField<vector>&, const labelList&);

        //- Keeps the part of pvf along the directions
        virtual void operator=(const fvPatchField<vector>& pvf);
};

} // End namespace Foam

#ifdef NoRepository
    #include "directedInletVelocityFvPatchVectorField.C"
#endif

#endif
