/*
 * Reads STL surfaces, ASCII or binary and optionally gzip-compressed, into one mesh region, and
 * writes that region back as ASCII STL. readMesh picks the files from a path or directory, loads
 * each one whole into memory and passes it to readFileA or readFileB according to its first bytes.
 * Both readers append to region 0, so several files add up to one surface with a patch for each
 * solid or binary file. A failure while reading returns false and leaves what was read so far in
 * the mesh.
 */
#include "mesh/STLFile.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sstream>

#include "os/Numbers.hpp"
#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "runtime/MessageStream.hpp"
#include "util/Text.hpp"

namespace DUVA {

namespace {

// A name of an STL file: a stem, ".stl" with any trailing b's and any number of ".gz", letter case
// free. The stem is the longest one that leaves such an ending; gzipped tells whether the name ends
// with ".gz". Parsed by hand: a name from the setup has any length.
bool stlName(const std::string& name, std::string& stem, bool& gzipped)
{
    // Tests the part of name before end, so endings can be peeled off one by one without copying.
    // tail must be in lower case.
    auto endsWithLower = [&name](size_t end, const char* tail) {
        const size_t n = std::strlen(tail);
        if (end < n) return false;
        for (size_t k = 0; k < n; ++k) {
            const char c = name[end - n + k];
            if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != tail[k]) return false;
        }
        return true;
    };
    // Traced for "Wing.STLb.gz.gz": two ".gz" are removed, gzipped becomes true, the "b" goes,
    // ".STL" matches and the stem is "Wing".
    size_t end = name.size();
    while (endsWithLower(end, ".gz")) end -= 3;
    // Has to come before the b's are removed, or "wing.stlb" would count as compressed.
    gzipped = end < name.size();
    while (end > 0 && (name[end - 1] == 'b' || name[end - 1] == 'B')) --end;
    if (!endsWithLower(end, ".stl")) return false;
    stem = name.substr(0, end - 4);
    // As a line of text: no line break in the stem.
    return stem.find_first_of("\r\n") == std::string::npos;
}

// Larger surfaces than any meshing run takes; the limit applies to the decompressed bytes.
constexpr unsigned long long maxFileSize = 2ull << 30;

// The bytes of a file read whole, as an input stream.
class MemoryInput : public std::streambuf
{
public:
    // The bytes are not copied, so the string must outlive the buffer and stay unchanged. setg
    // wants a non-const pointer, hence the cast. Seeking is not supported; the readers go straight
    // from front to back.
    explicit MemoryInput(const std::string& bytes)
    {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
};


std::string lower(std::string word)
{
    for (char& c : word)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return word;
}

// Puts the number together from its bytes by shifting, so the result is the same on machines of
// either byte order: 01 02 00 00 gives 513. T may have at most 8 bytes. When the data ends early,
// value is left as it was.
template <class T>
bool readLittle(std::istream& in, T& value)
{
    unsigned char bytes[sizeof(T)];
    if (!in.read(reinterpret_cast<char*>(bytes), sizeof bytes) || in.gcount() != std::streamsize(sizeof bytes))
        return false;
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < sizeof bytes; ++i) bits |= std::uint64_t(bytes[i]) << (8 * i);
    // The bit pattern has to be copied. A conversion would turn the bits 0x3F800000 into
    // 1065353216 instead of 1.0.
    if constexpr (std::is_same_v<T, float>) {
        const std::uint32_t word = std::uint32_t(bits);
        std::memcpy(&value, &word, 4);
    } else {
        value = T(bits);
    }
    return true;
}

}  // namespace

STLSurface::STLSurface(const std::string& name) : RegionMesh(name) {}
STLSurface::~STLSurface() = default;

// The region name is ignored, and the surface read replaces the regions held before, as in
// readMesh.
bool STLSurface::readRegionMesh(void* session, const std::string& path, const std::string&, int flags)
{
    return readMesh(session, path, flags);
}

