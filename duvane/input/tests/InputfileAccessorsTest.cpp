// Typed setup accessors, writable entries and entry comparison.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "input/Inputfile.hpp"
#include "quantities/DimensionedNumber.hpp"

using DUVA::Inputfile;
using Log = Inputfile::Log;
using Values = std::vector<std::string>;

namespace {

// Expected log text for a value that does not convert. The accessors shorten long values and
// keywords before quoting them, so this plain quoting matches short texts only.
std::string conversionError(const std::string& value, const std::string& key)
{
    return "Failed to convert entry \"" + value + "\" (keyword \"" + key + "\") to expected data type.";
}

// Here n is the count passed to required, since no values exist to be counted.
std::string missingError(const std::string& key, int n)
{
    return "Required keyword \"" + key + "\" with " + std::to_string(n) + " entries is missing in the setup file.";
}

// n is the count asked for, m the number of values the keyword really holds.
std::string countError(const std::string& key, int n, int m)
{
    return "Expected " + std::to_string(n) + " entries for keyword \"" + key + "\", found " + std::to_string(m)
           + ".";
}

// A reader holding one line "k <values>".
struct Reader
{
    // The warnings of the text reader are dropped here, so log starts empty and holds accessor
    // messages alone.
    explicit Reader(const std::string& text) : in(nullptr) { in.readTokensFromString(text); }
    Inputfile in;
    Log log;
};

}  // namespace

// A scalar target takes each value of the keyword in turn, so the last one stays. The first value
// that fails ends the loop, and what the conversion had written by then remains in the target.
TEST(InputfileAccessors, OptionalScalars)
{
    struct DoubleCase
    {
        // Setup text for the reader; the key asked for is k.
        std::string text;
        // Content of the target before the call. It differs from the default -1, so an untouched
        // target can be told from a defaulted one.
        double start;
        double expected;
        Log log;
    };
    // A number is stored before the check that the whole text was used: 12abc leaves 12 and abc
    // leaves 0, each with an error. In "1 x 3" the x overwrites the 1 with 0 and the 3 is not
    // reached. Hexadecimal text is accepted for doubles, so -0x10 gives -16, and the blank kept by
    // the quotes in ' 7' is skipped by the number parser.
    const std::vector<DoubleCase> doubles = {
        {"other 1", 5, -1, {}},  // absent: default
        {"k 1 2 3", 5, 3, {}},   // the last value stays
        {"k", 5, 5, {}},         // no value: unchanged
        {"k 12abc", 5, 12, {{'E', conversionError("12abc", "k")}}},
        {"k abc", 5, 0, {{'E', conversionError("abc", "k")}}},
        {"k 1 x 3", 5, 0, {{'E', conversionError("x", "k")}}},
        {"k 2.5e3 -0x10", 5, -16, {}},
        {"k ' 7'", 5, 7, {}},
    };
    for (const auto& c : doubles) {
        Reader s(c.text);
        double out = c.start;
        s.in.optional("k", out, s.log, -1.0);
        EXPECT_EQ(out, c.expected) << c.text;
        EXPECT_EQ(s.log, c.log) << c.text;
    }

    struct IntCase
    {
        std::string text;
        int expected;
        bool error;
    };
    // Integers are parsed in base 10, so 0x10 stops at the x with 0 stored. A number beyond the
    // range of int leaves the nearest bound in the target but is still an error. The exact bounds
    // and their neighbours are both listed: where long has 32 bits, 2147483648 saturates to
    // INT_MAX, and only errno tells it from a valid value.
    const std::vector<IntCase> ints = {
        {"k 42", 42, false},      {"k -7", -7, false},       {"k 2.5", 2, true},
        {"k 0x10", 0, true},      {"k 99999999999", INT_MAX, true},  {"k -99999999999", INT_MIN, true},
        {"k 2147483647", INT_MAX, false}, {"k -2147483648", INT_MIN, false},
        {"k 2147483648", INT_MAX, true},  {"k -2147483649", INT_MIN, true},
    };
    for (const auto& c : ints) {
        Reader s(c.text);
        int out = 5;
        s.in.optional("k", out, s.log, -1);
        EXPECT_EQ(out, c.expected) << c.text;
        EXPECT_EQ(s.log.size(), c.error ? 1u : 0u) << c.text;
    }

    Reader s("k 'two words' last");
    std::string text = "old";
    // The type is spelled out because the target is a std::string and the default a string
    // literal, from which one T cannot be deduced.
    s.in.optional<std::string>("k", text, s.log, "def");
    EXPECT_EQ(text, "last");
    s.in.optional<std::string>("missing", text, s.log, "def");
    EXPECT_EQ(text, "def");
}

