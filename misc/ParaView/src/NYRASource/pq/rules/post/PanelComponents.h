// What the post-processing widgets read from the panel's components and patches (pending values),
// gathered into plain records so that the candidate rules need neither Qt nor ParaView.
#ifndef NYRAPostPanelComponents_h
#define NYRAPostPanelComponents_h

#include <string>
#include <vector>

namespace nyra
{
namespace post
{
struct PanelPatch
{
  std::string name;      // PatchName, UTF-8
  int type = -1;         // PatchType; -1 not used
  int frame = 0;         // PatchRefFrame
  int neighbour = -1;    // PatchNbrComponent, from 0
  int mixingPlanes = 0;  // PatchMxp
};

// One entry of RegionInfoList; a missing sub-proxy is present = false and still counts.
struct PanelComponent
{
  bool present = true;
  bool hasPatchList = true;  // its Patches is a proxy-list property
  std::string name;          // RegionName
  int frame = -1;            // ReferenceFrame
  double periodicSegments = 1;
  std::vector<PanelPatch> patches;
};

// "%1:%2": the component number from 1 and the patch name.
inline std::string patchLabel(int componentIndex, const std::string& patchName)
{
  return std::to_string(componentIndex + 1) + ":" + patchName;
}
}
}

#endif
