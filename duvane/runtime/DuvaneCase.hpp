#pragma once
// A session: the case files, setup, jobs, message queue and case log of one case.
#include <fstream>
#include <list>
#include <mutex>
#include <string>
#include <utility>

class DuvaneCase
{
public:
    DuvaneCase();
    ~DuvaneCase();
    DuvaneCase(const DuvaneCase&) = delete;
    DuvaneCase& operator=(const DuvaneCase&) = delete;

    // Queues one message and appends it to the case log.
    void append_message(int level, std::string text);
    // Places the case log in dir ("duva-%Y-%m-%d-%H-%M-%S.log"), moving the current file there.
    void reset_log(std::string dir);

    // Takes the oldest message off the queue; false when it is empty.
    bool pop_message(std::pair<int, std::string>& message);
    // The oldest message without removing it; false when the queue is empty.
    bool peek_message(std::pair<int, std::string>& message);
    std::string log_path();

private:
    std::mutex messageLock;
    std::list<std::pair<int, std::string>> messages;
    std::ofstream log;
    std::string logPath;
};
