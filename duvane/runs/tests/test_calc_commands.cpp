// Commands during a calculation with fake solvers: quitwrite (with packing), abort, exit, suspend
// and continue of every rank of a parallel run, and the convergence test ending points early.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include "SessionTmp.hpp"
#include "CalcFixture.hpp"
#include "runtime/Duvane.h"
#include "runtime/UserScript.hpp"

using namespace calctest;
using testsupport::read_file;
using testsupport::write_file;

namespace {

long pidOf(const CalcCase& cc, const std::string& program, int rank = 0)
{
    const std::string text = read_file(cc.bin + "/" + program + ".pid." + std::to_string(rank));
    return text.empty() ? 0 : std::stol(text);
}

// The state letter of /proc/<pid>/stat ('T' stopped), 0 when the process is gone or a zombie.
char stateOf(long pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(in, text);
    const size_t close = text.rfind(')');
    if (close == std::string::npos || close + 2 >= text.size()) return 0;
    const char state = text[close + 2];
    return state == 'Z' ? 0 : state;
}

// The parent of a process, 0 when it is gone.
long mpiexecOf(long pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(in, text);
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string state;
    long parent = 0;
    fields >> state >> parent;
    return parent;
}

int command(CalcCase& cc, const char* word) { return command_nyra(cc.session, cc.jobIndex, cc.dir, word); }

// True once value() stays the same over one second (tried for up to 60 s).
bool settles(const std::function<long()>& value)
{
    for (int i = 0; i < 60; ++i) {
        const long before = value();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        if (value() == before) return true;
    }
    return false;
}

// A one-cell OpenFOAM mesh and valid initial fields, so that the results can be packed.
void realMesh(CalcCase& cc)
{
    write_file(cc.dir + "system/blockMeshDict",
               "FoamFile { version 2.0; format ascii; class dictionary; object blockMeshDict; }\n"
               "convertToMeters 1;\nvertices ((0 0 0) (1 0 0) (1 1 0) (0 1 0) (0 0 1) (1 0 1) (1 1 1) (0 1 1));\n"
               "blocks (hex (0 1 2 3 4 5 6 7) rotor_zone (2 1 1) simpleGrading (1 1 1));\nedges ();\n"
               "boundary (walls { type wall; faces ((0 3 2 1) (4 5 6 7) (0 4 7 3) (1 2 6 5) (0 1 5 4) (3 7 6 2)); });\n");
    ASSERT_TRUE(cc.session.files["system/controlDict"]->write(&cc.session, cc.dir, DUVA::DEFAULT_FORMAT));
    ASSERT_EQ(testsupport::run_command("cd " + testsupport::shell_quote(cc.dir) +
                                       " && WM_PROJECT_DIR=/usr/share/openfoam blockMesh > /dev/null 2>&1"),
              0);
    const std::string header = "FoamFile { version 2.0; format ascii; class %s; object %s; }\n";
    for (int start : cc.setup->speedlineStartIterations) {
        const std::string time = cc.dir + std::to_string(start) + "/";
        write_file(time + "p", format(header, "volScalarField", "p") +
                                   "dimensions [0 2 -2 0 0 0 0];\ninternalField uniform 3;\n"
                                   "boundaryField { walls { type zeroGradient; } }\n");
        write_file(time + "U", format(header, "volVectorField", "U") +
                                   "dimensions [0 1 -1 0 0 0 0];\ninternalField uniform (1 2 3);\n"
                                   "boundaryField { walls { type noSlip; } }\n");
        std::filesystem::remove(time + "k");
    }
}

}  // namespace

