// Forces probes, probes, surface samples, circumferential means and the stream path.
#include "ReportSetups.hpp"

using namespace reporttest;
using vec3 = NYRAFile::vec3;

namespace {

// Keep this list index by index in step with wallCaseNames: "2:blade" here is "wheel_blade_wall"
// there. The tests compare whole vectors, so the order, component by component, is part of what is
// expected.
const std::vector<std::string> walls = {"1:casing", "2:hub", "2:shroud", "2:blade"};
const std::vector<std::string> wallCaseNames = {"duct_casing_wall", "wheel_hub_wall", "wheel_shroud_wall",
                                                "wheel_blade_wall"};
// The "|Forces" tail belongs to the logged text, so a message built with this hint already carries
// its section.
const std::string forceHint =
    " Patches are given as component:patch with the keyword \"1_forcesProbe-patches\", e.g. \"1_forcesProbe-patches "
    "1:wall\".|Forces";
// Built from forceHint, which has to stay above it: strings at namespace scope in one source file
// are initialised in the order of their definitions.
const std::string noForcePatches =
    "No force patches found for force probe #1. Either explicitly select force patches for calculation of the "
    "forces, or define wall patches in some component." + forceHint;
const std::string pathWarning =
    "Stream path is not valid, using default. (Note that this may also indicate unsupported topology!)";

// Removes every wall-like patch of the machine.
const Changes noWalls = {{"1_wall", ""}, {"2_hub", ""}, {"2_shroud", ""}, {"2_blade", ""}};

}  // namespace

// The baseline for the other tests: one monitor of each kind and no further keys logs nothing, so
// the messages expected below come from the changes each case makes.
TEST(Monitors, MachineFixtureReadsCleanly)
{
    Read r({{"numberOfForcesProbes", "1"}, {"numberOfSurfaceSamples", "1"}, {"numberOfProbes", "1"},
            {"numberOfCircMeans", "1"}});
    EXPECT_EQ(printed(r.log), "");
}

// A probe without a patches key takes the model's defaultForcePatches, and the case names are
// derived from that same list.
TEST(Monitors, ForcesProbeWithoutKeysTakesEveryWall)
{
    Read r({{"numberOfForcesProbes", "1"}});
    EXPECT_EQ(r.model.defaultForcePatches, walls);
    // ASSERT rather than EXPECT, because the next line indexes the vector and must not run when it
    // is empty.
    ASSERT_EQ(r.model.forcesProbes.size(), 1u);
    const auto& probe = r.model.forcesProbes[0];
    EXPECT_EQ(probe.patches, walls);
    EXPECT_EQ(probe.casePatches, wallCaseNames);
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // macro arguments.
    EXPECT_EQ(probe.CofR, (vec3{0, 0, 0}));
    EXPECT_EQ(probe.liftDirection, (vec3{0, 0, 1}));
    EXPECT_EQ(probe.dragDirection, (vec3{1, 0, 0}));
    EXPECT_EQ(probe.torqueAxis, (vec3{0, 0, 1}));
    EXPECT_EQ(probe.pitchAxis, (vec3{0, 1, 0}));
    // The three reference values default to 1, which satisfies the rule that they must be
    // positive; ForcesProbeProblems has 0 and -1 rejected.
    EXPECT_EQ(probe.referenceArea, 1);
    EXPECT_EQ(probe.referenceLength, 1);
    EXPECT_EQ(probe.referenceVelocity, 1);
    EXPECT_TRUE(probe.monitored);
}

// Each case is a fresh reading, and only its messages in the section "Forces" are compared.
TEST(Monitors, ForcesProbeProblems)
{
    struct Case
    {
        Changes changes;
        Log expected;
    };
    // In the first case the only listed patch is rejected, so the probe is left empty and a second
    // message follows: an explicit list does not fall back to the walls. In the second case
    // "2:blade" survives, so only the two bad names are reported. The last case gives no list, but
    // with every wall removed the default is empty too and ends in the same message.
    const std::vector<Case> cases = {
        {{{"1_forcesProbe-patches", "1:in"}},
         {{'E', "Force patch \"1:in\" not found." + forceHint}, {'E', noForcePatches}}},
        {{{"1_forcesProbe-patches", "2:blade 2:nothere 3:blade"}},
         {{'E', "Force patch \"2:nothere\" not found." + forceHint}, {'E', "Force patch \"3:blade\" not found." + forceHint}}},
        {{{"1_forcesProbe-liftDirection", "0 0 0"}, {"1_forcesProbe-pitchAxis", "0 0 0"}},
         {{'E', "Lift direction must be a non-zero vector. (keyword \"1_forcesProbe-liftDirection\")|Forces"},
          {'E', "Pitch axis must be a non-zero vector. (keyword \"1_forcesProbe-pitchAxis\")|Forces"}}},
        {{{"1_forcesProbe-dragDirection", "0 0 0"}, {"1_forcesProbe-torqueAxis", "0 0 0"}},
         {{'E', "Drag direction must be a non-zero vector. (keyword \"1_forcesProbe-dragDirection\")|Forces"},
          {'E', "Torque axis must be a non-zero vector. (keyword \"1_forcesProbe-torqueAxis\")|Forces"}}},
        {{{"1_forcesProbe-referenceArea", "0"}, {"1_forcesProbe-referenceLength", "-1"},
          {"1_forcesProbe-referenceVelocity", "0"}},
         {{'E', "Reference area must be positive. (keyword \"1_forcesProbe-referenceArea\")|Forces"},
          {'E', "Reference length must be positive. (keyword \"1_forcesProbe-referenceLength\")|Forces"},
          {'E', "Reference velocity must be positive. (keyword \"1_forcesProbe-referenceVelocity\")|Forces"}}},
        {noWalls, {{'E', noForcePatches}}},
    };
    for (const auto& c : cases) {
        Read r(with({{"numberOfForcesProbes", "1"}}, c.changes));
        // The first changed keyword labels a failure, so each case needs at least one change.
        EXPECT_EQ(printed(at(r.log, {"Forces"})), printed(c.expected)) << c.changes.front().first;
    }
}

