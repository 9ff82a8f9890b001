// The axial fan example on two processors with the real programs: decomposed, meshed and
// calculated under mpiexec and reconstructed; then suspend/continue of every rank of a running
// parallel solver, and exit or kill leaving no process of the run behind; a point that converges
// early and the command next, both read by every rank of the solver.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "TestSupport.hpp"

using testsupport::read_file;
using testsupport::write_file;

namespace {

const std::string binDir = std::string(DUVANE_BINARY_DIR) + "/bin/";

std::string exampleSetup(const std::string& iterations)
{
    std::string text = read_file(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/axialFan.nyra");
    text = std::regex_replace(text, std::regex("\n1_iterations [^\n]*"), "\n1_iterations " + iterations);
    return std::regex_replace(text, std::regex("\nprocessors [^\n]*"), "\nprocessors 2");
}

pid_t start(const std::vector<std::string>& args, const std::string& log)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        const int none = ::open("/dev/null", O_RDONLY);
        dup2(none, 0);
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
    return pid;
}

int finish(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Waits until ready() holds. Every wait here is for a run or its processes: on a loaded machine (CI
// runs the suite in parallel) a two-rank solver starts and iterates several times slower than alone.
bool waitFor(const std::function<bool()>& ready, int seconds = 300)
{
    for (int i = 0; i < seconds * 100; ++i) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ready();
}

// Name, state ('T' stopped, 0 gone or zombie) and parent of a process.
struct ProcState
{
    std::string name;
    char state = 0;
    long parent = 0;
};

ProcState procState(long pid)
{
    ProcState result;
    const std::string text = read_file("/proc/" + std::to_string(pid) + "/stat");
    const size_t open = text.find('('), close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close + 2 >= text.size()) return result;
    result.name = text.substr(open + 1, close - open - 1);
    std::istringstream fields(text.substr(close + 2));
    std::string state;
    fields >> state >> result.parent;
    result.state = state == "Z" ? 0 : state[0];
    return result;
}

// Every living descendant of a process.
std::set<long> descendants(long root)
{
    std::set<long> found{root};
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            const std::string name = entry.path().filename().string();
            if (name.find_first_not_of("0123456789") != std::string::npos) continue;
            const long pid = std::stol(name);
            const ProcState proc = procState(pid);
            if (proc.state && !found.count(pid) && found.count(proc.parent)) grown = found.insert(pid).second;
        }
    }
    found.erase(root);
    return found;
}

std::set<long> ranks(long root)
{
    std::set<long> result;
    for (long pid : descendants(root))
        if (procState(pid).name == "incSteadySolver") result.insert(pid);
    return result;
}

// A command given through the command file on Ctrl+C.
void command(pid_t duvane, const std::string& dir, const std::string& word)
{
    write_file(dir + "/duva-command.txt", word + "\n");
    kill(duvane, SIGINT);
}

bool allInState(const std::set<long>& pids, bool stopped)
{
    for (long pid : pids)
        if ((procState(pid).state == 'T') != stopped) return false;
    return true;
}

bool noneLeft(const std::set<long>& pids)
{
    for (long pid : pids)
        if (procState(pid).state) return false;
    return true;
}

std::string logsWith(const std::string& dir, const std::string& part)
{
    std::string names;
    for (const auto& entry : std::filesystem::directory_iterator(dir + "/logRun")) {
        const std::string name = entry.path().filename().string();
        if (name.find(part) != std::string::npos) names += name + " ";
    }
    return names;
}

}  // namespace

