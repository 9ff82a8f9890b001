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

// The old times of the fields a step changes before it first takes their time derivative (K in
// the momentum predictor, p in the pressure corrector), stored now: else a run's first step would
// take its own new values for the old ones, and a restart would not go on as the run it resumes.
K.oldTime();
p.oldTime();

// Unused in the post-processing mode
[[maybe_unused]] volScalarField& he = thermo.he();
[[maybe_unused]] const volScalarField& T = thermo.T();
[[maybe_unused]] const volScalarField& psi = thermo.psi();
const meanHeatCapacities heatCapacities(thermo);

#include "createMRF.H"

#include "createRadiationModel.H"
#include "createFvOptions.H"
