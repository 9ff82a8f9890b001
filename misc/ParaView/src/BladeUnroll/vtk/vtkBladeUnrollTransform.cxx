/*
 * Maps points to an angle about an axis, a position along the passage and a span fraction. The
 * last two come from a crossbar, the straight segment that joins the hub and shroud profiles at
 * the same fraction t of their lengths. ExtractPatchProfiles has the contour object build the
 * profiles, and PrepareCrossbars may then tabulate crossbars at evenly spaced t. Points inside the
 * contour are found by bisection on t, starting in the table when it matches the profiles; points
 * outside use straight extensions of the profiles or their nearest point, unless snapping is on.
 * MapPoint and the batched MapPoints both finish in FromCrossbar.
 */
#include "vtkBladeUnrollTransform.h"

#include "vtkBladeUnrollContour.h"

#include <vtkAOSDataArrayTemplate.h>
#include <vtkAlgorithm.h>
#include <vtkDataArray.h>
#include <vtkDataSet.h>
#include <vtkObjectFactory.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolygon.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <map>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

vtkStandardNewMacro(vtkBladeUnrollTransform);

namespace
{
using meridional::NodeData;

// A meridional point or direction: radial and axial part.
struct V
{
  double r, a;
};
V operator+(V x, V y)
{
  return {x.r + y.r, x.a + y.a};
}
V operator-(V x, V y)
{
  return {x.r - y.r, x.a - y.a};
}
V operator*(double s, V x)
{
  return {s * x.r, s * x.a};
}
double cross(V u, V v)
{
  // Positive when v is turned from u in the sense from r towards a: u = (1, 0) and v = (0, 1) give
  // 1. Swapping the arguments flips the sign, so their order matters in the side tests.
  return u.r * v.a - u.a * v.r;
}
double dot(V u, V v)
{
  return u.r * v.r + u.a * v.a;
}
double norm(V u)
{
  return std::sqrt(dot(u, u));
}
V node(const NodeData& n)
{
  return {n.radial, n.axial};
}
// Product of the sides of p and q with respect to the line x-y: > 0 same side, < 0 opposite.
double sides(V x, V y, V p, V q)
{
  // The size grows with the squared length of x-y, so callers use the sign alone. A point on the
  // line, or x equal to y, gives 0, which counts as neither the same nor the opposite side.
  return cross(y - x, p - x) * cross(y - x, q - x);
}

// tau with p on the line from h0 + tau dH to s0 + tau dS.
double strip(V h0, V dH, V s0, V dS, V p, bool tieToSecond)
{
  // The three points are collinear when cross(h0 + tau dH - p, s0 + tau dS - p) = 0, which expands
  // to A tau^2 + B tau + C = 0.
  const double A = cross(dH, dS);
  const double B = cross(h0 - p, dS) + cross(dH, s0 - p);
  const double C = cross(h0 - p, s0 - p);
  // Parallel directions leave a linear equation. With h0 = (1, 0), s0 = (2, 0), dH = dS = (0, 1)
  // and p = (1.5, 3), B is -1 and C is 3, so tau = 3.
  if (A == 0)
    return -C / B;
  // The absolute value keeps the square root from becoming NaN when rounding pushes the
  // discriminant of a double root just below zero.
  const double D = std::fabs(B * B - 4 * A * C);
  const double t1 = (std::sqrt(D) - B) / (2 * A), t2 = (-B - std::sqrt(D)) / (2 * A);
  // The root of smaller magnitude is the crossbar closer to the profile ends at tau = 0. The flag
  // matters only when both magnitudes are equal.
  const bool second = tieToSecond ? std::fabs(t2) <= std::fabs(t1) : std::fabs(t2) < std::fabs(t1);
  return second ? t2 : t1;
}

V project(V p, V base, V dir)
{
  const double l2 = dot(dir, dir);
  // A direction of zero length gives the base itself instead of a division by zero.
  return l2 > 0 ? base + (dot(p - base, dir) / l2) * dir : base;
}

// Position of a point on the line base + tau dir.
double tauOf(V p, V base, V dir)
{
  const double l2 = dot(dir, dir);
  return l2 > 0 ? dot(p - base, dir) / l2 : 0.0;
}

// x where c holds, else y, without a branch: the bisection goes either way as often.
double select(bool c, double x, double y)
{
  std::uint64_t bx, by;
  std::memcpy(&bx, &x, sizeof bx);
  std::memcpy(&by, &y, sizeof by);
  // Unsigned 0 - 1 wraps to all ones and 0 - 0 stays zero, so the mask passes either all bits of x
  // or all bits of y.
  const std::uint64_t mask = std::uint64_t(0) - std::uint64_t(c);
  const std::uint64_t b = (bx & mask) | (by & ~mask);
  double r;
  std::memcpy(&r, &b, sizeof r);
  return r;
}

// Point of a profile at arc length x, searched between the nodes lo and hi when they bracket it.
// The segment found is the one whose start is the last node not beyond x, whatever the bracket.
inline __attribute__((always_inline)) std::size_t interpolatePolyLine(
  const std::vector<NodeData>& p, double x, std::size_t lo, std::size_t hi, double& r, double& a)
{
  if (p.empty())
  {
    r = a = 0;
    return 0;
  }
  // Positions at or beyond an end are clamped to the end node. The search below can therefore rely
  // on x lying strictly between the first and last length.
  if (x <= p.front().length)
  {
    r = p.front().radial;
    a = p.front().axial;
    return 0;
  }
  if (x >= p.back().length)
  {
    r = p.back().radial;
    a = p.back().axial;
    return p.size() - 1;
  }
  hi = std::min(hi, p.size() - 1);
  // The bracket is a hint that is tested first. If it does not hold x, the search starts again
  // from the whole profile, so a poor hint costs time but does not change the result.
  if (!(lo < hi && p[lo].length <= x && x < p[hi].length))
  {
    lo = 0;
    hi = p.size() - 1;
  }
  // Keeps p[lo].length <= x < p[hi].length, which needs lengths that do not decrease. With lengths
  // 0, 1, 1, 3 and x = 1, lo goes 0, 1, 2 and the segment is 2 to 3: repeated lengths are stepped
  // over and the span divided by below is above zero.
  while (hi - lo > 1)
  {
    const std::size_t mid = (lo + hi) / 2;
    if (x < p[mid].length)
      hi = mid;
    else
      lo = mid;
  }
  const double span = p[hi].length - p[lo].length;
  const double wl = (p[hi].length - x) / span, wh = (x - p[lo].length) / span;
  a = wl * p[lo].axial + wh * p[hi].axial;
  r = wl * p[lo].radial + wh * p[hi].radial;
  return lo;
}
// FindCrossbar's test of a point at |sideP| = q from a crossbar of squared length l2 (tolerance2 =
// tolerance^2): whether it lies within the tolerance.
inline bool nearCrossbar(double q, double l2, double tolerance, double tolerance2)
{
  // Clearly farther than the tolerance, in squares: q^2 >= tolerance^2 len^2 (1 + 1e-10) implies
  // q >= bound * (1 + 1e-12) below whatever the roundings, in the range of normal numbers.
  const double bound2 = tolerance2 * l2;
  // The limits on l2 and bound2 keep the squares away from overflow and underflow; outside them
  // the exact tests below decide. With l2 = 4 and tolerance 0.01, q = 0.05 gives 0.0025 against
  // 0.0004 and is rejected without a square root.
  if (tolerance > 0 && l2 > 1e-280 && l2 < 1e280 && bound2 > 1e-280 && q * q >= bound2 * (1 + 1e-10))
    return false;
  // From here on the test is the one FindCrossbar makes. Both must give the same verdict, or
  // batched and single points would stop at different crossbars.
  const double len = std::sqrt(l2), bound = tolerance * len;
  if (!(len > 0))
    return 0.0 <= tolerance;
  if (bound > 1e-290 && q <= bound * (1 - 1e-12))
    return true;
  if (bound > 1e-290 && q >= bound * (1 + 1e-12))
    return false;
  return q / len <= tolerance;
}

// interpolatePolyLine(p, x, first, last + 1, r, a) for the segments first to last of a profile
// found for the ends of a bracket of x: on a single segment the same expressions without the
// search, with the two divisions and the two weighted sums made pairwise.
inline __attribute__((always_inline)) void profilePoint(
  const std::vector<NodeData>& p, double x, std::size_t first, std::size_t last, double& r, double& a)
{
  const std::size_t n = p.size();
  // These are the tests of interpolatePolyLine: the short path is taken just where its search
  // would return segment first. The check of first + 1 comes before the access to that node,
  // because the last node starts no segment.
  if (first == last && first + 1 < n && !(x <= p.front().length) && !(x >= p.back().length) &&
    p[first].length <= x && x < p[first + 1].length)
  {
    const NodeData& n0 = p[first];
    const NodeData& n1 = p[first + 1];
    const double span = n1.length - n0.length;
#ifdef __SSE2__
    // Lanes (axial, radial) of a node; the weights (wl, wh) as one division.
    const __m128d w = _mm_div_pd(_mm_set_pd(x - n0.length, n1.length - x), _mm_set1_pd(span));
    // Each unpack copies one weight into both lanes, so one multiplication weights the axial and
    // the radial part of a node. The low lane holds the axial sum, the high lane the radial one.
    const __m128d v = _mm_add_pd(_mm_mul_pd(_mm_unpacklo_pd(w, w), _mm_loadu_pd(&n0.axial)),
      _mm_mul_pd(_mm_unpackhi_pd(w, w), _mm_loadu_pd(&n1.axial)));
    a = _mm_cvtsd_f64(v);
    r = _mm_cvtsd_f64(_mm_unpackhi_pd(v, v));
#else
    const double wl = (n1.length - x) / span, wh = (x - n0.length) / span;
    a = wl * n0.axial + wh * n1.axial;
    r = wl * n0.radial + wh * n1.radial;
#endif
  }
  else
    interpolatePolyLine(p, x, first, last + 1, r, a);
}
// The two-double load starts at axial, so radial has to follow it directly. Reordering the fields
// or putting one between them would feed another value into the sum.
static_assert(offsetof(NodeData, radial) == offsetof(NodeData, axial) + sizeof(double),
  "profilePoint loads the axial and radial parts of a node together");
} // namespace

