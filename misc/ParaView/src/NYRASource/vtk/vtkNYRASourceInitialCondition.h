// Record object of the setup source (Initial condition): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceInitialCondition_h
#define vtkNYRASourceInitialCondition_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


class VTKNYRASOURCE_EXPORT vtkNYRASourceInitialCondition
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceInitialCondition, DUVA::NYRAFile::InitialCondition>
{
public:
  static vtkNYRASourceInitialCondition* New();
  vtkTypeMacro(vtkNYRASourceInitialCondition, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;



protected:
  vtkNYRASourceInitialCondition();
  ~vtkNYRASourceInitialCondition() override;

private:
  vtkNYRASourceInitialCondition(const vtkNYRASourceInitialCondition&) = delete;
  void operator=(const vtkNYRASourceInitialCondition&) = delete;
};

#endif
