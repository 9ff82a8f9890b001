#include "mixingInterfaceFvPatchField.H"
#include "addToRunTimeSelectionTable.H"
#include "volFields.H"
#include "surfaceFields.H"

#define MIXING_VECTOR_SOURCE "mixingInterface/mixingInterfaceFvPatchVectorField"

namespace Foam
{
    makeTemplatePatchTypeField(vector, mixingInterface);
}


namespace
{
    // Unit vector around the axis at d from the origin; false on the axis
    bool circumferential(const Foam::vector& axis, const Foam::vector& d, Foam::vector& t)
    {
        using namespace Foam;
        if (mag(axis ^ d) == 0)
        {
            return false;
        }
        t = axis ^ (d/mag(d));
        t /= mag(t);
        return true;
    }

    void checkSegments(const Foam::mixingInterfacePolyPatch& pp, const char* fn)
    {
        using namespace Foam;
        if (pp.segments() < 1)
        {
            FatalIOError
            (
                fn,
                MIXING_VECTOR_SOURCE,
                __LINE__,
                pp.boundaryMesh().objectPath()
            )   << "\n    " << pp.name() << ": \"segments\" " << pp.segments()
                << " must be 1 or more: the number of copies of this side around the axis."
                << exit(FatalIOError);
        }
    }
}


template<>
void Foam::mixingInterfaceFvPatchField<Foam::vector>::updateCoeffs()
{
    if (updated())
    {
        return;
    }
    const char* fn = "mixingInterfaceFvPatchField<vector>::updateCoeffs()";

    if (internalField().name() != "U")
    {
        FatalError(fn, MIXING_VECTOR_SOURCE, __LINE__)
            << "\n    The vector specialization of mixing plane can be used only for velocity"
            << " (\"U\") boundary conditions." << exit(FatalError);
    }

    const mixingInterfacePolyPatch& own =
        refCast<const mixingInterfacePolyPatch>(patch().patch());
    const fvMesh& mesh = patch().boundaryMesh().mesh();
    const label patchi = patch().index();

    const scalarField& phiOwn = mesh.lookupObject<surfaceScalarField>("phi").boundaryField()[patchi];
    const vectorField P(patchInternalField());
    const volScalarField* rhoPtr = mesh.findObject<volScalarField>("rho");
    const scalarField* rho = rhoPtr ? &rhoPtr->boundaryField()[patchi] : nullptr;

    const fvPatch& sample = samplePatch(own, fn, MIXING_VECTOR_SOURCE);
    const fvMesh& sampleMesh = sample.boundaryMesh().mesh();
    const mixingInterfacePolyPatch& other =
        refCast<const mixingInterfacePolyPatch>(sample.patch());
    const scalarField& phiS =
        sampleMesh.lookupObject<surfaceScalarField>("phi").boundaryField()[sample.index()];
    const vectorField& US =
        sampleMesh.lookupObject<volVectorField>("U").boundaryField()[sample.index()];

    checkSegments(own, fn);
    checkSegments(other, fn);

    buildBands(own, sample);

    const vector& axis = own.axis();
    const vector& origin = own.origin();
    const scalar q = other.segments()/own.segments();

    const scalarField& aS = sample.magSf();
    const vectorField& SfS = sample.Sf();
    const vectorField& CS = sample.Cf();
    const scalarField& aO = patch().magSf();
    const vectorField& SfO = patch().Sf();
    const vectorField& CO = patch().Cf();

    vectorField result(size(), Zero);

    forAll(ownFaces_, k)
    {
        const labelList& sFaces = sampleFaces_[k];
        const scalarList& sW = sampleWeights_[k];
        scalar As = 0;
        scalar F = 0;
        scalar T = 0;
        scalar R = 0;
        forAll(sFaces, j)
        {
            const label f = sFaces[j];
            const scalar w = sW[j];
            As += aS[f]*w;
            F += w*phiS[f];
            vector t;
            if (circumferential(axis, CS[f] - origin, t))
            {
                const vector n = SfS[f]/aS[f];
                vector r = n ^ t;
                r /= mag(r);
                T += w*phiS[f]*(US[f] & t);
                R += w*phiS[f]*(US[f] & r);
            }
        }
        reduce(As, sumOp<scalar>());
        reduce(F, sumOp<scalar>());
        reduce(T, sumOp<scalar>());
        reduce(R, sumOp<scalar>());
        if (As == 0)
        {
            continue;
        }

        const labelList& oFaces = ownFaces_[k];
        const scalarList& oW = ownWeights_[k];
        const scalar Ao = bandArea(oFaces, oW, aO);
        if (Ao == 0)
        {
            continue;
        }

        const scalar Fm = F*q/Ao;
        const scalar Tm = T*q/Ao;
        const scalar Rm = R*q/Ao;

        forAll(oFaces, j)
        {
            const label f = oFaces[j];
            const scalar w = oW[j];
            const scalar un = rho ? Fm/(*rho)[f] : Fm;
            const vector m = -SfO[f]/aO[f];
            vector t;
            if (circumferential(axis, CO[f] - origin, t))
            {
                vector r = m ^ t;
                r /= mag(r);
                const bool carried = Fm*aO[f] != 0;
                const scalar ut = carried ? Tm/Fm : 0;
                const scalar ur = carried ? Rm/Fm : 0;
                result[f] += (un*m + ut*t + ur*r)*w;
            }
            else
            {
                result[f] += un*m*w;
            }
        }
    }

    if (mode_ != tMXPMode::unknown)
    {
        forAll(result, i)
        {
            if (aO[i] <= 1e-9 || (rho && (*rho)[i] <= 1e-9))
            {
                continue;
            }
            const vector n = SfO[i]/aO[i];
            // With a registered density phi is a mass flux
            const scalar un = rho ? phiOwn[i]/(aO[i]*(*rho)[i]) : phiOwn[i]/aO[i];
            const vector N = 0.5*(un + (n & result[i]))*n;
            const vector& tangential = mode_ == tMXPMode::outlet ? P[i] : result[i];
            result[i] = N + (tangential - (n & tangential)*n);
        }
    }

    operator==(result);
    report();
    fixedValueFvPatchField<vector>::updateCoeffs();
}
