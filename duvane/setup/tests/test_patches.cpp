/*
 * Checks how the patch lists of a component become Patch records, with their levels, layers,
 * frames, partners and links, and how the links between components are validated. A test passes
 * key changes to Read, then looks patches up with named and compares the log. components builds
 * setups with several components for the interface and topology tests. Keys count components and
 * frames from one, while the model's indices start at zero.
 */
#include "ReadingFixture.hpp"

using namespace readingtest;

namespace {

using Patch = NYRAFile::Component::Patch;

// The base setup grown to count components, each with surface geometry: the rotor first, the others
// static in a static frame 2, the outlet moved to the last one.
Changes components(int count, Changes extra)
{
    Changes all = {{"numberOfRegions", std::to_string(count)}};
    if (count > 1) {
        all.push_back({"numberOfReferenceFrames", "2"});
        all.push_back({"1_outlet", ""});
        all.push_back({std::to_string(count) + "_outlet", "exit"});
    }
    for (int n = 2; n <= count; ++n) {
        all.push_back({std::to_string(n) + "_filePath", "geometry"});
        all.push_back({std::to_string(n) + "_backgroundMeshSize", "0.1 0.1 0.1"});
        all.push_back({std::to_string(n) + "_internalPoint", "0 0 0"});
    }
    // The extra entries go last because a later entry for a key replaces an earlier one: the chain
    // test sets 1_outlet again after it was blanked above.
    all.insert(all.end(), extra.begin(), extra.end());
    return all;
}

// Returns the first patch of that name, or null if there is none, so a caller that is not sure has
// to check before using it. The pointer leads into the model's own vector and is good only while
// that model lives.
const Patch* named(const NYRAFile& model, int component, const std::string& name)
{
    for (const Patch& patch : model.components[component].patches)
        if (patch.name == name) return &patch;
    return nullptr;
}

}  // namespace

