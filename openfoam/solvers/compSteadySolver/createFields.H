// Fields and models of both modes; the normal mode adds the MRF zones and fvOptions around them.
Info<< "    Adding to thermo\n" << endl;
autoPtr<psiThermo> pThermo(psiThermo::New(mesh));
psiThermo& thermo = pThermo();

Info<< "    Adding to rho\n" << endl;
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

#include "compressibleCreatePhi.H"

Info<< "    Adding to turbulence\n" << endl;
autoPtr<compressible::turbulenceModel> turbulence
(
    compressible::turbulenceModel::New(rho, U, phi, thermo)
);

const dimensionedScalar initialMass("initialMass", fvc::domainIntegrate(rho));

label pRefCell = 0;
scalar pRefValue = 0.0;
setRefCell(thermo.p(), simple.dict(), pRefCell, pRefValue);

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
    isentropicTotalPressure(thermo.p(), U, thermo.T(), thermo.Cp(), thermo.Cv())
);

Info<< "    Adding to TTot\n" << endl;
autoPtr<volScalarField> TTot(newFieldCopy("TTot", thermo.T()));

Info<< "    Adding to MachAbs\n" << endl;
autoPtr<volScalarField> MachAbs(newMachNumberField("MachAbs", mesh));

// Unused in the post-processing mode
[[maybe_unused]] volScalarField& he = thermo.he();
volScalarField& p = thermo.p();
[[maybe_unused]] const volScalarField& T = thermo.T();
[[maybe_unused]] const volScalarField& psi = thermo.psi();
const meanHeatCapacities heatCapacities(thermo);

mesh.setFluxRequired(p.name());
