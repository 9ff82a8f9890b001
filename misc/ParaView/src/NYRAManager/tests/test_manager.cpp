// The case manager on a scripted stand-in for the case processor: state mapping, fetches, log
// queues, chart samples, buffer caps, the report interval, refusals while jobs run and the end of
// a manager while its job runs. Run also under ThreadSanitizer.
#include "DuvaneCalls.h"
#include "pqWorkerThread.h"
#include "vtkNYRAManager.h"

#include "setup/NYRAFile.hpp"
#include "util/Text.hpp"

#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkFieldData.h>
#include <vtkFloatArray.h>
#include <vtkMultiBlockDataSet.h>
#include <vtkNew.h>
#include <vtkOutputWindow.h>
#include <vtkSmartPointer.h>
#include <vtkStringArray.h>
#include <vtkTable.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// ---------------------------------------------------------------------------------------------
// The scripted library

struct FakeJob
{
  // The kind of job, as passed to exec_case: 0x04 meshing, 0x08 calculation, 0x10 report. A set-up
  // job has 0, which also keeps newJob from handing it to onExec.
  int flags = 0;
  // Progress queries answered while the job ran. It is raised before step is called, so a step
  // sees 1 at the first query, and it stays put once the job has ended or reached length.
  int polls = 0;
  int length = 3; // polls that report "running"
  // What wait_for_completition hands back: 0 for success, anything else for failure. The commands
  // "abort" and "exit" set it to 1.
  int result = 0;
  // Ends the job before its polls reach length. The commands "abort" and "exit" set it, and a step
  // may set it too.
  bool ended = false;
  // Cleared when the job is waited for. From then on its index is unknown to the library and
  // newJob may give the slot to another job.
  bool used = true;
  // The progress record, copied byte for byte to the caller. Slots 0 and 1 belong to the set-up, 2
  // to 4 to meshing, 5 to 27 to the calculation and 30 and 31 to the report. Slots 18, 19, 26 and
  // 27 carry the bits of floats.
  int record[32] = {};
  // The names travel as one blank-separated text, so a name must not hold a blank itself.
  std::map<std::string, float> quantities, residuals;
  // Called under the library lock at every progress query of the running job.
  std::function<void(FakeJob&)> step;
  // Called once, when the job is first found ended: what it did after the caller's last query.
  std::function<void(FakeJob&)> atEnd;
};

// Plays the case processor for the manager: a table of jobs that advance by being polled, a
// message queue and a record of the calls received. Tests script it through onExec and the fault
// switches, then read the calls back. The functions from fakeCalls work on it under its lock,
// apart from the atomics and the interpreter, which are waited for outside it.
struct FakeLibrary
{
  // Not recursive. called, count and exactly take it themselves, so neither a test that holds it
  // nor a step, atEnd or onExec callback may call them; newJob and job in turn expect it to be
  // held.
  std::mutex lock;
  int initResult = 0;
  int initCalls = 0;
  // Counts the sessions opened and also supplies the handle of the next one.
  int sessions = 0;
  int closed = 0;
  // Level and text, oldest first. get_next_message returns the level itself and uses 0 for "no
  // message" and -1 for "buffer too small", so a queued level has to be positive.
  std::deque<std::pair<int, std::string>> messages;
  // The index is the job number the manager gets. An append may move the elements, so a pointer
  // from job() holds only while the lock is kept.
  std::vector<FakeJob> jobs;
  std::vector<std::string> calls; // "command <word>", "set <file> <entry> <value>", "write <file> <dir>", ...
  std::string setupText;
  // Runs under the library lock on the new job before it is stored, for jobs with flags other than
  // 0. Set-up jobs are scripted through setupResult instead.
  std::function<void(FakeJob&)> onExec; // fills a new execution job
  // Makes get_monitored_quantities fail with a count of 0 at each call, however large the buffers
  // are.
  bool monitoredNeverFits = false;
  int setupResult = 0;
  int component = -1;       // the component of the meshing job being created, for onExec
  // The resting value is -2 because 0 already means the set-up job; no job carries negative flags,
  // so -2 matches none.
  int throwOnWait = -2;     // wait_for_completition raises for jobs of these flags (0: set-up)
  bool throwOnWrite = false; // write_case raises
  // write_case waits while holdWrite is set; inWrite tells that it has come that far.
  std::atomic<bool> holdWrite{ false }, inWrite{ false };
  // Stands in for Python's lock: a running report's user script needs it at every poll.
  struct Interpreter
  {
    // Guards held alone. It is apart from the library's lock, so a report that waits here does not
    // keep other threads out of the library.
    std::mutex lock;
    std::condition_variable released;
    bool held = false;
    void take()
    {
      std::lock_guard<std::mutex> guard(this->lock);
      this->held = true;
    }
    // The flag is cleared under the lock and the waiters are woken after it is let go, so a woken
    // thread finds the mutex free.
    void release()
    {
      {
        std::lock_guard<std::mutex> guard(this->lock);
        this->held = false;
      }
      this->released.notify_all();
    }
    // Takes and lets go of it, waiting at most the time given; false when that was not enough.
    bool use(std::chrono::seconds most)
    {
      std::unique_lock<std::mutex> guard(this->lock);
      // The predicate is checked before the first wait and again after each wake-up, so a free
      // interpreter costs no time and a spurious wake-up does not count as a release.
      return this->released.wait_for(guard, most, [this] { return !this->held; });
    }
  } interpreter;
  // Switched on by a test. progress switches it off again after one timed-out wait, so later polls
  // do not stall as well.
  std::atomic<bool> reportNeedsInterpreter{ false };
  // Read by the step of the calculation in the report request test; setting it ends that job at
  // its next progress query.
  std::atomic<bool> calculationEnds{ false };

  // Call with the lock held. The job is filled on a local copy first, then takes the first slot
  // that has been waited for, or a new one at the end. With job 0 running and job 1 waited for,
  // the new job becomes 1, so an index names a job only until that job has been waited for.
  int newJob(int flags)
  {
    FakeJob j;
    j.flags = flags;
    if (flags != 0 && this->onExec)
      this->onExec(j);
    for (size_t i = 0; i < this->jobs.size(); ++i)
      if (!this->jobs[i].used)
      {
        this->jobs[i] = j;
        return static_cast<int>(i);
      }
    this->jobs.push_back(j);
    return static_cast<int>(this->jobs.size() - 1);
  }
  // Gives null for an index out of range and for a job already waited for; the library functions
  // turn that into their "unknown job" answer. Call with the lock held.
  FakeJob* job(int i)
  {
    if (i < 0 || i >= static_cast<int>(this->jobs.size()) || !this->jobs[static_cast<size_t>(i)].used)
      return nullptr;
    return &this->jobs[static_cast<size_t>(i)];
  }
  // Compares the start of the recorded call only, so "command abort /x/fan" would also match a
  // call for "/x/fan2". Use exactly where the end of the text matters.
  bool called(const std::string& prefix)
  {
    std::lock_guard<std::mutex> guard(this->lock);
    for (const auto& c : this->calls)
      if (c.rfind(prefix, 0) == 0)
        return true;
    return false;
  }
  // Counts by prefix, as called does. Tests take the count before an action and compare
  // afterwards, since earlier writes and jobs of the same test have left their calls in the list.
  int count(const std::string& prefix)
  {
    std::lock_guard<std::mutex> guard(this->lock);
    int n = 0;
    for (const auto& c : this->calls)
      n += c.rfind(prefix, 0) == 0;
    return n;
  }
  int exactly(const std::string& call)
  {
    std::lock_guard<std::mutex> guard(this->lock);
    int n = 0;
    for (const auto& c : this->calls)
      n += c == call;
    return n;
  }
};

// The function table holds plain function pointers, whose lambdas cannot capture anything, so they
// reach the current test's library through this pointer. SetUp sets it before the first manager
// exists and TearDown clears it after the manager is gone.
FakeLibrary* fake = nullptr;

// Packs a map into a blank-separated name text and a value array. The map's order decides: "p" and
// "Ux" give "Ux p" with a count of 2 and the values in that order. When an entry does not fit, the
// result is 1 and count tells how many entries were stored before it.
int copyMap(const std::map<std::string, float>& map, size_t* count, char* names, size_t size, float* values,
  size_t maxValues)
{
  *count = 0;
  size_t used = 0;
  for (const auto& entry : map)
  {
    // The 2 spare bytes stand for the blank and a terminator. "Ux" as first name thus needs a
    // buffer of 4 bytes; with 3 the function stops before writing anything.
    if (*count >= maxValues || used + entry.first.size() + 2 > size)
      return 1;
    std::memcpy(names + used, entry.first.c_str(), entry.first.size());
    used += entry.first.size();
    names[used++] = ' ';
    values[(*count)++] = entry.second;
  }
  // The blank after the last name becomes the terminator. An empty map has no such blank and gets
  // an empty text, provided the buffer has room for one byte.
  if (used)
    names[used - 1] = '\0';
  else if (size)
    names[0] = '\0';
  return 0;
}

// Fills the function table with lambdas that work on fake. Most take the library lock for their
// whole length, since worker, report and test threads call in at the same time; progress and
// write_case have a waiting part before they take it.
DuvaneCalls fakeCalls()
{
  DuvaneCalls c{};
  c.version = [] { return 1934; };
  c.init = [] {
    std::lock_guard<std::mutex> guard(fake->lock);
    ++fake->initCalls;
    return fake->initResult;
  };
  c.new_session = [] {
    std::lock_guard<std::mutex> guard(fake->lock);
    // Counting up before multiplying makes the first handle 16, so a session is never null. The
    // handle is a mere number; nothing here reads through it.
    return reinterpret_cast<DuvaneCase*>(static_cast<intptr_t>(++fake->sessions) * 16);
  };
  c.close_session = [](DuvaneCase*) {
    std::lock_guard<std::mutex> guard(fake->lock);
    ++fake->closed;
    return 0;
  };
  c.setup_from_string = [](DuvaneCase*, const char* text, const char*, int* job, int) {
    std::lock_guard<std::mutex> guard(fake->lock);
    fake->setupText = text;
    fake->calls.push_back("setup");
    *job = fake->newJob(0);
    // A set-up job bypasses onExec, so its script is put in place here: two polls, which show as 1
    // of 2 and 2 of 2 in slots 0 and 1 of the record.
    fake->jobs[static_cast<size_t>(*job)].length = 2;
    fake->jobs[static_cast<size_t>(*job)].result = fake->setupResult;
    fake->jobs[static_cast<size_t>(*job)].step = [](FakeJob& j) {
      j.record[0] = j.polls;
      j.record[1] = 2;
    };
    return 0;
  };
  c.exec_case = [](DuvaneCase*, int* job, const char* dir, const char* root, int flags, void* extra) {
    std::lock_guard<std::mutex> guard(fake->lock);
    // Stored before the job is created, because newJob calls onExec and that callback reads the
    // component. For meshing, extra points at integers, of which the second is the component.
    fake->component = flags == 0x04 && extra ? static_cast<int*>(extra)[1] : -1;
    std::ostringstream call;
    // Tests match this text literally. Meshing component 0 of a case gives "exec 4 <dir> root=null
    // component=0", a full report "exec 16 <dir> root=null extra=1". For a report the number sits
    // in the pointer value itself, so extra is cast there and not read through.
    call << "exec " << flags << " " << dir << " root=" << (root ? root : "null");
    if (flags == 0x10)
      call << " extra=" << reinterpret_cast<intptr_t>(extra);
    if (flags == 0x04 && extra)
      call << " component=" << static_cast<int*>(extra)[1];
    fake->calls.push_back(call.str());
    *job = fake->newJob(flags);
    return 0;
  };
  c.check_completition = [](DuvaneCase*, int index) {
    std::lock_guard<std::mutex> guard(fake->lock);
    FakeJob* j = fake->job(index);
    // Asking for completion does not advance the job; only progress does. An unknown job counts as
    // ended.
    const bool running = j && !j->ended && j->polls < j->length;
    if (j && !running && j->atEnd)
    {
      j->atEnd(*j);
      // Cleared after it has run, so later queries of the same ended job leave its record alone.
      j->atEnd = nullptr;
    }
    return running ? 1 : 0;
  };
  c.wait_for_completition = [](DuvaneCase*, int index) {
    std::lock_guard<std::mutex> guard(fake->lock);
    FakeJob* j = fake->job(index);
    if (!j)
      return 0;
    // This call does not block: it frees the slot and returns the stored result. The slot is freed
    // before the error is raised, so a job whose routine fails also counts as waited for.
    j->used = false;
    // As a routine's error crosses the library's interface.
    if (j->flags == fake->throwOnWait)
      throw std::runtime_error("routine failed");
    return j->result;
  };
  c.progress = [](DuvaneCase*, int index, void* out) {
    // A user script of a running report takes Python's lock; a thread that holds it stalls the
    // report (for at most a few seconds here, so that a deadlock shows as a slow call).
    bool script = false;
    {
      // Under this first lock it is only decided whether the report has to wait for the
      // interpreter. The lock is then let go, as a wait inside it would stop the calculation's
      // polls and the test's own lookups.
      std::lock_guard<std::mutex> guard(fake->lock);
      FakeJob* j = fake->job(index);
      script = fake->reportNeedsInterpreter && j && j->flags == 0x10 && !j->ended && j->polls < j->length;
    }
    // A deadlock shows once, as a stall of a few seconds.
    if (script && !fake->interpreter.use(std::chrono::seconds(4)))
      fake->reportNeedsInterpreter = false;
    std::lock_guard<std::mutex> guard(fake->lock);
    // Looked up a second time: while the lock was open the job may have been waited for, or the
    // job list may have grown and moved.
    FakeJob* j = fake->job(index);
    if (!j)
      return 1;
    // A job advances one step per progress query: every poll loop asks once per pass.
    if (!j->ended && j->polls < j->length)
    {
      ++j->polls;
      if (j->step)
        j->step(*j);
    }
    // The record is copied also when the job has ended, so its last state stays readable until the
    // job is waited for. The caller's buffer must hold 32 integers.
    std::memcpy(out, j->record, sizeof(j->record));
    return 0;
  };
  c.command = [](DuvaneCase*, int index, const char* dir, const char* word) {
    std::lock_guard<std::mutex> guard(fake->lock);
    // Recorded before the job is looked up, so a command shows in the list even if its job is
    // gone.
    fake->calls.push_back(std::string("command ") + word + " " + dir);
    FakeJob* j = fake->job(index);
    if (!j)
      return 1;
    // Other words, such as "next" and "quitwrite", are recorded and otherwise ignored. The job
    // keeps running, which lets a test look at the state between a quit request and the end.
    if (!std::strcmp(word, "abort") || !std::strcmp(word, "exit"))
    {
      j->ended = true;
      j->result = 1;
      // The report's plot that the abort ends says what a failed plot says.
      if (j->flags == 0x10)
        fake->messages.emplace_back(1, "   Plotting was not successful; the necessary data probably do not exist yet.");
    }
    return 0;
  };
  c.set_file_entry = [](DuvaneCase*, const char* file, const char* entry, const char* value, int) {
    std::lock_guard<std::mutex> guard(fake->lock);
    fake->calls.push_back(std::string("set ") + file + " " + entry + " " + value);
    return 0;
  };
  c.write_file = [](DuvaneCase*, const char* file, const char* dir) {
    std::lock_guard<std::mutex> guard(fake->lock);
    fake->calls.push_back(std::string("write ") + file + " " + dir);
    return 0;
  };
  c.edit_case_file = [](DuvaneCase*, const char* dir, const char* file, const char* entry, const char* value) {
    std::lock_guard<std::mutex> guard(fake->lock);
    // The directory comes last, after the value. A prefix up to the value thus matches the edit in
    // any case directory, while exactly pins down the case as well.
    fake->calls.push_back(std::string("edit ") + file + " " + entry + " " + value + " " + dir);
    return 0;
  };
  c.write_case = [](DuvaneCase*, const char* base, char** name) {
    // Flag and wait come before the lock is taken. A held write therefore leaves the library open
    // to other jobs, which the test of a report started during a write needs.
    fake->inWrite = true;
    while (fake->holdWrite)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::lock_guard<std::mutex> guard(fake->lock);
    if (fake->throwOnWrite)
      throw std::runtime_error("write failed");
    // With a name given, the case goes to base/name. Without one, the first free nyracase<n> is
    // used, and its full path is handed back in *name as memory from strdup.
    std::string dir;
    if (*name)
      dir = std::string(base) + "/" + *name;
    else
    {
      for (int i = 0;; ++i)
        if (!fs::exists(dir = std::string(base) + "/nyracase" + std::to_string(i)))
          break;
      *name = strdup(dir.c_str());
    }
    // Creates logRun but no log file, so a test that wants log text has to write it itself.
    fs::create_directories(dir + "/logRun");
    // As the library writes it: the paths of the setup made absolute.
    std::istringstream text(fake->setupText);
    std::ofstream setup(dir + "/setup-nyra.nyra");
    for (std::string line; std::getline(text, line);)
    {
      // "_filePath " is 10 characters long, so the keyword up to its blank stays and the example's
      // directory goes before the rest: "x_filePath a.stl" becomes "x_filePath <example
      // dir>/a.stl". Other lines are copied as they are.
      const auto at = line.find("_filePath ");
      if (at != std::string::npos)
        line = line.substr(0, at + 10) + fs::path(NYRA_EXAMPLE).parent_path().string() + "/" + line.substr(at + 10);
      setup << line << "\n";
    }
    fake->calls.push_back("write_case " + dir);
    return 0;
  };
  c.clean = [](DuvaneCase*, const char* dir) {
    std::lock_guard<std::mutex> guard(fake->lock);
    fake->calls.push_back(std::string("clean ") + dir);
    return 0;
  };
  c.get_next_message = [](DuvaneCase*, size_t size, char* buf) {
    std::lock_guard<std::mutex> guard(fake->lock);
    if (fake->messages.empty())
      return 0;
    const auto& m = fake->messages.front();
    // The text needs one byte more than its length for the terminator. A message that does not fit
    // stays at the front of the queue, so the caller can ask again with a larger buffer and loses
    // nothing.
    if (m.second.size() >= size)
      return -1;
    std::memcpy(buf, m.second.c_str(), m.second.size() + 1);
    // Copied out first, since m refers to the queue's front element, which pop_front destroys.
    const int level = m.first;
    fake->messages.pop_front();
    return level;
  };
  c.get_monitored_quantities = [](DuvaneCase*, int index, size_t* count, char* names, size_t size,
                                 float* values, size_t maxValues) {
    std::lock_guard<std::mutex> guard(fake->lock);
    FakeJob* j = fake->job(index);
    if (!j)
      return 1;
    if (fake->monitoredNeverFits)
    {
      *count = 0;
      return 1;
    }
    return copyMap(j->quantities, count, names, size, values, maxValues);
  };
  c.get_residuals = [](DuvaneCase*, int index, size_t* count, char* names, size_t size, float* values,
                      size_t maxValues) {
    std::lock_guard<std::mutex> guard(fake->lock);
    FakeJob* j = fake->job(index);
    if (!j)
      return 1;
    return copyMap(j->residuals, count, names, size, values, maxValues);
  };
  // Short intervals keep the tests fast. A "minute" of the report interval lasts 40 ms here, so a
  // calculation of some hundred milliseconds spans several intervals.
  c.shortPollMs = 2;
  c.longPollMs = 5;
  c.minuteMs = 40;
  c.startPython = false;
  return c;
}

