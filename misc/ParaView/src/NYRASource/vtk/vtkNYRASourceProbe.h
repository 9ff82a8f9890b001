// Record object of the setup source (Probe): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceProbe_h
#define vtkNYRASourceProbe_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


class VTKNYRASOURCE_EXPORT vtkNYRASourceProbe
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceProbe, DUVA::NYRAFile::Probe>
{
public:
  static vtkNYRASourceProbe* New();
  vtkTypeMacro(vtkNYRASourceProbe, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetLocation(double x, double y, double z);
  virtual void SetFields(const char* v);
  virtual void SetMonitored(int v);

protected:
  vtkNYRASourceProbe();
  ~vtkNYRASourceProbe() override;

private:
  vtkNYRASourceProbe(const vtkNYRASourceProbe&) = delete;
  void operator=(const vtkNYRASourceProbe&) = delete;
};

#endif
