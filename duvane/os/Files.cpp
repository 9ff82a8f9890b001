// Paths, files and directories over std::filesystem; every file-system error becomes a result.
#include "os/Files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <atomic>
#include <cstdio>
#include <random>
#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "os/FileStream.hpp"
#include "runtime/MessageStream.hpp"

namespace fs = std::filesystem;

namespace os {

namespace {

std::string in_quotes(const std::string& name) { return "\"" + name + "\""; }

// Separators are '/' here: normalise without changing any other character.
void normalise(std::string& path) { fix_path(path, '/', '/'); }

constexpr std::size_t writePiece = 104857600;

}  // namespace

namespace {

struct Guard
{
    std::string root;  // absolute, without a trailing separator
    int fd;
    int count;
};

std::mutex guardsLock;
std::vector<Guard> guards;

std::string absolute_normal(const std::string& path)
{
    std::error_code ec;
    std::string text = fs::absolute(path.empty() ? "." : path, ec).lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

// The guard holding path below its folder: the folder's descriptor (a copy) and its name, the parts
// of path below it in relative; -1 when no guarded folder holds path.
int guarding(const std::string& path, std::string& root, std::string& relative)
{
    const std::string full = absolute_normal(path);
    std::lock_guard<std::mutex> lock(guardsLock);
    for (const auto& guard : guards) {
        const std::string& at = guard.root;
        const bool below = at == "/" ? full.size() > 1
                                     : full.size() > at.size() + 1 && full.compare(0, at.size(), at) == 0 &&
                                           full[at.size()] == '/';
        if (!below) continue;
        root = at;
        relative = full.substr(at == "/" ? 1 : at.size() + 1);
        return ::fcntl(guard.fd, F_DUPFD_CLOEXEC, 0);
    }
    return -1;
}

std::deque<std::string> split_parts(const std::string& text)
{
    std::deque<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Walks from the guarded folder open as rootFd (named root) down the folders of parts, each opened
// below the last without following it; a link is read and what it names walked instead, as long as
// that stays below root. The last folder's descriptor, or -1 with errno set; link then names a link
// that leads out of root (errno ELOOP).
int walk_down(int rootFd, const std::string& root, std::deque<std::string> parts, bool create, std::string& link)
{
    std::vector<int> stack{rootFd};
    std::vector<std::string> names{root};
    const auto shown = [&] {
        std::string text;
        for (const auto& name : names) text += (text.empty() || text.back() == '/' ? "" : "/") + name;
        return text;
    };
    const auto unwind = [&](int error) {
        for (int fd : stack) ::close(fd);
        errno = error;
        return -1;
    };
    int links = 0, swaps = 0;
    std::string firstLink;  // a ".." that leaves root is named as the first link met
    while (!parts.empty()) {
        const std::string part = parts.front();
        parts.pop_front();
        if (part == ".") continue;
        if (part == "..") {
            if (stack.size() == 1) {
                link = firstLink.empty() ? shown() + "/.." : firstLink;
                return unwind(ELOOP);
            }
            ::close(stack.back());
            stack.pop_back();
            names.pop_back();
            continue;
        }
        const int at = stack.back();
        int next = ::openat(at, part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT && create) {
            if (::mkdirat(at, part.c_str(), 0777) != 0 && errno != EEXIST) return unwind(errno);
            next = ::openat(at, part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (next >= 0) {
            stack.push_back(next);
            names.push_back(part);
            continue;
        }
        const int error = errno;
        const std::string named = shown() + "/" + part;
        struct stat info;
        const bool seen = ::fstatat(at, part.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
        if (!seen || !S_ISLNK(info.st_mode)) {
            // A folder again after the open met a link: swapped meanwhile, looked at once more.
            if (seen && (error == ENOTDIR || error == ELOOP) && S_ISDIR(info.st_mode) && ++swaps <= 100) {
                parts.push_front(part);
                continue;
            }
            if (swaps > 100) link = named;
            return unwind(swaps > 100 ? ELOOP : error);
        }
        char target[4096];
        const ssize_t length = ::readlinkat(at, part.c_str(), target, sizeof target - 1);
        if (length <= 0 || ++links > 40) {
            link = named;
            return unwind(ELOOP);
        }
        const std::string to(target, static_cast<std::size_t>(length));
        if (to[0] == '/') {
            // Leads to an absolute name: walked from the root again when it lies below it.
            const std::string full = fs::path(to).lexically_normal().string();
            const bool below = full == root || (full.size() > root.size() &&
                                                full.compare(0, root.size(), root) == 0 && full[root.size()] == '/');
            if (!below) {
                link = named;
                return unwind(ELOOP);
            }
            while (stack.size() > 1) {
                ::close(stack.back());
                stack.pop_back();
                names.pop_back();
            }
            const std::deque<std::string> inner = split_parts(full.substr(root.size()));
            parts.insert(parts.begin(), inner.begin(), inner.end());
        } else {
            const std::deque<std::string> inner = split_parts(to);
            parts.insert(parts.begin(), inner.begin(), inner.end());
        }
        if (firstLink.empty()) firstLink = named;
    }
    link.clear();
    const int last = stack.back();
    stack.pop_back();
    for (int fd : stack) ::close(fd);
    return last;
}

}  // namespace

void guard_folder(const std::string& dir)
{
    const std::string root = absolute_normal(dir);
    std::lock_guard<std::mutex> lock(guardsLock);
    for (auto& guard : guards)
        if (guard.root == root) {
            ++guard.count;
            return;
        }
    const int fd = ::open(root.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    guards.push_back({root, fd, 1});
}

void release_folder(const std::string& dir)
{
    const std::string root = absolute_normal(dir);
    std::lock_guard<std::mutex> lock(guardsLock);
    for (auto it = guards.begin(); it != guards.end(); ++it)
        if (it->root == root) {
            if (--it->count > 0) return;
            if (it->fd >= 0) ::close(it->fd);
            guards.erase(it);
            return;
        }
}

int open_folder(const std::string& path, std::string& leaf, bool create)
{
    std::string bare = path;
    while (bare.size() > 1 && bare.back() == '/') bare.pop_back();
    const std::size_t slash = bare.rfind('/');
    leaf = slash == std::string::npos ? bare : bare.substr(slash + 1);
    std::string root, relative;
    const int rootFd = guarding(bare, root, relative);
    if (rootFd < 0) {
        // Not below a guarded folder: by name, as the system resolves it.
        const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : bare.substr(0, slash);
        if (create) {
            std::error_code ec;
            fs::create_directories(dir, ec);  // a failure shows in the open
        }
        return ::open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    std::deque<std::string> parts = split_parts(relative);
    leaf = parts.back();
    parts.pop_back();
    std::string link;
    const int fd = walk_down(rootFd, root, parts, create, link);
    if (fd < 0 && !link.empty()) {
        Error(nullptr) << "The file " << in_quotes(path) << " is not written: " << in_quotes(link)
                       << " is a symbolic link that leads out of the case folder " << in_quotes(root) << ".";
        errno = ELOOP;
    }
    return fd;
}

namespace {

// A folder open for the *at calls and the name of an entry in it.
struct Folder
{
    int fd = -1;
    std::string leaf;
    Folder() = default;
    Folder(const std::string& path, bool create = false) { fd = open_folder(path, leaf, create); }
    ~Folder()
    {
        if (fd >= 0) ::close(fd);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
};

}  // namespace

std::string& fix_path(std::string& path, char from, char to)
{
    std::replace(path.begin(), path.end(), from, to);
    const bool leadingSlash = !path.empty() && path[0] == '/';

    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(to, start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (!part.empty() && part != ".") parts.push_back(part);
        start = end + 1;
    }

    std::size_t i = 1;
    while (i < parts.size()) {
        if (parts[i] == ".." && parts[i - 1] != "..") {
            parts.erase(parts.begin() + (i - 1), parts.begin() + (i + 1));
            i = std::max<std::size_t>(i - 1, 1);
        } else {
            ++i;
        }
    }

    std::string result = leadingSlash ? "/" : "";
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k) result += to;
        result += parts[k];
    }
    path = result;
    return path;
}

bool is_absolute(std::string path) { return fs::path(path).has_root_directory(); }

bool abs_path(void*, const std::string& path, std::string& out)
{
    if (is_absolute(path)) {
        out = path;
        return true;
    }
    std::error_code ec;
    fs::path resolved = fs::canonical(path, ec);
    if (ec) return false;
    out = resolved.string();
    return true;
}

std::string basename(void*, std::string path) { return fs::path(path).filename().string(); }

bool path_exists(std::string path)
{
    std::error_code ec;
    return fs::exists(path, ec);
}

bool entry_exists(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

bool is_link(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool list_names(const std::string& dir, std::vector<std::string>& names)
{
    names.clear();
    DIR* stream = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!stream) return false;
    while (const dirent* entry = ::readdir(stream)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(stream);
    return true;
}

bool is_directory(std::string path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

unsigned long long file_size(std::string path)
{
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

long long modification_time(std::string path)
{
    // Seconds of the system's file clock (the Unix epoch), so values compare across runs.
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return 0;
    return static_cast<long long>(info.st_mtim.tv_sec);
}

bool truncate(std::string path, unsigned long long size)
{
    std::error_code ec;
    fs::resize_file(path, size, ec);
    return !ec;
}

bool create_directory(void* session, std::string path)
{
    const Folder folder(path);
    bool made = folder.fd >= 0 && ::mkdirat(folder.fd, folder.leaf.c_str(), 0777) == 0;
    struct stat info;
    // A folder there already (or a link to one) is no failure, only not made.
    const bool failed = !made && (folder.fd < 0 || errno != EEXIST ||
                                  ::fstatat(folder.fd, folder.leaf.c_str(), &info, 0) != 0 || !S_ISDIR(info.st_mode));
    if (failed) Warning(session) << "Failed to create directory " << in_quotes(path);
    return made;
}

bool change_directory(void* session, std::string path)
{
    std::error_code ec;
    fs::current_path(path, ec);
    if (ec) Error(session) << "Unable to change directory to " << in_quotes(path) << ".";
    return !ec;
}

bool remove_directory(void* session, std::string path)
{
    std::error_code ec;
    bool removed = fs::remove(path, ec);
    if (ec) Error(session) << "Unable to remove directory " << in_quotes(path) << ".";
    return removed && !ec;
}

bool remove_file(void*, const std::string& path)
{
    const Folder folder(path);
    if (folder.fd < 0) return false;
    if (::unlinkat(folder.fd, folder.leaf.c_str(), 0) == 0) return true;
    // An empty folder is removed as well.
    return (errno == EISDIR || errno == EPERM) && ::unlinkat(folder.fd, folder.leaf.c_str(), AT_REMOVEDIR) == 0;
}

bool rename_file(void* session, const std::string& from, const std::string& to)
{
    const Folder source(from), target(to);
    const bool renamed = source.fd >= 0 && target.fd >= 0 &&
                         ::renameat(source.fd, source.leaf.c_str(), target.fd, target.leaf.c_str()) == 0;
    if (!renamed) Error(session) << "Failed to rename file " << in_quotes(from) << " to " << in_quotes(to);
    return renamed;
}

int claim_directory(const std::string& path, std::string& reason)
{
    if (::mkdir(path.c_str(), 0777) == 0) return 1;
    if (errno == EEXIST) return 0;
    reason = std::strerror(errno);
    return -1;
}

bool readable_file(const std::string& path, std::string& reason, unsigned long long maxSize, bool* opened)
{
    unsigned long long size = 0;
    const int fd = open_regular_file(path, maxSize, size, reason, opened);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::string size_limit_text(unsigned long long maxSize)
{
    const unsigned long long MB = 1048576, GB = 1024 * MB;
    if (maxSize > 0 && maxSize % GB == 0) return "larger than " + std::to_string(maxSize / GB) + " GB";
    if (maxSize > 0 && maxSize % MB == 0) return "larger than " + std::to_string(maxSize / MB) + " MB";
    return "larger than " + std::to_string(maxSize) + " bytes";
}

int open_regular_file(const std::string& path, unsigned long long maxSize, unsigned long long& size,
                      std::string& reason, bool* opened)
{
    if (opened) *opened = false;
    // Not blocking: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        reason = std::strerror(errno);
        return -1;
    }
    if (opened) *opened = true;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = "not a regular file";
        ::close(fd);
        return -1;
    }
    size = static_cast<unsigned long long>(info.st_size);
    if (size > maxSize) {
        reason = size_limit_text(maxSize);
        ::close(fd);
        return -1;
    }
    return fd;
}

bool read_regular_file(const std::string& path, unsigned long long maxSize, std::string& text, std::string& reason,
                       bool* opened)
{
    text.clear();
    unsigned long long size = 0;
    const int fd = open_regular_file(path, maxSize, size, reason, opened);
    if (fd < 0) return false;
    // A file that grows while it is read stops at the limit as well.
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            reason = std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (count == 0) break;
        if (text.size() + static_cast<std::size_t>(count) > maxSize) {
            reason = size_limit_text(maxSize);
            text.clear();
            ::close(fd);
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return true;
}

bool claim_file(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

namespace {

// Writes all of data to fd; false with errno set when the system refuses a piece.
bool write_all(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t count = ::write(fd, data, std::min(size, writePiece));
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

// A file being written: a new file beside its name, or (a device such as /dev/full) the entry itself.
struct Writing
{
    Folder folder;
    int fd = -1;
    std::string temporary;  // the new file's name in folder, empty when written in place
};

// Starts writing path (its folders made when parents); false with errno set. A directory at path
// is refused (EISDIR).
bool begin_write(const std::string& path, Writing& writing, bool parents = false)
{
    Folder& folder = writing.folder;
    folder.fd = open_folder(path, folder.leaf, parents);
    if (folder.fd < 0) return false;
    struct stat info;
    if (::fstatat(folder.fd, folder.leaf.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(info.st_mode)) {
            errno = EISDIR;
            return false;
        }
        // Not a file that can be replaced (a device, a FIFO): written as it is.
        if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
            writing.fd = ::openat(folder.fd, folder.leaf.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
            return writing.fd >= 0;
        }
    }
    writing.fd = create_in(folder.fd, writing.temporary);
    return writing.fd >= 0;
}

// Ends a write begun by begin_write: the new file is moved over the name, or on failure removed
// (the file at the name then stays as it was). The reason is reported once.
bool finish_write(void* session, Writing& writing, bool written, int error, const std::string& path, const char* what)
{
    // Space is often claimed only when the data reach the disk: the close tells.
    if (::close(writing.fd) != 0 && written) {
        written = false;
        error = errno;
    }
    writing.fd = -1;
    const int dir = writing.folder.fd;
    if (written && !writing.temporary.empty() &&
        ::renameat(dir, writing.temporary.c_str(), dir, writing.folder.leaf.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written && !writing.temporary.empty()) ::unlinkat(dir, writing.temporary.c_str(), 0);
    if (written) return true;
    Error(session) << what << in_quotes(path) << ": " << std::strerror(error) << ".";
    return false;
}

}  // namespace

int create_in(int dir, std::string& name)
{
    static std::atomic<unsigned> counter{0};
    static const unsigned long long seed = std::random_device{}() * 4294967296ull + std::random_device{}();
    for (int attempt = 0; attempt < 100; ++attempt) {
        char text[64];
        std::snprintf(text, sizeof text, ".duvane-%ld-%u-%llx.tmp", static_cast<long>(::getpid()), counter++,
                      (seed * (attempt + 1)) & 0xffffffull);
        name = text;
        const int fd = ::openat(dir, text, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    const int error = errno;
    name.clear();
    errno = error;
    return -1;
}

int create_beside(const std::string& path, std::string& temporary)
{
    temporary.clear();
    const Folder folder(path);
    if (folder.fd < 0) return -1;
    std::string name;
    const int fd = create_in(folder.fd, name);
    if (fd < 0) return -1;
    const std::size_t slash = path.rfind('/');
    temporary = (slash == std::string::npos ? "" : path.substr(0, slash + 1)) + name;
    return fd;
}

bool replace_file(const std::string& temporary, const std::string& path)
{
    const Folder from(temporary), to(path);
    if (from.fd >= 0 && to.fd >= 0 && ::renameat(from.fd, from.leaf.c_str(), to.fd, to.leaf.c_str()) == 0)
        return true;
    const int error = errno;
    if (from.fd >= 0) ::unlinkat(from.fd, from.leaf.c_str(), 0);
    errno = error;
    return false;
}

bool init_file(void* session, std::string path, std::string text)
{
    normalise(path);
    std::string root, relative;
    const int guarded = guarding(path, root, relative);
    if (guarded >= 0) {
        ::close(guarded);  // below a guarded folder its folders are made on the walk down
    } else {
        for (std::size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
            std::string prefix = path.substr(0, pos + 1);
            if (!path_exists(prefix) && !create_directory(session, prefix)) return false;
        }
    }
    // Its folders are made again as the file is begun: the guard may be released meanwhile (a job
    // ending on another thread).
    Writing writing;
    if (!begin_write(path, writing, true)) {
        Error(session) << "Failed to create file " << in_quotes(path) << ": " << std::strerror(errno) << ".";
        return false;
    }
    const bool written = write_all(writing.fd, text.data(), text.size());
    return finish_write(session, writing, written, errno, path, "Failed to write file ");
}

bool copy_file(void* session, std::string from, std::string to)
{
    normalise(from);
    normalise(to);
    Info(session) << "Copying file " << in_quotes(from) << " to " << in_quotes(to) << " ... ";
    // A file copied onto itself stays as it is.
    std::error_code same;
    if (fs::is_regular_file(from, same) && fs::equivalent(from, to, same)) return true;
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        Error(session) << "Failed to open file " << in_quotes(from) << ": " << std::strerror(errno) << ".";
        return false;
    }
    Writing writing;
    if (!begin_write(to, writing)) {
        Error(session) << "Failed to open file " << in_quotes(to) << ": " << std::strerror(errno) << ".";
        ::close(in);
        return false;
    }
    char buffer[65536];
    bool written = true;
    int error = 0;
    for (;;) {
        const ssize_t count = ::read(in, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            if (count < 0) {
                written = false;
                error = errno;
            }
            break;
        }
        if (!write_all(writing.fd, buffer, static_cast<std::size_t>(count))) {
            written = false;
            error = errno;
            break;
        }
    }
    ::close(in);
    const std::string what = "Failed to copy file " + in_quotes(from) + " to ";
    return finish_write(session, writing, written, error, to, what.c_str());
}

int open_log(const std::string& path, std::string& reason)
{
    const Folder folder(path);
    const int fd = folder.fd < 0 ? -1
                                 : ::openat(folder.fd, folder.leaf.c_str(),
                                            O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
        return -1;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1) {
        reason = info.st_nlink != 1 ? "the file has other names (a hard link)" : "not a regular file";
        ::close(fd);
        return -1;
    }
    return fd;
}

long write_some(int fd, const char* data, unsigned long size)
{
    for (;;) {
        const ssize_t count = ::write(fd, data, size);
        if (count >= 0 || errno != EINTR) return static_cast<long>(count);
    }
}

void close_file(int fd)
{
    if (fd >= 0) ::close(fd);
}

bool move_file(const std::string& from, const std::string& to)
{
    const Folder source(from), target(to);
    if (source.fd < 0 || target.fd < 0) return false;
    const char* const fromName = source.leaf.c_str();
    const char* const toName = target.leaf.c_str();
    if (::renameat(source.fd, fromName, target.fd, toName) == 0) return true;
    struct stat info;
    if (errno != EXDEV || ::fstatat(source.fd, fromName, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
        return false;
    // Another file system: a copy made beside the name (never through what lies there), and only
    // one of the two kept when something fails.
    const int in = ::openat(source.fd, fromName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0) return false;
    std::string temporary;
    const int out = create_in(target.fd, temporary);
    bool copied = out >= 0;
    char buffer[65536];
    while (copied) {
        const ssize_t count = ::read(in, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) copied = false;
        if (count <= 0) break;
        copied = write_all(out, buffer, static_cast<std::size_t>(count));
    }
    ::close(in);
    if (out >= 0 && ::close(out) != 0) copied = false;
    if (!copied) {
        if (!temporary.empty()) ::unlinkat(target.fd, temporary.c_str(), 0);
        return false;
    }
    if (::renameat(target.fd, temporary.c_str(), target.fd, toName) != 0) {
        ::unlinkat(target.fd, temporary.c_str(), 0);
        return false;
    }
    if (::unlinkat(source.fd, fromName, 0) == 0) return true;
    ::unlinkat(target.fd, toName, 0);
    return false;
}

bool copy_files(void* session, std::string fromDir, std::string toDir, bool recursive)
{
    std::error_code ec;
    fs::directory_iterator it(fromDir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::error_code typeEc;
        // Links to directories are not followed: a link to an ancestor would never end.
        if (recursive && entry.is_directory(typeEc) && !entry.is_symlink(typeEc)) {
            std::string target = (fs::path(toDir) / entry.path().filename()).string();
            if (!create_directory(session, target)) return false;
            if (!copy_files(session, entry.path().string(), target, true)) return false;
        } else if (entry.is_regular_file(typeEc)) {
            if (!copy_file(session, entry.path().string(), (fs::path(toDir) / entry.path().filename()).string()))
                return false;
        }
    }
    return !ec;
}

bool list_files(void*, std::string dir, std::vector<std::string>& out, bool files, bool dirs, bool recursive)
{
    out.clear();
    std::error_code ec;
    const fs::path base(dir);
    // Entry paths are built as base / name, so the relative name follows base and one separator.
    const std::size_t skip = dir.size() + (!dir.empty() && dir.back() == '/' ? 0 : 1);
    auto listed = [&](const fs::directory_entry& entry) {
        std::error_code typeEc;
        if ((files && entry.is_regular_file(typeEc)) || (dirs && entry.is_directory(typeEc)))
            out.push_back(entry.path().string().substr(skip));
    };
    if (recursive) {
        fs::recursive_directory_iterator it(base, ec), end;
        for (; !ec && it != end; it.increment(ec)) listed(*it);
    } else {
        fs::directory_iterator it(base, ec), end;
        for (; !ec && it != end; it.increment(ec)) listed(*it);
    }
    return !ec;
}

namespace {

// The nearest existing entry at or above path, "." for a relative path with none.
std::string existing_ancestor(const std::string& path)
{
    fs::path at = path.empty() ? fs::path(".") : fs::path(path);
    std::error_code ec;
    while (!fs::exists(at, ec)) {
        if (!at.has_relative_path()) break;
        at = at.parent_path();
        if (at.empty()) return ".";
    }
    return at.string();
}

}  // namespace

bool file_system_full(const std::string& path, std::string& reason)
{
    struct statvfs info;
    if (::statvfs(existing_ancestor(path).c_str(), &info) != 0) return false;
    // Root may use the blocks kept back for it, and OpenFOAM's programs run as the same user.
    const bool root = ::geteuid() == 0;
    const unsigned long long blocks = root ? info.f_bfree : info.f_bavail;
    const unsigned long long files = root ? info.f_ffree : info.f_favail;
    const bool full = blocks * info.f_frsize < fullMargin || (info.f_files > 0 && files == 0);
    if (full) reason = std::strerror(ENOSPC);
    return full;
}

unsigned long max_name_length(const std::string& dir)
{
    const long length = ::pathconf(existing_ancestor(dir).c_str(), _PC_NAME_MAX);
    return length > 0 ? static_cast<unsigned long>(length) : 255;
}

namespace {

// The files standard output and error go to, as (device, inode) pairs.
std::vector<std::pair<dev_t, ino_t>> output_files()
{
    std::vector<std::pair<dev_t, ino_t>> found;
    for (int fd : {1, 2}) {
        struct stat info;
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) found.emplace_back(info.st_dev, info.st_ino);
    }
    return found;
}

struct CleanWalk
{
    const std::vector<std::string>& keep;
    std::vector<std::pair<dev_t, ino_t>> outputs;
    std::vector<std::string>* removed;
    std::vector<std::string>* failed;
    bool complete = true;

    void failure(const std::string& full)
    {
        complete = false;
        if (failed) failed->push_back(full);
    }

    // Empties the directory open as fd (shown as prefix, ending in '/'). Each entry is reached from
    // its folder's descriptor and a folder is entered only when it is no link at that moment, so
    // nothing swapped in meanwhile is followed. False when something below could not be removed.
    bool clean(int fd, const std::string& prefix)
    {
        // Read the directory whole first: removing entries while reading it is left undefined.
        std::vector<std::string> names;
        const int listed = ::dup(fd);
        DIR* stream = listed >= 0 ? ::fdopendir(listed) : nullptr;
        if (!stream) {
            if (listed >= 0) ::close(listed);
            failure(prefix.substr(0, prefix.size() - 1));
            return false;
        }
        ::rewinddir(stream);
        while (const dirent* entry = ::readdir(stream)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        ::closedir(stream);

        bool whole = true;
        for (const auto& name : names) {
            const std::string full = prefix + name;
            if (std::find(keep.begin(), keep.end(), full) != keep.end()) continue;
            struct stat info;
            if (::fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
            if (std::find(outputs.begin(), outputs.end(), std::make_pair(info.st_dev, info.st_ino)) != outputs.end())
                continue;
            if (S_ISDIR(info.st_mode)) {
                const int sub = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                struct stat opened;
                if (sub < 0 || ::fstat(sub, &opened) != 0 || opened.st_dev != info.st_dev ||
                    opened.st_ino != info.st_ino) {
                    // Replaced since it was looked at (by a link, say): left alone.
                    if (sub >= 0) ::close(sub);
                    if (sub < 0 && errno != ELOOP && errno != ENOTDIR && errno != ENOENT) {
                        failure(full);
                        whole = false;
                    }
                    continue;
                }
                const bool emptied = clean(sub, full + "/");
                ::close(sub);
                // A folder whose entries stay is named by them, not by itself.
                if (!emptied) {
                    whole = false;
                } else if (::unlinkat(fd, name.c_str(), AT_REMOVEDIR) == 0) {
                    if (removed) removed->push_back(full);
                } else if (errno != ENOTEMPTY && errno != EEXIST && errno != ENOENT) {
                    failure(full);
                    whole = false;
                }
                continue;
            }
            // A file or a link, removed as it is: what a link leads to is never touched.
            if (::unlinkat(fd, name.c_str(), 0) == 0) {
                if (removed) removed->push_back(full);
            } else if (errno != ENOENT) {
                failure(full);
                whole = false;
            }
        }
        return whole;
    }
};

}  // namespace

bool clean_path(void* session, std::string dir, const std::vector<std::string>& keep,
                std::vector<std::string>* removed, std::vector<std::string>* failed)
{
    struct stat info;
    std::string bare = dir;
    while (bare.size() > 1 && bare.back() == '/') bare.pop_back();
    if (::lstat(bare.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        Error(session) << "The folder " << in_quotes(dir) << " is a symbolic link: nothing is deleted through it.";
        return false;
    }
    const int fd = ::open(bare.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    CleanWalk walk{keep, output_files(), removed, failed};
    walk.clean(fd, !dir.empty() && dir.back() == '/' ? dir : dir + "/");
    ::close(fd);
    return walk.complete;
}

std::string find_link(const std::string& root, const std::string& relative, bool outsideOnly)
{
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(fs::absolute(root.empty() ? "." : root, ec), ec);
    fs::path current = base;  // where the walk is, links resolved
    std::string shown = root.empty() ? "." : root;
    for (const auto& part : fs::path(relative).lexically_normal()) {
        if (part.empty() || part == "." || part == "/") continue;
        shown += (shown.back() == '/' ? "" : "/") + part.string();
        if (part == "..") return shown;
        current /= part;
        struct stat info;
        if (::lstat(current.c_str(), &info) != 0) return "";
        if (!S_ISLNK(info.st_mode)) continue;
        if (!outsideOnly) return shown;
        const fs::path target = fs::canonical(current, ec);
        if (ec) return shown;
        const fs::path inside = target.lexically_relative(base);
        if (inside.empty() || *inside.begin() == "..") return shown;
        current = target;
    }
    return "";
}

}  // namespace os

namespace os {

namespace {

struct OwnWalk
{
    std::string root;  // as given, for the names shown
    std::string real;  // resolved, for the test of where a link leads
    bool unshare;
    TreeWalk& walk;
    const std::vector<std::string>& strict;

    bool strict_at(const std::string& relative) const
    {
        return std::any_of(strict.begin(), strict.end(), [&](const std::string& folder) {
            return relative == folder || (relative.size() > folder.size() &&
                                          relative.compare(0, folder.size(), folder) == 0 && relative[folder.size()] == '/');
        });
    }

    // A link at relative: refused when strict or when it leads out of root.
    bool link_at(const std::string& relative, bool strict)
    {
        std::string target;
        const bool out = leads_out(relative, target);
        if (!strict && !out) return true;
        walk.link = root + "/" + relative;
        walk.target = target;
        return false;
    }

    bool inside(const std::string& full) const
    {
        return full == real || (full.size() > real.size() && full.compare(0, real.size(), real) == 0 &&
                                (real == "/" || full[real.size()] == '/'));
    }

    // Whether the link at relative leads out of root (or nowhere), with where it leads in target.
    bool leads_out(const std::string& relative, std::string& target) const
    {
        const std::string full = root + "/" + relative;
        char resolved[PATH_MAX];
        if (!::realpath(full.c_str(), resolved)) {
            char text[4096];
            const ssize_t length = ::readlink(full.c_str(), text, sizeof text - 1);
            target = length > 0 ? std::string(text, static_cast<std::size_t>(length)) : "";
            return true;
        }
        target = resolved;
        return !inside(target);
    }

    // A copy of the file name of folder fd put over its name; false with walk.failed set.
    bool own_copy(int fd, const std::string& name, const struct stat& info, const std::string& shown)
    {
        const int in = ::openat(fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat opened;
        if (in < 0 || ::fstat(in, &opened) != 0 || opened.st_ino != info.st_ino || opened.st_dev != info.st_dev) {
            // Gone or replaced since it was looked at: nothing of it is shared any more by this name.
            if (in >= 0) ::close(in);
            return in >= 0 || errno == ENOENT || errno == ELOOP;
        }
        std::string temporary;
        const int out = create_in(fd, temporary);
        bool copied = out >= 0;
        int error = copied ? 0 : errno;
        char buffer[65536];
        while (copied) {
            const ssize_t count = ::read(in, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) {
                if (count < 0) copied = false, error = errno;
                break;
            }
            if (!write_all(out, buffer, static_cast<std::size_t>(count))) copied = false, error = errno;
        }
        ::close(in);
        if (copied) {
            const struct timespec times[2] = {info.st_atim, info.st_mtim};
            ::fchmod(out, info.st_mode & 07777);
            ::futimens(out, times);
        }
        if (out >= 0 && ::close(out) != 0 && copied) copied = false, error = errno;
        if (copied && ::renameat(fd, temporary.c_str(), fd, name.c_str()) != 0) copied = false, error = errno;
        if (!copied) {
            if (!temporary.empty()) ::unlinkat(fd, temporary.c_str(), 0);
            walk.failed = in_quotes(shown) + ": " + std::strerror(error);
            return false;
        }
        walk.unshared.push_back(shown);
        return true;
    }

    // The entry name of folder fd, at relative below root; strict when any link there is refused.
    bool visit(int fd, const std::string& name, const std::string& relative, bool strict)
    {
        strict = strict || strict_at(relative);
        struct stat info;
        if (::fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return true;
        const std::string shown = root + "/" + relative;
        if (S_ISLNK(info.st_mode)) return link_at(relative, strict);
        if (S_ISREG(info.st_mode)) return !unshare || info.st_nlink <= 1 || own_copy(fd, name, info, shown);
        if (!S_ISDIR(info.st_mode)) return true;
        const int sub = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0) {
            // Swapped for a link meanwhile: taken as that link; gone or unreadable: nothing to walk.
            const bool swapped = (errno == ELOOP || errno == ENOTDIR) &&
                                 ::fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
            return !swapped || link_at(relative, strict);
        }
        std::vector<std::string> names;
        const int listed = ::dup(sub);
        DIR* stream = listed >= 0 ? ::fdopendir(listed) : nullptr;
        if (!stream && listed >= 0) ::close(listed);
        while (const dirent* entry = stream ? ::readdir(stream) : nullptr) {
            const std::string each = entry->d_name;
            if (each != "." && each != "..") names.push_back(each);
        }
        if (stream) ::closedir(stream);
        bool whole = true;
        for (const auto& each : names)
            if (!(whole = visit(sub, each, relative + "/" + each, strict))) break;
        ::close(sub);
        return whole;
    }
};

}  // namespace

bool own_tree(const std::string& root, const std::vector<std::string>& entries,
              const std::vector<std::string>& strict, bool unshare, TreeWalk& walk)
{
    walk = TreeWalk();
    std::string bare = root.empty() ? "." : root;
    while (bare.size() > 1 && bare.back() == '/') bare.pop_back();
    char resolved[PATH_MAX];
    if (!::realpath(bare.c_str(), resolved)) return true;
    OwnWalk own{bare, resolved, unshare, walk, strict};
    const int fd = ::open(bare.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    bool whole = true;
    for (const auto& entry : entries) {
        std::string relative = fs::path(entry).lexically_normal().string();
        while (!relative.empty() && relative.back() == '/') relative.pop_back();
        if (relative.empty() || relative == "." || relative.rfind("..", 0) == 0) continue;
        // Its folders on the way down from root are walked by the callers' own rules.
        const std::size_t slash = relative.rfind('/');
        std::string leaf;
        const int parent = slash == std::string::npos ? ::dup(fd) : open_folder(bare + "/" + relative, leaf);
        if (parent < 0) continue;
        const std::string name = slash == std::string::npos ? relative : relative.substr(slash + 1);
        whole = own.visit(parent, name, relative, false);
        ::close(parent);
        if (!whole) break;
    }
    ::close(fd);
    return whole;
}

}  // namespace os
