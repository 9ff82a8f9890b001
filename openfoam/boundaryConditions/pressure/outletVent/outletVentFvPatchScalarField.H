#ifndef outletVentFvPatchScalarField_H
#define outletVentFvPatchScalarField_H

#include "fixedValueFvPatchFields.H"
#include "Function1.H"

namespace Foam
{

// Outlet through a flow resistance: ambient pressure plus a loss proportional to the
// dynamic pressure, under-relaxed from one time value to the next and capped from above
class outletVentFvPatchScalarField
:
    public fixedValueFvPatchScalarField
{
    // Private data

        word UName_;
        word rhoName_;
        scalarField p0_;
        autoPtr<Function1<scalar>> resistance_;
        scalar relax_;
        scalar pMax_;

        //- Pressure applied to the patch; empty until the first computation
        scalarField pRelaxed_;

        //- Set until the first update: relaxation then starts from the new pressure
        bool first_;

        //- Whether a computation has been made, and at which time value
        bool computed_;
        scalar lastTime_;

    // Private Member Functions

        scalar areaMean(const scalarField& f) const;

public:

    TypeName("outletVent");

    // Constructors

        outletVentFvPatchScalarField
        (
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&
        );

        outletVentFvPatchScalarField
        (
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&,
            const dictionary&
        );

        outletVentFvPatchScalarField
        (
            const outletVentFvPatchScalarField&,
            const fvPatch&,
            const DimensionedField<scalar, volMesh>&,
            const fvPatchFieldMapper&
        );

        outletVentFvPatchScalarField(const outletVentFvPatchScalarField&);

        virtual tmp<fvPatchScalarField> clone() const
        {
            return tmp<fvPatchScalarField>(new outletVentFvPatchScalarField(*this));
        }

        outletVentFvPatchScalarField
        (
            const outletVentFvPatchScalarField&,
            const DimensionedField<scalar, volMesh>&
        );

        virtual tmp<fvPatchScalarField> clone
        (
            const DimensionedField<scalar, volMesh>& iF
        ) const
        {
            return tmp<fvPatchScalarField>
            (
                new outletVentFvPatchScalarField(*this, iF)
            );
        }

    // Member functions

        virtual void autoMap(const fvPatchFieldMapper&);
        virtual void rmap(const fvPatchScalarField&, const labelList&);
        virtual void updateCoeffs();
        virtual void write(Ostream&) const;

        //- Update for the given patch velocities
        virtual void updateCoeffs(const vectorField& Up);
};

} // End namespace Foam

#endif
