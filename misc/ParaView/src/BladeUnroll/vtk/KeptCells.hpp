// A grid reduced to some of its cells, as an index selection of cells reduces it.
#ifndef BladeUnroll_KeptCells_hpp
#define BladeUnroll_KeptCells_hpp

#include "vtkBladeUnrollModule.h"

#include <vtkType.h>

#include <vector>

class vtkUnstructuredGrid;

namespace bladeunroll
{
// Keeps the given cells (ascending ids) and the points they use, in their original order, with the
// original ids of both in "vtkOriginalCellIds" and "vtkOriginalPointIds" (every point when every
// cell is kept, an empty grid when none is); no polyhedra.
VTKBLADEUNROLL_EXPORT void keepCells(vtkUnstructuredGrid* grid, const std::vector<vtkIdType>& kept);
// The same through vtkExtractSelection, for grids of any cells.
VTKBLADEUNROLL_EXPORT void keepCellsBySelection(vtkUnstructuredGrid* grid, const std::vector<vtkIdType>& kept);
} // namespace bladeunroll

#endif
