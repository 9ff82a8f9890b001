#include "pqWorkerThread.h"

#include "DuvaneCalls.h"
#include "NYRAGilRelease.h"
#include "vtkNYRAManager.h"

#include "os/Platform.hpp"
#include "runs/MonitoredQuantities.hpp"
#include "runs/SolverOutput.hpp"
#include "setup/NYRAFile.hpp"
#include "util/Text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{
constexpr size_t maximumBuffer = 1u << 20;

float asFloat(int bits)
{
  float out = 0;
  std::memcpy(&out, &bits, sizeof(out));
  return out;
}

// The text up to its first NUL with malformed UTF-8 replaced by U+FFFD.
std::string validUtf8(const std::string& raw)
{
  const std::string in = raw.substr(0, raw.find('\0'));
  std::string out;
  size_t i = 0;
  while (i < in.size())
  {
    const auto c = static_cast<unsigned char>(in[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    bool ok = n > 0 && i + n <= in.size() && !(n == 2 && c < 0xC2);
    for (size_t k = 1; ok && k < n; ++k)
      ok = (static_cast<unsigned char>(in[i + k]) & 0xC0) == 0x80;
    if (ok)
    {
      out.append(in, i, n);
      i += n;
    }
    else
    {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}
}

pqWorkerThread::pqWorkerThread(vtkNYRAManager* owner, int bits, int which)
  : manager(owner)
  , lib(owner->Library())
  , jobBits(bits)
  , component(which)
  , reportThread(new pqReportUpdateThread(owner))
{
}

pqWorkerThread::~pqWorkerThread()
{
  this->wait();
  this->reportThread.reset();
}

void pqWorkerThread::start(const NYRAJobContext& jobContext)
{
  this->wait();
  this->context = jobContext;
  this->running = true;
  this->thread = std::thread(&pqWorkerThread::run, this);
}

void pqWorkerThread::wait()
{
  NYRAGilRelease unlocked;
  if (this->thread.joinable())
    this->thread.join();
}

bool pqWorkerThread::RequestReportUpdate(const NYRAJobContext& jobContext, int full)
{
  return this->reportThread->start(jobContext, full);
}

std::string pqWorkerThread::casePath()
{
  std::lock_guard<std::mutex> lock(this->contextMutex);
  return this->context.casePath;
}

void pqWorkerThread::sleep(int ms)
{
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string pqWorkerThread::caseFile(const std::string& relative) const
{
  return this->context.casePath + "/" + relative;
}

void pqWorkerThread::UpdateLog()
{
  nyraDrainMessages(this->lib, this->context.session, [this](int level, const std::string& message) {
    if (level == 2 || level == 3 || level == 4)
      this->manager->postMessage(level, message);
    this->manager->AddDuvaneLogLine(level, message);
  });
}

void pqWorkerThread::followLog(bool decode, bool final)
{
  std::ifstream in(this->caseFile("logRun/all.log"), std::ios::binary);
  if (!in)
    return;
  in.seekg(0, std::ios::end);
  const std::int64_t size = in.tellg();
  // A shorter file is a new log (every meshing job starts one).
  if (size < this->logOffset)
    this->logOffset = 0;
  in.seekg(this->logOffset);
  std::string line;
  while (std::getline(in, line))
  {
    if (in.eof())
    {
      // An unfinished last line waits for its end, unless the job has ended.
      if (!final)
        break;
      this->logOffset = size;
    }
    else
      this->logOffset = in.tellg();
    this->manager->AddOpenFOAMLogLine(decode ? validUtf8(line) : line);
    if (in.eof())
      break;
  }
}

void pqWorkerThread::run()
{
  vtkNYRAManager* m = this->manager;
  m->AddDuvaneLogLine(1, format("---- NYRA job (steps 0x%02x) in %s ----", this->jobBits,
                              this->context.casePath.c_str()));
  this->status = 0;
  this->calcMode = 0;
  try
  {
    if (this->jobBits & 0x02)
      this->run_setup();
    this->bar = Bar::Write;
    if (this->status == 0 && (this->jobBits & 0x01))
      this->run_clean();
    this->bar = Bar::Mesh;
    if (this->status == 0 && (this->jobBits & 0x04))
      this->run_mesh();
    this->bar = Bar::Calculation;
    if (this->status == 0 && (this->jobBits & 0x08))
      this->run_calc();
    this->bar = Bar::Report;
    if (this->status == 0 && (this->jobBits & 0x10))
      this->run_report();
  }
  catch (...)
  {
    // An error raised inside a library call ends the job; the bar of its step shows it.
    this->jobIndex = -1;
    this->status = 1;
    m->postMessage(3, "The job ended with an unexpected error.");
    this->failed(this->bar);
    try
    {
      this->UpdateLog();
    }
    catch (...)
    {
    }
  }
  this->running = false;
  // The charts turn from the job's samples to what the case's files hold.
  m->postQuantities();
}

void pqWorkerThread::failed(Bar which)
{
  vtkNYRAManager* m = this->manager;
  switch (which)
  {
    case Bar::Setup:
      m->SignalSetupProgress(5, 0, 0);
      break;
    case Bar::Write:
      m->SignalWriteProgress(5, 0, 0);
      break;
    case Bar::Mesh:
      m->SignalMeshProgress(5, this->meshIndex, 0);
      break;
    case Bar::Calculation:
      if (this->calcMode == 2)
        m->SignalCalcTProgress(5);
      else
        m->SignalCalcProgress(5);
      break;
    case Bar::Report:
      m->SignalReportProgress(5, 0, 0);
      break;
  }
}

void pqWorkerThread::run_setup()
{
  vtkNYRAManager* m = this->manager;
  DuvaneCase* session = this->context.session;
  m->SignalCalcProgress(1);
  m->SignalCalcTProgress(1);
  m->SignalReportProgress(1, 0, 0);
  m->SignalSetupProgress(2, 0, 0);
  this->bar = Bar::Setup;
  {
    std::lock_guard<std::mutex> lock(m->setupMutex);
    int job = -1;
    int result = this->lib.setup_from_string(
      session, this->context.setupText.c_str(), this->context.setupFileDir.c_str(), &job, 0);
    if (result != 0)
    {
      m->postMessage(3, "Failed to set up the OpenFOAM case.");
      m->SignalSetupProgress(5, 0, 0);
      this->status = result;
      return;
    }
    this->jobIndex = job;
    while (this->lib.check_completition(session, job) == 1)
    {
      this->sleep(this->lib.shortPollMs);
      int record[32] = {};
      this->lib.progress(session, job, record);
      if (m->aborting || record[1] != 0)
        m->SignalSetupProgress(3, record[0], record[1]);
      this->UpdateLog();
    }
    this->jobIndex = -1;
    result = this->lib.wait_for_completition(session, job);
    if (result != 0)
    {
      m->postMessage(3, "Error in NYRA settings.");
      m->SignalSetupProgress(5, 0, 0);
      this->UpdateLog();
      this->status = result;
      return;
    }
    // The session holds the case from here on: a report started during the write uses it.
    m->caseSetUp = true;
    m->SignalSetupProgress(4, 0, 0);
  }
  this->bar = Bar::Write;

  const std::string base = this->context.baseDirectory;
  char* name = this->context.caseDirName.empty() ? nullptr : strdup(this->context.caseDirName.c_str());
  const bool chosen = name == nullptr;
  m->SignalWriteProgress(2, 0, 0);
  // The library makes the case directory, in an existing output folder: a missing one is made first.
  std::error_code made;
  if (!base.empty() && !fs::is_directory(base, made))
  {
    fs::create_directories(base, made);
    if (made)
    {
      m->postMessage(3, "Failed to create the output folder \"" + base + "\": " + made.message() + ".");
      m->SignalWriteProgress(5, 0, 0);
      this->UpdateLog();
      this->status = 1;
      std::free(name);
      return;
    }
  }
  const int written = this->lib.write_case(session, base.c_str(), &name);
  if (written != 0)
  {
    m->postMessage(3, "Failed to write the case to \" " + base + " \".");
    m->SignalWriteProgress(5, 0, 0);
    this->UpdateLog();
    this->status = written;
    std::free(name);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(this->contextMutex);
    if (chosen && name)
    {
      const std::string full = name;
      const auto cut = full.find_last_of("/\\");
      this->context.caseDirName = cut == std::string::npos ? full : full.substr(cut + 1);
    }
    this->context.casePath = base + os::pathsep + this->context.caseDirName;
  }
  std::free(name);
  for (size_t i = 0; i < this->context.meshPaths.size(); ++i)
    if (!this->context.meshPaths[i].empty())
    {
      std::error_code ec;
      fs::remove(this->caseFile("meshFactory/component" + std::to_string(i + 1) + "/constant/setup.nyra"), ec);
      m->SignalMeshProgress(1, -1, 0);
    }
  m->postCaseLocation(base, this->context.caseDirName, this->context.casePath);
  this->UpdateLog();
  m->SignalWriteProgress(4, 0, 0);
}

void pqWorkerThread::run_clean()
{
  this->lib.clean(this->context.session, this->context.casePath.c_str());
  this->manager->SignalMeshProgress(1, -1, 0);
  this->UpdateLog();
}

void pqWorkerThread::run_mesh()
{
  vtkNYRAManager* m = this->manager;
  DuvaneCase* session = this->context.session;
  this->bar = Bar::Mesh;
  this->meshIndex = this->component;
  m->SignalMeshProgress(2, this->component < 0 ? 0 : this->component, 0);
  if (const int result = pqReportUpdateThread::setUpCaseOnce(m, this->lib, this->context, "Setting up the case first..."))
  {
    m->SignalMeshProgress(5, -1, 0);
    this->UpdateLog();
    this->status = result;
    return;
  }
  const int count = this->context.componentCount;
  for (int i = 0; i <= count && this->status == 0; ++i)
    if (this->component == -1 || this->component == i)
      this->mesh_component(i, count);
}

void pqWorkerThread::mesh_component(int index, int count)
{
  vtkNYRAManager* m = this->manager;
  DuvaneCase* session = this->context.session;
  const std::string copy = index < count
    ? this->caseFile("meshFactory/component" + std::to_string(index + 1) + "/constant/setup.nyra")
    : this->caseFile("meshFactory/final/constant/setup.nyra");
  const std::string caseCopy = this->caseFile("constant/setup.nyra");
  std::error_code ec;
  fs::remove(copy, ec);
  if (index == count)
    fs::remove(caseCopy, ec);

  this->meshIndex = index;
  int* list = static_cast<int*>(std::malloc(2 * sizeof(int)));
  list[0] = 1;
  list[1] = index;
  int job = -1;
  // An abort between two library jobs, when none could be told, stops here.
  this->status = m->aborting
    ? 1
    : this->lib.exec_case(session, &job, this->context.casePath.c_str(), nullptr, 0x04, list);
  if (this->status == 0)
  {
    this->jobIndex = job;
    // Every meshing job starts a new log, read from its start; the old one is left alone until
    // the job has begun a component (it removes the log before).
    this->logOffset = 0;
    bool begun = false;
    auto started = [&](const int* record) { return begun = begun || record[3] != 0; };
    const auto begin = std::chrono::steady_clock::now();
    while (this->lib.check_completition(session, job) != 0)
    {
      this->sleep(this->lib.longPollMs);
      int record[32] = {};
      if (this->lib.progress(session, job, record) == 0 && started(record) &&
        (m->aborting || record[4] != 0))
      {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
          std::chrono::steady_clock::now() - begin)
                               .count();
        m->SignalMeshProgress(3, record[2] - 1, static_cast<int>(seconds));
      }
      this->UpdateLog();
      if (begun)
        this->followLog(false, false);
    }
    int record[32] = {};
    if (this->lib.progress(session, job, record) == 0)
      started(record);
    this->jobIndex = -1;
    this->status = this->lib.wait_for_completition(session, job);
    if (begun)
      this->followLog(false, true);
  }
  if (this->status == 0)
  {
    for (const std::string& path : { copy, caseCopy })
    {
      if (path == caseCopy && index != count)
        continue;
      std::ofstream out(path, std::ios::trunc);
      out << this->context.setupText;
    }
    m->SignalMeshProgress(4, index, 0);
    this->UpdateLog();
  }
  else
  {
    m->SignalMeshProgress(5, index, 0);
    if (this->status == 1)
    {
      if (m->aborting)
        m->postMessage(4, "Meshing aborted.");
      else
        m->postMessage(3, "The mesh creation was not successful!\nPlease consult the chapter \"Rescue "
                          "list\" in the NYRA manual for possible reasons of the failure.");
    }
    this->UpdateLog();
  }
  std::free(list);
}

bool pqWorkerThread::fetch(bool residuals, std::string& names, std::vector<float>& values)
{
  DuvaneCase* session = this->context.session;
  const int job = this->jobIndex;
  size_t nameSize = residuals ? (this->calcMode == 2 ? 200 : 100) : 1024;
  size_t valueCount = residuals ? (this->calcMode == 2 ? 50 : 10) : 128;
  auto call = residuals ? this->lib.get_residuals : this->lib.get_monitored_quantities;
  std::vector<char> nameBuffer;
  size_t n = 0;
  for (;;)
  {
    nameBuffer.assign(nameSize, '\0');
    values.assign(valueCount, 0.0f);
    n = 0;
    if (call(session, job, &n, nameBuffer.data(), nameBuffer.size(), values.data(), values.size()) == 0)
      break;
    // The job is the worker's own and exists until it is waited for, ended or not: only the
    // buffers can be too small. A map beyond the cap is taken as far as it came.
    if (nameSize * 2 > maximumBuffer || valueCount * 2 * sizeof(float) > maximumBuffer)
      break;
    nameSize *= 2;
    valueCount *= 2;
  }
  if (n == 0)
    return false;
  nameBuffer.back() = '\0';
  names = nameBuffer.data();
  values.resize(std::min(n, values.size()));
  return true;
}

bool pqWorkerThread::updateQuantitiesStationary(Series& series, std::mutex& mutex, std::string names,
  std::vector<float> values, int T, int P)
{
  std::lock_guard<std::mutex> lock(mutex);
  bool changed = false;
  auto time = series.find("time");
  if (time != series.end() && !time->second.empty())
  {
    const float t = time->second.back();
    if (t < static_cast<float>(T - 1) && T - static_cast<int>(t) > P)
    {
      time->second.push_back(static_cast<float>(T - P));
      for (auto& s : series)
        if (s.first != "time" && !s.second.empty())
          s.second.push_back(s.second.back());
      changed = true;
    }
    if (time->second.back() == static_cast<float>(T))
      return changed;
  }
  series["time"].push_back(static_cast<float>(T));
  const auto words = tokenize(names);
  for (size_t i = 0; i < words.size() && i < values.size(); ++i)
    series[words[i]].push_back(values[i]);
  return true;
}

bool pqWorkerThread::updateQuantitiesTransient(Series& series, std::mutex& mutex, std::string names,
  std::vector<float> values, float T, float P)
{
  std::lock_guard<std::mutex> lock(mutex);
  bool changed = false;
  auto time = series.find("time");
  if (time != series.end() && !time->second.empty())
  {
    const float t = time->second.back();
    if (t < T && T - t > P)
    {
      time->second.push_back(T - P);
      for (auto& s : series)
        if (s.first != "time" && !s.second.empty())
          s.second.push_back(s.second.back());
      changed = true;
    }
    if (time->second.back() == T)
      return changed;
  }
  series["time"].push_back(T);
  const auto words = tokenize(names);
  for (size_t i = 0; i < words.size() && i < values.size(); ++i)
    series[words[i]].push_back(values[i]);
  return true;
}

namespace
{
// Samples by their time, each the values that changed at it.
using Rows = std::map<double, std::map<std::string, float>>;

// A word as a number, one trailing comma aside, read the same in every locale; false unless the
// whole word is one number.
bool wholeNumber(std::string word, double& value)
{
  if (!word.empty() && word.back() == ',')
    word.pop_back();
  const char* begin = word.data();
  const char* end = begin + word.size();
  if (begin != end && *begin == '+')
    ++begin;
  const auto read = std::from_chars(begin, end, value);
  return begin != end && read.ec == std::errc() && read.ptr == end;
}

std::vector<std::string> dataWords(const std::string& line)
{
  const size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos || line[first] == '#')
    return {};
  return tokenize(line);
}

// The whole-number time directories of a probe's result directory, oldest first.
std::vector<fs::path> timeDirectories(const fs::path& probeDir)
{
  std::map<long, fs::path> found;
  std::error_code ec;
  for (fs::directory_iterator it(probeDir, ec), end; !ec && it != end; it.increment(ec))
  {
    const std::string name = it->path().filename().u8string();
    long time = 0;
    const auto read = std::from_chars(name.data(), name.data() + name.size(), time);
    if (read.ec == std::errc() && read.ptr == name.data() + name.size() && it->is_directory(ec))
      found[time] = it->path();
  }
  std::vector<fs::path> out;
  for (const auto& f : found)
    out.push_back(f.second);
  return out;
}

// Adds the rows in time order to the series, each sample holding the latest value of every name;
// stationary samples begin at the second iteration, as those of a live run.
void sampleRows(const Rows& rows, pqWorkerThread::Series& series, bool transient)
{
  std::mutex unshared;
  std::map<std::string, float> latest;
  for (const auto& row : rows)
  {
    for (const auto& v : row.second)
      latest[v.first] = v.second;
    if (latest.empty() || (!transient && row.first <= 1))
      continue;
    std::string names;
    std::vector<float> values;
    for (const auto& v : latest)
    {
      names += v.first + " ";
      values.push_back(v.second);
    }
    // The samples lie in the rows' own times: no point boundary falls between two of them.
    if (transient)
      pqWorkerThread::updateQuantitiesTransient(series, unshared, names, values, static_cast<float>(row.first),
        std::numeric_limits<float>::infinity());
    else
    {
      const int total = static_cast<int>(row.first);
      pqWorkerThread::updateQuantitiesStationary(series, unshared, names, values, total, total);
    }
  }
}

// The start directories of a transient point's table (0 and every time it resumed from), earliest
// first, by the times their names stand for.
std::vector<fs::path> startDirectories(const fs::path& tableDir)
{
  std::vector<std::pair<double, fs::path>> found;
  std::error_code ec;
  for (fs::directory_iterator it(tableDir, ec), end; !ec && it != end; it.increment(ec))
  {
    double time = 0;
    if (wholeNumber(it->path().filename().u8string(), time) && it->is_directory(ec))
      found.emplace_back(time, it->path());
  }
  std::sort(found.begin(), found.end());
  std::vector<fs::path> out;
  for (const auto& f : found)
    out.push_back(f.second);
  return out;
}

// The transient points' directories "<speedline>_<point>" in the order they are calculated.
std::vector<fs::path> transientPoints(const fs::path& root)
{
  std::map<std::pair<long, long>, fs::path> found;
  std::error_code ec;
  for (fs::directory_iterator it(root / "transient", ec), end; !ec && it != end; it.increment(ec))
  {
    const std::string name = it->path().filename().u8string();
    long s = 0, p = 0;
    const char* last = name.data() + name.size();
    const auto first = std::from_chars(name.data(), last, s);
    if (first.ec != std::errc() || first.ptr == last || *first.ptr != '_')
      continue;
    const auto second = std::from_chars(first.ptr + 1, last, p);
    if (second.ec == std::errc() && second.ptr == last && it->is_directory(ec))
      found[{ s, p }] = it->path();
  }
  std::vector<fs::path> out;
  for (const auto& f : found)
    out.push_back(f.second);
  return out;
}
}

bool pqCaseSeriesReader::readLines(const std::string& path, Tail& tail, bool unfinished, std::vector<std::string>& lines)
{
  lines.clear();
  struct stat info = {};
  if (::stat(path.c_str(), &info) != 0)
  {
    const bool had = tail.known;
    tail = Tail();
    return had;
  }
  const auto size = static_cast<std::uintmax_t>(info.st_size);
  bool restarted = false;
  // Another file at the path, or one cut shorter: its lines from the start again.
  if (tail.known && (tail.device != info.st_dev || tail.inode != info.st_ino || size < tail.offset))
  {
    tail = Tail();
    restarted = true;
  }
  tail.known = true;
  tail.device = info.st_dev;
  tail.inode = info.st_ino;
  if (size == tail.offset)
    return restarted;
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return restarted;
  in.seekg(static_cast<std::streamoff>(tail.offset));
  std::string text(static_cast<size_t>(size - tail.offset), '\0');
  in.read(&text[0], static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  // A line being written is read once it ends.
  const size_t end = text.rfind('\n');
  const size_t complete = end == std::string::npos ? 0 : end + 1;
  tail.offset += complete;
  size_t from = 0;
  while (from < complete)
  {
    const size_t next = text.find('\n', from);
    lines.push_back(text.substr(from, next - from));
    from = next + 1;
  }
  if (unfinished && complete < text.size())
    lines.push_back(text.substr(complete));
  return restarted;
}

void pqCaseSeriesReader::reset()
{
  *this = pqCaseSeriesReader();
}

void pqCaseSeriesReader::sample()
{
  if (this->last >= 0)
    this->residualRows[this->offset + this->last] = this->current;
}

void pqCaseSeriesReader::logLine(const std::string& line)
{
  const auto words = tokenize(line);
  double number = 0;
  if (words.size() == 3 && words[0] == "Time" && words[1] == "=" && wholeNumber(words[2], number))
  {
    this->sample();
    if (!this->transient && number != std::floor(number))
    {
      this->transient = true;
      this->residualRows.clear();
      this->pointStarts.push_back(0);
      this->last = -1;
    }
    if (this->transient && this->last >= 0 && number < this->last)
    {
      this->offset += this->last;
      this->pointStarts.push_back(this->offset);
    }
    this->last = number;
  }
  else if (this->last >= 0 && words.size() >= 12 && words[1] == "Solving")
  {
    std::vector<double> times, efficiency, inflow, outflow;
    parseSolverOutput<double>(words, times, efficiency, inflow, outflow, nullptr, this->nonOrthoCorrectors, this->current);
  }
  else if (!this->transient || words.empty())
    return;
  else if (words.size() == 3 && words[0] == "deltaT" && words[1] == "=" && wholeNumber(words[2], number))
    this->logRows[this->offset + std::max(this->last, 0.0)]["deltaT"] = static_cast<float>(number);
  else if (words[0] == "PIMPLE:" &&
    ((words.size() == 5 && words[1] == "Converged" && wholeNumber(words[3], number)) ||
      (words.size() == 6 && words[1] == "Not" && wholeNumber(words[4], number))))
    this->logRows[this->offset + std::max(this->last, 0.0)]["outer_iter"] = static_cast<float>(number);
}

const pqCaseSeriesReader::Rows& pqCaseSeriesReader::table(
  const fs::path& file, const std::string& prefix, const std::string& field, bool unfinished)
{
  Table& t = this->tables[file.u8string()];
  std::vector<std::string> lines;
  if (readLines(file.u8string(), t.tail, unfinished, lines))
    t = Table{ t.tail };
  for (const std::string& line : lines)
  {
    // A result table: its first line names the columns, "time" and 0 left out as the observers
    // leave them out; a point-probe file: a scalar under prefix + field, a vector as _x, _y, _z.
    if (field.empty() && !t.header)
    {
      t.header = true;
      t.columns.clear();
      for (std::string word : tokenize(line))
      {
        if (word == "#")
          continue;
        if (!word.empty() && word.back() == ',')
          word.pop_back();
        t.columns.push_back(word);
      }
      continue;
    }
    std::string text = line;
    if (!field.empty())
      text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '(' || c == ')'; }), text.end());
    const auto words = dataWords(text);
    double time = 0;
    if (words.empty() || !wholeNumber(words[0], time))
      continue;
    auto& row = t.rows[time];
    if (field.empty())
    {
      for (size_t k = 0; k < words.size() && k < t.columns.size(); ++k)
      {
        double value = 0;
        if (t.columns[k] == "time")
          continue;
        if (!wholeNumber(words[k], value))
          value = std::numeric_limits<double>::quiet_NaN();
        if (value != 0)
          row[prefix + t.columns[k]] = static_cast<float>(value);
      }
      continue;
    }
    std::vector<float> values;
    for (size_t k = 1; k < words.size(); ++k)
    {
      double value = 0;
      values.push_back(wholeNumber(words[k], value) ? static_cast<float>(value) : std::numeric_limits<float>::quiet_NaN());
    }
    if (values.size() == 1)
      row[prefix + field] = values[0];
    else if (values.size() == 3)
      for (size_t k = 0; k < 3; ++k)
        row[prefix + field + "_" + "xyz"[k]] = values[k];
  }
  return t.rows;
}

