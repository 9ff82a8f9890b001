// The merged result tables (stationary restarts, transient time axis, y+ per point) and the
// report's table readers, on fixture trees in temporary directories.
#include <cmath>
#include <sstream>

#include "ReportFixture.hpp"
#include "report/MergedTables.hpp"
#include "report/ReportTables.hpp"

using reporttest::ReportCase;

namespace {

// Iterations of the fixture: speedline 1 runs points 0-100 and 100-200, speedline 2 250-300 and 300-350.
void mergeStationary(ReportCase& c, const std::string& sub, const std::string& series, const std::string& ext)
{
    // The destination ends in a slash; the tables are read back below it as sub folder, speedline
    // number and file name.
    merge_stationary_postprocessing_files(*c.setup, c.dir, sub, series, ext, c.dir + "/postProcessing/merged-stationary/");
}

// The table of speedline n, as text. It is only there once mergeStationary has run on the same
// case.
std::string mergedStationary(ReportCase& c, const std::string& sub, int n, const std::string& file)
{
    return c.read("postProcessing/merged-stationary/" + sub + "/" + std::to_string(n) + "/" + file);
}

// One line per iteration, both ends included: rows(7, 7) is "7, 1.5" alone, and from above to
// gives an empty text.
std::string rows(int from, int to, const std::string& suffix = ", 1.5")
{
    std::string text;
    for (int i = from; i <= to; ++i) text += std::to_string(i) + suffix + "\n";
    return text;
}

}  // namespace

// Speedline 1 starts at 0 and 100, so two source folders feed its one table. Run 0 wrote 1 to 150,
// of which 101 to 150 belong to the restart; without the cut these iterations would stand twice in
// the merged table.
TEST(StationaryMerge, EachRunContributesUpToTheNextRestart)
{
    ReportCase c;
    // Run 0 went on to 150 before the point at 100 was restarted; the line at 100 itself stays.
    c.write("postProcessing/efficiency-0/0/efficiency.csv", "# iteration, value\n" + rows(1, 150));
    // The three blanks stand before 101 only. The expected table has none, so the merged row has
    // to begin at its first field.
    c.write("postProcessing/efficiency-0/100/efficiency.csv", "   " + rows(101, 200).substr(0) );
    // Outside speedline 1's window [0, 200) and not wholly integer names: never read for it.
    c.write("postProcessing/efficiency-0/250/efficiency.csv", rows(251, 300));
    // Read as the integer 0, this name would pass for a start of speedline 1 and bring in a stray
    // row 7.
    c.write("postProcessing/efficiency-0/0.5/efficiency.csv", rows(7, 7));
    // Names that hold no number at all must be passed over without stopping the merge and, as the
    // last check shows, without a warning.
    c.write("postProcessing/efficiency-0/-/efficiency.csv", rows(8, 8));
    c.write("postProcessing/efficiency-0/abc/efficiency.csv", rows(9, 9));
    mergeStationary(c, "efficiency-0", "efficiency", ".csv");
    // The comment line of run 0 is not carried over, and 100 is the last row taken from that run.
    EXPECT_EQ(mergedStationary(c, "efficiency-0", 1, "efficiency.csv"), rows(1, 100) + rows(101, 200));
    EXPECT_EQ(mergedStationary(c, "efficiency-0", 2, "efficiency.csv"), rows(251, 300));
    EXPECT_TRUE(c.texts(2).empty());
}

// The cut depends on the value of the first field, however it is written. Reading only the leading
// digits of 1.2000000e+02 would give 1, below the restart at 100, and the row would wrongly stay.
TEST(StationaryMerge, FirstFieldIsANumberAfterOneCommaIsDropped)
{
    struct Case
    {
        const char* first;  // first field of the lines of run 0
        bool cut;           // the restart at 100 cuts run 0 at this line
    };
    // 120 is 120 (not 12), the force table's 1.2000000e+02, is 120, 20 is below the restart.
    const Case cases[] = {{"120", true}, {"1.2000000e+02,", true}, {"120,", true}, {"20", false}, {"2.0000000e+01,", false}};
    for (const Case& k : cases) {
        ReportCase c;
        // The row 10 lies below the restart and 101 comes from it, so both stand in every expected
        // table; only the row between them varies.
        c.write("postProcessing/forces-0/0/NYRAForceCoeffs.csv", std::string("10 a\n") + k.first + " b\n");
        c.write("postProcessing/forces-0/100/NYRAForceCoeffs.csv", "101 c\n");
        mergeStationary(c, "forces-0", "NYRAForceCoeffs", ".csv");
        // A row that stays is copied as it was written: 2.0000000e+01 keeps its exponent and its
        // comma.
        const std::string expected = k.cut ? "10 a\n101 c\n" : std::string("10 a\n") + k.first + " b\n101 c\n";
        EXPECT_EQ(mergedStationary(c, "forces-0", 1, "NYRAForceCoeffs.csv"), expected) << k.first;
    }
}

