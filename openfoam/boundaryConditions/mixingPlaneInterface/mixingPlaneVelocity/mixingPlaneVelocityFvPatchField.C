#include "mixingPlaneVelocityFvPatchField.H"
#include "mixingPlaneMapping.H"
#include "addToRunTimeSelectionTable.H"
#include "interpolationCell.H"
#include "surfaceFields.H"

#define MIXING_PLANE_VELOCITY_SOURCE "mixingPlaneVelocity/mixingPlaneVelocityFvPatchField"

namespace Foam
{
    makePatchTypeField(fvPatchVectorField, mixingPlaneVelocityFvPatchField);
}


Foam::mixingPlaneVelocityFvPatchField::mixingPlaneVelocityFvPatchField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF
)
:
    fixedValueFvPatchField<vector>(p, iF),
    fieldName(iF.name()),
    setAverage(false),
    average(Zero),
    interpolationScheme(interpolationCell<vector>::typeName),
    interpolatorPtr()
{}


Foam::mixingPlaneVelocityFvPatchField::mixingPlaneVelocityFvPatchField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const dictionary& dict
)
:
    fixedValueFvPatchField<vector>(p, iF, dict, true),
    fieldName(dict.lookupOrDefault<word>("fieldName", iF.name())),
    setAverage(false),
    average(Zero),
    interpolationScheme(interpolationCell<vector>::typeName),
    interpolatorPtr()
{
    mixingPlaneMapping::checkPatchType
    (
        p,
        iF,
        "mixingPlaneVelocityFvPatchField<vector>::mixingPlaneVelocityFvPatchField\n(\n"
        "    const fvPatch& p,\n"
        "    const DimensionedField<vector, volMesh>& iF,\n"
        "    const dictionary& dict\n)\n",
        MIXING_PLANE_VELOCITY_SOURCE,
        "vector"
    );
    const mappedPatchBase& mpp = refCast<const mappedPatchBase>(p.patch());
    if (mpp.mode() == mappedPatchBase::NEARESTCELL)
    {
        interpolationScheme = dict.get<word>("interpolationScheme");
    }
}


