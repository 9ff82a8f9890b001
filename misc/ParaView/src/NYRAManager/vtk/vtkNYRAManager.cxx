// Python's headers first: they set feature macros for the system headers.
#include <vtkPython.h>

#include "vtkNYRAManager.h"

#include "DuvaneCalls.h"
#include "NYRAGilRelease.h"
#include "pqReportUpdateThread.h"
#include "pqWorkerThread.h"

#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "runtime/MessageStream.hpp"
#include "setup/NYRAFile.hpp"
#include "util/Text.hpp"

#include <vtkCommand.h>
#include <vtkDataObject.h>
#include <vtkFieldData.h>
#include <vtkFloatArray.h>
#include <vtkInformation.h>
#include <vtkInformationVector.h>
#include <vtkMultiBlockDataSet.h>
#include <vtkObjectFactory.h>
#include <vtkOpenFOAMReader.h>
#include <vtkOutputWindow.h>
#include <vtkPythonInterpreter.h>
#include <vtkStreamingDemandDrivenPipeline.h>
#include <vtkStringArray.h>
#include <vtkTable.h>
#include <vtkTimeStamp.h>
#include <vtkVariant.h>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <locale>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
// 1 while no call of the library's initialisation has succeeded in this process.
int duva_status = 1;
// Table used by managers made from now on; null means the real library from duvaneLibrary(). The
// constructor copies the pointer once, so a manager never switches library during its life.
const DuvaneCalls* libraryCalls = nullptr;

std::string text(const char* s)
{
  return s ? s : "";
}

// The setup value as the standard stream writes it: six significant digits, no trailing zeros.
std::string streamed(double value)
{
  // The text has to match what a user would type, since ProcessOverride compares strings:
  // 0.30000000000000004 becomes "0.3" and 0.00001 becomes "1e-05". The classic locale keeps the
  // decimal point a point whatever locale the application runs in.
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

// One number in the C locale and nothing else (blanks around it allowed).
bool isOneNumber(const std::string& value)
{
  // Accepts "0.5" and " 1e-3 ", refuses "", "0,5", "1 2" and "1e400" (the extraction fails on
  // overflow). After the number only blanks may follow, which shows as the end of the stream being
  // reached.
  std::istringstream in(value);
  in.imbue(std::locale::classic());
  double number = 0;
  if (!(in >> number) || !std::isfinite(number))
    return false;
  in >> std::ws;
  return in.eof();
}

// The count has the file clock's own epoch, so it serves only for comparison with another result
// of this function. A file that can't be read gives 0 instead of an exception.
long long modificationTime(const std::string& path)
{
  std::error_code ec;
  const auto t = fs::last_write_time(path, ec);
  return ec ? 0 : static_cast<long long>(t.time_since_epoch().count());
}

bool regularFile(const std::string& path)
{
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// A polyMesh file, plain or compressed.
bool meshFile(const std::string& path)
{
  return regularFile(path) || regularFile(path + ".gz");
}

// VTK draws every time stamp from one process-wide atomic counter, so the result is newer than any
// stamp given out before, and a job thread may ask for one as well.
vtkMTimeType newStamp()
{
  vtkTimeStamp stamp;
  stamp.Modified();
  return stamp.GetMTime();
}
}

vtkStandardNewMacro(vtkNYRAManager);

namespace
{
// The managers alive in the process. Never destroyed: a manager may outlive every static.
std::mutex& liveLock()
{
  // The heap object is left alive on purpose, and the function-local static makes its creation
  // thread-safe on the first call.
  static auto* lock = new std::mutex;
  return *lock;
}

std::set<vtkNYRAManager*>& liveManagers()
{
  static auto* live = new std::set<vtkNYRAManager*>;
  return *live;
}

// Made with the first manager, so destroyed at the process's exit before the library's statics,
// which exist from its load: a script that ends (sys.exit too) while a job runs has its jobs
// stopped and sessions closed here, while the library still works. ParaView deletes its proxies
// only later, when the library's statics are gone.
struct CloseAtExit
{
  // Works on a copy of the set, so the lock isn't held while CloseSession waits for job threads.
  // The managers stay registered; when one is destroyed later, its second CloseSession finds
  // neither worker nor session and does nothing.
  ~CloseAtExit()
  {
    std::set<vtkNYRAManager*> live;
    {
      std::lock_guard<std::mutex> lock(liveLock());
      live = liveManagers();
    }
    for (vtkNYRAManager* manager : live)
      manager->CloseSession();
  }
};
}

// Has to come before the managers that shall use the table are made. Setting the status back to 1
// makes the next constructor call init() of the new table, even when another library was
// initialised before.
void vtkNYRAManager::UseLibrary(const DuvaneCalls* calls)
{
  libraryCalls = calls;
  duva_status = 1;
}

// The empty setup model must exist before publishMeshCheck, which reads its components, and the
// manager joins the live set before any session is opened, so that the exit handler can find it.
vtkNYRAManager::vtkNYRAManager()
  : lib(libraryCalls ? libraryCalls : &duvaneLibrary())
{
  this->SetNumberOfInputPorts(1);
  this->SetNumberOfOutputPorts(4);
  this->OutputMesh = vtkMultiBlockDataSet::New();
  this->OutputReport = vtkTable::New();
  this->OutputQuantities = vtkTable::New();
  this->Residuals = vtkTable::New();
  this->setup = std::make_shared<DUVA::NYRAFile>();
  this->publishMeshCheck();
  static CloseAtExit closer;
  {
    std::lock_guard<std::mutex> lock(liveLock());
    liveManagers().insert(this);
  }

  if (this->lib->startPython)
  {
    // ParaView's interpreter, started on this (the GUI) thread, which then holds its lock as
    // ParaView expects; the auto-start lets go of it while the GUI idles. One that some other
    // library started and let go of is taken back first: its set-up runs Python code.
    if (Py_IsInitialized() && !PyGILState_Check())
      PyGILState_Ensure();
    vtkPythonInterpreter::Initialize(1);
  }
  // The status is shared by the process: the first manager initialises the library and later ones
  // skip this. After a failure the constructor leaves without a session, the job commands then
  // refuse to start, and the next manager made tries again.
  if (duva_status != 0)
  {
    duva_status = this->lib->init();
    if (duva_status != 0)
    {
      vtkErrorMacro("Failed to initialize Duvane library.");
      return;
    }
  }
  vtkDebugMacro("Using Duvane library version " << this->lib->version());
  this->session = this->lib->new_session();
}

// The manager leaves the live set first, so that the exit handler no longer picks it up. The
// session and its threads end next, because they signal into this object; only then may the data
// they touch be released.
vtkNYRAManager::~vtkNYRAManager()
{
  {
    std::lock_guard<std::mutex> lock(liveLock());
    liveManagers().erase(this);
  }
  this->CloseSession();
  // Each non-null entry carries the reference that updateMeshPort took with Register, so it is
  // given back here.
  for (auto* mesh : this->componentMeshes)
    if (mesh)
      mesh->UnRegister(this);
  this->OutputMesh->Delete();
  this->OutputReport->Delete();
  this->OutputQuantities->Delete();
  this->Residuals->Delete();
  // These strings are allocated with new[], as ProcessOverride does, and belong to the manager.
  for (char** value : { &this->OutputPath, &this->OutputDirectory, &this->Results,
         &this->PressureRelaxation, &this->VelocityRelaxation, &this->RhoRelaxation,
         &this->TempRelaxation, &this->TurbRelaxation, &this->CourantNumber, &this->DeltaT,
         &this->NonOrthoCorrectors, &this->PIMPLEInnerCorrectors, &this->PIMPLEOuterCorrectors,
         &this->PIMPLEPressureTolerance, &this->PIMPLEVelocityTolerance })
  {
    delete[] * value;
    *value = nullptr;
  }
}

// Ends the jobs and then the session, in that order, since the job threads make their library
// calls with the session. It may be called more than once: worker and session are null after the
// first call.
void vtkNYRAManager::CloseSession()
{
  if (this->worker)
  {
    // No further library job of the running one starts.
    this->aborting = true;
    // Sent before the worker is destroyed, so that the library job is told to end instead of being
    // waited for until it finishes by itself. A failing command is ignored here.
    this->ExitCalculation();
    NYRAGilRelease unlocked;
    this->worker.reset();
  }
  if (duva_status == 0 && this->session)
  {
    // Python's lock is released around the call because a job thread may be waiting for that lock;
    // holding it here could block both sides.
    NYRAGilRelease unlocked;
    this->lib->close_session(this->session);
  }
  this->session = nullptr;
}

void vtkNYRAManager::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
}

// Modified() is called on a real change only: a client that pushes the same value again doesn't
// make the pipeline execute anew.
void vtkNYRAManager::SetPhysicalModel(int model)
{
  if (this->PhysicalModel != model)
  {
    this->PhysicalModel = model;
    this->Modified();
  }
}

int vtkNYRAManager::GetUpdateReportInterval()
{
  return this->UpdateReportInterval;
}

void vtkNYRAManager::SetUpdateReportInterval(int minutes)
{
  if (this->UpdateReportInterval != minutes)
  {
    this->UpdateReportInterval = minutes;
    this->Modified();
  }
}

bool vtkNYRAManager::IsWorkerRunning() const
{
  return this->worker && this->worker->isRunning();
}

