#pragma once
// The observer thread of a transient point's solver run: as the stationary observer, with
// simulated time in place of iterations; residuals reach the job at the next time step, and a
// point that settles over the setup's transient window is ended with "next".
#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "runs/StationaryObserver.hpp"

class TransientObserverState
{
public:
    // Sets the transient start fields of the job's record (end times of the point, its speedline, all).
    TransientObserverState(DuvaneCase& session, const DUVA::NYRAFile& setup, std::string caseDir, std::string logDir,
                           DuvaneJob& job, int jobIndex, int speedline, int point, double& convergedTime,
                           ObserverPacing::Command command = {}, DivergenceWatch* watch = nullptr);

    // With a watch, a batch that shows the point diverged ends the solver (the watch keeps why).
    void processBatch(const std::vector<std::string>& lines, double elapsedSeconds);
    // As the stationary observer's: the stop of the point in place of the convergence step once
    // the job no longer runs.
    void endOfCycle();
    void writeEstimate();
    void convergenceStep();
    // Says once at which simulated time a stop request ended the point; nothing before its first step.
    void reportStop();

    std::chrono::system_clock::time_point start = std::chrono::system_clock::now();
    std::vector<double> times{0.0};
    std::vector<double> efficiency, inflow, outflow;
    std::map<std::string, float> pending;
    std::vector<bool> mask;
    std::vector<double> speedlineSums;
    double lastTested = 0.0;
    bool hasConverged = false;
    bool stopReported = false;

private:
    double endTime(size_t speedline, size_t point) const;

    DuvaneCase& session;
    const DUVA::NYRAFile& setup;
    std::string caseDir, logDir, pointDir;
    DuvaneJob& job;
    int jobIndex, speedline, point;
    double& convergedTime;
    ObserverPacing::Command command;
    MonitoredSources sources;
    DivergenceWatch* watch;
};

// Thread body for point (from 0) of speedline; convergedTime receives the simulated time at which
// the point converged and stays as it was otherwise. The case directory is the stationary case's.
void TransientObserver(DuvaneCase& session, const DUVA::NYRAFile& setup, std::string caseDir, std::string logDir,
                       int job, int speedline, int point, StopSignal& stop, double& convergedTime,
                       const ObserverPacing& pacing = {}, DivergenceWatch* watch = nullptr);
