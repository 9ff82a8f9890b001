#include "os/Process.hpp"


#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include <dirent.h>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "runtime/MessageStream.hpp"

namespace os {
namespace {

constexpr size_t readPiece = 65536;
constexpr int pollPeriodMs = 100;
// The pump gathers what arrives within this pause before it reads again, so a program that prints
// line by line costs a few wakes a second, not one per line; the pipes are enlarged to hold it.
// The pause ends at once when the child exits.
constexpr int gatherPauseMs = 50;
constexpr int pipeCapacity = 1 << 20;
// Output files are flushed at least this often and at the program's exit: a crash of the host
// loses no more than this interval of the files.
constexpr auto flushPeriod = std::chrono::milliseconds(200);
constexpr auto terminateGrace = std::chrono::milliseconds(1000);

// Live children and groups. A child stays registered until it is reaped, and it is reaped only
// while the lock is held, so a registered pid is never a reused one.
struct Registry
{
    std::mutex lock;
    std::condition_variable reaped;
    long long nextId = 1;
    std::map<long long, pid_t> children;              // handle -> pid (= its process group id)
    std::map<long long, std::set<long long>> groups;  // group -> child handles
    std::set<long long> stopped;                      // children ended by kill_child or kill_all_children
};

// Whether the child that this thread's runner last finished had been ended on request.
thread_local bool lastStopped = false;

void kill_at_exit() { kill_all_children(); }

Registry& registry()
{
    // Never destroyed: runner threads may still use it while the process exits.
    static Registry* instance = [] {
        auto* made = new Registry;
        std::atexit(kill_at_exit);
        return made;
    }();
    return *instance;
}

// The process groups of every live descendant of pid, its own group included. A launcher such as
// mpiexec puts each rank into a group of its own, so signalling the child's group alone misses them.
std::set<pid_t> descendant_groups(pid_t pid)
{
    std::multimap<pid_t, pid_t> childrenOf;  // parent -> child
    std::map<pid_t, pid_t> groupOf;
    if (DIR* proc = ::opendir("/proc")) {
        while (dirent* entry = ::readdir(proc)) {
            char* end = nullptr;
            const long id = std::strtol(entry->d_name, &end, 10);
            if (id <= 0 || *end != '\0') continue;
            std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
            std::string text;
            if (!std::getline(stat, text)) continue;
            // Fields after the command name in parentheses: state, ppid, pgrp.
            const auto close = text.rfind(')');
            if (close == std::string::npos) continue;
            std::istringstream rest(text.substr(close + 1));
            char state;
            long parent, group;
            if (!(rest >> state >> parent >> group)) continue;
            childrenOf.emplace(static_cast<pid_t>(parent), static_cast<pid_t>(id));
            groupOf[static_cast<pid_t>(id)] = static_cast<pid_t>(group);
        }
        ::closedir(proc);
    }
    std::set<pid_t> groups{pid};  // the child leads its own group
    std::vector<pid_t> pending{pid};
    std::set<pid_t> seen{pid};
    while (!pending.empty()) {
        const pid_t current = pending.back();
        pending.pop_back();
        auto range = childrenOf.equal_range(current);
        for (auto it = range.first; it != range.second; ++it) {
            if (!seen.insert(it->second).second) continue;
            groups.insert(groupOf[it->second]);
            pending.push_back(it->second);
        }
    }
    return groups;
}

// Sends sig to the process group of every child in handles and to the groups of their descendants;
// the caller holds the lock, so no handle is reaped meanwhile.
void signal_children(Registry& reg, const std::set<long long>& handles, int sig)
{
    for (long long handle : handles) {
        auto child = reg.children.find(handle);
        if (child == reg.children.end()) continue;
        for (pid_t group : descendant_groups(static_cast<pid_t>(child->second)))
            if (group > 1) ::kill(-group, sig);
    }
}

std::string command_line(const std::string& command, const std::vector<std::string>& args)
{
    std::string line = command;
    for (const auto& arg : args) line += " \"" + arg + "\"";
    return line;
}

std::string environment_text(const std::map<std::string, std::string>& env)
{
    std::string text;
    for (const auto& [name, value] : env) text += name + "=" + value + ";";
    return text + ";";
}

// The absolute name of the directory a child runs in (workDir, or the caller's own when empty), for
// its PWD: OpenFOAM's programs take the case path from PWD and warn when it is missing or holds "."
// or ".." components. "." components are dropped; with ".." the physical name is taken, since a
// symbolic link before it would make the plain one name another directory. Empty when unknown.
std::string working_directory_name(const std::string& workDir)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path base = workDir.empty() ? fs::current_path(ec) : fs::absolute(workDir, ec);
    if (ec) return "";
    if (std::find(base.begin(), base.end(), fs::path("..")) != base.end()) {
        const fs::path physical = fs::canonical(base, ec);
        if (!ec) return physical.string();
    }
    std::string name = base.lexically_normal().string();
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    return name;
}

void close_fd(int& fd)
{
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// True when the child has exited (it stays a zombie, unreaped); -1 on error.
int has_exited(pid_t pid, bool block)
{
    siginfo_t info;
    for (;;) {
        std::memset(&info, 0, sizeof info);
        int options = WEXITED | WNOWAIT | (block ? 0 : WNOHANG);
        if (::waitid(P_PID, static_cast<id_t>(pid), &info, options) == 0) return info.si_pid == pid ? 1 : 0;
        if (errno != EINTR) return -1;
    }
}

// Waits for the child to end, kills what is left of its process group, reaps it and forgets it.
// Returns the wait status, or -1 when it could not be read.
int finish_child(long long handle, pid_t pid)
{
    has_exited(pid, true);
    Registry& reg = registry();
    int status = -1;
    {
        std::lock_guard<std::mutex> guard(reg.lock);
        // The leader is an unreaped zombie, so its group id cannot have been reused.
        ::kill(-pid, SIGKILL);
        int raw = 0;
        pid_t got;
        do got = ::waitpid(pid, &raw, 0);
        while (got < 0 && errno == EINTR);
        if (got == pid) status = raw;
        lastStopped = reg.stopped.erase(handle) > 0;
        reg.children.erase(handle);
        for (auto& group : reg.groups) group.second.erase(handle);
    }
    reg.reaped.notify_all();
    return status;
}

void kill_and_finish(long long handle, pid_t pid)
{
    {
        std::lock_guard<std::mutex> guard(registry().lock);
        ::kill(-pid, SIGKILL);
    }
    finish_child(handle, pid);
}

// Number of physical cores the process may run on, as Open MPI counts its slots.
int available_cores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN));
    std::set<std::pair<std::string, std::string>> cores;
    int cpus = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &set)) continue;
        ++cpus;
        std::string base = "/sys/devices/system/cpu/cpu" + std::to_string(cpu) + "/topology/";
        std::ifstream package(base + "physical_package_id"), core(base + "core_id");
        std::string p, c;
        if (!(package >> p) || !(core >> c)) return cpus > 0 ? CPU_COUNT(&set) : 1;
        cores.insert({p, c});
    }
    return cores.empty() ? 1 : static_cast<int>(cores.size());
}

