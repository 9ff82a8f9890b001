/*
 * Reads the mesh of an OpenFOAM case directory into the region lists inherited from RegionMesh.
 * Control runs from readMesh, which finds the region names, to readRegionMesh for one name at a
 * time; that parses the boundary file, passes the other files to the list readers and ends with
 * checkRegion. A list reader takes the file header first and then follows its format to an ASCII
 * or a binary variant, which goes on from the same stream position. Patches must be known before
 * the faces, because their ranges decide which faces are kept. Failure travels up as false, and
 * the first one ends the whole read.
 */
#include "mesh/OpenFOAMMesh.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "os/Numbers.hpp"
#include "dictionary/DictionaryTree.hpp"
#include "dictionary/FoamReader.hpp"
#include "mesh/FoamStreams.hpp"
#include "mesh/MeshChecks.hpp"
#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "runtime/MessageStream.hpp"

namespace DUVA {

using namespace foamio;

namespace {

// Mesh files are read as streams; the limit only keeps out what no mesh is.
constexpr unsigned long long maxFileSize = 64ull << 30;

}  // namespace

OpenFOAMMesh::OpenFOAMMesh(const std::string& name) : RegionMesh(name) {}
OpenFOAMMesh::~OpenFOAMMesh() = default;

// Tests for a directory only; whether it holds a mesh shows when readMesh runs.
bool OpenFOAMMesh::canRead(const std::string& path) { return os::is_directory(path); }

bool OpenFOAMMesh::writeMesh(void* session, const std::string& path, Format format)
{
    return RegionMesh::write(session, path, format);
}

std::shared_ptr<std::istream> OpenFOAMMesh::openMeshFile(void* session, const std::string& path, bool optional) const
{
    const auto mode = std::ios_base::in | std::ios_base::binary;
    // Regular files only: a FIFO or device would block or never end.
    std::string reason;
    // With opened still true, a refused file is reported with its reason, even an optional one.
    // With opened false, control falls through to the attempts below, which end in the plain "not
    // found" case.
    bool opened = true;
    const std::string file = os::path_exists(path) ? path : path + ".gz";
    if (os::path_exists(file) && !os::is_directory(file) && !os::readable_file(file, reason, maxFileSize, &opened) &&
        opened) {
        Error(session) << "File \"" << file << "\" cannot be read: " << reason << ".";
        return nullptr;
    }
    // The plain file wins over its ".gz" twin, which is tried only when path is missing or is a
    // directory. Both come back as std::istream, so the list readers need not know which one they
    // got.
    if (os::path_exists(path) && !os::is_directory(path)) {
        auto in = std::make_shared<os::file>(path, mode);
        if (in->is_open()) return in;
    } else if (os::path_exists(path + ".gz")) {
        auto in = std::make_shared<os::gzfile>(path + ".gz", mode);
        if (in->rdbuf()->is_open()) return in;
    }
    // A missing optional file gives a null pointer without a message, so the caller has to test
    // for null.
    if (!optional) Error(session) << "File \"" << path << "\" not found.";
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Header

namespace {

// The zone of a reference frame, "referenceFrame" and a number, which the frames set up anew.
bool isFrameZone(const std::string& name)
{
    // At least one digit must follow: "referenceFrame2" matches, while "referenceFrame" and
    // "referenceFrameA" remain ordinary zones.
    const std::string prefix = "referenceFrame";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    for (size_t k = prefix.size(); k < name.size(); ++k)
        if (name[k] < '0' || name[k] > '9') return false;
    return true;
}

std::string trim(const std::string& text)
{
    // Text of nothing but white space gives an empty string, since both ends stop where they meet.
    // The casts are needed because isspace is undefined for negative char values.
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// True when the whole text is one number, which may have a fraction: "2.0" gives 2, while "2.0x"
// fails because the conversion stops before the x.
bool wholeNumber(const std::string& text, double& value)
{
    if (text.empty()) return false;
    char* end = nullptr;
    // A successful conversion does not clear errno, so an older ERANGE would otherwise make a good
    // number fail.
    errno = 0;
    value = os::strtod_c(text.c_str(), &end);
    return end == text.c_str() + text.size() && errno != ERANGE;
}

// "LSB;label=32;scalar=64": this reader's byte order and sizes, all that it can read.
bool archMatches(const std::string& arch)
{
    std::stringstream parts(arch);
    std::string part;
    bool order = false, label = false, scalar = false;
    while (std::getline(parts, part, ';')) {
        part = trim(part);
        if (part == "LSB") order = true;
        else if (part == "MSB") return false;
        else if (part.rfind("label=", 0) == 0) label = part == "label=32";
        else if (part.rfind("scalar=", 0) == 0) scalar = part == "scalar=64";
        else if (part.rfind("label=", 0) != 0 && !part.empty()) return false;
        if (part.rfind("label=", 0) == 0 && !label) return false;
        if (part.rfind("scalar=", 0) == 0 && !scalar) return false;
    }
    // All three parts must have been seen: "LSB;label=32" alone is refused because the scalar size
    // is not stated.
    return order && label && scalar;
}

}  // namespace

// Collects the text between the first '{' and the next '}' and then splits it into entries of a
// key, a value and ';'. The stream is left just behind the '}', which is where the list readers
// start. An unknown key, a malformed value or a missing ';' makes the header invalid. Fields of
// header whose keys do not occur keep the values they came with.
bool OpenFOAMMesh::readHeader(void*, std::istream& in, OpenFOAMHeader& header)
{
    CharReader reader(in);
    int c;
    while ((c = reader.get()) != EOF && c != '{') {}
    if (c == EOF) return false;
    std::string body;
    while ((c = reader.get()) != EOF && c != '}') body += char(c);
    if (c == EOF) return false;

    size_t pos = 0;
    for (;;) {
        while (pos < body.size() && std::isspace(static_cast<unsigned char>(body[pos]))) ++pos;
        if (pos >= body.size()) return true;
        // A key ends at white space or directly at ';', so an entry without a value, such as
        // "note;", yields an empty value.
        const size_t keyEnd = std::find_if(body.begin() + long(pos), body.end(),
                                           [](char ch) { return std::isspace(static_cast<unsigned char>(ch)) || ch == ';'; }) -
                              body.begin();
        const std::string key = body.substr(pos, keyEnd - pos);
        // The value runs to the next ';' outside double quotes (v1912's arch value holds ';').
        size_t end = keyEnd;
        bool quoted = false;
        while (end < body.size() && (quoted || body[end] != ';')) {
            if (body[end] == '"') quoted = !quoted;
            ++end;
        }
        if (end >= body.size()) return false;
        std::string value = trim(body.substr(keyEnd, end - keyEnd));
        // The length test keeps a single '"' from counting as both the opening and the closing
        // quote.
        if (value.size() > 1 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        pos = end + 1;

        if (key == "version") {
            if (!wholeNumber(value, header.version)) return false;
        } else if (key == "format") {
            if (value == "ascii") header.binary = false;
            else if (value == "binary") header.binary = true;
            else return false;
        } else if (key == "class") {
            header.class_ = value;
        } else if (key == "location") {
            header.location = value;
        } else if (key == "object") {
            header.object = value;
        } else if (key == "note") {
        } else if (key == "arch") {
            if (!archMatches(value)) return false;
        } else {
            return false;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// List readers

bool OpenFOAMMesh::readPointList(void* session, std::istream& in, std::vector<Point>& points,
                                 const std::string& file)
{
    // The header decides the variant, and both variants continue on the same stream, so nothing
    // may be read between the header and the call. The other list readers work the same way.
    OpenFOAMHeader header;
    if (!readHeader(session, in, header)) return false;
    return header.binary ? readPointListB(session, in, points, file) : readPointListA(session, in, points, file);
}

bool OpenFOAMMesh::readLabelList(void* session, std::istream& in, std::vector<std::int32_t>& labels)
{
    OpenFOAMHeader header;
    if (!readHeader(session, in, header)) return false;
    return header.binary ? readLabelListB(session, in, labels) : readLabelListA(session, in, labels);
}

bool OpenFOAMMesh::readZonesList(void* session, std::istream& in, std::vector<Zone>& zones)
{
    OpenFOAMHeader header;
    if (!readHeader(session, in, header)) return false;
    return header.binary ? readZonesListB(session, in, zones) : readZonesListA(session, in, zones);
}

bool OpenFOAMMesh::readFacesList(void* session, std::istream& in, std::vector<Patch>& patches,
                                 std::vector<std::vector<std::int32_t>>& faces, int flags)
{
    OpenFOAMHeader header;
    if (!readHeader(session, in, header)) return false;
    // The range spanned by all patches is gathered in 64 bits, so that a start plus a count beyond
    // 32 bits is caught below instead of wrapping round.
    std::int64_t first = INT32_MAX, end = 0;
    for (const auto& p : patches) {
        first = std::min<std::int64_t>(first, p.startFace);
        end = std::max<std::int64_t>(end, std::int64_t(p.startFace) + p.nFaces);
    }
    // Without patches first would still be INT32_MAX. Both limits are then 0, so the boundary
    // alone keeps no faces, and a volume mesh with any face is refused at the end.
    if (patches.empty()) first = 0;
    if (first < 0 || end > INT32_MAX) {
        Error(session) << "The patches of the boundary file lie outside the range of face numbers.";
        return false;
    }
    // The volume mesh keeps every face of the file; the boundary alone keeps faces first .. end - 1.
    std::int32_t keepFirst = 0, keepEnd = INT32_MAX;
    faces.clear();
    // None of the low four bits set means boundary only. Patches starting at 100 and 150 with 50
    // faces each give the range 100 to 200; faces 100 to 199 are kept, and the patches now start
    // at 0 and 50, matching the shortened list. This changes the caller's patches, so it must
    // happen once per read.
    if (!(flags & 0xF)) {
        keepFirst = std::int32_t(first);
        keepEnd = std::int32_t(std::max(end, first));
        for (auto& p : patches) p.startFace -= keepFirst;
    }
    bool read;
    if (!header.binary && header.class_ == "faceCompactList") {
        // The compact form in ASCII: the offsets, then the point labels, as two label lists.
        std::vector<std::int32_t> offsets, labels;
        // The first call stops right behind the ')' of the offsets, so the second one finds the
        // labels on the same stream. The && order is therefore part of the format.
        read = readLabelListA(session, in, offsets) && readLabelListA(session, in, labels) &&
               compactToFaces(session, offsets, labels, faces, keepFirst, keepEnd);
    } else {
        read = header.binary ? readFacesListB(session, in, faces, keepFirst, keepEnd)
                             : readFacesListA(session, in, faces, keepFirst, keepEnd);
    }
    // The face list ends with the last patch; faces after it would belong to no patch.
    if (read && (flags & 0xF) && std::int64_t(faces.size()) > end) {
        Error(session) << "The mesh has " << faces.size() << " faces, but its patches end at face " << end << ".";
        return false;
    }
    return read;
}

namespace {

// A point that no mesh has: a coordinate that is no finite number.
bool finite(const RegionMesh::Point& p)
{
    return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
}

// Binary points have no source text to quote in an error, so the numbers are printed instead.
std::string pointText(const RegionMesh::Point& p)
{
    std::ostringstream out;
    out << "(" << p[0] << " " << p[1] << " " << p[2] << ")";
    return out.str();
}

}  // namespace

// Follows the depth of the parentheses: 1 is the list, 2 is one point. In "2((0 0 0)(1 0 0))" the
// text "2" before the list becomes the count, "0 0 0" and "1 0 0" become the points, and the loop
// ends when the depth is back at 0. A list without a count is accepted, and its length is then not
// compared.
bool OpenFOAMMesh::readPointListA(void* session, std::istream& in, std::vector<Point>& points, const std::string& file)
{
    CharReader reader(in);
    points.clear();
    int depth = 0, c;
    std::string group, before;
    std::int64_t count = -1;
    while ((c = reader.get()) != EOF) {
        if (c == '(') {
            if (++depth == 2) group.clear();
            if (depth == 1 && count < 0) {
                // The count before the list, when there is one, is the number of points it holds.
                const std::string word = lastWord(removeFoamComments(before));
                if (!word.empty() && (!toCount(word, count) || count > INT32_MAX)) {
                    Error(session) << "The number of points \"" << word << "\" before the list of \"" << file
                                   << "\" is no possible count.";
                    return false;
                }
            }
        } else if (c == ')') {
            if (depth == 2) {
                Point p;
                if (!parseNumbers(group, p.data(), 3) || !finite(p)) {
                    Error(session) << "Point " << points.size() << " \"(" << trim(group) << ")\" of \"" << file
                                   << "\" is no point of three finite numbers.";
                    return false;
                }
                points.push_back(p);
            }
            // A ')' with nothing open makes the list invalid. At depth 0 the list is complete, and
            // text behind it is not looked at.
            if (--depth < 0) return false;
            if (depth == 0) break;
        } else if (depth == 2) {
            group += char(c);
        } else if (depth == 0) {
            before += char(c);
        }
    }
    if (count >= 0 && std::int64_t(points.size()) != count) {
        Error(session) << "The list of \"" << file << "\" holds " << points.size() << " points, not the " << count
                       << " it declares.";
        return false;
    }
    return true;
}

bool OpenFOAMMesh::readPointListB(void* session, std::istream& in, std::vector<Point>& points, const std::string& file)
{
    std::int64_t count;
    // The count is held in 64 bits and limited here, since points are referred to by 32-bit
    // labels.
    if (countBeforeParenthesisStrict(in, count) != 0 || count > INT32_MAX) {
        Error(session) << "The binary file \"" << file << "\" holds no possible number of points before its list.";
        return false;
    }
    std::int64_t done = 0;
    // The bytes go straight into the Point array, without conversion. On a short file done holds
    // the number of complete points, which is also the index of the one that failed.
    if (!readRaw(in, points, count, done)) {
        Error(session) << "Binary file \"points\" not valid; failed to read point " << done << " of " << count << ".";
        return false;
    }
    // Raw bytes can form NaN or infinity just as well as a number, so each point is tested after
    // reading.
    for (size_t k = 0; k < points.size(); ++k)
        if (!finite(points[k])) {
            Error(session) << "Point " << k << " " << pointText(points[k]) << " of \"" << file
                           << "\" is no point of three finite numbers.";
            return false;
        }
    return true;
}

// Stores the digit runs found at depth 1 as labels. Text before the '(' is skipped, including the
// count, so the length of the result is that of the list itself and not the declared one.
bool OpenFOAMMesh::readLabelListA(void* session, std::istream& in, std::vector<std::int32_t>& labels)
{
    CharReader reader(in);
    labels.clear();
    int depth = 0, c;
    std::string number;
    // Turns the digits gathered so far into a label. Having none is no error, since several white
    // spaces in a row call this repeatedly.
    auto flush = [&]() {
        if (number.empty()) return true;
        std::int32_t value;
        if (!toLabel(number, value)) {
            Error(session) << "Invalid value in mesh file.";
            return false;
        }
        labels.push_back(value);
        number.clear();
        return true;
    };
    while ((c = reader.get()) != EOF) {
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            // Flushing here keeps a last label that has no white space behind it, like the 7 in
            // "(3 7)". Returning at once leaves the stream ready for a following list.
            if (depth == 1) return flush();
            --depth;
        } else if (depth == 1) {
            // Signs are not accepted: "-1" ends in the error below, as labels in these lists count
            // from 0.
            if (std::isdigit(c)) {
                number += char(c);
            } else if (std::isspace(c)) {
                if (!flush()) return false;
            } else {
                Error(session) << "Non-numerical value in mesh file.";
                return false;
            }
        }
    }
    return flush();
}

bool OpenFOAMMesh::readLabelListB(void* session, std::istream& in, std::vector<std::int32_t>& labels)
{
    std::int64_t count;
    int status = countBeforeParenthesisStrict(in, count);
    if (status == 1) {
        Error(session) << "Missing number of labels in label list.";
        return false;
    }
    if (status == 2 || count > INT32_MAX) {
        Error(session) << "Invalid number of labels in label list.";
        return false;
    }
    std::int64_t done = 0;
    // The labels must be followed directly by ')'. A count of 3 takes 12 bytes, and anything else
    // in the next byte shows that the count and the data do not agree.
    if (!readRaw(in, labels, count, done)) return false;
    return in.get() == ')';
}

// Reads faces written as "4(0 1 2 3)" inside an outer list and keeps those numbered first to end -
// 1. The size before each face stands at depth 1 and is ignored, because digits are gathered only
// at depth 2; the face gets as many labels as its parentheses hold.
bool OpenFOAMMesh::readFacesListA(void* session, std::istream& in, std::vector<std::vector<std::int32_t>>& faces,
                                  std::int32_t first, std::int32_t end)
{
    CharReader reader(in);
    int depth = 0, c;
    std::int64_t face = -1;
    std::string number;
    std::vector<std::int32_t>* current = nullptr;
    auto flush = [&]() {
        if (number.empty()) return true;
        std::int32_t value;
        if (!toLabel(number, value)) {
            Error(session) << "Invalid OpenFOAM mesh: Unable to read faces.";
            return false;
        }
        // Labels of a face outside the range are still converted, so one beyond 32 bits fails the
        // read, but they are not stored.
        if (current) current->push_back(value);
        number.clear();
        return true;
    };
    while ((c = reader.get()) != EOF) {
        if (c == '(') {
            if (!flush()) return false;
            if (++depth == 2) {
                ++face;
                // current points into faces, and emplace_back may move the elements. It is
                // therefore set anew for each face and cleared when the face closes.
                current = nullptr;
                if (face >= first && face < end) {
                    faces.emplace_back();
                    current = &faces.back();
                }
            }
        } else if (c == ')') {
            if (!flush()) return false;
            if (depth == 2) current = nullptr;
            --depth;
        } else if (depth == 2 && std::isdigit(c)) {
            number += char(c);
        } else if (!flush()) {
            return false;
        }
    }
    return true;
}

// Reads two raw lists: the offsets, one more than there are faces, and the point labels of all
// faces in a row. Offsets {0, 4, 7} describe two faces, the first with labels 0 to 3 and the
// second with labels 4 to 6.
bool OpenFOAMMesh::readFacesListB(void* session, std::istream& in, std::vector<std::vector<std::int32_t>>& faces,
                                  std::int32_t first, std::int32_t end)
{
    std::int64_t count;
    if (!countBeforeParenthesis(in, count, false) || count < 0 || count > INT32_MAX) {
        Error(session) << "Failed to retrieve number of faces from binary file \"faces\".";
        return false;
    }
    std::vector<std::int32_t> offsets;
    std::int64_t done = 0;
    // Starting at 0 and never falling makes every difference of neighbouring offsets a valid size:
    // it cannot be negative, nor overflow 32 bits.
    bool ordered = readRaw(in, offsets, count, done) && (offsets.empty() || offsets[0] == 0);
    for (size_t i = 1; ordered && i < offsets.size(); ++i) ordered = offsets[i] >= offsets[i - 1];
    if (!ordered) {
        Error(session) << "Binary file \"faces\" is not valid; failed to read face offsets.";
        return false;
    }
    // No offset or a single one describes no face, so there are no labels to look for.
    if (offsets.size() < 2) return true;
    int c;
    // Skips the end of the offset list and the count of the labels. That count is not used,
    // because the offsets already give the size of each face.
    while ((c = in.get()) != EOF && c != '(') {}
    const std::int64_t nFaces = std::int64_t(offsets.size()) - 1;
    // The lower limit of 0 covers a range that starts behind the last face. The upper one bounds
    // only the memory taken in advance; push_back grows the list further if needed.
    faces.reserve(size_t(std::clamp<std::int64_t>(std::min<std::int64_t>(nFaces, end) - first, 0, 1 << 24)));
    std::vector<std::int32_t> labels;
    for (std::int64_t i = 0; i < nFaces; ++i) {
        const std::int64_t size = offsets[i + 1] - offsets[i];
        std::int64_t got = 0;
        // Faces outside the range are read too, since the labels lie one after another and reading
        // is what moves the stream on to the next face.
        labels.clear();
        if (c == EOF || !readRaw(in, labels, size, got)) {
            Error(session) << "Binary file \"faces\" is not valid; failed to read point " << got << " of face " << i
                           << ".";
            return false;
        }
        if (i >= first && i < end) faces.push_back(labels);
    }
    return true;
}

// Reads the declared number of zones, each as a name, a block in braces and, within it, a counted
// raw list of cells. Fewer zones than declared is an error.
bool OpenFOAMMesh::readZonesListB(void* session, std::istream& in, std::vector<Zone>& zones)
{
    std::string text;
    std::int64_t count;
    if (!readUpTo(in, '(', text) || !toCount(lastWord(text), count)) {
        Error(session) << "Invalid number of zones in zone list.";
        return false;
    }
    for (std::int64_t k = 1; k <= count; ++k) {
        Zone zone;
        std::int64_t cells = 0, done = 0;
        bool ok = readUpTo(in, '{', text);
        if (ok) zone.name = lastWord(text);
        // Each step consumes part of the stream, so the order of the && chain follows the file.
        // The search for '}' may start only behind the raw cells, as their bytes can contain that
        // character by chance.
        ok = ok && readUpTo(in, '(', text) && toCount(lastWord(text), cells) && cells <= INT32_MAX &&
             readRaw(in, zone.cells, cells, done) && in.get() == ')' && readUpTo(in, '}', text);
        if (!ok) {
            Error(session) << "Invalid specification of zone #" << k << ".";
            return false;
        }
        // A frame zone is dropped only after it has been read in full; skipping it earlier would
        // leave the stream in the middle of its block.
        if (!isFrameZone(zone.name)) zones.push_back(std::move(zone));
    }
    return true;
}

bool OpenFOAMMesh::readZonesListA(void* session, std::istream& in, std::vector<Zone>& zones)
{
    // The ASCII form as OpenFOAM writes it: count ( name { type cellZone; cellLabels List<label> n(...); } ... )
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    text = removeFoamComments(text);
    size_t pos = text.find('(');
    std::int64_t count;
    // The count is the last word before the first '(', so the header must already be off the
    // stream and comments removed.
    if (pos == std::string::npos || !toCount(lastWord(text.substr(0, pos)), count)) {
        Error(session) << "Invalid number of zones in zone list.";
        return false;
    }
    ++pos;
    // pos stands behind the '}' of the previous zone, so the text from there to the next '{' ends
    // with the name. If fewer blocks exist than declared, find returns npos and the zone is
    // reported as invalid.
    for (std::int64_t k = 1; k <= count; ++k) {
        Zone zone;
        const size_t open = text.find('{', pos);
        const size_t close = open == std::string::npos ? open : text.find('}', open);
        bool ok = close != std::string::npos;
        if (ok) {
            zone.name = lastWord(text.substr(pos, open - pos));
            const std::string body = text.substr(open + 1, close - open - 1);
            ok = parseZoneLabelsA(body, zone.cells);
            pos = close + 1;
        }
        if (!ok) {
            Error(session) << "Invalid specification of zone #" << k << ".";
            return false;
        }
        if (!isFrameZone(zone.name)) zones.push_back(std::move(zone));
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Case reading

namespace {

// The entries of an OpenFOAM dictionary file (plain or ".gz"); false when it cannot be parsed.
bool readDictionary(const std::shared_ptr<std::istream>& in, Block& root)
{
    // Null is allowed, so the result of openMeshFile can be passed in directly and a missing file
    // counts as unreadable.
    if (!in) return false;
    std::string text((std::istreambuf_iterator<char>(*in)), std::istreambuf_iterator<char>());
    if (in->bad()) return false;
    return root.read(foamTokens(removeFoamComments(text)));
}

// Accepts the text only if all of it is one integer within 32 bits: "12" gives 12, while "12a" and
// "3000000000" fail. A negative number passes, so the caller must test the sign where it matters.
// On failure value is left unchanged.
bool decimal(const std::string& text, std::int32_t& value)
{
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (end != text.c_str() + text.size() || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
    value = std::int32_t(v);
    return true;
}

}  // namespace

// A case with several regions names them in constant/regionProperties, in lists grouped by kind:
// "( fluid (air water) solid (wall) )" gives air, water and wall, while the words before the inner
// lists are passed over. The size test must stay ahead of the access to children[1].
bool OpenFOAMMesh::readMesh(void* session, const std::string& path, int flags)
{
    const std::string C = path.empty() ? "." : path;
    std::vector<std::string> names;
    Block root("");
    if (readDictionary(openMeshFile(session, C + "/constant/regionProperties", true), root) &&
        root.children.size() >= 2 && IsFoamList(root.children[1]))
        for (Item* group : root.children[1]->children)
            if (IsFoamList(group))
                for (Item* region : group->children) names.push_back(region->name);
    // Without region names a single empty one is used, which leads readRegionMesh to
    // constant/polyMesh of the case.
    if (names.empty()) names.emplace_back();
    bool result = true;
    // Stops at the first region that fails; the regions read before it stay in the mesh.
    for (const auto& name : names)
        if (!(result = readRegionMesh(session, C, name, flags))) break;
    return result;
}

// Adds one region to the mesh and fills it from its polyMesh directory. The region is appended
// before anything is read and is not taken back on failure, so after false the last region may be
// partly filled.
bool OpenFOAMMesh::readRegionMesh(void* session, const std::string& path, const std::string& region, int flags)
{
    const std::string C = path.empty() ? "." : path;
    const std::string dir = C + "/constant/" + region + "/polyMesh/";
    const std::string boundaryPath = dir + "boundary", pointsPath = dir + "points", facesPath = dir + "faces",
                      ownerPath = dir + "owner", neighbourPath = dir + "neighbour", zonesPath = dir + "cellZones";

    // Zones and fields get an entry even when they stay empty, so that the index r can be used for
    // them as for the regions.
    appendRegion(Region{"", region});
    zones.emplace_back();
    cellScalarFields.emplace_back();
    cellVectorFields.emplace_back();
    pointVectorFields.emplace_back();
    const size_t r = regions.size() - 1;

    Block root("");
    // Opened as optional although it is required: a missing file is then reported once, by the
    // message below.
    auto boundaryFile = openMeshFile(session, boundaryPath, true);
    if (!readDictionary(boundaryFile, root)) {
        Error(session) << "Cannot read boundary file " << boundaryPath;
        return false;
    }
    if (root.children.size() < 2) {
        Error(session) << "Boundary file " << boundaryPath << " contains no patch section.";
        return false;
    }
    if (!IsFoamList(root.children[1])) {
        Error(session) << "Boundary file " << boundaryPath << " has invalid format.";
        return false;
    }
    for (Item* entry : root.children[1]->children) {
        // Only entries that are exactly a Block describe a patch; others in the list are passed
        // over.
        if (typeid(*entry) != typeid(Block)) continue;
        Patch patch;
        patch.name = entry->name;
        bool haveStart = false, haveCount = false;
        for (Item* item : entry->children) {
            if (item->name == "startFace") haveStart = decimal(item->value, patch.startFace);
            if (item->name == "nFaces") haveCount = decimal(item->value, patch.nFaces);
        }
        // Both numbers must be present and not negative, because readFacesList computes the range
        // of faces to keep from them.
        if (!haveStart || !haveCount || patch.startFace < 0 || patch.nFaces < 0) {
            Error(session) << "Patch " << patch.name << " in boundary file " << boundaryPath << " has invalid format.";
            return false;
        }
        patches[r].push_back(patch);
    }

    auto facesFile = openMeshFile(session, facesPath, false);
    auto pointsFile = openMeshFile(session, pointsPath, false);
    auto ownerFile = openMeshFile(session, ownerPath, false);
    auto neighbourFile = openMeshFile(session, neighbourPath, false);
    auto zonesFile = openMeshFile(session, zonesPath, true);
    // Tested after all files have been tried, so each missing one is reported in the same run.
    // Owner and neighbour must exist even for the boundary alone, though they are read only for
    // the volume mesh.
    if (!facesFile || !pointsFile || !ownerFile || !neighbourFile) return false;

    // Names the file at fault, which several of the list readers' own messages do not, and returns
    // false so that it can be used in a return statement.
    auto invalid = [&](const std::string& file) {
        Error(session) << "File \"" << file << "\" has invalid format.";
        return false;
    };
    if (!readPointList(session, *pointsFile, points[r], pointsPath)) return invalid(pointsPath);
    const bool volume = flags & 0xF;
    if (volume) {
        if (!readLabelList(session, *ownerFile, owner[r])) return invalid(ownerPath);
        if (!readLabelList(session, *neighbourFile, neighbour[r])) return invalid(neighbourPath);
    }
    // Must follow the boundary file, since it takes the face range from patches[r] and may shift
    // their start faces.
    if (!readFacesList(session, *facesFile, patches[r], faces[r], flags)) return invalid(facesPath);
    if (volume && zonesFile && !readZonesList(session, *zonesFile, zones[r])) return invalid(zonesPath);
    // Comes last because it compares the lists with each other, using the patch starts as
    // readFacesList left them.
    return checkRegion(session, *this, r, volume, dir);
}

}  // namespace DUVA