// Independent of IsWorkerRunning: a report can run beside a calculation or after the worker's own
// job has ended. Code that must have the case to itself checks both.
bool vtkNYRAManager::IsReportRunning() const
{
  return this->worker && this->worker->report()->isRunning();
}

// The worker is waited for first because it can start the report thread itself; the other way
// round a report begun in between would be missed. The threads only queue their results, so these
// are applied at the end.
void vtkNYRAManager::WaitForJobs()
{
  if (this->worker)
  {
    this->worker->wait();
    this->worker->report()->wait();
  }
  this->applySignalled();
}

// ---------------------------------------------------------------------------------------------
// Pipeline

vtkTypeBool vtkNYRAManager::ProcessRequest(
  vtkInformation* request, vtkInformationVector** inputVector, vtkInformationVector* outputVector)
{
  if (request->Has(vtkDemandDrivenPipeline::REQUEST_DATA()))
    return this->RequestData(request, inputVector, outputVector);
  if (request->Has(vtkDemandDrivenPipeline::REQUEST_DATA_OBJECT()))
    return this->RequestDataObject(request, inputVector, outputVector);
  if (request->Has(vtkStreamingDemandDrivenPipeline::REQUEST_UPDATE_EXTENT()))
    return this->RequestUpdateExtent(request, inputVector, outputVector);
  if (request->Has(vtkDemandDrivenPipeline::REQUEST_INFORMATION()))
    return this->RequestInformation(request, inputVector, outputVector);
  return this->Superclass::ProcessRequest(request, inputVector, outputVector);
}

// New chart samples raise quantitiesTime, not the filter's own time, so that they make just the
// chart ports out of date. With an own time of 100 and a quantities time of 140, ports 0 and 1
// report 100 and ports 2 and 3 report 140.
int vtkNYRAManager::ComputePipelineMTime(vtkInformation*, vtkInformationVector**,
  vtkInformationVector*, int requestFromOutputPort, vtkMTimeType* mtime)
{
  vtkMTimeType own = this->GetMTime();
  // -1: an update of the filter itself, not through one of its ports.
  if (requestFromOutputPort == 2 || requestFromOutputPort == 3 || requestFromOutputPort < 0)
    own = std::max<vtkMTimeType>(own, this->quantitiesTime);
  *mtime = own;
  return 1;
}

int vtkNYRAManager::FillInputPortInformation(int, vtkInformation* info)
{
  info->Set(vtkAlgorithm::INPUT_REQUIRED_DATA_TYPE(), "vtkTable");
  return 1;
}

// Port 0 carries the meshes, ports 1 to 3 the report links, the monitored quantities and the
// residuals. The types have to agree with the objects that RequestDataObject hands out.
int vtkNYRAManager::FillOutputPortInformation(int port, vtkInformation* info)
{
  info->Set(vtkDataObject::DATA_TYPE_NAME(), port == 0 ? "vtkMultiBlockDataSet" : "vtkTable");
  return 1;
}

// The ports get the manager's own objects instead of new ones, which is why RequestData and the
// update functions fill the members and don't look at the output vector. An object already set on
// a port is left there.
int vtkNYRAManager::RequestDataObject(vtkInformation*, vtkInformationVector**, vtkInformationVector* out)
{
  vtkDataObject* objects[4] = { this->OutputMesh, this->OutputReport, this->OutputQuantities,
    this->Residuals };
  for (int port = 0; port < 4; ++port)
  {
    vtkInformation* info = out->GetInformationObject(port);
    if (info && !info->Get(vtkDataObject::DATA_OBJECT()))
      info->Set(vtkDataObject::DATA_OBJECT(), objects[port]);
  }
  return 1;
}

int vtkNYRAManager::RequestUpdateExtent(vtkInformation*, vtkInformationVector** in, vtkInformationVector*)
{
  for (int i = 0; i < in[0]->GetNumberOfInformationObjects(); ++i)
    in[0]->GetInformationObject(i)->Set(vtkStreamingDemandDrivenPipeline::EXACT_EXTENT(), 1);
  return 1;
}

int vtkNYRAManager::RequestInformation(vtkInformation*, vtkInformationVector**, vtkInformationVector*)
{
  return 1;
}

// Runs on the main thread. Signals come first, because a write may have moved the case that
// everything after it reads; the setup comes before the ports, because "changed" decides whether
// meshes and report links are built anew.
int vtkNYRAManager::RequestData(vtkInformation* request, vtkInformationVector** in, vtkInformationVector*)
{
  this->applySignalled();
  vtkTable* input = vtkTable::GetData(in[0], 0);
  const bool changed = input ? this->refreshNYRASetup(input) : false;
  // All four ports are brought up to date whichever one was asked for, and the update functions
  // ignore the number. A request that names no port counts as port 0.
  const int port = request->Has(vtkDemandDrivenPipeline::FROM_OUTPUT_PORT())
    ? request->Get(vtkDemandDrivenPipeline::FROM_OUTPUT_PORT())
    : 0;
  this->updateMeshPort(port, changed);
  this->updateReportPort(port, changed);
  // Must precede the two chart updates: it fills caseMonitored and caseResiduals from the files,
  // and its result tells both ports whether to draw those or the samples of the job.
  this->chartsSampled = this->showsSeriesCase();
  this->updateQuantityMonitorPort(port, changed);
  this->updateResidualsPort(port, changed);
  // A re-check only: the meshes read stay.
  if (!this->IsWorkerRunning())
    this->signalMeshStatus(1, -1, 0, false);
  return 1;
}

// ---------------------------------------------------------------------------------------------
// Setup intake

bool vtkNYRAManager::isOpenFOAMCase(const std::string& path) const
{
  std::error_code ec;
  // Both directories have to exist. A path that can't be read counts as no case instead of
  // throwing.
  return fs::is_directory(path + os::pathsep + "constant", ec) &&
    fs::is_directory(path + os::pathsep + "system", ec);
}

// Works out the location without taking it. The output properties win; else the directory of the
// setup file is used; with neither, the current path stays, with base and name empty.
vtkNYRAManager::Location vtkNYRAManager::requestedLocation() const
{
  Location l;
  if (this->OutputPath && *this->OutputPath)
  {
    l.base = this->OutputPath;
    l.name = text(this->OutputDirectory);
    l.path = l.base + os::pathsep + l.name;
  }
  else if (!this->setupFileDir.empty())
  {
    // If "/work/pump" is itself a case, it gives base "/work" and name "pump", so the job works in
    // it. If not, "/work/pump" is the base and the name stays empty, which makes the job commands
    // ask for a directory name.
    l.path = this->setupFileDir;
    if (this->isOpenFOAMCase(l.path))
    {
      const auto cut = l.path.find_last_of("/\\");
      l.base = cut == std::string::npos ? "" : l.path.substr(0, cut);
      l.name = cut == std::string::npos ? l.path : l.path.substr(cut + 1);
    }
    else
      l.base = l.path;
  }
  else
    l.path = this->casePath;
  return l;
}

namespace
{
// The same place however it is spelled ("a/b", "a//b/", "a/./b").
std::string place(const std::string& path)
{
  // Text only: links aren't resolved, and a relative path never equals its absolute form.
  // lexically_normal keeps a trailing "/", so the loop drops it, but leaves the root "/" as it is.
  std::string normal = fs::path(path).lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/')
    normal.pop_back();
  return normal;
}
}

// Moves the manager to the requested location, or returns false and remembers it while a job or
// report runs in another place. Asking for the current place again during the job is accepted and
// withdraws the deferred request.
bool vtkNYRAManager::takeLocation(const Location& requested)
{
  const std::string previousPath = this->casePath;
  // A running job keeps its case: the manager follows it there until the job has ended, so that
  // what it shows and the commands it sends concern that case.
  if (!previousPath.empty() && place(requested.path) != place(previousPath) &&
    (this->IsWorkerRunning() || this->IsReportRunning()))
  {
    // The pipeline can execute many times during a job; remembering the path gives one warning per
    // new request instead of one per execution.
    if (this->deferredPath != requested.path)
    {
      this->deferredPath = requested.path;
      vtkWarningMacro("A job runs in the case \"" << previousPath << "\": the case location \""
                                                  << requested.path << "\" is taken once it has ended.");
    }
    return false;
  }
  const bool wasDeferred = !this->deferredPath.empty();
  this->deferredPath.clear();
  this->baseDirectory = requested.base;
  this->caseDirName = requested.name;
  this->casePath = requested.path;
  // The snapshot is published before followCaseLocation, whose mesh check reads the case path from
  // it; otherwise the statuses would describe the old location.
  this->publishMeshCheck();
  this->followCaseLocation(previousPath, true);
  if (wasDeferred && place(previousPath) != place(this->casePath))
    vtkOutputWindowDisplayText(("The job has ended: the case location is now \"" + this->casePath + "\".\n").c_str());
  return true;
}

