#pragma once
// Numbers in the "C" locale's form, whatever locale the host process has set: a Qt host (ParaView)
// takes LC_NUMERIC from the environment, where "0,5" is a half and "%g" writes a decimal comma.
// Header-only where the text helpers' format() needs it, so that their users need not link the library.
#include <clocale>
#include <locale.h>

namespace os {

// The process's "C" locale object, made on first use and kept (threads may use it at exit); null
// when it cannot be made.
inline locale_t c_locale()
{
    static const locale_t made = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return made;
}

// strtod as the "C" locale reads: "0.5" is a half under every LC_NUMERIC.
double strtod_c(const char* text, char** end);
// The number the start of text reads as in the "C" locale, 0 when none (atof's contract).
double atof_c(const char* text);

// While it lives, the printf family of this thread writes numbers in the "C" locale; the thread's
// locale before it is restored at its end.
class c_numbers
{
public:
    c_numbers()
    {
        const locale_t c = c_locale();
        if (c != static_cast<locale_t>(nullptr)) previous = uselocale(c);
    }
    ~c_numbers()
    {
        if (previous != static_cast<locale_t>(nullptr)) uselocale(previous);
    }
    c_numbers(const c_numbers&) = delete;
    c_numbers& operator=(const c_numbers&) = delete;

private:
    locale_t previous = static_cast<locale_t>(nullptr);
};

}  // namespace os
