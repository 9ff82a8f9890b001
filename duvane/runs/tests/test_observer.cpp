// The stationary observer: progress, estimates and the convergence step on a driven state, and
// the thread against scripted output, a stepped clock and a fake solver run by the job.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <thread>

#include "ObserverFixture.hpp"
#include "os/Platform.hpp"
#include "runs/ObserverThread.hpp"
#include "runs/StationaryObserver.hpp"
#include "runtime/MessageStream.hpp"

using namespace runstest;
namespace fs = std::filesystem;

namespace {

// The lines a solver with P efficiency probes prints for one iteration.
std::vector<std::string> iteration(int k, int probes = 1, double efficiency = 0.8, double in = 0.1, double out = 0.1)
{
    std::vector<std::string> lines{"Time = " + std::to_string(k), "",
                                   "GAMG:  Solving for p, Initial residual = 0.5, Final residual = 0.01, No Iterations 3"};
    for (int q = 0; q < probes; ++q) {
        lines.push_back(" volumetricFlowIn [m3/s] = " + std::to_string(in));
        lines.push_back(" volumetricFlowOut [m3/s] = " + std::to_string(out));
        lines.push_back(" efficiency [-] = " + std::to_string(efficiency));
    }
    lines.push_back("ExecutionTime = 0.5 s  ClockTime = 1 s");
    return lines;
}

std::vector<std::string> iterations(int from, int to, int probes = 1, double efficiency = 0.8)
{
    std::vector<std::string> lines;
    for (int k = from; k <= to; ++k)
        for (std::string& line : iteration(k, probes, efficiency)) lines.push_back(std::move(line));
    return lines;
}

struct Recorder
{
    ObserverPacing::Command command()
    {
        return [this](DuvaneCase&, int job, std::string dir, std::string word) {
            std::lock_guard<std::mutex> guard(lock);
            calls.push_back(word + " " + std::to_string(job) + " " + dir);
            return 0;
        };
    }
    std::vector<std::string> taken()
    {
        std::lock_guard<std::mutex> guard(lock);
        return calls;
    }
    std::mutex lock;
    std::vector<std::string> calls;
};

std::vector<std::string> infos(Session& s)
{
    std::vector<std::string> texts;
    for (const auto& message : s.messages()) texts.push_back(std::to_string(message.first) + " " + message.second);
    return texts;
}

// A setup whose points are tested for convergence (tolerance 0.01) over the window, with one
// efficiency probe.
void testConvergence(TestSetup& setup, const std::vector<std::vector<int>>& counts, int window, bool check = true)
{
    setup.schedule(counts);
    setup.efficiencyChecks({check});
    setup.convergenceCheck = true;
    setup.convergenceCheckTolerance = 0.01;
    setup.averagingWindow = window;
}

}  // namespace

TEST(StationaryObserver, ProgressOfTwoSpeedlines)
{
    TestSetup setup;
    setup.schedule({{500, 500}, {500, 500}});
    Session s;
    JobProgress& progress = s.job->progress;
    StationaryObserverState line0(s.session, setup, s.caseDir, s.caseDir + "logRun/", *s.job, s.index, 0);
    EXPECT_EQ(progress.totalEndIteration, 2500);
    line0.processBatch({"Time = 700"}, 100);
    EXPECT_EQ(progress.totalIteration, 700);
    EXPECT_EQ(progress.speedline, 0);
    EXPECT_EQ(progress.point, 1);
    EXPECT_EQ(progress.pointIteration, 200);
    EXPECT_EQ(progress.pointIterations, 500);
    EXPECT_EQ(progress.speedlineIteration, 700);
    EXPECT_EQ(progress.speedlineIterations, 1000);
    EXPECT_EQ(progress.speedlineElapsed, 100);
    // rate = 100 s / 2 entries; 300 iterations of this speedline and 1000 of the next are left.
    EXPECT_EQ(progress.totalRemaining, 1300 * 50);
    EXPECT_EQ(progress.speedlineRemaining, 300 * 50);
    EXPECT_EQ(progress.pointRemaining, 300 * 50);

    StationaryObserverState line1(s.session, setup, s.caseDir, s.caseDir + "logRun/", *s.job, s.index, 1);
    line1.processBatch({"Time = 1700"}, 10);
    EXPECT_EQ(progress.speedline, 1);
    EXPECT_EQ(progress.point, 0);
    EXPECT_EQ(progress.pointIteration, 200);
    EXPECT_EQ(progress.speedlineIteration, 200);
    EXPECT_EQ(progress.totalRemaining, 800 * 5);

    // An iteration beyond the speedline's last point leaves the point fields as they were.
    line1.processBatch({"Time = 2600"}, 10);
    EXPECT_EQ(progress.totalIteration, 2600);
    EXPECT_EQ(progress.point, 0);
    EXPECT_EQ(progress.pointIteration, 200);
}

