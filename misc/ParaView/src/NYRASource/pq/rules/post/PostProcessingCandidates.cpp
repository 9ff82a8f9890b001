/*
 * Builds the candidate lines of the post-processing tables by walking the components in order and
 * testing the property bits of each patch type. Labels carry the component's position in the full
 * list, so entries that are skipped still use up a number. The group labels are separate constants
 * that the candidate functions do not add.
 */
#include "PostProcessingCandidates.h"

#include "setup/PatchTypes.hpp"

namespace nyra
{
namespace post
{
// The extern declarations in the header give these constants external linkage; a const pointer at
// namespace scope would otherwise be local to this source file.
const char* const InletsGroupLabel = "Inlets of first component";
const char* const BladesGroupLabel = "Blades in rotating components";
const char* const OutletsGroupLabel = "Outlets of last component";
const char* const AllWallsGroupLabel = "All walls";
const char* const RotatingGroupLabel = "Rotating components";
const char* const HubsGroupLabel = "Hubs in rotating components";
const char* const ShroudsGroupLabel = "Shrouds in rotating components";

namespace pt = DUVA::patchtypes;

bool isWallPatch(int type)
{
  // -1 marks an unused type and is ruled out before the property table is asked.
  return type != -1 && pt::hasProperty(type, pt::wallLike);
}

// The three tests are independent, so a patch whose type has several of the bits appears in
// several lists. Skipping an absent second component still labels the patches of the third as
// "3:name".
EfficiencyCandidates efficiencyCandidates(
  const std::vector<PanelComponent>& components, const std::vector<int>& rotating)
{
  EfficiencyCandidates out;
  for (size_t i = 0; i < components.size(); ++i)
  {
    const PanelComponent& c = components[i];
    if (!c.present || !c.hasPatchList)
      continue;
    for (const PanelPatch& p : c.patches)
    {
      if (p.type == -1)
        continue;
      const int flags = pt::properties(p.type);
      const std::string label = patchLabel(static_cast<int>(i), p.name);
      // The frame is the patch's own, not that of its component, and the range is checked before
      // rotating is indexed.
      const bool rotatingFrame =
        p.frame >= 0 && p.frame < static_cast<int>(rotating.size()) && rotating[p.frame] != 0;
      if (flags & pt::inletSide)
        out.inlet.push_back(label);
      if ((flags & pt::wallLike) && rotatingFrame)
        out.torque.push_back(label);
      if (flags & pt::outletSide)
        out.outlet.push_back(label);
    }
  }
  return out;
}

std::vector<std::string> wallPatchCandidates(const std::vector<PanelComponent>& components)
{
  std::vector<std::string> out;
  for (size_t i = 0; i < components.size(); ++i)
  {
    const PanelComponent& c = components[i];
    if (!c.present || !c.hasPatchList)
      continue;
    for (const PanelPatch& p : c.patches)
      if (isWallPatch(p.type))
        out.push_back(patchLabel(static_cast<int>(i), p.name));
  }
  return out;
}

std::vector<std::string> bladeToBladeMeshCandidates(const std::vector<PanelComponent>& components)
{
  std::vector<std::string> out;
  for (size_t i = 0; i < components.size(); ++i)
  {
    // The number is added before the presence check, so a component without patches still gets its
    // line. With a wall "hub" in the first component and the second absent, the result is "1",
    // "1:hub", "2".
    out.push_back(std::to_string(i + 1));
    const PanelComponent& c = components[i];
    if (!c.present || !c.hasPatchList)
      continue;
    for (const PanelPatch& p : c.patches)
      if (isWallPatch(p.type))
        out.push_back(patchLabel(static_cast<int>(i), p.name));
  }
  return out;
}

std::vector<std::string> circMeanMeshCandidates(const std::vector<PanelComponent>& components)
{
  std::vector<std::string> out;
  // Unlike the blade-to-blade list, this one leaves out components without a patch list, so the
  // numbers can have gaps, such as "1", "3".
  for (size_t i = 0; i < components.size(); ++i)
    if (components[i].present && components[i].hasPatchList)
      out.push_back(std::to_string(i + 1));
  return out;
}
}
}
