// The circumferential mean filter run directly on annuli made in the test.
#include "Passages.hpp"
#include "vtkCircMeanCylinderSelector.h"
#include "vtkCircMeanFilter.h"

#include <gtest/gtest.h>

#include <vtkCellData.h>
#include <vtkClipPolyData.h>
#include <vtkLine.h>
#include <vtkPolygon.h>
#include <vtkRectilinearGrid.h>
#include <vtkRectilinearGridGeometryFilter.h>
#include <vtkDoubleArray.h>
#include <vtkExecutive.h>
#include <vtkFloatArray.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPolyData.h>
#include <vtkUnstructuredGrid.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

namespace
{
vtkSmartPointer<vtkPolyData> mean(vtkUnstructuredGrid* grid, vtkCircMeanFilter* f)
{
  f->SetInputData(grid);
  testing::internal::CaptureStdout();
  f->Update();
  testing::internal::GetCapturedStdout();
  return f->GetOutput();
}

void addCellArray(vtkUnstructuredGrid* g, const char* name, int components, double value)
{
  vtkNew<vtkDoubleArray> a;
  a->SetName(name);
  a->SetNumberOfComponents(components);
  a->SetNumberOfTuples(g->GetNumberOfCells());
  a->Fill(value);
  g->GetCellData()->AddArray(a);
}
} // namespace

TEST(CircMeanFilter, ArraysOfTheSlice)
{
  auto grid = passages::annulus(1.0, 2.0, 0.0, 1.0);
  addCellArray(grid, "weight", 1, 7.0); // replaced by the contribution count
  addCellArray(grid, "magU", 1, 99.0);  // replaced by the mean magnitude of U
  vtkNew<vtkCircMeanFilter> f;
  f->SetResolution(50);
  f->SetPositionIntoGeometry(0);
  vtkSmartPointer<vtkPolyData> out = mean(grid, f);
  ASSERT_GT(out->GetNumberOfCells(), 0);
  vtkCellData* cd = out->GetCellData();
  vtkDataArray* w = cd->GetArray("weight");
  vtkDataArray* m = cd->GetArray("magU");
  vtkDataArray* u = cd->GetArray("U");
  ASSERT_TRUE(w && m && u);
  for (vtkIdType i = 0; i < out->GetNumberOfCells(); ++i)
  {
    if (!(w->GetTuple1(i) > 0))
      continue;
    EXPECT_GE(w->GetTuple1(i), 36);
    EXPECT_NEAR(m->GetTuple1(i), std::sqrt(2.0), 1e-5);
    // U: the circumferential part averages out; (radial, axial, 0) in plane coordinates.
    EXPECT_NEAR(u->GetComponent(i, 0), 0, 1e-5);
    EXPECT_NEAR(u->GetComponent(i, 1), 1, 1e-5);
    EXPECT_EQ(u->GetComponent(i, 2), 0);
  }
  EXPECT_TRUE(out->GetPointData()->GetArray("SurfaceDistance"));
}

TEST(CircMeanFilter, PlacementFollowsAxisAndOrigin)
{
  struct Case
  {
    const char* what;
    double axis[3], origin[3];
    int place;
    double bounds[6]; // expected, 0.03
  };
  const Case cases[] = {
    {"z axis placed: (r, a, 0) -> (r, 0, a)", {0, 0, 1}, {0, 0, 0}, 1, {1, 2, 0, 0, 0, 1}},
    {"plane coordinates", {0, 0, 1}, {0, 0, 0}, 0, {1, 2, 0, 1, 0, 0}},
    {"axis along +y: no turn", {0, 1, 0}, {0, 0, 0}, 1, {1, 2, 0, 1, 0, 0}},
    {"moved by Origin", {0, 0, 1}, {0, 0, -1}, 1, {1, 2, 0, 0, 0, 1}},
  };
  for (const Case& c : cases)
  {
    // The annulus around the case's axis: for +y its points are turned from z to y.
    auto grid = passages::annulus(1.0, 2.0, 0.0, 1.0);
    if (c.axis[1] == 1)
    {
      vtkPoints* pts = grid->GetPoints();
      for (vtkIdType i = 0; i < pts->GetNumberOfPoints(); ++i)
      {
        double p[3];
        pts->GetPoint(i, p);
        pts->SetPoint(i, p[0], p[2], -p[1]);
      }
    }
    if (c.origin[2] != 0)
    {
      vtkPoints* pts = grid->GetPoints();
      for (vtkIdType i = 0; i < pts->GetNumberOfPoints(); ++i)
      {
        double p[3];
        pts->GetPoint(i, p);
        pts->SetPoint(i, p[0], p[1], p[2] + c.origin[2]);
      }
    }
    vtkNew<vtkCircMeanFilter> f;
    f->SetResolution(50);
    f->SetAxis(const_cast<double*>(c.axis));
    f->SetOrigin(const_cast<double*>(c.origin));
    f->SetPositionIntoGeometry(c.place);
    vtkSmartPointer<vtkPolyData> out = mean(grid, f);
    double b[6];
    out->GetBounds(b);
    double expected[6];
    std::copy(c.bounds, c.bounds + 6, expected);
    if (c.place)
      for (int k = 0; k < 3; ++k)
      {
        expected[2 * k] += c.origin[k];
        expected[2 * k + 1] += c.origin[k];
      }
    for (int k = 0; k < 6; ++k)
      EXPECT_NEAR(b[k], expected[k], 0.03) << c.what << ", bound " << k;
  }
}

