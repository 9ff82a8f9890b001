// The render-view representations of the 3D widgets: the background-mesh preview, the bounding
// box with its flow arrows and the rotation axis, counted by points and lines.
#include "vtkNYRASourceAxisOriginRepresentation.h"
#include "vtkNYRASourceBackgroundMeshSizeRepresentation.h"
#include "vtkNYRASourceBoundingBoxRepresentation.h"

#include "casewriter/BackgroundCells.hpp"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkMatrix4x4.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace
{
using Mesh = vtkNYRASourceBackgroundMeshSizeRepresentation;

// The x coordinates of the points, rounded to 1e-9.
std::set<double> xValues(vtkPolyData* lines)
{
  // Rounding makes coordinates that differ by floating-point error fall together, so the size of
  // the set is the number of distinct grid planes. Lines that share a plane repeat its coordinate,
  // and the set absorbs that.
  std::set<double> values;
  for (vtkIdType i = 0; i < lines->GetNumberOfPoints(); ++i)
    values.insert(std::round(lines->GetPoint(i)[0] * 1e9) / 1e9);
  return values;
}

// The distances of the points from the z axis, rounded in the same way. They are radii of the mesh
// only while its axis is the z axis through the origin, as cylinder() sets it up.
std::set<double> radii(vtkPolyData* lines)
{
  std::set<double> values;
  for (vtkIdType i = 0; i < lines->GetNumberOfPoints(); ++i)
  {
    const double* p = lines->GetPoint(i);
    values.insert(std::round(std::hypot(p[0], p[1]) * 1e9) / 1e9);
  }
  return values;
}

// A cylindrical preview around the z axis for a component from z = 0 to 1, with even grading. The
// tests change single inputs from here. They all pass 1 for c2.
vtkSmartPointer<Mesh> cylinder(double c2)
{
  auto r = vtkSmartPointer<Mesh>::New();
  r->SetCylindricalMesh(1);
  r->SetBackgroundMeshSize(0.1, 0.1, 0.5);
  r->SetComponentBoundingBox(-1, 1, -1, 1, 0, 1);
  r->SetComponentBoundingCyl(0, 1, c2);
  r->SetAxis(0, 0, 1);
  // Radii of -1 ask for the default ones, which CylinderDefaultRadiiAndFaces expects to be 1.01,
  // 0.505 and 0.2525, each half of the one before.
  r->SetCylindricalRadii(-1, -1, -1);
  r->SetCylindricalGrading(1, 1);
  return r;
}
}

TEST(BackgroundMeshPreview, GradingNodes)
{
  // The cells grow by a constant factor and the last is twice the first. For 4 cells the factor is
  // the cube root of 2, 1.259921, so the first node is at 0.259921 / 1.519842 = 0.171018 and the
  // last cell is 1 - 0.657963 = 0.342037.
  const double expected[] = { 0, 0.171018, 0.386488, 0.657963, 1 };
  for (int i = 0; i <= 4; ++i)
    EXPECT_NEAR(Mesh::Grading(2, i, 4), expected[i], 5e-7) << i;
  // A grading of zero or less has no nodes and gives 0. Grading 1 and a single cell are tested
  // apart because the geometric sum divides by zero for the one and the root for the other.
  EXPECT_EQ(Mesh::Grading(0, 2, 4), 0);
  EXPECT_EQ(Mesh::Grading(-1, 2, 4), 0);
  EXPECT_EQ(Mesh::Grading(1, 1, 4), 0.25);
  EXPECT_EQ(Mesh::Grading(3, 1, 1), 1);
  // An edge graded g from one end and 1/g from the other puts its nodes at the same places.
  for (int i = 0; i <= 5; ++i)
    EXPECT_NEAR(Mesh::Grading(0.5, 5 - i, 5), 1 - Mesh::Grading(2, i, 5), 1e-12);
}

