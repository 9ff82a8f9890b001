/*
 * Turns the newest row of a growing result table into entries of job.monitored, and lists a case's
 * time directories. The publishing functions read and parse their file first and take
 * job.monitoredLock only to store, so file access never holds the lock. Last rows pass through
 * readLastLineFromFile and lastLineWords, which reduce an unreadable, empty or comment line to no
 * words, and the callers then publish nothing. The directory listing is separate: it fills the
 * serial set and then intersects the sets of the processor directories.
 */
#include "runs/MonitoredQuantities.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <mutex>

#include "os/Numbers.hpp"
#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "runtime/DuvaneJob.hpp"
#include "util/Text.hpp"

namespace {

// Files are opened in binary mode, so a line ended by CR LF still carries its carriage return
// after getline.
void dropCarriageReturn(std::string& line)
{
    if (!line.empty() && line.back() == '\r') line.pop_back();
}

void dropTrailingComma(std::string& word)
{
    if (!word.empty() && word.back() == ',') word.pop_back();
}

// The whole word as one number, NaN otherwise.
double wholeNumber(const std::string& word)
{
    // Both tests on end are needed: end == begin catches a word with no number, including an empty
    // one, and *end catches leftovers, so "1.5x" gives NaN rather than 1.5.
    const char* begin = word.c_str();
    char* end = nullptr;
    const double value = os::strtod_c(begin, &end);
    if (end == begin || *end != '\0') return std::numeric_limits<double>::quiet_NaN();
    return value;
}

// Words of the last line that holds data: none for an empty or comment ("#") line.
std::vector<std::string> lastLineWords(const std::string& path, bool probe)
{
    std::string line = readLastLineFromFile(path);
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos || line[first] == '#') return {};
    // With probe set, parentheses vanish before splitting, so "0.5 (1 2 3)" becomes the four words
    // 0.5, 1, 2, 3.
    if (probe) line.erase(std::remove_if(line.begin(), line.end(), [](char c) { return c == '(' || c == ')'; }),
                          line.end());
    return tokenize(line);
}

bool wholeInteger(const std::string& name, int& value)
{
    if (name.empty()) return false;
    const char* begin = name.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would otherwise reject a
    // good name. The INT_MIN and INT_MAX tests matter where long is wider than int.
    errno = 0;
    const long parsed = std::strtol(begin, &end, 10);
    if (end == begin || *end != '\0' || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) return false;
    value = static_cast<int>(parsed);
    return true;
}

void addName(const std::string& name, std::set<std::string>& names) { names.insert(name); }

// For T = int, names such as "constant" or "0.5" are silently left out, and "10" and "010" become
// one entry.
void addName(const std::string& name, std::set<int>& numbers)
{
    int value;
    if (wholeInteger(name, value)) numbers.insert(value);
}

// Overload resolution on the set's type picks the addName filter. The set is cleared first, so a
// failed listing leaves it empty instead of stale.
template <class T>
bool listTimeDirectories(DuvaneCase* session, const std::string& dir, std::set<T>& names)
{
    names.clear();
    std::vector<std::string> entries;
    if (!os::list_files(session, dir, entries, false, true, false)) return false;
    for (const std::string& entry : entries) addName(entry, names);
    return true;
}

}  // namespace

std::vector<std::string> readColumnNamesFromCSV(const std::string& path)
{
    os::file in(path, std::ios::in | std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    dropCarriageReturn(line);
    std::vector<std::string> names;
    for (std::string word : tokenize(line)) {
        // Skipping a "#" that stands alone keeps name k lined up with word k of a data row, which
        // has no such marker.
        if (word == "#") continue;
        dropTrailingComma(word);
        names.push_back(word);
    }
    return names;
}

std::string readLastLineFromFile(const std::string& path)
{
    os::file in(path, std::ios::in | std::ios::binary);
    if (!in) return std::string();
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size <= 0) return std::string();
    // Read backwards in blocks; the final character (the last line end) is never a line start.
    const std::streamoff block = 4096;
    // Leaving out the final character lets one search serve files with and without a closing line
    // feed. For "a\nbc\n" the size is 5, so characters 0 to 3 are searched, the feed is found at 1
    // and the last line starts at 2.
    std::streamoff searchEnd = size - 1;  // characters [0, searchEnd) may hold the line feed before the last line
    std::streamoff start = 0;
    std::string buffer;
    while (searchEnd > 0) {
        const std::streamoff from = std::max<std::streamoff>(0, searchEnd - block);
        buffer.resize(static_cast<size_t>(searchEnd - from));
        in.seekg(from);
        // A short read, for instance when the file shrank after its size was taken, gives an empty
        // line.
        if (!in.read(&buffer[0], static_cast<std::streamsize>(buffer.size()))) return std::string();
        const size_t feed = buffer.rfind('\n');
        if (feed != std::string::npos) {
            start = from + static_cast<std::streamoff>(feed) + 1;
            break;
        }
        // No feed in this block: the next one ends where this one began. If none is found down to
        // 0, start stays 0 and the whole file is one line.
        searchEnd = from;
    }
    in.clear();
    in.seekg(start);
    std::string line;
    std::getline(in, line);
    dropCarriageReturn(line);
    return line;
}

