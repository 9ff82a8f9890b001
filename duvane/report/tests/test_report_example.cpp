// The report of the axial fan example with the real programs: written, meshed, calculated and
// reported by the command-line program, the light report of the same case, a case only written,
// and the failures that leave no page.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <chrono>
#include <map>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <regex>
#include <sstream>
#include <thread>

#include "ReportFixture.hpp"
#include "RunDuvane.hpp"
#include "runs/LogNumbers.hpp"
#include "runtime/Duvane.h"
#include "util/Text.hpp"

using testsupport::read_file;
using testsupport::write_file;

namespace {

const std::string binDir = std::string(DUVANE_BINARY_DIR) + "/bin/";

// Runs the program with arguments; output into log; env entries replace the process's.
using reporttest::duvane;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

size_t count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::vector<std::string> filesBelow(const std::string& dir)
{
    std::vector<std::string> files;
    if (!std::filesystem::exists(dir)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) files.push_back(entry.path().string());
    return files;
}

// The example with a few iterations per point, its geometry beside it in scratch.
std::string exampleSetup(testsupport::ScratchDir& scratch, const std::string& iterations)
{
    std::filesystem::copy(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/geometry", scratch / "geometry",
                          std::filesystem::copy_options::recursive);
    std::string text = read_file(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/axialFan.nyra");
    text = std::regex_replace(text, std::regex("\n1_iterations [^\n]*"), "\n1_iterations " + iterations);
    write_file(scratch / "fan.nyra", text);
    return scratch / "fan.nyra";
}

// The example's setup text with one transient point of three time steps after three iterations.
std::string transientExample(testsupport::ScratchDir& scratch)
{
    std::string text = read_file(exampleSetup(scratch, "3"));
    const std::pair<const char*, const char*> edits[] = {
        {"\ntransient [^\n]*", "\ntransient yes\ntimeStep constant\ndeltaT 0.0001_s"},
        {"\n1_numberOfPoints [^\n]*", "\n1_numberOfPoints 1\n1_transientTimes 0.0003_s"},
        {"\n(1_inletBoundaryCondition-1_volumetricFlowRate) [^\n]*", "\n$1 0.5_m^3/s"},
        {"\n(1_outletBoundaryCondition-1_fixedPressure) [^\n]*", "\n$1 0_Pa"},
    };
    for (const auto& edit : edits) text = std::regex_replace(text, std::regex(edit.first), edit.second);
    return text;
}

// The log names the shared numbering gives for the setup file: the runs wrote every one of them.
void expectLogsOfTheNumbering(const std::string& setupFile, const std::string& dir, bool transient)
{
    DuvaneCase session;
    DUVA::Inputfile reader(&session);
    reader.readTokensFromString(read_file(setupFile));
    NYRAInputfile setup(reader, std::filesystem::path(setupFile).parent_path().string() + "/");
    std::vector<std::string> logs;
    for (int c = 0; c < static_cast<int>(setup.components.size()); ++c)
        logs.push_back(format("mesh-out-%02d-meshStage-component%d.log", meshStageLogNumber(setup, c), c + 1));
    logs.push_back(format("solve-out-%02d-incSteadySolver-1.log", stationarySolverLogNumber(setup, 1)));
    if (transient)
        logs.push_back(format("solve-out-%02d-incTransientSolver-transient-1-1.log", transientSolverLogNumber(setup, 1, 1)));
    for (const std::string& log : logs) EXPECT_TRUE(std::filesystem::exists(dir + "/logRun/" + log)) << log;
}

// Width and height of a PNG file; zeros when it is none.
std::pair<unsigned, unsigned> pngSize(const std::string& path)
{
    const std::string png = std::filesystem::exists(path) ? read_file(path) : "";
    if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    auto word = [&png](size_t at) {
        return (unsigned(uint8_t(png[at])) << 24) | (unsigned(uint8_t(png[at + 1])) << 16) |
               (unsigned(uint8_t(png[at + 2])) << 8) | unsigned(uint8_t(png[at + 3]));
    };
    return {word(16), word(20)};
}

// The screenshot is a geometry on a transparent background: most pixels of a picture are not.
bool showsSomething(const std::string& png)
{
    return std::filesystem::exists(png) && std::filesystem::file_size(png) > 10000;
}

// An X server of its own for the test; its display name, empty when none could be started.
struct XServer
{
    XServer(const std::string& dir)
    {
        const std::string file = dir + "/display";
        if (testsupport::run_command("command -v Xvfb >/dev/null") != 0) return;
        std::string pidText;
        testsupport::run_command("Xvfb -displayfd 1 -screen 0 1600x1200x24 -nolisten tcp > " +
                                     testsupport::shell_quote(file) + " 2>/dev/null & echo $!",
                                 &pidText);
        pid = std::atoi(pidText.c_str());
        for (int i = 0; i < 100 && display.empty(); ++i) {
            usleep(50000);
            std::string number = std::filesystem::exists(file) ? read_file(file) : "";
            while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
            if (!number.empty()) display = ":" + number;
        }
    }
    ~XServer()
    {
        if (pid > 0) ::kill(pid, SIGTERM);
    }
    int pid = 0;
    std::string display;
};

bool programsBuilt()
{
    for (const char* program : {"Duvane", "incSteadySolver", "meshStage", "gridUnion"})
        if (!std::filesystem::exists(binDir + program)) return false;
    return true;
}

}  // namespace

TEST(ReportExample, AxialFanFullAndLightReportWithTheRealPrograms)
{
    if (!programsBuilt()) GTEST_SKIP() << "the programs are not built";
    testsupport::ScratchDir scratch("duvane-report-example");
    const std::string setup = exampleSetup(scratch, "5 5");
    const std::string dir = scratch / "c";
    ASSERT_EQ(duvane({"-setup", setup, "-dir", dir, "-write", "-exec", "-report"}, scratch / "report.log", {{"DISPLAY", ""}}), 0)
        << read_file(scratch / "report.log");
    const std::string out = read_file(scratch / "report.log");
    const std::string folder = dir + "/report-steadystate-c-efficiency1";
    for (const std::string& text :
         {std::string("Postprocessing speedline #1, point #1"), std::string("Postprocessing speedline #1, point #2"),
          std::string("Assembling results"), "Generate HTML report \"" + folder + "/c.html\"", std::string("Report DONE!")})
        EXPECT_TRUE(has(out, text)) << text;
    EXPECT_EQ(count(out, "Write file \"" + folder + "/assets/") + count(out, "Write file \"" + folder + "/images/") +
                  count(out, "Write file \"" + folder + "/data/report-"),
              51u + 1u)
        << "51 assets and the data file";
    EXPECT_FALSE(has(out, "No checkMesh output")) << "the meshStage logs 04 and 08 are found";
    expectLogsOfTheNumbering(setup, dir, false);

    // The final efficiency values of both points, copied into the report's data.
    const std::string finalTable = read_file(folder + "/data/efficiency/1/efficiency-final.csv");
    EXPECT_EQ(count(finalTable, "\n") - count(finalTable, "#"), 2u) << finalTable;

    const std::string data = read_file(folder + "/data/report-data.xml");
    EXPECT_TRUE(has(data, "<rotationSpeed unit=\"RPM\">1500</rotationSpeed>"));
    EXPECT_TRUE(has(data, "<content>full</content>"));
    std::smatch efficiency;
    std::string rest = data;
    int numbers = 0;
    while (std::regex_search(rest, efficiency, std::regex("<efficiencyAvg>([^<]*)</efficiencyAvg>"))) {
        EXPECT_NE(efficiency[1], "N/A");
        std::stod(efficiency[1]);
        ++numbers;
        rest = efficiency.suffix();
    }
    EXPECT_EQ(numbers, 2) << "both points have their efficiency";
    const std::string yPlus = data.substr(data.find("<yPlus>"), data.find("</yPlus>") - data.find("<yPlus>"));
    EXPECT_EQ(count(yPlus, "<point>"), 2u);
    EXPECT_EQ(count(yPlus, "<patch>"), 10u) << "five wall patches at each point\n" << yPlus;
    for (const char* patch : {"duct_hub_wall", "duct_shroud_wall", "rotor_hub_wall", "rotor_shroud_wall",
                              "rotor_blade_wall"})
        EXPECT_EQ(count(yPlus, std::string("<patchName>") + patch + "</patchName>"), 2u) << patch << "\n" << yPlus;
    EXPECT_FALSE(has(data.substr(data.find("<component>"), data.find("<yPlus>") - data.find("<component>")),
                     "<edgeLength><minVal>N/A"));
    EXPECT_EQ(testsupport::run_command("xmllint --noout " + testsupport::shell_quote(folder + "/data/report-data.xml")), 0);

    const std::string page = read_file(folder + "/c.html");
    EXPECT_TRUE(has(page, "<!DOCTYPE html"));
    EXPECT_TRUE(has(page, "rotor_blade"));
    EXPECT_EQ(testsupport::run_command("xmllint --html --noout " + testsupport::shell_quote(folder + "/c.html") + " 2>&1"), 0);
    // The page read by an HTML5 parser and loaded by Chromium (check_page.py).
    if (testsupport::run_command("/usr/bin/python3 -c 'import html5lib' && command -v chromium >/dev/null 2>&1") == 0) {
        std::string checks;
        EXPECT_EQ(testsupport::run_command("/usr/bin/python3 " +
                                               testsupport::shell_quote(std::string(DUVANE_SOURCE_DIR) +
                                                                        "/duvane/report/tests/check_page.py") +
                                               " " + testsupport::shell_quote(DUVANE_SOURCE_DIR) + " " +
                                               testsupport::shell_quote(folder) + " example 2>&1",
                                           &checks),
                  0)
            << checks;
    }

    // The pictures: charts in two sizes, the screenshot rendered without a display, the graph.
    for (const char* line : {" * plot efficiency", " * render screenshot", " * render component graph"})
        EXPECT_TRUE(has(out, line)) << line;
    EXPECT_FALSE(has(out, "Plotting was not successful")) << out;
    EXPECT_EQ(pngSize(dir + "/figures/efficiency-1.png"), std::make_pair(640u, 480u));
    EXPECT_EQ(pngSize(dir + "/figures/efficiency-1-large.png"), std::make_pair(1280u, 960u));
    EXPECT_EQ(pngSize(folder + "/images/efficiency-1.png"), std::make_pair(640u, 480u));
    EXPECT_TRUE(std::filesystem::exists(dir + "/logRun/gnuplot-out-efficiency-png.log"));
    EXPECT_EQ(pngSize(dir + "/figures/screenshot.png"), std::make_pair(1280u, 640u))
        << read_file(dir + "/logRun/pvbatch-err-screenshot.log");
    EXPECT_TRUE(showsSomething(dir + "/figures/screenshot.png"));
    EXPECT_NE(read_file(folder + "/images/screenshot.png"), read_file(folder + "/images/placeholder.png"));
    EXPECT_GT(pngSize(folder + "/images/componentGraph.png").first, 0u);
    EXPECT_TRUE(has(read_file(dir + "/figures/componentGraph.dot"), "Co1:out2 -> Co2:in1"));

    // Unchanged: the graph again, not the screenshot; a newer script (and a display) renders it.
    ASSERT_EQ(duvane({"-setup", setup, "-dir", dir, "-report"}, scratch / "again.log", {{"DISPLAY", ""}}), 0);
    std::string again = read_file(scratch / "again.log");
    EXPECT_FALSE(has(again, " * render screenshot"));
    EXPECT_TRUE(has(again, " * render component graph"));
    std::filesystem::last_write_time(dir + "/figures/screenshot.py",
                                     std::filesystem::last_write_time(dir + "/figures/screenshot.png") +
                                         std::chrono::seconds(2));
    std::filesystem::remove(dir + "/logRun/pvbatch-out-screenshot.log");
    {
        XServer x(scratch.path());
        const std::vector<std::pair<std::string, std::string>> env = {{"DISPLAY", x.display}};
        ASSERT_EQ(duvane({"-setup", setup, "-dir", dir, "-report"}, scratch / "touched.log", env), 0);
    }
    EXPECT_TRUE(has(read_file(scratch / "touched.log"), " * render screenshot"));
    EXPECT_EQ(pngSize(dir + "/figures/screenshot.png"), std::make_pair(1280u, 640u))
        << read_file(dir + "/logRun/pvbatch-err-screenshot.log");
    EXPECT_TRUE(std::filesystem::exists(dir + "/logRun/pvbatch-out-screenshot.log"));

    // The light report of the same case replaces page and data.
    ASSERT_EQ(duvane({"-setup", setup, "-dir", dir, "-lightReport"}, scratch / "light.log"), 0)
        << read_file(scratch / "light.log");
    EXPECT_TRUE(has(read_file(folder + "/data/report-data.xml"), "<content>light</content>"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/c.html"));

    // A directory in the data file's place: no page, a failure.
    std::filesystem::remove(folder + "/data/report-data.xml");
    std::filesystem::create_directories(folder + "/data/report-data.xml/x");
    EXPECT_EQ(duvane({"-setup", setup, "-dir", dir, "-report"}, scratch / "blocked.log"), 1);
    EXPECT_TRUE(has(read_file(scratch / "blocked.log"), "Report generation FAILED!"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/c.html"));
    std::filesystem::remove_all(folder + "/data/report-data.xml");

    // No xsltproc on PATH: a failure and no page.
    std::filesystem::create_directories(scratch / "empty-bin");
    EXPECT_EQ(duvane({"-setup", setup, "-dir", dir, "-report"}, scratch / "noxslt.log", {{"PATH", scratch / "empty-bin"}}), 1);
    EXPECT_TRUE(has(read_file(scratch / "noxslt.log"), "Report generation FAILED!"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/c.html"));
}

TEST(ReportExample, ACaseOnlyWrittenGetsAPageOfPlaceholders)
{
    if (!std::filesystem::exists(binDir + "Duvane")) GTEST_SKIP() << "Duvane is not built";
    testsupport::ScratchDir scratch("duvane-report-written");
    const std::string setup = exampleSetup(scratch, "5 5");
    const std::string dir = scratch / "w";
    ASSERT_EQ(duvane({"-setup", setup, "-dir", dir, "-write", "-report"}, scratch / "w.log"), 0)
        << read_file(scratch / "w.log");
    const std::string out = read_file(scratch / "w.log");
    EXPECT_TRUE(has(out, "No checkMesh output available for component 1. The report may lack some data."));
    EXPECT_TRUE(has(out, "No checkMesh output available for component 2. The report may lack some data."));
    EXPECT_TRUE(has(out, "Report DONE!"));
    const std::string folder = dir + "/report-steadystate-w-efficiency1";
    const std::string data = read_file(folder + "/data/report-data.xml");
    EXPECT_TRUE(has(data, "<efficiencyAvg>N/A</efficiencyAvg>"));
    EXPECT_TRUE(has(data, "<numberOfCells>0</numberOfCells>"));
    EXPECT_TRUE(has(data, "<wallClockTime>00:00:00</wallClockTime>"));
    // The surfaces and the components are known before meshing: both pictures are drawn.
    for (const char* picture : {"screenshot.png", "componentGraph.png"})
        EXPECT_NE(read_file(folder + "/images/" + picture), read_file(folder + "/images/placeholder.png")) << picture;
    EXPECT_TRUE(has(read_file(folder + "/w.html"), "N/A"));

    // The page as a browser draws it: headless Chromium with a fresh profile.
    if (testsupport::run_command("command -v chromium >/dev/null") != 0) GTEST_SKIP() << "chromium is not installed";
    std::filesystem::create_directories(scratch / "profile");
    const std::string command =
        "timeout 120 chromium --headless --disable-gpu --no-first-run --disable-background-networking "
        "--disable-component-update --disable-sync " +
        std::string(geteuid() == 0 ? "--no-sandbox " : "") + "--user-data-dir=" +
        testsupport::shell_quote(scratch / "profile") + " --window-size=1280,1600 --screenshot=" +
        testsupport::shell_quote(scratch / "page.png") + " " + testsupport::shell_quote("file://" + folder + "/w.html") +
        " >/dev/null 2>&1";
    EXPECT_EQ(testsupport::run_command(command), 0);
    ASSERT_TRUE(std::filesystem::exists(scratch / "page.png"));
    EXPECT_GT(std::filesystem::file_size(scratch / "page.png"), 20000u) << "a page with content, not a blank one";
}

// Transient points without results: one error and a failed report, no transient report (it
// was all N/A, with a failing plot per chart row, and the report succeeded).
TEST(ReportExample, TransientPointsWithoutResultsFailTheReportWithOneError)
{
    if (!std::filesystem::exists(binDir + "Duvane")) GTEST_SKIP() << "Duvane is not built";
    testsupport::ScratchDir scratch("duvane-report-no-transient");
    const std::string setup = exampleSetup(scratch, "5 5");
    write_file(setup, std::regex_replace(read_file(setup), std::regex("\ntransient no"), "\ntransient semi") +
                          "1_transientTimes 0.01_s 0.01_s\n");
    const std::string dir = scratch / "t";
    EXPECT_EQ(duvane({"-setup", setup, "-dir", dir, "-write", "-report"}, scratch / "t.log", {{"DISPLAY", ""}}), 1);
    const std::string out = read_file(scratch / "t.log");
    EXPECT_EQ(count(out, "Error: "), 1u) << out;
    EXPECT_TRUE(has(out, "Error: No transient point of the case \"" + dir +
                             "\" has results (keyword \"transient\"): no transient report was made.\n"))
        << out;
    EXPECT_TRUE(has(out, "Report creation FAILED!")) << out;
    EXPECT_TRUE(std::filesystem::exists(dir + "/report-steadystate-t-efficiency1/t.html"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/report-transient-t-efficiency1"));
}

TEST(ReportRoutine, AReportKindAboveOneIsRefusedWithoutTheMergeFlag)
{
    ASSERT_EQ(duva_init(), 0);
    reporttest::ReportCase c;
    DuvaneCase* session = duva_new_session();
    const std::string example = std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/axialFan.nyra";
    ASSERT_EQ(duva_setup_from_file(session, example.c_str(), nullptr, 0x20), 0);
    testsupport::drain(*session);
    EXPECT_EQ(duva_exec_case(session, nullptr, c.dir.c_str(), nullptr, 0x30, reinterpret_cast<void*>(2)), 1);
    bool refused = false;
    for (const auto& message : testsupport::drain(*session))
        refused = refused || (message.first == 3 && message.second == "Invalid report kind 2.");
    EXPECT_TRUE(refused);
    EXPECT_FALSE(std::filesystem::exists(c.dir + "/postProcessing")) << "nothing was merged";
    // With the merge flag the argument is the list of pages to merge.
    const std::string merged = c.dir + "/merged";
    std::filesystem::create_directories(merged);
    char list[] = ";";
    EXPECT_EQ(duva_exec_case(session, nullptr, merged.c_str(), nullptr, 0x70, list), 1);
    bool merge = false;
    for (const auto& message : testsupport::drain(*session))
        merge = merge || message.second == "No report page to merge: the list of pages is empty.";
    EXPECT_TRUE(merge);
    EXPECT_FALSE(std::filesystem::exists(c.dir + "/postProcessing")) << "a merge reads no case";
    duva_close_session(session);
}

// One transient point of the example: the stationary and the transient report, the latter from the
// transient case's tables on a time axis and its y+ table at the point's time.
TEST(ReportExample, TransientPointOfTheExample)
{
    for (const char* program : {"Duvane", "incSteadySolver", "incTransientSolver", "meshStage", "gridUnion"})
        if (!std::filesystem::exists(binDir + program)) GTEST_SKIP() << program << " is not built";
    testsupport::ScratchDir scratch("duvane-report-transient");
    write_file(scratch / "fan.nyra", transientExample(scratch));
    const std::string dir = scratch / "t";
    ASSERT_EQ(duvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-write", "-exec", "-report"}, scratch / "t.log"), 0)
        << read_file(scratch / "t.log");
    EXPECT_EQ(count(read_file(scratch / "t.log"), "Report DONE!"), 2u);
    expectLogsOfTheNumbering(scratch / "fan.nyra", dir, true);
    EXPECT_TRUE(std::filesystem::exists(dir + "/report-steadystate-t-efficiency1/t.html"));
    const std::string folder = dir + "/report-transient-t-efficiency1";
    EXPECT_TRUE(std::filesystem::exists(folder + "/t.html"));
    const std::string merged = read_file(dir + "/postProcessing/merged-transient/efficiency-0/1/efficiency.csv");
    // Times 0.0001 to 0.0003 (the run adds the final row to the series once more).
    EXPECT_EQ(merged.find("            0.0001,"), 0u) << merged;
    EXPECT_GE(count(merged, "\n"), 3u) << merged;
    EXPECT_NE(merged.find("            0.0003,"), std::string::npos) << merged;
    const std::string data = read_file(folder + "/data/report-data.xml");
    EXPECT_TRUE(has(data, "<stage>transient</stage>"));
    EXPECT_TRUE(has(data, "<time>0.0003</time>"));
    EXPECT_FALSE(has(data, "<efficiencyAvg>N/A</efficiencyAvg>"));
    const std::string yPlus = data.substr(data.find("<yPlus>"), data.find("</yPlus>") - data.find("<yPlus>"));
    EXPECT_EQ(count(yPlus, "<patch>"), 5u) << yPlus;
}

namespace {

// The rows of a comma-separated table without its comment lines, each as numbers.
std::vector<std::vector<double>> numberRows(const std::string& path)
{
    std::vector<std::vector<double>> rows;
    std::istringstream in(std::filesystem::exists(path) ? read_file(path) : "");
    for (std::string line; std::getline(in, line);) {
        if (line.find_first_not_of(" \t") == std::string::npos || line[line.find_first_not_of(" \t")] == '#') continue;
        std::vector<double> row;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            if (cell.find_first_not_of(" \t") != std::string::npos) row.push_back(std::stod(cell));
        rows.push_back(row);
    }
    return rows;
}

// Every number a tag of the report data holds, in document order.
std::vector<double> tagValues(const std::string& data, const std::string& tag)
{
    std::vector<double> values;
    const std::regex pattern("<" + tag + ">([^<]*)</" + tag + ">");
    for (auto it = std::sregex_iterator(data.begin(), data.end(), pattern); it != std::sregex_iterator(); ++it)
        values.push_back((*it)[1] == "N/A" ? std::nan("") : std::stod((*it)[1]));
    return values;
}

// Runs a v1912 program in the case with a function-object dictionary of its own; its log.
std::string foamCheck(const std::string& caseDir, const std::string& functions, const std::string& command)
{
    write_file(caseDir + "/system/checkDict",
               "FoamFile { version 2.0; format ascii; class dictionary; object checkDict; }\nfunctions\n{\n" + functions +
                   "}\n");
    std::string log;
    EXPECT_EQ(testsupport::run_command("cd " + testsupport::shell_quote(caseDir) +
                                           " && WM_PROJECT_DIR=/usr/share/openfoam " + command +
                                           " -dict system/checkDict 2>&1",
                                       &log),
              0)
        << log;
    return log;
}

// The value after "<label> = " in each block of a v1912 log that begins "Time = <time>".
double logValue(const std::string& log, const std::string& time, const std::string& label)
{
    const size_t block = log.find("\nTime = " + time + "\n");
    if (block == std::string::npos) return std::nan("");
    const size_t at = log.find(label + " = ", block);
    return at == std::string::npos ? std::nan("") : std::stod(log.substr(at + label.size() + 3));
}

// The example with a few iterations per point and the regex edits applied, written as file.
std::string exampleVariant(testsupport::ScratchDir& scratch, const std::string& iterations,
                           const std::vector<std::pair<const char*, const char*>>& edits, const std::string& file)
{
    std::string text = read_file(exampleSetup(scratch, iterations));
    for (const auto& edit : edits) text = std::regex_replace(text, std::regex(edit.first), edit.second);
    write_file(scratch / file, text);
    return scratch / file;
}

}  // namespace

// The README's main job as it stands: the rotor raises the total pressure at both points and the
// fan's efficiency lies between 0 and 1. The reported values agree with v1912's own function objects
// on the written fields: flux-weighted total pressures, the outlet flow and the moment on the blades.
TEST(ReportExample, TheMainJobShowsAWorkingFan)
{
    if (!programsBuilt()) GTEST_SKIP() << "the programs are not built";
    testsupport::ScratchDir scratch("duvane-main-job");
    const std::string example = std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan";
    std::filesystem::copy(example + "/geometry", scratch / "geometry", std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(example + "/axialFan.nyra", scratch / "axialFan.nyra");
    const std::string dir = scratch / "case";
    ASSERT_EQ(duvane({"-setup", scratch / "axialFan.nyra", "-dir", dir, "-write", "-exec", "-report"},
                     scratch / "main.log", {{"DISPLAY", ""}}),
              0)
        << read_file(scratch / "main.log");
    EXPECT_TRUE(has(read_file(scratch / "main.log"), "Report successfully done."));

    // Rows at the two points' end iterations: time, then value and average of each quantity.
    const std::string M = dir + "/postProcessing/merged-stationary/";
    const auto rows = numberRows(M + "efficiency-0/1/efficiency-final.csv");
    ASSERT_EQ(rows.size(), 2u);
    const auto rotorIn = numberRows(M + "rotor-from-duct/1/interfaces-final.csv");
    const auto rotorOut = numberRows(M + "rotor-out/1/interfaces-final.csv");
    ASSERT_EQ(rotorIn.size(), 2u);
    ASSERT_EQ(rotorOut.size(), 2u);
    const std::string log = foamCheck(
        dir,
        "    pTotCheck { type pressure; libs (\"libfieldFunctionObjects.so\"); mode total; rho rhoInf; rhoInf 1.2; "
        "pRef 101325; result pTotCheck; }\n"
        "    in { type surfaceFieldValue; libs (\"libfieldFunctionObjects.so\"); regionType patch; name duct_inlet; "
        "operation weightedAverage; weightField phi; fields (pTotCheck); writeFields false; }\n"
        "    out { type surfaceFieldValue; libs (\"libfieldFunctionObjects.so\"); regionType patch; name rotor_outlet; "
        "operation weightedAverage; weightField phi; fields (pTotCheck); writeFields false; }\n"
        "    flow { type surfaceFieldValue; libs (\"libfieldFunctionObjects.so\"); regionType patch; name rotor_outlet; "
        "operation sum; fields (phi); writeFields false; }\n"
        "    blades { type forces; libs (\"libforces.so\"); patches (rotor_blade_wall); rho rhoInf; rhoInf 1.2; "
        "CofR (0 0 0); }\n",
        "simpleFoam -postProcess -time 80,160");
    const double omega = 1500 * 2 * M_PI / 60;
    for (size_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p + 1);
        const auto& row = rows[p];
        ASSERT_GE(row.size(), 61u);
        const std::string time = std::to_string(int(row[0]));
        EXPECT_EQ(time, p == 0 ? "80" : "160");
        // Column k of the table is row[k - 1]: efficiency 2, 3; torque 12; total pressure rise 34, 35; psi 43.
        EXPECT_GT(row[2], 0.0);
        EXPECT_LT(row[2], 1.0);
        EXPECT_GT(row[34], 0.0) << "the total pressure rises from inlet to outlet";
        EXPECT_GT(row[42], 0.0) << "positive compression number";
        EXPECT_GT(rotorOut[p][2], rotorIn[p][2]) << "the total pressure rises across the rotor";

        const double rise = logValue(log, time, "weightedAverage(rotor_outlet) of pTotCheck") -
                            logValue(log, time, "weightedAverage(duct_inlet) of pTotCheck");
        const double flow = logValue(log, time, "sum(rotor_outlet) of phi");
        // The moment's z component, the last number of the "Total" line after "Sum of moments".
        const size_t moments = log.find("Sum of moments", log.find("\nTime = " + time + "\n"));
        ASSERT_NE(moments, std::string::npos) << log;
        std::smatch total;
        const std::string after = log.substr(moments, 300);
        ASSERT_TRUE(std::regex_search(after, total, std::regex("Total +: \\(\\S+ \\S+ (\\S+)\\)"))) << after;
        const double torque = -std::stod(total[1]);  // the air turns against the rotor's motion
        EXPECT_GT(torque, 0.0);
        EXPECT_NEAR(row[33], rise, 0.01 * std::abs(rise));
        EXPECT_NEAR(row[11], torque, 0.01 * torque);
        const double efficiency = rise * flow / (torque * omega);
        EXPECT_NEAR(row[1], efficiency, 0.01 * efficiency);
        EXPECT_NEAR(row[2], efficiency, 0.02 * efficiency) << "the point's settled average";
    }

    // The report shows the same: both efficiencies between 0 and 1, a positive rise and compression number.
    const std::string data = read_file(dir + "/report-steadystate-case-efficiency1/data/report-data.xml");
    const auto efficiencies = tagValues(data, "efficiencyAvg");
    ASSERT_EQ(efficiencies.size(), 2u);
    for (size_t p = 0; p < 2; ++p) {
        EXPECT_NEAR(efficiencies[p], rows[p][2], 1e-4 * rows[p][2]);
        EXPECT_GT(efficiencies[p], 0.0);
        EXPECT_LT(efficiencies[p], 1.0);
    }
    for (const char* tag : {"psiAvg", "deltaPTotAvg"}) {
        const auto values = tagValues(data, tag);
        ASSERT_EQ(values.size(), 2u) << tag;
        for (double value : values) EXPECT_GT(value, 0.0) << tag;
    }
}

// A short transient two-phase pump point on the example's geometry: its cavitation object writes the
// NPSH beside the phase volumes, the transient report merges it and draws the NPSH charts. The NPSH
// agrees with v1912's own averages of the written fields (inlet total pressure, mean density).
TEST(ReportExample, TransientTwoPhasePumpPointReportsItsNPSH)
{
    for (const char* program : {"Duvane", "incSteadySolver", "cavTransientSolver", "densityRescale", "meshStage",
                                "gridUnion"})
        if (!std::filesystem::exists(binDir + program)) GTEST_SKIP() << program << " is not built";
    testsupport::ScratchDir scratch("duvane-report-npsh");
    const std::string setup = exampleVariant(scratch, "10", {
        {"\ntype [^\n]*", "\ntype pump"},
        {"\nfluidName [^\n]*", "\nfluidName water"},
        {"\nreferenceDensity [^\n]*", "\nreferenceDensity 998_kg/m^3\nreferenceTemperature 293_K"},
        {"\ntransient [^\n]*",
         "\ntransient yes\ntimeStep constant\ndeltaT 0.0001_s\nmultiphaseCavitation SchnerrSauer\n"
         "multiphaseCavitation-pSat 3169_Pa\ncavitationRisk yes"},
        {"\n1_numberOfPoints [^\n]*", "\n1_numberOfPoints 1\n1_transientTimes 0.0005_s"},
        {"\n(1_inletBoundaryCondition-1_volumetricFlowRate) [^\n]*", "\n$1 0.05_m^3/s"},
        {"\n(1_outletBoundaryCondition-1_fixedPressure) [^\n]*", "\n$1 0_Pa"},
    }, "pump.nyra");
    const std::string dir = scratch / "p";
    ASSERT_EQ(duvane({"-setup", setup, "-dir", dir, "-write", "-exec", "-report"}, scratch / "p.log",
                     {{"DISPLAY", ""}}),
              0)
        << read_file(scratch / "p.log");
    const std::string out = read_file(scratch / "p.log");
    EXPECT_EQ(count(out, "Report DONE!"), 2u);
    EXPECT_FALSE(has(out, "Plotting was not successful")) << out;

    // One row per time step, the time and the NPSH.
    const std::string point = dir + "/transient/1_1";
    const std::string table = read_file(point + "/postProcessing/cavitation/0/cavitation.csv");
    EXPECT_TRUE(has(table, "NPSH [m],")) << table;
    const auto rows = numberRows(point + "/postProcessing/cavitation/0/cavitation.csv");
    ASSERT_GE(rows.size(), 5u) << table;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 2u) << table;
        EXPECT_TRUE(std::isfinite(row[1]) && row[1] > 0) << table;
    }
    const double npsh = rows.back()[1];
    EXPECT_NEAR(rows.back()[0], 0.0005, 1e-9);

    // Merged for the transient report, which shows the point's NPSH and both NPSH charts.
    const auto merged = numberRows(dir + "/postProcessing/merged-transient/cavitation/1/cavitation-final.csv");
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_DOUBLE_EQ(merged[0][1], npsh);
    const std::string folder = dir + "/report-transient-p-efficiency1";
    const auto reported = tagValues(read_file(folder + "/data/report-data.xml"), "npsh");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0], npsh, 1e-5 * npsh);
    for (const char* chart : {"NPSHT-1", "flowRateVsNPSHT-1"}) {
        EXPECT_EQ(pngSize(dir + "/figures/" + chart + ".png"), std::make_pair(640u, 480u)) << chart;
        EXPECT_EQ(read_file(folder + "/images/" + chart + ".png"), read_file(dir + "/figures/" + chart + ".png"))
            << chart << " is the chart, not the placeholder";
    }
    const std::string page = read_file(folder + "/p.html");
    EXPECT_TRUE(has(page, "Net Positive Suction Head"));
    EXPECT_TRUE(has(page, "src=\"images/NPSHT-1.png\""));
    EXPECT_TRUE(has(page, "src=\"images/flowRateVsNPSHT-1.png\""));

    // (p + rho |U|^2 / 2 at the inlet, of pure water, less the model's vapour pressure, not that of
    // the reference temperature's 2339 Pa) over the mean cell density and g; the density of each cell
    // from its phase fractions.
    const std::string log = foamCheck(
        point,
        "    USqr { type magSqr; libs (\"libfieldFunctionObjects.so\"); field U; result USqr; }\n"
        "    inlet { type surfaceFieldValue; libs (\"libfieldFunctionObjects.so\"); regionType patch; "
        "name duct_inlet; operation areaAverage; fields (p USqr); writeFields false; }\n"
        "    phases { type volFieldValue; libs (\"libfieldFunctionObjects.so\"); operation average; "
        "fields (alpha.water alpha.vapour); writeFields false; }\n",
        "postProcess -time 0.0005 -fields '(p U alpha.water alpha.vapour)'");
    std::smatch vapourDensity;
    const std::string transport = read_file(point + "/constant/transportProperties");
    ASSERT_TRUE(std::regex_search(transport, vapourDensity,
                                  std::regex("vapour\\s*\\{[^}]*rho \\[1 -3 0 0 0 0 0\\] ([0-9.eE+-]+);")))
        << transport;
    const double rhoWater = 998, rhoVapour = std::stod(vapourDensity[1]), pVapour = 3169;
    const double pTotal = logValue(log, "0.0005", "areaAverage(duct_inlet) of p") +
                          0.5 * rhoWater * logValue(log, "0.0005", "areaAverage(duct_inlet) of USqr");
    const double rhoMean = rhoWater * logValue(log, "0.0005", "average(region0) of alpha.water") +
                           rhoVapour * logValue(log, "0.0005", "average(region0) of alpha.vapour");
    EXPECT_NEAR(npsh, (pTotal - pVapour) / (rhoMean * 9.81), 0.005 * npsh) << log;
}

namespace {

// The rows of a comma-separated table with a number per field, NaN for a blank one (the trailing
// comma's empty field left out).
std::vector<std::vector<double>> fieldRows(const std::string& path)
{
    std::vector<std::vector<double>> rows;
    std::istringstream in(std::filesystem::exists(path) ? read_file(path) : "");
    for (std::string line; std::getline(in, line);) {
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::vector<double> row;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            row.push_back(cell.find_first_not_of(" \t") == std::string::npos ? std::nan("") : std::stod(cell));
        rows.push_back(row);
    }
    return rows;
}

// The z component of the "Total" line after "Sum of <what>" in the block of a v1912 log at the time.
double totalZ(const std::string& log, const std::string& time, const std::string& what)
{
    const size_t block = log.find("\nTime = " + time + "\n");
    const size_t at = block == std::string::npos ? block : log.find("Sum of " + what, block);
    std::smatch total;
    const std::string after = at == std::string::npos ? std::string() : log.substr(at, 300);
    if (!std::regex_search(after, total, std::regex("Total +: \\(\\S+ \\S+ (\\S+)\\)"))) return std::nan("");
    return std::stod(total[1]);
}

// The texts of a tag of the report data, in document order.
std::vector<std::string> tagTexts(const std::string& data, const std::string& tag)
{
    std::vector<std::string> texts;
    const std::regex pattern("<" + tag + ">([^<]*)</" + tag + ">");
    for (auto it = std::sregex_iterator(data.begin(), data.end(), pattern); it != std::sregex_iterator(); ++it)
        texts.push_back((*it)[1]);
    return texts;
}

}  // namespace

// The example's rotor as a propeller at rest (1e-30 RPM, 0 RPM) keeps the flows, torque, axial force
// and pressures it has, on the page, in the report's tables and in its averages; only what divides
// by its speed (efficiency, advance ratio, thrust and torque coefficients) is N/A, blank in the
// tables, said once, and the charts of those draw an empty frame. The values agree with v1912's own
// forces and surfaceFieldValue objects on the written fields, as at 1500 RPM, whose coefficients and
// efficiency follow from them by the open-water formulas.
TEST(ReportExample, APropellerAtRestKeepsItsFlowsAndForces)
{
    if (!programsBuilt()) GTEST_SKIP() << "the programs are not built";
    testsupport::ScratchDir scratch("duvane-propeller-rest");
    // A window of one row: each reported value is that of the point's end, the written fields'.
    const std::string base = exampleVariant(
        scratch, "5 5", {{"\ntype [^\n]*", "\ntype propeller"}, {"\naveragingWindow 20\n", "\naveragingWindow 1\n"}},
        "base.nyra");
    ASSERT_EQ(duvane({"-setup", base, "-dir", scratch / "mesh", "-write", "-mesh"}, scratch / "mesh.log", {{"DISPLAY", ""}}),
              0)
        << read_file(scratch / "mesh.log");
    struct Run
    {
        std::string name, speed;
        bool atRest;
        int code = -1;
    };
    std::vector<Run> runs = {{"rest", "1e-30_RPM", true}, {"still", "0_RPM", true}, {"turning", "1500_RPM", false}};
    std::vector<std::thread> threads;
    for (Run& run : runs) {
        write_file(scratch / (run.name + ".nyra"),
                   std::regex_replace(read_file(base), std::regex("\n2_referenceFrame-angularVelocity [^\n]*"),
                                      "\n2_referenceFrame-angularVelocity " + run.speed));
        std::filesystem::copy(scratch / "mesh", scratch / run.name, std::filesystem::copy_options::recursive);
        threads.emplace_back([&scratch, &run] {
            run.code = duvane({"-setup", scratch / (run.name + ".nyra"), "-dir", scratch / run.name, "-write", "-calc",
                               "-report"},
                              scratch / (run.name + ".log"), {{"DISPLAY", ""}});
        });
    }
    for (auto& thread : threads) thread.join();

    const double rho = 1.2, D = 0.3;
    // Columns of the efficiency tables: the time, then value and average of each quantity.
    const auto value = [](int quantity) { return static_cast<size_t>(1 + 2 * quantity); };
    const std::vector<int> bySpeed = {0, 27, 28, 29};  // efficiency, adv_ratio, thrust_co, torque_co
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        const std::string out = read_file(scratch / (run.name + ".log"));
        ASSERT_EQ(run.code, 0) << out;
        EXPECT_TRUE(has(out, "Report DONE!")) << out;
        for (const char* failure : {"could not be drawn", "gnuplot failed", "hold no rows", "Error"})
            EXPECT_FALSE(has(out, failure)) << failure << "\n" << out;
        const std::string rest = "Warning: The propeller of speedline 1 " +
                                 std::string(run.speed == "0_RPM" ? "is at rest (0 RPM, keyword \"2_referenceFrame-angularVelocity\"):"
                                                                  : "turns at 1e-30 RPM (keyword \"2_referenceFrame-angularVelocity\"), as at rest:") +
                                 " its efficiency, advance ratio and thrust and torque coefficients divide by its speed "
                                 "and are N/A at points #1 and #2; its flows, torque, axial force and pressures are "
                                 "reported.";
        EXPECT_EQ(count(out, "The propeller of speedline"), run.atRest ? 1u : 0u) << out;
        if (run.atRest) EXPECT_TRUE(has(out, rest)) << out;

        // The tables: blank where the speed divides, numbers everywhere else.
        const std::string dir = scratch / run.name;
        const auto finals = fieldRows(dir + "/postProcessing/merged-stationary/efficiency-0/1/efficiency-final.csv");
        ASSERT_EQ(finals.size(), 2u);
        for (const auto& row : finals) {
            ASSERT_EQ(row.size(), 61u);
            for (int q = 0; q < 30; ++q) {
                const bool blank = run.atRest && std::find(bySpeed.begin(), bySpeed.end(), q) != bySpeed.end();
                EXPECT_EQ(std::isnan(row[value(q)]), blank) << "quantity " << q;
                EXPECT_EQ(std::isnan(row[value(q) + 1]), blank) << "average of quantity " << q;
            }
        }
        const std::string folder = dir + "/report-steadystate-" + run.name + "-efficiency1";
        EXPECT_EQ(read_file(folder + "/data/efficiency/1/efficiency-final.csv"),
                  read_file(dir + "/postProcessing/merged-stationary/efficiency-0/1/efficiency-final.csv"));
        const std::string data = read_file(folder + "/data/report-data.xml");
        for (const char* tag : {"efficiencyAvg", "advRatioAvg", "thrustCoeffAvg", "torqueCoeffAvg"}) {
            const auto values = tagValues(data, tag);
            ASSERT_EQ(values.size(), 2u) << tag;
            for (double v : values) EXPECT_EQ(std::isnan(v), run.atRest) << tag;
        }

        // v1912 on the written ends of both points.
        const std::string log = foamCheck(
            dir,
            "    pTotCheck { type pressure; libs (\"libfieldFunctionObjects.so\"); mode total; rho rhoInf; rhoInf 1.2; "
            "pRef 101325; result pTotCheck; }\n"
            "    in { type surfaceFieldValue; libs (\"libfieldFunctionObjects.so\"); regionType patch; name duct_inlet; "
            "operation weightedAverage; weightField phi; fields (pTotCheck); writeFields false; }\n"
            "    out { type surfaceFieldValue; libs (\"libfieldFunctionObjects.so\"); regionType patch; name rotor_outlet; "
            "operation weightedAverage; weightField phi; fields (pTotCheck); writeFields false; }\n"
            "    flow { type surfaceFieldValue; libs (\"libfieldFunctionObjects.so\"); regionType patch; name duct_inlet; "
            "operation sum; fields (phi); writeFields false; }\n"
            "    blades { type forces; libs (\"libforces.so\"); patches (rotor_blade_wall); rho rhoInf; rhoInf 1.2; "
            "CofR (0 0 0); }\n",
            "simpleFoam -postProcess -time 5,10");
        const auto reported = [&](const char* tag) { return tagValues(data, tag); };
        const auto flows = reported("volFlowInAvg"), torques = reported("torqueAvg"), forces = reported("axialForceAvg"),
                   pTotIn = reported("pTotInAvg"), pTotOut = reported("pTotOutAvg"), rises = reported("deltaPTotAvg"),
                   speeds = reported("magUInAvg");
        ASSERT_EQ(flows.size(), 2u);
        ASSERT_EQ(torques.size(), 2u);
        ASSERT_EQ(forces.size(), 2u);
        const std::string page = read_file(folder + "/" + run.name + ".html");
        for (size_t p = 0; p < 2; ++p) {
            SCOPED_TRACE(p + 1);
            const std::string time = p == 0 ? "5" : "10";
            const double flow = -logValue(log, time, "sum(duct_inlet) of phi");
            const double in = logValue(log, time, "weightedAverage(duct_inlet) of pTotCheck");
            const double outlet = logValue(log, time, "weightedAverage(rotor_outlet) of pTotCheck");
            const double moment = totalZ(log, time, "moments"), force = totalZ(log, time, "forces");
            ASSERT_GT(std::fabs(moment), 0.01) << log;
            ASSERT_GT(std::fabs(force), 0.1) << log;
            EXPECT_NEAR(flows[p], flow, 1e-6 * flow);
            EXPECT_NEAR(torques[p], std::fabs(moment), 1e-4 * std::fabs(moment));
            EXPECT_NEAR(forces[p], force, 1e-4 * std::fabs(force));
            // The pressures to the tables' digits (the data file has six).
            EXPECT_NEAR(finals[p][value(9)], in, 1e-7 * in);
            EXPECT_NEAR(finals[p][value(10)], outlet, 1e-7 * outlet);
            EXPECT_NEAR(finals[p][value(16)], outlet - in, 1e-3 * std::fabs(outlet - in) + 0.05);
            EXPECT_NEAR(pTotIn[p], in, 1e-5 * in);
            EXPECT_NEAR(pTotOut[p], outlet, 1e-5 * outlet);
            EXPECT_NEAR(rises[p], outlet - in, 1e-3 * std::fabs(outlet - in) + 0.05);
            // The page shows the torque and axial force as the data file has them.
            for (const char* tag : {"torqueAvg", "axialForceAvg"})
                EXPECT_TRUE(has(page, tagTexts(data, tag).at(p))) << tag;
            if (run.atRest) continue;
            // At 1500 RPM: the flow runs along the axis (+z), so the thrust is the force against it;
            // the open-water coefficients and efficiency of the torque, thrust and inflow speed.
            const double n = 1500.0 / 60, thrust = -force, U = speeds[p], Q = std::fabs(moment);
            EXPECT_NEAR(reported("advRatioAvg")[p], U / (n * D), 1e-4 * U / (n * D));
            EXPECT_NEAR(reported("thrustCoeffAvg")[p], thrust / (rho * n * n * std::pow(D, 4)),
                        1e-4 * std::fabs(thrust / (rho * n * n * std::pow(D, 4))));
            EXPECT_NEAR(reported("torqueCoeffAvg")[p], Q / (rho * n * n * std::pow(D, 5)),
                        1e-4 * Q / (rho * n * n * std::pow(D, 5)));
            const double efficiency = thrust * U / (2 * M_PI * n * Q);
            EXPECT_NEAR(reported("efficiencyAvg")[p], efficiency, 1e-4 * std::fabs(efficiency));
        }

        // Every chart drawn, those of what divides by the speed too (an empty frame at rest).
        for (const char* chart : {"efficiency", "flowRateVsEfficiency", "flowRateVsEfficiencyAll", "performanceCurve",
                                  "torque", "flowRateVsTorque", "axialForce", "flowRateVsAxialForce"}) {
            const std::string png = folder + "/images/" + chart + "-1.png";
            EXPECT_GT(pngSize(png).first, 0u) << chart;
            EXPECT_NE(read_file(png), read_file(folder + "/images/placeholder.png")) << chart;
        }
    }

    // The case at rest reported again with a window of 3 rows: the torque and the axial force are
    // the means of the newest 3 rows of each point in the efficiency object's own table, the
    // coefficients still N/A.
    {
        const std::string setup = scratch / "rest3.nyra";
        write_file(setup, std::regex_replace(read_file(scratch / "rest.nyra"), std::regex("\naveragingWindow 1\n"),
                                             "\naveragingWindow 3\n"));
        const std::string log = scratch / "rest3.log";
        ASSERT_EQ(duvane({"-setup", setup, "-dir", scratch / "rest", "-lightReport"}, log, {{"DISPLAY", ""}}), 0)
            << read_file(log);
        EXPECT_EQ(count(read_file(log), "The propeller of speedline"), 1u) << read_file(log);
        const auto own = fieldRows(scratch / "rest/postProcessing/efficiency-0/0/efficiency.csv");
        ASSERT_EQ(own.size(), 10u);
        const std::string data = read_file(scratch / "rest/report-steadystate-rest-efficiency1/data/report-data.xml");
        for (const auto& [tag, quantity] : {std::make_pair("torqueAvg", 5), std::make_pair("axialForceAvg", 26)}) {
            const auto values = tagValues(data, tag);
            ASSERT_EQ(values.size(), 2u) << tag;
            for (size_t p = 0; p < 2; ++p) {
                const double mean = (own[5 * p + 2][value(quantity)] + own[5 * p + 3][value(quantity)] +
                                     own[5 * p + 4][value(quantity)]) /
                                    3;
                EXPECT_NEAR(values[p], mean, 1e-5 * std::fabs(mean)) << tag << " " << p + 1;
            }
        }
        for (double v : tagValues(data, "efficiencyAvg")) EXPECT_TRUE(std::isnan(v));
        const auto merged = fieldRows(scratch / "rest/postProcessing/merged-stationary/efficiency-0/1/efficiency.csv");
        ASSERT_EQ(merged.size(), 10u);
        for (const auto& row : merged) EXPECT_TRUE(std::isnan(row[2]) && std::isnan(row[value(27) + 1]));
    }
}

// A stator study on the example's geometry: its interfaces objects compute no flow angles, so it
// gets no angle charts and no angle section, and its report prints no failure.
TEST(ReportExample, AStatorReportHasOnlyChartsWithData)
{
    if (!programsBuilt()) GTEST_SKIP() << "the programs are not built";
    testsupport::ScratchDir scratch("duvane-report-stator");
    const std::string setup = exampleVariant(scratch, "5 5",
                                             {{"\ntype [^\n]*", "\ntype stator"},
                                              {"\n2_referenceFrame-rotating [^\n]*", "\n2_referenceFrame-rotating no"},
                                              {"\n2_referenceFrame-angularVelocity [^\n]*", ""}},
                                             "stator.nyra");
    const std::string dir = scratch / "s";
    ASSERT_EQ(duvane({"-setup", setup, "-dir", dir, "-write", "-exec", "-report"},
                     scratch / "s.log", {{"DISPLAY", ""}}),
              0)
        << read_file(scratch / "s.log");
    const std::string out = read_file(scratch / "s.log");
    EXPECT_TRUE(has(out, "Report successfully done."));
    for (const char* failure : {"Execution failed.", "Plotting was not successful", "Error"})
        EXPECT_FALSE(has(out, failure)) << failure << "\n" << out;
    EXPECT_TRUE(has(read_file(dir + "/system/interfaces.fun"), "calculateAngles off;"));
    for (const auto& entry : std::filesystem::directory_iterator(dir + "/figures"))
        EXPECT_FALSE(has(entry.path().filename().string(), "CircumferentialAngle") ||
                     has(entry.path().filename().string(), "circumferentialAngle"))
            << entry.path();
    const std::string folder = dir + "/report-steadystate-s-efficiency1";
    const std::string data = read_file(folder + "/data/report-data.xml");
    EXPECT_FALSE(has(data, "<circumferentialMeridionalAngle/>"));
    EXPECT_TRUE(has(data, "<totalPressurePerInterfaces/>"));
    const std::string page = read_file(folder + "/s.html");
    EXPECT_FALSE(has(page, "Circumferential and Meridional Angle"));
    // Every chart on the page was drawn: none shows the placeholder.
    const std::string placeholder = read_file(folder + "/images/placeholder.png");
    const std::regex picture("src=\"images/([^\"]+-1\\.png)\"");
    int pictures = 0;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), picture); it != std::sregex_iterator(); ++it, ++pictures)
        EXPECT_NE(read_file(folder + "/images/" + (*it)[1].str()), placeholder) << (*it)[1];
    EXPECT_GT(pictures, 10);
}

// A blade-to-blade view and a circumferential mean of the rotor: pvbatch with the plug-ins of this
// build renders both in two sizes; the scripts refuse a time without results.
TEST(ReportExample, ViewsOfTheRotorWithThePlugins)
{
    if (!programsBuilt()) GTEST_SKIP() << "the programs are not built";
    for (const char* plugin : {"BladeUnroll", "CircMean"})
        if (!std::filesystem::exists(std::string(DUVANE_BINARY_DIR) + "/lib/plugins/" + plugin))
            GTEST_SKIP() << plugin << " is not built";
    testsupport::ScratchDir scratch("duvane-report-views");
    std::string text = read_file(exampleSetup(scratch, "3 3"));
    text += "\nnumberOfBladeToBladeViews 1\nnumberOfCircMeans 1\n";
    write_file(scratch / "fan.nyra", text);
    const std::string dir = scratch / "v";
    ASSERT_EQ(duvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-write", "-exec", "-report"}, scratch / "v.log",
                     {{"DISPLAY", ""}}),
              0)
        << read_file(scratch / "v.log");
    const std::string out = read_file(scratch / "v.log");
    EXPECT_TRUE(has(out, " * render blade-to-blade view #1 at span z = 0.5"));
    EXPECT_TRUE(has(out, " * render circ mean view #1"));
    for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE(p);
        const std::string b2b = format("/figures/bladeToBladeView-1-%d-1-1", p);
        EXPECT_EQ(pngSize(dir + b2b + ".png"), std::make_pair(1200u, 400u))
            << read_file(dir + format("/logRun/pvbatch-err-bladeToBladeView-1-%d-1-1.log", p));
        EXPECT_EQ(pngSize(dir + b2b + "-large.png"), std::make_pair(2400u, 800u));
        EXPECT_EQ(pngSize(dir + format("/figures/circMean-1-%d-1.png", p)), std::make_pair(1200u, 400u))
            << read_file(dir + format("/logRun/pvbatch-err-circMean-1-%d-1.log", p));
        EXPECT_EQ(pngSize(dir + format("/report-steadystate-v-efficiency1/images/bladeToBladeView-1-%d-1-1.png", p)),
                  std::make_pair(1200u, 400u));
    }

