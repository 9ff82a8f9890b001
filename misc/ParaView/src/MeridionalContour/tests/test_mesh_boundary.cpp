// The boundary of volume meshes found by MeshBoundary against vtkDataSetSurfaceFilter and vtkExtractEdges.
#include "MeridionalContour.hpp"
#include "MeshBoundary.hpp"
#include "Passages.hpp"

#include <gtest/gtest.h>

#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkDataSetAttributes.h>
#include <vtkDataSetSurfaceFilter.h>
#include <vtkDataSetTriangleFilter.h>
#include <vtkDelaunay3D.h>
#include <vtkDoubleArray.h>
#include <vtkExtractEdges.h>
#include <vtkIdList.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkUnsignedCharArray.h>
#include <vtkUnstructuredGrid.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace meridional;

namespace
{
using Grid = vtkSmartPointer<vtkUnstructuredGrid>;

// The annulus's hexahedra, each one given to make(grid, its eight point ids, its index).
Grid rebuilt(vtkUnstructuredGrid* hexes, const std::function<void(vtkUnstructuredGrid*, const vtkIdType*, vtkIdType)>& make)
{
  auto grid = Grid::New();
  // The points are copied because make may append some of its own. They go after the copied ones,
  // so the ids of the hexahedra stay valid in the new grid.
  vtkNew<vtkPoints> pts;
  pts->DeepCopy(hexes->GetPoints());
  grid->SetPoints(pts);
  vtkNew<vtkIdList> ids;
  for (vtkIdType c = 0; c < hexes->GetNumberOfCells(); ++c)
  {
    // The id list is filled anew for each cell, so make may use the pointer only during its call.
    // It may insert several cells for one hexahedron; cell arrays are not carried over.
    hexes->GetCellPoints(c, ids);
    make(grid, ids->GetPointer(0), c);
  }
  return grid;
}

// Every third column of cells cut into two wedges, every third into six pyramids about an added
// centre point: still a conforming mesh.
Grid mixedAnnulus()
{
  auto hexes = passages::annulus(1.0, 2.0, 0.0, 1.0, 24, 3, 4);
  return rebuilt(hexes, [](vtkUnstructuredGrid* g, const vtkIdType* h, vtkIdType c) {
    // The angle index runs fastest in the annulus, so c % 24 is the cell's place around the axis,
    // and all cells over one angle, in each ring and layer, are cut the same way.
    const int i = int(c % 24);
    if (i % 3 == 0)
      g->InsertNextCell(VTK_HEXAHEDRON, 8, h);
    else if (i % 3 == 1)
    {
      // The cut runs through the corners 0, 2, 6 and 4. It splits the bottom and top quads along
      // the same diagonal, so the wedges of stacked cells meet in equal triangles; the four side
      // quads stay whole for the neighbours.
      const vtkIdType w1[6] = {h[0], h[1], h[2], h[4], h[5], h[6]};
      const vtkIdType w2[6] = {h[0], h[2], h[3], h[4], h[6], h[7]};
      g->InsertNextCell(VTK_WEDGE, 6, w1);
      g->InsertNextCell(VTK_WEDGE, 6, w2);
    }
    else
    {
      double centre[3] = {0, 0, 0};
      for (int k = 0; k < 8; ++k)
      {
        double p[3];
        g->GetPoints()->GetPoint(h[k], p);
        for (int d = 0; d < 3; ++d)
          centre[d] += p[d] / 8;
      }
      // The centre is the mean of the eight corners and belongs to this cell alone, so the
      // pyramids' side triangles are shared only among the six of them.
      const vtkIdType m = g->GetPoints()->InsertNextPoint(centre);
      const int faces[6][4] = {{0, 1, 5, 4}, {0, 3, 2, 1}, {0, 4, 7, 3}, {1, 2, 6, 5}, {2, 3, 7, 6}, {4, 5, 6, 7}};
      for (const auto& f : faces)
      {
        // In VTK's hexahedron numbering the listed cycles face outward. Each is reversed to serve
        // as the base of a pyramid whose apex is the cell's centre.
        const vtkIdType p[5] = {h[f[3]], h[f[2]], h[f[1]], h[f[0]], m};
        g->InsertNextCell(VTK_PYRAMID, 5, p);
      }
    }
  });
}

// Every other cell given as a polyhedron, its faces in turned and reversed cycles.
Grid polyhedralAnnulus()
{
  auto hexes = passages::annulus(1.0, 2.0, 0.0, 1.0, 24, 3, 4);
  return rebuilt(hexes, [](vtkUnstructuredGrid* g, const vtkIdType* h, vtkIdType c) {
    // There are 24 cells around the axis, an even number, so the parity of c is that of the angle
    // index: hexahedra and polyhedra alternate around the ring and share their side faces.
    if (c % 2 == 0)
    {
      g->InsertNextCell(VTK_HEXAHEDRON, 8, h);
      return;
    }
    const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    vtkNew<vtkIdList> stream;
    // The stream starts with the number of faces, then gives each face as its point count and ids.
    // The insertion takes the face count as a separate argument, so it is passed the stream from
    // entry 1 on.
    stream->InsertNextId(6);
    for (int f = 0; f < 6; ++f)
    {
      stream->InsertNextId(4);
      for (int k = 0; k < 4; ++k)
      {
        // The face starts at corner turn, and one in three runs backwards. For c = 1 and f = 2,
        // turn is 2 and (2 + 1) % 3 is 0, so the corners are taken as 2, 1, 0, 3. Two cells may
        // thus give their common face with another start and direction, and it must still be found
        // as one face.
        const int turn = int(c / 2 + f) % 4;
        const int kk = (f + c) % 3 == 0 ? (4 - k + turn) % 4 : (k + turn) % 4;
        stream->InsertNextId(h[faces[f][kk]]);
      }
    }
    g->InsertNextCell(VTK_POLYHEDRON, 8, h, 6, stream->GetPointer(1));
  });
}

// A block of 3 x 3 x 2 unit cubes: voxels and hexahedra side by side, a hexagonal prism and a
// pentagonal prism on top, and two prisms' faces shared with polyhedra of five- and six-sided faces.
Grid blockOfVoxels()
{
  auto grid = Grid::New();
  vtkNew<vtkPoints> pts;
  pts->SetDataTypeToFloat();
  // Four points along i and j: ids go up by 1 along i, by 4 along j and by 16 from layer to layer.
  auto id = [](int i, int j, int k) { return vtkIdType((k * 4 + j) * 4 + i); };
  for (int k = 0; k <= 2; ++k)
    for (int j = 0; j <= 3; ++j)
      for (int i = 0; i <= 3; ++i)
        pts->InsertNextPoint(3 + 0.3 * i, 0.3 * j - 0.45, 0.25 * k + 0.1 * j);
  grid->SetPoints(pts);
  // n equals i + 3j + 9k, whose parity is that of i + j + k. Voxels and hexahedra therefore
  // alternate in all three directions, and each face inside the block lies between one of each
  // kind.
  int n = 0;
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i, ++n)
      {
        const vtkIdType v[8] = {id(i, j, k), id(i + 1, j, k), id(i, j + 1, k), id(i + 1, j + 1, k), id(i, j, k + 1),
          id(i + 1, j, k + 1), id(i, j + 1, k + 1), id(i + 1, j + 1, k + 1)};
        if (n % 2)
          grid->InsertNextCell(VTK_VOXEL, 8, v);
        else
        {
          // A voxel numbers its corners with x fastest, then y, while a hexahedron goes around the
          // quad; the third and fourth corners of each layer change places.
          const vtkIdType h[8] = {v[0], v[1], v[3], v[2], v[4], v[5], v[7], v[6]};
          grid->InsertNextCell(VTK_HEXAHEDRON, 8, h);
        }
      }
  // Prisms above the block: a hexagon and a pentagon of new points over z = 0.5.
  auto add = [&](double x, double y, double z) { return pts->InsertNextPoint(x, y, z); };
  vtkIdType hex[12], pent[10];
  for (int k = 0; k < 2; ++k)
    for (int a = 0; a < 6; ++a)
      hex[k * 6 + a] = add(3.45 + 0.2 * std::cos(a * passages::pi / 3), 0.2 * std::sin(a * passages::pi / 3), 0.8 + 0.3 * k);
  // Entries 0 to 5 are the lower ring and 6 to 11 the upper one, so hex + 6 below is the top face,
  // and pent + 5 likewise.
  grid->InsertNextCell(VTK_HEXAGONAL_PRISM, 12, hex);
  for (int k = 0; k < 2; ++k)
    for (int a = 0; a < 5; ++a)
      pent[k * 5 + a] = add(4.0 + 0.2 * std::cos(a * 2 * passages::pi / 5), 0.2 * std::sin(a * 2 * passages::pi / 5), 0.8 + 0.3 * k);
  grid->InsertNextCell(VTK_PENTAGONAL_PRISM, 10, pent);
  // Caps on both prisms' tops as polyhedra: the shared hexagon and pentagon given reversed.
  for (auto [ring, m] : {std::pair<vtkIdType*, int>{hex + 6, 6}, std::pair<vtkIdType*, int>{pent + 5, 5}})
  {
    double c[3] = {0, 0, 0};
    for (int a = 0; a < m; ++a)
    {
      double p[3];
      pts->GetPoint(ring[a], p);
      for (int d = 0; d < 3; ++d)
        c[d] += p[d] / m;
    }
    // The apex stands 0.2 above the middle of the top ring: both rings lie at z = 1.1, so it is at
    // 1.3.
    const vtkIdType apex = add(c[0], c[1], c[2] + 0.2);
    // This stream has no leading face count: it starts with the size of the first face, and m + 1
    // is passed separately when the cell is inserted.
    std::vector<vtkIdType> stream{m};
    // The base runs backwards from ring entry 1: for the hexagon 1, 0, 5, 4, 3, 2. The prism has
    // it forwards from 0, so the two only match if start and direction are ignored.
    for (int a = m - 1; a >= 0; --a)
      stream.push_back(ring[(a + 2) % m]);
    for (int a = 0; a < m; ++a)
      stream.insert(stream.end(), {3, ring[a], ring[(a + 1) % m], apex});
    // The point list names each point of the cap once, the ring and the apex, however many faces
    // use it.
    std::vector<vtkIdType> cellPts(ring, ring + m);
    cellPts.push_back(apex);
    grid->InsertNextCell(VTK_POLYHEDRON, vtkIdType(cellPts.size()), cellPts.data(), m + 1, stream.data());
  }
  return grid;
}

