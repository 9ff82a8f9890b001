// Record object of the setup source (Efficiency probe): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceEfficiencyProbe_h
#define vtkNYRASourceEfficiencyProbe_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


// Exposes an efficiency record as a reference-counted VTK object. Patch selections arrive as C
// strings and flags as ints. The setters return void, so a caller gets no result from the call
// itself.
class VTKNYRASOURCE_EXPORT vtkNYRASourceEfficiencyProbe
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceEfficiencyProbe, DUVA::NYRAFile::EfficiencyProbe>
{
public:
  static vtkNYRASourceEfficiencyProbe* New();
  // Names vtkObject as the superclass, so the NYRAProxy base takes no part in IsA or SafeDownCast.
  vtkTypeMacro(vtkNYRASourceEfficiencyProbe, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetInletPatches(const char* v);
  virtual void SetTorquePatches(const char* v);
  virtual void SetOutletPatches(const char* v);
  virtual void SetConvergenceCheck(int v);
  virtual void SetFluxWeighted(int v);
  virtual void SetMonitored(int v);

protected:
  vtkNYRASourceEfficiencyProbe();
  ~vtkNYRASourceEfficiencyProbe() override;

private:
  vtkNYRASourceEfficiencyProbe(const vtkNYRASourceEfficiencyProbe&) = delete;
  void operator=(const vtkNYRASourceEfficiencyProbe&) = delete;
};

#endif
