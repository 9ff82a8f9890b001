// The geometric checks of coupled patches on small meshes of flat sides: a periodic pair's rotation
// and the spans of an interface's two sides, with sides meshed alike and not.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "mesh/OpenFOAMMesh.hpp"
#include "runs/CoupledPatchChecks.hpp"

using namespace coupledpatches;

namespace {

using Map = std::function<vec(double, double)>;

// A patch of nu x nv quads over the unit square mapped by at, appended to region 0 of mesh.
void addPatch(DUVA::OpenFOAMMesh& mesh, const std::string& name, int nu, int nv, const Map& at)
{
    if (mesh.points.empty()) {
        mesh.appendRegion({"", ""});
        mesh.patches.emplace_back();
    }
    auto& points = mesh.points[0];
    auto& faces = mesh.faces[0];
    DUVA::RegionMesh::Patch patch;
    patch.name = name;
    patch.startFace = static_cast<std::int32_t>(faces.size());
    const auto first = static_cast<std::int32_t>(points.size());
    for (int j = 0; j <= nv; ++j)
        for (int i = 0; i <= nu; ++i) points.push_back(at(double(i) / nu, double(j) / nv));
    auto id = [&](int i, int j) { return first + j * (nu + 1) + i; };
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) faces.push_back({id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1)});
    patch.nFaces = static_cast<std::int32_t>(faces.size()) - patch.startFace;
    mesh.patches[0].push_back(patch);
}

// The flat side of a sector at angle (degrees) about z: radii 0.05 .. 0.15 m, z 0 .. 0.05 m.
Map side(double angle)
{
    const double a = angle * M_PI / 180;
    return [a](double u, double v) {
        const double r = 0.05 + 0.1 * u;
        return vec{r * std::cos(a), r * std::sin(a), 0.05 * v};
    };
}

// An annulus in the plane z, radii r0 .. r1, over a quarter turn.
Map annulus(double r0, double r1, double z)
{
    return [=](double u, double v) {
        const double r = r0 + (r1 - r0) * u, a = v * M_PI / 2;
        return vec{r * std::cos(a), r * std::sin(a), z};
    };
}

}  // namespace

TEST(CoupledPatchChecks, RotationCarriesOneSideOntoTheOther)
{
    // The 90 degree sector's sides, meshed alike and not alike.
    for (const bool alike : {true, false}) {
        DUVA::OpenFOAMMesh mesh("sector");
        addPatch(mesh, "periodic1", 10, 5, side(0));
        addPatch(mesh, "periodic2", alike ? 10 : 7, alike ? 5 : 4, side(90));
        const PatchFaces a = patchFaces(mesh, "periodic1"), b = patchFaces(mesh, "periodic2");
        ASSERT_EQ(a.centres.size(), 50u);
        struct Case
        {
            const char* what;
            vec axis, centre;
            double angle;
            bool fits;
        };
        const Case cases[] = {
            {"the sector's own rotation", {0, 0, 1}, {0, 0, 0}, 90, true},
            {"an axis given unnormalised", {0, 0, 3}, {0, 0, 0}, 90, true},
            {"a centre moved along the axis", {0, 0, 1}, {0, 0, 0.4}, 90, true},
            {"72 degrees declared", {0, 0, 1}, {0, 0, 0}, 72, false},
            {"the rotation the wrong way", {0, 0, 1}, {0, 0, 0}, -90, false},
            {"the centre moved by 0.02 m", {0, 0, 1}, {0.02, 0, 0}, 90, false},
            {"the axis along x", {1, 0, 0}, {0, 0, 0}, 90, false},
        };
        for (const Case& c : cases) {
            double distance = -1;
            const int off = facesOffPartner(a, b, c.axis, c.centre, c.angle, distance);
            if (c.fits) {
                EXPECT_EQ(off, 0) << c.what << (alike ? " (alike)" : "");
                EXPECT_EQ(distance, 0) << c.what;
            } else {
                EXPECT_GT(off, 0) << c.what << (alike ? " (alike)" : "");
                EXPECT_GT(distance, 0) << c.what;
            }
        }
    }
}

TEST(CoupledPatchChecks, InterfaceSidesSpanTheSameRadii)
{
    struct Case
    {
        const char* what;
        double r0, r1, z;
        int end;  // first end that differs, -1 none
    };
    // The other side, meshed 9 x 6 against 12 x 8 (faces of about 0.01 m radially).
    const Case cases[] = {
        {"the same span", 0.05, 0.15, 0, -1},
        {"the hub within a fraction of a face", 0.052, 0.15, 0, -1},
        {"the hub at 0.06 m against 0.05 m", 0.06, 0.15, 0, 0},
        {"the tip at 0.13 m against 0.15 m", 0.05, 0.13, 0, 1},
        {"the plane moved by 0.02 m", 0.05, 0.15, 0.02, 2},
    };
    for (const Case& c : cases) {
        DUVA::OpenFOAMMesh mesh("stage");
        addPatch(mesh, "rotorSide", 12, 8, annulus(0.05, 0.15, 0));
        addPatch(mesh, "statorSide", 9, 6, annulus(c.r0, c.r1, c.z));
        const Span a = spanOf(patchFaces(mesh, "rotorSide"), {0, 0, 1}, {0, 0, 0});
        const Span b = spanOf(patchFaces(mesh, "statorSide"), {0, 0, 1}, {0, 0, 0});
        EXPECT_NEAR(a.end[0], 0.05, 1e-12);
        EXPECT_NEAR(a.end[1], 0.15, 1e-12);
        EXPECT_EQ(mismatchedEnd(a, b), c.end) << c.what;
    }
}

