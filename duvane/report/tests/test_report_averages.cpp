// The averages taken again from the merged rows with the setup's window: the running means and
// point ends as the function objects make them, a window longer than half the point, a point that
// ended early, and a long table; for steady points over iterations, for transient ones over time.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>

#include "ReportFixture.hpp"
#include "report/ReportAverages.hpp"
#include "util/Text.hpp"

using reporttest::ReportCase;

namespace {

const std::string merged = "postProcessing/merged-stationary/efficiency-0";

// Rows of a table as the efficiency object writes them: the iteration, then value and average
// pairs; the values are the iteration and twice it, the averages stale (-1).
std::string rows(const std::vector<long long>& iterations)
{
    std::ostringstream out;
    out << "# time, efficiency, efficiency-avg, power, power-avg,\n";
    for (long long i : iterations) out << "  " << i << ",  " << i << ",  -1,  " << 2 * i << ",  -1,\n";
    return out.str();
}

std::vector<long long> range(long long first, long long last)
{
    std::vector<long long> values;
    for (long long i = first; i <= last; ++i) values.push_back(i);
    return values;
}

// Column c (from 0) of the data rows of a table.
std::vector<double> column(const std::string& text, size_t c)
{
    std::vector<double> values;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string field;
        for (size_t k = 0; k <= c && std::getline(fields, field, ','); ++k)
            if (k == c) values.push_back(std::stod(field));
    }
    return values;
}

}  // namespace

TEST(ReportAverages, RunningMeansAndPointEndsOfTheSetupsWindow)
{
    struct Case
    {
        const char* window;
        std::vector<double> running;  // point 1's running means, iterations 1 to 10
        double end1, end2;            // the point ends' means
    };
    const std::vector<Case> cases = {
        // Within half the point: the newest 3 rows.
        {"3", {1, 1.5, 2, 3, 4, 5, 6, 7, 8, 9}, 9, 19},
        // Longer than half: the newest half so far, rounded up.
        {"30", {1, 2, 2.5, 3.5, 4, 5, 5.5, 6.5, 7, 8}, 8, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        ReportCase r({{"averagingWindow", c.window}, {"1_iterations", "10 10"}});
        r.write(merged + "/1/efficiency.csv", rows(range(1, 20)));
        r.write(merged + "/1/efficiency-final.csv", rows({10, 20}));
        report::reaverageSteadySeries(*r.setup, r.dir + "/" + merged, "efficiency", ".csv");
        const std::string series = r.read(merged + "/1/efficiency.csv");
        const auto averages = column(series, 2), doubled = column(series, 4);
        ASSERT_EQ(averages.size(), 20u);
        for (size_t k = 0; k < 10; ++k) {
            EXPECT_DOUBLE_EQ(averages[k], c.running[k]) << k + 1;
            EXPECT_DOUBLE_EQ(averages[k + 10], c.running[k] + 10) << "point 2, " << k + 1;
            EXPECT_DOUBLE_EQ(doubled[k], 2 * c.running[k]) << k + 1;
        }
        const std::vector<long long> values = range(1, 20);
        EXPECT_EQ(column(series, 1), std::vector<double>(values.begin(), values.end())) << "the values stay";
        const std::string finals = r.read(merged + "/1/efficiency-final.csv");
        EXPECT_EQ(column(finals, 2), (std::vector<double>{c.end1, c.end2}));
        EXPECT_EQ(column(finals, 4), (std::vector<double>{2 * c.end1, 2 * c.end2}));
        EXPECT_EQ(finals.substr(0, finals.find('\n')), "# time, efficiency, efficiency-avg, power, power-avg,");
    }
}

// Blank fields (a quantity without a value: the coefficients of a propeller at rest) stay blank,
// value and average, and the means of the other columns and of a column blank in some rows only
// take the rows that hold a number.
TEST(ReportAverages, BlankFieldsStayBlankAndOutOfTheMeans)
{
    ReportCase r({{"averagingWindow", "3"}, {"1_iterations", "10 10"}});
    const auto table = [](const std::vector<long long>& iterations) {
        std::ostringstream out;
        out << "# time, advRatio, advRatio-avg, torque, torque-avg, thrust, thrust-avg,\n";
        const std::string blank(12, ' ');
        for (long long i : iterations)
            out << "  " << i << "," << blank << "," << blank << ",  " << i << ",  -1,"
                << (i % 2 ? blank + "," + blank : "  " + std::to_string(3 * i) + ",  -1") << ",\n";
        return out.str();
    };
    r.write(merged + "/1/efficiency.csv", table(range(1, 20)));
    r.write(merged + "/1/efficiency-final.csv", table({10, 20}));
    report::reaverageSteadySeries(*r.setup, r.dir + "/" + merged, "efficiency", ".csv");
    for (const std::string file : {"efficiency.csv", "efficiency-final.csv"}) {
        SCOPED_TRACE(file);
        std::istringstream lines(r.read(merged + "/1/" + file));
        std::vector<std::vector<std::string>> rows;
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line[0] == '#') continue;
            rows.emplace_back();
            std::istringstream fields(line);
            for (std::string field; std::getline(fields, field, ',');) rows.back().push_back(field);
        }
        ASSERT_EQ(rows.size(), file == "efficiency.csv" ? 20u : 2u);
        for (const auto& row : rows) {
            ASSERT_EQ(row.size(), 7u);
            const long long i = std::stoll(row[0]);
            SCOPED_TRACE(i);
            const long long k = (i - 1) % 10 + 1, base = i - k;  // row k of its point
            EXPECT_EQ(row[1], std::string(12, ' '));
            EXPECT_EQ(row[2], std::string(12, ' '));
            // The torque's running mean of the newest 3 rows of the point (the point's end: the same).
            const long long from = std::max(1LL, k - 2);
            EXPECT_DOUBLE_EQ(std::stod(row[4]), base + (from + k) / 2.0);
            // The thrust: blank where its value is; else the mean of its numbers among those rows.
            if (i % 2) {
                EXPECT_EQ(row[6].find_first_not_of(' '), std::string::npos) << row[6];
            } else {
                double sum = 0;
                int n = 0;
                for (long long j = from; j <= k; ++j)
                    if ((base + j) % 2 == 0) sum += 3 * (base + j), ++n;
                EXPECT_DOUBLE_EQ(std::stod(row[6]), sum / n);
            }
        }
    }
}

