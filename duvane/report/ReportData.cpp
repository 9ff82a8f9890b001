// The report body's data collection: section bits, mesh statistics from the meshStage logs and
// one record per speedline from the merged tables, the solver-log series and the y+ tables.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "os/Numbers.hpp"
#include "os/FileStream.hpp"
#include "os/Platform.hpp"
#include "report/ReportBody.hpp"
#include "report/ReportSetup.hpp"
#include "runs/LogNumbers.hpp"
#include "runtime/MessageStream.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace report;

// The order must follow the Statistic enumerators, because reportDataText walks both with one
// index and uses these names as element tags. A new statistic needs its enumerator before count
// and its name at the same position here.
const std::array<const char*, PostProcessing::MeshStats::count> PostProcessing::MeshStats::names = {
    "cellOpenness", "cellVolume", "faceArea", "aspectRatio", "nonOrthogonality", "skewness", "edgeLength",
    "concaveAngle", "faceFlatness", "cellDeterminant", "faceInterpolationWeight", "faceVolumeRatio"};

PostProcessing::MeshStats::MeshStats()
{
    // NaN marks a value that no log supplied. parseMeshStats overwrites only what it finds,
    // scaling a NaN leaves it NaN, and valueOrNA finally prints it as N/A.
    for (auto& triple : values) triple.fill(std::numeric_limits<double>::quiet_NaN());
}

std::uint32_t adjustedSections(const NYRAInputfile& setup, bool transient)
{
    std::uint32_t sections = static_cast<std::uint32_t>(setup.reportSections);
    if (!compressible(setup)) {
        // Both total temperature sections need a compressible case. The total pressure ratio is
        // kept more widely: a case that is not compressible but is solved with temperature still
        // shows it.
        sections &= ~(sectionTotalTemperatureDifference | sectionTotalTemperaturePerInterfaces);
        if (!withTemperature(setup)) sections &= ~sectionTotalPressureRatio;
    }
    // The bit survives on either of two grounds: cavitationRisk is set, or the stage is transient
    // and multiphase. The steady stage of a multiphase case without cavitationRisk therefore loses
    // it, and collectPostProcessing, given these bits, looks for no cavitation table.
    if (!setup.cavitationRisk && (!transient || !multiphase(setup))) sections &= ~sectionCavitationRisk;
    // No angles computed, no charts written for them: the section would stay empty.
    if (!setup.calculatesFlowAngles()) sections &= ~sectionCircumferentialMeridionalAngle;
    return sections;
}

namespace {

using Stats = PostProcessing::MeshStats;

// One value to take from a log: the first line containing search is split into words, and word
// counts them from zero. In "Max skewness = 2.5 OK." the words are Max, skewness, =, 2.5 and OK.,
// so word 3 is the value.
struct PickRule
{
    const char* search;
    unsigned word;
    Stats::Statistic statistic;
    Stats::Kind kind;
};

// Rules sharing a search text read different words of the same line. Each rule fills a slot of its
// own, so their order is free, and a slot without a rule, such as the average skewness, stays NaN.
const PickRule pickRules[] = {
    {"Max cell openness", 4, Stats::cellOpenness, Stats::maximum},
    {"Max aspect ratio", 4, Stats::aspectRatio, Stats::maximum},
    {"Minimum face area", 4, Stats::faceArea, Stats::minimum},
    {"Maximum face area", 9, Stats::faceArea, Stats::maximum},
    {"Min volume", 3, Stats::cellVolume, Stats::minimum},
    {"Max volume", 7, Stats::cellVolume, Stats::maximum},
    {"Mesh non-orthogonality", 3, Stats::nonOrthogonality, Stats::maximum},
    {"Mesh non-orthogonality", 5, Stats::nonOrthogonality, Stats::average},
    {"Max skewness", 3, Stats::skewness, Stats::maximum},
    // v1912 writes "Min/max edge length = <min> <max> OK.": the values are words 4 and 5.
    {"edge length", 4, Stats::edgeLength, Stats::minimum},
    {"edge length", 5, Stats::edgeLength, Stats::maximum},
    {"Max concave angle", 14, Stats::concaveAngle, Stats::maximum},
    {"Face flatness", 11, Stats::faceFlatness, Stats::minimum},
    {"Face flatness", 14, Stats::faceFlatness, Stats::average},
    {"wellposedness", 5, Stats::cellDeterminant, Stats::minimum},
    {"wellposedness", 7, Stats::cellDeterminant, Stats::average},
    {"Face interpolation weight :", 5, Stats::faceInterpolationWeight, Stats::minimum},
    {"Face interpolation weight :", 7, Stats::faceInterpolationWeight, Stats::average},
    {"Face volume ratio :", 5, Stats::faceVolumeRatio, Stats::minimum},
    // "Face volume ratio : minimum <min> average <avg>": word 7 is the average.
    {"Face volume ratio :", 7, Stats::faceVolumeRatio, Stats::average},
};

// The word's number once trailing characters that are not digits are dropped; NaN when none.
double pickedValue(std::string word)
{
    while (!word.empty() && (word.back() < '0' || word.back() > '9')) word.pop_back();
    // A word without any digit, such as "OK.", is used up by the loop above and counts as missing,
    // while "2.1e-06." loses just its final dot and still parses.
    if (word.empty()) return std::numeric_limits<double>::quiet_NaN();
    const char* begin = word.c_str();
    char* end = nullptr;
    // Cleared first because a successful conversion leaves errno as it was, and an old ERANGE
    // would then discard a good value. A number out of double's range is treated as missing, as is
    // a word that does not begin with a number.
    errno = 0;
    const double value = os::strtod_c(begin, &end);
    if (end == begin || errno == ERANGE) return std::numeric_limits<double>::quiet_NaN();
    return value;
}

}  // namespace

