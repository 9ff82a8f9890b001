#pragma once
// Setups for the reading tests: the clean base fixture with keywords changed, read into a model
// built without a defaults file.
#include <initializer_list>
#include <string>
#include <utility>

#include "SetupFixture.hpp"

namespace readingtest {

using setuptest::at;
using setuptest::Changes;
using setuptest::contains;
using setuptest::countOf;
using setuptest::DefaultsFile;
using setuptest::Log;
using setuptest::NYRAFile;
using setuptest::operatingPoints;
using setuptest::operator+;
using setuptest::printed;

inline std::string fixture(const std::string& name) { return setuptest::fixturePath(name); }

// The base setup with changes applied, as setup text in keyword order.
inline std::string setupText(const Changes& changes, const std::string& base = "reading-base.nyra")
{
    return setuptest::changedSetup(base, changes);
}

// Turns the base's rotor into a static component in a static frame.
inline Changes staticComponent()
{
    return {{"1_referenceFrame-rotating", ""},
            {"1_referenceFrame-angularVelocity", ""},
            {"1_rotatingRegion", ""},
            {"1_wheelDiameter", ""}};
}

// A model without defaults file that has read the base setup with the changes.
struct Read : setuptest::ReadSetup
{
    explicit Read(const Changes& changes, const std::string& base = "reading-base.nyra") : ReadSetup(base, changes) {}
    Read(std::initializer_list<std::pair<std::string, std::string>> changes) : Read(Changes(changes)) {}
};

}  // namespace readingtest
