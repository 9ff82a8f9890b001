// The time state "<first iteration>/uniform/time" with which each speedline starts.
#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "casewriter/FieldTools.hpp"
#include "dictionary/CaseFiles.hpp"
#include "runtime/DuvaneCase.hpp"
#include "setup/NYRAInputfile.hpp"

using namespace casewriter;

bool setupTime(DuvaneCase& session, NYRAInputfile& setup)
{
    // Speedlines count from 0 here.
    for (int s = 0; s < setup.numberOfSpeedlines; ++s) {
        const std::string start = startTime(setup, static_cast<size_t>(s));
        // A speedline without a start time gets no file, and the loop goes on with the next.
        if (start.empty()) continue;
        // A start of "100" gives the file "100/uniform/time" with value and index 100, the quoted
        // name "100" and steps of 1.
        auto* file = addFile(session, new DUVA::FileWithHeader(start + "/uniform/time", "dictionary"));
        set(*file, "value", start);
        set(*file, "name", "\"" + start + "\"");
        set(*file, "index", start);
        set(*file, "deltaT", "1");
        set(*file, "deltaT0", "1");
    }
    return true;
}
