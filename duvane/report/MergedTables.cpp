/*
 * Joins the tables that a run leaves in one folder per start into one table per speedline, and
 * writes one y+ table per operating point. The stationary merge picks the start folders inside a
 * speedline's iteration range and streams their rows out, cutting each table where the next start
 * begins. The transient merge goes point by point, gathers a point's rows in memory so that a
 * later table can replace the end of an earlier one, and shifts the times by the durations of the
 * points before. Both merges read through the same line and number helpers, and a row they cannot
 * parse costs a warning and that row.
 */
#include "report/MergedTables.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <iomanip>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "os/Numbers.hpp"
#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "report/ReportSetup.hpp"
#include "runs/TimeFolders.hpp"
#include "runtime/MessageStream.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace report;

namespace {

// The next data line: leading white space removed, empty and '#' lines skipped.
bool nextDataLine(std::istream& in, std::string& line)
{
    while (std::getline(in, line)) {
        // The carriage return goes before the search for the first character, because it is not
        // among the blanks searched for: a line holding nothing else would otherwise count as
        // data. The '#' test comes after the erase, so an indented comment line is skipped too.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t\v\f");
        if (first == std::string::npos) continue;
        line.erase(0, first);
        if (line[0] == '#') continue;
        return true;
    }
    return false;
}

std::string firstWord(const std::string& line)
{
    // Without a blank in the line, end is npos and substr returns the whole line.
    const size_t end = line.find_first_of(" \t\v\f");
    return line.substr(0, end);
}

// The word as a number after one trailing comma is dropped; false when it is not wholly one.
bool wholeNumber(std::string word, double& value)
{
    // "12.5," gives 12.5, while "," alone is empty after the drop and fails. A partly numeric word
    // such as "12abc" fails because the parse stops at the 'a'; value has been written by then, so
    // callers may use it only after a true result.
    if (!word.empty() && word.back() == ',') word.pop_back();
    if (word.empty()) return false;
    const char* begin = word.c_str();
    char* end = nullptr;
    value = os::strtod_c(begin, &end);
    return *end == '\0';
}

// Accepts an optional sign and decimal digits, so folder names such as "0.5" or "1e3" are refused.
// The limit of 18 characters, sign included, keeps std::stoll within the range of long long, so it
// cannot throw.
bool wholeInteger(const std::string& name, long long& value)
{
    if (name.empty()) return false;
    size_t i = name[0] == '-' || name[0] == '+' ? 1 : 0;
    if (i == name.size()) return false;
    for (size_t k = i; k < name.size(); ++k)
        if (name[k] < '0' || name[k] > '9') return false;
    if (name.size() > 18) return false;
    value = std::stoll(name);
    return true;
}

std::string mergedFile(const std::string& mergedDir, const std::string& subdirectory, int n,
                       const std::string& file)
{
    return mergedDir + subdirectory + os::pathsep + std::to_string(n) + os::pathsep + file;
}

// The session for file copies: their messages reach the case only in verbose mode.
void* copySession(NYRAInputfile& setup) { return duva_verbose() ? setup.session() : nullptr; }

// Creates dir and its missing parents (quietly: a failure shows in the copies that follow).
void ensureDirectory(const std::string& dir)
{
    // dir is read as an absolute path, since each part is put behind a separator: "/a/b" is tried
    // as "/a" and then "/a/b", the parent before the child.
    std::string path;
    for (const std::string& part : tokenize(dir, os::pathsep)) {
        path += os::pathsep + part;
        if (!os::is_directory(path)) os::create_directory(nullptr, path);
    }
}

void warnParse(NYRAInputfile& setup, const std::string& file)
{
    Warning(setup.session()) << "Failed to parse data file \"" << file << "\".";
}

}  // namespace

