/*
 * Keeps a step from writing, deleting or reading through symbolic links in a case, and keeps
 * outside programs from changing files that share their data with other names. linked_case_folder
 * tests the known folder names of the case and its meshing and transient cases, while the later
 * functions hand a list of folders to os::own_tree and report what it finds. ready_for_program
 * belongs before a program starts and checked_after_program after it ended, both with the same dir
 * and whole. Mind the results: the refuse functions return true when the step must stop, the other
 * two return true when it may go on.
 */
#include "runs/CaseFolders.hpp"

#include <cstdlib>
#include <vector>

#include "os/Files.hpp"
#include "runtime/MessageStream.hpp"
#include "setup/NYRAInputfile.hpp"

namespace {

// Names of entries a solver or a parallel program makes and removes: time and processor folders.
bool time_or_processor(const std::string& name)
{
    // "processor12" passes and "processors4" fails at its first non-digit. A bare "processor" is
    // too short for this branch and is turned down by the first character test below.
    if (name.rfind("processor", 0) == 0 && name.size() > 9) {
        for (std::size_t k = 9; k < name.size(); ++k)
            if (name[k] < '0' || name[k] > '9') return false;
        return true;
    }
    // The first character is tested because strtod also accepts leading white space and words such
    // as "nan", which are no time folders. "0.5" and "1e-05" pass; "0.orig" fails because text is
    // left over.
    if (name.empty() || ((name[0] < '0' || name[0] > '9') && name[0] != '-' && name[0] != '.')) return false;
    char* end = nullptr;
    std::strtod(name.c_str(), &end);
    return end && *end == '\0';
}

std::string joined(const std::string& dir, const std::string& relative)
{
    return dir.empty() || dir.back() == '/' ? dir + relative : dir + "/" + relative;
}

}  // namespace

std::string linked_case_folder(const std::string& dir, const NYRAInputfile& setup)
{
    // The empty name stands for the case itself, so the loop below treats it like the meshing and
    // transient cases.
    std::vector<std::string> cases = {""};
    const int C = static_cast<int>(setup.components.size());
    for (int c = 1; c <= C; ++c) cases.push_back("meshFactory/component" + std::to_string(c));
    cases.push_back("meshFactory/final");
    // The second bound keeps iterations[s - 1] in range when the setup names more speedlines than
    // it has iteration lists for.
    for (int s = 1; s <= setup.numberOfSpeedlines && s <= static_cast<int>(setup.iterations.size()); ++s)
        for (int p = 1; p <= static_cast<int>(setup.iterations[s - 1].size()); ++p)
            cases.push_back(std::to_string(s) + "_" + std::to_string(p));
    // Only the point names lack a slash here, so "2_1" becomes "transient/2_1" while the
    // meshFactory names stay as they are. A new name without a slash would also end up below
    // transient.
    for (auto& name : cases)
        if (!name.empty() && name.find('/') == std::string::npos) name = "transient/" + name;

    static const char* const fixed[] = {"0", "constant", "constant/polyMesh", "system", "logRun", "logs",
                                        "postProcessing", "figures"};
    for (const auto& one : cases) {
        const std::string base = one.empty() ? "" : one + "/";
        if (!one.empty()) {
            // The link test comes before the directory test, so that a linked folder is reported
            // and not passed over as missing.
            const std::string link = os::find_link(dir, one, false);
            if (!link.empty()) return link;
            if (!os::is_directory(joined(dir, one))) continue;
        }
        for (const char* name : fixed) {
            const std::string link = os::find_link(dir, base + name, false);
            if (!link.empty()) return link;
        }
        // Time, processor and report folders have no fixed names, so they are found by listing the
        // directory. Other entries are not tested here.
        std::vector<std::string> names;
        os::list_names(joined(dir, base), names);
        for (const auto& name : names)
            if ((time_or_processor(name) || name.rfind("report-", 0) == 0) && os::is_link(joined(dir, base + name)))
                return joined(dir, base + name);
        // Each entry directly below postProcessing is tested, whatever its name, as these names
        // are not known beforehand.
        os::list_names(joined(dir, base + "postProcessing"), names);
        for (const auto& name : names)
            if (os::is_link(joined(dir, base + "postProcessing/" + name)))
                return joined(dir, base + "postProcessing/" + name);
    }
    return "";
}

bool refuse_linked_case_folder(DuvaneCase& session, const std::string& dir, const NYRAInputfile& setup,
                               const char* step)
{
    const std::string link = linked_case_folder(dir, setup);
    if (link.empty()) return false;
    Error(session) << "The folder \"" << link << "\" of the case is a symbolic link: the " << step
                   << " step writes and deletes nothing through it, and nothing is done. Replace it by a folder.";
    return true;
}

