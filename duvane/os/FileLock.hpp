#pragma once
// Exclusive advisory locks (flock) on a file, held by an open descriptor: the kernel releases a
// lock when its holder closes it or dies, so a killed process never leaves a case locked.
#include <string>

namespace os {

class file_lock
{
public:
    enum Result { Taken, Busy, Failed };

    file_lock() = default;
    ~file_lock() { release(); }
    file_lock(const file_lock&) = delete;
    file_lock& operator=(const file_lock&) = delete;

    // Takes the lock on path and on its folder without waiting, creating the file when missing. Taken: the file then
    // holds this process's id, and its folder is guarded (guard_folder) while the lock is held. Busy: another holder has it; holder is its process id (0 when it
    // has not written it yet). Failed: reason is the system's text.
    Result acquire(const std::string& path, long& holder, std::string& reason);
    void release();
    bool held() const { return fd >= 0; }

private:
    Result acquireFile(const std::string& path, long& holder, std::string& reason);

    int fd = -1;
    int folderFd = -1;   // the lock folder itself, locked as well: a lock file removed or renamed
                         // while held leaves the folder locked
    std::string folder;  // guarded while held
};

}  // namespace os
