/*
 * Checks how inlet keywords become boundary conditions: type, patches, values per speedline and
 * point, turbulence quantities, scalars and table files. As with the initial conditions, a Read
 * takes keyword changes and yields a log and a model. Value lists are indexed by speedline and
 * then by point, both from 0, while keywords and messages mostly count from 1. The expected length
 * of a list is the number of points of its speedline. Tests that care about the whole log compare
 * it or its size; the others search it for single messages and let the rest pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "BCSetups.hpp"

using namespace bctest;

namespace {

// Full text of the message, shared by the search and the order check below. It lists the accepted
// type names in order, so adding or renaming an inlet type changes this string too.
const char* unknownInlet =
    "Unknown inlet boundary condition #1 (\"\"), use one of: \"fixedVelocity\", \"totalPressure\", \"massFlowRate\", "
    "\"volumetricFlowRate\", \"directedMassFlowRate\", \"directedVolumetricFlowRate\", \"fanPressure\", "
    "\"velocityProfile\", \"opening\".|InletBC[1]/InletBCType";

// The base setup without any inlet keyword.
Changes noInlet(Changes more = {})
{
    // The entries of the argument are appended behind these two. A caller can therefore name the
    // type again, as the test with the unnumbered keywords does.
    Changes changes = {{"1_inletBoundaryCondition-type", ""}, {"1_inletBoundaryCondition-1_totalPressure", ""}};
    changes.insert(changes.end(), more.begin(), more.end());
    return changes;
}

}  // namespace

// The other tests build on this: the base setup logs nothing, so a message in their logs is caused
// by their own changes.
TEST(BCBase, ReadsWithoutProblems)
{
    Read r({});
    EXPECT_TRUE(r.log.empty()) << printed(r.log);
    ASSERT_EQ(r.model.inletBoundaryConditions.size(), 1u);
    EXPECT_EQ(r.model.inletBoundaryConditions[0].patchNames, std::vector<std::string>{"rotor_in_inlet"});
}

TEST(InletConditions, WithoutKeysOneMassFlowConditionOnEveryInletPatch)
{
    // Speedline 1 gets two points, and iterations and outlet pressures are given twice to match.
    // The number 2 in the expected message comes from there.
    Read r(noInlet({{"1_numberOfPoints", "2"}, {"1_iterations", "500 500"}, {"1_outletBoundaryCondition-1_fixedPressure", "0 0"}}), "");
    const std::string missing =
        "Required keyword \"1_inletBoundaryCondition-type\" with 1 entries is missing in the setup file.";
    const std::string expected = "Expected 2 mass flow rates for inlet boundary condition #1 and speedline #1 (keyword \"1_inletBoundaryCondition-1_massFlowRate\")|InletBC[1]/MassFlowRate";
    // Gives the position of an error in the log. A text that is absent yields the size of the log,
    // which would still compare as later than the others, so the three assertions below must come
    // before the order is checked.
    const auto at = [&](const std::string& text) {
        return std::find(r.log.begin(), r.log.end(), std::make_pair('E', text)) - r.log.begin();
    };
    ASSERT_TRUE(contains(r.log, 'E', missing)) << printed(r.log);
    ASSERT_TRUE(contains(r.log, 'E', unknownInlet)) << printed(r.log);
    ASSERT_TRUE(contains(r.log, 'E', expected)) << printed(r.log);
    // The order follows the reading: the keyword is missing, then the type is not recognised, and
    // then the fallback type asks for its mass flow rates.
    EXPECT_LT(at(missing), at(unknownInlet));
    EXPECT_LT(at(unknownInlet), at(expected));

    ASSERT_EQ(r.model.inletBoundaryConditions.size(), 1u);
    const auto& bc = r.model.inletBoundaryConditions[0];
    // The type is stored as a number. The fallback is 4, and the message about mass flow rates
    // shows what it requires.
    EXPECT_EQ(bc.type, 4);
    EXPECT_EQ(bc.temperatureBCType, 6);
    // One speedline with two points. Neither rate was given, so the list is padded with zeros to
    // full length after the error.
    ASSERT_EQ(bc.massFlowRate.size(), 1u);
    ASSERT_EQ(bc.massFlowRate[0].size(), 2u);
    EXPECT_EQ(bc.massFlowRate[0][1].valueSI(), 0.0);
    // Without a patch keyword the condition takes the inlet patch itself. An entry has the form
    // component number, colon, patch name, and patchNames holds the resolved name: "1:in" becomes
    // "rotor_in_inlet".
    EXPECT_EQ(bc.patches, std::vector<std::string>{"1:in"});
    EXPECT_EQ(bc.patchNames, std::vector<std::string>{"rotor_in_inlet"});
}

TEST(InletConditions, OlderUnnumberedKeysWinOverTheNumberedType)
{
    // Both forms are present and contradict each other. The unnumbered pair decides, which gives
    // type 3 with 1 bar, and no message is logged.
    Read r(noInlet({{"inletBoundaryCondition", "totalPressure"},
                    {"totalPressure", "1_bar"},
                    {"1_inletBoundaryCondition-type", "massFlowRate"}}), "");
    EXPECT_TRUE(r.log.empty()) << printed(r.log);
    const auto& bc = r.model.inletBoundaryConditions[0];
    EXPECT_EQ(bc.type, 3);
    EXPECT_DOUBLE_EQ(bc.totalPressure[0][0].valueSI(), 100000.0);
    // The losing keyword is not read at all and can be found only through the list of unused
    // keywords.
    EXPECT_EQ(r.model.unusedKeywords().count("1_inletBoundaryCondition-type"), 1u);
}

TEST(InletConditions, RelativeValuesReferToTheFirstAbsoluteOne)
{
    // The second point is given relative to the first: 1 bar is 100000 Pa, plus 10 % makes 110000
    // Pa. Two points need two iteration counts and two outlet pressures, otherwise the log would
    // not stay empty.
    Read r({{"1_numberOfPoints", "2"},
            {"1_iterations", "500 500"},
            {"1_outletBoundaryCondition-1_fixedPressure", "0 0"},
            {"1_inletBoundaryCondition-1_totalPressure", "1_bar 10_+%"}});
    EXPECT_TRUE(r.log.empty()) << printed(r.log);
    const auto& p = r.model.inletBoundaryConditions[0].totalPressure[0];
    ASSERT_EQ(p.size(), 2u);
    // The reference is stored with the relative value itself, so valueSI() needs no access to the
    // rest of the list.
    EXPECT_DOUBLE_EQ(p[1].refValue(), 100000.0);
    EXPECT_DOUBLE_EQ(p[1].valueSI(), 110000.0);
}

TEST(InletConditions, OnlyRelativeValuesBecomeAbsolute)
{
    // The single value is a percentage, so the list has nothing it could refer to.
    Read r({{"1_inletBoundaryCondition-1_totalPressure", "10_+%"}});
    EXPECT_TRUE(contains(r.log, 'E',
                         "There must be at least one absolute total pressure for inlet boundary condition #1 and "
                         "speedline #1 (keyword \"1_inletBoundaryCondition-1_totalPressure\")|InletBC[1]/TotalPressure"))
        << printed(r.log);
    // After the error the number stays without its percent sign, so "10_+%" counts as 10. The
    // initial pressure is treated the same way.
    EXPECT_DOUBLE_EQ(r.model.inletBoundaryConditions[0].totalPressure[0][0].valueSI(), 10.0);
}

// Every value that the type uses and that the setup does not give is reported before it is padded.
TEST(InletConditions, ExpectedCountsPerSpeedline)
{
    // The second speedline has three points and the first has one. Different lengths show that the
    // count is taken per speedline.
    const Changes twoSpeedlines = secondSpeedline(3);
    // The errors are the complete set of messages that begin with "Expected "; other messages may
    // appear beside them.
    struct Case
    {
        const char* name;
        Changes changes;
        std::vector<std::string> errors;
    };
    // Three numbers make one fixed velocity, so "1 0 0" is enough for the one point of speedline 1
    // but gives just one of three on speedline 2. Without any volumetric flow rate both speedlines
    // are reported, with 1 and 3 expected values. The opening reads the total pressure keywords,
    // and with three values on speedline 2 it has no count error, although no mass flow rate is
    // given.
    const std::vector<Case> cases = {
        {"fixed velocity",
         {{"1_inletBoundaryCondition-type", "fixedVelocity"},
          {"1_inletBoundaryCondition-1_fixedVelocity", "1 0 0"},
          {"1_inletBoundaryCondition-2_fixedVelocity", "1 0 0"}},
         {"Expected 3 fixed velocitys for inlet boundary condition #1 and speedline #2 (keyword \"1_inletBoundaryCondition-2_fixedVelocity\")|InletBC[1]/FixedVelocity"}},
        {"mass flow",
         {{"1_inletBoundaryCondition-type", "directedMassFlowRate"}, {"1_inletBoundaryCondition-1_massFlowRate", "1"}},
         {"Expected 3 mass flow rates for inlet boundary condition #1 and speedline #2 (keyword \"1_inletBoundaryCondition-2_massFlowRate\")|InletBC[1]/MassFlowRate"}},
        {"volumetric flow",
         {{"1_inletBoundaryCondition-type", "volumetricFlowRate"}},
         {"Expected 1 volumetric flow rates for inlet boundary condition #1 and speedline #1 (keyword \"1_inletBoundaryCondition-1_volumetricFlowRate\")|InletBC[1]/VolumetricFlowRate",
          "Expected 3 volumetric flow rates for inlet boundary condition #1 and speedline #2 (keyword \"1_inletBoundaryCondition-2_volumetricFlowRate\")|InletBC[1]/VolumetricFlowRate"}},
        {"total pressure",
         {{"1_inletBoundaryCondition-2_totalPressure", "1_bar"}},
         {"Expected 3 total pressures for inlet boundary condition #1 and speedline #2 (keyword \"1_inletBoundaryCondition-2_totalPressure\")|InletBC[1]/TotalPressure"}},
        {"opening",
         {{"1_inletBoundaryCondition-type", "opening"}, {"1_inletBoundaryCondition-2_totalPressure", "1_bar 1_bar 1_bar"}},
         {}},
    };
    for (const Case& c : cases) {
        // A copy for each case, so that the changes of one do not leak into the next.
        Changes changes = twoSpeedlines;
        changes.insert(changes.end(), c.changes.begin(), c.changes.end());
        Read r(changes, "");
        int expectedErrors = 0;
        // rfind with position 0 tests for a prefix. Counting these messages catches a complaint
        // about a list that the chosen type does not use, which the search for the known texts
        // alone would miss.
        for (const auto& entry : r.log)
            if (entry.second.rfind("Expected ", 0) == 0) ++expectedErrors;
        EXPECT_EQ(expectedErrors, static_cast<int>(c.errors.size())) << c.name << "\n" << printed(r.log);
        for (const std::string& error : c.errors) EXPECT_TRUE(contains(r.log, 'E', error)) << c.name << "\n" << printed(r.log);
        // Index 1 is the speedline with three points. The lists checked here have three entries
        // even where the type makes no use of them, so code that loops over the points can index
        // them without asking for the type.
        const auto& bc = r.model.inletBoundaryConditions[0];
        // Whatever was reported, every list is complete.
        EXPECT_EQ(bc.fixedVelocity[1].size(), 3u) << c.name;
        EXPECT_EQ(bc.massFlowRate[1].size(), 3u) << c.name;
        EXPECT_EQ(bc.totalPressure[1].size(), 3u) << c.name;
        EXPECT_EQ(bc.totalPressureCSV[1].size(), 3u) << c.name;
    }
}

TEST(InletConditions, PatchAssignment)
{
    struct Case
    {
        const char* name;
        Changes changes;
        std::vector<std::string> errors;
    };
    // Begins with the closing quote of the patch name, so a case puts the message together as the
    // text "Patch", an opening quote, the entry and this string.
    const std::string notInlet = "\" specified in inlet boundary condition #1 is not an inlet patch.|InletBC[1]/AssignToInletPatches";
    // Two rules are tested: an entry must name an existing inlet patch, and an inlet patch must
    // belong to exactly one condition. The wall patch breaks both, since "1:hub" is no inlet and
    // "in" is left over. "9:in 1:in" breaks only the first, because its second entry still covers
    // the patch. Entries 0 and 3 are used again by index below.
    const std::vector<Case> cases = {
        {"two conditions on one patch",
         {{"numberOfInletBoundaryConditions", "2"},
          {"1_inletBoundaryCondition-patches", "1:in"},
          {"2_inletBoundaryCondition-patches", "1:in"},
          {"2_inletBoundaryCondition-type", "totalPressure"},
          {"2_inletBoundaryCondition-1_totalPressure", "1_bar"}},
         {"The inlet patch \"in\" is assigned to multiple boundary conditions.|InletBC"}},
        {"no condition", {{"numberOfInletBoundaryConditions", "0"}}, {"The inlet patch \"in\" has no boundary condition assigned.|InletBC"}},
        {"wall patch", {{"1_inletBoundaryCondition-patches", "1:hub"}},
         {"Patch \"1:hub" + notInlet, "The inlet patch \"in\" has no boundary condition assigned.|InletBC"}},
        {"no such component", {{"1_inletBoundaryCondition-patches", "9:in 1:in"}}, {"Patch \"9:in" + notInlet}},
        {"no such patch", {{"1_inletBoundaryCondition-patches", "1:nosuch 1:in"}}, {"Patch \"1:nosuch" + notInlet}},
    };
    for (const Case& c : cases) {
        Read r(c.changes, "");
        // The equal size together with the search for each text fixes the set of messages but
        // leaves their order open.
        EXPECT_EQ(r.log.size(), c.errors.size()) << c.name << "\n" << printed(r.log);
        for (const std::string& error : c.errors) EXPECT_TRUE(contains(r.log, 'E', error)) << c.name << "\n" << printed(r.log);
    }

    // The double assignment is reported but not resolved: both conditions keep the patch.
    Read both(cases[0].changes, "");
    ASSERT_EQ(both.model.inletBoundaryConditions.size(), 2u);
    for (const auto& bc : both.model.inletBoundaryConditions)
        EXPECT_EQ(bc.patchNames, std::vector<std::string>{"rotor_in_inlet"});
    // Entry 3 names component 9, which does not exist.
    Read wrong(cases[3].changes, "");
    // A wrong entry stays in the list and takes no part in the assignment.
    EXPECT_EQ(wrong.model.inletBoundaryConditions[0].patches, (std::vector<std::string>{"9:in", "1:in"}));
    EXPECT_EQ(wrong.model.inletBoundaryConditions[0].patchNames, std::vector<std::string>{"rotor_in_inlet"});
}

TEST(InletConditions, FanPressureAndVelocityProfileChecksInOrder)
{
    // The setup type "pump" is not the "stator" that fan pressure asks for, and neither p0 nor the
    // file is given, so all four checks fail in one run. The missing file is reported twice, as
    // missing and as an invalid path.
    Read fan({{"type", "pump"}, {"1_inletBoundaryCondition-type", "fanPressure"}});
    const std::vector<std::string> fanErrors = {
        "Fan pressure boundary condition shall be used only for type \"stator\".|InletBC[1]/InletBCType",
        "Missing fan pressure p0 for inlet boundary condition #1 (keyword \"1_inletBoundaryCondition-fanPressureP0\")"
        "|InletBC[1]/FanPressureP0",
        "Missing fan pressure file for inlet boundary condition #1 (keyword \"1_inletBoundaryCondition-fanPressureFile\")"
        "|InletBC[1]/FanPressureFile",
        "Invalid path given for fan pressure file for inlet boundary condition #1 (keyword "
        "\"1_inletBoundaryCondition-fanPressureFile\")|InletBC[1]/FanPressureFile"};
    // Collects the known messages in the order in which the log has them. Comparing the result
    // with fanErrors therefore checks presence, order and that none is repeated, while unrelated
    // messages are skipped.
    std::vector<std::string> found;
    for (const auto& entry : fan.log)
        if (std::find(fanErrors.begin(), fanErrors.end(), entry.second) != fanErrors.end()) found.push_back(entry.second);
    EXPECT_EQ(found, fanErrors) << printed(fan.log);

    TempDir dir;
    // The temporary stream is destroyed at the end of the statement, which writes and closes the
    // file before the Read looks for it.
    std::ofstream(dir.path + "profile.csv") << "0 1\n";
    Read profile({{"1_inletBoundaryCondition-type", "velocityProfile"},
                  {"1_inletBoundaryCondition-velocityProfileFile", "profile.csv"}},
                 dir.path);
    // The missing direction is the sole error, so the relative file name was found in the setup
    // directory. The model stores it with that directory in front.
    EXPECT_EQ(profile.log, (Log{{'E', "Missing velocity profile direction for inlet boundary condition "
                                      "#1 (keyword \"1_inletBoundaryCondition-velocityProfileDirection\")"
                                      "|InletBC[1]/VelocityProfileDirection"}}))
        << printed(profile.log);
    EXPECT_EQ(profile.model.inletBoundaryConditions[0].velocityProfileFile, dir.path + "profile.csv");
}

TEST(InletConditions, HeatCapacityRatio)
{
    // Without the keyword the base setup ends up with a ratio of 1.4, and a given number replaces
    // it.
    Read air({});
    EXPECT_DOUBLE_EQ(air.model.heatCapacityRatio, 1.4);
    Read given({{"heatCapacityRatio", "1.3"}});
    EXPECT_DOUBLE_EQ(given.model.heatCapacityRatio, 1.3);

    // A custom fluid brings no ratio of its own. Two checks complain independently, one because
    // compressible flow computes temperature and one because of the total pressure inlet, and the
    // ratio is then set to 1.
    Read custom({{"fluidName", "custom"}, {"physicalModel", "compressible"}});
    EXPECT_TRUE(contains(custom.log, 'E',
                         "All cases, which compute temperature, need specification of the heat capacity "
                         "ratio.|HeatCapacityRatio"))
        << printed(custom.log);
    EXPECT_TRUE(contains(custom.log, 'E',
                         "Total pressure boundary condition needs specification of the heat capacity "
                         "ratio.|HeatCapacityRatio"));
    EXPECT_DOUBLE_EQ(custom.model.heatCapacityRatio, 1.0);
}

TEST(InletConditions, TurbulenceQuantities)
{
    struct Case
    {
        const char* name;
        Changes changes;
        Log log;
    };
    // The letter is compared along with the text, so a warning that turns into an error fails the
    // case. The viscosity ratio shows the difference: with SpalartAllmaras it is sufficient and
    // the intensity is ignored with a warning, while with kOmegaSST the ratio alone is an error.
    const std::vector<Case> cases = {
        {"intensity and diameter",
         {{"turbulenceInletQuantities", "turbulentIntensityAndHydraulicDiameter"}},
         {{'E', "Hydraulic diameter not specified for 1. inlet boundary condition. (keyword \"1_inletBoundaryCondition-hydraulicDiameter\")|HydraulicDiameter"},
          {'E', "Reference velocity not specified for 1. inlet boundary condition. (keyword \"1_inletBoundaryCondition-referenceVelocity\")|ReferenceVelocity"}}},
        {"length scale with opening",
         {{"turbulenceInletQuantities", "turbulentIntensityAndLengthScale"},
          {"1_inletBoundaryCondition-type", "opening"},
          {"1_inletBoundaryCondition-turbulentLengthScale", "1_mm"},
          {"1_inletBoundaryCondition-referenceVelocity", "10"}},
         {{'E', "If \"opening\" inlet boundary condition is used, option \"model quantities\" must be "
                "chosen|TurbulenceInletQuantities"}}},
        {"viscosity ratio with Spalart-Allmaras",
         {{"turbulence", "SpalartAllmaras"},
          {"turbulenceInletQuantities", "turbulentIntensityAndViscosityRatio"},
          {"1_inletBoundaryCondition-turbulentViscosityRatio", "10"},
          {"1_inletBoundaryCondition-referenceVelocity", "10"}},
         {{'W', "For turbulent model \"SpalartAllmaras\" turbulent viscosity ratio is enough for determining "
                "necessary quantities, turbulent energy intensity will be ignored.|TurbulenceInletQuantities"}}},
        {"viscosity ratio alone with kOmegaSST",
         {{"turbulenceInletQuantities", "turbulentViscosityRatio"}},
         {{'E', "Invalid option \"turbulentViscosityRatio\" for turbulence model kOmegaSST (keyword "
                "\"turbulenceInletQuantities\"): a viscosity ratio alone gives only the Spalart-Allmaras models their "
                "inlet quantity; use \"turbulentIntensityAndViscosityRatio\".|TurbulenceInletQuantities"}}},
        // The intensity, by the keyword it was given under: the older global one, or the inlet's own.
        {"model quantities with an intensity",
         {{"inletTurbulentEnergyIntensity", "0.05"}},
         {{'W', "The turbulent intensity of inlet condition 1 (keyword \"inletTurbulentEnergyIntensity\") is not "
                "used: with \"turbulenceInletQuantities modelQuantities\" its turbulent kinetic energy is that of the "
                "keyword \"1_inletBoundaryCondition-turbulentKineticEnergy\" (default 0.01 m2/s2)."
                "|TurbulenceInletQuantities"}}},
        {"model quantities with the inlet's intensity",
         {{"1_inletBoundaryCondition-turbulentEnergyIntensity", "0.05"}},
         {{'W', "The turbulent intensity of inlet condition 1 (keyword "
                "\"1_inletBoundaryCondition-turbulentEnergyIntensity\") is not used: with \"turbulenceInletQuantities "
                "modelQuantities\" its turbulent kinetic energy is that of the keyword "
                "\"1_inletBoundaryCondition-turbulentKineticEnergy\" (default 0.01 m2/s2).|TurbulenceInletQuantities"}}},
    };
    for (const Case& c : cases) {
        Read r(c.changes, "");
        EXPECT_EQ(r.log, c.log) << c.name << "\n" << printed(r.log);
    }
    // The intensity of 0.05 is kept in the model although the warning above calls it unused. It
    // does not influence the kinetic energy, which stays at its default of 0.01.
    Read quantities({{"inletTurbulentEnergyIntensity", "0.05"}});
    const auto& bc = quantities.model.inletBoundaryConditions[0];
    EXPECT_EQ(bc.turbulentDissipation, 100.0);
    EXPECT_EQ(bc.turbulentDissipationRate, 100.0);
    EXPECT_EQ(bc.turbulentKineticEnergy, 0.01);
    EXPECT_EQ(bc.turbulentEnergyIntensity, 0.05);
}

TEST(InletConditions, PassiveScalarValuesPerPoint)
{
    // The keyword ends in the number of the scalar, and the 2 before it is the speedline. One
    // value is given for three points.
    Read r(secondSpeedline(3) + Changes{{"numberOfPassiveScalars", "1"},
                                        {"1_passiveScalar-name", "s1"},
                                        {"1_inletBoundaryCondition-2_passiveScalar-1", "0.5"}},
           "");
    // This message counts inlet and speedline from 0, so "inlet0 and speedline 1" means condition
    // 1 and speedline 2 of the keyword it quotes.
    EXPECT_EQ(r.log, (Log{{'E', "Expected 3 inlet boundary conditions for scalar s1 for inlet0 and speedline 1 found "
                                "1 (keyword \"1_inletBoundaryCondition-2_passiveScalar-1\")|InletBC[1]/PassiveScalar"}}))
        << printed(r.log);
    // The order of the indices is scalar, speedline, point. Speedline 1 gets a 0 for its single
    // point without a message, and speedline 2 holds the one value that was given.
    const auto& scalar = r.model.inletBoundaryConditions[0].passiveScalars.at(0);
    EXPECT_EQ(scalar.at(0), std::vector<double>{0.0});
    EXPECT_EQ(scalar.at(1), std::vector<double>{0.5});
}

TEST(InletConditions, TablesAreStoredAbsoluteBesideTheSetup)
{
    // Three forms of path: a plain name, a relative one with a backslash, and an absolute one. In
    // the second the C++ escape stands for a real backslash followed by "t.csv", not for a tab.
    Read r({{"1_inletBoundaryCondition-1_totalPressure-1_csv", "table.csv"},
            {"1_inletBoundaryCondition-1_totalTemperature-1_csv", "sub\\t.csv"},
            {"1_inletBoundaryCondition-1_massFlowRate-1_csv", "/data/m.csv"}},
           "/case/");
    const auto& bc = r.model.inletBoundaryConditions[0];
    // Relative names get the setup directory in front and forward slashes, so "sub\t.csv" becomes
    // "/case/sub/t.csv". The absolute path is stored unchanged.
    EXPECT_EQ(bc.totalPressureCSV[0][0], "/case/table.csv");
    EXPECT_EQ(bc.totalTemperatureCSV[0][0], "/case/sub/t.csv");
    EXPECT_EQ(bc.massFlowRateCSV[0][0], "/data/m.csv");
    EXPECT_EQ(bc.fixedVelocityCSV[0][0], "");
}

TEST(InletConditions, CompressiblePositivity)
{
    // Both speedlines have one point, and just the second has negative inlet values. The outlet
    // and initial values are positive, so they give these checks nothing to report.
    Read r(secondSpeedline(1) + Changes{{"physicalModel", "compressible"},
                                        {"1_inletBoundaryCondition-1_totalTemperature", "300"},
                                        {"1_inletBoundaryCondition-2_totalTemperature", "-1"},
                                        {"1_inletBoundaryCondition-2_totalPressure", "-1_bar"},
                                        {"1_outletBoundaryCondition-1_fixedPressure", "1_bar"},
                                        {"1_outletBoundaryCondition-2_fixedPressure", "1_bar"},
                                        {"initialTemperature", "300"},
                                        {"initialPressure", "1_bar"}},
           "");
    // Counting instead of searching makes sure that the one bad value is reported once. The path
    // after "|" names only the condition; the keyword in the text is what points to speedline 2.
    EXPECT_EQ(countOf(r.log, 'E',
                      "Pressure must be positive in the compressible flow, i.e. when \"perfectGas\" equation of state "
                      "is used (keyword \"1_inletBoundaryCondition-2_totalPressure\")|InletBC[1]/TotalPressure"),
              1)
        << printed(r.log);
    EXPECT_EQ(countOf(r.log, 'E', "Temperature must be positive (keyword \"1_inletBoundaryCondition-2_totalTemperature\")"
                                  "|InletBC[1]/TotalTemperature"), 1);
}
