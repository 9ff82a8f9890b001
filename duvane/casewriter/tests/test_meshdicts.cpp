// Background, snappy and auxiliary meshing dictionaries: golden texts of the edge cases, and the
// real blockMesh, surfaceFeatureExtract, snappyHexMesh and decomposePar on what is written.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>

#include "MeshSetup.hpp"
#include "casewriter/CaseWriter.hpp"
#include "dictionary/DefaultDictionaries.hpp"
#include "mesh/GeometryExtents.hpp"

using namespace meshtest;
namespace fs = std::filesystem;

namespace {

// Extents for the box mesh tests: the same range on the three axes. The radius runs to hi and not
// to the corner at hi times sqrt(2), so the cylinder tests take cylinderOf instead.
DUVA::GeometryExtents box(double lo, double hi)
{
    DUVA::GeometryExtents e;
    e.total.x = e.total.y = e.total.z = {lo, hi};
    e.total.radius = {0, hi};
    e.total.axial = {lo, hi};
    return e;
}

// Only the radius and axial ranges are set, the two the O-grid is laid out from; total.x, y and z
// keep their defaults.
DUVA::GeometryExtents cylinderOf(double R, double amin, double amax)
{
    DUVA::GeometryExtents e;
    e.total.radius = {0, R};
    e.total.axial = {amin, amax};
    return e;
}

// Setup functions count components from 0, directories from 1: index 0 writes here, index 1 to
// component2.
const std::string blockMeshPath = "meshFactory/component1/constant/polyMesh/blockMeshDict";

// The minimal system files every OpenFOAM program needs in a case directory.
void addSystemFiles(DuvaneCase& session, const std::string& dir)
{
    // session.files takes over each new object under its own name, replacing a file already there.
    // dir is joined as plain text and must end in a slash; call this before writeAll, or the files
    // do not reach the disk.
    for (DUVA::FileWithHeader* file : std::initializer_list<DUVA::FileWithHeader*>{
             new DUVA::ControlDict(dir + "system/controlDict"), new DUVA::FvSchemes(dir + "system/fvSchemes"),
             new DUVA::FvSolution(dir + "system/fvSolution")})
        session.files[file->name].reset(file);
}

std::string tostring_vec(const std::array<double, 3>& v)
{
    std::ostringstream out;
    out << '(' << v[0] << ' ' << v[1] << ' ' << v[2] << ')';
    return out.str();
}

// Reads the number after the first nCells: of a blockMesh log; 7 is the length of that marker, and
// stoi skips the blanks that follow. Without the marker it gives -1, which fails the comparisons
// below and so gets the log printed.
int cellCount(const std::string& log)
{
    const size_t at = log.find("nCells:");
    return at == std::string::npos ? -1 : std::stoi(log.substr(at + 7));
}

}  // namespace

TEST(BackgroundMesh, BoxEndsOnCellMultiplesWithOneCellMargin)
{
    // Row one by hand: 0.03 .. 0.27 widens to the cell multiples 0 .. 0.3, one more cell on either
    // side gives -0.1 .. 0.4, and 0.5 / 0.1 is 5 cells. In row two 0 .. 0.2 already ends on
    // multiples and still gets its margin: -0.1 .. 0.3, 4 cells.
    struct Case
    {
        double lo, hi;
        std::string first, last, hex;
    } cases[] = {
        {0.03, 0.27, "(-0.1 -0.1 -0.1)", "(-0.1 0.4 0.4)", "hex (0 1 2 3 4 5 6 7) (5 5 5) simpleGrading (1 1 1)"},
        {0, 0.2, "(-0.1 -0.1 -0.1)", "(-0.1 0.3 0.3)", "hex (0 1 2 3 4 5 6 7) (4 4 4) simpleGrading (1 1 1)"},
    };
    for (const Case& c : cases) {
        DuvaneCase session;
        setup_nyra_blockMeshDict_ortho(session, 0, {0.1, 0.1, 0.1}, box(c.lo, c.hi), {0, 0, 1}, {9, 9, 9}, {0, 0, 0});
        DUVA::File* dict = dynamic_cast<DUVA::File*>(session.files.at(blockMeshPath).get());
        ASSERT_TRUE(dict);
        DUVA::Item* vertices = find(dict, "vertices");
        ASSERT_EQ(vertices->children.size(), 8u);
        EXPECT_EQ(vertices->children[0]->value, c.first);
        // Vertex 0 is the lowest corner and vertex 7, by OpenFOAM's hex numbering, the one with
        // low x and high y and z, hence -0.1 first.
        EXPECT_EQ(vertices->children[7]->value, c.last);
        EXPECT_EQ(elements(dict, "blocks"), c.hex);
        EXPECT_EQ(value(find(dict, "boundary"), "defaultPatch/type"), "patch");
        // The six faces close the block, so the whole outside belongs to defaultPatch and
        // blockMesh has none left over to collect itself.
        EXPECT_EQ(elements(find(dict, "boundary"), "defaultPatch/faces"),
                  "(3 7 6 2) (0 4 7 3) (1 5 4 0) (0 3 2 1) (4 5 6 7) (2 6 5 1)");
    }
}

