#pragma once
// Resumption guard: a run ended while the solver wrote a time directory leaves it half-written,
// and resuming from it fails. Such a latest time is dropped before the run picks its start.
#include <set>
#include <string>
#include <vector>

class DuvaneCase;

// Checks the latest time (above startTime, at most upTo) of serial and of decomposed against the field files of
// caseDir/startTime: when one of them is missing or empty there (in caseDir, or in any
// processor<k>), that time directory is removed (from every processor<k> for a decomposed one)
// with an information message, and taken out of the set. A field that the previous time
// directory lacks as well is not one the solver writes and does not count. T is int or std::string
// (names that read wholly as a number are times). When only is not empty, the start directory's
// files outside it are not fields of the run and do not count.
template <class T>
void dropIncompleteLatestTimes(DuvaneCase* session, int processors, std::string caseDir, const std::string& startTime,
                               double upTo, std::set<T>& serial, std::set<T>& decomposed,
                               const std::vector<std::string>& only = {});
