// The case setup of class "nyra": the setup model read over a copy of the session's setup, the
// report-section bits, the derived inlet turbulence and the unused-keyword warning.
#include "setup/NYRAInputfile.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "os/Platform.hpp"
#include "runtime/MessageStream.hpp"
#include "util/Text.hpp"

namespace {

// The values are distinct powers of two from 2 up to 32768, so sections combine by OR without
// clashing. Bit 1 has no name here because initReportSections sets it unconditionally.
// gnuplotScripts repeats these numbers as its section bits, so a value changed here has to be
// changed there too.
const std::vector<std::pair<const char*, std::uint64_t>> sectionBits = {
    {"Efficiency", 2},
    {"Torque", 4},
    {"TotalPressureDifference", 8},
    {"TotalPressureRatio", 16},
    {"TotalPressurePerInterfaces", 32},
    {"VelocityMagnitudePerInterfaces", 64},
    {"CircumferentialMeridionalAngle", 128},
    {"CavitationRisk", 256},
    {"TotalTemperatureDifference", 512},
    {"TotalTemperaturePerInterfaces", 1024},
    {"Head", 2048},
    {"FanCharacteristic", 4096},
    {"Vortana", 8192},
    {"PerformanceCurve", 16384},
    {"ForceCoeffs", 32768}};

constexpr double sqrtOneAndHalf = 1.224744871391589;
// Option 0 takes the length scale as this fraction of the hydraulic diameter.
constexpr double lengthScaleOfDiameter = 0.07;

}  // namespace

// The middle number is a value from sectionBits, written partly in hexadecimal: 0x8000 is 32768
// (ForceCoeffs) and 0x4000 is 16384 (PerformanceCurve). Several scripts may share one bit, while
// the Vortana bit 8192 enables no script.
const std::vector<GnuplotScriptEntry> NYRAInputfile::gnuplotScripts = {
    {true, 0, "plotFlowRate"},
    {true, 0, "residuum"},
    {true, 2, "efficiency"},
    {true, 2, "flowRateVsEfficiency"},
    {true, 2, "flowRateVsEfficiencyAll"},
    {true, 4, "torque"},
    {true, 4, "flowRateVsTorque"},
    {true, 4, "axialForce"},
    {true, 4, "flowRateVsAxialForce"},
    {true, 0x8000, "forceCoeffs"},
    {true, 0x8000, "flowRateVsForceCoeffs"},
    {true, 0x8000, "forces"},
    {true, 0x8000, "flowRateVsForces"},
    {true, 0x8000, "moments"},
    {true, 0x8000, "flowRateVsMoments"},
    {false, 16, "totalPressureRatio"},
    {false, 16, "flowRateVsTotalPressureRatio"},
    {true, 8, "totalPressureDifference"},
    {true, 8, "flowRateVsTotalPressureDifference"},
    {false, 512, "totalTemperatureDifference"},
    {false, 512, "flowRateVsTotalTemperatureDifference"},
    {false, 8, "flowRateVsTotalPressureDifferenceAll"},
    {false, 16, "flowRateVsTotalPressureRatioAll"},
    {false, 32, "totalPressurePerInterfaces"},
    {false, 32, "totalPressureProfile"},
    {false, 32, "flowRateVsTotalPressurePerInterfaces"},
    {false, 1024, "totalTemperaturePerInterfaces"},
    {false, 1024, "totalTemperatureProfile"},
    {false, 1024, "flowRateVsTotalTemperaturePerInterfaces"},
    {false, 64, "velocityMagnitudePerInterfaces"},
    {false, 64, "velocityMagnitudeProfile"},
    {false, 64, "flowRateVsVelocityMagnitudePerInterfaces"},
    {false, 128, "circumferentialAngle"},
    {false, 128, "flowRateVsCircumferentialAngle"},
    {false, 256, "cavitationRisk"},
    {false, 256, "flowRateVsCavitationRisk"},
    {false, 256, "cavitationIndex"},
    {false, 256, "flowRateVsCavitationIndex"},
    {false, 256, "NPSH"},
    {false, 256, "flowRateVsNPSH"},
    {true, 2048, "head"},
    {true, 2048, "flowRateVsHead"},
    {true, 4096, "compression"},
    {true, 0x4000, "performanceCurve"}};

