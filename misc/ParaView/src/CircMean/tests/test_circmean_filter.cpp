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
#include <limits>
#include <vector>
#include <string>

namespace
{
// Runs f on grid and hands back its output. The smart pointer holds its own reference, so the
// slice outlives a filter that is local to the caller. It is still the filter's output object,
// though, so a later update of the same f writes into it. Callers that keep several slices take
// deep copies.
vtkSmartPointer<vtkPolyData> mean(vtkUnstructuredGrid* grid, vtkCircMeanFilter* f)
{
  f->SetInputData(grid);
  // GoogleTest allows one stdout capture at a time, so it is opened and closed around the update
  // alone. A caller must not have a capture open when it calls this.
  testing::internal::CaptureStdout();
  f->Update();
  testing::internal::GetCapturedStdout();
  return f->GetOutput();
}

// Gives every component of every cell the same value. The number of components is set before the
// tuples because the allocation is their product. The field data keeps a reference, so the array
// lives on after the local pointer goes, and an array of the same name is replaced.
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

// Plants input arrays under the two names the filter writes itself, then checks that the slice
// carries computed values. The planted 7 and 99 lie far from the expected results, so a value
// passed through from the input would fail.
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
    // Faces that no cell reached have no mean to check. Written as a negated comparison, the test
    // also skips a weight that is not a number.
    if (!(w->GetTuple1(i) > 0))
      continue;
    // The planted weight of 7 would fail this bound.
    EXPECT_GE(w->GetTuple1(i), 36);
    // The magnitude is averaged cell by cell, not taken from the mean vector. The mean vector
    // checked below is (0, 1, 0) with length 1, while the mean magnitude sqrt(2) still holds the
    // circumferential part that cancels in U.
    EXPECT_NEAR(m->GetTuple1(i), std::sqrt(2.0), 1e-5);
    // U: the circumferential part averages out; (radial, axial, 0) in plane coordinates.
    EXPECT_NEAR(u->GetComponent(i, 0), 0, 1e-5);
    EXPECT_NEAR(u->GetComponent(i, 1), 1, 1e-5);
    EXPECT_EQ(u->GetComponent(i, 2), 0);
  }
  // The signed distance to the contour stays on the points of the slice after the cut.
  EXPECT_TRUE(out->GetPointData()->GetArray("SurfaceDistance"));
}

