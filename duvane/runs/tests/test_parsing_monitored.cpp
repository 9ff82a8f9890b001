// Monitored quantities from the function objects' tables, and the time directories of a case.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "ObserverFixture.hpp"
#include "runs/MonitoredQuantities.hpp"
#include "util/Text.hpp"

using namespace runstest;
using testsupport::write_file;

namespace {

// The efficiency function object's table: "#", "time" in 11 characters, then 61 named cells of 30
// characters; rows of a 12-character time and 30-character cells; every line ends with ",".
std::string efficiencyTable(const std::vector<std::vector<double>>& rows)
{
    // Each of these five names gives two columns, the value and its average, so the header has
    // eleven columns including the time.
    static const char* names[] = {"efficiency[-]", "massFlowIn[kg/s]", "massFlowOut[kg/s]", "volFlowIn[m3/s]",
                                  "volFlowOut[m3/s]"};
    std::string text = "#" + format("%11s", "time") + ",";
    for (const char* name : names) {
        const std::string n(name);
        // "-avg" goes in front of the unit: "efficiency[-]" becomes "efficiency-avg[-]". Every
        // name must contain a '[', since substr would throw for the position npos.
        const size_t unit = n.find('[');
        text += format("%30s", n.c_str()) + "," + format("%30s", (n.substr(0, unit) + "-avg" + n.substr(unit)).c_str()) + ",";
    }
    text += "\n";
    // A row holds the time first and then the values in header order. Its length is not checked
    // against the header, and an empty row is not allowed because row[0] is read.
    for (const auto& row : rows) {
        text += format("%12g", row[0]) + ",";
        for (size_t k = 1; k < row.size(); ++k) text += format("%30g", row[k]) + ",";
        text += "\n";
    }
    return text;
}

}  // namespace

// One line end at the end of the file belongs to the last line, so "a\nb\nc\n" gives "c"; a second
// one makes an empty last line, so "a\n\n" gives "" and not "a". A carriage return is removed, and
// a line of 9000 characters must come back whole.
TEST(MonitoredQuantities, LastLineOfAFile)
{
    Session s;
    const std::string path = s.caseDir + "table";
    struct Case
    {
        std::string content, last;
    } cases[] = {
        {"a\nb\nc\n", "c"}, {"a\nb\nc", "c"},   {"only\n", "only"}, {"only", "only"},
        {"a\r\nb\r\n", "b"}, {"a\n\n", ""},      {"", ""},           {"\n", ""},
        {std::string(10000, 'x') + "\n" + std::string(9000, 'y') + "\n", std::string(9000, 'y')},
    };
    for (const Case& c : cases) {
        write_file(path, c.content);
        // The failure message shows only the first 20 characters, since one content is 19002
        // characters long.
        EXPECT_EQ(readLastLineFromFile(path), c.last) << c.content.substr(0, 20);
    }
    // A missing file gives the same empty string as an empty one, so callers cannot tell the two
    // apart.
    EXPECT_EQ(readLastLineFromFile(s.caseDir + "missing"), "");
}

// Only the last line counts. The CSV reader keeps the time as its first value, while the probe
// reader drops it and removes the parentheses around a vector.
TEST(MonitoredQuantities, ValuesOfTheLastLine)
{
    Session s;
    const std::string path = s.caseDir + "table";
    write_file(path, "# t v\n1000, 0.85,\n");
    EXPECT_EQ(readLastLineFromRealCSV(path), (std::vector<double>{1000, 0.85}));
    write_file(path, "1000 0.85\n");
    EXPECT_EQ(readLastLineFromRealCSV(path), (std::vector<double>{1000, 0.85}));
    write_file(path, "1000,0.85\n");  // one word
    // Words are separated by blanks and a trailing comma is dropped. A comma without a blank does
    // not split, so "1000,0.85" remains one unreadable word and yields a single NaN.
    const std::vector<double> joined = readLastLineFromRealCSV(path);
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_TRUE(std::isnan(joined[0]));
    // When the last line is a comment, indented or not, the result is empty; the reader does not
    // go back to the row "1 2" above it. The same holds for a line of blanks below.
    write_file(path, "1 2\n   # comment\n");
    EXPECT_TRUE(readLastLineFromRealCSV(path).empty());
    write_file(path, "1 2\n    \n");
    EXPECT_TRUE(readLastLineFromRealCSV(path).empty());
    write_file(path, "1000 (1 2 3)\n");
    EXPECT_EQ(readLastLineFromProbeFile(path), (std::vector<double>{1, 2, 3}));
    write_file(path, "# Probe 0 (0 0 0)\n#  Time\n1000 101325\n");
    EXPECT_EQ(readLastLineFromProbeFile(path), (std::vector<double>{101325}));
}

