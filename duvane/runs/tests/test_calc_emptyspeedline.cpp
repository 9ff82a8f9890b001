// The axial fan example with a second speedline of no points, end to end with the real programs:
// the case written is that of the first speedline alone (write step, start fields, time state),
// the calculation runs and removes nothing for the second speedline, and the force tables and
// start fields of the first survive the calculation and a second one; the report is made.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.hpp"

using testsupport::read_file;
using testsupport::write_file;

namespace {

const std::string binDir = std::string(DUVANE_BINARY_DIR) + "/bin/";

std::string exampleSetup(bool emptySpeedline)
{
    std::string text = read_file(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/axialFan.nyra");
    text = std::regex_replace(text, std::regex("\n1_iterations [^\n]*"), "\n1_iterations 3 3");
    if (emptySpeedline) {
        text = std::regex_replace(text, std::regex("\nnumberOfSpeedlines [^\n]*"),
                                  "\nnumberOfSpeedlines 2\n2_numberOfPoints 0\n2_iterations");
        text = std::regex_replace(text, std::regex("\n(2_referenceFrame-angularVelocity) [^\n]*"),
                                  "\n$1 1500_RPM 3000_RPM");
    }
    return text;
}

int duvane(const std::string& args, const std::string& log)
{
    const int status = testsupport::run_command("WM_PROJECT_DIR=/usr/share/openfoam " +
                                                    testsupport::shell_quote(binDir + "Duvane") + " " + args + " > " +
                                                    testsupport::shell_quote(log) + " 2>&1 < /dev/null");
    return status;
}

// The case's files by relative path, with the creation stamp of their banner left out; the setup
// file, the file list, the lock and the logs name the case or the time, not what is calculated.
std::map<std::string, std::string> caseFiles(const std::string& dir)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        const std::string path = std::filesystem::relative(entry.path(), dir).string();
        if (path == "setup-nyra.nyra" || path == "case-files.txt" || path == "duva.lock" ||
            path.rfind("duva-", 0) == 0)
            continue;
        files[path] = std::regex_replace(read_file(entry.path().string()), std::regex("File created by[^\n]*"), "");
    }
    return files;
}

std::string internalField(const std::string& field)
{
    std::smatch found;
    const std::string text = read_file(field);
    return std::regex_search(text, found, std::regex("internalField\\s+([^;]*);")) ? found[1].str() : "<none>";
}

std::vector<std::string> timeDirectories(const std::string& dir)
{
    std::vector<std::string> times;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && std::regex_match(name, std::regex("[0-9]+"))) times.push_back(name);
    }
    std::sort(times.begin(), times.end(), [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
    return times;
}

size_t dataRows(const std::string& table)
{
    std::istringstream lines(read_file(table));
    size_t rows = 0;
    for (std::string line; std::getline(lines, line);) rows += !line.empty() && line[0] != '#' ? 1 : 0;
    return rows;
}

}  // namespace

TEST(CalculationExample, ASpeedlineWithoutPointsLeavesTheFirstAsItIs)
{
    for (const char* program : {"Duvane", "incSteadySolver", "meshStage", "gridUnion"})
        if (!std::filesystem::exists(binDir + program)) GTEST_SKIP() << program << " is not built";
    testsupport::ScratchDir scratch("duvane-empty-speedline");
    std::filesystem::copy(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/geometry", scratch / "geometry",
                          std::filesystem::copy_options::recursive);
    write_file(scratch / "one.nyra", exampleSetup(false));
    write_file(scratch / "two.nyra", exampleSetup(true));
    const std::string one = scratch / "one", two = scratch / "two";
    const auto quoted = [](const std::string& text) { return testsupport::shell_quote(text); };

    // Written: the files of the first speedline alone.
    ASSERT_EQ(duvane("-setup " + quoted(scratch / "one.nyra") + " -dir " + quoted(one) + " -write", scratch / "w1.log"), 0)
        << read_file(scratch / "w1.log");
    ASSERT_EQ(duvane("-setup " + quoted(scratch / "two.nyra") + " -dir " + quoted(two) + " -write", scratch / "w2.log"), 0)
        << read_file(scratch / "w2.log");
    auto first = caseFiles(one), second = caseFiles(two);
    ASSERT_GT(first.size(), 50u);
    for (const auto& [path, text] : first) {
        ASSERT_TRUE(second.count(path)) << path;
        EXPECT_EQ(second[path], text) << path;
    }
    for (const auto& entry : second) EXPECT_TRUE(first.count(entry.first)) << "only with the empty speedline: " << entry.first;
    EXPECT_NE(read_file(two + "/system/controlDict").find("writeInterval 3;"), std::string::npos)
        << read_file(two + "/system/controlDict");
    const std::string k = internalField(two + "/0/k");

    // Calculated: the first speedline's two points, nothing of the second.
    ASSERT_EQ(duvane("-setup " + quoted(scratch / "two.nyra") + " -dir " + quoted(two) + " -exec", scratch / "exec.log"), 0)
        << read_file(scratch / "exec.log");
    const std::string out = read_file(scratch / "exec.log");
    EXPECT_NE(out.find("Speedline #2 has no operating points: nothing to calculate."), std::string::npos) << out;
    EXPECT_EQ(out.find("Run the stationary calculation for speedline #2"), std::string::npos) << out;
    EXPECT_EQ(timeDirectories(two), (std::vector<std::string>{"0", "3", "6"}));
    const std::string forces = two + "/postProcessing/forces-0/0/NYRAForceCoeffs.csv";
    const size_t rows = dataRows(forces);
    EXPECT_GE(rows, 6u) << "one row per iteration of speedline 1";
    EXPECT_EQ(internalField(two + "/0/k"), k);

    // A second calculation has nothing left to run and removes nothing.
    ASSERT_EQ(duvane("-setup " + quoted(scratch / "two.nyra") + " -dir " + quoted(two) + " -calc", scratch / "calc.log"), 0)
        << read_file(scratch / "calc.log");
    EXPECT_EQ(read_file(scratch / "calc.log").find(" * run "), std::string::npos) << read_file(scratch / "calc.log");
    EXPECT_EQ(dataRows(forces), rows);
    EXPECT_EQ(internalField(two + "/0/k"), k);

    // The report reads the force tables of speedline 1.
    ASSERT_EQ(duvane("-setup " + quoted(scratch / "two.nyra") + " -dir " + quoted(two) + " -lightReport",
                     scratch / "report.log"),
              0)
        << read_file(scratch / "report.log");
    const std::string data = read_file(two + "/report-steadystate-two-efficiency1/data/report-data.xml");
    EXPECT_NE(data.find("<numberOfPoints>0</numberOfPoints>"), std::string::npos);
    EXPECT_GT(dataRows(two + "/postProcessing/merged-stationary/forces-0/1/NYRAForceCoeffs-final.csv"), 0u);
}
