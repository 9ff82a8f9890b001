// Boundary faces and edges of a volume mesh, bucketed by their smallest vertex id.
#include "MeshBoundary.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <numeric>

#include <sys/mman.h>

#include <vtkCellArray.h>
#include <vtkCellType.h>
#include <vtkDataSetSurfaceFilter.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkUnsignedCharArray.h>
#include <vtkUnstructuredGrid.h>

namespace meridional
{
namespace
{
using i32 = std::int32_t;

// The faces of the linear 3D cells in the order and vertex order vtkDataSetSurfaceFilter hashes them.
struct FaceTable
{
  int points;           // points of the cell
  int faces;            // faces of the cell
  int size[8];          // points of each face
  int local[8][6];      // local point ids of each face
};

constexpr FaceTable hexFaces{8, 6, {4, 4, 4, 4, 4, 4},
  {{0, 1, 5, 4}, {0, 3, 2, 1}, {0, 4, 7, 3}, {1, 2, 6, 5}, {2, 3, 7, 6}, {4, 5, 6, 7}}};
constexpr FaceTable voxelFaces{8, 6, {4, 4, 4, 4, 4, 4},
  {{0, 1, 5, 4}, {0, 2, 3, 1}, {0, 4, 6, 2}, {1, 3, 7, 5}, {2, 6, 7, 3}, {4, 5, 7, 6}}};
constexpr FaceTable tetraFaces{4, 4, {3, 3, 3, 3}, {{0, 1, 3}, {0, 2, 1}, {0, 3, 2}, {1, 2, 3}}};
constexpr FaceTable pyramidFaces{5, 5, {4, 3, 3, 3, 3}, {{3, 2, 1, 0}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}}};
constexpr FaceTable wedgeFaces{6, 5, {4, 4, 4, 3, 3}, {{0, 2, 5, 3}, {1, 0, 3, 4}, {2, 1, 4, 5}, {0, 1, 2}, {3, 5, 4}}};
constexpr FaceTable pentagonalFaces{10, 7, {4, 4, 4, 4, 4, 5, 5},
  {{0, 1, 6, 5}, {1, 2, 7, 6}, {2, 3, 8, 7}, {3, 4, 9, 8}, {4, 0, 5, 9}, {0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}}};
constexpr FaceTable hexagonalFaces{12, 8, {4, 4, 4, 4, 4, 4, 6, 6},
  {{0, 1, 7, 6}, {1, 2, 8, 7}, {2, 3, 9, 8}, {3, 4, 10, 9}, {4, 5, 11, 10}, {5, 0, 6, 11}, {0, 1, 2, 3, 4, 5},
    {6, 7, 8, 9, 10, 11}}};

// No point twice among the cell's (no early exit: these cells have few points).
template <int N>
bool distinctPoints(const vtkIdType* ids)
{
  bool repeated = false;
#pragma GCC unroll 12
  for (int i = 1; i < N; ++i)
#pragma GCC unroll 12
    for (int j = 0; j < i; ++j)
      repeated |= ids[i] == ids[j];
  return !repeated;
}

template <const FaceTable& T, bool Check, typename Face>
bool visitFaces(vtkIdType npts, const vtkIdType* pts, Face&& face)
{
  if (Check && (npts != T.points || !distinctPoints<T.points>(pts)))
    return false;
  vtkIdType ids[6];
#pragma GCC unroll 8
  for (int f = 0; f < T.faces; ++f)
  {
#pragma GCC unroll 6
    for (int k = 0; k < T.size[f]; ++k)
      ids[k] = pts[T.local[f][k]];
    face(vtkIdType(T.size[f]), ids);
  }
  return true;
}

bool distinct(const vtkIdType* ids, vtkIdType n)
{
  for (vtkIdType i = 1; i < n; ++i)
    for (vtkIdType j = 0; j < i; ++j)
      if (ids[i] == ids[j])
        return false;
  return true;
}

// Calls face(n, ids) for each face that a 3D cell hashes, and twoD(n, ids) for a 2D cell (its
// points as the surface lists them). False for a cell this code does not take.
template <bool Check, typename Face, typename TwoD>
bool visitCell(vtkUnstructuredGrid* grid, vtkIdType cellId, int type, vtkIdType npts, const vtkIdType* pts,
  Face&& face, TwoD&& twoD)
{
  vtkIdType ids[4];
  switch (type)
  {
    case VTK_HEXAHEDRON:
      return visitFaces<hexFaces, Check>(npts, pts, face);
    case VTK_VOXEL:
      return visitFaces<voxelFaces, Check>(npts, pts, face);
    case VTK_TETRA:
      return visitFaces<tetraFaces, Check>(npts, pts, face);
    case VTK_PYRAMID:
      return visitFaces<pyramidFaces, Check>(npts, pts, face);
    case VTK_WEDGE:
      return visitFaces<wedgeFaces, Check>(npts, pts, face);
    case VTK_PENTAGONAL_PRISM:
      return visitFaces<pentagonalFaces, Check>(npts, pts, face);
    case VTK_HEXAGONAL_PRISM:
      return visitFaces<hexagonalFaces, Check>(npts, pts, face);
    case VTK_EMPTY_CELL:
      return true;
    case VTK_TRIANGLE:
    case VTK_QUAD:
    case VTK_POLYGON:
      if (Check &&
        (npts < 3 || (type == VTK_TRIANGLE && npts != 3) || (type == VTK_QUAD && npts != 4) || !distinct(pts, npts)))
        return false;
      twoD(npts, pts);
      return true;
    case VTK_PIXEL:
      if (Check && (npts != 4 || !distinct(pts, npts)))
        return false;
      ids[0] = pts[0];
      ids[1] = pts[1];
      ids[2] = pts[3];
      ids[3] = pts[2];
      twoD(4, ids);
      return true;
    case VTK_POLYHEDRON:
    {
      vtkIdType nfaces = 0;
      const vtkIdType* stream = nullptr;
      grid->GetFaceStream(cellId, nfaces, stream);
      if (Check && (!stream || nfaces <= 0))
        return false;
      for (vtkIdType f = 0; f < nfaces; ++f)
      {
        const vtkIdType n = *stream++;
        if (Check && (n < 3 || !distinct(stream, n)))
          return false;
        face(n, stream);
        stream += n;
      }
      return true;
    }
    default:
      return false;
  }
}

// A hashed face, kept in the bucket of its smallest vertex: the others in the face's own cycle
// starting after the smallest. Triangles have d = -1; larger polygons point into the big list.
struct Rec
{
  i32 b, c, d;
};

// Room for n records, uninitialised, in huge pages where the system gives them on request: the
// records are written once in scattered order, and small pages would cost a fault each.
Rec* newRecs(std::size_t n)
{
  constexpr std::size_t huge = std::size_t(1) << 21;
  const std::size_t bytes = std::max<std::size_t>(huge, (n * sizeof(Rec) + huge - 1) & ~(huge - 1));
  void* p = std::aligned_alloc(huge, bytes);
#ifdef MADV_HUGEPAGE
  if (p)
    madvise(p, bytes, MADV_HUGEPAGE);
#endif
  return static_cast<Rec*>(p);
}

} // namespace

