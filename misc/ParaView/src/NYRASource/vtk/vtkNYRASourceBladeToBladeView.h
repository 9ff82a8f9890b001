// Record object of the setup source (Blade to blade view): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceBladeToBladeView_h
#define vtkNYRASourceBladeToBladeView_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


class VTKNYRASOURCE_EXPORT vtkNYRASourceBladeToBladeView
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceBladeToBladeView, DUVA::NYRAFile::BladeToBladeView>
{
public:
  static vtkNYRASourceBladeToBladeView* New();
  vtkTypeMacro(vtkNYRASourceBladeToBladeView, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetMeshes(const char* v);
  virtual void SetHubPatches(const char* v);
  virtual void SetShroudPatches(const char* v);
  virtual void SetField(const char* v);
  virtual void SetHeights(const char* v);

protected:
  vtkNYRASourceBladeToBladeView();
  ~vtkNYRASourceBladeToBladeView() override;

private:
  vtkNYRASourceBladeToBladeView(const vtkNYRASourceBladeToBladeView&) = delete;
  void operator=(const vtkNYRASourceBladeToBladeView&) = delete;
};

#endif
