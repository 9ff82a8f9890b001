#pragma once
// A regular file mapped into memory for reading once from start to end.
#include <string>

namespace os {

class mapped_file
{
public:
    // Maps path when it is a regular file of at most maxSize bytes; never blocks on a FIFO or device.
    mapped_file(const std::string& path, unsigned long long maxSize);
    ~mapped_file();
    mapped_file(const mapped_file&) = delete;
    mapped_file& operator=(const mapped_file&) = delete;

    bool is_open() const { return ok; }
    // False: the file could not be opened at all (else it was refused or could not be mapped).
    bool opened() const { return wasOpened; }
    // Why the file is not open.
    const std::string& reason() const { return why; }
    const char* begin() const { return data; }
    const char* end() const { return data + length; }
    // Gives the whole pages of a mapping between released and at back to the system, once there
    // are enough of them; returns the new start of the pages still held.
    static const char* release_before(const char* released, const char* at);

private:
    int fd = -1;
    const char* data = nullptr;
    unsigned long long length = 0;
    bool ok = false;
    bool wasOpened = false;
    std::string why;
};

}  // namespace os
