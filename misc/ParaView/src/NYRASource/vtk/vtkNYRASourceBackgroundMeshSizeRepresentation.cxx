/*
 * Draws the outer faces of a background mesh as a wire grid, either a box or a cylinder built from
 * a central square and two rings. BuildRepresentation sets up a local frame, describes the faces
 * as corners, cell counts and edges, thins the counts if there are too many lines, and has Face
 * turn each description into points and point pairs. Those fill the one LineSet that the mapper
 * reads. GetBounds and the opaque render pass trigger the build, and the time stamp keeps
 * unchanged inputs from being computed again.
 */
#include "vtkNYRASourceBackgroundMeshSizeRepresentation.h"

#include "casewriter/BackgroundCells.hpp"
#include "util/Vector.hpp"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkIdTypeArray.h>
#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkPropCollection.h>

#include <algorithm>
#include <cmath>

vtkStandardNewMacro(vtkNYRASourceBackgroundMeshSizeRepresentation);

using Self = vtkNYRASourceBackgroundMeshSizeRepresentation;

// Filler for the centre of an edge that is not curved. The curved flag decides, not this value,
// since a circle around the local origin at z = 0 has the same centre.
const Self::Point Self::StraightEdge = { 0, 0, 0 };

namespace
{
using Point = Self::Point;

// Degrees to radians with the value of pi the background-mesh writer uses.
const double degree = 0.017453292519944444;
const double sqrt2 = 1.4142135623730951;

double norm(const Point& v)
{
  return std::sqrt(dot(v, v));
}

// Matrices are indexed row first, so column c of a rotation is the direction that local axis c has
// after the turn.
Point column(const Matrix3& m, int c)
{
  return { m[0][c], m[1][c], m[2][c] };
}

// One face of the layout before it is drawn: cells, corners and the four edges.
struct FaceSpec
{
  // Edge e runs from P[e] to the next corner, with edge 3 closing back to P[0]. N1 counts cells on
  // edges 0 and 2, N2 on edges 1 and 3.
  int N1, N2;
  Point P[4];
  bool curved[4];
  Point centre[4];
  double ratio[4];

  bool anyCurved() const { return curved[0] || curved[1] || curved[2] || curved[3]; }
};
}

// Finds the plane and angle of the turn from start to end with a cross product. The arcsine gives
// 0 to 90 degrees only, so an arc must not span more than a quarter turn.
Self::Arc::Arc(bool curved, const Point& centre, const Point& start, const Point& end)
  : Centre(centre)
  , Normal{ 0, 0, 0 }
  , Start(start)
  , End(end)
  , Curved(curved)
{
  if (!curved)
    return;
  const Point a = start - centre, b = end - centre;
  Point n = cross(a, b);
  const double length = norm(n), ra = norm(a), rb = norm(b);
  if (!(length > 0) || !(ra > 0) || !(rb > 0))
  {
    this->Curved = false; // no plane to turn in: the edge stays straight
    return;
  }
  // Rounding can push the quotient just above 1 for a quarter circle, where asin would return NaN;
  // min prevents that.
  this->Angle = std::asin(std::min(1.0, length / (ra * rb)));
  this->Normal = (1 / length) * n;
}

Point Self::Arc::operator()(double t) const
{
  if (!this->Curved)
    return (1 - t) * this->Start + t * this->End;
  // Only the radius at Start is used, so the arc meets End at t = 1 only if both lie equally far
  // from the centre.
  const double phi = this->Angle * t;
  return this->Centre + rotationMatrix(this->Normal, std::cos(phi), std::sin(phi)) * (this->Start - this->Centre);
}

// Gives the position, from 0 to 1, of node i on an edge of n cells whose last cell is ratio times
// as long as the first. Ratio 4 with n = 3 puts the nodes at 0, 1/7, 3/7 and 1, so the cells
// measure 1/7, 2/7 and 4/7.
double Self::Grading(double ratio, int i, int n)
{
  if (ratio <= 0 || i <= 0 || n <= 0)
    return 0;
  // Returning exactly 1 makes the last node coincide with the end of the edge, free of rounding
  // from the powers below.
  if (i == n)
    return 1;
  // Equal cells need their own formula, because the general one would be 0 / 0 here.
  if (ratio == 1)
    return static_cast<double>(i) / n;
  if (n == 1)
    return 1;
  return (std::pow(ratio, static_cast<double>(i) / (n - 1)) - 1) /
    (std::pow(ratio, static_cast<double>(n) / (n - 1)) - 1);
}

