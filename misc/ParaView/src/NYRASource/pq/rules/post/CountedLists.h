// Counted line lists (a count line, then one element per line) read with a bound on the count:
// a negative, non-decimal or too large count is refused with a message naming the line.
#ifndef NYRASourceCountedLists_h
#define NYRASourceCountedLists_h

#include <istream>
#include <string>
#include <vector>

namespace nyra
{
namespace post
{
// Bounds of the lists the case widgets hold.
constexpr int MaxHosts = 1000;
constexpr int MaxWallLayers = 1000;
constexpr int MaxPassiveScalars = 100;
constexpr int MaxSpeedlines = 10;
constexpr int MaxSpeedlinePoints = 1000;

// Reads one count line; false (error set) for a count that is no decimal integer from 0 to max.
// An exhausted stream gives true and count -1.
bool readCount(std::istream& in, int max, int& count, std::string& error);

// One level: the count, then count lines (a line feed ends each; a final carriage return is
// dropped). Lines missing at the end are empty, or left out when padMissing is false. An empty
// text is an empty list.
bool readCountedLines(const std::string& text, int max, std::vector<std::string>& lines, std::string& error,
  bool padMissing = true);

// The count, then each element followed by a line feed.
std::string countedLines(const std::vector<std::string>& lines);
}
}

#endif
