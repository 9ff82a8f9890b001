// Extents of patches: areas, outward area vectors, centres and the ranges in rotated frames.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TestSupport.hpp"
#include "mesh/RegionMesh.hpp"
#include "runtime/DuvaneCase.hpp"

using DUVA::GeometryExtents;
using DUVA::RegionMesh;
using DUVA::simpleGeometryExtents;

namespace {

// A mesh filled by hand; the readers are not needed here.
class HandMesh : public RegionMesh
{
public:
    HandMesh() : RegionMesh("hand") {}
    bool readMesh(void*, const std::string&, int) override { return true; }
    bool readRegionMesh(void*, const std::string&, const std::string&, int) override { return true; }

    // Adds a patch to the last region. Each polygon gets fresh copies of its vertices, so faces
    // never share points and the cube built from six squares has 24 points, not 8.
    void patch(const std::string& name, const std::vector<std::vector<Point>>& polygons)
    {
        // back() needs an existing region, so the first call opens one. Later calls extend the
        // last region; a test that wants a second region calls appendRegion itself.
        if (regions.empty()) appendRegion({});
        Patch p;
        p.name = name;
        // Taken before the faces are pushed, since a patch is a contiguous run: a second patch
        // after a single face starts at 1.
        p.startFace = std::int32_t(faces.back().size());
        for (const auto& polygon : polygons) {
            std::vector<std::int32_t> face;
            for (const Point& v : polygon) {
                face.push_back(std::int32_t(points.back().size()));
                points.back().push_back(v);
            }
            faces.back().push_back(face);
        }
        p.nFaces = std::int32_t(polygons.size());
        patches.back().push_back(p);
    }
};

// Six squares in the order z=0, z=1, y=0, y=1, x=0, x=1, each wound so that its right-hand normal
// points out of the cube. The first has edges (0,1,0) and (1,0,0), whose cross product is
// (0,0,-1). Turning one square round would stop the area vectors from cancelling.
std::vector<std::vector<RegionMesh::Point>> unitCube()
{
    return {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
            {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}},
            {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}};
}

// An empty range is inverted, from +inf to -inf, so the first finite value taken by min and max
// replaces both ends.
void expectEmpty(const simpleGeometryExtents& e)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(e.count, 0);
    EXPECT_EQ(e.area, 0);
    for (const auto& range : {e.radius, e.axial, e.x, e.y, e.z}) {
        EXPECT_EQ(range[0], inf);
        EXPECT_EQ(range[1], -inf);
    }
}

void expectVector(const RegionMesh::Point& actual, const RegionMesh::Point& expected)
{
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(actual[k], expected[k], 1e-12) << "component " << k;
}

}  // namespace

