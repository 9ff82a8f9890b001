// Setup text reader: line syntax, keyword map, patterns, indexed keys and session messages.
#include <gtest/gtest.h>

#include "SessionTmp.hpp"

#include <fstream>
#include <sstream>

#include "SessionMessages.hpp"
#include "input/Inputfile.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"

using DUVA::Inputfile;
using Values = std::vector<std::string>;

using testsupport::drain;

namespace {

// Expected warning for a quote that is still open where the line or a comment ends.
std::string unterminated(const std::string& keyword)
{
    return "Unterminated quoted string value for the keyword \"" + keyword
           + "\". Assuming it spans the rest of the line.";
}

// Expected warning for a keyword defined again within the same text.
std::string duplicate(const std::string& keyword)
{
    return "Duplicate definition of the keyword \"" + keyword + "\". Using the last one.";
}

}  // namespace

// One setup text with the keyword map and the warnings, in order, that reading it must produce.
struct LineCase
{
    const char* text;
    std::map<std::string, Values> keywords;
    Inputfile::Log log;
};

TEST(InputfileReader, LineSyntax)
{
    // A # starts a comment even between quotes, which is why '1 # 2' is cut to 1 and reported as
    // unterminated. A quote opens a quoted value only at the start of a token, so x'y z' gives x'y
    // and z'. Empty quotes yield no value, but as a keyword they name the empty key. A repeated
    // keyword replaces its earlier values, even with none, and warns once per repetition.
    const std::vector<LineCase> cases = {
        {"a 1 2 # note", {{"a", {"1", "2"}}}, {}},
        {"# only a comment\n \t \n\t# indented comment\n", {}, {}},
        {"a '1 # 2'", {{"a", {"1"}}}, {{'W', unterminated("a")}}},
        {"'my key' v", {{"my key", {"v"}}}, {}},
        {"a 'x'y", {{"a", {"x", "y"}}}, {}},
        {"a x'y z'", {{"a", {"x'y", "z'"}}}, {}},
        {"a '' b", {{"a", {"b"}}}, {}},
        {"a \"\" b \"c 'd'\"", {{"a", {"b", "c 'd'"}}}, {}},
        {"a", {{"a", {}}}, {}},
        {"a '", {{"a", {}}}, {{'W', unterminated("a")}}},
        {"a 'b", {{"a", {"b"}}}, {{'W', unterminated("a")}}},
        {"'abc", {{"abc", {}}}, {{'W', unterminated("abc")}}},
        {"'' v", {{"", {"v"}}}, {}},
        {"a 1\na 2", {{"a", {"2"}}}, {{'W', duplicate("a")}}},
        {"a 1\nb 2\na 3 4\na", {{"a", {}}, {"b", {"2"}}}, {{'W', duplicate("a")}, {'W', duplicate("a")}}},
        {"   \tkey\tv1  v2\t\t\nlast 9", {{"key", {"v1", "v2"}}, {"last", {"9"}}}, {}},
        {"x 1 #c\r\ny '2 3'\r\nz 'open  \r\n", {{"x", {"1"}}, {"y", {"2 3"}}, {"z", {"open"}}},
         {{'W', unterminated("z")}}},
    };
    for (const auto& c : cases) {
        Inputfile in(nullptr);
        const Inputfile::Log log = in.readTokensFromString(c.text);
        EXPECT_EQ(in.keywordMap(), c.keywords) << c.text;
        EXPECT_EQ(log, c.log) << c.text;
        // After one read, the unused set must hold exactly the keywords of that text.
        std::set<std::string> names;
        for (const auto& kv : c.keywords) names.insert(kv.first);
        EXPECT_EQ(in.unusedKeywords(), names) << c.text;
    }
}

// Line ends must not leak into values. The sample covers plain and quoted values, a comment, a
// blank line and an open quote, since each ends its line in a different way.
TEST(InputfileReader, CrlfReadsAsLf)
{
    const std::string lf = "class nyra\n1_componentName 'rotor one'\nangles 0 90 # deg\n  \nopen 'half\n";
    std::string crlf;
    // Builds the same text with every line feed preceded by a carriage return.
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    Inputfile a(nullptr), b(nullptr);
    const auto logA = a.readTokensFromString(lf);
    const auto logB = b.readTokensFromString(crlf);
    EXPECT_EQ(a.keywordMap(), b.keywordMap());
    EXPECT_EQ(logA, logB);
    EXPECT_EQ(b("1_componentName").values->at(0), "rotor one");
}

