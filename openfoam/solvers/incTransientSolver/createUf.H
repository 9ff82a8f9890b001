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
