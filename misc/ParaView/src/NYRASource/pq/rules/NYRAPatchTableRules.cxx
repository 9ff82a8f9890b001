/*
 * Turns geometry choices, server replies and frame lists into plain values for the patch table.
 * Apart from the remembered geometry, which changed() compares and updates in one call, the
 * functions keep no state between calls; the bounding-box names are built once and then only read.
 * Sources 0 and 1 form one family, with editable level cells, and the higher sources the other.
 */
#include "NYRAPatchTableRules.h"

#include "NYRAText.h"

#include "setup/NYRAFile.hpp"

#include <algorithm>

namespace nyra
{
namespace rules
{
// Asking twice with the same arguments gives true, then false, because a true answer for sources 0
// to 4 already stores them. Call it when the read will really follow.
bool GeometryState::changed(int newSource, const std::string& newPath, const std::string& newRegion)
{
  if (newSource == 0 || newSource == 1)
  {
    if (newPath == path && newSource == source)
      return false;
    path = newPath;
  }
  else if (newSource >= 2 && newSource <= 4)
  {
    if (newPath == path && newRegion == region && newSource == source)
      return false;
    path = newPath;
    region = newRegion;
  }
  else
    return true;
  // Reached for sources 0 to 4 alone; any other source has returned above and left the stored
  // values as they were.
  source = newSource;
  return true;
}

std::vector<std::string> replyPatchNames(const std::string& reply)
{
  // splitEvery turns an empty text into one empty piece, which would become a nameless patch, so
  // the empty reply is caught first.
  return reply.empty() ? std::vector<std::string>() : splitEvery(reply, ' ');
}

std::vector<std::string> replyRegionNames(const std::string& reply)
{
  return reply.empty() ? std::vector<std::string>(1) : splitEvery(reply, ' ');
}

std::string refreshDialogText(int componentIndex, int componentCount)
{
  return "Reading geometry for component " + std::to_string(componentIndex + 1) + " of " +
    std::to_string(componentCount) + ", please wait...";
}

std::pair<int, int> centredTopLeft(int cx, int cy, int w, int h)
{
  // With w = 101 and cx = 200 the left edge is 150 and the dialog covers 150 to 250. An even size
  // has no middle pixel: w = 100 gives 151.
  return { cx - (w - 1) / 2, cy - (h - 1) / 2 };
}

const std::vector<std::string>& boundingBoxNames()
{
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& entry : DUVA::NYRAFile::BoundingBoxPatchNames)
      out.push_back(entry.first);
    return out;
  }();
  return names;
}

bool isBoundingBoxName(const std::string& name)
{
  const auto& names = boundingBoxNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string> boundingBoxFaces(int flowDirection)
{
  const char axis = flowDirection == 0 || flowDirection == 1 ? 'x'
    : flowDirection == 2 || flowDirection == 3               ? 'y'
                                                             : 'z';
  std::vector<std::string> faces;
  // Direction 2 picks 'y' and drops "y_max" and "y_min". The length test spares "bb_inlet" and
  // "bb_outlet", which stay for every direction.
  for (const std::string& name : boundingBoxNames())
    if (!(name.size() == 5 && name[0] == axis && name[1] == '_'))
      faces.push_back(name);
  return faces;
}

int boundingBoxType(const std::string& name)
{
  return name == "bb_inlet" ? 0 : name == "bb_outlet" ? 1 : 7;
}

std::string staticFrameName(const std::vector<FrameInfo>& frames)
{
  std::string name;
  for (const FrameInfo& frame : frames)
  {
    // Assigned before the test, so that the last name remains when every frame rotates.
    name = frame.name;
    if (!frame.rotating)
      break;
  }
  return name;
}

int lastFramePosition(const std::vector<FrameInfo>& frames, const std::string& name)
{
  int position = 0;
  // No early exit: a later duplicate wins, unlike PatchRows::refFrame, which takes the first
  // match.
  for (std::size_t i = 0; i < frames.size(); ++i)
    if (frames[i].name == name)
      position = static_cast<int>(i);
  return position;
}

NewRow newRow(const std::string& name, int source, const std::string& frameName, bool boundingBox)
{
  const bool stl = source == 0 || source == 1;
  NewRow row;
  // The order must follow PatchColumn. "?" and "N/A" both read back as level -1.
  row.cells = { name, notUsedText, frameName, "", stl ? "?" : "N/A", stl ? "?" : "N/A",
    stl ? "?" : "N/A", "", stl ? "-" : "N/A" };
  row.editable[NameColumn] = false;
  row.editable[TypeColumn] = !(boundingBox && (name == "bb_inlet" || name == "bb_outlet"));
  row.editable[FrameColumn] = true;
  row.editable[LockColumn] = false;
  row.editable[MinRefColumn] = stl;
  row.editable[MaxRefColumn] = stl;
  row.editable[LayersColumn] = stl;
  row.editable[MxpColumn] = false;
  row.editable[GapRefColumn] = stl;
  return row;
}

NewRowValues newRowValues(int source)
{
  return { source == 0 ? -1 : 7, source == 2 ? -1 : 0 };
}

std::vector<std::string> sortedPatchNames(std::vector<std::string> names)
{
  std::sort(names.begin(), names.end());
  return names;
}
}
}
