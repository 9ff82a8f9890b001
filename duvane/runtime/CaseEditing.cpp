// Case files, messages and monitored values.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>

#include "os/Numbers.hpp"
#include "dictionary/CaseFiles.hpp"
#include "dictionary/EntryEdit.hpp"
#include "input/Inputfile.hpp"
#include "os/FileLock.hpp"
#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "runtime/Buffers.hpp"
#include "runtime/CaseEditing.hpp"
#include "runtime/Duvane.h"
#include "runtime/DuvaneJob.hpp"
#include "runtime/Interface.hpp"
#include "runtime/ReportNames.hpp"

namespace fs = std::filesystem;
using namespace interface;

bool valid_case_key(const std::string& key)
{
    if (key.empty() || key.front() == '/') return false;
    for (const auto& part : fs::path(key))
        if (part == "..") return false;
    return true;
}

DUVA::Item* find_existing_item(DUVA::Item* root, const std::string& path)
{
    DUVA::Item* current = root;
    size_t start = 0;
    while (current && start < path.size()) {
        size_t end = path.find_first_of("/:", start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        start = end + 1;
        unsigned int index = 0;
        DUVA::Item* next = nullptr;
        if (DUVA::IsFoamList(current) && DUVA::IsInteger(part, index)) {
            if (index < current->children.size()) next = current->children[index];
        } else {
            for (DUVA::Item* child : current->children)
                if (child->name == part) {
                    next = child;
                    break;
                }
        }
        current = next;
    }
    return current;
}

namespace {

bool refuse_key(DuvaneCase* session, const std::string& key)
{
    if (valid_case_key(key)) return false;
    Error(session) << "Invalid case file name \"" << key << "\".";
    return true;
}

// Finds or creates (as a dictionary with a header) the case file key; the files lock is held.
DUVA::RawFile* file_for_editing(DuvaneCase& session, const std::string& key)
{
    auto& slot = session.files[key];
    if (!slot) slot = std::make_unique<DUVA::FileWithHeader>(key, "dictionary");
    return slot.get();
}

std::string join(const std::string& dir, const std::string& name)
{
    if (dir.empty() || dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

// The file key and entry path of an entry call; false, with the error sent, when either is refused.
bool entry_address(DuvaneCase* session, const char* file, const char* entry, std::string& key, std::string& path)
{
    key = interface::text(file);
    if (refuse_key(session, key)) return false;
    path = interface::text(entry);
    // The empty path names the file itself, whose name is its key in the session.
    if (path.empty()) {
        Error(session) << "Invalid entry specification \"" << path << "\"";
        return false;
    }
    return true;
}

int edit_entry(DuvaneCase* session, const char* file, const char* entry, const char* text, int kind, bool rename,
               const char* function)
{
    if (!require_session(session, function)) return 1;
    return guarded(session, function, [&] {
        if (!require_initialized(session)) return 1;
        if (kind != 0 && kind != '/' && kind != ':') {
            Error(session) << "Invalid entry type.";
            return 1;
        }
        std::string key, path;
        if (!entry_address(session, file, entry, key, path)) return 1;
        std::lock_guard<std::recursive_mutex> guard(session->filesLock);
        DUVA::Item* item = file_for_editing(*session, key)->getItem(path, kind);
        if (!item) {
            Error(session) << "Invalid entry specification \"" << path << "\"";
            return 1;
        }
        if (rename)
            item->name = interface::text(text);
        else
            item->value = interface::text(text);
        return 0;
    });
}

// Why OpenFOAM cannot use a case directory: its file names drop quotes and white space (a blank
// too, as allowSpaceInFileName is off), so the case's own path would change. Empty when it can.
std::string foam_path_fault(const std::string& path)
{
    for (char c : path) {
        switch (c) {
        case ' ': return "a blank";
        case '"': return "a double quote";
        case '\'': return "a single quote";
        case '\t': return "a tab";
        case '\n':
        case '\r': return "a line end";
        case '\v':
        case '\f': return "a white-space character";
        default: break;
        }
    }
    return "";
}

bool refuse_foam_path(DuvaneCase* session, const std::string& dir)
{
    std::error_code ec;
    const std::string full = fs::absolute(dir.empty() ? "." : dir, ec).lexically_normal().string();
    const std::string fault = foam_path_fault(ec ? dir : full);
    if (fault.empty()) return false;
    Error(session) << "The case directory \"" << dir << "\" cannot be used: its path \"" << full << "\" holds "
                   << fault << ", which OpenFOAM removes from file names.";
    return true;
}

bool is_number(const std::string& text)
{
    char* end = nullptr;
    os::strtod_c(text.c_str(), &end);
    return end != text.c_str() && *end == '\0';
}

// Every keyword value (or comma-separated piece of one) of the session's setup that may name a
// path, as (keyword, path relative to the setup directory made absolute); numbers never do. The
// caller holds the session's files lock.
std::vector<std::pair<std::string, std::string>> setup_path_values(DuvaneCase& session)
{
    std::vector<std::pair<std::string, std::string>> paths;
    if (!session.setup) return paths;
    for (const auto& [keyword, values] : session.setup->keywordMap())
        for (const auto& value : values) {
            size_t start = 0;
            while (start <= value.size()) {
                size_t end = value.find(',', start);
                if (end == std::string::npos) end = value.size();
                std::string piece = value.substr(start, end - start);
                std::replace(piece.begin(), piece.end(), '\\', '/');
                start = end + 1;
                if (piece.empty() || is_number(piece)) continue;
                paths.emplace_back(keyword, os::is_absolute(piece) ? piece : session.setupDirectory + piece);
            }
        }
    return paths;
}

// The case-relative paths of what the session's setup names as input and lies inside the case
// directory root (canonical): the setup file itself and every keyword value (or comma-separated
// piece of one) that names an existing file or directory, relative to the setup directory.
// Numbers never count: the time directories of a case are named like them; nor does a directory
// that holds case files (a value "constant" names the case's own folder, not an input).
std::vector<std::string> setup_inputs_below(DuvaneCase& session, const fs::path& root,
                                            const std::vector<std::string>& caseFiles)
{
    std::vector<std::string> candidates;
    {
        std::lock_guard<std::recursive_mutex> guard(session.filesLock);
        if (!session.setupFile.empty()) candidates.push_back(session.setupFile);
        candidates.insert(candidates.end(), session.keptPaths.begin(), session.keptPaths.end());
        for (const auto& [keyword, path] : setup_path_values(session)) candidates.push_back(path);
    }
    std::vector<std::string> inside;
    for (const auto& candidate : candidates) {
        std::error_code ec;
        if (!fs::exists(candidate, ec)) continue;
        const fs::path full = fs::weakly_canonical(fs::absolute(candidate, ec), ec);
        if (ec) continue;
        const fs::path relative = full.lexically_relative(root);
        // Strictly below the case: never the case itself, an ancestor or a path outside it.
        if (relative.empty() || relative == "." || *relative.begin() == "..") continue;
        const std::string name = relative.string();
        const bool holdsCaseFiles = std::any_of(caseFiles.begin(), caseFiles.end(), [&](const std::string& file) {
            return file.size() > name.size() && file.compare(0, name.size(), name) == 0 && file[name.size()] == '/';
        });
        if (holdsCaseFiles) continue;
        if (std::find(inside.begin(), inside.end(), name) == inside.end()) inside.push_back(name);
    }
    return inside;
}

// A case file that would replace a file the setup names as input.
struct ReplacedInput
{
    std::string key, keyword, input;
};

// The first of the case files keys (below the case directory target) that is a regular file
// the setup names in a keyword value (or a comma-separated piece of one, relative to the setup
// directory, as setup_inputs_below reads them); an empty key when none is. A copy of the very
// input onto itself (an external file or script whose source already lies at its place in the
// case) replaces nothing.
ReplacedInput replaced_input(DuvaneCase& session, const std::string& target, const std::vector<std::string>& keys)
{
    std::vector<std::string> present;
    for (const auto& key : keys) {
        std::error_code ec;
        if (valid_case_key(key) && fs::is_regular_file(target + key, ec)) present.push_back(key);
    }
    if (present.empty()) return {};
    std::lock_guard<std::recursive_mutex> guard(session.filesLock);
    if (!session.setup) return {};
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const auto& [keyword, path] : setup_path_values(session)) {
        std::error_code ec;
        if (fs::is_regular_file(path, ec)) inputs.emplace_back(keyword, path);
    }
    for (const auto& key : present)
        for (const auto& [keyword, input] : inputs) {
            std::error_code ec;
            if (!fs::equivalent(target + key, input, ec) || ec) continue;
            const auto file = session.files.find(key);
            const auto* copy =
                file == session.files.end() ? nullptr : dynamic_cast<const DUVA::ExternalFile*>(file->second.get());
            if (copy && fs::equivalent(copy->target, input, ec) && !ec) continue;
            return {key, keyword, input};
        }
    return {};
}

fs::path canonical_dir(const std::string& dir)
{
    std::error_code ec;
    const fs::path absolute = fs::absolute(dir, ec);
    fs::path result = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : result;
}

// A name that no line of the case-file list can hold as it is: a clean reads "\\" as a separator.
bool unlistable(const std::string& name)
{
    return name.find_first_of("\\\n\r") != std::string::npos;
}

// The line of a case-file list after which the entries that were the user's before the first
// write follow; an older clean skips it (it is no case-relative path).
const char* const usersLine = "// kept as the user's:";
// No list the system writes comes near this size.
constexpr unsigned long long listLimit = 64ull << 20;

// A case-file list as read back: the case's own lines (the list, the log, the case files and the
// setup's inputs) and the user's, "/" separated and normalised. ours: it begins with the list's
// own name, as every list the system writes does.
struct CaseList
{
    bool ours = false;
    bool marked = false;  // it has the user's section
    std::vector<std::string> caseLines, userLines;
};

// Reads the list of case directory root from in; each line it cannot use is named in a warning.
CaseList read_case_list(DuvaneCase* session, std::istream& in, const std::string& listPath, const fs::path& root)
{
    CaseList list;
    std::string line;
    RepeatedMessages repeated(session);
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1) list.ours = line == "case-files.txt";
        if (line == usersLine) {
            list.marked = true;
            continue;
        }
        if (line.empty()) continue;
        std::string name = line;
        std::replace(name.begin(), name.end(), '\\', '/');
        std::string fault;
        if (name.front() == '/')
            fault = "it is an absolute path, and only paths relative to the case folder are kept";
        else if (!valid_case_key(name))
            fault = "it passes through \"..\"";
        else if (name.find_first_of(" \t") == 0 || name.find_last_of(" \t") == name.size() - 1) {
            std::error_code ec;
            if (!fs::exists(fs::symlink_status(root / name, ec)))
                fault = "it begins or ends with a blank and names nothing in the case folder";
        }
        if (!fault.empty()) {
            std::ostringstream text;
            text << "Line " << number << " of \"" << listPath << "\", \"" << line << "\", is not used: " << fault << ".";
            if (repeated.take(LevelWarning, text.str())) Warning(session) << text.str();
            continue;
        }
        std::string normal = fs::path(name).lexically_normal().string();
        while (!normal.empty() && normal.back() == '/') normal.pop_back();
        if (normal.empty() || normal == ".") continue;
        (list.marked ? list.userLines : list.caseLines).push_back(normal);
    }
    repeated.summarise();
    return list;
}

// Whether a case-relative name is a case log in the case folder itself.
bool is_case_log(const std::string& name)
{
    return name.size() > 9 && name.rfind("duva-", 0) == 0 && name.compare(name.size() - 4, 4, ".log") == 0 &&
           name.find('/') == std::string::npos;
}

// Why the file "case-files.txt" in caseDir is not a list this system wrote; "" when it is one or
// there is none.
std::string foreign_list(const std::string& caseDir)
{
    const std::string path = join(caseDir, "case-files.txt");
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return "";
    std::string text, reason;
    if (!os::read_regular_file(path, listLimit, text, reason)) return reason;
    std::istringstream in(text);
    if (!read_case_list(nullptr, in, path, canonical_dir(caseDir)).ours)
        return "its first line is not \"case-files.txt\"";
    return "";
}

// The entries of dir (relative path prefix) recorded as the user's: each whole, except a folder the
// case shares (a case file or a setup input lies below it), whose entries are recorded one by one.
void record_entries(const fs::path& dir, const std::string& prefix, const std::vector<std::string>& shared,
                    std::vector<std::string>& out)
{
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (prefix.empty() && (name == "case-files.txt" || name == DuvaneCase::caseLockName)) continue;
        if (unlistable(name)) continue;  // the clean keeps these by their name
        const std::string path = prefix + name;
        std::error_code typeEc;
        const bool folder = it->is_directory(typeEc) && !it->is_symlink(typeEc);
        const bool sharedFolder = folder && std::any_of(shared.begin(), shared.end(), [&](const std::string& file) {
            return file.size() > path.size() && file.compare(0, path.size(), path) == 0 && file[path.size()] == '/';
        });
        if (sharedFolder)
            record_entries(it->path(), path + "/", shared, out);
        else
            out.push_back(path);
    }
}

