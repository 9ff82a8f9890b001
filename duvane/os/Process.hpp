#pragma once
// Running child programs for a job, and the process groups through which a job suspends, resumes
// and kills them. Handles are ids of the runner's own registry (never raw process ids), so a handle
// kept after its child was reaped names nothing and is never signalled.
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace os {

// Runs command with exactly the given arguments and environment, in workDir (empty: the current
// directory), standard input from stdinFile (empty: /dev/null). Standard output and standard error
// go to stdoutFile and stderrFile (overwritten when truncate, else appended), both to logFile
// (appended) and to out (under lock when given). The child's handle is stored into process while
// it runs and reset to 0 on return. True when the child started and exited with code 0. A child
// that failed is reported with its command, environment, the reason (OpenFOAM's last fatal error
// from either log, else the end of its standard error) and the paths of both logs; one that was
// ended by kill_child or kill_all_children is not reported (see child_stopped_on_request).
bool execute(void* session, long long& process, long long group, std::string command,
             std::vector<std::string> args, std::map<std::string, std::string> env, std::string workDir,
             std::string logFile, std::string stdinFile, std::string stdoutFile, std::string stderrFile,
             bool truncate, std::stringstream* out, std::mutex* lock);

// Runs program on nprocs processes under Open MPI's mpiexec (directly when nprocs <= 1), its ranks
// bound to no core, with the host's OMPI_MCA_* variables added to env. hostsFlag and hosts take
// no part in the launch: every run is local.
bool execute_parallel(void* session, long long& process, long long group, std::string program, int nprocs,
                      bool hostsFlag, std::vector<std::string> hosts, std::vector<std::string> args,
                      std::map<std::string, std::string> env, std::string workDir, std::string logFile,
                      std::string stdoutFile, std::string stderrFile, bool truncate, std::stringstream* out,
                      std::mutex* lock);

// The full name of program file name found in the ':'-separated dirs, then on the host's PATH;
// name unchanged when it is absolute or not found.
std::string find_executable(std::string name, std::string dirs);

// A new, empty process group; 0 on failure.
long long create_group();
// Forgets the group (its children keep running); non-zero when it existed.
int delete_group(long long group);
// Stops (SIGSTOP) every child of group; with group 0 the child process alone. True when found.
bool suspend_child(long long process, long long group);
// Continues (SIGCONT) them again.
bool resume_child(long long process, long long group);
// Kills (SIGKILL) the child's whole process group; true when the child was live and signalled.
bool kill_child(long long process);
// Waits until the child has ended and been reaped; false only when waiting failed.
bool wait_for(long long handle);

// While one lives on a thread, a child of that thread's execute that fails is not reported at
// once: the report of the last such failure is kept, for report() to send (to the session the run
// had) or for the hold to drop when it ends. For runs that are tried again.
class FailureReportHold
{
public:
    FailureReportHold();
    ~FailureReportHold();
    FailureReportHold(const FailureReportHold&) = delete;
    FailureReportHold& operator=(const FailureReportHold&) = delete;
    // Sends the kept report, if any, and forgets it.
    void report();

    struct Kept;

private:
    Kept* kept;
    FailureReportHold* outer;
};

// Whether the child that the last execute on this thread ran was ended by kill_child or
// kill_all_children: a stop that was asked for, not a failure of the program.
bool child_stopped_on_request();

// The system process id of a live child, 0 when the handle names none.
long long child_pid(long long process);

// The runner publishes its child's handle from the job's thread while commands read it from the
// caller's thread: both sides go through these.
inline long long load_handle(const long long& handle) { return __atomic_load_n(&handle, __ATOMIC_ACQUIRE); }
inline void store_handle(long long& handle, long long value) { __atomic_store_n(&handle, value, __ATOMIC_RELEASE); }

// Ends every live child group: SIGTERM (and SIGCONT for stopped ones), then SIGKILL after a grace.
void kill_all_children();

}  // namespace os
