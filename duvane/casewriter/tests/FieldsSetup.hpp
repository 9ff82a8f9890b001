#pragma once
// Setups for the field and property writer tests: the base fixture with keywords changed, read
// through the real setup model into an NYRAInputfile of a fresh session; helpers to look at the
// files written and to let OpenFOAM's foamDictionary read them.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CaseFileViews.hpp"
#include "SetupText.hpp"
#include "TestSupport.hpp"
#include "dictionary/CaseFiles.hpp"
#include "input/Inputfile.hpp"
#include "runtime/DuvaneCase.hpp"
#include "setup/NYRAInputfile.hpp"

namespace fieldstest {

using namespace casefileviews;

using Changes = testsupport::SetupChanges;
using testsupport::operator+;

inline std::string fixtureDir() { return std::string(DUVANE_SOURCE_DIR) + "/duvane/casewriter/tests/fixtures/cwfields/"; }

inline std::string setupText(const Changes& changes, const std::string& base = "base.nyra")
{
    std::ifstream in(fixtureDir() + base);
    return testsupport::changedSetupText(in, changes);
}

// A session with the setup read from the base fixture and the changes; the setup directory is
// the fixture directory unless given.
struct Built
{
    explicit Built(const Changes& changes, const std::string& directory = fixtureDir())
    {
        DUVA::Inputfile reader(&session);
        reader.readTokensFromString(setupText(changes));
        setup = std::make_unique<NYRAInputfile>(reader, directory);
        std::pair<int, std::string> message;
        while (session.pop_message(message)) messages.push_back(message);
    }
    Built(const Built&) = delete;
    Built& operator=(const Built&) = delete;

    // Texts of the messages of a level (3 errors) queued since the last call.
    std::vector<std::string> take(int level)
    {
        std::pair<int, std::string> message;
        while (session.pop_message(message)) messages.push_back(message);
        std::vector<std::string> texts;
        for (const auto& m : messages)
            if (m.first == level) texts.push_back(m.second);
        messages.clear();
        return texts;
    }

    DUVA::File* file(const std::string& path)
    {
        auto found = session.files.find(path);
        return found == session.files.end() ? nullptr : dynamic_cast<DUVA::File*>(found->second.get());
    }
    std::vector<std::string> paths() const
    {
        std::vector<std::string> keys;
        for (const auto& entry : session.files) keys.push_back(entry.first);
        return keys;
    }

    DuvaneCase session;
    std::unique_ptr<NYRAInputfile> setup;
    std::vector<std::pair<int, std::string>> messages;
};

// The physics of the fixture setups: changes to the incompressible base.
inline const Changes compressible = {{"physicalModel", "compressible"},
                                     {"fluidName", "air"},
                                     {"heatCapacityRatio", "1.4"},
                                     {"initialTemperature", "20_C"},
                                     {"initialPressure", "1_bar"},
                                     {"1_outletBoundaryCondition-1_fixedPressure", "1_bar"},
                                     {"1_inletBoundaryCondition-1_totalPressure", "1.1_bar"},
                                     {"1_inletBoundaryCondition-1_totalTemperature", "300_K"}};
inline const Changes heatTransfer = {{"physicalModel", "heatTransfer"},
                                     {"equationOfState", "Boussinesq"},
                                     {"Boussinesq-beta", "0.0003"},
                                     {"initialTemperature", "20_C"},
                                     {"heatCapacityRatio", "1.33"},
                                     {"referenceTemperature", "293.15_K"},
                                     {"initialPressure", "1_bar"},
                                     {"1_outletBoundaryCondition-1_fixedPressure", "1_bar"},
                                     {"1_inletBoundaryCondition-1_totalTemperature", "300_K"},
                                     {"numberOfWallBoundaryConditions", "1"},
                                     {"1_wallBoundaryCondition-temperatureBCType", "fixedTemperature"},
                                     {"1_wallBoundaryCondition-1_fixedTemperature", "300_K"}};
inline const Changes transient = {{"transient", "yes"}, {"1_transientTimes", "0.01_s"}};
inline const Changes cavitation = {{"transient", "yes"},
                                   {"1_transientTimes", "0.01_s"},
                                   {"multiphaseCavitation", "SchnerrSauer"},
                                   {"referenceTemperature", "293.15_K"}};
// Two speedlines: (500, 500) iterations and (300), starting at 0 and 1100.
inline const Changes twoSpeedlines = {{"numberOfSpeedlines", "2"},
                                      {"1_numberOfPoints", "2"},
                                      {"1_iterations", "500 500"},
                                      {"2_numberOfPoints", "1"},
                                      {"2_iterations", "300"},
                                      {"1_inletBoundaryCondition-1_totalPressure", "1_bar 2_bar"},
                                      {"1_inletBoundaryCondition-2_totalPressure", "3_bar"},
                                      {"1_outletBoundaryCondition-1_fixedPressure", "0 0"},
                                      {"1_outletBoundaryCondition-2_fixedPressure", "0"}};

// The boundaryField keys of conditions as the case writer builds them: the single case patch
// name, several joined in a quoted group, or the quoted catch-all pattern.
template <class Condition>
std::vector<std::string> keysOf(const std::vector<Condition>& conditions, const std::string& pattern)
{
    std::vector<std::string> keys;
    for (const auto& c : conditions) {
        if (c.patchNames.empty()) {
            keys.push_back("\"" + pattern + "\"");
        } else if (c.patchNames.size() == 1) {
            keys.push_back(c.patchNames[0]);
        } else {
            std::string group;
            for (const auto& name : c.patchNames) group += (group.empty() ? "" : "|") + name;
            keys.push_back("\"(" + group + ")\"");
        }
    }
    return keys;
}

inline std::string joined(const std::vector<std::string>& texts)
{
    std::string out;
    for (const auto& t : texts) out += t + "\n";
    return out;
}

}  // namespace fieldstest
