/*
 * Checks how the keywords of interface conditions become entries of the model and messages in the
 * log. Each test builds a Read from a list of changes, mostly oneInterface plus its own entries,
 * and then compares the log and the model it holds. Where a keyword is given twice the later entry
 * has to win, which is why the changes of a case are added last. A log entry pairs a severity
 * letter with a text made of the message, a bar and the place in the setup it belongs to.
 */
#include <gtest/gtest.h>

#include "BCSetups.hpp"

using namespace bctest;

namespace {

// One condition joining the outlet patch of component 1 to the inlet patch of component 2. Each
// side is written as component number, colon and patch name, and a bar separates the two.
const Changes oneInterface = {{"numberOfInterfaceConditions", "1"},
                              {"1_interfaceCondition-interfaces", "1:rotor_out|2:stator_in"}};

}  // namespace

// The fixture without changes must log nothing at all, so messages seen in the other tests come
// from the entries they add.
TEST(InterfaceConditions, NoKeysNoConditions)
{
    Read r({});
    EXPECT_TRUE(r.log.empty()) << printed(r.log);
    EXPECT_TRUE(r.model.interfaceConditions.empty());
}

// A missing jump is an error, yet the model is still completed: one zero for each of the two
// points, so the list has the length the speedline asks for.
TEST(InterfaceConditions, PairWithoutJumpGetsZeroJumpsAndTheCompletionError)
{
    // With two points, the iterations and both boundary pressures also get two values, which
    // leaves the jump as the only entry to complain about.
    Read r(oneInterface + Changes{{"1_numberOfPoints", "2"},
                                  {"1_iterations", "500 500"},
                                  {"1_inletBoundaryCondition-1_totalPressure", "1_bar 1_bar"},
                                  {"1_outletBoundaryCondition-1_fixedPressure", "0 0"}},
           "");
    // The whole log is compared, so a further message of any kind fails the test.
    EXPECT_EQ(r.log, (Log{{'E', "Expected 2 pressure jumps for interface boundary condition #1 and speedline "
                                "#1 (keyword \"1_interfaceCondition-1_pressureJump\")|InterfaceCondition[1]/PressureJump"}}))
        << printed(r.log);
    // ASSERT stops the test here, because indexing an empty vector on the next line would be
    // undefined.
    ASSERT_EQ(r.model.interfaceConditions.size(), 1u);
    const auto& bc = r.model.interfaceConditions[0];
    // No type is given in this setup; the same number is expected again below for an unknown type.
    EXPECT_EQ(bc.type, 12);
    // Guards the two element reads that follow.
    ASSERT_EQ(bc.pressureJump[0].size(), 2u);
    EXPECT_EQ(bc.pressureJump[0][0].valueSI(), 0.0);
    EXPECT_EQ(bc.pressureJump[0][1].valueSI(), 0.0);
    // The sides are kept as typed. The names below are built from the components instead: own
    // component, then the opposite one, then the kind of side, so "1:rotor_out" gives
    // "interface_rotor_stator_outlet_ami".
    EXPECT_EQ(bc.patches, (std::vector<std::string>{"1:rotor_out", "2:stator_in"}));
    EXPECT_EQ(bc.outletInterfaceNames, std::vector<std::string>{"interface_rotor_stator_outlet_ami"});
    EXPECT_EQ(bc.inletInterfaceNames, std::vector<std::string>{"interface_stator_rotor_inlet_ami"});
    EXPECT_TRUE(bc.patchNames.empty());
}

