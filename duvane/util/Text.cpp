// Text helpers.
#include "util/Text.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <limits>

#include "os/Numbers.hpp"
#include "quantities/DimensionedNumber.hpp"

// A default stream would write a bool as 1 or 0, so this specialization supplies the words.
template <>
std::string tostring(const bool& x)
{
    return x ? "true" : "false";
}

template <>
std::string tostring(const std::pair<int, int>& x)
{
    std::ostringstream os;
    os << "(" << x.first << " " << x.second << ")";
    return os.str();
}

// Defined here because the header only forward-declares DimensionedTime; the stream operator needs
// the include above.
template <>
std::string tostring(const DimensionedTime& x)
{
    std::ostringstream os;
    os << x;
    return os.str();
}

// Precision counts significant digits, not decimals, and trailing zeros are dropped: 0.5 with
// precision 6 gives "0.5", 1234567 gives "1.23457e+06".
std::string foamTimeName(double t, int precision)
{
    std::ostringstream os;
    os.precision(precision);
    os << t;
    return os.str();
}

std::string exactNumber(double x)
{
    // The first text that reads back equal wins: 0.1 stops at six digits as "0.1", while 1.0/3
    // needs sixteen.
    for (int digits = 6; digits < 17; ++digits) {
        const std::string text = format("%.*g", digits, x);
        if (os::strtod_c(text.c_str(), nullptr) == x) return text;
    }
    // Seventeen digits identify every finite double. NaN also ends here, since it never compares
    // equal to itself.
    return format("%.17g", x);
}

int transientTimePrecision(double endTime, double step)
{
    // For endTime 1000 and step 0.002 the exponents are 3 and -3, so digits is 3 + 3 + 1 + 6 = 13.
    // The last digit is then worth 1e-9, below a millionth of the step (2e-9).
    constexpr int minimum = 6, maximum = 15, stepDigits = 6;
    // The negated comparisons also catch NaN, so log10 below sees only positive finite values.
    if (!(endTime > 0) || !(step > 0) || !std::isfinite(endTime) || !std::isfinite(step)) return minimum;
    // A unit of the last digit at endTime's magnitude is 10^(floor(log10 endTime) - precision + 1).
    const int digits = static_cast<int>(std::floor(std::log10(endTime))) -
                       static_cast<int>(std::floor(std::log10(std::min(step, endTime)))) + 1 + stepDigits;
    // A step longer than endTime counts as endTime, which gives 7 digits. The upper limit takes
    // precedence over the step: exponents 9 and -6 ask for 22 digits and get 15.
    return std::max(minimum, std::min(maximum, digits));
}

std::string ofvec(double x, double y, double z)
{
    std::ostringstream os;
    os << "(" << x << " " << y << " " << z << ")";
    return os.str();
}

std::string ofvec(const std::array<double, 3>& v, int n)
{
    return simplevec(v, n, "(", ")", " ");
}

std::vector<std::string> append(const std::vector<std::string>& list, std::string suffix)
{
    std::vector<std::string> out;
    out.reserve(list.size());
    for (const auto& item : list)
        out.push_back(item + suffix);
    return out;
}

std::vector<std::string> tokenize(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

std::vector<std::string> tokenize(const std::string& text, char delimiter)
{
    std::vector<std::string> pieces;
    std::istringstream in(text);
    std::string piece;
    // "a,,b," split at ',' gives "a" and "b".
    while (std::getline(in, piece, delimiter))
        if (!piece.empty())
            pieces.push_back(piece);
    return pieces;
}

std::vector<std::string> grep(const std::string& text, const std::string& pattern)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (line.find(pattern) != std::string::npos)
            lines.push_back(std::move(line));
        // Steps over the line feed, so a final one doesn't yield an extra empty line.
        start = end + 1;
    }
    return lines;
}

namespace {
bool isWordChar(char c)
{
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}
} // namespace

std::string lastWordOf(const std::string& text)
{
    std::size_t end = text.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    // Only trailing blanks are skipped: "run case-2 " gives "case-2", but "run (a)" gives an empty
    // string because ')' stops the scan at once.
    std::size_t start = end;
    while (start > 0 && isWordChar(text[start - 1]))
        --start;
    return text.substr(start, end - start);
}

bool readUpTo(std::istream& in, char delimiter, std::string& out)
{
    out.clear();
    char c;
    while (in.get(c) && c != delimiter)
        out += c;
    // Text ended by the end of the stream instead of the delimiter returns false, yet out holds
    // it: "a;b" read up to ';' gives "a" with true, then "b" with false.
    return in.good();
}

bool startsWith(std::string s, std::string prefix)
{
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(std::string s, std::string suffix)
{
    // The size test must come first; otherwise the unsigned subtraction would wrap and compare
    // would throw.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

namespace {
// The number at the start of text; +infinity when there is none.
double leadingNumber(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = os::strtod_c(begin, &end);
    // An untouched end pointer means nothing was parsed, which tells "abc" from a genuine 0.
    if (end == begin)
        return std::numeric_limits<double>::infinity();
    return value;
}
} // namespace

DecimalWord decimalWord(const std::string& word, double& value)
{
    // from_chars doesn't accept a leading '+', so it is skipped here.
    const char* begin = word.data() + (!word.empty() && word[0] == '+' ? 1 : 0);
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(begin, end, value);
    // Checked before the range error, so "1e400x" is no number while "1e400" is notFinite.
    if (begin == end || result.ptr != end) return DecimalWord::none;
    // from_chars leaves value unchanged in this case.
    if (result.ec == std::errc::result_out_of_range) return DecimalWord::notFinite;
    if (result.ec != std::errc()) return DecimalWord::none;
    return std::isfinite(value) ? DecimalWord::finite : DecimalWord::notFinite;
}

bool compareNumberStrings(const std::string& a, const std::string& b)
{
    // Compares by value, so "9" comes before "10"; of two texts without a number neither is
    // smaller.
    return leadingNumber(a) < leadingNumber(b);
}

bool text_test(const char* buffer, std::size_t length)
{
    // Also keeps the division below from dividing by zero.
    if (length == 0)
        return true;
    std::size_t suspect = 0;
    for (std::size_t i = 0; i < length; ++i) {
        // As signed char, bytes from 128 up turn negative and so fall under the c <= 31 test.
        const signed char c = static_cast<signed char>(buffer[i]);
        if (c <= 31 && c != 9 && c != 10 && c != 13)
            ++suspect;
    }
    // Integer division drops the fraction: 49 suspect bytes in 1000 pass, 50 don't.
    return suspect * 100 / length <= 4;
}

std::string shortened(const std::string& text)
{
    if (text.size() <= 64) return text;
    return text.substr(0, 32) + "... (" + std::to_string(text.size()) + " characters)";
}

std::string quotedShortened(const std::string& text)
{
    if (text.size() <= 64) return "\"" + text + "\"";
    return "\"" + text.substr(0, 32) + "...\" (" + std::to_string(text.size()) + " characters)";
}