// Cell counts: no cell larger than asked, whatever the rounding of the quotient of block length
// and cell size (0.6 / 0.1 is 5.999999999999999, 1.2 / 0.1 is 12.000000000000002).
TEST(BackgroundMesh, BoxCellsNeverExceedTheSizeAsked)
{
    struct Case
    {
        std::array<double, 2> x, y, z;
        double size;
        std::string hex;
        int cells;
    } cases[] = {
        // x -0.1 .. 0.5: 6 cells (truncation gave 5), y -0.1 .. 1.1: 12 (ceil alone 13), z 0.1 .. 1.3: 12 (truncation 11).
        {{0.01, 0.37}, {0.05, 0.95}, {0.21, 1.12}, 0.1, "hex (0 1 2 3 4 5 6 7) (6 12 12) simpleGrading (1 1 1)", 864},
        // A 1.4 m block of 0.1 m cells: 14, not 13.
        {{-1.95, -0.85}, {0, 0.2}, {0, 0.2}, 0.1, "hex (0 1 2 3 4 5 6 7) (14 4 4) simpleGrading (1 1 1)", 224},
        {{0.11, 0.67}, {0.01, 0.17}, {0.11, 1.42}, 0.05, "hex (0 1 2 3 4 5 6 7) (14 6 29) simpleGrading (1 1 1)", 2436},
    };
    // The last row by hand, with 0.05 cells: x 0.11 .. 0.67 widens to 0.1 .. 0.7 and with the
    // margin to 0.05 .. 0.75, 14 cells; y goes from -0.05 to 0.25, 6 cells; z from 0.05 to 1.5, 29
    // cells. The product 14 * 6 * 29 is the 2436 expected of blockMesh.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        DuvaneCase session;
        DUVA::GeometryExtents e;
        e.total.x = c.x;
        e.total.y = c.y;
        e.total.z = c.z;
        setup_nyra_blockMeshDict_ortho(session, 0, {c.size, c.size, c.size}, e, {0, 0, 1}, {0, 0, 0}, {0, 0, 0});
        DUVA::File* dict = dynamic_cast<DUVA::File*>(session.files.at(blockMeshPath).get());
        ASSERT_TRUE(dict);
        EXPECT_EQ(elements(dict, "blocks"), c.hex);

        // blockMesh makes as many cells, none larger than the size asked.
        testsupport::ScratchDir dir("cwmesh-cells");
        addSystemFiles(session, "meshFactory/component1/");
        ASSERT_TRUE(writeAll(session, dir.path()));
        std::string log;
        ASSERT_EQ(foam("blockMesh -case " + dir / "meshFactory/component1", log), 0) << log;
        EXPECT_EQ(cellCount(log), c.cells) << log;
    }
}

// The O-grid's axial count takes the same tolerance: -0.1 .. 1.1 in 0.1 cells is 12, not 13.
TEST(BackgroundMesh, CylinderAxialCountWithinRoundingOfAWholeNumber)
{
    DuvaneCase session;
    DUVA::setup::CylindricalBackgroundMesh cylinder;
    cylinder.grading = {1, 1};
    setup_nyra_blockMeshDict_cyl(session, 0, {0.1, 0.1, 0.1}, cylinderOf(0.5, 0.05, 0.95), cylinder, {0, 0, 1},
                                 {0, 0, 0}, {0, 0, 0});
    DUVA::File* dict = dynamic_cast<DUVA::File*>(session.files.at(blockMeshPath).get());
    const std::string core = find(dict, "blocks")->children[0]->value;
    // Cuts the counts out of the hex entry: the start skips the closing bracket and blank after
    // the vertex list, and the length runs up to and including the bracket before simpleGrading,
    // leaving (2 2 12).
    EXPECT_EQ(core.substr(core.find(") (") + 2, core.find(") simple") - core.find(") (") - 1), "(2 2 12)") << core;
}

TEST(BackgroundMesh, MeshRotationTurnsTheBox)
{
    DuvaneCase session;
    // A point at 0.5 with cells of 1 widens to 0 .. 1 and with the margin to -1 .. 2, which gives
    // the corner turned below. Index 1 makes the file land in component2.
    setup_nyra_blockMeshDict_ortho(session, 1, {1, 1, 1}, box(0.5, 0.5), {0, 0, 1}, {0, 0, 0}, {90, 0, 0});
    DUVA::File* dict = dynamic_cast<DUVA::File*>(
        session.files.at("meshFactory/component2/constant/polyMesh/blockMeshDict").get());
    // (x1 y0 z0) = (2 -1 -1) turned by 90 degrees about z (pi taken as 3.14159265359).
    EXPECT_EQ(find(dict, "vertices")->children[1]->value, "(1 2 -1)");
}