    // The progress of a report ends at its total, the chart rows and one item per view and point,
    // with the views on (a full report; the blade-to-blade views rendered again, their script
    // being newer) and off (a light report).
    ASSERT_EQ(duva_init(), 0);
    for (const std::uintptr_t kind : {std::uintptr_t(1), std::uintptr_t(0)}) {
        SCOPED_TRACE(kind);
        std::filesystem::last_write_time(dir + "/figures/blade-to-blade.py", std::filesystem::file_time_type::clock::now());
        DuvaneCase* session = duva_new_session();
        ASSERT_EQ(duva_setup_from_file(session, (scratch / "fan.nyra").c_str(), nullptr, 0x20), 0);
        int job = -1;
        ASSERT_EQ(duva_exec_case(session, &job, dir.c_str(), nullptr, 0x10, reinterpret_cast<void*>(kind)), 0);
        for (int i = 0; i < 3000 && duva_check_completition(session, job) == 1; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        char record[128] = {0};
        duva_progress(session, job, record);
        std::int32_t done = -1, total = -1;
        std::memcpy(&done, record + 120, 4);
        std::memcpy(&total, record + 124, 4);
        EXPECT_EQ(duva_wait_for_completition(session, job), 0);
        bool rendered = false;
        for (const auto& message : testsupport::drain(*session))
            rendered = rendered || message.second == " * render blade-to-blade view #1 at span z = 0.5";
        EXPECT_EQ(rendered, kind == 1);
        EXPECT_EQ(total, 44 + 2 * 2);
        EXPECT_EQ(done, total);
        duva_close_session(session);
    }

    // The script's own options; a time without results ends it and removes the old picture.
    std::string help;
    EXPECT_EQ(testsupport::run_command("cd " + testsupport::shell_quote(dir) +
                                           " && pvbatch --disable-registry figures/circ-mean.py --help 2>&1",
                                       &help),
              0);
    EXPECT_TRUE(has(help, "Produce a circ mean using Vortana.")) << help;
    EXPECT_TRUE(has(help, "--meshes NAME [NAME ...]")) << help;
    const std::string old = dir + "/figures/old.png";
    std::filesystem::copy_file(dir + "/figures/circMean-1-1-1.png", old);
    std::string output;
    int status = 0;
    // An X server of the test's own; a display that refuses the connection (seen while the whole
    // suite runs) gets a fresh server.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const std::string xdir = scratch / ("x" + std::to_string(attempt));
        std::filesystem::create_directories(xdir);
        XServer x(xdir);
        ASSERT_FALSE(x.display.empty());
        output.clear();
        status = testsupport::run_command(
            "cd " + testsupport::shell_quote(dir) +
                " && DISPLAY=" + x.display + " PV_PLUGIN_PATH=" +
                testsupport::shell_quote(std::string(DUVANE_BINARY_DIR) + "/lib/plugins") +
                " pvbatch --disable-registry --force-offscreen-rendering "
                "figures/circ-mean.py --case " + testsupport::shell_quote(dir + "/case.foam") +
                " --time 7 --axis 0 0 1 --origin 0 0 0 --field p --title x --output " +
                testsupport::shell_quote(old) + " --scale 1 --meshes rotor_zone 2>&1",
            &output);
        if (!has(output, "bad X server connection")) break;
    }
    EXPECT_NE(status, 0);
    EXPECT_TRUE(has(output, "Time 7 not available")) << output;
    EXPECT_FALSE(std::filesystem::exists(old));
}

