#pragma once
// Console colours of the message stream: ANSI sequences, written only when the stream is a terminal.
#include <ostream>

// Sets the colour of std::cout or std::cerr (attribute < 0 restores the default); any other
// stream, or one that is not a terminal, is left alone.
void setfmt(std::ostream& stream, int attribute);

namespace os {
namespace manip {
std::ostream& err(std::ostream& stream);   // red, "Error: "
std::ostream& warn(std::ostream& stream);  // yellow, "Warning: "
std::ostream& note(std::ostream& stream);  // magenta, no prefix
std::ostream& dbg(std::ostream& stream);   // green, "Debug: "
std::ostream& end(std::ostream& stream);   // restores the colour, line end, flush
}  // namespace manip

// Colour attributes, numbered as the console attributes they stand for.
enum ConsoleColour { colourRed = 4, colourYellow = 6, colourMagenta = 5, colourGreen = 2 };

// Test hook: forces the terminal test of setfmt (-1 = ask the system, 0 = no terminal, 1 = terminal).
void set_console_override(int isTerminal);
}  // namespace os
