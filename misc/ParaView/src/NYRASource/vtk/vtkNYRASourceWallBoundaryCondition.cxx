/*
 * Edits one wall boundary condition record, each setter passing a member and the new value to a
 * nyra helper inside NYRA_SET. The text setters also hand over error_; the plain number setters do
 * not. The name given to NYRA_SET can differ from the method's: SetPatches uses
 * "AssignToWallPatches".
 */
#include "vtkNYRASourceWallBoundaryCondition.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceWallBoundaryCondition);

vtkNYRASourceWallBoundaryCondition::vtkNYRASourceWallBoundaryCondition()
{
  // Assigned in the body because type belongs to the base, which an initialiser list here could
  // not reach.
  this->type = 0;
}

vtkNYRASourceWallBoundaryCondition::~vtkNYRASourceWallBoundaryCondition()
{
}

void vtkNYRASourceWallBoundaryCondition::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourceWallBoundaryCondition::SetPatches(const char* v)
{
  NYRA_SET("AssignToWallPatches", nyra::setSelection(this->patches, v, nullptr, error_));
}

void vtkNYRASourceWallBoundaryCondition::SetTemperatureBCType(int v)
{
  NYRA_SET("TemperatureBCType", nyra::setNumber(this->type, v));
}

void vtkNYRASourceWallBoundaryCondition::SetFixedTemperature(const char* v)
{
  // Both members go to the helper together, so one text serves the plain value and its CSV
  // counterpart.
  NYRA_SET("FixedTemperature", nyra::setPaired(this->fixedTemperature, this->fixedTemperatureCSV, v, error_));
}

void vtkNYRASourceWallBoundaryCondition::SetAmbientTemperature(const char* v)
{
  NYRA_SET("AmbientTemperature", nyra::setPaired(this->ambientTemperature, this->ambientTemperatureCSV, v, error_));
}

void vtkNYRASourceWallBoundaryCondition::SetPower(double v)
{
  NYRA_SET("Power", nyra::setNumber(this->power, v));
}

void vtkNYRASourceWallBoundaryCondition::SetHeatFlux(double v)
{
  NYRA_SET("HeatFlux", nyra::setNumber(this->heatFlux, v));
}

void vtkNYRASourceWallBoundaryCondition::SetHeatTransferCoeff(double v)
{
  NYRA_SET("HeatTransferCoeff", nyra::setNumber(this->heatTransferCoeff, v));
}

void vtkNYRASourceWallBoundaryCondition::SetWallLayers(const char* v)
{
  NYRA_SET("WallLayers", nyra::setWallLayers(this->thicknessLayers, this->kappaLayers, v, error_));
}