// If the three bytes were kept, they would become part of the first keyword, and "type" would not
// be found.
TEST(InputfileReader, AByteOrderMarkBeforeTheFirstKeywordIsSkipped)
{
    const std::string text = "type fan\nclass nyra\n";
    Inputfile plain(nullptr), marked(nullptr);
    plain.readTokensFromString(text);
    EXPECT_TRUE(marked.readTokensFromString("\xEF\xBB\xBF" + text).empty());
    EXPECT_EQ(marked.keywordMap(), plain.keywordMap());
    EXPECT_EQ(marked("type").values->at(0), "fan");
    // Only at the very start: elsewhere the bytes are text.
    Inputfile later(nullptr);
    // The x may follow the escape directly because it is no hexadecimal digit; a letter such as a
    // would be taken into the escape.
    later.readTokensFromString("class nyra\nname \xEF\xBB\xBFx\n");
    EXPECT_EQ(later("name").values->at(0), "\xEF\xBB\xBFx");
}

// A missing "class" and one without values both fall back to nyra.
TEST(InputfileReader, TypeIsFirstValueOfClass)
{
    // Asked before any text was read, so the fallback must also work on an empty keyword map.
    Inputfile never(nullptr);
    EXPECT_EQ(never.type(), "nyra");
    for (auto c : std::vector<std::pair<std::string, std::string>>{
             {"a 1", "nyra"}, {"class", "nyra"}, {"class x y", "x"}, {"class empty", "empty"}}) {
        Inputfile in(nullptr);
        in.readTokensFromString(c.first);
        EXPECT_EQ(in.type(), c.second) << c.first;
    }
}

// Several texts can be read one after another. The keyword map grows and later values win, while
// the unused set starts anew with each text.
TEST(InputfileReader, LaterTextOverridesAndResetsUnusedSet)
{
    Inputfile in(nullptr);
    in.readTokensFromString("a 1\nc 5");
    const auto log = in.readTokensFromString("b 2\na 3");
    EXPECT_TRUE(log.empty());  // a keyword of an earlier text is no duplicate
    EXPECT_EQ(in.keywordMap(), (std::map<std::string, Values>{{"a", {"3"}}, {"b", {"2"}}, {"c", {"5"}}}));
    // The c of the first text is still in the map but no longer counts as unused.
    EXPECT_EQ(in.unusedKeywords(), (std::set<std::string>{"a", "b"}));
    // There is one pattern for each of a, b and c: the second read keeps the pattern of the
    // earlier text.
    EXPECT_EQ(in.patternMap().size(), 3u);
}

// A copy can resolve keys straight away, but it starts with an empty unused set and an empty
// value, and does not take over the name of its source.
TEST(InputfileReader, CopyTakesKeywordsAndPatternsOnly)
{
    // The address is a marker to compare with the copy's session. It points to no object, so
    // neither reading nor copying may follow it.
    Inputfile in(reinterpret_cast<void*>(0x1));
    in.readTokensFromString("([0-9]+)_x v{1}\ny 2");
    in.name = "setup-nyra.nyra";
    in.value = "text";
    Inputfile copy(in);
    EXPECT_EQ(copy.name, "setup.nyra");
    EXPECT_EQ(copy.value, "");
    EXPECT_TRUE(copy.unusedKeywords().empty());
    EXPECT_EQ(copy.keywordMap(), in.keywordMap());
    EXPECT_EQ(copy.session(), in.session());
    Values values;
    // The copy was not given any text, so this match shows that it owns working patterns.
    ASSERT_TRUE(copy.resolve("7_x", values));
    EXPECT_EQ(values, Values{"v7"});
    // Nothing is shared.
    copy("y") << "3";
    EXPECT_EQ(in.keywordMap().at("y"), Values{"2"});
}

