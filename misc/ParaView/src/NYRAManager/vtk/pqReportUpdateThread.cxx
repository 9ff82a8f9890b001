#include "pqReportUpdateThread.h"

#include "DuvaneCalls.h"
#include "NYRAGilRelease.h"
#include "vtkNYRAManager.h"

#include <chrono>
#include <cstdint>
#include <new>
#include <vector>

void nyraDrainMessages(const DuvaneCalls& lib, DuvaneCase* session,
  const std::function<void(int, const std::string&)>& deliver)
{
  std::vector<char> buffer(10000);
  for (;;)
  {
    const int level = lib.get_next_message(session, buffer.size(), buffer.data());
    if (level == 0)
      return;
    if (level == -1)
    {
      try
      {
        buffer.resize(buffer.size() * 2);
      }
      catch (const std::bad_alloc&)
      {
        // No memory for it now: the message stays queued for the next drain.
        return;
      }
      continue;
    }
    deliver(level, std::string(buffer.data()));
  }
}

pqReportUpdateThread::pqReportUpdateThread(vtkNYRAManager* owner)
  : manager(owner)
  , lib(owner->Library())
{
}

pqReportUpdateThread::~pqReportUpdateThread()
{
  this->wait();
}

bool pqReportUpdateThread::start(const NYRAJobContext& jobContext, int full)
{
  std::lock_guard<std::mutex> lock(this->startMutex);
  if (this->running)
    return false;
  this->launch(jobContext, full);
  return true;
}

void pqReportUpdateThread::startAfterRunning(const NYRAJobContext& jobContext, int full)
{
  NYRAGilRelease unlocked;
  std::unique_lock<std::mutex> lock(this->startMutex);
  this->ended.wait(lock, [this] { return !this->running; });
  this->launch(jobContext, full);
}

// Called with startMutex held and no report running: the thread of the last one has passed its
// end, so the join is immediate.
void pqReportUpdateThread::launch(const NYRAJobContext& jobContext, int full)
{
  if (this->thread.joinable())
    this->thread.join();
  this->context = jobContext;
  this->fullReport = full;
  this->running = true;
  this->thread = std::thread(&pqReportUpdateThread::run, this);
}

void pqReportUpdateThread::wait()
{
  NYRAGilRelease unlocked;
  std::thread finished;
  {
    std::unique_lock<std::mutex> lock(this->startMutex);
    this->ended.wait(lock, [this] { return !this->running; });
    finished = std::move(this->thread);
  }
  if (finished.joinable())
    finished.join();
}

std::string pqReportUpdateThread::casePath()
{
  std::lock_guard<std::mutex> lock(this->startMutex);
  return this->context.casePath;
}

void pqReportUpdateThread::UpdateLog()
{
  nyraDrainMessages(this->lib, this->context.session,
    [this](int level, const std::string& text) { this->manager->AddDuvaneLogLine(level, text); });
}

void pqReportUpdateThread::run()
{
  try
  {
    this->report();
  }
  catch (...)
  {
    this->jobIndex = -1;
    this->manager->SignalReportProgress(5, 0, 0);
  }
  {
    std::lock_guard<std::mutex> lock(this->startMutex);
    this->running = false;
  }
  this->ended.notify_all();
}

void pqReportUpdateThread::report()
{
  vtkNYRAManager* m = this->manager;
  DuvaneCase* session = this->context.session;
  m->SignalReportProgress(2, 0, 0);
  // A failed set-up ends the report: the session holds no case to report on.
  if (setUpCaseOnce(m, this->lib, this->context) != 0)
  {
    m->SignalReportProgress(5, 0, 0);
    this->UpdateLog();
    return;
  }
  int job = -1;
  const int started = this->lib.exec_case(session, &job, this->context.casePath.c_str(), nullptr, 0x10,
    reinterpret_cast<void*>(static_cast<std::intptr_t>(this->fullReport)));
  if (started != 0)
  {
    m->SignalReportProgress(5, 0, 0);
    this->UpdateLog();
    return;
  }
  this->jobIndex = job;
  this->lastReportDone = -1;
  while (this->lib.check_completition(session, job) == 1)
  {
    std::this_thread::sleep_for(std::chrono::milliseconds(this->lib.shortPollMs));
    int record[32] = {};
    if (this->lib.progress(session, job, record) == 0 &&
      (m->aborting || (record[30] != this->lastReportDone && record[31] != 0)))
    {
      this->lastReportDone = record[30];
      m->SignalReportProgress(3, record[30], record[31]);
    }
    this->UpdateLog();
  }
  this->jobIndex = -1;
  const int result = this->lib.wait_for_completition(session, job);
  m->SignalReportProgress(result == 0 ? 4 : 5, 0, 0);
  this->UpdateLog();
  // The library's last words about a plot cut short are no failure of the data.
  if (result != 0 && m->aborting)
    m->AddDuvaneLogLine(1, "Report aborted on request.");
}

int pqReportUpdateThread::setUpCaseOnce(
  vtkNYRAManager* m, const DuvaneCalls& lib, const NYRAJobContext& context, const char* announcement)
{
  std::lock_guard<std::mutex> lock(m->setupMutex);
  if (m->caseSetUp)
    return 0;
  if (announcement)
    m->AddDuvaneLogLine(1, announcement);
  int job = -1;
  int result =
    lib.setup_from_string(context.session, context.setupText.c_str(), context.setupFileDir.c_str(), &job, 0);
  if (result == 0)
    result = lib.wait_for_completition(context.session, job);
  if (result != 0)
  {
    m->postMessage(3, "Failed to set up the OpenFOAM case.");
    return result;
  }
  m->caseSetUp = true;
  return 0;
}