TEST(BackgroundMesh, CylinderRadiiDefaultsAndWarnings)
{
    struct Case
    {
        std::array<double, 3> radii;
        double R;
        std::string vertex16, warning;
    } cases[] = {
        {{0, 0, 0}, 1, "(-0.714178 -0.714178 -1)", ""},
        {{0, 0, 0.9}, 1, "(-0.636396 -0.636396 -1)",
         "Outer radius r2 = 0.9 is inside the component geometry (max radius = 1)."},
        {{0.5, 0.4, 1.1}, 1, "(-0.777817 -0.777817 -1)",
         "Inner radius r0 = 0.5 is beyond middle radius r1 = 0.4, which will most likely result in invalid mesh."},
        {{0, 2, 1.1}, 1, "(-0.777817 -0.777817 -1)",
         "Middle radius r1 = 2 is beyond outer radius r2 = 1.1, which will most likely result in invalid mesh."},
    };
    // Vertices 16 to 23 form the outer ring, and 16 lies on the diagonal at r2 / sqrt(2). A zero
    // radius asks for the default: 0.714178 * sqrt(2) = 1.01, one percent beyond R = 1. A given
    // radius is kept even when it draws a warning: 0.9 / sqrt(2) = 0.636396.
    for (const Case& c : cases) {
        DuvaneCase session;
        DUVA::setup::CylindricalBackgroundMesh cylinder;
        cylinder.radii = c.radii;
        cylinder.grading = {1, 1};
        setup_nyra_blockMeshDict_cyl(session, 0, {0.1, 0.1, 1}, cylinderOf(c.R, 0, 0), cylinder, {0, 0, 1}, {0, 0, 0},
                                     {0, 0, 0});
        std::vector<std::string> warnings;
        std::pair<int, std::string> message;
        while (session.pop_message(message))
            if (message.first == 2) warnings.push_back(message.second);
        EXPECT_EQ(warnings.size(), c.warning.empty() ? 0u : 1u) << c.warning;
        if (!c.warning.empty() && !warnings.empty()) EXPECT_EQ(warnings[0], c.warning);
        DUVA::File* dict = dynamic_cast<DUVA::File*>(session.files.at(blockMeshPath).get());
        ASSERT_EQ(find(dict, "vertices")->children.size(), 24u);
        EXPECT_EQ(find(dict, "vertices")->children[16]->value, c.vertex16);
    }
}

TEST(BackgroundMesh, CylinderArcsCountsAndBlocks)
{
    DuvaneCase session;
    DUVA::setup::CylindricalBackgroundMesh cylinder;
    cylinder.radii = {0.2, 0.21, 1};
    cylinder.grading = {2, 3};
    setup_nyra_blockMeshDict_cyl(session, 0, {0.1, 0.1, 0.5}, cylinderOf(0.9, 0, 1), cylinder, {0, 0, 1}, {0, 0, 0},
                                 {0, 0, 0});
    DUVA::File* dict = dynamic_cast<DUVA::File*>(session.files.at(blockMeshPath).get());
    // Eight arcs for the middle ring and eight for the outer one, four at each axial end; without
    // warp the core keeps straight sides.
    EXPECT_EQ(find(dict, "edges")->children.size(), 16u);
    DUVA::Item* blocks = find(dict, "blocks");
    ASSERT_EQ(blocks->children.size(), 9u);
    // nCore = ceil(0.2 sqrt2 / 0.1) = 3, axial -0.5 .. 1.5 in 4, middle ring thinner than a cell: 1, outer 8.
    EXPECT_EQ(blocks->children[0]->value, "hex (0 1 2 3 4 5 6 7) (3 3 4) simpleGrading (1 1 1)");
    EXPECT_EQ(blocks->children[1]->value, "hex (3 2 10 11 7 6 14 15) (3 1 4) simpleGrading (1 2 1)");
    EXPECT_EQ(blocks->children[8]->value, "hex (10 9 17 18 14 13 21 22) (3 8 4) simpleGrading (1 3 1)");
    // Nine block ends on each of the two axial sides and four outer faces: 2 * 9 + 4 = 22.
    EXPECT_EQ(find(find(dict, "boundary"), "defaultPatch/faces")->children.size(), 22u);

    cylinder.warp = 0.5;
    setup_nyra_blockMeshDict_cyl(session, 0, {0.1, 0.1, 0.5}, cylinderOf(0.9, 0, 1), cylinder, {0, 0, 1}, {0, 0, 0},
                                 {0, 0, 0});
    // Fetched again because the second call writes under the same path; pointers into the first
    // dictionary must not be used after it.
    dict = dynamic_cast<DUVA::File*>(session.files.at(blockMeshPath).get());
    DUVA::Item* edges = find(dict, "edges");
    // Warp bows the core's sides outward and adds eight arcs to the sixteen. s0 = 0.2 / sqrt(2) is
    // where the straight side lies, so with w = 0.5 the arc passes through 0.141421 + 0.058579 *
    // 0.5 = 0.170711; w = 1 would put it on the circle of radius r0.
    ASSERT_EQ(edges->children.size(), 24u);
    // d = s0 + (r0 - s0) w with s0 = 0.141421
    EXPECT_EQ(edges->children[0]->value, "arc 0 1 (0 -0.170711 -0.5)");
}

