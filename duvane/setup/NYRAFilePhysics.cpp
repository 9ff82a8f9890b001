// Physics and numerics sections: transient mode and time step, physical model, equation of state,
// cavitation, turbulence, relaxation, solver tolerances and field limits, with their checks.
#include <cmath>
#include <limits>

#include "setup/NYRAFile.hpp"
#include "util/Text.hpp"

namespace DUVA {

namespace {

bool isStator(const std::string& machineType) { return machineType == "stator"; }

}  // namespace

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

void NYRAFile::readTimeStep(Log& log)
{
    const DimensionedTime defaultDeltaT(isStator(machineType) ? "1e-5_s" : "1_degrees");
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
        timeStepMode = 2;
        optional("Co", maxCourant, log, 20.0);
    } else {
        NYRAInputLog(log, 'E', "TimeStep") << "Invalid value of \"timeStep\": " << mode
                                           << " Available values are \"constant\" or \"adaptive\".";
    }
}

void NYRAFile::checkTimeStepWithComponents(Log& log)
{
    if (transientMode == 0 || timeStepMode != 1 || machineType != "virtualTunnel" || !deltaT.speedDependent())
        return;
    for (const auto& component : components) {
        const int frame = component.componentFrame;
        if (frame >= 0 && frame < static_cast<int>(referenceFrames.size()) && referenceFrames[frame].rotating)
            return;
    }
    NYRAInputLog(log, 'E', "DeltaT")
        << "\"Delta T\" cannot depend on angular velocity, if there isn't a rotating component.";
}

void NYRAFile::checkTransientWithComponents(Log& log)
{
    // Only "transient yes" turns the mesh (the semi-transient modes keep the rotor in its frame).
    if (physicalModel != 3 || (transientMode & 1) == 0) return;
    const int frames = static_cast<int>(referenceFrames.size());
    int frame = -1, component = -1;
    for (int c = 0; c < static_cast<int>(components.size()) && component < 0; ++c) {
        const int f = components[c].componentFrame;
        if (f >= 0 && f < frames && referenceFrames[f].rotating) frame = f, component = c;
    }
    for (int f = 0; f < frames && frame < 0; ++f)
        if (referenceFrames[f].rotating) frame = f;
    if (frame < 0) return;
    NYRAInputLog message(log, 'E', "Transient");
    message << "Transient points of a heat-transfer setup cannot turn the mesh (keyword \"transient\" is \"yes\"): "
               "the heat-transfer transient solver solves on a static mesh, but ";
    if (component >= 0)
        message << "component #" << component + 1 << " turns with rotating frame #" << frame + 1;
    else
        message << "rotating frame #" << frame + 1 << " would turn it";
    message << ". Use \"transient semi\" to keep the rotor in its rotating frame, or \"transient no\".";
}

void NYRAFile::readPhysicalModel(Log& log)
{
    Values present;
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
        physicalModel = 3;
        solveEnergy = true;
        incompressible = false;
    } else if (current) {
        NYRAInputLog(log, 'E', "PhysicalModel")
            << "Unknown physical type. Allowed types are \"incompressible\", \"compressible\" and \"heatTransfer\".";
    } else {
        NYRAInputLog(log, 'E', "PhysicalModel") << "Missing physical type.";
    }

    if (physicalModel == 2)
        optional("transonic", transonic, log, machineType == "compressor" || machineType == "turbine");
}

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
        optional("Boussinesq-beta", boussinesqBeta, log, std::numeric_limits<double>::quiet_NaN());
        if (std::isnan(boussinesqBeta))
            NYRAInputLog(log, 'E', "BoussinesqBeta")
                << "Unknown coefficient \"beta\" for Boussinesq equation of state.";
    } else {
        NYRAInputLog(log, 'E', "EquationOfState") << "Unknown equation of state " << quotedShortened(equationOfState)
                                                  << ". Allowed options are \"perfectGas\", or \"Boussinesq\"";
    }
}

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
    if (multiphaseCavitationModel == "no") {
        multiphaseCavitation = false;
        return;
    }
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

    if (pSat.unit() == -1) {
        NYRAInputLog(log, 'E', "CavitationPSat") << "Cavitation pSat must be absolute.";
        pSat.unit() = 0;
    }
    if (vapourRho.unit() == -1) {
        NYRAInputLog(log, 'E', "CavitationVapourRho") << "Cavitation vapourRho must be absolute.";
        vapourRho.unit() = 0;
    }
    if (transientMode == 0)
        NYRAInputLog(log, 'E', "MultiphaseCavitation")
            << "Multiphase cavitation can be used only for transient calculation.";
}

