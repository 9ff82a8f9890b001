// The report thread of a job worker: runs the case processor's report job for the manager's case
// and signals its progress; it may run beside the worker's calculation.
#ifndef pqReportUpdateThread_h
#define pqReportUpdateThread_h

#include "runtime/Duvane.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class vtkNYRAManager;
struct DuvaneCalls;

// What a job works on, taken from the manager on the main thread when the job starts.
struct NYRAJobContext
{
  DuvaneCase* session = nullptr;
  std::string setupText;
  std::string setupFileDir;
  std::string baseDirectory;
  std::string caseDirName;
  std::string casePath;
  int componentCount = 0;
  std::vector<std::string> meshPaths; // per component: its external mesh path, or empty
};

// Passes every queued message of the session to deliver(level, text), oldest first. The buffer
// starts at 10000 bytes and doubles until the oldest message fits, however long it is.
void nyraDrainMessages(const DuvaneCalls& lib, DuvaneCase* session,
  const std::function<void(int, const std::string&)>& deliver);

class pqReportUpdateThread
{
public:
  explicit pqReportUpdateThread(vtkNYRAManager* manager);
  ~pqReportUpdateThread();
  pqReportUpdateThread(const pqReportUpdateThread&) = delete;
  pqReportUpdateThread& operator=(const pqReportUpdateThread&) = delete;

  // Starts one report (0 light, 1 full) unless one runs; false when one runs. Never waits.
  bool start(const NYRAJobContext& context, int full);
  // Waits for a running report, then starts this one: a report started meanwhile by someone
  // else is waited for too, so this one is always made.
  void startAfterRunning(const NYRAJobContext& context, int full);
  bool isRunning() const { return this->running; }
  // Waits without limit for a running report (Python's lock let go meanwhile).
  void wait();
  // The report job of the library while it runs, else -1.
  int job() const { return this->jobIndex; }
  // The case the running or last report works on.
  std::string casePath();

  // Sets the session's case up unless an earlier step did, under the manager's set-up mutex.
  // 0 when the case is set up; else the library's result, with "Failed to set up the OpenFOAM
  // case." posted and caseSetUp left clear.
  static int setUpCaseOnce(vtkNYRAManager* manager, const DuvaneCalls& lib, const NYRAJobContext& context,
    const char* announcement = nullptr);

private:
  void launch(const NYRAJobContext& context, int full);
  void run();
  void report();
  void UpdateLog();

  vtkNYRAManager* manager;
  const DuvaneCalls& lib;
  NYRAJobContext context;
  int fullReport = 1;
  std::atomic<int> jobIndex{ -1 };
  int lastReportDone = -1;
  // Guards context, running's change and the thread object; never held while a report runs.
  std::mutex startMutex;
  std::condition_variable ended;
  std::atomic<bool> running{ false };
  std::thread thread;
};

#endif
