// Fields and models of both modes.
Info<< "Reading thermophysical properties\n" << endl;
autoPtr<psiThermo> pThermo(psiThermo::New(mesh));
psiThermo& thermo = pThermo();
thermo.validate(args.executable(), "e");

volScalarField& p = thermo.p();
// Unused in the post-processing mode
[[maybe_unused]] volScalarField& he = thermo.he();
[[maybe_unused]] const volScalarField& T = thermo.T();
[[maybe_unused]] const volScalarField& psi = thermo.psi();

volScalarField rho
(
    IOobject
    (
        "rho",
        runTime.timeName(),
        mesh,
        IOobject::NO_READ,
        IOobject::NO_WRITE
    ),
    thermo.rho()
);

Info<< "Reading field U\n" << endl;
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

Info<< "Creating field pTot\n" << endl;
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
    isentropicTotalPressure(p, U, T, thermo.Cp(), thermo.Cv())
);

Info<< "Creating field TTot\n" << endl;
autoPtr<volScalarField> TTot
(
    new volScalarField
    (
        IOobject
        (
            "TTot",
            runTime.timeName(),
            mesh,
            IOobject::NO_READ,
            IOobject::AUTO_WRITE
        ),
        totalTemperatureExpression(T, U, thermo.Cp(), thermo.Cv())
    )
);

Info<< "    Adding to MachAbs\n" << endl;
autoPtr<volScalarField> MachAbs(newMachNumberField("MachAbs", mesh));

#include "compressibleCreatePhi.H"

mesh.setFluxRequired(p.name());

Info<< "Creating turbulence model\n" << endl;
autoPtr<compressible::turbulenceModel> turbulence
(
    compressible::turbulenceModel::New(rho, U, phi, thermo)
);

#include "createK.H"

const meanHeatCapacities heatCapacities(thermo);
