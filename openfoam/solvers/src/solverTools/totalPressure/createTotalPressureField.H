// The written total pressure, started as a copy of p; filled by updateTotalPressure.
Info<< "    Adding to pTot\n" << endl;
volScalarField pTot
(
    IOobject
    (
        "pTot",
        runTime.timeName(),
        mesh,
        IOobject::NO_READ,
        IOobject::AUTO_WRITE
    ),
    p
);
