/*
 * Decides which time directories of a run are whole enough to resume from, and with what start
 * time and precision. timeOf turns names into values, and candidates go through complete, which
 * looks for the expected fields and then has wholeFile judge the two ends of the listed files.
 * dropIncompleteLatestTimes deletes a damaged latest time and takes it out of the caller's set,
 * while latestCompleteTime and wholeDecomposedOnlyTimes only pick names. A decomposed time counts
 * as whole only when it passes in every processor directory.
 */
#include "runs/ResumeTimes.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>
#include <vector>


#include "os/Numbers.hpp"
#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"
#include "util/Text.hpp"

namespace {

std::string nameOf(const std::string& name) { return name; }
std::string nameOf(int number) { return std::to_string(number); }

// The whole name must be a number: "0.5" passes, "0.5.bak" and "constant" do not. The empty check
// is needed because strtod would stop at once on the terminating zero, which looks like a full
// read. value may be overwritten even when the result is false.
bool timeOf(const std::string& name, double& value)
{
    if (name.empty()) return false;
    char* end = nullptr;
    value = os::strtod_c(name.c_str(), &end);
    return *end == '\0';
}

// The names of the latest and the one before it in (start, upTo] ("" when there is none).
template <class T>
void latestTwo(const std::set<T>& times, double start, double upTo, std::string& latest, std::string& previous)
{
    latest.clear();
    previous.clear();
    double latestValue = start, previousValue = start;
    // Values are compared because a set of strings is in text order. With start 0, upTo 100 and
    // the names "100", "50", "75", the first becomes latest, "50" becomes previous and "75" then
    // replaces "50".
    for (const T& time : times) {
        const std::string name = nameOf(time);
        double value;
        if (!timeOf(name, value) || value <= start || value > upTo) continue;
        if (latest.empty() || value > latestValue) {
            // The old latest moves down before it is overwritten; at the first hit it is still
            // empty, so previous stays empty too.
            previous = latest, previousValue = latestValue;
            latest = name, latestValue = value;
        } else if (previous.empty() || value > previousValue) {
            previous = name, previousValue = value;
        }
    }
}

constexpr char gzSuffix[] = ".gz";

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The field's name without the ".gz" of a compressed file.
std::string fieldName(const std::string& file)
{
    // sizeof counts the terminating zero, so 4 - 1 = 3 characters come off: "U.gz" gives "U".
    return endsWith(file, gzSuffix) ? file.substr(0, file.size() - (sizeof gzSuffix - 1)) : file;
}

// The field is there, plain or compressed.
bool fieldExists(const std::string& dir, const std::string& field)
{
    const std::string path = dir + os::pathsep + field;
    return os::path_exists(path) || os::path_exists(path + gzSuffix);
}

// The start directory's fields that the reference directory also holds (every one without it).
std::vector<std::string> expectedFields(const std::vector<std::string>& startFields,
                                        const std::string& reference)
{
    // With start fields U, p and k and a reference that holds only U and p, k is not demanded of
    // the later time.
    if (reference.empty()) return startFields;
    std::vector<std::string> fields;
    for (const std::string& field : startFields)
        if (fieldExists(reference, field)) fields.push_back(field);
    return fields;
}

constexpr std::size_t headSize = 4096, tailSize = 512;

// The first and the last bytes of a file's content, uncompressed for a ".gz" file (a compressed
// stream cut short gives the part before the cut). False when the file cannot be read.
bool contentEnds(const std::string& path, std::string& head, std::string& tail)
{
    head.clear();
    tail.clear();
    if (!endsWith(path, gzSuffix)) {
        os::file in(path, std::ios_base::in | std::ios_base::binary);
        if (!in.is_open()) return false;
        const unsigned long long size = os::file_size(path);
        // A file of 5000 bytes gives a head of 4096 and a tail from byte 4488 on; one of 300 bytes
        // gives all 300 in both. An empty file leaves head empty, which wholeFile turns down.
        head.resize(static_cast<std::size_t>(std::min<unsigned long long>(size, headSize)));
        if (!in.read(head.data(), static_cast<std::streamsize>(head.size()))) return false;
        const unsigned long long from = size > tailSize ? size - tailSize : 0;
        tail.resize(static_cast<std::size_t>(size - from));
        in.seekg(static_cast<std::streamoff>(from));
        return static_cast<bool>(in.read(tail.data(), static_cast<std::streamsize>(tail.size())));
    }
    os::gzfile in(path);
    if (!in.good()) return false;
    std::vector<char> buffer(1 << 16);
    for (;;) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The byte count decides, not the stream state, so a short last block is still kept.
        const std::size_t got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        if (head.size() < headSize) head.append(buffer.data(), std::min(headSize - head.size(), got));
        tail.append(buffer.data(), got);
        // The uncompressed length is not known ahead, so the tail slides along: each block is
        // appended and all but the last 512 bytes are cut off.
        if (tail.size() > tailSize) tail.erase(0, tail.size() - tailSize);
    }
    return true;
}