std::vector<std::string> program_folders(const std::string& dir, bool whole)
{
    std::vector<std::string> names, folders;
    os::list_names(dir, names);
    if (whole) return names;
    // These names are given whether or not they exist, and an existing "0" comes twice because it
    // also reads as a time. Users of the list have to cope with both.
    folders = {"0", "constant", "system", "postProcessing", "figures", "logRun", "logs", "meshFactory", "transient"};
    for (const auto& name : names)
        if (time_or_processor(name) || name.rfind("report-", 0) == 0) folders.push_back(name);
    return folders;
}

namespace {

// The "postProcessing" folders of the case and of its meshing and transient cases.
std::vector<std::string> table_folders(const std::string& dir)
{
    // One entry per listed name, such as "transient/2_1/postProcessing", without a test that it
    // exists.
    std::vector<std::string> folders = {"postProcessing"}, names;
    for (const char* group : {"meshFactory", "transient"}) {
        os::list_names(joined(dir, group), names);
        for (const auto& name : names) folders.push_back(std::string(group) + "/" + name + "/postProcessing");
    }
    return folders;
}

std::string program_name(const std::string& program)
{
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? program : program.substr(slash + 1);
}

}  // namespace

bool ready_for_program(DuvaneCase& session, const std::string& dir, bool whole, const char* step,
                       const std::string& program)
{
    os::TreeWalk walk;
    // With whole set, program_folders already names every entry of the case, and the separate list
    // of table folders stays empty.
    const std::vector<std::string> strict = whole ? std::vector<std::string>() : table_folders(dir);
    const bool owned = os::own_tree(dir, program_folders(dir, whole), strict, true, walk);
    // Reported before the result is looked at, so the user learns of copies already made even when
    // the walk then fails.
    if (!walk.unshared.empty())
        Info(session) << walk.unshared.size() << (walk.unshared.size() == 1 ? " file" : " files")
                      << " of the case had other names (hard links), \"" << walk.unshared.front()
                      << (walk.unshared.size() == 1 ? "\"" : "\" first") << ": each is now the case's own copy, so that "
                      << program_name(program) << " writes none of the others.";
    if (owned) return true;
    // A failed walk has two causes, told apart by walk.link: when it is set, a symbolic link
    // stopped the walk; otherwise walk.failed names the file that could not get its own copy.
    if (!walk.link.empty()) {
        Error(session) << "The entry \"" << walk.link << "\" of the case is a symbolic link"
                       << (walk.target.empty() ? " leading nowhere" : " to \"" + walk.target + "\"") << ": the " << step
                       << " step starts no program that may write or read through it (" << program_name(program)
                       << "), and it fails. Replace it by a folder or file of the case.";
    } else {
        Error(session) << "The file " << walk.failed << " has other names (hard links) and could not be given a copy "
                       << "of its own: the " << step << " step starts no program that may write it ("
                       << program_name(program) << "), and it fails.";
    }
    return false;
}

// The same walk as in ready_for_program but with the fourth argument false, and a failure is
// reported as a link only. It finds links that appeared while the program ran; what was written
// through them is not undone, so the step has to fail.
bool checked_after_program(DuvaneCase& session, const std::string& dir, bool whole, const char* step,
                           const std::string& program)
{
    os::TreeWalk walk;
    const std::vector<std::string> strict = whole ? std::vector<std::string>() : table_folders(dir);
    if (os::own_tree(dir, program_folders(dir, whole), strict, false, walk)) return true;
    Error(session) << "While " << program_name(program) << " ran, \"" << walk.link
                   << "\" of the case became a symbolic link"
                   << (walk.target.empty() ? " leading nowhere" : " to \"" + walk.target + "\"")
                   << ": what it wrote there may lie " << (walk.target.empty() ? "outside the case" : "in \"" + walk.target + "\"")
                   << ". The " << step << " step fails.";
    return false;
}

bool refuse_deep_link(DuvaneCase& session, const std::string& dir, const char* step, bool whole)
{
    os::TreeWalk walk;
    const std::vector<std::string> strict = whole ? std::vector<std::string>() : table_folders(dir);
    // The result is turned round compared with checked_after_program: a tree in order gives false,
    // so that the caller can write "if refused, stop".
    if (os::own_tree(dir, program_folders(dir, whole), strict, false, walk)) return false;
    Error(session) << "The entry \"" << walk.link << "\" of the case is a symbolic link"
                   << (walk.target.empty() ? " leading nowhere" : " to \"" + walk.target + "\"") << ": the " << step
                   << " step reads and writes nothing through it, and nothing is done. Replace it by a folder or file "
                      "of the case.";
    return true;
}
