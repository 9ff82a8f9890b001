volScalarField rAU(1.0/UEqn.A());
// Patches that fix U pass it to HbyA; the others (inletOutlet on backflow faces
// among them) take rAU*H, as the face flux must
volVectorField HbyA(constrainHbyA(rAU*UEqn.H(), U, p));

surfaceScalarField phiHbyA
(
    "phiHbyA",
    (fvc::interpolate(HbyA) & mesh.Sf())
  + fvc::interpolate(rAU)*(mesh.dynamic() ? fvc::ddtCorr(U, Uf) : fvc::ddtCorr(U, phi))
);

MRF.makeRelative(phiHbyA);

if (p.needReference())
{
    fvc::makeRelative(phiHbyA, U);
    adjustPhi(phiHbyA, U, p);
    fvc::makeAbsolute(phiHbyA, U);
}

tmp<volScalarField> rAtU(rAU);

if (pimple.consistent())
{
    rAtU = 1.0/max(1.0/rAU - UEqn.H1(), 0.1/rAU);
    phiHbyA +=
        fvc::interpolate(rAtU() - rAU)*fvc::snGrad(p)*mesh.magSf();
    HbyA -= (rAU - rAtU())*fvc::grad(p);
}

if (pimple.nCorrPISO() <= 1)
{
    tUEqn.clear();
}

surfaceScalarField rAUf("rAUf", fvc::interpolate(rAtU()));

// Flux-consistent gradient on fixed-flux pressure patches, from the face coefficient rAUf
constrainPressure(p, U, phiHbyA, rAUf, MRF);

// What walls at rest in a rotating zone pass nets to zero; a moving mesh's walls keep their flux
if (!mesh.moving())
{
    balanceWallCrossing(p, phiHbyA, rAUf);
}

while (pimple.correctNonOrthogonal())
{
    fvScalarMatrix pEqn
    (
        fvm::laplacian(rAUf, p) == fvc::div(phiHbyA)
    );

    pEqn.setReference(pRefCell, pRefValue);

    // Final settings on the last pressure corrector of each outer iteration, as v1912 selects them
    pEqn.solve(mesh.solver(p.select(pimple.finalInnerIter())));

    if (pimple.finalNonOrthogonalIter())
    {
        phi = phiHbyA - pEqn.flux();
    }
}

#include "continuityErrs.H"

// Explicit relaxation for the momentum corrector
p.relax();
boundScalarField(p, "p", 1.0);

U = HbyA - rAtU*fvc::grad(p);
fvOptions.correct(U);
boundVectorField(U);
U.correctBoundaryConditions();

setFaceField(Uf, U, phi);

// Flux relative to the mesh motion
fvc::makeRelative(phi, U);

if (p_rghPtr.valid())
{
    p_rghPtr() == p - gh;
}