TEST(BackgroundMesh, NothingMeasuredGivesAFiniteMesh)
{
    DuvaneCase session;
    // Default extents hold no measured geometry. The two cells an axis gets are the margin on
    // either side of a range without length; the O-grid core still gets one cell across.
    setup_nyra_blockMeshDict_ortho(session, 0, {0.1, 0.1, 0.1}, DUVA::GeometryExtents(), {0, 0, 1}, {0, 0, 0}, {0, 0, 0});
    DUVA::File* dict = dynamic_cast<DUVA::File*>(session.files.at(blockMeshPath).get());
    EXPECT_EQ(elements(dict, "blocks"), "hex (0 1 2 3 4 5 6 7) (2 2 2) simpleGrading (1 1 1)");
    DUVA::setup::CylindricalBackgroundMesh cylinder;
    setup_nyra_blockMeshDict_cyl(session, 0, {0.1, 0.1, 0.1}, DUVA::GeometryExtents(), cylinder, {0, 0, 1}, {0, 0, 0},
                                 {0, 0, 0});
    dict = dynamic_cast<DUVA::File*>(session.files.at(blockMeshPath).get());
    EXPECT_EQ(find(dict, "blocks")->children[0]->value, "hex (0 1 2 3 4 5 6 7) (1 1 2) simpleGrading (1 1 1)");
}

TEST(BackgroundMesh, BlockMeshMeshesBothKinds)
{
    testsupport::ScratchDir dir("cwmesh-block");
    DuvaneCase session;
    // Two components in one session cover both generators: 5 * 5 * 5 = 125 cells for the box, and
    // an O-grid about the x axis, turned by 10 degrees and with a warped core, for which checkMesh
    // judges the cell shapes.
    setup_nyra_blockMeshDict_ortho(session, 0, {0.1, 0.1, 0.1}, box(0.03, 0.27), {0, 0, 1}, {0, 0, 0}, {0, 0, 0});
    DUVA::setup::CylindricalBackgroundMesh cylinder;
    cylinder.grading = {1, 1};
    cylinder.warp = 0.3;
    setup_nyra_blockMeshDict_cyl(session, 1, {0.1, 0.1, 0.2}, cylinderOf(0.5, 0, 0.4), cylinder, {1, 0, 0},
                                 {0, 0, 0}, {0, 10, 0});
    addSystemFiles(session, "meshFactory/component1/");
    addSystemFiles(session, "meshFactory/component2/");
    ASSERT_TRUE(writeAll(session, dir.path()));

    std::string log;
    ASSERT_EQ(foam("blockMesh -case " + dir / "meshFactory/component1", log), 0) << log;
    EXPECT_EQ(cellCount(log), 125) << log;
    ASSERT_EQ(foam("blockMesh -case " + dir / "meshFactory/component2", log), 0) << log;
    EXPECT_GT(cellCount(log), 0) << log;
    // checkMesh reads the mesh that blockMesh has just written, so it has to come second. Its
    // closing line, and not the exit status alone, tells whether the mesh passed.
    ASSERT_EQ(foam("checkMesh -case " + dir / "meshFactory/component2", log), 0) << log;
    EXPECT_NE(log.find("Mesh OK."), std::string::npos) << log;
}

namespace {

// n is the directory number, one more than the component index handed to
// setup_nyra_snappyHexMeshDict.
const std::string snappyPath(int n) { return "meshFactory/component" + std::to_string(n) + "/system/snappyHexMeshDict"; }

}  // namespace

// The other tests of this group change keys of this base setup; when it does not read as valid,
// look here first, since their failures may follow from it.
TEST(SnappyDictionary, BaseSetupReadsClean)
{
    Built b;
    EXPECT_TRUE(b.setup->valid);
}

