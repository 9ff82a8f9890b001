// A moving mesh that starts from a flux without its face velocity (a steady
// point's) takes the face velocity of that flux in its first step
const bool startFaceVelocity =
    mesh.dynamic()
 && !readBackAtStart<surfaceVectorField>(mesh, "Uf")
 && readBackAtStart<surfaceScalarField>(mesh, "phi");

Info<< "Reading/calculating face velocity Uf\n" << endl;
surfaceVectorField Uf
(
    IOobject
    (
        "Uf",
        runTime.timeName(),
        mesh,
        IOobject::READ_IF_PRESENT,
        IOobject::AUTO_WRITE
    ),
    fvc::interpolate(U)
);

remakeReadFaceField(Uf, U, fvc::absolute(phi, U));
