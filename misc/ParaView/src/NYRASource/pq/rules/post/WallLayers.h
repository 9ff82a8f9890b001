// The wall layers of a conducting wall: one "thickness:conductivity" line per layer.
#ifndef NYRASourceWallLayers_h
#define NYRASourceWallLayers_h

#include <string>
#include <vector>

namespace nyra
{
namespace post
{
struct WallLayer
{
  std::string thickness;     // mm, as typed
  std::string conductivity;  // W/(m K), as typed
};

std::string wallLayersValue(const std::vector<WallLayer>& layers);
// The layers of a value (an empty text is none); a line without ":" is all conductivity.
bool parseWallLayers(const std::string& value, std::vector<WallLayer>& layers, std::string& error);
}
}

#endif
