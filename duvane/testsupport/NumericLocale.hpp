#pragma once
// The process's LC_NUMERIC set to a locale with a decimal comma (de_DE.UTF-8) for a test's scope,
// as a Qt host such as ParaView sets it from the environment; the previous one is restored.
#include <clocale>
#include <string>

#include <gtest/gtest.h>

namespace testsupport {

class DecimalCommaLocale
{
public:
    DecimalCommaLocale() : saved(std::setlocale(LC_NUMERIC, nullptr))
    {
        active = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    ~DecimalCommaLocale() { std::setlocale(LC_NUMERIC, saved.c_str()); }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    // scripts/install-deps.sh generates the locale: without it a test would prove nothing.
    bool ok() const { return active; }

private:
    std::string saved;
    bool active = false;
};

}  // namespace testsupport

#define ASSERT_DECIMAL_COMMA(locale)                                                                      \
    ASSERT_TRUE((locale).ok()) << "the locale de_DE.UTF-8 is not installed (scripts/install-deps.sh generates it)"
