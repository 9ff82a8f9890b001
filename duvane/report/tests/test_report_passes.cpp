// The report routine and its passes on fixture cases: which series each pass merges, the report
// folders of every efficiency probe and stage, the progress record, a stopped job, refusals, and
// the stream path datasets.
#include <filesystem>
#include <map>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ReportFixture.hpp"
#include "dictionary/CaseFiles.hpp"
#include "report/ReportBody.hpp"
#include "report/ReportRoutine.hpp"
#include "runtime/NyraRoutines.hpp"
#include "util/Text.hpp"

using reporttest::ReportCase;

namespace {

// The number before the underscore selects the speedline: the first time of 2_transientTimes, 0.1,
// belongs to the folder transient/2_1/0.1. The pump and water entries go with the cavitation
// model, and the tests assert that the setup accepts the whole set.
const testsupport::SetupChanges transientPump = {
    {"transient", "yes"}, {"1_transientTimes", "0.2 0.3"}, {"2_transientTimes", "0.1 0.1"},
    {"multiphaseCavitation", "SchnerrSauer"}, {"cavitationRisk", "yes"}, {"type", "pump"}, {"fluidName", "water"},
    {"referenceDensity", "998_kg/m^3"}, {"referenceTemperature", "293_K"}};

// The kind travels as the value of the pointer itself, not as an address: 1 asks for a full
// report, 0 (the same as nullptr) for a light one, and 2 is refused.
int report(ReportCase& c, unsigned kind = 1)
{
    return rprt_nyra(c.session, c.jobIndex, c.dir, reinterpret_cast<void*>(static_cast<std::uintptr_t>(kind)));
}

}  // namespace

TEST(ReportPasses, StationaryOnlyWithoutTransientRuns)
{
    ReportCase c({{"numberOfEfficiencyProbes", "3"}});
    ASSERT_EQ(report(c), 0) << testing::PrintToString(c.texts(3));
    // Report folders count the probes from 1 and the merged folders from 0, so
    // report-steadystate-case-efficiency1 goes with merged-stationary/efficiency-0.
    for (int k : {1, 2, 3}) {
        const std::string folder = "report-steadystate-case-efficiency" + std::to_string(k);
        EXPECT_TRUE(c.exists(folder + "/case.html")) << folder;
        EXPECT_TRUE(c.exists(folder + "/data/efficiency/1/efficiency-final.csv")) << folder;
        EXPECT_TRUE(c.exists("postProcessing/merged-stationary/efficiency-" + std::to_string(k - 1)));
    }
    EXPECT_FALSE(c.exists("postProcessing/merged-transient"));
    EXPECT_FALSE(c.exists("report-transient-case-efficiency1"));
    // Interfaces: the duct's inlet and its outlet interface, the rotor's inlet interface and outlet.
    for (const char* object : {"duct-in", "duct-to-rotor", "rotor-from-duct", "rotor-out"})
        EXPECT_TRUE(c.exists(std::string("postProcessing/merged-stationary/") + object + "/2/interfaces-final.csv"))
            << object;
    EXPECT_FALSE(c.exists("postProcessing/merged-stationary/duct-out"));
    // 3 probes times 2 speedlines times 44 items gives 264. Checking the done count too shows that
    // the record reaches its total.
    EXPECT_EQ(c.job->progress.reportItems, 3 * 2 * 44);
    EXPECT_EQ(c.job->progress.reportItemsDone, 3 * 2 * 44);
}

