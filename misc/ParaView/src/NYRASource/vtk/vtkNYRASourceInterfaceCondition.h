// Record object of the setup source (Interface condition): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceInterfaceCondition_h
#define vtkNYRASourceInterfaceCondition_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


// Wraps an interface record in a VTK object through NYRAProxy. The type is an int and the other
// two settings are C strings, including the pressure jump, which is numeric by name but is not
// passed as a double.
class VTKNYRASOURCE_EXPORT vtkNYRASourceInterfaceCondition
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceInterfaceCondition, DUVA::NYRAFile::InterfaceCondition>
{
public:
  // Returns an object with a reference count of one, which the caller owns and must release.
  static vtkNYRASourceInterfaceCondition* New();
  vtkTypeMacro(vtkNYRASourceInterfaceCondition, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetInterfaceConditionType(int v);
  virtual void SetPressureJump(const char* v);
  virtual void SetInterfaces(const char* v);

protected:
  vtkNYRASourceInterfaceCondition();
  ~vtkNYRASourceInterfaceCondition() override;

private:
  vtkNYRASourceInterfaceCondition(const vtkNYRASourceInterfaceCondition&) = delete;
  void operator=(const vtkNYRASourceInterfaceCondition&) = delete;
};

#endif