std::vector<double> readLastLineFromRealCSV(const std::string& path)
{
    std::vector<double> values;
    for (std::string word : lastLineWords(path, false)) {
        dropTrailingComma(word);
        values.push_back(wholeNumber(word));
    }
    return values;
}

std::vector<double> readLastLineFromProbeFile(const std::string& path)
{
    const std::vector<std::string> words = lastLineWords(path, true);
    std::vector<double> values;
    // Word 0 is the time, so values start at 1; a row holding only a time gives an empty vector.
    for (size_t i = 1; i < words.size(); ++i) values.push_back(wholeNumber(words[i]));
    return values;
}

void parseCSV(const std::string& path, DuvaneJob& job, const std::string& prefix)
{
    const std::vector<std::string> names = readColumnNamesFromCSV(path);
    const std::vector<std::string> words = lastLineWords(path, false);
    if (words.empty()) return;
    std::lock_guard<std::mutex> guard(job.monitoredLock);
    // Names and words pair by position, so skipped fields must still advance k. A skipped field
    // does not erase an entry published earlier under the same key.
    for (size_t k = 0; k < words.size() && k < names.size(); ++k) {
        std::string word = words[k];
        dropTrailingComma(word);
        // A blank field is a quantity without a value (a propeller's coefficients at rest).
        if (word.empty()) continue;
        const double value = wholeNumber(word);
        if (value == 0 || names[k] == "time") continue;
        job.monitored[prefix + names[k]] = static_cast<float>(value);
    }
}

void parseProbe(const std::string& path, const std::string& field, DuvaneJob& job, const std::string& prefix)
{
    const std::vector<double> values = readLastLineFromProbeFile(path);
    // Only one scalar or one three-component vector is accepted; a row of two values, for example,
    // publishes nothing.
    if (values.size() != 1 && values.size() != 3) return;
    std::lock_guard<std::mutex> guard(job.monitoredLock);
    if (values.size() == 1) {
        job.monitored[prefix + field] = static_cast<float>(values[0]);
        return;
    }
    static const char* const components[] = {"_x", "_y", "_z"};
    for (size_t k = 0; k < 3; ++k) job.monitored[prefix + field + components[k]] = static_cast<float>(values[k]);
}

// Both sets are emptied first, so an early return never leaves results of a previous call. If the
// case directory cannot be listed, the processor directories are not tried.
template <class T>
void getTimeDirectories(DuvaneCase* session, int processors, std::string caseDir, std::set<T>& serial,
                        std::set<T>& decomposed)
{
    serial.clear();
    decomposed.clear();
    if (!caseDir.empty() && caseDir.back() != os::pathsep) caseDir += os::pathsep;
    if (!listTimeDirectories(session, caseDir, serial)) return;
    if (processors < 1) return;
    for (int k = 0; k < processors; ++k) {
        const std::string dir = caseDir + "processor" + std::to_string(k) + os::pathsep;
        std::set<T> names;
        if (!os::is_directory(dir) || !listTimeDirectories(session, dir, names)) {
            // One missing or unlistable processor directory voids the partial intersection, since
            // a time counts only if every processor has it.
            decomposed.clear();
            return;
        }
        // The first directory seeds the result; intersecting with the initially empty set would
        // always give nothing. With {0, 100, 200} in processor0 and {0, 100} in processor1, {0,
        // 100} remains.
        if (k == 0) {
            decomposed = std::move(names);
            continue;
        }
        std::set<T> common;
        std::set_intersection(decomposed.begin(), decomposed.end(), names.begin(), names.end(),
                              std::inserter(common, common.end()));
        decomposed = std::move(common);
    }
}

// The template body lives in this source file, so other files can link only against the types
// instantiated here.
template void getTimeDirectories<int>(DuvaneCase*, int, std::string, std::set<int>&, std::set<int>&);
template void getTimeDirectories<std::string>(DuvaneCase*, int, std::string, std::set<std::string>&,
                                              std::set<std::string>&);
