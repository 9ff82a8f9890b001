{
    rho = thermo.rho();
    boundScalarField(rho, rho.name(), 1.0);
    rho.relax();

    const volScalarField rAU("rAU", 1.0/UEqn.A());
    const surfaceScalarField rhorAUf("rhorAUf", fvc::interpolate(rho*rAU));
    volVectorField HbyA(constrainHbyA(rAU*UEqn.H(), U, p_rgh));
    tUEqn.clear();

    const surfaceScalarField phig(-rhorAUf*ghf*fvc::snGrad(rho)*mesh.magSf());

    surfaceScalarField phiHbyA("phiHbyA", fvc::flux(rho*HbyA));
    MRF.makeRelative(fvc::interpolate(rho), phiHbyA);

    const bool closedVolume = adjustPhi(phiHbyA, U, p_rgh);

    phiHbyA += phig;

    constrainPressure(p_rgh, rho, U, phiHbyA, rhorAUf, MRF);
    balanceWallCrossing(p_rgh, phiHbyA, rhorAUf);

    while (simple.correctNonOrthogonal())
    {
        fvScalarMatrix p_rghEqn
        (
            fvm::laplacian(rhorAUf, p_rgh) == fvc::div(phiHbyA)
        );

        p_rghEqn.setReference(pRefCell, getRefCellValue(p_rgh, pRefCell));

        p_rghEqn.solve();

        if (simple.finalNonOrthogonalIter())
        {
            phi = phiHbyA - p_rghEqn.flux();

            p_rgh.relax();

            U = HbyA + rAU*fvc::reconstruct((phig - p_rghEqn.flux())/rhorAUf);
            U.correctBoundaryConditions();
            fvOptions.correct(U);
        }
    }

    #include "continuityErrs.H"

    boundScalarField(p_rgh, p_rgh.name(), 1.0);
    boundVectorField(U);

    p = p_rgh + rho*gh;

    if (compressible && closedVolume)
    {
        p += (initialMass - fvc::domainIntegrate(psi*p))/fvc::domainIntegrate(psi);
        p_rgh = p - rho*gh;
    }

    rho = thermo.rho();
    boundScalarField(rho, rho.name(), 1.0);
    rho.relax();

    Info<< "rho max/min : " << max(rho).value() << " " << min(rho).value() << endl;
}
