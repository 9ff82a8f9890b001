/*
 * Edits an interface record: a numeric type, a pressure jump kept in a value field and a CSV
 * field, and the interfaces it applies to.
 */
#include "vtkNYRASourceInterfaceCondition.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceInterfaceCondition);

vtkNYRASourceInterfaceCondition::vtkNYRASourceInterfaceCondition()
{
  // Runs after the record is constructed, so every new object starts with type 0 whatever the
  // record's own default is.
  this->type = 0;
}

vtkNYRASourceInterfaceCondition::~vtkNYRASourceInterfaceCondition()
{
}

void vtkNYRASourceInterfaceCondition::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourceInterfaceCondition::SetInterfaceConditionType(int v)
{
  NYRA_SET("InterfaceConditionType", nyra::setNumber(this->type, v));
}

void vtkNYRASourceInterfaceCondition::SetPressureJump(const char* v)
{
  NYRA_SET("PressureJump", nyra::setPaired(this->pressureJump, this->pressureJumpCSV, v, error_));
}

void vtkNYRASourceInterfaceCondition::SetInterfaces(const char* v)
{
  // Passes a null label to setSelection, as the inlet record does for its patches.
  NYRA_SET("Interfaces", nyra::setSelection(this->interfaces, v, nullptr, error_));
}
