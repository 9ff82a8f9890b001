/*
 * Checks the time dictionaries that let a run start at the first iteration of each speedline.
 * setupTime writes one file per entry of speedlineStartIterations, and the directory, value, name
 * and index must all agree on that iteration.
 */
#include <gtest/gtest.h>

#include "FieldsSetup.hpp"
#include "casewriter/CaseWriter.hpp"

using namespace fieldstest;

TEST(TimeState, OneSpeedlineStartsAtZero)
{
    Built b({});
    ASSERT_EQ(joined(b.take(3)), "");
    ASSERT_TRUE(setupTime(b.session, *b.setup));
    EXPECT_EQ(b.paths(), std::vector<std::string>{"0/uniform/time"});
    DUVA::File* time = b.file("0/uniform/time");
    EXPECT_EQ(entries(time), "value 0;\nname \"0\";\nindex 0;\ndeltaT 1;\ndeltaT0 1;\n");
    EXPECT_EQ(value(time, "FoamFile/class"), "dictionary");
    EXPECT_EQ(value(time, "FoamFile/location"), "\"0/uniform\"");
    EXPECT_EQ(value(time, "FoamFile/object"), "time");
}

TEST(TimeState, EachSpeedlineStartsAtItsFirstIteration)
{
    Built b(twoSpeedlines);
    ASSERT_EQ(joined(b.take(3)), "");
    ASSERT_EQ(b.setup->speedlineStartIterations, (std::vector<int>{0, 1100}));
    ASSERT_TRUE(setupTime(b.session, *b.setup));
    EXPECT_EQ(b.paths(), (std::vector<std::string>{"0/uniform/time", "1100/uniform/time"}));
    EXPECT_EQ(entries(b.file("1100/uniform/time")),
              "value 1100;\nname \"1100\";\nindex 1100;\ndeltaT 1;\ndeltaT0 1;\n");
    EXPECT_EQ(value(b.file("1100/uniform/time"), "FoamFile/location"), "\"1100/uniform\"");
}

// Running the writer twice on one session must leave a single set of entries, not a second set
// appended to the first, so a repeated setup does no harm.
TEST(TimeState, ReplacesAFileOfTheSamePath)
{
    Built b({});
    setupTime(b.session, *b.setup);
    setupTime(b.session, *b.setup);
    EXPECT_EQ(entries(b.file("0/uniform/time")), "value 0;\nname \"0\";\nindex 0;\ndeltaT 1;\ndeltaT0 1;\n");
}
