// Cell texts of numbers, vectors and integers.
#include "PostProcessingCells.h"

#include <gtest/gtest.h>

#include <clocale>

using namespace nyra::post;

// Digits are counted from the first non-zero one, so 0.123456789 rounds to 0.123457. 100000 has
// exactly six digits and stays plain, while 123456789 needs nine and switches to an exponent.
TEST(PostProcessingCells, NumbersKeepSixSignificantDigits)
{
  const struct
  {
    double value;
    const char* text;
  } cases[] = { { 0.123456789, "0.123457" }, { 1, "1" }, { 0, "0" }, { -0.5, "-0.5" }, { 1e-05, "1e-05" },
    { 123456789, "1.23457e+08" }, { 100000, "100000" }, { 2.5, "2.5" } };
  for (const auto& c : cases)
    EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(PostProcessingCells, NumbersIgnoreTheLocale)
{
  // A null second argument only queries the locale. The returned text may be overwritten by the
  // next setlocale call, so it is copied before the switch.
  const char* before = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = before ? before : "C";
  // scripts/install-deps.sh generates the locale: without it the test would prove nothing.
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr)
    << "the locale de_DE.UTF-8 is not installed (scripts/install-deps.sh generates it)";
  EXPECT_EQ(numberText(0.5), "0.5");
  EXPECT_DOUBLE_EQ(cellNumber("0.5"), 0.5);
  // The locale belongs to the whole process, so later tests would inherit the decimal comma
  // without this.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

// Blanks around a number are accepted, but the rest must be a number as a whole: "1.5abc" gives 0,
// not 1.5.
TEST(PostProcessingCells, TextsThatAreNoNumbersGiveZero)
{
  const struct
  {
    const char* text;
    double value;
  } cases[] = { { "abc", 0 }, { "", 0 }, { "1.5", 1.5 }, { " 2 ", 2 }, { "+3", 3 }, { "1.5abc", 0 }, { "1,5", 0 },
    { "-1e3", -1000 } };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(cellNumber(c.text), c.value) << c.text;
  EXPECT_EQ(cellVector("1", "0.5", "x"), (std::array<double, 3>{ 1, 0.5, 0 }));
}

TEST(PostProcessingCells, Integers)
{
  // A fraction is not truncated ("4.5" gives 0, not 4), and a value too large for int gives 0 as
  // well.
  const struct
  {
    const char* text;
    int value;
  } cases[] = { { "4", 4 }, { "0", 0 }, { "", 0 }, { "-2", -2 }, { "4.5", 0 }, { "x", 0 }, { "99999999999", 0 } };
  for (const auto& c : cases)
    EXPECT_EQ(cellInteger(c.text), c.value) << c.text;
}

TEST(PostProcessingCells, Splitting)
{
  using Lines = std::vector<std::string>;
  // splitList drops an empty piece at the end but keeps one at the front; splitKeepingAll keeps
  // both, so even an empty text yields one piece.
  EXPECT_EQ(splitList("", ','), Lines{});
  EXPECT_EQ(splitList("a,", ','), Lines{ "a" });
  EXPECT_EQ(splitList(",2:in", ','), (Lines{ "", "2:in" }));
  EXPECT_EQ(splitKeepingAll("", ','), Lines{ "" });
  EXPECT_EQ(splitKeepingAll("a,", ','), (Lines{ "a", "" }));
  EXPECT_EQ(joinList({ "1", "2", "3" }, ","), "1,2,3");
}
