/*
 * Reads and writes lists that start with a count line, with readCount as the gate that checks the
 * count before readCountedLines sizes or fills anything from it. The stream stays just after the
 * count line, so callers can read nested lists by calling readCount again.
 */
#include "CountedLists.h"

#include <sstream>

namespace nyra
{
namespace post
{
namespace
{
void dropCarriageReturn(std::string& line)
{
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
}
}

bool readCount(std::istream& in, int max, int& count, std::string& error)
{
  std::string line;
  if (!std::getline(in, line))
  {
    count = -1;
    return true;
  }
  dropCarriageReturn(line);
  const size_t first = line.find_first_not_of(" \t");
  const size_t last = line.find_last_not_of(" \t");
  const std::string digits = first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
  // Nine digits at most keep std::stoi within int, and it runs only once every character has
  // proved to be a digit.
  bool decimal = !digits.empty() && digits.size() <= 9;
  for (char c : digits)
    decimal = decimal && c >= '0' && c <= '9';
  if (!decimal || std::stoi(digits) > max)
  {
    error = "The count \"" + line + "\" is not a number from 0 to " + std::to_string(max) + ".";
    return false;
  }
  count = std::stoi(digits);
  return true;
}

bool readCountedLines(
  const std::string& text, int max, std::vector<std::string>& lines, std::string& error, bool padMissing)
{
  lines.clear();
  std::istringstream in(text);
  int count = 0;
  if (!readCount(in, max, count, error))
    return false;
  if (count < 0)
    return true;
  std::string line;
  for (int i = 0; i < count && std::getline(in, line); ++i)
  {
    dropCarriageReturn(line);
    lines.push_back(line);
  }
  // The loop stops at count, so this can only add empty lines: count 3 with two lines present
  // gives one empty string.
  if (padMissing)
    lines.resize(static_cast<size_t>(count));
  return true;
}

std::string countedLines(const std::vector<std::string>& lines)
{
  std::string out = std::to_string(lines.size()) + "\n";
  for (const std::string& line : lines)
    out += line + "\n";
  return out;
}
}
}
