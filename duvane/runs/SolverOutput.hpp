#pragma once
// Parsing of solver output: time lines, the efficiency function object's lines, the linear
// solvers' residual lines and, in transient runs, time step and outer-corrector summaries.
#include <map>
#include <string>
#include <vector>

class DuvaneCase;
class DuvaneJob;

// One line, already split into words. T is int (iterations, truncated toward zero) or double
// (simulated seconds). Efficiency and flow samples are appended in arrival order; residuals above
// 0 replace the value under their field name ("p" becomes "p_0" with non-orthogonal correctors).
template <class T>
void parseSolverOutput(const std::vector<std::string>& words, std::vector<T>& times, std::vector<double>& efficiency,
                       std::vector<double>& inflow, std::vector<double>& outflow, DuvaneCase* session,
                       int nonOrthoCorrectors, std::map<std::string, float>& residuals);

// A batch of lines of a steady run; holds the job's residual mutex for the whole batch.
void parseStationarySolverOutput(DuvaneJob& job, const std::vector<std::string>& lines, std::vector<int>& times,
                                 std::vector<double>& efficiency, std::vector<double>& inflow,
                                 std::vector<double>& outflow, DuvaneCase* session, int nonOrthoCorrectors);

// A batch of lines of a transient run; holds the residual mutex and then the monitored mutex.
// Residuals collect in pending and reach the job's map when the next "deltaT = " line arrives.
void parseTransientSolverOutput(DuvaneJob& job, const std::vector<std::string>& lines, std::vector<double>& times,
                                std::vector<double>& efficiency, std::vector<double>& inflow,
                                std::vector<double>& outflow, DuvaneCase* session, int nonOrthoCorrectors,
                                std::map<std::string, float>& pending);

// Leading number of word as strtod reads it; false when there is none or it overflows a double.
bool leadingNumber(const std::string& word, double& value);
