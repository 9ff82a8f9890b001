// The convergence test over efficiency and flow series, and the time-estimate file.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <regex>

#include "ObserverFixture.hpp"
#include "runs/Convergence.hpp"

using namespace runstest;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// Input of one convergence test. The samples of all probes lie interleaved, step after step: with
// two probes, entries 0 and 1 belong to the first step and 2 and 3 to the second. The times hold
// one entry more than there are steps, because a step's weight is the difference between its two
// times.
struct Series
{
    std::vector<int> times;
    std::vector<double> efficiency, inflow, outflow;
};

// Unit steps 0, 1, 2, ... with one probe.
Series unitSteps(std::vector<double> efficiency, double in = 10, double out = 10)
{
    Series s;
    // The loop runs up to and including the size: three samples give the times 0, 1, 2, 3 and so
    // three steps of weight 1.
    for (size_t k = 0; k <= efficiency.size(); ++k) s.times.push_back(static_cast<int>(k));
    s.efficiency = efficiency;
    s.inflow.assign(efficiency.size(), in);
    s.outflow.assign(efficiency.size(), out);
    return s;
}

// Shortens the calls in the tables. The range from a up to but not including b counts entries of
// the interleaved sample lists, not steps, and the mask has one flag per probe.
bool test(const Series& s, double tolerance, std::vector<bool> mask, unsigned a, unsigned b)
{
    return converged<int>(s.times, tolerance, mask, a, b, s.efficiency, s.inflow, s.outflow);
}

}  // namespace

