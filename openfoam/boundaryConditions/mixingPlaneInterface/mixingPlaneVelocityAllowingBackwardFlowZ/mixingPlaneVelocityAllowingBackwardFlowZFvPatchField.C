#include "mixingPlaneVelocityAllowingBackwardFlowZFvPatchField.H"
#include "mixingPlaneMapping.H"
#include "addToRunTimeSelectionTable.H"
#include "surfaceFields.H"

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
    base(p, iF)
{}


Foam::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const dictionary& dict
)
:
    base(p, iF, dict, false)
{
    checkPatchType("vector");
    readInterpolationScheme(dict);
}


Foam::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField
(
    const mixingPlaneVelocityAllowingBackwardFlowZFvPatchField& ptf,
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    base(ptf, p, iF, mapper)
{}


Foam::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField
(
    const mixingPlaneVelocityAllowingBackwardFlowZFvPatchField& ptf
)
:
    base(ptf)
{}


Foam::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField
(
    const mixingPlaneVelocityAllowingBackwardFlowZFvPatchField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    base(ptf, iF)
{}


Foam::tmp<Foam::vectorField> Foam::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField::mappedValues
(
    const mappedPatchBase& mpp,
    const fvPatch& sample,
    const char* fn
) const
{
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
        mixingPlaneMapping::patchArea(sample, patch(), fn, sourceName().c_str());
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
    tmp<vectorField> tresult(new vectorField(size()));
    vectorField& result = tresult.ref();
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


    return tresult;
}


void Foam::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField::write(Ostream& os) const
{
    fvPatchField<vector>::write(os);
    os.writeEntry("fieldName", fieldName);
    os.writeEntry("interpolationScheme", interpolationScheme);
    writeEntry("value", os);
}
