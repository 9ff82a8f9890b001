// The couplings, field entries and tables that the case-writing steps derive from a two-component
// fan (a stationary duct feeding a rotor): interface and sliding couplings of the change
// dictionary, velocity and pressure entries, patch keys, per-point tables and solver choices.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "MeshSetup.hpp"
#include "casewriter/CaseWriter.hpp"
#include "runtime/CaseEditing.hpp"

using namespace meshtest;

namespace {

// The marker text keeps an absent entry apart from one that is present with an empty value, which
// some tests below rely on. A null file gives the same marker, so a missing dictionary shows up as
// a failed comparison and not as a crash.
std::string entry(DUVA::File* file, const std::string& path)
{
    DUVA::Item* item = file ? find_existing_item(file, path) : nullptr;
    return item ? item->value : "<missing>";
}

// Joins the values of the list's direct children with single spaces, so one string comparison
// covers the number, order and content of the rows. An empty list gives an empty string, an absent
// one the marker.
std::string rows(DUVA::Item* list)
{
    if (!list) return "<missing>";
    std::string out;
    for (DUVA::Item* child : list->children) out += (out.empty() ? "" : " ") + child->value;
    return out;
}

// Uses EXPECT because gtest's ASSERT macros can only stand in functions that return void. The
// result can therefore be null after a failure, which entry() tolerates.
DUVA::File* changeDictionary(Built& b)
{
    EXPECT_TRUE(setupChangeDictionaryDict(b.session, *b.setup, fixtureDir()));
    return b.file("system/changeDictionaryDict");
}

}  // namespace

TEST(Couplings, CompleteWheelsCoupleByCyclicAMIBothWays)
{
    // The unchanged fixture: neither component is a sector, so the interface patches end in _ami.
    // Each side names the other as neighbour, and OpenFOAM needs both directions for the pair to
    // work.
    Built b;
    DUVA::File* dict = changeDictionary(b);
    ASSERT_TRUE(dict);
    const std::string duct = "boundary/interface_duct_rotor_outlet_ami/", rotor = "boundary/interface_rotor_duct_inlet_ami/";
    EXPECT_EQ(entry(dict, duct + "type"), "cyclicAMI");
    EXPECT_EQ(entry(dict, duct + "neighbourPatch"), "interface_rotor_duct_inlet_ami");
    EXPECT_EQ(entry(dict, duct + "transform"), "noOrdering");
    EXPECT_EQ(entry(dict, duct + "lowWeightCorrection"), "0.2");
    EXPECT_EQ(entry(dict, rotor + "type"), "cyclicAMI");
    EXPECT_EQ(entry(dict, rotor + "neighbourPatch"), "interface_duct_rotor_outlet_ami");
    // Walls, blades and hubs alike become walls named with the wall suffix.
    for (const char* wall : {"duct_casing_wall", "rotor_blade_wall", "rotor_hub_wall"})
        EXPECT_EQ(entry(dict, std::string("boundary/") + wall + "/type"), "wall") << wall;
    // Inlets are not given a type here; only walls and couplings are changed.
    EXPECT_EQ(entry(dict, "boundary/duct_in_inlet/type"), "<missing>");
    EXPECT_TRUE(b.paths("transient/").empty());
}

TEST(Couplings, ASectorCouplesByPeriodicAMIWithItsSegments)
{
    // Only the rotor is a sector, yet both sides change to the periodic type and the _per suffix.
    // Each side states the segments of its own component, 1 for the duct and 7 for the rotor. The
    // patchFrame entry puts fromDuct into frame 2, whose origin gives the rotation centre.
    Built b(Changes{{"2_numberOfPeriodicSegments", "7"}, {"2_2_patchFrame", "blade hub fromDuct"}});
    DUVA::File* dict = changeDictionary(b);
    const std::string duct = "boundary/interface_duct_rotor_outlet_per/", rotor = "boundary/interface_rotor_duct_inlet_per/";
    EXPECT_EQ(entry(dict, duct + "type"), "periodicAMI");
    EXPECT_EQ(entry(dict, duct + "neighbourPatch"), "interface_rotor_duct_inlet_per");
    EXPECT_EQ(entry(dict, duct + "segments"), "1");
    EXPECT_EQ(entry(dict, rotor + "type"), "periodicAMI");
    EXPECT_EQ(entry(dict, rotor + "segments"), "7");
    EXPECT_EQ(entry(dict, rotor + "rotationAxis"), "(0 0 1)");
    EXPECT_EQ(entry(dict, rotor + "rotationCentre"), "(0 0 0.5)");
    EXPECT_EQ(entry(dict, rotor + "lowWeightCorrection"), "0.2");
}