// The first word of a data row is its iteration. The folder names are listed once and then
// filtered for each speedline.
void merge_stationary_postprocessing_files(NYRAInputfile& setup, std::string caseDir, std::string subdirectory,
                                           std::string series, std::string extension, std::string mergedDir)
{
    const std::string file = series + extension;
    const std::string root = caseDir + "/postProcessing/" + subdirectory;
    std::vector<std::string> names;
    os::list_files(nullptr, root, names, false, true, false);
    for (int s = 1; s <= setup.numberOfSpeedlines; ++s) {
        std::vector<long long> candidates;
        for (const std::string& name : names) {
            long long v = 0;
            // The range includes the speedline's start and excludes its end. The file system is
            // asked last, for names already known to lie in the range.
            if (wholeInteger(name, v) && v >= speedlineStart(setup, s) && v < speedlineEnd(setup, s) &&
                os::path_exists(root + os::pathsep + name + os::pathsep + file))
                candidates.push_back(v);
        }
        // Sorted as numbers, because as text "1000" would come before "200" and the cut below
        // would compare with the wrong successor.
        std::sort(candidates.begin(), candidates.end());
        const std::string target = mergedFile(mergedDir, subdirectory, s, file);
        if (!os::init_file(setup.session(), target, "")) continue;
        os::file out(target, std::ios::out | std::ios::trunc | std::ios::binary);
        for (size_t k = 0; k < candidates.size(); ++k) {
            os::file in(root + os::pathsep + std::to_string(candidates[k]) + os::pathsep + file,
                        std::ios::in | std::ios::binary);
            if (!in) continue;
            bool warned = false;
            std::string line;
            while (nextDataLine(in, line)) {
                double iteration = 0;
                if (!wholeNumber(firstWord(line), iteration)) {
                    // One bad line costs that line: the rest of the file and the merge go on.
                    if (!warned) warnParse(setup, file);
                    warned = true;
                    continue;
                }
                // With starts 0 and 500, the table of start 0 gives its rows up to and including
                // iteration 500 and is left at 501. The break relies on iterations that rise
                // within a table. The last candidate has no successor and is read to its end.
                if (k + 1 < candidates.size() && double(candidates[k + 1]) < iteration) break;
                out << line << '\n' << std::flush;
            }
        }
    }
}

// Times within a point are compared as the tables give them; the offset is added only to the text
// of a row. It grows by each point's duration, even when a point has no tables, so the later
// points keep their place: with durations 0.5 and 0.3, time 0.1 of point 2 is written as 0.6, and
// point 3 starts at 0.8.
void merge_transient_postprocessing_files(NYRAInputfile& setup, std::string caseDir, std::string subdirectory,
                                          std::string series, std::string extension, std::string mergedDir)
{
    const std::string file = series + extension;
    for (int s = 1; s <= setup.numberOfSpeedlines; ++s) {
        const std::string target = mergedFile(mergedDir, subdirectory, s, file);
        if (!os::init_file(setup.session(), target, "")) continue;
        os::file out(target, std::ios::out | std::ios::trunc | std::ios::binary);
        double offset = 0;
        for (int p = 1; p <= points(setup, s); ++p) {
            // A resumed point's tables: each table's rows up to the time its successor starts at,
            // where the next table's first row takes over; each time once.
            std::vector<std::pair<double, std::string>> rows;
            const std::string root = caseDir + "/transient/" + std::to_string(s) + "_" + std::to_string(p) +
                                     "/postProcessing/" + subdirectory;
            std::vector<std::string> names;
            os::list_files(nullptr, root, names, false, true, false);
            // Ordered by numeric value, since as text "1e-05" would sort after "0.01". The
            // successor of a table is simply the next name in this order.
            std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
                return os::strtod_c(a.c_str(), nullptr) < os::strtod_c(b.c_str(), nullptr);
            });
            // A relative tolerance: 2.5e-10 at time 0.25, and none at time 0.
            const auto close = [](double t) { return 1e-9 * std::fabs(t); };
            // Where the table of start k + 1 takes over: its first row, one step after the time it
            // resumed from (its name holds that time rounded; the row of that step is the earlier
            // table's).
            const auto successor = [&](size_t k) {
                // Infinity means that the last table is never cut.
                if (k + 1 >= names.size()) return std::numeric_limits<double>::infinity();
                const double named = os::strtod_c(names[k + 1].c_str(), nullptr);
                os::file next(root + os::pathsep + names[k + 1] + os::pathsep + file, std::ios::in | std::ios::binary);
                std::string line;
                double time = 0;
                if (next && nextDataLine(next, line)) {
                    std::string word = firstWord(line);
                    // The first row's time counts unless it lies before the folder's named time. A
                    // missing file, an empty table or an unreadable first row falls back to the
                    // name.
                    if (wholeNumber(word, time) && time >= named - close(named)) return time;
                }
                return named;
            };
            for (size_t k = 0; k < names.size(); ++k) {
                os::file in(root + os::pathsep + names[k] + os::pathsep + file, std::ios::in | std::ios::binary);
                if (!in) continue;
                const double next = successor(k);
                bool warned = false, first = true;
                std::string line;
                while (nextDataLine(in, line)) {
                    std::vector<std::string> words = tokenize(line);
                    std::string word = words[0];
                    if (!word.empty() && word.back() == ',') word.pop_back();
                    double time = 0;
                    if (!wholeNumber(word, time)) {
                        if (!warned) warnParse(setup, file);
                        warned = true;
                        continue;
                    }
                    // A row at the successor's time still passes here; the successor's first row
                    // then removes it.
                    if (time > next + close(next)) break;
                    // Done for a table's first readable row alone. With 0.1 and 0.2 gathered and a
                    // new table starting at 0.2, the old 0.2 is dropped and the new one takes its
                    // place.
                    if (first)
                        while (!rows.empty() && rows.back().first >= time - close(time)) rows.pop_back();
                    first = false;
                    // Later rows must move past the last gathered time, so of two rows at one time
                    // within a table the first stays, and the times keep rising.
                    if (!rows.empty() && time <= rows.back().first + close(time)) continue;
                    std::ostringstream row;
                    // Only the time is formatted anew; the other words are copied as text and lose
                    // no digits.
                    row << std::setw(18) << format("%.15g", time + offset) << ',';
                    for (size_t w = 1; w < words.size(); ++w) row << ' ' << std::setw(18) << words[w];
                    rows.emplace_back(time, row.str());
                }
            }
            // Written after the point's last table, because until then a gathered row can still be
            // taken back.
            for (const auto& row : rows) out << row.second << '\n';
            out << std::flush;
            offset += transientDuration(setup, s, p);
        }
    }
}

