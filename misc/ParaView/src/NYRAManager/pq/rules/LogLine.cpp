/*
 * Splits queued log lines into text and level, and picks a colour for each level.
 */
#include "LogLine.hpp"

namespace nyramanager {

std::optional<LogLine> parseLogLine(const std::string& queued)
{
    if (queued.empty())
        return std::nullopt;
    // "Ready2" gives level 2 and the text "Ready".
    return LogLine{queued.back() - '0', queued.substr(0, queued.size() - 1)};
}

LogColour logLevelColour(int level)
{
    switch (level) {
    case 1: return LogColourPaletteText;
    case 2: return LogColourDarkYellow;
    case 3: return LogColourRed;
    case 4: return LogColourMagenta;
    default: return LogColourUnchanged;
    }
}

} // namespace nyramanager