TEST(StationaryObserver, PointEstimateFromParsedIterations)
{
    TestSetup setup;
    setup.schedule({{500}});
    Session s;
    StationaryObserverState state(s.session, setup, s.caseDir, s.caseDir + "logRun/", *s.job, s.index, 0);
    std::vector<std::string> lines;
    for (int k = 1; k <= 200; ++k) lines.push_back("Time = " + std::to_string(k));
    state.processBatch(lines, 100.7);
    // 100 s after 200 parsed iterations: rate 100/201, 300 iterations left.
    EXPECT_EQ(s.job->progress.speedlineElapsed, 100);
    EXPECT_EQ(s.job->progress.pointRemaining, 149);
}

TEST(StationaryObserver, LatestCompleteIterationWaitsForEveryProbe)
{
    TestSetup setup;
    setup.schedule({{500}});
    setup.efficiencyChecks({false, false});
    Session s;
    StationaryObserverState state(s.session, setup, s.caseDir, s.caseDir + "logRun/", *s.job, s.index, 0);
    std::vector<std::string> lines = iterations(100, 100, 2);
    for (const std::string& line : iteration(101, 1)) lines.push_back(line);
    state.processBatch(lines, 1);
    EXPECT_EQ(s.job->progress.totalIteration, 100);
    state.processBatch({" volumetricFlowIn [m3/s] = 0.1", " volumetricFlowOut [m3/s] = 0.1", " efficiency [-] = 0.8"}, 1);
    EXPECT_EQ(s.job->progress.totalIteration, 101);
    EXPECT_EQ(s.job->residuals.at("p"), 0.5f);
}

TEST(StationaryObserver, ConvergedPointSendsNext)
{
    TestSetup setup;
    testConvergence(setup, {{500, 500}}, 100);
    Session s;
    Recorder next;
    StationaryObserverState state(s.session, setup, s.caseDir, s.caseDir + "logRun/", *s.job, s.index, 0,
                                  next.command());
    // Second point: iterations 501 to 600 make 101 entries with the leading 0, one short of a test.
    state.times = {0};
    state.processBatch(iterations(501, 600), 1);
    state.endOfCycle();
    EXPECT_TRUE(next.taken().empty());
    state.processBatch(iteration(601), 1);
    state.endOfCycle();
    EXPECT_EQ(next.taken(), (std::vector<std::string>{"next " + std::to_string(s.index) + " " + s.caseDir}));
    EXPECT_EQ(infos(s), (std::vector<std::string>{"1 Working point #2 converged after 101 iterations!"}));
    // The same iteration is not tested twice.
    state.endOfCycle();
    EXPECT_EQ(next.taken().size(), 1u);
}

// A stop request ends the point: a window that would pass the test is not tested, and the
// point's stop is said once (not before its first iteration).
TEST(StationaryObserver, StopRequestIsReportedAsAStop)
{
    TestSetup setup;
    testConvergence(setup, {{500, 500}}, 100);
    Session s;
    Recorder next;
    StationaryObserverState state(s.session, setup, s.caseDir, s.caseDir + "logRun/", *s.job, s.index, 0,
                                  next.command());
    s.job->running = false;
    state.endOfCycle();
    EXPECT_TRUE(infos(s).empty());
    state.processBatch(iterations(501, 601), 1);
    state.endOfCycle();
    state.endOfCycle();
    EXPECT_TRUE(next.taken().empty());
    EXPECT_EQ(infos(s), (std::vector<std::string>{"1 Working point #2 stopped after 101 iterations."}));
}