// DUVA::Inputfile is not a direct base of this class, so it can be named here only as a virtual
// base. The most derived class constructs it, before NYRAFile, so the copied setup is in place
// when NYRAFile is built. A class derived from this one would have to pass the setup to
// DUVA::Inputfile itself.
NYRAInputfile::NYRAInputfile(const DUVA::Inputfile& setup, const std::string& caseDir)
    : DUVA::Inputfile(setup), DUVA::NYRAFile()
{
    name = setup.name;
    setupDirectory = caseDir;
    // An empty caseDir stays empty: back() on an empty string is undefined, and a lone separator
    // would turn it into the root directory. Either slash counts as an ending separator, so none
    // is doubled.
    if (!caseDir.empty() && caseDir.back() != '\\' && caseDir.back() != '/') setupDirectory += os::pathsep;
    // A setup with errors does not stop construction. The object exists with valid false, so
    // callers have to look at valid before they rely on the derived values.
    valid = init() == 0;
}

NYRAInputfile::~NYRAInputfile() = default;

namespace {

const char* const transientOnly = "only by a transient setup (\"transient\" other than \"no\")";

}  // namespace

// Expects a key already known to be unused and picks the reason from transientMode alone. For "Co"
// in a steady setup the note names both conditions, transient and adaptive; in a transient one it
// names only the adaptive time step. An unused "timeStep" in a transient setup gets the empty
// text.
std::string NYRAInputfile::timeStepNote(const std::string& key) const
{
    const bool transient = transientMode != 0;
    if (key == "timeStep" && !transient) return "\"timeStep\" is read " + std::string(transientOnly) + ".";
    if (key == "deltaT")
        return transient ? "\"deltaT\" is read only with \"timeStep constant\"; with \"timeStep adaptive\" (the "
                           "default) the time step follows the Courant number \"Co\"."
                         : "\"deltaT\" is read " + std::string(transientOnly) + " with \"timeStep constant\".";
    if (key == "Co")
        return transient ? "\"Co\" is read only with \"timeStep adaptive\"; with \"timeStep constant\" the time "
                           "step is \"deltaT\"."
                         : "\"Co\" is read " + std::string(transientOnly) + " with \"timeStep adaptive\".";
    return "";
}

// The order matters: reading fills the model, the next steps derive from it, and the inlet
// turbulence has to exist before it is copied into the initial conditions. An error does not end
// the sequence, so one run gathers the problems of every step in the same log.
int NYRAInputfile::init()
{
    Log log = readFromTokens();
    // The case's efficiency objects need a reference diameter where the model alone does not.
    for (int k = 1; k <= static_cast<int>(efficiencyProbes.size()); ++k) checkReferenceDiameter(log, k);
    initReportSections(log);
    calculateTurbulentconditions(log);
    if (initialTurbConditionsFromInlet) setInitialTurbConditionsFromInlet();
    // The session chose this case set-up by the setup's class: the keyword is used.
    unusedKeys.erase("class");

    // These warnings go straight to the session and not into log, so unused keywords alone do not
    // make init() return 1.
    if (!unusedKeys.empty()) {
        std::string keys;
        // The set is in byte order; a very long keyword is shown by its start and its length, and
        // the first hundred keywords stand for the others, which are counted.
        constexpr size_t shownKeys = 100;
        // The counter runs over the whole set, also past the limit, because the remainder is
        // computed from it: 250 unused keywords give 100 names and "and 150 more".
        size_t count = 0;
        for (const std::string& key : unusedKeys)
            if (++count <= shownKeys) keys += shortened(key) + " ";
        if (count > shownKeys) keys += "and " + std::to_string(count - shownKeys) + " more";
        Info(caseSession) << "";
        Warning(caseSession) << "There are some unused entries in the input file: " << keys;
        // Walks the full set again, so a time-step keyword gets its explanation even when it was
        // not among the hundred names shown.
        for (const std::string& key : unusedKeys) {
            const std::string note = timeStepNote(key);
            if (!note.empty()) Warning(caseSession) << note;
        }
    }
    return sessionLog(log) ? 1 : 0;
}

// Exact, case-sensitive comparison; every machine type other than these two gives true, an unknown
// name included.
bool NYRAInputfile::calculatesFlowAngles() const
{
    return machineType != "stator" && machineType != "virtualTunnel";
}

// The match is exact and case-sensitive. 0 can stand for "not found" because no entry has that
// value.
std::uint64_t NYRAInputfile::reportSectionBit(const std::string& name)
{
    for (const auto& entry : sectionBits)
        if (name == entry.first) return entry.second;
    return 0;
}