// The annulus with walls of 2D cells: quads on the hub, triangles and a polygon on the shroud's
// first row, pixels and a quad lying over faces inside, and an empty cell.
Grid annulusWithWalls()
{
  auto grid = passages::annulus(1.0, 2.0, 0.0, 1.0, 24, 3, 4);
  const int nt = 24, nr = 3;
  // This has to number points just as passages::annulus does; the wall cells refer to the
  // annulus's own points and lie on its faces only if the ids agree.
  auto id = [&](int i, int j, int k) { return vtkIdType((k * (nr + 1) + j) * nt + (i % nt)); };
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < nt; ++i)
    {
      // These quads have the same four points as the hexahedra's inner faces, 24 x 4 = 96 of them.
      const vtkIdType q[4] = {id(i, 0, k), id(i + 1, 0, k), id(i + 1, 0, k + 1), id(i, 0, k + 1)};
      grid->InsertNextCell(VTK_QUAD, 4, q);
    }
  for (int i = 0; i < 6; ++i)
  {
    // Each triangle covers only half of a shroud face, so its points are not those of the whole
    // quad.
    const vtkIdType t[3] = {id(i, nr, 0), id(i + 1, nr, 0), id(i + 1, nr, 1)};
    grid->InsertNextCell(VTK_TRIANGLE, 3, t);
  }
  // The polygon spans the two faces between angle indices 7 and 9, with point 8 on its lower side
  // only; it equals neither of them.
  const vtkIdType poly[5] = {id(7, nr, 0), id(8, nr, 0), id(9, nr, 0), id(9, nr, 1), id(7, nr, 1)};
  grid->InsertNextCell(VTK_POLYGON, 5, poly);
  // A pixel lists its points row by row, so the last two are in the other order than in a quad. It
  // lies between layers 1 and 2 of four, where both neighbours are hexahedra.
  const vtkIdType pixel[4] = {id(3, 1, 2), id(4, 1, 2), id(3, 2, 2), id(4, 2, 2)};
  grid->InsertNextCell(VTK_PIXEL, 4, pixel);
  const vtkIdType inner[4] = {id(5, 1, 1), id(6, 1, 1), id(6, 2, 1), id(5, 2, 1)};
  grid->InsertNextCell(VTK_QUAD, 4, inner);
  grid->InsertNextCell(VTK_EMPTY_CELL, 0, inner);
  // Cell arrays must cover the new cells too.
  grid->GetCellData()->Initialize();
  return grid;
}

