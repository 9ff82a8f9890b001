#pragma once
// Cases set up through the exported interface from the duct fixture with keywords changed, as the
// command-line program does it; helpers to look at the files made and to have OpenFOAM read them.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CaseFileViews.hpp"
#include "SetupText.hpp"
#include "TestSupport.hpp"
#include "dictionary/CaseFiles.hpp"
#include "runtime/CaseEditing.hpp"
#include "runtime/Duvane.h"
#include "runtime/DuvaneCase.hpp"
#include "setup/NYRAInputfile.hpp"

namespace setupnyratest {

using Changes = testsupport::SetupChanges;
using testsupport::operator+;

inline std::string fixtureDir() { return std::string(DUVANE_SOURCE_DIR) + "/duvane/casewriter/tests/fixtures/setupnyra/"; }

inline std::string setupText(const Changes& changes, const std::string& base = "duct.nyra")
{
    std::ifstream in(fixtureDir() + base);
    return testsupport::changedSetupText(in, changes);
}

// A session set up synchronously (setup_nyra on this thread) from setup text.
struct CaseSetUp
{
    explicit CaseSetUp(const std::string& text, const std::string& directory = fixtureDir())
    {
        duva_init();
        session = duva_new_session();
        result = duva_setup_from_string(session, text.c_str(), directory.c_str(), nullptr, 0x20);
        std::pair<int, std::string> message;
        while (session->pop_message(message)) messages.push_back(message);
    }
    explicit CaseSetUp(const Changes& changes) : CaseSetUp(setupText(changes)) {}
    ~CaseSetUp() { duva_close_session(session); }
    CaseSetUp(const CaseSetUp&) = delete;
    CaseSetUp& operator=(const CaseSetUp&) = delete;

    std::vector<std::string> texts(int level) const
    {
        std::vector<std::string> out;
        for (const auto& m : messages)
            if (m.first == level) out.push_back(m.second);
        return out;
    }
    std::string errors() const
    {
        std::string out;
        for (const auto& text : texts(3)) out += text + "\n";
        return out;
    }
    DUVA::File* file(const std::string& path) const
    {
        auto found = session->files.find(path);
        return found == session->files.end() ? nullptr : dynamic_cast<DUVA::File*>(found->second.get());
    }
    bool has(const std::string& path) const { return session->files.count(path) != 0; }
    std::vector<std::string> paths(const std::string& prefix = "") const
    {
        std::vector<std::string> keys;
        for (const auto& entry : session->files)
            if (entry.first.compare(0, prefix.size(), prefix) == 0) keys.push_back(entry.first);
        return keys;
    }
    // The value of the entry at path of a file ("<missing>" when either is absent).
    std::string value(const std::string& path, const std::string& entry) const
    {
        DUVA::File* f = file(path);
        DUVA::Item* item = f ? find_existing_item(f, entry) : nullptr;
        return item ? item->value : "<missing>";
    }
    // The element texts of a list entry, joined by blanks.
    std::string elements(const std::string& path, const std::string& entry) const
    {
        DUVA::File* f = file(path);
        DUVA::Item* list = f ? find_existing_item(f, entry) : nullptr;
        if (!list) return "<missing>";
        std::string out;
        for (DUVA::Item* child : list->children)
            out += (out.empty() ? "" : " ") + (child->name.empty() ? child->value : child->name);
        return out;
    }
    NYRAInputfile* setup() const { return dynamic_cast<NYRAInputfile*>(session->setup); }

    DuvaneCase* session = nullptr;
    int result = -1;
    std::vector<std::pair<int, std::string>> messages;
};

using casefileviews::foam;

// Writes the case into dir; then every dictionary of it (not the surfaces, setup, log and lists)
// must be read by foamDictionary. Returns the failures, one line each.
inline std::string foamReadsCase(CaseSetUp& s, const std::string& dir)
{
    char* name = strdup(dir.c_str());
    const int written = duva_write_case(s.session, nullptr, &name);
    std::free(name);
    if (written != 0) return "the case was not written\n";
    std::string failures;
    for (const auto& entry : s.session->files) {
        const std::string& path = entry.first;
        if (path.find(".stl") != std::string::npos || path.find(".nyra") != std::string::npos ||
            path.compare(0, 8, "scripts/") == 0 || path.compare(0, 8, "figures/") == 0 ||
            path.compare(0, 5, "case.") == 0)
            continue;
        std::string output;
        if (foam("foamDictionary -expand " + testsupport::shell_quote(dir + "/" + path), output) != 0)
            failures += path + ": " + output.substr(0, 300) + "\n";
    }
    return failures;
}

}  // namespace setupnyratest