TEST(Convergence, Table)
{
    // A window converges when each checked probe has at least two samples, all of them finite, the
    // efficiencies stay within the tolerance of their mean, and inflow and outflow agree. For
    // 0.80, 0.81, 0.79 the mean is 0.80 and the largest deviation 1.25 %, which passes at 5 % and
    // fails at 1 %. Flows of 10 and 10.2 are 2 % apart and fail at 1 %, while 10 and 10.05 pass.
    // Lists too short for the range give false.
    struct Case
    {
        const char* what;
        Series series;
        double tolerance;
        std::vector<bool> mask;
        unsigned a, b;
        bool expected;
    } cases[] = {
        {"settled window", unitSteps({0.80, 0.81, 0.79}), 0.05, {true}, 0, 3, true},
        {"0.81 beyond 1 %", unitSteps({0.80, 0.81, 0.79}), 0.01, {true}, 0, 3, false},
        {"flows apart", unitSteps({0.8, 0.8, 0.8}, 10, 10.2), 0.01, {true}, 0, 3, false},
        {"flows close", unitSteps({0.8, 0.8, 0.8}, 10, 10.05), 0.01, {true}, 0, 3, true},
        {"empty range holds no evidence", unitSteps({0.8, 0.8}), 0.01, {true}, 1, 1, false},
        {"one sample holds no evidence", unitSteps({0.8, 0.8}), 0.01, {true}, 1, 2, false},
        {"one sample of each of two probes holds no evidence", [] {
             // The range holds two entries, but they belong to two probes, so each probe has one
             // sample only.
             Series s;
             s.times = {0, 1};
             s.efficiency = {0.8, 0.8};
             s.inflow = s.outflow = {10, 10};
             return s;
         }(), 0.01, {true, true}, 0, 2, false},
        {"two samples are enough", unitSteps({0.8, 0.8}), 0.01, {true}, 0, 2, true},
        {"NaN efficiency", unitSteps({0.8, NaN, 0.8}), 0.05, {true}, 0, 3, false},
        {"infinite efficiency", unitSteps({0.8, inf, 0.8}), 0.05, {true}, 0, 3, false},
        {"NaN inflow", [] { Series s = unitSteps({0.8, 0.8}); s.inflow[1] = NaN; return s; }(), 0.05, {true}, 0, 2, false},
        {"NaN outside the window", unitSteps({NaN, 0.8, 0.8}), 0.05, {true}, 1, 3, true},
        {"sample list too short", unitSteps({0.8, 0.8}), 0.05, {true}, 0, 3, false},
        {"time list too short", [] { Series s = unitSteps({0.8, 0.8, 0.8}); s.times.resize(3); return s; }(), 0.05,
         {true}, 0, 3, false},
        {"unchecked probe takes no part", [] {
             Series s;
             s.times = {0, 1, 2};
             s.efficiency = {0.8, 0.1, 0.8, 0.9};  // probe 1 jumps
             s.inflow = {10, 10, 10, 10};
             s.outflow = {10, 10, 10, 10};
             return s;
         }(), 0.01, {true, false}, 0, 4, true},
        {"checked second probe fails", [] {
             // The same series as above with both probes checked. Probe 1 has 0.1 and 0.9 with
             // mean 0.5, so each value is 80 % off, and one failing probe is enough for a false
             // result.
             Series s;
             s.times = {0, 1, 2};
             s.efficiency = {0.8, 0.1, 0.8, 0.9};
             s.inflow = {10, 10, 10, 10};
             s.outflow = {10, 10, 10, 10};
             return s;
         }(), 0.01, {true, true}, 0, 4, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(test(c.series, c.tolerance, c.mask, c.a, c.b), c.expected) << c.what;
}

// The means are time-weighted: a step twice as long counts twice, and the first step after a
// stationary restart (0, 5001, 5002, ...) carries the weight 5001.
TEST(Convergence, TimeWeightedMeans)
{
    // Unit weights: mean (1 + 1 + 1.1) / 3 = 1.0333; 1.1 deviates by 6.5 %.
    Series even;
    even.times = {0, 1, 2, 3};
    even.efficiency = {1, 1, 1.1};
    even.inflow = even.outflow = {10, 10, 10};
    EXPECT_FALSE(test(even, 0.06, {true}, 0, 3));
    // The last step twice as long: mean (1 + 1 + 2.2) / 4 = 1.05; every deviation within 4.8 %.
    Series doubled = even;
    doubled.times = {0, 1, 2, 4};
    EXPECT_TRUE(test(doubled, 0.06, {true}, 0, 3));

    // The weights are 5001 - 0 = 5001 and 5002 - 5001 = 1, so the first sample nearly fixes the
    // mean.
    Series restart;
    restart.times = {0, 5001, 5002};
    restart.efficiency = {1.0, 2.0};
    restart.inflow = restart.outflow = {10, 10};
    // Mean (5001 + 2) / 5002 = 1.0002: the second sample deviates by almost 100 %, the first hardly.
    EXPECT_FALSE(test(restart, 0.5, {true}, 0, 2));
    // Unweighted, the mean 1.5 would hold both within 50 %. The first sample alone is no evidence.
    EXPECT_FALSE(test(restart, 0.5, {true}, 0, 1));

    // Times in seconds use the same template with double. The steps of 0.1 and 0.2 differ, but
    // equal samples have the same mean under any weights.
    std::vector<double> times{0, 0.1, 0.3};
    std::vector<double> samples{1.0, 1.0};
    EXPECT_TRUE(converged<double>(times, 0.01, {true}, 0, 2, samples, std::vector<double>{5, 5}, std::vector<double>{5, 5}));
}

TEST(TimeEstimate, RemainingTimeFormat)
{
    // 3725 s are 1 * 3600 + 2 * 60 + 5. Hours do not turn into days: 90061 s give 25 hours. For -5
    // the integer divisions yield 0 hours and 0 minutes, and the sign shows in the seconds.
    EXPECT_EQ(formatRemaining(3725), "01:02:05");
    EXPECT_EQ(formatRemaining(90061), "25:01:01");
    EXPECT_EQ(formatRemaining(0), "00:00:00");
    EXPECT_EQ(formatRemaining(-5), "00:00:-5");
}

TEST(TimeEstimate, FileIsRewrittenWhole)
{
    Session s;
    const std::string path = s.caseDir + "timing-0";
    // The old file is far longer than the new text, so a write that did not truncate it would
    // leave some of the x characters behind.
    testsupport::write_file(path, std::string(2000, 'x'));
    const auto start = std::chrono::system_clock::now() - std::chrono::seconds(10);
    writeTimeEstimate(s.caseDir, 0, start, 3725);
    const std::string text = testsupport::read_file(path);
    const std::regex layout("Start time:    [^\n]+\nCurrent time:  [^\n]+\nEstimated end: [^\n]+\n"
                            "Remaining time:  01:02:05\n");
    // The whole text has to match, so nothing may follow the last line. The layout accepts any
    // characters as dates, which is why the leftover x and the date format are checked separately.
    EXPECT_TRUE(std::regex_match(text, layout)) << text;
    EXPECT_EQ(text.find('x'), std::string::npos);
    // "%c" of the classic locale: "Sun Jan  1 12:00:00 2023".
    const std::regex dateTime("[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(text, found, dateTime)) << text;

    // The second argument becomes the number in the file name, so this call writes timing-3 and
    // leaves timing-0 alone.
    writeTimeEstimate(s.caseDir, 3, start, -5);
    EXPECT_NE(testsupport::read_file(s.caseDir + "timing-3").find("Remaining time:  00:00:-5\n"), std::string::npos);
    // A directory that does not exist: nothing written, nothing said.
    writeTimeEstimate(s.caseDir + "missing/", 0, start, 1);
    EXPECT_TRUE(s.messages().empty());
}