MeshBoundary::MeshBoundary(vtkDataSet* volume)
{
  if (volume && Extract(volume))
  {
    Volume = volume;
    return;
  }
  FaceOffsets.assign(1, 0);
  FaceConn.clear();
  Surf = vtkSmartPointer<vtkPolyData>::New();
  if (volume)
  {
    vtkNew<vtkDataSetSurfaceFilter> filter;
    filter->SetInputData(volume);
    filter->Update();
    Surf = filter->GetOutput();
  }
}

MeshBoundary::~MeshBoundary() = default;

bool MeshBoundary::Extract(vtkDataSet* volume)
{
  vtkUnstructuredGrid* grid = vtkUnstructuredGrid::SafeDownCast(volume);
  if (!grid || grid->GetDataObjectType() != VTK_UNSTRUCTURED_GRID || !grid->GetPoints() || !grid->GetCells() ||
    !grid->GetCellTypesArray())
    return false;
  const vtkIdType numPts = grid->GetNumberOfPoints(), numCells = grid->GetNumberOfCells();
  if (numPts >= vtkIdType(std::numeric_limits<i32>::max()) || grid->GetPointGhostArray() ||
    grid->GetCellGhostArray())
    return false;
  if (numCells == 0 || grid->CheckAttributes()) // the filter returns no surface either
    return true;
  vtkCellArray* cells = grid->GetCells();
  if (cells->IsStorage64Bit())
  {
    static_assert(sizeof(vtkTypeInt64) == sizeof(vtkIdType), "64-bit ids");
    const auto* offsets = reinterpret_cast<const vtkIdType*>(cells->GetOffsetsArray64()->GetPointer(0));
    const auto* conn = reinterpret_cast<const vtkIdType*>(cells->GetConnectivityArray64()->GetPointer(0));
    return Extract(grid, [=](vtkIdType c, vtkIdType& npts, const vtkIdType*& pts) {
      npts = offsets[c + 1] - offsets[c];
      pts = conn + offsets[c];
    });
  }
  const vtkTypeInt32* offsets = cells->GetOffsetsArray32()->GetPointer(0);
  const vtkTypeInt32* conn = cells->GetConnectivityArray32()->GetPointer(0);
  std::vector<vtkIdType> buffer;
  return Extract(grid, [&](vtkIdType c, vtkIdType& npts, const vtkIdType*& pts) {
    npts = offsets[c + 1] - offsets[c];
    buffer.assign(conn + offsets[c], conn + offsets[c + 1]);
    pts = buffer.data();
  });
}