// Each case spoils one thing in an otherwise valid condition and lists exactly the interface
// messages that must follow, in order.
TEST(InterfaceConditions, Messages)
{
    // Place shared by the messages about the patches; errors on the type or the jump carry their
    // own.
    const std::string at = "|InterfaceCondition[1]/Interfaces";
    const std::string illFormed = "Interfaces for interface condition #1 are ill-formed (keyword \"1_interfaceCondition-interfaces\")" + at;
    struct Case
    {
        const char* name;
        Changes changes;
        // Expected entries after the filter in the loop, not the complete log.
        Log log;
    };
    // Order matters: cases[1] ("one side") and cases[8] ("unknown type") are read again by index
    // after the loop, so new cases belong at the end. The last case expects two errors, outlet
    // before inlet, since both patches are claimed twice.
    const std::vector<Case> cases = {
        {"no interfaces", {{"1_interfaceCondition-interfaces", ""}}, {{'E', "Interface condition #1 contains no interfaces (keyword \"1_interfaceCondition-interfaces\")" + at}}},
        {"one side", {{"1_interfaceCondition-interfaces", "1:rotor_out"}}, {{'E', illFormed}}},
        {"empty side", {{"1_interfaceCondition-interfaces", "1:rotor_out|"}}, {{'E', illFormed}}},
        {"three sides", {{"1_interfaceCondition-interfaces", "1:rotor_out|2:stator_in|1:hub"}}, {{'E', illFormed}}},
        {"wall patch",
         {{"1_interfaceCondition-interfaces", "1:hub|2:stator_in"}},
         {{'E', "Patch \"1:hub\" specified in interface condition #1 is not an interface patch." + at}}},
        {"mixing planes",
         {{"1_2_numberOfMixingPlanes", "1"}, {"1_interfaceCondition-1_pressureJump", "10"}},
         {{'E', "Patch \"rotor_out\" specified in interface condition #1 is using mixing planes.Interface conditions "
                "cannot be used on patches with mixing planes" + at}}},
        {"periodic segments",
         {{"2_numberOfPeriodicSegments", "2"}, {"1_interfaceCondition-1_pressureJump", "10"}},
         {{'E', "Interface conditions cannot be specified on interfaces, which belong to components with periodic "
                "segments" + at}}},
        // The periodic stator holds the condition's wall reference only: checked before that reference.
        {"periodic component holding a non-interface reference",
         {{"2_numberOfPeriodicSegments", "2"}, {"1_interfaceCondition-interfaces", "1:rotor_out|2:casing"}},
         {{'E', "Interface conditions cannot be specified on interfaces, which belong to components with periodic "
                "segments" + at}}},
        {"unknown type",
         {{"1_interfaceCondition-type", "porousJump"}, {"1_interfaceCondition-1_pressureJump", "10"}},
         {{'E', "Unknown interface condition #1 (\"porousJump\"), use one of: \"pressureJump\".|InterfaceCondition[1]/InterfaceConditionType"}}},
        {"only relative jumps",
         {{"1_interfaceCondition-1_pressureJump", "5_+%"}},
         {{'E', "There must be at least one absolute pressure jump for interface boundary condition #1 and speedline "
                "#1 (keyword \"1_interfaceCondition-1_pressureJump\")|InterfaceCondition[1]/PressureJump"}}},
        {"two conditions on one interface",
         {{"numberOfInterfaceConditions", "2"},
          {"2_interfaceCondition-interfaces", "1:rotor_out|2:stator_in"},
          {"1_interfaceCondition-1_pressureJump", "10"},
          {"2_interfaceCondition-1_pressureJump", "10"}},
         {{'E', "The outletInterface patch \"rotor_out\" is assigned to multiple boundary conditions.|InterfaceCondition"},
          {'E', "The inletInterface patch \"stator_in\" is assigned to multiple boundary conditions.|InterfaceCondition"}}},
    };
    for (const Case& c : cases) {
        // The absolute jump of 10 keeps the missing-jump error out of the cases that are not about
        // it. The case's changes come last so that "5_+%" can replace it.
        Read r(oneInterface + Changes{{"1_interfaceCondition-1_pressureJump", "10"}} + c.changes, "");
        // Collects the entries that mention an interface in either spelling; the place after the
        // bar counts too.
        Log log;
        // The mixing-plane and periodic setups bring their own notes about the components.
        for (const auto& entry : r.log)
            if (entry.second.find("Interface") != std::string::npos || entry.second.find("interface") != std::string::npos)
                log.push_back(entry);
        EXPECT_EQ(log, c.log) << c.name << "\n" << printed(r.log);
    }

    // This setup needs no default jump, as the case brings its own. The unknown type is reported,
    // but the condition keeps the type 12.
    Read wrongType(oneInterface + cases[8].changes, "");
    EXPECT_EQ(wrongType.model.interfaceConditions[0].type, 12);
    // An ill-formed pair still leaves an entry in the model, only without interface names on
    // either side.
    Read illFormedEntry(oneInterface + cases[1].changes, "");
    EXPECT_TRUE(illFormedEntry.model.interfaceConditions[0].outletInterfaceNames.empty());
    EXPECT_TRUE(illFormedEntry.model.interfaceConditions[0].inletInterfaceNames.empty());
}