// What a case directory held before the case was first written there: it stays the user's. A
// directory that already has a case-file list was written before, and that list's record of the
// user's entries stands. A list without that record came from a build that did not keep one apart:
// of its lines, those that share no top-level name with a case file or a case log are the user's.
std::vector<std::string> users_entries(DuvaneCase& session, const std::string& caseDir,
                                       const std::vector<std::string>& caseFiles)
{
    const fs::path root = canonical_dir(caseDir);
    const std::string listPath = join(caseDir, "case-files.txt");
    if (os::path_exists(listPath)) {
        std::string text, reason;
        if (!os::read_regular_file(listPath, listLimit, text, reason)) return {};
        std::istringstream in(text);
        const CaseList list = read_case_list(&session, in, listPath, root);
        if (list.marked) return list.userLines;
        std::set<std::string> caseNames = {"case-files.txt"};
        for (const auto& file : caseFiles) caseNames.insert(file.substr(0, file.find('/')));
        std::vector<std::string> users;
        for (const auto& line : list.caseLines)
            if (!is_case_log(line) && !caseNames.count(line.substr(0, line.find('/')))) users.push_back(line);
        return users;
    }
    std::vector<std::string> shared = caseFiles;
    for (const auto& input : setup_inputs_below(session, root, caseFiles)) shared.push_back(input);
    std::vector<std::string> entries;
    record_entries(root, "", shared, entries);
    return entries;
}

