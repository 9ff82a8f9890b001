#pragma once
// The name of a case's report folder, which carries the case folder's own name.
#include <string>

class DuvaneCase;

// "report-steadystate-" (or "report-transient-"), the case folder's name, "-efficiency" and the
// efficiency probe's number from 1.
std::string report_folder_name(const std::string& caseName, bool transient, int efficiencyNumber);

// True, after an error naming it, when the case folder caseDir has a name that the report folders
// of the session's setup cannot carry: one of them would be longer than its file system takes.
bool refuse_report_folder_name(DuvaneCase* session, const std::string& caseDir);