// The hexahedral annulus cut into tetrahedra.
Grid tetrahedralAnnulus()
{
  vtkNew<vtkDataSetTriangleFilter> tets;
  tets->SetInputData(passages::annulus(1.0, 2.0, 0.0, 1.0, 24, 3, 4));
  tets->Update();
  // The returned smart pointer takes its own reference before the local filter is destroyed, so
  // the mesh outlives it.
  return tets->GetOutput();
}

// Delaunay tetrahedra of scattered points in a ring.
Grid delaunayRing()
{
  vtkNew<vtkPoints> pts;
  pts->SetDataTypeToDouble();
  // The fixed seed makes the cloud the same in every run, so a failure can be repeated.
  std::uint32_t s = 12345;
  auto next = [&s] {
    // The unsigned product wraps at 32 bits. The upper 24 bits divided by 2^24 give a value from 0
    // up to but not including 1, exact in a double.
    s = s * 1664525u + 1013904223u;
    return double(s >> 8) / double(1u << 24);
  };
  for (int n = 0; n < 400; ++n)
  {
    // The three draws are made in the order written, and radii fall in [1, 2). The points leave
    // the middle free, but with its default alpha the Delaunay filter fills their convex hull, so
    // cells also lie across the axis.
    const double t = 2 * passages::pi * next(), r = 1.0 + next(), z = next();
    pts->InsertNextPoint(r * std::cos(t), r * std::sin(t), z);
  }
  vtkNew<vtkPolyData> cloud;
  cloud->SetPoints(pts);
  vtkNew<vtkDelaunay3D> d;
  d->SetInputData(cloud);
  d->Update();
  return d->GetOutput();
}

