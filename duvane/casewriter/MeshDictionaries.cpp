// Background block meshes of the geometry components: a box ending on multiples of the cell size
// with one cell of margin, or an O-grid of nine blocks about the component's axis.
#include <cmath>

#include "casewriter/BackgroundCells.hpp"
#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "dictionary/DefaultDictionaries.hpp"
#include "mesh/GeometryExtents.hpp"
#include "runtime/MessageStream.hpp"
#include "util/Text.hpp"

using namespace casewriter;

namespace {

// Turns the measured extents of a component into the vertices, blocks, arcs and outer faces of a
// blockMeshDict. Both builders snap the axial or Cartesian range outward to the cell size, derive
// cell counts through backgroundCells and put every outer face into one patch. Blocks, arcs and
// faces refer to vertices by the order in which they were added, so the addVertex calls and the
// number lists must change together.
const double pi = 3.14159265359;
const double sqrt2 = 1.4142135623730951;

double radians(double degrees) { return degrees * pi / 180; }

// A measured range; an empty one (nothing measured) counts as the single point 0.
std::array<double, 2> measured(const std::array<double, 2>& range)
{
    // Infinite or NaN ends and a reversed range all count as nothing measured; without this the
    // rounding below would work on values that are not usable numbers.
    if (std::isfinite(range[0]) && std::isfinite(range[1]) && range[0] <= range[1]) return range;
    return {0, 0};
}

DUVA::BlockMeshDict* newBlockMeshDict(DuvaneCase& session, int component)
{
    // The component index starts at 0 and the folder number at 1.
    return addFile(session,
                   new DUVA::BlockMeshDict(format("meshFactory/component%d/constant/polyMesh/blockMeshDict", component + 1)));
}

void addBoundary(DUVA::BlockMeshDict& dict, std::initializer_list<const char*> faces)
{
    DUVA::Item* patch = dict.getItem("boundary:defaultPatch", '/');
    set(*patch, "type", "patch");
    // The counter gives each face its own key, faces:0, faces:1 and so on; a repeated key would
    // address the same entry again.
    int k = 0;
    for (const char* face : faces) set(*patch, format("faces:%d", k++), face);
}

}  // namespace

void setup_nyra_blockMeshDict_ortho(DuvaneCase& session, int component, const std::array<double, 3>& cellSize,
                                    const DUVA::GeometryExtents& extents, const std::array<double, 3>& /*axis*/,
                                    const std::array<double, 3>& /*origin*/, const std::array<double, 3>& angles)
{
    const DUVA::simpleGeometryExtents& e = extents.total;
    const std::array<double, 2> range[3] = {measured(e.x), measured(e.y), measured(e.z)};
    double lo[3], hi[3];
    int n[3];
    for (int i = 0; i < 3; ++i) {
        const double d = cellSize[i];
        // With a cell size of 0.5 the range 0.3 to 1.2 becomes -0.5 to 2: floor(0.6) - 1 is -1
        // cell and ceil(2.4) + 1 is 4 cells, so 5 cells go to backgroundCells. An empty range
        // gives one cell on either side of 0.
        lo[i] = (std::floor(range[i][0] / d) - 1) * d;
        hi[i] = (std::ceil(range[i][1] / d) + 1) * d;
        n[i] = backgroundCells((hi[i] - lo[i]) / d);
    }

    DUVA::BlockMeshDict* dict = newBlockMeshDict(session, component);
    dict->setTransform({0, 0, 0}, radians(angles[0]), radians(angles[1]), radians(angles[2]));
    // Four corners of the lower z face in turn, then the same four at the upper z; the hex and the
    // six faces below count on this order.
    dict->addVertex(lo[0], lo[1], lo[2]);
    dict->addVertex(hi[0], lo[1], lo[2]);
    dict->addVertex(hi[0], hi[1], lo[2]);
    dict->addVertex(lo[0], hi[1], lo[2]);
    dict->addVertex(lo[0], lo[1], hi[2]);
    dict->addVertex(hi[0], lo[1], hi[2]);
    dict->addVertex(hi[0], hi[1], hi[2]);
    dict->addVertex(lo[0], hi[1], hi[2]);
    dict->addHex(0, 1, 2, 3, 4, 5, 6, 7, n[0], n[1], n[2], 1, 1, 1);
    addBoundary(*dict, {"(3 7 6 2)", "(0 4 7 3)", "(1 5 4 0)", "(0 3 2 1)", "(4 5 6 7)", "(2 6 5 1)"});
}