std::size_t skipBlanks(const std::string& text, std::size_t at)
{
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

// The text starts like an OpenFOAM file: its banner comment or its FoamFile header.
bool foamLike(const std::string& head)
{
    const std::size_t at = skipBlanks(head, 0);
    return head.compare(at, 2, "/*") == 0 || head.compare(at, 8, "FoamFile") == 0;
}

// A closed FoamFile header after the comments that may come before it.
bool headerComplete(const std::string& head)
{
    // Only the head is searched, so the comments and the header must together end within its 4096
    // bytes.
    std::size_t at = skipBlanks(head, 0);
    while (at < head.size() && head[at] == '/') {
        if (head.compare(at, 2, "//") == 0) {
            at = head.find('\n', at);
        } else if (head.compare(at, 2, "/*") == 0) {
            at = head.find("*/", at + 2);
            if (at != std::string::npos) at += 2;
        } else {
            return false;
        }
        if (at == std::string::npos) return false;
        at = skipBlanks(head, at);
    }
    if (head.compare(at, 8, "FoamFile") != 0) return false;
    at = skipBlanks(head, at + 8);
    return at < head.size() && head[at] == '{' && head.find('}', at) != std::string::npos;
}

// OpenFOAM closes every file it writes whole with the divider line "// ***...*** //".
bool closedByDivider(const std::string& tail)
{
    std::size_t end = tail.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(tail[end - 1]))) --end;
    const std::size_t lineStart = tail.rfind('\n', end == 0 ? 0 : end - 1);
    const std::string line = tail.substr(lineStart == std::string::npos ? 0 : lineStart + 1,
                                         end - (lineStart == std::string::npos ? 0 : lineStart + 1));
    // The least length of 24 is "// " and " //" around 18 stars. It also keeps the two markers
    // from overlapping and the subtraction of 6 below from going under zero.
    if (line.size() < 4 + 20 || line.compare(0, 3, "// ") != 0 || !endsWith(line, " //")) return false;
    const std::string stars = line.substr(3, line.size() - 6);
    return stars.find_first_not_of('*') == std::string::npos;
}

// A file of a time directory is whole unless it is empty, or starts like an OpenFOAM file (or
// must be one, as a field of the run) without its complete header and closing divider.
bool wholeFile(const std::string& path, bool field)
{
    std::string head, tail;
    if (!contentEnds(path, head, tail)) return false;
    if (head.empty()) return false;
    // Other files have no known ending to check, so having some content is enough for them.
    if (!field && !foamLike(head)) return true;
    return headerComplete(head) && closedByDivider(tail);
}

// Existence is checked first, since a field that was never written does not show up in the
// listing. With no fields given, only the listed files are judged. A listing that fails counts as
// incomplete.
bool complete(const std::string& timeDir, const std::vector<std::string>& fields)
{
    for (const std::string& field : fields)
        if (!fieldExists(timeDir, field)) return false;
    std::vector<std::string> files;
    if (!os::list_files(nullptr, timeDir, files, true, false, true)) return false;
    for (const std::string& file : files) {
        // The name is matched without ".gz", so "U.gz" is held to the stricter rules for the field
        // U.
        const bool field = std::find(fields.begin(), fields.end(), fieldName(file)) != fields.end();
        if (!wholeFile(timeDir + os::pathsep + file, field)) return false;
    }
    return true;
}

