// The unwrap transform on hand-made hub and shroud profiles.
#include "MeridionalContour.hpp"
#include "vtkBladeUnrollContour.h"
#include "vtkBladeUnrollTransform.h"

#include <gtest/gtest.h>

#include <vtkDoubleArray.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolygon.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

using meridional::NodeData;

namespace
{
const double pi = 3.14159265358979323846;

// Straight hub at r = 0.2 from a = 0 to 1 and straight shroud at r = 0.6 from a = 0 to shroudEnd.
void straightPassage(vtkBladeUnrollTransform* t, double shroudEnd = 1.0)
{
  // Node fields run axial, radial, length along the profile, so {1, 0.2, 1} is the hub's end at a
  // = 1. InternalTransformPoint reads the contour as it stands, so all its parts are filled here
  // by hand: profiles, lengths, closed contour, polygon and bounds.
  meridional::MeridionalContour& c = t->GetContour()->Contour();
  c.HubProfile = {{0, 0.2, 0}, {1, 0.2, 1}};
  c.ShroudProfile = {{0, 0.6, 0}, {shroudEnd, 0.6, shroudEnd}};
  c.HubLength = 1;
  c.ShroudLength = shroudEnd;
  // The shroud is walked backwards, so the four corners form a closed loop whose sides do not
  // cross.
  c.FullContour = {c.HubProfile[0], c.HubProfile[1], c.ShroudProfile[1], c.ShroudProfile[0]};
  c.ContourPolygon = vtkSmartPointer<vtkPolygon>::New();
  vtkPoints* pts = c.ContourPolygon->GetPoints();
  pts->SetDataTypeToDouble();
  pts->SetNumberOfPoints(4);
  // The polygon lies in the plane of radius and axial position, in that order, which is the
  // reverse of the node fields.
  for (int i = 0; i < 4; ++i)
    pts->SetPoint(i, c.FullContour[i].radial, c.FullContour[i].axial, 0);
  pts->GetBounds(c.ContourBounds);
}

// One point with the settings it is mapped under. The expected values are the angle, the position
// along the passage and the fraction across it from hub to shroud.
struct Case
{
  const char* what;
  double point[3];
  int snap, normalize;
  double shroudEnd;
  double expected[3];
  double tolerance;
};
} // namespace

TEST(UnrollTransform, PointsOfAStraightPassage)
{
  // Along is a bisected value: 0.3 * 65536 = 19660.8, and the 16th midpoint 19661 / 65536 =
  // 0.30000305 is the first within 1e-5. With a shroud of length 2 the crossbar through r = 0.4, a
  // = 0.3 starts at s = 0.2, since s + 0.5 * (2s - s) = 0.3. Without normalizing, s is scaled by
  // the length at that span: 0.19999695 * (1 + 0.50000458) = 0.29999634. Across is (r - 0.2) /
  // 0.4, so r = 0.1 gives -0.25 and r = 0.8 gives 1.5.
  const std::vector<Case> cases = {
    {"inside, 16 midpoints", {0, 0.4, 0.3}, 1, 1, 1.0, {-pi / 2, 0.3000030517578125, 0.5}, 1e-12},
    {"longer shroud", {0, 0.4, 0.3}, 1, 1, 2.0, {-pi / 2, 0.19999695, 0.50000458}, 1e-7},
    {"longer shroud, along in hub lengths", {0, 0.4, 0.3}, 1, 0, 2.0, {-pi / 2, 0.29999634, 0.50000458}, 1e-7},
    {"inlet strip", {0, 0.4, -0.5}, 0, 1, 1.0, {-pi / 2, -0.5, 0.5}, 1e-12},
    {"outlet strip", {0, 0.4, 1.5}, 0, 1, 1.0, {-pi / 2, 1.5, 0.5}, 1e-12},
    {"beside the hub", {0, 0.1, 0.5}, 0, 1, 1.0, {-pi / 2, 0.5, -0.25}, 1e-12},
    {"beyond the shroud", {0, 0.8, 0.5}, 0, 1, 1.0, {-pi / 2, 0.5, 1.5}, 1e-12},
    // Corners: the far crossbar end lies on the other extension line at the same tau.
    {"inlet corner beside the hub", {0, 0.1, -0.5}, 0, 1, 1.0, {-pi / 2, -0.5, -0.25}, 1e-12},
    {"inlet corner beyond the shroud", {0, 0.8, -0.25}, 0, 1, 1.0, {-pi / 2, -0.25, 1.5}, 1e-12},
    {"outlet corner beyond the shroud", {0, 0.8, 1.5}, 0, 1, 1.0, {-pi / 2, 1.5, 1.5}, 1e-12},
    {"outlet corner beside the hub", {0, 0.05, 1.2}, 0, 1, 1.0, {-pi / 2, 1.2, -0.375}, 1e-12},
    {"opposite the break: angle 0", {-0.4, 0, 0.5}, 0, 1, 1.0, {0, 0.5, 0.5}, 1e-12},
  };
  for (const Case& c : cases)
  {
    // A new transform for each case keeps settings from leaking into the next.
    vtkNew<vtkBladeUnrollTransform> t;
    straightPassage(t, c.shroudEnd);
    t->SetSnapExternalPoints(c.snap);
    t->SetNormalize(c.normalize);
    double out[3];
    t->InternalTransformPoint(c.point, out);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(out[i], c.expected[i], c.tolerance) << c.what << ", coordinate " << i;
  }
}