// Counts what an object reports as VTK errors and warnings.
struct Reports : vtkCommand
{
  // vtkNew creates its object through a static New, so the class needs one of its own to be held
  // that way. The same goes for TextWindow below.
  static Reports* New() { return new Reports; }
  void Execute(vtkObject*, unsigned long event, void* data) override
  {
    (event == vtkCommand::ErrorEvent ? errors : warnings).push_back(data ? static_cast<const char*>(data) : "");
  }
  std::vector<std::string> errors, warnings;
  bool errorHas(const std::string& part) const
  {
    for (const auto& e : errors)
      if (e.find(part) != std::string::npos)
        return true;
    return false;
  }
};

// Keeps VTK text (refusals, shown results) for the checks.
struct TextWindow : vtkOutputWindow
{
  static TextWindow* New() { return new TextWindow; }
  void DisplayText(const char* t) override
  {
    // Tests search the texts while jobs are still running, so writing and searching share this
    // lock.
    std::lock_guard<std::mutex> guard(lock);
    texts.push_back(t);
  }
  // Errors and warnings go into the same list as plain text, so has finds a message whichever way
  // it was shown.
  void DisplayErrorText(const char* t) override { this->DisplayText(t); }
  void DisplayWarningText(const char* t) override { this->DisplayText(t); }
  bool has(const std::string& part)
  {
    std::lock_guard<std::mutex> guard(lock);
    for (const auto& t : texts)
      if (t.find(part) != std::string::npos)
        return true;
    return false;
  }
  std::mutex lock;
  std::vector<std::string> texts;
};

std::string tempDir()
{
  // mkdtemp replaces the X characters in place and creates the directory, so the pattern must be a
  // writable array and not a string literal.
  char pattern[] = "/tmp/nyramanager-XXXXXX";
  return mkdtemp(pattern);
}

// The Settings table of a setup text: keyword and value columns, the setup directory.
vtkSmartPointer<vtkTable> settings(const std::string& setupText, const std::string& dir)
{
  auto table = vtkSmartPointer<vtkTable>::New();
  vtkNew<vtkStringArray> keys, values;
  keys->SetName("keyword");
  values->SetName("value");
  std::istringstream in(setupText);
  std::string line;
  while (std::getline(in, line))
  {
    if (line.empty() || line[0] == '#')
      continue;
    // Cut at the first blank only; further blanks belong to the value. "fluidName  air" gives the
    // keyword "fluidName" and the value " air", and a line without a blank gives an empty value.
    const auto cut = line.find(' ');
    keys->InsertNextValue(line.substr(0, cut));
    values->InsertNextValue(cut == std::string::npos ? "" : line.substr(cut + 1));
  }
  table->AddColumn(keys);
  table->AddColumn(values);
  // The directory belongs to the whole table and not to one row, so it travels as field data. A
  // third column would make the manager refuse the table.
  vtkNew<vtkStringArray> setupDir;
  setupDir->SetName("SetupFileDir");
  setupDir->InsertNextValue(dir);
  table->GetFieldData()->AddArray(setupDir);
  return table;
}

// Empty files standing in for the dictionaries of a written case below dir.
void caseFiles(const std::string& dir, const std::vector<std::string>& names)
{
  for (const auto& name : names)
  {
    // A name may hold directories, such as "transient/1_1/system/fvSolution"; they are made on the
    // way.
    fs::create_directories(fs::path(dir + "/" + name).parent_path());
    std::ofstream(dir + "/" + name) << "FoamFile {}\n";
  }
}

std::string example()
{
  std::ifstream in(NYRA_EXAMPLE);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string exampleDir()
{
  return fs::path(NYRA_EXAMPLE).parent_path().string();
}

// Turns "0,4,12" into { 0, 4, 12 }. std::stoi skips leading blanks and raises on a piece without a
// number, so blanks between the fields would go unnoticed here and are checked for separately.
std::vector<int> fields(const char* text)
{
  std::vector<int> out;
  std::stringstream in(text);
  std::string piece;
  while (std::getline(in, piece, ','))
    out.push_back(std::stoi(piece));
  return out;
}

// Asks once per millisecond until the condition holds or the time is up, then once more, so a
// thread that slept past the end still gets the last state. The condition may run many times: if
// it calls progress, it uses up the states it reads.
template <class Condition>
bool eventually(Condition condition, int ms = 5000)
{
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end)
  {
    if (condition())
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return condition();
}

// Keeps the text of the incompatible-setup message the GUI shows in a box.
struct IncompatibleSetupBox
{
  explicit IncompatibleSetupBox(vtkNYRAManager* manager)
  {
    // The callback writes into this object, so the box must stay where it is and live as long as
    // the manager may raise the event. A later message replaces the earlier one.
    this->command->SetClientData(&this->shown);
    this->command->SetCallback([](vtkObject*, unsigned long, void* s, void* data) {
      *static_cast<std::string*>(s) = static_cast<const char*>(data);
    });
    manager->AddObserver(vtkNYRAManager::IncompatibleSetupEvent, this->command);
  }
  std::string shown;
  vtkNew<vtkCallbackCommand> command;
};

// The fixture builds a new object for each test, so jobs, calls and messages start out empty.
// Tests script the library, act through the manager and then look at the recorded calls, the
// reports, the progress fields and the output tables. Output port 0 gives the meshes, 1 the
// reports, 2 the monitored quantities and 3 the residuals.
class Manager : public ::testing::Test
{
protected:
  void SetUp() override
  {
    fake = &this->library;
    this->calls = fakeCalls();
    // Must come before the first manager, whose construction already initialises the library and
    // opens a session.
    vtkNYRAManager::UseLibrary(&this->calls);
    vtkOutputWindow::SetInstance(this->window);
    this->dir = tempDir();
  }
  void TearDown() override
  {
    // The manager goes first: if a job still runs, its destruction sends a command and waits, for
    // which the library, its table and fake must still be there. The directory is removed once no
    // job can write into it.
    this->manager = nullptr;
    vtkOutputWindow::SetInstance(nullptr);
    vtkNYRAManager::UseLibrary(nullptr);
    fs::remove_all(this->dir);
    fake = nullptr;
  }
  // A second call within a test replaces the manager and so gives it a new session. The observers
  // are added before the first Update, so problems of the setup itself are caught as well.
  vtkNYRAManager* create(const std::string& text = example(), const std::string& setupDir = exampleDir())
  {
    this->manager = vtkSmartPointer<vtkNYRAManager>::New();
    this->manager->AddObserver(vtkCommand::ErrorEvent, this->reports);
    this->manager->AddObserver(vtkCommand::WarningEvent, this->reports);
    this->input = settings(text, setupDir);
    this->manager->SetInputDataObject(0, this->input);
    this->manager->SetOutputPath(this->dir.c_str());
    this->manager->Update();
    return this->manager;
  }
  // Writes the case into a chosen directory and waits for the job.
  void write()
  {
    this->manager->WriteCase();
    this->manager->WaitForJobs();
    this->manager->Update();
  }
  // Creates the manager from the example setup and writes its case into "fan".
  void writeCaseInFan()
  {
    create();
    this->manager->SetOutputDirectory("fan");
    // The new directory name is applied by Update; without it the case location would still be the
    // former one.
    this->manager->Update();
    write();
  }
  // Each call takes the states signalled since the last one, so a value that matters has to be
  // kept. Fields used by the tests: 0 set-up, 3 write, 4 meshing, 7 stationary calculation, 21
  // transient calculation, 35 report. States: 1 reset, 3 running, 4 done, 5 failed, 7 aborted, 8
  // quit requested, 9 aborted after a quit request.
  std::vector<int> progress()
  {
    this->manager->PrepareJobProgress();
    return fields(this->manager->GetJobProgress());
  }

  FakeLibrary library;
  DuvaneCalls calls;
  vtkNew<TextWindow> window;
  vtkNew<Reports> reports;
  vtkSmartPointer<vtkNYRAManager> manager;
  vtkSmartPointer<vtkTable> input;
  std::string dir;
};

// A stationary calculation of two points of 4 iterations each, one pass per iteration.
void steadyRun(FakeJob& j)
{
  // One poll more than the 8 iterations, so the last iteration is seen by two queries. The total
  // in slot 6 is held at 8 for the ninth.
  j.length = 9;
  j.step = [](FakeJob& job) {
    const int it = job.polls;
    job.record[5] = 1;
    job.record[6] = std::min(it, 8);
    job.record[7] = 8;
    job.record[9] = 0;
    job.record[10] = std::min(it, 8);
    job.record[11] = 8;
    job.record[14] = it > 4 ? 1 : 0;
    // Slot 14 is the point, counted from 0, and slot 15 the iteration within it. At poll 6 the
    // record says total 6 of 8, point 1, iteration 2 of 4.
    job.record[15] = it > 4 ? it - 4 : it;
    job.record[16] = 4;
    // The values differ at each iteration so that a sample can be told by its value: iteration 8
    // gives an efficiency of 0.58 and a p residual of 0.125.
    job.quantities["efficiency"] = 0.5f + 0.01f * static_cast<float>(it);
    job.residuals["p"] = 1.0f / static_cast<float>(it);
    job.residuals["Ux"] = 0.5f / static_cast<float>(it);
  };
}

// Makes every job a stationary calculation that runs until it is aborted.
void endlessSteadyRuns(FakeLibrary& library)
{
  std::lock_guard<std::mutex> guard(library.lock);
  library.onExec = [](FakeJob& j) {
    steadyRun(j);
    // Far more polls than a test makes, so the job ends through a command and not by itself.
    j.length = 1000000;
  };
}
}

