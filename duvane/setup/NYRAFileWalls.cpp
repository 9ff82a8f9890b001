// Thermal wall boundary conditions: type, patches, parameters and per-speedline temperatures.
#include <cmath>
#include <limits>

#include "setup/NYRAFile.hpp"
#include "setup/PatchTypes.hpp"
#include "util/Text.hpp"

namespace DUVA {

namespace {

// Reads the thermal wall conditions of a setup from its keywords into wallBoundaryConditions,
// reporting bad input through the log and carrying on. The count comes first; for zero, one
// adiabatic record over the wall patches is built and nothing more is read. Otherwise each record
// is filled in turn: patches, then the condition type with its parameters, then the temperatures
// per speedline and point, which depend on that type. Assigning patches to conditions comes last,
// once the records are filled. Components, speedline count and points per speedline must already
// be set, since they size and fill the records.
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// Also handed to assignPatchesToConditions as the test for which patches the wall conditions may
// take.
bool isWallPatch(int patchType) { return patchtypes::hasProperty(patchType, patchtypes::wallLike); }

}  // namespace

void NYRAFile::readAllWallBoundaryConditions(Log& log)
{
    int count = 0;
    optional("numberOfWallBoundaryConditions", count, log, 0);
    // A rejected count becomes 0 and so takes the adiabatic branch below: a count of -3 logs an
    // error and still leaves one usable record.
    if (count < 0 || count > maximumCount) {
        NYRAInputLog(log, 'E', "WallBC") << "Invalid number of wall boundary conditions (" << count
                                         << "), using 0 instead.";
        count = 0;
    }

    if (count == 0) {
        // Every wall of the case gets a condition: one adiabatic record over all wall patches.
        WallBoundaryCondition adiabatic;
        adiabatic.type = 1;
        for (size_t c = 0; c < components.size(); ++c)
            for (const Component::Patch& patch : components[c].patches)
                if (isWallPatch(patch.patchType)) {
                    // Patches are listed as one-based component number, colon, name: patch "hub"
                    // of components[0] becomes "1:hub". The number keeps equal names in different
                    // components apart.
                    adiabatic.patches.push_back(std::to_string(c + 1) + ":" + patch.name);
                    adiabatic.patchNames.push_back(
                        suffixPatch(patch.name, components[c].componentName, patch.patchType));
                }
        adiabatic.fixedTemperature.resize(numberOfSpeedlines);
        adiabatic.fixedTemperatureCSV.resize(numberOfSpeedlines);
        // The table rows get one empty name per point, so code that indexes by speedline and point
        // finds an entry although an adiabatic wall has no temperatures.
        for (int s = 0; s < numberOfSpeedlines; ++s) adiabatic.fixedTemperatureCSV[s].resize(numberOfPoints[s]);
        wallBoundaryConditions.clear();
        wallBoundaryConditions.push_back(std::move(adiabatic));
        return;
    }

    // Resizing keeps records that are already there, which is why the reader below clears the
    // lists of each record before filling it.
    wallBoundaryConditions.resize(count);
    for (int i = 0; i < count; ++i) readSingleWallBoundaryConditionParameters(log, i);
    // A lone condition without a patch list means all walls. With two or more conditions an empty
    // list stays empty here, because it would be unclear which one should take the walls.
    if (count == 1 && wallBoundaryConditions[0].patches.empty()) {
        for (size_t c = 0; c < components.size(); ++c)
            for (const Component::Patch& patch : components[c].patches)
                if (isWallPatch(patch.patchType))
                    wallBoundaryConditions[0].patches.push_back(std::to_string(c + 1) + ":" + patch.name);
    }
    assignPatchesToConditions(log, wallBoundaryConditions, isWallPatch, "WallBC");
}

void NYRAFile::readSingleWallBoundaryConditionParameters(Log& log, int index)
{
    WallBoundaryCondition& bc = wallBoundaryConditions[index];
    const int n = index + 1;
    const int S = numberOfSpeedlines;

    bc.patches.clear();
    bc.patchNames.clear();
    // One empty row per speedline is set up for both quantities whatever the type, so the row
    // access by speedline below stays in range.
    bc.fixedTemperature.assign(S, {});
    bc.fixedTemperatureCSV.assign(S, {});
    bc.ambientTemperature.assign(S, {});
    bc.ambientTemperatureCSV.assign(S, {});

    validateWallPatches(log, index);

    std::string text;
    optional(format("%d_wallBoundaryCondition-temperatureBCType", n), text, log, std::string());
    // A missing keyword counts as adiabatic without a message; an unknown word also ends as type 1
    // but logs an error.
    if (text.empty() || text == "adiabaticWall") {
        bc.type = 1;
    } else if (text == "fixedTemperature") {
        bc.type = 2;
    } else if (text == "fixedPower") {
        bc.type = 3;
        // NaN as the default marks a missing keyword, so that an explicit 0 still counts as a
        // given power. The heat flux and heat transfer coefficient use the same marker.
        optional(format("%d_wallBoundaryCondition-power", n), bc.power, log, notANumber);
        if (std::isnan(bc.power))
            NYRAInputLog(log, 'E', format("WallBC[%d]/Power", n))
                << "Unspecified power for wall boundary condition #" << n << ". (keyword \"" << n << "_wallBoundaryCondition-power\")";
    } else if (text == "fixedHeatFlux") {
        bc.type = 4;
        optional(format("%d_wallBoundaryCondition-heatFlux", n), bc.heatFlux, log, notANumber);
        if (std::isnan(bc.heatFlux))
            NYRAInputLog(log, 'E', format("WallBC[%d]/HeatFlux", n))
                << "Unspecified heat flux for wall boundary condition #" << n << ". (keyword \"" << n << "_wallBoundaryCondition-heatFlux\")";
    } else if (text == "fixedHeatTransferCoeff") {
        bc.type = 5;
        optional(format("%d_wallBoundaryCondition-heatTransferCoeff", n), bc.heatTransferCoeff, log, notANumber);
        optional(format("%d_wallBoundaryCondition-thicknessLayers", n), bc.thicknessLayers, log,
                 std::vector<double>());
        optional(format("%d_wallBoundaryCondition-kappaLayers", n), bc.kappaLayers, log, std::vector<double>());
        validateHeatTransferBCParameters(log, index);
    } else {
        bc.type = 1;
        NYRAInputLog(log, 'E', format("WallBC[%d]/WallTempBCType", n))
            << "Unknown wall boundary condition #" << n << " (" << quotedShortened(text)
            << "), use one of: \"fixedTemperature\", \"adiabaticWall\", \"fixedPower\", \"fixedHeatFlux\", "
               "\"fixedHeatTransferCoeff\".";
    }

    // This has to follow the choice of type, because the type decides which temperature is read
    // and checked: type 2 the fixed one, type 5 the ambient one, the others none.
    for (int s = 0; s < S; ++s) {
        readWallFieldDataForSpeedline(log, index, s);
        const unsigned N = static_cast<unsigned>(numberOfPoints[s]);
        if (bc.type == 2)
            fixDimensionedBoundaryConditionForSpeedline(log, index, s, true, "wall",
                                                        format("WallBC[%d]/FixedTemperature", n), "fixed temperature",
                                                        bc.fixedTemperature[s], N, 273.15);
        else if (bc.type == 5)
            fixDimensionedBoundaryConditionForSpeedline(log, index, s, true, "wall",
                                                        format("WallBC[%d]/AmbientTemperature", n),
                                                        "ambient temperature", bc.ambientTemperature[s], N, 273.15);
    }
}

// Reads the patch list of one condition and reports entries that are not found or not walls. It
// only reports: a rejected entry stays in bc.patches. The type is tested only after findPatch has
// succeeded, since until then patchType holds the placeholder -1.
void NYRAFile::validateWallPatches(Log& log, int index)
{
    WallBoundaryCondition& bc = wallBoundaryConditions[index];
    const int n = index + 1;
    optional(format("%d_wallBoundaryCondition-patches", n), bc.patches, log, std::vector<std::string>());
    for (const std::string& entry : bc.patches) {
        int patchType = -1, component = -1, linked = -1;
        std::string name;
        if (!findPatch(entry, patchType, name, component, linked) || !isWallPatch(patchType))
            NYRAInputLog(log, 'E', format("WallBC[%d]/AssignToWallPatches", n))
                << "Patch \"" << entry << "\" specified in wall boundary condition #" << n << " is not an wall patch.";
    }
}

// Reads the values of one speedline as a list under one keyword, and the table names one keyword
// per point. Types other than 2 and 5 return at once and leave their rows empty.
void NYRAFile::readWallFieldDataForSpeedline(Log& log, int index, int speedline)
{
    WallBoundaryCondition& bc = wallBoundaryConditions[index];
    if (bc.type != 2 && bc.type != 5) return;
    const int n = index + 1;
    const int s = speedline + 1;
    const int N = numberOfPoints[speedline];
    const bool fixed = bc.type == 2;
    const char* quantity = fixed ? "fixedTemperature" : "ambientTemperature";
    // References into the record, so one code path fills either the fixed or the ambient
    // temperatures in place.
    auto& values = fixed ? bc.fixedTemperature[speedline] : bc.ambientTemperature[speedline];
    auto& tables = fixed ? bc.fixedTemperatureCSV[speedline] : bc.ambientTemperatureCSV[speedline];

    tables.resize(N);
    // Condition index 1 and speedline index 0 give "2_wallBoundaryCondition-1_fixedTemperature";
    // the table of its third point adds "-3_csv".
    const std::string key = format("%d_wallBoundaryCondition-%d_%s", n, s, quantity);
    optional(key, values, log, values);
    for (int p = 1; p <= N; ++p) {
        optional(key + format("-%d_csv", p), tables[p - 1], log, std::string());
        convertCSV(tables[p - 1]);
    }
}

// Logs each missing parameter on its own and changes nothing. The size test is independent of the
// emptiness tests: two thicknesses with no conductivities log both the missing list and the
// mismatch, while two empty lists log only the two missing ones.
void NYRAFile::validateHeatTransferBCParameters(Log& log, int index)
{
    const WallBoundaryCondition& bc = wallBoundaryConditions[index];
    const int n = index + 1;
    if (std::isnan(bc.heatTransferCoeff))
        NYRAInputLog(log, 'E', format("WallBC[%d]/HeatTransferCoeff", n))
            << "Unspecified heat transfer coefficient for wall boundary condition #" << n << ". (keyword \"" << n << "_wallBoundaryCondition-heatTransferCoeff\")";
    if (bc.thicknessLayers.empty())
        NYRAInputLog(log, 'E', format("WallBC[%d]/ThicknessLayers", n))
            << "Unspecified layer thickness for wall boundary condition #" << n << ". (keyword \"" << n << "_wallBoundaryCondition-thicknessLayers\")";
    if (bc.kappaLayers.empty())
        NYRAInputLog(log, 'E', format("WallBC[%d]/KappaLayers", n))
            << "Unspecified layer thermal conductivities for wall boundary condition #" << n << ". (keyword \"" << n << "_wallBoundaryCondition-kappaLayers\")";
    if (bc.thicknessLayers.size() != bc.kappaLayers.size())
        NYRAInputLog(log, 'E', format("WallBC[%d]/ThicknessLayers", n))
            << "Number of layer thermal conductivities for wall boundary condition #" << n
            << " doesn't match the number of layer thicknesses. (keywords \"" << n
            << "_wallBoundaryCondition-kappaLayers\" and \"" << n << "_wallBoundaryCondition-thicknessLayers\")";
}

}  // namespace DUVA
