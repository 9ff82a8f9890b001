// The background-mesh step: every component's geometry loaded and measured, its dimensions
// reported, and a block mesh sized for snappyHexMesh for the components meshed from surfaces; an
// existing mesh (OpenFOAM, CGNS, Fluent) becomes the component's polyMesh with the case's patch names.
// The measured extents stay in the setup for the change dictionaries and interface objects.
#include <algorithm>
#include <cmath>

#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "mesh/CGNSFile.hpp"
#include "mesh/FluentMesh.hpp"
#include "mesh/OpenFOAMMesh.hpp"
#include "mesh/RegionMesh.hpp"
#include "mesh/STLFile.hpp"
#include "os/Files.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/DuvaneJob.hpp"
#include "runtime/MessageStream.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace casewriter;

namespace {

using Point = DUVA::RegionMesh::Point;

// Frame f's axis and origin; a frame index outside the list keeps the defaults (z axis, origin 0).
void frameOf(const NYRAInputfile& setup, int f, Point& axis, Point& origin)
{
    axis = {0, 0, 1};
    origin = {0, 0, 0};
    if (f < 0 || f >= static_cast<int>(setup.referenceFrames.size())) return;
    axis = setup.referenceFrames[f].axis;
    origin = setup.referenceFrames[f].origin;
}

// Every patch of the mesh gets its setup patch's frame, else the component's.
void setPatchFrames(const NYRAInputfile& setup, const DUVA::setup::Component& component, DUVA::RegionMesh& mesh)
{
    Point axis, origin;
    frameOf(setup, component.componentFrame, axis, origin);
    for (auto& region : mesh.patches)
        for (auto& patch : region) {
            patch.axis = axis;
            patch.origin = origin;
            for (const auto& named : component.patches)
                if (named.name == patch.name) frameOf(setup, named.patchFrame, patch.axis, patch.origin);
        }
}

// A plate of the bounding box as two triangles, measured as one patch in the frame turned by angles.
DUVA::simpleGeometryExtents plateExtents(const Point& origin, const Point& span, const Point& axis,
                                         const Point& frameOrigin, const Point& angles)
{
    Point a{}, b{};
    int k = 0;
    for (int i = 0; i < 3; ++i) {
        if (span[i] == 0) continue;
        (k++ == 0 ? a : b)[i] = span[i];
    }
    DUVA::STLSurface plate("plate");
    plate.appendRegion({"", ""});
    auto add = [](const Point& p, const Point& q) { return Point{p[0] + q[0], p[1] + q[1], p[2] + q[2]}; };
    plate.points[0] = {origin, add(origin, a), add(add(origin, a), b), add(origin, b)};
    plate.faces[0] = {{0, 1, 2}, {0, 2, 3}};
    DUVA::RegionMesh::Patch patch;
    patch.name = "plate";
    patch.axis = axis;
    patch.origin = frameOrigin;
    patch.nFaces = 2;
    plate.patches[0].push_back(patch);
    return plate.getExtents(0, angles[0], angles[1], angles[2], DUVA::RegionMesh::AllPatches).total;
}

void addPlates(const NYRAInputfile& setup, const DUVA::setup::Component& component, DUVA::GeometryExtents& global,
               DUVA::GeometryExtents& rotated)
{
    for (const auto& patch : component.patches) {
        auto code = DUVA::NYRAFile::BoundingBoxPatchNames.find(patch.name);
        if (code == DUVA::NYRAFile::BoundingBoxPatchNames.end()) continue;
        Point axis, origin;
        frameOf(setup, patch.patchFrame, axis, origin);
        const Point o = setup.searchablePlateOrigin(code->second), s = setup.searchablePlateSpan(code->second);
        const auto plain = plateExtents(o, s, axis, origin, {0, 0, 0});
        const auto turned = plateExtents(o, s, axis, origin, component.meshRotation);
        DUVA::RegionMesh::combineExtents(global.patches[patch.name], plain, global.patches[patch.name]);
        DUVA::RegionMesh::combineExtents(global.total, plain, global.total);
        DUVA::RegionMesh::combineExtents(rotated.patches[patch.name], turned, rotated.patches[patch.name]);
        DUVA::RegionMesh::combineExtents(rotated.total, turned, rotated.total);
    }
}

// The patch records of extents whose setup patches pass keep, combined.
template <class Keep>
DUVA::simpleGeometryExtents combined(const DUVA::GeometryExtents& extents, const DUVA::setup::Component& component,
                                     Keep keep)
{
    DUVA::simpleGeometryExtents out;
    for (const auto& patch : component.patches) {
        if (!keep(patch)) continue;
        auto found = extents.patches.find(patch.name);
        if (found != extents.patches.end()) DUVA::RegionMesh::combineExtents(out, found->second, out);
    }
    return out;
}

// The reader of a component's existing mesh: the format the setup recorded, else the one that
// recognises the path (OpenFOAM case directory, CGNS file, otherwise a Fluent mesh).
DUVA::RegionMesh* meshReader(const DUVA::setup::Component& component, const std::string& path, const std::string& name)
{
    int source = component.geometrySource;
    if (source < 2 || source > 4)
        source = DUVA::OpenFOAMMesh::canRead(path) ? 2 : DUVA::CGNSFile::canRead(path) ? 4 : 3;
    if (source == 2) return new DUVA::OpenFOAMMesh(name);
    // A file named as CGNS that the library does not take is read as CGNS all the same, so that
    // its fault is reported as a CGNS file's, not as a Fluent mesh's.
    if (source == 4 || (source == 3 && DUVA::CGNSFile::hasCGNSName(path))) return new DUVA::CGNSFile(name);
    return new DUVA::FluentMSHFile(name);
}

// Reads the existing mesh of component i into the file map as its polyMesh, measures it and
// gives its patches the case names; false (with the reason reported) when it does not fit the setup.
bool readExistingMesh(DuvaneCase& session, NYRAInputfile& setup, size_t i, const std::string& path,
                      DUVA::GeometryExtents& global)
{
    auto& component = setup.components[i];
    const int N = static_cast<int>(i) + 1;
    DUVA::RegionMesh* mesh =
        addFile(session, meshReader(component, path, format("meshFactory/component%d/constant/polyMesh/boundary", N)));
    if (!mesh->readRegionMesh(&session, path, component.meshRegion, 15)) return false;
    setPatchFrames(setup, component, *mesh);
    global = mesh->getExtents(-1, 0, 0, 0, DUVA::RegionMesh::AllPatches);

    std::vector<std::string> meshNames;
    for (const auto& region : mesh->patches)
        for (const auto& patch : region)
            if (std::find(meshNames.begin(), meshNames.end(), patch.name) == meshNames.end())
                meshNames.push_back(patch.name);
    auto named = [&component](const std::string& name) {
        return std::any_of(component.patches.begin(), component.patches.end(),
                           [&name](const DUVA::setup::Patch& p) { return p.name == name; });
    };
    std::string missing;
    for (const auto& patch : component.patches)
        if (std::find(meshNames.begin(), meshNames.end(), patch.name) == meshNames.end())
            missing += (missing.empty() ? "" : " ") + patch.name;
    if (!missing.empty()) {
        Error(session) << "The following patches defined in NYRA setup do not exist in mesh of component #" << N
                       << ": " << missing;
        return false;
    }
    std::string unused;
    for (const auto& name : meshNames)
        if (!named(name)) unused += (unused.empty() ? "" : " ") + name;
    if (!unused.empty()) {
        Error(session) << "The following patches defined in mesh of component #" << N
                       << " are not used in NYRA setup: " << unused;
        return false;
    }
    for (auto& region : mesh->patches)
        for (auto& patch : region)
            for (const auto& setupPatch : component.patches)
                if (setupPatch.name == patch.name) {
                    patch.name = setup.suffixPatch(patch.name, component.componentName, setupPatch.patchType);
                    break;
                }
    return true;
}

// More cells than this in a background mesh are a mistaken cell size, not a mesh to make.
constexpr double maximumBackgroundCells = 1e8;

std::string sizeText(const Point& size)
{
    return format("%g %g %g", size[0], size[1], size[2]);
}

// False, with the reason reported, when the background mesh of component N would have more
// cells than allowed; counts describes how the total comes about.
bool bearable(DuvaneCase& session, int N, const Point& size, double total, const std::string& counts)
{
    if (total <= maximumBackgroundCells) return true;
    Error(session) << "The background mesh of component #" << N << " would have " << counts
                   << format("%.6g", total) << " cells, more than the " << format("%.17g", maximumBackgroundCells)
                   << " allowed: the cell size (keyword \"" << format("%d_backgroundMeshSize", N) << "\" "
                   << sizeText(size) << ") is too small for the geometry.";
    return false;
}

// A range that holds nothing measured counts as the single point 0.
std::array<double, 2> measuredRange(const std::array<double, 2>& range)
{
    if (std::isfinite(range[0]) && std::isfinite(range[1]) && range[0] <= range[1]) return range;
    return {0, 0};
}

// The box of component N: the geometry's extent on multiples of the cell size with one cell of
// margin on each side. A warning when one cell is as large as the whole geometry.
bool boxCellsBearable(DuvaneCase& session, int N, const Point& size, const DUVA::simpleGeometryExtents& e)
{
    const std::array<double, 2> ranges[3] = {measuredRange(e.x), measuredRange(e.y), measuredRange(e.z)};
    double across[3], total = 1;
    bool oneCell = true;
    for (int i = 0; i < 3; ++i) {
        across[i] = std::ceil(ranges[i][1] / size[i]) - std::floor(ranges[i][0] / size[i]) + 2;
        total *= across[i];
        if (ranges[i][1] - ranges[i][0] > size[i]) oneCell = false;
    }
    const std::string counts =
        format("%.17g x %.17g x %.17g = ", across[0], across[1], across[2]);
    if (!bearable(session, N, size, total, counts)) return false;
    if (oneCell)
        Warning(session) << "The geometry of component #" << N << " fits into one background cell: the cell size "
                         << "(keyword \"" << format("%d_backgroundMeshSize", N) << "\" " << sizeText(size)
                         << ") is larger than the geometry.";
    return true;
}

// The O-grid of component N about its axis: a core block and two rings of four blocks, over the
// axial extent with one cell of margin, the radii as the block mesh takes them.
bool cylinderCellsBearable(DuvaneCase& session, int N, const Point& size, const DUVA::simpleGeometryExtents& e,
                           const DUVA::setup::CylindricalBackgroundMesh& cylinder)
{
    const double dr = size[0], dc = size[1], da = size[2];
    const double R = measuredRange(e.radius)[1];
    const std::array<double, 2> axial = measuredRange(e.axial);
    double r2 = cylinder.radii[2] > 0 ? cylinder.radii[2] : 1.01 * R;
    double r1 = cylinder.radii[1] > 0 ? cylinder.radii[1] : 0.5 * r2;
    double r0 = cylinder.radii[0] > 0 ? cylinder.radii[0] : 0.5 * r1;
    auto cells = [](double x) { return std::max(1.0, std::ceil(x)); };
    const double nAxial = std::ceil(axial[1] / da) - std::floor(axial[0] / da) + 2;
    const double nCore = cells(r0 * std::sqrt(2.0) / dc);
    const double nRings = cells((r1 - r0) / dr) + cells((r2 - r1) / dr);
    return bearable(session, N, size, nAxial * (nCore * nCore + 4 * nCore * nRings), "");
}

// Reads the surfaces of component i, measures them unturned and turned by its mesh rotation, and
// creates its background mesh dictionary; false (with the reason reported) when they do not read.
bool readSurfaces(DuvaneCase& session, NYRAInputfile& setup, size_t i, const std::string& directory,
                  const Point& axis, const Point& origin, DUVA::GeometryExtents& global)
{
    auto& component = setup.components[i];
    const int N = static_cast<int>(i) + 1;
    if (!os::is_absolute(component.filePath)) component.filePath = directory + component.filePath;
    auto* surface = addFile(session, new DUVA::STLSurface(format(
                                         "meshFactory/component%d/constant/triSurface/surface.stl", N)));
    const bool plates = i == 0 && setup.boundingBox;
    auto isPlate = [plates](const std::string& name) {
        return plates && DUVA::NYRAFile::BoundingBoxPatchNames.count(name) != 0;
    };
    for (const auto& patch : component.patches)
        if (!isPlate(patch.name)) surface->selectedPatches.push_back(patch.name);
    if (!surface->readMesh(&session, component.filePath, 15)) {
        Error(session) << "Failed to analyze STL files for component " << N << ".";
        return false;
    }
    // A patch the setup names must have a surface of its own.
    std::vector<std::string> read;
    for (const auto& region : surface->patches)
        for (const auto& patch : region) read.push_back(patch.name);
    for (const auto& patch : component.patches)
        if (std::find(read.begin(), read.end(), patch.name) == read.end() && !isPlate(patch.name)) {
            Error(session) << "The STL files \"" << component.filePath << "\" of component #" << N
                           << " hold no surface for the patch \"" << patch.name << "\".";
            Error(session) << "Failed to analyze STL files for component " << N << ".";
            return false;
        }
    setPatchFrames(setup, component, *surface);
    global = surface->getExtents(-1, 0, 0, 0, DUVA::RegionMesh::AllPatches);
    const auto& r = component.meshRotation;
    DUVA::GeometryExtents rotated = surface->getExtents(-1, r[0], r[1], r[2], DUVA::RegionMesh::AllPatches);
    if (plates) addPlates(setup, component, global, rotated);
    setup.componentExtents[i] = global;
    setup.rotatedComponentExtents[i] = rotated;

    DUVA::reportExtents(&session, N, global);

    const auto& cylinder = component.cylindricalBackgroundMesh;
    if (cylinder.cylindricalBackgroundMesh
            ? !cylinderCellsBearable(session, N, component.backgroundMeshSize, rotated.total, cylinder)
            : !boxCellsBearable(session, N, component.backgroundMeshSize, rotated.total))
        return false;
    if (component.cylindricalBackgroundMesh.cylindricalBackgroundMesh)
        setup_nyra_blockMeshDict_cyl(session, static_cast<int>(i), component.backgroundMeshSize, rotated,
                                     component.cylindricalBackgroundMesh, axis, origin, r);
    else
        setup_nyra_blockMeshDict_ortho(session, static_cast<int>(i), component.backgroundMeshSize, rotated, axis,
                                       origin, r);
    return true;
}

}  // namespace

