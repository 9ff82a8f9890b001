// Cost of the stationary observer beside a real solver run, run by hand through
// benchmark-observer.sh (disabled in the normal test run). The solver log is fed through the job's
// output in one batch per second of the solver's wall time, with one efficiency probe's lines added
// to every iteration and its table read at every batch, as in a real run.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <iostream>
#include <fstream>

#include "ObserverFixture.hpp"
#include "runs/StationaryObserver.hpp"
#include "util/Text.hpp"

using namespace runstest;

TEST(ObserverBenchmark, DISABLED_ParsingCostBesideTheSolver)
{
    const char* logPath = std::getenv("DUVANE_BENCH_LOG");
    const char* cpuText = std::getenv("DUVANE_BENCH_SOLVER_CPU");
    const char* wallText = std::getenv("DUVANE_BENCH_SOLVER_WALL");
    ASSERT_TRUE(logPath && cpuText && wallText) << "run through benchmark-observer.sh";
    const double solverCpu = std::stod(cpuText), solverWall = std::stod(wallText);

    std::vector<std::string> lines;
    int iterations = 0;
    {
        std::ifstream in(logPath);
        ASSERT_TRUE(in.good()) << logPath;
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("ExecutionTime = ", 0) == 0) {
                ++iterations;
                lines.push_back(" volumetricFlowIn [m3/s] = 0.1");
                lines.push_back(" volumetricFlowOut [m3/s] = 0.1");
                lines.push_back(iterations % 2 ? " efficiency [-] = 0.8" : " efficiency [-] = 0.81");
            }
            lines.push_back(line);
        }
    }
    ASSERT_GT(iterations, 0);

    TestSetup setup;
    setup.schedule({{iterations + 1}});
    setup.efficiencyChecks({true}, true);
    setup.convergenceCheck = true;
    setup.convergenceCheckTolerance = 1e-3;  // never met by the alternating efficiency: every cycle tests the window
    setup.averagingWindow = 100;
    Session s;
    std::string table = "#" + format("%11s", "time") + "," + format("%30s", "efficiency[-]") + ",\n";
    for (int k = 1; k <= iterations; ++k) table += format("%12d", k) + "," + format("%30g", 0.8) + ",\n";
    testsupport::write_file(s.caseDir + "postProcessing/efficiency-0/0/efficiency.csv", table);
    testsupport::write_file(s.caseDir + "logRun/.keep", "");

    const int wakes = std::max(1, static_cast<int>(solverWall + 0.5));
    StationaryObserverState state(s.session, setup, s.caseDir, s.caseDir + "logRun/", *s.job, s.index, 0,
                                  [](DuvaneCase&, int, std::string, std::string) { return 0; });
    SolverOutputReader reader;
    const std::clock_t begin = std::clock();
    size_t next = 0;
    for (int wake = 1; wake <= wakes; ++wake) {
        const size_t until = lines.size() * static_cast<size_t>(wake) / static_cast<size_t>(wakes);
        std::string text;
        for (; next < until; ++next) text += lines[next] + "\n";
        s.feed(text);
        const std::vector<std::string> batch = reader.take(*s.job);
        if (!batch.empty()) state.processBatch(batch, wake);
        if (wake % 60 == 0 || wake == wakes) state.endOfCycle();
    }
    const double observerCpu = static_cast<double>(std::clock() - begin) / CLOCKS_PER_SEC;
    EXPECT_EQ(s.job->progress.totalIteration, iterations);
    const double share = observerCpu / solverCpu;
    std::cout << "iterations " << iterations << ", log lines " << lines.size() << ", wakes " << wakes
              << "\nsolver CPU " << solverCpu << " s, observer CPU " << observerCpu << " s, share "
              << 100 * share << " %\n";
    EXPECT_LT(share, 0.01);
}
