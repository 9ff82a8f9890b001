// Physics and numerics sections: transient mode and time step, physical model, equation of state,
// cavitation, turbulence, relaxation, solver tolerances and field limits, with their checks.
#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "setup/NYRAFile.hpp"
#include "setup/SubstanceProperties.hpp"
#include "util/Text.hpp"

namespace DUVA {

namespace {

// The match is exact and case-sensitive. The time step code uses it twice: to pick a default step
// in seconds instead of degrees, and to refuse a step that depends on angular velocity.
bool isStator(const std::string& machineType) { return machineType == "stator"; }

}  // namespace

// Turns the word of "transient" into the number the other methods test: 0 for steady, 5 for "yes",
// 6 for "semi" and "semiAMI", 10 for "semiMXP". Later code tests 0 for steady and the lowest bit
// for a turning mesh, so a new mode needs a number that fits both tests. An unknown word is logged
// and leaves transientMode as it was.
void NYRAFile::readTransientSettings(Log& log)
{
    std::string mode;
    optional("transient", mode, log, std::string("no"));
    if (mode == "no" || mode == "off" || mode == "false")
        transientMode = 0;
    else if (mode == "yes" || mode == "on" || mode == "true")
        transientMode = 5;
    else if (mode == "semi" || mode == "semiAMI")
        transientMode = 6;
    else if (mode == "semiMXP")
        transientMode = 10;
    else
        NYRAInputLog(log, 'E', "Transient") << "Unknown transient mode " << quotedShortened(mode)
                                            << ", expected one of: \"yes\", \"no\", \"semi\", \"semiAMI\", "
                                               "\"semiMXP\".";
}

// Needs machineType and transientMode to be set already, since the default step and the whole
// choice of mode hang on them. timeStepMode becomes 1 for a constant step and 2 for an adaptive
// one limited by the Courant number.
void NYRAFile::readTimeStep(Log& log)
{
    // A stator gets a default in seconds because it has no rotation to turn an angle into a time.
    // Other machine types default to the step in which the rotor turns by one degree.
    const DimensionedTime defaultDeltaT(isStator(machineType) ? "1e-5_s" : "1_degrees");
    // A steady case ignores "timeStep", "deltaT" and "Co" and takes fixed values, so nothing from
    // an earlier transient setup stays behind in these three fields.
    if (transientMode == 0) {
        timeStepMode = 2;
        maxCourant = 20;
        deltaT = defaultDeltaT;
        return;
    }
    std::string mode;
    optional("timeStep", mode, log, std::string("adaptive"));
    if (mode == "constant") {
        timeStepMode = 1;
        optional("deltaT", deltaT, log, defaultDeltaT);
        // The check against rotating components waits for the components of this setup
        // (checkTimeStepWithComponents).
        if (deltaT.speedDependent() && isStator(machineType))
            NYRAInputLog(log, 'E', "DeltaT")
                << "\"Delta T\" cannot depend on angular velocity, if \"stator\" machine is chosen.";
    } else if (mode == "adaptive") {
        // Only the Courant limit is read here. "deltaT" is neither read nor reset in this mode, so
        // it matters only together with timeStepMode 1.
        timeStepMode = 2;
        optional("Co", maxCourant, log, 20.0);
    } else {
        NYRAInputLog(log, 'E', "TimeStep") << "Invalid value of \"timeStep\": " << mode
                                           << " Available values are \"constant\" or \"adaptive\".";
    }
}

// Second half of the check begun in readTimeStep, to be called once components and referenceFrames
// are filled. It concerns only a virtual tunnel with a constant, speed-dependent step, because
// whether anything rotates there is known only from its components.
void NYRAFile::checkTimeStepWithComponents(Log& log)
{
    if (transientMode == 0 || timeStepMode != 1 || machineType != "virtualTunnel" || !deltaT.speedDependent())
        return;
    for (const auto& component : components) {
        // The frame index can be negative or past the end of the list, so both bounds are tested
        // before it is used. Such a component counts as not rotating, and the first one that does
        // rotate ends the check without a message.
        const int frame = component.componentFrame;
        if (frame >= 0 && frame < static_cast<int>(referenceFrames.size()) && referenceFrames[frame].rotating)
            return;
    }
    NYRAInputLog(log, 'E', "DeltaT")
        << "\"Delta T\" cannot depend on angular velocity, if there isn't a rotating component.";
}

// Finds what rotates, preferring a frame that a component really uses. Returns the 0-based frame
// and sets component to its 0-based index, or to -1 if only an unused frame rotates. Returns -1 if
// no frame rotates. With frames 1 and 2 rotating and two components on frames 0 and 2, it returns
// frame 2 and component 1, although frame 1 comes first in the list.
int NYRAFile::firstRotatingFrame(int& component) const
{
    const int frames = static_cast<int>(referenceFrames.size());
    int frame = -1;
    component = -1;
    // The condition on component ends the loop at the first match. Frame and component are set
    // together, so they describe the same pair.
    for (int c = 0; c < static_cast<int>(components.size()) && component < 0; ++c) {
        const int f = components[c].componentFrame;
        if (f >= 0 && f < frames && referenceFrames[f].rotating) frame = f, component = c;
    }
    // Runs only if no component gave a frame, as frame is then still -1. The component stays -1,
    // which is how whatTurns knows which wording to use.
    for (int f = 0; f < frames && frame < 0; ++f)
        if (referenceFrames[f].rotating) frame = f;
    return frame;
}

// Words the result of firstRotatingFrame for a message and turns its 0-based indices into the
// 1-based numbers the user sees: frame 2 with component 1 gives "component #2 turns with rotating
// frame #3". The frame must not be -1, so callers test it first.
std::string NYRAFile::whatTurns(int frame, int component)
{
    if (component >= 0)
        return "component #" + std::to_string(component + 1) + " turns with rotating frame #" + std::to_string(frame + 1);
    return "rotating frame #" + std::to_string(frame + 1) + " would turn it";
}

// Needs the physical model, the transient mode, the components and the reference frames. The test
// on the lowest bit of transientMode picks out "yes": 5 is odd, while 0, 6 and 10 are even, so
// steady and semi-transient cases pass.
void NYRAFile::checkTransientWithComponents(Log& log)
{
    // Only "transient yes" turns the mesh (the semi-transient modes keep the rotor in its frame).
    if (physicalModel != 3 || (transientMode & 1) == 0) return;
    int component = -1;
    const int frame = firstRotatingFrame(component);
    if (frame < 0) return;
    NYRAInputLog message(log, 'E', "Transient");
    message << "Transient points of a heat-transfer setup cannot turn the mesh (keyword \"transient\" is \"yes\"): "
               "the heat-transfer transient solver solves on a static mesh, but "
            << whatTurns(frame, component) << ". Use \"transient semi\" to keep the rotor in its rotating frame, or \"transient no\".";
}

// Sets physicalModel to 1, 2 or 3 along with the flags perfectGas, solveEnergy and incompressible,
// which the defaults and checks of later methods build on. It must therefore run before the
// relaxation factors and field limits are read. With an unknown or missing word only an error is
// logged, and these fields keep their former values.
void NYRAFile::readPhysicalModel(Log& log)
{
    Values present;
    // Tells whether the setup uses the keyword "physicalModel". If not, the type is taken from
    // "compressibility", which accepts the first two types but not "heatTransfer".
    const bool current = resolve("physicalModel", present);
    std::string model;
    if (current)
        required("physicalModel", model, log, 1, std::string());
    else
        optional("compressibility", model, log, std::string());

    if (model == "incompressible") {
        physicalModel = 1;
        perfectGas = false;
        solveEnergy = false;
        incompressible = true;
    } else if (model == "compressible") {
        physicalModel = 2;
        perfectGas = true;
        solveEnergy = true;
        incompressible = false;
    } else if (model == "heatTransfer" && current) {
        // perfectGas is not set here, unlike in the other two cases, because a heat-transfer case
        // may use either equation of state. readEquationOfState settles it.
        physicalModel = 3;
        solveEnergy = true;
        incompressible = false;
    } else if (current) {
        NYRAInputLog(log, 'E', "PhysicalModel")
            << "Unknown physical type. Allowed types are \"incompressible\", \"compressible\" and \"heatTransfer\".";
    } else {
        NYRAInputLog(log, 'E', "PhysicalModel") << "Missing physical type.";
    }

    // Only the compressible model asks for "transonic", and the default depends on machineType,
    // which must be known by now: true for a compressor or turbine, false for the rest.
    if (physicalModel == 2)
        optional("transonic", transonic, log, machineType == "compressor" || machineType == "turbine");
}

// Sets perfectGas from the equation of state, overriding what readPhysicalModel chose, so it has
// to run after that method. With "Boussinesq" and the compressible model an error is logged, but
// the reading goes on so that a missing coefficient is reported in the same pass.
void NYRAFile::readEquationOfState(Log& log)
{
    optional("equationOfState", equationOfState, log, std::string("perfectGas"));
    if (equationOfState == "perfectGas") {
        perfectGas = true;
    } else if (equationOfState == "Boussinesq") {
        perfectGas = false;
        if (physicalModel == 2)
            NYRAInputLog(log, 'E', "EquationOfState")
                << "Equation of state \"Boussinesq\" is not allowed to use with \"compressible\" physical model";
        // NaN as the default marks a coefficient that was not given. No number would do as a
        // marker, since zero and negative values are possible input.
        optional("Boussinesq-beta", boussinesqBeta, log, std::numeric_limits<double>::quiet_NaN());
        if (std::isnan(boussinesqBeta))
            NYRAInputLog(log, 'E', "BoussinesqBeta")
                << "Unknown coefficient \"beta\" for Boussinesq equation of state.";
    } else {
        NYRAInputLog(log, 'E', "EquationOfState") << "Unknown equation of state " << quotedShortened(equationOfState)
                                                  << ". Allowed options are \"perfectGas\", or \"Boussinesq\"";
    }
}

// Compares the two choices after both are read. The else branch takes in heat transfer as well as
// compressible, so a compressor with heat transfer passes, while a pump or water turbine is
// refused with either of them.
void NYRAFile::checkTypeWithPhysicalModel(Log& log)
{
    if (physicalModel == 1) {
        if (machineType == "compressor")
            NYRAInputLog(log, 'E', "PhysicalModel") << "Compressor must have \"compressible\" physical model.";
        else if (machineType == "turbine")
            NYRAInputLog(log, 'E', "PhysicalModel") << "Turbine must have \"compressible\" physical model.";
    } else {
        if (machineType == "pump")
            NYRAInputLog(log, 'E', "PhysicalModel") << "Pump must have \"incompressible\" physical model.";
        else if (machineType == "hydroTurbine")
            NYRAInputLog(log, 'E', "PhysicalModel") << "Water turbine must have \"incompressible\" physical model.";
    }
}

void NYRAFile::readCavitation(Log& log)
{
    optional("cavitationRisk", cavitationRisk, log, false);
    optional("multiphaseCavitation", multiphaseCavitationModel, log, std::string("no"));
    // Without the model the method ends here, so the constants below are neither read nor reset.
    // Code that uses them has to test multiphaseCavitation first, as checkPhysicalValues does.
    if (multiphaseCavitationModel == "no") {
        multiphaseCavitation = false;
        return;
    }
    // The flag is set before the model name is checked. An unknown name is therefore logged, yet
    // the constants are still read and the later cavitation checks still run, so one pass reports
    // more of the mistakes.
    multiphaseCavitation = true;
    if (multiphaseCavitationModel != "SchnerrSauer")
        NYRAInputLog(log, 'E', "MultiphaseCavitation") << "Unknown multiphase cavitation model \""
                                                       << multiphaseCavitationModel << "\", expected \"SchnerrSauer\".";

    optional("multiphaseCavitation-pSat", pSat, log, DimensionedPressure(2300.0));
    optional("multiphaseCavitation-sigma", sigma, log, 0.07);
    optional("multiphaseCavitation-vapourRho", vapourRho, log, DimensionedDensity(0.02308));
    optional("multiphaseCavitation-vapourNu", vapourNu, log, 4.273e-4);
    optional("multiphaseCavitation-SchnerrSauer-n", schnerrSauerN, log, 1.6e8);
    optional("multiphaseCavitation-SchnerrSauer-dNuc", schnerrSauerDNuc, log, 2e-6);
    optional("multiphaseCavitation-SchnerrSauer-Cc", schnerrSauerCc, log, 1.0);
    optional("multiphaseCavitation-SchnerrSauer-Cv", schnerrSauerCv, log, 1.0);

    // A unit of -1 is refused as not absolute. After the error the unit is set to 0 so that later
    // code works with an absolute value; vapourRho gets the same treatment.
    if (pSat.unit() == -1) {
        NYRAInputLog(log, 'E', "CavitationPSat") << "Cavitation pSat must be absolute.";
        pSat.unit() = 0;
    }
    if (vapourRho.unit() == -1) {
        NYRAInputLog(log, 'E', "CavitationVapourRho") << "Cavitation vapourRho must be absolute.";
        vapourRho.unit() = 0;
    }
    // Relies on transientMode, so the transient settings have to be read before cavitation.
    if (transientMode == 0)
        NYRAInputLog(log, 'E', "MultiphaseCavitation")
            << "Multiphase cavitation can be used only for transient calculation.";
}

// Reads the model name, the kind of inlet quantities and the coefficients of all the model
// families, whichever model is chosen. Coefficients of a model not in use are thus still read, and
// each has its default if the setup leaves it out.
void NYRAFile::readTurbulentModelAndParameters(Log& log)
{
    optional("turbulence", turbulenceModel, log, std::string("kOmegaSST"));

    std::string inletQuantities;
    optional("turbulenceInletQuantities", inletQuantities, log, std::string("modelQuantities"));
    // The position in this list is the number stored in turbulenceInletQuantities, from 0 for the
    // hydraulic diameter to 4 for "modelQuantities". Reordering the list or inserting a name
    // changes the meaning of the stored numbers, so a new name belongs at the end.
    static const std::vector<std::string> inletModes = {
        "turbulentIntensityAndHydraulicDiameter", "turbulentIntensityAndLengthScale",
        "turbulentIntensityAndViscosityRatio", "turbulentViscosityRatio", "modelQuantities"};
    // An unknown word leaves turbulenceInletQuantities at its former value and only logs the error
    // below.
    bool known = false;
    for (size_t i = 0; i < inletModes.size(); ++i)
        if (inletQuantities == inletModes[i]) {
            turbulenceInletQuantities = static_cast<int>(i);
            known = true;
        }
    if (!known)
        NYRAInputLog(log, 'E', "TurbulenceInletQuantities")
            << "Invalid option for turbulent input parameters " << quotedShortened(inletQuantities)
            << " valid options are: \"turbulentIntensityAndHydraulicDiameter\", "
               "\"turbulentIntensityAndLengthScale\",\"turbulentViscosityRatio\", "
               "\"turbulentIntensityAndViscosityRatio\" and \"modelQuantities\"";

    optional("kOmegaSST-alphaK1", kOmegaSSTAlphaK1, log, 0.85);
    optional("kOmegaSST-alphaK2", kOmegaSSTAlphaK2, log, 1.0);
    optional("kOmegaSST-alphaOmega1", kOmegaSSTAlphaOmega1, log, 0.5);
    optional("kOmegaSST-alphaOmega2", kOmegaSSTAlphaOmega2, log, 0.856);
    optional("kOmegaSST-beta1", kOmegaSSTBeta1, log, 0.075);
    optional("kOmegaSST-beta2", kOmegaSSTBeta2, log, 0.0828);
    optional("kOmegaSST-betaStar", kOmegaSSTBetaStar, log, 0.09);
    optional("kOmegaSST-gamma1", kOmegaSSTGamma1, log, 0.5555556);
    optional("kOmegaSST-gamma2", kOmegaSSTGamma2, log, 0.44);
    optional("kOmegaSST-a1", kOmegaSSTA1, log, 0.31);
    optional("kOmegaSST-b1", kOmegaSSTB1, log, 1.0);
    optional("kOmegaSST-c1", kOmegaSSTC1, log, 10.0);
    optional("kOmegaSST-F3", kOmegaSSTF3, log, false);
    optional("kEpsilon-Cmu", kEpsilonCmu, log, 0.09);
    optional("kEpsilon-C1", kEpsilonC1, log, 1.44);
    optional("kEpsilon-C2", kEpsilonC2, log, 1.92);
    optional("kEpsilon-C3", kEpsilonC3, log, -0.33);
    optional("kEpsilon-sigmak", kEpsilonSigmak, log, 1.0);
    optional("kEpsilon-sigmaEps", kEpsilonSigmaEps, log, 1.3);
    optional("realizableKE-A0", realizableKEA0, log, 4.0);
    optional("realizableKE-C2", realizableKEC2, log, 1.9);
    optional("realizableKE-sigma", realizableKESigma, log, 1.0);
    optional("realizableKE-sigmaEp", realizableKESigmaEp, log, 1.2);
    optional("RNGkEpsilon-Cmu", RNGkEpsilonCmu, log, 0.0845);
    optional("RNGkEpsilon-C1", RNGkEpsilonC1, log, 1.42);
    optional("RNGkEpsilon-C2", RNGkEpsilonC2, log, 1.68);
    optional("RNGkEpsilon-C3", RNGkEpsilonC3, log, 0.0);
    optional("RNGkEpsilon-sigmak", RNGkEpsilonSigmak, log, 0.71942);
    optional("RNGkEpsilon-sigmaEps", RNGkEpsilonSigmaEps, log, 0.71942);
    optional("RNGkEpsilon-eta0", RNGkEpsilonEta0, log, 4.38);
    optional("RNGkEpsilon-beta", RNGkEpsilonBeta, log, 0.012);
    optional("LESDelta-cubeRootVol-delta", LESDeltaCubeRootVolDelta, log, 1.0);

    // Unlike the list of inlet modes, this one is used only to test the name, so its order has no
    // effect. A new model must also be added to the text of the message.
    static const std::vector<std::string> models = {"kOmegaSST",       "kEpsilon",    "laminar",     "SpalartAllmaras",
                                                    "SpalartAllmarasDDES", "RNGkEpsilon", "realizableKE"};
    bool valid = false;
    for (const auto& name : models) valid = valid || name == turbulenceModel;
    if (!valid)
        NYRAInputLog(log, 'E', "Turbulence")
            << "Invalid turbulence model " << quotedShortened(turbulenceModel)
            << ". Please use either \"laminar\", \"kOmegaSST\", \"kEpsilon\", \"SpalartAllmaras\", "
               "\"SpalartAllmarasDDES\", \"RNGkEpsilon\" or \"realizableKE\".";
}

// First sets defaults that suit the kind of case, then lets the keywords replace them. The flags
// solveEnergy, transonic and perfectGas must be final by now. Without the energy equation the
// factors for rho and T get no default here and keep the value they had.
void NYRAFile::readRelaxationFactors(Log& log)
{
    if (!solveEnergy) {
        pSolver.relax = 0.2;
        USolver.relax = 0.5;
        turbulenceSolver.relax = 0.5;
    } else if (transonic) {
        // Tested before perfectGas because a compressible case has both flags set; the other way
        // round, the transonic factors would not be reached for it.
        pSolver.relax = 0.8;
        USolver.relax = 0.2;
        rhoSolver.relax = 1.0;
        TSolver.relax = 0.2;
        turbulenceSolver.relax = 0.2;
    } else if (perfectGas) {
        pSolver.relax = 0.3;
        USolver.relax = 0.7;
        rhoSolver.relax = 0.01;
        TSolver.relax = 0.7;
        turbulenceSolver.relax = 0.7;
    } else {
        // What remains is a case with energy but without a perfect gas, which is the Boussinesq
        // one.
        pSolver.relax = 0.5;
        USolver.relax = 0.3;
        rhoSolver.relax = 0.1;
        TSolver.relax = 0.2;
        turbulenceSolver.relax = 0.3;
    }
    // An implicitly relaxed equation divides its diagonal by the factor, an explicitly relaxed field
    // moves by that fraction towards its new value: only (0, 1] converges. Outside, the default stays.
    const auto relax = [&](const char* keyword, const char* location, double& factor) {
        // The default is copied before the read, because optional writes into factor and the old
        // value would be lost for the way back.
        const double fallback = factor;
        optional(keyword, factor, log, fallback);
        Values given;
        // A factor is judged only if the setup gives its keyword. The test is written for the
        // valid range, so NaN fails it and is refused too. In an incompressible case "p_relax" 1.5
        // is logged and the factor goes back to 0.2.
        if (!resolve(keyword, given) || (factor > 0 && factor <= 1)) return;
        NYRAInputLog(log, 'E', location) << "The relaxation factor (keyword \"" << keyword
                                         << "\") must lie in (0, 1], found " << factor << ".";
        factor = fallback;
    };
    // "tt_relax" and, at the end, "t_relax" both write the turbulence factor, so their order
    // matters. If both are given, "t_relax" wins. If only "tt_relax" 0.4 is given, 0.4 is the
    // fallback of the later call and stays; it also stays if "t_relax" is out of range.
    relax("tt_relax", "TurbRelaxation", turbulenceSolver.relax);
    relax("p_relax", "PressureRelaxation", pSolver.relax);
    relax("U_relax", "VelocityRelaxation", USolver.relax);
    relax("rho_relax", "RhoRelaxation", rhoSolver.relax);
    relax("T_relax", "TempRelaxation", TSolver.relax);
    relax("t_relax", "TurbRelaxation", turbulenceSolver.relax);
}

// Needs transientMode and solveEnergy. Settings that a case doesn't use are skipped and keep their
// former values: those of rho without the energy equation, and the final tolerances in a steady
// case.
void NYRAFile::readSolverTolerances(Log& log)
{
    const bool transient = transientMode != 0;
    optional("p_tolerance", pSolver.tolerance, log, 1e-8);
    optional("U_tolerance", USolver.tolerance, log, 1e-10);
    // The "tt_" keywords each serve two solvers, temperature and turbulence, so the same keyword
    // is read twice into different targets. The pairs should keep equal defaults, or leaving the
    // keyword out would give the two solvers different values.
    optional("tt_tolerance", TSolver.tolerance, log, 1e-20);
    optional("tt_tolerance", turbulenceSolver.tolerance, log, 1e-20);
    optional("p_relTol", pSolver.relTol, log, 0.001);
    optional("U_relTol", USolver.relTol, log, 0.1);
    optional("tt_relTol", TSolver.relTol, log, 0.1);
    optional("tt_relTol", turbulenceSolver.relTol, log, 0.1);
    if (solveEnergy) {
        optional("rho_tolerance", rhoSolver.tolerance, log, 1e-10);
        optional("rho_relTol", rhoSolver.relTol, log, 1e-6);
    }
    if (transient) {
        optional("p_finalTolerance", pSolver.finalTolerance, log, 1e-6);
        optional("U_finalTolerance", USolver.finalTolerance, log, 1e-6);
        optional("tt_finalTolerance", TSolver.finalTolerance, log, 1e-6);
        optional("tt_finalTolerance", turbulenceSolver.finalTolerance, log, 1e-6);
        if (solveEnergy) optional("rho_finalTolerance", rhoSolver.finalTolerance, log, 1e-6);
    }
}

// Sets default bounds by machine and kind of case, then reads the keywords over them. It needs
// machineType, solveEnergy and transonic. The temperature bounds are not final afterwards:
// checkPhysicalValues may widen those the setup doesn't give.
void NYRAFile::readSolverMinMax(Log& log)
{
    USolver.min = 0;
    USolver.max = 1000;
    TSolver.min = 200;
    TSolver.max = 400;
    rhoSolver.min = 0.1;
    rhoSolver.max = 100;

    if (machineType == "pump" || machineType == "hydroTurbine") {
        // Without the energy equation the pressure is divided by density, as the conversions in
        // validatePMax and checkPhysicalValues show. A bound of 5000 thus means 5e6 Pa for a
        // liquid of 1000 kg/m^3, whereas 50000 means 60000 Pa for a gas of 1.2 kg/m^3.
        pSolver.min = -5000;
        pSolver.max = 5000;
    } else if (!solveEnergy) {
        pSolver.min = -50000;
        pSolver.max = 50000;
    } else if (transonic) {
        // With the energy equation the bounds are absolute pressures in Pa, so from here on the
        // lower one is positive.
        pSolver.min = 10000;
        pSolver.max = 1e6;
        if (machineType == "compressor") {
            TSolver.max = 1500;
        } else if (machineType == "turbine") {
            // A turbine gets a higher pressure bound than the 1e6 Pa set above, which a compressor
            // keeps. The temperature bound of 1500 K is the same for both.
            pSolver.max = 1.5e7;
            TSolver.max = 1500;
        }
    } else {
        pSolver.min = 50000;
        pSolver.max = 200000;
    }

    // The cast makes a separate copy of the bound just set, so the default passed in is not the
    // very variable that is being written.
    optional("pMin", pSolver.min, log, double(pSolver.min));
    optional("pMax", pSolver.max, log, double(pSolver.max));
    optional("UMax", USolver.max, log, double(USolver.max));
    optional("TMin", TSolver.min, log, double(TSolver.min));
    optional("TMax", TSolver.max, log, double(TSolver.max));
    optional("rhoMin", rhoSolver.min, log, double(rhoSolver.min));
    optional("rhoMax", rhoSolver.max, log, double(rhoSolver.max));
    // The pressure limit is checked against the boundary conditions once they are read
    // (validatePMax); here they would still be those of an earlier setup.
}

// To be called after the bounds, the reference density and the boundary conditions are read.
// Inlets and outlets go through the same check with a different template argument, and the
// condition's 0-based index is passed along.
void NYRAFile::validatePMax(Log& log)
{
    double limit = pSolver.max;
    // The incompressible bound is divided by density, while the boundary pressures are compared in
    // Pa. Multiplying brings both to the same unit: 50000 with 1.2 kg/m^3 gives a limit of 60000
    // Pa.
    if (physicalModel == 1) limit *= referenceDensity.valueSI();
    for (size_t i = 0; i < inletBoundaryConditions.size(); ++i) {
        const InletBoundaryCondition& bc = inletBoundaryConditions[i];
        if (bc.type == setup::totalPressureBC || bc.type == setup::openingBC)
            checkBoundaryConditionPressure<true>(log, bc.totalPressure, limit, static_cast<int>(i));
    }
    for (size_t i = 0; i < outletBoundaryConditions.size(); ++i) {
        const OutletBoundaryCondition& bc = outletBoundaryConditions[i];
        // Which field holds the pressure depends on the type: the two fixed types use
        // fixedPressure, an opening uses totalPressure. Other outlet types have no pressure to
        // check here.
        if (bc.type == setup::fixedPressureBC || bc.type == setup::fixedMeanPressureBC)
            checkBoundaryConditionPressure<false>(log, bc.fixedPressure, limit, static_cast<int>(i));
        else if (bc.type == setup::openingBC)
            checkBoundaryConditionPressure<false>(log, bc.totalPressure, limit, static_cast<int>(i));
    }
}

}  // namespace DUVA

