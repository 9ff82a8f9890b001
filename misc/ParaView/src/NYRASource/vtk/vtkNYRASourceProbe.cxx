/*
 * Stores a probe's location, field selection and monitoring switch in the inherited record, each
 * through its own setter.
 */
#include "vtkNYRASourceProbe.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceProbe);

vtkNYRASourceProbe::vtkNYRASourceProbe()
{
}

vtkNYRASourceProbe::~vtkNYRASourceProbe()
{
}

void vtkNYRASourceProbe::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourceProbe::SetLocation(double x, double y, double z)
{
  NYRA_SET("Location", nyra::setTriple(this->location, x, y, z));
}

void vtkNYRASourceProbe::SetFields(const char* v)
{
  NYRA_SET("Fields", nyra::setSelection(this->fields, v, nullptr, error_));
}

void vtkNYRASourceProbe::SetMonitored(int v)
{
  // Goes through setSwitch, unlike integer codes, which use setNumber, because the property is an
  // on/off flag sent as an int.
  NYRA_SET("Monitored", nyra::setSwitch(this->monitored, v));
}
