#include "vtkBladeUnrollContour.h"

#include "MeridionalContour.hpp"

#include <vtkDataSet.h>
#include <vtkObjectFactory.h>
#include <vtkPolyData.h>

vtkStandardNewMacro(vtkBladeUnrollContour);

vtkBladeUnrollContour::vtkBladeUnrollContour()
  : Core(std::make_unique<meridional::MeridionalContour>(meridional::ContourOptions::unroll()))
{
  Core->ReportError = [this](const std::string& text) { vtkErrorMacro(<< text); };
}

vtkBladeUnrollContour::~vtkBladeUnrollContour() = default;

void vtkBladeUnrollContour::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
}

void vtkBladeUnrollContour::SetDebugOutput(int value)
{
  if (Core->DebugOutput != value)
  {
    Core->DebugOutput = value;
    this->Modified();
  }
}

int vtkBladeUnrollContour::GetDebugOutput()
{
  return Core->DebugOutput;
}

void vtkBladeUnrollContour::SetClipIsHub(int value)
{
  if (Core->ClipIsHub != value)
  {
    Core->ClipIsHub = value;
    this->Modified();
  }
}

int vtkBladeUnrollContour::GetClipIsHub()
{
  return Core->ClipIsHub;
}

void vtkBladeUnrollContour::SetOrigin(double x, double y, double z)
{
  double* v = Core->Origin;
  if (v[0] != x || v[1] != y || v[2] != z)
  {
    v[0] = x;
    v[1] = y;
    v[2] = z;
    this->Modified();
  }
}

void vtkBladeUnrollContour::SetOrigin(double* xyz)
{
  this->SetOrigin(xyz[0], xyz[1], xyz[2]);
}

double* vtkBladeUnrollContour::GetOrigin()
{
  return Core->Origin;
}

void vtkBladeUnrollContour::GetOrigin(double* xyz)
{
  for (int i = 0; i < 3; ++i)
    xyz[i] = Core->Origin[i];
}

void vtkBladeUnrollContour::SetAxis(double x, double y, double z)
{
  double* v = Core->Axis;
  if (v[0] != x || v[1] != y || v[2] != z)
  {
    v[0] = x;
    v[1] = y;
    v[2] = z;
    this->Modified();
  }
}

void vtkBladeUnrollContour::SetAxis(double* xyz)
{
  this->SetAxis(xyz[0], xyz[1], xyz[2]);
}

double* vtkBladeUnrollContour::GetAxis()
{
  return Core->Axis;
}

void vtkBladeUnrollContour::GetAxis(double* xyz)
{
  for (int i = 0; i < 3; ++i)
    xyz[i] = Core->Axis[i];
}

int vtkBladeUnrollContour::ExtractPatchProfiles(
  vtkDataSet* volume, int resolution, double clipRadius, vtkPolyData* hub, vtkPolyData* shroud)
{
  return Core->ExtractPatchProfiles(volume, resolution, clipRadius, hub, shroud) ? 1 : 0;
}

void vtkBladeUnrollContour::SplitContour()
{
  Core->SplitContour();
}