bool setupBlockMeshDict(DuvaneCase& session, NYRAInputfile& setup, int job, std::string directory)
{
    const size_t count = setup.components.size();
    setup.componentExtents.assign(count, {});
    setup.rotatedComponentExtents.assign(count, {});
    setup.inletExtents.assign(count, {});
    setup.outletExtents.assign(count, {});
    const size_t regions = std::max<size_t>(count, static_cast<size_t>(std::max(setup.numberOfRegions, 0)));
    setup.inletInterfaceExtents.assign(count, std::vector<DUVA::simpleGeometryExtents>(regions));
    setup.outletInterfaceExtents.assign(count, std::vector<DUVA::simpleGeometryExtents>(regions));
    setup.freestreamInterfaceExtents.assign(count, std::vector<DUVA::simpleGeometryExtents>(regions));
    if (count == 0) return true;

    for (size_t i = 0; i < count; ++i) {
        auto& component = setup.components[i];
        const int N = static_cast<int>(i) + 1;
        if (job >= 0)
            if (DuvaneJob* running = session.job(job)) {
                running->progress.setupItem.store(N);
                running->progress.setupItems.store(static_cast<std::int32_t>(count));
            }
        Point axis, origin;
        frameOf(setup, component.componentFrame, axis, origin);

        DUVA::GeometryExtents global;
        if (!component.meshPath.empty()) {
            // A relative mesh path lies in the setup directory; the setup keeps it as it was.
            const std::string path = os::is_absolute(component.meshPath) ? component.meshPath
                                                                         : directory + component.meshPath;
            if (!readExistingMesh(session, setup, i, path, global)) return false;
            setup.componentExtents[i] = global;
            DUVA::reportExtents(&session, N, global);
        } else if (!readSurfaces(session, setup, i, directory, axis, origin, global)) {
            return false;
        }

        using Patch = DUVA::setup::Patch;
        auto ofType = [](int type) { return [type](const Patch& p) { return p.patchType == type; }; };
        setup.inletExtents[i] = combined(global, component, ofType(0));
        setup.outletExtents[i] = combined(global, component, ofType(1));
        // Per partner component: only the interface patches that lead to it.
        for (size_t k = 0; k < regions; ++k) {
            auto towards = [k](int type) {
                return [type, k](const Patch& p) { return p.patchType == type && p.linkedComponent == int(k); };
            };
            setup.inletInterfaceExtents[i][k] = combined(global, component, towards(20));
            setup.outletInterfaceExtents[i][k] = combined(global, component, towards(21));
            setup.freestreamInterfaceExtents[i][k] = combined(global, component, towards(22));
        }
    }
    return true;
}
