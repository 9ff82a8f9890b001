#pragma once
// Looking at the case files the writers made, and having OpenFOAM read them.
#include <sstream>
#include <string>

#include "TestSupport.hpp"
#include "dictionary/CaseFiles.hpp"
#include "runtime/DuvaneCase.hpp"

namespace casefileviews {

// The entries of an item (a file, a block) as they are written, without the FoamFile header.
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

// Writes every file of the session below dir; false when one fails.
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

// foamDictionary's exit status on a written file, with its output for the failure message.
inline int foamDictionary(const std::string& path, std::string& output)
{
    return foam("foamDictionary -expand " + testsupport::shell_quote(path), output);
}

}  // namespace casefileviews