// Returns true only when the table gave a new setup text that was read in. The location is taken
// in any case, even if the table is then refused or turns out unchanged.
bool vtkNYRAManager::refreshNYRASetup(vtkTable* input)
{
  if (vtkFieldData* fd = input->GetFieldData())
  {
    auto* dir = vtkStringArray::SafeDownCast(fd->GetAbstractArray("SetupFileDir"));
    if (dir && dir->GetNumberOfValues() > 0)
      this->setupFileDir = dir->GetValue(0);
  }
  const Location requested = this->requestedLocation();
  this->takeLocation(requested);

  if (input->GetNumberOfColumns() != 2)
  {
    vtkErrorMacro("The settings table has " << input->GetNumberOfColumns()
                                            << " columns, not two (keyword and value): the previous setup is kept.");
    return false;
  }
  // The table becomes one "keyword value" line per row. A line break inside a cell would turn one
  // row into two settings, so such a table is refused as a whole. Rows whose value is blank are
  // left out, so the model keeps its default for them.
  std::string next;
  for (vtkIdType row = 0; row < input->GetNumberOfRows(); ++row)
  {
    const std::string keyword = input->GetValue(row, 0).ToString();
    const std::string value = input->GetValue(row, 1).ToString();
    if (value.find_first_of("\r\n") != std::string::npos || keyword.find_first_of("\r\n") != std::string::npos)
    {
      vtkErrorMacro("The setup value of \"" << keyword
                                            << "\" holds a line break: the previous setup is kept.");
      return false;
    }
    if (!tokenize(value).empty())
      next += keyword + " " + value + "\n";
  }
  // The text is compared, not the model. With an unchanged setup the run-time tuning is still
  // looked at, since a changed tuning property arrives through the same update.
  if (next == this->setupText)
  {
    this->ProcessOverrides(false);
    return false;
  }

  this->setupText = next;
  // A fresh model: no keyword of an earlier text survives.
  auto model = std::make_shared<DUVA::NYRAFile>();
  model->setupDirectory = this->setupFileDir.empty() ? "" : this->setupFileDir + "/";
  // Each entry is a severity letter and a message: E is reported as an error, W as a warning, the
  // rest as plain text. None of them stops the new setup from being taken.
  for (const auto& entry : model->readFromString(this->setupText))
  {
    const std::string message = entry.second.substr(0, location_separator(entry.second));
    if (entry.first == 'E')
      vtkErrorMacro(<< message);
    else if (entry.first == 'W')
      vtkWarningMacro(<< message);
    else
      vtkOutputWindowDisplayText(message.c_str());
  }
  // The model is replaced, never changed in place: the mesh check snapshot shares the old one, and
  // job threads go on comparing against it until publishMeshCheck swaps it under the lock.
  this->setup = model;
  const DUVA::NYRAFile& s = *this->setup;
  // These modes have to be set before ProcessOverrides(true) below, which uses them to choose the
  // tuning properties that apply and the file entries they stand for.
  this->SetTransientMode(s.transientMode);
  this->SetWithTemperature(s.solveEnergy ? 1 : 0);
  this->SetPhysicalModel(s.physicalModel);
  this->SetTimeStepMode(s.timeStepMode);
  this->efficiencyProbeCount = static_cast<int>(s.efficiencyProbes.size());
  this->pointsPerSpeedline = s.numberOfPoints;
  // The location asked for, also while a running job keeps the manager at its own.
  this->SetOutputPath(requested.base.c_str());
  this->SetOutputDirectory(requested.name.c_str());
  // Tuning belongs to the setup it was made for, so a new text discards it and fills the
  // properties with the new setup's values.
  this->ProcessOverrides(true);
  this->InvokeEvent(SetupRefreshedEvent);
  this->componentCount = static_cast<int>(s.components.size());
  this->componentNames.clear();
  for (const auto& c : s.components)
    this->componentNames.push_back(c.componentName);
  this->publishMeshCheck();
  this->signalMeshStatus(1, -1, 0, false);
  return true;
}

// Returns an empty string when the setup on disk equals the current one, else the text for the
// user, including the case where the file can't be opened. Callers therefore treat any text as a
// reason not to start.
std::string vtkNYRAManager::writtenCaseSetupDiffers()
{
  const std::string path = this->casePath + os::pathsep + "setup-nyra.nyra";
  std::ifstream in(path);
  if (!in)
    return "Failed to open the file " + path;
  const std::string caseDir = this->casePath + os::pathsep;

  DUVA::NYRAFile current;
  // The current text is read with the directory its relative paths belong to, and only then
  // switched to the case directory. After that both setups go through the same writing and reading
  // of tokens, so differences of mere notation drop out before the comparison.
  current.setupDirectory = this->setupFileDir.empty() ? "" : this->setupFileDir + "/";
  current.readFromString(this->setupText);
  current.setupDirectory = caseDir;
  current.writeToTokens(caseDir);
  current.readFromTokens();

  DUVA::NYRAFile written;
  written.readFromFile(path);
  written.setupDirectory = caseDir;
  written.writeToTokens(caseDir);
  written.readFromTokens();

  const auto keys = DUVA::NYRAFile::compare(current, written);
  if (keys.empty())
    return "";
  // Lists the differing keywords with their values in one setup. A keyword that one side lacks is
  // left out there, so a setting just added appears only under the new setup.
  auto lines = [&keys](const DUVA::NYRAFile& f) {
    std::string out;
    for (const auto& key : keys)
    {
      const auto found = f.keywordMap().find(key);
      if (found != f.keywordMap().end())
        out += key + " " + simplevec(found->second, -1, "", "", " ") + "\n";
    }
    return out;
  };
  return "\nThe existing setup contains:\n" + lines(written) + "\nThe new setup contains:\n" +
    lines(current);
}

// With points per speedline {2, 1} in transient mode the list is steady-state, transient/1_1,
// transient/1_2, transient/2_1. Both numbers count from 1. The array carries the reference from
// New(), which passes to the caller.
vtkStringArray* vtkNYRAManager::GetResultsDirectories()
{
  auto* out = vtkStringArray::New();
  out->InsertNextValue("steady-state");
  if (this->TransientMode != 0)
    for (size_t s = 0; s < this->pointsPerSpeedline.size(); ++s)
      for (int p = 1; p <= this->pointsPerSpeedline[s]; ++p)
        out->InsertNextValue(format("transient/%d_%d", static_cast<int>(s + 1), p));
  return out;
}

// The index counts from 0, and one out of range gives an empty string. The pointer refers to a
// member that the next call overwrites, so a caller that needs the name longer has to copy it.
const char* vtkNYRAManager::GetComponentName(int i)
{
  this->componentName = i >= 0 && i < static_cast<int>(this->componentNames.size())
    ? this->componentNames[static_cast<size_t>(i)]
    : "";
  return this->componentName.c_str();
}

// ---------------------------------------------------------------------------------------------
// Signals from the job threads and what the main thread makes of them

void vtkNYRAManager::publishMeshCheck()
{
  // Job threads compute mesh statuses while the main thread may replace the setup, so they read
  // this copy, renewed as a whole under progressMutex. The list of external flags always gets one
  // entry per component, which signalMeshStatus relies on when it indexes it.
  std::lock_guard<std::mutex> lock(this->progressMutex);
  // The cache knows a mesh by its index and its file's time alone. Entries of another case could
  // match by chance, so they go when the path changes.
  if (this->meshCheck.casePath != this->casePath)
    this->meshSetupCache.clear();
  this->meshCheck.casePath = this->casePath;
  this->meshCheck.setup = this->setup;
  this->meshCheck.componentCount = static_cast<int>(this->setup->components.size());
  this->meshCheck.external.clear();
  for (const auto& c : this->setup->components)
    this->meshCheck.external.push_back(c.geometrySource == 2 || c.geometrySource == 3 ? 1 : 0);
}

// Drops what belonged to the old place after casePath has changed. resetWrite is false when a
// write itself chose the new place: its state in field 3 is then news that the client has yet to
// fetch.
void vtkNYRAManager::followCaseLocation(const std::string& previousPath, bool resetWrite)
{
  // The first location known is no move, nor is the same place spelled with a trailing "/".
  if (previousPath.empty() || place(previousPath) == place(this->casePath))
    return;
  // The meshes shown, and the bars of the last job, belong to the case at the old location.
  if (!this->shownMeshes.empty())
  {
    this->shownMeshes.clear();
    this->Modified();
  }
  for (auto*& mesh : this->componentMeshes)
    if (mesh)
    {
      mesh->UnRegister(this);
      mesh = nullptr;
    }
  // While a job or report runs the state fields are its own and stay. The lock ends with this
  // block because signalMeshStatus below takes the same, non-recursive mutex.
  if (!this->IsWorkerRunning() && !this->IsReportRunning())
  {
    std::lock_guard<std::mutex> lock(this->progressMutex);
    if (resetWrite)
      this->jobProgress[3] = 1;
    this->jobProgress[7] = this->jobProgress[21] = this->jobProgress[35] = 1;
  }
  this->signalMeshStatus(1, -1, 0, false);
}

// For the job threads: the message waits in the queue until the main thread calls applySignalled.
// Level 3 becomes an error, 2 a warning, anything else plain output.
void vtkNYRAManager::postMessage(int level, const std::string& message)
{
  std::lock_guard<std::mutex> lock(this->signalledMutex);
  this->signalledMessages.emplace_back(level, message);
}

// Just the latest location is kept; a second one posted before the main thread looks replaces the
// first. The three parts are stored under one lock, so they always belong together.
void vtkNYRAManager::postCaseLocation(const std::string& base, const std::string& name, const std::string& path)
{
  std::lock_guard<std::mutex> lock(this->signalledMutex);
  this->signalledLocation = true;
  this->signalledBase = base;
  this->signalledName = name;
  this->signalledPath = path;
}

