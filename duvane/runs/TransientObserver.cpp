/*
 * Turns the solver output of one transient point into progress figures and remaining-time
 * estimates, and ends the point early once its monitored values settle. A state object first
 * stores the planned end times in the job's record. Batches of log lines then extend its shared
 * lists of times and probe values, from which the progress is computed. The end of a cycle reads
 * the same lists and that progress to write the estimate and test convergence, so it relies on the
 * batch having been processed before it.
 */
#include "runs/TransientObserver.hpp"

#include <algorithm>
#include <cmath>

#include "os/Platform.hpp"
#include "os/Process.hpp"
#include "runs/Divergence.hpp"
#include "runs/Convergence.hpp"
#include "runs/SolverOutput.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"
#include "runtime/NyraRoutines.hpp"
#include "setup/NYRAFile.hpp"

TransientObserverState::TransientObserverState(DuvaneCase& session, const DUVA::NYRAFile& setup, std::string caseDir,
                                               std::string logDir, DuvaneJob& job, int jobIndex, int speedline,
                                               int point, double& convergedTime, ObserverPacing::Command command,
                                               DivergenceWatch* watch)
    : session(session),
      setup(setup),
      caseDir(withSeparator(std::move(caseDir))),
      logDir(withSeparator(std::move(logDir))),
      job(job),
      jobIndex(jobIndex),
      speedline(speedline),
      point(point),
      convergedTime(convergedTime),
      command(std::move(command)),
      sources(setup),
      watch(watch)
{
    // One flag per efficiency probe. The length of this list is also the number of values per time
    // step that convergenceStep assumes when it computes offsets.
    for (const auto& probe : setup.efficiencyProbes) mask.push_back(probe.convergenceCheck);
    // The parameter caseDir was moved from in the initializer list, so the member has to be read
    // here. Indices count from 0 and folders from 1: speedline 0, point 2 gives "transient/1_3"
    // below the case directory.
    pointDir = this->caseDir + "transient" + os::pathsep + std::to_string(speedline + 1) + "_" +
               std::to_string(point + 1) + os::pathsep;
    double all = 0;
    for (size_t s = 0; s < setup.transientTimes.size(); ++s) {
        double sum = 0;
        for (size_t p = 0; p < setup.transientTimes[s].size(); ++p) sum += endTime(s, p);
        speedlineSums.push_back(sum);
        all += sum;
    }
    const size_t s = static_cast<size_t>(speedline);
    JobProgress& progress = job.progress;
    progress.transientPoint = point;
    progress.transientPointEndTime = static_cast<float>(endTime(s, static_cast<size_t>(point)));
    progress.transientSpeedline = speedline;
    progress.transientSpeedlineEndTime = static_cast<float>(s < speedlineSums.size() ? speedlineSums[s] : 0.0);
    progress.transientEndTime = static_cast<float>(all);
}

// Indices outside the setup's table give 0, so a point without a planned time adds nothing to the
// sums.
double TransientObserverState::endTime(size_t s, size_t p) const
{
    if (s >= setup.transientTimes.size() || p >= setup.transientTimes[s].size()) return 0.0;
    return setup.transientTimes[s][p].valueSI();
}

void TransientObserverState::processBatch(const std::vector<std::string>& lines, double elapsedSeconds)
{
    parseTransientSolverOutput(job, lines, times, efficiency, inflow, outflow, &session, setup.nonOrthoCorrectors,
                               pending);
    // A diverged point ends the solver: its later steps would go on from the diverged flow.
    if (watch && watch->lines(lines))
        if (const long long child = os::load_handle(job.child)) os::kill_child(child);
    JobProgress& progress = job.progress;
    // The list starts with the entry 0.0, so a second entry means that the solver has reported a
    // step.
    const float pointTime = times.size() > 1 ? static_cast<float>(times.back()) : 0.0f;
    progress.transientPointTime = pointTime;
    // Float steps, each sum taken in double.
    float sum = pointTime;
    // Earlier points count with their full planned time, even if they converged sooner. With
    // points of 0.1 s each, the third point at 0.04 s puts the speedline at 0.24 s.
    for (int p = 0; p < point; ++p)
        sum = static_cast<float>(static_cast<double>(sum) + endTime(static_cast<size_t>(speedline), static_cast<size_t>(p)));
    progress.transientSpeedlineTime = sum;
    for (int s = 0; s < speedline && static_cast<size_t>(s) < speedlineSums.size(); ++s)
        sum = static_cast<float>(static_cast<double>(sum) + speedlineSums[static_cast<size_t>(s)]);
    progress.transientTime = sum;

    sources.publish(job, pointDir, "0");

    // Before the first step there is no time to divide by, and the earlier estimates stay as they
    // are.
    if (pointTime > 0) {
        const int elapsed = wholeSeconds(std::floor(elapsedSeconds));
        progress.transientPointElapsed = elapsed;
        // Wall-clock seconds per simulated second. For example, 120 s spent on 0.04 s give 3000,
        // so a point ending at 0.1 s has 0.06 * 3000 = 180 s left.
        const double rate = static_cast<double>(elapsed) / times.back();
        progress.transientPointRemaining =
            wholeSeconds((static_cast<double>(progress.transientPointEndTime.load()) - pointTime) * rate);
        progress.transientSpeedlineRemaining = wholeSeconds(
            (static_cast<double>(progress.transientSpeedlineEndTime.load()) - progress.transientSpeedlineTime.load()) *
            rate);
        progress.transientRemaining = wholeSeconds(
            (static_cast<double>(progress.transientEndTime.load()) - progress.transientTime.load()) * rate);
    }
}