TEST(Couplings, MixingPlanesWithTheirDivisionAndTransientType)
{
    struct Case
    {
        int transientMode;
        std::array<double, 2> radius, axial;
        const char* transientType;
        const char* division;
    };
    // The division follows the larger extent of the interface. The first spans 0.2 in radius and
    // 0.01 along the axis, so it is cut radially. The second spans 0.01 in radius and 0.3 along
    // the axis, so it is cut axially. The transient type depends on the mode alone: 0 gives
    // cyclicAMI and 10 keeps the mixing plane.
    const std::vector<Case> cases = {
        {0, {0, 0.2}, {0, 0.01}, "cyclicAMI", "radial"},
        {10, {0.1, 0.11}, {0, 0.3}, "mixingInterfacePatch", "axial"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.division);
        Built b(Changes{{"1_2_numberOfMixingPlanes", "2"}});
        b.setup->transientMode = c.transientMode;
        const size_t n = b.setup->components.size();
        // The extents form a square table indexed by the two components of a connection, counted
        // from 0, so [0][1] is the outlet of the duct towards the rotor. It has to be sized before
        // an entry is set.
        b.setup->outletInterfaceExtents.assign(n, std::vector<DUVA::simpleGeometryExtents>(n));
        b.setup->outletInterfaceExtents[0][1].radius = c.radius;
        b.setup->outletInterfaceExtents[0][1].axial = c.axial;
        DUVA::FileWithHeader dict("system/changeDictionaryDict", "dictionary");
        // Calling the inner function directly on a local dictionary keeps the hand-set extents as
        // the only geometry involved. The last argument is the component's index, again from 0.
        setupConnectionsChangeDictionary<1>(*b.setup, &dict, 0);
        const std::string key = "boundary/interface_duct_rotor_mxp_outlet/";
        EXPECT_EQ(entry(&dict, key + "type"), "mixingInterfacePatch");
        EXPECT_EQ(entry(&dict, key + "transientType"), c.transientType);
        EXPECT_EQ(entry(&dict, key + "samplePatch"), "interface_rotor_duct_mxp_inlet");
        EXPECT_EQ(entry(&dict, key + "division"), c.division);
        EXPECT_EQ(entry(&dict, key + "planes"), "2");
        EXPECT_EQ(entry(&dict, key + "segments"), "1");
    }
}

TEST(Couplings, SlidingPatchPairsOfAComponent)
{
    Built b(Changes{{"1_rotationAMI", "left right"},
                    {"1_translationAMI", "front back"},
                    {"1_numberOfPeriodicSegments", "6"},
                    {"scaleFactor", "1_mm"}});
    // Angle and separation are derived from the patch centres, which this test sets by hand. One
    // entry per component is needed, even though only the duct's is filled.
    b.setup->componentExtents.assign(b.setup->components.size(), {});
    auto& patches = b.setup->componentExtents[0].patches;
    patches["left"].centre = {1, 0, 0};
    patches["right"].centre = {0, 1, 0};
    patches["front"].centre = {0, 0, 0.2};
    patches["back"].centre = {0.1, 0, 0.2};
    DUVA::File* dict = changeDictionary(b);
    EXPECT_EQ(entry(dict, "boundary/duct_left_ami/type"), "cyclicAMI");
    EXPECT_EQ(entry(dict, "boundary/duct_left_ami/neighbourPatch"), "duct_right_ami");
    EXPECT_EQ(entry(dict, "boundary/duct_left_ami/transform"), "rotational");
    // Six segments give 360 / 6 = 60 degrees. The sign comes from the centres: going from left at
    // (1 0 0) to right at (0 1 0) is a positive turn about the z axis, so left gets 60 and its
    // partner -60.
    EXPECT_EQ(entry(dict, "boundary/duct_left_ami/rotationAngle"), "60");
    EXPECT_EQ(entry(dict, "boundary/duct_right_ami/rotationAngle"), "-60");
    EXPECT_EQ(entry(dict, "boundary/duct_front_ami/transform"), "translational");
    // The vector leads from the patch to its partner: back minus front is (0.1 0 0) in setup
    // units, and the 1 mm scale turns that into 0.0001 m. The partner has the same vector
    // reversed.
    EXPECT_EQ(entry(dict, "boundary/duct_front_ami/separationVector"), "(0.0001 0 0)");
    EXPECT_EQ(entry(dict, "boundary/duct_back_ami/separationVector"), "(-0.0001 0 0)");
}

TEST(Couplings, PeriodicSidesAndInterfacesTurnAboutTheirComponentsFrame)
{
    // The stationary frame 1 lies off the rotor's frame 2 (origin 0 0 0.5); none of the coupled
    // patches is named by a patchFrame, so each follows its own component.
    Built b(Changes{{"2_numberOfPeriodicSegments", "4"},
                    {"2_rotationAMI", "left right"},
                    {"1_numberOfPeriodicSegments", "6"},
                    {"1_rotationAMI", "front back"},
                    {"1_referenceFrame-origin", "0.1 0 0"}});
    b.setup->componentExtents.assign(b.setup->components.size(), {});
    // Index 1 is the rotor and 0 the duct. The rotor's centres lie at right angles around its own
    // origin (0 0 0.5), which agrees with the 360 / 4 = 90 degrees checked at the end.
    b.setup->componentExtents[1].patches["left"].centre = {1, 0, 0.5};
    b.setup->componentExtents[1].patches["right"].centre = {0, 1, 0.5};
    b.setup->componentExtents[0].patches["front"].centre = {1, 0, 0};
    b.setup->componentExtents[0].patches["back"].centre = {0.6, 0.8, 0};
    DUVA::File* dict = changeDictionary(b);
    // Both the sliding sides and the interface of each component must use that component's origin.
    // Taking one frame for all would give the duct the rotor's centre or the other way round.
    const std::vector<std::pair<std::string, std::string>> centres = {
        {"rotor_left_ami", "(0 0 0.5)"},
        {"rotor_right_ami", "(0 0 0.5)"},
        {"interface_rotor_duct_inlet_per", "(0 0 0.5)"},
        {"duct_front_ami", "(0.1 0 0)"},
        {"interface_duct_rotor_outlet_per", "(0.1 0 0)"},
    };
    for (const auto& c : centres)
        EXPECT_EQ(entry(dict, "boundary/" + c.first + "/rotationCentre"), c.second) << c.first;
    EXPECT_EQ(entry(dict, "boundary/rotor_left_ami/rotationAngle"), "90");
}

