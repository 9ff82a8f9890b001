/*
 * Converts between CGNS files and the region meshes of the base class, which hold points, faces,
 * owner and neighbour cells and patches. Reading descends from file to base to zone, and a zone
 * that passes the region filter becomes one new region. Its grid must be read before its boundary
 * conditions, because those rename the patches that the grid step creates. Writing turns each
 * region into a base with unstructured polyhedral zones, and records the names and point numbers
 * it used. Adding fields reopens such a file, finds bases and zones by those records and appends
 * one solution per call.
 */
#include "mesh/CGNSFile.hpp"

#include <cgnslib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>

#include "mesh/MeshChecks.hpp"
#include "os/Files.hpp"
#include "runtime/MessageStream.hpp"

namespace DUVA {

namespace {

// Also the fixed width of an entry in the pointer arrays that addPointerToZoneIterativeData
// extends, so it is part of a file layout and not just a length check.
constexpr size_t nameLimit = 32;  // CGNS node names

// At most 15 values, blank-separated.
template <class T>
std::string firstValues(const T* values, size_t n)
{
    // The caller must supply at least min(n, 15) readable values; n = 0 gives an empty string.
    std::ostringstream out;
    for (size_t i = 0; i < std::min<size_t>(n, 15); ++i) out << (i ? " " : "") << values[i];
    return out.str();
}

// name, shortened to the CGNS limit and made unique among used ("..._2", "..._3").
std::string uniqueName(const std::string& name, std::set<std::string>& used)
{
    std::string candidate = name.substr(0, nameLimit);
    // insert reports false for a name already taken, which moves on to the next suffix. The name
    // is cut further to make room: a 40-character name is stored as its first 32 characters, and a
    // second one as the first 30 plus "_2". The accepted candidate is in used when the loop ends.
    for (int k = 2; !used.insert(candidate).second; ++k) {
        const std::string suffix = "_" + std::to_string(k);
        candidate = name.substr(0, nameLimit - suffix.size()) + suffix;
    }
    return candidate;
}

// Closes the file when the call ends, whichever way.
struct OpenFile
{
    // -1 means there is nothing to close. Code that closes the file itself, or fails to open it,
    // must set this back to -1, or the destructor would close the index once more. A copy of the
    // struct would close the same file twice.
    int index = -1;
    ~OpenFile()
    {
        if (index >= 0) cg_close(index);
    }
};

}  // namespace

CGNSFile::CGNSFile(const std::string& name) : RegionMesh(name) {}
CGNSFile::~CGNSFile() = default;

// Used for log lines; CG_FILE_NONE ends up as "unknown" like other unlisted values.
std::string CGNSFile::fileTypeString(int type)
{
    switch (type) {
    case CG_FILE_ADF: return "ADF";
    case CG_FILE_HDF5: return "HDF5";
    case CG_FILE_ADF2: return "ADF2";
    default: return "unknown";
    }
}

// Keeps ASCII letters, digits and hyphens and replaces each other byte, so the length is unchanged
// and a multi-byte character becomes several underscores. Different names can meet: "a b" and
// "a.b" both give "a_b". Region names of meshes read here have this form, so a region asked for by
// name must have it too.
std::string CGNSFile::fixName(std::string name)
{
    for (char& c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) c = '_';
    return name;
}

bool CGNSFile::hasCGNSName(const std::string& path)
{
    // A shorter path would make the unsigned subtraction below wrap round. The comparison ignores
    // case, so "MESH.CGNS" passes.
    if (path.size() < 5) return false;
    std::string tail = path.substr(path.size() - 5);
    for (char& c : tail) c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return tail == ".cgns";
}

// Judges by the file's content and not by its extension. There is no session here, so the log
// lines go out without one.
bool CGNSFile::canRead(const std::string& path)
{
    Debug(nullptr) << "----";
    Debug(nullptr) << "CGNS: File " << path;
    int type = CG_FILE_NONE;
    const int status = cg_is_cgns(path.c_str(), &type);
    Debug(nullptr) << "CGNS: Detected format " << fileTypeString(type) << " (status " << status << ")";
    return status == CG_OK && type != CG_FILE_NONE;
}

// The empty region name switches off the filter in readZone, so each zone of each base is read.
bool CGNSFile::readMesh(void* session, const std::string& path, int flags)
{
    return readRegionMesh(session, path, "", flags);
}

bool CGNSFile::readRegionMesh(void* session, const std::string& path, const std::string& region, int flags)
{
    Debug(session) << "----";
    Debug(session) << "CGNS: File " << path;
    // Regular files only: the library would block on a FIFO or read a device without end.
    std::string reason;
    // Separates two kinds of refusal. If the check fails with opened still true, its reason is
    // reported here. If opened is false, the next two errors are passed over and the library's own
    // status is reported after the attempt to open.
    bool opened = true;
    if (!os::readable_file(path, reason, ~0ull, &opened) && opened) {
        Error(session) << "Failed to open the CGNS file \"" << path << "\": " << reason << ".";
        return false;
    }
    int type = CG_FILE_NONE;
    int status = cg_is_cgns(path.c_str(), &type);
    Debug(session) << "CGNS: Detected format " << fileTypeString(type) << " (status " << status << ")";
    if (opened && (status != CG_OK || type == CG_FILE_NONE)) {
        Error(session) << "The file \"" << path << "\" is no CGNS mesh: "
                       << (os::file_size(path) == 0 ? "it is empty" : "it is neither ADF nor HDF5 CGNS data") << ".";
        return false;
    }
    OpenFile file;
    // A failed format check is carried over as the status instead of being replaced by an open
    // attempt, so the test below handles both failures.
    status = status == CG_OK ? cg_open(path.c_str(), CG_MODE_READ, &file.index) : status;
    Debug(session) << "CGNS: File opened (status " << status << ")";
    if (status != CG_OK) {
        // Not a success: nothing could be read.
        file.index = -1;
        Error(session) << "Failed to open the CGNS file \"" << path << "\" (status " << status << ").";
        return false;
    }
    // The queries from here to the base count are for the log: a failing one does not stop the
    // read. A file without bases therefore succeeds and adds no region.
    status = cg_get_file_type(file.index, &type);
    Debug(session) << "CGNS: File type " << fileTypeString(type) << " (status " << status << ")";
    float version = 0;
    status = cg_version(file.index, &version);
    Debug(session) << "CGNS: File version " << version << " (status " << status << ")";
    int precision = 0;
    status = cg_precision(file.index, &precision);
    Debug(session) << "CGNS: Integer " << precision << " bits (status " << status << ")";
    int nbases = 0;
    status = cg_nbases(file.index, &nbases);
    Debug(session) << "CGNS: Number of bases on file " << nbases << " (status " << status << ")";
    // CGNS counts bases, zones, sections and conditions from 1. The first failing base ends the
    // read, and regions appended before it stay in the mesh; the OpenFile destructor closes the
    // file.
    for (int b = 1; b <= nbases; ++b)
        if (!readBase(session, region, flags, file.index, b)) return false;
    // Closed by hand so that the status can be logged. Resetting the index keeps the destructor
    // from closing it again.
    status = cg_close(file.index);
    file.index = -1;
    Debug(session) << "CGNS: File closed (status " << status << ")";
    return true;
}

// Walks the zones of one base and stops at the first that fails. The base name is handed on
// because it becomes part of each region's identity.
bool CGNSFile::readBase(void* session, const std::string& region, int flags, int file, int base)
{
    Debug(session) << "CGNS: Base #" << base;
    char name[64] = {};
    int cellDim = 0, physDim = 0;
    int status = cg_base_read(file, base, name, &cellDim, &physDim);
    Debug(session) << "CGNS:   - name: \"" << name << "\"";
    Debug(session) << "CGNS:   - celldim: " << cellDim;
    Debug(session) << "CGNS:   - physdim: " << physDim << " (status " << status << ")";
    int nzones = 0;
    status = cg_nzones(file, base, &nzones);
    Debug(session) << "CGNS:   - nzones: " << nzones << " (status " << status << ")";
    for (int z = 1; z <= nzones; ++z)
        if (!readZone(session, region, flags, file, base, name, physDim, z)) return false;
    return true;
}

// Turns one zone into one region. The return value true also covers a zone that the region filter
// leaves out; false ends the whole read.
bool CGNSFile::readZone(void* session, const std::string& region, int flags, int file, int base,
                        const std::string& baseName, int, int zone)
{
    Debug(session) << "CGNS:   Zone #" << zone;
    CGNS_ENUMT(ZoneType_t) zoneType = CGNS_ENUMV(ZoneTypeNull);
    int status = cg_zone_type(file, base, zone, &zoneType);
    Debug(session) << "CGNS:     - type: " << cg_ZoneTypeName(zoneType) << " (status " << status << ")";
    int indexDim = 0;
    status = cg_index_dim(file, base, zone, &indexDim);
    Debug(session) << "CGNS:     - index dim: " << indexDim << " (status " << status << ")";
    char name[64] = {};
    // Room for the largest case, a structured 3-D zone: three vertex counts, three cell counts and
    // three boundary counts. An unstructured zone has an index dimension of 1 and uses one value
    // per group.
    cgsize_t size[9] = {};
    status = cg_zone_read(file, base, zone, name, size);
    // Keeps the slices taken from size below, and the three-element arrays used later, within
    // bounds whatever the library reported.
    indexDim = std::clamp(indexDim, 0, 3);
    Debug(session) << "CGNS:     - name: \"" << name << "\" (status " << status << ")";
    Debug(session) << "CGNS:     - vertices: " << firstValues(size, size_t(indexDim));
    Debug(session) << "CGNS:     - cells: " << firstValues(size + indexDim, size_t(indexDim));
    // The product covers both zone kinds: a structured 5 x 4 x 3 block has 60 vertices, while an
    // unstructured zone has just size[0]. An index dimension of 0 gives no points, and a negative
    // count is taken as 0. Vertex numbers are 32-bit, hence the limit below.
    std::int64_t vertices = indexDim > 0 ? 1 : 0;
    for (int d = 0; d < indexDim; ++d) vertices *= std::max<std::int64_t>(size[d], 0);
    if (vertices > INT32_MAX) {
        Error(session) << "CGNS zone \"" << name << "\" has too many vertices (" << vertices << ").";
        return false;
    }
    // The comparison uses the fixed name, the same form that is stored in the region below. A zone
    // that does not match is skipped before anything is appended.
    if (!region.empty() && fixName(name) != region) return true;

    // From here on the last element of points, faces, owner, neighbour and patches belongs to this
    // zone. readGrid and readBoundary write to that last element, so the region must be appended
    // before they run.
    appendRegion(Region{fixName(baseName), fixName(name)});
    points.back().resize(size_t(vertices));
    std::int32_t sizes[3] = {0, 0, 0};
    for (int d = 0; d < indexDim; ++d) sizes[d] = std::int32_t(size[d]);
    // readGrid creates the six side patches of a structured block and readBoundary looks them up
    // by name, so the two calls cannot be swapped.
    if (!readGrid(session, file, base, zone, indexDim, sizes)) return false;
    if (!readBoundary(session, file, base, zone, indexDim, sizes)) return false;

    int nsections = 0;
    status = cg_nsections(file, base, zone, &nsections);
    Debug(session) << "CGNS:     - nsections: " << nsections << " (status " << status << ")";
    // Sections describe the cells of unstructured zones; readGrid has already built the faces of a
    // structured block. The registry and both counters live across the section loop, so that
    // sections continue each other's numbering, and the faces are assembled after the last
    // section.
    if (zoneType == CGNS_ENUMV(Unstructured)) {
        FaceRegistry registry;
        int cells = 0, patchCount = 0;
        for (int s = 1; s <= nsections; ++s)
            if (!readSection(session, flags, file, base, zone, s, registry, cells, patchCount)) return false;
        assembleFaces(registry);
        // Boundary faces at the end of a polyhedral zone without patch sections have no neighbour.
        auto& nb = neighbour.back();
        while (!nb.empty() && nb.back() < 0) nb.pop_back();
    }
    // The region stores no cell count, so it is derived as the highest cell number plus one. A
    // face with cell number -1 contributes 0 and does not disturb the maximum.
    const size_t r = regions.size() - 1;
    std::int32_t nCells = 0;
    for (const auto c : owner[r]) nCells = std::max(nCells, c + 1);
    for (const auto c : neighbour[r]) nCells = std::max(nCells, c + 1);
    Debug(session) << "CGNS:     Zone converted to OpenFOAM:";
    Debug(session) << "CGNS:       - all faces: " << faces[r].size();
    Debug(session) << "CGNS:       - internal faces: " << neighbour[r].size();
    Debug(session) << "CGNS:       - cells: " << nCells;
    for (const auto& p : patches[r])
        Debug(session) << "CGNS:       - patch " << p.name << " startFace " << p.startFace << " nFaces " << p.nFaces;
    // Surfaces alone leave faces without an owner; a volume must be complete.
    return checkRegion(session, *this, r, (flags & 0xF) && !owner[r].empty(), name);
}

// Fills the points of the last region and, for a 3-D structured zone, also its faces, owners,
// neighbours and six side patches. The points must already be sized to the zone's vertex count.
bool CGNSFile::readGrid(void* session, int file, int base, int zone, int indexDim, const std::int32_t* sizes)
{
    int ncoords = 0, ngrids = 0;
    int status = cg_ncoords(file, base, zone, &ncoords);
    Debug(session) << "CGNS:     - ncoords: " << ncoords << " (status " << status << ")";
    status = cg_ngrids(file, base, zone, &ngrids);
    Debug(session) << "CGNS:     - ngrids: " << ngrids << " (status " << status << ")";

    // These values stand if the zone carries no units of its own.
    CGNS_ENUMT(MassUnits_t) mass = CGNS_ENUMV(Kilogram);
    CGNS_ENUMT(LengthUnits_t) length = CGNS_ENUMV(Meter);
    CGNS_ENUMT(TimeUnits_t) time = CGNS_ENUMV(Second);
    CGNS_ENUMT(TemperatureUnits_t) temperature = CGNS_ENUMV(Kelvin);
    CGNS_ENUMT(AngleUnits_t) angle = CGNS_ENUMV(Degree);
    // The library has no current node after opening: read the units of the zone itself.
    status = cg_goto(file, base, "Zone_t", zone, "end");
    if (status == CG_OK) status = cg_units_read(&mass, &length, &time, &temperature, &angle);
    Debug(session) << "CGNS:     - length unit name: " << cg_LengthUnitsName(length) << " (status " << status << ")";
    double scale = 1;
    // The exponents are read at the node that cg_goto selected, so this depends on the status of
    // the calls above. They come in the order mass, length, time, temperature, angle, which makes
    // index 1 the length. An exponent of -3 gives a scale of 0.001; without readable exponents the
    // scale stays 1.
    CGNS_ENUMT(DataType_t) exponentType = CGNS_ENUMV(DataTypeNull);
    if (status == CG_OK && cg_exponents_info(&exponentType) == CG_OK) {
        if (exponentType == CGNS_ENUMV(RealSingle)) {
            float e[5] = {};
            if (cg_exponents_read(e) == CG_OK) scale = std::pow(10.0, double(e[1]));
        } else if (exponentType == CGNS_ENUMV(RealDouble)) {
            double e[5] = {};
            if (cg_exponents_read(e) == CG_OK) scale = std::pow(10.0, e[1]);
        }
    }
    Debug(session) << "CGNS:     - length unit scale: " << scale << " (status " << status << ")";

    auto& pts = points.back();
    const size_t n = pts.size();
    // A direction that the file does not provide stays at 0, so a mesh with two coordinates lies
    // in the plane z = 0.
    std::vector<double> coordinate[3];
    for (auto& c : coordinate) c.assign(n, 0.0);
    for (int g = 1; g <= ngrids; ++g) {
        Debug(session) << "CGNS:     Grid #" << g;
        char gridName[64] = {};
        status = cg_grid_read(file, base, zone, g, gridName);
        Debug(session) << "CGNS:       - coo name: " << gridName << " (status " << status << ")";
        // The library's coordinate calls refer to the grid of this name. Other grids of the zone,
        // such as those stored for moved meshes, are logged and passed over.
        if (std::string(gridName) != "GridCoordinates") continue;
        for (int c = 1; c <= ncoords; ++c) {
            Debug(session) << "CGNS:       Coord #" << c;
            CGNS_ENUMT(DataType_t) type = CGNS_ENUMV(DataTypeNull);
            char coordName[64] = {};
            status = cg_coord_info(file, base, zone, c, &type, coordName);
            Debug(session) << "CGNS:         - coo name: " << coordName;
            Debug(session) << "CGNS:         - data type: " << cg_DataTypeName(type) << " (status " << status << ")";
            if (c > 3 || n == 0) continue;  // three arrays receive them
            // CGNS ranges start at 1 and include both ends. Directions beyond the index dimension
            // stay at 1..1, so the range holds exactly n values, the length of the receiving
            // array.
            cgsize_t rmin[3] = {1, 1, 1}, rmax[3] = {1, 1, 1};
            for (int d = 0; d < indexDim; ++d) rmax[d] = sizes[d];
            auto& values = coordinate[c - 1];
            // The library widens single precision on reading.
            status = cg_coord_read(file, base, zone, coordName, CGNS_ENUMV(RealDouble), rmin, rmax, values.data());
            Debug(session) << "CGNS:         - values: " << firstValues(values.data(), n) << " ... (status " << status
                           << ")";
            for (auto& v : values) v *= scale;
        }
    }
    for (size_t i = 0; i < n; ++i) pts[i] = {coordinate[0][i], coordinate[1][i], coordinate[2][i]};

    // Unstructured zones, surfaces and blocks without at least one cell in each direction keep
    // their points and get no faces here.
    if (indexDim != 3 || sizes[0] < 2 || sizes[1] < 2 || sizes[2] < 2) return true;
    // A structured block: hexahedral cells, internal faces direction by direction, then six sides.
    const std::int64_t N[3] = {sizes[0], sizes[1], sizes[2]};
    // Cells per direction, one fewer than the vertices; N and C are 64-bit so that the products
    // below can exceed 32 bits before they are tested.
    const std::int64_t C[3] = {N[0] - 1, N[1] - 1, N[2] - 1};
    // An upper bound for the number of faces: three internal ones per cell plus the six sides.
    // With 4 x 3 x 2 vertices there are 3 x 2 x 1 cells, giving 18 + 22 = 40, while the loops
    // below create 7 + 22 = 29.
    if (C[0] * C[1] * C[2] * 3 + 2 * (C[0] * C[1] + C[1] * C[2] + C[0] * C[2]) > INT32_MAX) {
        Error(session) << "CGNS structured zone is too large.";
        return false;
    }
    // Zero-based numbers with i running fastest, the order in which the library delivers the
    // coordinates, so that a number also indexes pts. With N = 4, 3, 2 the vertex (1, 2, 1) is (1
    // * 3 + 2) * 4 + 1 = 21. The cells use the same scheme with C = 3, 2, 1, where (2, 1, 0) is
    // cell 5, the last of six.
    auto vertex = [&](const std::int64_t* ijk) { return std::int32_t((ijk[2] * N[1] + ijk[1]) * N[0] + ijk[0]); };
    auto cell = [&](const std::int64_t* ijk) { return std::int32_t((ijk[2] * C[1] + ijk[1]) * C[0] + ijk[0]); };
    // Corner offsets of the face across direction d. Their order makes the right-hand normal point
    // towards increasing d in index space, that is from the lower cell to the higher one. Changing
    // the order would flip the faces relative to their owners.
    static const int quad[3][4][3] = {{{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}},
                                      {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}},
                                      {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}};
    auto face = [&](int d, const std::int64_t* at) {
        std::vector<std::int32_t> f(4);
        for (int q = 0; q < 4; ++q) {
            const std::int64_t v[3] = {at[0] + quad[d][q][0], at[1] + quad[d][q][1], at[2] + quad[d][q][2]};
            f[size_t(q)] = vertex(v);
        }
        return f;
    };
    auto& fs = faces.back();
    auto& o = owner.back();
    auto& nb = neighbour.back();
    for (int d = 0; d < 3; ++d) {
        std::int64_t at[3];
        // In direction d the count starts at 1, because the face at 0 belongs to a side and has no
        // cell below it. The face at position "at" separates the cell one step lower in d from the
        // cell at "at".
        for (at[0] = d == 0 ? 1 : 0; at[0] < C[0]; ++at[0])
            for (at[1] = d == 1 ? 1 : 0; at[1] < C[1]; ++at[1])
                for (at[2] = d == 2 ? 1 : 0; at[2] < C[2]; ++at[2]) {
                    std::int64_t lower[3] = {at[0], at[1], at[2]};
                    --lower[d];
                    fs.push_back(face(d, at));
                    // The lower cell owns the face, so the owner number is smaller than the
                    // neighbour number and the normal points from owner to neighbour. For 3 x 2 x
                    // 1 cells, the face across j at (0, 1, 0) has owner 0 and neighbour 3.
                    o.push_back(cell(lower));
                    nb.push_back(cell(at));
                }
    }
    // Side faces follow after the internal ones and add no neighbour entry, so the length of the
    // neighbour list is the number of internal faces. readBoundary searches for exactly these
    // names and expects the same order, minimum before maximum for each direction.
    static const char* sides[6] = {"i_min", "i_max", "j_min", "j_max", "k_min", "k_max"};
    for (int s = 0; s < 6; ++s) {
        // d is the direction across the side, u and v the two that span it. Even s is the minimum
        // side, odd s the maximum.
        const int d = s / 2, u = (d + 1) % 3, v = (d + 2) % 3;
        const bool max = s % 2;
        Patch patch;
        patch.name = sides[s];
        patch.startFace = std::int32_t(fs.size());
        patch.nFaces = std::int32_t(C[u] * C[v]);
        std::int64_t at[3], c[3];
        for (std::int64_t a = 0; a < C[u]; ++a)
            for (std::int64_t b = 0; b < C[v]; ++b) {
                at[u] = c[u] = a;
                at[v] = c[v] = b;
                // The face lies on a vertex layer and its owner on a cell layer, which differ at
                // the maximum side: with four vertices in d, the face is on layer 3 and its cell
                // on layer 2. At the minimum side both are 0.
                at[d] = max ? N[d] - 1 : 0;
                c[d] = max ? N[d] - 2 : 0;
                auto f = face(d, at);
                // The quad's normal points towards increasing d, which is into the block at a
                // minimum side. Reversing the last three corners, from 0 1 2 3 to 0 3 2 1, turns
                // it outwards and keeps the first corner.
                if (!max) std::reverse(f.begin() + 1, f.end());
                fs.push_back(std::move(f));
                o.push_back(cell(c));
            }
        patches.back().push_back(patch);
    }
    return true;
}

