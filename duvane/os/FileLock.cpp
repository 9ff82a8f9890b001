// Advisory locks over flock(2); descriptors are close-on-exec, so children never hold a lock.
#include "os/FileLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "os/Files.hpp"

namespace os {

namespace {

long read_holder(int fd)
{
    char text[32] = {};
    const ssize_t count = ::pread(fd, text, sizeof text - 1, 0);
    if (count <= 0) return 0;
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    return end != text && pid > 0 ? pid : 0;
}

}  // namespace

file_lock::Result file_lock::acquire(const std::string& path, long& holder, std::string& reason)
{
    holder = 0;
    if (fd >= 0) return Taken;
    // The folder's lock first: no remove or rename of a name below it undoes it.
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        reason = std::strerror(errno);
        return Failed;
    }
    if (::flock(dirFd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(dirFd);
        if (error != EWOULDBLOCK) {
            reason = std::strerror(error);
            return Failed;
        }
        const int named = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat info;
        if (named >= 0 && ::fstat(named, &info) == 0 && S_ISREG(info.st_mode))
            for (int i = 0; i < 20 && (holder = read_holder(named)) == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (named >= 0) ::close(named);
        return Busy;
    }
    const Result result = acquireFile(path, holder, reason);
    if (result == Taken)
        folderFd = dirFd;
    else
        ::close(dirFd);
    return result;
}

file_lock::Result file_lock::acquireFile(const std::string& path, long& holder, std::string& reason)
{
    // The lock is on the file the name holds when it is taken: a file replaced meanwhile, or one
    // with other names (a hard link into another case), is taken again.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int opened = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (opened < 0) {
            reason = errno == ELOOP ? "its lock file \"" + path + "\" is a symbolic link" : std::strerror(errno);
            return Failed;
        }
        struct stat info;
        if (::fstat(opened, &info) != 0 || !S_ISREG(info.st_mode)) {
            reason = "its lock file \"" + path + "\" is not a regular file";
            ::close(opened);
            return Failed;
        }
        if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK) {
                // The holder writes its id right after taking the lock: give it a moment to do so.
                for (int i = 0; i < 20 && (holder = read_holder(opened)) == 0; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                ::close(opened);
                return Busy;
            }
            ::close(opened);
            reason = std::strerror(error);
            return Failed;
        }
        struct stat named;
        const bool current = ::lstat(path.c_str(), &named) == 0 && named.st_dev == info.st_dev &&
                             named.st_ino == info.st_ino;
        if (current && info.st_nlink == 1) {
            const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
            // The id is a courtesy for the message of a second process; the lock does not depend on it.
            if (::ftruncate(opened, 0) == 0) {
                const ssize_t written = ::pwrite(opened, pid.data(), pid.size(), 0);
                (void)written;
            }
            fd = opened;
            const std::size_t slash = path.rfind('/');
            folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
            guard_folder(folder);
            return Taken;
        }
        if (current) {
            // Other names: a file of its own is put at the name while this one is held, so no other
            // process takes the name's lock meanwhile.
            std::string temporary;
            const int fresh = create_beside(path, temporary);
            if (fresh < 0 || !replace_file(temporary, path)) {
                reason = std::strerror(errno);
                if (fresh >= 0) ::close(fresh);
                ::close(opened);
                return Failed;
            }
            ::close(fresh);
        }
        ::close(opened);
    }
    reason = "its lock file \"" + path + "\" keeps being replaced";
    return Failed;
}

void file_lock::release()
{
    if (fd < 0) return;
    ::flock(fd, LOCK_UN);
    ::close(fd);
    fd = -1;
    if (folderFd >= 0) {
        ::flock(folderFd, LOCK_UN);
        ::close(folderFd);
        folderFd = -1;
    }
    release_folder(folder);
    folder.clear();
}

}  // namespace os