// Works on the disk only; the caller must also take the name out of its set with erase, or the set
// would go on naming a removed time.
void removeTime(DuvaneCase* session, const std::string& timeDir)
{
    Info(session) << "The time directory \"" << timeDir
                  << "\" is incomplete (a field file is missing or empty); it is removed and not resumed from.";
    os::clean_path(session, timeDir, {});
    os::remove_directory(session, timeDir);
}

template <class T>
void erase(std::set<T>& times, const std::string& name)
{
    for (auto it = times.begin(); it != times.end(); ++it)
        if (nameOf(*it) == name) {
            // The iterator is invalid after this, so the loop must end here.
            times.erase(it);
            return;
        }
}

}  // namespace

// Serial and decomposed times are checked independently, and at most one time is dropped from
// each: the previous one only serves as a reference for the fields and is not checked itself. An
// unreadable startTime, or a start directory that is missing or has no matching fields, ends the
// call with nothing changed.
template <class T>
void dropIncompleteLatestTimes(DuvaneCase* session, int processors, std::string caseDir, const std::string& startTime,
                               double upTo, std::set<T>& serial, std::set<T>& decomposed,
                               const std::vector<std::string>& only)
{
    if (!caseDir.empty() && caseDir.back() != os::pathsep) caseDir += os::pathsep;
    double start;
    if (!timeOf(startTime, start)) return;
    std::vector<std::string> listed, startFields;
    const std::string startDir = caseDir + startTime;
    if (!os::is_directory(startDir) || !os::list_files(session, startDir, listed, true, false, false)) return;
    for (const std::string& file : listed) {
        const std::string name = fieldName(file);
        if ((only.empty() || std::find(only.begin(), only.end(), name) != only.end()) &&
            std::find(startFields.begin(), startFields.end(), name) == startFields.end())
            startFields.push_back(name);
    }
    if (startFields.empty()) return;

    std::string latest, previous;
    latestTwo(serial, start, upTo, latest, previous);
    if (!latest.empty()) {
        const auto fields = expectedFields(startFields, previous.empty() ? "" : caseDir + previous);
        if (!complete(caseDir + latest, fields)) {
            removeTime(session, caseDir + latest);
            erase(serial, latest);
        }
    }

    if (processors < 1) return;
    latestTwo(decomposed, start, upTo, latest, previous);
    if (latest.empty()) return;
    bool whole = true;
    // One failing processor is enough to condemn the time, so the loop stops there. Each processor
    // is compared with its own previous directory.
    for (int k = 0; k < processors && whole; ++k) {
        const std::string processor = caseDir + "processor" + std::to_string(k) + os::pathsep;
        const auto fields = expectedFields(startFields, previous.empty() ? "" : processor + previous);
        whole = complete(processor + latest, fields);
    }
    if (whole) return;
    // The parts go together, as a time left in only some processors would not be a full snapshot.
    // The directory check passes over processors that do not have it.
    for (int k = 0; k < processors; ++k) {
        const std::string timeDir = caseDir + "processor" + std::to_string(k) + os::pathsep + latest;
        if (os::is_directory(timeDir)) removeTime(session, timeDir);
    }
    erase(decomposed, latest);
}

std::string latestCompleteTime(int processors, std::string caseDir, const std::set<std::string>& serial,
                               const std::set<std::string>& decomposed, const std::vector<std::string>& fields)
{
    if (!caseDir.empty() && caseDir.back() != os::pathsep) caseDir += os::pathsep;
    // Newest first; at one value the serial time before the decomposed one.
    std::vector<std::pair<double, std::string>> serialTimes, decomposedTimes;
    for (const std::string& name : serial) {
        double value;
        if (timeOf(name, value) && value > 0) serialTimes.emplace_back(value, name);
    }
    for (const std::string& name : decomposed) {
        double value;
        // Without processors the loop further down would test nothing and leave whole true, so
        // decomposed times are left out here.
        if (processors > 0 && timeOf(name, value) && value > 0) decomposedTimes.emplace_back(value, name);
    }
    const auto newestFirst = [](const auto& a, const auto& b) { return a.first > b.first; };
    std::sort(serialTimes.begin(), serialTimes.end(), newestFirst);
    std::sort(decomposedTimes.begin(), decomposedTimes.end(), newestFirst);
    auto a = serialTimes.begin();
    auto b = decomposedTimes.begin();
    while (a != serialTimes.end() || b != decomposedTimes.end()) {
        // Merges the two sorted lists. With serial 30 and 10 and decomposed 30 and 20, the order
        // tried is serial 30, decomposed 30, 20, 10, and the first whole one is returned as it is
        // spelled in its set.
        if (b == decomposedTimes.end() || (a != serialTimes.end() && a->first >= b->first)) {
            if (complete(caseDir + a->second, fields)) return a->second;
            ++a;
            continue;
        }
        bool whole = true;
        for (int k = 0; k < processors && whole; ++k)
            whole = complete(caseDir + "processor" + std::to_string(k) + os::pathsep + b->second, fields);
        if (whole) return b->second;
        ++b;
    }
    return "0";
}

