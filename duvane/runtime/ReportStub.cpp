// Stand-ins until the report exists; each refuses with an error.
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"
#include "runtime/NyraRoutines.hpp"

int rprt_nyra(DuvaneCase& session, int job, std::string dir, void* extra)
{
    // Null and the value 1 carry no list and must not reach merge_reports as one; any other
    // pointer is handed on as the list.
    if (extra != nullptr && extra != reinterpret_cast<void*>(1)) return merge_reports(session, job, dir, extra);
    Error(session) << "The report is not available yet.";
    return 1;
}

int merge_reports(DuvaneCase& session, int, std::string, void*)
{
    Error(session) << "Merging reports is not available yet.";
    return 1;
}
