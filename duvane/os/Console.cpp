/*
 * Colours messages on a terminal: a manipulator sets its colour through setfmt, then adds its
 * prefix if it has one, and manip::end resets the colour before the line end. Streams are
 * recognised by address, so a string stream gets the prefix but no escape sequence. The override
 * is shared by the whole process and stays until set again.
 */
#include "os/Console.hpp"

#include <atomic>
#include <iostream>
#include <unistd.h>

namespace {
std::atomic<int> terminalOverride{-1};

bool is_terminal(int fd)
{
    int forced = terminalOverride.load();
    if (forced >= 0) return forced != 0;
    return ::isatty(fd) == 1;
}

const char* ansi(int attribute)
{
    switch (attribute) {
    case os::colourRed: return "\033[31m";
    case os::colourYellow: return "\033[33m";
    case os::colourMagenta: return "\033[35m";
    case os::colourGreen: return "\033[32m";
    default: return "\033[0m";
    }
}
}  // namespace

void setfmt(std::ostream& stream, int attribute)
{
    if (&stream == &std::cout && is_terminal(STDOUT_FILENO))
        stream << ansi(attribute);
    else if (&stream == &std::cerr && is_terminal(STDERR_FILENO))
        stream << ansi(attribute);
}

namespace os {
void set_console_override(int isTerminal) { terminalOverride = isTerminal; }

namespace manip {
std::ostream& err(std::ostream& stream)
{
    setfmt(stream, colourRed);
    return stream << "Error: ";
}
std::ostream& warn(std::ostream& stream)
{
    setfmt(stream, colourYellow);
    return stream << "Warning: ";
}
std::ostream& note(std::ostream& stream)
{
    setfmt(stream, colourMagenta);
    return stream;
}
std::ostream& dbg(std::ostream& stream)
{
    setfmt(stream, colourGreen);
    return stream << "Debug: ";
}
std::ostream& end(std::ostream& stream)
{
    // -1 matches no case in ansi, so its default, the reset sequence, is written.
    setfmt(stream, -1);
    return stream << std::endl;
}
}  // namespace manip
}  // namespace os