TEST(SnappyDictionary, PatchesRegionsAndRefinement)
{
    Built b({{"2_bladeCap", "cap"},
             {"2_patch-cap-refinementSurfaces", "2 3"},
             {"2_patch-cap-gapRefinementLevel", "5"},
             {"2_bladeCap-clearance", "0.001"},
             {"2_addLayers", "no"},
             {"2_patch-hub-surfaceLayers", "4"},
             {"2_numberOfRefinementRegions", "1"},
             {"2_refinementRegion-1_type", "sphere"},
             {"2_refinementRegion-1_sphere-centre", "0 0 0.5"},
             {"2_refinementRegion-1_sphere-radius", "0.2"},
             {"2_refinementRegion-1_level", "3"},
             {"2_refinementRegion-1_mode", "outside"},
             {"2_layers-thicknessOf", "firstLayer"},
             {"2_layers-thickness", "0.001"},
             {"2_layers-minMedialAxisAngle", "80"}});
    ASSERT_TRUE(setup_nyra_snappyHexMeshDict(b.session, 1, *b.setup));
    DUVA::File* dict = b.file(snappyPath(2));
    ASSERT_TRUE(dict);
    EXPECT_EQ(value(dict, "addLayers"), "false");
    EXPECT_EQ(value(dict, "geometry/surface.stl/type"), "triSurfaceMesh");
    // A quoted key is the region's name in the STL file; name is the mesh patch, put together from
    // component, patch and kind. A bladeCap becomes a wall.
    EXPECT_EQ(value(dict, "geometry/surface.stl/regions/\"cap\"/name"), "rotor_cap_wall");
    EXPECT_EQ(value(dict, "geometry/surface.stl/regions/\"blade\"/name"), "rotor_blade_wall");
    // The clearance ratio is 8 * 0.04 / 0.001 = 320 and log2 of it 8.3, cut to 8, above the
    // patch's own 2 3, so both levels become 8. The increment is 5 - 3 = 2, from the maximum the
    // setup gave; the raised 8 would turn it negative.
    DUVA::Item* cap = find(dict, "castellatedMeshControls/refinementSurfaces/surface.stl/regions/\"cap\"");
    // Clearance level int(log2(8 * 0.04 / 0.001)) = 8 raises the minimum; the increment keeps the patch's own maximum.
    EXPECT_EQ(entries(cap), "level (8 8);\ngapLevelIncrement 2;\n");
    EXPECT_EQ(value(dict, "geometry/refinementRegion1/type"), "searchableSphere");
    EXPECT_EQ(value(dict, "geometry/refinementRegion1/radius"), "0.2");
    // snappyHexMesh reads pairs of distance and level here; in the modes inside and outside only
    // the level counts, so the distance 1 has no effect.
    EXPECT_EQ(entries(find(dict, "castellatedMeshControls/refinementRegions/refinementRegion1")),
              "mode outside;\nlevels ((1 3));\n");
    DUVA::Item* layers = find(dict, "addLayersControls");
    EXPECT_FALSE(find(layers, "finalLayerThickness"));
    EXPECT_EQ(value(layers, "firstLayerThickness"), "0.001");
    EXPECT_EQ(entries(find(layers, "layers")), "");
    EXPECT_EQ(value(layers, "nRelaxedIter"), value(layers, "nRelaxIter"));
    // v1912's own name for the angle, so snappyHexMesh takes the setup's value without a warning.
    EXPECT_EQ(value(layers, "minMedialAxisAngle"), "80");
    EXPECT_EQ(value(dict, "castellatedMeshControls/locationInMesh"), "(0 0 0.5)");
    // surfaceFeatureExtract derives this file name from surface.stl, so the two dictionaries have
    // to agree on it.
    EXPECT_EQ(value(find(dict, "castellatedMeshControls/features")->children[0], "file"), "\"surface.eMesh\"");
}

// Every snapping and quality setting of the setup reaches the dictionary, the defaults included.
TEST(SnappyDictionary, SnapAndQualitySettingsOfTheSetup)
{
    struct Case
    {
        const char* key;
        const char* given;
        const char* entry;
        const char* written;
        const char* byDefault;
    } cases[] = {
        {"2_snap-explicitFeatureSnap", "no", "snapControls/explicitFeatureSnap", "false", "true"},
        {"2_snap-implicitFeatureSnap", "no", "snapControls/implicitFeatureSnap", "false", "true"},
        {"2_snap-tolerance", "3.5", "snapControls/tolerance", "3.5", "2"},
        {"2_quality-nSmoothScale", "2", "meshQualityControls/nSmoothScale", "2", "4"},
        {"2_quality-errorReduction", "0.5", "meshQualityControls/errorReduction", "0.5", "0.75"},
        {"2_quality-maxNonOrtho", "70", "meshQualityControls/maxNonOrtho", "70", "65"},
    };
    // One dictionary made from the unchanged base setup supplies the defaults; each row then
    // changes one key in a setup of its own, so the settings cannot mask one another.
    Built defaults;
    ASSERT_TRUE(setup_nyra_snappyHexMeshDict(defaults.session, 1, *defaults.setup));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(value(defaults.file(snappyPath(2)), c.entry), c.byDefault);
        Built b(Changes{{c.key, c.given}});
        // An empty list shows that the setup reader accepted the key and value; it is taken before
        // the writer runs, so a complaint here comes from reading.
        EXPECT_EQ(b.take(3), std::vector<std::string>{});
        ASSERT_TRUE(setup_nyra_snappyHexMeshDict(b.session, 1, *b.setup));
        EXPECT_EQ(value(b.file(snappyPath(2)), c.entry), c.written);
    }
}

