// The report's pictures: solver-log names, the chart step running the real gnuplot on the case's
// scripts, and the component graph text rendered by the real dot.
#include <gtest/gtest.h>

#include <filesystem>

#include "ReportFixture.hpp"
#include "casewriter/CaseWriter.hpp"
#include "os/Console.hpp"
#include "report/ReportBody.hpp"
#include "report/ReportPictures.hpp"
#include "runs/LogNumbers.hpp"
#include "util/Text.hpp"

using reporttest::ReportCase;
using testsupport::read_file;
using testsupport::run_command;
using testsupport::shell_quote;

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Width and height of a PNG file; zeros when it is none.
std::pair<unsigned, unsigned> pngSize(const std::string& path)
{
    // A missing file becomes empty text and fails the length check below. 24 bytes are the least
    // that hold the signature, the first chunk's length and type, and both sizes.
    const std::string png = std::filesystem::exists(path) ? read_file(path) : "";
    if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    // PNG stores numbers with the highest byte first. The cast to uint8_t keeps bytes from 0x80 up
    // from turning negative; the bytes 0, 0, 5, 0 give 5 * 256 = 1280.
    auto word = [&png](size_t at) {
        return (unsigned(uint8_t(png[at])) << 24) | (unsigned(uint8_t(png[at + 1])) << 16) |
               (unsigned(uint8_t(png[at + 2])) << 8) | unsigned(uint8_t(png[at + 3]));
    };
    // The width starts after 8 bytes of signature and 8 of chunk length and type, with the height
    // right behind it.
    return {word(16), word(20)};
}

// The case's chart scripts written into its directory, as the case writer writes them.
std::vector<std::string> writeScripts(ReportCase& c, std::uint64_t sections)
{
    // The mask goes into the setup before the scripts are generated from it.
    c.setup->reportSections = sections;
    EXPECT_TRUE(setupGnuplotScripts(c.session, *c.setup));
    std::vector<std::string> files;
    // Keeps what the writing prints off the test output until the function returns.
    testsupport::CoutCapture quiet;
    // The session also holds the other files of the case; only those below figures/ are written.
    // Their paths are returned as they stand, for the report run's list of files.
    for (const auto& [path, file] : c.session.files)
        if (path.compare(0, 8, "figures/") == 0) {
            EXPECT_TRUE(file->write(nullptr, c.dir + "/", DUVA::DEFAULT_FORMAT));
            files.push_back(path);
        }
    return files;
}

// A history table of the efficiency object: 40 iterations, 61 columns.
std::string efficiencyTable(int first, int last)
{
    // This header is 22 characters long with its line end, a length the chart test uses to cut it
    // off again.
    std::string table = "# Time efficiency ...\n";
    for (int i = first; i <= last; ++i) {
        table += std::to_string(i);
        // The first column is the iteration, the rest grow with column and iteration so that no
        // curve is flat: column 2 at iteration 40 is 0.5 + 2 + 0.4 = 2.9.
        for (int col = 2; col <= 61; ++col) table += " " + tostring(0.5 + col + 0.01 * i);
        table += "\n";
    }
    return table;
}

// Returns the status of the pipeline's one command, so 0 means that dot accepted the text,
// including its HTML-like labels.
int dotRenders(const std::string& graph, std::string& output)
{
    testsupport::ScratchDir dir("duvane-dot");
    testsupport::write_file(dir / "g.dot", graph + "\n");
    return run_command("dot -Tpng < " + shell_quote(dir / "g.dot") + " > " + shell_quote(dir / "g.png") + " 2>&1",
                       &output);
}

using Names = std::vector<std::string>;
using Lists = std::vector<Names>;
using Interfaces = std::vector<std::map<int, Names>>;
using Planes = std::vector<std::map<int, int>>;

}  // namespace

