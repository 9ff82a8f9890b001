#include "vtkNYRASourceOutletBoundaryCondition.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceOutletBoundaryCondition);

vtkNYRASourceOutletBoundaryCondition::vtkNYRASourceOutletBoundaryCondition()
{
}

vtkNYRASourceOutletBoundaryCondition::~vtkNYRASourceOutletBoundaryCondition()
{
}

void vtkNYRASourceOutletBoundaryCondition::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