TEST(VelocityEntries, WallsInAnotherFrameAndOutletsByType)
{
    // The first number of a patchFrame key is the component and the second the frame. So the
    // duct's spinner is put into the rotating frame 2, and the rotor's ring into the stationary
    // frame 1.
    Built b(Changes{{"1_hub", "spinner"}, {"1_2_patchFrame", "spinner"}, {"2_shroud", "ring"}, {"2_1_patchFrame", "ring"}});
    ASSERT_TRUE(setupVelocityBoundaryConditions(b.session, *b.setup, {}, {}));
    DUVA::File* U = b.file("0/U");
    ASSERT_TRUE(U);
    EXPECT_EQ(entry(U, "boundaryField/rotor_ring_wall/type"), "fixedValue");
    EXPECT_EQ(entry(U, "boundaryField/rotor_ring_wall/value"), "uniform (0 0 0)");
    // The spinner belongs to the stationary duct but turns with frame 2, so its entry needs the
    // axis, origin and speed of that frame written out. The ring above is the opposite case and
    // simply has zero velocity.
    EXPECT_EQ(entry(U, "boundaryField/duct_spinner_wall/type"), "rotatingWallVelocity");
    EXPECT_EQ(entry(U, "boundaryField/duct_spinner_wall/axis"), "(0 0 1)");
    EXPECT_EQ(entry(U, "boundaryField/duct_spinner_wall/origin"), "(0 0 0.5)");
    EXPECT_EQ(entry(U, "boundaryField/duct_spinner_wall/omega"), "100");
    // A wall in its component's own frame has the pattern default only.
    EXPECT_EQ(entry(U, "boundaryField/rotor_hub_wall/type"), "<missing>");
    // OpenFOAM prefers an entry with the exact patch name to a pattern, so the two walls checked
    // above override this default and the rotor's hub falls back to it.
    EXPECT_EQ(entry(U, "boundaryField/\".*_wall\"/type"), "movingWallVelocity");
    // A fixed-pressure outlet: inletOutlet with a zero inflow value.
    EXPECT_EQ(entry(U, "boundaryField/rotor_out_outlet/type"), "inletOutlet");
    EXPECT_EQ(entry(U, "boundaryField/rotor_out_outlet/inletValue"), "uniform (0 0 0)");
    EXPECT_EQ(entry(U, "boundaryField/duct_in_inlet/type"), "pressureInletVelocity");
}