// Checks where the slice ends up through its bounds alone. Each case builds an annulus around its
// own axis and origin, so the filter sees the same radii 1 to 2 and axial positions 0 to 1 every
// time, and only the placement differs.
TEST(CircMeanFilter, PlacementFollowsAxisAndOrigin)
{
  struct Case
  {
    const char* what;
    double axis[3], origin[3];
    int place;
    // These are the bounds before the origin is added; the loop below moves them for placed cases.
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
    // The turn (x, y, z) to (x, z, -y) takes the axis (0, 0, 1) to (0, 1, 0) and is a proper
    // rotation, so cells keep their orientation. The axial range 0 to 1 then lies along y.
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
    // Only the z component of the origin is applied to the mesh, which is enough for the cases in
    // the table. A new case with an origin in x or y needs those components moved here too.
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
    // Only a placed slice moves with the origin; plane coordinates are measured from it. For the
    // origin (0, 0, -1) the expected z range 0 to 1 becomes -1 to 0, which is where the shifted
    // annulus lies.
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

// Faces of the slice that no cell reached (cut faces just outside the mesh, inside the contour)
// get 0 / 0 in every average, whatever rounding remainder the running sums of values that
// differ from cell to cell leave there: never an infinity.
TEST(CircMeanFilter, FacesWithoutWeightAreNotANumber)
{
  // Several resolutions put the cut faces in different positions against the coarse mesh, so the
  // faces without weight are not the same ones each time.
  for (int resolution : {120, 173, 250})
  {
    auto grid = passages::annulus(0.3, 0.7, -0.1, 0.5, 48, 7, 9);
    vtkNew<vtkDoubleArray> p, u;
    p->SetName("p");
    u->SetName("U");
    u->SetNumberOfComponents(3);
    for (vtkIdType c = 0; c < grid->GetNumberOfCells(); ++c)
    {
      // The values change from cell to cell with no common step, so adding and later subtracting
      // them leaves a rounding remainder. Constant values could cancel exactly and hide a
      // remainder divided by 0, which would be an infinity.
      const double x = double(c);
      p->InsertNextValue(1.0e5 + 3.7e3 * std::sin(0.37 * x));
      u->InsertNextTuple3(12.3 * std::cos(0.11 * x), 0.7 + std::sin(1.3 * x) / 3, 9.1 * std::sin(0.05 * x));
    }
    grid->GetCellData()->AddArray(p);
    grid->GetCellData()->AddArray(u);
    vtkNew<vtkCircMeanFilter> f;
    f->SetResolution(resolution);
    vtkSmartPointer<vtkPolyData> out = mean(grid, f);
    vtkCellData* cd = out->GetCellData();
    vtkDataArray* w = cd->GetArray("weight");
    ASSERT_TRUE(w && cd->GetArray("p") && cd->GetArray("U") && cd->GetArray("magU")) << resolution;
    int empty = 0;
    for (vtkIdType i = 0; i < out->GetNumberOfCells(); ++i)
    {
      // The weight is a count of contributions, so an exact comparison with 0 is right here.
      const bool none = w->GetTuple1(i) == 0;
      empty += none ? 1 : 0;
      for (const char* name : {"p", "magU", "U"})
      {
        vtkDataArray* a = cd->GetArray(name);
        for (int k = 0; k < a->GetNumberOfComponents(); ++k)
        {
          const double v = a->GetComponent(i, k);
          // Placed, the (radial, axial, 0) of U is turned: every component carries the not a number.
          if (none)
            EXPECT_TRUE(std::isnan(v)) << name << "[" << k << "] of face " << i << " without weight is " << v
                                       << ", resolution " << resolution;
          else
            EXPECT_TRUE(std::isfinite(v)) << name << "[" << k << "] of face " << i << " is " << v
                                          << ", resolution " << resolution;
        }
      }
    }
    // Without at least one empty face the branch for missing weight would never run and the test
    // would pass without checking it.
    EXPECT_GT(empty, 0) << "faces without weight in the slice, resolution " << resolution;
  }
}

// One cell with a bad value adds it to the faces it covers and to no other: compared with the
// same cell at 0, exactly the faces that overlap the cell change, in s only.
TEST(CircMeanFilter, OneBadCellStaysInItsOwnFaces)
{
  // 180 x 20 x 20 cells between r 1 and 2, a 0 and 1: the cell ring at r 1.50-1.55, a 0.50-0.55.
  auto grid = passages::annulus(1.0, 2.0, 0.0, 1.0, 180, 20, 20);
  // The circumferential index runs fastest: 10 * 20 + 10 = 210 full rings of 180 cells come first,
  // then 37 cells around, which gives cell 37837. Both ring indices are 10, so the order of the
  // radial and axial index does not matter.
  const vtkIdType bad = (10 * 20 + 10) * 180 + 37;
  // Makes the slice for one value in the bad cell. The input is copied first so that runs do not
  // share the array s, and the result is copied so that base and the later slices have arrays of
  // their own to compare.
  auto slice = [&](double value) {
    auto g = vtkSmartPointer<vtkUnstructuredGrid>::New();
    g->DeepCopy(grid);
    vtkNew<vtkDoubleArray> s;
    s->SetName("s");
    for (vtkIdType c = 0; c < g->GetNumberOfCells(); ++c)
      s->InsertNextValue(c == bad ? value : 300 + 40 * std::sin(0.013 * double(c)));
    g->GetCellData()->AddArray(s);
    vtkNew<vtkCircMeanFilter> f;
    f->SetResolution(50);
    f->SetPositionIntoGeometry(0);
    vtkSmartPointer<vtkPolyData> out = mean(g, f);
    auto copy = vtkSmartPointer<vtkPolyData>::New();
    copy->DeepCopy(out);
    return copy;
  };
  // The baseline has 0 in the bad cell, not a typical value, so that every value tried below
  // differs from it. The other cells lie between 260 and 340.
  vtkSmartPointer<vtkPolyData> base = slice(0);
  ASSERT_GT(base->GetNumberOfCells(), 0);
  std::vector<bool> covers(std::size_t(base->GetNumberOfCells()));
  int covered = 0;
  for (vtkIdType i = 0; i < base->GetNumberOfCells(); ++i)
  {
    double b[6];
    base->GetCellBounds(i, b);
    // The comparisons are strict, so a face that only touches the border of the cell does not
    // count as covered.
    covers[std::size_t(i)] = b[1] > 1.5 && b[0] < 1.55 && b[3] > 0.5 && b[2] < 0.55;
    covered += covers[std::size_t(i)] ? 1 : 0;
  }
  // The cell is 0.05 wide both ways and the faces are about 0.02 wide at this resolution, so three
  // by three faces overlap it. The fixed count guards the overlap test itself.
  EXPECT_EQ(covered, 9);
  const double inf = std::numeric_limits<double>::infinity();
  // Each value spoils a running sum in its own way. A NaN never leaves it, an infinity taken away
  // again gives NaN, and near 1e16 doubles are 2 apart, so the fractions of values around 300 are
  // lost. A sum carried on from the bad cell to its neighbours would show up as stray changes.
  for (double value : {std::nan(""), inf, -inf, 1e16})
  {
    vtkSmartPointer<vtkPolyData> out = slice(value);
    ASSERT_EQ(out->GetNumberOfCells(), base->GetNumberOfCells()) << value;
    for (const char* name : {"s", "p", "U", "magU", "weight"})
    {
      vtkDataArray* a = base->GetCellData()->GetArray(name);
      vtkDataArray* b = out->GetCellData()->GetArray(name);
      ASSERT_TRUE(a && b) << name;
      int changed = 0, stray = 0;
      for (vtkIdType i = 0; i < a->GetNumberOfTuples(); ++i)
        for (int k = 0; k < a->GetNumberOfComponents(); ++k)
        {
          const double x = a->GetComponent(i, k), y = b->GetComponent(i, k);
          // Faces without weight are NaN in both slices and must count as unchanged, although NaN
          // never equals itself.
          const bool same = x == y || (std::isnan(x) && std::isnan(y));
          // The bad value sits in s only, so even in the covered faces the other arrays, the
          // weight included, must stay as they were.
          const bool expected = std::string(name) == "s" && covers[std::size_t(i)];
          if (expected)
          {
            // The mean keeps a NaN or an infinity as it is, sign included. For 1e16 the sum is
            // divided by the weight, and the limit 1e12 leaves room for weights up to nearly
            // 10000.
            changed += same ? 0 : 1;
            if (std::isnan(value))
              EXPECT_TRUE(std::isnan(y)) << "face " << i;
            else if (std::isinf(value))
              EXPECT_EQ(y, value) << "face " << i;
            else
              EXPECT_GT(y, 1e12) << "face " << i;
          }
          else if (!same)
          {
            ++stray;
            // Reports three places per array in full and only counts the rest, so a failure that
            // spreads over the slice stays readable.
            if (stray <= 3)
              ADD_FAILURE() << name << "[" << k << "] of face " << i << " changed from " << x << " to " << y
                            << " with " << value << " in one cell";
          }
        }
      EXPECT_EQ(stray, 0) << name << " with " << value;
      // The array s has one component, so the number of changed values is the number of changed
      // faces.
      if (std::string(name) == "s")
        EXPECT_EQ(changed, covered) << "with " << value;
    }
  }
}

// Covers the radius limits and two inputs that give no slice but end differently: too few samples
// leave an empty output and a successful request, while a zero axis makes the request itself fail.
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
  // The update goes through the executive because that call returns the status of the request,
  // which the filter's own Update does not.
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
  // Setting the value it already has must leave the modification time alone; otherwise the
  // pipeline would run again for nothing.
  EXPECT_EQ(f->GetMTime(), t);
  f->SetResolution(100);
  EXPECT_EQ(f->GetResolution(), 100);
  EXPECT_GT(f->GetMTime(), t);
}

// The function is the squared distance from the axis minus the squared radius, negative inside. On
// the axis it is 0 - 0.25, whatever the position along it, and at (3, 4, 0) it is 25 - 0.25 =
// 24.75.
TEST(CylinderSelector, ValueGradientAndModification)
{
  vtkNew<vtkCircMeanCylinderSelector> s;
  EXPECT_EQ(s->GetRadius(), 0.5);
  double onAxis[3] = {0, 0, 4}, g[3];
  EXPECT_EQ(s->EvaluateFunction(onAxis), -0.25);
  s->EvaluateGradient(onAxis, g);
  // A sum of squares is 0 only when all three components are 0, so one check covers the whole
  // gradient.
  EXPECT_EQ(g[0] * g[0] + g[1] * g[1] + g[2] * g[2], 0);
  EXPECT_DOUBLE_EQ(s->EvaluateFunction(3, 4, 0), 24.75);
  const vtkMTimeType t = s->GetMTime();
  // Repeating the current radius, axis and origin must not count as a change.
  s->SetRadius(0.5);
  s->SetAxis(0, 0, 1);
  s->SetOrigin(0, 0, 0);
  EXPECT_EQ(s->GetMTime(), t);
  // A negative radius is taken as it is and its sign drops out in the square: 25 - 4 = 21.
  s->SetRadius(-2);
  EXPECT_DOUBLE_EQ(s->EvaluateFunction(3, 4, 0), 21);
}

// The initializer registers the environment during static initialization, before the tests run.
// GoogleTest owns the object from then on, so it must not be deleted here.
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
  // The shallow copy shares the arrays but has its own lists of them, so what is added to slice
  // below does not show up in the geometry filter's output.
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
    // The radius runs from 0.27 to 0.43 in seven waves, so the polygon stays within x 0.57 to 1.43
    // and y 0.07 to 0.93. It closes inside the slice and never meets its border.
    const double a = 2 * 3.14159265358979 * k / n, radius = 0.35 + 0.08 * std::sin(7 * a);
    polygon[3 * k] = 1.0 + radius * std::cos(a);
    polygon[3 * k + 1] = 0.5 + radius * std::sin(a);
    polygon[3 * k + 2] = 0;
  }
  // The polygon array is given to the cut and not used again; everything checked afterwards reads
  // the copy in points.
  const double* copy = polygon;
  std::vector<double> points(copy, copy + 3 * n);
  double bounds[6] = {0.5, 1.5, 0, 1, 0, 0};
  vtkNew<vtkCircMeanFilter> f;
  // The call does two things that the test relies on: it returns the cut and it leaves the
  // distances on slice itself, where the checks and the plain clip below read them.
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
      // The index wraps at the last corner, so the closing side from corner n - 1 to corner 0 is
      // measured too.
      d2 = std::min(d2, vtkLine::DistanceToLine(x, &points[3 * e], &points[3 * ((e + 1) % n)], t, closest));
    }
    const bool inside = vtkPolygon::PointInPolygon(x, n, points.data(), bounds, normal) != 0;
    // Distances are positive inside and stored as floats. The expected value is rounded to float
    // and widened again, which allows an exact comparison.
    ASSERT_EQ(d->GetComponent(i, 0), double(float(inside ? std::sqrt(d2) : -std::sqrt(d2)))) << "point " << i;
  }

  vtkNew<vtkClipPolyData> clip;
  // The clip works on the active point scalars of slice, so it has to come after the cut that put
  // the distances there.
  clip->SetInputData(slice);
  clip->SetValue(0);
  // Keeps the side where the scalar is above 0, which is the inside of the polygon.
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
  // Cells are compared by point ids in order, so new points must also be numbered in the order the
  // clip creates them.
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

