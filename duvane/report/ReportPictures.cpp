// The chart step (solver-log split, gnuplot runs) and the image step (pvbatch renders, the
// component graph drawn by dot) of the report's point walk.
#include "report/ReportPictures.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <thread>
#include <filesystem>
#include <fstream>

#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "os/Process.hpp"
#include "report/ReportBody.hpp"
#include "report/ReportSetup.hpp"
#include "report/ReportStaging.hpp"
#include "runs/ResultTables.hpp"
#include "runs/TimeFolders.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/DuvaneJob.hpp"
#include "runtime/MessageStream.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace report;

namespace {

// Makes the pictures of a report while the report walks over speedlines s and points p, both
// counted from 1. The chart step finds the solver log of a point, has it split and lets gnuplot
// draw the charts of the speedline; the image step runs pvbatch for the views and dot for the
// component graph. Both share a ReportRun with the setup, the log counter, the job and its
// progress. Since the log counter advances with each log name built, the chart step has to follow
// the order in which the solver runs were numbered.
int many(const NYRAInputfile& setup) { return setup.processors > 1 ? 1 : 0; }
int surfaces(const NYRAInputfile& setup) { return setup.writeSurfaceQuantities ? 1 : 0; }

// A solver named in the setup wins unless it is empty or "default"; otherwise the physical model
// decides, and any value but 2 and 3 gives the incompressible name. solverLogName puts the result
// into the file name, so a changed name here means that existing logs are no longer found.
std::string stationarySolver(const NYRAInputfile& setup)
{
    if (!setup.solverSteadyState.empty() && setup.solverSteadyState != "default") return setup.solverSteadyState;
    return setup.physicalModel == 2 ? "compSteadySolver" : setup.physicalModel == 3 ? "heatSteadySolver" : "incSteadySolver";
}

std::string transientSolver(const NYRAInputfile& setup)
{
    if (!setup.solverTransient.empty() && setup.solverTransient != "default") return setup.solverTransient;
    // Cavitation is asked before the physical model, so a cavitating case with physicalModel 2
    // still gets "cavTransientSolver". The stationary choice has no such case.
    if (setup.multiphaseCavitation) return "cavTransientSolver";
    return setup.physicalModel == 2 ? "compTransientSolver"
           : setup.physicalModel == 3 ? "heatTransientSolver"
                                      : "incTransientSolver";
}

// A run without a job counts as running, so the loops that poll this go through to their end. With
// a job, clearing its flag makes them stop at the next check; a program already started is not
// ended from here.
bool running(const ReportRun& run) { return !run.job || run.job->running.load(); }

// The case's picture figures/<picture>, which a render may leave as it is while it is newer than
// what it shows.
std::string casePicture(const ReportRun& run, const std::string& picture)
{
    return run.caseDir + os::pathsep + "figures" + os::pathsep + picture;
}

// Where this run makes the picture figures/<picture> anew.
std::string newPicture(const ReportRun& run, const std::string& picture)
{
    return run.staging ? run.staging->figure(picture) : casePicture(run, picture);
}

// Moves the progress of the job by one item; without a job there is no progress to keep. The steps
// call it for skipped work too, since the total was set without knowing what would be skipped.
void advance(const ReportRun& run)
{
    if (run.job) run.job->progress.reportItemsDone += 1;
}

// One gnuplot run of a script in one size; false when it did not succeed. The runner's own
// report of a failure is kept back (the caller names the chart), except in verbose mode.
bool plot(ReportRun& run, const std::string& script, int s, int size)
{
    // Cuts the 8 characters of "figures/" and the 3 of ".gp": "figures/eta-1.gp" gives "eta-1".
    // For speedline 2 the pictures are then "eta-1-2.png" and "eta-1-2-large.png". A script path
    // of another form would be cut in the wrong places.
    const std::string base = script.substr(8, script.size() - 8 - 3);
    const std::string format = "png";
    const std::string picture = base + "-" + std::to_string(s) + (size == 1 ? "." : "-large.") + format;
    const std::string output = run.staging ? newPicture(run, picture) : "figures/" + picture;
    // The third script argument depends on the stage: the speedline number itself in a transient
    // run, the start of the speedline in a stationary one.
    const std::string arg3 = run.transient ? tostring(s) : tostring(speedlineStart(run.setup, s));
    if (!run.job) return false;
    // In verbose mode the runner's messages about a failed plot reach the session too.
    const bool verbose = std::getenv("DUVA_VERBOSE") != nullptr;
    // Must be matched by the attach call after the run under the same condition; a return put in
    // between would leave the job cut off from the session.
    if (!verbose) run.job->detachOutputFromSession();
    os::FailureReportHold hold;
    const bool ok = run.job->executeSerial(
        os::find_executable("gnuplot", ""),
        {"-c", script, tostring(run.efficiencyIndex), tostring(s), arg3, output, format, tostring(640 * size),
         tostring(480 * size)},
        run.env, run.caseDir, run.logDir + "all.log", "", run.logDir + "gnuplot-out-" + base + "-" + format + ".log",
        run.logDir + "gnuplot-err-" + base + "-" + format + ".log", DuvaneJob::LogOverwrite, DuvaneJob::OutDiscard);
    if (!verbose) run.job->attachOutputToSession();
    if (verbose) hold.report();
    return ok;
}

std::string trimmed(const std::string& text)
{
    const size_t begin = text.find_first_not_of(" \t\r\n");
    // A text of nothing but white space has no first character to keep and would make the substr
    // below throw, so it ends here as an empty string.
    if (begin == std::string::npos) return "";
    return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

// Why a plot failed, when the system tells, as ": reason": a full file system where the picture
// or the logs go (gnuplot's own messages are in its error log).
std::string failureReason(const ReportRun& run, const std::string& picture)
{
    std::string reason;
    // The picture is asked before the log folder, and the first full file system found gives the
    // reason. The result is either empty or starts with ": ", so the caller can append it to its
    // sentence as it stands.
    for (const std::string& place : {picture, run.logDir})
        if (os::file_system_full(place, reason)) return ": " + reason;
    return "";
}

// The error code keeps the query from throwing: a missing file or an unreadable folder simply
// gives false. plotCharts uses it to tell a table written empty from one not written yet.
bool isFile(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// The data files that a chart script names for speedline s, case-relative: its quoted paths below
// "postProcessing/" and "logs/", sprintf's "%d" filled from EFFICIENCY (the probe) and SPEEDLINE
// (the speedline plotted). False when it names one that cannot be filled so.
bool chartDataFiles(const std::string& script, int efficiency, int s, std::vector<std::string>& files)
{
    // A false result does not mean that data are missing, only that the names could not be worked
    // out; plotCharts then leaves its check out and lets gnuplot try. The files gathered before a
    // false return are incomplete and must not be used.
    files.clear();
    const auto add = [&files](const std::string& path) {
        if (std::find(files.begin(), files.end(), path) == files.end()) files.push_back(path);
    };
    // Double quotes are taken in pairs from the start of the script, so a stray one shifts all the
    // pairs after it. A last quote without a partner ends the search, and what was found before it
    // still counts.
    for (size_t at = script.find('"'); at != std::string::npos; at = script.find('"', at + 1)) {
        const size_t close = script.find('"', at + 1);
        if (close == std::string::npos) break;
        const std::string text = script.substr(at + 1, close - at - 1);
        const bool data = startsWith(text, "postProcessing/") || startsWith(text, "logs/");
        // The quote has to follow "sprintf(" directly. With a blank in between the text counts as
        // a plain path, and its "%d" then makes the result false.
        const bool formatted = at >= 8 && script.compare(at - 8, 8, "sprintf(") == 0;
        if (data && !formatted) {
            if (text.find('%') != std::string::npos) return false;
            add(text);
        } else if (data) {
            // The arguments reach to the first ")" after the format, which is enough for plain
            // names; an argument with parentheses of its own is cut short and ends in false, as it
            // is neither of the two known names.
            const size_t end = script.find(')', close);
            if (end == std::string::npos) return false;
            std::vector<std::string> args = tokenize(script.substr(close + 1, end - close - 1), ',');
            std::string path;
            size_t next = 0;
            for (size_t k = 0; k < text.size(); ++k) {
                if (text[k] != '%') {
                    path += text[k];
                    continue;
                }
                // Only "%d" can be filled, and there must be an argument left for it. With probe 0
                // and speedline 2, "logs/%d_%d" with EFFICIENCY, SPEEDLINE gives "logs/0_2"; a
                // format such as "%02d" gives false.
                if (k + 1 >= text.size() || text[k + 1] != 'd' || next >= args.size()) return false;
                const std::string arg = trimmed(args[next++]);
                if (arg == "EFFICIENCY") path += std::to_string(efficiency);
                else if (arg == "SPEEDLINE") path += std::to_string(s);
                else return false;
                // Skips the "d" of the "%d" just filled, which would otherwise be added to the
                // path as a letter.
                ++k;
            }
            // Arguments left over mean that the format was not understood in full, so the path is
            // not used.
            if (next != args.size()) return false;
            add(path);
        }
        at = close;
    }
    return true;
}

// Whether a table holds a data row: a line that is neither empty nor a "#" comment.
bool holdsRows(const std::string& path)
{
    // A file that cannot be opened gives no lines and so false, the same as an empty one; the
    // caller has to ask isFile to tell them apart.
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        const size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string::npos && line[first] != '#') return true;
    }
    return false;
}

// What the solver log says of a function object that skipped its rows: its last line that names
// the object and a skip, or empty.
std::string skipReason(const std::string& solverLog, const std::string& object)
{
    std::ifstream in(solverLog, std::ios::binary);
    std::string line, reason;
    // The blank at the end keeps "forces" from matching a message about "forces2".
    const std::string named = "Function object " + object + " ";
    while (std::getline(in, line))
        if (line.find(named) != std::string::npos && line.find("skip") != std::string::npos) reason = trimmed(line);
    return reason;
}

// The function object whose table a data file is: the folder after "merged-stationary/" or
// "merged-transient/", or empty.
std::string tableObject(const std::string& file)
{
    // "postProcessing/merged-stationary/forces/0" gives "forces". The name must be closed by a
    // slash, which is why plotCharts adds one to a folder before it asks.
    for (const std::string merged : {"/merged-stationary/", "/merged-transient/"}) {
        const size_t at = file.find(merged);
        if (at == std::string::npos) continue;
        const size_t begin = at + merged.size(), end = file.find('/', begin);
        return end == std::string::npos ? std::string() : file.substr(begin, end - begin);
    }
    return "";
}

void plotCharts(ReportRun& run, int s, const std::string& solverLog)
{
    void* session = run.setup.session();
    const char sep = os::pathsep;
    // Without gnuplot (said once by the report routine) the rows only count into the progress.
    const bool plotting = gnuplotFound();
    // Charts whose data the run wrote empty, by the folder of their first empty table.
    std::map<std::string, std::vector<std::string>> skipped;
    for (const GnuplotScriptEntry& row : NYRAInputfile::gnuplotScripts) {
        // A stopped job lets the remaining rows pass without counting them; the stop is also
        // noticed between rows, not between the two sizes of one chart.
        if (!running(run)) continue;
        // Counted before the row is filtered, so rows outside the chosen sections or the light
        // report move the progress as well. reportChartStep counts the same rows when a stage has
        // no results.
        advance(run);
        const std::string name = row.name + (run.transient ? "T" : "");
        // A row with section bit 0 belongs to no section and is not filtered by the selection; any
        // other needs its bit set in run.sections.
        if (row.sectionBit != 0 && (static_cast<std::uint32_t>(row.sectionBit) & run.sections) == 0) continue;
        if (run.reportKind != 1 && !row.inLightReport) continue;
        if (plotting) Info(session) << " * plot " << name;
        for (const std::string& path : run.files) {
            // One row may stand for several scripts. In a transient run a row "eta" takes
            // "figures/etaT.gp" and "figures/etaT-2.gp", but not the stationary "figures/eta.gp",
            // because the T is already part of the name.
            if (path != "figures/" + name + ".gp" && !(startsWith(path, "figures/" + name + "-") && endsWith(path, ".gp")))
                continue;
            // A picture of an earlier report never stands for this one: a failed plot leaves a
            // stale file, and a failed normal size makes no large one.
            const std::string chart = path.substr(8, path.size() - 8 - 3);
            const std::string pictureStem = chart + "-" + std::to_string(s);
            // Stands before the test for gnuplot, so old pictures also go when gnuplot is missing
            // and nothing new can be drawn.
            for (const char* old : {".png", "-large.png"}) os::remove_file(nullptr, newPicture(run, pictureStem + old));
            const std::string stem = newPicture(run, pictureStem + ".png");
            if (!plotting) continue;

            // Without a row of data gnuplot cannot draw: a chart whose tables were written
            // empty is skipped, one whose tables do not exist yet is not tried.
            std::ifstream scriptFile(run.caseDir + sep + path, std::ios::binary);
            const std::string script((std::istreambuf_iterator<char>(scriptFile)), std::istreambuf_iterator<char>());
            std::vector<std::string> data;
            // The check is left out when the names could not be worked out or the script names no
            // table; the chart then goes straight to gnuplot.
            if (chartDataFiles(script, run.efficiencyIndex, s, data) && !data.empty()) {
                std::string empty;
                bool rows = false;
                for (const std::string& file : data) {
                    const std::string full = run.caseDir + sep + file;
                    // One table with a row is enough to draw the chart. Without any row, the first
                    // table that exists but is empty decides the group for the warning; tables
                    // that are merely missing leave that name blank.
                    if (holdsRows(full)) rows = true;
                    else if (empty.empty() && isFile(full)) empty = file;
                }
                if (!rows && !empty.empty()) {
                    // The cut at the last slash has something to find, as chartDataFiles returns
                    // only paths that begin with "postProcessing/" or "logs/". Grouping by folder
                    // turns many skipped charts of one function object into a single warning.
                    skipped[empty.substr(0, empty.rfind('/'))].push_back(chart);
                    continue;
                }
                if (!rows) {
                    Info(session) << "   Plotting was not successful; the necessary data probably do not exist yet.";
                    continue;
                }
            }
            for (int size = 1; size <= 2; ++size) {
                if (plot(run, path, s, size)) continue;
                // gnuplot may have begun the picture before it failed, so the part written is
                // removed. A failure at the large size leaves the normal picture of the same chart
                // in place.
                os::remove_file(nullptr, newPicture(run, pictureStem + (size == 1 ? ".png" : "-large.png")));
                // The list belongs to the run and outlives this speedline, so a chart that fails
                // on several speedlines is entered once, while the error below appears for each of
                // them.
                if (std::find(run.failedCharts.begin(), run.failedCharts.end(), chart) == run.failedCharts.end())
                    run.failedCharts.push_back(chart);
                // Has to be spelled as plot() spells its error log, or the message sends the
                // reader to a file that does not exist.
                const std::string errorLog = run.logDir + "gnuplot-err-" + chart + "-png.log";
                Error(session) << "The chart \"" << chart << "\" of speedline " << s
                               << " could not be drawn: gnuplot failed" << failureReason(run, stem)
                               << " (see \"" << errorLog << "\").";
                break;
            }
        }
    }
    for (const auto& [folder, charts] : skipped) {
        std::string names;
        for (const std::string& chart : charts) names += (names.empty() ? "\"" : ", \"") + chart + "\"";
        const std::string object = tableObject(folder + "/");
        // The solver log is searched only when the folder names a function object; for a folder
        // such as "logs" the warning goes out without a reason.
        const std::string reason = object.empty() ? "" : skipReason(solverLog, object);
        Warning(session) << "The tables of \"" << folder << "\" hold no rows"
                         << (reason.empty() ? std::string() : " (the solver log \"" + solverLog + "\" says: " + reason + ")")
                         << ": the chart" << (charts.size() > 1 ? "s " : " ") << names << " of speedline " << s
                         << (charts.size() > 1 ? " are" : " is") << " skipped.";
    }
}

// Quotes a name for an HTML-like dot label.
std::string escaped(const std::string& text) { return xmlEscape(text); }

// A minus sign cannot stand in an unquoted DOT name. The ports in the table cells and the edge
// ends both pass through here, and they meet only while both are changed in the same way.
std::string underscored(std::string text)
{
    for (char& c : text)
        if (c == '-') c = '_';
    return text;
}

const double ZOZADColorMap[12][3] = {{1, 1, 1},       {1, 0, 0},         {0, 1, 0},     {0, 0, 1},
                                     {1, 1, 0},       {1, 0, 1},         {0, 1, 1},     {0.63, 0.63, 1},
                                     {0.67, 0.5, 0.33}, {1, 0.5, 0.75}, {0.53, 0.35, 0.7}, {1, 0.75, 0.5}};

std::string colourText(int c)
{
    // The palette repeats after 12 components, so c = 12 is white again like c = 0; c must not be
    // negative, as the remainder would then point before the table.
    const double* rgb = ZOZADColorMap[c % 12];
    // The product is cut, not rounded: colour 7 with 0.63 gives 160.65, so 160, and the text
    // "#a0a0ff".
    return format("#%02x%02x%02x", int(255 * rgb[0]), int(255 * rgb[1]), int(255 * rgb[2]));
}

// Number of conditions that list the reference.
int claims(const std::vector<std::vector<std::string>>& conditions, int count, const std::string& reference)
{
    int n = 0;
    // Limited by the count and by the lists present, so a count larger than the vector does no
    // harm.
    for (int i = 0; i < count && i < int(conditions.size()); ++i)
        for (const std::string& r : conditions[i])
            if (r == reference) {
                ++n;
                // Leaves the inner loop only: a condition that lists the reference twice still
                // counts once, and just a second condition makes the patch a shared one.
                break;
            }
    return n;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Solver logs and charts

bool gnuplotFound() { return os::is_absolute(os::find_executable("gnuplot", "")); }

int firstLogNumber(const NYRAInputfile& setup, bool transient)
{
    // The transient runs are numbered after the stationary ones. Each speedline takes 3 numbers, 2
    // more with several processors and 1 more with surface output, the same step that
    // solverLogName uses. Two speedlines on several processors without surfaces give 1 + 2 * 5 =
    // 11.
    if (!transient) return 1;
    return 1 + setup.numberOfSpeedlines * (3 + 2 * many(setup) + surfaces(setup));
}

// Changes the counter with each call, so it has to be called once per speedline in the stationary
// stage and once per point in the transient one. A second call for the same point returns the name
// of a later run.
std::string solverLogName(const NYRAInputfile& setup, bool transient, int s, int p, int& counter)
{
    const int P = many(setup), F = surfaces(setup), C = setup.multiphaseCavitation ? 1 : 0;
    if (!transient) {
        // The solver's own number lies inside the block of its speedline. On several processors
        // without surfaces, counter 1 gives number 3, hence "solve-out-03-incSteadySolver-1.log"
        // by default, and leaves the counter at 6 for the next speedline.
        const int N = counter + 1 + P;
        counter += 3 + 2 * P + F;
        return format("solve-out-%02d-%s-%d", N, stationarySolver(setup).c_str(), s) + ".log";
    }
    // A transient block has one more number before the solver and another one with cavitation.
    // Continuing from 11, on several processors and without cavitation or surfaces, the number is
    // 14 and the counter moves on to 17.
    const int N = counter + 2 + C + P;
    counter += 4 + C + 2 * P + F;
    return format("solve-out-%02d-%s-%d", N, (transientSolver(setup) + "-transient").c_str(), s) + format("-%d.log", p);
}

void reportChartStep(ReportRun& run, int s, int p)
{
    // A stationary speedline has one solver log for all its points, so it is handled on the first
    // point. Calling solverLogName for the others would push the counter too far.
    if (!run.transient && p != 1) return;
    // Without any result of the stage there is no solver log to split and nothing to plot; the
    // chart rows still count into the progress.
    if (!run.results) {
        if (p == 1)
            for (size_t row = 0; row < NYRAInputfile::gnuplotScripts.size() && running(run); ++row) advance(run);
        return;
    }
    void* session = run.setup.session();
    // Builds the name even if the log does not exist, because this call also moves the counter on
    // for the next point.
    const std::string log = run.logDir + solverLogName(run.setup, run.transient, s, p, run.logCounter);
    // Marks the split data by their origin: "2_" for stationary speedline 2, "2_3_" for transient
    // point 3 on it.
    const std::string prefix = run.transient ? format("%d_%d_", s, p) : format("%d_", s);
    std::string dir = run.caseDir;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    DuvaneCase* verbose = std::getenv("DUVA_VERBOSE") ? static_cast<DuvaneCase*>(session) : nullptr;
    if (!foamLog(verbose, dir, log, prefix))
        Warning(session) << "Failed to extract data from the solver log file \"" << log << "\"";
    // Charts belong to a whole speedline and are therefore drawn once, on its first point. A
    // failed split has only given a warning by now, so charts with data from elsewhere still get
    // drawn.
    if (p == 1) plotCharts(run, s, log);
}

// ---------------------------------------------------------------------------------------------
// Renderers

std::map<std::string, std::string> paraviewEnvironment(const std::map<std::string, std::string>& env)
{
    std::map<std::string, std::string> out = env;
    // Each plug-in lies in its own folder below lib/plugins of this installation.
    const std::string plugins = os::library_dir() + "plugins";
    std::string path;
    std::error_code ec;
    // With the error code a missing folder gives an empty walk instead of an exception, and the
    // plugins folder itself is used below. Files lying directly in it are passed over.
    for (const auto& entry : std::filesystem::directory_iterator(plugins, ec))
        if (entry.is_directory(ec)) path += (path.empty() ? "" : ":") + entry.path().string();
    if (path.empty()) path = plugins;
    // Replaces a PV_PLUGIN_PATH inherited from the environment; the caller's map is left alone, as
    // the work is done on a copy.
    out["PV_PLUGIN_PATH"] = path;
    return out;
}

std::vector<std::string> pvbatchCommand(const std::map<std::string, std::string>& env)
{
    const auto display = env.find("DISPLAY");
    // With a display set, pvbatch is started directly. Otherwise xvfb-run starts it on a virtual
    // screen and is given the bare name, which it looks up by itself. The program comes first in
    // the list, and pvbatch() below recognises the second form by "-a" as first argument.
    if (display != env.end() && !display->second.empty()) return {os::find_executable("pvbatch", "")};
    return {os::find_executable("xvfb-run", ""), "-a", "-s", "-screen 0 1600x1200x24", "pvbatch"};
}

namespace {

void pvbatch(ReportRun& run, std::vector<std::string> arguments, const std::string& out, const std::string& err)
{
    if (!run.job) return;
    const std::map<std::string, std::string> env = paraviewEnvironment(run.env);
    std::vector<std::string> command = pvbatchCommand(env);
    const std::string program = command.front();
    std::vector<std::string> args(command.begin() + 1, command.end());
    // These two switches are for pvbatch, not for the script: they stand after the program name
    // and before the script path, which leads the caller's arguments.
    args.push_back("--disable-registry");
    args.push_back("--force-offscreen-rendering");
    args.insert(args.end(), arguments.begin(), arguments.end());
    // Two xvfb-run -a started at once may pick the same display: the loser's server fails to
    // start, or its pvbatch loses the server; a later attempt finds another display. On a loaded
    // machine the displays can be lost for seconds: the waits grow to 7.5 s in all. Only the
    // failure of the last attempt is reported.
    constexpr int attempts = 6;
    // xvfb-run -a takes the first free display from its start: renders of other processes started
    // at once are spread over starts of their own, so that they seldom meet on one display.
    const bool xvfb = args.size() > 1 && args[0] == "-a" && std::filesystem::path(program).filename() == "xvfb-run";
    // Shared by all renders of this process and raised on each attempt, so neither two renders nor
    // two attempts of one render work from the same count.
    static std::atomic<unsigned> renders{0};
    // Leaves an empty place at index 2 for the start display, which the loop fills anew on each
    // attempt. Another argument put in front of it would move that place.
    if (xvfb) args.insert(args.begin() + 1, {"-n", ""});
    os::FailureReportHold hold;
    for (int attempt = 0;; ++attempt) {
        if (xvfb)
            args[2] = std::to_string(100 + (static_cast<unsigned>(::getpid()) * 131u + renders++ * 7919u) % 20000u);
        if (run.job->executeSerial(program, args, env, run.caseDir, run.logDir + "all.log", "", run.logDir + out,
                                   run.logDir + err, DuvaneJob::LogOverwrite, DuvaneJob::OutDiscard)) {
            if (attempt > 0)
                Info(run.setup.session()) << "   Rendering retried: the X display was lost "
                                          << (attempt == 1 ? std::string("once") : tostring(attempt) + " times")
                                          << ".";
            return;
        }
        std::ifstream log(run.logDir + err);
        const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        // A lost server also shows as VTK's abort while it opens its window on it.
        const bool display = text.find("Xvfb failed to start") != std::string::npos ||
                             text.find("bad X server connection") != std::string::npos ||
                             text.find("vtkXOpenGLRenderWindow::CreateAWindow()") != std::string::npos;
        // Only a lost display is worth another attempt: an error in the script would come back the
        // same way. A stopped job and the last attempt end here too, before the wait.
        if (!display || !running(run) || attempt + 1 == attempts) {
            if (display && attempt > 0)
                Info(run.setup.session()) << "   Rendering tried " << attempt + 1
                                          << " times: the X display was lost each time.";
            hold.report();
            return;
        }
        // The wait grows by half a second per attempt, and up to 199 ms derived from the process
        // number are added, so that processes which collided do not all come back at the same
        // moment.
        std::this_thread::sleep_for(std::chrono::milliseconds(500 * (attempt + 1) + ::getpid() % 200));
    }
}

void screenshotAndGraph(ReportRun& run)
{
    void* session = run.setup.session();
    const std::string picture = casePicture(run, "screenshot.png");
    const long long scriptTime = os::modification_time(run.caseDir + "/figures/screenshot.py");
    // The kept picture must be strictly newer than its script; with equal times it is rendered
    // again. The test looks at the case's own picture, while the new one goes where newPicture
    // says.
    if (!(os::path_exists(picture) && scriptTime < os::modification_time(picture))) {
        Info(session) << " * render screenshot";
        pvbatch(run, {"figures/screenshot.py", "--case", run.caseDir, "--output", newPicture(run, "screenshot.png")},
                "pvbatch-out-screenshot.log", "pvbatch-err-screenshot.log");
    }

    Info(session) << " * render component graph";
    const std::string dot = newPicture(run, "componentGraph.dot");
    {
        os::file out(dot, std::ios::out | std::ios::trunc);
        out << constructComponentGraph(run.setup) << '\n';
        // Closing writes out what is still buffered, so a full disk shows in the state tested
        // next. The file must also be complete before dot reads it.
        out.close();
        if (!out) {
            Warning(session) << "Failed to write file \"" << dot << "\"";
            return;
        }
    }
    if (run.job)
        run.job->executeSerial(os::find_executable("dot", ""), {"-Tpng"}, run.env, run.caseDir, "", dot,
                               newPicture(run, "componentGraph.png"), run.logDir + "dot-err.log",
                               DuvaneJob::LogOverwrite, DuvaneJob::OutDiscard);
}

std::vector<std::string> axisAndOrigin(const NYRAInputfile& setup, int frame)
{
    std::vector<std::string> args;
    // The index is used unchecked; views() tests it against the number of frames before either
    // call.
    const auto& f = setup.referenceFrames[frame];
    args.push_back("--axis");
    for (double a : f.axis) args.push_back(tostring(a));
    args.push_back("--origin");
    // The origin is a position and is scaled to SI, so 250 with a factor of 0.001 is passed as
    // 0.25. The axis is a direction and goes out as it stands.
    for (double o : f.origin) args.push_back(tostring(o * setup.scaleFactor.valueSI()));
    return args;
}

void views(ReportRun& run, int s, int p)
{
    void* session = run.setup.session();
    const NYRAInputfile& setup = run.setup;
    const char sep = os::pathsep;
    const std::string stage = run.transient ? "T" : "";
    const std::string sub = run.transient ? format("transient%c%d_%d%c", sep, s, p, sep) : "";
    const std::string caseFile = run.caseDir + sep + sub + "case.foam";
    const std::string timeName = resultTimeName(setup, run.caseDir, run.transient, s, p);
    const std::string folder = resultFolder(setup, run.caseDir, run.transient, s, p);
    // The views need their section, report kind 1 and a result folder for this point. If one is
    // missing, viewsPerPoint() items are counted at once, so the way out here has to match the
    // single counts of the loops below.
    if (!(run.sections & sectionVortana) || run.reportKind != 1 || !os::is_directory(folder)) {
        // Views not rendered still count: the progress ends at its total.
        for (int v = 0; v < viewsPerPoint(setup); ++v) advance(run);
        return;
    }
    const long long resultTime = os::modification_time(folder);
    const int frames = static_cast<int>(setup.referenceFrames.size());

    for (size_t v = 0; v < setup.bladeToBladeViews.size(); ++v) {
        const auto& view = setup.bladeToBladeViews[v];
        const long long scriptTime = os::modification_time(run.caseDir + "/figures/blade-to-blade.py");
        // Both the lower and the upper bound matter, as axisAndOrigin takes the index without a
        // test. The view still counts as done.
        if (view.frame < 0 || view.frame >= frames) {
            Warning(session) << "Blade-to-blade view #" << v + 1 << " has no valid reference frame.";
            advance(run);
            continue;
        }
        // A stop takes effect between spans. The view is counted once after the loop, however many
        // spans it has or were left out.
        for (size_t k = 0; k < view.spans.size() && running(run); ++k) {
            for (int size = 1; size <= 2; ++size) {
                const std::string name = format("bladeToBladeView%s-%d-%d-%d-%d%s.png", stage.c_str(), s, p,
                                                int(v + 1), int(k + 1), size == 1 ? "" : "-large");
                const std::string kept = casePicture(run, name);
                // A picture stays only if it is newer than both the results and the script; a new
                // solver run or an edited script renders it again. Each size is judged by itself.
                if (os::path_exists(kept) && std::max(resultTime, scriptTime) < os::modification_time(kept)) continue;
                if (size == 1)
                    Info(session) << " * render blade-to-blade view #" << v + 1 << " at span z = "
                                  << tostring(view.spans[k]);
                const std::string picture = newPicture(run, name);
                // Removed before the render, so a failed one leaves no picture that could pass for
                // a current result.
                os::remove_file(nullptr, picture);
                std::vector<std::string> args = {"figures/blade-to-blade.py", "--case", caseFile, "--time", timeName,
                                                 "--height", tostring(view.spans[k]), "--segments",
                                                 tostring(view.segments)};
                const auto frame = axisAndOrigin(setup, view.frame);
                args.insert(args.end(), frame.begin(), frame.end());
                args.insert(args.end(), {"--field", view.field, "--title", format("Point %d, span %g", p, view.spans[k]),
                                         "--output", picture, "--scale", tostring(size), "--meshes"});
                // The names used in the case take precedence, and the names from the setup stand
                // in when that list is empty. Meshes, hubs and shrouds are decided separately.
                const auto& meshes = view.meshCaseNames.empty() ? view.meshes : view.meshCaseNames;
                const auto& hubs = view.hubCaseNames.empty() ? view.hubs : view.hubCaseNames;
                const auto& shrouds = view.shroudCaseNames.empty() ? view.shrouds : view.shroudCaseNames;
                // The names must directly follow "--meshes", the last argument added above; the
                // next switch ends the list.
                args.insert(args.end(), meshes.begin(), meshes.end());
                args.push_back("--hubs");
                args.insert(args.end(), hubs.begin(), hubs.end());
                args.push_back("--shrouds");
                args.insert(args.end(), shrouds.begin(), shrouds.end());
                const std::string log = format("-bladeToBladeView-%d-%d-%d-%d.log", s, p, int(v + 1), int(k + 1));
                pvbatch(run, args, "pvbatch-out" + log, "pvbatch-err" + log);
            }
        }
        advance(run);
    }

    for (size_t v = 0; v < setup.circMeans.size(); ++v) {
        // Views left out after a stop still count, as the blade-to-blade views do.
        if (!running(run)) {
            advance(run);
            continue;
        }
        const auto& view = setup.circMeans[v];
        if (view.frame < 0 || view.frame >= frames) {
            Warning(session) << "Circumferential-mean view #" << v + 1 << " has no valid reference frame.";
            advance(run);
            continue;
        }
        for (int size = 1; size <= 2; ++size) {
            const std::string name =
                format("circMean%s-%d-%d-%d%s.png", stage.c_str(), s, p, int(v + 1), size == 1 ? "" : "-large");
            const std::string kept = casePicture(run, name);
            const long long scriptTime = os::modification_time(run.caseDir + "/figures/circ-mean.py");
            if (os::path_exists(kept) && std::max(scriptTime, resultTime) < os::modification_time(kept)) continue;
            if (size == 1) Info(session) << " * render circ mean view #" << v + 1;
            const std::string picture = newPicture(run, name);
            os::remove_file(nullptr, picture);
            std::vector<std::string> args = {"figures/circ-mean.py", "--case", caseFile, "--time", timeName};
            // Adds axis and origin as the blade-to-blade views do; the frame index was tested
            // above.
            const auto frame = axisAndOrigin(setup, view.frame);
            args.insert(args.end(), frame.begin(), frame.end());
            args.insert(args.end(), {"--field", view.field, "--title", format("Point %d", p), "--output", picture,
                                     "--scale", tostring(size), "--meshes"});
            const auto& meshes = view.zones.empty() ? view.meshes : view.zones;
            args.insert(args.end(), meshes.begin(), meshes.end());
            const std::string log = format("-circMean-%d-%d-%d%s", s, p, int(v + 1), size == 1 ? ".log" : "-large.log");
            pvbatch(run, args, "pvbatch-out" + log, "pvbatch-err" + log);
        }
        advance(run);
    }
}

}  // namespace

std::string resultTimeName(const NYRAInputfile& setup, const std::string& caseDir, bool transient, int s, int p)
{
    if (!transient) return format("%d", pointEnd(setup, s, p));
    const double t = transientDuration(setup, s, p);
    // The time folder is looked up rather than built, since the solver's spelling of the time may
    // differ. Without a match the duration with six digits stands in, 0.0123456789 as "0.0123457";
    // the folder formed from it need not exist.
    const std::string found = timeFolderAt(caseDir + os::pathsep + format("transient%c%d_%d", os::pathsep, s, p), t);
    return found.empty() ? format("%.6g", t) : found;
}

std::string resultFolder(const NYRAInputfile& setup, const std::string& caseDir, bool transient, int s, int p)
{
    // Stationary results lie directly in the case, such as "500", transient ones below a folder
    // per point, such as "transient/1_2/0.05". The path is returned whether or not it exists, so
    // callers test it.
    const char sep = os::pathsep;
    const std::string sub = transient ? format("transient%c%d_%d%c", sep, s, p, sep) : "";
    return caseDir + sep + sub + resultTimeName(setup, caseDir, transient, s, p);
}

bool stageHasResults(const NYRAInputfile& setup, const std::string& caseDir, bool transient)
{
    // Stops at the first point with a result folder; a stage that was broken off halfway therefore
    // still has results.
    for (int s = 1; s <= setup.numberOfSpeedlines; ++s)
        for (int p = 1; p <= points(setup, s); ++p)
            if (os::is_directory(resultFolder(setup, caseDir, transient, s, p))) return true;
    return false;
}

void reportImageStep(ReportRun& run, int s, int p)
{
    // These pictures show the case as a whole, so out of the entire walk they are made once: in
    // the stationary stage, for probe 0, at the first point of the first speedline.
    if (!run.transient && run.efficiencyIndex == 0 && s == 1 && p == 1) screenshotAndGraph(run);
    views(run, s, p);
}

// ---------------------------------------------------------------------------------------------
// Component graph

std::string componentGraph(int componentCount, int inletConditionCount, int outletConditionCount,
                           const std::vector<std::string>& frameNames, const std::vector<double>& periodicSegments,
                           const std::vector<std::vector<std::string>>& inletPatches,
                           const std::vector<std::vector<std::string>>& outletPatches,
                           const std::vector<std::vector<std::string>>& inletConditionPatches,
                           const std::vector<std::vector<std::string>>& outletConditionPatches,
                           const std::vector<std::map<int, std::vector<std::string>>>& inletInterfaces,
                           const std::vector<std::map<int, std::vector<std::string>>>& outletInterfaces,
                           const std::vector<std::map<int, std::vector<std::string>>>& freestreamInterfaces,
                           const std::vector<std::map<int, int>>& inletMixingPlanes,
                           const std::vector<std::map<int, int>>& outletMixingPlanes,
                           const std::vector<std::string>& componentNames)
{
    // Builds the DOT text from plain lists alone, without files or setup. Components are counted
    // from 0 in the lists and from 1 in the text, so index 0 is node "Co1". Conditions refer to
    // patches as "1:name", with the number counted from 1.
    std::ostringstream out;
    out << "digraph components\n{\n";
    const std::string frame = "<tr><td><table cellspacing=\"0\" border=\"0\" cellpadding=\"0\" cellborder=\"1\"><tr>";
    const std::string frameEnd = "</tr></table></td></tr>";
    // The per-component lists may be shorter than componentCount; this and the next three helpers
    // then answer with 0 or an empty list.
    auto segments = [&](int c) { return c < int(periodicSegments.size()) ? periodicSegments[c] : 0.0; };
    auto mixing = [](const std::vector<std::map<int, int>>& planes, int c, int k) {
        if (c >= int(planes.size())) return 0;
        auto found = planes[c].find(k);
        return found == planes[c].end() ? 0 : found->second;
    };
    // Static because entries() returns a reference to it, which a local map could not outlive;
    // noNames below serves names() in the same way.
    static const std::map<int, std::vector<std::string>> none;
    auto entries = [](const std::vector<std::map<int, std::vector<std::string>>>& maps, int c)
        -> const std::map<int, std::vector<std::string>>& { return c < int(maps.size()) ? maps[c] : none; };
    static const std::vector<std::string> noNames;
    auto names = [](const std::vector<std::vector<std::string>>& lists, int c) -> const std::vector<std::string>& {
        return c < int(lists.size()) ? lists[c] : noNames;
    };

    for (int c = 0; c < componentCount; ++c) {
        const int N = c + 1;
        const std::string name = c < int(componentNames.size()) ? componentNames[c] : "";
        auto patchCell = [&](const std::string& P, bool inlet) {
            const std::string ending = inlet ? "_inlet" : "_outlet";
            // The label gets the component name in front and the kind at the end unless they are
            // there already. In component "rotor", patch "a" as an inlet reads "rotor_a_inlet",
            // while "rotor_inlet" stays as it is.
            std::string label = startsWith(P, name + "_") ? P : name + "_" + P;
            if (!endsWith(P, ending)) label += ending;
            // A patch claimed by exactly one condition is black. Red marks both a patch that no
            // condition covers and one that several claim.
            const int n = inlet ? claims(inletConditionPatches, inletConditionCount, std::to_string(N) + ":" + P)
                                : claims(outletConditionPatches, outletConditionCount, std::to_string(N) + ":" + P);
            return "<td port=\"" + escaped(underscored(P)) +
                   "\"><table cellspacing=\"0\" border=\"0\" cellborder=\"0\"><tr><td><b><font color=\"" +
                   (n == 1 ? "black" : "red") + "\">" + escaped(label) + "</font></b></td></tr><tr><td>" + escaped(P) +
                   "</td></tr></table></td>";
        };
        auto interfaceCells = [&](const std::map<int, std::vector<std::string>>& map, const std::string& side) {
            std::string cells;
            for (const auto& [k, patches] : map) {
                // A link to a component that does not exist gets no cell, since there is neither a
                // name nor a node for it.
                if (k < 0 || k >= componentCount) continue;
                // Asks for exactly one periodic segment on both sides; a single side with another
                // number gives the "_per" name. Mixing planes between the two go before this
                // choice for inlets and outlets.
                const bool ami = segments(c) == 1 && segments(k) == 1;
                std::string suffix;
                if (side == "in") suffix = mixing(inletMixingPlanes, c, k) > 0 ? "_mxp_inlet" : ami ? "_inlet_ami" : "_inlet_per";
                else if (side == "out")
                    suffix = mixing(outletMixingPlanes, c, k) > 0 ? "_mxp_outlet" : ami ? "_outlet_ami" : "_outlet_per";
                else suffix = ami ? "_frs_ami" : "_frs_per";
                const std::string other = k < int(componentNames.size()) ? componentNames[k] : "";
                // The port is the side and the partner's number counted from 1, such as "in2". The
                // edges further down write the same names, so a change has to be made in both
                // places.
                cells += "<td port=\"" + side + std::to_string(k + 1) +
                         "\"><table cellspacing=\"0\" border=\"0\" cellborder=\"0\"><tr><td><b>interface_" +
                         escaped(name) + "_" + escaped(other) + suffix + "</b></td></tr>";
                for (const std::string& patch : patches) cells += "<tr><td>" + escaped(patch) + "</td></tr>";
                cells += "</table></td>";
            }
            return cells;
        };
        const auto& ins = entries(inletInterfaces, c);
        const auto& outs = entries(outletInterfaces, c);
        const auto& frss = entries(freestreamInterfaces, c);
        out << "    Co" << N << " [label = <<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\" cellborder=\"1\">";
        if (!ins.empty() || !names(inletPatches, c).empty()) {
            out << frame;
            for (const std::string& P : names(inletPatches, c)) out << patchCell(P, true);
            out << interfaceCells(ins, "in") << frameEnd;
        }
        // The bar with the component's name has the port "unknown", where the dashed edges end
        // when the partner has no matching interface.
        out << "<tr><td cellpadding=\"5\" port=\"unknown\" bgcolor=\"" << colourText(c) << "\"><b>" << N << ':'
            << escaped(name) << " (" << escaped(c < int(frameNames.size()) ? frameNames[c] : "") << ")</b></td></tr>";
        if (!outs.empty() || !names(outletPatches, c).empty() || !frss.empty()) {
            out << frame << interfaceCells(outs, "out");
            for (const std::string& P : names(outletPatches, c)) out << patchCell(P, false);
            out << interfaceCells(frss, "frs") << frameEnd;
        }
        out << "</table>>, shape = none, margin = 0];\n";

        auto partnerHas = [](const std::vector<std::map<int, std::vector<std::string>>>& maps, int k, int c) {
            // Indexes the maps directly, so every caller has to test k against their size first,
            // as the conditions below do.
            return maps[k].count(c) != 0;
        };
        // A matched inlet and outlet pair is drawn from its inlet side only, so it gives one edge:
        // an inlet of component 2 linked to component 1 yields "Co1:out2 -> Co2:in1". The loop
        // over the outlets further down handles unmatched ones alone.
        for (const auto& entry : ins)
            if (entry.first >= 0 && entry.first < int(outletInterfaces.size()) && partnerHas(outletInterfaces, entry.first, c))
                out << "    Co" << entry.first + 1 << ":out" << N << " -> Co" << N << ":in" << entry.first + 1
                    << " [style = solid, penwidth = 3];\n";
        for (const auto& entry : frss)
            if (entry.first >= 0 && entry.first < int(freestreamInterfaces.size()) &&
                partnerHas(freestreamInterfaces, entry.first, c))
                out << "    Co" << entry.first + 1 << ":frs" << N << " -> Co" << N << ":frs" << entry.first + 1
                    << " [style = solid, penwidth = 3, dir = both];\n";
        // Here the partner has no outlet back to this component: the edge is dashed and begins at
        // the partner's name bar, as there is no interface cell to start from.
        for (const auto& entry : ins)
            if (entry.first >= 0 && entry.first < int(outletInterfaces.size()) && !partnerHas(outletInterfaces, entry.first, c))
                out << "    Co" << entry.first + 1 << ":unknown -> Co" << N << ":in" << entry.first + 1
                    << " [dir = both, style = dashed, arrowhead = \"odot\", arrowtail = \"normal\"];\n";
        for (const auto& entry : outs)
            if (entry.first >= 0 && entry.first < int(inletInterfaces.size()) && !partnerHas(inletInterfaces, entry.first, c))
                out << "    Co" << N << ":out" << entry.first + 1 << " -> Co" << entry.first + 1
                    << ":unknown [dir = both, style = dashed, arrowhead = \"normal\", arrowtail = \"odot\"];\n";
        for (const auto& entry : frss)
            if (entry.first >= 0 && entry.first < int(freestreamInterfaces.size()) &&
                !partnerHas(freestreamInterfaces, entry.first, c))
                out << "    Co" << N << ":frs" << entry.first + 1 << " -> Co" << entry.first + 1
                    << ":unknown [dir = both, style = dashed, arrowhead = \"normal\", arrowtail = \"odot\"];\n";
    }

    // A reference's port is quoted so that any patch name makes a valid edge end.
    auto edgeEnd = [](const std::string& reference) {
        const std::string r = underscored(reference);
        // The first colon parts the node from the port. A reference without one points at the
        // component as a whole.
        const size_t colon = r.find(':');
        if (colon == std::string::npos) return "Co" + r;
        const std::string port = r.substr(colon + 1);
        bool plain = !port.empty();
        // The cast is needed because isalnum is undefined for negative values, which the bytes of
        // non-ASCII names can be in a signed char.
        for (char ch : port) plain = plain && (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_');
        // "2:my-in" becomes Co2:my_in and needs no quotes, whereas "1:a.b" becomes Co1:"a.b".
        if (plain) return "Co" + r;
        std::string quoted;
        for (char ch : port) quoted += ch == '"' || ch == '\\' ? std::string("\\") + ch : std::string(1, ch);
        return "Co" + r.substr(0, colon) + ":\"" + quoted + "\"";
    };
    auto conditionEdges = [&](const std::vector<std::vector<std::string>>& conditions, int count, bool inlet) {
        for (int i = 1; i <= count; ++i) {
            out << "    " << (inlet ? "Inlet" : "Outlet") << i << " [label=\"" << (inlet ? "Inlet #" : "Outlet #") << i
                << "\"];\n";
            // The node of the condition is already written, so a condition without a list still
            // shows up, only without edges.
            if (i - 1 >= int(conditions.size())) continue;
            for (const std::string& R : conditions[i - 1]) {
                // Dashed and red for a patch that several conditions list, which agrees with the
                // red label in its cell.
                const bool shared = claims(conditions, count, R) > 1;
                const std::string style = shared ? "dashed" : "solid";
                const std::string colour = shared ? "red" : "black";
                if (inlet)
                    out << "    Inlet" << i << " -> " << edgeEnd(R) << " [style = " << style << ", color = " << colour
                        << "];\n";
                else
                    out << "    " << edgeEnd(R) << " -> Outlet" << i << " [style = " << style << ", color = " << colour
                        << "];\n";
            }
        }
    };
    conditionEdges(inletConditionPatches, inletConditionCount, true);
    conditionEdges(outletConditionPatches, outletConditionCount, false);
    // Ends without a line break; screenshotAndGraph adds one when it writes the file.
    out << "}";
    return out.str();
}

std::string constructComponentGraph(const NYRAInputfile& setup)
{
    const int C = static_cast<int>(setup.components.size());
    std::vector<std::string> frameNames, componentNames;
    std::vector<double> segments;
    std::vector<std::vector<std::string>> inletPatches(C), outletPatches(C);
    std::vector<std::map<int, std::vector<std::string>>> inletInterfaces(C), outletInterfaces(C), freestream(C);
    std::vector<std::map<int, int>> inletMixing(C), outletMixing(C);
    for (int c = 0; c < C; ++c) {
        const auto& component = setup.components[c];
        componentNames.push_back(component.componentName);
        const int f = component.componentFrame;
        // A frame index out of range leaves the name empty, and the component is drawn with empty
        // parentheses instead of failing.
        frameNames.push_back(f >= 0 && f < int(setup.referenceFrames.size()) ? setup.referenceFrames[f].name : "");
        segments.push_back(component.numberOfPeriodicSegments);
        for (const auto& patch : component.patches) {
            switch (patch.patchType) {
            case kindInlet: inletPatches[c].push_back(patch.name); break;
            case kindOutlet: outletPatches[c].push_back(patch.name); break;
            case kindInletInterface:
                // Several patches linked to the same component gather under one key and share one
                // interface cell. The number of mixing planes is a single value per partner, so
                // the last such patch sets it.
                inletInterfaces[c][patch.linkedComponent].push_back(patch.name);
                inletMixing[c][patch.linkedComponent] = patch.mixingPlanes;
                break;
            case kindOutletInterface:
                outletInterfaces[c][patch.linkedComponent].push_back(patch.name);
                outletMixing[c][patch.linkedComponent] = patch.mixingPlanes;
                break;
            case kindFreestreamInterface: freestream[c][patch.linkedComponent].push_back(patch.name); break;
            // Patches of other kinds have no place in the graph and are left out.
            default: break;
            }
        }
    }
    // A condition without references stands for every patch of its kind.
    auto references = [&](auto conditions, const std::vector<std::vector<std::string>>& patches) {
        std::vector<std::vector<std::string>> out;
        for (const auto& condition : conditions) {
            std::vector<std::string> refs = condition.patches;
            // An inlet condition without references in a case whose component 2 has the inlet "in"
            // gets "2:in". Two such conditions claim the same patches, which the graph then shows
            // as shared.
            if (refs.empty() && C > 0)
                for (int c = 0; c < C; ++c)
                    for (const std::string& name : patches[c]) refs.push_back(std::to_string(c + 1) + ":" + name);
            // One list is added per condition, even an empty one, so the index of a list remains
            // the number of its condition less one.
            out.push_back(refs);
        }
        return out;
    };
    // Needs the patch lists complete, so it has to come after the loop over all components.
    const auto inletRefs = references(setup.inletBoundaryConditions, inletPatches);
    const auto outletRefs = references(setup.outletBoundaryConditions, outletPatches);
    return componentGraph(C, int(setup.inletBoundaryConditions.size()), int(setup.outletBoundaryConditions.size()),
                          frameNames, segments, inletPatches, outletPatches, inletRefs, outletRefs, inletInterfaces,
                          outletInterfaces, freestream, inletMixing, outletMixing, componentNames);
}