TEST(BackgroundMeshPreview, BoxSnapsToWholeCellsWithOneMore)
{
  struct Case
  {
    double lo, hi;
    double drawnLo, drawnHi;
    int cells;
  };
  // With cells of size 1, 0.5 to 2.5 is widened to whole cells, 0 to 3, and then by one cell at
  // each end, -1 to 4. In the second case the ends already lie on the grid and get just the extra
  // cell.
  for (const Case& c : { Case{ 0.5, 2.5, -1, 4, 5 }, Case{ 0, 2, -1, 3, 4 } })
  {
    vtkNew<Mesh> r;
    r->SetBackgroundMeshSize(1, 1, 1);
    r->SetComponentBoundingBox(c.lo, c.hi, 0, 1, 0, 1);
    // The tests call GetBounds after changing inputs and before reading the lines, and rely on it
    // to bring the drawing up to date.
    const double* bounds = r->GetBounds();
    ASSERT_TRUE(bounds);
    EXPECT_DOUBLE_EQ(bounds[0], c.drawnLo);
    EXPECT_DOUBLE_EQ(bounds[1], c.drawnHi);
    EXPECT_EQ(xValues(r->GetLines()).size(), static_cast<size_t>(c.cells + 1));
    EXPECT_EQ(c.cells, casewriter::backgroundCells((c.drawnHi - c.drawnLo) / 1)) << "the case writer's count";
    // Six straight faces: N1 + N2 + 2 lines of two points each.
    const int nx = c.cells, ny = 3, nz = 3;
    const int lines = 2 * (nx + ny + 2) + 2 * (ny + nz + 2) + 2 * (nx + nz + 2);
    EXPECT_EQ(r->GetLines()->GetNumberOfLines(), lines);
    EXPECT_EQ(r->GetLines()->GetNumberOfPoints(), 2 * lines);
  }
}

TEST(BackgroundMeshPreview, FrameTurnsAndMovesTheBox)
{
  vtkNew<Mesh> r;
  r->SetBackgroundMeshSize(1, 1, 1);
  r->SetComponentBoundingBox(0.5, 2.5, 0.5, 1.5, 0.5, 1.5);
  r->SetOrigin(10, 0, 0);
  // The box is snapped in its own frame, x to -1 and 4, and moved by the origin afterwards, to 9
  // and 14.
  const double* b = r->GetBounds();
  EXPECT_NEAR(b[0], 9, 1e-12);
  EXPECT_NEAR(b[1], 14, 1e-12);
  r->SetEulerAlpha(90); // a quarter turn about z: local x becomes world y
  b = r->GetBounds();
  EXPECT_NEAR(b[2], -1, 1e-9);
  EXPECT_NEAR(b[3], 4, 1e-9);
  // Local y, snapped to -1 and 3, points along negative world x after the turn, which gives 10 - 3
  // and 10 + 1. The origin itself stays at 10.
  EXPECT_NEAR(b[0], 10 - 3, 1e-9);
  EXPECT_NEAR(b[1], 10 + 1, 1e-9);
}

// Two outcomes are kept apart: an empty component box has no bounds and no drawing, while a zero
// cell size or a zero axis leaves the last drawing in place.
TEST(BackgroundMeshPreview, NothingForUnusableInputs)
{
  vtkNew<Mesh> r;
  r->SetComponentBoundingBox(1, -1, 1, -1, 1, -1); // the proxy's defaults
  EXPECT_EQ(r->GetBounds(), nullptr);
  EXPECT_EQ(r->GetLines()->GetNumberOfPoints(), 0);
  r->SetBackgroundMeshSize(1, 1, 1);
  EXPECT_EQ(r->GetBounds(), nullptr) << "an empty component box";
  r->SetComponentBoundingBox(0, 1, 0, 1, 0, 1);
  ASSERT_TRUE(r->GetBounds());
  const vtkIdType drawn = r->GetLines()->GetNumberOfLines();
  r->SetBackgroundMeshSize(0, 1, 1);
  r->GetBounds();
  EXPECT_EQ(r->GetLines()->GetNumberOfLines(), drawn) << "the previous drawing stays";

  // Cylindrical: a zero axis leaves the drawing, an empty component box draws nothing.
  auto c = cylinder(1);
  c->GetBounds();
  const vtkIdType lines = c->GetLines()->GetNumberOfLines();
  // Without lines at this point the comparison after the zero axis would hold trivially.
  EXPECT_GT(lines, 0);
  c->SetAxis(0, 0, 0);
  c->GetBounds();
  EXPECT_EQ(c->GetLines()->GetNumberOfLines(), lines);
  auto d = cylinder(1);
  d->SetComponentBoundingBox(1, -1, 1, -1, 1, -1);
  EXPECT_EQ(d->GetBounds(), nullptr);
}

