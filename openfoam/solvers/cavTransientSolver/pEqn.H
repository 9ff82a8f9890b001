{
    rAU = 1.0/UEqn.A();
    surfaceScalarField rAUf("rAUf", fvc::interpolate(rAU));

    // Patches that fix U pass it to HbyA; the others (inletOutlet on backflow faces
    // among them) take rAU*H, as the face flux must
    volVectorField HbyA(constrainHbyA(rAU*UEqn.H(), U, p_rgh));

    surfaceScalarField phiHbyA
    (
        "phiHbyA",
        (fvc::interpolate(HbyA) & mesh.Sf())
      + fvc::interpolate(rho*rAU)*fvc::ddtCorr(U, Uf)
    );

    // A relaxed momentum equation: the flux keeps the share of its previous value that the cell
    // velocity keeps, so that the flux the relaxed correctors converge to is the unrelaxed one.
    {
        const word UName(U.select(mesh.data::lookupOrDefault<bool>("finalIteration", false)));
        if (mesh.relaxEquation(UName))
        {
            const scalar alphaU = mesh.equationRelaxationFactor(UName);
            if (alphaU < 1)
            {
                phiHbyA += (1 - alphaU)*phiKept;
            }
        }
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