Stats parseMeshStats(const std::string& text, double L)
{
    Stats stats;
    for (const PickRule& rule : pickRules) {
        const std::vector<std::string> lines = grep(text, rule.search);
        if (lines.empty()) continue;
        const std::vector<std::string> words = tokenize(lines[0]);
        // A line that is shorter than the rule expects leaves the slot NaN instead of reading past
        // the words.
        if (words.size() <= rule.word) continue;
        stats.values[rule.statistic][rule.kind] = pickedValue(words[rule.word]);
    }
    // Averages are left out because no rule fills them for these three statistics. Area takes the
    // square of L and volume the cube: with L = 1000, an area of 2e-6 becomes 2 and a volume of
    // 3e-9 becomes 3.
    for (int k : {Stats::minimum, Stats::maximum}) {
        stats.values[Stats::edgeLength][k] *= L;
        stats.values[Stats::faceArea][k] *= L * L;
        stats.values[Stats::cellVolume][k] *= L * L * L;
    }
    for (const std::string& line : grep(text, "<<Writing")) {
        const std::vector<std::string> words = tokenize(line);
        if (words.size() < 6) continue;
        std::string warning;
        // Drops the first word and the last three, which name the set written. "<<Writing 5
        // non-orthogonal faces to set nonOrthoFaces" has seven words, so words 1 to 3 remain: "5
        // non-orthogonal faces".
        for (size_t i = 1; i + 3 < words.size(); ++i) warning += (warning.empty() ? "" : " ") + words[i];
        stats.warnings.push_back(warning);
    }
    return stats;
}

std::vector<Stats> collectMeshStats(const NYRAInputfile& setup, const std::string& caseDir)
{
    std::vector<Stats> all;
    // The log's lengths are in metres and the report's in millimetres per setup unit, so a scale
    // factor of 0.001 in SI gives L = 1 and one of 1 gives L = 1000.
    const double L = setup.scaleFactor.valueSI() * 1000;
    for (int c = 0; c < static_cast<int>(setup.components.size()); ++c) {
        const std::string path = caseDir + format("/logRun/mesh-out-%02d-meshStage-component%d.log",
                                                  meshStageLogNumber(setup, c), c + 1);
        os::file in(path, std::ios::in | std::ios::binary);
        std::string text;
        if (!in) {
            Warning(setup.session()) << "No checkMesh output available for component " << c + 1
                                     << ". The report may lack some data.";
            // An all-NaN entry holds the place of the component, since reportDataText finds the
            // statistics by component position and a gap would shift those that follow.
            all.push_back(Stats());
            continue;
        }
        std::ostringstream content;
        content << in.rdbuf();
        all.push_back(parseMeshStats(content.str(), L));
    }
    return all;
}