TEST(BackgroundMeshPreview, CylinderDefaultRadiiAndFaces)
{
  auto r = cylinder(1);
  ASSERT_TRUE(r->GetBounds());
  const std::set<double> rs = radii(r->GetLines());
  // The expected radii are rounded exactly as in radii(), because the set is searched for equal
  // values.
  for (double expected : { 1.01, 0.505, 0.2525 })
    EXPECT_TRUE(rs.count(std::round(expected * 1e9) / 1e9)) << expected;
  EXPECT_NEAR(*rs.rbegin(), 1.01, 1e-9) << "nothing beyond R2";

  // Face by face: 2 straight inner squares (warp 0), 20 curved faces.
  const double R0 = 0.2525, R1 = 0.505, R2 = 1.01;
  // The inner square is inscribed in the circle of radius R0, so its side is R0 times the root of
  // 2, about 0.357.
  const int nSq = casewriter::backgroundCells(R0 * std::sqrt(2.0) / 0.1);
  const int nAx = casewriter::backgroundCells((1.5 - -0.5) / 0.5);
  const int nR1 = casewriter::backgroundCells((R1 - R0) / 0.1), nR2 = casewriter::backgroundCells((R2 - R1) / 0.1);
  // The line segments of a face with a by b cells, where each line is split at the nodes: b + 1
  // lines of a segments and a + 1 lines of b. For a = 2 and b = 3 that is 8 + 9 = 17.
  auto curved = [](int a, int b) { return (b + 1) * a + (a + 1) * b; };
  // The two ends have four sectors in each of the two rings, hence 8 and 8, and the outer surface
  // has four sides along the axis. The straight inner squares need just one segment per line.
  const int expected = 2 * (2 * nSq + 2) + 8 * curved(nSq, nR1) + 8 * curved(nSq, nR2) + 4 * curved(nSq, nAx);
  EXPECT_EQ(r->GetLines()->GetNumberOfLines(), expected);
  const double* b = r->GetBounds();
  EXPECT_NEAR(b[4], -0.5, 1e-12) << "one cell below the component";
  EXPECT_NEAR(b[5], 1.5, 1e-12) << "one cell above";

  // Only the direction of the axis counts.
  auto twice = cylinder(1);
  twice->SetAxis(0, 0, 2);
  twice->GetBounds();
  // The point counts must agree before the loop below reads both meshes with the same index; it
  // samples every 97th point.
  ASSERT_EQ(twice->GetLines()->GetNumberOfPoints(), r->GetLines()->GetNumberOfPoints());
  for (vtkIdType i = 0; i < r->GetLines()->GetNumberOfPoints(); i += 97)
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(twice->GetLines()->GetPoint(i)[k], r->GetLines()->GetPoint(i)[k], 1e-12);

  // The middle of the inner square's -y side: on the square at warp 0, on the circle of radius
  // R0 at warp 1, at 0.853553 for R0 = 1 and warp 0.5.
  auto middleAt = [](Mesh* mesh, double y) {
    vtkPolyData* lines = mesh->GetLines();
    for (vtkIdType i = 0; i < lines->GetNumberOfPoints(); ++i)
      if (std::abs(lines->GetPoint(i)[0]) < 1e-9 && std::abs(lines->GetPoint(i)[1] - y) < 1e-6)
        return true;
    return false;
  };
  // Half the side of the inner square, the distance of its sides from the axis at warp 0.
  const double P = R0 / std::sqrt(2.0);
  EXPECT_TRUE(middleAt(r, -P));
  EXPECT_FALSE(middleAt(r, -R0));
  auto warped = cylinder(1);
  warped->SetCylindricalWarp(1);
  warped->GetBounds();
  EXPECT_TRUE(middleAt(warped, -R0));
  EXPECT_FALSE(middleAt(warped, -P));
  auto half = cylinder(1);
  half->SetCylindricalRadii(1, 2, 3);
  half->SetBackgroundMeshSize(0.1, 0.2, 0.5); // an even count across the square puts a node in the middle
  half->SetCylindricalWarp(0.5);
  half->GetBounds();
  // Halfway between the square at 0.707107 and the circle at 1.
  EXPECT_TRUE(middleAt(half, -0.853553));
}

