#pragma once
// A job: one run of a case-class routine with its background task, process group, current child,
// captured solver output, monitored values, residuals and 128-byte progress record.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "runs/ProgressRecord.hpp"

class DuvaneCase;

class DuvaneJob
{
public:
    // How a child run treats its standard-output and standard-error files.
    enum Log { LogOverwrite = 0, LogAppend = 1 };
    // Whether a child's output is also copied into the job's output stream.
    enum Out { OutCapture = 0, OutDiscard = 1 };

    static constexpr int progressFields = 32;
    static constexpr int progressBytes = 4 * progressFields;

    explicit DuvaneJob(DuvaneCase* session);
    ~DuvaneJob();
    DuvaneJob(const DuvaneJob&) = delete;
    DuvaneJob& operator=(const DuvaneJob&) = delete;

    int suspendJob();
    int resumeJob();
    // Clears running and ends the current child; 1 when there was none or it was ended.
    int killJob();
    // Clears running, ends the child and waits for the routine; the destructor does it too.
    void shutdown();
    void detachOutputFromSession();
    void attachOutputToSession();

    bool executeSerial(std::string program, std::vector<std::string> args, std::map<std::string, std::string> env,
                       std::string workDir, std::string logFile, std::string stdinFile, std::string stdoutFile,
                       std::string stderrFile, Log log, Out out);
    bool executeParallel(int nprocs, bool hostsFlag, std::vector<std::string> hosts, std::string program,
                         std::vector<std::string> args, std::map<std::string, std::string> env, std::string workDir,
                         std::string logFile, std::string stdoutFile, std::string stderrFile, Log log, Out out);

    // Progress record: whole four-byte fields addressed by byte offset (a multiple of 4), no lock.
    void set_progress(int offset, std::int32_t value);
    std::int32_t get_progress(int offset) const;
    void zero_progress();
    void copy_progress(void* out) const;

    std::atomic<bool> running{true};
    // Looked at before each program starts (after false) and after it ends (after true): false
    // before keeps the program from starting, false after fails it. Set before the routine runs.
    std::function<bool(const std::string& program, bool after)> programCheck;
    std::unique_ptr<std::future<int>> task;
    // The child now running; written by the process runner on the routine's thread.
    long long child = 0;
    long long group = 0;
    std::stringstream output;
    std::mutex outputLock;
    JobProgress progress;
    std::map<std::string, float> monitored;
    std::map<std::string, float> residuals;
    std::mutex monitoredLock;
    std::mutex residualsLock;
    DuvaneCase* session;
    std::atomic<bool> outputAttached{true};
};