TEST(ReportPasses, CavitationSeriesDifferBetweenTheStages)
{
    ReportCase c(transientPump);
    ASSERT_EQ(c.setupErrors(), std::vector<std::string>{});
    // The columns are the time 0.2 and then two fractions; the second column, 0.9, is what the
    // report data has to show as fluidVolume.
    c.write("transient/1_1/postProcessing/phases/0/volFieldValue-final.dat", "0.2 0.9 0.1\n");
    // A result file in the time folder makes the point count as calculated. Without one for some
    // transient point, the routine makes no transient report and returns 1.
    c.write("transient/1_1/0.2/U", "the point's result\n");
    c.write("transient/1_1/postProcessing/cavitation/0/cavitation-final.csv", "#   time,   NPSH [m],\n0.2, 3.5,\n");
    ASSERT_EQ(report(c), 0) << testing::PrintToString(c.texts(3));
    EXPECT_TRUE(c.exists("postProcessing/merged-stationary/cavitation/1/cavitation-final.csv"));
    // The phases series is merged for the transient stage alone, whereas the cavitation series is
    // merged for both.
    EXPECT_FALSE(c.exists("postProcessing/merged-stationary/phases"));
    EXPECT_TRUE(c.exists("postProcessing/merged-transient/phases/1/volFieldValue-final.dat"));
    // The two-phase points' cavitation object reports the NPSH: merged for the transient charts.
    EXPECT_TRUE(c.exists("postProcessing/merged-transient/cavitation/1/cavitation-final.csv"));
    EXPECT_TRUE(c.exists("report-steadystate-case-efficiency1/case.html"));
    EXPECT_TRUE(c.exists("report-transient-case-efficiency1/case.html"));
    const std::string data = c.read("report-transient-case-efficiency1/data/report-data.xml");
    EXPECT_NE(data.find("<stage>transient</stage>"), std::string::npos);
    EXPECT_NE(data.find("<fluidVolume>0.9</fluidVolume>"), std::string::npos);
    EXPECT_NE(data.find("<npsh>3.5</npsh>"), std::string::npos);
    // The 3.5 was written below transient/ only, so the steady-state report has no NPSH to show
    // and must not borrow the transient one.
    EXPECT_NE(c.read("report-steadystate-case-efficiency1/data/report-data.xml").find("<npsh>N/A</npsh>"),
              std::string::npos);
    // Two stages of two speedlines with 44 items each: 176.
    EXPECT_EQ(c.job->progress.reportItems, 2 * 2 * 44);
}

namespace {

// A pvbatch first on the PATH that lists its calls in calls.log beside it, and a display, so that
// the report runs it without xvfb-run.
struct FakeRenderer
{
    // calls is set before the body runs, which the script text below relies on. The old values are
    // saved before they are replaced, so the destructor can put them back.
    explicit FakeRenderer(const std::string& bin) : calls(bin + "/calls.log")
    {
        // Each call appends its arguments as one line and ends with the status of echo, so the
        // report sees a successful renderer although no picture is made.
        testsupport::write_file(bin + "/pvbatch", "#!/bin/sh\necho \"$@\" >> '" + calls + "'\n");
        // Without the execute permission the PATH search would pass over the script.
        std::filesystem::permissions(bin + "/pvbatch", std::filesystem::perms::owner_all);
        if (const char* value = std::getenv("PATH")) path = value;
        if (const char* value = std::getenv("DISPLAY")) display = value;
        // The folder goes in front of the old PATH instead of replacing it, so gnuplot, dot and
        // the shell's own tools are still found.
        setenv("PATH", (bin + ":" + path).c_str(), 1);
        setenv("DISPLAY", ":97", 1);
    }
    // The environment belongs to the whole process, so it has to be restored for the tests that
    // follow. An empty saved display stands for none, and the variable is then removed.
    ~FakeRenderer()
    {
        setenv("PATH", path.c_str(), 1);
        if (display.empty())
            unsetenv("DISPLAY");
        else
            setenv("DISPLAY", display.c_str(), 1);
    }
    bool ran(const std::string& script) const
    {
        return testsupport::read_file(calls).find(script) != std::string::npos;
    }
    std::string calls, path, display;
};

// Counts texts, not occurrences: a text that contains the part twice adds one.
int count(const std::vector<std::string>& texts, const std::string& part)
{
    int n = 0;
    for (const std::string& text : texts) n += text.find(part) != std::string::npos ? 1 : 0;
    return n;
}

const testsupport::SetupChanges oneViewOfEachKind = {{"numberOfBladeToBladeViews", "1"},
                                                     {"1_bladeToBladeView-meshes", "2"},
                                                     {"numberOfCircMeans", "1"},
                                                     {"1_circMean-meshes", "2"},
                                                     {"2_shroud", "shroud"}};

}  // namespace