// Directions are divided by their length when read: "0 0 2" becomes 0 0 1, and "3 4 0" with length
// 5 becomes 0.6 0.8 0. A zero vector has no such direction, which is why ForcesProbeProblems
// expects an error for it.
TEST(Monitors, DirectionsAreStoredAsUnitVectors)
{
    Read r({{"numberOfForcesProbes", "1"}, {"1_forcesProbe-liftDirection", "0 0 2"},
            {"1_forcesProbe-dragDirection", "3 4 0"}});
    EXPECT_EQ(r.model.forcesProbes[0].liftDirection, (vec3{0, 0, 1}));
    EXPECT_EQ(r.model.forcesProbes[0].dragDirection, (vec3{0.6, 0.8, 0}));
}

TEST(Monitors, SurfaceSamples)
{
    struct Case
    {
        Changes changes;
        std::vector<std::string> fields;
        std::vector<std::string> casePatches;
        Log expected;
    };
    // A refused field is reported but stays in the list, while a refused patch is left out of
    // casePatches. The last case also asks for T, yet expects only the message about missing
    // patches: without patches the temperature complaint is not made.
    const std::vector<Case> cases = {
        {{}, {"p"}, wallCaseNames, {}},
        {{{"1_surfaceSample-fields", "p T"}},
         {"p", "T"},
         wallCaseNames,
         {{'E', "Temperature cannot be sampled in incompressible flow.|SurfaceSamples"}}},
        {{{"1_surfaceSample-patches", "2:blade 1:in"}},
         {"p"},
         {"wheel_blade_wall"},
         {{'E', "Surface sample patch \"1:in\" not found.|SurfaceSamples"}}},
        {with(noWalls, {{"1_surfaceSample-fields", "T"}}),
         {"T"},
         {},
         {{'E', "No patches found for surface sample #1|SurfaceSamples"}}},
    };
    for (const auto& c : cases) {
        Read r(with({{"numberOfSurfaceSamples", "1"}}, c.changes));
        // A sample with errors is still kept in the model, so its contents can be checked after
        // the message.
        ASSERT_EQ(r.model.surfaceSamples.size(), 1u);
        EXPECT_EQ(r.model.surfaceSamples[0].fields, c.fields);
        EXPECT_EQ(r.model.surfaceSamples[0].casePatches, c.casePatches);
        EXPECT_EQ(printed(at(r.log, {"SurfaceSamples"})), printed(c.expected));
    }
}

// The number in a keyword counts from 1 and the vector from 0, so the "2_probe" keys land in
// probes[1]. The first probe has no keys and shows the defaults, which the keys of the second must
// not change.
TEST(Monitors, ProbeWithoutKeys)
{
    Read r({{"numberOfProbes", "2"}, {"2_probe-fields", "p U"}, {"2_probe-location", "1 2 3"},
            {"2_probe-monitored", "no"}});
    ASSERT_EQ(r.model.probes.size(), 2u);
    EXPECT_EQ(r.model.probes[0].fields, std::vector<std::string>{"U"});
    EXPECT_EQ(r.model.probes[0].location, (vec3{0, 0, 0}));
    EXPECT_TRUE(r.model.probes[0].monitored);
    EXPECT_EQ(r.model.probes[1].fields, (std::vector<std::string>{"p", "U"}));
    EXPECT_EQ(r.model.probes[1].location, (vec3{1, 2, 3}));
    EXPECT_FALSE(r.model.probes[1].monitored);
}

