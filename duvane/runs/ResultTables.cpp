/*
 * Turns the text output of a run into columns of numbers in memory and into small series files.
 * The table reader keeps nothing between rows, while the log reader goes through the log once and
 * remembers the last "Time =" value and a region count, which later residual lines are written
 * with. Both open their input in binary mode and strip a trailing carriage return themselves, so
 * either line ending gives the same words.
 */
#include "runs/ResultTables.hpp"

#include <cstdlib>
#include <limits>
#include <map>
#include <memory>

#include "os/Numbers.hpp"
#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "runtime/MessageStream.hpp"
#include "util/Text.hpp"

namespace {

void dropCarriageReturn(std::string& line)
{
    if (!line.empty() && line.back() == '\r') line.pop_back();
}

// The number must take up the whole word: "1.5" gives 1.5, while "1.5s", "(1.5" and an empty word
// give NaN.
double wholeNumber(const std::string& word)
{
    const char* begin = word.c_str();
    char* end = nullptr;
    const double value = os::strtod_c(begin, &end);
    if (end == begin || *end != '\0') return std::numeric_limits<double>::quiet_NaN();
    return value;
}

// The word without its last character (the residual lines' comma).
std::string chopped(const std::string& word) { return word.empty() ? word : word.substr(0, word.size() - 1); }

}  // namespace

bool readRealTable(DuvaneCase* session, const std::string& path, RealTable& table)
{
    table.clear();
    os::file in(path, std::ios::in | std::ios::binary);
    if (!in) {
        Error(session) << "Failed to open file \"" << path << "\". The report may lack some data.";
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        dropCarriageReturn(line);
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> words = tokenize(line);
        // Columns grow with the widest row so far, and a short row adds nothing to the columns it
        // lacks. After a two-word and a three-word row, column 2 holds one number and the others
        // two, so equal indexes need not mean the same row.
        if (table.size() < words.size()) table.resize(words.size());
        for (size_t c = 0; c < words.size(); ++c) {
            std::string word = words[c];
            if (!word.empty() && word.back() == ',') word.pop_back();
            table[c].push_back(wholeNumber(word));
        }
    }
    return true;
}

bool foamLog(DuvaneCase* session, std::string caseDir, const std::string& logPath, const std::string& prefix)
{
    if (caseDir.empty() || caseDir.back() != os::pathsep) caseDir += os::pathsep;
    if (!os::path_exists(logPath)) {
        Error(session) << "Log file \"" << logPath << "\" was not found.";
        return false;
    }
    const std::string logs = caseDir + "logs";
    if (!os::is_directory(logs) && !os::create_directory(session, logs)) return false;
    const std::string stem = logs + os::pathsep + prefix;

    os::file in(logPath, std::ios::in | std::ios::binary);
    os::file timeFile(stem + "time", std::ios::out | std::ios::trunc | std::ios::binary);
    std::map<std::string, std::unique_ptr<os::file>> residualFiles;
    std::string timeWord;
    int region = -1;
    std::string line;
    while (std::getline(in, line)) {
        dropCarriageReturn(line);
        // The position tells the lines apart: "Time = 5" matches at 0, "ExecutionTime = 3.2 s
        // ClockTime = 4 s" at 9, the length of "Execution". Words 2 and 6 of the latter are 3.2
        // and 4.
        const size_t p = line.find("Time =");
        if (p == 0) {
            const std::vector<std::string> words = tokenize(line);
            timeWord = words.size() >= 3 ? words[2] : std::string();
            // Region numbers start anew with each time, so its first region line leads to the
            // suffix "_0" again.
            region = -1;
        } else if (p == 9) {
            const std::vector<std::string> words = tokenize(line);
            if (words.size() >= 7 && timeFile) timeFile << words[2] << '\t' << words[6] << '\n' << std::flush;
        } else if (line.find("Solving for") != std::string::npos) {
            if (line.find("region") != std::string::npos) {
                ++region;
                continue;
            }
            const std::vector<std::string> words = tokenize(line);
            if (words.size() < 12) continue;
            std::string name = chopped(words[3]);
            const std::string initial = chopped(words[7]);
            if (region >= 0) name += "_" + std::to_string(region);
            // The log names the file: a name that would leave the logs directory is not written.
            if (name.empty() || name.find(os::pathsep) != std::string::npos || name == "." || name == "..") continue;
            // A new name gets an empty pointer here, so its file is truncated once and then stays
            // open; later residuals of that field add rows, several for one time if the log has
            // them.
            auto& file = residualFiles[name];
            if (!file) file = std::make_unique<os::file>(stem + name, std::ios::out | std::ios::trunc | std::ios::binary);
            if (*file) *file << timeWord << '\t' << initial << '\n' << std::flush;
        }
    }
    return true;
}
