// Jobs, commands and user scripts of a running case, through the C interface. The case class
// "probe" registered here stands in for a real class: its routines run a child, loop like a
// stationary solver, run user scripts on their own thread or fail.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "InterfaceSupport.hpp"
#include "SessionTmp.hpp"
#include "TestSupport.hpp"
#include "input/Inputfile.hpp"
#include "runtime/Duvane.h"
#include "runtime/DuvaneCase.hpp"
#include "runtime/DuvaneJob.hpp"
#include "runtime/MessageStream.hpp"
#include "runtime/NyraRoutines.hpp"
#include "runtime/Registry.hpp"
#include "runtime/UserScript.hpp"

namespace fs = std::filesystem;
using namespace interfacetest;
using testsupport::read_file;
using testsupport::ScratchDir;
using testsupport::write_file;

namespace {

// A marker that is only compared by address and must not be dereferenced. A test hands it to
// duva_exec_case as the last argument, and it reaches probe_exec as extra.
void* const throwPlease = reinterpret_cast<void*>(2);

// Each "<n>_script <source> <locations>" line becomes a user script "scripts/<file name>".
int probe_setup(DuvaneCase& session, int, std::string dir)
{
    // The loop below adds entries to session.files, so the lock is held until the setup returns.
    std::lock_guard<std::recursive_mutex> guard(session.filesLock);
    for (const auto& [key, values] : session.setup->keywordMap()) {
        // The size check also protects the reads of values[0] and values[1] below. The line
        // "1_script edit.py 2" gives the key "1_script" with the values "edit.py" and "2"; a
        // script line with any other number of values is skipped silently.
        if (key.find("_script") == std::string::npos || values.size() != 2) continue;
        // Plain concatenation, so dir has to end in a slash; set_up adds one. An absolute source
        // is taken as it stands.
        const std::string source = values[0][0] == '/' ? values[0] : dir + values[0];
        // Only the file name is kept, so two sources of the same name in different folders share
        // one key and the later one replaces the earlier.
        const std::string path = "scripts/" + fs::path(source).filename().string();
        // The number is a mask of the occasions on which the script runs. Bit 2 is the one the
        // tests use for the end of a case write, so 2, 3 and 6 all run there, while 64 waits for
        // the beforeReport run in probe_exec. Text that is no number makes std::stoull throw.
        session.files[path] = std::make_unique<DUVA::UserScript>(source, path, std::stoull(values[1]));
    }
    return 0;
}

// The flags pick the branch, tested in the order 0x04, 0x08, 0x10, and the first match returns.
// The tests add 0x20 where the outcome should come back from duva_exec_case itself: a throw under
// 0x30 makes that call return 1, under 0x10 it only shows in the later wait.
int probe_exec(DuvaneCase& session, int job, std::string dir, std::string, std::string, std::string, int flags,
               void* extra)
{
    // Comes before the flags are looked at, so the marker makes a job of any kind fail.
    if (extra == throwPlease) throw std::runtime_error("probe failure");
    DuvaneJob* self = session.job(job);
    if (flags & 0x04) {  // "meshing": one child that waits
        // Mode 0 marks the job as not iterating; the tests expect "quitwrite" to leave such a job
        // running.
        self->set_progress(progressMode, 0);
        // The exec replaces the shell by sleep under the same process id, so the number in the pid
        // file is that of the program which is later suspended and ended. Without it the file
        // would name a shell with sleep as its child. The 30 seconds outlast the steps of the
        // tests, so an early end is the work of a command.
        const bool ok = self->executeSerial("/bin/sh", {"-c", "echo $$ > pid; exec sleep 30"},
                                            {{"PATH", "/usr/bin:/bin"}}, dir, "", "", dir + "/out", dir + "/err",
                                            DuvaneJob::LogOverwrite, DuvaneJob::OutCapture);
        // 2 keeps an ended or failed child apart from a throwing routine, for which the wait gives
        // 1.
        return ok ? 0 : 2;
    }
    if (flags & 0x08) {  // "stationary calculation": iterates until told to stop
        self->set_progress(progressMode, 1);
        // The running flag is read once per pass, so a stop takes effect after about a
        // millisecond. The upper limit ends a forgotten job: 100000 passes of at least 1 ms are at
        // least 100 seconds.
        for (int i = 0; self->running && i < 100000; ++i) {
            self->set_progress(progressIteration, i);
            if (i % 10 == 0) Info(session) << "iteration " << i;
            {
                // The test thread reads both maps through the C interface while this loop writes
                // them. Each map has its own lock, held just for the assignment and not during the
                // sleep.
                std::lock_guard<std::mutex> lock(self->monitoredLock);
                self->monitored["flowRate"] = static_cast<float>(i);
            }
            {
                std::lock_guard<std::mutex> lock(self->residualsLock);
                self->residuals["p"] = 1.0f / (i + 1);
                self->residuals["Ux"] = 0.5f / (i + 1);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return 0;
    }
    // Scripts run on the thread of the job. Their failures do not change the result, which is 0
    // either way.
    if (flags & 0x10) session.execure_udfs(dir, DUVA::beforeReport);
    return 0;
}

// Remembers the directory its setup was given.
std::string setupDirectory;
// Lets a test see the directory that the library derives from a file name, which the probe class
// does not record.
int where_setup(DuvaneCase&, int, std::string dir)
{
    setupDirectory = dir;
    return 0;
}

// These initialisers run before main, so the classes are known when the first test starts. The
// names have to match the "class" line of the setup text.
const SetupRoutine probeSetup = RegisterSetupRoutine("probe", probe_setup);
const SetupRoutine whereSetup = RegisterSetupRoutine("where", where_setup);
const ExecRoutine probeExec = RegisterExecRoutine("probe", probe_exec);
// The real command routine is registered for the probe class, so the command tests exercise the
// code of class nyra on jobs that need no solver.
const CommandRoutine probeCommand = RegisterCommandRoutine("probe", command_nyra);

class RunningJobs : public Session
{
protected:
    // An ASSERT in a helper leaves only the helper: after a failed setup the calling test still
    // goes on. An empty text gives a case without scripts.
    void set_up(const std::string& text)
    {
        ASSERT_EQ(duva_setup_from_string(session, ("class probe\n" + text).c_str(), (dir.path() + "/").c_str(),
                                         nullptr, 0x20),
                  0);
    }
    // Progress field at a byte offset, through duva_progress.
    int progress(int job, int offset)
    {
        // The offset plus 4 bytes has to stay within the 128 of the record. The value is copied
        // out with memcpy, as the byte buffer promises no alignment for an int.
        unsigned char record[128];
        // A failed call gives -1, so a poll such as "progress > 5" simply goes on waiting.
        if (duva_progress(session, job, record) != 0) return -1;
        int value;
        std::memcpy(&value, record + offset, 4);
        return value;
    }
    // The child writes its pid and a line end: a read in between sees part of the number.
    static bool ends_with_newline(const std::string& text) { return !text.empty() && text.back() == '\n'; }

    // Tries up to 2000 times with 10 ms between, about 20 seconds in all. A timeout only returns
    // false; the caller has to check it.
    template <class Condition>
    bool eventually(Condition condition)
    {
        for (int i = 0; i < 2000; ++i) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    static std::string process_state(const std::string& pid)
    {
        const std::string stat = read_file("/proc/" + pid + "/stat");
        // The program name stands in parentheses and may itself hold blanks or parentheses, hence
        // the search from the end. In "123 (sleep) S 1" the last ")" is at 10 and the state letter
        // at 12. Text without a state, as an empty one, counts as "gone".
        const size_t close = stat.rfind(')');
        return close == std::string::npos || close + 2 >= stat.size() ? "gone" : stat.substr(close + 2, 1);
    }
    ScratchDir dir;
};

}  // namespace

TEST_F(RunningJobs, AfterWriteScriptEditsTheCaseWhoseNameHoldsQuotesAndUmlauts)
{
    write_file(dir / "edit.py",
               "SetEntry('system/controlDict', 'endTime', '500')\n"
               "WriteFile('system/controlDict')\n"
               "open(CaseDirectory + b'seen.txt', 'wb').write(CaseDirectory)\n");
    set_up("1_script edit.py 2\n");
    // A quote is refused as a case directory (OpenFOAM drops it from file names).
    char* quoted = const_cast<char*>("it's-\xc3\xa4-case\\x");
    // A refusal has to come before anything is created, which the next line checks.
    EXPECT_EQ(duva_write_case(session, dir.path().c_str(), &quoted), 1);
    EXPECT_FALSE(fs::exists(dir / quoted));
    drain(session);
    // The "-" also ends the hex escape: a "c" directly after \xa4 would be read as another of its
    // digits.
    char* name = const_cast<char*>("\xc3\xa4-case\\x");
    ASSERT_EQ(duva_write_case(session, dir.path().c_str(), &name), 0);
    const std::string caseDir = dir / "\xc3\xa4-case\\x";
    // The script sees CaseDirectory as bytes ending in a slash, so it can append a file name
    // directly.
    EXPECT_EQ(read_file(caseDir + "/seen.txt"), caseDir + "/");
    // foamDictionary refuses such names: it reads a copy.
    fs::copy_file(caseDir + "/system/controlDict", dir / "controlDict");
    EXPECT_EQ(foam_value(dir / "controlDict", "endTime"), "500");
    EXPECT_TRUE(fs::exists(caseDir + "/scripts/edit.py"));
    const auto messages = drain(session);
    EXPECT_TRUE(has_message(messages, 1, "Running user defined function \"scripts/edit.py\" ..."));
    EXPECT_EQ(messages.back(), Message(1, "\nWrite case DONE!"));
    // The line ends on both sides make this match a whole line of the list and not a part of a
    // longer path.
    EXPECT_NE(read_file(caseDir + "/case-files.txt").find("\nscripts/edit.py\n"), std::string::npos);

    // The scripts themselves still take a directory with quotes as it is.
    const std::string quotedDir = dir / quoted;
    fs::create_directories(quotedDir + "/scripts");
    fs::copy_file(caseDir + "/scripts/edit.py", quotedDir + "/scripts/edit.py");
    // Called on the session directly, which bypasses the name check of duva_write_case that
    // refused this directory above.
    session->execure_udfs(quotedDir, 2);
    EXPECT_EQ(read_file(quotedDir + "/seen.txt"), quotedDir + "/");
}

TEST_F(RunningJobs, ScriptSeesItsCaseDirectoryNormalised)
{
    write_file(dir / "where.py", "open(CaseDirectory + b'seen.txt', 'wb').write(CaseDirectory)\n");
    set_up("1_script where.py 2\n");
    char* name = const_cast<char*>("c");
    // The extra "//./" before the case name has to vanish: the script is to see the directory, one
    // slash, "c" and a final slash.
    ASSERT_EQ(duva_write_case(session, (dir.path() + "//./").c_str(), &name), 0);
    EXPECT_EQ(read_file(dir / "c/seen.txt"), dir.path() + "/c/");
}

TEST_F(RunningJobs, SetupFromARelativeFileGetsItsAbsoluteDirectory)
{
    write_file(dir / "sub/where.nyra", "class where\n");
    const fs::path cwd = fs::current_path();
    // The current directory belongs to the whole process, so it is put back before any expectation
    // is checked.
    fs::current_path(dir.path());
    const int result = duva_setup_from_file(session, "sub/where.nyra", nullptr, 0x20);
    fs::current_path(cwd);
    EXPECT_EQ(result, 0);
    // Canonical, because the scratch directory may be reached through a symbolic link while the
    // current directory is reported resolved.
    EXPECT_EQ(setupDirectory, fs::canonical(dir.path()).string() + "/sub/");
}

TEST_F(RunningJobs, ScriptOfABackgroundJobEditsTheCase)
{
    write_file(dir / "report.py",
               "SetEntry('system/controlDict', 'deltaT', '0.25')\n"
               "WriteFile('system/controlDict')\n");
    set_up("1_script report.py 64\n");
    char* name = const_cast<char*>("case");
    ASSERT_EQ(duva_write_case(session, dir.path().c_str(), &name), 0);
    // The mask 64 lacks bit 2, so the write must leave deltaT alone. Otherwise the check after the
    // job would prove nothing.
    EXPECT_EQ(foam_value(dir / "case/system/controlDict", "deltaT"), "1") << "not an afterWrite script";
    int job = -1;
    ASSERT_EQ(duva_exec_case(session, &job, (dir / "case").c_str(), nullptr, 0x10, nullptr), 0);
    // The script runs on another thread; its edit can be relied on only after this wait.
    EXPECT_EQ(duva_wait_for_completition(session, job), 0);
    EXPECT_EQ(foam_value(dir / "case/system/controlDict", "deltaT"), "0.25");
}

TEST_F(RunningJobs, FailingScriptsWarnAndTheWriteStillSucceeds)
{
    write_file(dir / "a_bad.py", "raise ValueError('boom')\n");
    write_file(dir / "b_exit.py", "import sys\nsys.exit(3)\n");
    write_file(dir / "c_good.py", "SetEntry('system/controlDict', 'endTime', '7')\nWriteFile('system/controlDict')\n");
    // All three masks, 2, 3 and 6, hold bit 2. The failing scripts come first, so the edit of
    // c_good.py shows that the run goes on after them.
    set_up("1_script a_bad.py 2\n2_script b_exit.py 3\n3_script c_good.py 6\n");
    char* name = const_cast<char*>("case");
    // The Python traceback goes to the standard error of the process and not into the message
    // queue, so it is captured around the write alone.
    testing::internal::CaptureStderr();
    const int result = duva_write_case(session, dir.path().c_str(), &name);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, 0);
    EXPECT_NE(errors.find("Traceback"), std::string::npos) << errors;
    EXPECT_NE(errors.find("ValueError: boom"), std::string::npos) << errors;
    const auto messages = drain(session);
    EXPECT_TRUE(has_message(messages, 2, "User defined function \"scripts/a_bad.py\" failed."));
    EXPECT_TRUE(has_message(messages, 2, "User defined function \"scripts/b_exit.py\" failed."));
    EXPECT_FALSE(has_message(messages, 2, "User defined function \"scripts/c_good.py\" failed."));
    EXPECT_EQ(messages.back(), Message(1, "\nWrite case DONE!"));
    EXPECT_EQ(foam_value(dir / "case/system/controlDict", "endTime"), "7") << "later scripts still run";

    // A script missing in the case directory is reported and nothing runs.
    fs::remove(dir / "case/scripts/c_good.py");
    // Without a place for the job number the test relies on the first job of a session taking slot
    // 0.
    ASSERT_EQ(duva_exec_case(session, nullptr, (dir / "case").c_str(), nullptr, 0x30, nullptr), 0);
    EXPECT_EQ(duva_wait_for_completition(session, 0), 0);
}

TEST_F(RunningJobs, CommandsSteerAStationaryCalculation)
{
    set_up("");
    for (const std::string command : {"quitwrite", "abort"}) {
        int job = -1;
        ASSERT_EQ(duva_exec_case(session, &job, dir.path().c_str(), nullptr, 0x08, nullptr), 0);
        // Seeing iteration 6 means that passes 0 to 5 are complete, so the residuals read below
        // are already there.
        ASSERT_TRUE(eventually([&] { return progress(job, progressIteration) > 5; }));
        EXPECT_EQ(progress(job, progressMode), 1);
        EXPECT_EQ(duva_check_completition(session, job), 1);
        size_t count = 0;
        char names[32];
        float values[4];
        EXPECT_EQ(duva_get_residuals(session, job, &count, names, sizeof names, values, 4), 0);
        EXPECT_EQ(count, 2u);
        // "p" is stored first, but the names come back sorted by character code, capitals before
        // small letters, and joined by a blank.
        EXPECT_STREQ(names, "Ux p");
        EXPECT_EQ(duva_command(session, job, dir.path().c_str(), command.c_str()), 0);
        EXPECT_EQ(duva_wait_for_completition(session, job), 0) << "the routine saw its running flag clear";
        // The loop of the probe never reads controlDict: it stops through its running flag. The
        // entry is what a real solver would go by, so it is checked separately.
        EXPECT_EQ(foam_value(dir / "system/controlDict", "stopAt"), command == "abort" ? "noWriteNow" : "writeNow");
    }
}

TEST_F(RunningJobs, CommandsSteerAChildProgram)
{
    set_up("");
    struct Case
    {
        const char* stop;
    };
    for (const char* stop : {"exit", "abort"}) {
        int job = -1;
        ASSERT_EQ(duva_exec_case(session, &job, dir.path().c_str(), nullptr, 0x04, nullptr), 0);
        // Waits for the line end and not just for the file, since a number read too early could
        // name another process.
        ASSERT_TRUE(eventually([&] { return ends_with_newline(read_file(dir / "pid")); }));
        std::string pid = read_file(dir / "pid");
        pid.pop_back();
        EXPECT_EQ(duva_command(session, job, dir.path().c_str(), "quitwrite"), 0);
        EXPECT_EQ(duva_check_completition(session, job), 1) << "quitwrite leaves a meshing job running";
        EXPECT_EQ(duva_command(session, job, dir.path().c_str(), "suspend"), 0);
        // "T" is the state of a stopped process. The signal takes effect in its own time, hence
        // the polling.
        EXPECT_TRUE(eventually([&] { return process_state(pid) == "T"; })) << process_state(pid);
        EXPECT_EQ(duva_command(session, job, dir.path().c_str(), "continue"), 0);
        EXPECT_TRUE(eventually([&] { return process_state(pid) != "T"; }));
        EXPECT_EQ(duva_command(session, job, dir.path().c_str(), stop), 0);
        EXPECT_EQ(duva_wait_for_completition(session, job), 2) << stop << ": the child was ended";
        // A stop that was asked for is no failure of the program.
        EXPECT_FALSE(has_message(drain(session), 3, "Execution failed."));
        // The next round must not find this file: its wait would succeed at once with the number
        // of the child that has already ended.
        fs::remove(dir / "pid");
    }
}

TEST_F(RunningJobs, ARoutineThatThrowsBecomesAnErrorAndFreesItsSlot)
{
    set_up("");
    int job = -1;
    // The start itself succeeds; the exception is thrown on the job's thread and shows only as
    // result 1 of the wait.
    ASSERT_EQ(duva_exec_case(session, &job, dir.path().c_str(), nullptr, 0x10, throwPlease), 0);
    EXPECT_EQ(duva_wait_for_completition(session, job), 1);
    EXPECT_EQ(drain(session).back(), Message(3, "The routine of job 0 failed: probe failure"));
    EXPECT_EQ(duva_check_completition(session, job), 0);
    EXPECT_EQ(duva_progress(session, job, nullptr), 1) << "the slot is free";
    drain(session);

    // With 0x20 added the same exception fails the call itself, and the message names the function
    // instead of a job.
    EXPECT_EQ(duva_exec_case(session, &job, dir.path().c_str(), nullptr, 0x30, throwPlease), 1);
    EXPECT_EQ(drain(session).back(), Message(3, "duva_exec_case failed: probe failure"));

    // Closing a session whose job failed reports it once; the second call closes the session.
    DuvaneCase* other = duva_new_session();
    ASSERT_EQ(duva_setup_from_string(other, "class probe", "", nullptr, 0x20), 0);
    ASSERT_EQ(duva_exec_case(other, &job, dir.path().c_str(), nullptr, 0x10, throwPlease), 0);
    EXPECT_EQ(duva_close_session(other), 1);
    EXPECT_EQ(duva_close_session(other), 0);
}

TEST_F(RunningJobs, ClosingASessionEndsItsRunningChild)
{
    set_up("");
    int job = -1;
    ASSERT_EQ(duva_exec_case(session, &job, dir.path().c_str(), nullptr, 0x04, nullptr), 0);
    ASSERT_TRUE(eventually([&] { return ends_with_newline(read_file(dir / "pid")); }));
    std::string pid = read_file(dir / "pid");
    pid.pop_back();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(duva_close_session(session), 0);
    // The handle is dead after the close and must not be used again when the fixture is taken
    // down.
    session = nullptr;
    // The child would sleep for 30 seconds, so a close within 5 shows that it was ended and not
    // waited for.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    const std::string state = process_state(pid);
    // "Z" is a process that has ended but has not been collected by its parent yet.
    EXPECT_TRUE(state == "gone" || state == "Z") << state;
}

TEST_F(RunningJobs, KillEndsEveryChildGroupBeforeTheProcess)
{
    // The fast style forks without starting the test program anew, so the statement uses this
    // fixture's directory and its pid file can be read here afterwards.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            set_up("");
            int job = -1;
            duva_exec_case(session, &job, dir.path().c_str(), nullptr, 0x04, nullptr);
            eventually([&] { return ends_with_newline(read_file(dir / "pid")); });
            duva_command(session, job, dir.path().c_str(), "kill");
        },
        testing::ExitedWithCode(1), "");
    std::string pid = read_file(dir / "pid");
    // Has to stop the test on an empty text, as pop_back on an empty string is undefined.
    ASSERT_FALSE(pid.empty());
    pid.pop_back();
    // The parent of the child is gone, so whoever inherits it collects it at some later moment.
    EXPECT_TRUE(eventually([&] {
        const std::string state = process_state(pid);
        return state == "gone" || state == "Z";
    })) << process_state(pid);
}