// A transient point of the example with a blade-to-blade view and a circumferential mean: both
// reports render the views with pvbatch and the transient page shows its own pictures, "T" in their
// names; a report of unchanged results renders neither view again, but for the one missing size of a
// circumferential mean.
TEST(ReportExample, ViewsOfATransientPoint)
{
    for (const char* program : {"Duvane", "incSteadySolver", "incTransientSolver", "meshStage", "gridUnion"})
        if (!std::filesystem::exists(binDir + program)) GTEST_SKIP() << program << " is not built";
    for (const char* plugin : {"BladeUnroll", "CircMean"})
        if (!std::filesystem::exists(std::string(DUVANE_BINARY_DIR) + "/lib/plugins/" + plugin))
            GTEST_SKIP() << plugin << " is not built";
    testsupport::ScratchDir scratch("duvane-report-transient-views");
    write_file(scratch / "fan.nyra", transientExample(scratch) + "\nnumberOfBladeToBladeViews 1\nnumberOfCircMeans 1\n");
    const std::string dir = scratch / "t";
    ASSERT_EQ(duvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-write", "-exec", "-report"}, scratch / "t.log",
                     {{"DISPLAY", ""}}),
              0)
        << read_file(scratch / "t.log");
    const std::string out = read_file(scratch / "t.log");
    EXPECT_EQ(count(out, "Report DONE!"), 2u);
    EXPECT_EQ(count(out, " * render blade-to-blade view #1 at span z = 0.5"), 2u) << "stationary and transient";
    EXPECT_EQ(count(out, " * render circ mean view #1"), 2u);
    const std::string folder = dir + "/report-transient-t-efficiency1";
    for (const std::string& name : {"bladeToBladeView-1-1-1-1", "circMean-1-1-1", "bladeToBladeViewT-1-1-1-1",
                                    "circMeanT-1-1-1"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(pngSize(dir + "/figures/" + name + ".png"), std::make_pair(1200u, 400u))
            << read_file(dir + "/logRun/pvbatch-err-" + (name[0] == 'b' ? "bladeToBladeView-1-1-1-1.log" : "circMean-1-1-1.log"));
        EXPECT_EQ(pngSize(dir + "/figures/" + name + "-large.png"), std::make_pair(2400u, 800u));
    }
    for (const std::string& name : {"bladeToBladeViewT-1-1-1-1", "circMeanT-1-1-1"})
        for (const std::string& size : {"", "-large"})
            EXPECT_EQ(read_file(folder + "/images/" + name + size + ".png"), read_file(dir + "/figures/" + name + size + ".png"))
                << name << size << ": the rendered picture in the transient report";

    // The transient page shows them: each view a figure of its own picture with its light-box.
    const std::string check =
        "import html5lib, sys\n"
        "root = html5lib.parse(open(sys.argv[1], 'rb'), treebuilder='etree', namespaceHTMLElements=False)\n"
        "for span in root.iter('span'):\n"
        "    if (span.get('id') or '').startswith(('bladeToBlade', 'circMean')):\n"
        "        print(span.get('id'), span.get('class'), ' '.join(i.get('src') for i in span.iter('img')))\n";
    write_file(scratch / "check.py", check);
    std::string figures;
    ASSERT_EQ(testsupport::run_command("/usr/bin/python3 " + testsupport::shell_quote(scratch / "check.py") + " " +
                                           testsupport::shell_quote(folder + "/t.html") + " 2>&1",
                                       &figures),
              0)
        << figures;
    EXPECT_EQ(figures,
              "bladeToBladeViewT-1-1-1-1 image fit print images/bladeToBladeViewT-1-1-1-1.png\n"
              "bladeToBladeViewT-1-1-1-1-large lightbox images/bladeToBladeViewT-1-1-1-1-large.png\n"
              "circMeanT-1-1-1 image fit print images/circMeanT-1-1-1.png\n"
              "circMeanT-1-1-1-large lightbox images/circMeanT-1-1-1-large.png\n");

    // Unchanged results: no view is rendered again, but for the one missing size of a circumferential mean.
    const auto small = std::filesystem::last_write_time(dir + "/figures/circMeanT-1-1-1.png");
    const auto steady = std::filesystem::last_write_time(dir + "/figures/circMean-1-1-1-large.png");
    const auto blade = std::filesystem::last_write_time(dir + "/figures/bladeToBladeViewT-1-1-1-1.png");
    std::filesystem::remove(dir + "/figures/circMeanT-1-1-1-large.png");
    for (const char* log : {"/logRun/pvbatch-out-circMean-1-1-1.log", "/logRun/pvbatch-out-circMean-1-1-1-large.log"})
        std::filesystem::remove(dir + log);
    ASSERT_EQ(duvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-report"}, scratch / "again.log", {{"DISPLAY", ""}}), 0)
        << read_file(scratch / "again.log");
    const std::string again = read_file(scratch / "again.log");
    EXPECT_EQ(count(again, "Report DONE!"), 2u);
    EXPECT_FALSE(has(again, " * render circ mean view")) << "the message belongs to size 1, up to date\n" << again;
    EXPECT_FALSE(has(again, " * render blade-to-blade view")) << again;
    EXPECT_EQ(std::filesystem::last_write_time(dir + "/figures/circMeanT-1-1-1.png"), small);
    EXPECT_EQ(std::filesystem::last_write_time(dir + "/figures/circMean-1-1-1-large.png"), steady);
    EXPECT_EQ(std::filesystem::last_write_time(dir + "/figures/bladeToBladeViewT-1-1-1-1.png"), blade);
    EXPECT_FALSE(std::filesystem::exists(dir + "/logRun/pvbatch-out-circMean-1-1-1.log")) << "no size 1 was rendered";
    EXPECT_TRUE(std::filesystem::exists(dir + "/logRun/pvbatch-out-circMean-1-1-1-large.log"));
    EXPECT_EQ(pngSize(dir + "/figures/circMeanT-1-1-1-large.png"), std::make_pair(2400u, 800u))
        << read_file(dir + "/logRun/pvbatch-err-circMean-1-1-1-large.log");
    EXPECT_EQ(read_file(folder + "/images/circMeanT-1-1-1-large.png"), read_file(dir + "/figures/circMeanT-1-1-1-large.png"));
}

namespace {

// The times of a table (its first column), comment lines left out.
std::vector<double> tableTimes(const std::string& path)
{
    std::vector<double> times;
    for (const auto& row : numberRows(path))
        if (!row.empty()) times.push_back(row[0]);
    return times;
}

std::string listed(const std::vector<double>& values)
{
    std::ostringstream out;
    out.precision(10);
    for (double v : values) out << v << "\n";
    return out.str();
}

}  // namespace

// Two transient points of the example beside a speedline without points, through the program: the
// setup warns that the points are shorter than the statistics window, every table of a point and
// every merged table has one row per time, in increasing order, the transient charts' windows are
// the function objects' windows in seconds, and the empty speedline is passed over without a warning.
TEST(ReportExample, TransientTablesChartsAndASpeedlineWithoutPoints)
{
    for (const char* program : {"Duvane", "incSteadySolver", "incTransientSolver", "meshStage", "gridUnion"})
        if (!std::filesystem::exists(binDir + program)) GTEST_SKIP() << program << " is not built";
    testsupport::ScratchDir scratch("duvane-report-tables");
    const std::string setup = exampleVariant(scratch, "3 3", {
        {"\ntransient [^\n]*", "\ntransient yes\ntimeStep constant\ndeltaT 0.0001_s"},
        {"\nnumberOfSpeedlines [^\n]*", "\nnumberOfSpeedlines 2\n2_numberOfPoints 0\n2_iterations"},
        {"\n1_numberOfPoints [^\n]*", "\n1_numberOfPoints 2\n1_transientTimes 0.0003_s 0.0003_s"},
        {"\n(2_referenceFrame-angularVelocity) [^\n]*", "\n$1 1500_RPM 1500_RPM"},
    }, "tables.nyra");
    const std::string dir = scratch / "c";
    ASSERT_EQ(duvane({"-setup", setup, "-dir", dir, "-write", "-exec", "-report"}, scratch / "c.log",
                     {{"DISPLAY", ""}}),
              0)
        << read_file(scratch / "c.log");
    const std::string out = read_file(scratch / "c.log");
    EXPECT_EQ(count(out, "Report DONE!"), 2u) << out;
    // One revolution at 1500 RPM.
    EXPECT_TRUE(has(out, "Warning: The transient window of 0.04 s (keyword \"transientWindow\") is longer than "
                         "half of transient points #1 (0.0003 s) and #2 (0.0003 s) of speedline 1"))
        << out;
    EXPECT_FALSE(has(out, "/logs/2_")) << out;
    EXPECT_FALSE(has(out, "Failed to open file")) << out;

    // Each point's tables: the solver's rows of 0.0001 to 0.0003 s, the last one not repeated.
    for (const char* point : {"1_1", "1_2"})
        for (const char* table : {"efficiency-0/0/efficiency", "forces-0/0/NYRAForceCoeffs", "duct-in/0/interfaces",
                                  "duct-to-rotor/0/interfaces", "rotor-from-duct/0/interfaces",
                                  "rotor-out/0/interfaces"}) {
            SCOPED_TRACE(std::string(point) + " " + table);
            const std::string stem = dir + "/transient/" + point + "/postProcessing/" + table;
            const auto times = tableTimes(stem + ".csv");
            ASSERT_EQ(times.size(), 3u) << listed(times);
            for (size_t r = 0; r < times.size(); ++r) EXPECT_NEAR(times[r], 0.0001 * (r + 1), 1e-12);
            EXPECT_EQ(tableTimes(stem + "-final.csv"), std::vector<double>{0.0003});
        }
    // Merged over both points: the second point's times follow the first's.
    for (const char* table : {"efficiency-0/1/efficiency.csv", "forces-0/1/NYRAForceCoeffs.csv",
                              "rotor-out/1/interfaces.csv"}) {
        SCOPED_TRACE(table);
        const auto times = tableTimes(dir + "/postProcessing/merged-transient/" + table);
        ASSERT_EQ(times.size(), 6u) << listed(times);
        for (size_t r = 0; r + 1 < times.size(); ++r) EXPECT_LT(times[r], times[r + 1]) << listed(times);
        EXPECT_NEAR(times.back(), 0.0006, 1e-12);
    }

    // The report's averages of a point cover the newest half of its time (0.00015 to 0.0003 s: its
    // last two rows), whatever its function objects' window: each final row's average columns are
    // the means of those rows' values in the point's own table.
    for (const char* table : {"efficiency-0/1/efficiency", "forces-0/1/NYRAForceCoeffs", "rotor-out/1/interfaces"}) {
        SCOPED_TRACE(table);
        const auto finals = numberRows(dir + "/postProcessing/merged-transient/" + table + "-final.csv");
        ASSERT_EQ(finals.size(), 2u);
        const std::string own = std::string(table).substr(0, std::string(table).find('/')) + "/0/" +
                                std::string(table).substr(std::string(table).rfind('/') + 1) + ".csv";
        for (int p = 1; p <= 2; ++p) {
            const auto rows = numberRows(dir + "/transient/1_" + std::to_string(p) + "/postProcessing/" + own);
            ASSERT_EQ(rows.size(), 3u);
            int compared = 0;
            for (size_t c = 2; c < finals[p - 1].size() && c < rows[1].size(); c += 2) {
                const double mean = 0.5 * (rows[1][c - 1] + rows[2][c - 1]);
                EXPECT_NEAR(finals[p - 1][c], mean, 1e-6 * std::max(1.0, std::fabs(mean))) << "point " << p << " column " << c;
                ++compared;
            }
            EXPECT_GT(compared, 2);
        }
    }

    // The function objects average over their window of 0.04 s; the charts, as the report's
    // averages, over the newest half of each point, which is shorter.
    const std::string window = [&] {
        std::smatch m;
        const std::string fun = read_file(dir + "/transient/1_1/system/efficiency-0.fun");
        return std::regex_search(fun, m, std::regex("transientWindow\\s+([^;]+);")) ? m[1].str() : "<none>";
    }();
    EXPECT_EQ(window, "0.04");
    for (const char* chart : {"efficiencyT", "plotFlowRateT", "torqueT", "totalPressureDifferenceT"}) {
        const std::string script = read_file(dir + "/figures/" + chart + ".gp");
        EXPECT_EQ(count(script, "\n    window = 0.5*(xmax - xmin)\n"), 2u) << chart;
        EXPECT_EQ(count(script, "\n    window = "), 2u) << chart;
        EXPECT_EQ(pngSize(dir + "/figures/" + chart + "-1.png"), std::make_pair(640u, 480u)) << chart;
        EXPECT_EQ(pngSize(dir + "/figures/" + chart + "-1-large.png"), std::make_pair(1280u, 960u)) << chart;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir + "/logRun"))
        if (entry.path().filename().string().rfind("gnuplot-err-", 0) == 0)
            EXPECT_EQ(read_file(entry.path().string()), "") << entry.path();
    if (const char* keep = std::getenv("DUVANE_KEEP_CHARTS"))
        for (const char* chart : {"efficiencyT-1.png", "efficiencyT-1-large.png", "torqueT-1.png"})
            std::filesystem::copy_file(dir + "/figures/" + chart, std::string(keep) + "/" + chart,
                                       std::filesystem::copy_options::overwrite_existing);
}

