/*
 * Converts wall layers to and from counted lines, carrying both numbers as text without checking
 * them.
 */
#include "WallLayers.h"

#include "CountedLists.h"

namespace nyra
{
namespace post
{
std::string wallLayersValue(const std::vector<WallLayer>& layers)
{
  std::vector<std::string> lines;
  for (const WallLayer& l : layers)
    lines.push_back(l.thickness + ":" + l.conductivity);
  return countedLines(lines);
}

bool parseWallLayers(const std::string& value, std::vector<WallLayer>& layers, std::string& error)
{
  layers.clear();
  std::vector<std::string> lines;
  if (!readCountedLines(value, MaxWallLayers, lines, error))
    return false;
  for (const std::string& line : lines)
  {
    // Only the first colon splits, so "0.5:16:x" gives thickness "0.5" and conductivity "16:x".
    const size_t colon = line.find(':');
    if (colon == std::string::npos)
      layers.push_back({ std::string(), line });
    else
      layers.push_back({ line.substr(0, colon), line.substr(colon + 1) });
  }
  return true;
}
}
}