// Raises the stamp that ComputePipelineMTime reads. Modified() would not do here: it also calls
// the observers, and those would run on the job's thread.
void vtkNYRAManager::postQuantities()
{
  this->quantitiesTime = newStamp();
}

// Main thread only. Everything is taken out under the locks and handled after they are released,
// since messages and events can call back into the manager and would then wait for a lock this
// function holds.
void vtkNYRAManager::applySignalled()
{
  std::deque<std::pair<int, std::string>> messages;
  bool location = false, written = false;
  std::string base, name, path;
  std::set<int> release;
  {
    std::lock_guard<std::mutex> lock(this->signalledMutex);
    messages.swap(this->signalledMessages);
    location = this->signalledLocation;
    written = this->signalledWrite;
    base = this->signalledBase;
    name = this->signalledName;
    path = this->signalledPath;
    this->signalledLocation = this->signalledWrite = false;
  }
  {
    // The release requests are guarded by progressMutex, because signalMeshStatus adds them while
    // it holds that lock. The two mutexes are taken one after the other, never nested.
    std::lock_guard<std::mutex> lock(this->progressMutex);
    release.swap(this->signalledRelease);
  }
  for (const auto& m : messages)
  {
    if (m.first == 3)
      vtkErrorMacro(<< m.second);
    else if (m.first == 2)
      vtkWarningMacro(<< m.second);
    else
      vtkOutputWindowDisplayText((m.second + "\n").c_str());
  }
  if (location)
  {
    const std::string previousPath = this->casePath;
    this->baseDirectory = base;
    this->caseDirName = name;
    this->casePath = path;
    // A location asked for during the job stays asked for; it follows once the job has ended.
    if (this->deferredPath.empty())
    {
      this->SetOutputPath(base.c_str());
      this->SetOutputDirectory(name.c_str());
    }
    this->publishMeshCheck();
    // The write that moved the case reports its own state.
    this->followCaseLocation(previousPath, false);
    this->signalMeshStatus(1, -1, 0, false);
  }
  // A job has rewritten these meshes, so the data held is dropped and updateMeshPort reads the
  // shown ones again. -1 stands for all of them; the last index is the final mesh.
  for (int index : release)
    for (size_t i = 0; i < this->componentMeshes.size(); ++i)
      if ((index == -1 || index == static_cast<int>(i)) && this->componentMeshes[i])
      {
        this->componentMeshes[i]->UnRegister(this);
        this->componentMeshes[i] = nullptr;
        this->Modified();
      }
  // The files just written hold the setup's own values, so tuning applied to the earlier files no
  // longer describes them. It is reset before the event lets the client read the properties.
  if (written)
  {
    this->ProcessOverrides(true);
    this->InvokeEvent(CaseWrittenEvent);
  }
}

// Asks for the location again instead of using deferredPath, which holds just the path:
// requestedLocation also gives the base and the name.
void vtkNYRAManager::takeDeferredLocation()
{
  if (!this->deferredPath.empty() && !this->IsWorkerRunning() && !this->IsReportRunning() &&
    this->takeLocation(this->requestedLocation()))
  {
    // The ports show the case at its new location at the next update.
    this->Modified();
  }
}

// Turns a job's state into what the client shows during a termination. State 3, still under way,
// becomes 6 on abort and 8 on quit; any other state becomes 7 or 9, so a calculation that ends
// with 4 after an abort shows 7. Quit affects calculation states alone and there goes before
// abort.
int vtkNYRAManager::mapState(int state, bool calculation) const
{
  if (calculation && this->quitting)
    return state == 3 ? 8 : 9;
  if (this->aborting)
    return state == 3 ? 6 : 7;
  return state;
}

// The fields of jobProgress have fixed places that the client relies on: 0 to 2 setup, 3 write, 4
// mesh, 7 to 20 stationary calculation, 21 to 34 transient calculation, 35 to 37 report. Each
// signal overwrites its fields, so a fetch sees the latest values.
void vtkNYRAManager::SignalSetupProgress(int state, int done, int total)
{
  std::lock_guard<std::mutex> lock(this->progressMutex);
  this->jobProgress[0] = this->mapState(state, false);
  this->jobProgress[1] = done;
  this->jobProgress[2] = total;
}

// Called from the job thread. State 4 means the case is on disk: the mesh statuses are checked
// again, held meshes are marked for release, and the main thread is told to raise
// CaseWrittenEvent. The inner block frees progressMutex first, because SignalMeshProgress locks it
// again.
void vtkNYRAManager::SignalWriteProgress(int state, int, int)
{
  {
    std::lock_guard<std::mutex> lock(this->progressMutex);
    this->jobProgress[3] = this->mapState(state, false);
    if (this->aborting && state == 3)
      return;
  }
  if (state == 4)
  {
    this->SignalMeshProgress(1, -1, 0);
    std::lock_guard<std::mutex> lock(this->signalledMutex);
    this->signalledWrite = true;
  }
}

void vtkNYRAManager::SignalMeshProgress(int state, int component, int value)
{
  this->signalMeshStatus(state, component, value, true);
}

// Layout for N = 2 (13 values): 0 holds N; 1 to 4 component 1 and 5 to 8 component 2, each as
// external flag, job state, check result, progress value; 9 the check of the case's own mesh, 11
// that of the final mesh, 10 and 12 the final mesh's job state and value.
void vtkNYRAManager::signalMeshStatus(int state, int component, int value, bool release)
{
  std::lock_guard<std::mutex> lock(this->progressMutex);
  const int N = this->meshCheck.componentCount;
  // A re-check of the filter's own (no job's signal) also tells the client to fetch the fresh
  // statuses, but leaves a job state signalled since the last fetch, in field 4 and per mesh.
  const size_t size = static_cast<size_t>(4 * N + 5);
  // With another number of components the old values sit at the wrong places, so the state fields
  // are written anew even on a mere re-check.
  const bool resized = this->meshStatus.size() != size;
  if (release || this->jobProgress[4] == 0)
    this->jobProgress[4] = state;
  this->meshStatus.resize(size, 0);
  this->meshStatus[0] = N;
  if (release)
    this->signalledRelease.insert(component < 0 ? -1 : component);
  const bool states = release || resized;
  // State 1 compares the settings again even if the file is unchanged. This is needed after a
  // change of setup, which the cache can't notice. Other states may use the cache, so frequent
  // progress signals don't parse a setup file each time.
  const bool force = state == 1;
  for (int c = 0; c < N; ++c)
  {
    const bool concerned = component == c || component == -1;
    this->meshStatus[static_cast<size_t>(1 + 4 * c)] = this->meshCheck.external[static_cast<size_t>(c)];
    if (states)
    {
      this->meshStatus[static_cast<size_t>(2 + 4 * c)] = concerned ? state : 0;
      this->meshStatus[static_cast<size_t>(4 + 4 * c)] = concerned ? value : 0;
    }
    this->meshStatus[static_cast<size_t>(3 + 4 * c)] = this->checkMeshStatus(c, force);
  }
  // The final mesh is addressed by the index after the last component, and -1 concerns all meshes.
  const bool merged = component == -1 || component == N;
  this->meshStatus[static_cast<size_t>(4 * N + 1)] = this->checkMeshStatus(N + 1, force);
  if (states)
  {
    this->meshStatus[static_cast<size_t>(4 * N + 2)] = merged ? state : 0;
    this->meshStatus[static_cast<size_t>(4 * N + 4)] = merged ? value : 0;
  }
  this->meshStatus[static_cast<size_t>(4 * N + 3)] = this->checkMeshStatus(N, force);
}

// Called under progressMutex; reads only the published snapshot.
int vtkNYRAManager::checkMeshStatus(int index, bool force)
{
  const MeshCheck& m = this->meshCheck;
  const int N = m.componentCount;
  std::string d = m.casePath;
  if (index < N)
    d += "/meshFactory/component" + std::to_string(index + 1);
  else if (index == N)
    d += "/meshFactory/final";
  for (const char* name : { "boundary", "points", "faces", "owner", "neighbour" })
    if (!meshFile(d + "/constant/polyMesh/" + name))
      return 0;
  // The meshing settings are compared with this copy beside the mesh. Deleting it, as prepareWrite
  // does, therefore takes a mesh from 2 down to 1 without touching the mesh.
  const std::string copy = d + "/constant/setup.nyra";
  if (!regularFile(copy))
    return 1;
  const long long t = modificationTime(copy);
  // Cached per mesh with the time of the copy. A changed file shows by its time, a changed setup
  // doesn't: whoever changes the setup has to ask with force. The -1 marks slots not filled yet.
  const auto slot = static_cast<size_t>(index);
  if (!force && slot < this->meshSetupCache.size() && this->meshSetupCache[slot].first == t)
    return this->meshSetupCache[slot].second ? 2 : 1;
  if (this->meshSetupCache.size() <= slot)
    this->meshSetupCache.resize(slot + 1, { -1, 0 });
  DUVA::NYRAFile written;
  written.readFromFile(copy);
  const bool same = m.setup->compareMeshSettings(index, written);
  this->meshSetupCache[slot] = { t, same ? 1 : 0 };
  return same ? 2 : 1;
}