// Runs under ThreadSanitizer too: a background job writes messages, progress and maps while this
// thread drains them.
TEST_F(RunningJobs, BackgroundJobWhileMessagesAreDrained)
{
    set_up("");
    int job = -1;
    ASSERT_EQ(duva_exec_case(session, &job, dir.path().c_str(), nullptr, 0x08, nullptr), 0);
    int drained = 0;
    int last = -1;
    bool increasing = true;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < until) {
        drained += static_cast<int>(drain(session).size());
        const int iteration = progress(job, progressIteration);
        // Equal values are fine, as several reads may fall into one pass. A failed read gives -1
        // and so clears the flag once an iteration has been seen.
        increasing &= iteration >= last;
        last = iteration;
        size_t count = 0;
        char names[64];
        float values[4];
        // The result is not checked: the call is there to read the map while the job writes it.
        duva_get_monitored_quantities(session, job, &count, names, sizeof names, values, 4);
    }
    EXPECT_EQ(duva_command(session, job, dir.path().c_str(), "abort"), 0);
    EXPECT_EQ(duva_wait_for_completition(session, job), 0);
    drained += static_cast<int>(drain(session).size());
    // The job reports each tenth iteration, so passes 0, 10, 20 and 30 already give four messages;
    // 300 ms leave ample room for them.
    EXPECT_GT(drained, 3);
    EXPECT_TRUE(increasing);
}

