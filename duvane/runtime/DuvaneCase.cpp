#include "runtime/DuvaneCase.hpp"

#include <ctime>

#include "os/Files.hpp"
#include "os/Platform.hpp"

namespace {
std::string log_name_now()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "duva-%Y-%m-%d-%H-%M-%S.log", &local);
    return buffer;
}
}  // namespace

DuvaneCase::DuvaneCase() { reset_log(os::get_tmp_path()); }

DuvaneCase::~DuvaneCase()
{
    std::lock_guard<std::mutex> guard(messageLock);
    if (log.is_open()) log.close();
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
    const std::string name = dir + log_name_now();
    std::lock_guard<std::mutex> guard(messageLock);
    if (name == logPath) return;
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

std::string DuvaneCase::log_path()
{
    std::lock_guard<std::mutex> guard(messageLock);
    return logPath;
}
