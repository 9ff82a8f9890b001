/*
 * Maps a file read-only for the object's lifetime; a reader moves forward and hands release_before
 * its previous result, so that pages already read can leave memory.
 */
#include "os/MappedFile.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "os/Files.hpp"

namespace os {

mapped_file::mapped_file(const std::string& path, unsigned long long maxSize)
{
    fd = open_regular_file(path, maxSize, length, why, &wasOpened);
    if (fd < 0) {
        length = 0;
        return;
    }
    // mmap rejects a zero length, so an empty file counts as open with begin() and end() both
    // null.
    if (length > 0) {
        void* at = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
        if (at == MAP_FAILED) {
            why = std::strerror(errno);
            length = 0;
            return;
        }
        data = static_cast<const char*>(at);
        ::madvise(at, length, MADV_SEQUENTIAL);
    }
    ok = true;
}

mapped_file::~mapped_file()
{
    if (data) ::munmap(const_cast<char*>(data), length);
    if (fd >= 0) ::close(fd);
}

const char* mapped_file::release_before(const char* released, const char* at)
{
    constexpr std::ptrdiff_t batch = std::ptrdiff_t(16) << 20;
    if (!released || at - released < batch) return released;
    static const std::uintptr_t page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto from = reinterpret_cast<std::uintptr_t>(released);
    // Rounded down, so the page that holds at stays: with 4096-byte pages, address 10000 gives
    // 8192.
    const auto upTo = reinterpret_cast<std::uintptr_t>(at) / page * page;
    if (upTo <= from) return released;
    ::madvise(reinterpret_cast<void*>(from), upTo - from, MADV_DONTNEED);
    return reinterpret_cast<const char*>(upTo);
}

}  // namespace os