class PipeSink
{
public:
    PipeSink(os::file* own, os::file* log, std::stringstream* out, std::mutex* lock)
        : own(own), log(log), out(out), lock(lock)
    {
    }

    void flush()
    {
        if (own) own->flush();
        if (log) log->flush();
        note_error();
    }

    void write(const char* data, size_t size)
    {
        if (own) own->write(data, static_cast<std::streamsize>(size));
        if (log) log->write(data, static_cast<std::streamsize>(size));
        note_error();
        if (out) {
            if (lock) {
                std::lock_guard<std::mutex> guard(*lock);
                out->write(data, static_cast<std::streamsize>(size));
            } else {
                out->write(data, static_cast<std::streamsize>(size));
            }
        }
    }

    // The system's error of the first write to the files that failed, 0 while all went well.
    int error() const { return firstError; }

private:
    void note_error()
    {
        if (firstError == 0 && ((own && own->fail()) || (log && log->fail()))) firstError = errno ? errno : EIO;
    }

    os::file* own;
    os::file* log;
    std::stringstream* out;
    std::mutex* lock;
    int firstError = 0;
};

// Reads what waits in the pipe, piece by piece, into buffer; closes it at end of file. got tells
// whether anything was read. False on a read error.
bool drain(int& fd, PipeSink& sink, std::vector<char>& buffer, bool& got)
{
    while (fd >= 0) {
        ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n > 0) {
            got = true;
            sink.write(buffer.data(), static_cast<size_t>(n));
        } else if (n == 0) {
            close_fd(fd);
        } else if (errno == EINTR) {
            continue;
        } else {
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
    }
    return true;
}

