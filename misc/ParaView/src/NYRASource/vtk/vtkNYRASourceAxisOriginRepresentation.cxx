/*
 * Turns an axis, an origin and a bounding box into a single line segment and draws it through one
 * actor. The setters only store values; BuildRepresentation turns them into points, and the render
 * methods hand the current points to the actor. GetBounds builds first, so its answer fits the
 * latest values.
 */
#include "vtkNYRASourceAxisOriginRepresentation.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>

#include <algorithm>

vtkStandardNewMacro(vtkNYRASourceAxisOriginRepresentation);

vtkNYRASourceAxisOriginRepresentation::vtkNYRASourceAxisOriginRepresentation()
{
  this->LineSet = vtkPolyData::New();
  this->Mapper = vtkPolyDataMapper::New();
  // The mapper is tied to this one data set for good, so a rebuild has to refill LineSet rather
  // than replace it.
  this->Mapper->SetInputData(this->LineSet);
  this->Actor = vtkActor::New();
  this->Actor->SetMapper(this->Mapper);
  this->Actor->GetProperty()->SetColor(0, 0, 0);
}

vtkNYRASourceAxisOriginRepresentation::~vtkNYRASourceAxisOriginRepresentation()
{
  this->Actor->Delete();
  this->Mapper->Delete();
  this->LineSet->Delete();
}

void vtkNYRASourceAxisOriginRepresentation::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
}

vtkPolyData* vtkNYRASourceAxisOriginRepresentation::GetLine()
{
  return this->LineSet;
}

void vtkNYRASourceAxisOriginRepresentation::BuildRepresentation()
{
  // The setters mark the object modified when a value changes, so a newer build stamp means the
  // line still fits.
  if (this->BuildTime > this->GetMTime())
    return;
  const double* b = this->TotalBoundingBox;
  const double* o = this->Origin;
  const double* a = this->Axis;
  double from = -1, to = 1;
  // The default box is inverted (1 to -1) and fails this test, which leaves the line running from
  // -1 to 1.
  if (b[0] < b[1] && b[2] < b[3] && b[4] < b[5])
  {
    double tlo = 0, thi = 0;
    for (int c = 0; c < 8; ++c)
    {
      // The bits of c pick the corner: c = 5 takes the x maximum, y minimum and z maximum.
      const double corner[3] = { b[(c & 1) ? 1 : 0], b[(c & 2) ? 3 : 2], b[(c & 4) ? 5 : 4] };
      const double t = (corner[0] - o[0]) * a[0] + (corner[1] - o[1]) * a[1] + (corner[2] - o[2]) * a[2];
      tlo = c == 0 ? t : std::min(tlo, t);
      thi = c == 0 ? t : std::max(thi, t);
    }
    // With a unit z axis, origin 0 and a box from z = 0 to 1, the line runs from -2 to 3.
    from = tlo - 2 * (thi - tlo);
    to = thi + 2 * (thi - tlo);
  }
  vtkNew<vtkPoints> points;
  points->SetDataTypeToDouble();
  points->InsertNextPoint(o[0] + from * a[0], o[1] + from * a[1], o[2] + from * a[2]);
  points->InsertNextPoint(o[0] + to * a[0], o[1] + to * a[1], o[2] + to * a[2]);
  vtkNew<vtkCellArray> line;
  const vtkIdType ends[2] = { 0, 1 };
  line->InsertNextCell(2, ends);
  this->LineSet->SetPoints(points);
  this->LineSet->SetLines(line);
  this->BuildTime.Modified();
}

void vtkNYRASourceAxisOriginRepresentation::GetActors(vtkPropCollection* props)
{
  this->Actor->GetActors(props);
}

double* vtkNYRASourceAxisOriginRepresentation::GetBounds()
{
  this->BuildRepresentation();
  return this->LineSet->GetBounds();
}

int vtkNYRASourceAxisOriginRepresentation::RenderOpaqueGeometry(vtkViewport* viewport)
{
  return this->Actor->RenderOpaqueGeometry(viewport);
}

int vtkNYRASourceAxisOriginRepresentation::RenderTranslucentPolygonalGeometry(vtkViewport* viewport)
{
  return this->Actor->RenderTranslucentPolygonalGeometry(viewport);
}

int vtkNYRASourceAxisOriginRepresentation::RenderVolumetricGeometry(vtkViewport* viewport)
{
  return this->Actor->RenderVolumetricGeometry(viewport);
}

int vtkNYRASourceAxisOriginRepresentation::RenderOverlay(vtkViewport* viewport)
{
  return this->Actor->RenderOverlay(viewport);
}

vtkTypeBool vtkNYRASourceAxisOriginRepresentation::HasTranslucentPolygonalGeometry()
{
  return this->Actor->HasTranslucentPolygonalGeometry();
}

void vtkNYRASourceAxisOriginRepresentation::ReleaseGraphicsResources(vtkWindow* window)
{
  this->Actor->ReleaseGraphicsResources(window);
}