TEST(CalculationParallel, AxialFanOnTwoProcessors)
{
    for (const char* program : {"Duvane", "incSteadySolver", "meshStage", "gridUnion"})
        if (!std::filesystem::exists(binDir + program)) GTEST_SKIP() << program << " is not built";
    testsupport::ScratchDir scratch("duvane-parallel");
    std::filesystem::copy(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/geometry", scratch / "geometry",
                          std::filesystem::copy_options::recursive);
    write_file(scratch / "fan.nyra", exampleSetup("3 3"));
    const std::string dir = scratch / "case";

    ASSERT_EQ(finish(start({"-setup", scratch / "fan.nyra", "-dir", dir, "-write", "-exec"}, scratch / "exec.log")), 0)
        << read_file(scratch / "exec.log");
    const std::string out = read_file(scratch / "exec.log");
    for (const char* text : {"Mesh DONE!", "Calculation DONE!", "Calculation successfully done."})
        EXPECT_NE(out.find(text), std::string::npos) << text << "\n" << out;
    for (const char* program : {"decomposePar", "snappyHexMesh", "reconstructParMesh", "incSteadySolver", "reconstructPar"})
        EXPECT_FALSE(logsWith(dir, program).empty()) << program;
    for (const char* file : {"constant/polyMesh/owner", "3/U", "6/U", "6/p"})
        EXPECT_TRUE(std::filesystem::exists(dir + "/" + file)) << file;
    EXPECT_NE(read_file(dir + "/logRun/solve-out-03-incSteadySolver-1.log").find("\nTime = 6\n"), std::string::npos)
        << logsWith(dir, "");
    // The controlDict overrides the skew: the solver sees the commands' dictionary edits at once.
    EXPECT_NE(read_file(dir + "/logRun/solve-out-03-incSteadySolver-1.log").find("fileModificationSkew 0;"),
              std::string::npos);

    // A long second point on a copy of the case: suspended, continued, then ended by exit or kill.
    // Each ending gets its own copy: a run ended during a write leaves a partial time directory.
    // Without the convergence test, so that the point is still running when the command comes
    // however slowly the test gets there.
    write_file(scratch / "long.nyra", exampleSetup("3 5000") + "convergenceCheck no\n");
    for (const std::string ending : {"exit", "kill"}) {
        SCOPED_TRACE(ending);
        const std::string log = scratch / ("long-" + ending + ".log");
        const std::string dir = scratch / ("case-" + ending);
        std::filesystem::copy(scratch / "case", dir, std::filesystem::copy_options::recursive);
        const std::string solverLog = dir + "/logRun/solve-out-03-incSteadySolver-1.log";
        std::filesystem::remove(solverLog);
        const pid_t duvane = start({"-setup", scratch / "long.nyra", "-dir", dir, "-calc"}, log);
        // Two iterations of this run in its log: the ranks are up.
        ASSERT_TRUE(waitFor([&] {
            const std::string text = read_file(solverLog);
            const size_t first = text.find("\nTime = ");
            return first != std::string::npos && text.find("\nTime = ", first + 1) != std::string::npos;
        })) << read_file(log);
        const std::set<long> solvers = ranks(duvane), all = descendants(duvane);
        ASSERT_EQ(solvers.size(), 2u);

        if (ending == "exit") {
            command(duvane, dir, "suspend");
            EXPECT_TRUE(waitFor([&] { return allInState(solvers, true); })) << "every rank stopped";
            // Output the ranks wrote before the stop may still be on its way through mpiexec; then
            // the log holds still for a second (a running solver writes it many times a second).
            bool still = false;
            for (int i = 0; i < 60 && !still; ++i) {
                const size_t size = read_file(solverLog).size();
                std::this_thread::sleep_for(std::chrono::seconds(1));
                still = read_file(solverLog).size() == size;
            }
            EXPECT_TRUE(still) << "no iteration while suspended";
            const size_t before = read_file(solverLog).size();
            command(duvane, dir, "continue");
            EXPECT_TRUE(waitFor([&] { return allInState(solvers, false); })) << "every rank running";
            EXPECT_TRUE(waitFor([&] { return read_file(solverLog).size() > before; }));
        }
        command(duvane, dir, ending);
        EXPECT_NE(finish(duvane), 0) << read_file(log);
        EXPECT_TRUE(waitFor([&] { return noneLeft(all); })) << "a process of the run is left";
        // A stop that was asked for: no failed program, no environment dump.
        const std::string out = read_file(log);
        EXPECT_EQ(out.find("Execution failed."), std::string::npos) << out;
        if (ending == "exit") EXPECT_NE(out.find("Calculation stopped on request."), std::string::npos) << out;
    }
}

