#include "phaseFraction.H"
#include "phaseChangeTwoPhaseMixture.H"
#include "interfaceProperties.H"
#include "fvCFD.H"
#include "CMULES.H"
#include "subCycle.H"
#include "EulerDdtScheme.H"
#include "gaussConvectionScheme.H"
#include "upwind.H"
#include "wallFvPatch.H"
#include "wallCrossing.H"

namespace Foam
{

namespace
{

struct alphaControls
{
    label nAlphaCorr;
    label nAlphaSubCycles;
    bool MULESCorr;
    scalar icAlpha;
};


alphaControls readAlphaControls(const volScalarField& alpha1)
{
    const dictionary& dict = alpha1.mesh().solverDict(alpha1.name());

    alphaControls controls
    {
        dict.get<label>("nAlphaCorr"),
        dict.get<label>("nAlphaSubCycles"),
        dict.lookupOrDefault("MULESCorr", false),
        dict.lookupOrDefault<scalar>("icAlpha", 0)
    };

    // Without the predictor the MULES correctors are the only source of the phase flux.
    if (!controls.MULESCorr && controls.nAlphaCorr < 1)
    {
        FatalIOErrorInFunction(dict)
            << "nAlphaCorr " << controls.nAlphaCorr
            << " in the solver dictionary of " << alpha1.name()
            << " must be at least 1 without MULESCorr"
            << exit(FatalIOError);
    }

    return controls;
}


void reportFraction
(
    const char* title,
    const volScalarField& alpha1,
    const scalar mean
)
{
    Info<< title << mean
        << "  Min(" << alpha1.name() << ") = " << min(alpha1).value()
        << "  Max(" << alpha1.name() << ") = " << max(alpha1).value()
        << endl;
}


// The wall faces that fluid enters in the mesh's frame (the faces of a wall at rest that the
// moving mesh sweeps): the flux through them carries the fraction of what leaves the same wall,
// as implicit and explicit sources of the upwind predictor (whose boundary flux carries the
// cell's value) and as the boundary value of every flux.
struct wallInflow
{
    FieldField<Field, scalar> carried;
    volScalarField::Internal Sp;
    volScalarField::Internal Su;

    wallInflow(const surfaceScalarField& phi, const volScalarField& alpha1)
    :
        carried(wallCrossingValues(phi, alpha1)),
        Sp
        (
            IOobject("wallInflowSp", alpha1.time().timeName(), alpha1.mesh()),
            alpha1.mesh(),
            dimensionedScalar(phi.dimensions()/dimVolume, Zero)
        ),
        Su
        (
            IOobject("wallInflowSu", alpha1.time().timeName(), alpha1.mesh()),
            alpha1.mesh(),
            dimensionedScalar(phi.dimensions()/dimVolume, Zero)
        )
    {
        const fvMesh& mesh = alpha1.mesh();
        forAll(mesh.boundary(), patchi)
        {
            forEntering(phi, patchi, [&](label facei, label celli)
            {
                const scalar f = phi.boundaryField()[patchi][facei];
                Sp[celli] += f;
                Su[celli] -= f*carried[patchi][facei];
            });
        }
        Sp.field() /= mesh.V();
        Su.field() /= mesh.V();
    }

    template<class Op>
    static void forEntering(const surfaceScalarField& phi, const label patchi, const Op& op)
    {
        const fvPatch& patch = phi.mesh().boundary()[patchi];
        if (!isA<wallFvPatch>(patch))
        {
            return;
        }
        const scalarField& phiw = phi.boundaryField()[patchi];
        const labelUList& cells = patch.faceCells();
        forAll(phiw, facei)
        {
            if (phiw[facei] < 0)
            {
                op(facei, cells[facei]);
            }
        }
    }