// The accepted words are compared exactly, with their case. Other text leaves the target as it
// was, unlike a failed number, which overwrites it.
TEST(InputfileAccessors, BooleansTakeTheEightWordsOnly)
{
    for (const char* word : {"yes", "on", "1", "true"}) {
        Reader s(std::string("k ") + word);
        bool out = false;
        // Target and default are both the opposite of the expected result, so only a real
        // conversion can pass.
        s.in.optional("k", out, s.log, false);
        EXPECT_TRUE(out) << word;
        EXPECT_TRUE(s.log.empty()) << word;
    }
    for (const char* word : {"no", "off", "0", "false"}) {
        Reader s(std::string("k ") + word);
        bool out = true;
        s.in.optional("k", out, s.log, true);
        EXPECT_FALSE(out) << word;
        EXPECT_TRUE(s.log.empty()) << word;
    }
    for (const char* word : {"True", "YES", "On", "2", "y", "''x"}) {
        Reader s(std::string("k ") + word);
        // The start value is the opposite of the default, which shows that a failure does not fall
        // back to the default.
        bool out = true;
        s.in.optional("k", out, s.log, false);
        EXPECT_TRUE(out) << word;  // a failed conversion keeps the previous value
        ASSERT_EQ(s.log.size(), 1u) << word;
    }
    // The first value is stored before the second fails, so the result is the yes and not the
    // start value.
    Reader s("k yes maybe");
    bool out = false;
    s.in.optional("k", out, s.log, false);
    EXPECT_TRUE(out);
    EXPECT_EQ(s.log, (Log{{'E', conversionError("maybe", "k")}}));
}

// A list is resized to the number of values before conversion begins, while a fixed array keeps
// the elements for which no value is given.
TEST(InputfileAccessors, OptionalListsAndArrays)
{
    {
        // The keyword exists, so the default {9} does not apply: a list without values becomes
        // empty.
        Reader s("k");
        std::vector<double> out{1, 2};
        s.in.optional("k", out, s.log, std::vector<double>{9});
        EXPECT_TRUE(out.empty());
    }
    {
        // Three zeros are made first. The 1 is stored, x stores 0 and ends the reading, and the
        // third element keeps its zero although a valid 3 follows.
        Reader s("k 1 x 3");
        std::vector<double> out;
        s.in.optional("k", out, s.log, std::vector<double>{});
        EXPECT_EQ(out, (std::vector<double>{1, 0, 0}));
        EXPECT_EQ(s.log, (Log{{'E', conversionError("x", "k")}}));
    }
    {
        Reader s("k 4 5");
        // The target begins longer than the value list, so the result also shows that it shrinks.
        std::vector<int> out{1, 2, 3};
        s.in.optional("k", out, s.log, std::vector<int>{});
        EXPECT_EQ(out, (std::vector<int>{4, 5}));
        std::vector<std::string> words;
        s.in.optional("k", words, s.log, Values{});
        EXPECT_EQ(words, (Values{"4", "5"}));
        s.in.optional("absent", words, s.log, Values{"d"});
        EXPECT_EQ(words, Values{"d"});
    }
    {
        // Seven values make 7 / 3 = 2 triples; the seventh is dropped without a message.
        Reader s("k 1 2 3 4 5 6 7");
        std::vector<std::array<double, 3>> out;
        s.in.optional("k", out, s.log, {});
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0], (std::array<double, 3>{1, 2, 3}));
        EXPECT_EQ(out[1], (std::array<double, 3>{4, 5, 6}));
        EXPECT_TRUE(s.log.empty());
    }
    {
        Reader s("k 8\nm 1 2 3 4");
        std::array<double, 2> pair{5, 6};
        s.in.optional("k", pair, s.log, std::array<double, 2>{0, 0});
        // The single value replaces element 0. Element 1 keeps its earlier 6 and does not take the
        // default 0, because the keyword is present.
        EXPECT_EQ(pair, (std::array<double, 2>{8, 6}));
        s.in.optional("m", pair, s.log, std::array<double, 2>{0, 0});
        EXPECT_EQ(pair, (std::array<double, 2>{1, 2}));  // values beyond the array are ignored
        std::array<int, 2> ints{0, 0};
        s.in.optional("absent", ints, s.log, std::array<int, 2>{3, 4});
        EXPECT_EQ(ints, (std::array<int, 2>{3, 4}));
        EXPECT_TRUE(s.log.empty());
    }
}

