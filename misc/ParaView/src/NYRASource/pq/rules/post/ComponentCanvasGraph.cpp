/*
 * Gathers the panel's components, frames and conditions into per-component arrays and passes them
 * to componentGraph. canvasGraphInput walks the components first, sorting patches by type into
 * lists held at the component's index, and only then resolves the condition texts, because a text
 * that stands for all patches is expanded from those lists. canvasGraphText forwards the finished
 * record in the argument order componentGraph takes.
 */
#include "ComponentCanvasGraph.h"

#include "PostProcessingCells.h"

#include "report/ReportPictures.hpp"
#include "setup/PatchTypes.hpp"

namespace nyra
{
namespace post
{
namespace pt = DUVA::patchtypes;

std::string graphComponentName(const std::string& name, int index)
{
  // The index counts from 0 and the generated name from 1, so an unnamed component at index 0
  // becomes "Co1".
  const std::string source = name.empty() ? "Co" + std::to_string(index + 1) : name;
  std::string out;
  for (size_t i = 0; i < source.size(); ++i)
  {
    // Bytes above 0x7F are negative where char is signed, and the 0xC0 comparison further down
    // would then never hold.
    const unsigned char c = static_cast<unsigned char>(source[i]);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_')
    {
      out += static_cast<char>(c);
      continue;
    }
    // Example: "é" is the bytes C3 A9; C3 writes the "_" and A9 is skipped. A continuation byte
    // with no lead byte before it gets a "_" of its own.
    out += '_';
    // The continuation bytes of a UTF-8 character belong to the one "_".
    if (c >= 0xC0)
      while (i + 1 < source.size() && (static_cast<unsigned char>(source[i + 1]) & 0xC0) == 0x80)
        ++i;
  }
  if (!out.empty() && out[0] >= '0' && out[0] <= '9')
    out.insert(out.begin(), '_');
  return out;
}

namespace
{
// A missing text gives no references, whereas an empty one gives every patch. Only the first piece
// decides: "All inlet patches,1:in" also expands to all, while "1:in,2:in" is returned piece by
// piece as typed.
std::vector<std::string> conditionReferences(const std::optional<std::string>& text,
  const std::vector<std::vector<std::string>>& patches, const char* allLabel)
{
  if (!text)
    return {};
  std::vector<std::string> pieces = splitList(*text, ',');
  if (!pieces.empty() && !pieces[0].empty() && pieces[0] != allLabel)
    return pieces;
  std::vector<std::string> all;
  // k is the component index, so the labels come out in component order as "1:in", "2:in", the
  // same form patchLabel gives elsewhere.
  for (size_t k = 0; k < patches.size(); ++k)
    for (const std::string& p : patches[k])
      all.push_back(patchLabel(static_cast<int>(k), p));
  return all;
}
}

CanvasGraphInput canvasGraphInput(const std::vector<PanelComponent>& components,
  const std::vector<std::string>& frames, const std::vector<std::optional<std::string>>& inlets,
  const std::vector<std::optional<std::string>>& outlets)
{
  CanvasGraphInput in;
  const int n = static_cast<int>(components.size());
  in.components = n;
  in.inletConditions = static_cast<int>(inlets.size());
  in.outletConditions = static_cast<int>(outlets.size());
  // Every array gets n entries up front, so a component that is absent or has no patch list leaves
  // empty entries and the later indices still match.
  in.frameNames.assign(n, std::string());
  in.periodicSegments.assign(n, 0.0);
  in.inletPatches.assign(n, {});
  in.outletPatches.assign(n, {});
  in.inletInterfaces.assign(n, {});
  in.outletInterfaces.assign(n, {});
  in.freestreamInterfaces.assign(n, {});
  in.inletMixingPlanes.assign(n, {});
  in.outletMixingPlanes.assign(n, {});
  in.componentNames.assign(n, std::string());
  for (int i = 0; i < n; ++i)
  {
    const PanelComponent& c = components[i];
    // An absent component keeps its place in the graph under its generated name, for instance
    // "Co3" at index 2.
    in.componentNames[i] = graphComponentName(c.present ? c.name : std::string(), i);
    if (!c.present)
      continue;
    // A frame index outside the list, such as the default -1, leaves the frame name empty.
    if (c.frame >= 0 && c.frame < static_cast<int>(frames.size()))
      in.frameNames[i] = frames[c.frame];
    in.periodicSegments[i] = c.periodicSegments;
    if (!c.hasPatchList)
      continue;
    for (const PanelPatch& p : c.patches)
    {
      if (p.type == pt::inletType)
        in.inletPatches[i].push_back(p.name);
      else if (p.type == pt::outletType)
        in.outletPatches[i].push_back(p.name);
      // Interfaces need a neighbour within 0 to n - 1, since it becomes a map key that refers to
      // another component. Plain inlets and outlets were collected above whatever their neighbour
      // is.
      if (p.type == -1 || !pt::hasProperty(p.type, pt::interfacePatch) || p.neighbour < 0 || p.neighbour >= n)
        continue;
      if (p.type == pt::inletInterfaceType)
      {
        // Several patches towards the same neighbour gather in one list, but there is one
        // mixing-plane number per neighbour, so the last patch read sets it.
        in.inletInterfaces[i][p.neighbour].push_back(p.name);
        in.inletMixingPlanes[i][p.neighbour] = p.mixingPlanes;
      }
      else if (p.type == pt::outletInterfaceType)
      {
        in.outletInterfaces[i][p.neighbour].push_back(p.name);
        in.outletMixingPlanes[i][p.neighbour] = p.mixingPlanes;
      }
      else if (p.type == pt::freestreamInterfaceType)
        in.freestreamInterfaces[i][p.neighbour].push_back(p.name);
    }
  }
  for (const auto& text : inlets)
    in.inletConditionPatches.push_back(conditionReferences(text, in.inletPatches, "All inlet patches"));
  for (const auto& text : outlets)
    in.outletConditionPatches.push_back(conditionReferences(text, in.outletPatches, "All outlet patches"));
  return in;
}

std::string canvasGraphText(const CanvasGraphInput& in)
{
  return componentGraph(in.components, in.inletConditions, in.outletConditions, in.frameNames,
    in.periodicSegments, in.inletPatches, in.outletPatches, in.inletConditionPatches,
    in.outletConditionPatches, in.inletInterfaces, in.outletInterfaces, in.freestreamInterfaces,
    in.inletMixingPlanes, in.outletMixingPlanes, in.componentNames);
}
}
}
