// Initial conditions mapped from an earlier case: the case paths made absolute and the result
// directories checked. No case file is written.
#include "casewriter/CaseWriter.hpp"
#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"
#include "setup/NYRAInputfile.hpp"

bool setupInitialConditions(DuvaneCase& session, NYRAInputfile& setup, std::string directory)
{
    for (auto& initial : setup.initialConditions) {
        if (initial.caseDir.empty()) continue;
        if (!os::is_absolute(initial.caseDir)) initial.caseDir = directory + initial.caseDir;
        const std::string results = initial.caseDir + os::pathsep + initial.time;
        const bool found = os::path_exists(initial.caseDir) && os::is_directory(initial.caseDir) &&
                           os::path_exists(results) && os::is_directory(results);
        if (!found) {
            Error(session) << "The directory \"" << results << "\" with initial conditions does not exist.";
            return false;
        }
    }
    return true;
}
