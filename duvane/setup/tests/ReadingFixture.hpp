#pragma once
// Setups for the reading tests: the clean base fixture with keywords changed, read into a model
// built without a defaults file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "setup/NYRAFile.hpp"

namespace readingtest {

using DUVA::NYRAFile;
using Log = DUVA::Inputfile::Log;
// Keyword and its value text; an empty value text removes the keyword.
using Changes = std::vector<std::pair<std::string, std::string>>;

inline std::string fixture(const std::string& name)
{
    return std::string(DUVANE_SOURCE_DIR) + "/duvane/setup/tests/fixtures/" + name;
}

// Chooses the defaults file for the models a test builds and restores the installed one after.
class DefaultsFile
{
public:
    explicit DefaultsFile(const std::string& path) { NYRAFile::useDefaultsFile(path); }
    ~DefaultsFile() { NYRAFile::useDefaultsFile(""); }
};

// The base setup with changes applied, as setup text in keyword order.
inline std::string setupText(const Changes& changes, const std::string& base = "reading-base.nyra")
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

// A model without defaults file that has read the base setup with the changes.
struct Read
{
    explicit Read(const Changes& changes, const std::string& base = "reading-base.nyra")
        : none("/nonexistent/etc/DuvaneDefaults.nyra")
    {
        log = model.readFromString(setupText(changes, base));
    }
    Read(std::initializer_list<std::pair<std::string, std::string>> changes) : Read(Changes(changes)) {}
    Read(const Read&) = delete;
    Read& operator=(const Read&) = delete;
    DefaultsFile none;
    NYRAFile model;
    Log log;
};

inline bool contains(const Log& log, char severity, const std::string& text)
{
    return std::find(log.begin(), log.end(), std::make_pair(severity, text)) != log.end();
}

inline int countOf(const Log& log, char severity, const std::string& text)
{
    return static_cast<int>(std::count(log.begin(), log.end(), std::make_pair(severity, text)));
}

inline std::string printed(const Log& log) { return NYRAFile::formatLog(log); }

}  // namespace readingtest
