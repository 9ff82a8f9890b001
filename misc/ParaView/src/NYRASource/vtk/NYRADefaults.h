// Static tables of the setup plug-in: the default setup and the blade-to-blade field table.
#ifndef NYRADefaults_h
#define NYRADefaults_h

#include "vtkNYRASourceModule.h"

#include "setup/NYRAFile.hpp"

#include <string>
#include <vector>

// The model's defaults, overlaid with the installation's defaults setup when there is one.
VTKNYRASOURCE_EXPORT extern DUVA::NYRAFile NYRADefaults;

class vtkSMProxy;
class vtkSMSessionProxyManager;

// The setup bridge: a setup model that moves between the setup source proxy (and its record
// sub-proxies) and itself. The table and its lookups live here; push and pull are defined in the
// client library NYRASourceClient, which its callers link.
class VTKNYRASOURCE_EXPORT NYRASourceSetup : public DUVA::NYRAFile
{
public:
  struct Field
  {
    std::string name;
    std::string label;
    bool incompressible;
    bool otherEquationOfState;
    bool perfectGas;
  };
  static const std::vector<Field> BladeToBladeViewFields;
  // The label of a field name; the text itself when no row has that name.
  static std::string FieldLabel(const std::string& field);
  // The field name of a label; false when no row has that label.
  static bool FieldName(const std::string& label, std::string& field);

  ~NYRASourceSetup() override;

  // This model into the source proxy; relative paths made absolute against dir (when not empty).
  Log pushToServerManager(vtkSMProxy* source, const std::string& dir);
  // The source proxy into this model. A list text that does not decode ends the pull with an
  // entry of severity 'E' naming the property, and this model stays as it was.
  Log pullFromServerManager(vtkSMProxy* source, const std::string& dir);

private:
  Log pullInto(vtkSMProxy* source);
  void setRelaxationFactors(vtkSMProxy* source);
  void getRelaxationFactors(vtkSMProxy* source);
  void setSolverTolerances(vtkSMProxy* source);
  void getSolverTolerances(vtkSMProxy* source);
  void setSolverMinMax(vtkSMProxy* source);
  void getSolverMinMax(vtkSMProxy* source);
  void setEquationOfState(vtkSMProxy* source);
  void getEquationOfState(vtkSMProxy* source);
  void setTurbulenceModelAndParameters(vtkSMProxy* source);
  void getTurbulenceModelAndParameters(vtkSMProxy* source);
  void setPassiveScalars(vtkSMProxy* source);
  void getPassiveScalars(vtkSMProxy* source);
  void setComfort(vtkSMProxy* source);
  void getComfort(vtkSMProxy* source);
  void setRegionInfo(vtkSMProxy* source, const std::string& dir);
  void getRegionInfo(vtkSMProxy* source);
  void setRefinementRegions(vtkSMProxy* component, size_t index);
  void getRefinementRegions(vtkSMProxy* component, size_t index);
  void setInletBoundaryConditions(vtkSMProxy* source);
  void getInletBoundaryConditions(vtkSMProxy* source);
  void setOutletBoundaryConditions(vtkSMProxy* source);
  void getOutletBoundaryConditions(vtkSMProxy* source);
  void setWallBoundaryConditions(vtkSMProxy* source);
  void getWallBoundaryConditions(vtkSMProxy* source);
  void setInterfaceConditions(vtkSMProxy* source);
  void getInterfaceConditions(vtkSMProxy* source);
  void setInitialBoundaryConditions(vtkSMProxy* source, const std::string& dir);
  void getInitialBoundaryConditions(vtkSMProxy* source);
  void setSurfaceSamples(vtkSMProxy* source, vtkSMSessionProxyManager* pxm);
  void getSurfaceSamples(vtkSMProxy* source);
  void setProbes(vtkSMProxy* source, vtkSMSessionProxyManager* pxm);
  void getProbes(vtkSMProxy* source);
};

#endif
