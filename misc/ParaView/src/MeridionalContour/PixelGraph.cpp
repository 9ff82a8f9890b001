// Bitmap drawing and pixel-graph operations of the meridional contour.
#include "ContourSupport.hpp"
#include "MeshBoundary.hpp"

#include <deque>
#include <fstream>

#include <vtkCellArray.h>
#include <vtkExtractEdges.h>
#include <vtkIdList.h>
#include <vtkNew.h>
#include <vtkOBBTree.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

namespace meridional
{
using namespace detail;

// ---------------------------------------------------------------------------------------------
// Drawing

void MeridionalContour::ProjectLineToSamplingMesh(char flags, Bitmap& bitmap, u64 nx, u64 ny,
  std::int64_t col1, std::int64_t row1, std::int64_t col2, std::int64_t row2, u64& count) const
{
  // Only the end points are moved from column 0 to column 1; the pixels between them follow from
  // the moved ends.
  if (Opts.keepColumnZeroFree)
  {
    if (col1 == 0)
      col1 = 1;
    if (col2 == 0)
      col2 = 1;
  }
  auto mark = [&](std::int64_t col, std::int64_t row) {
    // Segments may run beyond the grid (clip lines, axis closures): such pixels are skipped.
    if (col < 0 || row < 0 || static_cast<u64>(col) >= nx || static_cast<u64>(row) >= ny)
      return;
    char& pixel = bitmap[static_cast<u64>(row) * nx + static_cast<u64>(col)];
    // A pixel that already has one of the bits in flags is neither changed nor counted, so count
    // grows only by newly marked pixels, even where segments overlap.
    if ((pixel & flags) == 0)
    {
      pixel |= flags;
      ++count;
    }
  };
  const std::int64_t dx = std::llabs(col1 - col2), dy = std::llabs(row1 - row2);
  // The line advances along its longer extent, one pixel per step, so it has no gaps. From column
  // 0, row 0 to column 1, row 2 it marks columns 0, 0 and 1 in rows 0, 1 and 2.
  if (dy >= dx)
  {
    // With dy >= dx, equal rows mean equal columns too; this single pixel must be handled here
    // because the loop below divides by the row difference.
    if (row1 == row2)
    {
      mark(col1, row1);
      return;
    }
    std::int64_t cs = col1, rs = row1, ce = col2, re = row2;
    // Ordering the ends by row makes the loop bound positive and gives the same pixels whichever
    // end comes first.
    if (row2 < row1)
    {
      std::swap(cs, ce);
      std::swap(rs, re);
    }
    for (std::int64_t k = 0; k <= re - rs; ++k)
      mark(cs + static_cast<std::int64_t>(std::floor(double(ce - cs) * double(k) / double(re - rs))),
        rs + k);
  }
  else
  {
    std::int64_t cs = col1, rs = row1, ce = col2, re = row2;
    // Here dx > dy, so the columns differ and the division by ce - cs is never by zero.
    if (col2 < col1)
    {
      std::swap(cs, ce);
      std::swap(rs, re);
    }
    for (std::int64_t k = 0; k <= ce - cs; ++k)
      mark(cs + k,
        rs + static_cast<std::int64_t>(std::floor(double(re - rs) * double(k) / double(ce - cs))));
  }
}

namespace
{
// Column or row of the sampling grid that holds coordinate x.
std::int64_t pixelIndex(double x, double origin, double step)
{
  // Flooring, unlike a plain cast, sends coordinates just below the origin to -1 instead of 0.
  // With origin 0 and step 1, x = -0.5 gives -1, which the drawing skips as outside the grid.
  return static_cast<std::int64_t>(std::floor((x - origin) / step));
}
} // namespace

u64 MeridionalContour::ProjectBoundaryToSamplingMesh(char flags, vtkPolyData* surface,
  Bitmap& bitmap, double r0, double a0, double dr, double da, u64 nx, u64 ny) const
{
  u64 count = 0;
  auto draw = [&](const double p1[3], const double p2[3]) {
    ProjectSegmentToSamplingMesh(flags, bitmap, p1, p2, r0, a0, dr, da, nx, ny, count);
  };
  // The segments' pixels do not depend on the order of the segments nor on their direction.
  std::vector<std::pair<std::int32_t, std::int32_t>> own;
  // When PolygonEdges declines the surface, the VTK filter below supplies the lines instead.
  if (MeshBoundary::PolygonEdges(surface, own))
  {
    log(cat("Patch has ", own.size(), " lines."));
    for (const auto& [i, j] : own)
    {
      double p1[3], p2[3];
      surface->GetPoint(i, p1);
      surface->GetPoint(j, p2);
      // Rounding to single precision matches the points that vtkExtractEdges would deliver.
      // Without it, a point close to a pixel border could fall into a different pixel than in the
      // branch below.
      MeshBoundary::SinglePrecision(p1);
      MeshBoundary::SinglePrecision(p2);
      draw(p1, p2);
    }
  }
  else
  {
    vtkNew<vtkExtractEdges> edges;
    edges->SetInputData(surface);
    edges->Update();
    vtkPolyData* lines = edges->GetOutput();
    log(cat("Patch has ", lines->GetNumberOfLines(), " lines."));
    vtkCellArray* cells = lines->GetLines();
    vtkNew<vtkIdList> ids;
    for (cells->InitTraversal(); cells->GetNextCell(ids);)
    {
      if (ids->GetNumberOfIds() < 2)
        continue;
      double p1[3], p2[3];
      lines->GetPoint(ids->GetId(0), p1);
      lines->GetPoint(ids->GetId(1), p2);
      draw(p1, p2);
    }
  }
  // MayCrossAxis is a cheap scan of the faces that spares patches away from the axis the tree
  // built in CloseAlongAxis.
  if (Opts.closeAlongAxis && surface->GetNumberOfCells() > 0 && MayCrossAxis(surface))
    CloseAlongAxis(flags, surface, bitmap, r0, a0, dr, da, nx, ny, count);
  log(cat("Patch projection has ", count, " faces."));
  return count;
}

u64 MeridionalContour::ProjectBoundaryToSamplingMesh(char flags, MeshBoundary& boundary, Bitmap& bitmap,
  double r0, double a0, double dr, double da, u64 nx, u64 ny) const
{
  // Edges() and GetEdgePoint() are valid only when the boundary found its faces itself; otherwise
  // the surface from the VTK filters takes the other overload.
  if (!boundary.Own())
    return ProjectBoundaryToSamplingMesh(flags, boundary.Surface(), bitmap, r0, a0, dr, da, nx, ny);
  const auto& edges = boundary.Edges();
  log(cat("Patch has ", edges.size(), " lines."));
  u64 count = 0;
  for (const auto& [i, j] : edges)
  {
    double p1[3], p2[3];
    boundary.GetEdgePoint(i, p1);
    boundary.GetEdgePoint(j, p2);
    ProjectSegmentToSamplingMesh(flags, bitmap, p1, p2, r0, a0, dr, da, nx, ny, count);
  }
  // Surface() is asked for only once a face may meet the axis, because its first call has to build
  // the polygon data. The edge drawing above works without it.
  if (Opts.closeAlongAxis && boundary.NumberOfFaces() > 0 && MayCrossAxis(boundary))
    CloseAlongAxis(flags, boundary.Surface(), bitmap, r0, a0, dr, da, nx, ny, count);
  log(cat("Patch projection has ", count, " faces."));
  return count;
}

// Only the two ends are turned into radius and axial position; the pixels between them lie on a
// straight line in the grid. Radius selects the column and axial position the row.
void MeridionalContour::ProjectSegmentToSamplingMesh(char flags, Bitmap& bitmap, const double p1[3],
  const double p2[3], double r0, double a0, double dr, double da, u64 nx, u64 ny, u64& count) const
{
  double r1, a1, r2, a2;
  Meridional(p1, r1, a1);
  Meridional(p2, r2, a2);
  ProjectLineToSamplingMesh(flags, bitmap, nx, ny, pixelIndex(r1, r0, dr), pixelIndex(a1, a0, da),
    pixelIndex(r2, r0, dr), pixelIndex(a2, a0, da), count);
}

// Intersects the axis with the surface and, for each hit face, draws a line from its vertex
// farthest from the axis to the hit point. This closes the gap that edges alone leave, since the
// middle of a face crossing the axis has no edge there. New pixels are added to the caller's
// count.
void MeridionalContour::CloseAlongAxis(char flags, vtkPolyData* surface, Bitmap& bitmap, double r0, double a0,
  double dr, double da, u64 nx, u64 ny, u64& count) const
{
  auto pixelCol = [&](double r) { return pixelIndex(r, r0, dr); };
  auto pixelRow = [&](double a) { return pixelIndex(a, a0, da); };
  // Faces that the axis crosses are joined to the axis column.
  const double s = a0 - double(ny) * da, e = a0 + 2.0 * double(ny) * da;
  // The test line reaches one grid height beyond both ends of the grid. With a0 = 0, ny = 100 and
  // da = 0.01 it runs from -1 to 2 along the axis, while the grid covers 0 to 1.
  double q1[3], q2[3];
  for (int i = 0; i < 3; ++i)
  {
    q1[i] = Origin[i] + s * Axis[i];
    q2[i] = Origin[i] + e * Axis[i];
  }
  vtkNew<vtkOBBTree> tree;
  tree->SetDataSet(surface);
  tree->BuildLocator();
  vtkNew<vtkPoints> hits;
  vtkNew<vtkIdList> hitCells;
  tree->IntersectWithLine(q1, q2, hits, hitCells);
  // Hit points and cell ids are read in pairs, so the shorter list sets the limit.
  const vtkIdType n = std::min(hits->GetNumberOfPoints(), hitCells->GetNumberOfIds());
  for (vtkIdType j = 0; j < n; ++j)
  {
    vtkNew<vtkIdList> pts;
    surface->GetCellPoints(hitCells->GetId(j), pts);
    // The search starts at radius 0 with a strict comparison, so found stays false when no vertex
    // lies off the axis.
    double rMax = 0, aMax = 0;
    bool found = false;
    for (vtkIdType k = 0; k < pts->GetNumberOfIds(); ++k)
    {
      double p[3], r, a;
      surface->GetPoint(pts->GetId(k), p);
      Meridional(p, r, a);
      if (r > rMax)
      {
        rMax = r;
        aMax = a;
        found = true;
      }
    }
    if (!found)
      continue; // a face lying on the axis adds nothing
    double hit[3], rj, aj;
    hits->GetPoint(j, hit);
    Meridional(hit, rj, aj);
    // Both columns are held at 1 or more, whatever keepColumnZeroFree says. With r0 = 0 the axis
    // falls into column 0 and is drawn in column 1; with r0 = -2 dr it falls into column 2 and
    // stays there.
    ProjectLineToSamplingMesh(flags, bitmap, nx, ny, std::max<std::int64_t>(1, pixelCol(rMax)),
      pixelRow(aMax), std::max<std::int64_t>(1, pixelCol(0.0)), pixelRow(aj), count);
  }
}

namespace
{
// A face meets the axis only if the axis lies within the face's shadow on a plane normal to it:
// in each component, the vertices' offsets from the axis (turned a quarter about it) must span
// zero. The span is widened by a tenth of the face's size for the line test's tolerance.
template <typename GetPoint>
bool faceMayMeetAxis(const double origin[3], const double axis[3], vtkIdType n, const vtkIdType* ids, GetPoint&& get)
{
  // The reversed start values let the first vertex set both limits. A face without vertices keeps
  // them and is reported as not meeting the axis.
  double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
  for (vtkIdType k = 0; k < n; ++k)
  {
    double p[3];
    get(ids[k], p);
    // The cross product of the axis and the offset d drops the part of d along the axis, leaving
    // the offset from the axis turned by 90 degrees. For the axis (0, 0, 1) and d = (3, 4, 7) it
    // is (-4, 3, 0).
    const double d[3] = {p[0] - origin[0], p[1] - origin[1], p[2] - origin[2]};
    const double o[3] = {axis[1] * d[2] - axis[2] * d[1], axis[2] * d[0] - axis[0] * d[2],
      axis[0] * d[1] - axis[1] * d[0]};
    for (int i = 0; i < 3; ++i)
    {
      lo[i] = std::min(lo[i], o[i]);
      hi[i] = std::max(hi[i], o[i]);
    }
  }
  const double size = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2], 0.0});
  // The second term scales with the distance from the axis and covers rounding when the face
  // itself is tiny.
  const double margin = 0.1 * size + 1e-12 * std::max({std::fabs(lo[0]), std::fabs(lo[1]), std::fabs(lo[2]),
                                                   std::fabs(hi[0]), std::fabs(hi[1]), std::fabs(hi[2])});
  // This is a necessary condition, not a sufficient one: the box around the shadow may hold zero
  // while the face misses the axis. For the axis (0, 0, 1) and a triangle at (1, 0), (2, 0), (1,
  // 1), the second component runs from 1 to 2 with a margin of about 0.1, so the face is ruled
  // out.
  bool spans = true;
  for (int i = 0; i < 3; ++i)
    spans = spans && lo[i] - margin <= 0 && hi[i] + margin >= 0;
  return spans;
}
} // namespace