// The newest case log in root (full path), left out those the list keeps as the user's; "" when none.
std::string newest_case_log(const fs::path& root, const std::vector<std::string>& users)
{
    std::string newest;
    long long newestTime = 0;
    std::error_code ec;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeEc;
        if (!is_case_log(name) || !it->is_regular_file(typeEc) || it->is_symlink(typeEc)) continue;
        if (std::find(users.begin(), users.end(), name) != users.end()) continue;
        const long long time = os::modification_time(it->path().string());
        if (newest.empty() || time > newestTime || (time == newestTime && it->path().string() > newest)) {
            newest = it->path().string();
            newestTime = time;
        }
    }
    return newest;
}

// The paths below root whose names no list line can hold; such entries are never cleaned.
void add_unlistable(const fs::path& root, std::vector<std::string>& keep)
{
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (unlistable(it->path().filename().string())) {
            keep.push_back(it->path().string());
            it.disable_recursion_pending();
        }
}

bool same_file(const std::string& a, const std::string& b)
{
    std::error_code ec;
    return !a.empty() && !b.empty() && fs::equivalent(a, b, ec) && !ec;
}

// A copy of one of the job's value tables, taken under its lock, into the caller's buffers.
int job_values(DuvaneCase* session, const char* function, int job, std::map<std::string, float> DuvaneJob::*table,
               std::mutex DuvaneJob::*lock, size_t* count, char* names, size_t namesSize, float* values,
               size_t maxValues)
{
    if (!require_session(session, function)) return 1;
    return guarded(session, function, [&] {
        DuvaneJob* found = session->job(job);
        if (!found) {
            Error(session) << "No such job " << job;
            return 1;
        }
        std::map<std::string, float> copy;
        {
            std::lock_guard<std::mutex> guard(found->*lock);
            copy = found->*table;
        }
        return convertStringMapToBuffers(copy, count, names, namesSize, values, maxValues) ? 0 : 1;
    });
}

