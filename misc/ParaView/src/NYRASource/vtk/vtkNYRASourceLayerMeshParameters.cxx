/*
 * Edits the layer settings of a mesh record, all of them numbers. Each setter makes one setNumber
 * call inside NYRA_SET, for int and double fields alike, and none passes error_. Most count fields
 * carry an n prefix that the setter and property names leave out, so a search for one name may
 * miss the other.
 */
#include "vtkNYRASourceLayerMeshParameters.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceLayerMeshParameters);

vtkNYRASourceLayerMeshParameters::vtkNYRASourceLayerMeshParameters()
{
}

vtkNYRASourceLayerMeshParameters::~vtkNYRASourceLayerMeshParameters()
{
}

void vtkNYRASourceLayerMeshParameters::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourceLayerMeshParameters::SetGrow(int v)
{
  // Grow is the property name and nGrow the record field; the name given to NYRA_SET has no
  // prefix.
  NYRA_SET("Grow", nyra::setNumber(this->nGrow, v));
}

void vtkNYRASourceLayerMeshParameters::SetFeatureAngle(double v)
{
  NYRA_SET("FeatureAngle", nyra::setNumber(this->featureAngle, v));
}

void vtkNYRASourceLayerMeshParameters::SetRelaxIterLayers(int v)
{
  // Here the names differ by more than the prefix: RelaxIterLayers edits nRelaxIter.
  NYRA_SET("RelaxIterLayers", nyra::setNumber(this->nRelaxIter, v));
}

void vtkNYRASourceLayerMeshParameters::SetSmoothSurfaceNormals(int v)
{
  NYRA_SET("SmoothSurfaceNormals", nyra::setNumber(this->nSmoothSurfaceNormals, v));
}

void vtkNYRASourceLayerMeshParameters::SetSmoothNormals(int v)
{
  NYRA_SET("SmoothNormals", nyra::setNumber(this->nSmoothNormals, v));
}

void vtkNYRASourceLayerMeshParameters::SetSmoothThickness(int v)
{
  NYRA_SET("SmoothThickness", nyra::setNumber(this->nSmoothThickness, v));
}

void vtkNYRASourceLayerMeshParameters::SetMaxFaceThicknessRatio(double v)
{
  // This ratio and the one to the medial axis below are passed on unscaled, so 0.5 reaches the
  // helper as 0.5 and not as a percentage.
  NYRA_SET("MaxFaceThicknessRatio", nyra::setNumber(this->maxFaceThicknessRatio, v));
}

void vtkNYRASourceLayerMeshParameters::SetMaxThicknessToMedialRatio(double v)
{
  NYRA_SET("MaxThicknessToMedialRatio", nyra::setNumber(this->maxThicknessToMedialRatio, v));
}

void vtkNYRASourceLayerMeshParameters::SetMinMedialAxisAngle(double v)
{
  NYRA_SET("MinMedialAxisAngle", nyra::setNumber(this->minMedialAxisAngle, v));
}

void vtkNYRASourceLayerMeshParameters::SetBufferCellsNoExtrude(int v)
{
  NYRA_SET("BufferCellsNoExtrude", nyra::setNumber(this->nBufferCellsNoExtrude, v));
}

void vtkNYRASourceLayerMeshParameters::SetLayerIter(int v)
{
  NYRA_SET("LayerIter", nyra::setNumber(this->nLayerIter, v));
}

void vtkNYRASourceLayerMeshParameters::SetDefaultLayers(int layers)
{
  // The longer field name shows the scope of the value: it is the layer count for wall surfaces by
  // default.
  NYRA_SET("DefaultLayers", nyra::setNumber(this->defaultWallSurfaceLayers, layers));
}