vtkBladeUnrollTransform::vtkBladeUnrollTransform()
  : Contour(vtkSmartPointer<vtkBladeUnrollContour>::New())
{
}

vtkBladeUnrollTransform::~vtkBladeUnrollTransform() = default;

void vtkBladeUnrollTransform::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
}

// Hands back a new object with default state; the profiles of this one are not carried over. The
// caller receives the reference that New creates.
vtkAbstractTransform* vtkBladeUnrollTransform::MakeTransform()
{
  return vtkBladeUnrollTransform::New();
}

void vtkBladeUnrollTransform::Inverse() {}

int vtkBladeUnrollTransform::ExtractPatchProfiles(
  vtkDataSet* volume, vtkPolyData* hub, vtkPolyData* shroud, int resolution, double clipRadius)
{
  // The settings are handed over right before the extraction. Cylindrical reads the axis and
  // origin directly, so after changing either one the profiles have to be extracted again, or the
  // points and the profiles would be measured in different frames.
  this->Contour->SetAxis(this->Axis);
  this->Contour->SetOrigin(this->Origin);
  this->Contour->SetDebugOutput(this->DebugOutput);
  this->Contour->SetClipIsHub(this->ClipIsHub);
  return this->Contour->ExtractPatchProfiles(volume, resolution, clipRadius, hub, shroud);
}

