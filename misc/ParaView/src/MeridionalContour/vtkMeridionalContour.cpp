/*
 * Forwards the frame, the debug flag and the extraction calls of a VTK object to the contour core
 * it owns through a unique pointer. The setters write straight into the core's fields through two
 * shared helpers, which mark the object modified when a value differs, so repeating a setting
 * leaves the modification time alone. Extraction and splitting are plain calls on the core and
 * mark nothing here.
 */
#include "vtkMeridionalContour.hpp"

#include "MeridionalContour.hpp"

#include <vtkDataSet.h>
#include <vtkPolyData.h>

#include <algorithm>

vtkMeridionalContour::vtkMeridionalContour(const meridional::ContourOptions& options)
  : Core(std::make_unique<meridional::MeridionalContour>(options))
{
}

// Defaulted here, where the core's full type is included: the unique pointer must delete it, and
// the class's header only declares it.
vtkMeridionalContour::~vtkMeridionalContour() = default;

void vtkMeridionalContour::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
}

void vtkMeridionalContour::SetFlag(int& flag, int value)
{
  if (flag != value)
  {
    flag = value;
    this->Modified();
  }
}

// The comparison is exact, and one differing component rewrites all three with a single Modified
// call.
void vtkMeridionalContour::SetVector(double* v, double x, double y, double z)
{
  if (v[0] != x || v[1] != y || v[2] != z)
  {
    v[0] = x;
    v[1] = y;
    v[2] = z;
    this->Modified();
  }
}

void vtkMeridionalContour::SetDebugOutput(int value)
{
  this->SetFlag(Core->DebugOutput, value);
}

int vtkMeridionalContour::GetDebugOutput()
{
  return Core->DebugOutput;
}

void vtkMeridionalContour::SetOrigin(double x, double y, double z)
{
  this->SetVector(Core->Origin, x, y, z);
}

void vtkMeridionalContour::SetOrigin(double* xyz)
{
  this->SetOrigin(xyz[0], xyz[1], xyz[2]);
}

double* vtkMeridionalContour::GetOrigin()
{
  return Core->Origin;
}

void vtkMeridionalContour::GetOrigin(double* xyz)
{
  std::copy(Core->Origin, Core->Origin + 3, xyz);
}

void vtkMeridionalContour::SetAxis(double x, double y, double z)
{
  this->SetVector(Core->Axis, x, y, z);
}

void vtkMeridionalContour::SetAxis(double* xyz)
{
  this->SetAxis(xyz[0], xyz[1], xyz[2]);
}

double* vtkMeridionalContour::GetAxis()
{
  return Core->Axis;
}

void vtkMeridionalContour::GetAxis(double* xyz)
{
  std::copy(Core->Axis, Core->Axis + 3, xyz);
}

int vtkMeridionalContour::ExtractPatchProfiles(
  vtkDataSet* volume, int resolution, double clipRadius, vtkPolyData* hub, vtkPolyData* shroud)
{
  return Core->ExtractPatchProfiles(volume, resolution, clipRadius, hub, shroud) ? 1 : 0;
}

void vtkMeridionalContour::SplitContour()
{
  Core->SplitContour();
}
