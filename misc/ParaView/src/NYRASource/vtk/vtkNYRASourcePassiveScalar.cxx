/*
 * Stores the settings of a passive scalar in the inherited record, one property per setter. The
 * coefficients D, AlphaD and AlphaDt are kept side by side, and no setter checks them against the
 * diffusivity type.
 */
#include "vtkNYRASourcePassiveScalar.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourcePassiveScalar);

vtkNYRASourcePassiveScalar::vtkNYRASourcePassiveScalar()
{
}

vtkNYRASourcePassiveScalar::~vtkNYRASourcePassiveScalar()
{
}

void vtkNYRASourcePassiveScalar::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourcePassiveScalar::SetDiffusivityType(const char* v)
{
  NYRA_SET("DiffusivityType", nyra::setText(this->diffusivityType, v, error_));
}

void vtkNYRASourcePassiveScalar::SetField(const char* v)
{
  // The Field property lands in the record's name member, so code reading the record has to look
  // there.
  NYRA_SET("Field", nyra::setText(this->name, v, error_, true));
}

void vtkNYRASourcePassiveScalar::SetD(double v)
{
  NYRA_SET("D", nyra::setNumber(this->diffusivity, v));
}

void vtkNYRASourcePassiveScalar::SetAlphaD(double v)
{
  NYRA_SET("AlphaD", nyra::setNumber(this->alphaD, v));
}

void vtkNYRASourcePassiveScalar::SetAlphaDt(double v)
{
  NYRA_SET("AlphaDt", nyra::setNumber(this->alphaDt, v));
}
