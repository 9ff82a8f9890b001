// Passive scalars and the initial conditions of every speedline: given values or a mapped case.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "os/Numbers.hpp"
#include "os/Files.hpp"
#include "setup/NYRAFile.hpp"
#include "util/Text.hpp"

namespace DUVA {

namespace {

// Serves as the default of the common initial values. A result that is still NaN means that the
// common keyword wasn't given and the speedline's own has to be read.
const double notANumber = std::numeric_limits<double>::quiet_NaN();
// Default of the case path, distinct from an empty string: a keyword given with an empty path is
// an error, while a keyword left out selects manual values.
const std::string notGiven = ":invalid path:";

// A scalar's name becomes a field file name in the case: no directory part, no way out.
bool plainFileName(const std::string& name)
{
    // Two dots are refused anywhere, so "a..b" fails as well. An empty name passes, and
    // readPassiveScalars therefore tests for it first.
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos
           && name.find("..") == std::string::npos;
}

// The text begins with a number that strtod takes, within the range of a double.
bool leadingNumber(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod sets errno only on failure and never clears it, so an old ERANGE would otherwise be
    // taken for this number's.
    errno = 0;
    const double value = os::strtod_c(begin, &end);
    // If end hasn't moved, no number was read. Text after the number is accepted, as in "0.5 s".
    // ERANGE is also set for numbers too small for a double; only an overflow to infinity is
    // refused.
    return end != begin && !(errno == ERANGE && std::isinf(value));
}

bool twoEquationModel(const std::string& model)
{
    return model == "kEpsilon" || model == "kOmegaSST" || model == "realizableKE" || model == "RNGkEpsilon";
}

}  // namespace

// Reads the scalars' names and diffusivities. The count must be settled here before
// readInitialConditions, which reads one initial value per scalar, and turbulenceModel must
// already be known.
void NYRAFile::readPassiveScalars(Log& log)
{
    optional("numberOfPassiveScalars", numberOfPassiveScalars, log, 0);
    // Checked before the resize below, where a negative count would become a huge size.
    if (numberOfPassiveScalars < 0 || numberOfPassiveScalars > maximumCount) {
        NYRAInputLog(log, 'E', "Field") << "Invalid number of passive scalars (" << numberOfPassiveScalars
                                        << "), using 0 instead.";
        numberOfPassiveScalars = 0;
    }
    passiveScalars.resize(numberOfPassiveScalars);
    for (int i = 1; i <= numberOfPassiveScalars; ++i) {
        PassiveScalar& scalar = passiveScalars[i - 1];
        // Keywords count from 1 but the default names from 0: "1_passiveScalar-name" defaults to
        // "scalar_0".
        const std::string defaultName = format("scalar_%d", i - 1);
        optional(format("%d_passiveScalar-diffusivityType", i), scalar.diffusivityType, log, std::string("turbulent"));
        optional(format("%d_passiveScalar-name", i), scalar.name, log, defaultName);
        if (scalar.name.empty()) {
            NYRAInputLog(log, 'E', "Field") << "Name of passive scalar cannot be empty.";
        } else if (!plainFileName(scalar.name)) {
            NYRAInputLog(log, 'E', "Field") << "Name of passive scalar \"" << scalar.name
                                            << "\" must be a plain file name, without \"/\", \"\\\" or \"..\".";
            // A name with a directory part is replaced after the error, so it doesn't stay in the
            // setup. An empty or overlong name is reported but kept.
            scalar.name = defaultName;
        } else if (scalar.name.size() > maximumNameLength) {
            NYRAInputLog(log, 'E', "Field") << "The name of passive scalar #" << i << " (keyword \"" << i
                                            << "_passiveScalar-name\") has " << scalar.name.size()
                                            << " characters; as a part of the case's file names it may have at most "
                                            << maximumNameLength << ".";
        }
        // Only the coefficients of the chosen type are read: one diffusivity for "constant", the
        // two factors for "turbulent".
        if (scalar.diffusivityType == "constant") {
            optional(format("%d_passiveScalar-diffusivity", i), scalar.diffusivity, log, 1.0);
        } else if (scalar.diffusivityType == "turbulent") {
            optional(format("%d_passiveScalar-alphaD", i), scalar.alphaD, log, 1.0);
            optional(format("%d_passiveScalar-alphaDt", i), scalar.alphaDt, log, 1.0);
            if (turbulenceModel == "laminar")
                NYRAInputLog(log, 'E', "DiffusivityType")
                    << "Diffusivity type cannot be \"turbulent\" in laminar simulations.";
        } else {
            NYRAInputLog(log, 'E', "DiffusivityType") << "Unknown diffusivity type \"" << scalar.diffusivityType
                                                      << "\" for scalar \"" << scalar.name;
        }
    }
}

// Fills one condition per speedline, either mapped from another case or from given values. A
// common value wins over the speedline's own keyword, which is read only when the common one is
// missing. It relies on numberOfSpeedlines, numberOfPassiveScalars, solveEnergy, perfectGas and
// turbulenceModel being set.
void NYRAFile::readInitialConditions(Log& log)
{
    initialConditions.resize(numberOfSpeedlines);
    optional("initialTurbConditionsFromInlet", initialTurbConditionsFromInlet, log, false);
    // The common values stand for every speedline's own; a "nan" given for one would fall back to
    // the speedline's value or its default.
    for (const char* key : {"initialPressure", "initialVelocity", "initialTemperature", "initialTurbulentEnergy",
                            "initialTurbulentDissipation"})
        refuseNotANumber(key, "InitialConditions", log);

    for (int i = 1; i <= numberOfSpeedlines; ++i) {
        InitialCondition& ic = initialConditions[i - 1];
        optional(format("%d_initialConditionsCase", i), ic.caseDir, log, notGiven);

        if (ic.caseDir != notGiven) {
            ic.type = "mapped";
            // A relative case lies beside the setup file, as the CSV tables do.
            convertCSV(ic.caseDir);
            if (ic.caseDir.empty() || !os::path_exists(ic.caseDir))
                NYRAInputLog(log, 'E', format("InitialConditions[%d]/InitialConditionsCase", i))
                    << "Invalid path given for initial condition case for speedline #" << i << ". (keyword \"" << i
                    << "_initialConditionsCase\")";
            required(format("%d_initialConditionsTime", i), ic.time, log, 1, std::string());
            if (!leadingNumber(ic.time))
                NYRAInputLog(log, 'E', format("InitialConditions[%d]/InitialConditionsTime", i))
                    << "Invalid number given for initial condition time for speedline #" << i << ". (keyword \"" << i
                    << "_initialConditionsTime\")";
            // A mapped condition gets fixed values, so its fields are defined without depending on
            // the keywords for manual values.
            ic.pressure = DimensionedPressure(100000.0);
            ic.temperature = DimensionedTemperature(297.15);
            ic.velocity = {0, 0, 1};
            ic.k = 1;
            ic.epsilon = 100;
            ic.omega = 100;
            // The manual values and their checks below don't apply to a mapped case.
            continue;
        }

        ic.type = "manual";
        ic.caseDir.clear();
        optional("initialPressure", ic.pressure, log, DimensionedPressure(notANumber));
        // NaN in the first component is enough as a mark, since the test below looks only at that
        // one.
        optional("initialVelocity", ic.velocity, log, vec3{notANumber, 0, 0});
        // Without a common value the speedline must give its own: pressure and velocity have no
        // silent default.
        if (std::isnan(ic.pressure.valueSI()))
            required(format("%d_initialPressure", i), ic.pressure, log, 1, DimensionedPressure(0.0));
        if (std::isnan(ic.velocity[0]))
            required(format("%d_initialVelocity", i), ic.velocity, log, 3, vec3{0, 0, 0});

        if (solveEnergy) {
            optional("initialTemperature", ic.temperature, log, DimensionedTemperature(notANumber));
            if (std::isnan(ic.temperature.valueSI()))
                required(format("%d_initialTemperature", i), ic.temperature, log, 1, DimensionedTemperature(293.15));
            // This needs the pressure settled above, from whichever keyword it came. The negated
            // comparison refuses NaN along with zero and negative values.
            if (perfectGas && !(ic.pressure.valueSI() > 0))
                NYRAInputLog(log, 'E', format("InitialConditions[%d]/InitialPressure", i))
                    << "Pressure must be positive in the compressible flow, i.e. when \"perfectGas\" equation of "
                       "state is used (keyword \""
                    << i << "_initialPressure\")";
            if (!(ic.temperature.valueSI() > 0))
                NYRAInputLog(log, 'E', format("InitialConditions[%d]/InitialTemperature", i))
                    << "Temperature must be positive. (keyword \"" << i << "_initialTemperature\")";
        }

        ic.passiveScalars.resize(numberOfPassiveScalars);
        // The keyword holds the speedline first and the scalar second: "2_initialPassiveScalar-1"
        // is the first scalar on speedline 2. A missing value is 0.
        for (int j = 1; j <= numberOfPassiveScalars; ++j)
            optional(format("%d_initialPassiveScalar-%d", i, j), ic.passiveScalars[j - 1], log, 0.0);

        // With the conditions taken from the inlet, no turbulence keyword is read or checked here.
        if (!initialTurbConditionsFromInlet) {
            if (twoEquationModel(turbulenceModel)) {
                optional("initialTurbulentEnergy", ic.k, log, notANumber);
                optional("initialTurbulentDissipation", ic.epsilon, log, notANumber);
                // Unlike pressure and velocity, k and epsilon have defaults when neither the
                // common nor the own keyword is given.
                if (std::isnan(ic.k)) optional(format("%d_initialTurbulentEnergy", i), ic.k, log, 0.01);
                if (std::isnan(ic.epsilon)) optional(format("%d_initialTurbulentDissipation", i), ic.epsilon, log, 100.0);
                // The rate follows the dissipation unless the speedline gives its own.
                optional(format("%d_initialTurbulentDissipationRate", i), ic.omega, log, ic.epsilon);
                // The models divide by epsilon and omega and take roots of k.
                const auto keyword = [&](const char* common, const char* own) {
                    Values given;
                    // Names the keyword the value came from, so that an error points to the line
                    // to change: the common one if it is given, as it wins, otherwise the
                    // speedline's own.
                    return resolve(common, given) ? std::string(common) : format(own, i);
                };
                const std::string what = " of speedline " + std::to_string(i);
                const std::string location = format("InitialConditions[%d]/InitialTurbulence", i);
                refuseNotPositive(ic.k, "initial turbulent kinetic energy" + what,
                                  keyword("initialTurbulentEnergy", "%d_initialTurbulentEnergy"), location, log);
                const std::string epsilonKey =
                    keyword("initialTurbulentDissipation", "%d_initialTurbulentDissipation");
                Values given;
                const bool ownRate = resolve(format("%d_initialTurbulentDissipationRate", i), given);
                // Without its own keyword omega is a copy of epsilon, so a refused epsilon of -1
                // would be reported a second time as omega. Omega is therefore checked only if
                // epsilon passed or the speedline gave its own rate.
                if (!refuseNotPositive(ic.epsilon, "initial turbulent dissipation" + what, epsilonKey, location, log) ||
                    ownRate)
                    refuseNotPositive(ic.omega, "initial turbulent dissipation rate" + what,
                                      ownRate ? format("%d_initialTurbulentDissipationRate", i) : epsilonKey, location,
                                      log);
            } else if (turbulenceModel == "SpalartAllmaras" || turbulenceModel == "SpalartAllmarasDDES") {
                optional(format("%d_initialTurbulentEddyViscosity", i), ic.nuTilda, log, 0.001);
            }
        }

        // Initial values have no reference to be a fraction of, so after the error the unit is set
        // back to 0 here and for the temperature below.
        if (ic.pressure.fractional()) {
            NYRAInputLog(log, 'E', format("InitialConditions[%d]/InitialPressure", i))
                << "Initial pressure must be absolute.";
            ic.pressure.unit() = 0;
        }
        if (ic.temperature.fractional()) {
            NYRAInputLog(log, 'E', format("InitialConditions[%d]/InitialTemperature", i))
                << "Initial temperature must be absolute.";
            ic.temperature.unit() = 0;
        }
    }
}

}  // namespace DUVA
