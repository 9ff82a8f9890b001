// An interrupted report run of the calculated axial fan example: SIGINT, SIGTERM and SIGKILL while
// a picture, a chart or the page is made leave every file of the earlier report and its figures as
// they were; the next report replaces them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "TestSupport.hpp"

using testsupport::read_file;
using testsupport::write_file;

namespace {

namespace fs = std::filesystem;

const std::string binDir = std::string(DUVANE_BINARY_DIR) + "/bin/";
const std::string interrupted =
    "Report INTERRUPTED: no new report was written; the earlier report and its figures are left as they were.";

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Starts Duvane with arguments, its output into log and PATH led by the folder first.
pid_t startDuvane(const std::vector<std::string>& args, const std::string& log, const std::string& first)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        dup2(::open("/dev/null", O_RDONLY), 0);
        std::vector<std::string> copies = args;
        std::string program = binDir + "Duvane";
        std::vector<char*> argv{program.data()};
        for (auto& arg : copies) argv.push_back(arg.data());
        argv.push_back(nullptr);
        setenv("WM_PROJECT_DIR", "/usr/share/openfoam", 1);
        unsetenv("DISPLAY");
        if (!first.empty()) setenv("PATH", (first + ":" + std::getenv("PATH")).c_str(), 1);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

// The exit code as a shell gives it: 128 plus the signal that ended the program.
int finished(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

bool waitFor(const std::function<bool()>& ready)
{
    // A loaded machine (CI runs the suite in parallel) gets there late.
    for (int i = 0; i < 24000; ++i) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return ready();
}

// Every file of the report folders and the figures folder, by its case-relative path, with its bytes.
std::map<std::string, std::string> reportFiles(const std::string& dir)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name != "figures" && name.rfind("report-", 0) != 0) continue;
        files[name + "/"] = "";
        for (const auto& below : fs::recursive_directory_iterator(entry.path()))
            if (below.is_regular_file()) files[fs::relative(below.path(), dir).string()] = read_file(below.path());
    }
    return files;
}

// The paths whose bytes differ, or that only one side has.
std::vector<std::string> changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after)
{
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : before) {
        const auto found = after.find(path);
        if (found == after.end()) paths.push_back("lost " + path);
        else if (found->second != bytes) paths.push_back("changed " + path);
    }
    for (const auto& entry : after)
        if (!before.count(entry.first)) paths.push_back("new " + entry.first);
    return paths;
}

std::string timestamp(const std::string& dataFile)
{
    std::smatch found;
    const std::string text = fs::exists(dataFile) ? read_file(dataFile) : "";
    return std::regex_search(text, found, std::regex("<timestamp>([^<]*)</timestamp>")) ? found[1].str() : "";
}

const char* const programs[3] = {"gnuplot", "dot", "xsltproc"};

// The programs held, where they are installed; false when one is missing.
bool realPrograms(std::string (&real)[3])
{
    for (int k = 0; k < 3; ++k) {
        testsupport::run_command(std::string("command -v ") + programs[k], &real[k]);
        while (!real[k].empty() && real[k].back() == '\n') real[k].pop_back();
        if (real[k].empty()) return false;
    }
    return true;
}

bool programsBuilt()
{
    for (const char* program : {"Duvane", "incSteadySolver", "incTransientSolver", "meshStage", "gridUnion"})
        if (!fs::exists(binDir + program)) return false;
    return true;
}

// The example beside its geometry in scratch, its setup edited; the setup file.
std::string exampleSetup(const testsupport::ScratchDir& scratch,
                         const std::vector<std::pair<const char*, const char*>>& edits)
{
    const std::string example = std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan";
    fs::copy(example + "/geometry", scratch / "geometry", fs::copy_options::recursive);
    std::string text = read_file(example + "/axialFan.nyra");
    for (const auto& edit : edits) text = std::regex_replace(text, std::regex(edit.first), edit.second);
    write_file(scratch / "fan.nyra", text);
    return scratch / "fan.nyra";
}

// The moment of the signal: a program held (a wrapper first on PATH that waits when its arguments
// hold the text, else runs the real one), or the real renderer's run after its log line.
struct Moment
{
    const char* what;
    int program;        // into programs; -1: none held, the log line is waited for
    const char* match;  // in the held program's arguments, or the log line
    int signal;
};