template <typename CellAt>
bool MeshBoundary::Extract(vtkUnstructuredGrid* grid, CellAt&& cellAt)
{
  const vtkIdType numPts = grid->GetNumberOfPoints(), numCells = grid->GetNumberOfCells();
  const unsigned char* types = grid->GetCellTypesArray()->GetPointer(0);
  auto smallest = [](vtkIdType n, const vtkIdType* ids) {
    vtkIdType m = 0;
#pragma GCC unroll 6
    for (vtkIdType i = 1; i < n; ++i)
      if (ids[i] < ids[m])
        m = i;
    return m;
  };

  // Count the hashed faces per smallest vertex; the 2D cells go straight to the output.
  std::vector<vtkIdType> off(std::size_t(numPts) + 1, 0);
  std::size_t bigSize = 0;
  for (vtkIdType c = 0; c < numCells; ++c)
  {
    vtkIdType npts;
    const vtkIdType* pts;
    cellAt(c, npts, pts);
    const bool taken = visitCell<true>(grid, c, types[c], npts, pts,
      [&](vtkIdType n, const vtkIdType* ids) {
        ++off[std::size_t(ids[smallest(n, ids)])];
        if (n > 4)
          bigSize += std::size_t(n);
      },
      [&](vtkIdType n, const vtkIdType* ids) {
        FaceConn.insert(FaceConn.end(), ids, ids + n);
        FaceOffsets.push_back(vtkIdType(FaceConn.size()));
      });
    if (!taken)
      return false;
  }
  if (bigSize >= std::size_t(std::numeric_limits<i32>::max()))
    return false;
  vtkIdType total = 0;
  for (vtkIdType& o : off)
  {
    const vtkIdType n = o;
    o = total;
    total += n;
  }

  // Fill the buckets in cell order: off[v] then ends bucket v.
  std::unique_ptr<Rec[], void (*)(Rec*)> recs(newRecs(std::size_t(total)), [](Rec* p) { std::free(p); });
  if (!recs)
    return false;
  std::vector<i32> big; // for each larger polygon: its size, then its points after the smallest
  big.reserve(bigSize);
  for (vtkIdType c = 0; c < numCells; ++c)
  {
    vtkIdType npts;
    const vtkIdType* pts;
    cellAt(c, npts, pts);
    visitCell<false>(grid, c, types[c], npts, pts,
      [&](vtkIdType n, const vtkIdType* ids) {
        const vtkIdType m = smallest(n, ids);
        Rec& r = recs[std::size_t(off[std::size_t(ids[m])]++)];
        auto at = [&](vtkIdType k) { return i32(ids[m + k < n ? m + k : m + k - n]); };
        if (n == 3)
          r = {at(1), at(2), -1};
        else if (n == 4)
          r = {at(1), at(2), at(3)};
        else
        {
          r = {-1 - i32(big.size()), 0, 0};
          big.push_back(i32(n));
          for (vtkIdType k = 1; k < n; ++k)
            big.push_back(at(k));
        }
      },
      [](vtkIdType, const vtkIdType*) {});
  }

  // A face is on the boundary when no other one in its bucket has its cycle, either way round.
  // Triangles and quadrilaterals compare by a key of their cycle read from the smaller neighbour
  // of the bucket's vertex; larger polygons (key x = -1) by their whole cycle read that way.
  struct Key
  {
    i32 x, y, z;
  };
  auto keyOf = [&](const Rec& r) -> Key {
    if (r.b < 0)
      return {-1, -1 - r.b, big[std::size_t(-1 - r.b)]};
    if (r.d < 0)
      return {std::min(r.b, r.c), std::max(r.b, r.c), -1};
    return {r.c, std::min(r.b, r.d), std::max(r.b, r.d)};
  };
  auto cycle = [&](const Key& k, i32 i) { // point i (1 <= i < n) of a larger polygon's cycle
    const i32* p = big.data() + k.y + 1;
    const i32 n = k.z;
    return p[n - 2] < p[0] ? p[n - 1 - i] : p[i - 1];
  };
  auto compare = [&](const Key& p, const Key& q) { // <0, 0, >0
    if (p.x >= 0 || q.x >= 0)
    {
      if (p.x != q.x)
        return p.x < q.x ? -1 : 1;
      if (p.y != q.y)
        return p.y < q.y ? -1 : 1;
      return p.z == q.z ? 0 : p.z < q.z ? -1 : 1;
    }
    if (p.z != q.z)
      return p.z < q.z ? -1 : 1;
    for (i32 i = 1; i < p.z; ++i)
    {
      const i32 a = cycle(p, i), b = cycle(q, i);
      if (a != b)
        return a < b ? -1 : 1;
    }
    return 0;
  };
  auto equal = [&](const Key& p, const Key& q) -> bool {
    if ((p.x & q.x) >= 0) // not both larger polygons
      return (p.x == q.x) & (p.y == q.y) & (p.z == q.z);
    return compare(p, q) == 0;
  };
  auto emit = [&](vtkIdType v, const Rec& r) {
    FaceConn.push_back(v);
    if (r.b >= 0)
    {
      FaceConn.push_back(r.b);
      FaceConn.push_back(r.c);
      if (r.d >= 0)
        FaceConn.push_back(r.d);
    }
    else
    {
      const i32* p = big.data() + (-1 - r.b);
      FaceConn.insert(FaceConn.end(), p + 1, p + p[0]);
    }
    FaceOffsets.push_back(vtkIdType(FaceConn.size()));
  };
  constexpr std::size_t small = 16;
  Key keys[small];
  std::vector<std::pair<Key, std::size_t>> sorted;
  std::vector<char> single;
  vtkIdType begin = 0;
  for (vtkIdType v = 0; v < numPts; ++v)
  {
    const vtkIdType end = off[std::size_t(v)];
    const std::size_t k = std::size_t(end - begin);
    const Rec* bucket = recs.get() + begin;
    begin = end;
    if (k == 0)
      continue;
    if (k == 1)
      emit(v, bucket[0]);
    else if (k <= small)
    {
      for (std::size_t i = 0; i < k; ++i)
        keys[i] = keyOf(bucket[i]);
      // A face already matched has had all its equals marked with the earlier one.
      unsigned matched = 0;
      for (std::size_t i = 0; i + 1 < k; ++i)
        if (!(matched >> i & 1u))
          for (std::size_t j = i + 1; j < k; ++j)
          {
            const unsigned e = equal(keys[i], keys[j]);
            matched |= (e << i) | (e << j);
          }
      for (std::size_t i = 0; i < k; ++i)
        if (!(matched >> i & 1u))
          emit(v, bucket[i]);
    }
    else
    {
      sorted.clear();
      for (std::size_t i = 0; i < k; ++i)
        sorted.emplace_back(keyOf(bucket[i]), i);
      std::sort(sorted.begin(), sorted.end(), [&](const auto& p, const auto& q) {
        const int c = compare(p.first, q.first);
        return c != 0 ? c < 0 : p.second < q.second;
      });
      single.assign(k, 0);
      for (std::size_t i = 0; i < k;)
      {
        std::size_t j = i + 1;
        while (j < k && compare(sorted[i].first, sorted[j].first) == 0)
          ++j;
        if (j == i + 1)
          single[sorted[i].second] = 1;
        i = j;
      }
      for (std::size_t i = 0; i < k; ++i)
        if (single[i])
          emit(v, bucket[i]);
    }
  }
  return true;
}