// A compressible and a heat-transfer gas on the example's geometry: the residual chart draws the
// energy equation's series, the enthalpy h that both steady solvers solve and log, and no chart
// of the report leaves gnuplot anything to complain about.
TEST(ReportExample, EnergyResidualsOfTheGasModels)
{
    for (const char* program : {"Duvane", "compSteadySolver", "heatSteadySolver", "meshStage", "gridUnion"})
        if (!std::filesystem::exists(binDir + program)) GTEST_SKIP() << program << " is not built";
    for (const char* model : {"compressible", "heatTransfer"}) {
        SCOPED_TRACE(model);
        testsupport::ScratchDir scratch("duvane-report-energy");
        const std::string physics = std::string("\nphysicalModel ") + model +
                                    "\nreferenceTemperature 293_K\ninitialTemperature 293_K\n"
                                    "1_inletBoundaryCondition-1_totalTemperature 293_K 293_K";
        const std::string setup = exampleVariant(scratch, "3 3", {
            {"\nphysicalModel [^\n]*", physics.c_str()},
            {"\n(1_outletBoundaryCondition-1_fixedPressure) [^\n]*", "\n$1 101325_Pa 101325_Pa"},
            {"\ninitialPressure [^\n]*", "\ninitialPressure 101325_Pa"},
        }, "gas.nyra");
        const std::string dir = scratch / "g";
        ASSERT_EQ(duvane({"-setup", setup, "-dir", dir, "-write", "-exec", "-report"}, scratch / "g.log",
                         {{"DISPLAY", ""}}),
                  0)
            << read_file(scratch / "g.log");
        const std::string out = read_file(scratch / "g.log");
        EXPECT_TRUE(has(out, "Report DONE!")) << out;
        EXPECT_FALSE(has(out, "Plotting was not successful")) << out;
        // The solver's energy series: one residual per iteration of both points.
        EXPECT_EQ(numberRows(dir + "/logs/1_h").size(), 6u) << read_file(dir + "/logs/1_h");
        const std::string script = read_file(dir + "/figures/residuum.gp");
        EXPECT_TRUE(has(script, "sprintf(\"logs/%d_h\",SPEEDLINE) using 1:2")) << script;
        EXPECT_FALSE(has(script, "logs/%d_T\"")) << script;
        EXPECT_EQ(pngSize(dir + "/figures/residuum-1.png"), std::make_pair(640u, 480u));
        size_t logs = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir + "/logRun"))
            if (entry.path().filename().string().rfind("gnuplot-err-", 0) == 0) {
                ++logs;
                EXPECT_EQ(read_file(entry.path().string()), "") << entry.path();
            }
        EXPECT_GT(logs, 10u);
    }
}