// A point ended early by the convergence check writes its rows up to then and one at its end: its
// end averages the newest half of those, and the report says so once for the speedline.
TEST(ReportAverages, APointEndedEarlyAveragesTheNewestHalfOfItsRows)
{
    ReportCase r({{"averagingWindow", "30"}});
    std::vector<long long> iterations = range(1, 11);
    iterations.push_back(100);
    for (long long i = 101; i <= 200; ++i) iterations.push_back(i);
    r.write(merged + "/1/efficiency.csv", rows(iterations));
    r.write(merged + "/1/efficiency-final.csv", rows({100, 200}));
    report::reaverageSteadySeries(*r.setup, r.dir + "/" + merged, "efficiency", ".csv");
    // Point 1: 12 rows, the newest 6 (iterations 7 to 11 and 100); point 2: the newest 30 of 100.
    const double first = (7 + 8 + 9 + 10 + 11 + 100) / 6.0, second = (171 + 200) / 2.0;
    const auto ends = column(r.read(merged + "/1/efficiency-final.csv"), 2);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(ends[0], first, 1e-6 * first);
    EXPECT_DOUBLE_EQ(ends[1], second);
    EXPECT_EQ(report::pointRows(*r.setup, r.dir + "/" + merged, "efficiency", ".csv", 1), (std::vector<int>{12, 100}));
    r.texts();
    report::warnOfShortenedPoints(*r.setup, r.dir + "/" + merged);
    EXPECT_EQ(r.texts(2), std::vector<std::string>{
                              "The averaging window of 30 iterations (keyword \"averagingWindow\") is longer than half "
                              "of the iterations that ran of point #1 (12 of 100 iterations: its newest 6 rows) of "
                              "speedline 1, which ended early: the reported averages of that point cover the last "
                              "half of the rows it wrote, never its start."});
}