// The folder that the mesh step empties or replaces and that holds entry (case-relative, "/"
// separated), or entry itself: "constant/polyMesh", and that of each meshing and transient case,
// and the meshing cases' processor folders; "" when there is none.
std::string mesh_replaced_folder(const std::string& entry)
{
    std::vector<std::string> parts;
    for (const auto& part : fs::path(entry).lexically_normal()) parts.push_back(part.string());
    const auto joined = [&](std::size_t count) {
        std::string text;
        for (std::size_t k = 0; k < count; ++k) text += (k ? "/" : "") + parts[k];
        return text;
    };
    if (parts.size() >= 2 && parts[0] == "constant" && parts[1] == "polyMesh") return joined(2);
    if (parts.size() < 3 || (parts[0] != "meshFactory" && parts[0] != "transient")) return "";
    if (parts.size() >= 4 && parts[2] == "constant" && parts[3] == "polyMesh") return joined(4);
    const std::string& name = parts[2];
    const bool processor = parts[0] == "meshFactory" && name.size() > 9 && name.rfind("processor", 0) == 0 &&
                           name.find_first_not_of("0123456789", 9) == std::string::npos;
    return processor ? joined(3) : "";
}

// The user's entries and the setup's inputs in caseDir that lie where the mesh step replaces the
// files: an error naming the first, "" when there is none. listed: the case-file list's lines, or
// the entries a write is about to record as the user's.
std::string unkeepable_mesh_entry(DuvaneCase& session, const std::string& caseDir, std::vector<std::string> listed,
                                  const std::vector<std::string>& caseFiles)
{
    const std::vector<std::string> inputs = setup_inputs_below(session, canonical_dir(caseDir), caseFiles);
    listed.insert(listed.end(), inputs.begin(), inputs.end());
    for (const auto& entry : listed) {
        if (std::find(caseFiles.begin(), caseFiles.end(), entry) != caseFiles.end()) continue;
        const std::string folder = mesh_replaced_folder(entry);
        // A link there is the mesh step's to refuse: it deletes nothing through one.
        if (folder.empty() || !os::find_link(caseDir, entry, false).empty()) continue;
        // A folder kept whole is named by a file of it.
        std::string named = entry;
        std::vector<std::string> names;
        if (os::list_names(join(caseDir, entry), names) && !names.empty())
            named += "/" + *std::min_element(names.begin(), names.end());
        return "The entry \"" + named + "\" of the case folder \"" + caseDir + "\" is kept as the user's, but a file in " +
               folder + " cannot be kept: the mesh step replaces that folder. Move it out of " + folder + ".";
    }
    return "";
}

}  // namespace

