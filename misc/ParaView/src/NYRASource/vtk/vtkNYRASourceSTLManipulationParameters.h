// Record object of the setup source (STL manipulation parameters): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceSTLManipulationParameters_h
#define vtkNYRASourceSTLManipulationParameters_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


class VTKNYRASOURCE_EXPORT vtkNYRASourceSTLManipulationParameters
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceSTLManipulationParameters, DUVA::NYRAFile::STLManipulationParameters>
{
public:
  static vtkNYRASourceSTLManipulationParameters* New();
  vtkTypeMacro(vtkNYRASourceSTLManipulationParameters, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetFeatureEdgesIncludedAngle(double v);
  virtual void SetSurfaceHookUp(int v);

protected:
  vtkNYRASourceSTLManipulationParameters();
  ~vtkNYRASourceSTLManipulationParameters() override;

private:
  vtkNYRASourceSTLManipulationParameters(const vtkNYRASourceSTLManipulationParameters&) = delete;
  void operator=(const vtkNYRASourceSTLManipulationParameters&) = delete;
};

#endif
