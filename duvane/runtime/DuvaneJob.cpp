/*
 * Runs a job's programs on the routine's thread while other threads pause, resume or kill them and
 * read their progress. The shared state is the child handle, the running flag and the progress
 * fields: the process runner fills in the handle, a finished run sets it back to 0, and the kill
 * paths read it to find their target. Shutdown ties these together, since it keeps ending children
 * until the background task returns, and the destructor relies on that before it deletes the
 * process group.
 */
#include "runtime/DuvaneJob.hpp"

#include <chrono>
#include <cstring>

#include "os/Process.hpp"
#include "runtime/MessageStream.hpp"

DuvaneJob::DuvaneJob(DuvaneCase* session) : group(os::create_group()), session(session)
{
    zero_progress();
}

DuvaneJob::~DuvaneJob()
{
    shutdown();
    if (group) os::delete_group(group);
}

void DuvaneJob::shutdown()
{
    // The flag drops before the kill, so it already reads false when the ended child lets the
    // routine carry on.
    running = false;
    if (const long long current = os::load_handle(child)) os::kill_child(current);
    if (task && task->valid()) {
        // The routine may be between children: keep ending whatever it starts until it returns.
        while (task->wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
            if (const long long current = os::load_handle(child)) os::kill_child(current);
        // With the task gone, a second call, such as the destructor's after deleteJob, has nothing
        // left to wait for.
        task.reset();
    }
}

// With a group the child's handle is not needed (and not read while the runner may write it).
int DuvaneJob::suspendJob() { return os::suspend_child(group ? 0 : os::load_handle(child), group) ? 1 : 0; }

int DuvaneJob::resumeJob() { return os::resume_child(group ? 0 : os::load_handle(child), group) ? 1 : 0; }

int DuvaneJob::killJob()
{
    running = false;
    const long long current = os::load_handle(child);
    if (!current) return 1;
    return os::kill_child(current) ? 1 : 0;
}

void DuvaneJob::detachOutputFromSession()
{
    if (!duva_verbose()) outputAttached = false;
}

void DuvaneJob::attachOutputToSession() { outputAttached = true; }

bool DuvaneJob::executeSerial(std::string program, std::vector<std::string> args,
                              std::map<std::string, std::string> env, std::string workDir, std::string logFile,
                              std::string stdinFile, std::string stdoutFile, std::string stderrFile, Log log,
                              Out out)
{
    if (programCheck && !programCheck(program, false)) return false;
    void* target = outputAttached ? session : nullptr;
    bool ok = os::execute(target, child, group, program, args, env, workDir, logFile, stdinFile, stdoutFile,
                                stderrFile, log == LogOverwrite, out == OutCapture ? &output : nullptr,
                                out == OutCapture ? &outputLock : nullptr);
    // A zero handle means no child: a later kill cannot hit an unrelated process that was given
    // the old number.
    os::store_handle(child, 0);
    // This check runs even after a failed program; it can turn success into failure but not the
    // reverse.
    if (programCheck && !programCheck(program, true)) ok = false;
    return ok;
}

bool DuvaneJob::executeParallel(int nprocs, bool hostsFlag, std::vector<std::string> hosts, std::string program,
                                std::vector<std::string> args, std::map<std::string, std::string> env,
                                std::string workDir, std::string logFile, std::string stdoutFile,
                                std::string stderrFile, Log log, Out out)
{
    if (programCheck && !programCheck(program, false)) return false;
    void* target = outputAttached ? session : nullptr;
    bool ok = os::execute_parallel(target, child, group, program, nprocs, hostsFlag, hosts, args, env,
                                         workDir, logFile, stdoutFile, stderrFile, log == LogOverwrite,
                                         out == OutCapture ? &output : nullptr,
                                         out == OutCapture ? &outputLock : nullptr);
    os::store_handle(child, 0);
    if (programCheck && !programCheck(program, true)) ok = false;
    return ok;
}

void DuvaneJob::set_progress(int offset, std::int32_t value)
{
    // Offset 8 is field 2 (8 / 4) and offset 124 is field 31, the last; 128 or a negative offset
    // is dropped.
    if (offset >= 0 && offset < progressBytes) progress[offset / 4].store(value, std::memory_order_relaxed);
}

std::int32_t DuvaneJob::get_progress(int offset) const
{
    if (offset < 0 || offset >= progressBytes) return 0;
    return progress[offset / 4].load(std::memory_order_relaxed);
}

void DuvaneJob::zero_progress()
{
    for (auto& field : progress) field.store(0, std::memory_order_relaxed);
}

// out needs room for 128 bytes, 32 fields of 4; memcpy puts no alignment demand on it.
void DuvaneJob::copy_progress(void* out) const
{
    // Field by field: a copy may mix successive updates but never parts of one field.
    auto* bytes = static_cast<unsigned char*>(out);
    for (int i = 0; i < progressFields; ++i) {
        const std::int32_t value = progress[i].load(std::memory_order_relaxed);
        std::memcpy(bytes + 4 * i, &value, 4);
    }
}
