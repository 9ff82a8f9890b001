// The chart scripts of a case: efficiency, force and interface charts made by three templates,
// and the residual, profile and cavitation charts written directly.
#include <memory>
#include <sstream>

#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "dictionary/GnuplotScript.hpp"
#include "report/ReportBody.hpp"
#include "report/ReportSetup.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace casewriter;

namespace {

// This text is also a switch: the efficiency and interface templates compare their x label with
// it, and a match makes a history chart with averaging windows, while another label makes a chart
// of final values. Pass this constant rather than a retyped label, or the chart silently changes
// kind.
const char* const iterationsLabel = "Iterations [ - ]";
// Replaces the iterations label in the transient variants. The closing loop of setupGnuplotScripts
// finds the final-value charts over time by comparing their x label with this text, so a chart
// labelled otherwise does not get its timeAxis flag.
const char* const timeLabel = "Simulated Time [ s ]";
// Given to the charts of final values, which have one mark per operating point; the history charts
// keep the default style of their class.
const char* const pointStyle = "linespoints pointtype 7";

// One curve of a chart: gnuplot using-expressions of x and y, line width, legend text.
struct Curve
{
    // Either a bare column number such as "1" or a parenthesised expression such as "($5/0.001)";
    // both go into the using clause unchanged.
    std::string x;
    std::string y;
    unsigned width;
    // May be empty: the efficiency charts of all speedlines then show just the speedline number,
    // and the interface charts show the interface name.
    std::string title;
};
using Curves = std::vector<Curve>;

// Decides whether the templates make a second script with a T in its name. Their loops run the
// steady pass first and break before the transient one when this is false.
bool transientVariants(const NYRAInputfile& setup) { return setup.transientMode != 0; }

// Completes the directory name postProcessing/merged-<stage>, so the two words have to match the
// directories in which the merged tables are written.
std::string stage(bool transient) { return transient ? "transient" : "stationary"; }
std::string suffix(bool final) { return final ? "-final" : ""; }

// Converts a column to the report's unit inside gnuplot: divided(34, 1000) gives "($34/1000)". The
// outer parentheses are required, because gnuplot evaluates a using entry as an expression only
// when it is parenthesised. %g keeps six significant digits of the divisor.
std::string divided(int column, double by) { return format("($%d/%g)", column, by); }
// For units with a zero offset, such as temperatures: shifted(14, 273.15, 1) gives
// "(($14-273.15)/1)". The offset is subtracted before the division, so it has to be in the unit of
// the column and not in that of the report.
std::string shifted(int column, double offset, double by) { return format("(($%d-%g)/%g)", column, offset, by); }

// The history windows of every point: iterations of the steady runs or times of the transient ones.
void setWindows(const NYRAInputfile& setup, DUVA::AutoGnuplotFile& file, bool transient)
{
    // Both branches fill the same chart class through different overloads of set_iterations: the
    // transient one passes one window per speedline and stores the windows per point separately,
    // the steady one passes the windows per point directly.
    if (transient) {
        // In seconds at each speedline's speed, as the function objects average; a window longer
        // than half a point scales to the point's newest half (window 0), as its averages cover.
        std::vector<double> windows;
        // Has the same shape as setup.iterations, one row per speedline and one entry per point,
        // so a speedline without points still needs its empty row to keep the later rows aligned.
        std::vector<std::vector<double>> byPoint;
        for (int s = 1; s <= static_cast<int>(setup.iterations.size()); ++s) {
            // The window is converted anew for each speedline, since the same setting can last a
            // different number of seconds at another speed. Speedlines and points count from 1 in
            // these helpers, hence the s - 1 when indexing.
            const double window = secondsAtSpeedline(setup, setup.transientWindow, s);
            windows.push_back(window);
            byPoint.emplace_back();
            for (int p = 1; p <= static_cast<int>(setup.iterations[s - 1].size()); ++p) {
                const double duration = transientTimeSeconds(setup, s, p);
                // With a duration of 0.2 s, a window of 0.15 s exceeds the half of 0.1 s and
                // becomes 0, while 0.1 s stays. The factor 1 + 1e-9 keeps a window of exactly half
                // from being turned into 0 by rounding. A point without a positive duration keeps
                // the window as it is.
                byPoint.back().push_back(duration > 0 && window > 0.5 * duration * (1 + 1e-9) ? 0.0 : window);
            }
        }
        file.set_iterations(setup.iterations, setup.pointStartTimes, setup.pointEndTimes, windows);
        file.pointTimeWindows = byPoint;
    } else {
        // Each point as its averages: a window longer than half the point scales to the point's
        // newest half (window 0) rather than to its first half.
        std::vector<std::vector<int>> windows;
        for (const auto& counts : setup.iterations) {
            windows.emplace_back();
            // The half is rounded up in integers: for 5 iterations it is (5 + 1) / 2 = 3, so a
            // window of 3 is kept and one of 4 becomes 0. For 4 iterations the limit is 2.
            for (int n : counts) windows.back().push_back(setup.averagingWindow > (n + 1) / 2 ? 0 : setup.averagingWindow);
        }
        file.set_iterations(setup.iterations, setup.pointStartIterations, setup.pointEndIterations, windows);
    }
}

// The user's own data files of a chart, one block per speedline.
void addAdditionalDataFiles(const NYRAInputfile& setup, DUVA::SimpleGnuplotFile& file, const std::string& name)
{
    // The match is on the bare chart name, without figures/, the T or .gp, so one entry lands in
    // both the steady and the transient script. Several entries with the same name are all added,
    // and an entry that matches no chart has no effect.
    for (const auto& data : setup.additionalDataFiles)
        if (data.name == name)
            file.add_data_source(DUVA::gnuplotQuote(data.path), std::to_string(data.xColumn),
                                 std::to_string(data.yColumn), 2, data.title, true, 0);
}

// ---------------------------------------------------------------------------------------------
// Efficiency charts

// The speedlines (from 1) that a chart of all speedlines draws: those with points. The data
// sources take an empty list for the chart of the speedline given when it is plotted.
std::vector<int> chartSpeedlines(const NYRAInputfile& setup, bool allSpeedlines)
{
    // hasPoints counts from 0 and the result from 1: with three speedlines of which the second has
    // no points, the list is {1, 3}. It is also empty when all speedlines are asked for but none
    // has points, and the chart then falls back to the single-speedline form.
    std::vector<int> speedlines;
    for (int s = 0; allSpeedlines && s < setup.numberOfSpeedlines; ++s)
        if (setup.hasPoints(s)) speedlines.push_back(s + 1);
    return speedlines;
}

// Writes the file name as a gnuplot sprintf expression instead of a finished path, so that one
// script serves several efficiency groups and speedlines through the variables EFFICIENCY and
// SPEEDLINE, which must be defined when the script runs.
void addEfficiencyDataSources(DUVA::SimpleGnuplotFile& file, bool transient, bool final,
                              const std::vector<int>& speedlines, const Curves& curves)
{
    const std::string table = "efficiency" + suffix(final) + ".csv";
    for (const Curve& curve : curves) {
        // An empty list leaves both numbers open. A steady final chart then reads
        // sprintf("postProcessing/merged-stationary/efficiency-%d/%d/efficiency-final.csv",EFFICIENCY,SPEEDLINE).
        if (speedlines.empty()) {
            file.add_data_source("sprintf(\"postProcessing/merged-" + stage(transient) +
                                     "/efficiency-%d/%d/" + table + "\",EFFICIENCY,SPEEDLINE)",
                                 curve.x, curve.y, float(curve.width), curve.title, false, -1);
            continue;
        }
        // Here the speedline is written into the path and only EFFICIENCY stays open, so the
        // sprintf has one argument. For speedline 2 the legend is "speedline #2" with an empty
        // curve title, or "Efficiency (speedline #2)" with a title.
        for (int k : speedlines)
            file.add_data_source("sprintf(\"postProcessing/merged-" + stage(transient) + "/efficiency-%d/" +
                                     std::to_string(k) + "/" + table + "\",EFFICIENCY)",
                                 curve.x, curve.y, float(curve.width),
                                 curve.title.empty() ? format("speedline #%d", k)
                                                     : format("%s (speedline #%d)", curve.title.c_str(), k),
                                 false, -1);
    }
}

// Template for the charts read from the efficiency tables. The x label selects the kind:
// iterations give a history chart over the full table, and a flow quantity or a coefficient gives
// a marker chart over the -final table. The name becomes the script's file name, so two calls must
// not share one.
void setupEfficiencyGnuplotFile(DuvaneCase& session, const NYRAInputfile& setup, const std::string& name,
                                const std::string& title, const std::string& xLabel, const std::string& yLabel,
                                bool allSpeedlines, const Curves& curves)
{
    const std::string path = "figures/" + name;
    const bool history = xLabel == iterationsLabel;
    const std::vector<int> speedlines = chartSpeedlines(setup, allSpeedlines);
    // The steady script comes first and is written in either case; the transient one adds a T, as
    // in figures/headT.gp.
    for (bool transient : {false, true}) {
        if (transient && !transientVariants(setup)) break;
        const std::string file = path + (transient ? "T.gp" : ".gp");
        if (history) {
            auto* chart = addFile(session, new DUVA::AutoGnuplotFile(file));
            chart->title = title;
            chart->xLabel = transient ? timeLabel : xLabel;
            chart->yLabel = yLabel;
            setWindows(setup, *chart, transient);
            // The empty list keeps a history chart on one speedline whatever allSpeedlines says,
            // and the windows set just before describe the full table and not the -final one.
            addEfficiencyDataSources(*chart, transient, false, {}, curves);
        } else {
            auto* chart = addFile(session, new DUVA::SimpleGnuplotFile(file));
            chart->title = title;
            chart->xLabel = xLabel;
            chart->yLabel = yLabel;
            chart->style = pointStyle;
            addEfficiencyDataSources(*chart, transient, true, speedlines, curves);
            // The user's data goes on the charts of final values alone. Its x and y are plain
            // columns without a unit conversion, so the file has to be in the units of the axes.
            addAdditionalDataFiles(setup, *chart, name);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Force charts

void addForcesDataSources(DUVA::SimpleGnuplotFile& file, bool transient, bool final,
                          const std::vector<int>& speedlines, int probeCount, const Curves& curves)
{
    // Same scheme as the efficiency tables, with one directory per force probe in place of the
    // efficiency group. The probe number is written into the path, so each curve is repeated for
    // each probe; without probes the chart is still made but has no curves.
    const std::string table = "NYRAForceCoeffs" + suffix(final) + ".csv";
    const std::string merged = "postProcessing/merged-" + stage(transient) + "/forces-";
    for (const Curve& curve : curves) {
        // The directories count probes from 0 and the legend from 1: with two probes, forces-0 is
        // shown as "Fx #1" and forces-1 as "Fx #2". A single probe needs no number.
        auto label = [&](int j) {
            return probeCount == 1 ? curve.title : format("%s #%d", curve.title.c_str(), j + 1);
        };
        // With a list, probe and speedline are both fixed in the path and the sprintf takes no
        // argument; without one, SPEEDLINE fills the single %d.
        if (!speedlines.empty()) {
            for (int k : speedlines)
                for (int j = 0; j < probeCount; ++j)
                    file.add_data_source("sprintf(\"" + merged + std::to_string(j) + "/" + std::to_string(k) + "/" +
                                             table + "\")",
                                         curve.x, curve.y, float(curve.width),
                                         label(j) + format(" (speedline #%d)", k), false, -1);
        } else {
            for (int j = 0; j < probeCount; ++j)
                file.add_data_source("sprintf(\"" + merged + std::to_string(j) + "/%d/" + table + "\",SPEEDLINE)",
                                     curve.x, curve.y, float(curve.width), label(j), false, -1);
        }
    }
}

// Template for the charts read from the force tables. It differs from the efficiency template in
// how it tells the two kinds of chart apart, which is by name.
void setupForcesGnuplotFile(DuvaneCase& session, const NYRAInputfile& setup, const std::string& name,
                            const std::string& title, const std::string& xLabel, const std::string& yLabel,
                            bool allSpeedlines, const Curves& curves)
{
    const std::string path = "figures/" + name;
    const int P = static_cast<int>(setup.forcesProbes.size());
    const std::vector<int> speedlines = chartSpeedlines(setup, allSpeedlines);
    // The force charts of both kinds are requested with the iterations label on x, so the label
    // cannot separate them. A new chart of final values has to start with "flowRateVs", otherwise
    // it becomes a history chart over the full table.
    const bool operatingPoints = startsWith(name, "flowRateVs");
    for (bool transient : {false, true}) {
        if (transient && !transientVariants(setup)) break;
        const std::string file = path + (transient ? "T.gp" : ".gp");
        if (operatingPoints) {
            auto* chart = addFile(session, new DUVA::SimpleGnuplotFile(file));
            chart->title = title;
            // These charts plot column 1, which is time in the transient tables, so their label
            // must change with the stage. The time label set here is also what later marks them
            // for a time axis.
            chart->xLabel = transient && xLabel == iterationsLabel ? timeLabel : xLabel;
            chart->yLabel = yLabel;
            chart->style = pointStyle;
            addForcesDataSources(*chart, transient, true, speedlines, P, curves);
            addAdditionalDataFiles(setup, *chart, name);
        } else {
            auto* chart = addFile(session, new DUVA::AutoGnuplotFile(file));
            chart->title = title;
            chart->xLabel = transient ? timeLabel : xLabel;
            chart->yLabel = yLabel;
            setWindows(setup, *chart, transient);
            addForcesDataSources(*chart, transient, false, {}, P, curves);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Interface charts

void addInterfacesDataSources(DUVA::SimpleGnuplotFile& file, bool transient, bool final,
                              const std::string& interfaceName, const Curves& curves)
{
    // The interface name is fixed in the path and the speedline stays open. An empty curve title
    // shows the interface name alone, and "Meridional Angle" on the interface rotor-in shows as
    // "Meridional Angle (rotor-in)".
    for (const Curve& curve : curves)
        file.add_data_source("sprintf(\"postProcessing/merged-" + stage(transient) + "/" + interfaceName +
                                 "/%d/interfaces" + suffix(final) + ".csv\",SPEEDLINE)",
                             curve.x, curve.y, float(curve.width),
                             curve.title.empty() ? interfaceName : curve.title + " (" + interfaceName + ")", false, -1);
}

// One copy of the prototype per component and interface end: in, out, the first from, the first to.
void addInterfacesDataSources(DuvaneCase& session, const NYRAInputfile& setup,
                              const DUVA::SimpleGnuplotFile& prototype, bool transient, bool final, const Curves& curves)
{
    // The names returned by partner point into this list, so it must not change while the loop
    // runs.
    const auto& components = setup.components;
    for (const auto& component : components) {
        const std::string& c = component.componentName;
        // Holds at most four entries per component, since several patches of one kind share one
        // chart. The interface name must equal the directory of the merged tables. For a component
        // rotor and the prototype figures/totalPressurePerInterfacesT, the inlet gives rotor-in
        // and figures/totalPressurePerInterfacesT-rotor-in.gp.
        std::vector<std::pair<std::string, std::string>> ends;  // interface name, script name
        auto hasKind = [&](int kind) {
            for (const auto& patch : component.patches)
                if (patch.patchType == kind) return true;
            return false;
        };
        // The first interface patch of a kind that leads to a component of the setup.
        auto partner = [&](int kind) -> const std::string* {
            // The search stops at the first patch of the kind. If its linkedComponent is negative
            // or beyond the list, the result is nullptr and that end gets no script; the range
            // check also protects the index into components.
            for (const auto& patch : component.patches)
                if (patch.patchType == kind)
                    return patch.linkedComponent >= 0 && patch.linkedComponent < int(components.size())
                               ? &components[patch.linkedComponent].componentName
                               : nullptr;
            return nullptr;
        };
        if (hasKind(report::kindInlet)) ends.emplace_back(c + "-in", prototype.name + "-" + c + "-in.gp");
        if (hasKind(report::kindOutlet)) ends.emplace_back(c + "-out", prototype.name + "-" + c + "-out.gp");
        if (const std::string* other = partner(report::kindInletInterface))
            ends.emplace_back(c + "-from-" + *other, prototype.name + "-" + c + "-from-" + *other + ".gp");
        if (const std::string* other = partner(report::kindOutletInterface))
            ends.emplace_back(c + "-to-" + *other, prototype.name + "-" + c + "-to-" + *other + ".gp");
        for (const auto& [interfaceName, script] : ends) {
            // The copy starts with the prototype's labels, style and windows, and then gets its
            // own curves. The prototype must therefore carry no data sources, or they would show
            // up in the chart of every interface.
            DUVA::SimpleGnuplotFile* copy = prototype.clone(script);
            addInterfacesDataSources(*copy, transient, final, interfaceName, curves);
            storeFile(session, copy);
        }
    }
}

// Template for the charts per interface. It builds one prototype per stage, has it copied for each
// interface end, and lets it go at the end of the pass; the prototype itself is not stored in the
// session.
void setupInterfacesGnuplotFile(DuvaneCase& session, const NYRAInputfile& setup, const std::string& name,
                                const std::string& title, const std::string& xLabel, const std::string& yLabel,
                                const Curves& curves)
{
    const bool history = xLabel == iterationsLabel;
    for (bool transient : {false, true}) {
        if (transient && !transientVariants(setup)) break;
        // Without .gp, because the interface name is still to be appended. The T thus stands
        // before the component's name, not at the end as in the other charts.
        const std::string path = "figures/" + name + (transient ? "T" : "");
        std::unique_ptr<DUVA::SimpleGnuplotFile> prototype;
        if (history) {
            // setWindows needs the AutoGnuplotFile type, so it has to run before the pointer moves
            // into the base-class prototype. After the move chart is null, and the labels are set
            // through prototype.
            auto chart = std::make_unique<DUVA::AutoGnuplotFile>(path);
            setWindows(setup, *chart, transient);
            prototype = std::move(chart);
            prototype->xLabel = transient ? timeLabel : xLabel;
        } else {
            prototype = std::make_unique<DUVA::SimpleGnuplotFile>(path);
            prototype->style = pointStyle;
            prototype->xLabel = xLabel;
        }
        // Set before the copies are made, as a label changed afterwards would not reach them.
        prototype->title = title;
        prototype->yLabel = yLabel;
        // A history chart reads the full interface table and the others the -final one, so the
        // last flag is the opposite of history.
        addInterfacesDataSources(session, setup, *prototype, transient, !history, curves);
    }
}

// ---------------------------------------------------------------------------------------------
// Residual, profile and cavitation charts

void setupResidualChart(DuvaneCase& session, const NYRAInputfile& setup)
{
    // Has no transient variant and reads the solver logs rather than the merged tables: one file
    // per field and speedline, for example logs/2_Ux.
    auto* chart = addFile(session, new DUVA::SimpleGnuplotFile("figures/residuum.gp"));
    chart->title = "Residuals";
    chart->xLabel = iterationsLabel;
    chart->yLabel = "Residuals [ - ]";
    // Residuals span many orders of magnitude, hence the log scale. With it, %T prints the power
    // of ten, so a tick at 0.001 reads 10 to the -3.
    chart->extraCommands = "set logscale y\nset format y '10^{%T}'";
    // The names must be those under which the solver logs its fields, as they form the log file
    // names. Model 3 solves for p_rgh in place of p.
    std::vector<std::string> fields = {"Ux", "Uy", "Uz", setup.physicalModel == 3 ? "p_rgh" : "p"};
    const std::string& model = setup.turbulenceModel;
    // A turbulence model not listed here adds no field, so its chart shows velocity, pressure and
    // whatever energy and scalar fields follow.
    if (model == "kOmegaSST") fields.insert(fields.end(), {"k", "omega"});
    else if (model == "kEpsilon" || model == "RNGkEpsilon" || model == "realizableKE")
        fields.insert(fields.end(), {"k", "epsilon"});
    else if (model == "SpalartAllmaras" || model == "SpalartAllmarasDDES") fields.push_back("nuTilda");
    // The energy equation's residual is logged under the variable the steady solver solves.
    const std::string energy = steadyEnergyField(setup);
    // An empty name means that the setup has no energy equation to show, and a curve for it would
    // point at a file without a field name.
    if (!energy.empty()) fields.push_back(energy);
    for (const auto& scalar : setup.passiveScalars) fields.push_back(scalar.name);
    for (const std::string& field : fields)
        chart->add_data_source("sprintf(\"logs/%d_" + field + "\",SPEEDLINE)", "1", "2", 2, field, false, -1);
}

// The curves of one profile chart: one per data block (point) of the speedline's profile file.
void setupProfileChart(DuvaneCase& session, const NYRAInputfile& setup, const std::string& name,
                       const std::string& title, const std::string& yLabel, const std::string& profile,
                       const std::string& y)
{
    // These charts have no data sources: the whole plot command goes into extraCommands, because
    // the number of curves is known only once gnuplot reads the file.
    for (bool transient : {false, true}) {
        if (transient && !transientVariants(setup)) break;
        auto* chart = addFile(session, new DUVA::SimpleGnuplotFile("figures/" + name + (transient ? "T.gp" : ".gp")));
        chart->title = title;
        chart->yLabel = yLabel;
        // The loop i=0:* goes through the data blocks until none is left. In each block column 1
        // gives the position, column 2 the tick label and the first header entry the legend. The
        // profile name carries its own %d, so pTotProfile-%d.dat becomes pTotProfile-2.dat for
        // speedline 2, and y may be a column number or an expression.
        chart->extraCommands = "set bmargin 3\nplot for [i=0:*] sprintf(\"postProcessing/merged-" + stage(transient) +
                               "/" + profile + "\",SPEEDLINE) index i using 1:" + y +
                               ":xtic(2) with linespoints pointtype 7 linewidth 2 title columnheader(1)";
    }
}

// One row describes both charts of a quantity, the history and the final values, so its column and
// legend have to suit the full table and the -final table alike.
struct CavitationChart
{
    // Forms the script name of the history chart, and cavitationFinal compares it to choose the
    // name and title of the final chart.
    const char* name;
    const char* title;
    const char* yLabel;
    const char* table;  // history table below postProcessing/merged-<stage>/
    const char* y;
    const char* curve;
};

// The %d is left for the speedline and is filled by gnuplot, not here.
const char* const cavitationTable = "cavitation/%d/cavitation.csv";
const char* const phasesTable = "phases/%d/volFieldValue.dat";
// The vapour's share of the volume in percent, as the axis and the report's table give it.
const char* const phasesShare = "(100*$3/($3+$2))";

// The column numbers belong to the table on the same row. NPSH is column 10 here but column 2 in
// the multiphase list, although both name the same file, so the rows of the two lists cannot be
// exchanged.
const std::vector<CavitationChart> cavitationCharts = {
    {"cavitationRisk", "Cavitation Risk", "Cavitating Volume [ % ]", cavitationTable, "3",
     "Percentage of cavitating volume"},
    {"cavitationIndex", "Cavitation Index", "Cavitation Index [ - ]", cavitationTable, "6", "Cavitation index"},
    {"NPSH", "Net Positive Suction Head", "NPSH [ m ]", cavitationTable, "10", "NPSH"},
};
// The multiphase object writes the time and the NPSH only.
const std::vector<CavitationChart> multiphaseCharts = {
    {"cavitationRisk", "Multiphase Cavitation", "Cavitating Volume [ % ]", phasesTable, phasesShare,
     "Percentage of cavitating volume"},
    {"NPSH", "Net Positive Suction Head", "NPSH [ m ]", cavitationTable, "2", "NPSH"},
};

std::string tableText(const char* table, bool transient, bool final)
{
    std::string name = table;
    if (final) name.insert(name.rfind('.'), "-final");
    return "sprintf(\"postProcessing/merged-" + stage(transient) + "/" + name + "\",SPEEDLINE)";
}

// Draws column 1 against the row's value over the full table, with the same averaging windows as
// the other history charts.
void cavitationHistory(DuvaneCase& session, const NYRAInputfile& setup, const std::vector<CavitationChart>& charts,
                       bool transient)
{
    for (const CavitationChart& c : charts) {
        auto* chart =
            addFile(session, new DUVA::AutoGnuplotFile(std::string("figures/") + c.name + (transient ? "T.gp" : ".gp")));
        chart->title = c.title;
        chart->xLabel = transient ? timeLabel : iterationsLabel;
        chart->yLabel = c.yLabel;
        setWindows(setup, *chart, transient);
        chart->add_data_source(tableText(c.table, transient, false), "1", c.y, 2, c.curve, false, -1);
    }
}

// Despite the flowRateVs file names, x is column 1 of the final table, the iteration or time of
// each point, and the titles and labels say so.
void cavitationFinal(DuvaneCase& session, const std::vector<CavitationChart>& charts, bool transient,
                     bool multiphaseSet)
{
    const std::string x = transient ? "Simulated Time" : "Iterations";
    for (const CavitationChart& c : charts) {
        // Every name other than the first two falls through to NPSH. A new row in the lists needs
        // its own case here, or it would be written under the file name of the NPSH chart.
        const std::string name = std::string(c.name) == "cavitationRisk"    ? "CavitationRisk"
                                 : std::string(c.name) == "cavitationIndex" ? "CavitationIndex"
                                                                            : "NPSH";
        auto* chart = addFile(session,
                              new DUVA::SimpleGnuplotFile("figures/flowRateVs" + name + (transient ? "T.gp" : ".gp")));
        const std::string shown = name == "CavitationRisk" ? (multiphaseSet ? "Multiphase Cavitation" : "Cavitation Risk")
                                  : name == "CavitationIndex" ? "Cavitation Index"
                                                              : "NPSH";
        chart->title = x + "  vs. " + shown;
        chart->xLabel = transient ? timeLabel : iterationsLabel;
        chart->yLabel = c.yLabel;
        chart->style = pointStyle;
        chart->add_data_source(tableText(c.table, transient, true), "1", c.y, 2, c.curve, false, -1);
        // The second axis shows the surface share from column 5 of the cavitation table. The
        // multiphase risk chart reads the phases table instead, so it gets no second axis.
        if (name == "CavitationRisk" && !multiphaseSet) {
            chart->y2Label = "Cavitating Surface [ % ]";
            chart->add_data2_source(tableText(c.table, transient, true), "1", "5", 2,
                                    "Percentage of cavitating surface", false, -1);
        }
    }
}

// Picks the chart lists by the kind of run. The steady charts depend on cavitationRisk alone,
// while the transient ones come from either the cavitation list or the multiphase list.
void setupCavitationCharts(DuvaneCase& session, const NYRAInputfile& setup)
{
    const bool transientRuns = transientVariants(setup);
    // Excludes multiphase cavitation because both transient sets write the same script names, such
    // as figures/cavitationRiskT.gp. The two flags can thus not both be true, and one set cannot
    // replace the other.
    const bool transientSet = setup.cavitationRisk && !setup.multiphaseCavitation && transientRuns;
    const bool multiphaseSet = setup.multiphaseCavitation && transientRuns;
    if (setup.cavitationRisk) cavitationHistory(session, setup, cavitationCharts, false);
    if (transientSet) cavitationHistory(session, setup, cavitationCharts, true);
    if (multiphaseSet) cavitationHistory(session, setup, multiphaseCharts, true);
    if (setup.cavitationRisk) cavitationFinal(session, cavitationCharts, false, false);
    if (transientSet) cavitationFinal(session, cavitationCharts, true, false);
    if (multiphaseSet) cavitationFinal(session, multiphaseCharts, true, true);
}

// A control character in a data file path would end the gnuplot string early.
bool checkDataFilePaths(DuvaneCase& session, const NYRAInputfile& setup)
{
    // The cast to unsigned char matters where char is signed: the bytes of a UTF-8 letter would
    // otherwise be negative, count as below 0x20 and have a valid path rejected. Tabs and line
    // breaks are refused, spaces are accepted.
    for (const auto& data : setup.additionalDataFiles)
        for (char c : data.path)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                Error(session) << "The additional graph data file \"" << data.path
                               << "\" has a control character in its path.";
                return false;
            }
    return true;
}

}  // namespace

// Entry point for the case's charts: it works out the columns and units of the flow quantity, then
// calls the templates for each report section that is switched on. It returns false only for a
// refused data file path.
bool setupGnuplotScripts(DuvaneCase& session, NYRAInputfile& setup)
{
    // Runs before the first script is added, so a refused path leaves no partial set of charts
    // behind.
    if (!checkDataFilePaths(session, setup)) return false;
    const std::uint64_t sections = setup.reportSections;
    // Each report section is one bit of the 64-bit mask; a section that is off adds no scripts.
    auto on = [sections](std::uint64_t bit) { return (sections & bit) != 0; };
    const bool compressible = setup.physicalModel == 2;

    // The flow quantity of every flow chart.
    std::string flowLabel = "Flow Rate";
    std::string unit;
    // These become using-expressions with the unit conversion built in. The inlet and outlet ones
    // address the efficiency tables and the third the interface tables, so they are not
    // interchangeable.
    std::string inletFlowColumn, outletFlowColumn, interfaceFlowColumn;
    // The velocity choice comes before the test of the physical model, so it applies to all
    // models. Without it, models 2 and 3 report a mass flow and the others a volumetric flow.
    if (setup.reportQuantity == "velocity") {
        flowLabel = "Velocity Magnitude";
        const auto& u = setup.reportUnitVelocity;
        unit = u.strUnit();
        // Column and divisor have to be changed together with the axis unit above: with a factor
        // of 0.001 the mass flow column 5 would be drawn as "($5/0.001)".
        inletFlowColumn = divided(39, u.valueSI());
        outletFlowColumn = divided(37, u.valueSI());
        interfaceFlowColumn = divided(9, u.scale());
    } else if (setup.physicalModel == 2 || setup.physicalModel == 3) {
        const auto& u = setup.reportUnitMassFlowRate;
        unit = u.strUnit();
        inletFlowColumn = divided(5, u.valueSI());
        outletFlowColumn = divided(7, u.valueSI());
        interfaceFlowColumn = divided(7, u.scale());
    } else {
        const auto& u = setup.reportUnitVolumetricFlowRate;
        unit = u.strUnit();
        inletFlowColumn = divided(9, u.valueSI());
        outletFlowColumn = divided(11, u.valueSI());
        interfaceFlowColumn = divided(7, u.scale());
    }
    const std::string flowAxisLabel = flowLabel + " [ " + unit + " ]";
    // Scale and shift are read once here, so that all charts of a quantity use the same factors as
    // the unit text on their axes.
    const double p = setup.reportUnitPressure.scale();
    const std::string P = setup.reportUnitPressure.strUnit();
    const double t = setup.reportUnitTemperature.scale();
    const double o = setup.reportUnitTemperature.shift();
    const std::string T = setup.reportUnitTemperature.strUnit();
    // Must remain an exact copy of the label constant, as the templates compare its text to
    // recognise a history chart.
    const std::string I = iterationsLabel;
    const std::string F = flowAxisLabel;
    // The x expression for final-value charts from the efficiency tables; the interface charts
    // take at instead, which counts columns in their own tables.
    const std::string in = inletFlowColumn;
    const std::string at = interfaceFlowColumn;
    auto efficiency = [&](const std::string& name, const std::string& title, const std::string& x,
                          const std::string& y, bool all, const Curves& curves) {
        setupEfficiencyGnuplotFile(session, setup, name, title, x, y, all, curves);
    };
    auto interfaces = [&](const std::string& name, const std::string& title, const std::string& x,
                          const std::string& y, const Curves& curves) {
        setupInterfacesGnuplotFile(session, setup, name, title, x, y, curves);
    };

    // Drawn whatever sections are selected, as are the residuals. It is a history chart, so x is
    // column 1 and the flow expressions serve as y.
    efficiency("plotFlowRate", flowLabel, I, F, false,
               {{"1", inletFlowColumn, 2, flowLabel + " - Inlet"}, {"1", outletFlowColumn, 2, flowLabel + " - Outlet"}});
    setupResidualChart(session, setup);

    if (on(sectionEfficiency)) {
        // The pattern of the sections below: a column holds the current value and the next one its
        // average, drawn wider in the history. Charts of final values use the average, here column
        // 3.
        efficiency("efficiency", "Efficiency", I, "Efficiency [ - ]", false,
                   {{"1", "2", 2, "Efficiency"}, {"1", "3", 4, "Average Efficiency"}});
        efficiency("flowRateVsEfficiency", flowLabel + "  vs. Efficiency", F, "Efficiency [ - ]", false,
                   {{in, "3", 2, "Efficiency"}});
        // The empty title lets the legend name the speedlines, since this chart draws all that
        // have points instead of the one chosen at plotting.
        efficiency("flowRateVsEfficiencyAll", flowLabel + " vs. Efficiency", F, "Efficiency [ - ]", true,
                   {{in, "3", 2, ""}});
    }
    // An x label other than iterations makes this a chart of final values, with one mark per
    // operating point. The same holds for the performance curve.
    if (on(sectionFanCharacteristic))
        efficiency("compression", "Fan Characteristic", "Phi [ - ]", "Psi [ - ]", false, {{"41", "43", 2, "Phi-Psi"}});
    if (on(sectionPerformanceCurve))
        efficiency("performanceCurve", "Performance Curve", "Advance Coefficient [ - ]",
                   "Efficiency, Thrust, Torque [ - ]", false,
                   {{"57", "3", 2, "Efficiency"}, {"57", "59", 2, "Thrust Coefficient"},
                    {"57", "61", 2, "Torque Coefficient"}});
    if (on(sectionTorque)) {
        efficiency("torque", "Torque", I, "Torque [ N.m ]", false,
                   {{"1", "12", 2, "Torque"}, {"1", "13", 4, "Average Torque"}});
        efficiency("flowRateVsTorque", flowLabel + " vs. Torque", F, "Torque [ N.m ]", false, {{in, "13", 2, "Torque"}});
        efficiency("axialForce", "Axial Force", I, "Axial Force [ N ]", false,
                   {{"1", "54", 2, "Axial Force"}, {"1", "55", 4, "Average Axial Force"}});
        efficiency("flowRateVsAxialForce", flowLabel + " vs. Axial Force", F, "Axial Force [ N ]", false,
                   {{in, "55", 2, "Axial Force"}});
    }
    if (on(sectionTotalPressureRatio)) {
        const std::string title = flowLabel + " vs. Total Pressure Ratio";
        efficiency("totalPressureRatio", "Total Pressure Ratio", I, "Total Pressure Ratio [ - ]", false,
                   {{"1", "32", 2, "Total Pressure Ratio"}, {"1", "33", 4, "Average Total Pressure Ratio"}});
        efficiency("flowRateVsTotalPressureRatio", title, F, "Total Pressure Ratio [ - ]", false,
                   {{in, "33", 2, "Total Pressure Ratio"}});
        efficiency("flowRateVsTotalPressureRatioAll", title, F, "Total Pressure Ratio [ - ]", true, {{in, "33", 2, ""}});
    }
    if (on(sectionTotalPressureDifference)) {
        // The axis text and the divided expressions below use the same pressure unit, so the two
        // must be changed together.
        const std::string y = "Total Pressure Difference [ " + P + " ]";
        const std::string title = flowLabel + " vs. Total Pressure Difference";
        efficiency("totalPressureDifference", "Total Pressure Difference", I, y, false,
                   {{"1", divided(34, p), 2, "Total Pressure Difference"},
                    {"1", divided(35, p), 4, "Average Total Pressure Difference"}});
        efficiency("flowRateVsTotalPressureDifference", title, F, y, false,
                   {{in, divided(35, p), 2, "Total Pressure Difference"}});
        efficiency("flowRateVsTotalPressureDifferenceAll", title, F, y, true, {{in, divided(35, p), 2, ""}});
    }
    // The head charts: under the Head section, which the report's chart table draws them by.
    if (on(sectionHead)) {
        efficiency("head", "Head", I, "Head [ m ]", false, {{"1", "46", 2, "Head"}, {"1", "47", 4, "Average Head"}});
        efficiency("flowRateVsHead", flowLabel + " vs. Head", F, "Head [ m ]", false, {{in, "47", 2, "Head"}});
    }
    if (on(sectionTotalPressurePerInterfaces)) {
        const std::string y = "Total Pressure [ " + P + " ]";
        // The y expression refers to column 3 of the profile file, not to the interface table that
        // the next two charts read.
        setupProfileChart(session, setup, "totalPressureProfile", "Total Pressure Profile", y, "pTotProfile-%d.dat",
                          format("($3/%g)", p));
        // The history takes the current value from column 2, the chart of final values the average
        // from column 3; the empty titles leave the interface name as legend.
        interfaces("totalPressurePerInterfaces", "Total Pressure", I, y, {{"1", divided(2, p), 3, ""}});
        interfaces("flowRateVsTotalPressurePerInterfaces", flowLabel + " vs. Total Pressure", F, y,
                   {{at, divided(3, p), 3, ""}});
    }
    // Selecting the section is not enough: with a physical model other than 2 it adds no charts.
    // The same applies to the temperature per interface.
    if (on(sectionTotalTemperatureDifference) && compressible) {
        const std::string y = "Total Temperature Difference [ " + T + " ]";
        // A difference is scaled but not shifted, because the offset cancels out. With an offset
        // of 273.15 and a scale of 1, a difference of 10 stays 10, while a temperature of 300 in
        // the next section becomes 26.85.
        efficiency("totalTemperatureDifference", "Total Temperature Difference", I, y, false,
                   {{"1", divided(50, t), 2, "Total Temperature Difference"},
                    {"1", divided(51, t), 4, "Average Total Temperature Difference"}});
        efficiency("flowRateVsTotalTemperatureDifference", flowLabel + " vs. Total Temperature Difference", F, y,
                   false, {{in, divided(51, t), 2, "Total Temperature Difference"}});
    }
    if (on(sectionTotalTemperaturePerInterfaces) && compressible) {
        const std::string y = "Total Temperature [ " + T + " ]";
        interfaces("totalTemperaturePerInterfaces", "Total Temperature", I, y, {{"1", shifted(14, o, t), 2, ""}});
        interfaces("flowRateVsTotalTemperaturePerInterfaces", flowLabel + " vs. Total Temperature", F, y,
                   {{at, shifted(15, o, t), 3, ""}});
        setupProfileChart(session, setup, "totalTemperatureProfile", "Total Temperature Profile", y,
                          "TTotProfile-%d.dat", shifted(3, o, t));
    }
    if (on(sectionVelocityMagnitudePerInterfaces)) {
        // The unit is fixed as m/s, so the columns are used without a divisor, even if the flow
        // axis shows a velocity in another unit.
        const std::string y = "Velocity Magnitude [ m/s ]";
        interfaces("velocityMagnitudePerInterfaces", "Velocity Magnitude", I, y, {{"1", "8", 3, ""}});
        interfaces("flowRateVsVelocityMagnitudePerInterfaces", flowLabel + " vs. Velocity Magnitude", F, y,
                   {{at, "9", 3, ""}});
        setupProfileChart(session, setup, "velocityMagnitudeProfile", "Velocity Magnitude Profile", y,
                          "UMagProfile-%d.dat", "3");
    }
    // The angle columns hold data only where the interfaces object computes the angles.
    if (on(sectionCircumferentialMeridionalAngle) && setup.calculatesFlowAngles()) {
        // First of four neighbouring columns: A and A + 2 are the angles for the history, A + 1
        // and A + 3 their averages for the final values. For model 1 these are 10, 12, 11 and 13;
        // the other models start at 16 plus the setup's column shift.
        const int A = setup.physicalModel == 1 ? 10 : 16 + setup.interfaceColumnShift;
        interfaces("circumferentialAngle", "Circumferential and Meridional Angle", I, "Angle [ deg ]",
                   {{"1", std::to_string(A), 3, "Circumferential Angle"},
                    {"1", std::to_string(A + 2), 3, "Meridional Angle"}});
        interfaces("flowRateVsCircumferentialAngle", flowLabel + " vs. Circumferential and Meridional Angle", F,
                   "Angle [ deg ]",
                   {{at, std::to_string(A + 1), 2, "Circumferential Angle"},
                    {at, std::to_string(A + 3), 2, "Meridional Angle"}});
    }
    if (on(sectionForceCoeffs)) {
        // Passes the iterations label for every force chart, so the chart's name alone decides
        // between history and final values.
        auto forces = [&](const std::string& name, const std::string& title, const std::string& y, const Curves& c) {
            setupForcesGnuplotFile(session, setup, name, title, I, y, false, c);
        };
        // Shared by the history and the final chart. Unlike the efficiency tables, the same
        // columns serve both, and the template switches only the file, from NYRAForceCoeffs.csv to
        // NYRAForceCoeffs-final.csv.
        const Curves xyz = {{"1", "3", 2, "Fx"}, {"1", "5", 2, "Fy"}, {"1", "7", 2, "Fz"}};
        const Curves torques = {{"1", "9", 2, "Tx"}, {"1", "11", 2, "Ty"}, {"1", "13", 2, "Tz"}};
        forces("forceCoeffs", "Force coefficients", "Force Coefficient [ - ]",
               {{"1", "17", 2, "Lift Coefficient"}, {"1", "19", 2, "Drag Coefficient"}, {"1", "21", 2, "Momt Coefficient"}});
        forces("flowRateVsForceCoeffs", "Force Coefficients", "Force Coefficient [ - ]",
               {{"1", "17", 2, "Lift Coefficient"}, {"1", "19", 2, "Drag Coefficient"},
                {"1", "21", 2, "Moment Coefficient"}});
        forces("forces", "Forces X Y Z", "Forces [ N ]", xyz);
        forces("flowRateVsForces", "Forces X Y Z", "Forces [ N ]", xyz);
        forces("moments", "Torques X Y Z", "Torque [ N.m ]", torques);
        forces("flowRateVsMoments", "Torques X Y Z", "Torque [ N.m ]", torques);
    }
    // Must stay above the loop that follows, which goes through the charts already stored; a chart
    // over simulated time added after it would not get a time axis.
    if (on(sectionCavitationRisk)) setupCavitationCharts(session, setup);
    // The final-value charts over simulated time.
    for (auto& entry : session.files)
        if (auto* chart = dynamic_cast<DUVA::SimpleGnuplotFile*>(entry.second.get()))
            if (entry.first.compare(0, 8, "figures/") == 0 && chart->xLabel == timeLabel &&
                !dynamic_cast<DUVA::AutoGnuplotFile*>(chart))
                chart->timeAxis = true;
    return true;
}
