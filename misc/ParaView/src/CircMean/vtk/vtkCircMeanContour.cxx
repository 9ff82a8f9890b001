#include "vtkCircMeanContour.h"

#include "MeridionalContour.hpp"

#include <vtkDataSet.h>
#include <vtkObjectFactory.h>
#include <vtkPolyData.h>

vtkStandardNewMacro(vtkCircMeanContour);

vtkCircMeanContour::vtkCircMeanContour()
  : Core(std::make_unique<meridional::MeridionalContour>(meridional::ContourOptions::circMean()))
{
  Core->ReportError = [this](const std::string& text) { vtkErrorMacro(<< text); };
}

vtkCircMeanContour::~vtkCircMeanContour() = default;

void vtkCircMeanContour::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
}

void vtkCircMeanContour::SetDebugOutput(int value)
{
  if (Core->DebugOutput != value)
  {
    Core->DebugOutput = value;
    this->Modified();
  }
}

int vtkCircMeanContour::GetDebugOutput()
{
  return Core->DebugOutput;
}

void vtkCircMeanContour::SetOrigin(double x, double y, double z)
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

void vtkCircMeanContour::SetOrigin(double* xyz)
{
  this->SetOrigin(xyz[0], xyz[1], xyz[2]);
}

double* vtkCircMeanContour::GetOrigin()
{
  return Core->Origin;
}

void vtkCircMeanContour::GetOrigin(double* xyz)
{
  for (int i = 0; i < 3; ++i)
    xyz[i] = Core->Origin[i];
}

void vtkCircMeanContour::SetAxis(double x, double y, double z)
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

void vtkCircMeanContour::SetAxis(double* xyz)
{
  this->SetAxis(xyz[0], xyz[1], xyz[2]);
}

double* vtkCircMeanContour::GetAxis()
{
  return Core->Axis;
}

void vtkCircMeanContour::GetAxis(double* xyz)
{
  for (int i = 0; i < 3; ++i)
    xyz[i] = Core->Axis[i];
}

int vtkCircMeanContour::ExtractPatchProfiles(
  vtkDataSet* volume, int resolution, double clipRadius, vtkPolyData* hub, vtkPolyData* shroud)
{
  return Core->ExtractPatchProfiles(volume, resolution, clipRadius, hub, shroud) ? 1 : 0;
}

void vtkCircMeanContour::SplitContour()
{
  Core->SplitContour();
}
