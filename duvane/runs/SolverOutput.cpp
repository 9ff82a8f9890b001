/*
 * Turns solver log lines into time, efficiency and flow samples and the latest residual of each
 * field. Both batch functions split their lines in order and hand them to parseSolverOutput, which
 * appends to the caller's vectors and answers an unreadable sample with a warning instead of
 * stopping. The steady one writes residuals straight into the job; the transient one gathers them
 * in a map that the caller must keep between batches, and also records the time step and the outer
 * iteration count in the job.
 */
#include "runs/SolverOutput.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "os/Numbers.hpp"
#include "runtime/DuvaneJob.hpp"
#include "runtime/MessageStream.hpp"
#include "util/Text.hpp"

// Text after the number is allowed: "0.5s" gives 0.5. errno is cleared first because strtod sets
// it only on failure. Underflow can set ERANGE too but gives a tiny value or zero, so only an
// infinite result is turned down. On false, value keeps what it had.
bool leadingNumber(const std::string& word, double& value)
{
    const char* begin = word.c_str();
    char* end = nullptr;
    errno = 0;
    const double parsed = os::strtod_c(begin, &end);
    if (end == begin) return false;
    if (errno == ERANGE && std::isinf(parsed)) return false;
    value = parsed;
    return true;
}

namespace {

// A time entry of the list type; an int list takes only finite values within its range.
bool timeEntry(double value, double& out)
{
    out = value;
    return true;
}

bool timeEntry(double value, int& out)
{
    // The negated test also catches NaN, and casting a value outside the range of int would be
    // undefined. 2147483647.9 passes and becomes 2147483647, while -2147483648 is turned away.
    if (!(std::fabs(value) < 2147483648.0)) return false;
    out = static_cast<int>(value);
    return true;
}

template <class T>
bool appendTime(const std::string& word, std::vector<T>& times)
{
    double value;
    T entry;
    if (!leadingNumber(word, value) || !timeEntry(value, entry)) return false;
    times.push_back(entry);
    return true;
}

bool appendSample(const std::string& word, std::vector<double>& samples)
{
    double value;
    if (!leadingNumber(word, value)) return false;
    samples.push_back(value);
    return true;
}

// "<name>," -> name, false when the word is a single character or lacks the comma.
bool withoutComma(const std::string& word, std::string& out)
{
    if (word.size() <= 1 || word.back() != ',') return false;
    out = word.substr(0, word.size() - 1);
    return true;
}

std::vector<std::string> splitLines(const std::vector<std::string>& lines, size_t i) { return tokenize(lines[i]); }

}  // namespace

template <class T>
void parseSolverOutput(const std::vector<std::string>& words, std::vector<T>& times, std::vector<double>& efficiency,
                       std::vector<double>& inflow, std::vector<double>& outflow, DuvaneCase* session,
                       int nonOrthoCorrectors, std::map<std::string, float>& residuals)
{
    const size_t n = words.size();
    if (n <= 2) return;
    bool failed = false;
    if (words[0] == "Time" && words[1] == "=") failed = !appendTime(words[2], times);
    if (n > 3 && !failed) {
        const std::string& w1 = words[0];
        if (w1 == "efficiency")
            failed = !appendSample(words[3], efficiency);
        else if (w1 == "volumetricFlowIn" || w1 == "massFlowIn")
            failed = !appendSample(words[3], inflow);
        else if (w1 == "volumetricFlowOut" || w1 == "massFlowOut")
            failed = !appendSample(words[3], outflow);
    }
    if (failed) {
        std::string quoted;
        for (const std::string& word : words) quoted += word + " ";
        Warning(session) << "Failed to analyze solver log (line \"" << quoted
                         << "\"; the convergence check may misbehave.";
    }
    // A bound that held a point's averaged iterations: the solver's warning, once per point.
    if (n > 3 && words[0] == "Warning:" && words[1] == "the" && words[2] == "bound") {
        std::string text;
        for (size_t i = 1; i < n; ++i) text += (i == 1 ? "" : " ") + words[i];
        // Word 1 is "the", so the message now starts with "The bound".
        text[0] = 'T';
        Warning(session) << text;
        return;
    }
    // In "smoothSolver: Solving for Ux, Initial residual = 0.1, Final residual = 0.001, No
    // Iterations 2", word 3 is the field and word 7 the initial residual, each with a comma to
    // strip.
    if (n < 12 || words[1] != "Solving" || words[2] != "for") return;
    std::string name, residualText;
    if (!withoutComma(words[3], name) || !withoutComma(words[7], residualText)) return;
    if (name == "age") return;
    if (nonOrthoCorrectors > 0 && name == "p") name = "p_0";
    double residual;
    if (!leadingNumber(residualText, residual)) return;
    // Zero and NaN leave the earlier value in place. A field solved twice, with 0.02 and then
    // 0.003, ends up with 0.003.
    if (residual > 0) residuals[name] = static_cast<float>(residual);
}

