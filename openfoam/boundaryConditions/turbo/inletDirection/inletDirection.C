#include "inletDirection.H"
#include "error.H"
#include "volFields.H"

Foam::scalar Foam::radialTableValue
(
    const scalar r,
    const scalarList& rCoor,
    const scalarList& values
)
{
    const label n = rCoor.size();
    if (n == 0 || r < rCoor[0])
    {
        return values[0];
    }
    for (label k = 1; k < n; ++k)
    {
        if (rCoor[k] > r)
        {
            return values[k-1]
              + (values[k] - values[k-1])*(r - rCoor[k-1])/(rCoor[k] - rCoor[k-1]);
        }
    }
    return values[n-1];
}


Foam::tmp<Foam::scalarField> Foam::radialTableValues
(
    const vectorField& Cf,
    const scalarList& rCoor,
    const scalarList& values
)
{
    tmp<scalarField> tv(new scalarField(Cf.size()));
    scalarField& v = tv.ref();
    forAll(Cf, facei)
    {
        const scalar y = Cf[facei].y(), z = Cf[facei].z();
        v[facei] = radialTableValue(Foam::sqrt(y*y + z*z), rCoor, values);
    }
    return tv;
}


void Foam::checkRadialTable
(
    const dictionary& dict,
    const word& rName,
    const scalarList& rCoor,
    const word& valuesName,
    const label nValues
)
{
    if (rCoor.empty())
    {
        FatalIOErrorInFunction(dict)
            << "Entry '" << rName << "' holds no radius"
            << exit(FatalIOError);
    }
    for (label i = 1; i < rCoor.size(); ++i)
    {
        if (!(rCoor[i] > rCoor[i-1]))
        {
            FatalIOErrorInFunction(dict)
                << "Entry '" << rName << "' is not strictly ascending at index "
                << i << ": " << rCoor[i-1] << " then " << rCoor[i]
                << exit(FatalIOError);
        }
    }
    if (nValues != rCoor.size())
    {
        FatalIOErrorInFunction(dict)
            << "Entry '" << valuesName << "' holds " << nValues
            << " values but '" << rName << "' holds " << rCoor.size() << " radii"
            << exit(FatalIOError);
    }
}


Foam::tmp<Foam::vectorField> Foam::inletDirectionFromTable
(
    const vectorField& Cf,
    const scalarList& rCoor,
    const scalarList& circAng,
    const scalarList& merAng
)
{
    tmp<vectorField> tdir(new vectorField(Cf.size(), Zero));
    vectorField& dir = tdir.ref();

    forAll(Cf, facei)
    {
        const scalar y = Cf[facei].y();
        const scalar z = Cf[facei].z();
        const scalar r = Foam::sqrt(y*y + z*z);

        const scalar c = inletDirectionRad(radialTableValue(r, rCoor, circAng));
        const scalar m = inletDirectionRad(radialTableValue(r, rCoor, merAng));

        // On the axis there is no radial or circumferential direction
        const scalar yr = r > 0 ? y/r : 0;
        const scalar zr = r > 0 ? z/r : 0;

        dir[facei] = vector
        (
            Foam::cos(c)*Foam::cos(m),
            Foam::cos(c)*Foam::sin(m)*yr + Foam::sin(c)*zr,
            Foam::cos(c)*Foam::sin(m)*zr - Foam::sin(c)*yr
        );
    }

    return tdir;
}


Foam::tmp<Foam::vectorField> Foam::inletDirectionFromAxis
(
    const vectorField& Cf,
    const vector& axis,
    const point& origin,
    const scalar circAng,
    const scalar merAng,
    const bool normalise
)
{
    const scalar c = inletDirectionRad(circAng);
    const scalar m = inletDirectionRad(merAng);
    const scalar cc = Foam::cos(c), sc = Foam::sin(c);
    const scalar cm = Foam::cos(m), sm = Foam::sin(m);

    const vector a = axis/mag(axis);
    const scalar axis2 = magSqr(axis);

    tmp<vectorField> tdir(new vectorField(Cf.size(), Zero));
    vectorField& dir = tdir.ref();

    forAll(Cf, facei)
    {
        const vector d = Cf[facei] - origin;
        const vector dr = d - (d & axis)*axis/axis2;
        const scalar magDr = mag(dr);
        const vector rHat = magDr > 0 ? dr/magDr : vector(Zero);

        vector v = cc*cm*a + cc*sm*rHat + sc*(a ^ rHat);
        if (normalise)
        {
            const scalar l = mag(v);
            if (l > 0)
            {
                v /= l;
            }
        }
        dir[facei] = v;
    }

    return tdir;
}


Foam::tmp<Foam::scalarField> Foam::inverseNormalArea
(
    const fvPatch& p,
    const vectorField& d
)
{
    const scalarField ndA((p.nf() & d)*p.magSf());
    return pos(mag(ndA) - SMALL*p.magSf())/stabilise(ndA, VSMALL);
}


Foam::tmp<Foam::scalarField> Foam::inverseNormal
(
    const fvPatch& p,
    const vectorField& d
)
{
    const scalarField nd(p.nf() & d);
    return pos(mag(nd) - SMALL)/stabilise(nd, SMALL);
}


const Foam::vectorField& Foam::patchFaceCentres(const fvPatch& p)
{
    return p.boundaryMesh().mesh().Cf().boundaryField()
    [
        p.boundaryMesh().findPatchID(p.name())
    ];
}


Foam::tmp<Foam::vectorField> Foam::fluxVelocity
(
    const fvPatch& p,
    const surfaceScalarField& phi,
    const vectorField& d
)
{
    const fvsPatchField<scalar>& phip = p.patchField<surfaceScalarField, scalar>(phi);
    const scalarField invNdA(inverseNormalArea(p, d));
    return d*phip*invNdA;
}


Foam::tmp<Foam::vectorField> Foam::uniformFlowVelocity
(
    const fvPatch& p,
    const vectorField& d,
    const scalar flowRate
)
{
    const scalarField invNd(inverseNormal(p, d));
    const scalar A = gSum(p.magSf());
    const scalar a = A > 0 ? -flowRate/A : 0;
    return d*a*invNd;
}


bool Foam::perDensity
(
    const fvPatch& p,
    const surfaceScalarField& phi,
    const word& rhoName,
    vectorField& U
)
{
    if (phi.dimensions() == dimVelocity*dimArea)
    {
        return true;
    }
    if (phi.dimensions() == dimDensity*dimVelocity*dimArea)
    {
        U /= p.lookupPatchField<volScalarField, scalar>(rhoName);
        return true;
    }
    return false;
}
