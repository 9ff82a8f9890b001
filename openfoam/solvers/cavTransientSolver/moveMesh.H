// Mesh motion, then the absolute flux rebuilt from the mapped face velocity and corrected.
{
    const scalar timeBeforeMeshUpdate = runTime.elapsedCpuTime();

    mesh.update();

    if (mesh.changing())
    {
        Info<< "Execution time for mesh.update() = "
            << runTime.elapsedCpuTime() - timeBeforeMeshUpdate
            << " s" << endl;

        gh = (g & mesh.C()) - ghRef;
        ghf = (g & mesh.Cf()) - ghRef;
    }

    if (mesh.changing() && correctPhi)
    {
        phi = mesh.Sf() & Uf;

        CorrectPhi
        (
            U,
            phi,
            p_rgh,
            surfaceScalarField("rAUf", fvc::interpolate(rAU)),
            divU,
            pimple
        );

        #include "continuityErrs.H"

        fvc::makeRelative(phi, U);
    }

    if (mesh.changing() && checkMeshCourantNo)
    {
        #include "meshCourantNo.H"
    }
}
