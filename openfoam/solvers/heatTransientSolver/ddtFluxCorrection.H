// The time-derivative correction of the flux under an Euler scheme: the old mass flux less the
// flux of the old rho*U, over deltaT, in full on every face. On a boundary the old velocity is the
// one HbyA takes there (the cells' next to a patch that U may be assigned on, such as an outlet
// with backflow, which v1912 leaves without correction); where U is fixed and HbyA takes it, the
// correction is zero, as v1912's. Under any other scheme, v1912's ddtCorr.
inline Foam::tmp<Foam::surfaceScalarField> ddtFluxCorrection
(
    const Foam::volScalarField& rho,
    const Foam::volVectorField& U,
    const Foam::surfaceScalarField& phi,
    const Foam::volScalarField& p
)
{
    using namespace Foam;

    const fvMesh& mesh = U.mesh();
    const word scheme("ddt(" + rho.name() + ',' + U.name() + ')');
    const ITstream& schemeData = mesh.ddtScheme(scheme);
    if (schemeData.empty() || !schemeData[0].isWord() || schemeData[0].wordToken() != "Euler")
    {
        return fvc::ddtCorr(rho, U, phi);
    }

    volVectorField rhoU0("rhoU0", rho.oldTime()*U.oldTime());
    volVectorField::Boundary& rhoU0bf = rhoU0.boundaryFieldRef();
    forAll(rhoU0bf, patchi)
    {
        if
        (
            !rhoU0bf[patchi].coupled()
         && U.boundaryField()[patchi].assignable()
         && !isA<fixedFluxExtrapolatedPressureFvPatchScalarField>(p.boundaryField()[patchi])
        )
        {
            rhoU0bf[patchi] = rhoU0bf[patchi].patchInternalField();
        }
    }

    tmp<surfaceScalarField> tcorr
    (
        new surfaceScalarField
        (
            "ddtFluxCorrection",
            (phi.oldTime() - fvc::flux(rhoU0))/mesh.time().deltaT()
        )
    );
    surfaceScalarField::Boundary& corrbf = tcorr.ref().boundaryFieldRef();
    forAll(corrbf, patchi)
    {
        if (U.boundaryField()[patchi].fixesValue() && !U.boundaryField()[patchi].assignable())
        {
            corrbf[patchi] = 0.0;
        }
    }
    return tcorr;
}
