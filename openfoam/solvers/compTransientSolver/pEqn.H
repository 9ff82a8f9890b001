// Transonic pressure corrector: the compressibility carries the pressure in a convection term.
{
    rho = thermo.rho();

    const volScalarField rAU(1.0/UEqn.A());
    const surfaceScalarField rhorAUf("rhorAUf", fvc::interpolate(rho*rAU));
    volVectorField HbyA("HbyA", U);
    HbyA = rAU*UEqn.H();

    // From a steady state under Euler the old absolute mass flux (on a moving mesh the flux of the
    // old face momentum) is kept in full, weighed by the diagonal before relaxation;
    // otherwise v1912's ddtCorr.
    tmp<surfaceScalarField> tddtCorr;
    if (fromSteadyState && eulerDdt(mesh, "ddt(rho,U)"))
    {
        tmp<surfaceScalarField> phiAbs0;
        if (mesh.dynamic())
        {
            phiAbs0 = mesh.Sf() & rhoUf.oldTime();
        }
        else
        {
            phiAbs0 = new surfaceScalarField("phiAbs0", phi.oldTime());
            MRF.makeAbsolute(fvc::interpolate(rho.oldTime()), phiAbs0.ref());
        }
        tddtCorr =
            fvc::interpolate(rho/AU)*ddtFluxCorrection(rho, U, phiAbs0(), p);
    }
    else
    {
        tddtCorr = rhorAUf*fvc::ddtCorr(rho, U, rhoUf);
    }

    surfaceScalarField phid
    (
        "phid",
        fvc::interpolate(psi)
       *(
            (fvc::interpolate(HbyA) & mesh.Sf())
          + tddtCorr/fvc::interpolate(rho)
        )
    );
    tddtCorr.clear();

    fvc::makeRelative(phid, psi, U);
    MRF.makeRelative(fvc::interpolate(psi), phid);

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
        }
    }

    #include "rhoEqn.H"
    #include "compressibleContinuityErrs.H"

    boundScalarField(p, p.name(), 1.0);

    U = HbyA - rAU*fvc::grad(p);
    fvOptions.correct(U);
    boundVectorField(U);
    U.correctBoundaryConditions();
    K = 0.5*magSqr(U);

    rhoUf = fvc::interpolate(rho*U);
    const surfaceVectorField n(mesh.Sf()/mesh.magSf());
    rhoUf += n*(fvc::absolute(phi, rho, U)/mesh.magSf() - (n & rhoUf));
}
