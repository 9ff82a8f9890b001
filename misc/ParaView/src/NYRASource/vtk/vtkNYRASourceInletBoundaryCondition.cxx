/*
 * Edits an inlet boundary record, which holds the patches it applies to, a flow type, a
 * temperature type and the values that go with them. A setter passes its record field to a nyra
 * helper inside NYRA_SET, along with the property name. Values that have a CSV companion go
 * through setPaired, which receives both fields. The two type codes are plain numbers, and no
 * setter body shown here reads them to decide whether its value applies.
 */
#include "vtkNYRASourceInletBoundaryCondition.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceInletBoundaryCondition);

vtkNYRASourceInletBoundaryCondition::vtkNYRASourceInletBoundaryCondition()
{
  // The record's fields are already constructed when this body runs, so 0 replaces any default the
  // record gave this one. The flow type is not touched here and keeps its value from the record.
  this->temperatureBCType = 0;
}

vtkNYRASourceInletBoundaryCondition::~vtkNYRASourceInletBoundaryCondition()
{
}

void vtkNYRASourceInletBoundaryCondition::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourceInletBoundaryCondition::SetPatches(const char* v)
{
  // The property name is AssignToInletPatches although the setter is SetPatches. The label
  // argument is null, where the efficiency and forces records pass a text.
  NYRA_SET("AssignToInletPatches", nyra::setSelection(this->patches, v, nullptr, error_));
}

void vtkNYRASourceInletBoundaryCondition::SetInletBCType(int v)
{
  // This body names no field but type, so values entered for another inlet type are not cleared by
  // it.
  NYRA_SET("InletBCType", nyra::setNumber(this->type, v));
}

void vtkNYRASourceInletBoundaryCondition::SetMassFlowRate(const char* v)
{
  // One string serves two fields, massFlowRate and massFlowRateCSV, so both are handed over in the
  // same call. A new value of this kind needs both fields in the record.
  NYRA_SET("MassFlowRate", nyra::setPaired(this->massFlowRate, this->massFlowRateCSV, v, error_));
}

void vtkNYRASourceInletBoundaryCondition::SetVolumetricFlowRate(const char* v)
{
  NYRA_SET("VolumetricFlowRate", nyra::setPaired(this->volumetricFlowRate, this->volumetricFlowRateCSV, v, error_));
}

void vtkNYRASourceInletBoundaryCondition::SetTotalPressure(const char* v)
{
  NYRA_SET("TotalPressure", nyra::setPaired(this->totalPressure, this->totalPressureCSV, v, error_));
}

void vtkNYRASourceInletBoundaryCondition::SetFixedVelocity(const char* v)
{
  // Velocity is text with a CSV companion here, unlike the initial condition, which takes three
  // doubles.
  NYRA_SET("FixedVelocity", nyra::setPaired(this->fixedVelocity, this->fixedVelocityCSV, v, error_));
}

void vtkNYRASourceInletBoundaryCondition::SetVelocityProfileFile(const char* v)
{
  NYRA_SET("VelocityProfileFile", nyra::setText(this->velocityProfileFile, v, error_));
}

void vtkNYRASourceInletBoundaryCondition::SetVelocityProfileDirection(double x, double y, double z)
{
  NYRA_SET("VelocityProfileDirection", nyra::setTriple(this->velocityProfileDirection, x, y, z));
}

void vtkNYRASourceInletBoundaryCondition::SetFanPressureFile(const char* v)
{
  NYRA_SET("FanPressureFile", nyra::setText(this->fanPressureFile, v, error_));
}

void vtkNYRASourceInletBoundaryCondition::SetFanPressureP0(const char* v)
{
  // This pressure has no CSV companion, so it uses setQuantity and not setPaired as the total
  // pressure does.
  NYRA_SET("FanPressureP0", nyra::setQuantity(this->fanPressureP0, v));
}

void vtkNYRASourceInletBoundaryCondition::SetInletTempBCType(int v)
{
  // Edits the field that the constructor starts at 0. It is separate from InletBCType, so the flow
  // and temperature types are chosen independently.
  NYRA_SET("InletTempBCType", nyra::setNumber(this->temperatureBCType, v));
}

void vtkNYRASourceInletBoundaryCondition::SetTotalTemperature(const char* v)
{
  NYRA_SET("TotalTemperature", nyra::setPaired(this->totalTemperature, this->totalTemperatureCSV, v, error_));
}

void vtkNYRASourceInletBoundaryCondition::SetFixedTemperature(const char* v)
{
  NYRA_SET("FixedTemperature", nyra::setPaired(this->fixedTemperature, this->fixedTemperatureCSV, v, error_));
}

void vtkNYRASourceInletBoundaryCondition::SetMeridionalAngle(const char* v)
{
  // Both flow angles go through setCounted, the helper that also takes the passive scalars, and
  // have no separate CSV field.
  NYRA_SET("MeridionalAngle", nyra::setCounted(this->meridionalAngle, v, error_));
}

void vtkNYRASourceInletBoundaryCondition::SetCircumferentialAngle(const char* v)
{
  NYRA_SET("CircumferentialAngle", nyra::setCounted(this->circumferentialAngle, v, error_));
}

void vtkNYRASourceInletBoundaryCondition::SetTurbulentEnergyIntensity(double v)
{
  NYRA_SET("TurbulentEnergyIntensity", nyra::setNumber(this->turbulentEnergyIntensity, v));
}

void vtkNYRASourceInletBoundaryCondition::SetTurbulentKineticEnergy(double v)
{
  NYRA_SET("TurbulentKineticEnergy", nyra::setNumber(this->turbulentKineticEnergy, v));
}

void vtkNYRASourceInletBoundaryCondition::SetTurbulentDissipation(double v)
{
  NYRA_SET("TurbulentDissipation", nyra::setNumber(this->turbulentDissipation, v));
}

void vtkNYRASourceInletBoundaryCondition::SetTurbulentDissipationRate(double v)
{
  // The initial-condition record keeps its dissipation and dissipation rate as epsilon and omega;
  // here the field names follow the setters.
  NYRA_SET("TurbulentDissipationRate", nyra::setNumber(this->turbulentDissipationRate, v));
}

void vtkNYRASourceInletBoundaryCondition::SetTurbulentEddyViscosity(double v)
{
  NYRA_SET("TurbulentEddyViscosity", nyra::setNumber(this->turbulentEddyViscosity, v));
}

void vtkNYRASourceInletBoundaryCondition::SetTurbulentLengthScale(const char* v)
{
  NYRA_SET("TurbulentLengthScale", nyra::setQuantity(this->turbulentLengthScale, v));
}

void vtkNYRASourceInletBoundaryCondition::SetTurbulentViscosityRatio(double v)
{
  NYRA_SET("TurbulentViscosityRatio", nyra::setNumber(this->turbulentViscosityRatio, v));
}

void vtkNYRASourceInletBoundaryCondition::SetHydraulicDiameter(const char* v)
{
  NYRA_SET("HydraulicDiameter", nyra::setQuantity(this->hydraulicDiameter, v));
}

void vtkNYRASourceInletBoundaryCondition::SetReferenceVelocity(const char* v)
{
  // Takes text for setQuantity, whereas the setter of the same name on the forces record takes a
  // double.
  NYRA_SET("ReferenceVelocity", nyra::setQuantity(this->referenceVelocity, v));
}

void vtkNYRASourceInletBoundaryCondition::SetInletPassiveScalars(const char* v)
{
  NYRA_SET("InletPassiveScalars", nyra::setCounted(this->passiveScalars, v, error_));
}
