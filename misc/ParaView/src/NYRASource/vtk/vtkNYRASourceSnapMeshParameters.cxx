/*
 * Implements the setters of a setup record, which hand a property name, a field and the new value
 * to NYRA_SET. They keep no other state and do not call one another, so this code imposes no order
 * between them. Flags and iteration counts both arrive as int; the choice of setSwitch or
 * setNumber is what tells them apart.
 */
#include "vtkNYRASourceSnapMeshParameters.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceSnapMeshParameters);

vtkNYRASourceSnapMeshParameters::vtkNYRASourceSnapMeshParameters()
{
}

vtkNYRASourceSnapMeshParameters::~vtkNYRASourceSnapMeshParameters()
{
}

void vtkNYRASourceSnapMeshParameters::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourceSnapMeshParameters::SetSnapMesh(int v)
{
  NYRA_SET("SnapMesh", nyra::setSwitch(this->snap, v));
}

void vtkNYRASourceSnapMeshParameters::SetSmoothPatch(int v)
{
  NYRA_SET("SmoothPatch", nyra::setNumber(this->nSmoothPatch, v));
}

void vtkNYRASourceSnapMeshParameters::SetTolerance(double v)
{
  NYRA_SET("Tolerance", nyra::setNumber(this->tolerance, v));
}

void vtkNYRASourceSnapMeshParameters::SetSolveIter(int v)
{
  NYRA_SET("SolveIter", nyra::setNumber(this->nSolveIter, v));
}

void vtkNYRASourceSnapMeshParameters::SetRelaxIterSnap(int v)
{
  // The property name lacks the Snap suffix of the setter, so a search for one spelling does not
  // find the other.
  NYRA_SET("RelaxIter", nyra::setNumber(this->nRelaxIter, v));
}

void vtkNYRASourceSnapMeshParameters::SetFeatureSnapIter(int v)
{
  NYRA_SET("FeatureSnapIter", nyra::setNumber(this->nFeatureSnapIter, v));
}

void vtkNYRASourceSnapMeshParameters::SetImplicitFeatureSnap(int v)
{
  NYRA_SET("ImplicitFeatureSnap", nyra::setSwitch(this->implicitFeatureSnap, v));
}

void vtkNYRASourceSnapMeshParameters::SetExplicitFeatureSnap(int v)
{
  NYRA_SET("ExplicitFeatureSnap", nyra::setSwitch(this->explicitFeatureSnap, v));
}

void vtkNYRASourceSnapMeshParameters::SetMultiRegionFeatureSnap(int v)
{
  NYRA_SET("MultiRegionFeatureSnap", nyra::setSwitch(this->multiRegionFeatureSnap, v));
}
