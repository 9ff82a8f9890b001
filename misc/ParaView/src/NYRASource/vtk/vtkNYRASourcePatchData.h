// Record object of the setup source (Patches): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourcePatchData_h
#define vtkNYRASourcePatchData_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


// Makes a component's patch record usable as a VTK object of its own. Its holder,
// vtkNYRASourceRegionInfo, collects such objects through AddPatchData and passes its list on to
// the component's patches when it finalizes. Values therefore are set on this object, not in the
// component's own patch container.
class VTKNYRASOURCE_EXPORT vtkNYRASourcePatchData
  : public vtkObject
  , public NYRAProxy<vtkNYRASourcePatchData, DUVA::NYRAFile::Component::Patch>
{
public:
  static vtkNYRASourcePatchData* New();
  vtkTypeMacro(vtkNYRASourcePatchData, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  // The name is stored in the inherited name member; the class adds no field for it.
  virtual void SetPatchName(const char* v);
  virtual void SetPatchType(int v);
  virtual void SetPatchRefFrame(int v);
  virtual void SetPatchGroupped(int v);
  virtual void SetPatchMinRefinement(int v);
  virtual void SetPatchMaxRefinement(int v);
  virtual void SetPatchLayers(int v);
  virtual void SetPatchNbrPatch(const char* v);
  virtual void SetPatchNbrComponent(int v);
  virtual void SetPatchMxp(int v);
  virtual void SetPatchGapRef(int v);

protected:
  vtkNYRASourcePatchData();
  ~vtkNYRASourcePatchData() override;

private:
  vtkNYRASourcePatchData(const vtkNYRASourcePatchData&) = delete;
  void operator=(const vtkNYRASourcePatchData&) = delete;
};

#endif
