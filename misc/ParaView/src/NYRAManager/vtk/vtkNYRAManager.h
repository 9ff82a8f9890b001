// The case manager filter: takes the setup source's Settings table, owns one case-processor
// session and writes, meshes, calculates and reports the case on its job threads. The client
// polls progress, mesh states and log lines through command and information properties; four
// output ports carry the shown meshes, the report pages and the two chart tables.
#ifndef vtkNYRAManager_h
#define vtkNYRAManager_h

#include "vtkNYRAManagerModule.h"

#include <vtkAlgorithm.h>

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

class vtkMultiBlockDataSet;
class vtkStringArray;
class vtkTable;
class pqWorkerThread;
class pqCaseSeriesReader;
class pqReportUpdateThread;
struct DuvaneCalls;
struct NYRAJobContext;
class DuvaneCase;
namespace DUVA
{
class NYRAFile;
}

class VTKNYRAMANAGER_EXPORT vtkNYRAManager : public vtkAlgorithm
{
public:
  static vtkNYRAManager* New();
  vtkTypeMacro(vtkNYRAManager, vtkAlgorithm);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  vtkTypeBool ProcessRequest(vtkInformation* request, vtkInformationVector** inputVector,
    vtkInformationVector* outputVector) override;
  int ComputePipelineMTime(vtkInformation* request, vtkInformationVector** inInfoVec,
    vtkInformationVector* outInfoVec, int requestFromOutputPort, vtkMTimeType* mtime) override;

  // Events: the setup was refreshed, the case was written, a command was refused because the
  // setup changed since the write (call data: the text), the results to open (call data: the path).
  enum
  {
    SetupRefreshedEvent = 1100,
    CaseWrittenEvent = 1101,
    IncompatibleSetupEvent = 1102,
    ShowResultsEvent = 1103
  };

  vtkSetStringMacro(OutputPath);
  vtkGetStringMacro(OutputPath);
  vtkSetStringMacro(OutputDirectory);
  vtkGetStringMacro(OutputDirectory);
  vtkSetStringMacro(Results);
  vtkGetStringMacro(Results);
  vtkGetMacro(TransientMode, int);
  vtkSetMacro(TransientMode, int);
  void SetPhysicalModel(int model);
  vtkGetMacro(WithTemperature, int);
  vtkSetMacro(WithTemperature, int);
  vtkGetMacro(TimeStepMode, int);
  vtkSetMacro(TimeStepMode, int);
  virtual int GetUpdateReportInterval();
  virtual void SetUpdateReportInterval(int minutes);

  // Run-time tuning: one C-locale number each, written into the case when it differs from the
  // setup's value.
  vtkGetStringMacro(PressureRelaxation);
  vtkSetStringMacro(PressureRelaxation);
  vtkGetStringMacro(VelocityRelaxation);
  vtkSetStringMacro(VelocityRelaxation);
  vtkGetStringMacro(RhoRelaxation);
  vtkSetStringMacro(RhoRelaxation);
  vtkGetStringMacro(TempRelaxation);
  vtkSetStringMacro(TempRelaxation);
  vtkGetStringMacro(TurbRelaxation);
  vtkSetStringMacro(TurbRelaxation);
  vtkGetStringMacro(CourantNumber);
  vtkSetStringMacro(CourantNumber);
  vtkGetStringMacro(DeltaT);
  vtkSetStringMacro(DeltaT);
  vtkGetStringMacro(NonOrthoCorrectors);
  vtkSetStringMacro(NonOrthoCorrectors);
  vtkGetStringMacro(PIMPLEInnerCorrectors);
  vtkSetStringMacro(PIMPLEInnerCorrectors);
  vtkGetStringMacro(PIMPLEOuterCorrectors);
  vtkSetStringMacro(PIMPLEOuterCorrectors);
  vtkGetStringMacro(PIMPLEPressureTolerance);
  vtkSetStringMacro(PIMPLEPressureTolerance);
  vtkGetStringMacro(PIMPLEVelocityTolerance);
  vtkSetStringMacro(PIMPLEVelocityTolerance);

  // Job commands.
  void WriteCase();
  void WriteCleanCase();
  void Allrun();
  void CreateMesh();
  void StartCalculation();
  void RemeshComponent(int component);
  void FinalizeMesh();
  void UpdateReport(int full);
  void UpdateLightReport();
  void UpdateFullReport();
  void SkipPoint();
  bool TerminateCalculation(const char* word);
  void ExitCalculation();
  void AbortCalculation();
  void QuitCalculationAndWrite();

  // Output ports and results.
  void ShowComponent(int index);
  // The mesh indexes shown on port "Mesh", joined by ",".
  const char* GetShownMeshes();
  void ShowResults();
  const char* GetComponentName(int i);
  vtkStringArray* GetResultsDirectories();

