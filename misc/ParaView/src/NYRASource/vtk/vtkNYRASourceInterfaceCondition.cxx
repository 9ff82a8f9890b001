#include "vtkNYRASourceInterfaceCondition.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceInterfaceCondition);

vtkNYRASourceInterfaceCondition::vtkNYRASourceInterfaceCondition()
{
  this->type = 0;
}

vtkNYRASourceInterfaceCondition::~vtkNYRASourceInterfaceCondition()
{
}

void vtkNYRASourceInterfaceCondition::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

