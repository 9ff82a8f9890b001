// Record object of the setup source (Component information): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceRegionInfo_h
#define vtkNYRASourceRegionInfo_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>

#ifndef __VTK_WRAP__
#include "NYRARecordList.h"

#include <memory>
#include <mutex>
#include <vector>

namespace DUVA
{
class RegionMesh;
}
#endif

class vtkNYRASourcePatchData;
class vtkNYRASourceRefinementRegionData;

class VTKNYRASOURCE_EXPORT vtkNYRASourceRegionInfo
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceRegionInfo, DUVA::NYRAFile::Component>
{
public:
  static vtkNYRASourceRegionInfo* New();
  vtkTypeMacro(vtkNYRASourceRegionInfo, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetGeometrySource(int v);
  virtual void SetSTLDirectory(const char* v);
  virtual void SetMultiSolidSTLFile(const char* v);
  virtual void SetExternalOpenFOAMMesh(const char* v);
  virtual void SetExternalFluentMesh(const char* v);
  virtual void SetExternalCGNSMesh(const char* v);
  virtual void SetMeshRegion(const char* v);
  virtual void SetRegionName(const char* v);
  virtual void SetReferenceFrame(int v);
  virtual void SetNumberOfPeriodicSegments(double v);
  virtual void SetLeadingEdgeGap(double v);
  virtual void SetTrailingEdgeGap(double v);
  virtual void SetBladeCapGap(double v);
  virtual void SetCylindricalMesh(int v);
  virtual void SetBackgroundMeshSize(double x, double y, double z);
  virtual void SetEulerAlpha(double v);
  virtual void SetEulerBeta(double v);
  virtual void SetEulerGamma(double v);
  virtual void SetCylindricalRadii(double x, double y, double z);
  virtual void SetCylindricalGrading(double a, double b);
  virtual void SetCylindricalWarp(double v);
  virtual void SetInternalPoint(double x, double y, double z);
  virtual void SetWheelDiameter(double v);
  virtual void SetNumberOfRefinementRegions(int v);
  virtual void SetAddLayers(int v);
  virtual void SetRelativeSizes(int v);
  virtual void SetExpansionRatio(double v);
  virtual void SetThickness(double v);
  virtual void SetThicknessOf(int v);
  virtual void SetMinThickness(double v);
  virtual void AddPatchData(vtkNYRASourcePatchData* record);
  virtual void RemoveAllPatchData();
  virtual void FinalizePatchData();
  virtual void AddRefinementRegionData(vtkNYRASourceRefinementRegionData* record);
  virtual void RemoveAllRefinementRegionData();
  virtual void FinalizeRefinementRegionData();

  // The geometry cache, driven by the panel through server-manager streams.
  virtual void RefreshGeometryCache(double axisX, double axisY, double axisZ, double originX, double originY,
    double originZ, int source, const char* path, const char* region);
  virtual const char* GetCachedRegions();
  virtual const char* GetCachedPatches();
  // Why the last refresh read no geometry, once per unreadable file; empty otherwise.
  virtual const char* GetCachedProblem();
  virtual void RecalculateBoundingBox(const char* patches, double alpha, double beta, double gamma);
  virtual void ResetCoordinateFrame(double axisX, double axisY, double axisZ, double originX, double originY,
    double originZ, int rebuild);
  vtkGetVector6Macro(CachedBoundingBox, double);
  vtkGetVector3Macro(CachedBoundingCyl, double);
  vtkGetVector3Macro(CachedAxis, double);
  vtkGetVector3Macro(CachedOrigin, double);
#ifndef __VTK_WRAP__
  class Octree;
  struct CachedMesh;
  // A new share of the mesh of the record's current geometry; empty when it has none.
  std::shared_ptr<DUVA::RegionMesh> GetCachedGeometryMesh();
  // The record's current geometry: its source code (-1 none) and path.
  int GetCachedSource() const { return this->CachedSource; }
  const std::string& GetCachedPath() const { return this->CachedPath; }
  // Number of records using the cached geometry of that key; -1 when it is not cached.
  static int GetCacheUsers(int source, const std::string& path);
  // The selected geometry source and its path, as the record's properties hold them.
  int GetGeometrySource() const { return this->geometrySource; }
  const std::string& GetGeometryPath() const;
#endif

protected:
  vtkNYRASourceRegionInfo();
  ~vtkNYRASourceRegionInfo() override;
  double CachedBoundingBox[6] = { 0, 0, 0, 0, 0, 0 };
  double CachedBoundingCyl[3] = { 0, 0, 0 };
  double CachedAxis[3] = { 0, 0, 0 };
  double CachedOrigin[3] = { 0, 0, 0 };
#ifndef __VTK_WRAP__
  int CachedSource = -1;
  std::string CachedPath;
  std::string CachedRegion;
  std::string CachedRegions;
  std::string CachedPatches;
  std::string CachedProblem;
  // Identity of the cache entry this record counts in (0: none) and of the mesh it listed.
  unsigned long CachedEntry = 0;
  unsigned long CachedGeneration = 0;
  void ResetFrame(CachedMesh* entry, const double axis[3], const double origin[3], bool rebuild);
  void ReleaseGeometry();
  void ReleaseEntry();
  // Never destroyed: records released during static teardown (ParaView's proxy manager goes
  // late) still find both.
  static std::vector<CachedMesh>& Cache;
  static std::mutex& CacheMutex;
  // One path per geometry source; Finalize copies the selected one into the record.
  std::string Paths[5];
  bool SetPath(int source, const char* v, std::string& error);
  NYRARecordList<vtkNYRASourcePatchData> PatchDataPtrs;
  NYRARecordList<vtkNYRASourceRefinementRegionData> RefinementRegionDataPtrs;
#endif

private:
  vtkNYRASourceRegionInfo(const vtkNYRASourceRegionInfo&) = delete;
  void operator=(const vtkNYRASourceRegionInfo&) = delete;
};

#endif