TEST(CircMeanFilter, ClipsAndRefusals)
{
  auto grid = passages::annulus(1.0, 2.0, 0.0, 1.0);
  vtkNew<vtkCircMeanFilter> f;
  f->SetResolution(50);
  f->SetPositionIntoGeometry(0);
  f->SetInnerRadius(1.25);
  f->SetOuterRadius(1.75);
  vtkSmartPointer<vtkPolyData> out = mean(grid, f);
  double b[6];
  out->GetBounds(b);
  EXPECT_NEAR(b[0], 1.25, 0.03);
  EXPECT_NEAR(b[1], 1.75, 0.03);

  // Below 10 samples: the extraction refuses, the request succeeds with an empty slice.
  vtkNew<vtkCircMeanFilter> few;
  few->SetResolution(5);
  few->SetInputData(grid);
  testing::internal::CaptureStdout();
  EXPECT_EQ(few->GetExecutive()->Update(), 1);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(few->GetOutput()->GetNumberOfCells(), 0);

  // A zero axis fails the request.
  vtkNew<vtkCircMeanFilter> zero;
  zero->SetAxis(0, 0, 0);
  zero->SetInputData(grid);
  testing::internal::CaptureStdout();
  EXPECT_EQ(zero->GetExecutive()->Update(), 0);
  testing::internal::GetCapturedStdout();
}

TEST(CircMeanFilter, ResolutionIsStoredAsDouble)
{
  vtkNew<vtkCircMeanFilter> f;
  EXPECT_EQ(f->GetResolution(), 1000);
  const vtkMTimeType t = f->GetMTime();
  f->SetResolution(1000);
  EXPECT_EQ(f->GetMTime(), t);
  f->SetResolution(100);
  EXPECT_EQ(f->GetResolution(), 100);
  EXPECT_GT(f->GetMTime(), t);
}

TEST(CylinderSelector, ValueGradientAndModification)
{
  vtkNew<vtkCircMeanCylinderSelector> s;
  EXPECT_EQ(s->GetRadius(), 0.5);
  double onAxis[3] = {0, 0, 4}, g[3];
  EXPECT_EQ(s->EvaluateFunction(onAxis), -0.25);
  s->EvaluateGradient(onAxis, g);
  EXPECT_EQ(g[0] * g[0] + g[1] * g[1] + g[2] * g[2], 0);
  EXPECT_DOUBLE_EQ(s->EvaluateFunction(3, 4, 0), 24.75);
  const vtkMTimeType t = s->GetMTime();
  s->SetRadius(0.5);
  s->SetAxis(0, 0, 1);
  s->SetOrigin(0, 0, 0);
  EXPECT_EQ(s->GetMTime(), t);
  s->SetRadius(-2);
  EXPECT_DOUBLE_EQ(s->EvaluateFunction(3, 4, 0), 21);
}

static ::testing::Environment* const workDir = ::testing::AddGlobalTestEnvironment(new passages::TemporaryWorkDir);

