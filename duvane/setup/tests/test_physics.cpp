/*
 * Runs the readers for physics, time step, turbulence and solver settings singly or in their
 * reading order, on a model that holds little more than the parsed keys. modelOf prepares such a
 * model, and readPhysics and readNumerics chain the readers, since later ones depend on what
 * earlier ones stored. Many tests first put odd values such as 7, 9 or 99 into fields; one that
 * survives shows that the reader left the field alone. Readers append to the log they are given,
 * so messages are compared in reading order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "SetupFixture.hpp"

using DUVA::Inputfile;
using DUVA::NYRAFile;
using Log = Inputfile::Log;
using setuptest::Model;
using setuptest::NoDefaults;

namespace {

// Parses the text without running a physics reader and sets the machine type directly. The object
// none lives only until the return, so it covers construction and parsing but not the readers a
// test calls later.
std::unique_ptr<Model> modelOf(const std::string& text, const std::string& machineType = "fan")
{
    NoDefaults none;
    auto model = std::make_unique<Model>();
    model->readTokensFromString(text);
    model->machineType = machineType;
    return model;
}

// The physics readers in the reading order, up to the turbulence model.
Log readPhysics(NYRAFile& model)
{
    Log log;
    // Whether the run is steady has to be settled first, because the time step and cavitation
    // readers both depend on it.
    model.readTransientSettings(log);
    model.readTimeStep(log);
    model.readPhysicalModel(log);
    // solveEnergy is set by readPhysicalModel one step earlier. It is false for incompressible
    // flow, which therefore skips the equation of state.
    if (model.solveEnergy) model.readEquationOfState(log);
    model.checkTypeWithPhysicalModel(log);
    model.readCavitation(log);
    model.readTurbulentModelAndParameters(log);
    return log;
}

Log readNumerics(NYRAFile& model)
{
    // Relaxation, tolerances and limits take presets from the flow model, the transonic flag and
    // the transient mode, so those have to be known first.
    Log log = readPhysics(model);
    model.readRelaxationFactors(log);
    model.readSolverTolerances(log);
    model.readSolverMinMax(log);
    return log;
}

// Ends with a line break so that further keys can be appended directly.
const std::string incompressible = "physicalModel incompressible\n";

}  // namespace

TEST(TransientSettings, ModesAndTheUnknownWord)
{
    const std::string unknown = "Unknown transient mode \"semiSliding\", expected one of: \"yes\", \"no\", \"semi\", "
                                "\"semiAMI\", \"semiMXP\".|Transient";
    const std::pair<std::string, int> modes[] = {{"", 0},           {"transient no\n", 0},   {"transient off\n", 0},
                                                 {"transient false\n", 0}, {"transient yes\n", 5},  {"transient on\n", 5},
                                                 {"transient true\n", 5},  {"transient semi\n", 6}, {"transient semiAMI\n", 6},
                                                 {"transient semiMXP\n", 10}};
    for (const auto& c : modes) {
        auto model = modelOf(c.first);
        // 99 is not a mode, so the row with empty text shows that a missing key is stored as 0 and
        // not skipped.
        model->transientMode = 99;
        Log log;
        model->readTransientSettings(log);
        EXPECT_EQ(model->transientMode, c.second) << c.first;
        EXPECT_TRUE(log.empty()) << c.first;
    }
    auto model = modelOf("transient semiSliding\n");
    // An unknown word keeps the earlier mode instead of falling back to steady.
    model->transientMode = 6;
    Log log;
    model->readTransientSettings(log);
    EXPECT_EQ(model->transientMode, 6);
    EXPECT_EQ(log, (Log{{'E', unknown}}));
}

TEST(TimeStep, SteadyAdaptiveAndConstant)
{
    const std::string stator = "\"Delta T\" cannot depend on angular velocity, if \"stator\" machine is chosen.|DeltaT";
    struct Case
    {
        std::string machine, text;
        int mode;
        double courant;
        std::string deltaT;
        Log log;
    };
    // A steady run stores defaults and ignores the keys, even deltaT 1_s in the first row.
    // Adaptive sets the Courant limit and leaves the time step alone; constant does the reverse.
    // The default step is one degree, but 1e-05_s for a stator, where a step tied to rotation is
    // an error. That error does not undo the value: 2_degrees is stored. An unknown word changes
    // none of the three fields.
    const Case cases[] = {
        {"fan", "timeStep constant\ndeltaT 1_s\n", 2, 20, "1_degrees", {}},  // steady: no key is read
        {"stator", "", 2, 20, "1e-05_s", {}},
        {"fan", "transient on\n", 2, 20, "7_s", {}},  // adaptive keeps the time step
        {"fan", "transient on\ntimeStep adaptive\nCo 5\ndeltaT 1_s\n", 2, 5, "7_s", {}},
        {"fan", "transient on\ntimeStep constant\n", 1, 3, "1_degrees", {}},
        {"stator", "transient semi\ntimeStep constant\n", 1, 3, "1e-05_s", {}},
        {"fan", "transient on\ntimeStep constant\ndeltaT 0.5_revolutions\n", 1, 3, "0.5_revolutions", {}},
        {"stator", "transient on\ntimeStep constant\ndeltaT 2_degrees\n", 1, 3, "2_degrees", {{'E', stator}}},
        {"stator", "transient on\ntimeStep constant\ndeltaT 0.001_s\n", 1, 3, "0.001_s", {}},
        {"fan", "transient on\ntimeStep fixed\nCo 5\n", 9, 3, "7_s",
         {{'E', "Invalid value of \"timeStep\": fixed Available values are \"constant\" or \"adaptive\".|TimeStep"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine + ": " + c.text);
        auto model = modelOf(c.text, c.machine);
        // These three differ from the defaults, so 9, 3 and 7_s in the rows above mean left
        // untouched.
        model->timeStepMode = 9;
        model->maxCourant = 3;
        model->deltaT = DimensionedTime("7_s");
        Log log;
        model->readTransientSettings(log);
        model->readTimeStep(log);
        EXPECT_EQ(model->timeStepMode, c.mode);
        EXPECT_DOUBLE_EQ(model->maxCourant, c.courant);
        EXPECT_EQ(model->deltaT.string(), c.deltaT);
        EXPECT_EQ(log, c.log);
    }
}

TEST(TimeStep, SpeedDependentStepNeedsARotatingComponent)
{
    const Log rotatingError = {
        {'E', "\"Delta T\" cannot depend on angular velocity, if there isn't a rotating component.|DeltaT"}};
    struct Case
    {
        std::string machine, text;
        bool rotatingComponent;
        Log log;
    };
    const std::string constantDegrees = "transient on\ntimeStep constant\ndeltaT 1_degrees\n";
    // A step in degrees can be turned into seconds only with a speed of rotation, so virtualTunnel
    // fails without a rotating component. The same text passes for a fan, whose row has no such
    // component either. Steps in seconds, adaptive steps and steady runs are not affected.
    const Case cases[] = {
        {"virtualTunnel", constantDegrees, false, rotatingError},
        {"virtualTunnel", constantDegrees, true, {}},
        {"virtualTunnel", "transient on\ntimeStep constant\ndeltaT 0.01_s\n", false, {}},
        {"virtualTunnel", "transient on\n", false, {}},  // adaptive
        {"virtualTunnel", "", false, {}},                // steady
        {"fan", constantDegrees, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine + ": " + c.text);
        auto model = modelOf(c.text, c.machine);
        // Frame 1 rotates in every case and only the frame of the component changes: a rotating
        // frame that no component uses is not enough.
        model->referenceFrames.resize(2);
        model->referenceFrames[1].rotating = true;
        model->components.resize(2);
        model->components[1].componentFrame = c.rotatingComponent ? 1 : 0;
        Log log;
        model->readTransientSettings(log);
        model->readTimeStep(log);
        EXPECT_TRUE(log.empty());  // the components are not known yet
        model->checkTimeStepWithComponents(log);
        EXPECT_EQ(log, c.log);
    }
}

TEST(PhysicalModel, FlagsAndErrors)
{
    const std::string missing = "Missing physical type.|PhysicalModel";
    const std::string unknown = "Unknown physical type. Allowed types are \"incompressible\", \"compressible\" and "
                                "\"heatTransfer\".|PhysicalModel";
    struct Case
    {
        std::string machine, text;
        int model;
        bool perfectGas, solveEnergy, incompressible, transonic;
        Log log;
    };
    // The key compressibility is consulted only when physicalModel is absent, and heatTransfer
    // given there counts as missing. A compressor is transonic unless told otherwise, a fan is
    // not, and transonic no holds for the turbine. Rows that fail leave the model at 0 with all
    // flags false; the pump then gets the machine error as well, because 0 is not incompressible.
    const Case cases[] = {
        {"fan", incompressible, 1, false, false, true, false, {}},
        {"fan", "physicalModel compressible\n", 2, true, true, false, false, {}},
        {"compressor", "physicalModel compressible\n", 2, true, true, false, true, {}},
        {"turbine", "physicalModel compressible\ntransonic no\n", 2, true, true, false, false, {}},
        {"fan", "physicalModel heatTransfer\n", 3, false, true, false, false, {}},  // gas law: equation of state
        {"fan", "compressibility compressible\n", 2, true, true, false, false, {}},
        {"fan", "compressibility incompressible\n", 1, false, false, true, false, {}},
        {"fan", "physicalModel incompressible\ncompressibility compressible\n", 1, false, false, true, false, {}},
        {"fan", "compressibility heatTransfer\n", 0, false, false, false, false, {{'E', missing}}},
        {"fan", "", 0, false, false, false, false, {{'E', missing}}},
        {"fan", "physicalModel gas\n", 0, false, false, false, false, {{'E', unknown}}},
        {"pump", "", 0, false, false, false, false,
         {{'E', missing}, {'E', "Pump must have \"incompressible\" physical model.|PhysicalModel"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine + ": " + c.text);
        auto model = modelOf(c.text, c.machine);
        Log log;
        model->readPhysicalModel(log);
        model->checkTypeWithPhysicalModel(log);
        EXPECT_EQ(model->physicalModel, c.model);
        EXPECT_EQ(model->perfectGas, c.perfectGas);
        EXPECT_EQ(model->solveEnergy, c.solveEnergy);
        EXPECT_EQ(model->incompressible, c.incompressible);
        EXPECT_EQ(model->transonic, c.transonic);
        EXPECT_EQ(log, c.log);
    }
}

TEST(PhysicalModel, MachineTypeMustMatch)
{
    struct Case
    {
        std::string machine, text, error;
    };
    // Compressors and turbines need compressible flow, pumps and water turbines incompressible
    // flow, and a fan takes either. Since heatTransfer is refused for hydroTurbine, the rule asks
    // for the exact model, not just for one other than compressible.
    const Case cases[] = {
        {"compressor", incompressible, "Compressor must have \"compressible\" physical model."},
        {"turbine", incompressible, "Turbine must have \"compressible\" physical model."},
        {"pump", "physicalModel compressible\n", "Pump must have \"incompressible\" physical model."},
        {"hydroTurbine", "physicalModel heatTransfer\n", "Water turbine must have \"incompressible\" physical model."},
        {"pump", incompressible, ""},
        {"compressor", "physicalModel compressible\n", ""},
        {"fan", incompressible, ""},
        {"fan", "physicalModel compressible\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine + ": " + c.text);
        auto model = modelOf(c.text, c.machine);
        Log log;
        model->readPhysicalModel(log);
        model->checkTypeWithPhysicalModel(log);
        const Log expected = c.error.empty() ? Log{} : Log{{'E', c.error + "|PhysicalModel"}};
        EXPECT_EQ(log, expected);
    }
}

TEST(EquationOfState, PerfectGasAndBoussinesq)
{
    struct Case
    {
        std::string text;
        bool perfectGas;
        double beta;  // NaN: not a number
        Log log;
    };
    const double nan = std::nan("");
    // Without the key the gas is perfect. Boussinesq clears perfectGas and needs beta; if that is
    // absent, an error is logged and beta becomes NaN. With compressible flow the choice is
    // reported as an error but stored all the same. An unknown word leaves beta at the 0.5 set
    // before reading.
    const Case cases[] = {
        {"physicalModel heatTransfer\n", true, 0.5, {}},
        {"physicalModel heatTransfer\nequationOfState Boussinesq\nBoussinesq-beta 3e-3\n", false, 3e-3, {}},
        {"physicalModel heatTransfer\nequationOfState Boussinesq\n", false, nan,
         {{'E', "Unknown coefficient \"beta\" for Boussinesq equation of state.|BoussinesqBeta"}}},
        {"physicalModel compressible\nequationOfState Boussinesq\nBoussinesq-beta 1\n", false, 1,
         {{'E', "Equation of state \"Boussinesq\" is not allowed to use with \"compressible\" physical "
                "model|EquationOfState"}}},
        {"physicalModel heatTransfer\nequationOfState idealGas\n", true, 0.5,
         {{'E', "Unknown equation of state \"idealGas\". Allowed options are \"perfectGas\", or "
                "\"Boussinesq\"|EquationOfState"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto model = modelOf(c.text);
        model->perfectGas = true;
        model->boussinesqBeta = 0.5;
        Log log;
        model->readPhysicalModel(log);
        model->readEquationOfState(log);
        EXPECT_EQ(model->perfectGas, c.perfectGas);
        // NaN is unequal to everything, itself included, so it needs a check of its own.
        if (std::isnan(c.beta))
            EXPECT_TRUE(std::isnan(model->boussinesqBeta));
        else
            EXPECT_DOUBLE_EQ(model->boussinesqBeta, c.beta);
        EXPECT_EQ(log, c.log);
    }
}

TEST(Cavitation, ModelParametersAndChecks)
{
    const std::string transientOnly =
        "Multiphase cavitation can be used only for transient calculation.|MultiphaseCavitation";
    {
        // No transient key means a steady run, which the last message objects to. The physical
        // model is missing too and is reported earlier, hence the look at the last entry only.
        // Apart from sigma, the parameters checked here are defaults.
        auto model = modelOf("multiphaseCavitation SchnerrSauer\nmultiphaseCavitation-sigma 0.05\n");
        Log log = readPhysics(*model);
        EXPECT_TRUE(model->multiphaseCavitation);
        EXPECT_DOUBLE_EQ(model->pSat.valueSI(), 2300);
        EXPECT_DOUBLE_EQ(model->vapourRho.valueSI(), 0.02308);
        EXPECT_DOUBLE_EQ(model->sigma, 0.05);
        EXPECT_DOUBLE_EQ(model->schnerrSauerN, 1.6e8);
        EXPECT_DOUBLE_EQ(model->schnerrSauerCv, 1);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), (Log::value_type{'E', transientOnly}));
    }
    {
        // The run is transient, so the check above stays silent. Percentages are refused for both
        // quantities, but the bare numbers 10 and 5 are kept and read as absolute values.
        auto model = modelOf(incompressible + "transient on\nmultiphaseCavitation Kunz\n"
                             "multiphaseCavitation-pSat 10_+%\nmultiphaseCavitation-vapourRho 5_+%\n");
        Log log = readPhysics(*model);
        const Log expected = {
            {'E', "Unknown multiphase cavitation model \"Kunz\", expected \"SchnerrSauer\".|MultiphaseCavitation"},
            {'E', "Cavitation pSat must be absolute.|CavitationPSat"},
            {'E', "Cavitation vapourRho must be absolute.|CavitationVapourRho"}};
        EXPECT_EQ(log, expected);
        EXPECT_EQ(model->pSat.unit(), 0);
        EXPECT_DOUBLE_EQ(model->pSat.valueSI(), 10);
        EXPECT_DOUBLE_EQ(model->vapourRho.valueSI(), 5);
    }
    {
        auto model = modelOf(incompressible + "cavitationRisk yes\nmultiphaseCavitation-sigma 0.05\n");
        // Set before reading, so that the 0.05 in the text would show if it were taken.
        // cavitationRisk is a switch of its own and needs no cavitation model.
        model->sigma = 0.01;
        EXPECT_TRUE(readPhysics(*model).empty());
        EXPECT_TRUE(model->cavitationRisk);
        EXPECT_FALSE(model->multiphaseCavitation);
        EXPECT_DOUBLE_EQ(model->sigma, 0.01);  // no model: the parameters are not read
    }
}

TEST(Turbulence, ModelsInletQuantitiesAndCoefficients)
{
    const std::string invalidModel =
        "Invalid turbulence model \"kOmega\". Please use either \"laminar\", \"kOmegaSST\", \"kEpsilon\", "
        "\"SpalartAllmaras\", \"SpalartAllmarasDDES\", \"RNGkEpsilon\" or \"realizableKE\".|Turbulence";
    const std::string invalidInlet =
        "Invalid option for turbulent input parameters \"intensity\" valid options are: "
        "\"turbulentIntensityAndHydraulicDiameter\", \"turbulentIntensityAndLengthScale\",\"turbulentViscosityRatio\", "
        "\"turbulentIntensityAndViscosityRatio\" and \"modelQuantities\"|TurbulenceInletQuantities";
    struct Case
    {
        std::string text, model;
        int inletQuantities;
        Log log;
    };
    // Missing keys give kOmegaSST and inlet option 4. An unknown model name is reported but still
    // stored, while an unknown inlet option leaves the field as it was, here 9. If both words are
    // wrong, the inlet message comes first. The inlet option is read for laminar flow too.
    const Case cases[] = {
        {"", "kOmegaSST", 4, {}},
        {"turbulence laminar\nturbulenceInletQuantities turbulentIntensityAndHydraulicDiameter\n", "laminar", 0, {}},
        {"turbulence realizableKE\nturbulenceInletQuantities turbulentIntensityAndLengthScale\n", "realizableKE", 1,
         {}},
        {"turbulence SpalartAllmarasDDES\nturbulenceInletQuantities turbulentIntensityAndViscosityRatio\n",
         "SpalartAllmarasDDES", 2, {}},
        {"turbulenceInletQuantities turbulentViscosityRatio\n", "kOmegaSST", 3, {}},
        {"turbulence kOmega\n", "kOmega", 4, {{'E', invalidModel}}},
        {"turbulence kOmega\nturbulenceInletQuantities intensity\n", "kOmega", 9,
         {{'E', invalidInlet}, {'E', invalidModel}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto model = modelOf(c.text);
        model->turbulenceInletQuantities = 9;
        Log log;
        model->readTurbulentModelAndParameters(log);
        EXPECT_EQ(model->turbulenceModel, c.model);
        EXPECT_EQ(model->turbulenceInletQuantities, c.inletQuantities);
        EXPECT_EQ(log, c.log);
    }

    // Every coefficient is read whatever the model.
    auto model = modelOf("turbulence laminar\nkEpsilon-Cmu 0.1\nkOmegaSST-F3 yes\nRNGkEpsilon-beta 0.02\n");
    Log log;
    model->readTurbulentModelAndParameters(log);
    EXPECT_TRUE(log.empty());
    EXPECT_DOUBLE_EQ(model->kEpsilonCmu, 0.1);
    EXPECT_TRUE(model->kOmegaSSTF3);
    EXPECT_DOUBLE_EQ(model->RNGkEpsilonBeta, 0.02);
    // The text gives no value for this coefficient or the three after it, so they show the
    // defaults.
    EXPECT_DOUBLE_EQ(model->kOmegaSSTGamma1, 0.5555556);
    EXPECT_DOUBLE_EQ(model->kEpsilonC3, -0.33);
    EXPECT_DOUBLE_EQ(model->RNGkEpsilonSigmaEps, 0.71942);
    EXPECT_DOUBLE_EQ(model->LESDeltaCubeRootVolDelta, 1);
}

TEST(Numerics, RelaxationPresetsAndKeys)
{
    struct Case
    {
        std::string text;
        double p, U, rho, T, t;
    };
    // Compressible flow and heat transfer with a perfect gas share one preset; transonic and
    // Boussinesq flow have their own. The incompressible preset leaves density and temperature
    // alone, so the 9 put there survives. tt_relax sets the turbulence value but not the
    // temperature, and t_relax wins over it: 0.6, not 0.4. Case matters, as t_relax and T_relax
    // are two keys.
    const Case cases[] = {
        {incompressible, 0.2, 0.5, 9, 9, 0.5},
        {"physicalModel compressible\n", 0.3, 0.7, 0.01, 0.7, 0.7},
        {"physicalModel compressible\ntransonic yes\n", 0.8, 0.2, 1.0, 0.2, 0.2},
        {"physicalModel heatTransfer\n", 0.3, 0.7, 0.01, 0.7, 0.7},
        {"physicalModel heatTransfer\nequationOfState Boussinesq\nBoussinesq-beta 1e-3\n", 0.5, 0.3, 0.1, 0.2, 0.3},
        {incompressible + "tt_relax 0.4\n", 0.2, 0.5, 9, 9, 0.4},
        {incompressible + "tt_relax 0.4\nt_relax 0.6\np_relax 0.1\nU_relax 0.2\nrho_relax 0.3\nT_relax 0.35\n", 0.1,
         0.2, 0.3, 0.35, 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto model = modelOf(c.text);
        model->rhoSolver.relax = 9;
        model->TSolver.relax = 9;
        EXPECT_TRUE(readNumerics(*model).empty());
        EXPECT_DOUBLE_EQ(model->pSolver.relax, c.p);
        EXPECT_DOUBLE_EQ(model->USolver.relax, c.U);
        EXPECT_DOUBLE_EQ(model->rhoSolver.relax, c.rho);
        EXPECT_DOUBLE_EQ(model->TSolver.relax, c.T);
        EXPECT_DOUBLE_EQ(model->turbulenceSolver.relax, c.t);
    }
}

TEST(Numerics, SolverTolerances)
{
    {
        // Steady and incompressible: the final and the density tolerances are not read.
        auto model = modelOf(incompressible + "tt_tolerance 1e-9\np_finalTolerance 1e-3\nrho_tolerance 1e-3\n");
        // The text does give p_finalTolerance and rho_tolerance, both 1e-3, so a reader that took
        // them would replace these values.
        model->pSolver.finalTolerance = 7;
        model->rhoSolver.tolerance = 7;
        EXPECT_TRUE(readNumerics(*model).empty());
        EXPECT_DOUBLE_EQ(model->TSolver.tolerance, 1e-9);
        EXPECT_DOUBLE_EQ(model->turbulenceSolver.tolerance, 1e-9);
        EXPECT_DOUBLE_EQ(model->pSolver.tolerance, 1e-8);
        EXPECT_DOUBLE_EQ(model->USolver.tolerance, 1e-10);
        EXPECT_DOUBLE_EQ(model->pSolver.relTol, 0.001);
        EXPECT_DOUBLE_EQ(model->turbulenceSolver.relTol, 0.1);
        EXPECT_DOUBLE_EQ(model->pSolver.finalTolerance, 7);
        EXPECT_DOUBLE_EQ(model->rhoSolver.tolerance, 7);
    }
    {
        // A transient run reads the final tolerances, and compressible flow the density ones.
        // tt_finalTolerance covers temperature and turbulence together, as tt_tolerance does
        // above; pressure and density take the default 1e-6.
        auto model = modelOf("physicalModel compressible\ntransient on\ntt_finalTolerance 1e-4\n");
        EXPECT_TRUE(readNumerics(*model).empty());
        EXPECT_DOUBLE_EQ(model->rhoSolver.tolerance, 1e-10);
        EXPECT_DOUBLE_EQ(model->rhoSolver.relTol, 1e-6);
        EXPECT_DOUBLE_EQ(model->pSolver.finalTolerance, 1e-6);
        EXPECT_DOUBLE_EQ(model->rhoSolver.finalTolerance, 1e-6);
        EXPECT_DOUBLE_EQ(model->TSolver.finalTolerance, 1e-4);
        EXPECT_DOUBLE_EQ(model->turbulenceSolver.finalTolerance, 1e-4);
    }
}

TEST(Numerics, FieldLimits)
{
    struct Case
    {
        std::string machine, text;
        double pMin, pMax, TMax;
    };
    // Incompressible limits lie evenly around zero, while compressible ones are positive because
    // the pressure is absolute. Transonic flow widens the fan's range from 50000 to 200000 into
    // 10000 to 1e6. The temperature limit follows the machine instead: the transonic fan stays at
    // 400 where a compressor has 1500. A key in the text replaces its own limit.
    const Case cases[] = {
        {"pump", incompressible, -5000, 5000, 400},
        {"hydroTurbine", incompressible, -5000, 5000, 400},
        {"fan", incompressible, -50000, 50000, 400},
        {"compressor", "physicalModel compressible\n", 10000, 1e6, 1500},
        {"turbine", "physicalModel compressible\n", 10000, 1.5e7, 1500},
        {"fan", "physicalModel compressible\ntransonic yes\n", 10000, 1e6, 400},
        {"fan", "physicalModel compressible\n", 50000, 200000, 400},
        {"fan", incompressible + "pMin -1\npMax 2\nTMax 500\n", -1, 2, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine + ": " + c.text);
        auto model = modelOf(c.text, c.machine);
        readNumerics(*model);
        EXPECT_DOUBLE_EQ(model->pSolver.min, c.pMin);
        EXPECT_DOUBLE_EQ(model->pSolver.max, c.pMax);
        EXPECT_DOUBLE_EQ(model->TSolver.max, c.TMax);
        EXPECT_DOUBLE_EQ(model->TSolver.min, 200);
        EXPECT_DOUBLE_EQ(model->USolver.max, 1000);
        EXPECT_DOUBLE_EQ(model->rhoSolver.min, 0.1);
        EXPECT_DOUBLE_EQ(model->rhoSolver.max, 100);
    }
}

TEST(Numerics, MaximalPressureAgainstTheBoundaryPressures)
{
    auto model = modelOf("physicalModel compressible\npMax 200000\n");
    readNumerics(*model);
    using P = DimensionedPressure;
    NYRAFile::InletBoundaryCondition totalInlet;
    totalInlet.type = 3;
    // One inner list per speedline. The bound is 200000: the first speedline just reaches it and
    // passes, while the second has two values above it and still gives a single message.
    totalInlet.totalPressure = {{P(101325.0), P(200000.0)}, {P(250000.0), P(300000.0)}};
    NYRAFile::InletBoundaryCondition flowInlet;  // gives no pressure
    // Type 4 is not compared, so the huge pressure below must have no effect. This inlet still
    // counts in the numbering: it is first in the list, which makes the total pressure inlet
    // number 2 in the message.
    flowInlet.type = 4;
    flowInlet.totalPressure = {{P(1e9)}};
    NYRAFile::OutletBoundaryCondition fixedOutlet;
    fixedOutlet.type = 1;
    fixedOutlet.fixedPressure = {{P("3_bar")}};
    NYRAFile::OutletBoundaryCondition openingOutlet;
    // For this type the fixed pressure is not compared either. Its total pressure of 1e5 is not
    // above any bound used below.
    openingOutlet.type = 11;
    openingOutlet.fixedPressure = {{P(1e9)}};
    openingOutlet.totalPressure = {{P(1e5)}};
    model->inletBoundaryConditions = {flowInlet, totalInlet};
    model->outletBoundaryConditions = {openingOutlet, fixedOutlet};

    Log log;
    model->validatePMax(log);
    const std::string tail = ". This will completely destroy the calculation.|MaximalPressure";
    const Log expected = {{'E', "Maximal pressure is smaller than pressure in inlet boundary condition 2" + tail},
                          {'E', "Maximal pressure is smaller than pressure in outlet boundary condition 2" + tail}};
    EXPECT_EQ(log, expected);

    // Incompressible limits are kinematic: scaled by the reference density.
    model->physicalModel = 1;
    // The bound is now 100 * 1000 = 100000, which the first inlet speedline exceeds with 101325.
    // With density 3000 it becomes 300000, equal to the highest inlet pressure and to the 3 bar of
    // the fixed outlet, and equal values pass.
    model->pSolver.max = 100;
    model->referenceDensity = DimensionedDensity(1000.0);
    // validatePMax appends to the log, so it has to be emptied before the next call is judged.
    log.clear();
    model->validatePMax(log);
    EXPECT_EQ(log.size(), 3u);  // both inlet speedlines and the fixed-pressure outlet
    model->referenceDensity = DimensionedDensity(3000.0);
    log.clear();
    model->validatePMax(log);
    EXPECT_TRUE(log.empty());
}