// When no file name matches and no patch was asked for, the result is true with one empty region.
bool STLSurface::readMesh(void* session, const std::string& path, int)
{
    if (!os::path_exists(path)) {
        Error(session) << "The STL file or directory \"" << path << "\" does not exist.";
        return false;
    }
    // files, names and gzipped are parallel: entry i of each belongs to the same file.
    std::vector<std::string> files, names;
    std::vector<bool> gzipped;
    std::string stem;
    bool gzip = false;
    if (os::is_directory(path)) {
        std::vector<std::string> listed;
        if (!os::list_files(session, path, listed, true, false, false)) return false;
        // Name order, so that the patches and the written surface do not depend on the file system.
        std::sort(listed.begin(), listed.end());
        const std::string dir = path.back() == os::pathsep ? path : path + os::pathsep;
        for (const std::string& file : listed) {
            if (!stlName(file, stem, gzip)) continue;
            // An empty selection takes every STL file of the directory. The comparison with the
            // stem is exact, including letter case.
            if (!selectedPatches.empty() &&
                std::find(selectedPatches.begin(), selectedPatches.end(), stem) == selectedPatches.end())
                continue;
            files.push_back(dir + file);
            names.push_back(stem);
            gzipped.push_back(gzip);
        }
        // A selected patch without its file would leave the surface silently incomplete.
        for (const std::string& patch : selectedPatches) {
            if (std::find(names.begin(), names.end(), patch) == names.end()) {
                Error(session) << "The STL directory \"" << path << "\" has no file for patch \"" << patch
                               << "\" (expected \"" << patch << ".stl\", optionally binary or gzip-compressed).";
                return false;
            }
        }
    } else {
        const std::string file = os::basename(session, path);
        if (stlName(file, stem, gzip)) {
            files.push_back(path);
            // An empty name lets an ASCII file keep the names of its own solids. A file from a
            // directory passes its stem instead, which then names all its patches.
            names.emplace_back();
            gzipped.push_back(gzip);
        }
    }

    // Placed after the file search, so a missing path or patch file leaves the previous mesh
    // untouched.
    clearRegions();
    appendRegion(Region{});

    for (std::size_t i = 0; i < files.size(); ++i) {
        // Regular files only, read whole within the limit: a FIFO or device would block or never end.
        std::string bytes, reason;
        bool opened = true;
        const bool read = gzipped[i] ? os::read_gzip_file(files[i], maxFileSize, bytes, reason, &opened)
                                     : os::read_regular_file(files[i], maxFileSize, bytes, reason, &opened);
        if (!read) {
            // A file that cannot be opened at all is left to the caller to report.
            if (opened) Error(session) << "The STL file \"" << files[i] << "\" cannot be read: " << reason << ".";
            return false;
        }
        if (bytes.empty()) {
            Error(session) << "The STL file \"" << files[i] << "\" is empty.";
            return false;
        }
        MemoryInput buffer(bytes);
        std::istream in(&buffer);
        // The content decides, not a "b" in the file name. The word "solid" would be no proof of
        // ASCII, since the header of a binary file may begin with it too.
        const bool ok = text_test(bytes.data(), std::min<std::size_t>(bytes.size(), 256))
                            ? readFileA(session, files[i], names[i], in)
                            : readFileB(session, files[i], names[i], in);
        if (!ok) return false;
    }
    return true;
}

