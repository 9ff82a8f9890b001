/*
 * Gathers the settings of one component, its child records and the path of its geometry. Setters
 * write straight into the inherited record, except the five path setters, which fill Paths; added
 * patches and refinement regions wait in lists. The finalizers registered in the constructor carry
 * these into the record, so patches, refinementRegions, filePath and meshPath follow the latest
 * edits only after they have run. GetGeometryPath reads Paths directly and does not need that
 * step.
 */
#include "vtkNYRASourceRegionInfo.h"

#include "NYRASetters.h"
#include "vtkNYRASourcePatchData.h"
#include "vtkNYRASourceRefinementRegionData.h"
#include "vtkNYRASourceRegionInfoCache.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceRegionInfo);

vtkNYRASourceRegionInfo::vtkNYRASourceRegionInfo()
{
  // Registration ties the lists to the record's finalizing. The patch finalizer also copies the
  // geometry path, so it is needed even for a component without patches.
  this->RegisterFinalizer(&vtkNYRASourceRegionInfo::FinalizePatchData);
  this->RegisterFinalizer(&vtkNYRASourceRegionInfo::FinalizeRefinementRegionData);
}

vtkNYRASourceRegionInfo::~vtkNYRASourceRegionInfo()
{
  // A record can outlive its holder, and vtkNYRASourceModifiedCommand keeps the holder as a plain
  // pointer, so the lists let go of their records while this object is still whole.
  this->PatchDataPtrs.RemoveAll(this);
  this->RefinementRegionDataPtrs.RemoveAll(this);
  // Called in the destructor body, where CachedEntry, CachedPath and the other members still
  // exist.
  this->ReleaseGeometry();
}

void vtkNYRASourceRegionInfo::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourceRegionInfo::SetGeometrySource(int v)
{
  // Only the code changes. The entries of Paths stay filled, so switching back to a source finds
  // its earlier path again.
  NYRA_SET("GeometrySource", nyra::setNumber(this->geometrySource, v));
}

void vtkNYRASourceRegionInfo::SetSTLDirectory(const char* v)
{
  // The index is the geometrySource code of this input: 0 STL directory, 1 multi-solid STL, 2
  // OpenFOAM, 3 Fluent, 4 CGNS. FinalizePatchData and GetGeometryPath index Paths with that code,
  // so the numbers must change together.
  NYRA_SET("STLDirectory", this->SetPath(0, v, error_));
}

void vtkNYRASourceRegionInfo::SetMultiSolidSTLFile(const char* v)
{
  NYRA_SET("MultiSolidSTLFile", this->SetPath(1, v, error_));
}

void vtkNYRASourceRegionInfo::SetExternalOpenFOAMMesh(const char* v)
{
  NYRA_SET("ExternalOpenFOAMMesh", this->SetPath(2, v, error_));
}

void vtkNYRASourceRegionInfo::SetExternalFluentMesh(const char* v)
{
  NYRA_SET("ExternalFluentMesh", this->SetPath(3, v, error_));
}

void vtkNYRASourceRegionInfo::SetExternalCGNSMesh(const char* v)
{
  NYRA_SET("ExternalCGNSMesh", this->SetPath(4, v, error_));
}

void vtkNYRASourceRegionInfo::SetMeshRegion(const char* v)
{
  NYRA_SET("MeshRegion", nyra::setText(this->meshRegion, v, error_));
}

void vtkNYRASourceRegionInfo::SetRegionName(const char* v)
{
  NYRA_SET("RegionName", nyra::setText(this->componentName, v, error_, true));
}

void vtkNYRASourceRegionInfo::SetReferenceFrame(int v)
{
  NYRA_SET("ReferenceFrame", nyra::setNumber(this->componentFrame, v));
}

void vtkNYRASourceRegionInfo::SetNumberOfPeriodicSegments(double v)
{
  NYRA_SET("NumberOfPeriodicSegments", nyra::setNumber(this->numberOfPeriodicSegments, v));
}

void vtkNYRASourceRegionInfo::SetLeadingEdgeGap(double v)
{
  NYRA_SET("LeadingEdgeGap", nyra::setNumber(this->bladeLeadingEdgeToInterfaceDistance, v));
}

void vtkNYRASourceRegionInfo::SetTrailingEdgeGap(double v)
{
  NYRA_SET("TrailingEdgeGap", nyra::setNumber(this->bladeTrailingEdgeToInterfaceDistance, v));
}

void vtkNYRASourceRegionInfo::SetBladeCapGap(double v)
{
  NYRA_SET("BladeCapGap", nyra::setNumber(this->bladeCapClearance, v));
}

void vtkNYRASourceRegionInfo::SetCylindricalMesh(int v)
{
  NYRA_SET("CylindricalBackgroundMesh", nyra::setSwitch(this->cylindricalBackgroundMesh.cylindricalBackgroundMesh, v));
}

void vtkNYRASourceRegionInfo::SetBackgroundMeshSize(double x, double y, double z)
{
  NYRA_SET("BackgroundMeshSize", nyra::setTriple(this->backgroundMeshSize, x, y, z));
}

void vtkNYRASourceRegionInfo::SetEulerAlpha(double v)
{
  // Alpha, beta and gamma are elements 0, 1 and 2 of meshRotation. Each has its own call, so a new
  // rotation is complete only after all three.
  NYRA_SET("EulerAlpha", nyra::setNumber(this->meshRotation[0], v));
}

void vtkNYRASourceRegionInfo::SetEulerBeta(double v)
{
  NYRA_SET("EulerBeta", nyra::setNumber(this->meshRotation[1], v));
}

