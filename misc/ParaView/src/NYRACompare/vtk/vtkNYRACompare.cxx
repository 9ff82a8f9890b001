/*
 * Runs a report merge on a worker thread while the pipeline goes on. RequestData() starts
 * execute_merge() when the reports or the folder differ from the last run and outputs the page's
 * address at once, so the table can name a page that is not written yet. The worker reaches the
 * source only through SetMergeProgress() and AddDuvaneLogLine(); one mutex guards the progress
 * pair, another the log. To read a message, call PrepareNextDUVALogLine() and then
 * GetNextDUVALogLine(). The worker holds a bare pointer to the source, so RequestData() and the
 * destructor both join it.
 */
#include "vtkNYRACompare.h"

#include "runtime/Duvane.h"

#include <vtkInformation.h>
#include <vtkInformationVector.h>
#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkOutputWindow.h>
#include <vtkPythonInterpreter.h>
#include <vtkStringArray.h>
#include <vtkTable.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

vtkStandardNewMacro(vtkNYRACompare);

namespace
{
// The library status of this plug-in: 0 once duva_init succeeded; shared by every comparison.
int duva_status = 1;

constexpr int LogQueueLimit = 1000;
constexpr int ExecReportMerge = 0x10 | 0x40;

// Every queued message of the session into the source's log queue.
void drain(DuvaneCase* session, vtkNYRACompare* source, std::vector<char>& buffer)
{
  for (;;)
  {
    // Level 0 ends the loop. Level -1 doubles the buffer, say from 10000 to 20000 characters, and
    // asks again; the buffer must not start empty, as doubling zero would never end. The caller's
    // buffer keeps its new size for later drains.
    const int level = duva_get_next_message(session, buffer.size(), buffer.data());
    if (level == 0)
    {
      return;
    }
    if (level == -1)
    {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    source->AddDuvaneLogLine(level, std::string(buffer.data()));
  }
}

// The folder as an absolute path without a trailing separator; empty for an empty folder.
std::string absoluteFolder(const char* folder)
{
  if (!folder || !*folder)
  {
    return std::string();
  }
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(folder, error);
  if (error)
  {
    return std::string();
  }
  std::string text = path.lexically_normal().string();
  // "/tmp/a/../out/" normalises to "/tmp/out/" and ends as "/tmp/out"; the size test keeps the
  // root "/" from becoming empty.
  while (text.size() > 1 && text.back() == '/')
  {
    text.pop_back();
  }
  return text;
}

void sleepFor100ms()
{
  // sleep_for resumes after a signal until the whole span has passed.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

const char* const Banner[] = {
  "*****************************************************",
  "*                                                   *",
  "*   NYRA Compare                                    *",
  "*   Merging case reports into a comparative report  *",
  "*   with the Duvane case processor                  *",
  "*                                                   *",
  "*****************************************************",
};

// Body of the merge thread. It takes the strings by value, so later changes to the source's paths
// do not reach a running merge. Every way out sets a final progress of 1 or -1.
void execute_merge(vtkNYRACompare* source, std::string reportList, std::string outputFolder)
{
  std::vector<char> buffer(10000);
  for (const char* line : Banner)
  {
    source->AddDuvaneLogLine(1, line);
  }
  source->AddDuvaneLogLine(1, "");

  DuvaneCase* session = duva_new_session();
  if (!session)
  {
    source->AddDuvaneLogLine(3, "Failed to open a Duvane session.");
    source->SetMergeProgress(-1, 0);
    return;
  }
  // Common end of a merge that did not start: the messages are fetched while the session is still
  // open, because closing comes last.
  auto refuse = [&]() {
    drain(session, source, buffer);
    source->SetMergeProgress(-1, 0);
    duva_close_session(session);
  };

  if (duva_setup_from_string(session, "class nyra", "", nullptr, 0x20) != 0)
  {
    refuse();
    return;
  }
  // The library makes the output folder, unless it refuses the merge; its errors say why.
  int job = -1;
  if (duva_exec_case(session, &job, outputFolder.c_str(), "", ExecReportMerge,
        const_cast<char*>(reportList.c_str())) != 0)
  {
    // Drained before the summary line, so that the library's own errors stand above it in the log.
    drain(session, source, buffer);
    source->AddDuvaneLogLine(3, "No report merged into the output folder \"" + outputFolder + "\".");
    refuse();
    return;
  }
  // Polls about ten times a second while the job reports 1; any other value leaves the loop, and
  // the wait below gives the verdict.
  while (duva_check_completition(session, job) == 1)
  {
    sleepFor100ms();
    unsigned char record[128];
    if (duva_progress(session, job, record) == 0)
    {
      int done = 0, total = 0;
      // The two counts lie at bytes 120 and 124 of the record; memcpy reads them without relying
      // on the alignment of the byte array.
      std::memcpy(&done, record + 120, sizeof done);
      std::memcpy(&total, record + 124, sizeof total);
      source->SetMergeProgress(done, total);
    }
    drain(session, source, buffer);
  }
  // Stays 1 if the wait throws, so an exception is announced as a failure. Letting it leave the
  // thread function would terminate the process.
  int result = 1;
  try
  {
    result = duva_wait_for_completition(session, job);
  }
  catch (const std::exception& e)
  {
    source->AddDuvaneLogLine(3, e.what());
  }
  // The log is complete when the result is announced.
  drain(session, source, buffer);
  source->SetMergeProgress(result == 0 ? 1 : -1, 0);
  duva_close_session(session);
}
}

vtkNYRACompare::vtkNYRACompare()
{
  this->SetNumberOfInputPorts(0);
  this->SetNumberOfOutputPorts(1);
  // The first instance initialises the library and later ones skip this. After a failure the
  // status stays nonzero, so the next instance tries again and RequestData() refuses to run.
  if (duva_status != 0)
  {
    // One interpreter in the process, VTK's: the library then uses it instead of starting its own.
    vtkPythonInterpreter::Initialize(1);
    duva_status = duva_init();
    if (duva_status != 0)
    {
      vtkErrorMacro("Failed to initialize Duvane library.");
      return;
    }
  }
  vtkDebugMacro("Using Duvane library version " << duva_version());
}

// The library stays initialised: closing it would end the processes of every case manager.
vtkNYRACompare::~vtkNYRACompare()
{
  if (this->MergeThread && this->MergeThread->joinable())
  {
    // The worker still uses this object and its mutexes, so the destructor blocks until the merge
    // has ended.
    this->MergeThread->join();
  }
  this->SetInputPaths(nullptr);
  this->SetOutputPath(nullptr);
}

void vtkNYRACompare::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
}

void vtkNYRACompare::SetMergeProgress(int done, int total)
{
  std::lock_guard<std::mutex> lock(this->ProgressMutex);
  this->MergeProgress[0] = done;
  this->MergeProgress[1] = total;
}

int* vtkNYRACompare::GetMergeProgress()
{
  // Copies the pair under the lock into a second array, so the returned pointer never refers to
  // values that the merge thread writes.
  this->GetMergeProgress(this->MergeProgressRead[0], this->MergeProgressRead[1]);
  return this->MergeProgressRead;
}

void vtkNYRACompare::GetMergeProgress(int& done, int& total)
{
  std::lock_guard<std::mutex> lock(this->ProgressMutex);
  done = this->MergeProgress[0];
  total = this->MergeProgress[1];
}

void vtkNYRACompare::AddDuvaneLogLine(int level, const std::string& text)
{
  std::lock_guard<std::mutex> lock(this->LogMutex);
  // A full queue drops its oldest line: with 1000 queued, one goes and the new one makes 1000
  // again.
  while (this->LogQueue.size() >= static_cast<size_t>(LogQueueLimit))
  {
    this->LogQueue.pop_front();
  }
  // Text "Done" with level 1 is queued as "Done1"; the reader splits off the last character.
  this->LogQueue.push_back(text + static_cast<char>('0' + level % 10));
}

void vtkNYRACompare::PrepareNextDUVALogLine()
{
  std::lock_guard<std::mutex> lock(this->LogMutex);
  if (this->LogQueue.empty())
  {
    // An empty prepared line tells the reader that nothing was queued, since a queued line has at
    // least its level digit.
    this->PreparedLogLine.clear();
    return;
  }
  this->PreparedLogLine = this->LogQueue.front();
  this->LogQueue.pop_front();
}

const char* vtkNYRACompare::GetNextDUVALogLine()
{
  std::lock_guard<std::mutex> lock(this->LogMutex);
  // The pointer refers to PreparedLogLine and holds until the next PrepareNextDUVALogLine(); lines
  // added meanwhile do not touch it.
  return this->PreparedLogLine.c_str();
}

int vtkNYRACompare::GetDUVALogLineCount()
{
  std::lock_guard<std::mutex> lock(this->LogMutex);
  return static_cast<int>(this->LogQueue.size());
}

int vtkNYRACompare::RequestData(
  vtkInformation*, vtkInformationVector**, vtkInformationVector* outputVector)
{
  vtkTable* output = vtkTable::GetData(outputVector, 0);
  if (duva_status != 0)
  {
    vtkOutputWindow::GetInstance()->DisplayText("Not initiliazed - cannot run.");
    // Returning 1 ends the request normally, with a table that has no columns.
    return 1;
  }
  const std::string folder = absoluteFolder(this->OutputPath);
  if (folder.empty())
  {
    vtkErrorMacro("No output path given.");
    return 1;
  }
  const std::string reports = this->InputPaths ? this->InputPaths : "";
  // The folder is compared in normalised form, so adding a trailing slash starts nothing, while
  // "a;b" and "b;a" count as different reports. The values are stored before the merge runs, so
  // repeating a request after a failure does not start it again.
  if (!this->Started || folder != this->LastOutputPath || reports != this->LastInputPaths)
  {
    if (this->MergeThread && this->MergeThread->joinable())
    {
      // Waits for the previous merge to end. Replacing a thread object that is still joinable
      // would terminate the process.
      this->MergeThread->join();
    }
    this->Started = true;
    this->LastInputPaths = reports;
    this->LastOutputPath = folder;
    // A new merge is news even when it ends as the previous one did.
    this->SetMergeProgress(0, 0);
    this->MergeThread = std::make_shared<std::thread>(execute_merge, this, reports, folder);
  }

  vtkNew<vtkStringArray> names;
  names->SetName("Report");
  names->InsertNextValue("Merged report");
  vtkNew<vtkStringArray> urls;
  urls->SetName("URL");
  urls->InsertNextValue("file://" + folder + "/merged-report.html");
  output->AddColumn(names);
  output->AddColumn(urls);
  return 1;
}