TEST(CalculationCommands, QuitwriteFinishesThePointAndPacks)
{
    CalcCase cc(Changes{{"writeCGNS", "yes"}});
    realMesh(cc);
    // The solver holds after iteration 100 until the command changes stopAt.
    cc.control("incSteadySolver.hold", "100");
    auto result = cc.start();
    ASSERT_TRUE(cc.waitFor([&] { return std::filesystem::exists(cc.dir + "100"); }));
    EXPECT_EQ(command(cc, "quitwrite"), 0);
    // The later points are not run: the calculation has stopped, not finished.
    ASSERT_EQ(result.get(), 3);

    const auto calls = cc.trace();
    ASSERT_EQ(calls.size(), 3u);
    // Only the reached point end has its y+.
    EXPECT_EQ(calls[2], "incSteadySolver <case> -postProcess -func yPlus -time 100");
    const auto messages = cc.texts();
    EXPECT_FALSE(contains(messages, "\nCalculation DONE!"));
    EXPECT_FALSE(contains(messages, "\nRun the stationary calculation for speedline #2"));
    EXPECT_TRUE(contains(messages, " * packing stationary results to \"" + cc.dir + "case_stationary.cgns\""));
    std::string listing;
    ASSERT_EQ(testsupport::run_command("h5ls -r " + testsupport::shell_quote(cc.dir + "case_stationary.cgns"), &listing),
              0);
    // Point 1_1 ended (iteration 100) before the quit; point 1_2 had no result directory.
    EXPECT_NE(listing.find("/1_1"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("/1_2"), std::string::npos) << listing;
}

TEST(CalculationCommands, AbortAndExitEndTheRunAndItsPrograms)
{
    struct Row
    {
        const char* word;
        int result;
    };
    // A stop that was asked for is no failure: the solver that exit ends is not reported.
    for (const Row& row : {Row{"abort", 3}, Row{"exit", 3}}) {
        SCOPED_TRACE(row.word);
        CalcCase cc;
        cc.control("incSteadySolver.hold", "5");
        auto result = cc.start();
        ASSERT_TRUE(cc.waitFor([&] { return std::filesystem::exists(cc.dir + "logRun/timing-0"); }));
        const long pid = pidOf(cc, "incSteadySolver");
        EXPECT_EQ(command(cc, row.word), 0);
        ASSERT_EQ(result.get(), row.result);
        EXPECT_EQ(cc.trace().size(), 2u) << "no yPlus, no later speedline";
        EXPECT_EQ(stateOf(pid), 0) << "the solver is gone";
        const auto messages = cc.texts();
        EXPECT_FALSE(contains(messages, "\nCalculation ABORTED!"));
        EXPECT_FALSE(contains(messages, "\nCalculation DONE!"));
        EXPECT_TRUE(contains(messages, "Calculation stopped on request."));
        EXPECT_FALSE(contains(messages, "Execution failed."));
        EXPECT_FALSE(containsPart(messages, "Environment"));
    }
}

TEST(CalculationCommands, SuspendStopsEveryRankAndContinueResumes)
{
    CalcCase cc({{"processors", "2"}, {"numberOfSpeedlines", "1"}, {"2_referenceFrame-angularVelocity", "100_rad/s"}});
    write_file(cc.dir + "system/decomposeParDict", "numberOfSubdomains 2;\n");
    cc.control("incSteadySolver.delay", "0.05");
    auto result = cc.start();
    ASSERT_TRUE(cc.waitFor([&] { return pidOf(cc, "incSteadySolver", 0) && pidOf(cc, "incSteadySolver", 1); }));
    const long ranks[] = {pidOf(cc, "incSteadySolver", 0), pidOf(cc, "incSteadySolver", 1)};
    EXPECT_EQ(cc.job->progress.calcPhase.load(), 1);

    const long launcher = mpiexecOf(ranks[0]);
    EXPECT_EQ(command(cc, "suspend"), 0);
    ASSERT_TRUE(cc.waitFor([&] { return stateOf(launcher) == 'T'; })) << "mpiexec " << launcher;
    // Open MPI's ranks lead process groups of their own: the suspend reaches them too.
    for (long pid : ranks) EXPECT_TRUE(cc.waitFor([&] { return stateOf(pid) == 'T'; })) << pid;
    // Output written before the stop may still reach the observer; then the count holds still
    // (a running solver advances it every 50 ms).
    EXPECT_TRUE(settles([&] { return cc.job->progress.totalIteration.load(); })) << "no iteration while suspended";
    const int before = cc.job->progress.totalIteration.load();

    EXPECT_EQ(command(cc, "continue"), 0);
    for (long pid : ranks) EXPECT_TRUE(cc.waitFor([&] { return stateOf(pid) != 'T'; })) << pid;
    EXPECT_TRUE(cc.waitFor([&] { return cc.job->progress.totalIteration.load() > before; }));

    EXPECT_EQ(command(cc, "abort"), 0);
    ASSERT_EQ(result.get(), 3);
    for (long pid : ranks) EXPECT_EQ(stateOf(pid), 0) << pid;
}

TEST(CalculationCommands, SettledEfficiencyEndsPointsEarlyNaNNever)
{
    struct Row
    {
        const char* efficiency;
        bool converges;
    };
    for (const Row& row : {Row{"0.8", true}, Row{"nan", false}}) {
        SCOPED_TRACE(row.efficiency);
        CalcCase cc({{"numberOfSpeedlines", "1"},
                     {"2_referenceFrame-angularVelocity", "100_rad/s"},
                     // Long points: a converging one ends early, so their length only widens the margin.
                     {"1_iterations", row.converges ? "1000 1000" : "30 30"},
                     {"convergenceCheck", "yes"},
                     {"convergenceCheck-tolerance", "0.001"},
                     {"averagingWindow", "5"}});
        cc.control("efficiency", row.efficiency);
        cc.control("incSteadySolver.delay", "0.02");
        ASSERT_EQ(cc.run(), 0);
        const auto messages = cc.texts();
        const std::string log = cc.fileText("logRun/solve-out-02-incSteadySolver-1.log");
        if (row.converges) {
            EXPECT_TRUE(containsPart(messages, "Working point #1 converged after "));
            EXPECT_TRUE(containsPart(messages, "Working point #2 converged after "));
            EXPECT_TRUE(containsPart(messages, "Skipping iterations "));
            EXPECT_NE(log.find("Skipping to 1000"), std::string::npos);
            EXPECT_NE(log.find("Skipping to 2000"), std::string::npos);
        } else {
            EXPECT_FALSE(containsPart(messages, "converged after"));
            EXPECT_NE(log.find("Time = 60\n"), std::string::npos);
            EXPECT_EQ(log.find("Skipping to"), std::string::npos);
        }
        EXPECT_TRUE(contains(messages, "\nCalculation DONE!"));
        EXPECT_TRUE(std::filesystem::is_directory(cc.dir + (row.converges ? "2000" : "60")));
    }
}

// The user-script hooks of the speedlines, in order: a whole run, "abort" (the speedline's
// afterEverySpeedline scripts still run) and "quitwrite" (no later speedline, no afterCalculation).
TEST(CalculationCommands, UserScriptHooksInOrder)
{
    ASSERT_EQ(duva_init(), 0);
    struct Row
    {
        const char* word;
        int result;
        const char* hooks;
    };
    for (const Row& row : {Row{"", 0, "16 256 512 256 512 32 "}, Row{"abort", 3, "16 256 512 "},
                           Row{"quitwrite", 3, "16 256 512 "}}) {
        SCOPED_TRACE(row.word);
        CalcCase cc;
        for (int hook : {16, 32, 256, 512}) {
            const std::string path = "scripts/hook" + std::to_string(hook) + ".py";
            write_file(cc.dir + path, "with open(" + testsupport::shell_quote(cc.dir + "hooks.log") +
                                          ", 'a') as f:\n    f.write('" + std::to_string(hook) + " ')\n");
            cc.session.files[path] = std::make_unique<DUVA::UserScript>(cc.dir + path, path, hook);
        }
        if (*row.word) cc.control("incSteadySolver.hold", "5");
        auto result = cc.start();
        if (*row.word) {
            ASSERT_TRUE(cc.waitForCalls("incSteadySolver"));
            EXPECT_EQ(command(cc, row.word), 0);
        }
        ASSERT_EQ(result.get(), row.result);
        EXPECT_EQ(cc.fileText("hooks.log"), row.hooks);
    }
}
