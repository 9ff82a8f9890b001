#include "vtkCircMeanFilter.h"

#include "MeshSummary.hpp"
#include "NearestSegment.hpp"
#include "MeridionalContour.hpp"
#include "vtkCircMeanContour.h"
#include "vtkCircMeanCylinderSelector.h"

#include <vtkCell.h>
#include <vtkCellData.h>
#include <vtkCellArray.h>
#include <vtkGenericCell.h>
#include <vtkClipDataSet.h>
#include <vtkClipPolyData.h>
#include <vtkDataArray.h>
#include <vtkFloatArray.h>
#include <vtkIdList.h>
#include <vtkInformation.h>
#include <vtkInformationVector.h>
#include <vtkLine.h>
#include <vtkMergePoints.h>
#include <vtkMath.h>
#include <vtkMergePoints.h>
#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolygon.h>
#include <vtkRectilinearGrid.h>
#include <vtkRectilinearGridGeometryFilter.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>
#include <vtkUnstructuredGrid.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

vtkStandardNewMacro(vtkCircMeanFilter);

namespace
{
// The mesh clipped by the cylinder of the given radius: what lies outside it, or inside with insideOut.
vtkSmartPointer<vtkDataSet> clippedByCylinder(
  vtkDataSet* mesh, double radius, const double axis[3], const double origin[3], bool insideOut)
{
  vtkNew<vtkCircMeanCylinderSelector> cylinder;
  cylinder->SetRadius(radius);
  cylinder->SetAxis(axis[0], axis[1], axis[2]);
  cylinder->SetOrigin(origin[0], origin[1], origin[2]);
  vtkNew<vtkClipDataSet> clip;
  clip->SetInputData(mesh);
  clip->SetClipFunction(cylinder);
  clip->SetValue(0);
  clip->SetInsideOut(insideOut);
  clip->Update();
  return clip->GetOutput();
}

// Faces i in [iLo, iHi], j in [jLo, jHi] a cell adds to; iLo < 0 for none.
struct Rectangle
{
  int iLo = -1, iHi = -1, jLo = -1, jHi = -1;
};

vtkSmartPointer<vtkFloatArray> accumulator(const std::string& name, int components, vtkIdType tuples)
{
  auto a = vtkSmartPointer<vtkFloatArray>::New();
  a->SetName(name.c_str());
  a->SetNumberOfComponents(components);
  a->SetNumberOfTuples(tuples);
  a->Fill(0);
  return a;
}

void cross(const double a[3], const double b[3], double c[3])
{
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}

double dot(const double a[3], const double b[3])
{
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double norm(const double a[3])
{
  return std::sqrt(dot(a, a));
}

// The part of the slice where its active point scalars are above 0, point for point and cell for
// cell as vtkClipPolyData makes it: every cell goes through its own Clip, but a quad wholly inside
// is copied and one wholly outside skipped without it.
vtkSmartPointer<vtkPolyData> clipBySurfaceDistance(vtkPolyData* slice)
{
  vtkDataArray* scalars = slice->GetPointData()->GetScalars();
  vtkPointData* inPD = slice->GetPointData();
  vtkCellData* inCD = slice->GetCellData();
  const vtkIdType nPoints = slice->GetNumberOfPoints(), nCells = slice->GetNumberOfCells();
  auto out = vtkSmartPointer<vtkPolyData>::New();
  if (!scalars || nCells == 0 ||
    slice->GetNumberOfVerts() + slice->GetNumberOfLines() + slice->GetNumberOfStrips() > 0)
  {
    vtkNew<vtkClipPolyData> clip;
    clip->SetInputData(slice);
    clip->SetValue(0);
    clip->InsideOutOff();
    clip->Update();
    out->ShallowCopy(clip->GetOutput());
    return out;
  }
  vtkNew<vtkPoints> newPoints;
  newPoints->SetDataType(slice->GetPoints()->GetDataType());
  newPoints->Allocate(nPoints / 2, nPoints / 2);
  // Exact merging as vtkClipPolyData's default locator does, with buckets of a few points: its
  // automatic division grows them with the square of the resolution on a flat slice.
  vtkNew<vtkMergePoints> locator;
  locator->AutomaticOff();
  const int divisions = std::max(1, int(std::sqrt(double(nPoints) / 4)));
  locator->SetDivisions(divisions, divisions, 1);
  locator->InitPointInsertion(newPoints, slice->GetBounds(), nPoints);
  vtkNew<vtkPointData> outPD;
  vtkNew<vtkCellData> outCD;
  outPD->InterpolateAllocate(inPD, nPoints / 2, nPoints / 2);
  outCD->CopyAllocate(inCD, nCells / 2, nCells / 2);
  vtkNew<vtkCellArray> newPolys;
  newPolys->AllocateEstimate(nCells / 2, 4);

  vtkSmartPointer<vtkDataArray> cellScalars = vtkSmartPointer<vtkDataArray>::Take(scalars->NewInstance());
  cellScalars->SetNumberOfComponents(scalars->GetNumberOfComponents());
  cellScalars->Allocate(VTK_CELL_SIZE * scalars->GetNumberOfComponents());
  vtkNew<vtkGenericCell> cell;
  vtkCellArray* polys = slice->GetPolys();
  vtkNew<vtkIdList> scratch;
  // Copies of whole quads, made at the end in one go: point and cell data from -> to.
  vtkNew<vtkIdList> pointsFrom, pointsTo, cellsFrom, cellsTo;
  vtkIdType nCellsOut = 0;
  for (vtkIdType c = 0; c < nCells; ++c)
  {
    vtkIdType np;
    const vtkIdType* pts;
    polys->GetCellAtId(c, np, pts, scratch);
    if (np == 4)
    {
      int above = 0, below = 0;
      for (vtkIdType k = 0; k < 4; ++k)
      {
        const double v = scalars->GetComponent(pts[k], 0);
        above += v > 0;
        below += v < 0;
      }
      if (below == 4)
        continue;
      if (above == 4)
      {
        vtkIdType ids[4];
        for (vtkIdType k = 0; k < 4; ++k)
        {
          double x[3];
          slice->GetPoint(pts[k], x);
          if (locator->InsertUniquePoint(x, ids[k]))
          {
            pointsFrom->InsertNextId(pts[k]);
            pointsTo->InsertNextId(ids[k]);
          }
        }
        newPolys->InsertNextCell(4, ids);
        cellsFrom->InsertNextId(c);
        cellsTo->InsertNextId(nCellsOut++);
        continue;
      }
    }
    slice->GetCell(c, cell);
    scalars->GetTuples(cell->GetPointIds(), cellScalars);
    cell->Clip(0, cellScalars, locator, newPolys, inPD, outPD, inCD, c, outCD, 0);
    nCellsOut = newPolys->GetNumberOfCells();
  }
  outPD->CopyData(inPD, pointsFrom, pointsTo);
  outCD->CopyData(inCD, cellsFrom, cellsTo);
  out->SetPoints(newPoints);
  out->SetPolys(newPolys);
  out->GetPointData()->ShallowCopy(outPD);
  out->GetCellData()->ShallowCopy(outCD);
  out->Squeeze();
  return out;
}
} // namespace

void vtkCircMeanFilter::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
}