// ---- The direct paths of the filter against the VTK calls they stand for ----

#include "FlatMergePoints.hpp"
#include "NearestSegment.hpp"

#include <vtkIntArray.h>
#include <vtkMergePoints.h>
#include <vtkSOADataArrayTemplate.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>

#include <cstring>
#include <limits>
#include <random>

namespace
{
// Equal to the bit, NaN equal to NaN.
bool sameBits(double a, double b)
{
  // Comparing the bytes tells -0.0 from 0.0, which == would not. NaN is handled apart because its
  // bytes may differ from one NaN to another.
  return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// Compares two sets of arrays by position, so their order counts as well. A fatal assertion in a
// void helper ends only that helper; the test that called it goes on and is still marked as
// failed.
void expectSameArrays(vtkFieldData* a, vtkFieldData* b, const std::string& what)
{
  ASSERT_EQ(a->GetNumberOfArrays(), b->GetNumberOfArrays()) << what;
  for (int i = 0; i < a->GetNumberOfArrays(); ++i)
  {
    vtkDataArray* x = a->GetArray(i);
    vtkDataArray* y = b->GetArray(i);
    ASSERT_TRUE(x && y) << what << ", array " << i;
    // An array may have no name, and a null pointer must not reach the string. Unnamed arrays
    // compare as empty names.
    const std::string name = x->GetName() ? x->GetName() : "";
    ASSERT_EQ(name, y->GetName() ? y->GetName() : "") << what;
    ASSERT_EQ(x->GetDataType(), y->GetDataType()) << what << ", " << name;
    ASSERT_EQ(x->GetNumberOfComponents(), y->GetNumberOfComponents()) << what << ", " << name;
    ASSERT_EQ(x->GetNumberOfTuples(), y->GetNumberOfTuples()) << what << ", " << name;
    for (vtkIdType t = 0; t < x->GetNumberOfTuples(); ++t)
      for (int k = 0; k < x->GetNumberOfComponents(); ++k)
        ASSERT_TRUE(sameBits(x->GetComponent(t, k), y->GetComponent(t, k)))
          << what << ", " << name << " tuple " << t << " component " << k << ": " << x->GetComponent(t, k)
          << " vs " << y->GetComponent(t, k);
  }
}

// The order of ids within a cell counts: the same polygon begun at another corner is a difference.
void expectSameCells(vtkCellArray* a, vtkCellArray* b, const std::string& what)
{
  ASSERT_EQ(a->GetNumberOfCells(), b->GetNumberOfCells()) << what;
  vtkNew<vtkIdList> x, y;
  for (vtkIdType c = 0; c < a->GetNumberOfCells(); ++c)
  {
    a->GetCellAtId(c, x);
    b->GetCellAtId(c, y);
    ASSERT_EQ(x->GetNumberOfIds(), y->GetNumberOfIds()) << what << ", cell " << c;
    for (vtkIdType k = 0; k < x->GetNumberOfIds(); ++k)
      ASSERT_EQ(x->GetId(k), y->GetId(k)) << what << ", cell " << c;
  }
}

// Points (type and values), cells, point and cell arrays and their active scalars the same.
void expectSamePolyData(vtkPolyData* a, vtkPolyData* b, const std::string& what)
{
  ASSERT_EQ(a->GetNumberOfPoints(), b->GetNumberOfPoints()) << what;
  // A polydata without points may have no points object at all, so the data type is asked for only
  // when there are points.
  if (a->GetNumberOfPoints() > 0)
  {
    ASSERT_EQ(a->GetPoints()->GetDataType(), b->GetPoints()->GetDataType()) << what;
    for (vtkIdType i = 0; i < a->GetNumberOfPoints(); ++i)
    {
      double p[3], q[3];
      a->GetPoint(i, p);
      b->GetPoint(i, q);
      for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(sameBits(p[k], q[k])) << what << ", point " << i;
    }
  }
  expectSameCells(a->GetVerts(), b->GetVerts(), what + ", verts");
  expectSameCells(a->GetLines(), b->GetLines(), what + ", lines");
  expectSameCells(a->GetPolys(), b->GetPolys(), what + ", polys");
  expectSameCells(a->GetStrips(), b->GetStrips(), what + ", strips");
  expectSameArrays(a->GetPointData(), b->GetPointData(), what + ", point data");
  expectSameArrays(a->GetCellData(), b->GetCellData(), what + ", cell data");
  // Arrays can agree while another one is marked as the active scalars, which later filters would
  // then use. Missing and unnamed scalars both become "-".
  auto scalarsName = [](vtkDataSetAttributes* d) {
    return std::string(d->GetScalars() && d->GetScalars()->GetName() ? d->GetScalars()->GetName() : "-");
  };
  EXPECT_EQ(scalarsName(a->GetPointData()), scalarsName(b->GetPointData())) << what;
  EXPECT_EQ(scalarsName(a->GetCellData()), scalarsName(b->GetCellData())) << what;
}

// The reference slice made by VTK's own filter. The copy holds references to the arrays, so it
// stays valid after the local filter is gone.
vtkSmartPointer<vtkPolyData> geometryOf(vtkRectilinearGrid* plane)
{
  vtkNew<vtkRectilinearGridGeometryFilter> geometry;
  geometry->SetInputData(plane);
  geometry->Update();
  auto slice = vtkSmartPointer<vtkPolyData>::New();
  slice->ShallowCopy(geometry->GetOutput());
  return slice;
}

// A plane of nx x ny points at z over [x0, x1] x [y0, y1], its coordinates of the given array type.
template <typename Array>
vtkSmartPointer<vtkRectilinearGrid> plane(int nx, int ny, double x0, double x1, double y0, double y1, double z = 0)
{
  vtkNew<Array> xs, ys, zs;
  xs->SetNumberOfTuples(nx);
  ys->SetNumberOfTuples(ny);
  zs->SetNumberOfTuples(1);
  // The divisor is at least 1, so a direction with a single point gives x0 + 0 / 1 = x0 and not 0
  // / 0. The values are rounded to the type of the array when they are stored.
  for (int i = 0; i < nx; ++i)
    xs->SetTuple1(i, x0 + (x1 - x0) * i / std::max(1, nx - 1));
  for (int j = 0; j < ny; ++j)
    ys->SetTuple1(j, y0 + (y1 - y0) * j / std::max(1, ny - 1));
  zs->SetTuple1(0, z);
  auto g = vtkSmartPointer<vtkRectilinearGrid>::New();
  g->SetDimensions(nx, ny, 1);
  g->SetXCoordinates(xs);
  g->SetYCoordinates(ys);
  g->SetZCoordinates(zs);
  return g;
}
} // namespace

TEST(CircMeanFilter, SliceOfPlaneIsTheGeometryFiltersOutput)
{
  struct Case
  {
    const char* what;
    vtkSmartPointer<vtkRectilinearGrid> grid;
  };
  auto withPointData = plane<vtkFloatArray>(4, 3, 0, 1, 0, 1);
  vtkNew<vtkDoubleArray> t;
  t->SetName("t");
  // A plane of 4 x 3 points has 12 point values and 3 x 2 = 6 cell values; the two arrays must
  // match these counts.
  t->SetNumberOfTuples(12);
  for (int i = 0; i < 12; ++i)
    t->SetValue(i, i * 0.5);
  withPointData->GetPointData()->AddArray(t);
  auto withCellData = plane<vtkDoubleArray>(4, 3, 0, 1, 0, 1);
  vtkNew<vtkIntArray> c;
  c->SetName("c");
  c->SetNumberOfTuples(6);
  for (int i = 0; i < 6; ++i)
    c->SetValue(i, 10 - i);
  withCellData->GetCellData()->AddArray(c);
  const Case cases[] = {
    {"float coordinates", plane<vtkFloatArray>(7, 5, 0.9, 2.1, -0.3, 1.7)},
    {"double coordinates rounded to floats, z not 0", plane<vtkDoubleArray>(4, 9, 1.0 / 3, 2.0 / 3, 0.1, 0.7, 0.25)},
    {"two by two", plane<vtkFloatArray>(2, 2, 0, 1, 0, 1)},
    {"a line of points", plane<vtkFloatArray>(1, 5, 0, 0, 0, 1)},
    {"point data", withPointData},
    {"cell data", withCellData},
  };
  for (const Case& k : cases)
  {
    vtkSmartPointer<vtkPolyData> slice = vtkCircMeanFilter::SliceOfPlane(k.grid);
    vtkSmartPointer<vtkPolyData> expected = geometryOf(k.grid);
    expectSamePolyData(slice, expected, k.what);
    // The copy flags decide which attributes a later filter passes on, so they must agree even
    // where the arrays already do.
    EXPECT_EQ(slice->GetPointData()->GetCopyNormals(), expected->GetPointData()->GetCopyNormals()) << k.what;
    EXPECT_EQ(slice->GetCellData()->GetCopyNormals(), expected->GetCellData()->GetCopyNormals()) << k.what;
  }
}

TEST(CircMeanFilter, SegmentDistanceIsDistanceToLine)
{
  struct Case
  {
    const char* what;
    double x[3], p1[3], p2[3];
  };
  // The square of this length, 1e-400, is below the smallest double and becomes 0, while the
  // product with a point at distance 1 is still 1e-200. The side is then not a single point, yet
  // its squared length says it is.
  const double tiny = 1e-200;
  const Case cases[] = {
    {"beside the segment", {0.3, 1, 0}, {0, 0, 0}, {1, 0, 0}},
    {"before the first end", {-2, 1, 0}, {0, 0, 0}, {1, 0, 0}},
    {"past the second end", {3, -1, 0}, {0, 0, 0}, {1, 0, 0}},
    {"square to the first end: num == 0", {0, 5, 0}, {0, 0, 0}, {1, 0, 0}},
    {"on the segment", {0.1, 0.2, 0}, {0, 0, 0}, {0.5, 1, 0}},
    {"a point for a segment", {1, 2, 0}, {0.5, 0.5, 0}, {0.5, 0.5, 0}},
    {"a segment too short for its tolerance, ahead", {1, 0, 0}, {0, 0, 0}, {tiny, 0, 0}},
    {"a segment too short for its tolerance, behind", {-1, 0, 0}, {0, 0, 0}, {tiny, 0, 0}},
    {"off the plane", {0.5, 0.25, 0.75}, {0.1, 0.2, 0}, {0.9, 0.4, 0}},
    {"end of a side through zero", {-0.0, 0.0, 0}, {0.0, -0.0, 0}, {1e-3, 2e-3, 0}},
  };
  for (const Case& c : cases)
  {
    double t, closest[3];
    const double expected = vtkLine::DistanceToLine(c.x, c.p1, c.p2, t, closest);
    EXPECT_TRUE(sameBits(circmean::SegmentDistance2(c.x, c.p1, c.p2), expected)) << c.what;
  }
  // The fixed seed makes a failing sample number point to the same sample on the next run.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> u(-2, 2);
  for (int n = 0; n < 20000; ++n)
  {
    // Every second point lies in the plane of the segment, as the points of a slice do; the others
    // lie off it.
    double x[3] = {u(random), u(random), n % 2 ? 0 : u(random)}, p1[3] = {u(random), u(random), 0}, p2[3];
    const double scale = std::pow(10.0, -(n % 9)); // sides down to 1e-8 long
    // The factor (k < 2) is 0 for z, so both ends of the side stay in the plane.
    for (int k = 0; k < 3; ++k)
      p2[k] = p1[k] + scale * u(random) * (k < 2);
    double t, closest[3];
    ASSERT_TRUE(sameBits(circmean::SegmentDistance2(x, p1, p2), vtkLine::DistanceToLine(x, p1, p2, t, closest)))
      << "sample " << n;
  }
}

// Feeds the same points in the same order to both locators and compares after every insertion,
// since each answer depends on what was inserted before. The first difference is reported with its
// point.
TEST(CircMeanFilter, FlatMergePointsAnswersAsMergePoints)
{
  // Points of a few buckets, again and again: repeats, values that differ only as doubles (the
  // same as floats), bucket boundaries, both zeros, NaN and points outside the bounds.
  const double bounds[6] = {0, 1, 0, 1, 0, 0};
  std::vector<std::array<double, 3>> points;
  std::mt19937 random(3);
  std::uniform_int_distribution<int> cell(0, 8);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int n = 0; n < 4000; ++n)
  {
    // Multiples of 1/8 are exact as floats and doubles, and there are only 81 pairs for 4000
    // points, so repeats are certain.
    const double x = cell(random) / 8.0, y = cell(random) / 8.0;
    switch (n % 8)
    {
      case 0:
        points.push_back({x, y, 0});
        break;
      case 1:
        points.push_back({x + 1e-12, y, 0}); // one float with x, another double
        break;
      case 2:
        // At y of 0.25 and above, 1e-17 is less than half the spacing of doubles and y stays as it
        // is. At 0.125 it gives the next lower double, and at 0 a tiny negative number just
        // outside the bounds.
        points.push_back({x, y - 1e-17, -0.0});
        break;
      case 3:
        points.push_back({x * 0.999999, y, 0});
        break;
      case 4:
        points.push_back({-x, 1 + y, 0}); // outside: clamped to the border buckets
        break;
      case 5:
        // Every fifth point of this branch has NaN as x; the others repeat plain grid points.
        points.push_back({n % 40 == 5 ? nan : x, y, 0});
        break;
      default:
        points.push_back({x / 3, y / 7, 0});
    }
  }
  for (int type : {VTK_FLOAT, VTK_DOUBLE})
    for (int divisions : {1, 4, 7})
    {
      vtkNew<vtkPoints> flatPoints, mergePoints;
      flatPoints->SetDataType(type);
      mergePoints->SetDataType(type);
      vtkNew<circmean::FlatMergePoints> flat;
      vtkNew<vtkMergePoints> merge;
      for (vtkMergePoints* locator : {static_cast<vtkMergePoints*>(flat.Get()), merge.Get()})
      {
        // The given divisions are used only with the automatic choice off, and both must be set
        // before the insertion starts, which is when the buckets are laid out.
        locator->AutomaticOff();
        locator->SetDivisions(divisions, divisions, 1);
      }
      // The estimate of 16 points is far below the number inserted, so the storage has to grow on
      // the way.
      flat->InitPointInsertion(flatPoints, bounds, 16);
      merge->InitPointInsertion(mergePoints, bounds, 16);
      for (std::size_t n = 0; n < points.size(); ++n)
      {
        vtkIdType a = -1, b = -1;
        const int addedA = flat->InsertUniquePoint(points[n].data(), a);
        const int addedB = merge->InsertUniquePoint(points[n].data(), b);
        ASSERT_EQ(addedA, addedB) << "type " << type << ", " << divisions << " divisions, point " << n;
        ASSERT_EQ(a, b) << "type " << type << ", " << divisions << " divisions, point " << n;
      }
      ASSERT_EQ(flatPoints->GetNumberOfPoints(), mergePoints->GetNumberOfPoints());
      // Each GetPoint returns a pointer to a buffer of its own points object. The two calls use
      // different objects, so neither overwrites the other's result.
      for (vtkIdType i = 0; i < flatPoints->GetNumberOfPoints(); ++i)
        for (int k = 0; k < 3; ++k)
          ASSERT_TRUE(sameBits(flatPoints->GetPoint(i)[k], mergePoints->GetPoint(i)[k]));
    }
}

