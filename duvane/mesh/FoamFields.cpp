/*
 * Loads OpenFOAM volume fields into maps kept per region and keyed by field name. readFields goes
 * through a directory and hands each file to readField, which parses the header and picks one of
 * four small methods by class and format; these run readFieldA for text or readFieldB for binary
 * data and pass the result to store. The region travels in the member fieldRegion, not as an
 * argument, so it has to be set, and the maps sized, before readField runs. An empty vector from
 * either template counts as failure.
 */
#include "mesh/FoamFields.hpp"

#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "os/Numbers.hpp"
#include "mesh/FoamStreams.hpp"
#include "mesh/OpenFOAMMesh.hpp"
#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "runtime/MessageStream.hpp"

namespace DUVA {

using Point = RegionMesh::Point;
using foamio::CharReader;

namespace {

// Next white-space delimited word; empty at the end of the stream.
std::string word(CharReader& in)
{
    // The delimiter that ends a word is consumed with it, so the next read starts one character
    // later. An empty result can only mean the end of the stream, which is what the search loop in
    // findInternalField relies on.
    int c;
    while ((c = in.get()) != EOF && std::isspace(c)) {}
    std::string w;
    while (c != EOF && !std::isspace(c)) {
        w += char(c);
        c = in.get();
    }
    return w;
}

// Compares whole words, so a longer word that merely contains the key does not match. On success
// the stream stands just behind the keyword, ready for the kind.
bool findInternalField(CharReader& in)
{
    for (std::string w = word(in); !w.empty(); w = word(in))
        if (w == "internalField") return true;
    return false;
}

// One value at text[pos]; pos moves past it. Vectors are "(x y z)".
bool parseValue(const std::string& text, size_t& pos, double& value)
{
    const char* begin = text.c_str() + pos;
    char* end = nullptr;
    value = os::strtod_c(begin, &end);
    if (end == begin) return false;
    pos += size_t(end - begin);
    return true;
}

// With "(1 2 3) (4 5 6)" and pos 0, the ")" is found at 6, "1 2 3" is parsed and pos becomes 7. On
// failure pos may already have passed white-space, but it never passes a partly read vector.
bool parseValue(const std::string& text, size_t& pos, Point& value)
{
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    if (pos >= text.size() || text[pos] != '(') return false;
    const size_t close = text.find(')', pos);
    if (close == std::string::npos) return false;
    if (!foamio::parseNumbers(text.substr(pos + 1, close - pos - 1), value.data(), 3)) return false;
    pos = close + 1;
    return true;
}

// Accepts a single value followed by nothing but white-space: "0.5 " passes, "0.5 1" does not.
template <class T>
bool onlyValue(const std::string& text, T& value)
{
    size_t pos = 0;
    if (!parseValue(text, pos, value)) return false;
    for (; pos < text.size(); ++pos)
        if (!std::isspace(static_cast<unsigned char>(text[pos]))) return false;
    return true;
}

// The stop character is consumed but left out of the text. found tells a real stop from the end of
// the stream, where the text is incomplete.
std::string upTo(CharReader& in, char stop, bool& found)
{
    std::string text;
    int c;
    while ((c = in.get()) != EOF && c != stop) text += char(c);
    found = c == stop;
    return text;
}

// Expands one value to a vector of the given cell count. With zero cells it succeeds but leaves
// out empty, which the callers further up take as a failed read.
template <class T>
bool uniform(CharReader& in, int cells, std::vector<T>& out)
{
    bool found;
    const std::string text = upTo(in, ';', found);
    T value;
    if (!found || !onlyValue(text, value) || cells < 0) return false;
    out.assign(size_t(cells), value);
    return true;
}

}  // namespace

// The cell count is used for uniform fields only; a non-uniform list brings its own count, and the
// parsed values must agree with it.
template <class T>
std::vector<T> readFieldA(std::istream& stream, int cells)
{
    CharReader in(stream);
    std::vector<T> out;
    if (!findInternalField(in)) return {};
    const std::string kind = word(in);
    if (kind == "uniform") {
        if (!uniform(in, cells, out)) return {};
        return out;
    }
    if (kind != "nonuniform") return {};
    word(in);  // the list type
    std::string text;
    int c;
    while ((c = in.get()) != EOF && c != '(' && c != '{') text += char(c);
    std::int64_t count;
    // The count is the last word before the bracket: "3" in "3(0.1 0.2 0.3)". The upper limit also
    // bounds the allocation made for the "{" form below.
    if (c == EOF || !foamio::toCount(foamio::lastWord(text), count) || count == 0 || count > INT32_MAX) return {};
    const char open = char(c), close = open == '(' ? ')' : '}';
    int depth = 1;
    text.clear();
    // Collects the body without its outer brackets. For vectors, "2((1 0 0) (0 1 0))" goes to
    // depth 2 and back to 1 at each element, and only the last ")" brings it to 0.
    while ((c = in.get()) != EOF) {
        if (c == '(' || c == '{') ++depth;
        if ((c == ')' || c == '}') && --depth == 0) break;
        text += char(c);
    }
    // Catches two cases at once: a bracket of the wrong kind, and a file that ended before the
    // list was closed, where c is EOF.
    if (c != close) return {};
    // The short form "3{0.5}" stands for three times 0.5.
    if (open == '{') {
        T value;
        if (!onlyValue(text, value)) return {};
        out.assign(size_t(count), value);
        return out;
    }
    size_t pos = 0;
    T value;
    while (parseValue(text, pos, value)) out.push_back(value);
    // parseValue stops at the first thing it can't read, so what is left must be blank; otherwise
    // a damaged list would pass for a shorter one.
    for (; pos < text.size(); ++pos)
        if (!std::isspace(static_cast<unsigned char>(text[pos]))) return {};
    if (std::int64_t(out.size()) != count) return {};
    return out;
}

// Anything unusable after a keyword sends the loop on to search for the next "internalField"; it
// ends at the latest when the stream runs out. A failed read of the raw values is final.
template <class T>
std::vector<T> readFieldB(std::istream& stream, int cells)
{
    std::vector<T> out;
    for (;;) {
        {
            // The reader lives in its own block, so it is gone before countBeforeParenthesis puts
            // another one on the same stream.
            CharReader in(stream);
            if (!findInternalField(in)) return {};
            const std::string kind = word(in);
            if (kind == "uniform") {
                if (uniform(in, cells, out)) return out;
                continue;
            }
            if (kind != "nonuniform") continue;
            word(in);  // the list type
        }
        // The count, glued to its parenthesis or not, then the raw values.
        std::int64_t count;
        if (!foamio::countBeforeParenthesis(stream, count, false) || count > INT32_MAX) continue;
        std::int64_t done;
        if (!foamio::readRaw(stream, out, count, done)) return {};
        return out;
    }
}

// The template bodies are visible in this file alone, so a further value type needs an
// instantiation here and its extern declaration in the header.
template std::vector<double> readFieldA<double>(std::istream&, int);
template std::vector<Point> readFieldA<Point>(std::istream&, int);
template std::vector<double> readFieldB<double>(std::istream&, int);
template std::vector<Point> readFieldB<Point>(std::istream&, int);

// ---------------------------------------------------------------------------------------------

namespace {

// An empty vector is refused, and an entry already stored under that name then stays as it was.
template <class T>
bool store(std::vector<T> values, std::map<std::string, std::vector<T>>& fields, const std::string& name)
{
    if (values.empty()) return false;
    fields[name] = std::move(values);
    return true;
}

}  // namespace

// This and the three methods below share one signature, so that readField can choose among them
// through a table of member pointers. Each indexes its map list with fieldRegion unchecked.
bool OpenFOAMMesh::readScalarFieldA(void*, std::istream& in, const std::string& field, int cells)
{
    return store(readFieldA<double>(in, cells), cellScalarFields[size_t(fieldRegion)], field);
}
bool OpenFOAMMesh::readScalarFieldB(void*, std::istream& in, const std::string& field, int cells)
{
    return store(readFieldB<double>(in, cells), cellScalarFields[size_t(fieldRegion)], field);
}
bool OpenFOAMMesh::readVectorFieldA(void*, std::istream& in, const std::string& field, int cells)
{
    return store(readFieldA<Point>(in, cells), cellVectorFields[size_t(fieldRegion)], field);
}
bool OpenFOAMMesh::readVectorFieldB(void*, std::istream& in, const std::string& field, int cells)
{
    return store(readFieldB<Point>(in, cells), cellVectorFields[size_t(fieldRegion)], field);
}

bool OpenFOAMMesh::readField(void* session, const std::string& path, int cells)
{
    using Reader = bool (OpenFOAMMesh::*)(void*, std::istream&, const std::string&, int);
    static const std::map<std::pair<std::string, bool>, Reader> readers = {
        {{"volScalarField", false}, &OpenFOAMMesh::readScalarFieldA},
        {{"volScalarField", true}, &OpenFOAMMesh::readScalarFieldB},
        {{"volVectorField", false}, &OpenFOAMMesh::readVectorFieldA},
        {{"volVectorField", true}, &OpenFOAMMesh::readVectorFieldB},
    };
    // A compressed field ("U.gz", as writeCompression leaves it) is read through gzip.
    const auto mode = std::ios_base::in | std::ios_base::binary;
    std::unique_ptr<std::istream> in;
    bool open;
    if (path.size() > 3 && path.compare(path.size() - 3, 3, ".gz") == 0) {
        auto gz = std::make_unique<os::gzfile>(path, mode);
        open = gz->rdbuf()->is_open();
        in = std::move(gz);
    } else {
        auto plain = std::make_unique<os::file>(path, mode);
        open = plain->is_open();
        in = std::move(plain);
    }
    OpenFOAMHeader header;
    if (!open || !readHeader(session, *in, header)) {
        Warning(session) << "Invalid header in OpenFOAM file \"" << path << "\".";
        return false;
    }
    const auto found = readers.find({header.class_, header.binary});
    // A class other than the two in the table is skipped as a success, so the caller does not warn
    // about it.
    if (found == readers.end()) return true;
    // The field is stored under the object name from the header, which may differ from the file
    // name.
    return (this->*found->second)(session, *in, header.object, cells);
}

// Returns whether the directory listed any names, not whether they could be read: a field that
// fails costs a warning and the loop goes on.
bool OpenFOAMMesh::readFields(void* session, const std::string& dir, int region)
{
    if (region < 0 || size_t(region) >= regions.size()) return false;
    // The expected size is the sum over the region's cell zones; a region without zones gives 0.
    std::int64_t N = 0;
    if (size_t(region) < zones.size())
        for (const auto& zone : zones[size_t(region)]) N += std::int64_t(zone.cells.size());
    // Field maps exist per region only for meshes this reader read; make room for others.
    cellScalarFields.resize(std::max(cellScalarFields.size(), regions.size()));
    cellVectorFields.resize(std::max(cellVectorFields.size(), regions.size()));
    pointVectorFields.resize(std::max(pointVectorFields.size(), regions.size()));
    Debug(session) << "FOAM: Reading fields from \"" << dir << "\"";
    Debug(session) << "FOAM:   - expecting " << N << " cells in volume fields";
    std::vector<std::string> names;
    if (!os::list_files(session, dir, names, true, false, false)) names.clear();
    std::string list;
    for (const auto& n : names) list += (list.empty() ? "" : " ") + n;
    Debug(session) << "FOAM:   - found fields: " << list;
    // Must come before the loop, since the read methods take their target region from this member.
    fieldRegion = region;
    for (const auto& name : names)
        if (!readField(session, dir + "/" + name, int(std::min<std::int64_t>(N, INT32_MAX))))
            Warning(session) << "Failed to read field \"" << name << "\" from directory " << dir << ".";
    // Points found below the field directory are kept as a point vector field called "points";
    // they don't affect the return value.
    const std::string pointsPath = dir + "/polyMesh/points";
    if (os::path_exists(pointsPath)) {
        Debug(session) << "FOAM:   - points field available";
        os::file in(pointsPath, std::ios_base::in | std::ios_base::binary);
        std::vector<Point> moved;
        if (in.is_open() && readPointList(session, in, moved, pointsPath) && !moved.empty())
            pointVectorFields[size_t(region)]["points"] = std::move(moved);
    }
    return !names.empty();
}

}  // namespace DUVA
