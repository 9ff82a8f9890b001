/*
 * Stores a reference frame's name, placement and rotation in the inherited record. The rotating
 * switch and the angular velocity are independent, so turning rotation off leaves the speeds in
 * place.
 */
#include "vtkNYRASourceReferenceFrame.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceReferenceFrame);

vtkNYRASourceReferenceFrame::vtkNYRASourceReferenceFrame()
{
}

vtkNYRASourceReferenceFrame::~vtkNYRASourceReferenceFrame()
{
}

void vtkNYRASourceReferenceFrame::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourceReferenceFrame::SetName(const char* v)
{
  NYRA_SET("Name", nyra::setText(this->name, v, error_, true));
}

void vtkNYRASourceReferenceFrame::SetOrigin(double x, double y, double z)
{
  NYRA_SET("Origin", nyra::setTriple(this->origin, x, y, z));
}

void vtkNYRASourceReferenceFrame::SetAxis(double x, double y, double z)
{
  // The components are passed on as given; this method does not scale the axis to unit length.
  NYRA_SET("Axis", nyra::setTriple(this->axis, x, y, z));
}

void vtkNYRASourceReferenceFrame::SetRotating(int v)
{
  NYRA_SET("Rotating", nyra::setSwitch(this->rotating, v));
}

void vtkNYRASourceReferenceFrame::SetAngularVelocity(const char* v)
{
  // The speeds arrive as one text, which setSpeeds handles with error_ at hand.
  NYRA_SET("AngularVelocity", nyra::setSpeeds(this->angularVelocity, v, error_));
}
