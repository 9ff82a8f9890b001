// The component graph of the setup panel: the pending components, frames and inlet and outlet
// conditions gathered into the arguments of componentGraph.
#ifndef NYRASourceComponentCanvasGraph_h
#define NYRASourceComponentCanvasGraph_h

#include "PanelComponents.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace nyra
{
namespace post
{
// A component's name fit for a graph identifier: "Co<n>" when empty; every character other
// than an ASCII letter, digit, "-" or "_" becomes "_" (a UTF-8 sequence one "_"); a leading digit
// gets "_" in front ("1st stage" gives "_1st_stage").
std::string graphComponentName(const std::string& name, int index);

struct CanvasGraphInput
{
  int components = 0, inletConditions = 0, outletConditions = 0;
  std::vector<std::string> frameNames;
  std::vector<double> periodicSegments;
  std::vector<std::vector<std::string>> inletPatches, outletPatches;
  std::vector<std::vector<std::string>> inletConditionPatches, outletConditionPatches;
  std::vector<std::map<int, std::vector<std::string>>> inletInterfaces, outletInterfaces, freestreamInterfaces;
  std::vector<std::map<int, int>> inletMixingPlanes, outletMixingPlanes;
  std::vector<std::string> componentNames;
};

// frames: the reference frames' names (empty when ReferenceFrames is no proxy list); inlets and
// outlets: each condition's patch text, nullopt when the condition lacks the property. A text
// that is empty, starts with an empty piece or with "All inlet patches" ("All outlet patches")
// stands for every inlet (outlet) patch of every component.
CanvasGraphInput canvasGraphInput(const std::vector<PanelComponent>& components,
  const std::vector<std::string>& frames, const std::vector<std::optional<std::string>>& inlets,
  const std::vector<std::optional<std::string>>& outlets);

// The graph text of the input.
std::string canvasGraphText(const CanvasGraphInput& input);
}
}

#endif