std::vector<PostProcessing> collectPostProcessing(const NYRAInputfile& setup, const std::string& D,
                                                  const std::string& M, bool transient, int efficiencyIndex,
                                                  std::uint32_t sections, const std::vector<Stats>& meshStats)
{
    void* session = setup.session();
    const char sep = os::pathsep;
    const int C = static_cast<int>(setup.components.size());
    // A negative count would turn into a huge size in the cast; with the maximum it gives no
    // records, and the loop below does not run either.
    std::vector<PostProcessing> records(static_cast<size_t>(std::max(0, setup.numberOfSpeedlines)));
    for (int s = 1; s <= setup.numberOfSpeedlines; ++s) {
        PostProcessing& record = records[s - 1];
        const std::string n = std::to_string(s);
        // A speedline without points ran nothing: none of its tables is looked for.
        const bool ran = setup.hasPoints(s - 1);
        // An empty table stands for a speedline that ran nothing, and the readers of the records
        // turn its absent cells into N/A.
        const auto readTable = [&](const std::string& path) {
            return ran ? readReportTable(session, path) : RealTable();
        };
        if (!transient) {
            record.times = readTable(D + sep + "logs" + sep + format("%d_time", s));
        } else {
            // A transient stage has one time log per point, and these are joined into a single
            // series. If point 1 ends at 50 and 40, a row of 2 and 1 in point 2 is stored as 52
            // and 41.
            for (int p = 1; p <= points(setup, s); ++p) {
                RealTable T = readTable(D + sep + "logs" + sep + format("%d_%d_time", s, p));
                if (T.empty()) continue;
                if (record.times.empty()) {
                    record.times = T;
                    continue;
                }
                // Running totals: each point's times continue from the last of the series so far.
                const size_t m = T.size() < 2 ? 0 : std::min(T[0].size(), T[1].size());
                // The first table is stored as it was read and may have a single column, so the
                // second must exist before it is indexed below.
                if (record.times.size() < 2) record.times.resize(2);
                const double a = record.times[0].empty() ? 0 : record.times[0].back();
                const double b = record.times[1].empty() ? 0 : record.times[1].back();
                for (size_t r = 0; r < m; ++r) {
                    record.times[0].push_back(T[0][r] + a);
                    record.times[1].push_back(T[1][r] + b);
                }
            }
        }
        record.cells = readMixedTable<unsigned, unsigned>(session, D + sep + "cells.txt");
        record.meshStats = meshStats;
        record.efficiency = readTable(M + sep + "efficiency-" + std::to_string(efficiencyIndex) + sep +
                                                         n + sep + "efficiency-final.csv");
        for (size_t k = 0; k < setup.forcesProbes.size(); ++k)
            record.forces.push_back(readTable(M + sep + "forces-" + std::to_string(k) + sep + n +
                                                                 sep + "NYRAForceCoeffs-final.csv"));
        if (sections & sectionCavitationRisk) {
            // In a two-phase transient stage the cavitation member holds the phase volumes
            // instead, and the NPSH comes from a table of its own. reportDataText repeats this
            // test to pick its columns, so the two must stay alike.
            const bool phases = transient && multiphase(setup);
            record.cavitation = readTable(M + sep + (phases ? "phases" : "cavitation") + sep + n +
                                                             sep +
                                                             (phases ? "volFieldValue-final.dat" : "cavitation-final.csv"));
            if (phases)
                record.npsh = readTable(M + sep + "cavitation" + sep + n + sep + "cavitation-final.csv");
        }
        for (int p = 1; p <= points(setup, s); ++p)
            record.yPlus.push_back(readMixedTable<std::string, std::string, double, double, double>(
                session, M + sep + format("yPlus_%d_%d.dat", s, p)));
        // All slots exist from the start, so the index formula holds even for pairs without an
        // interface, whose tables stay empty. With C = 3, c = 1 and d = 2 the base is 15 and the
        // "to" table lies at 17.
        record.interfacePairs.assign(static_cast<size_t>(C) * C * 3, RealTable());
        record.inlets.assign(C, RealTable());
        record.outlets.assign(C, RealTable());
        const auto table = [&](const std::string& object) {
            return readTable(M + sep + object + sep + n + sep + "interfaces-final.csv");
        };
        for (int c = 0; c < C; ++c) {
            const std::string& A = setup.components[c].componentName;
            if (hasPatch(setup, c, kindInlet)) record.inlets[c] = table(A + "-in");
            if (hasPatch(setup, c, kindOutlet)) record.outlets[c] = table(A + "-out");
            for (int d = 0; d < C; ++d) {
                const std::string& B = setup.components[d].componentName;
                const size_t base = (static_cast<size_t>(c) * C + d) * 3;
                if (hasPatch(setup, c, kindInletInterface, d)) record.interfacePairs[base] = table(A + "-from-" + B);
                if (hasPatch(setup, c, kindFreestreamInterface, d))
                    record.interfacePairs[base + 1] = table(A + "-frs-" + B);
                if (hasPatch(setup, c, kindOutletInterface, d)) record.interfacePairs[base + 2] = table(A + "-to-" + B);
            }
        }
        // The profiles are read from the record, so they can be written only after the loops above
        // have filled it. Columns 2, 8 and 14 are the ones AddInterfaceTags writes as pTotAvg,
        // magUAvg and TTotAvg.
        writeStreamPathDatasets(setup, M + sep + "pTotProfile-" + n + ".dat", record, s - 1, 2);
        writeStreamPathDatasets(setup, M + sep + "UMagProfile-" + n + ".dat", record, s - 1, 8);
        if (compressible(setup)) writeStreamPathDatasets(setup, M + sep + "TTotProfile-" + n + ".dat", record, s - 1, 14);
    }
    return records;
}