// The example without its "averagingWindow 20": the default window of 100 iterations is longer than
// its points of 80, so the reported averages cover the newest half of each point (said in a
// warning), never its first iterations. They agree within 1 % with the example's own window of 20
// (run beside it) and with the mean of the point's last 40 rows of the written table, and lie among
// those rows' values, below 1.
TEST(ReportExample, AWindowLongerThanThePointsReportsTheirConvergedEnd)
{
    if (!programsBuilt()) GTEST_SKIP() << "the programs are not built";
    testsupport::ScratchDir scratch("duvane-report-window");
    const std::string example = std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan";
    std::filesystem::copy(example + "/geometry", scratch / "geometry", std::filesystem::copy_options::recursive);
    const std::string text = read_file(example + "/axialFan.nyra");
    ASSERT_TRUE(has(text, "\naveragingWindow 20\n"));
    write_file(scratch / "window20.nyra", text);
    write_file(scratch / "default.nyra", std::regex_replace(text, std::regex("\naveragingWindow 20\n"), "\n"));
    int codes[2] = {-1, -1};
    std::thread beside([&] {
        codes[0] = duvane({"-setup", scratch / "window20.nyra", "-dir", scratch / "w", "-write", "-exec", "-report"},
                          scratch / "w.log", {{"DISPLAY", ""}});
    });
    codes[1] = duvane({"-setup", scratch / "default.nyra", "-dir", scratch / "d", "-write", "-exec", "-report"},
                      scratch / "d.log", {{"DISPLAY", ""}});
    beside.join();
    ASSERT_EQ(codes[0], 0) << read_file(scratch / "w.log");
    ASSERT_EQ(codes[1], 0) << read_file(scratch / "d.log");
    const std::string out = read_file(scratch / "d.log");
    EXPECT_TRUE(has(out, "Report successfully done."));
    EXPECT_TRUE(has(out, "Warning: The averaging window of 100 iterations (keyword \"averagingWindow\") is longer "
                         "than half of points #1 (80 iterations) and #2 (80 iterations) of speedline 1: the reported "
                         "averages of each cover the last half of its iterations (41 to 80 of #1 and 41 to 80 of #2), "
                         "never its start."))
        << out;

    const auto reported = [&](const std::string& dir) {
        return tagValues(
            read_file(scratch / (dir + "/report-steadystate-" + dir + "-efficiency1/data/report-data.xml")),
            "efficiencyAvg");
    };
    const auto window20 = reported("w"), byDefault = reported("d");
    ASSERT_EQ(window20.size(), 2u);
    ASSERT_EQ(byDefault.size(), 2u);
    // Every iteration's efficiency (column 2) of both points, iterations 1 to 160.
    const auto rows = numberRows(scratch / "d/postProcessing/merged-stationary/efficiency-0/1/efficiency.csv");
    ASSERT_EQ(rows.size(), 160u);
    for (size_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p + 1);
        double sum = 0, low = 1e300, high = -1e300;
        for (size_t i = 80 * p + 40; i < 80 * (p + 1); ++i) {
            EXPECT_EQ(rows[i][0], double(i + 1));
            sum += rows[i][1];
            low = std::min(low, rows[i][1]);
            high = std::max(high, rows[i][1]);
        }
        // Far off either way: from rest the flow's and the shaft's power need not share their sign.
        EXPECT_GT(std::fabs(rows[80 * p][1]), 1.0) << "the point's first iteration is far off";
        EXPECT_NEAR(byDefault[p], sum / 40, 1e-4 * sum / 40);
        EXPECT_GE(byDefault[p], low);
        EXPECT_LE(byDefault[p], high);
        EXPECT_GT(byDefault[p], 0.0);
        EXPECT_LT(byDefault[p], 1.0);
        EXPECT_NEAR(byDefault[p], window20[p], 0.01 * window20[p]);
    }
}

