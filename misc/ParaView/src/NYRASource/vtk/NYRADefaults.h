// Static tables of the setup plug-in: the default setup and the blade-to-blade field table.
#ifndef NYRADefaults_h
#define NYRADefaults_h

#include "vtkNYRASourceModule.h"

#include "setup/NYRAFile.hpp"

#include <string>
#include <vector>

// The model's defaults, overlaid with the installation's defaults setup when there is one.
VTKNYRASOURCE_EXPORT extern DUVA::NYRAFile NYRADefaults;

class VTKNYRASOURCE_EXPORT NYRASourceSetup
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
};

#endif
