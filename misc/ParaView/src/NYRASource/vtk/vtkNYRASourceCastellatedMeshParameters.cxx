/*
 * Edits an inherited castellated mesh record, one property per setter. Most setters hand the field
 * and new value to a nyra helper inside NYRA_SET, while the refinement pair is compared, stored
 * and marked as modified directly.
 */
#include "vtkNYRASourceCastellatedMeshParameters.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceCastellatedMeshParameters);

vtkNYRASourceCastellatedMeshParameters::vtkNYRASourceCastellatedMeshParameters()
{
  // A new object starts from this pair, so calling SetDefaultRefinement(-1, -1) on it counts as no
  // change.
  this->defaultRefinement = { -1, -1 };
}

vtkNYRASourceCastellatedMeshParameters::~vtkNYRASourceCastellatedMeshParameters()
{
}

void vtkNYRASourceCastellatedMeshParameters::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourceCastellatedMeshParameters::SetCastellatedMesh(int v)
{
  NYRA_SET("CastellatedMesh", nyra::setSwitch(this->castellatedMesh, v));
}

void vtkNYRASourceCastellatedMeshParameters::SetMaxGlobalCells(int v)
{
  NYRA_SET("MaxGlobalCells", nyra::setNumber(this->maxGlobalCells, v));
}

void vtkNYRASourceCastellatedMeshParameters::SetMaxLocalCells(int v)
{
  NYRA_SET("MaxLocalCells", nyra::setNumber(this->maxLocalCells, v));
}

void vtkNYRASourceCastellatedMeshParameters::SetMinRefinementCells(int v)
{
  NYRA_SET("MinRefinementCells", nyra::setNumber(this->minRefinementCells, v));
}

void vtkNYRASourceCastellatedMeshParameters::SetMaxLoadUnbalance(double v)
{
  NYRA_SET("MaxLoadUnbalance", nyra::setNumber(this->maxLoadUnbalance, v));
}

// The record field is nCellsBetweenLevels, while the name given to NYRA_SET has no leading n.
void vtkNYRASourceCastellatedMeshParameters::SetCellsBetweenLevels(int v)
{
  NYRA_SET("CellsBetweenLevels", nyra::setNumber(this->nCellsBetweenLevels, v));
}

void vtkNYRASourceCastellatedMeshParameters::SetFeatureEdgesLevel(int v)
{
  NYRA_SET("FeatureEdgesLevel", nyra::setNumber(this->featureEdgesLevel, v));
}

void vtkNYRASourceCastellatedMeshParameters::SetResolveFeatureAngle(double v)
{
  NYRA_SET("ResolveFeatureAngle", nyra::setNumber(this->resolveFeatureAngle, v));
}

void vtkNYRASourceCastellatedMeshParameters::SetDefaultRefinement(int minimum, int maximum)
{
  // Both numbers must match for the early return. From 2, 3 a call with 2, 4 stores the pair and
  // calls Modified; repeating 2, 4 leaves the modification time alone.
  if (this->defaultRefinement[0] == minimum && this->defaultRefinement[1] == maximum)
    return;
  this->defaultRefinement = { minimum, maximum };
  this->Modified();
}
