/*
 * Draws an axis-aligned box as twelve lines, plus two arrows of equal size and direction on
 * opposite faces. BuildRepresentation turns the corner points and flow direction into line data
 * and actor transforms, and the render methods only forward to the three actors, so they show
 * whatever the last build left. GetBounds runs a build itself before it answers.
 */
#include "vtkNYRASourceBoundingBoxRepresentation.h"

#include <vtkActor.h>
#include <vtkArrowSource.h>
#include <vtkCellArray.h>
#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>

#include <algorithm>

vtkStandardNewMacro(vtkNYRASourceBoundingBoxRepresentation);

namespace
{
// Sizes are fractions of the source's unit-length arrow, which starts at the origin and points
// along +X. The actor's scale multiplies them later: at scale 0.5 the tip is 0.225 long.
void shapeArrow(vtkArrowSource* arrow)
{
  arrow->SetTipLength(0.45);
  arrow->SetTipResolution(10);
  arrow->SetShaftRadius(0.05);
  arrow->SetShaftResolution(10);
}
}

vtkNYRASourceBoundingBoxRepresentation::vtkNYRASourceBoundingBoxRepresentation()
{
  // Each New here gives this object one reference, which the destructor gives back with Delete.
  // The arrows reach their mappers through pipeline connections, while BoxLines is set as plain
  // data and stays empty until the first build.
  this->FirstArrow = vtkArrowSource::New();
  this->SecondArrow = vtkArrowSource::New();
  shapeArrow(this->FirstArrow);
  shapeArrow(this->SecondArrow);
  this->BoxLines = vtkPolyData::New();
  this->FirstArrowMapper = vtkPolyDataMapper::New();
  this->FirstArrowMapper->SetInputConnection(this->FirstArrow->GetOutputPort());
  this->SecondArrowMapper = vtkPolyDataMapper::New();
  this->SecondArrowMapper->SetInputConnection(this->SecondArrow->GetOutputPort());
  this->BoxMapper = vtkPolyDataMapper::New();
  this->BoxMapper->SetInputData(this->BoxLines);
  this->FirstArrowActor = vtkActor::New();
  this->FirstArrowActor->SetMapper(this->FirstArrowMapper);
  this->SecondArrowActor = vtkActor::New();
  this->SecondArrowActor->SetMapper(this->SecondArrowMapper);
  this->BoxActor = vtkActor::New();
  this->BoxActor->SetMapper(this->BoxMapper);
  this->BoxActor->GetProperty()->SetColor(0, 0, 0);
}

vtkNYRASourceBoundingBoxRepresentation::~vtkNYRASourceBoundingBoxRepresentation()
{
  this->FirstArrowActor->Delete();
  this->SecondArrowActor->Delete();
  this->BoxActor->Delete();
  this->FirstArrowMapper->Delete();
  this->SecondArrowMapper->Delete();
  this->BoxMapper->Delete();
  this->BoxLines->Delete();
  this->FirstArrow->Delete();
  this->SecondArrow->Delete();
}

void vtkNYRASourceBoundingBoxRepresentation::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
}

// The bounds passed in are ignored, because the box comes only from the two corner points.
void vtkNYRASourceBoundingBoxRepresentation::PlaceWidget(double*) {}

// The caller gets a borrowed pointer with no reference added. Later builds refill this same
// object, so the pointer stays valid for as long as the representation lives.
vtkPolyData* vtkNYRASourceBoundingBoxRepresentation::GetBoxLines()
{
  return this->BoxLines;
}

vtkActor* vtkNYRASourceBoundingBoxRepresentation::GetFirstArrowActor()
{
  return this->FirstArrowActor;
}

vtkActor* vtkNYRASourceBoundingBoxRepresentation::GetSecondArrowActor()
{
  return this->SecondArrowActor;
}

vtkActor* vtkNYRASourceBoundingBoxRepresentation::GetBoxActor()
{
  return this->BoxActor;
}

