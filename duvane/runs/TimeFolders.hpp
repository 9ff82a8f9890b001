#pragma once
// Time folders found by the time they stand for rather than by a name written at one precision:
// a case writes its time names with the digits its steps need (older cases with six), and the
// solver names a folder by the time it reached.
#include <string>

// The sub-directory of dir whose name stands for time t: t written with six or more significant
// digits (every case writes at least six), so that a name of a step beside t, however close, is
// none; "" when there is none.
std::string timeFolderAt(const std::string& dir, double t);

// The timePrecision of caseDir/system/controlDict; 6 (the former fixed precision) when it has none.
int caseTimePrecision(const std::string& caseDir);
