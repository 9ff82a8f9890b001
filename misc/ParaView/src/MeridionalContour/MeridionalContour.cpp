// The extraction flow: sampling grid, patch and volume paths, polylines and the contour corners.
#include "ContourSupport.hpp"
#include "MeshBoundary.hpp"

#include <fstream>
#include <memory>

#include <vtkDataSet.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolygon.h>

namespace meridional
{
using namespace detail;

// This variant is defined by the member initialisers in ContourOptions, so changing a default
// there changes what this returns.
ContourOptions ContourOptions::unroll()
{
  return ContourOptions{};
}

// Flips each of the seven switches away from its default. A switch added to ContourOptions keeps
// its unroll value here until it is set in this list too.
ContourOptions ContourOptions::circMean()
{
  ContourOptions o;
  o.closeAlongAxis = true;
  o.keepColumnZeroFree = true;
  o.printDistanceMap = true;
  o.openStartAtSmallerRow = true;
  o.clipOutVolume = true;
  o.meanPatchPath = true;
  o.profileFilesRadialFirst = false;
  return o;
}

// With all set, every bit of flags must be present; otherwise one shared bit is enough. A pixel
// 0x12 (ContourBit and HubBit) tested against 0x14 (ContourBit and ShroudBit) gives true for any
// and false for all, since only 0x10 is shared.
bool check_flags(char pixel, char flags, bool all)
{
  return all ? (pixel & flags) == flags : (pixel & flags) != 0;
}

MeridionalContour::MeridionalContour(ContourOptions options) : Opts(options) {}

// Only reports: control comes back to the caller, which has to leave by itself. Without a
// ReportError callback the text goes to stderr.
void MeridionalContour::Error(const std::string& text) const
{
  if (ReportError)
    ReportError(text);
  else
    std::cerr << "ERROR: " << text << std::endl;
}

// The axial position is the dot product with Axis, the radius the length of the cross product.
// Axis is not normalised here, so both scale with its length and are true distances only for a
// unit vector. With Axis (0,0,1), Origin at zero and p = (3,4,7), a is 7 and r is 5.
void MeridionalContour::Meridional(const double p[3], double& r, double& a) const
{
  const double d[3] = {p[0] - Origin[0], p[1] - Origin[1], p[2] - Origin[2]};
  a = Axis[0] * d[0] + Axis[1] * d[1] + Axis[2] * d[2];
  const double c[3] = {Axis[1] * d[2] - Axis[2] * d[1], Axis[2] * d[0] - Axis[0] * d[2],
    Axis[0] * d[1] - Axis[1] * d[0]};
  r = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
}

// ---------------------------------------------------------------------------------------------
// Profiles

void MeridionalContour::SplitContour()
{
  // Cuts the closed contour at its four sharpest corners, drops the two runs lying furthest down
  // and up the axis, and tells hub from shroud by radius. The early returns leave both profiles as
  // they were, so the caller can't detect a failure from the return alone.
  log("SplitContour");
  const std::size_t N = FullContour.size();
  log(cat("\tfull contour size = ", N));
  if (N == 0)
  {
    Error("The meridional contour has less than four vertices!");
    return;
  }
  FullContour.front().length = 0;
  FullContour.back().length = 0;
  if (N <= 3)
  {
    Error("The meridional contour has less than four vertices!");
    return;
  }
  // Corners: the pixel contour's corners are rounded over several vertices and its start vertex
  // is a fixed end of the smoothing, so the turn is measured between points a window of arc
  // length away on either side, and the corners chosen must lie apart by more than the window.
  std::vector<double> s(N + 1, 0.0);
  // s[i] is the arc length from vertex 0 to vertex i. The modulus makes the last step run from
  // vertex N-1 back to vertex 0, so s[N] is the whole perimeter.
  for (std::size_t i = 1; i <= N; ++i)
  {
    const NodeData& p = FullContour[i - 1];
    const NodeData& q = FullContour[i % N];
    s[i] = s[i - 1] + std::hypot(q.axial - p.axial, q.radial - p.radial);
  }
  const double perimeter = s[N], window = perimeter / 100;
  // Distance along the loop, taken the shorter way round. On a perimeter of 100, vertices at 2 and
  // 97 are 5 apart, not 95.
  auto gap = [&](std::size_t i, std::size_t j) {
    const double d = std::fabs(s[i] - s[j]);
    return std::min(d, perimeter - d);
  };
  // A zero-length direction becomes (0,0) instead of a NaN, which would break the ordering that
  // the sort below relies on.
  auto unit = [](double a, double r, double& ua, double& ur) {
    const double l = std::hypot(a, r);
    ua = l > 0 ? a / l : 0;
    ur = l > 0 ? r / l : 0;
  };
  std::vector<std::pair<std::size_t, double>> sharp;
  sharp.reserve(N);
  // Starts at vertex 1 and reaches vertex 0 last. The sort is stable, so among equally sharp
  // vertices vertex 0 is the last choice.
  for (std::size_t step = 1; step <= N; ++step)
  {
    const std::size_t i = step % N;
    std::size_t before = (i + N - 1) % N, after = (i + 1) % N;
    // Walks back until the window is reached. The second condition stops it next to the other
    // walker, so the two never land on the same vertex, even on a short contour.
    while (gap(before, i) < window && (before + N - 1) % N != after)
      before = (before + N - 1) % N;
    while (gap(after, i) < window && (after + 1) % N != before)
      after = (after + 1) % N;
    double ua, ur, wa, wr;
    unit(FullContour[before].axial - FullContour[i].axial, FullContour[before].radial - FullContour[i].radial, ua, ur);
    unit(FullContour[after].axial - FullContour[i].axial, FullContour[after].radial - FullContour[i].radial, wa, wr);
    // The cosine of the angle between the two directions, mapped to 0..1: a straight stretch gives
    // 0, a right angle 0.5 and a spike that folds back 1. Larger means sharper.
    sharp.emplace_back(i, (ua * wa + ur * wr + 1) / 2);
  }
  std::stable_sort(sharp.begin(), sharp.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
  std::vector<std::size_t> chosen;
  for (const auto& [i, value] : sharp)
  {
    if (chosen.size() == 4)
      break;
    // A rounded corner yields several high values side by side. Taking the sharpest first and
    // refusing others within the window leaves one vertex for each corner.
    if (std::all_of(chosen.begin(), chosen.end(), [&, i = i](std::size_t j) { return gap(i, j) > window; }))
      chosen.push_back(i);
  }
  // k needs no upper bound: sharp lists each of the N >= 4 vertices once, so four different ones
  // turn up before it runs out.
  for (std::size_t k = 0; chosen.size() < 4; ++k) // a tiny contour: the sharpest vertices
    if (std::find(chosen.begin(), chosen.end(), sharp[k].first) == chosen.end())
      chosen.push_back(sharp[k].first);
  std::size_t c[4];
  std::copy(chosen.begin(), chosen.end(), c);
  // Back from order of sharpness to order along the contour, so that neighbouring entries bound
  // one run.
  std::sort(c, c + 4);
  std::vector<NodeData> runs[4];
  for (int k = 0; k < 4; ++k)
  {
    const std::size_t from = c[k], to = c[(k + 1) % 4];
    // Both corners belong to the run, so adjacent runs share an end vertex, and the last run wraps
    // past the end. With N = 10 and corners 1, 3, 6, 8, run 3 is 8, 9, 0, 1. The corners differ,
    // so the loop reaches its break before a full turn.
    for (std::size_t i = from;; i = (i + 1) % N)
    {
      runs[k].push_back(FullContour[i]);
      if (i == to)
        break;
    }
  }
  // The midpoint of the run's extent, not the mean of its vertices, so uneven spacing has no
  // influence: axial values 0, 1, 1, 1, 10 give 5, not 2.6.
  auto middle = [&](int k, bool axial) {
    double lo = 1e300, hi = -1e300;
    for (const NodeData& p : runs[k])
    {
      const double v = axial ? p.axial : p.radial;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    return (lo + hi) / 2;
  };
  std::vector<int> left{0, 1, 2, 3};
  // Removes one entry from left, which holds run numbers. The comparison is strict, so on a tie
  // the run that comes first is removed.
  auto dropExtreme = [&](bool smallest) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < left.size(); ++i)
    {
      const double v = middle(left[i], true), b = middle(left[best], true);
      if (smallest ? v < b : v > b)
        best = i;
    }
    left.erase(left.begin() + std::ptrdiff_t(best));
  };
  dropExtreme(true);
  dropExtreme(false);
  // Of the two runs that remain, the one with the smaller middle radius is the hub; when they are
  // equal, the earlier one is.
  const bool firstIsHub = middle(left[0], false) <= middle(left[1], false);
  HubProfile = runs[firstIsHub ? left[0] : left[1]];
  ShroudProfile = runs[firstIsHub ? left[1] : left[0]];
}

void MeridionalContour::FullContourBoundingBox(double& rMin, double& rMax, double& aMin, double& aMax) const
{
  // An empty contour leaves these inverted limits in place, with each minimum above its maximum.
  rMin = 1e30;
  rMax = -1e30;
  aMin = 1e30;
  aMax = -1e30;
  for (const NodeData& p : FullContour)
  {
    rMin = std::min(rMin, p.radial);
    rMax = std::max(rMax, p.radial);
    aMin = std::min(aMin, p.axial);
    aMax = std::max(aMax, p.axial);
  }
}

namespace
{
// Starts inverted, so the first point added sets all four limits. Testing the radii is enough for
// empty(), because add() updates both directions together.
struct Box
{
  double rmin = 1e30, rmax = -1e30, amin = 1e30, amax = -1e30;
  bool empty() const { return rmax < rmin; }
  void add(double r, double a)
  {
    rmin = std::min(rmin, r);
    rmax = std::max(rmax, r);
    amin = std::min(amin, a);
    amax = std::max(amax, a);
  }
};
} // namespace

bool MeridionalContour::ExtractPatchProfiles(
  vtkDataSet* volume, int resolution, double clipRadius, vtkPolyData* hub, vtkPolyData* shroud)
{
  log("ExtractPatchProfiles");
  // The lower limit also keeps resolution - 1, the divisor for the axial spacing, above zero.
  if (resolution < 10)
  {
    Error("Please raise the number of samples to at least 10.");
    return false;
  }
  const bool patchPath = hub && shroud;
  // A null data set or one without points returns an empty box, which the callers turn into an
  // error.
  auto boxOf = [&](vtkDataSet* data) {
    Box b;
    if (!data)
      return b;
    for (vtkIdType i = 0; i < data->GetNumberOfPoints(); ++i)
    {
      double p[3], r, a;
      data->GetPoint(i, p);
      Meridional(p, r, a);
      b.add(r, a);
    }
    return b;
  };
  Box box;
  std::unique_ptr<MeshBoundary> boundary;
  if (patchPath)
  {
    const Box h = boxOf(hub), s = boxOf(shroud);
    if (h.empty())
    {
      Error("Unable to retrieve hub bounding box");
      return false;
    }
    if (s.empty())
    {
      Error("Unable to retrieve shroud bounding box");
      return false;
    }
    box.rmin = std::min(h.rmin, s.rmin);
    box.rmax = std::max(h.rmax, s.rmax);
    box.amin = std::min(h.amin, s.amin);
    box.amax = std::max(h.amax, s.amax);
  }
  else
  {
    log("Extracting boundary of the volume mesh.");
    if (volume)
    {
      boundary = std::make_unique<MeshBoundary>(volume);
      // Points() lists only the points used by boundary faces, so interior points are not visited.
      // That list stays empty when the surface came from the VTK filter, hence the detour through
      // Surface().
      if (!boundary->Own())
        box = boxOf(boundary->Surface());
      else
        for (vtkIdType id : boundary->Points())
        {
          double p[3], r, a;
          boundary->GetPoint(id, p);
          Meridional(p, r, a);
          box.add(r, a);
        }
    }
    // A missing volume also ends here with an empty box, so boundary is set whenever the volume
    // path dereferences it further down.
    if (box.empty())
    {
      Error("Unable to retrieve volume mesh bounding box");
      return false;
    }
  }
  const double dR = box.rmax - box.rmin, dA = box.amax - box.amin;
  log("Bounding box");
  log(cat("    (", box.rmin, ",", box.amin, ")-(", box.rmax, ",", box.amax, ")"));
  log(cat("Delta r = ", dR));
  log(cat("Delta a = ", dA));
  // Written as a negated comparison so that a NaN extent is refused as well. Both extents are
  // divided by or into below.
  if (!(dA > 0))
  {
    Error(cat("The passage has no extent along the axis (Delta a = ", dA, "): check Axis."));
    return false;
  }
  if (!(dR > 0))
  {
    Error(cat("The passage has no radial extent (Delta r = ", dR, "): check Axis and Origin."));
    return false;
  }
  // At least two radial samples, whatever the aspect ratio.
  const u64 nr = std::max<u64>(2, static_cast<u64>(std::trunc(double(resolution) * dR / dA)));
  // The nine extra pixels form a margin: the passage covers columns 5 to nr + 4, with five free
  // before it and four after. With resolution 100, Delta r = 0.5 and Delta a = 2, nr is 25 and the
  // grid is 34 x 109.
  const u64 ny = u64(resolution) + 9, nx = nr + 9;
  // n samples span n - 1 intervals, so the first and last samples fall on the limits of the box.
  const double da = dA / double(resolution - 1), dr = dR / double(nr - 1);
  const double r0 = box.rmin - 5 * dr, a0 = box.amin - 5 * da;
  log(cat("Sampling grid has ", nx, " x ", ny, " faces."));

  // The paths fill these locals, so a path that fails returns before any result member has been
  // assigned.
  std::vector<NodeData> full, hubP, shroudP;
  if (patchPath)
  {
    if (!PatchPath(hub, shroud, resolution, clipRadius, box.rmin, box.amin, box.amax, r0, a0, dr, da,
          nx, ny, full, hubP, shroudP))
      return false;
    FullContour = full;
    HubProfile = hubP;
    ShroudProfile = shroudP;
  }
  else
  {
    if (!VolumePath(*boundary, resolution, clipRadius, r0, a0, dr, da, nx, ny, full))
      return false;
    FullContour = full;
    const auto hubSaved = HubProfile;
    const auto shroudSaved = ShroudProfile;
    // SplitContour signals failure only by not writing the profiles. Emptying them first makes an
    // empty profile afterwards a sure sign that it stopped.
    HubProfile.clear();
    ShroudProfile.clear();
    SplitContour();
    if (HubProfile.empty() || ShroudProfile.empty())
    {
      HubProfile = hubSaved;
      ShroudProfile = shroudSaved;
      return false;
    }
    // As in the patch path: the hub from its end of smaller axial position, the shroud from its
    // end nearer the hub's start, both measured from 0.
    auto before = [](const NodeData& x, const NodeData& y) {
      // The radial tie-break gives a hub whose ends share one axial position a defined start, the
      // end of smaller radius.
      return x.axial < y.axial || (x.axial == y.axial && x.radial < y.radial);
    };
    if (before(HubProfile.back(), HubProfile.front()))
      std::reverse(HubProfile.begin(), HubProfile.end());
    const NodeData& h0 = HubProfile.front();
    const double dFront = std::hypot(ShroudProfile.front().axial - h0.axial, ShroudProfile.front().radial - h0.radial);
    const double dBack = std::hypot(ShroudProfile.back().axial - h0.axial, ShroudProfile.back().radial - h0.radial);
    // With the hub starting at (axial 0, radial 1) and the shroud running from (5,3) to (0,2), the
    // distances are about 5.4 and 1, so the shroud is reversed. Equal distances keep its
    // direction.
    if (dBack < dFront)
      std::reverse(ShroudProfile.begin(), ShroudProfile.end());
    // Has to follow the reversals, since lengths count from the first point, and the runs still
    // carry the lengths of the full contour.
    recomputeLengths(HubProfile);
    recomputeLengths(ShroudProfile);
  }

  // Common end.
  {
    HubLength = HubProfile.empty() ? 0.0 : HubProfile.back().length;
    ShroudLength = ShroudProfile.empty() ? 0.0 : ShroudProfile.back().length;
    ContourPolygon = vtkSmartPointer<vtkPolygon>::New();
    vtkPoints* pts = ContourPolygon->GetPoints();
    // Set before the points are allocated, because changing the type replaces the array. Radius is
    // stored as x and axial position as y, so ContourBounds reads r min, r max, a min, a max.
    pts->SetDataTypeToDouble();
    pts->SetNumberOfPoints(vtkIdType(FullContour.size()));
    for (std::size_t i = 0; i < FullContour.size(); ++i)
      pts->SetPoint(vtkIdType(i), FullContour[i].radial, FullContour[i].axial, 0.0);
    // The polygon keeps its points but no point ids; its vertices have to be read through
    // GetPoints().
    ContourPolygon->GetPointIds()->SetNumberOfIds(0);
    pts->GetBounds(ContourBounds);
    ContourBounds[4] = ContourBounds[5] = 0;
  }
  auto writeProfile = [&](const char* name, const std::vector<NodeData>& profile) {
    std::ofstream out(name);
    if (Opts.profileFilesRadialFirst)
    {
      out << "# rad\tax\n";
      for (const NodeData& p : profile)
        out << p.radial << '\t' << p.axial << '\n';
    }
    else
      for (const NodeData& p : profile)
        out << p.axial << '\t' << p.radial << '\n';
  };
  writeProfile("hub-contour.txt", HubProfile);
  writeProfile("shroud-contour.txt", ShroudProfile);
  return true;
}

bool MeridionalContour::PatchPath(vtkPolyData* hub, vtkPolyData* shroud, int resolution,
  double clipRadius, double /*rmin*/, double amin, double amax, double r0, double a0, double dr,
  double da, u64 nx, u64 ny, std::vector<NodeData>& full, std::vector<NodeData>& hubP,
  std::vector<NodeData>& shroudP)
{
  (void)resolution;
  // Stored row by row, pixel (col, row) at row * nx + col. Each pixel is a set of bits, so hub,
  // shroud and interface can share one.
  Bitmap bitmap(nx * ny, 0);
  auto pos = [&](const Graph& g, int i) {
    return cat("    ", i, ": (", g[i].col * dr + r0, ",", g[i].row * da + a0, ")");
  };

  const u64 shroudCount = ProjectBoundaryToSamplingMesh(ShroudBit, shroud, bitmap, r0, a0, dr, da, nx, ny);
  if (shroudCount == 0)
  {
    Error("The shroud patch draws no pixel of the sampling grid.");
    return false;
  }
  // The boundary's pixel graph, its bitmap plotted before and its peripheral points logged.
  auto boundaryGraph = [&](char bit, u64 count, const char* plotFile, const char* listing, const char* name,
                         Graph& graph) {
    plot(plotFile, bitmap, nx, ny);
    graph.reserve(count);
    ConstructContourGraph(bit, graph, bitmap, nx, ny, false, listing);
    // The ends are indices into this graph. Rebuilding the graph makes them stale, so they must be
    // fetched again afterwards.
    const std::pair<int, int> ends = GetGraphPeripheralPoints(graph);
    log(cat(name, " contour peripheral points:"));
    log(pos(graph, ends.first));
    log(pos(graph, ends.second));
    return ends;
  };
  Graph shroudGraph;
  auto [s1, s2] = boundaryGraph(ShroudBit, shroudCount, "1-shroud-plotted.txt", "shroud-contour.txt", "Shroud",
    shroudGraph);

  u64 hubCount = ProjectBoundaryToSamplingMesh(HubBit, hub, bitmap, r0, a0, dr, da, nx, ny);
  if (hubCount == 0)
  {
    Error("The hub patch draws no pixel of the sampling grid.");
    return false;
  }
  if (Opts.meanPatchPath)
  {
    const double c = (clipRadius - r0) / dr;
    // The cylinder has one radius and so fills one column. The sign is tested before the cast
    // because -0.4 would truncate to column 0. With r0 = 0.5, dr = 0.25 and a clip radius of 2.1,
    // c is 6.4 and the column is 6.
    const std::int64_t col = c >= 0 ? std::int64_t(c) : std::int64_t(nx); // outside: nothing
    u64 n = 0;
    ProjectLineToSamplingMesh(HubBit, bitmap, nx, ny, col, std::int64_t((amin - a0) / da), col,
      std::int64_t((amax - a0) / da), n);
    log(cat("Projected also ", n, " of the clipping cylinder."));
    hubCount += n;
  }
  Graph hubGraph;
  auto [h1, h2] = boundaryGraph(HubBit, hubCount, "2-hub-plotted.txt", "hub-contour.txt", "Hub", hubGraph);

  if (!Opts.meanPatchPath && clipRadius > 0 && ClipIsHub)
  {
    log("Projecting also the clipping cylinder.");
    const int sLow = std::min(shroudGraph[s1].row, shroudGraph[s2].row);
    const int sHigh = std::max(shroudGraph[s1].row, shroudGraph[s2].row);
    // P is the hub end of smaller radius, Q the other one. The hub is extended along P's column
    // past the shroud's rows. With shroud ends at rows 20 and 60, Q at row 10 gives rows 10 to 60;
    // Q at row 70 with P at row 72 gives rows 20 to 72.
    const bool pIsFirst = hubGraph[h1].col < hubGraph[h2].col;
    const GraphNode P = hubGraph[pIsFirst ? h1 : h2];
    const GraphNode Q = hubGraph[pIsFirst ? h2 : h1];
    int from = 0, to = -1;
    if (Q.row < sLow)
    {
      from = Q.row;
      to = sHigh;
    }
    else if (Q.row > sHigh)
    {
      from = sLow;
      to = P.row;
    }
    else
    {
      Error("Hub is perpendicular to the axis but neither above, not below the shroud (w.r.t. the axis).");
      return false;
    }
    for (int row = from; row <= to; ++row)
      if (row >= 0 && u64(row) < ny)
        bitmap[u64(row) * nx + u64(P.col)] |= HubBit;
    plot("2b-hub-stretched.txt", bitmap, nx, ny);
    // The new pixels are only in the bitmap, so the graph is built again and h1 and h2 are
    // replaced with indices into it.
    hubGraph.clear();
    ConstructContourGraph(HubBit, hubGraph, bitmap, nx, ny, false, "hub-contour-with-clip.txt");
    std::tie(h1, h2) = GetGraphPeripheralPoints(hubGraph);
  }

  int firstHub = h1, secondHub = h2;
  if (Opts.meanPatchPath)
  {
    // The hub end nearer to s1 is joined to s1. On equal distances the ends are swapped, so h2 is
    // taken.
    const double d1 = std::hypot(hubGraph[h1].col - shroudGraph[s1].col, hubGraph[h1].row - shroudGraph[s1].row);
    const double d2 = std::hypot(hubGraph[h2].col - shroudGraph[s1].col, hubGraph[h2].row - shroudGraph[s1].row);
    if (!(d2 > d1))
      std::swap(firstHub, secondHub);
  }
  else if (intersectingInterfaces(hubGraph, {h1, h2}, shroudGraph, {s1, s2}))
    std::swap(firstHub, secondHub);
  auto connect = [&](int h, int s, const char* what, const char* plotName) {
    const GraphNode& H = hubGraph[h];
    const GraphNode& S = shroudGraph[s];
    log(cat("Connect (", H.col, ",", H.row, ") and (", S.col, ",", S.row, ")"));
    u64 n = 0;
    // The two connecting lines close the gaps between hub and shroud ends, which turns the
    // separate pixel chains into one loop.
    ProjectLineToSamplingMesh(InterfaceBit, bitmap, nx, ny, H.col, H.row, S.col, S.row, n);
    log(cat("Added ", what, " connecting interface containing ", n, " points."));
    plot(plotName, bitmap, nx, ny);
  };
  connect(firstHub, s1, "first", "3-interface1-plotted.txt");
  connect(secondHub, s2, "second", "4-interface2-plotted.txt");

  Graph outer;
  ConstructContourGraph(HubBit | ShroudBit | InterfaceBit, outer, bitmap, nx, ny, false, "outer-contour.txt");
  // Must run before MarkContour, which is given only the bitmap and so works on whatever pixels
  // are left after this step.
  FilterSharpEdges(outer, bitmap, nx, ny);
  plot("5-filtered.txt", bitmap, nx, ny);
  MarkContour(bitmap, nx, ny);
  plot("6-inner-contour.txt", bitmap, nx, ny);

  hubGraph.clear();
  shroudGraph.clear();
  Graph fullGraph;
  // The numbers logged here and below are the flag sets written out: ContourBit is 16, with HubBit
  // 18, with ShroudBit 20. They are literals and do not follow a change of the enum.
  log(cat("Full contour graph: ", 16));
  ConstructContourGraph(ContourBit, fullGraph, bitmap, nx, ny, false, "full-contour-final.txt");
  log(cat("Hub contour graph: ", 18));
  // With all = true both bits are required, which restricts the hub to pixels that lie on the
  // marked contour.
  ConstructContourGraph(ContourBit | HubBit, hubGraph, bitmap, nx, ny, true, "hub-contour-final.txt");
  log(cat("Shroud contour graph: ", 20));
  ConstructContourGraph(ContourBit | ShroudBit, shroudGraph, bitmap, nx, ny, true, "shroud-contour-final.txt");
  if (hubGraph.empty() || shroudGraph.empty())
  {
    Error(cat("No ", hubGraph.empty() ? "hub" : "shroud",
      " pixel lies on the closed meridional contour: hub and shroud do not bound one passage."));
    return false;
  }

  if (Opts.meanPatchPath)
  {
    log("Convert full contour.");
    ConvertStraightGraphToContour(fullGraph, full, r0, dr, a0, da, true, 0);
    log("Convert hub contour.");
    ConvertStraightGraphToContour(hubGraph, hubP, r0, dr, a0, da, false, 0);
    log("Convert shroud contour.");
    ConvertStraightGraphToContour(shroudGraph, shroudP, r0, dr, a0, da, false, 0);
    return true;
  }

  const auto [c1, c2] = GetGraphPeripheralPoints(hubGraph);
  const auto [d1, d2] = GetGraphPeripheralPoints(shroudGraph);
  const bool cross = intersectingInterfaces(hubGraph, {c1, c2}, shroudGraph, {d1, d2});
  // When the pairs cross, the shroud's ends trade places, so that both profiles start at the same
  // side of the passage.
  const int shroudStart = cross ? d2 : d1, shroudEnd = cross ? d1 : d2;
  log(cat("hub peripheral points: ", c1, "(", hubGraph[c1].col, ",", hubGraph[c1].row, "), ", c2, "(",
    hubGraph[c2].col, ",", hubGraph[c2].row, "), "));
  log("Find shortest hub contour.");
  ShortestSubGraph(hubGraph, c1, c2, "hub-shortest-contour.txt");
  log("Find shortest shroud contour.");
  ShortestSubGraph(shroudGraph, shroudStart, shroudEnd, "shroud-shortest-contour.txt");
  log("Convert hub contour.");
  ConvertStraightGraphToContour(hubGraph, hubP, r0, dr, a0, da, false, 0);
  log("Convert shroud contour.");
  ConvertStraightGraphToContour(shroudGraph, shroudP, r0, dr, a0, da, false, 0);
  full = hubP;
  // The shroud is appended backwards so that its end follows the hub's end: H0 H1 H2 and S0 S1 S2
  // become H0 H1 H2 S2 S1 S0, a loop that does not cross over.
  full.insert(full.end(), shroudP.rbegin(), shroudP.rend());
  return true;
}

bool MeridionalContour::VolumePath(MeshBoundary& boundary, int resolution, double clipRadius, double r0,
  double a0, double dr, double da, u64 nx, u64 ny, std::vector<NodeData>& full)
{
  // One bit marks the whole boundary here, so this path yields only the closed contour; the caller
  // gets hub and shroud from it through SplitContour.
  Bitmap bitmap(nx * ny, 0);
  const u64 drawn = ProjectBoundaryToSamplingMesh(MeshBit, boundary, bitmap, r0, a0, dr, da, nx, ny);
  if (drawn == 0)
  {
    Error("The boundary of the volume mesh draws no pixel of the sampling grid.");
    return false;
  }
  const double c = (clipRadius - r0) / dr;
  // Casting a non-finite value to an integer is undefined, so an infinite or NaN position becomes
  // -1 instead.
  std::int64_t col = std::isfinite(c) ? std::int64_t(c) : -1;
  if (Opts.clipOutVolume)
  {
    plot("0-mesh-plotted.txt", bitmap, nx, ny);
    // A negative column would turn into a huge unsigned number in the clearing step and, capped at
    // nx, wipe the entire bitmap.
    col = std::max<std::int64_t>(col, 1);
  }
  u64 n = 0;
  // Row resolution + 7 is ny - 2, so the line leaves the first and last rows of the grid free.
  ProjectLineToSamplingMesh(MeshBit, bitmap, nx, ny, col, 1, col, std::int64_t(resolution) + 7, n);
  log(cat("Projected also ", n, " pixels of the clipping cylinder."));
  Graph graph;
  graph.reserve(drawn + n);
  if (Opts.clipOutVolume)
  {
    // Clears columns 0 to col - 1 and keeps the clip line itself: with col = 6, columns 0 to 5 go.
    // The cap at nx stops a fill from running into the next row.
    const u64 clear = std::min<u64>(u64(col), nx);
    for (u64 row = 0; row < ny; ++row)
      std::fill_n(bitmap.begin() + std::ptrdiff_t(row * nx), clear, char(0));
    plot("1-clipout.txt", bitmap, nx, ny);
    ConstructContourGraph(MeshBit, graph, bitmap, nx, ny, false, "full-contour.txt");
  }
  else
  {
    plot("1-mesh-plotted.txt", bitmap, nx, ny);
    ConstructContourGraph(MeshBit, graph, bitmap, nx, ny, false, nullptr);
  }
  FilterSharpEdges(graph, bitmap, nx, ny);
  plot("2-filtered.txt", bitmap, nx, ny);
  MarkContour(bitmap, nx, ny);
  plot("3-inner-contour.txt", bitmap, nx, ny);
  log(cat("Full contour graph: ", 16));
  Graph fullGraph;
  ConstructContourGraph(ContourBit, fullGraph, bitmap, nx, ny, false,
    Opts.clipOutVolume ? "full-contour-final.txt" : nullptr);
  log("Convert full contour.");
  if (Opts.clipOutVolume)
    log(cat("rmin = ", r0, ", rdelta = ", dr));
  // Checked before the conversion, which is given node 0 as its reference and needs that node to
  // exist.
  if (fullGraph.empty())
  {
    Error("No closed meridional contour remains on the sampling grid.");
    return false;
  }
  ConvertStraightGraphToContour(fullGraph, full, r0, dr, a0, da, true, 0);
  return true;
}

} // namespace meridional
