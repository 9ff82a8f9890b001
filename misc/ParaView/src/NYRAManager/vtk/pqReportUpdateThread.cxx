#include "pqReportUpdateThread.h"

#include "DuvaneCalls.h"
#include "NYRAGilRelease.h"
#include "vtkNYRAManager.h"

#include <chrono>
#include <cstdint>
#include <vector>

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
  if (this->thread.joinable())
    this->thread.join();
  this->context = jobContext;
  this->fullReport = full;
  this->running = true;
  this->thread = std::thread(&pqReportUpdateThread::run, this);
  return true;
}

void pqReportUpdateThread::wait()
{
  NYRAGilRelease unlocked;
  std::lock_guard<std::mutex> lock(this->startMutex);
  if (this->thread.joinable())
    this->thread.join();
}

void pqReportUpdateThread::UpdateLog()
{
  std::vector<char> buffer(10000);
  for (;;)
  {
    const int level = this->lib.get_next_message(this->context.session, buffer.size(), buffer.data());
    if (level == 0)
      break;
    if (level == -1)
    {
      // A message that does not fit even 1 MB stays queued.
      if (buffer.size() >= (1u << 20))
        break;
      buffer.resize(buffer.size() * 2);
      continue;
    }
    this->manager->AddDuvaneLogLine(level, std::string(buffer.data()));
  }
}

void pqReportUpdateThread::run()
{
  vtkNYRAManager* m = this->manager;
  DuvaneCase* session = this->context.session;
  try
  {
    m->SignalReportProgress(2, 0, 0);
    // A failed set-up ends the report: the session holds no case to report on.
    if (setUpCaseOnce(m, this->lib, this->context) != 0)
    {
      m->SignalReportProgress(5, 0, 0);
      this->UpdateLog();
      this->running = false;
      return;
    }
    int job = -1;
    const int started = this->lib.exec_case(session, &job, this->context.casePath.c_str(), nullptr, 0x10,
      reinterpret_cast<void*>(static_cast<std::intptr_t>(this->fullReport)));
    if (started != 0)
    {
      m->SignalReportProgress(5, 0, 0);
      this->UpdateLog();
      this->running = false;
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
    m->SignalReportProgress(this->lib.wait_for_completition(session, job) == 0 ? 4 : 5, 0, 0);
    this->UpdateLog();
  }
  catch (...)
  {
    m->SignalReportProgress(5, 0, 0);
  }
  this->running = false;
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
