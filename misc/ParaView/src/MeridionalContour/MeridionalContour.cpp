#include "MeridionalContour.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

#include <vtkCellArray.h>
#include <vtkCutter.h>
#include <vtkDataSet.h>
#include <vtkDataSetSurfaceFilter.h>
#include <vtkExtractEdges.h>
#include <vtkIdList.h>
#include <vtkNew.h>
#include <vtkOBBTree.h>
#include <vtkPlane.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolygon.h>

namespace meridional
{

namespace
{

// Direction from a node to its neighbour at (dcol, drow), as a link slot.
int slotOf(int dcol, int drow)
{
  static const int table[3][3] = {
    {0, 1, 2}, // drow = -1: up-left, up, up-right
    {7, -1, 3}, // drow = 0: left, -, right
    {6, 5, 4}, // drow = +1: down-left, down, down-right
  };
  if (dcol < -1 || dcol > 1 || drow < -1 || drow > 1)
    return -1;
  return table[drow + 1][dcol + 1];
}

GraphNode freshNode(int col, int row)
{
  GraphNode n;
  std::fill(std::begin(n.link), std::end(n.link), -1);
  n.col = col;
  n.row = row;
  return n;
}

void log(const std::string& line)
{
  std::cout << line << std::endl;
}

template <typename... T>
std::string cat(const T&... parts)
{
  std::ostringstream s;
  (s << ... << parts);
  return s.str();
}

void recomputeLengths(std::vector<NodeData>& p)
{
  for (std::size_t i = 0; i < p.size(); ++i)
    p[i].length = i == 0
      ? 0.0
      : p[i - 1].length + std::hypot(p[i].axial - p[i - 1].axial, p[i].radial - p[i - 1].radial);
}

} // namespace

ContourOptions ContourOptions::unroll()
{
  return ContourOptions{};
}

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

bool check_flags(char pixel, char flags, bool all)
{
  return all ? (pixel & flags) == flags : (pixel & flags) != 0;
}

double MIN(double a, double b)
{
  return a < b ? a : b;
}

double MAX(double a, double b)
{
  return a > b ? a : b;
}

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

double CylinderValue(const double o[3], const double a[3], double radius, const double x[3])
{
  const double d[3] = {x[0] - o[0], x[1] - o[1], x[2] - o[2]};
  const double c[3] = {a[1] * d[2] - a[2] * d[1], a[2] * d[0] - a[0] * d[2], a[0] * d[1] - a[1] * d[0]};
  return c[0] * c[0] + c[1] * c[1] + c[2] * c[2] - radius * radius;
}

void CylinderGradient(const double o[3], const double a[3], const double x[3], double g[3])
{
  const double d[3] = {x[0] - o[0], x[1] - o[1], x[2] - o[2]};
  const double w[3] = {d[1] * a[2] - d[2] * a[1], d[2] * a[0] - d[0] * a[2], d[0] * a[1] - d[1] * a[0]};
  g[0] = 2 * (a[1] * w[2] - a[2] * w[1]);
  g[1] = 2 * (a[2] * w[0] - a[0] * w[2]);
  g[2] = 2 * (a[0] * w[1] - a[1] * w[0]);
}

MeridionalContour::MeridionalContour(ContourOptions options) : Opts(options) {}

void MeridionalContour::Error(const std::string& text) const
{
  if (ReportError)
    ReportError(text);
  else
    std::cerr << "ERROR: " << text << std::endl;
}

void MeridionalContour::Meridional(const double p[3], double& r, double& a) const
{
  const double d[3] = {p[0] - Origin[0], p[1] - Origin[1], p[2] - Origin[2]};
  a = Axis[0] * d[0] + Axis[1] * d[1] + Axis[2] * d[2];
  const double c[3] = {Axis[1] * d[2] - Axis[2] * d[1], Axis[2] * d[0] - Axis[0] * d[2],
    Axis[0] * d[1] - Axis[1] * d[0]};
  r = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
}

// ---------------------------------------------------------------------------------------------
// Drawing

void MeridionalContour::ProjectLineToSamplingMesh(char flags, Bitmap& bitmap, u64 nx, u64 ny,
  std::int64_t col1, std::int64_t row1, std::int64_t col2, std::int64_t row2, u64& count) const
{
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
    if ((pixel & flags) == 0)
    {
      pixel |= flags;
      ++count;
    }
  };
  const std::int64_t dx = std::llabs(col1 - col2), dy = std::llabs(row1 - row2);
  if (dy >= dx)
  {
    if (row1 == row2)
    {
      mark(col1, row1);
      return;
    }
    std::int64_t cs = col1, rs = row1, ce = col2, re = row2;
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

u64 MeridionalContour::ProjectBoundaryToSamplingMesh(char flags, vtkPolyData* surface,
  Bitmap& bitmap, double r0, double a0, double dr, double da, u64 nx, u64 ny) const
{
  vtkNew<vtkExtractEdges> edges;
  edges->SetInputData(surface);
  edges->Update();
  vtkPolyData* lines = edges->GetOutput();
  log(cat("Patch has ", lines->GetNumberOfLines(), " lines."));
  auto pixelCol = [&](double r) { return static_cast<std::int64_t>(std::floor((r - r0) / dr)); };
  auto pixelRow = [&](double a) { return static_cast<std::int64_t>(std::floor((a - a0) / da)); };
  u64 count = 0;
  vtkCellArray* cells = lines->GetLines();
  vtkNew<vtkIdList> ids;
  for (cells->InitTraversal(); cells->GetNextCell(ids);)
  {
    if (ids->GetNumberOfIds() < 2)
      continue;
    double p1[3], p2[3], r1, a1, r2, a2;
    lines->GetPoint(ids->GetId(0), p1);
    lines->GetPoint(ids->GetId(1), p2);
    Meridional(p1, r1, a1);
    Meridional(p2, r2, a2);
    ProjectLineToSamplingMesh(
      flags, bitmap, nx, ny, pixelCol(r1), pixelRow(a1), pixelCol(r2), pixelRow(a2), count);
  }
  if (Opts.closeAlongAxis && surface->GetNumberOfCells() > 0)
  {
    // Faces that the axis crosses are joined to the axis column.
    const double s = a0 - double(ny) * da, e = a0 + 2.0 * double(ny) * da;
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
    const vtkIdType n = std::min(hits->GetNumberOfPoints(), hitCells->GetNumberOfIds());
    for (vtkIdType j = 0; j < n; ++j)
    {
      vtkNew<vtkIdList> pts;
      surface->GetCellPoints(hitCells->GetId(j), pts);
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
      ProjectLineToSamplingMesh(flags, bitmap, nx, ny, std::max<std::int64_t>(1, pixelCol(rMax)),
        pixelRow(aMax), std::max<std::int64_t>(1, pixelCol(0.0)), pixelRow(aj), count);
    }
  }
  log(cat("Patch projection has ", count, " faces."));
  return count;
}

u64 MeridionalContour::GetRectNeighbours(u64 col, u64 row, u64 nx, u64 ny, u64* result)
{
  static const int dc[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
  static const int dr[8] = {-1, -1, -1, 0, 1, 1, 1, 0};
  u64 n = 0;
  for (int k = 0; k < 8; ++k)
  {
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
  static const char letters[5] = {'u', 'h', 's', 'o', 'c'};
  for (u64 row = 0; row < ny; ++row)
  {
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
  auto find = [&](u64 col, u64 row) {
    for (std::size_t i = graph.size(); i-- > 0;)
      if (graph[i].col == int(col) && graph[i].row == int(row))
        return int(i);
    return -1;
  };
  for (u64 row = 0; row < ny; ++row)
    for (u64 col = 0; col < nx; ++col)
    {
      if (!passes(col, row))
        continue;
      GraphNode node = freshNode(int(col), int(row));
      const int self = int(graph.size());
      auto linkTo = [&](u64 c, u64 r, int slot) {
        if (!passes(c, r))
          return;
        const int other = find(c, r);
        if (other < 0)
          return;
        node.link[slot] = other;
        graph[other].link[(slot + 4) % 8] = self;
      };
      if (row > 0 && col > 0)
        linkTo(col - 1, row - 1, 0);
      if (row > 0)
        linkTo(col, row - 1, 1);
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
    for (int k = 0; k < 8; ++k)
      if (graph[i].link[k] != -1)
        out << graph[i].link[k] << char('a' + k) << ' ';
    out << ")\n";
  }
}

u64 MeridionalContour::GetGraphMostDistantPoint(const Graph& graph, u64 start) const
{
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
  const u64 p = GetGraphMostDistantPoint(graph, GetGraphMostDistantPoint(graph, 0));
  const u64 q = GetGraphMostDistantPoint(graph, p);
  return {int(p), int(q)};
}

void MeridionalContour::ShortestSubGraph(Graph& graph, int from, int to, const char* listing) const
{
  const int N = int(graph.size());
  std::vector<int> dist(graph.size(), N);
  dist[from] = 0;
  std::deque<int> queue{from};
  while (!queue.empty())
  {
    const int u = queue.front();
    queue.pop_front();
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
  for (auto it = path.rbegin(); it != path.rend(); ++it)
    chain.push_back(freshNode(graph[*it].col, graph[*it].row));
  for (std::size_t n = 0; n + 1 < chain.size(); ++n)
  {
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
    for (int k = 7; k >= 0; --k)
      if (node.link[k] == -1)
      {
        s = k;
        break;
      }
    if (s < 0)
      continue;
    std::vector<int> present;
    std::vector<int> runs;
    int run = 0;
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
    bool remove = present.size() <= 3 && runs.size() <= 1;
    if (!remove && present.size() == 2)
    {
      const GraphNode& n1 = graph[present[0]];
      remove = std::find(std::begin(n1.link), std::end(n1.link), present[1]) != std::end(n1.link);
    }
    if (!remove)
      continue;
    bitmap[u64(node.row) * nx + u64(node.col)] &= char(~BoundaryBits);
    for (int k = 0; k < 8; ++k)
      if (node.link[k] != -1)
      {
        queue.push_back(node.link[k]);
        graph[node.link[k]].link[(k + 4) % 8] = -1;
        node.link[k] = -1;
      }
    ++erased;
  }
  log(cat("Filtering erased ", erased, " nodes."));
}

u64 MeridionalContour::MarkContour(Bitmap& bitmap, u64 nx, u64 ny)
{
  std::deque<u64> queue;
  auto seed = [&](u64 col, u64 row) {
    char& p = bitmap[row * nx + col];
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
  for (char& p : bitmap)
    p &= char(~VisitedBit);
  return bitmap.size();
}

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
  if (std::fabs(d) < 1e-30)
    return false;
  const double t = (Dc * Rr - Dr * Rc) / d, u = (Dc * Sr - Dr * Sc) / d;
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
      if (Opts.openStartAtSmallerRow)
        start = e0.row < e1.row ? ends[0] : ends[1];
      else
      {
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
    const NodeData p{a0 + (graph[cur].row + 0.5) * da, r0 + (graph[cur].col + 0.5) * dr, 0.0};
    out.push_back(p);
    int next = -1;
    for (int k = 0; k < 8; ++k)
    {
      const int l = graph[cur].link[k];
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
    if (ba * fa + br * fr < -0.99 * std::hypot(ba, br) * std::hypot(fa, fr))
      out.erase(out.begin() + std::ptrdiff_t(i));
    else
      ++i;
  }
  recomputeLengths(out);
}

// ---------------------------------------------------------------------------------------------
// Profiles

void MeridionalContour::SplitContour()
{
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
  for (std::size_t i = 1; i <= N; ++i)
  {
    const NodeData& p = FullContour[i - 1];
    const NodeData& q = FullContour[i % N];
    s[i] = s[i - 1] + std::hypot(q.axial - p.axial, q.radial - p.radial);
  }
  const double perimeter = s[N], window = perimeter / 100;
  auto gap = [&](std::size_t i, std::size_t j) {
    const double d = std::fabs(s[i] - s[j]);
    return std::min(d, perimeter - d);
  };
  auto unit = [](double a, double r, double& ua, double& ur) {
    const double l = std::hypot(a, r);
    ua = l > 0 ? a / l : 0;
    ur = l > 0 ? r / l : 0;
  };
  std::vector<std::pair<std::size_t, double>> sharp;
  sharp.reserve(N);
  for (std::size_t step = 1; step <= N; ++step)
  {
    const std::size_t i = step % N;
    std::size_t before = (i + N - 1) % N, after = (i + 1) % N;
    while (gap(before, i) < window && (before + N - 1) % N != after)
      before = (before + N - 1) % N;
    while (gap(after, i) < window && (after + 1) % N != before)
      after = (after + 1) % N;
    double ua, ur, wa, wr;
    unit(FullContour[before].axial - FullContour[i].axial, FullContour[before].radial - FullContour[i].radial, ua, ur);
    unit(FullContour[after].axial - FullContour[i].axial, FullContour[after].radial - FullContour[i].radial, wa, wr);
    sharp.emplace_back(i, (ua * wa + ur * wr + 1) / 2);
  }
  std::stable_sort(sharp.begin(), sharp.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
  std::vector<std::size_t> chosen;
  for (const auto& [i, value] : sharp)
  {
    if (chosen.size() == 4)
      break;
    if (std::all_of(chosen.begin(), chosen.end(), [&, i = i](std::size_t j) { return gap(i, j) > window; }))
      chosen.push_back(i);
  }
  for (std::size_t k = 0; chosen.size() < 4; ++k) // a tiny contour: the sharpest vertices
    if (std::find(chosen.begin(), chosen.end(), sharp[k].first) == chosen.end())
      chosen.push_back(sharp[k].first);
  std::size_t c[4];
  std::copy(chosen.begin(), chosen.end(), c);
  std::sort(c, c + 4);
  std::vector<NodeData> runs[4];
  for (int k = 0; k < 4; ++k)
  {
    const std::size_t from = c[k], to = c[(k + 1) % 4];
    for (std::size_t i = from;; i = (i + 1) % N)
    {
      runs[k].push_back(FullContour[i]);
      if (i == to)
        break;
    }
  }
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
  const bool firstIsHub = middle(left[0], false) <= middle(left[1], false);
  HubProfile = runs[firstIsHub ? left[0] : left[1]];
  ShroudProfile = runs[firstIsHub ? left[1] : left[0]];
}

void MeridionalContour::FullContourBoundingBox(double& rMin, double& rMax, double& aMin, double& aMax) const
{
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
struct Box
{
  double rmin = 1e30, rmax = -1e30, amin = 1e30, amax = -1e30;
  bool empty() const { return rmax < rmin; }
};
} // namespace

bool MeridionalContour::ExtractPatchProfiles(
  vtkDataSet* volume, int resolution, double clipRadius, vtkPolyData* hub, vtkPolyData* shroud)
{
  log("ExtractPatchProfiles");
  if (resolution < 10)
  {
    Error("Please raise the number of samples to at least 10.");
    return false;
  }
  const bool patchPath = hub && shroud;
  auto boxOf = [&](vtkDataSet* data) {
    Box b;
    if (!data)
      return b;
    for (vtkIdType i = 0; i < data->GetNumberOfPoints(); ++i)
    {
      double p[3], r, a;
      data->GetPoint(i, p);
      Meridional(p, r, a);
      b.rmin = std::min(b.rmin, r);
      b.rmax = std::max(b.rmax, r);
      b.amin = std::min(b.amin, a);
      b.amax = std::max(b.amax, a);
    }
    return b;
  };
  Box box;
  vtkSmartPointer<vtkPolyData> surface;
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
      vtkNew<vtkDataSetSurfaceFilter> surfaceFilter;
      surfaceFilter->SetInputData(volume);
      surfaceFilter->Update();
      surface = surfaceFilter->GetOutput();
    }
    box = boxOf(surface);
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
  const u64 ny = u64(resolution) + 9, nx = nr + 9;
  const double da = dA / double(resolution - 1), dr = dR / double(nr - 1);
  const double r0 = box.rmin - 5 * dr, a0 = box.amin - 5 * da;
  log(cat("Sampling grid has ", nx, " x ", ny, " faces."));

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
    if (!VolumePath(surface, resolution, clipRadius, r0, a0, dr, da, nx, ny, full))
      return false;
    FullContour = full;
    const auto hubSaved = HubProfile;
    const auto shroudSaved = ShroudProfile;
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
      return x.axial < y.axial || (x.axial == y.axial && x.radial < y.radial);
    };
    if (before(HubProfile.back(), HubProfile.front()))
      std::reverse(HubProfile.begin(), HubProfile.end());
    const NodeData& h0 = HubProfile.front();
    const double dFront = std::hypot(ShroudProfile.front().axial - h0.axial, ShroudProfile.front().radial - h0.radial);
    const double dBack = std::hypot(ShroudProfile.back().axial - h0.axial, ShroudProfile.back().radial - h0.radial);
    if (dBack < dFront)
      std::reverse(ShroudProfile.begin(), ShroudProfile.end());
    recomputeLengths(HubProfile);
    recomputeLengths(ShroudProfile);
  }

  // Common end.
  {
    HubLength = HubProfile.empty() ? 0.0 : HubProfile.back().length;
    ShroudLength = ShroudProfile.empty() ? 0.0 : ShroudProfile.back().length;
    ContourPolygon = vtkSmartPointer<vtkPolygon>::New();
    vtkPoints* pts = ContourPolygon->GetPoints();
    pts->SetDataTypeToDouble();
    pts->SetNumberOfPoints(vtkIdType(FullContour.size()));
    for (std::size_t i = 0; i < FullContour.size(); ++i)
      pts->SetPoint(vtkIdType(i), FullContour[i].radial, FullContour[i].axial, 0.0);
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
  plot("1-shroud-plotted.txt", bitmap, nx, ny);
  Graph shroudGraph;
  shroudGraph.reserve(shroudCount);
  ConstructContourGraph(ShroudBit, shroudGraph, bitmap, nx, ny, false, "shroud-contour.txt");
  auto [s1, s2] = GetGraphPeripheralPoints(shroudGraph);
  log("Shroud contour peripheral points:");
  log(pos(shroudGraph, s1));
  log(pos(shroudGraph, s2));

  u64 hubCount = ProjectBoundaryToSamplingMesh(HubBit, hub, bitmap, r0, a0, dr, da, nx, ny);
  if (hubCount == 0)
  {
    Error("The hub patch draws no pixel of the sampling grid.");
    return false;
  }
  if (Opts.meanPatchPath)
  {
    const double c = (clipRadius - r0) / dr;
    const std::int64_t col = c >= 0 ? std::int64_t(c) : std::int64_t(nx); // outside: nothing
    u64 n = 0;
    ProjectLineToSamplingMesh(HubBit, bitmap, nx, ny, col, std::int64_t((amin - a0) / da), col,
      std::int64_t((amax - a0) / da), n);
    log(cat("Projected also ", n, " of the clipping cylinder."));
    hubCount += n;
  }
  plot("2-hub-plotted.txt", bitmap, nx, ny);
  Graph hubGraph;
  hubGraph.reserve(hubCount);
  ConstructContourGraph(HubBit, hubGraph, bitmap, nx, ny, false, "hub-contour.txt");
  auto [h1, h2] = GetGraphPeripheralPoints(hubGraph);
  log("Hub contour peripheral points:");
  log(pos(hubGraph, h1));
  log(pos(hubGraph, h2));

  if (!Opts.meanPatchPath && clipRadius > 0 && ClipIsHub)
  {
    log("Projecting also the clipping cylinder.");
    const int sLow = std::min(shroudGraph[s1].row, shroudGraph[s2].row);
    const int sHigh = std::max(shroudGraph[s1].row, shroudGraph[s2].row);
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
    hubGraph.clear();
    ConstructContourGraph(HubBit, hubGraph, bitmap, nx, ny, false, "hub-contour-with-clip.txt");
    std::tie(h1, h2) = GetGraphPeripheralPoints(hubGraph);
  }

  int firstHub = h1, secondHub = h2;
  if (Opts.meanPatchPath)
  {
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
    ProjectLineToSamplingMesh(InterfaceBit, bitmap, nx, ny, H.col, H.row, S.col, S.row, n);
    log(cat("Added ", what, " connecting interface containing ", n, " points."));
    plot(plotName, bitmap, nx, ny);
  };
  connect(firstHub, s1, "first", "3-interface1-plotted.txt");
  connect(secondHub, s2, "second", "4-interface2-plotted.txt");

  Graph outer;
  ConstructContourGraph(HubBit | ShroudBit | InterfaceBit, outer, bitmap, nx, ny, false, "outer-contour.txt");
  FilterSharpEdges(outer, bitmap, nx, ny);
  plot("5-filtered.txt", bitmap, nx, ny);
  MarkContour(bitmap, nx, ny);
  plot("6-inner-contour.txt", bitmap, nx, ny);

  hubGraph.clear();
  shroudGraph.clear();
  Graph fullGraph;
  log(cat("Full contour graph: ", 16));
  ConstructContourGraph(ContourBit, fullGraph, bitmap, nx, ny, false, "full-contour-final.txt");
  log(cat("Hub contour graph: ", 18));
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
  full.insert(full.end(), shroudP.rbegin(), shroudP.rend());
  return true;
}

bool MeridionalContour::VolumePath(vtkPolyData* surface, int resolution, double clipRadius, double r0,
  double a0, double dr, double da, u64 nx, u64 ny, std::vector<NodeData>& full)
{
  Bitmap bitmap(nx * ny, 0);
  const u64 drawn = ProjectBoundaryToSamplingMesh(MeshBit, surface, bitmap, r0, a0, dr, da, nx, ny);
  if (drawn == 0)
  {
    Error("The boundary of the volume mesh draws no pixel of the sampling grid.");
    return false;
  }
  const double c = (clipRadius - r0) / dr;
  std::int64_t col = std::isfinite(c) ? std::int64_t(c) : -1;
  if (Opts.clipOutVolume)
  {
    plot("0-mesh-plotted.txt", bitmap, nx, ny);
    col = std::max<std::int64_t>(col, 1);
  }
  u64 n = 0;
  ProjectLineToSamplingMesh(MeshBit, bitmap, nx, ny, col, 1, col, std::int64_t(resolution) + 7, n);
  log(cat("Projected also ", n, " pixels of the clipping cylinder."));
  Graph graph;
  graph.reserve(drawn + n);
  if (Opts.clipOutVolume)
  {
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
  if (fullGraph.empty())
  {
    Error("No closed meridional contour remains on the sampling grid.");
    return false;
  }
  ConvertStraightGraphToContour(fullGraph, full, r0, dr, a0, da, true, 0);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Auxiliary profile builders

void MeridionalContour::SortContour(std::vector<NodeData>& points) const
{
  log("Sort contour");
  const std::size_t N = points.size();
  if (N == 0)
    return;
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
      positions.push_back((mid - a1) / (a2 - a1));
      insertAt = seg + 1;
      if (positions.size() >= std::size_t(n))
        return;
    }
  }
}

} // namespace meridional