// Two speedlines of two points with one blade-to-blade and one circumferential-mean view: the
// progress ends at its total whether the views are rendered (a full report of points with
// results) or not (a light report, or a case not calculated yet, which is said once).
TEST(ReportPasses, ProgressEndsAtItsTotalWithViewsOnAndOff)
{
    // kind is passed on to the routine; results decides whether the four points get a result file
    // before the report.
    struct Row
    {
        const char* name;
        unsigned kind;
        bool results;
    };
    for (const Row& row : {Row{"full report", 1, true}, Row{"light report", 0, true}, Row{"no results", 1, false}}) {
        SCOPED_TRACE(row.name);
        ReportCase c(oneViewOfEachKind);
        ASSERT_EQ(c.setupErrors(), std::vector<std::string>{});
        FakeRenderer renderer(c.scratch.path() + "/bin");
        // These are the time folders of the four steady-state points, two for each speedline.
        if (row.results)
            for (const char* time : {"100", "200", "300", "350"}) c.write(std::string(time) + "/U", "result\n");
        ASSERT_EQ(report(c, row.kind), 0);
        // 88 items for the speedlines plus 4 points times 2 views gives 96 in all three rows. A
        // view that is not rendered must therefore still be counted as done, or the record would
        // stop at 88.
        EXPECT_EQ(c.job->progress.reportItems, 2 * 44 + 4 * 2);
        EXPECT_EQ(c.job->progress.reportItemsDone, c.job->progress.reportItems);
        // Rendering needs both the full kind and results, so either of the other rows is enough to
        // keep both view scripts from being called.
        const bool views = row.kind == 1 && row.results;
        EXPECT_EQ(renderer.ran("blade-to-blade.py"), views);
        EXPECT_EQ(renderer.ran("circ-mean.py"), views);
        const auto warnings = c.texts(2);
        // Four points lack results in the last row, yet the warning has to come once for the case
        // and not once for each point or view.
        EXPECT_EQ(count(warnings, "has results yet"), row.results ? 0 : 1) << testing::PrintToString(warnings);
    }
}

// Transient points without results: said once, however many probes, and no transient report;
// the steady-state reports are made and the progress ends at their total.
TEST(ReportPasses, TransientPointsWithoutResultsAreSaidOnceAndFailTheReport)
{
    // The view settings stay in force and the transient ones are added to them, so both stages
    // have views to count.
    const testsupport::SetupChanges transient = testsupport::with(
        oneViewOfEachKind, {{"transient", "semi"}, {"1_transientTimes", "0.2 0.3"}, {"2_transientTimes", "0.1 0.1"},
                            {"numberOfEfficiencyProbes", "2"}});
    for (bool results : {false, true}) {
        SCOPED_TRACE(results ? "with transient results" : "without transient results");
        ReportCase c(transient);
        ASSERT_EQ(c.setupErrors(), std::vector<std::string>{});
        FakeRenderer renderer(c.scratch.path() + "/bin");
        for (const char* time : {"100", "200", "300", "350"}) c.write(std::string(time) + "/U", "result\n");
        // One calculated point, the first of speedline 2, is enough for the transient report to be
        // made.
        if (results) c.write("transient/2_1/0.1/U", "result\n");
        // 2 probes times the 96 items of the test above: 192 for the steady-state stage.
        const int steady = 2 * (2 * 44 + 4 * 2);
        if (!results) {
            EXPECT_EQ(report(c), 1);
            const auto errors = c.texts(3);
            // The first count looks for the opening words only and the next for the full sentence.
            // Together they show that there is exactly one such error and that it has this
            // wording.
            EXPECT_EQ(count(errors, "No transient point of the case"), 1) << testing::PrintToString(errors);
            EXPECT_TRUE(count(errors, "No transient point of the case \"" + c.dir +
                                          "\" has results (keyword \"transient\"): no transient report was made.") == 1);
            EXPECT_FALSE(c.exists("report-transient-case-efficiency1"));
            EXPECT_FALSE(c.exists("postProcessing/merged-transient"));
            // The transient stage is left out of the total when it has nothing to report; counted
            // in, it would keep the record from ending at its total.
            EXPECT_EQ(c.job->progress.reportItems, steady);
        } else {
            EXPECT_EQ(report(c), 0);
            EXPECT_TRUE(c.exists("report-transient-case-efficiency2/case.html"));
            // With results the transient stage adds as many items again, 384 together.
            EXPECT_EQ(c.job->progress.reportItems, 2 * steady);
        }
        EXPECT_TRUE(c.exists("report-steadystate-case-efficiency2/case.html"));
        EXPECT_EQ(c.job->progress.reportItemsDone, c.job->progress.reportItems);
    }
}