TEST(CoupledPatchChecks, AreaErrorOfARotationalPair)
{
    DUVA::OpenFOAMMesh mesh("sector");
    addPatch(mesh, "periodic1", 10, 5, side(0));
    addPatch(mesh, "periodic2", 7, 4, side(90));
    // the second side one fifth shorter radially: its faces still lie on the first side turned
    addPatch(mesh, "short", 7, 4, [](double u, double v) { return side(90)(0.8 * u, v); });
    const PatchFaces a = patchFaces(mesh, "periodic1"), b = patchFaces(mesh, "periodic2"),
                     shortSide = patchFaces(mesh, "short");
    // Sides of opposite orientation, as the two halves of a cyclic pair are meshed.
    PatchFaces flipped = b;
    for (double& c : flipped.areaSum) c = -c;
    EXPECT_LT(areaError(a, flipped, {0, 0, 1}, 90), 1e-12);
    EXPECT_LT(areaError(a, flipped, {0, 0, 1}, -90), 1e-12);  // either sign, as the solver takes it
    EXPECT_NEAR(areaError(a, flipped, {0, 0, 1}, 72), 2 * std::sin(9 * M_PI / 180), 1e-9);
    PatchFaces shortFlipped = shortSide;
    for (double& c : shortFlipped.areaSum) c = -c;
    EXPECT_NEAR(areaError(a, shortFlipped, {0, 0, 1}, 90), 0.2, 1e-9);
    double distance = 0;
    EXPECT_EQ(facesOffPartner(shortSide, a, {0, 0, 1}, {0, 0, 0}, -90, distance), 0);
}

TEST(CoupledPatchChecks, AreaToleranceFollowsTheSidesResolution)
{
    // The 45 degree sector's flat sides (radii 0.05 .. 0.15 m, z 0 .. 0.1 m), the second side's
    // faces 9/10 the size of the first's, as a coarser mesh and one twice as fine.
    const auto sector = [](double angle, double tip) {
        const double a = angle * M_PI / 180;
        return [a, tip](double u, double v) {
            const double r = 0.05 + (tip - 0.05) * u;
            return vec{r * std::cos(a), r * std::sin(a), 0.1 * v};
        };
    };
    struct Case
    {
        const char* what;
        int n;            // faces along each edge of the first side (the second: 9/10 of them)
        double tip;       // the second side's outer radius: 0.15 m, or snapped short
        double declared;  // the angle of the pair
        bool fits;
    };
    const Case cases[] = {
        {"the right sector", 10, 0.15, 45, true},
        {"the right sector twice as fine", 20, 0.15, 45, true},
        {"an edge snapped short by 2% of the side", 10, 0.148, 45, true},
        {"the same defect on faces a fifth the size", 50, 0.148, 45, false},
        {"9 segments declared for 8 (40 degrees)", 10, 0.15, 40, false},
        {"7 segments declared for 8", 10, 0.15, 360.0 / 7, false},
    };
    for (const Case& c : cases) {
        DUVA::OpenFOAMMesh mesh("sector");
        addPatch(mesh, "periodic1", c.n, c.n, sector(0, 0.15));
        addPatch(mesh, "periodic2", c.n * 9 / 10, c.n * 9 / 10, sector(45, c.tip));
        const PatchFaces a = patchFaces(mesh, "periodic1");
        PatchFaces b = patchFaces(mesh, "periodic2");
        for (double& v : b.areaSum) v = -v;  // the halves of a cyclic pair face opposite ways
        const AreaTolerance allowed = areaTolerance(a, b, {0, 0, 1}, {0, 0, 0}, 1e-4);
        // half the coarser side's mean face size over the outermost radius
        EXPECT_NEAR(allowed.radius, 0.15, 1e-12) << c.what;
        EXPECT_NEAR(allowed.faceSize, std::sqrt(0.1 * (c.tip - 0.05) / std::pow(c.n * 9 / 10, 2)), 1e-12) << c.what;
        EXPECT_NEAR(allowed.tolerance, 0.5 * allowed.faceSize / 0.15, 1e-12) << c.what;
        const double error = areaError(a, b, {0, 0, 1}, c.declared);
        EXPECT_EQ(error <= allowed.tolerance, c.fits)
            << c.what << ": error " << error << ", tolerance " << allowed.tolerance;
    }
    // Never below the largest face's share of the side, nor the solver's match tolerance.
    DUVA::OpenFOAMMesh coarse("coarse");
    addPatch(coarse, "periodic1", 1, 1, sector(0, 0.15));
    addPatch(coarse, "periodic2", 1, 1, sector(45, 0.15));
    const PatchFaces a = patchFaces(coarse, "periodic1"), b = patchFaces(coarse, "periodic2");
    EXPECT_NEAR(areaTolerance(a, b, {0, 0, 1}, {0, 0, 0}, 1e-4).tolerance, 1.0, 1e-12);
    EXPECT_NEAR(areaTolerance(a, b, {0, 0, 1}, {0, 0, 0}, 2.0).tolerance, 2.0, 1e-12);
}
