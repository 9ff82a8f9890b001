// Fields and models of both modes.
#include "createBuoyantFields.H"

label pRefCell = 0;
scalar pRefValue = 0.0;
setRefCell(p, p_rgh, simple.dict(), pRefCell, pRefValue);

mesh.setFluxRequired(p_rgh.name());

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

const dimensionedScalar initialMass("initialMass", fvc::domainIntegrate(rho));

// Unused in the post-processing mode
[[maybe_unused]] volScalarField& he = thermo.he();
[[maybe_unused]] const volScalarField& T = thermo.T();
[[maybe_unused]] const volScalarField& psi = thermo.psi();
const meanHeatCapacities heatCapacities(thermo);

#include "createMRF.H"
#include "createRadiationModel.H"
#include "createFvOptions.H"