TEST(ReportPasses, AStoppedJobAssemblesNothing)
{
    ReportCase c;
    // Clearing the flag before the call stands for a job stopped by the user. The routine answers
    // with 3, which keeps a stop apart from a failure (1).
    c.job->running = false;
    EXPECT_EQ(report(c), 3);
    EXPECT_FALSE(c.exists("report-steadystate-case-efficiency1"));
    // Not even the first speedline may be announced, which shows that the flag is looked at before
    // the work begins.
    for (const std::string& text : c.texts()) EXPECT_EQ(text.find("Postprocessing speedline"), std::string::npos);
}

// A stopped report writes none of its files: the earlier report and figures stay byte for byte,
// no staging folder is left, and the stop is said.
TEST(ReportPasses, AStoppedReportLeavesTheEarlierOne)
{
    ReportCase c;
    // The report takes its chart pictures from the chart scripts registered in the session, so
    // this entry brings figures/efficiency-1.png into the report.
    c.session.files["figures/efficiency.gp"] = std::make_unique<DUVA::RawFile>("figures/efficiency.gp");
    c.write("figures/efficiency-1.png", "a chart");
    ASSERT_EQ(report(c), 0) << testing::PrintToString(c.texts(3));
    // Maps each file's path to its content, so comparing two snapshots shows added, missing and
    // changed files alike.
    const auto files = [&] {
        std::map<std::string, std::string> found;
        for (const char* folder : {"report-steadystate-case-efficiency1", "figures"})
            for (const auto& entry : std::filesystem::recursive_directory_iterator(c.dir + "/" + folder))
                if (entry.is_regular_file()) found[entry.path().string()] = testsupport::read_file(entry.path());
        return found;
    };
    const auto earlier = files();
    // Makes sure the snapshot really holds a page and a graph; two empty maps would compare equal
    // and prove nothing.
    ASSERT_TRUE(earlier.count(c.dir + "/report-steadystate-case-efficiency1/case.html"));
    ASSERT_TRUE(earlier.count(c.dir + "/figures/componentGraph.png"));
    // Reading the messages also removes them, so what is read after the second call comes from
    // that call.
    c.texts();
    c.job->running = false;
    EXPECT_EQ(report(c), 3);
    EXPECT_EQ(files(), earlier);
    EXPECT_FALSE(c.exists(".report-staging"));
    const auto texts = c.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "The report was stopped: no new report was written, the earlier report and its figures are "
                        "left as they were."),
              texts.end())
        << testing::PrintToString(texts);
}