void pqCaseSeriesReader::monitoredTables(
  const DUVA::NYRAFile& setup, const fs::path& results, bool transientPoint, double at, bool unfinished, Rows& rows)
{
  auto dirs = [&](const std::string& name) {
    return transientPoint ? startDirectories(results / name) : timeDirectories(results / name);
  };
  auto merge = [&](const Rows& own) {
    for (const auto& row : own)
      for (const auto& v : row.second)
        rows[at + row.first][v.first] = v.second;
  };
  for (size_t i = 0; i < setup.efficiencyProbes.size(); ++i)
    if (setup.efficiencyProbes[i].monitored)
      for (const auto& dir : dirs("efficiency-" + std::to_string(i)))
        merge(this->table(dir / "efficiency.csv", std::to_string(i + 1) + "_", "", unfinished));
  for (size_t i = 0; i < setup.forcesProbes.size(); ++i)
    if (setup.forcesProbes[i].monitored)
      for (const auto& dir : dirs("forces-" + std::to_string(i)))
        merge(this->table(dir / "NYRAForceCoeffs.csv", std::to_string(i + 1) + "_", "", unfinished));
  for (size_t i = 0; i < setup.probes.size(); ++i)
    if (setup.probes[i].monitored)
      for (const auto& dir : dirs("probe-" + std::to_string(i)))
        for (const std::string& field : setup.probes[i].fields)
          merge(this->table(dir / fs::u8path(field), std::to_string(i + 1) + "_", field, unfinished));
}