// Mapped as no calculation, so "quit and write" leaves the report's states as they are; just an
// abort changes them.
void vtkNYRAManager::SignalReportProgress(int state, int done, int total)
{
  std::lock_guard<std::mutex> lock(this->progressMutex);
  this->jobProgress[35] = this->mapState(state, false);
  this->jobProgress[36] = done;
  this->jobProgress[37] = total;
}

namespace
{
// jobProgress holds integers, so a time travels as the bit pattern of its float, which the client
// turns back: 1.0 is sent as 1065353216. The copy through memcpy is the defined way to do this; a
// pointer cast would not be.
int bits(float value)
{
  int out = 0;
  static_assert(sizeof(out) == sizeof(value), "4-byte floats");
  std::memcpy(&out, &value, sizeof(out));
  return out;
}
}

// Point, speedline and total signals of a stationary calculation share state field 7 and differ in
// the fields after it, so the last of them decides the state shown.
void vtkNYRAManager::SignalCalcPointProgress(int state, int index, int iteration, int end, int left)
{
  std::lock_guard<std::mutex> lock(this->progressMutex);
  int* p = this->jobProgress;
  p[7] = this->mapState(state, true);
  p[8] = index, p[9] = 0, p[10] = iteration, p[11] = end, p[12] = left;
}

void vtkNYRAManager::SignalCalcSpeedlineProgress(int state, int index, int iteration, int end, int left)
{
  std::lock_guard<std::mutex> lock(this->progressMutex);
  int* p = this->jobProgress;
  p[7] = this->mapState(state, true);
  p[13] = index, p[14] = 0, p[15] = iteration, p[16] = end, p[17] = left;
}

void vtkNYRAManager::SignalCalcTotalProgress(int state, int done, int end, int left)
{
  std::lock_guard<std::mutex> lock(this->progressMutex);
  int* p = this->jobProgress;
  p[7] = this->mapState(state, true);
  p[18] = done, p[19] = end, p[20] = left;
}

// For a change of state without counts: all three groups go to zero, so no numbers of an earlier
// point stay beside the new state.
void vtkNYRAManager::SignalCalcProgress(int state)
{
  this->SignalCalcPointProgress(state, 0, 0, 0, 0);
  this->SignalCalcSpeedlineProgress(state, 0, 0, 0, 0);
  this->SignalCalcTotalProgress(state, 0, 0, 0);
}

// Same order as the stationary fields, shifted by 14 (7 to 21, 20 to 34), but with times as float
// bits where those have iterations.
void vtkNYRAManager::SignalCalcTPointProgress(int state, int index, float time, float end, int left)
{
  std::lock_guard<std::mutex> lock(this->progressMutex);
  int* p = this->jobProgress;
  p[21] = this->mapState(state, true);
  p[22] = index, p[23] = 0, p[24] = bits(time), p[25] = bits(end), p[26] = left;
}

void vtkNYRAManager::SignalCalcTSpeedlineProgress(int state, int index, float time, float end, int left)
{
  std::lock_guard<std::mutex> lock(this->progressMutex);
  int* p = this->jobProgress;
  p[21] = this->mapState(state, true);
  p[27] = index, p[28] = 0, p[29] = bits(time), p[30] = bits(end), p[31] = left;
}

void vtkNYRAManager::SignalCalcTTotalProgress(int state, float time, float end, int left)
{
  std::lock_guard<std::mutex> lock(this->progressMutex);
  int* p = this->jobProgress;
  p[21] = this->mapState(state, true);
  p[32] = bits(time), p[33] = bits(end), p[34] = left;
}

void vtkNYRAManager::SignalCalcTProgress(int state)
{
  this->SignalCalcTPointProgress(state, 0, 0, 0, 0);
  this->SignalCalcTSpeedlineProgress(state, 0, 0, 0, 0);
  this->SignalCalcTTotalProgress(state, 0, 0, 0);
}

// The level is appended as one digit, so level 2 turns "done" into "done2" and the client has to
// cut the last character off; levels therefore have to lie in 0 to 9. At 1000 waiting lines the
// oldest are dropped, so a client that doesn't fetch can't make the queue grow without end.
void vtkNYRAManager::AddDuvaneLogLine(int level, std::string line)
{
  std::lock_guard<std::mutex> lock(this->logMutex);
  while (this->duvaneLogQueue.size() >= 1000)
    this->duvaneLogQueue.pop_front();
  this->duvaneLogQueue.push_back(line + static_cast<char>('0' + level));
}

void vtkNYRAManager::AddOpenFOAMLogLine(std::string line)
{
  std::lock_guard<std::mutex> lock(this->logMutex);
  while (this->solverLogQueue.size() >= 1000)
    this->solverLogQueue.pop_front();
  this->solverLogQueue.push_back(std::move(line));
}

// ---------------------------------------------------------------------------------------------
// Fetching

void vtkNYRAManager::PrepareJobProgress()
{
  this->applySignalled();
  {
    std::lock_guard<std::mutex> lock(this->progressMutex);
    this->jobProgressText = simplevec(this->jobProgress, -1, "", "", ",");
    std::fill(std::begin(this->jobProgress), std::end(this->jobProgress), 0);
  }
  // After the fetch: the end states of the job that kept the old location go out first, the
  // new location's reset follows at the next fetch.
  this->takeDeferredLocation();
}

const char* vtkNYRAManager::GetJobProgress()
{
  return this->jobProgressText.c_str();
}

void vtkNYRAManager::PrepareMeshStatus()
{
  this->applySignalled();
  std::lock_guard<std::mutex> lock(this->progressMutex);
  // The values are cleared but the size stays, so the next re-check isn't taken for a change in
  // the number of components.
  this->meshStatusText = simplevec(this->meshStatus, -1, "", "", ",");
  std::fill(this->meshStatus.begin(), this->meshStatus.end(), 0);
}

const char* vtkNYRAManager::GetMeshStatus()
{
  return this->meshStatusText.c_str();
}

int vtkNYRAManager::GetDUVALogLineCount()
{
  std::lock_guard<std::mutex> lock(this->logMutex);
  return static_cast<int>(this->duvaneLogQueue.size());
}

// Takes one line per call. An empty text means that nothing was waiting: a queued line has at
// least its level digit.
void vtkNYRAManager::PrepareNextDUVALogLine()
{
  this->applySignalled();
  std::lock_guard<std::mutex> lock(this->logMutex);
  this->duvaneLogLine.clear();
  if (!this->duvaneLogQueue.empty())
  {
    this->duvaneLogLine = this->duvaneLogQueue.front();
    this->duvaneLogQueue.pop_front();
  }
}

const char* vtkNYRAManager::GetNextDUVALogLine()
{
  return this->duvaneLogLine.c_str();
}

int vtkNYRAManager::GetFoamLogLineCount()
{
  std::lock_guard<std::mutex> lock(this->logMutex);
  return static_cast<int>(this->solverLogQueue.size());
}

// Unlike the other log, this takes all waiting lines at once, joined by line feeds, so one fetch
// keeps up with a solver that writes fast.
void vtkNYRAManager::PrepareNextFoamLogLine()
{
  this->applySignalled();
  std::lock_guard<std::mutex> lock(this->logMutex);
  this->foamLogText.clear();
  for (size_t i = 0; i < this->solverLogQueue.size(); ++i)
  {
    if (i)
      this->foamLogText += '\n';
    this->foamLogText += this->solverLogQueue[i];
  }
  this->solverLogQueue.clear();
}

const char* vtkNYRAManager::GetNextFoamLogLine()
{
  return this->foamLogText.c_str();
}

// ---------------------------------------------------------------------------------------------
// Run-time tuning

void vtkNYRAManager::clearRunTimeTuning(std::string& appliedText, char*& value)
{
  // The null value makes the next ProcessOverride show the setup's default, and the empty text
  // says that nothing has been written into the files.
  appliedText.clear();
  delete[] value;
  value = nullptr;
}