TEST(UnrollTransform, ExtensionPointsAreKeptInsideTheProfiles)
{
  vtkNew<vtkBladeUnrollTransform> t;
  straightPassage(t);
  t->SetSnapExternalPoints(0);
  // A count above the number of nodes must give the same result as the inlet strip case above, not
  // an index past the profile's end.
  t->SetExtensionPoints(5); // the straight profiles have 2 nodes
  const double p[3] = {0, 0.4, -0.5};
  double out[3];
  t->InternalTransformPoint(p, out);
  EXPECT_NEAR(out[1], -0.5, 1e-12);
  EXPECT_NEAR(out[2], 0.5, 1e-12);
}

TEST(UnrollTransform, AngleJumpsAtTheBreak)
{
  vtkNew<vtkBladeUnrollTransform> t;
  straightPassage(t);
  double out[3];
  // Turning right-handed from the break, the angle grows from -pi to just below +pi.
  const double before[3] = {0.4, -1e-9, 0.5}, after[3] = {0.4, 1e-9, 0.5};
  t->InternalTransformPoint(before, out);
  EXPECT_NEAR(out[0], pi, 1e-6);
  t->InternalTransformPoint(after, out);
  EXPECT_NEAR(out[0], -pi, 1e-6);
}

TEST(UnrollTransform, BreakDirection)
{
  // An axis along z gives a break along x, and one along x a break along y. The oblique axis has
  // no such choice, so the break set before must survive.
  struct
  {
    double axis[3], expected[3];
  } cases[] = {{{0, 0, 1}, {1, 0, 0}}, {{1, 0, 0}, {0, 1, 0}}, {{0.6, 0.6, 0.53}, {7, 8, 9}}};
  for (const auto& c : cases)
  {
    vtkNew<vtkBladeUnrollTransform> t;
    t->SetAxis(const_cast<double*>(c.axis));
    t->SetBreak(7, 8, 9);
    // Taken after the setters, so that a change can only come from SetBreakDirection, which must
    // leave the modification time alone.
    const vtkMTimeType before = t->GetMTime();
    // Keeps what SetBreakDirection prints out of the test log.
    testing::internal::CaptureStdout();
    t->SetBreakDirection();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(t->GetMTime(), before);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(t->GetBreak()[i], c.expected[i]);
  }
}

