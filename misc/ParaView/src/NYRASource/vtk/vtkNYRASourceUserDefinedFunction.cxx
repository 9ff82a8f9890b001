/*
 * Edits the script path and the execution points of one user-defined function record.
 * SetScriptName works under the name "Script" and fills the member path; it hands over error_,
 * which the setter of the points does not.
 */
#include "vtkNYRASourceUserDefinedFunction.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceUserDefinedFunction);

vtkNYRASourceUserDefinedFunction::vtkNYRASourceUserDefinedFunction()
{
}

vtkNYRASourceUserDefinedFunction::~vtkNYRASourceUserDefinedFunction()
{
}

void vtkNYRASourceUserDefinedFunction::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourceUserDefinedFunction::SetScriptName(const char* v)
{
  NYRA_SET("Script", nyra::setText(this->path, v, error_));
}

void vtkNYRASourceUserDefinedFunction::SetExecutionPoints(const char* v)
{
  NYRA_SET("ExecutionPoints", nyra::setExecutionPoints(this->locations, v));
}
