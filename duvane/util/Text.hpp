#pragma once
// Building and taking apart text: printf-style formatting, number and list output in the stream
// defaults, splitting into words, line filtering and small tests on strings and buffers.
#include <array>
#include <cstddef>
#include <cstdio>
#include <iosfwd>
#include <iterator>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "os/Numbers.hpp"

class DimensionedTime;

namespace text_detail {

// snprintf gets C strings for std::string arguments; everything else passes through unchanged.
template <class A>
const A& formatArg(const A& a)
{
    return a;
}
inline const char* formatArg(const std::string& s) { return s.c_str(); }

} // namespace text_detail

// The text snprintf produces for fmt and args, of exactly the length snprintf reports; numbers in
// the "C" locale's form, whatever the host's locale.
template <class... Args>
std::string format(std::string fmt, Args... args)
{
    const os::c_numbers classic;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    const int n = std::snprintf(nullptr, 0, fmt.c_str(), text_detail::formatArg(args)...);
    if (n <= 0)
        return std::string();
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(&out[0], out.size(), fmt.c_str(), text_detail::formatArg(args)...);
#pragma GCC diagnostic pop
    out.pop_back();
    return out;
}

// The text an output string stream with default settings writes for x.
template <class T>
std::string tostring(const T& x)
{
    std::ostringstream os;
    os << x;
    return os.str();
}
template <>
std::string tostring(const bool& x);
template <>
std::string tostring(const std::pair<int, int>& x);
template <>
std::string tostring(const DimensionedTime& x);

// Name of an OpenFOAM time directory: general notation with precision significant digits.
std::string foamTimeName(double t, int precision);

// x in general notation with the fewest significant digits (at least six) that read back as x.
std::string exactNumber(double x);

// The significant digits of the time names of a run from 0 to endTime in steps no shorter than
// step: a name's last digit is at most a millionth of a step, so that the names of every two steps
// differ and each lies within that of its time (from 6 to 15 digits).
int transientTimePrecision(double endTime, double step);

// open, the first n elements (all when n < 0) joined by separator, close.
template <class Iterator>
std::string simplevec(Iterator first, Iterator last, int n, std::string open, std::string close, std::string separator)
{
    std::ostringstream os;
    os << open;
    for (int i = 0; first != last && (n < 0 || i < n); ++first, ++i) {
        if (i > 0)
            os << separator;
        os << *first;
    }
    os << close;
    return os.str();
}

template <class Container>
std::string simplevec(const Container& container, int n, std::string open, std::string close, std::string separator)
{
    return simplevec(std::begin(container), std::end(container), n, std::move(open), std::move(close),
                     std::move(separator));
}

// OpenFOAM list and vector text "(a b c)".
template <class T>
std::string ofvec(const std::vector<T>& list, int /*n*/ = -1)
{
    return simplevec(list, -1, "(", ")", " ");
}
std::string ofvec(double x, double y, double z);
std::string ofvec(const std::array<double, 3>& v, int n = -1);

// A new list with suffix appended to every element.
std::vector<std::string> append(const std::vector<std::string>& list, std::string suffix);

// Words separated by white space; no empty words.
std::vector<std::string> tokenize(const std::string& text);
// Pieces between delimiters; empty pieces are dropped.
std::vector<std::string> tokenize(const std::string& text, char delimiter);

// Lines of text (split at line feed) that contain pattern.
std::vector<std::string> grep(const std::string& text, const std::string& pattern);

// Run of letters, digits, '-' and '_' ending at the last non-blank character (empty when that is none).
std::string lastWordOf(const std::string& text);

// Reads into out up to delimiter (consumed, not stored); false when the stream failed or ended.
bool readUpTo(std::istream& in, char delimiter, std::string& out);

// A keyword or value of the user's as a message names it: whole up to 64 characters, else its
// first 32 and "...", then its length: "kkk... (10000000 characters)".
std::string shortened(const std::string& text);
// The same in double quotes, the length after them: "\"kkk...\" (10000000 characters)".
std::string quotedShortened(const std::string& text);

bool startsWith(std::string s, std::string prefix);
bool endsWith(std::string s, std::string suffix);

// How a whole word reads as a decimal number: finite (value set), a number that is not finite or
// that no double holds (nan, inf, 1e400), or no number at all (an empty word among them).
enum class DecimalWord { finite, notFinite, none };
DecimalWord decimalWord(const std::string& word, double& value);

// True when the number at the start of a is smaller than that of b; no number counts as +infinity.
bool compareNumberStrings(const std::string& a, const std::string& b);

// True when at most 4 % of the bytes are control characters other than tab, LF, CR (or bytes >= 128).
bool text_test(const char* buffer, std::size_t length);
