/*
 * Exercises the path, directory, file, log, lock and guarded-folder functions of the os layer on
 * real file systems. Tests build a small tree in scratch directories, call the function under
 * test, then compare its return value, the entries left on disk and, where a session is given, the
 * messages it received. Draining a session also empties it, so each comparison covers what was
 * said since the previous drain, and a drain that is added or dropped shifts the next expectation.
 * Directory listings have no fixed order, which is why they are sorted before being compared. Some
 * tests change state of the whole process, such as the current directory, the file-size limit or a
 * signal handler, and put it back before they end.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "SessionMessages.hpp"
#include "SessionTmp.hpp"
#include "TestSupport.hpp"
#include "os/FileLock.hpp"
#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "os/MappedFile.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"

namespace fs = std::filesystem;
using testsupport::read_file;
using testsupport::ScratchDir;
using testsupport::write_file;

namespace {

using testsupport::Messages;

// A session whose case log lives in its own scratch directory, away from the directories under test.
struct Session
{
    // Declared before the case: members are built in this order and destroyed in reverse, so the
    // log's directory exists when the constructor calls reset_log and is still there when the case
    // goes away.
    ScratchDir logDir{"duvane-files-log"};
    DuvaneCase session;
    Session() { session.reset_log(logDir.path()); }
    // The os functions take the session as an untyped pointer. Tests that look at no messages pass
    // nullptr instead.
    void* ptr() { return &session; }
    Messages drain() { return testsupport::drain(session); }
};

// Restores the process's current directory when a test changed it.
struct CurrentDirGuard
{
    // Read when the guard is constructed, so a guard has to be declared before the test changes
    // the directory.
    fs::path saved = fs::current_path();
    ~CurrentDirGuard() { fs::current_path(saved); }
};

// Takes its list by value, so the caller's copy keeps its order. The order is by bytes and a
// prefix comes first, which means expected lists name a folder ahead of its contents: "sub" before
// "sub/keep.txt".
std::vector<std::string> sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Each row gives a path, the separator to read, the separator to write and the result. A ".."
// cancels the name before it and stays when there is none: in "a/../../b" the first ".." removes
// "a", the second has nothing left to remove, and "../b" remains.
TEST(FixPath, Normalises)
{
    struct Case
    {
        std::string in;
        char from, to;
        std::string out;
    };
    // The rows also fix the edge cases: repeated separators collapse, a trailing one is dropped
    // unless the path is "/" alone, and "./." becomes the empty string rather than ".". A doubled
    // leading separator shrinks to one, so "\\server" becomes "/server".
    const std::vector<Case> cases = {
        {"a/../../b", '\\', '/', "../b"},
        {"a\\..\\..\\b", '\\', '/', "../b"},
        {"d/../x", '/', '/', "x"},
        {"/usr//lib/", '\\', '/', "/usr/lib"},
        {"/usr\\\\lib\\", '\\', '/', "/usr/lib"},
        {"", '\\', '/', ""},
        {"\\\\server\\share\\x", '\\', '/', "/server/share/x"},
        {"/case/./system//../constant/", '/', '/', "/case/constant"},
        {"a/b/c/../../d", '/', '/', "a/d"},
        {"../../a/./b/..", '/', '/', "../../a"},
        {"./.", '/', '/', ""},
        {"/", '/', '/', "/"},
        // Towards '\' the leading separator is not kept.
        {"C:/case/./system//../constant/", '/', '\\', "C:\\case\\constant"},
        {"/case/a", '/', '\\', "case\\a"},
    };
    for (const auto& c : cases) {
        std::string path = c.in;
        // The path is edited in place and returned by reference. The test therefore works on a
        // copy of the row and compares addresses as well as text, since callers may use either the
        // argument or the result.
        std::string& result = os::fix_path(path, c.from, c.to);
        EXPECT_EQ(&result, &path);
        EXPECT_EQ(path, c.out) << c.in;
    }
}

TEST(PathTests, AbsoluteAndBasename)
{
    for (const char* p : {"/x", "/", "//x"}) EXPECT_TRUE(os::is_absolute(p)) << p;
    // Only a leading '/' makes a path absolute. Drive letters and leading backslashes count as
    // relative names, even though fix_path can translate backslashes.
    for (const char* p : {"x", "", "./x", "C:x", "C:\\x", "\\x"}) EXPECT_FALSE(os::is_absolute(p)) << p;

    // The result is whatever follows the last '/': nothing for "/case/", and the whole name when
    // there is no separator.
    EXPECT_EQ(os::basename(nullptr, "/case/setup.nyra"), "setup.nyra");
    EXPECT_EQ(os::basename(nullptr, "/case/"), "");
    EXPECT_EQ(os::basename(nullptr, "setup.nyra"), "setup.nyra");
    EXPECT_EQ(os::basename(nullptr, "/case/dä \"q\".txt"), "dä \"q\".txt");
    EXPECT_EQ(os::basename(nullptr, ""), "");
}

TEST(PathTests, AbsPath)
{
    ScratchDir dir;
    fs::create_directory(dir / "real");
    write_file(dir / "real/f.txt", "x");
    fs::create_directory_symlink(dir / "real", dir / "link");

    std::string out = "unchanged";
    // A relative name has to exist, and on failure the output string keeps its old value. The
    // absolute name further down is accepted although nothing exists there.
    EXPECT_FALSE(os::abs_path(nullptr, "no-such-entry-duvane", out));
    EXPECT_EQ(out, "unchanged");

    EXPECT_TRUE(os::abs_path(nullptr, "/no/such/entry", out));
    EXPECT_EQ(out, "/no/such/entry");

    // A relative name through a link and ".." resolves to the canonical entry.
    const std::string relative = (fs::relative(dir.path()) / "link/../link/f.txt").string();
    // Guards the test's own setup: were the name absolute, the relative branch would not be
    // reached. The path goes through the link to "real", back up to the scratch directory, through
    // the link again and ends at "real/f.txt".
    ASSERT_FALSE(os::is_absolute(relative));
    EXPECT_TRUE(os::abs_path(nullptr, relative, out));
    EXPECT_EQ(out, fs::canonical(dir / "real/f.txt").string());
}

TEST(PathTests, QueriesOnEntries)
{
    ScratchDir dir;
    const std::string f = dir / "f.bin";
    write_file(f, "12345");
    fs::create_symlink(dir / "missing", dir / "dangling");

    EXPECT_TRUE(os::path_exists(f));
    EXPECT_TRUE(os::path_exists(dir.path()));
    EXPECT_FALSE(os::path_exists(dir / "missing"));
    // Existence is asked of what a link leads to, so a link with a missing target counts as absent
    // although the link itself is an entry.
    EXPECT_FALSE(os::path_exists(dir / "dangling"));
    // Here a plain file stands where a folder is needed. That is answered with false like any
    // missing entry.
    EXPECT_FALSE(os::path_exists(f + "/below"));
    EXPECT_TRUE(os::is_directory(dir.path()));
    EXPECT_FALSE(os::is_directory(f));
    EXPECT_FALSE(os::is_directory(dir / "missing"));

    EXPECT_EQ(os::file_size(f), 5u);
    // Size 0 is returned for a missing entry and for a directory too, so a caller cannot tell
    // these from an empty file by the size alone.
    EXPECT_EQ(os::file_size(dir / "missing"), 0u);
    EXPECT_EQ(os::file_size(dir.path()), 0u);

    const long long now = std::time(nullptr);
    // The file was written moments ago; the five seconds allow for a slow machine and for clock
    // rounding.
    EXPECT_LE(std::llabs(os::modification_time(f) - now), 5);
    EXPECT_EQ(os::modification_time(dir / "missing"), 0);

    // Truncating also lengthens: going from 5 to 8 bytes adds three zero bytes. The expected
    // string is given its length because a plain literal would end at the first zero.
    EXPECT_TRUE(os::truncate(f, 8));
    EXPECT_EQ(read_file(f), std::string("12345\0\0\0", 8));
    EXPECT_TRUE(os::truncate(f, 2));
    EXPECT_EQ(read_file(f), "12");
    // A missing file is an error and must not be created by the attempt, which the next line
    // confirms.
    EXPECT_FALSE(os::truncate(dir / "missing", 2));
    EXPECT_FALSE(os::path_exists(dir / "missing"));
}

TEST(Directories, CreateChangeRemove)
{
    Session s;
    ScratchDir dir;
    const std::string d = dir / "d";
    EXPECT_TRUE(os::create_directory(s.ptr(), d));
    EXPECT_TRUE(fs::is_directory(d));
    // An existing directory yields false without a message, so callers can ask for a directory
    // that may already be there. A missing parent or a file at the name yields false with a
    // warning.
    EXPECT_FALSE(os::create_directory(s.ptr(), d));
    EXPECT_TRUE(s.drain().empty());

    // Only the last component is created; parents are not made here, unlike in init_file.
    EXPECT_FALSE(os::create_directory(s.ptr(), dir / "no/parent"));
    write_file(dir / "file", "x");
    EXPECT_FALSE(os::create_directory(s.ptr(), dir / "file"));
    EXPECT_EQ(s.drain(), (Messages{{LevelWarning, "Failed to create directory \"" + dir / "no/parent" + "\""},
                                   {LevelWarning, "Failed to create directory \"" + dir / "file" + "\""}}));

    {
        // The guard has a scope of its own so that the process has left d before the removals
        // below.
        CurrentDirGuard guard;
        EXPECT_TRUE(os::change_directory(s.ptr(), d));
        EXPECT_EQ(fs::current_path(), fs::canonical(d));
        // A failed change leaves the process where it was, still in d.
        EXPECT_FALSE(os::change_directory(s.ptr(), dir / "missing"));
        EXPECT_EQ(fs::current_path(), fs::canonical(d));
    }
    EXPECT_EQ(s.drain(), (Messages{{LevelError, "Unable to change directory to \"" + dir / "missing" + "\"."}}));

    write_file(d + "/inner", "x");
    // A directory with contents is refused with an error and keeps them. Once it is gone, a
    // further removal returns false but says nothing.
    EXPECT_FALSE(os::remove_directory(s.ptr(), d));
    EXPECT_EQ(s.drain(), (Messages{{LevelError, "Unable to remove directory \"" + d + "\"."}}));
    EXPECT_TRUE(fs::exists(d + "/inner"));
    EXPECT_TRUE(os::remove_directory(s.ptr(), d + "/inner"));  // a file counts as an entry
    EXPECT_TRUE(os::remove_directory(s.ptr(), d));
    EXPECT_FALSE(os::remove_directory(s.ptr(), d));
    EXPECT_FALSE(fs::exists(d));
    EXPECT_TRUE(s.drain().empty());
}

TEST(Files, RemoveRenameMove)
{
    Session s;
    ScratchDir dir;
    write_file(dir / "a", "A");
    fs::create_directory(dir / "empty");
    write_file(dir / "full/x", "x");

    EXPECT_TRUE(os::remove_file(s.ptr(), dir / "a"));
    // An empty directory is removed just like a file, whereas one with contents is left whole.
    // Neither case sends a message, so the return value is the only sign of failure.
    EXPECT_TRUE(os::remove_file(s.ptr(), dir / "empty"));
    EXPECT_FALSE(os::remove_file(s.ptr(), dir / "a"));
    EXPECT_FALSE(os::remove_file(s.ptr(), dir / "full"));
    EXPECT_TRUE(fs::exists(dir / "full/x"));
    EXPECT_TRUE(s.drain().empty());

    fs::create_directory(dir / "other");
    EXPECT_TRUE(os::rename_file(s.ptr(), dir / "full/x", dir / "other/y"));
    EXPECT_EQ(read_file(dir / "other/y"), "x");
    // The source was moved away two lines earlier, so this rename has nothing to act on. The
    // message names both paths.
    EXPECT_FALSE(os::rename_file(s.ptr(), dir / "full/x", dir / "z"));
    EXPECT_EQ(s.drain(), (Messages{{LevelError, "Failed to rename file \"" + dir / "full/x" + "\" to \"" +
                                                    dir / "z" + "\""}}));

    // move_file takes no session and so reports only through its result. When the target's folder
    // is missing, the source must still be at its old name, as no data may be lost by a failed
    // move.
    EXPECT_TRUE(os::move_file(dir / "other/y", dir / "moved"));
    EXPECT_EQ(read_file(dir / "moved"), "x");
    EXPECT_FALSE(fs::exists(dir / "other/y"));
    EXPECT_FALSE(os::move_file(dir / "other/y", dir / "again"));
    EXPECT_FALSE(os::move_file(dir / "moved", dir / "no/such/dir/f"));
    EXPECT_TRUE(fs::exists(dir / "moved"));
    EXPECT_TRUE(s.drain().empty());
}

TEST(Files, MoveAcrossFileSystems)
{
    ScratchDir dir;
    struct stat here, shm;
    // A plain rename cannot cross devices, so the two paths must lie on different ones for the
    // copying route to be taken. On a single device the test would pass without trying it, hence
    // the skip.
    if (stat(dir.path().c_str(), &here) != 0 || stat("/dev/shm", &shm) != 0 || here.st_dev == shm.st_dev ||
        access("/dev/shm", W_OK) != 0)
        GTEST_SKIP() << "no second writable file system";
    // The process id in the name keeps test runs going on at the same time from using each other's
    // file in the shared folder.
    const std::string target = "/dev/shm/duvane-move-" + std::to_string(getpid());
    write_file(dir / "log", "line 1\nline 2\n");
    ASSERT_TRUE(os::move_file(dir / "log", target));
    EXPECT_EQ(read_file(target), "line 1\nline 2\n");
    EXPECT_FALSE(fs::exists(dir / "log"));
    fs::remove(target);
}

TEST(Files, InitFileCreatesParents)
{
    Session s;
    ScratchDir dir;
    // Declared after the scratch directory and therefore destroyed before it, so the process is no
    // longer inside the directory when that is removed.
    CurrentDirGuard guard;
    fs::current_path(dir.path());

    EXPECT_TRUE(os::init_file(s.ptr(), "a/b/c.txt", "hello"));
    EXPECT_TRUE(fs::is_directory(dir / "a/b"));
    EXPECT_EQ(read_file(dir / "a/b/c.txt"), "hello");
    EXPECT_TRUE(os::init_file(s.ptr(), "a/b/c.txt", "hi"));  // overwritten, not appended
    EXPECT_EQ(read_file(dir / "a/b/c.txt"), "hi");
    // Doubled separators and "." in the path do not create folders of their own, and an empty text
    // still produces a file, of size 0.
    EXPECT_TRUE(os::init_file(s.ptr(), "a//./empty.txt", ""));
    EXPECT_TRUE(fs::exists(dir / "a/empty.txt"));
    EXPECT_EQ(fs::file_size(dir / "a/empty.txt"), 0u);

    const std::string odd = dir / "dä \"quoted\"/'x' ä.txt";
    // The length of 7 is given explicitly so that the zero byte and the text after it are part of
    // what is written. The folder and file names carry quotes, a blank and non-ASCII letters.
    EXPECT_TRUE(os::init_file(s.ptr(), odd, std::string("bin\0ary", 7)));
    EXPECT_EQ(read_file(odd), std::string("bin\0ary", 7));
    EXPECT_TRUE(s.drain().empty());

    // A file in the way of a parent, and a directory in the way of the file.
    write_file(dir / "plain", "x");
    EXPECT_FALSE(os::init_file(s.ptr(), "plain/c.txt", "x"));
    EXPECT_EQ(s.drain(), (Messages{{LevelWarning, "Failed to create directory \"plain/\""}}));
    // The trailing separator does not hide that the name is a directory. It is dropped from the
    // reported path, which is why the message ends in "a/b".
    EXPECT_FALSE(os::init_file(s.ptr(), dir / "a/b/", "x"));
    EXPECT_EQ(s.drain(), (Messages{{LevelError, "Failed to create file \"" + dir / "a/b" + "\": Is a directory."}}));
}

TEST(Files, InitFileReportsFailedWrite)
{
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    Session s;
    // Said once, with the system's reason; a device is never removed.
    EXPECT_FALSE(os::init_file(s.ptr(), "/dev/full", std::string(100000, 'x')));
    EXPECT_EQ(s.drain(), (Messages{{LevelError, "Failed to write file \"/dev/full\": No space left on device."}}));
    EXPECT_TRUE(fs::exists("/dev/full"));
}

// A write the file system stops part way (here the file-size limit, as a full disk would) leaves
// no partial file, neither a written one nor a copy.
TEST(Files, FailedWritesRemoveThePartialFile)
{
    Session s;
    ScratchDir dir;
    // Written before the limit is lowered, because its 200000 bytes are themselves above the
    // limit.
    write_file(dir / "big.bin", std::string(200000, 'b'));
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. With the signal ignored
    // the write fails with "File too large" instead, the error the messages below expect.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so the process may raise it again without privileges. At
    // 65536 bytes it lies below both the 100000 bytes written and the 200000 copied, so each
    // operation stops part way.
    small.rlim_cur = 65536;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The results are only stored here and checked after the limit and the handler are back. A
    // check that fails in between could write its own output under the limit, and a fatal one
    // would leave both changed for later tests.
    const bool written = os::init_file(s.ptr(), dir / "0/U", std::string(100000, 'x'));
    const bool copied = os::copy_file(s.ptr(), dir / "big.bin", dir / "copy.bin");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_FALSE(copied);
    EXPECT_FALSE(fs::exists(dir / "0/U"));
    EXPECT_FALSE(fs::exists(dir / "copy.bin"));
    // copy_file announces itself before it starts, so its failure gives two messages; init_file
    // sends just the error. The paths are the names asked for, with no temporary name showing.
    const Messages expected = {
        {LevelError, "Failed to write file \"" + dir / "0/U" + "\": File too large."},
        {LevelInfo, "Copying file \"" + dir / "big.bin" + "\" to \"" + dir / "copy.bin" + "\" ... "},
        {LevelError, "Failed to copy file \"" + dir / "big.bin" + "\" to \"" + dir / "copy.bin" + "\": File too large."},
    };
    EXPECT_EQ(s.drain(), expected);
}

TEST(Files, ReadRegularFileRefusesWhatIsNoPlainFile)
{
    ScratchDir dir;
    write_file(dir / "setup.nyra", "class empty\n");
    write_file(dir / "big.nyra", std::string(2000, 'x'));
    // Opening a pipe for reading normally blocks until a writer comes, so a reader that opens
    // first and checks the kind later could hang here.
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    struct Case
    {
        std::string path;
        bool ok;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {dir / "setup.nyra", true, ""},
        {dir / "big.nyra", false, "larger than 1000 bytes"},
        {dir / "fifo", false, "not a regular file"},  // no writer: it must not wait for one
        {"/dev/zero", false, "not a regular file"},
        {dir.path(), false, "not a regular file"},
        {dir / "missing", false, "No such file or directory"},
    };
    for (const auto& c : cases) {
        // Starting from "stale" shows that a refused read empties the text, so a caller that
        // overlooks the result does not go on with old contents.
        std::string text = "stale", reason;
        EXPECT_EQ(os::read_regular_file(c.path, 1000, text, reason), c.ok) << c.path;
        EXPECT_EQ(reason, c.reason) << c.path;
        EXPECT_EQ(text, c.ok ? "class empty\n" : "") << c.path;
    }
    std::string text, reason;
    // The limit is given in plain bytes at this size: 1024 is not turned into a larger unit.
    EXPECT_FALSE(os::read_regular_file(dir / "big.nyra", 1024, text, reason));
    EXPECT_EQ(reason, "larger than 1024 bytes");
    // /dev/zero never ends, so it has to be refused for its kind; a generous limit must not lead
    // to reading up to it. The last read then shows the 2000-byte file accepted once the limit
    // allows it.
    EXPECT_FALSE(os::read_regular_file("/dev/zero", 64ull << 20, text, reason));
    EXPECT_TRUE(os::read_regular_file(dir / "big.nyra", 1ull << 20, text, reason));
    EXPECT_EQ(text.size(), 2000u);
}

TEST(Files, GzipAndMappedReadersTakeRegularFilesWithinTheLimit)
{
    ScratchDir dir;
    const std::string zeros(1 << 20, '\0');
    {
        // The block closes the compressed stream before the file is measured and read; until then
        // its data might not all be on disk.
        os::gzfile out(dir / "zeros.gz", std::ios::out);
        out.write(zeros.data(), zeros.size());
    }
    write_file(dir / "plain.txt", "solid a\n");
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    // The compressed file is far smaller than either limit used for it. The refusal at 524288
    // bytes can therefore come only from counting decompressed bytes.
    ASSERT_LT(os::file_size(dir / "zeros.gz"), 10000u);
    struct Case
    {
        std::string path;
        unsigned long long limit;
        bool ok, opened;
        std::string reason;
    };
    // The limit is inclusive: 1 << 20 equals the 1048576 zeros and passes, while half of that
    // fails. The opened flag separates a file that is there but unfit, such as the pipe, from one
    // that could not be opened.
    const std::vector<Case> cases = {
        {dir / "zeros.gz", 1 << 20, true, true, ""},
        // A small file that decompresses beyond the limit stops there.
        {dir / "zeros.gz", 1 << 19, false, true, "larger than 524288 bytes when decompressed"},
        {dir / "plain.txt", 100, true, true, ""},  // not compressed: read as it is
        {dir / "fifo", 100, false, true, "not a regular file"},
        {"/dev/zero", 100, false, true, "not a regular file"},
        {dir / "missing", 100, false, false, "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.limit));
        std::string text, reason;
        // Set to the opposite of the expected value, so the check fails if the reader leaves the
        // flag alone.
        bool opened = !c.opened;
        EXPECT_EQ(os::read_gzip_file(c.path, c.limit, text, reason, &opened), c.ok);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(reason, c.reason);
        if (c.ok) EXPECT_EQ(text.size(), c.path == dir / "plain.txt" ? 8u : zeros.size());

        // The mapped reader gives the bytes as stored and does not decompress, so the expectations
        // for the compressed file do not apply to it.
        if (c.path == dir / "zeros.gz") continue;
        os::mapped_file mapped(c.path, c.limit);
        EXPECT_EQ(mapped.is_open(), c.ok);
        EXPECT_EQ(mapped.opened(), c.opened);
        EXPECT_EQ(mapped.reason(), c.reason);
        if (c.ok) EXPECT_EQ(std::string(mapped.begin(), mapped.end()), "solid a\n");
    }
    // The file holds 8 bytes, "solid a" and a newline, so a limit of 7 is one short.
    os::mapped_file large(dir / "plain.txt", 7);
    EXPECT_FALSE(large.is_open());
    EXPECT_EQ(large.reason(), "larger than 7 bytes");
    // Whole multiples of a large unit are shown in that unit: 2 << 30 as 2 GB, 64 << 20 as 64 MB.
    EXPECT_EQ(os::size_limit_text(2ull << 30), "larger than 2 GB");
    EXPECT_EQ(os::size_limit_text(64ull << 20), "larger than 64 MB");
}

TEST(Files, CleanPathKeepsAKeptDirectoryWhole)
{
    ScratchDir dir;
    write_file(dir / "geometry/duct/inlet.stl", "s");
    write_file(dir / "geometry/rotor.stl", "s");
    write_file(dir / "10/U", "x");
    // Listing a directory to keep protects everything below it at any depth, without its files
    // being named one by one. The folder "10" is not listed and goes.
    EXPECT_TRUE(os::clean_path(nullptr, dir.path(), {dir / "geometry"}));
    std::vector<std::string> left;
    os::list_files(nullptr, dir.path(), left, true, true, true);
    EXPECT_EQ(sorted(left), (std::vector<std::string>{"geometry", "geometry/duct", "geometry/duct/inlet.stl",
                                                      "geometry/rotor.stl"}));
}

TEST(Files, ClaimDirectoryTakesEachNameOnce)
{
    ScratchDir dir;
    std::string reason;
    // The result tells three cases apart: 1 when this call made the directory, 0 when the name is
    // already taken, by a directory or a file alike, and -1 with a reason when it could not be
    // made. A caller looking for an unused name can try another one after 0 but should give up
    // after -1.
    EXPECT_EQ(os::claim_directory(dir / "a", reason), 1);
    EXPECT_EQ(os::claim_directory(dir / "a", reason), 0);
    write_file(dir / "f", "x");
    EXPECT_EQ(os::claim_directory(dir / "f", reason), 0);
    EXPECT_EQ(os::claim_directory(dir / "none/b", reason), -1);
    EXPECT_EQ(reason, "No such file or directory");
}

TEST(Files, CopyFile)
{
    Session s;
    ScratchDir dir;
    std::string data;
    // Since 7 and 256 share no factor, the pattern runs through all 256 byte values, zero bytes
    // and line ends among them, so a copy in text mode or one stopping at a zero would show.
    for (int i = 0; i < 200000; ++i) data += static_cast<char>(i * 7 % 256);
    const std::string from = dir / "src ä.bin", to = dir / "dst \"q\".bin";
    write_file(from, data);
    // The old target is 100000 bytes longer than the source. Overwriting without shortening would
    // leave the tail of 'z' behind.
    write_file(to, std::string(300000, 'z'));

    EXPECT_TRUE(os::copy_file(s.ptr(), from, to));
    EXPECT_EQ(read_file(to), data);
    EXPECT_EQ(s.drain(), (Messages{{LevelInfo, "Copying file \"" + from + "\" to \"" + to + "\" ... "}}));

    // Onto itself, however spelled: the file keeps its bytes.
    EXPECT_TRUE(os::copy_file(s.ptr(), from, dir.path() + "/./src ä.bin"));
    // Emptying the target before reading the source would destroy the file here, since both names
    // mean the same one.
    EXPECT_EQ(read_file(from), data);
    s.drain();

    write_file(dir / "empty", "");
    EXPECT_TRUE(os::copy_file(s.ptr(), dir / "empty", to));
    EXPECT_TRUE(fs::exists(to));
    EXPECT_EQ(fs::file_size(to), 0u);
    s.drain();

    const std::string missing = dir / "missing";
    // The error names the file that could not be opened, here the source and below the target,
    // although the system's reason is the same for both.
    EXPECT_FALSE(os::copy_file(s.ptr(), missing, to));
    EXPECT_EQ(s.drain(), (Messages{{LevelInfo, "Copying file \"" + missing + "\" to \"" + to + "\" ... "},
                                   {LevelError, "Failed to open file \"" + missing + "\": No such file or directory."}}));
    const std::string nowhere = dir / "no/dir/x";
    EXPECT_FALSE(os::copy_file(s.ptr(), from, nowhere));
    EXPECT_EQ(s.drain(), (Messages{{LevelInfo, "Copying file \"" + from + "\" to \"" + nowhere + "\" ... "},
                                   {LevelError, "Failed to open file \"" + nowhere + "\": No such file or directory."}}));

    if (access("/dev/full", W_OK) == 0) {
        EXPECT_FALSE(os::copy_file(s.ptr(), from, "/dev/full"));
        auto m = s.drain();
        ASSERT_EQ(m.size(), 2u);
        EXPECT_EQ(m[1], (std::pair<int, std::string>{LevelError, "Failed to copy file \"" + from +
                                                                     "\" to \"/dev/full\": No space left on device."}));
    }
}

TEST(Files, CopyFiles)
{
    Session s;
    ScratchDir src, dst;
    write_file(src / "top.txt", "T");
    write_file(src / "sub/inner.txt", "I");
    write_file(src / "sub/deeper/d.txt", "D");
    fs::create_directory_symlink(src.path(), src / "sub/loop");  // a link to an ancestor

    // The target directory has to exist already; copy_files makes only the folders beneath it.
    EXPECT_FALSE(os::copy_files(s.ptr(), src.path(), dst / "flat", false));  // target dir missing
    s.drain();
    fs::create_directory(dst / "flat");
    EXPECT_TRUE(os::copy_files(s.ptr(), src.path(), dst / "flat", false));
    std::vector<std::string> listed;
    os::list_files(nullptr, dst / "flat", listed, true, true, true);
    // Without recursion, folders are left out altogether rather than being created empty.
    EXPECT_EQ(listed, std::vector<std::string>{"top.txt"});

    fs::create_directory(dst / "tree");
    EXPECT_TRUE(os::copy_files(s.ptr(), src.path(), dst / "tree", true));
    // The same vector is used again: list_files replaces its contents, so nothing from the flat
    // listing remains.
    os::list_files(nullptr, dst / "tree", listed, true, true, true);
    // The link "loop" is missing from the copy. It leads back to the source's own root, so
    // following it would copy the tree into itself without end.
    EXPECT_EQ(sorted(listed), (std::vector<std::string>{"sub", "sub/deeper", "sub/deeper/d.txt",
                                                         "sub/inner.txt", "top.txt"}));
    EXPECT_EQ(read_file(dst / "tree/sub/deeper/d.txt"), "D");

    // A second recursive copy meets the existing sub-directory and stops there.
    s.drain();
    EXPECT_FALSE(os::copy_files(s.ptr(), src.path(), dst / "tree", true));
    EXPECT_TRUE(s.drain().size() <= 1u);  // at most the copy of top.txt, when it comes first; no warning

    EXPECT_FALSE(os::copy_files(s.ptr(), src / "missing", dst.path(), true));
}

TEST(Files, ListFiles)
{
    ScratchDir dir;
    write_file(dir / "f.txt", "x");
    write_file(dir / "sub ä/g.txt", "x");
    fs::create_directory_symlink(dir.path(), dir / "sub ä/up");  // not followed

    struct Case
    {
        bool files, dirs, recursive;
        std::vector<std::string> names;
    };
    // The flags choose what is listed, not what is entered: files at any depth are found even when
    // folders are left out. A link to a folder is listed as a folder but not entered, otherwise
    // "sub ä/up" would lead round in a circle.
    const std::vector<Case> cases = {
        {true, false, false, {"f.txt"}},
        {true, false, true, {"f.txt", "sub ä/g.txt"}},
        {false, true, false, {"sub ä"}},
        {false, true, true, {"sub ä", "sub ä/up"}},
        {true, true, true, {"f.txt", "sub ä", "sub ä/g.txt", "sub ä/up"}},
        {false, false, true, {}},
    };
    for (const auto& c : cases) {
        // A trailing separator on the base must not change the relative names, for instance by
        // cutting off or adding a character.
        for (const std::string& base : {dir.path(), dir.path() + "/"}) {
            std::vector<std::string> out{"stale"};
            EXPECT_TRUE(os::list_files(nullptr, base, out, c.files, c.dirs, c.recursive));
            EXPECT_EQ(sorted(out), c.names) << base << " " << c.files << c.dirs << c.recursive;
        }
    }
    std::vector<std::string> out{"stale"};
    // The list is emptied on failure too, so old names are not taken for the contents of the
    // missing folder.
    EXPECT_FALSE(os::list_files(nullptr, dir / "missing", out, true, true, true));
    EXPECT_TRUE(out.empty());
}

TEST(Files, CleanPathKeepsListedEntries)
{
    ScratchDir dir, outside;
    write_file(dir / "top.txt", "x");
    write_file(dir / "Other.txt", "x");
    write_file(dir / "sub/keep.txt", "k");
    write_file(dir / "sub/drop.txt", "x");
    write_file(dir / "sub/deep/drop.txt", "x");
    fs::create_directory(dir / "empty");
    write_file(outside / "precious.txt", "p");
    fs::create_directory_symlink(outside.path(), dir / "link");

    for (const std::string& base : {dir.path(), dir.path() + "/"}) {
        // Kept paths are spelled with the base as it was passed, without doubling the separator.
        // The second round thus checks that a base ending in '/' still matches its kept entries.
        const std::vector<std::string> keep = {base + (base.back() == '/' ? "" : "/") + "sub/keep.txt",
                                               dir / "other.txt"};  // letter case differs: no protection
        EXPECT_TRUE(os::clean_path(nullptr, base, keep));
        std::vector<std::string> left;
        os::list_files(nullptr, dir.path(), left, true, true, true);
        // "sub" survives though it is not listed, because a kept file lies in it. The link is
        // removed as an entry, and the file it led to is checked below.
        EXPECT_EQ(sorted(left), (std::vector<std::string>{"sub", "sub/keep.txt"})) << base;
    }
    EXPECT_EQ(read_file(dir / "sub/keep.txt"), "k");
    EXPECT_EQ(read_file(outside / "precious.txt"), "p");

    EXPECT_TRUE(os::clean_path(nullptr, dir.path(), {}));
    EXPECT_TRUE(fs::is_empty(dir.path()));
    EXPECT_FALSE(os::clean_path(nullptr, dir / "missing", {}));
}

// A folder that is a link is never emptied through it; the entries removed are reported.
TEST(Files, CleanPathRefusesAFolderThatIsALink)
{
    Session session;
    ScratchDir dir, outside;
    write_file(outside / "mesh/points", "p");
    write_file(dir / "sub/x.txt", "x");
    fs::create_directory_symlink(outside / "mesh", dir / "polyMesh");
    // With a trailing separator the system looks through the link to the folder behind it, so a
    // check made on that spelling alone would see an ordinary directory. Both spellings have to be
    // refused.
    for (const std::string& link : {dir / "polyMesh", dir / "polyMesh/"}) {
        EXPECT_FALSE(os::clean_path(session.ptr(), link, {})) << link;
        EXPECT_EQ(session.drain(),
                  (Messages{{LevelError, "The folder \"" + link + "\" is a symbolic link: nothing is deleted through it."}}));
    }
    std::vector<std::string> removed;
    EXPECT_TRUE(os::clean_path(session.ptr(), dir.path(), {}, &removed));
    // The removed entries are given as full paths, folders included. The link appears under its
    // own name and nothing behind it is listed.
    EXPECT_EQ(sorted(removed), (std::vector<std::string>{dir / "polyMesh", dir / "sub", dir / "sub/x.txt"}));
    EXPECT_EQ(read_file(outside / "mesh/points"), "p");
}

TEST(Files, FindLinkOnTheWayDownFromARoot)
{
    ScratchDir dir, outside;
    fs::create_directories(dir / "case/store");
    fs::create_directories(outside / "system");
    fs::create_directory_symlink(outside / "system", dir / "case/out");
    // This target stays inside the root. The link made next, in "store", climbs two levels to the
    // folder above the root and therefore leads out.
    fs::create_directory_symlink("store", dir / "case/in");
    fs::create_directory_symlink("../..", dir / "case/store/up");
    fs::create_symlink("missing", dir / "case/dangling");
    fs::create_directory_symlink(dir / "case", dir / "caselink");
    const std::string root = dir / "case";
    struct Row
    {
        std::string relative;
        bool outsideOnly;
        std::string link;  // relative to root, "" for none
    };
    // With outsideOnly set, links that stay inside are walked through: "in/up/x" passes "in" and
    // is stopped at "up". Without it the first link met is returned. A dangling link is reported
    // as well, and so is a ".." that climbs above the root, although it is no link.
    const std::vector<Row> rows = {
        {"system/controlDict", false, ""},  // nothing there yet: the walk ends
        {"out/controlDict", true, "out"},   {"out", false, "out"},
        {"in/controlDict", true, ""},       {"in/controlDict", false, "in"},
        {"in/up/x", true, "in/up"},         {"dangling", true, "dangling"},
        {"store/../out/x", true, "out"},    {"../x", true, ".."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.relative);
        // The link comes back as spelled along the way, "in/up" rather than "store/up", so a user
        // can find it from the path that was given.
        EXPECT_EQ(os::find_link(root, row.relative, row.outsideOnly), row.link.empty() ? "" : root + "/" + row.link);
    }
    // The root itself may be reached through a link.
    EXPECT_EQ(os::find_link(dir / "caselink", "in/x", true), "");
    // The answer keeps the root as the caller wrote it, "caselink", instead of the directory it
    // resolves to.
    EXPECT_EQ(os::find_link(dir / "caselink", "out/x", true), dir / "caselink/out");
}

// Every way this layer writes a file replaces what lies at the name: a file with another name (a
// hard link) keeps its bytes, a link and what it leads to stay untouched, and the name then holds
// the new text in a file of its own.
TEST(Files, WritesNeverGoThroughAnExistingName)
{
    using Writer = std::function<bool(const std::string& to)>;
    Session s;
    ScratchDir dir, outside;
    write_file(dir / "source.txt", "new text");
    // Each writer puts the same text at the given name and returns whether it succeeded, so one
    // loop can hold them all to the same rule.
    const std::vector<std::pair<std::string, Writer>> writers = {
        {"init_file", [&](const std::string& to) { return os::init_file(s.ptr(), to, "new text"); }},
        {"copy_file", [&](const std::string& to) { return os::copy_file(s.ptr(), dir / "source.txt", to); }},
        {"file out",
         [&](const std::string& to) {
             os::file out(to, std::ios::out | std::ios::trunc | std::ios::binary);
             out << "new text";
             out.close();
             return !out.fail();
         }},
        {"file append",
         [&](const std::string& to) {
             os::file out(to, std::ios::out | std::ios::app | std::ios::binary);
             out << "new text";
             out.close();
             return !out.fail();
         }},
        {"move_file",
         [&](const std::string& to) {
             // Moving uses up its source, so the file is made again for each round.
             write_file(dir / "moved.txt", "new text");
             return os::move_file(dir / "moved.txt", to);
         }},
    };
    enum Kind { HardLink, Link, Dangling };
    for (const auto& [name, writer] : writers) {
        for (Kind kind : {HardLink, Link, Dangling}) {
            SCOPED_TRACE(name + " over kind " + std::to_string(kind));
            const std::string target = dir / "target.txt", theirs = outside / "theirs.txt";
            // Both names are cleared first, as the previous round left files there. fs::remove
            // takes away a link itself, not its target, and does not mind a missing name.
            fs::remove(target);
            fs::remove(theirs);
            if (kind != Dangling) write_file(theirs, "their own");
            if (kind == HardLink) fs::create_hard_link(theirs, target);
            if (kind != HardLink) fs::create_symlink(theirs, target);
            // Fatal, because the checks below read the file that the writer was to produce.
            ASSERT_TRUE(writer(target));
            // Appending starts from the text at a file's name, never from what a link leads to.
            EXPECT_EQ(read_file(target), kind == HardLink && name == "file append" ? "their ownnew text" : "new text");
            EXPECT_FALSE(fs::is_symlink(target));
            // A count of 1 shows that the name has a file of its own and no longer shares one with
            // "theirs".
            EXPECT_EQ(fs::hard_link_count(target), 1u);
            if (kind == Dangling)
                EXPECT_FALSE(fs::exists(theirs));
            else
                EXPECT_EQ(read_file(theirs), "their own");
        }
    }
    s.drain();
    // Nothing is left beside the files.
    std::vector<std::string> left;
    os::list_files(nullptr, dir.path(), left, true, true, false);
    // "moved.txt" is absent because the last writer moved it onto the target. Any temporary file
    // left by a writer would show up in this listing.
    EXPECT_EQ(sorted(left), (std::vector<std::string>{"source.txt", "target.txt"}));
}

// A move to another file system onto a link leading nowhere (a log's next name, say) makes the file
// at the name, not where the link leads.
TEST(Files, MoveAcrossFileSystemsReplacesADanglingLink)
{
    ScratchDir dir;
    struct stat here, shm;
    if (stat(dir.path().c_str(), &here) != 0 || stat("/dev/shm", &shm) != 0 || here.st_dev == shm.st_dev ||
        access("/dev/shm", W_OK) != 0)
        GTEST_SKIP() << "no second writable file system";
    // The source lies on the shared-memory file system this time, so the copy is made in the
    // scratch directory, where the link waits.
    const std::string from = "/dev/shm/duvane-move-" + std::to_string(getpid());
    write_file(from, "log lines");
    fs::create_symlink(dir / "outside.log", dir / "next.log");
    EXPECT_TRUE(os::move_file(from, dir / "next.log"));
    EXPECT_FALSE(fs::is_symlink(dir / "next.log"));
    EXPECT_EQ(read_file(dir / "next.log"), "log lines");
    EXPECT_FALSE(fs::exists(dir / "outside.log"));
    EXPECT_FALSE(fs::exists(from));
}

// A log is opened only as a file of one name; the lock file is taken as a file of its own.
TEST(Files, LogsAndLocksAreNeverWrittenThroughAnotherName)
{
    ScratchDir dir, outside;
    write_file(outside / "theirs", "their own");
    fs::create_hard_link(outside / "theirs", dir / "hard.log");
    fs::create_symlink(outside / "theirs", dir / "link.log");
    std::string reason;
    // The two refusals have reasons of their own: a hard link is seen by the file's count of
    // names, a symbolic link by its kind.
    EXPECT_EQ(os::open_log(dir / "hard.log", reason), -1);
    EXPECT_EQ(reason, "the file has other names (a hard link)");
    EXPECT_EQ(os::open_log(dir / "link.log", reason), -1);
    EXPECT_EQ(reason, "it is a symbolic link");
    const int fd = os::open_log(dir / "own.log", reason);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(os::write_some(fd, "line\n", 5), 5);
    os::close_file(fd);
    EXPECT_EQ(read_file(dir / "own.log"), "line\n");

    // A program's output file is at its name while it is written, never in another name's file.
    for (auto mode : {std::ios::out | std::ios::trunc, std::ios::out | std::ios::app}) {
        os::file live;
        live.open_live(dir / "hard.log", mode | std::ios::binary);
        // The flush matters, since the file is read while still open; without it the text could
        // still be in the stream's buffer.
        live << "output" << std::flush;
        EXPECT_EQ(read_file(dir / "hard.log"), mode & std::ios::app ? "their ownoutput" : "output");
        live.close();
        EXPECT_EQ(read_file(outside / "theirs"), "their own");
        // Opening has replaced the hard link by a file of its own, so the link is made again for
        // the append round. In that round the old text "their own" must come first.
        fs::remove(dir / "hard.log");
        fs::create_hard_link(outside / "theirs", dir / "hard.log");
    }

    fs::create_hard_link(outside / "theirs", dir / "duva.lock");
    os::file_lock lock;
    long holder = 0;
    // Taking the lock replaces the shared file by a new one holding this process's id and a line
    // end. Writing the id into the existing file would have changed "theirs".
    ASSERT_EQ(lock.acquire(dir / "duva.lock", holder, reason), os::file_lock::Taken) << reason;
    EXPECT_EQ(read_file(outside / "theirs"), "their own");
    EXPECT_EQ(fs::hard_link_count(dir / "duva.lock"), 1u);
    EXPECT_EQ(read_file(dir / "duva.lock"), std::to_string(getpid()) + "\n");
    os::file_lock second;
    // A second lock object is turned away even within the same process, and it learns the holder's
    // id.
    EXPECT_EQ(second.acquire(dir / "duva.lock", holder, reason), os::file_lock::Busy);
    EXPECT_EQ(holder, getpid());
    lock.release();
    fs::remove(dir / "duva.lock");
    fs::create_symlink(outside / "theirs", dir / "duva.lock");
    // The first lock has been released, so this failure comes from the link and not from a holder.
    // Failed, unlike Busy, comes with a reason.
    EXPECT_EQ(second.acquire(dir / "duva.lock", holder, reason), os::file_lock::Failed);
    EXPECT_EQ(reason, "its lock file \"" + dir / "duva.lock" + "\" is a symbolic link");
    EXPECT_EQ(read_file(outside / "theirs"), "their own");
}

// What cannot be removed is named and fails the clean; the rest still goes.
TEST(Files, CleanPathNamesWhatItCannotRemove)
{
    ScratchDir dir;
    write_file(dir / "fixed/a.txt", "a");
    write_file(dir / "fixed/sub/b.txt", "b");
    write_file(dir / "loose/c.txt", "c");
    // Root removes from a folder without write permission: a read-only file system holds it then.
    const bool root = geteuid() == 0;
    bool mounted = false;
    if (root) {
        // The mount covers what was written into "fixed" before, so the files are written again
        // inside it. It must still be writable then, which is why it turns read-only only
        // afterwards.
        mounted = std::system(("mount -t tmpfs -o size=1m tmpfs '" + dir / "fixed" + "' 2>/dev/null").c_str()) == 0;
        if (!mounted) GTEST_SKIP() << "no file system can be mounted here";
        write_file(dir / "fixed/a.txt", "a");
        write_file(dir / "fixed/sub/b.txt", "b");
        ASSERT_EQ(std::system(("mount -o remount,ro '" + dir / "fixed" + "'").c_str()), 0);
    } else {
        // Without write permission on a folder its entries cannot be removed, while read and
        // execute still let the walk look inside. Both levels need it, or the file in "sub" could
        // be deleted.
        fs::permissions(dir / "fixed", fs::perms::owner_read | fs::perms::owner_exec);
        fs::permissions(dir / "fixed/sub", fs::perms::owner_read | fs::perms::owner_exec);
    }
    std::vector<std::string> removed, failed;
    const bool cleaned = os::clean_path(nullptr, dir.path(), {}, &removed, &failed);
    // Unmounting, or giving the permissions back, comes before the checks so that the scratch
    // directory can be removed whatever they find.
    if (mounted) std::system(("umount '" + dir / "fixed" + "'").c_str());
    if (!root) {
        fs::permissions(dir / "fixed", fs::perms::owner_all);
        fs::permissions(dir / "fixed/sub", fs::perms::owner_all);
    }
    EXPECT_FALSE(cleaned);
    // Just the files that resisted are named. The folders that stay because of them are in neither
    // list.
    EXPECT_EQ(sorted(failed), (std::vector<std::string>{dir / "fixed/a.txt", dir / "fixed/sub/b.txt"}));
    EXPECT_EQ(sorted(removed), (std::vector<std::string>{dir / "loose", dir / "loose/c.txt"}));
}

// A guard released on another thread while a file is made (a job ending as its case is written):
// the file's new folders are made whichever way its path is walked.
TEST(Files, NewFoldersAreMadeWhileAGuardComesAndGoes)
{
    ScratchDir dir;
    const std::string c = dir / "c";
    fs::create_directories(c);
    std::atomic<bool> done{false};
    std::thread toggling([&] {
        while (!done) {
            os::guard_folder(c);
            os::release_folder(c);
        }
    });
    int failed = 0;
    // The many rounds give the two threads a chance to meet at different points. Each path needs
    // two new folders, so the guard may come or go between making one and the next.
    for (int i = 0; i < 2000; ++i) {
        const std::string path = c + "/s" + std::to_string(i) + "/system/controlDict";
        if (!os::init_file(nullptr, path, "x") || read_file(path) != "x") ++failed;
    }
    // Must be set before the join, which would otherwise wait forever. The loop tests it only
    // after a release, so no guard is left behind.
    done = true;
    toggling.join();
    EXPECT_EQ(failed, 0);
}

// Below a guarded folder every write walks down from the folder's descriptor: a link is followed
// only while it stays inside, and a folder swapped for a link after a file was opened is not
// followed when the file is put in place.
TEST(Files, WritesBelowAGuardedFolderNeverLeaveIt)
{
    ScratchDir dir;
    const std::string c = dir / "c", outside = dir / "outside";
    fs::create_directories(c + "/store");
    fs::create_directories(outside);
    fs::create_symlink("store", c + "/inside");
    fs::create_symlink(c + "/store", c + "/absolute");
    fs::create_symlink("../outside", c + "/up");
    fs::create_symlink(outside, c + "/away");
    // Resolved step by step this leads out: "inside" goes to "store", the first ".." back to c,
    // the second to the scratch directory, then "outside". Cancelling "inside/.." as text would
    // give a different path.
    fs::create_symlink("inside/../../outside", c + "/through");
    // The links are in place before the guard is set, so the writes below meet them on the way
    // down.
    os::guard_folder(c);
    struct Row
    {
        const char* folder;
        bool inside;
    };
    for (const Row& row : {Row{"inside", true}, Row{"absolute", true}, Row{"up", false}, Row{"away", false},
                           Row{"through", false}}) {
        SCOPED_TRACE(row.folder);
        const std::string base = c + "/" + row.folder + "/";
        // The order matters: the third writes "b", the fourth appends "c" to the same file and the
        // last moves it, so "moved.txt" ends up holding "bc".
        const std::function<bool()> writes[] = {
            [&] { return os::init_file(nullptr, base + "deep/a.txt", "a"); },
            [&] { return os::create_directory(nullptr, base + "made"); },
            [&] {
                os::file out(base + "b.txt", std::ios::out | std::ios::trunc);
                out << "b";
                out.close();
                return !out.fail();
            },
            [&] {
                os::file out;
                out.open_live(base + "b.txt", std::ios::out | std::ios::app);
                out << "c";
                out.close();
                return !out.fail();
            },
            [&] { return os::rename_file(nullptr, c + "/store/b.txt", base + "moved.txt"); },
        };
        for (const auto& write : writes) EXPECT_EQ(write(), row.inside);
        EXPECT_TRUE(fs::is_empty(outside));
        if (row.inside) {
            EXPECT_EQ(read_file(c + "/store/deep/a.txt"), "a");
            EXPECT_TRUE(fs::is_directory(c + "/store/made"));
            EXPECT_EQ(read_file(c + "/store/moved.txt"), "bc");
            // The next row starts from an empty "store", so nothing written through one link can
            // satisfy the checks for another.
            fs::remove_all(c + "/store");
            fs::create_directory(c + "/store");
        }
    }
    // Swapped for a link leading out after the file was opened: the file goes where it was begun.
    fs::create_directory(c + "/d");
    os::file out(c + "/d/x.txt", std::ios::out | std::ios::trunc);
    out << "x";
    // The folder is renamed while the file is open and a link takes its name. Looking the path up
    // again at close would land in "outside"; keeping to the folder opened at first puts the file
    // in "d2".
    fs::rename(c + "/d", c + "/d2");
    fs::create_symlink(outside, c + "/d");
    out.close();
    EXPECT_FALSE(out.fail());
    EXPECT_EQ(read_file(c + "/d2/x.txt"), "x");
    EXPECT_TRUE(fs::is_empty(outside));
    os::release_folder(c);
    // Released, names are the system's again.
    EXPECT_TRUE(os::init_file(nullptr, c + "/away/free.txt", "free"));
    EXPECT_EQ(read_file(outside + "/free.txt"), "free");
}

TEST(Files, OwnTreeGivesSharedFilesCopiesOfTheirOwnAndRefusesLinksLeadingOut)
{
    ScratchDir dir;
    const std::string root = dir / "case", outside = dir / "outside";
    write_file(root + "/0/U", "field U\n");
    write_file(root + "/constant/polyMesh/owner", "owner\n");
    write_file(root + "/postProcessing/efficiency-0/0/efficiency.csv", "table\n");
    write_file(outside + "/theirs.csv", "an outside file\n");
    write_file(root + "/geometry/user.stl", "not walked\n");
    ::chmod((root + "/0/U").c_str(), 0750);
    // A fixed time far in the past shows whether the copy takes over the original's time, since a
    // fresh file would carry the present one. The unusual mode 0750 serves the same purpose for
    // the permissions.
    struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ::utimensat(AT_FDCWD, (root + "/0/U").c_str(), old, 0);
    // Other names: a copy of the case's file outside, the outside file at a table's name, and a
    // name below a folder the walk leaves alone.
    ASSERT_EQ(::link((root + "/0/U").c_str(), (outside + "/U").c_str()), 0);
    fs::remove(root + "/postProcessing/efficiency-0/0/efficiency.csv");
    ASSERT_EQ(::link((outside + "/theirs.csv").c_str(), (root + "/postProcessing/efficiency-0/0/efficiency.csv").c_str()), 0);
    ASSERT_EQ(::link((root + "/geometry/user.stl").c_str(), (outside + "/user.stl").c_str()), 0);
    // A link inside the case, to a place inside it, is no fault.
    fs::create_directory_symlink("polyMesh", root + "/constant/mesh");

    os::TreeWalk walk;
    // The first list names the folders to walk and the second those in which no link is allowed.
    // "constant/mesh" passes because it stays inside the case and "constant" is only in the first
    // list.
    ASSERT_TRUE(os::own_tree(root, {"0", "constant", "postProcessing"}, {"postProcessing"}, true, walk)) << walk.failed;
    EXPECT_EQ(sorted(walk.unshared), sorted({root + "/0/U", root + "/postProcessing/efficiency-0/0/efficiency.csv"}));
    struct stat info;
    ASSERT_EQ(::stat((root + "/0/U").c_str(), &info), 0);
    // One name left means the file is no longer shared. Mode and time must have come along with
    // the contents.
    EXPECT_EQ(info.st_nlink, 1u);
    EXPECT_EQ(info.st_mode & 07777, 0750u);
    EXPECT_EQ(info.st_mtim.tv_sec, 1000000000);
    // Written in place as a program does: the other names keep their bytes.
    for (const char* name : {"/0/U", "/postProcessing/efficiency-0/0/efficiency.csv"}) {
        // "r+" opens the existing file without replacing or emptying it. If the name still shared
        // its file, the change would show under the other name as well.
        FILE* file = std::fopen((root + name).c_str(), "r+");
        ASSERT_NE(file, nullptr);
        std::fputs("rewritten", file);
        std::fclose(file);
    }
    EXPECT_EQ(read_file(outside + "/U"), "field U\n");
    EXPECT_EQ(read_file(outside + "/theirs.csv"), "an outside file\n");
    ASSERT_EQ(::stat((root + "/geometry/user.stl").c_str(), &info), 0);
    // "geometry" is not among the folders to walk, so its file keeps both names.
    EXPECT_EQ(info.st_nlink, 2u);

    // Links that lead out, at any depth, and any link among the tables are refused, named.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"0/uniform", outside},
        {"constant/polyMesh/sets", outside + "/nowhere"},
        {"constant/extendedFeatureEdgeMesh/deep/deeper", outside},
        {"postProcessing/efficiency-0/1", root + "/postProcessing/efficiency-0/0"},
    };
    // The last row points to a place inside the case and is refused nevertheless, because
    // "postProcessing" is in the list that allows no links.
    for (const auto& [name, target] : rows) {
        SCOPED_TRACE(name);
        fs::create_directories(fs::path(root + "/" + name).parent_path());
        fs::create_directory_symlink(target, root + "/" + name);
        EXPECT_FALSE(os::own_tree(root, {"0", "constant", "postProcessing"}, {"postProcessing"}, false, walk));
        EXPECT_EQ(walk.link, root + "/" + name);
        // An existing target is reported in its canonical form. The row leading to "nowhere" has
        // none, so there the text stored in the link is expected.
        EXPECT_EQ(walk.target, fs::exists(target) ? fs::canonical(target).string() : target);
        // Each row must meet only its own link, and the final walk has to find the tree acceptable
        // again.
        fs::remove(root + "/" + name);
    }
    EXPECT_TRUE(os::own_tree(root, {"0", "constant", "postProcessing"}, {"postProcessing"}, false, walk));
}