TEST(VelocityEntries, FlowRatesPerSegmentAndDensity)
{
    struct Case
    {
        const char* model;
        const char* type;
        const char* table;
    };
    // Traced for the first point: 10 kg/s over 5 segments is 2 kg/s, and divided by 1000 kg/m3 it
    // is 0.002. The volumetric 10 m3/s is only divided by the segments and gives 2. Each point
    // lasts 100 iterations, so the second begins at 101.
    const std::vector<Case> cases = {
        {"incompressible", "massFlowRate", "( 1 0.002 ) ( 100.5 0.002 ) ( 101 0.004 ) ( 200.5 0.004 )"},
        {"incompressible", "directedMassFlowRate", "( 1 0.002 ) ( 100.5 0.002 ) ( 101 0.004 ) ( 200.5 0.004 )"},
        {"incompressible", "volumetricFlowRate", "( 1 2 ) ( 100.5 2 ) ( 101 4 ) ( 200.5 4 )"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Mass flow, volumetric flow and both angles are all given in every case, and the type
        // alone decides which of them are used.
        Built b(Changes{{"physicalModel", c.model},
                        {"referenceDensity", "1000_kg/m^3"},
                        {"1_numberOfPeriodicSegments", "5"},
                        {"1_inletBoundaryCondition-type", c.type},
                        {"1_inletBoundaryCondition-1_massFlowRate", "10_kg/s 20_kg/s"},
                        {"1_inletBoundaryCondition-1_volumetricFlowRate", "10_m^3/s 20_m^3/s"},
                        {"1_inletBoundaryCondition-1_meridionalAngle", "30"},
                        {"1_inletBoundaryCondition-1_circumferentialAngle", "45"}});
        ASSERT_TRUE(setupVelocityBoundaryConditions(b.session, *b.setup, {}, {}));
        DUVA::File* U = b.file("0/U");
        ASSERT_TRUE(U);
        // rfind with position 0 can only match at the start, so this tests for the prefix
        // "directed".
        const bool directed = std::string(c.type).rfind("directed", 0) == 0;
        // The keyword of the table differs with the type: the directed condition reads flowRate,
        // the other two read the name of their own quantity.
        const std::string key = std::string("boundaryField/duct_in_inlet/") +
                                (directed ? "flowRate table"
                                          : std::string(c.type) == "massFlowRate" ? "massFlowRate table"
                                                                                   : "volumetricFlowRate table");
        EXPECT_EQ(rows(find_existing_item(U, key)), c.table);
        // The angles must be absent for the undirected types even though the setup gives them.
        EXPECT_EQ(entry(U, "boundaryField/duct_in_inlet/merAng"), directed ? "30" : "<missing>");
        EXPECT_EQ(entry(U, "boundaryField/duct_in_inlet/circAng"), directed ? "45" : "<missing>");
        if (directed) {
            EXPECT_EQ(entry(U, "boundaryField/duct_in_inlet/type"), "turboMassFlowUniformDirectedInletVelocity");
            EXPECT_EQ(entry(U, "boundaryField/duct_in_inlet/axis"), "(0 0 1)");
        }
    }
}

// A millimetre setup: the directed inlet turns about the same point in metres as the rotating
// frame of its patch, as OpenFOAM reads both files.
TEST(VelocityEntries, DirectedInletOriginScaledLikeTheFrame)
{
    // The patchFrame entry puts the inlet into frame 2, so its condition takes over that frame's
    // origin. The total pressure is blanked because this inlet is driven by the mass flow. With
    // the 1 mm scale, 100 becomes 0.1 m.
    Built b(Changes{{"scaleFactor", "1_mm"},
                    {"2_referenceFrame-origin", "100 100 0"},
                    {"1_2_patchFrame", "in"},
                    {"1_inletBoundaryCondition-type", "directedMassFlowRate"},
                    {"1_inletBoundaryCondition-1_totalPressure", ""},
                    {"1_inletBoundaryCondition-1_massFlowRate", "1_kg/s 2_kg/s"},
                    {"1_inletBoundaryCondition-1_meridionalAngle", "30"},
                    {"1_inletBoundaryCondition-1_circumferentialAngle", "45"}});
    EXPECT_EQ(b.take(3), std::vector<std::string>{});
    ASSERT_TRUE(setupVelocityBoundaryConditions(b.session, *b.setup, {}, {}));
    ASSERT_TRUE(setupMRFProperties(b.session, *b.setup));
    // The value is already in metres in memory, so nothing may scale it again on writing.
    EXPECT_EQ(entry(b.file("0/U"), "boundaryField/duct_in_inlet/origin"), "(0.1 0.1 0)");

    testsupport::ScratchDir dir("cwmesh-origin");
    ASSERT_TRUE(writeAll(b.session, dir.path()));
    // Both files are read back through OpenFOAM, which prints vectors in one format with a line
    // break at the end. The two origins can then be compared as plain text, whatever spacing the
    // writer used. The files must be on disk before the first call.
    auto read = [&](const std::string& file, const std::string& key) {
        std::string out;
        EXPECT_EQ(foam("foamDictionary -entry " + key + " -value " + testsupport::shell_quote(dir / file), out), 0)
            << out;
        return out;
    };
    const std::string mrf = read("constant/MRFProperties", "MRF2/origin");
    EXPECT_EQ(mrf, "( 0.1 0.1 0 )\n");
    EXPECT_EQ(read("0/U", "boundaryField/duct_in_inlet/origin"), mrf);
    EXPECT_EQ(read("0/U", "boundaryField/duct_in_inlet/type"), "turboMassFlowUniformDirectedInletVelocity\n");
}

TEST(PressureEntries, JumpTableOnTheOutletInterfaceSideOnly)
{
    // The interface condition names both sides of the connection, joined by a bar: toRotor of
    // component 1 and fromDuct of component 2.
    Built b(Changes{{"referenceDensity", "1000_kg/m^3"},
                    {"numberOfInterfaceConditions", "1"},
                    {"1_interfaceCondition-type", "pressureJump"},
                    {"1_interfaceCondition-interfaces", "1:toRotor|2:fromDuct"},
                    {"1_interfaceCondition-1_pressureJump", "100_Pa 200_Pa"}});
    ASSERT_EQ(b.take(3), std::vector<std::string>{});
    ASSERT_TRUE(setupBoundaryConditions(b.session, *b.setup));
    DUVA::File* p = b.file("0/p");
    ASSERT_TRUE(p);
    const std::string a = "boundaryField/interface_duct_rotor_outlet_ami/", bside = "boundaryField/interface_rotor_duct_inlet_ami/";
    EXPECT_EQ(entry(p, a + "type"), "uniformJumpAMI");
    EXPECT_EQ(entry(p, a + "patchType"), "cyclicAMI");
    // The jump is kinematic like the pressure itself: 100 Pa / 1000 kg/m3 = 0.1, and 200 Pa gives
    // 0.2 from iteration 101 on.
    EXPECT_EQ(rows(find_existing_item(p, a + "jumpTable table")), "( 1 0.1 ) ( 100.5 0.1 ) ( 101 0.2 ) ( 200.5 0.2 )");
    EXPECT_EQ(entry(p, a + "value"), "$internalField");
    EXPECT_EQ(entry(p, bside + "type"), "uniformJumpAMI");
    // Both sides carry the jump type, but the table may appear only once, on the outlet side. The
    // test therefore looks for the absence of the item and not for an empty value.
    EXPECT_EQ(find_existing_item(p, bside + "jumpTable table"), nullptr);
    // These patterns remain as the default for coupled patches without a condition of their own.
    EXPECT_EQ(entry(p, "boundaryField/\".*_ami\"/type"), "cyclicAMI");
    EXPECT_EQ(entry(p, "boundaryField/\".*_per\"/type"), "periodicAMI");
}

TEST(PatchKeys, ConditionsAreKeyedByPatternNameOrAlternation)
{
    struct Case
    {
        const char* conditions;
        const char* patches;
        const char* key;
    };
    // The second condition takes "in2" where the first does not name it.
    const std::vector<Case> cases = {
        {"2", "", "\".*_inlet\""},
        {"2", "1:in", "duct_in_inlet"},
        {"1", "1:in 1:in2", "\"(duct_in_inlet|duct_in2_inlet)\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The keys of the second condition are present in each case, but with a count of 1 they
        // are not used.
        Built b(Changes{{"1_inlet", "in in2"},
                        {"numberOfInletBoundaryConditions", c.conditions},
                        {"1_inletBoundaryCondition-patches", c.patches},
                        {"2_inletBoundaryCondition-type", "totalPressure"},
                        {"2_inletBoundaryCondition-patches", "1:in2"},
                        {"2_inletBoundaryCondition-1_totalPressure", "0 0"}});
        ASSERT_TRUE(setupBoundaryConditions(b.session, *b.setup));
        EXPECT_EQ(entry(b.file("0/p"), std::string("boundaryField/") + c.key + "/type"), "uniformTotalPressure");
        // The lookup compares keys as text and does not evaluate patterns. In the last case in2 is
        // covered by the alternation, yet no entry of its own exists, so the marker is expected.
        EXPECT_EQ(entry(b.file("0/p"), "boundaryField/duct_in2_inlet/type"),
                  std::string(c.conditions) == "2" ? "uniformTotalPressure" : "<missing>");
    }
}

TEST(UniformTable, RowsOverTheIterationsOfEveryPoint)
{
    DUVA::List list("v table");
    // The arguments are the start of each speedline, the iterations of its points and their
    // values. Point 2 of the first line starts after 500 iterations, so it runs from 501 to 500 +
    // 300 + 0.5 = 800.5. The second line starts at 2000 and has its first row at 2001. Numbers are
    // printed with six significant digits, so 1234567 becomes 1.23457e+06.
    append_uniform_table<double>(&list, {0, 2000}, {{500, 300}, {100}}, {{1, 2}, {1234567}});
    EXPECT_EQ(rows(&list), "( 1 1 ) ( 500.5 1 ) ( 501 2 ) ( 800.5 2 ) ( 2001 1.23457e+06 ) ( 2100.5 1.23457e+06 )");
    DUVA::List vectors("u table");
    // A speedline without points adds no rows, even though it has a start. Vector values are
    // printed as nested parentheses.
    append_uniform_table(&vectors, {0, 10}, {{500}, {}}, std::vector<std::vector<std::array<double, 3>>>{{{0, 0, 5}}, {}});
    EXPECT_EQ(rows(&vectors), "( 1 ( 0 0 5 ) ) ( 500.5 ( 0 0 5 ) )");
}

TEST(SolverRule, CustomNamesAndModels)
{
    struct Case
    {
        int model;
        bool cavitation;
        const char* steady;
        const char* transient;
        const char* stationaryProgram;
        const char* transientProgram;
    };
    // Cavitation changes the program only for model 1 and only in the transient run; models 2 and
    // 3 ignore it. The word "default" stands for the built-in choice, and another name replaces
    // that choice for its own run.
    const std::vector<Case> cases = {
        {1, false, "default", "default", "incSteadySolver", "incTransientSolver"},
        {1, true, "default", "default", "incSteadySolver", "cavTransientSolver"},
        {2, true, "default", "default", "compSteadySolver", "compTransientSolver"},
        {3, true, "default", "default", "heatSteadySolver", "heatTransientSolver"},
        {2, false, "mySteady", "myTransient", "mySteady", "myTransient"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stationaryProgram);
        Built b;
        // The fields are set directly on the setup that was already read, so the rule is tested
        // without the checks the reader would apply to such combinations.
        b.setup->physicalModel = c.model;
        b.setup->multiphaseCavitation = c.cavitation;
        b.setup->solverSteadyState = c.steady;
        b.setup->solverTransient = c.transient;
        EXPECT_EQ(stationarySolver(*b.setup), c.stationaryProgram);
        EXPECT_EQ(transientSolver(*b.setup), c.transientProgram);
    }
}

TEST(ControlDict, FunctionIncludesInOrder)
{
    Built b(Changes{{"numberOfEfficiencyProbes", "3"},
                    {"cavitationRisk", "yes"},
                    {"transient", "yes"},
                    {"1_transientTimes", "0.1_s 0.2_s"}});
    ASSERT_TRUE(setupControlDict(b.session, *b.setup));
    // Looks the file up afresh on each call, because setupControlDict runs several times below and
    // the current dictionary is wanted. An absent functions block gives an empty string.
    auto includes = [&b](const std::string& path) {
        DUVA::Item* functions = find_existing_item(b.file(path), "functions");
        std::string out;
        if (functions)
            for (DUVA::Item* child : functions->children) out += (out.empty() ? "" : " ") + child->value;
        return out;
    };
    // The stationary run evaluates the cavitation risk; the transient copies were made before it.
    EXPECT_EQ(includes("system/controlDict"),
              "\"efficiency-0.fun\" \"efficiency-1.fun\" \"efficiency-2.fun\" \"interfaces.fun\" \"cavitation.fun\"");
    EXPECT_EQ(includes("transient/1_2/system/controlDict"),
              "\"efficiency-0.fun\" \"efficiency-1.fun\" \"efficiency-2.fun\" \"interfaces.fun\" \"cavitation.fun\"");
    // A two-phase point integrates its phases and, by its cavitation object, reports its NPSH, with
    // or without the cavitation risk.
    b.setup->multiphaseCavitation = true;
    // Runs the step again on the same session with the risk switched on and then off. The
    // two-phase points must include the same files both times.
    for (const bool risk : {true, false}) {
        b.setup->cavitationRisk = risk;
        ASSERT_TRUE(setupControlDict(b.session, *b.setup));
        EXPECT_EQ(includes("transient/1_1/system/controlDict"),
                  "\"efficiency-0.fun\" \"efficiency-1.fun\" \"efficiency-2.fun\" \"interfaces.fun\" \"phases.fun\" "
                  "\"cavitation.fun\"")
            << risk;
    }
    // The last pass left the cavitation risk off, so the stationary dictionary has lost
    // cavitation.fun. It has no phases.fun either, although the setup is two-phase, because only
    // the transient points solve for the phases.
    EXPECT_EQ(includes("system/controlDict"),
              "\"efficiency-0.fun\" \"efficiency-1.fun\" \"efficiency-2.fun\" \"interfaces.fun\"");
    EXPECT_EQ(entry(b.file("transient/1_1/system/controlDict"), "application"), "cavTransientSolver");
    EXPECT_EQ(entry(b.file("transient/1_2/system/controlDict"), "endTime"), "0.2");
    // The write interval equals the end time of the point, 0.2 s for the second one.
    EXPECT_EQ(entry(b.file("transient/1_2/system/controlDict"), "writeInterval"), "0.2");
}

TEST(FvSolution, SectorWithASlidingInterfaceSweepsThePressureSolverMore)
{
    // With 6 segments the rotor is a sector and the pressure solver gets 10 sweeps of each kind.
    // With 1 segment it is a complete wheel and the keys must be absent, leaving OpenFOAM's own
    // defaults in force.
    for (const char* segments : {"6", "1"}) {
        SCOPED_TRACE(segments);
        Built b(Changes{{"2_numberOfPeriodicSegments", segments}});
        ASSERT_TRUE(setupFvSolution(b.session, *b.setup));
        DUVA::File* dict = b.file("system/fvSolution");
        const std::string expected = std::string(segments) == "6" ? "10" : "<missing>";
        for (const char* key : {"nPreSweeps", "nFinestSweeps", "nPostSweeps"})
            EXPECT_EQ(entry(dict, std::string("solvers/p/") + key), expected) << key;
        // The mesh directory of each component needs its own copy, because OpenFOAM's mesh tools
        // look for fvSolution in the case they run in.
        EXPECT_TRUE(b.has("meshFactory/component2/system/fvSolution"));
    }
}

TEST(TransientPointDictionaries, FormerMixingPlanesCoupleBySlidingTypesUnlessSemiMXP)
{
    for (const char* mode : {"yes", "semiMXP"}) {
        SCOPED_TRACE(mode);
        // The only speedline with transient times has two of them, hence two point dictionaries.
        // The interface is a mixing plane in the stationary run, and its patches keep their mxp
        // names in the transient points whatever type they get.
        Built b(Changes{{"1_2_numberOfMixingPlanes", "1"},
                        {"transient", mode},
                        {"1_transientTimes", "0.1_s 0.2_s"},
                        {"referenceDensity", "1000_kg/m^3"}});
        ASSERT_TRUE(setupBCTransientChangeDictionary(b.session, *b.setup, fixtureDir()));
        EXPECT_EQ(b.paths("transient/").size(), 2u);
        DUVA::File* bc = b.file("transient/1_2/system/changeDictionaryDict.bc");
        ASSERT_TRUE(bc);
        // In mode "yes" the fields on both sides must be switched to the sliding type. In semiMXP
        // the patches stay mixing planes, so an entry for them here would be wrong.
        const bool sliding = std::string(mode) == "yes";
        for (const char* field : {"p", "U"})
            for (const char* patch : {"interface_duct_rotor_mxp_outlet", "interface_rotor_duct_mxp_inlet"})
                EXPECT_EQ(entry(bc, std::string(field) + "/boundaryField/" + patch + "/type"),
                          sliding ? "cyclicAMI" : "<missing>")
                    << field << " " << patch;
        // The point's own values are written in every mode: the outlet pressure of point 2 (100 Pa, kinematic).
        EXPECT_EQ(entry(bc, "p/boundaryField/rotor_out_outlet/uniformValue"), "constant 0.1");
    }
}

TEST(FvSolution, EnergyTransientRelaxesItsLastMomentumIteration)
{
    // Model 1 has no energy equation and gets no UFinal factor. Models 2 and 3 repeat the factor
    // of U under that name, because OpenFOAM looks up the name with Final in the last outer
    // iteration of a time step.
    for (int model : {1, 2, 3}) {
        SCOPED_TRACE(model);
        Built b(Changes{{"transient", "yes"}, {"1_transientTimes", "0.1_s 0.2_s"}});
        b.setup->physicalModel = model;
        b.setup->USolver.relax = 0.6;
        ASSERT_TRUE(setupFvSolution(b.session, *b.setup));
        DUVA::File* t = b.file("transient/1_2/system/fvSolution");
        ASSERT_TRUE(t);
        EXPECT_EQ(entry(t, "relaxationFactors/equations/U"), "0.6");
        EXPECT_EQ(entry(t, "relaxationFactors/equations/UFinal"), model == 1 ? "<missing>" : "0.6");
        // The steady run has no final iteration of this kind, so the key must not leak into its
        // dictionary.
        EXPECT_EQ(entry(b.file("system/fvSolution"), "relaxationFactors/equations/UFinal"), "<missing>");
    }
}

TEST(FvSolution, TransonicTransientStepsWithThePerfectGasFactorsUnlessSet)
{
    struct Case
    {
        Changes given;  // what the setup sets
        std::string U, e;  // U and UFinal, "(e|h)" of the transient points
    };
    // U and energy are decided separately: setting one of them leaves the other at 0.7. A factor
    // counts as set when its key is in the setup, not by its value, since 0.2 is in force in all
    // three cases.
    const std::vector<Case> cases = {
        {{}, "0.7", "0.7"},
        {{{"U_relax", "0.2"}}, "0.2", "0.7"},
        {{{"T_relax", "0.2"}}, "0.7", "0.2"},
    };
    for (const auto& [given, U, e] : cases) {
        Changes changes{{"transient", "yes"}, {"1_transientTimes", "0.1_s 0.2_s"}};
        changes.insert(changes.end(), given.begin(), given.end());
        Built b(changes);
        b.setup->physicalModel = 2;
        b.setup->transonic = true;
        // These are the factors the stationary run must keep, which is checked at the end of the
        // loop. The transient points replace them with 0.7 unless the setup gave the key.
        b.setup->USolver.relax = 0.2;
        b.setup->TSolver.relax = 0.2;
        ASSERT_TRUE(setupFvSolution(b.session, *b.setup));
        DUVA::File* t = b.file("transient/1_2/system/fvSolution");
        ASSERT_TRUE(t);
        SCOPED_TRACE(given.empty() ? "defaults" : given.front().first);
        EXPECT_EQ(entry(t, "relaxationFactors/equations/U"), U);
        EXPECT_EQ(entry(t, "relaxationFactors/equations/UFinal"), U);
        EXPECT_EQ(entry(t, "relaxationFactors/equations/\"(e|h)\""), e);
        DUVA::File* steady = b.file("system/fvSolution");
        EXPECT_EQ(entry(steady, "relaxationFactors/equations/U"), "0.2");
        EXPECT_EQ(entry(steady, "relaxationFactors/equations/\"(e|h)\""), "0.2");
    }
    // A subsonic gas keeps its factors
    Built b(Changes{{"transient", "yes"}, {"1_transientTimes", "0.1_s 0.2_s"}});
    // The same model without the transonic switch: the point takes over 0.2 although the setup
    // does not give U_relax.
    b.setup->physicalModel = 2;
    b.setup->USolver.relax = 0.2;
    ASSERT_TRUE(setupFvSolution(b.session, *b.setup));
    EXPECT_EQ(entry(b.file("transient/1_2/system/fvSolution"), "relaxationFactors/equations/UFinal"), "0.2");
}

TEST(FvSolution, TwoPhaseTransientBoundsAreAbsolutePascal)
{
    Built b(Changes{{"transient", "yes"},
                    {"1_transientTimes", "0.1_s 0.2_s"},
                    {"referenceDensity", "1000_kg/m^3"},
                    {"referencePressure", "100000_Pa"}});
    b.setup->multiphaseCavitation = true;
    // The bound is kinematic and relative to the reference pressure. In absolute pascal it becomes
    // -1000 * 1000 kg/m3 + 100000 Pa = -900000, the value expected below with the dimensions of a
    // pressure.
    b.setup->pSolver.min = -1000;
    ASSERT_TRUE(setupFvSolution(b.session, *b.setup));
    DUVA::File* t = b.file("transient/1_1/system/fvSolution");
    ASSERT_TRUE(t);
    EXPECT_EQ(entry(t, "boundingCoeffs/p_rghMin"), "[ 1 -1 -2 0 0 ]  -900000");
    EXPECT_EQ(entry(t, "boundingCoeffs/pMin"), "<missing>");
    // The entry is a macro that pulls in the settings of p_rgh. It has a name but no value, so the
    // empty string means it is present, where an absent one would give the marker.
    EXPECT_EQ(entry(t, "solvers/p_rghFinal/$p_rgh"), "");
    EXPECT_EQ(entry(t, "solvers/p_rghcorr/tolerance"), "1e-2");
    // The two-phase solver works with p_rgh in place of p, so the factor set for p has to reappear
    // under the new name. The corrector count likewise moves from the SIMPLE to the PIMPLE block.
    EXPECT_EQ(entry(t, "relaxationFactors/fields/p_rgh"), entry(b.file("system/fvSolution"), "relaxationFactors/fields/p"));
    EXPECT_EQ(entry(t, "PIMPLE/nNonOrthogonalCorrectors"), entry(b.file("system/fvSolution"), "SIMPLE/nNonOrthogonalCorrectors"));
    // The tolerance is given per velocity component. Zero means that the final solve has to reach
    // its absolute tolerance and may not stop at a relative drop of the residual.
    EXPECT_EQ(entry(t, "solvers/UFinal/relTol"), "(0 0 0)");
    EXPECT_NE(find_existing_item(t, "cache/grad(U)"), nullptr);
}

TEST(FvSchemes, ConvectionTermsByModelAndOrder)
{
    struct Case
    {
        int model;
        const char* order;
        const char* equationOfState;
        std::map<std::string, std::string> stationary, transient;
    };
    const std::string missing = "<missing>";
    // The second-order case limits the scheme for the velocity, while turbulence and energy stay
    // on upwind. The first-order case uses upwind throughout, with the bounded form in the
    // stationary run only. Terms marked missing belong to the other model's equations and must not
    // be listed.
    const std::vector<Case> cases = {
        {2, "second", "perfectGas",
         {{"div(phi,U)", "Gauss limitedLinearV 1.0"},
          {"div(phi,k)", "Gauss upwind"},
          {"div(phi,h)", "Gauss upwind"},
          {"div(phid,p)", "Gauss upwind"},
          {"div((p*(U-URel)))", "Gauss linear"},
          {"div(((rho*nuEff)*dev2(T(grad(U)))))", "Gauss linear"},
          {"div((nuEff*dev2(T(grad(U)))))", missing}},
         {{"div(phi,e)", "Gauss upwind"}, {"div(phiv,p)", "Gauss upwind"}}},
        {3, "first", "Boussinesq",
         {{"div(phi,U)", "bounded Gauss upwind"},
          {"div(phi,K)", "bounded Gauss upwind"},
          // The enthalpy without pressure work: a Boussinesq density follows T alone
          {"div(phi,h)", "bounded Gauss upwind"},
          {"div(phi,e)", missing},
          {"div(phi,Ekp)", missing},
          {"div(phid,p)", missing}},
         // in time without the steady state's bounded form
         {{"div(phi,h)", "Gauss upwind"}, {"div(phi,U)", "Gauss upwind"}, {"div(phi,K)", "Gauss upwind"},
          {"div(phi,k)", "Gauss upwind"}, {"div(phi,e)", missing}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        Built b(Changes{{"transient", "yes"}, {"1_transientTimes", "0.1_s 0.2_s"}});
        // The three choices are set after the setup was read, so the base setup stays the same for
        // both cases.
        b.setup->physicalModel = c.model;
        b.setup->numericalOrder = c.order;
        b.setup->equationOfState = c.equationOfState;
        ASSERT_TRUE(setupFvSchemes(b.session, *b.setup));
        for (const auto& e : c.stationary)
            EXPECT_EQ(entry(b.file("system/fvSchemes"), "divSchemes/" + e.first), e.second) << e.first;
        // A default of none makes OpenFOAM stop at a convection term that has no scheme of its
        // own. A term left out of the dictionary thus ends the run with an error instead of
        // getting a scheme silently.
        EXPECT_EQ(entry(b.file("system/fvSchemes"), "divSchemes/default"), "none");
        EXPECT_EQ(entry(b.file("system/fvSchemes"), "wallDist/method"), "meshWave");
        for (const auto& e : c.transient)
            EXPECT_EQ(entry(b.file("transient/1_2/system/fvSchemes"), "divSchemes/" + e.first), e.second) << e.first;
        // The time derivative is checked in the point's dictionary, because that is where the run
        // advances in time.
        EXPECT_EQ(entry(b.file("transient/1_2/system/fvSchemes"), "ddtSchemes/default"), "Euler");
    }
}
