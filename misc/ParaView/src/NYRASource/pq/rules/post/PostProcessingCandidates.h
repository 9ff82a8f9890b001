// Candidate lines of the patch and mesh columns of the post-processing tables. Line 0 of each
// column is its group label (the automatic choice); the lines after it are the candidates.
#ifndef NYRASourcePostProcessingCandidates_h
#define NYRASourcePostProcessingCandidates_h

#include "PanelComponents.h"

#include <string>
#include <vector>

namespace nyra
{
namespace post
{
extern const char* const InletsGroupLabel;        // "Inlets of first component"
extern const char* const BladesGroupLabel;        // "Blades in rotating components"
extern const char* const OutletsGroupLabel;       // "Outlets of last component"
extern const char* const AllWallsGroupLabel;      // "All walls"
extern const char* const RotatingGroupLabel;      // "Rotating components"
extern const char* const HubsGroupLabel;          // "Hubs in rotating components"
extern const char* const ShroudsGroupLabel;       // "Shrouds in rotating components"

struct EfficiencyCandidates
{
  std::vector<std::string> inlet, torque, outlet;
};

// Inlet-side patches, wall patches of components in rotating frames (rotating[f] != 0 for frame
// f; a frame outside the list is not rotating), outlet-side patches.
EfficiencyCandidates efficiencyCandidates(
  const std::vector<PanelComponent>& components, const std::vector<int>& rotating);

// Wall patches of every component, whatever its frame.
std::vector<std::string> wallPatchCandidates(const std::vector<PanelComponent>& components);

// Meshes column of the blade-to-blade views: each component number, then its wall patches.
std::vector<std::string> bladeToBladeMeshCandidates(const std::vector<PanelComponent>& components);

// Meshes column of the circumferential means: the numbers of the components with a patch list.
std::vector<std::string> circMeanMeshCandidates(const std::vector<PanelComponent>& components);

// True for a type with the wall bit; -1 and types outside the table have no flags.
bool isWallPatch(int type);
}
}

#endif
