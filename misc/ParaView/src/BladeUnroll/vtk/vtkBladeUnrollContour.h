// Meridional hub and shroud contour of a rotor passage (the BladeUnroll variant).
#ifndef vtkBladeUnrollContour_h
#define vtkBladeUnrollContour_h

#include "vtkBladeUnrollModule.h"
#include <vtkObject.h>

#include <memory>

class vtkDataSet;
class vtkPolyData;

#ifndef __VTK_WRAP__
namespace meridional
{
class MeridionalContour;
}
#endif

class VTKBLADEUNROLL_EXPORT vtkBladeUnrollContour : public vtkObject
{
public:
  static vtkBladeUnrollContour* New();
  vtkTypeMacro(vtkBladeUnrollContour, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetDebugOutput(int value);
  virtual int GetDebugOutput();
  virtual void SetClipIsHub(int value);
  virtual int GetClipIsHub();
  virtual void SetOrigin(double x, double y, double z);
  virtual void SetOrigin(double* xyz);
  virtual double* GetOrigin();
  virtual void GetOrigin(double* xyz);
  virtual void SetAxis(double x, double y, double z);
  virtual void SetAxis(double* xyz);
  virtual double* GetAxis();
  virtual void GetAxis(double* xyz);

  // Volume mesh, resolution, clip radius, hub and shroud patches (either may be null).
  // Returns 0 when the extraction stopped with an error; the earlier results then stay.
  int ExtractPatchProfiles(vtkDataSet* volume, int resolution, double clipRadius, vtkPolyData* hub, vtkPolyData* shroud);
  void SplitContour();

#ifndef __VTK_WRAP__
  meridional::MeridionalContour& Contour() { return *Core; }
#endif

protected:
  vtkBladeUnrollContour();
  ~vtkBladeUnrollContour() override;

private:
  vtkBladeUnrollContour(const vtkBladeUnrollContour&) = delete;
  void operator=(const vtkBladeUnrollContour&) = delete;
#ifndef __VTK_WRAP__
  std::unique_ptr<meridional::MeridionalContour> Core;
#endif
};

#endif
