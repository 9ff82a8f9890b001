/*
 * Checks how outlet boundary conditions and the pressure limit are read from a setup text: which
 * messages are logged, in which order, and which values stay in the model. A test gives its setup
 * as key changes to a common base, and Read turns them into a log and a model for the assertions.
 * Logs are mostly compared whole, so an extra, missing or reordered message fails a case. Two
 * tests differ: one reads the same text twice into a single model, the other calls the completion
 * helpers directly on hand-made lists.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "BCSetups.hpp"

using namespace bctest;

namespace {

// Gives outlet condition 1 the named type and blanks its fixed pressure. A blank value reads as no
// entries: the fixedMeanPressure case adds nothing more and is told that 1 fixed pressure was
// expected. A caller passes the keys its type needs in more.
Changes outlet(const std::string& type, Changes more = {})
{
    return Changes{{"1_outletBoundaryCondition-type", type}, {"1_outletBoundaryCondition-1_fixedPressure", ""}} + more;
}

}  // namespace

TEST(OutletConditions, Messages)
{
    const std::string at = "|OutletBC[1]/";
    // Expected when both pressures are 1000, so a maximum merely equal to p0 is already refused.
    // It is logged once per speedline, without saying which.
    const std::string maxAboveP0 =
        "Max pressure for outlet boundary condition #1 has to be higher than base pressure p0 (keywords "
        "\"1_outletBoundaryCondition-outletVentMaxPressure\" and \"1_outletBoundaryCondition-outletVentP0\")";
    struct Case
    {
        const char* name;
        Changes changes;
        Log log;
    };
    // Entries 0, 9 and 11 are read again by position after the loop, so a new case belongs at the
    // end or those indices must move with it. A patch entry is written as component number, colon
    // and patch name: 3:out, 2:nosuch, the inlet 1:in and the bare word out are each rejected, in
    // the order listed. As none of the four is accepted, the patch out is also reported as left
    // without a condition.
    const std::vector<Case> cases = {
        {"vent without its keys", outlet("outletVent", {{"1_outletBoundaryCondition-1_outletVentResistance", "1"}}),
         {{'E', "Missing outlet vent relaxation for outlet boundary condition #1"
                " (keyword \"1_outletBoundaryCondition-outletVentRelaxation\")" + at + "OutletVentRelaxation"},
          {'E', "Missing outlet vent max pressure for outlet boundary condition #1"
                " (keyword \"1_outletBoundaryCondition-outletVentMaxPressure\")" + at + "OutletVentMaxPressure"},
          {'E', "Missing outlet vent p0 for outlet boundary condition #1"
                " (keyword \"1_outletBoundaryCondition-outletVentP0\")" + at + "OutletVentP0"}}},
        {"vent p0 at the max pressure on two speedlines",
         secondSpeedline(1) + outlet("outletVent", {{"outletVentResistance", "1"}, {"2_outletVentResistance", "1"},
                                                    {"outletVentRelaxation", "0.1"}, {"outletVentMaxPressure", "1000"},
                                                    {"1_outletBoundaryCondition-outletVentP0", "1000"}}),
         {{'E', maxAboveP0 + at + "OutletVentMaxPressure"},
          {'E', maxAboveP0 + at + "OutletVentMaxPressure"}}},
        {"vent resistances short", outlet("outletVent", {{"outletVentRelaxation", "0.1"}, {"outletVentMaxPressure", "1000"},
                                                         {"1_outletBoundaryCondition-outletVentP0", "0"}}),
         {{'E', "Expected 1 outlet vent resistances for outlet boundary condition #1 and speedline #1"
                " (keyword \"1_outletBoundaryCondition-1_outletVentResistance\")" + at + "OutletVentResistance"}}},
        {"fan on a pump", Changes{{"type", "pump"}} + outlet("fanPressure"),
         {{'E', "Fan pressure boundary condition shall be used only for type \"stator\"." + at + "OutletBCType"},
          {'E', "Missing fan pressure p0 for outlet boundary condition #1"
                " (keyword \"1_outletBoundaryCondition-fanPressureP0\")" + at + "FanPressureP0"},
          {'E', "Missing fan pressure file for outlet boundary condition #1"
                " (keyword \"1_outletBoundaryCondition-fanPressureFile\")" + at + "FanPressureFile"},
          {'E', "Invalid path given for fan pressure file for outlet boundary condition #1"
                " (keyword \"1_outletBoundaryCondition-fanPressureFile\")" + at + "FanPressureFile"}}},
        {"mean pressure short", outlet("fixedMeanPressure"),
         {{'E', "Expected 1 fixed pressures for outlet boundary condition #1 and speedline #1 (keyword \"1_outletBoundaryCondition-1_fixedPressure\")" + at + "FixedPressure"}}},
        {"mass flow with total pressure inlet",
         outlet("massFlowRate", {{"1_outletBoundaryCondition-1_massFlowRate", "1"}}), {}},
        {"mass flow with mass flow inlet",
         outlet("massFlowRate", {{"1_outletBoundaryCondition-1_massFlowRate", "1"},
                                 {"1_inletBoundaryCondition-type", "massFlowRate"},
                                 {"1_inletBoundaryCondition-1_massFlowRate", "1"}}),
         {{'E', "Fixed velocity or flow rate at outlet can be used only with total pressure at inlet!|InletBC[1]/InletBCType"}}},
        {"fixed velocity short", outlet("fixedVelocity"),
         {{'E', "Expected 1 fixed velocitys for outlet boundary condition #1 and speedline #1 (keyword \"1_outletBoundaryCondition-1_fixedVelocity\")" + at + "FixedVelocity"}}},
        {"volumetric flow on mixing planes",
         outlet("volumetricFlowRate", {{"1_outletBoundaryCondition-1_volumetricFlowRate", "1"}, {"1_2_numberOfMixingPlanes", "1"}}),
         {{'W', "Fixed velocity or flow rate set as outlet boundary condition #1, but mesh contains Mixing Plane "
                "interfaces. Calculation will most likely blow up!" + at + "OutletBCType"}}},
        {"second condition without type",
         {{"numberOfOutletBoundaryConditions", "2"}, {"1_outletBoundaryCondition-patches", "2:out"}},
         {{'E', "Required keyword \"2_outletBoundaryCondition-type\" with 1 entries is missing in the setup file."},
          {'E', "Unknown outlet boundary condition #2 (\"\"), use one of: \"fixedPressure\",\"fixedMeanPressure\" , "
                "\"outletVent\", \"fixedVelocity\", \"massFlowRate\", \"volumetricFlowRate\", \"fanPressure\", "
                "\"opening\".|OutletBC[2]/OutletBCType"},
          {'E', "Expected 1 fixed pressures for outlet boundary condition #2 and speedline #1 (keyword \"2_outletBoundaryCondition-1_fixedPressure\")|OutletBC[2]/FixedPressure"}}},
        {"wrong patch entries", {{"1_outletBoundaryCondition-patches", "3:out 2:nosuch 1:in out"}},
         {{'E', "Patch \"3:out\" specified in outlet boundary condition #1 is not an outlet patch." + at + "OutletBCType"},
          {'E', "Patch \"2:nosuch\" specified in outlet boundary condition #1 is not an outlet patch." + at + "OutletBCType"},
          {'E', "Patch \"1:in\" specified in outlet boundary condition #1 is not an outlet patch." + at + "OutletBCType"},
          {'E', "Patch \"out\" specified in outlet boundary condition #1 is not an outlet patch." + at + "OutletBCType"},
          {'E', "The outlet patch \"out\" has no boundary condition assigned.|OutletBC"}}},
        {"two conditions on one patch",
         {{"numberOfOutletBoundaryConditions", "2"}, {"1_outletBoundaryCondition-patches", "2:out"},
          {"2_outletBoundaryCondition-patches", "2:out"}, {"2_outletBoundaryCondition-type", "fixedPressure"},
          {"2_outletBoundaryCondition-1_fixedPressure", "0"}},
         {{'E', "The outlet patch \"out\" is assigned to multiple boundary conditions.|OutletBC"}}},
        {"no condition", {{"numberOfOutletBoundaryConditions", "0"}},
         {{'E', "The outlet patch \"out\" has no boundary condition assigned.|OutletBC"}}},
    };
    // Each case gets a model of its own, so nothing read for one can reach the next. Of the flow
    // outlets above, the mass flow one passes with the base inlet and fails once the inlet
    // prescribes mass flow too; that error is attached to the inlet's type field.
    for (const Case& c : cases) {
        Read r(c.changes, "");
        EXPECT_EQ(r.log, c.log) << c.name << "\n" << printed(r.log);
    }

    // The missing keys are errors, yet the model still holds fallback values. The fallback maximum
    // of 50000 lies above the fallback p0 of 0, which fits a log with three missing keys and no
    // complaint about the two pressures.
    Read vent(cases[0].changes, "");
    const auto& v = vent.model.outletBoundaryConditions[0];
    EXPECT_EQ(v.outletVentRelaxation, 0.0);
    EXPECT_EQ(v.outletVentMaxPressure.valueSI(), 50000.0);
    EXPECT_EQ(v.outletVentP0.valueSI(), 0.0);
    // A missing type leaves the condition at type 1, fixed pressure. That is why the log of this
    // case ends by asking for a fixed pressure for condition 2.
    Read unnamed(cases[9].changes, "");
    EXPECT_EQ(unnamed.model.outletBoundaryConditions[1].type, 1);
    // The clash over the patch is only reported: neither condition loses it.
    Read both(cases[11].changes, "");
    for (const auto& bc : both.model.outletBoundaryConditions)
        EXPECT_EQ(bc.patchNames, std::vector<std::string>{"stator_out_outlet"});
}

TEST(OutletConditions, LoneConditionTakesEveryOutletPatch)
{
    // Component 1 gets an outlet besides the one on component 2, and the change names no patches
    // for the condition. It ends up with both, in component order, and the two lists below run in
    // step.
    Read r({{"1_outlet", "out1"}});
    EXPECT_TRUE(r.log.empty()) << printed(r.log);
    const auto& bc = r.model.outletBoundaryConditions.at(0);
    EXPECT_EQ(bc.patches, (std::vector<std::string>{"1:out1", "2:out"}));
    EXPECT_EQ(bc.patchNames, (std::vector<std::string>{"rotor_out1_outlet", "stator_out_outlet"}));
}

TEST(OutletConditions, OlderKeysAndTables)
{
    TempDir dir;
    // The file has to exist before the setup is read, because an invalid fan pressure path is
    // logged as an error. The stream is a temporary, so it is flushed and closed at the end of
    // this statement.
    std::ofstream(dir.path + "fan.dat") << "0 0\n";
    // The unnumbered outletBoundaryCondition key and the numbered type key disagree, so the type
    // expected below tells which of them wins. File names are resolved against the directory
    // passed last. This test does not write p.csv, and the log stays empty all the same.
    Read r({{"type", "stator"},
            {"outletBoundaryCondition", "fanPressure"},
            {"1_outletBoundaryCondition-type", "massFlowRate"},
            {"1_outletBoundaryCondition-fanPressureP0", "1_bar"},
            {"1_outletBoundaryCondition-fanPressureFile", "fan.dat"},
            {"1_outletBoundaryCondition-1_fixedPressure-1_csv", "p.csv"},
            {"1_referenceFrame-rotating", ""}, {"1_rotatingRegion", ""}, {"1_revolutions", ""}},
           dir.path);
    EXPECT_TRUE(r.log.empty()) << printed(r.log);
    const auto& bc = r.model.outletBoundaryConditions[0];
    EXPECT_EQ(bc.type, 10);
    EXPECT_EQ(bc.fanPressureFile, dir.path + "fan.dat");
    EXPECT_EQ(bc.fixedPressureCSV[0][0], dir.path + "p.csv");
}

TEST(OutletConditions, CompressiblePressuresPositive)
{
    Read r({{"physicalModel", "compressible"}, {"1_outletBoundaryCondition-1_fixedPressure", "0"},
            {"1_inletBoundaryCondition-1_totalTemperature", "300"}, {"initialPressure", "1_bar"}, {"initialTemperature", "300"}});
    // Zero is refused too, not only negative values. Counting this one text leaves room for other
    // messages in the log.
    EXPECT_EQ(countOf(r.log, 'E', "Pressure must be positive in the compressible flow, i.e. when \"perfectGas\" equation of "
                                  "state is used (keyword \"1_outletBoundaryCondition-1_fixedPressure\")|OutletBC[1]/"
                                  "FixedPressure"),
              1)
        << printed(r.log);
}

// The bound is checked against the conditions of this setup, so it runs once both are read.
TEST(MaximalPressure, CheckedAgainstTheConditionsJustRead)
{
    const std::string inlet = "Maximal pressure is smaller than pressure in inlet boundary condition 1. This will "
                              "completely destroy the calculation.|MaximalPressure";
    const std::string outlet = "Maximal pressure is smaller than pressure in outlet boundary condition 1. This will "
                               "completely destroy the calculation.|MaximalPressure";
    // With pMax 1e5 the bound is 1e5 * 1.2 = 120000, and a total pressure of exactly 120000
    // passes. With pMax 1000 it is 1200, so an outlet at 2000 is reported and one at 0 is not.
    // Inlets are reported before outlets, and the text names no speedline, so two speedlines above
    // the bound give the same message twice.
    struct Case
    {
        const char* name;
        Changes changes;
        Log log;
    };
    // Incompressible: the bound is pMax times the reference density 1.2.
    const std::vector<Case> cases = {
        {"below", {{"pMax", "1e5"}, {"1_outletBoundaryCondition-1_fixedPressure", "1000"}}, {}},
        {"equal", {{"pMax", "1e5"}, {"1_inletBoundaryCondition-1_totalPressure", "120000"}}, {}},
        {"inlet above", {{"pMax", "1000"}, {"1_outletBoundaryCondition-1_fixedPressure", "0"}}, {{'E', inlet}}},
        {"both above", {{"pMax", "1000"}, {"1_outletBoundaryCondition-1_fixedPressure", "2000"}}, {{'E', inlet}, {'E', outlet}}},
        {"two speedlines above",
         secondSpeedline(1) + Changes{{"pMax", "1"}, {"1_inletBoundaryCondition-2_totalPressure", "1_bar"}},
         {{'E', inlet}, {'E', inlet}}},
        {"mass flow inlet not checked",
         {{"pMax", "1000"}, {"1_inletBoundaryCondition-type", "massFlowRate"}, {"1_inletBoundaryCondition-1_massFlowRate", "1"}},
         {}},
    };
    // The last entry keeps the low bound of 1200 but has a mass flow inlet, which prescribes no
    // pressure to compare, so nothing is logged.
    for (const Case& c : cases) {
        Read r(c.changes, "");
        EXPECT_EQ(r.log, c.log) << c.name << "\n" << printed(r.log);
    }
}

TEST(ReadingTwice, GivesTheSameModelAndLog)
{
    // The first entry is the base setup unchanged. In the second, the second outlet is a vent
    // without the vent keys, so errors are logged and fallbacks stored, and those have to repeat
    // exactly as well.
    const std::vector<Changes> setups = {
        {},
        secondSpeedline(2) + Changes{{"numberOfInletBoundaryConditions", "2"},
                                     {"1_inletBoundaryCondition-patches", "1:in"},
                                     {"2_inletBoundaryCondition-type", "massFlowRate"},
                                     {"numberOfOutletBoundaryConditions", "2"},
                                     {"2_outletBoundaryCondition-type", "outletVent"},
                                     {"numberOfWallBoundaryConditions", "2"},
                                     {"2_wallBoundaryCondition-temperatureBCType", "fixedTemperature"},
                                     {"numberOfInterfaceConditions", "1"},
                                     {"1_interfaceCondition-interfaces", "1:rotor_out|2:stator_in"},
                                     {"numberOfPassiveScalars", "1"}},
    };
    for (const Changes& changes : setups) {
        NoDefaults none;
        NYRAFile model;
        const std::string text = setupText(changes);
        const Log first = model.readFromString(text);
        const NYRAFile::Log firstCopy = first;
        // Captures the model by reference, so each call describes its state at that moment. It
        // writes mainly types and list lengths, because a list that is appended to on the second
        // read instead of replaced shows up in its length.
        auto snapshot = [&model]() {
            std::ostringstream out;
            for (const auto& bc : model.inletBoundaryConditions) {
                out << "in " << bc.type << bc.patchNames.size();
                for (const auto& s : bc.massFlowRate) out << " " << s.size();
                for (const auto& s : bc.totalPressure) out << " " << s.size();
            }
            for (const auto& bc : model.outletBoundaryConditions) {
                out << " out " << bc.type << bc.patchNames.size() << bc.outletVentRelaxation;
                for (const auto& s : bc.fixedPressure) out << " " << s.size();
                for (const auto& s : bc.outletVentResistance) out << " " << s.size();
            }
            for (const auto& bc : model.wallBoundaryConditions) {
                out << " wall " << bc.type << bc.patchNames.size();
                for (const auto& s : bc.fixedTemperature) out << " " << s.size();
            }
            for (const auto& bc : model.interfaceConditions)
                out << " if " << bc.patches.size() << bc.outletInterfaceNames.size() << bc.inletInterfaceNames.size();
            return out.str();
        };
        const std::string firstModel = snapshot();
        // The model is not cleared in between, so readFromString itself has to replace what the
        // first read stored.
        const Log second = model.readFromString(text);
        EXPECT_EQ(second, firstCopy) << printed(second);
        EXPECT_EQ(snapshot(), firstModel);
    }
}

TEST(Completion, ListStatesAfterCompletion)
{
    NoDefaults none;
    NYRAFile model;
    Log log;
    std::vector<DimensionedPressure> four(4, DimensionedPressure(1.0));
    // The flag true asks for an exact count: four values where three are expected give an error,
    // and the list is neither cut nor filled. Indices 0 and 1 appear in the text as condition #1
    // and speedline #2. A plain s makes the plural, hence the word velocitys in the table of the
    // first test.
    model.fixDimensionedBoundaryConditionForSpeedline(log, 0, 1, true, "outlet", "L", "fixed pressure", four, 3, 0.0);
    EXPECT_EQ(four.size(), 4u);
    EXPECT_EQ(log, (Log{{'E', "Expected 3 fixed pressures for outlet boundary condition #1 and speedline #2 (keyword \"1_outletBoundaryCondition-2_fixedPressure\")|L"}}));

    log.clear();
    std::vector<DimensionedPressure> relative{DimensionedPressure("10_+%")};
    // With the flag false a short list is filled up to the expected count with the last argument,
    // and nothing is logged. Here 500 is appended, and the relative entry becomes 500 + 10 % =
    // 550.
    model.fixDimensionedBoundaryConditionForSpeedline(log, 0, 0, false, "outlet", "L", "fixed pressure", relative, 2, 500.0);
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(relative.size(), 2u);
    EXPECT_DOUBLE_EQ(relative[0].valueSI(), 550.0);  // the appended absolute fill is the reference

    std::vector<DimensionedPressure> none0;
    // No values where none are expected is a match, so even the strict form stays silent.
    model.fixDimensionedBoundaryConditionForSpeedline(log, 0, 0, true, "outlet", "L", "fixed pressure", none0, 0, 0.0);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(none0.empty());

    std::vector<NYRAFile::vec3> velocities{{1, 2, 3}};
    model.fixDimensionlessBoundaryConditionForSpeedline(log, 1, 0, false, "outlet", "L", "fixed velocity", velocities, 2,
                                                        NYRAFile::vec3{0, 0, 0});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(velocities.size(), 2u);
}
