#pragma once
// Helpers of the case-writing routine and its solver, field and change-dictionary steps: patch
// properties, the files the session already holds, and the keys of conditions.
#include <mutex>
#include <string>
#include <vector>

#include "casewriter/CaseWriterTools.hpp"
#include "dictionary/CaseFiles.hpp"
#include "runtime/DuvaneCase.hpp"
#include "setup/NYRAFile.hpp"
#include "setup/PatchTypes.hpp"

namespace casewriter {

using DUVA::patchtypes::hasProperty;

// The dictionary file of the map at path, else a new F stored there.
template <class F>
DUVA::File* existingOrNew(DuvaneCase& session, const std::string& path)
{
    {
        std::lock_guard<std::recursive_mutex> guard(session.filesLock);
        auto found = session.files.find(path);
        if (found != session.files.end())
            if (auto* file = dynamic_cast<DUVA::File*>(found->second.get())) return file;
    }
    return addFile(session, new F(path));
}

// "\"(a|b)\"": a quoted alternation of names, read by OpenFOAM as one regular expression.
inline std::string joinedPattern(const std::vector<std::string>& names)
{
    std::string out = "\"(";
    for (size_t i = 0; i < names.size(); ++i) out += (i ? "|" : "") + names[i];
    return out + ")\"";
}

}  // namespace casewriter
