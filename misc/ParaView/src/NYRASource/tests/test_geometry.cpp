// Component geometry on the server: the patch octree, the process-wide geometry cache and the
// Components output port of the setup source.
#include "vtkNYRASource.h"
#include "vtkNYRASourceRecords.h"
#include "vtkNYRASourceRegionInfoCache.h"

#include "mesh/STLFile.hpp"

#include <vtkCommand.h>
#include <vtkCompositeDataSet.h>
#include <vtkFieldData.h>
#include <vtkInformation.h>
#include <vtkMultiBlockDataSet.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkTable.h>
#include <vtkUnsignedIntArray.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
using Octree = vtkNYRASourceRegionInfo::Octree;
using Point = DUVA::RegionMesh::Point;

// A one-region mesh with one patch: each point is one face of its own.
struct PointMesh
{
  // The region is appended before the slots at index 0 are filled. Face i lists only point i, so a
  // patch with as many faces as there are points covers each point exactly once.
  explicit PointMesh(const std::vector<Point>& points)
    : mesh("")
  {
    mesh.appendRegion({});
    mesh.points[0] = points;
    for (int i = 0; i < static_cast<int>(points.size()); ++i)
      mesh.faces[0].push_back({ i });
    DUVA::RegionMesh::Patch patch;
    patch.name = "p";
    patch.nFaces = static_cast<int>(points.size());
    mesh.patches[0].push_back(patch);
  }
  // The box is ordered x low, x high, y low, y high, z low, z high. The tree comes back without
  // points; a test fills it with InsertNewPoint or with Build.
  Octree tree(const std::array<double, 6>& box) const { return Octree(0, 0, mesh, mesh.patches[0][0], box); }
  DUVA::STLSurface mesh;
};

// The fixed seed makes the points repeat from run to run. A zScale of 0 flattens the cloud onto z
// = 0, while the random draws for x and y stay the same as for any other scale.
std::vector<Point> randomPoints(size_t n, unsigned seed, double zScale = 1)
{
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<Point> points;
  for (size_t i = 0; i < n; ++i)
    points.push_back({ unit(random), unit(random), zScale * unit(random) });
  return points;
}

// A fresh directory, removed with its contents when the program ends.
std::string tempDir()
{
  // The vector is constructed before the exit handler is registered, so the handler runs before
  // the vector is destroyed and can still read it. The handler is registered only on the first
  // call, while the list is empty. The error_code overload reports a failed removal through ec
  // instead of throwing in the handler.
  static std::vector<std::string> made;
  if (made.empty())
    std::atexit([] {
      std::error_code ec;
      for (const std::string& dir : made)
        std::filesystem::remove_all(dir, ec);
    });
  // mkdtemp replaces the X characters in place, so the pattern has to be a writable array and not
  // a pointer to a literal.
  char pattern[] = "/tmp/nyrageometry-XXXXXX";
  made.push_back(mkdtemp(pattern));
  return made.back();
}

// An ASCII STL solid of two triangles over the quad a, b, c, d.
void writeQuad(const std::string& path, const std::string& solid, const Point& a, const Point& b, const Point& c,
  const Point& d)
{
  // The stream closes when the function returns, so the text is complete on disk before a caller
  // has the file read.
  std::ofstream out(path);
  auto vertex = [&out](const Point& p) { out << "   vertex " << p[0] << " " << p[1] << " " << p[2] << "\n"; };
  out << "solid " << solid << "\n";
  // The quad is cut along the diagonal a-c and both triangles keep the same winding. One call
  // therefore gives two faces, the count that the Components test expects for the patch "wall".
  for (const auto& tri : { std::array<Point, 3>{ a, b, c }, std::array<Point, 3>{ a, c, d } })
  {
    out << " facet normal 0 0 0\n  outer loop\n";
    for (const Point& p : tri)
      vertex(p);
    out << "  endloop\n endfacet\n";
  }
  out << "endsolid " << solid << "\n";
}

