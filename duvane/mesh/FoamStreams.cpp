/*
 * Parses the building blocks of OpenFOAM lists: counts in front of a bracket, fixed groups of
 * numbers, the cell labels of a zone and compact face lists. The stream functions collect text up
 * to a delimiter, then walk backwards from its end to find the count, which toCount converts.
 * Malformed input is reported through the return value; compactToFaces also writes an error
 * message.
 */
#include "mesh/FoamStreams.hpp"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "os/Numbers.hpp"
#include "runtime/MessageStream.hpp"

namespace DUVA::foamio {

// The delimiter is consumed but not stored. If it never comes, the result is false and text holds
// the rest of the stream.
bool readUpTo(std::istream& in, char c, std::string& text)
{
    text.clear();
    CharReader reader(in);
    int ch;
    while ((ch = reader.get()) != EOF) {
        if (ch == c) return true;
        text += char(ch);
    }
    return false;
}

// Only letters, digits, "-" and "_" belong to a word, so " List<label> 27 " gives "27", while text
// ending in "List<label>" gives an empty string because of the ">".
std::string lastWord(const std::string& text)
{
    size_t end = text.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    size_t begin = end;
    while (begin > 0) {
        const char c = text[begin - 1];
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) break;
        --begin;
    }
    return text.substr(begin, end - begin);
}

bool toCount(const std::string& text, std::int64_t& count)
{
    // Twelve digits at most keep the sum far below the 64-bit limit, so the loop needs no overflow
    // check.
    if (text.empty() || text.size() > 12) return false;
    count = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        count = count * 10 + (c - '0');
    }
    return true;
}

bool toLabel(const std::string& digits, std::int32_t& value)
{
    std::int64_t v;
    if (!toCount(digits, v) || v > INT32_MAX) return false;
    value = std::int32_t(v);
    return true;
}

// Needs exactly n numbers: for n = 3, both "1 0" and "1 0 0 5" fail. Values read before a failure
// have already been written.
bool parseNumbers(const std::string& text, double* values, int n)
{
    const char* p = text.c_str();
    for (int i = 0; i < n; ++i) {
        char* end = nullptr;
        values[i] = os::strtod_c(p, &end);
        if (end == p) return false;
        p = end;
    }
    while (*p)
        if (!std::isspace(static_cast<unsigned char>(*p++))) return false;
    return true;
}

// Returns 0 when the count was read, 1 when there is no "(" or no free-standing number before it,
// and 2 when the number has too many digits. "faces 12(" gives 0, "List12(" gives 1.
int countBeforeParenthesisStrict(std::istream& in, std::int64_t& count)
{
    std::string text;
    if (!readUpTo(in, '(', text)) return 1;
    size_t end = text.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(text[begin - 1]))) --begin;
    if (begin == end || (begin > 0 && !std::isspace(static_cast<unsigned char>(text[begin - 1])))) return 1;
    return toCount(text.substr(begin, end - begin), count) ? 0 : 2;
}

// The loose form takes the digits even when they are glued to other text, so "List12(" yields 12.
// Either way the stream is left right behind the parenthesis.
bool countBeforeParenthesis(std::istream& in, std::int64_t& count, bool strict)
{
    if (strict) return countBeforeParenthesisStrict(in, count) == 0;
    std::string text;
    if (!readUpTo(in, '(', text)) return false;
    size_t end = text.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(text[begin - 1]))) --begin;
    return toCount(text.substr(begin, end - begin), count);
}

// Writes to cells only on success.
bool parseZoneLabelsA(const std::string& body, std::vector<std::int32_t>& cells)
{
    const size_t key = body.find("cellLabels");
    if (key == std::string::npos) return false;
    const size_t open = body.find_first_of("({", key);
    if (open == std::string::npos) return false;
    const size_t close = body.find(body[open] == '(' ? ')' : '}', open);
    if (close == std::string::npos) return false;
    std::int64_t count = -1;
    // 10 is the length of "cellLabels", so this is the text between the key and the bracket.
    const std::string before = body.substr(key + 10, open - key - 10);
    const std::string word = lastWord(before);
    // toCount may leave a partial number behind when it fails (4 for "4a"), hence the reset to -1,
    // which means that no count was given.
    if (!word.empty() && !toCount(word, count)) count = -1;
    std::istringstream values(body.substr(open + 1, close - open - 1));
    std::vector<std::int32_t> read;
    long long v;
    while (values >> v) {
        if (v < 0 || v > INT32_MAX) return false;
        read.push_back(std::int32_t(v));
    }
    // Extraction that stops before the end has met something other than a number, as in "4;5".
    if (!values.eof()) return false;
    if (body[open] == '{') {  // uniform list: the count times its one value
        if (read.size() != 1 || count < 0 || count > INT32_MAX) return false;
        cells.assign(size_t(count), read[0]);
        return true;
    }
    // A count is optional here, but one that is given must match the labels read.
    if (count >= 0 && count != std::int64_t(read.size())) return false;
    cells = std::move(read);
    return true;
}

bool compactToFaces(void* session, const std::vector<std::int32_t>& offsets, const std::vector<std::int32_t>& labels,
                    std::vector<std::vector<std::int32_t>>& faces, std::int32_t first, std::int32_t end)
{
    // All offsets are checked before the first face is added, so a rejected list leaves faces
    // unchanged. Equal neighbours are allowed and give an empty face.
    for (size_t i = 0; i < offsets.size(); ++i)
        if (offsets[i] < 0 || size_t(offsets[i]) > labels.size() || (i > 0 && offsets[i] < offsets[i - 1])) {
            Error(session) << "Invalid OpenFOAM mesh: Unable to read faces.";
            return false;
        }
    // Face i takes the labels from offsets[i] up to, not including, offsets[i + 1]. With offsets
    // 0, 4, 7 and the range first = 1, end = 2, one face with labels 4 to 6 is appended.
    for (std::int64_t i = 0; i + 1 < std::int64_t(offsets.size()); ++i)
        if (i >= first && i < end) faces.emplace_back(labels.begin() + offsets[i], labels.begin() + offsets[i + 1]);
    return true;
}

}  // namespace DUVA::foamio