void writeStreamPathDatasets(const NYRAInputfile& setup, std::string path, const PostProcessing& record,
                             int speedline, unsigned column)
{
    if (setup.streamPath.empty()) return;
    // Opening truncates the file, so datasets of an earlier report do not remain when a value is
    // missing below.
    os::file out(path, std::ios::out | std::ios::trunc | std::ios::binary);
    const int P = at(setup.numberOfPoints, speedline);
    const int C = static_cast<int>(setup.components.size());
    struct Station
    {
        double x;
        std::string label;
        double value;
    };
    // Row p of the column of a table, false when it does not exist.
    const auto value = [&](const RealTable* table, int p, double& v) {
        if (!table || column >= table->size() || p >= static_cast<int>((*table)[column].size())) return false;
        v = (*table)[column][p];
        return true;
    };
    const auto pair = [&](int j, int k, int kind) -> const RealTable* {
        const size_t index = (static_cast<size_t>(j) * C + k) * 3 + kind;
        return index < record.interfacePairs.size() ? &record.interfacePairs[index] : nullptr;
    };
    const auto entry = [](const std::vector<RealTable>& list, int c) -> const RealTable* {
        return c >= 0 && c < static_cast<int>(list.size()) ? &list[c] : nullptr;
    };
    const std::vector<int>& path_ = setup.streamPath;
    for (int p = 0; p < P; ++p) {
        std::vector<Station> stations;
        const size_t n = path_.size();
        // Component numbers in the path count from 1. They are checked before any is used as an
        // index, and one outside the components ends the writing.
        for (int number : path_)
            if (number < 1 || number > C) return;
        const auto name = [&](size_t i) { return setup.components[path_[i] - 1].componentName; };
        double v = 0;
        // A station without a value ends the whole function, not just this point. The current
        // point's stations are still only in memory, so the file keeps complete datasets of the
        // earlier points.
        if (!value(entry(record.inlets, path_[0] - 1), p, v)) return;
        stations.push_back({1, "\"" + name(0) + "-in\"", v});
        for (size_t i = 0; i + 1 < n; ++i) {
            const int a = path_[i] - 1, b = path_[i + 1] - 1;
            if (!value(pair(a, b, 2), p, v)) return;
            stations.push_back({double(i + 2), "\"" + name(i) + "-to-" + name(i + 1) + " /\"", v});
            if (!value(pair(b, a, 0), p, v)) return;
            // Both sides of an interface belong to one place on the axis, and the 0.001 keeps
            // their order. A path of two components gives x = 1, 2, 2.001 and 3. The doubled
            // backslash leaves a literal \n in the label for gnuplot to break the line at.
            stations.push_back({double(i + 2) + 0.001, "\"\\n/ " + name(i + 1) + "-from-" + name(i) + "\"", v});
        }
        if (!value(entry(record.outlets, path_[n - 1] - 1), p, v)) return;
        stations.push_back({double(n + 1), "\"" + name(n - 1) + "-out\"", v});
        out << "\"Point #" << p + 1 << "\"\n";
        for (const Station& station : stations)
            out << station.x << ' ' << station.label << ' ' << station.value << '\n';
        // Two blank lines end a dataset for gnuplot, which lets a plot select one point by its
        // index.
        out << "\n\n";
    }
}
