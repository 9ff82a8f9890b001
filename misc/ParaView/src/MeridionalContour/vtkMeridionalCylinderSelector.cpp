/*
 * Evaluates an implicit cylinder function and its gradient by handing the stored origin, axis and,
 * for the value, the radius to shared helpers.
 */
#include "vtkMeridionalCylinderSelector.hpp"

#include "MeridionalContour.hpp"

double vtkMeridionalCylinderSelector::EvaluateFunction(double x[3])
{
  return meridional::CylinderValue(this->Origin, this->Axis, this->Radius, x);
}

// Packs the coordinates into an array so that both overloads share one formula.
double vtkMeridionalCylinderSelector::EvaluateFunction(double x, double y, double z)
{
  double p[3] = {x, y, z};
  return this->EvaluateFunction(p);
}

// The radius is no input here, so changing it leaves the gradient as it was.
void vtkMeridionalCylinderSelector::EvaluateGradient(double x[3], double g[3])
{
  meridional::CylinderGradient(this->Origin, this->Axis, x, g);
}

void vtkMeridionalCylinderSelector::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  os << indent << "Origin: ( " << this->Origin[0] << ", " << this->Origin[1] << ", " << this->Origin[2] << " )\n";
  os << indent << "Axis: ( " << this->Axis[0] << ", " << this->Axis[1] << ", " << this->Axis[2] << " )\n";
  os << indent << "Radius: " << this->Radius << "\n";
}
