// Transonic pressure corrector: the compressibility carries the pressure in a convection term.
{
    rho = thermo.rho();

    const volScalarField rAU(1.0/UEqn.A());
    const surfaceScalarField rhorAUf("rhorAUf", fvc::interpolate(rho*rAU));
    // Patches that fix U pass it to HbyA; the others (inletOutlet on backflow faces
    // among them) take rAU*H, as the face flux must
    volVectorField HbyA(constrainHbyA(rAU*UEqn.H(), U, p));

    surfaceScalarField phid
    (
        "phid",
        fvc::interpolate(psi)
       *(
            (fvc::interpolate(HbyA) & mesh.Sf())
            // No time-derivative correction on the faces of rotating zones (as v1912's
            // rhoPimpleFoam): there the kept face momentum carries the relative flux and U the
            // absolute velocity, so the correction would not vanish in a steady state.
          + MRF.zeroFilter(rhorAUf*fvc::ddtCorr(rho, U, rhoUf)/fvc::interpolate(rho))
        )
    );

    fvc::makeRelative(phid, psi, U);
    MRF.makeRelative(fvc::interpolate(psi), phid);
    balanceWallCrossing(phid, p);

    while (pimple.correctNonOrthogonal())
    {
        fvScalarMatrix pEqn
        (
            fvm::ddt(psi, p)
          + fvm::div(phid, p)
          - fvm::laplacian(rhorAUf, p)
         ==
            fvOptions(psi, p, rho.name())
        );

        // Final settings on the last pressure corrector of each outer iteration, as v1912 selects them
        pEqn.solve(mesh.solver(p.select(pimple.finalInnerIter())));

        if (pimple.finalNonOrthogonalIter())
        {
            phi == pEqn.flux();
            balanceWallCrossing(phi);
        }
    }

    #include "rhoEqn.H"
    #include "compressibleContinuityErrs.H"

    boundScalarField(p, p.name(), 1.0);

    // The outer correctors before the last iterate the step's nonlinear system as SIMPLE does:
    // with relaxed momentum and unrelaxed pressure they diverge at Courant numbers above a few.
    // The momentum corrector takes the pressure relaxed by its field factor (the final corrector
    // by "pFinal", none when absent), as v1912's rhoPimpleFoam.
    p.relax();

    U = HbyA - rAU*fvc::grad(p);
    fvOptions.correct(U);
    boundVectorField(U);
    U.correctBoundaryConditions();
    K = 0.5*magSqr(U);

    setFaceField(rhoUf, rho*U, fvc::absolute(phi, rho, U));
}
