// The steady averages taken again from the merged rows with the setup's window: the running means
// and point ends as the function objects make them, a window longer than half the point, a point
// that ended early, and a long table.
#include <chrono>
#include <cmath>
#include <sstream>

#include "ReportFixture.hpp"
#include "report/ReportAverages.hpp"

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