// What a killed report run left in its staging folder never enters the next report; a report
// folder that a cut-short swap had moved aside comes back first, with the files the user put in it.
TEST(ReportPasses, AKilledRunsStagingFolderIsCleanedAndWhatItMovedAsideComesBack)
{
    ReportCase c;
    const std::string folder = "report-steadystate-case-efficiency1";
    // The staging folder mirrors the case folder with half-made output, while its previous/ part
    // holds an earlier report that was moved aside. The first kind must be thrown away and the
    // second kept.
    c.write(".report-staging/" + folder + "/case.html", "half a page");
    c.write(".report-staging/" + folder + "/images/left.png", "a picture of the killed run");
    c.write(".report-staging/figures/componentGraph.png", "a graph of the killed run");
    c.write(".report-staging/previous/" + folder + "/notes.txt", "the user's notes");
    ASSERT_EQ(report(c), 0) << testing::PrintToString(c.texts(3));
    EXPECT_FALSE(c.exists(".report-staging"));
    // No report folder stood in the case, so the one from previous/ is put back first. The new
    // report then replaces its own files in it and leaves the user's file alone.
    EXPECT_EQ(c.read(folder + "/notes.txt"), "the user's notes");
    EXPECT_NE(c.read(folder + "/case.html").find("<!DOCTYPE html"), std::string::npos);
    // This picture is not one the new run writes, so it could only have come from the killed run's
    // staging folder.
    EXPECT_FALSE(c.exists(folder + "/images/left.png"));
    EXPECT_NE(c.read("figures/componentGraph.png"), "a graph of the killed run");
    EXPECT_NE(c.read(folder + "/images/componentGraph.png"), "a graph of the killed run");

    // An earlier folder in place is not replaced by the one moved aside.
    c.write(folder + "/notes.txt", "newer notes");
    c.write(".report-staging/previous/" + folder + "/notes.txt", "older notes");
    ASSERT_EQ(report(c), 0) << testing::PrintToString(c.texts(3));
    EXPECT_EQ(c.read(folder + "/notes.txt"), "newer notes");
    EXPECT_FALSE(c.exists(".report-staging"));
}

TEST(ReportPasses, RefusalsLeaveTheProgressRecordAlone)
{
    ReportCase c;
    // An arbitrary mark: a refusal that reset the record before checking its arguments would lose
    // the 7.
    c.job->progress.reportItems = 7;
    // An unknown job is refused with a message of its own; nullptr is the valid kind 0, so the
    // kind cannot be the reason.
    EXPECT_EQ(rprt_nyra(c.session, 5, c.dir, nullptr), 1);
    EXPECT_EQ(c.texts(), (std::vector<std::string>{"The session has no job 5"}));
    EXPECT_EQ(report(c, 2), 1);
    EXPECT_EQ(c.texts(), (std::vector<std::string>{"Invalid report kind 2."}));
    EXPECT_EQ(c.job->progress.reportItems, 7);

    // A session on which no setup was run is refused even for job 0. The 3 is the severity of
    // errors, the same number by which texts(3) selects them.
    DuvaneCase plain;
    EXPECT_EQ(rprt_nyra(plain, 0, c.dir, nullptr), 1);
    EXPECT_EQ(testsupport::drain(plain), (testsupport::Messages{{3, "Call setup routine first."}}));
}

TEST(ReportPasses, ASecondReportRewritesAssetsAndPage)
{
    // The case name enters both the report folder and the page's file name, here fan.html.
    ReportCase c({}, "fan");
    ASSERT_EQ(report(c), 0);
    const std::string folder = "report-steadystate-fan-efficiency1/";
    c.write(folder + "assets/css/main.css", "changed");
    c.write(folder + "fan.html", "old");
    // The second report is a light one over a full one. Existing assets have to be overwritten,
    // not skipped because they are there, and the data file has to change its content mark.
    ASSERT_EQ(report(c, 0), 0);
    EXPECT_NE(c.read(folder + "assets/css/main.css"), "changed");
    EXPECT_NE(c.read(folder + "fan.html").find("<!DOCTYPE html"), std::string::npos);
    EXPECT_NE(c.read(folder + "data/report-data.xml").find("<content>light</content>"), std::string::npos);
}