namespace
{
// The slice with float points made double, for the cut of a slice whose points are not floats.
vtkSmartPointer<vtkPolyData> withDoublePoints(vtkPolyData* slice)
{
  vtkNew<vtkPoints> points;
  points->SetDataTypeToDouble();
  points->SetNumberOfPoints(slice->GetNumberOfPoints());
  for (vtkIdType i = 0; i < slice->GetNumberOfPoints(); ++i)
    points->SetPoint(i, slice->GetPoint(i));
  auto copy = vtkSmartPointer<vtkPolyData>::New();
  // The points are replaced after the shallow copy, which would otherwise bring back the float
  // points. The original slice keeps its own.
  copy->ShallowCopy(slice);
  copy->SetPoints(points);
  return copy;
}

template <typename Array>
void addCellValues(vtkPolyData* slice, const char* name, int components)
{
  vtkNew<Array> a;
  a->SetName(name);
  a->SetNumberOfComponents(components);
  a->SetNumberOfTuples(slice->GetNumberOfCells());
  // The values run from -11.5 to 10.5 and differ between neighbouring cells and components, so a
  // mixed-up cell or component shows. Cell 1 has 7 - 11.5 = -4.5 in its first component.
  for (vtkIdType c = 0; c < slice->GetNumberOfCells(); ++c)
    for (int k = 0; k < components; ++k)
      a->SetComponent(c, k, double((c * 7 + k * 3) % 23) - 11.5);
  slice->GetCellData()->AddArray(a);
}
} // namespace

