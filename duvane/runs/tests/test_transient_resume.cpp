// The axial fan example with two transient points on two processes, interrupted and calculated
// again with the real programs: a plain interrupt leaves only snapshots (p and U, or nothing without
// them), "quitwrite" a whole time step. Nothing the interrupted run wrote is lost, its exit says
// which points did not finish, and the finished point holds the state and the averages of an
// uninterrupted run of it. SIGTERM at any moment says the same; a point that diverges fails by name.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.hpp"

using testsupport::programRunning;
using testsupport::read_file;
using testsupport::write_file;

namespace {

const std::string binDir = std::string(DUVANE_BINARY_DIR) + "/bin/";
// At 1500 RPM: steps of 2 degrees (2.2222e-4 s, of the setup's units: a degree of 0.0174533 rad, an
// RPM of 0.10471976 rad/s), points of 60 degrees, averages over their last 30 degrees (16 rows). The
// time names resolve a millionth of a step: 8 digits (a case written before had 6, "0.00666667").
const double omega = 1500 * 0.10471976, step = 2 * 0.0174533 / omega, window = 0.04 / 12;
const std::string pointEnd = "0.0066666692", sixDigitPointEnd = "0.00666667";

// Two transient points after 3-iteration steady points, on two processes, with a snapshot every
// 20 degrees (none with snapshots off).
std::string resumeSetup(bool snapshots)
{
    std::string text = read_file(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/axialFan.nyra");
    const std::pair<std::string, std::string> edits[] = {
        {"\ntransient [^\n]*", std::string("\ntransient yes\ntimeStep constant\ndeltaT 2_degrees\ntransientWindow 30_degrees\n"
                               "snapshotInterval ") + (snapshots ? "20_degrees" : "0")},
        {"\n1_numberOfPoints [^\n]*", "\n1_numberOfPoints 2"},
        {"\n1_iterations [^\n]*", "\n1_iterations 3 3\n1_transientTimes 60_degrees 60_degrees"},
        {"\n(1_inletBoundaryCondition-1_volumetricFlowRate) [^\n]*", "\n$1 0.5_m^3/s 0.55_m^3/s"},
        {"\n(1_outletBoundaryCondition-1_fixedPressure) [^\n]*", "\n$1 0_Pa 0_Pa"},
        {"\nprocessors [^\n]*", "\nprocessors 2"},
    };
    for (const auto& edit : edits) text = std::regex_replace(text, std::regex(edit.first), edit.second);
    return text;
}

std::string missingProgram()
{
    for (const char* program : {"Duvane", "incSteadySolver", "incTransientSolver", "meshStage", "gridUnion"})
        if (!std::filesystem::exists(binDir + program)) return program;
    return {};
}

// Duvane with args, output to log, no standard input; the child's pid.
pid_t startDuvane(const std::vector<std::string>& args, const std::string& log)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        dup2(::open("/dev/null", O_RDONLY), 0);
        setenv("WM_PROJECT_DIR", "/usr/share/openfoam", 1);
        const std::string program = binDir + "Duvane";
        std::vector<char*> argv = {const_cast<char*>(program.c_str())};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

int waitExit(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool waitUntil(const std::function<bool()>& reached, int seconds)
{
    for (int i = 0; i < seconds * 10; ++i) {
        if (reached()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

std::string solverLog(const std::string& dir, int point)
{
    std::string text;
    if (!std::filesystem::is_directory(dir + "/logRun")) return text;
    const std::string log = "incTransientSolver-transient-1-" + std::to_string(point) + ".log";
    for (const auto& entry : std::filesystem::directory_iterator(dir + "/logRun")) {
        const std::string name = entry.path().filename().string();
        if (name.find("solve-out-") == 0 && name.find(log) != std::string::npos) text += read_file(entry.path().string());
    }
    return text;
}

// The values of a field's internal list in v1912's binary or ascii format.
std::vector<double> internalField(const std::string& path)
{
    const std::string text = read_file(path);
    const size_t list = text.find("internalField");
    const size_t kind = text.find("List<", list);
    if (list == std::string::npos || kind == std::string::npos) return {};
    const int components = text.compare(kind, 12, "List<vector>") == 0 ? 3 : 1;
    size_t at = text.find_first_of("0123456789", kind + 5);
    const long count = std::strtol(text.c_str() + at, nullptr, 10);
    at = text.find('(', at);
    std::vector<double> values(static_cast<size_t>(count * components));
    if (text.find("format      binary") != std::string::npos || text.find("format binary") != std::string::npos) {
        if (at + 1 + values.size() * sizeof(double) > text.size()) return {};
        std::memcpy(values.data(), text.data() + at + 1, values.size() * sizeof(double));
    } else {
        std::string body = text.substr(at + 1);
        std::replace(body.begin(), body.end(), '(', ' ');
        std::replace(body.begin(), body.end(), ')', ' ');
        std::istringstream in(body);
        for (double& value : values) in >> value;
    }
    return values;
}

// Every file below dir (relative name → size).
std::set<std::string> filesBelow(const std::string& dir)
{
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) files.insert(std::filesystem::relative(entry.path(), dir).string());
    return files;
}

struct Row
{
    double time;
    std::vector<double> values;
};

std::vector<Row> rowsOf(const std::string& text)
{
    std::vector<Row> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.find_first_not_of(" \t") == std::string::npos || line[line.find_first_not_of(" \t")] == '#')
            continue;
        std::replace(line.begin(), line.end(), ',', ' ');
        std::istringstream words(line);
        Row row;
        words >> row.time;
        for (double value; words >> value;) row.values.push_back(value);
        rows.push_back(row);
    }
    return rows;
}

// The merged rows of the point's efficiency tables of every start, each time once.
std::vector<Row> pointRows(const std::string& TC)
{
    std::vector<std::pair<double, std::string>> starts;
    for (const auto& entry : std::filesystem::directory_iterator(TC + "postProcessing/efficiency-0"))
        starts.emplace_back(std::stod(entry.path().filename().string()), entry.path().string());
    std::sort(starts.begin(), starts.end());
    std::vector<Row> rows;
    for (const auto& start : starts) {
        const std::vector<Row> table = rowsOf(read_file(start.second + "/efficiency.csv"));
        if (!table.empty())
            while (!rows.empty() && rows.back().time >= table.front().time - 1e-12) rows.pop_back();
        rows.insert(rows.end(), table.begin(), table.end());
    }
    return rows;
}

// The final row of the point's efficiency table: that of its latest start.
std::vector<double> finalRow(const std::string& TC)
{
    double latest = -1;
    std::vector<double> row;
    for (const auto& entry : std::filesystem::directory_iterator(TC + "postProcessing/efficiency-0")) {
        const double start = std::stod(entry.path().filename().string());
        const auto found = rowsOf(read_file(entry.path().string() + "/efficiency-final.csv"));
        if (start > latest && !found.empty()) latest = start, row = found.back().values;
    }
    return row;
}

// The final row's averages (every second value column) against the plain means of the merged rows
// of the window before the point's end.
void expectWindowAverages(const std::string& TC)
{
    std::vector<Row> rows = pointRows(TC);
    ASSERT_GE(rows.size(), 30u);
    // The final row the run adds at the point's time repeats the solver's last one.
    if (rows[rows.size() - 1].time - rows[rows.size() - 2].time < step / 2) rows.pop_back();
    for (size_t r = 1; r < rows.size(); ++r) {
        EXPECT_GT(rows[r].time, rows[r - 1].time + 1e-12) << "a duplicate time";
        EXPECT_LT(rows[r].time, rows[r - 1].time + 1.5 * step) << "a gap after " << rows[r - 1].time;
    }
    const std::vector<Row> final = {Row{0, finalRow(TC)}};
    ASSERT_FALSE(final[0].values.empty());
    const double newest = rows.back().time;
    int compared = 0;
    for (size_t c = 1; c < final[0].values.size(); c += 2) {
        double sum = 0;
        int count = 0;
        for (const Row& row : rows)
            if (row.time >= newest - window - step / 2) sum += row.values[c - 1], ++count;
        ASSERT_EQ(count, 16);
        const double mean = sum / count;
        EXPECT_NEAR(final[0].values[c], mean, 1e-4 * std::max(1.0, std::fabs(mean))) << "column " << c;
        ++compared;
    }
    EXPECT_GT(compared, 10);
}

// The value of uniform/time in a time folder; NaN when it has none.
double timeState(const std::string& timeDir)
{
    const std::string text = read_file(timeDir + "/uniform/time");
    const size_t at = text.find("\nvalue");
    return at == std::string::npos ? std::nan("") : std::strtod(text.c_str() + at + 6, nullptr);
}

// Every time folder of the point is named by the time it holds: a whole number of steps (the first
// 30 of the point), within a millionth of a step of its time state where it has one, each step in
// one folder; the latest is the point's end, under the name it was written with.
void expectNamesAreTheTimesReached(const std::string& TC)
{
    std::set<long> steps;
    double latest = 0;
    std::string latestName;
    for (const auto& entry : std::filesystem::directory_iterator(TC)) {
        const std::string name = entry.path().filename().string();
        char* end = nullptr;
        const double value = std::strtod(name.c_str(), &end);
        if (*end != '\0' || !(value > 0)) continue;
        SCOPED_TRACE(name);
        const long k = std::lround(value / step);
        EXPECT_GE(k, 1);
        EXPECT_LE(k, 30);
        EXPECT_NEAR(value, k * step, 1e-6 * step);
        EXPECT_TRUE(steps.insert(k).second) << "two folders of step " << k;
        const double state = timeState(entry.path().string());
        if (!std::isnan(state)) EXPECT_NEAR(value, state, 1e-6 * step);
        if (value > latest) latest = value, latestName = name;
    }
    EXPECT_EQ(latestName, pointEnd);
    EXPECT_NEAR(timeState(TC + pointEnd), 60 * 0.0174533 / omega, 1e-12);
}

// A case written before time names took the digits their steps need: every time folder of each
// transient point (and of its processor directories) under its six-digit name.
void toSixDigitNames(const std::string& dir)
{
    for (const auto& point : std::filesystem::directory_iterator(dir + "/transient")) {
        std::vector<std::filesystem::path> roots = {point.path()};
        for (const auto& entry : std::filesystem::directory_iterator(point.path()))
            if (entry.path().filename().string().rfind("processor", 0) == 0) roots.push_back(entry.path());
        for (const auto& root : roots) {
            std::vector<std::filesystem::path> times;
            for (const auto& entry : std::filesystem::directory_iterator(root)) {
                char* end = nullptr;
                const std::string name = entry.path().filename().string();
                const double value = std::strtod(name.c_str(), &end);
                if (*end == '\0' && value > 0) times.push_back(entry.path());
            }
            for (const auto& time : times) {
                char name[32];
                std::snprintf(name, sizeof name, "%.6g", std::strtod(time.filename().c_str(), nullptr));
                if (time.filename() != name) std::filesystem::rename(time, root / name);
            }
        }
    }
}

struct Interrupted
{
    const char* name;
    const char* command;  // in duva-command.txt at the interrupt; empty: a plain SIGINT
    bool snapshots;
    int point;
    bool sixDigitNames = false;  // the interrupted case's time folders renamed as a case written before
};

class TransientResume : public testing::TestWithParam<Interrupted> {};

}  // namespace

TEST_P(TransientResume, NothingLostAndTheResultOfAnUninterruptedRun)
{
    if (const std::string missing = missingProgram(); !missing.empty()) GTEST_SKIP() << missing << " is not built";
    const Interrupted how = GetParam();
    testsupport::ScratchDir scratch("duvane-transient-resume");
    std::filesystem::copy(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/geometry", scratch / "geometry",
                          std::filesystem::copy_options::recursive);
    write_file(scratch / "fan.nyra", resumeSetup(how.snapshots));
    const std::string dir = scratch / "case";
    const std::string point = "/transient/1_" + std::to_string(how.point) + "/";
    const std::string TC = dir + point;
    std::filesystem::create_directories(dir);
    if (*how.command) write_file(dir + "/duva-command.txt", std::string(how.command) + "\n");

    const pid_t pid = startDuvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-write", "-exec"}, scratch / "first.log");
    // At step 22 of 30 (past the snapshots at 20 and 40 degrees); meshing and the steady points come first.
    const auto steps = [&] {
        const std::string text = solverLog(dir, how.point);
        int count = 0;
        for (size_t at = text.find("\nTime = "); at != std::string::npos; at = text.find("\nTime = ", at + 1)) ++count;
        return count;
    };
    const bool reached = waitUntil([&] { return steps() >= 22; }, 1200);
    if (!reached) kill(pid, SIGKILL);
    ASSERT_TRUE(reached) << read_file(scratch / "first.log");
    kill(pid, SIGINT);
    const int first = waitExit(pid);
    const std::string out = read_file(scratch / "first.log");
    EXPECT_NE(first, 0) << out;
    const std::string unfinished = how.point == 1 ? "transient #1.1, #1.2." : "transient #1.2.";
    EXPECT_NE(out.find("Not every operating point has finished (speedline.point): " + unfinished), std::string::npos)
        << out;
    EXPECT_FALSE(std::filesystem::exists(TC + pointEnd));
    if (how.sixDigitNames) {
        toSixDigitNames(dir);
        ASSERT_TRUE(std::filesystem::is_directory(dir + "/transient/1_1/" + sixDigitPointEnd));
    }
    const std::set<std::string> before = filesBelow(TC);
    std::filesystem::remove(dir + "/duva-command.txt");

    const int second =
        waitExit(startDuvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-calc"}, scratch / "again.log"));
    const std::string rerun = read_file(scratch / "again.log");
    ASSERT_EQ(second, 0) << rerun;
    EXPECT_NE(rerun.find("Calculation successfully done."), std::string::npos) << rerun;
    if (*how.command) {
        EXPECT_NE(rerun.find(" * the point resumes from its time step "), std::string::npos) << rerun;
    } else {
        EXPECT_NE(rerun.find(" * no time step of an earlier run holds every field of the point"), std::string::npos)
            << rerun;
    }
    // The solver reached the point's end and wrote it: nothing earlier is filed under its time.
    EXPECT_EQ(rerun.find("ended at"), std::string::npos) << rerun;
    EXPECT_EQ(rerun.find("Rename \""), std::string::npos) << rerun;
    // A finished point is found under its name of either precision and not run again.
    size_t solverRuns = 0;
    for (size_t at = rerun.find(" * run incTransientSolver"); at != std::string::npos;
         at = rerun.find(" * run incTransientSolver", at + 1))
        ++solverRuns;
    EXPECT_EQ(solverRuns, how.point == 1 ? 2u : 1u) << rerun;
    if (how.sixDigitNames) {
        EXPECT_TRUE(std::filesystem::is_directory(dir + "/transient/1_1/" + sixDigitPointEnd));
    } else {
        expectNamesAreTheTimesReached(dir + "/transient/1_1/");
        expectNamesAreTheTimesReached(dir + "/transient/1_2/");
    }
    // A point resumed from a folder of six digits goes on with them: it ends under its six-digit name.
    const std::string resumedEnd = how.sixDigitNames ? sixDigitPointEnd : pointEnd;
    for (const char* field : {"U", "p", "k", "nut", "omega"})
        EXPECT_TRUE(std::filesystem::exists(TC + resumedEnd + "/" + field)) << field;
    // Every time step and snapshot of the interrupted run is still there (reconstructed from the
    // processor directories, or written anew at the same times).
    const std::set<std::string> after = filesBelow(TC);
    for (const std::string& file : before) {
        if (file.rfind("processor", 0) != 0) {
            EXPECT_TRUE(after.count(file)) << file;
            continue;
        }
        const std::string serial = file.substr(file.find('/') + 1);
        if (serial.rfind("constant/", 0) == 0 || serial.rfind("0/", 0) == 0) continue;
        EXPECT_TRUE(after.count(serial)) << file;
    }
    expectWindowAverages(TC);

    // The same point run again from its steady point without a stop: the same fields and table.
    const std::string reference = scratch / "reference";
    std::filesystem::copy(dir, reference, std::filesystem::copy_options::recursive);
    const std::string RC = reference + point;
    for (const auto& entry : std::filesystem::directory_iterator(RC)) {
        const std::string name = entry.path().filename().string();
        char* end = nullptr;
        const double value = std::strtod(name.c_str(), &end);
        if ((*end == '\0' && value > 0) || name == "postProcessing" || name.rfind("processor", 0) == 0)
            std::filesystem::remove_all(entry.path());
    }
    ASSERT_EQ(waitExit(startDuvane({"-setup", scratch / "fan.nyra", "-dir", reference, "-calc"}, scratch / "ref.log")),
              0)
        << read_file(scratch / "ref.log");
    // A resumed point is decomposed anew without renumbering: its turbulence fields differ within
    // their solvers' looser tolerance.
    for (const auto& [field, tolerance] : {std::pair<const char*, double>{"U", 1e-4}, {"p", 1e-4}, {"k", 1e-3},
                                           {"omega", 1e-3}}) {
        SCOPED_TRACE(field);
        const std::vector<double> a = internalField(TC + resumedEnd + "/" + field);
        const std::vector<double> b = internalField(RC + pointEnd + "/" + field);
        ASSERT_EQ(a.size(), b.size());
        ASSERT_FALSE(a.empty());
        double largest = 0, difference = 0;
        for (size_t i = 0; i < a.size(); ++i)
            largest = std::max(largest, std::fabs(b[i])), difference = std::max(difference, std::fabs(a[i] - b[i]));
        EXPECT_LT(difference, tolerance * largest);
    }
    // A point resumed from a whole step starts at that step's exact time: every row after it has the
    // time and, within the solvers' tolerance, the values of the uninterrupted run's row, none
    // missing or repeated.
    if (*how.command) {
        const std::vector<Row> again = pointRows(TC), reference = pointRows(RC);
        ASSERT_EQ(again.size(), reference.size());
        std::vector<double> low(reference[0].values), high(reference[0].values);
        for (const Row& row : reference)
            for (size_t c = 0; c < row.values.size() && c < low.size(); ++c)
                low[c] = std::min(low[c], row.values[c]), high[c] = std::max(high[c], row.values[c]);
        // Beyond the tables' six significant digits.
        double worst = 0;
        for (size_t r = 0; r < again.size(); ++r) {
            EXPECT_NEAR(again[r].time, reference[r].time, 1e-12) << "row " << r;
            ASSERT_EQ(again[r].values.size(), reference[r].values.size());
            for (size_t c = 0; c < again[r].values.size(); c += 2) {
                const double span = std::max(high[c] - low[c], 1e-12 * std::fabs(high[c]));
                const double larger = std::max(std::fabs(again[r].values[c]), std::fabs(reference[r].values[c]));
                const double printed = larger > 0 ? std::pow(10.0, std::floor(std::log10(larger)) - 5) : 0.0;
                const double difference = std::fabs(again[r].values[c] - reference[r].values[c]) - printed;
                worst = std::max(worst, difference / span);
            }
        }
        std::cout << "largest difference of a resumed row from the uninterrupted run, beyond the printed digits: "
                  << worst << " of its span\n";
        EXPECT_LT(worst, 1e-4);
    }
    const std::vector<double> resumed = finalRow(TC), uninterrupted = finalRow(RC);
    ASSERT_EQ(resumed.size(), uninterrupted.size());
    for (size_t c = 0; c < resumed.size(); ++c)
        EXPECT_NEAR(resumed[c], uninterrupted[c], 1e-4 * std::max(1.0, std::fabs(uninterrupted[c]))) << "column " << c;
}

INSTANTIATE_TEST_SUITE_P(
    Stops, TransientResume,
    testing::Values(Interrupted{"SigintSnapshots1", "", true, 1}, Interrupted{"SigintSnapshots2", "", true, 2},
                    Interrupted{"Quitwrite1", "quitwrite", true, 1}, Interrupted{"Quitwrite2", "quitwrite", true, 2},
                    Interrupted{"SigintNoSnapshots1", "", false, 1}, Interrupted{"SigintNoSnapshots2", "", false, 2},
                    Interrupted{"QuitwriteSixDigitNames2", "quitwrite", true, 2, true}),
    [](const testing::TestParamInfo<Interrupted>& info) { return std::string(info.param.name); });

// "next" during the first transient point: the point ends at the step it reached and stays done
// (a second calculation runs no solver), its final rows keep the time it reached, and the report
// says on the page that it ended early, where, and which of its times its averages cover: the
// newest half of the time it reached, as the merged final row's averages are the plain means of
// the point's own rows of that half. A changed schedule that the results no longer fit is then
// refused by the calculation and the report, naming the keyword, and nothing is removed.
TEST(TransientNext, AnEndedPointStaysDoneIsMarkedOnThePageAndAChangedScheduleIsRefused)
{
    if (const std::string missing = missingProgram(); !missing.empty()) GTEST_SKIP() << missing << " is not built";
    testsupport::ScratchDir scratch("duvane-transient-next");
    std::filesystem::copy(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/geometry", scratch / "geometry",
                          std::filesystem::copy_options::recursive);
    const std::string setup = resumeSetup(true);
    write_file(scratch / "fan.nyra", setup);
    const std::string dir = scratch / "case";
    const std::string TC = dir + "/transient/1_1/";
    std::filesystem::create_directories(dir);
    write_file(dir + "/duva-command.txt", "next\n");

    const pid_t pid =
        startDuvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-write", "-exec", "-report"}, scratch / "first.log");
    const auto steps = [&] {
        const std::string text = solverLog(dir, 1);
        int count = 0;
        for (size_t at = text.find("\nTime = "); at != std::string::npos; at = text.find("\nTime = ", at + 1)) ++count;
        return count;
    };
    // Past half the point (15 of 30 steps), so that its window of 15 steps is longer than half of it.
    const bool reached = waitUntil([&] { return steps() >= 17; }, 1200);
    if (!reached) kill(pid, SIGKILL);
    ASSERT_TRUE(reached) << read_file(scratch / "first.log");
    kill(pid, SIGINT);
    ASSERT_EQ(waitExit(pid), 0) << read_file(scratch / "first.log");
    const std::string out = read_file(scratch / "first.log");
    EXPECT_NE(out.find("Skipping rest of transient calculation of point 1"), std::string::npos) << out;
    EXPECT_TRUE(std::filesystem::exists(TC + pointEnd + "/U")) << "filed under its time";

    // The point's final row holds the time it reached, its rows end there.
    const std::vector<double> final = finalRow(TC);
    std::vector<Row> rows = pointRows(TC);
    ASSERT_GE(rows.size(), 17u);
    ASSERT_LT(rows.size(), 29u) << "the point ran to its end";
    const double end = rows.back().time;
    EXPECT_LT(end, 0.04 / 6 - step);
    ASSERT_FALSE(final.empty());

    // The report's averages of the point: the plain means of its rows of the newest half of its time.
    std::vector<Row> merged;
    for (const Row& row : rowsOf(read_file(dir + "/postProcessing/merged-transient/efficiency-0/1/efficiency-final.csv")))
        merged.push_back(row);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_NEAR(merged[0].time, end, 1e-9);
    int compared = 0;
    for (size_t c = 1; c < merged[0].values.size() && c - 1 < rows.back().values.size(); c += 2) {
        double sum = 0;
        int count = 0;
        for (const Row& row : rows)
            if (row.time >= 0.5 * end - step / 100) sum += row.values[c - 1], ++count;
        ASSERT_GE(count, 8);
        ASSERT_LE(count, 10);
        const double mean = sum / count;
        EXPECT_NEAR(merged[0].values[c], mean, 1e-5 * std::max(1.0, std::fabs(mean))) << "column " << c;
        ++compared;
    }
    EXPECT_GT(compared, 10);
    double from = 0;
    for (const Row& row : rows)
        if (row.time >= 0.5 * end - step / 100) {
            from = row.time;
            break;
        }

    // The page says so once, with the time reached and the times averaged.
    const std::string page = read_file(dir + "/report-transient-case-efficiency1/case.html");
    ASSERT_FALSE(page.empty()) << out;
    char said[200];
    std::snprintf(said, sizeof said, "Point #1 ended early, at %.6g s of its %s s", end, sixDigitPointEnd.c_str());
    EXPECT_NE(page.find(said), std::string::npos) << said;
    std::snprintf(said, sizeof said, "its averages cover its times %.6g to %.6g s.", from, end);
    EXPECT_NE(page.find(said), std::string::npos) << said;
    size_t marks = 0;
    for (size_t at = page.find("class=\"point-ended-early\""); at != std::string::npos;
         at = page.find("class=\"point-ended-early\"", at + 1))
        ++marks;
    EXPECT_EQ(marks, 1u) << "point 2 ran to its end";

    // Done: a second calculation runs no solver and leaves the point as it is.
    std::filesystem::remove(dir + "/duva-command.txt");
    const std::set<std::string> done = filesBelow(dir + "/transient");
    ASSERT_EQ(waitExit(startDuvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-calc"}, scratch / "again.log")), 0)
        << read_file(scratch / "again.log");
    const std::string again = read_file(scratch / "again.log");
    EXPECT_EQ(again.find(" * run incTransientSolver"), std::string::npos) << again;
    EXPECT_EQ(again.find(" * run incSteadySolver"), std::string::npos) << again;
    EXPECT_NE(again.find("\nEvery operating point has finished: nothing is calculated.\n"), std::string::npos) << again;
    EXPECT_EQ(again.find("\nRun the "), std::string::npos) << again;
    EXPECT_EQ(finalRow(TC), final);

    // A changed schedule: a shorter second point, the second steady point longer.
    struct Change
    {
        const char* from;
        const char* to;
        const char* said;
    };
    const Change changes[] = {
        {"1_transientTimes 60_degrees 60_degrees", "1_transientTimes 60_degrees 40_degrees",
         "The transient time of point #2 of speedline 1 (keyword \"1_transientTimes\") changed from 0.00666667 s to "
         "0.0044444"},
        {"1_iterations 3 3", "1_iterations 3 4",
         "Transient point #2 of speedline 1 started from its steady point as the iterations of speedline 1 (keyword "
         "\"1_iterations\") were before they changed from \"3 3\" to \"3 4\""},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.to);
        std::string changed = setup;
        ASSERT_NE(changed.find(change.from), std::string::npos);
        changed.replace(changed.find(change.from), std::string(change.from).size(), change.to);
        write_file(scratch / "changed.nyra", changed);
        for (const char* step : {"-calc", "-report"}) {
            EXPECT_NE(waitExit(startDuvane({"-setup", scratch / "changed.nyra", "-dir", dir, step}, scratch / "no.log")), 0);
            const std::string refused = read_file(scratch / "no.log");
            EXPECT_NE(refused.find(change.said), std::string::npos) << refused;
            EXPECT_NE(refused.find("remove the results with \"-clean\""), std::string::npos) << refused;
            EXPECT_EQ(refused.find(" * run "), std::string::npos) << refused;
        }
        EXPECT_EQ(filesBelow(dir + "/transient"), done) << "nothing removed";
    }
}

namespace {

// The points whose results are not on disk, as the end of a stopped calculation names them.
std::string unfinishedOnDisk(const std::string& dir)
{
    std::string steady, transient;
    for (int p = 1; p <= 2; ++p) {
        const std::string end = std::to_string(3 * p);
        if (!std::filesystem::is_directory(dir + "/" + end) &&
            !std::filesystem::is_directory(dir + "/processor0/" + end))
            steady += (steady.empty() ? "#1." : ", #1.") + std::to_string(p);
        if (!std::filesystem::is_directory(dir + "/transient/1_" + std::to_string(p) + "/" + pointEnd))
            transient += (transient.empty() ? "#1." : ", #1.") + std::to_string(p);
    }
    std::string text;
    if (!steady.empty()) text += " steady " + steady + (transient.empty() ? "" : ";");
    if (!transient.empty()) text += " transient " + transient;
    return text + ".";
}

}  // namespace

// SIGTERM at any moment of a calculation (a steady solver, a transient point's first steps or its
// middle, the programs between two points) stops it as "exit" does: the program says which points
// are left, exactly those whose results are not on disk, ends by the signal and leaves no solver
// running. The calculation then goes on to its end, and one more says that nothing is left.
TEST(TransientTerminate, EveryStopSaysWhichPointsAreLeft)
{
    if (const std::string missing = missingProgram(); !missing.empty()) GTEST_SKIP() << missing << " is not built";
    testsupport::ScratchDir scratch("duvane-transient-terminate");
    std::filesystem::copy(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/geometry", scratch / "geometry",
                          std::filesystem::copy_options::recursive);
    write_file(scratch / "fan.nyra", resumeSetup(false));
    const std::string dir = scratch / "case";
    const pid_t mesh = startDuvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-write", "-mesh"}, scratch / "mesh.log");
    ASSERT_EQ(waitExit(mesh), 0) << read_file(scratch / "mesh.log");

    const auto steps = [&](int point) {
        const std::string text = solverLog(dir, point);
        int count = 0;
        for (size_t at = text.find("\nTime = "); at != std::string::npos; at = text.find("\nTime = ", at + 1)) ++count;
        return count;
    };
    const auto said = [&](const std::string& text) {
        return read_file(scratch / "calc.log").find(text) != std::string::npos;
    };
    struct Moment
    {
        const char* name;
        std::function<bool()> reached;
    };
    const Moment moments[] = {
        {"the steady solver", [&] { return said(" * run incSteadySolver"); }},
        {"the first steps of point 1", [&] { return steps(1) >= 2; }},
        {"the middle of point 1", [&] { return steps(1) >= 15; }},
        {"the programs before point 2",
         [&] { return said("Run the transient calculation for speedline #1, point #2"); }},
        {"the middle of point 2", [&] { return steps(2) >= 12; }},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        // An earlier stop's steps of a point are no sign of this run's.
        for (int point : {1, 2})
            for (const auto& entry : std::filesystem::directory_iterator(dir + "/logRun"))
                if (entry.path().filename().string().find("incTransientSolver-transient-1-" + std::to_string(point)) !=
                        std::string::npos &&
                    !std::filesystem::is_directory(dir + "/transient/1_" + std::to_string(point) + "/" + pointEnd))
                    std::filesystem::remove(entry.path());
        const pid_t pid = startDuvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-calc"}, scratch / "calc.log");
        const bool reached = waitUntil(moment.reached, 1200);
        kill(pid, reached ? SIGTERM : SIGKILL);
        ASSERT_TRUE(reached) << read_file(scratch / "calc.log");
        EXPECT_EQ(waitExit(pid), 128 + SIGTERM);
        const std::string out = read_file(scratch / "calc.log");
        EXPECT_NE(out.find("Not every operating point has finished (speedline.point):" + unfinishedOnDisk(dir) +
                           " The next calculation resumes them.\n"),
                  std::string::npos)
            << unfinishedOnDisk(dir) << "\n"
            << out;
        EXPECT_EQ(out.find("successfully done"), std::string::npos) << out;
        EXPECT_EQ(out.find("FAILED"), std::string::npos) << out;
        for (const char* program : {"incSteadySolver", "incTransientSolver", "mpiexec"})
            EXPECT_FALSE(programRunning(program, dir)) << program;
    }

    ASSERT_EQ(waitExit(startDuvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-calc"}, scratch / "calc.log")), 0)
        << read_file(scratch / "calc.log");
    EXPECT_EQ(unfinishedOnDisk(dir), ".");
    ASSERT_EQ(waitExit(startDuvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-calc"}, scratch / "done.log")), 0)
        << read_file(scratch / "done.log");
    const std::string done = read_file(scratch / "done.log");
    EXPECT_NE(done.find("\nEvery operating point has finished: nothing is calculated.\n"), std::string::npos) << done;
    EXPECT_EQ(done.find("\nRun the "), std::string::npos) << done;
    EXPECT_EQ(done.find(" * run "), std::string::npos) << done;
    EXPECT_NE(done.find("Calculation successfully done."), std::string::npos) << done;
}

// Steps of a quarter revolution with a single outer corrector: both transient points diverge,
// their velocity held at the solver's bound UMax = 1000 m/s in a fan whose blade tips turn at
// about 24 m/s. Each fails by name at the time it reached (two revolutions at 1500 RPM: 0.08 s),
// its last step's fields are kept aside (reconstructed), the run fails, and the next calculation
// does not take them for finished points.
TEST(TransientDiverged, APointHeldAtTheVelocityBoundFailsAndIsCalculatedAgain)
{
    if (const std::string missing = missingProgram(); !missing.empty()) GTEST_SKIP() << missing << " is not built";
    testsupport::ScratchDir scratch("duvane-transient-diverged");
    std::filesystem::copy(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/geometry", scratch / "geometry",
                          std::filesystem::copy_options::recursive);
    std::string setup = std::regex_replace(resumeSetup(false), std::regex("\ndeltaT [^\n]*"),
                                           "\ndeltaT 90_degrees\nPIMPLE-nOuterCorrectors 1");
    setup = std::regex_replace(setup, std::regex("\n1_transientTimes [^\n]*"),
                               "\n1_transientTimes 720_degrees 720_degrees");
    write_file(scratch / "fan.nyra", setup);
    const std::string dir = scratch / "case";

    for (const char* run : {"first", "again"}) {
        SCOPED_TRACE(run);
        const std::vector<std::string> steps = std::string(run) == "first"
                                                   ? std::vector<std::string>{"-write", "-exec"}
                                                   : std::vector<std::string>{"-calc"};
        std::vector<std::string> args = {"-setup", scratch / "fan.nyra", "-dir", dir};
        args.insert(args.end(), steps.begin(), steps.end());
        EXPECT_EQ(waitExit(startDuvane(args, scratch / "calc.log")), 1);
        const std::string out = read_file(scratch / "calc.log");
        EXPECT_NE(out.find("The calculation FAILED at the transient operating points (speedline.point) #1.1, #1.2: "
                           "their flow diverged."),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find("\nCalculation FAILED!\n"), std::string::npos);
        EXPECT_EQ(out.find("successfully done"), std::string::npos);
        // Neither point was taken for finished: both solvers ran.
        size_t solvers = 0;
        for (size_t at = out.find(" * run incTransientSolver"); at != std::string::npos;
             at = out.find(" * run incTransientSolver", at + 1))
            ++solvers;
        EXPECT_EQ(solvers, 2u);
        for (int point : {1, 2}) {
            SCOPED_TRACE(point);
            const std::regex failed("Working point #" + std::to_string(point) +
                                    " of speedline #1 FAILED: the velocity exceeds the solver's bound UMax = 1000 m/s "
                                    "in ([0-9]+) cells and faces at its end, more than ten times the ([0-9.]+) m/s "
                                    "that the setup's speeds, flows and pressures allow, at time (0\\.08[0-9]*)\\. What "
                                    "it wrote at its last step is kept as \"diverged-\\3\"\\.");
            std::smatch found;
            ASSERT_TRUE(std::regex_search(out, found, failed)) << out;
            const std::string TC = dir + "/transient/1_" + std::to_string(point) + "/";
            // The time reached, named with the digits of its steps.
            const std::string reached = found[3];
            EXPECT_NEAR(std::stod(reached), 0.08, 1e-6);
            EXPECT_FALSE(std::filesystem::exists(TC + reached));
            EXPECT_FALSE(std::filesystem::exists(TC + "processor0/" + reached));
            EXPECT_FALSE(std::filesystem::exists(TC + "processor0/diverged-" + reached));
            // The bound is over ten times the limit, which is above twice the speed of the blade
            // tips (157 rad/s at the shroud's 0.15 m).
            const double limit = std::stod(found[2]);
            EXPECT_LT(limit, 100);
            EXPECT_GT(limit, 2 * 157.08 * 0.15);
            // The kept velocity: far beyond the limit, never above the bound.
            const std::vector<double> U = internalField(TC + "diverged-" + reached + "/U");
            ASSERT_FALSE(U.empty());
            double largest = 0;
            for (size_t c = 0; c + 2 < U.size(); c += 3)
                largest = std::max(largest, std::sqrt(U[c] * U[c] + U[c + 1] * U[c + 1] + U[c + 2] * U[c + 2]));
            std::cout << "point " << point << ": largest kept speed " << largest << " m/s, limit " << limit << " m/s\n";
            EXPECT_GT(largest, 5 * limit);
            EXPECT_LE(largest, 1000 * (1 + 1e-9));
            EXPECT_FALSE(std::filesystem::exists(TC + pointEnd));
        }
        for (const char* program : {"incTransientSolver", "mpiexec"})
            EXPECT_FALSE(programRunning(program, dir)) << program;
    }
}
