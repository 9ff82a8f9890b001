/*
 * Tests on the written mesh whether the two sides of each coupled pair fit together. The pairs
 * come from two sources, the rotational entries of the boundary file and the linked components of
 * the setup, and the mesh is read only when there is at least one. A periodic pair must first have
 * its faces meet after the rotation and then agree in area within what its resolution can tell; an
 * interface pair is compared by radial and axial range alone. The loop goes on after a misfit, so
 * one call reports each pair that fails.
 */
#include "runs/CoupledPatchChecks.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "casewriter/CaseWriter.hpp"
#include "dictionary/DictionaryTree.hpp"
#include "dictionary/FoamReader.hpp"
#include "mesh/OpenFOAMMesh.hpp"
#include "os/FileStream.hpp"
#include "runtime/MessageStream.hpp"
#include "setup/NYRAInputfile.hpp"
#include "setup/PatchTypes.hpp"

namespace coupledpatches {

namespace {

vec sub(const vec& a, const vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
vec add(const vec& a, const vec& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
vec mul(const vec& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
double dot(const vec& a, const vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
vec cross(const vec& a, const vec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double norm(const vec& a) { return std::sqrt(dot(a, a)); }
// A zero axis becomes the z axis, the same default as in BoundaryEntry and Pair, so no caller
// divides by a zero length.
vec unit(const vec& a)
{
    const double n = norm(a);
    return n > 0 ? mul(a, 1 / n) : vec{0, 0, 1};
}

// Rodrigues' rotation of p by angle (radians) about the unit axis k through c.
vec rotate(const vec& p, const vec& k, const vec& c, double angle)
{
    // Turning (1 0 0) by 90 degrees about z through the origin gives (0 1 0): the cosine term
    // vanishes, k x r is (0 1 0), and r has no part along k. The formula holds only for a k of
    // length 1, so callers pass the result of unit().
    const vec r = sub(p, c);
    const double cs = std::cos(angle), sn = std::sin(angle);
    return add(c, add(add(mul(r, cs), mul(cross(k, r), sn)), mul(k, dot(k, r) * (1 - cs))));
}

std::string text(const vec& v)
{
    std::ostringstream out;
    out << "(" << v[0] << " " << v[1] << " " << v[2] << ")";
    return out.str();
}

// The numbers of an entry's value, whether the reader kept them as one text or as children.
std::vector<double> numbers(const DUVA::Item* item)
{
    // "(0 0 1)" turns into the words 0, 0 and 1 once the brackets are blanks. Names and values of
    // the direct children are joined in, since a number may stand in either.
    std::string all = item->value;
    for (const DUVA::Item* child : item->children) all += " " + child->name + " " + child->value;
    for (char& ch : all)
        if (ch == '(' || ch == ')' || ch == ';') ch = ' ';
    std::istringstream in(all);
    std::vector<double> out;
    std::string word;
    while (in >> word) {
        char* end = nullptr;
        const double v = std::strtod(word.c_str(), &end);
        // Only a word that is a number to its last character counts: "1e-4" is kept, "12abc" is
        // dropped.
        if (end != word.c_str() && *end == '\0') out.push_back(v);
    }
    return out;
}

// What the check needs of one patch of the boundary file; the angle is in degrees. A keyword
// absent from the file leaves its default in place.
struct BoundaryEntry
{
    std::string name, type, neighbour, transform;
    vec axis{0, 0, 1}, centre{0, 0, 0};
    double angle = 0;
    double matchTolerance = 1e-4;  // the solver's default for coupled patches
};

// Returns an empty list when the file cannot be opened or parsed. Pairs are accepted only if their
// names are in this list, so checkCoupledPatches then has nothing to compare.
std::vector<BoundaryEntry> boundaryEntries(const std::string& path)
{
    std::vector<BoundaryEntry> entries;
    os::file in(path, std::ios_base::in);
    if (!in.is_open()) return entries;
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DUVA::Block root("");
    if (!root.read(DUVA::foamTokens(DUVA::removeFoamComments(content))) || root.children.size() < 2) return entries;
    // The first top-level item is the file's header, the second the list of patches.
    for (const DUVA::Item* patch : root.children[1]->children) {
        BoundaryEntry entry;
        entry.name = patch->name;
        for (const DUVA::Item* item : patch->children) {
            if (item->name == "type") entry.type = item->value;
            if (item->name == "neighbourPatch") entry.neighbour = item->value;
            if (item->name == "transform") entry.transform = item->value;
            if (item->name == "rotationAngle" && !numbers(item).empty()) entry.angle = numbers(item)[0];
            if (item->name == "matchTolerance" && !numbers(item).empty()) entry.matchTolerance = numbers(item)[0];
            // A vector is taken over only with exactly three numbers; otherwise the default axis
            // or centre stays.
            const std::vector<double> v = numbers(item);
            if (item->name == "rotationAxis" && v.size() == 3) entry.axis = {v[0], v[1], v[2]};
            if (item->name == "rotationCentre" && v.size() == 3) entry.centre = {v[0], v[1], v[2]};
        }
        entries.push_back(entry);
    }
    return entries;
}

// Indexed by the result of mismatchedEnd, so the order must stay that of Span::end.
const char* endNames[4] = {"lowest radius", "highest radius", "lowest axial position", "highest axial position"};

}  // namespace

// The lists of the result grow together, one entry per accepted face, so index f means the same
// face in each of them. It is not the mesh's face number, as faces with fewer than three usable
// corners are left out.
PatchFaces patchFaces(const DUVA::RegionMesh& mesh, const std::string& name)
{
    PatchFaces out;
    out.name = name;
    if (mesh.patches.empty()) return out;
    for (const auto& patch : mesh.patches[0]) {
        if (patch.name != name) continue;
        for (std::int32_t f = patch.startFace; f < patch.startFace + patch.nFaces; ++f) {
            if (f < 0 || f >= static_cast<std::int32_t>(mesh.faces[0].size())) break;
            std::vector<vec> corners;
            for (std::int32_t p : mesh.faces[0][f])
                if (p >= 0 && p < static_cast<std::int32_t>(mesh.points[0].size())) corners.push_back(mesh.points[0][p]);
            if (corners.size() < 3) continue;
            vec mean{0, 0, 0};
            for (const vec& c : corners) mean = add(mean, c);
            mean = mul(mean, 1.0 / corners.size());
            // Area-weighted centre of the fan of triangles about the vertex mean.
            vec area{0, 0, 0}, centre{0, 0, 0};
            // total adds the sizes of the triangles, area their vectors; the two differ on a
            // warped face, where the triangles do not share one normal. For a flat unit square
            // each of the four triangles has 0.25, total is 1 and the centre lies in the middle.
            double total = 0;
            for (size_t k = 0; k < corners.size(); ++k) {
                const vec& a = corners[k];
                const vec& b = corners[(k + 1) % corners.size()];
                const vec s = mul(cross(sub(a, mean), sub(b, mean)), 0.5);
                area = add(area, s);
                const double m = norm(s);
                centre = add(centre, mul(add(add(a, b), mean), m / 3));
                total += m;
            }
            // A face collapsed to a line or a point has no triangle area to weigh with and falls
            // back to the vertex mean.
            centre = total > 0 ? mul(centre, 1 / total) : mean;
            double reach = 0;
            for (const vec& c : corners) reach = std::max(reach, norm(sub(c, centre)));
            out.centres.push_back(centre);
            out.areas.push_back(norm(area));
            // Kept as a vector, because areaError compares the direction of the sides as well as
            // their size.
            out.areaSum = add(out.areaSum, area);
            out.reach.push_back(reach);
            out.vertices.push_back(corners);
        }
    }
    return out;
}

// Counts in two stages: the bins settle quickly which faces overlap nothing, then the gap is
// measured for some of those only. Without any face in `to`, every face of `from` is off and
// distance stays 0.
int facesOffPartner(const PatchFaces& from, const PatchFaces& to, const vec& axis, const vec& centre, double angle,
                    double& distance)
{
    const vec k = unit(axis);
    const double radians = angle * M_PI / 180;
    distance = 0;
    if (from.centres.empty()) return 0;
    if (to.centres.empty()) return static_cast<int>(from.centres.size());

    // The faces of `to` binned in cubes of their largest reach: a face that can overlap a rotated
    // face lies in the cubes its reach and the largest reach span around that face's centre.
    double cell = 0;
    // With the cube as large as the largest reach, one extra cube length around a face covers any
    // partner that could touch it. The value 1 replaces a zero reach, by which key() would divide.
    for (double r : to.reach) cell = std::max(cell, r);
    if (!(cell > 0)) cell = 1;
    // floor rather than a cast, which would put -0.2 and 0.2 into the same cube 0; with a cell of
    // 0.5 they belong to cubes -1 and 0.
    auto key = [cell](double v) { return static_cast<long long>(std::floor(v / cell)); };
    std::map<std::array<long long, 3>, std::vector<size_t>> bins;
    for (size_t g = 0; g < to.centres.size(); ++g)
        bins[{key(to.centres[g][0]), key(to.centres[g][1]), key(to.centres[g][2])}].push_back(g);

    std::vector<size_t> off;
    std::vector<vec> rotated(from.centres.size());
    for (size_t f = 0; f < from.centres.size(); ++f) {
        const vec x = rotated[f] = rotate(from.centres[f], k, centre, radians);
        // For x = 1, a reach of 0.3 and a cell of 0.5, range is 0.8 and the cubes 0 to 3 are
        // searched along that direction. A centre farther away than range cannot pass the reach
        // test, whose limit is at most this sum.
        const double range = from.reach[f] + cell;
        bool overlaps = false;
        for (long long i = key(x[0] - range); i <= key(x[0] + range) && !overlaps; ++i)
            for (long long j = key(x[1] - range); j <= key(x[1] + range) && !overlaps; ++j)
                for (long long l = key(x[2] - range); l <= key(x[2] + range) && !overlaps; ++l) {
                    const auto bin = bins.find({i, j, l});
                    if (bin == bins.end()) continue;
                    for (size_t g : bin->second)
                        if (norm(sub(x, to.centres[g])) <= to.reach[g] + from.reach[f]) {
                            overlaps = true;
                            break;
                        }
                }
        if (!overlaps) off.push_back(f);
    }
    // The gap is measured over every face of `to` for a sample of at most 200 faces that are off.
    const size_t stride = off.size() / 200 + 1;
    // 1000 faces that are off give a stride of 6 and 167 measured faces; up to 199 are all
    // measured. The limit matters because each one is held against the whole of `to`.
    for (size_t n = 0; n < off.size(); n += stride) {
        const size_t f = off[n];
        double gap = std::numeric_limits<double>::infinity();
        for (size_t g = 0; g < to.centres.size(); ++g)
            gap = std::min(gap, norm(sub(rotated[f], to.centres[g])) - to.reach[g] - from.reach[f]);
        // The largest of the nearest gaps: how far the worst sampled face is from touching its
        // closest partner.
        distance = std::max(distance, gap);
    }
    return static_cast<int>(off.size());
}

// Boundary faces point out of the mesh, so fitting sides have opposite area vectors and their sum
// vanishes after the turn. For a 90 degree sector about z with sides (0 -1 0) and (-1 0 0),
// turning the second by -90 degrees gives (0 1 0) and the error is 0; the other sign gives 2. Area
// vectors are directions, hence the rotation about the zero point instead of the pair's centre.
double areaError(const PatchFaces& from, const PatchFaces& to, const vec& axis, double angle)
{
    const vec k = unit(axis);
    // The tiny addend keeps a side whose area vectors cancel out from dividing by zero.
    const double magnitude = norm(from.areaSum) + 1e-300;
    double error = std::numeric_limits<double>::infinity();
    for (const double sign : {1.0, -1.0})
        error = std::min(error, norm(add(rotate(to.areaSum, k, {0, 0, 0}, -sign * angle * M_PI / 180), from.areaSum)) /
                                    magnitude);
    return error;
}

// The largest of three limits wins. With a mean face size of 0.01 m at a radius of 0.5 m the
// resolution allows 0.5 * 0.01 / 0.5 = 0.01; a largest face of 0.0001 m2 on a side of 0.1 m2
// allows 0.001, and the default match tolerance 0.0001, so the result is 0.01.
AreaTolerance areaTolerance(const PatchFaces& from, const PatchFaces& to, const vec& axis, const vec& centre,
                            double matchTolerance)
{
    const vec k = unit(axis);
    AreaTolerance out;
    double largest = 0;
    for (const PatchFaces* side : {&from, &to}) {
        double total = 0;
        for (double area : side->areas) {
            total += area;
            largest = std::max(largest, area);
        }
        if (!side->areas.empty()) out.faceSize = std::max(out.faceSize, std::sqrt(total / side->areas.size()));
        for (const std::vector<vec>& face : side->vertices)
            for (const vec& p : face) {
                const vec r = sub(p, centre);
                // Subtracting the part along k leaves the vector perpendicular to the axis, whose
                // length is the radius.
                out.radius = std::max(out.radius, norm(sub(r, mul(k, dot(r, k)))));
            }
    }
    const double magnitude = norm(from.areaSum) + 1e-300;
    out.tolerance = std::max(matchTolerance, largest / magnitude);
    // Skipped when the vertices all lie on the axis, where the radius would be a zero divisor.
    if (out.radius > 0) out.tolerance = std::max(out.tolerance, 0.5 * out.faceSize / out.radius);
    return out;
}

Span spanOf(const PatchFaces& patch, const vec& axis, const vec& origin)
{
    const vec k = unit(axis);
    Span span;
    const double inf = std::numeric_limits<double>::infinity();
    // Starting values that the first vertex replaces. A patch without faces keeps the infinities,
    // so callers leave empty patches out.
    span.end = {inf, -inf, inf, -inf};
    for (size_t f = 0; f < patch.vertices.size(); ++f) {
        const double size = std::sqrt(patch.areas[f]);
        for (const vec& p : patch.vertices[f]) {
            const vec r = sub(p, origin);
            const double z = dot(r, k);
            const double radius = norm(sub(r, mul(k, z)));
            // Radius and axial position stand twice, once for the minimum at an even index and
            // once for the maximum at the odd one after it.
            const double value[4] = {radius, radius, z, z};
            for (int e = 0; e < 4; ++e) {
                const bool lower = e % 2 == 0;
                if (lower ? value[e] < span.end[e] : value[e] > span.end[e]) {
                    span.end[e] = value[e];
                    span.faceSize[e] = size;
                } else if (value[e] == span.end[e]) {
                    // Several faces can hold the same end; the largest sets the size, whatever
                    // order the faces come in.
                    span.faceSize[e] = std::max(span.faceSize[e], size);
                }
            }
        }
    }
    return span;
}

// Ends at 0.100 m and 0.104 m agree when the larger face there measures 0.01 m, as the limit is
// 0.005 m; 0.106 m does not. The position around the axis is not part of a Span, so sides turned
// against each other can still agree.
int mismatchedEnd(const Span& a, const Span& b)
{
    for (int e = 0; e < 4; ++e)
        if (std::fabs(a.end[e] - b.end[e]) > 0.5 * std::max(a.faceSize[e], b.faceSize[e])) return e;
    return -1;
}

bool checkCoupledPatches(void* session, const NYRAInputfile& setup, const std::string& caseDir)
{
    struct Pair
    {
        const BoundaryEntry* rotational = nullptr;  // a periodic pair; else an interface
        std::string own, other;
        vec axis{0, 0, 1}, origin{0, 0, 0};
    };
    // The pairs below keep pointers into this list, so it must outlive them and must not be
    // changed after they are collected.
    const std::vector<BoundaryEntry> entries = boundaryEntries(caseDir + "/constant/polyMesh/boundary");
    std::set<std::string> names;
    for (const BoundaryEntry& entry : entries) names.insert(entry.name);
    std::vector<Pair> pairs;
    // Each side names the other as its neighbour, so the name order lets a pair through once, from
    // the side whose name sorts first.
    for (const BoundaryEntry& entry : entries)
        if (entry.type == "cyclicAMI" && entry.transform == "rotational" && entry.name < entry.neighbour &&
            names.count(entry.neighbour))
            pairs.push_back({&entry, entry.name, entry.neighbour});

    const double scale = setup.scaleFactor.valueSI();
    std::set<std::string> taken;
    for (size_t c = 0; c < setup.components.size(); ++c) {
        for (const auto& patch : setup.components[c].patches) {
            const int type = patch.patchType;
            const int i = patch.linkedComponent;
            // A link is handled from the component with the lower index only, which also drops
            // negative links and links to the component itself.
            if ((type != 20 && type != 21 && type != 22) || i <= static_cast<int>(c) ||
                i >= static_cast<int>(setup.components.size()))
                continue;
            // Types 20 and 21 are each other's partners, as sides 0 and 1; type 22 is its own
            // partner and uses 22 on both sides.
            const int side = type == 20 ? 0 : type == 21 ? 1 : 22;
            const int partnerSide = side == 0 ? 1 : side == 1 ? 0 : 22;
            Pair pair;
            pair.own = setup.interfaceName(static_cast<int>(c), i, side);
            pair.other = setup.interfaceName(i, static_cast<int>(c), partnerSide);
            // The insertion comes last, so a name is marked as taken only when both sides are in
            // the boundary file; further patches with the same interface name add no second pair.
            if (!names.count(pair.own) || !names.count(pair.other) || !taken.insert(pair.own).second) continue;
            const int f = couplingFrame(setup, static_cast<int>(c), patch);
            if (f >= 0 && f < static_cast<int>(setup.referenceFrames.size())) {
                pair.axis = setup.referenceFrames[f].axis;
                // Only the origin is scaled: the axis is a direction. Without a valid frame the
                // pair keeps the z axis through the zero point.
                pair.origin = mul(setup.referenceFrames[f].origin, scale);
            }
            pairs.push_back(pair);
        }
    }
    if (pairs.empty()) return true;

    DUVA::OpenFOAMMesh mesh("coupledPatchCheck");
    if (!mesh.readRegionMesh(session, caseDir, "", 0)) return false;
    bool ok = true;
    for (const Pair& pair : pairs) {
        const PatchFaces own = patchFaces(mesh, pair.own), other = patchFaces(mesh, pair.other);
        if (own.centres.empty() || other.centres.empty()) continue;
        if (const BoundaryEntry* entry = pair.rotational) {
            // The solver takes the angle's sign that matches the sides' areas best; so does the check.
            double distance = 0, reverse = 0;
            int off = facesOffPartner(own, other, entry->axis, entry->centre, entry->angle, distance);
            // The opposite sign is searched only when the first one leaves faces off, which saves
            // the second search for pairs that fit.
            const int reversed =
                off == 0 ? 0 : facesOffPartner(own, other, entry->axis, entry->centre, -entry->angle, reverse);
            if (off == 0 || reversed == 0) {
                // Sides snapped apart differ by parts of their edge faces: what the sides' resolution
                // cannot tell from a turn is the mesh's, not the rotation's.
                const AreaTolerance allowed =
                    areaTolerance(own, other, entry->axis, entry->centre, entry->matchTolerance);
                // Overlap alone is a coarse test, since neighbouring faces still touch after a
                // small turn; the area error catches that. It tries both signs itself, so the
                // angle goes in as written.
                const double error = areaError(own, other, entry->axis, entry->angle);
                if (error <= allowed.tolerance) continue;
                ok = false;
                // The message reads the error as a turn in radians: 0.02 is 2 %, about 1.15
                // degrees, and moves a point at 0.5 m by 0.01 m.
                Error(session) << "The periodic pair \"" << pair.own << "\" - \"" << pair.other
                               << "\" does not fit: turned by " << entry->angle << " degrees about the axis "
                               << text(entry->axis) << ", the sides' areas differ by " << 100 * error
                               << " % (area error), as by a turn of " << error * 180 / M_PI
                               << " degrees, which moves their outermost points (" << allowed.radius
                               << " m from the axis) by " << allowed.radius * error
                               << " m, more than half their mean face size of " << allowed.faceSize << " m (limit "
                               << 100 * allowed.tolerance
                               << " %). Check the number of periodic segments (the angle) and the frame's axis and "
                                  "origin; if they are right, mesh the sides finer.";
                continue;
            }
            // Both signs failed; the count and distance reported are those of the sign that leaves
            // fewer faces off.
            if (reversed < off) {
                off = reversed;
                distance = reverse;
            }
            ok = false;
            Error(session) << "The periodic pair \"" << pair.own << "\" - \"" << pair.other << "\" does not fit: "
                           << "the rotation by " << entry->angle << " degrees about the axis " << text(entry->axis)
                           << " through " << text(entry->centre) << " leaves " << off << " of " << own.centres.size()
                           << " faces of \"" << pair.own << "\" off \"" << pair.other << "\" (by up to about " << distance
                           << " m beyond the faces' size). Check the number of periodic segments and the frame's "
                              "axis and origin.";
            continue;
        }
        // Both sides are measured about the same axis and origin, otherwise their radii and
        // positions could not be compared.
        const Span a = spanOf(own, pair.axis, pair.origin), b = spanOf(other, pair.axis, pair.origin);
        const int e = mismatchedEnd(a, b);
        if (e < 0) continue;
        ok = false;
        Error(session) << "The interface \"" << pair.own << "\" - \"" << pair.other << "\" does not fit: its "
                       << endNames[e] << " is " << a.end[e] << " m on \"" << pair.own << "\" and " << b.end[e]
                       << " m on \"" << pair.other << "\" (faces there of " << std::max(a.faceSize[e], b.faceSize[e])
                       << " m); both sides of an interface must span the same radii and axial positions.";
    }
    return ok;
}

}  // namespace coupledpatches
