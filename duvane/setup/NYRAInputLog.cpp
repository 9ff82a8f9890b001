/*
 * Collects problems found in setup input as log entries and offers the number checks that report
 * them. A check streams its message into an unnamed NYRAInputLog, whose destructor appends the
 * finished text to the Log at the end of that statement, before the check returns. The results
 * have opposite senses: atLeast and positive return true for a good value, the refuse functions
 * return true when they logged a problem.
 */
#include <cmath>

#include "os/Numbers.hpp"
#include "setup/NYRAFile.hpp"
#include "util/Text.hpp"

namespace DUVA {

// The log passed in must outlive this object, since it is used only on destruction.
NYRAFile::NYRAInputLog::NYRAInputLog(Log& log, char severity, std::string location)
    : log(log), severity(severity), location(std::move(location))
{
}

NYRAFile::NYRAInputLog::~NYRAInputLog()
{
    std::string text = str();
    // The location follows the message after a "|": "Too small." at "Fluid" becomes "Too
    // small.|Fluid".
    if (!location.empty()) text += "|" + location;
    try {
        log.emplace_back(severity, std::move(text));
    } catch (...) {
        // A destructor must not throw; a problem lost to exhausted memory is the lesser harm.
    }
}

// The limit itself passes: 3 is accepted for a least of 3, and 2 is logged.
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
    // Zero fails, and so does NaN, because any comparison with it is false.
    if (value > 0) return true;
    NYRAInputLog(log, 'E', location) << "The " << what << " of component #" << n << " (keyword \"" << keyword
                                     << "\") must be positive, found " << value << ".";
    return false;
}

// With zeroAllowed, 0 passes and -1 is refused; without it, both are refused.
bool NYRAFile::refuseNotPositive(double value, const std::string& what, const std::string& keyword,
                                 const std::string& location, Log& log, bool zeroAllowed)
{
    // NaN passes: an unset value has its own message where it is needed.
    if (zeroAllowed ? !(value < 0) : !(value <= 0)) return false;
    NYRAInputLog(log, 'E', location) << "The " << what << " (keyword \"" << keyword << "\") must be "
                                     << (zeroAllowed ? "at least 0" : "positive") << ", found " << value << ".";
    return true;
}

bool NYRAFile::refuseNotANumber(const std::string& key, const std::string& location, Log& log)
{
    Values given;
    // A keyword that does not resolve has nothing to refuse.
    if (!resolve(key, given)) return false;
    for (const std::string& text : given) {
        // The number before a unit ("nan_kg/m^3") decides.
        char* end = nullptr;
        const double value = os::strtod_c(text.c_str(), &end);
        // Text that does not start with a number, such as "water", leaves end at its start and is
        // skipped. The first NaN ends the search, so one call logs at most one entry.
        if (end == text.c_str() || !std::isnan(value)) continue;
        NYRAInputLog(log, 'E', location) << "Entry " << quotedShortened(text) << " (keyword " << quotedShortened(key)
                                         << ") is not a finite number.";
        return true;
    }
    return false;
}

}  // namespace DUVA
