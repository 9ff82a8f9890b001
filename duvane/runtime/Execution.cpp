// Setup, execution and completion.
#include <chrono>
#include <filesystem>
#include <future>
#include <sstream>

#include "input/Inputfile.hpp"
#include "os/FileLock.hpp"
#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "runtime/Duvane.h"
#include "runtime/CaseEditing.hpp"
#include "runtime/DuvaneJob.hpp"
#include "runtime/FoamLookup.hpp"
#include "runtime/Interface.hpp"
#include "runtime/NyraRoutines.hpp"
#include "runtime/Registry.hpp"
#include "runs/CaseFolders.hpp"

namespace interface {

// Waits for the background task, collects its result and frees the slot, so the index may go to a
// later job afterwards. An unknown index or a job without a task gives 0. raised tells a routine
// that threw apart from one that returned nonzero.
int wait_for_job(DuvaneCase& session, int index, bool& raised)
{
    raised = false;
    DuvaneJob* job = session.job(index);
    if (!job) return 0;
    if (!job->task || !job->task->valid()) {
        session.deleteJob(index);
        return 0;
    }
    // The job stays in its slot throughout the wait, because the running routine may still look it
    // up by index.
    while (job->task->wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
    }
    // get() rethrows here whatever the routine threw; result then keeps this 1.
    int result = 1;
    try {
        result = job->task->get();
    } catch (const std::exception& error) {
        raised = true;
        Error(session) << "The routine of job " << index << " failed: " << error.what();
    } catch (...) {
        raised = true;
        Error(session) << "The routine of job " << index << " failed.";
    }
    // get() has left the future invalid, so the shutdown inside deleteJob does not wait on it
    // again.
    session.deleteJob(index);
    return result;
}

}  // namespace interface

using namespace interface;

namespace {

// Cuts white space at both ends and keeps it inside: for "  ab\n" first is 2 and the last kept
// position 3, so 3 - 2 + 1 = 2 characters remain. A word of nothing but space gives "".
std::string trim_space(const std::string& word)
{
    const char* space = " \t\n\v\f\r";
    const size_t first = word.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return word.substr(first, word.find_last_not_of(space) - first + 1);
}

// The setup's class under the files lock; empty when the session has no setup.
bool setup_class(DuvaneCase& session, std::string& name)
{
    // The name is copied out under the lock, so callers can go on using it after another thread
    // has replaced the setup.
    std::lock_guard<std::recursive_mutex> guard(session.filesLock);
    if (!session.setup) return false;
    name = session.setup->type();
    return true;
}

// A template because the setup, execution and command tables hold different routine types; only
// the keys are read here.
template <class Map>
void list_classes(DuvaneCase& session, const Map& routines, const char* heading)
{
    Info(session) << heading;
    for (const auto& entry : routines) Info(session) << "\t" << entry.first;
}

// The setup of a session from text; file is the setup file it came from (empty for none).
int setup_from_text(DuvaneCase* session, const std::string& text, const std::string& directory, int* job,
                    int flags, const std::string& file)
{
    // The same normalised text is parsed and later kept as the file's value, so the two agree.
    const std::string normalised = os::fix_newlines(text);
    std::string name;
    {
        // The reader belongs to this block until it is stored below: a refusal destroys it and
        // leaves the session's previous setup in place.
        auto reader = std::make_unique<DUVA::Inputfile>(session);
        reader->sessionLog(reader->readTokensFromString(normalised));
        name = reader->type();
        // The case class nyra writes a case only for a setup with a machine type; without it the
        // routine does nothing, which a caller that asks for a case must not take for success.
        if ((flags & SetupNeedsCase) && name == "nyra" && !reader->find("type")) {
            if (file.empty())
                Error(session) << "The setup is not a case setup: it has no keyword \"type\".";
            else
                Error(session) << "The setup file \"" << file << "\" is not a case setup: it has no keyword \"type\".";
            return 1;
        }
        // Parsing needed no lock; from here the paths, the setup pointer and the file map change
        // together, so a thread that takes the lock sees them all old or all new.
        std::lock_guard<std::recursive_mutex> guard(session->filesLock);
        session->setupFile = file;
        session->setupDirectory = directory;
        // The raw pointer is taken while reader still owns the object. Ownership then passes to
        // files, and storing it under an existing key destroys the earlier reader, which setup no
        // longer points to by that time. A setup of class "nyra" gets the key "setup-nyra.nyra".
        session->setup = reader.get();
        reader->name = "setup-" + name + ".nyra";
        reader->value = normalised;
        session->files[reader->name] = std::move(reader);
    }
    // A setup of this class is stored but runs no routine; no job is made and *job is not written.
    if (name == "empty") return 0;

    const auto& routines = setup_routines();
    auto found = routines.find(name);
    if (found == routines.end()) {
        Error(session) << "Unsupported case type \"" << name << "\"";
        list_classes(*session, routines, "Supported types are:");
        return 1;
    }
    SetupRoutine routine = found->second;
    // On the caller's thread the routine gets index -1, meaning no job: nothing is put in a slot
    // and *job stays as it was.
    if (flags & ExecSync) return routine(*session, -1, directory);

    int index = -1;
    DuvaneJob* created = session->createJob(index);
    if (job) *job = index;
    // The task gets its own copy of directory but a reference to the session; the session's
    // destructor deletes its jobs, and so waits for this routine, before it drops the files.
    created->task = std::make_unique<std::future<int>>(
        std::async(std::launch::async, routine, std::ref(*session), index, directory));
    return 0;
}

// The largest setup file read: a setup is text of some kilobytes.
constexpr unsigned long long maxSetupSize = 64ull << 20;

}  // namespace

