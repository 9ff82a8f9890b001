/*
 * Runs the steady operating points of each speedline and then, if the setup asks for them, the
 * transient ones, starting the OpenFOAM programs one after another. calc_nyra_run checks the
 * session and job and hands over to run(), which sets the shared state (directory, process count,
 * run number N, known times) that the other methods rely on. runSpeedline finds the iteration to
 * resume from, edits the case files, prepares the mesh, and solves while an observer thread feeds
 * a divergence watch. A diverged point is set aside and recorded, so later speedlines can still be
 * calculated, and the run reports it at its end. Step results travel upwards as codes: -1 means go
 * on, 0 done, 1 failed and 3 stopped.
 */
#include "runs/CalculationRun.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <sstream>

#include "casewriter/CaseWriter.hpp"
#include "dictionary/CaseFiles.hpp"
#include "mesh/CGNSFile.hpp"
#include "mesh/MeshConverter.hpp"
#include "mesh/OpenFOAMMesh.hpp"
#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "os/Numbers.hpp"
#include "os/Platform.hpp"
#include "os/Process.hpp"
#include "runs/CalculationSchedule.hpp"
#include "runs/CaseFolders.hpp"
#include "runs/Divergence.hpp"
#include "runs/MonitoredQuantities.hpp"
#include "runs/ObserverThread.hpp"
#include "runs/ResumeTimes.hpp"
#include "runs/TimeFolders.hpp"
#include "runs/ResultTables.hpp"
#include "runtime/CaseEditing.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/DuvaneJob.hpp"
#include "runtime/FoamLookup.hpp"
#include "runtime/MessageStream.hpp"
#include "runtime/NyraRoutines.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

