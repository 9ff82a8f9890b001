#include "os/Numbers.hpp"

#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace os {

namespace {

// One "C" locale object for the process, made on first use and kept (threads may use it at exit).
locale_t c_locale()
{
    static const locale_t made = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return made;
}

}  // namespace

double strtod_c(const char* text, char** end)
{
    const locale_t c = c_locale();
    if (c == static_cast<locale_t>(nullptr)) return std::strtod(text, end);
    return strtod_l(text, end, c);
}

double atof_c(const char* text) { return strtod_c(text, nullptr); }

c_numbers::c_numbers() : previous(nullptr)
{
    const locale_t c = c_locale();
    if (c != static_cast<locale_t>(nullptr)) previous = uselocale(c);
}

c_numbers::~c_numbers()
{
    if (previous) uselocale(static_cast<locale_t>(previous));
}

}  // namespace os
