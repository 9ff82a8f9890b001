// Record object of the setup source (Refinement regions): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceRefinementRegionData_h
#define vtkNYRASourceRefinementRegionData_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


// Presents a component's refinement region as a VTK object that is edited on its own and then
// added to a vtkNYRASourceRegionInfo. One class covers box, sphere and cylinder: the type code
// tells them apart, and the setters of every shape stay callable. The holder hands its list of
// these objects to the component's refinementRegions on finalizing.
class VTKNYRASOURCE_EXPORT vtkNYRASourceRefinementRegionData
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceRefinementRegionData, DUVA::NYRAFile::Component::RefinementRegion>
{
public:
  static vtkNYRASourceRefinementRegionData* New();
  vtkTypeMacro(vtkNYRASourceRefinementRegionData, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetRefinementRegionType(int v);
  virtual void SetRefinementBoxMin(double x, double y, double z);
  virtual void SetRefinementBoxMax(double x, double y, double z);
  virtual void SetRefinementSphereCentre(double x, double y, double z);
  virtual void SetRefinementSphereRadius(double v);
  virtual void SetRefinementCylinderPoint1(double x, double y, double z);
  virtual void SetRefinementCylinderPoint2(double x, double y, double z);
  // Has no member of its own: it writes the same radius as the sphere setter.
  virtual void SetRefinementCylinderRadius(double v);
  virtual void SetRefinementRegionMode(int v);
  virtual void SetRefinementRegionLevel(int v);

protected:
  vtkNYRASourceRefinementRegionData();
  ~vtkNYRASourceRefinementRegionData() override;

private:
  // Holders keep pointers to these objects, so a region has one identity and is not copied.
  vtkNYRASourceRefinementRegionData(const vtkNYRASourceRefinementRegionData&) = delete;
  void operator=(const vtkNYRASourceRefinementRegionData&) = delete;
};

#endif
