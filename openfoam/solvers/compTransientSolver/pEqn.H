// Transonic pressure corrector: the compressibility carries the pressure in a convection term.
{
    rho = thermo.rho();

    const volScalarField rAU(1.0/UEqn.A());
    const surfaceScalarField rhorAUf("rhorAUf", fvc::interpolate(rho*rAU));
    volVectorField HbyA("HbyA", U);
    HbyA = rAU*UEqn.H();

    // From a steady start the old absolute mass flux kept in full (weighed by the diagonal
    // before relaxation) in the share oldFluxShare, the rest v1912's ddtCorr
    tmp<surfaceScalarField> tddtCorr = start.ddtCorrection
    (
        mesh,
        "ddt(rho,U)",
        &MRF,
        [&]() -> tmp<surfaceScalarField>
        {
            return ddtFluxCorrection
            (
                fvc::interpolate(rho/AU),
                rho,
                U,
                steadyStateStart::oldAbsoluteFlux(rhoUf, phi, &MRF, &rho.oldTime()),
                p
            );
        },
        [&]() -> tmp<surfaceScalarField>
        {
            return rhorAUf*fvc::ddtCorr(rho, U, rhoUf);
        }
    );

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

    // While a share of the old flux is kept, the flux the pressure starts from made conservative
    // across the sliding interfaces
    if (start.rebalancesInterfaces(mesh, "ddt(rho,U)", &MRF, p))
    {
        makeConservativeOnCyclicAMI(phid);
    }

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

    setFaceField(rhoUf, rho*U, fvc::absolute(phi, rho, U));
}
