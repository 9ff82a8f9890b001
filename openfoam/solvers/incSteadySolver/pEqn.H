{
    volScalarField rAU(1.0/UEqn.A());
    volVectorField HbyA(constrainHbyA(rAU*UEqn.H(), U, p));
    surfaceScalarField phiHbyA("phiHbyA", fvc::flux(HbyA));
    MRF.makeRelative(phiHbyA);
    adjustPhi(phiHbyA, U, p);

    tmp<volScalarField> rAtU(rAU);

    if (simple.consistent())
    {
        rAtU = 1.0/(1.0/rAU - UEqn.H1());
        phiHbyA +=
            fvc::interpolate(rAtU() - rAU)*fvc::snGrad(p)*mesh.magSf();
        HbyA -= (rAU - rAtU())*fvc::grad(p);
    }

    tUEqn.clear();

    // Update the pressure BCs to ensure flux consistency
    constrainPressure(p, U, phiHbyA, rAtU(), MRF);
    // What walls at rest in a rotating zone pass nets to zero
    balanceWallCrossing(p, phiHbyA, fvc::interpolate(rAtU()));

    while (simple.correctNonOrthogonal())
    {
        fvScalarMatrix pEqn
        (
            fvm::laplacian(rAtU(), p) == fvc::div(phiHbyA)
        );

        pEqn.setReference(pRefCell, pRefValue);

        pEqn.solve();

        if (simple.finalNonOrthogonalIter())
        {
            phi = phiHbyA - pEqn.flux();
        }
    }

    #include "continuityErrs.H"

    // Explicit relaxation for the momentum corrector
    p.relax();

    if (correctPressure)
    {
        p.correctBoundaryConditions();
    }

    boundScalarField(p, "p", 1.0);

    U = HbyA - rAtU()*fvc::grad(p);
    boundVectorField(U);
    U.correctBoundaryConditions();
    fvOptions.correct(U);

    if (p_rghPtr.valid())
    {
        p_rghPtr() == p - gh;
    }
}