void vtkNYRASourceRegionInfo::SetEulerGamma(double v)
{
  NYRA_SET("EulerGamma", nyra::setNumber(this->meshRotation[2], v));
}

void vtkNYRASourceRegionInfo::SetCylindricalRadii(double x, double y, double z)
{
  NYRA_SET("CylindricalBackgroundMeshRadii", nyra::setTriple(this->cylindricalBackgroundMesh.radii, x, y, z));
}

void vtkNYRASourceRegionInfo::SetCylindricalGrading(double a, double b)
{
  NYRA_SET("CylindricalBackgroundMeshGrading", nyra::setPair(this->cylindricalBackgroundMesh.grading, a, b));
}

void vtkNYRASourceRegionInfo::SetCylindricalWarp(double v)
{
  NYRA_SET("CylindricalBackgroundMeshWarp", nyra::setNumber(this->cylindricalBackgroundMesh.warp, v));
}

void vtkNYRASourceRegionInfo::SetInternalPoint(double x, double y, double z)
{
  // The property is called Center, while the record keeps the point as internalPoint.
  NYRA_SET("Center", nyra::setTriple(this->internalPoint, x, y, z));
}

void vtkNYRASourceRegionInfo::SetWheelDiameter(double v)
{
  NYRA_SET("WheelDiameter", nyra::setNumber(this->wheelDiameter, v));
}

void vtkNYRASourceRegionInfo::SetNumberOfRefinementRegions(int v)
{
  // The number is stored as given; adding or removing refinement region records does not update
  // it.
  NYRA_SET("NumberOfRefinementRegions", nyra::setNumber(this->numberOfRefinementRegions, v));
}

void vtkNYRASourceRegionInfo::SetAddLayers(int v)
{
  NYRA_SET("AddLayers", nyra::setSwitch(this->addLayers, v));
}

void vtkNYRASourceRegionInfo::SetRelativeSizes(int v)
{
  NYRA_SET("RelativeSizes", nyra::setSwitch(this->relativeSizes, v));
}

void vtkNYRASourceRegionInfo::SetExpansionRatio(double v)
{
  NYRA_SET("ExpansionRatio", nyra::setNumber(this->expansionRatio, v));
}

void vtkNYRASourceRegionInfo::SetThickness(double v)
{
  NYRA_SET("Thickness", nyra::setNumber(this->layerThickness, v));
}

void vtkNYRASourceRegionInfo::SetThicknessOf(int v)
{
  NYRA_SET("ThicknessOf", nyra::setNumber(this->thicknessOf, v));
}

void vtkNYRASourceRegionInfo::SetMinThickness(double v)
{
  NYRA_SET("MinThickness", nyra::setNumber(this->minThickness, v));
}

void vtkNYRASourceRegionInfo::AddPatchData(vtkNYRASourcePatchData* record)
{
  // When Add returns false, the method leaves without calling Modified, so a refused record does
  // not make this object look changed.
  if (!this->PatchDataPtrs.Add(this, record))
    return;
  vtkDebugMacro(<< "PatchDataPtrs.back() to " << record);
  // The list is changed outside NYRA_SET, so the modified time is raised here explicitly.
  this->Modified();
}

void vtkNYRASourceRegionInfo::RemoveAllPatchData()
{
  this->PatchDataPtrs.RemoveAll(this);
  // Unconditional: clearing a list that is already empty also raises the modified time.
  this->Modified();
}

void vtkNYRASourceRegionInfo::AddRefinementRegionData(vtkNYRASourceRefinementRegionData* record)
{
  if (!this->RefinementRegionDataPtrs.Add(this, record))
    return;
  vtkDebugMacro(<< "RefinementRegionDataPtrs.back() to " << record);
  this->Modified();
}

void vtkNYRASourceRegionInfo::RemoveAllRefinementRegionData()
{
  this->RefinementRegionDataPtrs.RemoveAll(this);
  this->Modified();
}

// Does two jobs, filling patches from the list and copying the selected path, so both are
// refreshed by one finalizer.
void vtkNYRASourceRegionInfo::FinalizePatchData()
{
  this->PatchDataPtrs.Finalize(this->patches);
  // The path of the selected geometry source: STL sources in the file path, meshes in the mesh path.
  const int source = this->geometrySource;
  // With source 1, Paths[1] goes to filePath and meshPath is left alone; with source 3, Paths[3]
  // goes to meshPath and filePath is left alone. Any other code, such as -1 or 5, writes neither,
  // so both keep their previous values.
  if (source == 0 || source == 1)
    this->filePath = this->Paths[source];
  else if (source >= 2 && source <= 4)
    this->meshPath = this->Paths[source];
}

void vtkNYRASourceRegionInfo::FinalizeRefinementRegionData()
{
  // Works on the list only; numberOfRefinementRegions is not touched.
  this->RefinementRegionDataPtrs.Finalize(this->refinementRegions);
}

// The caller must pass an index from 0 to 4, since it is not checked here. The result of setText
// is returned unchanged, so NYRA_SET treats a path like any other text.
bool vtkNYRASourceRegionInfo::SetPath(int source, const char* v, std::string& error)
{
  return nyra::setText(this->Paths[source], v, error);
}

const std::string& vtkNYRASourceRegionInfo::GetGeometryPath() const
{
  // Static because the method returns a reference, which has to stay valid after the call.
  static const std::string none;
  const int source = this->geometrySource;
  // The range is tested before indexing: code 4 gives the CGNS path, while -1 or 5 gives the empty
  // string instead of reading outside the five entries.
  return source >= 0 && source <= 4 ? this->Paths[source] : none;
}
