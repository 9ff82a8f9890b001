/*
 * Searches breadth first for chains of components that lead from an inlet to an outlet.
 * streamPaths reduces the patches to flags and two connection tables, then grows partial paths
 * from a queue by one component at a time. The text functions turn its zero-based indices into
 * numbers from 1.
 */
#include "StreamPaths.h"

#include "setup/PatchTypes.hpp"

#include <algorithm>
#include <deque>

namespace nyra
{
namespace post
{
namespace pt = DUVA::patchtypes;

std::vector<std::vector<int>> streamPaths(const std::vector<PanelComponent>& components, int numberOfRegions)
{
  // Clamping keeps the table sizes from going negative and the component index within the vector.
  const int n = std::max(0, std::min(numberOfRegions, static_cast<int>(components.size())));
  std::vector<char> inlet(n, 0), outlet(n, 0);
  std::vector<std::vector<char>> inletFrom(n, std::vector<char>(n, 0)), outletTo(n, std::vector<char>(n, 0));
  for (int c = 0; c < n; ++c)
  {
    const PanelComponent& component = components[c];
    if (!component.present || !component.hasPatchList)
      continue;
    for (const PanelPatch& p : component.patches)
    {
      const int k = p.neighbour;
      if (p.type == pt::inletType)
        inlet[c] = 1;
      else if (p.type == pt::outletType)
        outlet[c] = 1;
      else if (k >= 0 && k < n && p.type == pt::inletInterfaceType)
        inletFrom[c][k] = 1;
      else if (k >= 0 && k < n && p.type == pt::outletInterfaceType)
        outletTo[c][k] = 1;
    }
  }

  std::vector<std::vector<int>> results;
  std::deque<std::vector<int>> queue;
  for (int c = 0; c < n; ++c)
    if (inlet[c])
      queue.push_back({ c });
  size_t steps = 0;
  while (!queue.empty() && results.size() < MaxStreamPaths && steps++ < MaxStreamPathSteps)
  {
    const std::vector<int> path = queue.front();
    queue.pop_front();
    const int a = path.back();
    // Reaching an outlet does not end the search along this path; it is still extended below, so
    // both 0 and 0,1 can be results.
    if (outlet[a])
      results.push_back(path);
    // A step from a to b needs both sides: an outlet interface on a that names b and an inlet
    // interface on b that names a.
    for (int b = 0; b < n; ++b)
    {
      // A component that is already on the path would make a cycle.
      if (!outletTo[a][b] || !inletFrom[b][a] || std::find(path.begin(), path.end(), b) != path.end())
        continue;
      std::vector<int> longer = path;
      longer.push_back(b);
      queue.push_back(std::move(longer));
    }
  }
  return results;
}

std::string streamPathText(const std::vector<int>& path)
{
  std::string out;
  for (size_t i = 0; i < path.size(); ++i)
  {
    if (i)
      out += ",";
    out += std::to_string(path[i] + 1);
  }
  return out;
}

std::vector<std::string> streamPathRows(const std::vector<PanelComponent>& components, int numberOfRegions)
{
  std::vector<std::string> rows;
  for (const std::vector<int>& path : streamPaths(components, numberOfRegions))
    rows.push_back(streamPathText(path));
  return rows;
}
}
}
