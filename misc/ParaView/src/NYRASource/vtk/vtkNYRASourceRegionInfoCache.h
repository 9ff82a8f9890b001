// One geometry of the process-wide component geometry cache: the mesh as read, its extents and
// one search tree per patch, shared by every component record that uses it.
#ifndef vtkNYRASourceRegionInfoCache_h
#define vtkNYRASourceRegionInfoCache_h

#include "vtkNYRASourceRegionInfo.h"
#include "vtkNYRASourceRegionInfoOctree.h"

#include "mesh/GeometryExtents.hpp"
#include "mesh/RegionMesh.hpp"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

struct vtkNYRASourceRegionInfo::CachedMesh
{
  // Size and modification time of every file the geometry was read from, as read.
  using Stamp = std::vector<std::tuple<std::string, unsigned long long, long long>>;

  int SourceType = -1;
  std::string Path;
  std::shared_ptr<DUVA::RegionMesh> Mesh;
  std::map<std::string, DUVA::GeometryExtents> Extents;
  std::map<std::string, std::map<std::string, std::shared_ptr<Octree>>> Octrees;
  int Users = 0;
  unsigned long Id = 0;         // never reused, so a record never releases an entry that replaced its own
  unsigned long Generation = 0; // changes whenever the mesh is read again
  Stamp Files;

  // The files a geometry of the source is read from, as they are now on disk.
  static Stamp StampOf(int source, const std::string& path);
  // The geometry read by the reader of the source; empty when it does not read.
  static std::shared_ptr<DUVA::RegionMesh> Read(int source, const std::string& path);
};

#endif
