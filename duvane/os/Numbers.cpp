/*
 * Parses numbers through the shared "C" locale object; without one, strtod follows the locale in
 * force.
 */
#include "os/Numbers.hpp"

#include <cstdlib>

namespace os {

double strtod_c(const char* text, char** end)
{
    const locale_t c = c_locale();
    if (c == static_cast<locale_t>(nullptr)) return std::strtod(text, end);
    return strtod_l(text, end, c);
}

double atof_c(const char* text) { return strtod_c(text, nullptr); }

}  // namespace os