  // The two-step fetch: a Prepare command formats the text, the getter returns it.
  void PrepareJobProgress();
  const char* GetJobProgress();
  void PrepareMeshStatus();
  const char* GetMeshStatus();
  int GetDUVALogLineCount();
  void PrepareNextDUVALogLine();
  const char* GetNextDUVALogLine();
  int GetFoamLogLineCount();
  void PrepareNextFoamLogLine();
  const char* GetNextFoamLogLine();

  // Signals of the job threads.
  void SignalSetupProgress(int state, int done, int total);
  void SignalWriteProgress(int state, int, int);
  void SignalMeshProgress(int state, int component, int value);
  void SignalReportProgress(int state, int done, int total);
  void SignalCalcPointProgress(int state, int index, int iteration, int end, int secondsLeft);
  void SignalCalcSpeedlineProgress(int state, int index, int iteration, int end, int secondsLeft);
  void SignalCalcTotalProgress(int state, int done, int end, int secondsLeft);
  void SignalCalcProgress(int state);
  void SignalCalcTPointProgress(int state, int index, float time, float end, int secondsLeft);
  void SignalCalcTSpeedlineProgress(int state, int index, float time, float end, int secondsLeft);
  void SignalCalcTTotalProgress(int state, float time, float end, int secondsLeft);
  void SignalCalcTProgress(int state);
  void AddDuvaneLogLine(int level, std::string text);
  void AddOpenFOAMLogLine(std::string text);

#ifndef __VTK_WRAP__
  // Every manager created afterwards uses calls (null: libDuvane); the library counts as not
  // initialised again.
  static void UseLibrary(const DuvaneCalls* calls);
  const DuvaneCalls& Library() const { return *this->lib; }
  DuvaneCase* GetSession() const { return this->session; }
  const std::string& GetCasePath() const { return this->casePath; }
  const std::string& GetSetupText() const { return this->setupText; }
  bool IsWorkerRunning() const;
  bool IsReportRunning() const;
  // Waits for the job threads (Python's lock let go meanwhile).
  void WaitForJobs();
  // Stops the jobs, waits for their threads and closes the session: the end of the manager, or
  // of the process while the manager still exists. Afterwards the manager makes no library call.
  void CloseSession();
  std::vector<std::pair<std::string, std::string>> GetReportURLs(std::string directory,
    std::string caseName);
  std::string writtenCaseSetupDiffers();
#endif

protected:
  vtkNYRAManager();
  ~vtkNYRAManager() override;

  int FillInputPortInformation(int port, vtkInformation* info) override;
  int FillOutputPortInformation(int port, vtkInformation* info) override;
  virtual int RequestDataObject(vtkInformation*, vtkInformationVector**, vtkInformationVector*);
  virtual int RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector*);
  virtual int RequestUpdateExtent(vtkInformation*, vtkInformationVector**, vtkInformationVector*);
  virtual int RequestInformation(vtkInformation*, vtkInformationVector**, vtkInformationVector*);

private:
  vtkNYRAManager(const vtkNYRAManager&) = delete;
  void operator=(const vtkNYRAManager&) = delete;