TEST(CircMeanFilter, ContourCutMatchesAPlainClip)
{
  // A wavy polygon over a 60 x 45 slice with a cell array; the cut is compared with
  // vtkClipPolyData's on the same distances, point for point.
  vtkNew<vtkRectilinearGrid> plane;
  vtkNew<vtkFloatArray> xs, ys, zs;
  xs->SetNumberOfTuples(61);
  ys->SetNumberOfTuples(46);
  zs->SetNumberOfTuples(1);
  for (int i = 0; i <= 60; ++i)
    xs->SetValue(i, float(0.5 + i / 60.0));
  for (int j = 0; j <= 45; ++j)
    ys->SetValue(j, float(j / 45.0));
  zs->SetValue(0, 0.f);
  plane->SetDimensions(61, 46, 1);
  plane->SetXCoordinates(xs);
  plane->SetYCoordinates(ys);
  plane->SetZCoordinates(zs);
  vtkNew<vtkRectilinearGridGeometryFilter> geometry;
  geometry->SetInputData(plane);
  geometry->Update();
  vtkNew<vtkPolyData> slice;
  slice->ShallowCopy(geometry->GetOutput());
  vtkNew<vtkFloatArray> p;
  p->SetName("p");
  p->SetNumberOfTuples(slice->GetNumberOfCells());
  for (vtkIdType c = 0; c < slice->GetNumberOfCells(); ++c)
    p->SetValue(c, float(c % 17));
  slice->GetCellData()->AddArray(p);

  const int n = 200;
  double* polygon = new double[3 * n];
  for (int k = 0; k < n; ++k)
  {
    const double a = 2 * 3.14159265358979 * k / n, radius = 0.35 + 0.08 * std::sin(7 * a);
    polygon[3 * k] = 1.0 + radius * std::cos(a);
    polygon[3 * k + 1] = 0.5 + radius * std::sin(a);
    polygon[3 * k + 2] = 0;
  }
  const double* copy = polygon;
  std::vector<double> points(copy, copy + 3 * n);
  double bounds[6] = {0.5, 1.5, 0, 1, 0, 0};
  vtkNew<vtkCircMeanFilter> f;
  vtkSmartPointer<vtkPolyData> cut = f->ClipPolyDataByContourXY(slice, bounds, n, polygon);

  // Distances against every side, sign against the winding test.
  vtkDataArray* d = slice->GetPointData()->GetArray("SurfaceDistance");
  ASSERT_NE(d, nullptr);
  double normal[3] = {0, 0, 1};
  for (vtkIdType i = 0; i < slice->GetNumberOfPoints(); ++i)
  {
    double x[3];
    slice->GetPoint(i, x);
    double d2 = double(1e38f);
    for (int e = 0; e < n; ++e)
    {
      double t, closest[3];
      d2 = std::min(d2, vtkLine::DistanceToLine(x, &points[3 * e], &points[3 * ((e + 1) % n)], t, closest));
    }
    const bool inside = vtkPolygon::PointInPolygon(x, n, points.data(), bounds, normal) != 0;
    ASSERT_EQ(d->GetComponent(i, 0), double(float(inside ? std::sqrt(d2) : -std::sqrt(d2)))) << "point " << i;
  }

  vtkNew<vtkClipPolyData> clip;
  clip->SetInputData(slice);
  clip->SetValue(0);
  clip->InsideOutOff();
  clip->Update();
  vtkPolyData* expected = clip->GetOutput();
  ASSERT_GT(expected->GetNumberOfCells(), 0);
  ASSERT_EQ(cut->GetNumberOfPoints(), expected->GetNumberOfPoints());
  ASSERT_EQ(cut->GetNumberOfCells(), expected->GetNumberOfCells());
  for (vtkIdType i = 0; i < cut->GetNumberOfPoints(); ++i)
  {
    double a[3], b[3];
    cut->GetPoint(i, a);
    expected->GetPoint(i, b);
    for (int k = 0; k < 3; ++k)
      ASSERT_EQ(a[k], b[k]) << "point " << i;
    ASSERT_EQ(cut->GetPointData()->GetArray("SurfaceDistance")->GetComponent(i, 0),
      expected->GetPointData()->GetArray("SurfaceDistance")->GetComponent(i, 0));
  }
  vtkNew<vtkIdList> a, b;
  for (vtkIdType c = 0; c < cut->GetNumberOfCells(); ++c)
  {
    cut->GetCellPoints(c, a);
    expected->GetCellPoints(c, b);
    ASSERT_EQ(a->GetNumberOfIds(), b->GetNumberOfIds()) << "cell " << c;
    for (vtkIdType k = 0; k < a->GetNumberOfIds(); ++k)
      ASSERT_EQ(a->GetId(k), b->GetId(k)) << "cell " << c;
    ASSERT_EQ(cut->GetCellData()->GetArray("p")->GetComponent(c, 0), expected->GetCellData()->GetArray("p")->GetComponent(c, 0));
  }
}