// ---------------------------------------------------------------------------------------------

TEST_F(Manager, InitialisesOnceAndRetriesAfterFailure)
{
  // Set before create, because the manager initialises the library when it is constructed.
  this->library.initResult = 1;
  create();
  EXPECT_TRUE(this->window->has("Failed to initialize Duvane library."));
  EXPECT_EQ(this->library.sessions, 0);
  this->manager->WriteCase();
  EXPECT_TRUE(this->window->has("Not initiliazed - cannot write."));

  this->library.initResult = 0;
  auto second = vtkSmartPointer<vtkNYRAManager>::New();
  auto third = vtkSmartPointer<vtkNYRAManager>::New();
  // The failed attempt counts as the first call, the second manager's as the second. The third
  // manager finds the library initialised and only opens its session, hence two sessions for two
  // managers.
  EXPECT_EQ(this->library.initCalls, 2);
  EXPECT_EQ(this->library.sessions, 2);
}

TEST_F(Manager, WriteChoosesTheCaseDirectoryAndResetsTheTuning)
{
  create();
  vtkSmartPointer<vtkStringArray> results;
  // The returned array carries a reference that belongs to the caller. TakeReference adopts it; a
  // plain assignment would add another and leak the array.
  results.TakeReference(this->manager->GetResultsDirectories());
  ASSERT_EQ(results->GetNumberOfValues(), 1);
  EXPECT_EQ(results->GetValue(0), "steady-state");
  EXPECT_STREQ(this->manager->GetPressureRelaxation(), "0.2");
  // A value tuned before the write. The write makes the case from the setup, whose value is 0.2,
  // so the manager has to go back to 0.2 or it would show something the files do not hold.
  this->manager->SetPressureRelaxation("0.25");
  int written = 0;
  vtkNew<vtkCallbackCommand> onWrite;
  onWrite->SetClientData(&written);
  onWrite->SetCallback([](vtkObject*, unsigned long, void* n, void*) { ++*static_cast<int*>(n); });
  this->manager->AddObserver(vtkNYRAManager::CaseWrittenEvent, onWrite);

  // An empty name leaves the choice to the library, which takes nyracase0 in the still empty
  // temporary directory.
  this->manager->SetOutputDirectory("");
  this->manager->WriteCase();
  this->manager->WaitForJobs();
  EXPECT_EQ(written, 1);
  EXPECT_STREQ(this->manager->GetOutputDirectory(), "nyracase0");
  EXPECT_STREQ(this->manager->GetOutputPath(), this->dir.c_str());
  EXPECT_EQ(this->manager->GetCasePath(), this->dir + "/nyracase0");
  EXPECT_STREQ(this->manager->GetPressureRelaxation(), "0.2") << "the fresh case holds the setup's value";
  const auto p = progress();
  ASSERT_EQ(p.size(), 38u);
  // Set-up and write are done, while the bars of calculation and report have been reset, since the
  // new case has results of neither.
  EXPECT_EQ(p[0], 4);
  EXPECT_EQ(p[3], 4);
  EXPECT_EQ(p[7], 1);
  EXPECT_EQ(p[35], 1);
  EXPECT_EQ(std::string(this->manager->GetJobProgress()).find(' '), std::string::npos);
  this->manager->PrepareJobProgress();
  // Reading the progress used up the states, so a second look without new signals gives 38 zeros.
  EXPECT_STREQ(this->manager->GetJobProgress(),
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");

  // The same table again: the case stays, and the setup compares equal with the written one.
  this->manager->Update();
  EXPECT_EQ(this->manager->writtenCaseSetupDiffers(), "");
  EXPECT_TRUE(this->library.called("write_case " + this->dir + "/nyracase0"));

  // The session set up for the case takes the tuned value too, for the jobs that write from it.
  caseFiles(this->dir + "/nyracase0", { "system/fvSolution" });
  this->manager->SetPressureRelaxation("0.3");
  this->manager->Update();
  // This manager's write has set the session up, so the value goes to the session as "set" and to
  // the file on disk as "edit". Without the first, a later job that writes from the session would
  // bring the old value back.
  EXPECT_EQ(this->library.exactly("set system/fvSolution relaxationFactors/fields/p 0.3"), 1);
  EXPECT_EQ(this->library.exactly("edit system/fvSolution relaxationFactors/fields/p 0.3 " + this->dir + "/nyracase0"), 1);
}

TEST_F(Manager, RefusesWithoutDirectoryAndAfterASetupChange)
{
  create();
  this->manager->SetOutputDirectory("");
  this->manager->Update();
  this->manager->StartCalculation();
  EXPECT_TRUE(this->reports->errorHas("You need to set the output directory name! (This can be done "
                                      "automatically by clicking on \"Write case\".)"));
  this->manager->SetOutputDirectory("fan");
  this->manager->Update();
  write();

  std::string text = example();
  // "type fan" is 8 characters long. This one changed keyword makes the setup differ from the one
  // just written to the case.
  text.replace(text.find("type fan"), 8, "type pump");
  this->manager->SetInputDataObject(0, settings(text, exampleDir()));
  this->manager->Update();
  IncompatibleSetupBox box(this->manager);
  const std::string& shown = box.shown;
  // Taken before the refused commands, so the check at the end shows that neither of them started
  // a job.
  const int execs = this->library.count("exec");
  this->manager->StartCalculation();
  EXPECT_EQ(shown.rfind("The setup has been changed since the previous write! You need to write the case "
                        "before running the calculation. \n",
              0),
    0u)
    << shown;
  const auto existing = shown.find("\nThe existing setup contains:\n");
  const auto fresh = shown.find("\nThe new setup contains:\n");
  ASSERT_NE(existing, std::string::npos) << shown;
  ASSERT_NE(fresh, std::string::npos) << shown;
  // The message lists the old setup's lines first and the new one's after them; cutting it at the
  // second heading shows that each value stands on its own side.
  const std::string before = shown.substr(existing, fresh - existing), after = shown.substr(fresh);
  EXPECT_NE(before.find("\ntype fan\n"), std::string::npos) << shown;
  EXPECT_NE(after.find("\ntype pump\n"), std::string::npos) << shown;
  // write_case has made the paths in the written setup absolute, while the new table still has
  // them as in the example. They must not show up as differences.
  EXPECT_EQ(shown.find("filePath"), std::string::npos) << "paths compare against the same directory";
  this->manager->RemeshComponent(0);
  EXPECT_NE(shown.find("before running the meshing. \n"), std::string::npos) << shown;
  EXPECT_EQ(this->library.count("exec"), execs);
}

TEST_F(Manager, SetupIntakeRefusesBadTablesAndKeepsThePrevious)
{
  create();
  const std::string before = this->manager->GetSetupText();
  EXPECT_NE(before.find("type fan\n"), std::string::npos);
  // The two searches give the same place when the first initialPressure entry has the value 0_Pa,
  // or when the keyword is not in the text at all.
  EXPECT_EQ(before.find("initialPressure 0_Pa"), before.find("initialPressure"));

  auto broken = settings(example(), exampleDir());
  // Taken over as it is, this one value would turn into two setup lines and bring in "transient
  // yes" as a keyword of its own. The table is refused as a whole and the previous setup text
  // stays.
  vtkStringArray::SafeDownCast(broken->GetColumn(1))->SetValue(0, "fan\ntransient yes");
  this->manager->SetInputDataObject(0, broken);
  this->manager->Update();
  EXPECT_TRUE(this->reports->errorHas("holds a line break"));
  EXPECT_EQ(this->manager->GetSetupText(), before);

  auto wide = settings(example(), exampleDir());
  vtkNew<vtkStringArray> third;
  third->SetName("extra");
  // The extra column gets as many rows as the others, so the table is refused for its three
  // columns and not for uneven lengths.
  third->SetNumberOfValues(wide->GetNumberOfRows());
  wide->AddColumn(third);
  this->manager->SetInputDataObject(0, wide);
  this->manager->Update();
  EXPECT_TRUE(this->reports->errorHas("not two (keyword and value)"));
  EXPECT_EQ(this->manager->GetSetupText(), before);

  // Blank values are left out; two blanks inside a value stay.
  this->manager->SetInputDataObject(0, settings("type fan\nnumberOfRegions   \nfluidName  air\n", exampleDir()));
  this->manager->Update();
  EXPECT_EQ(this->manager->GetSetupText(), "type fan\nfluidName  air\n");
}

// A problem of the setup whose value holds a "|" is reported whole; only its location is left out.
TEST_F(Manager, ASetupProblemWithABarInItsValueIsReportedWhole)
{
  create();
  std::string text = example();
  // Searched with the line breaks on both sides, so that a longer keyword ending in "type" or a
  // longer value starting with "fan" is not hit. These 10 characters are then replaced by a value
  // that holds the bar.
  const std::string::size_type type = text.find("\ntype fan\n");
  ASSERT_NE(type, std::string::npos);
  text.replace(type, 10, "\ntype k|touchM12\n");
  this->manager->SetInputDataObject(0, settings(text, exampleDir()));
  this->manager->Update();
  EXPECT_TRUE(this->reports->errorHas("Unknown machine type \"k|touchM12\" (keyword \"type\"), expected \""));
  EXPECT_TRUE(this->reports->errorHas("(\"waterTurbine\" reads as \"hydroTurbine\")."));
  // The location part of the problem text is cut off, though the value has a bar too. Cutting at
  // the first bar would have shortened the value to "k".
  EXPECT_FALSE(this->reports->errorHas("|Type"));
}

TEST_F(Manager, TuningWritesChangedNumbersOnlyAndRefusesOtherText)
{
  this->library.onExec = nullptr;
  std::string text = example();
  // The 12 characters "transient no" become three lines: a transient run with a constant time step
  // of 1e-4 s, which the manager then shows as 0.0001.
  text.replace(text.find("transient no"), 12, "transient yes\ntimeStep constant\ndeltaT 1e-4_s");
  text.replace(text.find("1_numberOfPoints 2"), 18, "1_numberOfPoints 2");
  create(text);
  this->manager->SetOutputDirectory("fan");
  this->manager->Update();
  EXPECT_EQ(this->manager->GetTransientMode(), 5);
  EXPECT_STREQ(this->manager->GetDeltaT(), "0.0001");
  EXPECT_STREQ(this->manager->GetPIMPLEOuterCorrectors(), "30");
  EXPECT_EQ(this->manager->GetCourantNumber(), nullptr) << "a constant time step leaves the Courant number";

  // Equal to the setup's value, so there is nothing to write, even though the value was set
  // explicitly.
  this->manager->SetPressureRelaxation("0.2");
  this->manager->Update();
  EXPECT_FALSE(this->library.called("edit")) << "the setup's own value is not written";

  // No case on disk yet: said so, and nothing is set or written.
  this->manager->SetPressureRelaxation("0.3");
  this->manager->Update();
  EXPECT_FALSE(this->library.called("edit"));
  EXPECT_FALSE(this->library.called("set"));
  ASSERT_FALSE(this->reports->warnings.empty());
  EXPECT_NE(this->reports->warnings.back().find("there is no case file"), std::string::npos)
    << this->reports->warnings.back();

  const std::string casePath = this->dir + "/fan";
  // The files are made by hand and not by a write, so the session is not set up for this case.
  // That is why edits are expected below, but no "set" call.
  caseFiles(casePath, { "system/fvSolution", "system/controlDict", "transient/1_1/system/fvSolution",
                        "transient/1_2/system/fvSolution", "transient/1_1/system/controlDict",
                        "transient/1_2/system/controlDict" });
  this->manager->SetPressureRelaxation("0.25");
  this->manager->Update();
  EXPECT_EQ(this->library.exactly("edit system/fvSolution relaxationFactors/fields/p 0.25 " + casePath), 1)
    << "the case's own file is edited";
  EXPECT_EQ(this->library.exactly("edit transient/1_1/system/fvSolution relaxationFactors/fields/p 0.25 " + casePath), 1);
  EXPECT_EQ(this->library.exactly("edit transient/1_2/system/fvSolution relaxationFactors/fields/p 0.25 " + casePath), 1);
  // The setup has two points, so the edit goes to the main case and to transient/1_1 and 1_2, and
  // no third point directory is tried.
  EXPECT_FALSE(this->library.called("edit transient/1_3"));
  EXPECT_FALSE(this->library.called("set")) << "a session not set up for the case keeps its files";
  this->manager->Update();
  EXPECT_EQ(this->library.count("edit system/fvSolution relaxationFactors/fields/p"), 1) << "written once";
  EXPECT_EQ(this->library.count("edit system/fvSolution relaxationFactors/fields/p 0.3"), 0);

  // The files hold 0.25 by now. The comparison must therefore be with the value written last and
  // not with the setup, or going back to 0.2 would be taken for no change.
  this->manager->SetPressureRelaxation("0.2");
  this->manager->Update();
  EXPECT_EQ(this->library.exactly("edit system/fvSolution relaxationFactors/fields/p 0.2 " + casePath), 1)
    << "back to the setup's value writes again";

  this->manager->SetNonOrthoCorrectors("2");
  this->manager->SetPIMPLEPressureTolerance("1e-3");
  this->manager->Update();
  // One setting lands under different names: in SIMPLE for the main case and in PIMPLE for the
  // transient point cases. The tolerance is passed on as typed, "1e-3".
  EXPECT_EQ(this->library.count("edit system/fvSolution SIMPLE/nNonOrthogonalCorrectors 2"), 1);
  EXPECT_EQ(this->library.count("edit transient/1_2/system/fvSolution PIMPLE/nNonOrthogonalCorrectors 2"), 1);
  EXPECT_EQ(this->library.count("edit transient/1_1/system/fvSolution PIMPLE/residualControl/\"(p|p_rgh)\"/tolerance 1e-3"), 1);

  const int before = this->library.count("edit");
  // The first text would end the entry and add a line of its own to the dictionary. The others are
  // a decimal comma, an empty text, two numbers in one and a word that number parsers tend to
  // accept.
  for (const char* bad : { "0.3; #include \"x\"", "0,3", "", "1 2", "nan" })
  {
    this->manager->SetVelocityRelaxation(bad);
    this->manager->Update();
    // An empty text has to be left unwritten like the others, but no error message is asked for.
    if (*bad)
      EXPECT_TRUE(this->reports->errorHas("VelocityRelaxation")) << bad;
    // Emptied after each text, so the next one has to bring its own error and cannot pass on the
    // previous one's.
    this->reports->errors.clear();
  }
  EXPECT_EQ(this->library.count("edit"), before);
  // Refused text does not stay in the field: the manager shows the value of the setup, 0.5, and no
  // longer the text typed last.
  EXPECT_STREQ(this->manager->GetVelocityRelaxation(), "0.5") << "the setup's value again";
}

TEST_F(Manager, SteadyCalculationSignalsQueuesAndSamples)
{
  this->library.onExec = steadyRun;
  writeCaseInFan();
  const std::string log = this->dir + "/fan/logRun/all.log";
  // Written before the run starts. The log reader has to begin after it, as the check on "old
  // line" shows.
  std::ofstream(log) << "old line\n";
  {
    std::lock_guard<std::mutex> guard(this->library.lock);
    this->library.messages.emplace_back(2, "a warning");
    this->library.messages.emplace_back(1, std::string(25000, 'x'));
    // The path is captured by value, as the callbacks run later on other threads.
    this->library.onExec = [log](FakeJob& j) {
      steadyRun(j);
      // The step set by steadyRun is copied out before it is replaced; calling j.step from inside
      // the new function would make it call itself.
      auto inner = j.step;
      j.step = [inner, log](FakeJob& job) {
        inner(job);
        std::ofstream out(log, std::ios::app);
        out << "Time = " << job.polls << "\n";
        if (job.polls == 9)
          out << "unfinished";
      };
    };
  }
  // Takes the states left by the write, so what is read after the run comes from the run.
  this->progress();
  this->manager->StartCalculation();
  this->manager->WaitForJobs();
  const auto p = progress();
  EXPECT_EQ(p[7], 4);
  EXPECT_TRUE(this->reports->warnings.size() >= 1);

  // The long message came through whole; the warning is also in the library log.
  bool longOne = false, warning = false;
  while (this->manager->GetDUVALogLineCount() > 0)
  {
    this->manager->PrepareNextDUVALogLine();
    const std::string line = this->manager->GetNextDUVALogLine();
    // A line in the library log is the message text followed by its level: the long text ends in
    // "1" and the warning reads "a warning2".
    longOne |= line == std::string(25000, 'x') + "1";
    warning |= line == "a warning2";
  }
  EXPECT_TRUE(longOne);
  EXPECT_TRUE(warning);

  this->manager->PrepareNextFoamLogLine();
  const std::string foam = this->manager->GetNextFoamLogLine();
  EXPECT_EQ(foam.find("old line"), std::string::npos) << foam;
  EXPECT_NE(foam.find("Time = 2\nTime = 3"), std::string::npos) << foam;
  EXPECT_NE(foam.find("Time = 9\nunfinished"), std::string::npos) << foam;
  // One call has taken the lines gathered so far, joined by line breaks, so the next one finds
  // nothing.
  this->manager->PrepareNextFoamLogLine();
  EXPECT_STREQ(this->manager->GetNextFoamLogLine(), "");

  // Samples from iteration 2 on, with the point boundary drawn flat.
  this->manager->Update(3);
  vtkTable* residuals = vtkTable::SafeDownCast(this->manager->GetOutputDataObject(3));
  auto* time = vtkFloatArray::SafeDownCast(residuals->GetColumnByName("time"));
  ASSERT_NE(time, nullptr) << residuals->GetNumberOfColumns();
  ASSERT_NE(residuals->GetColumnByName("p"), nullptr);
  ASSERT_NE(residuals->GetColumnByName("Ux"), nullptr);
  // The first iteration gets no row. The last row is 8 and not 9, because the ninth poll repeats
  // the total of 8.
  EXPECT_EQ(time->GetValue(0), 2.0f);
  EXPECT_EQ(time->GetValue(time->GetNumberOfValues() - 1), 8.0f);
  this->manager->Update(2);
  EXPECT_NE(vtkTable::SafeDownCast(this->manager->GetOutputDataObject(2))->GetColumnByName("efficiency"), nullptr);
}

// Both charts show the whole run. A chart draws its columns row by row against "time": the rows
// end where the calculation ended, with the iterations made after the worker's last poll, and a
// quantity that came up later has its samples in the rows of their iterations (none before).
TEST_F(Manager, ChartsEndWhereTheCalculationEnded)
{
  writeCaseInFan();
  this->library.onExec = [](FakeJob& j) {
    steadyRun(j);
    auto inner = j.step;
    j.step = [inner](FakeJob& job) {
      inner(job);
      if (job.polls >= 5)
        job.quantities["1_late"] = static_cast<float>(job.polls);
    };
    // Polled up to iteration 6; iterations 7 and 8 are made before the job is seen ended.
    j.length = 6;
    // Called from check_completition when the end is first seen. It moves the job to iteration 8
    // without a progress query in between, so a manager that does not ask once more after the end
    // would stop its chart at 6.
    j.atEnd = [](FakeJob& job) {
      job.polls = 8;
      job.step(job);
    };
  };
  this->manager->StartCalculation();
  this->manager->WaitForJobs();
  EXPECT_EQ(this->progress()[7], 4);
  for (int port : { 2, 3 })
  {
    this->manager->Update(port);
    vtkTable* chart = vtkTable::SafeDownCast(this->manager->GetOutputDataObject(port));
    auto* time = vtkFloatArray::SafeDownCast(chart->GetColumnByName("time"));
    auto* curve = vtkFloatArray::SafeDownCast(chart->GetColumnByName(port == 2 ? "efficiency" : "p"));
    ASSERT_TRUE(time && curve) << port;
    const vtkIdType rows = chart->GetNumberOfRows();
    // Iteration 1 is left out and 7 was not seen by a query, which leaves 2, 3, 4, 5, 6 and 8.
    ASSERT_EQ(rows, 6) << port << ": iterations 2 to 6 and 8";
    for (vtkIdType c = 0; c < chart->GetNumberOfColumns(); ++c)
      EXPECT_EQ(chart->GetColumn(c)->GetNumberOfTuples(), rows) << port << " " << chart->GetColumnName(c);
    EXPECT_EQ(time->GetValue(0), 2.0f) << port;
    EXPECT_EQ(time->GetValue(rows - 1), 8.0f) << port;
    EXPECT_FLOAT_EQ(curve->GetValue(rows - 1), port == 2 ? 0.58f : 0.125f) << port;
  }
  vtkTable* monitored = vtkTable::SafeDownCast(this->manager->GetOutputDataObject(2));
  auto* late = vtkFloatArray::SafeDownCast(monitored->GetColumnByName("1_late"));
  ASSERT_NE(late, nullptr);
  // The rows are iterations 2, 3, 4, 5, 6, 8. "1_late" begins at iteration 5, so row 2 is filled
  // with NaN, row 3 holds 5 and row 5 holds 8. A column without the filling would be drawn at the
  // wrong times.
  EXPECT_TRUE(std::isnan(late->GetValue(2))) << "no sample at iteration 4";
  EXPECT_EQ(late->GetValue(3), 5.0f);
  EXPECT_EQ(late->GetValue(5), 8.0f);
}

// The charts show the case the manager points at: after a finished run a new directory name,
// applied, leaves both empty (that case has no calculation here); the old name brings the run's
// curves back.
TEST_F(Manager, ChartsFollowTheCaseLocation)
{
  writeCaseInFan();
  this->library.onExec = steadyRun;
  this->manager->StartCalculation();
  this->manager->WaitForJobs();
  EXPECT_EQ(this->progress()[7], 4);
  auto columns = [this](int port) {
    this->manager->Update(port);
    vtkTable* chart = vtkTable::SafeDownCast(this->manager->GetOutputDataObject(port));
    // The pair (-1, -1) stands for "no table", so it cannot be mistaken for the empty table
    // expected after the change of location.
    return chart ? std::make_pair(chart->GetNumberOfColumns(), chart->GetNumberOfRows())
                 : std::make_pair(vtkIdType(-1), vtkIdType(-1));
  };
  for (int port : { 2, 3 })
    EXPECT_GT(columns(port).first, 1) << port;
  this->manager->SetOutputDirectory("other");
  this->manager->Update();
  EXPECT_EQ(this->manager->GetCasePath(), this->dir + "/other");
  for (int port : { 2, 3 })
    EXPECT_EQ(columns(port), std::make_pair(vtkIdType(0), vtkIdType(0))) << port << ": the old case's curves";
  this->manager->SetOutputDirectory("fan");
  this->manager->Update();
  for (int port : { 2, 3 })
    EXPECT_GT(columns(port).first, 1) << port;
}

// A case calculated earlier shows the curves its files hold: residuals from the solver lines
// of logRun/all.log, the monitored efficiency probe from its table (a 0 keeps the former value);
// from the first transient time step on by simulated time, with the time step quantities of the
// log and the tables of each transient point. Pointed at a case without results the charts are empty; back at the case just calculated they
// show its run's curves again.
TEST_F(Manager, ChartsShowTheResultsOfTheCasePointedAt)
{
  const fs::path done = fs::path(this->dir) / "done";
  fs::create_directories(done / "logRun");
  fs::create_directories(done / "postProcessing" / "efficiency-0" / "0");
  {
    std::ofstream log(done / "logRun" / "all.log");
    const char* residuals[][2] = { { "1", "0.9" }, { "0.5", "0.4" }, { "0.25", "0.2" } };
    for (int it = 1; it <= 3; ++it)
      log << "Time = " << it << "\n\n"
          << "smoothSolver:  Solving for Ux, Initial residual = " << residuals[it - 1][0]
          << ", Final residual = 0.001, No Iterations 2\n"
          << "smoothSolver:  Solving for age, Initial residual = 7, Final residual = 0.1, No Iterations 1\n"
          << "smoothSolver:  Solving for k, Initial residual = " << residuals[it - 1][1]
          << ", Final residual = 0.001, No Iterations 2\n"
          << "efficiency blade = 0.5\n\n";
    log << "End\n";
    std::ofstream table(done / "postProcessing" / "efficiency-0" / "0" / "efficiency.csv");
    // The head column is 10, 0, 12. Row 1 is not drawn, and the 0 in row 2 keeps the former 10, so
    // the chart shows 10 and 12.
    table << "# time, efficiency, head\n1, 0.5, 10\n2, 0.6, 0\n3, 0.7, 12\n";
  }
  // A stationary start, then two transient points, whose times continue the total.
  const fs::path unsteady = fs::path(this->dir) / "unsteady";
  for (const char* point : { "1_1", "1_2" })
    fs::create_directories(unsteady / "transient" / point / "postProcessing" / "efficiency-0" / "0");
  fs::create_directories(unsteady / "logRun");
  {
    std::ofstream log(unsteady / "logRun" / "all.log");
    auto ux = [&log](const char* residual) {
      log << "smoothSolver:  Solving for Ux, Initial residual = " << residual
          << ", Final residual = 1e-09, No Iterations 2\n\n";
    };
    // Two stationary iterations first. With the first transient step their rows leave the chart,
    // so no time of 2 appears among the expected values.
    log << "Time = 1\n";
    ux("0.5");
    log << "Time = 2\n";
    ux("0.25");
    // The points count their own time: 0.5 and 1 in the first, 0.25 in the second. On the chart's
    // total time the last becomes 1 + 0.25 = 1.25.
    log << "deltaT = 0.5\nTime = 0.5\n\nPIMPLE: iteration 1\n";
    ux("0.125");
    log << "PIMPLE: Converged in 3 iterations\ndeltaT = 0.5\nTime = 1\n";
    ux("0.0625");
    log << "PIMPLE: Not converged within 50 iterations\ndeltaT = 0.25\nTime = 0.25\n";
    ux("0.03125");
    // Point 1 resumed from its step at 0.5: the rows after it are those of its second start.
    std::ofstream(unsteady / "transient" / "1_1" / "postProcessing" / "efficiency-0" / "0" / "efficiency.csv")
      << "# time efficiency\n0.5 0.8\n1 0.85\n";
    fs::create_directories(unsteady / "transient" / "1_1" / "postProcessing" / "efficiency-0" / "0.5");
    std::ofstream(unsteady / "transient" / "1_1" / "postProcessing" / "efficiency-0" / "0.5" / "efficiency.csv")
      << "# time efficiency\n1 0.9\n";
    std::ofstream(unsteady / "transient" / "1_2" / "postProcessing" / "efficiency-0" / "0" / "efficiency.csv")
      << "# time efficiency\n0.25 0.7\n";
  }
  using Columns = std::map<std::string, std::vector<float>>;
  // Turns a chart into a map from column name to values, so whole charts compare with ==. A column
  // without rows leaves no entry, and an empty chart gives an empty map.
  auto chart = [this](int port) {
    this->manager->Update(port);
    Columns out;
    vtkTable* table = vtkTable::SafeDownCast(this->manager->GetOutputDataObject(port));
    for (vtkIdType c = 0; table && c < table->GetNumberOfColumns(); ++c)
    {
      auto* column = vtkFloatArray::SafeDownCast(table->GetColumn(c));
      for (vtkIdType r = 0; column && r < column->GetNumberOfTuples(); ++r)
        out[table->GetColumnName(c)].push_back(column->GetValue(r));
    }
    return out;
  };
  auto pointAt = [this](const char* name) {
    this->manager->SetOutputDirectory(name);
    this->manager->Update();
  };
  // Both charts start at iteration 2. The table in folder efficiency-0 appears with the prefix
  // "1_", as probes are counted from 1 in the column names.
  const Columns residuals = { { "time", { 2, 3 } }, { "Ux", { 0.5f, 0.25f } }, { "k", { 0.4f, 0.2f } } };
  const Columns monitored = { { "time", { 2, 3 } }, { "1_efficiency", { 0.6f, 0.7f } }, { "1_head", { 10, 12 } } };

  writeCaseInFan();
  pointAt("done");
  EXPECT_EQ(chart(3), residuals) << "before any run";
  EXPECT_EQ(chart(2), monitored) << "before any run";

  pointAt("fan");
  this->library.onExec = steadyRun;
  this->manager->StartCalculation();
  this->manager->WaitForJobs();
  ASSERT_EQ(this->progress()[7], 4);
  // The library here writes no solver log for this run, so these curves are the samples taken from
  // the job. They must come back unchanged after the manager has pointed at other cases.
  const Columns live = chart(3);
  EXPECT_EQ(live.at("time").back(), 8.0f);

  pointAt("done");
  EXPECT_EQ(chart(3), residuals) << "after a run in another case";
  EXPECT_EQ(chart(2), monitored) << "after a run in another case";
  pointAt("unsteady");
  EXPECT_EQ(chart(3), (Columns{ { "time", { 0.5f, 1, 1.25f } }, { "Ux", { 0.125f, 0.0625f, 0.03125f } } }));
  // A row keeps the last values read before the next "Time" line. After time 0.5 the log says 3
  // iterations and a step of 0.5, after time 1 it says 50 and 0.25; the last row has no values of
  // its own and repeats 50 and 0.25. The 0.9 at time 1 comes from the resumed run's table and
  // replaces 0.85.
  EXPECT_EQ(chart(2), (Columns{ { "time", { 0.5f, 1, 1.25f } }, { "1_efficiency", { 0.8f, 0.9f, 0.7f } },
                        { "deltaT", { 0.5f, 0.25f, 0.25f } }, { "outer_iter", { 3, 50, 50 } } }));
  pointAt("other");
  EXPECT_TRUE(chart(2).empty());
  EXPECT_TRUE(chart(3).empty());
  pointAt("fan");
  EXPECT_EQ(chart(3), live);
  EXPECT_EQ(chart(2).count("efficiency"), 1u);
}

// The case the manager has just calculated shows what its files hold once the job has ended, not
// the job's samples (a run samples once a poll): after the run, after a setup change applied and
// when pointed at again.
TEST_F(Manager, ChartsOfTheCaseJustCalculatedComeFromItsFiles)
{
  writeCaseInFan();
  this->library.onExec = steadyRun;
  this->manager->StartCalculation();
  this->manager->WaitForJobs();
  ASSERT_EQ(this->progress()[7], 4);
  {
    // Written after the run and with 12 iterations, where the job's samples end at 8, so the two
    // sources cannot be confused.
    const fs::path logs = fs::path(this->dir) / "fan" / "logRun";
    fs::create_directories(logs);
    std::ofstream log(logs / "all.log");
    for (int it = 1; it <= 12; ++it)
      log << "Time = " << it << "\n\nsmoothSolver:  Solving for Ux, Initial residual = " << 0.25 * it
          << ", Final residual = 1e-06, No Iterations 2\n\n";
  }
  auto residuals = [this]() {
    this->manager->Update(3);
    std::map<std::string, std::vector<float>> out;
    vtkTable* table = vtkTable::SafeDownCast(this->manager->GetOutputDataObject(3));
    for (vtkIdType c = 0; table && c < table->GetNumberOfColumns(); ++c)
    {
      auto* column = vtkFloatArray::SafeDownCast(table->GetColumn(c));
      for (vtkIdType r = 0; column && r < column->GetNumberOfTuples(); ++r)
        out[table->GetColumnName(c)].push_back(column->GetValue(r));
    }
    return out;
  };
  std::map<std::string, std::vector<float>> files;
  // Iteration 1 gets no row. Multiples of 0.25 are exact in binary, so the values read back from
  // text compare equal.
  for (int it = 2; it <= 12; ++it)
  {
    files["time"].push_back(static_cast<float>(it));
    files["Ux"].push_back(0.25f * static_cast<float>(it));
  }
  EXPECT_EQ(residuals(), files) << "after the run";
  std::string text = example();
  const auto at = text.find("referenceDensity ");
  ASSERT_NE(at, std::string::npos);
  // Replaces the keyword's whole line up to the line break, whatever value the example has, so the
  // setup changes while the case stays the same.
  text.replace(at, text.find('\n', at) - at, "referenceDensity 1.3_kg/m^3");
  this->input = settings(text, exampleDir());
  // No separate Update here: residuals() updates the output itself, which also takes in the new
  // table.
  this->manager->SetInputDataObject(0, this->input);
  EXPECT_EQ(residuals(), files) << "after a setup change";
  this->manager->SetOutputDirectory("other");
  this->manager->Update();
  EXPECT_TRUE(residuals().empty());
  this->manager->SetOutputDirectory("fan");
  this->manager->Update();
  EXPECT_EQ(residuals(), files) << "pointed at again";
}

namespace
{
// What a calculation of iterations from..to appends to the solver log and to the efficiency
// probe's table: residuals and efficiency that differ at every iteration.
void writeIterations(const fs::path& caseDir, const std::string& tableTime, int from, int to)
{
  fs::create_directories(caseDir / "logRun");
  std::ofstream log(caseDir / "logRun" / "all.log", std::ios::app);
  const fs::path tableDir = caseDir / "postProcessing" / "efficiency-0" / tableTime;
  // Asked before the table is opened, because opening it for appending creates it and the column
  // header would then be left out.
  const bool fresh = !fs::exists(tableDir / "efficiency.csv");
  fs::create_directories(tableDir);
  std::ofstream table(tableDir / "efficiency.csv", std::ios::app);
  // 17 digits bring a double back unchanged from text, so the values read and narrowed to float
  // equal those computed by expectedResiduals.
  log << std::setprecision(17);
  if (fresh)
    table << "# time, efficiency, head\n";
  for (int it = from; it <= to; ++it)
  {
    log << "Time = " << it << "\n\nsmoothSolver:  Solving for Ux, Initial residual = " << 1.0 / it
        << ", Final residual = 1e-06, No Iterations 2\nGAMG:  Solving for p, Initial residual = "
        << 0.5 / it << ", Final residual = 1e-06, No Iterations 4\n\n";
    table << it << ", " << 0.4 + 0.001 * it << ", " << 10 + it << "\n";
  }
}

using Chart = std::map<std::string, std::vector<float>>;

Chart chartOf(vtkNYRAManager* manager, int port)
{
  manager->Update(port);
  Chart out;
  vtkTable* table = vtkTable::SafeDownCast(manager->GetOutputDataObject(port));
  for (vtkIdType c = 0; table && c < table->GetNumberOfColumns(); ++c)
  {
    auto* column = vtkFloatArray::SafeDownCast(table->GetColumn(c));
    for (vtkIdType r = 0; column && r < column->GetNumberOfTuples(); ++r)
      out[table->GetColumnName(c)].push_back(column->GetValue(r));
  }
  return out;
}

// The rows of iterations 2..to as the charts draw them.
Chart expectedResiduals(int to)
{
  Chart c;
  // The values are computed as doubles and then narrowed, the same way the chart gets them from
  // the log; dividing floats could differ in the last digit.
  for (int it = 2; it <= to; ++it)
  {
    c["time"].push_back(static_cast<float>(it));
    c["Ux"].push_back(static_cast<float>(1.0 / it));
    c["p"].push_back(static_cast<float>(0.5 / it));
  }
  return c;
}
}

// While the manager's own calculation runs, both charts hold every row the case's files hold,
// not the job's samples (one per look): the rows of an earlier, stopped run in the case (its
// table in the time folder it started from) and all that the running one has written so far.
TEST_F(Manager, ChartsDuringARunHoldEveryRowOfTheCasesFiles)
{
  writeCaseInFan();
  const fs::path caseDir = fs::path(this->dir) / "fan";
  fs::remove(caseDir / "logRun" / "all.log");
  writeIterations(caseDir, "0", 1, 20);
  // Written by the step on a manager thread and read here. The job refers to it, so the run is
  // aborted and waited for before the test leaves this scope.
  std::atomic<int> written{ 0 };
  {
    std::lock_guard<std::mutex> guard(this->library.lock);
    this->library.onExec = [caseDir, &written](FakeJob& j) {
      steadyRun(j);
      j.length = 1000000;
      auto inner = j.step;
      // Resumed at iteration 21: 5 iterations a look for 4 looks, the last one's line unfinished.
      j.step = [inner, caseDir, &written](FakeJob& job) {
        inner(job);
        if (job.polls <= 4)
        {
          // Look 1 writes iterations 21 to 25, look 4 writes 36 to 40. The table folder "20" is
          // the iteration the run resumed from, next to folder "0" of the stopped run.
          writeIterations(caseDir, "20", 21 + 5 * (job.polls - 1), 20 + 5 * job.polls);
          if (job.polls == 4)
            std::ofstream(caseDir / "logRun" / "all.log", std::ios::app) << "Time = 4";
          written = job.polls;
        }
      };
    };
  }
  this->manager->StartCalculation();
  // written is tested first, so progress, which uses up the states it reads, is asked only after
  // the fourth look.
  ASSERT_TRUE(eventually([&] { return written == 4 && this->progress()[7] == 3; }));
  ASSERT_TRUE(this->manager->IsWorkerRunning());
  Chart residuals;
  EXPECT_TRUE(eventually([&] { return (residuals = chartOf(this->manager, 3)) == expectedResiduals(40); }))
    << "rows: " << residuals["time"].size();
  Chart monitored = chartOf(this->manager, 2);
  ASSERT_EQ(monitored["time"], expectedResiduals(40)["time"]);
  // Iterations 2 to 40 make 39 rows, and row i is iteration i + 2. Row 18 is thus iteration 20
  // with 0.4 + 0.020, and row 38 is iteration 40 with 0.440 and a head of 50.
  ASSERT_EQ(monitored["1_efficiency"].size(), 39u);
  EXPECT_FLOAT_EQ(monitored["1_efficiency"][0], 0.402f);
  EXPECT_FLOAT_EQ(monitored["1_efficiency"][18], 0.420f) << "the stopped run's last row";
  EXPECT_FLOAT_EQ(monitored["1_efficiency"][38], 0.440f);
  EXPECT_FLOAT_EQ(monitored["1_head"][38], 50.0f);
  // The unfinished line ends; the next look reads on from there.
  std::ofstream(caseDir / "logRun" / "all.log", std::ios::app)
    << "1\n\nsmoothSolver:  Solving for Ux, Initial residual = 0.02, Final residual = 1e-06, No Iterations 2\n"
       "Time = 42\n";
  Chart more = expectedResiduals(40);
  more["time"].push_back(41);
  more["Ux"].push_back(0.02f);
  more["p"].push_back(more["p"].back());
  more["time"].push_back(42);
  more["Ux"].push_back(0.02f);
  more["p"].push_back(more["p"].back());
  EXPECT_TRUE(eventually([&] { return (residuals = chartOf(this->manager, 3)) == more; }))
    << "rows: " << residuals["time"].size();
  this->manager->AbortCalculation();
  this->manager->WaitForJobs();
  EXPECT_EQ(chartOf(this->manager, 3), more) << "after the run, as while it ran";
}

// Read on as the files grow, in pieces that cut lines anywhere, the series are at every step
// those of a fresh reading of the same files, and at the end those read after the run: a
// stationary start, a restart from iteration 3 with its own table folder, transient points.
TEST(CaseSeries, ReadingOnEqualsReadingAfresh)
{
  const fs::path root = fs::path(tempDir()) / "growing";
  auto setup = std::make_shared<DUVA::NYRAFile>();
  ASSERT_TRUE(setup->readFromString(example()).size() < 1000);
  std::string log;
  // Four iterations solve for Ux, then a restart runs 3 to 6 and solves for p. Iterations 3 and 4
  // thus stand in the log twice, and p comes up late.
  for (int it = 1; it <= 4; ++it)
    log += "Time = " + std::to_string(it) + "\n\nsmoothSolver:  Solving for Ux, Initial residual = " +
      std::to_string(1.0 / it) + ", Final residual = 1e-06, No Iterations 2\n\n";
  for (int it = 3; it <= 6; ++it)
    log += "Time = " + std::to_string(it) + "\n\nGAMG:  Solving for p, Initial residual = " +
      std::to_string(0.1 * it) + ", Final residual = 1e-06, No Iterations 2\n\n";
  log += "deltaT = 0.5\nTime = 0.5\n\nsmoothSolver:  Solving for Ux, Initial residual = 0.125, Final "
         "residual = 1e-09, No Iterations 2\nPIMPLE: Converged in 3 iterations\ndeltaT = 0.5\nTime = 1\n\n"
         "smoothSolver:  Solving for Ux, Initial residual = 0.0625, Final residual = 1e-09, No Iterations 2\n"
         "PIMPLE: Not converged within 50 iterations\ndeltaT = 0.25\nTime = 0.25\n\nsmoothSolver:  Solving "
         "for Ux, Initial residual = 0.03125, Final residual = 1e-09, No Iterations 2\n";
  const std::vector<std::pair<fs::path, std::string>> files = {
    { root / "logRun" / "all.log", log },
    { root / "postProcessing" / "efficiency-0" / "0" / "efficiency.csv", "# time, efficiency, head\n1, 0.5, 10\n2, 0.6, 11\n3, 0.65, 12\n" },
    { root / "postProcessing" / "efficiency-0" / "3" / "efficiency.csv", "# time, efficiency, head\n3, 0.7, 13\n4, 0.75, 14\n" },
    { root / "transient" / "1_1" / "postProcessing" / "efficiency-0" / "0" / "efficiency.csv", "# time efficiency\n0.5 0.8\n1 0.9\n" },
    { root / "transient" / "1_2" / "postProcessing" / "efficiency-0" / "0" / "efficiency.csv", "# time efficiency\n0.25 0.7\n" },
  };
  // Pieces of 1 byte cut the lines at each possible place; 100000 is longer than any of the files
  // and gives them whole in one step.
  for (size_t piece : { 1, 7, 64, 100000 })
  {
    fs::remove_all(root);
    for (const auto& f : files)
    {
      fs::create_directories(f.first.parent_path());
      std::ofstream(f.first);
    }
    // This reader is kept over the steps and holds on to what it has read. The one made inside the
    // loop starts from nothing each time, and both must agree after each step.
    pqCaseSeriesReader reader;
    pqCaseSeriesReader::Series monitored, residuals;
    std::vector<size_t> at(files.size(), 0);
    bool more = true;
    int steps = 0;
    while (more)
    {
      more = false;
      for (size_t k = 0; k < files.size(); ++k)
      {
        // The tables lag the log: each gets its piece after the log's.
        const std::string& text = files[k].second;
        // A file already written in full gets an empty piece, so the shorter tables stand still
        // while the log goes on growing.
        const size_t n = std::min(piece, text.size() - at[k]);
        std::ofstream(files[k].first, std::ios::app) << text.substr(at[k], n);
        at[k] += n;
        more |= at[k] < text.size();
      }
      reader.update(root.u8string(), *setup, monitored, residuals);
      pqCaseSeriesReader fresh;
      pqCaseSeriesReader::Series freshMonitored, freshResiduals;
      fresh.update(root.u8string(), *setup, freshMonitored, freshResiduals);
      ASSERT_EQ(residuals, freshResiduals) << "pieces of " << piece << ", step " << steps;
      ASSERT_EQ(monitored, freshMonitored) << "pieces of " << piece << ", step " << steps;
      ++steps;
    }
    pqWorkerThread::Series afterMonitored, afterResiduals;
    // The reading made after a run takes another way in, so the series that grew piece by piece
    // are compared with it too.
    pqWorkerThread::readCaseSeries(root.u8string(), *setup, afterMonitored, afterResiduals);
    EXPECT_EQ(residuals, afterResiduals) << piece;
    EXPECT_EQ(monitored, afterMonitored) << piece;
    // Once the transient steps are in, the stationary rows are gone and the second point's 0.25
    // follows the first point's end at 1.
    EXPECT_EQ(residuals["time"], (std::vector<float>{ 0.5f, 1, 1.25f })) << piece;
    EXPECT_EQ(monitored["1_efficiency"], (std::vector<float>{ 0.8f, 0.9f, 0.7f })) << piece;
  }

  // A stationary case: the restart's table folder and the log's second pass over iterations 3
  // and 4 give one row per iteration; then a log cut shorter (a new case) is read from its start.
  fs::remove_all(root);
  for (size_t k = 0; k < 3; ++k)
  {
    fs::create_directories(files[k].first.parent_path());
    // The log is cut before "deltaT", which leaves its stationary part, and only the two
    // stationary tables are written. Iterations 3 and 4 are still in the log twice, and iteration
    // 3 is in both tables.
    std::ofstream(files[k].first) << (k == 0 ? log.substr(0, log.find("deltaT")) : files[k].second);
  }
  pqCaseSeriesReader reader;
  pqCaseSeriesReader::Series monitored, residuals;
  reader.update(root.u8string(), *setup, monitored, residuals);
  EXPECT_EQ(residuals["time"], (std::vector<float>{ 2, 3, 4, 5, 6 }));
  // p begins at iteration 3, so it has 4 values against 5 times. In these series a late quantity
  // is simply shorter.
  EXPECT_EQ(residuals["p"].size(), 4u) << "p from the restart's first iteration on";
  EXPECT_EQ(monitored["time"], (std::vector<float>{ 2, 3, 4 }));
  // Iteration 2 comes from table folder "0". For iteration 3 the restart's 0.7 replaces the 0.65
  // of the first run, and 4 exists in the restart alone.
  EXPECT_EQ(monitored["1_efficiency"], (std::vector<float>{ 0.6f, 0.7f, 0.75f }));
  // Opening the file without append empties it, so it is now shorter than the part already read.
  // The reader has to notice that and drop the old rows as well; continuing at the old position
  // would find nothing.
  std::ofstream(files[0].first) << "Time = 1\n\nsmoothSolver:  Solving for Ux, Initial residual = 0.25, Final "
                                   "residual = 1e-06, No Iterations 2\nTime = 2\n";
  reader.update(root.u8string(), *setup, monitored, residuals);
  EXPECT_EQ(residuals, (pqCaseSeriesReader::Series{ { "time", { 2 } }, { "Ux", { 0.25f } } }));
  // root lies inside the temporary directory, so its parent is what has to go.
  fs::remove_all(root.parent_path());
}

TEST_F(Manager, PointBoundarySamplesAndChartCaps)
{
  pqWorkerThread::Series series;
  std::mutex mutex;
  EXPECT_TRUE(pqWorkerThread::updateQuantitiesStationary(series, mutex, "eta p", { 0.5f, 1.0f }, 10, 10));
  // The same total iteration, 10, a second time: nothing is added and the result is false,
  // whatever the values are. A poll faster than the solver thus makes no double rows.
  EXPECT_FALSE(pqWorkerThread::updateQuantitiesStationary(series, mutex, "eta p", { 0.6f, 1.0f }, 10, 10));
  // The next point began at total iteration 13 and is at its own iteration 3.
  EXPECT_TRUE(pqWorkerThread::updateQuantitiesStationary(series, mutex, "eta p", { 0.7f, 2.0f }, 16, 3));
  EXPECT_EQ(series["time"], (std::vector<float>{ 10, 13, 16 }));
  EXPECT_EQ(series["eta"], (std::vector<float>{ 0.5f, 0.5f, 0.7f }));
  // A quantity that shows up later gets a shorter series.
  pqWorkerThread::updateQuantitiesStationary(series, mutex, "eta late p", { 0.8f, 9.0f, 1.0f }, 17, 4);
  EXPECT_EQ(series["late"], (std::vector<float>{ 9.0f }));

  pqWorkerThread::Series transient;
  pqWorkerThread::updateQuantitiesTransient(transient, mutex, "eta", { 1.0f }, 0.5f, 0.5f);
  // The same in time: total 1.0 and 0.25 within the point put the boundary at 0.75, where the
  // former value 1.0 is repeated.
  pqWorkerThread::updateQuantitiesTransient(transient, mutex, "eta", { 2.0f }, 1.0f, 0.25f);
  EXPECT_EQ(transient["time"], (std::vector<float>{ 0.5f, 0.75f, 1.0f }));
  EXPECT_EQ(transient["eta"], (std::vector<float>{ 1.0f, 1.0f, 2.0f }));
}

TEST_F(Manager, AbortAndQuitMapTheStates)
{
  writeCaseInFan();
  endlessSteadyRuns(this->library);
  this->manager->QuitCalculationAndWrite();
  EXPECT_FALSE(this->library.called("command")) << "no job, no command";
  this->manager->StartCalculation();
  ASSERT_TRUE(eventually([&] { return this->progress()[7] == 3; }));
  this->manager->AbortCalculation();
  EXPECT_TRUE(this->library.called("command abort"));
  ASSERT_TRUE(eventually([&] { return this->progress()[7] == 7; }));
  this->manager->WaitForJobs();
  EXPECT_TRUE(this->reports->errorHas("The calculation failed!"));

  this->manager->StartCalculation();
  ASSERT_TRUE(eventually([&] { return this->progress()[7] == 3; }));
  // The library records "quitwrite" without ending the job, so the state stays at 8. The abort
  // that follows gives 9, which sets it apart from the plain abort's 7.
  this->manager->QuitCalculationAndWrite();
  EXPECT_TRUE(this->library.called("command quitwrite"));
  ASSERT_TRUE(eventually([&] { return this->progress()[7] == 8; }));
  this->manager->AbortCalculation();
  ASSERT_TRUE(eventually([&] { return this->progress()[7] == 9; }));
}

// An abort that has been handled leaves no request behind: Remesh and Finalize mesh start their
// meshing afterwards, after an abort with no job as after one that stopped a calculation.
TEST_F(Manager, MeshingStartsAfterAnAbortWasHandled)
{
  writeCaseInFan();
  const std::string meshing = "exec 4 " + this->dir + "/fan root=null component=";
  // Takes the states of the write, so the 4 read after the remeshing is the meshing's own.
  this->progress();
  this->manager->AbortCalculation();
  this->manager->RemeshComponent(1);
  this->manager->WaitForJobs();
  EXPECT_EQ(this->library.count(meshing + "1"), 1) << "Remesh after an abort with no job";
  EXPECT_EQ(this->progress()[4], 4);

  endlessSteadyRuns(this->library);
  this->manager->StartCalculation();
  ASSERT_TRUE(eventually([&] { return this->progress()[7] == 3; }));
  this->manager->AbortCalculation();
  ASSERT_TRUE(eventually([&] { return this->progress()[7] == 7; }));
  this->manager->WaitForJobs();
  {
    std::lock_guard<std::mutex> guard(this->library.lock);
    // Back to the default script: 3 polls and result 0. Otherwise the meshing would run without
    // end like the calculation before it.
    this->library.onExec = nullptr;
  }
  this->manager->FinalizeMesh();
  this->manager->WaitForJobs();
  // The setup has the components 0 and 1; the number after them, 2, stands for the merged mesh.
  EXPECT_EQ(this->library.count(meshing + "2"), 1) << "Finalize mesh after an aborted calculation";
  EXPECT_EQ(this->progress()[4], 4);
  EXPECT_FALSE(this->window->has("Meshing aborted."));
}

TEST_F(Manager, DestructionDuringARunSendsExitAndWaits)
{
  writeCaseInFan();
  endlessSteadyRuns(this->library);
  this->manager->StartCalculation();
  ASSERT_TRUE(eventually([&] { return this->manager->IsWorkerRunning() && this->progress()[7] == 3; }));
  // Drops the manager in the middle of a run. The statement has to come back with the job ended
  // and waited for, since the library and its table are used until then.
  this->manager = nullptr;
  EXPECT_TRUE(this->library.called("command exit"));
  std::lock_guard<std::mutex> guard(this->library.lock);
  // used is cleared by wait_for_completition alone, so a calculation job still marked as used
  // would show that the manager left without waiting.
  for (const auto& j : this->library.jobs)
    EXPECT_FALSE(j.used && j.flags == 0x08) << "the calculation job was waited for";
}

TEST_F(Manager, ReportIntervalAndNoWriteDuringAReport)
{
  writeCaseInFan();
  {
    std::lock_guard<std::mutex> guard(this->library.lock);
    this->library.onExec = [](FakeJob& j) {
      if (j.flags == 0x10)
      {
        // The report lasts 40 polls, long enough for the write below to meet it while it runs.
        j.length = 40;
        j.step = [](FakeJob& job) {
          job.record[30] = job.polls / 10;
          job.record[31] = 4;
        };
        return;
      }
      steadyRun(j);
      j.length = 60; // about 300 ms: several report minutes of 40 ms
    };
  }
  // One "minute", which is 40 ms in this library. The calculation is made to last several of them.
  this->manager->SetUpdateReportInterval(1);
  this->manager->StartCalculation();
  ASSERT_TRUE(eventually([&] { return this->manager->IsReportRunning(); }));
  this->manager->WriteCase();
  EXPECT_TRUE(this->window->has("Some operation is running. Try again later."));
  this->manager->WaitForJobs();
  // How many reports fit into the run depends on the machine, so at least one is asked for and not
  // a fixed number.
  const int periodic = this->library.count("exec 16");
  EXPECT_GE(periodic, 1);
  EXPECT_TRUE(this->library.called("exec 16 " + this->dir + "/fan root=null extra=1"));
  EXPECT_EQ(this->progress()[35], 4);

  // A light report asks for extra 0; without interval no report starts during a run.
  this->manager->UpdateLightReport();
  this->manager->WaitForJobs();
  EXPECT_TRUE(this->library.called("exec 16 " + this->dir + "/fan root=null extra=0"));
  this->manager->SetUpdateReportInterval(0);
  // Counted after the periodic and the light report; with an interval of 0 the whole next
  // calculation must leave the number unchanged.
  const int reports = this->library.count("exec 16");
  this->manager->StartCalculation();
  this->manager->WaitForJobs();
  EXPECT_EQ(this->library.count("exec 16"), reports);
}

TEST_F(Manager, QuantityFetchStopsWhenTheJobEnds)
{
  // The fetch fails at each try. A loop that enlarges its buffer until the names fit would go on
  // without end and WaitForJobs would not return, so the end of the job has to stop it.
  this->library.monitoredNeverFits = true;
  this->library.onExec = steadyRun;
  writeCaseInFan();
  this->manager->StartCalculation();
  this->manager->WaitForJobs();
  EXPECT_EQ(this->progress()[7], 4);
}

TEST_F(Manager, LogQueuesAreBounded)
{
  create();
  for (int i = 0; i < 1001; ++i)
    this->manager->AddDuvaneLogLine(1, "line " + std::to_string(i));
  EXPECT_EQ(this->manager->GetDUVALogLineCount(), 1000);
  this->manager->PrepareNextDUVALogLine();
  EXPECT_STREQ(this->manager->GetNextDUVALogLine(), "line 11");
  this->manager->PrepareNextFoamLogLine();
  EXPECT_STREQ(this->manager->GetNextFoamLogLine(), "");
  this->manager->AddOpenFOAMLogLine("a");
  this->manager->AddOpenFOAMLogLine("b");
  this->manager->PrepareNextFoamLogLine();
  EXPECT_STREQ(this->manager->GetNextFoamLogLine(), "a\nb");
}

TEST_F(Manager, MeshStatusFollowsTheSetupCopies)
{
  writeCaseInFan();
  // Component index 1 lives in the directory component2; directory names count from 1, signals and
  // fields from 0.
  const std::string c1 = this->dir + "/fan/meshFactory/component2/constant";
  fs::create_directories(c1 + "/polyMesh");
  // The faces come compressed as faces.gz, and the mesh has to be recognised all the same. The
  // contents do not matter here.
  for (const char* f : { "boundary", "points", "faces.gz", "owner", "neighbour" })
    std::ofstream(c1 + "/polyMesh/" + f) << "x";
  this->manager->SignalMeshProgress(3, 1, 7);
  this->manager->PrepareMeshStatus();
  auto s = fields(this->manager->GetMeshStatus());
  ASSERT_EQ(s.size(), 13u);
  EXPECT_EQ(s[0], 2);
  // Field 0 is the number of components, then come four fields for each. The signal for component
  // 1 shows in fields 6 and 8 as 3 and 7. Field 7 is its status: 1 for a mesh without a copy of
  // the setup, 0, as in field 3, for no mesh.
  EXPECT_EQ((std::vector<int>{ s[2], s[4], s[6], s[7], s[8], s[10], s[12] }), (std::vector<int>{ 0, 0, 3, 1, 7, 0, 0 }));
  EXPECT_EQ(s[3], 0);
  // With a copy of the current setup beside it, the mesh counts as made from this setup and its
  // status goes from 1 to 2.
  std::ofstream(c1 + "/setup.nyra") << this->manager->GetSetupText();
  this->manager->SignalMeshProgress(1, -1, 0);
  this->manager->PrepareMeshStatus();
  s = fields(this->manager->GetMeshStatus());
  EXPECT_EQ(s[7], 2);
  // A look without a new signal gives 13 zeros, as the progress text does.
  this->manager->PrepareMeshStatus();
  EXPECT_EQ(fields(this->manager->GetMeshStatus()), std::vector<int>(13, 0));
}

TEST_F(Manager, MeshJobWritesTheSetupCopies)
{
  writeCaseInFan();
  // The two components, the merged mesh and, as the empty name, the case itself. The scripted
  // meshing makes no mesh files, so they are put there beforehand for the manager to find.
  for (const char* d : { "meshFactory/component1", "meshFactory/component2", "meshFactory/final", "" })
  {
    fs::create_directories(this->dir + "/fan/" + d + "/constant/polyMesh");
    for (const char* f : { "boundary", "points", "faces", "owner", "neighbour" })
      std::ofstream(this->dir + "/fan/" + d + "/constant/polyMesh/" + f) << "x";
  }
  this->library.onExec = [](FakeJob& j) {
    j.step = [](FakeJob& job) {
      job.record[2] = 1;
      job.record[3] = 1;
      job.record[4] = 2;
    };
  };
  this->manager->CreateMesh();
  this->manager->WaitForJobs();
  EXPECT_TRUE(this->library.called("exec 4 " + this->dir + "/fan root=null component=0"));
  // Components 0 and 1 are followed by 2, the merged mesh.
  EXPECT_TRUE(this->library.called("exec 4 " + this->dir + "/fan root=null component=2"));
  for (const char* d : { "meshFactory/component1", "meshFactory/component2", "meshFactory/final", "" })
    EXPECT_TRUE(fs::exists(this->dir + "/fan/" + d + "/constant/setup.nyra")) << d;
  // Every mesh made from the current setup: status 2 for both components, the case and the merged mesh.
  this->manager->Update();
  this->manager->PrepareMeshStatus();
  const auto s = fields(this->manager->GetMeshStatus());
  ASSERT_EQ(s.size(), 13u);
  EXPECT_EQ((std::vector<int>{ s[3], s[7], s[9], s[11] }), (std::vector<int>{ 2, 2, 2, 2 }));

  // Remeshing one component meshes only it; a failed mesh leaves no copy.
  this->library.onExec = [](FakeJob& j) { j.result = 1; };
  const int meshed = this->library.count("exec 4");
  this->manager->RemeshComponent(1);
  this->manager->WaitForJobs();
  EXPECT_EQ(this->library.count("exec 4"), meshed + 1);
  EXPECT_FALSE(fs::exists(this->dir + "/fan/meshFactory/component2/constant/setup.nyra"));
  EXPECT_TRUE(this->reports->errorHas("The mesh creation was not successful!"));
}

TEST_F(Manager, ReportURLsAndShownMeshes)
{
  create();
  auto urls = this->manager->GetReportURLs("/cases/fan", "fan");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0].first, "Steady-state report (efficiency probe 1)");
  EXPECT_EQ(urls[0].second, "file:///cases/fan/report-steadystate-fan-efficiency1/fan.html");
  this->manager->SetOutputDirectory("fan");
  this->manager->Update(1);
  vtkTable* report = vtkTable::SafeDownCast(this->manager->GetOutputDataObject(1));
  ASSERT_EQ(report->GetNumberOfRows(), 1);
  EXPECT_EQ(report->GetValueByName(0, "URL").ToString(),
    "file://" + this->dir + "/fan/report-steadystate-fan-efficiency1/fan.html");

  // Showing a component has to raise the modification time, since the pipeline runs again only for
  // a changed object.
  const vtkMTimeType before = this->manager->GetMTime();
  this->manager->ShowComponent(0);
  EXPECT_GT(this->manager->GetMTime(), before);
  this->manager->Update(0);
  auto* mesh = vtkMultiBlockDataSet::SafeDownCast(this->manager->GetOutputDataObject(0));
  // Held, so that a mesh read again cannot take the freed one's address.
  vtkSmartPointer<vtkDataObject> read = mesh->GetBlock(0);
  EXPECT_NE(read.Get(), nullptr);
  // The second call for the same component hides it again, so the calls alternate between shown
  // and hidden.
  this->manager->ShowComponent(0);
  this->manager->Update(0);
  EXPECT_EQ(mesh->GetBlock(0), nullptr);
  // Shown again: the mesh read before, not read again; a mesh signal of a job drops it.
  this->manager->ShowComponent(0);
  this->manager->Update(0);
  EXPECT_EQ(mesh->GetBlock(0), read.Get());
  // The signal tells that a job has changed the mesh of component 0, so the mesh kept in memory is
  // out of date and the next update must read another one.
  this->manager->SignalMeshProgress(4, 0, 0);
  this->manager->PrepareMeshStatus();
  this->manager->Update(0);
  EXPECT_NE(mesh->GetBlock(0), nullptr);
  EXPECT_NE(mesh->GetBlock(0), read.Get());

  this->manager->SetResults("transient/1_2");
  this->manager->ShowResults();
  EXPECT_TRUE(this->window->has(this->dir + "/fan/transient/1_2/case.foam"));
}

