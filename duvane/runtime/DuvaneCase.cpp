#include "runtime/DuvaneCase.hpp"

#include <ctime>

#include "dictionary/CaseFiles.hpp"
#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "runtime/DuvaneJob.hpp"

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
}  // namespace

DuvaneCase::DuvaneCase() { reset_log(os::get_tmp_path()); }

DuvaneCase::~DuvaneCase()
{
    // Jobs first: their routines may still use the files and send messages.
    for (size_t i = 0; i < jobs.size(); ++i) deleteJob(static_cast<int>(i));
    setup = nullptr;
    // In key order, as the files are written (std::map::clear gives no order).
    while (!files.empty()) files.erase(files.begin());
    std::lock_guard<std::mutex> guard(messageLock);
    if (log.is_open()) log.close();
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
    if (log.is_open()) {
        log << text << '\n';
        log.flush();
    }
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
    std::string name = stem + ".log";
    for (int n = 1; !os::claim_file(name) && os::path_exists(name); ++n)
        name = stem + "-" + std::to_string(n) + ".log";
    if (log.is_open()) {
        log.close();
        // When the move fails the old file keeps its lines and the log goes on in the new file.
        os::move_file(logPath, name);
    }
    logPath = name;
    log.clear();
    log.open(name, std::ios::out | std::ios::app | std::ios::binary);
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
