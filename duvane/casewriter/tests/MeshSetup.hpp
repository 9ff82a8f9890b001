#pragma once
// Setups for the meshing, frame and function-object writer tests: the base fan fixture with
// keywords changed, read through the real setup model into an NYRAInputfile of a fresh session,
// with helpers to look at the files made and to have OpenFOAM read them.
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

namespace meshtest {

using namespace casefileviews;

using Changes = testsupport::SetupChanges;
using testsupport::with;

inline std::string fixtureDir() { return std::string(DUVANE_SOURCE_DIR) + "/duvane/casewriter/tests/fixtures/cwmesh/"; }

inline std::string setupText(const Changes& changes)
{
    std::ifstream in(fixtureDir() + "mesh.nyra");
    return testsupport::changedSetupText(in, changes);
}

// A session holding the setup read from the base fixture with the changes.
struct Built
{
    explicit Built(const Changes& changes = {})
    {
        DUVA::Inputfile reader(&session);
        reader.readTokensFromString(setupText(changes));
        setup = std::make_unique<NYRAInputfile>(reader, fixtureDir());
        take(0);
    }
    Built(const Built&) = delete;
    Built& operator=(const Built&) = delete;

    // Texts of the queued messages of a level (2 warnings, 3 errors); empties the queue.
    std::vector<std::string> take(int level)
    {
        std::vector<std::string> texts;
        std::pair<int, std::string> message;
        while (session.pop_message(message))
            if (message.first == level) texts.push_back(message.second);
        return texts;
    }

    DUVA::File* file(const std::string& path)
    {
        auto found = session.files.find(path);
        return found == session.files.end() ? nullptr : dynamic_cast<DUVA::File*>(found->second.get());
    }
    bool has(const std::string& path) const { return session.files.count(path) != 0; }
    // Keys of the file map that start with prefix.
    std::vector<std::string> paths(const std::string& prefix = "") const
    {
        std::vector<std::string> keys;
        for (const auto& entry : session.files)
            if (entry.first.compare(0, prefix.size(), prefix) == 0) keys.push_back(entry.first);
        return keys;
    }

    DuvaneCase session;
    std::unique_ptr<NYRAInputfile> setup;
};

// Element values of a list entry joined by blanks.
inline std::string elements(DUVA::Item* root, const std::string& path)
{
    DUVA::Item* list = find(root, path);
    if (!list) return "<missing>";
    std::string out;
    for (DUVA::Item* child : list->children) out += (out.empty() ? "" : " ") + (child->name.empty() ? child->value : child->name);
    return out;
}

}  // namespace meshtest