TEST_F(RunningJobs, ABackgroundJobHoldsItsCaseUntilItEnds)
{
    set_up("");
    int job = -1;
    ASSERT_EQ(duva_exec_case(session, &job, dir.path().c_str(), nullptr, 0x08, nullptr), 0);
    ASSERT_TRUE(eventually([&] { return progress(job, progressIteration) > 5; }));

    // Another job of the same session shares the case; another session (as another process would)
    // is refused until it ends.
    int report = -1;
    // Started while the first job still iterates, so success here shows that the hold on the case
    // belongs to the session and not to the single job.
    ASSERT_EQ(duva_exec_case(session, &report, dir.path().c_str(), nullptr, 0x30, nullptr), 0);
    DuvaneCase* other = duva_new_session();
    ASSERT_EQ(duva_setup_from_string(other, "class probe", "", nullptr, 0x20), 0);
    drain(other);
    int refused = -1;
    EXPECT_EQ(duva_exec_case(other, &refused, dir.path().c_str(), nullptr, 0x30, nullptr), 1);
    // Both sessions live in this process, so the number in the refusal is its own.
    EXPECT_EQ(drain(other), (std::vector<Message>{{3, "The case \"" + dir.path() + "\" is in use by process " +
                                                          std::to_string(getpid()) + "."}}));

    EXPECT_EQ(duva_command(session, job, dir.path().c_str(), "quitwrite"), 0);
    EXPECT_EQ(duva_wait_for_completition(session, job), 0);
    // Both jobs of the first session have to be over before the other session may try again.
    EXPECT_EQ(duva_wait_for_completition(session, report), 0);
    EXPECT_EQ(duva_exec_case(other, &refused, dir.path().c_str(), nullptr, 0x30, nullptr), 0);
    EXPECT_EQ(duva_wait_for_completition(other, refused), 0);
    EXPECT_EQ(duva_close_session(other), 0);
}
