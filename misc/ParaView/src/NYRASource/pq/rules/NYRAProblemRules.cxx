/*
 * Prepares a problem log for display: each entry's text is cut into message and location, and the
 * location into steps that name a property and a tab. Control runs from problemLines through
 * splitProblemText to parseLocation and parseSegment. Tabs count from 0, while the numbers in the
 * text count from 1.
 */
#include "NYRAProblemRules.h"

#include "NYRAText.h"

#include "runtime/MessageStream.hpp"
#include "util/Text.hpp"

#include <cctype>
#include <climits>

namespace nyra
{
namespace rules
{
const char* const setupFileSuffix = ".nyra";
const char* const setupOkText = "Case setup OK!";
const char* const notSavedTitle = "File not saved";

void splitProblemText(const std::string& text, std::string& message, std::string& location)
{
  const std::string::size_type bar = location_separator(text);
  if (bar == std::string::npos)
  {
    message = text;
    location.clear();
    return;
  }
  message = text.substr(0, bar);
  // A bar at the very end gives an empty location, which problemLines treats like no location.
  location = text.substr(bar + 1);
}

// "Patches[3]" gives the name "Patches" and tab 2; "Patches[x]" keeps tab 0. "[0]" gives tab -1
// with valid still true, so a caller must check the range of tab as well.
LocationSegment parseSegment(const std::string& segment)
{
  LocationSegment parsed;
  const std::string::size_type open = segment.find('[');
  if (open == std::string::npos)
  {
    parsed.name = segment;
    return parsed;
  }
  parsed.name = segment.substr(0, open);
  // The number lies between "[" and the segment's last character, taken to be "]".
  const std::string::size_type first = open + 1;
  const std::string number =
    first < segment.size() ? segment.substr(first, segment.size() - 1 - first) : std::string();
  int value = 0;
  if (leadingInt(number, value))
  {
    // INT_MIN fits in an int, but value - 1 would overflow, so it is handled as a number out of
    // range.
    if (value == INT_MIN)
    {
      parsed.valid = false;
      parsed.tab = -1;
    }
    else
      parsed.tab = value - 1;
    return parsed;
  }
  // No number at all gives tab 0; a number too large for an int matches nothing.
  std::size_t i = 0;
  // leadingInt fails both without digits and on overflow. Skipping blanks and one sign as it does,
  // then looking for a digit, tells the two apart.
  while (i < number.size() && std::isspace(static_cast<unsigned char>(number[i])))
    ++i;
  if (i < number.size() && (number[i] == '+' || number[i] == '-'))
    ++i;
  if (i < number.size() && std::isdigit(static_cast<unsigned char>(number[i])))
  {
    parsed.valid = false;
    parsed.tab = -1;
  }
  return parsed;
}

std::vector<LocationSegment> parseLocation(const std::string& location)
{
  std::vector<LocationSegment> segments;
  for (const std::string& piece : splitPieces(location, '/'))
    segments.push_back(parseSegment(piece));
  return segments;
}

std::vector<ProblemLine> problemLines(const ProblemLog& log)
{
  std::vector<ProblemLine> lines;
  for (const auto& entry : log)
  {
    ProblemLine line;
    splitProblemText(entry.second, line.message, line.location);
    if (!line.location.empty())
      line.segments = parseLocation(line.location);
    line.kind = entry.first == 'E' ? ProblemKind::Error
      : entry.first == 'W'         ? ProblemKind::Warning
                                   : ProblemKind::Plain;
    // Read before the move, so that line is not used after its contents are handed over. The error
    // is stored first and ends the loop afterwards: W, E, W gives two lines.
    const bool error = line.kind == ProblemKind::Error;
    lines.push_back(std::move(line));
    if (error)
      break;
  }
  return lines;
}

bool isSetupFileName(const std::string& utf8Name)
{
  return endsWith(utf8Name, setupFileSuffix);
}

std::string notSavedText(const std::string& name)
{
  return "The given filename \"" + name + "\" is not a valid file name with *.nyra extension.";
}

std::string missingFileText(const std::string& name)
{
  return "File \"" + name + "\" does not exist.";
}
}
}
