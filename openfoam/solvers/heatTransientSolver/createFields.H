// Fields and models of both modes.
#include "createBuoyantFields.H"

label pRefCell = 0;
scalar pRefValue = 0.0;
if (!compressible)
{
    setRefCell(p, p_rgh, pimple.dict(), pRefCell, pRefValue);
}

mesh.setFluxRequired(p_rgh.name());

Info<< "Creating field dpdt\n" << endl;
volScalarField dpdt
(
    IOobject
    (
        "dpdt",
        runTime.timeName(),
        mesh,
        IOobject::NO_READ,
        IOobject::NO_WRITE
    ),
    mesh,
    dimensionedScalar(p.dimensions()/dimTime, Zero)
);

#include "createTotalPressureField.H"

autoPtr<volScalarField> TTot;
autoPtr<volScalarField> MachAbs;
if (compressible)
{
    Info<< "    Adding to TTot\n" << endl;
    TTot = newFieldCopy("TTot", thermo.T());
    Info<< "    Adding to MachAbs\n" << endl;
    MachAbs = newMachNumberField("MachAbs", mesh);
}

#include "createK.H"

// Unused in the post-processing mode
[[maybe_unused]] volScalarField& he = thermo.he();
[[maybe_unused]] const volScalarField& T = thermo.T();
[[maybe_unused]] const volScalarField& psi = thermo.psi();
const meanHeatCapacities heatCapacities(thermo);

#include "createMRF.H"

const steadyStateStart start(pimple.dict(), mesh);

// From a steady point a fluid whose density does not follow the pressure starts from a
// divergence-free flux: a steady point's flux keeps the residual of its last pressure solution,
// which the first step would mend with a pressure that grows as 1/deltaT.
if (!compressible && start.fromSteadyFields() && !args.found("postProcess"))
{
    makeStartFluxDivergenceFree(phi, p_rgh, pRefCell);
}

// The mass flux phi in the absolute frame (phi is relative to the MRF zones); its old time is the
// start's until the first step stores it
surfaceScalarField phiAbs("phiAbs", phi);
MRF.makeAbsolute(fvc::interpolate(rho), phiAbs);
phiAbs.oldTime();
#include "createRadiationModel.H"
#include "createFvOptions.H"
