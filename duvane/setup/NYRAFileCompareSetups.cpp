// Which keywords differ between the keyword tables of two setups.
#include <algorithm>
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

// The key forms below are told apart by hand: keys are user text of any length, and the standard
// library's expressions recurse per character.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

size_t digitsFrom(const std::string& key, size_t at)
{
    size_t end = at;
    while (end < key.size() && isDigit(key[end])) ++end;
    return end - at;
}

// The end of a leading "<digits>_" at at, or npos.
size_t indexPrefix(const std::string& key, size_t at = 0)
{
    const size_t n = digitsFrom(key, at);
    if (n == 0 || at + n >= key.size() || key[at + n] != '_') return std::string::npos;
    return at + n + 1;
}

bool isOneOf(const std::string& key, size_t at, std::initializer_list<const char*> words, const char* tail)
{
    for (const char* word : words)
        if (key.compare(at, std::string::npos, std::string(word) + tail) == 0) return true;
    return false;
}

// <i>_<j>_(inlet|outlet|freestream)Interface
bool isInterfaceKey(const std::string& key)
{
    const size_t first = indexPrefix(key);
    const size_t second = first == std::string::npos ? first : indexPrefix(key, first);
    return second != std::string::npos && isOneOf(key, second, {"inlet", "outlet", "freestream"}, "Interface");
}

// <i>_<letters>: the letters, or empty.
std::string componentKeyName(const std::string& key)
{
    const size_t at = indexPrefix(key);
    if (at == std::string::npos || at == key.size()) return "";
    for (size_t k = at; k < key.size(); ++k)
        if (!isLetter(key[k])) return "";
    return key.substr(at);
}

// <i>_(file|mesh)Path
bool isPathKey(const std::string& key)
{
    const size_t at = indexPrefix(key);
    return at != std::string::npos && isOneOf(key, at, {"file", "mesh"}, "Path");
}

// ...-<digits>_csv
bool isTableKey(const std::string& key)
{
    const std::string tail = "_csv";
    if (key.size() < tail.size() + 2 || key.compare(key.size() - tail.size(), tail.size(), tail) != 0) return false;
    size_t begin = key.size() - tail.size();
    while (begin > 0 && isDigit(key[begin - 1])) --begin;
    return begin < key.size() - tail.size() && begin > 0 && key[begin - 1] == '-';
}

}  // namespace

std::vector<std::string> NYRAFile::compare(const NYRAFile& a, const NYRAFile& b)
{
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

        bool ordered = !(isInterfaceKey(key) || contains(key, "Patches") || contains(key, "-patches")
                         || contains(key, "-meshes") || contains(key, "Fields") || contains(key, "-span"));
        const std::string name = componentKeyName(key);
        if (!name.empty()) {
            ordered = name.size() >= 3 && name.compare(name.size() - 3, 3, "AMI") == 0;
        }

        Values x = l->second;
        Values y = r->second;
        if (isPathKey(key) || isTableKey(key)) {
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
