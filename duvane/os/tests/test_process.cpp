/*
 * Runs real child processes through os::execute and os::execute_parallel and checks what they
 * receive, what reaches the log files, the message queue and the observers' stream, and how they
 * are suspended, killed and waited for. The usual fixture is ChildRun, which owns a scratch
 * directory, a session and the child's handle. The execute call blocks until the child has ended,
 * so tests that act on a running child start it on another thread and poll the handle or an output
 * file. Message texts and their order are compared literally, so rewording a message in the runner
 * breaks tests here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <csignal>
#include <fstream>
#include <filesystem>
#include <future>
#include <regex>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "SessionMessages.hpp"
#include "SessionTmp.hpp"
#include "TestSupport.hpp"
#include "os/Console.hpp"
#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "os/Process.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"

using testsupport::CoutCapture;
using testsupport::read_file;
using testsupport::ScratchDir;
using testsupport::write_file;

namespace {

using Env = std::map<std::string, std::string>;
using testsupport::drain;
using testsupport::Messages;

const std::string python = "/usr/bin/python3";

// One run with the output files in a scratch directory.
struct ChildRun
{
    ScratchDir dir{"duvane-process"};
    DuvaneCase session;
    // Written by the runner while the child lives and back to 0 after the run. Tests that look at
    // it during a run do so from another thread, through load().
    long long process = 0;
    // Members are initialised in declaration order, so dir has to stay above these paths, which
    // are built from it.
    std::string out = dir / "out.log", err = dir / "err.log", log = dir / "all.log";

    // Runs the command in the scratch directory with no observers' stream. A test may change out,
    // err or log before the call to redirect them; an empty err means no separate file for
    // standard error.
    bool operator()(const std::string& command, const std::vector<std::string>& args, const Env& env = {},
                    const std::string& stdinFile = "", long long group = 0, bool truncate = true)
    {
        return os::execute(&session, process, group, command, args, env, dir.path(), log, stdinFile, out, err,
                           truncate, nullptr, nullptr);
    }
};

// The runner's thread stores the handle while a test polls it. A plain read would be a data race,
// and the compiler could move it out of the polling loop.
long long load(const long long& handle) { return __atomic_load_n(&handle, __ATOMIC_ACQUIRE); }

// Waits until the runner has stored its child's handle.
long long wait_for_handle(const long long& process)
{
    // Gives up after 500 rounds of 10 ms, about 5 seconds, and then returns 0.
    for (int i = 0; i < 500 && load(process) == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return load(process);
}

// The state letter of /proc/<pid>/stat, or 0 when the process is gone.
char process_state(long long pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The program name stands in parentheses and may itself hold spaces or ")", so the last ")" is
    // the one that counts. In "12 (a) b) S 1" it is the one after b, and the state letter S
    // follows two characters later.
    size_t close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() ? 0 : text[close + 2];
}

// Waits up to about 10 seconds for one of the given state letters. "-" stands for a process that
// is gone, so "-Z" accepts both a vanished process and a zombie.
bool wait_state(long long pid, const std::string& states)
{
    for (int i = 0; i < 1000; ++i) {
        char state = process_state(pid);
        if (states.find(state == 0 ? '-' : state) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Returns the first line without its newline, or "" after about 5 seconds. Waiting for the newline
// keeps a half-written line from being taken as whole, such as "12" of the pid 1234.
std::string wait_line(const std::string& file)
{
    for (int i = 0; i < 500; ++i) {
        std::string text = read_file(file);
        if (text.find('\n') != std::string::npos) return text.substr(0, text.find('\n'));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "";
}

}  // namespace

TEST(Process, ArgumentsArriveUnchanged)
{
    // Spaces, quotes, an empty argument, a backslash, "$HOME" and "*" would be split, dropped or
    // expanded if the arguments passed through a shell on the way.
    const std::vector<std::string> args = {"a b", "\"quoted\"", "", "it's", "back\\slash", "$HOME", "*", "é\t\n"};
    // An argument cannot contain a NUL byte, so joining with it keeps the boundaries visible: "a
    // b" as one argument differs from "a" and "b" as two.
    std::vector<std::string> all = {"-c", "import sys; sys.stdout.write('\\0'.join(sys.argv[1:]))"};
    all.insert(all.end(), args.begin(), args.end());
    std::string expected;
    // The separator is built with a length, since a plain "\0" literal would convert to an empty
    // string.
    for (size_t i = 0; i < args.size(); ++i) expected += (i ? std::string(1, '\0') : "") + args[i];

    // Absolute, and relative found on the environment's PATH.
    for (const std::string command : {python, std::string("python3")}) {
        ChildRun run;
        ASSERT_TRUE(run(command, all, {{"PATH", "/usr/bin"}})) << command;
        EXPECT_EQ(read_file(run.out), expected);
        EXPECT_EQ(run.process, 0);
    }
}

// The map, and PWD naming the directory the child runs in.
TEST(Process, EnvironmentIsExactlyTheMap)
{
    struct Case
    {
        std::string command;
        Env env;
        std::string expected;
    };
    // "@" stands for the scratch directory, which does not exist yet when the table is built. The
    // map sorts its names, so A comes before B in the output although B is listed first.
    const std::vector<Case> cases = {
        {"/usr/bin/env", {{"B", "x y"}, {"A", "1=2"}, {"EMPTY", ""}}, "A=1=2\nB=x y\nEMPTY=\nPWD=@\n"},
        {"/usr/bin/env", {}, "PWD=@\n"},
        // A relative command looks PATH up, which the child then has, empty.
        {"env", {}, "PATH=\nPWD=@\n"},
        // The caller's PWD is not the child's.
        {"/usr/bin/env", {{"PWD", "/elsewhere"}}, "PWD=@\n"},
    };
    for (const auto& c : cases) {
        ChildRun run;
        ASSERT_TRUE(run(c.command, {}, c.env)) << c.command;
        // PWD is expected without "." components or doubled slashes, so the scratch path is
        // normalised the same way before it replaces "@".
        const std::string dir = std::filesystem::path(run.dir.path()).lexically_normal().string();
        const std::string expected = std::regex_replace(c.expected, std::regex("@"), dir);
        EXPECT_EQ(read_file(run.out), expected) << c.command;
    }
}

// PWD is an absolute name of the child's own directory without "." or ".." components, whatever
// form the working directory is given in; through a symbolic link the link's name is kept unless
// ".." follows it. OpenFOAM's programs then take it without a warning.
TEST(Process, ChildPwdNamesItsWorkingDirectory)
{
    ScratchDir scratch("duvane-pwd");
    // Resolved first, so that the links made below are the only ones in the expected names.
    const std::string root = std::filesystem::canonical(scratch.path()).string();
    std::filesystem::create_directories(root + "/real/sub");
    std::filesystem::create_directory_symlink(root + "/real/sub", root + "/link");
    const std::string here = std::filesystem::current_path().string();
    const std::string fromHere = std::filesystem::relative(root + "/real", here).string();
    struct Case
    {
        std::string workDir, pwd;
    };
    // For root/link/.. the link leads to real/sub, whose parent is real. Dropping "link/.." as
    // text would give root instead, which is another directory. The last case gives no directory,
    // and the child stays in that of the test process.
    const std::vector<Case> cases = {
        {root + "/real", root + "/real"},
        {root + "/real/", root + "/real"},
        {root + "//real/./sub/.", root + "/real/sub"},
        {root + "/link", root + "/link"},
        {root + "/link/..", root + "/real"},
        {root + "/real/sub/../sub", root + "/real/sub"},
        {fromHere, root + "/real"},
        {"", here},
    };
    // The script prints PWD and adds a remark if it names another directory than the one the child
    // is in. A name that looks right but leads elsewhere therefore fails the comparison too.
    const std::string script =
        "import os, sys; p = os.environ.get('PWD', ''); "
        "sys.stdout.write(p + ('' if os.path.samefile(p, '.') else ' is not the cwd'))";
    for (const auto& c : cases) {
        ChildRun run;
        EXPECT_TRUE(os::execute(&run.session, run.process, 0, python, {"-c", script}, {}, c.workDir, run.log, "",
                                run.out, run.err, true, nullptr, nullptr))
            << c.workDir << read_file(run.err);
        EXPECT_EQ(read_file(run.out), c.pwd) << c.workDir;
    }

    // The rest needs OpenFOAM installed; on a host without it the test ends here and passes.
    if (!std::filesystem::exists("/usr/bin/foamDictionary")) return;
    write_file(root + "/real/controlDict", "FoamFile { format ascii; class dictionary; object controlDict; }\nx 1;\n");
    // Both forms lead to root/real, where controlDict lies. The second goes through the link and
    // "..", so it would fail to find the file if the path were shortened as text.
    for (const std::string dir : {root + "/real", root + "/link/../"}) {
        ChildRun run;
        EXPECT_TRUE(os::execute(&run.session, run.process, 0, "/usr/bin/foamDictionary", {"-entry", "x", "controlDict"},
                                {{"WM_PROJECT_DIR", "/usr/share/openfoam"}}, dir, run.log, "", run.out, run.err, true,
                                nullptr, nullptr))
            << read_file(run.log);
        // A complaint of the program about its working directory would name PWD in the log.
        EXPECT_EQ(read_file(run.log).find("PWD"), std::string::npos) << read_file(run.log);
        EXPECT_TRUE(std::regex_search(read_file(run.out), std::regex("^x +1;"))) << read_file(run.out);
    }
}

TEST(Process, StandardInputFromFileElseEmpty)
{
    ChildRun run;
    std::string bytes;
    // Steps of 7 modulo 256 visit all 256 byte values, NUL included: 0, 7, 14 up to 252, then 3,
    // 10 and so on.
    for (int i = 0; i < 100000; ++i) bytes += static_cast<char>(i * 7 % 256);
    write_file(run.dir / "in.bin", bytes);
    ASSERT_TRUE(run("/bin/cat", {}, {}, run.dir / "in.bin"));
    EXPECT_EQ(read_file(run.out), bytes);

    // Without an input file cat has to meet the end of its input at once. If it inherited the
    // test's own input, it could wait there and the run would not return.
    ChildRun none;
    ASSERT_TRUE(none("/bin/cat", {}));
    EXPECT_EQ(read_file(none.out), "");
}

TEST(Process, LargeBinaryOutputIsCapturedWhole)
{
    ScratchDir dir("duvane-process");
    std::stringstream out;
    std::mutex lock;
    std::atomic<bool> done{false};
    std::string taken;
    // An observer takes text out of the stream under the same lock while the child writes.
    std::thread observer([&] {
        while (!done) {
            {
                // Copying and clearing happen under one hold of the lock. If it were released in
                // between, text added by the runner at that moment would be cleared without having
                // been copied.
                std::lock_guard<std::mutex> guard(lock);
                taken += out.str();
                out.str("");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    // Standard output gets 256 * 1200 = 307200 bytes before standard error gets 6 * 20000 =
    // 120000. Both exceed the 65536 bytes a Linux pipe holds by default, so a runner that read one
    // stream to its end before the other would leave the child blocked.
    const std::string script =
        "import sys\n"
        "o = bytes(range(256)) * 1200\n"
        "sys.stdout.buffer.write(o); sys.stdout.flush()\n"
        "sys.stderr.buffer.write(b'\\r\\n\\0err' * 20000); sys.stderr.flush()\n"
        "sys.stdout.buffer.write(b'last')\n";
    long long process = 0;
    DuvaneCase session;
    bool ok = os::execute(&session, process, 0, python, {"-c", script}, {}, dir.path(), dir / "all.log", "",
                          dir / "out.log", dir / "err.log", true, &out, &lock);
    // The observer is stopped and joined before the last text is taken, so taken and out have a
    // single user from here on and need no lock.
    done = true;
    observer.join();
    taken += out.str();
    ASSERT_TRUE(ok);

    std::string expectedOut;
    for (int i = 0; i < 1200; ++i)
        for (int b = 0; b < 256; ++b) expectedOut += static_cast<char>(b);
    expectedOut += "last";
    std::string expectedErr;
    // The length 6 keeps the NUL byte inside the text; without it the string would stop after
    // "\r\n".
    for (int i = 0; i < 20000; ++i) expectedErr += std::string("\r\n\0err", 6);
    EXPECT_EQ(read_file(dir / "out.log"), expectedOut);
    EXPECT_EQ(read_file(dir / "err.log"), expectedErr);
    // The log holds the pieces of both streams as they were read, and the stream got the same.
    std::string log = read_file(dir / "all.log"), both = expectedOut + expectedErr;
    EXPECT_EQ(taken, log);
    // How the two streams interleave is not fixed, so the log is compared as sorted bytes: the
    // same bytes, equally often. The observer's text was compared before this, because it has to
    // match the log in order as well.
    std::sort(log.begin(), log.end());
    std::sort(both.begin(), both.end());
    EXPECT_TRUE(log == both);
}

TEST(Process, OutputReachesTheFilesWhileTheChildRunsAndTheStreamAtOnce)
{
    // A child that prints a line at a time, as a solver does, then waits: the files hold every line
    // within the flush period, not only at the exit, and the observers' stream has them too.
    ScratchDir dir("duvane-process");
    std::stringstream out;
    std::mutex lock;
    // The child creates "printed" in its working directory after it has flushed both streams. The
    // sleep then keeps it alive while the files are checked, so what they hold cannot come from a
    // flush at its exit.
    const std::string script =
        "import sys, time\n"
        "for i in range(2000): print('Time = %d' % i, flush=True)\n"
        "sys.stderr.write('warn\\n'); sys.stderr.flush()\n"
        "open('printed', 'w').close()\n"
        "time.sleep(3)\n";
    long long process = 0;
    DuvaneCase session;
    auto run = std::async(std::launch::async, [&] {
        return os::execute(&session, process, 0, python, {"-c", script}, {}, dir.path(), dir / "all.log", "",
                           dir / "out.log", dir / "err.log", true, &out, &lock);
    });
    for (int i = 0; i < 1000 && !std::filesystem::exists(dir / "printed"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(std::filesystem::exists(dir / "printed"));
    // Time for the runner's periodic flush, yet well inside the 3 seconds the child goes on
    // sleeping.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    std::string expected;
    for (int i = 0; i < 2000; ++i) expected += "Time = " + std::to_string(i) + "\n";
    EXPECT_EQ(read_file(dir / "out.log"), expected);
    EXPECT_EQ(read_file(dir / "err.log"), "warn\n");
    // The 5 extra bytes are "warn\n" from standard error; the log and the stream carry both
    // outputs.
    EXPECT_EQ(read_file(dir / "all.log").size(), expected.size() + 5);
    {
        // The runner is still active here and may write to the stream, so the lock is needed to
        // read it.
        std::lock_guard<std::mutex> guard(lock);
        EXPECT_EQ(out.str().size(), expected.size() + 5);
    }
    EXPECT_TRUE(run.get());
    // The end of the run must not write again what the earlier flushes already put into the file.
    EXPECT_EQ(read_file(dir / "out.log"), expected);
}

TEST(Process, TruncateOrAppend)
{
    ChildRun run;
    write_file(run.log, "old\n");
    ASSERT_TRUE(run("/bin/sh", {"-c", "echo one; echo two >&2"}, {}, "", 0, false));
    ASSERT_TRUE(run("/bin/sh", {"-c", "echo one; echo two >&2"}, {}, "", 0, false));
    EXPECT_EQ(read_file(run.out), "one\none\n");
    EXPECT_EQ(read_file(run.err), "two\ntwo\n");
    ASSERT_TRUE(run("/bin/sh", {"-c", "echo one; echo two >&2"}, {}, "", 0, true));
    EXPECT_EQ(read_file(run.out), "one\n");
    EXPECT_EQ(read_file(run.err), "two\n");
    // The log is always appended to.
    EXPECT_EQ(read_file(run.log).substr(0, 4), "old\n");
    // "old\n" has 4 bytes, and each of the three runs adds "one\n" and "two\n", 8 bytes: 28 in
    // all. The last run truncated the other two files but not this one.
    EXPECT_EQ(read_file(run.log).size(), 4u + 3 * 8);
}

TEST(Process, FailingChildReportsCommandEnvironmentAndErrors)
{
    for (bool withStderr : {true, false}) {
        ChildRun run;
        // With no file for standard error, the notes with its text and its path are absent, while
        // the log still receives "oops".
        if (!withStderr) run.err = "";
        EXPECT_FALSE(run("/bin/sh", {"-c", "echo oops >&2; exit 3"}, {{"A", "1"}, {"B", "x y"}}));
        EXPECT_FALSE(os::child_stopped_on_request());
        // The variables are listed in one note, each followed by ";" and the list closed by
        // another, hence "A=1;B=x y;;". The PWD that the runner sets for the child is not among
        // them.
        Messages expected = {{LevelInfo, ""},
                             {LevelError, "Execution failed."},
                             {LevelNote, "\tCommand: /bin/sh \"-c\" \"echo oops >&2; exit 3\""},
                             {LevelNote, "\tEnvironment: "},
                             {LevelNote, "\t\tA=1;B=x y;;"},
                             {LevelNote, ""}};
        if (withStderr) expected.push_back({LevelNote, "oops\n"});
        expected.push_back({LevelNote, "\tStandard output: " + run.out});
        if (withStderr) expected.push_back({LevelNote, "\tStandard error: " + run.err});
        EXPECT_EQ(drain(run.session), expected) << withStderr;
        EXPECT_EQ(read_file(run.log), "oops\n");
    }
}

// The reason of a failure: OpenFOAM's last fatal error from either log (up to the line that says
// it exits, at most 30 lines), else the end of standard error; only what this run wrote counts.
TEST(Process, FailureShowsTheLastFoamFatalBlockAndBothLogs)
{
    const std::string fatal = "--> FOAM FATAL IO ERROR: \nEntry earlyTermination/skip is bad\n\nfile: /c/system/fvSolution at "
                              "line 3.\n\n    From function x\n\nFOAM exiting\n";
    const std::string older = "--> FOAM FATAL ERROR: \nan earlier run\n\nFOAM exiting\n";
    // Fifty numbered lines, so that the limit of 30 shows at an exact line in the cases below.
    std::string many;
    for (int i = 1; i <= 50; ++i) many += "line " + std::to_string(i) + "\n";
    struct Case
    {
        const char* name;
        std::string before;  // already in both logs (appended)
        std::string out, err;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"fatal in stdout", "", "Time = 1\n\n" + fatal + "\nmore output\n", "warning\n", fatal},
        {"fatal in stderr", "", "Time = 1\n", "\n" + older + "\n" + fatal, fatal},
        {"parallel prefixes", "", "", "[1] \n[1] --> FOAM FATAL ERROR: \n[1] bad\n[1] \n[1] FOAM parallel run exiting\n"
                                       "[1] \n--------\nMPI_ABORT was invoked\n",
         "[1] --> FOAM FATAL ERROR: \n[1] bad\n[1] \n[1] FOAM parallel run exiting\n"},
        {"aborting with a stack", "", "", "--> FOAM FATAL ERROR: \nsize 1 is not equal to the given value of 2\n\nFOAM "
                                          "aborting\n\n#0  Foam::error::printStack(Foam::Ostream&)\n",
         "--> FOAM FATAL ERROR: \nsize 1 is not equal to the given value of 2\n\nFOAM aborting\n"},
        {"at most 30 lines", "", "--> FOAM FATAL ERROR: \n" + many, "",
         "--> FOAM FATAL ERROR: \n" + many.substr(0, many.find("line 30\n"))},
        {"no fatal: end of stderr", "", "", many, many.substr(many.find("line 21\n"))},
        {"an earlier run's fatal does not count", older, "Time = 1\n", "plain error\n", "plain error\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChildRun run;
        // Both logs start with the older text and the run appends to them. The runner therefore
        // has to tell its own output from what was there; in the last case an older fatal error
        // would otherwise hide "plain error".
        write_file(run.out, c.before);
        write_file(run.err, c.before);
        write_file(run.dir / "o.txt", c.out);
        write_file(run.dir / "e.txt", c.err);
        EXPECT_FALSE(run("/bin/sh", {"-c", "cat o.txt; cat e.txt >&2; exit 1"}, {}, "", 0, false));
        const Messages messages = drain(run.session);
        // Keeps the indexes below in range; those counted from the end rely on the reason and the
        // two file notes being the last three messages.
        ASSERT_GE(messages.size(), 4u);
        EXPECT_EQ(messages[1], (std::pair<int, std::string>{LevelError, "Execution failed."}));
        EXPECT_EQ(messages[messages.size() - 3], (std::pair<int, std::string>{LevelNote, c.reason}));
        EXPECT_EQ(messages[messages.size() - 2],
                  (std::pair<int, std::string>{LevelNote, "\tStandard output: " + run.out}));
        EXPECT_EQ(messages.back(), (std::pair<int, std::string>{LevelNote, "\tStandard error: " + run.err}));
    }
}

TEST(Process, ProgramThatCannotStart)
{
    struct Case
    {
        std::string command;
        std::string workDir;  // "" = the scratch directory
        std::string line;
        int error;
        std::string envText = "A=1;;";
    };
    // A missing program and a missing working directory both give ENOENT, and the note with the
    // directory helps to tell them apart. A command without a slash is looked up on PATH, so the
    // listing also shows the empty PATH the child would have had.
    const std::vector<Case> cases = {
        {"/nonexistent/prog", "", "/nonexistent/prog \"x\"", ENOENT},
        {"no-such-program-duvane", "", "no-such-program-duvane \"x\"", ENOENT, "A=1;PATH=;;"},
        {"plain", "", "plain \"x\"", EACCES},  // a file without execute permission
        {"/bin/true", "/nonexistent/dir", "/bin/true \"x\"", ENOENT},
    };
    for (const auto& c : cases) {
        ChildRun run;
        write_file(run.dir / "plain", "#!/bin/sh\n");
        // The scratch directory is new for each case, so the full path of "plain" can be put in
        // only here, in the command as well as in the expected line.
        const std::string command = c.command == "plain" ? run.dir / "plain" : c.command;
        const std::string line = c.command == "plain" ? run.dir / c.line : c.line;
        const std::string workDir = c.workDir.empty() ? run.dir.path() : c.workDir;
        EXPECT_FALSE(os::execute(&run.session, run.process, 0, command, {"x"}, {{"A", "1"}}, workDir, run.log, "",
                                 run.out, run.err, true, nullptr, nullptr));
        const Messages expected = {
            {LevelError, "Failed to execute \"" + line + "\" (error " + std::to_string(c.error) + ")."},
            {LevelNote, "\tCommand: " + line},
            {LevelNote, "\tWorking directory: " + workDir},
            {LevelNote, "\tEnvironment: "},
            {LevelNote, "\t\t" + c.envText},
            {LevelNote, ""}};
        EXPECT_EQ(drain(run.session), expected) << c.command;
        // No child came to life, so no handle may be left behind for a later kill or wait.
        EXPECT_EQ(run.process, 0);
    }
}

// The notes of a failed run end with the user's names and the child's own text unquoted: a "|" in
// them (a folder, a program, a variable, the error output) separates no location, so the console
// shows each note whole, as the queue and the log have it.
TEST(Process, NotesWithABarReachTheConsoleWhole)
{
    // Both runs below print under this setting; the call at the end of the test sets it back to
    // -1.
    os::set_console_override(0);
    ScratchDir root{"duvane-process"};
    // The bar is in the folder and in the program's name, so it turns up in the command, the
    // working directory and the paths of the log files.
    const std::string dir = root / "case|touch x", program = dir + "/fail|prog";
    write_file(program, "#!/bin/sh\necho 'bad|thing' >&2\nexit 1\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    struct Case
    {
        const char* name;
        std::string command, workDir;
        std::vector<std::string> notes;  // each a whole line of the console
    };
    const std::vector<Case> cases = {
        {"failing child", program, dir,
         {"\tCommand: " + program, "\t\tV=p|q;;", "bad|thing", "\tStandard output: " + dir + "/out.log",
          "\tStandard error: " + dir + "/err.log"}},
        {"cannot start", "/bin/true", dir + "/missing|x", {"\tCommand: /bin/true", "\tWorking directory: " + dir + "/missing|x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DuvaneCase session;
        long long process = 0;
        std::string shown;
        {
            // The capture surrounds just the run, and its text is taken before it goes out of
            // scope, so that messages of the test itself are not mixed in.
            CoutCapture capture;
            EXPECT_FALSE(os::execute(&session, process, 0, c.command, {}, {{"V", "p|q"}}, c.workDir, dir + "/all.log",
                                     "", dir + "/out.log", dir + "/err.log", true, nullptr, nullptr));
            shown = capture.text();
        }
        std::vector<std::string> lines;
        // Splits the text at newlines and drops a last piece without one. Notes are then looked up
        // as whole lines, so "bad|thing" shown as "bad" or spread over two lines is not found.
        for (size_t at = 0, end; (end = shown.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(shown.substr(at, end - at));
        for (const std::string& note : c.notes)
            EXPECT_NE(std::find(lines.begin(), lines.end(), note), lines.end()) << note << "\nin:\n" << shown;
    }
    os::set_console_override(-1);
}

TEST(Process, FilesThatCannotBeOpenedStartNoChild)
{
    struct Case
    {
        std::string which;
        std::string message;
    };
    const std::string missing = "/nonexistent/dir/f.log";
    // The child would create "started" in its working directory. Its absence afterwards proves
    // that the files are opened before the program is launched, not merely that the run returned
    // false.
    const std::string line = "/bin/sh \"-c\" \"touch started\"";
    const std::vector<Case> cases = {
        {"log", "Failed to open output log file \"" + missing + "\" for process \"" + line + "\"."},
        {"out", "Failed to open standard output file \"" + missing + "\" for process \"" + line + "\"."},
        {"err", "Failed to open standard error file \"" + missing + "\" for process \"" + line + "\"."},
        {"in", "Failed to open standard input file \"" + missing + "\" for process \"" + line + "\" (error 2)"},
    };
    for (const auto& c : cases) {
        ChildRun run;
        std::string in;
        if (c.which == "log") run.log = missing;
        if (c.which == "out") run.out = missing;
        if (c.which == "err") run.err = missing;
        if (c.which == "in") in = missing;
        EXPECT_FALSE(run("/bin/sh", {"-c", "touch started"}, {}, in));
        EXPECT_EQ(drain(run.session), (Messages{{LevelError, c.message}})) << c.which;
        EXPECT_FALSE(std::filesystem::exists(run.dir / "started")) << c.which;
    }
    // A directory is no standard input file.
    ChildRun run;
    // Linux lets a directory be opened for reading, and the error, EISDIR (21), comes with the
    // first read. The runner is expected to report it before the launch instead of leaving it to
    // the child.
    EXPECT_FALSE(run("/bin/sh", {"-c", "touch started"}, {}, run.dir.path()));
    EXPECT_EQ(drain(run.session), (Messages{{LevelError, "Failed to open standard input file \"" + run.dir.path() +
                                                             "\" for process \"" + line + "\" (error 21)"}}));
    EXPECT_FALSE(std::filesystem::exists(run.dir / "started"));
}

TEST(Process, BadEnvironmentNameIsNamed)
{
    ChildRun run;
    // Passed on as it is, the entry would read "A=B=1", and the child would see a variable A with
    // the value "B=1".
    EXPECT_FALSE(run("/bin/true", {}, {{"A=B", "1"}}));
    EXPECT_EQ(drain(run.session),
              (Messages{{LevelError, "Invalid environment variable \"A=B\" for process \"/bin/true\"."}}));
}

TEST(Process, SuspendResumeAndKillTheWholeGroup)
{
    ChildRun run;
    const long long group = os::create_group();
    ASSERT_NE(group, 0);
    bool stopped = false;
    auto result = std::async(std::launch::async, [&] {
        // The shell starts a sleep in the background, prints its pid and waits, so the group holds
        // a child and a grandchild whose states can be watched separately.
        const bool ok = run("/bin/sh", {"-c", "sleep 60 & echo $!; wait"}, {{"PATH", "/usr/bin:/bin"}}, "", group);
        // Asked on the thread that made the run, right after it. The value is read below once
        // result.get() has returned, which orders the two threads.
        stopped = os::child_stopped_on_request();
        return ok;
    });
    const long long handle = wait_for_handle(run.process);
    ASSERT_NE(handle, 0);
    const long long pid = os::child_pid(handle);
    const long long grandchild = std::stoll(wait_line(run.out));
    ASSERT_GT(pid, 0);

    // The handle names just the shell; that the grandchild stops too shows the suspend acts on the
    // whole group.
    ASSERT_TRUE(os::suspend_child(handle, group));
    EXPECT_TRUE(wait_state(pid, "T"));
    EXPECT_TRUE(wait_state(grandchild, "T"));
    ASSERT_TRUE(os::resume_child(handle, group));
    // A resumed process is either waiting (S) or running (R), depending on the moment it is looked
    // at.
    EXPECT_TRUE(wait_state(pid, "SR"));
    EXPECT_TRUE(wait_state(grandchild, "SR"));

    // No group is passed, yet the grandchild has to end as well, which is checked below.
    ASSERT_TRUE(os::kill_child(handle));
    // Five seconds is far below the 60 the sleep would take, so a run that ends in time was ended
    // by the kill.
    ASSERT_EQ(result.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_FALSE(result.get());
    EXPECT_TRUE(wait_state(grandchild, "-Z"));  // gone, or left to a reaper that does not reap
    // Ended on request: no failure to report.
    EXPECT_TRUE(stopped);
    for (const auto& message : drain(run.session)) EXPECT_NE(message.first, LevelError) << message.second;

    // The reaped child's handle names nothing any more.
    EXPECT_EQ(os::child_pid(handle), 0);
    EXPECT_FALSE(os::kill_child(handle));
    // With group 0 there is only the dead handle to act on, so the call fails; with the existing
    // group it succeeds even though nobody is left in it.
    EXPECT_FALSE(os::suspend_child(handle, 0));
    EXPECT_TRUE(os::suspend_child(handle, group));  // the group is still there, empty
    EXPECT_EQ(os::delete_group(group), 1);
    EXPECT_EQ(os::delete_group(group), 0);
    EXPECT_FALSE(os::suspend_child(handle, group));
}

TEST(Process, AChildIsInItsGroupOnceItRuns)
{
    // A suspend sent the moment the child shows a sign of life must reach it.
    for (int round = 0; round < 20; ++round) {
        ChildRun run;
        const long long group = os::create_group();
        auto result = std::async(std::launch::async, [&] {
            // The exec replaces the shell without changing its pid, so the number printed by "$$"
            // is also that of the sleep.
            return run("/bin/sh", {"-c", "echo $$; exec sleep 30"}, {{"PATH", "/usr/bin:/bin"}}, "", group);
        });
        const long long pid = std::stoll(wait_line(run.out));
        // The handle may not be stored yet at this point, so the child is reached through its
        // group alone. One that joined the group only after starting to run could miss the signal
        // and stay in state S.
        ASSERT_TRUE(os::suspend_child(0, group));
        EXPECT_TRUE(wait_state(pid, "T")) << "round " << round;
        const long long handle = wait_for_handle(run.process);
        // The child is still stopped here. An ordinary termination signal stays pending until a
        // process continues, so kill_child has to end a stopped one too, or get() below would wait
        // for good.
        ASSERT_TRUE(os::kill_child(handle));
        EXPECT_FALSE(result.get());
        EXPECT_EQ(os::delete_group(group), 1);
    }
}

TEST(Process, UnknownGroupWarnsAndRuns)
{
    ChildRun run;
    // The number did not come from create_group. The run still succeeds, and the unknown group
    // costs no more than a warning.
    EXPECT_TRUE(run("/bin/true", {}, {}, "", 987654321));
    EXPECT_EQ(drain(run.session), (Messages{{LevelWarning, "Failed to assign the child process to the job object."}}));
}

TEST(Process, WaitForReturnsOnceTheChildIsReaped)
{
    ChildRun run;
    // Half a second leaves time to fetch the handle and pid while the child still runs.
    auto result = std::async(std::launch::async, [&] { return run("/bin/sleep", {"0.5"}); });
    const long long handle = wait_for_handle(run.process);
    ASSERT_NE(handle, 0);
    const long long pid = os::child_pid(handle);
    EXPECT_GT(pid, 0);
    EXPECT_TRUE(os::wait_for(handle));
    EXPECT_EQ(os::child_pid(handle), 0);
    // Waiting from another thread must not take the exit status away from the run, which still
    // reports success.
    EXPECT_TRUE(result.get());
    // Nothing is signalled after the reap, even if the system hands the pid out again.
    EXPECT_FALSE(os::kill_child(handle));
    EXPECT_FALSE(os::resume_child(handle, 0));
    // A handle that is finished, or 0, counts as already waited for, so the call returns true
    // instead of blocking or failing.
    EXPECT_TRUE(os::wait_for(handle));
    EXPECT_TRUE(os::wait_for(0));
}

TEST(Process, CloseEndsRunningChildrenEvenIfTheyIgnoreTerm)
{
    ChildRun polite, stubborn;
    auto first = std::async(std::launch::async, [&] { return polite("/bin/sleep", {"60"}); });
    auto second = std::async(std::launch::async, [&] {
        // An ignored signal stays ignored in programs the shell starts, so neither the shell nor
        // its sleep ends on TERM. "ready" is printed after the trap is set.
        return stubborn("/bin/sh", {"-c", "trap '' TERM; echo ready; sleep 60"}, {{"PATH", "/usr/bin:/bin"}});
    });
    ASSERT_NE(wait_for_handle(polite.process), 0);
    ASSERT_NE(wait_for_handle(stubborn.process), 0);
    // Without this wait, close could send its signal before the trap is in place, and the stubborn
    // child would end like the polite one.
    ASSERT_EQ(wait_line(stubborn.out), "ready");
    const auto start = std::chrono::steady_clock::now();
    os::close();
    ASSERT_EQ(first.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    ASSERT_EQ(second.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // A child ended by close counts as a failed run, even though nothing was wrong with the
    // program.
    EXPECT_FALSE(first.get());
    EXPECT_FALSE(second.get());
    // The limit covers both children together, including the wait before the stubborn one is ended
    // by force.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    // The later tests need the runtime started again.
    os::init();
}

TEST(Process, FindExecutable)
{
    ScratchDir dir("duvane-find");
    for (const std::string sub : {"a", "b", "c"}) std::filesystem::create_directories(dir / sub);
    write_file(dir / "a/tool", "#!/bin/sh\n");  // not executable
    write_file(dir / "b/tool", "#!/bin/sh\n");
    write_file(dir / "c/tool", "#!/bin/sh\n");
    ::chmod((dir / "b/tool").c_str(), 0755);
    ::chmod((dir / "c/tool").c_str(), 0755);
    std::filesystem::create_directories(dir / "a/sh");  // a directory is no program

    std::string sh;
    ASSERT_EQ(testsupport::run_command("command -v sh", &sh), 0);
    // The shell's answer ends with a newline, which is not part of the path.
    sh = sh.substr(0, sh.find('\n'));
    struct Case
    {
        std::string name, dirs, expected;
    };
    // A name with a path is returned as it is, and a name found nowhere comes back unchanged. Of
    // a:b:c the tool in b wins: the one in a is not executable, and b stands before c. Empty
    // entries in "::" are skipped, and a trailing slash is not doubled.
    const std::vector<Case> cases = {
        {"/abs/tool", dir.path() + "/b", "/abs/tool"},
        {"tool", dir / "a" + ":" + dir / "b" + ":" + dir / "c", dir / "b/tool"},
        {"tool", "::" + dir / "c/", dir / "c/tool"},
        {"tool", dir / "a", "tool"},
        {"sh", dir / "a", sh},  // the host's PATH after the given directories
        {"no-such-program-duvane", "", "no-such-program-duvane"},
        {"", "/usr/bin", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(os::find_executable(c.name, c.dirs), c.expected) << c.name << " " << c.dirs;
}

TEST(Process, ParallelRunsThroughMpiexec)
{
    const Env env = {{"PATH", "/usr/bin:/bin"}, {"WM_PROJECT_DIR", "/usr/share/openfoam"}};
    {
        ChildRun run;
        // Two ranks print the same line, so the order they finish in does not matter. The single
        // argument "hi there" shows that its space survives the launcher.
        ASSERT_TRUE(os::execute_parallel(&run.session, run.process, 0, "echo", 2, false, {}, {"hi there"}, env,
                                         run.dir.path(), run.log, run.out, run.err, true, nullptr, nullptr))
            << read_file(run.err);
        EXPECT_EQ(read_file(run.out), "hi there\nhi there\n");
    }
    {
        // One process: the program itself, without the launcher.
        ChildRun run;
        ASSERT_TRUE(os::execute_parallel(&run.session, run.process, 0, "/bin/sh", 1, false, {}, {"-c", "echo $0"},
                                         env, run.dir.path(), run.log, run.out, run.err, true, nullptr, nullptr));
        EXPECT_EQ(read_file(run.out), "/bin/sh\n");
    }
    {
        ChildRun run;
        // The program fails on purpose: the command line built for mpiexec is then listed in the
        // notes, where it can be examined.
        EXPECT_FALSE(os::execute_parallel(&run.session, run.process, 0, "false", 2, true, {"host1"}, {"arg"}, env,
                                          run.dir.path(), run.log, run.out, run.err, true, nullptr, nullptr));
        auto messages = drain(run.session);
        ASSERT_GE(messages.size(), 3u);
        // The command note comes third, after the empty information message and "Execution
        // failed.".
        const std::string command = messages[2].second;
        EXPECT_EQ(command.find("\tCommand: " + os::find_executable("mpiexec", "") + " \"-n\" \"2\""), 0u) << command;
        EXPECT_NE(command.find(" \"--bind-to\" \"none\" "), std::string::npos) << command;
        // Each variable of the map is passed on by name with "-x", and the program follows as the
        // full path found on the map's PATH. LD_LIBRARY_PATH is not in the map, so it may not be
        // named.
        EXPECT_NE(command.find("\"-x\" \"PATH\" \"-x\" \"WM_PROJECT_DIR\" \"" + os::find_executable("false", "/usr/bin") +
                               "\" \"arg\""),
                  std::string::npos)
            << command;
        EXPECT_EQ(command.find("LD_LIBRARY_PATH"), std::string::npos) << command;
        EXPECT_EQ(command.find("host1"), std::string::npos) << command;
    }
}

// The ranks are bound to no core (each may run on every core this process may use), and the
// user's own Open MPI settings reach mpiexec, below those the caller gives.
TEST(Process, ParallelRanksAreUnboundAndGetTheUsersOpenMpiSettings)
{
    const Env env = {{"PATH", "/usr/bin:/bin"}, {"WM_PROJECT_DIR", "/usr/share/openfoam"}};
    // Takes the whole line with its label, because grep prints it in the same form in the ranks.
    // It is empty if the line is not found, which is checked next.
    const std::string own = [] {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("Cpus_allowed_list:", 0) == 0) return line;
        return std::string();
    }();
    ASSERT_FALSE(own.empty());
    {
        ChildRun run;
        // Open MPI binds the ranks of such a small run to cores by default, and each would then
        // report a shorter list than the test process does.
        ASSERT_TRUE(os::execute_parallel(&run.session, run.process, 0, "grep", 2, false, {},
                                         {"Cpus_allowed_list", "/proc/self/status"}, env, run.dir.path(), run.log,
                                         run.out, run.err, true, nullptr, nullptr))
            << read_file(run.err);
        EXPECT_EQ(read_file(run.out), own + "\n" + own + "\n");
    }

    // Output tagging by rank, an Open MPI setting that shows in the output.
    const char* name = "OMPI_MCA_orte_tag_output";
    // The setting must not come from outside, as the first case relies on the value set here and
    // the variable is removed at the end.
    ASSERT_EQ(::getenv(name), nullptr);
    ::setenv(name, "1", 1);
    Env untagged = env;
    untagged[name] = "0";
    // In env the name is missing, so the value "1" of the test process applies and lines are
    // tagged. In untagged the map's own "0" wins over it.
    for (const Env& e : {env, untagged}) {
        ChildRun run;
        EXPECT_TRUE(os::execute_parallel(&run.session, run.process, 0, "echo", 2, false, {}, {"hi"}, e,
                                         run.dir.path(), run.log, run.out, run.err, true, nullptr, nullptr))
            << read_file(run.err);
        std::string out = read_file(run.out);
        if (e.count(name)) {
            EXPECT_EQ(out, "hi\nhi\n");
        } else {
            // The ranks' lines come in either order.
            std::sort(out.begin(), out.end());
            // Characters are sorted, not lines, and so on both sides: what is compared is which
            // characters occur and how often.
            std::string tagged = "[1,0]<stdout>:hi\n[1,1]<stdout>:hi\n";
            std::sort(tagged.begin(), tagged.end());
            EXPECT_EQ(out, tagged) << read_file(run.out);
        }
    }
    ::unsetenv(name);
}

// A program that ends well but leaves its file system full, or whose output could not be logged
// there, has not written all it writes: the run fails with the system's reason. Needs a small
// file system of its own (mounted as root).
TEST(Process, AFullFileSystemFailsTheRunWithTheReason)
{
    // Declared before the unmount guard and so destroyed after it: the directory can be removed
    // only once nothing is mounted in it.
    ScratchDir scratch{"duvane-process-full"};
    const std::string disk = scratch / "disk";
    std::filesystem::create_directory(disk);
    if (std::system(("mount -t tmpfs -o size=1m tmpfs '" + disk + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    // Unmounts when the test is left, also when a failed ASSERT returns early.
    struct Unmount
    {
        std::string disk;
        ~Unmount() { std::system(("umount '" + disk + "'").c_str()); }
    } unmount{disk};
    std::string reason;
    EXPECT_FALSE(os::file_system_full(disk, reason));
    // A path that does not exist yet is answered too, rather than reported as full.
    EXPECT_FALSE(os::file_system_full(disk + "/not/yet", reason));

    struct Case
    {
        std::string script;   // the filler leaves the file system with 16 kB free
        std::string workDir;  // the logs are in the file system
    };
    // The first script hides the failed write behind exit 0, so the exit status alone would pass
    // for success. In the third, the 300000 bytes go through the runner, and it is the runner's
    // own writes to the logs that run out of room.
    const std::vector<Case> cases = {
        // It fills the rest and ends with 0, as OpenFOAM's programs do.
        {"head -c 100000 /dev/zero > result 2>/dev/null; exit 0", disk},
        // It fails, and the disk is why.
        {"head -c 100000 /dev/zero > result || exit 2", disk},
        // It runs elsewhere; its output fills the log files.
        {"head -c 300000 /dev/zero", scratch.path()},
    };
    const std::string full = "Execution failed: the file system of \"" + disk + "\" is full: No space left on device.";
    for (const Case& c : cases) {
        {
            std::ofstream filler(disk + "/filler", std::ios::binary);
            const std::string block(4096, '\0');
            // Flushing after each block of 4096 bytes makes the write that no longer fits fail
            // here, which ends the loop. The stream is closed by the end of the block before the
            // file is shortened.
            while (filler.write(block.data(), block.size()) && filler.flush()) {
            }
        }
        // 16384 bytes, four of the blocks, leave room to create the logs and a little text, but
        // not for the 100000 bytes the scripts write.
        std::filesystem::resize_file(disk + "/filler", std::filesystem::file_size(disk + "/filler") - 16384);
        DuvaneCase session;
        long long process = 0;
        EXPECT_FALSE(os::execute(&session, process, 0, "/bin/sh", {"-c", c.script}, {}, c.workDir, disk + "/all.log", "",
                                 disk + "/out.log", disk + "/err.log", true, nullptr, nullptr))
            << c.script;
        EXPECT_TRUE(os::file_system_full(disk, reason));
        EXPECT_EQ(reason, "No space left on device");
        const Messages messages = drain(session);
        // Searched by level, so notes or information before the first error do not matter.
        const auto error = std::find_if(messages.begin(), messages.end(),
                                        [](const auto& m) { return m.first == LevelError; });
        ASSERT_NE(error, messages.end()) << c.script;
        EXPECT_EQ(error->second, full) << c.script;
        // Empties the file system for the next case. A name that was not created, such as
        // "/result" in the third case, is no error for remove.
        for (const char* name : {"/filler", "/result", "/all.log", "/out.log", "/err.log"})
            std::filesystem::remove(disk + name);
    }

    // With room left the same program ends well.
    DuvaneCase session;
    long long process = 0;
    EXPECT_TRUE(os::execute(&session, process, 0, "/bin/sh", {"-c", "head -c 100000 /dev/zero > result"}, {}, disk,
                            disk + "/all.log", "", disk + "/out.log", disk + "/err.log", true, nullptr, nullptr));
    // A good run leaves the queue empty, with no warning about space either.
    EXPECT_TRUE(drain(session).empty());
}
