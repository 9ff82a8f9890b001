#pragma once
// Setup text for tests: a fixture setup with keywords changed.
#include <istream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Keyword and its value text; an empty value text removes the keyword.
using SetupChanges = std::vector<std::pair<std::string, std::string>>;

// Changes followed by more changes (the later ones win); more may be a braced list.
inline SetupChanges with(SetupChanges base, const SetupChanges& more)
{
    base.insert(base.end(), more.begin(), more.end());
    return base;
}
inline SetupChanges operator+(SetupChanges a, const SetupChanges& b) { return with(std::move(a), b); }

// The setup read from in (blank lines and '#' comments dropped) with the changes applied, one
// "keyword value" line per keyword in keyword order.
inline std::string changedSetupText(std::istream& in, const SetupChanges& changes)
{
    std::map<std::string, std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t blank = line.find(' ');
        lines[line.substr(0, blank)] = blank == std::string::npos ? "" : line.substr(blank + 1);
    }
    for (const auto& change : changes) {
        if (change.second.empty())
            lines.erase(change.first);
        else
            lines[change.first] = change.second;
    }
    std::string text;
    for (const auto& entry : lines) text += entry.first + " " + entry.second + "\n";
    return text;
}

}  // namespace testsupport
