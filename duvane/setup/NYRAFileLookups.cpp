// Lookups and geometry helpers of the setup model: patch references, CSV paths, default report
// sections, gap refinement and the plates of the bounding box.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "os/Files.hpp"
#include "setup/NYRAFile.hpp"
#include "setup/PatchTypes.hpp"
#include "util/Text.hpp"

namespace DUVA {

namespace {

// Leading blanks and a sign allowed, the digits that follow taken, the rest ignored; false when
// there is no number or it does not fit an int.
bool leadingInt(const std::string& text, int& out)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(begin, &end, 10);
    if (end == begin || errno == ERANGE || number > INT_MAX || number < INT_MIN) return false;
    out = static_cast<int>(number);
    return true;
}

// Index of the highest set bit, 0 for 0 and 1.
int highestBit(unsigned value)
{
    int bit = 0;
    while (value >>= 1) ++bit;
    return bit;
}

}  // namespace

bool NYRAFile::findPatch(std::string reference, int& patchType, std::string& patchName, int& componentIndex,
                         int& linkedComponent) const
{
    patchName.clear();
    componentIndex = -1;
    linkedComponent = -1;

    const std::vector<std::string> pieces = tokenize(reference, ':');
    if (pieces.empty()) return false;
    int number = 0;
    if (!leadingInt(pieces[0], number)) return false;
    componentIndex = number == INT_MIN ? INT_MIN : number - 1;
    if (componentIndex < 0 || componentIndex >= static_cast<int>(components.size())) return false;
    if (pieces.size() != 2) return false;

    patchName = pieces[1];
    for (const auto& patch : components[componentIndex].patches) {
        if (patch.name != patchName) continue;
        patchType = patch.patchType;
        if (patchtypes::hasProperty(patch.patchType, patchtypes::interfacePatch))
            linkedComponent = patch.linkedComponent;
        break;
    }
    return true;
}

void NYRAFile::convertCSV(std::string& path) const
{
    if (path.empty()) return;
    if (!os::is_absolute(path)) path = setupDirectory + path;
    os::fix_path(path, '\\', '/');
}

std::vector<std::string> NYRAFile::getReportSectionsDefaults() const
{
    auto found = MachineTypeReportSectionsDefaults.find(machineType);
    return found == MachineTypeReportSectionsDefaults.end() ? std::vector<std::string>{} : found->second;
}

int NYRAFile::calcClearanceLevel(const CylindricalBackgroundMesh&, const vec3& backgroundMeshSize, double gap) const
{
    const double m = *std::max_element(backgroundMeshSize.begin(), backgroundMeshSize.end());
    const double level = std::log2(8.0 * m / gap);
    // No gap or no mesh size: nothing to refine for (the callers keep their own level).
    if (!std::isfinite(level)) return 0;
    return static_cast<int>(std::trunc(level));
}

NYRAFile::vec3 NYRAFile::searchablePlateOrigin(unsigned face) const
{
    const vec3& a = boundingBoxPoint1;
    const vec3& b = boundingBoxPoint2;
    vec3 lo{}, hi{};
    for (int i = 0; i < 3; ++i) {
        lo[i] = std::min(a[i], b[i]);
        hi[i] = std::max(a[i], b[i]);
    }
    vec3 origin = lo;
    const int bit = highestBit(face);
    const int d = flowDirection;
    const bool validDirection = d >= 0 && d <= 5;
    if (bit == 0) {
        if (validDirection && d % 2 == 0) origin[d / 2] = hi[d / 2];  // downstream side
    } else if (bit == 1) {
        if (validDirection && d % 2 == 1) origin[d / 2] = hi[d / 2];  // upstream side
    } else if (bit <= 7 && bit % 2 == 0) {
        origin[bit / 2 - 1] = hi[bit / 2 - 1];
    }
    return origin;
}

NYRAFile::vec3 NYRAFile::searchablePlateSpan(unsigned face) const
{
    vec3 span{};
    for (int i = 0; i < 3; ++i) span[i] = std::fabs(boundingBoxPoint2[i] - boundingBoxPoint1[i]);
    const int bit = highestBit(face);
    int normal = -1;
    if (bit <= 1) {
        if (flowDirection >= 0 && flowDirection <= 5) normal = flowDirection / 2;
    } else if (bit <= 7) {
        normal = bit / 2 - 1;
    }
    if (normal >= 0) span[normal] = 0;
    return span;
}

}  // namespace DUVA
