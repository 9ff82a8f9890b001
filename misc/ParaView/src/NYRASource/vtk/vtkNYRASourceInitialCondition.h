// Record object of the setup source (Initial condition): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceInitialCondition_h
#define vtkNYRASourceInitialCondition_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


// Carries an initial-condition record as a VTK object. The setters either name a source, case and
// time or give starting values directly, and nothing in this interface makes a caller use one
// group before the other. Argument types differ between related values, so check them here before
// adding a caller.
class VTKNYRASOURCE_EXPORT vtkNYRASourceInitialCondition
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceInitialCondition, DUVA::NYRAFile::InitialCondition>
{
public:
  static vtkNYRASourceInitialCondition* New();
  vtkTypeMacro(vtkNYRASourceInitialCondition, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetSource(const char* v);
  virtual void SetInitialConditionsCase(const char* v);
  virtual void SetInitialConditionsTime(const char* v);
  // Pressure and temperature are text, whereas velocity and the turbulence values are doubles.
  virtual void SetInitialPressure(const char* v);
  virtual void SetInitialVelocity(double x, double y, double z);
  virtual void SetInitialTemperature(const char* v);
  virtual void SetInitialTurbulentEnergy(double v);
  virtual void SetInitialTurbulentDissipation(double v);
  virtual void SetInitialTurbulentDissipationRate(double v);
  virtual void SetInitialTurbulentEddyViscosity(double v);
  virtual void SetInitialPassiveScalars(const char* v);

protected:
  vtkNYRASourceInitialCondition();
  ~vtkNYRASourceInitialCondition() override;

private:
  // Copying is deleted because VTK objects are shared by pointer and reference count, not by
  // value.
  vtkNYRASourceInitialCondition(const vtkNYRASourceInitialCondition&) = delete;
  void operator=(const vtkNYRASourceInitialCondition&) = delete;
};

#endif