// Runs -report on the case and sends the signal at the moment; its output. The run must end by the
// signal, say so unless killed, and not report success.
std::string interruptAt(const testsupport::ScratchDir& scratch, const std::string& setup, const std::string& dir,
                        const Moment& m, int run, const std::string (&real)[3])
{
    const std::string wrappers = scratch / ("wrappers-" + std::to_string(run));
    const std::string marker = scratch / ("held-" + std::to_string(run));
    const std::string log = scratch / ("interrupted-" + std::to_string(run) + ".log");
    fs::create_directories(wrappers);
    if (m.program >= 0) {
        const std::string wrapper = wrappers + "/" + programs[m.program];
        write_file(wrapper, "#!/bin/sh\ncase \"$*\" in *'" + std::string(m.match) + "'*) echo $$ > " +
                                testsupport::shell_quote(marker) + "; sleep 120; exit 1;; esac\nexec " +
                                testsupport::shell_quote(real[m.program]) + " \"$@\"\n");
        fs::permissions(wrapper, fs::perms::owner_all);
    }
    const pid_t pid = startDuvane({"-setup", setup, "-dir", dir, "-report"}, log, wrappers);
    const bool ready = waitFor([&] {
        return m.program >= 0 ? fs::exists(marker) && !read_file(marker).empty() : has(read_file(log), m.match);
    });
    EXPECT_TRUE(ready) << read_file(log);
    if (m.program < 0) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(pid, m.signal);
    EXPECT_EQ(finished(pid), 128 + m.signal) << read_file(log);
    // Nobody ends the held program of a killed run.
    if (m.signal == SIGKILL && ready && m.program >= 0) ::kill(-std::stoi(read_file(marker)), SIGKILL);
    const std::string out = read_file(log);
    EXPECT_EQ(has(out, interrupted), m.signal != SIGKILL) << out;
    EXPECT_FALSE(has(out, "Report successfully done.")) << out;
    return out;
}

}  // namespace

TEST(ReportInterrupt, AnInterruptedReportLeavesTheEarlierReportWholeUntilTheNextReplacesIt)
{
    if (!programsBuilt()) GTEST_SKIP() << "the programs are not built";
    std::string real[3];
    if (!realPrograms(real)) GTEST_SKIP() << "gnuplot, dot or xsltproc is not installed";
    testsupport::ScratchDir scratch("duvane-report-interrupt");
    const std::string setup = exampleSetup(scratch, {{"\n1_iterations [^\n]*", "\n1_iterations 5 5"}});
    const std::string dir = scratch / "c";
    ASSERT_EQ(finished(startDuvane({"-setup", setup, "-dir", dir, "-write", "-exec", "-report"}, scratch / "first.log", "")),
              0)
        << read_file(scratch / "first.log");
    const std::string dataFile = dir + "/report-steadystate-c-efficiency1/data/report-data.xml";
    const std::string earlierTime = timestamp(dataFile);
    ASSERT_FALSE(earlierTime.empty());
    // The earlier report: page, data, assets, images and the figures, the chart the issue found
    // removed among them.
    const auto earlier = reportFiles(dir);
    for (const char* file : {"report-steadystate-c-efficiency1/c.html", "figures/velocityMagnitudeProfile-1-large.png",
                             "figures/velocityMagnitudeProfile-1.png", "figures/componentGraph.png",
                             "figures/screenshot.png",
                             "report-steadystate-c-efficiency1/images/velocityMagnitudeProfile-1-large.png"})
        ASSERT_TRUE(earlier.count(file)) << file;

    const std::vector<Moment> moments = {
        {"the component graph drawn", 1, "-Tpng", SIGINT},
        {"the large profile chart plotted", 0, "velocityMagnitudeProfile-1-large.png", SIGINT},
        {"the first chart plotted", 0, "residuum-1.png", SIGTERM},
        {"the page made from the assembled folder", 2, ".html", SIGTERM},
        {"the large profile chart plotted, killed", 0, "velocityMagnitudeProfile-1-large.png", SIGKILL},
        {"the page made, killed", 2, ".html", SIGKILL},
        {"the screenshot rendered", -1, " * render screenshot", SIGINT},
    };
    int run = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        // The renderer runs again once its script is newer than the picture.
        if (m.program < 0)
            fs::last_write_time(dir + "/figures/screenshot.py",
                                fs::last_write_time(dir + "/figures/screenshot.png") + std::chrono::seconds(1));
        interruptAt(scratch, setup, dir, m, run++, real);
        for (const std::string& path : changed(earlier, reportFiles(dir))) ADD_FAILURE() << path;
        EXPECT_EQ(timestamp(dataFile), earlierTime);
        // A killed run leaves its staging folder behind, with the pictures it made (and the report
        // folder, once assembled).
        if (m.signal == SIGKILL) EXPECT_TRUE(fs::exists(dir + "/.report-staging/figures/componentGraph.png"));
        if (m.signal == SIGKILL && m.program == 2)
            EXPECT_TRUE(fs::exists(dir + "/.report-staging/report-steadystate-c-efficiency1/assets"));
    }

    // The next report cleans what the killed run left and replaces every file of the earlier one.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_EQ(finished(startDuvane({"-setup", setup, "-dir", dir, "-report"}, scratch / "last.log", "")), 0)
        << read_file(scratch / "last.log");
    EXPECT_TRUE(has(read_file(scratch / "last.log"), "Report successfully done."));
    EXPECT_FALSE(fs::exists(dir + "/.report-staging"));
    const auto replaced = reportFiles(dir);
    EXPECT_NE(timestamp(dataFile), earlierTime);
    for (const auto& [path, bytes] : earlier) {
        EXPECT_TRUE(replaced.count(path)) << path;
        if (replaced.count(path) && !bytes.empty()) EXPECT_FALSE(replaced.at(path).empty()) << path;
    }
    EXPECT_TRUE(has(replaced.at("report-steadystate-c-efficiency1/c.html"), "rotor_blade"));
    EXPECT_EQ(replaced.at("report-steadystate-c-efficiency1/images/velocityMagnitudeProfile-1-large.png"),
              replaced.at("figures/velocityMagnitudeProfile-1-large.png"));
    EXPECT_EQ(replaced.at("report-steadystate-c-efficiency1/images/screenshot.png"),
              replaced.at("figures/screenshot.png"));
    EXPECT_GT(fs::last_write_time(dir + "/figures/screenshot.png"), fs::last_write_time(dir + "/figures/screenshot.py"))
        << "the screenshot is rendered anew";
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_FALSE(entry.path().filename().string().rfind("report-", 0) == 0 &&
                     entry.path().filename() != "report-steadystate-c-efficiency1")
            << entry.path();
}

