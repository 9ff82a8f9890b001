/*
 * Turns the text that a running steady solver prints into the job's progress record, and sends
 * "next" once converged reports that a point has settled. Lines go from SolverOutputReader::take
 * to StationaryObserverState::processBatch, which extends the sample vectors and updates the
 * record. endOfCycle works from those vectors and that record, so it has nothing to act on before
 * a batch was processed. An observer serves one speedline: its samples, the last tested iteration
 * and the point already sent "next" live in its state object and start afresh with the next
 * observer.
 */
#include "runs/StationaryObserver.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "os/Platform.hpp"
#include "os/Process.hpp"
#include "runs/Convergence.hpp"
#include "runs/MonitoredQuantities.hpp"
#include "runs/SolverOutput.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"
#include "runtime/NyraRoutines.hpp"
#include "setup/NYRAFile.hpp"

// The lock covers only the draining of job.output; the splitting works on carry alone. With "a\nb"
// in carry the call returns "a" and leaves "b", which a later "c\n" completes to "bc".
std::vector<std::string> SolverOutputReader::take(DuvaneJob& job)
{
    {
        std::lock_guard<std::mutex> guard(job.outputLock);
        std::streambuf* buffer = job.output.rdbuf();
        char chunk[65536];
        for (;;) {
            const std::streamsize n = buffer->sgetn(chunk, sizeof chunk);
            if (n > 0) carry.append(chunk, static_cast<size_t>(n));
            // A short read means that the buffer has run empty; a full chunk may have more behind
            // it.
            if (n < static_cast<std::streamsize>(sizeof chunk)) break;
        }
        // Drops any end-of-file or fail state, which would make later formatted reads and writes
        // on the stream do nothing.
        job.output.clear();
    }
    std::vector<std::string> lines;
    size_t begin = 0;
    for (size_t feed = carry.find('\n'); feed != std::string::npos; feed = carry.find('\n', begin)) {
        lines.emplace_back(carry, begin, feed - begin);
        begin = feed + 1;
    }
    carry.erase(0, begin);
    return lines;
}

// Keeps indices rather than probes because publish builds directory names from them. The setup is
// held by reference and must outlive this object.
MonitoredSources::MonitoredSources(const DUVA::NYRAFile& setup) : setup(setup)
{
    for (size_t i = 0; i < setup.efficiencyProbes.size(); ++i)
        if (setup.efficiencyProbes[i].monitored) efficiencyProbes.push_back(static_cast<int>(i));
    for (size_t i = 0; i < setup.forcesProbes.size(); ++i)
        if (setup.forcesProbes[i].monitored) forcesProbes.push_back(static_cast<int>(i));
    for (size_t i = 0; i < setup.probes.size(); ++i)
        if (setup.probes[i].monitored) probes.push_back(static_cast<int>(i));
}

// Directories count from 0 but the published prefixes from 1: efficiency probe 2 is read from
// "efficiency-2" and gets the prefix "3_". root must end with a separator, as none is added here.
void MonitoredSources::publish(DuvaneJob& job, const std::string& root, const std::string& timeDir) const
{
    const std::string sep(1, os::pathsep);
    const std::string base = root + "postProcessing" + sep;
    for (int i : efficiencyProbes)
        parseCSV(base + "efficiency-" + std::to_string(i) + sep + timeDir + sep + "efficiency.csv", job,
                 std::to_string(i + 1) + "_");
    for (int i : forcesProbes)
        parseCSV(base + "forces-" + std::to_string(i) + sep + timeDir + sep + "NYRAForceCoeffs.csv", job,
                 std::to_string(i + 1) + "_");
    for (int i : probes)
        for (const std::string& field : setup.probes[i].fields)
            parseProbe(base + "probe-" + std::to_string(i) + sep + timeDir + sep + field, field, job,
                       std::to_string(i + 1) + "_");
}

std::string withSeparator(std::string dir)
{
    if (dir.empty() || dir.back() != os::pathsep) dir += os::pathsep;
    return dir;
}

