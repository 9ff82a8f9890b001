/*
 * Exercises the gzip stream classes and the plain file stream on real files, each test in a
 * scratch directory of its own. The command-line gzip and zcat serve as independent judges of the
 * format, so a matching error in the reading and writing code cannot hide itself. Writers are
 * closed, by close() or by the end of a block, before their file is read back, because buffered
 * text and the gzip trailer reach the disk only then. The buffer tests go below the stream level
 * and pin exact piece sizes, put-back room and return values.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>
#include <string>

#include "TestSupport.hpp"
#include "os/FileStream.hpp"

using testsupport::read_file;
using testsupport::run_command;
using testsupport::ScratchDir;
using testsupport::shell_quote;
using testsupport::write_file;

namespace {

// Exposes the buffer's areas to show when it reads and writes.
struct ProbeBuf : os::gzstreambuf
{
    // Characters sitting in the put area that have not been passed on yet.
    std::ptrdiff_t pending() const { return pptr() - pbase(); }
    std::ptrdiff_t available() const { return egptr() - gptr(); }
    // Characters already consumed that sungetc() can still step back over without a new read.
    std::ptrdiff_t putBackRoom() const { return gptr() - eback(); }
};

std::string numbered_text(int lines)
{
    std::ostringstream text;
    for (int i = 0; i < lines; ++i) text << i << " " << i * 0.5 << "\n";
    return text.str();
}

}  // namespace

TEST(GzFile, RoundTripReadByZcat)
{
    ScratchDir dir;
    // The space, quotes and non-ASCII letter check that the name reaches the file system
    // unchanged; shell_quote has to carry the same name through the shell.
    const std::string name = dir / "dä \"q\".gz";
    {
        os::gzfile out(name, std::ios::out);
        ASSERT_TRUE(out.good());
        out << "abc";
    }
    {
        os::gzfile in(name, std::ios::in);
        std::string word;
        in >> word;
        EXPECT_EQ(word, "abc");
        // No whitespace follows "abc", so the extraction runs into the end of the data and sets
        // eofbit while still succeeding.
        EXPECT_TRUE(in.eof());
    }
    std::string shown;
    EXPECT_EQ(run_command("zcat " + shell_quote(name), &shown), 0);
    EXPECT_EQ(shown, "abc");
    // The gzip magic bytes, not plain text.
    EXPECT_EQ(read_file(name).substr(0, 2), "\x1f\x8b");
}

TEST(GzFile, ReadsWhatGzipWrote)
{
    ScratchDir dir;
    const std::string text = numbered_text(5000);
    write_file(dir / "points", text);
    // gzip replaces points with points.gz, which is the file opened below.
    ASSERT_EQ(run_command("gzip " + shell_quote(dir / "points")), 0);

    os::gzfile in(dir / "points.gz", std::ios::in);
    ASSERT_TRUE(in.good());
    std::ostringstream whole;
    whole << in.rdbuf();
    EXPECT_EQ(whole.str(), text);

    // Opened without a mode, so this also checks that the default allows reading.
    os::gzfile again(dir / "points.gz");
    int index = -1;
    double value = 0;
    for (int i = 0; i < 5000; ++i) again >> index >> value;
    EXPECT_EQ(index, 4999);
    EXPECT_DOUBLE_EQ(value, 2499.5);
}

TEST(GzFile, WritesLargeTextReadByZcat)
{
    ScratchDir dir;
    const std::string text = numbered_text(20000);
    {
        os::gzfile out(dir / "big.gz", std::ios::out);
        out << text;
        // Closed explicitly so that an error while flushing would show in the stream state; the
        // destructor could not report it.
        out.close();
        EXPECT_TRUE(out.good());
    }
    std::string shown;
    EXPECT_EQ(run_command("zcat " + shell_quote(dir / "big.gz"), &shown), 0);
    EXPECT_EQ(shown, text);
}

TEST(GzStreamBuf, WritesInPiecesOf256)
{
    ScratchDir dir;
    ProbeBuf buf;
    ASSERT_EQ(buf.open(dir / "w.gz", std::ios::out), &buf);
    const std::string first(255, 'a');
    EXPECT_EQ(buf.sputn(first.data(), 255), 255);
    EXPECT_EQ(buf.pending(), 255);  // nothing handed to zlib yet
    EXPECT_EQ(buf.sputc('b'), 'b');
    EXPECT_EQ(buf.pending(), 0);  // 255 buffered plus the overflowing byte went out together
    EXPECT_EQ(buf.sputc('c'), 'c');
    EXPECT_EQ(buf.pending(), 1);
    // Closing has to flush the pending 'c', or zcat would show 256 characters instead of 257.
    EXPECT_EQ(buf.close(), &buf);

    std::string shown;
    EXPECT_EQ(run_command("zcat " + shell_quote(dir / "w.gz"), &shown), 0);
    EXPECT_EQ(shown, first + "bc");
}

TEST(GzStreamBuf, ReadsInPiecesOf252WithPutBack)
{
    ScratchDir dir;
    std::string data;
    // The alphabet repeats every 26 characters and 252 is no multiple of 26, so a repeated or
    // misplaced piece changes the text: the second piece starts with 'S', not 'A'.
    for (int i = 0; i < 1000; ++i) data += static_cast<char>('A' + i % 26);
    {
        os::gzfile out(dir / "r.gz", std::ios::out);
        out << data;
    }
    ProbeBuf buf;
    ASSERT_EQ(buf.open(dir / "r.gz", std::ios::in), &buf);
    std::string got;
    int reads = 0;
    // sgetc() peeks without consuming, so it fills an empty get area and leaves the whole new
    // piece to be measured.
    while (buf.sgetc() != std::char_traits<char>::eof()) {
        ++reads;
        const auto n = buf.available();
        EXPECT_LE(n, 252);
        // The first read has nothing before it; later ones carry over the last four characters of
        // the piece before.
        EXPECT_EQ(buf.putBackRoom(), got.empty() ? 0 : 4);
        // Takes exactly the n characters available, so the next sgetc() must read again and the
        // count of reads stays true.
        for (auto i = n; i > 0; --i) got += static_cast<char>(buf.sbumpc());
    }
    EXPECT_EQ(reads, 4);  // 252 + 252 + 252 + 244
    EXPECT_EQ(got, data);

    // After the last read the four characters before the end can be put back, a fifth cannot.
    ProbeBuf again;
    again.open(dir / "r.gz", std::ios::in);
    for (int i = 0; i < 253; ++i) again.sbumpc();  // the 253rd starts the second read
    EXPECT_EQ(again.sungetc(), data[252]);
    // Index 252 came from the second read; 251 down to 248 are the four characters kept from the
    // first.
    for (int i = 251; i >= 248; --i) EXPECT_EQ(again.sungetc(), data[i]) << i;
    EXPECT_EQ(again.sungetc(), std::char_traits<char>::eof());
}

TEST(GzStreamBuf, OpenCloseStates)
{
    ScratchDir dir;
    os::gzstreambuf buf;
    EXPECT_FALSE(buf.is_open());
    EXPECT_EQ(buf.close(), nullptr);
    EXPECT_EQ(buf.open(dir / "missing.gz", std::ios::in), nullptr);
    ASSERT_EQ(buf.open(dir / "x.gz", std::ios::out), &buf);
    EXPECT_TRUE(buf.is_open());
    EXPECT_EQ(buf.open(dir / "y.gz", std::ios::out), nullptr);  // opens once until closed
    EXPECT_EQ(buf.close(), &buf);
    EXPECT_FALSE(buf.is_open());
    // Reopened for reading on the same buffer: nothing of the earlier mode is left.
    EXPECT_EQ(buf.open(dir / "x.gz", std::ios::in), &buf);
    EXPECT_EQ(buf.sputc('z'), std::char_traits<char>::eof());
    EXPECT_EQ(buf.sgetc(), std::char_traits<char>::eof());  // written empty
    EXPECT_EQ(buf.close(), &buf);
}

TEST(GzFile, FailuresShowAsBadbit)
{
    ScratchDir dir;
    os::gzfile missing(dir / "missing.gz", std::ios::in);
    EXPECT_TRUE(missing.bad());
    EXPECT_FALSE(missing.rdbuf()->is_open());

    os::gzfile directory(dir.path(), std::ios::in);  // a directory opens as no file
    EXPECT_TRUE(directory.bad());

    os::gzfile twice(dir / "t.gz", std::ios::out);
    EXPECT_TRUE(twice.good());
    twice.open(dir / "u.gz", std::ios::out);
    EXPECT_TRUE(twice.bad());

    os::gzfile closed;
    EXPECT_TRUE(closed.good());
    closed.close();  // nothing open: nothing to fail
    EXPECT_TRUE(closed.good());
    std::string word;
    // With no file open there is nothing to extract, so the failure appears on use rather than on
    // close.
    closed >> word;
    EXPECT_TRUE(closed.fail());

    // Where it exists, this device opens normally but refuses written data as if the disk were
    // full, so the error can only show after the open.
    if (access("/dev/full", W_OK) == 0) {
        os::gzfile full("/dev/full", std::ios::out);
        ASSERT_TRUE(full.good());
        std::string noise;
        unsigned x = 12345;
        // Unsigned arithmetic wraps, and the high byte of each step gives 1 MiB of noise that
        // hardly compresses, so plenty of output has to reach the device.
        for (int i = 0; i < 1 << 20; ++i) noise += static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
        full << noise;
        full.close();
        EXPECT_TRUE(full.bad());
    }
}

TEST(File, OpensUtf8NamesAndReportsFailure)
{
    ScratchDir dir;
    std::filesystem::create_directory(dir / "Käse");
    const std::string name = dir / "Käse/\"quoted\" 'ä'.txt";
    {
        // Binary mode keeps "\r\n" as written on platforms that translate line ends.
        os::file out(name, std::ios::out | std::ios::binary);
        ASSERT_TRUE(out.is_open());
        out << "line\r\n";
    }
    EXPECT_EQ(read_file(name), "line\r\n");
    {
        // Append mode must keep the existing line; a plain output open would truncate it.
        os::file app(name, std::ios::out | std::ios::app);
        app << "more";
    }
    os::file in(name, std::ios::in | std::ios::binary);
    std::ostringstream whole;
    whole << in.rdbuf();
    EXPECT_EQ(whole.str(), "line\r\nmore");

    // A directory is no file, for reading or writing (the C library would read nothing from it).
    for (auto mode : {std::ios::in | std::ios::binary, std::ios::out | std::ios::binary}) {
        os::file directory(dir / "Käse", mode);
        EXPECT_FALSE(directory.is_open());
        EXPECT_TRUE(directory.fail());
    }

    // The parent directory does not exist either.
    os::file missing(dir / "missing/x", std::ios::in);
    EXPECT_FALSE(missing.is_open());
    EXPECT_TRUE(missing.fail());
    missing.open(name, std::ios::in);  // a later open clears the failure
    EXPECT_TRUE(missing.is_open());
    EXPECT_TRUE(missing.good());
}

TEST(File, SecondOpenFailsAndKeepsTheFirstFile)
{
    ScratchDir dir;
    os::file out(dir / "first.txt", std::ios::out | std::ios::binary);
    ASSERT_TRUE(out.good());
    out.open(dir / "second.txt", std::ios::out | std::ios::binary);
    EXPECT_TRUE(out.fail());  // not reported as opened: the text would go to the first file
    EXPECT_TRUE(out.is_open());
    EXPECT_FALSE(std::filesystem::exists(dir / "second.txt"));
    // While failbit is set, operator<< writes nothing, so it must be cleared before the first
    // file, still open, can take the text.
    out.clear();
    out << "kept";
    out.close();
    EXPECT_EQ(read_file(dir / "first.txt"), "kept");
}
