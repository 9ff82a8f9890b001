#include "mixingPlaneVelocityFvPatchField.H"
#include "mixingPlaneMapping.H"
#include "addToRunTimeSelectionTable.H"
#include "surfaceFields.H"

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
    base(p, iF)
{}


Foam::mixingPlaneVelocityFvPatchField::mixingPlaneVelocityFvPatchField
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


Foam::mixingPlaneVelocityFvPatchField::mixingPlaneVelocityFvPatchField
(
    const mixingPlaneVelocityFvPatchField& ptf,
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    base(ptf, p, iF, mapper)
{}


Foam::mixingPlaneVelocityFvPatchField::mixingPlaneVelocityFvPatchField
(
    const mixingPlaneVelocityFvPatchField& ptf
)
:
    base(ptf)
{}


Foam::mixingPlaneVelocityFvPatchField::mixingPlaneVelocityFvPatchField
(
    const mixingPlaneVelocityFvPatchField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    base(ptf, iF)
{}


Foam::tmp<Foam::vectorField> Foam::mixingPlaneVelocityFvPatchField::mappedValues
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
        mixingPlaneMapping::patchArea(sample, patch(), fn, sourceName().c_str());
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

    tmp<vectorField> tresult(new vectorField(*this));
    vectorField& result = tresult.ref();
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