// A directory with the patch "wall" over x 1..3, y -1..1, z 0..5 and the patch "top" at z 5.
std::string stlDirectory()
{
  // Each call makes its own directory, so two calls give equal geometry under different paths,
  // which the cache tests use as different keys. The wall is slanted: z rises from 0 at y = -1 to
  // 5 at y = 1.
  const std::string dir = tempDir();
  writeQuad(dir + "/wall.stl", "wall", { 1, -1, 0 }, { 3, -1, 0 }, { 3, 1, 5 }, { 1, 1, 5 });
  writeQuad(dir + "/top.stl", "top", { 1, -1, 5 }, { 2, -1, 5 }, { 2, 1, 5 }, { 1, 1, 5 });
  return dir;
}

// Puts the arguments into the order of RefreshGeometryCache: axis, origin, source, path, region.
// The defaults are the z axis through the zero point and the empty region name.
void refresh(vtkNYRASourceRegionInfo* record, int source, const std::string& path, const char* region = "",
  Point axis = { 0, 0, 1 }, Point origin = { 0, 0, 0 })
{
  record->RefreshGeometryCache(
    axis[0], axis[1], axis[2], origin[0], origin[1], origin[2], source, path.c_str(), region);
}

// Copies the values, so that a box kept by a test does not follow a later recalculation and
// EXPECT_EQ compares numbers instead of addresses.
std::vector<double> box(vtkNYRASourceRegionInfo* record)
{
  const double* b = record->GetCachedBoundingBox();
  return { b[0], b[1], b[2], b[3], b[4], b[5] };
}

// The order is lowest axial position, highest axial position, largest radius.
std::vector<double> cylinder(vtkNYRASourceRegionInfo* record)
{
  const double* c = record->GetCachedBoundingCyl();
  return { c[0], c[1], c[2] };
}

// Inside-out limits, low above high, are what a search over no points leaves behind. They differ
// from the zeros that an empty path gives, so the tests can tell the two states apart. The radius
// starts at 0 because a distance cannot be smaller.
const std::vector<double> sentinelBox{ 1e30, -1e30, 1e30, -1e30, 1e30, -1e30 };
const std::vector<double> sentinelCylinder{ 1e30, -1e30, 0 };

// Collects the texts of ErrorEvent in the order of their arrival. While an observer for that event
// is attached, VTK passes the message to it instead of printing it.
struct ErrorLog : vtkCommand
{
  // The new object starts with a reference count of one, which vtkNew takes over.
  static ErrorLog* New() { return new ErrorLog; }
  void Execute(vtkObject*, unsigned long, void* data) override
  {
    this->messages.push_back(data ? static_cast<const char*>(data) : "");
  }
  std::vector<std::string> messages;
};
}

TEST(Octree, HundredPointsStayInTheRootTheNextSplitsIt)
{
  // The mesh has one point more than the root may hold. Index 100 is kept back, so that it can be
  // inserted after the split as a point that is really new.
  PointMesh m(randomPoints(101, 1));
  Octree tree = m.tree({ 0, 1, 0, 1, 0, 1 });
  for (int i = 0; i < 100; ++i)
    tree.InsertNewPoint(i);
  EXPECT_FALSE(tree.IsSplit());
  EXPECT_EQ(tree.GetPoints().size(), 100u);
  tree.InsertNewPoint(7); // already held: the root splits all the same
  ASSERT_TRUE(tree.IsSplit());
  EXPECT_TRUE(tree.GetPoints().empty());
  for (int k = 0; k < 8; ++k)
  {
    ASSERT_TRUE(tree.GetChild(k));
    EXPECT_EQ(tree.GetChild(k)->GetDepth(), 1);
  }
  // The repeated index 7 caused the split but is not counted twice: the children together still
  // hold the indices 0 to 99.
  EXPECT_EQ(tree.CountPoints(), 100u);
  tree.InsertNewPoint(100);
  EXPECT_EQ(tree.CountPoints(), 101u);
  // Child 6 is the lower octant in every axis, child 0 the upper one.
  EXPECT_EQ(tree.GetChild(6)->GetBox()[2], 0.5);
  // Entry 0 is the lower x bound; child 0 starts at the middle of the root's range 0..1.
  EXPECT_EQ(tree.GetChild(0)->GetBox()[0], 0.5);
}

