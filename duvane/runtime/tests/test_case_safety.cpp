// One process per case, cleaning that keeps the user's inputs, case directories OpenFOAM can use,
// and the case log through failures.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "InterfaceSupport.hpp"
#include "SessionTmp.hpp"
#include "TestSupport.hpp"
#include "os/FileLock.hpp"
#include "runtime/Duvane.h"
#include "runtime/DuvaneCase.hpp"

namespace fs = std::filesystem;
using namespace interfacetest;
using testsupport::read_file;
using testsupport::ScratchDir;
using testsupport::write_file;

namespace {

// Lists files and folders alike, relative to dir. Directory iteration has no fixed order, so the
// names are sorted before whole trees are compared.
std::vector<std::string> tree(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        names.push_back(entry.path().lexically_relative(dir).string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Covers the three results of acquire, first between two lock objects of one process and then
// between two processes. Busy also reports the holder's process number.
TEST(FileLock, OneHolderAtATimeAndTheKernelFreesADeadOne)
{
    ScratchDir dir;
    const std::string path = dir / "duva.lock";
    long holder = -1;
    std::string reason;
    {
        // second still holds the lock when this block ends, so the child below can take it only if
        // destruction releases it.
        os::file_lock first, second;
        ASSERT_EQ(first.acquire(path, holder, reason), os::file_lock::Taken);
        EXPECT_EQ(read_file(path), std::to_string(getpid()) + "\n");
        EXPECT_EQ(second.acquire(path, holder, reason), os::file_lock::Busy);
        EXPECT_EQ(holder, getpid());
        first.release();
        EXPECT_EQ(second.acquire(path, holder, reason), os::file_lock::Taken);
    }

    // A holder killed with SIGKILL never unlocks: the kernel does.
    int ready[2];
    // The pipe makes the parent wait until the child has tried for the lock. Without it the parent
    // could get there first and the Busy check would depend on timing.
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        os::file_lock lock;
        long ignored;
        std::string why;
        const char ok = lock.acquire(path, ignored, why) == os::file_lock::Taken ? '1' : '0';
        // The child leaves through _exit, which skips the exit handlers and stream buffers it
        // inherited from the test program. pause keeps the lock held until the signal comes.
        if (write(ready[1], &ok, 1) != 1) _exit(2);
        pause();
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');
    os::file_lock mine;
    EXPECT_EQ(mine.acquire(path, holder, reason), os::file_lock::Busy);
    EXPECT_EQ(holder, child);
    kill(child, SIGKILL);
    // The wait comes before the next acquire because kill returns before the child is necessarily
    // gone, and until then its lock may still be held.
    waitpid(child, nullptr, 0);
    EXPECT_EQ(mine.acquire(path, holder, reason), os::file_lock::Taken);
    close(ready[0]);
    close(ready[1]);

    os::file_lock nowhere;
    // A missing folder is not created: the result is Failed rather than Busy, with the system's
    // error text in reason.
    EXPECT_EQ(nowhere.acquire(dir / "missing/duva.lock", holder, reason), os::file_lock::Failed);
    EXPECT_EQ(reason, "No such file or directory");
}

// Gives the tests below a suite name of their own; set-up and tear-down stay those of Session.
class CaseSafety : public Session
{
};

// Two sessions of one process stand for two users of the case. While the first holds the lock, the
// second may neither write nor clean, and the unchanged tree and result file show that the refusal
// came before any change.
TEST_F(CaseSafety, ACaseInUseByAnotherSessionIsRefusedAndNothingChanges)
{
    ScratchDir dir;
    ASSERT_EQ(duva_setup_from_string(session, "class empty\n", "", nullptr, 0x20), 0);
    // The name goes in through a char** because the call can also hand one back: a null name is
    // filled in, as the test of concurrent writes uses.
    char* name = const_cast<char*>("c");
    ASSERT_EQ(duva_write_case(session, dir.path().c_str(), &name), 0);
    const std::string caseDir = dir / "c";
    write_file(caseDir + "/0/U", "result");

    // The jobs of one session share the lock; another session (as another process) waits its turn.
    auto held = session->lock_case(caseDir);
    ASSERT_TRUE(held);
    // The path with a trailing slash gives the same handle, so another spelling of the directory
    // does not count as a second case.
    EXPECT_EQ(session->lock_case(caseDir + "/"), held);

    DuvaneCase* other = duva_new_session();
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(duva_setup_from_string(other, "class empty\n", "", nullptr, 0x20), 0);
    drain(other);
    const auto before = tree(caseDir);
    // Write reports the case by the name it was given, "c"; clean was given the full path and
    // reports that.
    const std::string inUse = "The case \"c\" is in use by process " + std::to_string(getpid()) + ".";
    EXPECT_EQ(duva_write_case(other, dir.path().c_str(), &name), 1);
    EXPECT_TRUE(has_message(drain(other), 3, inUse));
    EXPECT_EQ(duva_clean(other, caseDir.c_str()), 1);
    EXPECT_TRUE(has_message(drain(other), 3, "The case \"" + caseDir + "\" is in use by process " +
                                                 std::to_string(getpid()) + "."));
    EXPECT_EQ(tree(caseDir), before);
    EXPECT_EQ(read_file(caseDir + "/0/U"), "result");

    // Dropping the handle frees the case, and the clean that was refused before now succeeds and
    // removes the result.
    held.reset();
    EXPECT_EQ(duva_clean(other, caseDir.c_str()), 0);
    EXPECT_FALSE(fs::exists(caseDir + "/0"));
    EXPECT_TRUE(fs::exists(caseDir + "/duva.lock")) << "the lock file is never cleaned";
    // The list does not name the lock file, so its survival above cannot come from the list.
    EXPECT_EQ(read_file(caseDir + "/case-files.txt").find("duva.lock"), std::string::npos);
    EXPECT_EQ(duva_close_session(other), 0);
}

// The case shares a folder with its own setup. One clean comes from a session that has just
// case-files.txt to go by, the other from the session that read the setup, with the list cut down,
// so both sources of what counts as input are tested apart.
TEST_F(CaseSafety, CleanKeepsTheSetupFileAndWhatItNamesAsInput)
{
    ScratchDir dir;
    // The case is written where the setup and its inputs lie (-dir .).
    write_file(dir / "s.nyra", "class empty\n1_filePath geometry\nuserDefinedFunctions scripts\\hook.py afterWrite\n"
                               "1_iterations 10 10\n2_filePath ../elsewhere\n1_profile system\n");
    // Of the setup's values, geometry and the hook script are inputs, the latter written with a
    // backslash there but listed with '/'. The values 10 and system look like paths too and must
    // not protect the folders of those names.
    write_file(dir / "geometry/duct.stl", "solid duct\nendsolid duct\n");
    write_file(dir / "scripts/hook.py", "pass\n");
    const std::string setup = dir / "s.nyra";
    ASSERT_EQ(duva_setup_from_file(session, setup.c_str(), nullptr, 0x20), 0);
    char* name = const_cast<char*>(dir.path().c_str());
    // The name is an absolute path, so the case lands in the scratch folder itself and not below
    // the base ".".
    ASSERT_EQ(duva_write_case(session, ".", &name), 0);
    const std::string list = read_file(dir / "case-files.txt");
    // The line ends around each name make the search match a whole line: "system/controlDict" does
    // not satisfy a search for "\nsystem\n".
    EXPECT_NE(list.find("\ns.nyra\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\ngeometry\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\nscripts/hook.py\n"), std::string::npos) << list;
    EXPECT_EQ(list.find("\nsystem\n"), std::string::npos) << "a folder of case files is no input";
    // Made after the write: none of them was the user's before the case came.
    write_file(dir / "scripts/other.py", "pass\n");
    fs::create_directory(dir / "10");
    write_file(dir / "10/U", "result");
    write_file(dir / "stale.txt", "x");
    write_file(dir / "system/old", "x");

    // A later clean alone, in a session without the setup, keeps them by the list.
    DuvaneCase* cleaner = duva_new_session();
    ASSERT_NE(cleaner, nullptr);
    EXPECT_EQ(duva_clean(cleaner, dir.path().c_str()), 0);
    EXPECT_EQ(duva_close_session(cleaner), 0);
    EXPECT_EQ(read_file(dir / "s.nyra").substr(0, 11), "class empty");
    EXPECT_TRUE(fs::exists(dir / "geometry/duct.stl"));
    EXPECT_TRUE(fs::exists(dir / "scripts/hook.py"));
    EXPECT_FALSE(fs::exists(dir / "scripts/other.py"));
    EXPECT_FALSE(fs::exists(dir / "10"));
    EXPECT_FALSE(fs::exists(dir / "stale.txt"));
    EXPECT_FALSE(fs::exists(dir / "system/old"));
    // The list names this file, so it outlives the clean that removed its neighbour system/old.
    EXPECT_TRUE(fs::exists(dir / "system/controlDict"));

    // The session that read the setup keeps its inputs even when the list no longer names them;
    // numbers of its values name time directories, never inputs.
    write_file(dir / "case-files.txt", "case-files.txt\n");
    write_file(dir / "10/U", "result");
    EXPECT_EQ(duva_clean(session, dir.path().c_str()), 0);
    EXPECT_TRUE(fs::exists(dir / "s.nyra"));
    EXPECT_TRUE(fs::exists(dir / "geometry/duct.stl"));
    EXPECT_TRUE(fs::exists(dir / "scripts/hook.py"));
    // With the list cut down to its own name, nothing marks this file as part of the case any
    // more, so this time it goes.
    EXPECT_FALSE(fs::exists(dir / "system/controlDict"));
    EXPECT_FALSE(fs::exists(dir / "10"));
}

// A case written into a folder of the user's: what the folder held before the first write stays
// through runs, later writes and cleans (also by a session that read no setup); what the runs made goes.
TEST_F(CaseSafety, CleanKeepsWhatTheFolderHeldBeforeTheCaseWasFirstWritten)
{
    ScratchDir dir, outside;
    write_file(dir / "fan.nyra", "# my fan\nclass empty\n1_filePath geometry\n");
    write_file(outside / "kept.txt", "outside\n");
    // The names include awkward ones: a backslash inside a file name, a line end inside a folder
    // name, a time directory that belongs to the user, and a file in system, where the case writes
    // as well.
    const std::vector<std::string> users = {
        "fan.nyra",           "geometry/duct.stl", "notes.txt",   "thesis/ch1.tex", "thesis/figures/a.png",
        "out.txt",            "system/mine.txt",   "odd\\name",   "line\nend/x",    "0.5/U",
    };
    // fan.nyra is left out because it already holds the setup text, which this loop would replace.
    for (const auto& name : users)
        if (name != "fan.nyra") write_file(dir / name, "the user's " + name + "\n");
    fs::create_directory(dir / "empty");
    // The link leads out of the case. A clean that followed it would delete kept.txt, which is
    // checked after every step.
    fs::create_directory_symlink(outside.path(), dir / "link");
    const std::string setup = dir / "fan.nyra";
    ASSERT_EQ(duva_setup_from_file(session, setup.c_str(), nullptr, 0x20), 0);

    // What runs make, and what a user adds to a folder the case writes into, after the write.
    const std::vector<std::string> made = {"100/U", "postProcessing/a/b.dat", "system/extra", "constant/polyMesh/points",
                                           "logRun/all.log"};
    struct Step
    {
        const char* what;
        bool write;          // write the case (again) before the clean
        bool freshSession;   // clean from a session that read no setup (-clean alone)
    };
    // The steps build on each other in this order: the second clean has just the list left by the
    // first write, and the second write finds the first one's case files already in place.
    const std::vector<Step> steps = {{"first write", true, false},
                                     {"clean alone", false, true},
                                     {"second write", true, false},
                                     {"second write, clean alone", true, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.write) {
            char* name = const_cast<char*>(dir.path().c_str());
            // No base directory is passed; the absolute name alone places the case.
            ASSERT_EQ(duva_write_case(session, nullptr, &name), 0);
        }
        // The clean of the step before removed these, so they are made anew each time.
        // system/extra must go while system/mine.txt beside it stays.
        for (const auto& name : made) write_file(dir / name, "made\n");
        write_file(dir / "thesis/ch2.tex", "added to a folder of the user's\n");
        DuvaneCase* cleaner = step.freshSession ? duva_new_session() : session;
        ASSERT_NE(cleaner, nullptr);
        EXPECT_EQ(duva_clean(cleaner, dir.path().c_str()), 0);
        if (step.freshSession) EXPECT_EQ(duva_close_session(cleaner), 0);
        drain(session);
        for (const auto& name : users)
            EXPECT_TRUE(fs::exists(dir / name)) << name;
        EXPECT_EQ(read_file(dir / "notes.txt"), "the user's notes.txt\n");
        EXPECT_EQ(read_file(dir / "fan.nyra"), "# my fan\nclass empty\n1_filePath geometry\n");
        EXPECT_TRUE(fs::exists(dir / "thesis/ch2.tex")) << "a folder the case never touches is the user's whole";
        EXPECT_TRUE(fs::is_directory(dir / "empty"));
        EXPECT_TRUE(fs::is_symlink(dir / "link"));
        EXPECT_TRUE(fs::exists(outside / "kept.txt"));
        for (const auto& name : made) EXPECT_FALSE(fs::exists(dir / name)) << name;
        for (const char* name : {"system/controlDict", "setup-empty.nyra", "case-files.txt"})
            EXPECT_TRUE(fs::exists(dir / name)) << name;
    }
    // The list keeps its format: the list, the log, the case files, then the rest, one per line.
    const std::string list = read_file(dir / "case-files.txt");
    // rfind with position 0 can match only at the start of the text, so this is a test for the
    // beginning of the list.
    EXPECT_EQ(list.rfind("case-files.txt\nduva-", 0), 0u) << list;
    // The single line "thesis" covers all below it, which is why ch2.tex survives without being
    // listed. In system just mine.txt is listed, because the case writes there too.
    for (const char* line : {"\nsetup-empty.nyra\n", "\nnotes.txt\n", "\nthesis\n", "\nsystem/mine.txt\n", "\nlink\n"})
        EXPECT_NE(list.find(line), std::string::npos) << line << " in " << list;
    EXPECT_EQ(list.find("\nsystem\n"), std::string::npos) << list;
    EXPECT_EQ(list.find("duva.lock"), std::string::npos) << list;
}

// The setup file is never written over by the case: where the case's copy of the setup would
// land on the setup file itself the file is kept byte for byte, and any other case file there is
// refused before anything is written.
TEST_F(CaseSafety, TheSetupFileIsNeverWrittenOver)
{
    // The comments, the blank line and the mix of "\r\n" and "\n" would hardly survive reading and
    // writing the setup anew, so equal text afterwards shows an untouched file.
    const std::string text = "# the user's own comments\r\nclass empty\n\n# end\n";
    struct Row
    {
        const char* setupAt;   // where the setup file lies, relative to the case directory
        const char* linkedAs;  // a link in the case directory to it, or none
        int result;
        const char* message;   // expected, with S for the setup file's absolute path
    };
    // The second row reaches the setup file through a link, so comparing the text of the two paths
    // would not find the clash.
    const std::vector<Row> rows = {
        {"setup-empty.nyra", nullptr, 0,
         "The setup file \"S\" is the case's copy \"setup-empty.nyra\" of the setup: it is kept as it is."},
        {"../elsewhere/s.nyra", "setup-empty.nyra", 0,
         "The setup file \"S\" is the case's copy \"setup-empty.nyra\" of the setup: it is kept as it is."},
        {"system/controlDict", nullptr, 1,
         "The case file \"system/controlDict\" would overwrite the setup file \"S\"."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.setupAt);
        ScratchDir dir;
        const std::string caseDir = dir / "case";
        fs::create_directories(caseDir);
        // Resolves ".." before the file exists: "case/../elsewhere/s.nyra" becomes
        // "elsewhere/s.nyra" below the scratch folder, the form in which the message names it.
        const std::string setup = fs::weakly_canonical(caseDir + "/" + row.setupAt).string();
        write_file(setup, text);
        if (row.linkedAs) fs::create_symlink(setup, caseDir + "/" + row.linkedAs);
        ASSERT_EQ(duva_setup_from_file(session, setup.c_str(), nullptr, 0x20), 0);
        drain(session);
        char* name = const_cast<char*>(caseDir.c_str());
        EXPECT_EQ(duva_write_case(session, nullptr, &name), row.result);
        std::string message = row.message;
        // Replaces the first capital S, so a new row must not have another one ahead of its
        // placeholder.
        message.replace(message.find('S'), 1, setup);
        const auto messages = drain(session);
        // A refusal arrives at level 3, the notice of a write that goes ahead at level 2.
        EXPECT_TRUE(has_message(messages, row.result ? 3 : 2, message)) << message;
        EXPECT_EQ(read_file(setup), text);
        // fvSchemes is not the file in conflict; its absence shows that the refused write left out
        // other case files as well.
        EXPECT_EQ(fs::exists(caseDir + "/system/fvSchemes"), row.result == 0);
        if (row.result == 0) EXPECT_NE(read_file(caseDir + "/case-files.txt").find("\nsetup-empty.nyra\n"), std::string::npos);
    }
}

// The list has backslashes and mixed line ends. A carriage return left on a name, or a backslash
// not read as a separator, would make the listed files look unlisted and they would be removed.
TEST_F(CaseSafety, CleanReadsBackslashSeparatedLists)
{
    ScratchDir dir;
    write_file(dir / "case-files.txt", "case-files.txt\r\nsystem\\controlDict\r\nconstant\\polyMesh\\boundary\n");
    write_file(dir / "system/controlDict", "c");
    write_file(dir / "system/fvSchemes", "s");
    write_file(dir / "constant/polyMesh/boundary", "b");
    write_file(dir / "constant/polyMesh/points", "p");
    EXPECT_EQ(duva_clean(session, dir.path().c_str()), 0);
    // duva.lock was not there before: the clean makes it when it takes the case. fvSchemes and
    // points are gone because the list does not name them.
    EXPECT_EQ(tree(dir.path()), (std::vector<std::string>{"case-files.txt", "constant", "constant/polyMesh",
                                                          "constant/polyMesh/boundary", "duva.lock", "system",
                                                          "system/controlDict"}));
}

// Each name holds one character that OpenFOAM drops from file names. The write must fail with a
// message that says which, and must leave no folder behind.
TEST_F(CaseSafety, CaseDirectoriesOpenFoamCannotUseAreRefused)
{
    ScratchDir dir;
    ASSERT_EQ(duva_setup_from_string(session, "class empty\n", "", nullptr, 0x20), 0);
    // Pairs a folder name with the words the message uses for its fault. The form feed has no
    // wording of its own and falls under the general one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"my case", "a blank"},          {"fan\"1", "a double quote"}, {"fan'1", "a single quote"},
        {"tab\there", "a tab"},          {"line\nend", "a line end"},  {"feed\fform", "a white-space character"},
    };
    for (const auto& [given, fault] : cases) {
        drain(session);
        char* name = const_cast<char*>(given.c_str());
        EXPECT_EQ(duva_write_case(session, dir.path().c_str(), &name), 1) << given;
        const std::string expected = "The case directory \"" + dir / given + "\" cannot be used: its path \"" +
                                     dir / given + "\" holds " + fault + ", which OpenFOAM removes from file names.";
        EXPECT_TRUE(has_message(drain(session), 3, expected)) << expected;
        EXPECT_FALSE(fs::exists(dir / given));
    }
    // Without -dir the base directory's path counts too.
    fs::create_directory(dir / "base dir");
    // With a null name the case would get a number below the base, whose own blank is enough for a
    // refusal. The pointer stays null, so there is nothing to free.
    char* none = nullptr;
    EXPECT_EQ(duva_write_case(session, (dir / "base dir").c_str(), &none), 1);
    EXPECT_EQ(none, nullptr);
    EXPECT_TRUE(fs::is_empty(dir / "base dir"));
    // Other characters OpenFOAM keeps are fine.
    char* odd = const_cast<char*>("cä-(1)_x+y");
    EXPECT_EQ(duva_write_case(session, dir.path().c_str(), &odd), 0);
}

// Eight sessions write into one folder at once. If finding a free number and claiming it were
// separate steps, two of them could end up with the same folder.
TEST_F(CaseSafety, ConcurrentWritesWithoutANameTakeTheNextFreeNumber)
{
    ScratchDir dir;
    constexpr int count = 8;
    std::vector<DuvaneCase*> sessions;
    for (int i = 0; i < count; ++i) {
        sessions.push_back(duva_new_session());
        ASSERT_EQ(duva_setup_from_string(sessions.back(), "class empty\n", "", nullptr, 0x20), 0);
    }
    // Both vectors get their full size before a thread starts. Each thread writes just its own
    // element, so no lock is needed, and no growth can move the elements meanwhile.
    std::vector<char*> names(count, nullptr);
    std::vector<int> results(count, -1);
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back([&, i] { results[i] = duva_write_case(sessions[i], dir.path().c_str(), &names[i]); });
    for (auto& t : threads) t.join();
    std::vector<std::string> taken;
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(results[i], 0);
        if (names[i]) taken.push_back(names[i]);
        // The caller owns the returned name and releases it with free, after the copy into taken.
        // For a name still null, free does nothing.
        std::free(names[i]);
        EXPECT_EQ(duva_close_session(sessions[i]), 0);
    }
    std::sort(taken.begin(), taken.end());
    // unique finds only neighbouring duplicates, hence the sort; getting end() back means there
    // were none. The count below then catches a call that returned no name.
    EXPECT_EQ(std::unique(taken.begin(), taken.end()), taken.end());
    EXPECT_EQ(taken.size(), static_cast<size_t>(count));
    // The name is used without the base directory in front, so it has to come back as a usable
    // path and not as the bare number.
    for (const auto& name : taken) EXPECT_TRUE(fs::exists(name + "/case-files.txt")) << name;
}

// The first log folder does not exist, so two lines have nowhere to go. They must be kept and
// written ahead of the third, in their order, once a log can be opened.
TEST(CaseLogSafety, LinesTheLogCouldNotTakeFollowInTheNextOne)
{
    ScratchDir dir;
    DuvaneCase session;
    session.reset_log(dir / "missing/dir");
    session.append_message(1, "first");
    session.append_message(2, "second");
    session.reset_log(dir.path());
    session.append_message(1, "third");
    EXPECT_EQ(read_file(session.log_path()), "first\nsecond\nthird\n");
}

// The first session never gets a case folder and its log must vanish with it. The second moves its
// log into one: the temporary file must still vanish, while the placed log outlives the session.
TEST(CaseLogSafety, ATemporaryLogGoesWithItsSessionAndACaseLogStays)
{
    ScratchDir dir;
    std::string temporary, placed;
    {
        DuvaneCase session;
        temporary = session.log_path();
        session.append_message(3, "Setup failed");
        EXPECT_TRUE(fs::exists(temporary));
    }
    EXPECT_FALSE(fs::exists(temporary));
    {
        DuvaneCase session;
        // Taken before reset_log, because log_path gives the new place afterwards.
        temporary = session.log_path();
        session.reset_log(dir.path());
        placed = session.log_path();
    }
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_TRUE(fs::exists(placed));
}

// A lock tied to nothing but the file at this path would fail here: after a change the second
// acquire would open a different file and find it free. The holder must keep the others out
// whatever happens to the file.
TEST(FileLock, HeldWhileItsFileIsRemovedRenamedOrReplaced)
{
    ScratchDir dir;
    const std::string path = dir / "duva.lock";
    const std::vector<std::function<void()>> changes = {
        [&] { fs::remove(path); },
        [&] { fs::rename(path, path + ".moved"); },
        [&] {
            // The path exists again but leads to a new, empty file that the holder never opened.
            fs::remove(path);
            write_file(path, "");
        },
    };
    for (std::size_t k = 0; k < changes.size(); ++k) {
        SCOPED_TRACE(k);
        long holder = -1;
        std::string reason;
        // New lock objects for each round, so that no state carries over from the change before.
        os::file_lock first, second;
        ASSERT_EQ(first.acquire(path, holder, reason), os::file_lock::Taken);
        changes[k]();
        EXPECT_EQ(second.acquire(path, holder, reason), os::file_lock::Busy);
        first.release();
        // After a removal or a rename nothing lies at the path, so this acquire also has to create
        // the file again.
        EXPECT_EQ(second.acquire(path, holder, reason), os::file_lock::Taken);
        second.release();
        // Just the rename leaves this file; in the other rounds remove finds nothing and returns
        // false without an error.
        fs::remove(path + ".moved");
    }
}
