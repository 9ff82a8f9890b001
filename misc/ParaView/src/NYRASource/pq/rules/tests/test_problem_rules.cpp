// Problem texts of the setup model: the location grammar, what a log shows, the setup-file texts.
#include "NYRAProblemRules.h"

#include <gtest/gtest.h>

using namespace nyra::rules;

namespace
{
// These tests take problem texts apart from the inside out. A location becomes segments of name,
// tab and a valid mark; a problem text is split into message and location; a whole log becomes the
// lines to show, each with its message and segments. This struct pairs one location with the
// segments expected; a segment written without the third value expects the default mark.
struct LocationCase
{
  const char* location;
  std::vector<LocationSegment> segments;
};

// Holds no state and exists to carry the parameter.
class Location : public ::testing::TestWithParam<LocationCase>
{
};

TEST_P(Location, ParsesIntoSegments)
{
  const LocationCase& c = GetParam();
  const std::vector<LocationSegment> parsed = parseLocation(c.location);
  // Stops the test on a different count, since the loop indexes both lists with the same i.
  ASSERT_EQ(parsed.size(), c.segments.size()) << c.location;
  for (std::size_t i = 0; i < parsed.size(); ++i)
  {
    EXPECT_EQ(parsed[i].name, c.segments[i].name) << c.location << " segment " << i;
    EXPECT_EQ(parsed[i].tab, c.segments[i].tab) << c.location << " segment " << i;
    EXPECT_EQ(parsed[i].valid, c.segments[i].valid) << c.location << " segment " << i;
  }
}

// The number in brackets counts from 1 and the tab from 0, so "[2]" gives tab 1 and "[0]" gives
// -1. A tab of -1 alone therefore does not mean unreadable; the valid mark tells the two apart.
// The smallest int is marked invalid because taking 1 off would overflow, while 2147483647 still
// gives 2147483646.
INSTANTIATE_TEST_SUITE_P(Grammar, Location,
  ::testing::Values(LocationCase{ "RegionInfoList[2]/Patches", { { "RegionInfoList", 1 }, { "Patches", 0 } } },
    LocationCase{ "RegionInfoList[3]/RefinementRegions[2]/RefinementRegionType",
      { { "RegionInfoList", 2 }, { "RefinementRegions", 1 }, { "RefinementRegionType", 0 } } },
    LocationCase{ "InterfaceCondition[1]/Interfaces", { { "InterfaceCondition", 0 }, { "Interfaces", 0 } } },
    LocationCase{ "RegionInfoList[2]", { { "RegionInfoList", 1 } } },
    // An empty piece between two "/" is a segment; a final "/" adds none; no text, no segment.
    LocationCase{ "A//B", { { "A", 0 }, { "", 0 }, { "B", 0 } } },
    LocationCase{ "A/", { { "A", 0 } } }, LocationCase{ "", {} },
    // Blanks and a sign before the number; reading stops at the first non-digit.
    LocationCase{ "X[ 4]", { { "X", 3 } } }, LocationCase{ "X[+4]", { { "X", 3 } } },
    LocationCase{ "X[-2]", { { "X", -3 } } }, LocationCase{ "X[12x]", { { "X", 11 } } },
    LocationCase{ "X[0]", { { "X", -1 } } },
    // No number: tab 0 without the subtraction.
    LocationCase{ "X[abc]", { { "X", 0 } } }, LocationCase{ "X[]", { { "X", 0 } } },
    LocationCase{ "X[", { { "X", 0 } } },
    // Numbers beyond an int match nothing; the largest int is an ordinary (unmatched) tab.
    LocationCase{ "RegionInfoList[99999999999]/Patches", { { "RegionInfoList", -1, false }, { "Patches", 0 } } },
    LocationCase{ "X[-2147483648]", { { "X", -1, false } } },
    LocationCase{ "X[2147483647]", { { "X", 2147483646 } } }));

// Later bars stay part of the location, as the trailing "|x" shows.
TEST(ProblemText, SplitsAtTheFirstBar)
{
  std::string message, location;
  splitProblemText("Bad value|RegionInfoList[1]/Patches|x", message, location);
  EXPECT_EQ(message, "Bad value");
  EXPECT_EQ(location, "RegionInfoList[1]/Patches|x");
  // The same two strings are passed again, so the empty location below also proves that the old
  // text is cleared.
  splitProblemText("No location here", message, location);
  EXPECT_EQ(message, "No location here");
  EXPECT_EQ(location, "");
}

// A "|" inside a quoted name or value, or one with a line end after it, starts no location: the
// message is shown whole, and the location is the one after it.
TEST(ProblemText, KeepsABarOfTheUsersTextInTheMessage)
{
  struct Case
  {
    std::string text, message, location;
  };
  // In the third case the bar in "1:in|let" stands between quotes and is passed over, and the next
  // one starts the location. In the fourth the text after the bar holds a line end, so the whole
  // text remains the message.
  const std::vector<Case> cases = {
    { "Unknown fluid \"a|b\".|FluidName", "Unknown fluid \"a|b\".", "FluidName" },
    { "File \"x|y.csv\" does not exist.", "File \"x|y.csv\" does not exist.", "" },
    { "Patch \"1:in|let\" is bad|InletBC[2]/AssignToInletPatches", "Patch \"1:in|let\" is bad",
      "InletBC[2]/AssignToInletPatches" },
    { "two|lines\nof text", "two|lines\nof text", "" },
    { "\"|\"", "\"|\"", "" },
  };
  for (const Case& c : cases)
  {
    // Fresh strings for each case, so nothing carries over from the one before.
    std::string message, location;
    splitProblemText(c.text, message, location);
    EXPECT_EQ(message, c.message) << c.text;
    EXPECT_EQ(location, c.location) << c.text;
  }
}

TEST(ProblemLog, ShowsWarningsUpToTheFirstErrorOnly)
{
  // The six entries give four lines: the first error is shown and ends the list, so the warning
  // and the error after it are left out. The letter sets the kind, and 'N' becomes a plain line.
  const ProblemLog log = { { 'W', "first warning" }, { 'N', "a note|Type" }, { 'W', "second warning" },
    { 'E', "Interface condition #1 contains no interfaces|InterfaceCondition[1]/Interfaces" },
    { 'W', "after the error" }, { 'E', "second error" } };
  const std::vector<ProblemLine> lines = problemLines(log);
  // Must hold before lines[3] is read.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].kind, ProblemKind::Warning);
  EXPECT_EQ(lines[1].kind, ProblemKind::Plain);
  EXPECT_EQ(lines[1].message, "a note");
  // The note's location "Type" has no slash and so gives a single segment.
  ASSERT_EQ(lines[1].segments.size(), 1u);
  EXPECT_EQ(lines[2].kind, ProblemKind::Warning);
  EXPECT_EQ(lines[3].kind, ProblemKind::Error);
  EXPECT_EQ(lines[3].message, "Interface condition #1 contains no interfaces");
  ASSERT_EQ(lines[3].segments.size(), 2u);
  EXPECT_EQ(lines[3].segments[0].name, "InterfaceCondition");
  // The "[1]" in the text becomes tab 0.
  EXPECT_EQ(lines[3].segments[0].tab, 0);
  EXPECT_EQ(lines[3].segments[1].name, "Interfaces");
}

// Text without a bar leaves both the location and the segments empty, so such a line names no
// place in the setup.
TEST(ProblemLog, EmptyLogShowsNothingAndAnErrorWithoutBarHasNoSegments)
{
  EXPECT_TRUE(problemLines({}).empty());
  const auto lines = problemLines({ { 'E', "plain error" } });
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].segments.empty());
  EXPECT_TRUE(lines[0].location.empty());
}

TEST(SetupFileTexts, SuffixIsExactAndMessagesQuoteTheName)
{
  EXPECT_TRUE(isSetupFileName("/case/fan.nyra"));
  // The name holds a two-byte UTF-8 letter; the "n" after it is no hex digit, so the escape ends
  // where it should.
  EXPECT_TRUE(isSetupFileName("f\xc3\xa4n.nyra"));
  EXPECT_FALSE(isSetupFileName("fan.NYRA"));
  EXPECT_FALSE(isSetupFileName("(scratch)"));
  // The extension has to end the name, and ".nyra" in the middle is not enough.
  EXPECT_FALSE(isSetupFileName("fan.nyra.bak"));
  EXPECT_EQ(notSavedText("(scratch)"),
    "The given filename \"(scratch)\" is not a valid file name with *.nyra extension.");
  EXPECT_EQ(missingFileText("/no/such.nyra"), "File \"/no/such.nyra\" does not exist.");
  // Compares the characters, not the addresses of two C strings.
  EXPECT_STREQ(setupOkText, "Case setup OK!");
}
}