TEST(ReportLogs, SolverLogNumbersFollowTheCalculation)
{
    const testsupport::SetupChanges transient = {
        {"transient", "yes"}, {"1_transientTimes", "0.01_s 0.02_s"}, {"2_transientTimes", "0.01_s 0.02_s"}};
    // first is the counter before any name is made; names holds the two solver logs that must
    // follow from it in turn.
    struct Case
    {
        const char* what;
        testsupport::SetupChanges changes;
        bool transient;
        int first;
        std::vector<std::string> names;  // speedline 1 point 1, then the next step's
    };
    const std::vector<Case> cases = {
        {"one process", {}, false, 1, {"solve-out-02-incSteadySolver-1.log", "solve-out-05-incSteadySolver-2.log"}},
        {"four processes", {{"processors", "4"}}, false, 1,
         {"solve-out-03-incSteadySolver-1.log", "solve-out-08-incSteadySolver-2.log"}},
        {"surface quantities", {{"writeSurfaceQuantities", "yes"}}, false, 1,
         {"solve-out-02-incSteadySolver-1.log", "solve-out-06-incSteadySolver-2.log"}},
        {"transient", transient, true, 7,
         {"solve-out-09-incTransientSolver-transient-1-1.log", "solve-out-13-incTransientSolver-transient-1-2.log"}},
        {"transient with surface quantities", testsupport::with(transient, {{"writeSurfaceQuantities", "yes"}}), true,
         9, {"solve-out-11-incTransientSolver-transient-1-1.log", "solve-out-16-incTransientSolver-transient-1-2.log"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReportCase r(c.changes);
        ASSERT_TRUE(r.setupErrors().empty()) << r.setupErrors()[0];
        // The transient count starts after the steady-state steps. With one process each of the
        // two speedlines takes 3 numbers (02 to 05), so it starts at 1 + 2 * 3 = 7; with surface
        // quantities each takes 4, hence 1 + 2 * 4 = 9.
        int counter = firstLogNumber(*r.setup, c.transient);
        EXPECT_EQ(counter, c.first);
        // Each call moves the counter on to the next step, so the two names must be asked for in
        // the order of the calculation. A repeated or swapped call would shift the numbers.
        const std::string first = solverLogName(*r.setup, c.transient, 1, 1, counter);
        // A transient step is one point, so the next is point 2 of speedline 1; a steady-state
        // step is a whole speedline, so the next is speedline 2.
        const std::string second = c.transient ? solverLogName(*r.setup, true, 1, 2, counter)
                                               : solverLogName(*r.setup, false, 2, 1, counter);
        EXPECT_EQ(first, c.names[0]);
        EXPECT_EQ(second, c.names[1]);
        // The numbering the calculation writes its logs by.
        if (c.transient)
            EXPECT_EQ(first, format("solve-out-%02d-incTransientSolver-transient-1-1.log",
                                    transientSolverLogNumber(*r.setup, 1, 1)));
        else
            EXPECT_EQ(second, format("solve-out-%02d-incSteadySolver-2.log", stationarySolverLogNumber(*r.setup, 2)));
    }
}

TEST(ReportCharts, GnuplotPlotsTheCaseScriptsInTwoSizes)
{
    os::set_console_override(0);
    ReportCase c;
    // The scripts have to lie in the case directory before the chart step, which runs gnuplot on
    // them.
    const auto files = writeScripts(c, 1 | sectionEfficiency);
    const std::string logDir = c.dir + "/logRun/";
    std::filesystem::create_directories(logDir);
    // The steady-state stage, the first probe and a full report. Later parts of the test change
    // fields of this same run, and what the run has counted so far carries over.
    ReportRun run{*c.setup, c.job, c.dir, logDir, false, 0, 1, 1 | sectionEfficiency, files, reportEnvironment(), 1};

    // No tables yet: every chart fails, no picture stays, not even an old large one.
    c.write("figures/efficiency-1-large.png", "old");
    reportChartStep(run, 1, 1);
    auto messages = c.texts(1);
    EXPECT_TRUE(std::find(messages.begin(), messages.end(), " * plot efficiency") != messages.end());
    EXPECT_TRUE(std::find(messages.begin(), messages.end(),
                          "   Plotting was not successful; the necessary data probably do not exist yet.") !=
                messages.end());
    EXPECT_FALSE(c.exists("figures/efficiency-1-large.png"));
    EXPECT_FALSE(c.exists("figures/efficiency-1.png"));
    // Each known chart script counts as one item, even where its plot failed, so missing data
    // cannot hold up the progress.
    EXPECT_EQ(c.job->progress.reportItemsDone, int(NYRAInputfile::gnuplotScripts.size()));

    // With the merged tables of speedline 1 the charts are drawn.
    c.write("postProcessing/merged-stationary/efficiency-0/1/efficiency.csv", efficiencyTable(1, 40));
    // Two rows, iterations 20 and 40, under a single header: substr(22) cuts the header from the
    // second table.
    c.write("postProcessing/merged-stationary/efficiency-0/1/efficiency-final.csv",
            efficiencyTable(20, 20) + efficiencyTable(40, 40).substr(22));
    reportChartStep(run, 1, 1);
    // The large form doubles both sides of the normal one.
    EXPECT_EQ(pngSize(c.dir + "/figures/efficiency-1.png"), std::make_pair(640u, 480u));
    EXPECT_EQ(pngSize(c.dir + "/figures/efficiency-1-large.png"), std::make_pair(1280u, 960u));
    EXPECT_EQ(pngSize(c.dir + "/figures/flowRateVsEfficiency-1.png"), std::make_pair(640u, 480u));
    EXPECT_EQ(pngSize(c.dir + "/figures/plotFlowRate-1.png"), std::make_pair(640u, 480u));
    EXPECT_TRUE(c.exists("logRun/gnuplot-out-efficiency-png.log"));
    EXPECT_TRUE(c.exists("logRun/gnuplot-err-flowRateVsEfficiencyAll-png.log"));
    // The missing solver log is reported, the charts are drawn anyway.
    bool warned = false;
    // The number is 05 although this is speedline 1: the first chart step on this run already used
    // 02, and a step takes three numbers with one process.
    for (const auto& text : c.texts(2))
        warned = warned || has(text, "Failed to extract data from the solver log file \"" + logDir +
                                         "solve-out-05-incSteadySolver-1.log\"");
    EXPECT_TRUE(warned);

    // A light report draws only its rows, an other speedline its own pictures.
    run.reportKind = 0;
    std::filesystem::remove(c.dir + "/figures/efficiency-1.png");
    // Speedline 2 gets only its history table, without the final one, and that is enough for this
    // chart.
    c.write("postProcessing/merged-stationary/efficiency-0/2/efficiency.csv", efficiencyTable(260, 340));
    reportChartStep(run, 2, 1);
    EXPECT_EQ(pngSize(c.dir + "/figures/efficiency-2.png"), std::make_pair(640u, 480u));
}

TEST(ComponentGraph, GoldenTextsRenderedByDot)
{
    // The fields from components to names go to componentGraph; the lists hold one entry per
    // component, except the references, which hold one per inlet or outlet.
    struct Case
    {
        const char* what;
        int components, inlets, outlets;
        Names frames;
        std::vector<double> segments;
        Lists inletPatches, outletPatches, inletRefs, outletRefs;
        Interfaces in, out, frs;
        Planes inPlanes, outPlanes;
        Names names;
        std::vector<std::string> lines;  // expected among the lines
        std::vector<std::string> absent;
    };
    // Maps and lists count components from 0, the graph from 1: key 1 in the duct's outlets and
    // key 0 in the rotor's inlets become Co1:out2 and Co2:in1. With both sides present the link is
    // solid; without the partner it is dashed and ends at the port unknown. The plane value
    // chooses the label, 0 giving ami and 1 giving mxp.
    const std::vector<Case> cases = {
        {"nothing", 0, 0, 0, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"digraph components\n{\n}"}, {}},
        {"a coupled pair",
         2, 1, 1, {"still", "turning"}, {1, 1}, {{"in"}, {}}, {{}, {"out"}}, {{"1:in"}}, {{"2:out"}},
         {{}, {{0, {"fromDuct"}}}}, {{{1, {"toRotor"}}}, {}}, {{}, {}}, {{}, {{0, 0}}}, {{{1, 0}}, {}},
         {"duct", "rotor"},
         {"    Co1:out2 -> Co2:in1 [style = solid, penwidth = 3];", "    Inlet1 -> Co1:in [style = solid, color = black];",
          "    Co2:out -> Outlet1 [style = solid, color = black];",
          "<td port=\"out2\"><table cellspacing=\"0\" border=\"0\" cellborder=\"0\"><tr><td><b>interface_duct_rotor_outlet_ami</b></td></tr><tr><td>toRotor</td></tr></table></td>",
          "<tr><td cellpadding=\"5\" port=\"unknown\" bgcolor=\"#ffffff\"><b>1:duct (still)</b></td></tr>",
          "<font color=\"black\">duct_in_inlet</font>"},
         {"dashed", "unknown ->"}},
        {"a missing partner",
         2, 0, 0, {"a", "b"}, {2, 2}, {{}, {}}, {{}, {}}, {}, {}, {{}, {}}, {{{1, {"toRotor"}}}, {}}, {{}, {}}, {{}, {}},
         {{{1, 1}}, {}}, {"duct", "rotor"},
         {"    Co1:out2 -> Co2:unknown [dir = both, style = dashed, arrowhead = \"normal\", arrowtail = \"odot\"];",
          "interface_duct_rotor_mxp_outlet"},
         {"solid"}},
        {"unclaimed and doubly claimed patches, escaped names",
         1, 2, 0, {"R&D"}, {1}, {{"a-b", "c"}}, {{}}, {{"1:a-b"}, {"1:a-b"}}, {}, {{}}, {{}}, {{}}, {{}}, {{}},
         {"fan <1> & co"},
         {"    Inlet1 -> Co1:a_b [style = dashed, color = red];", "    Inlet2 -> Co1:a_b [style = dashed, color = red];",
          "<font color=\"red\">fan &lt;1&gt; &amp; co_a-b_inlet</font>", "<font color=\"red\">fan &lt;1&gt; &amp; co_c_inlet</font>",
          "<b>1:fan &lt;1&gt; &amp; co (R&amp;D)</b>"},
         {}},
    };
    // In the last case patch a-b is claimed by two inlets and c by none, and both come out red. A
    // port name cannot keep the hyphen, so it becomes a_b, while the visible label keeps a-b with
    // &, < and > escaped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string graph = componentGraph(c.components, c.inlets, c.outlets, c.frames, c.segments,
                                                 c.inletPatches, c.outletPatches, c.inletRefs, c.outletRefs, c.in,
                                                 c.out, c.frs, c.inPlanes, c.outPlanes, c.names);
        for (const auto& line : c.lines) EXPECT_TRUE(has(graph, line)) << line << "\n" << graph;
        // The absent parts matter as much: a coupled pair with a dashed link besides its solid one
        // would pass the first check alone.
        for (const auto& part : c.absent) EXPECT_FALSE(has(graph, part)) << part << "\n" << graph;
        std::string output;
        // Lets the real program judge the text, since a wrongly escaped name could contain the
        // expected lines and still not be drawn.
        EXPECT_EQ(dotRenders(graph, output), 0) << output << "\n" << graph;
    }

    // Component 13 takes the first colour again.
    Names names(13, "c"), frames(13, "f");
    // There are twelve colours, so component 13 returns to #ffffff, which component 1 has in the
    // coupled pair above, while component 11 still has one of its own.
    const std::string graph = componentGraph(13, 0, 0, frames, std::vector<double>(13, 1), Lists(13), Lists(13), {}, {},
                                             Interfaces(13), Interfaces(13), Interfaces(13), Planes(13), Planes(13), names);
    EXPECT_TRUE(has(graph, "port=\"unknown\" bgcolor=\"#ffffff\"><b>13:c (f)</b>")) << graph;
    EXPECT_TRUE(has(graph, "bgcolor=\"#8759b2\"><b>11:c (f)</b>"));
    std::string output;
    EXPECT_EQ(dotRenders(graph, output), 0) << output;

    // From the setup: the duct feeding the rotor.
    ReportCase r;
    // The same links as in the hand-written pair, this time collected from a real setup, which
    // ties the lists above to what the setup yields.
    const std::string fromSetup = constructComponentGraph(*r.setup);
    EXPECT_TRUE(has(fromSetup, "    Co1:out2 -> Co2:in1 [style = solid, penwidth = 3];")) << fromSetup;
    EXPECT_TRUE(has(fromSetup, "    Inlet1 -> Co1:in [style = solid, color = black];")) << fromSetup;
    EXPECT_EQ(dotRenders(fromSetup, output), 0) << output;
}

