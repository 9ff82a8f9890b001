// Setup writing of the physical model, equation of state, transient settings, turbulence, solver
// controls and the optional physics.
#include "setup/NYRAFile.hpp"
#include "setup/NYRAFileWriters.hpp"

namespace DUVA {

using setupwriting::word;

// Besides writing the keyword, this sets the flags perfectGas, solveEnergy and incompressible on
// the model. writeToTokens and the solver writers below branch on solveEnergy, so this step has to
// run before them.
void NYRAFile::writePhysicalModel()
{
    NYRAFile& self = *this;
    switch (physicalModel) {
    case 1:
        self("physicalModel") << "incompressible";
        perfectGas = false;
        solveEnergy = false;
        incompressible = true;
        break;
    case 2:
        self("physicalModel") << "compressible";
        perfectGas = true;
        solveEnergy = true;
        incompressible = false;
        break;
    // perfectGas is deliberately not touched here: it keeps its earlier value unless
    // writeEquationOfState, which runs next when energy is solved, decides it.
    case 3:
        self("physicalModel") << "heatTransfer";
        solveEnergy = true;
        incompressible = false;
        break;
    // An unknown number writes no keyword and leaves the three flags as they were.
    default: break;
    }
}

// Runs after writePhysicalModel and may override its perfectGas: model 2 sets the flag to true,
// and "Boussinesq" then clears it. An equation of state other than the two tested is written by
// name and leaves the flag alone.
void NYRAFile::writeEquationOfState()
{
    NYRAFile& self = *this;
    self("equationOfState") << equationOfState;
    if (equationOfState == "Boussinesq") {
        self("Boussinesq-beta") << boussinesqBeta;
        perfectGas = false;
    } else if (equationOfState == "perfectGas") {
        perfectGas = true;
    }
}

// transientMode is tested bit by bit, and bit 1 wins over bit 8: 9 gives "yes", 8 gives "semiMXP",
// and a nonzero mode with neither bit, such as 2, gives "semiAMI". Mode 0 leaves the keyword out.
void NYRAFile::writeTransientSettings()
{
    if (transientMode == 0) return;
    (*this)("transient") << ((transientMode & 1) ? "yes" : (transientMode & 8) ? "semiMXP" : "semiAMI");
}

// Only mode 1 means a constant step; any other value falls to the adaptive branch, which writes
// the Courant limit and no deltaT. The caller invokes this for transient setups only.
void NYRAFile::writeTimeStep()
{
    NYRAFile& self = *this;
    if (timeStepMode == 1) {
        self("timeStep") << "constant";
        self("deltaT") << deltaT;
    } else {
        self("Co") << maxCourant;
        self("timeStep") << "adaptive";
    }
}

void NYRAFile::writeTurbulenceSetup()
{
    // An empty model name skips the whole group, including the model parameters and the inlet
    // quantities written at the end.
    if (turbulenceModel.empty()) return;
    NYRAFile& self = *this;
    self("turbulence") << turbulenceModel;
    static const char* const choices[] = {"turbulentIntensityAndHydraulicDiameter", "turbulentIntensityAndLengthScale",
                                          "turbulentIntensityAndViscosityRatio", "turbulentViscosityRatio",
                                          "modelQuantities"};
    // The number indexes choices, so the order of that array is part of the meaning: 3 gives
    // "turbulentViscosityRatio". The range test guards the array access, and a number outside 0 to
    // 4 leaves the keyword out.
    if (turbulenceInletQuantities >= 0 && turbulenceInletQuantities < 5)
        self("turbulenceInletQuantities") << choices[turbulenceInletQuantities];
    writeTurbulenceModelParameters();
    writeTurbulenceInletQuantities();
}

// Only the coefficients of the selected model are written; values set for another model do not
// reach the table. The names are compared exactly, including case, and a model without a branch
// here adds nothing.
void NYRAFile::writeTurbulenceModelParameters()
{
    NYRAFile& self = *this;
    const std::string& model = turbulenceModel;
    if (model == "kOmegaSST") {
        self("kOmegaSST-alphaK1") << kOmegaSSTAlphaK1;
        self("kOmegaSST-alphaK2") << kOmegaSSTAlphaK2;
        self("kOmegaSST-alphaOmega1") << kOmegaSSTAlphaOmega1;
        self("kOmegaSST-alphaOmega2") << kOmegaSSTAlphaOmega2;
        self("kOmegaSST-beta1") << kOmegaSSTBeta1;
        self("kOmegaSST-beta2") << kOmegaSSTBeta2;
        self("kOmegaSST-betaStar") << kOmegaSSTBetaStar;
        self("kOmegaSST-gamma1") << kOmegaSSTGamma1;
        self("kOmegaSST-gamma2") << kOmegaSSTGamma2;
        self("kOmegaSST-a1") << kOmegaSSTA1;
        self("kOmegaSST-b1") << kOmegaSSTB1;
        self("kOmegaSST-c1") << kOmegaSSTC1;
        // This switch is written as 1 or 0, not through word() like most yes/no settings in these
        // writers.
        self("kOmegaSST-F3") << (kOmegaSSTF3 ? "1" : "0");
    } else if (model == "kEpsilon") {
        self("kEpsilon-Cmu") << kEpsilonCmu;
        self("kEpsilon-C1") << kEpsilonC1;
        self("kEpsilon-C2") << kEpsilonC2;
        self("kEpsilon-C3") << kEpsilonC3;
        self("kEpsilon-sigmak") << kEpsilonSigmak;
        self("kEpsilon-sigmaEps") << kEpsilonSigmaEps;
    } else if (model == "realizableKE") {
        self("realizableKE-A0") << realizableKEA0;
        self("realizableKE-C2") << realizableKEC2;
        self("realizableKE-sigma") << realizableKESigma;
        self("realizableKE-sigmaEp") << realizableKESigmaEp;
    } else if (model == "RNGkEpsilon") {
        self("RNGkEpsilon-Cmu") << RNGkEpsilonCmu;
        self("RNGkEpsilon-C1") << RNGkEpsilonC1;
        self("RNGkEpsilon-C2") << RNGkEpsilonC2;
        self("RNGkEpsilon-C3") << RNGkEpsilonC3;
        self("RNGkEpsilon-sigmak") << RNGkEpsilonSigmak;
        self("RNGkEpsilon-sigmaEps") << RNGkEpsilonSigmaEps;
        self("RNGkEpsilon-eta0") << RNGkEpsilonEta0;
        self("RNGkEpsilon-beta") << RNGkEpsilonBeta;
    } else if (model == "SpalartAllmarasDDES") {
        self("LESDelta-cubeRootVol-delta") << LESDeltaCubeRootVolDelta;
    }
}

// Relies on solveEnergy already being settled by writePhysicalModel. The density keywords follow
// that flag, the final tolerances follow transientMode, and rho_finalTolerance needs both.
void NYRAFile::writeSolverTolerances()
{
    NYRAFile& self = *this;
    const bool transient = transientMode != 0;
    self("p_tolerance") << pSolver.tolerance;
    self("U_tolerance") << USolver.tolerance;
    self("tt_tolerance") << turbulenceSolver.tolerance;
    self("p_relTol") << pSolver.relTol;
    self("U_relTol") << USolver.relTol;
    self("tt_relTol") << turbulenceSolver.relTol;
    if (solveEnergy) {
        self("rho_tolerance") << rhoSolver.tolerance;
        self("rho_relTol") << rhoSolver.relTol;
    }
    // A steady setup carries no final tolerances, so values held in the model for them are not
    // written.
    if (transient) {
        self("p_finalTolerance") << pSolver.finalTolerance;
        self("U_finalTolerance") << USolver.finalTolerance;
        self("tt_finalTolerance") << turbulenceSolver.finalTolerance;
        if (solveEnergy) self("rho_finalTolerance") << rhoSolver.finalTolerance;
    }
}

void NYRAFile::writeRelaxationFactors()
{
    NYRAFile& self = *this;
    self("p_relax") << pSolver.relax;
    self("U_relax") << USolver.relax;
    self("t_relax") << turbulenceSolver.relax;
    // Temperature and density factors are left out when energy is not solved, as in an
    // incompressible setup.
    if (solveEnergy) {
        self("T_relax") << TSolver.relax;
        self("rho_relax") << rhoSolver.relax;
    }
}

void NYRAFile::writeSolverMinMax()
{
    NYRAFile& self = *this;
    self("pMin") << pSolver.min;
    self("pMax") << pSolver.max;
    // Velocity gets an upper limit only, while pressure, temperature and density get both ends.
    self("UMax") << USolver.max;
    if (solveEnergy) {
        self("TMin") << TSolver.min;
        self("TMax") << TSolver.max;
        self("rhoMin") << rhoSolver.min;
        self("rhoMax") << rhoSolver.max;
    }
}

// The risk flag is written on each call; the multiphase values follow only when that model is
// switched on. writeToTokens decides by machine type and fluid whether this runs at all.
void NYRAFile::writeCavitation()
{
    NYRAFile& self = *this;
    self("cavitationRisk") << word(cavitationRisk);
    if (!multiphaseCavitation) return;
    self("multiphaseCavitation") << multiphaseCavitationModel;
    self("multiphaseCavitation-pSat") << pSat;
    self("multiphaseCavitation-vapourRho") << vapourRho;
    self("multiphaseCavitation-sigma") << sigma;
    self("multiphaseCavitation-vapourNu") << vapourNu;
    // These four values belong to one cavitation model; another model name is written above
    // without them.
    if (multiphaseCavitationModel == "SchnerrSauer") {
        self("multiphaseCavitation-SchnerrSauer-n") << schnerrSauerN;
        self("multiphaseCavitation-SchnerrSauer-dNuc") << schnerrSauerDNuc;
        self("multiphaseCavitation-SchnerrSauer-Cc") << schnerrSauerCc;
        self("multiphaseCavitation-SchnerrSauer-Cv") << schnerrSauerCv;
    }
}

void NYRAFile::writePassiveScalars()
{
    NYRAFile& self = *this;
    // The count comes from its own member while the loop below runs over the vector, so code that
    // adds or removes a scalar must update both for the keywords to agree.
    self("numberOfPassiveScalars") << numberOfPassiveScalars;
    for (int n = 1; n <= static_cast<int>(passiveScalars.size()); ++n) {
        const PassiveScalar& scalar = passiveScalars[n - 1];
        self(n, "passiveScalar-diffusivityType") << scalar.diffusivityType;
        self(n, "passiveScalar-name") << scalar.name;
        // The type selects which numbers are written: "constant" gives one diffusivity,
        // "turbulent" gives the pair alphaD and alphaDt, and any other type gives only its type
        // and name.
        if (scalar.diffusivityType == "constant") {
            self(n, "passiveScalar-diffusivity") << scalar.diffusivity;
        } else if (scalar.diffusivityType == "turbulent") {
            self(n, "passiveScalar-alphaD") << scalar.alphaD;
            self(n, "passiveScalar-alphaDt") << scalar.alphaDt;
        }
    }
}

void NYRAFile::writeComfort()
{
    NYRAFile& self = *this;
    self("calcComfort") << word(calcComfort);
    // The switch itself is already written, so a setup with comfort off says so explicitly but
    // drops the four inputs.
    if (!calcComfort) return;
    self("comfort-clothing") << comfortClothing;
    self("comfort-metabolicRate") << comfortMetabolicRate;
    self("comfort-externalWork") << comfortExternalWork;
    self("comfort-relativeHumidity") << comfortRelativeHumidity;
}

void NYRAFile::writeAge() { (*this)("calcAge") << word(calcAge); }

}  // namespace DUVA
