{
    rAU = 1.0/UEqn.A();
    surfaceScalarField rAUf("rAUf", fvc::interpolate(rAU));

    volVectorField HbyA("HbyA", U);
    HbyA = rAU*UEqn.H();

    // From a steady state under Euler the old flux of the face velocity is kept in full, weighed
    // by the diagonal before relaxation; otherwise v1912's ddtCorr.
    surfaceScalarField phiHbyA
    (
        "phiHbyA",
        (fvc::interpolate(HbyA) & mesh.Sf())
      + (
            fromSteadyState && eulerDdt(mesh, "ddt(rho,U)")
          ? fvc::interpolate(rho/AU)
           *ddtFluxCorrection(U, mesh.Sf() & Uf.oldTime(), p_rgh)
          : fvc::interpolate(rho*rAU)*fvc::ddtCorr(U, Uf)
        )
    );

    if (p_rgh.needReference())
    {
        fvc::makeRelative(phiHbyA, U);
        adjustPhi(phiHbyA, U, p_rgh);
        fvc::makeAbsolute(phiHbyA, U);
    }

    #include "cavitationPressureCorrector.H"

    // Face velocity for the flux after the next mesh motion, moved mesh or not
    {
        Uf = fvc::interpolate(U);
        const surfaceVectorField n(mesh.Sf()/mesh.magSf());
        Uf += n*(phi/mesh.magSf() - (n & Uf));
    }

    fvc::makeRelative(phi, U);

    #include "cavitationPressureReference.H"
}
