// Pressure: transonic form with a convective pressure term, else the consistent form.
{
    rho = thermo.rho();
    boundScalarField(rho, rho.name(), 1.0);
    if (!transonic)
    {
        rho.relax();
    }

    const volScalarField pPrev("pPrev", p);
    const volScalarField AU(UEqn.A());
    const volScalarField AtU(AU - UEqn.H1());
    U = UEqn.H()/AU;
    const volScalarField rAU(1.0/AU);
    tUEqn.clear();

    bool closedVolume = false;

    if (transonic)
    {
        Info<< "Using \"transonic\" " << endl;

        surfaceScalarField phid
        (
            "phid",
            fvc::interpolate(psi)*(fvc::interpolate(U) & mesh.Sf())
        );
        MRF.makeRelative(fvc::interpolate(psi), phid);
        balanceWallCrossing(phid, p);

        while (simple.correctNonOrthogonal())
        {
            fvScalarMatrix pEqn
            (
                fvm::div(phid, p)
              - fvm::laplacian(rho*rAU, p)
             ==
                fvOptions(psi, p, rho.name())
            );

            pEqn.relax();
            fvOptions.constrain(pEqn);
            pEqn.setReference(pRefCell, pRefValue);
            pEqn.solve();

            if (simple.finalNonOrthogonalIter())
            {
                phi == pEqn.flux();
                balanceWallCrossing(phi);
            }
        }
    }
    else
    {
        phi = fvc::interpolate(rho*U) & mesh.Sf();
        MRF.makeRelative(fvc::interpolate(rho), phi);
        balanceWallCrossing(phi);
        closedVolume = adjustPhi(phi, U, p);

        phi += fvc::interpolate(rho/AtU - rho/AU)*fvc::snGrad(p)*mesh.magSf();

        while (simple.correctNonOrthogonal())
        {
            fvScalarMatrix pEqn
            (
                fvc::div(phi)
              - fvm::laplacian(rho/AtU, p)
             ==
                fvOptions(psi, p, rho.name())
            );

            pEqn.setReference(pRefCell, pRefValue);
            fvOptions.constrain(pEqn);
            pEqn.solve();

            if (simple.finalNonOrthogonalIter())
            {
                phi += pEqn.flux();
            }
        }
    }

    #include "continuityErrs.H"

    p.relax();
    boundScalarField(p, p.name(), 1.0);

    U -= fvc::grad(pPrev)*(1.0/AU - 1.0/AtU) + fvc::grad(p)/AtU;
    fvOptions.correct(U);
    boundVectorField(U);
    U.correctBoundaryConditions();

    if (closedVolume)
    {
        p += (initialMass - fvc::domainIntegrate(psi*p))/fvc::domainIntegrate(psi);
    }

    rho = thermo.rho();
    boundScalarField(rho, rho.name(), 1.0);
    if (!transonic)
    {
        rho.relax();
    }
}
