// Auxiliary profile builders, comparators and the implicit cylinder of the clip-outs.
#include "ContourSupport.hpp"

#include <deque>

#include <vtkCutter.h>
#include <vtkNew.h>
#include <vtkPlane.h>
#include <vtkPolyData.h>

namespace meridional
{
using namespace detail;

// MIN and MAX fit the choose parameter of ExtractContour and return one of their arguments
// unchanged, which its equality test relies on.
double MIN(double a, double b)
{
  return a < b ? a : b;
}

double MAX(double a, double b)
{
  return a > b ? a : b;
}

// The comparison is strict, as std::sort requires, so points with equal axial values count as
// equivalent.
bool compxa(const NodeData& x, const NodeData& y)
{
  return x.axial < y.axial;
}

bool compxr(const NodeData& x, const NodeData& y)
{
  return x.radial < y.radial;
}

bool compxr_rev(const NodeData& x, const NodeData& y)
{
  return x.radial > y.radial;
}

// Squared distance from the axis, |a x d|², minus radius²: negative inside, zero on the surface.
// Axis a must have unit length, or the distance is scaled. With o = 0, a = (0,0,1), radius 2 and x
// = (3,0,5) the result is 9 - 4 = 5.
double CylinderValue(const double o[3], const double a[3], double radius, const double x[3])
{
  const double d[3] = {x[0] - o[0], x[1] - o[1], x[2] - o[2]};
  const double c[3] = {a[1] * d[2] - a[2] * d[1], a[2] * d[0] - a[0] * d[2], a[0] * d[1] - a[1] * d[0]};
  return c[0] * c[0] + c[1] * c[1] + c[2] * c[2] - radius * radius;
}

// Computes 2 a x (d x a), which for unit a is twice the radial part of d; the constant radius
// drops out. The point (3,0,5) about the z axis gives (6,0,0).
void CylinderGradient(const double o[3], const double a[3], const double x[3], double g[3])
{
  const double d[3] = {x[0] - o[0], x[1] - o[1], x[2] - o[2]};
  const double w[3] = {d[1] * a[2] - d[2] * a[1], d[2] * a[0] - d[0] * a[2], d[0] * a[1] - d[1] * a[0]};
  g[0] = 2 * (a[1] * w[2] - a[2] * w[1]);
  g[1] = 2 * (a[2] * w[0] - a[0] * w[2]);
  g[2] = 2 * (a[0] * w[1] - a[1] * w[0]);
}


// ---------------------------------------------------------------------------------------------
// Auxiliary profile builders

void MeridionalContour::SortContour(std::vector<NodeData>& points) const
{
  log("Sort contour");
  const std::size_t N = points.size();
  if (N == 0)
    return;
  // The chain is seeded with the middle point of the input order and grows greedily from both ends
  // to the nearest unused point, at quadratic cost.
  const std::size_t m = N / 2;
  std::vector<bool> used(N, false);
  std::deque<std::size_t> chain{m};
  used[m] = true;
  auto grow = [&](bool backward) {
    for (;;)
    {
      const std::size_t end = backward ? chain.front() : chain.back();
      double best = 1e30;
      std::size_t found = N;
      for (std::size_t j = 0; j < N; ++j)
      {
        if (used[j])
          continue;
        // The limit is the seed's axial position, not the chain end's, so the contour may double
        // back within its half. Points level with the seed go to the backward pass because it runs
        // first.
        if (backward ? points[j].axial > points[m].axial : points[j].axial < points[m].axial)
          continue;
        const double da = points[j].axial - points[end].axial, dr = points[j].radial - points[end].radial;
        const double d = da * da + dr * dr;
        if (d < best)
        {
          best = d;
          found = j;
        }
      }
      if (found == N)
        return;
      log(cat("Point nearest to ", end, " (", points[end].axial, ",", points[end].radial, ") is ", found,
        " (", points[found].axial, ",", points[found].radial, ")"));
      used[found] = true;
      if (backward)
        chain.push_front(found);
      else
        chain.push_back(found);
    }
  };
  grow(true);
  grow(false);
  std::vector<NodeData> sorted;
  sorted.reserve(N);
  const bool forward = points[chain.back()].axial > points[chain.front()].axial;
  for (std::size_t k = 0; k < chain.size(); ++k)
  {
    const std::size_t i = forward ? chain[k] : chain[chain.size() - 1 - k];
    log(cat(i));
    sorted.push_back(points[i]);
  }
  // Must precede the filter below: points from ExtractContour carry length 0.0, and all but the
  // first would be dropped.
  recomputeLengths(sorted);
  std::vector<NodeData> kept;
  kept.reserve(sorted.size());
  for (std::size_t i = 0; i < sorted.size(); ++i)
    if (i == 0 || sorted[i].length != 0.0)
      kept.push_back(sorted[i]);
  points.swap(kept);
}

void MeridionalContour::ExtractContour(vtkPolyData* patch, std::vector<NodeData>& profile, double a1,
  double a2, int n, double (*choose)(double, double)) const
{
  profile.clear();
  // Fractions of the range a1 to a2, kept just inside both ends; n = 10 gives 0.01, 0.5 and 0.99.
  // Later entries are appended while the loop runs.
  std::vector<double> positions{0.1 / n, 0.5, 1 - 0.1 / n};
  std::size_t insertAt = 0;
  for (std::size_t k = 0; k < positions.size(); ++k)
  {
    const double t = a1 + positions[k] * (a2 - a1);
    log(cat("Cutting ", k + 1, "/", n + 1));
    log(cat("\taxial coordinate: ", t));
    vtkNew<vtkPlane> plane;
    plane->SetNormal(Axis[0], Axis[1], Axis[2]);
    plane->SetOrigin(Origin[0] + t * Axis[0], Origin[1] + t * Axis[1], Origin[2] + t * Axis[2]);
    vtkNew<vtkCutter> cutter;
    cutter->SetCutFunction(plane);
    cutter->SetInputData(patch);
    cutter->Update();
    vtkPolyData* cut = cutter->GetOutput();
    // The worst possible radius for either choice: -1e30 for MAX, 1e30 for MIN. If it survives the
    // loop, the plane cut no points, and profile keeps what was gathered so far.
    const double start = -choose(-1e30, 1e30);
    double best = start, bestA = 0;
    for (vtkIdType i = 0; i < cut->GetNumberOfPoints(); ++i)
    {
      double p[3], r, a;
      cut->GetPoint(i, p);
      Meridional(p, r, a);
      if (choose(r, best) == r)
      {
        best = r;
        bestA = a;
      }
    }
    if (best == start)
    {
      Error(cat("Error while cutting on axial position ", t));
      return;
    }
    const NodeData point{bestA, best, 0.0};
    if (k < 3)
      profile.push_back(point);
    else
      profile.insert(profile.begin() + std::ptrdiff_t(insertAt), point);
    if (k + 1 == positions.size())
    {
      double longest = -1;
      std::size_t seg = 0;
      for (std::size_t i = 0; i + 1 < profile.size(); ++i)
      {
        // A segment of constant axial position cannot be split by another plane.
        if (profile[i].axial == profile[i + 1].axial)
          continue;
        const double l = std::hypot(profile[i + 1].axial - profile[i].axial, profile[i + 1].radial - profile[i].radial);
        if (l > longest)
        {
          longest = l;
          seg = i;
        }
      }
      if (longest < 0)
        return;
      const double mid = (profile[seg].axial + profile[seg + 1].axial) / 2;
      // Turns the midpoint back into a fraction: with a1 = 0, a2 = 2 and neighbours at 0.02 and 1,
      // mid is 0.51 and the fraction 0.255.
      positions.push_back((mid - a1) / (a2 - a1));
      // Inserting between the segment's two ends keeps the profile ordered from a1 to a2.
      insertAt = seg + 1;
      if (positions.size() >= std::size_t(n))
        return;
    }
  }
}

} // namespace meridional