namespace DUVA {

namespace {

// "<n>_<kind>BoundaryCondition-<s>_<quantity>"
std::string conditionKey(size_t index, const char* kind, size_t speedline, const char* quantity)
{
    // Both indices come in 0-based and are written 1-based. Index 0, kind "inlet", speedline 1 and
    // "totalPressure" give "1_inletBoundaryCondition-2_totalPressure".
    return std::to_string(index + 1) + "_" + kind + "BoundaryCondition-" + std::to_string(speedline + 1) + "_" +
           quantity;
}

// A setup temperature with the keyword that gives it.
struct NamedTemperature
{
    // Filled by brace lists in checkPhysicalValues, so the order of the two fields matters.
    double kelvin;
    std::string keyword;
};

}  // namespace

// Checks values against each other, so it needs the constants, solver bounds, boundary conditions
// and initial conditions already read. It also changes state: temperature bounds the setup leaves
// open may move. The Boussinesq check near the end uses the lower bound after that move, so the
// order of the blocks matters.
void NYRAFile::checkPhysicalValues(Log& log)
{
    // Constants: NaN is a value left to the fluid and has its own message.
    const auto positive = [&](double value, const char* keyword, const char* what, const std::string& shown,
                              const char* location) {
        // Written as a negation so that NaN, for which the comparison is false, returns without a
        // message. Zero is refused like a negative number.
        if (!(value <= 0)) return;
        NYRAInputLog(log, 'E', location) << "The " << what << " (keyword \"" << keyword
                                         << "\") must be positive, found " << shown << ".";
    };
    const auto text = [](double value) {
        std::ostringstream out;
        out << value;
        return out.str();
    };
    {
        // Cp is printed through its own stream operator, so the message shows it as that type
        // prints itself, while the test uses the SI value.
        std::ostringstream shown;
        shown << Cp;
        positive(Cp.valueSI(), "Cp", "heat capacity", shown.str(), "HeatCapacity");
    }
    positive(molarWeight, "molarWeight", "molar weight", text(molarWeight), "MolarWeight");
    positive(Pr, "Pr", "Prandtl number", text(Pr), "Pr");
    if (referencePressure.valueSI() <= 0) {
        NYRAInputLog(log, 'E', "ReferencePressure")
            << "The reference pressure (keyword \"referencePressure\") must be an absolute pressure above 0, found "
            << referencePressure << ".";
    }

    // These constants are read only when the model is on. Without it they may hold values from
    // before and must not be judged.
    if (multiphaseCavitation) {
        std::ostringstream p, rho;
        p << pSat;
        rho << vapourRho;
        positive(pSat.valueSI(), "multiphaseCavitation-pSat", "vapour pressure", p.str(), "CavitationPSat");
        positive(vapourRho.valueSI(), "multiphaseCavitation-vapourRho", "vapour density", rho.str(),
                 "CavitationVapourRho");
        const char* model = "MultiphaseCavitation";
        positive(vapourNu, "multiphaseCavitation-vapourNu", "vapour kinematic viscosity", text(vapourNu), model);
        positive(schnerrSauerN, "multiphaseCavitation-SchnerrSauer-n", "nucleus density", text(schnerrSauerN), model);
        positive(schnerrSauerDNuc, "multiphaseCavitation-SchnerrSauer-dNuc", "nucleus diameter",
                 text(schnerrSauerDNuc), model);
        positive(schnerrSauerCc, "multiphaseCavitation-SchnerrSauer-Cc", "condensation rate coefficient",
                 text(schnerrSauerCc), model);
        positive(schnerrSauerCv, "multiphaseCavitation-SchnerrSauer-Cv", "vaporisation rate coefficient",
                 text(schnerrSauerCv), model);

        // The vapour is the lighter phase, and the mixture's density lies between the two.
        if (vapourRho.valueSI() >= referenceDensity.valueSI())
            NYRAInputLog(log, 'E', "CavitationVapourRho")
                << "The vapour density " << vapourRho << " (keyword \"multiphaseCavitation-vapourRho\") must lie below "
                << "the liquid's density " << referenceDensity.valueSI() << " kg/m^3 (keyword \"referenceDensity\").";

        // The inlet pressures are gauge to the reference pressure in these (incompressible) cases.
        const double pRef = incompressible ? referencePressure.valueSI() : 0.0;
        // Above the upper pressure bound every cell would stay below the vapour pressure.
        const double pHighest = incompressible ? pRef + pSolver.max * referenceDensity.valueSI() : double(pSolver.max);
        // For an incompressible case the bound is first turned into an absolute pressure. With a
        // "pMax" of 5000, a density of 1000 kg/m^3 and a reference pressure of 101325 Pa the
        // highest pressure is 5101325 Pa.
        if (pSat.valueSI() >= pHighest)
            NYRAInputLog(log, 'E', "CavitationPSat")
                << "The vapour pressure " << pSat << " (keyword \"multiphaseCavitation-pSat\") lies above the "
                << "highest absolute pressure the solver lets the flow take, " << pHighest << " Pa (keyword \"pMax\""
                << (incompressible ? " times \"referenceDensity\" plus \"referencePressure\"" : "")
                << "): the whole flow would be vapour.";
        // The first point of an inlet below the vapour pressure, once per inlet.
        const auto belowVapour = [&](size_t i) {
            // The return inside leaves both loops at once, which is what limits the output to one
            // message per inlet.
            const InletBoundaryCondition& bc = inletBoundaryConditions[i];
            for (size_t s = 0; s < bc.totalPressure.size(); ++s)
                for (size_t q = 0; q < bc.totalPressure[s].size(); ++q) {
                    // The reference pressure turns the gauge value into an absolute one: -100000
                    // Pa with a reference of 101325 Pa gives 1325 Pa, below the default vapour
                    // pressure of 2300 Pa. For other cases pRef is 0 and the value is used as it
                    // stands.
                    const double p0 = bc.totalPressure[s][q].valueSI() + pRef;
                    // The negated comparison also skips a NaN pressure.
                    if (!(p0 < pSat.valueSI())) continue;
                    NYRAInputLog(log, 'E', "CavitationPSat")
                        << "The vapour pressure " << pSat << " (keyword \"multiphaseCavitation-pSat\") lies above the "
                        << "absolute total pressure " << p0 << " Pa of point #" << q + 1 << " at inlet boundary "
                        << "condition #" << i + 1 << " (keyword \"" << conditionKey(i, "inlet", s, "totalPressure")
                        << "\" plus \"referencePressure\"): the whole inlet would be vapour.";
                    return;
                }
        };
        for (size_t i = 0; i < inletBoundaryConditions.size(); ++i)
            if (inletBoundaryConditions[i].type == setup::totalPressureBC ||
                inletBoundaryConditions[i].type == setup::openingBC)
                belowVapour(i);

        // Only the solver of the moving mesh runs multiphase cavitation, and it turns the rotor
        // with the mesh: a rotor kept in its frame would stand still.
        if (transientMode == 6 || transientMode == 10) {
            int component = -1;
            const int frame = firstRotatingFrame(component);
            if (frame >= 0) {
                NYRAInputLog message(log, 'E', "Transient");
                // The word the setup gave: "semi" and "semiAMI" are one mode.
                const Values* given = static_cast<const Inputfile&>(*this)("transient").values;
                // If the keyword has no value to quote, the word is derived from the mode number,
                // so the message always has something to show.
                const std::string word = given && !given->empty() ? given->front()
                                         : transientMode == 10   ? "semiMXP"
                                                                 : "semi";
                message << "Multiphase cavitation cannot keep a rotor in its rotating frame (keyword \"transient\" is \""
                        << word
                        << "\"): the cavitation solver takes no rotating frame, but " << whatTurns(frame, component)
                        << ". Use \"transient yes\" to turn the mesh.";
            }
        }
    }

    // Everything below concerns temperatures or absolute pressures. An incompressible case ends
    // here, with its temperature bounds untouched and its gauge pressures not compared with
    // "pMin".
    if (!solveEnergy) return;

    // A perfect gas: Cv = Cp - R/M must be positive, and the heat capacity ratio the inlets take
    // should be the gas's own Cp / Cv.
    if (perfectGas && Cp.valueSI() > 0 && molarWeight > 0 && std::isfinite(heatCapacityRatio)) {
        // The factor 1000 turns a molar weight in g/mol into kg/mol. For 28.96 g/mol the gas
        // constant is about 287 J/(kg K).
        const double gasConstant = 1000 * SubstanceProperties::R / molarWeight;
        std::ostringstream shown;
        shown << Cp;
        // Equality is refused too, which keeps the division in the other branch from having a zero
        // denominator.
        if (Cp.valueSI() <= gasConstant) {
            NYRAInputLog(log, 'E', "HeatCapacity")
                << "The heat capacity " << shown.str() << " (keyword \"Cp\") must exceed the gas constant R/M = "
                << gasConstant << " J/(kg K) of the molar weight " << molarWeight
                << " (keyword \"molarWeight\"): Cv = Cp - R/M would not be positive.";
        } else {
            // With Cp 1005 J/(kg K) and a gas constant of 287 this is 1005 / 718, about 1.4. A
            // given ratio of 1.4 passes, while 1.3 is some 7% off and brings a warning. It is not
            // an error, because each of the two values is possible on its own.
            const double implied = Cp.valueSI() / (Cp.valueSI() - gasConstant);
            if (std::fabs(heatCapacityRatio - implied) > 0.01 * implied)
                NYRAInputLog(log, 'W', "HeatCapacityRatio")
                    << "The heat capacity ratio " << heatCapacityRatio << " (keyword \"heatCapacityRatio\") differs by "
                    << "more than 1% from Cp / (Cp - R/M) = " << implied << " of the heat capacity " << shown.str()
                    << " (keyword \"Cp\") and the molar weight " << molarWeight
                    << " (keyword \"molarWeight\"): the total-pressure inlets take the former, the energy equation "
                       "the latter.";
        }
    }

    // Absolute temperatures of the walls (those of the inlets, outlets and the initial state are
    // checked where they are read).
    for (size_t i = 0; i < wallBoundaryConditions.size(); ++i) {
        const WallBoundaryCondition& bc = wallBoundaryConditions[i];
        // Type 2 gives a fixed temperature and type 5 an ambient one. The other wall types have no
        // temperature to check.
        if (bc.type != 2 && bc.type != 5) continue;
        const bool fixed = bc.type == 2;
        const auto& values = fixed ? bc.fixedTemperature : bc.ambientTemperature;
        for (size_t s = 0; s < values.size(); ++s)
            for (const DimensionedTemperature& t : values[s])
                if (t.valueSI() <= 0) {
                    NYRAInputLog(log, 'E', format(fixed ? "WallBC[%d]/FixedTemperature" : "WallBC[%d]/AmbientTemperature",
                                                  int(i + 1)))
                        << "The " << (fixed ? "fixed" : "ambient") << " temperature " << t
                        << " of wall boundary condition #" << i + 1 << " (keyword \""
                        << conditionKey(i, "wall", s, fixed ? "fixedTemperature" : "ambientTemperature")
                        << "\") must be above absolute zero.";
                    // Leaves only the innermost loop, so each speedline of a wall reports at most
                    // its first bad temperature.
                    break;
                }
    }

    // The default temperature bounds cover the heat the setup asks for: a bound that comes within
    // 50 K of a temperature the setup gives moves to 100 K beyond it, and a wall that gives a heat
    // flux or power, whose temperature no setup value bounds, raises the upper one to the hot limit
    // of the gas machines.
    {
        // The infinite start values make the first temperature taken win both comparisons. If none
        // is taken, neither bound is moved by them.
        double hottest = -HUGE_VAL, coldest = HUGE_VAL;
        bool heated = false;
        const auto take = [&](const std::vector<std::vector<DimensionedTemperature>>& values) {
            // Temperatures that are not finite or not above zero are left out, so that a bad entry
            // can't drag a bound with it.
            for (const auto& speedline : values)
                for (const DimensionedTemperature& t : speedline)
                    if (std::isfinite(t.valueSI()) && t.valueSI() > 0) {
                        hottest = std::max(hottest, t.valueSI());
                        coldest = std::min(coldest, t.valueSI());
                    }
        };
        for (const InletBoundaryCondition& bc : inletBoundaryConditions)
            take(bc.temperatureBCType == 6 ? bc.totalTemperature : bc.fixedTemperature);
        for (const WallBoundaryCondition& bc : wallBoundaryConditions) {
            if (bc.type == 2) take(bc.fixedTemperature);
            if (bc.type == 5) take(bc.ambientTemperature);
            // Only a positive power (type 3) or heat flux (type 4) counts as heating. Zero or a
            // negative value doesn't raise the upper bound.
            if ((bc.type == 3 && bc.power > 0) || (bc.type == 4 && bc.heatFlux > 0)) heated = true;
        }
        // Only a "manual" initial state carries a temperature of its own to take into account. The
        // double braces wrap the single value as one speedline with one point.
        for (const InitialCondition& ic : initialConditions)
            if (ic.type == "manual") take({{ic.temperature}});
        Values given;
        // A bound given in the setup is never moved. With the default of 400 K, a hottest
        // temperature of 360 K lies above 350 and moves the bound to 460 K, while exactly 350 K
        // leaves it alone. A heated wall then raises it to at least 1500 K.
        if (!resolve("TMax", given)) {
            if (hottest > TSolver.max - 50) TSolver.max = hottest + 100;
            if (heated) TSolver.max = std::max(double(TSolver.max), 1500.0);
        }
        // With the default of 200 K, a coldest temperature of 240 K moves the bound to 140 K.
        // Below 200 K half the temperature is the larger choice, so 150 K gives 75 K, and the
        // bound stays positive however cold the setup is. The check of the Boussinesq coefficient
        // against 1/T divides by this new bound.
        if (!resolve("TMin", given) && coldest < TSolver.min + 50)
            TSolver.min = std::max(coldest - 100, coldest / 2);
    }

    // Pressures are absolute here: one below the bound would be clipped from the first iteration.
    const bool boussinesq = !perfectGas;
    {
        // Taken once, after any "pMin" from the setup has been read. Since incompressible cases
        // have already returned, it is an absolute pressure in Pa.
        const double pMin = pSolver.min;
        const char* model = boussinesq ? "a Boussinesq" : "a perfect-gas";
        // Returns true only if it logged an error. The callers break on that, so a speedline with
        // many low points gives one message.
        const auto below = [&](const DimensionedPressure& p, const std::string& what, const std::string& keyword,
                               const std::string& location) {
            // A perfect gas at or below 0 is refused where the pressure is read.
            if (!(p.valueSI() < pMin) || (perfectGas && !(p.valueSI() > 0))) return false;
            NYRAInputLog(log, 'E', location)
                << "The " << what << " " << p << " (keyword \"" << keyword << "\") lies below the pressure bound of "
                << pMin << " Pa (keyword \"pMin\"): pressures of " << model << " case are absolute.";
            return true;
        };
        for (size_t i = 0; i < inletBoundaryConditions.size(); ++i) {
            const InletBoundaryCondition& bc = inletBoundaryConditions[i];
            if (bc.type != setup::totalPressureBC && bc.type != setup::openingBC) continue;
            for (size_t s = 0; s < bc.totalPressure.size(); ++s)
                for (const DimensionedPressure& p : bc.totalPressure[s])
                    if (below(p, "total pressure of inlet boundary condition #" + std::to_string(i + 1),
                              conditionKey(i, "inlet", s, "totalPressure"), format("InletBC[%d]/TotalPressure", int(i + 1))))
                        break;
        }
        for (size_t i = 0; i < outletBoundaryConditions.size(); ++i) {
            const OutletBoundaryCondition& bc = outletBoundaryConditions[i];
            // Chooses both the field to read and the words and keyword of the message, so the two
            // stay in step. Outlets of other types are skipped on the next line.
            const bool fixed = bc.type == setup::fixedPressureBC || bc.type == setup::fixedMeanPressureBC;
            if (!fixed && bc.type != setup::openingBC) continue;
            const auto& values = fixed ? bc.fixedPressure : bc.totalPressure;
            for (size_t s = 0; s < values.size(); ++s)
                for (const DimensionedPressure& p : values[s])
                    if (below(p,
                              std::string(fixed ? "pressure" : "total pressure") + " of outlet boundary condition #" +
                                  std::to_string(i + 1),
                              conditionKey(i, "outlet", s, fixed ? "fixedPressure" : "totalPressure"),
                              format(fixed ? "OutletBC[%d]/FixedPressure" : "OutletBC[%d]/TotalPressure", int(i + 1))))
                        break;
        }
        for (size_t s = 0; s < initialConditions.size(); ++s) {
            const InitialCondition& ic = initialConditions[s];
            // The quotes inside the keyword text close and reopen those of the message, which then
            // names both spellings, such as "1_initialPressure" or "initialPressure". There is one
            // pressure per initial condition, so the return value isn't needed.
            if (ic.type == "manual")
                below(ic.pressure, "initial pressure of speedline " + std::to_string(s + 1),
                      std::to_string(s + 1) + "_initialPressure\" or \"initialPressure",
                      format("InitialConditions[%d]/InitialPressure", int(s + 1)));
        }
    }

    // No fluid expands more than an ideal gas, whose beta is 1/T, at the lowest temperature the
    // solver lets the flow take.
    if (boussinesq && TSolver.min > 0 && std::fabs(boussinesqBeta) > 1 / TSolver.min)
        NYRAInputLog(log, 'E', "BoussinesqBeta")
            << "The Boussinesq coefficient " << boussinesqBeta << " 1/K (keyword \"Boussinesq-beta\") is larger in "
            << "magnitude than the 1/T = " << 1 / TSolver.min << " 1/K of an ideal gas at the lowest temperature bound "
            << TSolver.min << " K (keyword \"TMin\"): no fluid expands so much.";

    // The Boussinesq density rho (1 - beta (T - Tref)) must stay positive over the temperatures
    // the setup gives.
    if (boussinesq && std::isfinite(boussinesqBeta) && std::isfinite(referenceTemperature.valueSI())) {
        // Collects each temperature with its keyword instead of only tracking the extreme, so that
        // the message can name the entry to change.
        std::vector<NamedTemperature> temperatures;
        for (size_t i = 0; i < inletBoundaryConditions.size(); ++i) {
            const InletBoundaryCondition& bc = inletBoundaryConditions[i];
            const bool total = bc.temperatureBCType == 6;
            const auto& values = total ? bc.totalTemperature : bc.fixedTemperature;
            for (size_t s = 0; s < values.size(); ++s)
                for (const DimensionedTemperature& t : values[s])
                    temperatures.push_back(
                        {t.valueSI(), conditionKey(i, "inlet", s, total ? "totalTemperature" : "fixedTemperature")});
        }
        for (size_t i = 0; i < wallBoundaryConditions.size(); ++i) {
            const WallBoundaryCondition& bc = wallBoundaryConditions[i];
            // The same two wall types as in the check against absolute zero. Walls with a heat
            // flux or power give no temperature, so this check can't cover how hot they get.
            if (bc.type != 2 && bc.type != 5) continue;
            const bool fixed = bc.type == 2;
            const auto& values = fixed ? bc.fixedTemperature : bc.ambientTemperature;
            for (size_t s = 0; s < values.size(); ++s)
                for (const DimensionedTemperature& t : values[s])
                    temperatures.push_back(
                        {t.valueSI(), conditionKey(i, "wall", s, fixed ? "fixedTemperature" : "ambientTemperature")});
        }
        for (size_t s = 0; s < initialConditions.size(); ++s)
            if (initialConditions[s].type == "manual")
                temperatures.push_back({initialConditions[s].temperature.valueSI(), "initialTemperature"});
        const double Tref = referenceTemperature.valueSI();
        // Points into the vector, so nothing may be added to it from here on; growing could move
        // the elements and leave the pointer dangling.
        const NamedTemperature* farthest = nullptr;
        for (const NamedTemperature& t : temperatures)
            if (std::isfinite(t.kelvin) && (!farthest || std::fabs(t.kelvin - Tref) > std::fabs(farthest->kelvin - Tref)))
                farthest = &t;
        // Without a finite temperature the distance is 0 and, as beta is finite here, so is the
        // product. The error branch is then not entered, which is why it can use farthest without
        // a null test. With beta 0.0034, a reference of 293.15 K and a wall at 600 K, the distance
        // is 306.85 K and the product about 1.04, which is refused. Distances above and below the
        // reference count alike.
        const double dT = farthest ? std::fabs(farthest->kelvin - Tref) : 0.0;
        if (std::fabs(boussinesqBeta) * dT >= 1)
            NYRAInputLog(log, 'E', "BoussinesqBeta")
                << "The Boussinesq coefficient " << boussinesqBeta << " 1/K (keyword \"Boussinesq-beta\") times the "
                << dT << " K between \"referenceTemperature\" and \"" << farthest->keyword << "\" is "
                << std::fabs(boussinesqBeta) * dT
                << ", 1 or more: the density rho (1 - beta (T - Tref)) would not stay positive.";
    }
}

}  // namespace DUVA