TEST(StreamPathDatasets, BlocksOfCompletePointsOnly)
{
    ReportCase c;
    // The path runs through component 1 and then 2; the expected lines below depend on this order,
    // so the test ends here if it differs.
    ASSERT_EQ(c.setup->streamPath, (std::vector<int>{1, 2}));
    PostProcessing record;
    // Only index 2 of the table is filled; entry 0 of the values belongs to point 1, entry 1 to
    // point 2.
    const auto column = [](std::vector<double> values) {
        RealTable table(3);
        table[2] = values;
        return table;
    };
    // The path enters at component 1 and leaves at component 2, so only that inlet and that outlet
    // have tables.
    record.inlets = {column({101325, 101300}), {}};
    record.outlets = {{}, column({103900, 1234567.8})};
    // A flat list of 2 components times 2 partners times 3 slots. The index is (component * 2 +
    // partner) * 3 + slot, counted from 0: the duct's outlet towards the rotor is (0 * 2 + 1) * 3
    // + 2 = 5, the rotor's inlet from the duct (1 * 2 + 0) * 3 + 0 = 6.
    record.interfacePairs.assign(2 * 2 * 3, {});
    record.interfacePairs[(0 * 2 + 1) * 3 + 2] = column({104250, 104200});  // duct to rotor
    record.interfacePairs[(1 * 2 + 0) * 3 + 0] = column({104180});          // rotor from duct: point 1 only
    const std::string path = c.dir + "/profile.dat";
    writeStreamPathDatasets(*c.setup, path, record, 0, 2);
    // Point 2 is dropped whole because the rotor's interface has no second value. The two sides of
    // the interface sit at 2 and 2.001 so that both keep their place in order, and the two blank
    // lines end a gnuplot data set.
    EXPECT_EQ(c.read("profile.dat"), "\"Point #1\"\n"
                                     "1 \"duct-in\" 101325\n"
                                     "2 \"duct-to-rotor /\" 104250\n"
                                     "2.001 \"\\n/ rotor-from-duct\" 104180\n"
                                     "3 \"rotor-out\" 103900\n"
                                     "\n\n");
    // With the second value point 2 is complete and gets its own block; 1234567.8 comes out with
    // six significant digits as 1.23457e+06.
    record.interfacePairs[(1 * 2 + 0) * 3 + 0] = column({104180, 104100});
    writeStreamPathDatasets(*c.setup, path, record, 0, 2);
    EXPECT_NE(c.read("profile.dat").find("3 \"rotor-out\" 1.23457e+06\n\n\n"), std::string::npos);

    // No inlet table from the duct: the first point is incomplete, the file stays empty.
    record.inlets[0].clear();
    writeStreamPathDatasets(*c.setup, path, record, 0, 2);
    EXPECT_EQ(c.read("profile.dat"), "");
}

TEST(ReportEnvironment, ThePathHomeLocaleAndDisplayOfTheProcess)
{
    // Each variable is put into a known state first, so the result does not depend on the
    // environment the tests were started from.
    setenv("LANG", "C.UTF-8", 1);
    setenv("DISPLAY", ":7", 1);
    unsetenv("XAUTHORITY");
    setenv("WM_PROJECT_DIR", "/usr/share/openfoam", 1);
    const auto env = reportEnvironment();
    EXPECT_EQ(env.at("LANG"), "C.UTF-8");
    EXPECT_EQ(env.at("DISPLAY"), ":7");
    EXPECT_EQ(env.at("PATH"), std::getenv("PATH"));
    // A variable that is not set must have no entry at all, since an entry with empty text would
    // set it for the programs started.
    EXPECT_EQ(env.count("XAUTHORITY"), 0u);
    EXPECT_EQ(env.count("WM_PROJECT_DIR"), 0u) << "only what the report's programs need";
    // The made-up display must not stay behind for later tests in this process, whose rendering
    // would try to use it.
    unsetenv("DISPLAY");
}