bool STLSurface::readFileA(void* session, const std::string& path, const std::string& name, std::istream& in)
{
    // Lets the reader be called on an empty mesh. The references below stay valid because no
    // region is added while they are in use.
    if (regions.empty()) appendRegion(Region{});
    auto& regionPoints = points[0];
    auto& regionFaces = faces[0];
    // inSolid and inLoop follow the nesting of the keywords, while found tells whether the file
    // held any vertex.
    bool inSolid = false, inLoop = false, found = false;
    std::string solidName;
    std::vector<std::int32_t> solidFaces, loop;
    std::string line;
    long lineNumber = 0;
    // Returns false so that a caller can report and leave in one statement.
    auto fail = [&](const char* what) {
        Error(session) << "Wrong format of STL file: " << what;
        Info(session) << "At line " << lineNumber << " of the STL file \"" << path << "\".";
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        std::istringstream words(line);
        std::string word;
        // Words that are no keyword here are passed over, among them "facet", "normal", "outer"
        // and "endfacet". The normals in the file are therefore not stored.
        while (words >> word) {
            const std::string key = lower(word);
            if (key == "solid") {
                if (inSolid) return fail("solid inside solid.");
                solidName.clear();
                // Only the first word becomes the name: "solid left wing" gives "left".
                words >> solidName;
                if (!name.empty()) solidName = name;
                inSolid = true;
            } else if (key == "loop") {
                if (!inSolid) return fail("loop outside of solid.");
                if (inLoop) return fail("loop inside of face.");
                inLoop = true;
            } else if (key == "vertex") {
                if (!inSolid) return fail("vertex outside of solid.");
                if (!inLoop) return fail("vertex outside of face.");
                // The index is taken before the point is appended, so it is the place the point is
                // about to get. Equal points are not merged: two triangles with a common edge
                // store six points.
                loop.push_back(std::int32_t(regionPoints.size()));
                Point p{0, 0, 0};
                for (int k = 0; k < 3; ++k) {
                    // Declared anew for each coordinate, so it is still empty when the line ends
                    // too early, and the message can tell that from a bad number. All three
                    // coordinates must stand on the line of the keyword.
                    std::string number;
                    const DecimalWord read = words >> number ? decimalWord(number, p[k]) : DecimalWord::none;
                    if (read != DecimalWord::finite) {
                        Error(session) << "The STL file \"" << path << "\" has a vertex without three finite "
                                       << "coordinates at line " << lineNumber << ": "
                                       << (number.empty() ? "the line ends"
                                                          : "\"" + number + "\" is no " +
                                                                (read == DecimalWord::none ? "number" : "finite number"))
                                       << ".";
                        return false;
                    }
                }
                regionPoints.push_back(p);
                found = true;
            } else if (key == "endloop") {
                if (!inSolid) return fail("endloop outside of solid.");
                if (!inLoop) return fail("endloop outside of face.");
                solidFaces.push_back(std::int32_t(regionFaces.size()));
                // Stores the loop with as many corners as it had; three are not required. Clearing
                // it lets the next face start empty.
                regionFaces.push_back(loop);
                loop.clear();
                inLoop = false;
            } else if (key == "endsolid") {
                if (!inSolid) return fail("endsolid outside of solid.");
                if (inLoop) return fail("endsolid inside of face.");
                // A solid without faces adds no patch. The faces of a solid lie one after another,
                // so the first index and the count describe them: four faces read after twelve
                // earlier ones give startFace 12 and nFaces 4.
                if (!solidFaces.empty()) {
                    Patch patch;
                    patch.name = solidName;
                    patch.startFace = solidFaces.front();
                    patch.nFaces = std::int32_t(solidFaces.size());
                    patches[0].push_back(patch);
                }
                solidName.clear();
                solidFaces.clear();
                inSolid = false;
                // Leaves the rest of the line unread, so that a solid's name after "endsolid" is
                // not taken for a keyword.
                break;
            }
        }
    }
    // Also catches text that is no STL at all, as unknown words alone cause no error above.
    if (!found) {
        Error(session) << "Failed to parse the STL files. Do they contain ASCII data at all?";
        Info(session) << "The STL file \"" << path << "\" holds no vertex.";
        return false;
    }
    return true;
}

