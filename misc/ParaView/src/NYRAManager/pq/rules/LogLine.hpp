#pragma once
// Library log lines as the manager and the comparison queue them (the text, then the digit of its
// level) and the colour the log window gives each level.
#include <optional>
#include <string>

namespace nyramanager {

struct LogLine
{
    int level = 0;
    std::string text;
};

// The level digit taken off the end of a queued line; none for an empty line.
std::optional<LogLine> parseLogLine(const std::string& queued);

// Colour of a library message: 1 the palette's text colour, 2 dark yellow, 3 red, 4 magenta; any
// other level keeps the page's current format.
enum LogColour { LogColourUnchanged, LogColourPaletteText, LogColourDarkYellow, LogColourRed, LogColourMagenta };
LogColour logLevelColour(int level);

} // namespace nyramanager
