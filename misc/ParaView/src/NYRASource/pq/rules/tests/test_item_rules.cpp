// Table item delegates and the patch item model: check-box cells, bounding-box face types, the
// gap-level editor and the colours of AMI pairs.
#include "NYRAItemRules.h"
#include "NYRAPatchRowRules.h"

#include "setup/NYRAFile.hpp"

#include <gtest/gtest.h>

using namespace nyra::rules;

namespace
{
// The second field says whether a line is enabled and the third whether it has a check box. The
// first line is a plain choice, the other three can be checked.
std::vector<ComboLine> patchLines()
{
  return { { "Inlets of first component", true, false, false }, { "1:a", true, true, false },
    { "1:b", true, true, false }, { "2:c", true, true, false } };
}

TEST(ComboCells, CheckedLinesComeFromTheExactPieces)
{
  // The stored text is split at commas and each piece must equal a line's text exactly.
  EXPECT_EQ(checkedLines(patchLines(), "1:a,2:c"), (std::vector<bool>{ false, true, false, true }));
  // A piece with a leading blank names no line; a plain line is never checked.
  EXPECT_EQ(checkedLines(patchLines(), "1:a, 2:c"), (std::vector<bool>{ false, true, false, false }));
  EXPECT_EQ(checkedLines(patchLines(), "Inlets of first component"),
    (std::vector<bool>{ false, false, false, false }));
  EXPECT_EQ(checkedLines(patchLines(), ""), (std::vector<bool>{ false, false, false, false }));
}

TEST(ComboCells, StoredTextJoinsCheckedLinesInRowOrder)
{
  // The last argument is the fallback: it is stored only when no line is checked, so "ignored"
  // does not appear here.
  EXPECT_EQ(storedText(patchLines(), { false, true, false, true }, "ignored"), "1:a,2:c");
  EXPECT_EQ(storedText(patchLines(), { false, false, false, false }, "Inlets of first component"),
    "Inlets of first component");
  EXPECT_EQ(storedText({ { "static", true, false, false } }, { false }, "static"), "static");
}

TEST(PatchTypeEditor, BoundingBoxFacesOfferOnlyPlaneTypes)
{
  // The lines are built from PatchNames itself, so the expected list below also depends on the
  // order of the names there. A new type must stay disabled for faces unless it is added to that
  // list.
  std::vector<ComboLine> lines = { { notUsedText, true, false, false } };
  for (const std::string& name : DUVA::NYRAFile::PatchNames)
    lines.push_back({ name, true, false, false });
  std::vector<std::string> offered;
  for (const ComboLine& line : lines)
    if (typeLineEnabled("x_min", line))
      offered.push_back(line.text);
  EXPECT_EQ(offered, (std::vector<std::string>{ "translationAMI", "symmetry", "wall", "wallSlip" }));
  // A patch that is not a bounding-box face keeps every enabled type.
  for (const ComboLine& line : lines)
    EXPECT_TRUE(typeLineEnabled("blade", line)) << line.text;
  // A line that is disabled stays disabled, and "bb_inlet" is no face.
  EXPECT_FALSE(typeLineEnabled("blade", { "wall", false, false, false }));
  EXPECT_FALSE(typeLineEnabled("z_max", { "wall", false, false, false }));
  EXPECT_TRUE(typeLineEnabled("bb_inlet", { "inlet", true, false, false }));
  // Face names are compared with their case, so "X_min" is an ordinary patch name.
  EXPECT_FALSE(isBoundingBoxFace("X_min"));
}

TEST(GapEditor, DashIsMinusOne)
{
  // The dash and -1 stand for each other in both directions, while other text that is no number
  // gives 0.
  EXPECT_EQ(gapEditorValue("-"), -1);
  EXPECT_EQ(gapEditorValue("3"), 3);
  EXPECT_EQ(gapEditorValue("N/A"), 0);
  EXPECT_EQ(gapStoredText(-1), "-");
  EXPECT_EQ(gapStoredText(2), "2");
}

// The byte 0xc3 is -61 as a signed char and 'a' is 97. An unsigned comparison would see 195 and
// reverse the order, and with it possibly the numbering of the pairs.
TEST(PairColours, SignedByteOrder)
{
  EXPECT_TRUE(signedLess("a", "b"));
  EXPECT_TRUE(signedLess("ab", "abc"));
  EXPECT_FALSE(signedLess("abc", "abc"));
  // Bytes of non-ASCII letters are negative as signed chars: they sort first.
  EXPECT_TRUE(signedLess("\xc3\xa9", "a"));
  EXPECT_FALSE(signedLess("a", "\xc3\xa9"));
}

TEST(PairColours, EachPairCountedOnceByItsFirstName)
{
  const int ami = 4;
  // Each row holds the patch type, its own name and its partner's name. A pair appears twice, once
  // from each side, but takes one number: A and B share 0, so C and D get 1, not 2.
  std::vector<PairRow> rows = { { ami, "A", "B" }, { ami, "B", "A" }, { ami, "C", "D" }, { ami, "D", "C" },
    { ami, "lonely", "" }, { 7, "wall", "X" } };
  EXPECT_EQ(pairNumber(rows, "A"), 0);
  EXPECT_EQ(pairNumber(rows, "B"), 0);
  EXPECT_EQ(pairNumber(rows, "C"), 1);
  EXPECT_EQ(pairNumber(rows, "D"), 1);
  // A row without a partner has no pair number, and neither has a row of another type even if it
  // names a partner.
  EXPECT_EQ(pairNumber(rows, "lonely"), -1);
  EXPECT_EQ(pairNumber(rows, "wall"), -1);
  // The colours repeat after four pairs, so pair number 4 comes back to the colour of 0.
  EXPECT_EQ(pairColour(0), (Rgb{ 200, 200, 255 }));
  EXPECT_EQ(pairColour(1), (Rgb{ 200, 255, 255 }));
  EXPECT_EQ(pairColour(3), (Rgb{ 255, 255, 200 }));
  // The fifth pair takes the first colour again.
  rows.clear();
  // This makes the pairs a1/a2 to e1/e2, each listed from both sides. The e pair is the fifth and
  // gets number 4.
  for (char p = 'a'; p < 'a' + 5; ++p)
  {
    rows.push_back({ ami, std::string(1, p) + "1", std::string(1, p) + "2" });
    rows.push_back({ ami, std::string(1, p) + "2", std::string(1, p) + "1" });
  }
  EXPECT_EQ(pairNumber(rows, "e2"), 4);
  EXPECT_EQ(pairColour(pairNumber(rows, "e2")), pairColour(0));
  EXPECT_EQ(usedRowColour, (Rgb{ 200, 255, 200 }));
}
}