TEST(StationaryObserver, NoNextWithoutEvidence)
{
    struct Case
    {
        const char* what;
        int window;
        int nanFrom;  // first iteration whose efficiency is NaN, 0 for none
        bool checkFlag;
    } cases[] = {
        {"NaN efficiency", 5, 1, true},
        {"averaging window 0", 0, 0, true},
        {"averaging window 1: a sample is its own mean", 1, 0, true},
        {"no probe with the check", 5, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSetup setup;
        testConvergence(setup, {{500}}, c.window, c.checkFlag);
        Session s;
        Recorder next;
        StationaryObserverState state(s.session, setup, s.caseDir, s.caseDir + "logRun/", *s.job, s.index, 0,
                                      next.command());
        for (int k = 1; k <= 12; ++k) {
            state.processBatch(iteration(k, 1, c.nanFrom && k >= c.nanFrom ? std::nan("") : 0.8), 1);
            state.endOfCycle();
        }
        EXPECT_TRUE(next.taken().empty());
        EXPECT_TRUE(infos(s).empty());
    }
}

// A point whose last iteration has been reached ends anyway: it is not tested.
TEST(StationaryObserver, NoTestAtThePointsLastIteration)
{
    TestSetup setup;
    testConvergence(setup, {{12, 12}}, 5);
    Session s;
    Recorder next;
    StationaryObserverState state(s.session, setup, s.caseDir, s.caseDir + "logRun/", *s.job, s.index, 0,
                                  next.command());
    state.processBatch(iterations(1, 12), 1);
    EXPECT_EQ(s.job->progress.pointIteration, 12);
    state.endOfCycle();
    EXPECT_TRUE(next.taken().empty());
}

// Right after a point change the window still holds the previous point's settled samples: the new
// point is tested only once the window lies inside it, and a point is sent "next" once.
TEST(StationaryObserver, WindowLiesInsideTheCurrentPoint)
{
    TestSetup setup;
    testConvergence(setup, {{12, 12}}, 5);
    Session s;
    Recorder next;
    StationaryObserverState state(s.session, setup, s.caseDir, s.caseDir + "logRun/", *s.job, s.index, 0,
                                  next.command());
    for (int k = 1; k <= 17; ++k) {
        state.processBatch(iteration(k, 1, k <= 12 ? 0.5 : 0.8), 1);
        if (k > 12) state.endOfCycle();
    }
    EXPECT_TRUE(next.taken().empty());
    state.processBatch(iteration(18), 1);  // six iterations into point 2: the window covers 13 to 17
    state.endOfCycle();
    state.processBatch(iteration(19), 1);
    state.endOfCycle();
    EXPECT_EQ(next.taken().size(), 1u);
    EXPECT_EQ(infos(s), (std::vector<std::string>{"1 Working point #2 converged after 6 iterations!"}));
}

// The thread, stepped wake by wake: lines split over wakes, the timing file after every 60 wakes and
// once more after the stop flag, then the end.
TEST(StationaryObserverThread, WakesCyclesAndStop)
{
    TestSetup setup;
    setup.schedule({{500}});
    Session s;
    fs::create_directories(s.caseDir + "logRun");
    Stepper stepper;
    ObserverPacing pacing;
    pacing.sleep = stepper.sleep();
    StopSignal stop;
    std::thread observer([&] {
        StationaryObserver(s.session, setup, s.caseDir, s.caseDir + "logRun/", s.index, 0, stop, pacing);
        stepper.end();
    });
    const std::string timing = s.caseDir + "logRun/timing-0";
    stepper.waitStarted();
    s.feed("Time = 1\nTi");
    stepper.advance(1);
    EXPECT_EQ(s.job->progress.totalIteration, 1);
    s.feed("me = 2");
    stepper.advance(1);
    EXPECT_EQ(s.job->progress.totalIteration, 1);
    s.feed("\n");
    stepper.advance(1);
    EXPECT_EQ(s.job->progress.totalIteration, 2);
    stepper.advance(56);
    EXPECT_FALSE(fs::exists(timing));
    stepper.advance(1);  // wake 60 ends the cycle
    EXPECT_TRUE(fs::exists(timing));
    fs::remove(timing);
    stepper.advance(59);
    EXPECT_FALSE(fs::exists(timing));
    stepper.advance(1);
    EXPECT_TRUE(fs::exists(timing));
    fs::remove(timing);
    stepper.advance(10);
    stop.set();
    stepper.advance(1);  // the wake in which stop is seen, then the last estimate
    observer.join();
    EXPECT_TRUE(fs::exists(timing));
    EXPECT_EQ(stepper.wakes(), 131);
    EXPECT_TRUE(s.messages().empty());
}

// Finishing an observer in the middle of its one-second sleep wakes it at once: the run's next
// program does not wait for the sleep to run out.
TEST(StationaryObserverThread, FinishWakesTheSleepingObserverAtOnce)
{
    TestSetup setup;
    setup.schedule({{500}});
    Session s;
    fs::create_directories(s.caseDir + "logRun");
    for (int transient = 0; transient < 2; ++transient) {
        SCOPED_TRACE(transient ? "transient" : "stationary");
        ObserverThread observer;
        if (transient)
            observer.startTransient(s.session, setup, s.caseDir, s.index, 0, 0);
        else
            observer.startStationary(s.session, setup, s.caseDir, s.index, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        const auto start = std::chrono::steady_clock::now();
        observer.finish();
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
        EXPECT_LT(waited.count(), 0.1);
        EXPECT_FALSE(observer.started());
    }
}

TEST(StationaryObserverThread, EndsAtOnceWithoutARunningJob)
{
    TestSetup setup;
    setup.schedule({{500}, {300}});
    Session s;
    s.job->running = false;
    StopSignal stop;
    ObserverPacing pacing;
    pacing.sleep = [] { ADD_FAILURE() << "no wake expected"; };
    StationaryObserver(s.session, setup, s.caseDir, s.caseDir + "logRun/", s.index, 0, stop, pacing);
    JobProgress expected;
    expected.totalEndIteration = 900;  // second speedline: 500 + gcd 100 to 900
    unsigned char a[128], b[128];
    s.job->progress.copyTo(a);
    expected.copyTo(b);
    EXPECT_EQ(std::memcmp(a, b, 128), 0);
    // A job index that names no job: nothing happens.
    StationaryObserver(s.session, setup, s.caseDir, s.caseDir + "logRun/", s.index + 5, 0, stop, pacing);
}

// A fake solver run by the job, its output captured: the observer publishes its residuals and the
// efficiency table it writes, says nothing while the table is missing, and ends the settled point
// with "next" (the fake solver stops when it sees the file that the command writes).
TEST(StationaryObserverThread, FakeSolverThroughTheJob)
{
    TestSetup setup;
    // A long point: it ends early once settled, so its length only widens the margin.
    setup.schedule({{4000}});
    setup.efficiencyChecks({true}, true);
    setup.convergenceCheck = true;
    setup.convergenceCheckTolerance = 0.01;
    setup.averagingWindow = 5;
    Session s;
    fs::create_directories(s.caseDir + "logRun");
    const std::string solver = s.caseDir + "fakeSolver";
    testsupport::write_file(solver, R"(#!/usr/bin/env python3
import os, sys, time
table = 'postProcessing/efficiency-0/0/efficiency.csv'
for k in range(1, 4001):
    if os.path.exists('next'):
        print('next seen at', k - 1)
        sys.exit(0)
    print('Time = %d\n' % k)
    print('smoothSolver:  Solving for Ux, Initial residual = %g, Final residual = 0.001, No Iterations 2' % (1.0 / k))
    print(' volumetricFlowIn [m3/s] = 0.1')
    print(' volumetricFlowOut [m3/s] = 0.1')
    print(' efficiency [-] = 0.8')
    if k == 3:
        os.makedirs(os.path.dirname(table))
        with open(table, 'w') as f:
            f.write('#' + '%11s' % 'time' + ',' + '%30s' % 'efficiency[-]' + ',' + '%30s' % 'efficiency-avg[-]' + ',\n')
    if k >= 3:
        with open(table, 'a') as f:
            f.write('%12d,%30g,%30g,\n' % (k, 0.8, 0.79))
    print('ExecutionTime = 0.01 s  ClockTime = 0 s\n', flush=True)
    time.sleep(0.01)
print('End')
)");
    fs::permissions(solver, fs::perms::owner_all);
    Recorder next;
    ObserverPacing pacing;
    pacing.wake = std::chrono::milliseconds(20);
    pacing.wakesPerCycle = 2;
    const std::string caseDir = s.caseDir;
    pacing.command = [&next, caseDir](DuvaneCase& session, int job, std::string dir, std::string word) {
        testsupport::write_file(caseDir + "next", "");
        return next.command()(session, job, dir, word);
    };
    ObserverThread observer;
    observer.startStationary(s.session, setup, s.caseDir, s.index, 0, pacing);
    std::map<std::string, std::string> env{{"PATH", "/usr/bin:/bin"}};
    ASSERT_TRUE(s.job->executeSerial(solver, {}, env, s.caseDir, s.caseDir + "logRun/all.log", "",
                                     s.caseDir + "logRun/solve-out-01.log", s.caseDir + "logRun/solve-err-01.log",
                                     DuvaneJob::LogOverwrite, DuvaneJob::OutCapture));
    observer.finish();
    ASSERT_EQ(next.taken().size(), 1u);  // once per point, though the solver sees it a little later
    EXPECT_EQ(next.taken()[0], "next " + std::to_string(s.index) + " " + s.caseDir);
    EXPECT_LT(s.job->progress.totalIteration, 4000);
    EXPECT_EQ(s.job->monitored.at("1_efficiency[-]"), 0.8f);
    EXPECT_EQ(s.job->monitored.at("1_efficiency-avg[-]"), 0.79f);
    EXPECT_GT(s.job->residuals.at("Ux"), 0.0f);
    const std::vector<std::string> said = infos(s);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].rfind("1 Working point #1 converged after ", 0), 0u) << said[0];
    EXPECT_TRUE(fs::exists(s.caseDir + "logRun/timing-0"));
}
