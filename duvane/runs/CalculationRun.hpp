#pragma once
// The calculation run of case class "nyra": one steady solver run per speedline over all its
// operating points, then one transient run per point in transient/<s>_<p>, each followed by an
// observer thread; mapping, decomposition, renumbering, reconstruction, y+ and face loads around
// them, and the results packed into CGNS files. The run resumes from the time directories on disk.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runs/StationaryObserver.hpp"

class DuvaneCase;
class DuvaneJob;
class NYRAInputfile;

// What a caller may change of a run: how often its observers wake (tests pace them).
struct CalculationOptions
{
    ObserverPacing pacing;
};

// The run with an explicit child environment (tests put their own programs first on its PATH).
// Result 0 done, 3 stopped (running flag cleared, or "quitwrite" with points unfinished), 1 failure.
int calc_nyra_run(DuvaneCase& session, int job, std::string dir, const std::map<std::string, std::string>& env,
                  const CalculationOptions& options = {});

// Rewrites the solver log at path as the text before the first "Time = <time>" preceded by white
// space (and ended by a non-digit), followed by one line end; an empty time cuts at the start.
// A log without such a line stays as it is.
void cutSolverLog(const std::string& path, const std::string& time);

// One call of the calculation run: its setup, job, environment, log directory and run number.
class CalculationRun
{
public:
    CalculationRun(DuvaneCase& session, DuvaneJob& job, int jobIndex, const NYRAInputfile& setup, std::string dir,
                   const std::map<std::string, std::string>& env, const CalculationOptions& options);

    int run();

private:
    bool running() const;
    // Notes whether a failed program was ended by a stop command; returns ok.
    bool noteStop(bool ok);
    // The result of the run with its stop reported: a program ended on request makes it 3.
    int stopReported(int result);
    // Says which points a run that ends early leaves unfinished; false when every one is finished.
    bool reportUnfinished();
    // Whether the study has points and each has its result on disk (its steady end, and its
    // transient end when the setup has transient points).
    bool everyPointFinished() const;
    // The transient time (s) of point p of speedline s, both from 1; 0 when the setup has none.
    double transientTime(int s, int p) const;
    // One child program with its pair of logs below L ("solve-out-" / "solve-err-" + logName).
    bool serial(const std::string& program, const std::vector<std::string>& args, const std::string& workDir,
                const std::string& logName, bool append = false);
    // y+ of each reached point end of speedline s, one run per time (a list of times would make
    // the function object overwrite all but the first table): yPlus.dat becomes yPlus_<end>.dat.
    bool yPlusOfPoints(const std::string& program, int s, const std::string& logName);
    bool parallel(const std::string& program, const std::vector<std::string>& args, const std::string& workDir,
                  const std::string& logName, bool append = false, bool capture = false);
    // Edits entries (path, value) of a case file of the session and writes it into the case directory.
    bool editCaseFile(const std::string& key, const std::vector<std::pair<std::string, std::string>>& entries);
    // The stopAt entry of a case file, empty when there is none.
    std::string stopAt(const std::string& key);
    // Empties the job's output, so that an observer sees only its own solver's lines.
    void clearOutput();

    int speedlineStart(int s) const;
    int speedlineEnd(int s) const;
    int pointEnd(int s, int p) const;
    int pointsOf(int s) const;

    // Returns -1 to go on with the next speedline, else the result of the call.
    int runSpeedline(int s);
    void setSpeedlineOmega(int s);
    void packStationary();
    // The transient points; -1 when the calculation goes on to its end.
    int runTransientPoints();
    // One transient point (s, p from 1): -1 to go on, else the result of the call.
    int runTransientPoint(int s, int p);
    void packTransient();
    // The failure of a solver run: the point the watch found diverged, or the point a floating-point
    // exception ended (in the standard error written after errorsBefore); none for any other failure.
    PointFailure solverFailure(const DivergenceWatch& watch, const std::string& logName, size_t errorsBefore) const;
    // Reports the failed point (s from 1) and keeps a result it wrote aside, out of the resumption.
    void failPoint(int s, const PointFailure& failure);
    // Reports the failed transient point (s, p from 1) and, when its solver ended by itself (a
    // resumption's start time given), keeps what it wrote at its last step aside.
    void failTransientPoint(int s, int p, const PointFailure& failure, const std::string& startTime);

    DuvaneCase& session;
    DuvaneJob& job;
    const NYRAInputfile& setup;
    std::string dir;
    std::string L;
    const std::map<std::string, std::string>& env;
    const CalculationOptions& options;
    int jobIndex;
    int P = 1;
    int S = 0;
    int N = 1;
    std::set<int> A, B;
    bool stopped = false;  // a program was ended by a stop command
    bool finishedStudy = false;  // every point had its result at the start: no run header is said
    std::vector<std::string> failedPoints;  // "#<s>.<p>" of the points that diverged
    std::vector<std::string> failedTransientPoints;
};