// Links each tuning property to its setup value and its entry in the case files; "when" says
// whether it applies in the current mode. The rows hold the addresses of the string members, so
// the steps below change the properties themselves.
void vtkNYRAManager::ProcessOverrides(bool reset)
{
  const DUVA::NYRAFile& s = *this->setup;
  const bool transient = this->TransientMode != 0;
  struct Row
  {
    const char* property;
    char** value;
    bool when;
    double setupValue;
    const char* label;
    const char* file;
    std::string entry;
  };
  const Row rows[] = {
    { "CourantNumber", &this->CourantNumber, transient && this->TimeStepMode == 2, s.maxCourant,
      "Courant number ", "system/controlDict", "maxCo" },
    { "DeltaT", &this->DeltaT, transient && this->TimeStepMode != 2, s.deltaT.valueSI(), "DeltaT ",
      "system/controlDict", "deltaT" },
    { "PIMPLEInnerCorrectors", &this->PIMPLEInnerCorrectors, transient,
      static_cast<double>(s.pimpleNCorrectors), "PIMPLE inner correctors", "system/fvSolution",
      "PIMPLE/nCorrectors" },
    { "PIMPLEOuterCorrectors", &this->PIMPLEOuterCorrectors, transient,
      static_cast<double>(s.pimpleNOuterCorrectors), "PIMPLE outer correctors", "system/fvSolution",
      "PIMPLE/nOuterCorrectors" },
    { "PIMPLEPressureTolerance", &this->PIMPLEPressureTolerance, transient, s.pimplePTolerance,
      "PIMPLE pressure tolerance", "system/fvSolution", "PIMPLE/residualControl/\"(p|p_rgh)\"/tolerance" },
    { "PIMPLEVelocityTolerance", &this->PIMPLEVelocityTolerance, transient, s.pimpleUTolerance,
      "PIMPLE velocity tolerance", "system/fvSolution", "PIMPLE/residualControl/U/tolerance" },
    { "RhoRelaxation", &this->RhoRelaxation, this->WithTemperature != 0, s.rhoSolver.relax,
      "rho relaxation", "system/fvSolution", "relaxationFactors/fields/rho" },
    { "TempRelaxation", &this->TempRelaxation, this->WithTemperature != 0, s.TSolver.relax,
      "temperature relaxation", "system/fvSolution", "relaxationFactors/equations/\"(e|h)\"" },
    { "NonOrthoCorrectors", &this->NonOrthoCorrectors, true, static_cast<double>(s.nonOrthoCorrectors),
      "Non-ortho correctors", "system/fvSolution", "SIMPLE/nNonOrthogonalCorrectors" },
    { "PressureRelaxation", &this->PressureRelaxation, true, s.pSolver.relax, "pressure relaxation",
      "system/fvSolution", this->PhysicalModel == 3 ? "relaxationFactors/fields/p_rgh" : "relaxationFactors/fields/p" },
    { "VelocityRelaxation", &this->VelocityRelaxation, true, s.USolver.relax, "velocity relaxation",
      "system/fvSolution", "relaxationFactors/equations/U" },
    { "TurbRelaxation", &this->TurbRelaxation, true, s.turbulenceSolver.relax, "turbulence relaxation",
      "system/fvSolution", "relaxationFactors/equations/\"(k|epsilon|omega|nuTilda)\"" },
  };
  // Reset clears every row, including those that don't apply now; otherwise a value tuned in
  // transient mode would come back when that mode is switched on again.
  if (reset)
    for (const Row& row : rows)
      this->clearRunTimeTuning(this->applied[row.property], *row.value);
  for (const Row& row : rows)
    if (row.when)
      this->ProcessOverride(row.property, *row.value, this->applied[row.property], row.setupValue,
        row.label, row.file, row.entry);
}

// value is what the property shows, appliedText what was last written into the files (empty for
// nothing). Files are edited only when the two differ in a way that matters, so repeated calls
// with the same text do nothing.
void vtkNYRAManager::ProcessOverride(const char* property, char*& value, std::string& appliedText,
  double setupValue, const std::string& label, const std::string& file, const std::string& entry)
{
  const std::string defaultText = streamed(setupValue);
  if (value && *value)
  {
    const std::string current = value;
    // With a setup value of 0.3: showing 0.3 writes nothing; 0.2 is written and remembered; going
    // back to 0.3 is written too, because appliedText is 0.2. The comparison is by text, so "0.30"
    // counts as a change.
    if ((defaultText != current || !appliedText.empty()) && appliedText != current)
    {
      if (!isOneNumber(current))
      {
        vtkErrorMacro(<< property << ": \"" << current
                      << "\" is not one number (C locale): nothing is written.");
        // Goes back to the last text that was written, or to the setup's value, so the property
        // never keeps showing something the files don't have because it was refused.
        const std::string back = appliedText.empty() ? defaultText : appliedText;
        delete[] value;
        value = new char[back.size() + 1];
        std::strcpy(value, back.c_str());
        return;
      }
      this->UpdateOverride(current, label, file, entry);
      appliedText = current;
    }
    return;
  }
  // An empty property is filled with the setup's value and no file is edited here. If 0.2 had been
  // applied before, the next pass sees 0.3 differ from it and writes 0.3.
  delete[] value;
  value = new char[defaultText.size() + 1];
  std::strcpy(value, defaultText.c_str());
}

void vtkNYRAManager::UpdateOverride(
  const std::string& value, const std::string& label, const std::string& file, const std::string& entry)
{
  vtkDebugMacro("Changing " << label << " to " << value);
  if (!this->session)
    return;
  // The case's files and the entry in each: the point cases run PIMPLE, their correctors sit under it.
  std::vector<std::pair<std::string, std::string>> targets{ { file, entry } };
  // With one speedline of two points, SIMPLE/nNonOrthogonalCorrectors is set in the case's own
  // fvSolution, and as PIMPLE/nNonOrthogonalCorrectors in those of transient/1_1 and
  // transient/1_2. The 7 is the length of "SIMPLE/".
  if (this->TransientMode != 0)
  {
    const std::string pointEntry = entry.rfind("SIMPLE/", 0) == 0 ? "PIMPLE/" + entry.substr(7) : entry;
    for (size_t s = 0; s < this->pointsPerSpeedline.size(); ++s)
      for (int p = 1; p <= this->pointsPerSpeedline[s]; ++p)
        targets.emplace_back(format("transient/%d_%d/", static_cast<int>(s + 1), p) + file, pointEntry);
  }
  const bool named = this->OutputDirectory && *this->OutputDirectory;
  // Collected while Python's lock is released and reported after it has been taken back, since a
  // message can reach observers.
  std::vector<std::string> missing, failed;
  {
    // The session's files may be held by a job thread that waits for Python's lock.
    NYRAGilRelease unlocked;
    for (const auto& target : targets)
    {
      // The case's own file is edited in place: every other entry stays as it is on disk. A session
      // set up for the case gets the value too, for the jobs that write the file from it.
      const std::string onDisk = this->casePath + "/" + target.first;
      // Without a directory name no file is touched at all; the list of missing files is then
      // replaced by the single warning below.
      if (!named || !regularFile(onDisk))
      {
        missing.push_back(onDisk);
        continue;
      }
      if (this->caseSetUp)
        this->lib->set_file_entry(this->session, target.first.c_str(), target.second.c_str(), value.c_str(), 0);
      if (this->lib->edit_case_file(this->session, this->casePath.c_str(), target.first.c_str(),
            target.second.c_str(), value.c_str()) != 0)
        failed.push_back(onDisk);
    }
  }
  if (!named)
  {
    vtkWarningMacro("Changing " << label << " to " << value
                                << ": the case has no directory name yet, nothing is written.");
    return;
  }
  for (const auto& path : missing)
    vtkWarningMacro("Changing " << label << " to " << value << ": there is no case file \"" << path
                                << "\" to edit, nothing is written into it.");
  for (const auto& path : failed)
    vtkErrorMacro("Changing " << label << " to " << value << ": the case file \"" << path
                              << "\" could not be edited.");
}

// ---------------------------------------------------------------------------------------------
// Job commands

NYRAJobContext vtkNYRAManager::jobContext() const
{
  // A copy of all the job needs, made on the main thread, so the worker can read it while setup
  // and properties change here.
  NYRAJobContext c;
  c.session = this->session;
  c.setupText = this->setupText;
  c.setupFileDir = this->setupFileDir;
  c.baseDirectory = this->baseDirectory;
  c.caseDirName = this->caseDirName;
  c.casePath = this->casePath;
  c.componentCount = this->componentCount;
  for (const auto& component : this->setup->components)
    c.meshPaths.push_back(component.meshPath);
  return c;
}

void vtkNYRAManager::refuseIncompatible(const std::string& message)
{
  // A client that observes the event shows the text itself; without one it goes out as an error.
  // The pointer is valid during the call only, so an observer has to copy the text.
  if (this->HasObserver(IncompatibleSetupEvent))
    this->InvokeEvent(IncompatibleSetupEvent, const_cast<char*>(message.c_str()));
  else
    vtkErrorMacro(<< message);
}

// This file serves as the sign of a written case, and it is the one writtenCaseSetupDiffers reads.
bool vtkNYRAManager::caseWritten() const
{
  return regularFile(this->casePath + os::pathsep + "setup-nyra.nyra");
}

// Common gate of the job commands; true means that a new worker may be made. Signals and a
// deferred location come first because both can change the case that the checks concern. With
// writeFirst null an unwritten case is refused; otherwise the flag tells the caller to add the
// write.
bool vtkNYRAManager::startChecks(
  const char* notInitialised, const char* runningText, const std::string& lead, bool* writeFirst)
{
  this->applySignalled();
  this->takeDeferredLocation();
  if (duva_status != 0 || !this->session)
  {
    vtkOutputWindowDisplayText((std::string(notInitialised) + "\n").c_str());
    return false;
  }
  if (this->worker)
  {
    // A report running beside a finished job still uses the session.
    if (this->worker->isRunning() || this->worker->report()->isRunning())
    {
      vtkOutputWindowDisplayText((std::string(runningText) + "\n").c_str());
      return false;
    }
    // The finished worker goes before the new one is made. Signals are applied once more for what
    // it posted after the first look, which may include a new case location.
    this->worker.reset();
    this->applySignalled();
  }
  if (this->caseDirName.empty())
  {
    vtkErrorMacro("You need to set the output directory name! (This can be done automatically by "
                  "clicking on \"Write case\".)");
    return false;
  }
  if (!this->caseWritten())
  {
    if (writeFirst)
    {
      vtkOutputWindowDisplayText(
        ("The case \"" + this->casePath + "\" has not been written yet: it is written first.\n").c_str());
      *writeFirst = true;
      return true;
    }
    vtkErrorMacro("The case \"" << this->casePath
                                << "\" has not been written yet: write it first (\"Write case\").");
    return false;
  }
  // Reached only for a written case: meshing or calculating with a setup other than the one on
  // disk would mix the two.
  const std::string differs = this->writtenCaseSetupDiffers();
  if (!differs.empty())
  {
    this->refuseIncompatible(lead + differs);
    return false;
  }
  return true;
}