// Stops at the first candidate face; true only means that the exact line test is worth running,
// which may still find no hit.
bool MeridionalContour::MayCrossAxis(vtkPolyData* surface) const
{
  vtkNew<vtkIdList> pts;
  for (vtkIdType c = 0; c < surface->GetNumberOfCells(); ++c)
  {
    surface->GetCellPoints(c, pts);
    if (faceMayMeetAxis(Origin, Axis, pts->GetNumberOfIds(), pts->GetPointer(0),
          [&](vtkIdType id, double p[3]) { surface->GetPoint(id, p); }))
      return true;
  }
  return false;
}

bool MeridionalContour::MayCrossAxis(const MeshBoundary& boundary) const
{
  // GetPoint is used here rather than GetEdgePoint because the line test works on the surface's
  // coordinates, not on the single-precision edge points.
  for (vtkIdType f = 0; f < boundary.NumberOfFaces(); ++f)
    if (faceMayMeetAxis(Origin, Axis, boundary.FaceSize(f), boundary.Face(f),
          [&](vtkIdType id, double p[3]) { boundary.GetPoint(id, p); }))
      return true;
  return false;
}

// Writes the pixel indices of the neighbours inside the grid and returns how many there are, so
// result needs room for 8. A corner of a grid of at least 2 by 2 pixels yields 3.
u64 MeridionalContour::GetRectNeighbours(u64 col, u64 row, u64 nx, u64 ny, u64* result)
{
  // Directions go round the pixel from column - 1, row - 1, so k and (k + 4) % 8 are opposite. The
  // graph links use the same numbering: 1 is the previous row, 3 the next column, 5 the next row
  // and 7 the previous column.
  static const int dc[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
  static const int dr[8] = {-1, -1, -1, 0, 1, 1, 1, 0};
  u64 n = 0;
  for (int k = 0; k < 8; ++k)
  {
    // Signed arithmetic turns column 0 minus 1 into -1, which the range check rejects; unsigned
    // arithmetic would wrap round.
    const std::int64_t c = std::int64_t(col) + dc[k], r = std::int64_t(row) + dr[k];
    if (c < 0 || r < 0 || u64(c) >= nx || u64(r) >= ny)
      continue;
    result[n++] = u64(r) * nx + u64(c);
  }
  return n;
}

void MeridionalContour::plot(const char* fileName, const Bitmap& bitmap, u64 nx, u64 ny) const
{
  if (!DebugOutput)
    return;
  std::ofstream out(fileName);
  // The letters stand for bits 0 to 4 in that order. A pixel with one of these bits shows its
  // letter, in upper case if visited; one with several shows their number, followed by a star if
  // visited.
  static const char letters[5] = {'u', 'h', 's', 'o', 'c'};
  for (u64 row = 0; row < ny; ++row)
  {
    // Each pixel takes two characters, which keeps the columns aligned.
    std::string line;
    line.reserve(2 * nx);
    for (u64 col = 0; col < nx; ++col)
    {
      const char pixel = bitmap[row * nx + col];
      const bool visited = pixel & VisitedBit;
      int n = 0, bit = -1;
      for (int b = 0; b < 5; ++b)
        if (pixel & (1 << b))
        {
          ++n;
          bit = b;
        }
      if (n == 0)
        line += visited ? "* " : ". ";
      else if (n == 1)
      {
        line += visited ? char(letters[bit] - 'a' + 'A') : letters[bit];
        line += ' ';
      }
      else
      {
        line += std::to_string(n);
        line += visited ? '*' : ' ';
      }
    }
    out << line << '\n';
  }
}

// ---------------------------------------------------------------------------------------------
// Graphs

void MeridionalContour::ConstructContourGraph(char flags, Graph& graph, const Bitmap& bitmap, u64 nx,
  u64 ny, bool all, const char* listing) const
{
  auto passes = [&](u64 col, u64 row) { return check_flags(bitmap[row * nx + col], flags, all); };
  // Searching from the newest node backwards finds neighbours quickly, because nodes are appended
  // row by row and the wanted one lies in the current or the previous row.
  auto find = [&](u64 col, u64 row) {
    for (std::size_t i = graph.size(); i-- > 0;)
      if (graph[i].col == int(col) && graph[i].row == int(row))
        return int(i);
    return -1;
  };
  // Each pixel is linked only to the four neighbours scanned before it, in slots 0, 1, 2 and 7.
  // The slots 3 to 6 are filled later, when those neighbours link back.
  for (u64 row = 0; row < ny; ++row)
    for (u64 col = 0; col < nx; ++col)
    {
      if (!passes(col, row))
        continue;
      GraphNode node = freshNode(int(col), int(row));
      // This is the index the node receives from push_back at the end of the pass, so nothing else
      // may be appended in between.
      const int self = int(graph.size());
      auto linkTo = [&](u64 c, u64 r, int slot) {
        if (!passes(c, r))
          return;
        const int other = find(c, r);
        if (other < 0)
          return;
        node.link[slot] = other;
        // The link is entered at both ends. A node at column 3, row 2 that links through slot 0 to
        // column 2, row 1 is entered there in slot 4.
        graph[other].link[(slot + 4) % 8] = self;
      };
      if (row > 0 && col > 0)
        linkTo(col - 1, row - 1, 0);
      if (row > 0)
        linkTo(col, row - 1, 1);
      // Without the column check, col + 1 in the last column would address the first pixel of the
      // following row.
      if (row > 0 && col < nx - 1)
        linkTo(col + 1, row - 1, 2);
      if (col > 0)
        linkTo(col - 1, row, 7);
      graph.push_back(node);
    }
  log("Contour graph finished.");
  if (listing && DebugOutput)
    WriteGraphListing(listing, graph);
}

void MeridionalContour::WriteGraphListing(const char* fileName, const Graph& graph) const
{
  std::ofstream out(fileName);
  for (std::size_t i = 0; i < graph.size(); ++i)
  {
    out << "    " << i << "[" << graph[i].col << "," << graph[i].row << "] -> ( ";
    // The letter after each index is its slot, a to h for 0 to 7: a link to node 12 in slot 3
    // appears as 12d.
    for (int k = 0; k < 8; ++k)
      if (graph[i].link[k] != -1)
        out << graph[i].link[k] << char('a' + k) << ' ';
    out << ")\n";
  }
}

u64 MeridionalContour::GetGraphMostDistantPoint(const Graph& graph, u64 start) const
{
  if (start >= graph.size())
    return start; // no node to walk from
  // Breadth-first search over the links; -1 marks nodes not reached, which can never win below
  // because the start itself has 0 hops.
  std::vector<long long> hops(graph.size(), -1);
  std::deque<std::pair<u64, long long>> queue;
  hops[start] = 0;
  queue.emplace_back(start, 0);
  while (!queue.empty())
  {
    const auto [u, h] = queue.front();
    queue.pop_front();
    for (int k = 0; k < 8; ++k)
    {
      const int v = graph[u].link[k];
      if (v == -1)
        continue;
      if (hops[v] == -1 || hops[v] > h + 1)
      {
        hops[v] = h + 1;
        queue.emplace_back(u64(v), h + 1);
      }
    }
  }
  u64 best = start;
  // Among equally distant nodes the one with the lowest index is returned, which makes the result
  // repeatable.
  for (u64 i = 0; i < hops.size(); ++i)
    if (hops[i] > hops[best] || (hops[i] == hops[best] && i < best))
      best = i;
  if (Opts.printDistanceMap)
  {
    std::ostringstream line;
    line << "    ";
    for (long long h : hops)
      line << h << ' ';
    log("Distance map:");
    log(line.str());
  }
  return best;
}

std::pair<int, int> MeridionalContour::GetGraphPeripheralPoints(const Graph& graph) const
{
  // Each search starts from the far end found by the one before. In a chain of nodes 0 to 4 the
  // three searches give 4, 0 and 4, so the result is {0, 4}. Only the part connected to node 0 is
  // covered. An empty graph gives {0, 0}, which ShortestSubGraph answers by clearing the graph.
  const u64 p = GetGraphMostDistantPoint(graph, GetGraphMostDistantPoint(graph, 0));
  const u64 q = GetGraphMostDistantPoint(graph, p);
  return {int(p), int(q)};
}

// Replaces the graph by one shortest chain between two nodes. The nodes are renumbered, from
// becoming 0 and to the last, so indices into the former graph are void afterwards.
void MeridionalContour::ShortestSubGraph(Graph& graph, int from, int to, const char* listing) const
{
  if (from < 0 || to < 0 || std::size_t(from) >= graph.size() || std::size_t(to) >= graph.size())
  {
    graph.clear();
    return;
  }
  const int N = int(graph.size());
  // N serves as "not reached", since a shortest path in N nodes has at most N - 1 steps.
  std::vector<int> dist(graph.size(), N);
  dist[from] = 0;
  std::deque<int> queue{from};
  while (!queue.empty())
  {
    const int u = queue.front();
    queue.pop_front();
    // Nodes leave the queue in order of distance, so dist[to] is final at this point.
    if (u == to)
      break;
    for (int k = 0; k < 8; ++k)
    {
      const int v = graph[u].link[k];
      if (v != -1 && dist[u] + 1 < dist[v])
      {
        dist[v] = dist[u] + 1;
        queue.push_back(v);
      }
    }
  }
  // The path is traced backwards, each time to the first slot whose node is one step closer to the
  // start. If to was not reached, no neighbour fits and the path holds to alone.
  std::vector<int> path{to};
  for (int i = dist[to] - 1; i >= 0; --i)
  {
    const GraphNode& last = graph[path.back()];
    for (int k = 0; k < 8; ++k)
      if (last.link[k] != -1 && dist[last.link[k]] == i)
      {
        path.push_back(last.link[k]);
        break;
      }
  }
  Graph chain;
  chain.reserve(path.size());
  // Reversing the path puts from first. Only column and row are taken over; the links are set anew
  // below, so branches off the path disappear.
  for (auto it = path.rbegin(); it != path.rend(); ++it)
    chain.push_back(freshNode(graph[*it].col, graph[*it].row));
  for (std::size_t n = 0; n + 1 < chain.size(); ++n)
  {
    // The slot follows from the offset between consecutive pixels, and the link is entered in both
    // directions as in ConstructContourGraph.
    const int slot = slotOf(chain[n + 1].col - chain[n].col, chain[n + 1].row - chain[n].row);
    if (slot < 0)
      continue;
    chain[n].link[slot] = int(n + 1);
    chain[n + 1].link[(slot + 4) % 8] = int(n);
  }
  graph.swap(chain);
  if (listing && DebugOutput)
    WriteGraphListing(listing, graph);
}

// Peels off nodes that are not needed to keep the line connected, until none is left to remove. An
// open chain is eaten up from its ends, while a wide ring survives. Removed nodes stay in the
// graph without links, so that indices remain valid.
void MeridionalContour::FilterSharpEdges(Graph& graph, Bitmap& bitmap, u64 nx, u64) const
{
  log("Filtering sharp edges.");
  std::deque<int> queue;
  for (std::size_t i = 0; i < graph.size(); ++i)
    queue.push_back(int(i));
  u64 erased = 0;
  while (!queue.empty())
  {
    const int v = queue.front();
    queue.pop_front();
    GraphNode& node = graph[v];
    int s = -1;
    // The walk round the node has to begin at an empty slot, or a run across slots 7 and 0 would
    // be split. With links in 7, 0 and 1 it starts at 6 and finds one run of 3; from slot 0 it
    // would find two.
    for (int k = 7; k >= 0; --k)
      if (node.link[k] == -1)
      {
        s = k;
        break;
      }
    // A node with all eight neighbours is left alone; it comes back into the queue if one of them
    // is removed.
    if (s < 0)
      continue;
    std::vector<int> present;
    std::vector<int> runs;
    int run = 0;
    // The ninth step returns to the empty starting slot and thereby closes a run that reaches the
    // last slot.
    for (int step = 0; step <= 8; ++step)
    {
      const int k = (s + step) % 8;
      if (node.link[k] != -1)
      {
        present.push_back(node.link[k]);
        ++run;
      }
      else if (run > 0)
      {
        runs.push_back(run);
        run = 0;
      }
    }
    // Up to three neighbours in a single run mark an end, a spike or an outer corner. A node on a
    // straight line, with links in slots 3 and 7, has two runs and stays.
    bool remove = present.size() <= 3 && runs.size() <= 1;
    if (!remove && present.size() == 2)
    {
      const GraphNode& n1 = graph[present[0]];
      // Two separate neighbours that are linked to each other make the node a detour. With links
      // in slots 1 and 3, those two pixels touch diagonally, so the line holds without the node.
      remove = std::find(std::begin(n1.link), std::end(n1.link), present[1]) != std::end(n1.link);
    }
    if (!remove)
      continue;
    // The bitmap is cleared along with the graph, so that both describe the same boundary.
    bitmap[u64(node.row) * nx + u64(node.col)] &= char(~BoundaryBits);
    for (int k = 0; k < 8; ++k)
      if (node.link[k] != -1)
      {
        // Losing a link may make a neighbour removable, so it is examined again. Each such entry
        // uses up a link, which is why the queue runs empty.
        queue.push_back(node.link[k]);
        graph[node.link[k]].link[(k + 4) % 8] = -1;
        node.link[k] = -1;
      }
    ++erased;
  }
  log(cat("Filtering erased ", erased, " nodes."));
}

// Floods the free pixels from the grid's border inwards and sets ContourBit on boundary pixels the
// flood touches, which picks out the outer side; boundary pixels it cannot reach stay unmarked.
// The grid needs at least one row and one column. The return value is the number of pixels in the
// bitmap.
u64 MeridionalContour::MarkContour(Bitmap& bitmap, u64 nx, u64 ny)
{
  std::deque<u64> queue;
  auto seed = [&](u64 col, u64 row) {
    char& p = bitmap[row * nx + col];
    // Testing VisitedBit keeps corner pixels, which belong to two borders, from being queued
    // twice.
    if ((p & (BoundaryBits | VisitedBit)) == 0)
    {
      p |= VisitedBit;
      queue.push_back(row * nx + col);
    }
  };
  for (u64 row = 0; row < ny; ++row)
    seed(0, row);
  for (u64 col = 0; col < nx; ++col)
    seed(col, 0);
  for (u64 row = 0; row < ny; ++row)
    seed(nx - 1, row);
  for (u64 col = 0; col < nx; ++col)
    seed(col, ny - 1);
  u64 nb[8];
  while (!queue.empty())
  {
    const u64 e = queue.front();
    queue.pop_front();
    const u64 row = e / nx, col = e % nx;
    const u64 n = GetRectNeighbours(col, row, nx, ny, nb);
    for (u64 i = 0; i < n; ++i)
    {
      const u64 f = nb[i];
      // Spreading only along rows and columns stops the flood from slipping between boundary
      // pixels that touch at a corner. With nx = 10, pixel 23 passes to 33 but not to 34.
      if (f / nx != row && f % nx != col)
        continue; // diagonal
      char& p = bitmap[f];
      if (p & VisitedBit)
        continue;
      if (p & BoundaryBits)
        p |= ContourBit;
      else
      {
        p |= VisitedBit;
        queue.push_back(f);
      }
    }
  }
  // VisitedBit is cleared everywhere, since a later flood would take leftover bits for pixels
  // already done.
  for (char& p : bitmap)
    p &= char(~VisitedBit);
  return bitmap.size();
}

// Tells whether the line joining the first nodes of both pairs crosses the line joining the second
// ones. For columns and rows (0, 0), (0, 2) in a and (4, 2), (4, 0) in b, t and u are both 0.5 and
// the lines cross; with b's pair swapped they are parallel. All four indices must name existing
// nodes.
bool MeridionalContour::intersectingInterfaces(
  const Graph& a, const std::pair<int, int>& pa, const Graph& b, const std::pair<int, int>& pb) const
{
  const double p1c = a[pa.first].col, p1r = a[pa.first].row;
  const double p2c = a[pa.second].col, p2r = a[pa.second].row;
  const double q1c = b[pb.first].col, q1r = b[pb.first].row;
  const double q2c = b[pb.second].col, q2r = b[pb.second].row;
  const double Sc = q1c - p1c, Sr = q1r - p1r, Rc = q2c - p2c, Rr = q2r - p2r;
  const double Dc = p2c - p1c, Dr = p2r - p1r;
  const double d = Sc * Rr - Sr * Rc;
  // Parallel lines have a zero determinant and count as not crossing, which also avoids the
  // division by zero.
  if (std::fabs(d) < 1e-30)
    return false;
  const double t = (Dc * Rr - Dr * Rc) / d, u = (Dc * Sr - Dr * Sc) / d;
  // The strict limits exclude lines that merely touch at an end point.
  return t > 0 && t < 1 && u > 0 && u < 1;
}

void MeridionalContour::ConvertStraightGraphToContour(const Graph& graph, std::vector<NodeData>& out,
  double r0, double dr, double a0, double da, bool closed, int ref) const
{
  out.clear();
  if (graph.empty())
    return;
  const std::size_t N = graph.size();
  int start = 0;
  if (!closed)
  {
    std::vector<int> ends;
    for (std::size_t i = 0; i < N; ++i)
      if (std::count_if(std::begin(graph[i].link), std::end(graph[i].link), [](int l) { return l != -1; }) == 1)
        ends.push_back(int(i));
    if (ends.size() != 2)
      Error(cat("The patch projection has ", ends.size(), " endpoints."));
    if (ends.size() == 1)
      start = ends[0];
    else if (ends.size() >= 2)
    {
      const GraphNode& e0 = graph[ends[0]];
      const GraphNode& e1 = graph[ends[1]];
      // With equal rows the second end is taken.
      if (Opts.openStartAtSmallerRow)
        start = e0.row < e1.row ? ends[0] : ends[1];
      else
      {
        // A negative ref becomes a huge value in the cast, so it falls back to node 0 just like
        // one past the end. The end nearer to this node starts the contour.
        const GraphNode& r = graph[std::size_t(ref) < N ? ref : 0];
        const double d0 = std::hypot(e0.col - r.col, e0.row - r.row);
        const double d1 = std::hypot(e1.col - r.col, e1.row - r.row);
        start = d1 < d0 ? ends[1] : ends[0];
      }
    }
  }
  out.reserve(N);
  int cur = start, prev = -1;
  for (std::size_t n = 0; n < N; ++n)
  {
    // The half pixel places the point at the pixel's centre: row 4 with a0 = 0 and da = 0.1 gives
    // 0.45.
    const NodeData p{a0 + (graph[cur].row + 0.5) * da, r0 + (graph[cur].col + 0.5) * dr, 0.0};
    out.push_back(p);
    int next = -1;
    for (int k = 0; k < 8; ++k)
    {
      const int l = graph[cur].link[k];
      // Excluding the previous node keeps the walk from turning back. On a closed ring the first
      // node has no previous one, so its lowest used slot sets the direction.
      if (l != -1 && l != prev)
      {
        next = l;
        break;
      }
    }
    if (next != -1)
    {
      prev = cur;
      cur = next;
    }
  }
  recomputeLengths(out);
  log(cat("Extracted contour: size = ", out.size()));
  const std::size_t n = out.size();
  if (n >= 3)
  {
    // The means are taken from an untouched copy; otherwise points already smoothed would feed
    // into the following ones.
    const std::vector<NodeData> raw = out;
    auto mean = [&](std::size_t i, std::size_t half) {
      NodeData m{0, 0, 0};
      for (std::size_t j = i - half; j <= i + half; ++j)
      {
        m.axial += raw[j].axial;
        m.radial += raw[j].radial;
        m.length += raw[j].length;
      }
      const double w = double(2 * half + 1);
      return NodeData{m.axial / w, m.radial / w, m.length / w};
    };
    // The end points stay fixed, their neighbours get a mean of three points and the rest a mean
    // of five. With n = 7, points 1 and 5 use three, and 2 to 4 use five.
    out[1] = mean(1, 1);
    out[n - 2] = mean(n - 2, 1);
    for (std::size_t i = 2; i + 3 <= n; ++i)
      out[i] = mean(i, 2);
  }
  for (std::size_t i = 1; i + 1 < out.size();)
  {
    const NodeData& B = out[i - 1];
    const NodeData& P = out[i];
    const NodeData& F = out[i + 1];
    const double ba = B.axial - P.axial, br = B.radial - P.radial;
    const double fa = F.axial - P.axial, fr = F.radial - P.radial;
    // A point is dropped when the directions to its neighbours are opposite to within about 8
    // degrees, that is, when the line hardly bends there. The points (0, 0), (1, 0), (2, 0) lose
    // the middle one; with (2, 0.2) as the last it stays. After a removal i stands still, so the
    // next point is tested against the same predecessor.
    if (ba * fa + br * fr < -0.99 * std::hypot(ba, br) * std::hypot(fa, fr))
      out.erase(out.begin() + std::ptrdiff_t(i));
    else
      ++i;
  }
  // Smoothing and thinning changed the distances between points, so the lengths are computed
  // again.
  recomputeLengths(out);
}

} // namespace meridional
