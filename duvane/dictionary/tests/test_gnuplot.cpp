/*
 * Checks the gnuplot scripts that SimpleGnuplotFile and AutoGnuplotFile produce, first as text and
 * then by running gnuplot on them. A test fills in titles, sources and, for the automatic kind,
 * point ranges; written() then stores the script in the fixture's scratch directory and reads it
 * back. Text tests compare parts of it, or the whole text behind the header, with expected
 * strings. Drawing tests pass the stored file to gnuplot and judge exit status, printed output and
 * image. The script must be written before it is rendered, and both steps must use the same
 * directory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iomanip>
#include <map>
#include <regex>
#include <sstream>

#include "TestSupport.hpp"
#include "dictionary/GnuplotScript.hpp"
#include "os/Console.hpp"

using namespace DUVA;
using testsupport::CoutCapture;
using testsupport::read_file;
using testsupport::run_command;
using testsupport::ScratchDir;
using testsupport::shell_quote;
using testsupport::write_file;

namespace {

// Writes the script below dir and returns what is on disk, so the tests judge the stored file and
// not a string in memory. The check has to be an EXPECT, since ASSERT macros can't be used in a
// function that returns a value; after a failed write the caller still goes on with whatever was
// read.
std::string written(RawFile& file, const std::string& dir)
{
    CoutCapture quiet;
    EXPECT_TRUE(file.write(nullptr, dir + "/", DEFAULT_FORMAT));
    return read_file(dir + "/" + file.name);
}

// getline drops the newlines and yields no extra empty element for a final one, so back() is the
// last line of text.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> all;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) all.push_back(line);
    return all;
}

size_t count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    // The search resumes one character behind the last hit, so overlapping hits count too: "aa"
    // occurs twice in "aaa".
    for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
    return n;
}

// Runs the script as the report does and returns gnuplot's output; the image goes to png.
int render(const std::string& script, const std::string& png, const std::string& speedline, std::string& output)
{
    // The values after the script name become ARG1 to ARG7 in order: efficiency 1, speedline,
    // start time 0, output file, terminal, width 640 and height 480. gnuplot reports errors on
    // stderr, so 2>&1 is needed for callers that search the output for them.
    return run_command("gnuplot -c " + shell_quote(script) + " 1 " + speedline + " 0 " + shell_quote(png) +
                           " pngcairo 640 480 2>&1",
                       &output);
}

bool isPng(const std::string& path)
{
    const std::string data = read_file(path);
    // The first 8 bytes must be the PNG signature. The size test runs first and also turns down an
    // image that was opened but hardly written.
    return data.size() > 100 && data.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0;
}

// GoogleTest builds a new fixture object for each test, so each one gets its own ScratchDir member
// and SetUp runs before its body.
class Gnuplot : public ::testing::Test
{
protected:
    void SetUp() override { os::set_console_override(0); }
    ScratchDir dir{"duvane-gnuplot"};
};

}  // namespace

TEST_F(Gnuplot, HeaderBoxAndArgumentHelp)
{
    SimpleGnuplotFile file("figures/chart.gnuplot");
    file.extraCommands = "print 1";
    const auto all = lines(written(file, dir.path()));
    // ASSERT stops the test here, because the indexes up to 19 below would otherwise read past the
    // end of a short script.
    ASSERT_GT(all.size(), 20u);
    const std::string rule = "# --------------------------------------------------------------------------- #";
    EXPECT_EQ(all[0], rule);
    EXPECT_EQ(all[6], rule);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(all[i].size(), 79u) << i;
    // The five rows between the rules have two cells of 38 characters: border at 0, divider at 39,
    // border at 78, which makes 1 + 38 + 1 + 38 + 1 = 79.
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(all[i][0], '#');
        EXPECT_EQ(all[i][39], '|');
        EXPECT_EQ(all[i][78], '#');
    }
    // The cell text is 10 characters long including its indent, and 28 blanks fill it up to 38.
    EXPECT_EQ(all[2].substr(40, 38), "    Duvane" + std::string(28, ' '));
    EXPECT_EQ(all[5], "#" + std::string(38, ' ') + "|" + std::string(38, ' ') + "#");
    EXPECT_EQ(all[9], "#    gnuplot -c ARG0 ARG1 ARG2 ARG3 ARG4 ARG5 ARG6 ARG7");
    EXPECT_EQ(all[18], "#    ARG7 ... image height (e.g. 480)");
    // This blank line is the 20th and closes the header. body() further down cuts off exactly 20
    // lines, so a change in the header's length has to be made there as well.
    EXPECT_EQ(all[19], "");
    // Extra commands without sources end the script; there is no plot command.
    EXPECT_EQ(all.back(), "print 1");
    EXPECT_EQ(count(file.value, "\nplot"), 0u);
}

TEST_F(Gnuplot, SimpleScriptWritesItsSources)
{
    // With neither sources nor extra commands no script is generated, and the file gets the
    // contents of value unchanged: first nothing, then the kept text.
    SimpleGnuplotFile empty("figures/empty.gnuplot");
    EXPECT_EQ(written(empty, dir.path()), "");
    empty.value = "kept text\n";
    EXPECT_EQ(written(empty, dir.path()), "kept text\n");

    SimpleGnuplotFile file("figures/flow.gnuplot");
    file.title = "Flow rate";
    file.y2Label = "Head";
    file.replacements["SPEEDLINE"] = "1";
    // The replacement turns the SPEEDLINE inside the source expression into 1, while the SPEEDLINE
    // of the generated "every" clause stays. That clause comes from the flag true and selects one
    // data block; the next source passes false and gets none. The type -1 asks for automatic
    // numbers, here 1 and 2.
    file.add_data_source("sprintf('data/flow_%d.csv', SPEEDLINE)", "1", "2", 2, "rate", true, -1);
    file.add_data2_source("'head.csv'", "1", "($3*2)", 2, "", false, -1);
    const std::string text = written(file, dir.path());
    EXPECT_NE(text.find("\nset title 'Flow rate'\n"), std::string::npos);
    EXPECT_NE(text.find("\nset y2label 'Head'\nset ytics nomirror\nset y2tics\n"), std::string::npos);
    // ARG2 and ARG3 reach gnuplot as strings; adding them to 0 makes them numbers that can be used
    // in the block arithmetic.
    EXPECT_NE(text.find("\nSPEEDLINE = 0+ARG2\nSPEEDLINESTARTTIME = 0+ARG3\n\nROWS = 0\nVALID = 0\n"), std::string::npos);
    EXPECT_NE(text.find("\n}\nplot \\\n"), std::string::npos);
    const std::string plot =
        "  sprintf('data/flow_%d.csv', 1) every :::(SPEEDLINE-1)::(SPEEDLINE-1) using 1:2 axes x1y1 with lines"
        " linewidth 2 linetype 1 title 'rate',\\\n"
        "  'head.csv' using 1:($3*2) axes x1y2 with lines linewidth 2 linetype 2 notitle\n";
    // Comparing the tail proves that nothing follows the plot command and that the last source
    // ends without a comma and continuation.
    EXPECT_EQ(text.substr(text.size() - plot.size()), plot);

    // Own line types raise the automatic number to 3.
    struct Case
    {
        std::vector<int> types;
        std::string numbers;
    };
    // The number goes up by one for each source, and a type other than -1 lifts it to at least 3;
    // the type itself is not printed. For {-1, -1, 5, -1} this gives 1, 2, 3, 4. For {0, -1} the
    // first source jumps from 1 to 3 and the next takes 4. For {-1, 7, 7} it is 1, then 3 instead
    // of 2, then 4.
    for (const Case& c : std::vector<Case>{{{-1, -1, 5, -1}, "1234"}, {{0, -1}, "34"}, {{-1, 7, 7}, "134"}}) {
        SimpleGnuplotFile typed("figures/typed.gnuplot");
        for (int type : c.types) typed.add_data_source("'d'", "1", "2", 1, "", false, type);
        std::string numbers;
        const std::string script = written(typed, dir.path());
        std::smatch m;
        // Each search starts behind the previous match. The match holds iterators into script,
        // which therefore has to stay alive and unchanged during the loop. One digit per source is
        // collected, in plot order.
        for (auto it = script.cbegin(); std::regex_search(it, script.cend(), m, std::regex("linetype (\\d+)"));
             it = m.suffix().first)
            numbers += m[1];
        EXPECT_EQ(numbers, c.numbers);
    }
}

TEST_F(Gnuplot, AutoScriptCoversEverySpeedlineAndPoint)
{
    AutoGnuplotFile file("figures/auto.gnuplot");
    file.add_data_source("'a.csv'", "1", "2", 2, "A", false, -1);
    file.add_data_source("'b.csv'", "1", "3", 1, "B", false, -1);
    // The outer lists run over speedlines, the inner ones over their points: indexes, starts and
    // ends, followed by the window. Speedline 1 has one point from 0 to 50, speedline 2 has three
    // that end at 100, 200 and 300. That makes the four POINT blocks counted below.
    file.set_iterations({{1}, {1, 2, 3}}, {{0}, {0, 100, 200}}, {{50}, {100, 200, 300}}, 0);
    std::string text = written(file, dir.path());
    // DATA_i_j is source j for speedline i, so two speedlines with two sources need four
    // definitions.
    for (const std::string def : {"DATA_1_1 = 'a.csv'", "DATA_1_2 = 'b.csv'", "DATA_2_1 = 'a.csv'", "DATA_2_2"})
        EXPECT_NE(text.find("\n" + def), std::string::npos) << def;
    EXPECT_EQ(count(text, "    POINT = "), 4u);
    // A window of 0 in iteration mode leaves the choice to gnuplot: half the point's range, but 2
    // for ranges shorter than 4. The point from 0 to 50 gets 25.
    EXPECT_EQ(count(text, "    window = (xmax - xmin < 4 ? 2 : 0.5*(xmax - xmin))\n"), 4u);
    EXPECT_NE(text.find("    POINT = 3\n    STATS_min_x = NaN\n    STATS_max_x = NaN\n    xmin = 200\n    xmax = 300\n"),
              std::string::npos);
    EXPECT_NE(text.find("\n      DATA_2_2 using 1:3 with lines linetype 2 linewidth 1 title 'B', \\\n\n}\n"),
              std::string::npos);

    // New tables replace the earlier ones. If they were appended, the window of 100 would show up
    // for more than this one point.
    file.set_iterations({{1}}, {{0}}, {{50}}, 100);
    text = written(file, dir.path());
    EXPECT_EQ(count(text, "    window = 100\n"), 1u);

    // Times instead of iterations: the limits are written as decimals, and the start of the
    // speedline's first point, 0.5, becomes SPEEDLINESTARTTIME.
    file.set_iterations({{1, 2}}, std::vector<std::vector<double>>{{0.5, 1.25}},
                        std::vector<std::vector<double>>{{1.25, 2}}, 0.25);
    text = written(file, dir.path());
    EXPECT_NE(text.find("SPEEDLINESTARTTIME = 0.5\n"), std::string::npos);
    EXPECT_NE(text.find("    xmin = 1.25\n    xmax = 2\n    window = 0.25\n"), std::string::npos);

    // Point tables shorter than the point list do not read past their ends.
    file.set_iterations({{1, 2, 3}}, {{0}}, {{}}, 5);
    text = written(file, dir.path());
    EXPECT_EQ(count(text, "    POINT = "), 3u);

    // Point tables alone produce no script; without a source or extra commands the file stays
    // empty.
    AutoGnuplotFile nothing("figures/nothing.gnuplot");
    nothing.set_iterations({{1}}, {{0}}, {{1}}, 1);
    EXPECT_EQ(written(nothing, dir.path()), "");
}

TEST_F(Gnuplot, GnuplotRendersTheScripts)
{
    std::ostringstream csv;
    // Three columns separated by blanks: the iteration from 0 to 299, a value that decays from 1.5
    // towards 1, and a sawtooth from 0 to 6.
    for (int k = 0; k < 300; ++k) csv << k << ' ' << 1 + 0.5 * std::exp(-k / 30.0) << ' ' << k % 7 << '\n';
    write_file(dir / "data/values.csv", csv.str());
    // Two speedlines as two data blocks.
    write_file(dir / "data/speedlines.csv", "1 1\n2 4\n3 9\n\n1 2\n2 3\n3 5\n");

    SimpleGnuplotFile simple("figures/simple.gnuplot");
    simple.title = "Simple";
    simple.xLabel = "x";
    simple.yLabel = "y";
    simple.y2Label = "y2";
    simple.add_data_source("'" + dir.path() + "/data/speedlines.csv'", "1", "2", 2, "speedline", true, -1);
    simple.add_data2_source("'" + dir.path() + "/data/values.csv'", "1", "3", 1, "", false, 4);

    AutoGnuplotFile automatic("figures/auto.gnuplot");
    automatic.title = "Auto";
    // A source is a gnuplot expression, not just a file name, so a sprintf call has to work as
    // well as the quoted name below.
    automatic.add_data_source("sprintf('" + dir.path() + "/data/values.csv')", "1", "2", 2, "value", false, -1);
    automatic.add_data_source("'" + dir.path() + "/data/values.csv'", "1", "3", 1, "other", false, -1);
    // Speedline 1 has two points, 0 to 100 and 100 to 299, and speedline 2 has one over the full
    // range, so both images test a different block of the same script.
    automatic.set_iterations({{1, 2}, {1}}, {{0, 100}, {0}}, {{100, 299}, {299}}, 20);

    for (RawFile* file : std::vector<RawFile*>{&simple, &automatic}) {
        written(*file, dir.path());
        for (const std::string speedline : {"1", "2"}) {
            const std::string png = dir / ("out-" + speedline + ".png");
            // Both scripts draw to the same image names. Without the removal, an image from the
            // first script could pass for one from the second.
            std::filesystem::remove(png);
            std::string output;
            EXPECT_EQ(render(dir / file->name, png, speedline, output), 0) << file->name << "\n" << output;
            // Leaving out the first letter finds both "Error" and "error".
            EXPECT_EQ(output.find("rror"), std::string::npos) << output;
            EXPECT_TRUE(isPng(png)) << file->name << " speedline " << speedline;
        }
    }
}

namespace {

// The script after its comment box and argument help (the first 20 lines).
std::string body(const std::string& script)
{
    size_t pos = 0;
    // Each round moves pos behind one more newline, so the result starts with line index 20. The
    // script must have at least 20 lines.
    for (int i = 0; i < 20 && pos != std::string::npos; ++i) pos = script.find('\n', pos) + 1;
    return script.substr(pos);
}

// Both kinds of script define the same four line styles, so the two line-by-line tests share this
// text.
const char* const styles =
    "set style line 1 lc rgb 'blue' lw 3 pt 5 ps 2\n"
    "set style line 2 lc rgb 'red' lw 3 pt 5 ps 2\n"
    "set style line 3 lc rgb 'black' lw 3 pt 5 ps 2\n"
    "set style line 4 lc rgb 'green' lw 3 pt 5 ps 2\n";

}  // namespace

TEST_F(Gnuplot, SimpleScriptTextLineByLine)
{
    SimpleGnuplotFile file("figures/full.gnuplot");
    file.style = "points";
    file.title = "T";
    file.xLabel = "X";
    file.yLabel = "Y";
    file.y2Label = "Y2";
    file.extraCommands = "set key left";
    // Applied in key order: A becomes B, then B becomes C; the format's $1 is the group.
    file.replacements["A"] = "B";
    // Keys are regular expressions. The source 'A_1.csv' turns into 'B_1.csv', then 'C_1.csv', and
    // finally 'C-1.csv'. The expected text still has ARG1 and "Arial", which shows that the
    // replacements reach the sources and not the whole script.
    file.replacements["B"] = "C";
    file.replacements["_(\\d)"] = "-$1";
    // The column ($2\3) and the title a\b contain characters that mean something in a regular
    // expression or its format; they have to come out unchanged. The width 0.1f of the next source
    // must print as 0.1 and not as the longer decimal expansion of the float.
    file.add_data_source("'A_1.csv'", "1", "($2\\3)", 1.5f, "a\\b", true, -1);
    file.add_data2_source("'b.csv'", "1", "3", 0.1f, "", false, 0);
    // Each source is measured twice. The first stats counts rows by column 1 into ROWS. The second
    // adds both plotted columns times 0, which is undefined as soon as one field is blank, so
    // VALID counts just the rows that can be drawn. Rows without one drawable value lead to the
    // fixed 0 to 1 frame with a label. The exists() tests are needed because stats can leave
    // STATS_records undefined. The second source has its own type 0 and so gets linetype 3, not 2.
    const std::string expected = std::string("EFFICIENCY = 1.0 * ARG1\n"
                                             "WIDTH = 1.0 * ARG6\n"
                                             "HEIGHT = 1.0 * ARG7\n"
                                             "\n"
                                             "set terminal ARG5 size WIDTH,HEIGHT font \"Arial\"\n"
                                             "set output ARG4\n"
                                             "set title 'T'\n"
                                             "set xlabel 'X'\n"
                                             "set ylabel 'Y'\n"
                                             "set y2label 'Y2'\n"
                                             "set ytics nomirror\n"
                                             "set y2tics\n"
                                             "set grid\n") +
                                 styles +
                                 "SPEEDLINE = 0+ARG2\n"
                                 "SPEEDLINESTARTTIME = 0+ARG3\n"
                                 "set key left\n"
                                 "ROWS = 0\n"
                                 "VALID = 0\n"
                                 "stats 'C-1.csv' every :::(SPEEDLINE-1)::(SPEEDLINE-1) using 1 nooutput\n"
                                 "ROWS = ROWS + (exists(\"STATS_records\") ? STATS_records : 0)\n"
                                 "stats 'C-1.csv' every :::(SPEEDLINE-1)::(SPEEDLINE-1) using (($1)*0+(($2\\3))*0) "
                                 "nooutput\n"
                                 "VALID = VALID + (exists(\"STATS_records\") ? STATS_records : 0)\n"
                                 "stats 'b.csv' using 1 nooutput\n"
                                 "ROWS = ROWS + (exists(\"STATS_records\") ? STATS_records : 0)\n"
                                 "stats 'b.csv' using (($1)*0+($3)*0) nooutput\n"
                                 "VALID = VALID + (exists(\"STATS_records\") ? STATS_records : 0)\n"
                                 "if (ROWS > 0 && VALID == 0) {\n"
                                 "    set xrange [0:1]\n"
                                 "    set yrange [0:1]\n"
                                 "    set label 1 'No values to draw' at graph 0.5, graph 0.5 center\n"
                                 "}\n"
                                 "plot \\\n"
                                 "  'C-1.csv' every :::(SPEEDLINE-1)::(SPEEDLINE-1) using 1:($2\\3) axes x1y1 with points"
                                 " linewidth 1.5 linetype 1 title 'a\\b',\\\n"
                                 "  'b.csv' using 1:3 axes x1y2 with points linewidth 0.1 linetype 3 notitle\n";
    EXPECT_EQ(body(written(file, dir.path())), expected);
}

TEST_F(Gnuplot, AutoScriptTextLineByLine)
{
    AutoGnuplotFile file("figures/full-auto.gnuplot");
    file.title = "T";
    file.xLabel = "X";
    file.yLabel = "Y";
    // The expected text below has no y2 label and no second axis: the automatic script ignores
    // this field.
    file.y2Label = "unused";
    file.extraCommands = "set key left";
    file.replacements["a"] = "z";  // not used by this script
    // The flag true adds no "every" clause in this kind of script; the expected stats and plot
    // lines name DATA_1_1 without one. An empty title, as in the next source, is written as title
    // '' and not as notitle.
    file.add_data_source("'a.csv'", "1", "2", 2, "A", true, -1);
    file.add_data_source("'b.csv'", "1", "3", 1.5f, "", false, 5);
    // The index 7 appears nowhere in the expected text. Only the number of entries counts, and
    // points are numbered from 1 within their speedline.
    file.set_iterations({{7}, {7, 7}}, {{10}, {20, 30}}, {{15}, {25, 35}}, 100);

    std::string globals;
    // Expected first pass over the data, one block per speedline and source. It finds the largest
    // x so far, gxmax, and adds up VALID and ROWS; the guard limits this to the requested
    // speedline. The last digit of the id is the source, which plots column 2 or 3.
    for (const std::string id : {"1_1", "1_2", "2_1", "2_2"}) {
        const std::string y = id.back() == '1' ? "2" : "3";
        globals += "SPEEDLINE = " + id.substr(0, 1) + "\nif (SPEEDLINE == ARG2) {\n    stats DATA_" + id + " using 1:" +
                   y + " nooutput\n    gxmax = (exists(\"STATS_max_x\") && STATS_max_x > gxmax ? STATS_max_x : gxmax)\n"
                   "    VALID = VALID + (exists(\"STATS_records\") ? STATS_records : 0)\n    stats DATA_" + id +
                   " using 1 nooutput\n    ROWS = ROWS + (exists(\"STATS_records\") ? STATS_records : 0)\n}\n";
    }
    // Expected block of one point: p is its number within speedline i. The test gxmax > xmin skips
    // points that the data has not reached yet.
    auto point = [](int p, const std::string& i, const std::string& xmin, const std::string& xmax) {
        std::string text = "\n    POINT = " + std::to_string(p) +
                           "\n    STATS_min_x = NaN\n    STATS_max_x = NaN\n    xmin = " + xmin + "\n    xmax = " + xmax +
                           "\n    window = 100\n";
        for (const std::string j : {"1", "2"}) {
            // The same stats command runs twice. The first run finds the last x in the point's
            // range, cuts xmax to it and moves xmin to one window before it; the second reads the
            // y limits from that narrowed range. With a point from 100 to 200, window 20 and data
            // up to 150, the y limits come from 130 to 150. The self-comparisons are false for
            // NaN, which filters out missing statistics and lets the first value replace the
            // initial NaN of ymin and ymax.
            const std::string stats =
                "        stats [xmin:xmax] DATA_" + i + "_" + j + " using 1:" + (j == "1" ? "2" : "3") + " nooutput\n";
            text += "    if (gxmax > xmin) {\n" + stats +
                    "        if (exists(\"STATS_min_x\") && exists(\"STATS_max_x\") && STATS_min_x == STATS_min_x && "
                    "STATS_max_x == STATS_max_x) {\n"
                    "            xmax = (xmax > STATS_max_x ? STATS_max_x : xmax)\n"
                    "            xmin = (xmax > window ? xmax - window : xmin)\n"
                    "        }\n" +
                    stats +
                    "        if (exists(\"STATS_min_x\") && exists(\"STATS_max_x\") && STATS_min_x == STATS_min_x && "
                    "STATS_max_x == STATS_max_x) {\n"
                    "            ymin = (!(ymin == ymin) || STATS_min_y < ymin ? STATS_min_y : ymin)\n"
                    "            ymax = (!(ymax == ymax) || STATS_max_y > ymax ? STATS_max_y : ymax)\n"
                    "        }\n"
                    "    }\n";
        }
        return text;
    };
    // Expected end of a speedline block; range runs from the start of its first point to the end
    // of its last. Nearly flat curves get an artificial height: if all values are 2, the limits
    // become 1.98 and 2.02, and the 20 percent margin makes them 1.972 and 2.028. If all are 0,
    // the first test is 0 < 0 and fails, so the second one sets -1 and 1. The last plot entry also
    // ends in a continuation, which the blank line before the brace closes.
    auto finalPlot = [](const std::string& i, const std::string& range) {
        return "\n    # Final plot\n"
               "    set terminal ARG5 size WIDTH,HEIGHT font \"Arial\"\n"
               "    set output ARG4\n"
               "    set autoscale\n"
               "    set autoscale xfix\n"
               "    if (ymax - ymin < 0.01 * abs(ymax + ymin)) {\n"
               "        a = 0.5 * (ymax + ymin)\n"
               "        ymin = 0.99 * a\n"
               "        ymax = 1.01 * a\n"
               "    }\n"
               "    if (ymin == ymax) {\n"
               "        # this means that ymin == ymax == 0 and that all data are 0\n"
               "        ymin = -1\n"
               "        ymax =  1\n"
               "    }\n"
               "    if (ROWS > 0 && VALID == 0) {\n"
               "        set xrange [" + range + "]\n"
               "        ymin = -1\n"
               "        ymax = 1\n"
               "        set label 1 'No values to draw' at graph 0.5, graph 0.5 center\n"
               "    }\n"
               "    set yrange [ymin-0.2*(ymax-ymin) : ymax+0.2*(ymax-ymin)]\n"
               "    plot \\\n"
               "      DATA_" +
               i + "_1 using 1:2 with lines linetype 1 linewidth 2 title 'A', \\\n      DATA_" + i +
               "_2 using 1:3 with lines linetype 3 linewidth 1.5 title '', \\\n\n}\n";
    };
    // SPEEDLINE and SPEEDLINESTARTTIME are set before each DATA line, so a source expression can
    // use them. These definitions are made for both speedlines; the guarded blocks then select the
    // requested one. ymin and ymax are reset once, ahead of the blocks, so the two points of
    // speedline 2 share one y range and one plot.
    const std::string expected = std::string("set title 'T'\n"
                                             "set xlabel 'X'\n"
                                             "set ylabel 'Y'\n"
                                             "set grid\n") +
                                 styles +
                                 "\n"
                                 "EFFICIENCY = 1.0 * ARG1\n"
                                 "WIDTH = 1.0 * ARG6\n"
                                 "HEIGHT = 1.0 * ARG7\n"
                                 "set key left\n"
                                 "SPEEDLINE = 1\nSPEEDLINESTARTTIME = 10\nDATA_1_1 = 'a.csv'\n"
                                 "SPEEDLINE = 1\nSPEEDLINESTARTTIME = 10\nDATA_1_2 = 'b.csv'\n"
                                 "SPEEDLINE = 2\nSPEEDLINESTARTTIME = 20\nDATA_2_1 = 'a.csv'\n"
                                 "SPEEDLINE = 2\nSPEEDLINESTARTTIME = 20\nDATA_2_2 = 'b.csv'\n"
                                 "\n"
                                 "# Global stats\n"
                                 "STATS_min_x = NaN\n"
                                 "STATS_max_x = NaN\n"
                                 "gxmax = 0\n"
                                 "ROWS = 0\n"
                                 "VALID = 0\n" +
                                 globals +
                                 "ymin = NaN\n"
                                 "ymax = NaN\n"
                                 "\nSPEEDLINE = 1\nif (SPEEDLINE == ARG2) {\n" +
                                 point(1, "1", "10", "15") + finalPlot("1", "10:15") +
                                 "\nSPEEDLINE = 2\nif (SPEEDLINE == ARG2) {\n" + point(1, "2", "20", "25") +
                                 point(2, "2", "30", "35") + finalPlot("2", "20:35");
    EXPECT_EQ(body(written(file, dir.path())), expected);
}

TEST_F(Gnuplot, TimeModeWindowOfZeroIsHalfThePoint)
{
    AutoGnuplotFile file("figures/time.gnuplot");
    file.add_data_source("'a.csv'", "1", "2", 1, "A", false, -1);
    // In time mode the automatic window is plain half the range, without the minimum of 2 that
    // iterations have: a point from 0 to 0.5 seconds gets 0.25, where 2 would exceed the whole
    // point. The end 1e-5 lies before its start 0.5 and is still written as given, in the short
    // exponent form.
    file.set_iterations({{1, 2}}, std::vector<std::vector<double>>{{0, 0.5}}, std::vector<std::vector<double>>{{0.5, 1e-5}},
                        0.0);
    const std::string text = written(file, dir.path());
    EXPECT_EQ(count(text, "    window = 0.5*(xmax - xmin)\n"), 2u);
    EXPECT_NE(text.find("    xmin = 0.5\n    xmax = 1e-05\n"), std::string::npos);
    EXPECT_NE(text.find("SPEEDLINESTARTTIME = 0\n"), std::string::npos);
}

TEST_F(Gnuplot, QuotesAreDoubledAndCopiesKeepEverything)
{
    SimpleGnuplotFile file("figures/q.gp");
    // Backquotes would run a command inside a double-quoted gnuplot string but are plain text in a
    // single-quoted one. There a quote is written as two, so the label x' becomes 'x''', the last
    // quote being the closing one.
    file.title = "Fan's `date` chart";
    file.xLabel = "x'";
    // The source is an expression and is copied as it is, so the caller has to quote a file name
    // itself. Titles and labels are passed raw and get their quotes when the script is written.
    file.add_data_source(gnuplotQuote("/data/it's.dat"), "1", "2", 2, "\"it's.dat\"", true, 0);
    const std::string text = written(file, dir.path());
    EXPECT_NE(text.find("set title 'Fan''s `date` chart'\n"), std::string::npos) << text;
    EXPECT_NE(text.find("set xlabel 'x'''\n"), std::string::npos);
    EXPECT_NE(text.find("  '/data/it''s.dat' every :::(SPEEDLINE-1)::(SPEEDLINE-1) using 1:2"), std::string::npos);
    EXPECT_NE(text.find("title '\"it''s.dat\"'"), std::string::npos);
    // gnuplot takes the title literally: no command runs, the quote is one quote.
    write_file(dir / "data/it's.dat", "1 1\n2 2\n");
    std::string output;
    std::string script = read_file(dir / "figures/q.gp");
    // The script names a file under /data, so its path is redirected to the scratch directory
    // before gnuplot runs. The doubled quote must survive the change, because it is still inside a
    // quoted string.
    script = std::regex_replace(script, std::regex("/data/it''s"), dir.path() + "/data/it''s");
    write_file(dir / "figures/q.gp", script);
    EXPECT_EQ(render(dir / "figures/q.gp", dir / "q.png", "1", output), 0) << output;

    AutoGnuplotFile windowed("figures/w.gp");
    windowed.title = "W";
    windowed.style = "points";
    windowed.y2Label = "second";
    windowed.extraCommands = "set key left";
    windowed.add_data_source("'a.csv'", "1", "2", 2, "A", false, -1);
    windowed.set_iterations({{1, 2}}, std::vector<std::vector<double>>{{0.5, 1}}, std::vector<std::vector<double>>{{1, 2}},
                            0.25);
    // clone() hands over a raw pointer that the caller owns, here through unique_ptr.
    std::unique_ptr<SimpleGnuplotFile> copy(windowed.clone("figures/w-copy.gp"));
    // The copy is made through the base type but has to remain an automatic script; otherwise the
    // point ranges checked below would have no place in it.
    ASSERT_NE(dynamic_cast<AutoGnuplotFile*>(copy.get()), nullptr);
    EXPECT_EQ(copy->name, "figures/w-copy.gp");
    // The source is added to the copy alone. If the two shared one list, the prototype would grow
    // with each chart made from it.
    copy->add_data_source("'b.csv'", "1", "3", 1, "B", false, -1);
    EXPECT_EQ(windowed.sources.size(), 1u) << "the prototype keeps its sources";
    std::string original = written(windowed, dir.path());
    std::string copied = written(*copy, dir.path());
    EXPECT_NE(copied.find("    xmin = 1\n    xmax = 2\n    window = 0.25\n"), std::string::npos) << copied;
    EXPECT_NE(copied.find("set key left"), std::string::npos);
    EXPECT_NE(copied.find("DATA_1_2 = 'b.csv'"), std::string::npos);
    // Everything before the data definitions is the prototype's.
    EXPECT_EQ(copied.substr(0, copied.find("SPEEDLINE = 1")), original.substr(0, original.find("SPEEDLINE = 1")));
}

// gnuplot's stats on a table without records in range undefines the STATS_ variables: an empty
// table, one of a header only, or a point whose iterations have no records yet (a run being
// watched) leaves out only what it lacks, and the chart is still drawn; with no records at all
// only gnuplot's plot itself gives up.
TEST_F(Gnuplot, AutoScriptDrawsWhatThereIsWhenATableHasNoRecords)
{
    std::ostringstream csv;
    for (int k = 0; k < 150; ++k) csv << k << ' ' << 1 + 0.5 * std::exp(-k / 30.0) << '\n';
    write_file(dir / "data/values.csv", csv.str());
    write_file(dir / "data/empty.csv", "");
    write_file(dir / "data/header.csv", "# iteration value\n");
    // Rows whose value fields are blank, as a quantity without a value is written.
    std::ostringstream blank;
    // The iteration is present and the value field holds 30 blanks, so such a table has rows but
    // no valid record.
    for (int k = 0; k < 150; ++k) blank << std::setw(12) << k << "," << std::setw(30) << "" << ",\n";
    write_file(dir / "data/blank.csv", blank.str());

    struct Row
    {
        const char* name;
        std::vector<std::string> tables;
        int ends;  // last iteration of the second point; beyond 149 it has no records yet
        bool drawn;
    };
    // The tables cover iterations 0 to 149. An end of 149 puts the second point at 50 to 149,
    // inside the data; an end of 299 puts it at 200 to 299, where nothing has been recorded. Just
    // the last case has neither rows nor values, so ROWS stays 0, the replacement frame is not set
    // up, and gnuplot is expected to fail.
    for (const Row& row : {Row{"empty table", {"values", "empty"}, 149, true},
                           Row{"header only", {"header", "values"}, 149, true},
                           Row{"second point not started", {"values", "values"}, 299, true},
                           Row{"rows without values beside values", {"blank", "values"}, 149, true},
                           Row{"rows without values only", {"blank", "blank"}, 149, true},
                           Row{"no records at all", {"empty", "header"}, 299, false}}) {
        SCOPED_TRACE(row.name);
        AutoGnuplotFile file("figures/partial.gnuplot");
        file.title = "Partial";
        for (const std::string& table : row.tables)
            file.add_data_source("'" + dir.path() + "/data/" + table + ".csv'", "1", "2", 2, table, false, -1);
        file.set_iterations({{1, 2}}, {{0, row.ends - 99}}, {{99, row.ends}}, 20);
        written(file, dir.path());
        const std::string png = dir / "partial.png";
        // The cases share one image name. The last one expects no image and would find that of the
        // case before it.
        std::filesystem::remove(png);
        std::string output;
        const int status = render(dir / file.name, png, "1", output);
        // This word in the output would mean that the script used a STATS_ variable without
        // testing that it exists. It must not appear even in the case where the plot fails.
        EXPECT_EQ(output.find("undefined"), std::string::npos) << output;
        EXPECT_EQ(status == 0, row.drawn) << output;
        EXPECT_EQ(isPng(png), row.drawn);
    }

    // Over time (a transient point's chart): rows without values draw the frame of the point's time.
    AutoGnuplotFile file("figures/partialT.gnuplot");
    file.add_data_source("'" + dir.path() + "/data/blank.csv'", "1", "2", 2, "blank", false, -1);
    // ROWS is positive and VALID is 0 here, so the frame comes from the time range 0 to 149 with y
    // from -1 to 1 before the margin.
    file.set_iterations({{1}}, std::vector<std::vector<double>>{{0}}, std::vector<std::vector<double>>{{149}}, 10.0);
    written(file, dir.path());
    const std::string png = dir / "partialT.png";
    std::string output;
    EXPECT_EQ(render(dir / file.name, png, "1", output), 0) << output;
    EXPECT_TRUE(isPng(png));
    EXPECT_EQ(output.find("rror"), std::string::npos) << output;
}

// A chart of final values whose rows hold no value to draw (the coefficients of a machine at rest)
// is drawn as an empty frame, one with some values as they are; one without rows still fails.
TEST_F(Gnuplot, SimpleScriptDrawsAFrameForRowsWithoutValues)
{
    // Columns 1 and 2 have values and column 3 is blank. The other table has a comment line only,
    // so it has no rows at all.
    write_file(dir / "data/blank.csv", "  1,   0.5,      ,\n  2,   0.7,      ,\n");
    write_file(dir / "data/empty.csv", "# time, flow, coefficient\n");
    struct Row
    {
        const char* name;
        std::vector<std::pair<std::string, std::string>> sources;  // table, y column
        bool drawn;
    };
    // In the case with the blank x column, x and y both come from column 3. A frame is still
    // expected, so the rows have to be counted by a column that has values and not by the plotted
    // ones.
    for (const Row& row : {Row{"blank column", {{"blank", "3"}}, true},
                           Row{"blank column and a column of values", {{"blank", "3"}, {"blank", "2"}}, true},
                           Row{"a blank x column", {{"blank", "($3*2)"}}, true},
                           Row{"no rows", {{"empty", "3"}}, false}}) {
        SCOPED_TRACE(row.name);
        SimpleGnuplotFile file("figures/final.gnuplot");
        file.title = "Final";
        // The text is placed after "with" as a whole, so it can carry options in addition to the
        // name of the style.
        file.style = "linespoints pointtype 7";
        for (const auto& [table, y] : row.sources)
            file.add_data_source("sprintf(\"" + dir.path() + "/data/" + table + ".csv\")",
                                 std::string(row.name) == "a blank x column" ? "3" : "2", y, 2, table, false, -1);
        written(file, dir.path());
        const std::string png = dir / "final.png";
        std::filesystem::remove(png);
        std::string output;
        const int status = render(dir / file.name, png, "1", output);
        EXPECT_EQ(status == 0, row.drawn) << output;
        EXPECT_EQ(isPng(png), row.drawn);
        // The failing case prints an error by design, so the output is searched only when an image
        // is expected.
        if (row.drawn) EXPECT_EQ(output.find("rror"), std::string::npos) << output;
    }
}

namespace {

// The x tick labels of an SVG chart that gnuplot drew: (centre, text) of the numeric labels of the
// row that holds most of them.
std::vector<std::pair<double, std::string>> xTickLabels(const std::string& svg)
{
    std::map<double, std::vector<std::pair<double, std::string>>> rows;
    // Groups 1 and 2 are the x and y of the translation, group 3 is the text itself.
    const std::regex label("translate\\(([-0-9.]+),([-0-9.]+)\\)\"[^>]*text-anchor=\"middle\"[^>]*>\\s*<text><tspan[^>]*>"
                           "([^<]*)</tspan>");
    for (auto m = std::sregex_iterator(svg.begin(), svg.end(), label); m != std::sregex_iterator(); ++m) {
        const std::string text = (*m)[3];
        // Titles and axis labels can be centred too; dropping what is not written as a number
        // keeps them out of the rows.
        if (!std::regex_match(text, std::regex("[-+0-9.e]+"))) continue;
        rows[std::stod((*m)[2])].push_back({std::stod((*m)[1]), text});
    }
    std::vector<std::pair<double, std::string>> best;
    for (const auto& row : rows)
        if (row.second.size() > best.size()) best = row.second;
    return best;
}

}  // namespace

// Time axes of a few microseconds to many seconds, at both sizes of the report, of a history chart
// and of final-value charts of one or two points: at least three tick labels, each a different
// time, increasing, none touching the next (a character of the 12-point font is at most 7 pixels wide).
TEST_F(Gnuplot, TimeAxisTickLabelsStayApart)
{
    // This local directory hides the fixture's member of the same name for the rest of the test.
    ScratchDir dir("duvane-gnuplot-ticks");
    const double spans[] = {3e-6, 3e-4, 0.0019, 0.004, 0.0077, 0.05, 0.3, 12, 480};
    for (const double span : spans)
        for (const int size : {1, 2}) {
            SCOPED_TRACE(std::to_string(span) + " s, size " + std::to_string(size));
            std::ostringstream table;
            table.precision(10);
            // Rows start at span / 200 and the last one is at span itself, so the table reaches
            // the end of the axis.
            for (int r = 1; r <= 200; ++r) table << span * r / 200 << ", " << std::sin(r * 0.1) << "\n";
            write_file(dir / "d.csv", table.str());
            // The history of two points, and the final values of one and of two points.
            write_file(dir / "f1.csv", std::to_string(span) + ", 1\n");
            write_file(dir / "f2.csv", std::to_string(span / 2) + ", 1\n" + std::to_string(span) + ", 2\n");
            AutoGnuplotFile history("t.gp");
            history.xLabel = "Simulated Time [ s ]";
            // The division binds tighter than the additions, so the path is joined first and the
            // quotes are put around the result.
            history.add_data_source("'" + dir / "d.csv" + "'", "1", "2", 2, "A", false, -1);
            history.set_iterations({{1, 1}}, {{0, span / 2}}, {{span / 2, span}}, span / 10);
            SimpleGnuplotFile one("f1.gp"), two("f2.gp");
            one.add_data_source("'" + dir / "f1.csv" + "'", "1", "2", 2, "A", false, -1);
            two.add_data_source("'" + dir / "f2.csv" + "'", "1", "2", 2, "A", false, -1);
            for (SimpleGnuplotFile* file : std::vector<SimpleGnuplotFile*>{&history, &one, &two}) {
                SCOPED_TRACE(file->name);
                // The time axis and the style shape the generated text, so both have to be set
                // before written() is called.
                file->timeAxis = true;
                file->style = file == &history ? "lines" : "linespoints pointtype 7";
                written(*file, dir.path());
                std::string output;
                // render() is fixed to a PNG of 640 by 480; this call needs other sizes and SVG,
                // whose label positions can be read as text. The ASSERT matters because t.svg is
                // reused: after a failed run the labels of the previous chart would be read.
                ASSERT_EQ(run_command("gnuplot -c " + shell_quote(dir / file->name) + " 1 1 1 " +
                                          shell_quote(dir / "t.svg") + " svg " + std::to_string(640 * size) + " " +
                                          std::to_string(480 * size) + " 2>&1",
                                      &output),
                          0)
                    << output;
                const auto labels = xTickLabels(read_file(dir / "t.svg"));
                ASSERT_GE(labels.size(), 3u) << read_file(dir / "t.svg");
                // k + 1 < size() is safe for an empty list, where size() - 1 would wrap around to
                // a huge number.
                for (size_t k = 0; k + 1 < labels.size(); ++k) {
                    const auto& a = labels[k];
                    const auto& b = labels[k + 1];
                    // Comparing the printed numbers also catches neighbouring ticks that were
                    // rounded to the same text.
                    EXPECT_LT(std::stod(a.second), std::stod(b.second)) << a.second << " " << b.second;
                    // Labels are centred on their ticks, so half of each width lies between two
                    // neighbours: 3.5 pixels per character, plus a gap of 6. "0.001" and "0.002"
                    // need centres more than 3.5 * 10 + 6 = 41 apart.
                    EXPECT_GT(b.first - a.first, 3.5 * (a.second.size() + b.second.size()) + 6)
                        << a.second << " " << b.second;
                }
            }
        }
}
