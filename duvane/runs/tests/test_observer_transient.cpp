// The transient observer: start fields and sums of the progress record, pending residuals, the
// convergence step over the transient window, and the thread on a point's own directory.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "ObserverFixture.hpp"
#include "runs/ObserverThread.hpp"
#include "runs/TransientObserver.hpp"
#include "util/Text.hpp"

using namespace runstest;
namespace fs = std::filesystem;

namespace {

// The lines of one time step ending at t, with one efficiency probe.
std::vector<std::string> step(double t, double efficiency = 0.8, double dt = 0.025)
{
    // The order follows a step's own output: deltaT opens it, Time follows, and the solver and
    // probe lines come after. "Time = " carries the end of the step. The residual 0.25 and the 3
    // outer iterations are fixed, so tests can look for them by value.
    return {"Courant Number mean: 0.1 max: 0.5",
            "deltaT = " + tostring(dt),
            "Time = " + tostring(t),
            "PIMPLE: converged in 3 iterations",
            "smoothSolver:  Solving for Ux, Initial residual = 0.25, Final residual = 0.001, No Iterations 2",
            " volumetricFlowIn [m3/s] = 0.1",
            " volumetricFlowOut [m3/s] = 0.1",
            " efficiency [-] = " + tostring(efficiency)};
}

// Indexed like the schedule, by speedline and then point. It replaces the end times in the setup
// instead of adding to them, so the shape passed here should match the one given to schedule().
void times(TestSetup& setup, const std::vector<std::vector<double>>& endTimes)
{
    setup.transientTimes.clear();
    for (const auto& line : endTimes) {
        setup.transientTimes.emplace_back();
        for (double t : line) setup.transientTimes.back().push_back(DimensionedTime(t));
    }
}

// Keeps just the command word and takes no lock. With a threaded observer, read words only after
// finish(). The command captures this, so the recorder has to outlive the state or thread that
// calls it.
struct Recorder
{
    ObserverPacing::Command command()
    {
        return [this](DuvaneCase&, int, std::string, std::string word) {
            words.push_back(word);
            return 0;
        };
    }
    std::vector<std::string> words;
};

// Drops the number that comes with each message, so these tests check wording and count only.
std::vector<std::string> texts(Session& s)
{
    std::vector<std::string> all;
    for (const auto& message : s.messages()) all.push_back(message.second);
    return all;
}

}  // namespace

TEST(TransientObserver, StartFieldsAndTimeSums)
{
    TestSetup setup;
    setup.schedule({{100, 100}, {100}});
    times(setup, {{0.5, 0.25}, {1.0}});
    Session s;
    // Handed to the state, which writes the time of convergence into it; it therefore has to live
    // as long as the state does.
    double converged = 0;
    JobProgress& progress = s.job->progress;
    {
        // Speedline 1, point 0 (both count from zero) is the last point of the run. The end times
        // are filled in by construction, before any output: 1.0 for the point and its speedline,
        // 0.5 + 0.25 + 1.0 = 1.75 for the run.
        TransientObserverState state(s.session, setup, s.caseDir, s.caseDir + "logRun/", *s.job, s.index, 1, 0,
                                     converged);
        EXPECT_EQ(progress.transientSpeedline, 1);
        EXPECT_EQ(progress.transientPoint, 0);
        EXPECT_EQ(progress.transientPointEndTime, 1.0f);
        EXPECT_EQ(progress.transientSpeedlineEndTime, 1.0f);
        EXPECT_EQ(progress.transientEndTime, 1.75f);
        state.processBatch(step(0.25), 10);
        EXPECT_EQ(progress.transientPointTime, 0.25f);
        EXPECT_EQ(progress.transientSpeedlineTime, 0.25f);
        // The run's time counts the whole of speedline 0 as done: 0.5 + 0.25, plus 0.25 in this
        // point.
        EXPECT_EQ(progress.transientTime, 1.0f);
        // rate 10 s per 0.25 simulated seconds.
        EXPECT_EQ(progress.transientPointElapsed, 10);
        // 0.75 simulated seconds are left at 10 / 0.25 = 40 s each, so 30 s. Nothing follows this
        // point, which is why the speedline and the run show the same remainder.
        EXPECT_EQ(progress.transientPointRemaining, 30);
        EXPECT_EQ(progress.transientSpeedlineRemaining, 30);
        EXPECT_EQ(progress.transientRemaining, 30);
    }
    // The second point of speedline 0 before its first time line: the earlier point's time counts,
    // no estimate yet; the stationary fields stay untouched.
    Session t;
    progress.zero();
    TransientObserverState second(t.session, setup, t.caseDir, t.caseDir + "logRun/", *t.job, t.index, 0, 1,
                                  converged);
    // Without a time line the 5 s passed in are not recorded as elapsed. The sums still move to
    // 0.5, the end time of the point before.
    second.processBatch({"Courant Number mean: 0 max: 0", "Starting time loop"}, 5);
    EXPECT_EQ(t.job->progress.transientPointTime, 0.0f);
    EXPECT_EQ(t.job->progress.transientSpeedlineTime, 0.5f);
    EXPECT_EQ(t.job->progress.transientTime, 0.5f);
    EXPECT_EQ(t.job->progress.transientPointElapsed, 0);
    EXPECT_EQ(t.job->progress.totalIteration, 0);
}

