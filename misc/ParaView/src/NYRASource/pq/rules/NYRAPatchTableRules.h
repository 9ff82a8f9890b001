// Decisions of the patch table and the mesh-region selector that need no Qt: when the geometry is
// read again, the server's name lists, the first cells of a row, the faces of the bounding box and
// the frame new rows take.
#ifndef NYRAPatchTableRules_h
#define NYRAPatchTableRules_h

#include "NYRAPatchRowRules.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace nyra
{
namespace rules
{
// The geometry last read; changed() tells whether (source, path, region) asks for a new read and
// remembers it. Region counts only for external meshes (sources 2 to 4); a source outside 0 to 4
// always reads (with empty path and region) and is not remembered.
struct GeometryState
{
  int source = -1;
  std::string path;
  std::string region;
  bool changed(int newSource, const std::string& newPath, const std::string& newRegion);
};

// Names in a server reply joined by single blanks (empty names kept). An empty reply gives no
// patches, but one empty region.
std::vector<std::string> replyPatchNames(const std::string& reply);
std::vector<std::string> replyRegionNames(const std::string& reply);

std::string refreshDialogText(int componentIndex, int componentCount);
// Top-left corner that centres a w × h dialog on the point (cx, cy).
std::pair<int, int> centredTopLeft(int cx, int cy, int w, int h);

// The bounding-box faces ("bb_inlet", "bb_outlet", "x_max", …, "z_min") and those kept for a flow
// direction (0/1 along x, 2/3 along y, others along z: the pair of that axis goes).
const std::vector<std::string>& boundingBoxNames();
bool isBoundingBoxName(const std::string& name);
std::vector<std::string> boundingBoxFaces(int flowDirection);
int boundingBoxType(const std::string& name);  // inlet 0, outlet 1, wall 7

struct FrameInfo
{
  std::string name;
  bool rotating = false;
};
// The frame new rows take: the first frame that does not rotate (the last frame when all do;
// empty without frames).
std::string staticFrameName(const std::vector<FrameInfo>& frames);
// Position of the last frame with that name; 0 when there is none.
int lastFramePosition(const std::vector<FrameInfo>& frames, const std::string& name);

// The cells of a new row and which of them can be edited, for a geometry source.
struct NewRow
{
  std::array<std::string, PatchColumnCount> cells;
  std::array<bool, PatchColumnCount> editable{};
};
NewRow newRow(const std::string& name, int source, const std::string& frameName, bool boundingBox);

// The values a new row's PatchData takes, in the order they are set.
struct NewRowValues
{
  int type;
  int layers;
};
NewRowValues newRowValues(int source);

// Patch names in the table's order (case-sensitive, upper case first).
std::vector<std::string> sortedPatchNames(std::vector<std::string> names);
}
}

#endif
