#pragma once
// Paths, files and directories. Names are UTF-8; functions taking a session report failures to it
// (null: console only) and none of them throws.
#include <string>
#include <vector>

namespace os {

std::string& fix_path(std::string& path, char from, char to);
bool is_absolute(std::string path);
bool abs_path(void* session, const std::string& path, std::string& out);
std::string basename(void* session, std::string path);
bool path_exists(std::string path);
// Whether an entry of that name exists, a link too (even one leading nowhere).
bool entry_exists(const std::string& path);
bool is_directory(std::string path);
// Whether path itself is a symbolic link.
bool is_link(const std::string& path);
// The names of dir's entries, links and all; false when dir cannot be read.
bool list_names(const std::string& dir, std::vector<std::string>& names);
unsigned long long file_size(std::string path);
long long modification_time(std::string path);
bool truncate(std::string path, unsigned long long size);
bool create_directory(void* session, std::string path);
bool change_directory(void* session, std::string path);
bool remove_directory(void* session, std::string path);
bool remove_file(void* session, const std::string& path);
bool rename_file(void* session, const std::string& from, const std::string& to);
// Quiet move: rename, else (another file system) copy then remove. False when the entry stays.
bool move_file(const std::string& from, const std::string& to);
// Creates an empty file only when no entry of that name exists; false when another process has it.
bool claim_file(const std::string& path);
// Creates one directory level only when no entry of that name exists: 1 created, 0 the name is
// taken (by anyone, at any moment before), -1 failed with reason the system's text.
int claim_directory(const std::string& path, std::string& reason);
// Reads a whole regular file of at most maxSize bytes. Never blocks: a FIFO, device or directory
// is refused unread. False with reason ("not a regular file", "larger than ...", the system's text);
// opened, when given, tells whether the file could be opened at all.
bool read_regular_file(const std::string& path, unsigned long long maxSize, std::string& text,
                       std::string& reason, bool* opened = nullptr);
// The descriptor of a regular file of at most maxSize bytes opened for reading, for the streams and
// mappings of this layer; -1 with reason and opened as read_regular_file has them.
int open_regular_file(const std::string& path, unsigned long long maxSize, unsigned long long& size,
                      std::string& reason, bool* opened = nullptr);
// The text of a size limit in reasons: "larger than 64 MB".
std::string size_limit_text(unsigned long long maxSize);
// True when path is a regular file of at most maxSize bytes this process can open for reading;
// else false with reason and opened as read_regular_file has them.
bool readable_file(const std::string& path, std::string& reason, unsigned long long maxSize = ~0ull,
                   bool* opened = nullptr);
// The limit of the text files a user gives beside a setup: setups, tables, curves, scripts.
constexpr unsigned long long maxUserTextSize = 64ull << 20;
// A guarded folder (a case whose lock this process holds): every file, folder, rename and removal
// below it is made relative to a descriptor of the folder opened when it was guarded, walked down one
// part at a time without following links. A link met on the way is followed only while what it
// leads to stays below the folder; one leading out (a folder swapped for a link meanwhile, say)
// refuses the write with an error naming both. Guards nest: each guard_folder is released once.
void guard_folder(const std::string& dir);
void release_folder(const std::string& dir);
// The folder holding path's last part, open for the *at calls of this layer (a guarded folder
// walked as above, missing folders made on the way when create), and that last part in leaf; -1
// with errno set, ELOOP with the error sent for a link leading out of a guarded folder.
int open_folder(const std::string& path, std::string& leaf, bool create = false);
// Makes a new file of a hidden unique name in the folder open as dir: its descriptor (open for
// reading and writing) and name, or -1 with errno set.
int create_in(int dir, std::string& name);
// Every file is written as a new file beside its name, then renamed over it: what lies at the name
// (a link, a file with other names) is replaced, never opened or written through, and a failed
// write leaves the name as it was. create_beside makes that file (a hidden unique name in path's
// folder) and returns its descriptor, open for reading and writing; -1 with errno set.
int create_beside(const std::string& path, std::string& temporary);
// Renames temporary over path; on failure removes temporary and keeps errno.
bool replace_file(const std::string& temporary, const std::string& path);
// Writes text as the whole file (parents created). A failure is reported once with the system's
// reason. A device at path (no file) is written as it is.
bool init_file(void* session, std::string path, std::string text);
bool copy_file(void* session, std::string from, std::string to);
// A log kept open for appending: created when missing, never opened through a link nor when the
// file has other names (a hard link). -1 with reason the system's text.
int open_log(const std::string& path, std::string& reason);
// Writes what the system takes of data to fd: the count, or -1 (errno set).
long write_some(int fd, const char* data, unsigned long size);
void close_file(int fd);
bool copy_files(void* session, std::string fromDir, std::string toDir, bool recursive);
bool list_files(void* session, std::string dir, std::vector<std::string>& out, bool files, bool dirs,
                bool recursive);
// True when the file system holding path (or its nearest existing parent) has no room for another
// file: less than fullMargin bytes (a few blocks) or no file entry left for this process; reason
// is then the system's text for a full device. A write cut short leaves a file system so.
constexpr unsigned long long fullMargin = 16384;
bool file_system_full(const std::string& path, std::string& reason);
// The longest file name (one path component, in bytes) that the file system holding dir takes.
unsigned long max_name_length(const std::string& dir);
// Removes everything below dir that keep does not name; a kept directory is kept with all it holds.
// The walk goes through open folder descriptors: links are removed as links and never followed,
// also one swapped in for a folder during the walk; dir itself being a link is refused with an
// error. The files this process's standard output and error go to are never removed. removed, when
// given, receives the full path of every entry removed, failed that of every entry that could not
// be; false when dir cannot be opened or an entry could not be removed.
bool clean_path(void* session, std::string dir, const std::vector<std::string>& keep,
                std::vector<std::string>* removed = nullptr, std::vector<std::string>* failed = nullptr);
// The first symbolic link met on the way from root (not itself tested) down to root/relative, as
// root joined with the parts up to it; "" when there is none. The walk ends at the first entry that
// does not exist. With outsideOnly a link is passed when what it leads to lies inside root (a
// dangling link or a loop counts as leading outside); a ".." part leaving root counts as a link.
std::string find_link(const std::string& root, const std::string& relative, bool outsideOnly);

// What own_tree found below a folder.
struct TreeWalk
{
    std::string link;                   // the symbolic link refused, as root joined with its parts
    std::string target;                 // where it leads ("" when it leads nowhere)
    std::vector<std::string> unshared;  // the files given a copy of their own, as root joined with their parts
    std::string failed;                 // a file that could not be given its own copy, with the reason
};
// Walks entries (relative to root) at every depth through folder descriptors, never following a
// link. A symbolic link that leads out of root (one leading nowhere too), and any link at or below
// one of strict, ends the walk in walk.link. With unshare, a regular file with other names (hard
// links) is replaced by a copy of its own, of the same bytes, mode and times, so that a program
// writing it in place reaches no other name. False when a link was refused or a copy failed.
bool own_tree(const std::string& root, const std::vector<std::string>& entries,
              const std::vector<std::string>& strict, bool unshare, TreeWalk& walk);

}  // namespace os