void pqCaseSeriesReader::update(
  const std::string& dir, const DUVA::NYRAFile& setup, Series& monitored, Series& residuals, bool unfinished)
{
  // What the reading depends on: another case or other monitored probes start afresh.
  std::string key = dir + '\n' + std::to_string(setup.nonOrthoCorrectors);
  for (const auto& p : setup.efficiencyProbes)
    key += p.monitored ? " e1" : " e0";
  for (const auto& p : setup.forcesProbes)
    key += p.monitored ? " f1" : " f0";
  for (const auto& p : setup.probes)
  {
    key += p.monitored ? " p1" : " p0";
    for (const auto& field : p.fields)
      key += ":" + field;
  }
  if (key != this->key)
  {
    this->reset();
    this->key = key;
  }
  this->nonOrthoCorrectors = setup.nonOrthoCorrectors;
  const fs::path root = fs::u8path(dir);
  // Residuals as the observers take them from the solvers' lines, one sample per iteration, or
  // per time step from the first transient one on, where a live run starts its series afresh
  // and each point's time continues the total of the points before it.
  std::vector<std::string> lines;
  if (readLines((root / "logRun" / "all.log").u8string(), this->log, unfinished, lines))
  {
    const Tail kept = this->log;
    auto tables = std::move(this->tables);
    this->reset();
    this->key = key;
    this->nonOrthoCorrectors = setup.nonOrthoCorrectors;
    this->log = kept;
    this->tables = std::move(tables);
  }
  for (const std::string& line : lines)
    this->logLine(line);
  // The iteration being written holds what its lines gave so far; its next "Time = " line
  // completes it.
  this->sample();
  Rows monitoredRows = this->logRows;
  if (this->transient)
  {
    const auto points = transientPoints(root);
    for (size_t k = 0; k < points.size() && k < this->pointStarts.size(); ++k)
      this->monitoredTables(setup, points[k] / "postProcessing", true, this->pointStarts[k], unfinished, monitoredRows);
  }
  else
    this->monitoredTables(setup, root / "postProcessing", false, 0, unfinished, monitoredRows);
  monitored.clear();
  residuals.clear();
  sampleRows(this->residualRows, residuals, this->transient);
  sampleRows(monitoredRows, monitored, this->transient);
}

