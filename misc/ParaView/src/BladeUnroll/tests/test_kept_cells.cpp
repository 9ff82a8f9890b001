// Cells kept by the direct copy against those kept by a cell selection: the same grid.
#include "KeptCells.hpp"

#include <gtest/gtest.h>

#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkDoubleArray.h>
#include <vtkFloatArray.h>
#include <vtkIdList.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkUnstructuredGrid.h>

#include <vector>

namespace
{
// Rows of hexahedra and wedges with point and cell arrays; the last points are used by no cell.
vtkSmartPointer<vtkUnstructuredGrid> grid()
{
  auto g = vtkSmartPointer<vtkUnstructuredGrid>::New();
  vtkNew<vtkPoints> pts;
  // Twelve cells in a row need 13 layers of four points, 52 in all, and the lone point added after
  // them has id 52.
  const int n = 12;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j < 2; ++j)
      for (int k = 0; k < 2; ++k)
        pts->InsertNextPoint(i, j, k);
  pts->InsertNextPoint(-5, -5, -5);
  g->SetPoints(pts);
  // Mirrors the nesting of the loops above, where k runs fastest: i = 1, j = 1, k = 0 is point 6.
  // Change both together.
  auto id = [](int i, int j, int k) { return vtkIdType(4 * i + 2 * j + k); };
  for (int i = 0; i < n; ++i)
    if (i % 3 == 2)
    {
      // Cells 2, 5, 8 and 11 are wedges, which leave out the two points at i + 1, j = 1. After the
      // last wedge, points 50 and 51 therefore belong to no cell either.
      const vtkIdType w[6] = {id(i, 0, 0), id(i + 1, 0, 0), id(i, 1, 0), id(i, 0, 1), id(i + 1, 0, 1), id(i, 1, 1)};
      g->InsertNextCell(VTK_WEDGE, 6, w);
    }
    else
    {
      const vtkIdType h[8] = {id(i, 0, 0), id(i + 1, 0, 0), id(i + 1, 1, 0), id(i, 1, 0), id(i, 0, 1),
        id(i + 1, 0, 1), id(i + 1, 1, 1), id(i, 1, 1)};
      g->InsertNextCell(VTK_HEXAHEDRON, 8, h);
    }
  vtkNew<vtkFloatArray> w;
  w->SetName("W");
  w->SetNumberOfComponents(3);
  // Values follow from the point's index, so a tuple copied to the wrong place shows up in the
  // comparison.
  for (vtkIdType p = 0; p < pts->GetNumberOfPoints(); ++p)
    w->InsertNextTuple3(p, -p, 0.5 * p);
  g->GetPointData()->SetVectors(w);
  vtkNew<vtkDoubleArray> pc, u;
  pc->SetName("p");
  u->SetName("U");
  u->SetNumberOfComponents(3);
  for (vtkIdType c = 0; c < g->GetNumberOfCells(); ++c)
  {
    pc->InsertNextValue(1.5 * c);
    u->InsertNextTuple3(c, 2 * c, 3 * c);
  }
  g->GetCellData()->AddArray(pc);
  // U becomes the active vectors while p is a plain array, so both the data and the active marking
  // have to survive.
  g->GetCellData()->SetVectors(u);
  return g;
}

void expectSameGrid(vtkUnstructuredGrid* a, vtkUnstructuredGrid* b)
{
  // Sizes are asserted before the loops because these index b by the counts of a.
  ASSERT_EQ(a->GetNumberOfPoints(), b->GetNumberOfPoints());
  ASSERT_EQ(a->GetNumberOfCells(), b->GetNumberOfCells());
  for (vtkIdType p = 0; p < a->GetNumberOfPoints(); ++p)
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(a->GetPoint(p)[k], b->GetPoint(p)[k]);
  vtkNew<vtkIdList> x, y;
  for (vtkIdType c = 0; c < a->GetNumberOfCells(); ++c)
  {
    EXPECT_EQ(a->GetCellType(c), b->GetCellType(c));
    a->GetCellPoints(c, x);
    b->GetCellPoints(c, y);
    ASSERT_EQ(x->GetNumberOfIds(), y->GetNumberOfIds());
    for (vtkIdType k = 0; k < x->GetNumberOfIds(); ++k)
      EXPECT_EQ(x->GetId(k), y->GetId(k)) << "cell " << c;
  }
  for (int kind = 0; kind < 2; ++kind)
  {
    vtkDataSetAttributes* da = kind ? static_cast<vtkDataSetAttributes*>(a->GetCellData()) : a->GetPointData();
    vtkDataSetAttributes* db = kind ? static_cast<vtkDataSetAttributes*>(b->GetCellData()) : b->GetPointData();
    ASSERT_EQ(da->GetNumberOfArrays(), db->GetNumberOfArrays());
    for (int i = 0; i < da->GetNumberOfArrays(); ++i)
    {
      vtkDataArray* x1 = da->GetArray(i);
      // Found by name, so the two grids may hold their arrays in different order.
      vtkDataArray* y1 = db->GetArray(x1->GetName());
      ASSERT_NE(y1, nullptr) << x1->GetName();
      // A float array must not come back as double, even with equal values.
      EXPECT_STREQ(x1->GetClassName(), y1->GetClassName()) << x1->GetName();
      ASSERT_EQ(x1->GetNumberOfTuples(), y1->GetNumberOfTuples()) << x1->GetName();
      ASSERT_EQ(x1->GetNumberOfComponents(), y1->GetNumberOfComponents()) << x1->GetName();
      for (vtkIdType t = 0; t < x1->GetNumberOfTuples(); ++t)
        for (int k = 0; k < x1->GetNumberOfComponents(); ++k)
          EXPECT_EQ(x1->GetComponent(t, k), y1->GetComponent(t, k)) << x1->GetName() << " " << t;
    }
    // A missing active vector is compared as an empty name, so it matches only when both grids
    // lack one.
    EXPECT_STREQ(da->GetVectors() ? da->GetVectors()->GetName() : "", db->GetVectors() ? db->GetVectors()->GetName() : "");
  }
}
} // namespace

TEST(KeptCells, SameAsACellSelection)
{
  // All cells, scattered ones with both ends, a single cell, one run, none, and several runs. The
  // sizes 12, 4, 1, 3, 0 and 7 differ, so the traced size names the case.
  const std::vector<std::vector<vtkIdType>> cases = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {0, 2, 5, 11}, {4},
    {3, 4, 5}, {}, {1, 2, 3, 7, 8, 10, 11}};
  // Cells stored with 64-bit and with 32-bit ids.
  for (bool narrow : {false, true})
    for (const auto& kept : cases)
    {
      SCOPED_TRACE(kept.size());
      SCOPED_TRACE(narrow);
      // Both functions change the grid they are given, so each gets its own.
      auto direct = grid(), selected = grid();
      if (narrow)
        ASSERT_TRUE(direct->GetCells()->ConvertTo32BitStorage());
      bladeunroll::keepCells(direct, kept);
      bladeunroll::keepCellsBySelection(selected, kept);
      expectSameGrid(direct, selected);
    }
}
