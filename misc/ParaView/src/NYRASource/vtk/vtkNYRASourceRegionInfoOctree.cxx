/*
 * Sorts the point indices of one mesh patch into nested boxes and finds their largest reach along
 * a direction or from an axis line. Build passes the patch's face points to InsertNewPoint, which
 * descends to a leaf and splits it when full. Both queries run through Search, which takes
 * children by descending box bound and stops once the rest cannot win. The tree must be built
 * before it is queried, as queries only read the nodes.
 */
#include "vtkNYRASourceRegionInfoOctree.h"

#include <algorithm>
#include <cmath>

namespace
{
// Child k lies on the upper side of x, y or z.
bool upperX(int k)
{
  // Children go round the x-y quarters: 0 is upper x and y, 1 upper x only, 2 neither, 3 upper y
  // only; 4 to 7 repeat this in the lower z half. ChildOf encodes the same order, so the two must
  // change together.
  return k == 0 || k == 1 || k == 4 || k == 5;
}
bool upperY(int k)
{
  return k == 0 || k == 3 || k == 4 || k == 7;
}
bool upperZ(int k)
{
  return k < 4;
}
}

// The bounds must enclose the points inserted later: insertion does not check them, yet Search
// skips subtrees on their boxes alone. An axis from 0 to 4 is stored as 0, 2, 4.
vtkNYRASourceRegionInfo::Octree::Octree(int depth, int region, const DUVA::RegionMesh& mesh,
  const DUVA::RegionMesh::Patch& patch, const std::array<double, 6>& bounds)
  : Mesh(&mesh)
  , Depth(depth)
  , Region(region)
  , Patch(&patch)
{
  for (int a = 0; a < 3; ++a)
  {
    this->Box[3 * a] = bounds[2 * a];
    this->Box[3 * a + 1] = (bounds[2 * a] + bounds[2 * a + 1]) / 2;
    this->Box[3 * a + 2] = bounds[2 * a + 1];
  }
}

void vtkNYRASourceRegionInfo::Octree::Build()
{
  if (this->Region < 0 || this->Region >= static_cast<int>(this->Mesh->faces.size()))
    return;
  const auto& faces = this->Mesh->faces[this->Region];
  const long long first = std::max(0, this->Patch->startFace);
  // Widening before the addition keeps the sum from overflowing an int. The range is cut to the
  // faces present: startFace 10 with nFaces 5 in a list of 12 visits faces 10 and 11.
  const long long last = std::min<long long>(faces.size(), static_cast<long long>(this->Patch->startFace) + this->Patch->nFaces);
  for (long long f = first; f < last; ++f)
    for (std::int32_t point : faces[f])
      this->InsertNewPoint(point);
}

int vtkNYRASourceRegionInfo::Octree::ChildOf(int pointIndex) const
{
  const auto& p = this->Mesh->points[this->Region][pointIndex];
  // An axis too short to divide keeps its whole range in the upper children.
  auto upper = [this, &p](int a) {
    return this->Box[3 * a + 2] - this->Box[3 * a] < MinEdge || p[a] >= this->Box[3 * a + 1];
  };
  // A point on a midplane counts as upper. In a box from 0 to 4 on each axis, (3, 1, 2) goes to
  // child 1 and (3, 1, 1) to child 5.
  const bool x = upper(0), y = upper(1);
  const int quarter = x ? (y ? 0 : 1) : (y ? 3 : 2);
  return upper(2) ? quarter : quarter + 4;
}

void vtkNYRASourceRegionInfo::Octree::InsertNewPoint(int pointIndex)
{
  const auto& points = this->Mesh->points;
  if (this->Region < 0 || this->Region >= static_cast<int>(points.size()) || pointIndex < 0 ||
    pointIndex >= static_cast<int>(points[this->Region].size()))
    return;
  if (this->Split)
  {
    this->Children[this->ChildOf(pointIndex)]->InsertNewPoint(pointIndex);
    return;
  }
  const bool degenerate = this->Box[2] - this->Box[0] < MinEdge && this->Box[5] - this->Box[3] < MinEdge &&
    this->Box[8] - this->Box[6] < MinEdge;
  // A leaf that may not split grows: no point is ever dropped.
  if (static_cast<int>(this->Points.size()) < MaxPoints || this->Depth > MaxSplitDepth || degenerate)
  {
    this->Points.insert(pointIndex);
    return;
  }
  for (int k = 0; k < 8; ++k)
  {
    std::array<double, 6> bounds;
    const bool up[3] = { upperX(k), upperY(k), upperZ(k) };
    for (int a = 0; a < 3; ++a)
    {
      const double lo = this->Box[3 * a], mid = this->Box[3 * a + 1], hi = this->Box[3 * a + 2];
      // Upper and lower children both get the full range of an undivided axis; ChildOf picks the
      // upper ones, so the lower ones stay empty.
      if (hi - lo < MinEdge)
      {
        bounds[2 * a] = lo;
        bounds[2 * a + 1] = hi;
      }
      else
      {
        bounds[2 * a] = up[a] ? mid : lo;
        bounds[2 * a + 1] = up[a] ? hi : mid;
      }
    }
    this->Children[k] = std::make_shared<Octree>(this->Depth + 1, this->Region, *this->Mesh, *this->Patch, bounds);
  }
  this->Split = true;
  // The indices move down instead of being copied, so a split node holds none itself and
  // CountPoints counts each once.
  std::set<int> held;
  held.swap(this->Points);
  for (int i : held)
    this->Children[this->ChildOf(i)]->InsertNewPoint(i);
  this->Children[this->ChildOf(pointIndex)]->InsertNewPoint(pointIndex);
}

