// Which keywords differ between the keyword tables of two setups.
#include <algorithm>
#include <regex>
#include <set>

#include "os/Files.hpp"
#include "setup/NYRAFile.hpp"

namespace DUVA {

namespace {

bool contains(const std::string& text, const char* piece) { return text.find(piece) != std::string::npos; }

// Paths of a setup are compared where they point: a relative one against the setup's directory.
void resolvePath(std::string& value, const std::string& directory)
{
    if (os::is_absolute(value)) return;
    std::string dir = directory;
    while (!dir.empty() && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    value = dir + "/" + value;
    os::fix_path(value, '\\', '/');
}

}  // namespace

std::vector<std::string> NYRAFile::compare(const NYRAFile& a, const NYRAFile& b)
{
    static const std::regex interfaceKey("^(\\d+_\\d+_)(inlet|outlet|freestream)Interface$");
    static const std::regex componentKey("^(\\d+_)([[:alpha:]]+)$");
    static const std::regex pathKey("^\\d+_(file|mesh)Path$");
    static const std::regex tableKey("^.*-\\d+_csv$");

    const std::map<std::string, Values>& left = a.keywordMap();
    const std::map<std::string, Values>& right = b.keywordMap();
    std::set<std::string> keys;
    for (const auto& entry : left) keys.insert(entry.first);
    for (const auto& entry : right) keys.insert(entry.first);

    std::vector<std::string> differing;
    for (const std::string& key : keys) {
        const auto l = left.find(key);
        const auto r = right.find(key);
        if (l == left.end() || r == right.end() || l->second.size() != r->second.size()) {
            differing.push_back(key);
            continue;
        }
        if (key == "additionalGraphDataFiles") continue;

        bool ordered = !(std::regex_match(key, interfaceKey) || contains(key, "Patches") || contains(key, "-patches")
                         || contains(key, "-meshes") || contains(key, "Fields") || contains(key, "-span"));
        std::smatch match;
        if (std::regex_match(key, match, componentKey)) {
            const std::string name = match[2].str();
            ordered = name.size() >= 3 && name.compare(name.size() - 3, 3, "AMI") == 0;
        }

        Values x = l->second;
        Values y = r->second;
        if (std::regex_match(key, pathKey) || std::regex_match(key, tableKey)) {
            for (std::string& value : x) resolvePath(value, a.setupDirectory);
            for (std::string& value : y) resolvePath(value, b.setupDirectory);
        } else if (key == "userDefinedFunctions") {
            // A changed script or hook is a change: the paths (every other value) by location.
            for (size_t i = 0; i < x.size(); i += 2) resolvePath(x[i], a.setupDirectory);
            for (size_t i = 0; i < y.size(); i += 2) resolvePath(y[i], b.setupDirectory);
        }
        if (!ordered) {
            std::sort(x.begin(), x.end());
            std::sort(y.begin(), y.end());
        }
        if (x != y) differing.push_back(key);
    }
    return differing;
}

}  // namespace DUVA
