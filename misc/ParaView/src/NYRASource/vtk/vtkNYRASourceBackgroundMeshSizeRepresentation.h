// Render-view preview of a component's background mesh: the outer faces of the box or O-grid
// block mesh that the case writer makes, drawn as a pale yellow wireframe of cell edges.
// Nothing can be dragged; the 3D widget keeps its inputs equal to the component record.
#ifndef vtkNYRASourceBackgroundMeshSizeRepresentation_h
#define vtkNYRASourceBackgroundMeshSizeRepresentation_h

#include "vtkNYRASourceModule.h"

#include <vtkWidgetRepresentation.h>

#ifndef __VTK_WRAP__
#include <array>
#include <vector>
#endif

class vtkActor;
class vtkPolyData;
class vtkPolyDataMapper;

class VTKNYRASOURCE_EXPORT vtkNYRASourceBackgroundMeshSizeRepresentation : public vtkWidgetRepresentation
{
public:
  static vtkNYRASourceBackgroundMeshSizeRepresentation* New();
  vtkTypeMacro(vtkNYRASourceBackgroundMeshSizeRepresentation, vtkWidgetRepresentation);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  vtkSetMacro(CylindricalMesh, int);
  vtkSetVector3Macro(BackgroundMeshSize, double);
  vtkSetVector3Macro(CylindricalRadii, double);
  vtkSetVector2Macro(CylindricalGrading, double);
  vtkSetMacro(CylindricalWarp, double);
  vtkSetVector6Macro(ComponentBoundingBox, double);
  vtkSetVector3Macro(ComponentBoundingCyl, double);
  vtkSetVector3Macro(Axis, double);
  vtkSetVector3Macro(Origin, double);
  vtkSetMacro(EulerAlpha, double);
  vtkSetMacro(EulerBeta, double);
  vtkSetMacro(EulerGamma, double);

  void GetActors(vtkPropCollection* props) override;
  double* GetBounds() override;
  int RenderOpaqueGeometry(vtkViewport* viewport) override;
  int RenderTranslucentPolygonalGeometry(vtkViewport* viewport) override;
  int RenderVolumetricGeometry(vtkViewport* viewport) override;
  int RenderOverlay(vtkViewport* viewport) override;
  vtkTypeBool HasTranslucentPolygonalGeometry() override;
  void ReleaseGraphicsResources(vtkWindow* window) override;
  void BuildRepresentation() override;

  // The line set drawn (points and two-point lines).
  vtkPolyData* GetLines();

  // Most lines drawn: a denser grid is drawn with every k-th line only.
  static constexpr double MaxLines = 1e5;

#ifndef __VTK_WRAP__
  using Point = std::array<double, 3>;
  using Rotation = std::array<std::array<double, 3>, 3>;
  using Line = std::array<long long, 2>;

  // One edge of a face: a straight line, or a circular arc about centre of at most a quarter turn.
  struct Arc
  {
    Arc(bool curved, const Point& centre, const Point& start, const Point& end);
    Point operator()(double t) const;

    Point Centre;
    Point Normal;
    Point Start;
    Point End;
    bool Curved;
    double Angle = 0;
  };
  static const Point StraightEdge;

  // Position 0..1 of node i of an edge of n cells whose last cell is ratio times its first.
  static double Grading(double ratio, int i, int n);
  // Centre of the circle through A and B with C equally far from both; false when C is (nearly)
  // on the chord.
  static bool CircleCentre(const Point& A, const Point& B, const Point& C, Point& centre);
  // Appends the lines of one face of N1 x N2 cells (local corners, mapped by rotation and origin);
  // line indices count the points of this face from 0.
  static void Face(std::vector<Point>& points, std::vector<Line>& lines, const Point& origin,
    const Rotation& rotation, int N1, int N2, const Point& P0, const Point& P1, const Point& P2, const Point& P3,
    bool curved01, const Point& centre01, double ratio01, bool curved12, const Point& centre12, double ratio12,
    bool curved23, const Point& centre23, double ratio23, bool curved30, const Point& centre30, double ratio30);
  // Lines a face of N1 x N2 cells emits.
  static double FaceLines(bool curved, double N1, double N2);
#endif

protected:
  vtkNYRASourceBackgroundMeshSizeRepresentation();
  ~vtkNYRASourceBackgroundMeshSizeRepresentation() override;

  int CylindricalMesh = 0;
  double BackgroundMeshSize[3] = { 0, 0, 0 };
  double CylindricalRadii[3] = { 0, 0, 0 };
  double CylindricalGrading[2] = { 0, 0 };
  double CylindricalWarp = 0;
  double ComponentBoundingBox[6] = { -1, 1, -1, 1, -1, 1 };
  double Axis[3] = { 1, 1, 1 };
  double Origin[3] = { 0, 0, 0 };
  double ComponentBoundingCyl[3] = { -1, 1, 1 };
  double EulerAlpha = 0;
  double EulerBeta = 0;
  double EulerGamma = 0;
  vtkPolyData* LineSet;
  vtkPolyDataMapper* Mapper;
  vtkActor* Actor;

private:
  vtkNYRASourceBackgroundMeshSizeRepresentation(const vtkNYRASourceBackgroundMeshSizeRepresentation&) = delete;
  void operator=(const vtkNYRASourceBackgroundMeshSizeRepresentation&) = delete;
};

#endif
