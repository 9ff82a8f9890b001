// Record object of the setup source (Circ mean): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceCircMean_h
#define vtkNYRASourceCircMean_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


class VTKNYRASOURCE_EXPORT vtkNYRASourceCircMean
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceCircMean, DUVA::NYRAFile::CircMean>
{
public:
  static vtkNYRASourceCircMean* New();
  vtkTypeMacro(vtkNYRASourceCircMean, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetMeshes(const char* v);
  virtual void SetField(const char* v);

protected:
  vtkNYRASourceCircMean();
  ~vtkNYRASourceCircMean() override;

private:
  vtkNYRASourceCircMean(const vtkNYRASourceCircMean&) = delete;
  void operator=(const vtkNYRASourceCircMean&) = delete;
};

#endif
