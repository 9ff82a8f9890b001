// Record object of the setup source (InletBC): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceInletBoundaryCondition_h
#define vtkNYRASourceInletBoundaryCondition_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


// Presents an inlet boundary record as a VTK object whose settings are changed one property at a
// time. Callers pick a flow type and a temperature type by number and supply the matching values
// through the other setters. Flow, pressure, temperature and angle values are C strings, while
// most turbulence values are doubles. The interface sets no order between choosing a type and
// giving its values.
class VTKNYRASOURCE_EXPORT vtkNYRASourceInletBoundaryCondition
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceInletBoundaryCondition, DUVA::NYRAFile::InletBoundaryCondition>
{
public:
  static vtkNYRASourceInletBoundaryCondition* New();
  vtkTypeMacro(vtkNYRASourceInletBoundaryCondition, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetPatches(const char* v);
  virtual void SetInletBCType(int v);
  // Text and not a double, because the value is stored in a pair of fields, one of them for CSV.
  virtual void SetMassFlowRate(const char* v);
  virtual void SetVolumetricFlowRate(const char* v);
  virtual void SetTotalPressure(const char* v);
  virtual void SetFixedVelocity(const char* v);
  virtual void SetVelocityProfileFile(const char* v);
  virtual void SetVelocityProfileDirection(double x, double y, double z);
  virtual void SetFanPressureFile(const char* v);
  virtual void SetFanPressureP0(const char* v);
  virtual void SetInletTempBCType(int v);
  virtual void SetTotalTemperature(const char* v);
  virtual void SetFixedTemperature(const char* v);
  virtual void SetMeridionalAngle(const char* v);
  virtual void SetCircumferentialAngle(const char* v);
  virtual void SetTurbulentEnergyIntensity(double v);
  virtual void SetTurbulentKineticEnergy(double v);
  virtual void SetTurbulentDissipation(double v);
  virtual void SetTurbulentDissipationRate(double v);
  virtual void SetTurbulentEddyViscosity(double v);
  // Length scale, hydraulic diameter and reference velocity are text among the turbulence
  // settings; the viscosity ratio between them is a double.
  virtual void SetTurbulentLengthScale(const char* v);
  virtual void SetTurbulentViscosityRatio(double v);
  virtual void SetHydraulicDiameter(const char* v);
  virtual void SetReferenceVelocity(const char* v);
  virtual void SetInletPassiveScalars(const char* v);

protected:
  // Not defaulted: the definition gives the temperature type its starting value.
  vtkNYRASourceInletBoundaryCondition();
  ~vtkNYRASourceInletBoundaryCondition() override;

private:
  vtkNYRASourceInletBoundaryCondition(const vtkNYRASourceInletBoundaryCondition&) = delete;
  void operator=(const vtkNYRASourceInletBoundaryCondition&) = delete;
};

#endif
