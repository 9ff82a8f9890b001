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
bool is_directory(std::string path);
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
bool init_file(void* session, std::string path, std::string text);
bool copy_file(void* session, std::string from, std::string to);
bool copy_files(void* session, std::string fromDir, std::string toDir, bool recursive);
bool list_files(void* session, std::string dir, std::vector<std::string>& out, bool files, bool dirs,
                bool recursive);
bool clean_path(void* session, std::string dir, const std::vector<std::string>& keep);

}  // namespace os