void vtkCircMeanFilter::SetResolution(int value)
{
  if (this->Resolution != double(value))
  {
    this->Resolution = double(value);
    this->Modified();
  }
}

int vtkCircMeanFilter::GetResolution()
{
  return int(this->Resolution);
}

int vtkCircMeanFilter::FillInputPortInformation(int, vtkInformation* info)
{
  info->Set(vtkAlgorithm::INPUT_REQUIRED_DATA_TYPE(), "vtkUnstructuredGrid");
  return 1;
}

vtkSmartPointer<vtkPolyData> vtkCircMeanFilter::ClipPolyDataByContourXY(
  vtkPolyData* slice, double* bounds, long long n, double* polygon)
{
  std::unique_ptr<double[]> owned(polygon);
  const vtkIdType nPoints = slice->GetNumberOfPoints();
  vtkNew<vtkFloatArray> distance;
  distance->SetName("SurfaceDistance");
  distance->SetNumberOfComponents(1);
  distance->SetNumberOfTuples(nPoints);
  double normal[3] = {0, 0, 1};
  const circmean::NearestSegment sides(polygon, n);
  // A point farther from the polygon than from the previous point is on the same side of it as
  // that one, so only points near the polygon need the inside test.
  double previous[3] = {0, 0, 0}, previousDistance = 0;
  bool previousInside = false, havePrevious = false;
  long long previousSide = -1;
  for (vtkIdType i = 0; i < nPoints; ++i)
  {
    double x[3];
    slice->GetPoint(i, x);
    double value;
    if (n > 0)
    {
      double d2 = double(1e38f);
      if (previousSide >= 0)
        d2 = std::min(d2, sides.SideDistance(x, previousSide));
      d2 = sides.SquaredDistance(x, d2);
      if (sides.LastBest() >= 0)
        previousSide = sides.LastBest();
      const double d = std::sqrt(d2);
      const double step = std::sqrt(vtkMath::Distance2BetweenPoints(x, previous));
      bool inside;
      if (havePrevious && step < 0.999 * d && step < 0.999 * previousDistance)
        inside = previousInside;
      else
        inside = vtkPolygon::PointInPolygon(x, int(n), polygon, bounds, normal) != 0;
      value = inside ? d : -d;
      std::copy(x, x + 3, previous);
      previousDistance = d;
      previousInside = inside;
      havePrevious = true;
    }
    else
      value = -double(1e19f);
    distance->SetValue(i, float(value));
  }
  owned.reset();
  slice->GetPointData()->AddArray(distance);
  this->UpdateProgress(0.8);
  slice->GetPointData()->SetActiveScalars("SurfaceDistance");
  return clipBySurfaceDistance(slice);
}

