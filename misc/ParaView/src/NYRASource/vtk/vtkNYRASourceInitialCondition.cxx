/*
 * Fills an initial-condition record: where the starting values come from, and the values
 * themselves. The helper follows the field: setText for source, case and time, setQuantity for
 * pressure and temperature, setTriple for velocity and setNumber for the turbulence values. The
 * text and passive-scalar setters also pass error_; the others do not.
 */
#include "vtkNYRASourceInitialCondition.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceInitialCondition);

vtkNYRASourceInitialCondition::vtkNYRASourceInitialCondition()
{
}

vtkNYRASourceInitialCondition::~vtkNYRASourceInitialCondition()
{
}

void vtkNYRASourceInitialCondition::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourceInitialCondition::SetSource(const char* v)
{
  // The source is kept as text in the field type, while the inlet and interface records keep a
  // number in their field of that name.
  NYRA_SET("InitialConditionsSource", nyra::setText(this->type, v, error_));
}

void vtkNYRASourceInitialCondition::SetInitialConditionsCase(const char* v)
{
  NYRA_SET("InitialConditionsCase", nyra::setText(this->caseDir, v, error_));
}

void vtkNYRASourceInitialCondition::SetInitialConditionsTime(const char* v)
{
  NYRA_SET("InitialConditionsTime", nyra::setText(this->time, v, error_));
}

void vtkNYRASourceInitialCondition::SetInitialPressure(const char* v)
{
  NYRA_SET("InitialPressure", nyra::setQuantity(this->pressure, v));
}

void vtkNYRASourceInitialCondition::SetInitialVelocity(double x, double y, double z)
{
  NYRA_SET("InitialVelocity", nyra::setTriple(this->velocity, x, y, z));
}

void vtkNYRASourceInitialCondition::SetInitialTemperature(const char* v)
{
  NYRA_SET("InitialTemperature", nyra::setQuantity(this->temperature, v));
}

void vtkNYRASourceInitialCondition::SetInitialTurbulentEnergy(double v)
{
  NYRA_SET("InitialTurbulentEnergy", nyra::setNumber(this->k, v));
}

void vtkNYRASourceInitialCondition::SetInitialTurbulentDissipation(double v)
{
  // Dissipation goes to epsilon here, and the dissipation rate in the next setter goes to omega.
  // The setter names are close, so check the field when changing either.
  NYRA_SET("InitialTurbulentDissipation", nyra::setNumber(this->epsilon, v));
}

void vtkNYRASourceInitialCondition::SetInitialTurbulentDissipationRate(double v)
{
  NYRA_SET("InitialTurbulentDissipationRate", nyra::setNumber(this->omega, v));
}

void vtkNYRASourceInitialCondition::SetInitialTurbulentEddyViscosity(double v)
{
  NYRA_SET("InitialTurbulentEddyViscosity", nyra::setNumber(this->nuTilda, v));
}

void vtkNYRASourceInitialCondition::SetInitialPassiveScalars(const char* v)
{
  // One string covers the whole passiveScalars field; there is no setter for a single scalar.
  NYRA_SET("InitialPassiveScalars", nyra::setCounted(this->passiveScalars, v, error_));
}
