/*
 * Turns the keyword map into two parallel columns, filled in one pass so that their rows match,
 * and adds them to the caller's table.
 */
#include "NYRASettingsTable.h"

#include <vtkNew.h>
#include <vtkTable.h>
#include <vtkVariant.h>
#include <vtkVariantArray.h>

void writeToVTKTable(const std::map<std::string, std::vector<std::string>>& keywords, vtkTable* table)
{
  vtkNew<vtkVariantArray> keywordColumn;
  keywordColumn->SetName("keyword");
  vtkNew<vtkVariantArray> valueColumn;
  valueColumn->SetName("value");
  for (const auto& entry : keywords)
  {
    // Stays empty for a keyword without values, which still gets its row.
    std::string text;
    for (const std::string& value : entry.second)
      text += " \"" + value + "\"";
    keywordColumn->InsertNextValue(vtkVariant(entry.first));
    valueColumn->InsertNextValue(vtkVariant(text));
  }
  table->AddColumn(keywordColumn);
  table->AddColumn(valueColumn);
}
