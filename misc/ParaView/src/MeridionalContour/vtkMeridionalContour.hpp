// The meridional contour as a VTK object: frame, switches and extraction of one MeridionalContour.
// Each plug-in names its own contour class after it and picks its ContourOptions.
#pragma once

#include <vtkObject.h>

#include <memory>

class vtkDataSet;
class vtkPolyData;

namespace meridional
{
class MeridionalContour;
struct ContourOptions;
}

class vtkMeridionalContour : public vtkObject
{
public:
  vtkAbstractTypeMacro(vtkMeridionalContour, vtkObject);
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

  meridional::MeridionalContour& Contour() { return *Core; }

protected:
  explicit vtkMeridionalContour(const meridional::ContourOptions& options);
  ~vtkMeridionalContour() override;

  // Sets a flag of the contour, marking this object modified when it changes.
  void SetFlag(int& flag, int value);

private:
  vtkMeridionalContour(const vtkMeridionalContour&) = delete;
  void operator=(const vtkMeridionalContour&) = delete;
  void SetVector(double* v, double x, double y, double z);

  std::unique_ptr<meridional::MeridionalContour> Core;
};