TEST(CircMeanFilter, ContourCutOfConcaveContoursMatchesAPlainClip)
{
  // Concave polygons whose corners are points of the slice (distance 0 there, cut edges that
  // end on points), on float and double slices with cell arrays of several types, one of them
  // not a block of memory; the cut is compared with vtkClipPolyData's on the same distances.
  auto grid = plane<vtkFloatArray>(41, 31, 0, 2, 0, 1.5);
  vtkSmartPointer<vtkPolyData> floatSlice = vtkCircMeanFilter::SliceOfPlane(grid);
  addCellValues<vtkFloatArray>(floatSlice, "p", 1);
  addCellValues<vtkDoubleArray>(floatSlice, "U", 3);
  addCellValues<vtkIntArray>(floatSlice, "n", 1);
  addCellValues<vtkSOADataArrayTemplate<float>>(floatSlice, "s", 2);
  // Corners on the grid: x = i / 20, y = j / 20 as the slice stores them.
  auto at = [&](int i, int j) {
    // Computes the coordinate as plane does and rounds it through float as the slice does. Corner
    // and slice point are then the same number, and their distance is exactly 0, not just small.
    return std::array<double, 3>{double(float(2.0 * i / 40)), double(float(1.5 * j / 30)), 0};
  };
  struct Case
  {
    const char* what;
    std::vector<std::array<double, 3>> corners;
  };
  const Case cases[] = {
    {"an L", {at(4, 4), at(36, 4), at(36, 12), at(16, 12), at(16, 26), at(4, 26)}},
    {"a comb with slanted teeth", {at(2, 2), at(38, 2), at(38, 28), at(30, 10), at(26, 28), at(20, 9), at(14, 28),
                                    at(8, 11), at(2, 28)}},
    {"a notch one cell wide", {at(5, 5), at(35, 5), at(35, 25), at(21, 25), at(21, 6), at(20, 6), at(20, 25),
                                at(5, 25)}},
  };
  for (const Case& c : cases)
    for (bool doublePoints : {false, true})
    {
      const std::string what = std::string(c.what) + (doublePoints ? ", double points" : ", float points");
      vtkSmartPointer<vtkPolyData> slice = vtkSmartPointer<vtkPolyData>::New();
      // Each run needs a copy of its own because the cut adds the distances to the slice and the
      // cells may be converted below. The temporary with double points lives until the end of this
      // statement, long enough to be copied.
      slice->DeepCopy(doublePoints ? withDoublePoints(floatSlice).Get() : floatSlice.Get());
      if (doublePoints)
        ASSERT_TRUE(slice->GetPolys()->ConvertTo32BitStorage()); // cells read through GetCellAtId
      const long long n = static_cast<long long>(c.corners.size());
      std::vector<double> points;
      for (const auto& p : c.corners)
        points.insert(points.end(), p.begin(), p.end());
      double* polygon = new double[points.size()];
      std::copy(points.begin(), points.end(), polygon);
      double bounds[6] = {0, 2, 0, 1.5, 0, 0};
      vtkNew<vtkCircMeanFilter> f;
      vtkSmartPointer<vtkPolyData> cut = f->ClipPolyDataByContourXY(slice, bounds, n, polygon);

      vtkDataArray* d = slice->GetPointData()->GetArray("SurfaceDistance");
      ASSERT_NE(d, nullptr) << what;
      double normal[3] = {0, 0, 1};
      int onPolygon = 0;
      for (vtkIdType i = 0; i < slice->GetNumberOfPoints(); ++i)
      {
        double x[3];
        slice->GetPoint(i, x);
        double d2 = double(1e38f);
        for (long long e = 0; e < n; ++e)
        {
          double t, closest[3];
          d2 = std::min(d2, vtkLine::DistanceToLine(x, &points[3 * e], &points[3 * ((e + 1) % n)], t, closest));
        }
        const bool inside = vtkPolygon::PointInPolygon(x, int(n), points.data(), bounds, normal) != 0;
        // On the polygon the winding test may go either way, but 0 and -0 compare equal here, so
        // the sign chosen there does not matter.
        ASSERT_EQ(d->GetComponent(i, 0), double(float(inside ? std::sqrt(d2) : -std::sqrt(d2)))) << what << ", point " << i;
        onPolygon += d2 == 0;
      }
      // Each of the n corners is a point of the slice at distance 0. If rounding moved them apart,
      // the cases would no longer test cuts through points.
      EXPECT_GE(onPolygon, int(n)) << what;

      vtkNew<vtkClipPolyData> clip;
      clip->SetInputData(slice);
      clip->SetValue(0);
      clip->InsideOutOff();
      clip->Update();
      ASSERT_GT(clip->GetOutput()->GetNumberOfCells(), 0) << what;
      expectSamePolyData(cut, clip->GetOutput(), what);
    }
}

