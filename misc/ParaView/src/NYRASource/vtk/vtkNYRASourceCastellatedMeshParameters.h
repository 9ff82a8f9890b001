// Record object of the setup source (Castellated mesh parameters): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceCastellatedMeshParameters_h
#define vtkNYRASourceCastellatedMeshParameters_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


// Holds the settings of one castellated-mesh record behind a VTK object interface. The class
// passes itself and the record type to NYRAProxy, while vtkObject supplies reference counting and
// the modification time. Callers create an object with New, change its fields through the setters
// and give up their reference with Delete.
class VTKNYRASOURCE_EXPORT vtkNYRASourceCastellatedMeshParameters
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceCastellatedMeshParameters, DUVA::NYRAFile::CastellatedMeshParameters>
{
public:
  static vtkNYRASourceCastellatedMeshParameters* New();
  vtkTypeMacro(vtkNYRASourceCastellatedMeshParameters, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetCastellatedMesh(int v);
  virtual void SetMaxGlobalCells(int v);
  virtual void SetMaxLocalCells(int v);
  virtual void SetMinRefinementCells(int v);
  virtual void SetMaxLoadUnbalance(double v);
  virtual void SetCellsBetweenLevels(int v);
  virtual void SetFeatureEdgesLevel(int v);
  virtual void SetResolveFeatureAngle(double v);
  // Takes both bounds in one call, so the minimum and maximum of the default refinement are
  // supplied together.
  virtual void SetDefaultRefinement(int minimum, int maximum);

protected:
  vtkNYRASourceCastellatedMeshParameters();
  ~vtkNYRASourceCastellatedMeshParameters() override;

private:
  vtkNYRASourceCastellatedMeshParameters(const vtkNYRASourceCastellatedMeshParameters&) = delete;
  void operator=(const vtkNYRASourceCastellatedMeshParameters&) = delete;
};

#endif