// In the forked child: only async-signal-safe calls until exec.
[[noreturn]] void run_child(pid_t parent, int in, int outWrite, int errWrite, int statusWrite, const char* dir,
                            const char* path, char* const* argv, char* const* envp)
{
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction dfl;
    std::memset(&dfl, 0, sizeof dfl);
    dfl.sa_handler = SIG_DFL;
    for (int sig = 1; sig < NSIG; ++sig) ::sigaction(sig, &dfl, nullptr);

    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);

    int error = 0;
    const int sources[3] = {in, outWrite, errWrite};
    for (int target = 0; target < 3 && !error; ++target) {
        if (sources[target] == target) {
            if (::fcntl(target, F_SETFD, 0) < 0) error = errno;
        } else if (::dup2(sources[target], target) < 0) {
            error = errno;
        }
    }
    // Descriptors the host opened without close-on-exec stay out of the child.
    if (!error) ::syscall(SYS_close_range, 3U, ~0U, 4U /* CLOSE_RANGE_CLOEXEC */);
    if (!error && dir[0] && ::chdir(dir) < 0) error = errno;
    if (!error) {
        ::execve(path, argv, envp);
        error = errno;
    }
    ssize_t ignored = ::write(statusWrite, &error, sizeof error);
    (void)ignored;
    ::_exit(127);
}

constexpr size_t reportLines = 30;
constexpr unsigned long long reportBytes = 65536;

// What the run wrote to path after it had from bytes: at most the last reportBytes of it.
std::string written_since(const std::string& path, unsigned long long from)
{
    if (path.empty()) return "";
    const unsigned long long size = file_size(path);
    if (size <= from) return "";
    from = std::max(from, size > reportBytes ? size - reportBytes : 0);
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return "";
    in.seekg(static_cast<std::streamoff>(from));
    std::string text(static_cast<size_t>(size - from), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

// The last lines of text, at most reportLines.
std::string last_lines(const std::string& text)
{
    size_t start = text.size(), lines = 0;
    if (start > 0 && text[start - 1] == '\n') --start;
    while (start > 0) {
        const size_t end = text.rfind('\n', start - 1);
        if (end == std::string::npos) {
            start = 0;
            break;
        }
        if (++lines == reportLines) {
            start = end + 1;
            break;
        }
        start = end;
    }
    return text.substr(start);
}

// OpenFOAM's last fatal-error report in text: from its "FOAM FATAL" line to the line that says the
// program is exiting or aborting, at most reportLines lines; "" when there is none.
std::string last_foam_fatal(const std::string& text)
{
    const size_t found = text.rfind("FOAM FATAL");
    if (found == std::string::npos) return "";
    const size_t lineStart = found == 0 ? 0 : text.rfind('\n', found - 1) + 1;
    std::string block;
    size_t at = lineStart;
    for (size_t lines = 0; at < text.size() && lines < reportLines; ++lines) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        block += line + "\n";
        at = end + 1;
        if (line.find("exiting") != std::string::npos || line.find("aborting") != std::string::npos) break;
    }
    return block;
}

// A child that ended with an error: the command, its environment, the reason (OpenFOAM's fatal
// error from either log, else the end of what the child wrote to standard error) and both logs.
}  // namespace

