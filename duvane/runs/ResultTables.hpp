#pragma once
// Readers of finished output: the number tables that the function objects write under
// postProcessing, and the residual and timing series of a solver log (the "logs" directory).
#include <string>
#include <vector>

class DuvaneCase;

// Columns of numbers; column c holds word c of every data row that has at least c words.
using RealTable = std::vector<std::vector<double>>;

// Reads a whitespace-separated table: "#" in the first column marks a comment line, one trailing
// comma per word is dropped, words that are not numbers become NaN. Tables are read once their
// solver has ended, so a file that cannot be opened is an error (and false), not an empty table.
bool readRealTable(DuvaneCase* session, const std::string& path, RealTable& table);

// Writes caseDir + "logs/" + prefix + "time" (execution and clock time per iteration) and
// prefix + <field> (time and initial residual per residual line; "_<region>" after region lines)
// from a solver log. False, with an error, when the log is missing; false when "logs" cannot be made.
bool foamLog(DuvaneCase* session, std::string caseDir, const std::string& logPath, const std::string& prefix);