TEST(Monitors, CircMeans)
{
    // Frame 3 rotates about the opposite axis; component 1 in it makes two rotating components.
    const Changes twoAxes = {{"numberOfReferenceFrames", "3"},        {"3_referenceFrame-rotating", "yes"},
                             {"3_referenceFrame-axis", "0 0 -1"},     {"3_referenceFrame-angularVelocity", "500_RPM"},
                             {"1_componentFrame", "3"},               {"1_wheelDiameter", "0.3"}};
    struct Case
    {
        Changes changes;
        std::vector<std::string> meshes;
        std::vector<std::string> zones;
        int frame;
        Log expected;
    };
    // The mesh list is kept as written, even with invalid entries, while zones holds only what
    // could be resolved: "1:hub 3 2" keeps three meshes but gives the one zone of mesh 2. A
    // conflict of axes is reported, yet both zones stay, and the frame is 1, the same as for mesh
    // 2 alone. With no rotating component both lists are empty and the frame is 0.
    const std::vector<Case> cases = {
        {{}, {"2"}, {"wheel_zone"}, 1, {}},
        {{{"2_referenceFrame-rotating", "no"}, {"2_componentFrame", "1"}},
         {},
         {},
         0,
         {{'E', "No meshes found for circ mean #1. You may need to mark some components as rotating.|CircMeans"}}},
        {{{"1_circMean-meshes", "1:hub 3 2"}},
         {"1:hub", "3", "2"},
         {"wheel_zone"},
         1,
         {{'E', "Invalid specification of unwrap mesh (\"1:hub\") for circ mean #1.|CircMeans"},
          {'E', "Invalid specification of unwrap mesh (\"3\") for circ mean #1.|CircMeans"}}},
        {with(twoAxes, {{"1_circMean-meshes", "1 2"}}),
         {"1", "2"},
         {"duct_zone", "wheel_zone"},
         1,
         {{'E', "Mesh 2 in circ mean #1 has revolution axis incompatible with others.|CircMeans"}}},
    };
    for (const auto& c : cases) {
        Read r(with({{"numberOfCircMeans", "1"}}, c.changes));
        ASSERT_EQ(r.model.circMeans.size(), 1u);
        const auto& mean = r.model.circMeans[0];
        EXPECT_EQ(mean.meshes, c.meshes);
        EXPECT_EQ(mean.zones, c.zones);
        EXPECT_EQ(mean.frame, c.frame);
        EXPECT_EQ(mean.field, "p");
        EXPECT_EQ(printed(at(r.log, {"CircMeans"})), printed(c.expected));
    }
}

TEST(Monitors, StreamPathOverTheComponentChain)
{
    struct Case
    {
        Changes changes;
        std::vector<int> path;
        bool warned;
    };
    // A given path is accepted only if it is a full chain in flow direction; the reversed "2 1"
    // and the incomplete "1" are replaced by the default 1, 2 with a warning. When no chain exists
    // the path is empty, and the warning appears only if the user gave a path.
    const std::vector<Case> cases = {
        {{}, {1, 2}, false},
        {{{"streamPath", "1 2"}}, {1, 2}, false},
        {{{"streamPath", "2 1"}}, {1, 2}, true},
        {{{"streamPath", "1"}}, {1, 2}, true},
        // Without an outlet there is no chain at all.
        {{{"2_outlet", ""}, {"streamPath", "1 2"}}, {}, true},
        {{{"2_outlet", ""}}, {}, false},
    };
    for (const auto& c : cases) {
        Read r(c.changes);
        EXPECT_EQ(r.model.streamPath, c.path);
        // Counts entries equal to the whole warning and ignores all others, so a case may log
        // further messages, as one without an outlet might.
        const int warnings = static_cast<int>(std::count(r.log.begin(), r.log.end(), std::make_pair('W', pathWarning)));
        EXPECT_EQ(warnings, c.warned ? 1 : 0) << printed(r.log);
    }
}

// Two chains lead to the outlet, 1-2-3 through the wheel and 1-3 through the bypass, and the one
// with fewer components is expected. Each new interface is declared from both sides, for instance
// "1_3_outletInterface" with "3_1_inletInterface". Clearing "2_outlet" leaves component 3 as the
// end of the chain.
TEST(Monitors, StreamPathTakesTheShortestChain)
{
    // A bypass from the duct straight to the outlet of a third component.
    Read r({{"numberOfRegions", "3"},
            {"1_3_outletInterface", "toExit"},
            {"2_outlet", ""},
            {"2_3_outletInterface", "wheelToExit"},
            {"3_componentName", "exit"},
            {"3_componentFrame", "1"},
            {"3_filePath", "geometry"},
            {"3_backgroundMeshSize", "0.1 0.1 0.1"},
            {"3_internalPoint", "0 0 0"},
            {"3_1_inletInterface", "fromDuct"},
            {"3_2_inletInterface", "fromWheel"},
            {"3_outlet", "out"}});
    EXPECT_EQ(r.model.streamPath, (std::vector<int>{1, 3}));
}

// Reading twice into one model must replace the default list, not extend it. If the first
// reading's entries stayed, "1:casing" would still be there and the hub, shroud and blade would
// appear twice.
TEST(Monitors, DefaultPatchListsBelongToTheLastSetupRead)
{
    NoDefaults none;
    NYRAFile model;
    model.readFromString(setupText({{"numberOfForcesProbes", "1"}}));
    model.readFromString(setupText({{"numberOfForcesProbes", "1"}, {"1_wall", "liner"}}));
    const std::vector<std::string> expected = {"1:liner", "2:hub", "2:shroud", "2:blade"};
    EXPECT_EQ(model.defaultForcePatches, expected);
    EXPECT_EQ(model.forcesProbes[0].patches, expected);
}
