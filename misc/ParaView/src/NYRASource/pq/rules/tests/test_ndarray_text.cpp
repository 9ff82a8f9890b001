// Line lists of per-speedline values: the widgets' texts, and counts that must not size anything.
#include "NYRANDArrayText.h"

#include <gtest/gtest.h>

using namespace nyra::rules;

namespace
{
TEST(PointCounts, ReadsTheShapeOfTheSpeedlines)
{
  std::vector<int> counts;
  std::string problem;
  ASSERT_TRUE(readPointCounts("2\n3\n1\n", counts, problem));
  EXPECT_EQ(counts, (std::vector<int>{ 3, 1 }));
  // The default value ends without a line feed; CR LF lines read the same.
  ASSERT_TRUE(readPointCounts("1\n3", counts, problem));
  EXPECT_EQ(counts, (std::vector<int>{ 3 }));
  ASSERT_TRUE(readPointCounts("2\r\n3\r\n1\r\n", counts, problem));
  EXPECT_EQ(counts, (std::vector<int>{ 3, 1 }));
  // A count larger than the values given: the list takes the count, the rest are 0.
  ASSERT_TRUE(readPointCounts("3\n2\n", counts, problem));
  EXPECT_EQ(counts, (std::vector<int>{ 2, 0, 0 }));
  ASSERT_TRUE(readPointCounts("", counts, problem));
  EXPECT_TRUE(counts.empty());
}

TEST(PointCounts, WritesCountThenOneLinePerSpeedline)
{
  EXPECT_EQ(writePointCounts({ 4, 4, 1 }), "3\n4\n4\n1\n");
  EXPECT_EQ(writePointCounts({}), "0\n");
}

class RejectedCounts : public ::testing::TestWithParam<const char*>
{
};

TEST_P(RejectedCounts, GiveAnEmptyListAndAReason)
{
  std::vector<int> counts = { 7 };
  std::string problem;
  EXPECT_FALSE(readPointCounts(GetParam(), counts, problem)) << GetParam();
  EXPECT_TRUE(counts.empty()) << GetParam();
  EXPECT_FALSE(problem.empty()) << GetParam();

  SpeedlineTexts texts = { "x" };
  problem.clear();
  EXPECT_FALSE(readSpeedlineTexts(GetParam(), texts, problem)) << GetParam();
  EXPECT_TRUE(texts.empty());
  EXPECT_FALSE(problem.empty());

  PointTexts values = { { "x" } }, csv = { { "y" } };
  problem.clear();
  EXPECT_FALSE(readPointTexts(GetParam(), values, csv, problem)) << GetParam();
  EXPECT_TRUE(values.empty());
  EXPECT_TRUE(csv.empty());
  EXPECT_FALSE(problem.empty());
}

// Negative, non-decimal and huge counts of speedlines.
INSTANTIATE_TEST_SUITE_P(SpeedlineCount, RejectedCounts,
  ::testing::Values("-1\n1\n", "abc\n", "1.5\n1\n", "0x2\n", "2 3\n", "-\n", "11\n", "99999999999999999999\n",
    "2147483648\n"));

TEST(PointCounts, RejectsNegativeAndHugePointCounts)
{
  for (const char* text : { "2\n3\n1001\n", "2\n-4\n1\n", "1\n99999999999\n" })
  {
    std::vector<int> counts;
    std::string problem;
    EXPECT_FALSE(readPointCounts(text, counts, problem)) << text;
    EXPECT_TRUE(counts.empty()) << text;
    EXPECT_FALSE(problem.empty()) << text;
  }
  std::vector<int> counts;
  std::string problem;
  EXPECT_TRUE(readPointCounts("2\n1000\n0\n", counts, problem));
  EXPECT_EQ(counts, (std::vector<int>{ 1000, 0 }));
}

TEST(PointCounts, RowsFollowTheNumberOfSpeedlines)
{
  // 1 -> 3 with the row at 4: the first new row copies the last one, the next starts at 1.
  EXPECT_EQ(writePointCounts(resizedPointCounts({ 4 }, 3)), "3\n4\n4\n1\n");
  // 3 -> 2 -> 3: the third row is made anew from the second.
  EXPECT_EQ(resizedPointCounts(resizedPointCounts({ 4, 5, 6 }, 2), 3), (std::vector<int>{ 4, 5, 5 }));
  // A widget without rows starts its first row at its own row count, 0.
  EXPECT_EQ(resizedPointCounts({}, 2), (std::vector<int>{ 0, 1 }));
  EXPECT_TRUE(resizedPointCounts({ 1, 2 }, 0).empty());
}

TEST(SpeedlineTexts, OneLinePerSpeedline)
{
  EXPECT_EQ(writeSpeedlineTexts({ "90", "90", "90" }), "3\n90\n90\n90\n");
  EXPECT_EQ(writeSpeedlineTexts({ "1450_RPM", "0_rad/s" }), "2\n1450_RPM\n0_rad/s\n");
  SpeedlineTexts values;
  std::string problem;
  ASSERT_TRUE(readSpeedlineTexts("2\n1500_RPM\n100_rad/s\n", values, problem));
  EXPECT_EQ(values, (SpeedlineTexts{ "1500_RPM", "100_rad/s" }));
  // Elements the text does not hold are not returned, so the rows keep their texts.
  ASSERT_TRUE(readSpeedlineTexts("3\n90\n", values, problem));
  EXPECT_EQ(values, (SpeedlineTexts{ "90" }));
  // Texts are taken whole, blanks and all.
  ASSERT_TRUE(readSpeedlineTexts("1\n not a number \n", values, problem));
  EXPECT_EQ(values, (SpeedlineTexts{ " not a number " }));
}

TEST(PointTexts, IterationsWriteNoCsvBlock)
{
  EXPECT_EQ(writePointTexts({ { "500" }, { "500" } }), "2\n1\n500\n1\n500\n");
  EXPECT_EQ(writePointTexts({}), "0\n");
}

TEST(PointTexts, TotalPressureInBarWithItsCsvBlock)
{
  const PointTexts values = { { "1_bar", "1.1_bar", "1.2_bar" }, { "1_bar", "1.1_bar", "1.2_bar" } };
  const PointTexts csv = { { "", "", "" }, { "", "", "" } };
  const std::string expected = "2\n3\n1_bar\n1.1_bar\n1.2_bar\n3\n1_bar\n1.1_bar\n1.2_bar\n"
                               "2\n3\n\n\n\n3\n\n\n\n";
  EXPECT_EQ(writePointTexts(values, csv), expected);

  PointTexts readValues, readCsv;
  std::string problem;
  ASSERT_TRUE(readPointTexts(expected, readValues, readCsv, problem));
  EXPECT_EQ(readValues, values);
  EXPECT_EQ(readCsv, csv);
}

TEST(PointTexts, ShortTextsGiveOnlyWhatTheyHold)
{
  PointTexts values, csv;
  std::string problem;
  // The default value, without a final line feed and without CSV block.
  ASSERT_TRUE(readPointTexts("1\n1\n0", values, csv, problem));
  EXPECT_EQ(values, (PointTexts{ { "0" } }));
  EXPECT_TRUE(csv.empty());
  ASSERT_TRUE(readPointTexts("2\n3\na\n", values, csv, problem));
  EXPECT_EQ(values, (PointTexts{ { "a" } }));
  ASSERT_TRUE(readPointTexts("2\n1\na\n", values, csv, problem));
  EXPECT_EQ(values, (PointTexts{ { "a" } }));
  ASSERT_TRUE(readPointTexts("", values, csv, problem));
  EXPECT_TRUE(values.empty());
}

TEST(PointTexts, HugePointCountsAndBadCsvBlocksAreRejected)
{
  PointTexts values, csv;
  std::string problem;
  EXPECT_FALSE(readPointTexts("1\n1001\n", values, csv, problem));
  EXPECT_TRUE(values.empty());
  EXPECT_FALSE(readPointTexts("1\n-1\n", values, csv, problem));
  // A bad CSV block leaves the values read.
  problem.clear();
  EXPECT_FALSE(readPointTexts("1\n1\n5_Pa\n-3\n", values, csv, problem));
  EXPECT_EQ(values, (PointTexts{ { "5_Pa" } }));
  EXPECT_TRUE(csv.empty());
  EXPECT_FALSE(problem.empty());
}
}