TEST(Octree, NeverDropsAPoint)
{
  struct Case
  {
    const char* what;
    std::vector<Point> points;
    std::array<double, 6> box;
    bool split;
  };
  // There are three times as many points as the root's limit, but the box has no extent, so
  // splitting could not separate them. The root has to keep them all.
  std::vector<Point> same(300, Point{ 0.5, 0.5, 0.5 });
  // 2000 points crowded into a corner: the leaves at depth 5 must grow.
  std::vector<Point> crowded = randomPoints(2000, 3);
  // The points now lie within 0..0.001 on each axis. Halving the unit box five times gives cells
  // 1/32 = 0.03125 wide, so all 2000 points still share one cell at that depth.
  for (Point& p : crowded)
    for (double& x : p)
      x *= 1e-3;
  const Case cases[] = {
    { "in the plane z = 0.25", randomPoints(1000, 2, 0), { 0, 1, 0, 1, 0.25, 0.25 }, true },
    { "all in one place", same, { 0.5, 0.5, 0.5, 0.5, 0.5, 0.5 }, false },
    { "crowded into one corner", crowded, { 0, 1, 0, 1, 0, 1 }, true },
  };
  for (const Case& c : cases)
  {
    std::vector<Point> points = c.points;
    // The case is recognised by the word "plane" in its label. Its points were made with z = 0 and
    // are moved here to 0.25, the only z its flat box contains; a label without that word would
    // leave them outside the box.
    if (std::string(c.what).find("plane") != std::string::npos)
      for (Point& p : points)
        p[2] = 0.25;
    PointMesh m(points);
    Octree tree = m.tree(c.box);
    tree.Build();
    // What is counted are point indices and not positions, so the 300 coincident points count as
    // 300.
    std::set<int> distinct;
    for (size_t i = 0; i < points.size(); ++i)
      distinct.insert(static_cast<int>(i));
    EXPECT_EQ(tree.CountPoints(), distinct.size()) << c.what;
    EXPECT_EQ(tree.IsSplit(), c.split) << c.what;
    EXPECT_LE(tree.CountDepth(), 5) << c.what;
    // The searches see every point.
    double best = -1e30;
    // The direction (1, 1, 0) is passed without being scaled to length one, so the largest
    // component along it is simply the largest x + y.
    for (const Point& p : points)
      best = std::max(best, p[0] + p[1]);
    EXPECT_DOUBLE_EQ(tree.GetLargestAxialComponent(0, 0, 0, 1, 1, 0), best) << c.what;
  }
}

TEST(Octree, SearchesAreExact)
{
  // Seen from the origin (1, 0, 0), the points lie at -1 and +1 along x. Both directions therefore
  // give 1, and so does the distance from a z axis through that origin.
  PointMesh two({ { 0, 0, 0 }, { 2, 0, 0 } });
  Octree small = two.tree({ 0, 2, 0, 0, 0, 0 });
  small.Build();
  EXPECT_DOUBLE_EQ(small.GetLargestAxialComponent(1, 0, 0, 1, 0, 0), 1);
  EXPECT_DOUBLE_EQ(small.GetLargestAxialComponent(1, 0, 0, -1, 0, 0), 1);
  EXPECT_DOUBLE_EQ(small.GetLargestRadialComponent(1, 0, 0, 0, 0, 1), 1);

  // Without points the searches return their starting values, the same ones the scan further down
  // begins with.
  PointMesh none({});
  Octree empty = none.tree({ 0, 1, 0, 1, 0, 1 });
  empty.Build();
  EXPECT_EQ(empty.GetLargestAxialComponent(0, 0, 0, 1, 0, 0), -1e30);
  EXPECT_EQ(empty.GetLargestRadialComponent(0, 0, 0, 0, 0, 1), 0);

  // Branch and bound against a scan of every point, for directions all round.
  const std::vector<Point> points = randomPoints(5000, 4);
  // 5000 even points leave about 625 in each octant of the root, well above 100, so the octants
  // split again and the searches have several levels to skip or enter.
  PointMesh many(points);
  Octree tree = many.tree({ 0, 1, 0, 1, 0, 1 });
  tree.Build();
  EXPECT_GE(tree.CountDepth(), 2);
  std::mt19937 random(5);
  std::normal_distribution<double> gauss;
  for (int trial = 0; trial < 50; ++trial)
  {
    // Three normal variates scaled to length one favour no direction.
    Point d{ gauss(random), gauss(random), gauss(random) };
    const double n = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    for (double& x : d)
      x /= n;
    // The origin may fall outside the unit box as well as inside it, so the bounds are tested from
    // both sides.
    const Point o{ gauss(random), gauss(random), gauss(random) };
    double axial = -1e30, radial = 0;
    for (const Point& p : points)
    {
      axial = std::max(axial, Octree::Ax(p[0], p[1], p[2], o[0], o[1], o[2], d[0], d[1], d[2]));
      // Rd gives the squared distance from the axis, hence the root here;
      // GetLargestRadialComponent returns the distance itself.
      radial = std::max(radial, std::sqrt(Octree::Rd(p[0], p[1], p[2], o[0], o[1], o[2], d[0], d[1], d[2])));
    }
    EXPECT_DOUBLE_EQ(tree.GetLargestAxialComponent(o[0], o[1], o[2], d[0], d[1], d[2]), axial);
    EXPECT_DOUBLE_EQ(tree.GetLargestRadialComponent(o[0], o[1], o[2], d[0], d[1], d[2]), radial);
  }
}

