// Render-view display of a reference frame's rotation axis: a black line through the origin,
// five times as long as the components reach along the axis.
#ifndef vtkNYRASourceAxisOriginRepresentation_h
#define vtkNYRASourceAxisOriginRepresentation_h

#include "vtkNYRASourceModule.h"

#include <vtkWidgetRepresentation.h>

class vtkActor;
class vtkPolyData;
class vtkPolyDataMapper;

class VTKNYRASOURCE_EXPORT vtkNYRASourceAxisOriginRepresentation : public vtkWidgetRepresentation
{
public:
  static vtkNYRASourceAxisOriginRepresentation* New();
  vtkTypeMacro(vtkNYRASourceAxisOriginRepresentation, vtkWidgetRepresentation);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  // The axis is used with its own length.
  vtkSetVector3Macro(Axis, double);
  vtkSetVector3Macro(Origin, double);
  vtkSetVector6Macro(TotalBoundingBox, double);

  void GetActors(vtkPropCollection* props) override;
  double* GetBounds() override;
  int RenderOpaqueGeometry(vtkViewport* viewport) override;
  int RenderTranslucentPolygonalGeometry(vtkViewport* viewport) override;
  int RenderVolumetricGeometry(vtkViewport* viewport) override;
  int RenderOverlay(vtkViewport* viewport) override;
  vtkTypeBool HasTranslucentPolygonalGeometry() override;
  void ReleaseGraphicsResources(vtkWindow* window) override;
  void BuildRepresentation() override;

  vtkPolyData* GetLine();

protected:
  vtkNYRASourceAxisOriginRepresentation();
  ~vtkNYRASourceAxisOriginRepresentation() override;

  double Axis[3] = { 0, 0, 1 };
  double Origin[3] = { 0, 0, 0 };
  double TotalBoundingBox[6] = { 1, -1, 1, -1, 1, -1 };
  vtkPolyData* LineSet;
  vtkPolyDataMapper* Mapper;
  vtkActor* Actor;

private:
  vtkNYRASourceAxisOriginRepresentation(const vtkNYRASourceAxisOriginRepresentation&) = delete;
  void operator=(const vtkNYRASourceAxisOriginRepresentation&) = delete;
};

#endif
