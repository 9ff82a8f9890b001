// Record object of the setup source (Mesh quality parameters): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceMeshQualityParameters_h
#define vtkNYRASourceMeshQualityParameters_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


// Holds the limits of a mesh quality check as a reference-counted VTK object. The class declares
// no data of its own: it passes itself and the record type to NYRAProxy, so the values live in
// what it inherits. A caller creates the object with New, writes one value per setter call, and
// releases it through the VTK reference count. The limits are doubles; the smooth scale is an
// integer.
class VTKNYRASOURCE_EXPORT vtkNYRASourceMeshQualityParameters
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceMeshQualityParameters, DUVA::NYRAFile::MeshQualityParameters>
{
public:
  static vtkNYRASourceMeshQualityParameters* New();
  vtkTypeMacro(vtkNYRASourceMeshQualityParameters, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetMaxNonOrtho(double v);
  virtual void SetMaxBoundarySkewness(double v);
  virtual void SetMaxInternalSkewness(double v);
  virtual void SetMaxConcave(double v);
  virtual void SetMinVol(double v);
  virtual void SetMinTetQuality(double v);
  virtual void SetMinArea(double v);
  virtual void SetMinTwist(double v);
  virtual void SetMinDeterminant(double v);
  virtual void SetMinFaceWeight(double v);
  virtual void SetMinVolRatio(double v);
  virtual void SetMinTriangleTwist(double v);
  virtual void SetSmoothScale(int v);
  virtual void SetErrorReduction(double v);

protected:
  // Protected, so an instance can come only from New and a stack object does not compile.
  vtkNYRASourceMeshQualityParameters();
  ~vtkNYRASourceMeshQualityParameters() override;

private:
  vtkNYRASourceMeshQualityParameters(const vtkNYRASourceMeshQualityParameters&) = delete;
  void operator=(const vtkNYRASourceMeshQualityParameters&) = delete;
};

#endif