TEST(BackgroundMeshPreview, NoGradingNoDrawingAndBoundedLineCount)
{
  auto r = cylinder(1);
  // A grading of zero or less in either ring leaves the whole drawing empty, not just that ring.
  r->SetCylindricalGrading(0, 1);
  r->GetBounds();
  EXPECT_EQ(r->GetLines()->GetNumberOfLines(), 0);
  r->SetCylindricalGrading(1, -2);
  r->GetBounds();
  EXPECT_EQ(r->GetLines()->GetNumberOfLines(), 0);

  auto dense = cylinder(1);
  dense->SetBackgroundMeshSize(1e-4, 1e-4, 1e-4);
  dense->GetBounds();
  // The lower bound shows that a mesh too fine to draw in full is thinned out and not dropped.
  EXPECT_GT(dense->GetLines()->GetNumberOfLines(), 1000);
  EXPECT_LE(dense->GetLines()->GetNumberOfLines(), Mesh::MaxLines);
  vtkNew<Mesh> box;
  box->SetBackgroundMeshSize(1e-5, 1e-5, 1e-5);
  box->SetComponentBoundingBox(0, 1, 0, 1, 0, 1);
  // Drawn in full, this box would need about 1.2 million lines. The limit applies to the lines and
  // not to the extent, which still ends one cell beyond the component.
  const double* b = box->GetBounds();
  EXPECT_LE(box->GetLines()->GetNumberOfLines(), Mesh::MaxLines);
  EXPECT_NEAR(b[1], 1 + 1e-5, 1e-12) << "the extent stays exact";
}

TEST(BackgroundMeshPreview, SameValueDoesNotRebuild)
{
  vtkNew<Mesh> r;
  r->SetBackgroundMeshSize(1, 1, 1);
  r->SetComponentBoundingBox(0, 1, 0, 1, 0, 1);
  r->GetBounds();
  // The points object serves as the mark of a rebuild: the same pointer means the drawing was
  // kept, another one that it was made anew.
  vtkPoints* points = r->GetLines()->GetPoints();
  const vtkMTimeType before = r->GetMTime();
  r->SetBackgroundMeshSize(1, 1, 1);
  r->SetEulerAlpha(0);
  EXPECT_EQ(r->GetMTime(), before);
  r->GetBounds();
  EXPECT_EQ(r->GetLines()->GetPoints(), points);
  r->SetEulerBeta(10);
  r->GetBounds();
  EXPECT_NE(r->GetLines()->GetPoints(), points);
}

