/*
 * Sets the base contour up with the circMean options and routes its errors to VTK.
 */
#include "vtkCircMeanContour.h"

#include "MeridionalContour.hpp"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkCircMeanContour);

vtkCircMeanContour::vtkCircMeanContour()
  : vtkMeridionalContour(meridional::ContourOptions::circMean())
{
  // The callback captures this object's raw pointer, so it must not outlive the object.
  Contour().ReportError = [this](const std::string& text) { vtkErrorMacro(<< text); };
}