// A twisted block of 3 x 3 x 4 hexahedra about the axis: the axis crosses the middle cells' faces
// away from any vertex.
Grid blockAcrossTheAxis()
{
  auto grid = Grid::New();
  vtkNew<vtkPoints> pts;
  pts->SetDataTypeToDouble();
  auto id = [](int i, int j, int k) { return vtkIdType((k * 4 + j) * 4 + i); };
  for (int k = 0; k <= 4; ++k)
    for (int j = 0; j <= 3; ++j)
      for (int i = 0; i <= 3; ++i)
      {
        // Grid lines run at -0.75, -0.25, 0.25 and 0.75, so the axis passes through the middle of
        // the centre cells. Each layer is turned 0.1 radian further about z, which keeps that true
        // at every height.
        const double x = 0.5 * i - 0.75, y = 0.5 * j - 0.75, t = 0.1 * k;
        pts->InsertNextPoint(x * std::cos(t) - y * std::sin(t), x * std::sin(t) + y * std::cos(t), 0.5 * k);
      }
  grid->SetPoints(pts);
  for (int k = 0; k < 4; ++k)
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i)
      {
        const vtkIdType h[8] = {id(i, j, k), id(i + 1, j, k), id(i + 1, j + 1, k), id(i, j + 1, k), id(i, j, k + 1),
          id(i + 1, j, k + 1), id(i + 1, j + 1, k + 1), id(i, j + 1, k + 1)};
        grid->InsertNextCell(VTK_HEXAHEDRON, 8, h);
      }
  return grid;
}

// The same mesh with a cell ghost array that hides nothing: vtkDataSetSurfaceFilter does the work.
Grid viaVtk(vtkUnstructuredGrid* grid)
{
  auto copy = Grid::New();
  // A shallow copy shares the mesh but has its own list of cell arrays, so the ghost array does
  // not appear in the grid passed in.
  copy->ShallowCopy(grid);
  vtkNew<vtkUnsignedCharArray> ghosts;
  ghosts->SetName(vtkDataSetAttributes::GhostArrayName());
  // One value for each cell, as the array must fit the mesh. Zero sets no ghost flag, so every
  // cell still counts.
  ghosts->SetNumberOfTuples(grid->GetNumberOfCells());
  ghosts->FillValue(0);
  copy->GetCellData()->AddArray(ghosts);
  return copy;
}

// A named way to build a mesh. Tests call make for a grid of their own, so changes made to one do
// not reach another test.
struct Fixture
{
  const char* name;
  std::function<Grid()> make;
};

const std::vector<Fixture>& fixtures()
{
  static const std::vector<Fixture> all = {
    {"hexahedral annulus", [] { return passages::annulus(1.0, 2.0, 0.0, 1.0, 24, 3, 4); }},
    {"tetrahedral annulus", tetrahedralAnnulus},
    {"Delaunay ring", delaunayRing},
    {"wedges and pyramids", mixedAnnulus},
    {"polyhedra", polyhedralAnnulus},
    {"voxels and prisms", blockOfVoxels},
    {"2D cells", annulusWithWalls},
    {"solid cylinder around the axis", [] { return passages::annulus(0.0, 1.0, 0.0, 2.0, 24, 3, 4); }},
    {"block across the axis", blockAcrossTheAxis},
    {"32-bit cell storage", [] {
       auto g = passages::annulus(1.0, 2.0, 0.0, 1.0, 24, 3, 4);
       // The same mesh as the first fixture; only the width of the stored ids differs, so code
       // that reads the connectivity directly meets both kinds.
       g->GetCells()->ConvertTo32BitStorage();
       return g;
     }},
  };
  return all;
}

vtkSmartPointer<vtkPolyData> vtkSurface(vtkDataSet* volume)
{
  vtkNew<vtkDataSetSurfaceFilter> f;
  f->SetInputData(volume);
  f->Update();
  return f->GetOutput();
}

using Segment = std::array<double, 6>;

// Brings edges into one form, so that two lists compare equal whatever their order and the
// direction of each edge. The smaller end point goes first: (1,0,0, 0,0,0) becomes (0,0,0, 1,0,0).
// Then the list is sorted.
std::vector<Segment> sorted(std::vector<Segment> s)
{
  for (Segment& e : s)
    if (std::lexicographical_compare(e.begin() + 3, e.end(), e.begin(), e.begin() + 3))
      std::rotate(e.begin(), e.begin() + 3, e.end());
  std::sort(s.begin(), s.end());
  return s;
}

