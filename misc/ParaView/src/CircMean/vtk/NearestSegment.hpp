// Smallest squared distance from a point to the closed polygon's sides, as the smallest of
// vtkLine::DistanceToLine over all sides, found through a bounding-volume tree of the sides.
#ifndef CircMean_NearestSegment_hpp
#define CircMean_NearestSegment_hpp

#include <algorithm>
#include <cstddef>
#include <vector>

namespace circmean
{
// vtkLine::DistanceToLine(x, p1, p2, t, closest) without t and closest: the same operations in the
// same order, so the same value to the last bit.
inline double SegmentDistance2(const double x[3], const double p1[3], const double p2[3])
{
  double p21[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
  const double num = p21[0] * (x[0] - p1[0]) + p21[1] * (x[1] - p1[1]) + p21[2] * (x[2] - p1[2]);
  const double* closest;
  if (num == 0.0)
    closest = p1;
  else
  {
    const double denom = p21[0] * p21[0] + p21[1] * p21[1] + p21[2] * p21[2];
    double tolerance = 1.e-05 * num; // VTK_TOL
    if (tolerance < 0.0)
      tolerance = -tolerance;
    double t;
    if (denom < tolerance)
      closest = num > 0 ? p2 : p1;
    else if ((t = num / denom) < 0.0)
      closest = p1;
    else if (t > 1.0)
      closest = p2;
    else
    {
      closest = p21;
      p21[0] = p1[0] + t * p21[0];
      p21[1] = p1[1] + t * p21[1];
      p21[2] = p1[2] + t * p21[2];
    }
  }
  return (closest[0] - x[0]) * (closest[0] - x[0]) + (closest[1] - x[1]) * (closest[1] - x[1]) +
    (closest[2] - x[2]) * (closest[2] - x[2]);
}

class NearestSegment
{
public:
  // n points (x, y, z); side e joins point e and point (e + 1) % n.
  NearestSegment(const double* points, long long n)
    : Points(points)
    , Count(n)
  {
    if (n <= 0)
      return;
    std::vector<long long> sides(static_cast<std::size_t>(n));
    for (long long e = 0; e < n; ++e)
      sides[static_cast<std::size_t>(e)] = e;
    this->Order.reserve(sides.size());
    this->Ends.reserve(6 * sides.size());
    this->Build(sides, 0, sides.size());
  }

  // The squared distance, exactly the smallest DistanceToLine value; start as the value to beat
  // (say that of a side found for a neighbouring point), or a huge number.
  double SquaredDistance(const double x[3], double start) const
  {
    double best = start;
    this->Best = -1;
    if (this->Nodes.empty())
      return best;
    this->Search(0, x, best);
    return best;
  }

  // DistanceToLine of x from one side.
  double SideDistance(const double x[3], long long side) const
  {
    const double* p1 = this->Points + 3 * side;
    const double* p2 = this->Points + 3 * ((side + 1) % this->Count);
    return SegmentDistance2(x, p1, p2);
  }

  // The side of the last SquaredDistance that beat its start, or -1.
  long long LastBest() const { return this->Best; }

private:
  struct Node
  {
    double lo[2], hi[2];
    std::size_t first, last; // sides Order[first, last) for a leaf
    int left = -1, right = -1;
  };

  void Bounds(long long e, double lo[2], double hi[2]) const
  {
    const double* p1 = this->Points + 3 * e;
    const double* p2 = this->Points + 3 * ((e + 1) % this->Count);
    for (int k = 0; k < 2; ++k)
    {
      lo[k] = std::min(p1[k], p2[k]);
      hi[k] = std::max(p1[k], p2[k]);
    }
  }

  int Build(std::vector<long long>& sides, std::size_t first, std::size_t last)
  {
    Node node;
    node.lo[0] = node.lo[1] = 1e300;
    node.hi[0] = node.hi[1] = -1e300;
    for (std::size_t i = first; i < last; ++i)
    {
      double lo[2], hi[2];
      this->Bounds(sides[i], lo, hi);
      for (int k = 0; k < 2; ++k)
      {
        node.lo[k] = std::min(node.lo[k], lo[k]);
        node.hi[k] = std::max(node.hi[k], hi[k]);
      }
    }
    const int index = int(this->Nodes.size());
    this->Nodes.push_back(node);
    if (last - first <= 4)
    {
      this->Nodes[std::size_t(index)].first = this->Order.size();
      for (std::size_t i = first; i < last; ++i)
      {
        const long long e = sides[i];
        this->Order.push_back(e);
        const double* p1 = this->Points + 3 * e;
        const double* p2 = this->Points + 3 * ((e + 1) % this->Count);
        this->Ends.insert(this->Ends.end(), p1, p1 + 3);
        this->Ends.insert(this->Ends.end(), p2, p2 + 3);
      }
      this->Nodes[std::size_t(index)].last = this->Order.size();
      return index;
    }
    // Split at the median of the side midpoints along the longer extent.
    const int k = node.hi[0] - node.lo[0] >= node.hi[1] - node.lo[1] ? 0 : 1;
    const std::size_t middle = (first + last) / 2;
    auto centre = [&](long long e) {
      return this->Points[3 * e + k] + this->Points[3 * ((e + 1) % this->Count) + k];
    };
    std::nth_element(sides.begin() + long(first), sides.begin() + long(middle), sides.begin() + long(last),
      [&](long long a, long long b) { return centre(a) < centre(b); });
    const int left = this->Build(sides, first, middle);
    const int right = this->Build(sides, middle, last);
    this->Nodes[std::size_t(index)].left = left;
    this->Nodes[std::size_t(index)].right = right;
    this->Nodes[std::size_t(index)].first = this->Nodes[std::size_t(index)].last = 0;
    return index;
  }

  // Squared distance from x to a node's box, a little short of it so that rounding in the
  // side distances can never make a pruned side the smallest.
  double BoxDistance(const Node& node, const double x[3]) const
  {
    double d2 = 0;
    for (int k = 0; k < 2; ++k)
    {
      const double d = x[k] < node.lo[k] ? node.lo[k] - x[k] : x[k] > node.hi[k] ? x[k] - node.hi[k] : 0.0;
      d2 += d * d;
    }
    return d2 * (1 - 1e-9) + (x[2] * x[2]) * (1 - 1e-9);
  }

  void Search(int index, const double x[3], double& best) const
  {
    const Node& node = this->Nodes[std::size_t(index)];
    if (node.left < 0)
    {
      for (std::size_t i = node.first; i < node.last; ++i)
      {
        const double* ends = this->Ends.data() + 6 * i;
        const double d2 = SegmentDistance2(x, ends, ends + 3);
        if (d2 < best)
        {
          best = d2;
          this->Best = this->Order[i];
        }
      }
      return;
    }
    const Node& a = this->Nodes[std::size_t(node.left)];
    const Node& b = this->Nodes[std::size_t(node.right)];
    const double da = this->BoxDistance(a, x), db = this->BoxDistance(b, x);
    const bool aFirst = da <= db;
    const int near = aFirst ? node.left : node.right, far = aFirst ? node.right : node.left;
    const double dNear = aFirst ? da : db, dFar = aFirst ? db : da;
    if (dNear < best)
      this->Search(near, x, best);
    if (dFar < best)
      this->Search(far, x, best);
  }

  const double* Points;
  long long Count;
  std::vector<Node> Nodes;
  std::vector<long long> Order;
  std::vector<double> Ends; // per entry of Order its side's two points, one after the other
  mutable long long Best = -1;
};
} // namespace circmean

#endif