// A rotating frame at rest: the efficiency object divides by a power of 0 and writes no rows. Its
// twelve charts are skipped with one warning that names them and the reason the solver log gives;
// gnuplot never fails, and the report is done. A chart that gnuplot fails to draw from its data
// fails the report step: the page is made, the error names the chart, the program exits with 1.
TEST(ReportExample, ChartsWithoutDataAreSkippedAndAFailedChartFailsTheReport)
{
    if (!programsBuilt()) GTEST_SKIP() << "the programs are not built";
    testsupport::ScratchDir scratch("duvane-report-rest");
    const std::string setup = exampleVariant(
        scratch, "5 5", {{"\n2_referenceFrame-angularVelocity [^\n]*", "\n2_referenceFrame-angularVelocity -0_RPM"}},
        "rest.nyra");
    const std::string dir = scratch / "r";
    ASSERT_EQ(duvane({"-setup", setup, "-dir", dir, "-write", "-exec", "-report"}, scratch / "r.log", {{"DISPLAY", ""}}),
              0)
        << read_file(scratch / "r.log");
    const std::string out = read_file(scratch / "r.log");
    EXPECT_FALSE(has(out, "Execution failed.")) << out;
    EXPECT_FALSE(has(out, "Error")) << out;
    EXPECT_TRUE(has(out, "Report successfully done.")) << out;
    EXPECT_EQ(count(out, "hold no rows"), 1u) << out;
    const std::regex warning("Warning: The tables of \"postProcessing/merged-stationary/efficiency-0/1\" hold no rows "
                             "\\(the solver log \"[^\"]*/logRun/solve-out-02-incSteadySolver-1.log\" says: Atempt to "
                             "divide by zero: power = 0\\. Function object efficiency-0 for this timestep will be "
                             "skiped\\.\\): the charts ([^\n]*) of speedline 1 are skipped\\.\n");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(out, match, warning)) << out;
    const std::string charts = match[1];
    for (const char* chart : {"\"efficiency\"", "\"flowRateVsEfficiency\"", "\"torque\"", "\"plotFlowRate\"",
                              "\"totalPressureDifference\"", "\"axialForce\""})
        EXPECT_TRUE(has(charts, chart)) << chart << " in " << charts;
    EXPECT_EQ(count(charts, "\""), 24u) << charts;
    EXPECT_FALSE(has(charts, "residuum") || has(charts, "forces")) << "charts with data are drawn";
    EXPECT_EQ(pngSize(dir + "/figures/residuum-1.png"), std::make_pair(640u, 480u));
    EXPECT_EQ(pngSize(dir + "/figures/forces-1.png"), std::make_pair(640u, 480u));
    EXPECT_FALSE(std::filesystem::exists(dir + "/figures/efficiency-1.png"));

    // gnuplot fails on the residual chart, which has its data: the report says so and fails.
    testsupport::ScratchDir bin("duvane-failing-gnuplot");
    write_file(bin / "gnuplot", "#!/bin/sh\ncase \"$2\" in figures/residuum.gp) echo 'no such terminal' >&2; "
                                "exit 1;; esac\nexec /usr/bin/gnuplot \"$@\"\n");
    std::filesystem::permissions(bin / "gnuplot", std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    EXPECT_EQ(duvane({"-setup", setup, "-dir", dir, "-report"}, scratch / "again.log",
                     {{"DISPLAY", ""}, {"PATH", bin.path() + ":" + path}}),
              1);
    const std::string again = read_file(scratch / "again.log");
    EXPECT_TRUE(has(again, "Error: The chart \"residuum\" of speedline 1 could not be drawn: gnuplot failed (see \"" +
                               dir + "/logRun/gnuplot-err-residuum-png.log\").")) << again;
    EXPECT_TRUE(has(again, "lacks 1 chart that could not be drawn: \"residuum\".")) << again;
    EXPECT_TRUE(has(again, "Report creation FAILED!")) << again;
    EXPECT_FALSE(has(again, "successfully done")) << again;
    EXPECT_FALSE(has(again, "Execution failed.")) << again;
    EXPECT_TRUE(std::filesystem::exists(dir + "/report-steadystate-r-efficiency1/r.html"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/figures/residuum-1.png"));
}

namespace {

// The spans of the points of speedline 1 that the averaging-window warnings of a log name:
// point number to its first and last averaged iteration (counted within the point).
std::map<int, std::pair<int, int>> namedSpans(const std::string& out)
{
    std::map<int, std::pair<int, int>> spans;
    std::istringstream lines(out);
    for (std::string text; std::getline(lines, text);) {
        if (!has(text, "averagingWindow") && !has(text, "unconverged start")) continue;
        if (!has(text, " of speedline 1")) continue;
        std::smatch m;
        // One point: "point #1 of speedline 1 (80 iterations): ... its iterations 41 to 80";
        // "Point #1 of speedline 1 (3 iterations) ... its iterations 2 to 3" or "its iteration 1".
        if (std::regex_search(text, m, std::regex("[Pp]oint #(\\d+) of speedline 1 .* its iterations? (\\d+)(?: to (\\d+))?[,.]"))) {
            const int last = std::stoi(m[3].matched ? m[3].str() : m[2].str());
            spans[std::stoi(m[1])] = {std::stoi(m[2]), last};
            continue;
        }
        // Several: "... (41 to 80 of #1 and 41 to 80 of #2) ..." or "iterations 1 of #1 and 1 of #2".
        const std::regex each("(\\d+)(?: to (\\d+))? of #(\\d+)");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), each); it != std::sregex_iterator(); ++it) {
            const int first = std::stoi((*it)[1]);
            spans[std::stoi((*it)[3])] = {first, (*it)[2].matched ? std::stoi((*it)[2]) : first};
        }
    }
    return spans;
}

