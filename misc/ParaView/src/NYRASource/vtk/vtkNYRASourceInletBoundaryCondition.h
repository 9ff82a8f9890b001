// Record object of the setup source (InletBC): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceInletBoundaryCondition_h
#define vtkNYRASourceInletBoundaryCondition_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


class VTKNYRASOURCE_EXPORT vtkNYRASourceInletBoundaryCondition
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceInletBoundaryCondition, DUVA::NYRAFile::InletBoundaryCondition>
{
public:
  static vtkNYRASourceInletBoundaryCondition* New();
  vtkTypeMacro(vtkNYRASourceInletBoundaryCondition, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;



protected:
  vtkNYRASourceInletBoundaryCondition();
  ~vtkNYRASourceInletBoundaryCondition() override;

private:
  vtkNYRASourceInletBoundaryCondition(const vtkNYRASourceInletBoundaryCondition&) = delete;
  void operator=(const vtkNYRASourceInletBoundaryCondition&) = delete;
};

#endif
