// Queued library log lines and the colours of their levels.
#include <gtest/gtest.h>

#include "LogLine.hpp"

using namespace nyramanager;

TEST(LogLine, LevelDigitIsTakenOffTheEnd)
{
    EXPECT_FALSE(parseLogLine(""));
    // Only the last character is the level, so the full stop before it stays in the text.
    const auto error = parseLogLine("Failed to merge report data.3");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->level, 3);
    EXPECT_EQ(error->text, "Failed to merge report data.");
    // A lone digit is a valid line with empty text, unlike the empty line, which gives no result.
    const auto digitOnly = parseLogLine("2");
    ASSERT_TRUE(digitOnly);
    EXPECT_EQ(digitOnly->level, 2);
    EXPECT_EQ(digitOnly->text, "");
    // Multi-byte characters must come through whole; the digit taken off is a single byte.
    const auto utf8 = parseLogLine("Durchfluß 5 m³/s1");
    ASSERT_TRUE(utf8);
    EXPECT_EQ(utf8->text, "Durchfluß 5 m³/s");
}

TEST(LogLine, LevelColours)
{
    // Levels outside 1 to 4 leave the colour unchanged.
    const std::pair<int, LogColour> table[] = {
        {1, LogColourPaletteText}, {2, LogColourDarkYellow}, {3, LogColourRed}, {4, LogColourMagenta},
        {5, LogColourUnchanged},   {0, LogColourUnchanged},  {9, LogColourUnchanged}};
    for (auto [level, colour] : table)
        EXPECT_EQ(logLevelColour(level), colour) << level;
}