namespace
{
// The unique edges of polygons, as vtkExtractEdges keeps them (by point ids), bucketed by their
// smaller point. forEachFace(f) calls f(n, ids) for each polygon.
template <typename ForEachFace>
void uniqueEdges(vtkIdType numPts, ForEachFace&& forEachFace, std::vector<std::pair<i32, i32>>& edges)
{
  std::vector<vtkIdType> off(std::size_t(numPts) + 1, 0);
  auto forEachEdge = [&](auto&& f) {
    forEachFace([&](vtkIdType n, const vtkIdType* ids) {
      for (vtkIdType k = 0; k < n; ++k)
      {
        const vtkIdType a = ids[k], b = ids[k + 1 < n ? k + 1 : 0];
        f(std::min(a, b), std::max(a, b));
      }
    });
  };
  forEachEdge([&](vtkIdType a, vtkIdType) { ++off[std::size_t(a)]; });
  vtkIdType total = 0;
  for (vtkIdType& o : off)
  {
    const vtkIdType n = o;
    o = total;
    total += n;
  }
  std::vector<i32> other(static_cast<std::size_t>(total));
  forEachEdge([&](vtkIdType a, vtkIdType b) { other[std::size_t(off[std::size_t(a)]++)] = i32(b); });
  vtkIdType begin = 0;
  for (vtkIdType v = 0; v < numPts; ++v)
  {
    i32* first = other.data() + begin;
    i32* last = other.data() + off[std::size_t(v)];
    begin = off[std::size_t(v)];
    if (first == last)
      continue;
    std::sort(first, last);
    for (i32* p = first; p != last; ++p)
      if (p == first || *p != p[-1])
        edges.emplace_back(i32(v), *p);
  }
}
} // namespace

