{
    rAU = 1.0/UEqn.A();
    surfaceScalarField rAUf("rAUf", fvc::interpolate(rAU));

    volVectorField HbyA("HbyA", U);
    HbyA = rAU*UEqn.H();

    // From a steady start the old flux kept in full (weighed by the diagonal before
    // relaxation) in the share oldFluxShare, the rest v1912's ddtCorr
    tmp<surfaceScalarField> tddtCorr = start.ddtCorrection
    (
        mesh,
        "ddt(rho,U)",
        nullptr,
        [&]() -> tmp<surfaceScalarField>
        {
            return ddtFluxCorrection
            (
                fvc::interpolate(rho/AU),
                U,
                steadyStateStart::oldAbsoluteFlux(Uf, phi),
                p_rgh
            );
        },
        [&]() -> tmp<surfaceScalarField>
        {
            return fvc::interpolate(rho*rAU)*fvc::ddtCorr(U, Uf);
        }
    );
    surfaceScalarField phiHbyA
    (
        "phiHbyA",
        (fvc::interpolate(HbyA) & mesh.Sf()) + tddtCorr
    );
    tddtCorr.clear();

    // While a share of the old flux is kept, the flux the pressure starts from made conservative
    // across the sliding interfaces
    if (start.rebalancesInterfaces(mesh, "ddt(rho,U)", nullptr, p_rgh))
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
