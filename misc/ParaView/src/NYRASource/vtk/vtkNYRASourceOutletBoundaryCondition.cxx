/*
 * Writes the arguments of an outlet boundary condition into the inherited record. Each setter
 * follows one path: NYRA_SET receives a property name and a nyra helper call aimed at the target
 * member. Quantities with a CSV counterpart pass two members to a single call, the others pass
 * one. No setter looks at the selected outlet type, so values for types that are not selected are
 * kept too.
 */
#include "vtkNYRASourceOutletBoundaryCondition.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

// Defines New(), which asks the VTK object factories for an override before constructing this
// class. The caller owns the returned reference.
vtkStandardNewMacro(vtkNYRASourceOutletBoundaryCondition);

vtkNYRASourceOutletBoundaryCondition::vtkNYRASourceOutletBoundaryCondition()
{
}

vtkNYRASourceOutletBoundaryCondition::~vtkNYRASourceOutletBoundaryCondition()
{
}

void vtkNYRASourceOutletBoundaryCondition::PrintSelf(ostream& os, vtkIndent indent)
{
  // Prints the vtkObject state alone; the record's values do not appear in the output.
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourceOutletBoundaryCondition::SetPatches(const char* v)
{
  // The property name differs from the method name here, so a search for AssignToOutletPatches
  // leads to SetPatches.
  NYRA_SET("AssignToOutletPatches", nyra::setSelection(this->patches, v, nullptr, error_));
}

void vtkNYRASourceOutletBoundaryCondition::SetOutletBCType(int v)
{
  // Changing the type clears nothing: a fixed pressure set earlier stays in the record after
  // another type is chosen.
  NYRA_SET("OutletBCType", nyra::setNumber(this->type, v));
}

void vtkNYRASourceOutletBoundaryCondition::SetFixedPressure(const char* v)
{
  // One text serves both fixedPressure and fixedPressureCSV, so the two members have to be passed
  // together, the value first and its CSV partner second.
  NYRA_SET("FixedPressure", nyra::setPaired(this->fixedPressure, this->fixedPressureCSV, v, error_));
}

void vtkNYRASourceOutletBoundaryCondition::SetTotalPressure(const char* v)
{
  NYRA_SET("TotalPressure", nyra::setPaired(this->totalPressure, this->totalPressureCSV, v, error_));
}

void vtkNYRASourceOutletBoundaryCondition::SetOutletVentResistance(const char* v)
{
  NYRA_SET("OutletVentResistance", nyra::setPaired(this->outletVentResistance, this->outletVentResistanceCSV, v, error_));
}

void vtkNYRASourceOutletBoundaryCondition::SetOutletVentP0(const char* v)
{
  // This pressure also arrives as text but has no CSV partner, so it goes through setQuantity with
  // one member.
  NYRA_SET("OutletVentP0", nyra::setQuantity(this->outletVentP0, v));
}

void vtkNYRASourceOutletBoundaryCondition::SetOutletVentRelaxation(double v)
{
  NYRA_SET("OutletVentRelaxation", nyra::setNumber(this->outletVentRelaxation, v));
}

void vtkNYRASourceOutletBoundaryCondition::SetOutletVentMaxPressure(const char* v)
{
  NYRA_SET("OutletVentMaxPressure", nyra::setQuantity(this->outletVentMaxPressure, v));
}

void vtkNYRASourceOutletBoundaryCondition::SetFanPressureFile(const char* v)
{
  // Only the text is handed on; nothing in this setter opens the file.
  NYRA_SET("FanPressureFile", nyra::setText(this->fanPressureFile, v, error_));
}

void vtkNYRASourceOutletBoundaryCondition::SetFanPressureP0(const char* v)
{
  NYRA_SET("FanPressureP0", nyra::setQuantity(this->fanPressureP0, v));
}

void vtkNYRASourceOutletBoundaryCondition::SetMassFlowRate(const char* v)
{
  NYRA_SET("MassFlowRate", nyra::setPaired(this->massFlowRate, this->massFlowRateCSV, v, error_));
}

void vtkNYRASourceOutletBoundaryCondition::SetVolumetricFlowRate(const char* v)
{
  NYRA_SET("VolumetricFlowRate", nyra::setPaired(this->volumetricFlowRate, this->volumetricFlowRateCSV, v, error_));
}

void vtkNYRASourceOutletBoundaryCondition::SetFixedVelocity(const char* v)
{
  NYRA_SET("FixedVelocity", nyra::setPaired(this->fixedVelocity, this->fixedVelocityCSV, v, error_));
}

void vtkNYRASourceOutletBoundaryCondition::SetTotalTemperature(const char* v)
{
  NYRA_SET("TotalTemperature", nyra::setPaired(this->totalTemperature, this->totalTemperatureCSV, v, error_));
}

void vtkNYRASourceOutletBoundaryCondition::SetTurbulentKineticEnergy(double v)
{
  NYRA_SET("TurbulentKineticEnergy", nyra::setNumber(this->turbulentKineticEnergy, v));
}

void vtkNYRASourceOutletBoundaryCondition::SetTurbulentDissipation(double v)
{
  NYRA_SET("TurbulentDissipation", nyra::setNumber(this->turbulentDissipation, v));
}

void vtkNYRASourceOutletBoundaryCondition::SetTurbulentDissipationRate(double v)
{
  NYRA_SET("TurbulentDissipationRate", nyra::setNumber(this->turbulentDissipationRate, v));
}

void vtkNYRASourceOutletBoundaryCondition::SetTurbulentEddyViscosity(double v)
{
  NYRA_SET("TurbulentEddyViscosity", nyra::setNumber(this->turbulentEddyViscosity, v));
}