namespace
{
// An annulus from the axis out (cells around it) about the axis through origin, with cell arrays
// of several types; with soa its points and arrays are not blocks of one array of structures and
// its cells are stored as 32-bit ids.
vtkSmartPointer<vtkUnstructuredGrid> tiltedCylinder(const double axis[3], const double origin[3], bool soa)
{
  auto grid = passages::annulus(0.0, 1.0, 0.0, 1.0, 24, 4, 5);
  // z onto the unit axis, x and y onto two unit vectors square to it.
  const double l = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
  const double a[3] = {axis[0] / l, axis[1] / l, axis[2] / l};
  // Crosses the axis with z to get a direction square to it. That product vanishes for an axis
  // along z, so above 0.9 the axis is crossed with x instead. For (0, 0, 1) this gives e1 = (0, 1,
  // 0) and e2 = (-1, 0, 0).
  double e1[3] = {a[1], -a[0], 0};
  if (std::abs(a[2]) > 0.9)
  {
    e1[0] = 0;
    e1[1] = a[2];
    e1[2] = -a[1];
  }
  const double l1 = std::sqrt(e1[0] * e1[0] + e1[1] * e1[1] + e1[2] * e1[2]);
  for (double& v : e1)
    v /= l1;
  // The product of the unit axis and e1 has length 1 already. In this order e1, e2 and the axis
  // are right-handed, so the cells are turned and not mirrored.
  const double e2[3] = {a[1] * e1[2] - a[2] * e1[1], a[2] * e1[0] - a[0] * e1[2], a[0] * e1[1] - a[1] * e1[0]};
  vtkNew<vtkPoints> points;
  vtkSmartPointer<vtkDataArray> xyz;
  if (soa)
    xyz = vtkSmartPointer<vtkSOADataArrayTemplate<double>>::New();
  else
    xyz = vtkSmartPointer<vtkDoubleArray>::New();
  xyz->SetNumberOfComponents(3);
  xyz->SetNumberOfTuples(grid->GetNumberOfPoints());
  for (vtkIdType i = 0; i < grid->GetNumberOfPoints(); ++i)
  {
    double p[3], q[3];
    grid->GetPoint(i, p);
    for (int k = 0; k < 3; ++k)
      q[k] = origin[k] + p[0] * e1[k] + p[1] * e2[k] + p[2] * a[k];
    xyz->SetTuple(i, q);
  }
  // The points take over this array with its type and layout, so that the filter meets the layout
  // chosen above.
  points->SetData(xyz);
  grid->SetPoints(points);
  if (soa)
    grid->GetCells()->ConvertTo32BitStorage(); // cells read through GetCellPoints
  // U and p as doubles, V as floats, n as ints; all but U of the soa kind with soa.
  vtkCellData* cd = grid->GetCellData();
  vtkSmartPointer<vtkDataArray> v, p, n;
  if (soa)
  {
    v = vtkSmartPointer<vtkSOADataArrayTemplate<float>>::New();
    p = vtkSmartPointer<vtkSOADataArrayTemplate<double>>::New();
    n = vtkSmartPointer<vtkSOADataArrayTemplate<int>>::New();
  }
  else
  {
    v = vtkSmartPointer<vtkFloatArray>::New();
    p = vtkSmartPointer<vtkDoubleArray>::New();
    n = vtkSmartPointer<vtkIntArray>::New();
  }
  v->SetName("V");
  v->SetNumberOfComponents(3);
  n->SetName("n");
  const vtkIdType cells = grid->GetNumberOfCells();
  v->SetNumberOfTuples(cells);
  n->SetNumberOfTuples(cells);
  // The points were turned to the new axis but the vectors of U keep their components. That does
  // no harm, since the tests using this grid compare slices of the same data with each other.
  vtkDataArray* u = cd->GetArray("U");
  // A borrowed pointer to the array that is removed below. Its values must be copied before
  // RemoveArray, which may free it.
  vtkDataArray* p0 = cd->GetArray("p");
  p->SetName("p");
  p->SetNumberOfTuples(cells);
  for (vtkIdType c = 0; c < cells; ++c)
  {
    double w[3];
    u->GetTuple(c, w);
    v->SetTuple3(c, 0.25 * w[1] + 1.0 / 3, w[0] - 0.1 * c, 0.7);
    n->SetTuple1(c, double(c % 13));
    p->SetTuple1(c, p0->GetTuple1(c) + 1e-3 * c);
  }
  cd->RemoveArray("p");
  cd->AddArray(v);
  cd->AddArray(p);
  cd->AddArray(n);
  return grid;
}
} // namespace

