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

// Warns of the points of each speedline that ended before their iterations (the convergence
// check, a stop) and whose window reached into the first half of the rows they wrote.
void warnOfShortenedPoints(const NYRAInputfile& setup, const std::string& efficiencyDir);

}  // namespace report
