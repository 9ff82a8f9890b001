#pragma once
// Resumption guard: a run ended while the solver wrote a time directory leaves it half-written,
// and resuming from it fails. Such a latest time is dropped before the run picks its start.
#include <set>
#include <string>
#include <vector>

class DuvaneCase;

// Checks the latest time (above startTime, at most upTo) of serial and of decomposed: when a field
// file of caseDir/startTime is missing or empty there (in caseDir, or in any processor<k>), or a
// file of it is incomplete, that time directory is removed (from every processor<k> for a
// decomposed one) with an information message, and taken out of the set. A field that the
// previous time directory lacks as well is not one the solver writes and does not count. A file is
// incomplete when it is empty, or when it is a field of the run or starts like an OpenFOAM file
// and lacks its FoamFile header or the closing divider line that OpenFOAM writes last; a
// gzip-compressed file ("<field>.gz") is read uncompressed and is incomplete when its compressed
// stream is cut short. T is int or std::string (names that read wholly as a number are times).
// When only is not empty, the start directory's files outside it are not fields of the run.
template <class T>
void dropIncompleteLatestTimes(DuvaneCase* session, int processors, std::string caseDir, const std::string& startTime,
                               double upTo, std::set<T>& serial, std::set<T>& decomposed,
                               const std::vector<std::string>& only = {});

// The start time of a resumed transient point: the latest time above 0 of serial or of decomposed
// (every processor<k> of caseDir) that holds each of fields whole and no cut file, the serial one
// when both hold that value; "0" when there is none. A snapshot that lacks a field the solver
// reads is passed over, never removed.
std::string latestCompleteTime(int processors, std::string caseDir, const std::set<std::string>& serial,
                               const std::set<std::string>& decomposed, const std::vector<std::string>& fields);

// The times above 0 of decomposed that serial lacks and whose files are whole in every
// processor<k>: what a reconstruction must save before the processor directories are made anew.
std::vector<std::string> wholeDecomposedOnlyTimes(int processors, std::string caseDir,
                                                  const std::set<std::string>& serial,
                                                  const std::set<std::string>& decomposed);

// The exact time of the time step named name in caseDir (or in its processor0, where only the
// decomposed case holds it): the value its uniform/time holds, written with every digit of a
// double, when the name is that value at precision or more significant digits (the case's time
// names have at least precision, more where its steps need them); the name itself otherwise. A
// run that starts from it then steps as the run that wrote it did.
std::string exactStartTime(const std::string& caseDir, const std::string& name, int precision);

// The time precision a point resumed from the time folder name (holding time value) goes on
// with: precision when the name is value at it, else the most digits below it at which the name is
// value (a case written with fewer digits), as the solver finds its start folder only at its own
// precision or more.
int resumePrecision(const std::string& name, double value, int precision);
