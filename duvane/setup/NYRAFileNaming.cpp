// Case names of patches and interfaces, paths relative to the setup, and the problem log as text.
// Every generated file names patches through these, so the mesh and the dictionaries agree.
#include <algorithm>

#include "os/Files.hpp"
#include "setup/NYRAFile.hpp"
#include "setup/PatchTypes.hpp"

namespace DUVA {

namespace {

// The size test comes first because the subtraction would wrap around for a tail longer than the
// text. An empty tail matches whatever the text is.
bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// A prefix or suffix that is already there is not added twice, so a finished name can pass through
// again unchanged. With prefix "rotor" and a type that leads to "_wall", "hub" becomes
// "rotor_hub_wall".
std::string NYRAFile::suffixPatch(std::string name, std::string prefix, int patchType) const
{
    prefix += "_";
    if (name.compare(0, prefix.size(), prefix) != 0) name = prefix + name;

    std::string suffix;
    const int properties = patchtypes::properties(patchType);
    // The tests run in order and a later match replaces an earlier one: bits 1 and 4 together give
    // "_ami". Types 5 and 6 override the bits. Without a match the suffix stays empty and the name
    // gets just the prefix.
    if (properties & 1) suffix = "_inlet";
    if (properties & 2) suffix = "_outlet";
    if (properties & 4) suffix = "_ami";
    if (properties & 8) suffix = "_wall";
    if (patchType == 5) suffix = "_empty";
    if (patchType == 6) suffix = "_symm";

    if (endsWith(name, suffix)) return name;
    return name + suffix;
}

std::vector<std::string> NYRAFile::suffixPatches(const std::vector<std::string>& names, const std::string& prefix,
                                                 int patchType) const
{
    std::vector<std::string> result;
    result.reserve(names.size());
    for (const std::string& name : names) result.push_back(suffixPatch(name, prefix, patchType));
    return result;
}

std::string NYRAFile::interfaceName(int component, int other, int side) const
{
    const int count = static_cast<int>(components.size());
    if (component < 0 || component >= count || other < 0 || other >= count) return "";
    const Component& a = components[component];
    const Component& b = components[other];

    int inletMixing = 0;
    int outletMixing = 0;
    // Only patches of the first component that link to the other one count, and the largest count
    // for each side is kept.
    for (const Component::Patch& patch : a.patches) {
        if (patch.linkedComponent != other) continue;
        if (patch.patchType == 20) inletMixing = std::max(inletMixing, patch.mixingPlanes);
        if (patch.patchType == 21) outletMixing = std::max(outletMixing, patch.mixingPlanes);
    }
    const std::string sideName =
        side >= 0 && side < static_cast<int>(PatchNames.size()) ? PatchNames[side] : std::to_string(side);
    const std::string head = "interface_" + a.componentName + "_" + b.componentName + "_";
    // Mixing planes take precedence: a nonzero count on the requested side gives an "mxp" name,
    // whatever the periodic segments are.
    if ((side == 0 && inletMixing != 0) || (side == 1 && outletMixing != 0)) return head + "mxp_" + sideName;

    const std::string word = side == 22 ? "frs" : sideName;
    const bool fullWheels = a.numberOfPeriodicSegments == 1 && b.numberOfPeriodicSegments == 1;
    return head + word + (fullWheels ? "_ami" : "_per");
}

std::string NYRAFile::relative(std::string base, std::string path)
{
    if (base.empty()) return path;
    // Separators first: a path written with backslashes is absolute here only once they are '/'.
    std::string target = path;
    os::fix_path(target, '\\', '/');
    os::fix_path(base, '\\', '/');
    if (!os::is_absolute(target)) {
        std::string absolute;
        if (!os::abs_path(nullptr, target, absolute)) return path;
        target = os::fix_path(absolute, '\\', '/');
    }
    if (!os::is_absolute(base)) {
        std::string absolute;
        if (!os::abs_path(nullptr, base, absolute)) return path;
        base = os::fix_path(absolute, '\\', '/');
    }
    // The closing slash makes the last directory of the base count as one to climb out of.
    if (base.empty() || base.back() != '/') base += '/';
    if (target.empty() || target[0] != base[0]) return path;

    size_t common = 0;
    while (common < target.size() && common < base.size() && target[common] == base[common]) ++common;
    // Going back to the last shared slash keeps half-equal names apart: base "/a/bd/" and target
    // "/a/bc/x" share "/a/b", the cut falls after "/a/", one slash remains in the base, and the
    // result is "../bc/x".
    const size_t slash = target.rfind('/', common == 0 ? 0 : common - 1);
    if (slash == std::string::npos || slash >= common) return path;
    const size_t cut = slash + 1;

    const size_t ups = static_cast<size_t>(std::count(base.begin() + static_cast<std::ptrdiff_t>(cut), base.end(), '/'));
    std::string result;
    for (size_t i = 0; i < ups; ++i) result += "../";
    return result + target.substr(cut);
}

std::string NYRAFile::formatLog(const Log& log)
{
    std::string text;
    for (const auto& entry : log) {
        text += entry.first;
        text += '|';
        for (char c : entry.second) {
            // The backslash is escaped too, so that a backslash followed by n in a message stays
            // distinct from an escaped line break.
            if (c == '\\')
                text += "\\\\";
            else if (c == '\n')
                text += "\\n";
            else if (c == '\r')
                text += "\\r";
            else
                text += c;
        }
        text += '\n';
    }
    return text;
}

}  // namespace DUVA