TEST(UnrollTransform, PolylineHelpers)
{
  vtkNew<vtkBladeUnrollTransform> t;
  // An L in nodes of axial, radial, length: along a at r = 1, then up in r at a = 1.
  const std::vector<NodeData> line{{0, 1, 0}, {1, 1, 1}, {1, 2, 2}};
  double r, a;
  // Positions before the start or past the end are clamped to the end node. The return value is
  // the index of the node that starts the segment, so 1.5 gives 1, halfway between r = 1 and r =
  // 2.
  EXPECT_EQ(t->InterpolatePolyLine(line, -1, r, a), 0u);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(t->InterpolatePolyLine(line, 5, r, a), 2u);
  EXPECT_EQ(r, 2);
  EXPECT_EQ(t->InterpolatePolyLine(line, 1.5, r, a), 1u);
  EXPECT_DOUBLE_EQ(r, 1.5);
  EXPECT_DOUBLE_EQ(a, 1);
  double fr, fa, s;
  // The result is the squared distance: from r = 0.5 to the first segment at r = 1 it is 0.5,
  // squared 0.25. The foot lies at length 0.5.
  EXPECT_DOUBLE_EQ(t->NearestPointOfPolyLine(line, 0.5, 0.5, fr, fa, s), 0.25);
  EXPECT_DOUBLE_EQ(fr, 1);
  EXPECT_DOUBLE_EQ(fa, 0.5);
  EXPECT_DOUBLE_EQ(s, 0.5);
  // Corners are packed as x, y, z triples, and the last argument counts corners, not doubles.
  const double square[12] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
  EXPECT_TRUE(t->PointInPolygonW(0.5, 0.5, square, 4));
  EXPECT_FALSE(t->PointInPolygonW(1.5, 0.5, square, 4));
  EXPECT_TRUE(t->PointInPolygonW(1.0, 0.5, square, 4)); // on an edge
  EXPECT_FALSE(t->PointInPolygonW(0.5, 0.5, square, 0));
}

TEST(UnrollTransform, PointSetsVectorsAndProgress)
{
  vtkNew<vtkBladeUnrollTransform> t;
  straightPassage(t);
  vtkNew<vtkPoints> empty, out;
  // With no points, neither the output nor the progress count may move.
  t->TransformPoints(empty, out);
  EXPECT_EQ(out->GetNumberOfPoints(), 0);
  EXPECT_EQ(t->ProgressCount, 0u);

  vtkNew<vtkPoints> in;
  in->InsertNextPoint(0, 0.4, 0.3);
  in->InsertNextPoint(0, 0.3, 0.7);
  vtkNew<vtkDoubleArray> vin, vout, nin, nout;
  vin->SetNumberOfComponents(3);
  nin->SetNumberOfComponents(3);
  vin->InsertNextTuple3(1, 2, 3);
  vin->InsertNextTuple3(4, 5, 6);
  nin->InsertNextTuple3(0, 0, 1);
  nin->InsertNextTuple3(0, 1, 0);
  // The output still has no points from the first call, so the count of 2 belongs to this call
  // alone.
  t->TransformPointsNormalsVectors(in, out, nin, nout, vin, vout);
  ASSERT_EQ(out->GetNumberOfPoints(), 2);
  // The second point has r = 0.3 and a = 0.7: along is 0.7 and across is (0.3 - 0.2) / 0.4 = 0.25.
  EXPECT_NEAR(out->GetPoint(1)[1], 0.7, 1e-5);
  EXPECT_NEAR(out->GetPoint(1)[2], 0.25, 1e-5);
  // Vectors and normals come through unchanged, in keeping with the zero derivative below.
  EXPECT_EQ(vout->GetTuple3(1)[2], 6);
  EXPECT_EQ(nout->GetTuple3(1)[1], 1);
  EXPECT_EQ(t->ProgressCount, 2u);

  // The derivative is reported as zero.
  double p[3] = {0, 0.4, 0.3}, q[3], d[3][3];
  t->InternalTransformDerivative(p, q, d);
  for (auto& row : d)
    for (double v : row)
      EXPECT_EQ(v, 0);
}

