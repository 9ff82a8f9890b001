/*
 * Edits the quality limits of a mesh record: four maxima, eight minima, a smoothing count and an
 * error-reduction factor. Each setter sends its argument to setNumber inside NYRA_SET under the
 * property's name. The limits are edited one by one, and no setter body compares its value with
 * another limit.
 */
#include "vtkNYRASourceMeshQualityParameters.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceMeshQualityParameters);

vtkNYRASourceMeshQualityParameters::vtkNYRASourceMeshQualityParameters()
{
}

vtkNYRASourceMeshQualityParameters::~vtkNYRASourceMeshQualityParameters()
{
}

void vtkNYRASourceMeshQualityParameters::PrintSelf(ostream& os, vtkIndent indent)
{
  // Prints just the vtkObject state; the quality limits do not appear in the output.
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourceMeshQualityParameters::SetMaxNonOrtho(double v)
{
  NYRA_SET("MaxNonOrtho", nyra::setNumber(this->maxNonOrtho, v));
}

void vtkNYRASourceMeshQualityParameters::SetMaxBoundarySkewness(double v)
{
  // Boundary and internal skewness are separate fields, so changing this limit leaves the internal
  // one as it was.
  NYRA_SET("MaxBoundarySkewness", nyra::setNumber(this->maxBoundarySkewness, v));
}

void vtkNYRASourceMeshQualityParameters::SetMaxInternalSkewness(double v)
{
  NYRA_SET("MaxInternalSkewness", nyra::setNumber(this->maxInternalSkewness, v));
}

void vtkNYRASourceMeshQualityParameters::SetMaxConcave(double v)
{
  NYRA_SET("MaxConcave", nyra::setNumber(this->maxConcave, v));
}

void vtkNYRASourceMeshQualityParameters::SetMinVol(double v)
{
  // The value is not clamped or rounded in this body, so a tiny limit such as 1e-13 or a negative
  // one is passed on as given.
  NYRA_SET("MinVol", nyra::setNumber(this->minVol, v));
}

void vtkNYRASourceMeshQualityParameters::SetMinTetQuality(double v)
{
  NYRA_SET("MinTetQuality", nyra::setNumber(this->minTetQuality, v));
}

void vtkNYRASourceMeshQualityParameters::SetMinArea(double v)
{
  NYRA_SET("MinArea", nyra::setNumber(this->minArea, v));
}

void vtkNYRASourceMeshQualityParameters::SetMinTwist(double v)
{
  NYRA_SET("MinTwist", nyra::setNumber(this->minTwist, v));
}

void vtkNYRASourceMeshQualityParameters::SetMinDeterminant(double v)
{
  NYRA_SET("MinDeterminant", nyra::setNumber(this->minDeterminant, v));
}

void vtkNYRASourceMeshQualityParameters::SetMinFaceWeight(double v)
{
  NYRA_SET("MinFaceWeight", nyra::setNumber(this->minFaceWeight, v));
}

void vtkNYRASourceMeshQualityParameters::SetMinVolRatio(double v)
{
  NYRA_SET("MinVolRatio", nyra::setNumber(this->minVolRatio, v));
}

void vtkNYRASourceMeshQualityParameters::SetMinTriangleTwist(double v)
{
  NYRA_SET("MinTriangleTwist", nyra::setNumber(this->minTriangleTwist, v));
}

void vtkNYRASourceMeshQualityParameters::SetSmoothScale(int v)
{
  // The one int in this record; the field has an n prefix that the property name leaves out.
  NYRA_SET("SmoothScale", nyra::setNumber(this->nSmoothScale, v));
}

void vtkNYRASourceMeshQualityParameters::SetErrorReduction(double v)
{
  NYRA_SET("ErrorReduction", nyra::setNumber(this->errorReduction, v));
}