std::vector<std::string> wholeDecomposedOnlyTimes(int processors, std::string caseDir,
                                                  const std::set<std::string>& serial,
                                                  const std::set<std::string>& decomposed)
{
    if (!caseDir.empty() && caseDir.back() != os::pathsep) caseDir += os::pathsep;
    std::vector<std::string> times;
    for (const std::string& name : decomposed) {
        double value;
        // serial is searched by name and not by value, so "0.5" and "0.50" count as different
        // times.
        if (!timeOf(name, value) || value <= 0 || serial.count(name)) continue;
        // Starts false without processors, since the loop then checks nothing. The empty field
        // list means that only the files found in the directory are judged.
        bool whole = processors > 0;
        for (int k = 0; k < processors && whole; ++k)
            whole = complete(caseDir + "processor" + std::to_string(k) + os::pathsep + name, {});
        if (whole) times.push_back(name);
    }
    return times;
}

// The template's body is in this source file, so other sources can link only to the types
// instantiated here; a further T needs its own line.
template void dropIncompleteLatestTimes<int>(DuvaneCase*, int, std::string, const std::string&, double,
                                             std::set<int>&, std::set<int>&, const std::vector<std::string>&);
template void dropIncompleteLatestTimes<std::string>(DuvaneCase*, int, std::string, const std::string&, double,
                                                     std::set<std::string>&, std::set<std::string>&,
                                                     const std::vector<std::string>&);

std::string exactStartTime(const std::string& caseDir, const std::string& name, int precision)
{
    const char* begin = name.c_str();
    char* end = nullptr;
    const double named = os::strtod_c(begin, &end);
    // The negated comparison turns away NaN along with zero and negative values.
    if (end == begin || *end != '\0' || !(named > 0)) return name;
    std::string dir = caseDir;
    if (!dir.empty() && dir.back() != os::pathsep) dir += os::pathsep;
    for (const std::string& where : {dir + name, dir + "processor0" + os::pathsep + name}) {
        os::file in(where + os::pathsep + "uniform" + os::pathsep + "time", std::ios_base::in | std::ios_base::binary);
        if (!in.is_open()) continue;
        for (std::string line; std::getline(in, line);) {
            const size_t key = line.find_first_not_of(" \t");
            if (key == std::string::npos || line.compare(key, 5, "value") != 0) continue;
            const size_t at = line.find_first_not_of(" \t", key + 5);
            if (at == std::string::npos || at == key + 5) continue;
            const char* text = line.c_str() + at;
            char* stop = nullptr;
            const double value = os::strtod_c(text, &stop);
            if (stop == text || *stop != ';') continue;
            // With precision 6, name "0.3" and a stored 0.30000000000000004, six digits give
            // "0.3", so the result is "0.30000000000000004". Seventeen digits bring any finite
            // double back unchanged. When no digit count gives the name, the stored value is not
            // used.
            for (int digits = std::max(precision, 1); digits <= 17; ++digits)
                if (format("%.*g", digits, value) == name) return format("%.17g", value);
            return name;
        }
    }
    return name;
}

// Counts down, so the first match is the largest number of digits that gives the name. Without a
// match, precision comes back unchanged.
int resumePrecision(const std::string& name, double value, int precision)
{
    for (int digits = precision; digits >= 1; --digits)
        if (foamTimeName(value, digits) == name) return digits;
    return precision;
}
