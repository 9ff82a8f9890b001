// Infinite cylinder around an axis as an implicit function: negative inside, positive outside.
// Each plug-in names its own selector class after it.
#pragma once

#include <vtkImplicitFunction.h>

class vtkMeridionalCylinderSelector : public vtkImplicitFunction
{
public:
  vtkAbstractTypeMacro(vtkMeridionalCylinderSelector, vtkImplicitFunction);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  vtkSetMacro(Radius, double);
  vtkGetMacro(Radius, double);
  vtkSetVector3Macro(Origin, double);
  vtkGetVector3Macro(Origin, double);
  vtkSetVector3Macro(Axis, double);
  vtkGetVector3Macro(Axis, double);

  using vtkImplicitFunction::EvaluateFunction;
  double EvaluateFunction(double x[3]) override;
  double EvaluateFunction(double x, double y, double z) override;
  void EvaluateGradient(double x[3], double g[3]) override;

protected:
  vtkMeridionalCylinderSelector() = default;
  ~vtkMeridionalCylinderSelector() override = default;

  double Origin[3] = {0, 0, 0};
  double Axis[3] = {0, 0, 1};
  double Radius = 0.5;

private:
  vtkMeridionalCylinderSelector(const vtkMeridionalCylinderSelector&) = delete;
  void operator=(const vtkMeridionalCylinderSelector&) = delete;
};
