// Record object of the setup source (Surface sample): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceSurfaceSample_h
#define vtkNYRASourceSurfaceSample_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


class VTKNYRASOURCE_EXPORT vtkNYRASourceSurfaceSample
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceSurfaceSample, DUVA::NYRAFile::SurfaceSample>
{
public:
  static vtkNYRASourceSurfaceSample* New();
  vtkTypeMacro(vtkNYRASourceSurfaceSample, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetPatches(const char* v);
  virtual void SetFields(const char* v);

protected:
  vtkNYRASourceSurfaceSample();
  ~vtkNYRASourceSurfaceSample() override;

private:
  vtkNYRASourceSurfaceSample(const vtkNYRASourceSurfaceSample&) = delete;
  void operator=(const vtkNYRASourceSurfaceSample&) = delete;
};

#endif