std::string mesh_step_refusal(DuvaneCase& session, const std::string& caseDir)
{
    const std::string listPath = join(caseDir, "case-files.txt");
    if (!os::path_exists(listPath)) return "";
    std::string text, reason;
    if (!os::read_regular_file(listPath, listLimit, text, reason)) return "";
    std::istringstream in(text);
    const CaseList list = read_case_list(nullptr, in, listPath, canonical_dir(caseDir));
    if (!list.ours) return "";
    std::vector<std::string> keys, listed = list.userLines;
    {
        std::lock_guard<std::recursive_mutex> guard(session.filesLock);
        for (const auto& entry : session.files) keys.push_back(entry.first);
    }
    // The case's own lines are its files and the setup's inputs; the inputs are found again.
    const std::string refusal = unkeepable_mesh_entry(session, caseDir, listed, keys);
    return refusal.empty() ? "" : refusal + " Nothing is meshed.";
}

extern "C" {

int duva_set_file_entry(DuvaneCase* session, const char* file, const char* entry, const char* value, int kind)
{
    return edit_entry(session, file, entry, value, kind, false, "duva_set_file_entry");
}

int duva_rename_file_entry(DuvaneCase* session, const char* file, const char* entry, const char* newName, int kind)
{
    return edit_entry(session, file, entry, newName, kind, true, "duva_rename_file_entry");
}

int duva_delete_file_entry(DuvaneCase* session, const char* file, const char* entry)
{
    if (!require_session(session, "duva_delete_file_entry")) return 1;
    return guarded(session, "duva_delete_file_entry", [&] {
        if (!require_initialized(session)) return 1;
        std::string key, path;
        if (!entry_address(session, file, entry, key, path)) return 1;
        // Deleting what is not there creates nothing: neither the file nor the entry.
        std::lock_guard<std::recursive_mutex> guard(session->filesLock);
        auto found = session->files.find(key);
        if (found == session->files.end()) return 0;
        DUVA::Item* item = find_existing_item(found->second.get(), path);
        if (item && item->parent && item->parent->removeItem(item)) delete item;
        return 0;
    });
}

int duva_write_file(DuvaneCase* session, const char* file, const char* dir)
{
    if (!require_session(session, "duva_write_file")) return 1;
    return guarded(session, "duva_write_file", [&] {
        if (!require_initialized(session)) return 1;
        const std::string key = interface::text(file);
        std::lock_guard<std::recursive_mutex> guard(session->filesLock);
        auto found = session->files.find(key);
        if (found == session->files.end()) {
            Error(session) << "The file \"" << key << "\" was not yet created.";
            return 1;
        }
        return found->second->write(session, interface::text(dir), DUVA::DEFAULT_FORMAT) ? 0 : 1;
    });
}

int duva_edit_case_file(DuvaneCase* session, const char* dir, const char* file, const char* entry, const char* value)
{
    if (!require_session(session, "duva_edit_case_file")) return 1;
    return guarded(session, "duva_edit_case_file", [&] {
        if (!require_initialized(session)) return 1;
        std::string key, path;
        if (!entry_address(session, file, entry, key, path)) return 1;
        const std::string target = join(interface::text(dir), key);
        // One edit at a time with the jobs, which write the session's copies of these files.
        std::lock_guard<std::recursive_mutex> guard(session->filesLock);
        std::string text;
        {
            os::file in(target, std::ios::in | std::ios::binary);
            if (!in.is_open() || os::is_directory(target)) {
                Error(session) << "The case file \"" << target << "\" cannot be read.";
                return 1;
            }
            std::ostringstream content;
            content << in.rdbuf();
            text = content.str();
        }
        std::string reason;
        if (!DUVA::setEntryInText(text, path, interface::text(value), reason)) {
            Error(session) << "The entry \"" << path << "\" of \"" << target << "\" cannot be set: " << reason << ".";
            return 1;
        }
        // The stream writes beside the file and moves it over: never half written, never through a link.
        os::file out(target, std::ios::out | std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            Error(session) << "Failed to write the case file \"" << target << "\".";
            return 1;
        }
        return 0;
    });
}

int duva_write_case(DuvaneCase* session, const char* baseDir, char** dirName)
{
    if (!require_session(session, "duva_write_case")) return 1;
    return guarded(session, "duva_write_case", [&] {
        if (!require_initialized(session)) return 1;
        if (!dirName) {
            Error(session) << "duva_write_case: no directory name argument given.";
            return 1;
        }
        const std::string base = baseDir ? baseDir : ".";
        // An empty name would write the case into the base directory itself.
        if (*dirName && !**dirName) {
            Error(session) << "Invalid directory!";
            return 1;
        }
        std::string caseDir;
        bool existed = false;
        if (*dirName) {
            caseDir = os::is_absolute(*dirName) ? std::string(*dirName) : join(base, *dirName);
            if (refuse_foam_path(session, caseDir) || refuse_report_folder_name(session, caseDir)) return 1;
            existed = os::path_exists(caseDir);
            if (!existed) {
                std::string reason;
                if (os::claim_directory(caseDir, reason) < 0) {
                    Error(session) << "Failed to create the case directory \"" << caseDir << "\": " << reason
                                   << ".";
                    return 1;
                }
            }
        } else {
            if (refuse_foam_path(session, join(base, "nyracase0"))) return 1;
            // Created exclusively: a number another process takes first is passed over.
            for (int i = 0;; ++i) {
                caseDir = join(base, "nyracase" + std::to_string(i));
                std::string reason;
                const int claimed = os::claim_directory(caseDir, reason);
                if (claimed > 0) break;
                if (claimed < 0) {
                    Error(session) << "Failed to create the case directory \"" << caseDir << "\": " << reason
                                   << ".";
                    return 1;
                }
            }
            char* copy = static_cast<char*>(std::malloc(caseDir.size() + 1));
            if (!copy) throw std::bad_alloc();
            std::memcpy(copy, caseDir.c_str(), caseDir.size() + 1);
            *dirName = copy;
        }
        const std::string target = join(caseDir, "");
        std::vector<std::string> keys;
        std::string setupCopy, setupFile;
        {
            std::lock_guard<std::recursive_mutex> guard(session->filesLock);
            for (const auto& entry : session->files) keys.push_back(entry.first);
            if (session->setup) setupCopy = session->setup->name;
            setupFile = session->setupFile;
        }
        // Refused before anything is written: the setup file itself is never written over (not by
        // its copy, which it then is, nor by any other file of the write), no file is written
        // through a link that leads out of the case, and a list the case did not write is kept.
        std::string shownDir = fs::path(caseDir).lexically_normal().string();
        while (shownDir.size() > 1 && shownDir.back() == '/') shownDir.pop_back();
        bool keepSetup = false;
        std::vector<std::string> writtenNames = keys;
        writtenNames.push_back("case-files.txt");
        writtenNames.push_back(DuvaneCase::caseLockName);
        for (const auto& key : writtenNames) {
            if (!same_file(target + key, setupFile)) continue;
            if (key != setupCopy) {
                Error(session) << "The case file \"" << key << "\" would overwrite the setup file \"" << setupFile
                               << "\".";
                return 1;
            }
            keepSetup = true;
        }
        // Nor is any other input the setup names: a fan curve lying where the case's converted
        // curve goes would be converted again at every write.
        std::vector<std::string> replacing;
        for (const auto& key : writtenNames)
            if (!(keepSetup && key == setupCopy)) replacing.push_back(key);
        const ReplacedInput replaced = replaced_input(*session, target, replacing);
        if (!replaced.key.empty()) {
            Error(session) << "The case file \"" << replaced.key << "\" would overwrite the file \"" << replaced.input
                           << "\" that the setup names in \"" << replaced.keyword
                           << "\": nothing is written. Move the file out of the case folder or give it another name.";
            return 1;
        }
        for (const auto& key : writtenNames) {
            if ((keepSetup && key == setupCopy) || !valid_case_key(key)) continue;
            const std::string link = os::find_link(shownDir, key, true);
            if (link.empty()) continue;
            Error(session) << "The case file \"" << key << "\" would be written through the link \"" << link
                           << "\", which leads out of the case folder: nothing is written.";
            return 1;
        }
        const std::string foreign = foreign_list(caseDir);
        if (!foreign.empty()) {
            Error(session) << "The file \"" << join(shownDir, "case-files.txt") << "\" is no case-file list written by Duvane ("
                           << foreign << "): it is kept, and the case is not written. Move or rename it to write "
                           << "the case into this folder.";
            return 1;
        }
        // Taken before the lock file and the log are made in the directory.
        const std::vector<std::string> users =
            existed ? users_entries(*session, caseDir, keys) : std::vector<std::string>();
        const std::string unkeepable = unkeepable_mesh_entry(*session, shownDir, users, keys);
        if (!unkeepable.empty()) {
            Error(session) << unkeepable << " Nothing is written.";
            return 1;
        }

        const auto lock = session->lock_case(caseDir, *dirName);
        if (!lock) return 1;
        session->reset_log(caseDir);

        // The setup's own inputs inside the case are listed too: cleaning must keep them. What
        // was the user's before the first write follows apart, so that later writes keep it
        // while the case's own earlier files become stale.
        const auto listText = [&](const std::vector<std::string>& written, bool before) {
            std::ostringstream list;
            list << "case-files.txt\n" << os::basename(session, session->log_path()) << "\n";
            for (const auto& key : written) list << key << "\n";
            std::set<std::string> listed(written.begin(), written.end());
            std::set<std::string> userSet;
            std::vector<std::string> userLines;
            for (const auto& entry : users)
                if (!listed.count(entry) && userSet.insert(entry).second) userLines.push_back(entry);
            for (const auto& entry : setup_inputs_below(*session, canonical_dir(caseDir), written))
                if (!userSet.count(entry) && listed.insert(entry).second) list << entry << "\n";
            // A folder the write did not create gets the section even when empty, and so does the
            // list written before the files: a later write then knows that nothing of the list but
            // it is the user's.
            if (existed || !userLines.empty() || before) {
                list << usersLine << "\n";
                for (const auto& entry : userLines) list << entry << "\n";
            }
            return list.str();
        };
        // Listed before any of them is written: the files of a write that fails part way are the
        // case's, which a later write or clean replaces, not the user's.
        if (!os::init_file(session, target + "case-files.txt", listText(keys, true))) {
            Error(session) << "Write of file case-files.txt failed.";
            return 1;
        }

        std::vector<std::string> written;
        {
            std::lock_guard<std::recursive_mutex> guard(session->filesLock);
            for (auto& [key, file] : session->files) {
                if (keepSetup && key == setupCopy) {
                    Warning(session) << "The setup file \"" << setupFile << "\" is the case's copy \"" << key
                                     << "\" of the setup: it is kept as it is.";
                } else if (!valid_case_key(key) || !file->write(session, target, DUVA::DEFAULT_FORMAT)) {
                    Error(session) << "Write of file " << key << " failed.";
                    return 1;
                }
                written.push_back(key);
            }
        }
        // Scripts edit files through the exported functions, which take the lock themselves.
        session->execure_udfs(caseDir, 2);

        if (!os::init_file(session, target + "case-files.txt", listText(written, false))) {
            Error(session) << "Write of file case-files.txt failed.";
            return 1;
        }
        Info(session) << "\nWrite case DONE!";
        return 0;
    });
}

int duva_clean(DuvaneCase* session, const char* dir)
{
    if (!require_session(session, "duva_clean")) return 1;
    return guarded(session, "duva_clean", [&] {
        if (!dir || !*dir) {
            Error(session) << "Invalid directory!";
            return 1;
        }
        // Both sides canonical, so that dir, dir/ and ./dir keep the same files.
        std::error_code ec;
        const fs::path root = fs::weakly_canonical(fs::absolute(dir, ec), ec);
        if (ec || root.empty() || root == root.root_path()) {
            Error(session) << "Invalid directory!";
            return 1;
        }
        const std::string list = join(dir, "case-files.txt");
        if (!os::path_exists(list)) {
            Error(session) << "File \"" << list << "\" does not exist. Cannot clean.";
            return 1;
        }
        std::string text, reason;
        if (!os::read_regular_file(list, listLimit, text, reason)) {
            Error(session) << "File \"" << list << "\" exists but is not readable. Cannot clean.";
            return 1;
        }
        std::istringstream in(text);
        const CaseList caseList = read_case_list(session, in, list, root);
        if (!caseList.ours) {
            Error(session) << "File \"" << list << "\" is no case-file list written by Duvane (its first line is not "
                           << "\"case-files.txt\"): it is the user's. Cannot clean.";
            return 1;
        }
        const auto lock = session->lock_case(dir);
        if (!lock) return 1;
        const std::string prefix = root.string() + "/";
        // The case's newest log stays with the session's own; the case's older logs are stale.
        std::vector<std::string> keep, listed;
        for (const std::string& entry : caseList.caseLines)
            if (!is_case_log(entry)) listed.push_back(entry);
        listed.insert(listed.end(), caseList.userLines.begin(), caseList.userLines.end());
        for (const std::string& entry : listed) keep.push_back(prefix + entry);
        const fs::path logPath = fs::weakly_canonical(fs::absolute(session->log_path(), ec), ec);
        const bool sessionLogHere = !ec && logPath.parent_path() == root;
        if (!ec) keep.push_back(logPath.string());
        const std::string caseLog = sessionLogHere ? logPath.string() : newest_case_log(root, caseList.userLines);
        if (!caseLog.empty()) keep.push_back(caseLog);
        keep.push_back(prefix + DuvaneCase::caseLockName);
        {
            // The session's own case files tell its folders from inputs too.
            std::lock_guard<std::recursive_mutex> guard(session->filesLock);
            for (const auto& entry : session->files) listed.push_back(entry.first);
        }
        for (const auto& input : setup_inputs_below(*session, root, listed)) keep.push_back(prefix + input);
        add_unlistable(root, keep);
        std::vector<std::string> removed, failed;
        const bool cleaned = os::clean_path(session, root.string(), keep, &removed, &failed);

        // What went into the case log (also when the session's log is elsewhere): each removed
        // entry whose folder stayed, so that a link removed from a kept folder is named as itself.
        std::set<std::string> gone;
        for (const auto& path : removed) gone.insert(path.substr(prefix.size()));
        std::vector<std::string> names;
        for (const auto& name : gone) {
            bool folderGone = false;
            for (size_t slash = name.find('/'); slash != std::string::npos && !folderGone;
                 slash = name.find('/', slash + 1))
                folderGone = gone.count(name.substr(0, slash)) > 0;
            if (!folderGone) names.push_back(name);
        }
        std::string report = names.empty() ? "The clean removed nothing." : "The clean removed:";
        for (const auto& name : names) report += "\n * " + name;
        Info(session) << report;
        if (!failed.empty()) {
            std::sort(failed.begin(), failed.end());
            constexpr size_t shown = 20;
            std::string text = "The clean could not remove " + std::to_string(failed.size()) +
                               (failed.size() == 1 ? " entry" : " entries") + " of the case:";
            for (size_t k = 0; k < failed.size() && k < shown; ++k)
                text += "\n * " + failed[k].substr(failed[k].compare(0, prefix.size(), prefix) == 0 ? prefix.size() : 0);
            if (failed.size() > shown) text += "\n * ... and " + std::to_string(failed.size() - shown) + " more";
            Error(session) << text;
            report += "\n" + text;
        } else if (!cleaned) {
            Error(session) << "The case folder \"" << dir << "\" could not be read: nothing was removed.";
        }
        if (!sessionLogHere && !caseLog.empty()) {
            os::file out(caseLog, std::ios::out | std::ios::app | std::ios::binary);
            out << report << "\n";
        }
        return cleaned ? 0 : 1;
    });
}

int duva_keep_path(DuvaneCase* session, const char* path)
{
    if (!require_session(session, "duva_keep_path")) return 1;
    return guarded(session, "duva_keep_path", [&] {
        const std::string given = interface::text(path);
        std::error_code ec;
        const fs::path absolute = fs::absolute(given, ec);
        if (given.empty() || ec) {
            Error(session) << "Invalid path \"" << given << "\".";
            return 1;
        }
        std::lock_guard<std::recursive_mutex> guard(session->filesLock);
        session->keptPaths.push_back(absolute.lexically_normal().string());
        return 0;
    });
}

int duva_get_next_message(DuvaneCase* session, size_t size, char* buf)
{
    if (!session) return 0;
    try {
        if (!buf) {
            // No buffer holds nothing: a queued message stays, as for a buffer too small.
            std::pair<int, std::string> oldest;
            return session->peek_message(oldest) ? -1 : 0;
        }
        std::string text;
        const int level = session->pop_message_fitting(size, text);
        if (level > 0) std::memcpy(buf, text.c_str(), text.size() + 1);
        return level;
    } catch (...) {
        return -1;
    }
}

int duva_get_monitored_quantities(DuvaneCase* session, int job, size_t* count, char* names, size_t namesSize,
                                  float* values, size_t maxValues)
{
    return job_values(session, "duva_get_monitored_quantities", job, &DuvaneJob::monitored,
                      &DuvaneJob::monitoredLock, count, names, namesSize, values, maxValues);
}

int duva_get_residuals(DuvaneCase* session, int job, size_t* count, char* names, size_t namesSize, float* values,
                       size_t maxValues)
{
    return job_values(session, "duva_get_residuals", job, &DuvaneJob::residuals, &DuvaneJob::residualsLock, count,
                      names, namesSize, values, maxValues);
}

}  // extern "C"