double vtkNYRASourceRegionInfo::Octree::Ax(
  double px, double py, double pz, double ox, double oy, double oz, double dx, double dy, double dz)
{
  return (px - ox) * dx + (py - oy) * dy + (pz - oz) * dz;
}

double vtkNYRASourceRegionInfo::Octree::Rd(
  double px, double py, double pz, double ox, double oy, double oz, double dx, double dy, double dz)
{
  const double a = Ax(px, py, pz, ox, oy, oz, dx, dy, dz);
  const double rx = px - ox - dx * a, ry = py - oy - dy * a, rz = pz - oz - dz * a;
  return rx * rx + ry * ry + rz * rz;
}

double vtkNYRASourceRegionInfo::Octree::GetMaxAxialBB(
  double ox, double oy, double oz, double dx, double dy, double dz) const
{
  // A linear function over a box peaks at a corner. The bits of c pick the minimum or maximum per
  // axis and skip the midpoints: c = 5 takes xmax, ymin, zmax.
  double best = -1e30;
  for (int c = 0; c < 8; ++c)
    best = std::max(best,
      Ax(this->Box[(c & 1) ? 2 : 0], this->Box[(c & 2) ? 5 : 3], this->Box[(c & 4) ? 8 : 6], ox, oy, oz, dx, dy, dz));
  return best;
}

double vtkNYRASourceRegionInfo::Octree::GetMaxRadialBB(
  double ox, double oy, double oz, double ax, double ay, double az) const
{
  double best = 0;
  for (int c = 0; c < 8; ++c)
    best = std::max(best,
      Rd(this->Box[(c & 1) ? 2 : 0], this->Box[(c & 2) ? 5 : 3], this->Box[(c & 4) ? 8 : 6], ox, oy, oz, ax, ay, az));
  // Distance from a line is convex, so the corners suffice here too. The root is needed because
  // Search compares this bound with unsquared point distances.
  return std::sqrt(best);
}

// start is the result when there are no points. bound must not be lower than value for a point in
// that child, or pruning could lose the maximum.
template <class Value, class Bound>
double vtkNYRASourceRegionInfo::Octree::Search(double start, double missing, Value value, Bound bound) const
{
  double best = start;
  const auto& points = this->Mesh->points[this->Region];
  for (int i : this->Points)
    best = std::max(best, value(points[i]));
  double bounds[8];
  int order[8];
  for (int k = 0; k < 8; ++k)
  {
    bounds[k] = this->Children[k] ? bound(*this->Children[k]) : missing;
    order[k] = k;
  }
  // Insertion sort, largest bound first; of equal bounds the higher child number first.
  for (int i = 1; i < 8; ++i)
  {
    const int k = order[i];
    int j = i - 1;
    while (j >= 0 && (bounds[order[j]] < bounds[k] || (bounds[order[j]] == bounds[k] && order[j] < k)))
    {
      order[j + 1] = order[j];
      --j;
    }
    order[j + 1] = k;
  }
  // A leaf has no children, so the loop ends at once. With sorted bounds 9, 7, 4 and 8 found in
  // the first child, the 7 ends the search.
  for (int k : order)
  {
    // No later child can beat the best value once a bound does not exceed it.
    if (!this->Children[k] || best >= bounds[k])
      break;
    best = std::max(best, this->Children[k]->Search(start, missing, value, bound));
  }
  return best;
}

double vtkNYRASourceRegionInfo::Octree::GetLargestAxialComponent(
  double ox, double oy, double oz, double dx, double dy, double dz) const
{
  return this->Search(
    -1e30, 1e30, [&](const DUVA::RegionMesh::Point& p) { return Ax(p[0], p[1], p[2], ox, oy, oz, dx, dy, dz); },
    [&](const Octree& child) { return child.GetMaxAxialBB(ox, oy, oz, dx, dy, dz); });
}

double vtkNYRASourceRegionInfo::Octree::GetLargestRadialComponent(
  double ox, double oy, double oz, double ax, double ay, double az) const
{
  return this->Search(
    0, 0, [&](const DUVA::RegionMesh::Point& p) { return std::sqrt(Rd(p[0], p[1], p[2], ox, oy, oz, ax, ay, az)); },
    [&](const Octree& child) { return child.GetMaxRadialBB(ox, oy, oz, ax, ay, az); });
}

size_t vtkNYRASourceRegionInfo::Octree::CountPoints() const
{
  size_t n = this->Points.size();
  if (this->Split)
    for (const auto& child : this->Children)
      n += child->CountPoints();
  return n;
}

int vtkNYRASourceRegionInfo::Octree::CountDepth() const
{
  int deepest = this->Depth;
  if (this->Split)
    for (const auto& child : this->Children)
      deepest = std::max(deepest, child->CountDepth());
  return deepest;
}