TEST(TransientObserver, ResidualsStepTimeAndOuterIterations)
{
    TestSetup setup;
    setup.schedule({{100}});
    times(setup, {{1.0}});
    Session s;
    double converged = 0;
    TransientObserverState state(s.session, setup, s.caseDir, s.caseDir + "logRun/", *s.job, s.index, 0, 0, converged);
    state.processBatch(step(0.025), 1);
    // Residuals stay pending while their step may still print more, whereas the step width and the
    // outer iterations are published at once. The deltaT line of the following step releases them.
    EXPECT_TRUE(s.job->residuals.empty());
    EXPECT_EQ(s.job->monitored.at("deltaT"), 0.025f);
    EXPECT_EQ(s.job->monitored.at("outer_iter"), 3.0f);
    state.processBatch({"deltaT = 0.05"}, 1);
    EXPECT_EQ(s.job->residuals.at("Ux"), 0.25f);
}

TEST(TransientObserver, ConvergenceOverTheTransientWindow)
{
    // 0.075 s, or one revolution of 0.08 s at the speedline's speed (not 2 pi seconds).
    for (const bool revolutions : {false, true}) {
        SCOPED_TRACE(revolutions ? "1_revolutions" : "0.075 s");
        TestSetup setup;
        setup.schedule({{100, 100, 100}});
        times(setup, {{1, 1, 1}});
        setup.efficiencyChecks({true});
        setup.convergenceCheck = true;
        setup.convergenceCheckTolerance = 0.01;
        setup.transientWindow = revolutions ? DimensionedTime("1_revolutions") : DimensionedTime(0.075);
        // One revolution takes 2 pi / speed, here 0.08 s. At t = 0.1 the second to last time is
        // 0.075, which exceeds neither window; at t = 0.125 it is 0.1, which exceeds both.
        setup.minimumAngularSpeed = {2 * M_PI / 0.08};
        Session s;
        double converged = 0;
        Recorder next;
        TransientObserverState state(s.session, setup, s.caseDir, s.caseDir + "logRun/", *s.job, s.index, 0, 2,
                                     converged, next.command());
        // Steps of 0.025 s: the second to last time exceeds either window first at t = 0.125.
        for (int k = 1; k <= 4; ++k) {
            state.processBatch(step(0.025 * k), 1);
            state.endOfCycle();
            EXPECT_TRUE(next.words.empty()) << k;
        }
        state.processBatch(step(0.125), 1);
        state.endOfCycle();
        EXPECT_EQ(next.words, (std::vector<std::string>{"next"}));
        EXPECT_EQ(converged, 0.125);
        EXPECT_EQ(texts(s), (std::vector<std::string>{"Working point #3 converged after 0.125 simulated seconds!"}));
        // Converged once: no later test moves the time.
        state.processBatch(step(0.15), 1);
        state.endOfCycle();
        EXPECT_EQ(converged, 0.125);
        EXPECT_EQ(next.words.size(), 1u);
    }
}

// A stop request ends the point at its latest time, said once; the settled window is not tested.
TEST(TransientObserver, StopRequestIsReportedAsAStop)
{
    TestSetup setup;
    setup.schedule({{100, 100}});
    times(setup, {{1, 1}});
    setup.efficiencyChecks({true});
    setup.convergenceCheck = true;
    setup.convergenceCheckTolerance = 0.01;
    setup.transientWindow = DimensionedTime(0.075);
    Session s;
    double converged = 0;
    Recorder next;
    TransientObserverState state(s.session, setup, s.caseDir, s.caseDir + "logRun/", *s.job, s.index, 0, 1,
                                 converged, next.command());
    // With no time line read yet there is no time to report, so a stop at this stage stays silent.
    s.job->running = false;
    state.endOfCycle();
    EXPECT_TRUE(texts(s).empty());
    // These five steps would pass the convergence test in a running job, so the missing "next" and
    // the untouched time are due to the stop alone.
    for (int k = 1; k <= 5; ++k) state.processBatch(step(0.025 * k), 1);
    state.endOfCycle();
    state.endOfCycle();
    EXPECT_TRUE(next.words.empty());
    EXPECT_EQ(converged, 0.0);
    EXPECT_EQ(texts(s), (std::vector<std::string>{"Working point #2 stopped after 0.125 simulated seconds."}));
}