TEST(MonitoredQuantities, ColumnNames)
{
    Session s;
    const std::string path = s.caseDir + "efficiency.csv";
    write_file(path, efficiencyTable({}));
    const std::vector<std::string> names = readColumnNamesFromCSV(path);
    // Time and two columns for each of the five quantities. The "#" and the padding of the cells
    // must not remain in the names.
    ASSERT_EQ(names.size(), 11u);
    EXPECT_EQ(names[0], "time");
    EXPECT_EQ(names[1], "efficiency[-]");
    EXPECT_EQ(names[2], "efficiency-avg[-]");
    EXPECT_TRUE(readColumnNamesFromCSV(s.caseDir + "missing").empty());
    write_file(path, "");
    EXPECT_TRUE(readColumnNamesFromCSV(path).empty());
}

// Keys are the prefix followed by the column name. The time column is not published, and a zero
// value is skipped.
TEST(MonitoredQuantities, TableRowIsPublishedUnderPrefixAndColumn)
{
    Session s;
    const std::string path = s.caseDir + "t.csv";
    write_file(path, "# time, efficiency, head\n1000, 0.85, 0\n");
    s.job->monitored["1_head"] = 7;  // a 0 leaves the former value
    parseCSV(path, *s.job, "1_");
    // Comparing the whole map also proves that there is no "1_time" entry.
    EXPECT_EQ(s.job->monitored, (std::map<std::string, float>{{"1_efficiency", 0.85f}, {"1_head", 7}}));

    // The function object's own table: every value but time and zeros, "-avg" columns too.
    Session t;
    // The second row wins over the first. Of its ten values four are zero, the mass flows and
    // their averages, which leaves the six entries expected below.
    write_file(path, efficiencyTable({{1, 0.5, 0.5, 0, 0, 0, 0, 0.1, 0.1, 0.1, 0.1}, {2, 0.8, 0.7, 0, 0, 0, 0, 0.1, 0.1, 0.12, 0.11}}));
    parseCSV(path, *t.job, "2_");
    EXPECT_EQ(t.job->monitored.size(), 6u);
    EXPECT_EQ(t.job->monitored["2_efficiency[-]"], 0.8f);
    EXPECT_EQ(t.job->monitored["2_efficiency-avg[-]"], 0.7f);
    EXPECT_EQ(t.job->monitored["2_volFlowOut-avg[m3/s]"], 0.11f);
    EXPECT_EQ(t.job->monitored.count("2_time"), 0u);

    // Values beyond the named columns have no name and are dropped; NaN is stored.
    Session u;
    // The header names only the time and "a", so 5 and 6 are left over.
    write_file(path, "# time, a\n1, nan, 5, 6\n");
    parseCSV(path, *u.job, "1_");
    ASSERT_EQ(u.job->monitored.size(), 1u);
    EXPECT_TRUE(std::isnan(u.job->monitored["1_a"]));

    // A blank field (a quantity without a value) is not published; the columns after it keep theirs.
    Session v;
    // The fields must be taken by commas here. Split at blanks, the row would lose its two empty
    // fields and 0.29 would end up under the efficiency.
    write_file(path, "# time, efficiency, efficiency-avg, torque,\n   1,           ,           ,   0.29,\n");
    parseCSV(path, *v.job, "1_");
    EXPECT_EQ(v.job->monitored, (std::map<std::string, float>{{"1_torque", 0.29f}}));
}

// The number of values selects the form: three get the suffixes _x, _y and _z, one is stored under
// the plain field name, and the nine of the last table are not published at all.
TEST(MonitoredQuantities, ProbeValues)
{
    Session s;
    const std::string path = s.caseDir + "probe";
    write_file(path, "# Probe 0\n1000 (1 2 3)\n");
    parseProbe(path, "U", *s.job, "2_");
    write_file(path, "1000 101325\n");
    parseProbe(path, "p", *s.job, "2_");
    write_file(path, "1000 (1 2 3 4 5 6 7 8 9)\n");
    parseProbe(path, "T", *s.job, "2_");
    EXPECT_EQ(s.job->monitored, (std::map<std::string, float>{
                                    {"2_U_x", 1}, {"2_U_y", 2}, {"2_U_z", 3}, {"2_p", 101325}}));
}

