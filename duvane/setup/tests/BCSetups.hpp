#pragma once
// Setups for the boundary-condition tests: the two-component base fixture with keywords changed,
// read into a model built without a defaults file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "setup/NYRAFile.hpp"

namespace bctest {

using DUVA::NYRAFile;
using Log = DUVA::Inputfile::Log;
// Keyword and its value text; an empty value text removes the keyword.
using Changes = std::vector<std::pair<std::string, std::string>>;

inline std::string fixture(const std::string& name)
{
    return std::string(DUVANE_SOURCE_DIR) + "/duvane/setup/tests/fixtures/bc/" + name;
}

inline std::string setupText(const Changes& changes, const std::string& base = "base.nyra")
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

// A second speedline of points operating points, with the base's inlet and outlet values.
inline Changes secondSpeedline(int points)
{
    std::string iterations, zeros;
    for (int p = 0; p < points; ++p) {
        iterations += p ? " 500" : "500";
        zeros += p ? " 0" : "0";
    }
    return {{"numberOfSpeedlines", "2"},
            {"2_numberOfPoints", std::to_string(points)},
            {"2_iterations", iterations},
            {"1_revolutions", "1000 1000"},
            {"1_inletBoundaryCondition-2_totalPressure", zeros},
            {"1_outletBoundaryCondition-2_fixedPressure", zeros}};
}

// Changes followed by more changes.
inline Changes operator+(Changes a, const Changes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Chooses no defaults file for the models built while it lives.
struct NoDefaults
{
    NoDefaults() { NYRAFile::useDefaultsFile("/nonexistent/etc/DuvaneDefaults.nyra"); }
    ~NoDefaults() { NYRAFile::useDefaultsFile(""); }
};

// A model that has read the base setup with the changes; directory, when given, is taken as the
// setup's directory (ending with '/').
struct Read
{
    Read(std::initializer_list<Changes::value_type> changes) : Read(Changes(changes), "") {}
    Read(const Changes& changes, const std::string& directory, const std::string& base = "base.nyra")
    {
        model.setupDirectory = directory;
        log = model.readFromString(setupText(changes, base));
    }
    NoDefaults none;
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

// A fresh directory below the temporary directory, removed at the end of the test.
struct TempDir
{
    TempDir()
    {
        std::random_device seed;
        const auto base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100 && path.empty(); ++attempt) {
            const auto candidate = base / ("duvane-bc-" + std::to_string(seed()));
            if (std::filesystem::create_directory(candidate)) path = candidate.string() + "/";
        }
    }
    ~TempDir()
    {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

}  // namespace bctest
