#include "runs/TimeFolders.hpp"

#include <cmath>
#include <iterator>
#include <sstream>
#include <vector>

#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "os/Numbers.hpp"
#include "os/Platform.hpp"

std::string timeFolderAt(const std::string& dir, double t)
{
    if (!(t > 0) || !std::isfinite(t)) return {};
    std::vector<std::string> names;
    if (!os::list_files(nullptr, dir, names, false, true, false)) return {};
    const double tolerance = 0.5e-5 * std::pow(10.0, std::floor(std::log10(t))) * (1 + 1e-9);
    std::string best;
    double nearest = tolerance;
    for (const std::string& name : names) {
        if (name.empty()) continue;
        char* end = nullptr;
        const double value = os::strtod_c(name.c_str(), &end);
        if (*end != '\0') continue;
        const double off = std::fabs(value - t);
        if (off <= nearest) best = name, nearest = off;
    }
    return best;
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
        if (words >> key && key == "timePrecision" && words >> digits && digits > 0 && digits <= 17) return digits;
    }
    return 6;
}
