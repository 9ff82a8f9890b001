/*
 * Parses a sectioned mesh file, text or binary, out of a memory mapping and turns its cell zones
 * into regions of points, faces, owners, neighbours and patches. readRegionMesh calls readSection
 * until the Buffer is used up; readSection takes the opening bracket and the number, and the
 * chosen section type consumes the rest. The helpers share the Buffer, whose position moves
 * forward, and a last character that tells whether a word took the closing bracket with it.
 * Sections must be read in file order, because a dimension section sets the default for those
 * after it. Geometry is built once all sections are in and checked.
 */
#include "mesh/FluentMesh.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <stdexcept>

#include "mesh/MeshChecks.hpp"
#include "os/MappedFile.hpp"
#include "runtime/MessageStream.hpp"

namespace DUVA {

namespace {

using Buffer = FluentMSHFile::Buffer;

// A mesh file is mapped, not read into memory; the limit only keeps out what no mesh is.
constexpr unsigned long long maxFileSize = 64ull << 30;

// The byte goes through unsigned char so that 0xff comes out as 255 and not as the negative EOF.
// At the end the position stays put, so repeated calls keep giving EOF.
inline int next(Buffer& in) { return in.at < in.end ? static_cast<unsigned char>(*in.at++) : EOF; }
inline int peek(const Buffer& in) { return in.at < in.end ? static_cast<unsigned char>(*in.at) : EOF; }
// White space as the C locale has it.
inline bool space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Reads white space; returns the first other character (EOF at the end).
inline int skipSpace(Buffer& in, int c)
{
    while (c != EOF && space(c)) c = next(in);
    return c;
}

// The character returned has been consumed. A caller that needs it as the start of a word has to
// step back by one, as the reading of text coordinates does.
inline int skipSpace(Buffer& in) { return skipSpace(in, next(in)); }

// The end of the word that starts at begin: the first white space or ")" (or the end).
inline const char* wordEnd(const char* begin, const char* end)
{
    while (begin < end && *begin != ')' && !space(static_cast<unsigned char>(*begin))) ++begin;
    return begin;
}

// Moves the buffer past the word ending at wordEnd and the character that ended it, into last.
inline void passWord(Buffer& in, const char* end, int& last)
{
    if (end < in.end) {
        // The character that ended the word is consumed as well, so the ")" in "1f)" is gone from
        // the buffer and survives only in last. Callers must look at last before reading on, or
        // they would run past the end of their list.
        last = static_cast<unsigned char>(*end);
        in.at = end + 1;
    } else {
        last = EOF;
        in.at = end;
    }
}

// The value of each character as a hexadecimal digit, 16 for the others.
constexpr struct HexDigits
{
    // Sixteen marks a non-digit, so readNext can tell and convert a digit with one lookup and one
    // comparison.
    unsigned char value[256];
    constexpr HexDigits() : value()
    {
        for (int c = 0; c < 256; ++c)
            value[c] = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 16;
    }
    unsigned operator[](unsigned char c) const { return value[c]; }
} hexDigits;

// A hexadecimal integer with an optional sign, the whole text, within the int range.
bool hexValue(const char* begin, const char* end, long long& value)
{
    if (begin == end) return false;
    bool negative = false;
    if (*begin == '-' || *begin == '+') {
        negative = *begin == '-';
        if (++begin == end) return false;
    }
    // A negative number may reach one further than a positive one: "-80000000" is accepted as the
    // smallest int, while "80000000" is refused.
    const unsigned long long limit = 0x7fffffffULL + negative;
    unsigned long long v = 0;
    for (; begin < end; ++begin) {
        const unsigned c = static_cast<unsigned char>(*begin);
        unsigned digit;
        // c is unsigned, so a character below '0' wraps round to a huge number and fails the test
        // as well. Setting bit 0x20 folds capitals onto small letters: 'F' becomes 'f' and gives 5
        // + 10 = 15.
        if (c - '0' < 10) digit = c - '0';
        else if ((c | 0x20) - 'a' < 6) digit = (c | 0x20) - 'a' + 10;
        else return false;
        v = v * 16 + digit;
        // Checking after each digit keeps v at 0x80000000 or less before the next multiplication
        // by 16, so the 64-bit value cannot overflow however long the text is.
        if (v > limit) return false;
    }
    value = negative ? -static_cast<long long>(v) : static_cast<long long>(v);
    return true;
}

// Header items converted as the standard string-to-integer conversion does (hexadecimal; a
// missing or unreadable item throws).
int headerItem(const FluentMSHFile::TokenList& list, size_t i)
{
    // More lenient than hexValue: the conversion stops at the first character that does not fit,
    // so "1f", "0x1f" and "1fz" all give 31. token() throws for an index past the end or for a
    // nested list, and frame() turns either exception into an error message.
    return int(std::stoll(list.token(i), nullptr, 16));
}

template <class T>
bool readBinary(Buffer& in, T& value)
{
    // Too few bytes left moves the position to the end, so a later read fails too instead of
    // picking up the remains of a cut value.
    if (size_t(in.end - in.at) < sizeof value) {
        in.at = in.end;
        return false;
    }
    // Copied byte by byte because a value in the file may start at any address, where a direct
    // load through a cast pointer would be undefined. The bytes are taken in the machine's own
    // order.
    std::memcpy(&value, in.at, sizeof value);
    in.at += sizeof value;
    return true;
}

// Reads the rest of a section up to its closing ")" as one more token list.
bool restOfSection(void* session, Buffer& in, int flags)
{
    // The items are dropped. What matters is the position afterwards: behind the ")" that closes
    // the section, where readSection expects the next "(".
    FluentMSHFile::TokenList rest;
    return rest.read(session, in, flags);
}

// Moves count items of size bytes forward; false when the file holds fewer (or the product overflows).
bool skipBytes(Buffer& in, std::int64_t count, std::uint64_t size)
{
    // The product is formed with an overflow check and compared with the bytes left before the
    // position moves, so a huge count from a header cannot carry it outside the buffer.
    std::int64_t n;
    if (count < 0 || size > std::uint64_t(INT64_MAX) || __builtin_mul_overflow(count, std::int64_t(size), &n) ||
        in.end - in.at < n) {
        in.at = in.end;
        return false;
    }
    in.at += n;
    return true;
}

// Items a list of count entries of at least bytes bytes each may hold in what is left of the
// buffer: room reserved for it, however large a header claims it is.
size_t roomFor(const Buffer& in, std::int64_t count, std::int64_t bytes)
{
    // With 600 bytes left and entries of at least 6 bytes, a header claiming a million entries
    // gets room for 100. The result serves for reserving memory; the reading loops still run to
    // the claimed count and fail when the data ends.
    const std::int64_t fits = (in.end - in.at) / std::max<std::int64_t>(bytes, 1);
    return size_t(std::clamp<std::int64_t>(count, 0, fits));
}

// The common start of the data sections: "(" then the header list, converted by parse.
template <class Parse>
bool frame(void* session, Buffer& in, int flags, const char* invalid, const char* unclosed, const char* parameters,
           FluentMSHFile::TokenList& header, Parse parse)
{
    // The section's own "(" and number are already consumed here, so this bracket opens the header
    // list. On success the position is just behind the header's ")", ahead of the data list if
    // there is one.
    if (skipSpace(in) != '(') {
        Error(session) << invalid;
        return false;
    }
    if (!header.read(session, in, flags)) {
        Error(session) << unclosed;
        return false;
    }
    try {
        // parse fills the section's fields through headerItem and may throw halfway, leaving some
        // fields set and others not. The false return tells the caller not to use them.
        parse();
    } catch (const std::exception&) {
        Error(session) << parameters;
        return false;
    }
    return true;
}

// Skips a text data list up to its ")"; false when the file ends first.
bool skipTextList(Buffer& in)
{
    // The search stops at the first ")", which is the right one as long as the list holds plain
    // numbers and no nested list.
    const void* close = std::memchr(in.at, ')', size_t(in.end - in.at));
    if (!close) {
        in.at = in.end;
        return false;
    }
    in.at = static_cast<const char*>(close) + 1;
    return true;
}

// Gives the pages already parsed back to the system: a mapped file is read once from start to end
// and does not stay in memory.
void releaseParsed(Buffer& in) { in.released = os::mapped_file::release_before(in.released, in.at); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// TokenList

int FluentMSHFile::TokenList::type(size_t i) const
{
    if (i >= size()) throw std::out_of_range("Index out of range.");
    return types[i];
}

const std::string& FluentMSHFile::TokenList::token(size_t i) const
{
    if (i >= size()) throw std::out_of_range("Index out of range.");
    // In types, 0 stands for a token and 1 for a nested list; list() below has the opposite test.
    // Both methods throw, so parsers can index freely inside a try block.
    if (types[i] != 0) throw std::invalid_argument("Cannot return token list as a token.");
    return tokens[i];
}

const FluentMSHFile::TokenList& FluentMSHFile::TokenList::list(size_t i) const
{
    if (i >= size()) throw std::out_of_range("Index out of range.");
    if (types[i] != 1) throw std::invalid_argument("Cannot return token as a token list.");
    return lists[i];
}

bool FluentMSHFile::TokenList::convert(const std::string& text, int& value)
{
    long long v;
    // value is written on success alone, so a default set by the caller survives a failed
    // conversion.
    if (!hexValue(text.data(), text.data() + text.size(), v)) return false;
    value = int(v);
    return true;
}

bool FluentMSHFile::TokenList::convert(const std::string& text, double& value)
{
    if (text.empty()) return false;
    // std::from_chars does not take a leading "+", so it is stepped over. The end check then
    // refuses trailing characters: "12x" returns false although value has already become 12, so
    // value counts only after true.
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    const auto result = std::from_chars(begin, text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

void FluentMSHFile::TokenList::addTokenIfNotEmpty(std::string& pending)
{
    if (pending.empty()) return;
    types.push_back(0);
    tokens.push_back(pending);
    // An empty list goes in beside the token so that types, tokens and lists stay equally long and
    // one index serves all three. A nested list likewise gets an empty token.
    lists.emplace_back();
    pending.clear();
}

// Starts behind the opening "(", which the caller has consumed. A list that the end of the file
// cuts off counts as a failure, though its items have been stored.
bool FluentMSHFile::TokenList::read(void* session, Buffer& in, int) { return readList(session, in, 1) == 1; }

// Returns 1 when the closing ")" was found, 0 when the input ended first and -1 when the nesting
// is too deep. The depth limit bounds the recursion, which would otherwise be as deep as the
// file's brackets.
int FluentMSHFile::TokenList::readList(void* session, Buffer& in, int depth)
{
    if (depth > maxDepth) {
        Error(session) << "The MSH file nests lists more than " << maxDepth << " deep.";
        return -1;
    }
    std::string pending;
    bool quoted = false;
    int c = EOF;
    while ((c = next(in)) != EOF) {
        if (quoted) {
            if (c == '"') {
                // A quoted text is stored even when empty, unlike a plain word, so "" still takes
                // up an index. Brackets and white space inside the quotes are ordinary characters.
                types.push_back(0);
                tokens.push_back(pending);
                lists.emplace_back();
                pending.clear();
                quoted = false;
            } else {
                pending += char(c);
            }
            continue;
        }
        if (c == ')') break;
        if (c == '"') {
            // The pending word is not closed here, so ab"cd" becomes the single token abcd.
            quoted = true;
        } else if (c == '(') {
            addTokenIfNotEmpty(pending);
            TokenList nested;
            // Only excessive depth stops at once. A nested list cut off by the end of the file is
            // still stored; the loop then meets EOF itself and reports 0.
            if (nested.readList(session, in, depth + 1) < 0) return -1;
            types.push_back(1);
            tokens.emplace_back();
            lists.push_back(std::move(nested));
        } else if (space(c)) {
            addTokenIfNotEmpty(pending);
        } else {
            pending += char(c);
        }
    }
    addTokenIfNotEmpty(pending);
    return c == ')' ? 1 : 0;
}

// Reads one hexadecimal integer straight from the buffer without building a string, since face
// lists can hold very many. False means the end, a ")" or a word that is no int; last tells them
// apart: EOF, ")" or the character behind the word. For "1f 20)" two calls give 31 with a space in
// last, then 32 with ")" in last.
bool FluentMSHFile::TokenList::readNext(Buffer& in, int& last, int& value)
{
    const char* p = in.at;
    const char* const end = in.end;
    while (p < end && space(static_cast<unsigned char>(*p))) ++p;
    if (p == end) {
        in.at = p;
        last = EOF;
        return false;
    }
    if (*p == ')') {
        in.at = p + 1;
        last = ')';
        return false;
    }
    // The digits are taken as they are scanned; any other word ends in the full check.
    const char* const begin = p;
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    const char* const digits = p;
    const unsigned long long limit = 0x7fffffffULL + negative;
    unsigned long long v = 0;
    bool fits = true;
    for (; p < end; ++p) {
        const unsigned digit = hexDigits[static_cast<unsigned char>(*p)];
        if (digit > 15) break;
        v = v * 16 + digit;
        if (v > limit) {
            fits = false;
            break;
        }
    }
    // The scan stopped where a word may end, so the digits make up the whole word. A lone sign has
    // no digits and is refused, as is a word of more than 32 characters.
    if (p == end || space(static_cast<unsigned char>(*p)) || *p == ')') {
        passWord(in, p, last);
        if (!fits || p == digits || p - begin > 32) return false;
        value = negative ? int(-static_cast<long long>(v)) : int(v);
        return true;
    }
    // The scan stopped inside a word, at a non-digit or at the digit that went past the limit. The
    // rest of the word is passed over so that the position still ends on a word boundary.
    passWord(in, wordEnd(p, end), last);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Sections

bool FluentMSHFile::DimensionSection::read(void* session, Buffer& in, int flags)
{
    if (!TokenList::read(session, in, flags)) return false;
    // An empty list or a nested list in first place is no reason to fail: a warning is given and 3
    // is used. Only an unclosed section returns false.
    if (size() == 0 || types[0] != 0) {
        Warning(session) << "Failed to read dimensionality of mesh, assuming 3D.";
        dimension = 3;
        return true;
    }
    const std::string& text = tokens[0];
    int value = 0;
    // The dimension is read as decimal, unlike the hexadecimal headers of the data sections.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        Warning(session) << "Failed to convert mesh dimension \"" << text << "\" to number, assuming 3D.";
        value = 3;
    }
    dimension = value;
    return true;
}

// The thousands of the section number give the power of two: series 0 is 1 byte and means text,
// series 2 is 4 bytes (float), series 3 is 8 bytes (double). The clamp keeps the shift within the
// 64-bit type and sends negative series to text.
FluentMSHFile::NodesSection::NodesSection(int series, int dimension)
    : elementSize(std::uint64_t(1) << std::clamp(series, 0, 62)), defaultDimension(dimension)
{
}

bool FluentMSHFile::NodesSection::read(void* session, Buffer& in, int flags)
{
    TokenList header;
    if (!frame(session, in, flags, "Invalid format of the MSH file when reading nodes.",
               "Failed to read nodes section from MSH file.", "Failed to parse node zone parameters.", header, [&] {
                   zoneId = headerItem(header, 0);
                   firstIndex = headerItem(header, 1);
                   lastIndex = headerItem(header, 2);
                   type = headerItem(header, 3);
                   dimension = header.size() >= 5 ? headerItem(header, 4) : defaultDimension;
               }))
        return false;
    // Zone 0 carries no coordinates, so nothing but the closing bracket is looked for.
    // readRegionMesh leaves such sections out.
    if (zoneId == 0) return restOfSection(session, in, flags);
    if (skipSpace(in) != '(') {
        Error(session) << "Failed to locate node zone coordinates list.";
        return false;
    }
    // Both limits count, and the header is hexadecimal: 1 to a means 10 nodes. One limit is
    // widened first because the difference of two ints may not fit an int.
    const std::int64_t n = std::int64_t(lastIndex) - firstIndex + 1;
    // Coordinates beyond the third have no place in a point; they are read and dropped.
    if (n < 0 || dimension < 0 || dimension > 64) {
        Error(session) << "Failed to parse node zone parameters.";
        return false;
    }
    const bool text = elementSize < 2;
    if (flags & 3) {
        coordinates.clear();
        // A text coordinate takes at least two bytes, one digit and the character that ends it, so
        // a 3D node needs at least 6.
        coordinates.reserve(roomFor(in, n, (text ? 2 : std::int64_t(elementSize)) * std::max(dimension, 1)));
        if (text) {
            int last = 0;
            for (std::int64_t i = 1; i <= n; ++i) {
                // Parsed pages are handed back every 4096 nodes, so a large list does not have to
                // be finished first.
                if ((i & 0xfff) == 0) releaseParsed(in);
                Point p{0, 0, 0};
                for (int j = 0; j < dimension; ++j) {
                    // After a word that ended in ")" nothing more is read: the list is over, and
                    // the empty word below becomes the error for too few coordinates. Otherwise
                    // skipSpace has consumed the first character of the word, hence the step back
                    // by one.
                    const int c = last == ')' ? EOF : skipSpace(in);
                    const char* word = c == EOF || c == ')' ? in.at : in.at - 1;
                    const char* end = c == EOF || c == ')' ? in.at : wordEnd(in.at, in.end);
                    const size_t len = size_t(end - word);
                    if (c == EOF || c == ')') last = c;
                    else passWord(in, end, last);
                    double value;
                    // Coordinates are decimal, and as in convert a leading "+" has to be stepped
                    // over for from_chars. Comparing result.ptr with end refuses a word such as
                    // "1.5x".
                    const char* begin = word + (len > 0 && word[0] == '+' ? 1 : 0);
                    const auto result = std::from_chars(begin, end, value);
                    if (len == 0 || len > 64 || result.ec != std::errc() || result.ptr != end) {
                        Error(session) << "Failed to read coordinates for node #" << i << " of node zone " << zoneId
                                       << ".";
                        return false;
                    }
                    if (j < 3) p[size_t(j)] = value;
                }
                coordinates.push_back(p);
            }
            // In "1.0 2.0)" the last coordinate has already taken the bracket, so it is fed back
            // in from last. With "2.0 )" or an empty list it still has to be read.
            if (skipSpace(in, last == ')' ? ')' : next(in)) != ')') {
                Error(session) << "Node list not terminated after " << n * dimension << " coordinates.";
                return false;
            }
        } else {
            for (std::int64_t i = 1; i <= n; ++i) {
                if ((i & 0xfff) == 0) releaseParsed(in);
                Point p{0, 0, 0};
                for (int j = 0; j < dimension; ++j) {
                    double value;
                    bool ok;
                    // 4 and 8 bytes are the sizes that can be read as coordinates; any other size
                    // makes ok false and fails at the first one.
                    if (elementSize == 8) {
                        ok = readBinary(in, value);
                    } else {
                        float f;
                        ok = elementSize == 4 && readBinary(in, f);
                        value = f;
                    }
                    if (!ok) {
                        Error(session) << "Failed to read coordinates for node #" << i << " of node zone " << zoneId
                                       << ".";
                        return false;
                    }
                    if (j < 3) p[size_t(j)] = value;
                }
                coordinates.push_back(p);
            }
            if (skipSpace(in) != ')') {
                Error(session) << "Binary node list not terminated after " << n * dimension << " coordinates.";
                return false;
            }
        }
    } else if (text) {
        // Without either of the two low flags the coordinates are passed over unparsed and
        // coordinates is left alone.
        if (!skipTextList(in)) {
            Error(session) << "Node list reading error.";
            return false;
        }
    } else if (!skipBytes(in, n * dimension, elementSize) || skipSpace(in) != ')') {
        Error(session) << "Binary node list has wrong size.";
        return false;
    }
    return restOfSection(session, in, flags);
}

FluentMSHFile::CellsSection::CellsSection(int series) : elementSize(std::uint64_t(1) << std::clamp(series, 0, 62)) {}

bool FluentMSHFile::CellsSection::read(void* session, Buffer& in, int flags)
{
    TokenList header;
    if (!frame(session, in, flags, "Invalid format of the MSH file when reading cells.",
               "Failed to read cells section from MSH file.", "Failed to parse cell zone parameters.", header, [&] {
                   zoneId = headerItem(header, 0);
                   firstIndex = headerItem(header, 1);
                   lastIndex = headerItem(header, 2);
                   type = headerItem(header, 3);
                   // A header of four items gets element type 1, which means that no list follows.
                   elementType = header.size() >= 5 ? headerItem(header, 4) : 1;
               }))
        return false;
    // A list of element types follows only when the header says type 0, that is, mixed cells. Its
    // contents are passed over, since readRegionMesh needs nothing but the range of cell numbers.
    if (zoneId == 0 || elementType != 0) return restOfSection(session, in, flags);
    if (skipSpace(in) != '(') {
        Error(session) << "Failed to locate cell element type list.";
        return false;
    }
    if (elementSize < 2) {
        if (!skipTextList(in)) {
            Error(session) << "Element type list reading error.";
            return false;
        }
    } else if (!skipBytes(in, std::int64_t(lastIndex) - firstIndex + 1, 4) || skipSpace(in) != ')') {
        Error(session) << "Binary element type list has wrong size.";
        return false;
    }
    return restOfSection(session, in, flags);
}

FluentMSHFile::FacesSection::FacesSection(int series, int dimension)
    : elementSize(std::uint64_t(1) << std::clamp(series, 0, 62)), defaultDimension(dimension)
{
}

bool FluentMSHFile::FacesSection::read(void* session, Buffer& in, int flags)
{
    TokenList header;
    if (!frame(session, in, flags, "Invalid format of the MSH file when reading faces.",
               "Failed to read face section from MSH file.", "Failed to parse face zone parameters.", header, [&] {
                   zoneId = headerItem(header, 0);
                   firstIndex = headerItem(header, 1);
                   lastIndex = headerItem(header, 2);
                   bcType = headerItem(header, 3);
                   // When the fifth item is missing or a nested list, the mesh dimension stands in
                   // as the node count: two nodes per face in 2D, three in 3D.
                   faceType = header.size() >= 5 && header.types[4] == 0 ? headerItem(header, 4) : defaultDimension;
               }))
        return false;
    if (zoneId == 0) return restOfSection(session, in, flags);
    if (skipSpace(in) != '(') {
        Error(session) << "Failed to locate face list in face zone " << zoneId << ".";
        return false;
    }
    const std::int64_t n = std::int64_t(lastIndex) - firstIndex + 1;
    // With types 0 and 5 each face starts with its own node count. Any other type is itself the
    // node count of all faces in the zone, so 4 means four nodes.
    const bool counted = faceType == 0 || faceType == 5;
    if (!counted && (faceType < 0 || faceType > 64)) {
        Error(session) << "Failed to parse face zone parameters.";
        return false;
    }
    // With none of the three low flags the whole list is still parsed and checked, but just the
    // first face of the zone is stored.
    const bool keepAll = flags & 7;
    const bool text = elementSize < 2;
    // A face takes at least its node count (when counted), two nodes and its two cells.
    const size_t reserve = roomFor(in, keepAll ? n : 1, (text ? 2 : 4) * ((counted ? 3 : std::max(faceType, 1)) + 2));
    // Where faces carry their own counts, four nodes per face is a guess for the reservation; the
    // vector grows if more come.
    faceNodes.nodes.reserve(reserve * size_t(counted ? 4 : std::max(faceType, 1)));
    faceNodes.start.reserve(reserve + 1);
    rightCells.reserve(reserve);
    leftCells.reserve(reserve);
    std::vector<std::int32_t> nodes;
    int last = 0;
    if (text) {
        for (std::int64_t k = 1; k <= n; ++k) {
            if ((k & 0xfff) == 0) releaseParsed(in);
            int count = faceType;
            // The count is read as hexadecimal like the node numbers. For fixed types count keeps
            // faceType and nothing is read here.
            if (counted && (!TokenList::readNext(in, last, count) || count < 0)) {
                Error(session) << "Cannot read mixed face type for face " << k << ".";
                return false;
            }
            nodes.clear();
            for (int j = 0; j < count; ++j) {
                int node;
                // A ")" may not come before the nodes are complete. The first test catches one
                // that ended the count or the previous face, the last one a list that stops
                // between two nodes.
                if ((j == 0 && last == ')') || !TokenList::readNext(in, last, node) || (last == ')' && j + 1 < count)) {
                    Error(session) << "Cannot read point indices for face " << k << ".";
                    return false;
                }
                nodes.push_back(node);
            }
            int c0, c1;
            // Two more numbers must follow the nodes, so a ")" behind the last node or behind the
            // first cell is an error. One behind the second cell is allowed, as it may close the
            // list.
            if (last == ')' || !TokenList::readNext(in, last, c0) || last == ')' || !TokenList::readNext(in, last, c1)) {
                Error(session) << "Cannot read right/left for face " << k << ".";
                return false;
            }
            if (k == 1 || keepAll) {
                faceNodes.push_back(nodes.data(), nodes.data() + nodes.size());
                rightCells.push_back(c0);
                leftCells.push_back(c1);
            }
        }
        // After at least one face, last holds the character behind the final cell number, possibly
        // the ")" itself, so the search starts from it. Without faces nothing has been read yet.
        const int c = n > 0 ? skipSpace(in, last) : skipSpace(in);
        if (c != ')') {
            Error(session) << "Element type list reading error.";
            return false;
        }
    } else {
        for (std::int64_t k = 1; k <= n; ++k) {
            if ((k & 0xfff) == 0) releaseParsed(in);
            std::int32_t count = faceType;
            if (counted && (!readBinary(in, count) || count < 0)) {
                Error(session) << "Cannot read mixed face type for face " << k << " in binary list.";
                return false;
            }
            // The size is capped before the count is checked, so a wild count cannot ask for
            // gigabytes. A face of more than 65536 nodes, or of more than the bytes left can hold,
            // is then refused.
            nodes.resize(size_t(std::min(count, 1 << 16)));
            if (count > (1 << 16) || in.end - in.at < std::ptrdiff_t(count) * 4) {
                in.at = in.end;
                Error(session) << "Cannot read face point indices for face " << k << " in binary list.";
                return false;
            }
            // Node and cell numbers are 4 bytes each here, whatever elementSize is; that field
            // just decides between text and binary.
            std::memcpy(nodes.data(), in.at, size_t(count) * 4);
            in.at += std::ptrdiff_t(count) * 4;
            std::int32_t c0, c1;
            if (!readBinary(in, c0) || !readBinary(in, c1)) {
                Error(session) << "Cannot read face left/right cell for face " << k << " in binary list.";
                return false;
            }
            if (k == 1 || keepAll) {
                faceNodes.push_back(nodes.data(), nodes.data() + nodes.size());
                rightCells.push_back(c0);
                leftCells.push_back(c1);
            }
        }
        if (skipSpace(in) != ')') {
            Error(session) << "Binary element type list has wrong size.";
            return false;
        }
    }
    return restOfSection(session, in, flags);
}

FluentMSHFile::PeriodicMappingSection::PeriodicMappingSection(int series)
    : elementSize(std::uint64_t(1) << std::clamp(series, 0, 62))
{
}

bool FluentMSHFile::PeriodicMappingSection::read(void* session, Buffer& in, int flags)
{
    TokenList header;
    if (!frame(session, in, flags, "Invalid format of the MSH file when reading periodic mapping.",
               "Failed to read periodic mapping section from MSH file.",
               "Failed to parse periodic mapping section parameters.", header, [&] {
                   firstIndex = headerItem(header, 0);
                   lastIndex = headerItem(header, 1);
                   // The two zone numbers count together: with fewer than four header items both
                   // stay 0.
                   periodicZone = header.size() >= 4 ? headerItem(header, 2) : 0;
                   shadowZone = header.size() >= 4 ? headerItem(header, 3) : 0;
               }))
        return false;
    if (skipSpace(in) != '(') {
        Error(session) << "Failed to locate face list in periodic mapping zone.";
        return false;
    }
    if (elementSize < 2) {
        if (!skipTextList(in)) {
            Error(session) << "Periodic mapping list reading error.";
            return false;
        }
    } else if (!skipBytes(in, std::int64_t(lastIndex) - firstIndex + 1, elementSize) ||
               skipSpace(in) != ')') {
        Error(session) << "Binary element type list has wrong size.";
        return false;
    }
    return restOfSection(session, in, flags);
}

bool FluentMSHFile::ZoneSection::read(void* session, Buffer& in, int flags)
{
    if (!TokenList::read(session, in, flags)) return false;
    try {
        // Behind the number, "(45 (10 wall outlet)())" leaves a list whose first item is the
        // nested "10 wall outlet". That gives zoneId 10, zoneType "wall" and zoneName "outlet".
        const TokenList& items = list(0);
        const std::string& id = items.token(0);
        // Zone numbers are decimal here but hexadecimal in the data sections. The zone written "a"
        // in a face header is the one written "10" here, and both become the int 10 by which
        // readRegionMesh joins them.
        const auto result = std::from_chars(id.data(), id.data() + id.size(), zoneId, 10);
        if (result.ec != std::errc() || result.ptr != id.data() + id.size()) throw std::invalid_argument(id);
        zoneType = items.token(1);
        zoneName = items.token(2);
    } catch (const std::exception&) {
        Error(session) << "Failed to parse zone parameters.";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// File

FluentMSHFile::FluentMSHFile(const std::string& name) : RegionMesh(name) {}
FluentMSHFile::~FluentMSHFile() = default;

bool FluentMSHFile::canRead(const std::string& path)
{
    // A path ending in ".msh", letter case free, and holding no line break.
    if (path.size() < 4 || path.find_first_of("\r\n") != std::string::npos) return false;
    std::string tail = path.substr(path.size() - 4);
    for (char& c : tail) c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return tail == ".msh";
}

bool FluentMSHFile::readMesh(void* session, const std::string& path, int flags)
{
    // An empty region name selects all cell zones.
    return readRegionMesh(session, path, "", flags);
}

bool FluentMSHFile::readSection(void* session, std::istream& in, std::unique_ptr<Section>& section, int dimension,
                                int flags)
{
    const std::streampos here = in.tellg();
    // The section parsers need a contiguous buffer, so all that is left in the stream is copied. A
    // call costs as much as the rest of the stream, not just its section.
    const std::string rest{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Buffer buffer{rest.data(), rest.data() + rest.size()};
    const bool ok = readSection(session, buffer, section, dimension, flags);
    in.clear();
    // The copy has drained the stream, so it is set back to the first character behind the
    // section, where the next call can go on. A stream that cannot tell its position stays at the
    // end.
    if (here != std::streampos(-1)) in.seekg(here + std::streamoff(buffer.at - rest.data()));
    return ok;
}

bool FluentMSHFile::readSection(void* session, Buffer& in, std::unique_ptr<Section>& section, int dimension,
                                int flags)
{
    section.reset();
    releaseParsed(in);
    const int c = skipSpace(in);
    if (c != '(') {
        // The regular end of the file: true with an empty section, by which the caller must tell
        // it from a section read.
        if (c == EOF) return true;
        Error(session) << "Invalid format of the MSH file.";
        return false;
    }
    int digit = skipSpace(in);
    bool negative = false;
    if (digit == '-') {
        negative = true;
        digit = next(in);
    }
    auto isDigit = [](int c) { return c >= '0' && c <= '9'; };
    // No message is given here; readRegionMesh adds its own with the path.
    if (digit == EOF || !isDigit(digit)) return false;
    long long id = 0;
    while (digit != EOF && isDigit(digit)) {
        id = id * 10 + (digit - '0');
        if (id > 0x7fffffff) return false;
        // The character behind the number is looked at but not consumed, so a "(" or ")" directly
        // after it is left for the section's read.
        digit = peek(in);
        if (digit != EOF && isDigit(digit)) next(in);
    }
    if (negative) id = -id;
    // The number splits into encoding and kind: 3010 gives series 3 and kind 10, nodes in 8-byte
    // values, while 10 gives series 0, nodes as text.
    const int series = int(id / 1000);
    switch (int(id % 1000)) {
    case 2: section = std::make_unique<DimensionSection>(); break;
    case 10: section = std::make_unique<NodesSection>(series, dimension); break;
    case 12: section = std::make_unique<CellsSection>(series); break;
    case 13: section = std::make_unique<FacesSection>(series, dimension); break;
    case 18: section = std::make_unique<PeriodicMappingSection>(series); break;
    case 39:
    case 45: section = std::make_unique<ZoneSection>(); break;
    case 0:
    case 1: section = std::make_unique<Section>(); break;
    default:
        // An unknown text section can be passed over by matching brackets. A binary one cannot,
        // because its raw bytes may contain bracket characters, so reading stops.
        if (id > 1000) {
            Error(session) << "Unknown binary MSH file section ID = " << id << ".";
            return false;
        }
        section = std::make_unique<Section>();
    }
    return section->read(session, in, flags);
}

namespace {

// One face of a region's working list; its nodes stay in their section.
struct WorkFace
{
    // owner and neighbour count from the region's first cell, starting at 0. A face inside the
    // region has zone -1; a boundary face has its face zone's number and neighbour -1.
    std::int32_t zone, owner, neighbour;
    std::uint32_t section;  // index into the face zones
    std::uint32_t index;    // face in that zone, the top bit set when the face is reversed
};

constexpr std::uint32_t reversedBit = 0x80000000u;

// Stable counting sort of work by key(face) in 0 .. keys - 1, through spare.
template <class Key>
void countingSort(std::vector<WorkFace>& work, std::vector<WorkFace>& spare, size_t keys, Key key)
{
    // Counts are stored one place up, so that the running sum turns at[k] into the first slot for
    // key k. For keys 2, 0, 2 with keys = 3 the starts are 0, 1, 1 and the faces land in slots 1,
    // 0, 2. Filling in input order keeps equal keys in their order, on which the chained sorts
    // below rely.
    std::vector<size_t> at(keys + 1, 0);
    for (const auto& f : work) ++at[key(f) + 1];
    for (size_t k = 1; k <= keys; ++k) at[k] += at[k - 1];
    spare.resize(work.size());
    for (const auto& f : work) spare[at[key(f)]++] = f;
    work.swap(spare);
}

}  // namespace

// Builds one region per cell zone whose name matches, or for all zones when region is empty;
// several zones of one name each give a region. The sections copy what they keep out of the
// mapping and own it, and the tables below point into them.
bool FluentMSHFile::readRegionMesh(void* session, const std::string& path, const std::string& region, int flags)
{
    os::mapped_file file(path, maxFileSize);
    if (!file.is_open()) {
        if (file.opened())
            Error(session) << "Failed to open the file \"" << path << "\": " << file.reason() << ".";
        else
            Error(session) << "Failed to open the file \"" << path << "\".";
        return false;
    }
    Buffer in{file.begin(), file.end(), file.begin()};
    std::vector<std::unique_ptr<Section>> sections;
    int dimension = 3;
    for (;;) {
        std::unique_ptr<Section> section;
        if (!readSection(session, in, section, dimension, flags)) {
            Error(session) << "Failed to read the MSH file \"" << path << "\".";
            return false;
        }
        if (!section) break;
        // Later node and face sections take this as their default; those already read are not
        // changed.
        if (auto* d = dynamic_cast<DimensionSection*>(section.get())) dimension = d->dimension;
        sections.push_back(std::move(section));
    }

    std::map<int, std::pair<std::string, std::string>> zoneTable;
    std::vector<const NodesSection*> blocks;
    std::map<int, std::pair<int, int>> cellZones;
    std::map<int, const FacesSection*> faceZones;
    for (const auto& s : sections) {
        // A zone number that appears twice keeps its last entry, and the same goes for cell and
        // face zones. Node blocks are collected one by one instead.
        if (auto* z = dynamic_cast<const ZoneSection*>(s.get())) zoneTable[z->zoneId] = {z->zoneType, z->zoneName};
        if (auto* n = dynamic_cast<const NodesSection*>(s.get()); n && n->zoneId != 0) blocks.push_back(n);
        if (auto* c = dynamic_cast<const CellsSection*>(s.get()); c && c->zoneId != 0)
            cellZones[c->zoneId] = {c->firstIndex, c->lastIndex};
        if (auto* f = dynamic_cast<const FacesSection*>(s.get()); f && f->zoneId != 0) faceZones[f->zoneId] = f;
    }
    // Blocks may stand in the file in any order, but their numbers must join up without gap or
    // overlap. Blocks of 10 and 5 nodes have to start at 1 and 11, which makes N 15. Node number i
    // is then found at place i - 1 of the joined blocks.
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const NodesSection* a, const NodesSection* b) { return a->firstIndex < b->firstIndex; });
    std::int64_t expected = 1;
    for (const auto* b : blocks) {
        if (b->firstIndex != expected) {
            Error(session) << "MSH nodes have not consecutive numbering!";
            return false;
        }
        expected += std::int64_t(b->coordinates.size());
    }
    const std::int64_t N = expected - 1;
    // Node numbers of every face lie in 1 .. N, so that no face reaches outside the points.
    for (const auto& [id, zone] : faceZones)
        for (size_t k = 0; k < zone->faceNodes.size(); ++k)
            for (const std::int32_t* node = zone->faceNodes.begin(k); node != zone->faceNodes.end(k); ++node)
                if (*node < 1 || *node > N) {
                    Error(session) << "Face " << k + 1 << " of face zone " << id << " in \"" << path
                                   << "\" refers to node " << *node << ", but the file has " << N << " nodes.";
                    return false;
                }
    // Copied out of the map in ascending order of zone number, so that a WorkFace can name its
    // zone by a position.
    std::vector<std::pair<int, const FacesSection*>> zones(faceZones.begin(), faceZones.end());
    size_t total = 0;
    for (const auto& zone : zones) total += zone.second->faceNodes.size();

    // The checks above return before this point, so a file they refuse leaves the existing regions
    // untouched.
    clearRegions();
    for (const auto& [id, range] : cellZones) {
        const std::string name = zoneTable.count(id) ? zoneTable[id].second : std::string();
        if (!region.empty() && region != name) continue;
        const std::int32_t a = range.first, b = range.second;
        appendRegion(Region{"fluid", name});
        auto& pts = points.back();
        pts.reserve(size_t(N));
        // Each region starts from a copy of all points, in number order; those that its faces do
        // not use are squeezed out further down.
        for (const auto* block : blocks) pts.insert(pts.end(), block->coordinates.begin(), block->coordinates.end());
        std::vector<std::int32_t> mark(size_t(N), 0);

        std::vector<WorkFace> work;
        work.reserve(total);
        // Cell 0 means no cell on that side, so it is ruled out even if the zone's range were to
        // include it.
        auto inside = [&](std::int32_t c) { return c != 0 && c >= a && c <= b; };
        for (size_t z = 0; z < zones.size(); ++z) {
            const auto& [zoneId, zone] = zones[z];
            for (size_t k = 0; k < zone->faceNodes.size(); ++k) {
                const std::int32_t c0 = zone->rightCells[k], c1 = zone->leftCells[k];
                std::int32_t X, Y, faceZone;
                if (inside(c0) && inside(c1)) {
                    // With cells on both sides the face is internal, whatever face zone the file
                    // lists it in. A face between two cell zones is a boundary face in both
                    // regions.
                    faceZone = -1;
                    X = c1 - a;
                    Y = c0 - a;
                } else if (inside(c0)) {
                    // c1 empty, or a cell of another zone: the face bounds this region.
                    faceZone = zoneId;
                    X = -1;
                    Y = c0 - a;
                } else if (inside(c1)) {
                    faceZone = zoneId;
                    X = c1 - a;
                    Y = -1;
                } else {
                    continue;
                }
                for (const std::int32_t* node = zone->faceNodes.begin(k); node != zone->faceNodes.end(k); ++node)
                    mark[size_t(*node - 1)] = 1;
                WorkFace f{faceZone, X, Y, std::uint32_t(z), std::uint32_t(k)};
                // The owner must be the lower of two cells, or the one cell there is. The stored
                // node order suits the left cell c1 as owner, so giving the face to c0 means
                // reversing its nodes. With a = 1, c0 = 3 and c1 = 7, X is 6 and Y is 2: owner 2,
                // neighbour 6, reversed.
                if (X == -1 || (Y != -1 && Y < X)) {
                    f.owner = Y;
                    f.neighbour = X;
                    f.index |= reversedBit;
                }
                work.push_back(f);
            }
        }
        std::int32_t j = 0;
        for (std::int64_t k = 0; k < N; ++k)
            if (mark[size_t(k)]) {
                // mark changes its meaning here, from a used flag to the point's new number. With
                // N = 5 and nodes 2, 4 and 5 in use, they become 0, 1 and 2. Since j never passes
                // k, moving a point down overwrites none that is still to be read. Unused points
                // keep 0, but no face of this region looks them up.
                mark[size_t(k)] = j;
                pts[size_t(j)] = pts[size_t(k)];
                ++j;
            }
        pts.resize(size_t(j));
        pts.shrink_to_fit();
        // Internal faces first, by owner then neighbour (upper-triangular order), then every
        // face zone in turn, by owner; equal ones in the order of the file. A file written in that
        // order is kept as it is, any other sorted by counting (neighbour, owner, then zone).
        auto before = [](const WorkFace& x, const WorkFace& y) {
            if (x.zone != y.zone) return x.zone < y.zone;
            if (x.owner != y.owner) return x.owner < y.owner;
            return x.neighbour < y.neighbour;
        };
        if (!std::is_sorted(work.begin(), work.end(), before)) {
            const size_t cells = size_t(b - a + 1);
            std::vector<WorkFace> spare;
            // The least important key goes first and each later sort keeps the order of the one
            // before, so these steps must not be swapped. The neighbour is shifted by one to give
            // -1, a boundary face, the key 0.
            countingSort(work, spare, cells + 1, [](const WorkFace& f) { return size_t(f.neighbour + 1); });
            countingSort(work, spare, cells, [](const WorkFace& f) { return size_t(f.owner); });
            // Zone numbers may be large and far apart, so they are replaced by their rank; the
            // counting table then needs one entry per zone. With face zones 3 and 40 the ranks are
            // -1 to 0, 3 to 1 and 40 to 2.
            std::vector<int> ranks = {-1};
            for (const auto& zone : zones) ranks.push_back(zone.first);
            std::sort(ranks.begin(), ranks.end());
            std::map<int, size_t> rank;
            for (size_t r = 0; r < ranks.size(); ++r) rank[ranks[r]] = r;
            std::vector<std::uint32_t> zoneRank(zones.size());
            for (size_t z = 0; z < zones.size(); ++z) zoneRank[z] = std::uint32_t(rank[zones[z].first]);
            const std::uint32_t internalRank = std::uint32_t(rank[-1]);
            countingSort(work, spare, ranks.size(), [&](const WorkFace& f) {
                return size_t(f.zone == -1 ? internalRank : zoneRank[f.section]);
            });
        }
        auto& f = faces.back();
        auto& o = owner.back();
        auto& nb = neighbour.back();
        auto& p = patches.back();
        f.reserve(work.size());
        o.reserve(work.size());
        for (size_t i = 0; i < work.size(); ++i) {
            const WorkFace& w = work[i];
            const FaceNodes& nodes = zones[w.section].second->faceNodes;
            const size_t k = w.index & ~reversedBit;
            // The sort moved just the small WorkFace records. The nodes are fetched from the
            // section now, through the zone position and the face index without its top bit.
            std::vector<std::int32_t> face(size_t(nodes.end(k) - nodes.begin(k)));
            const std::int32_t* node = nodes.begin(k);
            // A reversed face is filled from the back: nodes 4 5 6 are stored as 6 5 4, each under
            // its new number from mark.
            if (w.index & reversedBit)
                for (size_t q = face.size(); q-- > 0; ++node) face[q] = mark[size_t(*node - 1)];
            else
                for (size_t q = 0; q < face.size(); ++q, ++node) face[q] = mark[size_t(*node - 1)];
            f.push_back(std::move(face));
            o.push_back(w.owner);
            if (w.zone == -1) {
                // Only internal faces get an entry, and they come first, so neighbour is shorter
                // than owner and both share the same index up to there.
                nb.push_back(w.neighbour);
            } else if (p.empty() || i == 0 || work[i - 1].zone != w.zone) {
                // Faces of one zone stand together after the sort, so a change of zone starts a
                // new patch. Zones -1, -1, 3, 3, 5 give a patch from face 2 with two faces and one
                // from face 4 with one. A face zone that does not touch this region gets no patch.
                Patch patch;
                patch.name = zoneTable.count(w.zone) ? zoneTable[w.zone].second : std::string();
                patch.startFace = std::int32_t(i);
                patch.nFaces = 1;
                p.push_back(patch);
            } else {
                ++p.back().nFaces;
            }
        }
    }
    // The old regions are already cleared at this point, so an unknown region name leaves the mesh
    // empty.
    if (!region.empty() && regions.empty()) {
        Error(session) << "The mesh zone \"" << region << "\" is not present in file \"" << path << "\".";
        return false;
    }
    return true;
}

}  // namespace DUVA
