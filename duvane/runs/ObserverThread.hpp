#pragma once
// The observer thread that a calculation run keeps beside each solver run: started just before
// the solver, finished (stop flag set, thread joined) after the solver and its log extraction.
#include <atomic>
#include <string>
#include <thread>

#include "runs/StationaryObserver.hpp"

class ObserverThread
{
public:
    ObserverThread() = default;
    ObserverThread(const ObserverThread&) = delete;
    ObserverThread& operator=(const ObserverThread&) = delete;
    // Finishes a thread still running.
    ~ObserverThread();

    // The observer of speedline s (from 0) of the stationary case in caseDir; the log directory is
    // caseDir + "logRun/". The setup, and the watch when given, must outlive the thread.
    void startStationary(DuvaneCase& session, const DUVA::NYRAFile& setup, const std::string& caseDir, int job,
                         int speedline, const ObserverPacing& pacing = {}, DivergenceWatch* watch = nullptr);
    // The observer of transient point p of speedline s (both from 0), below caseDir + "transient/<s+1>_<p+1>".
    void startTransient(DuvaneCase& session, const DUVA::NYRAFile& setup, const std::string& caseDir, int job,
                        int speedline, int point, const ObserverPacing& pacing = {}, DivergenceWatch* watch = nullptr);

    // Sets the stop flag and waits for the thread; nothing when none runs.
    void finish();
    bool started() const { return thread.joinable(); }
    // Simulated time at which the transient point converged, 0 when it did not; valid after finish().
    double convergedTime() const { return converged; }

private:
    StopSignal stop;
    double converged = 0.0;
    std::thread thread;
};