Foam::mixingPlaneVelocityFvPatchField::mixingPlaneVelocityFvPatchField
(
    const mixingPlaneVelocityFvPatchField& ptf,
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    fixedValueFvPatchField<vector>(ptf, p, iF, mapper),
    fieldName(ptf.fieldName),
    setAverage(ptf.setAverage),
    average(ptf.average),
    interpolationScheme(ptf.interpolationScheme),
    interpolatorPtr()
{
    mixingPlaneMapping::checkPatchType
    (
        p,
        iF,
        "mixingPlaneVelocityFvPatchField<vector>::mixingPlaneVelocityFvPatchField\n(\n"
        "    const mixingPlaneVelocityFvPatchField<vector>&,\n"
        "    const fvPatch&,\n"
        "    const Field<vector>&,\n"
        "    const fvPatchFieldMapper&\n)\n",
        MIXING_PLANE_VELOCITY_SOURCE,
        "vector"
    );
}


Foam::mixingPlaneVelocityFvPatchField::mixingPlaneVelocityFvPatchField
(
    const mixingPlaneVelocityFvPatchField& ptf
)
:
    fixedValueFvPatchField<vector>(ptf),
    fieldName(ptf.fieldName),
    setAverage(ptf.setAverage),
    average(ptf.average),
    interpolationScheme(ptf.interpolationScheme),
    interpolatorPtr()
{}


Foam::mixingPlaneVelocityFvPatchField::mixingPlaneVelocityFvPatchField
(
    const mixingPlaneVelocityFvPatchField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    fixedValueFvPatchField<vector>(ptf, iF),
    fieldName(ptf.fieldName),
    setAverage(ptf.setAverage),
    average(ptf.average),
    interpolationScheme(ptf.interpolationScheme),
    interpolatorPtr()
{}


const Foam::volVectorField& Foam::mixingPlaneVelocityFvPatchField::sampleField() const
{
    return mixingPlaneMapping::sampleField<vector>(*this, fieldName);
}


const Foam::interpolation<Foam::vector>&
Foam::mixingPlaneVelocityFvPatchField::interpolator() const
{
    if (!interpolatorPtr.valid())
    {
        interpolatorPtr = interpolation<vector>::New(interpolationScheme, sampleField());
    }
    return *interpolatorPtr;
}


void Foam::mixingPlaneVelocityFvPatchField::updateCoeffs()
{
    if (updated())
    {
        return;
    }
    const mixingPlaneMapping::messageTag tag;
    const char* fn = "void mixingPlaneVelocityFvPatchField<vector>::updateCoeffs()";

    const mappedPatchBase& mpp = refCast<const mappedPatchBase>(patch().patch());
    mixingPlaneMapping::checkMode
    (
        mpp,
        "mixingPlaneVelocityFvPatchField<vector>::updateCoeffs()",
        MIXING_PLANE_VELOCITY_SOURCE
    );
    const fvPatch& sample =
        mixingPlaneMapping::samplePatch(mpp, patch(), fn, MIXING_PLANE_VELOCITY_SOURCE);
    const fvMesh& sampleMesh = sample.boundaryMesh().mesh();

    const vectorField& U = sampleField().boundaryField()[sample.index()];
    const vectorField& C = sample.Cf();
    const scalarField& a = sample.magSf();
    const scalarField& phi =
        sampleMesh.lookupObject<surfaceScalarField>("phi").boundaryField()[sample.index()];

    // Cylindrical components about the x axis; faces on the axis have no radial or tangential part
    scalar radial = 0;
    scalar tangential = 0;
    scalar axial = 0;
    forAll(U, i)
    {
        const scalar r = Foam::sqrt(sqr(C[i].y()) + sqr(C[i].z()));
        if (r > 0)
        {
            radial += (C[i].y()*U[i].y() + C[i].z()*U[i].z())/r*a[i];
            tangential += (C[i].z()*U[i].y() - C[i].y()*U[i].z())/r*a[i];
        }
        axial += U[i].x()*a[i];
    }
    const scalar area =
        mixingPlaneMapping::patchArea(sample, patch(), fn, MIXING_PLANE_VELOCITY_SOURCE);
    List<scalar> F(sample.size(), -gSum(phi)/area);
    List<scalar> R(sample.size(), returnReduce(radial, sumOp<scalar>())/area);
    List<scalar> T(sample.size(), returnReduce(tangential, sumOp<scalar>())/area);
    List<scalar> A(sample.size(), returnReduce(axial, sumOp<scalar>())/area);
    mpp.distribute(F);
    mpp.distribute(R);
    mpp.distribute(T);
    mpp.distribute(A);

    const fvMesh& mesh = patch().boundaryMesh().mesh();
    const scalarField& rho =
        mesh.lookupObject<volScalarField>("rho").boundaryField()[patch().index()];
    const vectorField& c = patch().Cf();
    const vectorField& Sf = patch().Sf();
    const scalarField& magSf = patch().magSf();

    vectorField result(*this);
    bool backflow = false;
    forAll(result, i)
    {
        const scalar q = F[i]*magSf[i];
        if (q > 0)
        {
            // Net flow on the sample patch back into its region: keep the face as it was
            backflow = true;
            continue;
        }
        if (q == 0)
        {
            result[i] = Zero;
            continue;
        }
        const scalar r = Foam::sqrt(sqr(c[i].y()) + sqr(c[i].z()));
        const scalar cy = r > 0 ? c[i].y()/r : 0;
        const scalar cz = r > 0 ? c[i].z()/r : 0;
        const vector v(A[i] >= 0 ? A[i] : 100, cy*R[i] + cz*T[i], cz*R[i] - cy*T[i]);
        const scalar p = mag(v) > 0 ? ((Sf[i]/magSf[i]) & (v/mag(v)))*magSf[i] : 0;
        if (p == 0 || rho[i] == 0)
        {
            FatalError(fn, MIXING_PLANE_VELOCITY_SOURCE, __LINE__)
                << "\n    patch " << patch().name() << ", face " << i
                << ": the mean velocity of sample patch " << sample.name()
                << " runs along the face (or the density is 0); no velocity carries its flux."
                << exit(FatalError);
        }
        result[i] = v/mag(v)*q/(rho[i]*p);
    }
    if (returnReduce(backflow, orOp<bool>()))
    {
        WarningInFunction
            << "patch " << patch().name() << ", time " << db().time().timeName()
            << ": the net flow on sample patch " << sample.name()
            << " runs back into its region; the face values are kept." << endl;
    }

    operator==(result);

    if (debug)
    {
        Info<< "mapped on field:" << internalField().name()
            << " patch:" << patch().name()
            << "  avg:" << gAverage(*this)
            << "  min:" << gMin(*this)
            << "  max:" << gMax(*this) << endl;
    }

    fixedValueFvPatchField<vector>::updateCoeffs();
}


void Foam::mixingPlaneVelocityFvPatchField::write(Ostream& os) const
{
    fvPatchField<vector>::write(os);
    os.writeEntry("fieldName", fieldName);
    os.writeEntry("setAverage", setAverage);
    os.writeEntry("average", average);
    os.writeEntry("interpolationScheme", interpolationScheme);
    writeEntry("value", os);
}
