/*
 * Finds a time folder by trying the names its time can have, and reads from controlDict how many
 * digits a case uses.
 */
#include "runs/TimeFolders.hpp"

#include <cmath>
#include <iterator>
#include <sstream>
#include <vector>

#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "os/Numbers.hpp"
#include "os/Platform.hpp"
#include "util/Text.hpp"

std::string timeFolderAt(const std::string& dir, double t)
{
    // Written as a negation so that NaN is refused too.
    if (!(t > 0) || !std::isfinite(t)) return {};
    std::string prefix = dir;
    if (!prefix.empty() && prefix.back() != os::pathsep) prefix += os::pathsep;
    std::string previous;
    // For 0.1234567 six digits try "0.123457" and seven "0.1234567"; 17 digits identify any
    // double.
    for (int digits = 6; digits <= 17; ++digits) {
        const std::string name = foamTimeName(t, digits);
        if (name == previous) continue;
        previous = name;
        if (os::is_directory(prefix + name)) return name;
    }
    return {};
}

int caseTimePrecision(const std::string& caseDir)
{
    std::string dir = caseDir;
    if (!dir.empty() && dir.back() != os::pathsep) dir += os::pathsep;
    os::file in(dir + "system" + os::pathsep + "controlDict", std::ios_base::in | std::ios_base::binary);
    if (!in.is_open()) return 6;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string key;
        int digits = 0;
        // Extraction stops at the semicolon, so "timePrecision 10;" gives 10; an out-of-range
        // value is passed over.
        if (words >> key && key == "timePrecision" && words >> digits && digits > 0 && digits <= 17) return digits;
    }
    return 6;
}