TEST(UnrollTransform, NoSearchWithoutIterationsOrTolerance)
{
  // One iteration, a tolerance as long as the whole range, and a tolerance that is not a number
  // each rule out the search. The position along then stays exactly 0, where a search would give
  // about 0.3.
  for (auto [maxIter, tolerance] : {std::pair{1, 1e-5}, std::pair{100, 1.0}, std::pair{100, std::nan("")}})
  {
    vtkNew<vtkBladeUnrollTransform> t;
    straightPassage(t);
    t->SetMaxIter(maxIter);
    t->SetTolerance(tolerance);
    double p[3] = {0, 0.4, 0.3}, out[3];
    t->InternalTransformPoint(p, out);
    EXPECT_EQ(out[1], 0) << maxIter << " " << tolerance;
  }
}

namespace
{
// A curved profile of the given node count (node `repeated` twice), with its arc lengths.
std::vector<NodeData> profile(double r0, double bulge, int nodes, int repeated = -1)
{
  // Needs at least two nodes, as s is divided by nodes - 1. The axial position runs from 0 to 1.1
  // and the radius swings by bulge at mid length.
  std::vector<NodeData> p;
  double length = 0;
  for (int i = 0; i < nodes; ++i)
  {
    const double s = double(i) / double(nodes - 1);
    NodeData n{s + 0.1 * s * s, r0 + bulge * std::sin(pi * s), 0};
    if (i > 0)
      length += std::hypot(n.radial - p.back().radial, n.axial - p.back().axial);
    // Lengths are sums of straight chords, in step with the linear interpolation between nodes.
    n.length = length;
    p.push_back(n);
    // The copy has the same length as its twin, which makes a segment of length zero. The default
    // of -1 matches no node.
    if (i == repeated)
      p.push_back(n);
  }
  return p;
}
} // namespace

TEST(UnrollTransform, TabulatedCrossbarsMapExactlyAsTheSearch)
{
  // Curved hub and shroud of unequal node counts, so that crossbars turn along the passage.
  vtkNew<vtkBladeUnrollTransform> t;
  meridional::MeridionalContour& c = t->GetContour()->Contour();
  c.HubProfile = profile(0.2, 0.05, 337);
  c.ShroudProfile = profile(0.6, -0.08, 1000);
  c.HubLength = c.HubProfile.back().length;
  c.ShroudLength = c.ShroudProfile.back().length;
  std::vector<std::array<double, 3>> points;
  for (int i = 0; i <= 60; ++i)
    for (int j = 0; j <= 40; ++j)
    {
      // The grid reaches a little past both ends and both walls, and the angle varies so that the
      // radius comes from x and y together.
      const double a = -0.05 + 1.2 * i / 60.0, r = 0.18 + 0.45 * j / 40.0, angle = 0.37 * i - 0.11 * j;
      points.push_back({r * std::cos(angle), r * std::sin(angle), a});
    }
  for (double tolerance : {1e-5, 1e-8, 1e-12})
  {
    // No table exists at this point: none was made before the first round, and later rounds start
    // after ReleaseCrossbars. These results are therefore those of the plain search.
    std::vector<std::array<double, 3>> searched;
    for (const auto& p : points)
    {
      std::array<double, 3> q;
      t->MapPoint(p.data(), q.data(), tolerance);
      searched.push_back(q);
    }
    t->PrepareCrossbars();
    for (std::size_t i = 0; i < points.size(); ++i)
    {
      double q[3];
      t->MapPoint(points[i].data(), q, tolerance);
      // Equality is exact, since the table is meant to save work and not to change a single
      // result.
      for (int k = 0; k < 3; ++k)
        ASSERT_EQ(q[k], searched[i][k]) << "tolerance " << tolerance << ", point " << i << ", component " << k;
    }
    // Changed profiles are not mapped through a table made for the old ones.
    c.ShroudProfile.pop_back();
    // The table is still held while the shroud loses its last node. The first mapping below runs
    // with that stale table present, the second after its release, and both must agree.
    c.ShroudLength = c.ShroudProfile.back().length;
    double q[3], r[3];
    t->MapPoint(points[5].data(), q, tolerance);
    t->ReleaseCrossbars();
    t->MapPoint(points[5].data(), r, tolerance);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(q[k], r[k]);
    // Restores the full shroud for the next tolerance.
    c.ShroudProfile = profile(0.6, -0.08, 1000);
    c.ShroudLength = c.ShroudProfile.back().length;
  }
}

