/*
 * Implements a setup record whose setters pass a property name, the record's own field and the new
 * value through NYRA_SET. The helper depends on the kind of value: setNumber for the angle,
 * setSwitch for the int flag.
 */
#include "vtkNYRASourceSTLManipulationParameters.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceSTLManipulationParameters);

vtkNYRASourceSTLManipulationParameters::vtkNYRASourceSTLManipulationParameters()
{
}

vtkNYRASourceSTLManipulationParameters::~vtkNYRASourceSTLManipulationParameters()
{
}

void vtkNYRASourceSTLManipulationParameters::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourceSTLManipulationParameters::SetFeatureEdgesIncludedAngle(double v)
{
  NYRA_SET("FeatureEdgesIncludedAngle", nyra::setNumber(this->featureEdgesIncludedAngle, v));
}

void vtkNYRASourceSTLManipulationParameters::SetSurfaceHookUp(int v)
{
  NYRA_SET("SurfaceHookUp", nyra::setSwitch(this->surfaceHookUp, v));
}
