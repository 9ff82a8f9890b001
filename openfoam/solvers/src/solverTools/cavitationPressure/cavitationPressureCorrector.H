// Pressure corrector of both cavitation programs: the buoyancy and surface-tension flux, the
// p_rgh equation with the phase-change source, then the flux and velocity of the last corrector.
// Needs rAU, rAUf, HbyA and phiHbyA.
surfaceScalarField phig
(
    (
        interface.surfaceTensionForce()
      - ghf*fvc::snGrad(rho)
    )*rAUf*mesh.magSf()
);

phiHbyA += phig;

// Flux-consistent gradient on fixed-flux pressure patches
constrainPressure(p_rgh, U, phiHbyA, rAUf);

Pair<tmp<volScalarField>> vDotP = mixture->vDotP();
const volScalarField& vDotcP = vDotP[0]();
const volScalarField& vDotvP = vDotP[1]();

while (pimple.correctNonOrthogonal())
{
    fvScalarMatrix p_rghEqn
    (
        fvc::div(phiHbyA) - fvm::laplacian(rAUf, p_rgh)
      - (vDotvP - vDotcP)*(mixture->pSat() - rho*gh)
      + fvm::Sp(vDotvP - vDotcP, p_rgh)
    );

    p_rghEqn.setReference(pRefCell, pRefValue);

    // Final settings on the last pressure corrector of each outer iteration, as v1912 selects them
    p_rghEqn.solve(mesh.solver(p_rgh.select(pimple.finalInnerIter())));

    if (pimple.finalNonOrthogonalIter())
    {
        phi = phiHbyA + p_rghEqn.flux();

        U = HbyA + rAU*fvc::reconstruct((phig + p_rghEqn.flux())/rAUf);
        U.correctBoundaryConditions();
        fvOptions.correct(U);
    }
}