void vtkNYRASourceBoundingBoxRepresentation::BuildRepresentation()
{
  double lo[3], hi[3];
  // The two points may be any pair of opposite corners. With x values 2 and 0, lo[0] becomes 0 and
  // hi[0] becomes 2, so the extents below can't be negative.
  for (int i = 0; i < 3; ++i)
  {
    lo[i] = std::min(this->BoundingBoxPoint1[i], this->BoundingBoxPoint2[i]);
    hi[i] = std::max(this->BoundingBoxPoint1[i], this->BoundingBoxPoint2[i]);
  }
  vtkNew<vtkPoints> points;
  // vtkPoints stores floats by default, which would round large coordinates: 100000.01 would
  // become about 100000.008.
  points->SetDataTypeToDouble();
  points->InsertNextPoint(lo[0], lo[1], lo[2]);
  points->InsertNextPoint(hi[0], lo[1], lo[2]);
  points->InsertNextPoint(hi[0], hi[1], lo[2]);
  points->InsertNextPoint(lo[0], hi[1], lo[2]);
  points->InsertNextPoint(lo[0], lo[1], hi[2]);
  points->InsertNextPoint(hi[0], lo[1], hi[2]);
  points->InsertNextPoint(hi[0], hi[1], hi[2]);
  points->InsertNextPoint(lo[0], hi[1], hi[2]);
  // Corners 0 to 3 go round the low z face and 4 to 7 follow the same order at high z, so corner i
  // + 4 lies above corner i. The last four edges rely on that.
  static const vtkIdType edges[12][2] = { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 0 }, { 4, 5 }, { 5, 6 }, { 6, 7 },
    { 7, 4 }, { 0, 4 }, { 1, 5 }, { 2, 6 }, { 3, 7 } };
  vtkNew<vtkCellArray> lines;
  for (const auto& edge : edges)
    lines->InsertNextCell(2, edge);
  this->BoxLines->SetPoints(points);
  this->BoxLines->SetLines(lines);

  const double dx = hi[0] - lo[0], dy = hi[1] - lo[1], dz = hi[2] - lo[2];
  // The position has to be reset to the box centre on every build, since AddPosition below is
  // relative. Without the reset, the arrows would drift outwards with each GetBounds call.
  this->FirstArrowActor->SetPosition((lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, (lo[2] + hi[2]) / 2);
  this->SecondArrowActor->SetPosition(this->FirstArrowActor->GetPosition());
  double scale, orientation[3], move[3] = { 0, 0, 0 };
  switch (this->FlowDirection)
  {
    case 0:
    case 1:
      // The arrow length is a third of the mean of the two sides across the flow. A box of 4 x 2 x
      // 1 with flow along X gives (2 + 1) / 6 = 0.5.
      scale = (dy + dz) / 6;
      orientation[0] = 0;
      orientation[1] = this->FlowDirection == 1 ? 180 : 0;
      orientation[2] = 0;
      move[0] = dx / 2;
      break;
    case 2:
    case 3:
      scale = (dx + dz) / 6;
      // The actor applies the Y turn first, then X, then Z. For direction 3, +X turns to -X
      // through the 180 about Y, and the 90 about Z then takes it to -Y.
      orientation[0] = 0;
      orientation[1] = this->FlowDirection == 3 ? 180 : 0;
      orientation[2] = 90;
      move[1] = dy / 2;
      break;
    default:
      scale = (dx + dy) / 6;
      orientation[0] = this->FlowDirection == 5 ? 180 : 0;
      // Turning -90 about Y takes the arrow from +X to +Z, and the 180 about X then flips it to -Z
      // for direction 5.
      orientation[1] = -90;
      orientation[2] = 0;
      move[2] = dz / 2;
      break;
  }
  this->FirstArrowActor->SetScale(scale);
  this->SecondArrowActor->SetScale(this->FirstArrowActor->GetScale());
  this->FirstArrowActor->SetOrientation(orientation);
  this->SecondArrowActor->SetOrientation(orientation);
  // The first arrow goes to the high face whatever the sign of the flow, and the second to the low
  // face. In the 4 x 2 x 1 box with direction 0, they start 2 either side of the centre; the first
  // points out of the box and the second into it.
  this->FirstArrowActor->AddPosition(move);
  this->SecondArrowActor->AddPosition(-move[0], -move[1], -move[2]);
  this->FirstArrow->Update();
  this->SecondArrow->Update();
}

void vtkNYRASourceBoundingBoxRepresentation::GetActors(vtkPropCollection* props)
{
  this->FirstArrowActor->GetActors(props);
  this->SecondArrowActor->GetActors(props);
  this->BoxActor->GetActors(props);
}

// Covers the box lines only, so an arrow reaching outside the box isn't included. The returned
// array belongs to BoxLines.
double* vtkNYRASourceBoundingBoxRepresentation::GetBounds()
{
  this->BuildRepresentation();
  return this->BoxLines->GetBounds();
}

int vtkNYRASourceBoundingBoxRepresentation::RenderOpaqueGeometry(vtkViewport* viewport)
{
  return this->FirstArrowActor->RenderOpaqueGeometry(viewport) +
    this->SecondArrowActor->RenderOpaqueGeometry(viewport) + this->BoxActor->RenderOpaqueGeometry(viewport);
}

int vtkNYRASourceBoundingBoxRepresentation::RenderTranslucentPolygonalGeometry(vtkViewport* viewport)
{
  return this->FirstArrowActor->RenderTranslucentPolygonalGeometry(viewport) +
    this->SecondArrowActor->RenderTranslucentPolygonalGeometry(viewport) +
    this->BoxActor->RenderTranslucentPolygonalGeometry(viewport);
}

int vtkNYRASourceBoundingBoxRepresentation::RenderVolumetricGeometry(vtkViewport* viewport)
{
  return this->FirstArrowActor->RenderVolumetricGeometry(viewport) +
    this->SecondArrowActor->RenderVolumetricGeometry(viewport) + this->BoxActor->RenderVolumetricGeometry(viewport);
}

int vtkNYRASourceBoundingBoxRepresentation::RenderOverlay(vtkViewport* viewport)
{
  return this->FirstArrowActor->RenderOverlay(viewport) + this->SecondArrowActor->RenderOverlay(viewport) +
    this->BoxActor->RenderOverlay(viewport);
}

// The sum serves as a flag: it is nonzero as soon as one actor has translucent geometry.
vtkTypeBool vtkNYRASourceBoundingBoxRepresentation::HasTranslucentPolygonalGeometry()
{
  return this->FirstArrowActor->HasTranslucentPolygonalGeometry() +
    this->SecondArrowActor->HasTranslucentPolygonalGeometry() + this->BoxActor->HasTranslucentPolygonalGeometry();
}

void vtkNYRASourceBoundingBoxRepresentation::ReleaseGraphicsResources(vtkWindow* window)
{
  this->FirstArrowActor->ReleaseGraphicsResources(window);
  this->SecondArrowActor->ReleaseGraphicsResources(window);
  this->BoxActor->ReleaseGraphicsResources(window);
}
