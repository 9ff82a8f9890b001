{
    fvScalarMatrix EEqn
    (
        fvm::ddt(rho, he) + fvm::div(phi, he)
      + fvc::ddt(rho, K) + fvc::div(phi, K)
      + fvc::div(fvc::absolute(phi/fvc::interpolate(rho), U), p, "div(phiv,p)")
      - fvm::laplacian(turbulence->alphaEff(), he)
     ==
        fvOptions(rho, he)
    );

    // The work of the rotating frame's walls (rotatingFrameEnergy.H): the pressure term above
    // takes the flux relative to the zones. Without a zone the equation is unchanged.
    if (MRF.active())
    {
        volVectorField URel("URel", U);
        MRF.makeRelative(URel);
        EEqn -= rotatingFrameWork(p, U, URel, -turbulence->devRhoReff(), MRF);
        EEqn -= wallCrossingEnergy(phi, convectedTotalEnergy(he, K, p, rho));
    }

    EEqn.relax();
    fvOptions.constrain(EEqn);
    EEqn.solve();
    fvOptions.correct(he);

    boundEnergy(thermo);

    thermo.correct();
}
