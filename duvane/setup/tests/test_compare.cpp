/*
 * Compares the mesh settings of a current setup with those of a stored one and pins down which
 * differences count. Both sides are built the same way, from keyword text and a component count,
 * and the current side is then asked, for a selected component, whether the stored side agrees.
 * Tables hold the two texts and the expected answer, so a further case is one more row. The first
 * table appends its changes to a shared base text, so a keyword given twice has to take effect
 * through its later line.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SessionTmp.hpp"
#include "SetupFixture.hpp"

using DUVA::Inputfile;
using DUVA::NYRAFile;
using Log = Inputfile::Log;
using setuptest::Model;
using setuptest::NoDefaults;

namespace {

// A setup of n components, each with the typed patch "blade_1" and its typed refinement regions.
std::unique_ptr<Model> setupOf(const std::string& text, int n)
{
    // Comes before the model and lives until the return, so it is in place while the model is
    // constructed and read.
    NoDefaults none;
    auto model = std::make_unique<Model>();
    model->readTokensFromString(text);
    // The number of components comes from n and not from the text, which lets a test combine one
    // text with 2 or 3 components.
    model->components.resize(n);
    Log log;
    for (int c = 0; c < n; ++c) {
        NYRAFile::Component::Patch patch;
        patch.name = "blade_1";
        patch.patchType = 11;
        model->components[c].patches = {patch};
        // Takes the index from 0 while keywords count from 1, so index 1 goes with the
        // 2_refinementRegion lines. What it logs is dropped: a bad region line shows only through
        // the comparison.
        model->readRefinementRegions(log, c);
    }
    return model;
}

// Component 2 has a box, a sphere and a cylinder, so the table can change a keyword that belongs
// to a region's shape and one that does not.
const std::string base = R"(
scaleFactor 1_mm
1_componentName rotor
2_componentName stator
1_snap-tolerance 2
2_snap-tolerance 2
1_wall a b
1_layers-thicknessOf firstLayer
1_layers-thickness 0.1
2_numberOfRefinementRegions 3
2_refinementRegion-1_type box
2_refinementRegion-1_box-max 1 2 3
2_refinementRegion-1_level 2
2_refinementRegion-1_mode inside
2_refinementRegion-2_type sphere
2_refinementRegion-2_sphere-radius 0.5
2_refinementRegion-3_type cylinder
2_refinementRegion-3_cylinder-point2 0 0 1
)";

}  // namespace

// The selection decides whose lines count: 2_snap-tolerance 3 against 2 is a difference for
// component 1, and none for 0, -1 or 3. scaleFactor belongs to no component and counts even with
// -1.
TEST(CompareMeshSettings, KeywordsThatShapeTheMesh)
{
    struct Case
    {
        std::string what, thisText, otherText;
        int component;  // 2 selects both components
        bool same;
    };
    // Values are compared as text, so 2.0 differs from 2 and 03 from 3. A patch list ignores order
    // but counts repeats: "a a" is not "a". Region 1 is a box, so a sphere radius on it changes
    // nothing. Both components have the patch blade_1, so a key naming that patch counts and one
    // naming "other" does not.
    const Case cases[] = {
        {"identical", "", "", 2, true},
        {"scaleFactor", "scaleFactor 2_mm\n", "", -1, false},
        {"a value as text", "2_snap-tolerance 2.0\n", "", 2, false},
        {"a change in the other component", "2_snap-tolerance 3\n", "", 0, true},
        {"a change in the selected component", "2_snap-tolerance 3\n", "", 1, false},
        {"no component selected", "2_snap-tolerance 3\n", "", -1, true},
        {"beyond the components", "2_snap-tolerance 3\n", "", 3, true},
        {"patch names in another order", "", "1_wall b a\n", 2, true},
        {"a repeated patch name", "1_wall a a\n", "1_wall a\n", 2, false},
        {"patch-type refinement", "1_blade-refinementSurfaces 2 3\n", "", 2, false},
        {"patch-type layers", "1_hub-nSurfaceLayers 4\n", "", 2, false},
        {"blade cap clearance", "2_bladeCap-clearance 0.001\n", "", 2, false},
        {"blade edge distance", "1_bladeTrailingEdge-toInterfaceDistance 0.01\n", "", 2, false},
        {"an interface of a pair", "1_2_outletInterface out\n", "", 0, false},
        {"mixing planes of a pair", "2_1_inletInterface-mixingPlanes 2\n", "", 1, false},
        {"a named patch's gap level", "1_patch-blade_1-gapRefinementLevel 5\n", "", 2, false},
        {"a named patch's layers", "2_patch-blade_1-surfaceLayers 3\n", "", 1, false},
        {"a patch the setup does not have", "2_patch-other-gapRefinementLevel 5\n", "", 2, true},
        {"the region count", "2_numberOfRefinementRegions 3\n", "2_numberOfRefinementRegions 03\n", 2, false},
        {"a box corner", "2_refinementRegion-1_box-max 1 2 4\n", "", 2, false},
        {"a sphere radius", "2_refinementRegion-2_sphere-radius 0.6\n", "", 2, false},
        {"a cylinder point", "2_refinementRegion-3_cylinder-point2 0 0 2\n", "", 2, false},
        {"a region mode", "2_refinementRegion-1_mode outside\n", "", 1, false},
        {"another shape's keyword", "2_refinementRegion-1_sphere-radius 7\n", "", 2, true},
        // A stale mesh is a wrong result: these three change the mesh too.
        {"a region level", "2_refinementRegion-1_level 3\n", "", 2, false},
        {"the default refinement", "1_castellate-defaultRefinement 1 2\n", "", 0, false},
        {"the default wall layers", "2_layers-defaultWall-nSurfaceLayers 3\n", "", 1, false},
        {"a patch type's layer count", "1_wall-surfaceLayers 4\n", "1_wall-surfaceLayers 3\n", 0, false},
        {"cylinder radii", "1_cylindricalBackgroundMeshRadii 0.1 0.2 0.3\n", "", 0, false},
        {"cylinder grading", "2_cylindricalBackgroundMeshGrading 1 2\n", "", 1, false},
        {"cylinder warp", "2_cylindricalBackgroundMeshWarp 0.5\n", "", 2, false},
        {"feature-edge angle", "1_featureEdgesIncludedAngle 120\n", "1_featureEdgesIncludedAngle 95\n", 0, false},
        {"surface hook-up", "1_surfaceHookUp yes\n", "", 0, false},
        {"a pattern only", "([0-9]+)_snap-nSolveIter 7\n", "([0-9]+)_snap-nSolveIter 8\n", 2, true},
        {"an empty value list against none", "1_quality-minVol\n", "", 2, true},
        {"a keyword outside the lists", "1_rotationFrame 2\n", "", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto current = setupOf(base + c.thisText, 2);
        auto stored = setupOf(base + c.otherText, 2);
        EXPECT_EQ(current->compareMeshSettings(c.component, *stored), c.same);
    }
}

TEST(CompareMeshSettings, ComponentCount)
{
    auto two = setupOf(base, 2);
    auto three = setupOf(base, 3);
    // Unequal counts differ whatever is selected, even 4, which lies beyond both setups. With
    // equal counts, a selection beyond the components gives true, as in the table above.
    for (int component : {-1, 0, 1, 2, 3, 4})
        EXPECT_FALSE(two->compareMeshSettings(component, *three)) << component;

    auto none = setupOf("scaleFactor 1_mm\n", 0);
    // Without components the 1_snap line belongs to none and is ignored; scaleFactor still
    // decides, as the 1_m setup below shows.
    auto noneAgain = setupOf("scaleFactor 1_mm\n1_snap 0\n", 0);
    EXPECT_TRUE(none->compareMeshSettings(0, *noneAgain));
    auto otherScale = setupOf("scaleFactor 1_m\n", 0);
    EXPECT_FALSE(none->compareMeshSettings(0, *otherScale));
}

TEST(CompareMeshSettings, MeshRotation)
{
    struct Case
    {
        std::string thisText, otherText;
        bool same;
    };
    // A current setup without a rotation is not held against a stored 10 0 0. A current 0 0 0
    // equals a missing keyword, but only in that spelling: 0.0 0 0 differs.
    const Case cases[] = {
        {"", "1_meshRotation 10 0 0\n", true},
        {"1_meshRotation 0 0 0\n", "", true},
        {"1_meshRotation 0.0 0 0\n", "", false},
        {"1_meshRotation 10 0 0\n", "1_meshRotation 10 0 0\n", true},
        {"1_meshRotation 10 0 0\n", "1_meshRotation 0 0 10\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thisText + " / " + c.otherText);
        auto current = setupOf(c.thisText, 1);
        auto stored = setupOf(c.otherText, 1);
        EXPECT_EQ(current->compareMeshSettings(0, *stored), c.same);
    }
}

TEST(CompareMeshSettings, LayerThicknessOfTheOlderForm)
{
    struct Case
    {
        std::string thisText, otherText;
        bool same;
    };
    // The older finalLayerThickness 0.002 equals the pair of thicknessOf finalLayer and thickness
    // 0.002. With firstLayer the same number describes another layer and differs, and with
    // finalLayer and 0.003 the value itself differs.
    const Case cases[] = {
        {"1_layers-thicknessOf finalLayer\n1_layers-thickness 0.002\n", "1_layers-finalLayerThickness 0.002\n", true},
        {"1_layers-thicknessOf firstLayer\n1_layers-thickness 0.002\n", "1_layers-finalLayerThickness 0.002\n", false},
        {"1_layers-thicknessOf finalLayer\n1_layers-thickness 0.003\n", "1_layers-finalLayerThickness 0.002\n", false},
        {"1_layers-thicknessOf firstLayer\n1_layers-thickness 0.002\n",
         "1_layers-thicknessOf firstLayer\n1_layers-thickness 0.002\n", true},
        {"1_layers-thicknessOf firstLayer\n1_layers-thickness 0.002\n",
         "1_layers-thicknessOf finalLayer\n1_layers-thickness 0.002\n", false},
        {"1_layers-thicknessOf firstLayer\n1_layers-thickness 0.002\n",
         "1_layers-thicknessOf firstLayer\n1_layers-thickness 0.004\n", false},
        // Both in the older form: the thicknesses decide.
        {"1_layers-finalLayerThickness 0.002\n", "1_layers-finalLayerThickness 0.002\n", true},
        {"1_layers-finalLayerThickness 0.002\n", "1_layers-finalLayerThickness 0.001\n", false},
        {"", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thisText + " / " + c.otherText);
        auto current = setupOf(c.thisText, 1);
        auto stored = setupOf(c.otherText, 1);
        EXPECT_EQ(current->compareMeshSettings(0, *stored), c.same);
    }
}