TEST(InputfileReader, LookupsAndIndexedKeys)
{
    Inputfile in(nullptr);
    // Four keywords: a pattern, an exact name that the pattern would match as well, a negative
    // index and a key with two indices.
    in.readTokensFromString("([0-9]+)_componentName part{1}\n2_componentName hub\n-1_x m\n1_a-3_b q");
    // Calls through the const reference select the lookups that do not insert; the same calls on
    // in would add missing keywords.
    const Inputfile& cin = in;
    // Const lookups and find see exact keywords only, and change nothing.
    EXPECT_FALSE(cin.find("3_componentName"));
    const auto absent = cin("3_componentName");
    // A lookup that finds nothing still returns the key asked for and a pointer to an empty list,
    // so callers need no null check.
    EXPECT_EQ(absent.key, "3_componentName");
    EXPECT_TRUE(absent.values->empty());
    EXPECT_EQ(cin(2, "componentName").values->at(0), "hub");
    EXPECT_EQ(cin(-1, "x").values->at(0), "m");
    EXPECT_EQ(cin(1, "a", 3, "b").values->at(0), "q");
    // Neither count may have changed: plain lookups do not mark a keyword as used, unlike the
    // typed accessors, and insert nothing.
    EXPECT_EQ(in.unusedKeywords().size(), 4u);
    EXPECT_EQ(in.keywordMap().size(), 4u);

    struct KeyCase
    {
        std::string key;
        std::string built;
    };
    // An index and the name after it are joined by an underscore, a name and the index after it by
    // a hyphen. Setup texts rely on these exact spellings.
    const std::vector<KeyCase> keys = {
        {cin(4, "n").key, "4_n"},
        {cin(1, 2, "n").key, "1_2_n"},
        {cin(1, "n", 2).key, "1_n-2"},
        {cin(1, "a", 2, "b").key, "1_a-2_b"},
        {cin(1, "a", 2, "b", 3).key, "1_a-2_b-3"},
        {cin(1, "a", 2, "b", 3, "c").key, "1_a-2_b-3_c"},
        {cin(-12, "a", 0, "b", 30, "csv").key, "-12_a-0_b-30_csv"},
    };
    for (const auto& k : keys) EXPECT_EQ(k.key, k.built);

    // A writable lookup inserts the keyword but leaves patterns and the unused set alone.
    in(5, "componentName") << "tip";
    EXPECT_TRUE(in.find("5_componentName"));
    EXPECT_EQ(in.patternMap().count("5_componentName"), 0u);
    EXPECT_EQ(in.unusedKeywords().count("5_componentName"), 0u);
    // Patterns are not updated when the map is written to directly, so they have to be rebuilt
    // before new keywords can act as patterns.
    in.rebuildRegularExpressions();
    EXPECT_EQ(in.patternMap().count("5_componentName"), 1u);
}

// An exact keyword wins over patterns. Otherwise the patterns are tried in the sorted order of the
// map, not in the order of the text, and the first full match supplies the values.
TEST(InputfileReader, PatternResolution)
{
    Inputfile in(nullptr);
    // For 2_inlet-7_bc the groups are 2, inlet and 7, so {3}{2}{1} becomes 7inlet2 and {1}{1}
    // becomes 22. The _self pattern captures the text {1} itself, so a replacement that searched
    // its own output again would never come to an end.
    in.readTokensFromString(
        "([0-9]+)_componentName part{1}\n"
        "3_exact {1}\n"
        "([0-9]+)_([a-z]+)-([0-9]+)_bc {3}{2}{1} {4} {1}{1}\n"
        "([0-9]+)_x first\n"
        "1_. second\n"
        "(a)|(b)_opt [{1}][{2}]\n"
        "(x)(y)_nest {1}{2}\n"
        "([{]1[}])_self <{1}>\n");
    struct ResolveCase
    {
        std::string key;
        bool found;
        Values values;
    };
    const std::vector<ResolveCase> cases = {
        {"3_componentName", true, {"part3"}},
        {"12_componentName", true, {"part12"}},
        {"3_exact", true, {"{1}"}},                       // exact values are never changed
        {"x_componentName", false, {}},                   // a full match is needed
        {"3_componentNameX", false, {}},
        {"2_inlet-7_bc", true, {"7inlet2", "{4}", "22"}},  // groups without a value stay as written
        {"1_x", true, {"first"}},                          // "(" sorts before "1"
        {"1_y", true, {"second"}},
        {"b_opt", true, {"[][b]"}},                        // a group outside the match is empty
        {"xy_nest", true, {"xy"}},
        {"{1}_self", true, {"<{1}>"}},                     // inserted text is not searched again
    };
    for (const auto& c : cases) {
        Values values;
        EXPECT_EQ(in.resolve(c.key, values), c.found) << c.key;
        // The content of values is checked only after a match; this test promises nothing about it
        // otherwise.
        if (c.found) {
            EXPECT_EQ(values, c.values) << c.key;
        }
    }
}

