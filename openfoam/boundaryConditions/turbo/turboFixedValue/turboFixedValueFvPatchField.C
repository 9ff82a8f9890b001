#include "turboFixedValueFvPatchField.H"

namespace Foam
{
namespace turboFixedValueProfile
{
    // Scalars take the table value as it is
    inline scalar atFace(const scalar v, const bool, const vector&, const vector&, const vector&)
    {
        return v;
    }

    // (axial, radial, circumferential) components turned into Cartesian ones; on the axis
    // (radial direction zero) only the axial part remains
    inline vector atFace
    (
        const vector& v,
        const bool rotate,
        const vector& a,
        const vector& rHat,
        const vector& tHat
    )
    {
        if (!rotate)
        {
            return v;
        }
        return v.x()*a + v.y()*rHat + v.z()*tHat;
    }
}
}


static const char* const turboFixedValueCtorName =
    "turboFixedValueFvPatchField::turboFixedValueFvPatchField(fvPatch const & p, "
    "DimensionedField<Type,volMesh> const & iF, dictionary const & dict)";


template<class Type>
Foam::turboFixedValueFvPatchField<Type>::turboFixedValueFvPatchField
(
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF
)
:
    fixedValueFvPatchField<Type>(p, iF),
    axis_(Zero),
    useH_(false),
    artTransform_(),
    coords_(),
    values_(),
    interpolation_(),
    computed_(false),
    faceValues_()
{}


template<class Type>
Foam::turboFixedValueFvPatchField<Type>::turboFixedValueFvPatchField
(
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF,
    const dictionary& dict
)
:
    fixedValueFvPatchField<Type>(p, iF, dict, false),
    axis_(dict.get<vector>("axis")),
    useH_(false),
    artTransform_(dict.lookupOrDefault<word>("artTransform", "off")),
    coords_(),
    values_(dict.get<List<Type>>("values")),
    interpolation_(dict.lookupOrDefault<word>("interpolation", "linear")),
    computed_(false),
    faceValues_(p.size(), Zero)
{
    if (artTransform_ != "on" && artTransform_ != "off")
    {
        FatalIOErrorIn(turboFixedValueCtorName, dict)
            << "Provided value of \"artTransform\" parameter is: " << artTransform_
            << ". Parameter \"artTransform\" should be \"on\" or \"off\"!"
            << exit(FatalIOError);
    }

    word coordsName("r");
    if (dict.found("r"))
    {
        coords_ = dict.get<scalarList>("r");
    }
    else if (dict.found("h"))
    {
        coordsName = "h";
        useH_ = true;
        coords_ = dict.get<scalarList>("h");
    }
    else
    {
        FatalIOErrorIn(turboFixedValueCtorName, dict)
            << "Please supply either 'h' or" << " 'r'"
            << exit(FatalIOError);
    }

    if (coords_.size() != values_.size())
    {
        FatalIOErrorIn(turboFixedValueCtorName, dict)
            << "Provided array of coordinates and array of values have diffent length "
            << "\nSize of coordinates array = " << coords_.size()
            << "\nSize of values array = " << values_.size() << "."
            << exit(FatalIOError);
    }

    if (interpolation_ != "linear" && interpolation_ != "constant")
    {
        FatalIOErrorIn(turboFixedValueCtorName, dict)
            << "Provided value of \"interpolation\" parameter is: " << interpolation_
            << ". Parameter \"interpolation\" should be \"linear\" or \"constant\"!"
            << exit(FatalIOError);
    }

    // A table to look up in: not empty, coordinates strictly ascending
    if (coords_.empty())
    {
        FatalIOErrorIn(turboFixedValueCtorName, dict)
            << "Entry '" << coordsName << "' holds no coordinate"
            << exit(FatalIOError);
    }
    for (label i = 1; i < coords_.size(); ++i)
    {
        if (!(coords_[i] > coords_[i-1]))
        {
            FatalIOErrorIn(turboFixedValueCtorName, dict)
                << "Entry '" << coordsName << "' is not strictly ascending at index "
                << i << ": " << coords_[i-1] << " then " << coords_[i]
                << exit(FatalIOError);
        }
    }

    fvPatchField<Type>::operator=(Field<Type>("value", dict, p.size()));
}


