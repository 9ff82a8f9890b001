/*
 * Checks how wall boundary conditions are read from setup keywords: the default condition, the
 * messages for missing or wrong values, the checks on heat transfer layers and the paths of
 * temperature tables. Each test builds a Read from a list of keyword changes, then looks at its
 * log, its model or both. A log entry pairs a severity letter with a text in which "|" separates
 * the message from its location. Logs are compared whole, so an extra, missing or reordered
 * message fails a case.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BCSetups.hpp"

using namespace bctest;

TEST(WallConditions, WithoutKeysOneAdiabaticWallOnEveryWallPatch)
{
    Read r({});
    EXPECT_TRUE(r.log.empty()) << printed(r.log);
    ASSERT_EQ(r.model.wallBoundaryConditions.size(), 1u);
    const auto& bc = r.model.wallBoundaryConditions[0];
    EXPECT_EQ(bc.type, 1);
    // The two lists run in parallel: "1:hub" gives the component number and the patch, and
    // "rotor_hub_wall" is the same patch under its full name. A blade patch also ends in "_wall"
    // there.
    EXPECT_EQ(bc.patches, (std::vector<std::string>{"1:hub", "1:blade1", "2:casing"}));
    EXPECT_EQ(bc.patchNames, (std::vector<std::string>{"rotor_hub_wall", "rotor_blade1_wall", "stator_casing_wall"}));
    // Even an adiabatic wall has a table entry for the speedline, with one element in it, so code
    // that indexes the list finds something there.
    ASSERT_EQ(bc.fixedTemperatureCSV.size(), 1u);
    EXPECT_EQ(bc.fixedTemperatureCSV[0], std::vector<std::string>{""});
}

TEST(WallConditions, Messages)
{
    struct Case
    {
        const char* name;
        Changes changes;
        // The complete log expected from the read; an empty one demands that the case is read
        // without any message.
        Log log;
    };
    // The checks after the loop pick cases 4 and 6 by position, so a case inserted ahead of them
    // means changing those indices too.
    const std::vector<Case> cases = {
        {"one condition takes every wall", {{"numberOfWallBoundaryConditions", "1"}}, {}},
        {"unlisted walls of two conditions",
         {{"numberOfWallBoundaryConditions", "2"}, {"1_wallBoundaryCondition-patches", "1:hub"}},
         {{'E', "The blade patch \"blade1\" has no boundary condition assigned.|WallBC"},
          {'E', "The wall patch \"casing\" has no boundary condition assigned.|WallBC"}}},
        {"power missing",
         {{"numberOfWallBoundaryConditions", "1"}, {"1_wallBoundaryCondition-temperatureBCType", "fixedPower"}},
         {{'E', "Unspecified power for wall boundary condition #1. (keyword \"1_wallBoundaryCondition-power\")"
                "|WallBC[1]/Power"}}},
        {"heat flux missing",
         {{"numberOfWallBoundaryConditions", "1"}, {"1_wallBoundaryCondition-temperatureBCType", "fixedHeatFlux"}},
         {{'E', "Unspecified heat flux for wall boundary condition #1. (keyword \"1_wallBoundaryCondition-heatFlux\")"
                "|WallBC[1]/HeatFlux"}}},
        {"unknown type",
         {{"numberOfWallBoundaryConditions", "1"}, {"1_wallBoundaryCondition-temperatureBCType", "isothermal"}},
         {{'E', "Unknown wall boundary condition #1 (\"isothermal\"), use one of: \"fixedTemperature\", "
                "\"adiabaticWall\", \"fixedPower\", \"fixedHeatFlux\", \"fixedHeatTransferCoeff\".|WallBC[1]/WallTempBCType"}}},
        {"inlet patch listed",
         {{"numberOfWallBoundaryConditions", "1"}, {"1_wallBoundaryCondition-patches", "1:in 1:hub 1:blade1 2:casing"}},
         {{'E', "Patch \"1:in\" specified in wall boundary condition #1 is not an wall patch.|WallBC[1]/AssignToWallPatches"}}},
        {"fixed temperature short",
         {{"1_numberOfPoints", "3"},
          {"1_iterations", "500 500 500"},
          {"1_inletBoundaryCondition-1_totalPressure", "1_bar 1_bar 1_bar"},
          {"1_outletBoundaryCondition-1_fixedPressure", "0 0 0"},
          {"numberOfWallBoundaryConditions", "1"},
          {"1_wallBoundaryCondition-temperatureBCType", "fixedTemperature"},
          {"1_wallBoundaryCondition-1_fixedTemperature", "300"}},
         {{'E', "Expected 3 fixed temperatures for wall boundary condition #1 and speedline #1 (keyword \"1_wallBoundaryCondition-1_fixedTemperature\")|WallBC[1]/FixedTemperature"}}},
        {"ambient temperature only relative",
         {{"numberOfWallBoundaryConditions", "1"},
          {"1_wallBoundaryCondition-temperatureBCType", "fixedHeatTransferCoeff"},
          {"1_wallBoundaryCondition-heatTransferCoeff", "10"},
          {"1_wallBoundaryCondition-thicknessLayers", "0.01"},
          {"1_wallBoundaryCondition-kappaLayers", "1"},
          {"1_wallBoundaryCondition-1_ambientTemperature", "5_+%"}},
         {{'E', "There must be at least one absolute ambient temperature for wall boundary condition #1 and speedline "
                "#1 (keyword \"1_wallBoundaryCondition-1_ambientTemperature\")|WallBC[1]/AmbientTemperature"}}},
    };
    for (const Case& c : cases) {
        Read r(c.changes, "");
        EXPECT_EQ(r.log, c.log) << c.name << "\n" << printed(r.log);
    }

    // Reads the case with one temperature for three points again, this time for its values. The
    // error does not leave a short list: the given 300 stays first and the list is filled up to
    // three, the last being 273.15.
    Read shortList(cases[6].changes, "");
    const auto& t = shortList.model.wallBoundaryConditions[0].fixedTemperature[0];
    ASSERT_EQ(t.size(), 3u);
    EXPECT_DOUBLE_EQ(t[0].valueSI(), 300.0);
    EXPECT_DOUBLE_EQ(t[2].valueSI(), 273.15);
    // The unknown word "isothermal" is reported, yet the condition stays usable with type 1, the
    // same type the default adiabatic wall has in the first test.
    Read unknown(cases[4].changes, "");
    EXPECT_EQ(unknown.model.wallBoundaryConditions[0].type, 1);
}

TEST(WallConditions, HeatTransferLayerChecks)
{
    // The four texts are named because the cases combine them; each holds the message and its
    // location as one string.
    const std::string coefficient = "Unspecified heat transfer coefficient for wall boundary condition #1. (keyword "
        "\"1_wallBoundaryCondition-heatTransferCoeff\")|WallBC[1]/HeatTransferCoeff";
    const std::string thickness = "Unspecified layer thickness for wall boundary condition #1. (keyword "
        "\"1_wallBoundaryCondition-thicknessLayers\")|WallBC[1]/ThicknessLayers";
    const std::string kappa = "Unspecified layer thermal conductivities for wall boundary condition #1. (keyword "
        "\"1_wallBoundaryCondition-kappaLayers\")|WallBC[1]/KappaLayers";
    const std::string mismatch = "Number of layer thermal conductivities for wall boundary condition #1 doesn't match the "
                                 "number of layer thicknesses. (keywords \"1_wallBoundaryCondition-kappaLayers\" and "
                                 "\"1_wallBoundaryCondition-thicknessLayers\")|WallBC[1]/ThicknessLayers";
    struct Case
    {
        const char* name;
        Changes changes;
        // Texts only, in the order in which they must be logged; the loop adds the severity
        // letter.
        std::vector<std::string> errors;
    };
    // The mismatch check compares the two counts even when one list is missing. One thickness
    // without a conductivity is 1 against 0 and gives both kappa and mismatch, while "nothing" is
    // 0 against 0 and gives only the three messages for missing values.
    const std::vector<Case> cases = {
        {"complete", {{"1_wallBoundaryCondition-heatTransferCoeff", "10"}, {"1_wallBoundaryCondition-thicknessLayers", "0.01 0.02"}, {"1_wallBoundaryCondition-kappaLayers", "1 2"}}, {}},
        {"nothing", {}, {coefficient, thickness, kappa}},
        {"two thicknesses, one conductivity", {{"1_wallBoundaryCondition-heatTransferCoeff", "10"}, {"1_wallBoundaryCondition-thicknessLayers", "0.01 0.02"}, {"1_wallBoundaryCondition-kappaLayers", "1"}}, {mismatch}},
        {"no conductivity", {{"1_wallBoundaryCondition-heatTransferCoeff", "10"}, {"1_wallBoundaryCondition-thicknessLayers", "0.01"}}, {kappa, mismatch}},
    };
    for (const Case& c : cases) {
        // Puts the shared keywords in front of the case's own. The absolute ambient temperature of
        // 300 satisfies the check for at least one absolute value, so only messages about the
        // coefficient and the layers are left to compare.
        Changes changes = Changes{{"numberOfWallBoundaryConditions", "1"},
                                  {"1_wallBoundaryCondition-temperatureBCType", "fixedHeatTransferCoeff"},
                                  {"1_wallBoundaryCondition-1_ambientTemperature", "300"}}
                          + c.changes;
        Read r(changes, "");
        Log expected;
        for (const std::string& e : c.errors) expected.emplace_back('E', e);
        EXPECT_EQ(r.log, expected) << c.name << "\n" << printed(r.log);
    }
}

TEST(WallConditions, TemperatureTablesBesideTheSetup)
{
    // In the table's keyword the first number selects the condition, the second the speedline, and
    // the one before "csv" the entry in that speedline's list. All three count from 1, which makes
    // this entry [0][0] of condition 0.
    Read r({{"numberOfWallBoundaryConditions", "1"},
            {"1_wallBoundaryCondition-temperatureBCType", "fixedTemperature"},
            {"1_wallBoundaryCondition-1_fixedTemperature", "300"},
            {"1_wallBoundaryCondition-1_fixedTemperature-1_csv", "wall.csv"}},
           "/case/");
    // The relative file name is put behind the directory passed as the second argument of Read, so
    // the model holds a path that no longer depends on where the program runs.
    EXPECT_EQ(r.model.wallBoundaryConditions[0].fixedTemperatureCSV[0][0], "/case/wall.csv");
}