vtkSmartPointer<vtkPolyData> vtkEdges(vtkPolyData* surface)
{
  vtkNew<vtkExtractEdges> edges;
  edges->SetInputData(surface);
  edges->Update();
  return edges->GetOutput();
}

std::vector<Segment> segments(vtkPolyData* lines)
{
  std::vector<Segment> all;
  vtkNew<vtkIdList> ids;
  // The header has no step of its own: GetNextCell moves on by itself and returns 0 after the last
  // line.
  for (lines->GetLines()->InitTraversal(); lines->GetLines()->GetNextCell(ids);)
  {
    Segment s;
    lines->GetPoint(ids->GetId(0), s.data());
    lines->GetPoint(ids->GetId(1), s.data() + 3);
    all.push_back(s);
  }
  return sorted(all);
}

// A grid over the boundary's box, with a margin as ExtractPatchProfiles sets it.
struct Sampling
{
  // r0 and a0 are the low corner of pixel (0, 0), dr and da the pixel size. Columns count along
  // the radius and rows along the axis.
  double r0, a0, dr, da;
  u64 nx, ny;
};

Sampling samplingOf(const MeridionalContour& c, vtkPolyData* surface, int resolution)
{
  // The limits start reversed so that the first point replaces them. The surface needs points at
  // different axial positions, because the axial length is a divisor below.
  double rmin = 1e30, rmax = -1e30, amin = 1e30, amax = -1e30;
  for (vtkIdType i = 0; i < surface->GetNumberOfPoints(); ++i)
  {
    double p[3], r, a;
    surface->GetPoint(i, p);
    c.Meridional(p, r, a);
    rmin = std::min(rmin, r);
    rmax = std::max(rmax, r);
    amin = std::min(amin, a);
    amax = std::max(amax, a);
  }
  // Columns are chosen so that pixels come out about square, with at least two so that nr - 1 is
  // not zero. For radii 1 to 2, length 1 and resolution 60 there are 60 columns and dr = da =
  // 1/59.
  const u64 nr = std::max<u64>(2, u64(resolution * (rmax - rmin) / (amax - amin)));
  const double da = (amax - amin) / (resolution - 1), dr = (rmax - rmin) / double(nr - 1);
  // Five pixels are left free below the smallest value. With 60 columns the largest radius falls
  // at about column 5 + 59 = 64 of 69, so about four stay free on the other side.
  return {rmin - 5 * dr, amin - 5 * da, dr, da, nr + 9, u64(resolution) + 9};
}
} // namespace

TEST(MeshBoundary, FacesPointsAndEdgesAreThoseOfTheVtkFilters)
{
  for (const Fixture& f : fixtures())
  {
    SCOPED_TRACE(f.name);
    Grid grid = f.make();
    auto expected = vtkSurface(grid);
    // A reference without faces would let the loops below pass without comparing anything.
    ASSERT_GT(expected->GetNumberOfPolys(), 0);
    MeshBoundary boundary(grid);
    // Without this the test could compare the filter with itself, since MeshBoundary hands some
    // inputs over to it.
    ASSERT_TRUE(boundary.Own());
    EXPECT_EQ(boundary.NumberOfFaces(), expected->GetNumberOfCells());

    // The rebuilt surface is the filter's output: the same points in the same order, the same
    // faces in the same order and vertex order.
    vtkPolyData* surface = boundary.Surface();
    ASSERT_EQ(surface->GetNumberOfPoints(), expected->GetNumberOfPoints());
    EXPECT_EQ(surface->GetPoints()->GetDataType(), expected->GetPoints()->GetDataType());
    for (vtkIdType i = 0; i < surface->GetNumberOfPoints(); ++i)
    {
      double p[3], q[3];
      surface->GetPoint(i, p);
      expected->GetPoint(i, q);
      ASSERT_TRUE(p[0] == q[0] && p[1] == q[1] && p[2] == q[2]) << "point " << i;
    }
    // Points() holds mesh point ids in the order of the surface's points: entry i is the mesh id
    // of surface point i, and GetPoint takes the mesh id.
    ASSERT_EQ(vtkIdType(boundary.Points().size()), expected->GetNumberOfPoints());
    for (std::size_t i = 0; i < boundary.Points().size(); ++i)
    {
      double p[3], q[3];
      boundary.GetPoint(boundary.Points()[i], p);
      expected->GetPoint(vtkIdType(i), q);
      ASSERT_TRUE(p[0] == q[0] && p[1] == q[1] && p[2] == q[2]) << "point " << i;
    }
    ASSERT_EQ(surface->GetNumberOfCells(), expected->GetNumberOfCells());
    vtkNew<vtkIdList> a, b;
    for (vtkIdType c = 0; c < surface->GetNumberOfCells(); ++c)
    {
      // The ids can be compared directly because the points were just found to be in the same
      // order.
      surface->GetCellPoints(c, a);
      expected->GetCellPoints(c, b);
      ASSERT_EQ(a->GetNumberOfIds(), b->GetNumberOfIds()) << "face " << c;
      for (vtkIdType k = 0; k < a->GetNumberOfIds(); ++k)
        ASSERT_EQ(a->GetId(k), b->GetId(k)) << "face " << c;
    }

    // The edges are vtkExtractEdges's lines, end points in its single precision.
    auto lines = vtkEdges(expected);
    // Equal numbers here mean that an edge shared by two faces is listed once, as vtkExtractEdges
    // does.
    ASSERT_EQ(vtkIdType(boundary.Edges().size()), lines->GetNumberOfLines());
    std::vector<Segment> mine;
    for (const auto& [i, j] : boundary.Edges())
    {
      Segment s;
      boundary.GetEdgePoint(i, s.data());
      boundary.GetEdgePoint(j, s.data() + 3);
      mine.push_back(s);
    }
    EXPECT_TRUE(sorted(mine) == segments(lines));
  }
}

