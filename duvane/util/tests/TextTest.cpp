// Text helpers: formatting, lists, splitting, searching and buffer tests.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SessionTmp.hpp"
#include "quantities/DimensionedNumber.hpp"
#include "util/Text.hpp"

using Strings = std::vector<std::string>;

TEST(Text, FormatAsSnprintf)
{
    // A pointer, a writable array and a literal all go through %s in one case below, as each
    // reaches format as a different argument type.
    const char* c = "abc";
    char buffer[] = "xyz";
    const struct
    {
        std::string got;
        std::string expected;
    } cases[] = {
        {format("{%d}", 3), "{3}"},
        {format(""), ""},
        {format("plain"), "plain"},
        {format("%02d", 7), "07"},
        {format("%5.2f|", 3.14159), " 3.14|"},
        {format("%s-%s-%s", c, buffer, "q"), "abc-xyz-q"},
        {format("%s%d", "inlet", 2), "inlet2"},
        {format("%d_%s_%d_%u", 1, "bc", 2, 3u), "1_bc_2_3"},
        {format("%d %g %g", 1, 0.5, 1e-7), "1 0.5 1e-07"},
        {format("%u:%s", 4u, "x"), "4:x"},
        {format("%d_inletBoundaryCondition-%d_totalPressure", 1, 2), "1_inletBoundaryCondition-2_totalPressure"},
        {format("%s!", std::string("safe")), "safe!"},
        {format("%%"), "%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);

    // Longer than any small-string buffer: the length is measured, not guessed.
    const std::string longText(5000, 'x');
    // 5000 letters and the dot make 5001; a fixed buffer would cut the text short.
    EXPECT_EQ(format("%s.", longText.c_str()).size(), 5001u);
    // Size is checked rather than the text, because a C string comparison would stop at the NUL
    // after "a".
    EXPECT_EQ(format("a%cb", '\0').size(), 3u);
}

TEST(Text, Tostring)
{
    EXPECT_EQ(tostring(true), "true");
    EXPECT_EQ(tostring(false), "false");
    // Doubles carry six significant digits with trailing zeros dropped, so 1234567 becomes
    // 1.23457e+06 and its last digits are lost. Use exactNumber where the value must survive.
    EXPECT_EQ(tostring(0.1), "0.1");
    EXPECT_EQ(tostring(1234567.0), "1.23457e+06");
    EXPECT_EQ(tostring(0.00001), "1e-05");
    EXPECT_EQ(tostring(-12), "-12");
    // This value is above the largest 32-bit int, so it would come out negative if an unsigned
    // were printed as a signed one.
    EXPECT_EQ(tostring(4000000000u), "4000000000");
    EXPECT_EQ(tostring(std::string("as is")), "as is");
    EXPECT_EQ(tostring(std::make_pair(1, 2)), "(1 2)");
    // A dimensioned value prints its number by the same six-digit rule, joined to its unit by an
    // underscore.
    EXPECT_EQ(tostring(DimensionedTime(std::string("10_s"))), "10_s");
    EXPECT_EQ(tostring(DimensionedTime(1234567.0)), "1.23457e+06_s");
}

TEST(Text, FoamTimeName)
{
    EXPECT_EQ(foamTimeName(0.1, 6), "0.1");
    EXPECT_EQ(foamTimeName(1234.5678, 6), "1234.57");
    // The second argument counts significant digits, not decimals. Two digits cannot write 1000 in
    // plain form, so the name switches to an exponent.
    EXPECT_EQ(foamTimeName(1000, 2), "1e+03");
    EXPECT_EQ(foamTimeName(0, 6), "0");
    EXPECT_EQ(foamTimeName(0.123456789, 9), "0.123456789");
}

// Every step's name differs from its neighbours' and lies within a millionth of a step of its
// time; a run that reaches its end names it as the end time is named.
TEST(Text, TransientTimePrecisionKeepsEveryStepApart)
{
    // The wanted precision follows from both end and step. For 5.0 in steps of 1e-3, ten digits
    // leave nine decimals and a rounding error of at most 5e-10, inside the allowed 1e-9; nine
    // digits could be off by 5e-9.
    const struct
    {
        double end, step;
        int precision;
    } cases[] = {
        {1.0 / 150, 0.04 / 180, 8},         // 60 degrees in steps of 2 at 1500 RPM
        {0.04, 0.04 / 1440, 10},            // a revolution in steps of 0.25 degrees
        {0.02, 1e-6, 11},                   // an adjustable step from its first
        {0.00036, 1e-4, 7},                 // a point shorter than its steps add up to
        {5.0, 1e-3, 10},
        {1e-3, 1e-3, 7},
        {1e-4, 1e-3, 7},                    // a step longer than the point
        {1.0, 1e-12, 15},                   // no more digits than a double holds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        const int precision = transientTimePrecision(c.end, c.step);
        EXPECT_EQ(precision, c.precision);
        // The 1e-9 keeps a quotient that rounding pushed just above a whole number from adding a
        // step. 0.00036 / 1e-4 = 3.6 gives 4 steps, and the cap bounds the 1e-12 case, which would
        // otherwise take 1e12.
        const long steps = std::min(200000L, static_cast<long>(std::ceil(c.end / c.step - 1e-9)));
        std::string previous;
        double t = 0;
        for (long k = 1; k <= steps; ++k) {
            // Time is summed step by step rather than taken as k * step, so the names must also
            // cope with the rounding error that builds up in a running sum.
            t += c.step;
            const std::string name = foamTimeName(t, precision);
            ASSERT_NE(name, previous) << "step " << k;
            // At the ceiling of 15 digits the closeness bound is not demanded; the names must
            // still differ from one another.
            if (precision < 15) ASSERT_NEAR(std::stod(name), t, 1e-6 * c.step) << "step " << k;
            previous = name;
        }
        // Only a run whose steps land on the end can share its name. Four steps of 1e-4 reach
        // 0.0004, not 0.00036, so that case is left out.
        if (precision < 15 && std::fabs(steps * c.step - c.end) < 1e-9 * c.step)
            EXPECT_EQ(previous, foamTimeName(c.end, precision));
    }
    // A zero end or a zero step gives no spacing to resolve, and the answer is six digits.
    EXPECT_EQ(transientTimePrecision(0, 1e-3), 6);
    EXPECT_EQ(transientTimePrecision(0.1, 0), 6);
}

TEST(Text, ExactNumberReadsBackAsItsValue)
{
    // The text has no more digits than the value needs to read back: 0.2 stays "0.2" instead of
    // 0.20000000000000001, while 1.0 / 150 needs a long tail.
    EXPECT_EQ(exactNumber(0.2), "0.2");
    EXPECT_EQ(exactNumber(1e-06), "1e-06");
    EXPECT_EQ(exactNumber(1.0 / 150), "0.006666666666666667");
    EXPECT_EQ(exactNumber(0.04 / 180), "0.00022222222222222223");
    EXPECT_EQ(exactNumber(0.0628318530717959), "0.0628318530717959");
    // Equality is exact here, without a tolerance, since the text has to restore the very same
    // double.
    for (const double x : {1.0 / 3, 2.0 / 3e-5, 6.02214076e23, -1.0 / 7})
        EXPECT_EQ(std::stod(exactNumber(x)), x) << exactNumber(x);
}

TEST(Text, SimplevecAndOfvec)
{
    const Strings abc = {"a", "b", "c"};
    const std::vector<int> ints = {1, 2, 3, 4};
    int raw[] = {5, 6, 7};
    // In simplevec the count limits the output: -1 takes all, 0 none, and 10 of three elements
    // just three. In ofvec it limits a std::array, but a std::vector is written whole whatever the
    // number: ofvec(ints, 2) still lists all four.
    const struct
    {
        std::string got;
        std::string expected;
    } cases[] = {
        {simplevec(abc, 2, "[", "]", ", "), "[a, b]"},
        {simplevec(abc, -1, "<", ">", "|"), "<a|b|c>"},
        {simplevec(abc, 0, "[", "]", ", "), "[]"},
        {simplevec(abc, 10, "[", "]", ","), "[a,b,c]"},
        {simplevec(std::vector<double>{0.1, 1234567}, -1, "", "", " "), "0.1 1.23457e+06"},
        {simplevec(std::array<double, 3>{1, 2, 3}, -1, "{", "}", ";"), "{1;2;3}"},
        {simplevec(raw, raw + 3, 2, "(", ")", " "), "(5 6)"},
        {simplevec(ints.begin(), ints.end(), -1, "(", ")", " "), "(1 2 3 4)"},
        {ofvec(std::vector<double>{}), "()"},
        {ofvec(std::vector<double>{1.0, 2.5, 3e-07}, 1), "(1 2.5 3e-07)"},
        {ofvec(abc, 0), "(a b c)"},
        {ofvec(ints, 2), "(1 2 3 4)"},
        {ofvec(1.0, 2.5, 3e-07), "(1 2.5 3e-07)"},
        {ofvec(std::array<double, 3>{1, 2, 3}, 2), "(1 2)"},
        {ofvec(std::array<double, 3>{1, 2, 3}, -1), "(1 2 3)"},
        {ofvec(std::array<double, 3>{1, 2, 3}, 0), "()"},
        {ofvec(std::array<double, 3>{1, 2, 3}, 7), "(1 2 3)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(Text, Append)
{
    // The suffix goes on each element and the order stays; an empty list remains empty.
    EXPECT_EQ(append({"U", "p"}, ".orig"), (Strings{"U.orig", "p.orig"}));
    EXPECT_EQ(append({}, "x"), Strings{});
}

TEST(Text, Tokenize)
{
    // Without a delimiter, any run of whitespace separates, vertical tab and form feed included,
    // and blanks at either end make no empty words.
    EXPECT_EQ(tokenize("  a \t\tb\n\r\v\fc \n"), (Strings{"a", "b", "c"}));
    EXPECT_EQ(tokenize(""), Strings{});
    EXPECT_EQ(tokenize(" \t\n"), Strings{});
    // With a delimiter, empty fields are dropped too, so a field's position in the result need not
    // match its position in the text. Blanks are then ordinary characters, as "no delimiter"
    // shows.
    EXPECT_EQ(tokenize(";a;;b;", ';'), (Strings{"a", "b"}));
    EXPECT_EQ(tokenize("no delimiter", ';'), (Strings{"no delimiter"}));
    EXPECT_EQ(tokenize("", ';'), Strings{});
    EXPECT_EQ(tokenize(";;;", ';'), Strings{});
    EXPECT_EQ(tokenize("1:inlet", ':'), (Strings{"1", "inlet"}));
}

TEST(Text, Grep)
{
    EXPECT_EQ(grep("Time = 1\nCourant\nTime = 2", "Time"), (Strings{"Time = 1", "Time = 2"}));
    // Lines are split at the newline alone, so the carriage return of a CRLF file stays on the
    // match.
    EXPECT_EQ(grep("a\r\nb\r\n", "a"), (Strings{"a\r"}));
    // An empty pattern matches each line, and the final newline adds no empty line after "y".
    EXPECT_EQ(grep("x\ny\n", ""), (Strings{"x", "y"}));
    EXPECT_EQ(grep("", "x"), Strings{});
    EXPECT_EQ(grep("abc", "d"), Strings{});
}

TEST(Text, LastWordOf)
{
    // Trailing whitespace is skipped before the word is taken. Underscore and hyphen belong to a
    // word, a dot or bracket ends it, so "a.b" gives "b" and text closing with ")" gives nothing.
    const struct
    {
        std::string text;
        std::string word;
    } cases[] = {
        {"zone_1 ", "zone_1"}, {"list (a b)", ""}, {"abc", "abc"},     {"", ""},
        {" \t\n", ""},         {"x y-z_2\n", "y-z_2"}, {"a.b", "b"}, {"cellZone rotor\r\n", "rotor"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lastWordOf(c.text), c.word) << c.text;
}

TEST(Text, ReadUpTo)
{
    std::istringstream in("a,b");
    std::string out = "old";
    EXPECT_TRUE(readUpTo(in, ',', out));
    EXPECT_EQ(out, "a");
    // False means that the delimiter was not met, not that nothing was read: the last piece "b"
    // arrives with it. A further call clears the output instead of keeping the old piece.
    EXPECT_FALSE(readUpTo(in, ',', out));
    EXPECT_EQ(out, "b");
    EXPECT_FALSE(readUpTo(in, ',', out));
    EXPECT_EQ(out, "");

    // A delimiter at the very end is found; nothing follows it.
    std::istringstream last("xy,");
    EXPECT_TRUE(readUpTo(last, ',', out));
    EXPECT_EQ(out, "xy");
}

TEST(Text, StartsAndEndsWith)
{
    EXPECT_TRUE(startsWith("processor0", "processor"));
    EXPECT_FALSE(startsWith("proc", "processor"));
    EXPECT_TRUE(startsWith("", ""));
    EXPECT_TRUE(startsWith("x", ""));
    // Both tests are case-sensitive, and an affix longer than the text simply does not match.
    EXPECT_FALSE(startsWith("Processor", "processor"));
    EXPECT_TRUE(endsWith("mesh.stl", ".stl"));
    EXPECT_FALSE(endsWith("stl", ".stl"));
    EXPECT_TRUE(endsWith("x", ""));
    EXPECT_FALSE(endsWith("mesh.STL", ".stl"));
}

TEST(Text, CompareNumberStrings)
{
    EXPECT_TRUE(compareNumberStrings("0.5", "10"));
    EXPECT_FALSE(compareNumberStrings("10", "0.5"));
    // Names that do not start with a number come after those that do and are equivalent to each
    // other: both orders of "constant" and "system" give false, as a sort's strict ordering
    // requires.
    EXPECT_FALSE(compareNumberStrings("constant", "1"));
    EXPECT_TRUE(compareNumberStrings("1", "constant"));
    EXPECT_FALSE(compareNumberStrings("constant", "system"));
    EXPECT_FALSE(compareNumberStrings("system", "constant"));
    // Only the leading number counts: 0.002 is less than 0.01, whatever blanks precede it or
    // letters follow.
    EXPECT_TRUE(compareNumberStrings(" 2e-3", "0.01abc"));
    EXPECT_FALSE(compareNumberStrings("1e999", "1e999"));
    EXPECT_TRUE(compareNumberStrings("-1e999", "0"));

    std::vector<std::string> names = {"100", "constant", "0.5", "20", "0"};
    // By characters "100" would come before "20". The stable sort also keeps equivalent names in
    // their given order.
    std::stable_sort(names.begin(), names.end(), compareNumberStrings);
    EXPECT_EQ(names, (Strings{"0", "0.5", "20", "100", "constant"}));
}

TEST(Text, TextTest)
{
    EXPECT_TRUE(text_test(nullptr, 0));
    std::string buffer(100, 'a');
    buffer[10] = '\t';
    buffer[11] = '\n';
    buffer[12] = '\r';
    // Puts in four bytes foreign to plain text: 0, 0x81, 0x82 and 0x83. Four in a hundred still
    // pass; the 0x1f set afterwards is the fifth and tips the verdict.
    for (int i = 0; i < 4; ++i)
        buffer[20 + i] = static_cast<char>(i == 0 ? 0 : 0x80 + i);
    EXPECT_TRUE(text_test(&buffer[0], buffer.size()));
    buffer[30] = '\x1f';
    EXPECT_FALSE(text_test(&buffer[0], buffer.size()));
    // The share decides, not the number: one such byte is tolerated among a hundred but is the
    // whole of this buffer.
    const char binary[] = {'\xff'};
    EXPECT_FALSE(text_test(binary, 1));
    EXPECT_TRUE(text_test("solid x", 7));
}

TEST(Text, DecimalWordTakesTheWholeWordAsAFiniteNumber)
{
    // A number too large or too small for a double, like 1e400 or 1e-400, is notFinite rather than
    // none. Hexadecimal, a unit or a leading blank makes the whole word no number.
    const std::pair<std::string, DecimalWord> table[] = {
        {"1", DecimalWord::finite},       {"+2.5e-3", DecimalWord::finite}, {"-0", DecimalWord::finite},
        {"nan", DecimalWord::notFinite},  {"-inf", DecimalWord::notFinite}, {"1e400", DecimalWord::notFinite},
        {"1e-400", DecimalWord::notFinite}, {"", DecimalWord::none},        {"abc", DecimalWord::none},
        {"0x10", DecimalWord::none},      {"5kg", DecimalWord::none},       {" 5", DecimalWord::none},
        {"+", DecimalWord::none},         {"++1", DecimalWord::none},
    };
    for (const auto& [word, expected] : table) {
        double value = -1;
        EXPECT_EQ(decimalWord(word, value), expected) << word;
    }
    // The loop above checks only the classification, so the value written for a finite word is
    // checked here.
    double value = 0;
    decimalWord("+2.5e-3", value);
    EXPECT_EQ(value, 0.0025);
}
