// The stream paths of a case: chains of components from one with an inlet to one with an outlet,
// joined by matching interface pairs, each component at most once.
#ifndef NYRASourceStreamPaths_h
#define NYRASourceStreamPaths_h

#include "PanelComponents.h"

#include <string>
#include <vector>

namespace nyra
{
namespace post
{
// Bounds of the search: at most this many paths are offered, and at most MaxStreamPathSteps
// partial paths are examined, so that a densely joined case cannot stall the panel.
constexpr size_t MaxStreamPaths = 1000;
constexpr size_t MaxStreamPathSteps = 20000;

// Every path, in breadth-first order (shorter first, seeds in component order), as component
// indices from 0. Only the first numberOfRegions components are read.
std::vector<std::vector<int>> streamPaths(const std::vector<PanelComponent>& components, int numberOfRegions);

// The path as the property holds it: the numbers from 1 joined by ",".
std::string streamPathText(const std::vector<int>& path);

// The rows of the stream-path list.
std::vector<std::string> streamPathRows(const std::vector<PanelComponent>& components, int numberOfRegions);
}
}

#endif