// Long points with a long window: every running mean is one subtraction of running sums.
TEST(ReportAverages, ALongTableIsAveragedQuickly)
{
    ReportCase r({{"averagingWindow", "20000"}, {"1_iterations", "50000 50000"}});
    r.write(merged + "/1/efficiency.csv", rows(range(1, 100000)));
    r.write(merged + "/1/efficiency-final.csv", rows({50000, 100000}));
    const auto start = std::chrono::steady_clock::now();
    report::reaverageSteadySeries(*r.setup, r.dir + "/" + merged, "efficiency", ".csv");
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10.0);
    const auto averages = column(r.read(merged + "/1/efficiency.csv"), 2);
    ASSERT_EQ(averages.size(), 100000u);
    EXPECT_DOUBLE_EQ(averages[49999], (30001 + 50000) / 2.0);
    EXPECT_DOUBLE_EQ(averages[99999], (80001 + 100000) / 2.0);
}

namespace {

const std::string transientMerged = "postProcessing/merged-transient/efficiency-0";

// Rows of a merged transient table: the time (each point's offset by the points before it), then
// value and average pairs; the values are ten times the point's own time and twice that, the
// averages stale (-1).
std::string timedRows(const std::vector<std::pair<double, double>>& times)
{
    std::ostringstream out;
    out << "# time, efficiency, efficiency-avg, power, power-avg,\n";
    for (const auto& [time, offset] : times) {
        const double v = 10 * (time - offset);
        out << "  " << format("%.15g", time) << ",  " << format("%.15g", v) << ",  -1,  " << format("%.15g", 2 * v)
            << ",  -1,\n";
    }
    return out.str();
}

// The times first, first + step, ... up to last of a point starting at offset.
std::vector<std::pair<double, double>> steps(double offset, int first, int last, double step = 0.1)
{
    std::vector<std::pair<double, double>> times;
    for (int k = first; k <= last; ++k) times.emplace_back(offset + k * step, offset);
    return times;
}

std::vector<std::pair<double, double>> operator+(std::vector<std::pair<double, double>> a,
                                                 const std::vector<std::pair<double, double>>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const testsupport::SetupChanges transientPoints = {{"transient", "yes"},
                                                   {"1_transientTimes", "1_s 1_s"},
                                                   {"2_transientTimes", "1_s 1_s"}};

}  // namespace

// Two transient points of 1 s with rows every 0.1 s: the running means over the window's time before
// each row (a row exactly one window older included), a window longer than half the point shortened
// to the newest half of the point's time so far, the point ends as the newest rows of their window.
TEST(ReportAverages, TransientMeansOverTheWindowsTimeAndTheNewestHalfOfAPoint)
{
    struct Case
    {
        const char* window;
        std::vector<double> running;  // point 1's running means at 0.1 to 1 s
        double end1, end2;
    };
    const std::vector<Case> cases = {
        {"0.3_s", {1, 1.5, 2, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5}, 8.5, 8.5},
        {"0.5_s", {1, 1.5, 2, 2.5, 3, 3.5, 4.5, 5.5, 6.5, 7.5}, 7.5, 7.5},
        // Longer than half of each point: the newest half of its time so far, never its start.
        {"0.8_s", {1, 1.5, 2.5, 3, 4, 4.5, 5.5, 6, 7, 7.5}, 7.5, 7.5},
        // A revolution at the speedline's 100 rad/s (0.0628 s) is shorter than a step: each row alone.
        {"1_revolutions", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        ReportCase r(testsupport::with(transientPoints, {{"transientWindow", c.window}}));
        r.write(transientMerged + "/1/efficiency.csv", timedRows(steps(0, 1, 10) + steps(1, 1, 10)));
        r.write(transientMerged + "/1/efficiency-final.csv", timedRows({{1, 0}, {2, 1}}));
        report::reaverageTransientSeries(*r.setup, r.dir + "/" + transientMerged, "efficiency", ".csv");
        const std::string series = r.read(transientMerged + "/1/efficiency.csv");
        const auto averages = column(series, 2), doubled = column(series, 4);
        ASSERT_EQ(averages.size(), 20u);
        for (size_t k = 0; k < 10; ++k) {
            EXPECT_NEAR(averages[k], c.running[k], 1e-9) << k + 1;
            EXPECT_NEAR(averages[k + 10], c.running[k], 1e-9) << "point 2, " << k + 1;
            EXPECT_NEAR(doubled[k], 2 * c.running[k], 1e-9) << k + 1;
        }
        const auto ends = column(r.read(transientMerged + "/1/efficiency-final.csv"), 2);
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_NEAR(ends[0], c.end1, 1e-9);
        EXPECT_NEAR(ends[1], c.end2, 1e-9);
        EXPECT_EQ(column(series, 1).back(), 10) << "the values stay";
    }
}

// A point ended early ("next") at 0.5 s, one that ran past its time to 1.05 s, and a first step of a
// millionth of the point followed by steady steps: each point's rows end with its own final row and
// never reach into the next point's; the early point's end averages the newest half of the time it
// reached, and says where it ended; the short first step weighs no more than its row.
TEST(ReportAverages, TransientPointsEndedEarlyOrLateKeepTheirOwnRows)
{
    ReportCase r(testsupport::with(transientPoints, {{"transientWindow", "0.3_s"}}));
    std::vector<std::pair<double, double>> second = {{1 + 1e-6, 1}};
    second = second + steps(1, 1, 10);
    r.write(transientMerged + "/1/efficiency.csv", timedRows(steps(0, 1, 5) + second));
    r.write(transientMerged + "/1/efficiency-final.csv", timedRows({{0.5, 0}, {2, 1}}));
    r.write(transientMerged + "/2/efficiency.csv", timedRows(steps(0, 1, 10) + steps(0, 21, 21, 0.05) + steps(1, 2, 10)));
    r.write(transientMerged + "/2/efficiency-final.csv", timedRows({{1.05, 0}, {2, 1}}));
    report::reaverageTransientSeries(*r.setup, r.dir + "/" + transientMerged, "efficiency", ".csv");

    // Speedline 1: point 1 ends at 0.5 s with the rows of 0.3 to 0.5 s (the newest half: 0.25 to
    // 0.5 s); point 2 as an uninterrupted point, its first row of 1e-5 counted as one row.
    const auto ends = column(r.read(transientMerged + "/1/efficiency-final.csv"), 2);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(ends[0], 4, 1e-9);
    EXPECT_NEAR(ends[1], 8.5, 1e-9);
    const auto running = column(r.read(transientMerged + "/1/efficiency.csv"), 2);
    ASSERT_EQ(running.size(), 16u);
    EXPECT_NEAR(running[5], 1e-5, 1e-12) << "point 2 starts its own means";
    EXPECT_NEAR(running[6], (1e-5 + 1) / 2, 1e-9);
    const auto spans = report::transientPointRows(*r.setup, r.dir + "/" + transientMerged, "efficiency", ".csv", 1);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_TRUE(spans[0].endedEarly);
    EXPECT_EQ(spans[0].rows, 5);
    EXPECT_NEAR(spans[0].reached, 0.5, 1e-12);
    EXPECT_NEAR(spans[0].averagedFrom, 0.3, 1e-12);
    EXPECT_FALSE(spans[1].endedEarly);
    EXPECT_EQ(spans[1].rows, 11);
    EXPECT_NEAR(spans[1].start, 1, 1e-12);
    EXPECT_NEAR(spans[1].averagedFrom, 1.7, 1e-12);

    // Speedline 2: point 1 ran past its time to 1.05 s: that row is its own (10.5), not point 2's.
    const auto late = column(r.read(transientMerged + "/2/efficiency-final.csv"), 2);
    ASSERT_EQ(late.size(), 2u);
    EXPECT_NEAR(late[0], (8 + 9 + 10 + 10.5) / 4, 1e-9);
    const auto lateRunning = column(r.read(transientMerged + "/2/efficiency.csv"), 2);
    ASSERT_EQ(lateRunning.size(), 20u);
    EXPECT_NEAR(lateRunning[11], 2, 1e-9) << "point 2 starts at its own first row";
    const auto lateSpans = report::transientPointRows(*r.setup, r.dir + "/" + transientMerged, "efficiency", ".csv", 2);
    ASSERT_EQ(lateSpans.size(), 2u);
    EXPECT_EQ(lateSpans[0].rows, 11);
    EXPECT_EQ(lateSpans[1].rows, 9);
    EXPECT_FALSE(lateSpans[0].endedEarly);
}
