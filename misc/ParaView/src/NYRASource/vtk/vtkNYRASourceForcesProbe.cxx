/*
 * Writes the settings of a forces record: a patch selection, five vectors, three reference numbers
 * and a switch. A setter wraps one nyra helper call in NYRA_SET and names the property it edits.
 * The helper follows the kind of value, and no setter body refers to another setter's field.
 */
#include "vtkNYRASourceForcesProbe.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceForcesProbe);

vtkNYRASourceForcesProbe::vtkNYRASourceForcesProbe()
{
}

vtkNYRASourceForcesProbe::~vtkNYRASourceForcesProbe()
{
}

void vtkNYRASourceForcesProbe::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourceForcesProbe::SetForcesPatches(const char* v)
{
  // The property is called ForcesPatches but the record field is plain patches, so one name cannot
  // be derived from the other.
  NYRA_SET("ForcesPatches", nyra::setSelection(this->patches, v, "All walls", error_));
}

void vtkNYRASourceForcesProbe::SetDragDirection(double x, double y, double z)
{
  // The components are passed on as given; this body does not normalise them, so (2, 0, 0) reaches
  // the helper as 2, 0, 0.
  NYRA_SET("DragDirection", nyra::setTriple(this->dragDirection, x, y, z));
}

void vtkNYRASourceForcesProbe::SetLiftDirection(double x, double y, double z)
{
  NYRA_SET("LiftDirection", nyra::setTriple(this->liftDirection, x, y, z));
}

void vtkNYRASourceForcesProbe::SetCofR(double x, double y, double z)
{
  NYRA_SET("CofR", nyra::setTriple(this->CofR, x, y, z));
}

void vtkNYRASourceForcesProbe::SetTorqueAxis(double x, double y, double z)
{
  NYRA_SET("TorqueAxis", nyra::setTriple(this->torqueAxis, x, y, z));
}

void vtkNYRASourceForcesProbe::SetPitchAxis(double x, double y, double z)
{
  NYRA_SET("PitchAxis", nyra::setTriple(this->pitchAxis, x, y, z));
}

void vtkNYRASourceForcesProbe::SetReferenceArea(double v)
{
  NYRA_SET("ReferenceArea", nyra::setNumber(this->referenceArea, v));
}

void vtkNYRASourceForcesProbe::SetReferenceLength(double v)
{
  NYRA_SET("ReferenceLength", nyra::setNumber(this->referenceLength, v));
}

void vtkNYRASourceForcesProbe::SetReferenceVelocity(double v)
{
  NYRA_SET("ReferenceVelocity", nyra::setNumber(this->referenceVelocity, v));
}

void vtkNYRASourceForcesProbe::SetMonitored(int v)
{
  NYRA_SET("Monitored", nyra::setSwitch(this->monitored, v));
}