TEST(GeometryCache, RecordsShareOneEntryAndReleaseIt)
{
  const std::string dir = stlDirectory(), other = stlDirectory();
  vtkNew<vtkNYRASourceRegionInfo> a, b;
  // The first refresh creates the entry and the second joins it, which shows as two users and one
  // mesh pointer. A result of -1 from GetCacheUsers means that there is no entry at all.
  refresh(a, 0, dir);
  refresh(b, 0, dir);
  EXPECT_EQ(vtkNYRASourceRegionInfo::GetCacheUsers(0, dir), 2);
  EXPECT_EQ(a->GetCachedGeometryMesh(), b->GetCachedGeometryMesh());
  EXPECT_EQ(vtkNYRASourceRegionInfo::GetCacheUsers(1, dir), -1) << "the key is source and path";
  // Refreshing with another path gives up the old entry as part of the move; the caller does not
  // release it separately.
  refresh(a, 0, other);
  EXPECT_EQ(vtkNYRASourceRegionInfo::GetCacheUsers(0, dir), 1);
  refresh(b, 0, other);
  EXPECT_EQ(vtkNYRASourceRegionInfo::GetCacheUsers(0, dir), -1) << "the last user moved away";
  EXPECT_EQ(vtkNYRASourceRegionInfo::GetCacheUsers(0, other), 2);

  // A destroyed record is no user any more.
  vtkNYRASourceRegionInfo* c = vtkNYRASourceRegionInfo::New();
  refresh(c, 0, other);
  EXPECT_EQ(vtkNYRASourceRegionInfo::GetCacheUsers(0, other), 3);
  // The share is taken before the record is deleted, so it can show later that removing the entry
  // does not destroy a mesh somebody still holds.
  const std::shared_ptr<DUVA::RegionMesh> held = c->GetCachedGeometryMesh();
  c->Delete();
  EXPECT_EQ(vtkNYRASourceRegionInfo::GetCacheUsers(0, other), 2);
  // An empty path makes the record leave its entry without joining another. When b follows, the
  // last user is gone and the entry with it.
  refresh(a, 0, "");
  refresh(b, 0, "");
  EXPECT_EQ(vtkNYRASourceRegionInfo::GetCacheUsers(0, other), -1);
  ASSERT_TRUE(held) << "a share of the mesh outlives its entry";
  EXPECT_EQ(held->regions.size(), 1u);
}

