/*
 * Builds a report's pictures and folders in a staging folder inside the case and moves them into
 * the case by rename at the end. open() has to succeed first; figure() and folder() then note each
 * name they hand out in renewed_ and folders_. commit() works from these two lists alone, so
 * anything put in the staging folder without them disappears with it. discard() drops the lot and
 * leaves the case's own files alone.
 */
#include "report/ReportStaging.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "runtime/MessageStream.hpp"

namespace fs = std::filesystem;

namespace {

// The folders a swap cut short had taken out of the case; moved back before a leftover is removed.
const char* const previous = "previous";

// Looks at the entry itself, so a link to a folder is not a real folder; an entry that cannot be
// examined gives false instead of an exception.
bool isRealFolder(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(path, ec));
}

// A dangling link counts as existing, since its target is not looked at.
bool entryExists(const std::string& path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

const char* const ReportStaging::name = ".report-staging";

ReportStaging::ReportStaging(std::string caseDir)
    : caseDir_(std::move(caseDir)), dir_(caseDir_ + os::pathsep + name)
{
}

bool ReportStaging::open(void* session)
{
    std::error_code ec;
    if (isRealFolder(dir_)) {
        const std::string kept = dir_ + os::pathsep + previous;
        std::vector<std::string> names;
        if (isRealFolder(kept) && os::list_names(kept, names))
            for (const std::string& folder : names) {
                const std::string place = caseDir_ + os::pathsep + folder;
                // Only an empty place is filled. Where the new folder had already arrived, it
                // stays, and the older one goes with the staging folder below.
                if (!entryExists(place)) ::rename((kept + os::pathsep + folder).c_str(), place.c_str());
            }
    }
    // A link is removed as a link, never followed.
    if (entryExists(dir_)) fs::remove_all(dir_, ec);
    if (ec || entryExists(dir_)) {
        Error(session) << "Failed to remove the staging folder \"" << dir_ << "\" of an earlier report run"
                       << (ec ? ": " + ec.message() : std::string()) << ".";
        return false;
    }
    // The staging folder comes first because figures lies inside it. Both must be newly made, so
    // any result but 1 ends the run.
    for (const std::string& folder : {dir_, dir_ + os::pathsep + "figures"}) {
        std::string reason;
        if (os::claim_directory(folder, reason) != 1) {
            Error(session) << "Failed to create the staging folder \"" << folder << "\" of the report"
                           << (reason.empty() ? std::string() : ": " + reason) << ".";
            return false;
        }
    }
    return true;
}

std::string ReportStaging::figure(const std::string& picture)
{
    // Noted before the picture is drawn, so a drawing that fails still makes commit() remove the
    // outdated picture of that name.
    renewed_.insert(picture);
    return dir_ + os::pathsep + "figures" + os::pathsep + picture;
}

std::string ReportStaging::figureSource(const std::string& picture) const
{
    const std::string below = std::string("figures") + os::pathsep + picture;
    return (renewed_.count(picture) ? dir_ : caseDir_) + os::pathsep + below;
}

std::string ReportStaging::folder(void* session, const std::string& folderName)
{
    const std::string target = dir_ + os::pathsep + folderName;
    // A later pass gets the folder with what earlier passes wrote in it; a second copy of the
    // case's folder would overwrite that.
    for (const std::string& made : folders_)
        if (made == folderName) return target;
    const std::string current = caseDir_ + os::pathsep + folderName;
    std::string reason;
    if (isRealFolder(current)) {
        std::error_code ec;
        // Links inside the folder are copied as links, not as the files they point to.
        fs::copy(current, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
        if (ec) reason = ec.message();
    } else if (os::claim_directory(target, reason) == 1) {
        reason.clear();
    } else if (reason.empty()) {
        // An empty reason means success below, so a refusal without a reason needs a text of its
        // own.
        reason = std::strerror(EEXIST);
    }
    if (!reason.empty()) {
        Error(session) << "Failed to create the report folder \"" << current << "\": " << reason << ".";
        return "";
    }
    // Noted only after a complete copy, so that commit() never exchanges a half-made folder for
    // the earlier one.
    folders_.push_back(folderName);
    return target;
}

void ReportStaging::discard()
{
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

bool ReportStaging::commit(void* session)
{
    const os::CommitHold hold;
    if (!hold.granted()) return false;
    const char sep = os::pathsep;
    bool done = true;
    // A failure is noted and the loops go on, so one blocked picture does not hold back the rest.
    const auto failed = [&](const std::string& what, const std::string& path) {
        Error(session) << "Failed to " << what << " \"" << path << "\" of the new report: " << std::strerror(errno)
                       << ".";
        done = false;
    };

    const std::string figures = caseDir_ + sep + "figures";
    if (!renewed_.empty() && !isRealFolder(figures) && ::mkdir(figures.c_str(), 0777) != 0)
        failed("create the folder", figures);
    for (const std::string& picture : renewed_) {
        const std::string made = dir_ + sep + "figures" + sep + picture, place = figures + sep + picture;
        if (entryExists(made)) {
            if (::rename(made.c_str(), place.c_str()) != 0) failed("put in place the picture", place);
        } else if (::unlink(place.c_str()) != 0 && errno != ENOENT) {
            // ENOENT is no failure: there was no earlier picture to remove.
            failed("remove the earlier picture", place);
        }
    }

    // Each report folder is exchanged with the earlier one in one step; where the file system
    // cannot, the earlier one is moved aside first and moved back by the next run if this one ends
    // between the two moves.
    for (const std::string& folder : folders_) {
        const std::string made = dir_ + sep + folder, place = caseDir_ + sep + folder;
        if (!entryExists(place)) {
            if (::rename(made.c_str(), place.c_str()) != 0) failed("put in place the folder", place);
            continue;
        }
        // After the exchange the earlier folder lies in the staging folder and is removed with it.
        if (::renameat2(AT_FDCWD, made.c_str(), AT_FDCWD, place.c_str(), RENAME_EXCHANGE) == 0) continue;
        const std::string aside = dir_ + sep + previous;
        if (!isRealFolder(aside)) ::mkdir(aside.c_str(), 0777);
        // The second rename runs only if the first worked, so the new folder never meets the
        // earlier one still in its place.
        if (::rename(place.c_str(), (aside + sep + folder).c_str()) != 0 || ::rename(made.c_str(), place.c_str()) != 0)
            failed("put in place the folder", place);
    }
    // The staging folder is kept after a failure: it may hold the only copy of an earlier folder,
    // which the next open() moves back.
    if (!done) return false;
    std::error_code ec;
    fs::remove_all(dir_, ec);
    return true;
}