struct FailureReportHold::Kept
{
    void* session = nullptr;
    std::vector<std::pair<int, std::string>> messages;  // level and text
};

namespace {

thread_local FailureReportHold* currentHold = nullptr;
thread_local FailureReportHold::Kept* currentKept = nullptr;

void send(void* session, const std::vector<std::pair<int, std::string>>& messages)
{
    for (const auto& [level, text] : messages) {
        if (level == LevelInfo) Info(session) << text;
        else if (level == LevelError) Error(session) << text;
        else Note(session) << text;
    }
}

// cause: why a run failed although its program may have ended well (a full disk), or empty.
void report_failure(void* session, const std::string& line, const std::string& envText,
                    const std::string& stdoutFile, const std::string& stderrFile, const unsigned long long from[2],
                    const std::string& cause = "")
{
    const std::string out = written_since(stdoutFile, from[0]), err = written_since(stderrFile, from[1]);
    std::string reason = last_foam_fatal(err);
    if (reason.empty()) reason = last_foam_fatal(out);
    if (reason.empty()) reason = last_lines(err);
    const std::string failed = cause.empty() ? "Execution failed." : "Execution failed: " + cause + ".";
    std::vector<std::pair<int, std::string>> messages = {{LevelInfo, ""},
                                                         {LevelError, failed},
                                                         {LevelNote, "\tCommand: " + line},
                                                         {LevelNote, "\tEnvironment: "},
                                                         {LevelNote, "\t\t" + envText},
                                                         {LevelNote, ""}};
    if (!reason.empty()) messages.emplace_back(LevelNote, reason);
    if (!stdoutFile.empty()) messages.emplace_back(LevelNote, "\tStandard output: " + stdoutFile);
    if (!stderrFile.empty()) messages.emplace_back(LevelNote, "\tStandard error: " + stderrFile);
    if (currentKept) {
        currentKept->session = session;
        currentKept->messages = std::move(messages);
        return;
    }
    send(session, messages);
}

// Why what a run wrote may be incomplete although its program may not say so (OpenFOAM's programs
// do not check their writes): the file system it ran in or logged to is full, or a log file of
// its output could not be written (error: the system's error of that write). Empty when neither.
std::string write_fault(const std::string& workDir, const std::vector<const os::file*>& files,
                        const std::vector<std::string>& names, int error)
{
    std::string reason;
    const std::string dir = working_directory_name(workDir);
    if (file_system_full(dir.empty() ? workDir : dir, reason))
        return "the file system of \"" + (dir.empty() ? workDir : dir) + "\" is full: " + reason;
    for (size_t k = 0; k < files.size(); ++k) {
        if (names[k].empty() || !files[k]->fail()) continue;
        if (file_system_full(names[k], reason))
            return "the file system of \"" + std::filesystem::path(names[k]).parent_path().string() + "\" is full: " +
                   reason;
        return "the file \"" + names[k] + "\" could not be written: " + std::strerror(error ? error : EIO);
    }
    return "";
}

void report_start_failure(void* session, const std::string& line, int error, const std::string& workDir,
                          const std::string& envText)
{
    Error(session) << "Failed to execute \"" << line << "\" (error " << error << ").";
    Note(session) << "\tCommand: " << line;
    Note(session) << "\tWorking directory: " << workDir;
    Note(session) << "\tEnvironment: ";
    Note(session) << "\t\t" << envText;
    Note(session) << "";
}

}  // namespace