TEST(BoundingBoxRepresentation, BoxAndArrows)
{
  vtkNew<vtkNYRASourceBoundingBoxRepresentation> r;
  // The corners are given with the larger one first, to check that they are put in order: point 0
  // is the lowest corner and point 6 the one opposite.
  r->SetBoundingBoxPoint1(1, 2, 3);
  r->SetBoundingBoxPoint2(0, 0, 0);
  r->GetBounds();
  vtkPolyData* box = r->GetBoxLines();
  ASSERT_EQ(box->GetNumberOfPoints(), 8);
  EXPECT_EQ(box->GetNumberOfLines(), 12);
  EXPECT_EQ(box->GetPoint(0)[0] + box->GetPoint(0)[1] + box->GetPoint(0)[2], 0);
  EXPECT_EQ(box->GetPoint(6)[0], 1);
  EXPECT_EQ(box->GetPoint(6)[1], 2);
  EXPECT_EQ(box->GetPoint(6)[2], 3);

  struct Case
  {
    int flow;
    double direction[3]; // where the arrow's +x points
    // The centres of the faces that the flow crosses, the upper one first. Reversing the flow
    // turns the arrows but does not swap their places.
    double first[3], second[3];
  };
  r->SetBoundingBoxPoint1(0, 0, 0);
  r->SetBoundingBoxPoint2(4, 2, 2);
  // Flow values 0 to 5 stand for +x, -x, +y, -y, +z and -z; a value outside them, here 9, is
  // treated as +z.
  for (const Case& c : { Case{ 0, { 1, 0, 0 }, { 4, 1, 1 }, { 0, 1, 1 } },
         Case{ 1, { -1, 0, 0 }, { 4, 1, 1 }, { 0, 1, 1 } }, Case{ 2, { 0, 1, 0 }, { 2, 2, 1 }, { 2, 0, 1 } },
         Case{ 3, { 0, -1, 0 }, { 2, 2, 1 }, { 2, 0, 1 } }, Case{ 4, { 0, 0, 1 }, { 2, 1, 2 }, { 2, 1, 0 } },
         Case{ 5, { 0, 0, -1 }, { 2, 1, 2 }, { 2, 1, 0 } }, Case{ 9, { 0, 0, 1 }, { 2, 1, 2 }, { 2, 1, 0 } } })
  {
    r->SetFlowDirection(c.flow);
    r->GetBounds();
    vtkActor* first = r->GetFirstArrowActor();
    vtkActor* second = r->GetSecondArrowActor();
    for (int k = 0; k < 3; ++k)
    {
      EXPECT_NEAR(first->GetPosition()[k], c.first[k], 1e-12) << c.flow;
      EXPECT_NEAR(second->GetPosition()[k], c.second[k], 1e-12) << c.flow;
      // The first column of the actor's matrix is where its x axis goes, times the scale; divided
      // by the scale it is the unit direction.
      EXPECT_NEAR(first->GetMatrix()->GetElement(k, 0) / first->GetScale()[0], c.direction[k], 1e-9) << c.flow;
      EXPECT_NEAR(second->GetMatrix()->GetElement(k, 0) / second->GetScale()[0], c.direction[k], 1e-9) << c.flow;
    }
    // A sixth of the sum of the two edges of the crossed face: for the 4 by 2 by 2 box 4 / 6 along
    // x and 6 / 6 along y and z.
    const double scale = c.flow <= 1 ? (2 + 2) / 6.0 : c.flow <= 3 ? (4 + 2) / 6.0 : (4 + 2) / 6.0;
    EXPECT_NEAR(first->GetScale()[0], scale, 1e-12) << c.flow;
    EXPECT_NEAR(second->GetScale()[2], scale, 1e-12) << c.flow;
  }
  r->SetFlowDirection(0);
  r->GetBounds();
  EXPECT_NEAR(r->GetFirstArrowActor()->GetScale()[0], 0.666667, 1e-6);
  // The arrow points along +x from the face centre: its tip is one scaled length further.
  const double* tip = r->GetFirstArrowActor()->GetBounds();
  EXPECT_NEAR(tip[1], 4 + 0.666667, 1e-5);
  r->SetBoundingBox(0);
  r->GetBounds();
  EXPECT_EQ(r->GetBoxLines()->GetNumberOfLines(), 12) << "hiding is the 3D widget's business";
}

TEST(AxisOriginRepresentation, LineAcrossTheComponents)
{
  struct Case
  {
    double axis[3], origin[3], box[6];
    double from[3], to[3];
  };
  // In the first case the box spans 0 to 1 along the axis and the line goes twice that length
  // further at each end, -2 to 3. The axis is not normalised: with length 2 both span and step
  // double, so the ends are four times as far, -8 and 12. With an empty box the line runs one axis
  // vector to each side of the origin, 5 - 1 to 5 + 1.
  const Case cases[] = {
    { { 0, 0, 1 }, { 0, 0, 0 }, { -1, 1, -1, 1, 0, 1 }, { 0, 0, -2 }, { 0, 0, 3 } },
    { { 0, 0, 2 }, { 0, 0, 0 }, { -1, 1, -1, 1, 0, 1 }, { 0, 0, -8 }, { 0, 0, 12 } },
    { { 1, 0, 0 }, { 5, 1, 1 }, { 1, -1, 1, -1, 1, -1 }, { 4, 1, 1 }, { 6, 1, 1 } },
  };
  for (const Case& c : cases)
  {
    vtkNew<vtkNYRASourceAxisOriginRepresentation> r;
    r->SetAxis(c.axis);
    r->SetOrigin(c.origin);
    r->SetTotalBoundingBox(c.box);
    r->GetBounds();
    vtkPolyData* line = r->GetLine();
    ASSERT_EQ(line->GetNumberOfPoints(), 2);
    ASSERT_EQ(line->GetNumberOfLines(), 1);
    for (int k = 0; k < 3; ++k)
    {
      EXPECT_NEAR(line->GetPoint(0)[k], c.from[k], 1e-12);
      EXPECT_NEAR(line->GetPoint(1)[k], c.to[k], 1e-12);
    }
  }
}
