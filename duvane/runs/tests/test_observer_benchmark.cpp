// Cost of the output pump and the stationary observer beside a real solver run, run by hand through
// benchmark-observer.sh (disabled in the normal test run). The solver runs through the job's
// runner, whose pump writes its output to the files and the job's stream: the pump's CPU is this
// process's own while the child runs. Then the solver log is fed through the job's output in one
// batch per second of the solver's wall time, with one efficiency probe's lines added to every
// iteration and its table read at every batch, as in a real run.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <ctime>
#include <iostream>
#include <fstream>
#include <mutex>
#include <sstream>

#include <sys/resource.h>
#include <unistd.h>

#include "ObserverFixture.hpp"
#include "os/Process.hpp"
#include "runs/StationaryObserver.hpp"
#include "util/Text.hpp"

using namespace runstest;

TEST(ObserverBenchmark, DISABLED_ParsingCostBesideTheSolver)
{
    const char* caseText = std::getenv("DUVANE_BENCH_CASE");
    const char* solverText = std::getenv("DUVANE_BENCH_SOLVER");
    ASSERT_TRUE(caseText && solverText) << "run through benchmark-observer.sh";
    const std::string caseDir = caseText, logPath = caseDir + "/log";

    // The solver through the runner, its output captured as a job captures it.
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const size_t eq = entry.find('=');
        if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + 1e-6 * double(t.tv_usec); };
    auto cpuOf = [&](int who) {
        rusage use{};
        ::getrusage(who, &use);
        return seconds(use.ru_utime) + seconds(use.ru_stime);
    };
    std::stringstream captured;
    std::mutex capturedLock;
    long long process = 0;
    const double selfBefore = cpuOf(RUSAGE_SELF), childrenBefore = cpuOf(RUSAGE_CHILDREN);
    const auto wallBegin = std::chrono::steady_clock::now();
    ASSERT_TRUE(os::execute(nullptr, process, 0, solverText, {}, env, caseDir, caseDir + "/all.log", "", logPath,
                            caseDir + "/err.log", true, &captured, &capturedLock));
    const double solverWall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBegin).count();
    const double pumpCpu = cpuOf(RUSAGE_SELF) - selfBefore, solverCpu = cpuOf(RUSAGE_CHILDREN) - childrenBefore;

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
    const double share = (pumpCpu + observerCpu) / solverCpu;
    std::cout << "iterations " << iterations << ", log lines " << lines.size() << ", log bytes " << captured.str().size()
              << ", wakes " << wakes << "\nsolver CPU " << solverCpu << " s (wall " << solverWall << " s), pump CPU "
              << pumpCpu << " s (" << 100 * pumpCpu / solverCpu << " %), observer CPU " << observerCpu << " s ("
              << 100 * observerCpu / solverCpu << " %)\npump + observer: " << 100 * share
              << " % of the solver's CPU (goal below 0.5 %)\n";
    EXPECT_LT(share, 0.005);
}
