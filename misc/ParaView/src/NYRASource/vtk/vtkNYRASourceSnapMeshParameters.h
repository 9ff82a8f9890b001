// Record object of the setup source (Snap mesh parameters): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceSnapMeshParameters_h
#define vtkNYRASourceSnapMeshParameters_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


// Joins a VTK object with the setup record: vtkObject brings reference counting, while the fields
// the setters write are reached through the NYRAProxy base, as none are declared here.
class VTKNYRASOURCE_EXPORT vtkNYRASourceSnapMeshParameters
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceSnapMeshParameters, DUVA::NYRAFile::SnapMeshParameters>
{
public:
  // The caller owns the returned reference and must give it up with Delete, or hold it in a VTK
  // smart pointer.
  static vtkNYRASourceSnapMeshParameters* New();
  vtkTypeMacro(vtkNYRASourceSnapMeshParameters, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetSnapMesh(int v);
  virtual void SetSmoothPatch(int v);
  virtual void SetTolerance(double v);
  virtual void SetSolveIter(int v);
  virtual void SetRelaxIterSnap(int v);
  virtual void SetFeatureSnapIter(int v);
  virtual void SetImplicitFeatureSnap(int v);
  virtual void SetExplicitFeatureSnap(int v);
  virtual void SetMultiRegionFeatureSnap(int v);

protected:
  vtkNYRASourceSnapMeshParameters();
  // Protected, so outside code cannot delete the object directly or place it on the stack,
  // bypassing the reference count.
  ~vtkNYRASourceSnapMeshParameters() override;

private:
  vtkNYRASourceSnapMeshParameters(const vtkNYRASourceSnapMeshParameters&) = delete;
  void operator=(const vtkNYRASourceSnapMeshParameters&) = delete;
};

#endif
