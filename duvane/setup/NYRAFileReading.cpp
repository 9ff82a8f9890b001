// The reading sequence of the setup model and its general settings: machine, frames, run control,
// fluid, speedlines and the iteration schedule.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "os/Platform.hpp"
#include "setup/NYRAFile.hpp"
#include "setup/SubstanceProperties.hpp"
#include "util/Text.hpp"
#include "util/Vector.hpp"

namespace DUVA {

namespace {

// Marks a constant the setup left out. It compares unequal to everything, itself included, so
// readFluidProperties finds it with std::isnan.
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// The result is meant to have a unit appended: readSpeedlines turns 2.5 into "2.5" and then into
// "2.5_revolutions".
std::string numberText(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// The write step of the case: the gcd of the iteration counts of the speedlines that have points
// (a speedline without points takes no part; 1 when no speedline has any).
int scheduleStep(const std::vector<std::vector<int>>& iterations)
{
    // The gcd is taken in two stages, first inside each speedline and then across them: {500,
    // 500}, {300} and {} give 500 and 300, and so 100.
    std::vector<int> divisors;
    for (const auto& counts : iterations)
        if (!counts.empty()) divisors.push_back(gcd(counts));
    return gcd(divisors);
}

}  // namespace

// The calls form a chain in which later ones use members set by earlier ones, so their order
// matters. The readers shown here do not stop at a bad value: they log it, often put a usable one
// in its place and go on, so one pass reports as many problems as it can. The caller gets the
// collected log.
Inputfile::Log NYRAFile::readFromTokens()
{
    Log log;
    // Comes first because the machine type, the frames, transientMode and the physical model
    // decide how the speedlines are read and which defaults they get.
    readGeneralSettings(log);
    readSpeedlines(log);
    // Must stand between reading the speedlines and building the schedule: it raises counts below
    // 1 and rejects totals beyond 32 bits, while readIterationSchedule adds in plain int and has
    // no log to report to.
    checkIterations(log);
    readIterationSchedule();
    checkAveragingWindow(log);
    checkTransientWindow(log);

    readComponents(log);
    // Waits for readComponents, since it looks for a component that sits in a rotating frame.
    // readSpeedlines could only count the times in question.
    checkTransientTimes(log);
    checkTimeStepWithComponents(log);
    checkTransientWithComponents(log);
    checkBoundingBox(log);
    checkComponentTopology(log);
    checkComponentsTogether(log);
    readRelaxationFactors(log);
    readSolverTolerances(log);
    readSolverMinMax(log);
    setCoupledVelocitySolver(log);
    readComfort(log);
    readAge(log);
    readPassiveScalars(log);
    readAllInletBoundaryConditions(log);
    readAllWallBoundaryConditions(log);
    readInitialConditions(log);
    readAllOutletBoundaryConditions(log);
    readInterfaceConditions(log);
    // Only now do the boundary pressures belong to this setup.
    validatePMax(log);
    checkTransonicInlets(log);
    checkPhysicalValues(log);
    readReportSettings(log);
    return log;
}

// The order inside matters too: machineType from readReferenceFrames picks a default in
// readRunControl, and solveEnergy, which is tested right after readPhysicalModel, picks defaults
// in readRunControl and decides which gaps in readFluidProperties are errors.
void NYRAFile::readGeneralSettings(Log& log)
{
    readReferenceFrames(log);

    optional("processors", processors, log, 1);
    optional("gravitationalAcceleration", gravitationalAcceleration, log, vec3{0, 0, 0});
    readTransientSettings(log);
    readTimeStep(log);
    optional("fluidName", fluidName, log, std::string("air"));

    // A count below 1 becomes 1, so the comparison with the host slots in readRunControl works on
    // a usable number. Too many processors only give a warning and are kept, and the test is
    // skipped when os::maxcore is not positive.
    if (processors < 1) {
        NYRAInputLog(log, 'E', "Processors") << "Invalid number of processors!";
        processors = 1;
    } else if (os::maxcore > 0 && processors > os::maxcore) {
        NYRAInputLog(log, 'W', "Processors")
            << "NYRA detected " << os::maxcore << " usable cores, but the calculation is set up to use "
            << processors << " of them. This may lead to problems.";
    }

    readPhysicalModel(log);
    if (solveEnergy) readEquationOfState(log);
    checkTypeWithPhysicalModel(log);

    // Only the leading letters count, in lower case: "Water20" becomes "water". A name that starts
    // with a digit gives an empty text, which ends as "custom" with a warning.
    std::string fluid;
    for (char c : fluidName) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        fluid += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (fluid != "air" && fluid != "water" && fluid != "custom") {
        NYRAInputLog(log, 'W', "FluidName") << "Unknown fluid " << quotedShortened(fluid) << ", using \"custom\" instead.";
        fluid = "custom";
    }
    // From here on the name is one of "air", "water" or "custom". The property lookups in
    // readFluidProperties are made with it, so this has to precede that call.
    fluidName = fluid;

    readRunControl(log);

    readCavitation(log);
    bool roughWalls = false;
    bool lowReWalls = false;
    optional("roughWalls", roughWalls, log, false);
    optional("lowReWalls", lowReWalls, log, false);
    optional("roughWalls-Ks", roughWallsKs, log, 0.0);
    optional("roughWalls-Cs", roughWallsCs, log, 0.5);
    // Rough walls win over low-Re walls: both switched on gives 2 and the warning below, low-Re
    // alone gives 1, neither gives 0.
    wallTreatmentMode = roughWalls ? 2 : lowReWalls ? 1 : 0;
    if (roughWalls && lowReWalls)
        NYRAInputLog(log, 'W', "WallTurbulentBC")
            << "Rough-wall and low-Reynold wall treatment modes are exclusive. Using the former only.";

    readFluidProperties(log);

    readTurbulentModelAndParameters(log);
    optional("solverSteadyState", solverSteadyState, log, std::string("default"));
    // Any name other than "default" is kept as written; it is not compared with a list of solvers
    // here.
    if (solverSteadyState != "default")
        NYRAInputLog(log, 'W', "SolverSteadyState")
            << "Using custom steady state solver: \"" << solverSteadyState << "\" on your own risk. ";
    optional("solverTransient", solverTransient, log, std::string("default"));
    if (solverTransient != "default")
        NYRAInputLog(log, 'W', "SolverTransient")
            << "Using custom transient solver: \"" << solverTransient << "\" on your own risk. ";
}

// Reads the machine type, the scale and the frames, then works out the two frame indices. It
// leaves referenceFrames and numberOfReferenceFrames in agreement, also after frames have been
// dropped for a stator.
void NYRAFile::readReferenceFrames(Log& log)
{
    required("type", machineType, log, 1, std::string("fan"));
    // The alias is replaced before the lookup, so the table and the later comparisons need to know
    // one name only.
    if (machineType == "waterTurbine") machineType = "hydroTurbine";
    // An unknown type is an error but stays in machineType. The message lists the table's keys,
    // each in quotes and separated by commas.
    if (MachinePatchRefinementDefaults.count(machineType) == 0) {
        std::string known;
        for (const auto& machine : MachinePatchRefinementDefaults)
            known += (known.empty() ? "\"" : ", \"") + machine.first + "\"";
        NYRAInputLog(log, 'E', "Type") << "Unknown machine type " << quotedShortened(machineType) << " (keyword \"type\"), expected "
                                       << known << " (\"waterTurbine\" reads as \"hydroTurbine\").";
    }

    required("scaleFactor", scaleFactor, log, 1, DimensionedLength(1.0));
    // A fractional length has nothing here to be a fraction of, so it is refused and its unit
    // reset. The sign is tested only in the other branch, which keeps it to one message per value;
    // written as !(x > 0), that test also catches NaN.
    if (scaleFactor.fractional()) {
        NYRAInputLog(log, 'E', "ScaleFactor") << "ScaleFactor must be absolute.";
        scaleFactor.unit() = 0;
    } else if (!(scaleFactor.valueSI() > 0)) {
        NYRAInputLog(log, 'E', "ScaleFactor")
            << "The scale factor (keyword \"scaleFactor\") must be a positive length, found " << scaleFactor << ".";
    }

    optional("numberOfReferenceFrames", numberOfReferenceFrames, log, 1);
    // The range is checked before the resize, so a huge number cannot ask for as many frames. The
    // fallback of 1 guarantees that referenceFrames[0] exists for the lines that follow.
    if (numberOfReferenceFrames < 1 || numberOfReferenceFrames > maximumCount) {
        NYRAInputLog(log, 'E', "RotatingFrames") << "Invalid number of rotating frames for type " << quotedShortened(machineType)
                                                 << "";
        numberOfReferenceFrames = 1;
    }
    referenceFrames.resize(numberOfReferenceFrames);
    // The unnumbered keywords fill the first frame directly. In the first pass of the loop these
    // values are the defaults for "1_referenceFrame-axis" and "1_referenceFrame-origin", so a
    // numbered keyword overrides the plain one, and the outcome is what the other frames inherit.
    optional("axis", referenceFrames[0].axis, log, vec3{0, 0, 1});
    optional("origin", referenceFrames[0].origin, log, vec3{0, 0, 0});
    for (int i = 0; i < numberOfReferenceFrames; ++i) {
        ReferenceFrame& frame = referenceFrames[i];
        const int n = i + 1;
        optional(format("%d_referenceFrame-name", n), frame.name, log, format("frame%d", n));
        // A frame without an axis or origin of its own takes those of the first frame.
        const vec3 axis = referenceFrames[0].axis;
        // Held as a copy, like the axis: in the first pass frame is referenceFrames[0] itself, and
        // a reference would make the default and the target the same object.
        const vec3 origin = referenceFrames[0].origin;
        optional(format("%d_referenceFrame-axis", n), frame.axis, log, axis);
        optional(format("%d_referenceFrame-origin", n), frame.origin, log, origin);
        optional(format("%d_referenceFrame-rotating", n), frame.rotating, log, false);
        if (frame.axis[0] == 0 && frame.axis[1] == 0 && frame.axis[2] == 0)
            NYRAInputLog(log, 'E', format("ReferenceFrames[%d]/Axis", n))
                << "Axis for reference frame #" << n << " cannot be zero vector (keyword \"" << n
                << "_referenceFrame-axis\")";
    }

    // A stator keeps its static frames only. The erase moves later frames to lower indices, so it
    // has to happen before the indices below are taken, and the count is set again from what is
    // left.
    if (machineType == "stator") {
        referenceFrames.erase(std::remove_if(referenceFrames.begin(), referenceFrames.end(),
                                             [](const ReferenceFrame& f) { return f.rotating; }),
                              referenceFrames.end());
        numberOfReferenceFrames = static_cast<int>(referenceFrames.size());
    }

    // -1 means that there is no such frame. For static, rotating, static the results are
    // firstStaticFrame 0 and singleRotatingFrame 1.
    singleRotatingFrame = -1;
    firstStaticFrame = -1;
    int rotatingFrames = 0;
    for (int i = 0; i < static_cast<int>(referenceFrames.size()); ++i) {
        if (referenceFrames[i].rotating) {
            ++rotatingFrames;
            singleRotatingFrame = i;
        } else if (firstStaticFrame < 0) {
            firstStaticFrame = i;
        }
    }
    // During the loop the index followed the last rotating frame found. It is kept only when that
    // frame is the sole one; with two or more it goes back to -1.
    if (rotatingFrames != 1) singleRotatingFrame = -1;
}

// Reads how the run is launched, averaged, written and iterated. It relies on machineType,
// solveEnergy and processors being settled already.
void NYRAFile::readRunControl(Log& log)
{
    optional("hosts", hosts, log, std::vector<std::string>());
    if (!hosts.empty()) {
        std::string names;
        for (const std::string& host : hosts) names += (names.empty() ? "" : " ") + host;
        NYRAInputLog(log, 'W', "Hosts")
            << "The hosts \"" << names << "\" (keyword \"hosts\") are kept in the setup but not used for the "
            << "launch: every parallel run starts its processes on this machine, unless Open MPI's own hostfile "
            << "(OMPI_MCA_orte_default_hostfile) or a scheduler's allocation places them.";
    }
    optional("convergenceCheck", convergenceCheck, log, true);
    optional("convergenceCheck-tolerance", convergenceCheckTolerance, log, 0.001);
    optional("bindToCore", bindToCore, log, true);
    // Every launch leaves its processes unbound: a setup that asks for a binding is told so.
    if (bindToCore && Inputfile::find("bindToCore"))
        NYRAInputLog(log, 'W', "BindToCore")
            << "\"bindToCore yes\" is kept in the setup but not used for the launch: every parallel run starts its "
               "processes bound to no core (mpiexec --bind-to none).";
    // A window that does not convert is said once: its checks take the default instead.
    const size_t problems = log.size();
    optional("averagingWindow", averagingWindow, log, 100);
    // The read reports trouble only through the log, so a log that has grown since the size was
    // noted is taken as a refusal.
    averagingWindowRefused = log.size() != problems;
    if (averagingWindowRefused) averagingWindow = 100;
    // A stator has no rotating frame to measure a revolution by, so its default window is one
    // second instead of one revolution.
    optional("transientWindow", transientWindow, log,
             DimensionedTime(machineType == "stator" ? "1_s" : "1_revolutions"));
    optional("snapshotInterval", snapshotInterval, log, DimensionedTime(0.0));
    // The temperature belongs to the default fields only when the energy equation is solved.
    optional("snapshotFields", snapshotFields, log,
             solveEnergy ? std::vector<std::string>{"p", "U", "T"} : std::vector<std::string>{"p", "U"});
    optional("nonOrthoCorrectors", nonOrthoCorrectors, log, 0);
    optional("SIMPLE-consistent", simpleConsistent, log, false);
    optional("PIMPLE-nOuterCorrectors", pimpleNOuterCorrectors, log, 30);
    optional("PIMPLE-nCorrectors", pimpleNCorrectors, log, 1);
    optional("PIMPLE-pTolerance", pimplePTolerance, log, 0.001);
    optional("PIMPLE-UTolerance", pimpleUTolerance, log, 0.0001);
    optional("numericalOrder", numericalOrder, log, std::string("first"));

    // Adds up the counts written after a colon: "a:4" and "b:4" give 8, which must equal
    // processors. A host without a colon adds nothing, and text that is not a number reads as 0
    // with strtoll.
    long long slots = 0;
    for (const std::string& host : hosts) {
        const size_t colon = host.find(':');
        if (colon == std::string::npos) continue;
        const long long count = std::strtoll(host.c_str() + colon + 1, nullptr, 10);
        if (count < 0) {
            NYRAInputLog(log, 'E', "Hosts") << "Invalid specification of number of processes in \"" << host << "\".";
            continue;
        }
        slots += count;
    }
    // A sum of 0 means that no host named a count, and then any number of processors is accepted.
    if (slots != 0 && slots != processors)
        NYRAInputLog(log, 'E', "Hosts") << "The process counts of the hosts (keyword \"hosts\") add up to " << slots
                                        << ", not to the " << processors << " of \"processors\".";

    if (transientWindow.fractional()) {
        NYRAInputLog(log, 'E', "TransientWindow") << "Transient window must be absolute.";
        transientWindow.unit() = 0;
    }
    if (snapshotInterval.fractional()) {
        NYRAInputLog(log, 'E', "SnapshotInterval") << "Snapshot interval must be absolute.";
        snapshotInterval.unit() = 0;
    }
    // "1" and "2" are rewritten as words, so later code has one spelling to compare with. Any
    // other text is logged and left as it is.
    if (numericalOrder == "first" || numericalOrder == "1")
        numericalOrder = "first";
    else if (numericalOrder == "second" || numericalOrder == "2")
        numericalOrder = "second";
    else
        NYRAInputLog(log, 'E', "NumericalOrder")
            << "Invalid numerical order \"" << numericalOrder << "\", expected \"first\" or \"second\".";
}

// Each constant follows the same pattern: read with NaN as the default, refuse a written NaN, fill
// the gap from the fluid's properties, and log an error if the gap stays and the value is needed.
// Because fluidName drives the lookups, it must be normalised first.
void NYRAFile::readFluidProperties(Log& log)
{
    required("referencePressure", referencePressure, log, 1, DimensionedPressure("1_atm"));
    optional("referencePressurePoint", referencePressurePoint, log, vec3{0, 0, 0});
    optional("referenceTemperature", referenceTemperature, log, DimensionedTemperature(notANumber));
    optional("dynamicViscosity", dynamicViscosity, log, DimensionedDynamicViscosity(notANumber));
    optional("referenceDensity", referenceDensity, log, DimensionedDensity(notANumber));
    // An unset constant takes the fluid's value; a "nan" written for it is refused, not replaced.
    // (An unset reference temperature is written as "nan" and reads back as unset.)
    refuseNotANumber("dynamicViscosity", "DynamicViscosity", log);
    refuseNotANumber("referenceDensity", "ReferenceDensity", log);

    // A missing reference temperature is an error only for models that use it. There is no
    // fallback for it, so otherwise it simply stays NaN.
    const bool temperatureNeeded =
        (physicalModel == 1 && (cavitationRisk || multiphaseCavitation)) || equationOfState == "Boussinesq";
    if (temperatureNeeded && std::isnan(referenceTemperature.valueSI()))
        NYRAInputLog(log, 'E', "ReferenceTemperature")
            << "Unknown reference temperature (keyword \"referenceTemperature\"): "
            << (equationOfState == "Boussinesq" && solveEnergy
                    ? "the Boussinesq equation of state takes the density relative to it."
                    : "cavitation takes the fluid's vapour pressure at this temperature.");

    // Shared output of the lookups below; it is used only where the lookup has returned true.
    double value = 0;
    if (std::isnan(dynamicViscosity.valueSI())) {
        if (SubstanceProperties::Mu(fluidName, value, log))
            dynamicViscosity = DimensionedDynamicViscosity(value);
        else
            NYRAInputLog(log, 'E', "DynamicViscosity") << "Unknown dynamic viscosity.";
    }
    if (std::isnan(referenceDensity.valueSI())) {
        if (SubstanceProperties::Rho(fluidName, value, log))
            referenceDensity = DimensionedDensity(value);
        else
            NYRAInputLog(log, 'E', "ReferenceDensity") << "Unknown reference desnity.";
    }

    // The next four checks turn down values given as a fraction, since these constants are
    // themselves the absolute quantities. The unit is reset so that reading can go on after the
    // error.
    if (referencePressure.fractional()) {
        NYRAInputLog(log, 'E', "ReferencePressure") << "Reference pressure must be absolute.";
        referencePressure.unit() = 0;
    }
    if (referenceTemperature.fractional()) {
        NYRAInputLog(log, 'E', "referenceTemperature") << "Reference temperature must be absolute.";
        referenceTemperature.unit() = 0;
    }
    if (dynamicViscosity.fractional()) {
        NYRAInputLog(log, 'E', "DynamicViscosity") << "Dynamic viscosity must be absolute.";
        dynamicViscosity.unit() = 0;
    }
    if (referenceDensity.fractional()) {
        NYRAInputLog(log, 'E', "ReferenceDensity") << "Reference density must be absolute.";
        referenceDensity.unit() = 0;
    }
    // NaN stays for the errors above; a number must be positive.
    if (referenceDensity.valueSI() <= 0)
        NYRAInputLog(log, 'E', "ReferenceDensity")
            << "The reference density (keyword \"referenceDensity\") must be positive, found " << referenceDensity
            << ".";
    if (dynamicViscosity.valueSI() <= 0)
        NYRAInputLog(log, 'E', "DynamicViscosity")
            << "The dynamic viscosity (keyword \"dynamicViscosity\") must be positive, found " << dynamicViscosity
            << ".";
    if (referenceTemperature.valueSI() <= 0)
        NYRAInputLog(log, 'E', "referenceTemperature")
            << "The reference temperature (keyword \"referenceTemperature\") must be above absolute zero, found "
            << referenceTemperature << ".";
    // Taken after both constants have their final value and unit. For 1.8e-5 Pa s and 1.2 kg/m3 it
    // is 1.5e-5 m2/s; if either is still NaN, so is the result.
    kinematicViscosity = dynamicViscosity.valueSI() / referenceDensity.valueSI();

    optional("molarWeight", molarWeight, log, notANumber);
    optional("Cp", Cp, log, DimensionedHeatCapacity(notANumber));
    optional("transport", transport, log, std::string("sutherland"));
    refuseNotANumber("molarWeight", "MolarWeight", log);
    refuseNotANumber("Cp", "HeatCapacity", log);
    if (Cp.fractional()) {
        NYRAInputLog(log, 'E', "HeatCapacity") << "Heat capacity must be absolute.";
        Cp.unit() = 0;
    }
    // The order of the conditions matters: the lookup runs only for an unset weight and writes
    // straight into molarWeight, and its failure counts as an error only when the energy equation
    // is solved.
    if (std::isnan(molarWeight) && !SubstanceProperties::M(fluidName, molarWeight, log) && solveEnergy)
        NYRAInputLog(log, 'E', "MolarWeight") << "Molar weight not specified for unknown fluid.";
    if (std::isnan(Cp.valueSI())) {
        if (SubstanceProperties::Cp(fluidName, value, log))
            Cp = DimensionedHeatCapacity(value);
        else if (solveEnergy)
            NYRAInputLog(log, 'E', "HeatCapacity") << "Heat capacity not specified for unknown fluid.";
    }
    if (transport != "constant" && transport != "sutherland")
        NYRAInputLog(log, 'E', "Transport")
            << "Invalid transport model \"" << transport << "\", expected \"constant\" or \"sutherland\".";

    optional("Pr", Pr, log, notANumber);
    refuseNotANumber("Pr", "Pr", log);
    // The Prandtl number is looked up for either transport model, but missing it is an error only
    // with constant transport and energy solved.
    if (std::isnan(Pr) && !SubstanceProperties::Pr(fluidName, Pr, log) && solveEnergy && transport == "constant")
        NYRAInputLog(log, 'E', "Pr") << "Prandtl number not specified for unknown fluid.";

    optional("As", As, log, notANumber);
    optional("Ts", Ts, log, notANumber);
    refuseNotANumber("As", "As", log);
    refuseNotANumber("Ts", "Ts", log);
    // mu = As sqrt(T) / (1 + Ts / T): As gives the viscosity its size, Ts may be 0.
    refuseNotPositive(As, "Sutherland coefficient", "As", "As", log);
    // The last argument lets 0 through: the divisor is then 1 and the viscosity is As sqrt(T).
    // With As 1.458e-6, Ts 110.4 and T 300 the formula gives 2.525e-5 / 1.368, about 1.85e-5 Pa s.
    refuseNotPositive(Ts, "Sutherland temperature", "Ts", "Ts", log, true);
    // As and Ts are filled in whenever the fluid has them, but their absence is an error only if
    // the Sutherland law will be used.
    const bool sutherlandNeeded = solveEnergy && transport == "sutherland";
    if (std::isnan(As) && !SubstanceProperties::As(fluidName, As, log) && sutherlandNeeded)
        NYRAInputLog(log, 'E', "As") << "Sutherland model parameter not specified for unknown fluid.";
    if (std::isnan(Ts) && !SubstanceProperties::Ts(fluidName, Ts, log) && sutherlandNeeded)
        NYRAInputLog(log, 'E', "Ts") << "Sutherland model parameter not specified for unknown fluid.";
}

// Reads the speeds of the rotating frames first and the points second, because transient times
// given in revolutions need the speed of their speedline. It also sizes the arrays that
// readIterationSchedule fills.
void NYRAFile::readSpeedlines(Log& log)
{
    required("numberOfSpeedlines", numberOfSpeedlines, log, 1, 1);
    if (numberOfSpeedlines < 1 || numberOfSpeedlines > maximumCount) {
        NYRAInputLog(log, 'E', "Speedlines")
            << "Invalid number of speedlines (" << numberOfSpeedlines << "), using 1 instead.";
        numberOfSpeedlines = 1;
    }
    const int S = numberOfSpeedlines;
    // Starting value for the search of the smallest speed. It stays at 1e30 for a speedline on
    // which no rotating frame has a speed other than 0.
    minimumAngularSpeed.assign(S, 1e30);

    for (int k = 1; k <= static_cast<int>(referenceFrames.size()); ++k) {
        ReferenceFrame& frame = referenceFrames[k - 1];
        if (!frame.rotating) continue;
        std::vector<DimensionedAngularVelocity> speeds;
        // The plain keyword is read first and then serves as the default for the frame's own one,
        // so "2_revolutions" overrides "revolutions" for frame 2 alone.
        optional("revolutions", speeds, log, std::vector<DimensionedAngularVelocity>());
        optional(format("%d_revolutions", k), speeds, log, speeds);
        Values given;
        // Notes which keyword the speeds come from, numbered or plain, so that the range error
        // below can name the one to correct.
        std::string keyword = resolve(format("%d_revolutions", k), given) ? format("%d_revolutions", k) : "revolutions";
        if (speeds.empty())
            keyword = resolve(format("%d_referenceFrame-angularVelocity", k), given)
                          ? format("%d_referenceFrame-angularVelocity", k)
                          : "angularVelocity";
        if (static_cast<int>(speeds.size()) == S) {
            // Revolutions are counted per minute, whatever unit they were written with.
            const int rpm = DimensionedAngularVelocity(0.0).lookupUnit("RPM");
            // Only the unit is replaced, the number stays: 1500 becomes 1500 RPM, about 157.08
            // rad/s.
            for (auto& speed : speeds) speed.unit() = rpm;
        } else if (speeds.empty()) {
            // Angular velocities are consulted only when no revolutions were given, and they keep
            // the unit they were written with. Finding neither keyword is no error; the speeds
            // then become 0.
            optional("angularVelocity", speeds, log, speeds);
            optional(format("%d_referenceFrame-angularVelocity", k), speeds, log, speeds);
            if (!speeds.empty() && static_cast<int>(speeds.size()) != S)
                NYRAInputLog(log, 'E', "AngularVelocity")
                    << "Expected " << S << " entries for keyword \"" << k << "_referenceFrame-angularVelocity\", found "
                    << speeds.size() << ".";
        } else {
            NYRAInputLog(log, 'E', "AngularVelocity") << "Expected " << S << " entries for keyword \"" << k
                                                      << "_revolutions\", found " << speeds.size() << ".";
        }
        // Brings the list to one entry per speedline after a wrong count or no entry at all, so
        // frame.angularVelocity can be indexed by speedline.
        speeds.resize(S, DimensionedAngularVelocity(0.0));
        // The frame's centrifugal and kinetic terms take the square of the speed in rad/s.
        for (int s = 0; s < S; ++s) {
            const double omega = speeds[s].valueSI();
            // Tests the square and not the speed: 1e200 rad/s is a finite double, but its square
            // of 1e400 is not.
            if (std::isfinite(omega * omega)) continue;
            NYRAInputLog(log, 'E', "AngularVelocity")
                << "The angular velocity " << speeds[s] << " of rotating frame #" << k << " at speedline " << s + 1
                << " (keyword \"" << keyword << "\") is " << omega
                << " rad/s, whose square (the frame's centrifugal acceleration) lies beyond the range of a double.";
            speeds[s] = DimensionedAngularVelocity(0.0);
            break;
        }
        // Keeps the slowest turning speed across all rotating frames, by size and ignoring zeros:
        // 100, -50 and 0 rad/s give 50.
        for (int s = 0; s < S; ++s)
            if (speeds[s].value() != 0)
                minimumAngularSpeed[s] = std::min(minimumAngularSpeed[s], std::fabs(speeds[s].valueSI()));
        frame.angularVelocity = speeds;
    }

    // readIterationSchedule indexes these arrays by speedline without sizing them, so it depends
    // on this step.
    numberOfPoints.resize(S);
    iterations.resize(S);
    transientTimes.resize(S);
    pointStartIterations.resize(S);
    pointEndIterations.resize(S);
    pointStartTimes.resize(S);
    pointEndTimes.resize(S);
    speedlineStartIterations.resize(S);
    speedlineEndIterations.resize(S);
    speedlineIterationCounts.resize(S);
    allPointEndIterations.clear();

    speedDependentTransientTimes = 0;
    for (int s = 1; s <= S; ++s) {
        int N = 1;
        required(format("%d_numberOfPoints", s), N, log, 1, 1);
        // 0 is allowed and stands for a speedline without points. The range must be checked before
        // N becomes the length of the default list below, where a negative number could not be
        // used.
        if (N < 0 || N > maximumCount) {
            NYRAInputLog(log, 'E', "NumberOfPoints")
                << "Invalid number of points (" << N << ") for speedline " << s << ", using 0 instead.";
            N = 0;
        }
        numberOfPoints[s - 1] = N;
        required(format("%d_iterations", s), iterations[s - 1], log, N, std::vector<int>(N, 500));

        std::vector<DimensionedTime> times;
        // Times can be given as plain revolutions or, failing that, under "transientTimes" with
        // units. For a speedline with no points the empty list already has the right length, so
        // the second keyword is not read.
        optional(format("%d_transientRevolutions", s), times, log, std::vector<DimensionedTime>());
        if (static_cast<int>(times.size()) == N) {
            for (auto& time : times) time = DimensionedTime(numberText(time.value()) + "_revolutions");
        } else {
            optional(format("%d_transientTimes", s), times, log, times);
            for (auto& time : times) {
                if (time.fractional()) {
                    NYRAInputLog(log, 'E', "TransientTimes") << "Transient times must be absolute.";
                    time.unit() = 0;
                }
                // A time in revolutions needs something that turns. A stator can be refused at
                // once; for a virtual tunnel the answer depends on the components, so the time is
                // only counted for checkTransientTimes.
                if (time.speedDependent()) {
                    if (machineType == "stator")
                        NYRAInputLog(log, 'E', "TransientTimes")
                            << "Transient times cannot depend on angular velocity, if \"stator\" machine is chosen.";
                    else if (machineType == "virtualTunnel")
                        ++speedDependentTransientTimes;  // judged once the components are known
                }
            }
            // Outside transient mode a wrong number of times is not reported. A short list is
            // filled up with one second per point either way.
            if (static_cast<int>(times.size()) != N && transientMode != 0)
                NYRAInputLog(log, 'E', "TransientTimes") << "Expected " << N << " times for speedline " << s << ".";
            if (static_cast<int>(times.size()) < N) times.resize(N, DimensionedTime("1_s"));
        }
        // Gives each time the speed that a revolution is measured by, the slowest one of the
        // speedline. At 157.08 rad/s, which is 1500 RPM, one revolution lasts 0.04 s.
        for (auto& time : times) time.refValue() = std::fabs(minimumAngularSpeed[s - 1]);
        transientTimes[s - 1] = times;
    }
}

void NYRAFile::checkIterations(Log& log)
{
    const int S = static_cast<int>(iterations.size());
    for (int s = 0; s < S; ++s)
        for (int p = 0; p < static_cast<int>(iterations[s].size()); ++p) {
            // A reference, so that a refused count is corrected in the setup itself and not in a
            // copy.
            int& count = iterations[s][p];
            if (count >= 1) continue;
            NYRAInputLog(log, 'E', "Iterations")
                << "Point #" << p + 1 << " of speedline " << s + 1 << " has " << count << " iterations (keyword \""
                << s + 1 << "_iterations\"); every point needs at least 1.";
            count = 1;
            iterationsRefused = true;
        }

    // The schedule of every speedline must fit the solver's time axis, a 32-bit label.
    const long long gap = scheduleStep(iterations);
    const long long limit = std::numeric_limits<std::int32_t>::max();
    // -1 means that no speedline with points has come yet, so the first one starts at 0 and not
    // one step later.
    long long end = -1;
    for (int s = 0; s < S; ++s) {
        if (iterations[s].empty()) continue;
        // Follows the same rule as readIterationSchedule but in 64 bits, so a total that is too
        // large shows up as a number above the limit and does not overflow. {500, 500} and {300}
        // have a step of 100: the first ends at 1000, the second at 1000 + 100 + 300 = 1400.
        long long speedlineEnd = end < 0 ? 0 : end + gap;
        for (int count : iterations[s]) speedlineEnd += count;
        if (speedlineEnd > limit) {
            NYRAInputLog(log, 'E', "Iterations")
                << "Speedline " << s + 1 << " ends at iteration " << speedlineEnd << " (keyword \"" << s + 1
                << "_iterations\"), beyond the last iteration the solver can count (" << limit << ").";
            // What stays must still make a schedule.
            for (auto& counts : iterations)
                for (int& count : counts) count = 1;
            iterationsRefused = true;
            // All counts have just been reset to 1, so the step and the ends computed so far no
            // longer apply and the rest of the loop would judge old numbers.
            return;
        }
        end = speedlineEnd;
    }
}

// Lays all points on one iteration axis. Since the step divides every count and is also the gap
// between speedlines, each start and end is a multiple of it and so falls on a write step.
void NYRAFile::readIterationSchedule()
{
    iterationGcd = scheduleStep(iterations);

    allPointEndIterations.clear();
    const int S = static_cast<int>(iterations.size());
    int previousEnd = -1;  // the end of the last speedline with points so far
    for (int s = 0; s < S; ++s) {
        const int N = static_cast<int>(iterations[s].size());
        pointStartIterations[s].assign(N, 0);
        pointEndIterations[s].assign(N, 0);
        pointStartTimes[s].assign(N, 0.0);
        pointEndTimes[s].assign(N, 0.0);
        for (int p = 0; p < N; ++p) {
            // Points of one speedline share their borders, while a new speedline starts one step
            // after the last end. With {500, 500} and {300} the points run 0 to 500, 500 to 1000
            // and 1100 to 1400, so the start of the second speedline does not coincide with the
            // end of the first.
            if (p == 0)
                pointStartIterations[s][p] = previousEnd < 0 ? 0 : previousEnd + iterationGcd;
            else
                pointStartIterations[s][p] = pointEndIterations[s][p - 1];
            // Unlike the iterations, which run on, the times start again from 0 on every
            // speedline.
            pointStartTimes[s][p] = p == 0 ? 0.0 : pointEndTimes[s][p - 1];
            pointEndIterations[s][p] = pointStartIterations[s][p] + iterations[s][p];
            // Without transient mode, or for a point that has no time, the duration is 0 and the
            // end time equals the start time.
            const bool timed = transientMode != 0 && p < static_cast<int>(transientTimes[s].size());
            pointEndTimes[s][p] = pointStartTimes[s][p] + (timed ? transientTimes[s][p].valueSI() : 0.0);
        }
        // A speedline without points gets start, end and count 0. As 0 is also a real start,
        // hasPoints is the way to tell the two apart.
        speedlineStartIterations[s] = N > 0 ? pointStartIterations[s][0] : 0;
        speedlineEndIterations[s] = N > 0 ? pointEndIterations[s][N - 1] : 0;
        speedlineIterationCounts[s] = speedlineEndIterations[s] - speedlineStartIterations[s];
        // A flat list across all speedlines, in ascending order because every count is at least 1.
        allPointEndIterations.insert(allPointEndIterations.end(), pointEndIterations[s].begin(),
                                     pointEndIterations[s].end());
        // An empty speedline leaves the end alone, so the next one with points continues from the
        // last real end and no extra gap appears.
        if (N > 0) previousEnd = speedlineEndIterations[s];
    }
}

// Accepts any index and answers false outside the range, which includes the -1 that the two
// searches below return when no speedline has points.
bool NYRAFile::hasPoints(int speedline) const
{
    return speedline >= 0 && speedline < static_cast<int>(iterations.size()) && !iterations[speedline].empty();
}

int NYRAFile::firstSpeedlineWithPoints() const
{
    for (int s = 0; s < static_cast<int>(iterations.size()); ++s)
        if (hasPoints(s)) return s;
    return -1;
}

int NYRAFile::lastSpeedlineWithPoints() const
{
    for (int s = static_cast<int>(iterations.size()) - 1; s >= 0; --s)
        if (hasPoints(s)) return s;
    return -1;
}

// Settles the times counted by readSpeedlines. One component in a rotating frame is enough to
// accept them all; a component whose frame index is out of range does not count as rotating.
void NYRAFile::checkTransientTimes(Log& log)
{
    if (speedDependentTransientTimes == 0) return;
    for (const Component& component : components) {
        const int frame = component.componentFrame;
        if (frame >= 0 && frame < static_cast<int>(referenceFrames.size()) && referenceFrames[frame].rotating) return;
    }
    // Logs one error for every time that was counted, so two such times give two entries.
    for (int i = 0; i < speedDependentTransientTimes; ++i)
        NYRAInputLog(log, 'E', "TransientTimes")
            << "Transient times cannot depend on angular velocity, if there isn't a rotating component.";
}

}  // namespace DUVA