TEST(GeometryCache, ListsBoxAndCylinder)
{
  const std::string dir = stlDirectory();
  vtkNew<vtkNYRASourceRegionInfo> r;
  r->RecalculateBoundingBox("wall", 0, 0, 0);
  EXPECT_EQ(box(r), sentinelBox) << "no geometry yet";
  EXPECT_EQ(cylinder(r), sentinelCylinder);

  // With the origin at x = 1, the wall's x range 1..3 becomes 0..2, while y and z stay as they
  // were written.
  refresh(r, 0, dir, "", { 0, 0, 1 }, { 1, 0, 0 });
  EXPECT_STREQ(r->GetCachedRegions(), "") << "one region without a name";
  EXPECT_STREQ(r->GetCachedPatches(), "top wall");
  r->RecalculateBoundingBox("wall", 0, 0, 0);
  const std::vector<double> b = box(r), c = cylinder(r);
  const double expected[6] = { 0, 2, -1, 1, 0, 5 };
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(b[i], expected[i], 1e-12) << i;
  EXPECT_NEAR(c[0], 0, 1e-12);
  EXPECT_NEAR(c[1], 5, 1e-12);
  // The farthest corners are at x = 3, y = -1 and y = 1. That is 2 and 1 away from the axis at x =
  // 1, so the radius is sqrt(4 + 1).
  EXPECT_NEAR(c[2], std::sqrt(5.0), 1e-12);
  EXPECT_EQ(r->GetCachedOrigin()[0], 1);

  // Turned by 90 degrees about z, the box's first direction is y.
  r->RecalculateBoundingBox("wall top", 90, 0, 0);
  // After the turn the second direction is -x, so the wall's 0..2 appears as -2..0. The patch
  // "top" reaches only to x = 2 and does not widen the box.
  EXPECT_NEAR(box(r)[0], -1, 1e-9);
  EXPECT_NEAR(box(r)[1], 1, 1e-9);
  EXPECT_NEAR(box(r)[2], -2, 1e-9);
  EXPECT_NEAR(box(r)[3], 0, 1e-9);

  // An empty list, an unknown name and mere white space all select no patch. The box must then
  // return to the sentinel and not keep the result of the previous call.
  for (const char* names : { "", "nothing", " \t " })
  {
    r->RecalculateBoundingBox(names, 0, 0, 0);
    EXPECT_EQ(box(r), sentinelBox) << "'" << names << "'";
    EXPECT_EQ(cylinder(r), sentinelCylinder) << "'" << names << "'";
  }
  // The only region of this mesh has an empty name, so a request for "nowhere" matches nothing
  // even though the files were read.
  refresh(r, 0, dir, "nowhere", { 0, 0, 1 }, { 1, 0, 0 });
  EXPECT_STREQ(r->GetCachedPatches(), "") << "no region of that name";
  r->RecalculateBoundingBox("wall", 0, 0, 0);
  EXPECT_EQ(box(r), sentinelBox);

  // An empty path: zeros, the lists stay readable.
  refresh(r, 0, dir);
  refresh(r, 0, "");
  EXPECT_EQ(box(r), std::vector<double>(6, 0.0));
  EXPECT_EQ(cylinder(r), std::vector<double>(3, 0.0));
  EXPECT_STREQ(r->GetCachedPatches(), "top wall");
}

TEST(GeometryCache, FailedReadIsNotCachedAndChangedFilesAreReadAgain)
{
  // The path is named but not created yet, so the first refresh has to fail.
  const std::string dir = tempDir() + "/later";
  vtkNew<vtkNYRASourceRegionInfo> r;
  refresh(r, 0, dir);
  EXPECT_EQ(vtkNYRASourceRegionInfo::GetCacheUsers(0, dir), -1) << "a failed read leaves no entry";
  EXPECT_FALSE(r->GetCachedGeometryMesh());
  EXPECT_STREQ(r->GetCachedPatches(), "");
  ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
  writeQuad(dir + "/wall.stl", "wall", { 1, -1, 0 }, { 3, -1, 0 }, { 3, 1, 5 }, { 1, 1, 5 });
  refresh(r, 0, dir);
  EXPECT_EQ(vtkNYRASourceRegionInfo::GetCacheUsers(0, dir), 1) << "the same path is read again";
  EXPECT_STREQ(r->GetCachedPatches(), "wall");
  vtkNew<vtkNYRASourceRegionInfo> unknown;
  refresh(unknown, 7, dir);
  EXPECT_EQ(vtkNYRASourceRegionInfo::GetCacheUsers(7, dir), -1) << "no reader for source 7";
  EXPECT_FALSE(unknown->GetCachedGeometryMesh());

  // The file grows: read again, for every record of the entry.
  vtkNew<vtkNYRASourceRegionInfo> other;
  refresh(other, 0, dir);
  const auto before = r->GetCachedGeometryMesh();
  // Writing 13 for 3 makes three vertex lines one character longer. The file thus differs in size
  // too, even if both writes fall within one step of the file system's clock.
  writeQuad(dir + "/wall.stl", "wall", { 1, -1, 0 }, { 13, -1, 0 }, { 13, 1, 5 }, { 1, 1, 5 });
  refresh(r, 0, dir);
  // Because before still holds the old mesh, the new one cannot be placed at the same address, and
  // different pointers really prove a second read.
  EXPECT_NE(r->GetCachedGeometryMesh(), before);
  // The entry keeps both users across the second read, although only r has asked for it.
  EXPECT_EQ(vtkNYRASourceRegionInfo::GetCacheUsers(0, dir), 2);
  r->RecalculateBoundingBox("wall", 0, 0, 0);
  EXPECT_NEAR(box(r)[1], 13, 1e-12);
  // A new file in the directory is a change too.
  writeQuad(dir + "/top.stl", "top", { 1, -1, 5 }, { 2, -1, 5 }, { 2, 1, 5 }, { 1, 1, 5 });
  // This time the other record notices the change, and r must pick up the new list on its next
  // refresh although the entry is already up to date by then.
  refresh(other, 0, dir);
  EXPECT_STREQ(other->GetCachedPatches(), "top wall");
  other->RecalculateBoundingBox("wall", 0, 0, 0);
  EXPECT_NEAR(box(other)[1], 13, 1e-12);
  refresh(r, 0, dir);
  EXPECT_STREQ(r->GetCachedPatches(), "top wall") << "a record of a re-read entry lists it anew";

  // A multi-solid file goes away: its entry goes too, the old mesh is not shown as current.
  const std::string file = tempDir() + "/solids.stl";
  writeQuad(file, "a", { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 });
  vtkNew<vtkNYRASourceRegionInfo> s;
  // Source 1 takes the path of a single file, where source 0 takes a directory.
  refresh(s, 1, file);
  EXPECT_STREQ(s->GetCachedPatches(), "a");
  std::remove(file.c_str());
  refresh(s, 1, file);
  EXPECT_EQ(vtkNYRASourceRegionInfo::GetCacheUsers(1, file), -1);
  EXPECT_FALSE(s->GetCachedGeometryMesh());
}

