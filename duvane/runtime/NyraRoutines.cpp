/*
 * Runs the meshing, calculation and report steps of a case and carries out the commands typed
 * while a job is running. exec_nyra takes the steps in order and ends at the first failure.
 * command_nyra acts on a job in two ways: directly, by suspending, resuming or killing it, or by
 * editing a case file and writing it to the case directory for the running program to reread.
 * Which file is edited depends on the job's progress mode. Both functions, with the setup routine,
 * are registered under "nyra" at the end.
 */
#include "runtime/NyraRoutines.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "dictionary/CaseFiles.hpp"
#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/DuvaneJob.hpp"
#include "runtime/MessageStream.hpp"
#include "runtime/Registry.hpp"

namespace {

const char* helpLines[] = {
    "Available commands:",
    "    help       - display this help",
    "    next       - jump to final iteration for current data point",
    "    abort      - abort execution of the meshing / calculation after the next step",
    "    quitwrite - quit execution of the calculation after the next step, write the last state",
    "    suspend    - pause the job (as with SIGTSTP)",
    "    continue   - un-pause the job (as with SIGCONT)",
    "    exit       - abort execution of the meshing / calculation immediately",
    "    kill       - immediatelly exit Duvane",
    "    (none)     - exit Duvane's command mode",
};

// Reports the missing job itself, so callers just return 1 on null.
DuvaneJob* existing_job(DuvaneCase& session, int job)
{
    DuvaneJob* found = session.job(job);
    if (!found) Error(session) << "No such job " << job;
    return found;
}

std::string transient_control_dict(const DuvaneJob& job)
{
    // Progress counts speedlines and points from 0, the directories from 1: speedline 0 and point
    // 2 give "transient/1_3/system/controlDict".
    return "transient/" + std::to_string(job.get_progress(progressTransientSpeedline) + 1) + "_" +
           std::to_string(job.get_progress(progressTransientPoint) + 1) + "/system/controlDict";
}

// Writes an edited case file into dir so that the running program rereads it; the files lock is held.
int write_case_file(DuvaneCase& session, DUVA::RawFile& file, const std::string& dir)
{
    return file.write(&session, dir, DUVA::DEFAULT_FORMAT) ? 0 : 1;
}

// The session keeps ownership of the returned file. Callers take filesLock before the lookup and
// hold it until they have finished with the pointer.
DUVA::RawFile* case_file(DuvaneCase& session, const std::string& key)
{
    auto found = session.files.find(key);
    if (found != session.files.end()) return found->second.get();
    Error(session) << "The file \"" << key << "\" was not yet created.";
    return nullptr;
}

// Sets stopAt of a controlDict of the case and writes it.
int set_stop_at(DuvaneCase& session, const std::string& key, const std::string& value, const std::string& dir)
{
    // Held from the lookup to the end of the write, so that no other holder of the lock changes
    // the file between the edit and its writing.
    std::lock_guard<std::recursive_mutex> guard(session.filesLock);
    DUVA::RawFile* file = case_file(session, key);
    if (!file) return 1;
    file->getItem("stopAt", 0)->value = value;
    return write_case_file(session, *file, dir);
}

int next_point(DuvaneCase& session, int job, const std::string& dir)
{
    if (!nyra_has_case_setup(session)) {
        Error(session) << "Call setup routine first.";
        return 1;
    }
    DuvaneJob* found = existing_job(session, job);
    if (!found) return 1;
    const int mode = found->get_progress(progressMode);
    if (mode == 1) {
        const int iteration = found->get_progress(progressIteration);
        const int end = nyra_point_end_iteration(session, found->get_progress(progressSpeedline),
                                                 found->get_progress(progressPoint));
        // At iteration 120 of a point ending at 500 the message says 121 to 500, as 120 is already
        // reached, while the entry added below is "(120 500)".
        Info(session) << "Skipping iterations " << iteration + 1 << " to " << end;
        std::lock_guard<std::recursive_mutex> guard(session.filesLock);
        DUVA::RawFile* file = case_file(session, "system/fvSolution");
        if (!file) return 1;
        DUVA::Item* skip = file->getItem("earlyTermination/skip", ':');
        if (!skip) return 1;
        // Appended rather than replaced, so the ranges of points skipped earlier stay in the list.
        skip->appendItem(new DUVA::Item("", "(" + std::to_string(iteration) + " " + std::to_string(end) + ")"));
        return write_case_file(session, *file, dir);
    }
    if (mode == 2) {
        Info(session) << "Skipping rest of transient calculation of point "
                      << found->get_progress(progressTransientPoint) + 1;
        // writeNow makes the OpenFOAM solver write its state and stop. Unlike quit_write, this
        // leaves the job's running flag set, as just this one point is to end.
        return set_stop_at(session, transient_control_dict(*found), "writeNow", dir);
    }
    // In other modes there is no point to skip, which counts as success.
    return 0;
}

int abort_job(DuvaneCase& session, int job, const std::string& dir)
{
    DuvaneJob* found = existing_job(session, job);
    if (!found) return 1;
    // Cleared before the mode is looked at, so the job is marked as ended in every mode and even
    // when writing the controlDict fails.
    found->running = false;
    const int mode = found->get_progress(progressMode);
    // noWriteNow stops the solver without writing the current state; quit_write uses writeNow to
    // keep it.
    if (mode == 1) return set_stop_at(session, "system/controlDict", "noWriteNow", dir);
    if (mode == 2) return set_stop_at(session, transient_control_dict(*found), "noWriteNow", dir);
    // No controlDict is edited in this mode; the job is killed instead.
    if (mode == 0) found->killJob();
    return 0;
}

int quit_write(DuvaneCase& session, int job, const std::string& dir)
{
    DuvaneJob* found = existing_job(session, job);
    if (!found) return 1;
    const int mode = found->get_progress(progressMode);
    // Without a calculation in progress there is no state to write, so the job goes on untouched
    // and the command counts as done.
    if (mode != 1 && mode != 2) return 0;
    found->running = false;
    return set_stop_at(session, mode == 1 ? "system/controlDict" : transient_control_dict(*found), "writeNow", dir);
}

// A step that ended well on a file system left full may not have written all it writes: not every
// writer checks its writes (OpenFOAM's programs do not).
int unless_full(DuvaneCase& session, const std::string& dir, int result)
{
    std::string reason;
    // A result that is already a failure passes through unchanged; just a success is turned into 1
    // when the disk is full.
    if (result != 0 || !os::file_system_full(dir, reason)) return result;
    Error(session) << "The file system of \"" << dir << "\" is full: " << reason
                   << ". What was written last may be incomplete.";
    return 1;
}

}  // namespace