int vtkCircMeanFilter::RequestData(
  vtkInformation*, vtkInformationVector** inputVector, vtkInformationVector* outputVector)
{
  std::cout << "CircMean: circumferential mean of the cell data" << std::endl << std::endl;
  vtkUnstructuredGrid* input = vtkUnstructuredGrid::GetData(inputVector[0], 0);
  std::cout << "Internal mesh ... " << (input ? "OK" : "MISSING") << std::endl;
  if (!input)
  {
    vtkErrorMacro(<< "Invalid or missing input");
    return 0;
  }
  meridional::PrintMeshSummary("Internal mesh summary:", input);

  // A unit axis: radii, axial positions and the placement angle assume one.
  const double axisLength = norm(this->Axis);
  if (!(axisLength > 0) || !std::isfinite(axisLength))
  {
    vtkErrorMacro(<< "Axis must be a non-zero direction vector.");
    return 0;
  }
  const double A[3] = {this->Axis[0] / axisLength, this->Axis[1] / axisLength, this->Axis[2] / axisLength};
  const double* O = this->Origin;

  vtkSmartPointer<vtkDataSet> mesh = input;
  if (this->InnerRadius > 0)
  {
    std::cout << std::endl << "Using inner radius = " << this->InnerRadius << std::endl;
    mesh = clippedByCylinder(mesh, this->InnerRadius, A, O, false);
    std::cout << "Internal mesh summary (after inner clip):\n\tpoints:    " << mesh->GetNumberOfPoints()
              << "\n\tcells:     " << mesh->GetNumberOfCells() << "\n" << std::endl;
  }
  if (this->OuterRadius > 0)
  {
    std::cout << std::endl << "Using outer radius = " << this->OuterRadius << std::endl;
    mesh = clippedByCylinder(mesh, this->OuterRadius, A, O, true);
    std::cout << "\tpoints:    " << mesh->GetNumberOfPoints() << "\n\tcells:     " << mesh->GetNumberOfCells()
              << "\n" << std::endl;
  }

  vtkPolyData* output = vtkPolyData::GetData(outputVector, 0);
  if (!output)
  {
    vtkErrorMacro(<< "Missing output connection.");
    return 0;
  }

  std::vector<vtkDataArray*> scalars, vectors;
  vtkCellData* cd = mesh->GetCellData();
  for (int i = 0; i < cd->GetNumberOfArrays(); ++i)
  {
    vtkDataArray* a = cd->GetArray(i);
    if (!a)
      continue;
    if (!a->GetName() || !*a->GetName())
    {
      std::cout << "Skipping cell array " << i << ": it has no name." << std::endl;
      continue;
    }
    if (a->GetNumberOfComponents() == 1)
      scalars.push_back(a);
    else if (a->GetNumberOfComponents() == 3)
      vectors.push_back(a);
  }

  vtkPointSet* pointSet = vtkPointSet::SafeDownCast(mesh);
  if (!pointSet || !pointSet->GetPoints())
  {
    vtkErrorMacro(<< "No input data");
    return 1;
  }

  this->UpdateProgress(0.1);
  vtkNew<vtkCircMeanContour> contourObject;
  contourObject->SetAxis(const_cast<double*>(A));
  contourObject->SetOrigin(this->Origin);
  contourObject->SetDebugOutput(this->DebugOutput);
  contourObject->ExtractPatchProfiles(mesh, int(this->Resolution), std::max(0.0, this->InnerRadius), nullptr, nullptr);
  std::cout << "Extracted profiles" << std::endl;
  this->UpdateProgress(0.6);
  const meridional::MeridionalContour& contour = contourObject->Contour();
  if (contour.FullContour.empty())
    return 1; // the extraction has reported why; the output stays empty

  // Sampling plane over the contour's box, enlarged by half a percent on each side.
  double rMin, rMax, aMin, aMax;
  contour.FullContourBoundingBox(rMin, rMax, aMin, aMax);
  std::cout << "Original radial extent = " << rMax - rMin << std::endl;
  std::cout << "Original axial extent = " << aMax - aMin << std::endl;
  const double er = 0.005 * (rMax - rMin), ea = 0.005 * (aMax - aMin);
  rMin -= er;
  rMax += er;
  aMin -= ea;
  aMax += ea;
  const double radialExtent = rMax - rMin, axialExtent = aMax - aMin;
  std::cout << "Expanded radial extent = " << radialExtent << std::endl;
  std::cout << "Expanded axial extent = " << axialExtent << std::endl;
  std::cout << "Expanded bounding box" << std::endl;
  std::cout << "    (" << rMin << "," << rMax << ")-(" << aMin << "," << aMax << ")" << std::endl;
  if (!(radialExtent > 0) || !(axialExtent > 0))
  {
    vtkErrorMacro(<< "The meridional contour has no area (radial extent " << radialExtent << ", axial extent "
                  << axialExtent << ").");
    return 0;
  }
  // At least two samples in each direction, whatever the aspect ratio.
  const vtkIdType nA = std::max<vtkIdType>(2, vtkIdType(this->Resolution));
  const vtkIdType nR = std::max<vtkIdType>(2, vtkIdType(std::trunc(this->Resolution * radialExtent / axialExtent)));
  const double dA = axialExtent / double(nA - 1), dR = radialExtent / double(nR - 1);
  const double r0 = rMin, a0 = aMin;
  vtkNew<vtkFloatArray> xs, ys, zs;
  xs->SetNumberOfTuples(nR);
  ys->SetNumberOfTuples(nA);
  zs->SetNumberOfTuples(1);
  for (vtkIdType i = 0; i < nR; ++i)
    xs->SetValue(i, float(r0 + double(i) * dR));
  for (vtkIdType j = 0; j < nA; ++j)
    ys->SetValue(j, float(a0 + double(j) * dA));
  zs->SetValue(0, 0.f);
  vtkNew<vtkRectilinearGrid> plane;
  plane->SetDimensions(int(nR), int(nA), 1);
  plane->SetXCoordinates(xs);
  plane->SetYCoordinates(ys);
  plane->SetZCoordinates(zs);
  std::cout << "Rectilinear grid has " << nR - 1 << " x " << nA - 1 << " faces." << std::endl;
  this->UpdateProgress(0.7);

  const vtkIdType F = (nR - 1) * (nA - 1);
  auto weight = accumulator("weight", 1, F);
  std::vector<vtkSmartPointer<vtkFloatArray>> scalarSums, vectorSums, magSums;
  for (vtkDataArray* a : scalars)
    scalarSums.push_back(accumulator(a->GetName(), 1, F));
  for (vtkDataArray* a : vectors)
  {
    vectorSums.push_back(accumulator(a->GetName(), 3, F));
    magSums.push_back(accumulator(std::string("mag") + a->GetName(), 1, F));
  }
  std::cout << "Interpolating fields" << std::endl;

  // Each cell adds its values to a rectangle of faces: the face range of every cell first, then per
  // value one pass that marks the rectangles' corners and one that sums the marks up.
  vtkNew<vtkIdList> ids;
  std::vector<std::array<double, 3>> radials;
  std::vector<double> radialUnit; // per cell: the unit radial direction at the cell centre
  const vtkIdType nCells = mesh->GetNumberOfCells();
  std::vector<Rectangle> rectangles(static_cast<std::size_t>(nCells));
  radialUnit.resize(3 * std::size_t(nCells));
  for (vtkIdType c = 0; c < nCells; ++c)
  {
    Rectangle& box = rectangles[std::size_t(c)];
    mesh->GetCellPoints(c, ids);
    const vtkIdType np = ids->GetNumberOfIds();
    if (np == 0)
      continue;
    double lr = 1e30, hr = -1e30, la = 1e30, ha = -1e30, centre[3] = {0, 0, 0};
    radials.resize(std::size_t(np));
    for (vtkIdType k = 0; k < np; ++k)
    {
      double p[3], d[3], x[3];
      mesh->GetPoint(ids->GetId(k), p);
      for (int i = 0; i < 3; ++i)
      {
        d[i] = p[i] - O[i];
        centre[i] += p[i] / double(np);
      }
      const double a = dot(A, d);
      cross(A, d, x);
      const double r = norm(x);
      lr = std::min(lr, r);
      hr = std::max(hr, r);
      la = std::min(la, a);
      ha = std::max(ha, a);
      cross(x, A, radials[std::size_t(k)].data());
    }
    double dc[3] = {centre[0] - O[0], centre[1] - O[1], centre[2] - O[2]}, x[3], u[3];
    cross(A, dc, x);
    cross(x, A, u);
    const double ul = std::max(norm(u), 1e-10);
    for (int i = 0; i < 3; ++i)
      radialUnit[3 * std::size_t(c) + std::size_t(i)] = u[i] / ul;
    for (double& v : u)
      v /= ul;
    const vtkIdType lastI = nR - 2, lastJ = nA - 2;
    // Face index of a position; one on a face boundary up to rounding counts as on it, so that
    // the cells of one ring, whose radii differ in the last bits, reach the same faces.
    auto face = [](double x) { return vtkIdType(std::trunc(x + 1e-9)); };
    vtkIdType iHi = face((hr - r0) / dR);
    const vtkIdType jLo = face((la - a0) / dA);
    vtkIdType jHi = face((ha - a0) / dA);
    if (iHi < 0 || iHi > lastI)
      iHi = lastI;
    if (jHi < 0 || jHi > lastJ)
      jHi = lastJ;
    bool aroundAxis = false;
    for (const auto& w : radials)
      if (dot(w.data(), u) <= 0)
        aroundAxis = true;
    vtkIdType iLo = 0;
    if (!aroundAxis)
    {
      iLo = face((lr - r0) / dR);
      if (iLo < 0 || iLo > iHi)
        continue;
    }
    if (jLo < 0 || jLo > jHi)
      continue;
    box = Rectangle{int(iLo), int(iHi), int(jLo), int(jHi)};
  }

  // The face sums of one value per cell, written as floats into component k of the array.
  std::vector<double> marks(std::size_t(nR) * std::size_t(nA));
  auto spread = [&](auto&& value, vtkFloatArray* into, int k) {
    std::fill(marks.begin(), marks.end(), 0.0);
    const std::size_t row = std::size_t(nR);
    for (vtkIdType c = 0; c < nCells; ++c)
    {
      const Rectangle& box = rectangles[std::size_t(c)];
      if (box.iLo < 0)
        continue;
      const double v = value(c);
      const std::size_t i0 = std::size_t(box.iLo), i1 = std::size_t(box.iHi) + 1;
      const std::size_t j0 = std::size_t(box.jLo), j1 = std::size_t(box.jHi) + 1;
      marks[i0 + j0 * row] += v;
      marks[i1 + j0 * row] -= v;
      marks[i0 + j1 * row] -= v;
      marks[i1 + j1 * row] += v;
    }
    for (std::size_t j = 0; j < std::size_t(nA); ++j)
      for (std::size_t i = 1; i < row; ++i)
        marks[i + j * row] += marks[i - 1 + j * row];
    for (std::size_t j = 1; j < std::size_t(nA); ++j)
      for (std::size_t i = 0; i < row; ++i)
        marks[i + j * row] += marks[i + (j - 1) * row];
    float* out = into->GetPointer(0);
    const int nc = into->GetNumberOfComponents();
    for (std::size_t j = 0; j + 1 < std::size_t(nA); ++j)
      for (std::size_t i = 0; i + 1 < row; ++i)
        out[(i + j * (row - 1)) * std::size_t(nc) + std::size_t(k)] = float(marks[i + j * row]);
  };
  spread([](vtkIdType) { return 1.0; }, weight, 0);
  for (std::size_t s = 0; s < scalars.size(); ++s)
    spread([&](vtkIdType c) { return scalars[s]->GetComponent(c, 0); }, scalarSums[s], 0);
  for (std::size_t s = 0; s < vectors.size(); ++s)
  {
    auto radial = [&](vtkIdType c) {
      double v[3];
      vectors[s]->GetTuple(c, v);
      return dot(v, &radialUnit[3 * std::size_t(c)]);
    };
    auto axial = [&](vtkIdType c) {
      double v[3];
      vectors[s]->GetTuple(c, v);
      return dot(v, A);
    };
    auto magnitude = [&](vtkIdType c) {
      double v[3];
      vectors[s]->GetTuple(c, v);
      return norm(v);
    };
    spread(magnitude, magSums[s], 0);
    spread(radial, vectorSums[s], 0);
    spread(axial, vectorSums[s], 1);
  }
  std::vector<double>().swap(marks);
  std::vector<Rectangle>().swap(rectangles);
  std::vector<double>().swap(radialUnit);

  std::cout << "Computing averages" << std::endl;
  for (vtkIdType f = 0; f < F; ++f)
  {
    const double w = weight->GetValue(f);
    for (auto& a : scalarSums)
      a->SetValue(f, float(double(a->GetValue(f)) / w));
    for (auto& a : magSums)
      a->SetValue(f, float(double(a->GetValue(f)) / w));
    for (auto& a : vectorSums)
    {
      a->SetComponent(f, 0, double(float(a->GetComponent(f, 0))) / w);
      a->SetComponent(f, 1, double(float(a->GetComponent(f, 1))) / w);
      a->SetComponent(f, 2, 0);
    }
  }
  this->UpdateProgress(0.8);

  std::cout << "Creating VTK poly data." << std::endl;
  vtkNew<vtkRectilinearGridGeometryFilter> geometry;
  geometry->SetInputData(plane);
  geometry->Update();
  vtkNew<vtkPolyData> slice;
  slice->ShallowCopy(geometry->GetOutput());
  std::cout << "number of points = " << slice->GetNumberOfPoints() << std::endl;
  auto announce = [](vtkFloatArray* a) {
    std::cout << "Added \"" << a->GetName() << "\"" << std::endl;
    std::cout << "\t- component: " << a->GetNumberOfComponents() << std::endl;
    std::cout << "\t- tuples: " << a->GetNumberOfTuples() << std::endl;
  };
  for (auto& a : scalarSums)
  {
    slice->GetCellData()->AddArray(a);
    announce(a);
  }
  for (std::size_t s = 0; s < vectorSums.size(); ++s)
  {
    slice->GetCellData()->AddArray(vectorSums[s]);
    announce(vectorSums[s]);
    slice->GetCellData()->AddArray(magSums[s]);
  }
  slice->GetCellData()->AddArray(weight);

  const long long n = static_cast<long long>(contour.FullContour.size());
  double* polygon = new double[std::size_t(3 * n)];
  for (long long k = 0; k < n; ++k)
  {
    polygon[3 * k] = contour.FullContour[std::size_t(k)].radial;
    polygon[3 * k + 1] = contour.FullContour[std::size_t(k)].axial;
    polygon[3 * k + 2] = 0;
  }
  std::cout << "Cutting by contour" << std::endl;
  double bounds[6] = {r0, rMax, a0, aMax, 0, 0};
  vtkSmartPointer<vtkPolyData> cut = this->ClipPolyDataByContourXY(slice, bounds, n, polygon);

  // Placement: the plane's y direction onto the axis, then moved to Origin.
  double rotationAxis[3] = {A[2], 0, -A[0]};
  double angle = 0;
  bool place = this->PositionIntoGeometry != 0;
  if (place)
  {
    if (norm(rotationAxis) == 0)
    {
      // Axis along +y needs no turn, along -y half a turn about z.
      rotationAxis[0] = 0;
      rotationAxis[1] = 0;
      rotationAxis[2] = 1;
      angle = A[1] > 0 ? 0.0 : 180.0;
    }
    else
      angle = std::acos(std::max(-1.0, std::min(1.0, A[1]))) * 180.0 / 3.14159265359;
    std::cout << "Rotating to the original coordinate system" << std::endl;
    std::cout << "\taxis = (" << rotationAxis[0] << "," << rotationAxis[1] << "," << rotationAxis[2] << ")" << std::endl;
    std::cout << "\tangle = " << angle << std::endl;
    vtkNew<vtkTransform> transform;
    transform->Translate(O);
    transform->RotateWXYZ(angle, rotationAxis);
    vtkNew<vtkTransformPolyDataFilter> move;
    move->SetInputData(cut);
    move->SetTransform(transform);
    move->Update();
    std::cout << "Rotating vector fields" << std::endl;
    vtkNew<vtkTransform> turn;
    turn->RotateWXYZ(angle, rotationAxis);
    for (vtkDataArray* v : vectors)
    {
      vtkDataArray* a = cut->GetCellData()->GetArray(v->GetName());
      if (!a || a->GetNumberOfComponents() != 3)
        continue;
      for (vtkIdType t = 0; t < a->GetNumberOfTuples(); ++t)
      {
        double in[3] = {a->GetComponent(t, 0), a->GetComponent(t, 1), 0}, out[3];
        turn->TransformVector(in, out);
        a->SetTuple(t, out);
      }
    }
    std::cout << "Setting fields" << std::endl;
    output->DeepCopy(move->GetOutput());
  }
  else
  {
    std::cout << "Setting fields" << std::endl;
    output->DeepCopy(cut);
  }
  output->GetPointData()->DeepCopy(cut->GetPointData());
  output->GetCellData()->DeepCopy(cut->GetCellData());
  std::cout << "Filter finished" << std::endl;
  this->UpdateProgress(0.9);
  return 1;
}