// Finds the centre of the circle through A, B and C, provided C is equally far from A and B. For A
// = (1, 0), B = (-1, 0) and C = (0, 1), m is (0, -1) and t is 1, so the centre is (0, 0). When the
// points are nearly in line it returns false and leaves centre untouched.
bool Self::CircleCentre(const Point& A, const Point& B, const Point& C, Point& centre)
{
  const Point ac = A - C, bc = B - C;
  const Point n = cross(ac, bc);
  if (!(dot(n, n) > 1e-5 * norm(ac) * norm(bc)))
    return false;
  const Point m = 0.5 * (A + B) - C;
  const double t = 0.5 * dot(ac, ac) / dot(m, m);
  centre = C + t * m;
  return true;
}

// A curved face needs a segment per cell along each grid line, a straight one a single segment per
// grid line. For 4 by 3 cells that is 31 against 9. The count is a double so that huge cell
// numbers do not overflow it.
double Self::FaceLines(bool curved, double N1, double N2)
{
  return curved ? (N2 + 1) * N1 + (N1 + 1) * N2 : N1 + N2 + 2;
}

// Appends the grid of one four-cornered face, moved from the local frame by rotation and origin.
// The corners must go round the face in order. The indices in lines count from the first point
// added by this call, not from the start of points, so a caller that joins faces has to shift
// them.
void Self::Face(std::vector<Point>& points, std::vector<Line>& lines, const Point& origin, const Rotation& rotation,
  int N1, int N2, const Point& P0, const Point& P1, const Point& P2, const Point& P3, bool curved01,
  const Point& centre01, double ratio01, bool curved12, const Point& centre12, double ratio12, bool curved23,
  const Point& centre23, double ratio23, bool curved30, const Point& centre30, double ratio30)
{
  const Arc e01(curved01, curved01 ? centre01 : StraightEdge, P0, P1);
  const Arc e12(curved12, curved12 ? centre12 : StraightEdge, P1, P2);
  const Arc e23(curved23, curved23 ? centre23 : StraightEdge, P2, P3);
  const Arc e30(curved30, curved30 ? centre30 : StraightEdge, P3, P0);
  auto nodes = [](const Arc& arc, double ratio, int n) {
    std::vector<Point> out;
    out.reserve(n + 1);
    for (int i = 0; i <= n; ++i)
      out.push_back(arc(Grading(ratio, i, n)));
    return out;
  };
  const std::vector<Point> n01 = nodes(e01, ratio01, N1), n12 = nodes(e12, ratio12, N2),
                           n23 = nodes(e23, ratio23, N1), n30 = nodes(e30, ratio30, N2);
  const long long first = static_cast<long long>(points.size());
  auto emit = [&](const Point& p) {
    points.push_back(rotation * p + origin);
    return static_cast<long long>(points.size()) - 1 - first;
  };

  if (!curved01 && !curved12 && !curved23 && !curved30)
  {
    lines.reserve(lines.size() + N1 + N2 + 2);
    // Opposite edges run in opposite directions, so node i on one faces node N1 - i on the other:
    // i = 0 joins P0 to P3.
    for (int i = 0; i <= N1; ++i)
    {
      const long long a = emit(n01[i]);
      lines.push_back({ a, emit(n23[N1 - i]) });
    }
    for (int j = 0; j <= N2; ++j)
    {
      const long long a = emit(n12[j]);
      lines.push_back({ a, emit(n30[N2 - j]) });
    }
    return;
  }

  // Two families of polylines, each through the middles of the two edges it runs between.
  auto family = [&](int count, const std::vector<Point>& from, const std::vector<Point>& to, double ratioAcross,
                  const Point& midLow, const Point& midHigh, bool bent, double ratioAlong, int steps) {
    for (int j = 0; j <= count; ++j)
    {
      const Point& start = from[j];
      const Point& end = to[count - j];
      const double G = Grading(ratioAcross, j, count);
      // The point the grid line should pass through slides from the middle of one bounding edge to
      // the middle of the other, so the curvature changes gradually across the face.
      const Point through = (1 - G) * midLow + G * midHigh;
      Point centre;
      // A line whose three points are in line, such as the middle one of a bulged square, gets no
      // centre and is drawn straight.
      const bool curved = bent && CircleCentre(start, end, through, centre);
      const Arc arc(curved, curved ? centre : StraightEdge, start, end);
      long long previous = emit(arc(Grading(ratioAlong, 0, steps)));
      for (int i = 1; i <= steps; ++i)
      {
        const long long next = emit(arc(Grading(ratioAlong, i, steps)));
        lines.push_back({ previous, next });
        previous = next;
      }
    }
  };
  lines.reserve(lines.size() + static_cast<size_t>(FaceLines(true, N1, N2)));
  family(N2, n12, n30, ratio12, e01(0.5), e23(0.5), curved01 || curved23, ratio01, N1);
  family(N1, n01, n23, ratio01, e30(0.5), e12(0.5), curved12 || curved30, ratio12, N2);
}

