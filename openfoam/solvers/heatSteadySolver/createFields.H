// Fields and models of both modes.
Info<< "Reading thermophysical properties\n" << endl;
autoPtr<rhoThermo> pThermo(rhoThermo::New(mesh));
rhoThermo& thermo = pThermo();
thermo.validate(args.executable(), "h", "e");

// The density depends on the pressure: isentropic total fields and the closed-volume mass fix
const bool compressible = !thermo.incompressible();

volScalarField rho
(
    IOobject
    (
        "rho",
        runTime.timeName(),
        mesh,
        IOobject::NO_READ,
        IOobject::AUTO_WRITE
    ),
    thermo.rho()
);

volScalarField& p = thermo.p();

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

#include "compressibleCreatePhi.H"

Info<< "Creating turbulence model\n" << endl;
autoPtr<compressible::turbulenceModel> turbulence
(
    compressible::turbulenceModel::New(rho, U, phi, thermo)
);

#include "readGravitationalAcceleration.H"
#include "readhRef.H"
#include "gh.H"

Info<< "Reading field p_rgh\n" << endl;
volScalarField p_rgh
(
    IOobject
    (
        "p_rgh",
        runTime.timeName(),
        mesh,
        IOobject::MUST_READ,
        IOobject::AUTO_WRITE
    ),
    mesh
);

p = p_rgh + rho*gh;

label pRefCell = 0;
scalar pRefValue = 0.0;
setRefCell(p, p_rgh, simple.dict(), pRefCell, pRefValue);

mesh.setFluxRequired(p_rgh.name());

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

autoPtr<volScalarField> TTot;
autoPtr<volScalarField> MachAbs;
if (compressible)
{
    Info<< "    Adding to TTot\n" << endl;
    TTot = newFieldCopy("TTot", thermo.T());
    Info<< "    Adding to MachAbs\n" << endl;
    MachAbs = newMachNumberField("MachAbs", mesh);
}

const dimensionedScalar initialMass("initialMass", fvc::domainIntegrate(rho));

// Unused in the post-processing mode
[[maybe_unused]] volScalarField& he = thermo.he();
[[maybe_unused]] const volScalarField& T = thermo.T();
[[maybe_unused]] const volScalarField& psi = thermo.psi();
const meanHeatCapacities heatCapacities(thermo);

#include "createMRF.H"
#include "createRadiationModel.H"
#include "createFvOptions.H"
