#include "vtkNYRASourceWallBoundaryCondition.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceWallBoundaryCondition);

vtkNYRASourceWallBoundaryCondition::vtkNYRASourceWallBoundaryCondition()
{
  this->type = 0;
}

vtkNYRASourceWallBoundaryCondition::~vtkNYRASourceWallBoundaryCondition()
{
}

void vtkNYRASourceWallBoundaryCondition::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