TEST(MeshBoundary, BitmapsAreThoseOfTheVtkFilters)
{
  ContourOptions noClosure = ContourOptions::circMean();
  noClosure.closeAlongAxis = false;
  for (const ContourOptions& options : {ContourOptions::unroll(), ContourOptions::circMean(), noClosure})
    for (const Fixture& f : fixtures())
    {
      SCOPED_TRACE(f.name);
      Grid grid = f.make();
      MeridionalContour c(options);
      auto surface = vtkSurface(grid);
      const Sampling s = samplingOf(c, surface, 60);
      // vtkExtractEdges's lines drawn one by one.
      auto lines = vtkEdges(surface);
      // The reference bitmap is drawn here edge by edge, without ProjectBoundaryToSamplingMesh, so
      // an error common to both of its variants would show.
      Bitmap drawn(s.nx * s.ny, 0);
      u64 n0 = 0;
      vtkNew<vtkIdList> ids;
      for (lines->GetLines()->InitTraversal(); lines->GetLines()->GetNextCell(ids);)
      {
        double p[3], q[3], r1, a1, r2, a2;
        lines->GetPoint(ids->GetId(0), p);
        lines->GetPoint(ids->GetId(1), q);
        c.Meridional(p, r1, a1);
        c.Meridional(q, r2, a2);
        // Rounding is downwards: a value just below r0 gives column -1, outside the grid, where
        // plain truncation would give column 0.
        auto col = [&](double r) { return std::int64_t(std::floor((r - s.r0) / s.dr)); };
        auto row = [&](double a) { return std::int64_t(std::floor((a - s.a0) / s.da)); };
        c.ProjectLineToSamplingMesh(MeshBit, drawn, s.nx, s.ny, col(r1), row(a1), col(r2), row(a2), n0);
      }
      MeshBoundary boundary(grid);
      ASSERT_TRUE(boundary.Own());
      Bitmap fromSurface(s.nx * s.ny, 0), fromBoundary(s.nx * s.ny, 0);
      testing::internal::CaptureStdout();
      const u64 n1 = c.ProjectBoundaryToSamplingMesh(MeshBit, surface, fromSurface, s.r0, s.a0, s.dr, s.da, s.nx, s.ny);
      // Only one capture of the output can be active at a time, so the first log is fetched before
      // the second capture starts.
      const std::string log1 = testing::internal::GetCapturedStdout();
      testing::internal::CaptureStdout();
      const u64 n2 = c.ProjectBoundaryToSamplingMesh(MeshBit, boundary, fromBoundary, s.r0, s.a0, s.dr, s.da, s.nx, s.ny);
      const std::string log2 = testing::internal::GetCapturedStdout();
      EXPECT_GT(n0, 0u);
      EXPECT_EQ(n1, n2);
      EXPECT_TRUE(fromSurface == fromBoundary);
      EXPECT_EQ(log1, log2);
      EXPECT_NE(log2.find("Patch has " + std::to_string(lines->GetNumberOfLines()) + " lines."), std::string::npos);
      // With closeAlongAxis set, more than the edges may be drawn, so the bitmap made from edges
      // alone is a reference only when it is off.
      if (!options.closeAlongAxis)
      {
        EXPECT_EQ(n0, n2);
        EXPECT_TRUE(drawn == fromBoundary);
      }
    }
}

