/*
 * Holds the shared defaults object and the field table, and translates between the labels a user
 * picks and the names the model stores. The two setters report whether they changed the field,
 * which lets a caller mark its object modified only then.
 */
#include "NYRADefaults.h"

#include "NYRASetters.h"

DUVA::NYRAFile NYRADefaults;

const std::vector<NYRASourceSetup::Field> NYRASourceSetup::BladeToBladeViewFields = {
  { "p", "pressure (p)", true, true, true },
  { "pTot", "total pressure (pTot)", true, true, true },
  { "U", "velocity (U)", true, true, true },
  { "U,LIC", "velocity (U) with LIC", true, true, true },
  { "URel", "relative velocity (URel)", true, true, true },
  { "URel,LIC", "relative velocity (URel) with LIC", true, true, true },
  { "k", "turbulent energy (k)", true, true, true },
  { "nut", "turbulent viscosity (nut)", true, true, true },
  { "epsilon", "turbulent dissipation (epsilon)", true, true, true },
  { "omega", "turbulent dissipation rate (omega)", true, true, true },
  { "cavitation", "cavitation risk", true, true, true },
  { "Uar", "Uar", true, true, true },
  { "Uart", "Uart", true, true, true },
  { "Uat", "Uat", true, true, true },
  { "Urt", "Urt", true, true, true },
  { "T", "temperature (T)", false, true, true },
  { "TTot", "total temperature (TTot)", false, false, true },
  { "rho", "density (rho)", false, true, true },
};

std::string NYRASourceSetup::FieldLabel(const std::string& field)
{
  for (const Field& row : BladeToBladeViewFields)
    if (row.name == field)
      return row.label;
  return field;
}

// Without a matching label the output argument keeps its old value, so callers must look at the
// result.
bool NYRASourceSetup::FieldName(const std::string& label, std::string& field)
{
  for (const Field& row : BladeToBladeViewFields)
    if (row.label == label)
    {
      field = row.name;
      return true;
    }
  return false;
}

namespace nyra
{
bool setFieldLabel(std::string& field, const char* v)
{
  std::string name;
  if (!v || !NYRASourceSetup::FieldName(v, name) || name == field)
    return false;
  field = name;
  return true;
}

// Combines the bits of all named hooks. Unknown pieces add nothing, so a text without any known
// name sets the mask to 0, while null leaves it alone. Order and repeats don't matter.
bool setExecutionPoints(int& field, const char* v)
{
  if (!v)
    return false;
  int mask = 0;
  for (const std::string& piece : tokenize(v, ','))
    for (const auto& hook : DUVA::NYRAFile::UDFLocations)
      if (hook.second == piece)
        mask |= hook.first;
  if (mask == field)
    return false;
  field = mask;
  return true;
}
}