TEST(PatchReading, TypeListsMakePatchesWithTheTypeSettings)
{
    Read read({{"1_wall", "hub shroud"}, {"1_wall-surfaceLayers", "4"}, {"1_inlet", "in"}});
    EXPECT_EQ(printed(read.log), "");
    const auto& patches = read.model.components[0].patches;
    std::vector<std::string> names;
    for (const Patch& patch : patches) names.push_back(patch.name);
    // Types in table order: inlet, outlet, wall, then the base's blade.
    ASSERT_EQ(names, (std::vector<std::string>{"in", "out", "hub", "shroud", "blade"}));
    const Patch& hub = patches[2];
    EXPECT_EQ(hub.name, "hub");
    EXPECT_EQ(hub.patchType, 7);
    // Component 0 is a real target, so a missing link is marked with -1.
    EXPECT_EQ(hub.linkedComponent, -1);
    EXPECT_TRUE(hub.settingsByType);
    EXPECT_EQ(hub.refinementLevel, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(hub.surfaceLayers, 4);
    EXPECT_EQ(hub.patchFrame, 0);
    EXPECT_EQ(hub.gapRefinementLevel, -1);
    EXPECT_EQ(patches[0].surfaceLayers, 0);
}

TEST(PatchReading, DefaultRefinementFallsBackToTheMachineTable)
{
    // A negative second level makes the reader turn to the machine's table, which gives (2, 2) for
    // the blade cap of a fan, while 2 3 is used as it stands. A machine word such as mixer still
    // gets levels, here (1, 4).
    Read fan({{"1_castellate-defaultRefinement", "2 -1"}, {"1_bladeCap", "cap"}});
    EXPECT_EQ(named(fan.model, 0, "cap")->refinementLevel, (std::array<int, 2>{2, 2}));
    Read own({{"1_castellate-defaultRefinement", "2 3"}, {"1_bladeCap", "cap"}});
    EXPECT_EQ(named(own.model, 0, "cap")->refinementLevel, (std::array<int, 2>{2, 3}));
    Read unknown({{"type", "mixer"}, {"1_bladeCap", "cap"}});
    EXPECT_EQ(named(unknown.model, 0, "cap")->refinementLevel, (std::array<int, 2>{1, 4}));
}

TEST(PatchReading, SlidingPatchesComeInPairs)
{
    // Neighbours in the list are paired, a with b, which leaves c without a partner. The error
    // does not undo the pair that was found.
    Read odd({{"1_translationAMI", "a b c"}});
    EXPECT_TRUE(contains(odd.log, 'E', "The number of cyclic (translationAMI) patches for component 1 must be even."));
    EXPECT_EQ(named(odd.model, 0, "a")->partner, "b");
    EXPECT_EQ(named(odd.model, 0, "b")->partner, "a");
    EXPECT_EQ(named(odd.model, 0, "c")->partner, "");

    // The word :invalid: fills the place of a partner: slide keeps it as its partner's name, but
    // no patch is made from it. The expected text holds a backslash followed by n, not a line
    // break.
    Read invalid({{"1_rotationAMI", "slide :invalid:"}});
    ASSERT_NE(named(invalid.model, 0, "slide"), nullptr);
    EXPECT_EQ(named(invalid.model, 0, "slide")->partner, ":invalid:");
    EXPECT_EQ(named(invalid.model, 0, ":invalid:"), nullptr);
    EXPECT_EQ(printed(at(invalid.log, {"RegionInfoList[1]/Patches"})),
              "E|Patch \"slide\" is of type \"rotationAMI\", but isn't connected to another patch with the same type. "
              "Please connect the patch by right clicking on its type and selecting the appropriate patch.\\n|"
              "RegionInfoList[1]/Patches\n");
}

TEST(PatchReading, SettingsOfSinglePatches)
{
    // The type's levels for a wall are (1, 1). The pair 3 2 is out of order, so its second number
    // is raised to the first, giving (3, 3). Writing 1 1 for shroud changes nothing, and it still
    // counts as set by type. The layer count 3.7 is cut to 3.
    Read read({{"1_wall", "hub shroud casing"},
               {"1_patch-hub-refinementSurfaces", "3 2"},
               {"1_patch-shroud-refinementSurfaces", "1 1"},
               {"1_patch-casing-surfaceLayers", "3.7"}});
    EXPECT_EQ(named(read.model, 0, "hub")->refinementLevel, (std::array<int, 2>{3, 3}));
    EXPECT_FALSE(named(read.model, 0, "hub")->settingsByType);
    EXPECT_TRUE(named(read.model, 0, "shroud")->settingsByType);
    EXPECT_EQ(named(read.model, 0, "casing")->surfaceLayers, 3);
    EXPECT_FALSE(named(read.model, 0, "casing")->settingsByType);
}

TEST(PatchReading, GapLevels)
{
    const std::string below =
        "Gap refinement level must be higher than max. surface refinement level (patch \"cap\").\n|RegionInfoList[1]/"
        "Patches";
    const std::string exceeded =
        "Max refinement for the patch \"cap\" will be increased using the Blade cap gap to 9. This exceeds the Gap "
        "refinement, which will therefore have no effect.|RegionInfoList[1]/Patches";
    const std::string small =
        " Small \"Blade cap gap\" will cause high refinement level: 9, this may cause problems with meshing\n|min ref";
    // Against levels (2, 2) a gap level of 2 passes and 1 is refused; 3 passes against (2, 4). For
    // the clearance, nine halvings of a 0.1 cell give about 0.0002, so some five cells span the
    // gap of 0.001. Level 9 alone brings the warning about the small gap, and a gap level of 5,
    // being lower, adds the second warning after it.
    const struct
    {
        Changes changes;
        Log expected;
    } cases[] = {
        // bladeCap levels of a fan are (2, 2); 0.001 with cells of 0.1 needs level 9.
        {{{"1_bladeCap", "cap"}, {"1_patch-cap-gapRefinementLevel", "2"}}, {}},
        {{{"1_bladeCap", "cap"}, {"1_patch-cap-refinementSurfaces", "2 4"}, {"1_patch-cap-gapRefinementLevel", "3"}}, {}},
        {{{"1_bladeCap", "cap"}, {"1_patch-cap-gapRefinementLevel", "1"}}, {{'E', below}}},
        {{{"1_bladeCap", "cap"}, {"1_bladeCap-clearance", "0.001"}}, {{'W', small}}},
        {{{"1_bladeCap", "cap"}, {"1_bladeCap-clearance", "0.001"}, {"1_patch-cap-gapRefinementLevel", "5"}},
         {{'W', small}, {'W', exceeded}}},
        {{{"1_bladeCap", "cap"}, {"1_patch-cap-gapRefinementLevel", "1"}}, {{'E', below}}},
    };
    for (const auto& c : cases) {
        Read read(c.changes);
        EXPECT_EQ(read.log, c.expected) << printed(read.log);
    }
}

TEST(PatchReading, NamesAndFrames)
{
    Read names({{"1_wall", "\"bad name!\""}});
    EXPECT_EQ(countOf(names.log, 'E',
                      "The patch name \"bad name!\" contains invalid characters - only alphanumerical characters, dashes "
                      "and underscores are allowed!|RegionInfoList[1]/Patches"),
              1);

    Read deprecated(staticComponent() + Changes{{"type", "stator"}, {"1_wall", "hub"}, {"1_rotatingPatches", "hub"}});
    // The size is asserted first because the log is indexed next. There, rfind from position 0 can
    // match only at the start, so just the beginning of the text is compared.
    ASSERT_EQ(deprecated.log.size(), 1u) << printed(deprecated.log);
    EXPECT_EQ(deprecated.log[0].second.rfind("Rotating patches in static component 1 specified using a deprecated", 0), 0u);

    const Changes frames = staticComponent() + Changes{{"numberOfReferenceFrames", "2"},
                                                       {"2_referenceFrame-rotating", "yes"},
                                                       {"revolutions", "100"},
                                                       {"1_wall", "hub"}};
    Changes rotating = frames;
    rotating.push_back({"1_rotatingPatches", "hub"});
    // The older list names no frame. The patch lands in index 1, the second frame, which these
    // changes made rotate.
    Read single(rotating);
    EXPECT_EQ(named(single.model, 0, "hub")->patchFrame, 1);

    // Component 1 now rotates as well, and frame 2 turns about the x axis. A patch of a rotating
    // component may not take a frame with another axis, so the request is refused and hub stays in
    // frame 0.
    Changes axes = frames;
    axes.push_back({"1_referenceFrame-rotating", "yes"});
    axes.push_back({"1_rotatingRegion", "yes"});
    axes.push_back({"1_wheelDiameter", "1"});
    axes.push_back({"2_referenceFrame-axis", "1 0 0"});
    axes.push_back({"1_2_patchFrame", "hub"});
    Read shared(axes);
    EXPECT_TRUE(contains(shared.log, 'E',
                         "Rotating patches in rotating components must share revolution axis with the component.|"
                         "RegionInfoList[1]/Patches"))
        << printed(shared.log);
    EXPECT_EQ(named(shared.model, 0, "hub")->patchFrame, 0);
}

TEST(PatchReading, InterfacesAndMixingPlanes)
{
    // In 1_2_outletInterface the first number is the component that owns the patch, the second the
    // one it leads to. The two sides ask for 1 and 2 mixing planes, and both patches end up with
    // 2.
    Read read(components(2, {{"1_1_wall", "x"},
                             {"1_2_outletInterface", "out"},
                             {"2_1_inletInterface", "in"},
                             {"2_1_numberOfMixingPlanes", "1"},
                             {"1_2_outletInterface-mixingPlanes", "2"}}));
    EXPECT_EQ(printed(read.log), "");
    EXPECT_EQ(named(read.model, 0, "out")->linkedComponent, 1);
    EXPECT_EQ(named(read.model, 0, "out")->mixingPlanes, 2);
    EXPECT_EQ(named(read.model, 1, "in")->linkedComponent, 0);
    EXPECT_EQ(named(read.model, 1, "in")->mixingPlanes, 2);

    // The older list of component 2 leads to component 1; the numbered list replaces it.
    Read legacy(components(2, {{"1_outletInterface", "out"}, {"2_inletInterface", "old"}}));
    EXPECT_EQ(printed(legacy.log), "");
    EXPECT_EQ(named(legacy.model, 1, "old")->linkedComponent, 0);
    EXPECT_EQ(named(legacy.model, 1, "old")->mixingPlanes, 0);
    Read replaced(components(2, {{"1_outletInterface", "out"}, {"2_inletInterface", "old"}, {"2_1_inletInterface", "new"}}));
    EXPECT_EQ(named(replaced.model, 1, "old"), nullptr);
    EXPECT_NE(named(replaced.model, 1, "new"), nullptr);
}

TEST(PatchReading, Topology)
{
    const std::string oneWay = "The interface between components #1 and  #2 is not bi-directional.|RegionInfoList[1]/Patches";
    const std::string unreachable =
        "Invalid component topology - some components are not reachable from the first component.|RegionInfoList";
    const std::string linear =
        "Several components defined but not inlet/outlet interfaces between them. Backward compatibility mode (linear "
        "layout) assumed. This may NOT be what you intended!|RegionInfoList[1]/Patches";
    // A link has to be named from both sides, and with three components a link between 1 and 2
    // leaves 3 unreachable. When several components have no interface at all, plain outlets and
    // inlets are chained in component order with a warning. A single component needs no interface,
    // so the last case is silent.
    const struct
    {
        Changes changes;
        Log expected;
    } cases[] = {
        {components(2, {{"1_2_outletInterface", "out"}}), {{'E', oneWay}}},
        {components(3, {{"1_2_outletInterface", "out"}, {"2_1_inletInterface", "in"}}), {{'E', unreachable}}},
        {components(1, {{"1_1_freestreamInterface", "me"}}),
         {{'E', "Component 1 interfaces itself, this is not allowed. Please revise interface connections.|"
                "RegionInfoList[1]/Patches"}}},
        {components(3, {{"1_outlet", "o"}, {"2_inlet", "i"}, {"2_outlet", "o"}, {"3_inlet", "i"}}), {{'W', linear}}},
        {components(1, {{"1_inlet", "i"}, {"1_outlet", "o"}}), {}},
    };
    for (const auto& c : cases) {
        Read read(c.changes);
        EXPECT_EQ(read.log, c.expected) << printed(read.log);
    }

    // Chaining links the outlet of component 1 and the inlet of component 3 to component 2, index
    // 1, and gives them the types 21 and 20.
    Read chain(components(3, {{"1_outlet", "o"}, {"2_inlet", "i"}, {"2_outlet", "o"}, {"3_inlet", "i"}}));
    EXPECT_EQ(named(chain.model, 0, "o")->patchType, 21);
    EXPECT_EQ(named(chain.model, 0, "o")->linkedComponent, 1);
    EXPECT_EQ(named(chain.model, 2, "i")->patchType, 20);
    EXPECT_EQ(named(chain.model, 2, "i")->linkedComponent, 1);
}
