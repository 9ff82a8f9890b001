// Infinite cylinder around an axis as an implicit function: negative inside, positive outside.
#ifndef vtkCircMeanCylinderSelector_h
#define vtkCircMeanCylinderSelector_h

#include "vtkCircMeanModule.h"
#include "vtkMeridionalCylinderSelector.hpp"

// Adds no state or behaviour to its base. The circumferential mean filter sets radius, axis and
// origin, then clips at value 0, which keeps the outside, or the inside when insideOut is set.
class VTKCIRCMEAN_EXPORT vtkCircMeanCylinderSelector : public vtkMeridionalCylinderSelector
{
public:
  static vtkCircMeanCylinderSelector* New();
  vtkTypeMacro(vtkCircMeanCylinderSelector, vtkMeridionalCylinderSelector);

protected:
  vtkCircMeanCylinderSelector() = default;
  ~vtkCircMeanCylinderSelector() override = default;

private:
  // Instances are reference counted and shared by pointer, so copying is disabled.
  vtkCircMeanCylinderSelector(const vtkCircMeanCylinderSelector&) = delete;
  void operator=(const vtkCircMeanCylinderSelector&) = delete;
};

#endif
