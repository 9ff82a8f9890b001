#include "runtime/DuvaneCase.hpp"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <set>

#include "dictionary/CaseFiles.hpp"
#include "os/FileLock.hpp"
#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "runtime/DuvaneJob.hpp"
#include "runtime/MessageStream.hpp"

namespace {
std::string log_name_now()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "duva-%Y-%m-%d-%H-%M-%S", &local);
    return buffer;
}
DUVA::RawFile* session_file(void* session, const std::string& path)
{
    if (!session) return nullptr;
    auto* owner = static_cast<DuvaneCase*>(session);
    std::lock_guard<std::recursive_mutex> guard(owner->filesLock);
    auto found = owner->files.find(path);
    return found == owner->files.end() ? nullptr : found->second.get();
}

// Case-file links find their targets in the session's file map.
const bool lookupInstalled = (DUVA::setCaseFileLookup(session_file), true);

// Temporary logs of the sessions alive: a process that ends without closing its sessions (the
// command-line program on a failed step) removes them at exit.
class TemporaryLogs
{
public:
    ~TemporaryLogs()
    {
        std::lock_guard<std::mutex> guard(lock);
        for (const auto& path : paths) os::remove_file(nullptr, path);
    }
    void add(const std::string& path)
    {
        std::lock_guard<std::mutex> guard(lock);
        paths.insert(path);
    }
    void remove(const std::string& path)
    {
        std::lock_guard<std::mutex> guard(lock);
        paths.erase(path);
    }

private:
    std::mutex lock;
    std::set<std::string> paths;
};

TemporaryLogs& temporary_logs()
{
    static TemporaryLogs logs;
    return logs;
}
}  // namespace

const char* const DuvaneCase::caseLockName = "duva.lock";

DuvaneCase::DuvaneCase()
{
    temporary_logs();  // built before the first entry, so destroyed after the last session
    reset_log(os::get_tmp_path());
    std::lock_guard<std::mutex> guard(messageLock);
    temporaryLog = true;
    temporary_logs().add(logPath);
}

DuvaneCase::~DuvaneCase()
{
    // Jobs first: their routines may still use the files and send messages.
    for (size_t i = 0; i < jobs.size(); ++i) deleteJob(static_cast<int>(i));
    setup = nullptr;
    // In key order, as the files are written (std::map::clear gives no order).
    while (!files.empty()) files.erase(files.begin());
    std::lock_guard<std::mutex> guard(messageLock);
    os::close_file(logFile);
    logFile = -1;
    if (temporaryLog) {
        os::remove_file(nullptr, logPath);
        temporary_logs().remove(logPath);
    }
}

DuvaneJob* DuvaneCase::createJob(int& index)
{
    std::lock_guard<std::mutex> guard(jobsLock);
    size_t slot = 0;
    while (slot < jobs.size() && jobs[slot]) ++slot;
    index = static_cast<int>(slot);
    auto made = std::make_unique<DuvaneJob>(this);
    DuvaneJob* result = made.get();
    if (slot == jobs.size())
        jobs.push_back(std::move(made));
    else
        jobs[slot] = std::move(made);
    return result;
}

void DuvaneCase::deleteJob(int index)
{
    DuvaneJob* target;
    {
        std::lock_guard<std::mutex> guard(jobsLock);
        if (index < 0 || static_cast<size_t>(index) >= jobs.size() || !jobs[index]) return;
        target = jobs[index].get();
    }
    // The slot keeps the job while its routine ends, so that the routine's lookups stay valid.
    target->shutdown();
    std::unique_ptr<DuvaneJob> doomed;
    {
        std::lock_guard<std::mutex> guard(jobsLock);
        doomed = std::move(jobs[index]);
    }
}

DuvaneJob* DuvaneCase::job(int index)
{
    std::lock_guard<std::mutex> guard(jobsLock);
    if (index < 0 || static_cast<size_t>(index) >= jobs.size()) return nullptr;
    return jobs[index].get();
}

int DuvaneCase::jobSlots()
{
    std::lock_guard<std::mutex> guard(jobsLock);
    return static_cast<int>(jobs.size());
}

void DuvaneCase::append_message(int level, std::string text)
{
    std::lock_guard<std::mutex> guard(messageLock);
    messages.emplace_back(level, text);
    // Held lines are bounded: beyond the bound the start stays and the lines lost are counted.
    constexpr std::size_t bound = 16u << 20;
    if (pendingLog.empty() && droppedLines > 0) {
        pendingLog = "(" + std::to_string(droppedLines) + " lines of this log were lost)\n";
        droppedLines = 0;
    }
    if (pendingLog.size() < bound) {
        pendingLog += text;
        pendingLog += '\n';
    } else {
        ++droppedLines;
    }
    flush_log();
}

