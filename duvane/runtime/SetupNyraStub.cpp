// What the nyra commands ask of the case setup, answered from the session's NYRAInputfile.
#include <mutex>

#include "runtime/DuvaneCase.hpp"
#include "runtime/NyraRoutines.hpp"
#include "setup/NYRAInputfile.hpp"

namespace {

// The session's case setup, null when its setup is none or another class's; filesLock is held.
const NYRAInputfile* case_setup(DuvaneCase& session) { return dynamic_cast<const NYRAInputfile*>(session.setup); }

}  // namespace

bool nyra_has_case_setup(DuvaneCase& session)
{
    std::lock_guard<std::recursive_mutex> guard(session.filesLock);
    return case_setup(session) != nullptr;
}

int nyra_point_end_iteration(DuvaneCase& session, int speedline, int point)
{
    std::lock_guard<std::recursive_mutex> guard(session.filesLock);
    const NYRAInputfile* setup = case_setup(session);
    if (!setup || speedline < 0 || point < 0) return 0;
    const auto& ends = setup->pointEndIterations;
    if (speedline >= static_cast<int>(ends.size()) || point >= static_cast<int>(ends[speedline].size())) return 0;
    return ends[speedline][point];
}
