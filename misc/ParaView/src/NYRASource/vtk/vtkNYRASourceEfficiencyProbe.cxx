/*
 * Routes edits of an efficiency record into its fields through NYRA_SET, which gets a property
 * name and a helper call. The three patch lists go through setSelection, with a label for each
 * list and the error_ member. The three flags go through setSwitch, which gets no error_.
 */
#include "vtkNYRASourceEfficiencyProbe.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceEfficiencyProbe);

vtkNYRASourceEfficiencyProbe::vtkNYRASourceEfficiencyProbe()
{
}

vtkNYRASourceEfficiencyProbe::~vtkNYRASourceEfficiencyProbe()
{
}

void vtkNYRASourceEfficiencyProbe::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourceEfficiencyProbe::SetInletPatches(const char* v)
{
  NYRA_SET("InletPatches", nyra::setSelection(this->inletPatches, v, "Inlets of first component", error_));
}

void vtkNYRASourceEfficiencyProbe::SetTorquePatches(const char* v)
{
  NYRA_SET("TorquePatches", nyra::setSelection(this->torquePatches, v, "Blades in rotating components", error_));
}

void vtkNYRASourceEfficiencyProbe::SetOutletPatches(const char* v)
{
  NYRA_SET("OutletPatches", nyra::setSelection(this->outletPatches, v, "Outlets of last component", error_));
}

void vtkNYRASourceEfficiencyProbe::SetConvergenceCheck(int v)
{
  // The int is handled as a switch, unlike the type codes of the inlet and interface records,
  // which go through setNumber.
  NYRA_SET("ConvergenceCheck", nyra::setSwitch(this->convergenceCheck, v));
}

void vtkNYRASourceEfficiencyProbe::SetFluxWeighted(int v)
{
  NYRA_SET("FluxWeighted", nyra::setSwitch(this->fluxWeighted, v));
}

void vtkNYRASourceEfficiencyProbe::SetMonitored(int v)
{
  NYRA_SET("Monitored", nyra::setSwitch(this->monitored, v));
}
