// File streams: os::file over std::fstream, os::gzfile over zlib's gzFile interface.
#include "os/FileStream.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "os/Files.hpp"

namespace os {

namespace {

// Copies the regular file name in the folder open as dir (never through a link) to fd; a missing
// file copies nothing.
bool copy_existing(int dir, const std::string& name, int fd)
{
    // O_NONBLOCK keeps the open from waiting when the name is a FIFO; the type is then tested on
    // the descriptor, so the test and the reads concern the same file.
    const int in = ::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // ELOOP means the name is a link: that counts as success with nothing copied, so the new file
    // starts empty.
    if (in < 0) return errno == ENOENT || errno == ELOOP;
    struct stat info;
    bool copied = ::fstat(in, &info) == 0 && S_ISREG(info.st_mode);
    char buffer[65536];
    while (copied) {
        const ssize_t count = ::read(in, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            copied = count == 0;
            break;
        }
        // A short write ends the loop with false just like an error, and open() then removes the
        // partial copy.
        copied = write_some(fd, buffer, static_cast<unsigned long>(count)) == count;
    }
    ::close(in);
    return copied;
}

}  // namespace

file::file(const std::string& name, std::ios_base::openmode mode) { open(name, mode); }

// The base destructor would close the filebuf but leave the new file under its temporary name;
// close() does the rename first.
file::~file() { close(); }

// The filebuf opens the file anew and gets a descriptor of its own, so the caller still owns fd.
// It must keep fd open until this returns, as the /proc name ends with it.
bool file::open_descriptor(int fd, std::ios_base::openmode mode, const std::string& fallback)
{
    // The process's own name of the open file: the same file whatever its folder has become.
    const std::string own = "/proc/self/fd/" + std::to_string(fd);
    struct stat info;
    // Without /proc the stat fails and the fallback path is opened by name instead.
    if (::stat(own.c_str(), &info) == 0) return rdbuf()->open(own, mode & ~std::ios_base::trunc) != nullptr;
    return rdbuf()->open(fallback, mode & ~std::ios_base::trunc) != nullptr;
}

// An empty temporary is the mark that no rename is due; open_live() and close() both test it.
void file::forget()
{
    close_file(folder);
    folder = -1;
    target.clear();
    temporary.clear();
}

void file::open(const std::string& name, std::ios_base::openmode mode)
{
    // A directory is no file: the C library would open it for reading and then read nothing.
    std::error_code ec;
    if (std::filesystem::is_directory(name, ec)) {
        setstate(std::ios_base::failbit);
        return;
    }
    // A stream already open stays on its file and the open fails.
    if (rdbuf()->is_open()) {
        setstate(std::ios_base::failbit);
        return;
    }
    // Modes such as out, out|trunc and out|app go on to the new-file path below. Reading, in|out
    // (the default) and app without out open the named file in place.
    if (!(mode & std::ios_base::out) || (mode & std::ios_base::in)) {
        if (rdbuf()->open(name, mode))
            clear();
        else
            setstate(std::ios_base::failbit);
        return;
    }
    std::string leaf;
    // The folder stays open from here to the rename, so creating, renaming and removing the new
    // file act in one folder even if its path changes meanwhile.
    const int dir = open_folder(name, leaf);
    if (dir < 0) {
        setstate(std::ios_base::failbit);
        return;
    }
    struct stat info;
    const bool exists = ::fstatat(dir, leaf.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
        // A device or a FIFO is written as it is.
        const int fd = ::openat(dir, leaf.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
        const bool opened = fd >= 0 && open_descriptor(fd, mode, name);
        close_file(fd);
        close_file(dir);
        if (opened)
            clear();
        else
            setstate(std::ios_base::failbit);
        return;
    }
    std::string made;
    const int fd = create_in(dir, made);
    if (fd < 0) {
        close_file(dir);
        setstate(std::ios_base::failbit);
        return;
    }
    const std::size_t slash = name.rfind('/');
    const std::string shown = (slash == std::string::npos ? "" : name.substr(0, slash + 1)) + made;
    // Old text is copied just for an append over an existing regular file. The test of exists
    // comes before info is read, since a failed fstatat leaves info unset. The copy is complete
    // before the stream opens the file, so appended text follows it.
    const bool copied =
        !(mode & std::ios_base::app) || !exists || S_ISLNK(info.st_mode) || copy_existing(dir, leaf, fd);
    const bool opened = copied && open_descriptor(fd, mode, shown);
    close_file(fd);
    if (!opened) {
        ::unlinkat(dir, made.c_str(), 0);
        close_file(dir);
        setstate(std::ios_base::failbit);
        return;
    }
    // Ownership of dir passes to the object, and forget() closes it. These fields are set after
    // every step has succeeded, so a failed open leaves no rename due.
    folder = dir;
    target = leaf;
    temporary = made;
    clear();
}

void file::open_live(const std::string& name, std::ios_base::openmode mode)
{
    if (mode & std::ios_base::app) {
        std::string leaf;
        const int dir = open_folder(name, leaf);
        if (dir < 0) {
            setstate(std::ios_base::failbit);
            return;
        }
        // With O_NONBLOCK a FIFO that has no reader fails at once instead of waiting. A failure
        // here is not final: open() below then handles the name.
        const int fd = ::openat(dir, leaf.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        close_file(dir);
        struct stat info;
        // A file with a second hard link has st_nlink 2 and is not appended to in place; open()
        // copies it, and the other name keeps its old text.
        const bool own = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1;
        const bool opened = own && open_descriptor(fd, mode, name);
        close_file(fd);
        if (opened) {
            clear();
            return;
        }
    }
    open(name, mode);
    if (temporary.empty()) return;
    // Still open on the new file, which is now at the name.
    if (::renameat(folder, temporary.c_str(), folder, target.c_str()) != 0) {
        ::unlinkat(folder, temporary.c_str(), 0);
        // The filebuf is closed directly, because close() would try the rename again.
        rdbuf()->close();
        setstate(std::ios_base::failbit);
    }
    // With the names forgotten, a later close() just closes the file, which already has its final
    // name.
    forget();
}

void file::close()
{
    if (!rdbuf()->is_open()) {
        setstate(std::ios_base::failbit);
        return;
    }
    // A failure earlier in the stream's life still shows in fail(), so a file with a lost write is
    // not moved over the old one.
    const bool good = !fail() && rdbuf()->pubsync() == 0;
    // Closed even when the sync failed, so that the descriptor is released; the close can itself
    // report a write error, so the rename waits for its result.
    const bool closed = rdbuf()->close() != nullptr;
    if (!closed || !good) setstate(std::ios_base::failbit);
    if (temporary.empty()) return;
    if (!closed || !good || ::renameat(folder, temporary.c_str(), folder, target.c_str()) != 0) {
        ::unlinkat(folder, temporary.c_str(), 0);
        setstate(std::ios_base::failbit);
    }
    forget();
}

gzstreambuf::gzstreambuf() { reset_areas(); }

gzstreambuf::~gzstreambuf() { close(); }

void gzstreambuf::reset_areas()
{
    // Put area: the first 255 bytes, the last byte takes the character that overflows it. It has
    // room only while open for output, so that writes to any other buffer fail at once.
    char* end = (mode & std::ios_base::out) && file ? buffer + (bufferSize - 1) : buffer;
    setp(buffer, end);
    // The get area starts empty at buffer + 4, so the first read goes to underflow().
    setg(buffer + putback, buffer + putback, buffer + putback);
}

gzstreambuf* gzstreambuf::open(const std::string& name, std::ios_base::openmode openMode)
{
    if (is_open()) return nullptr;
    mode = static_cast<int>(openMode);
    // Just in and out count: out gives "wb", which starts the file anew even when app is set as
    // well.
    std::string text;
    if (openMode & std::ios_base::in) text += 'r';
    if (openMode & std::ios_base::out) text += 'w';
    text += 'b';
    std::error_code ec;
    if (std::filesystem::is_directory(name, ec)) return nullptr;  // zlib would open it and read nothing
    file = gzopen(name.c_str(), text.c_str());
    // Must follow gzopen, since the put area's size depends on both mode and file.
    reset_areas();
    return file ? this : nullptr;
}

gzstreambuf* gzstreambuf::close()
{
    if (!is_open()) return nullptr;
    // The bytes still in the buffer must reach zlib before gzclose, which knows nothing of them.
    // The two results are taken separately so that a failed flush still closes the file.
    const bool flushed = sync() == 0;
    const bool closed = gzclose(file) == Z_OK;
    file = nullptr;
    reset_areas();
    return flushed && closed ? this : nullptr;
}

// Needs an open file. On failure the put pointer stays, so the bytes are not counted as written.
int gzstreambuf::flush_buffer()
{
    const int count = static_cast<int>(pptr() - pbase());
    if (gzwrite(file, pbase(), static_cast<unsigned>(count)) != count) return -1;
    pbump(-count);
    return count;
}

int gzstreambuf::sync()
{
    // This hands the bytes to zlib, which may hold them back until gzclose; a sync does not mean
    // they are on disk.
    if (pptr() && pptr() > pbase() && flush_buffer() == -1) return -1;
    return 0;
}

gzstreambuf::int_type gzstreambuf::underflow()
{
    if (gptr() && gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (!(mode & std::ios_base::in) || !file) return traits_type::eof();

    // Up to 4 characters already read are kept in front of the new ones for putting back: none on
    // the first read, 4 after a full read of 252.
    const int kept = static_cast<int>(std::min<std::ptrdiff_t>(putback, gptr() - eback()));
    // The ranges can overlap, hence memmove: after a read of 2 bytes with 4 kept, bytes 2 to 5
    // move to 0 to 3.
    std::memmove(buffer + (putback - kept), gptr() - kept, static_cast<std::size_t>(kept));

    const int count = gzread(file, buffer + putback, bufferSize - putback);
    // End of data (0) and a read error (negative) both reach the stream as end of file.
    if (count <= 0) return traits_type::eof();

    setg(buffer + (putback - kept), buffer + putback, buffer + putback + count);
    return traits_type::to_int_type(*gptr());
}

gzstreambuf::int_type gzstreambuf::overflow(int_type c)
{
    if (!(mode & std::ios_base::out) || !file) return traits_type::eof();
    // With 255 characters waiting, c goes into the last byte and all 256 are written at once. An
    // eof argument adds nothing and just flushes.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    if (flush_buffer() == -1) return traits_type::eof();
    // If c is eof, success must still return something else, which not_eof provides.
    return traits_type::not_eof(c);
}

gzbase::gzbase() { init(&buf); }

gzbase::gzbase(const std::string& name, std::ios_base::openmode mode)
{
    // init() resets the stream state, so it has to run before open() can record a failure.
    init(&buf);
    open(name, mode);
}

// Closes the buffer itself, as gzbase::close() may set badbit, which throws when the stream's
// exceptions are turned on.
gzbase::~gzbase() { buf.close(); }

void gzbase::open(const std::string& name, std::ios_base::openmode mode)
{
    // A successful open does not clear earlier error bits, so a stream reused after a failure
    // needs clear().
    if (!buf.open(name, mode)) setstate(std::ios_base::badbit);
}

void gzbase::close()
{
    // Closing a stream that is not open is no error here, unlike in file::close().
    if (buf.is_open() && !buf.close()) setstate(std::ios_base::badbit);
}

// gzbase comes first among the bases, so buf is built before std::iostream receives its address.
gzfile::gzfile() : gzbase(), std::iostream(&buf) {}

// Opened after std::iostream is built: its init() would otherwise clear an open failure.
gzfile::gzfile(const std::string& name, std::ios_base::openmode mode) : gzbase(), std::iostream(&buf)
{
    open(name, mode);
}

bool read_gzip_file(const std::string& path, unsigned long long maxSize, std::string& text, std::string& reason,
                    bool* opened)
{
    text.clear();
    unsigned long long size = 0;
    const int fd = open_regular_file(path, maxSize, size, reason, opened);
    if (fd < 0) return false;
    // On success the gzFile owns fd and gzclose closes it; on failure fd is still ours to close.
    gzFile in = gzdopen(fd, "rb");
    if (!in) {
        ::close(fd);
        reason = "out of memory";
        return false;
    }
    char buffer[65536];
    for (;;) {
        const int count = gzread(in, buffer, sizeof buffer);
        if (count < 0) {
            int code = Z_OK;
            // zlib's message belongs to the open gzFile, so it is copied, and errno read, before
            // gzclose.
            const char* why = gzerror(in, &code);
            std::string detail = why ? why : "";
            // zlib puts the name it was opened by before its text: "<fd:6>: ", no name of the user's.
            if (detail.compare(0, 4, "<fd:") == 0 && detail.find(": ") != std::string::npos)
                detail.erase(0, detail.find(": ") + 2);
            // For example, "<fd:6>: incorrect data check" becomes "damaged compressed data
            // (incorrect data check)".
            reason = code == Z_ERRNO       ? std::string(std::strerror(errno))
                     : detail.empty()      ? std::string("damaged compressed data")
                                           : "damaged compressed data (" + detail + ")";
            gzclose(in);
            text.clear();
            return false;
        }
        if (count == 0) break;
        // Compressed data may stand for far more than the file's own size.
        if (text.size() + static_cast<std::size_t>(count) > maxSize) {
            reason = size_limit_text(maxSize) + " when decompressed";
            gzclose(in);
            text.clear();
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    gzclose(in);
    return true;
}

}  // namespace os