// In contrast to optional, required goes on after a failed value and fills each failed or missing
// element with its default component. A wrong number of values is reported, yet the usable ones
// are still read.
TEST(InputfileAccessors, RequiredRules)
{
    {
        Reader s("other 1");
        double out = 0;
        s.in.required("k", out, s.log, 1, 4.5);
        EXPECT_EQ(out, 4.5);
        EXPECT_EQ(s.log, (Log{{'E', missingError("k", 1)}}));
    }
    {
        Reader s("k 1 2");
        double out = 0;
        // Two values where one is asked for: the surplus is logged, and only the first value is
        // read.
        s.in.required("k", out, s.log, 1, 4.5);
        EXPECT_EQ(out, 1);
        EXPECT_EQ(s.log, (Log{{'E', countError("k", 1, 2)}}));
    }
    {
        Reader s("k 12abc");
        int out = 0;
        // The parser has already written 12 into the target when the check fails; required then
        // replaces it with 7.
        s.in.required("k", out, s.log, 1, 7);
        EXPECT_EQ(out, 7);  // a failed value takes its default component
        EXPECT_EQ(s.log, (Log{{'E', conversionError("12abc", "k")}}));
    }
    {
        Reader s("k 1 x");
        std::array<double, 3> out{0, 0, 0};
        // Element 0 converts, element 1 fails on x and takes 8, element 2 has no value and takes
        // 9. The count message comes first because it is logged before the conversion loop.
        s.in.required("k", out, s.log, 3, std::array<double, 3>{7, 8, 9});
        EXPECT_EQ(out, (std::array<double, 3>{1, 8, 9}));
        EXPECT_EQ(s.log, (Log{{'E', countError("k", 3, 2)}, {'E', conversionError("x", "k")}}));
    }
    {
        Reader s("k 1 2 3 4");
        std::array<double, 2> out{0, 0};
        s.in.required("k", out, s.log, 5, std::array<double, 2>{7, 8});  // never beyond element 1
        EXPECT_EQ(out, (std::array<double, 2>{1, 2}));
    }
    {
        Reader s("k 4 5");
        std::vector<int> out;
        // The list gets the size asked for, not the size found, so the missing third element is
        // filled with the third default, 9.
        s.in.required("k", out, s.log, 3, std::vector<int>{7, 8, 9});
        EXPECT_EQ(out, (std::vector<int>{4, 5, 9}));
        EXPECT_EQ(s.log, (Log{{'E', countError("k", 3, 2)}}));
        s.log.clear();
        // A count of 0 switches off the count check and empties the list even though the keyword
        // has two values.
        s.in.required("k", out, s.log, 0, std::vector<int>{7});
        EXPECT_TRUE(out.empty());
        EXPECT_TRUE(s.log.empty());
        // A negative count is treated like 0; without that it would turn into a huge size in
        // resize.
        s.in.required("k", out, s.log, -2, std::vector<int>{7});
        EXPECT_TRUE(out.empty());
        // The default list is shorter than the count, so elements 2 and 3 fall back to zero.
        s.in.required("k", out, s.log, 4, std::vector<int>{});
        EXPECT_EQ(out, (std::vector<int>{4, 5, 0, 0}));
    }
    {
        Reader s("k 4");
        double out = 3;
        // For a scalar, a count of 0 returns before anything is written: the target keeps 3 and
        // does not become 9.
        s.in.required("k", out, s.log, 0, 9.0);  // presence only
        EXPECT_EQ(out, 3);
        EXPECT_TRUE(s.log.empty());
        std::string text;
        s.in.required<std::string>("missing", text, s.log, 2, "d");
        EXPECT_EQ(text, "d");
        EXPECT_EQ(s.log, (Log{{'E', missingError("missing", 2)}}));
    }
}

