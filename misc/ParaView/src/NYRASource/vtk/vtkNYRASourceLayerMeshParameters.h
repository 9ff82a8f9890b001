// Record object of the setup source (Layer mesh parameters): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceLayerMeshParameters_h
#define vtkNYRASourceLayerMeshParameters_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


// Offers the layer settings of a mesh record as a VTK object. Counts and iteration numbers are
// ints, while angles and ratios are doubles. Since C++ converts silently between the two, passing
// 2.7 to an int setter stores no fraction: the call receives 2.
class VTKNYRASOURCE_EXPORT vtkNYRASourceLayerMeshParameters
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceLayerMeshParameters, DUVA::NYRAFile::LayerMeshParameters>
{
public:
  static vtkNYRASourceLayerMeshParameters* New();
  vtkTypeMacro(vtkNYRASourceLayerMeshParameters, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetGrow(int v);
  virtual void SetFeatureAngle(double v);
  virtual void SetRelaxIterLayers(int v);
  virtual void SetSmoothSurfaceNormals(int v);
  virtual void SetSmoothNormals(int v);
  virtual void SetSmoothThickness(int v);
  virtual void SetMaxFaceThicknessRatio(double v);
  virtual void SetMaxThicknessToMedialRatio(double v);
  virtual void SetMinMedialAxisAngle(double v);
  virtual void SetBufferCellsNoExtrude(int v);
  virtual void SetLayerIter(int v);
  // Takes a single count, unlike SetDefaultRefinement on the castellated record, which takes a
  // minimum and a maximum.
  virtual void SetDefaultLayers(int layers);

protected:
  vtkNYRASourceLayerMeshParameters();
  // Overrides the virtual VTK destructor, so releasing the last reference through a vtkObject
  // pointer still destroys the record part.
  ~vtkNYRASourceLayerMeshParameters() override;

private:
  vtkNYRASourceLayerMeshParameters(const vtkNYRASourceLayerMeshParameters&) = delete;
  void operator=(const vtkNYRASourceLayerMeshParameters&) = delete;
};

#endif