TEST(GeometryCache, SameFrameRebuildsNothing)
{
  const std::string dir = stlDirectory();
  vtkNew<vtkNYRASourceRegionInfo> r;
  refresh(r, 0, dir);
  // Holding the mesh here keeps its address in use, so equal pointers after the next refresh mean
  // the same mesh and not a new one at the old place.
  const auto mesh = r->GetCachedGeometryMesh();
  r->RecalculateBoundingBox("wall", 0, 0, 0);
  const std::vector<double> first = box(r);
  refresh(r, 0, dir);
  EXPECT_EQ(r->GetCachedGeometryMesh(), mesh);
  EXPECT_EQ(vtkNYRASourceRegionInfo::GetCacheUsers(0, dir), 1);
  // A new frame moves the box with the origin.
  refresh(r, 0, dir, "", { 0, 0, 1 }, { 1, 0, 0 });
  r->RecalculateBoundingBox("wall", 0, 0, 0);
  // The origin moves from x = 0 to x = 1, so the wall's lower bound goes from 1 to 0.
  EXPECT_NEAR(box(r)[0], first[0] - 1, 1e-12);
  // Returns to the first frame without a refresh. Equal input gives the same arithmetic, so the
  // box is compared exactly and not within a tolerance.
  r->ResetCoordinateFrame(0, 0, 1, 0, 0, 0, 1);
  r->RecalculateBoundingBox("wall", 0, 0, 0);
  EXPECT_EQ(box(r), first);
}

TEST(GeometryCache, RefreshesOnWorkerThreadsShareOneRead)
{
  const std::string dir = stlDirectory();
  std::vector<vtkNYRASourceRegionInfo*> records(8);
  for (auto*& r : records)
    r = vtkNYRASourceRegionInfo::New();
  std::vector<std::thread> workers;
  // Each worker has its own record and its own copy of the path; what the threads have in common
  // is the process-wide cache.
  for (auto* r : records)
    workers.emplace_back([r, dir] { refresh(r, 0, dir); });
  // All workers are joined before the count is read, so no refresh is still under way and the
  // number of users is final.
  for (auto& w : workers)
    w.join();
  EXPECT_EQ(vtkNYRASourceRegionInfo::GetCacheUsers(0, dir), 8);
  for (auto* r : records)
  {
    EXPECT_EQ(r->GetCachedGeometryMesh(), records[0]->GetCachedGeometryMesh());
    EXPECT_STREQ(r->GetCachedPatches(), "top wall");
  }
  for (auto* r : records)
    r->Delete();
  EXPECT_EQ(vtkNYRASourceRegionInfo::GetCacheUsers(0, dir), -1);
}