int wholeSeconds(double seconds)
{
    // NaN has to go first: it fails both comparisons below and would reach the cast, which is
    // undefined for values that an int cannot hold. Infinities end at the limits.
    if (std::isnan(seconds)) return 0;
    if (seconds >= 2147483647.0) return 2147483647;
    if (seconds <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(seconds);
}

namespace {

// Returns a copy, or the fallback for an index past the end, so a speedline without an entry reads
// as 0 or as an empty list.
template <class T>
T at(const std::vector<T>& list, size_t i, T fallback = T())
{
    return i < list.size() ? list[i] : fallback;
}

// Has an entry for every efficiency probe, checked or not, because its size also serves as the
// number of efficiency values per iteration.
std::vector<bool> convergenceMask(const DUVA::NYRAFile& setup)
{
    std::vector<bool> mask;
    for (const auto& probe : setup.efficiencyProbes) mask.push_back(probe.convergenceCheck);
    return mask;
}

}  // namespace

StationaryObserverState::StationaryObserverState(DuvaneCase& session, const DUVA::NYRAFile& setup,
                                                 std::string caseDir, std::string logDir, DuvaneJob& job,
                                                 int jobIndex, int speedline, ObserverPacing::Command command,
                                                 DivergenceWatch* watch)
    : mask(convergenceMask(setup)),
      session(session),
      setup(setup),
      caseDir(withSeparator(std::move(caseDir))),
      logDir(withSeparator(std::move(logDir))),
      job(job),
      jobIndex(jobIndex),
      speedline(speedline),
      command(std::move(command)),
      sources(setup),
      watch(watch)
{
    const int last = setup.lastSpeedlineWithPoints();
    job.progress.totalEndIteration = last < 0 ? 0 : at(setup.speedlineEndIterations, static_cast<size_t>(last));
}

void StationaryObserverState::processBatch(const std::vector<std::string>& lines, double elapsedSeconds)
{
    parseStationarySolverOutput(job, lines, times, efficiency, inflow, outflow, &session, setup.nonOrthoCorrectors);
    // A diverged point ends the solver: its later iterations and points would start from its flow.
    // The calculation run names the point once the solver has ended.
    if (watch && watch->lines(lines))
        if (const long long child = os::load_handle(job.child)) os::kill_child(child);

    // times starts with a 0 entry, so N - 1 iterations have begun. The latest counts only when all
    // its P efficiency values are in: with times {0, 1, 2, 3} and P = 2, six values give Z = 3,
    // but five give Z = 2.
    const size_t N = times.size(), P = mask.size();
    int Z = 0;
    if (efficiency.size() == (N - 1) * P)
        Z = times.back();
    else if (N >= 2)
        Z = times[N - 2];
    JobProgress& progress = job.progress;
    progress.totalIteration = Z;
    lastIteration = Z;

    const size_t s = static_cast<size_t>(speedline);
    const int speedlineStart = at(setup.speedlineStartIterations, s);
    bool pointKnown = false;
    if (Z > 0) {
        progress.speedline = speedline;
        progress.speedlineIteration = Z - speedlineStart;
        progress.speedlineIterations = at(setup.speedlineIterationCounts, s);
        const std::vector<int> ends = at(setup.pointEndIterations, s);
        // Needs ascending ends; an end belongs to its own point. With ends {100, 250}, Z = 100 is
        // still point 0, while Z = 101 is point 1 at its iteration 1.
        const size_t n = static_cast<size_t>(std::lower_bound(ends.begin(), ends.end(), Z) - ends.begin());
        // An iteration beyond the last point's end has no point: the point fields keep their values.
        if (n < ends.size()) {
            pointKnown = true;
            progress.point = static_cast<int>(n);
            progress.pointIteration = Z - (n == 0 ? speedlineStart : ends[n - 1]);
            progress.pointIterations = at(at(setup.iterations, s), n);
        }
    }

    sources.publish(job, caseDir, std::to_string(speedlineStart));

    if (progress.totalIteration > 0) {
        const int elapsed = wholeSeconds(std::floor(elapsedSeconds));
        progress.speedlineElapsed = elapsed;
        // Seconds per entry of times, both counted by this observer alone, so the pace of earlier
        // speedlines has no part in it.
        const double rate = static_cast<double>(elapsed) / static_cast<double>(N);
        if (pointKnown)
            progress.pointRemaining = wholeSeconds((progress.pointIterations - progress.pointIteration) * rate);
        progress.speedlineRemaining =
            wholeSeconds((progress.speedlineIterations - progress.speedlineIteration) * rate);
        // The gaps between the later speedlines that have points are not iterated.
        int laterSpeedlines = 0;
        for (int k = speedline + 1; k < setup.numberOfSpeedlines; ++k) laterSpeedlines += setup.hasPoints(k) ? 1 : 0;
        // One iterationGcd is taken off per later speedline with points: with an end of 1000, Z =
        // 400, two such speedlines and a gcd of 10, 580 iterations remain.
        const double later = static_cast<double>(laterSpeedlines) * setup.iterationGcd;
        progress.totalRemaining =
            wholeSeconds((static_cast<double>(progress.totalEndIteration - progress.totalIteration) - later) * rate);
    }
}

void StationaryObserverState::endOfCycle()
{
    // Written before the running check, so a stopped job still gets an estimate from its last
    // cycle.
    writeEstimate();
    // A stop request (abort, exit, quitwrite) ends the point, not its convergence.
    if (!job.running) {
        reportStop();
        return;
    }
    if (setup.convergenceCheck) convergenceStep();
}

void StationaryObserverState::reportStop()
{
    if (stopReported || lastIteration <= 0) return;
    stopReported = true;
    Info(session) << "Working point #" << job.progress.point + 1 << " stopped after " << job.progress.pointIteration
                  << " iterations.";
}

void StationaryObserverState::writeEstimate()
{
    // Three entries are the starting 0 and two iterations.
    if (times.size() >= 3) writeTimeEstimate(logDir, speedline, start, job.progress.totalRemaining);
}

void StationaryObserverState::convergenceStep()
{
    if (std::find(mask.begin(), mask.end(), true) == mask.end()) return;
    JobProgress& progress = job.progress;
    const int total = progress.totalIteration;
    if (total == lastTested) return;
    // Signed 64-bit values keep N - W - 2 from wrapping before the check below has ruled out a
    // negative result.
    const long long N = static_cast<long long>(times.size());
    const long long W = setup.averagingWindow;
    const long long P = static_cast<long long>(mask.size());
    // A window of no iterations holds no evidence: such a setup never ends a point early.
    if (W < 1 || W + 1 >= N) return;
    if (progress.pointIteration == progress.pointIterations) return;
    // The window must hold this point's own iterations: right after a point change it would judge
    // the previous point's settled samples. A point that was sent "next" is not sent it again.
    if (progress.pointIteration <= W || progress.point == nextSentForPoint) return;
    // Leaves out the newest iteration, whose values may be incomplete, and spans the W before it.
    // With N = 12, W = 5 and P = 2 the bounds are 10 and 20: five iterations of two values.
    const unsigned first = static_cast<unsigned>((N - W - 2) * P), end = static_cast<unsigned>((N - 2) * P);
    if (converged<int>(times, setup.convergenceCheckTolerance, mask, first, end, efficiency, inflow, outflow)) {
        Info(session) << "Working point #" << progress.point + 1 << " converged after " << progress.pointIteration
                      << " iterations!";
        // Recorded whatever the command returns, so a point gets "next" at most once from this
        // observer.
        nextSentForPoint = progress.point;
        if (command)
            command(session, jobIndex, caseDir, "next");
        else
            command_nyra(session, jobIndex, caseDir, "next");
    }
    lastTested = total;
}

void StationaryObserver(DuvaneCase& session, const DUVA::NYRAFile& setup, std::string caseDir, std::string logDir,
                        int job, int speedline, StopSignal& stop, const ObserverPacing& pacing,
                        DivergenceWatch* watch)
{
    // The state keeps a reference to this job, which must therefore stay in place until the loop
    // returns.
    DuvaneJob* found = session.job(job);
    if (!found) return;
    StationaryObserverState state(session, setup, std::move(caseDir), std::move(logDir), *found, job, speedline,
                                  pacing.command, watch);
    runObserverLoop(*found, state, stop, pacing);
}