// Slices the same mesh twice, once from plain arrays with the usual cell storage and once from
// split arrays with 32-bit cells. The two slices must agree to the bit, so both ways of reading
// have to add up in the same order.
TEST(CircMeanFilter, ArraysAndPointsReadAnyWayGiveTheSameSlice)
{
  // Points and cell arrays read from float or double arrays' memory against the same values read
  // through the virtual interface, for tilted axes, placed and not.
  struct Case
  {
    const char* what;
    double axis[3], origin[3];
    int place;
  };
  const Case cases[] = {
    {"z axis", {0, 0, 1}, {0, 0, 0}, 0},
    {"tilted axis, placed", {0.3, 0.5, 0.8}, {0.1, -0.2, 0.3}, 1},
    {"axis along -y, placed", {0, -2, 0}, {1, 0, 0}, 1},
    {"tilted axis in plane coordinates", {-0.6, 0.1, 0.3}, {0, 0.5, 0}, 0},
  };
  for (const Case& c : cases)
  {
    vtkSmartPointer<vtkPolyData> outputs[2];
    for (int soa = 0; soa < 2; ++soa)
    {
      vtkNew<vtkCircMeanFilter> f;
      f->SetResolution(40);
      f->SetAxis(const_cast<double*>(c.axis));
      f->SetOrigin(const_cast<double*>(c.origin));
      f->SetPositionIntoGeometry(c.place);
      auto out = vtkSmartPointer<vtkPolyData>::New();
      // The grid is a temporary that lasts until the end of this statement, which covers the
      // update. The copy is needed because f goes away at the end of each pass.
      out->DeepCopy(mean(tiltedCylinder(c.axis, c.origin, soa == 1), f));
      outputs[soa] = out;
    }
    ASSERT_GT(outputs[0]->GetNumberOfCells(), 0) << c.what;
    // Faces at the axis are reached by the cells around it.
    vtkDataArray* w = outputs[0]->GetCellData()->GetArray("weight");
    ASSERT_NE(w, nullptr) << c.what;
    double range[2];
    w->GetRange(range);
    // Two empty slices would agree as well; a positive weight shows that cells were averaged.
    EXPECT_GT(range[1], 0) << c.what;
    expectSamePolyData(outputs[0], outputs[1], c.what);
  }
}

