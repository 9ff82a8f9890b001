// The Settings table: one row per setup keyword, column "keyword" and column "value" (every
// value as blank, double quote, value, double quote), in the keyword map's byte order.
#ifndef NYRASettingsTable_h
#define NYRASettingsTable_h

#include "vtkNYRASourceModule.h"

#include <map>
#include <string>
#include <vector>

class vtkTable;

VTKNYRASOURCE_EXPORT void writeToVTKTable(
  const std::map<std::string, std::vector<std::string>>& keywords, vtkTable* table);

#endif
