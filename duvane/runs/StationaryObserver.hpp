#pragma once
// The observer thread of a steady solver run: once a wake it takes the solver's new output lines
// from the job, parses them, publishes residuals, monitored quantities and the progress record;
// once a cycle it writes the time estimate and ends a converged operating point with "next".
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "runs/Divergence.hpp"
#include "runs/StopSignal.hpp"
#include "runtime/DuvaneJob.hpp"

class DuvaneCase;
namespace DUVA {
class NYRAFile;
}

// How often an observer wakes and what it calls; the defaults are those of a real run.
struct ObserverPacing
{
    using Command = std::function<int(DuvaneCase&, int, std::string, std::string)>;

    std::chrono::milliseconds wake{1000};
    int wakesPerCycle = 60;
    // Replaces the sleep of a wake when set (tests step the observer with it).
    std::function<void()> sleep;
    // Receives "next"; command_nyra when empty.
    Command command;
};

// The complete lines that the job's output holds beyond what was taken before; an unterminated
// end stays in the carry until its line feed arrives.
class SolverOutputReader
{
public:
    std::vector<std::string> take(DuvaneJob& job);

private:
    std::string carry;
};

// Every file that an observer reads below postProcessing for the monitored probes of a setup.
struct MonitoredSources
{
    MonitoredSources(const DUVA::NYRAFile& setup);
    // Publishes them from postProcessing below root, in the time directory timeDir.
    void publish(DuvaneJob& job, const std::string& root, const std::string& timeDir) const;

    std::vector<int> efficiencyProbes, forcesProbes, probes;
    const DUVA::NYRAFile& setup;
};

// The directory with a trailing path separator.
std::string withSeparator(std::string dir);
// Whole seconds, stored truncated toward zero, kept within the range of the record's int fields.
int wholeSeconds(double seconds);

// The state of one stationary observer. The thread function drives it; tests drive it directly.
class StationaryObserverState
{
public:
    // Sets totalEndIteration of the job's record.
    // With a watch, a batch that shows a diverged point ends the solver (the watch keeps the point).
    StationaryObserverState(DuvaneCase& session, const DUVA::NYRAFile& setup, std::string caseDir, std::string logDir,
                            DuvaneJob& job, int jobIndex, int speedline, ObserverPacing::Command command = {},
                            DivergenceWatch* watch = nullptr);

    // Parses a batch and updates residuals, progress, monitored quantities and the estimates.
    void processBatch(const std::vector<std::string>& lines, double elapsedSeconds);
    // The work after the wakes of a cycle: time estimate, then the convergence step when enabled;
    // once the job no longer runs, the stop of the point in place of the convergence step.
    void endOfCycle();
    void writeEstimate();
    void convergenceStep();
    // Says once at which iteration a stop request ended the point; nothing before its first iteration.
    void reportStop();

    std::chrono::system_clock::time_point start = std::chrono::system_clock::now();
    std::vector<int> times{0};
    std::vector<double> efficiency, inflow, outflow;
    std::vector<bool> mask;
    int lastTested = 0;
    int nextSentForPoint = -1;
    // The latest complete iteration parsed by this observer, 0 before the first.
    int lastIteration = 0;
    bool stopReported = false;

private:
    DuvaneCase& session;
    const DUVA::NYRAFile& setup;
    std::string caseDir, logDir;
    DuvaneJob& job;
    int jobIndex, speedline;
    ObserverPacing::Command command;
    MonitoredSources sources;
    DivergenceWatch* watch;
};

// Thread body: follows the job's output while it runs until stop is set. The job is looked up by
// its index once; without it, or when the job is not running, the observer ends at once.
void StationaryObserver(DuvaneCase& session, const DUVA::NYRAFile& setup, std::string caseDir, std::string logDir,
                        int job, int speedline, StopSignal& stop, const ObserverPacing& pacing = {},
                        DivergenceWatch* watch = nullptr);

// The wake loop shared by both observers: up to wakesPerCycle wakes while the job runs and stop is
// clear, each reading and processing the new lines, then the cycle's work; stop is seen after a wake,
// and setting it ends the wake's sleep at once. Lines left at the end are processed last.
template <class State>
void runObserverLoop(DuvaneJob& job, State& state, StopSignal& stop, const ObserverPacing& pacing)
{
    SolverOutputReader reader;
    const auto started = std::chrono::steady_clock::now();
    while (job.running) {
        if (stop) break;
        for (int wake = 0; wake < pacing.wakesPerCycle && job.running && !stop; ++wake) {
            if (pacing.sleep)
                pacing.sleep();
            else
                stop.waitFor(pacing.wake);
            const std::vector<std::string> lines = reader.take(job);
            if (lines.empty()) continue;
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
            state.processBatch(lines, elapsed.count());
        }
        state.endOfCycle();
    }
    // What the solver wrote after the last wake (it may have ended between two).
    const std::vector<std::string> rest = reader.take(job);
    if (!rest.empty()) {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        state.processBatch(rest, elapsed.count());
    }
}
