#pragma once
// Filing the results of a transient point under its nominal time: the latest time directory that
// the solver wrote is renamed after the point's transient time, and every function-object table
// of the point gets a final row at that time (with its "-final" companion rewritten).
#include <string>

class DuvaneCase;
namespace DUVA {
class NYRAFile;
}

// Renames the latest numbered sub-directory of dir (time 0 and non-numbers excluded) to t's name
// at precision significant digits, its time dictionary (uniform/time) restamped to that time,
// unless its name is that already (a run that reached t); an error when there is none. Returns
// the name it had, empty when there is none.
std::string moveLatestTime(DuvaneCase* session, const std::string& dir, double t, int precision = 6);

// Appends to stem + extension a copy of its last data row with the first column replaced by t,
// and rewrites stem + "-final" + extension with its header line and that row. A last row later
// than t (beyond six significant digits) is the final row as it stands and is not repeated.
void finishTableRow(DuvaneCase* session, const std::string& stem, const std::string& extension, double t);

// Both steps for the transient case TC of point (s, p) (from 1) run on P processes from startTime;
// says once where the point ended when that is not t.
void finishTransientResults(DuvaneCase* session, const DUVA::NYRAFile& setup, const std::string& TC, int s, int p,
                            int P, const std::string& startTime, double t);
