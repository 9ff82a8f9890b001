/*
 * Writes and reads progress values of the form "kind|percent|text". Parsing does not fail: an
 * unreadable number becomes 0, and a missing part keeps the default of its field.
 */
#include "ProgressValue.hpp"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <vector>

namespace nyramanager {

namespace {

// A decimal integer taking up the whole text (blanks around it allowed), else 0.
int wholeInt(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return 0;
    const auto last = text.find_last_not_of(" \t\r\n");
    const std::string digits = text.substr(first, last - first + 1);
    errno = 0;
    char* end = nullptr;
    const long n = std::strtol(digits.c_str(), &end, 10);
    // strtol() stops at the first foreign character, so "12a" is caught by the end check. errno
    // reports a value too big for long, and the limits catch one that fits long but not int.
    if (errno != 0 || end != digits.c_str() + digits.size() || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(n);
}

std::vector<std::string> splitKeepingEmpty(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto at = text.find(separator, start);
        // The rest after the last separator is added even when empty, so there is at least one
        // part and parts[0] below exists.
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

} // namespace

std::string formatProgress(int kind, int percent, const std::string& text)
{
    std::ostringstream os;
    os << kind << '|' << percent << '|' << text;
    return os.str();
}

ProgressValue parseProgress(const std::string& value)
{
    const std::vector<std::string> parts = splitKeepingEmpty(value, '|');
    ProgressValue out;
    out.kind = wholeInt(parts[0]);
    if (parts.size() > 1)
        out.percent = wholeInt(parts[1]);
    // Only the third part is taken, so the text ends at a further '|'.
    if (parts.size() > 2)
        out.text = parts[2];
    return out;
}

} // namespace nyramanager