// An accessor removes the key it was asked for, by its exact name, whether or not the setup has
// it. A keyword that served only as a pattern therefore stays listed as unused.
TEST(InputfileAccessors, ReadKeysLeaveTheUnusedSet)
{
    Reader s("a 1\nb 2\n([0-9]+)_componentName part{1}\nc 3");
    double x = 0;
    s.in.optional("a", x, s.log, 0.0);
    s.in.required("b", x, s.log, 1, 0.0);
    s.in.optional("notInSetup", x, s.log, 0.0);
    std::string name;
    // The removed name is 3_componentName, which is not in the set; the pattern that supplied
    // part3 remains in it.
    s.in.optional<std::string>("3_componentName", name, s.log, "");
    EXPECT_EQ(name, "part3");
    EXPECT_EQ(s.in.unusedKeywords(), (std::set<std::string>{"([0-9]+)_componentName", "c"}));
    EXPECT_TRUE(s.log.empty());
}

// Placeholders are replaced in the text first, and the result is then converted: for 4_scale the
// value {1}.5 becomes 4.5.
TEST(InputfileAccessors, PatternValuesConvertAfterReplacement)
{
    Reader s("([0-9]+)_scale {1}.5\n([0-9]+)(x)?_flag {2}\n([0-9]+)(x)?_num {2}\n([0-9]+)_raw {2}");
    double scale = 0;
    s.in.required("4_scale", scale, s.log, 1, 0.0);
    EXPECT_EQ(scale, 4.5);
    // A group outside the match leaves an empty value: 0 as a number, no bool.
    double num = 3;
    // The optional group (x)? takes no part in matching 2_num, so {2} becomes empty text. The
    // number parser uses nothing of it, which is also its whole length, so it counts as a
    // converted 0 rather than the default 1.
    s.in.optional("2_num", num, s.log, 1.0);
    EXPECT_EQ(num, 0);
    bool flag = true;
    s.in.optional("1_flag", flag, s.log, false);
    EXPECT_TRUE(flag);
    std::string raw;
    // This pattern has a single group, so {2} names no group and stays as written.
    s.in.optional<std::string>("1_raw", raw, s.log, "");
    EXPECT_EQ(raw, "{2}");
    EXPECT_EQ(s.log, (Log{{'E', conversionError("", "1_flag")}}));
}