void copy_stationary_yplus(NYRAInputfile& setup, const std::string& caseDir, const std::string& mergedDir)
{
    const std::string root = caseDir + "/postProcessing/yPlus";
    std::vector<std::string> all, sources;
    os::list_files(nullptr, root, all, true, false, true);
    // A sorted order makes the sequence of the rows, and the choice of header, independent of how
    // the directory is listed.
    std::sort(all.begin(), all.end());
    for (const std::string& path : all) {
        const std::string name = os::basename(nullptr, path);
        if (startsWith(name, "yPlus") && endsWith(name, ".dat")) sources.push_back(root + os::pathsep + path);
    }
    // The rows of every source by their time word, in file order.
    std::map<std::string, std::vector<std::string>> rows;
    std::string header;
    for (const std::string& source : sources) {
        os::file in(source, std::ios::in | std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty()) continue;
            if (line[0] == '#') {
                // The first '#' line found among the sources heads every table written below.
                if (header.empty()) header = line;
                continue;
            }
            rows[firstWord(line)].push_back(line);
        }
    }
    for (int s = 1; s <= setup.numberOfSpeedlines; ++s) {
        for (int p = 1; p <= points(setup, s); ++p) {
            // The key is compared as text, so a row's time word must be spelled as std::to_string
            // spells the point's end. A point without such rows gets no file.
            auto found = rows.find(std::to_string(pointEnd(setup, s, p)));
            if (found == rows.end()) continue;
            std::string text = header.empty() ? std::string() : header + "\n";
            for (const std::string& line : found->second) text += line + "\n";
            os::init_file(setup.session(), mergedDir + format("yPlus_%d_%d.dat", s, p), text);
        }
    }
}

void copy_transient_yplus(NYRAInputfile& setup, const std::string& caseDir, const std::string& mergedDir)
{
    ensureDirectory(mergedDir);
    for (int s = 1; s <= setup.numberOfSpeedlines; ++s) {
        for (int p = 1; p <= points(setup, s); ++p) {
            const std::string tables = caseDir + "/transient/" + format("%d_%d", s, p) + "/postProcessing/yPlus";
            const double t = transientDuration(setup, s, p);
            const std::string time = timeFolderAt(tables, t);
            // When no time folder is found for the duration, the path is built from the formatted
            // duration instead. The result of the copy is not used, so a point without a table
            // does not stop the others.
            const std::string source = tables + "/" + (time.empty() ? foamTimeName(t, 6) : time) + "/yPlus.dat";
            os::copy_file(copySession(setup), source, mergedDir + format("yPlus_%d_%d.dat", s, p));
        }
    }
}