TEST(ReportImages, ComponentGraphDrawnOnEveryRunUnlessItsTextCannotBeWritten)
{
    os::set_console_override(0);
    ReportCase c;
    const std::string logDir = c.dir + "/logRun/";
    std::filesystem::create_directories(logDir);
    // A picture newer than its (missing) script: no screenshot run.
    c.write("figures/screenshot.png", "picture");
    // The list of chart scripts is empty, as the image step is run without the chart step here.
    ReportRun run{*c.setup, c.job, c.dir, logDir, false, 0, 1, 1, {}, reportEnvironment(), 1};
    reportImageStep(run, 1, 1);
    auto messages = c.texts(1);
    EXPECT_TRUE(std::find(messages.begin(), messages.end(), " * render screenshot") == messages.end());
    EXPECT_TRUE(std::find(messages.begin(), messages.end(), " * render component graph") != messages.end());
    // The picture is judged by its width, and the error log of dot is printed if there is none.
    EXPECT_GT(pngSize(c.dir + "/figures/componentGraph.png").first, 0u) << c.read("logRun/dot-err.log");
    EXPECT_TRUE(has(c.read("figures/componentGraph.dot"), "digraph components\n{\n"));

    // Not at other points or in other reports.
    std::filesystem::remove(c.dir + "/figures/componentGraph.png");
    // With the picture removed, a drawing in any of the three calls would bring it back. Each call
    // differs in one thing from the call that draws: point 2, probe 1, then the transient stage.
    reportImageStep(run, 1, 2);
    run.efficiencyIndex = 1;
    reportImageStep(run, 1, 1);
    run.efficiencyIndex = 0;
    run.transient = true;
    reportImageStep(run, 1, 1);
    EXPECT_FALSE(c.exists("figures/componentGraph.png"));

    // The text cannot be written: a warning and no picture.
    run.transient = false;
    std::filesystem::remove(c.dir + "/figures/componentGraph.dot");
    // A folder of the script's name cannot be opened as a file, and its content keeps a plain
    // remove from clearing it out of the way.
    std::filesystem::create_directories(c.dir + "/figures/componentGraph.dot/x");
    // Drops the messages so far, so the warning found below comes from the call that follows.
    c.texts();
    reportImageStep(run, 1, 1);
    bool warned = false;
    for (const auto& text : c.texts(2)) warned = warned || has(text, "componentGraph.dot");
    EXPECT_TRUE(warned);
    EXPECT_FALSE(c.exists("figures/componentGraph.png"));
}