// A quantity that fails in optional stays in the target in its invalid state, so callers have to
// look at the log or at valid().
TEST(InputfileAccessors, Quantities)
{
    Reader s("p 2_notAUnit\nq 5\nlist 1 2_notAUnit 3\nt 10_s");
    DimensionedPressure p(1.0);
    s.in.optional("p", p, s.log, DimensionedPressure(0.0));
    EXPECT_FALSE(p.valid());
    EXPECT_EQ(s.log, (Log{{'E', conversionError("2_notAUnit", "p")}}));
    s.log.clear();

    // A number without a unit is read as the SI value. Reusing the invalid p also shows that a
    // good conversion makes it valid again.
    s.in.required("q", p, s.log, 1, DimensionedPressure(3.0));
    EXPECT_TRUE(p.valid());
    EXPECT_EQ(p.valueSI(), 5.0);
    s.in.required("absent", p, s.log, 1, DimensionedPressure(3.0));
    EXPECT_EQ(p.valueSI(), 3.0);
    EXPECT_EQ(s.log, (Log{{'E', missingError("absent", 1)}}));
    s.log.clear();

    std::vector<DimensionedTemperature> temps;
    // The list is resized to three zero temperatures, the second fails on its unit, and the third
    // is left at zero without being read.
    s.in.optional("list", temps, s.log, {});
    ASSERT_EQ(temps.size(), 3u);
    EXPECT_EQ(temps[0].valueSI(), 1.0);
    EXPECT_FALSE(temps[1].valid());
    EXPECT_TRUE(temps[2].valid());  // not converted: the added zero
    EXPECT_EQ(temps[2].valueSI(), 0.0);
    EXPECT_EQ(s.log.size(), 1u);

    DimensionedTime t(0.0);
    s.in.optional("t", t, s.log, DimensionedTime(0.0));
    EXPECT_EQ(t.valueSI(), 10.0);

    Inputfile out(nullptr);
    // Quantities are written as number and unit with six significant digits, so 1234567 becomes
    // 1.23457e+06 and its last digits are lost.
    out("len") << DimensionedLength(2.5) << DimensionedTime(1234567.0);
    EXPECT_EQ(out.keywordMap().at("len"), (Values{"2.5_m", "1.23457e+06_s"}));
}

TEST(InputfileAccessors, WritableEntries)
{
    Inputfile in(nullptr);
    in.readTokensFromString("k old values\nother x");
    // Writing to an entry appends, so without ResetTokens the new values would follow "old" and
    // "values".
    in("k") << Inputfile::ResetTokens << 0.1 << true << 1500;
    EXPECT_EQ(in.keywordMap().at("k"), (Values{"0.1", "1", "1500"}));
    in("k") << Inputfile::Entry::ResetTokens << std::array<double, 3>{1, 0.5, 2e-7} << 123456789.0;
    EXPECT_EQ(in.keywordMap().at("k"), (Values{"1", "0.5", "2e-07", "1.23457e+08"}));
    const char* none = nullptr;
    // The null text goes through a const char* variable because a bare nullptr would fit both the
    // text and the manipulator overload. It is stored as an empty value, while a list is spread
    // into one value per element.
    in(2, "n") << Inputfile::ResetTokens << std::string("a b") << none << Values{"x", "y"} << 18446744073709551615ull
               << size_t(7);
    EXPECT_EQ(in.keywordMap().at("2_n"), (Values{"a b", "", "x", "y", "18446744073709551615", "7"}));
    EXPECT_EQ(in.keywordMap().at("other"), Values{"x"});
}

// Entries are compared as text: 0.1 and 0.10 differ although they are the same number, and a
// different number of values differs too.
TEST(InputfileAccessors, ConstEntryComparison)
{
    Inputfile a(nullptr), b(nullptr);
    a.readTokensFromString("x 0.1\ny 1 2\nz 1");
    b.readTokensFromString("x 0.10\ny 1 2\nz 1 1");
    // The const references select the lookup that does not insert; through a itself, asking for
    // "absent" would add that keyword.
    const Inputfile& ca = a;
    const Inputfile& cb = b;
    EXPECT_TRUE(ca("x") != cb("x"));
    EXPECT_FALSE(ca("y") != cb("y"));
    EXPECT_TRUE(ca("z") != cb("z"));
    EXPECT_FALSE(ca("absent") != cb("absent"));
    EXPECT_TRUE(ca("y") != cb("x"));
}