// The skip range that "next" appends to system/fvSolution reaches the ranks other than the master
// as a binary token stream: every rank reads it, jumps to the point's end and the run ends well.
// The point ends once by the observer's convergence test, once by the command.
TEST(CalculationParallel, ConvergedPointAndNextOnTwoProcessors)
{
    for (const char* program : {"Duvane", "incSteadySolver", "meshStage", "gridUnion"})
        if (!std::filesystem::exists(binDir + program)) GTEST_SKIP() << program << " is not built";
    testsupport::ScratchDir scratch("duvane-parallel-next");
    std::filesystem::copy(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/geometry", scratch / "geometry",
                          std::filesystem::copy_options::recursive);
    const std::string probe =
        "numberOfEfficiencyProbes 1\n1_efficiencyProbe-inletPatches 1:inlet\n"
        "1_efficiencyProbe-torquePatches 2:blade 2:hub\n1_efficiencyProbe-outletPatches 2:outlet\n"
        "1_efficiencyProbe-convergenceCheck yes\n";
    write_file(scratch / "next.nyra", exampleSetup("5 100000") + probe + "convergenceCheck no\n");
    // Any settled window passes this tolerance: the first test, a minute into the run, ends the point.
    write_file(scratch / "converge.nyra", exampleSetup("5 100000") + probe +
                                              "convergenceCheck yes\nconvergenceCheck-tolerance 1000000\n"
                                              "averagingWindow 3\n");
    const std::string meshed = scratch / "meshed";
    ASSERT_EQ(finish(start({"-setup", scratch / "next.nyra", "-dir", meshed, "-write", "-mesh"}, scratch / "mesh.log")),
              0)
        << read_file(scratch / "mesh.log");

    struct Run
    {
        std::string name, dir, log;
        pid_t duvane = 0;
        std::set<long> processes;
    };
    std::vector<Run> runs;
    for (const char* name : {"converge", "next"}) {
        Run run{name, scratch / name, scratch / (std::string(name) + ".log")};
        std::filesystem::copy(meshed, run.dir, std::filesystem::copy_options::recursive);
        run.duvane = start({"-setup", scratch / (run.name + ".nyra"), "-dir", run.dir, "-calc"}, run.log);
        runs.push_back(run);
    }
    const std::string solverLog = "/logRun/solve-out-03-incSteadySolver-1.log";
    for (Run& run : runs) {
        // "converge": the ranks are up (two iterations in the log). The observer's first test may end
        // the point before any given iteration of it: on a loaded machine the run can be in the second
        // point's first tens of iterations a minute in, and the log then jumps to the point's end. The
        // test needs at least four of the point's iterations, so the ranks are still running here.
        // "next": the second point is under way on both ranks, and the observer has seen it (it
        // updates the progress record, which the command reads, once a second).
        const std::string ready = run.name == "next" ? "\nTime = 40\n" : "\nTime = 2\n";
        ASSERT_TRUE(waitFor([&] { return read_file(run.dir + solverLog).find(ready) != std::string::npos; }))
            << read_file(run.log);
        run.processes = descendants(run.duvane);
        EXPECT_EQ(ranks(run.duvane).size(), 2u);
        if (run.name == "next") command(run.duvane, run.dir, "next");
    }
    for (Run& run : runs) {
        SCOPED_TRACE(run.name);
        EXPECT_EQ(finish(run.duvane), 0) << read_file(run.log);
        const std::string out = read_file(run.log);
        EXPECT_NE(out.find("Calculation successfully done."), std::string::npos) << out;
        if (run.name == "converge") EXPECT_NE(out.find("Working point #2 converged after "), std::string::npos) << out;
        EXPECT_NE(out.find("Skipping iterations "), std::string::npos) << out;
        EXPECT_EQ(out.find("FOAM FATAL"), std::string::npos) << out;
        EXPECT_EQ(out.find("Execution failed."), std::string::npos) << out;
        const std::string log = read_file(run.dir + solverLog);
        EXPECT_NE(log.find("\nTime = 100005\n"), std::string::npos) << "the solver did not reach the point's end";
        EXPECT_EQ(log.find("\nTime = 50000\n"), std::string::npos) << "the iterations were not skipped";
        EXPECT_TRUE(std::filesystem::exists(run.dir + "/100005/U"));
        EXPECT_TRUE(waitFor([&] { return noneLeft(run.processes); })) << "a process of the run is left";
    }
}

