/*
 * Cuts an unstructured grid down to a list of cells, in two ways with the same kind of result. The
 * direct way marks the points in use, numbers them anew in their old order, rebuilds the
 * connectivity with those numbers and copies points and attributes in runs. The other hands the
 * list to VTK's selection extraction, which also copes with polyhedra. Both build the result apart
 * from the grid and overwrite the grid only at the end.
 */
#include "KeptCells.hpp"

#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkExtractSelection.h>
#include <vtkFieldData.h>
#include <vtkIdList.h>
#include <vtkIdTypeArray.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkSelection.h>
#include <vtkSelectionNode.h>
#include <vtkUnsignedCharArray.h>
#include <vtkUnstructuredGrid.h>

#include <algorithm>

namespace bladeunroll
{
namespace
{
// Calls f(first, count) for each run of consecutive values of ids, in order.
template <typename Ids, typename F>
void forRuns(const Ids& ids, vtkIdType n, F f)
{
  // For ids 2, 3, 4, 7, 8 the calls are f(0, 3) and f(3, 2): positions in ids, not the ids
  // themselves. With n = 0 there is no call.
  for (vtkIdType i = 0; i < n;)
  {
    vtkIdType j = i + 1;
    while (j < n && ids[j] == ids[j - 1] + 1)
      ++j;
    f(i, j - i);
    i = j;
  }
}
} // namespace

void keepCells(vtkUnstructuredGrid* grid, const std::vector<vtkIdType>& kept)
{
  const vtkIdType nPoints = grid->GetNumberOfPoints();
  const vtkIdType nKept = vtkIdType(kept.size());
  // Leaves before the points and cell arrays are touched. The emptied grid carries no arrays of
  // original ids.
  if (nKept == 0)
  {
    grid->Initialize();
    return;
  }
  // With every cell kept, points that no cell uses stay too.
  const bool all = nKept == grid->GetNumberOfCells();
  vtkCellArray* cells = grid->GetCells();
  // An entry goes from -1 for unused to 0 for used, and then to the point's new id.
  std::vector<vtkIdType> pointMap(std::size_t(nPoints), -1);
  vtkIdType connectivitySize = 0;
  // The cell array stores its ids in either 64 or 32 bits, and just the accessors for the width in
  // use may be called. Reading the raw arrays avoids a copy or a call for each cell.
  const bool wide = cells->IsStorage64Bit();
  const vtkTypeInt64* offsets64 = wide ? cells->GetOffsetsArray64()->GetPointer(0) : nullptr;
  const vtkTypeInt64* connectivity64 = wide ? cells->GetConnectivityArray64()->GetPointer(0) : nullptr;
  const vtkTypeInt32* offsets32 = wide ? nullptr : cells->GetOffsetsArray32()->GetPointer(0);
  const vtkTypeInt32* connectivity32 = wide ? nullptr : cells->GetConnectivityArray32()->GetPointer(0);
  // Calls f(point id) for the points of cell c in order.
  auto forPoints = [&](vtkIdType c, auto f) {
    if (wide)
      for (vtkTypeInt64 k = offsets64[c], end = offsets64[c + 1]; k < end; ++k)
        f(vtkIdType(connectivity64[k]));
    else
      for (vtkTypeInt32 k = offsets32[c], end = offsets32[c + 1]; k < end; ++k)
        f(vtkIdType(connectivity32[k]));
  };
  for (vtkIdType c : kept)
    forPoints(c, [&](vtkIdType p) {
      pointMap[std::size_t(p)] = 0;
      ++connectivitySize;
    });
  std::vector<vtkIdType> pointIds;
  pointIds.reserve(std::size_t(nPoints));
  // Ascending order keeps the points in their old sequence and lets 0 serve as a mark: an entry is
  // tested before its new id is written. If cells use points 1 and 3 of 4, these become 0 and 1.
  for (vtkIdType p = 0; p < nPoints; ++p)
    if (all || pointMap[std::size_t(p)] == 0)
    {
      pointMap[std::size_t(p)] = vtkIdType(pointIds.size());
      pointIds.push_back(p);
    }
  const vtkIdType nNewPoints = vtkIdType(pointIds.size());

  // Points and arrays are copied by runs of consecutive ids, as the cells kept mostly are.
  vtkNew<vtkPoints> points;
  // Keeps the precision of the input points.
  points->SetDataType(grid->GetPoints()->GetDataType());
  points->SetNumberOfPoints(nNewPoints);
  forRuns(pointIds, nNewPoints, [&](vtkIdType first, vtkIdType count) {
    points->GetData()->InsertTuples(first, count, pointIds[std::size_t(first)], grid->GetPoints()->GetData());
  });

  vtkNew<vtkIdTypeArray> offsets, connectivity;
  // One more offset than cells, as cell n spans offset[n] to offset[n + 1].
  offsets->SetNumberOfValues(nKept + 1);
  connectivity->SetNumberOfValues(connectivitySize);
  vtkNew<vtkUnsignedCharArray> types;
  types->SetNumberOfValues(nKept);
  vtkIdType* offset = offsets->GetPointer(0);
  vtkIdType* connected = connectivity->GetPointer(0);
  unsigned char* type = types->GetPointer(0);
  vtkUnsignedCharArray* gridTypes = grid->GetCellTypesArray();
  const unsigned char* gridType = gridTypes ? gridTypes->GetPointer(0) : nullptr;
  vtkIdType at = 0;
  for (vtkIdType n = 0; n < nKept; ++n)
  {
    const vtkIdType c = kept[std::size_t(n)];
    offset[n] = at;
    // The order of points within a cell is kept, since it defines the cell's shape; only the ids
    // change.
    forPoints(c, [&](vtkIdType p) { connected[at++] = pointMap[std::size_t(p)]; });
    type[n] = gridType ? gridType[c] : static_cast<unsigned char>(grid->GetCellType(c));
  }
  // Closes the last cell and equals connectivitySize.
  offset[nKept] = at;
  vtkNew<vtkCellArray> newCells;
  newCells->SetData(offsets, connectivity);

  vtkNew<vtkUnstructuredGrid> result;
  result->SetPoints(points);
  result->SetCells(types, newCells);
  vtkPointData* pointData = result->GetPointData();
  // Sets up the same arrays as the grid's, which the runs below then fill.
  pointData->CopyAllocate(grid->GetPointData(), nNewPoints);
  forRuns(pointIds, nNewPoints, [&](vtkIdType first, vtkIdType count) {
    pointData->CopyData(grid->GetPointData(), first, count, pointIds[std::size_t(first)]);
  });
  vtkCellData* cellData = result->GetCellData();
  cellData->CopyAllocate(grid->GetCellData(), nKept);
  forRuns(kept, nKept, [&](vtkIdType first, vtkIdType count) {
    cellData->CopyData(grid->GetCellData(), first, count, kept[std::size_t(first)]);
  });
  if (vtkFieldData* fd = grid->GetFieldData())
    result->GetFieldData()->PassData(fd);

  // Added after the attributes are copied, so that ids from an earlier reduction under the same
  // names are replaced.
  vtkNew<vtkIdTypeArray> originalPoints, originalCells;
  originalPoints->SetName("vtkOriginalPointIds");
  originalPoints->SetNumberOfValues(nNewPoints);
  std::copy(pointIds.begin(), pointIds.end(), originalPoints->GetPointer(0));
  originalCells->SetName("vtkOriginalCellIds");
  originalCells->SetNumberOfValues(nKept);
  std::copy(kept.begin(), kept.end(), originalCells->GetPointer(0));
  result->GetPointData()->AddArray(originalPoints);
  result->GetCellData()->AddArray(originalCells);
  grid->ShallowCopy(result);
}

void keepCellsBySelection(vtkUnstructuredGrid* grid, const std::vector<vtkIdType>& kept)
{
  vtkNew<vtkIdTypeArray> list;
  list->SetNumberOfValues(vtkIdType(kept.size()));
  std::copy(kept.begin(), kept.end(), list->GetPointer(0));
  // The extraction works on a copy because the grid itself is overwritten with its output.
  vtkNew<vtkUnstructuredGrid> copy;
  copy->DeepCopy(grid);
  vtkNew<vtkSelection> selection;
  vtkNew<vtkSelectionNode> node;
  node->SetContentType(vtkSelectionNode::INDICES);
  node->SetFieldType(vtkSelectionNode::CELL);
  node->SetSelectionList(list);
  selection->AddNode(node);
  vtkNew<vtkExtractSelection> extract;
  extract->SetInputData(0, copy);
  extract->SetInputData(1, selection);
  extract->Update();
  grid->ShallowCopy(extract->GetOutput());
}
} // namespace bladeunroll
