// Infinite cylinder around an axis as an implicit function: negative inside, positive outside.
#ifndef vtkBladeUnrollCylinderSelector_h
#define vtkBladeUnrollCylinderSelector_h

#include "vtkBladeUnrollModule.h"
#include "vtkMeridionalCylinderSelector.hpp"

// Gives the inherited cylinder a class name and a New of its own. The filter uses it as a clip
// function to cut away what lies within its Clipout radius.
class VTKBLADEUNROLL_EXPORT vtkBladeUnrollCylinderSelector : public vtkMeridionalCylinderSelector
{
public:
  static vtkBladeUnrollCylinderSelector* New();
  vtkTypeMacro(vtkBladeUnrollCylinderSelector, vtkMeridionalCylinderSelector);

protected:
  vtkBladeUnrollCylinderSelector() = default;
  ~vtkBladeUnrollCylinderSelector() override = default;

private:
  // Shared by reference count, so copying is ruled out.
  vtkBladeUnrollCylinderSelector(const vtkBladeUnrollCylinderSelector&) = delete;
  void operator=(const vtkBladeUnrollCylinderSelector&) = delete;
};

#endif