namespace {

// Stage values passed to execure_udfs: the first two surround the whole run, the last two one
// speedline that has points.
constexpr int beforeCalculationHook = 16;
constexpr int afterCalculationHook = 32;
constexpr int beforeEverySpeedlineHook = 256;
constexpr int afterEverySpeedlineHook = 512;

// A file that cannot be opened gives the same empty string as an empty file, so callers treat a
// log that does not exist yet as one without content.
std::string read_whole(const std::string& path)
{
    // Binary mode keeps the text's length equal to the file's length in bytes; runSpeedline uses
    // that length as an offset into the error log.
    os::file in(path, std::ios_base::in | std::ios_base::binary);
    if (!in.is_open()) return "";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

namespace {

// Returns a copy, or the fallback when the index is negative or past the end: for the list 20, 40
// the index 2 gives 0. Because an inner miss yields an empty list, nested calls are valid for
// speedlines and points the setup does not hold.
template <class T>
T at(const std::vector<T>& list, int i, T fallback = T())
{
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : fallback;
}

}  // namespace

// Removes from a solver log what a resumed run will write again. An empty time empties the log
// down to one newline; otherwise the log is cut before the first line of that time, and left
// untouched if there is no such line.
void cutSolverLog(const std::string& path, const std::string& time)
{
    const std::string text = read_whole(path);
    size_t cut = 0;
    if (!time.empty()) {
        const std::string marker = "Time = " + time;
        cut = std::string::npos;
        // The search starts at 1 so that the character before a match can be read.
        for (size_t found = text.find(marker, 1); found != std::string::npos; found = text.find(marker, found + 1)) {
            const size_t after = found + marker.size();
            // "Time = 101" is not the line of iteration 1010.
            const bool wholeNumber = after >= text.size() || !std::isdigit(static_cast<unsigned char>(text[after]));
            // The character before must be white space, which rejects the "Time = " inside
            // "ExecutionTime = 101".
            if (std::isspace(static_cast<unsigned char>(text[found - 1])) && wholeNumber) {
                cut = found;
                break;
            }
        }
        if (cut == std::string::npos) return;
    }
    os::init_file(nullptr, path, text.substr(0, cut) + "\n");
}

CalculationRun::CalculationRun(DuvaneCase& session, DuvaneJob& job, int jobIndex, const NYRAInputfile& setup,
                               std::string dir, const std::map<std::string, std::string>& env,
                               const CalculationOptions& options)
    : session(session), job(job), setup(setup), dir(std::move(dir)), env(env), options(options), jobIndex(jobIndex)
{
}

// The flag is asked again before each step, so a stop request takes effect between two programs
// and not only at the end of a speedline.
bool CalculationRun::running() const { return job.running.load(); }

// Runs one program without MPI and logs it under the given name. False means refused, failed or
// stopped; noteStop records the last case so that stopReported can tell it from a failure.
bool CalculationRun::serial(const std::string& program, const std::vector<std::string>& args,
                            const std::string& workDir, const std::string& logName, bool append)
{
    // Looked at again before each program: a folder may have become a link since the step began.
    if (refuse_linked_case_folder(session, dir, setup, "calculation")) return false;
    return noteStop(job.executeSerial(program, args, env, workDir, L + "all.log", "", L + "solve-out-" + logName,
                                      L + "solve-err-" + logName,
                                      append ? DuvaneJob::LogAppend : DuvaneJob::LogOverwrite, DuvaneJob::OutDiscard));
}

// Runs the solver's yPlus post-processing once for each point end of speedline s that has a
// folder. The first run overwrites the log and the later ones append to it.
bool CalculationRun::yPlusOfPoints(const std::string& program, int s, const std::string& logName)
{
    const auto& ends = at(setup.pointEndIterations, s - 1);
    bool append = false;
    for (int end : ends) {
        const std::string time = std::to_string(end);
        if (!os::is_directory(dir + time)) continue;  // a point not reached
        if (!serial(program, {"-postProcess", "-func", "yPlus", "-time", time}, dir, logName, append)) return false;
        append = true;
        const std::string base = dir + "postProcessing" + os::pathsep + "yPlus" + os::pathsep;
        std::vector<std::string> starts;
        // No yPlus folder, or one that cannot be listed, is no failure: the point just gets no
        // renamed table.
        if (!os::is_directory(base) || !os::list_files(&session, base, starts, false, true, false)) continue;
        for (const auto& start : starts) {
            const std::string table = base + start + os::pathsep + "yPlus.dat";
            // The table takes the point's end into its name, for example yPlus_40.dat for
            // iteration 40, before the next point's run can write a yPlus.dat in the same folder.
            if (os::path_exists(table))
                os::rename_file(&session, table, base + start + os::pathsep + "yPlus_" + time + ".dat");
        }
    }
    return true;
}

// Passes the result through unchanged and only remembers that a failed program was ended by a
// request. The mark stays set until runSpeedline clears it for a diverged point.
bool CalculationRun::noteStop(bool ok)
{
    if (!ok && os::child_stopped_on_request()) stopped = true;
    return ok;
}

// Like serial, but started on P processes with the setup's hosts and core binding. With capture
// the output is also kept for the job, as the solver's run needs.
bool CalculationRun::parallel(const std::string& program, const std::vector<std::string>& args,
                              const std::string& workDir, const std::string& logName, bool append, bool capture)
{
    if (refuse_linked_case_folder(session, dir, setup, "calculation")) return false;
    return noteStop(job.executeParallel(P, setup.bindToCore, setup.hosts, program, args, env, workDir,
                                        L + "all.log", L + "solve-out-" + logName, L + "solve-err-" + logName,
                                        append ? DuvaneJob::LogAppend : DuvaneJob::LogOverwrite,
                                        capture ? DuvaneJob::OutCapture : DuvaneJob::OutDiscard));
}

// Changes values of a case file held by the session and writes the file to the case directory. An
// empty list of entries just writes the file as it stands. An entry that is not found ends the
// edit before the write, while the values set before it stay changed in memory.
bool CalculationRun::editCaseFile(const std::string& key,
                                  const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::lock_guard<std::recursive_mutex> guard(session.filesLock);
    auto found = session.files.find(key);
    if (found == session.files.end() || !found->second) {
        Error(session) << "The case file \"" << key << "\" was not yet created.";
        return false;
    }
    for (const auto& entry : entries) {
        DUVA::Item* item = found->second->getItem(entry.first, 0);
        if (!item) return false;
        item->value = entry.second;
    }
    return found->second->write(&session, dir, DUVA::DEFAULT_FORMAT);
}

// Reads the stopAt value from the session's copy of the file, not from the disk; a file or entry
// that does not exist gives an empty string.
std::string CalculationRun::stopAt(const std::string& key)
{
    std::lock_guard<std::recursive_mutex> guard(session.filesLock);
    auto found = session.files.find(key);
    if (found == session.files.end() || !found->second) return "";
    DUVA::Item* item = find_existing_item(found->second.get(), "stopAt");
    return item ? item->value : "";
}

// Setting an empty text does not reset the stream's error flags, so clear() follows; both happen
// under the lock that guards the output.
void CalculationRun::clearOutput()
{
    std::lock_guard<std::mutex> guard(job.outputLock);
    job.output.str("");
    job.output.clear();
}

// Speedlines and points are counted from 1 in these methods and from 0 in the setup's lists. An
// entry the setup does not hold gives 0.
int CalculationRun::speedlineStart(int s) const { return at(setup.speedlineStartIterations, s - 1); }
int CalculationRun::speedlineEnd(int s) const { return at(setup.speedlineEndIterations, s - 1); }
int CalculationRun::pointEnd(int s, int p) const
{
    return at(at(setup.pointEndIterations, s - 1), p - 1);
}
int CalculationRun::pointsOf(int s) const { return static_cast<int>(at(setup.iterations, s - 1).size()); }

// Writes the angular velocity of speedline s into each rotating frame that a component uses, and
// into the efficiency function objects that take their torque in that frame, so that solver and
// efficiency table work with the same speed.
void CalculationRun::setSpeedlineOmega(int s)
{
    for (int k = 1; k <= setup.numberOfReferenceFrames && k <= static_cast<int>(setup.referenceFrames.size()); ++k) {
        const auto& frame = setup.referenceFrames[k - 1];
        bool used = false;
        // componentFrame counts from 0 while k counts from 1: the frame with index 1 is the entry
        // MRF2.
        for (const auto& component : setup.components) used = used || component.componentFrame == k - 1;
        if (!frame.rotating || !used) continue;
        const std::string w =
            tostring(s - 1 < static_cast<int>(frame.angularVelocity.size()) ? frame.angularVelocity[s - 1].valueSI()
                                                                            : 0.0);
        editCaseFile("constant/MRFProperties", {{format("MRF%d/omega", k), w}});
        for (size_t j = 0; j < setup.efficiencyProbes.size(); ++j) {
            if (setup.efficiencyProbes[j].torqueFrame != k - 1) continue;
            const std::string name = format("efficiency-%d", int(j));
            editCaseFile("system/" + name + ".fun", {{name + "/omega", w}});
        }
    }
}

// Builds the CGNS file anew from the mesh and the fields at each point's end iteration. The old
// file is removed first, so results of an earlier run cannot remain in it.
void CalculationRun::packStationary()
{
    const std::string C = dir + "case_stationary.cgns";
    if (os::path_exists(C)) os::remove_file(&session, C);
    Info(session) << " * packing stationary results to \"" << C << "\"";
    DUVA::meshConvertor<DUVA::OpenFOAMMesh, DUVA::CGNSFile> convertor;
    // The readers and writers report their own failures; fields go only into a written mesh.
    if (!convertor.readMesh(&session, dir, 15) || !convertor.writeMesh(&session, C, DUVA::DEFAULT_FORMAT)) return;
    // Fields are named after speedline and point, so point 2 of speedline 1 becomes "1_2". A point
    // whose fields cannot be read is left out and the others are still packed.
    for (int s = 1; s <= S; ++s) {
        const int points = at(setup.numberOfPoints, s - 1);
        for (int p = 1; p <= points; ++p)
            if (convertor.readFields(&session, dir + std::to_string(pointEnd(s, p)), 0))
                convertor.writeFields(&session, C, format("%d_%d", s, p));
    }
}

// Calculates speedline s from its latest usable iteration to its end. Returns -1 when the run may
// go on, 0 after a stop that asked for a write, 1 on failure and 3 when stopped.
int CalculationRun::runSpeedline(int s)
{
    if (!finishedStudy) Info(session) << "";
    const int start = speedlineStart(s), end = speedlineEnd(s);
    int T = start;
    for (int p = 1; p <= pointsOf(s); ++p) {
        // A point owns the times after the previous point's end up to and including its own. With
        // start 0 and ends 20 and 40, time 20 belongs to point 1 and time 30 to point 2.
        const int low = p == 1 ? start : pointEnd(s, p - 1), high = pointEnd(s, p);
        int a = -1, b = -1;
        for (int t : A)
            if (t > low && t <= high) a = t;
        for (int t : B)
            if (t > low && t <= high) b = t;
        if (a < 0 && b < 0) continue;
        // The case directory already holds a time at least as new, so nothing needs
        // reconstructing. With a = 40 and b = 30 the speedline resumes from 40.
        if (a >= 0 && a >= b) {
            T = a;
            continue;
        }
        // Only the processor directories hold this time. It must be reconstructed now, because
        // decomposePar is called with -force below and replaces those directories.
        T = b;
        if (running()) {
            Info(session) << " * run reconstructPar";
            if (!serial("reconstructPar", {"-time", std::to_string(b)}, dir,
                        format("0-reconstructPar-%d-%d.log", s, p)))
                return 1;
        }
    }

    // A start from iteration 0 is a new calculation, so the force coefficient tables of an earlier
    // one are removed.
    if (T == 0) {
        for (size_t j = 0; j < setup.forcesProbes.size(); ++j) {
            const std::string forces = dir + format("postProcessing/forces-%d/0/", int(j));
            os::remove_file(&session, forces + "NYRAForceCoeffs.csv");
            os::remove_file(&session, forces + "NYRAForceCoeffs-final.csv");
        }
    }

    // These entries must be on disk before any program below starts. Resetting stopAt to "endTime"
    // also matters later: a "writeNow" found after the solver can then only come from a command
    // given during this run. The empty edit of fvSolution writes that file as it stands.
    if (!editCaseFile("system/controlDict", {{"startTime", std::to_string(T)},
                                             {"stopAt", "endTime"},
                                             {"endTime", std::to_string(end)}}) ||
        !editCaseFile("system/fvSolution", {}))
        return 1;
    setSpeedlineOmega(s);

    if (!finishedStudy) Info(session) << "\nRun the stationary calculation for speedline #" << s;
    session.execure_udfs(dir, beforeEverySpeedlineHook);

    bool request = false;
    // The results are packed once, after the last speedline that has points.
    const bool last = s == setup.lastSpeedlineWithPoints() + 1;
    if (T == end) {
        // Keeps log numbers independent of what was resumed: a serial speedline uses three
        // (renumberMesh, solver, yPlus), a parallel one adds decomposePar and reconstructPar.
        N += P < 2 ? 3 : 5;
        if (running() && last && setup.writeCGNS) packStationary();
    } else {
        const auto& initial = at(setup.initialConditions, s - 1);
        // A speedline with its own initial case takes its start fields from there. The log's
        // prefix is a fixed 00, so this optional step uses up no run number.
        if (running() && !initial.caseDir.empty()) {
            Info(session) << " * run mapFields";
            if (!serial("mapFields",
                        {"-consistent", "-mapMethod", "mapNearest", "-sourceTime", initial.time, initial.caseDir}, dir,
                        format("00-mapFields-%d.log", s)))
                return 1;
        }
        // The fields are split at T, after mapFields has worked on the undecomposed case.
        if (running() && P > 1) {
            Info(session) << " * run decomposePar";
            if (!serial("decomposePar", {"-force", "-time", std::to_string(T)}, dir,
                        format("%02d-decomposePar-%d.log", N, s)))
                return 1;
            ++N;
        }
        // With -overwrite the renumbered mesh replaces the present one instead of going into a new
        // time folder.
        if (running()) {
            Info(session) << " * run renumberMesh mesh (" << P << " processes)";
            std::vector<std::string> args = {"-time", std::to_string(T), "-overwrite"};
            if (P > 1) args.push_back("-parallel");
            if (!parallel("renumberMesh", args, dir, format("%02d-renumberMesh-%d.log", N, s))) return 1;
            ++N;
        }
        const std::string program = stationarySolver(setup);
        if (running()) {
            // The command routine reads these while the solver runs, before the observer's first batch.
            int point = 0;
            while (point + 1 < pointsOf(s) && pointEnd(s, point + 1) <= T) ++point;
            // Progress counts speedline and point from 0. With ends 20 and 40, a resume at T = 20
            // has finished the first point and so shows point index 1.
            job.progress.speedline = s - 1;
            job.progress.point = point;
            job.progress.totalIteration = T;

            // Output left by an earlier run must be gone before the observer starts and the
            // solver's output is captured.
            clearOutput();
            // A point too short to leave its start behind ends unsettled: its end is not judged.
            std::vector<PointLimits> limits;
            // One entry per point, in the same order as the point ends handed to the watch, since
            // both lists are matched by position.
            for (int q = 1; q <= pointsOf(s); ++q) {
                PointLimits limit;
                limit.speed = setupSpeedLimit(setup, s, q);
                limit.inflow = setupInflow(setup, s, q);
                limit.inflowIsVolume = setup.incompressible;
                limit.density = setup.referenceDensity.valueSI();
                limit.settles = !setup.averagesUnconvergedStart(at(at(setup.iterations, s - 1), q - 1));
                limits.push_back(limit);
            }
            // Declared before the observer, which holds a pointer to it: locals are destroyed in
            // reverse order, so the watch outlives the observer.
            DivergenceWatch watch(at(setup.pointEndIterations, s - 1), limits, probesAtTheInlets(setup),
                                  setup.USolver.max);
            ObserverThread observer;
            observer.startStationary(session, setup, dir, jobIndex, s - 1, options.pacing, &watch);
            const std::string logName = format("%02d-%s-%d.log", N, program, s);
            // The solver's log is appended to, so iterations about to be repeated are cut first. A
            // resume at T = 20 cuts from "Time = 21"; a start from the beginning empties the log.
            cutSolverLog(L + "solve-out-" + logName, T == start ? "" : std::to_string(T + 1));
            Info(session) << " * run " << program << " (" << P << " processes)";
            std::vector<std::string> args;
            if (P > 1) args.push_back("-parallel");
            args.push_back("-rotatingVelocityFields");
            // The standard error log is appended to: this run's part starts at its present end.
            const size_t errorsBefore = read_whole(L + "solve-err-" + logName).size();
            const bool solved = parallel(program, args, dir, logName, true, true);
            // The observer has to finish before the watch's verdict is read, as it may still be
            // passing on the last output.
            observer.finish();
            const PointFailure failure = solved ? watch.failure() : solverFailure(watch, logName, errorsBefore);
            if (failure.failed()) {
                // Ended by the watch or by the diverged flow itself, not by a command.
                stopped = false;
                // The failure is recorded in failedPoints instead of being returned here, so run()
                // can go on to the next speedline and report all failed points together.
                failPoint(s, failure);
            }
            const bool good = (solved || failure.failed()) &&
                              foamLog(&session, dir, L + "solve-out-" + logName, format("%d_", s));
            ++N;
            if (!good) return 1;
        }
        // True if the job was stopped by a command that asked for the results to be written. The
        // steps below then still run for what was written, although running() is false.
        request = stopAt("system/controlDict") == "writeNow" && !running();
        const std::string E = simplevec(at(setup.pointEndIterations, s - 1), -1, "", "", ",");
        if (P > 1 && (running() || request)) {
            Info(session) << " * run reconstructPar";
            if (!serial("reconstructPar", {"-time", E}, dir, format("%02d-reconstructPar-%d.log", N, s))) return 1;
            ++N;
            // Reached only after a successful reconstruction; on failure the method has returned
            // and the processor directories still hold the results.
            for (int k = 0; k < P; ++k) {
                const std::string processor = dir + "processor" + std::to_string(k);
                os::clean_path(&session, processor, {});
                os::remove_directory(&session, processor);
            }
        }
        if (running() || request) {
            Info(session) << " * run yPlus";
            if (!yPlusOfPoints(program, s, format("%02d-yPlus-%d.log", N, s))) return 1;
            ++N;
        }
        if (setup.writeCGNS && ((running() && last) || request)) packStationary();
    }

    session.execure_udfs(dir, afterEverySpeedlineHook);
    if (setup.writeSurfaceQuantities) {
        Info(session) << " * run faceLoadExport";
        // This number is the extra one that run() adds for a speedline without points when surface
        // quantities are written.
        if (!serial("faceLoadExport", {}, dir, format("%02d-faceLoadExport.log", N))) return 1;
        ++N;
    }
    if (request) return 0;
    if (!running()) return 3;
    return -1;
}

// Carries out the whole calculation and returns 0 when done, 1 on failure and 3 when stopped. It
// sets the members the other methods read, so none of them can be used before it.
int CalculationRun::run()
{
    job.zero_progress();
    job.progress.calcPhase = 1;
    // Paths are built by plain joining throughout, so a directory that is not empty must end with
    // a separator.
    if (!dir.empty() && dir.back() != os::pathsep) dir += os::pathsep;
    P = setup.processors;
    S = setup.numberOfSpeedlines;
    L = dir + "logRun" + os::pathsep;
    if (refuse_linked_case_folder(session, dir, setup, "calculation")) return 1;
    if (!os::is_directory(L)) os::create_directory(&session, L);

    // Both solver names are checked before anything is written or started, also when no transient
    // points are asked for.
    for (const std::string& program : {stationarySolver(setup), transientSolver(setup)}) {
        if (!plainProgramName(program)) {
            Error(session) << "The solver program \"" << program << "\" is not a plain program name.";
            return 1;
        }
    }

    // Results calculated for another schedule of the points would be taken for points or
    // iterations they do not belong to; a schedule they fit becomes the case's.
    const std::vector<std::string> conflicts = scheduleConflicts(setup, dir);
    if (!conflicts.empty()) {
        Error(session) << scheduleConflictMessage(conflicts, "calculation");
        return 1;
    }
    if (!writeSchedule(&session, dir, scheduleOf(setup))) return 1;

    session.execure_udfs(dir, beforeCalculationHook);
    // The known times are collected first and incomplete ones dropped next, before
    // everyPointFinished looks at them; a half-written end would otherwise count as a finished
    // point.
    getTimeDirectories<int>(&session, P, dir, A, B);
    // Each speedline resumes from its own latest time: the one a stopped run may have left half-written.
    for (int s = 1; s <= S; ++s)
        if (pointsOf(s) > 0)
            dropIncompleteLatestTimes<int>(&session, P, dir, std::to_string(speedlineStart(s)), speedlineEnd(s), A,
                                           B);
    N = 1;

    // A study already calculated runs no solver again (a diverged point's results are set aside,
    // so that point is calculated anew): it says so once instead of the headers of runs.
    finishedStudy = everyPointFinished();
    if (finishedStudy) Info(session) << "\nEvery operating point has finished: nothing is calculated.";

    for (int s = 1; s <= S; ++s) {
        if (pointsOf(s) == 0) {
            // Nothing of it is on disk, nor may be removed; its run numbers stay counted, so that
            // the logs of the later speedlines keep their names.
            Info(session) << "\nSpeedline #" << s << " has no operating points: nothing to calculate.";
            // With several processes and surface quantities, a first speedline without points
            // takes the numbers 1 to 6 and the next one starts at 7.
            N += (P < 2 ? 3 : 5) + (setup.writeSurfaceQuantities ? 1 : 0);
            continue;
        }
        const int result = runSpeedline(s);
        if (result >= 0) return stopReported(result);
    }

    // Checked before the transient part, because a transient point starts from its steady one.
    if (!failedPoints.empty()) {
        std::string points;
        for (const std::string& point : failedPoints) points += (points.empty() ? "" : ", ") + point;
        if (setup.transientMode != 0)
            Info(session) << "The transient points are not calculated: they start from the steady points, and one "
                             "of those failed.";
        Error(session) << "The calculation FAILED at the operating points (speedline.point) " << points
                       << ": their flow diverged, and the points after them in their speedline (if any) were not "
                          "calculated. The results of the other points are kept.";
        return 1;
    }

    if (setup.transientMode != 0) {
        const int result = runTransientPoints();
        if (result >= 0) return stopReported(result);
    }
    if (!failedTransientPoints.empty()) {
        std::string points;
        for (const std::string& point : failedTransientPoints) points += (points.empty() ? "" : ", ") + point;
        Error(session) << "The calculation FAILED at the transient operating points (speedline.point) " << points
                       << ": their flow diverged. The results of the other points are kept.";
        return 1;
    }

    // This hook also runs if the job was stopped late; only the message and the return code
    // differ.
    session.execure_udfs(dir, afterCalculationHook);
    if (running()) {
        Info(session) << "\nCalculation DONE!";
        return 0;
    }
    Info(session) << "\nCalculation ABORTED!";
    return 3;
}

// Decides whether a solver that ended with an error did so because the flow diverged. The watch's
// own verdict comes first, then the trace of a floating-point exception; any other error gives an
// empty failure, which the caller treats as a plain program failure.
PointFailure CalculationRun::solverFailure(const DivergenceWatch& watch, const std::string& logName,
                                           size_t errorsBefore) const
{
    if (watch.failure().failed()) return watch.failure();
    // OpenFOAM's trap of floating-point exceptions (FOAM_SIGFPE) prints its handler in the trace.
    const std::string all = read_whole(L + "solve-err-" + logName);
    // Only what this run added to the log counts, so an exception left by an earlier run is not
    // blamed on the present point.
    const std::string err = errorsBefore < all.size() ? all.substr(errorsBefore) : "";
    if (err.find("sigFpe") == std::string::npos && err.find("Floating point exception") == std::string::npos)
        return {};
    // The iteration it stopped in: the log's last time line, should the watch have missed it.
    PointFailure failure;
    failure.iteration = watch.iteration();
    const std::string out = read_whole(L + "solve-out-" + logName);
    // The newline in the pattern keeps "ExecutionTime = " lines out; with it the pattern is 8
    // characters long, which is the offset used to reach the number.
    const size_t line = out.rfind("\nTime = ");
    if (line != std::string::npos) {
        failure.iteration = std::max(failure.iteration, std::atoi(out.c_str() + line + 8));
        const size_t end = out.find_first_of(" \t\r\n", line + 8);
        failure.time = out.substr(line + 8, end == std::string::npos ? std::string::npos : end - line - 8);
        failure.timeValue = os::strtod_c(failure.time.c_str(), nullptr);
    }
    // Steady times are whole, so both values agree and the iteration is used. For a transient time
    // such as 0.00035 the integer reading is 0, and the larger real value finds the point.
    failure.point = watch.pointOf(failure.timeValue > failure.iteration ? failure.timeValue : failure.iteration);
    failure.reason = "the solver stopped on a floating-point exception (a value beyond the range of a double or a "
                     "division by zero: the flow diverged)";
    return failure;
}

// Reports a diverged point of speedline s, sets aside the end folders of it and of the points
// after it, and adds it to failedPoints. It must run before the speedline's reconstruction and the
// removal of the processor directories.
void CalculationRun::failPoint(int s, const PointFailure& failure)
{
    const int p = failure.point + 1;
    std::ostringstream text;
    text << "Working point #" << p << " of speedline #" << s << " FAILED: " << failure.reason << ", at iteration "
         << failure.iteration << ".";
    // What it and the points after it (started from its flow) wrote at their ends is no answer:
    // resumed from, it would count as finished.
    std::vector<std::string> folders = {dir};
    for (int k = 0; k < P && P > 1; ++k) folders.push_back(dir + "processor" + std::to_string(k) + os::pathsep);
    // The processor directories are removed after the speedline's reconstruction: the ends only
    // they hold are reconstructed first, so that what is kept aside survives them.
    std::string decomposedOnly;
    for (int q = p; q <= pointsOf(s) && P > 1; ++q) {
        const std::string end = std::to_string(pointEnd(s, q));
        // An end qualifies only if the case directory lacks it and all processor directories have
        // it, since a reconstruction needs every part.
        bool everywhere = !os::is_directory(dir + end);
        for (size_t k = 1; k < folders.size(); ++k) everywhere = everywhere && os::is_directory(folders[k] + end);
        if (everywhere) decomposedOnly += (decomposedOnly.empty() ? "" : ",") + end;
    }
    if (!decomposedOnly.empty()) {
        Info(session) << " * run reconstructPar";
        // The letter after the number gives this log a name of its own without using up a run
        // number.
        serial("reconstructPar", {"-time", decomposedOnly}, dir, format("%02db-reconstructPar-%d.log", N, s));
    }
    std::string kept;
    for (int q = p; q <= pointsOf(s); ++q) {
        const std::string end = std::to_string(pointEnd(s, q)), aside = "diverged-" + end;
        bool moved = false;
        for (const std::string& folder : folders) {
            if (!os::is_directory(folder + end)) continue;
            // A folder set aside by an earlier run is removed first, as a directory cannot be
            // renamed onto one that is not empty.
            if (os::is_directory(folder + aside)) {
                os::clean_path(&session, folder + aside, {});
                os::remove_directory(&session, folder + aside);
            }
            // The rename stands first in the expression: the other way round, the first success
            // would skip the remaining folders.
            moved = os::rename_file(&session, folder + end, folder + aside) || moved;
        }
        if (moved) kept += (kept.empty() ? "\"" : ", \"") + aside + "\"";
    }
    if (!kept.empty())
        text << " What was written at the ends of it and of the points after it is kept as " << kept << ".";
    Error(session) << text.str();
    failedPoints.push_back(format("#%d.%d", s, p));
}

// Turns a step's code into the run's final one. The check for unfinished points is made for every
// code, because it also writes the list of points still to be calculated.
int CalculationRun::stopReported(int result)
{
    // A program ended by a stop command has not failed: the run ends as stopped.
    if (result == 1 && stopped) result = 3;
    // "quitwrite" ends the run after a write: with points left to run it has stopped, not finished.
    const bool unfinished = reportUnfinished();
    if (result == 0 && unfinished) result = 3;
    if (result == 3) Info(session) << "Calculation stopped on request.";
    return result;
}

// True only if each point has its steady end in the case directory and, with transient points
// asked for, its transient time folder too. A study without any points is not finished, so it
// returns false.
bool CalculationRun::everyPointFinished() const
{
    bool any = false;
    for (int s = 1; s <= S; ++s)
        for (int p = 1; p <= pointsOf(s); ++p) {
            any = true;
            // A result held only by the processor directories is reconstructed by the speedline's run.
            if (!A.count(pointEnd(s, p))) return false;
            if (setup.transientMode != 0 &&
                timeFolderAt(dir + format("transient/%d_%d", s, p), transientTime(s, p)).empty())
                return false;
        }
    return any;
}

// The point's transient end time in SI units, or 0 where the setup gives none.
double CalculationRun::transientTime(int s, int p) const
{
    return s - 1 < static_cast<int>(setup.transientTimes.size()) &&
                   p - 1 < static_cast<int>(setup.transientTimes[s - 1].size())
               ? setup.transientTimes[s - 1][p - 1].valueSI()
               : 0.0;
}

// Lists the points without a result at their end and returns whether there are any. Unlike
// everyPointFinished it looks at the disk afresh, so it sees what the present run has written.
bool CalculationRun::reportUnfinished()
{
    std::vector<std::string> steady, transient;
    // An end still held by the processor directories counts as written; the first of them stands
    // for all.
    const auto written = [&](const std::string& time) {
        if (os::is_directory(dir + time)) return true;
        return P > 1 && os::is_directory(dir + "processor0" + os::pathsep + time);
    };
    for (int s = 1; s <= S; ++s)
        for (int p = 1; p <= pointsOf(s); ++p) {
            if (!written(std::to_string(pointEnd(s, p)))) steady.push_back(format("#%d.%d", s, p));
            if (setup.transientMode == 0) continue;
            const double t = s - 1 < static_cast<int>(setup.transientTimes.size()) &&
                                     p - 1 < static_cast<int>(setup.transientTimes[s - 1].size())
                                 ? setup.transientTimes[s - 1][p - 1].valueSI()
                                 : 0.0;
            if (timeFolderAt(dir + format("transient/%d_%d", s, p), t).empty())
                transient.push_back(format("#%d.%d", s, p));
        }
    if (steady.empty() && transient.empty()) return false;
    const auto list = [](const std::vector<std::string>& points) {
        std::string text;
        for (const std::string& point : points) text += (text.empty() ? "" : ", ") + point;
        return text;
    };
    std::string text = "Not every operating point has finished (speedline.point):";
    if (!steady.empty()) text += " steady " + list(steady) + (transient.empty() ? "" : ";");
    if (!transient.empty()) text += " transient " + list(transient);
    Info(session) << text + ". The next calculation resumes them.";
    return true;
}

// Entry point with ready environment and options. It returns 1 without touching the case if the
// session has no NYRA setup or the job number is outside the session's slots.
int calc_nyra_run(DuvaneCase& session, int job, std::string dir, const std::map<std::string, std::string>& env,
                  const CalculationOptions& options)
{
    NYRAInputfile* setup = nullptr;
    {
        std::lock_guard<std::recursive_mutex> guard(session.filesLock);
        setup = dynamic_cast<NYRAInputfile*>(session.setup);
    }
    if (!setup) {
        Error(session) << "Call setup routine first.";
        return 1;
    }
    // The range is tested before the job is asked for, so a negative or too large number ends in
    // the message below.
    DuvaneJob* found = job >= 0 && job < session.jobSlots() ? session.job(job) : nullptr;
    if (!found) {
        Error(session) << "The session has no job " << job;
        return 1;
    }
    CalculationRun run(session, *found, job, *setup, std::move(dir), env, options);
    return run.run();
}

// Builds the environment from the given OpenFOAM paths and runs with default options; the last
// argument is ignored.
int calc_nyra(DuvaneCase& session, int job, std::string dir, std::string root, std::string bin, std::string lib,
              void*)
{
    return calc_nyra_run(session, job, std::move(dir), foam_environment(root, bin, lib));
}
