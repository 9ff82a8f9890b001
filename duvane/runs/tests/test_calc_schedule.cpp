// A calculation whose setup schedules the points otherwise than the calculation that made the case's
// results: results the change leaves valid are resumed from; a time directory that would be taken
// for another point or iteration, a transient point past its new time or one started from another
// steady point makes the run refuse before any program runs, naming the keyword and what to do,
// with nothing removed.
#include <gtest/gtest.h>

#include <filesystem>

#include "CalcFixture.hpp"
#include "SetupText.hpp"
#include "runs/CalculationSchedule.hpp"

using namespace calctest;

namespace {

const Changes transientPoints = {{"transient", "yes"},
                                 {"1_transientTimes", "0.05_s 0.05_s"},
                                 {"2_transientTimes", "0.05_s 0.05_s"}};

const Changes threePointsOnSpeedline2 = {{"2_numberOfPoints", "3"},
                                         {"2_iterations", "50 50 50"},
                                         {"1_inletBoundaryCondition-2_totalPressure", "0 0 0"},
                                         {"1_outletBoundaryCondition-2_fixedPressure", "0 100 100"}};

struct Case
{
    const char* name;
    Changes before, now;
    std::vector<std::string> written;   // time directories of the earlier calculation
    std::vector<std::string> expected;  // parts of the refusal; none: the results fit
};

std::string joinedTexts(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& text : texts) all += text + "\n";
    return all;
}

}  // namespace

