// The process-wide geometry cache of the component records. The cache and its entries are guarded
// by one mutex; a mesh is read without the lock into an object of its own and inserted under it,
// so a refresh on a worker thread never leaves a half-read entry for another thread to see.
#include "vtkNYRASourceRegionInfoCache.h"

#include "mesh/CGNSFile.hpp"
#include "mesh/FluentMesh.hpp"
#include "mesh/OpenFOAMMesh.hpp"
#include "mesh/STLFile.hpp"
#include "os/Files.hpp"
#include "util/Text.hpp"
#include "util/Vector.hpp"

#include <algorithm>

std::vector<vtkNYRASourceRegionInfo::CachedMesh>& vtkNYRASourceRegionInfo::Cache =
  *new std::vector<vtkNYRASourceRegionInfo::CachedMesh>;
std::mutex& vtkNYRASourceRegionInfo::CacheMutex = *new std::mutex;

namespace
{
using CachedMesh = vtkNYRASourceRegionInfo::CachedMesh;

unsigned long nextId = 0;

CachedMesh* findKey(std::vector<CachedMesh>& cache, int source, const std::string& path)
{
  for (CachedMesh& entry : cache)
    if (entry.SourceType == source && entry.Path == path)
      return &entry;
  return nullptr;
}

CachedMesh* findId(std::vector<CachedMesh>& cache, unsigned long id)
{
  if (id == 0)
    return nullptr;
  for (CachedMesh& entry : cache)
    if (entry.Id == id)
      return &entry;
  return nullptr;
}

void eraseEntry(std::vector<CachedMesh>& cache, const CachedMesh* entry)
{
  cache.erase(cache.begin() + (entry - cache.data()));
}

std::string joined(const std::vector<std::string>& words)
{
  std::string text;
  for (size_t i = 0; i < words.size(); ++i)
    text += (i ? " " : "") + words[i];
  return text;
}

// Geometries that did not read, with the files as they were then: read again only once they
// change, so the panel's several refreshes of one path read (and report) a bad file once.
struct FailedRead
{
  int Source;
  std::string Path;
  CachedMesh::Stamp Files;
};
std::vector<FailedRead>& failedReads()
{
  static auto* reads = new std::vector<FailedRead>;
  return *reads;
}

// Whether the path names what the source reads: a directory of STL files, a file, or an OpenFOAM
// case (a directory with a constant directory). Anything else is a path still being typed, or
// mistyped, which is neither read nor reported.
bool namesSource(int source, const std::string& path)
{
  if (!os::path_exists(path))
    return false;
  if (source == 0)
    return os::is_directory(path);
  if (source == 2)
    return os::is_directory(path + "/constant");
  return !os::is_directory(path);
}

std::string unreadable(int source, const std::string& path)
{
  static const char* const kinds[] = { "a directory of STL files", "an STL file", "an OpenFOAM case",
    "a Fluent mesh", "a CGNS file" };
  const char* kind = source >= 0 && source <= 4 ? kinds[source] : "a geometry";
  return "\"" + path + "\" could not be read as " + kind + ": the component has no geometry from it.";
}

bool same(const double a[3], const double b[3])
{
  // A NaN never equals, so it always counts as a change.
  return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}
}

CachedMesh::Stamp CachedMesh::StampOf(int source, const std::string& path)
{
  Stamp files;
  auto add = [&files](const std::string& file) {
    files.emplace_back(file, os::file_size(file), os::modification_time(file));
  };
  if (path.empty() || !os::path_exists(path))
    return files;
  add(path);
  if (!os::is_directory(path))
    return files;
  // A case is read from its constant directory, an STL directory from the files directly in it.
  const std::string dir = source == 2 ? path + "/constant" : path;
  std::vector<std::string> listed;
  if (os::is_directory(dir) && os::list_files(nullptr, dir, listed, true, true, source == 2))
  {
    std::sort(listed.begin(), listed.end());
    for (const std::string& name : listed)
      add(dir + "/" + name);
  }
  return files;
}

std::shared_ptr<DUVA::RegionMesh> CachedMesh::Read(int source, const std::string& path)
{
  std::shared_ptr<DUVA::RegionMesh> mesh;
  switch (source)
  {
    case 0:
    case 1:
      mesh = std::make_shared<DUVA::STLSurface>("");
      break;
    case 2:
      mesh = std::make_shared<DUVA::OpenFOAMMesh>("");
      break;
    case 3:
      mesh = std::make_shared<DUVA::FluentMSHFile>("");
      break;
    case 4:
      mesh = std::make_shared<DUVA::CGNSFile>("");
      break;
    default:
      return nullptr;
  }
  // Without a session the reader's messages go to the server's console only.
  if (!mesh->readMesh(nullptr, path, 7))
    return nullptr;
  return mesh;
}

