// Unwraps the volume mesh of a rotor passage blade to blade into (angle, along, span).
#ifndef vtkBladeUnrollFilter_h
#define vtkBladeUnrollFilter_h

#include "vtkBladeUnrollModule.h"
#include <vtkTransformFilter.h>

#include <set>

class vtkBladeUnrollTransform;
class vtkCellData;
class vtkFloatArray;
class vtkUnstructuredGrid;

// Each setting is a plain member behind VTK macros. The set macros store the value as given,
// without a range check, and call Modified only when it differs from the old one, so setting an
// equal value again does not make the pipeline run again. On an update, VTK calls
// RequestDataObject before RequestData.
class VTKBLADEUNROLL_EXPORT vtkBladeUnrollFilter : public vtkTransformFilter
{
public:
  static vtkBladeUnrollFilter* New();
  vtkTypeMacro(vtkBladeUnrollFilter, vtkTransformFilter);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  vtkSetMacro(MaxIter, int);
  vtkGetMacro(MaxIter, int);
  vtkSetMacro(Resolution, int);
  vtkGetMacro(Resolution, int);
  vtkSetMacro(DoBreak, int);
  vtkGetMacro(DoBreak, int);
  vtkSetMacro(ClipIsHub, int);
  vtkGetMacro(ClipIsHub, int);
  vtkSetMacro(SnapExternalPoints, int);
  vtkGetMacro(SnapExternalPoints, int);
  vtkSetMacro(ExtensionPoints, int);
  vtkGetMacro(ExtensionPoints, int);
  vtkSetMacro(DebugOutput, int);
  vtkGetMacro(DebugOutput, int);
  vtkSetMacro(Tolerance, double);
  vtkGetMacro(Tolerance, double);
  vtkSetMacro(Clipout, double);
  vtkGetMacro(Clipout, double);
  vtkSetVector3Macro(Axis, double);
  vtkGetVector3Macro(Axis, double);
  vtkSetVector3Macro(Origin, double);
  vtkGetVector3Macro(Origin, double);
  vtkSetVector3Macro(Break, double);
  vtkGetVector3Macro(Break, double);
  vtkSetMacro(Normalize, int);
  vtkGetMacro(Normalize, int);

  void AddUnwrapIndex(unsigned int index);
  void RemoveUnwrapIndex(unsigned int index);
  void RemoveAllUnwrapIndices();
  void AddHubIndex(unsigned int index);
  void RemoveHubIndex(unsigned int index);
  void RemoveAllHubIndices();
  void AddShroudIndex(unsigned int index);
  void RemoveShroudIndex(unsigned int index);
  void RemoveAllShroudIndices();

protected:
  vtkBladeUnrollFilter();
  ~vtkBladeUnrollFilter() override;

  int FillInputPortInformation(int port, vtkInformation* info) override;
  int RequestDataObject(vtkInformation*, vtkInformationVector**, vtkInformationVector*) override;
  int RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector*) override;

  // A raw pointer without an initializer here, unlike the settings below, so the constructor has
  // to give it a value.
  vtkBladeUnrollTransform* UnrollTransform;
  int ExtensionPoints = 1;
  int DebugOutput = 0;
  int ClipIsHub = 1;
  int Resolution = 1000;
  int MaxIter = 100;
  int DoBreak = 1;
  int SnapExternalPoints = 0;
  int Normalize = 1;
  // By default the axis is z and the break direction x, two perpendicular unit vectors.
  double Axis[3] = {0, 0, 1};
  double Origin[3] = {0, 0, 0};
  double Break[3] = {1, 0, 0};
  double Clipout = 0;
  double Tolerance = 1e-5;
  // Ordered sets: an index added twice is held once, one removal drops it, and iteration runs in
  // ascending order whatever the order of the calls.
  std::set<unsigned int> UnwrapIndices;
  std::set<unsigned int> HubIndices;
  std::set<unsigned int> ShroudIndices;

private:
  // VTK objects are reference counted and shared through pointers, so copying by value is ruled
  // out.
  vtkBladeUnrollFilter(const vtkBladeUnrollFilter&) = delete;
  void operator=(const vtkBladeUnrollFilter&) = delete;
};

#endif
