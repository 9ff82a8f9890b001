#pragma once
// A session: the case files, setup, jobs, message queue and case log of one case.
#include <fstream>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace os {
class file_lock;
}  // namespace os
namespace DUVA {
class RawFile;
class Inputfile;
}  // namespace DUVA
class DuvaneJob;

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
    // Lines the old file could not take (a full disk) follow in the new one.
    void reset_log(std::string dir);

    // The lock file inside a case directory; never a case file, never cleaned.
    static const char* const caseLockName;
    // The exclusive lock of the case directory dir, shared by every job of this session; the
    // case is locked while any holder keeps the pointer. Null, with the error sent, when another
    // process holds it ("The case ... is in use by process N.") or it cannot be taken.
    // shown: the directory as the caller named it, for the message (dir when empty).
    std::shared_ptr<os::file_lock> lock_case(const std::string& dir, std::string shown = "");

    // Takes the oldest message off the queue; false when it is empty.
    bool pop_message(std::pair<int, std::string>& message);
    // The oldest message without removing it; false when the queue is empty.
    bool peek_message(std::pair<int, std::string>& message);
    // Removes the oldest message when its text is shorter than size: its level then, 0 for an
    // empty queue, -1 when it does not fit (it stays queued).
    int pop_message_fitting(size_t size, std::string& text);
    std::string log_path();

    // Job slots. The lowest empty slot (or a new one) gets the job; index is written first.
    DuvaneJob* createJob(int& index);
    // Destroys the job of a slot (waiting for its routine); a bad index changes nothing.
    void deleteJob(int index);
    // The job of a slot, null for a bad index or an empty slot. Safe from any thread.
    DuvaneJob* job(int index);
    int jobSlots();

    // Runs the user scripts whose locations share a bit with mask.
    void execure_udfs(std::string dir, int mask);

    // The case files by case-relative path; written, listed and searched in key order.
    std::map<std::string, std::unique_ptr<DUVA::RawFile>> files;
    // The setup reader, owned through its entry in files; null before the first setup.
    DUVA::Inputfile* setup = nullptr;
    // The setup file (absolute) and its directory (ending with '/'); empty for a setup from text.
    std::string setupFile;
    std::string setupDirectory;
    // Further paths (absolute) that cleaning keeps, given through duva_keep_path.
    std::vector<std::string> keptPaths;
    // Guards files and setup: the caller's commands and the routines' threads both edit them.
    // Never held while a user script runs (a script edits files through the exported functions).
    std::recursive_mutex filesLock;

private:
    std::mutex jobsLock;
    // Slots hold pointers: a running routine's job never moves when slots are added.
    std::vector<std::unique_ptr<DuvaneJob>> jobs;

    std::mutex messageLock;
    std::list<std::pair<int, std::string>> messages;
    // Writes pendingLog to the log file as far as it goes; messageLock is held.
    void flush_log();

    int logFile = -1;
    std::string logPath;
    // Lines not yet in the log file (it could not take them); written before any later line.
    std::string pendingLog;
    std::size_t droppedLines = 0;
    bool logFailureShown = false;
    // The log still lies in the temporary directory: removed when the session (or the process)
    // ends without a case.
    bool temporaryLog = false;

    std::mutex caseLocksLock;
    std::map<std::string, std::weak_ptr<os::file_lock>> caseLocks;
};
