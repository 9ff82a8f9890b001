// The report comparison source: merges the chosen case reports into "merged-report.html" in the
// output folder on a thread of its own and publishes that page as a one-row report table. The
// merge's progress and the library's messages wait here until the client fetches them.
#ifndef vtkNYRACompare_h
#define vtkNYRACompare_h

#include "vtkNYRACompareModule.h"

#include <vtkTableAlgorithm.h>
#include <vtkWrappingHints.h>

#ifndef __VTK_WRAP__
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#endif

class VTKNYRACOMPARE_EXPORT vtkNYRACompare : public vtkTableAlgorithm
{
public:
  static vtkNYRACompare* New();
  vtkTypeMacro(vtkNYRACompare, vtkTableAlgorithm);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  // The report pages, separated by ';'.
  vtkSetStringMacro(InputPaths);
  vtkGetStringMacro(InputPaths);
  // The folder of the merged report.
  vtkSetStringMacro(OutputPath);
  vtkGetStringMacro(OutputPath);

  // (items done, items in total) while a merge runs; (1, 0) after success, (-1, 0) after failure.
  // Set on the merge thread: the pair is guarded, and setting it marks nothing modified.
  void SetMergeProgress(int done, int total);
  int* GetMergeProgress() VTK_SIZEHINT(2);
  void GetMergeProgress(int& done, int& total);

  // The library's messages, each text followed by the digit of its level, at most 1000 queued.
  void PrepareNextDUVALogLine();
  const char* GetNextDUVALogLine();
  int GetDUVALogLineCount();
#ifndef __VTK_WRAP__
  void AddDuvaneLogLine(int level, const std::string& text);
#endif

protected:
  vtkNYRACompare();
  ~vtkNYRACompare() override;

  int RequestData(vtkInformation* request, vtkInformationVector** inputVector,
    vtkInformationVector* outputVector) override;

  char* InputPaths = nullptr;
  char* OutputPath = nullptr;

private:
  vtkNYRACompare(const vtkNYRACompare&) = delete;
  void operator=(const vtkNYRACompare&) = delete;

#ifndef __VTK_WRAP__
  std::string LastInputPaths;
  std::string LastOutputPath;
  bool Started = false;

  std::mutex ProgressMutex;
  int MergeProgress[2] = { 0, 0 };
  int MergeProgressRead[2] = { 0, 0 }; // what GetMergeProgress() hands out, pipeline thread only

  std::shared_ptr<std::thread> MergeThread;

  std::mutex LogMutex;
  std::deque<std::string> LogQueue;
  std::string PreparedLogLine;
#endif
};

#endif
