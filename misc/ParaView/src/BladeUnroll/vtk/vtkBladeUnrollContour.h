// Meridional hub and shroud contour of a rotor passage (the BladeUnroll variant).
#ifndef vtkBladeUnrollContour_h
#define vtkBladeUnrollContour_h

#include "vtkBladeUnrollModule.h"
#include "vtkMeridionalContour.hpp"

// Adds the hub clipping flag to the shared contour class. The flag lives in the inherited contour
// object, so there is no state here.
class VTKBLADEUNROLL_EXPORT vtkBladeUnrollContour : public vtkMeridionalContour
{
public:
  static vtkBladeUnrollContour* New();
  vtkTypeMacro(vtkBladeUnrollContour, vtkMeridionalContour);

  virtual void SetClipIsHub(int value);
  virtual int GetClipIsHub();

protected:
  vtkBladeUnrollContour();
  ~vtkBladeUnrollContour() override = default;

private:
  // VTK objects are counted by reference and shared, not copied.
  vtkBladeUnrollContour(const vtkBladeUnrollContour&) = delete;
  void operator=(const vtkBladeUnrollContour&) = delete;
};

#endif
