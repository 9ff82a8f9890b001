/*
 * Edits a record that has a mesh selection and a field label; both setters run a nyra helper on
 * the record field inside NYRA_SET, under the property's name.
 */
#include "vtkNYRASourceCircMean.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceCircMean);

vtkNYRASourceCircMean::vtkNYRASourceCircMean()
{
}

vtkNYRASourceCircMean::~vtkNYRASourceCircMean()
{
}

void vtkNYRASourceCircMean::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourceCircMean::SetMeshes(const char* v)
{
  NYRA_SET("Meshes", nyra::setSelection(this->meshes, v, "Rotating components", error_));
}

void vtkNYRASourceCircMean::SetField(const char* v)
{
  NYRA_SET("Field", nyra::setFieldLabel(this->field, v));
}
