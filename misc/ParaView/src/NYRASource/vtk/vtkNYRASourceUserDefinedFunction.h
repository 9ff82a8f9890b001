// Record object of the setup source (User-defined function): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceUserDefinedFunction_h
#define vtkNYRASourceUserDefinedFunction_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


class VTKNYRASOURCE_EXPORT vtkNYRASourceUserDefinedFunction
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceUserDefinedFunction, DUVA::NYRAFile::UserDefinedFunction>
{
public:
  static vtkNYRASourceUserDefinedFunction* New();
  vtkTypeMacro(vtkNYRASourceUserDefinedFunction, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetScriptName(const char* v);
  virtual void SetExecutionPoints(const char* v);

protected:
  vtkNYRASourceUserDefinedFunction();
  ~vtkNYRASourceUserDefinedFunction() override;

private:
  vtkNYRASourceUserDefinedFunction(const vtkNYRASourceUserDefinedFunction&) = delete;
  void operator=(const vtkNYRASourceUserDefinedFunction&) = delete;
};

#endif
