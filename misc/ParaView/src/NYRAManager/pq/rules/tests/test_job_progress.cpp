// The case monitor's reading of one job-progress poll: message builders, percentages, remaining
// time and the state tables of the write, calculation and report bars.
#include <gtest/gtest.h>

#include <cstring>

#include "JobProgress.hpp"

using namespace nyramanager;

namespace {

// Copies the bits of the float instead of converting its value, because the transient times travel
// in integer fields; a plain conversion would turn 1.5 into 1.
int floatBits(float f)
{
    int i;
    std::memcpy(&i, &f, sizeof i);
    return i;
}

// Fields not named in the set are 0, so a test lists only those that matter to it. An index must
// lie within the 38 fields.
JobProgressFields fields(std::initializer_list<std::pair<int, int>> set)
{
    JobProgressFields v{};
    for (auto [at, value] : set)
        v[at] = value;
    return v;
}

} // namespace

TEST(JobProgress, BuildersFormatThenWrapTheText)
{
    EXPECT_EQ(msgSuccess(100, "Done!"), "1|100|Done!");
    EXPECT_EQ(msgFailure(75, "Aborting..."), "2|75|Aborting...");
    // The arguments are formatted before kind and percent are put in front, so "%%" ends up as a
    // single percent sign in the bar's text.
    EXPECT_EQ(msgNormal(37, "Setting up case... %d %%", 37), "0|37|Setting up case... 37 %");
    EXPECT_EQ(msgNormal(0, ""), "0|0|");
    // "%g" drops trailing zeros: 6.0 is written as "6".
    EXPECT_EQ(msgNormal(5, "%g s/%g s", 1.5, 6.0), "0|5|1.5 s/6 s");
}

TEST(JobProgress, FieldsArePaddedOrCutTo38)
{
    EXPECT_EQ(jobProgressFields({}), JobProgressFields{});
    const JobProgressFields few = jobProgressFields({1, 2, 3});
    EXPECT_EQ(few[0], 1);
    EXPECT_EQ(few[2], 3);
    EXPECT_EQ(few[3], 0);
    // Longer than the 38 fields: index 37 is the last one kept, and the other 12 values are
    // dropped.
    std::vector<int> many(50, 7);
    EXPECT_EQ(jobProgressFields(many)[37], 7);
}