void DuvaneCase::flush_log()
{
    while (logFile >= 0 && !pendingLog.empty()) {
        const long count = os::write_some(logFile, pendingLog.data(), pendingLog.size());
        if (count <= 0) break;
        pendingLog.erase(0, static_cast<std::size_t>(count));
    }
    if (pendingLog.empty() || logFailureShown) return;
    logFailureShown = true;
    // Console only (a message to this session would come back here), and without a reason: the
    // write that fails beside it gives the same one.
    Warning(nullptr) << "The log file \"" << logPath << "\" cannot be written; its lines are kept for the case log.";
}

void DuvaneCase::reset_log(std::string dir)
{
    if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += '/';
    const std::string stem = dir + log_name_now();
    std::lock_guard<std::mutex> guard(messageLock);
    // Same directory within the same second: the log keeps its name.
    if (logPath.size() >= stem.size() && logPath.compare(0, stem.size(), stem) == 0) return;
    // Another session's log of the same second gets a numbered sibling, so no two logs mix.
    // The name is claimed atomically: sessions of other processes may pick names at the same moment.
    // A name taken by anything, a link leading nowhere too, is passed over.
    std::string name = stem + ".log";
    for (int n = 1; !os::claim_file(name) && os::entry_exists(name); ++n)
        name = stem + "-" + std::to_string(n) + ".log";
    if (logFile >= 0) {
        os::close_file(logFile);
        logFile = -1;
        // When the move fails the old file keeps its lines and the log goes on in the new file.
        os::move_file(logPath, name);
    }
    if (temporaryLog) {
        temporary_logs().remove(logPath);
        temporaryLog = false;
    }
    logPath = name;
    logFailureShown = false;
    std::string reason;
    logFile = os::open_log(name, reason);
    flush_log();
}

std::shared_ptr<os::file_lock> DuvaneCase::lock_case(const std::string& dir, std::string shown)
{
    if (shown.empty()) shown = dir;
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(dir.empty() ? "." : dir, ec);
    std::string key = std::filesystem::weakly_canonical(absolute, ec).string();
    if (ec) key = absolute.lexically_normal().string();
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    const std::string lockFile = key + "/" + caseLockName;
    {
        // The lock file is written (the holder's id): never where the setup file lies.
        std::lock_guard<std::recursive_mutex> files(filesLock);
        std::vector<std::string> setups = keptPaths;
        setups.push_back(setupFile);
        for (const auto& setup : setups) {
            std::error_code same;
            if (setup.empty() || !std::filesystem::equivalent(lockFile, setup, same) || same) continue;
            Error(this) << "The case's lock file \"" << lockFile << "\" is the setup file \"" << setup
                        << "\": it is not written over.";
            return nullptr;
        }
    }

    std::lock_guard<std::mutex> guard(caseLocksLock);
    auto& slot = caseLocks[key];
    if (auto held = slot.lock()) return held;
    auto made = std::make_shared<os::file_lock>();
    long holder = 0;
    std::string reason;
    switch (made->acquire(lockFile, holder, reason)) {
    case os::file_lock::Taken:
        slot = made;
        return made;
    case os::file_lock::Busy:
        if (holder > 0)
            Error(this) << "The case \"" << shown << "\" is in use by process " << holder << ".";
        else
            Error(this) << "The case \"" << shown << "\" is in use by another process.";
        return nullptr;
    case os::file_lock::Failed:
    default:
        Error(this) << "Cannot lock the case \"" << shown << "\": " << reason << ".";
        return nullptr;
    }
}

bool DuvaneCase::pop_message(std::pair<int, std::string>& message)
{
    std::lock_guard<std::mutex> guard(messageLock);
    if (messages.empty()) return false;
    message = std::move(messages.front());
    messages.pop_front();
    return true;
}

bool DuvaneCase::peek_message(std::pair<int, std::string>& message)
{
    std::lock_guard<std::mutex> guard(messageLock);
    if (messages.empty()) return false;
    message = messages.front();
    return true;
}

int DuvaneCase::pop_message_fitting(size_t size, std::string& text)
{
    std::lock_guard<std::mutex> guard(messageLock);
    if (messages.empty()) return 0;
    if (messages.front().second.size() >= size) return -1;
    text = std::move(messages.front().second);
    const int level = messages.front().first;
    messages.pop_front();
    return level;
}

std::string DuvaneCase::log_path()
{
    std::lock_guard<std::mutex> guard(messageLock);
    return logPath;
}