TEST(ReportPasses, AnAssetThatCannotBeWrittenFailsTheReport)
{
    ReportCase c;
    // A regular file with the name of the assets folder keeps that folder from being created.
    c.write("report-steadystate-case-efficiency1/assets", "a file in the way");
    // The case directory is given with a trailing slash here, unlike in report(), so that form
    // goes through the routine too.
    EXPECT_EQ(rprt_nyra(c.session, c.jobIndex, c.dir + "/", reinterpret_cast<void*>(1)), 1);
    const auto errors = c.texts(3);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "Report generation FAILED!");
    EXPECT_FALSE(c.exists("report-steadystate-case-efficiency1/case.html"));

    // Below a file-size limit the first asset is cut short: the same failure, no page.
    ReportCase limited;
    // The limit is set in a child process because an ordinary process cannot raise its hard limit
    // again, and it would hit the files of later tests.
    const pid_t pid = fork();
    if (pid == 0) {
        // By default this signal would kill the child at the limit. Ignored, it lets the write
        // fail with an error that the report has to notice.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{20000, 20000};
        setrlimit(RLIMIT_FSIZE, &limit);
        const int result = rprt_nyra(limited.session, limited.jobIndex, limited.dir, reinterpret_cast<void*>(1));
        bool failed = false;
        // Each message overwrites the flag, so it ends up true only if the failure line is the
        // last message, as in the first half of the test.
        for (const auto& message : testsupport::drain(limited.session))
            failed = message.first == 3 && message.second == "Report generation FAILED!";
        // _exit leaves without running destructors or exit handlers, so the child does not clear
        // scratch folders or finish the test run that belong to the parent.
        _exit(result == 1 && failed ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal counts as a failure too, not only one with a non-zero status.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(limited.exists("report-steadystate-case-efficiency1/case.html"));
}

// Chart pictures of the case's chart scripts and the view pictures of every point: a copy from
// figures/ when there is one with content, else the placeholder.
TEST(ReportPasses, PicturesOrTheirPlaceholders)
{
    // Two spans make two pictures per point and view, counted by the last number of the picture's
    // name.
    ReportCase c({{"numberOfBladeToBladeViews", "1"}, {"1_bladeToBladeView-meshes", "2"}, {"2_shroud", "shroud"},
                  {"1_bladeToBladeView-span", "0.25 0.75"}});
    ASSERT_EQ(c.setupErrors(), std::vector<std::string>{});
    ASSERT_EQ(c.setup->bladeToBladeViews.size(), 1u);
    ASSERT_EQ(c.setup->bladeToBladeViews[0].spans.size(), 2u);
    c.session.files["figures/efficiency.gp"] = std::make_unique<DUVA::RawFile>("figures/efficiency.gp");
    c.write("figures/efficiency-1.png", "a chart");
    c.write("figures/efficiency-2.png", "");  // empty: not a picture
    c.write("figures/bladeToBladeView-2-1-1-2-large.png", "a view");
    c.write("figures/screenshot.png", "the geometry");
    // The efficiency charts are not plotted (a plot would replace their pictures): the copies do
    // not depend on the sections.
    c.setup->reportSections = 1;
    ASSERT_EQ(report(c), 0) << testing::PrintToString(c.texts(3));
    const std::string images = "report-steadystate-case-efficiency1/images/";
    // The placeholders are read from the report itself: one stands in for charts, the wide one for
    // view pictures.
    const std::string placeholder = c.read(images + "placeholder.png");
    const std::string wide = c.read(images + "placeholder-wide.png");
    EXPECT_EQ(c.read(images + "efficiency-1.png"), "a chart");
    // The two sizes are decided separately: efficiency-1.png is a copy while its large form, which
    // has no file, gets the placeholder.
    for (const char* name : {"efficiency-1-large.png", "efficiency-2.png", "efficiency-2-large.png"})
        EXPECT_EQ(c.read(images + name), placeholder) << name;
    // The component graph is drawn on every report.
    EXPECT_EQ(c.read(images + "componentGraph.png").compare(0, 4, "\x89PNG"), 0);
    EXPECT_NE(c.read(images + "componentGraph.png"), placeholder);
    EXPECT_EQ(c.read(images + "screenshot.png"), "the geometry");
    EXPECT_EQ(c.read(images + "bladeToBladeView-2-1-1-2-large.png"), "a view");
    // 2 * 2 * 2 * 2 = 16 names, of which 15 must hold the wide placeholder. The third number stays
    // 1 because there is a single view.
    for (int s : {1, 2})
        for (int p : {1, 2})
            for (int k : {1, 2})
                for (const char* size : {"", "-large"}) {
                    const std::string name = format("bladeToBladeView-%d-%d-1-%d", s, p, k) + size + ".png";
                    if (name != "bladeToBladeView-2-1-1-2-large.png") EXPECT_EQ(c.read(images + name), wide) << name;
                }
    // There are two speedlines, so no picture or placeholder may be made for a third.
    EXPECT_FALSE(c.exists(images + "efficiency-3.png"));
}
