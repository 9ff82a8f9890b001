// Passage geometry made in the tests: cylinder walls, discs and annular volumes around z.
#pragma once

#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkDoubleArray.h>
#include <vtkHexahedron.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>
#include <vtkUnstructuredGrid.h>

#include <cmath>

namespace passages
{
constexpr double pi = 3.14159265358979323846;

// Quads on the cylinder of the given radius from z = z1 to z = z2 (points numbered from z1).
inline vtkSmartPointer<vtkPolyData> cylinder(double radius, double z1, double z2, int nt = 36, int nz = 5)
{
  vtkNew<vtkPoints> pts;
  for (int k = 0; k <= nz; ++k)
    for (int i = 0; i < nt; ++i)
    {
      const double t = 2 * pi * i / nt;
      pts->InsertNextPoint(radius * std::cos(t), radius * std::sin(t), z1 + (z2 - z1) * k / nz);
    }
  vtkNew<vtkCellArray> quads;
  for (int k = 0; k < nz; ++k)
    for (int i = 0; i < nt; ++i)
    {
      const vtkIdType q[4] = {k * nt + i, k * nt + (i + 1) % nt, (k + 1) * nt + (i + 1) % nt, (k + 1) * nt + i};
      quads->InsertNextCell(4, q);
    }
  auto poly = vtkSmartPointer<vtkPolyData>::New();
  poly->SetPoints(pts);
  poly->SetPolys(quads);
  return poly;
}

// A flat ring between two radii at height z.
inline vtkSmartPointer<vtkPolyData> disc(double r1, double r2, double z, int nt = 36)
{
  vtkNew<vtkPoints> pts;
  for (double r : {r1, r2})
    for (int i = 0; i < nt; ++i)
    {
      const double t = 2 * pi * i / nt;
      pts->InsertNextPoint(r * std::cos(t), r * std::sin(t), z);
    }
  vtkNew<vtkCellArray> quads;
  for (int i = 0; i < nt; ++i)
  {
    const vtkIdType q[4] = {i, (i + 1) % nt, nt + (i + 1) % nt, nt + i};
    quads->InsertNextCell(4, q);
  }
  auto poly = vtkSmartPointer<vtkPolyData>::New();
  poly->SetPoints(pts);
  poly->SetPolys(quads);
  return poly;
}

// The points of a surface as vertices: no edge to draw.
inline vtkSmartPointer<vtkPolyData> pointsOnly(vtkPolyData* surface)
{
  vtkNew<vtkCellArray> verts;
  for (vtkIdType i = 0; i < surface->GetNumberOfPoints(); ++i)
    verts->InsertNextCell(1, &i);
  auto poly = vtkSmartPointer<vtkPolyData>::New();
  poly->SetPoints(surface->GetPoints());
  poly->SetVerts(verts);
  return poly;
}

// Hexahedra between r1 and r2, z1 and z2, sharing the seam points; cell arrays U = (-sin t, cos t, 1)
// and p = 2 + cos t at the cell centre's angle t.
inline vtkSmartPointer<vtkUnstructuredGrid> annulus(
  double r1, double r2, double z1, double z2, int nt = 36, int nr = 4, int nz = 5)
{
  vtkNew<vtkPoints> pts;
  pts->SetDataTypeToDouble();
  auto id = [&](int i, int j, int k) { return vtkIdType((k * (nr + 1) + j) * nt + (i % nt)); };
  for (int k = 0; k <= nz; ++k)
    for (int j = 0; j <= nr; ++j)
      for (int i = 0; i < nt; ++i)
      {
        const double t = 2 * pi * i / nt, r = r1 + (r2 - r1) * j / nr;
        pts->InsertNextPoint(r * std::cos(t), r * std::sin(t), z1 + (z2 - z1) * k / nz);
      }
  auto grid = vtkSmartPointer<vtkUnstructuredGrid>::New();
  grid->SetPoints(pts);
  vtkNew<vtkDoubleArray> u, p;
  u->SetName("U");
  u->SetNumberOfComponents(3);
  p->SetName("p");
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < nr; ++j)
      for (int i = 0; i < nt; ++i)
      {
        const vtkIdType hex[8] = {id(i, j, k), id(i + 1, j, k), id(i + 1, j + 1, k), id(i, j + 1, k),
          id(i, j, k + 1), id(i + 1, j, k + 1), id(i + 1, j + 1, k + 1), id(i, j + 1, k + 1)};
        grid->InsertNextCell(VTK_HEXAHEDRON, 8, hex);
        const double t = 2 * pi * (i + 0.5) / nt;
        u->InsertNextTuple3(-std::sin(t), std::cos(t), 1);
        p->InsertNextValue(2 + std::cos(t));
      }
  grid->GetCellData()->AddArray(u);
  grid->GetCellData()->AddArray(p);
  return grid;
}
} // namespace passages

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace passages
{
// Every test program runs in a fresh temporary directory: the extraction writes its profile files
// into the working directory, and tests run in parallel.
class TemporaryWorkDir : public ::testing::Environment
{
public:
  void SetUp() override
  {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duvane-contour-XXXXXX";
    if (mkdtemp(pattern.data()) && chdir(pattern.c_str()) == 0)
      Dir = pattern;
  }
  void TearDown() override
  {
    if (!Dir.empty())
    {
      std::error_code ignored;
      std::filesystem::remove_all(Dir, ignored);
    }
  }

private:
  std::string Dir;
};
} // namespace passages
