// Meridional hub and shroud contour of a rotor passage (the CircMean variant).
#ifndef vtkCircMeanContour_h
#define vtkCircMeanContour_h

#include "vtkCircMeanModule.h"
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

class VTKCIRCMEAN_EXPORT vtkCircMeanContour : public vtkObject
{
public:
  static vtkCircMeanContour* New();
  vtkTypeMacro(vtkCircMeanContour, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetDebugOutput(int value);
  virtual int GetDebugOutput();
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
  vtkCircMeanContour();
  ~vtkCircMeanContour() override;

private:
  vtkCircMeanContour(const vtkCircMeanContour&) = delete;
  void operator=(const vtkCircMeanContour&) = delete;
#ifndef __VTK_WRAP__
  std::unique_ptr<meridional::MeridionalContour> Core;
#endif
};

#endif