// Keywords come from the user's text and need not be valid expressions. One that does not compile
// must not stop the reading or affect the patterns beside it.
TEST(InputfileReader, MalformedPatternsNeitherThrowNorAbort)
{
    Inputfile in(nullptr);
    Inputfile::Log log;
    ASSERT_NO_THROW(log = in.readTokensFromString(
                        "(open v1\nclose) v2\n[set v3\n*star v4\na{2,1} v5\n+ v6\n([0-9]+)_name n{1}\n"));
    // A keyword that is no valid expression is not reported: it counts as an ordinary name.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(in.keywordMap().size(), 7u);
    // Broken expressions get no pattern and are found by their exact name.
    EXPECT_EQ(in.patternMap().count("(open"), 0u);
    EXPECT_EQ(in.patternMap().count("*star"), 0u);
    EXPECT_EQ(in.patternMap().count("([0-9]+)_name"), 1u);
    std::string value;
    // An exact lookup does not depend on a pattern, so the value remains reachable.
    in.optional<std::string>("(open", value, log, "default");
    EXPECT_EQ(value, "v1");
    in.optional<std::string>("*star", value, log, "default");
    EXPECT_EQ(value, "v4");
    // The valid pattern on the last line still works after the broken ones before it.
    in.optional<std::string>("4_name", value, log, "default");
    EXPECT_EQ(value, "n4");
    in.optional<std::string>("nothing", value, log, "default");
    EXPECT_EQ(value, "default");
    EXPECT_TRUE(log.empty());
    // Rebuilding goes through the same keywords again, so it has to cope with the broken ones too.
    ASSERT_NO_THROW(in.rebuildRegularExpressions());
}

// Messages can carry a location after a vertical bar. Everything from the first bar on is cut
// before sending, so "e|x|y" arrives as "e".
TEST(InputfileReader, SessionLogSendsLevelsAndCutsLocations)
{
    DuvaneCase session;
    Inputfile in(&session);
    EXPECT_TRUE(in.sessionLog({{'W', "w|InletBC[1]/TotalPressure"}, {'I', "i"}, {'E', "e|x|y"}}));
    EXPECT_EQ(drain(session),
              (std::vector<std::pair<int, std::string>>{{LevelWarning, "w"}, {LevelInfo, "i"}, {LevelError, "e"}}));
    // The letter x is no known severity and is sent as information; without an E in the log the
    // result is false.
    EXPECT_FALSE(in.sessionLog({{'W', "only a warning"}, {'x', "info"}}));
    // Two messages and not five: the first drain emptied the session.
    EXPECT_EQ(drain(session).size(), 2u);
    EXPECT_FALSE(in.sessionLog({}));
    EXPECT_TRUE(drain(session).empty());

    Inputfile console(nullptr);  // no session: console only, no crash
    // The result depends on the log alone, so an error is reported even when there is no session
    // to send it to.
    EXPECT_TRUE(console.sessionLog({{'E', "console error"}}));
}

// What the reader finds wrong in the text is a warning and not an error, so the result is false.
// The messages arrive in the order of the lines.
TEST(InputfileReader, ParserWarningsReachTheSessionAsWarnings)
{
    DuvaneCase session;
    Inputfile in(&session);
    const auto log = in.readTokensFromString("a 1\na 2\nb 'open\n");
    EXPECT_FALSE(in.sessionLog(log));
    EXPECT_EQ(drain(session), (std::vector<std::pair<int, std::string>>{{LevelWarning, duplicate("a")},
                                                                        {LevelWarning, unterminated("b")}}));
}