TEST(MeshBoundary, PolygonEdgesAreThoseOfVtkExtractEdges)
{
  // The fixtures' surfaces come out of the filter; these two add polygon meshes that did not come
  // from a volume.
  std::vector<std::pair<std::string, vtkSmartPointer<vtkPolyData>>> surfaces = {
    {"hub wall", passages::cylinder(1.0, 0.0, 1.0)}, {"disc", passages::disc(0.5, 1.0, 0.3)}};
  for (const Fixture& f : fixtures())
    surfaces.emplace_back(f.name, vtkSurface(f.make()));
  for (const auto& [name, surface] : surfaces)
  {
    SCOPED_TRACE(name);
    std::vector<std::pair<std::int32_t, std::int32_t>> edges;
    ASSERT_TRUE(MeshBoundary::PolygonEdges(surface, edges));
    auto lines = vtkEdges(surface);
    ASSERT_EQ(vtkIdType(edges.size()), lines->GetNumberOfLines());
    std::vector<Segment> mine;
    for (const auto& [i, j] : edges)
    {
      // The pairs index the surface's points. vtkExtractEdges gives its end points in single
      // precision, so double coordinates have to be brought to that before an exact comparison.
      Segment s;
      surface->GetPoint(i, s.data());
      surface->GetPoint(j, s.data() + 3);
      MeshBoundary::SinglePrecision(s.data());
      MeshBoundary::SinglePrecision(s.data() + 3);
      mine.push_back(s);
    }
    EXPECT_TRUE(sorted(mine) == segments(lines));
  }
  // Vertices, lines, strips and polygons of two points are left to vtkExtractEdges.
  auto withCells = [](const char* kind) {
    auto poly = vtkSmartPointer<vtkPolyData>::New();
    poly->DeepCopy(passages::cylinder(1.0, 0.0, 1.0));
    vtkNew<vtkCellArray> extra;
    // With 36 points in a ring, 37 lies above 1, so the three ids form a triangle for the strip.
    // The other kinds use only 0 and 1, an edge the wall already has.
    const vtkIdType ids[3] = {0, 1, 37};
    extra->InsertNextCell(std::string(kind) == "strip" ? 3 : 2, ids);
    if (std::string(kind) == "line")
      poly->SetLines(extra);
    else if (std::string(kind) == "strip")
      poly->SetStrips(extra);
    else
      poly->GetPolys()->InsertNextCell(2, ids);
    return poly;
  };
  std::vector<std::pair<std::int32_t, std::int32_t>> edges;
  EXPECT_FALSE(MeshBoundary::PolygonEdges(passages::pointsOnly(passages::cylinder(1.0, 0.0, 1.0)), edges));
  for (const char* kind : {"line", "strip", "two-point polygon"})
    EXPECT_FALSE(MeshBoundary::PolygonEdges(withCells(kind), edges)) << kind;
}

TEST(MeshBoundary, ContoursAreThoseOfTheVtkFilters)
{
  // The whole extraction, its log included; the axis case closes the contour along r = 0.
  for (const ContourOptions& options : {ContourOptions::unroll(), ContourOptions::circMean()})
    for (const Fixture& f : fixtures())
    {
      SCOPED_TRACE(f.name);
      Grid grid = f.make();
      auto reference = viaVtk(grid);
      // Makes sure that the reference run takes the way through the VTK filter; otherwise both
      // runs would use the same code.
      ASSERT_FALSE(MeshBoundary(reference).Own());
      // The results stay in the members of the contour, so each run needs its own object.
      MeridionalContour a(options), b(options);
      // Some fixtures may give no valid profile. What counts is that both runs succeed or fail
      // alike, so error messages are dropped.
      a.ReportError = b.ReportError = [](const std::string&) {};
      testing::internal::CaptureStdout();
      const bool okA = a.ExtractPatchProfiles(reference, 80, 0.0, nullptr, nullptr);
      const std::string logA = testing::internal::GetCapturedStdout();
      testing::internal::CaptureStdout();
      const bool okB = b.ExtractPatchProfiles(grid, 80, 0.0, nullptr, nullptr);
      const std::string logB = testing::internal::GetCapturedStdout();
      EXPECT_EQ(okA, okB);
      EXPECT_EQ(logA, logB);
      // The lengths must agree before the loop, which reads both contours with one index. The
      // points are then compared exactly, without a tolerance.
      ASSERT_EQ(a.FullContour.size(), b.FullContour.size());
      for (std::size_t i = 0; i < a.FullContour.size(); ++i)
        ASSERT_TRUE(a.FullContour[i].axial == b.FullContour[i].axial && a.FullContour[i].radial == b.FullContour[i].radial);
      EXPECT_EQ(a.HubProfile.size(), b.HubProfile.size());
      EXPECT_EQ(a.ShroudProfile.size(), b.ShroudProfile.size());
    }
}