bool execute(void* session, long long& process, long long group, std::string command,
             std::vector<std::string> args, std::map<std::string, std::string> env, std::string workDir,
             std::string logFile, std::string stdinFile, std::string stdoutFile, std::string stderrFile,
             bool truncate, std::stringstream* out, std::mutex* lock)
{
    lastStopped = false;
    if (!is_absolute(command)) command = find_executable(command, env["PATH"]);
    const std::string line = command_line(command, args);
    const std::string envText = environment_text(env);

    // Texts with a zero byte cannot reach a program.
    if (command.empty() || command.find('\0') != std::string::npos) {
        Error(session) << "Invalid program name \"" << line << "\".";
        return false;
    }
    for (const auto& arg : args) {
        if (arg.find('\0') != std::string::npos) {
            Error(session) << "Invalid argument \"" << arg << "\" for process \"" << line << "\".";
            return false;
        }
    }
    for (const auto& [name, value] : env) {
        if (name.empty() || name.find_first_of(std::string("=\0", 2)) != std::string::npos ||
            value.find('\0') != std::string::npos) {
            Error(session) << "Invalid environment variable \"" << name << "\" for process \"" << line << "\".";
            return false;
        }
    }

    // Output files first: a file that cannot be opened means no child is started.
    os::file log, own[2];
    if (!logFile.empty()) {
        log.open_live(logFile, std::ios::out | std::ios::app | std::ios::binary);
        if (!log.is_open()) {
            Error(session) << "Failed to open output log file \"" << logFile << "\" for process \"" << line << "\".";
            return false;
        }
    }
    const std::ios::openmode mode = std::ios::out | std::ios::binary | (truncate ? std::ios::trunc : std::ios::app);
    if (!stdoutFile.empty()) {
        own[0].open_live(stdoutFile, mode);
        if (!own[0].is_open()) {
            Error(session) << "Failed to open standard output file \"" << stdoutFile << "\" for process \"" << line
                           << "\".";
            return false;
        }
    }
    if (!stderrFile.empty()) {
        own[1].open_live(stderrFile, mode);
        if (!own[1].is_open()) {
            Error(session) << "Failed to open standard error file \"" << stderrFile << "\" for process \"" << line
                           << "\".";
            return false;
        }
    }

    // Only what this run writes to appended logs tells why it failed.
    const unsigned long long startSizes[2] = {stdoutFile.empty() ? 0 : file_size(stdoutFile),
                                              stderrFile.empty() ? 0 : file_size(stderrFile)};

    int in = -1, outPipe[2] = {-1, -1}, errPipe[2] = {-1, -1}, statusPipe[2] = {-1, -1};
    auto closeAll = [&] {
        close_fd(in);
        for (int* p : {outPipe, errPipe, statusPipe}) {
            close_fd(p[0]);
            close_fd(p[1]);
        }
    };
    if (!stdinFile.empty()) {
        in = ::open(stdinFile.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info;
        if (in >= 0 && ::fstat(in, &info) == 0 && S_ISDIR(info.st_mode)) {
            close_fd(in);  // a directory is no input file
            errno = EISDIR;
        }
        if (in < 0) {
            Error(session) << "Failed to open standard input file \"" << stdinFile << "\" for process \"" << line
                           << "\" (error " << errno << ")";
            return false;
        }
    } else {
        in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
    if (::pipe2(outPipe, O_CLOEXEC) != 0) {
        Error(session) << "Failed to create standard output pipe.";
        closeAll();
        return false;
    }
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        Error(session) << "Failed to create standard error pipe.";
        closeAll();
        return false;
    }
    if (::pipe2(statusPipe, O_CLOEXEC) != 0 || in < 0) {
        report_start_failure(session, line, errno, workDir, envText);
        closeAll();
        return false;
    }

    // Everything the child needs is built before the fork. The child's PWD names the directory it
    // runs in, never the caller's.
    const std::string pwd = working_directory_name(workDir);
    if (!pwd.empty()) env["PWD"] = pwd;
    std::vector<std::string> envStrings;
    for (const auto& [name, value] : env) envStrings.push_back(name + "=" + value);
    std::vector<char*> argv, envp;
    argv.push_back(command.data());
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    for (auto& entry : envStrings) envp.push_back(entry.data());
    envp.push_back(nullptr);

    Registry& reg = registry();
    const pid_t parent = ::getpid();
    long long handle = 0;
    bool assigned = group == 0;
    pid_t pid;
    {
        // Registered under the lock, so that kill_all_children never misses a new child.
        std::lock_guard<std::mutex> guard(reg.lock);
        pid = ::fork();
        if (pid == 0)
            run_child(parent, in, outPipe[1], errPipe[1], statusPipe[1], workDir.c_str(), command.c_str(), argv.data(),
                      envp.data());
        if (pid > 0) {
            ::setpgid(pid, pid);
            handle = reg.nextId++;
            reg.children[handle] = pid;
            // Published before the child can run, so a command sent at its start is not lost.
            if (group != 0) {
                auto found = reg.groups.find(group);
                if (found != reg.groups.end()) {
                    found->second.insert(handle);
                    assigned = true;
                }
            }
            store_handle(process, handle);
        }
    }
    if (pid < 0) {
        report_start_failure(session, line, errno, workDir, envText);
        closeAll();
        return false;
    }
    close_fd(in);
    close_fd(outPipe[1]);
    close_fd(errPipe[1]);
    close_fd(statusPipe[1]);

    int childError = 0;
    ssize_t got;
    do got = ::read(statusPipe[0], &childError, sizeof childError);
    while (got < 0 && errno == EINTR);
    close_fd(statusPipe[0]);
    if (got > 0) {
        finish_child(handle, pid);
        store_handle(process, 0);
        report_start_failure(session, line, childError, workDir, envText);
        closeAll();
        return false;
    }

    if (!assigned) Warning(session) << "Failed to assign the child process to the job object.";

    ::fcntl(outPipe[0], F_SETFL, O_NONBLOCK);
    ::fcntl(errPipe[0], F_SETFL, O_NONBLOCK);
    // Larger pipes let the child print on while the pump gathers; the default size is kept if refused.
    ::fcntl(outPipe[0], F_SETPIPE_SZ, pipeCapacity);
    ::fcntl(errPipe[0], F_SETPIPE_SZ, pipeCapacity);
    std::vector<char> buffer(readPiece);
    // Readable once the child has exited (-1 where the system has no process descriptors).
    int exitFd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    struct CloseExitFd
    {
        int& fd;
        ~CloseExitFd() { close_fd(fd); }
    } closeExitFd{exitFd};
    PipeSink outSink(own[0].is_open() ? &own[0] : nullptr, log.is_open() ? &log : nullptr, out, lock);
    PipeSink errSink(own[1].is_open() ? &own[1] : nullptr, log.is_open() ? &log : nullptr, out, lock);

    auto failRunning = [&](const char* message) {
        Error(session) << message;
        kill_and_finish(handle, pid);
        closeAll();
        store_handle(process, 0);
        return false;
    };
    auto lastFlush = std::chrono::steady_clock::now();
    bool unflushed = false;
    try {
        for (;;) {
            // The exit is seen before the last drain, so output written just before it is kept.
            int ended = has_exited(pid, false);
            if (ended < 0) return failRunning("Failed to retrieve status of the child process.");
            bool got = false;
            if (!drain(outPipe[0], outSink, buffer, got)) return failRunning("Failed to peek output pipe.");
            if (!drain(errPipe[0], errSink, buffer, got)) return failRunning("Failed to peek error pipe.");
            unflushed = unflushed || got;
            const auto now = std::chrono::steady_clock::now();
            if (unflushed && (ended || now - lastFlush >= flushPeriod)) {
                outSink.flush();
                errSink.flush();
                lastFlush = now;
                unflushed = false;
            }
            if (ended) break;
            // Both pipes at their end: nothing more to read, only the exit to wait for.
            if (outPipe[0] < 0 && errPipe[0] < 0) {
                if (has_exited(pid, true) < 0) return failRunning("Failed to retrieve status of the child process.");
                continue;
            }
            if (got) {
                if (exitFd >= 0) {
                    pollfd exit = {exitFd, POLLIN, 0};
                    ::poll(&exit, 1, gatherPauseMs);
                } else {
                    std::this_thread::sleep_for(std::chrono::milliseconds(gatherPauseMs));
                }
            }
            // The exit ends the wait too, even while a descendant still holds the pipes open.
            pollfd fds[3] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}, {exitFd, POLLIN, 0}};
            // With output waiting to be flushed, the wait ends in time for the flush.
            int wait = pollPeriodMs;
            if (unflushed) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    flushPeriod - (std::chrono::steady_clock::now() - lastFlush));
                wait = std::clamp(static_cast<int>(left.count()) + 1, 1, pollPeriodMs);
            }
            ::poll(fds, 3, wait);
        }
    } catch (...) {
        // The output lock could not be taken: the child must not outlive the run.
        kill_and_finish(handle, pid);
        closeAll();
        store_handle(process, 0);
        throw;
    }

    const int status = finish_child(handle, pid);
    closeAll();
    store_handle(process, 0);
    log.close();
    own[0].close();
    own[1].close();
    const std::string cause = write_fault(workDir, {&log, &own[0], &own[1]}, {logFile, stdoutFile, stderrFile},
                                          outSink.error() ? outSink.error() : errSink.error());
    const bool ended = status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (ended && cause.empty()) return true;
    if (status < 0) {
        Error(session) << "Failed to retrieve status of the child process.";
        return false;
    }

    // A child ended on request (a stop command, the session or the program closing) has not failed.
    if (!lastStopped) report_failure(session, line, envText, stdoutFile, stderrFile, startSizes, cause);
    return false;
}

