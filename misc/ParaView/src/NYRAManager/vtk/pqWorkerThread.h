// The job worker of the case manager: sets the case up, writes, cleans, meshes and calculates it
// on a thread of its own through the case processor's exported calls, and hands the report to its
// report thread. It only signals the manager; the manager's main thread applies what it signals.
#ifndef pqWorkerThread_h
#define pqWorkerThread_h

#include "pqReportUpdateThread.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace DUVA
{
class NYRAFile;
}

// The chart series of a case read from its files as a run writes them: each update reads only
// what the files gained since the last one (a file replaced or cut again from its start) and
// gives the series of every row read so far, the rows of earlier runs in the case included.
class pqCaseSeriesReader
{
public:
  using Series = std::map<std::string, std::vector<float>>;
  // Reads on in the files of the case in caseDir; another case or other monitored probes start
  // afresh. With unfinished, a last line without its line end is taken too (a reading of files
  // that no longer grow).
  void update(const std::string& caseDir, const DUVA::NYRAFile& setup, Series& monitored, Series& residuals,
    bool unfinished = false);
  void reset();

private:
  using Rows = std::map<double, std::map<std::string, float>>;
  struct Tail
  {
    std::uintmax_t offset = 0;
    std::uint64_t device = 0, inode = 0;
    bool known = false;
  };
  struct Table
  {
    Tail tail;
    bool header = false;
    std::vector<std::string> columns;
    Rows rows;
  };
  // The lines the file gained; true when it was replaced, cut or removed (its lines from the start).
  static bool readLines(const std::string& path, Tail& tail, bool unfinished, std::vector<std::string>& lines);
  void logLine(const std::string& line);
  void sample();
  const Rows& table(const std::filesystem::path& file, const std::string& prefix, const std::string& field,
    bool unfinished);
  void monitoredTables(const DUVA::NYRAFile& setup, const std::filesystem::path& results, bool transientPoint,
    double at, bool unfinished, Rows& rows);

  std::string key;
  int nonOrthoCorrectors = 0;
  Tail log;
  bool transient = false;
  double offset = 0, last = -1;
  std::vector<double> pointStarts;
  std::map<std::string, float> current;
  Rows residualRows, logRows;
  std::map<std::string, Table> tables;
};

class pqWorkerThread
{
public:
  pqWorkerThread(vtkNYRAManager* manager, int jobBits, int component);
  ~pqWorkerThread();
  pqWorkerThread(const pqWorkerThread&) = delete;
  pqWorkerThread& operator=(const pqWorkerThread&) = delete;

  void start(const NYRAJobContext& context);
  bool isRunning() const { return this->running; }
  void wait();
  // The library job that the worker follows now, else -1.
  int job() const { return this->jobIndex; }
  // The case the job works on (the write may choose its directory name).
  std::string casePath();
  // Starts the report thread unless it runs; false when it runs.
  bool RequestReportUpdate(const NYRAJobContext& context, int full);
  pqReportUpdateThread* report() const { return this->reportThread.get(); }
  int mode() const { return this->calcMode; }

  using Series = std::map<std::string, std::vector<float>>;
  // One sample of the chart series: x the total iteration (stationary) or total time
  // (transient), point the current point's own count, so that a point boundary in the gap since
  // the last sample is drawn flat.
  static bool updateQuantitiesStationary(Series& series, std::mutex& mutex, std::string names,
    std::vector<float> values, int total, int point);
  static bool updateQuantitiesTransient(Series& series, std::mutex& mutex, std::string names,
    std::vector<float> values, float total, float point);
  // The series that a calculation of the case in caseDir built, read back from what it wrote
  // there: residuals (and the time step quantities of a transient part) from logRun/all.log, the
  // setup's monitored probes from their tables under postProcessing. Empty without results.
  static void readCaseSeries(const std::string& caseDir, const DUVA::NYRAFile& setup, Series& monitored,
    Series& residuals);

private:
  // The bar that a step which ends with an error marks failed.
  enum class Bar
  {
    Setup,
    Write,
    Mesh,
    Calculation,
    Report
  };
  void failed(Bar bar);
  void run();
  void run_setup();
  void run_clean();
  void run_mesh();
  void mesh_component(int index, int count);
  void run_calc();
  void run_report();
  void UpdateLog();
  // Passes the complete lines that logRun/all.log gained since logOffset; at the end of a job
  // also an unfinished last line.
  void followLog(bool decode, bool final);
  // Fetches a quantity map of the job; false when nothing came back.
  bool fetch(bool residuals, std::string& names, std::vector<float>& values);
  void sleep(int ms);
  std::string caseFile(const std::string& relative) const;

  vtkNYRAManager* manager;
  const DuvaneCalls& lib;
  int jobBits;
  int component;
  int status = 0;
  std::atomic<int> jobIndex{ -1 };
  std::atomic<int> calcMode{ 0 };
  int previousCalcMode = 0;
  int lastTotalIteration = -1;
  int lastSpeedlineIteration = -1;
  int lastPointIteration = -1;
  float lastTotalTime = -1;
  float lastPointTime = -1;
  float lastSpeedlineTime = -1;
  std::int64_t logOffset = 0;
  int reportFull = 1;
  std::unique_ptr<pqReportUpdateThread> reportThread;
  NYRAJobContext context;
  // Guards the case location in context, which the write may change while commands read it.
  std::mutex contextMutex;
  Bar bar = Bar::Setup;
  int meshIndex = -1;
  std::atomic<bool> running{ false };
  std::thread thread;
};

#endif