TEST(ComponentsOutput, APathThatDoesNotExistIsNamed)
{
  vtkNew<vtkNYRASource> s;
  const std::string missing = tempDir() + "/no/such/geometry";
  for (int source : { 0, 3 })
  {
    vtkNew<vtkNYRASourceRegionInfo> c;
    c->SetGeometrySource(source);
    if (source == 0)
      c->SetSTLDirectory(missing.c_str());
    else
      c->SetExternalFluentMesh((missing + ".msh").c_str());
    c->SetMeshRegion("fluid");
    // The local handle ends with each pass of the loop. The source keeps the record alive, as the
    // later Update still reports on both.
    s->AddRegionInfo(c);
  }
  vtkNew<ErrorLog> errors;
  // The observer has to be attached before Update, or the messages would not reach the log.
  s->AddObserver(vtkCommand::ErrorEvent, errors);
  s->Update();
  ASSERT_EQ(errors->messages.size(), 2u);
  // Components are numbered from 1 and reported from the last to the first, so the message on
  // component 1 is the second one.
  EXPECT_NE(errors->messages[1].find("Component 1: the STL file or directory \"" + missing + "\" does not exist."),
    std::string::npos) << errors->messages[1];
  EXPECT_NE(errors->messages[0].find("Component 2: the mesh \"" + missing + ".msh\" does not exist."),
    std::string::npos) << errors->messages[0];
}

