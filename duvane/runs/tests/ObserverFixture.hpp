#pragma once
// Shared pieces of the observer, parsing and convergence tests: a setup model filled by the test,
// a session with one job whose output the test writes, and a stepper that drives an observer's wakes.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "TestSupport.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/DuvaneJob.hpp"
#include "setup/NYRAFile.hpp"

namespace runstest {

inline std::string fixture(const std::string& name)
{
    return std::string(DUVANE_SOURCE_DIR) + "/duvane/runs/tests/fixtures/runsobs/" + name;
}

// A setup model without defaults file; the test sets the values it needs.
class TestSetup : public DUVA::NYRAFile
{
public:
    // The values the observers read start empty, whatever the installed defaults hold.
    TestSetup() : Inputfile(nullptr)
    {
        efficiencyProbes.clear();
        forcesProbes.clear();
        probes.clear();
        convergenceCheck = false;
        convergenceCheckTolerance = 0;
        averagingWindow = 0;
        nonOrthoCorrectors = 0;
        transientWindow = DimensionedTime(0.0);
        transientTimes.clear();
        schedule({});
    }

    // Iteration schedule of the setup model from the iteration counts per speedline and point.
    void schedule(const std::vector<std::vector<int>>& counts)
    {
        numberOfSpeedlines = static_cast<int>(counts.size());
        iterations = counts;
        int g = 0;
        for (const auto& line : counts)
            for (int n : line) g = std::gcd(g, n);
        iterationGcd = g;
        numberOfPoints.clear();
        speedlineStartIterations.clear();
        speedlineEndIterations.clear();
        speedlineIterationCounts.clear();
        pointStartIterations.assign(counts.size(), {});
        pointEndIterations.assign(counts.size(), {});
        int next = 0;
        for (size_t s = 0; s < counts.size(); ++s) {
            const int start = s == 0 ? 0 : speedlineEndIterations.back() + g;
            int at = start;
            for (int n : counts[s]) {
                pointStartIterations[s].push_back(at);
                at += n;
                pointEndIterations[s].push_back(at);
            }
            numberOfPoints.push_back(static_cast<int>(counts[s].size()));
            speedlineStartIterations.push_back(start);
            speedlineEndIterations.push_back(at);
            speedlineIterationCounts.push_back(at - start);
            next = at;
        }
        (void)next;
    }

    // Efficiency probes: one entry per probe, true where the convergence check is on.
    void efficiencyChecks(const std::vector<bool>& checks, bool monitored = false)
    {
        efficiencyProbes.assign(checks.size(), EfficiencyProbe());
        for (size_t i = 0; i < checks.size(); ++i) {
            efficiencyProbes[i].convergenceCheck = checks[i];
            efficiencyProbes[i].monitored = monitored;
        }
    }
};

// A session with one job, and a scratch case directory (ending with '/').
struct Session
{
    Session()
    {
        job = session.createJob(index);
        caseDir = scratch.path() + "/";
    }

    // Appends text to the job's output as the process runner does.
    void feed(const std::string& text)
    {
        std::lock_guard<std::mutex> guard(job->outputLock);
        job->output << text;
    }

    std::vector<std::pair<int, std::string>> messages()
    {
        std::vector<std::pair<int, std::string>> all;
        std::pair<int, std::string> message;
        while (session.pop_message(message)) all.push_back(message);
        return all;
    }

    testsupport::ScratchDir scratch{"duvane-runs"};
    DuvaneCase session;
    int index = -1;
    DuvaneJob* job = nullptr;
    std::string caseDir;
};

// Drives an observer's wakes: the observer's sleep waits for the test, which grants wakes and
// waits until the observer is back asleep (or has ended), so every wake's work is done.
class Stepper
{
public:
    std::function<void()> sleep()
    {
        return [this] {
            std::unique_lock<std::mutex> guard(lock);
            ++arrived;
            changed.notify_all();
            changed.wait(guard, [this] { return granted >= arrived; });
        };
    }

    // Lets n more wakes pass and waits until their work (and any cycle's end after them) is done.
    void advance(int n)
    {
        std::unique_lock<std::mutex> guard(lock);
        granted += n;
        changed.notify_all();
        changed.wait(guard, [this] { return arrived > granted || ended; });
    }

    // Waits for the first sleep of the observer.
    void waitStarted()
    {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [this] { return arrived > 0 || ended; });
    }

    void end()
    {
        std::lock_guard<std::mutex> guard(lock);
        ended = true;
        granted = 1 << 30;
        changed.notify_all();
    }

    int wakes()
    {
        std::lock_guard<std::mutex> guard(lock);
        return arrived;
    }

private:
    std::mutex lock;
    std::condition_variable changed;
    int arrived = 0;
    int granted = 0;
    bool ended = false;
};

}  // namespace runstest