TEST(StationaryMerge, ABadLineIsSkippedWithOneWarningPerFile)
{
    ReportCase c;
    // Neither x1 nor nan-ish is wholly a number, though the latter starts with letters that a C
    // conversion accepts as nan. Both are dropped and the good row after them is still read.
    c.write("postProcessing/efficiency-0/0/efficiency.csv", "1, a\nx1, b\nnan-ish, c\n2, d\n");
    // A lone comma leaves an empty first field once the comma is dropped, which is no number
    // either.
    c.write("postProcessing/efficiency-0/100/efficiency.csv", "101, e\n,\n102, f\n");
    mergeStationary(c, "efficiency-0", "efficiency", ".csv");
    EXPECT_EQ(mergedStationary(c, "efficiency-0", 1, "efficiency.csv"), "1, a\n2, d\n101, e\n102, f\n");
    const auto warnings = c.texts(2);
    // Three bad lines give two warnings: one for the two in run 0, one for the one in run 100. The
    // texts are equal because both files have the same name.
    EXPECT_EQ(warnings, (std::vector<std::string>{"Failed to parse data file \"efficiency.csv\".",
                                                  "Failed to parse data file \"efficiency.csv\"."}));
    // Speedline 2 still gets its (empty) table: the merge goes on.
    EXPECT_TRUE(c.exists("postProcessing/merged-stationary/efficiency-0/2/efficiency.csv"));
}

TEST(StationaryMerge, MissingSourcesGiveEmptyTables)
{
    ReportCase c;
    mergeStationary(c, "duct-in", "interfaces-final", ".csv");
    for (int n : {1, 2}) EXPECT_EQ(mergedStationary(c, "duct-in", n, "interfaces-final.csv"), "");
    // A quantity without any source folder is an ordinary case here, so not even a warning is
    // left.
    EXPECT_TRUE(c.texts().empty());
}

TEST(TransientMerge, TimesRunOnOverThePointsAndFilesStopAtTheNextDirectory)
{
    // The numbers are the durations of the points of a speedline. Point 2 starts when the 0.2 of
    // point 1 is over, so its own time 0.002 becomes 0.202 in the merged table.
    ReportCase c({{"transient", "yes"}, {"1_transientTimes", "0.2 0.3"}, {"2_transientTimes", "0.1 0.1"}});
    // Point 1: directories 0, 0.05 and 0.1 in numeric order. A table's rows after the next
    // directory's time are that run's (0.050000001, 0.06); a row at that time stays unless the
    // next table starts with it (0.05 taken from the table of 0.05, 0.1 kept from it).
    c.write("transient/1_1/postProcessing/efficiency-0/0.1/efficiency.csv", "0.15, 3\n");
    c.write("transient/1_1/postProcessing/efficiency-0/0/efficiency.csv",
            "# time\n0.01, 1\n0.050000001, 1.5\n0.05, 2\n0.06, 9\n");
    c.write("transient/1_1/postProcessing/efficiency-0/0.05/efficiency.csv", "0.05, 2.5\n0.1, 8\n");
    // The value columns are carried over as words: 1.5e+03 keeps its spelling and its comma, and
    // only the time is shifted.
    c.write("transient/1_2/postProcessing/efficiency-0/0/efficiency.csv", "0.002, 1.5e+03, 7\n");
    merge_transient_postprocessing_files(*c.setup, c.dir, "efficiency-0", "efficiency", ".csv",
                                         c.dir + "/postProcessing/merged-transient/");
    // Builds an expected line: the time right-aligned in 18 characters and a comma, then each word
    // after a blank, again right-aligned in 18. For 0.01 that is 14 blanks first. No word may be
    // longer than 18, since the unsigned difference would wrap round.
    const auto row = [](const char* time, std::vector<const char*> words) {
        std::string line = std::string(18 - std::string(time).size(), ' ') + time + ",";
        for (const char* w : words) line += " " + std::string(18 - std::string(w).size(), ' ') + w;
        return line + "\n";
    };
    EXPECT_EQ(c.read("postProcessing/merged-transient/efficiency-0/1/efficiency.csv"),
              row("0.01", {"1"}) + row("0.05", {"2.5"}) + row("0.1", {"8"}) + row("0.15", {"3"}) +
                  row("0.202", {"1.5e+03,", "7"}));
    EXPECT_EQ(c.read("postProcessing/merged-transient/efficiency-0/2/efficiency.csv"), "");
    EXPECT_TRUE(c.texts(2).empty());
}