// A render whose X display is lost is tried again: a retry that succeeds says so in one line and
// reports no failure; only the failure of the last attempt is reported, once.
TEST(ReportImages, ARetriedRenderReportsOnlyItsLastFailure)
{
    os::set_console_override(0);
    testsupport::ScratchDir bin("duvane-fake-xvfb");
    // Stands for xvfb-run: loses the display FAILS times (saying LOST), then fails otherwise
    // (LAST=other) or writes the picture.
    testsupport::write_file(bin / "xvfb-run",
                            "#!/bin/sh\n"
                            "n=$(cat \"$COUNT\" 2>/dev/null || echo 0); n=$((n + 1)); echo $n > \"$COUNT\"\n"
                            "if [ $n -le $FAILS ]; then echo \"$LOST\" >&2; exit 1; fi\n"
                            "if [ \"$LAST\" = other ]; then echo 'Traceback: no such field' >&2; exit 1; fi\n"
                            "while [ $# -gt 0 ]; do if [ \"$1\" = --output ]; then echo png > \"$2\"; fi; shift; done\n");
    std::filesystem::permissions(bin / "xvfb-run", std::filesystem::perms::owner_all);
    // Copied into a string before the change, since setenv may invalidate the pointer that getenv
    // returned.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    ::setenv("PATH", (bin.path() + ":" + path).c_str(), 1);

    // fails and last are text because they go into the environment of the fake. lost has a
    // default, so only the rows with another message name it.
    struct Case
    {
        const char* name;
        const char* fails;
        const char* last;
        int attempts, failures;
        bool retried, picture;
        const char* lost = "xvfb-run: error: Xvfb failed to start";
    };
    // Output of a renderer that started but lost its window; it has to be recognised as a lost
    // display just like the message of xvfb-run.
    const char* windowAbort = "4 0x7fda2190157f vtkXOpenGLRenderWindow::CreateAWindow() + 847\n"
                              "( 3.489s) [pvbatch ] :0 FATL| Signal: SIGABRT";
    // A lost display allows up to 6 attempts: lost once succeeds at attempt 2, lost five times at
    // 6, and lost nine times gives up after 6. Another error ends the tries at once, so lost, then
    // failed stops at 2 and failed at once at 1.
    for (const Case& k : {Case{"lost once", "1", "", 2, 0, true, true}, Case{"lost five times", "5", "", 6, 0, true, true},
                          Case{"lost every time", "9", "", 6, 1, false, false},
                          Case{"lost, then failed", "1", "other", 2, 1, false, false},
                          Case{"failed at once", "0", "other", 1, 1, false, false},
                          Case{"window aborted once", "1", "", 2, 0, true, true, windowAbort},
                          Case{"no connection once", "1", "", 2, 0, true, true, "bad X server connection. DISPLAY=:99"}}) {
        SCOPED_TRACE(k.name);
        ReportCase c;
        const std::string logDir = c.dir + "/logRun/";
        std::filesystem::create_directories(logDir);
        std::filesystem::create_directories(c.dir + "/figures");
        // Taken after the PATH was changed, because it copies the process's PATH, by which the
        // fake has to be found.
        std::map<std::string, std::string> env = reportEnvironment();
        // Without a display the report renders through xvfb-run, which is what the fake replaces.
        env.erase("DISPLAY");
        // A new case directory for each row gives a new count file, so the attempts start from 0
        // again.
        env["COUNT"] = c.dir + "/count";
        env["FAILS"] = k.fails;
        env["LAST"] = k.last;
        env["LOST"] = k.lost;
        ReportRun run{*c.setup, c.job, c.dir, logDir, false, 0, 1, 1, {}, env, 1};
        c.texts();
        reportImageStep(run, 1, 1);
        int failures = 0, retried = 0, lostEachTime = 0;
        for (const auto& text : c.texts()) {
            // Comparisons add 0 or 1. The failure has to be the whole text, while the retry line
            // is recognised by a part of it.
            failures += text == "Execution failed.";
            retried += has(text, "Rendering retried");
            lostEachTime += text == "   Rendering tried 6 times: the X display was lost each time.";
        }
        // Only the row that loses the display at all six attempts gets this closing line; an
        // attempt that fails for another reason must not be put down to the display.
        EXPECT_EQ(lostEachTime, std::string(k.fails) == "9" ? 1 : 0);
        // The number comes from the fake itself, so it shows the real starts of the renderer and
        // not what the messages say; echo adds the line end.
        EXPECT_EQ(c.read("count"), std::to_string(k.attempts) + "\n");
        EXPECT_EQ(failures, k.failures);
        EXPECT_EQ(retried, k.retried ? 1 : 0);
        // Only a successful attempt writes the file, so a row that ends in failure must leave no
        // picture for the report to use.
        EXPECT_EQ(c.exists("figures/screenshot.png"), k.picture);
    }
    ::setenv("PATH", path.c_str(), 1);
}
