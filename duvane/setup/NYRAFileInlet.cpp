// Inlet boundary conditions: type, patches, per-speedline values with their CSV tables, passive
// scalars, turbulence quantities, and the heat capacity ratio.
#include <cmath>
#include <limits>

#include "os/Files.hpp"
#include "setup/NYRAFile.hpp"
#include "setup/PatchTypes.hpp"
#include "setup/SubstanceProperties.hpp"
#include "util/Text.hpp"

namespace DUVA {

namespace {

// Marks a number the setup did not give. NaN compares unequal even to itself, so the code below
// tests for it with std::isnan and not with ==.
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// One definition of an inlet patch, used directly for the default patch list and for checking
// named patches, and handed to assignPatchesToConditions as its filter.
bool isInletPatch(int patchType) { return patchType == patchtypes::inletType; }

// Pairs the spelling used in the setup file with the code stored in the type of a condition.
struct TypeName
{
    const char* text;
    int code;
};

// The codes are written as plain numbers here but are compared later with the setup:: constants,
// so the two must stay equal. The names are spelled out again in the error message for an unknown
// type, so a new entry has to be added there as well.
const TypeName inletTypes[] = {{"totalPressure", 3},
                               {"massFlowRate", 4},
                               {"volumetricFlowRate", 5},
                               {"directedMassFlowRate", 6},
                               {"directedVolumetricFlowRate", 7},
                               {"fixedVelocity", 9},
                               {"fanPressure", 10},
                               {"opening", 11},
                               {"velocityProfile", 13}};

// Exact, case-sensitive match of the two names that are treated alike. Their inlet needs a
// viscosity ratio alone, which decides what readSingleInletTurbulentBC asks for, warns about or
// refuses.
bool spalartAllmaras(const std::string& model) { return model == "SpalartAllmaras" || model == "SpalartAllmarasDDES"; }

// Every list of a speedline rebuilt from the keywords of this pass.
template <class T>
void resetPerSpeedline(std::vector<T>& list, int speedlines)
{
    // Assigning, unlike resizing, also replaces the elements already there, so nothing from an
    // earlier read survives. For the lists of points, T() is an empty list, which is then filled
    // or sized for the speedline.
    list.assign(speedlines, T());
}

}  // namespace

// Reads the conditions first, then hands out the patches, and settles the heat capacity ratio
// last, because whether that ratio is needed depends on the condition types. It relies on
// components, speedlines, points per speedline, fluid name and the energy switch being known
// already.
void NYRAFile::readAllInletBoundaryConditions(Log& log)
{
    int count = 1;
    optional("numberOfInletBoundaryConditions", count, log, 1);
    // Checked before the resize, since a negative count would turn into a huge size. A bad count
    // is logged and becomes 0, so the loop below reads no condition; maximumCount itself is still
    // accepted.
    if (count < 0 || count > maximumCount) {
        NYRAInputLog(log, 'E', "InletBC") << "Invalid number of inlet boundary conditions (" << count
                                          << "), using 0 instead.";
        count = 0;
    }
    inletBoundaryConditions.resize(count);
    for (int i = 0; i < count; ++i) readSingleInletBoundaryConditionParameters(i, log);

    // A single condition that names no patches takes the inlet patches of all components. They are
    // written as one-based component number, colon and patch name, so patch "inlet" of the first
    // component becomes "1:inlet". With two or more conditions there is no such default, as it
    // would be unclear which one should get them.
    if (count == 1 && inletBoundaryConditions[0].patches.empty()) {
        for (size_t c = 0; c < components.size(); ++c)
            for (const Component::Patch& patch : components[c].patches)
                if (isInletPatch(patch.patchType))
                    inletBoundaryConditions[0].patches.push_back(std::to_string(c + 1) + ":" + patch.name);
    }
    // Has to follow the default above, because it works on the finished patch lists of all
    // conditions.
    assignPatchesToConditions(log, inletBoundaryConditions, isInletPatch, "InletBC");

    // The default NaN keeps "not given" apart from any number the user could write, so the test
    // below can tell whether to look the ratio up from the fluid.
    optional("heatCapacityRatio", heatCapacityRatio, log, notANumber);
    refuseNotANumber("heatCapacityRatio", "HeatCapacityRatio", log);
    if (!std::isnan(heatCapacityRatio)) {
        // The isentropic relations take gamma / (gamma - 1) and its inverse.
        if (heatCapacityRatio <= 1)
            NYRAInputLog(log, 'E', "HeatCapacityRatio")
                << "The heat capacity ratio (keyword \"heatCapacityRatio\") must be above 1, found " << heatCapacityRatio
                << ".";
        // A ratio given in the setup ends the method even if it was just refused: it is neither
        // replaced by the value of the fluid nor by the fallback of 1.
        return;
    }
    // Without a keyword the ratio comes from the fluid name. Success alone is not enough: a result
    // that is still NaN goes on to the checks below as unknown.
    if (SubstanceProperties::Gamma(fluidName, heatCapacityRatio, log) && !std::isnan(heatCapacityRatio)) return;
    // An unknown ratio is an error only for cases that use it: those that solve for energy, and
    // those with a total pressure inlet. Both messages can appear for one setup.
    if (solveEnergy)
        NYRAInputLog(log, 'E', "HeatCapacityRatio")
            << "All cases, which compute temperature, need specification of the heat capacity ratio.";
    for (const InletBoundaryCondition& bc : inletBoundaryConditions)
        if (bc.type == setup::totalPressureBC) {
            NYRAInputLog(log, 'E', "HeatCapacityRatio")
                << "Total pressure boundary condition needs specification of the heat capacity ratio.";
            // One message is enough, however many conditions are of this type.
            break;
        }
    // Replaces the NaN left by a failed lookup, so that later arithmetic gets a finite number. For
    // a case that needs no ratio this happens without any message.
    heatCapacityRatio = 1;
}

// Fills one condition in a fixed order: clear old values, patches, type, temperature type, extra
// files, values by speedline, checks that depend on the type, turbulence. The type must be known
// before the speedlines are read, because it decides which quantities are checked. Errors are
// logged and reading goes on, so one pass can report several of them. The list of conditions must
// already be sized to hold index.
void NYRAFile::readSingleInletBoundaryConditionParameters(int index, Log& log)
{
    InletBoundaryCondition& bc = inletBoundaryConditions[index];
    // Keywords and messages count conditions from 1, the list from 0.
    const int n = index + 1;
    const int S = numberOfSpeedlines;

    bc.patches.clear();
    bc.patchNames.clear();
    resetPerSpeedline(bc.fixedVelocity, S);
    resetPerSpeedline(bc.fixedVelocityCSV, S);
    resetPerSpeedline(bc.massFlowRate, S);
    resetPerSpeedline(bc.massFlowRateCSV, S);
    resetPerSpeedline(bc.volumetricFlowRate, S);
    resetPerSpeedline(bc.volumetricFlowRateCSV, S);
    // The angles hold one number per speedline and not a list of points. The 0 set here matters,
    // because the numbered keywords use the current value as their default: a condition without
    // any angle keyword keeps 0.
    bc.meridionalAngle.assign(S, 0.0);
    bc.circumferentialAngle.assign(S, 0.0);
    resetPerSpeedline(bc.totalPressure, S);
    resetPerSpeedline(bc.totalPressureCSV, S);
    resetPerSpeedline(bc.totalTemperature, S);
    resetPerSpeedline(bc.totalTemperatureCSV, S);
    resetPerSpeedline(bc.fixedTemperature, S);
    resetPerSpeedline(bc.fixedTemperatureCSV, S);
    // Indexed by scalar, then speedline, then point. The point lists are sized later in
    // readInletFieldDataForSpeedline.
    bc.passiveScalars.assign(numberOfPassiveScalars, PerPoint<double>(S));

    validateInletPatches(index, log);

    std::string typeText;
    // Condition 1 may give its type with the bare keyword, and the numbered one is read only when
    // that yields nothing. For the type the bare form therefore wins, while for the values of
    // condition 1 the numbered forms win.
    if (n == 1) optional("inletBoundaryCondition", typeText, log, std::string());
    if (typeText.empty()) required(format("%d_inletBoundaryCondition-type", n), typeText, log, 1, std::string());
    // The table has no code 0, so a 0 after the loop means that no name matched.
    bc.type = 0;
    for (const TypeName& known : inletTypes)
        if (typeText == known.text) bc.type = known.code;
    if (bc.type == 0) {
        // An unknown name is logged and then treated as a mass flow rate, so the checks below
        // still work with a valid type.
        bc.type = setup::massFlowRateBC;
        NYRAInputLog(log, 'E', format("InletBC[%d]/InletBCType", n))
            << "Unknown inlet boundary condition #" << n << " (" << quotedShortened(typeText)
            << "), use one of: \"fixedVelocity\", \"totalPressure\", \"massFlowRate\", \"volumetricFlowRate\", "
               "\"directedMassFlowRate\", \"directedVolumetricFlowRate\", \"fanPressure\", \"velocityProfile\", "
               "\"opening\".";
    }

    std::string temperatureText;
    optional(format("%d_inletBoundaryCondition-temperatureBCType", n), temperatureText, log,
             std::string("totalTemperature"));
    if (temperatureText == "fixedTemperature") {
        // These codes, 2 for fixed and 6 for total temperature, are compared as plain numbers
        // further down, where they pick the list that is completed and checked. An unknown name is
        // logged and handled as total temperature.
        bc.temperatureBCType = 2;
    } else {
        bc.temperatureBCType = 6;
        if (temperatureText != "totalTemperature")
            NYRAInputLog(log, 'E', format("InletBC[%d]/InletTempBCType", n))
                << "Unknown inlet temperature boundary condition #" << n << " (" << quotedShortened(temperatureText)
                << "), use one of: \"fixedTemperature\", \"totalTemperature\"";
    }

    // A relative file name lies beside the setup file.
    auto resolveFile = [this](std::string& path) {
        // An empty name must stay empty. Joined with the directory it would look like a given
        // file, and the test for a missing file further down would not see it.
        if (path.empty()) return;
        // Plain joining of strings, so setupDirectory has to end with a separator: "case/" and
        // "fan.csv" give "case/fan.csv". The separators are handled afterwards, so that the
        // directory part is covered too.
        if (!os::is_absolute(path)) path = setupDirectory + path;
        os::fix_path(path, '\\', '/');
    };
    // The extra keywords are read only for the type that uses them. Their defaults, NaN, a zero
    // vector and an empty name, stand for "not given" and are tested after the speedlines have
    // been read.
    if (bc.type == setup::fanPressureBC) {
        optional(format("%d_inletBoundaryCondition-fanPressureP0", n), bc.fanPressureP0, log,
                 DimensionedPressure(notANumber));
        optional(format("%d_inletBoundaryCondition-fanPressureFile", n), bc.fanPressureFile, log, std::string());
        resolveFile(bc.fanPressureFile);
    } else if (bc.type == setup::velocityProfileBC) {
        optional(format("%d_inletBoundaryCondition-velocityProfileDirection", n), bc.velocityProfileDirection, log,
                 vec3{0, 0, 0});
        optional(format("%d_inletBoundaryCondition-velocityProfileFile", n), bc.velocityProfileFile, log,
                 std::string());
        resolveFile(bc.velocityProfileFile);
    }

    // An opening also prescribes a total pressure, so both types share its completion and its
    // check for positive values.
    const bool totalPressureType = bc.type == setup::totalPressureBC || bc.type == setup::openingBC;
    // Each speedline is read before its lists are completed, as the calls below work on what was
    // just read. The flag passed to them says whether this condition uses the quantity. For type
    // "totalPressure" with energy solved and the default temperature type, it is true for total
    // pressure and total temperature and false for the other four.
    for (int s = 0; s < S; ++s) {
        readInletFieldDataForSpeedline(index, s, log);
        const unsigned N = static_cast<unsigned>(numberOfPoints[s]);
        fixDimensionlessBoundaryConditionForSpeedline(log, index, s, bc.type == setup::fixedVelocityBC, "inlet",
                                                      format("InletBC[%d]/FixedVelocity", n), "fixed velocity",
                                                      bc.fixedVelocity[s], N, vec3{0, 0, 0});
        fixDimensionedBoundaryConditionForSpeedline(log, index, s, totalPressureType, "inlet",
                                                    format("InletBC[%d]/TotalPressure", n), "total pressure",
                                                    bc.totalPressure[s], N, 101325.0);
        fixDimensionedBoundaryConditionForSpeedline(
            log, index, s, bc.type == setup::massFlowRateBC || bc.type == setup::directedMassFlowRateBC, "inlet",
            format("InletBC[%d]/MassFlowRate", n), "mass flow rate", bc.massFlowRate[s], N, 0.0);
        fixDimensionedBoundaryConditionForSpeedline(
            log, index, s, bc.type == setup::volumetricFlowRateBC || bc.type == setup::directedVolumetricFlowRateBC,
            "inlet", format("InletBC[%d]/VolumetricFlowRate", n), "volumetric flow rate", bc.volumetricFlowRate[s],
            N, 0.0);
        // An opening with a perfect gas needs its total temperature even if energy is not solved
        // or the temperature type is fixed, hence the second half of the condition.
        fixDimensionedBoundaryConditionForSpeedline(
            log, index, s,
            (bc.temperatureBCType == 6 && solveEnergy) || (bc.type == setup::openingBC && perfectGas), "inlet",
            format("InletBC[%d]/TotalTemperature", n), "total temperature", bc.totalTemperature[s], N, 293.15);
        fixDimensionedBoundaryConditionForSpeedline(log, index, s, bc.temperatureBCType == 2 && solveEnergy, "inlet",
                                                    format("InletBC[%d]/FixedTemperature", n), "fixed temperature",
                                                    bc.fixedTemperature[s], N, 293.15);

        // Skips the checks for positive pressure and temperature when no energy equation is
        // solved. It must stay below the completing calls, which are needed in both cases.
        if (!solveEnergy) continue;
        if (perfectGas && totalPressureType)
            for (const DimensionedPressure& p : bc.totalPressure[s])
                if (!(p.valueSI() > 0))
                    NYRAInputLog(log, 'E', format("InletBC[%d]/TotalPressure", n))
                        << "Pressure must be positive in the compressible flow, i.e. when \"perfectGas\" equation of "
                           "state is used (keyword \""
                        << n << "_inletBoundaryCondition-" << s + 1 << "_totalPressure\")";
        // Only the list that belongs to the temperature type is checked. The total temperature an
        // opening may carry beside a fixed one is not looked at here.
        const bool total = bc.temperatureBCType == 6;
        for (const DimensionedTemperature& t : total ? bc.totalTemperature[s] : bc.fixedTemperature[s])
            if (!(t.valueSI() > 0))
                NYRAInputLog(log, 'E', format(total ? "InletBC[%d]/TotalTemperature" : "InletBC[%d]/FixedTemperature", n))
                    << "Temperature must be positive (keyword \"" << n << "_inletBoundaryCondition-" << s + 1
                    << (total ? "_totalTemperature" : "_fixedTemperature") << "\")";
    }

    // These values belong to the whole condition and not to a speedline, so they are checked once,
    // after the loop.
    if (bc.type == setup::fanPressureBC) {
        if (machineType != "stator")
            NYRAInputLog(log, 'E', format("InletBC[%d]/InletBCType", n))
                << "Fan pressure boundary condition shall be used only for type \"stator\".";
        if (std::isnan(bc.fanPressureP0.valueSI()))
            NYRAInputLog(log, 'E', format("InletBC[%d]/FanPressureP0", n))
                << "Missing fan pressure p0 for inlet boundary condition #" << n << " (keyword \"" << n
                << "_inletBoundaryCondition-fanPressureP0\")";
        if (bc.fanPressureFile.empty())
            NYRAInputLog(log, 'E', format("InletBC[%d]/FanPressureFile", n))
                << "Missing fan pressure file for inlet boundary condition #" << n << " (keyword \"" << n
                << "_inletBoundaryCondition-fanPressureFile\")";
        // Looks for the file under the name resolveFile has produced, so a relative name is
        // searched for beside the setup file and not in the working directory.
        if (!os::path_exists(bc.fanPressureFile))
            NYRAInputLog(log, 'E', format("InletBC[%d]/FanPressureFile", n))
                << "Invalid path given for fan pressure file for inlet boundary condition #" << n << " (keyword \"" << n
                << "_inletBoundaryCondition-fanPressureFile\")";
    } else if (bc.type == setup::velocityProfileBC) {
        const vec3& d = bc.velocityProfileDirection;
        // Only the exact zero vector counts as missing. A direction such as (0, 0, 0.001) passes,
        // as no length is asked for.
        if (d[0] == 0 && d[1] == 0 && d[2] == 0)
            NYRAInputLog(log, 'E', format("InletBC[%d]/VelocityProfileDirection", n))
                << "Missing velocity profile direction for inlet boundary condition #" << n << " (keyword \"" << n
                << "_inletBoundaryCondition-velocityProfileDirection\")";
        if (bc.velocityProfileFile.empty())
            NYRAInputLog(log, 'E', format("InletBC[%d]/VelocityProfileFile", n))
                << "Missing velocity profile file for inlet boundary condition #" << n << " (keyword \"" << n
                << "_inletBoundaryCondition-velocityProfileFile\")";
        if (!os::path_exists(bc.velocityProfileFile))
            NYRAInputLog(log, 'E', format("InletBC[%d]/VelocityProfileFile", n))
                << "Invalid path given for file with velocity profile for inlet boundary condition #" << n
                << " (keyword \"" << n << "_inletBoundaryCondition-velocityProfileFile\")";
    } else if (bc.type == setup::openingBC && turbulenceInletQuantities != 4) {
        NYRAInputLog(log, 'E', "TurbulenceInletQuantities")
            << "If \"opening\" inlet boundary condition is used, option \"model quantities\" must be chosen";
    }

    readSingleInletTurbulentBC(index, log);
}

// Reads the patch names of one condition and logs each that cannot be found or is not an inlet. A
// refused name stays in the list. An empty list is no error here, because
// readAllInletBoundaryConditions may fill it for a single condition.
void NYRAFile::validateInletPatches(int index, Log& log)
{
    InletBoundaryCondition& bc = inletBoundaryConditions[index];
    const int n = index + 1;
    optional(format("%d_inletBoundaryCondition-patches", n), bc.patches, log, std::vector<std::string>());
    for (const std::string& entry : bc.patches) {
        // findPatch fills these. Only the patch type is used here; the others are needed for the
        // call.
        int patchType = -1, component = -1, linked = -1;
        std::string name;
        const bool found = findPatch(entry, patchType, name, component, linked);
        if (!found || !isInletPatch(patchType))
            NYRAInputLog(log, 'E', format("InletBC[%d]/AssignToInletPatches", n))
                << "Patch \"" << entry << "\" specified in inlet boundary condition #" << n << " is not an inlet patch.";
    }
}

// Reads all quantities of one condition at one speedline, whatever its type; the caller decides
// which of them matter. The lists must already have an entry for this speedline, which the
// caller's reset provides. Both arguments count from 0, the keywords from 1.
void NYRAFile::readInletFieldDataForSpeedline(int index, int speedline, Log& log)
{
    InletBoundaryCondition& bc = inletBoundaryConditions[index];
    const int n = index + 1;
    const int s = speedline + 1;
    const int N = numberOfPoints[speedline];

    // One table name per operating point. The loop at the end refers to single entries, so the
    // lists must have their full length before it runs.
    bc.fixedVelocityCSV[speedline].resize(N);
    bc.massFlowRateCSV[speedline].resize(N);
    bc.volumetricFlowRateCSV[speedline].resize(N);
    bc.totalPressureCSV[speedline].resize(N);
    bc.totalTemperatureCSV[speedline].resize(N);
    bc.fixedTemperatureCSV[speedline].resize(N);
    for (auto& scalar : bc.passiveScalars) scalar[speedline].resize(N, 0.0);

    // References into the condition, so each read below changes the stored values directly.
    auto& velocity = bc.fixedVelocity[speedline];
    auto& massFlow = bc.massFlowRate[speedline];
    auto& volumeFlow = bc.volumetricFlowRate[speedline];
    auto& pressure = bc.totalPressure[speedline];
    auto& temperature = bc.totalTemperature[speedline];
    double& meridional = bc.meridionalAngle[speedline];
    double& circumferential = bc.circumferentialAngle[speedline];

    // Older setups give condition 1 without numbers: first speedline bare, the others by speedline.
    if (n == 1) {
        // The bare keywords describe the first speedline alone; other speedlines do not inherit
        // from them.
        if (s == 1) {
            optional("fixedVelocity", velocity, log, std::vector<vec3>());
            optional("massFlowRate", massFlow, log, std::vector<DimensionedMassFlowRate>());
            optional("volumetricFlowRate", volumeFlow, log, std::vector<DimensionedVolumetricFlowRate>());
            optional("totalPressure", pressure, log, std::vector<DimensionedPressure>());
            optional("totalTemperature", temperature, log, std::vector<DimensionedTemperature>());
            optional("meridionalAngle", meridional, log, 0.0);
            optional("circumferentialAngle", circumferential, log, 0.0);
        }
        // The number in front is the speedline and not the condition: "2_massFlowRate" is
        // speedline 2 of condition 1. Each read offers the current value as its default, so a
        // missing keyword keeps what an earlier, more general one gave.
        optional(format("%d_fixedVelocity", s), velocity, log, velocity);
        optional(format("%d_massFlowRate", s), massFlow, log, massFlow);
        optional(format("%d_volumetricFlowRate", s), volumeFlow, log, volumeFlow);
        optional(format("%d_totalPressure", s), pressure, log, pressure);
        optional(format("%d_totalTemperature", s), temperature, log, temperature);
        optional(format("%d_meridionalAngle", s), meridional, log, meridional);
        optional(format("%d_circumferentialAngle", s), circumferential, log, circumferential);
    }
    // The full form, open to all conditions: condition 3 at speedline 2 has the head
    // "3_inletBoundaryCondition-2_". It is read last and so wins over the older forms. For
    // "totalPressure" of condition 1 at speedline 1 the order is "totalPressure",
    // "1_totalPressure", "1_inletBoundaryCondition-1_totalPressure".
    const std::string head = format("%d_inletBoundaryCondition-%d_", n, s);
    optional(head + "fixedVelocity", velocity, log, velocity);
    optional(head + "massFlowRate", massFlow, log, massFlow);
    optional(head + "volumetricFlowRate", volumeFlow, log, volumeFlow);
    optional(head + "totalPressure", pressure, log, pressure);
    optional(head + "totalTemperature", temperature, log, temperature);
    optional(head + "meridionalAngle", meridional, log, meridional);
    optional(head + "circumferentialAngle", circumferential, log, circumferential);
    // Has no older form, so its default is an empty list and not an earlier value.
    optional(head + "fixedTemperature", bc.fixedTemperature[speedline], log, std::vector<DimensionedTemperature>());

    // The second bound keeps the index within the lists the caller has set up.
    for (int k = 1; k <= numberOfPassiveScalars && k <= static_cast<int>(bc.passiveScalars.size()); ++k) {
        std::vector<double>& values = bc.passiveScalars[k - 1][speedline];
        optional(head + format("passiveScalar-%d", k), values, log, std::vector<double>(N, 0.0));
        // A missing keyword gives N zeros and passes. A list that is too short is refused: with 3
        // points, two values are an error, while four pass this test.
        if (static_cast<int>(values.size()) < N) {
            const std::string name =
                k <= static_cast<int>(passiveScalars.size()) ? passiveScalars[k - 1].name : std::string();
            NYRAInputLog(log, 'E', format("InletBC[%d]/PassiveScalar", n))
                << "Expected " << N << " inlet boundary conditions for scalar " << name << " for inlet" << index
                << " and speedline " << speedline << " found " << values.size() << " (keyword \"" << head
                << format("passiveScalar-%d", k) << "\")";
        }
    }

    // Each point can name a table for each of the six quantities. The fourth field of the head
    // plus "totalPressure-3_csv" is point 3 and is stored at index 2.
    for (int p = 1; p <= N; ++p) {
        struct Table
        {
            const char* quantity;
            // A reference, so that reading and converting change the name stored in the condition
            // and not a copy. As references cannot be pointed elsewhere, the array is built anew
            // for each point.
            std::string& path;
        };
        Table tables[] = {{"fixedVelocity", bc.fixedVelocityCSV[speedline][p - 1]},
                          {"massFlowRate", bc.massFlowRateCSV[speedline][p - 1]},
                          {"volumetricFlowRate", bc.volumetricFlowRateCSV[speedline][p - 1]},
                          {"totalPressure", bc.totalPressureCSV[speedline][p - 1]},
                          {"totalTemperature", bc.totalTemperatureCSV[speedline][p - 1]},
                          {"fixedTemperature", bc.fixedTemperatureCSV[speedline][p - 1]}};
        for (Table& table : tables) {
            optional(head + table.quantity + format("-%d_csv", p), table.path, log, std::string());
            convertCSV(table.path);
        }
    }
}

// Reads the turbulence values that the chosen option calls for and leaves the others of the
// condition untouched. The small functions below hold what several options share, so that each
// option is a short list of reads.
void NYRAFile::readSingleInletTurbulentBC(int index, Log& log)
{
    InletBoundaryCondition& bc = inletBoundaryConditions[index];
    const int n = index + 1;
    const std::string head = format("%d_inletBoundaryCondition-", n);

    // What the inlet's turbulence is made of is a root or a divisor of the turbulence models
    // (k = 3/2 (I U)^2, omega = sqrt(k) / (Cmu^1/4 L), nut = Cmu k^2 / epsilon): none may be 0 or less.
    const std::string of = " of inlet boundary condition #" + std::to_string(n);
    // Completes the message and the keyword for this inlet, so that callers give only the bare
    // names.
    const auto refused = [&](double value, const char* what, const char* keyword, const char* location) {
        refuseNotPositive(value, what + of, head + keyword, location, log);
    };
    // Has a usable default, so unlike the quantities below it is never reported as missing.
    auto intensity = [&](double defaultValue) {
        optional(head + "turbulentEnergyIntensity", bc.turbulentEnergyIntensity, log, defaultValue);
        refused(bc.turbulentEnergyIntensity, "turbulence intensity", "turbulentEnergyIntensity",
                "TurbulentEnergyIntensity");
    };
    // There is no sensible default velocity. NaN marks the missing keyword, which gets its own
    // message before the check for a positive value.
    auto referenceVelocity = [&]() {
        optional(head + "referenceVelocity", bc.referenceVelocity, log, DimensionedVelocity(notANumber));
        if (std::isnan(bc.referenceVelocity.valueSI()))
            NYRAInputLog(log, 'E', "ReferenceVelocity")
                << "Reference velocity not specified for " << n << ". inlet boundary condition. (keyword \"" << head
                << "referenceVelocity\")";
        refused(bc.referenceVelocity.valueSI(), "reference velocity", "referenceVelocity", "ReferenceVelocity");
    };
    auto viscosityRatio = [&]() {
        optional(head + "turbulentViscosityRatio", bc.turbulentViscosityRatio, log, notANumber);
        if (std::isnan(bc.turbulentViscosityRatio))
            NYRAInputLog(log, 'E', "TurbulentViscosityRatio")
                << "Turbulent viscosity ratio not specified for " << n << ". inlet boundary condition. (keyword \""
                << head << "turbulentViscosityRatio\")";
        refused(bc.turbulentViscosityRatio, "turbulent viscosity ratio", "turbulentViscosityRatio",
                "TurbulentViscosityRatio");
    };

    switch (turbulenceInletQuantities) {
    // Options 0 and 1 differ only in where the length scale comes from: a hydraulic diameter here,
    // the turbulent length itself in option 1.
    case 0:
        intensity(0.05);
        optional(head + "hydraulicDiameter", bc.hydraulicDiameter, log, DimensionedLength(notANumber));
        if (std::isnan(bc.hydraulicDiameter.valueSI()))
            NYRAInputLog(log, 'E', "HydraulicDiameter")
                << "Hydraulic diameter not specified for " << n << ". inlet boundary condition. (keyword \"" << head
                << "hydraulicDiameter\")";
        refused(bc.hydraulicDiameter.valueSI(), "hydraulic diameter", "hydraulicDiameter", "HydraulicDiameter");
        referenceVelocity();
        break;
    case 1:
        intensity(0.05);
        optional(head + "turbulentLengthScale", bc.turbulentLengthScale, log, DimensionedLength(notANumber));
        if (std::isnan(bc.turbulentLengthScale.valueSI()))
            NYRAInputLog(log, 'E', "TurbulentLengthScale")
                << "Turbulent length scale not specified for " << n << ". inlet boundary condition. (keyword \""
                << head << "turbulentLengthScale\")";
        refused(bc.turbulentLengthScale.valueSI(), "turbulent length scale", "turbulentLengthScale",
                "TurbulentLengthScale");
        referenceVelocity();
        break;
    case 2:
        viscosityRatio();
        intensity(0.05);
        referenceVelocity();
        // The option holds for all inlets, so the warning is given at the first one and not
        // repeated.
        if (n == 1 && spalartAllmaras(turbulenceModel))
            NYRAInputLog(log, 'W', "TurbulenceInletQuantities")
                << "For turbulent model \"" << turbulenceModel
                << "\" turbulent viscosity ratio is enough for determining necessary quantities, turbulent energy "
                   "intensity will be ignored.";
        break;
    case 3:
        // Other models, including "laminar", are refused at this option, and nothing is read for
        // them.
        if (!spalartAllmaras(turbulenceModel)) {
            NYRAInputLog(log, 'E', "TurbulenceInletQuantities")
                << "Invalid option \"turbulentViscosityRatio\" for turbulence model " << turbulenceModel
                << " (keyword \"turbulenceInletQuantities\"): a viscosity ratio alone gives only the Spalart-Allmaras "
                   "models their inlet quantity; use \"turbulentIntensityAndViscosityRatio\".";
            break;
        }
        viscosityRatio();
        break;
    // The quantities are given directly. Reads go from the common keyword to the inlet's own, each
    // offering the value so far as default, so the own keyword wins and the order must be kept.
    case 4:
        optional("inletTurbulentEnergyIntensity", bc.turbulentEnergyIntensity, log, notANumber);
        optional(head + "turbulentEnergyIntensity", bc.turbulentEnergyIntensity, log,
                 double(bc.turbulentEnergyIntensity));
        optional("inletTurbulentDissipation", bc.turbulentDissipation, log, 100.0);
        // The intensity has NaN as its default, so a number here means that the user wrote one.
        // The warning tells that it has no effect, as the kinetic energy is read separately below.
        if (!std::isnan(bc.turbulentEnergyIntensity) && !spalartAllmaras(turbulenceModel)
            && turbulenceModel != "laminar") {
            const std::string given =
                Inputfile::find(head + "turbulentEnergyIntensity") ? head + "turbulentEnergyIntensity" : "inletTurbulentEnergyIntensity";
            NYRAInputLog(log, 'W', "TurbulenceInletQuantities")
                << "The turbulent intensity of inlet condition " << n << " (keyword \"" << given
                << "\") is not used: with \"turbulenceInletQuantities modelQuantities\" its turbulent kinetic energy "
                   "is that of the keyword \""
                << head << "turbulentKineticEnergy\" (default 0.01 m2/s2).";
        }
        optional(head + "turbulentKineticEnergy", bc.turbulentKineticEnergy, log, 0.01);
        optional(head + "turbulentDissipation", bc.turbulentDissipation, log, bc.turbulentDissipation);
        // Falls back to the dissipation read one line above. With "inletTurbulentDissipation" 50
        // and no keyword of the inlet's own, both values become 50.
        optional(head + "turbulentDissipationRate", bc.turbulentDissipationRate, log, bc.turbulentDissipation);
        optional(head + "turbulentEddyViscosity", bc.turbulentEddyViscosity, log, 0.001);
        // The laminar and Spalart-Allmaras cases do not work with these quantities, so values of 0
        // or less are not refused for them.
        if (turbulenceModel != "laminar" && !spalartAllmaras(turbulenceModel)) {
            // Each value is named by the keyword it came from: the inlet's own, else the common one.
            Values given;
            const std::string epsilonKey = resolve(head + "turbulentDissipation", given)
                                               ? head + "turbulentDissipation"
                                               : std::string("inletTurbulentDissipation");
            // Follows the same path as the value: own rate, then own dissipation, then the common
            // keyword.
            const std::string omegaKey =
                resolve(head + "turbulentDissipationRate", given) ? head + "turbulentDissipationRate" : epsilonKey;
            refused(bc.turbulentKineticEnergy, "turbulent kinetic energy", "turbulentKineticEnergy",
                    "TurbulentKineticEnergy");
            // Avoids two messages for one keyword. If a common dissipation of 0 is refused and the
            // rate was taken from it, the second check is skipped. A rate with its own keyword is
            // checked in any case.
            if (!refuseNotPositive(bc.turbulentDissipation, "turbulent dissipation" + of, epsilonKey,
                                   "TurbulentDissipation", log) ||
                omegaKey != epsilonKey)
                refuseNotPositive(bc.turbulentDissipationRate, "turbulent dissipation rate" + of, omegaKey,
                                  "TurbulentDissipationRate", log);
        }
        break;
    // Other option numbers read nothing and log nothing here.
    default:
        break;
    }
}

}  // namespace DUVA
