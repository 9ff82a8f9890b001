// Console summary of a mesh the filters work on: counts and array names.
#pragma once

class vtkDataSet;

namespace meridional
{

// Prints the heading, the point and cell counts and the point and cell arrays' names.
void PrintMeshSummary(const char* heading, vtkDataSet* mesh);

} // namespace meridional