TEST(InputfileReader, ReadsSetupFixture)
{
    // The path is relative, so the test must run in the directory that holds fixtures. Binary mode
    // passes the line ends to the reader unchanged.
    std::ifstream file("fixtures/sample.nyra", std::ios::binary);
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    Inputfile in(nullptr);
    const auto log = in.readTokensFromString(text.str());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(in.type(), "nyra");
    Inputfile::Log accessLog;
    int regions = 0;
    in.required("numberOfRegions", regions, accessLog, 1, 0);
    // The loop below depends on this number, so a wrong one ends the test here.
    ASSERT_EQ(regions, 3);
    std::vector<std::string> names;
    const Inputfile& keys = in;  // the writable lookup would insert the keyword
    for (int c = 1; c <= regions; ++c) {
        std::string name;
        // The lookup only builds the key. Its values are ignored, because required resolves the
        // key itself and, unlike the lookup, also tries the patterns.
        in.required(keys(c, "componentName").key, name, accessLog, 1, std::string());
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"inlet duct", "part2", "part3"}));
    // Stays empty only if each component name is exactly one value, so "inlet duct" must have been
    // read as a single quoted text.
    EXPECT_TRUE(accessLog.empty());
}

// The standard library compiles and matches expressions recursively: a keyword line of 100,000 or
// 10,000,000 characters (letters, nested groups, a bracket) is read by its exact name, with one
// warning that shows it shortened, and neither compiled nor run as a pattern; short patterns work
// beside it, and a long key is looked up by its exact name only.
TEST(InputfileReader, KeywordsOfAnyLengthAreReadByNameWithoutPatterns)
{
    struct Case
    {
        const char* what;
        std::string keyword;
    };
    // 257 is the first length beyond the limit of 256. The other texts would drive a recursive
    // expression compiler very deep, or be malformed in the case of the bracket, so they must be
    // sorted out by length before compiling.
    const std::vector<Case> cases = {
        {"257 letters", std::string(257, 'k')},
        {"100,000 letters", std::string(100000, 'k')},
        {"10,000,000 letters", std::string(10000000, 'k')},
        {"nested groups", std::string(50000, '(') + std::string(50000, ')')},
        {"alternatives", [] {
             std::string text;
             for (int i = 0; i < 50000; ++i) text += "k|";
             return text + "k";
         }()},
        {"an open bracket", "[" + std::string(100000, 'k')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Inputfile in(nullptr);
        Inputfile::Log log;
        // The long keyword is defined twice, which shows that the length warning comes once and
        // the duplicate warning after it.
        ASSERT_NO_THROW(log = in.readTokensFromString("([0-9]+)_name n{1}\n" + c.keyword + " 1\n" + c.keyword + " 2\n"));
        // Messages show the first 32 characters and the full length, so even ten million letters
        // give a short line.
        const std::string shown =
            "\"" + c.keyword.substr(0, 32) + "...\" (" + std::to_string(c.keyword.size()) + " characters)";
        const Inputfile::Log expected = {
            {'W', "The keyword " + shown
                      + " is longer than 256 characters: it is no pattern for other keys, only its exact name is read."},
            {'W', "Duplicate definition of the keyword " + shown + ". Using the last one."}};
        EXPECT_EQ(log, expected);
        EXPECT_EQ(in.patternMap().count(c.keyword), 0u);
        // The one pattern left is that of the short keyword.
        EXPECT_EQ(in.patternMap().size(), 1u);
        std::string value;
        // The exact name still works at this length and gives the value of the last definition.
        in.optional<std::string>(c.keyword, value, log, "default");
        EXPECT_EQ(value, "2");
        in.optional<std::string>("7_name", value, log, "default");
        EXPECT_EQ(value, "n7");
    }

    // A key longer than a pattern may be is found by its exact name only.
    Inputfile in(nullptr);
    // The pattern (.*) matches any key here, so only the length limit can keep a key from
    // resolving.
    in.readTokensFromString("(.*) any\n" + std::string(300, 'x') + " exact\n");
    Values values;
    // 256 characters is still within the limit, so the pattern is tried and matches.
    EXPECT_TRUE(in.resolve(std::string(256, 'y'), values));
    EXPECT_EQ(values, Values{"any"});
    // The exact keyword is found first and needs no pattern, whatever its length.
    EXPECT_TRUE(in.resolve(std::string(300, 'x'), values));
    EXPECT_EQ(values, Values{"exact"});
    // Beyond the limit and without an exact keyword, the key is reported as not found and no
    // expression is run on it.
    EXPECT_FALSE(in.resolve(std::string(10000000, 'y'), values));
}