// Infinite numbers are refused, and so is NaN unless the default is NaN too. Refused values leave
// the default in the target.
TEST(InputfileAccessors, NumbersMustBeFinite)
{
    const double nan = std::nan("");
    auto notFinite = [](const std::string& value) {
        return Log{{'E', "Entry \"" + value + "\" (keyword \"k\") is not a finite number."}};
    };
    struct Case
    {
        std::string text;
        double defaultValue;
        double expected;  // NaN: NaN expected
        Log log;
    };
    // 1e999 is well-formed text but overflows to infinity, so it is reported as not finite and not
    // as a failed conversion. An infinite value remains an error even where the default is NaN.
    const std::vector<Case> doubles = {
        {"k inf", 1, 1, notFinite("inf")},
        {"k -Infinity", 1, 1, notFinite("-Infinity")},
        {"k 1e999", 1, 1, notFinite("1e999")},
        {"k nan", 1, 1, notFinite("nan")},
        {"k 1e308", 1, 1e308, {}},
        // NaN stands for "not given" where the default is NaN: it reads as that default.
        {"k nan", nan, nan, {}},
        {"k inf", nan, nan, notFinite("inf")},
    };
    for (const Case& c : doubles) {
        SCOPED_TRACE(c.text + " default " + std::to_string(c.defaultValue));
        // Both accessors must give the same result here, since the shared conversion check already
        // stores the default; 5 would show a target left untouched.
        for (bool required : {false, true}) {
            Reader r(c.text);
            double out = 5;
            if (required)
                r.in.required("k", out, r.log, 1, c.defaultValue);
            else
                r.in.optional("k", out, r.log, c.defaultValue);
            EXPECT_EQ(r.log, c.log);
            // NaN is unequal to itself, so an equality check could not pass.
            if (std::isnan(c.expected))
                EXPECT_TRUE(std::isnan(out)) << out;
            else
                EXPECT_EQ(out, c.expected);
        }
    }

    // Quantities: the number as written and its SI value.
    for (const std::string value : {"nan_m", "inf", "1e308_km"}) {
        // 1e308_km is finite as written but overflows in metres (1e308 * 1000), so both forms are
        // checked.
        Reader r("k " + value);
        DimensionedLength length(1.0);
        r.in.required("k", length, r.log, 1, DimensionedLength(2.0));
        EXPECT_EQ(r.log, notFinite(value));
        EXPECT_EQ(length.valueSI(), 2);
    }
    Reader unset("k nan_K");
    DimensionedTemperature temperature(1.0);
    unset.in.optional("k", temperature, unset.log, DimensionedTemperature(nan));
    EXPECT_EQ(unset.log, Log{});
    EXPECT_TRUE(std::isnan(temperature.valueSI()));

    // Lists and arrays: an element that is not finite ends the reading of optional.
    Reader list("k 1500_RPM nan 2000_RPM");
    std::vector<DimensionedAngularVelocity> speeds;
    // The target also serves as the default. The default is passed by value, so this copy is still
    // empty after the target is resized, and the missing components count as zero.
    list.in.optional("k", speeds, list.log, speeds);
    EXPECT_EQ(list.log, notFinite("nan"));
    ASSERT_EQ(speeds.size(), 3u);
    EXPECT_EQ(speeds[1].valueSI(), 0);
    Reader vector("k 0 0 -inf");
    std::array<double, 3> axis{9, 9, 9};
    // The refused third value takes the third default component, 1, so the axis keeps a usable
    // direction.
    vector.in.required("k", axis, vector.log, 3, std::array<double, 3>{0, 0, 1});
    EXPECT_EQ(vector.log, notFinite("-inf"));
    EXPECT_EQ(axis, (std::array<double, 3>{0, 0, 1}));
}
