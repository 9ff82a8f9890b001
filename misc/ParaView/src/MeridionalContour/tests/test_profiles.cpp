// Hub and shroud profiles of passages made in the test, and the auxiliary contour operations.
#include "MeridionalContour.hpp"
#include "Passages.hpp"

#include <gtest/gtest.h>

#include <vtkPolyData.h>
#include <vtkPolygon.h>
#include <vtkUnstructuredGrid.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace meridional;

namespace
{
// Collects the messages a contour reports through its ReportError callback, in order of arrival,
// so that a test can check both their text and their number.
struct Recorder
{
  std::vector<std::string> errors;
  // The lambda keeps a pointer to this recorder, so the recorder must stay alive and at the same
  // address for as long as the contour may report.
  void attach(MeridionalContour& c)
  {
    c.ReportError = [this](const std::string& e) { errors.push_back(e); };
  }
};

std::string slurp(const char* name)
{
  // A file that cannot be opened yields an empty string here, not an exception, and an empty
  // string fails the header check on the hub file.
  std::ifstream in(name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Gives the largest distance of a point from the wall's radius, inwards or outwards. An empty
// profile gives 0, which would pass every limit, so the callers assert the profile's size first.
double maxDeviation(const std::vector<NodeData>& p, double radius)
{
  double d = 0;
  for (const NodeData& n : p)
    d = std::max(d, std::fabs(n.radial - radius));
  return d;
}
} // namespace

TEST(Profiles, PatchPathOfAnAxialPassage)
{
  auto hub = passages::cylinder(1.0, 0.0, 1.0);
  auto shroud = passages::cylinder(2.0, 0.0, 1.0);
  MeridionalContour c;
  Recorder rec;
  rec.attach(c);
  // googletest holds one stdout capture at a time, so this one has to be read back before the next
  // begins.
  testing::internal::CaptureStdout();
  ASSERT_TRUE(c.ExtractPatchProfiles(nullptr, 100, 0.0, hub, shroud));
  const std::string out = testing::internal::GetCapturedStdout();
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(rec.errors.empty()) << rec.errors.front();
  EXPECT_NE(out.find("Sampling grid has 109 x 109 faces."), std::string::npos);
  // Straight walls keep few points (radii off by rounding may step a pixel); the hub starts at the inlet.
  ASSERT_GE(c.HubProfile.size(), 2u);
  ASSERT_GE(c.ShroudProfile.size(), 2u);
  // Each wall is about 100 pixels long, so 16 points for both show that points along a straight
  // run are dropped.
  EXPECT_LE(c.HubProfile.size() + c.ShroudProfile.size(), 16u);
  EXPECT_LT(maxDeviation(c.HubProfile, 1.0), 0.011);
  EXPECT_LT(maxDeviation(c.ShroudProfile, 2.0), 0.011);
  // Ends within two pixels (0.0101 each) of the walls' ends.
  EXPECT_NEAR(c.HubProfile.front().axial, 0.0, 0.021);
  EXPECT_NEAR(c.HubProfile.back().axial, 1.0, 0.021);
  EXPECT_NEAR(c.ShroudProfile.front().axial, 0.0, 0.021);
  EXPECT_EQ(c.HubProfile.front().length, 0.0);
  // Both ends may be two pixels off: 4 x 0.0101 = 0.0404, hence the limit of 0.041.
  EXPECT_NEAR(c.HubLength, 1.0, 0.041);
  EXPECT_NEAR(c.ShroudLength, 1.0, 0.041);
  // Full contour: hub start, hub end, shroud end, shroud start.
  const std::size_t nh = c.HubProfile.size();
  // The hub points come first in their own order and the shroud points follow reversed, so index
  // nh is the shroud's outlet end and the last point its inlet end. The first point is not
  // repeated to close the loop.
  ASSERT_EQ(c.FullContour.size(), nh + c.ShroudProfile.size());
  EXPECT_NEAR(c.FullContour[nh].radial, 2.0, 0.011);
  EXPECT_NEAR(c.FullContour[nh].axial, 1.0, 0.021);
  EXPECT_EQ(c.FullContour.back().axial, c.ShroudProfile.front().axial);
  ASSERT_TRUE(c.ContourPolygon);
  EXPECT_EQ(c.ContourPolygon->GetPoints()->GetNumberOfPoints(), vtkIdType(c.FullContour.size()));
  // Entry 0 is the lowest radius, the hub's 1.0. Entry 3 is the upper axial end, also 1.0; the
  // outer radius would be 2.0.
  EXPECT_NEAR(c.ContourBounds[0], 1.0, 0.011);
  EXPECT_NEAR(c.ContourBounds[3], 1.0, 0.011);
  // The profile files are written whatever DebugOutput says; no plot is.
  const std::string hubFile = slurp("hub-contour.txt");
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(hubFile.rfind("# rad\tax\n", 0), 0u);
  EXPECT_FALSE(std::ifstream("1-shroud-plotted.txt").good());
}

TEST(Profiles, ShroudEndsPairedWithTheHubsWhateverTheirOrder)
{
  // A shroud running the other way round (points numbered from the outlet) still pairs
  // inlet with inlet: the connecting lines do not cross.
  auto hub = passages::cylinder(1.0, 0.0, 1.0);
  auto shroud = passages::cylinder(2.0, 1.0, 0.0);
  MeridionalContour c;
  testing::internal::CaptureStdout();
  ASSERT_TRUE(c.ExtractPatchProfiles(nullptr, 100, 0.0, hub, shroud));
  testing::internal::GetCapturedStdout();
  ASSERT_GE(c.ShroudProfile.size(), 2u);
  // Paired by point number alone, the shroud would start at axial 1.0 and the hub at 0.0, far
  // beyond the one pixel allowed.
  EXPECT_NEAR(c.ShroudProfile.front().axial, c.HubProfile.front().axial, 0.011);
}

TEST(Profiles, ResolutionAndGridGuards)
{
  auto hub = passages::cylinder(1.0, 0.0, 1.0);
  auto shroud = passages::cylinder(2.0, 0.0, 1.0);
  MeridionalContour c;
  Recorder rec;
  rec.attach(c);
  testing::internal::CaptureStdout();
  // 10 is the lowest resolution accepted and 9 the highest refused. This run also fills the hub
  // profile whose size the refused calls below must leave alone.
  ASSERT_TRUE(c.ExtractPatchProfiles(nullptr, 10, 0.0, hub, shroud));
  const auto hubBefore = c.HubProfile.size();
  EXPECT_FALSE(c.ExtractPatchProfiles(nullptr, 9, 0.0, hub, shroud));
  // A disc has no axial extent; a wall without edges draws nothing.
  auto disc = passages::disc(1.0, 2.0, 0.5);
  EXPECT_FALSE(c.ExtractPatchProfiles(nullptr, 100, 0.0, disc, disc));
  // The points still give the shroud a bounding box, so this call gets past the extent checks and
  // fails only because nothing is drawn.
  auto dots = passages::pointsOnly(shroud);
  EXPECT_FALSE(c.ExtractPatchProfiles(nullptr, 100, 0.0, hub, dots));
  vtkNew<vtkPolyData> empty;
  EXPECT_FALSE(c.ExtractPatchProfiles(nullptr, 100, 0.0, empty, shroud));
  // With neither patch given the call turns to the volume mesh, which is null as well, hence the
  // last message.
  EXPECT_FALSE(c.ExtractPatchProfiles(nullptr, 100, 0.0, nullptr, nullptr));
  testing::internal::GetCapturedStdout();
  // The five refused calls leave one message each, in call order, and the accepted first run
  // leaves none.
  ASSERT_EQ(rec.errors.size(), 5u);
  EXPECT_EQ(rec.errors[0], "Please raise the number of samples to at least 10.");
  EXPECT_NE(rec.errors[1].find("no extent along the axis"), std::string::npos) << rec.errors[1];
  EXPECT_EQ(rec.errors[2], "The shroud patch draws no pixel of the sampling grid.");
  EXPECT_EQ(rec.errors[3], "Unable to retrieve hub bounding box");
  EXPECT_EQ(rec.errors[4], "Unable to retrieve volume mesh bounding box");
  EXPECT_EQ(c.HubProfile.size(), hubBefore);
}

TEST(Profiles, AFlatPassageStillGetsTwoRadialSamples)
{
  // Radial extent far below 1/resolution of the axial one.
  auto hub = passages::cylinder(1.0, 0.0, 1.0);
  // The gap of 0.0005 is far smaller than the axial spacing of 1/99, about 0.0101. Two radial
  // samples make one interval, and the printed count is 10 higher: 1 + 10 = 11, just as 99 + 10 =
  // 109 along the axis.
  auto shroud = passages::cylinder(1.0005, 0.0, 1.0);
  MeridionalContour c;
  testing::internal::CaptureStdout();
  // The result is left unchecked because this test is only about the printed grid size.
  c.ExtractPatchProfiles(nullptr, 100, 0.0, hub, shroud);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Sampling grid has 11 x 109 faces."), std::string::npos);
}

TEST(Profiles, VolumePathRunsLikeThePatchPath)
{
  auto volume = passages::annulus(1.0, 2.0, 0.0, 1.0);
  MeridionalContour c;
  Recorder rec;
  rec.attach(c);
  testing::internal::CaptureStdout();
  // Null patches together with a volume select the volume path; the limits of 0.02 below are about
  // two pixels.
  ASSERT_TRUE(c.ExtractPatchProfiles(volume, 100, 0.0, nullptr, nullptr));
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(rec.errors.empty()) << rec.errors.front();
  ASSERT_GE(c.HubProfile.size(), 2u);
  ASSERT_GE(c.ShroudProfile.size(), 2u);
  EXPECT_LT(maxDeviation(c.HubProfile, 1.0), 0.02);
  EXPECT_LT(maxDeviation(c.ShroudProfile, 2.0), 0.02);
  // Both from the inlet, arc lengths from 0.
  EXPECT_LT(c.HubProfile.front().axial, c.HubProfile.back().axial);
  EXPECT_LT(c.ShroudProfile.front().axial, c.ShroudProfile.back().axial);
  EXPECT_EQ(c.HubProfile.front().length, 0.0);
  EXPECT_EQ(c.ShroudProfile.front().length, 0.0);
  EXPECT_NEAR(c.HubLength, 1.0, 0.03);
  EXPECT_NEAR(c.ShroudLength, 1.0, 0.03);
}

TEST(Profiles, CircMeanVolumePathClipsAtTheInnerRadius)
{
  auto volume = passages::annulus(1.0, 2.0, 0.0, 1.0);
  MeridionalContour c(ContourOptions::circMean());
  double rMin, rMax, aMin, aMax;
  // Before any extraction the box is inverted, each minimum above its maximum, so an empty contour
  // cannot be mistaken for a real extent.
  c.FullContourBoundingBox(rMin, rMax, aMin, aMax);
  EXPECT_EQ(rMin, 1e30);
  EXPECT_EQ(rMax, -1e30);
  EXPECT_EQ(aMin, 1e30);
  EXPECT_EQ(aMax, -1e30);
  testing::internal::CaptureStdout();
  // The clipping radius 1.5 lies between the walls at 1.0 and 2.0, so the lowest radius must move
  // from 1.0 to 1.5 while the other three bounds stay.
  ASSERT_TRUE(c.ExtractPatchProfiles(volume, 100, 1.5, nullptr, nullptr));
  const std::string out = testing::internal::GetCapturedStdout();
  c.FullContourBoundingBox(rMin, rMax, aMin, aMax);
  EXPECT_NEAR(rMin, 1.5, 0.02);
  EXPECT_NEAR(rMax, 2.0, 0.02);
  EXPECT_NEAR(aMin, 0.0, 0.02);
  EXPECT_NEAR(aMax, 1.0, 0.02);
  // No header, axial first.
  const std::string hub = slurp("hub-contour.txt");
  EXPECT_NE(hub.substr(0, 1), "#");
  // The axial range ends at 1.0, so a second number near 1.5 can only be the radius; swapped
  // columns would fail.
  std::istringstream first(hub);
  double a, r;
  first >> a >> r;
  EXPECT_NEAR(r, 1.5, 0.02);
}

TEST(Profiles, CircMeanPatchPath)
{
  // Shroud numbered from the outlet: both profiles still start at the inlet.
  auto hub = passages::cylinder(1.0, 0.0, 1.0);
  auto shroud = passages::cylinder(2.0, 1.0, 0.0);
  MeridionalContour c(ContourOptions::circMean());
  testing::internal::CaptureStdout();
  // The clipping radius equals the hub's, so the radial range is still expected to run from 1.0 to
  // 2.0.
  ASSERT_TRUE(c.ExtractPatchProfiles(nullptr, 100, 1.0, hub, shroud));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("of the clipping cylinder."), std::string::npos);
  ASSERT_GE(c.HubProfile.size(), 2u);
  ASSERT_GE(c.ShroudProfile.size(), 2u);
  EXPECT_LT(c.HubProfile.front().axial, c.HubProfile.back().axial);
  EXPECT_LT(c.ShroudProfile.front().axial, c.ShroudProfile.back().axial);
  EXPECT_LT(maxDeviation(c.ShroudProfile, 2.0), 0.011);
  double rMin, rMax, aMin, aMax;
  c.FullContourBoundingBox(rMin, rMax, aMin, aMax);
  EXPECT_NEAR(rMin, 1.0, 0.02);
  EXPECT_NEAR(rMax, 2.0, 0.02);
  EXPECT_NEAR(aMax - aMin, 1.0, 0.03);
}

TEST(Profiles, CircMeanContourReachesTheAxis)
{
  // A solid cylinder around the axis: its end discs cross the axis and the contour closes along r = 0.
  auto volume = passages::annulus(0.0, 1.0, 0.0, 2.0);
  MeridionalContour c(ContourOptions::circMean());
  testing::internal::CaptureStdout();
  ASSERT_TRUE(c.ExtractPatchProfiles(volume, 100, 0.0, nullptr, nullptr));
  testing::internal::GetCapturedStdout();
  double rMin, rMax, aMin, aMax;
  c.FullContourBoundingBox(rMin, rMax, aMin, aMax);
  EXPECT_LT(rMin, 0.03);
  EXPECT_NEAR(rMax, 1.0, 0.03);
  EXPECT_NEAR(aMax - aMin, 2.0, 0.05);
}

TEST(SplitContour, FourCornersGiveHubAndShroud)
{
  MeridionalContour c;
  Recorder rec;
  rec.attach(c);
  // A rectangle walked inlet hub -> outlet hub -> outlet shroud -> inlet shroud, with mid points.
  c.FullContour = {{0, 1, 0}, {0.5, 1, 0}, {1, 1, 0}, {1, 1.5, 0}, {1, 2, 0}, {0.5, 2, 0}, {0, 2, 0}, {0, 1.5, 0}};
  testing::internal::CaptureStdout();
  // SplitContour works on the public FullContour, so no extraction is needed first. Of the eight
  // points, three at radius 1 become the hub and three at radius 2 the shroud; the two at 1.5 lie
  // on the inlet and outlet and go to neither.
  c.SplitContour();
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(c.HubProfile.size(), 3u);
  for (const NodeData& n : c.HubProfile)
    EXPECT_EQ(n.radial, 1.0);
  ASSERT_EQ(c.ShroudProfile.size(), 3u);
  for (const NodeData& n : c.ShroudProfile)
    EXPECT_EQ(n.radial, 2.0);

  // Three points: the error, the earlier profiles stay.
  c.FullContour = {{0, 1, 0}, {1, 1, 0}, {1, 2, 0}};
  testing::internal::CaptureStdout();
  c.SplitContour();
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(rec.errors.size(), 1u);
  EXPECT_EQ(rec.errors[0], "The meridional contour has less than four vertices!");
  EXPECT_EQ(c.HubProfile.size(), 3u);
}

TEST(Auxiliary, SortContourOrdersAShuffledLine)
{
  std::vector<NodeData> points;
  for (int i = 0; i < 20; ++i)
    points.push_back({0.1 * i, 1.0 + 0.05 * i, 0});
  points.push_back(points.front()); // a copy of the first point is dropped
  // The seed is fixed, but std::shuffle may give another order with another standard library, so
  // the checks must not depend on a particular shuffle.
  std::mt19937 gen(7);
  std::shuffle(points.begin(), points.end(), gen);
  MeridionalContour c;
  testing::internal::CaptureStdout();
  c.SortContour(points);
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(points.size(), 20u);
  // Neighbours are about 0.1118 apart, so the last point, index 19, must carry a length of about
  // 2.124. The sort must also begin at the end with axial 0.
  const double step = std::hypot(0.1, 0.05);
  for (std::size_t i = 0; i < points.size(); ++i)
  {
    EXPECT_NEAR(points[i].axial, 0.1 * double(i), 1e-12);
    EXPECT_NEAR(points[i].length, step * double(i), 1e-12);
  }
}

TEST(Auxiliary, ExtractContourCutsACylinder)
{
  auto hub = passages::cylinder(1.0, 0.0, 1.0);
  MeridionalContour c;
  std::vector<NodeData> profile;
  testing::internal::CaptureStdout();
  // Ten steps make eleven cuts. The outermost are expected at 0.01 and 0.99, which is 1 % of the
  // range inside each end.
  c.ExtractContour(hub, profile, 0.0, 1.0, 10, MIN);
  const std::string out = testing::internal::GetCapturedStdout();
  ASSERT_GE(profile.size(), 3u);
  EXPECT_NE(out.find("Cutting 1/11"), std::string::npos);
  EXPECT_NEAR(profile.front().axial, 0.01, 1e-7);
  EXPECT_NEAR(profile.back().axial, 0.99, 1e-7);
  for (std::size_t i = 0; i < profile.size(); ++i)
  {
    EXPECT_NEAR(profile[i].radial, 1.0, 0.02);
    // The strict comparison also rules out two points at the same axial position.
    if (i > 0)
      EXPECT_LT(profile[i - 1].axial, profile[i].axial);
  }
  EXPECT_EQ(MIN(1, 2), 1);
  EXPECT_EQ(MAX(1, 2), 2);
  const NodeData x{0, 1, 0}, y{1, 2, 0};
  EXPECT_TRUE(compxa(x, y));
  EXPECT_TRUE(compxr(x, y));
  // The reversed comparison equals compxr with its arguments swapped, so it sorts by falling
  // radius.
  EXPECT_EQ(compxr_rev(x, y), compxr(y, x));
  EXPECT_EQ(compxr_rev(y, x), compxr(x, y));
}

TEST(Cylinder, ValueAndGradient)
{
  const double o[3] = {0, 0, 0}, axis[3] = {0, 0, 1}, longAxis[3] = {0, 0, 2};
  const double onAxis[3] = {0, 0, 3}, p[3] = {3, 4, 1};
  double g[3];
  EXPECT_EQ(CylinderValue(o, axis, 0.5, onAxis), -0.25);
  CylinderGradient(o, axis, onAxis, g);
  EXPECT_EQ(g[0], 0);
  EXPECT_EQ(g[1], 0);
  EXPECT_EQ(g[2], 0);
  // The value is the squared distance from the axis minus the squared radius: 9 + 16 - 1 = 24,
  // with z playing no part. As the radius is squared, -5 acts like 5 and gives 25 - 25 = 0.
  EXPECT_DOUBLE_EQ(CylinderValue(o, axis, 1, p), 24);
  EXPECT_DOUBLE_EQ(CylinderValue(o, axis, -5, p), 0);
  // The gradient is twice the offset from the axis, so (3, 4) gives (6, 8) and nothing along the
  // axis.
  CylinderGradient(o, axis, p, g);
  EXPECT_DOUBLE_EQ(g[0], 6);
  EXPECT_DOUBLE_EQ(g[1], 8);
  EXPECT_DOUBLE_EQ(g[2], 0);
  // A longer axis puts the zero level at Radius / |Axis|.
  const double q[3] = {0.5, 0, 0};
  // The axis is not normalised: 0.5 x 2 = 1, and 1 - 1 = 0.
  EXPECT_DOUBLE_EQ(CylinderValue(o, longAxis, 1, q), 0);
}

// Registering during static initialisation puts the environment in place before the tests run;
// googletest then owns and deletes it. The tests read their output files by relative name, so they
// depend on the current directory.
static ::testing::Environment* const workDir = ::testing::AddGlobalTestEnvironment(new passages::TemporaryWorkDir);
