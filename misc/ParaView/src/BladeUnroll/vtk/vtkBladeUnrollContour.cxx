/*
 * Sends the contour's errors to VTK's error reporting and hands the hub clipping flag to the
 * contour object that the base class holds.
 */
#include "vtkBladeUnrollContour.h"

#include "MeridionalContour.hpp"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkBladeUnrollContour);

vtkBladeUnrollContour::vtkBladeUnrollContour()
  : vtkMeridionalContour(meridional::ContourOptions::unroll())
{
  Contour().ReportError = [this](const std::string& text) { vtkErrorMacro(<< text); };
}

void vtkBladeUnrollContour::SetClipIsHub(int value)
{
  this->SetFlag(Contour().ClipIsHub, value);
}

int vtkBladeUnrollContour::GetClipIsHub()
{
  return Contour().ClipIsHub;
}