// A transient study has two passes, each with its report folder: an interrupt in the transient
// pass leaves the steady-state folder of the earlier report too, though its own pass was done.
TEST(ReportInterrupt, AnInterruptInTheTransientPassLeavesBothEarlierReportFolders)
{
    if (!programsBuilt()) GTEST_SKIP() << "the programs are not built";
    std::string real[3];
    if (!realPrograms(real)) GTEST_SKIP() << "gnuplot, dot or xsltproc is not installed";
    testsupport::ScratchDir scratch("duvane-report-interrupt-transient");
    const std::string setup =
        exampleSetup(scratch, {{"\n1_iterations [^\n]*", "\n1_iterations 3"},
                               {"\ntransient [^\n]*", "\ntransient yes\ntimeStep constant\ndeltaT 0.0001_s"},
                               {"\n1_numberOfPoints [^\n]*", "\n1_numberOfPoints 1\n1_transientTimes 0.0003_s"},
                               {"\n(1_inletBoundaryCondition-1_volumetricFlowRate) [^\n]*", "\n$1 0.5_m^3/s"},
                               {"\n(1_outletBoundaryCondition-1_fixedPressure) [^\n]*", "\n$1 0_Pa"}});
    const std::string dir = scratch / "t";
    ASSERT_EQ(finished(startDuvane({"-setup", setup, "-dir", dir, "-write", "-exec", "-report"}, scratch / "first.log", "")),
              0)
        << read_file(scratch / "first.log");
    const std::string steadyData = dir + "/report-steadystate-t-efficiency1/data/report-data.xml";
    const std::string transientData = dir + "/report-transient-t-efficiency1/data/report-data.xml";
    const std::string steadyTime = timestamp(steadyData), transientTime = timestamp(transientData);
    ASSERT_FALSE(steadyTime.empty());
    ASSERT_FALSE(transientTime.empty());
    const auto earlier = reportFiles(dir);
    ASSERT_TRUE(earlier.count("report-transient-t-efficiency1/t.html"));
    ASSERT_TRUE(earlier.count("figures/efficiencyT-1-large.png"));

    const std::vector<Moment> moments = {
        {"a transient chart plotted", 0, "efficiencyT-1-large.png", SIGINT},
        {"the transient page made", 2, "report-transient-t-efficiency1/t.html", SIGTERM},
    };
    int run = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        const std::string out = interruptAt(scratch, setup, dir, m, run++, real);
        // The steady-state pass was done before the signal.
        EXPECT_TRUE(has(out, "Generate HTML report \"" + dir + "/report-steadystate-t-efficiency1/t.html\"")) << out;
        for (const std::string& path : changed(earlier, reportFiles(dir))) ADD_FAILURE() << path;
        EXPECT_EQ(timestamp(steadyData), steadyTime);
        EXPECT_EQ(timestamp(transientData), transientTime);
    }

    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_EQ(finished(startDuvane({"-setup", setup, "-dir", dir, "-report"}, scratch / "last.log", "")), 0)
        << read_file(scratch / "last.log");
    EXPECT_FALSE(fs::exists(dir + "/.report-staging"));
    EXPECT_NE(timestamp(steadyData), steadyTime);
    EXPECT_NE(timestamp(transientData), transientTime);
    const auto replaced = reportFiles(dir);
    for (const auto& entry : earlier) EXPECT_TRUE(replaced.count(entry.first)) << entry.first;
    EXPECT_EQ(replaced.at("report-transient-t-efficiency1/images/efficiencyT-1-large.png"),
              replaced.at("figures/efficiencyT-1-large.png"));
}