TEST(SnappyDictionary, BoundingBoxNamesAndLayers)
{
    // Without a bounding box a patch named like one of its sides is a region of the surface, in
    // the geometry and in the refinement alike: no refinement surface that no geometry carries.
    Built b({{"1_inlet", "bb_inlet"},
             {"1_patch-bb_inlet-refinementSurfaces", "2 3"},
             {"1_addLayers", "yes"},
             {"1_patch-casing-surfaceLayers", "4"}});
    ASSERT_TRUE(setup_nyra_snappyHexMeshDict(b.session, 0, *b.setup));
    DUVA::File* dict = b.file(snappyPath(1));
    EXPECT_EQ(value(dict, "geometry/surface.stl/regions/\"bb_inlet\"/name"), "duct_bb_inlet");
    EXPECT_FALSE(find(dict, "geometry/bb_inlet"));
    EXPECT_FALSE(find(dict, "castellatedMeshControls/refinementSurfaces/duct_bb_inlet"));
    EXPECT_EQ(value(dict, "castellatedMeshControls/refinementSurfaces/surface.stl/regions/\"bb_inlet\"/level"), "(2 3)");
    // Layers are listed by mesh patch name, here duct_casing_wall, where refinement uses the
    // region's own name, because snappyHexMesh grows layers on the patches of the mesh.
    EXPECT_EQ(value(dict, "addLayersControls/layers/duct_casing_wall/nSurfaceLayers"), "4");
    EXPECT_EQ(value(dict, "addLayersControls/finalLayerThickness"), "0.25");
}

TEST(SnappyDictionary, BoundingBoxSidesArePlates)
{
    Built b({{"boundingBox", "yes"},
             {"boundingBox-point1", "-1 -2 -3"},
             {"boundingBox-point2", "4 5 6"},
             {"1_componentName", "bounding-box"},
             {"1_inlet", "bb_inlet"},
             {"1_wall", "x_max"}});
    ASSERT_TRUE(setup_nyra_snappyHexMeshDict(b.session, 0, *b.setup));
    DUVA::File* dict = b.file(snappyPath(1));
    DUVA::Item* plate = find(dict, "geometry/x_max");
    ASSERT_TRUE(plate);
    EXPECT_EQ(value(plate, "name"), "bounding-box_x_max_wall");
    EXPECT_EQ(value(plate, "type"), "searchablePlate");
    // x_max is side 4 in the setup's numbering. The expected text comes from the setup's own
    // functions, so this checks that the right side is written, not how a plate's numbers are
    // computed.
    EXPECT_EQ(value(plate, "origin"), tostring_vec(b.setup->searchablePlateOrigin(4)));
    EXPECT_EQ(value(plate, "span"), tostring_vec(b.setup->searchablePlateSpan(4)));
    EXPECT_TRUE(find(dict, "geometry/bb_inlet"));
    EXPECT_FALSE(find(dict, "geometry/surface.stl/regions/\"x_max\""));
    EXPECT_TRUE(find(dict, "geometry/surface.stl/regions/\"toRotor\""));
    // Plates stand beside surface.stl under the patch name, not under the geometry key x_max:
    // snappyHexMesh looks refinement surfaces up by the name entry.
    EXPECT_TRUE(find(dict, "castellatedMeshControls/refinementSurfaces/bounding-box_x_max_wall"));
    EXPECT_FALSE(find(dict, "castellatedMeshControls/refinementSurfaces/surface.stl/regions/\"x_max\""));

    // Only the first component is the box: a side's name in another one names a surface region.
    Built second({{"boundingBox", "yes"}, {"1_componentName", "bounding-box"}, {"2_outlet", "x_max"}});
    ASSERT_TRUE(setup_nyra_snappyHexMeshDict(second.session, 1, *second.setup));
    dict = second.file(snappyPath(2));
    EXPECT_FALSE(find(dict, "geometry/x_max"));
    EXPECT_EQ(value(dict, "geometry/surface.stl/regions/\"x_max\"/name"), "rotor_x_max_outlet");
    EXPECT_FALSE(find(dict, "castellatedMeshControls/refinementSurfaces/rotor_x_max_outlet"));
    EXPECT_TRUE(find(dict, "castellatedMeshControls/refinementSurfaces/surface.stl/regions/\"x_max\"/level"));
}

TEST(SnappyDictionary, ComponentWithoutPatches)
{
    Built b({{"1_inlet", ""}, {"1_wall", ""}, {"1_2_outletInterface", ""}});
    ASSERT_TRUE(setup_nyra_snappyHexMeshDict(b.session, 0, *b.setup));
    DUVA::File* dict = b.file(snappyPath(1));
    EXPECT_EQ(entries(find(dict, "geometry/surface.stl/regions")), "");
    EXPECT_EQ(entries(find(dict, "castellatedMeshControls/refinementSurfaces/surface.stl/regions")), "");
}