void vtkBladeUnrollTransform::SetBreakDirection()
{
  static const double dirs[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (const auto& d : dirs)
  {
    const double p = d[0] * this->Axis[0] + d[1] * this->Axis[1] + d[2] * this->Axis[2];
    if (p < 0.1)
    {
      std::copy(d, d + 3, this->Break);
      std::cout << std::endl;
      std::cout << "Using (" << d[0] << "," << d[1] << "," << d[2] << ") as t = 0 direction." << std::endl;
      return;
    }
  }
}

std::size_t vtkBladeUnrollTransform::InterpolatePolyLine(
  const std::vector<NodeData>& p, double x, double& r, double& a) const
{
  // Searches the whole profile. The returned segment index is what PrepareCrossbars stores as the
  // hint for later, narrower searches.
  return interpolatePolyLine(p, x, 0, p.empty() ? 0 : p.size() - 1, r, a);
}

// Returns the squared distance, with the foot in fr and fa and its arc length in s. With fewer
// than two nodes the loop does not run, and the result is 1e300 with a zero foot.
double vtkBladeUnrollTransform::NearestPointOfPolyLine(
  const std::vector<NodeData>& p, double r, double a, double& fr, double& fa, double& s) const
{
  double best = 1e300;
  fr = fa = s = 0;
  for (std::size_t q = 0; q + 1 < p.size(); ++q)
  {
    const NodeData& n0 = p[q];
    const NodeData& n1 = p[q + 1];
    const double d = (a - n0.axial) * (n1.axial - n0.axial) + (r - n0.radial) * (n1.radial - n0.radial);
    // The squared length comes from the stored arc lengths, so these must be the summed straight
    // distances between nodes. For nodes at a = 0 and a = 4 with r = 0, the point r = 3, a = 1
    // gives d = 4 and L2 = 16, so its foot is a quarter along and the squared distance is 9.
    const double L2 = (n1.length - n0.length) * (n1.length - n0.length);
    double footR, footA;
    if (d > 0 && d < L2)
    {
      footR = n0.radial + d / L2 * (n1.radial - n0.radial);
      footA = n0.axial + d / L2 * (n1.axial - n0.axial);
    }
    else
    {
      const double d0 = std::hypot(r - n0.radial, a - n0.axial), d1 = std::hypot(r - n1.radial, a - n1.axial);
      const NodeData& e = d1 <= d0 ? n1 : n0;
      footR = e.radial;
      footA = e.axial;
    }
    const double dist = (r - footR) * (r - footR) + (a - footA) * (a - footA);
    // The strict comparison keeps the earlier segment when two are equally near, as happens when
    // the foot is a node they share.
    if (dist < best)
    {
      best = dist;
      fr = footR;
      fa = footA;
      s = n0.length + std::hypot(footR - n0.radial, footA - n0.axial);
    }
  }
  return best;
}

bool vtkBladeUnrollTransform::PointInPolygonW(double x, double y, const double* pts, int count) const
{
  if (count <= 0)
    return false;
  // Quadrants are numbered around the point, with vertices on its coordinate lines counted to the
  // greater side, so each vertex has exactly one number.
  auto quadrant = [&](int i) {
    const double vx = pts[3 * i], vy = pts[3 * i + 1];
    if (vx >= x)
      return vy >= y ? 0 : 1;
    return vy < y ? 2 : 3;
  };
  int sum = 0;
  for (int i = 0; i < count; ++i)
  {
    const int j = (i + 1) % count;
    const double c = (pts[3 * i] - x) * (pts[3 * j + 1] - y) - (pts[3 * i + 1] - y) * (pts[3 * j] - x);
    if (c == 0)
      return true;
    const int sign = c > 0 ? 1 : -1;
    const int dq = std::abs(quadrant(j) - quadrant(i));
    // The smaller of dq and 4 - dq counts the step from quadrant 3 to 0 as one, not three. A
    // square around the point makes four steps of equal sign, which sum to 4 or -4; for a point
    // outside, the steps cancel.
    sum += sign * std::min(dq, 4 - dq);
  }
  return sum != 0;
}

void vtkBladeUnrollTransform::PrepareCrossbars()
{
  // The old table goes first, so with an empty profile no table remains and the searches work from
  // the profiles.
  this->ReleaseCrossbars();
  const auto& c = this->Contour->Contour();
  if (c.HubProfile.empty() || c.ShroudProfile.empty())
    return;
  // One more entry than there are intervals, so that both t = 0 and t = 1 are present and entry m
  // + 1 exists for any t below 1.
  const std::size_t n = (std::size_t(1) << CrossbarLevels) + 1;
  this->Crossbars.resize(n);
  for (std::size_t m = 0; m < n; ++m)
  {
    Crossbar& x = this->Crossbars[m];
    // The power of two makes t exact, so it equals the midpoints that the bisection reaches in its
    // first CrossbarLevels steps.
    const double t = std::ldexp(double(m), -CrossbarLevels);
    x.hub = InterpolatePolyLine(c.HubProfile, t * c.HubLength, x.hr, x.ha);
    x.shroud = InterpolatePolyLine(c.ShroudProfile, t * c.ShroudLength, x.sr, x.sa);
    const V d = V{x.sr, x.sa} - V{x.hr, x.ha};
    x.l2 = dot(d, d);
    x.len = std::sqrt(x.l2);
    const V s0 = node(c.ShroudProfile.front());
    // The side of the first shroud node depends on the crossbar alone, so it is computed once here
    // instead of for each point.
    x.sideRef = (s0.a - x.ha) * (x.sr - x.hr) - (s0.r - x.hr) * (x.sa - x.ha);
  }
  // Entries whose next one has its points on the same hub and shroud segments.
  const auto& hub = c.HubProfile;
  const auto& shroud = c.ShroudProfile;
  std::map<std::pair<std::size_t, std::size_t>, int> pairs;
  for (std::size_t m = 0; m < n; ++m)
  {
    Crossbar& x = this->Crossbars[m];
    x.pair = -1;
    // A t between this entry and the next then falls on one known segment of each profile. An
    // index at the last node is refused since no segment starts there, and pair stays -1, which
    // sends the search to profilePoint.
    if (m + 1 < n && x.hub == this->Crossbars[m + 1].hub && x.hub + 1 < hub.size() &&
      x.shroud == this->Crossbars[m + 1].shroud && x.shroud + 1 < shroud.size())
    {
      // The size is read before the insertion, so a new pair gets the index at which it is
      // appended to CrossbarPairs just below. The two containers must grow together for this to
      // hold.
      auto found = pairs.emplace(std::make_pair(x.hub, x.shroud), int(pairs.size()));
      x.pair = found.first->second;
      if (found.second)
      {
        const NodeData &h0 = hub[x.hub], &h1 = hub[x.hub + 1], &s0 = shroud[x.shroud], &s1 = shroud[x.shroud + 1];
        // In each couple of values the hub comes first and the shroud second, the lane order that
        // FindCrossbars expects.
        this->CrossbarPairs.push_back({{h0.length, s0.length}, {h1.length, s1.length},
          {h1.length - h0.length, s1.length - s0.length}, {h0.axial, s0.axial}, {h0.radial, s0.radial},
          {h1.axial, s1.axial}, {h1.radial, s1.radial}});
      }
    }
  }
  // These values record which profiles the table was built from; CrossbarTable compares them
  // before each use.
  this->CrossbarHub = c.HubProfile.data();
  this->CrossbarShroud = c.ShroudProfile.data();
  this->CrossbarHubSize = c.HubProfile.size();
  this->CrossbarShroudSize = c.ShroudProfile.size();
  this->CrossbarHubLength = c.HubLength;
  this->CrossbarShroudLength = c.ShroudLength;
}

void vtkBladeUnrollTransform::ReleaseCrossbars()
{
  this->Crossbars.clear();
  // clear alone would keep the capacity; shrink_to_fit asks for the memory to be given back.
  this->Crossbars.shrink_to_fit();
  this->CrossbarPairs.clear();
  this->CrossbarPairs.shrink_to_fit();
  this->CrossbarHub = this->CrossbarShroud = nullptr;
}

const vtkBladeUnrollTransform::Crossbar* vtkBladeUnrollTransform::CrossbarTable() const
{
  const auto& c = this->Contour->Contour();
  // Addresses, sizes and total lengths are compared, not the nodes. Code that edits nodes in place
  // without changing any of these has to call PrepareCrossbars again.
  if (this->Crossbars.empty() || this->CrossbarHub != c.HubProfile.data() ||
    this->CrossbarShroud != c.ShroudProfile.data() || this->CrossbarHubSize != c.HubProfile.size() ||
    this->CrossbarShroudSize != c.ShroudProfile.size() || this->CrossbarHubLength != c.HubLength ||
    this->CrossbarShroudLength != c.ShroudLength)
    return nullptr;
  return this->Crossbars.data();
}

void vtkBladeUnrollTransform::FindCrossbar(double r, double a, double& hr, double& ha, double& sr,
  double& sa, double& t, double tolerance, int maxIter) const
{
  const auto& c = this->Contour->Contour();
  // Returns with the outputs untouched, so the caller has to initialize them. The negated
  // comparison also turns away a NaN tolerance.
  if (maxIter <= 1 || !(tolerance < 1) || c.HubProfile.empty() || c.ShroudProfile.empty())
    return;
  const Crossbar* table = this->CrossbarTable();
  const double scale = std::ldexp(1.0, CrossbarLevels);
  const V s0 = node(c.ShroudProfile.front());
  double lo = 0, hi = 1;
  // Allows at most maxIter - 1 steps. The bracket halves each time: with a tolerance of 1e-5 it is
  // narrow enough after 17 steps, at 2^-17 or about 7.6e-6, if no crossbar came near enough
  // before.
  int left = maxIter - 1;
  for (int level = 1;; ++level)
  {
    t = (lo + hi) * 0.5;
    double len;
    if (table)
    {
      // t * 2^levels is a whole number for the first levels, exactly; later it lies between two.
      const std::size_t m = std::size_t(t * scale);
      const Crossbar& x0 = table[m];
      if (level <= CrossbarLevels)
      {
        hr = x0.hr;
        ha = x0.ha;
        sr = x0.sr;
        sa = x0.sa;
        len = x0.len;
      }
      else
      {
        const Crossbar& x1 = table[m + 1];
        // Since t lies between entries m and m + 1, its segment lies between theirs, and the
        // search is confined to that range.
        interpolatePolyLine(c.HubProfile, t * c.HubLength, x0.hub, x1.hub + 1, hr, ha);
        interpolatePolyLine(c.ShroudProfile, t * c.ShroudLength, x0.shroud, x1.shroud + 1, sr, sa);
        len = norm(V{sr, sa} - V{hr, ha});
      }
    }
    else
    {
      InterpolatePolyLine(c.HubProfile, t * c.HubLength, hr, ha);
      InterpolatePolyLine(c.ShroudProfile, t * c.ShroudLength, sr, sa);
      len = norm(V{sr, sa} - V{hr, ha});
    }
    const double sideP = (a - ha) * (sr - hr) - (r - hr) * (sa - ha);
    const double sideRef = (s0.a - ha) * (sr - hr) - (s0.r - hr) * (sa - ha);
    // A point on the same side as the first shroud node lies towards the inlet, so the upper bound
    // moves down: from t = 0.5 the next try is 0.25. Comparing with a reference makes the result
    // independent of how the profiles are oriented.
    const bool same = (sideP > 0) == (sideRef > 0);
    hi = same ? t : hi;
    lo = same ? lo : t;
    // |sideP| / len is the distance of the point from the crossbar; the division is only made
    // where the comparison is too close to call without it.
    const double q = std::fabs(sideP), bound = tolerance * len;
    bool near;
    if (!(len > 0))
      near = 0.0 <= tolerance;
    else if (bound > 1e-290 && q <= bound * (1 - 1e-12))
      near = true;
    else if (bound > 1e-290 && q >= bound * (1 + 1e-12))
      near = false;
    else
      near = q / len <= tolerance;
    // The outputs belong to the t just tried, not to the bracket narrowed above, so t and the two
    // crossbar ends stay consistent at each exit.
    if (near)
      break;
    if (--left <= 0)
      break;
    if (std::fabs(hi - lo) <= tolerance)
      break;
  }
}

bool vtkBladeUnrollTransform::InsideContour(double r, double a) const
{
  const auto& c = this->Contour->Contour();
  vtkPolygon* poly = c.ContourPolygon;
  // Without a polygon a point counts as inside, which sends it to the bisection instead of the
  // extensions.
  if (!poly || poly->GetPoints()->GetNumberOfPoints() == 0)
    return true;
  vtkPoints* pts = poly->GetPoints();
  double x[3] = {r, a, 0};
  double n[3] = {0, 0, 1};
  double bounds[6];
  // PointInPolygon takes a non-const array, hence the copy. The cast below reads the points as
  // doubles, so the polygon must store double precision points; they lie in the plane z = 0, which
  // gives the normal.
  std::copy(c.ContourBounds, c.ContourBounds + 6, bounds);
  return vtkPolygon::PointInPolygon(
           x, int(pts->GetNumberOfPoints()), static_cast<double*>(pts->GetVoidPointer(0)), bounds, n) != 0;
}

void vtkBladeUnrollTransform::ExtendedCrossbar(
  double r, double a, double& hr, double& ha, double& sr, double& sa, double& t) const
{
  const auto& c = this->Contour->Contour();
  const auto& hub = c.HubProfile;
  const auto& shr = c.ShroudProfile;
  const double Lh = c.HubLength, Ls = c.ShroudLength;
  // Both profiles need at least two nodes, which MapPoint and MapPoints check beforehand; an empty
  // one would wrap this unsigned subtraction.
  const std::size_t m = hub.size() - 1, n = shr.size() - 1;
  // The extension node counted from each end, kept inside each profile.
  const std::size_t kh = std::min<std::size_t>(std::size_t(std::max(1, this->ExtensionPoints)), m);
  const std::size_t ks = std::min<std::size_t>(std::size_t(std::max(1, this->ExtensionPoints)), n);
  const V P{r, a};
  const V H0 = node(hub[0]), Hm = node(hub[m]), S0 = node(shr[0]), Sn = node(shr[n]);
  // Extends the first stretch of the profile inwards to about its full length, so that one unit of
  // tau later means one profile length. With Lh = 10 and the next node 2 away at length 2, Ehi
  // lies 10 from H0.
  const V Ehi = H0 + (Lh / hub[kh].length) * (node(hub[kh]) - H0);
  const V Esi = S0 + (Ls / shr[ks].length) * (node(shr[ks]) - S0);
  const V Eho = Hm + (Lh / (Lh - hub[m - kh].length)) * (node(hub[m - kh]) - Hm);
  const V Eso = Sn + (Ls / (Ls - shr[n - ks].length)) * (node(shr[n - ks]) - Sn);

  // Ehi lies on the inner side of the inlet crossbar, so a point on the other side is before the
  // inlet. AO is the same test behind the outlet.
  const bool BI = sides(S0, H0, P, Ehi) < 0;
  const bool AO = sides(Sn, Hm, P, Eho) < 0;
  // In the strip the point also lies between the two extension lines, so a crossbar through it can
  // be solved for directly.
  const bool inletStrip = sides(H0, Ehi, P, S0) > 0 && sides(S0, Esi, P, H0) > 0 && BI;
  const bool outletStrip = sides(Hm, Eho, P, Sn) > 0 && sides(Sn, Eso, P, Hm) > 0 && AO;
  auto setH = [&](V h) {
    hr = h.r;
    ha = h.a;
  };
  auto setS = [&](V s) {
    sr = s.r;
    sa = s.a;
  };

  if (inletStrip && !outletStrip)
  {
    // These directions point out of the passage, so tau grows away from the inlet while t falls
    // below 0: tau = 0.25 gives t = -0.25.
    const V dH = H0 - Ehi, dS = S0 - Esi;
    const double tau = strip(H0, dH, S0, dS, P, true);
    t = -tau;
    setH(H0 + tau * dH);
    setS(S0 + tau * dS);
  }
  else if (outletStrip && !inletStrip)
  {
    const V dH = Hm - Eho, dS = Sn - Eso;
    const double tau = strip(Hm, dH, Sn, dS, P, false);
    // Past the outlet t continues above 1. The ends below are placed from t - 1, so they match the
    // rounded t that is reported.
    t = 1 + tau;
    const double tau2 = t - 1;
    setH(Hm + tau2 * dH);
    setS(Sn + tau2 * dS);
  }
  else if (BI != AO)
  {
    // Corner before the inlet or after the outlet: the nearer extension line gives the along
    // position; the far crossbar end lies on the other extension line at the same tau.
    const bool inlet = BI;
    const V h = inlet ? H0 : Hm, s = inlet ? S0 : Sn;
    const V dH = inlet ? H0 - Ehi : Hm - Eho, dS = inlet ? S0 - Esi : Sn - Eso;
    const V Hp = project(P, inlet ? Ehi : Eho, dH), Sp = project(P, inlet ? Esi : Eso, dS);
    const double sign = inlet ? -1.0 : 1.0, base = inlet ? 0.0 : 1.0;
    // Squared distances are enough for the choice, and a tie goes to the shroud. The distance is
    // divided by that profile's own length: a foot 2 before the shroud inlet with Ls = 8 gives t =
    // -0.25.
    if (dot(P - Sp, P - Sp) <= dot(P - Hp, P - Hp))
    {
      t = base + sign * norm(Sp - s) / Ls;
      setS(Sp);
      setH(h + tauOf(Sp, s, dS) * dH);
    }
    else
    {
      t = base + sign * norm(Hp - h) / Lh;
      setH(Hp);
      setS(s + tauOf(Hp, h, dH) * dS);
    }
  }
  else
  {
    // Left are points beyond the hub or shroud side, or on the outer side of both end crossbars.
    // The nearer profile fixes t and the other end is taken at the same fraction: ss = 3 with Ls =
    // 12 gives t = 0.25 and the hub point at a quarter of Lh.
    double fhr, fha, sh, fsr, fsa, ss;
    const double dh = NearestPointOfPolyLine(hub, r, a, fhr, fha, sh);
    const double ds = NearestPointOfPolyLine(shr, r, a, fsr, fsa, ss);
    if (ds <= dh)
    {
      t = ss / Ls;
      setS({fsr, fsa});
      InterpolatePolyLine(hub, t * Lh, hr, ha);
    }
    else
    {
      t = sh / Lh;
      setH({fhr, fha});
      InterpolatePolyLine(shr, t * Ls, sr, sa);
    }
  }
}

void vtkBladeUnrollTransform::InternalTransformPoint(const double in[3], double out[3])
{
  this->MapPoint(in, out, this->Tolerance);
}

void vtkBladeUnrollTransform::Cylindrical(const double in[3], double& r, double& a, double& angle) const
{
  const double* A = this->Axis;
  const double* B = this->Break;
  const double d[3] = {in[0] - this->Origin[0], in[1] - this->Origin[1], in[2] - this->Origin[2]};
  // The axis has to be of unit length for this projection, and for r as the length of the cross
  // product, to be true distances.
  a = A[0] * d[0] + A[1] * d[1] + A[2] * d[2];
  const double c[3] = {A[1] * d[2] - A[2] * d[1], A[2] * d[0] - A[0] * d[2], A[0] * d[1] - A[1] * d[0]};
  r = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
  const double AxB[3] = {A[1] * B[2] - A[2] * B[1], A[2] * B[0] - A[0] * B[2], A[0] * B[1] - A[1] * B[0]};
  // Both arguments are negated, which puts angle 0 opposite the break direction and the jump
  // between -pi and pi on it. With axis z and break x, the point (-1, 0, 0) gets 0 and (0, 1, 0)
  // gets -pi/2.
  angle = std::atan2(-(AxB[0] * d[0] + AxB[1] * d[1] + AxB[2] * d[2]), -(B[0] * d[0] + B[1] * d[1] + B[2] * d[2]));
}

void vtkBladeUnrollTransform::FromCrossbar(
  double r, double a, double hr, double ha, double sr, double sa, double t, double out[3]) const
{
  const auto& contour = this->Contour->Contour();
  const double l2 = (sa - ha) * (sa - ha) + (sr - hr) * (sr - hr);
  // The projection on the crossbar is 0 at the hub and 1 at the shroud. It is not clamped, so
  // points beyond the walls get values outside that range.
  const double z = ((a - ha) * (sa - ha) + (r - hr) * (sr - hr)) / l2;
  out[1] = t;
  out[2] = z;
  // Scales t by the length blended at this span, relative to the hub. With hub length 10, shroud
  // length 14, z = 0.5 and t = 0.5 this gives 12 * 0.5 / 10 = 0.6. out[0] is left alone, as
  // Cylindrical has already set it.
  if (!this->Normalize)
    out[1] = (z * contour.ShroudLength + (1 - z) * contour.HubLength) * t / contour.HubLength;
}

void vtkBladeUnrollTransform::MapPoint(const double in[3], double out[3], double tolerance) const
{
  double r, a;
  this->Cylindrical(in, r, a, out[0]);
  const auto& contour = this->Contour->Contour();
  double hr = 0, ha = 0, sr = 0, sa = 0, t = 0;
  // Without a segment on both profiles there is no crossbar; the angle written above remains
  // valid.
  if (contour.HubProfile.size() < 2 || contour.ShroudProfile.size() < 2)
  {
    out[1] = out[2] = 0;
    return;
  }
  // With snapping on, outside points are bisected too, so their t stays between 0 and 1 instead of
  // running on past the ends.
  if (this->SnapExternalPoints || this->InsideContour(r, a))
    this->FindCrossbar(r, a, hr, ha, sr, sa, t, tolerance, this->MaxIter);
  else
    this->ExtendedCrossbar(r, a, hr, ha, sr, sa, t);
  this->FromCrossbar(r, a, hr, ha, sr, sa, t, out);
}

void vtkBladeUnrollTransform::MapPoints(const double* in, double* out, std::size_t count, double tolerance) const
{
  const auto& contour = this->Contour->Contour();
  const Crossbar* table = this->CrossbarTable();
  // Without a table, or where FindCrossbar would not search, the points are mapped one by one.
  if (!table || this->MaxIter <= 1 || !(tolerance < 1) || contour.HubProfile.size() < 2 ||
    contour.ShroudProfile.size() < 2)
  {
    for (std::size_t i = 0; i < count; ++i)
      this->MapPoint(in + 3 * i, out + 3 * i, tolerance);
    return;
  }
  // The levels of the table point by point; the points not found there go on side by side.
  constexpr int K = SearchLanes;
  const int maxIter = this->MaxIter;
  const double scale = std::ldexp(1.0, CrossbarLevels);
  const double tolerance2 = tolerance * tolerance;
  double r[K], a[K], lo[K], hi[K], hr[K], ha[K], sr[K], sa[K], t[K];
  std::size_t at[K];
  int n = 0;
  // Finishes the queued points and writes each to its own place through at, so the output order is
  // that of the input although queued points are completed later.
  auto flush = [&]() {
    this->FindCrossbars(table, n, lo, hi, r, a, hr, ha, sr, sa, t, tolerance, maxIter);
    for (int k = 0; k < n; ++k)
      this->FromCrossbar(r[k], a[k], hr[k], ha[k], sr[k], sa[k], t[k], out + 3 * at[k]);
    n = 0;
  };
  for (std::size_t i = 0; i < count; ++i)
  {
    double pr, pa;
    this->Cylindrical(in + 3 * i, pr, pa, out[3 * i]);
    if (this->SnapExternalPoints || this->InsideContour(pr, pa))
    {
      double plo = 0, phi = 1;
      bool found = false;
      for (int level = 1; level <= CrossbarLevels; ++level)
      {
        const double tk = (plo + phi) * 0.5;
        // The product is a whole number at these levels, so the entry is the crossbar at tk itself
        // and needs no interpolation.
        const Crossbar& x = table[std::size_t(std::int64_t(tk * scale))];
        const double sideP = (pa - x.ha) * (x.sr - x.hr) - (pr - x.hr) * (x.sa - x.ha);
        if ((sideP > 0) == (x.sideRef > 0))
          phi = tk;
        else
          plo = tk;
        // The same three exits as in FindCrossbar; level >= maxIter - 1 replaces its countdown.
        // They have to change together to keep both routes in agreement.
        if (nearCrossbar(std::fabs(sideP), x.l2, tolerance, tolerance2) || level >= maxIter - 1 ||
          std::fabs(phi - plo) <= tolerance)
        {
          this->FromCrossbar(pr, pa, x.hr, x.ha, x.sr, x.sa, tk, out + 3 * i);
          found = true;
          break;
        }
      }
      if (found)
        continue;
      // Not settled within the table: the point is queued with its narrowed bracket, from which
      // FindCrossbars goes on.
      r[n] = pr;
      a[n] = pa;
      lo[n] = plo;
      hi[n] = phi;
      at[n] = i;
      if (++n == K)
        flush();
    }
    else
    {
      double phr = 0, pha = 0, psr = 0, psa = 0, pt = 0;
      this->ExtendedCrossbar(pr, pa, phr, pha, psr, psa, pt);
      this->FromCrossbar(pr, pa, phr, pha, psr, psa, pt, out + 3 * i);
    }
  }
  // The last group is usually smaller than K and would otherwise be left without its along and
  // span values.
  if (n > 0)
    flush();
}

void vtkBladeUnrollTransform::FindCrossbars(const Crossbar* table, int count, const double* lo0, const double* hi0,
  const double* r, const double* a, double* hr, double* ha, double* sr, double* sa, double* t, double tolerance,
  int maxIter) const
{
  // The steps of FindCrossbar past the table for all points level by level, each step for all
  // points in turn, so that the independent steps of different points overlap.
  const auto& c = this->Contour->Contour();
  const auto& hub = c.HubProfile;
  const auto& shroud = c.ShroudProfile;
  const double hubLength = c.HubLength, shroudLength = c.ShroudLength;
  const double scale = std::ldexp(1.0, CrossbarLevels);
  const V s0 = node(shroud.front());
  const double tolerance2 = tolerance * tolerance;
#ifdef __SSE2__
  const SegmentPair* pairs = this->CrossbarPairs.data();
  // _mm_set_pd takes the high lane first, so the hub is in the low lane and the shroud in the high
  // one.
  const __m128d lengths = _mm_set_pd(shroudLength, hubLength);
  const __m128d fronts = _mm_set_pd(shroud.front().length, hub.front().length);
  const __m128d backs = _mm_set_pd(shroud.back().length, hub.back().length);
#endif
  constexpr int K = SearchLanes;
  double lo[K], hi[K], tk[K], hrk[K], hak[K], srk[K], sak[K], l2[K], sideRef[K];
  std::size_t m[K];
  bool done[K];
  for (int k = 0; k < K; ++k)
  {
    // Unused lanes get a harmless bracket and start as done, so the loops over the full width K
    // read defined values and still write no result for them.
    lo[k] = k < count ? lo0[k] : 0;
    hi[k] = k < count ? hi0[k] : 1;
    done[k] = k >= count;
  }
  int active = count;
  // The levels up to CrossbarLevels were spent in MapPoints, so counting resumes one later and the
  // limit on steps covers both parts.
  for (int level = CrossbarLevels + 1; active > 0; ++level)
  {
    for (int k = 0; k < K; ++k)
    {
      tk[k] = (lo[k] + hi[k]) * 0.5;
      m[k] = std::size_t(std::int64_t(tk[k] * scale));
    }
    for (int k = 0; k < K; ++k)
    {
      if (done[k])
        continue;
      const Crossbar& x0 = table[m[k]];
#ifdef __SSE2__
      // Hub and shroud side by side where both points lie on the segments of a pair: the
      // expressions of profilePoint, its tests included, each made for both.
      if (x0.pair >= 0)
      {
        const SegmentPair& p = pairs[x0.pair];
        const __m128d x = _mm_mul_pd(_mm_set1_pd(tk[k]), lengths);
        // Aligned loads: the arrays of SegmentPair have to start on 16-byte boundaries.
        const __m128d l0 = _mm_load_pd(p.l0), l1 = _mm_load_pd(p.l1);
        const __m128d inside = _mm_and_pd(_mm_and_pd(_mm_cmpgt_pd(x, fronts), _mm_cmplt_pd(x, backs)),
          _mm_and_pd(_mm_cmple_pd(l0, x), _mm_cmplt_pd(x, l1)));
        // Both lanes must pass. If either point is clamped at an end or rounds onto another
        // segment, profilePoint below handles both profiles.
        if (_mm_movemask_pd(inside) == 3)
        {
          const __m128d span = _mm_load_pd(p.span);
          const __m128d wl = _mm_div_pd(_mm_sub_pd(l1, x), span), wh = _mm_div_pd(_mm_sub_pd(x, l0), span);
          const __m128d av = _mm_add_pd(_mm_mul_pd(wl, _mm_load_pd(p.a0)), _mm_mul_pd(wh, _mm_load_pd(p.a1)));
          const __m128d rv = _mm_add_pd(_mm_mul_pd(wl, _mm_load_pd(p.r0)), _mm_mul_pd(wh, _mm_load_pd(p.r1)));
          hak[k] = _mm_cvtsd_f64(av);
          sak[k] = _mm_cvtsd_f64(_mm_unpackhi_pd(av, av));
          hrk[k] = _mm_cvtsd_f64(rv);
          srk[k] = _mm_cvtsd_f64(_mm_unpackhi_pd(rv, rv));
          continue;
        }
      }
#endif
      const Crossbar& x1 = table[m[k] + 1];
      profilePoint(hub, tk[k] * hubLength, x0.hub, x1.hub, hrk[k], hak[k]);
      profilePoint(shroud, tk[k] * shroudLength, x0.shroud, x1.shroud, srk[k], sak[k]);
    }
    for (int k = 0; k < K; ++k)
    {
      if (done[k])
        continue;
      const V d = V{srk[k], sak[k]} - V{hrk[k], hak[k]};
      l2[k] = dot(d, d);
      // Beyond the table the crossbars lie between entries, so the reference side has to be
      // computed anew at each level.
      sideRef[k] = (s0.a - hak[k]) * (srk[k] - hrk[k]) - (s0.r - hrk[k]) * (sak[k] - hak[k]);
    }
    // FindCrossbar's count of the steps left runs out after this level.
    const bool last = level >= maxIter - 1;
    for (int k = 0; k < K; ++k)
    {
      if (done[k])
        continue;
      const double sideP = (a[k] - hak[k]) * (srk[k] - hrk[k]) - (r[k] - hrk[k]) * (sak[k] - hak[k]);
      const bool same = (sideP > 0) == (sideRef[k] > 0);
      lo[k] = select(same, lo[k], tk[k]);
      hi[k] = select(same, tk[k], hi[k]);
      // The last level finishes the lanes still open, which bounds the loop even when the
      // tolerance is too small to be met.
      if (nearCrossbar(std::fabs(sideP), l2[k], tolerance, tolerance2) || last ||
        std::fabs(hi[k] - lo[k]) <= tolerance)
      {
        // The results are copied out once, when the lane ends; later levels skip it and cannot
        // overwrite them.
        done[k] = true;
        --active;
        t[k] = tk[k];
        hr[k] = hrk[k];
        ha[k] = hak[k];
        sr[k] = srk[k];
        sa[k] = sak[k];
      }
    }
  }
}

void vtkBladeUnrollTransform::InternalTransformPoint(const float in[3], float out[3])
{
  // Works in double precision and rounds just the result, so the float overload follows the same
  // search.
  const double i[3] = {in[0], in[1], in[2]};
  double o[3];
  this->InternalTransformPoint(i, o);
  out[0] = float(o[0]);
  out[1] = float(o[1]);
  out[2] = float(o[2]);
}

void vtkBladeUnrollTransform::InternalTransformDerivative(const double in[3], double out[3], double derivative[3][3])
{
  // Only the point is computed; the matrix is filled with zeros and holds no derivative of the
  // mapping.
  this->InternalTransformPoint(in, out);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      derivative[i][j] = 0;
}

void vtkBladeUnrollTransform::InternalTransformDerivative(const float in[3], float out[3], float derivative[3][3])
{
  this->InternalTransformPoint(in, out);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      derivative[i][j] = 0;
}

void vtkBladeUnrollTransform::AdvanceProgress(std::uint64_t n)
{
  ++this->ProgressCount;
  // With n = 1000 this reports at every tenth point. The count runs on over several calls: 1000 of
  // 4000 points in a range from 0.2 to 0.8 gives 0.35, and the result is capped at the end of the
  // range.
  if (this->ProgressOwner && n > 0 && (this->ProgressCount * 100) % n == 0 && this->ProgressTotal > 0)
    this->ProgressOwner->UpdateProgress(std::min(this->ProgressEnd,
      this->ProgressStart + double(this->ProgressCount) * (this->ProgressEnd - this->ProgressStart) / double(this->ProgressTotal)));
}

void vtkBladeUnrollTransform::TransformPoints(vtkPoints* inPts, vtkPoints* outPts)
{
  this->Update();
  const vtkIdType n = inPts->GetNumberOfPoints();
  // The component count is set before the size, so that the allocation is made for three values
  // per point.
  outPts->GetData()->SetNumberOfComponents(3);
  outPts->SetNumberOfPoints(n);
  outPts->Modified();
  // Mapped in batches, each point as InternalTransformPoint maps it.
  constexpr vtkIdType batch = 256;
  double p[3 * batch], q[3 * batch];
  // A cast gives null when the array has another value type or memory layout; such arrays take the
  // slower route through GetPoint and SetPoint.
  auto* inDouble = vtkAOSDataArrayTemplate<double>::FastDownCast(inPts->GetData());
  auto* inFloat = vtkAOSDataArrayTemplate<float>::FastDownCast(inPts->GetData());
  auto* outDouble = vtkAOSDataArrayTemplate<double>::FastDownCast(outPts->GetData());
  auto* outFloat = vtkAOSDataArrayTemplate<float>::FastDownCast(outPts->GetData());
  for (vtkIdType first = 0; first < n; first += batch)
  {
    const vtkIdType count = std::min(batch, n - first);
    if (inDouble)
      std::copy_n(inDouble->GetPointer(3 * first), 3 * count, p);
    else if (inFloat)
      std::copy_n(inFloat->GetPointer(3 * first), 3 * count, p);
    else
      for (vtkIdType k = 0; k < count; ++k)
        inPts->GetPoint(first + k, p + 3 * k);
    this->MapPoints(p, q, std::size_t(count), this->Tolerance);
    if (outDouble)
      std::copy_n(q, 3 * count, outDouble->GetPointer(3 * first));
    else if (outFloat)
      std::transform(q, q + 3 * count, outFloat->GetPointer(3 * first), [](double x) { return float(x); });
    else
      for (vtkIdType k = 0; k < count; ++k)
        outPts->SetPoint(first + k, q + 3 * k);
    // Counted point by point, since the test in AdvanceProgress looks for exact multiples that a
    // jump of 256 could miss.
    for (vtkIdType k = 0; k < count; ++k)
      this->AdvanceProgress(std::uint64_t(n));
  }
}

void vtkBladeUnrollTransform::TransformPointsNormalsVectors(vtkPoints* inPts, vtkPoints* outPts,
  vtkDataArray* inNms, vtkDataArray* outNms, vtkDataArray* inVrs, vtkDataArray* outVrs)
{
  this->Update();
  const vtkIdType n = inPts->GetNumberOfPoints();
  outPts->GetData()->SetNumberOfComponents(3);
  outPts->SetNumberOfPoints(n);
  outPts->Modified();
  if (inVrs && outVrs)
  {
    outVrs->SetNumberOfComponents(3);
    outVrs->SetNumberOfTuples(n);
  }
  if (inNms && outNms)
  {
    outNms->SetNumberOfComponents(3);
    outNms->SetNumberOfTuples(n);
  }
  for (vtkIdType i = 0; i < n; ++i)
  {
    double p[3], q[3], dd[3][3];
    inPts->GetPoint(i, p);
    // Used for the point alone, with dd ignored. Normals and vectors are copied unchanged below,
    // and either kind is skipped when its input or output array is null.
    this->InternalTransformDerivative(p, q, dd);
    outPts->SetPoint(i, q);
    if (inVrs && outVrs)
      outVrs->SetTuple(i, inVrs->GetTuple(i));
    if (inNms && outNms)
      outNms->SetTuple(i, inNms->GetTuple(i));
    this->AdvanceProgress(std::uint64_t(n));
  }
}