FailureReportHold::FailureReportHold() : kept(new Kept), outer(currentHold)
{
    currentHold = this;
    currentKept = kept;
}

FailureReportHold::~FailureReportHold()
{
    currentHold = outer;
    currentKept = outer ? outer->kept : nullptr;
    delete kept;
}

void FailureReportHold::report()
{
    Kept taken;
    std::swap(taken, *kept);
    send(taken.session, taken.messages);
}

bool execute_parallel(void* session, long long& process, long long group, std::string program, int nprocs,
                      bool /*hostsFlag*/, std::vector<std::string> /*hosts*/, std::vector<std::string> args,
                      std::map<std::string, std::string> env, std::string workDir, std::string logFile,
                      std::string stdoutFile, std::string stderrFile, bool truncate, std::stringstream* out,
                      std::mutex* lock)
{
    if (nprocs <= 1)
        return execute(session, process, group, program, args, env, workDir, logFile, "", stdoutFile, stderrFile,
                       truncate, out, lock);

    // Started by its full path, mpiexec would put its own prefix's bin and lib before the child's
    // PATH and LD_LIBRARY_PATH on the ranks (and Debian's stub scotch before the project's).
    // Unbound ranks: Open MPI would pin rank k of every study on the machine to core k.
    std::vector<std::string> launch = {"-n", std::to_string(nprocs), "--noprefix", "--bind-to", "none"};
    if (nprocs > available_cores()) launch.push_back("--oversubscribe");
    // The user's own Open MPI settings reach mpiexec (which hands them on to the ranks); the
    // caller's values come first.
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string text = *entry;
        const size_t equals = text.find('=');
        if (text.rfind("OMPI_MCA_", 0) == 0 && equals != std::string::npos)
            env.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    if (::geteuid() == 0) launch.push_back("--allow-run-as-root");
    std::string& path = env["PATH"];
    // Only variables the child has: Open MPI warns about the others.
    for (const char* name : {"PATH", "WM_PROJECT_DIR", "LD_LIBRARY_PATH"}) {
        if (env.count(name)) {
            launch.push_back("-x");
            launch.push_back(name);
        }
    }
    launch.push_back(find_executable(program, path));
    args.insert(args.begin(), launch.begin(), launch.end());
    return execute(session, process, group, "mpiexec", args, env, workDir, logFile, "", stdoutFile, stderrFile,
                   truncate, out, lock);
}