void NYRAInputfile::initReportSections(Log& log)
{
    // Plain reportSections is this class's bit mask, while the loop needs the NYRAFile qualifier
    // to reach the name list it hides. Assigning 1 drops bits from an earlier call. "Efficiency"
    // and "Torque" give 1 | 2 | 4 = 7.
    reportSections = 1;
    for (const std::string& section : NYRAFile::reportSections) {
        const std::uint64_t bit = reportSectionBit(section);
        // The loop goes on after an unknown name, so each bad name is reported; OR with 0 leaves
        // the mask as it was. A name listed twice sets the same bit again and changes nothing.
        if (bit == 0)
            NYRAInputLog(log, 'E', "ReportSections") << " Invalid report section: " << section << ". ";
        reportSections |= bit;
    }
}

void NYRAInputfile::calculateTurbulentconditions(Log& log)
{
    const std::string& model = turbulenceModel;
    // The model name selects which inlet fields get derived. "laminar" passes through without any
    // calculation, and a name outside these branches is logged as an error, so a new model needs
    // its own branch here.
    if (model == "kOmegaSST")
        calculateTurbCondKOmegaSST(log);
    else if (model == "kEpsilon" || model == "realizableKE" || model == "RNGkEpsilon")
        calculateTurbCondKEpsilon(log);
    else if (model == "SpalartAllmaras" || model == "SpalartAllmarasDDES")
        calculateTurbCondSpalartAllmaras(log);
    else if (model != "laminar")
        NYRAInputLog(log, 'E', "TurbulenceModel")
            << "No rule to compute turbulent quantities for model \"" << model << "\". ";
}

namespace {

// An inlet turbulence option the model's rule cannot compute from; said once, and not again
// after the reading refused the option for this model.
void invalidOption(DUVA::Inputfile::Log& log, int option, const std::string& model)
{
    // An earlier refusal is recognised by the end of its text, so this depends on error entries
    // ending in "|" and the location name. The size test comes first because the unsigned
    // subtraction would wrap for a shorter entry.
    const std::string location = "|TurbulenceInletQuantities";
    for (const auto& entry : log)
        if (entry.first == 'E' && entry.second.size() >= location.size() &&
            entry.second.compare(entry.second.size() - location.size(), location.size(), location) == 0)
            return;
    // Indexed by the option number, so the order is fixed and the bound 5 below has to follow the
    // number of words. An option outside the table is printed as its number.
    static const char* const words[] = {"turbulentIntensityAndHydraulicDiameter", "turbulentIntensityAndLengthScale",
                                        "turbulentIntensityAndViscosityRatio", "turbulentViscosityRatio",
                                        "modelQuantities"};
    DUVA::NYRAFile::NYRAInputLog message(log, 'E', "TurbulenceInletQuantities");
    message << "Invalid option \"";
    if (option >= 0 && option < 5)
        message << words[option];
    else
        message << option;
    message << "\" (keyword \"turbulenceInletQuantities\"): the inlet turbulence of the model \"" << model
            << "\" is not computed from it.";
}

// k and its second quantity at every inlet, the second from a length scale (option 0: a fraction
// of the hydraulic diameter, 1: the turbulent length scale) or from the eddy viscosity given by
// the viscosity ratio (2); option 4 keeps the values of the setup.
template <class FromLength, class FromEddyViscosity>
void calculateTwoEquation(NYRAInputfile& setup, DUVA::Inputfile::Log& log,
                          double DUVA::setup::InletBoundaryCondition::*second, FromLength fromLength,
                          FromEddyViscosity fromEddyViscosity)
{
    // The argument second is a pointer to member, which lets one loop fill
    // turbulentDissipationRate for kOmegaSST and turbulentDissipation for the k-epsilon models.
    const int option = setup.turbulenceInletQuantities;
    // Has to come before the range check, which would otherwise reject 4 as an invalid option.
    if (option == 4) return;
    if (option < 0 || option > 2) {
        invalidOption(log, option, setup.turbulenceModel);
        return;
    }
    // Kinematic viscosity, dynamic viscosity over density; the reference density must not be zero.
    // It is the same for all inlets, so it is computed once.
    const double nu = setup.dynamicViscosity.valueSI() / setup.referenceDensity.valueSI();
    for (DUVA::setup::InletBoundaryCondition& inlet : setup.inletBoundaryConditions) {
        const double U = inlet.referenceVelocity.valueSI();
        const double I = inlet.turbulentEnergyIntensity;
        const double k = setup.computeK(U, I);
        inlet.turbulentKineticEnergy = k;
        // A hydraulic diameter of 0.1 gives the length 0.07 * 0.1 = 0.007, which then goes through
        // the same formula as a length given directly by option 1.
        if (option == 0)
            inlet.*second = fromLength(k, lengthScaleOfDiameter * inlet.hydraulicDiameter.valueSI());
        else if (option == 1)
            inlet.*second = fromLength(k, inlet.turbulentLengthScale.valueSI());
        else
            inlet.*second = fromEddyViscosity(k, inlet.turbulentViscosityRatio * nu);
    }
}

}  // namespace

