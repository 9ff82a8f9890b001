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

// Copies the regular file at path (never through a link) to fd; a missing file copies nothing.
bool copy_existing(const std::string& path, int fd)
{
    const int in = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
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
        copied = write_some(fd, buffer, static_cast<unsigned long>(count)) == count;
    }
    ::close(in);
    return copied;
}

}  // namespace

file::file(const std::string& name, std::ios_base::openmode mode) { open(name, mode); }

file::~file() { close(); }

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
    struct stat info;
    const bool exists = ::lstat(name.c_str(), &info) == 0;
    const bool replaced = (mode & std::ios_base::out) && !(mode & std::ios_base::in) &&
                          (!exists || S_ISREG(info.st_mode) || S_ISLNK(info.st_mode));
    if (!replaced) {
        if (rdbuf()->open(name, mode))
            clear();
        else
            setstate(std::ios_base::failbit);
        return;
    }
    std::string made;
    const int fd = create_beside(name, made);
    if (fd < 0) {
        setstate(std::ios_base::failbit);
        return;
    }
    const bool copied = !(mode & std::ios_base::app) || !exists || S_ISLNK(info.st_mode) || copy_existing(name, fd);
    close_file(fd);
    if (!copied || !rdbuf()->open(made, mode)) {
        ::unlink(made.c_str());
        setstate(std::ios_base::failbit);
        return;
    }
    target = name;
    temporary = made;
    clear();
}

void file::open_live(const std::string& name, std::ios_base::openmode mode)
{
    struct stat info;
    const bool own = ::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1;
    if ((mode & std::ios_base::app) && own) {
        if (rdbuf()->open(name, mode))
            clear();
        else
            setstate(std::ios_base::failbit);
        return;
    }
    open(name, mode);
    if (temporary.empty()) return;
    // Still open on the new file, which is now at the name.
    if (!replace_file(temporary, target)) {
        rdbuf()->close();
        setstate(std::ios_base::failbit);
    }
    target.clear();
    temporary.clear();
}

void file::close()
{
    if (!rdbuf()->is_open()) {
        setstate(std::ios_base::failbit);
        return;
    }
    const bool good = !fail() && rdbuf()->pubsync() == 0;
    const bool closed = rdbuf()->close() != nullptr;
    if (!closed || !good) setstate(std::ios_base::failbit);
    if (temporary.empty()) return;
    if (!closed || !good || !replace_file(temporary, target)) {
        ::unlink(temporary.c_str());
        setstate(std::ios_base::failbit);
    }
    target.clear();
    temporary.clear();
}

gzstreambuf::gzstreambuf() { reset_areas(); }

gzstreambuf::~gzstreambuf() { close(); }

void gzstreambuf::reset_areas()
{
    // Put area: the first 255 bytes, the last byte takes the character that overflows it. It has
    // room only while open for output, so that writes to any other buffer fail at once.
    char* end = (mode & std::ios_base::out) && file ? buffer + (bufferSize - 1) : buffer;
    setp(buffer, end);
    setg(buffer + putback, buffer + putback, buffer + putback);
}

gzstreambuf* gzstreambuf::open(const std::string& name, std::ios_base::openmode openMode)
{
    if (is_open()) return nullptr;
    mode = static_cast<int>(openMode);
    std::string text;
    if (openMode & std::ios_base::in) text += 'r';
    if (openMode & std::ios_base::out) text += 'w';
    text += 'b';
    std::error_code ec;
    if (std::filesystem::is_directory(name, ec)) return nullptr;  // zlib would open it and read nothing
    file = gzopen(name.c_str(), text.c_str());
    reset_areas();
    return file ? this : nullptr;
}

gzstreambuf* gzstreambuf::close()
{
    if (!is_open()) return nullptr;
    const bool flushed = sync() == 0;
    const bool closed = gzclose(file) == Z_OK;
    file = nullptr;
    reset_areas();
    return flushed && closed ? this : nullptr;
}

int gzstreambuf::flush_buffer()
{
    const int count = static_cast<int>(pptr() - pbase());
    if (gzwrite(file, pbase(), static_cast<unsigned>(count)) != count) return -1;
    pbump(-count);
    return count;
}

int gzstreambuf::sync()
{
    if (pptr() && pptr() > pbase() && flush_buffer() == -1) return -1;
    return 0;
}

gzstreambuf::int_type gzstreambuf::underflow()
{
    if (gptr() && gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (!(mode & std::ios_base::in) || !file) return traits_type::eof();

    const int kept = static_cast<int>(std::min<std::ptrdiff_t>(putback, gptr() - eback()));
    std::memmove(buffer + (putback - kept), gptr() - kept, static_cast<std::size_t>(kept));

    const int count = gzread(file, buffer + putback, bufferSize - putback);
    if (count <= 0) return traits_type::eof();

    setg(buffer + (putback - kept), buffer + putback, buffer + putback + count);
    return traits_type::to_int_type(*gptr());
}

gzstreambuf::int_type gzstreambuf::overflow(int_type c)
{
    if (!(mode & std::ios_base::out) || !file) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    if (flush_buffer() == -1) return traits_type::eof();
    return traits_type::not_eof(c);
}

gzbase::gzbase() { init(&buf); }

gzbase::gzbase(const std::string& name, std::ios_base::openmode mode)
{
    init(&buf);
    open(name, mode);
}

gzbase::~gzbase() { buf.close(); }

void gzbase::open(const std::string& name, std::ios_base::openmode mode)
{
    if (!buf.open(name, mode)) setstate(std::ios_base::badbit);
}

void gzbase::close()
{
    if (buf.is_open() && !buf.close()) setstate(std::ios_base::badbit);
}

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
            const char* why = gzerror(in, &code);
            std::string detail = why ? why : "";
            // zlib puts the name it was opened by before its text: "<fd:6>: ", no name of the user's.
            if (detail.compare(0, 4, "<fd:") == 0 && detail.find(": ") != std::string::npos)
                detail.erase(0, detail.find(": ") + 2);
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