TEST(CircMeanFilter, PlacementIsTheTransformOfThePlaneSlice)
{
  // The placed slice against the slice in plane coordinates moved by vtkTransformPolyDataFilter
  // and its vectors turned by vtkTransform::TransformVector, value for value.
  struct Case
  {
    const char* what;
    double axis[3], origin[3];
  };
  const Case cases[] = {
    {"tilted axis", {0.3, 0.5, 0.8}, {0.1, -0.2, 0.3}},
    {"axis along x", {1, 0, 0}, {0, 0, 2}},
    {"axis along -y", {0, -1, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases)
  {
    vtkSmartPointer<vtkPolyData> outputs[2];
    for (int place = 0; place < 2; ++place)
    {
      vtkNew<vtkCircMeanFilter> f;
      f->SetResolution(40);
      f->SetAxis(const_cast<double*>(c.axis));
      f->SetOrigin(const_cast<double*>(c.origin));
      f->SetPositionIntoGeometry(place);
      auto out = vtkSmartPointer<vtkPolyData>::New();
      out->DeepCopy(mean(tiltedCylinder(c.axis, c.origin, false), f));
      outputs[place] = out;
    }
    vtkPolyData* flat = outputs[0];
    ASSERT_GT(flat->GetNumberOfCells(), 0) << c.what;
    for (vtkPolyData* out : outputs)
    {
      vtkDataArray* scalars = out->GetPointData()->GetScalars();
      ASSERT_TRUE(scalars && scalars->GetName()) << c.what;
      EXPECT_STREQ(scalars->GetName(), "SurfaceDistance") << c.what;
    }
    const double l = std::sqrt(c.axis[0] * c.axis[0] + c.axis[1] * c.axis[1] + c.axis[2] * c.axis[2]);
    const double a[3] = {c.axis[0] / l, c.axis[1] / l, c.axis[2] / l};
    // The cross product of y and the axis, so the rotation takes the plane's y direction onto the
    // axis. For the axis x it is (0, 0, -1) with 90 degrees. The results are compared to the bit,
    // so the arithmetic of the angle matters down to the digits of pi.
    double rotationAxis[3] = {a[2], 0, -a[0]}, angle;
    if (rotationAxis[0] == 0 && rotationAxis[2] == 0)
    {
      // Along y the cross product is 0 and gives no direction to turn about. About z, 0 degrees
      // keeps +y and 180 degrees turns y to -y, which also turns x to -x.
      rotationAxis[2] = 1;
      angle = a[1] > 0 ? 0.0 : 180.0;
    }
    else
      angle = std::acos(std::max(-1.0, std::min(1.0, a[1]))) * 180.0 / 3.14159265359;
    vtkNew<vtkTransform> transform;
    // vtkTransform applies the step added last to the points first, so they are rotated about zero
    // and then moved. The other order would rotate the origin as well.
    transform->Translate(const_cast<double*>(c.origin));
    transform->RotateWXYZ(angle, rotationAxis);
    vtkNew<vtkTransformPolyDataFilter> move;
    move->SetInputData(flat);
    move->SetTransform(transform);
    move->Update();
    auto expected = vtkSmartPointer<vtkPolyData>::New();
    // The move filter passes cell arrays through, so a deep copy is needed to keep the turned
    // vectors below from being written into the flat slice.
    expected->DeepCopy(move->GetOutput());
    vtkNew<vtkTransform> turn;
    turn->RotateWXYZ(angle, rotationAxis);
    for (const char* name : {"U", "V"})
    {
      vtkDataArray* v = expected->GetCellData()->GetArray(name);
      ASSERT_NE(v, nullptr) << c.what << ", " << name;
      for (vtkIdType t = 0; t < v->GetNumberOfTuples(); ++t)
      {
        // The vectors of the flat slice are (radial, axial, 0), so the third component is given as
        // 0 before the turn.
        double in[3] = {v->GetComponent(t, 0), v->GetComponent(t, 1), 0}, out[3];
        turn->TransformVector(in, out);
        v->SetTuple(t, out);
      }
    }
    expectSamePolyData(outputs[1], expected, c.what);
  }
}

TEST(CircMeanFilter, PointBoundsAreThoseOfThePoints)
{
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Case
  {
    const char* what;
    std::vector<std::array<double, 3>> points;
  };
  std::vector<std::array<double, 3>> many;
  std::mt19937 random(5);
  std::uniform_real_distribution<double> u(-3, 5);
  for (int n = 0; n < 100000; ++n)
    many.push_back({u(random), u(random) * 1e-3, n % 3 ? 0.0 : u(random)});
  // VTK's limits are smaller than those of the types: 1e38 for floats and 1e299 for doubles. A
  // minimum search started at these limits would never come down to 2e38 or 1e300, so the case
  // with such values tells whether the start value is right.
  const Case cases[] = {
    {"one point", {{0.5, -2, 0}}},
    {"many", many},
    {"NaN left out", {{nan, 1, 2}, {3, nan, 4}, {5, 6, nan}, {-1, 0.25, 7}}},
    {"infinities", {{-inf, 1, 0}, {2, inf, 0}, {3, 4, 0}}},
    {"beyond the type's limits in VTK", {{3e38, -3e38, 1e300}, {2e38, 1, 1e301}}},
    {"all NaN in one component", {{nan, 1, 0}, {nan, 2, 0}}},
    {"negative zeros", {{-0.0, -0.0, -1}, {-0.0, -0.0, -2}}},
  };
  for (const Case& c : cases)
    for (int type : {VTK_FLOAT, VTK_DOUBLE, VTK_INT})
    {
      // Two separate point sets are filled alike, so bounds that GetBounds stores in one cannot
      // help the other.
      vtkNew<vtkPoints> a, b;
      for (vtkPoints* p : {a.Get(), b.Get()})
      {
        // The type is set before the points go in because changing it starts a new, empty array.
        p->SetDataType(type);
        for (const auto& x : c.points)
          p->InsertNextPoint(x.data());
      }
      double expected[6], bounds[6];
      a->GetBounds(expected);
      circmean::PointBounds(b, bounds);
      for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(sameBits(bounds[k], expected[k])) << c.what << ", type " << type << ", bound " << k << ": "
                                                      << bounds[k] << " vs " << expected[k];
    }
}
