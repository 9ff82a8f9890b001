// Averages the cell data of a rotor region around the machine axis into a meridional slice.
#ifndef vtkCircMeanFilter_h
#define vtkCircMeanFilter_h

#include "vtkCircMeanModule.h"
#include <vtkPolyDataAlgorithm.h>
#include <vtkSmartPointer.h>

class vtkPolyData;
class vtkRectilinearGrid;

class VTKCIRCMEAN_EXPORT vtkCircMeanFilter : public vtkPolyDataAlgorithm
{
public:
  static vtkCircMeanFilter* New();
  vtkTypeMacro(vtkCircMeanFilter, vtkPolyDataAlgorithm);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  vtkSetVector3Macro(Origin, double);
  vtkGetVector3Macro(Origin, double);
  vtkSetVector3Macro(Axis, double);
  vtkGetVector3Macro(Axis, double);
  vtkSetMacro(InnerRadius, double);
  vtkGetMacro(InnerRadius, double);
  vtkSetMacro(OuterRadius, double);
  vtkGetMacro(OuterRadius, double);
  virtual void SetResolution(int value);
  virtual int GetResolution();
  vtkSetMacro(DebugOutput, int);
  vtkGetMacro(DebugOutput, int);
  vtkSetMacro(PositionIntoGeometry, int);
  vtkGetMacro(PositionIntoGeometry, int);

#ifndef __VTK_WRAP__
  // The part of the slice inside the polygon of n (radial, axial, 0) points; consumes polygon.
  vtkSmartPointer<vtkPolyData> ClipPolyDataByContourXY(vtkPolyData* slice, double* bounds, long long n, double* polygon);

  // What vtkRectilinearGridGeometryFilter makes of the plane: for a grid of nx x ny x 1 points
  // without point or cell data its points and quads are made here directly.
  static vtkSmartPointer<vtkPolyData> SliceOfPlane(vtkRectilinearGrid* plane);
#endif

protected:
  vtkCircMeanFilter() = default;
  ~vtkCircMeanFilter() override = default;

  int FillInputPortInformation(int port, vtkInformation* info) override;
  int RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector*) override;

  int DebugOutput = 0;
  int PositionIntoGeometry = 1;
  double Origin[3] = {0, 0, 0};
  double Axis[3] = {0, 0, 1};
  double Resolution = 1000;
  double InnerRadius = 0;
  double OuterRadius = 0;

private:
  vtkCircMeanFilter(const vtkCircMeanFilter&) = delete;
  void operator=(const vtkCircMeanFilter&) = delete;
};

#endif
