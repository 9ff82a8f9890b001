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

#include "TestSupport.hpp"
#include "dictionary/CaseFiles.hpp"
#include "input/Inputfile.hpp"
#include "runtime/DuvaneCase.hpp"
#include "setup/NYRAInputfile.hpp"

namespace meshtest {

// Keyword and its value text; an empty value text removes the keyword.
using Changes = std::vector<std::pair<std::string, std::string>>;

inline std::string fixtureDir() { return std::string(DUVANE_SOURCE_DIR) + "/duvane/casewriter/tests/fixtures/cwmesh/"; }

inline std::string setupText(const Changes& changes)
{
    std::map<std::string, std::string> lines;
    std::ifstream in(fixtureDir() + "mesh.nyra");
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

// The entries of an item as they are written (without the FoamFile header).
inline std::string entries(DUVA::Item* item)
{
    if (!item) return "<none>";
    std::ostringstream out;
    for (DUVA::Item* child : item->children)
        if (child->name != "FoamFile") child->write(out, DUVA::Format{0, 0, true});
    return out.str();
}

// The entry at a '/'-separated path without creating anything; null when missing.
inline DUVA::Item* find(DUVA::Item* root, const std::string& path)
{
    DUVA::Item* current = root;
    size_t begin = 0;
    while (current) {
        const size_t end = path.find('/', begin);
        const std::string part = path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        DUVA::Item* next = nullptr;
        for (DUVA::Item* child : current->children)
            if (child->name == part) next = child;
        current = next;
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return current;
}

inline std::string value(DUVA::Item* root, const std::string& path)
{
    DUVA::Item* item = find(root, path);
    return item ? item->value : "<missing>";
}

// Element values of a list entry joined by blanks.
inline std::string elements(DUVA::Item* root, const std::string& path)
{
    DUVA::Item* list = find(root, path);
    if (!list) return "<missing>";
    std::string out;
    for (DUVA::Item* child : list->children) out += (out.empty() ? "" : " ") + (child->name.empty() ? child->value : child->name);
    return out;
}

inline bool writeAll(DuvaneCase& session, const std::string& dir)
{
    for (auto& entry : session.files)
        if (!entry.second->write(&session, dir + "/", DUVA::DEFAULT_FORMAT)) return false;
    return true;
}

// Runs an OpenFOAM command line; exit status, output into output.
inline int foam(const std::string& command, std::string& output)
{
    return testsupport::run_command("WM_PROJECT_DIR=/usr/share/openfoam " + command + " 2>&1", &output);
}

inline int foamDictionary(const std::string& path, std::string& output)
{
    return foam("foamDictionary -expand " + testsupport::shell_quote(path), output);
}

}  // namespace meshtest
