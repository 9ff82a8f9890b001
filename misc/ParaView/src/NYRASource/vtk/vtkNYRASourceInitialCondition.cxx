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

