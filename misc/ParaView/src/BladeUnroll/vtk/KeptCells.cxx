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
void keepCells(vtkUnstructuredGrid* grid, const std::vector<vtkIdType>& kept)
{
  const vtkIdType nPoints = grid->GetNumberOfPoints();
  const vtkIdType nKept = vtkIdType(kept.size());
  if (nKept == 0)
  {
    grid->Initialize();
    return;
  }
  // With every cell kept, points that no cell uses stay too.
  const bool all = nKept == grid->GetNumberOfCells();
  vtkCellArray* cells = grid->GetCells();
  std::vector<vtkIdType> pointMap(std::size_t(nPoints), -1);
  vtkIdType connectivitySize = 0;
  vtkNew<vtkIdList> scratch;
  for (vtkIdType c : kept)
  {
    vtkIdType np;
    const vtkIdType* pts;
    cells->GetCellAtId(c, np, pts, scratch);
    connectivitySize += np;
    for (vtkIdType k = 0; k < np; ++k)
      pointMap[std::size_t(pts[k])] = 0;
  }
  vtkNew<vtkIdList> pointIds;
  pointIds->Allocate(nPoints);
  for (vtkIdType p = 0; p < nPoints; ++p)
    if (all || pointMap[std::size_t(p)] == 0)
    {
      pointMap[std::size_t(p)] = pointIds->GetNumberOfIds();
      pointIds->InsertNextId(p);
    }
  const vtkIdType nNewPoints = pointIds->GetNumberOfIds();

  vtkNew<vtkPoints> points;
  points->SetDataType(grid->GetPoints()->GetDataType());
  points->SetNumberOfPoints(nNewPoints);
  grid->GetPoints()->GetPoints(pointIds, points);

  vtkNew<vtkIdTypeArray> offsets, connectivity;
  offsets->SetNumberOfValues(nKept + 1);
  connectivity->SetNumberOfValues(connectivitySize);
  vtkNew<vtkUnsignedCharArray> types;
  types->SetNumberOfValues(nKept);
  vtkNew<vtkIdList> cellIds;
  cellIds->SetNumberOfIds(nKept);
  vtkIdType at = 0;
  for (vtkIdType n = 0; n < nKept; ++n)
  {
    const vtkIdType c = kept[std::size_t(n)];
    vtkIdType np;
    const vtkIdType* pts;
    cells->GetCellAtId(c, np, pts, scratch);
    offsets->SetValue(n, at);
    for (vtkIdType k = 0; k < np; ++k)
      connectivity->SetValue(at++, pointMap[std::size_t(pts[k])]);
    types->SetValue(n, static_cast<unsigned char>(grid->GetCellType(c)));
    cellIds->SetId(n, c);
  }
  offsets->SetValue(nKept, at);
  vtkNew<vtkCellArray> newCells;
  newCells->SetData(offsets, connectivity);

  vtkNew<vtkUnstructuredGrid> result;
  result->SetPoints(points);
  result->SetCells(types, newCells);
  result->GetPointData()->CopyAllocate(grid->GetPointData(), nNewPoints);
  result->GetPointData()->CopyData(grid->GetPointData(), pointIds, vtkIdType(0));
  result->GetCellData()->CopyAllocate(grid->GetCellData(), nKept);
  result->GetCellData()->CopyData(grid->GetCellData(), cellIds, vtkIdType(0));
  if (vtkFieldData* fd = grid->GetFieldData())
    result->GetFieldData()->PassData(fd);

  vtkNew<vtkIdTypeArray> originalPoints, originalCells;
  originalPoints->SetName("vtkOriginalPointIds");
  originalPoints->SetNumberOfValues(nNewPoints);
  std::copy(pointIds->begin(), pointIds->end(), originalPoints->GetPointer(0));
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
