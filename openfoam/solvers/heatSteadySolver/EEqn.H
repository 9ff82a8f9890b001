{
    fvScalarMatrix EEqn
    (
        fvm::div(phi, he)
      + (
            he.name() == "e"
          ? fvc::div(phi, volScalarField("Ekp", 0.5*magSqr(U) + p/rho))
          : fvc::div(phi, volScalarField("K", 0.5*magSqr(U)))
        )
      - fvm::laplacian(turbulence->alphaEff(), he)
     ==
        rho*(U&g)
      + radiation->Sh(thermo, he)
      + fvOptions(rho, he)
    );

    // The work of the rotating frame's walls (rotatingFrameEnergy.H); without a zone the
    // equation is unchanged.
    if (MRF.active())
    {
        volVectorField URel("URel", U);
        MRF.makeRelative(URel);
        EEqn -= rotatingFrameWork(p, U, URel, -turbulence->devRhoReff(), MRF);
        EEqn -= wallCrossingEnergy
        (
            phi,
            convectedTotalEnergy(he, volScalarField("K", 0.5*magSqr(U)), p, rho)
        );
    }

    EEqn.relax();
    fvOptions.constrain(EEqn);
    EEqn.solve();
    fvOptions.correct(he);

    boundEnergy(thermo);

    thermo.correct();
    radiation->correct();
}
