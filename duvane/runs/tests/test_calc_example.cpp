// The axial fan example study end to end with the real programs: written, meshed and calculated
// by the command-line program (a few iterations per point, results packed), a second calculation
// that runs no program, and a longer run ended by Ctrl+C with "quitwrite" in the command file;
// a result field cut short is not resumed from; a failing solver and a stop say why.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <pty.h>

#include <chrono>
#include <functional>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include "TestSupport.hpp"

using testsupport::programRunning;
using testsupport::read_file;
using testsupport::write_file;

namespace {

const std::string binDir = std::string(DUVANE_BINARY_DIR) + "/bin/";

std::string exampleSetup(const std::string& iterations)
{
    std::string text = read_file(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/axialFan.nyra");
    text = std::regex_replace(text, std::regex("\n1_iterations [^\n]*"), "\n1_iterations " + iterations);
    return text + "writeCGNS yes\n";
}

// Runs the program with arguments in dir; output into log, standard input from terminal (a
// terminal's file descriptor), else from /dev/null. SIGINT is sent once ready() holds, then
// interrupted() runs.
int duvane(const std::vector<std::string>& args, const std::string& log,
           const std::function<bool()>& ready = nullptr, int terminal = -1,
           const std::function<void()>& interrupted = nullptr)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        dup2(terminal >= 0 ? terminal : ::open("/dev/null", O_RDONLY), 0);
        std::vector<char*> argv;
        std::string program = binDir + "Duvane";
        argv.push_back(program.data());
        std::vector<std::string> copies = args;
        for (auto& arg : copies) argv.push_back(arg.data());
        argv.push_back(nullptr);
        setenv("WM_PROJECT_DIR", "/usr/share/openfoam", 1);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    if (ready) {
        // A loaded machine (CI runs the suite in parallel) starts the solver late.
        for (int i = 0; i < 30000 && !ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(ready()) << "the run did not get ready for the interrupt";
        kill(pid, SIGINT);
        if (interrupted) interrupted();
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(CalculationExample, AxialFanWithTheRealPrograms)
{
    for (const char* program : {"Duvane", "incSteadySolver", "meshStage", "gridUnion"})
        if (!std::filesystem::exists(binDir + program)) GTEST_SKIP() << program << " is not built";
    testsupport::ScratchDir scratch("duvane-example");
    std::filesystem::copy(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/geometry", scratch / "geometry",
                          std::filesystem::copy_options::recursive);
    write_file(scratch / "fan.nyra", exampleSetup("5 5"));
    const std::string dir = scratch / "case";

    ASSERT_EQ(duvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-write", "-exec"}, scratch / "exec.log"), 0)
        << read_file(scratch / "exec.log");
    const std::string out = read_file(scratch / "exec.log");
    for (const char* text : {"Mesh DONE!", "Calculation DONE!", "Calculation successfully done."})
        EXPECT_NE(out.find(text), std::string::npos) << text;
    for (const char* file : {"logRun/solve-out-01-renumberMesh-1.log", "logRun/solve-out-02-incSteadySolver-1.log",
                             "logRun/solve-out-03-yPlus-1.log", "5/U", "10/U", "logs/1_p", "case_stationary.cgns"})
        EXPECT_TRUE(std::filesystem::exists(dir + "/" + file)) << file;
    EXPECT_NE(read_file(dir + "/logRun/solve-out-02-incSteadySolver-1.log").find("\nTime = 10\n"), std::string::npos);
    // The case speaks v1912's keywords: no program warns of an old one (libs, scale).
    for (const auto& entry : std::filesystem::directory_iterator(dir + "/logRun")) {
        const std::string log = read_file(entry.path().string());
        for (const char* old : {"'functionObjectLibs' entry instead of", "'convertToMeters' entry instead of"})
            EXPECT_EQ(log.find(old), std::string::npos) << entry.path() << ": " << old;
    }
    // y+ once per point end, each table named after its time and holding that time's rows only
    // (one run over a list of times leaves all but the first table to be overwritten).
    const std::string yPlusLog = read_file(dir + "/logRun/solve-out-03-yPlus-1.log");
    EXPECT_NE(yPlusLog.find("\nTime = 5\n"), std::string::npos) << yPlusLog;
    EXPECT_NE(yPlusLog.find("\nTime = 10\n"), std::string::npos) << yPlusLog;
    std::map<std::string, std::string> tables;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir + "/postProcessing/yPlus"))
        if (entry.is_regular_file()) tables[entry.path().filename().string()] = read_file(entry.path().string());
    ASSERT_EQ(tables.size(), 2u);
    for (const auto& [name, time] : std::map<std::string, std::string>{{"yPlus_5.dat", "5"}, {"yPlus_10.dat", "10"}}) {
        ASSERT_TRUE(tables.count(name)) << name;
        std::istringstream rows(tables[name]);
        int count = 0;
        for (std::string row; std::getline(rows, row);) {
            if (row.empty() || row[0] == '#') continue;
            EXPECT_EQ(row.substr(0, row.find_first_of(" \t")), time) << name << ": " << row;
            ++count;
        }
        EXPECT_GT(count, 0) << name;
    }

    // Everything is on disk: the second calculation starts no program.
    ASSERT_EQ(duvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-calc"}, scratch / "again.log"), 0);
    const std::string again = read_file(scratch / "again.log");
    EXPECT_EQ(again.find(" * run "), std::string::npos) << again;
    EXPECT_NE(again.find("Calculation successfully done."), std::string::npos);
    // It says so once, not with the headers of runs it does not make.
    EXPECT_NE(again.find("\nEvery operating point has finished: nothing is calculated.\n"), std::string::npos) << again;
    EXPECT_EQ(again.find("Run the stationary calculation"), std::string::npos) << again;

    // A longer second point, ended by Ctrl+C with "quitwrite" in the command file: it is written,
    // post-processed and packed, and the program ends as stopped, naming the point left unfinished.
    write_file(scratch / "long.nyra", exampleSetup("5 2000"));
    write_file(dir + "/duva-command.txt", "quitwrite\n");
    const int result = duvane({"-setup", scratch / "long.nyra", "-dir", dir, "-calc"}, scratch / "quit.log", [&] {
        return read_file(dir + "/logRun/solve-out-02-incSteadySolver-1.log").find("\nTime = 12\n") != std::string::npos;
    });
    const std::string quit = read_file(scratch / "quit.log");
    EXPECT_EQ(result, 1) << quit;
    EXPECT_NE(quit.find("Not every operating point has finished (speedline.point): steady #1.2."), std::string::npos)
        << quit;
    EXPECT_NE(quit.find("Calculation stopped on request."), std::string::npos);
    EXPECT_EQ(quit.find("Calculation DONE!"), std::string::npos);
    EXPECT_NE(quit.find(" * run yPlus"), std::string::npos);
    EXPECT_NE(quit.find(" * packing stationary results"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir + "/2005")) << "the point was not completed";
    EXPECT_FALSE(programRunning("incSteadySolver", dir));
}

// "next" through the command file at Ctrl+C: the real solver reads the skip range that the
// command appends to system/fvSolution, jumps to the point's last iteration, writes its result
// there and the run goes on to its normal end.
TEST(CalculationExample, NextSkipsTheRestOfTheRunningPoint)
{
    for (const char* program : {"Duvane", "incSteadySolver", "meshStage", "gridUnion"})
        if (!std::filesystem::exists(binDir + program)) GTEST_SKIP() << program << " is not built";
    testsupport::ScratchDir scratch("duvane-example-next");
    std::filesystem::copy(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/geometry", scratch / "geometry",
                          std::filesystem::copy_options::recursive);
    write_file(scratch / "fan.nyra", exampleSetup("5 2000"));
    const std::string dir = scratch / "case";
    std::filesystem::create_directories(dir);
    write_file(dir + "/duva-command.txt", "next\n");

    const std::string solverLog = dir + "/logRun/solve-out-02-incSteadySolver-1.log";
    // The command acts on the point of the progress record, which the observer updates once a
    // second: the interrupt waits until the second point has run for a while.
    const int result = duvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-write", "-exec"}, scratch / "next.log",
                              [&] { return read_file(solverLog).find("\nTime = 40\n") != std::string::npos; });
    const std::string out = read_file(scratch / "next.log");
    ASSERT_EQ(result, 0) << out;
    std::smatch skipped;
    ASSERT_TRUE(std::regex_search(out, skipped, std::regex("Skipping iterations (\\d+) to 2005\n"))) << out;
    // The progress record may lag behind the solver; the skip range starts within the second point.
    EXPECT_GT(std::stoi(skipped[1]), 5);
    EXPECT_NE(out.find("Calculation DONE!"), std::string::npos);
    EXPECT_NE(read_file(dir + "/system/fvSolution").find("earlyTermination"), std::string::npos);

    const std::string log = read_file(solverLog);
    EXPECT_NE(log.find("\nTime = 2005\n"), std::string::npos) << "the solver did not reach the point's end";
    EXPECT_EQ(log.find("\nTime = 1000\n"), std::string::npos) << "the iterations were not skipped";
    EXPECT_TRUE(std::filesystem::exists(dir + "/2005/U"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/case_stationary.cgns"));
    EXPECT_FALSE(programRunning("incSteadySolver", dir));
}

// The rotor frame turns at another speed on the second speedline: the run sets the angular
// velocity into the rotating frame's block of the written MRFProperties (the block the case
// writer made, no second one), so OpenFOAM reads the second speedline's speed after the run.
TEST(CalculationExample, SecondSpeedlineTurnsAtItsOwnSpeed)
{
    for (const char* program : {"Duvane", "incSteadySolver", "meshStage", "gridUnion"})
        if (!std::filesystem::exists(binDir + program)) GTEST_SKIP() << program << " is not built";
    testsupport::ScratchDir scratch("duvane-example-speeds");
    std::filesystem::copy(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/geometry", scratch / "geometry",
                          std::filesystem::copy_options::recursive);
    std::string text = exampleSetup("3 3");
    const std::pair<const char*, const char*> edits[] = {
        {"\nnumberOfSpeedlines [^\n]*", "\nnumberOfSpeedlines 2\n2_numberOfPoints 1\n2_iterations 3"},
        {"\n(2_referenceFrame-angularVelocity) [^\n]*", "\n$1 1500_RPM 3000_RPM"},
        {"\n(1_inletBoundaryCondition-1_volumetricFlowRate [^\n]*)", "\n$1\n1_inletBoundaryCondition-2_volumetricFlowRate 0.5_m^3/s"},
        {"\n(1_outletBoundaryCondition-1_fixedPressure [^\n]*)", "\n$1\n1_outletBoundaryCondition-2_fixedPressure 0_Pa"},
    };
    for (const auto& edit : edits) text = std::regex_replace(text, std::regex(edit.first), edit.second);
    write_file(scratch / "fan.nyra", text);
    const std::string dir = scratch / "case";

    ASSERT_EQ(duvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-write", "-exec"}, scratch / "exec.log"), 0)
        << read_file(scratch / "exec.log");
    EXPECT_NE(read_file(scratch / "exec.log").find("Run the stationary calculation for speedline #2"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir + "/12/U"));

    std::string omega, blocks;
    const std::string mrf = testsupport::shell_quote(dir + "/constant/MRFProperties");
    ASSERT_EQ(testsupport::run_command("WM_PROJECT_DIR=/usr/share/openfoam foamDictionary -entry MRF2/omega -value " + mrf,
                                       &omega),
              0)
        << omega;
    EXPECT_NEAR(std::stod(omega), 3000 * 2 * 3.14159265358979 / 60, 1e-3) << omega;
    ASSERT_EQ(testsupport::run_command("WM_PROJECT_DIR=/usr/share/openfoam foamDictionary -keywords " + mrf, &blocks), 0);
    EXPECT_EQ(blocks, "FoamFile\nMRF2\n");
}

// "abort" through the command file at Ctrl+C: the real solver stops at once without writing its
// last iteration, nothing runs after it and the calculation fails.
TEST(CalculationExample, AbortStopsTheSolverWithoutAWrite)
{
    for (const char* program : {"Duvane", "incSteadySolver", "meshStage", "gridUnion"})
        if (!std::filesystem::exists(binDir + program)) GTEST_SKIP() << program << " is not built";
    testsupport::ScratchDir scratch("duvane-example-abort");
    std::filesystem::copy(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/geometry", scratch / "geometry",
                          std::filesystem::copy_options::recursive);
    write_file(scratch / "fan.nyra", exampleSetup("5 2000"));
    const std::string dir = scratch / "case";
    std::filesystem::create_directories(dir);
    write_file(dir + "/duva-command.txt", "abort\n");

    const std::string solverLog = dir + "/logRun/solve-out-02-incSteadySolver-1.log";
    const int result = duvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-write", "-exec"}, scratch / "abort.log",
                              [&] { return read_file(solverLog).find("\nTime = 12\n") != std::string::npos; });
    const std::string out = read_file(scratch / "abort.log");
    EXPECT_EQ(result, 1) << out;
    EXPECT_NE(out.find("Calculation FAILED!"), std::string::npos) << out;
    EXPECT_NE(out.find("Calculation stopped on request."), std::string::npos) << out;
    EXPECT_EQ(out.find(" * run yPlus"), std::string::npos) << out;
    EXPECT_FALSE(programRunning("incSteadySolver", dir));
    const std::string log = read_file(solverLog);
    EXPECT_NE(log.find("\nEnd\n"), std::string::npos) << "the solver ended by itself";
    std::smatch last;
    std::string rest = log;
    int lastTime = 0;
    while (std::regex_search(rest, last, std::regex("\nTime = (\\d+)\n"))) {
        lastTime = std::stoi(last[1]);
        rest = last.suffix();
    }
    ASSERT_GE(lastTime, 12);
    EXPECT_LT(lastTime, 2005);
    if (lastTime % 5 != 0)
        EXPECT_FALSE(std::filesystem::exists(dir + "/" + std::to_string(lastTime))) << "written at " << lastTime;
}

namespace {

std::string copyCase(const std::string& from, const std::string& to)
{
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
    return to;
}

}  // namespace

// One meshed example case, copied for each check: a result time whose field the kill of a writing
// solver cut short is removed and the point is calculated again from the time before it; a solver
// that OpenFOAM ends with a fatal error shows that error and both its logs; "exit" is reported as
// a stop, not as a failed program, and so is Ctrl+C without a terminal; "quitwrite" typed at the
// prompt ends the program once the calculation is done, without more input.
TEST(CalculationExample, CutFieldsFatalErrorsAndStops)
{
    for (const char* program : {"Duvane", "incSteadySolver", "meshStage", "gridUnion"})
        if (!std::filesystem::exists(binDir + program)) GTEST_SKIP() << program << " is not built";
    testsupport::ScratchDir scratch("duvane-example-failures");
    std::filesystem::copy(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/geometry", scratch / "geometry",
                          std::filesystem::copy_options::recursive);
    write_file(scratch / "fan.nyra", exampleSetup("5 5"));
    const std::string meshed = scratch / "meshed";
    ASSERT_EQ(duvane({"-setup", scratch / "fan.nyra", "-dir", meshed, "-write", "-mesh"}, scratch / "mesh.log"), 0)
        << read_file(scratch / "mesh.log");
    const std::string logName = "/logRun/solve-out-02-incSteadySolver-1.log";
    const std::string divider = "// " + std::string(73, '*') + " //";

    {
        SCOPED_TRACE("cut field");
        const std::string dir = copyCase(meshed, scratch / "cut");
        ASSERT_EQ(duvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-calc"}, scratch / "cut-1.log"), 0)
            << read_file(scratch / "cut-1.log");
        const std::string field = dir + "/10/U";
        const auto size = std::filesystem::file_size(field);
        ASSERT_NE(read_file(field).find(divider), std::string::npos);
        std::filesystem::resize_file(field, std::min<std::uintmax_t>(32768, size / 2));

        ASSERT_EQ(duvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-calc"}, scratch / "cut-2.log"), 0)
            << read_file(scratch / "cut-2.log");
        const std::string out = read_file(scratch / "cut-2.log");
        EXPECT_NE(out.find("The time directory \"" + dir + "/10\" is incomplete (a field file is missing or empty); "
                           "it is removed and not resumed from."),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find("Calculation successfully done."), std::string::npos) << out;
        EXPECT_NE(out.find("renumberMesh mesh"), std::string::npos) << out;
        // Resumed from 5: the log keeps iterations 1 to 5 and goes on with 6.
        const std::string log = read_file(dir + logName);
        EXPECT_NE(log.find("\nTime = 5\n"), std::string::npos) << log;
        EXPECT_NE(log.find("\nTime = 6\n"), std::string::npos) << log;
        EXPECT_EQ(log.find("\nTime = 6\n"), log.rfind("\nTime = 6\n")) << log;
        EXPECT_EQ(std::filesystem::file_size(field), size);
    }
    {
        SCOPED_TRACE("fatal error");
        const std::string dir = copyCase(meshed, scratch / "fatal");
        write_file(dir + "/constant/turbulenceProperties",
                   "FoamFile { version 2.0; format ascii; class dictionary; object turbulenceProperties; }\n"
                   "simulationType noSuchSimulation;\n");
        EXPECT_EQ(duvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-calc"}, scratch / "fatal.log"), 1);
        const std::string out = read_file(scratch / "fatal.log");
        EXPECT_NE(out.find("Execution failed."), std::string::npos) << out;
        EXPECT_NE(out.find("FOAM FATAL"), std::string::npos) << out;
        EXPECT_NE(out.find("noSuchSimulation"), std::string::npos) << out;
        EXPECT_NE(out.find("\tStandard output: " + dir + logName), std::string::npos) << out;
        EXPECT_NE(out.find("\tStandard error: " + dir + "/logRun/solve-err-02-incSteadySolver-1.log"),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find("Calculation FAILED!"), std::string::npos) << out;
        EXPECT_EQ(out.find("stopped on request"), std::string::npos) << out;
    }
    {
        SCOPED_TRACE("exit");
        write_file(scratch / "long.nyra", exampleSetup("5 100000"));
        const std::string dir = copyCase(meshed, scratch / "exit");
        write_file(dir + "/duva-command.txt", "exit\n");
        const int result = duvane({"-setup", scratch / "long.nyra", "-dir", dir, "-calc"}, scratch / "exit.log",
                                  [&] { return read_file(dir + logName).find("\nTime = 10\n") != std::string::npos; });
        const std::string out = read_file(scratch / "exit.log");
        EXPECT_EQ(result, 1) << out;
        EXPECT_NE(out.find("Calculation stopped on request."), std::string::npos) << out;
        EXPECT_EQ(out.find("Execution failed."), std::string::npos) << out;
        EXPECT_EQ(out.find("Environment"), std::string::npos) << out;
        EXPECT_FALSE(programRunning("incSteadySolver", dir));
    }
    {
        SCOPED_TRACE("Ctrl+C without a terminal or a command file");
        const std::string dir = copyCase(meshed, scratch / "interrupt");
        const int result = duvane({"-setup", scratch / "long.nyra", "-dir", dir, "-calc"}, scratch / "interrupt.log",
                                  [&] { return read_file(dir + logName).find("\nTime = 10\n") != std::string::npos; });
        const std::string out = read_file(scratch / "interrupt.log");
        EXPECT_EQ(result, 1) << out;
        EXPECT_NE(out.find("Calculation stopped on request."), std::string::npos) << out;
        EXPECT_EQ(out.find("continuing"), std::string::npos) << out;
        EXPECT_EQ(out.find("> "), std::string::npos) << out;
        EXPECT_FALSE(programRunning("incSteadySolver", dir));
    }
    {
        SCOPED_TRACE("quitwrite typed at the prompt");
        const std::string dir = copyCase(meshed, scratch / "prompt");
        int master = -1, slave = -1;
        ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
        const std::string log = scratch / "prompt.log";
        auto typed = std::chrono::steady_clock::now();
        auto atPrompt = [&] {
            for (int i = 0; i < 30000 && read_file(log).find("\n> ") == std::string::npos; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            EXPECT_NE(read_file(log).find("\n> "), std::string::npos) << "no prompt";
            typed = std::chrono::steady_clock::now();
            const std::string line = "quitwrite\n";
            EXPECT_EQ(::write(master, line.data(), line.size()), static_cast<ssize_t>(line.size()));
        };
        // The terminal's echo is never read: a few bytes, which the terminal holds.
        const int result = duvane({"-setup", scratch / "long.nyra", "-dir", dir, "-calc"}, log,
                                  [&] { return read_file(dir + logName).find("\nTime = 10\n") != std::string::npos; },
                                  slave, atPrompt);
        ::close(slave);
        ::close(master);
        const std::string out = read_file(log);
        // Nothing more was typed: the program has not waited for an empty line.
        EXPECT_EQ(result, 1) << out;
        EXPECT_NE(out.find("Calculation stopped on request."), std::string::npos) << out;
        EXPECT_EQ(out.find("continuing"), std::string::npos) << out;
        EXPECT_NE(out.find(" * run yPlus"), std::string::npos) << out;
        EXPECT_LT(std::chrono::steady_clock::now() - typed, std::chrono::seconds(150));
    }
}

// A stop request during a point whose window would pass the convergence test (any settled window
// passes this tolerance): "abort" from the command file and Ctrl+C without a terminal ("exit") each
// end the point as stopped, not as converged, and no skip follows. The observer's first test comes
// a minute into the solver run, after the interrupt.
TEST(CalculationExample, StopRequestIsReportedAsAStopNotAsConvergence)
{
    for (const char* program : {"Duvane", "incSteadySolver", "meshStage", "gridUnion"})
        if (!std::filesystem::exists(binDir + program)) GTEST_SKIP() << program << " is not built";
    testsupport::ScratchDir scratch("duvane-example-stopped");
    std::filesystem::copy(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/geometry", scratch / "geometry",
                          std::filesystem::copy_options::recursive);
    const std::string probe =
        "1_efficiencyProbe-inletPatches 1:inlet\n1_efficiencyProbe-torquePatches 2:blade 2:hub\n"
        "1_efficiencyProbe-outletPatches 2:outlet\n1_efficiencyProbe-convergenceCheck yes\n";
    write_file(scratch / "fan.nyra", exampleSetup("5 3000") + probe +
                                         "convergenceCheck yes\nconvergenceCheck-tolerance 1000000\n"
                                         "averagingWindow 3\n");
    const std::string meshed = scratch / "meshed";
    ASSERT_EQ(duvane({"-setup", scratch / "fan.nyra", "-dir", meshed, "-write", "-mesh"}, scratch / "mesh.log"), 0)
        << read_file(scratch / "mesh.log");
    const std::string logName = "/logRun/solve-out-02-incSteadySolver-1.log";
    for (const std::string command : {"abort", ""}) {
        SCOPED_TRACE(command.empty() ? "Ctrl+C without a terminal" : command);
        const std::string dir = copyCase(meshed, scratch / (command.empty() ? "interrupt" : command));
        if (!command.empty()) write_file(dir + "/duva-command.txt", command + "\n");
        const std::string log = scratch / ((command.empty() ? "interrupt" : command) + ".log");
        const int result = duvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-calc"}, log,
                                  [&] { return read_file(dir + logName).find("\nTime = 14\n") != std::string::npos; });
        const std::string out = read_file(log);
        EXPECT_EQ(result, 1) << out;
        EXPECT_NE(out.find("Calculation stopped on request."), std::string::npos) << out;
        std::smatch stopped;
        ASSERT_TRUE(std::regex_search(out, stopped, std::regex("Working point #2 stopped after (\\d+) iterations\\.\n")))
            << out;
        EXPECT_GE(std::stoi(stopped[1]), 4) << out;
        EXPECT_LT(std::stoi(stopped[1]), 3000) << out;
        EXPECT_EQ(out.find("stopped after", stopped.position(0) + stopped.length(0)), std::string::npos) << "said once\n" << out;
        EXPECT_EQ(out.find("converged after"), std::string::npos) << out;
        EXPECT_EQ(out.find("Skipping iterations"), std::string::npos) << out;
        // The case log says the same.
        std::string caseLog;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("duva-", 0) == 0 && entry.path().extension() == ".log") caseLog += read_file(entry.path());
        }
        EXPECT_NE(caseLog.find(stopped.str(0)), std::string::npos) << caseLog;
        EXPECT_EQ(caseLog.find("converged after"), std::string::npos) << caseLog;
    }
}

// A second point whose flow no inlet of the fan can take (500 m^3/s: the solver's velocity bound
// holds its inlet far below): the point ends FAILED with what diverged, its written end is kept
// aside, the first point keeps its result, the second speedline still runs to its results, and the
// program fails instead of ending "successfully done".
TEST(CalculationExample, ADivergedPointFailsByNameAndTheOtherPointsKeepTheirResults)
{
    for (const char* program : {"Duvane", "incSteadySolver", "meshStage", "gridUnion"})
        if (!std::filesystem::exists(binDir + program)) GTEST_SKIP() << program << " is not built";
    // On two processes the end it wrote is reconstructed before it is set aside: the processor
    // directories do not outlive the speedline.
    for (const char* processors : {"1", "2"}) {
    SCOPED_TRACE(processors);
    testsupport::ScratchDir scratch("duvane-example-diverged");
    std::filesystem::copy(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/geometry", scratch / "geometry",
                          std::filesystem::copy_options::recursive);
    std::string text = exampleSetup("20 20");
    const std::pair<const char*, const char*> edits[] = {
        {"\nnumberOfSpeedlines [^\n]*", "\nnumberOfSpeedlines 2\n2_numberOfPoints 1\n2_iterations 20"},
        {"\n(2_referenceFrame-angularVelocity) [^\n]*", "\n$1 1500_RPM 1500_RPM"},
        {"\n(1_inletBoundaryCondition-1_volumetricFlowRate) [^\n]*",
         "\n$1 0.5_m^3/s 500_m^3/s\n1_inletBoundaryCondition-2_volumetricFlowRate 0.5_m^3/s"},
        {"\n(1_outletBoundaryCondition-1_fixedPressure [^\n]*)", "\n$1\n1_outletBoundaryCondition-2_fixedPressure 0_Pa"},
    };
    for (const auto& edit : edits) text = std::regex_replace(text, std::regex(edit.first), edit.second);
    text = std::regex_replace(text, std::regex("\nprocessors [^\n]*"), std::string("\nprocessors ") + processors);
    write_file(scratch / "fan.nyra", text);
    const std::string dir = scratch / "case";

    EXPECT_EQ(duvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-write", "-exec"}, scratch / "exec.log"), 1);
    const std::string out = read_file(scratch / "exec.log");
    const std::regex failed("Working point #2 of speedline #1 FAILED: the inflow of efficiency probe #1 is ([0-9.e+]+) "
                            "m3/s at its end, against the 500 m3/s that the setup's inlets prescribe, at iteration 40\\. "
                            "What was written at the ends of it and of the points after it is kept as "
                            "\"diverged-40\"\\.");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(out, found, failed)) << out;
    // The bound holds the inlet's faces at UMax = 1000 m/s: that over the inlet's annulus between
    // the hub (0.05 m) and the shroud (0.15 m), whose facets lie just inside the circles.
    const double annulus = 3.141592653589793 * (0.15 * 0.15 - 0.05 * 0.05);
    EXPECT_NEAR(std::stod(found[1]), 1000 * annulus, 0.01 * 1000 * annulus);
    EXPECT_NE(out.find("The calculation FAILED at the operating points (speedline.point) #1.2:"), std::string::npos)
        << out;
    EXPECT_NE(out.find("Calculation FAILED!"), std::string::npos);
    EXPECT_EQ(out.find("successfully done"), std::string::npos);
    EXPECT_EQ(out.find("Calculation DONE!"), std::string::npos);
    // The first point's result, the failed point's aside, the second speedline's (it starts at 60).
    EXPECT_TRUE(std::filesystem::exists(dir + "/20/U"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/40"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/diverged-40/U"));
    EXPECT_NE(out.find("Run the stationary calculation for speedline #2"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir + "/80/U"));
    EXPECT_FALSE(programRunning("incSteadySolver", dir));

    // A second calculation resumes from the first point and fails the same way.
    EXPECT_EQ(duvane({"-setup", scratch / "fan.nyra", "-dir", dir, "-calc"}, scratch / "again.log"), 1);
    const std::string again = read_file(scratch / "again.log");
    EXPECT_NE(again.find("Working point #2 of speedline #1 FAILED"), std::string::npos) << again;
    EXPECT_TRUE(std::filesystem::exists(dir + "/20/U"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/diverged-40/U"));
    }
}