// With a viscosity ratio, omega follows from nut = k / omega solved for omega: k = 0.375 and nut =
// 1.5e-4 give 2500.
void NYRAInputfile::calculateTurbCondKOmegaSST(Log& log)
{
    calculateTwoEquation(
        *this, log, &InletBoundaryCondition::turbulentDissipationRate,
        [this](double k, double L) { return computeOmegaFromLengthScale(k, L); },
        [](double k, double nut) { return k / nut; });
}

// With a viscosity ratio, epsilon follows from nut = Cmu * k^2 / epsilon solved for epsilon. The
// three k-epsilon variants share this rule and its constant.
void NYRAInputfile::calculateTurbCondKEpsilon(Log& log)
{
    calculateTwoEquation(
        *this, log, &InletBoundaryCondition::turbulentDissipation,
        [this](double k, double L) { return computeEpsilonFromLengthScale(k, L); },
        [this](double k, double nut) { return kEpsilonCmu * k * k / nut; });
}

void NYRAInputfile::calculateTurbCondSpalartAllmaras(Log& log)
{
    const int option = turbulenceInletQuantities;
    if (option == 4) return;
    // One option more than the two-equation models accept: 3, the viscosity ratio alone, is enough
    // because no k is needed here. Options 2 and 3 share the last branch below, which uses neither
    // U nor I.
    if (option < 0 || option > 3) {
        invalidOption(log, option, turbulenceModel);
        return;
    }
    for (InletBoundaryCondition& inlet : inletBoundaryConditions) {
        const double U = inlet.referenceVelocity.valueSI();
        const double I = inlet.turbulentEnergyIntensity;
        if (option == 0)
            inlet.turbulentEddyViscosity =
                computeNuTildaFromLengthScale(U, I, lengthScaleOfDiameter * inlet.hydraulicDiameter.valueSI());
        else if (option == 1)
            inlet.turbulentEddyViscosity = computeNuTildaFromLengthScale(U, I, inlet.turbulentLengthScale.valueSI());
        else
            inlet.turbulentEddyViscosity = computeNuTildaFromViscosityRatio(inlet.turbulentViscosityRatio);
    }
}

double NYRAInputfile::computeK(double U, double I) const { return 1.5 * (U * I) * (U * I); }

// L has to be non-zero, as it divides the result; halving L doubles omega.
double NYRAInputfile::computeOmegaFromLengthScale(double k, double L) const
{
    return std::sqrt(k) / (std::pow(kOmegaSSTBetaStar, 0.25) * L);
}

double NYRAInputfile::computeEpsilonFromLengthScale(double k, double L) const
{
    return std::pow(kEpsilonCmu, 0.75) * std::pow(k, 1.5) / L;
}

// Equals sqrt(k) * L for the k of computeK: U = 10, I = 0.05 and L = 0.007 give about 0.0043.
double NYRAInputfile::computeNuTildaFromLengthScale(double U, double I, double L) const
{
    return sqrtOneAndHalf * U * I * L;
}

double NYRAInputfile::computeNuTildaFromViscosityRatio(double r) const
{
    return r * dynamicViscosity.valueSI() / referenceDensity.valueSI();
}

void NYRAInputfile::setInitialTurbConditionsFromInlet()
{
    // Besides skipping empty input, this keeps front() valid and stops a negative speedline count
    // from becoming a huge size_t in the cast below.
    if (numberOfSpeedlines < 1 || inletBoundaryConditions.empty()) return;
    const InletBoundaryCondition& first = inletBoundaryConditions.front();
    // The smaller count bounds the loop, so a list of initial conditions shorter than the
    // speedlines is not extended.
    const size_t count = std::min(initialConditions.size(), static_cast<size_t>(numberOfSpeedlines));
    for (size_t s = 0; s < count; ++s) {
        // All four quantities are copied whatever the model is, so one the model does not derive
        // carries over the value the inlet already holds. Later inlets have no influence.
        initialConditions[s].k = first.turbulentKineticEnergy;
        initialConditions[s].epsilon = first.turbulentDissipation;
        initialConditions[s].omega = first.turbulentDissipationRate;
        initialConditions[s].nuTilda = first.turbulentEddyViscosity;
    }
}
