{
    rAU = 1.0/UEqn.A();
    surfaceScalarField rAUf("rAUf", fvc::interpolate(rAU));

    volVectorField HbyA("HbyA", U);
    HbyA = rAU*UEqn.H();

    // The old flux kept in full from a steady start (weighed by the diagonal before relaxation),
    // otherwise v1912's ddtCorr
    const bool keepOldFlux = start.keepsOldFlux(mesh, "ddt(rho,U)");
    surfaceScalarField phiHbyA
    (
        "phiHbyA",
        (fvc::interpolate(HbyA) & mesh.Sf())
      + (
            keepOldFlux
          ? ddtFluxCorrection
            (
                fvc::interpolate(rho/AU),
                U,
                steadyStateStart::oldAbsoluteFlux(Uf, phi),
                p_rgh
            )
          : fvc::interpolate(rho*rAU)*fvc::ddtCorr(U, Uf)
        )
    );

    // The flux the pressure starts from made conservative across the sliding interfaces (in an
    // open domain from the second step on)
    if (start.rebalancesInterfaces(mesh, "ddt(rho,U)", p_rgh))
    {
        makeConservativeOnCyclicAMI(phiHbyA);
    }

    if (p_rgh.needReference())
    {
        fvc::makeRelative(phiHbyA, U);
        adjustPhi(phiHbyA, U, p_rgh);
        fvc::makeAbsolute(phiHbyA, U);
    }

    #include "cavitationPressureCorrector.H"

    // Face velocity for the flux after the next mesh motion, moved mesh or not
    setFaceField(Uf, U, phi);

    fvc::makeRelative(phi, U);

    #include "cavitationPressureReference.H"
}