void vtkNYRASourceRegionInfo::RefreshGeometryCache(double axisX, double axisY, double axisZ, double originX,
  double originY, double originZ, int source, const char* path, const char* region)
{
  const double axis[3] = { axisX, axisY, axisZ };
  const double origin[3] = { originX, originY, originZ };
  const std::string where = path ? path : "";
  const std::string name = region ? region : "";

  std::unique_lock<std::mutex> lock(CacheMutex);
  this->CachedProblem.clear();
  // Release the geometry the record moves away from.
  if (this->CachedEntry && (source != this->CachedSource || where != this->CachedPath))
    this->ReleaseEntry();

  if (where.empty())
  {
    this->CachedSource = source;
    this->CachedPath.clear();
    this->CachedRegion.clear();
    std::fill(this->CachedBoundingBox, this->CachedBoundingBox + 6, 0.0);
    std::fill(this->CachedBoundingCyl, this->CachedBoundingCyl + 3, 0.0);
    return;
  }

  // Find the geometry, or read it when it is not cached or its files changed since.
  lock.unlock();
  CachedMesh::Stamp files = CachedMesh::StampOf(source, where);
  lock.lock();
  CachedMesh* entry = findKey(Cache, source, where);
  if (!entry || entry->Files != files)
  {
    auto& failed = failedReads();
    auto known = std::find_if(failed.begin(), failed.end(),
      [&](const FailedRead& f) { return f.Source == source && f.Path == where; });
    const bool failedBefore = known != failed.end() && known->Files == files;
    std::shared_ptr<DUVA::RegionMesh> mesh;
    const bool there = !files.empty() && namesSource(source, where);
    if (!failedBefore && there)
    {
      lock.unlock();
      mesh = CachedMesh::Read(source, where);
      lock.lock();
    }
    // The list may have changed while unlocked.
    known = std::find_if(failed.begin(), failed.end(),
      [&](const FailedRead& f) { return f.Source == source && f.Path == where; });
    if (known != failed.end() && (mesh || !failedBefore))
      failed.erase(known);
    if (!mesh && !failedBefore && there)
    {
      failed.push_back({ source, where, files });
      this->CachedProblem = unreadable(source, where);
    }
    entry = findKey(Cache, source, where);
    if (!mesh)
    {
      // A failed read is not cached: the next refresh tries again.
      if (entry && entry->Files != files)
        eraseEntry(Cache, entry);
      if (this->CachedEntry)
        this->ReleaseEntry();
      this->CachedSource = source;
      this->CachedPath = where;
      this->CachedRegion = name;
      this->CachedRegions.clear();
      this->CachedPatches.clear();
      std::copy(axis, axis + 3, this->CachedAxis);
      std::copy(origin, origin + 3, this->CachedOrigin);
      return;
    }
    if (!entry)
    {
      Cache.emplace_back();
      entry = &Cache.back();
      entry->SourceType = source;
      entry->Path = where;
      entry->Id = ++nextId;
    }
    // Another thread may have read the same files meanwhile; its mesh then stays.
    if (!entry->Mesh || entry->Files != files)
    {
      entry->Mesh = mesh;
      entry->Files = files;
      entry->Extents.clear();
      entry->Octrees.clear();
      entry->Generation = ++nextId;
    }
  }

  bool rebuild = true;
  if (this->CachedEntry == entry->Id && this->CachedGeneration == entry->Generation)
  {
    if (name == this->CachedRegion)
    {
      this->ResetFrame(entry, axis, origin, false);
      return;
    }
    rebuild = false;
  }
  else
  {
    if (this->CachedEntry != entry->Id)
      ++entry->Users;
    this->CachedEntry = entry->Id;
    this->CachedGeneration = entry->Generation;
    this->CachedSource = source;
    this->CachedPath = where;
  }

  std::vector<std::string> regions, patches;
  const DUVA::RegionMesh& mesh = *entry->Mesh;
  for (size_t r = 0; r < mesh.regions.size(); ++r)
  {
    regions.push_back(mesh.regions[r].name);
    if (mesh.regions[r].name == name && r < mesh.patches.size())
      for (const auto& patch : mesh.patches[r])
        patches.push_back(patch.name);
  }
  this->CachedRegion = name;
  this->CachedRegions = joined(regions);
  this->CachedPatches = joined(patches);
  this->ResetFrame(entry, axis, origin, rebuild);
}

const char* vtkNYRASourceRegionInfo::GetCachedRegions()
{
  return this->CachedRegions.c_str();
}

const char* vtkNYRASourceRegionInfo::GetCachedPatches()
{
  return this->CachedPatches.c_str();
}

const char* vtkNYRASourceRegionInfo::GetCachedProblem()
{
  return this->CachedProblem.c_str();
}

void vtkNYRASourceRegionInfo::ResetCoordinateFrame(double axisX, double axisY, double axisZ, double originX,
  double originY, double originZ, int rebuild)
{
  const double axis[3] = { axisX, axisY, axisZ };
  const double origin[3] = { originX, originY, originZ };
  std::lock_guard<std::mutex> lock(CacheMutex);
  this->ResetFrame(findId(Cache, this->CachedEntry), axis, origin, rebuild != 0);
}