extern "C" {

int duva_setup_from_string(DuvaneCase* session, const char* text, const char* dir, int* job, int flags)
{
    if (!require_session(session, "duva_setup_from_string")) return 1;
    return guarded(session, "duva_setup_from_string", [&] {
        if (!require_initialized(session)) return 1;
        return setup_from_text(session, interface::text(text), interface::text(dir), job, flags, "");
    });
}

int duva_setup_from_file(DuvaneCase* session, const char* path, int* job, int flags)
{
    if (!require_session(session, "duva_setup_from_file")) return 1;
    return guarded(session, "duva_setup_from_file", [&] {
        if (!require_initialized(session)) return 1;
        const std::string name = interface::text(path);
        std::string content, reason;
        if (name.empty() || !os::path_exists(name)) {
            Error(session) << "Can't open file \"" << name << "\".";
            return 1;
        }
        // Never a FIFO or device: reading one would block or never end.
        if (!os::read_regular_file(name, maxSetupSize, content, reason)) {
            Error(session) << "Can't read the setup file \"" << name << "\": " << reason << ".";
            return 1;
        }
        // The absolute path is what the session remembers, so it still names the same file after a
        // change of working directory; lock_case compares its lock file with it.
        std::string absolute;
        if (!os::abs_path(session, name, absolute)) {
            Error(session) << "Unable to expand path \"" << name << "\".";
            return 1;
        }
        // "/a/b/c.nyra" has its last slash at 4, so dir becomes "/a/b/", with the closing slash
        // that setupDirectory promises.
        const size_t cut = absolute.find_last_of('/');
        const std::string dir = cut == std::string::npos ? "" : absolute.substr(0, cut + 1);
        return setup_from_text(session, content, dir, job, flags, absolute);
    });
}

// Checks come first and the job last: class, routine, directory, case lock, log, links, mesh
// folders and the Foam directories. A failure in one of them returns 1 before a slot is taken or
// *job written. The case lock is taken before the log moves in, so a case that another process
// holds gets no log from this session.
int duva_exec_case(DuvaneCase* session, int* job, const char* dir, const char* foamRoot, int flags, void* extra)
{
    if (!require_session(session, "duva_exec_case")) return 1;
    return guarded(session, "duva_exec_case", [&] {
        if (!require_initialized(session)) return 1;
        std::string name;
        if (!setup_class(*session, name)) {
            Error(session) << "Cannot execute case without setting it up first.";
            return 1;
        }
        const auto& routines = exec_routines();
        auto found = routines.find(name);
        if (found == routines.end()) {
            Error(session) << "Unsupported case class \"" << name << "\"";
            list_classes(*session, routines, "Supported classes are:");
            return 1;
        }
        const std::string given = interface::text(dir);
        // An empty directory would be the working directory, beside whatever the user keeps there.
        if (given.empty()) {
            Error(session) << "Invalid directory!";
            return 1;
        }
        // A merged report goes into a folder of its own, made when it is not there yet. A merge
        // that its routine will refuse makes nothing: no folder, lock or log; the routine says why.
        const bool merge = (flags & ExecReport) && (flags & ExecMerge);
        const bool refusedMerge = merge && merge_refused(extra);
        if (merge && !refusedMerge && !os::path_exists(given)) {
            std::error_code ec;
            std::filesystem::create_directories(given, ec);
            // The error code decides, not the return value, which is also false for a folder that
            // already exists.
            if (ec) {
                Error(session) << "Failed to create the report folder \"" << given << "\": " << ec.message() << ".";
                return 1;
            }
        }
        std::string absolute;
        // The path of a refused merge is only tidied as text, "/a/./b" to "/a/b", since the folder
        // need not exist.
        if (refusedMerge) {
            std::error_code ec;
            absolute = std::filesystem::absolute(given, ec).lexically_normal().string();
        } else if (!os::abs_path(session, given, absolute)) {
            Error(session) << "Unable to expand path \"" << given << "\".";
            return 1;
        }
        // Held until the routine ends, on this thread or the job's.
        std::shared_ptr<os::file_lock> lock;
        if (!refusedMerge) {
            // The absolute path is locked, while given appears in the message as the caller wrote
            // it. The pointer is local, so an early return below gives up this hold on the lock.
            lock = session->lock_case(absolute, given);
            if (!lock) return 1;
            session->reset_log(absolute);
        }
        // A merge writes its own files into the folder before its programs start.
        if (merge && !refusedMerge && refuse_deep_link(*session, absolute, "report merge", true)) return 1;
        // Asked under the lock and before a job exists, so a refusal leaves the mesh folders as
        // they are.
        if (flags & ExecMesh) {
            const std::string refusal = mesh_step_refusal(*session, absolute);
            if (!refusal.empty()) {
                Error(session) << refusal;
                return 1;
            }
        }
        FoamDirectories foam;
        if (!find_foam_directories(*session, foamRoot, flags, foam)) return 1;

        int index = -1;
        DuvaneJob* created = session->createJob(index);
        if (job) *job = index;
        ExecRoutine routine = found->second;
        // Every program of the step finds the case's own files and folders and leaves no link behind.
        const char* step = merge ? "report merge" : (flags & ExecMesh) ? "mesh" : (flags & ExecCalc) ? "calculation" : "report";
        // The captures are copies because a background job calls this after duva_exec_case has
        // returned; step may stay a pointer, as it points to a string literal. It is set before
        // the routine starts, since executeSerial and executeParallel read it without a lock.
        if (!refusedMerge)
            created->programCheck = [session = session, absolute, merge, step](const std::string& program, bool after) {
                return after ? checked_after_program(*session, absolute, merge, step, program)
                             : ready_for_program(*session, absolute, merge, step, program);
            };
        // A step that sent an error (from its own thread) has not done what was asked.
        const auto judged = [session = session, step](int result, long errorsBefore) {
            // A nonzero result passes through unchanged. With a result of 0 and a count that went
            // from 3 to 4, the step returns 1. The count belongs to the thread, so both readings
            // have to be made on the one that runs the routine.
            if (result != 0 || errors_sent_on_thread() == errorsBefore) return result;
            Info(session) << "The " << step << " step sent errors: it is not done.";
            return 1;
        };
        // Unlike a setup, a synchronous execution has a job while it runs, which the routine
        // reaches by its index. The slot is emptied before the return, so *job then names no job.
        if (flags & ExecSync) {
            int result = 1;
            try {
                const long errorsBefore = errors_sent_on_thread();
                result = judged(routine(*session, index, absolute, foam.root, foam.bin, foam.lib, flags & ~ExecSync, extra),
                                errorsBefore);
            } catch (...) {
                // The slot is freed for a routine that throws too, before the exception travels
                // on.
                session->deleteJob(index);
                throw;
            }
            session->deleteJob(index);
            return result;
        }
        // The closure copies the path, the Foam directories and the flags, but of extra only the
        // pointer: what it points to must live as long as the routine uses it. The lambda is
        // mutable because it resets its own lock.
        created->task = std::make_unique<std::future<int>>(
            std::async(std::launch::async, [=, session = session, lock = std::move(lock)]() mutable {
                const long errorsBefore = errors_sent_on_thread();
                const int result =
                    judged(routine(*session, index, absolute, foam.root, foam.bin, foam.lib, flags, extra), errorsBefore);
                // Let go as soon as the routine returns; otherwise the case could stay locked
                // until the caller collects the result.
                lock.reset();
                return result;
            }));
        // This 0 only says that the job was started; the routine's own result comes from
        // duva_wait_for_completition.
        return 0;
    });
}

// Gives 1 while the routine runs and 0 otherwise, for an unknown job as well. It neither collects
// the result nor frees the slot; that is left to duva_wait_for_completition.
int duva_check_completition(DuvaneCase* session, int job)
{
    if (!session) return 0;
    return guarded(session, "duva_check_completition", [&] {
        DuvaneJob* found = session->job(job);
        if (!found || !found->task || !found->task->valid()) return 0;
        // A wait of zero seconds polls the future without blocking.
        return found->task->wait_for(std::chrono::seconds(0)) == std::future_status::ready ? 0 : 1;
    });
}

int duva_wait_for_completition(DuvaneCase* session, int job)
{
    if (!session) return 0;
    return guarded(session, "duva_wait_for_completition", [&] {
        bool raised = false;
        const int result = wait_for_job(*session, job, raised);
        return raised ? 1 : result;
    });
}

// Writes 128 bytes to out, which the caller must provide. A background job that has ended keeps
// its slot until it is waited for, so its last record can still be read.
int duva_progress(DuvaneCase* session, int job, void* out)
{
    if (!require_session(session, "duva_progress")) return 1;
    return guarded(session, "duva_progress", [&] {
        DuvaneJob* found = session->job(job);
        if (!found) {
            Error(session) << "No such job " << job;
            return 1;
        }
        if (!out) {
            Error(session) << "duva_progress: no buffer given.";
            return 1;
        }
        found->copy_progress(out);
        return 0;
    });
}

int duva_command(DuvaneCase* session, int job, const char* dir, const char* word)
{
    if (!require_session(session, "duva_command")) return 1;
    return guarded(session, "duva_command", [&] {
        std::string name;
        if (!setup_class(*session, name)) {
            Error(session) << "Cannot command case without setting it up first.";
            return 1;
        }
        const auto& routines = command_routines();
        auto found = routines.find(name);
        if (found == routines.end()) {
            Error(session) << "Unsupported case class \"" << name << "\"";
            list_classes(*session, routines, "Supported classes are:");
            return 1;
        }
        return found->second(*session, job, interface::text(dir), trim_space(interface::text(word)));
    });
}

// Runs the words of a file as commands, one by one. 3 means the file could not be named or opened,
// 1 that there is no setup; otherwise the first nonzero command result is returned.
int duva_command_file(DuvaneCase* session, int job, const char* dir, const char* name)
{
    if (!require_session(session, "duva_command_file")) return 1;
    return guarded(session, "duva_command_file", [&] {
        std::string ignored;
        if (!setup_class(*session, ignored)) {
            Error(session) << "Cannot command case without setting it up first.";
            return 1;
        }
        if (!name) return 3;
        // The separator goes in even after one; an empty dir leaves the name relative, not below "/".
        const std::string base = interface::text(dir);
        // "run/" and "cmd" give "run//cmd", which POSIX systems read as "run/cmd".
        std::string path = base.empty() ? std::string(name) : base + "/" + name;
        if (!os::is_absolute(path)) {
            std::string absolute;
            if (!os::abs_path(session, path, absolute)) return 3;
            path = absolute;
        }
        os::file in(path, std::ios::in | std::ios::binary);
        if (!in.is_open()) return 3;
        std::string word;
        // Words are split at white space, so line ends mean no more than blanks, and a file
        // without words returns 0.
        while (in >> word) {
            const int result = duva_command(session, job, dir, word.c_str());
            // Stops at the first command that fails; the ones before it have already been carried
            // out.
            if (result != 0) return result;
        }
        return 0;
    });
}

}  // extern "C"