Self::vtkNYRASourceBackgroundMeshSizeRepresentation()
{
  this->LineSet = vtkPolyData::New();
  this->Mapper = vtkPolyDataMapper::New();
  this->Mapper->SetInputData(this->LineSet);
  this->Actor = vtkActor::New();
  this->Actor->SetMapper(this->Mapper);
  this->Actor->GetProperty()->SetColor(1, 1, 0.75);
}

Self::~vtkNYRASourceBackgroundMeshSizeRepresentation()
{
  this->Actor->Delete();
  this->Mapper->Delete();
  this->LineSet->Delete();
}

void Self::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
}

vtkPolyData* Self::GetLines()
{
  return this->LineSet;
}

void Self::BuildRepresentation()
{
  const double* d = this->BackgroundMeshSize;
  const double* b = this->ComponentBoundingBox;
  // Without a positive cell size on each axis and a box with real extent there is nothing to
  // divide, so the lines and the build stamp stay as they are.
  if (!(d[0] > 0 && d[1] > 0 && d[2] > 0) || !(b[0] < b[1] && b[2] < b[3] && b[4] < b[5]))
    return;
  if (this->BuildTime > this->GetMTime())
    return;
  const bool cylinder = this->CylindricalMesh != 0;
  const Point axis{ this->Axis[0], this->Axis[1], this->Axis[2] };
  // A zero vector gives no direction to align the frame with.
  if (cylinder && axis[0] == 0 && axis[1] == 0 && axis[2] == 0)
    return;

  // The frame: the cylinder axis as local z, then the three Euler turns about the turned axes.
  const Matrix3 M0 = cylinder ? cylindricalRotationMatrix(axis) : identityMatrix();
  const double alpha = this->EulerAlpha * degree, beta = this->EulerBeta * degree, gamma = this->EulerGamma * degree;
  // Each turn uses a column of the matrix before it: first the local z axis, then the turned y,
  // then the turned z. Changing the order changes the final frame.
  const Matrix3 M1 = rotationMatrix(column(M0, 2), std::cos(alpha), std::sin(alpha)) * M0;
  const Matrix3 M2 = rotationMatrix(column(M1, 1), std::cos(beta), std::sin(beta)) * M1;
  const Matrix3 M = rotationMatrix(column(M2, 2), std::cos(gamma), std::sin(gamma)) * M2;
  const Point origin{ this->Origin[0], this->Origin[1], this->Origin[2] };

  std::vector<FaceSpec> faces;
  auto straight = [](FaceSpec f) {
    for (int e = 0; e < 4; ++e)
    {
      f.curved[e] = false;
      f.centre[e] = StraightEdge;
      f.ratio[e] = 1;
    }
    return f;
  };
  if (!cylinder)
  {
    double lo[3], hi[3];
    int n[3];
    for (int i = 0; i < 3; ++i)
    {
      // The box is widened to whole multiples of the cell size plus one cell on either side. A
      // range of 0.3 to 2.1 with size 0.5 becomes -0.5 to 3, or 7 cells.
      lo[i] = (std::floor(b[2 * i] / d[i]) - 1) * d[i];
      hi[i] = (std::ceil(b[2 * i + 1] / d[i]) + 1) * d[i];
      n[i] = casewriter::backgroundCells((hi[i] - lo[i]) / d[i]);
    }
    const double x0 = lo[0], x1 = hi[0], y0 = lo[1], y1 = hi[1], z0 = lo[2], z1 = hi[2];
    auto face = [&](int N1, int N2, Point a, Point b1, Point c, Point e) {
      FaceSpec f;
      f.N1 = N1;
      f.N2 = N2;
      f.P[0] = a;
      f.P[1] = b1;
      f.P[2] = c;
      f.P[3] = e;
      faces.push_back(straight(f));
    };
    face(n[0], n[1], { x0, y0, z0 }, { x1, y0, z0 }, { x1, y1, z0 }, { x0, y1, z0 });
    face(n[0], n[1], { x0, y0, z1 }, { x1, y0, z1 }, { x1, y1, z1 }, { x0, y1, z1 });
    face(n[1], n[2], { x0, y0, z0 }, { x0, y1, z0 }, { x0, y1, z1 }, { x0, y0, z1 });
    face(n[1], n[2], { x1, y0, z0 }, { x1, y1, z0 }, { x1, y1, z1 }, { x1, y0, z1 });
    face(n[0], n[2], { x0, y0, z0 }, { x1, y0, z0 }, { x1, y0, z1 }, { x0, y0, z1 });
    face(n[0], n[2], { x0, y1, z0 }, { x1, y1, z0 }, { x1, y1, z1 }, { x0, y1, z1 });
  }
  else
  {
    const double g0 = this->CylindricalGrading[0], g1 = this->CylindricalGrading[1];
    if (!(g0 > 0) || !(g1 > 0))
    {
      // A grading of 0 or below makes no mesh: nothing is drawn.
      this->LineSet->Initialize();
      // Stamping the empty result keeps later calls from repeating this until an input changes.
      this->BuildTime.Modified();
      return;
    }
    const double* c = this->ComponentBoundingCyl;
    const double L = (std::floor(c[0] / d[2]) - 1) * d[2];
    const double K = (std::ceil(c[1] / d[2]) + 1) * d[2];
    // Radii of 0 or below are filled in from the outside inwards, as each default depends on the
    // next larger radius. With c[2] = 100 they become 101, 50.5 and 25.25.
    const double R2 = this->CylindricalRadii[2] > 0 ? this->CylindricalRadii[2] : 1.01 * c[2];
    const double R1 = this->CylindricalRadii[1] > 0 ? this->CylindricalRadii[1] : 0.5 * R2;
    const double R0 = this->CylindricalRadii[0] > 0 ? this->CylindricalRadii[0] : 0.5 * R1;
    const double I = R0 * sqrt2, P = I / 2, C1 = R1 * sqrt2 / 2, C2 = R2 * sqrt2 / 2;
    // The same nSq serves the square and both rings, so their grid lines meet at the shared edges.
    // Radial counts use d[0] and axial ones d[2].
    const int nSq = casewriter::backgroundCells(I / d[1]);
    const int nAx = casewriter::backgroundCells((K - L) / d[2]);
    const int nR1 = casewriter::backgroundCells((R1 - R0) / d[0]);
    const int nR2 = casewriter::backgroundCells((R2 - R1) / d[0]);
    const double warp = this->CylindricalWarp;
    // The height by which each side of the square bows outwards. At warp 1, P + a equals R0 and
    // the sides become arcs of the circle through the corners.
    const double a = 0.41421356237309515 * P * warp;
    const bool bulge = warp > 0;
    const double Q = bulge ? P + a - (I * I / (8 * a) + a / 2) : 0;

    enum Kind
    {
      Side,
      Circle,
      Straight
    };
    struct Edge
    {
      Kind kind;
      double cx, cy; // centre of a side
      double ratio;
    };
    auto add = [&](int N1, int N2, const double (&xy)[4][2], double z, const Edge (&edges)[4]) {
      FaceSpec f;
      f.N1 = N1;
      f.N2 = N2;
      for (int k = 0; k < 4; ++k)
      {
        f.P[k] = { xy[k][0], xy[k][1], z };
        const Edge& e = edges[k];
        // Grading applies to straight edges only; nodes on sides and circles are evenly spaced.
        f.ratio[k] = e.kind == Straight ? e.ratio : 1;
        f.curved[k] = e.kind == Circle || (e.kind == Side && bulge);
        f.centre[k] = e.kind == Circle ? Point{ 0, 0, z } : e.kind == Side ? Point{ e.cx, e.cy, z } : StraightEdge;
      }
      faces.push_back(f);
    };
    const Edge circle{ Circle, 0, 0, 1 };
    for (double z : { L, K })
    {
      const double square[4][2] = { { -P, -P }, { P, -P }, { P, P }, { -P, P } };
      add(nSq, nSq, square, z, { { Side, 0, -Q, 1 }, { Side, Q, 0, 1 }, { Side, 0, Q, 1 }, { Side, -Q, 0, 1 } });
    }
    const double inner[4][4][2] = { { { -P, -P }, { P, -P }, { C1, -C1 }, { -C1, -C1 } },
      { { P, -P }, { P, P }, { C1, C1 }, { C1, -C1 } }, { { P, P }, { -P, P }, { -C1, C1 }, { C1, C1 } },
      { { -P, P }, { -P, -P }, { -C1, -C1 }, { -C1, C1 } } };
    const double sideCentre[4][2] = { { 0, -Q }, { Q, 0 }, { 0, Q }, { -Q, 0 } };
    // Edge 1 runs outwards and edge 3 back inwards, so they take g0 and 1 / g0. Both then place
    // their nodes at equal distances from the square, and the grid lines between them stay
    // parallel to the ring.
    for (int q = 0; q < 4; ++q)
      for (double z : { L, K })
        add(nSq, nR1, inner[q], z,
          { { Side, sideCentre[q][0], sideCentre[q][1], 1 }, { Straight, 0, 0, g0 }, circle, { Straight, 0, 0, 1 / g0 } });
    const double outer[4][4][2] = { { { -C1, -C1 }, { C1, -C1 }, { C2, -C2 }, { -C2, -C2 } },
      { { C1, -C1 }, { C1, C1 }, { C2, C2 }, { C2, -C2 } }, { { C1, C1 }, { -C1, C1 }, { -C2, C2 }, { C2, C2 } },
      { { -C1, C1 }, { -C1, -C1 }, { -C2, -C2 }, { -C2, C2 } } };
    for (int q = 0; q < 4; ++q)
      for (double z : { L, K })
        add(nSq, nR2, outer[q], z, { circle, { Straight, 0, 0, g1 }, circle, { Straight, 0, 0, 1 / g1 } });
    const double mantle[4][2][2] = { { { -C2, -C2 }, { C2, -C2 } }, { { C2, -C2 }, { C2, C2 } },
      { { C2, C2 }, { -C2, C2 } }, { { -C2, C2 }, { -C2, -C2 } } };
    for (int q = 0; q < 4; ++q)
    {
      FaceSpec f;
      f.N1 = nSq;
      f.N2 = nAx;
      f.P[0] = { mantle[q][0][0], mantle[q][0][1], L };
      f.P[1] = { mantle[q][1][0], mantle[q][1][1], L };
      f.P[2] = { mantle[q][1][0], mantle[q][1][1], K };
      f.P[3] = { mantle[q][0][0], mantle[q][0][1], K };
      // This has to come before the curved flags are set, because it clears all four.
      f = straight(f);
      f.curved[0] = f.curved[2] = true;
      f.centre[0] = { 0, 0, L };
      f.centre[2] = { 0, 0, K };
      faces.push_back(f);
    }
  }

  // Too dense a grid is drawn with every k-th line only, so the line set stays bounded.
  auto total = [&faces](double k) {
    // Uses the same rounding as the reduction below, so the total is the number of lines that will
    // really be drawn.
    double lines = 0;
    for (const FaceSpec& f : faces)
      lines += FaceLines(f.anyCurved(), std::max(1.0, std::ceil(f.N1 / k)), std::max(1.0, std::ceil(f.N2 / k)));
    return lines;
  };
  double k = 1;
  // Counts never fall below 1, so the total stops shrinking at 4 lines a face. The cylinder has 22
  // faces, so MaxLines must be at least 88 for this loop to end.
  while (total(k) > MaxLines)
    k *= 2;
  if (k > 1)
    for (FaceSpec& f : faces)
    {
      // Rounding up keeps at least one cell and covers the whole edge: 100 cells at k = 8 become
      // 13.
      f.N1 = static_cast<int>(std::max(1.0, std::ceil(f.N1 / k)));
      f.N2 = static_cast<int>(std::max(1.0, std::ceil(f.N2 / k)));
    }

  std::vector<Point> points;
  std::vector<Line> lines;
  for (const FaceSpec& f : faces)
  {
    std::vector<Point> facePoints;
    std::vector<Line> faceLines;
    Face(facePoints, faceLines, origin, M, f.N1, f.N2, f.P[0], f.P[1], f.P[2], f.P[3], f.curved[0], f.centre[0],
      f.ratio[0], f.curved[1], f.centre[1], f.ratio[1], f.curved[2], f.centre[2], f.ratio[2], f.curved[3],
      f.centre[3], f.ratio[3]);
    // Face numbered its points from 0 in a fresh list, so its indices move up by the points
    // already collected.
    const long long offset = static_cast<long long>(points.size());
    points.insert(points.end(), facePoints.begin(), facePoints.end());
    for (const Line& l : faceLines)
      lines.push_back({ l[0] + offset, l[1] + offset });
  }

  vtkNew<vtkPoints> pointSet;
  pointSet->SetDataTypeToDouble();
  pointSet->SetNumberOfPoints(static_cast<vtkIdType>(points.size()));
  for (size_t i = 0; i < points.size(); ++i)
    pointSet->SetPoint(static_cast<vtkIdType>(i), points[i].data());
  vtkNew<vtkIdTypeArray> connectivity;
  // The legacy cell layout stores three values per line: the point count 2, then the two point
  // ids.
  connectivity->SetNumberOfValues(static_cast<vtkIdType>(3 * lines.size()));
  vtkIdType* c = connectivity->GetPointer(0);
  for (const Line& l : lines)
  {
    *c++ = 2;
    *c++ = static_cast<vtkIdType>(l[0]);
    *c++ = static_cast<vtkIdType>(l[1]);
  }
  vtkNew<vtkCellArray> cells;
  cells->ImportLegacyFormat(connectivity);
  this->LineSet->Initialize();
  this->LineSet->SetPoints(pointSet);
  this->LineSet->SetLines(cells);
  this->BuildTime.Modified();
}

