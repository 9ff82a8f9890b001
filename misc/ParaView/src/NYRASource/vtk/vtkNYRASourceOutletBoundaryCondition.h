// Record object of the setup source (OutletBC): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceOutletBoundaryCondition_h
#define vtkNYRASourceOutletBoundaryCondition_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


// Exposes an outlet boundary condition to VTK callers while the data stays in the inherited DUVA
// record. Flow, pressure, velocity and temperature values come in as text, because most of them
// may be paired with CSV data in the implementation. The type code is an integer, and the
// turbulence values and vent relaxation are plain doubles. Each setter covers one property, so a
// caller can send them in any order.
class VTKNYRASOURCE_EXPORT vtkNYRASourceOutletBoundaryCondition
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceOutletBoundaryCondition, DUVA::NYRAFile::OutletBoundaryCondition>
{
public:
  static vtkNYRASourceOutletBoundaryCondition* New();
  vtkTypeMacro(vtkNYRASourceOutletBoundaryCondition, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetPatches(const char* v);
  virtual void SetOutletBCType(int v);
  virtual void SetFixedPressure(const char* v);
  virtual void SetTotalPressure(const char* v);
  virtual void SetOutletVentResistance(const char* v);
  virtual void SetOutletVentP0(const char* v);
  virtual void SetOutletVentRelaxation(double v);
  virtual void SetOutletVentMaxPressure(const char* v);
  virtual void SetFanPressureFile(const char* v);
  virtual void SetFanPressureP0(const char* v);
  virtual void SetMassFlowRate(const char* v);
  virtual void SetVolumetricFlowRate(const char* v);
  virtual void SetFixedVelocity(const char* v);
  virtual void SetTotalTemperature(const char* v);
  virtual void SetTurbulentKineticEnergy(double v);
  virtual void SetTurbulentDissipation(double v);
  virtual void SetTurbulentDissipationRate(double v);
  virtual void SetTurbulentEddyViscosity(double v);

protected:
  vtkNYRASourceOutletBoundaryCondition();
  ~vtkNYRASourceOutletBoundaryCondition() override;

private:
  // Copying is deleted because a vtkObject has its own reference count and observers, which a
  // member-wise copy could not share; pass pointers instead.
  vtkNYRASourceOutletBoundaryCondition(const vtkNYRASourceOutletBoundaryCondition&) = delete;
  void operator=(const vtkNYRASourceOutletBoundaryCondition&) = delete;
};

#endif
