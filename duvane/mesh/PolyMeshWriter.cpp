/*
 * Saves a region mesh to disk as OpenFOAM polyMesh directories. writePolyMesh works out the target
 * directory and calls writeRegion once per region, which writes the five mesh files one after
 * another. Each file goes through an OutFile, whose close() is the one place where a failed open
 * or write is noticed and reported. The first failure ends the whole run with false, and files
 * written before it stay on disk.
 */
#include "mesh/PolyMeshWriter.hpp"

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "mesh/RegionMesh.hpp"
#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "runtime/MessageStream.hpp"

namespace DUVA {

namespace {

// For "points" and "vectorField" in binary this gives FoamFile { version 2.0; object points; class
// vectorField; location "polyMesh"; format binary; } and a line end.
std::string header(const std::string& object, const std::string& className, const char* format,
                   const char* location = "polyMesh")
{
    return "FoamFile { version 2.0; object " + object + "; class " + className + "; location \"" + location +
           "\"; format " + format + "; }\n";
}

// The constructor does not test the open. Output to a stream that failed to open is simply lost,
// so callers write without checks and must look at the result of close().
class OutFile
{
public:
    OutFile(void* session, const std::string& path) : session(session), path(path)
    {
        Info(session) << "Writing file \"" << path << "\"...";
        // Binary mode keeps Windows from turning line feeds into CR LF, which would corrupt the
        // raw numbers.
        out.open(path, std::ios_base::out | std::ios_base::binary | std::ios_base::trunc);
    }
    std::ostream& stream() { return out; }
    bool close()
    {
        // Taken before closing, because is_open() is false afterwards. The last buffered bytes are
        // flushed by close(), so fail() has to be tested after it.
        const bool opened = out.is_open();
        if (opened) out.close();
        if (!opened || out.fail()) {
            std::string reason;
            if (os::file_system_full(path, reason))
                Error(session) << "Failed to write file " << path << ": " << reason << ".";
            else
                Error(session) << "Failed to write file " << path;
            return false;
        }
        return true;
    }

private:
    void* session;
    std::string path;
    os::file out;
};

// Writes the array as it lies in memory, so the values have the byte order of this machine. n
// counts elements: 1000 points of three doubles make 24000 bytes.
template <class T>
void raw(std::ostream& out, const T* data, size_t n)
{
    out.write(reinterpret_cast<const char*>(data), std::streamsize(n * sizeof(T)));
}

// D must end with a separator, since file names are appended to it directly. The index r has to be
// valid in patches, points, faces, owner and neighbour alike.
bool writeRegion(void* session, const RegionMesh& mesh, size_t r, const std::string& D)
{
    std::error_code ec;
    // The error code keeps this call from throwing. A directory that could not be made shows up
    // when the boundary file fails to open.
    std::filesystem::create_directories(D, ec);
    {
        OutFile f(session, D + "boundary");
        auto& out = f.stream();
        out << header("boundary", "polyBoundaryMesh", "ascii") << mesh.patches[r].size() << "\n(\n";
        for (const auto& p : mesh.patches[r])
            out << "    " << p.name << " { type patch; startFace " << p.startFace << "; nFaces " << p.nFaces
                << "; }\n";
        out << ");\n";
        if (!f.close()) return false;
    }
    {
        OutFile f(session, D + "points");
        auto& out = f.stream();
        out << header("points", "vectorField", "binary") << mesh.points[r].size() << "\n(";
        raw(out, mesh.points[r].data(), mesh.points[r].size());
        out << ");\n";
        if (!f.close()) return false;
    }
    {
        OutFile f(session, D + "faces");
        auto& out = f.stream();
        const auto& faces = mesh.faces[r];
        out << header("faces", "faceCompactList", "binary") << faces.size() + 1 << "\n(";
        // Face i owns the labels from offsets[i] up to, but not including, offsets[i + 1]. A quad
        // followed by a triangle gives the three offsets 0, 4, 7 and then 7 labels.
        std::vector<std::int32_t> offsets(faces.size() + 1);
        std::int64_t total = 0;
        for (size_t i = 0; i < faces.size(); ++i) offsets[i + 1] = std::int32_t(total += std::int64_t(faces[i].size()));
        raw(out, offsets.data(), offsets.size());
        out << ")\n" << total << "\n(";
        for (const auto& face : faces) raw(out, face.data(), face.size());
        out << ");\n";
        if (!f.close()) return false;
    }
    for (const char* name : {"owner", "neighbour"}) {
        OutFile f(session, D + name);
        auto& out = f.stream();
        const auto& labels = std::string(name) == "owner" ? mesh.owner[r] : mesh.neighbour[r];
        out << header(name, "labelList", "binary") << labels.size() << "\n(";
        raw(out, labels.data(), labels.size());
        out << ");\n";
        if (!f.close()) return false;
    }
    return true;
}

}  // namespace

bool writePolyMesh(void* session, const RegionMesh& mesh, const std::string& dir)
{
    const std::string text = dir + mesh.name;
    const size_t slash = text.find_last_of("/\\");
    // Text without a separator is itself taken as the directory: "case/polyMesh/mesh" gives
    // "case/polyMesh/", while plain "mesh" gives "mesh/".
    const std::string D = (slash == std::string::npos ? text : text.substr(0, slash)) + "/";
    if (mesh.regions.size() == 1) return writeRegion(session, mesh, 0, D);

    // Several regions: constant/<region>/polyMesh each, listed in constant/regionProperties.
    std::string constant = D;
    const std::string poly = "polyMesh/";
    // Turns "case/constant/polyMesh/" into "case/constant/". A directory with another ending is
    // kept, and the regions go below it.
    if (constant.size() >= poly.size() && constant.compare(constant.size() - poly.size(), poly.size(), poly) == 0)
        constant.erase(constant.size() - poly.size());
    std::map<std::string, std::vector<std::string>> groups;
    std::set<std::string> used;
    for (size_t r = 0; r < mesh.regions.size(); ++r) {
        std::string name = mesh.regions[r].name.empty() ? "region" + std::to_string(r + 1) : mesh.regions[r].name;
        // Repeated names get a number: three regions called "air" become air, air_2 and air_3.
        // Without this they would share one directory.
        for (int k = 2; !used.insert(name).second; ++k) name = mesh.regions[r].name + "_" + std::to_string(k);
        groups[mesh.regions[r].group.empty() ? "fluid" : mesh.regions[r].group].push_back(name);
        if (!writeRegion(session, mesh, r, constant + name + "/polyMesh/")) return false;
    }
    // Written last, so the list is only produced once every region it names has been written.
    OutFile f(session, constant + "regionProperties");
    auto& out = f.stream();
    out << header("regionProperties", "dictionary", "ascii", "constant") << "regions\n(\n";
    for (const auto& [group, names] : groups) {
        out << "    " << group << " (";
        for (const auto& n : names) out << " " << n;
        out << " )\n";
    }
    out << ");\n";
    return f.close();
}

}  // namespace DUVA
