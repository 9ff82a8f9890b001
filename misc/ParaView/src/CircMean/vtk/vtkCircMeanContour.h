// Meridional hub and shroud contour of a rotor passage (the CircMean variant).
#ifndef vtkCircMeanContour_h
#define vtkCircMeanContour_h

#include "vtkCircMeanModule.h"
#include "vtkMeridionalContour.hpp"

class VTKCIRCMEAN_EXPORT vtkCircMeanContour : public vtkMeridionalContour
{
public:
  static vtkCircMeanContour* New();
  vtkTypeMacro(vtkCircMeanContour, vtkMeridionalContour);

protected:
  vtkCircMeanContour();
  ~vtkCircMeanContour() override = default;

private:
  vtkCircMeanContour(const vtkCircMeanContour&) = delete;
  void operator=(const vtkCircMeanContour&) = delete;
};

#endif
