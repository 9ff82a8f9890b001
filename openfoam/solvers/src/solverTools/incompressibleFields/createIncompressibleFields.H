// Fields and models both incompressible programs create first: U, p, phi, the gravity fields,
// pTot and the single-phase transport and turbulence models.
Info<< "    Adding to U\n" << endl;
volVectorField U
(
    IOobject
    (
        "U",
        runTime.timeName(),
        mesh,
        IOobject::MUST_READ,
        IOobject::AUTO_WRITE
    ),
    mesh
);

Info<< "    Adding to p\n" << endl;
volScalarField p
(
    IOobject
    (
        "p",
        runTime.timeName(),
        mesh,
        IOobject::MUST_READ,
        IOobject::AUTO_WRITE
    ),
    mesh
);

#include "createPhi.H"

#include "createGravityFields.H"

#include "createTotalPressureField.H"

Info<< "    Adding to transport\n" << endl;
singlePhaseTransportModel laminarTransport(U, phi);

Info<< "    Adding to turbulence\n" << endl;
autoPtr<incompressible::turbulenceModel> turbulence
(
    incompressible::turbulenceModel::New(U, phi, laminarTransport)
);