// A point resumed from its step at 0.010444434 s, whose folder (and so its second table) is named
// 0.0104444: that step's row stays, the resumed table's rows follow it, each time once.
TEST(TransientMerge, AResumeFromAStepBetweenRoundedNamesKeepsThatStepsRow)
{
    ReportCase c({{"transient", "yes"}, {"1_transientTimes", "0.04 0.04"}, {"2_transientTimes", "0.1 0.1"}});
    // The row at 0.010444434 is later than the folder name 0.0104444, so a plain comparison with
    // the name would lose it, and the resumed table does not bring it back, as it starts at
    // 0.010666656. The row with 9 is the old run's version of that first resumed step and gives
    // way to 3.
    c.write("transient/1_1/postProcessing/efficiency-0/0/efficiency.csv",
            "0.010222212, 1\n0.010444434, 2\n0.010666656, 9\n");
    c.write("transient/1_1/postProcessing/efficiency-0/0.0104444/efficiency.csv", "0.010666656, 3\n0.010888878, 4\n");
    merge_transient_postprocessing_files(*c.setup, c.dir, "efficiency-0", "efficiency", ".csv",
                                         c.dir + "/postProcessing/merged-transient/");
    std::vector<std::string> times, values;
    std::istringstream merged(c.read("postProcessing/merged-transient/efficiency-0/1/efficiency.csv"));
    // Extraction skips the padding and splits at white space, so the comma stays on the time, as
    // the expected times show. This works for tables with exactly one value column.
    for (std::string time, value; merged >> time >> value;) times.push_back(time), values.push_back(value);
    EXPECT_EQ(times, (std::vector<std::string>{"0.010222212,", "0.010444434,", "0.010666656,", "0.010888878,"}));
    EXPECT_EQ(values, (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST(TransientMerge, ABadTimeIsSkippedWithOneWarning)
{
    ReportCase c({{"transient", "yes"}, {"1_transientTimes", "0.2 0.3"}, {"2_transientTimes", "0.1 0.1"}});
    // Two bad times in one file, yet one warning. The row at 0.2, exactly the duration of the
    // point, stays.
    c.write("transient/1_1/postProcessing/cavitation/0/cavitation.csv", "0.1, 1\nt, 2\nu, 3\n0.2, 4\n");
    merge_transient_postprocessing_files(*c.setup, c.dir, "cavitation", "cavitation", ".csv",
                                         c.dir + "/postProcessing/merged-transient/");
    const std::string merged = c.read("postProcessing/merged-transient/cavitation/1/cavitation.csv");
    EXPECT_EQ(std::count(merged.begin(), merged.end(), '\n'), 2) << merged;
    EXPECT_EQ(c.texts(2), (std::vector<std::string>{"Failed to parse data file \"cavitation.csv\"."}));
}

// The solver post-processes "-time 100,200" into yPlus/0/yPlus.dat and yPlus/0/yPlus_0.dat: each
// point's table holds the rows of its end iteration, wherever they are.
TEST(YPlusCopies, StationaryPointsTakeTheRowsOfTheirEndIteration)
{
    // The end iterations are 100 and 200 for speedline 1, 300 and 350 for speedline 2; the merged
    // files are named by speedline, then point.
    ReportCase c;
    const std::string header = "# Time          \tpatch\tmin\tmax\taverage\n";
    c.write("postProcessing/yPlus/0/yPlus.dat", header + "100\tblade\t1\t5\t3\n100\thub\t2\t6\t4\n");
    c.write("postProcessing/yPlus/0/yPlus_0.dat", header + "200\tblade\t1.5\t5.5\t3.5\n");
    // One table serves two points: its rows are shared out by iteration, and each copy gets the
    // header line again. The folder name 250 is no point's end and plays no part in the choice.
    c.write("postProcessing/yPlus/250/yPlus.dat", header + "300\tblade\t7\t8\t7.5\n350\tblade\t9\t9\t9\n");
    // This row has the right iteration but lies in a file of another name; its zeros must not
    // reach the table of point 2.
    c.write("postProcessing/yPlus/250/other.dat", "350\tblade\t0\t0\t0\n");
    copy_stationary_yplus(*c.setup, c.dir, c.dir + "/postProcessing/merged-stationary/");
    const std::string m = "postProcessing/merged-stationary/";
    EXPECT_EQ(c.read(m + "yPlus_1_1.dat"), header + "100\tblade\t1\t5\t3\n100\thub\t2\t6\t4\n");
    EXPECT_EQ(c.read(m + "yPlus_1_2.dat"), header + "200\tblade\t1.5\t5.5\t3.5\n");
    EXPECT_EQ(c.read(m + "yPlus_2_1.dat"), header + "300\tblade\t7\t8\t7.5\n");
    EXPECT_EQ(c.read(m + "yPlus_2_2.dat"), header + "350\tblade\t9\t9\t9\n");
}

// The folder is found by the point's own duration, 0.3, not by the running time 0.5 at its end.
// Point 1 has no folder 0.2, so no file is made for it.
TEST(YPlusCopies, TransientPointsCopyTheTableOfTheirDuration)
{
    ReportCase c({{"transient", "yes"}, {"1_transientTimes", "0.2 0.3"}, {"2_transientTimes", "0.1 0.1"}});
    c.write("transient/1_2/postProcessing/yPlus/0.3/yPlus.dat", "0.3\tblade\t1\t2\t3\n");
    copy_transient_yplus(*c.setup, c.dir, c.dir + "/postProcessing/merged-transient/");
    EXPECT_EQ(c.read("postProcessing/merged-transient/yPlus_1_2.dat"), "0.3\tblade\t1\t2\t3\n");
    EXPECT_FALSE(c.exists("postProcessing/merged-transient/yPlus_1_1.dat"));
}

TEST(MixedTable, RowsOfExactlyTheColumnCount)
{
    ReportCase c;
    // Five columns are asked for, so the lines of two, no and six words are left out. The line
    // with 12.5x has five words and stays as a row.
    c.write("y.dat", "# Time patch min max average\n0.5 wall 1e-3 12.5 3\n0.5 wall 1e-3 12.5x 3\nshort line\n\n"
                     "1 2 3 4 5 6\n");
    const auto y = readMixedTable<std::string, std::string, double, double, double>(&c.session, c.dir + "/y.dat");
    ASSERT_EQ(std::get<0>(y).size(), 2u);
    EXPECT_EQ(std::get<0>(y)[0], "0.5");
    EXPECT_EQ(std::get<1>(y)[0], "wall");
    EXPECT_DOUBLE_EQ(std::get<2>(y)[0], 0.001);
    EXPECT_DOUBLE_EQ(std::get<3>(y)[0], 12.5);
    EXPECT_DOUBLE_EQ(std::get<4>(y)[0], 3.0);
    // An unreadable number costs its cell, not its row, so all columns keep the same length and an
    // index means the same row in each.
    EXPECT_DOUBLE_EQ(std::get<3>(y)[1], 0.0) << "12.5x is not wholly a number";

    // A '#' after white space is no comment; unsigned words give their leading integer, negatives 0.
    c.write("cells.txt", "  # word\n12abc -7\n1 5000\n# 3 3\n");
    // The first line counts as data because its # is not the first character; both words have no
    // leading digits and give 0. The last line starts with # and is skipped.
    const auto cells = readMixedTable<unsigned, unsigned>(&c.session, c.dir + "/cells.txt");
    EXPECT_EQ(std::get<0>(cells), (std::vector<unsigned>{0, 12, 1}));
    EXPECT_EQ(std::get<1>(cells), (std::vector<unsigned>{0, 0, 5000}));

    c.write("comments.txt", "# a\n# b\n");
    const auto none = readMixedTable<unsigned, unsigned>(&c.session, c.dir + "/comments.txt");
    EXPECT_TRUE(std::get<0>(none).empty());
    EXPECT_TRUE(c.texts().empty());

    // A missing file gives empty columns just as a file of comments does; only the message tells
    // the two apart.
    const auto missing = readMixedTable<unsigned, unsigned>(&c.session, c.dir + "/missing.txt");
    EXPECT_TRUE(std::get<1>(missing).empty());
    EXPECT_EQ(c.texts(), (std::vector<std::string>{"Failed to open file \"" + c.dir +
                                                   "/missing.txt\". The report may lack some data."}));
}

TEST(ReportTable, AMissingFileWarnsAndGivesAnEmptyTable)
{
    ReportCase c;
    c.write("t.csv", "# t v\n1, 2, x\n3, 4\n");
    // The table is held by columns: table[1] is the second column over both rows. The word x
    // becomes NaN here, where readMixedTable gives 0 for a bad real number.
    const RealTable table = readReportTable(&c.session, c.dir + "/t.csv");
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[1], (std::vector<double>{2, 4}));
    EXPECT_TRUE(std::isnan(table[2][0]));
    EXPECT_TRUE(c.texts().empty());
    // The result has no columns at all, so its size has to be checked before a column is indexed.
    EXPECT_TRUE(readReportTable(&c.session, c.dir + "/none.csv").empty());
    // drain gives the level along with each text, which is what the check for a warning needs.
    const auto messages = testsupport::drain(c.session);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, 2) << "a warning, not the calculation's error";
    EXPECT_EQ(messages[0].second, "Failed to open file \"" + c.dir + "/none.csv\". The report may lack some data.");
}