void pqWorkerThread::readCaseSeries(
  const std::string& caseDir, const DUVA::NYRAFile& setup, Series& monitored, Series& residuals)
{
  pqCaseSeriesReader reader;
  reader.update(caseDir, setup, monitored, residuals, true);
}

void pqWorkerThread::run_calc()
{
  vtkNYRAManager* m = this->manager;
  DuvaneCase* session = this->context.session;
  auto clearSeries = [m, this] {
    {
      std::lock_guard<std::mutex> lock(m->monitoredMutex);
      m->monitoredQuantities.clear();
      m->seriesCase = this->context.casePath;
    }
    {
      std::lock_guard<std::mutex> lock(m->residualMutex);
      m->residualQuantities.clear();
    }
    m->postQuantities();
  };
  clearSeries();
  this->bar = Bar::Calculation;
  m->SignalCalcProgress(2);
  // A failed set-up ends the step: the session holds no case to calculate.
  if (const int result = pqReportUpdateThread::setUpCaseOnce(m, this->lib, this->context))
  {
    m->SignalCalcProgress(5);
    this->UpdateLog();
    this->status = result;
    return;
  }
  {
    std::error_code ec;
    const auto size = fs::file_size(this->caseFile("logRun/all.log"), ec);
    this->logOffset = ec ? 0 : static_cast<std::int64_t>(size);
  }
  int job = -1;
  // An abort before the calculation's job exists stops it as the library's stop on request would.
  this->status = m->aborting
    ? 3
    : this->lib.exec_case(session, &job, this->context.casePath.c_str(), nullptr, 0x08, nullptr);
  if (this->status == 0)
  {
    this->jobIndex = job;
    this->previousCalcMode = 0;
    this->lastTotalIteration = this->lastSpeedlineIteration = this->lastPointIteration = -1;
    this->lastTotalTime = this->lastPointTime = this->lastSpeedlineTime = -1.0f;
    float previousTime = 0;
    auto reportTime = std::chrono::steady_clock::now();
    // One look at the job: its progress signalled, a sample of each chart series taken.
    auto look = [&]() {
      int r[32] = {};
      if (this->lib.progress(session, job, r) == 0)
      {
        this->calcMode = r[5];
        if (this->calcMode == 0)
          return;
        const bool forced = m->aborting || m->quitting;
        if (this->calcMode == 1)
        {
          if (forced || (r[15] != this->lastPointIteration && r[16] != 0))
          {
            this->lastPointIteration = r[15];
            m->SignalCalcPointProgress(3, r[14], r[15], r[16], r[17]);
          }
          if (forced || (r[10] != this->lastSpeedlineIteration && r[11] != 0))
          {
            this->lastSpeedlineIteration = r[10];
            m->SignalCalcSpeedlineProgress(3, r[9], r[10], r[11], r[13]);
          }
          if (forced || (r[6] != this->lastTotalIteration && r[7] != 0))
          {
            this->lastTotalIteration = r[6];
            m->SignalCalcTotalProgress(3, r[6], r[7], r[8]);
          }
          if (this->lastTotalIteration > 1)
          {
            std::string names;
            std::vector<float> values;
            if (this->fetch(false, names, values) &&
              updateQuantitiesStationary(m->monitoredQuantities, m->monitoredMutex, names, values,
                this->lastTotalIteration, this->lastPointIteration))
              m->postQuantities();
            if (this->fetch(true, names, values) &&
              updateQuantitiesStationary(m->residualQuantities, m->residualMutex, names, values,
                this->lastTotalIteration, this->lastPointIteration))
              m->postQuantities();
          }
        }
        else if (this->calcMode == 2)
        {
          if (this->previousCalcMode != 2)
          {
            m->SignalCalcProgress(4);
            m->SignalCalcTProgress(2);
            clearSeries();
          }
          const float pointTime = asFloat(r[26]), pointEnd = asFloat(r[27]);
          const float lineTime = asFloat(r[22]), lineEnd = asFloat(r[23]);
          const float totalTime = asFloat(r[18]), totalEnd = asFloat(r[19]);
          if (forced || (pointTime != this->lastPointTime && pointEnd != 0.0f))
          {
            this->lastPointTime = pointTime;
            m->SignalCalcTPointProgress(3, r[25], pointTime, pointEnd, r[29]);
          }
          if (forced || (lineTime != this->lastSpeedlineTime && lineEnd != 0.0f))
          {
            this->lastSpeedlineTime = lineTime;
            m->SignalCalcTSpeedlineProgress(3, r[21], lineTime, lineEnd, r[24]);
          }
          if (forced || (totalTime != this->lastTotalTime && totalEnd != 0.0f))
          {
            this->lastTotalTime = totalTime;
            m->SignalCalcTTotalProgress(3, totalTime, totalEnd, r[20]);
          }
          if (previousTime > 0 && previousTime != this->lastTotalTime)
          {
            std::string names;
            std::vector<float> values;
            if (this->fetch(false, names, values) &&
              updateQuantitiesTransient(m->monitoredQuantities, m->monitoredMutex, names, values,
                this->lastTotalTime, this->lastPointTime))
              m->postQuantities();
            if (this->fetch(true, names, values) &&
              updateQuantitiesTransient(m->residualQuantities, m->residualMutex, names, values,
                this->lastTotalTime, this->lastPointTime))
              m->postQuantities();
          }
          previousTime = this->lastTotalTime;
        }
        this->previousCalcMode = this->calcMode;
      }
    };
    while (this->lib.check_completition(session, job) == 1)
    {
      this->sleep(this->lib.longPollMs);
      look();
      // The charts read on in the case's files at each look, whatever the samples did.
      m->postQuantities();
      this->UpdateLog();
      this->followLog(true, false);

      const int interval = m->GetUpdateReportInterval();
      const auto now = std::chrono::steady_clock::now();
      if (interval >= 1 && now - reportTime >= std::chrono::milliseconds(interval * this->lib.minuteMs) &&
        !this->reportThread->isRunning())
      {
        this->reportThread->start(this->context, 1);
        reportTime = now;
      }
    }
    // The iterations since the last poll: the charts end where the calculation ended. The job's
    // values stay readable until it is waited for.
    look();
    this->jobIndex = -1;
    this->status = this->lib.wait_for_completition(session, job);
    this->followLog(true, true);
  }
  const int state = this->status == 0 ? 4 : 5;
  if (this->calcMode == 2)
    m->SignalCalcTProgress(state);
  else
    m->SignalCalcProgress(state);
  if (this->status == 1)
    m->postMessage(3, "The calculation failed!\nPlease consult the chapter \"Rescue list\" in the NYRA "
                      "manual for possible reasons of the failure.");
  this->UpdateLog();
  this->reportFull = 1;
}

void pqWorkerThread::run_report()
{
  this->bar = Bar::Report;
  // An abort that came after the calculation had ended stops the job before its report.
  if (this->manager->aborting)
    return;
  this->reportThread->startAfterRunning(this->context, this->reportFull);
}