void TransientObserverState::endOfCycle()
{
    // Comes before the stop check, so a stopped point still gets its estimate written.
    writeEstimate();
    // A stop request (abort, exit, quitwrite) ends the point, not its convergence.
    if (!job.running) {
        reportStop();
        return;
    }
    if (setup.convergenceCheck) convergenceStep();
}

void TransientObserverState::reportStop()
{
    // A job that has stopped can bring endOfCycle here repeatedly; the flag keeps the message to
    // one.
    if (stopReported || times.size() < 2) return;
    stopReported = true;
    Info(session) << "Working point #" << point + 1 << " stopped after " << times.back() << " simulated seconds.";
}

void TransientObserverState::writeEstimate()
{
    if (times.size() >= 3) writeTimeEstimate(logDir, speedline, start, job.progress.transientRemaining);
}

void TransientObserverState::convergenceStep()
{
    if (std::find(mask.begin(), mask.end(), true) == mask.end()) return;
    // Converged once: a later test would move the reported time of convergence.
    if (hasConverged) return;
    const double t = static_cast<double>(job.progress.transientPointTime.load());
    // Without a new step since the last test there is nothing new to judge. The initial value 0
    // also covers the time before the first step.
    if (t == lastTested) return;
    const size_t M = times.size(), P = mask.size();
    if (M < 3) return;
    // The tested window ends at the last step but one; the newest step is left out.
    const double u = times[M - 2];
    // The window in seconds at the speedline's speed, as its function objects average.
    DimensionedTime window = setup.transientWindow;
    const size_t s = static_cast<size_t>(speedline);
    // Set on a local copy, since the setup is shared and constant. The sign of the speed only
    // gives the direction of rotation, and a window length must not be negative.
    window.refValue() = s < setup.minimumAngularSpeed.size() ? std::fabs(setup.minimumAngularSpeed[s]) : 0.0;
    const double W = window.valueSI();
    // A window of no time holds one step at most: such a setup never ends a point early.
    if (!(W > 0) || !(u > W)) return;
    if (t == endTime(static_cast<size_t>(speedline), static_cast<size_t>(point))) return;
    // Finds the first step inside the window, skipping the initial 0.0, which has no probe values.
    // That entry is also why the offsets below are one step lower. With times 0, 1, 2, 3, 4, W =
    // 1.5 and P = 2, u is 3 and the search for 1.5 gives j = 2, so a = 2 and b = 6: the values of
    // steps 2 and 3.
    const auto first = std::lower_bound(times.begin() + 1, times.begin() + static_cast<long>(M - 1), u - W);
    const size_t j = static_cast<size_t>(first - times.begin());
    const unsigned a = static_cast<unsigned>((j - 1) * P), b = static_cast<unsigned>((M - 2) * P);
    if (converged<double>(times, setup.convergenceCheckTolerance, mask, a, b, efficiency, inflow, outflow)) {
        // Writes through the reference to the caller's variable, which must therefore outlive this
        // object.
        convergedTime = t;
        hasConverged = true;
        Info(session) << "Working point #" << point + 1 << " converged after " << convergedTime
                      << " simulated seconds!";
        if (command)
            command(session, jobIndex, caseDir, "next");
        else
            command_nyra(session, jobIndex, caseDir, "next");
    }
    lastTested = t;
}

void TransientObserver(DuvaneCase& session, const DUVA::NYRAFile& setup, std::string caseDir, std::string logDir,
                       int job, int speedline, int point, StopSignal& stop, double& convergedTime,
                       const ObserverPacing& pacing, DivergenceWatch* watch)
{
    DuvaneJob* found = session.job(job);
    // An unknown job leaves convergedTime untouched.
    if (!found) return;
    TransientObserverState state(session, setup, std::move(caseDir), std::move(logDir), *found, job, speedline, point,
                                 convergedTime, pacing.command, watch);
    runObserverLoop(*found, state, stop, pacing);
}