TEST_F(Manager, AFailedSetUpEndsTheReportAndIsTriedAgain)
{
  writeCaseInFan();
  // A second manager on the written case holds no set-up session.
  auto other = vtkSmartPointer<vtkNYRAManager>::New();
  other->SetInputDataObject(0, this->input);
  other->SetOutputPath(this->dir.c_str());
  other->SetOutputDirectory("fan");
  other->Update();
  this->library.setupResult = 1;
  const int reports = this->library.count("exec 16");
  other->UpdateLightReport();
  other->WaitForJobs();
  other->PrepareJobProgress();
  EXPECT_EQ(fields(other->GetJobProgress())[35], 5);
  // A report on a session whose set-up failed would work with nothing, so the report's bar ends as
  // failed and no job is started.
  EXPECT_EQ(this->library.count("exec 16"), reports) << "no report without a set-up case";
  EXPECT_TRUE(this->window->has("Failed to set up the OpenFOAM case."));

  this->library.setupResult = 0;
  const int setups = this->library.count("setup");
  // The failure must not be remembered as a finished set-up: this request runs one more set-up and
  // then its report.
  other->UpdateFullReport();
  other->WaitForJobs();
  other->PrepareJobProgress();
  EXPECT_EQ(fields(other->GetJobProgress())[35], 4);
  EXPECT_EQ(this->library.count("setup"), setups + 1) << "the set-up is tried again";
  EXPECT_EQ(this->library.count("exec 16"), reports + 1);
}

