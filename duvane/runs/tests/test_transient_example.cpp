// The axial fan example with one transient point and the real programs: the transient solver
// loads the project's function-object libraries and writes the efficiency and interface tables,
// whose final rows the run then adds.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.hpp"

using testsupport::read_file;
using testsupport::write_file;

namespace {

const std::string binDir = std::string(DUVANE_BINARY_DIR) + "/bin/";

// The example with one point per transient time (steps of 0.0001 s), each point 3 steady iterations.
std::string transientSetup(const std::vector<std::string>& times = {"0.0003_s"})
{
    std::string text = read_file(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/axialFan.nyra");
    std::string iterations, flows, pressures, durations;
    for (const std::string& t : times) {
        iterations += " 3";
        flows += " 0.5_m^3/s";
        pressures += " 0_Pa";
        durations += " " + t;
    }
    const std::pair<std::string, std::string> edits[] = {
        {"\ntransient [^\n]*", "\ntransient yes\ntimeStep constant\ndeltaT 0.0001_s"},
        {"\n1_numberOfPoints [^\n]*", "\n1_numberOfPoints " + std::to_string(times.size())},
        {"\n1_iterations [^\n]*", "\n1_iterations" + iterations + "\n1_transientTimes" + durations},
        {"\n(1_inletBoundaryCondition-1_volumetricFlowRate) [^\n]*", "\n$1" + flows},
        {"\n(1_outletBoundaryCondition-1_fixedPressure) [^\n]*", "\n$1" + pressures},
    };
    for (const auto& edit : edits) text = std::regex_replace(text, std::regex(edit.first), edit.second);
    return text + "\nwriteCGNS yes\n";
}

// The run's logs whose names hold part, joined.
std::string logsWith(const std::string& dir, const std::string& part)
{
    std::string text;
    if (!std::filesystem::is_directory(dir + "/logRun")) return text;
    for (const auto& entry : std::filesystem::directory_iterator(dir + "/logRun"))
        if (entry.path().filename().string().find(part) != std::string::npos) text += read_file(entry.path().string());
    return text;
}

// The first program a run of the example needs that is not built; empty when all are.
std::string missingProgram()
{
    for (const char* program : {"Duvane", "incSteadySolver", "incTransientSolver", "meshStage", "gridUnion"})
        if (!std::filesystem::exists(binDir + program)) return program;
    return {};
}

// The example's geometry copied to folder to.
void copyGeometry(const std::string& to)
{
    std::filesystem::copy(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/geometry", to,
                          std::filesystem::copy_options::recursive);
}

// Duvane started on setupFile with "-write -exec" into dir, its output to log (and its input from
// /dev/null when noInput); the child's pid.
pid_t startDuvane(const std::string& setupFile, const std::string& dir, const std::string& log, bool noInput)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        if (noInput) dup2(::open("/dev/null", O_RDONLY), 0);
        setenv("WM_PROJECT_DIR", "/usr/share/openfoam", 1);
        const std::string program = binDir + "Duvane";
        execl(program.c_str(), program.c_str(), "-setup", setupFile.c_str(), "-dir", dir.c_str(), "-write", "-exec",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Whether reached() holds within tries looks 10 ms apart.
bool waitUntil(const std::function<bool()>& reached, int tries)
{
    for (int i = 0; i < tries; ++i) {
        if (reached()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace

TEST(TransientExample, FunctionObjectTablesOfTheRealSolver)
{
    if (const std::string missing = missingProgram(); !missing.empty()) GTEST_SKIP() << missing << " is not built";
    testsupport::ScratchDir scratch("duvane-transient");
    copyGeometry(scratch / "geometry");
    write_file(scratch / "fan.nyra", transientSetup());
    const std::string dir = scratch / "case";
    const std::string log = scratch / "exec.log";
    const std::string command = "WM_PROJECT_DIR=/usr/share/openfoam " + testsupport::shell_quote(binDir + "Duvane") +
                                " -setup " + testsupport::shell_quote(scratch / "fan.nyra") + " -dir " +
                                testsupport::shell_quote(dir) + " -write -exec < /dev/null > " +
                                testsupport::shell_quote(log) + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << read_file(log);
    const std::string out = read_file(log);
    EXPECT_NE(out.find("Calculation DONE!"), std::string::npos) << out;
    EXPECT_EQ(out.find("Missing file"), std::string::npos) << out;
    // The point's result, filed under its time, packed into the transient results.
    EXPECT_NE(out.find(" * packing transient results to \"" + dir + "/case_transient.cgns\""), std::string::npos) << out;
    std::string listing;
    ASSERT_EQ(testsupport::run_command("h5ls -r " + testsupport::shell_quote(dir + "/case_transient.cgns"), &listing), 0);
    EXPECT_NE(listing.find("/1_1"), std::string::npos) << listing;

    const std::string solverLog = read_file(dir + "/logRun/solve-out-06-incTransientSolver-transient-1-1.log");
    for (const char* library : {"libNYRAefficiency.so", "libNYRAinterfaces.so"})
        EXPECT_EQ(solverLog.find(std::string("Could not load \"") + library), std::string::npos) << library;
    const std::string post = dir + "/transient/1_1/postProcessing/";
    for (const char* table : {"efficiency-0/0/efficiency", "duct-in/0/interfaces", "duct-to-rotor/0/interfaces",
                              "rotor-from-duct/0/interfaces", "rotor-out/0/interfaces"}) {
        SCOPED_TRACE(table);
        const std::string final = read_file(post + table + "-final.csv");
        // The final row at the point's time, also the table's last row.
        EXPECT_NE(final.find("0.0003,"), std::string::npos) << final;
        const std::string rows = read_file(post + table + ".csv");
        EXPECT_GT(rows.size(), final.size());
    }
}

// "next" through the command file at Ctrl+C during the transient point: the real solver writes
// and stops at once, the job goes on running, the point is finished under its own time and packed.
TEST(TransientExample, NextEndsTheRunningPointWithAWrite)
{
    if (const std::string missing = missingProgram(); !missing.empty()) GTEST_SKIP() << missing << " is not built";
    testsupport::ScratchDir scratch("duvane-transient-next");
    copyGeometry(scratch / "geometry");
    write_file(scratch / "fan.nyra",
               std::regex_replace(transientSetup(), std::regex("1_transientTimes [^\n]*"), "1_transientTimes 0.1_s"));
    const std::string dir = scratch / "case";
    std::filesystem::create_directories(dir);
    write_file(dir + "/duva-command.txt", "next\n");
    const std::string log = scratch / "next.log";
    const std::string solverLog = dir + "/logRun/solve-out-06-incTransientSolver-transient-1-1.log";

    const pid_t pid = startDuvane(scratch / "fan.nyra", dir, log, false);
    // The whole study comes first (mesh, steady point): up to 10 minutes on a loaded machine.
    const bool reached =
        waitUntil([&] { return read_file(solverLog).find("\nTime = 0.0005\n") != std::string::npos; }, 60000);
    EXPECT_TRUE(reached) << "the transient point did not start";
    kill(pid, SIGINT);
    int status = 0;
    waitpid(pid, &status, 0);
    const std::string out = read_file(log);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_NE(out.find("Skipping rest of transient calculation of point 1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Calculation DONE!"), std::string::npos) << out;
    EXPECT_NE(out.find(" * run yPlus"), std::string::npos);
    EXPECT_EQ(read_file(solverLog).find("\nTime = 0.05\n"), std::string::npos) << "the solver did not stop";
    // Finished under the point's own time, so a second calculation finds the point complete.
    EXPECT_TRUE(std::filesystem::exists(dir + "/transient/1_1/0.1/U"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/case_transient.cgns"));
}

// A point of 3.6 time steps on two processes runs 4 steps, to 0.0004 s: its latest time is filed
// under 0.00036 s with a time dictionary that says so (reconstructPar and yPlus read it without a
// warning), the log says once where the point ended, and the final rows keep the time 0.0004 of
// their values. The next point, ended by "abort" from the command file at Ctrl+C, is said to be
// stopped.
TEST(TransientExample, UnevenPointOnTwoProcessesThenAStoppedPoint)
{
    if (const std::string missing = missingProgram(); !missing.empty()) GTEST_SKIP() << missing << " is not built";
    testsupport::ScratchDir scratch("duvane-transient-uneven");
    copyGeometry(scratch / "geometry");
    write_file(scratch / "fan.nyra", std::regex_replace(transientSetup({"0.00036_s", "0.1_s"}),
                                                         std::regex("\nprocessors [^\n]*"), "\nprocessors 2"));
    const std::string dir = scratch / "case";
    std::filesystem::create_directories(dir);
    write_file(dir + "/duva-command.txt", "abort\n");
    const std::string log = scratch / "exec.log";

    const pid_t pid = startDuvane(scratch / "fan.nyra", dir, log, true);
    // Mesh, steady points and the first transient point come first: up to 15 minutes on a loaded machine.
    const bool reached = waitUntil(
        [&] {
            return logsWith(dir, "incTransientSolver-transient-1-2.log").find("\nTime = 0.0005\n") != std::string::npos;
        },
        90000);
    EXPECT_TRUE(reached) << "the second transient point did not start\n" << read_file(log);
    kill(pid, SIGINT);
    int status = 0;
    waitpid(pid, &status, 0);
    const std::string out = read_file(log);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << out;

    const std::string ended =
        "Speedline #1, point #1 ended at 0.0004 s; its latest results are filed under its transient time 0.00036 s.";
    ASSERT_NE(out.find(ended), std::string::npos) << out;
    EXPECT_EQ(out.find(ended), out.rfind(ended)) << out;
    EXPECT_EQ(out.find("ended at", out.find(ended) + ended.size()), std::string::npos) << out;

    const std::string TC = dir + "/transient/1_1/";
    const std::string reconstruction = logsWith(dir, "reconstructPar-transient-1-1.log");
    const std::string yPlus = logsWith(dir, "yPlus-transient-1-1.log");
    EXPECT_NE(reconstruction.find("Time = 0.00036"), std::string::npos) << reconstruction;
    EXPECT_NE(yPlus.find("Time = 0.00036"), std::string::npos) << yPlus;
    for (const std::string* text : {&reconstruction, &yPlus})
        EXPECT_EQ(text->find("Time read from time dictionary"), std::string::npos) << *text;
    EXPECT_TRUE(std::filesystem::exists(TC + "0.00036/U"));
    EXPECT_FALSE(std::filesystem::exists(TC + "0.0004"));
    EXPECT_NE(read_file(TC + "0.00036/uniform/time").find("name            \"0.00036\";"), std::string::npos)
        << read_file(TC + "0.00036/uniform/time");

    // The rows' times as the function objects write them (which may be in scientific notation).
    const auto rowsOf = [](const std::string& text) {
        std::istringstream in(text);
        std::vector<std::pair<double, std::string>> rows;
        for (std::string row; std::getline(in, row);)
            if (!row.empty() && row[0] != '#') rows.emplace_back(std::strtod(row.c_str(), nullptr), row);
        return rows;
    };
    for (const char* table : {"efficiency-0/0/efficiency", "rotor-out/0/interfaces"}) {
        SCOPED_TRACE(table);
        const auto rows = rowsOf(read_file(TC + "postProcessing/" + table + ".csv"));
        ASSERT_FALSE(rows.empty());
        EXPECT_NEAR(rows.back().first, 0.0004, 1e-10) << rows.back().second;
        for (const auto& row : rows) EXPECT_GT(std::fabs(row.first - 0.00036), 1e-10) << "a row at 0.00036 s";
        const auto final = rowsOf(read_file(TC + "postProcessing/" + table + "-final.csv"));
        ASSERT_EQ(final.size(), 1u);
        EXPECT_EQ(final[0].second, rows.back().second);
    }

    std::smatch stopped;
    EXPECT_TRUE(std::regex_search(out, stopped, std::regex("Working point #2 stopped after ([0-9.e-]+) simulated seconds\\.\n")))
        << out;
    if (!stopped.empty()) EXPECT_GE(std::stod(stopped[1]), 0.0005);
    EXPECT_NE(out.find("Calculation stopped on request."), std::string::npos) << out;
    EXPECT_EQ(out.find("converged after"), std::string::npos) << out;
}