TEST(Extents, TriangleAndSquareAreas)
{
    // Half the cross product of the edges: (1,0,0) x (0,1,0) = (0,0,1), halved to 0.5, with the
    // right-hand sign.
    expectVector(DUVA::triSurface({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), {0, 0, 0.5});
    HandMesh mesh;
    mesh.patch("square", {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
    // Region -1 takes in every region; the first of the three angles turns the frame about z.
    const GeometryExtents e = mesh.getExtents(-1, 0, 0, 0, RegionMesh::AllPatches);
    EXPECT_DOUBLE_EQ(e.patches.at("square").area, 1.0);
    EXPECT_EQ(e.patches.at("square").count, 4);
    expectVector(e.patches.at("square").centre, {0.5, 0.5, 0});
}

TEST(Extents, ClosedCubeHasOutwardVectorsSummingToZero)
{
    HandMesh mesh;
    mesh.patch("cube", unitCube());
    // Copied by value, because the returned extents are a temporary and a reference from at()
    // would dangle after this statement.
    const simpleGeometryExtents e = mesh.getExtents(-1, 0, 0, 0, RegionMesh::AllPatches).patches.at("cube");
    EXPECT_NEAR(e.area, 6.0, 1e-12);
    expectVector(e.centre, {0.5, 0.5, 0.5});
    // Six cancelling vectors give zero for either sign, so the sign itself is pinned down by the
    // flat patch test.
    expectVector(e.areaVector, {0, 0, 0});
    // Vertices are counted face by face: 6 faces of 4 give 24, each corner three times.
    EXPECT_EQ(e.count, 24);
    EXPECT_EQ(e.x, (simpleGeometryExtents::Range{0, 1}));
    EXPECT_EQ(e.z, (simpleGeometryExtents::Range{0, 1}));
    // About the z axis through the origin: the corner (1, 1) is farthest, the edge on the axis nearest.
    EXPECT_DOUBLE_EQ(e.radius[0], 0.0);
    EXPECT_DOUBLE_EQ(e.radius[1], std::sqrt(2.0));
    EXPECT_EQ(e.axial, (simpleGeometryExtents::Range{0, 1}));
}

TEST(Extents, FlatPatchSubtractsEveryFaceVector)
{
    HandMesh mesh;
    mesh.patch("flat", {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
    const simpleGeometryExtents e = mesh.getExtents(-1, 0, 0, 0, RegionMesh::AllPatches).patches.at("flat");
    // Both triangles have the right-hand vector (0,0,0.5). Their sum is (0,0,1), and the extents
    // report its negative.
    expectVector(e.areaVector, {0, 0, -1});
}

TEST(Extents, RotatedFrameAxisAndOrigin)
{
    HandMesh mesh;
    mesh.patch("p", {{{1, 0, 0}, {2, 0, 0}, {2, 0, 3}}});
    // Axis and origin belong to the patch, not to the mesh, and have to be set before the extents
    // are taken.
    mesh.patches[0][0].axis = {1, 0, 0};
    mesh.patches[0][0].origin = {1, 0, 0};
    // Turned 90 degrees about z: the frame's first axis is y, its second -x; the axis turns to y.
    const simpleGeometryExtents e = mesh.getExtents(-1, 90, 0, 0, RegionMesh::AllPatches).patches.at("p");
    EXPECT_NEAR(e.x[0], 0, 1e-9);
    EXPECT_NEAR(e.x[1], 0, 1e-9);
    // The vertices lie at x = 1 and 2, so along -x they span -2 to -1. The patch origin is not
    // subtracted here; with it the range would be -1 to 0.
    EXPECT_NEAR(e.y[0], -2, 1e-9);
    EXPECT_NEAR(e.y[1], -1, 1e-9);
    EXPECT_NEAR(e.axial[1], 0, 1e-9);
    EXPECT_NEAR(e.radius[0], 0, 1e-9) << "the vertex on the origin";
    // The farthest vertex is (1,0,3) from the origin, and none of that lies along the turned axis,
    // so the radius is sqrt(1 + 9).
    EXPECT_NEAR(e.radius[1], std::sqrt(10.0), 1e-9);
}

TEST(Extents, SelectionAndRegions)
{
    HandMesh mesh;
    mesh.patch("a", {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}});
    mesh.patch("b", {{{0, 0, 5}, {2, 0, 5}, {0, 2, 5}}});
    // Opens the second region, so that the next patch "a" shares its name with one in the first.
    mesh.appendRegion({"fluid", "second"});
    mesh.patch("a", {{{0, 0, 9}, {4, 0, 9}, {0, 4, 9}}});

    const GeometryExtents all = mesh.getExtents(-1, 0, 0, 0, RegionMesh::AllPatches);
    ASSERT_EQ(all.patches.size(), 2u);
    EXPECT_DOUBLE_EQ(all.patches.at("a").area, 8.0) << "the later region's patch replaces the earlier";
    // Totals are made of the patches kept: 2 for "b" and 8 for the later "a". The replaced
    // triangle of 0.5 is not in the area, the count or the z range.
    EXPECT_DOUBLE_EQ(all.total.area, 10.0);
    EXPECT_EQ(all.total.count, 6);
    EXPECT_EQ(all.total.z, (simpleGeometryExtents::Range{5, 9}));
    // The centre is weighted by area: (2*5 + 8*9) / 10 = 8.2.
    EXPECT_NEAR(all.total.centre[2], (2 * 5 + 8 * 9) / 10.0, 1e-12);

    // Only region 0 is read, so "a" is the small triangle again; a name that matches no patch is
    // ignored.
    const GeometryExtents first = mesh.getExtents(0, 0, 0, 0, {"a", "nosuch"});
    ASSERT_EQ(first.patches.size(), 1u);
    EXPECT_DOUBLE_EQ(first.patches.at("a").area, 0.5);

    // An empty list of names selects nothing, unlike AllPatches. A region index past the end and a
    // mesh without regions give the same empty result.
    const std::vector<std::string> none;
    for (const GeometryExtents& empty : {mesh.getExtents(-1, 0, 0, 0, none), mesh.getExtents(7, 0, 0, 0, RegionMesh::AllPatches),
                                         HandMesh().getExtents(-1, 0, 0, 0, RegionMesh::AllPatches)}) {
        EXPECT_TRUE(empty.patches.empty());
        expectEmpty(empty.total);
    }
}

TEST(Extents, FacesOutsideTheMeshAreSkipped)
{
    HandMesh mesh;
    mesh.patch("p", {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}});
    // The patch now claims five faces while the region has one; the other four must be passed
    // over.
    mesh.patches[0][0].nFaces = 5;
    // Index 99 lies beyond the three points. Only that vertex is dropped, so the triangle keeps
    // its count of 3 and its area of 0.5.
    mesh.faces[0][0].push_back(99);
    const simpleGeometryExtents e = mesh.getExtents(-1, 0, 0, 0, RegionMesh::AllPatches).patches.at("p");
    EXPECT_EQ(e.count, 3);
    EXPECT_DOUBLE_EQ(e.area, 0.5);
    // A patch without area keeps a finite centre.
    HandMesh line;
    // Two vertices enclose no area, so a centre weighted by area alone would be 0/0.
    line.patch("edge", {{{0, 0, 0}, {1, 0, 0}}});
    const GeometryExtents l = line.getExtents(-1, 0, 0, 0, RegionMesh::AllPatches);
    EXPECT_TRUE(std::isfinite(l.total.centre[0]));
    EXPECT_EQ(l.total.count, 2);
}

TEST(Extents, ReportLinesForAComponent)
{
    HandMesh mesh;
    mesh.patch("hub", {{{0, 0, 0}, {0.5, 0, 0}, {0, 0.25, 0.1}}});
    // The long number shows the rounding to six significant digits, 1.23457. "blade" is added
    // after "hub" but reported first, as patches come in order of name.
    mesh.patch("blade", {{{0, 0, 1}, {1.234567, 0, 1}, {0, 1, 1}}});
    DuvaneCase session;
    DUVA::reportExtents(&session, 1, mesh.getExtents(-1, 0, 0, 0, RegionMesh::AllPatches));
    std::vector<std::string> lines;
    std::pair<int, std::string> message;
    while (session.pop_message(message)) {
        EXPECT_EQ(message.first, 1);
        lines.push_back(message.second);
    }
    // With the default axis along z, the "a" ranges equal the "z" ranges. The order of the lines
    // is checked as well as their text.
    const std::vector<std::string> expected = {
        "",
        "Component #1 dimensions: ",
        " * (global)",
        "     x : from 0 to 1.23457",
        "     y : from 0 to 1",
        "     z : from 0 to 1",
        "     r : from 0 to 1.23457",
        "     a : from 0 to 1",
        " * patch \"blade\"",
        "     x : from 0 to 1.23457",
        "     y : from 0 to 1",
        "     z : from 1 to 1",
        "     r : from 0 to 1.23457",
        "     a : from 1 to 1",
        " * patch \"hub\"",
        "     x : from 0 to 0.5",
        "     y : from 0 to 0.25",
        "     z : from 0 to 0.1",
        "     r : from 0 to 0.5",
        "     a : from 0 to 0.1",
    };
    EXPECT_EQ(lines, expected);
}