std::string find_executable(std::string name, std::string dirs)
{
    if (name.empty() || is_absolute(name)) return name;
    auto search = [&name](const std::string& list, std::string& found) {
        size_t start = 0;
        for (;;) {
            size_t end = list.find(':', start);
            std::string dir = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
            // An empty entry would mean the current directory: not searched.
            if (!dir.empty()) {
                std::string candidate = dir + (dir.back() == '/' ? "" : "/") + name;
                struct stat info;
                if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                    ::access(candidate.c_str(), X_OK) == 0) {
                    found = candidate;
                    return true;
                }
            }
            if (end == std::string::npos) return false;
            start = end + 1;
        }
    };
    std::string found;
    if (search(dirs, found)) return found;
    const char* hostPath = std::getenv("PATH");
    if (hostPath && search(hostPath, found)) return found;
    return name;
}

long long create_group()
{
    Registry& reg = registry();
    std::lock_guard<std::mutex> guard(reg.lock);
    long long group = reg.nextId++;
    reg.groups[group];
    return group;
}

int delete_group(long long group)
{
    Registry& reg = registry();
    std::lock_guard<std::mutex> guard(reg.lock);
    return reg.groups.erase(group) ? 1 : 0;
}

namespace {
bool signal_group(long long process, long long group, int sig)
{
    Registry& reg = registry();
    std::lock_guard<std::mutex> guard(reg.lock);
    if (group != 0) {
        auto found = reg.groups.find(group);
        if (found == reg.groups.end()) return false;
        signal_children(reg, found->second, sig);
        return true;
    }
    if (!reg.children.count(process)) return false;
    signal_children(reg, {process}, sig);
    return true;
}
}  // namespace

