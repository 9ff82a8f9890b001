#include "setup/NYRAFile.hpp"

namespace DUVA {

NYRAFile::NYRAInputLog::NYRAInputLog(Log& log, char severity, std::string location)
    : log(log), severity(severity), location(std::move(location))
{
}

NYRAFile::NYRAInputLog::~NYRAInputLog()
{
    std::string text = str();
    if (!location.empty()) text += "|" + location;
    try {
        log.emplace_back(severity, std::move(text));
    } catch (...) {
        // A destructor must not throw; a problem lost to exhausted memory is the lesser harm.
    }
}

bool NYRAFile::atLeast(Log& log, const std::string& location, const std::string& what, int n,
                       const std::string& keyword, double value, double least)
{
    // Written so that NaN fails too.
    if (value >= least) return true;
    NYRAInputLog(log, 'E', location) << "The " << what << " of component #" << n << " (keyword \"" << keyword
                                     << "\") must be at least " << least << ", found " << value << ".";
    return false;
}

bool NYRAFile::positive(Log& log, const std::string& location, const std::string& what, int n,
                        const std::string& keyword, double value)
{
    if (value > 0) return true;
    NYRAInputLog(log, 'E', location) << "The " << what << " of component #" << n << " (keyword \"" << keyword
                                     << "\") must be positive, found " << value << ".";
    return false;
}

}  // namespace DUVA