TEST_F(Manager, ChartsKeepTheLastThousandSamplesAndBigMapsAreCut)
{
  // No pause between polls, so the 1500 passes take little time. Set before the manager is
  // created.
  this->calls.longPollMs = 0;
  writeCaseInFan();
  this->library.onExec = [](FakeJob& j) {
    j.length = 1500;
    j.step = [](FakeJob& job) {
      const int it = job.polls;
      job.record[5] = 1;
      // The total and the iteration within the point are equal, as there is one point of 1500
      // iterations.
      job.record[6] = it, job.record[7] = 1500;
      job.record[15] = it, job.record[16] = 1500;
      job.residuals["p"] = static_cast<float>(it);
      // Present at the last iteration only, so it gets one sample, which is too little for a line.
      if (it == 1500)
        job.residuals["late"] = 1.0f;
      // Names of more than 1 MB: taken as far as they fit.
      if (it == 1498)
        for (int k = 0; k < 2000; ++k)
          job.quantities[format("quantity%05d", k) + std::string(600, 'x')] = 1.0f;
      if (it == 1500)
        job.quantities.clear();
    };
  };
  this->manager->StartCalculation();
  this->manager->WaitForJobs();
  EXPECT_EQ(this->progress()[7], 4);
  this->manager->Update(3);
  vtkTable* residuals = vtkTable::SafeDownCast(this->manager->GetOutputDataObject(3));
  auto* p = vtkFloatArray::SafeDownCast(residuals->GetColumnByName("p"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetNumberOfValues(), 1000);
  EXPECT_EQ(p->GetValue(999), 1500.0f);
  EXPECT_EQ(residuals->GetColumnByName("late"), nullptr) << "a single sample is no curve";
  this->manager->Update(2);
  vtkTable* monitored = vtkTable::SafeDownCast(this->manager->GetOutputDataObject(2));
  EXPECT_GT(monitored->GetNumberOfColumns(), 1000);
  // With "time" the uncut chart would have 2001 columns, so fewer shows that names were left out,
  // and more than 1000 that those which fit were kept.
  EXPECT_LT(monitored->GetNumberOfColumns(), 2001);
}

TEST_F(Manager, TransientCalculationEmptiesTheChartsAndEndsTransient)
{
  writeCaseInFan();
  this->library.onExec = [](FakeJob& j) {
    // Polls 1 to 4 are stationary iterations and 5 to 9 time steps, at 0.25 to 1.25 in steps of
    // 0.25.
    j.length = 9;
    j.step = [](FakeJob& job) {
      const int it = job.polls;
      if (it <= 4)
      {
        job.record[5] = 1;
        job.record[6] = it, job.record[7] = 4;
        job.record[15] = it, job.record[16] = 4;
        job.residuals["p"] = 1.0f;
        return;
      }
      job.record[5] = 2;
      const float t = 0.25f * static_cast<float>(it - 4), end = 1.25f;
      // The record is made of integers, so the float's bits are copied into the slot; an
      // assignment would turn 0.25 into 0.
      std::memcpy(&job.record[18], &t, 4);
      std::memcpy(&job.record[19], &end, 4);
      std::memcpy(&job.record[26], &t, 4);
      std::memcpy(&job.record[27], &end, 4);
      job.residuals["p"] = 2.0f;
    };
  };
  this->manager->StartCalculation();
  std::vector<int> steady, transient;
  // States are used up by reading, so they are gathered along the way. The second condition gives
  // at least one look if the job is already over when the loop starts.
  while (this->manager->IsWorkerRunning() || steady.empty())
  {
    const auto p = this->progress();
    steady.push_back(p[7]);
    transient.push_back(p[21]);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  this->manager->WaitForJobs();
  const auto p = this->progress();
  steady.push_back(p[7]);
  transient.push_back(p[21]);
  EXPECT_NE(std::find(steady.begin(), steady.end(), 4), steady.end());
  EXPECT_NE(std::find(transient.begin(), transient.end(), 3), transient.end());
  EXPECT_EQ(transient.back(), 4);
  this->manager->Update(3);
  vtkTable* residuals = vtkTable::SafeDownCast(this->manager->GetOutputDataObject(3));
  auto* time = vtkFloatArray::SafeDownCast(residuals->GetColumnByName("time"));
  ASSERT_NE(time, nullptr);
  // Only transient samples, from the second transient pass on, at the total time.
  EXPECT_EQ(time->GetValue(0), 0.5f);
  auto* pressure = vtkFloatArray::SafeDownCast(residuals->GetColumnByName("p"));
  ASSERT_NE(pressure, nullptr);
  for (vtkIdType i = 0; i < pressure->GetNumberOfValues(); ++i)
    EXPECT_EQ(pressure->GetValue(i), 2.0f);
}

TEST_F(Manager, HeatTransferTuningUsesPrghAndTheEnergyRows)
{
  std::string text = example();
  text.replace(text.find("physicalModel incompressible"), 28, "physicalModel heatTransfer");
  create(text);
  this->manager->SetOutputDirectory("fan");
  this->manager->Update();
  EXPECT_EQ(this->manager->GetWithTemperature(), 1);
  ASSERT_NE(this->manager->GetRhoRelaxation(), nullptr);
  ASSERT_NE(this->manager->GetTempRelaxation(), nullptr);
  EXPECT_EQ(this->manager->GetPIMPLEOuterCorrectors(), nullptr) << "a steady setup has no PIMPLE rows";
  caseFiles(this->dir + "/fan", { "system/fvSolution" });
  const std::string own = this->manager->GetPressureRelaxation();
  // Picks a value other than the setup's own, since an equal one would not be written and the
  // edits below would be missing.
  this->manager->SetPressureRelaxation(own == "0.1" ? "0.15" : "0.1");
  this->manager->SetTempRelaxation("0.05");
  this->manager->Update();
  EXPECT_EQ(this->library.count("edit system/fvSolution relaxationFactors/fields/p_rgh "), 1);
  // The blank at the end keeps this prefix from matching "p_rgh"; a heat transfer case has no
  // pressure entry named p to edit.
  EXPECT_EQ(this->library.count("edit system/fvSolution relaxationFactors/fields/p "), 0);
  EXPECT_EQ(this->library.exactly("edit system/fvSolution relaxationFactors/equations/\"(e|h)\" 0.05 " + this->dir + "/fan"), 1);
  EXPECT_FALSE(this->library.called("edit transient/")) << "no point cases in a steady setup";
}

// ---------------------------------------------------------------------------------------------
// Commands, the report thread's start, the logs and the bars of a job

namespace
{
// Empties the queue and returns its lines, oldest first. Calling it before an action also clears
// away what earlier steps have left.
std::vector<std::string> duvaneLines(vtkNYRAManager* m)
{
  std::vector<std::string> out;
  while (m->GetDUVALogLineCount() > 0)
  {
    m->PrepareNextDUVALogLine();
    out.emplace_back(m->GetNextDUVALogLine());
  }
  return out;
}

bool has(const std::vector<std::string>& lines, const std::string& line)
{
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}
}

TEST_F(Manager, CommandsGoToTheRunningJobsCaseAndANewLocationWaitsForIt)
{
  writeCaseInFan();
  endlessSteadyRuns(this->library);
  this->manager->StartCalculation();
  ASSERT_TRUE(eventually([&] { return this->progress()[7] == 3; }));

  // The directory name changed and applied while the solver runs: the manager stays with the job.
  this->manager->SetOutputDirectory("moved");
  this->manager->Update();
  EXPECT_EQ(this->manager->GetCasePath(), this->dir + "/fan");
  // Exactly one warning: the manager must not repeat it at each update or progress look while the
  // job goes on.
  EXPECT_EQ(std::count_if(this->reports->warnings.begin(), this->reports->warnings.end(),
              [&](const std::string& w) {
                return w.find("the case location \"" + this->dir + "/moved\" is taken once it has ended") !=
                  std::string::npos;
              }),
    1);
  EXPECT_STREQ(this->manager->GetOutputDirectory(), "moved") << "the name asked for stays asked for";
  // Several looks in a row, since a reset signalled late would otherwise be missed. State 1 in the
  // fields of calculation or write would blank the bars of the job that still runs.
  for (int i = 0; i < 5; ++i)
  {
    const auto p = this->progress();
    EXPECT_NE(p[7], 1) << "the running job's bars are not reset";
    EXPECT_NE(p[3], 1);
  }

  this->manager->SkipPoint();
  this->manager->AbortCalculation();
  EXPECT_TRUE(this->library.called("command next " + this->dir + "/fan"));
  EXPECT_TRUE(this->library.called("command abort " + this->dir + "/fan"));
  EXPECT_FALSE(this->library.called("command abort " + this->dir + "/moved"));

  // The aborted state goes out first, then the new location's reset; the location follows.
  std::vector<int> states;
  ASSERT_TRUE(eventually([&] {
    // Each look uses up its states, so they are stored in their order. The order is what counts:
    // the 7 of the old case has to go out before the 1 that resets the bars for the new one.
    states.push_back(this->progress()[7]);
    return this->manager->GetCasePath() == this->dir + "/moved" && states.back() == 1;
  }));
  const auto aborted = std::find(states.begin(), states.end(), 7);
  ASSERT_NE(aborted, states.end());
  EXPECT_NE(std::find(aborted, states.end(), 1), states.end());
  EXPECT_TRUE(this->window->has("the case location is now \"" + this->dir + "/moved\""));
  EXPECT_STREQ(this->manager->GetOutputDirectory(), "moved");
  // The next job works in the new location.
  this->manager->StartCalculation();
  // The location is now the new one, where no case was written, so the command is refused.
  EXPECT_TRUE(this->reports->errorHas("\"" + this->dir + "/moved\" has not been written yet"));
}

TEST_F(Manager, AReportRequestDuringTheJobsReportStepReturnsAtOnce)
{
  writeCaseInFan();
  {
    std::lock_guard<std::mutex> guard(this->library.lock);
    this->library.reportNeedsInterpreter = true;
    this->library.onExec = [](FakeJob& j) {
      if (j.flags == 0x10)
      {
        // 200 polls keep the light report running until the interpreter is taken and the
        // calculation has ended.
        j.length = 200;
        return;
      }
      if (j.flags == 0x08)
      {
        // Runs until the test lets it end.
        steadyRun(j);
        j.length = 1000000;
        auto iterate = j.step;
        j.step = [iterate](FakeJob& job) {
          iterate(job);
          job.ended = fake->calculationEnds.load();
        };
      }
    };
  }
  this->manager->Allrun();
  ASSERT_TRUE(eventually([&] { return this->progress()[7] == 3; }));
  // A light report during the calculation; its user script then waits for Python's lock, which
  // the GUI thread holds from here on.
  this->manager->UpdateLightReport();
  ASSERT_TRUE(eventually([&] { return this->manager->IsReportRunning(); }));
  // From here on each poll of the report stalls until release, for at most 4 seconds. It is taken
  // only once the report runs, so the report's start is not held up.
  this->library.interpreter.take();
  this->library.calculationEnds = true;
  ASSERT_TRUE(eventually([&] { return this->progress()[7] == 4; }));
  // The job is in its report step now, waiting for the light report.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(this->manager->IsWorkerRunning()) << [&] {
    std::string all;
    std::lock_guard<std::mutex> guard(this->library.lock);
    for (const auto& c : this->library.calls)
      all += c + "\n";
    return all;
  }();
  for (int full : { 1, 0 })
  {
    const auto begin = std::chrono::steady_clock::now();
    this->manager->UpdateReport(full);
    const auto took = std::chrono::steady_clock::now() - begin;
    // A request that waited for the report thread would take until the interpreter's 4 seconds are
    // over, because the lock is held in the meantime. 500 ms tells the two apart on a slow machine
    // too.
    EXPECT_LT(took, std::chrono::milliseconds(500)) << "report request " << full << " waited";
  }
  this->library.interpreter.release();
  this->manager->WaitForJobs();
  // The light report, then the job's own full one; the requests while it ran made none.
  std::vector<std::string> reports;
  {
    std::lock_guard<std::mutex> guard(this->library.lock);
    for (const auto& c : this->library.calls)
      if (c.rfind("exec 16 ", 0) == 0)
        reports.push_back(c.substr(c.find("extra=")));
  }
  EXPECT_EQ(reports, (std::vector<std::string>{ "extra=0", "extra=1" }));
  EXPECT_EQ(this->progress()[35], 4);
}

TEST_F(Manager, MeshingShowsTheFirstLineOfEachComponentsLog)
{
  writeCaseInFan();
  const std::string log = this->dir + "/fan/logRun/all.log";
  std::ofstream(log) << "old calculation line 1\nold calculation line 2\nold calculation line 3\n";
  // Each meshing job removes the log at its start and writes its own: the rotor's is longer at
  // the first poll than the duct's whole log.
  this->library.onExec = [log](FakeJob& j) {
    if (j.flags != 0x04)
      return;
    // exec_case has stored the component just before it creates the job, so it is copied here; by
    // the time the step runs, the field may belong to another job.
    const int c = fake->component;
    fs::remove(log);
    j.step = [c, log](FakeJob& job) {
      job.record[2] = c + 1;
      job.record[3] = 1;
      job.record[4] = 3;
      // The log is written at the first poll alone; later polls repeat the progress record without
      // adding lines twice.
      if (job.polls != 1)
        return;
      std::ofstream out(log, std::ios::app);
      if (c == 0)
        out << "duct line 1\nduct line 2\n";
      else if (c == 1)
      {
        // The duct's log is 24 bytes long and this first line takes 17. A reader that went on from
        // byte 24 because the new file is longer would lose it, so it has to notice that the log
        // was replaced.
        out << "rotor first line\n";
        for (int i = 2; i <= 30; ++i)
          out << "rotor line " << i << "\n";
      }
      else
        out << "merged line\n";
    };
  };
  this->manager->CreateMesh();
  this->manager->WaitForJobs();
  this->manager->PrepareNextFoamLogLine();
  const std::string text = this->manager->GetNextFoamLogLine();
  for (const char* line : { "duct line 1", "duct line 2", "rotor first line", "rotor line 30", "merged line" })
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  EXPECT_EQ(text.find("old calculation"), std::string::npos) << text;
  EXPECT_EQ(text.find("duct line 1"), text.rfind("duct line 1")) << "forwarded once";
}

TEST_F(Manager, AStepThatRaisesShowsItsOwnBarFailed)
{
  enum Command
  {
    Write,
    Mesh,
    Calculate
  };
  // The set-up and write cases go through the same command; what differs is the routine that
  // raises, and so the bar that must show it. -2 stands for no job.
  const struct
  {
    const char* step;
    int throwOnWait; // flags of the job whose routine raises
    bool throwOnWrite;
    Command command;
    int field; // the bar's state field
  } cases[] = {
    { "set-up", 0, false, Write, 0 },
    { "write", -2, true, Write, 3 },
    { "meshing", 0x04, false, Mesh, 4 },
    { "calculation", 0x08, false, Calculate, 7 },
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.step);
    create();
    this->manager->SetOutputDirectory("fan");
    this->manager->Update();
    // A clean write first, with the faults still switched off, so the case exists and the fault
    // hits the step named in the table.
    write();
    this->library.onExec = steadyRun;
    this->library.throwOnWait = c.throwOnWait;
    this->library.throwOnWrite = c.throwOnWrite;
    if (c.command == Write)
      this->manager->WriteCase();
    else if (c.command == Mesh)
      this->manager->CreateMesh();
    else
      this->manager->StartCalculation();
    std::vector<std::vector<int>> seen;
    while (this->manager->IsWorkerRunning())
    {
      // A state is seen by one look only, so the looks are kept until the worker has ended, and
      // one more is made after that.
      seen.push_back(this->progress());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    this->manager->WaitForJobs();
    seen.push_back(this->progress());
    auto ever = [&seen](int field, int state) {
      return std::any_of(seen.begin(), seen.end(), [&](const std::vector<int>& p) { return p[field] == state; });
    };
    EXPECT_TRUE(ever(c.field, 5)) << "its own bar failed";
    for (int other : { 0, 3, 4, 7, 21, 35 })
      if (other != c.field)
        EXPECT_FALSE(ever(other, 5)) << "bar " << other << " failed";
    int last = 0;
    for (const auto& p : seen)
      last = p[c.field] ? p[c.field] : last;
    EXPECT_EQ(last, 5) << "the bar ends failed, not running";
    EXPECT_TRUE(this->reports->errorHas("The job ended with an unexpected error."));
    // Switched off before the next round, whose write has to succeed.
    this->library.throwOnWait = -2;
    this->library.throwOnWrite = false;
    this->reports->errors.clear();
  }
}

TEST_F(Manager, ALongMessageAndTheMessagesAfterItAllArrive)
{
  // 2 MiB of text. It does not fit a buffer of ordinary size, so the manager has to ask again with
  // a larger one and must not give up on the messages behind it.
  const std::string longMessage(2u << 20, 'x');
  // The worker and the report thread both fetch messages, so each is tried with the same three.
  for (bool report : { false, true })
  {
    SCOPED_TRACE(report ? "report thread" : "worker");
    create();
    this->manager->SetOutputDirectory("fan");
    this->manager->Update();
    write();
    duvaneLines(this->manager);
    {
      std::lock_guard<std::mutex> guard(this->library.lock);
      this->library.messages.emplace_back(1, longMessage);
      this->library.messages.emplace_back(1, "after one");
      this->library.messages.emplace_back(2, "after two");
    }
    if (report)
      this->manager->UpdateLightReport();
    else
      this->manager->WriteCase();
    this->manager->WaitForJobs();
    const auto lines = duvaneLines(this->manager);
    EXPECT_TRUE(has(lines, longMessage + "1"));
    EXPECT_TRUE(has(lines, "after one1"));
    EXPECT_TRUE(has(lines, "after two2"));
    std::lock_guard<std::mutex> guard(this->library.lock);
    EXPECT_TRUE(this->library.messages.empty());
  }
}

TEST_F(Manager, AReportStartedDuringAWriteSetsTheCaseUpOnce)
{
  writeCaseInFan();
  const int setups = this->library.count("setup");
  // The write that made the case has already set this flag; without the reset the wait below would
  // be over before the held write has begun.
  this->library.inWrite = false;
  this->library.holdWrite = true;
  this->manager->WriteCase();
  ASSERT_TRUE(eventually([&] { return this->library.inWrite.load(); }));
  this->manager->UpdateLightReport();
  // The report runs on the session that the write's set-up made.
  const bool reported = eventually([&] { return this->library.called("exec 16"); });
  this->library.holdWrite = false;
  this->manager->WaitForJobs();
  EXPECT_TRUE(reported);
  EXPECT_EQ(this->library.count("setup"), setups + 1);
  EXPECT_EQ(this->progress()[35], 4);
}

TEST_F(Manager, RunAllWritesACaseNotYetWritten)
{
  create();
  this->manager->SetOutputDirectory("fresh");
  this->manager->Update();
  IncompatibleSetupBox box(this->manager);
  const std::string& shown = box.shown;
  // The other job commands ask for the write.
  this->manager->StartCalculation();
  this->manager->UpdateLightReport();
  EXPECT_EQ(std::count_if(this->reports->errors.begin(), this->reports->errors.end(),
              [&](const std::string& e) {
                return e.find("The case \"" + this->dir + "/fresh\" has not been written yet: write it first") !=
                  std::string::npos;
              }),
    2);
  // Both commands were refused before a job was created. Only Run all, below, may write the case
  // by itself.
  EXPECT_FALSE(this->library.called("exec"));

  this->manager->Allrun();
  this->manager->WaitForJobs();
  EXPECT_EQ(shown, "") << "no incompatible setup";
  EXPECT_FALSE(this->reports->errorHas("Failed to open the file"));
  EXPECT_TRUE(this->window->has("The case \"" + this->dir + "/fresh\" has not been written yet: it is written first."));
  std::vector<std::string> order;
  {
    std::lock_guard<std::mutex> guard(this->library.lock);
    for (const auto& c : this->library.calls)
      if (c.rfind("write_case", 0) == 0 || c.rfind("exec", 0) == 0)
        order.push_back(c.substr(0, c.find(' ', c.find(' ') + 1)));
  }
  // The write, at least one meshing, the calculation and the report, in this order. The number of
  // meshing jobs follows the setup, so the last two are counted from the end.
  ASSERT_GE(order.size(), 5u);
  EXPECT_EQ(order.front(), "write_case " + this->dir + "/fresh");
  EXPECT_EQ(order[1], "exec 4");
  EXPECT_EQ(order[order.size() - 2], "exec 8");
  EXPECT_EQ(order.back(), "exec 16");
  EXPECT_TRUE(fs::exists(this->dir + "/fresh/setup-nyra.nyra"));
}

TEST_F(Manager, AnAbortedReportSaysSoInTheLog)
{
  writeCaseInFan();
  this->library.onExec = [](FakeJob& j) {
    j.length = 1000000;
    j.step = [](FakeJob& job) {
      // The report shows step 1 of 10 for as long as it runs, and it ends through the abort.
      job.record[30] = 1;
      job.record[31] = 10;
    };
  };
  this->manager->UpdateFullReport();
  ASSERT_TRUE(eventually([&] { return this->progress()[35] == 3; }));
  this->manager->AbortCalculation();
  EXPECT_TRUE(this->library.called("command abort " + this->dir + "/fan"));
  this->manager->WaitForJobs();
  const auto lines = duvaneLines(this->manager);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(has(lines, "   Plotting was not successful; the necessary data probably do not exist yet.1"));
  // The library's own text about the failed plot is shown as it came, level 1 at its end. The line
  // that explains it has to be the last one, or the abort would read like an error of the plot.
  EXPECT_EQ(lines.back(), "Report aborted on request.1");
  // 7 for aborted and not 5 for failed, although the library gives the same result, 1, for both.
  EXPECT_EQ(this->progress()[35], 7);
  EXPECT_FALSE(this->reports->errorHas("Failed to abort calculation."));
}