// Open MPI's own hostfile, given in the environment, reaches every parallel program of a study:
// a hostfile naming a host that does not exist fails the meshing and, on a meshed case, the
// calculation at their first parallel programs, each step naming the program and ssh's reason;
// with a hostfile of this machine's two slots both run, the solver's launch holding the hostfile.
// The setup's hosts are only said to be unused, once.
TEST(CalculationParallel, OpenMpiHostfileReachesEveryParallelProgram)
{
    for (const char* program : {"Duvane", "incSteadySolver", "meshStage", "gridUnion"})
        if (!std::filesystem::exists(binDir + program)) GTEST_SKIP() << program << " is not built";
    testsupport::ScratchDir scratch("duvane-parallel-hostfile");
    std::filesystem::copy(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/geometry", scratch / "geometry",
                          std::filesystem::copy_options::recursive);
    write_file(scratch / "fan.nyra", exampleSetup("2 2") + "hosts nodeA:1 nodeB:1\n");
    write_file(scratch / "unknown", "duvane-no-such-host slots=2\n");
    write_file(scratch / "local", "localhost slots=2\n");
    const std::string dir = scratch / "case";
    // The programs started under mpiexec while the run lasts, each with whether its launch had the
    // hostfile in its environment.
    std::map<std::string, bool> launched;
    const auto run = [&](const std::vector<std::string>& steps, const std::string& hostfile, const std::string& log) {
        std::vector<std::string> args = {"-setup", scratch / "fan.nyra", "-dir", dir};
        args.insert(args.end(), steps.begin(), steps.end());
        const std::string setting = "OMPI_MCA_orte_default_hostfile=" + (scratch / hostfile);
        setenv("OMPI_MCA_orte_default_hostfile", (scratch / hostfile).c_str(), 1);
        const pid_t duvane = start(args, scratch / log);
        unsetenv("OMPI_MCA_orte_default_hostfile");
        int status = 0;
        while (waitpid(duvane, &status, WNOHANG) == 0) {
            for (long pid : descendants(duvane)) {
                if (procState(pid).name != "mpiexec") continue;
                // The program is the argument after the launch options, the last of them "-x" names.
                std::vector<std::string> words;
                std::istringstream command(read_file("/proc/" + std::to_string(pid) + "/cmdline"));
                for (std::string word; std::getline(command, word, '\0');) words.push_back(word);
                const auto last = std::find(words.rbegin(), words.rend(), "-x");
                if (last == words.rend() || last == words.rbegin() || last - 1 == words.rbegin()) continue;
                const std::string program = std::filesystem::path(*(last - 2)).filename().string();
                const std::string environment = read_file("/proc/" + std::to_string(pid) + "/environ");
                launched[program] = launched[program] || environment.find(setting + '\0') != std::string::npos;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const std::string unused =
        "Warning: The hosts \"nodeA:1 nodeB:1\" (keyword \"hosts\") are kept in the setup but not used for the "
        "launch: every parallel run starts its processes on this machine, unless Open MPI's own hostfile "
        "(OMPI_MCA_orte_default_hostfile) or a scheduler's allocation places them.";
    const auto count = [](const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    };
    const auto failedUnder = [](const std::string& program) {
        return std::regex("Execution failed[^\n]*\n[^\n]*Command: [^\n]*mpiexec[^\n]*/" + program + "\"");
    };
    const std::string reason = "ssh: Could not resolve hostname duvane-no-such-host";

    EXPECT_EQ(run({"-write", "-mesh"}, "unknown", "mesh-unknown.log"), 1);
    std::string out = read_file(scratch / "mesh-unknown.log");
    EXPECT_EQ(count(out, unused), 1u) << out;
    EXPECT_NE(out.find("Mesh creation FAILED!"), std::string::npos) << out;
    EXPECT_TRUE(std::regex_search(out, failedUnder("snappyHexMesh"))) << out;
    EXPECT_NE(out.find(reason), std::string::npos) << out;

    launched.clear();
    ASSERT_EQ(run({"-mesh"}, "local", "mesh-local.log"), 0) << read_file(scratch / "mesh-local.log");
    EXPECT_NE(read_file(scratch / "mesh-local.log").find("Mesh DONE!"), std::string::npos);
    EXPECT_TRUE(launched["snappyHexMesh"]) << "snappyHexMesh was launched without the hostfile";

    EXPECT_EQ(run({"-calc"}, "unknown", "calc-unknown.log"), 1);
    out = read_file(scratch / "calc-unknown.log");
    EXPECT_NE(out.find("Calculation FAILED!"), std::string::npos) << out;
    EXPECT_TRUE(std::regex_search(out, failedUnder("renumberMesh"))) << out;
    EXPECT_NE(out.find(reason), std::string::npos) << out;

    launched.clear();
    ASSERT_EQ(run({"-calc"}, "local", "calc-local.log"), 0) << read_file(scratch / "calc-local.log");
    out = read_file(scratch / "calc-local.log");
    EXPECT_NE(out.find("Calculation successfully done."), std::string::npos) << out;
    EXPECT_EQ(count(out, unused), 1u) << out;
    EXPECT_TRUE(launched["incSteadySolver"]) << "the solver was launched without the hostfile";
    for (const auto& [program, withHostfile] : launched) EXPECT_TRUE(withHostfile) << program;
    EXPECT_TRUE(std::filesystem::exists(dir + "/4/U"));
}