void setup_nyra_blockMeshDict_cyl(DuvaneCase& session, int component, const std::array<double, 3>& cellSize,
                                  const DUVA::GeometryExtents& extents,
                                  const DUVA::setup::CylindricalBackgroundMesh& cylinder,
                                  const std::array<double, 3>& axis, const std::array<double, 3>& origin,
                                  const std::array<double, 3>& angles)
{
    const double dr = cellSize[0], dc = cellSize[1], da = cellSize[2];
    const double R = measured(extents.total.radius)[1];
    const std::array<double, 2> axial = measured(extents.total.axial);
    // The axial ends follow the same rule as the box: multiples of the cell size, one cell beyond
    // the geometry.
    const double z0 = (std::floor(axial[0] / da) - 1) * da;
    const double z1 = (std::ceil(axial[1] / da) + 1) * da;

    // Radii run from the core outward. A radius that is not positive is derived from the next
    // larger one, so the defaults must be filled in from r2 down to r0: a geometry radius of 1
    // gives r2 = 1.01, r1 = 0.505 and r0 = 0.2525.
    double r0 = cylinder.radii[0], r1 = cylinder.radii[1], r2 = cylinder.radii[2];
    if (!(r2 > 0)) r2 = 1.01 * R;
    // The three warnings do not stop the work: the dictionary is still written with the radii as
    // given.
    if (R > r2)
        Warning(session) << "Outer radius r2 = " << r2 << " is inside the component geometry (max radius = " << R
                         << ").";
    if (!(r1 > 0)) r1 = 0.5 * r2;
    if (r1 >= r2)
        Warning(session) << "Middle radius r1 = " << r1 << " is beyond outer radius r2 = " << r2
                         << ", which will most likely result in invalid mesh.";
    if (!(r0 > 0)) r0 = 0.5 * r1;
    if (r0 >= r1)
        Warning(session) << "Inner radius r0 = " << r0 << " is beyond middle radius r1 = " << r1
                         << ", which will most likely result in invalid mesh.";

    // The core is a square with its corners at distance r0 from the axis, so its side is r0 times
    // the square root of 2. The same count is used around the rings, because neighbouring blocks
    // must match cell for cell on the face they share.
    const int nCore = backgroundCells(r0 * sqrt2 / dc);
    const int nAxial = backgroundCells((z1 - z0) / da);
    const int nMid = backgroundCells((r1 - r0) / dr);
    const int nOuter = backgroundCells((r2 - r1) / dr);

    DUVA::BlockMeshDict* dict = newBlockMeshDict(session, component);
    dict->setTransform(origin, axis);
    dict->setTransform(origin, radians(angles[0]), radians(angles[1]), radians(angles[2]));

    // Numbers the vertices 0 to 23: four per radius and axial end, so 0-3 and 4-7 are the core at
    // z0 and z1, 8-15 the middle radius and 16-23 the outer one.
    for (double r : {r0, r1, r2}) {
        const double s = r * sqrt2 / 2;
        for (double z : {z0, z1}) {
            dict->addVertex(-s, -s, z);
            dict->addVertex(s, -s, z);
            dict->addVertex(s, s, z);
            dict->addVertex(-s, s, z);
        }
    }

    // Four arcs closing a ring of vertices first..first+3 through the points at distance d.
    auto ring = [dict](int first, double d, double z) {
        dict->addArc(first, first + 1, 0, -d, z);
        dict->addArc(first + 1, first + 2, d, 0, z);
        dict->addArc(first + 2, first + 3, 0, d, z);
        dict->addArc(first + 3, first, -d, 0, z);
    };
    if (cylinder.warp != 0) {
        const double s0 = r0 * sqrt2 / 2;
        // Bulges the core's sides from straight at warp 0 to the full circle at warp 1. For r0 = 1
        // and warp 0.5 the arc passes through 0.707 + 0.293 * 0.5, about 0.854.
        const double d = s0 + (r0 - s0) * cylinder.warp;
        ring(0, d, z0);
        ring(4, d, z1);
    }
    ring(8, r1, z0);
    ring(12, r1, z1);
    ring(16, r2, z0);
    ring(20, r2, z1);

    const double g1 = cylinder.grading[0], g2 = cylinder.grading[1];
    dict->addHex(0, 1, 2, 3, 4, 5, 6, 7, nCore, nCore, nAxial, 1, 1, 1);
    // In the ring blocks the second direction runs outward, which is why the radial count and the
    // grading stand in second place. The first direction follows the core's side and the third the
    // axis.
    dict->addHex(3, 2, 10, 11, 7, 6, 14, 15, nCore, nMid, nAxial, 1, g1, 1);
    dict->addHex(0, 3, 11, 8, 4, 7, 15, 12, nCore, nMid, nAxial, 1, g1, 1);
    dict->addHex(1, 0, 8, 9, 5, 4, 12, 13, nCore, nMid, nAxial, 1, g1, 1);
    dict->addHex(2, 1, 9, 10, 6, 5, 13, 14, nCore, nMid, nAxial, 1, g1, 1);
    dict->addHex(11, 10, 18, 19, 15, 14, 22, 23, nCore, nOuter, nAxial, 1, g2, 1);
    dict->addHex(8, 11, 19, 16, 12, 15, 23, 20, nCore, nOuter, nAxial, 1, g2, 1);
    dict->addHex(9, 8, 16, 17, 13, 12, 20, 21, nCore, nOuter, nAxial, 1, g2, 1);
    dict->addHex(10, 9, 17, 18, 14, 13, 21, 22, nCore, nOuter, nAxial, 1, g2, 1);

    // Lists outer faces only: the lower and upper end of each of the nine blocks and the four
    // outer sides, 22 in all. Faces shared by two blocks are internal and must stay out.
    addBoundary(*dict, {"(0 3 2 1)",     "(3 11 10 2)",   "(0 8 11 3)",    "(1 9 8 0)",     "(2 10 9 1)",
                        "(11 19 18 10)", "(8 16 19 11)",  "(9 17 16 8)",   "(10 18 17 9)",  "(4 5 6 7)",
                        "(7 6 14 15)",   "(4 7 15 12)",   "(5 4 12 13)",   "(5 13 14 6)",   "(15 14 22 23)",
                        "(15 23 20 12)", "(12 20 21 13)", "(13 21 22 14)", "(19 16 20 23)", "(16 17 21 20)",
                        "(17 18 22 21)", "(18 19 23 22)"});
}
