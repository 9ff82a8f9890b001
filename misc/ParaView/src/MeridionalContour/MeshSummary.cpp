/*
 * Writes a labelled block of a mesh's size and its point and cell array names to standard output,
 * using one lambda for both attribute sets through their common base vtkFieldData.
 */
#include "MeshSummary.hpp"

#include <vtkCellData.h>
#include <vtkDataSet.h>
#include <vtkFieldData.h>
#include <vtkPointData.h>

#include <iostream>

namespace meridional
{

void PrintMeshSummary(const char* heading, vtkDataSet* mesh)
{
  std::cout << heading << "\n";
  std::cout << "\tpoints:    " << mesh->GetNumberOfPoints() << "\n";
  std::cout << "\tcells:     " << mesh->GetNumberOfCells() << "\n";
  auto arrays = [](const char* label, vtkFieldData* data) {
    std::cout << label << data->GetNumberOfArrays();
    for (int i = 0; i < data->GetNumberOfArrays(); ++i)
    {
      const char* name = data->GetArrayName(i);
      // An array may have no name, and streaming a null char pointer is undefined, so an empty
      // string stands in.
      std::cout << " " << (name ? name : "");
    }
    std::cout << "\n";
  };
  arrays("\tpointData: ", mesh->GetPointData());
  arrays("\tcellData:  ", mesh->GetCellData());
  std::cout << std::flush;
}

} // namespace meridional
