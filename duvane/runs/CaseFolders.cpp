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
    if (name.rfind("processor", 0) == 0 && name.size() > 9) {
        for (std::size_t k = 9; k < name.size(); ++k)
            if (name[k] < '0' || name[k] > '9') return false;
        return true;
    }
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
    std::vector<std::string> cases = {""};
    const int C = static_cast<int>(setup.components.size());
    for (int c = 1; c <= C; ++c) cases.push_back("meshFactory/component" + std::to_string(c));
    cases.push_back("meshFactory/final");
    for (int s = 1; s <= setup.numberOfSpeedlines && s <= static_cast<int>(setup.iterations.size()); ++s)
        for (int p = 1; p <= static_cast<int>(setup.iterations[s - 1].size()); ++p)
            cases.push_back(std::to_string(s) + "_" + std::to_string(p));
    for (auto& name : cases)
        if (!name.empty() && name.find('/') == std::string::npos) name = "transient/" + name;

    static const char* const fixed[] = {"0", "constant", "constant/polyMesh", "system", "logRun", "logs",
                                        "postProcessing", "figures"};
    for (const auto& one : cases) {
        const std::string base = one.empty() ? "" : one + "/";
        if (!one.empty()) {
            const std::string link = os::find_link(dir, one, false);
            if (!link.empty()) return link;
            if (!os::is_directory(joined(dir, one))) continue;
        }
        for (const char* name : fixed) {
            const std::string link = os::find_link(dir, base + name, false);
            if (!link.empty()) return link;
        }
        std::vector<std::string> names;
        os::list_names(joined(dir, base), names);
        for (const auto& name : names)
            if ((time_or_processor(name) || name.rfind("report-", 0) == 0) && os::is_link(joined(dir, base + name)))
                return joined(dir, base + name);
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
