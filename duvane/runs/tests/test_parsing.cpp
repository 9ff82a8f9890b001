// Solver-output parsing: the line rules, and whole logs of OpenFOAM v1912's own solvers.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "ObserverFixture.hpp"
#include "runs/SolverOutput.hpp"
#include "runtime/MessageStream.hpp"
#include "util/Text.hpp"

using namespace runstest;

namespace {

// Feeds solver log text to the parsers and compares the numbers they collect. A line is split into
// words by tokenize; parseSolverOutput then appends times, efficiency and flows to lists and
// enters residuals in a map. Whole logs go through parseStationarySolverOutput or
// parseTransientSolverOutput, which also write to the job's residuals and monitored maps. In the
// transient case residuals wait in a pending map, owned by the caller, until a later "deltaT" line
// hands them to the job. Each test, or each table case, starts with its own Session, so a message
// count covers that case alone.
std::vector<std::string> readLines(const std::string& path)
{
    std::ifstream in(path);
    // A missing file is reported but does not stop the test, since ASSERT macros cannot be used in
    // a function that returns a value. The caller then gets an empty list, and its own size checks
    // fail after this message.
    EXPECT_TRUE(in.good()) << path;
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// Targets that parseSolverOutput fills by reference. A new object per case keeps the values of an
// earlier line out of the comparison.
struct Lists
{
    std::vector<double> efficiency, inflow, outflow;
    std::map<std::string, float> residuals;
};

}  // namespace

// Runs each line through the int and the double version. Both lists start with one 0, so an
// expected {0} means that nothing was appended, while {0, 0} for 0.0125 means that the int version
// did append the truncated value.
TEST(SolverOutputLine, TimeLinesFillIntAndDoubleLists)
{
    struct Case
    {
        std::string line;
        std::vector<int> ints;
        std::vector<double> doubles;
        // Refers to the int call alone; warnings from the double call are not compared.
        bool warns;
    } cases[] = {
        {"Time = 12", {0, 12}, {0, 12}, false},
        {"Time = 0.0125", {0, 0}, {0, 0.0125}, false},
        {"Time = 3s", {0, 3}, {0, 3}, false},
        {"Time = abc", {0}, {0}, true},
        {"Time = 1e400", {0}, {0}, true},  // beyond a double: like no number, never an end of the thread
        {"Time = 3e9", {0}, {0, 3e9}, false},  // no int entry beyond the int range; the double list takes it
        {"Time   : 19:57:48", {0}, {0}, false},
        {"Time =", {0}, {0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Session s;
        Lists l;
        std::vector<int> ints{0};
        std::vector<double> doubles{0};
        parseSolverOutput<int>(tokenize(c.line), ints, l.efficiency, l.inflow, l.outflow, &s.session, 0, l.residuals);
        // Both calls report to the same session, so the count must be taken before the double
        // call, whose own warning for a line such as "Time = abc" would otherwise be included.
        const size_t intWarnings = s.messages().size();
        parseSolverOutput<double>(tokenize(c.line), doubles, l.efficiency, l.inflow, l.outflow, &s.session, 0,
                                  l.residuals);
        EXPECT_EQ(ints, c.ints);
        EXPECT_EQ(doubles, c.doubles);
        // The int warning count is not compared for 3e9; for that line the test fixes only what
        // the two lists contain.
        if (c.line != "Time = 3e9") EXPECT_EQ(intWarnings, c.warns ? 1u : 0u);
    }
}

// The warning quotes the words joined again, not the raw line: "  efficiency [-] =   none" loses
// its leading and repeated blanks and gains one blank after "none". The two messages must also
// come in the order of the calls.
TEST(SolverOutputLine, FailedNumberWarnsWithEveryWordFollowedByABlank)
{
    Session s;
    Lists l;
    std::vector<int> times{0};
    parseSolverOutput<int>(tokenize("Time = abc"), times, l.efficiency, l.inflow, l.outflow, &s.session, 0,
                           l.residuals);
    parseSolverOutput<int>(tokenize("  efficiency [-] =   none"), times, l.efficiency, l.inflow, l.outflow,
                           &s.session, 0, l.residuals);
    const auto messages = s.messages();
    // Stops the test here if a message is missing, because the lines below index messages[0] and
    // messages[1].
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].first, LevelWarning);
    EXPECT_EQ(messages[0].second,
              "Failed to analyze solver log (line \"Time = abc \"; the convergence check may misbehave.");
    EXPECT_EQ(messages[1].second,
              "Failed to analyze solver log (line \"efficiency [-] = none \"; the convergence check may misbehave.");
    // A value that cannot be read adds no entry at all, not even a 0 in its place.
    EXPECT_TRUE(l.efficiency.empty());
}

// The value is taken by position: " efficiency [-] = 0.85" splits into "efficiency", "[-]", "="
// and "0.85". Lines that do not fit this shape, or that name another quantity such as torque, are
// passed over without a message.
TEST(SolverOutputLine, EfficiencyAndFlowLinesAppendTheFourthWord)
{
    Session s;
    Lists l;
    std::vector<int> times{0};
    for (const char* line : {" efficiency [-] = 0.85", " volumetricFlowIn [m3/s] = 0.1", " massFlowIn [kg/s] = 2",
                             " volumetricFlowOut [m3/s] = 0.11", " massFlowOut [kg/s] = 2.1",
                             " efficiency [-] = nan", " torque [N.m] = 5", "efficiency = 0.9"})
        parseSolverOutput<int>(tokenize(line), times, l.efficiency, l.inflow, l.outflow, &s.session, 0, l.residuals);
    // The two entries are 0.85 and nan. "efficiency = 0.9" has no unit and so only three words,
    // which leaves it without a fourth word to read.
    ASSERT_EQ(l.efficiency.size(), 2u);
    EXPECT_EQ(l.efficiency[0], 0.85);
    EXPECT_TRUE(std::isnan(l.efficiency[1]));  // kept: the convergence test refuses it
    // Volumetric and mass flows share one list per direction, in the order in which the lines
    // appear.
    EXPECT_EQ(l.inflow, (std::vector<double>{0.1, 2}));
    EXPECT_EQ(l.outflow, (std::vector<double>{0.11, 2.1}));
    EXPECT_TRUE(s.messages().empty());
}

// An empty expected map means that the line is ignored, and the check after the call demands that
// this happens silently, unlike an unreadable time. The values must be positive, and both the
// field name and the initial residual must be followed by a comma.
TEST(SolverOutputLine, ResidualLines)
{
    // Starts with the comma that closes the initial residual. The case with the value "x," brings
    // its own comma and therefore cuts this one off with substr(1).
    const std::string tail = ", Final residual = 0.01, No Iterations 3";
    struct Case
    {
        std::string line;
        // Number of non-orthogonal correctors. Above 0 the pressure is stored as "p_0" instead of
        // "p"; other fields such as Ux keep their plain name.
        int correctors;
        std::map<std::string, float> expected;
    } cases[] = {
        {"GAMG:  Solving for p, Initial residual = 0.5" + tail, 0, {{"p", 0.5f}}},
        {"GAMG:  Solving for p, Initial residual = 0.5" + tail, 2, {{"p_0", 0.5f}}},
        {"smoothSolver:  Solving for Ux, Initial residual = 0.25" + tail, 2, {{"Ux", 0.25f}}},
        {"smoothSolver:  Solving for age, Initial residual = 0.5" + tail, 0, {}},
        {"smoothSolver:  Solving for k, Initial residual = 0" + tail, 0, {}},
        {"smoothSolver:  Solving for k, Initial residual = -1" + tail, 0, {}},
        {"smoothSolver:  Solving for k Initial residual = 0.5" + tail, 0, {}},   // name without comma
        {"smoothSolver:  Solving for k, Initial residual = 0.5 Final residual = 0.01, No Iterations 3", 0, {}},
        {"smoothSolver:  Solving for k, Initial residual = x," + tail.substr(1), 0, {}},
        {"DILUPBiCGStab:  Solving for h, Initial residual = 1e-400" + tail, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Session s;
        Lists l;
        std::vector<int> times{0};
        parseSolverOutput<int>(tokenize(c.line), times, l.efficiency, l.inflow, l.outflow, &s.session, c.correctors,
                               l.residuals);
        // Exact comparison works here because 0.5 and 0.25 have exact float values. The residual
        // 1e-400 lies below the range of a double and leaves the map empty.
        EXPECT_EQ(l.residuals, c.expected);
        EXPECT_TRUE(s.messages().empty());
    }
}

// A whole simpleFoam log of v1912 (pitzDaily, 5 iterations): five time lines, the residuals of the
// last iteration, and no warning from its banner ("Time   : ..."), header or end lines.
TEST(SolverOutputLog, SimpleFoamLog)
{
    Session s;
    // The list starts with the 0 of the initial state, so five time lines make six entries.
    std::vector<int> times{0};
    std::vector<double> efficiency, inflow, outflow;
    parseStationarySolverOutput(*s.job, readLines(fixture("simpleFoam-pitzDaily.log")), times, efficiency, inflow,
                                outflow, &s.session, 0);
    EXPECT_EQ(times, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(efficiency.empty() && inflow.empty() && outflow.empty());
    EXPECT_TRUE(s.messages().empty());
    // Together with the five names checked next, this size proves that no other field has got into
    // the map.
    ASSERT_EQ(s.job->residuals.size(), 5u);
    for (const char* name : {"Ux", "Uy", "p", "k", "epsilon"}) EXPECT_EQ(s.job->residuals.count(name), 1u) << name;
    // The last iteration's initial residuals, as the log prints them.
    std::string lastUx;
    // Each match overwrites the former one, so the last iteration remains. Word 7 is the value:
    // "smoothSolver:", "Solving", "for", "Ux,", "Initial", "residual" and "=" come before it.
    for (const std::string& line : readLines(fixture("simpleFoam-pitzDaily.log")))
        if (line.find("Solving for Ux,") != std::string::npos) lastUx = tokenize(line)[7];
    // The word still ends with the comma of the log line; std::stof stops reading there.
    EXPECT_EQ(s.job->residuals["Ux"], std::stof(lastUx));
}

// Same log as above, but with one corrector: the pressure must appear under "p_0" only, with no
// "p" entry left beside it.
TEST(SolverOutputLog, SimpleFoamLogWithNonOrthogonalCorrectors)
{
    Session s;
    std::vector<int> times{0};
    std::vector<double> efficiency, inflow, outflow;
    parseStationarySolverOutput(*s.job, readLines(fixture("simpleFoam-pitzDaily.log")), times, efficiency, inflow,
                                outflow, &s.session, 1);
    EXPECT_EQ(s.job->residuals.count("p"), 0u);
    EXPECT_EQ(s.job->residuals.count("p_0"), 1u);
}

// A pimpleFoam log of v1912: simulated times, residuals only at the next "deltaT" line, the
// outer-iteration count from v1912's lower-case summaries.
TEST(SolverOutputLog, PimpleFoamLogs)
{
    for (const char* name : {"pimpleFoam-pitzDaily-converged.log", "pimpleFoam-pitzDaily-notConverged.log"}) {
        SCOPED_TRACE(name);
        const std::vector<std::string> lines = readLines(fixture(name));
        Session s;
        std::vector<double> times{0};
        std::vector<double> efficiency, inflow, outflow;
        std::map<std::string, float> pending;
        parseTransientSolverOutput(*s.job, lines, times, efficiency, inflow, outflow, &s.session, 0, pending);
        // The initial 0 and five time steps.
        ASSERT_EQ(times.size(), 6u);
        EXPECT_NEAR(times.back(), 0.0004, 1e-12);
        EXPECT_TRUE(s.messages().empty());
        // The last deltaT line names the time step; the outer iterations are those of the last summary.
        std::string lastDeltaT, lastSummary;
        for (const std::string& line : lines) {
            // rfind with position 0 can match only at the start of the line, so a "deltaT = "
            // further along does not count.
            if (line.rfind("deltaT = ", 0) == 0) lastDeltaT = tokenize(line)[2];
            // "converged within" also matches inside "not converged within", so both outcomes are
            // caught.
            if (line.find("converged in") != std::string::npos || line.find("converged within") != std::string::npos)
                lastSummary = line;
        }
        // Without a summary the words indexed below would not exist, so the test has to end here.
        ASSERT_FALSE(lastSummary.empty());
        const std::vector<std::string> summary = tokenize(lastSummary);
        EXPECT_EQ(s.job->monitored["deltaT"], std::stof(lastDeltaT));
        // "PIMPLE: converged in 4 iterations" has five words with the count at index 3; "PIMPLE:
        // not converged within 50 iterations" has six, with the count at index 4.
        EXPECT_EQ(s.job->monitored["outer_iter"], std::stof(summary.size() == 5 ? summary[3] : summary[4]));
        // The residuals of the last time step are still pending: nothing after it starts a new step.
        EXPECT_FALSE(pending.empty());
        // The residuals of the earlier steps have already been handed over by the "deltaT" lines
        // that followed them.
        EXPECT_FALSE(s.job->residuals.empty());
    }
}

TEST(SolverOutputTransient, ResidualReachesTheJobAtTheNextTimeStep)
{
    Session s;
    std::vector<double> times{0};
    std::vector<double> efficiency, inflow, outflow;
    std::map<std::string, float> pending;
    // Every call uses the same lists and the same pending map, as when a growing log is parsed
    // piece by piece. State that must outlive a call therefore has to sit in these arguments or in
    // the job.
    auto parse = [&](std::vector<std::string> lines) {
        parseTransientSolverOutput(*s.job, lines, times, efficiency, inflow, outflow, &s.session, 0, pending);
    };
    // The residual follows the only "deltaT" line of this piece, so it stays pending, whereas the
    // time step itself is published at once.
    parse({"deltaT = 0.001", "Time = 0.001",
           "smoothSolver:  Solving for Ux, Initial residual = 0.5, Final residual = 0.01, No Iterations 3"});
    EXPECT_TRUE(s.job->residuals.empty());
    EXPECT_EQ(pending.at("Ux"), 0.5f);
    EXPECT_EQ(s.job->monitored.at("deltaT"), 0.001f);
    // This line starts the next step and thereby publishes the 0.5 collected by the previous call.
    parse({"deltaT = 0.002"});
    EXPECT_EQ(s.job->residuals.at("Ux"), 0.5f);
    EXPECT_EQ(pending.size(), 1u);  // the pending map keeps its entries
    EXPECT_EQ(s.job->monitored.at("deltaT"), 0.002f);
    parse({"deltaT = fast", "deltaT = 1 s"});  // no number, or not exactly three words: no effect
    EXPECT_EQ(s.job->monitored.at("deltaT"), 0.002f);
}

// Both spellings of the summary count, with a capital or a lower-case letter, and for a loop that
// did not converge the limit is recorded. Other PIMPLE lines leave the job untouched.
TEST(SolverOutputTransient, OuterCorrectorSummaries)
{
    struct Case
    {
        std::string line;
        float expected;  // 0: not recorded
    } cases[] = {
        {"PIMPLE: Converged in 4 iterations", 4},
        {"PIMPLE: converged in 4 iterations", 4},
        {"PIMPLE: Not converged within 50 iterations", 50},
        {"PIMPLE: not converged within 50 iterations", 50},
        {"PIMPLE: iteration 3", 0},
        {"PIMPLE: max iterations = 3", 0},
        {"PIMPLE: converged in many iterations", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Session s;
        std::vector<double> times{0};
        std::vector<double> efficiency, inflow, outflow;
        std::map<std::string, float> pending;
        parseTransientSolverOutput(*s.job, {c.line}, times, efficiency, inflow, outflow, &s.session, 0, pending);
        // Absence is tested with count, because operator[] would insert the key with the value 0.
        if (c.expected == 0)
            EXPECT_EQ(s.job->monitored.count("outer_iter"), 0u);
        else
            EXPECT_EQ(s.job->monitored["outer_iter"], c.expected);
        // "many" in the place of the number is passed over quietly, unlike an unreadable time.
        EXPECT_TRUE(s.messages().empty());
    }
}