TEST(UnrollTransform, BatchedMappingGivesTheBitsOfMapPoint)
{
  // Curved profiles of unequal node counts with a repeated node; points inside, outside, on the
  // nodes, on tabulated crossbars and a hair beside them.
  vtkNew<vtkBladeUnrollTransform> t;
  meridional::MeridionalContour& c = t->GetContour()->Contour();
  // The repeated nodes give 8 hub and 301 shroud nodes, each profile with one segment of length
  // zero.
  c.HubProfile = profile(0.2, 0.05, 7, 3);
  c.ShroudProfile = profile(0.6, -0.08, 300, 100);
  c.HubLength = c.HubProfile.back().length;
  c.ShroudLength = c.ShroudProfile.back().length;
  c.FullContour = c.HubProfile;
  // Hub forwards, then shroud backwards, to close the loop.
  c.FullContour.insert(c.FullContour.end(), c.ShroudProfile.rbegin(), c.ShroudProfile.rend());
  c.ContourPolygon = vtkSmartPointer<vtkPolygon>::New();
  vtkPoints* polygon = c.ContourPolygon->GetPoints();
  polygon->SetDataTypeToDouble();
  for (const NodeData& n : c.FullContour)
    polygon->InsertNextPoint(n.radial, n.axial, 0);
  polygon->GetBounds(c.ContourBounds);

  std::vector<double> points;
  auto add = [&](double r, double a, double angle) {
    points.insert(points.end(), {r * std::cos(angle), r * std::sin(angle), a});
  };
  for (int i = 0; i <= 40; ++i)
    for (int j = 0; j <= 30; ++j)
      add(0.15 + 0.5 * j / 30.0, -0.1 + 1.3 * i / 40.0, 0.37 * i - 0.11 * j);
  for (const auto* p : {&c.HubProfile, &c.ShroudProfile})
    for (const NodeData& n : *p)
      add(n.radial, n.axial, 1.0);
  // Fractions with a power of two below the line are the midpoints that halving reaches: 0.5
  // first, 1 / 65536 at the 16th step.
  for (double s : {0.5, 0.25, 0.125, 1.0 / 65536, 3.0 / 65536, 1 - 1.0 / 65536})
  {
    double hr, ha, sr, sa;
    t->InterpolatePolyLine(c.HubProfile, s * c.HubLength, hr, ha);
    t->InterpolatePolyLine(c.ShroudProfile, s * c.ShroudLength, sr, sa);
    // The vector (-(sa - ha), sr - hr) is square to the crossbar and as long as it, so a point
    // lies off times the crossbar's length beside it.
    for (double w : {0.0, 0.3, 0.5, 1.0})
      for (double off : {0.0, 1e-9, -1e-9, 1e-6, -1e-6})
        add(hr + w * (sr - hr) - off * (sa - ha), ha + w * (sa - ha) + off * (sr - hr), -0.5);
    // About one tolerance away, where the test of the distance is close.
    const double len = std::hypot(sr - hr, sa - ha);
    for (double tolerance : {1e-5, 1e-8, 1e-12})
      for (double f : {1 - 1e-5, 1 - 1e-9, 1 - 1e-13, 1.0, 1 + 1e-13, 1 + 1e-9, 1 + 1e-5})
      {
        // Dividing by the length makes the distance exactly tolerance * f up to rounding, so f
        // steps closely across the limit from both sides.
        const double off = tolerance * f / len;
        add(hr + 0.4 * (sr - hr) - off * (sa - ha), ha + 0.4 * (sa - ha) + off * (sr - hr), -0.5);
      }
  }
  // A radius that is not a number must take the same path in single and batched mapping.
  add(std::nan(""), 0.5, 0.0);

  struct Setting
  {
    int snap, normalize, maxIter;
  };
  // Nine halvings reach only 1 / 512, far coarser than the tolerances, so the last setting also
  // covers searches that stop at the iteration limit.
  for (const Setting& s : {Setting{1, 1, 100}, Setting{0, 1, 100}, Setting{1, 0, 100}, Setting{1, 1, 9}})
    for (double tolerance : {1e-5, 1e-8, 1e-12})
    {
      t->SetSnapExternalPoints(s.snap);
      t->SetNormalize(s.normalize);
      t->SetMaxIter(s.maxIter);
      const std::size_t n = points.size() / 3;
      std::vector<double> searched(points.size()), single(points.size()), batched(points.size());
      // Drops the table of the previous round, so that the first pass searches without one.
      t->ReleaseCrossbars();
      for (std::size_t i = 0; i < n; ++i)
        t->MapPoint(&points[3 * i], &searched[3 * i], tolerance);
      t->PrepareCrossbars();
      for (std::size_t i = 0; i < n; ++i)
        t->MapPoint(&points[3 * i], &single[3 * i], tolerance);
      // Batches of every size up to well over the lanes side by side.
      for (std::size_t first = 0, size = 0; first < n; first += size)
      {
        // Sizes follow from the position: 0, 1, 2, 4, 8 and 16 at the start, then 32 % 23 = 9, and
        // at most 22.
        size = std::min(n - first, first % 23);
        t->MapPoints(&points[3 * first], &batched[3 * first], size, tolerance);
        // An empty batch is tried first, then one point is mapped so that the loop moves on.
        if (size == 0)
          size = 1, t->MapPoints(&points[3 * first], &batched[3 * first], 1, tolerance);
      }
      for (std::size_t i = 0; i < points.size(); ++i)
      {
        // Bytes are compared because a NaN is unequal to itself and 0 equals -0, which would hide
        // or invent differences.
        ASSERT_EQ(std::memcmp(&searched[i], &single[i], sizeof(double)), 0)
          << "tolerance " << tolerance << ", snap " << s.snap << ", point " << i / 3 << ", component " << i % 3;
        ASSERT_EQ(std::memcmp(&batched[i], &single[i], sizeof(double)), 0)
          << "tolerance " << tolerance << ", snap " << s.snap << ", normalize " << s.normalize << ", maxIter "
          << s.maxIter << ", point " << i / 3 << ", component " << i % 3;
      }
    }
}

