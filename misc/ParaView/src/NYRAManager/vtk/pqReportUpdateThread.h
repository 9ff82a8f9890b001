// The report thread of a job worker: runs the case processor's report job for the manager's case
// and signals its progress; it may run beside the worker's calculation.
#ifndef pqReportUpdateThread_h
#define pqReportUpdateThread_h

#include "runtime/Duvane.h"

#include <atomic>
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

class pqReportUpdateThread
{
public:
  explicit pqReportUpdateThread(vtkNYRAManager* manager);
  ~pqReportUpdateThread();
  pqReportUpdateThread(const pqReportUpdateThread&) = delete;
  pqReportUpdateThread& operator=(const pqReportUpdateThread&) = delete;

  // Starts one report (0 light, 1 full) unless one runs; false when one runs.
  bool start(const NYRAJobContext& context, int full);
  bool isRunning() const { return this->running; }
  // Waits without limit for a running report.
  void wait();
  int job() const { return this->jobIndex; }

  // Sets the session's case up unless an earlier step did, under the manager's set-up mutex.
  // 0 when the case is set up; else the library's result, with "Failed to set up the OpenFOAM
  // case." posted and caseSetUp left clear.
  static int setUpCaseOnce(vtkNYRAManager* manager, const DuvaneCalls& lib, const NYRAJobContext& context,
    const char* announcement = nullptr);

private:
  void run();
  void UpdateLog();

  vtkNYRAManager* manager;
  const DuvaneCalls& lib;
  NYRAJobContext context;
  int fullReport = 1;
  std::atomic<int> jobIndex{ -1 };
  int lastReportDone = -1;
  std::atomic<bool> running{ false };
  std::mutex startMutex;
  std::thread thread;
};

#endif
