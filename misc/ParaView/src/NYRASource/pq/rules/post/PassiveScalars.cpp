/*
 * Handles the texts of the passive-scalar tables on top of the counted-list reader. The inlet text
 * nests three counts (scalars, speedlines, points), and splitInletScalars reads them from one
 * shared stream, so each block has to be consumed fully before the next one starts.
 */
#include "PassiveScalars.h"

#include "CountedLists.h"

#include <algorithm>
#include <sstream>

namespace nyra
{
namespace post
{
int passiveScalarRows(int numberOfPassiveScalars)
{
  // Clamps both ways: -5 gives 0 and 250 gives 100.
  return std::max(0, std::min(numberOfPassiveScalars, MaxPassiveScalars));
}

bool parseInitialScalars(const std::string& value, std::vector<std::string>& values, std::string& error)
{
  // Without padding, the caller can tell values that are missing at the end from values that are
  // empty.
  return readCountedLines(value, MaxPassiveScalars, values, error, false);
}

std::string initialScalarsValue(const std::vector<std::string>& values)
{
  return countedLines(values);
}

namespace
{
// One speedline block: its speedline count, then per speedline its point count and values.
// False on a bad count; ended is set when the text ran out inside the block.
bool readSpeedlineBlock(std::istream& in, std::string& block, bool& ended, std::string& error)
{
  int speedlines = 0;
  if (!readCount(in, MaxSpeedlines, speedlines, error))
    return false;
  // The text ended before this block began, so block stays empty, which splitInletScalars takes as
  // the end of the list.
  if (speedlines < 0)
  {
    ended = true;
    return true;
  }
  std::ostringstream out;
  out << speedlines << '\n';
  for (int s = 0; s < speedlines; ++s)
  {
    int points = 0;
    if (!readCount(in, MaxSpeedlinePoints, points, error))
      return false;
    if (points < 0)
    {
      // What was read so far is kept with its original counts: "2", "3", "a", "b" and then the end
      // gives a block announcing 2 speedlines and 3 points but holding two values.
      ended = true;
      break;
    }
    out << points << '\n';
    std::string line;
    for (int p = 0; p < points; ++p)
    {
      if (!std::getline(in, line))
      {
        ended = true;
        break;
      }
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      out << line << '\n';
    }
    if (ended)
      break;
  }
  block = out.str();
  return true;
}
}

bool splitInletScalars(const std::string& value, std::vector<std::string>& blocks, std::string& error)
{
  blocks.clear();
  std::istringstream in(value);
  int scalars = 0;
  if (!readCount(in, MaxPassiveScalars, scalars, error))
    return false;
  // An empty text leaves scalars at -1, so the loop does not run and the result is an empty list.
  for (int i = 0; i < scalars; ++i)
  {
    std::string block;
    bool ended = false;
    if (!readSpeedlineBlock(in, block, ended, error))
    {
      blocks.clear();
      return false;
    }
    if (block.empty())
      break;
    blocks.push_back(block);
    if (ended)
      break;
  }
  return true;
}

std::string inletScalarsValue(const std::vector<std::string>& blocks)
{
  std::string out = std::to_string(blocks.size()) + "\n";
  // Blocks are joined without a separator, so each must end in its own line feed, as those from
  // splitInletScalars do.
  for (const std::string& b : blocks)
    out += b;
  return out;
}
}
}