void vtkNYRASourceRegionInfo::ResetFrame(
  CachedMesh* entry, const double axis[3], const double origin[3], bool rebuild)
{
  const bool changed = !same(axis, this->CachedAxis) || !same(origin, this->CachedOrigin);
  if (entry && entry->Mesh && !entry->Mesh->regions.empty() && (rebuild || changed))
  {
    DUVA::RegionMesh& mesh = *entry->Mesh;
    for (size_t r = 0; r < mesh.regions.size() && r < mesh.patches.size(); ++r)
    {
      for (auto& patch : mesh.patches[r])
      {
        patch.axis = { axis[0], axis[1], axis[2] };
        patch.origin = { origin[0], origin[1], origin[2] };
      }
      const std::string& region = mesh.regions[r].name;
      const DUVA::GeometryExtents& extents = entry->Extents[region] =
        mesh.getExtents(static_cast<int>(r), 0, 0, 0, DUVA::RegionMesh::AllPatches);
      auto& trees = entry->Octrees[region];
      for (const auto& patch : mesh.patches[r])
      {
        const auto found = extents.patches.find(patch.name);
        if (found == extents.patches.end())
          continue;
        const DUVA::simpleGeometryExtents& e = found->second;
        auto tree = std::make_shared<Octree>(
          0, static_cast<int>(r), mesh, patch, std::array<double, 6>{ e.x[0], e.x[1], e.y[0], e.y[1], e.z[0], e.z[1] });
        tree->Build();
        trees[patch.name] = tree;
      }
    }
  }
  std::copy(axis, axis + 3, this->CachedAxis);
  std::copy(origin, origin + 3, this->CachedOrigin);
}

void vtkNYRASourceRegionInfo::RecalculateBoundingBox(const char* patches, double alpha, double beta, double gamma)
{
  double* box = this->CachedBoundingBox;
  double* cyl = this->CachedBoundingCyl;
  for (int k = 0; k < 3; ++k)
  {
    box[2 * k] = 1e30;
    box[2 * k + 1] = -1e30;
  }
  cyl[0] = 1e30;
  cyl[1] = -1e30;
  cyl[2] = 0;

  // The trees never change once built: a share of them (and of their mesh) is searched unlocked.
  std::shared_ptr<DUVA::RegionMesh> mesh;
  std::map<std::string, std::shared_ptr<Octree>> trees;
  {
    std::lock_guard<std::mutex> lock(CacheMutex);
    CachedMesh* entry = findId(Cache, this->CachedEntry);
    if (!entry)
      return;
    const auto found = entry->Octrees.find(this->CachedRegion);
    if (found == entry->Octrees.end())
      return;
    mesh = entry->Mesh;
    trees = found->second;
  }

  const Matrix3 E = eulerRotationMatrix({ alpha, beta, gamma });
  const Vector3 axis{ this->CachedAxis[0], this->CachedAxis[1], this->CachedAxis[2] };
  const Matrix3 C = cylindricalRotationMatrix(axis);
  const Vector3 turned = C * E * T(C) * axis;
  const double* o = this->CachedOrigin;
  for (const std::string& name : tokenize(patches ? std::string(patches) : std::string()))
  {
    const auto found = trees.find(name);
    if (found == trees.end())
      continue;
    const Octree& tree = *found->second;
    auto L = [&tree, o](const Vector3& d) { return tree.GetLargestAxialComponent(o[0], o[1], o[2], d[0], d[1], d[2]); };
    for (int k = 0; k < 3; ++k)
    {
      const Vector3 d{ E[0][k], E[1][k], E[2][k] };
      box[2 * k] = std::min(box[2 * k], -L(-1.0 * d));
      box[2 * k + 1] = std::max(box[2 * k + 1], L(d));
    }
    cyl[0] = std::min(cyl[0], -L(-1.0 * turned));
    cyl[1] = std::max(cyl[1], L(turned));
    cyl[2] = std::max(cyl[2], tree.GetLargestRadialComponent(o[0], o[1], o[2], turned[0], turned[1], turned[2]));
  }
}

std::shared_ptr<DUVA::RegionMesh> vtkNYRASourceRegionInfo::GetCachedGeometryMesh()
{
  std::lock_guard<std::mutex> lock(CacheMutex);
  CachedMesh* entry = findId(Cache, this->CachedEntry);
  return entry ? entry->Mesh : nullptr;
}

int vtkNYRASourceRegionInfo::GetCacheUsers(int source, const std::string& path)
{
  std::lock_guard<std::mutex> lock(CacheMutex);
  const CachedMesh* entry = findKey(Cache, source, path);
  return entry ? entry->Users : -1;
}

void vtkNYRASourceRegionInfo::ReleaseGeometry()
{
  std::lock_guard<std::mutex> lock(CacheMutex);
  this->ReleaseEntry();
}

// A record leaves its entry, which goes with its last user; called with the lock held.
void vtkNYRASourceRegionInfo::ReleaseEntry()
{
  CachedMesh* entry = findId(Cache, this->CachedEntry);
  this->CachedEntry = 0;
  this->CachedGeneration = 0;
  if (entry && --entry->Users <= 0)
    eraseEntry(Cache, entry);
}
