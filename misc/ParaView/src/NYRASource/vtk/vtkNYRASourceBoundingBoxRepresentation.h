// Render-view display of the case's external-flow bounding box: its twelve edges in black and two
// arrows along the flow direction from the centres of the two box faces on the flow axis.
#ifndef vtkNYRASourceBoundingBoxRepresentation_h
#define vtkNYRASourceBoundingBoxRepresentation_h

#include "vtkNYRASourceModule.h"

#include <vtkWidgetRepresentation.h>

class vtkActor;
class vtkArrowSource;
class vtkPolyData;
class vtkPolyDataMapper;

class VTKNYRASOURCE_EXPORT vtkNYRASourceBoundingBoxRepresentation : public vtkWidgetRepresentation
{
public:
  static vtkNYRASourceBoundingBoxRepresentation* New();
  vtkTypeMacro(vtkNYRASourceBoundingBoxRepresentation, vtkWidgetRepresentation);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  vtkSetMacro(BoundingBox, int);
  vtkSetVector3Macro(BoundingBoxPoint1, double);
  vtkSetVector3Macro(BoundingBoxPoint2, double);
  // 0 +X, 1 -X, 2 +Y, 3 -Y, 4 +Z, 5 -Z; any other value draws +Z.
  vtkSetMacro(FlowDirection, int);

  void PlaceWidget(double bounds[6]) override;
  void GetActors(vtkPropCollection* props) override;
  double* GetBounds() override;
  int RenderOpaqueGeometry(vtkViewport* viewport) override;
  int RenderTranslucentPolygonalGeometry(vtkViewport* viewport) override;
  int RenderVolumetricGeometry(vtkViewport* viewport) override;
  int RenderOverlay(vtkViewport* viewport) override;
  vtkTypeBool HasTranslucentPolygonalGeometry() override;
  void ReleaseGraphicsResources(vtkWindow* window) override;
  void BuildRepresentation() override;

  // The box edges, and the actors of the first arrow, the second arrow and the box.
  vtkPolyData* GetBoxLines();
  vtkActor* GetFirstArrowActor();
  vtkActor* GetSecondArrowActor();
  vtkActor* GetBoxActor();

protected:
  vtkNYRASourceBoundingBoxRepresentation();
  ~vtkNYRASourceBoundingBoxRepresentation() override;

  int BoundingBox = 1;
  double BoundingBoxPoint1[3] = { 0, 0, 0 };
  double BoundingBoxPoint2[3] = { 1, 1, 1 };
  int FlowDirection = 0;
  vtkArrowSource* FirstArrow;
  vtkArrowSource* SecondArrow;
  vtkPolyData* BoxLines;
  vtkPolyDataMapper* FirstArrowMapper;
  vtkPolyDataMapper* SecondArrowMapper;
  vtkPolyDataMapper* BoxMapper;
  vtkActor* FirstArrowActor;
  vtkActor* SecondArrowActor;
  vtkActor* BoxActor;

private:
  vtkNYRASourceBoundingBoxRepresentation(const vtkNYRASourceBoundingBoxRepresentation&) = delete;
  void operator=(const vtkNYRASourceBoundingBoxRepresentation&) = delete;
};

#endif
