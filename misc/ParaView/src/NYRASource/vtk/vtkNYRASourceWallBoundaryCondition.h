// Record object of the setup source (WallBC): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceWallBoundaryCondition_h
#define vtkNYRASourceWallBoundaryCondition_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


// The record's members come from the NYRAProxy base, so this class declares no data of its own.
// Objects are made with New and counted by reference, which is why copying is deleted.
class VTKNYRASOURCE_EXPORT vtkNYRASourceWallBoundaryCondition
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceWallBoundaryCondition, DUVA::NYRAFile::WallBoundaryCondition>
{
public:
  static vtkNYRASourceWallBoundaryCondition* New();
  vtkTypeMacro(vtkNYRASourceWallBoundaryCondition, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetPatches(const char* v);
  virtual void SetTemperatureBCType(int v);
  // Text rather than a double, as the one argument serves both fixedTemperature and
  // fixedTemperatureCSV.
  virtual void SetFixedTemperature(const char* v);
  virtual void SetAmbientTemperature(const char* v);
  virtual void SetPower(double v);
  virtual void SetHeatFlux(double v);
  virtual void SetHeatTransferCoeff(double v);
  // One string feeds two members, thicknessLayers and kappaLayers.
  virtual void SetWallLayers(const char* v);

protected:
  vtkNYRASourceWallBoundaryCondition();
  ~vtkNYRASourceWallBoundaryCondition() override;

private:
  vtkNYRASourceWallBoundaryCondition(const vtkNYRASourceWallBoundaryCondition&) = delete;
  void operator=(const vtkNYRASourceWallBoundaryCondition&) = delete;
};

#endif