// Expects an 80-byte header, a 32-bit triangle count and then, per triangle, twelve floats and a
// 16-bit attribute value.
bool STLSurface::readFileB(void* session, const std::string& path, const std::string& name, std::istream& in)
{
    if (regions.empty()) appendRegion(Region{});
    auto& regionPoints = points[0];
    auto& regionFaces = faces[0];
    char header[80];
    // The header is not used. If the file is shorter than this, the stream is in a failed state
    // and reading the count below reports it.
    in.read(header, sizeof header);
    // The number of faces from earlier files, where the patch of this file begins.
    const std::size_t F0 = regionFaces.size();
    std::uint32_t count = 0;
    if (!readLittle(in, count)) {
        Error(session) << "Invalid format of binary STL file \"" << path << "\".";
        return false;
    }
    for (std::uint32_t t = 1; t <= count; ++t) {
        float values[12];
        bool ok = true;
        // Once a read fails, the remaining ones are skipped and the triangle is reported as a
        // whole.
        for (float& v : values) ok = ok && readLittle(in, v);
        std::uint16_t attributes = 0;
        ok = ok && readLittle(in, attributes);
        if (!ok) {
            Error(session) << "Failed to read triangle #" << t << " from \"" << path << "\".";
            return false;
        }
        // The first three values are the normal. It is not kept, so it may hold anything, even
        // NaN.
        if (!std::all_of(values + 3, values + 12, [](float v) { return std::isfinite(v); })) {
            Error(session) << "Triangle #" << t << " of the binary STL file \"" << path
                           << "\" has a vertex coordinate that is no finite number.";
            return false;
        }
        // The attribute value is taken as a number of extra bytes behind the triangle; zero skips
        // nothing.
        in.ignore(attributes);
        const std::int32_t p = std::int32_t(regionPoints.size());
        // Starts at k = 1 to step over the normal, so the corners come from values 3 to 11. With
        // 30 points present, the new face is 30, 31, 32.
        for (int k = 1; k <= 3; ++k) regionPoints.push_back({values[3 * k], values[3 * k + 1], values[3 * k + 2]});
        regionFaces.push_back({p, p + 1, p + 2});
    }
    // Room for another whole triangle after the last: the count is not this file's.
    in.ignore(std::numeric_limits<std::streamsize>::max());
    // The unlimited ignore above runs to the end of the data, so gcount() is the number of bytes
    // left over.
    const std::streamsize rest = in.gcount();
    // A triangle takes 12 * 4 + 2 = 50 bytes. Up to 49 trailing bytes are accepted.
    if (rest >= 50) {
        Error(session) << "The binary STL file \"" << path << "\" holds " << rest << " bytes after its " << count
                       << " triangles: its triangle count is wrong, or it is no STL file.";
        return false;
    }
    // Added even when the count is zero, unlike an empty solid in readFileA.
    Patch patch;
    patch.name = name;
    patch.startFace = std::int32_t(F0);
    patch.nFaces = std::int32_t(regionFaces.size() - F0);
    patches[0].push_back(patch);
    return true;
}

// Replaces the polyMesh output of RegionMesh: the text is built in memory and handed to
// RawFile::write through value. Only region 0 is written, with one solid per patch, and faces
// outside every patch are left out.
bool STLSurface::write(void* session, const std::string& dir, Format format)
{
    if (regions.empty() || points.empty() || faces.empty() || patches.empty()) {
        Error(session) << "The STL surface \"" << name << "\" holds no surface to write.";
        return false;
    }
    const auto& regionPoints = points[0];
    const auto& regionFaces = faces[0];
    std::string text;
    char coordinates[128];
    const os::c_numbers classic;
    for (const Patch& patch : patches[0]) {
        text += "solid " + patch.name + "\n";
        // Cuts the patch to the faces that exist; the sum is formed in 64 bits so that it cannot
        // overflow.
        const std::int64_t first = std::max<std::int64_t>(patch.startFace, 0);
        const std::int64_t last = std::min<std::int64_t>(std::int64_t(patch.startFace) + patch.nFaces,
                                                         std::int64_t(regionFaces.size()));
        for (std::int64_t f = first; f < last; ++f) {
            // The mesh keeps no normals, so zeros stand in their place. readFileA skips them when
            // the file is read again.
            text += "  facet normal 0 0 0\n    outer loop\n";
            for (std::int32_t index : regionFaces[f]) {
                // An index without a point is left out, and the loop gets one corner fewer.
                if (index < 0 || std::size_t(index) >= regionPoints.size()) continue;
                const Point& p = regionPoints[index];
                // Six decimals are kept, so 1234.56789 is written as 1.234568e+03. Three such
                // numbers need fewer than 50 characters and fit the buffer.
                std::snprintf(coordinates, sizeof coordinates, "%e %e %e", p[0], p[1], p[2]);
                text += std::string("      vertex ") + coordinates + "\n";
            }
            text += "    endloop\n  endfacet\n";
        }
        text += "endsolid " + patch.name + "\n";
    }
    value = text;
    return RawFile::write(session, dir, format);
}

}  // namespace DUVA
