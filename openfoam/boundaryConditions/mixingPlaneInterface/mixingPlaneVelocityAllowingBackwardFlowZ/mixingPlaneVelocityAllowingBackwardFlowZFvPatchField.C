#include "mixingPlaneVelocityAllowingBackwardFlowZFvPatchField.H"
#include "mixingPlaneMapping.H"
#include "addToRunTimeSelectionTable.H"
#include "surfaceFields.H"

namespace Foam
{
    makePatchTypeField(fvPatchVectorField, mixingPlaneVelocityAllowingBackwardFlowZFvPatchField);
}


Foam::tmp<Foam::vectorField> Foam::mixingPlaneVelocityAllowingBackwardFlowZFvPatchField::mappedValues
(
    const mappedPatchBase& mpp,
    const fvPatch& sample,
    const char* fn
) const
{
    // Cylindrical components about the z axis
    const vectorField& U = sampleField().boundaryField()[sample.index()];
    const mixingPlaneMapping::cylindricalMeans means
    (
        mpp, sample, U, patch(), vector::Z, fn, sourceName().c_str()
    );
    const List<scalar>& F = means.F;
    const List<scalar>& R = means.R;
    const List<scalar>& T = means.T;
    const List<scalar>& A = means.A;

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