namespace
{
const char* calculationLead = "The setup has been changed since the previous write! You need to write "
                              "the case before running the calculation. \n";
const char* meshingLead = "The setup has been changed since the previous write! You need to write the "
                          "case before running the meshing. \n";
const char* reportLead = "The setup has been changed since the previous write! You need to write the "
                         "case before running the report generation. \n";
}

// Clears the termination flags, else the new job's states would still be mapped to aborted or
// quit. Bit 2 is the write, bit 1 added to it the clean, 4 the mesh, 8 the calculation.
void vtkNYRAManager::setupNewJob(int jobBits, int component)
{
  this->aborting = false;
  this->quitting = false;
  this->worker = std::make_unique<pqWorkerThread>(this, jobBits, component);
}

void vtkNYRAManager::WriteCase()
{
  this->WriteCaseBody(false);
}

void vtkNYRAManager::WriteCleanCase()
{
  this->WriteCaseBody(true);
}

// Has its own checks instead of startChecks, since a write needs neither a directory name nor a
// case already written, and a changed setup is the usual reason for it.
void vtkNYRAManager::WriteCaseBody(bool clean)
{
  this->applySignalled();
  this->takeDeferredLocation();
  if (duva_status != 0 || !this->session)
  {
    vtkOutputWindowDisplayText("Not initiliazed - cannot write.\n");
    return;
  }
  if (this->worker)
  {
    if (this->worker->isRunning() || this->worker->report()->isRunning())
    {
      vtkOutputWindowDisplayText("Some operation is running. Try again later.\n");
      return;
    }
    this->worker.reset();
    this->applySignalled();
  }
  this->prepareWrite();
  this->setupNewJob(clean ? 3 : 2);
  this->worker->start(this->jobContext());
}

// Gives the write a new session, so nothing set in the old one gets into the files. No job may be
// running, as the old session is closed here; the callers have checked that.
void vtkNYRAManager::prepareWrite()
{
  if (this->baseDirectory.empty())
    this->baseDirectory = ".";
  {
    NYRAGilRelease unlocked;
    this->lib->close_session(this->session);
  }
  this->session = this->lib->new_session();
  this->caseSetUp = false;
  std::error_code ec;
  // Without its copy of the settings a mesh is no longer reported as matching. That applies to
  // external components (kinds 2 and 3) and to the final mesh; the other components keep theirs,
  // so their meshes can stay valid. Directories count from 1, and a file that doesn't exist is no
  // error.
  for (size_t k = 0; k < this->setup->components.size(); ++k)
  {
    const int kind = this->setup->components[k].geometrySource;
    if (kind == 2 || kind == 3)
      fs::remove(this->casePath + "/meshFactory/component" + std::to_string(k + 1) + "/constant/setup.nyra", ec);
  }
  fs::remove(this->casePath + "/meshFactory/final/constant/setup.nyra", ec);
}

void vtkNYRAManager::Allrun()
{
  bool writeFirst = false;
  if (!this->startChecks("Not initiliazed - cannot run.", "Some operation is running. Try again later.",
        calculationLead, &writeFirst))
    return;
  if (writeFirst)
    this->prepareWrite();
  // 0x1C joins mesh (4) and calculation (8) with a further step, 0x10; 0x1E adds the write (2) for
  // a case that isn't on disk yet.
  this->setupNewJob(writeFirst ? 0x1E : 0x1C);
  this->worker->start(this->jobContext());
}

void vtkNYRAManager::CreateMesh()
{
  if (!this->startChecks("Not initiliazed - cannot mesh.",
        "Some operation is already running. Try again later.", calculationLead))
    return;
  this->setupNewJob(0x04);
  this->worker->start(this->jobContext());
}

void vtkNYRAManager::StartCalculation()
{
  if (!this->startChecks("Not initiliazed - cannot run.",
        "Some operation is already running. Try again later.", calculationLead))
    return;
  this->setupNewJob(0x08);
  this->worker->start(this->jobContext());
}

void vtkNYRAManager::RemeshComponent(int component)
{
  if (!this->startChecks("Not initiliazed - cannot mesh.",
        "Some operation is already running. Try again later.", meshingLead))
    return;
  // The checks passed: no job runs, so an abort or quit request left over has been handled.
  this->setupNewJob(0x04, component);
  this->worker->start(this->jobContext());
}

// The index after the last component stands for the final mesh: with three components, 0 to 2 are
// components and 3 is the final mesh.
void vtkNYRAManager::FinalizeMesh()
{
  this->RemeshComponent(this->componentCount);
}

// Differs from the job commands in that a running worker is no obstacle: the report runs on its
// own thread beside the calculation. Written case and matching setup are required all the same.
void vtkNYRAManager::UpdateReport(int full)
{
  this->applySignalled();
  this->takeDeferredLocation();
  if (duva_status != 0 || !this->session)
  {
    vtkOutputWindowDisplayText("Not initiliazed - cannot post-pocess.\n");
    return;
  }
  if (this->caseDirName.empty())
  {
    vtkErrorMacro("You need to set the output directory name! (This can be done automatically by "
                  "clicking on \"Write case\".)");
    return;
  }
  // A request while a report runs does nothing, and at once: it never waits for that report.
  if (this->IsReportRunning())
    return;
  if (!this->caseWritten())
  {
    vtkErrorMacro("The case \"" << this->casePath
                                << "\" has not been written yet: write it first (\"Write case\").");
    return;
  }
  const std::string differs = this->writtenCaseSetupDiffers();
  if (!differs.empty())
  {
    this->refuseIncompatible(reportLead + differs);
    return;
  }
  // Without any worker one is made with no job bits and never started; it is there to own the
  // report thread.
  if (!this->worker)
    this->setupNewJob(0);
  this->aborting = false;
  this->quitting = false;
  this->worker->RequestReportUpdate(this->jobContext(), full);
}

void vtkNYRAManager::UpdateLightReport()
{
  this->UpdateReport(0);
}

void vtkNYRAManager::UpdateFullReport()
{
  this->UpdateReport(1);
}

// The commands reach the running jobs in the case each of them works on, wherever the manager's
// location points meanwhile.
void vtkNYRAManager::SkipPoint()
{
  this->applySignalled();
  if (!this->worker || !this->worker->isRunning())
    return;
  int result = 0;
  {
    // The command is sent with Python's lock released and the errors are reported after it is held
    // again.
    NYRAGilRelease unlocked;
    result = this->lib->command(this->session, this->worker->job(), this->worker->casePath().c_str(), "next");
  }
  if (result != 0)
    vtkErrorMacro("Failed to skip the point.");
}

// Sends the word to the worker's library job and then to the report's. Having nothing to command
// counts as success; false means that a command failed, and if it was the worker's, the report
// isn't sent the word.
bool vtkNYRAManager::TerminateCalculation(const char* word)
{
  if (!this->worker || !word)
    return true;
  NYRAGilRelease unlocked;
  // Between two library jobs of a step the worker has none to command; its next one sees the
  // request through the flags, which the caller sets first.
  if (this->worker->isRunning() && this->worker->job() >= 0 &&
    this->lib->command(this->session, this->worker->job(), this->worker->casePath().c_str(), word) != 0)
    return false;
  pqReportUpdateThread* report = this->worker->report();
  if (report->isRunning() && report->job() >= 0)
    return this->lib->command(this->session, report->job(), report->casePath().c_str(), word) == 0;
  return true;
}

void vtkNYRAManager::ExitCalculation()
{
  this->TerminateCalculation("exit");
}

void vtkNYRAManager::AbortCalculation()
{
  this->applySignalled();
  // Set before the word goes out: a job that ends on it finds the request already.
  this->aborting = true;
  if (!this->TerminateCalculation("abort"))
    vtkErrorMacro("Failed to abort calculation.");
  this->acknowledgeTermination();
}

// A running calculation shows the request at once, even when its job ends before the next poll.
void vtkNYRAManager::acknowledgeTermination()
{
  if (!this->IsWorkerRunning() || this->worker->mode() == 0)
    return;
  std::lock_guard<std::mutex> lock(this->progressMutex);
  // Mode 2 is the transient part and uses field 21, otherwise the stationary field 7 is set. State
  // 3 maps to 8 after a quit and to 6 after an abort, which is why the callers set their flag
  // first.
  this->jobProgress[this->worker->mode() == 2 ? 21 : 7] = this->mapState(3, true);
}

void vtkNYRAManager::QuitCalculationAndWrite()
{
  this->applySignalled();
  // Does nothing unless a calculation is under way: there is nothing to quit and write during
  // meshing or writing.
  if (!this->worker || this->worker->mode() == 0)
    return;
  this->quitting = true;
  if (!this->TerminateCalculation("quitwrite"))
    vtkErrorMacro("Failed to quit calculation and do the postprocessing.");
  this->acknowledgeTermination();
}

// ---------------------------------------------------------------------------------------------
// Output ports

