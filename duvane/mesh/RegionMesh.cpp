/*
 * Keeps a mesh as parallel per-region lists, writes it as a polyMesh together with its case, and
 * measures its patches. getExtents turns the coordinate frame, feeds the face vertices of each
 * selected patch to processPoint, adds area and centre, and finally merges the patches with
 * combineExtents. reportExtents prints such a result. One region index serves all lists, which
 * holds as long as regions are added through appendRegion and dropped through clearRegions.
 */
#include "mesh/RegionMesh.hpp"

#include <algorithm>
#include <cmath>

#include "mesh/PolyMeshWriter.hpp"
#include "runtime/MessageStream.hpp"
#include "util/Vector.hpp"

namespace DUVA {

// The list is empty, so a copy of it, or any other empty list, selects no patch at all.
const std::vector<std::string> RegionMesh::AllPatches;

RegionMesh::RegionMesh(const std::string& name) : File(name) {}
RegionMesh::~RegionMesh() = default;

// The base class writes first. Its failure, or a mesh without regions, ends the call with its
// result and no polyMesh is written.
bool RegionMesh::write(void* session, const std::string& dir, Format format)
{
    const bool written = File::write(session, dir, format);
    if (!written || regions.empty()) return written;
    return writePolyMesh(session, *this, dir);
}

bool RegionMesh::writeMesh(void*, const std::string&, Format) { return true; }

// Grows the five geometry lists in step with regions. The zones and field lists keep their length
// here, so code that indexes them by region must check their size first.
void RegionMesh::appendRegion(const Region& region)
{
    regions.push_back(region);
    points.emplace_back();
    faces.emplace_back();
    owner.emplace_back();
    neighbour.emplace_back();
    patches.emplace_back();
}

void RegionMesh::clearRegions()
{
    regions.clear();
    points.clear();
    faces.clear();
    owner.clear();
    neighbour.clear();
    patches.clear();
    zones.clear();
    cellScalarFields.clear();
    cellVectorFields.clear();
    pointVectorFields.clear();
}

// The direction follows the right-hand rule, so swapping two corners flips the sign. For (0,0,0),
// (1,0,0), (0,1,0) the result is (0,0,0.5).
RegionMesh::Point triSurface(const RegionMesh::Point& a, const RegionMesh::Point& b, const RegionMesh::Point& c)
{
    return 0.5 * cross(b - a, c - a);
}

namespace {

void widen(simpleGeometryExtents::Range& range, double value)
{
    range[0] = std::min(range[0], value);
    range[1] = std::max(range[1], value);
}

double magnitude(const RegionMesh::Point& v) { return std::sqrt(dot(v, v)); }

// Vertices of a face that exist in the region's point list.
std::vector<RegionMesh::Point> vertices(const std::vector<RegionMesh::Point>& points,
                                        const std::vector<std::int32_t>& face)
{
    // Indices outside the list are dropped without a message, so a quad with one bad index is
    // measured as a triangle.
    std::vector<RegionMesh::Point> out;
    out.reserve(face.size());
    for (std::int32_t index : face)
        if (index >= 0 && std::size_t(index) < points.size()) out.push_back(points[index]);
    return out;
}

// The plain mean of the vertices, not weighted by area. An empty face gives the origin instead of
// a division by zero.
RegionMesh::Point faceCentre(const std::vector<RegionMesh::Point>& v)
{
    RegionMesh::Point c{0, 0, 0};
    for (const auto& p : v) c = c + p;
    return v.empty() ? c : (1.0 / double(v.size())) * c;
}

// Triangles for three vertices, else a fan about the centre; no area below three.
RegionMesh::Point faceArea(const std::vector<RegionMesh::Point>& v, const RegionMesh::Point& centre)
{
    if (v.size() < 3) return {0, 0, 0};
    if (v.size() == 3) return triSurface(v[0], v[1], v[2]);
    RegionMesh::Point s{0, 0, 0};
    // The modulo closes the ring from the last vertex back to the first. For a unit square each of
    // the four triangles adds 0.25, giving 1.
    for (std::size_t j = 0; j < v.size(); ++j) s = s + triSurface(v[j], v[(j + 1) % v.size()], centre);
    return s;
}

}  // namespace

// The axis must have unit length, because the dot and cross products are used as lengths without
// dividing by it. With the z axis through the origin, the point (3,4,7) has axial position 7 and
// radius 5. The x, y and z ranges ignore origin.
void RegionMesh::processPoint(simpleGeometryExtents& e, const Point& axis, const Point& origin, const Point& e1,
                              const Point& e2, const Point& e3, Point point)
{
    e.count += 1;
    widen(e.x, dot(point, e1));
    widen(e.y, dot(point, e2));
    widen(e.z, dot(point, e3));
    const Point d = point - origin;
    widen(e.axial, dot(d, axis));
    widen(e.radius, magnitude(cross(axis, d)));
}

void RegionMesh::combineExtents(const simpleGeometryExtents& a, const simpleGeometryExtents& b,
                                simpleGeometryExtents& out)
{
    // Collected in a local record because out may be a or b; writing into it directly would change
    // values that later lines still read.
    simpleGeometryExtents r;
    r.count = a.count + b.count;
    r.area = a.area + b.area;
    // Records without area add no weight; two of them leave the centre at the origin.
    if (r.area != 0) r.centre = (1.0 / r.area) * (a.area * a.centre + b.area * b.centre);
    r.areaVector = a.areaVector + b.areaVector;
    auto join = [](const simpleGeometryExtents::Range& p, const simpleGeometryExtents::Range& q) {
        return simpleGeometryExtents::Range{std::min(p[0], q[0]), std::max(p[1], q[1])};
    };
    r.radius = join(a.radius, b.radius);
    r.axial = join(a.axial, b.axial);
    r.x = join(a.x, b.x);
    r.y = join(a.y, b.y);
    r.z = join(a.z, b.z);
    out = r;
}

GeometryExtents RegionMesh::getExtents(int region, double angle1, double angle2, double angle3,
                                       const std::vector<std::string>& patchNames) const
{
    const Matrix3 R = eulerRotationMatrix({angle1, angle2, angle3});
    // The columns of R are the axes of the turned frame, so a dot product with one of them gives
    // that coordinate of a point.
    const Point e1{R[0][0], R[1][0], R[2][0]};
    const Point e2{R[0][1], R[1][1], R[2][1]};
    const Point e3{R[0][2], R[1][2], R[2][2]};
    const bool all = &patchNames == &AllPatches;

    GeometryExtents result;
    for (std::size_t i = 0; i < regions.size() && i < patches.size(); ++i) {
        if (region != -1 && std::size_t(region) != i) continue;
        const std::vector<Point> noPoints;
        const std::vector<std::vector<std::int32_t>> noFaces;
        const auto& regionPoints = i < points.size() ? points[i] : noPoints;
        const auto& regionFaces = i < faces.size() ? faces[i] : noFaces;
        for (const Patch& p : patches[i]) {
            if (!all && std::find(patchNames.begin(), patchNames.end(), p.name) == patchNames.end()) continue;
            simpleGeometryExtents E;
            // The patch axis is turned by R as well, while the patch origin is used as stored.
            const Point A = R * p.axis;
            // Faces outside the region's face list take no part.
            const std::int64_t first = std::max<std::int64_t>(p.startFace, 0);
            // Summed in 64 bits, as startFace + nFaces may exceed 32 bits. With startFace 10,
            // nFaces 5 and 12 faces in the list, faces 10 and 11 are measured.
            const std::int64_t last =
                std::min<std::int64_t>(std::int64_t(p.startFace) + p.nFaces, std::int64_t(regionFaces.size()));
            for (std::int64_t f = first; f < last; ++f) {
                const std::vector<Point> v = vertices(regionPoints, regionFaces[f]);
                // A vertex shared by several faces is counted once for each of them, so count is a
                // number of face corners.
                for (const Point& vertex : v) processPoint(E, A, p.origin, e1, e2, e3, vertex);
                const Point c = faceCentre(v);
                const double s = magnitude(faceArea(v, c));
                E.area += s;
                E.centre = E.centre + s * c;
            }
            // A patch without area keeps its centre at the origin rather than 0/0.
            if (E.area != 0) E.centre = (1.0 / E.area) * E.centre;
            // A second pass is needed because the direction of each face is judged against the
            // finished patch centre.
            for (std::int64_t f = first; f < last; ++f) {
                const std::vector<Point> v = vertices(regionPoints, regionFaces[f]);
                const Point c = faceCentre(v);
                const Point S = faceArea(v, c);
                // Adds each area vector so that it points away from the patch centre, whatever the
                // winding of the face. A dot product of exactly zero takes the minus branch.
                E.areaVector = dot(c - E.centre, S) > 0 ? E.areaVector + S : E.areaVector - S;
            }
            result.patches[p.name] = E;
        }
    }
    // Done after the loop, so a patch replaced by a later one of the same name does not count in
    // the total.
    for (const auto& entry : result.patches) combineExtents(result.total, entry.second, result.total);
    return result;
}

void reportExtents(void* session, int component, const GeometryExtents& extents)
{
    // The r and a ranges of a patch refer to its own axis, so the global ones join values that may
    // have been measured about different axes.
    auto ranges = [session](const simpleGeometryExtents& e) {
        Info(session) << "     x : from " << e.x[0] << " to " << e.x[1];
        Info(session) << "     y : from " << e.y[0] << " to " << e.y[1];
        Info(session) << "     z : from " << e.z[0] << " to " << e.z[1];
        Info(session) << "     r : from " << e.radius[0] << " to " << e.radius[1];
        Info(session) << "     a : from " << e.axial[0] << " to " << e.axial[1];
    };
    Info(session) << "";
    Info(session) << "Component #" << component << " dimensions: ";
    Info(session) << " * (global)";
    ranges(extents.total);
    for (const auto& entry : extents.patches) {
        Info(session) << " * patch \"" << entry.first << "\"";
        ranges(entry.second);
    }
}

}  // namespace DUVA