TEST(SnappyDictionary, PatchNameThatIsNoPlainWordIsRefused)
{
    Built b(Changes{{"1_wall", "\"casing;#include\""}});
    // A quote or a semicolon ends a word or an entry in OpenFOAM's dictionary syntax, so the
    // writer refuses such a name instead of trying to escape it.
    EXPECT_FALSE(setup_nyra_snappyHexMeshDict(b.session, 0, *b.setup));
    // The refusal leaves no file in the session, so a later writeAll cannot put a half-made
    // dictionary on disk.
    EXPECT_FALSE(b.has(snappyPath(1)));
    const auto errors = b.take(3);
    ASSERT_EQ(errors.size(), 1u);
    // The setup reader takes "#" as the start of a comment; what is left is still no plain name.
    EXPECT_NE(errors[0].find("\"casing;\""), std::string::npos) << errors[0];
}

// The written background, feature-extraction and snappy dictionaries mesh a cube in its component case.
TEST(SnappyDictionary, SnappyHexMeshMeshesACube)
{
    Built b({{"numberOfRegions", "1"},
             {"1_componentName", "cube"},
             {"1_wall", "walls"},
             {"1_outlet", "out"},
             {"1_2_outletInterface", ""},
             {"1_backgroundMeshSize", "0.25 0.25 0.25"},
             {"1_internalPoint", "0.51 0.52 0.53"},
             {"1_castellate-maxGlobalCells", "100000"},
             {"1_castellate-minRefinementCells", "0"},
             {"1_patch-walls-refinementSurfaces", "0 1"},
             {"1_patch-in-refinementSurfaces", "0 0"},
             {"1_patch-out-refinementSurfaces", "0 0"},
             {"1_addLayers", "yes"},
             {"1_patch-walls-surfaceLayers", "1"},
             {"type", "stator"}});
    NYRAInputfile& setup = *b.setup;
    // Cells of 0.25 around 0 .. 1 span -0.25 .. 1.25, six along an axis, with faces at multiples
    // of 0.25 and, after one refinement, of 0.125. The internal point 0.51 0.52 0.53 avoids them,
    // as snappyHexMesh needs a point inside a cell and not on a face.
    setup_nyra_blockMeshDict_ortho(b.session, 0, setup.components[0].backgroundMeshSize, box(0, 1), {0, 0, 1},
                                   {0, 0, 0}, {0, 0, 0});
    ASSERT_TRUE(setup_nyra_snappyHexMeshDict(b.session, 0, setup));
    ASSERT_TRUE(setupSurfaceFeatureExtractDict(b.session, setup));
    addSystemFiles(b.session, "meshFactory/component1/");

    testsupport::ScratchDir dir("cwmesh-snappy");
    ASSERT_TRUE(writeAll(b.session, dir.path()));
    const std::string component = dir / "meshFactory/component1";
    // The STL is not part of the session and is put in place by hand, under the name the
    // dictionaries expect, before surfaceFeatureExtract reads it.
    fs::create_directories(component + "/constant/triSurface");
    fs::copy_file(fixtureDir() + "cube.stl", component + "/constant/triSurface/surface.stl");

    std::string log;
    // The order is fixed: blockMesh makes the background mesh, surfaceFeatureExtract the
    // surface.eMesh, and snappyHexMesh needs both. With -overwrite the result goes into
    // constant/polyMesh, where boundary is read below, instead of a new time directory.
    ASSERT_EQ(foam("blockMesh -case " + component, log), 0) << log;
    ASSERT_EQ(foam("surfaceFeatureExtract -case " + component, log), 0) << log;
    EXPECT_EQ(log.find("IOWarning"), std::string::npos) << log;
    ASSERT_TRUE(fs::exists(component + "/constant/triSurface/surface.eMesh")) << log;
    ASSERT_EQ(foam("snappyHexMesh -overwrite -case " + component, log), 0) << log;
    EXPECT_NE(log.find("Finished meshing without any errors"), std::string::npos) << log;
    // The layer step reads every layer setting under its current name: no compatibility warning.
    EXPECT_EQ(log.find("IOWarning"), std::string::npos) << log;
    EXPECT_NE(log.find("Layer addition iteration"), std::string::npos) << log;
    const std::string boundary = testsupport::read_file(component + "/constant/polyMesh/boundary");
    for (const char* patch : {"cube_in_inlet", "cube_out_outlet", "cube_walls_wall"})
        EXPECT_NE(boundary.find(patch), std::string::npos) << patch << "\n" << boundary;
}

