#pragma once
// File streams over UTF-8 names: a plain file stream and a gzip-compressed one (zlib).
#include <fstream>
#include <iostream>
#include <string>

struct gzFile_s;  // zlib's gzFile points to it; users of the streams need no zlib header

namespace os {

// A std::fstream opened by a UTF-8 name (passed to the file system as it is). Opened for output
// only, it writes a new file beside the name (with the file's text first when appending), which
// close, or the destructor, renames over the name: nothing is written through a link or another
// name of the file, and a stream that failed leaves the name as it was.
class file : public std::fstream
{
public:
    file() = default;
    file(const std::string& name, std::ios_base::openmode mode = std::ios_base::in | std::ios_base::out);
    ~file() override;
    file(const file&) = delete;
    file& operator=(const file&) = delete;

    void open(const std::string& name, std::ios_base::openmode mode = std::ios_base::in | std::ios_base::out);
    // Opens for output a file that others read while it is written (a program's output): it is at
    // its name at once, as a file of its own (a new one, or for appending the one there when it has
    // no other name and is no link, else a copy of it put in its place).
    void open_live(const std::string& name, std::ios_base::openmode mode);
    void close();

private:
    // Set while a new file is written: its folder's descriptor, the name and the new file's name in it.
    int folder = -1;
    std::string target, temporary;

    // Opens the filebuf on the file open as fd (its name may have been swapped since).
    bool open_descriptor(int fd, std::ios_base::openmode mode, const std::string& fallback);
    void forget();
};

// Stream buffer over a gzFile: one 256-byte buffer, for reading or for writing.
class gzstreambuf : public std::streambuf
{
public:
    gzstreambuf();
    ~gzstreambuf() override;
    gzstreambuf(const gzstreambuf&) = delete;
    gzstreambuf& operator=(const gzstreambuf&) = delete;

    gzstreambuf* open(const std::string& name, std::ios_base::openmode mode);
    gzstreambuf* close();
    bool is_open() const { return file != nullptr; }
    int flush_buffer();

protected:
    int sync() override;
    int_type underflow() override;
    int_type overflow(int_type c) override;

private:
    static constexpr int bufferSize = 256;
    static constexpr int putback = 4;

    void reset_areas();

    gzFile_s* file = nullptr;
    char buffer[bufferSize];
    int mode = 0;
};

// Owns the gzip buffer and binds the shared std::basic_ios to it.
class gzbase : virtual public std::basic_ios<char>
{
public:
    gzbase();
    gzbase(const std::string& name, std::ios_base::openmode mode);
    virtual ~gzbase();

    void open(const std::string& name, std::ios_base::openmode mode);
    void close();
    gzstreambuf* rdbuf() { return &buf; }

protected:
    gzstreambuf buf;
};

// Input and output stream over a gzip-compressed file; open failures show as badbit.
class gzfile : public gzbase, public std::iostream
{
public:
    gzfile();
    gzfile(const std::string& name, std::ios_base::openmode mode = std::ios_base::in);
    ~gzfile() override = default;

    gzstreambuf* rdbuf() { return gzbase::rdbuf(); }
};

// Reads a whole gzip-compressed regular file, decompressed to at most maxSize bytes (a file that is
// not compressed reads as it is). Never blocks; false with reason and opened as read_regular_file.
bool read_gzip_file(const std::string& path, unsigned long long maxSize, std::string& text, std::string& reason,
                    bool* opened = nullptr);

}  // namespace os
