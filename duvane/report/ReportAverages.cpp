#include "report/ReportAverages.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "os/Numbers.hpp"
#include "os/Platform.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "report/ReportSetup.hpp"
#include "runtime/MessageStream.hpp"
#include "setup/NYRAInputfile.hpp"

namespace report {

namespace {

// One data line of a merged table, split at its commas (a trailing comma leaves an empty field).
struct Row
{
    std::vector<std::string> fields;
    long long iteration = 0;
    double time = 0;
};

std::vector<std::string> lines(const std::string& path)
{
    std::vector<std::string> result;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

bool parse(const std::string& line, Row& row)
{
    row.fields.clear();
    std::string field;
    std::istringstream text(line);
    while (std::getline(text, field, ',')) row.fields.push_back(field);
    if (!line.empty() && line.back() == ',') row.fields.emplace_back();
    if (row.fields.size() < 3) return false;
    const char* begin = row.fields[0].c_str();
    char* end = nullptr;
    const double iteration = os::strtod_c(begin, &end);
    if (end == begin || !std::isfinite(iteration)) return false;
    row.iteration = std::llround(iteration);
    row.time = iteration;
    return true;
}

double value(const std::string& field)
{
    const char* begin = field.c_str();
    char* end = nullptr;
    const double v = os::strtod_c(begin, &end);
    return end == begin ? std::nan("") : v;
}

// The mean in the form and width of the field it replaces.
std::string formatted(double mean, const std::string& old)
{
    const os::c_numbers classic;
    char text[64];
    const bool exponent = old.find_first_of("eE") != std::string::npos;
    std::snprintf(text, sizeof text, exponent ? "%.7e" : "%.7g", mean);
    std::string result = text;
    if (result.size() < old.size()) result.insert(0, old.size() - result.size(), ' ');
    return result;
}

std::string joined(const Row& row)
{
    std::string line;
    for (size_t k = 0; k < row.fields.size(); ++k) line += (k == 0 ? "" : ",") + row.fields[k];
    return line;
}

// The point (from 1) of speedline s whose iterations hold the iteration; 0 for none.
int pointOf(const NYRAInputfile& setup, int s, long long iteration)
{
    for (int p = 1; p <= points(setup, s); ++p)
        if (iteration > pointStart(setup, s, p) && iteration <= pointEnd(setup, s, p)) return p;
    return 0;
}

std::string table(const std::string& dir, int s, const std::string& name)
{
    return dir + os::pathsep + std::to_string(s) + os::pathsep + name;
}

// Running sums of the raw columns (every second one after the iteration) of a point's rows: the
// mean of rows [first, last) of column c is (sums[last][c] - sums[first][c]) over the rows between
// that hold a number there (a blank field, a quantity without a value, is left out).
struct ColumnSums
{
    std::vector<std::vector<double>> sums;
    std::vector<std::vector<size_t>> counts;

    explicit ColumnSums(const std::vector<Row*>& rows)
    {
        size_t columns = 0;
        for (const Row* row : rows) columns = std::max(columns, row->fields.size());
        sums.assign(rows.size() + 1, std::vector<double>(columns, 0.0));
        counts.assign(rows.size() + 1, std::vector<size_t>(columns, 0));
        for (size_t k = 0; k < rows.size(); ++k)
            for (size_t c = 1; c < columns; c += 2) {
                const double v = c < rows[k]->fields.size() ? value(rows[k]->fields[c]) : std::nan("");
                const bool number = std::isfinite(v);
                sums[k + 1][c] = sums[k][c] + (number ? v : 0.0);
                counts[k + 1][c] = counts[k][c] + (number ? 1 : 0);
            }
    }

    // NaN when none of the rows holds a number in the column.
    double mean(size_t first, size_t last, size_t column) const
    {
        if (column >= sums[last].size()) return std::nan("");
        const size_t n = counts[last][column] - counts[first][column];
        if (n == 0) return std::nan("");
        return (sums[last][column] - sums[first][column]) / static_cast<double>(n);
    }
};

// A mean of no numbers leaves the field blank, as the function objects write it.
void replaceAverages(Row& target, const ColumnSums& sums, size_t first, size_t last)
{
    for (size_t column = 2; column < target.fields.size(); column += 2) {
        std::string& field = target.fields[column];
        if (field.find_first_not_of(" \t") == std::string::npos) continue;
        const double mean = sums.mean(first, last, column - 1);
        field = std::isfinite(mean) ? formatted(mean, field) : std::string(field.size(), ' ');
    }
}

bool dataLine(const std::string& line, Row& row)
{
    const size_t begin = line.find_first_not_of(" \t");
    return begin != std::string::npos && line[begin] != '#' && parse(line, row);
}

// Two times of a table are one within this (the tables print ten or more digits).
double near(double t) { return 1e-9 * std::fabs(t) + 1e-300; }

// The window of a transient point in seconds at its speedline's speed.
double transientWindowSeconds(const NYRAInputfile& setup, int s)
{
    return casewriter::secondsAtSpeedline(setup, setup.transientWindow, s);
}

bool halvedWindow(double window, double duration) { return duration > 0 && window > 0.5 * duration * (1 + 1e-9); }

// The first of the point's rows (by their times, oldest first) that the mean at row k takes in:
// those of the span before it, a row exactly one span older included (within a hundredth of the
// newest step: the tables print their times to fewer digits than the solver steps them).
size_t firstOfSpan(const std::vector<double>& times, size_t k, double span)
{
    const double tolerance = k > 0 ? 0.01 * (times[k] - times[k - 1]) : 0.0;
    const double from = times[k] - span - tolerance;
    return static_cast<size_t>(std::lower_bound(times.begin(), times.begin() + static_cast<long>(k), from) -
                               times.begin());
}

// The rows of a merged transient series split by point: each point's rows follow the previous
// point's final row and end with its own (its nominal end while it has none), so that a point that
// ran past its time keeps its last row. The final rows come in point order, as the points ran.
struct TransientSplit
{
    std::vector<std::vector<size_t>> byPoint;  // row indices
    std::vector<double> offsets;               // each point's start in the series' times
    std::vector<double> finals;                // the final rows' times, one per finished point
};

TransientSplit splitTransient(const NYRAInputfile& setup, int s, const std::vector<Row>& rows,
                              const std::vector<bool>& data, const std::string& finalPath)
{
    TransientSplit split;
    const int P = std::max(0, points(setup, s));
    split.byPoint.resize(static_cast<size_t>(P));
    double offset = 0;
    for (int p = 1; p <= P; ++p) {
        split.offsets.push_back(offset);
        offset += transientDuration(setup, s, p);
    }
    Row row;
    for (const std::string& line : lines(finalPath))
        if (dataLine(line, row) && static_cast<int>(split.finals.size()) < P) split.finals.push_back(row.time);
    std::vector<double> bounds;
    for (int p = 1; p <= P; ++p)
        bounds.push_back(static_cast<size_t>(p - 1) < split.finals.size()
                             ? split.finals[p - 1]
                             : split.offsets[p - 1] + transientDuration(setup, s, p));
    size_t point = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
        if (!data[k]) continue;
        while (point < bounds.size() && rows[k].time > bounds[point] + near(bounds[point])) ++point;
        if (point == bounds.size()) break;
        split.byPoint[point].push_back(k);
    }
    return split;
}

}  // namespace

std::vector<int> pointRows(const NYRAInputfile& setup, const std::string& seriesDir, const std::string& series,
                           const std::string& extension, int s)
{
    std::vector<int> counts(static_cast<size_t>(std::max(0, points(setup, s))), 0);
    Row row;
    for (const std::string& line : lines(table(seriesDir, s, series + extension))) {
        if (!parse(line, row)) continue;
        const int p = pointOf(setup, s, row.iteration);
        if (p > 0) ++counts[p - 1];
    }
    return counts;
}

void reaverageSteadySeries(const NYRAInputfile& setup, const std::string& seriesDir, const std::string& series,
                           const std::string& extension)
{
    const long long W = setup.averagingWindow;
    if (W < 1) return;
    for (int s = 1; s <= setup.numberOfSpeedlines; ++s) {
        const int P = points(setup, s);
        if (P <= 0) continue;
        const std::string seriesPath = table(seriesDir, s, series + extension);
        std::vector<std::string> text = lines(seriesPath);
        std::vector<Row> rows(text.size());
        std::vector<bool> data(text.size(), false);
        std::vector<std::vector<Row*>> byPoint(static_cast<size_t>(P));
        for (size_t k = 0; k < text.size(); ++k) {
            const size_t begin = text[k].find_first_not_of(" \t");
            if (begin == std::string::npos || text[k][begin] == '#' || !parse(text[k], rows[k])) continue;
            const int p = pointOf(setup, s, rows[k].iteration);
            if (p == 0) continue;
            data[k] = true;
            byPoint[p - 1].push_back(&rows[k]);
        }
        // The running means before any is replaced: each takes the raw columns only.
        std::vector<Row> updated(rows);
        for (int p = 1; p <= P; ++p) {
            const std::vector<Row*>& own = byPoint[p - 1];
            const long long n = pointIterations(setup, s, p);
            const bool halved = W > (n + 1) / 2;
            const ColumnSums sums(own);
            for (size_t k = 1; k <= own.size(); ++k) {
                long long count = std::min<long long>(static_cast<long long>(k), W);
                if (halved) count = std::min<long long>(count, (static_cast<long long>(k) + 1) / 2);
                Row& target = updated[static_cast<size_t>(own[k - 1] - rows.data())];
                replaceAverages(target, sums, k - static_cast<size_t>(count), k);
            }
        }
        {
            std::ofstream out(seriesPath, std::ios::binary | std::ios::trunc);
            for (size_t k = 0; k < text.size(); ++k) out << (data[k] ? joined(updated[k]) : text[k]) << '\n';
        }

        // The point's end: the newest rows of those it wrote, at most half of them.
        const std::string finalPath = table(seriesDir, s, series + "-final" + extension);
        std::vector<std::string> finals = lines(finalPath);
        bool changed = false;
        for (std::string& line : finals) {
            Row row;
            const size_t begin = line.find_first_not_of(" \t");
            if (begin == std::string::npos || line[begin] == '#' || !parse(line, row)) continue;
            const int p = pointOf(setup, s, row.iteration);
            if (p == 0 || byPoint[p - 1].empty()) continue;
            const std::vector<Row*>& own = byPoint[p - 1];
            const long long K = static_cast<long long>(own.size());
            const long long count = std::min({K, W, std::max(1LL, (K + 1) / 2)});
            replaceAverages(row, ColumnSums(own), own.size() - static_cast<size_t>(count), own.size());
            line = joined(row);
            changed = true;
        }
        if (changed) {
            std::ofstream out(finalPath, std::ios::binary | std::ios::trunc);
            for (const std::string& line : finals) out << line << '\n';
        }
    }
}

std::vector<TransientPointRows> transientPointRows(const NYRAInputfile& setup, const std::string& seriesDir,
                                                   const std::string& series, const std::string& extension, int s)
{
    std::vector<TransientPointRows> result(static_cast<size_t>(std::max(0, points(setup, s))));
    const std::vector<std::string> text = lines(table(seriesDir, s, series + extension));
    std::vector<Row> rows(text.size());
    std::vector<bool> data(text.size(), false);
    for (size_t k = 0; k < text.size(); ++k) data[k] = dataLine(text[k], rows[k]);
    const TransientSplit split = splitTransient(setup, s, rows, data, table(seriesDir, s, series + "-final" + extension));
    const double W = transientWindowSeconds(setup, s);
    for (size_t p = 0; p < result.size(); ++p) {
        TransientPointRows& point = result[p];
        const std::vector<size_t>& own = split.byPoint[p];
        point.start = split.offsets[p];
        point.duration = transientDuration(setup, s, static_cast<int>(p) + 1);
        point.rows = static_cast<int>(own.size());
        if (own.empty()) continue;
        std::vector<double> times;
        for (size_t k : own) times.push_back(rows[k].time - point.start);
        point.reached = rows[own.back()].time;
        const double last = times.back();
        const double step = times.size() > 1 ? times.back() - times[times.size() - 2] : times.back();
        point.endedEarly = point.duration - last > 0.5 * step + near(point.duration);
        const double span = W > 0 ? std::min(W, 0.5 * last) : 0.0;
        point.averagedFrom = rows[own[firstOfSpan(times, times.size() - 1, span)]].time;
    }
    return result;
}

void reaverageTransientSeries(const NYRAInputfile& setup, const std::string& seriesDir, const std::string& series,
                              const std::string& extension)
{
    for (int s = 1; s <= setup.numberOfSpeedlines; ++s) {
        const int P = points(setup, s);
        const double W = transientWindowSeconds(setup, s);
        // Without a window the function objects average nothing: their columns stay as they are.
        if (P <= 0 || !(W > 0)) continue;
        const std::string seriesPath = table(seriesDir, s, series + extension);
        const std::string finalPath = table(seriesDir, s, series + "-final" + extension);
        std::vector<std::string> text = lines(seriesPath);
        std::vector<Row> rows(text.size());
        std::vector<bool> data(text.size(), false);
        for (size_t k = 0; k < text.size(); ++k) data[k] = dataLine(text[k], rows[k]);
        const TransientSplit split = splitTransient(setup, s, rows, data, finalPath);
        std::vector<Row> updated(rows);
        // Per point, its rows as pointers and their times from its start; the end's averages.
        std::vector<std::pair<std::vector<Row*>, size_t>> ends(static_cast<size_t>(P));
        for (int p = 1; p <= P; ++p) {
            const std::vector<size_t>& indices = split.byPoint[p - 1];
            if (indices.empty()) continue;
            std::vector<Row*> own;
            std::vector<double> times;
            for (size_t k : indices) {
                own.push_back(&rows[k]);
                times.push_back(rows[k].time - split.offsets[p - 1]);
            }
            const bool halved = halvedWindow(W, transientDuration(setup, s, p));
            const ColumnSums sums(own);
            for (size_t k = 0; k < own.size(); ++k) {
                const double span = halved ? std::min(W, 0.5 * times[k]) : W;
                replaceAverages(updated[indices[k]], sums, firstOfSpan(times, k, span), k + 1);
            }
            ends[p - 1] = {own, firstOfSpan(times, times.size() - 1, std::min(W, 0.5 * times.back()))};
        }
        {
            std::ofstream out(seriesPath, std::ios::binary | std::ios::trunc);
            for (size_t k = 0; k < text.size(); ++k) out << (data[k] ? joined(updated[k]) : text[k]) << '\n';
        }

        // The k-th final row is the end of point k.
        std::vector<std::string> finals = lines(finalPath);
        bool changed = false;
        size_t point = 0;
        for (std::string& line : finals) {
            Row row;
            if (!dataLine(line, row)) continue;
            if (point >= ends.size()) break;
            const auto& [own, first] = ends[point++];
            if (own.empty()) continue;
            replaceAverages(row, ColumnSums(own), first, own.size());
            line = joined(row);
            changed = true;
        }
        if (changed) {
            std::ofstream out(finalPath, std::ios::binary | std::ios::trunc);
            for (const std::string& line : finals) out << line << '\n';
        }
    }
}

void warnOfShortenedPoints(const NYRAInputfile& setup, const std::string& efficiencyDir)
{
    const long long W = setup.averagingWindow;
    if (W < 1) return;
    for (int s = 1; s <= setup.numberOfSpeedlines; ++s) {
        const std::vector<int> rows = pointRows(setup, efficiencyDir, "efficiency", ".csv", s);
        std::string listed;
        int listedCount = 0;
        std::vector<std::string> parts;
        for (int p = 1; p <= static_cast<int>(rows.size()); ++p) {
            const long long K = rows[p - 1], n = pointIterations(setup, s, p);
            if (K <= 0 || K >= n || W <= (K + 1) / 2) continue;
            parts.push_back("#" + std::to_string(p) + " (" + std::to_string(K) + " of " + std::to_string(n) +
                            " iterations: its newest " + std::to_string(std::max(1LL, (K + 1) / 2)) + " rows)");
        }
        if (parts.empty()) continue;
        for (size_t k = 0; k < parts.size(); ++k)
            listed += (k == 0 ? "" : k + 1 == parts.size() ? " and " : ", ") + parts[k];
        listedCount = static_cast<int>(parts.size());
        Warning(setup.session()) << "The averaging window of " << W << " iterations (keyword \"averagingWindow\") is "
                                 << "longer than half of the iterations that ran of " << (listedCount > 1 ? "points " : "point ")
                                 << listed << " of speedline " << s << ", which ended early: the reported averages of "
                                 << (listedCount > 1 ? "each" : "that point")
                                 << " cover the last half of the rows it wrote, never its start.";
    }
}

}  // namespace report