bool suspend_child(long long process, long long group) { return signal_group(process, group, SIGSTOP); }

bool resume_child(long long process, long long group) { return signal_group(process, group, SIGCONT); }

bool kill_child(long long process)
{
    // SIGTERM first: a launcher such as mpiexec then ends its ranks, which lead groups of their own.
    // Whatever still runs after the grace period gets SIGKILL.
    Registry& reg = registry();
    const std::set<long long> one{process};
    {
        std::lock_guard<std::mutex> guard(reg.lock);
        if (reg.children.count(process) == 0) return false;
        reg.stopped.insert(process);
        signal_children(reg, one, SIGTERM);
        signal_children(reg, one, SIGCONT);
    }
    const auto deadline = std::chrono::steady_clock::now() + terminateGrace;
    for (;;) {
        {
            std::lock_guard<std::mutex> guard(reg.lock);
            auto child = reg.children.find(process);
            if (child == reg.children.end()) return true;  // reaped meanwhile: nothing left to signal
            if (has_exited(child->second, false) != 0 || std::chrono::steady_clock::now() >= deadline) {
                signal_children(reg, one, SIGKILL);
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool wait_for(long long handle)
{
    Registry& reg = registry();
    std::unique_lock<std::mutex> guard(reg.lock);
    reg.reaped.wait(guard, [&] { return reg.children.count(handle) == 0; });
    return true;
}

bool child_stopped_on_request() { return lastStopped; }

long long child_pid(long long process)
{
    Registry& reg = registry();
    std::lock_guard<std::mutex> guard(reg.lock);
    auto found = reg.children.find(process);
    return found == reg.children.end() ? 0 : found->second;
}

void kill_all_children()
{
    Registry& reg = registry();
    std::set<long long> all;
    {
        std::lock_guard<std::mutex> guard(reg.lock);
        for (const auto& child : reg.children) all.insert(child.first);
        if (all.empty()) return;
        reg.stopped.insert(all.begin(), all.end());
        signal_children(reg, all, SIGTERM);
        signal_children(reg, all, SIGCONT);
    }
    const auto deadline = std::chrono::steady_clock::now() + terminateGrace;
    for (;;) {
        {
            std::lock_guard<std::mutex> guard(reg.lock);
            bool running = false;
            for (long long handle : all) {
                auto child = reg.children.find(handle);
                if (child != reg.children.end() && has_exited(child->second, false) == 0) running = true;
            }
            if (!running || std::chrono::steady_clock::now() >= deadline) {
                signal_children(reg, all, SIGKILL);
                return;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace os
