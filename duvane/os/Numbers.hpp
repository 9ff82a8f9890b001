#pragma once
// Numbers in the "C" locale's form, whatever locale the host process has set: a Qt host (ParaView)
// takes LC_NUMERIC from the environment, where "0,5" is a half and "%g" writes a decimal comma.

namespace os {

// strtod as the "C" locale reads: "0.5" is a half under every LC_NUMERIC.
double strtod_c(const char* text, char** end);
// The number the start of text reads as in the "C" locale, 0 when none (atof's contract).
double atof_c(const char* text);

// While it lives, the printf family of this thread writes numbers in the "C" locale; the thread's
// locale before it is restored at its end.
class c_numbers
{
public:
    c_numbers();
    ~c_numbers();
    c_numbers(const c_numbers&) = delete;
    c_numbers& operator=(const c_numbers&) = delete;

private:
    void* previous;
};

}  // namespace os