TEST(MeshBoundary, TheAxisCaseJoinsFacesToTheAxis)
{
  auto grid = blockAcrossTheAxis();
  MeridionalContour c(ContourOptions::circMean());
  MeshBoundary boundary(grid);
  ASSERT_TRUE(boundary.Own());
  EXPECT_TRUE(c.MayCrossAxis(boundary));
  // The annulus has an inner radius of 1, so none of its faces comes near the axis.
  EXPECT_FALSE(c.MayCrossAxis(MeshBoundary(passages::annulus(1.0, 2.0, 0.0, 1.0))));
  // The closure draws pixels that the edges alone do not.
  ContourOptions noClosure = ContourOptions::circMean();
  noClosure.closeAlongAxis = false;
  MeridionalContour open(noClosure);
  // One sampling serves both bitmaps, so the two pixel counts can be compared.
  const Sampling s = samplingOf(c, vtkSurface(grid), 60);
  Bitmap closedBits(s.nx * s.ny, 0), openBits(s.nx * s.ny, 0);
  testing::internal::CaptureStdout();
  const u64 withAxis = c.ProjectBoundaryToSamplingMesh(MeshBit, boundary, closedBits, s.r0, s.a0, s.dr, s.da, s.nx, s.ny);
  const u64 without = open.ProjectBoundaryToSamplingMesh(MeshBit, boundary, openBits, s.r0, s.a0, s.dr, s.da, s.nx, s.ny);
  // Ends the capture; the text itself is not needed.
  testing::internal::GetCapturedStdout();
  EXPECT_GT(withAxis, without);
}

TEST(MeshBoundary, InputsLeftToTheVtkFilters)
{
  auto hexes = passages::annulus(1.0, 2.0, 0.0, 1.0, 12, 2, 2);
  auto withLine = Grid::New();
  withLine->DeepCopy(hexes);
  const vtkIdType line[2] = {0, 1};
  withLine->InsertNextCell(VTK_LINE, 2, line);
  // The annulus's arrays have one value for each of its 48 cells and would not fit 49. They are
  // dropped so that the added cell is the only thing that sets this grid apart.
  withLine->GetCellData()->Initialize();
  auto degenerate = Grid::New();
  degenerate->DeepCopy(hexes);
  degenerate->GetCellData()->Initialize();
  // With 12 points in a ring and three rings in a layer, 13 lies outward of 1, and 36, 37 and 49
  // are the same places one layer up. Points 1 and 37 appear twice.
  const vtkIdType collapsed[8] = {0, 1, 1, 13, 36, 37, 37, 49}; // a hexahedron with repeated points
  degenerate->InsertNextCell(VTK_HEXAHEDRON, 8, collapsed);
  auto quadratic = Grid::New();
  quadratic->DeepCopy(hexes);
  quadratic->GetCellData()->Initialize();
  const vtkIdType edge[3] = {0, 1, 2};
  quadratic->InsertNextCell(VTK_QUADRATIC_EDGE, 3, edge);
  auto polys = passages::cylinder(1.0, 0.0, 1.0);
  const std::vector<std::pair<const char*, vtkSmartPointer<vtkDataSet>>> cases = {
    {"line", withLine}, {"repeated point", degenerate}, {"quadratic cell", quadratic}, {"ghost array", viaVtk(hexes)},
    {"poly data", polys}};
  for (const auto& [name, data] : cases)
  {
    SCOPED_TRACE(name);
    MeshBoundary boundary(data);
    EXPECT_FALSE(boundary.Own());
    auto expected = vtkSurface(data);
    // The surface must still be available when the work is left to the filter, so only its counts
    // are checked here.
    EXPECT_EQ(boundary.Surface()->GetNumberOfCells(), expected->GetNumberOfCells());
    EXPECT_EQ(boundary.Surface()->GetNumberOfPoints(), expected->GetNumberOfPoints());
  }
  // Arrays that do not fit the mesh: no surface, as from the filter.
  auto misfit = Grid::New();
  misfit->DeepCopy(hexes);
  vtkNew<vtkDoubleArray> shortArray;
  shortArray->SetName("short");
  // Three values for 48 cells. Unlike the cases above, this input is not handed over: Own() stays
  // true and the answer is no faces, which is also what the filter gives.
  shortArray->SetNumberOfTuples(3);
  misfit->GetCellData()->AddArray(shortArray);
  MeshBoundary none(misfit);
  EXPECT_TRUE(none.Own());
  EXPECT_EQ(none.NumberOfFaces(), 0);
  EXPECT_EQ(vtkSurface(misfit)->GetNumberOfCells(), 0);
  // An empty grid has no boundary either way.
  auto empty = Grid::New();
  // The grid gets a point set with nothing in it, so both points and cells number zero.
  vtkNew<vtkPoints> noPoints;
  empty->SetPoints(noPoints);
  MeshBoundary nothing(empty);
  EXPECT_EQ(nothing.NumberOfFaces(), 0);
}
