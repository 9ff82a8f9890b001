#pragma once
// Setups for the boundary-condition tests: the two-component base fixture with keywords changed,
// read into a model built without a defaults file.
#include <initializer_list>
#include <string>

#include "SetupFixture.hpp"

namespace bctest {

using setuptest::Changes;
using setuptest::contains;
using setuptest::countOf;
using setuptest::Log;
using setuptest::NoDefaults;
using setuptest::NYRAFile;
using setuptest::operator+;
using setuptest::printed;
using setuptest::TempDir;

inline std::string fixture(const std::string& name) { return setuptest::fixturePath("bc/" + name); }

inline std::string setupText(const Changes& changes, const std::string& base = "base.nyra")
{
    return setuptest::changedSetup("bc/" + base, changes);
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

// A model that has read the base setup with the changes; directory, when given, is taken as the
// setup's directory (ending with '/').
struct Read : setuptest::ReadSetup
{
    Read(std::initializer_list<Changes::value_type> changes) : Read(Changes(changes), "") {}
    Read(const Changes& changes, const std::string& directory, const std::string& base = "base.nyra")
        : ReadSetup("bc/" + base, changes, directory)
    {
    }
};

}  // namespace bctest