void vtkNYRAManager::updateMeshPort(int, bool reload)
{
  const int N = this->componentCount;
  this->componentMeshes.resize(static_cast<size_t>(N + 1), nullptr);
  this->OutputMesh->SetNumberOfBlocks(static_cast<unsigned>(N + 1));
  for (int i = 0; i <= N; ++i)
  {
    if (!this->shownMeshes.count(i))
      continue;
    vtkMultiBlockDataSet*& held = this->componentMeshes[static_cast<size_t>(i)];
    if (held && reload)
    {
      held->UnRegister(this);
      held = nullptr;
    }
    if (!held)
    {
      const std::string dir = i < N ? this->casePath + "/meshFactory/component" + std::to_string(i + 1)
                                    : this->casePath + "/meshFactory/final";
      vtkOpenFOAMReader* reader = vtkOpenFOAMReader::New();
      // The reader takes the case directory from the path; the last part is just a name to
      // complete it.
      reader->SetFileName((dir + "/blah").c_str());
      reader->Update();
      held = reader->GetOutput();
      // The reader owns its output, so the manager takes a reference of its own before deleting
      // the reader.
      held->Register(this);
      reader->Delete();
    }
  }
  // A hidden mesh gets a null block, so block numbers stay equal to mesh indices: components
  // first, the final mesh at N.
  for (int j = 0; j <= N; ++j)
    this->OutputMesh->SetBlock(static_cast<unsigned>(j),
      this->shownMeshes.count(j) ? this->componentMeshes[static_cast<size_t>(j)] : nullptr);
}

void vtkNYRAManager::ShowComponent(int index)
{
  // No mesh has a negative index (the proxy's initial push).
  if (index < 0)
    return;
  // A toggle: the first call with an index shows the mesh, the second hides it. erase returns 0
  // when the index wasn't in the set.
  if (!this->shownMeshes.erase(index))
    this->shownMeshes.insert(index);
  this->Modified();
}

const char* vtkNYRAManager::GetShownMeshes()
{
  this->shownMeshesText = simplevec(this->shownMeshes, -1, "", "", ",");
  return this->shownMeshesText.c_str();
}

std::vector<std::pair<std::string, std::string>> vtkNYRAManager::GetReportURLs(
  std::string directory, std::string caseName)
{
  // Both forms end up with three slashes after the scheme: "/work" brings one itself, "C:/work"
  // doesn't.
  directory = (directory.rfind('/', 0) == 0 ? "file://" : "file:///") + directory;
  std::vector<std::pair<std::string, std::string>> out;
  // At least one report is listed, even for a setup without efficiency probes. The entries follow
  // from the names alone and don't say whether a report has been made.
  const int probes = std::max(1, this->efficiencyProbeCount);
  for (int k = 1; k <= probes; ++k)
    out.emplace_back(format("Steady-state report (efficiency probe %d)", k),
      directory + "/report-steadystate-" + caseName + "-efficiency" + std::to_string(k) + "/" + caseName + ".html");
  if (this->TransientMode != 0)
    for (int k = 1; k <= probes; ++k)
      out.emplace_back(format("Transient report (efficiency probe %d)", k),
        directory + "/report-transient-" + caseName + "-efficiency" + std::to_string(k) + "/" + caseName + ".html");
  return out;
}

void vtkNYRAManager::updateReportPort(int, bool reload)
{
  this->OutputReport->GetFieldData()->RemoveArray("SetupFileDir");
  // The links depend on the setup and the location, so columns already there are kept until the
  // setup changes.
  if (!reload && this->OutputReport->GetNumberOfColumns() > 0)
    return;
  if (this->baseDirectory.empty() || this->caseDirName.empty())
    return;
  std::string absolute = this->casePath;
  os::abs_path(this->session, this->casePath, absolute);
  vtkNew<vtkStringArray> titles, urls;
  titles->SetName("Report");
  urls->SetName("URL");
  for (const auto& row : this->GetReportURLs(absolute, this->caseDirName))
  {
    titles->InsertNextValue(row.first);
    urls->InsertNextValue(row.second);
  }
  // The old columns go first, since the table would otherwise hold two of each name.
  this->OutputReport->RemoveColumnByName("Report");
  this->OutputReport->RemoveColumnByName("URL");
  this->OutputReport->AddColumn(titles);
  this->OutputReport->AddColumn(urls);
}

// Fills the series read from the case's files and returns whether the charts should use the job's
// samples instead. That is so only if these were taken in this very case and the files give no
// curve for either chart.
bool vtkNYRAManager::showsSeriesCase()
{
  std::lock_guard<std::mutex> lock(this->monitoredMutex);
  const std::string here = place(this->casePath);
  const bool sampledHere = !this->seriesCase.empty() && place(this->seriesCase) == here;
  // A curve needs at least two samples of "time" and one more series to draw against it.
  auto holdsCurves = [](const std::map<std::string, std::vector<float>>& series) {
    const auto time = series.find("time");
    return time != series.end() && time->second.size() >= 2 && series.size() >= 2;
  };
  // While a job runs in the case pointed at: every row its files hold so far, read on from the
  // last look (the rows of an earlier, stopped run in the case too).
  if (sampledHere && this->IsWorkerRunning() && this->setup)
  {
    if (!this->liveSeries)
      this->liveSeries.reset(new pqCaseSeriesReader);
    this->liveSeries->update(this->casePath, *this->setup, this->caseMonitored, this->caseResiduals);
    return !holdsCurves(this->caseMonitored) && !holdsCurves(this->caseResiduals);
  }
  // The reader that follows a growing file is given up with the job, so the next job starts
  // reading from the beginning.
  this->liveSeries.reset();
  // Else what the case's files hold, read afresh: a run, a write or a clean since the last look
  // may have changed them. The samples of the case's last run stand in for files that hold no
  // series, while its job runs as afterwards.
  this->caseMonitored.clear();
  this->caseResiduals.clear();
  if (!this->casePath.empty() && this->setup)
    pqWorkerThread::readCaseSeries(this->casePath, *this->setup, this->caseMonitored, this->caseResiduals);
  return sampledHere && !holdsCurves(this->caseMonitored) && !holdsCurves(this->caseResiduals);
}

void vtkNYRAManager::updateQuantityMonitorPort(int, bool)
{
  std::lock_guard<std::mutex> lock(this->monitoredMutex);
  // The series is passed by value, so the copy is made under the lock while the job thread may be
  // adding samples.
  this->updateChartPort(this->OutputQuantities, this->chartsSampled ? this->monitoredQuantities : this->caseMonitored);
}

void vtkNYRAManager::updateResidualsPort(int, bool)
{
  if (this->chartsSampled)
  {
    // The job's residual samples have a mutex of their own; the series read from files are guarded
    // by monitoredMutex, as in showsSeriesCase.
    std::lock_guard<std::mutex> lock(this->residualMutex);
    this->updateChartPort(this->Residuals, this->residualQuantities);
    return;
  }
  std::lock_guard<std::mutex> lock(this->monitoredMutex);
  this->updateChartPort(this->Residuals, this->caseResiduals);
}

void vtkNYRAManager::updateChartPort(vtkTable* table, std::map<std::string, std::vector<float>> series)
{
  table->GetFieldData()->RemoveArray("SetupFileDir");
  // A chart draws the columns row by row against "time", which has every sample. A quantity
  // that came up later has only the last ones: its first rows hold NaN (no point), so that its
  // samples stay in the rows of their iterations and no column ends the table early.
  size_t rows = 0;
  const auto time = series.find("time");
  if (time != series.end())
    rows = time->second.size();
  else
    for (const auto& s : series)
      rows = std::max(rows, s.second.size());
  // The charts show at most the last 1000 samples: of 1500, numbers 500 to 1499 (from 0) are
  // taken. Fewer than two rows make no line, so no column is added.
  rows = std::min<size_t>(rows, 1000);
  if (rows < 2)
    return;
  for (const auto& s : series)
  {
    if (table->GetColumnByName(s.first.c_str()) || s.second.size() < 2)
      continue;
    const size_t n = std::min(s.second.size(), rows);
    vtkNew<vtkFloatArray> column;
    column->SetName(s.first.c_str());
    column->SetNumberOfValues(static_cast<vtkIdType>(rows));
    // Shorter series are aligned at the end: with 1000 rows and 30 samples, rows 0 to 969 hold NaN
    // and the samples fill 970 to 999.
    for (size_t i = 0; i < rows - n; ++i)
      column->SetValue(static_cast<vtkIdType>(i), std::numeric_limits<float>::quiet_NaN());
    for (size_t i = 0; i < n; ++i)
      column->SetValue(static_cast<vtkIdType>(rows - n + i), s.second[s.second.size() - n + i]);
    table->AddColumn(column);
  }
}

// Results holds one of the names from GetResultsDirectories: "transient/1_2" leads to the
// case.foam in that directory, "steady-state" or an empty value to the one in the case itself.
// With no observer the path is printed.
void vtkNYRAManager::ShowResults()
{
  std::string path = this->casePath;
  if (this->Results && *this->Results && std::string(this->Results) != "steady-state")
    path += std::string("/") + this->Results;
  path += "/case.foam";
  if (this->HasObserver(ShowResultsEvent))
    this->InvokeEvent(ShowResultsEvent, const_cast<char*>(path.c_str()));
  else
    vtkOutputWindowDisplayText((path + "\n").c_str());
}