// A patch named like a bounding-box side in a setup without a bounding box: snappyHexMesh uses
// every refinement entry and refines that patch as the setup asks, not at the surface's default.
TEST(SnappyDictionary, SnappyHexMeshUsesEveryRefinementEntryOfAPatchNamedXMax)
{
    Built b({{"numberOfRegions", "1"},
             {"1_componentName", "cube"},
             {"1_wall", "walls"},
             {"1_outlet", "x_max"},
             {"1_2_outletInterface", ""},
             {"1_backgroundMeshSize", "0.25 0.25 0.25"},
             {"1_internalPoint", "0.51 0.52 0.53"},
             {"1_castellate-minRefinementCells", "0"},
             {"1_patch-walls-refinementSurfaces", "0 0"},
             {"1_patch-in-refinementSurfaces", "0 0"},
             {"1_patch-x_max-refinementSurfaces", "0 0"},
             {"type", "stator"}});
    NYRAInputfile& setup = *b.setup;
    setup_nyra_blockMeshDict_ortho(b.session, 0, setup.components[0].backgroundMeshSize, box(0, 1), {0, 0, 1},
                                   {0, 0, 0}, {0, 0, 0});
    ASSERT_TRUE(setup_nyra_snappyHexMeshDict(b.session, 0, setup));
    ASSERT_TRUE(setupSurfaceFeatureExtractDict(b.session, setup));
    addSystemFiles(b.session, "meshFactory/component1/");

    testsupport::ScratchDir dir("cwmesh-xmax");
    ASSERT_TRUE(writeAll(b.session, dir.path()));
    const std::string component = dir / "meshFactory/component1";
    fs::create_directories(component + "/constant/triSurface");
    // The cube's outlet face as the surface region x_max.
    std::string stl = testsupport::read_file(fixtureDir() + "cube.stl");
    // Renames the region in its opening and closing line. The line break in the search keeps
    // longer names starting with out from matching and stays in the text, as from.size() leaves it
    // out of the replacement. If a line is not found, replace throws and the test fails.
    for (const char* solid : {"solid ", "endsolid "}) {
        const std::string from = std::string(solid) + "out", to = std::string(solid) + "x_max";
        stl.replace(stl.find(from + "\n"), from.size(), to);
    }
    testsupport::write_file(component + "/constant/triSurface/surface.stl", stl);

    std::string log;
    ASSERT_EQ(foam("blockMesh -case " + component, log), 0) << log;
    ASSERT_EQ(foam("surfaceFeatureExtract -case " + component, log), 0) << log;
    ASSERT_EQ(foam("snappyHexMesh -overwrite -case " + component, log), 0) << log;
    // An entry that matches no surface only draws this warning and does not change the exit
    // status, so the log has to be searched for it.
    EXPECT_EQ(log.find("Not all entries in refinementSurfaces dictionary were used"), std::string::npos) << log;
    EXPECT_EQ(log.find("IOWarning"), std::string::npos) << log;
    EXPECT_NE(log.find("Finished meshing without any errors"), std::string::npos) << log;
    // Level 0 everywhere: the surfaces refine no cell (the surface's default (1 4) would).
    EXPECT_TRUE(std::regex_search(log, std::regex("Marked for refinement due to surface intersection *: 0 cells")))
        << log;
    const std::string boundary = testsupport::read_file(component + "/constant/polyMesh/boundary");
    EXPECT_NE(boundary.find("cube_x_max_outlet"), std::string::npos) << boundary;
}

// The decomposition dictionary splits a background mesh with scotch; that needs the project's real
// decomposition library (Debian's is a stub), looked for in this build, then in the main build.
TEST(MeshAuxiliary, DecomposeParSplitsWithScotch)
{
    std::string scotch;
    // The first directory holding the library wins, since scotch is then no longer empty. Finding
    // none skips the test, because a missing library is a matter of the build and not of the
    // dictionary.
    for (const std::string dir : {std::string(DUVANE_BINARY_DIR) + "/lib/openfoam", std::string(DUVANE_SOURCE_DIR) + "/build/lib/openfoam"})
        if (scotch.empty() && fs::exists(dir + "/libscotchDecomp.so")) scotch = dir;
    if (scotch.empty()) GTEST_SKIP() << "no scotch decomposition library built";

    Built b(Changes{{"processors", "2"}});
    setup_nyra_blockMeshDict_ortho(b.session, 0, {0.1, 0.1, 0.1}, box(0.03, 0.27), {0, 0, 1}, {0, 0, 0}, {0, 0, 0});
    ASSERT_TRUE(setupDecomposeParDict(b.session, *b.setup));
    addSystemFiles(b.session, "meshFactory/component1/");
    testsupport::ScratchDir dir("cwmesh-decompose");
    ASSERT_TRUE(writeAll(b.session, dir.path()));
    const std::string component = dir / "meshFactory/component1";
    std::string log;
    ASSERT_EQ(foam("blockMesh -case " + component, log), 0) << log;
    // env sets the search path for this one command, so the loader meets the library found above
    // before the system's own. blockMesh has to run first, as decomposePar splits an existing
    // mesh.
    ASSERT_EQ(foam("env LD_LIBRARY_PATH=" + scotch + " decomposePar -force -case " + component, log), 0) << log;
    EXPECT_NE(log.find("Selecting decompositionMethod scotch [2]"), std::string::npos) << log;
    // Processor directories count from 0, so processor1 is the second of the two parts.
    EXPECT_TRUE(fs::exists(component + "/processor1/constant/polyMesh")) << log;
}