// While a run starts the tables are missing, empty or half written: nothing is published or said.
TEST(MonitoredQuantities, StartingRunIsSilent)
{
    Session s;
    const std::string path = s.caseDir + "postProcessing/efficiency-0/0/efficiency.csv";
    // Nothing has been written yet, so this call and the next one meet paths that do not exist.
    parseCSV(path, *s.job, "1_");
    parseProbe(s.caseDir + "postProcessing/probe-0/0/p", "p", *s.job, "1_");
    write_file(path, "");
    parseCSV(path, *s.job, "1_");
    write_file(path, efficiencyTable({}));
    parseCSV(path, *s.job, "1_");
    EXPECT_TRUE(s.job->monitored.empty());
    write_file(path, efficiencyTable({}) + "           1,                           0.8");  // half a row
    parseCSV(path, *s.job, "1_");
    // The efficiency cell is already there and is published, though no comma or line end follows
    // it; the columns the row has not reached add nothing.
    EXPECT_EQ(s.job->monitored.size(), 1u);
    EXPECT_TRUE(s.messages().empty());
}

// The int version accepts a directory only if its whole name is an integer: "-3" counts, but
// "1e-05" and "12abc" do not, nor does the plain file "200". The decomposed set holds the times
// present in every processor directory.
TEST(TimeDirectories, SerialAndDecomposedSets)
{
    Session s;
    namespace fs = std::filesystem;
    for (const char* dir : {"0", "100", "constant", "1e-05", "-3", "12abc"}) fs::create_directories(s.caseDir + dir);
    write_file(s.caseDir + "200", "a file, not a directory");
    for (int k = 0; k < 4; ++k) {
        const std::string processor = s.caseDir + "processor" + std::to_string(k) + "/";
        fs::create_directories(processor + "0");
        fs::create_directories(processor + "constant");
        // processor2 lacks "100", which is enough to keep 100 out of the decomposed set although
        // the other three have it.
        if (k != 2) fs::create_directories(processor + "100");
    }
    std::set<int> serial, decomposed;
    getTimeDirectories<int>(&s.session, 4, s.caseDir, serial, decomposed);
    EXPECT_EQ(serial, (std::set<int>{-3, 0, 100}));
    EXPECT_EQ(decomposed, (std::set<int>{0}));

    // Five processors are asked for and only four exist, so no time is complete. The sets still
    // hold the former results here, which shows that the call replaces their contents.
    getTimeDirectories<int>(&s.session, 5, s.caseDir, serial, decomposed);
    EXPECT_EQ(serial, (std::set<int>{-3, 0, 100}));
    EXPECT_TRUE(decomposed.empty());

    // processor4 as a file is no processor directory either.
    write_file(s.caseDir + "processor4", "");
    getTimeDirectories<int>(&s.session, 5, s.caseDir, serial, decomposed);
    EXPECT_TRUE(decomposed.empty());

    std::set<std::string> names, decomposedNames;
    // The path is passed without its trailing slash, which must work as well. The string version
    // does not filter by number, so "constant" and the processor directories appear too.
    getTimeDirectories<std::string>(&s.session, 4, s.caseDir.substr(0, s.caseDir.size() - 1), names, decomposedNames);
    EXPECT_EQ(names, (std::set<std::string>{"-3", "0", "100", "12abc", "1e-05", "constant", "processor0", "processor1",
                                            "processor2", "processor3"}));
    EXPECT_EQ(decomposedNames, (std::set<std::string>{"0", "constant"}));

    // With zero processors there is no decomposed time, even though processor directories exist.
    getTimeDirectories<int>(&s.session, 0, s.caseDir, serial, decomposed);
    EXPECT_TRUE(decomposed.empty());
    // serial still holds three times from the call before; a missing case directory must empty it,
    // without a message.
    getTimeDirectories<int>(&s.session, 4, s.caseDir + "missing/", serial, decomposed);
    EXPECT_TRUE(serial.empty() && decomposed.empty());
    EXPECT_TRUE(s.messages().empty());
}
