#include "report/ReportAverages.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "os/Numbers.hpp"
#include "os/Platform.hpp"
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
// mean of rows [first, last) of column c is (sums[last][c] - sums[first][c]) / (last - first).
struct ColumnSums
{
    std::vector<std::vector<double>> sums;

    explicit ColumnSums(const std::vector<Row*>& rows)
    {
        size_t columns = 0;
        for (const Row* row : rows) columns = std::max(columns, row->fields.size());
        sums.assign(rows.size() + 1, std::vector<double>(columns, 0.0));
        for (size_t k = 0; k < rows.size(); ++k)
            for (size_t c = 1; c < columns; c += 2)
                sums[k + 1][c] = sums[k][c] + (c < rows[k]->fields.size() ? value(rows[k]->fields[c]) : 0.0);
    }

    double mean(size_t first, size_t last, size_t column) const
    {
        if (column >= sums[last].size()) return std::nan("");
        return (sums[last][column] - sums[first][column]) / static_cast<double>(last - first);
    }
};

void replaceAverages(Row& target, const ColumnSums& sums, size_t first, size_t last)
{
    for (size_t column = 2; column < target.fields.size(); column += 2) {
        if (target.fields[column].find_first_not_of(" \t") == std::string::npos) continue;
        target.fields[column] = formatted(sums.mean(first, last, column - 1), target.fields[column]);
    }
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