void Self::GetActors(vtkPropCollection* props)
{
  this->Actor->GetActors(props);
}

// Builds first so the bounds fit the current inputs, and returns null for an empty line set, which
// VTK takes as a prop without extent.
double* Self::GetBounds()
{
  this->BuildRepresentation();
  if (this->LineSet->GetNumberOfPoints() == 0)
    return nullptr;
  return this->LineSet->GetBounds();
}

int Self::RenderOpaqueGeometry(vtkViewport* viewport)
{
  // Building here lets changed inputs show in the next frame; the other passes draw whatever is
  // already built.
  this->BuildRepresentation();
  return this->Actor->RenderOpaqueGeometry(viewport);
}

int Self::RenderTranslucentPolygonalGeometry(vtkViewport* viewport)
{
  return this->Actor->RenderTranslucentPolygonalGeometry(viewport);
}

int Self::RenderVolumetricGeometry(vtkViewport* viewport)
{
  return this->Actor->RenderVolumetricGeometry(viewport);
}

int Self::RenderOverlay(vtkViewport* viewport)
{
  return this->Actor->RenderOverlay(viewport);
}

vtkTypeBool Self::HasTranslucentPolygonalGeometry()
{
  return this->Actor->HasTranslucentPolygonalGeometry();
}

void Self::ReleaseGraphicsResources(vtkWindow* window)
{
  this->Actor->ReleaseGraphicsResources(window);
}