TEST(TransientObserver, NoConvergenceWithoutEvidence)
{
    // Every row withholds one condition. The stepped rows run to t = 1.0, short of their end time
    // of 2.0, so the end time cannot be what prevents "next" there. For the 1 s window the second
    // to last time gets only to 0.975.
    struct Case
    {
        const char* what;
        double window;
        double endTime;
        bool nan;
    } cases[] = {
        {"window 1 s not yet passed", 1.0, 2.0, false},
        {"window 0", 0.0, 2.0, false},
        {"NaN efficiency", 0.05, 2.0, true},
        {"end time reached exactly", 0.05, 0.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSetup setup;
        setup.schedule({{100}});
        times(setup, {{c.endTime}});
        setup.efficiencyChecks({true});
        setup.convergenceCheck = true;
        setup.convergenceCheckTolerance = 0.01;
        setup.transientWindow = DimensionedTime(c.window);
        Session s;
        double converged = 0;
        Recorder next;
        TransientObserverState state(s.session, setup, s.caseDir, s.caseDir + "logRun/", *s.job, s.index, 0, 0,
                                     converged, next.command());
        // Ending a cycle after each step would let the point converge long before 0.5, as its
        // window is just 0.05 s. With one batch the only test falls at t = 0.5, where the point is
        // over anyway.
        if (c.endTime == 0.5) {
            // All steps up to the end time arrive in one batch: the test at the end time is skipped.
            std::vector<std::string> lines;
            for (int k = 1; k <= 20; ++k)
                for (const std::string& line : step(0.025 * k)) lines.push_back(line);
            state.processBatch(lines, 1);
            EXPECT_EQ(s.job->progress.transientPointTime, 0.5f);
            state.endOfCycle();
        } else {
            for (int k = 1; k <= 40; ++k) {
                state.processBatch(step(0.025 * k, c.nan ? std::nan("") : 0.8), 1);
                state.endOfCycle();
            }
        }
        EXPECT_TRUE(next.words.empty());
        EXPECT_EQ(converged, 0.0);
    }
}

// The thread reads the point's own tables below transient/<s+1>_<p+1>, writes the speedline's
// timing file and hands the time of convergence back after finish().
TEST(TransientObserverThread, PointDirectoryTimingAndConvergedTime)
{
    TestSetup setup;
    setup.schedule({{100}, {100, 100}});
    times(setup, {{1}, {1, 1}});
    setup.efficiencyChecks({true}, true);
    setup.convergenceCheck = true;
    setup.convergenceCheckTolerance = 0.01;
    setup.transientWindow = DimensionedTime(0.05);
    Session s;
    fs::create_directories(s.caseDir + "logRun");
    // The table says 0.81 while the log lines say 0.8, so the monitored value below can only have
    // come from this file.
    testsupport::write_file(s.caseDir + "transient/2_2/postProcessing/efficiency-0/0/efficiency.csv",
                            "#       time,                 efficiency[-],\n         0.1,                          0.81,\n");
    Stepper stepper;
    ObserverPacing pacing;
    pacing.sleep = stepper.sleep();
    // One wake both parses the text and ends the cycle, so a single advance covers the table, the
    // timing file and the convergence test.
    pacing.wakesPerCycle = 1;
    Recorder next;
    pacing.command = next.command();
    ObserverThread observer;
    // The case directory is passed without its trailing slash, yet the table and the timing file
    // must still be found beneath it.
    observer.startTransient(s.session, setup, s.caseDir.substr(0, s.caseDir.size() - 1), s.index, 1, 1, pacing);
    stepper.waitStarted();
    std::string text;
    for (int k = 1; k <= 6; ++k)
        for (const std::string& line : step(0.025 * k)) text += line + "\n";
    s.feed(text);
    stepper.advance(1);
    EXPECT_EQ(s.job->monitored.at("1_efficiency[-]"), 0.81f);
    // The timing file is numbered by the speedline counted from zero, unlike the point's directory
    // 2_2, which counts from one.
    EXPECT_TRUE(fs::exists(s.caseDir + "logRun/timing-1"));
    stepper.end();
    observer.finish();
    EXPECT_EQ(next.words, (std::vector<std::string>{"next"}));
    // The window is first passed at t = 0.1, but the test runs at the end of the cycle, when all
    // six steps are in, so the latest time 0.15 is reported.
    EXPECT_FLOAT_EQ(observer.convergedTime(), 0.15);
}