TEST(JobProgress, PercentagesAndRemainingTime)
{
    struct
    {
        // Every row fits 100·done/(end + 1) cut to an integer: 25000/1001 gives 24 and 10000/101
        // gives 99. The added 1 keeps an end of 0 from dividing by zero, which is why 5 of 0 reads
        // as 500, and keeps a finished count below 100.
        int done, end, percent;
    } iterations[] = {{250, 1000, 24}, {100, 100, 99}, {0, 0, 0}, {5, 0, 500}, {1000, 1000, 99}};
    for (auto c : iterations)
        EXPECT_EQ(iterationPercent(c.done, c.end), c.percent) << c.done << "/" << c.end;

    EXPECT_EQ(timePercent(1.5f, 6.0f), 24); // not 25: the end gets 1e-9
    // The small addition to the end also covers an end of 0: 0 divided by 1e-9 is 0.
    EXPECT_EQ(timePercent(0.0f, 0.0f), 0);
    EXPECT_EQ(timePercent(3.0f, 6.0f), 49);

    // 3725 s is 3600 + 2·60 + 5. Hours do not wrap into days: 90061 s is 25·3600 + 61, thus 25 h,
    // 1 min and 1 s.
    const Hms a = hms(3725), b = hms(0), c = hms(90061);
    EXPECT_EQ((std::array<int, 3>{a.hours, a.minutes, a.seconds}), (std::array<int, 3>{1, 2, 5}));
    EXPECT_EQ((std::array<int, 3>{b.hours, b.minutes, b.seconds}), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ((std::array<int, 3>{c.hours, c.minutes, c.seconds}), (std::array<int, 3>{25, 1, 1}));
}

TEST(JobProgress, SteadyRunningLines)
{
    // Point 0 at 250 of 1000 with 3725 s left; speedline 1 at 10 of 20; total 0 of 0.
    const JobProgressFields v = fields({{7, 3}, {8, 0}, {10, 250}, {11, 1000}, {12, 3725}, {13, 1}, {15, 10},
                                        {16, 20}, {17, 0}, {18, 0}, {19, 0}, {20, 61}});
    // Indexes in the fields count from 0 and are shown from 1, so speedline 1 reads "Speedline 2".
    // Its percent is 1000/21, cut to 47.
    const CalculationBars bars = steadyProgress(v);
    EXPECT_EQ(bars.point, "0|24|Point 1: 250/1000 (01:02:05 left)");
    EXPECT_EQ(bars.speedline, "0|47|Speedline 2: 10/20 (00:00:00 left)");
    EXPECT_EQ(bars.total, "0|0|Total: 0/0 (00:01:01 left)");
    // Compared with true because active is an optional: used as a plain condition it would only
    // tell whether a value is present.
    EXPECT_EQ(bars.active, true);
    EXPECT_TRUE(bars.running);

    // A running point at its last iteration still shows 99; in the steady state table 100 comes
    // only with the end states 4, 5, 7 and 9.
    const JobProgressFields last = fields({{7, 3}, {10, 100}, {11, 100}});
    EXPECT_EQ(steadyProgress(last).point, "0|99|Point 1: 100/100 (00:00:00 left)");
}

TEST(JobProgress, SteadyStateTable)
{
    // An empty optional means the state gives that bar no new value, which differs from "0|0|", a
    // value that clears it. State 3, the running one, is covered by the test above.
    struct Case
    {
        int state;
        std::optional<std::string> point, total;
        std::optional<bool> active;
    } cases[] = {
        {0, std::nullopt, std::nullopt, std::nullopt},
        {1, "0|0|", "0|0|", false},
        {2, "0|0|Starting...", "0|0|Starting...", true},
        {4, "1|100|Done!", "1|100|Done!", false},
        {5, "2|100|Failed!", "2|100|Failed!", false},
        {6, "2|24|Aborting...", "2|9|Aborting...", true},
        {7, "2|100|Aborted!", "2|100|Aborted!", false},
        {8, "0|24|Point 1: 250/1000 (Quitting!)", "0|9|Total: 100/1000 (Quitting!)", true},
        {9, "1|100|Quit!", "1|100|Quit!", false},
        {10, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The same counts serve every state, so the table shows which states use them: 6 and 8
        // keep the percentages, 25000/1001 cut to 24 and 10000/1001 cut to 9, while the others
        // have fixed ones.
        const CalculationBars bars = steadyProgress(
            fields({{7, c.state}, {10, 250}, {11, 1000}, {12, 3725}, {18, 100}, {19, 1000}}));
        EXPECT_EQ(bars.point, c.point);
        EXPECT_EQ(bars.total, c.total);
        EXPECT_EQ(bars.active, c.active);
        // Holds for every state listed, the active ones 2, 6 and 8 included: active and running
        // are separate answers.
        EXPECT_EQ(bars.running, false);
    }
}

TEST(JobProgress, TransientLinesReadFloatFields)
{
    // The transient state and its counters start at field 21. Times are float bits, while the
    // remaining seconds in 26 and 34 are plain integers.
    const JobProgressFields v = fields({{21, 3}, {22, 0}, {24, floatBits(1.5f)}, {25, floatBits(6.0f)}, {26, 3725},
                                        {27, 0}, {29, floatBits(0.25f)}, {30, floatBits(1.0f)},
                                        {32, floatBits(1.5f)}, {33, floatBits(12.0f)}, {34, 7}});
    const CalculationBars bars = transientProgress(v);
    EXPECT_EQ(bars.point, "0|24|Point 1: 1.5 s/6 s (01:02:05 left)");
    EXPECT_EQ(bars.speedline, "0|24|Speedline 1: 0.25 s/1 s (00:00:00 left)");
    // 150/12 is 12.5 and is cut, not rounded, to 12.
    EXPECT_EQ(bars.total, "0|12|Total: 1.5 s/12 s (00:00:07 left)");
    EXPECT_TRUE(bars.running);

    // A copy in which only the state field changes, so different texts can come from nothing but
    // the state.
    JobProgressFields quitting = v;
    quitting[21] = 8;
    EXPECT_EQ(transientProgress(quitting).point, "0|24|Point 1: 1.5 s/6 s (Quitting!)");
    quitting[21] = 2;
    EXPECT_TRUE(transientProgress(quitting).starting);
    // Starting ignores the times still in the fields and shows 0 percent.
    EXPECT_EQ(transientProgress(quitting).total, "0|0|Starting...");
    // The steady bars do not read the transient state.
    EXPECT_FALSE(steadyProgress(v).point);
}

TEST(JobProgress, WriteAndSetupTable)
{
    // In these rows write states 1 to 7 decide the bar alone, while 0 and 8 leave it to the setup
    // state. Setup fills the first half, 50·done/(total + 1): 150/4 is cut to 37, and 50/2 gives
    // 25 for the aborting row. Only write state 4 sets written.
    struct Case
    {
        int setup, done, total, write;
        std::optional<std::string> value;
        bool written;
    } cases[] = {
        {0, 0, 0, 1, "0|0|", false},
        {0, 0, 0, 2, "0|75|Writing case...", false},
        {0, 0, 0, 3, "0|75|Writing case...", false},
        {0, 0, 0, 4, "1|100|Done!", true},
        {0, 0, 0, 5, "2|100|Write failed!", false},
        {0, 0, 0, 6, "2|75|Aborting...", false},
        {0, 0, 0, 7, "2|100|Aborted!", false},
        {2, 0, 0, 0, "0|0|Setting up case...", false},
        {3, 3, 3, 0, "0|37|Setting up case... 37 %", false}, // 3·50/4
        {3, 3, 3, 8, "0|37|Setting up case... 37 %", false},
        {4, 0, 0, 0, "0|50|Case set up!", false},
        {5, 0, 0, 0, "2|100|Setup failed!", false},
        {6, 1, 1, 0, "2|25|Aborting...", false},
        {0, 0, 0, 0, std::nullopt, false},
        {1, 0, 0, 0, std::nullopt, false},
        {7, 0, 0, 0, std::nullopt, false},
        {4, 0, 0, 2, "0|75|Writing case...", false}, // the write state comes first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.setup << " " << c.write);
        const WriteBar bar = writeProgress(fields({{0, c.setup}, {1, c.done}, {2, c.total}, {3, c.write}}));
        EXPECT_EQ(bar.value, c.value);
        EXPECT_EQ(bar.written, c.written);
    }
}

TEST(JobProgress, ReportTable)
{
    // Only state 4 counts as finished; a failed or aborted report has ended too but leaves the
    // flag false.
    struct Case
    {
        int state;
        std::optional<std::string> value;
        bool finished;
    } cases[] = {
        {0, std::nullopt, false},
        {1, "0|0|", false},
        {2, "0|0|Generating report...", false},
        {3, "0|42|Generating report... 42 %", false}, // 3·100/7
        {4, "1|100|Done!", true},
        {5, "2|100|Failed!", false},
        {6, "2|42|Aborting...", false},
        {7, "2|100|Aborted!", false},
        {8, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // 3 of 6 is given to every state, yet only 3 and 6 show it, as 300/7 cut to 42.
        const ReportBar bar = reportProgress(fields({{35, c.state}, {36, 3}, {37, 6}}));
        EXPECT_EQ(bar.value, c.value);
        EXPECT_EQ(bar.finished, c.finished);
    }
}
