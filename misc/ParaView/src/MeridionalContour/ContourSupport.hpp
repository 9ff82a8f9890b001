// Helpers shared by the contour's source files.
#pragma once

#include "MeridionalContour.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace meridional
{
namespace detail
{

// Direction from a node to its neighbour at (dcol, drow), as a link slot.
inline int slotOf(int dcol, int drow)
{
  static const int table[3][3] = {
    {0, 1, 2}, // drow = -1: up-left, up, up-right
    {7, -1, 3}, // drow = 0: left, -, right
    {6, 5, 4}, // drow = +1: down-left, down, down-right
  };
  if (dcol < -1 || dcol > 1 || drow < -1 || drow > 1)
    return -1;
  return table[drow + 1][dcol + 1];
}

inline GraphNode freshNode(int col, int row)
{
  GraphNode n;
  std::fill(std::begin(n.link), std::end(n.link), -1);
  n.col = col;
  n.row = row;
  return n;
}

inline void log(const std::string& line)
{
  std::cout << line << std::endl;
}

template <typename... T>
std::string cat(const T&... parts)
{
  std::ostringstream s;
  (s << ... << parts);
  return s.str();
}

inline void recomputeLengths(std::vector<NodeData>& p)
{
  for (std::size_t i = 0; i < p.size(); ++i)
    p[i].length = i == 0
      ? 0.0
      : p[i - 1].length + std::hypot(p[i].axial - p[i - 1].axial, p[i].radial - p[i - 1].radial);
}

} // namespace detail
} // namespace meridional
