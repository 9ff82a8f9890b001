#include "mixingPlaneVelocityFvPatchField.H"
#include "mixingPlaneMapping.H"
#include "addToRunTimeSelectionTable.H"
#include "surfaceFields.H"

namespace Foam
{
    makePatchTypeField(fvPatchVectorField, mixingPlaneVelocityFvPatchField);
}


Foam::tmp<Foam::vectorField> Foam::mixingPlaneVelocityFvPatchField::mappedValues
(
    const mappedPatchBase& mpp,
    const fvPatch& sample,
    const char* fn
) const
{
    // Cylindrical components about the x axis
    const vectorField& U = sampleField().boundaryField()[sample.index()];
    const mixingPlaneMapping::cylindricalMeans means
    (
        mpp, sample, U, patch(), vector::X, fn, sourceName().c_str()
    );
    const List<scalar>& F = means.F;
    const List<scalar>& R = means.R;
    const List<scalar>& T = means.T;
    const List<scalar>& A = means.A;

    const fvMesh& mesh = patch().boundaryMesh().mesh();
    const scalarField& rho =
        mesh.lookupObject<volScalarField>("rho").boundaryField()[patch().index()];
    const vectorField& c = patch().Cf();
    const vectorField& Sf = patch().Sf();
    const scalarField& magSf = patch().magSf();

    tmp<vectorField> tresult(new vectorField(*this));
    vectorField& result = tresult.ref();
    bool backflow = false;
    forAll(result, i)
    {
        const scalar q = -F[i]*magSf[i];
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
            FatalError(fn, sourceName().c_str(), __LINE__)
                << "\n    patch " << patch().name() << ", face " << i
                << ": the mean velocity of sample patch " << sample.name()
                << " runs along the face (or the density is 0); no velocity carries its flux."
                << exit(FatalError);
        }
        result[i] = v/mag(v)*q/(rho[i]*p);
    }
    if (returnReduce(backflow, orOp<bool>()))
    {
        WarningIn("virtual void Foam::mixingPlaneVelocityFvPatchField::updateCoeffs()")
            << "patch " << patch().name() << ", time " << db().time().timeName()
            << ": the net flow on sample patch " << sample.name()
            << " runs back into its region; the face values are kept." << endl;
    }


    return tresult;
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
