{
    rAU = 1.0/UEqn.A();
    surfaceScalarField rAUf("rAUf", fvc::interpolate(rAU));

    volVectorField HbyA("HbyA", U);
    HbyA = rAU*UEqn.H();

    // The old flux kept in full from a steady start (weighed by the diagonal before relaxation),
    // otherwise v1912's ddtCorr
    surfaceScalarField phiHbyA
    (
        "phiHbyA",
        (fvc::interpolate(HbyA) & mesh.Sf())
      + (
            start.keepsOldFlux(mesh, "ddt(rho,U)")
          ? fvc::interpolate(rho/AU)
           *ddtFluxCorrection(U, steadyStateStart::oldAbsoluteFlux(Uf, phi)(), p_rgh)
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
    setFaceField(Uf, U, phi);

    fvc::makeRelative(phi, U);

    #include "cavitationPressureReference.H"
}
