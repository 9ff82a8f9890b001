#pragma once
// Setups for the setup-model tests: a fixture setup under fixtures/ with keywords changed, read into a
// model built without a defaults file, and the ways to look at its problem log.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "SetupText.hpp"
#include "TestSupport.hpp"
#include "setup/NYRAFile.hpp"

namespace setuptest {

using DUVA::NYRAFile;
using Log = DUVA::Inputfile::Log;
using Changes = testsupport::SetupChanges;
using testsupport::operator+;

// A file below the fixtures folder, e.g. "bc/base.nyra".
inline std::string fixturePath(const std::string& name)
{
    return std::string(DUVANE_SOURCE_DIR) + "/duvane/setup/tests/fixtures/" + name;
}

// The fixture setup base (below fixtures/) with the changes applied, as setup text in keyword order.
inline std::string changedSetup(const std::string& base, const Changes& changes)
{
    std::ifstream in(fixturePath(base));
    EXPECT_TRUE(in.good()) << "missing fixture " << base;
    return testsupport::changedSetupText(in, changes);
}

// The values that the base fixtures' pressure-driven inlet and outlet and their rotating frame 1 need
// for speedlines of these point counts: zero pressures per point and 1000 RPM per speedline, the
// latter under speeds (the base's keyword for them).
inline Changes operatingPoints(const std::vector<int>& points,
                               const std::string& speeds = "1_referenceFrame-angularVelocity")
{
    Changes changes;
    std::string values;
    for (size_t s = 0; s < points.size(); ++s) {
        std::string zeros;
        for (int p = 0; p < points[s]; ++p) zeros += p ? " 0" : "0";
        const std::string n = std::to_string(s + 1);
        changes.push_back({"1_inletBoundaryCondition-" + n + "_totalPressure", zeros});
        changes.push_back({"1_outletBoundaryCondition-" + n + "_fixedPressure", zeros});
        values += s ? " 1000_RPM" : "1000_RPM";
    }
    changes.push_back({speeds, values});
    return changes;
}

// Chooses the defaults file for the models built while it lives, and restores the installed one after.
class DefaultsFile
{
public:
    explicit DefaultsFile(const std::string& path) { NYRAFile::useDefaultsFile(path); }
    ~DefaultsFile() { NYRAFile::useDefaultsFile(""); }
    DefaultsFile(const DefaultsFile&) = delete;
    DefaultsFile& operator=(const DefaultsFile&) = delete;
};

// Models built while it lives read no defaults file.
struct NoDefaults : DefaultsFile
{
    NoDefaults() : DefaultsFile("/nonexistent/etc/DuvaneDefaults.nyra") {}
};

// A model whose table only the test fills (no construction over a defaults file, no reading
// sequence), for tests that call section readers one by one.
class Model : public NYRAFile
{
public:
    Model() : Inputfile(nullptr) {}
};

// A model without defaults file that has read the base fixture with the changes; directory, when
// given, is taken as the setup's directory (ending with '/').
struct ReadSetup
{
    ReadSetup(const std::string& base, const Changes& changes, const std::string& directory = "")
    {
        model.setupDirectory = directory;
        log = model.readFromString(changedSetup(base, changes));
    }
    ReadSetup(const ReadSetup&) = delete;
    ReadSetup& operator=(const ReadSetup&) = delete;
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

// A fresh directory below the temporary directory as a setup directory (path ends with '/'), removed
// at the end of the test.
struct TempDir
{
    testsupport::ScratchDir scratch{"duvane-setup"};
    const std::string path = scratch.path() + "/";
};

}  // namespace setuptest