void NYRAFile::readTurbulentModelAndParameters(Log& log)
{
    optional("turbulence", turbulenceModel, log, std::string("kOmegaSST"));

    std::string inletQuantities;
    optional("turbulenceInletQuantities", inletQuantities, log, std::string("modelQuantities"));
    static const std::vector<std::string> inletModes = {
        "turbulentIntensityAndHydraulicDiameter", "turbulentIntensityAndLengthScale",
        "turbulentIntensityAndViscosityRatio", "turbulentViscosityRatio", "modelQuantities"};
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

void NYRAFile::readRelaxationFactors(Log& log)
{
    if (!solveEnergy) {
        pSolver.relax = 0.2;
        USolver.relax = 0.5;
        turbulenceSolver.relax = 0.5;
    } else if (transonic) {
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
        pSolver.relax = 0.5;
        USolver.relax = 0.3;
        rhoSolver.relax = 0.1;
        TSolver.relax = 0.2;
        turbulenceSolver.relax = 0.3;
    }
    optional("tt_relax", turbulenceSolver.relax, log, double(turbulenceSolver.relax));
    optional("p_relax", pSolver.relax, log, double(pSolver.relax));
    optional("U_relax", USolver.relax, log, double(USolver.relax));
    optional("rho_relax", rhoSolver.relax, log, double(rhoSolver.relax));
    optional("T_relax", TSolver.relax, log, double(TSolver.relax));
    optional("t_relax", turbulenceSolver.relax, log, double(turbulenceSolver.relax));
}

void NYRAFile::readSolverTolerances(Log& log)
{
    const bool transient = transientMode != 0;
    optional("p_tolerance", pSolver.tolerance, log, 1e-8);
    optional("U_tolerance", USolver.tolerance, log, 1e-10);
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

void NYRAFile::readSolverMinMax(Log& log)
{
    USolver.min = 0;
    USolver.max = 1000;
    TSolver.min = 200;
    TSolver.max = 400;
    rhoSolver.min = 0.1;
    rhoSolver.max = 100;

    if (machineType == "pump" || machineType == "hydroTurbine") {
        pSolver.min = -5000;
        pSolver.max = 5000;
    } else if (!solveEnergy) {
        pSolver.min = -50000;
        pSolver.max = 50000;
    } else if (transonic) {
        pSolver.min = 10000;
        pSolver.max = 1e6;
        if (machineType == "compressor") {
            TSolver.max = 1500;
        } else if (machineType == "turbine") {
            pSolver.max = 1.5e7;
            TSolver.max = 1500;
        }
    } else {
        pSolver.min = 50000;
        pSolver.max = 200000;
    }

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

void NYRAFile::validatePMax(Log& log)
{
    double limit = pSolver.max;
    if (physicalModel == 1) limit *= referenceDensity.valueSI();
    for (size_t i = 0; i < inletBoundaryConditions.size(); ++i) {
        const InletBoundaryCondition& bc = inletBoundaryConditions[i];
        if (bc.type == setup::totalPressureBC || bc.type == setup::openingBC)
            checkBoundaryConditionPressure<true>(log, bc.totalPressure, limit, static_cast<int>(i));
    }
    for (size_t i = 0; i < outletBoundaryConditions.size(); ++i) {
        const OutletBoundaryCondition& bc = outletBoundaryConditions[i];
        if (bc.type == setup::fixedPressureBC || bc.type == setup::fixedMeanPressureBC)
            checkBoundaryConditionPressure<false>(log, bc.fixedPressure, limit, static_cast<int>(i));
        else if (bc.type == setup::openingBC)
            checkBoundaryConditionPressure<false>(log, bc.totalPressure, limit, static_cast<int>(i));
    }
}

}  // namespace DUVA
