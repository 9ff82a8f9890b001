#ifndef turboFixedValueFvPatchField_H
#define turboFixedValueFvPatchField_H

#include "fixedValueFvPatchFields.H"

namespace Foam
{

// Fixed value from a table over the distance from a machine axis (r) or the position along it
// (h); vector values of r tables (and of h tables with artTransform on) are axial, radial and
// circumferential components
template<class Type>
class turboFixedValueFvPatchField
:
    public fixedValueFvPatchField<Type>
{
    // Private data

        vector axis_;
        bool useH_;
        word artTransform_;
        scalarList coords_;
        List<Type> values_;
        word interpolation_;

        //- Set once faceValues_ holds the profile
        bool computed_;
        Field<Type> faceValues_;

    // Private member functions

        //- Evaluates the profile at the face centres unless it is held already
        void computeProfile();

public:

    TypeName("turboFixedValue");

    // Constructors

        turboFixedValueFvPatchField
        (
            const fvPatch&,
            const DimensionedField<Type, volMesh>&
        );

        turboFixedValueFvPatchField
        (
            const fvPatch&,
            const DimensionedField<Type, volMesh>&,
            const dictionary&
        );

        turboFixedValueFvPatchField
        (
            const turboFixedValueFvPatchField<Type>&,
            const fvPatch&,
            const DimensionedField<Type, volMesh>&,
            const fvPatchFieldMapper&
        );

        turboFixedValueFvPatchField(const turboFixedValueFvPatchField<Type>&);

        virtual tmp<fvPatchField<Type>> clone() const
        {
            return tmp<fvPatchField<Type>>
            (
                new turboFixedValueFvPatchField<Type>(*this)
            );
        }

        turboFixedValueFvPatchField
        (
            const turboFixedValueFvPatchField<Type>&,
            const DimensionedField<Type, volMesh>&
        );

        virtual tmp<fvPatchField<Type>> clone
        (
            const DimensionedField<Type, volMesh>& iF
        ) const
        {
            return tmp<fvPatchField<Type>>
            (
                new turboFixedValueFvPatchField<Type>(*this, iF)
            );
        }

    // Member functions

        //- Table lookup: linear or nearest point, end values outside the table
        Type interp(const scalar x0, const List<scalar>& x, const List<Type>& y) const;

        virtual void autoMap(const fvPatchFieldMapper&);
        virtual void rmap(const fvPatchField<Type>&, const labelList&);
        virtual void updateCoeffs();
        virtual void write(Ostream&) const;

    // Member operators

        virtual void operator=(const fvPatchField<Type>&);
};

} // End namespace Foam

#ifdef NoRepository
    #include "turboFixedValueFvPatchField.C"
#endif

#endif