TEST(CalculationSchedule, ResultsOfAnotherScheduleAreRefusedByKeyword)
{
    const std::string refusal = "remove the results with \"-clean\" (Duvane -setup <setup> -dir <case> -clean) and "
                                "calculate again, or calculate the changed setup in a new case directory.";
    const std::vector<Case> cases = {
        {"unchanged", {}, {}, {"100", "200", "300", "350"}, {}},
        // Point 1 of 120 iterations: iteration 100 is reached as before; 200 ended another point.
        {"longer points", {}, {{"1_iterations", "120 120"}}, {"100", "200"},
         {"The iterations of speedline 1 (keyword \"1_iterations\") changed from \"100 100\" to \"120 120\" since "
          "the case was calculated: its time directories 200 were calculated for other points or iterations than the "
          "setup now gives them."}},
        // Not yet calculated beyond the unchanged first point: it goes on from there.
        {"longer second point, first one done", {}, {{"1_iterations", "100 150"}}, {"100"}, {}},
        // A point appended at the end of the study: the others keep their iterations.
        {"appended point", {}, threePointsOnSpeedline2, {"100", "200", "300", "350"}, {}},
        // The second point of speedline 1 ends at 150: speedline 2 starts at 200, not 250.
        {"moved speedline", {}, {{"1_iterations", "100 50"}}, {"100", "200", "300"},
         {"The start of speedline 2 moved from iteration 250 to 200 since the case was calculated",
          "its time directories 300 were"}},
        // A transient point past its new time, another never started: the first is refused.
        {"shorter transient point", transientPoints, testsupport::with(transientPoints, {{"1_transientTimes", "0.03_s 0.08_s"}}),
         {"100", "200", "300", "350", "transient/1_1/0.05", "transient/1_2/0.02"},
         {"The transient time of point #1 of speedline 1 (keyword \"1_transientTimes\") changed from 0.05 s to 0.03 "
          "s since the case was calculated: its time directories 0.05 lie past its new time."}},
        {"longer transient point", transientPoints, testsupport::with(transientPoints, {{"1_transientTimes", "0.08_s 0.05_s"}}),
         {"100", "200", "300", "350", "transient/1_1/0.05"}, {}},
        // The steady point a transient point started from ends elsewhere now.
        {"transient point of another steady point", transientPoints,
         testsupport::with(transientPoints, {{"1_iterations", "100 120"}}), {"100", "transient/1_2/0.05"},
         {"Transient point #2 of speedline 1 started from its steady point as the iterations of speedline 1 "
          "(keyword \"1_iterations\") were before they changed from \"100 100\" to \"100 120\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalcCase before(c.before), now(c.now);
        ASSERT_TRUE(writeSchedule(nullptr, now.dir, scheduleOf(*before.setup)));
        for (const std::string& time : c.written) CalcCase::initialFields(now.dir + time);
        const std::vector<std::string> conflicts = scheduleConflicts(*now.setup, now.dir);
        const std::string all = joinedTexts(conflicts);
        if (c.expected.empty()) {
            EXPECT_TRUE(conflicts.empty()) << all;
            continue;
        }
        for (const std::string& part : c.expected) EXPECT_NE(all.find(part), std::string::npos) << all;

        // The calculation refuses before its first program, keeps every result and the schedule
        // they were calculated for; so does a report.
        const std::string record = testsupport::read_file(now.dir + calculationScheduleFile);
        now.drain();
        EXPECT_EQ(now.run(), 1);
        const std::vector<std::string> errors = now.texts(3);
        ASSERT_EQ(errors.size(), 1u) << joinedTexts(now.texts());
        EXPECT_NE(errors[0].find(c.expected[0]), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("The calculation would mix them with the changed schedule: " + refusal),
                  std::string::npos)
            << errors[0];
        EXPECT_FALSE(std::filesystem::exists(now.bin + "/trace.log")) << "a program ran";
        for (const std::string& time : c.written) EXPECT_TRUE(std::filesystem::exists(now.dir + time + "/p")) << time;
        EXPECT_EQ(testsupport::read_file(now.dir + calculationScheduleFile), record);
    }
}

// A case calculated with this schedule keeps it; one without a kept schedule (calculated before
// schedules were kept) is taken as it is. A schedule that fits becomes the case's.
TEST(CalculationSchedule, KeptByEveryCalculation)
{
    CalcCase first;
    ASSERT_EQ(first.run(), 0) << joinedTexts(first.texts());
    CalculationSchedule kept;
    ASSERT_TRUE(readSchedule(first.dir, kept));
    ASSERT_EQ(kept.speedlines.size(), 2u);
    EXPECT_EQ(kept.speedlines[0].start, 0);
    EXPECT_EQ(kept.speedlines[0].ends, (std::vector<int>{100, 200}));
    EXPECT_EQ(kept.speedlines[1].start, 250);
    EXPECT_EQ(kept.speedlines[1].ends, (std::vector<int>{300, 350}));
    EXPECT_TRUE(kept.speedlines[1].transientTimes.empty());

    CalcCase appended(threePointsOnSpeedline2);
    for (const char* time : {"100", "200", "300", "350"}) CalcCase::initialFields(appended.dir + time);
    EXPECT_TRUE(scheduleConflicts(*appended.setup, appended.dir).empty()) << "no schedule kept";
    ASSERT_TRUE(writeSchedule(nullptr, appended.dir, kept));
    ASSERT_EQ(appended.run(), 0) << joinedTexts(appended.texts());
    ASSERT_TRUE(readSchedule(appended.dir, kept));
    EXPECT_EQ(kept.speedlines[1].ends, (std::vector<int>{300, 350, 400}));
    EXPECT_TRUE(std::filesystem::is_directory(appended.dir + "400"));

    CalcCase times(testsupport::with(transientPoints, {{"1_transientTimes", "0.03_s 0.05_s"}}));
    ASSERT_TRUE(writeSchedule(nullptr, times.dir, scheduleOf(*times.setup)));
    ASSERT_TRUE(readSchedule(times.dir, kept));
    ASSERT_EQ(kept.speedlines[0].transientTimes.size(), 2u);
    EXPECT_DOUBLE_EQ(kept.speedlines[0].transientTimes[0], 0.03);
    EXPECT_DOUBLE_EQ(kept.speedlines[0].transientTimes[1], 0.05);
}
