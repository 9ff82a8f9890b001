/*
 * Runs one observer at a time on a background thread. Each start first finishes the previous
 * thread, then resets the shared stop flag and launches the new one; finish sets the flag and
 * joins.
 */
#include "runs/ObserverThread.hpp"

#include "runs/TransientObserver.hpp"

ObserverThread::~ObserverThread() { finish(); }

void ObserverThread::startStationary(DuvaneCase& session, const DUVA::NYRAFile& setup, const std::string& caseDir,
                                     int job, int speedline, const ObserverPacing& pacing, DivergenceWatch* watch)
{
    finish();
    // Resetting only after the join matters: an earlier reset could hide the stop request from the
    // old thread.
    stop.reset();
    const std::string dir = withSeparator(caseDir);
    thread = std::thread([&session, &setup, dir, job, speedline, pacing, watch, this] {
        StationaryObserver(session, setup, dir, dir + "logRun/", job, speedline, stop, pacing, watch);
    });
}

void ObserverThread::startTransient(DuvaneCase& session, const DUVA::NYRAFile& setup, const std::string& caseDir,
                                    int job, int speedline, int point, const ObserverPacing& pacing,
                                    DivergenceWatch* watch)
{
    finish();
    stop.reset();
    converged = 0.0;
    const std::string dir = withSeparator(caseDir);
    // The thread writes converged through this object, so its value may be read only after the
    // join.
    thread = std::thread([&session, &setup, dir, job, speedline, point, pacing, watch, this] {
        TransientObserver(session, setup, dir, dir + "logRun/", job, speedline, point, stop, converged, pacing,
                          watch);
    });
}

void ObserverThread::finish()
{
    if (!thread.joinable()) return;
    stop.set();
    thread.join();
}