// The mean efficiency (column 2) of iterations first to last of a point that starts after
// iteration start, from the rows of a table whose first column is the iteration.
double efficiencyMean(const std::vector<std::vector<double>>& rows, int start, int first, int last)
{
    double sum = 0;
    int n = 0;
    for (const auto& row : rows)
        if (row.size() > 1 && row[0] >= start + first && row[0] <= start + last) {
            sum += row[1];
            ++n;
        }
    return n == last - first + 1 ? sum / n : std::nan("");
}

// A directory of links to every program of the search path but gnuplot.
std::string pathWithout(const std::string& dir, const std::string& program)
{
    std::filesystem::create_directories(dir);
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    for (std::string entry; std::getline(path, entry, ':');) {
        std::error_code ec;
        for (const auto& file : std::filesystem::directory_iterator(entry, ec)) {
            const std::string name = file.path().filename().string();
            if (name == program || std::filesystem::exists(dir + "/" + name)) continue;
            std::filesystem::create_symlink(file.path(), dir + "/" + name, ec);
        }
    }
    return dir;
}

}  // namespace

// Every window on the example's points of 80 iterations: a window longer than half a point is
// shortened to that half, with a warning naming the iterations, and every reported efficiency is
// the mean of the rows the warning names (or of the window's last rows) in the efficiency object's
// own table, within the range of the converged halves. The case is meshed once; the runs with
// windows of 79 and 20 are calculated, the first reported again with the windows 40 to 100 and
// none, whose averages cover the same rows.
// Points of 1 and 3 iterations report their unconverged starts, said in the warning and beside
// their values on the page; a speed of 1e-30 RPM gives no efficiency, as at rest, for the fan and
// the propeller; a point ended early (by the skip range that the convergence check sets) is said
// to average the newest half of the rows it wrote; the run of window 20 reported again with 100
// takes the new window throughout; without gnuplot one warning names it and the page is made
// without charts.
TEST(ReportExample, EveryWindowReportsTheMeanOfTheRowsItsWarningNames)
{
    if (!programsBuilt()) GTEST_SKIP() << "the programs are not built";
    testsupport::ScratchDir scratch("duvane-report-windows");
    const std::string example = std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan";
    std::filesystem::copy(example + "/geometry", scratch / "geometry", std::filesystem::copy_options::recursive);
    const std::string text = read_file(example + "/axialFan.nyra");
    ASSERT_TRUE(has(text, "\n1_iterations 80 80\n") && has(text, "\naveragingWindow 20\n"));
    const auto variant = [&](const std::string& name, const std::string& iterations, const std::string& window,
                             const std::string& speed = "") {
        std::string t = std::regex_replace(text, std::regex("\n1_iterations [^\n]*"), "\n1_iterations " + iterations);
        t = std::regex_replace(t, std::regex("\naveragingWindow 20\n"), window.empty() ? "\n" : "\naveragingWindow " + window + "\n");
        if (!speed.empty())
            t = std::regex_replace(t, std::regex("\n2_referenceFrame-angularVelocity [^\n]*"),
                                   "\n2_referenceFrame-angularVelocity " + speed);
        write_file(scratch / (name + ".nyra"), t);
        return scratch / (name + ".nyra");
    };
    ASSERT_EQ(duvane({"-setup", variant("w79", "80 80", "79"), "-dir", scratch / "mesh", "-write", "-mesh"},
                     scratch / "mesh.log", {{"DISPLAY", ""}}),
              0)
        << read_file(scratch / "mesh.log");
    struct Run
    {
        std::string name, setup;
        int code = -1;
    };
    std::vector<Run> runs = {{"w79", scratch / "w79.nyra"},
                             {"w20", variant("w20", "80 80", "20")},
                             {"one", variant("one", "1 1", "")},
                             {"three", variant("three", "3 3", "20")},
                             {"still", variant("still", "5 5", "20", "1e-30_RPM")},
                             {"conv", variant("conv", "400 3", "60")},
                             {"prop", variant("prop", "5 5", "20", "1e-30_RPM")}};
    write_file(scratch / "prop.nyra",
               std::regex_replace(read_file(scratch / "prop.nyra"), std::regex("\ntype [^\n]*"), "\ntype propeller"));
    // Each run on a copy of the mesh, four at a time.
    for (size_t begin = 0; begin < runs.size(); begin += 4) {
        std::vector<std::thread> threads;
        for (size_t k = begin; k < std::min(runs.size(), begin + 4); ++k) {
            Run& run = runs[k];
            std::filesystem::copy(scratch / "mesh", scratch / run.name, std::filesystem::copy_options::recursive);
            threads.emplace_back([&scratch, &run] {
                run.code = duvane({"-setup", run.setup, "-dir", scratch / run.name, "-write", "-calc", "-report"},
                                  scratch / (run.name + ".log"), {{"DISPLAY", ""}});
            });
            // "conv": its first point is ended early after 65 of its 400 iterations, as the
            // convergence check ends it: the solver rereads the skip range it gets in fvSolution.
            if (run.name == "conv")
                threads.emplace_back([&scratch, &run] {
                    const std::string dir = scratch / run.name;
                    const auto solverLog = [&dir] {
                        std::error_code ec;
                        for (const auto& entry : std::filesystem::directory_iterator(dir + "/logRun", ec))
                            if (startsWith(entry.path().filename().string(), "solve-out-") &&
                                endsWith(entry.path().string(), "-incSteadySolver-1.log"))
                                return entry.path().string();
                        return std::string();
                    };
                    for (int i = 0; i < 60000 && run.code < 0; ++i) {
                        const std::string log = solverLog();
                        if (!log.empty() && has(read_file(log), "\nTime = 65\n")) {
                            const std::string solution = read_file(dir + "/system/fvSolution");
                            write_file(dir + "/system/fvSolution",
                                       solution + "\nearlyTermination\n{\n    skip ((65 400));\n}\n");
                            return;
                        }
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    }
                });
        }
        for (auto& thread : threads) thread.join();
    }
    for (const Run& run : runs) ASSERT_EQ(run.code, 0) << run.name << "\n" << read_file(scratch / (run.name + ".log"));

    const auto reported = [&](const std::string& dir) {
        return tagValues(read_file(scratch / (dir + "/report-steadystate-" + dir + "-efficiency1/data/report-data.xml")),
                         "efficiencyAvg");
    };
    // The efficiency object's own table: iterations 1 to 160, both points.
    const auto rows = numberRows(scratch / "w79/postProcessing/efficiency-0/0/efficiency.csv");
    ASSERT_EQ(rows.size(), 160u);
    const std::pair<const char*, std::string> windows[] = {{"79", ""}, {"40", "40"}, {"60", "60"}, {"75", "75"},
                                                           {"80", "80"}, {"100", "100"}, {"none", ""}};
    for (const auto& [name, window] : windows) {
        SCOPED_TRACE(name);
        std::string out = read_file(scratch / "w79.log");
        if (std::string(name) != "79") {
            const std::string log = scratch / ("report-" + std::string(name) + ".log");
            ASSERT_EQ(duvane({"-setup", variant(std::string("r") + name, "80 80", window), "-dir", scratch / "w79",
                              "-lightReport"},
                             log, {{"DISPLAY", ""}}),
                      0)
                << read_file(log);
            out = read_file(log);
        }
        const auto values = reported("w79");
        ASSERT_EQ(values.size(), 2u);
        const auto spans = namedSpans(out);
        // A window of 40 is the half itself: no warning, its last 40 rows.
        EXPECT_EQ(spans.size(), std::string(name) == "40" ? 0u : 2u) << out;
        for (int p = 1; p <= 2; ++p) {
            SCOPED_TRACE(p);
            const auto span = spans.count(p) ? spans.at(p) : std::make_pair(41, 80);
            EXPECT_EQ(span, std::make_pair(41, 80));
            EXPECT_NEAR(values[p - 1], efficiencyMean(rows, 80 * (p - 1), span.first, span.second), 1e-5 * values[p - 1]);
            EXPECT_GE(values[p - 1], 0.477);
            EXPECT_LE(values[p - 1], 0.536);
        }
    }

    // A window of 20, a quarter of the points: no warning, the last 20 rows of each point.
    {
        const std::string out = read_file(scratch / "w20.log");
        EXPECT_TRUE(namedSpans(out).empty()) << out;
        const auto values = reported("w20");
        const auto own = numberRows(scratch / "w20/postProcessing/efficiency-0/0/efficiency.csv");
        ASSERT_EQ(values.size(), 2u);
        ASSERT_EQ(own.size(), 160u);
        for (int p = 1; p <= 2; ++p) {
            EXPECT_NEAR(values[p - 1], efficiencyMean(own, 80 * (p - 1), 61, 80), 1e-5 * values[p - 1]) << p;
            EXPECT_GE(values[p - 1], 0.477) << p;
            EXPECT_LE(values[p - 1], 0.536) << p;
        }
    }

    // The run of window 20 reported again with the setup's window of 100: the warning, the values,
    // the tables' running means and the chart scripts all take the setup's window, the last half.
    {
        const std::string log = scratch / "w20-100.log";
        ASSERT_EQ(duvane({"-setup", variant("r100", "80 80", "100"), "-dir", scratch / "w20", "-lightReport"}, log,
                         {{"DISPLAY", ""}}),
                  0)
            << read_file(log);
        const std::string out = read_file(log);
        const auto spans = namedSpans(out);
        const auto values = reported("w20");
        const auto own = numberRows(scratch / "w20/postProcessing/efficiency-0/0/efficiency.csv");
        const auto merged = numberRows(scratch / "w20/postProcessing/merged-stationary/efficiency-0/1/efficiency.csv");
        ASSERT_EQ(values.size(), 2u);
        ASSERT_EQ(merged.size(), 160u);
        for (int p = 1; p <= 2; ++p) {
            SCOPED_TRACE(p);
            ASSERT_TRUE(spans.count(p)) << out;
            EXPECT_EQ(spans.at(p), std::make_pair(41, 80));
            const double mean = efficiencyMean(own, 80 * (p - 1), 41, 80);
            EXPECT_NEAR(values[p - 1], mean, 1e-5 * mean);
            EXPECT_GT(std::fabs(values[p - 1] - efficiencyMean(own, 80 * (p - 1), 61, 80)), 1e-4 * mean)
                << "the run's own window of 20";
            // The running mean at the point's end is the report's value; the one at its 30th
            // iteration averages the newest half so far, iterations 16 to 30.
            EXPECT_NEAR(merged[80 * p - 1][2], mean, 1e-5 * mean);
            const double early = efficiencyMean(own, 80 * (p - 1), 16, 30);
            EXPECT_NEAR(merged[80 * (p - 1) + 29][2], early, 1e-5 * std::fabs(early));
        }
        const std::string chart = read_file(scratch / "w20/figures/efficiency.gp");
        EXPECT_FALSE(has(chart, "window = 20\n")) << chart;
        EXPECT_TRUE(has(chart, "window = (xmax - xmin < 4 ? 2 : 0.5*(xmax - xmin))")) << chart;
    }

    // A point ended early: the warning names the rows that ran, and the reported value is the mean
    // of the newest half of them.
    {
        const std::string out = read_file(scratch / "conv.log");
        const auto table = numberRows(scratch / "conv/postProcessing/efficiency-0/0/efficiency.csv");
        std::vector<double> point1;
        for (const auto& row : table)
            if (row[0] >= 1 && row[0] <= 400) point1.push_back(row[1]);
        const int K = static_cast<int>(point1.size());
        ASSERT_GT(K, 61);
        ASSERT_LT(K, 119) << "the point ran too long for the window to reach into its first half";
        EXPECT_FALSE(has(out, "of point #2")) << "point 2 ran its iterations";
        const int c = (K + 1) / 2;
        EXPECT_TRUE(has(out, "Warning: The averaging window of 60 iterations (keyword \"averagingWindow\") is longer "
                             "than half of the iterations that ran of point #1 (" + std::to_string(K) +
                                 " of 400 iterations: its newest " + std::to_string(c) + " rows)"))
            << out;
        double sum = 0;
        for (int k = K - c; k < K; ++k) sum += point1[k];
        const auto values = reported("conv");
        ASSERT_EQ(values.size(), 2u);
        EXPECT_NEAR(values[0], sum / c, 1e-5 * std::fabs(sum / c));
    }

    // Points too short to leave out their starts: the warning says what their values are, and
    // the page says so beside them.
    for (const char* name : {"one", "three"}) {
        SCOPED_TRACE(name);
        const std::string out = read_file(scratch / (std::string(name) + ".log"));
        const int n = std::string(name) == "one" ? 1 : 3;
        EXPECT_TRUE(has(out, "Warning: Points #1 (" + std::to_string(n) + (n == 1 ? " iteration" : " iterations") +
                                 ") and #2 (" + std::to_string(n) + (n == 1 ? " iteration" : " iterations") +
                                 ") of speedline 1 are too short for averages that leave out their starts (their "
                                 "first 10 iterations): their reported values, the means of iterations "))
            << out;
        EXPECT_FALSE(has(out, "never its start")) << out;
        const auto spans = namedSpans(out);
        const auto table = numberRows(scratch / (std::string(name) + "/postProcessing/efficiency-0/0/efficiency.csv"));
        const auto values = reported(name);
        ASSERT_EQ(values.size(), 2u);
        for (int p = 1; p <= 2; ++p) {
            ASSERT_TRUE(spans.count(p)) << out;
            EXPECT_EQ(spans.at(p), std::make_pair(n == 1 ? 1 : 2, n));
            EXPECT_NEAR(values[p - 1], efficiencyMean(table, n * (p - 1), spans.at(p).first, spans.at(p).second),
                        1e-5 * std::fabs(values[p - 1]));
        }
        const std::string folder = scratch / (std::string(name) + "/report-steadystate-" + name + "-efficiency1");
        const std::string data = read_file(folder + "/data/report-data.xml");
        EXPECT_EQ(count(data, n == 1 ? "<unconvergedStart>1</unconvergedStart>" : "<unconvergedStart>2 to 3</unconvergedStart>"), 2u);
        const std::string page = read_file(folder + "/" + name + ".html");
        EXPECT_GE(count(page, n == 1 ? "unconverged start: iteration 1 averaged"
                                     : "unconverged start: iterations 2 to 3 averaged"),
                  2u)
            << page;
    }
    EXPECT_FALSE(has(read_file(scratch / "w79/report-steadystate-w79-efficiency1/w79.html"), "unconverged start"));

    // The points of 3 iterations reported again with a window of 1: the note and the value are both
    // iteration 3's.
    {
        const std::string log = scratch / "three-1.log";
        ASSERT_EQ(duvane({"-setup", variant("three1", "3 3", "1"), "-dir", scratch / "three", "-lightReport"}, log,
                         {{"DISPLAY", ""}}),
                  0)
            << read_file(log);
        const auto table = numberRows(scratch / "three/postProcessing/efficiency-0/0/efficiency.csv");
        const auto values = reported("three");
        ASSERT_EQ(values.size(), 2u);
        for (int p = 1; p <= 2; ++p)
            EXPECT_NEAR(values[p - 1], efficiencyMean(table, 3 * (p - 1), 3, 3), 1e-5 * std::fabs(values[p - 1])) << p;
        const std::string page = read_file(scratch / "three/report-steadystate-three-efficiency1/three.html");
        EXPECT_GE(count(page, "unconverged start: iteration 3 averaged"), 2u) << page;
    }

    // A shaft power zero against the flow power: no efficiency, as at rest.
    {
        const std::string out = read_file(scratch / "still.log");
        EXPECT_EQ(count(out, "hold no rows"), 1u) << out;
        EXPECT_TRUE(has(out, "Atempt to divide by zero: power = 0.")) << out;
        EXPECT_TRUE(has(read_file(scratch / "still/report-steadystate-still-efficiency1/data/report-data.xml"),
                        "<efficiencyAvg>N/A</efficiencyAvg>"));
        EXPECT_TRUE(numberRows(scratch / "still/postProcessing/efficiency-0/0/efficiency.csv").empty());
    }

    // A propeller at 1e-30 RPM: no coefficients and no efficiency, as at rest, said once; its rows
    // with its flows and forces all the same.
    {
        const std::string out = read_file(scratch / "prop.log");
        EXPECT_EQ(count(out, "hold no rows"), 0u) << out;
        EXPECT_EQ(count(out, "The propeller of speedline 1 turns at 1e-30 RPM (keyword "
                             "\"2_referenceFrame-angularVelocity\"), as at rest: its efficiency, advance ratio and "
                             "thrust and torque coefficients divide by its speed and are N/A at points #1 and #2"),
                  1u)
            << out;
        const std::string data = read_file(scratch / "prop/report-steadystate-prop-efficiency1/data/report-data.xml");
        for (const char* tag : {"efficiencyAvg", "advRatioAvg", "thrustCoeffAvg", "torqueCoeffAvg"})
            EXPECT_EQ(count(data, "<" + std::string(tag) + ">N/A</" + tag + ">"), 2u) << tag << "\n" << data;
        for (const char* tag : {"volFlowInAvg", "torqueAvg", "axialForceAvg"})
            for (double v : tagValues(data, tag)) EXPECT_TRUE(std::isfinite(v) && v != 0) << tag << "\n" << data;
        EXPECT_EQ(numberRows(scratch / "prop/postProcessing/efficiency-0/0/efficiency.csv").size(), 10u);
    }

    // Without gnuplot: one warning naming it, no chart tried, the page made.
    {
        const std::string bin = pathWithout(scratch / "bin", "gnuplot");
        const std::string log = scratch / "nognuplot.log";
        for (const auto& entry : std::filesystem::directory_iterator(scratch / "three/figures"))
            if (entry.path().extension() == ".png") std::filesystem::remove(entry.path());
        EXPECT_EQ(duvane({"-setup", scratch / "three.nyra", "-dir", scratch / "three", "-report"}, log,
                         {{"DISPLAY", ""}, {"PATH", bin}}),
                  0);
        const std::string out = read_file(log);
        EXPECT_EQ(count(out, "\"gnuplot\""), 1u) << out;
        EXPECT_FALSE(has(out, "gnuplot failed") || has(out, "gnuplot-err")) << out;
        EXPECT_TRUE(has(out, "Warning: The chart program \"gnuplot\" was not found on the search path (PATH): the "
                             "report is made without its charts."))
            << out;
        EXPECT_FALSE(has(out, "Plotting was not successful") || has(out, "could not be drawn")) << out;
        EXPECT_TRUE(has(out, "Report DONE!")) << out;
        const std::string folder = scratch / "three/report-steadystate-three-efficiency1";
        EXPECT_TRUE(std::filesystem::exists(folder + "/three.html"));
        // The chart places stay empty: no chart will come without gnuplot.
        EXPECT_EQ(read_file(folder + "/images/efficiency-1.png"), read_file(folder + "/images/empty.png"));
        EXPECT_NE(read_file(folder + "/images/efficiency-1.png"), read_file(folder + "/images/placeholder.png"));
    }
}
