/*
 * Writes the shape, mode and level of a refinement region into the inherited record. Box, sphere
 * and cylinder values have their own setters, and none of them looks at the region type, so the
 * shapes not selected keep their values too.
 */
#include "vtkNYRASourceRefinementRegionData.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceRefinementRegionData);

vtkNYRASourceRefinementRegionData::vtkNYRASourceRefinementRegionData()
{
}

vtkNYRASourceRefinementRegionData::~vtkNYRASourceRefinementRegionData()
{
}

void vtkNYRASourceRefinementRegionData::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourceRefinementRegionData::SetRefinementRegionType(int v)
{
  // Stores the shape code only; points and radius set before remain as they were.
  NYRA_SET("RefinementRegionType", nyra::setNumber(this->type, v));
}

void vtkNYRASourceRefinementRegionData::SetRefinementBoxMin(double x, double y, double z)
{
  // One corner per call; this method does not compare it with boxMax.
  NYRA_SET("RefinementBoxMin", nyra::setTriple(this->boxMin, x, y, z));
}

void vtkNYRASourceRefinementRegionData::SetRefinementBoxMax(double x, double y, double z)
{
  NYRA_SET("RefinementBoxMax", nyra::setTriple(this->boxMax, x, y, z));
}

void vtkNYRASourceRefinementRegionData::SetRefinementSphereCentre(double x, double y, double z)
{
  NYRA_SET("RefinementSphereCentre", nyra::setTriple(this->sphereCentre, x, y, z));
}

void vtkNYRASourceRefinementRegionData::SetRefinementSphereRadius(double v)
{
  // The sphere shares the radius member with the cylinder. A sphere radius of 2 followed by a
  // cylinder radius of 5 leaves 5 for both shapes, so the order of the two calls matters.
  NYRA_SET("RefinementSphereRadius", nyra::setNumber(this->radius, v));
}

void vtkNYRASourceRefinementRegionData::SetRefinementCylinderPoint1(double x, double y, double z)
{
  NYRA_SET("RefinementCylinderPoint1", nyra::setTriple(this->point1, x, y, z));
}

void vtkNYRASourceRefinementRegionData::SetRefinementCylinderPoint2(double x, double y, double z)
{
  NYRA_SET("RefinementCylinderPoint2", nyra::setTriple(this->point2, x, y, z));
}

void vtkNYRASourceRefinementRegionData::SetRefinementCylinderRadius(double v)
{
  // Overwrites the value from SetRefinementSphereRadius, whatever the region type.
  NYRA_SET("RefinementCylinderRadius", nyra::setNumber(this->radius, v));
}

void vtkNYRASourceRefinementRegionData::SetRefinementRegionMode(int v)
{
  NYRA_SET("RefinementRegionMode", nyra::setNumber(this->mode, v));
}

void vtkNYRASourceRefinementRegionData::SetRefinementRegionLevel(int v)
{
  NYRA_SET("RefinementRegionLevel", nyra::setNumber(this->level, v));
}