const std::vector<std::pair<std::int32_t, std::int32_t>>& MeshBoundary::Edges()
{
  if (EdgesDone || !Volume)
    return EdgeList;
  EdgesDone = true;
  uniqueEdges(
    Volume->GetNumberOfPoints(),
    [&](auto&& f) {
      for (vtkIdType i = 0; i < NumberOfFaces(); ++i)
        f(FaceSize(i), Face(i));
    },
    EdgeList);
  return EdgeList;
}

bool MeshBoundary::PolygonEdges(vtkPolyData* surface, std::vector<std::pair<std::int32_t, std::int32_t>>& edges)
{
  // vtkExtractEdges finds no edge in vertices and lines, and splits strips its own way: those,
  // and polygons of fewer than three points, stay with it.
  edges.clear();
  if (!surface || surface->GetNumberOfVerts() > 0 || surface->GetNumberOfLines() > 0 ||
    surface->GetNumberOfStrips() > 0 || surface->GetNumberOfPoints() >= vtkIdType(std::numeric_limits<i32>::max()))
    return false;
  vtkCellArray* polys = surface->GetPolys();
  const vtkIdType numPolys = polys ? polys->GetNumberOfCells() : 0;
  if (numPolys == 0 || surface->GetNumberOfPoints() == 0)
    return true;
  vtkIdType npts;
  const vtkIdType* pts;
  for (vtkIdType c = 0; c < numPolys; ++c)
  {
    polys->GetCellAtId(c, npts, pts);
    if (npts < 3)
      return false;
  }
  uniqueEdges(
    surface->GetNumberOfPoints(),
    [&](auto&& f) {
      for (vtkIdType c = 0; c < numPolys; ++c)
      {
        polys->GetCellAtId(c, npts, pts);
        f(npts, pts);
      }
    },
    edges);
  return true;
}

void MeshBoundary::SinglePrecision(double p[3])
{
  for (int i = 0; i < 3; ++i)
  {
    // Through memory: GCC 12's SLP vectorizer drops the round trip of adjacent elements.
    volatile float f = float(p[i]);
    p[i] = double(f);
  }
}

void MeshBoundary::GetPoint(vtkIdType id, double p[3]) const
{
  Volume->GetPoint(id, p);
}

void MeshBoundary::GetEdgePoint(vtkIdType id, double p[3]) const
{
  Volume->GetPoint(id, p);
  SinglePrecision(p);
}

const std::vector<vtkIdType>& MeshBoundary::Points()
{
  if (PointsDone || !Volume)
    return PointList;
  PointsDone = true;
  std::vector<char> seen(std::size_t(Volume->GetNumberOfPoints()), 0);
  for (vtkIdType id : FaceConn)
    if (!seen[std::size_t(id)])
    {
      seen[std::size_t(id)] = 1;
      PointList.push_back(id);
    }
  return PointList;
}

vtkPolyData* MeshBoundary::Surface()
{
  if (Surf)
    return Surf;
  // The filter's points come in the order the faces first use them, in the input's precision.
  Surf = vtkSmartPointer<vtkPolyData>::New();
  vtkNew<vtkPoints> points;
  points->SetDataType(vtkPointSet::SafeDownCast(Volume)->GetPoints()->GetDataType());
  std::vector<vtkIdType> map(std::size_t(Volume->GetNumberOfPoints()), -1);
  vtkNew<vtkCellArray> polys;
  polys->AllocateExact(NumberOfFaces(), vtkIdType(FaceConn.size()));
  std::vector<vtkIdType> ids;
  for (vtkIdType i = 0; i < NumberOfFaces(); ++i)
  {
    ids.assign(Face(i), Face(i) + FaceSize(i));
    for (vtkIdType& id : ids)
    {
      vtkIdType& out = map[std::size_t(id)];
      if (out < 0)
      {
        double p[3];
        GetPoint(id, p);
        out = points->InsertNextPoint(p);
      }
      id = out;
    }
    polys->InsertNextCell(vtkIdType(ids.size()), ids.data());
  }
  Surf->SetPoints(points);
  Surf->SetPolys(polys);
  return Surf;
}

} // namespace meridional