int exec_nyra(DuvaneCase& session, int job, std::string dir, std::string root, std::string bin, std::string lib,
              int flags, void* extra)
{
    if (flags & ExecMesh) {
        // The step runs while the arguments are evaluated, so the disk is checked after it has
        // finished.
        const int result = unless_full(session, dir, mesh_nyra(session, job, dir, root, bin, lib, extra));
        if (result != 0) return result;
    }
    if (flags & ExecCalc) {
        const int result = unless_full(session, dir, calc_nyra(session, job, dir, root, bin, lib, extra));
        if (result != 0) return result;
    }
    // ExecMerge has an effect just together with ExecReport, where it replaces the normal report
    // by the merging of reports.
    if (flags & ExecReport)
        return unless_full(session, dir,
                           (flags & ExecMerge) ? merge_reports(session, job, dir, extra)
                                               : rprt_nyra(session, job, dir, extra));
    return 0;
}

int command_nyra(DuvaneCase& session, int job, std::string dir, std::string word)
{
    if (word == "h" || word == "help") {
        for (const char* line : helpLines) Info(session) << line;
        return 0;
    }
    if (word == "n" || word == "next") return next_point(session, job, dir);
    if (word == "s" || word == "suspend" || word == "c" || word == "continue" || word == "e" || word == "exit") {
        DuvaneJob* found = existing_job(session, job);
        if (!found) return 1;
        // The condition above admits just words starting with s, c or e, so the first letter is
        // enough, and the last branch means exit.
        if (word[0] == 's')
            found->suspendJob();
        else if (word[0] == 'c')
            found->resumeJob();
        else
            found->killJob();
        return 0;
    }
    if (word == "a" || word == "abort") return abort_job(session, job, dir);
    if (word == "w" || word == "quitwrite") return quit_write(session, job, dir);
    if (word == "k" || word == "kill") {
        Info(session) << "Bye";
        // Every child group ends before the process does; no static destructor runs under live threads.
        os::close();
        // _Exit flushes no streams, so buffered output, "Bye" included, has to be pushed out by
        // hand first. The process ends with status 1.
        std::cout.flush();
        std::fflush(nullptr);
        std::_Exit(1);
    }
    // An unknown or empty word gives 1 without a message.
    return 1;
}

// These namespace-scope variables exist for their initialisers, which register the routines under
// "nyra" during static initialisation, without an explicit call.
SetupRoutine nyra_setup_routine = RegisterSetupRoutine("nyra", setup_nyra);
ExecRoutine nyra_exec_routine = RegisterExecRoutine("nyra", exec_nyra);
CommandRoutine nyra_command_routine = RegisterCommandRoutine("nyra", command_nyra);