// Percentages are stored as the numbers typed, 5 and 10, not as fractions. The log is not checked
// here.
TEST(InterfaceConditions, RelativeJumpsAndTables)
{
    // The second argument is the directory put before the name of the table: "/case/" and
    // "jump.csv" give "/case/jump.csv". The table keyword counts points from 1, so "-2_csv" fills
    // index 1 and leaves the first point without a table.
    Read relative(oneInterface + Changes{{"1_numberOfPoints", "2"},
                                         {"1_iterations", "500 500"},
                                         {"1_inletBoundaryCondition-1_totalPressure", "1_bar 1_bar"},
                                         {"1_outletBoundaryCondition-1_fixedPressure", "0 0"},
                                         {"1_interfaceCondition-1_pressureJump", "5_+% 10_+%"},
                                         {"1_interfaceCondition-1_pressureJump-2_csv", "jump.csv"}},
                  "/case/");
    const auto& bc = relative.model.interfaceConditions[0];
    EXPECT_DOUBLE_EQ(bc.pressureJump[0][0].valueSI(), 5.0);
    EXPECT_DOUBLE_EQ(bc.pressureJump[0][1].valueSI(), 10.0);
    EXPECT_EQ(bc.pressureJumpCSV[0], (std::vector<std::string>{"", "/case/jump.csv"}));
}

// Both component numbers at the front of an interface keyword must lie between 1 and the number of
// regions, whichever of the two is wrong and whatever the keyword sets.
TEST(InterfaceConditions, InterfaceKeywordsTowardAMissingComponentAreRefused)
{
    // The fixture has two components, rotor (1) and stator (2).
    struct Case
    {
        const char* key;
        const char* value;
        const char* log;  // empty: taken without a word
    };
    // The place in the message uses the first component if it exists and 0 otherwise: "2_4"
    // reports RegionInfoList[2], "3_1" reports RegionInfoList[0]. The last row couples two
    // existing components and must bring no such error.
    const std::vector<Case> cases = {
        {"2_4_outletInterface-mixingPlanes", "1",
         "The interface keyword \"2_4_outletInterface-mixingPlanes\" couples component 2 with component 4, but "
         "component 4 does not exist (\"numberOfRegions\" is 2).|RegionInfoList[2]/Patches"},
        {"1_3_outletInterface", "rotor_out",
         "The interface keyword \"1_3_outletInterface\" couples component 1 with component 3, but component 3 does "
         "not exist (\"numberOfRegions\" is 2).|RegionInfoList[1]/Patches"},
        {"3_1_numberOfMixingPlanes", "2",
         "The interface keyword \"3_1_numberOfMixingPlanes\" couples component 3 with component 1, but component 3 "
         "does not exist (\"numberOfRegions\" is 2).|RegionInfoList[0]/Patches"},
        {"1_0_freestreamInterface-refinementSurfaces", "1 1",
         "The interface keyword \"1_0_freestreamInterface-refinementSurfaces\" couples component 1 with component 0, "
         "but component 0 does not exist (\"numberOfRegions\" is 2).|RegionInfoList[1]/Patches"},
        {"2_1_inletInterface-mixingPlanes", "1", ""},
    };
    for (const Case& c : cases) {
        Read r(Changes{{c.key, c.value}}, "");
        // Only messages on missing components are compared, so other remarks about these
        // incomplete setups do not matter.
        Log errors;
        for (const auto& entry : r.log)
            if (entry.second.find("does not exist") != std::string::npos) errors.push_back(entry);
        // Looks at the first character of the text: an empty string stands for an empty expected
        // log, anything else for a single error.
        const Log expected = *c.log ? Log{{'E', c.log}} : Log{};
        EXPECT_EQ(errors, expected) << c.key << printed(r.log);
    }
}