TEST(UnrollTransform, PointTransformMapsAsMapPoint)
{
  // TransformPoints maps in batches; float and double points alike.
  vtkNew<vtkBladeUnrollTransform> t;
  straightPassage(t, 1.5);
  t->PrepareCrossbars();
  for (int type : {VTK_DOUBLE, VTK_FLOAT})
  {
    vtkNew<vtkPoints> in, out;
    in->SetDataType(type);
    for (int i = 0; i < 1000; ++i)
      in->InsertNextPoint(0.3 + 0.2 * std::sin(i), 0.1 * std::cos(3 * i), 1.2 * (i % 37) / 36.0 - 0.1);
    out->SetDataType(type);
    t->TransformPoints(in, out);
    ASSERT_EQ(out->GetNumberOfPoints(), 1000);
    for (vtkIdType i = 0; i < 1000; ++i)
    {
      // The point is read back from the stored array, so for floats MapPoint starts from the same
      // rounded input as the batch.
      double p[3], q[3], got[3];
      in->GetPoint(i, p);
      t->MapPoint(p, q, t->GetTolerance());
      out->GetPoint(i, got);
      // Float output must be the double result rounded once, at the end.
      for (int k = 0; k < 3; ++k)
        ASSERT_EQ(got[k], type == VTK_FLOAT ? double(float(q[k])) : q[k]) << "type " << type << ", point " << i;
    }
  }
}
