#include "vtkNYRASourceInletBoundaryCondition.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceInletBoundaryCondition);

vtkNYRASourceInletBoundaryCondition::vtkNYRASourceInletBoundaryCondition()
{
  this->temperatureBCType = 0;
}

vtkNYRASourceInletBoundaryCondition::~vtkNYRASourceInletBoundaryCondition()
{
}

void vtkNYRASourceInletBoundaryCondition::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

