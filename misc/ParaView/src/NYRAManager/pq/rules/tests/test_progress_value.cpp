// Progress value strings: what Format writes and what a progress bar reads back from one.
#include <gtest/gtest.h>

#include "ProgressValue.hpp"

using namespace nyramanager;

TEST(ProgressValue, FormatJoinsKindPercentAndText)
{
    EXPECT_EQ(formatProgress(1, 100, "Done!"), "1|100|Done!");
    EXPECT_EQ(formatProgress(0, 0, ""), "0|0|");
    EXPECT_EQ(formatProgress(2, -1, "a b"), "2|-1|a b");
}

struct ParseCase
{
    const char* value;
    int kind;
    int percent;
    const char* text;
    bool red;
};

TEST(ProgressValue, ParseAsTheBarShowsIt)
{
    const ParseCase cases[] = {
        {"2|40|Aborting...", 2, 40, "Aborting...", true},
        {"0|0|", 0, 0, "", false},
        {"1|100|Done!", 1, 100, "Done!", false},
        {"0|50|a|b", 0, 50, "a", false},      // a text is cut at its own '|'
        {"no bar", 0, 0, "", false},          // no '|': value 0, empty text, colour of kind 0
        {"2", 2, 0, "", true},                // no percent
        {"2|75", 2, 75, "", true},            // no text
        {"x|40|t", 0, 40, "t", false},        // a kind that is no number reads as 0
        {"1|4x|t", 1, 0, "t", false},         // so does such a percent
        {" 2 | 30 |  spaced ", 2, 30, "  spaced ", true},
        {"||", 0, 0, "", false},
        {"", 0, 0, "", false},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.value);
        const ProgressValue v = parseProgress(c.value);
        EXPECT_EQ(v.kind, c.kind);
        EXPECT_EQ(v.percent, c.percent);
        EXPECT_EQ(v.text, c.text);
        EXPECT_EQ(v.failureColour(), c.red);
    }
}

TEST(ProgressValue, FormatThenParseGivesTheParts)
{
    for (int kind : {0, 1, 2})
        for (int percent : {0, 24, 99, 100}) {
            const ProgressValue v = parseProgress(formatProgress(kind, percent, "Point 1: 250/1000"));
            EXPECT_EQ(v.kind, kind);
            EXPECT_EQ(v.percent, percent);
            EXPECT_EQ(v.text, "Point 1: 250/1000");
        }
}