#ifndef __VTK_WRAP__
  friend class pqWorkerThread;
  friend class pqReportUpdateThread;

  struct Tuning
  {
    char** value;
    std::string applied;
  };

  struct Location
  {
    std::string base, name, path;
  };
  // The case location that the properties and the setup's directory ask for.
  Location requestedLocation() const;
  // Makes requested the case location, unless a running job keeps the present one: then it is
  // taken once the job has ended. False while it waits.
  bool takeLocation(const Location& requested);
  // Takes a location asked for during a job once no job runs.
  void takeDeferredLocation();
  bool refreshNYRASetup(vtkTable* input);
  bool isOpenFOAMCase(const std::string& path) const;
  int checkMeshStatus(int index, bool force);
  // The mesh signal; release (a job's signal): the mesh state is signalled and the read meshes
  // concerned are read again at the next execution. Without, only the statuses are re-checked.
  void signalMeshStatus(int state, int component, int value, bool release);
  void ProcessOverrides(bool reset);
  void ProcessOverride(const char* property, char*& value, std::string& applied, double setupValue,
    const std::string& label, const std::string& file, const std::string& entry);
  void UpdateOverride(const std::string& value, const std::string& label, const std::string& file,
    const std::string& entry);
  void clearRunTimeTuning(std::string& applied, char*& value);
  void WriteCaseBody(bool clean);
  // What every write does before its job starts: a fresh session, no mesh copies of external meshes.
  void prepareWrite();
  // The case directory holds the setup of a write.
  bool caseWritten() const;
  // A new worker (component: what a meshing step meshes); every job starts without the abort and
  // quit requests of an earlier one.
  void setupNewJob(int bits, int component = -1);
  // The common checks of a job command. writeFirst (Run all): a case not yet written is written
  // by the job, which it then sets.
  bool startChecks(const char* notInitialised, const char* running, const std::string& lead,
    bool* writeFirst = nullptr);
  NYRAJobContext jobContext() const;
  void refuseIncompatible(const std::string& text);
  void updateMeshPort(int port, bool reload);
  void updateReportPort(int port, bool reload);
  void updateQuantityMonitorPort(int port, bool reload);
  void updateResidualsPort(int port, bool reload);
  void updateChartPort(vtkTable* table, std::map<std::string, std::vector<float>> series);
  // Whether the charts show the series a job sampled in the case pointed at: while it runs, and
  // afterwards where the case's files hold none; otherwise they show the series the files hold,
  // read back at each execution.
  bool showsSeriesCase();
  void publishMeshCheck();
  // After a change of the case path: nothing of the old case stays shown, the bars are cleared
  // (the write bar too when resetWrite) unless a job runs, and the meshes are checked afresh.
  void followCaseLocation(const std::string& previousPath, bool resetWrite);
  // Applies on the main thread what the job threads signalled since the last call.
  void applySignalled();
  // Job-thread side of the above.
  void postMessage(int level, const std::string& text);
  void postCaseLocation(const std::string& base, const std::string& name, const std::string& path);
  void postQuantities();
  int mapState(int state, bool calculation) const;
  void acknowledgeTermination();

  const DuvaneCalls* lib;
  DuvaneCase* session = nullptr;
  std::unique_ptr<pqWorkerThread> worker;
  char* OutputPath = nullptr;
  char* OutputDirectory = nullptr;
  char* Results = nullptr;
  char* PressureRelaxation = nullptr;
  char* VelocityRelaxation = nullptr;
  char* RhoRelaxation = nullptr;
  char* TempRelaxation = nullptr;
  char* TurbRelaxation = nullptr;
  char* CourantNumber = nullptr;
  char* DeltaT = nullptr;
  char* NonOrthoCorrectors = nullptr;
  char* PIMPLEInnerCorrectors = nullptr;
  char* PIMPLEOuterCorrectors = nullptr;
  char* PIMPLEPressureTolerance = nullptr;
  char* PIMPLEVelocityTolerance = nullptr;
  std::map<std::string, std::string> applied;
  std::string baseDirectory;
  std::string caseDirName;
  std::string casePath;
  std::string setupFileDir;
  // A case location asked for while a job ran, taken once the job has ended; empty when none.
  std::string deferredPath;
  std::string setupText;
  std::shared_ptr<DUVA::NYRAFile> setup;
  std::atomic<int> UpdateReportInterval{ 0 };
  int TransientMode = 0;
  int PhysicalModel = 1;
  int WithTemperature = 0;
  int TimeStepMode = 1;
  std::atomic<bool> caseSetUp{ false };
  int efficiencyProbeCount = 0;
  int componentCount = 0;
  std::vector<std::string> componentNames;
  std::vector<int> pointsPerSpeedline;
  std::set<int> shownMeshes;
  std::atomic<vtkMTimeType> quantitiesTime{ 0 };
  std::vector<vtkMultiBlockDataSet*> componentMeshes;
  vtkMultiBlockDataSet* OutputMesh;
  vtkTable* OutputReport;
  vtkTable* OutputQuantities;
  vtkTable* Residuals;
  std::atomic<bool> aborting{ false };
  std::atomic<bool> quitting{ false };
  int jobProgress[38] = {};
  std::string jobProgressText;
  std::mutex progressMutex;
  std::vector<int> meshStatus;
  std::string meshStatusText;
  std::map<std::string, std::vector<float>> monitoredQuantities;
  std::mutex monitoredMutex;
  std::map<std::string, std::vector<float>> residualQuantities;
  std::mutex residualMutex;
  // The case the chart series were sampled in (under monitoredMutex).
  std::string seriesCase;
  // The series read back from the files of the case pointed at when no job samples them (under
  // monitoredMutex), read at each execution.
  std::map<std::string, std::vector<float>> caseMonitored, caseResiduals;
  // Reads on in the files of the case a job of this manager calculates while it runs (under
  // monitoredMutex).
  std::unique_ptr<pqCaseSeriesReader> liveSeries;
  bool chartsSampled = false;
  std::deque<std::string> duvaneLogQueue;
  std::deque<std::string> solverLogQueue;
  std::string duvaneLogLine;
  std::string foamLogText;
  std::mutex logMutex;
  // One set-up of the session at a time, whichever thread runs it.
  std::mutex setupMutex;

  // What checkMeshStatus reads, published by the main thread under progressMutex.
  struct MeshCheck
  {
    std::string casePath;
    int componentCount = 0;
    std::vector<int> external;
    std::shared_ptr<const DUVA::NYRAFile> setup;
  } meshCheck;
  std::vector<std::pair<long long, int>> meshSetupCache;

  // Signalled by the job threads, applied by the main thread (applySignalled).
  std::mutex signalledMutex;
  std::deque<std::pair<int, std::string>> signalledMessages;
  bool signalledLocation = false;
  std::string signalledBase, signalledName, signalledPath;
  bool signalledWrite = false;
  std::set<int> signalledRelease;
  std::string componentName;
  std::string shownMeshesText;
#endif
};

#endif
