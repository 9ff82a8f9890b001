/*
 * Fills the record of a mesh patch: its name, type, refinement, layers and link to a neighbour.
 * The constructor gives three integers a starting value, then each setter changes one member
 * through NYRA_SET.
 */
#include "vtkNYRASourcePatchData.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourcePatchData);

vtkNYRASourcePatchData::vtkNYRASourcePatchData()
{
  // These members are inherited, so they cannot stand in this constructor's initializer list and
  // are assigned in the body. The other members keep what the record type gives them.
  this->linkedComponent = 0;
  this->patchType = 0;
  this->gapRefinementLevel = 0;
}

vtkNYRASourcePatchData::~vtkNYRASourcePatchData()
{
}

void vtkNYRASourcePatchData::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourcePatchData::SetPatchName(const char* v)
{
  NYRA_SET("PatchName", nyra::setText(this->name, v, error_, true));
}

void vtkNYRASourcePatchData::SetPatchType(int v)
{
  NYRA_SET("PatchType", nyra::setNumber(this->patchType, v));
}

void vtkNYRASourcePatchData::SetPatchRefFrame(int v)
{
  NYRA_SET("PatchRefFrame", nyra::setNumber(this->patchFrame, v));
}

void vtkNYRASourcePatchData::SetPatchGroupped(int v)
{
  NYRA_SET("PatchGroupped", nyra::setNumber(this->settingsByType, v));
}

void vtkNYRASourcePatchData::SetPatchMinRefinement(int v)
{
  // Minimum and maximum are separate calls on one pair. Going from levels 1 and 2 to 3 and 4, the
  // record holds 3 and 2 in between.
  NYRA_SET("PatchMinRefinement", nyra::setNumber(this->refinementLevel[0], v));
}

void vtkNYRASourcePatchData::SetPatchMaxRefinement(int v)
{
  NYRA_SET("PatchMaxRefinement", nyra::setNumber(this->refinementLevel[1], v));
}

void vtkNYRASourcePatchData::SetPatchLayers(int v)
{
  NYRA_SET("PatchLayers", nyra::setNumber(this->surfaceLayers, v));
}

void vtkNYRASourcePatchData::SetPatchNbrPatch(const char* v)
{
  // A link takes two calls: the partner's name here and its component in SetPatchNbrComponent.
  NYRA_SET("PatchNbrPatch", nyra::setText(this->partner, v, error_, true));
}

void vtkNYRASourcePatchData::SetPatchNbrComponent(int v)
{
  NYRA_SET("PatchNbrComponent", nyra::setNumber(this->linkedComponent, v));
}

void vtkNYRASourcePatchData::SetPatchMxp(int v)
{
  NYRA_SET("PatchMxp", nyra::setNumber(this->mixingPlanes, v));
}

void vtkNYRASourcePatchData::SetPatchGapRef(int v)
{
  NYRA_SET("PatchGapRef", nyra::setNumber(this->gapRefinementLevel, v));
}