    //- Sets the entering faces of an alpha1 flux to the carried fraction
    void setFlux(const surfaceScalarField& phi, surfaceScalarField& alphaPhi) const
    {
        surfaceScalarField::Boundary& alphaPhib = alphaPhi.boundaryFieldRef();
        forAll(alphaPhib, patchi)
        {
            forEntering(phi, patchi, [&](label facei, label)
            {
                alphaPhib[patchi][facei] =
                    phi.boundaryField()[patchi][facei]*carried[patchi][facei];
            });
        }
    }
};


// One solution of alpha1 over the current (sub-)time step; sets rhoPhi.
void solveAlpha
(
    const alphaControls& controls,
    phaseChangeTwoPhaseMixture& mixture,
    const interfaceProperties& interface,
    const surfaceScalarField& phi,
    const surfaceScalarField& phic,
    const volScalarField& divU,
    surfaceScalarField& rhoPhi
)
{
    volScalarField& alpha1 = mixture.alpha1();
    volScalarField& alpha2 = mixture.alpha2();
    const fvMesh& mesh = alpha1.mesh();

    const word alphaScheme("div(phi,alpha)");
    const word alpharScheme("div(phirb,alpha)");

    const surfaceScalarField phir("phir", phic*interface.nHatf());

    Pair<tmp<volScalarField>> vDotAlphal = mixture.vDotAlphal();
    const volScalarField& vDotcAlphal = vDotAlphal[0]();
    const volScalarField& vDotvAlphal = vDotAlphal[1]();
    const volScalarField vDotvmcAlphal(vDotvAlphal - vDotcAlphal);

    const wallInflow wall(phi, alpha1);

    tmp<surfaceScalarField> talphaPhi;

    if (controls.MULESCorr)
    {
        fvScalarMatrix alpha1Eqn
        (
            fv::EulerDdtScheme<scalar>(mesh).fvmDdt(alpha1)
          + fv::gaussConvectionScheme<scalar>
            (
                mesh,
                phi,
                upwind<scalar>(mesh, phi)
            ).fvmDiv(phi, alpha1)
          - fvm::Sp(divU, alpha1)
         ==
            fvm::Sp(vDotvmcAlphal, alpha1)
          + vDotcAlphal
          + fvm::Sp(wall.Sp, alpha1)
          + wall.Su
        );

        alpha1Eqn.solve();

        reportFraction
        (
            "Phase-1 volume fraction = ",
            alpha1,
            alpha1.weightedAverage(mesh.Vsc()).value()
        );

        talphaPhi = alpha1Eqn.flux();
        wall.setFlux(phi, talphaPhi.ref());
    }

    volScalarField alpha10("alpha10", alpha1);

    for (label aCorr = 0; aCorr < controls.nAlphaCorr; ++aCorr)
    {
        tmp<surfaceScalarField> talphaPhiCorr
        (
            fvc::flux(phi, alpha1, alphaScheme)
          + fvc::flux
            (
               -fvc::flux(-phir, alpha2, alpharScheme),
                alpha1,
                alpharScheme
            )
        );
        wall.setFlux(phi, talphaPhiCorr.ref());

        if (controls.MULESCorr)
        {
            talphaPhiCorr.ref() -= talphaPhi();

            volScalarField alpha100("alpha100", alpha10);
            alpha10 = alpha1;

            MULES::correct
            (
                geometricOneField(),
                alpha1,
                talphaPhi(),
                talphaPhiCorr.ref(),
                vDotvmcAlphal,
                (divU*(alpha10 - alpha100) - vDotvmcAlphal*alpha10)(),
                oneField(),
                zeroField()
            );

            // The first correction counts in full, later ones are under-relaxed by half.
            if (aCorr == 0)
            {
                talphaPhi.ref() += talphaPhiCorr();
            }
            else
            {
                alpha1 = 0.5*alpha1 + 0.5*alpha10;
                talphaPhi.ref() += 0.5*talphaPhiCorr();
            }
        }
        else
        {
            MULES::explicitSolve
            (
                geometricOneField(),
                alpha1,
                phi,
                talphaPhiCorr.ref(),
                vDotvmcAlphal,
                (divU*alpha1 + vDotcAlphal)(),
                oneField(),
                zeroField()
            );

            talphaPhi = talphaPhiCorr;
        }

        alpha2 = 1.0 - alpha1;
    }

    rhoPhi = talphaPhi()*(mixture.rho1() - mixture.rho2()) + phi*mixture.rho2();

    reportFraction
    (
        "Liquid phase volume fraction = ",
        alpha1,
        alpha1.weightedAverage(mesh.V()).value()
    );
}

} // End anonymous namespace


tmp<surfaceScalarField> solvePhaseFraction
(
    phaseChangeTwoPhaseMixture& mixture,
    interfaceProperties& interface,
    const volVectorField& U,
    const surfaceScalarField& phi,
    volScalarField& rho
)
{
    volScalarField& alpha1 = mixture.alpha1();
    const fvMesh& mesh = alpha1.mesh();
    const Time& runTime = mesh.time();

    const alphaControls controls(readAlphaControls(alpha1));

    tmp<surfaceScalarField> trhoPhi
    (
        new surfaceScalarField
        (
            IOobject
            (
                "rhoPhi",
                runTime.timeName(),
                mesh,
                IOobject::NO_READ,
                IOobject::NO_WRITE
            ),
            mesh,
            dimensionedScalar(dimMass/dimTime, Zero)
        )
    );
    surfaceScalarField& rhoPhi = trhoPhi.ref();

    mixture.correct();

    surfaceScalarField phic(interface.cAlpha()*mag(phi/mesh.magSf()));

    // Optional isotropic share of the compression
    if (controls.icAlpha > 0)
    {
        phic *= (1.0 - controls.icAlpha);
        phic += (interface.cAlpha()*controls.icAlpha)*fvc::interpolate(mag(U));
    }

    const volScalarField divU(fvc::div(phi));

    if (controls.nAlphaSubCycles > 1)
    {
        const dimensionedScalar totalDeltaT = runTime.deltaT();
        surfaceScalarField rhoPhiSum("rhoPhiSum", rhoPhi);

        for
        (
            subCycle<volScalarField> alphaSubCycle(alpha1, controls.nAlphaSubCycles);
            !(++alphaSubCycle).end();
        )
        {
            solveAlpha(controls, mixture, interface, phi, phic, divU, rhoPhi);
            rhoPhiSum += (runTime.deltaT()/totalDeltaT)*rhoPhi;
        }

        rhoPhi = rhoPhiSum;
    }
    else
    {
        solveAlpha(controls, mixture, interface, phi, phic, divU, rhoPhi);
    }

    rho == alpha1*mixture.rho1() + mixture.alpha2()*mixture.rho2();

    interface.correct();

    return trhoPhi;
}

} // End namespace Foam
