#include "mixingPlaneVelocityAllowingBackwardFlowZFvPatchField.H"
#include "mixingPlaneMapping.H"
#include "addToRunTimeSelectionTable.H"
#include "interpolationCell.H"
#include "surfaceFields.H"

#define MIXING_PLANE_Z_SOURCE "mixingPlaneVelocityAllowingBackwardFlowZ/mixingPlaneVelocityAllowingBackwardFlowZFvPatchField"

namespace Foam
{
    makePatchTypeField(fvPatchVectorField, mixingPlaneVelocityAllowingBackwardFlowZFvPatchField);
}


Foam::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF
)
:
    fixedValueFvPatchField<vector>(p, iF),
    fieldName(iF.name()),
    interpolationScheme(interpolationCell<vector>::typeName),
    interpolatorPtr()
{}


Foam::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const dictionary& dict
)
:
    fixedValueFvPatchField<vector>(p, iF, dict, true),
    fieldName(dict.lookupOrDefault<word>("fieldName", iF.name())),
    interpolationScheme(interpolationCell<vector>::typeName),
    interpolatorPtr()
{
    mixingPlaneMapping::checkPatchType
    (
        p,
        iF,
        "mixingPlaneVelocityAllowingBackwardFlowZFvPatchField<vector>::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField\n(\n"
        "    const fvPatch& p,\n"
        "    const DimensionedField<vector, volMesh>& iF,\n"
        "    const dictionary& dict\n)\n",
        MIXING_PLANE_Z_SOURCE,
        "vector"
    );
    const mappedPatchBase& mpp = refCast<const mappedPatchBase>(p.patch());
    if (mpp.mode() == mappedPatchBase::NEARESTCELL)
    {
        interpolationScheme = dict.get<word>("interpolationScheme");
    }
}


Foam::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField
(
    const mixingPlaneVelocityAllowingBackwardFlowZFvPatchField& ptf,
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    fixedValueFvPatchField<vector>(ptf, p, iF, mapper),
    fieldName(ptf.fieldName),
    interpolationScheme(ptf.interpolationScheme),
    interpolatorPtr()
{
    mixingPlaneMapping::checkPatchType
    (
        p,
        iF,
        "mixingPlaneVelocityAllowingBackwardFlowZFvPatchField<vector>::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField\n(\n"
        "    const mixingPlaneVelocityAllowingBackwardFlowZFvPatchField<vector>&,\n"
        "    const fvPatch&,\n"
        "    const Field<vector>&,\n"
        "    const fvPatchFieldMapper&\n)\n",
        MIXING_PLANE_Z_SOURCE,
        "vector"
    );
}


Foam::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField
(
    const mixingPlaneVelocityAllowingBackwardFlowZFvPatchField& ptf
)
:
    fixedValueFvPatchField<vector>(ptf),
    fieldName(ptf.fieldName),
    interpolationScheme(ptf.interpolationScheme),
    interpolatorPtr()
{}


Foam::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField
(
    const mixingPlaneVelocityAllowingBackwardFlowZFvPatchField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    fixedValueFvPatchField<vector>(ptf, iF),
    fieldName(ptf.fieldName),
    interpolationScheme(ptf.interpolationScheme),
    interpolatorPtr()
{}


const Foam::volVectorField& Foam::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField::sampleField() const
{
    return mixingPlaneMapping::sampleField<vector>(*this, fieldName);
}


const Foam::interpolation<Foam::vector>&
Foam::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField::interpolator() const
{
    if (!interpolatorPtr.valid())
    {
        interpolatorPtr = interpolation<vector>::New(interpolationScheme, sampleField());
    }
    return *interpolatorPtr;
}


void Foam::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField::updateCoeffs()
{
    if (updated())
    {
        return;
    }
    const mixingPlaneMapping::messageTag tag;
    const char* fn = "void mixingPlaneVelocityAllowingBackwardFlowZFvPatchField<vector>::updateCoeffs()";

    const mappedPatchBase& mpp = refCast<const mappedPatchBase>(patch().patch());
    mixingPlaneMapping::checkMode
    (
        mpp,
        "mixingPlaneVelocityAllowingBackwardFlowZFvPatchField<vector>::updateCoeffs()",
        MIXING_PLANE_Z_SOURCE
    );
    const fvPatch& sample =
        mixingPlaneMapping::samplePatch(mpp, patch(), fn, MIXING_PLANE_Z_SOURCE);
    const fvMesh& sampleMesh = sample.boundaryMesh().mesh();

    const vectorField& U = sampleField().boundaryField()[sample.index()];
    const vectorField& C = sample.Cf();
    const scalarField& a = sample.magSf();
    const scalarField& phi =
        sampleMesh.lookupObject<surfaceScalarField>("phi").boundaryField()[sample.index()];

    // Cylindrical components about the z axis; faces on the axis have no radial or tangential part
    scalar radial = 0;
    scalar tangential = 0;
    scalar axial = 0;
    forAll(U, i)
    {
        const scalar r = Foam::sqrt(sqr(C[i].x()) + sqr(C[i].y()));
        if (r > 0)
        {
            radial += (C[i].x()*U[i].x() + C[i].y()*U[i].y())/r*a[i];
            tangential += (C[i].y()*U[i].x() - C[i].x()*U[i].y())/r*a[i];
        }
        axial += U[i].z()*a[i];
    }
    const scalar area =
        mixingPlaneMapping::patchArea(sample, patch(), fn, MIXING_PLANE_Z_SOURCE);
    List<scalar> F(sample.size(), gSum(phi)/area);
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
    const scalarField& magSf = patch().magSf();

    const scalar small = 1e-9;
    vectorField result(size());
    label bounded = 0;
    forAll(result, i)
    {
        const scalar r = Foam::sqrt(sqr(c[i].x()) + sqr(c[i].y()));
        const scalar cx = r > 0 ? c[i].x()/r : 0;
        const scalar cy = r > 0 ? c[i].y()/r : 0;
        const vector v(cx*R[i] + cy*T[i], cy*R[i] - cx*T[i], A[i]);
        const vector e(cx, cy, 0);
        const scalar p = (e & v)*magSf[i];
        if (mag(v) < small || mag(p) < small || rho[i] == 0)
        {
            result[i] = vector(small, small, small);
            ++bounded;
            continue;
        }
        const scalar q = F[i]*magSf[i];
        result[i] = v*mag(q/(rho[i]*p));
    }
    if (bounded)
    {
        Info<< "mixingPlaneVelocityAllowingBackwardFlowZ: BOUNDING velocity to "
            << "(" << small << ", " << small << ", " << small << ")"
            << " m.s^-1 !  Bounded in " << bounded << " faces." << endl;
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


void Foam::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField::write(Ostream& os) const
{
    fvPatchField<vector>::write(os);
    os.writeEntry("fieldName", fieldName);
    os.writeEntry("interpolationScheme", interpolationScheme);
    writeEntry("value", os);
}
