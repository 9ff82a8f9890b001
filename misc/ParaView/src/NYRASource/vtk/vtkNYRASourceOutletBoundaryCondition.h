// Record object of the setup source (OutletBC): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceOutletBoundaryCondition_h
#define vtkNYRASourceOutletBoundaryCondition_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


class VTKNYRASOURCE_EXPORT vtkNYRASourceOutletBoundaryCondition
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceOutletBoundaryCondition, DUVA::NYRAFile::OutletBoundaryCondition>
{
public:
  static vtkNYRASourceOutletBoundaryCondition* New();
  vtkTypeMacro(vtkNYRASourceOutletBoundaryCondition, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;



protected:
  vtkNYRASourceOutletBoundaryCondition();
  ~vtkNYRASourceOutletBoundaryCondition() override;

private:
  vtkNYRASourceOutletBoundaryCondition(const vtkNYRASourceOutletBoundaryCondition&) = delete;
  void operator=(const vtkNYRASourceOutletBoundaryCondition&) = delete;
};

#endif