template<class Type>
Foam::turboFixedValueFvPatchField<Type>::turboFixedValueFvPatchField
(
    const turboFixedValueFvPatchField<Type>& ptf,
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    fixedValueFvPatchField<Type>(ptf, p, iF, mapper),
    axis_(ptf.axis_),
    useH_(ptf.useH_),
    artTransform_(ptf.artTransform_),
    coords_(ptf.coords_),
    values_(ptf.values_),
    interpolation_(ptf.interpolation_),
    // The faces may have changed: the profile is evaluated again on the new ones
    computed_(false),
    faceValues_(p.size(), Zero)
{}


template<class Type>
Foam::turboFixedValueFvPatchField<Type>::turboFixedValueFvPatchField
(
    const turboFixedValueFvPatchField<Type>& ptf
)
:
    fixedValueFvPatchField<Type>(ptf),
    axis_(ptf.axis_),
    useH_(ptf.useH_),
    artTransform_(ptf.artTransform_),
    coords_(ptf.coords_),
    values_(ptf.values_),
    interpolation_(ptf.interpolation_),
    computed_(ptf.computed_),
    faceValues_(ptf.faceValues_)
{}


template<class Type>
Foam::turboFixedValueFvPatchField<Type>::turboFixedValueFvPatchField
(
    const turboFixedValueFvPatchField<Type>& ptf,
    const DimensionedField<Type, volMesh>& iF
)
:
    fixedValueFvPatchField<Type>(ptf, iF),
    axis_(ptf.axis_),
    useH_(ptf.useH_),
    artTransform_(ptf.artTransform_),
    coords_(ptf.coords_),
    values_(ptf.values_),
    interpolation_(ptf.interpolation_),
    computed_(ptf.computed_),
    faceValues_(ptf.faceValues_)
{}


template<class Type>
Type Foam::turboFixedValueFvPatchField<Type>::interp
(
    const scalar x0,
    const List<scalar>& x,
    const List<Type>& y
) const
{
    const label n = x.size();

    if (n == 1 || x0 <= x[0])
    {
        return y[0];
    }

    if (interpolation_ == "constant")
    {
        if (x0 >= 0.5*(x[n-2] + x[n-1]))
        {
            return y[n-1];
        }
        for (label i = 1; i < n; ++i)
        {
            if (x[i-1] < x0 && x0 <= x[i])
            {
                return (x0 <= 0.5*(x[i-1] + x[i])) ? y[i-1] : y[i];
            }
        }
    }
    else
    {
        if (x0 >= x[n-1])
        {
            return y[n-1];
        }
        for (label i = 1; i < n; ++i)
        {
            if (x[i-1] < x0 && x0 < x[i])
            {
                return ((x[i] - x0)*y[i-1] + (x0 - x[i-1])*y[i])/(x[i] - x[i-1]);
            }
            if (x0 == x[i])
            {
                return y[i];
            }
        }
    }

    FatalErrorIn
    (
        "turboFixedValueFvPatchField::interp(scalar x0, List<scalar> const & x, "
        "List<T> const & y)"
    )   << "Unknown Error: " << exit(FatalError);

    return y[0];
}


template<class Type>
void Foam::turboFixedValueFvPatchField<Type>::computeProfile()
{
    if (computed_)
    {
        return;
    }

    if (mag(axis_) == 0)
    {
        FatalErrorIn("turboFixedValueFvPatchField::updateCoeffs()")
            << "Rotation axis must be a non-zero vector!\n"
            << exit(FatalError);
    }

    const vector a(axis_/mag(axis_));
    const bool rotate = !useH_ || artTransform_ == "on";

    const vectorField& Cf = this->patch().Cf();

    faceValues_.setSize(Cf.size());
    forAll(Cf, facei)
    {
        const vector& C = Cf[facei];
        const vector d(C - (C & a)*a);
        const scalar rho = mag(d);

        vector rHat(Zero);
        vector tHat(Zero);
        if (rho != 0)
        {
            rHat = d/rho;
            tHat = a ^ rHat;
            tHat /= mag(tHat);
        }

        const Type v(interp(useH_ ? (C & a) : rho, coords_, values_));
        faceValues_[facei] = turboFixedValueProfile::atFace(v, rotate, a, rHat, tHat);
    }

    computed_ = true;
}


template<class Type>
void Foam::turboFixedValueFvPatchField<Type>::autoMap(const fvPatchFieldMapper& m)
{
    fixedValueFvPatchField<Type>::autoMap(m);
    // The stored profile belonged to the old faces
    computed_ = false;
    faceValues_.setSize(this->size());
}


template<class Type>
void Foam::turboFixedValueFvPatchField<Type>::rmap
(
    const fvPatchField<Type>& ptf,
    const labelList& addr
)
{
    fixedValueFvPatchField<Type>::rmap(ptf, addr);
    computed_ = false;
    faceValues_.setSize(this->size());
}


template<class Type>
void Foam::turboFixedValueFvPatchField<Type>::updateCoeffs()
{
    if (this->updated())
    {
        return;
    }

    computeProfile();
    fvPatchField<Type>::operator==(faceValues_);

    fixedValueFvPatchField<Type>::updateCoeffs();
}


template<class Type>
void Foam::turboFixedValueFvPatchField<Type>::write(Ostream& os) const
{
    fvPatchField<Type>::write(os);
    os  << "        axis    ( " << axis_.x() << " " << axis_.y() << " " << axis_.z()
        << " );" << endl;
    os.writeEntry("artTransform", artTransform_);
    os.writeEntry(useH_ ? "h" : "r", coords_);
    os.writeEntry("interpolation", interpolation_);
    os.writeEntry("values", values_);
    this->writeEntry("value", os);
}


template<class Type>
void Foam::turboFixedValueFvPatchField<Type>::operator=(const fvPatchField<Type>&)
{
    // The profile, not the argument; evaluated first when no update has done it yet
    computeProfile();
    fvPatchField<Type>::operator=(faceValues_);
}
