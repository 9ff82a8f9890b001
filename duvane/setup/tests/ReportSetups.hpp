#pragma once
// Setups for the report, monitor and final-check tests: a fixture under fixtures/report with
// keywords changed, read into a model built without a defaults file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "setup/NYRAFile.hpp"

namespace reporttest {

using DUVA::NYRAFile;
using Log = DUVA::Inputfile::Log;
// Keyword and its value text; an empty value text removes the keyword.
using Changes = std::vector<std::pair<std::string, std::string>>;

inline std::string fixture(const std::string& name)
{
    return std::string(DUVANE_SOURCE_DIR) + "/duvane/setup/tests/fixtures/report/" + name;
}

// The fixture with changes applied, as setup text.
inline std::string setupText(const Changes& changes, const std::string& base = "machine.nyra")
{
    std::map<std::string, std::string> lines;
    std::ifstream in(fixture(base));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t blank = line.find(' ');
        lines[line.substr(0, blank)] = blank == std::string::npos ? "" : line.substr(blank + 1);
    }
    for (const auto& change : changes) {
        if (change.second.empty())
            lines.erase(change.first);
        else
            lines[change.first] = change.second;
    }
    std::string text;
    for (const auto& entry : lines) text += entry.first + " " + entry.second + "\n";
    return text;
}

// Models built while it lives read no defaults file.
struct NoDefaults
{
    NoDefaults() { NYRAFile::useDefaultsFile("/nonexistent/etc/DuvaneDefaults.nyra"); }
    ~NoDefaults() { NYRAFile::useDefaultsFile(""); }
};

using ChangeList = std::initializer_list<std::pair<std::string, std::string>>;

struct Read
{
    explicit Read(const Changes& changes, const std::string& base = "machine.nyra")
    {
        log = model.readFromString(setupText(changes, base));
    }
    // Keeps a literal list of one change from being taken for a pair of iterators.
    explicit Read(ChangeList changes) : Read(Changes(changes)) {}
    NoDefaults none;
    NYRAFile model;
    Log log;
};

// The entries of the log whose location (after "|") is one of locations, or that have none when
// locations holds "".
inline Log at(const Log& log, const std::vector<std::string>& locations)
{
    Log found;
    for (const auto& entry : log) {
        const size_t bar = entry.second.find('|');
        const std::string location = bar == std::string::npos ? "" : entry.second.substr(bar + 1);
        if (std::find(locations.begin(), locations.end(), location) != locations.end()) found.push_back(entry);
    }
    return found;
}

inline std::string printed(const Log& log) { return NYRAFile::formatLog(log); }

}  // namespace reporttest
