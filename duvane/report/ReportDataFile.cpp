// The report data file data/report-data.xml: the case, its speedlines, components, y+, table
// columns, report settings and the per-point values, as one text in a fixed order.
#include <cmath>
#include <cstdlib>

#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "report/ReportAverages.hpp"
#include "report/PointWarnings.hpp"
#include "report/ReportBody.hpp"
#include "report/ReportSetup.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace report;

namespace {

// A fresh stream gives the default six significant digits whatever the caller's stream is set to,
// so 1234567 is written as 1.23457e+06.
std::string number(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// Absent table cells and statistics arrive here as NaN, so the file says N/A where a number was
// not available.
std::string valueOrNA(double value) { return std::isnan(value) ? "N/A" : number(value); }

// The count must not be negative, because the cast would turn it into an enormous length.
std::string indent(int n) { return std::string(static_cast<size_t>(n), ' '); }

// One line "<name>content</name" at indent n; content is already escaped.
void line(std::ostringstream& out, int n, const std::string& name, const std::string& content)
{
    out << indent(n) << '<' << name << '>' << content << "</" << name << ">\n";
}

// These three write the name as it is given, so it must already be a valid tag. Nothing tracks
// nesting: each open needs a close with the same name and depth, or the document is no longer well
// formed.
void open(std::ostringstream& out, int n, const std::string& name) { out << indent(n) << '<' << name << ">\n"; }
void close(std::ostringstream& out, int n, const std::string& name) { out << indent(n) << "</" << name << ">\n"; }
void empty(std::ostringstream& out, int n, const std::string& name) { out << indent(n) << '<' << name << "/>\n"; }

// Escaping happens here, after joining, so callers pass raw words. A word escaped beforehand would
// have its ampersands escaped a second time.
std::string joined(const std::vector<std::string>& words, const std::string& separator)
{
    std::string text;
    for (size_t i = 0; i < words.size(); ++i) text += (i ? separator : "") + words[i];
    return xmlEscape(text);
}

std::string vector3(const std::array<double, 3>& v) { return simplevec(v, 3, "", "", " "); }

// An unknown model number gives an empty text, so the element is still written, only without
// content.
const char* physicalModelName(int model)
{
    switch (model) {
    case 1: return "incompressible";
    case 2: return "compressible";
    case 3: return "heat transfer";
    default: return "";
    }
}

// Pairs a tag with the position of its value in a RealTable, counted from 0. csvcolBlock lists
// columns counted from 1, so the same quantity is one higher there: efficiencyAvg is 2 here and
// efficiency is 3 there.
struct ValueColumn
{
    const char* name;
    unsigned column;
};

// The averages lie at even positions, each after its running value. The list goes from 50 to 54,
// so a position cannot be worked out from the place in the list and has to be given.
const ValueColumn efficiencyColumns[] = {
    {"efficiencyAvg", 2},   {"massFlowInAvg", 4},  {"massFlowOutAvg", 6}, {"volFlowInAvg", 8},
    {"volFlowOutAvg", 10},  {"torqueAvg", 12},     {"powerAvg", 14},      {"pInAvg", 16},
    {"pOutAvg", 18},        {"pTotInAvg", 20},     {"pTotOutAvg", 22},    {"TInAvg", 24},
    {"TOutAvg", 26},        {"TTotInAvg", 28},     {"TTotOutAvg", 30},    {"pTotRatioAvg", 32},
    {"deltaPTotAvg", 34},   {"magUOutAvg", 36},    {"magUInAvg", 38},     {"phiAvg", 40},
    {"psiAvg", 42},         {"circAngAvg", 44},    {"headAvg", 46},       {"TTotRatioAvg", 48},
    {"deltaTTotAvg", 50},   {"axialForceAvg", 54}, {"advRatioAvg", 56},   {"thrustCoeffAvg", 58},
    {"torqueCoeffAvg", 60}};

// The same layout for the force tables: forceXAvg at 2 here corresponds to forceX at 3 in
// csvcolBlock. A change of the table's columns has to be made in both places.
const ValueColumn forceColumns[] = {{"forceXAvg", 2},      {"forceYAvg", 4},    {"forceZAvg", 6},
                                    {"torqueXAvg", 8},     {"torqueYAvg", 10},  {"torqueZAvg", 12},
                                    {"torqueAxisAvg", 14}, {"liftCoeffAvg", 16}, {"dragCoeffAvg", 18},
                                    {"momtCoeffAvg", 20}};

// The time of a point in the efficiency and interface blocks.
double pointTime(const NYRAInputfile& setup, bool transient, int s, int p)
{
    // This is the length of the point itself: its duration in a transient stage, its iterations in
    // a steady one. The cavitation block uses pointEndTime and pointEnd instead.
    return transient ? transientDuration(setup, s, p) : pointIterations(setup, s, p);
}

void rotationSpeed(std::ostringstream& out, const NYRAInputfile& setup, int efficiencyIndex, int s)
{
    if (efficiencyIndex >= 0 && efficiencyIndex < static_cast<int>(setup.efficiencyProbes.size())) {
        const int frame = setup.efficiencyProbes[efficiencyIndex].torqueFrame;
        // The speedline s counts from 1, so at least s velocities are needed before entry s - 1 is
        // read. A bad probe index, a bad frame or a missing velocity all fall through to the line
        // that writes 0 RPM.
        if (frame >= 0 && frame < static_cast<int>(setup.referenceFrames.size()) &&
            static_cast<int>(setup.referenceFrames[frame].angularVelocity.size()) >= s) {
            const auto& speed = setup.referenceFrames[frame].angularVelocity[s - 1];
            out << indent(8) << "<rotationSpeed unit=\"" << xmlEscape(speed.strUnit()) << "\">" << number(speed.value())
                << "</rotationSpeed>\n";
            return;
        }
    }
    out << indent(8) << "<rotationSpeed unit=\"RPM\">0</rotationSpeed>\n";
}

// Looks up the component number, counted from 1, in the cell table of the first record. That
// record is enough because collectPostProcessing reads the same cells.txt for every speedline. A
// component that is not listed, or data without records, gives 0.
unsigned cellsOf(const std::vector<PostProcessing>& data, unsigned component)
{
    if (data.empty()) return 0;
    const auto& numbers = std::get<0>(data[0].cells);
    const auto& counts = std::get<1>(data[0].cells);
    for (size_t r = 0; r < numbers.size() && r < counts.size(); ++r)
        if (numbers[r] == component) return counts[r];
    return 0;
}

void unitLine(std::ostringstream& out, const std::string& name, const DimensionedNumber& unit)
{
    // The unit's text goes through htmlUnit, which escapes it and adds markup, so it must not be
    // escaped again here.
    out << indent(12) << '<' << name << " offset=\"" << number(unit.shift()) << "\" factor=\"" << number(unit.scale())
        << "\">" << htmlUnit(unit.strUnit()) << "</" << name << ">\n";
}

// Writes one empty element for each section to show; the presence of the element is the switch.
// Sections tested with full are left out of a light report even when their bit is set.
void sectionsBlock(std::ostringstream& out, const NYRAInputfile& setup, bool transient, bool full,
                   std::uint32_t sections)
{
    open(out, 8, "sections");
    const auto section = [&](bool when, const char* name) {
        if (when) empty(out, 12, name);
    };
    section(sections & sectionAlways, "simulationStats");
    section(sections & sectionPerformanceCurve, "performanceCurve");
    section(sections & sectionFanCharacteristic, "fanCharacteristic");
    section(sections & sectionHead, "head");
    section(sections & sectionEfficiency, "efficiency");
    section(sections & sectionTorque, "torque");
    // The bit alone is not enough: without a force probe there is no forces block to show, so all
    // three force sections are dropped together.
    const bool forces = !setup.forcesProbes.empty() && (sections & sectionForceCoeffs);
    section(forces, "forces");
    section(forces, "forceXYZ");
    section(forces, "torqueXYZ");
    section(full && (sections & sectionTotalPressureDifference), "totalPressureDifference");
    section(full && (sections & sectionTotalPressureRatio), "totalPressureRatio");
    section(full && (sections & sectionTotalPressurePerInterfaces), "totalPressurePerInterfaces");
    section(full && (sections & sectionTotalTemperatureDifference), "totalTemperatureDifference");
    section(full && (sections & sectionTotalTemperaturePerInterfaces), "totalTemperaturePerInterfaces");
    section(full && (sections & sectionVelocityMagnitudePerInterfaces), "velocityMagnitudePerInterfaces");
    section(full && (sections & sectionCircumferentialMeridionalAngle), "circumferentialMeridionalAngle");
    // One bit serves two sections, and the stage decides between them: a two-phase transient stage
    // gets multiphaseCavitation, any other cavitationRisk. The two never appear together.
    const bool phases = transient && multiphase(setup);
    section(full && phases && (sections & sectionCavitationRisk), "multiphaseCavitation");
    section(full && !phases && (sections & sectionCavitationRisk), "cavitationRisk");
    // The same bit governs the blade-to-blade views and the circumferential means, and each also
    // needs at least one entry in the setup.
    section(full && !setup.bladeToBladeViews.empty() && (sections & sectionVortana), "bladeToBladeView");
    section(full && !setup.circMeans.empty() && (sections & sectionVortana), "circMean");
    close(out, 8, "sections");
}

// Tells the reader of the data file where each running value lies in the merged tables, with
// columns counted from 1. Each running value comes just before its average, so pTot at 3 and
// pTotAvg at position 2 counted from 0 name neighbouring entries only if the bases are confused;
// convert before comparing.
void csvcolBlock(std::ostringstream& out, const NYRAInputfile& setup, bool transient)
{
    const auto columns = [&](std::initializer_list<std::pair<const char*, int>> list) {
        for (const auto& entry : list) line(out, 12, entry.first, std::to_string(entry.second));
    };
    open(out, 4, "csvcol");
    open(out, 8, "efficiency");
    columns({{"massFlowIn", 5}, {"volFlowIn", 9}, {"magUIn", 39}, {"efficiency", 3}, {"head", 47}, {"torque", 13},
             {"axialForce", 55}, {"pTotRatio", 33}, {"deltaPTot", 35}});
    if (compressible(setup)) columns({{"TTotRatio", 49}, {"deltaTTot", 51}});
    if (setup.machineType == "fan") columns({{"phi", 41}, {"psi", 43}});
    if (setup.machineType == "propeller") columns({{"advRatio", 57}, {"thrustCoeff", 59}, {"torqueCoeff", 61}});
    close(out, 8, "efficiency");
    open(out, 8, "forces");
    columns({{"time", 1}, {"forceX", 3}, {"forceY", 5}, {"forceZ", 7}, {"torqueX", 9}, {"torqueY", 11},
             {"torqueZ", 13}, {"torqueAxis", 15}, {"liftCoeff", 17}, {"dragCoeff", 19}, {"momtCoeff", 21}});
    close(out, 8, "forces");
    open(out, 8, "interfaces");
    columns({{"time", 1}, {"flowRate", 7}, {"UMag", 9}, {"pTot", 3}});
    if (compressible(setup)) columns({{"TTot", 15}});
    // The angles come last, so their columns depend on what precedes them: 11 without temperature,
    // 15 with density and temperature, 17 when the total temperature is there too.
    // AddInterfaceTags makes the same three-way choice as 10, 14 and 16 and has to change along
    // with this.
    if (!withTemperature(setup))
        columns({{"circAngle", 11}, {"meriAngle", 13}});
    else if (compressible(setup))
        columns({{"circAngle", 17}, {"meriAngle", 19}});
    else
        columns({{"circAngle", 15}, {"meriAngle", 17}});
    close(out, 8, "interfaces");
    // The phase table takes precedence: a two-phase transient stage gets these columns even if
    // cavitationRisk is set, which matches the table that collectPostProcessing stores.
    if (transient && multiphase(setup)) {
        open(out, 8, "phases");
        columns({{"time", 1}, {"fluidVol", 2}, {"vapourVol", 3}});
        close(out, 8, "phases");
    } else if (setup.cavitationRisk) {
        open(out, 8, "cavitation");
        columns({{"time", 1}, {"volPercent", 3}, {"index", 6}, {"npsh", 10}});
        close(out, 8, "cavitation");
    }
    close(out, 4, "csvcol");
}

}  // namespace

// Each character is replaced once while copying, so the ampersands of the entities are not escaped
// again. All other bytes pass unchanged, which keeps UTF-8 text intact. The result suits both
// element content and attribute values.
std::string xmlEscape(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&apos;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Turns each caret and the integer after it into a superscript and escapes the text between. For
// "m^3/s" the caret is at 1, strtol stops at position 3, and the result is "m<sup>3</sup>/s". A
// minus sign belongs to the exponent, as in "m^-3".
std::string htmlUnit(const std::string& unit)
{
    std::string html;
    size_t position = 0;
    for (;;) {
        const size_t caret = unit.find('^', position);
        if (caret == std::string::npos) break;
        html += xmlEscape(unit.substr(position, caret - position));
        const char* begin = unit.c_str() + caret + 1;
        char* end = nullptr;
        const long exponent = std::strtol(begin, &end, 10);
        html += "<sup>" + std::to_string(exponent) + "</sup>";
        position = static_cast<size_t>(end - unit.c_str());
    }
    return html + xmlEscape(unit.substr(position));
}

std::string wallClock(double seconds)
{
    // Infinite or NaN seconds count as 0, since converting them to an integer is undefined.
    // Fractions are cut off: 3725.9 gives 01:02:05. Hours are not wrapped at a day, so 360000
    // seconds give 100:00:00.
    const long long t = std::isfinite(seconds) ? static_cast<long long>(seconds) : 0;
    return format("%02lld:%02lld:%02lld", t / 3600, (t / 60) % 60, t % 60);
}

void AddValueTag(std::ostringstream& out, const std::string& name, const RealTable& table, unsigned column,
                 unsigned row)
{
    // Both indices count from 0 and are checked against the table. A missing column or row still
    // produces its tag, with N/A, so the set of tags does not depend on which tables were found.
    const double value = column < table.size() && row < table[column].size()
                             ? table[column][row]
                             : std::numeric_limits<double>::quiet_NaN();
    line(out, 16, name, valueOrNA(value));
}

// One function serves inlets, outlets and interface pairs: the member pointer chooses the list in
// each record, and index is the position in that list. For pairs it must be the combined index
// that collectPostProcessing used to store the table.
void AddInterfaceTags(const NYRAInputfile& setup, std::ostringstream& out, int index, bool transient, bool rotating,
                      const std::string& name, const std::vector<PostProcessing>& data,
                      std::vector<RealTable> PostProcessing::*tables)
{
    open(out, 4, "interface");
    line(out, 8, "interfaceName", xmlEscape(name));
    if (rotating) empty(out, 8, "rotating");
    // The first four columns are common to all cases. Density and temperature, and for
    // compressible cases the total temperature, come between them and the angles and push the
    // angles back.
    std::vector<ValueColumn> columns = {{"pTotAvg", 2}, {"pAvg", 4}, {"phiAvg", 6}, {"magUAvg", 8}};
    if (withTemperature(setup)) {
        columns.push_back({"rhoAvg", 10});
        columns.push_back({"TAvg", 12});
        if (compressible(setup)) columns.push_back({"TTotAvg", 14});
        // Without the total temperature at 14 the angles move up to 14 and 16; with it they are at
        // 16 and 18.
        const unsigned angle = compressible(setup) ? 16 : 14;
        columns.push_back({"circAngAvg", angle});
        columns.push_back({"meriAngAvg", angle + 2});
    } else {
        columns.push_back({"circAngAvg", 10});
        columns.push_back({"meriAngAvg", 12});
    }
    // An index outside the list falls back to this empty table, so the points are still written,
    // with N/A for each value.
    static const RealTable none;
    for (int s = 1; s <= static_cast<int>(data.size()); ++s) {
        open(out, 8, "speedline");
        const auto& list = data[s - 1].*tables;
        const RealTable& table = index >= 0 && index < static_cast<int>(list.size()) ? list[index] : none;
        for (int p = 1; p <= points(setup, s); ++p) {
            open(out, 12, "point");
            line(out, 16, "time", number(pointTime(setup, transient, s, p)));
            for (const ValueColumn& column : columns) AddValueTag(out, column.name, table, column.column, p - 1);
            close(out, 12, "point");
        }
        close(out, 8, "speedline");
    }
    close(out, 4, "interface");
}

std::string reportDataText(const NYRAInputfile& setup, const std::string& caseDir, bool transient,
                           int efficiencyIndex, unsigned reportKind, std::uint32_t sections,
                           const std::string& timestamp, const std::vector<PostProcessing>& data,
                           const std::vector<PostProcessing::MeshStats>& meshStats)
{
    std::ostringstream out;
    // Only kind 1 is a full report; any other value gives the light one.
    const bool full = reportKind == 1;
    // The speedlines are counted from the records, not from the setup, so data must hold them in
    // the setup's order: record s - 1 is combined with the setup's speedline s throughout.
    const int S = static_cast<int>(data.size());
    const int C = static_cast<int>(setup.components.size());
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nyra>\n<case>\n";

    line(out, 4, "caseName", xmlEscape(os::basename(nullptr, caseDir)));
    line(out, 4, "release", "19.10");
    line(out, 4, "machineType", xmlEscape(setup.machineType == "waterTurbine" ? "hydroTurbine" : setup.machineType));
    line(out, 4, "fluidName", xmlEscape(setup.fluidName));
    line(out, 4, "processors", std::to_string(setup.processors));
    line(out, 4, "physicalModel", physicalModelName(setup.physicalModel));
    line(out, 4, "compressibility", compressible(setup) ? "compressible" : "incompressible");
    line(out, 4, "equationOfState", xmlEscape(setup.equationOfState));
    line(out, 4, "withTemperature", withTemperature(setup) ? "1" : "0");
    line(out, 4, "reportQuantity", xmlEscape(setup.reportQuantity));
    line(out, 4, "numericalOrder", xmlEscape(setup.numericalOrder));
    line(out, 4, "turbulenceModel", xmlEscape(setup.turbulenceModel));

    for (int s = 1; s <= S; ++s) {
        open(out, 4, "speedline");
        rotationSpeed(out, setup, efficiencyIndex, s);
        line(out, 8, "numberOfPoints", std::to_string(points(setup, s)));
        const RealTable& times = data[s - 1].times;
        // The total is the last row of the last column. For a transient stage this covers all
        // points, because collectPostProcessing has already made the times run on from point to
        // point. Without a time table it is 0.
        const double t = times.empty() || times.back().empty() ? 0 : times.back().back();
        line(out, 8, "wallClockTime", wallClock(t));
        close(out, 4, "speedline");
    }

    for (int c = 1; c <= C; ++c) {
        open(out, 4, "component");
        line(out, 8, "componentName", xmlEscape(setup.components[c - 1].componentName));
        line(out, 8, "numberOfCells", std::to_string(cellsOf(data, static_cast<unsigned>(c))));
        open(out, 8, "meshStats");
        // The statistics come from the meshStats argument, not from the copies in the records, so
        // they are there even when there is no speedline. A component without an entry gets a
        // default one with every value N/A.
        const PostProcessing::MeshStats stats =
            c - 1 < static_cast<int>(meshStats.size()) ? meshStats[c - 1] : PostProcessing::MeshStats();
        for (int k = 0; k < PostProcessing::MeshStats::count; ++k) {
            const std::string name = PostProcessing::MeshStats::names[k];
            const auto& v = stats.values[k];
            out << indent(12) << '<' << name << "><minVal>" << valueOrNA(v[0]) << "</minVal><maxVal>" << valueOrNA(v[1])
                << "</maxVal><avgVal>" << valueOrNA(v[2]) << "</avgVal></" << name << ">\n";
        }
        close(out, 8, "meshStats");
        open(out, 8, "meshWarnings");
        for (const std::string& warning : stats.warnings) line(out, 12, "warning", xmlEscape(warning));
        close(out, 8, "meshWarnings");
        close(out, 4, "component");
    }

    open(out, 4, "yPlus");
    for (int s = 1; s <= S; ++s) {
        open(out, 8, "speedline");
        for (int p = 1; p <= points(setup, s); ++p) {
            open(out, 12, "point");
            if (p - 1 < static_cast<int>(data[s - 1].yPlus.size())) {
                const YPlusTable& table = data[s - 1].yPlus[p - 1];
                const std::string end = std::to_string(pointEnd(setup, s, p));
                for (size_t r = 0; r < std::get<0>(table).size(); ++r) {
                    // The first column is compared as text. In a steady stage only the rows
                    // written at the point's last iteration count, so with an end of 500 the rows
                    // of 400 are skipped. A transient stage takes all rows of the point's table.
                    if (!transient && std::get<0>(table)[r] != end) continue;
                    open(out, 16, "patch");
                    line(out, 20, "patchName", xmlEscape(std::get<1>(table)[r]));
                    line(out, 20, "minYp", number(std::get<2>(table)[r]));
                    line(out, 20, "maxYp", number(std::get<3>(table)[r]));
                    line(out, 20, "avgYp", number(std::get<4>(table)[r]));
                    close(out, 16, "patch");
                }
            }
            close(out, 12, "point");
        }
        close(out, 8, "speedline");
    }
    close(out, 4, "yPlus");

    csvcolBlock(out, setup, transient);

    open(out, 4, "report");
    line(out, 8, "stage", transient ? "transient" : "stationary");
    line(out, 8, "content", full ? "full" : "light");
    line(out, 8, "timestamp", xmlEscape(timestamp));
    sectionsBlock(out, setup, transient, full, sections);
    line(out, 8, "digits", "6");
    open(out, 8, "units");
    unitLine(out, "massFlowRate", setup.reportUnitMassFlowRate);
    unitLine(out, "volumetricFlowRate", setup.reportUnitVolumetricFlowRate);
    unitLine(out, "velocity", setup.reportUnitVelocity);
    unitLine(out, "pressure", setup.reportUnitPressure);
    unitLine(out, "temperature", setup.reportUnitTemperature);
    close(out, 8, "units");
    close(out, 4, "report");

    open(out, 4, "efficiency");
    if (efficiencyIndex >= 0 && efficiencyIndex < static_cast<int>(setup.efficiencyProbes.size())) {
        const auto& probe = setup.efficiencyProbes[efficiencyIndex];
        line(out, 8, "inlets", joined(probe.inletPatches, ","));
        line(out, 8, "outlets", joined(probe.outletPatches, ","));
    }
    // The span a transient point's values are averaged over, as the setup gives it.
    if (transient) {
        std::string unit = setup.transientWindow.strUnit();
        if (setup.transientWindow.value() == 1 && unit.size() > 1 && unit.back() == 's') unit.pop_back();
        line(out, 8, "averagingWindow", format("%g", setup.transientWindow.value()) + " " + unit);
    }
    for (int s = 1; s <= S; ++s) {
        open(out, 8, "speedline");
        // Only one of rows and spans is filled, according to the stage; the other stays empty, and
        // the size checks in the point loop then skip what does not apply.
        const std::vector<int> rows =
            transient ? std::vector<int>()
                      : pointRows(setup,
                                  caseDir + os::pathsep + "postProcessing" + os::pathsep + "merged-stationary" +
                                      os::pathsep + "efficiency-" + std::to_string(efficiencyIndex),
                                  "efficiency", ".csv", s);
        const std::vector<TransientPointRows> spans =
            transient ? transientPointRows(setup,
                                           caseDir + os::pathsep + "postProcessing" + os::pathsep + "merged-transient" +
                                               os::pathsep + "efficiency-" + std::to_string(efficiencyIndex),
                                           "efficiency", ".csv", s)
                      : std::vector<TransientPointRows>();
        for (int p = 1; p <= points(setup, s); ++p) {
            open(out, 12, "point");
            line(out, 16, "time", number(pointTime(setup, transient, s, p)));
            // The times of the point that its averages cover, from its own start; a point ended
            // before its time ("next", the convergence check) says where.
            if (p - 1 < static_cast<int>(spans.size()) && spans[p - 1].rows > 0) {
                // The series runs on from point to point, so the start is subtracted to give the
                // point's own times. With a start of 0.2, averages from 0.25 and the newest row at
                // 0.3, the text is "0.05 to 0.1 s".
                const TransientPointRows& span = spans[p - 1];
                line(out, 16, "averagedTimes",
                     format("%.6g to %.6g s", span.averagedFrom - span.start, span.reached - span.start));
                if (span.endedEarly)
                    line(out, 16, "endedEarly",
                         format("%.6g s of its %.6g s", span.reached - span.start, span.duration));
            }
            for (const ValueColumn& column : efficiencyColumns)
                AddValueTag(out, column.name, data[s - 1].efficiency, column.column, p - 1);
            // A steady point too short to leave out its start: the iterations its values average.
            // A point that ended early averages the rows it wrote.
            int n = pointIterations(setup, s, p);
            // Rows replace the planned iterations only when the point wrote some, and fewer than
            // planned. A point of 500 iterations that wrote 320 is judged with n = 320; one
            // without rows keeps 500.
            if (!transient && p - 1 < static_cast<int>(rows.size()) && rows[p - 1] > 0 && rows[p - 1] < n)
                n = rows[p - 1];
            if (!transient && setup.averagesUnconvergedStart(n)) line(out, 16, "unconvergedStart", setup.averagedSpan(n));
            for (const std::string& warning : pointWarnings(setup, data[s - 1].efficiency, s, p, transient))
                line(out, 16, "pointWarning", xmlEscape(warning));
            close(out, 12, "point");
        }
        close(out, 8, "speedline");
    }
    close(out, 4, "efficiency");

    for (size_t k = 0; k < setup.forcesProbes.size(); ++k) {
        const auto& probe = setup.forcesProbes[k];
        open(out, 4, "forces");
        line(out, 8, "patches", joined(probe.patches, ", "));
        line(out, 8, "liftDir", vector3(probe.liftDirection));
        line(out, 8, "dragDir", vector3(probe.dragDirection));
        line(out, 8, "pitchAxis", vector3(probe.pitchAxis));
        line(out, 8, "torqueAxis", vector3(probe.torqueAxis));
        static const RealTable none;
        for (int s = 1; s <= S; ++s) {
            open(out, 8, "speedline");
            // Force tables are stored in the order of the probes, so k selects the table that
            // belongs to this probe's patches and directions.
            const RealTable& table = k < data[s - 1].forces.size() ? data[s - 1].forces[k] : none;
            for (int p = 1; p <= points(setup, s); ++p) {
                open(out, 12, "point");
                for (const ValueColumn& column : forceColumns) AddValueTag(out, column.name, table, column.column, p - 1);
                close(out, 12, "point");
            }
            close(out, 8, "speedline");
        }
        close(out, 4, "forces");
    }

    for (int c = 0; c < C; ++c) {
        const std::string& A = setup.components[c].componentName;
        const int frame = setup.components[c].componentFrame;
        // A component whose frame index is outside the reference frames counts as not rotating.
        const bool rotating = frame >= 0 && frame < static_cast<int>(setup.referenceFrames.size()) &&
                              setup.referenceFrames[frame].rotating;
        // Writes the interfaces of component c of one kind, in the order of the partners. The
        // kind, 0 to 2, must match the offset at which collectPostProcessing stored the table,
        // while patchKind and word choose the patch test and the name.
        const auto pairs = [&](int kind, int patchKind, const char* word) {
            for (int d = 0; d < C; ++d)
                if (hasPatch(setup, c, patchKind, d))
                    AddInterfaceTags(setup, out, (c * C + d) * 3 + kind, transient, rotating,
                                     A + word + setup.components[d].componentName, data,
                                     &PostProcessing::interfacePairs);
        };
        // The blocks of a component follow the flow: inlet, interfaces from others, freestream
        // interfaces, interfaces to others, outlet.
        if (hasPatch(setup, c, kindInlet))
            AddInterfaceTags(setup, out, c, transient, rotating, A + "-in", data, &PostProcessing::inlets);
        pairs(0, kindInletInterface, "-from-");
        pairs(1, kindFreestreamInterface, "-frs-");
        pairs(2, kindOutletInterface, "-to-");
        if (hasPatch(setup, c, kindOutlet))
            AddInterfaceTags(setup, out, c, transient, rotating, A + "-out", data, &PostProcessing::outlets);
    }

    const bool phases = transient && multiphase(setup);
    // This asks the setup, not the section bits. If the bit was cleared, collectPostProcessing
    // read no table, and the points are written with N/A.
    if (setup.cavitationRisk || phases) {
        open(out, 4, "cavitation");
        for (int s = 1; s <= S; ++s) {
            open(out, 8, "speedline");
            for (int p = 1; p <= points(setup, s); ++p) {
                open(out, 12, "point");
                // Unlike the efficiency block, this gives where the point ends in the whole
                // series, not how long it lasted.
                line(out, 16, "time", number(transient ? pointEndTime(setup, s, p) : pointEnd(setup, s, p)));
                // Depending on phases, this member holds the phase volumes or the cavitation
                // table, so the same columns 1 and 2 carry different quantities in the two
                // branches.
                const RealTable& table = data[s - 1].cavitation;
                if (phases) {
                    AddValueTag(out, "fluidVolume", table, 1, p - 1);
                    AddValueTag(out, "vapourVolume", table, 2, p - 1);
                    AddValueTag(out, "npsh", data[s - 1].npsh, 1, p - 1);  // time and NPSH only
                } else {
                    AddValueTag(out, "cavitatingVol", table, 1, p - 1);
                    AddValueTag(out, "cavitatingPer", table, 2, p - 1);
                    AddValueTag(out, "cavitationIndex", table, 5, p - 1);
                    AddValueTag(out, "npsh", table, 9, p - 1);
                }
                close(out, 12, "point");
            }
            close(out, 8, "speedline");
        }
        close(out, 4, "cavitation");
    }

    // Views and means are written for every report kind; whether they are shown is decided by the
    // elements from sectionsBlock.
    for (const auto& view : setup.bladeToBladeViews) {
        open(out, 4, "bladeToBladeView");
        line(out, 8, "meshes", joined(view.meshes, ", "));
        line(out, 8, "shrouds", joined(view.shrouds, ", "));
        line(out, 8, "hubs", joined(view.hubs, ", "));
        line(out, 8, "field", xmlEscape(view.field));
        for (double span : view.spans) line(out, 8, "height", number(span));
        if (setup.bladeToBladeViewGroupByPoint) empty(out, 12, "groupByPoint");
        close(out, 4, "bladeToBladeView");
    }
    for (const auto& mean : setup.circMeans) {
        open(out, 4, "circMean");
        line(out, 8, "meshes", joined(mean.meshes, ", "));
        line(out, 8, "field", xmlEscape(mean.field));
        close(out, 4, "circMean");
    }
    // Closes the two elements opened together with the XML declaration at the start.
    out << "</case>\n</nyra>\n";
    return out.str();
}
