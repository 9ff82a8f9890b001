// Energy. The enthalpy form carries the viscous work and the pressure work of the frame
// velocity U - URel of the MRF zones (rotatingFrameEnergy.H).
{
    URel = U;
    Info<< "Computing URel ...using MRF relative\n" << endl;
    MRF.makeRelative(URel);

    tmp<volScalarField> S;
    if (he.name() == "e")
    {
        S = -fvc::div(phi, volScalarField("Ekp", 0.5*magSqr(U) + p/rho));
        if (MRF.active())
        {
            S.ref() += rotatingFrameWork(p, U, URel, -turbulence->devRhoReff(), MRF);
        }
    }
    else
    {
        const volSymmTensorField tau(-turbulence->devRhoReff());
        S =
          - fvc::div(phi, volScalarField("K", 0.5*magSqr(U)))
          + fvc::div(tau.T() & U)
          - fvc::div(framePressureFlux(p, U, URel, MRF));
    }

    // Fluid crossing a stationary wall's faces in a rotating zone carries the energy of the fluid
    // beside the wall (rotatingFrameEnergy.H)
    if (MRF.active())
    {
        S.ref() += wallCrossingEnergy
        (
            phi,
            convectedTotalEnergy(he, volScalarField("K", 0.5*magSqr(U)), p, rho)
        );
    }

    fvScalarMatrix EEqn
    (
        fvm::div(phi, he)
      - fvm::Sp(fvc::div(phi), he)
      - fvm::laplacian(turbulence->alphaEff(), he)
     ==
        fvOptions(rho, he)
      + S
    );

    EEqn.relax();
    fvOptions.constrain(EEqn);
    EEqn.solve();
    fvOptions.correct(he);

    if (he.name() == "h")
    {
        boundEnergy(thermo);
    }

    thermo.correct();
}