// The steady parser below uses the int version and the transient one the double version; another T
// would need its own instantiation and a timeEntry overload to suit it.
template void parseSolverOutput<int>(const std::vector<std::string>&, std::vector<int>&, std::vector<double>&,
                                     std::vector<double>&, std::vector<double>&, DuvaneCase*, int,
                                     std::map<std::string, float>&);
template void parseSolverOutput<double>(const std::vector<std::string>&, std::vector<double>&, std::vector<double>&,
                                        std::vector<double>&, std::vector<double>&, DuvaneCase*, int,
                                        std::map<std::string, float>&);

void parseStationarySolverOutput(DuvaneJob& job, const std::vector<std::string>& lines, std::vector<int>& times,
                                 std::vector<double>& efficiency, std::vector<double>& inflow,
                                 std::vector<double>& outflow, DuvaneCase* session, int nonOrthoCorrectors)
{
    // std::mutex is not recursive, so the caller must not already hold it.
    std::lock_guard<std::mutex> guard(job.residualsLock);
    for (size_t i = 0; i < lines.size(); ++i)
        parseSolverOutput<int>(splitLines(lines, i), times, efficiency, inflow, outflow, session,
                               nonOrthoCorrectors, job.residuals);
}

void parseTransientSolverOutput(DuvaneJob& job, const std::vector<std::string>& lines, std::vector<double>& times,
                                std::vector<double>& efficiency, std::vector<double>& inflow,
                                std::vector<double>& outflow, DuvaneCase* session, int nonOrthoCorrectors,
                                std::map<std::string, float>& pending)
{
    // Code that needs both mutexes must take them in this order, or two threads could wait for
    // each other forever.
    std::lock_guard<std::mutex> residualsGuard(job.residualsLock);
    std::lock_guard<std::mutex> monitoredGuard(job.monitoredLock);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> words = splitLines(lines, i);
        parseSolverOutput<double>(words, times, efficiency, inflow, outflow, session, nonOrthoCorrectors, pending);
        double value;
        if (words.size() == 3 && words[0] == "deltaT" && words[1] == "=") {
            if (!leadingNumber(words[2], value)) continue;
            // pending is not emptied, so a field without a new residual is copied again with its
            // last value. When the step above cannot be read, the job keeps its old residuals
            // until the next readable "deltaT" line.
            for (const auto& entry : pending) job.residuals[entry.first] = entry.second;
            job.monitored["deltaT"] = static_cast<float>(value);
        } else if (words.size() >= 5 && words[0] == "PIMPLE:") {
            // v1912 writes the summaries in lower case ("converged in 2 iterations", "not converged within 50").
            const std::string& w2 = words[1];
            // The word count goes with the place of the number: "PIMPLE: converged in 2
            // iterations" has five words and 2 at index 3, "PIMPLE: not converged within 50
            // iterations" has six and 50 at index 4.
            const bool converged = words.size() == 5 && (w2 == "Converged" || w2 == "converged");
            const bool notConverged = words.size() == 6 && (w2 == "Not" || w2 == "not");
            if (!converged && !notConverged) continue;
            if (leadingNumber(words[converged ? 3 : 4], value)) job.monitored["outer_iter"] = static_cast<float>(value);
        }
    }
}
