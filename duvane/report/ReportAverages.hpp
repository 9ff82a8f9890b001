#pragma once
// The steady averages of a report taken again from the rows of the merged tables with the setup's
// averaging window, so that a report made after the window changed shows what its warnings say.
#include <string>
#include <vector>

class NYRAInputfile;

namespace report {

// Rewrites the average columns of the merged series (every second column after the iteration)
// and of its final table, speedline by speedline, as the function objects average: the running
// means over the window's newest rows, a window longer than half the point shortened to the
// newest half so far, and at the point's end the newest rows of those that ran, at most half.
void reaverageSteadySeries(const NYRAInputfile& setup, const std::string& seriesDir, const std::string& series,
                           const std::string& extension);

// The rows of each point of speedline s (from 1) in a merged steady series; empty without table.
std::vector<int> pointRows(const NYRAInputfile& setup, const std::string& seriesDir, const std::string& series,
                           const std::string& extension, int s);

// Where the rows of each transient point of speedline s (from 1) lie in a merged transient
// series: times as the series has them (each point's offset by those before it).
struct TransientPointRows
{
    int rows = 0;          // its rows in the series
    double start = 0;      // the time it started at
    double reached = 0;    // the time of its newest row
    double duration = 0;   // its transient time
    double averagedFrom = 0;  // the oldest time its final averages cover
    bool endedEarly = false;  // its newest row lies more than half a step before its time
};
std::vector<TransientPointRows> transientPointRows(const NYRAInputfile& setup, const std::string& seriesDir,
                                                   const std::string& series, const std::string& extension, int s);

// Rewrites the average columns of a merged transient series and of its final table, as the function
// objects average over the setup's transientWindow: the running means of the rows in the window
// before each row, a window longer than half its point shortened to the newest half of the point's
// time so far, and at the point's end the rows of the window before its newest row, at most the
// newest half of its time. A point's rows are those up to its own final row, never the next point's.
void reaverageTransientSeries(const NYRAInputfile& setup, const std::string& seriesDir, const std::string& series,
                              const std::string& extension);

// Warns of the points of each speedline that ended before their iterations (the convergence
// check, a stop) and whose window reached into the first half of the rows they wrote.
void warnOfShortenedPoints(const NYRAInputfile& setup, const std::string& efficiencyDir);

}  // namespace report