TEST(ComponentsOutput, OneBlockPerDrawnComponent)
{
  const std::string dir = stlDirectory();
  const std::string fluent = std::string(NYRA_MESH_FIXTURES) + "/fluent/ordered-ascii.msh";
  vtkNew<vtkNYRASource> s;
  // Adds one component. The number beside each patch name is its type, where -1 stands for unset
  // and keeps the patch from being drawn.
  auto component = [&s](int source, const std::string& path, const char* name, const char* region,
                     std::vector<std::pair<std::string, int>> patches) {
    vtkNew<vtkNYRASourceRegionInfo> c;
    c->SetGeometrySource(source);
    if (source == 0)
      c->SetSTLDirectory(path.c_str());
    else
      c->SetExternalFluentMesh(path.c_str());
    c->SetRegionName(name);
    c->SetMeshRegion(region);
    for (auto& p : patches)
    {
      vtkNew<vtkNYRASourcePatchData> patch;
      patch->SetPatchName(p.first.c_str());
      patch->SetPatchType(p.second);
      c->AddPatchData(patch);
    }
    s->AddRegionInfo(c);
  };
  // Five components follow, of which only the first and the third can be drawn: the second names
  // an unknown region, the fourth has no path and the fifth has a directory without files.
  component(0, dir, "Inlet duct 1", "", { { "wall", 0 }, { "unset", -1 }, { "missing", 0 }, { "top", 2 } });
  component(3, fluent, "", "xyz", { { "inlet", 0 } });
  component(3, fluent, "", "stator", { { "walls", 0 }, { "inlet", 1 } });
  component(0, "", "", "", {});
  const std::string empty = tempDir();
  component(0, empty, "no surfaces", "", { { "wall", 0 } });
  vtkNew<ErrorLog> errors;
  s->AddObserver(vtkCommand::ErrorEvent, errors);
  s->Update();
  ASSERT_EQ(errors->messages.size(), 2u) << "an empty path is no error";
  // Reported from the last component to the first.
  EXPECT_NE(errors->messages[0].find("No STL files. Component 5 reads \"" + empty + "\"."), std::string::npos)
    << errors->messages[0];
  EXPECT_NE(errors->messages[1].find("Mesh of component 2 does not contain region \"xyz\""), std::string::npos)
    << errors->messages[1];
  vtkTable* table = vtkTable::SafeDownCast(s->GetOutputDataObject(0));
  ASSERT_TRUE(table);
  // Errors in components must not cut short the other output port.
  EXPECT_GT(table->GetNumberOfRows(), 100) << "the Settings table stays complete";

  auto* out = vtkMultiBlockDataSet::SafeDownCast(s->GetOutputDataObject(1));
  ASSERT_TRUE(out);
  ASSERT_EQ(out->GetNumberOfBlocks(), 2u);
  // Blanks in the name become underscores, and the component's number is added. An unnamed
  // component is shown by its number alone, which counts its place in the list and not among the
  // blocks: the second block is Co3.
  EXPECT_STREQ(out->GetMetaData(0u)->Get(vtkCompositeDataSet::NAME()), "Inlet_duct_1 (Co1)");
  EXPECT_STREQ(out->GetMetaData(1u)->Get(vtkCompositeDataSet::NAME()), "Co3");
  auto* first = vtkMultiBlockDataSet::SafeDownCast(out->GetBlock(0));
  ASSERT_TRUE(first);
  ASSERT_EQ(first->GetNumberOfBlocks(), 2u) << "unset and missing patches are not drawn";
  EXPECT_STREQ(first->GetMetaData(0u)->Get(vtkCompositeDataSet::NAME()), "wall");
  EXPECT_STREQ(first->GetMetaData(1u)->Get(vtkCompositeDataSet::NAME()), "top");
  auto* wall = vtkPolyData::SafeDownCast(first->GetBlock(0));
  auto* top = vtkPolyData::SafeDownCast(first->GetBlock(1));
  ASSERT_TRUE(wall && top);
  EXPECT_EQ(wall->GetPoints(), top->GetPoints()) << "one point set per component";
  EXPECT_EQ(wall->GetNumberOfPolys(), 2);
  auto* third = vtkMultiBlockDataSet::SafeDownCast(out->GetBlock(1));
  ASSERT_TRUE(third);
  ASSERT_EQ(third->GetNumberOfBlocks(), 2u);
  EXPECT_STREQ(third->GetMetaData(0u)->Get(vtkCompositeDataSet::NAME()), "walls");
  EXPECT_EQ(vtkPolyData::SafeDownCast(third->GetBlock(0))->GetNumberOfPolys(), 12);
  // Component 2 drew nothing because of its region, but the file itself was read, so its record
  // remains a user of the entry.
  EXPECT_EQ(vtkNYRASourceRegionInfo::GetCacheUsers(3, fluent), 2) << "components 2 and 3 share the mesh";
  EXPECT_EQ(vtkNYRASourceRegionInfo::GetCacheUsers(0, dir), 1);
  // The colour is the component's place in the list counted from 0, so the second block has 2 and
  // not 1. It does not follow the patch type either: "top" has type 2 but colour 0.
  const unsigned expectedColour[2][2] = { { 0, 0 }, { 2, 2 } };
  for (unsigned b = 0; b < 2; ++b)
    for (unsigned k = 0; k < 2; ++k)
    {
      auto* set = vtkPolyData::SafeDownCast(vtkMultiBlockDataSet::SafeDownCast(out->GetBlock(b))->GetBlock(k));
      auto* colours = vtkUnsignedIntArray::SafeDownCast(set->GetFieldData()->GetArray("ComponentColors"));
      ASSERT_TRUE(colours);
      ASSERT_EQ(colours->GetNumberOfTuples(), 1);
      EXPECT_EQ(colours->GetValue(0), expectedColour[b][k]);
    }

  // Records that leave the list let their geometry go; so does a cleared path, and its block
  // goes without a message.
  s->RemoveAllRegionInfo();
  vtkNew<vtkNYRASourceRegionInfo> c;
  c->SetGeometrySource(0);
  c->SetSTLDirectory(dir.c_str());
  s->AddRegionInfo(c);
  // The new record joins the entry for dir, and nobody is left on the Fluent mesh, so that entry
  // disappears.
  s->Update();
  EXPECT_EQ(vtkNYRASourceRegionInfo::GetCacheUsers(0, dir), 1);
  EXPECT_EQ(vtkNYRASourceRegionInfo::GetCacheUsers(3, fluent), -1);
  c->SetSTLDirectory("");
  s->Update();
  EXPECT_EQ(vtkNYRASourceRegionInfo::GetCacheUsers(0, dir), -1);
  EXPECT_EQ(vtkMultiBlockDataSet::SafeDownCast(s->GetOutputDataObject(1))->GetNumberOfBlocks(), 0u);
  // The log still holds the two messages of the first Update; the two later ones have added none.
  EXPECT_EQ(errors->messages.size(), 2u);
}
