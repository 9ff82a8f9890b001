/*
 * Edits the patch and field selections of one surface-sample record: each setter hands its text to
 * nyra::setSelection inside NYRA_SET, the patch setter with "All walls" as an extra argument, the
 * field setter with null.
 */
#include "vtkNYRASourceSurfaceSample.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceSurfaceSample);

vtkNYRASourceSurfaceSample::vtkNYRASourceSurfaceSample()
{
}

vtkNYRASourceSurfaceSample::~vtkNYRASourceSurfaceSample()
{
}

void vtkNYRASourceSurfaceSample::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourceSurfaceSample::SetPatches(const char* v)
{
  NYRA_SET("Patches", nyra::setSelection(this->patches, v, "All walls", error_));
}

void vtkNYRASourceSurfaceSample::SetFields(const char* v)
{
  NYRA_SET("Fields", nyra::setSelection(this->fields, v, nullptr, error_));
}
