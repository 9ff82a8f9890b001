// Outlet boundary conditions: type, patches, per-speedline values with their CSV tables, the vent
// and fan parameters, and the checks against mixing planes and the inlet condition.
#include <cmath>
#include <limits>

#include "os/Files.hpp"
#include "setup/NYRAFile.hpp"
#include "setup/PatchTypes.hpp"
#include "util/Text.hpp"

namespace DUVA {

namespace {

// Marks a value as not given. It compares unequal even to itself, so the checks below use
// std::isnan.
const double notANumber = std::numeric_limits<double>::quiet_NaN();

using namespace patchtypes;

bool isOutletPatch(int patchType) { return patchType == outletType; }

struct TypeName
{
    const char* text;
    int code;
};

// The codes end up in the type of the condition and are compared with the setup constants, so the
// two must agree. Zero is left out because the lookup uses it for "no match".
const TypeName outletTypes[] = {{"fixedPressure", 1}, {"fixedMeanPressure", 2}, {"massFlowRate", 4},
                                {"volumetricFlowRate", 5}, {"outletVent", 8}, {"fixedVelocity", 9},
                                {"fanPressure", 10}, {"opening", 11}};

// These types prescribe the flow instead of a pressure, which is what the checks against mixing
// planes and the inlet condition look for.
bool flowImposed(int type)
{
    return type == setup::massFlowRateBC || type == setup::volumetricFlowRateBC || type == setup::fixedVelocityBC;
}

}  // namespace

// Reads the conditions first and then checks them against the mesh and the inlet. The components
// with their patches and the inlet conditions must therefore be read before this, as must the
// speedlines and points that the single conditions are sized by.
void NYRAFile::readAllOutletBoundaryConditions(Log& log)
{
    int count = 1;
    optional("numberOfOutletBoundaryConditions", count, log, 1);
    // Checked before the resize, which would otherwise receive a negative or huge size. A missing
    // keyword means one condition, whereas a count out of range leaves none.
    if (count < 0 || count > maximumCount) {
        NYRAInputLog(log, 'E', "OutletBC") << "Invalid number of outlet boundary conditions (" << count
                                           << "), using 0 instead.";
        count = 0;
    }
    // Resizing keeps the conditions of an earlier pass, which is why the single read below starts
    // by resetting them.
    outletBoundaryConditions.resize(count);
    for (int i = 0; i < count; ++i) readSingleOutletBoundaryCondition(log, i);

    bool mixingPlanes = false;
    for (const Component& component : components)
        for (const Component::Patch& patch : component.patches)
            if (hasProperty(patch.patchType, interfacePatch) && patch.mixingPlanes >= 1)
                mixingPlanes = true;
    // One interface patch with at least one mixing plane is enough for this. It is a warning,
    // given once for each condition that imposes the flow, and the settings are kept.
    if (mixingPlanes)
        for (int i = 0; i < count; ++i)
            if (flowImposed(outletBoundaryConditions[i].type))
                NYRAInputLog(log, 'W', format("OutletBC[%d]/OutletBCType", i + 1))
                    << "Fixed velocity or flow rate set as outlet boundary condition #" << i + 1
                    << ", but mesh contains Mixing Plane interfaces. Calculation will most likely blow up!";

    // Applies to exactly one inlet and one outlet. If the outlet imposes the flow, the pressure
    // level has to come from the inlet, so anything but total pressure there is an error.
    if (inletBoundaryConditions.size() == 1 && count == 1 && inletBoundaryConditions[0].type != setup::totalPressureBC
        && flowImposed(outletBoundaryConditions[0].type))
        NYRAInputLog(log, 'E', "InletBC[1]/InletBCType")
            << "Fixed velocity or flow rate at outlet can be used only with total pressure at inlet!";

    // A sole condition that names no patches takes the outlet patches of all components. The
    // entries carry the one-based component number, so patch "out" of the second component becomes
    // "2:out". This has to happen before the assignment below, which works on these lists.
    if (count == 1 && outletBoundaryConditions[0].patches.empty()) {
        for (size_t c = 0; c < components.size(); ++c)
            for (const Component::Patch& patch : components[c].patches)
                if (isOutletPatch(patch.patchType))
                    outletBoundaryConditions[0].patches.push_back(std::to_string(c + 1) + ":" + patch.name);
    }
    assignPatchesToConditions(log, outletBoundaryConditions, isOutletPatch, "OutletBC");
}

// Keywords and messages use the one-based n, the arrays the zero-based index. Values are read from
// the general keyword to the specific one, each read passing the current value as its default, so
// the most specific keyword that is given wins. Lists that are still short and vent parameters
// that are still missing are then reported if the type needs them, and filled in either way.
void NYRAFile::readSingleOutletBoundaryCondition(Log& log, int index)
{
    OutletBoundaryCondition& bc = outletBoundaryConditions[index];
    const int n = index + 1;
    const int S = numberOfSpeedlines;
    auto at = [n](const char* field) { return format("OutletBC[%d]/", n) + field; };

    // Every value comes from the keywords of this pass; nothing padded in an earlier pass is taken
    // for a given value.
    bc.patches.clear();
    bc.patchNames.clear();
    bc.fixedVelocity.assign(S, {});
    bc.fixedVelocityCSV.assign(S, {});
    bc.massFlowRate.assign(S, {});
    bc.massFlowRateCSV.assign(S, {});
    bc.volumetricFlowRate.assign(S, {});
    bc.volumetricFlowRateCSV.assign(S, {});
    bc.fixedPressure.assign(S, {});
    bc.fixedPressureCSV.assign(S, {});
    bc.totalPressure.assign(S, {});
    bc.totalPressureCSV.assign(S, {});
    bc.outletVentResistance.assign(S, {});
    bc.outletVentResistanceCSV.assign(S, {});
    bc.totalTemperature.assign(S, {});
    bc.totalTemperatureCSV.assign(S, {});
    // These two need the reset because their reads further down pass the current value as default.
    // The vent p0 does without it, since its read passes not-a-number itself.
    bc.outletVentRelaxation = notANumber;
    bc.outletVentMaxPressure = DimensionedPressure(notANumber);

    optional(format("%d_outletBoundaryCondition-patches", n), bc.patches, log, std::vector<std::string>());
    // An entry that is unknown or of another type is reported, but it stays in the list.
    for (const std::string& entry : bc.patches) {
        int patchType = -1, component = -1, linked = -1;
        std::string name;
        if (!findPatch(entry, patchType, name, component, linked) || !isOutletPatch(patchType))
            NYRAInputLog(log, 'E', at("OutletBCType"))
                << "Patch \"" << entry << "\" specified in outlet boundary condition #" << n << " is not an outlet patch.";
    }

    std::string typeText;
    // The first condition may be given by the unnumbered keyword, and then the numbered one is not
    // read at all. This is the reverse of the values below, where the numbered keyword wins.
    if (n == 1) optional("outletBoundaryCondition", typeText, log, std::string());
    if (typeText.empty()) required(format("%d_outletBoundaryCondition-type", n), typeText, log, 1, std::string());
    bc.type = 0;
    for (const TypeName& known : outletTypes)
        if (typeText == known.text) bc.type = known.code;
    // An unknown type is reported and replaced by fixed pressure, so that the rest of the method
    // works with a valid type.
    if (bc.type == 0) {
        bc.type = setup::fixedPressureBC;
        NYRAInputLog(log, 'E', at("OutletBCType"))
            << "Unknown outlet boundary condition #" << n << " (" << quotedShortened(typeText)
            << "), use one of: \"fixedPressure\",\"fixedMeanPressure\" , \"outletVent\", \"fixedVelocity\", "
               "\"massFlowRate\", \"volumetricFlowRate\", \"fanPressure\", \"opening\".";
    }

    const std::string head = format("%d_outletBoundaryCondition-", n);
    // The fan and opening parameters are read just for their own type. For other types the members
    // keep what they held before.
    if (bc.type == setup::fanPressureBC) {
        optional(head + "fanPressureP0", bc.fanPressureP0, log, DimensionedPressure(notANumber));
        optional(head + "fanPressureFile", bc.fanPressureFile, log, std::string());
        if (!bc.fanPressureFile.empty()) {
            // A relative file name is taken from the setup directory. An empty name is left empty
            // so that the check at the end can still tell that it is missing.
            if (!os::is_absolute(bc.fanPressureFile)) bc.fanPressureFile = setupDirectory + bc.fanPressureFile;
            os::fix_path(bc.fanPressureFile, '\\', '/');
        }
    } else if (bc.type == setup::openingBC) {
        optional(head + "turbulentKineticEnergy", bc.turbulentKineticEnergy, log, 1.0);
        optional(head + "turbulentDissipation", bc.turbulentDissipation, log, 100.0);
        optional(head + "turbulentDissipationRate", bc.turbulentDissipationRate, log, 100.0);
        optional(head + "turbulentEddyViscosity", bc.turbulentEddyViscosity, log, 0.001);
        // What flows back in: the turbulence models divide by epsilon and omega and take roots of k.
        const std::string of = " of outlet boundary condition #" + std::to_string(n);
        const std::string location = format("OutletBC[%d]/Turbulence", n);
        refuseNotPositive(bc.turbulentKineticEnergy, "turbulent kinetic energy" + of, head + "turbulentKineticEnergy",
                          location, log);
        refuseNotPositive(bc.turbulentDissipation, "turbulent dissipation" + of, head + "turbulentDissipation",
                          location, log);
        refuseNotPositive(bc.turbulentDissipationRate, "turbulent dissipation rate" + of,
                          head + "turbulentDissipationRate", location, log);
    }

    // Both pressure types share the list of fixed pressures, so the requirement and the sign check
    // further down treat them alike.
    const bool fixedPressureType = bc.type == setup::fixedPressureBC || bc.type == setup::fixedMeanPressureBC;
    const bool vent = bc.type == setup::outletVentBC;
    for (int si = 0; si < S; ++si) {
        const int s = si + 1;
        const int P = numberOfPoints[si];
        // Gives each table one path per operating point before the loop over the points binds
        // references to these elements.
        for (auto* tables : {&bc.fixedPressureCSV, &bc.fixedVelocityCSV, &bc.massFlowRateCSV, &bc.volumetricFlowRateCSV,
                             &bc.outletVentResistanceCSV, &bc.totalPressureCSV, &bc.totalTemperatureCSV})
            (*tables)[si].resize(P);

        auto& fixedPressure = bc.fixedPressure[si];
        auto& resistance = bc.outletVentResistance[si];
        // Fallback chain for the first condition: speedline 1 tries "fixedPressure", then
        // "1_fixedPressure", then "1_outletBoundaryCondition-1_fixedPressure", and the last one
        // given wins. Speedline 2 starts at "2_fixedPressure" and does not inherit the unnumbered
        // value.
        if (n == 1) {
            if (s == 1) {
                optional("fixedPressure", fixedPressure, log, std::vector<DimensionedPressure>());
                optional("outletVentResistance", resistance, log, std::vector<double>());
                optional("outletVentRelaxation", bc.outletVentRelaxation, log, notANumber);
                optional("outletVentMaxPressure", bc.outletVentMaxPressure, log, DimensionedPressure(notANumber));
            }
            optional(format("%d_fixedPressure", s), fixedPressure, log, fixedPressure);
            optional(format("%d_outletVentResistance", s), resistance, log, resistance);
        }
        // For condition 2 and speedline 1 this is "2_outletBoundaryCondition-1_", the start of the
        // value and table keywords that follow.
        const std::string values = format("%d_outletBoundaryCondition-%d_", n, s);
        optional(values + "fixedPressure", fixedPressure, log, fixedPressure);
        optional(values + "fixedVelocity", bc.fixedVelocity[si], log, bc.fixedVelocity[si]);
        optional(values + "massFlowRate", bc.massFlowRate[si], log, bc.massFlowRate[si]);
        optional(values + "volumetricFlowRate", bc.volumetricFlowRate[si], log, bc.volumetricFlowRate[si]);
        optional(values + "outletVentResistance", resistance, log, resistance);
        optional(values + "totalPressure", bc.totalPressure[si], log, bc.totalPressure[si]);
        optional(values + "totalTemperature", bc.totalTemperature[si], log, bc.totalTemperature[si]);
        // The vent parameters exist once per condition, not per speedline, so they are read in the
        // first round. They must be read before the missing-value checks below, which replace
        // not-a-number by a default.
        if (s == 1) {
            optional(head + "outletVentRelaxation", bc.outletVentRelaxation, log, bc.outletVentRelaxation);
            optional(head + "outletVentMaxPressure", bc.outletVentMaxPressure, log, bc.outletVentMaxPressure);
            optional(head + "outletVentP0", bc.outletVentP0, log, DimensionedPressure(notANumber));
        }
        for (int p = 1; p <= P; ++p) {
            struct Table
            {
                const char* quantity;
                std::string& path;
            };
            // The paths are held by reference, so reading and converting through this list writes
            // straight into the tables of the condition. Point 3 of the mass flow rate for
            // condition 2 and speedline 1 has the keyword
            // "2_outletBoundaryCondition-1_massFlowRate-3_csv".
            Table tables[] = {{"fixedPressure", bc.fixedPressureCSV[si][p - 1]},
                              {"fixedVelocity", bc.fixedVelocityCSV[si][p - 1]},
                              {"massFlowRate", bc.massFlowRateCSV[si][p - 1]},
                              {"volumetricFlowRate", bc.volumetricFlowRateCSV[si][p - 1]},
                              {"outletVentResistance", bc.outletVentResistanceCSV[si][p - 1]},
                              {"totalPressure", bc.totalPressureCSV[si][p - 1]},
                              {"totalTemperature", bc.totalTemperatureCSV[si][p - 1]}};
            for (Table& table : tables) {
                optional(values + table.quantity + format("-%d_csv", p), table.path, log, std::string());
                // Stored absolute beside the setup file, as the tables of the other conditions.
                convertCSV(table.path);
            }
        }

        const unsigned count = static_cast<unsigned>(P);
        // The mean pressure uses the fixed pressures as much as the fixed pressure does.
        fixDimensionedBoundaryConditionForSpeedline(log, index, si, fixedPressureType, "outlet", at("FixedPressure"),
                                                    "fixed pressure", fixedPressure, count, 0.0);
        // As in the neighbouring calls, the flag is true just for the types that use the quantity.
        // The calls are made whatever the type is, so the lists of unused quantities pass through
        // as well.
        fixDimensionlessBoundaryConditionForSpeedline(log, index, si, bc.type == setup::fixedVelocityBC, "outlet",
                                                      at("FixedVelocity"), "fixed velocity", bc.fixedVelocity[si],
                                                      count, vec3{0, 0, 0});
        fixDimensionedBoundaryConditionForSpeedline(log, index, si, bc.type == setup::massFlowRateBC, "outlet",
                                                    at("MassFlowRate"), "mass flow rate", bc.massFlowRate[si], count,
                                                    0.0);
        fixDimensionedBoundaryConditionForSpeedline(log, index, si, bc.type == setup::volumetricFlowRateBC, "outlet",
                                                    at("VolumetricFlowRate"), "volumetric flow rate",
                                                    bc.volumetricFlowRate[si], count, 0.0);
        fixDimensionedBoundaryConditionForSpeedline(log, index, si, bc.type == setup::openingBC, "outlet",
                                                    at("TotalPressure"), "total pressure", bc.totalPressure[si], count,
                                                    0.0);
        // Temperature matters for an opening only with the perfect gas state, hence the second
        // condition in the flag.
        fixDimensionedBoundaryConditionForSpeedline(log, index, si, bc.type == setup::openingBC && perfectGas,
                                                    "outlet", at("TotalTemperature"), "total temperature",
                                                    bc.totalTemperature[si], count, 0.0);

        // The error is for vents, the padding for all types. With 5 points and 3 values a vent
        // gets the message and two zeros. A list that is too long is reported for a vent but not
        // cut.
        if (resistance.size() != count && vent)
            NYRAInputLog(log, 'E', at("OutletVentResistance"))
                << "Expected " << P << " outlet vent resistances for outlet boundary condition #" << n
                << " and speedline #" << s << " (keyword \"" << values + "outletVentResistance" << "\")";
        while (resistance.size() < count) resistance.push_back(0.0);

        // The replacement also happens for other types and in the first round of the loop, so a
        // missing value is reported once and not again for each speedline.
        if (std::isnan(bc.outletVentRelaxation)) {
            if (vent)
                NYRAInputLog(log, 'E', at("OutletVentRelaxation"))
                    << "Missing outlet vent relaxation for outlet boundary condition #" << n << " (keyword \"" << head + "outletVentRelaxation" << "\")";
            bc.outletVentRelaxation = 0;
        }
        if (std::isnan(bc.outletVentMaxPressure.valueSI())) {
            if (vent)
                NYRAInputLog(log, 'E', at("OutletVentMaxPressure"))
                    << "Missing outlet vent max pressure for outlet boundary condition #" << n << " (keyword \"" << head + "outletVentMaxPressure" << "\")";
            // Together with the p0 default below this keeps the maximum above the base pressure:
            // 50000 against 0 for incompressible flow, 200000 against 101325 otherwise. If both
            // are missing, the comparison that follows adds no further message.
            bc.outletVentMaxPressure = DimensionedPressure(incompressible ? 50000.0 : 200000.0);
        }
        if (std::isnan(bc.outletVentP0.valueSI())) {
            if (vent)
                NYRAInputLog(log, 'E', at("OutletVentP0"))
                    << "Missing outlet vent p0 for outlet boundary condition #" << n << " (keyword \"" << head + "outletVentP0" << "\")";
            bc.outletVentP0 = DimensionedPressure(incompressible ? 0.0 : 101325.0);
        }
        // Equal pressures are refused too, since the vent needs some range between p0 and the
        // maximum.
        if (vent && bc.outletVentP0.valueSI() >= bc.outletVentMaxPressure.valueSI())
            NYRAInputLog(log, 'E', at("OutletVentMaxPressure"))
                << "Max pressure for outlet boundary condition #" << n << " has to be higher than base pressure p0"
                << " (keywords \"" << head << "outletVentMaxPressure\" and \"" << head << "outletVentP0\")";

        // The perfect gas law needs absolute pressures and temperatures above zero. The tests are
        // written as "not greater than zero" so that not-a-number fails them as well.
        if (perfectGas) {
            if (fixedPressureType)
                for (const DimensionedPressure& p : fixedPressure)
                    if (!(p.valueSI() > 0))
                        NYRAInputLog(log, 'E', at("FixedPressure"))
                            << "Pressure must be positive in the compressible flow, i.e. when \"perfectGas\" equation "
                               "of state is used" << " (keyword \"" << values + "fixedPressure" << "\")";
            if (bc.type == setup::openingBC)
                for (const DimensionedTemperature& t : bc.totalTemperature[si])
                    if (!(t.valueSI() > 0))
                        NYRAInputLog(log, 'E', at("TotalTemperature"))
                            << "Temperature must be positive" << " (keyword \"" << values + "totalTemperature" << "\")";
        }
    }

    // These parameters do not depend on the speedline, so they are checked once after the loop.
    // Nothing is replaced here: a missing p0 stays not-a-number.
    if (bc.type == setup::fanPressureBC) {
        if (machineType != "stator")
            NYRAInputLog(log, 'E', at("OutletBCType"))
                << "Fan pressure boundary condition shall be used only for type \"stator\".";
        if (std::isnan(bc.fanPressureP0.valueSI()))
            NYRAInputLog(log, 'E', at("FanPressureP0"))
                << "Missing fan pressure p0 for outlet boundary condition #" << n << " (keyword \"" << head + "fanPressureP0" << "\")";
        if (bc.fanPressureFile.empty())
            NYRAInputLog(log, 'E', at("FanPressureFile"))
                << "Missing fan pressure file for outlet boundary condition #" << n << " (keyword \"" << head + "fanPressureFile" << "\")";
        // The path tested here already has the setup directory in front if it was given as
        // relative.
        if (!os::path_exists(bc.fanPressureFile))
            NYRAInputLog(log, 'E', at("FanPressureFile"))
                << "Invalid path given for fan pressure file for outlet boundary condition #" << n << " (keyword \"" << head + "fanPressureFile" << "\")";
    }
}

}  // namespace DUVA
