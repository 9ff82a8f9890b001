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

}  // namespace DUVA