// Gives the side patches of a structured block the names of its boundary conditions. A condition
// counts when its point range covers one whole side; partial ranges and other kinds of point set
// leave the default names such as "i_min" in place.
bool CGNSFile::readBoundary(void* session, int file, int base, int zone, int indexDim, const std::int32_t* sizes)
{
    int nbocos = 0;
    int status = cg_nbocos(file, base, zone, &nbocos);
    Debug(session) << "CGNS:     - nBCs: " << nbocos << " (status " << status << ")";
    for (int k = 1; k <= nbocos; ++k) {
        char name[64] = {};
        CGNS_ENUMT(BCType_t) bcType = CGNS_ENUMV(BCTypeNull);
        CGNS_ENUMT(PointSetType_t) setType = CGNS_ENUMV(PointSetTypeNull);
        cgsize_t npts = 0, normalListSize = 0;
        int normalIndex[3] = {0, 0, 0}, ndataset = 0;
        CGNS_ENUMT(DataType_t) normalType = CGNS_ENUMV(DataTypeNull);
        status = cg_boco_info(file, base, zone, k, name, &bcType, &setType, &npts, normalIndex, &normalListSize,
                              &normalType, &ndataset);
        Debug(session) << "CGNS:     BC #" << k << " (status " << status << ")";
        Debug(session) << "CGNS:       - name: \"" << name << "\"";
        Debug(session) << "CGNS:       - bctype: " << cg_BCTypeName(bcType);
        Debug(session) << "CGNS:       - bcsettype: " << cg_PointSetTypeName(setType);
        Debug(session) << "CGNS:       - npts: " << npts;
        Debug(session) << "CGNS:       - normi: " << normalIndex[0] << " " << normalIndex[1] << " " << normalIndex[2];
        Debug(session) << "CGNS:       - norml: " << normalListSize;
        Debug(session) << "CGNS:       - normt: " << cg_DataTypeName(normalType);
        Debug(session) << "CGNS:       - ndata: " << ndataset;
        if (status != CG_OK || setType != CGNS_ENUMV(PointRange) || indexDim != 3) continue;
        // A point range is given by its two end points. The test also protects the range array,
        // which has room for two points of three indices.
        if (npts != 2) {
            Error(session) << "CGNS: Invalid point range consisting of " << npts << " points";
            return false;
        }
        cgsize_t range[6] = {};
        // The normal list is not wanted; the library skips it for a null pointer only when empty.
        std::vector<char> normals(size_t(std::max<cgsize_t>(normalListSize, 0)) * 8 + 8);
        status = cg_boco_read(file, base, zone, k, range, normalListSize > 0 ? normals.data() : nullptr);
        Debug(session) << "CGNS:       - point range: " << firstValues(range, 6);
        // The two ends may come in either order, so they are sorted per direction first.
        const cgsize_t lo[3] = {std::min(range[0], range[3]), std::min(range[1], range[4]), std::min(range[2], range[5])};
        const cgsize_t hi[3] = {std::max(range[0], range[3]), std::max(range[1], range[4]), std::max(range[2], range[5])};
        for (int s = 0; s < 6; ++s) {
            const int d = s / 2;
            // The index layer of this side, counted from 1 as in the file. With 4 x 3 x 2
            // vertices, the range (4, 1, 1) to (4, 3, 2) is fixed at 4 in i and full in j and k,
            // so it names "i_max".
            const cgsize_t side = s % 2 ? sizes[d] : 1;
            bool whole = lo[d] == side && hi[d] == side;
            for (int e = 0; e < 3; ++e)
                if (e != d) whole = whole && lo[e] == 1 && hi[e] == sizes[e];
            if (!whole) continue;
            static const char* sides[6] = {"i_min", "i_max", "j_min", "j_max", "k_min", "k_max"};
            // The search goes by the default name. Once a side has been renamed, a later condition
            // on the same side no longer finds it, so the first name stays unless it equals the
            // default.
            for (auto& p : patches.back())
                if (p.name == sides[s]) {
                    p.name = name;
                    break;
                }
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Writing

bool CGNSFile::writeMesh(void* session, const std::string& path, Format)
{
    Debug(session) << "CGNS: Writing mesh to file \"" << path << "\"";
    OpenFile file;
    int status = cg_open(path.c_str(), CG_MODE_WRITE, &file.index);
    if (status != CG_OK) {
        file.index = -1;
        Warning(session) << "Failed to create file \"" << path << "\" (status " << status << ")";
        return false;
    }
    // Cleared after the file has been opened, so a failed opening keeps the records of an earlier
    // call.
    zoneFaceNumbers.clear();
    zonePointNumbers.clear();
    baseNames.clear();
    zoneNames.clear();
    std::set<std::string> usedBases;
    for (size_t r = 0; r < regions.size(); ++r) {
        // Unnamed regions are called by their position, counted from 1. uniqueName may alter the
        // name again, which is why the final one is stored for writeFields.
        const std::string wanted = regions[r].name.empty() ? "region" + std::to_string(r + 1) : regions[r].name;
        const std::string baseName = uniqueName(wanted, usedBases);
        baseNames.push_back(baseName);
        // Each region adds one entry to each list, even if it has no zones, so that the region
        // index r stays valid for all four.
        zoneNames.emplace_back();
        zoneFaceNumbers.emplace_back();
        zonePointNumbers.emplace_back();
        Debug(session) << "CGNS:   - Writing region \"" << baseName << "\"";

        const auto& F = faces[r];
        const auto& own = owner[r];
        const auto& nbr = neighbour[r];
        std::int32_t nCells = 0;
        for (const auto c : own) nCells = std::max(nCells, c + 1);
        for (const auto c : nbr) nCells = std::max(nCells, c + 1);
        // Inverts the face lists into the faces of each cell. Faces beyond the end of the
        // neighbour list are boundary faces: owners {0, 0, 1} with neighbours {1} give cell 0 the
        // faces 0 and 1, and cell 1 the faces 0 and 2. A face with the same cell on both sides is
        // listed once.
        std::vector<std::vector<std::int32_t>> cellFaces(static_cast<size_t>(nCells));
        for (size_t i = 0; i < F.size() && i < own.size(); ++i) {
            if (own[i] >= 0) cellFaces[size_t(own[i])].push_back(std::int32_t(i));
            if (i < nbr.size() && nbr[i] >= 0 && nbr[i] != own[i]) cellFaces[size_t(nbr[i])].push_back(std::int32_t(i));
        }
        int B = 0;
        status = cg_base_write(file.index, baseName.c_str(), 3, 3, &B);
        if (status != CG_OK) {
            Warning(session) << "Failed to create base in file \"" << path << "\" (status " << status << ")";
            return false;
        }
        std::set<std::string> usedZones;
        const std::vector<Zone> none;
        const auto& regionZones = r < zones.size() ? zones[r] : none;
        for (const auto& zone : regionZones) {
            // Maps from the region's face and point numbers to those of the zone, with -1 for
            // anything the zone does not use. The cell loop below marks what is used with 0, and
            // the real numbers are given afterwards.
            auto& faceNumbers = zoneFaceNumbers.back().emplace_back(F.size(), -1);
            auto& pointNumbers = zonePointNumbers.back().emplace_back(points[r].size(), -1);
            const std::string zoneName = uniqueName(zone.name.empty() ? "zone" : zone.name, usedZones);
            zoneNames.back().push_back(zoneName);
            Debug(session) << "CGNS:     - Writing zone \"" << zoneName << "\"";
            for (const auto c : zone.cells) {
                // The cell number indexes cellFaces next, so a number outside the region has to
                // stop the write here.
                if (c < 0 || c >= nCells) {
                    Warning(session) << "Failed to create zone \"" << zoneName << "\" in file \"" << path
                                     << "\": cell " << c << " lies outside the " << nCells << " cells of the region.";
                    return false;
                }
                for (const auto f : cellFaces[size_t(c)]) {
                    faceNumbers[size_t(f)] = 0;
                    for (const auto p : F[size_t(f)]) pointNumbers[size_t(p)] = 0;
                }
            }
            cgsize_t nZoneFaces = 0, nZonePoints = 0;
            // Numbers the marked entries from 0 without gaps, in the region's order: marks {-1, 0,
            // 0, -1, 0} become {-1, 0, 1, -1, 2}. Adding 1 gives the CGNS number wherever it is
            // written to the file.
            for (auto& n : faceNumbers)
                if (n >= 0) n = std::int32_t(nZoneFaces++);
            for (auto& n : pointNumbers)
                if (n >= 0) n = std::int32_t(nZonePoints++);
            const cgsize_t nZoneCells = cgsize_t(zone.cells.size());
            // For an unstructured zone the sizes are vertices, cells and sorted boundary vertices,
            // of which there are none here.
            cgsize_t zoneSize[3] = {nZonePoints, nZoneCells, 0};
            int Z = 0;
            status = cg_zone_write(file.index, B, zoneName.c_str(), zoneSize, CGNS_ENUMV(Unstructured), &Z);
            if (status != CG_OK) {
                Warning(session) << "Failed to create zone \"" << zoneName << "\" in file \"" << path << "\" (status "
                                 << status << ")";
                return false;
            }
            static const char* axes[3] = {"CoordinateX", "CoordinateY", "CoordinateZ"};
            static const char* axisNames[3] = {"X", "Y", "Z"};
            std::vector<float> coordinate(static_cast<size_t>(nZonePoints));
            for (int a = 0; a < 3; ++a) {
                // Coordinates are stored at the zone's own point numbers, in single precision.
                for (size_t p = 0; p < pointNumbers.size(); ++p)
                    if (pointNumbers[p] >= 0) coordinate[size_t(pointNumbers[p])] = float(points[r][p][size_t(a)]);
                int C = 0;
                status = cg_coord_write(file.index, B, Z, CGNS_ENUMV(RealSingle), axes[a], coordinate.data(), &C);
                if (status != CG_OK) {
                    Warning(session) << "Failed to write " << axisNames[a] << " grid to file \"" << path << "\" (status "
                                     << status << ")";
                    return false;
                }
            }
            // Polygon sections go through offset arrays: nodes (or faces) in one array, each
            // element's start in the other.
            std::vector<cgsize_t> data, offsets{0};
            // The offsets have one more entry than there are elements: a quad followed by a
            // triangle gives {0, 4, 7}. Faces must be visited in ascending order, as when they
            // were numbered, so that face number n becomes element n + 1 of the section.
            for (size_t f = 0; f < F.size(); ++f) {
                if (faceNumbers[f] < 0) continue;
                for (const auto p : F[f]) data.push_back(pointNumbers[size_t(p)] + 1);
                offsets.push_back(cgsize_t(data.size()));
            }
            int S = 0;
            status = cg_poly_section_write(file.index, B, Z, "MeshFaces", CGNS_ENUMV(NGON_n), 1, nZoneFaces, 0,
                                           data.data(), offsets.data(), &S);
            if (status != CG_OK) {
                Warning(session) << "Failed to write mesh faces to file \"" << path << "\" (status " << status << ")";
                return false;
            }
            // The cell section lists faces by element number. These equal the zone face number
            // plus 1 because "MeshFaces" starts at element 1. The order of zone.cells decides the
            // cell order in the file, and writeFields writes its values in that order.
            data.clear();
            offsets.assign(1, 0);
            for (const auto c : zone.cells) {
                for (const auto f : cellFaces[size_t(c)]) data.push_back(faceNumbers[size_t(f)] + 1);
                offsets.push_back(cgsize_t(data.size()));
            }
            status = cg_poly_section_write(file.index, B, Z, "MeshCells", CGNS_ENUMV(NFACE_n), nZoneFaces + 1,
                                           nZoneFaces + nZoneCells, 0, data.data(), offsets.data(), &S);
            if (status != CG_OK) {
                Warning(session) << "Failed to write mesh cells to file \"" << path << "\" (status " << status << ")";
                return false;
            }
            // Element numbers run on through the sections of a zone. With 29 faces and 6 cells,
            // the faces take 1 to 29, the cells 30 to 35, and the first patch starts at 36.
            cgsize_t nextElement = nZoneFaces + nZoneCells + 1;
            for (const auto& patch : patches[r]) {
                Debug(session) << "CGNS:       - Writing patch \"" << patch.name << "\" (" << patch.nFaces
                               << " faces starting at " << patch.startFace << ")";
                // A name that is too long is replaced and not cut, since two long names could
                // share their first 32 characters. The start face tells such patches apart.
                const std::string sectionName =
                    patch.name.size() > nameLimit ? "patch" + std::to_string(patch.startFace) : patch.name;
                data.clear();
                offsets.assign(1, 0);
                // The 64-bit counter keeps startFace + nFaces from overflowing.
                for (std::int64_t f = patch.startFace; f < std::int64_t(patch.startFace) + patch.nFaces; ++f) {
                    // A patch belongs to the region and may spread over several zones; each zone
                    // takes just those of its faces that it uses. They are written a second time
                    // as elements of their own under the patch name.
                    if (f < 0 || f >= std::int64_t(F.size()) || faceNumbers[size_t(f)] < 0) continue;
                    for (const auto p : F[size_t(f)]) data.push_back(pointNumbers[size_t(p)] + 1);
                    offsets.push_back(cgsize_t(data.size()));
                }
                const cgsize_t count = cgsize_t(offsets.size()) - 1;
                // Without faces the section's last element would lie before its first, so a patch
                // that does not touch this zone leaves no section.
                if (count == 0) continue;
                status = cg_poly_section_write(file.index, B, Z, sectionName.c_str(), CGNS_ENUMV(NGON_n), nextElement,
                                               nextElement + count - 1, 0, data.data(), offsets.data(), &S);
                if (status != CG_OK) {
                    Warning(session) << "Failed to write patch \"" << patch.name << "\" to the file \"" << path << "\".";
                    return false;
                }
                nextElement += count;
            }
        }
    }
    status = cg_close(file.index);
    file.index = -1;
    // Closing can still fail while data is being completed on disk, so here, unlike after reading,
    // its status decides the result.
    if (status != CG_OK) {
        Warning(session) << "Failed to create file \"" << path << "\" (status " << status << ")";
        return false;
    }
    return true;
}

// Appends one name to an array of fixed-width names below the given node, by reading the old
// array, adding a slot and writing the whole again. Creates the array when it is missing. Moves
// the library's current node to that node, which matters to callers that go on using relative
// calls.
bool CGNSFile::addPointerToZoneIterativeData(void* session, int file, const std::string& node, const std::string& array,
                                             const std::string& entry) const
{
    if (cg_gopath(file, node.c_str()) != CG_OK) {
        Debug(session) << "CGNS:       - unable to go to \"" << node << "\"";
        return false;
    }
    int narrays = 0;
    if (cg_narrays(&narrays) != CG_OK) narrays = 0;
    Debug(session) << "CGNS:       - updating " << array;
    std::vector<char> buffer;
    cgsize_t dims[2] = {0, 0};
    for (int a = 1; a <= narrays; ++a) {
        char name[64] = {};
        CGNS_ENUMT(DataType_t) type;
        int ndims = 0;
        cgsize_t d[12] = {};
        if (cg_array_info(a, name, &type, &ndims, d) != CG_OK || array != name) continue;
        // The expected shape is 32 characters by number of entries. An array of another shape is
        // not taken over, and the list then starts again with one entry.
        if (ndims == 2 && d[0] == cgsize_t(nameLimit) && d[1] >= 0) {
            dims[0] = d[0];
            dims[1] = d[1];
            buffer.assign(size_t(dims[0] * dims[1]), ' ');
            // If the old entries cannot be read, blanks hold their places, so the new entry still
            // lands in the slot of its step.
            if (cg_array_read(a, buffer.data()) != CG_OK) buffer.assign(buffer.size(), ' ');
        }
        break;
    }
    // Adds one slot of blanks and copies the entry into it, cut to 32 characters and without a
    // terminating zero. With two entries present, the new one starts at offset 64 and the
    // dimensions become 32 x 3.
    buffer.resize(buffer.size() + nameLimit, ' ');
    std::memcpy(buffer.data() + buffer.size() - nameLimit, entry.data(), std::min(entry.size(), nameLimit));
    const cgsize_t newDims[2] = {cgsize_t(nameLimit), dims[1] + 1};
    if (cg_array_write(array.c_str(), CGNS_ENUMV(Character), 2, newDims, buffer.data()) != CG_OK) {
        Debug(session) << "CGNS:       - update of " << array << " failed";
        return false;
    }
    return true;
}

// Adds one solution, and with it one time step, to an existing file. Regions, zones or fields that
// do not match are logged or skipped, and the call still returns true; it returns false if the
// file cannot be opened, its bases cannot be counted or a moved coordinate cannot be written.
bool CGNSFile::writeFields(void* session, const std::string& path, const std::string& title) const
{
    Debug(session) << "CGNS: Writing fields";
    Debug(session) << "CGNS:   - filename: " << path;
    Debug(session) << "CGNS:   - title: " << title;
    OpenFile file;
    if (cg_open(path.c_str(), CG_MODE_MODIFY, &file.index) != CG_OK) {
        file.index = -1;
        Debug(session) << "CGNS:   - opening of the file failed!";
        return false;
    }
    int nbases = 0;
    if (cg_nbases(file.index, &nbases) != CG_OK) {
        Debug(session) << "CGNS:   - no bases in file!";
        return false;
    }
    // Cut in the same way as the pointer entry in addPointerToZoneIterativeData, so that the
    // pointer made from title names this solution.
    const std::string solutionName = title.substr(0, nameLimit);
    // Regions filled by readers other than the OpenFOAM one have no field maps.
    const std::map<std::string, std::vector<double>> noScalars;
    const std::map<std::string, std::vector<Point>> noVectors;
    for (size_t r = 0; r < regions.size(); ++r) {
        // The number of cells in the region's zones together; a field must have exactly this many
        // values.
        size_t total = 0;
        const std::vector<Zone> none;
        const auto& regionZones = r < zones.size() ? zones[r] : none;
        for (const auto& z : regionZones) total += z.cells.size();
        // The names writeMesh gave, else the region's own (the first base for an unnamed one).
        const std::string wanted = r < baseNames.size() ? baseNames[r] : regions[r].name;
        int B = 0;
        char baseName[64] = {};
        // Stops at the match, so baseName still holds the matching name afterwards and can be used
        // for the node paths below.
        for (int b = 1; b <= nbases && !B; ++b) {
            int cellDim, physDim;
            if (cg_base_read(file.index, b, baseName, &cellDim, &physDim) != CG_OK) continue;
            if (wanted.empty() || wanted == baseName) B = b;
        }
        if (!B) continue;
        Debug(session) << "CGNS:   - Writing solutions for region \"" << baseName << "\"";
        char iterName[64] = {};
        int steps = 0;
        // Each call counts one step more than the file has, starting with 1. The third call finds
        // 2, writes 3 and stores the time values 0, 1, 2, so the step number serves as the time.
        steps = cg_biter_read(file.index, B, iterName, &steps) == CG_OK ? steps + 1 : 1;
        cg_biter_write(file.index, B, "TimeSteps", steps);
        if (cg_gopath(file.index, ("/" + std::string(baseName) + "/TimeSteps").c_str()) == CG_OK) {
            std::vector<double> values(static_cast<size_t>(steps));
            for (int s = 0; s < steps; ++s) values[size_t(s)] = s;
            const cgsize_t dim = steps;
            cg_array_write("TimeValues", CGNS_ENUMV(RealDouble), 1, &dim, values.data());
        }
        int nzones = 0;
        if (cg_nzones(file.index, B, &nzones) != CG_OK) continue;
        for (size_t z = 0; z < regionZones.size(); ++z) {
            const auto& zone = regionZones[z];
            // The name writeMesh recorded, which may carry a suffix, or the zone's own name when
            // there is no record for this index.
            const std::string zoneName =
                r < zoneNames.size() && z < zoneNames[r].size() ? zoneNames[r][z] : zone.name;
            Debug(session) << "CGNS:     - Writing solutions for zone \"" << zoneName << "\"";
            int Z = 0;
            for (int k = 1; k <= nzones && !Z; ++k) {
                char name[64] = {};
                cgsize_t size[9];
                if (cg_zone_read(file.index, B, k, name, size) == CG_OK && zoneName == name) Z = k;
            }
            if (!Z) continue;
            int S = 0;
            if (cg_sol_write(file.index, B, Z, solutionName.c_str(), CGNS_ENUMV(CellCenter), &S) != CG_OK) {
                Debug(session) << "CGNS:       - solution writing failed";
                continue;
            }
            std::vector<double> values(zone.cells.size());
            // Values are taken by cell number: a field must also reach the zone's highest cell.
            size_t reach = 0;
            // One more than the highest cell number: cells {0, 4, 2} need a field of at least 5
            // values. A negative cell number sets the maximum of size_t, which the later steps
            // keep, so each field is then refused and none is read out of bounds.
            for (const auto c : zone.cells) reach = c < 0 ? SIZE_MAX : std::max(reach, size_t(c) + 1);
            // Writes the current contents of values, which must be filled before each call. The
            // second name is the one used in the log, so a component is reported under its vector
            // field.
            auto writeField = [&](const std::string& fieldName, const std::string& reported) {
                int F = 0;
                if (cg_field_write(file.index, B, Z, S, CGNS_ENUMV(RealDouble), fieldName.c_str(), values.data(), &F) !=
                    CG_OK)
                    Debug(session) << "CGNS:       - field \"" << reported << "\" write failure";
            };
            for (const auto& [name, field] : r < cellScalarFields.size() ? cellScalarFields[r] : noScalars) {
                if (field.size() != total || field.size() < reach) {
                    Debug(session) << "CGNS:       - field \"" << name << "\" has incompatible size!";
                    continue;
                }
                // The field is indexed by the region's cell number and the output by the position
                // in the zone, which is the cell order writeMesh used.
                for (size_t i = 0; i < zone.cells.size(); ++i) values[i] = field[size_t(zone.cells[i])];
                writeField(name, name);
            }
            for (const auto& [name, field] : r < cellVectorFields.size() ? cellVectorFields[r] : noVectors) {
                if (field.size() != total || field.size() < reach) {
                    Debug(session) << "CGNS:       - field \"" << name << "\" has incompatible size!";
                    continue;
                }
                static const char* suffix[3] = {"X", "Y", "Z"};
                // A vector is stored as three scalars: a field "U" becomes "UX", "UY" and "UZ".
                for (int a = 0; a < 3; ++a) {
                    for (size_t i = 0; i < zone.cells.size(); ++i) values[i] = field[size_t(zone.cells[i])][size_t(a)];
                    writeField(name + suffix[a], name);
                }
            }
            bool movedGrid = false;
            const std::string gridName = "Grid_" + title;
            // A point field called "points" marks a mesh that has moved in this step. Without
            // field maps for the region, the iterator is a placeholder, and the index test below
            // must come first so that it is never compared.
            const auto moved = r < pointVectorFields.size() ? pointVectorFields[r].find("points")
                                                              : std::map<std::string, std::vector<Point>>::const_iterator();
            if (r < pointVectorFields.size() && moved != pointVectorFields[r].end()) {
                int G = 0;
                const std::string gridPath = "/" + std::string(baseName) + "/" + zoneName + "/" + gridName;
                // The zone's point numbers come from writeMesh on this object.
                const bool numbered = r < zonePointNumbers.size() && z < zonePointNumbers[r].size();
                // The order of the conditions matters: the grid node is created first, and the
                // path then makes it the current node, to which the coordinate arrays below are
                // written.
                if (!numbered || cg_grid_write(file.index, B, Z, gridName.c_str(), &G) != CG_OK ||
                    cg_gopath(file.index, gridPath.c_str()) != CG_OK) {
                    Debug(session) << "CGNS:       - grid timestep writing failed";
                } else {
                    // The same numbering as in writeMesh, so the point numbers in the zone's face
                    // sections fit the new grid as well. Entries of -1 belong to points outside
                    // the zone and are not counted.
                    const auto& numbers = zonePointNumbers[r][z];
                    cgsize_t count = 0;
                    for (const auto n : numbers) count += n >= 0;
                    std::vector<float> coordinate(static_cast<size_t>(count));
                    static const char* axes[3] = {"CoordinateX", "CoordinateY", "CoordinateZ"};
                    static const char* axisNames[3] = {"X", "Y", "Z"};
                    for (int a = 0; a < 3; ++a) {
                        // A moved point list of another length leaves the missing points unmoved.
                        for (size_t p = 0; p < numbers.size(); ++p)
                            if (numbers[p] >= 0)
                                coordinate[size_t(numbers[p])] =
                                    float(p < moved->second.size() ? moved->second[p][size_t(a)] : points[r][p][size_t(a)]);
                        const int status = cg_array_write(axes[a], CGNS_ENUMV(RealSingle), 1, &count, coordinate.data());
                        if (status != CG_OK) {
                            Debug(session) << "CGNS:       - failed to write " << axisNames[a] << " grid (status "
                                           << status << ")";
                            return false;
                        }
                    }
                    // Set after the three coordinates are written, so that no pointer is made to
                    // an incomplete grid.
                    movedGrid = true;
                }
            }
            char ziterName[64] = {};
            // The node is created when none can be read. On later steps the existing one is kept,
            // so its pointer lists grow by one entry per call.
            if (cg_ziter_read(file.index, B, Z, ziterName) != CG_OK &&
                cg_ziter_write(file.index, B, Z, "StationarySolution") != CG_OK)
                Debug(session) << "CGNS:       - zone iterative data write failed";
            const std::string node = "/" + std::string(baseName) + "/" + zoneName + "/StationarySolution";
            addPointerToZoneIterativeData(session, file.index, node, "FlowSolutionPointers", title);
            if (movedGrid) {
                addPointerToZoneIterativeData(session, file.index, node, "GridCoordinatesPointers", gridName);
                // The pointer update has moved the current node below the zone's iterative data.
                // Deleting works on a child of the current node, so the zone must be selected
                // again first.
                if (cg_gopath(file.index, ("/" + std::string(baseName) + "/" + zoneName).c_str()) == CG_OK)
                    cg_delete_node("GridCoordinates");
            }
        }
    }
    return true;
}

}  // namespace DUVA
