#include "vtkCircMeanFilter.h"

#include "MeshSummary.hpp"
#include "FlatMergePoints.hpp"
#include "NearestSegment.hpp"
#include "MeridionalContour.hpp"
#include "vtkCircMeanContour.h"
#include "vtkCircMeanCylinderSelector.h"

#include <vtkAOSDataArrayTemplate.h>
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
#include <vtkMath.h>
#include <vtkMatrix4x4.h>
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
#include <vtkTypeInt32Array.h>
#include <vtkTypeInt64Array.h>
#include <vtkUnstructuredGrid.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <iostream>
#include <limits>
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

// Component k of tuple t as a double: read from the memory of a float or double array, through
// the virtual interface for any other; both give what GetComponent and GetTuple give.
template <typename T>
struct BlockValues
{
  const T* Data;
  vtkIdType Components;
  double operator()(vtkIdType t, int k) const { return double(this->Data[t * this->Components + k]); }
};

struct VirtualValues
{
  vtkDataArray* Array;
  double operator()(vtkIdType t, int k) const { return this->Array->GetComponent(t, k); }
};

// Calls f with the reader of a's values that suits its type.
template <typename F>
void withValues(vtkDataArray* a, F&& f)
{
  if (auto* d = vtkAOSDataArrayTemplate<double>::FastDownCast(a))
    f(BlockValues<double>{d->GetPointer(0), d->GetNumberOfComponents()});
  else if (auto* s = vtkAOSDataArrayTemplate<float>::FastDownCast(a))
    f(BlockValues<float>{s->GetPointer(0), s->GetNumberOfComponents()});
  else
    f(VirtualValues{a});
}

// The sampling plane: face (i, j) spans [r0 + i dR, r0 + (i + 1) dR] x [a0 + j dA, a0 + (j + 1) dA].
struct PlaneFaces
{
  double r0, a0, dR, dA;
  vtkIdType nR, nA; // samples
};

// The faces every cell of the mesh adds to, and per cell the unit radial direction at its centre.
template <typename Points>
void cellRectangles(vtkDataSet* mesh, const Points& point, const double A[3], const double O[3],
  const PlaneFaces& plane, std::vector<Rectangle>& rectangles, std::vector<double>& radialUnit)
{
  vtkUnstructuredGrid* grid = vtkUnstructuredGrid::SafeDownCast(mesh);
  vtkNew<vtkIdList> ids;
  // The cells' point ids straight from the arrays where they are stored as vtkIdType.
  const vtkIdType *offsets = nullptr, *connectivity = nullptr;
  vtkCellArray* cells = grid ? grid->GetCells() : nullptr;
  if (std::is_same<vtkTypeInt64, vtkIdType>::value && cells && cells->IsStorage64Bit())
  {
    offsets = reinterpret_cast<const vtkIdType*>(cells->GetOffsetsArray64()->GetPointer(0));
    connectivity = reinterpret_cast<const vtkIdType*>(cells->GetConnectivityArray64()->GetPointer(0));
  }
  std::vector<std::array<double, 3>> radials;
  const vtkIdType nCells = mesh->GetNumberOfCells();
  const double r0 = plane.r0, a0 = plane.a0, dR = plane.dR, dA = plane.dA;
  const double a0x = A[0], a1x = A[1], a2x = A[2], o0 = O[0], o1 = O[1], o2 = O[2];
  const double inf = std::numeric_limits<double>::infinity();
  const vtkIdType lastI = plane.nR - 2, lastJ = plane.nA - 2;
  rectangles.assign(static_cast<std::size_t>(nCells), Rectangle{});
  radialUnit.assign(3 * std::size_t(nCells), 0.0);
  for (vtkIdType c = 0; c < nCells; ++c)
  {
    Rectangle& box = rectangles[std::size_t(c)];
    vtkIdType np;
    const vtkIdType* cellPoints;
    if (offsets)
    {
      np = offsets[c + 1] - offsets[c];
      cellPoints = connectivity + offsets[c];
    }
    else if (grid)
      grid->GetCellPoints(c, np, cellPoints, ids);
    else
    {
      mesh->GetCellPoints(c, ids);
      np = ids->GetNumberOfIds();
      cellPoints = ids->GetPointer(0);
    }
    if (np == 0)
      continue;
    // The loop of cross(A, d), norm(...) and dot(A, d) written out on scalars; the radii are
    // compared squared, the root of the smallest and largest taken after: the root is monotone
    // and rounded exactly, so these are the smallest and largest roots.
    double ls = inf, hs = -inf, la = 1e30, ha = -1e30, cx = 0, cy = 0, cz = 0;
    // p / np is p * (1 / np) to the last bit where 1 / np is exact, as for 8, 4 or 2 points.
    const double n = double(np), inverse = 1.0 / n;
    const bool exactInverse = (np & (np - 1)) == 0;
    radials.resize(std::size_t(np));
    for (vtkIdType k = 0; k < np; ++k)
    {
      const vtkIdType id = cellPoints[k];
      const double px = point(id, 0), py = point(id, 1), pz = point(id, 2);
      const double dx = px - o0, dy = py - o1, dz = pz - o2;
      if (exactInverse)
      {
        cx += px * inverse;
        cy += py * inverse;
        cz += pz * inverse;
      }
      else
      {
        cx += px / n;
        cy += py / n;
        cz += pz / n;
      }
      const double a = a0x * dx + a1x * dy + a2x * dz;
      const double x0 = a1x * dz - a2x * dy, x1 = a2x * dx - a0x * dz, x2 = a0x * dy - a1x * dx;
      const double s2 = x0 * x0 + x1 * x1 + x2 * x2;
      ls = s2 < ls ? s2 : ls;
      hs = hs < s2 ? s2 : hs;
      la = std::min(la, a);
      ha = std::max(ha, a);
      double* w = radials[std::size_t(k)].data();
      w[0] = x1 * a2x - x2 * a1x;
      w[1] = x2 * a0x - x0 * a2x;
      w[2] = x0 * a1x - x1 * a0x;
    }
    const double lr = std::min(1e30, std::sqrt(ls)), hr = std::max(-1e30, std::sqrt(hs));
    const double centre[3] = {cx, cy, cz};
    double dc[3] = {centre[0] - O[0], centre[1] - O[1], centre[2] - O[2]}, x[3], u[3];
    cross(A, dc, x);
    cross(x, A, u);
    const double ul = std::max(norm(u), 1e-10);
    for (int i = 0; i < 3; ++i)
      radialUnit[3 * std::size_t(c) + std::size_t(i)] = u[i] / ul;
    for (double& v : u)
      v /= ul;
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
}

// Face sums of one value per cell over the cells' rectangles: the rectangles' corners marked in
// cell order, then summed up along i and along j. A value that is not finite, or so large that
// its marks would leave a remainder in the running sums of faces it does not cover, is added to
// its own faces one by one after the sums.
class RectangleSums
{
public:
  RectangleSums(const std::vector<Rectangle>& rectangles, vtkIdType nR, vtkIdType nA)
    : Rectangles(rectangles)
    , Row(std::size_t(nR))
    , Rows(std::size_t(nA))
    , Marks(std::size_t(nR) * std::size_t(nA))
  {
  }

  // Component k of into gets float(sum), divided by the face's weight if given.
  template <typename Value>
  void Spread(const Value& value, vtkFloatArray* into, int k, const float* weight = nullptr)
  {
    std::fill(this->Marks.begin(), this->Marks.end(), 0.0);
    double* marks = this->Marks.data();
    const std::size_t row = this->Row;
    const std::size_t nCells = this->Rectangles.size();
    this->Values.resize(nCells);
    this->Magnitudes.clear();
    for (std::size_t c = 0; c < nCells; ++c)
      if (this->Rectangles[c].iLo >= 0)
      {
        const double v = value(vtkIdType(c));
        this->Values[c] = v;
        if (std::isfinite(v) && v != 0)
          this->Magnitudes.push_back(std::abs(v));
      }
    const double bound = this->Bound();
    this->Apart.clear();
    for (std::size_t c = 0; c < nCells; ++c)
    {
      const Rectangle& box = this->Rectangles[c];
      if (box.iLo < 0)
        continue;
      const double v = this->Values[c];
      if (!(std::abs(v) <= bound))
      {
        this->Apart.push_back(c);
        continue;
      }
      const std::size_t i0 = std::size_t(box.iLo), i1 = std::size_t(box.iHi) + 1;
      const std::size_t j0 = std::size_t(box.jLo), j1 = std::size_t(box.jHi) + 1;
      marks[i0 + j0 * row] += v;
      marks[i1 + j0 * row] -= v;
      marks[i0 + j1 * row] -= v;
      marks[i1 + j1 * row] += v;
    }
    for (std::size_t j = 0; j < this->Rows; ++j)
    {
      double* line = marks + j * row;
      for (std::size_t i = 1; i < row; ++i)
        line[i] += line[i - 1];
    }
    for (std::size_t j = 1; j < this->Rows; ++j)
    {
      double* line = marks + j * row;
      const double* below = line - row;
      for (std::size_t i = 0; i < row; ++i)
        line[i] += below[i];
    }
    for (std::size_t c : this->Apart)
    {
      const Rectangle& box = this->Rectangles[c];
      const double v = this->Values[c];
      for (std::size_t j = std::size_t(box.jLo); j <= std::size_t(box.jHi); ++j)
        for (std::size_t i = std::size_t(box.iLo); i <= std::size_t(box.iHi); ++i)
          marks[i + j * row] += v;
    }
    float* out = into->GetPointer(0);
    const std::size_t nc = std::size_t(into->GetNumberOfComponents());
    for (std::size_t j = 0; j + 1 < this->Rows; ++j)
      for (std::size_t i = 0; i + 1 < row; ++i)
      {
        const std::size_t f = i + j * (row - 1);
        const float sum = float(marks[i + j * row]);
        if (!weight)
          out[f * nc + std::size_t(k)] = sum;
        else
        {
          // The counts sum up exactly, the values may leave a rounding remainder on a face no cell
          // reached: its sum is 0, and 0 / 0 gives it not a number rather than an infinity.
          const double w = double(weight[f]);
          out[f * nc + std::size_t(k)] = float((w == 0 ? 0.0 : double(sum)) / w);
        }
      }
  }

private:
  // The largest magnitude that goes into the running sums: 2^20 times the median of the finite
  // values' nonzero magnitudes, so that the remainders it leaves stay far below a float's last
  // bit of the ordinary values.
  double Bound()
  {
    if (this->Magnitudes.empty())
      return 0;
    auto middle = this->Magnitudes.begin() + std::ptrdiff_t(this->Magnitudes.size() / 2);
    std::nth_element(this->Magnitudes.begin(), middle, this->Magnitudes.end());
    return std::ldexp(*middle, 20);
  }

  const std::vector<Rectangle>& Rectangles;
  std::size_t Row, Rows;
  std::vector<double> Marks;
  std::vector<double> Values, Magnitudes;
  std::vector<std::size_t> Apart; // cells added face by face
};

// Tuple copies from -> to between the arrays of two data: pairs are visited by forEach(f), which
// calls f(from, to) for each; last is the largest to.
template <typename ForEach>
void copyTuples(vtkDataSetAttributes* in, vtkDataSetAttributes* out, vtkIdType last, const ForEach& forEach)
{
  // Where out's arrays were allocated from in's one for one, in order (every array of in is
  // copied), arrays of one type in one block are copied as memory; else by CopyData.
  const int n = in->GetNumberOfArrays();
  bool blocks = out->GetNumberOfArrays() == n;
  for (int i = 0; i < n && blocks; ++i)
  {
    vtkAbstractArray* a = in->GetAbstractArray(i);
    vtkAbstractArray* b = out->GetAbstractArray(i);
    blocks = a && b && a->GetArrayType() == vtkAbstractArray::AoSDataArrayTemplate &&
      b->GetArrayType() == vtkAbstractArray::AoSDataArrayTemplate && a->GetDataType() == b->GetDataType() &&
      a->GetNumberOfComponents() == b->GetNumberOfComponents() && a->GetName() && b->GetName() &&
      std::strcmp(a->GetName(), b->GetName()) == 0;
    for (int j = 0; j < i && blocks; ++j)
      blocks = std::strcmp(in->GetAbstractArray(j)->GetName(), a->GetName()) != 0;
  }
  if (!blocks)
  {
    vtkNew<vtkIdList> from, to;
    forEach([&](vtkIdType f, vtkIdType t) {
      from->InsertNextId(f);
      to->InsertNextId(t);
    });
    out->CopyData(in, from, to);
    return;
  }
  if (last < 0)
    return;
  for (int i = 0; i < n; ++i)
  {
    vtkAbstractArray* a = in->GetAbstractArray(i);
    vtkAbstractArray* b = out->GetAbstractArray(i);
    if (b->GetNumberOfTuples() <= last)
      b->SetNumberOfTuples(last + 1);
    const std::size_t size = std::size_t(a->GetDataTypeSize()) * std::size_t(a->GetNumberOfComponents());
    const char* source = static_cast<const char*>(a->GetVoidPointer(0));
    char* target = static_cast<char*>(b->GetVoidPointer(0));
    forEach([&](vtkIdType f, vtkIdType t) {
      std::memcpy(target + std::size_t(t) * size, source + std::size_t(f) * size, size);
    });
  }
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
  if (!scalars || nCells == 0 || !slice->GetPoints() ||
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
  double bounds[6];
  circmean::PointBounds(slice->GetPoints(), bounds);
  vtkNew<vtkPoints> newPoints;
  newPoints->SetDataType(slice->GetPoints()->GetDataType());
  // Room for every point, cell and copy: what is not used is never touched.
  newPoints->Allocate(nPoints, nPoints / 2);
  // Exact merging as vtkClipPolyData's default locator does, with buckets of a few points: its
  // automatic division grows them with the square of the resolution on a flat slice.
  vtkNew<circmean::FlatMergePoints> locator;
  locator->AutomaticOff();
  const int divisions = std::max(1, int(std::sqrt(double(nPoints) / 4)));
  locator->SetDivisions(divisions, divisions, 1);
  locator->InitPointInsertion(newPoints, bounds, nPoints);
  vtkNew<vtkPointData> outPD;
  vtkNew<vtkCellData> outCD;
  outPD->InterpolateAllocate(inPD, nPoints, nPoints / 2);
  outCD->CopyAllocate(inCD, nCells, nCells / 2);
  vtkNew<vtkCellArray> newPolys;
  newPolys->AllocateEstimate(nCells, 4);

  vtkSmartPointer<vtkDataArray> cellScalars = vtkSmartPointer<vtkDataArray>::Take(scalars->NewInstance());
  cellScalars->SetNumberOfComponents(scalars->GetNumberOfComponents());
  cellScalars->Allocate(VTK_CELL_SIZE * scalars->GetNumberOfComponents());
  vtkNew<vtkGenericCell> cell;
  vtkCellArray* polys = slice->GetPolys();
  vtkNew<vtkIdList> scratch;
  // The cells' point ids straight from the arrays where they are stored as vtkIdType.
  const vtkIdType *offsets = nullptr, *connectivity = nullptr;
  if (std::is_same<vtkTypeInt64, vtkIdType>::value && polys->IsStorage64Bit())
  {
    offsets = reinterpret_cast<const vtkIdType*>(polys->GetOffsetsArray64()->GetPointer(0));
    connectivity = reinterpret_cast<const vtkIdType*>(polys->GetConnectivityArray64()->GetPointer(0));
  }
  // Copies of whole quads' cell data, made at the end in one go: runs of count cells from -> to.
  struct Run
  {
    vtkIdType from, to, count;
  };
  std::vector<Run> cellRuns;
  // Whole quads go straight into the arrays of the new cells where those hold vtkIdType.
  vtkTypeInt64Array *newOffsets = nullptr, *newConnectivity = nullptr;
  if (std::is_same<vtkTypeInt64, vtkIdType>::value && newPolys->IsStorage64Bit())
  {
    newOffsets = newPolys->GetOffsetsArray64();
    newConnectivity = newPolys->GetConnectivityArray64();
  }
  // The locator's answer for the points of whole quads, as one point always merges to the same
  // id: the id of a point added by them, whose point data they copy at the end, or -2 - id of one
  // that merged with a point there before; -1 for none yet.
  std::vector<vtkIdType> merged(static_cast<std::size_t>(nPoints), -1);
  vtkIdType lastAdded = -1;
  vtkIdType nCellsOut = 0;
  withValues(scalars, [&](const auto& scalar) {
    withValues(slice->GetPoints()->GetData(), [&](const auto& point) {
      for (vtkIdType c = 0; c < nCells; ++c)
      {
        vtkIdType np;
        const vtkIdType* pts;
        if (offsets)
        {
          np = offsets[c + 1] - offsets[c];
          pts = connectivity + offsets[c];
        }
        else
          polys->GetCellAtId(c, np, pts, scratch);
        if (np == 4)
        {
          int above = 0, below = 0;
          for (vtkIdType k = 0; k < 4; ++k)
          {
            const double v = scalar(pts[k], 0);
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
              vtkIdType& known = merged[std::size_t(pts[k])];
              if (known == -1)
              {
                const double x[3] = {point(pts[k], 0), point(pts[k], 1), point(pts[k], 2)};
                vtkIdType id;
                if (locator->InsertUniquePoint(x, id))
                {
                  known = id;
                  lastAdded = std::max(lastAdded, id);
                }
                else
                  known = -2 - id;
              }
              ids[k] = known >= 0 ? known : -2 - known;
            }
            if (newOffsets)
            {
              const vtkIdType size = newConnectivity->GetNumberOfValues();
              newOffsets->InsertNextValue(size + 4);
              std::copy(ids, ids + 4, newConnectivity->WritePointer(size, 4));
            }
            else
              newPolys->InsertNextCell(4, ids);
            if (!cellRuns.empty() && cellRuns.back().from + cellRuns.back().count == c &&
              cellRuns.back().to + cellRuns.back().count == nCellsOut)
              ++cellRuns.back().count;
            else
              cellRuns.push_back(Run{c, nCellsOut, 1});
            ++nCellsOut;
            continue;
          }
        }
        // slice->GetCell(c, cell) without the cell map it would build first: the slice has polys only.
        cell->SetCellType(np == 3 ? VTK_TRIANGLE : np == 4 ? VTK_QUAD : VTK_POLYGON);
        polys->GetCellAtId(c, cell->PointIds);
        slice->GetPoints()->GetPoints(cell->PointIds, cell->Points);
        scalars->GetTuples(cell->GetPointIds(), cellScalars);
        cell->Clip(0, cellScalars, locator, newPolys, inPD, outPD, inCD, c, outCD, 0);
        nCellsOut = newPolys->GetNumberOfCells();
      }
    });
  });
  copyTuples(inPD, outPD, lastAdded, [&](const auto& copy) {
    for (vtkIdType p = 0; p < nPoints; ++p)
      if (merged[std::size_t(p)] >= 0)
        copy(p, merged[std::size_t(p)]);
  });
  copyTuples(inCD, outCD, cellRuns.empty() ? -1 : cellRuns.back().to + cellRuns.back().count - 1,
    [&](const auto& copy) {
      for (const Run& run : cellRuns)
        for (vtkIdType k = 0; k < run.count; ++k)
          copy(run.from + k, run.to + k);
    });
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

vtkSmartPointer<vtkPolyData> vtkCircMeanFilter::SliceOfPlane(vtkRectilinearGrid* plane)
{
  int dims[3];
  plane->GetDimensions(dims);
  vtkDataArray* xc = plane->GetXCoordinates();
  vtkDataArray* yc = plane->GetYCoordinates();
  vtkDataArray* zc = plane->GetZCoordinates();
  auto slice = vtkSmartPointer<vtkPolyData>::New();
  if (dims[0] < 2 || dims[1] < 2 || dims[2] != 1 || !xc || !yc || !zc || xc->GetNumberOfTuples() < dims[0] ||
    yc->GetNumberOfTuples() < dims[1] || zc->GetNumberOfTuples() < 1 || plane->GetPointData()->GetNumberOfArrays() > 0 ||
    plane->GetCellData()->GetNumberOfArrays() > 0)
  {
    vtkNew<vtkRectilinearGridGeometryFilter> geometry;
    geometry->SetInputData(plane);
    geometry->Update();
    slice->ShallowCopy(geometry->GetOutput());
    return slice;
  }
  // The filter's order: points i fastest, then j; quad (i, j) joins points (i, j), (i + 1, j),
  // (i + 1, j + 1), (i, j + 1). Its points are floats made from the coordinates as doubles.
  const vtkIdType nx = dims[0], ny = dims[1], nPoints = nx * ny, nQuads = (nx - 1) * (ny - 1);
  vtkNew<vtkPoints> points;
  points->SetDataType(VTK_FLOAT);
  points->SetNumberOfPoints(nPoints);
  float* xyz = vtkFloatArray::FastDownCast(points->GetData())->GetPointer(0);
  const float z = float(zc->GetComponent(0, 0));
  std::vector<float> xs(static_cast<std::size_t>(nx));
  for (vtkIdType i = 0; i < nx; ++i)
    xs[std::size_t(i)] = float(xc->GetComponent(i, 0));
  for (vtkIdType j = 0; j < ny; ++j)
  {
    const float y = float(yc->GetComponent(j, 0));
    for (vtkIdType i = 0; i < nx; ++i, xyz += 3)
    {
      xyz[0] = xs[std::size_t(i)];
      xyz[1] = y;
      xyz[2] = z;
    }
  }
  vtkNew<vtkCellArray> polys;
  auto fill = [&](auto* offsets, auto* connectivity) {
    offsets->SetNumberOfValues(nQuads + 1);
    connectivity->SetNumberOfValues(4 * nQuads);
    auto* o = offsets->GetPointer(0);
    auto* q = connectivity->GetPointer(0);
    vtkIdType c = 0;
    for (vtkIdType j = 0; j + 1 < ny; ++j)
      for (vtkIdType i = 0; i + 1 < nx; ++i, ++c, q += 4)
      {
        const vtkIdType p = i + j * nx;
        o[c] = 4 * c;
        q[0] = p;
        q[1] = p + 1;
        q[2] = p + 1 + nx;
        q[3] = p + nx;
      }
    o[nQuads] = 4 * nQuads;
    polys->SetData(offsets, connectivity);
  };
  if (polys->IsStorage64Bit())
  {
    vtkNew<vtkTypeInt64Array> offsets, connectivity;
    fill(offsets.Get(), connectivity.Get());
  }
  else
  {
    vtkNew<vtkTypeInt32Array> offsets, connectivity;
    fill(offsets.Get(), connectivity.Get());
  }
  slice->SetPoints(points);
  slice->SetPolys(polys);
  slice->GetPointData()->CopyNormalsOff();
  return slice;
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
  float* values = distance->GetPointer(0);
  if (nPoints > 0)
    withValues(slice->GetPoints()->GetData(), [&](const auto& point) {
    // A point farther from the polygon than from the previous point is on the same side of it as
    // that one, so only points near the polygon need the inside test.
    double previous[3] = {0, 0, 0}, previousDistance = 0;
    bool previousInside = false, havePrevious = false;
    long long previousSide = -1;
    for (vtkIdType i = 0; i < nPoints; ++i)
    {
      double x[3] = {point(i, 0), point(i, 1), point(i, 2)};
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
      values[i] = float(value);
    }
  });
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
  // value one pass that marks the rectangles' corners and one that sums the marks up; the sums of
  // the values other than the weight are divided by it as they are written.
  std::vector<Rectangle> rectangles;
  std::vector<double> radialUnit; // per cell: the unit radial direction at the cell centre
  const PlaneFaces faces{r0, a0, dR, dA, nR, nA};
  withValues(pointSet->GetPoints()->GetData(),
    [&](const auto& point) { cellRectangles(mesh, point, A, O, faces, rectangles, radialUnit); });
  {
    RectangleSums sums(rectangles, nR, nA);
    sums.Spread([](vtkIdType) { return 1.0; }, weight, 0);
    const float* w = weight->GetPointer(0);
    for (std::size_t s = 0; s < scalars.size(); ++s)
      withValues(scalars[s], [&](const auto& value) {
        sums.Spread([&](vtkIdType c) { return value(c, 0); }, scalarSums[s], 0, w);
      });
    for (std::size_t s = 0; s < vectors.size(); ++s)
      withValues(vectors[s], [&](const auto& value) {
        auto radial = [&](vtkIdType c) {
          const double v[3] = {value(c, 0), value(c, 1), value(c, 2)};
          return dot(v, &radialUnit[3 * std::size_t(c)]);
        };
        auto axial = [&](vtkIdType c) {
          const double v[3] = {value(c, 0), value(c, 1), value(c, 2)};
          return dot(v, A);
        };
        auto magnitude = [&](vtkIdType c) {
          const double v[3] = {value(c, 0), value(c, 1), value(c, 2)};
          return norm(v);
        };
        sums.Spread(magnitude, magSums[s], 0, w);
        sums.Spread(radial, vectorSums[s], 0, w);
        sums.Spread(axial, vectorSums[s], 1, w);
      });
  }
  std::vector<Rectangle>().swap(rectangles);
  std::vector<double>().swap(radialUnit);

  std::cout << "Computing averages" << std::endl;
  this->UpdateProgress(0.8);

  std::cout << "Creating VTK poly data." << std::endl;
  vtkSmartPointer<vtkPolyData> slice = SliceOfPlane(plane);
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
    // As vtkTransform::TransformVector does it with the turn's matrix, (x, y, 0) per tuple.
    vtkNew<vtkTransform> turn;
    turn->RotateWXYZ(angle, rotationAxis);
    const double(*m)[4] = turn->GetMatrix()->Element;
    for (vtkDataArray* v : vectors)
    {
      vtkDataArray* a = cut->GetCellData()->GetArray(v->GetName());
      if (!a || a->GetNumberOfComponents() != 3)
        continue;
      auto turned = [m](const double in[3], double out[3]) {
        for (int i = 0; i < 3; ++i)
          out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
      };
      const vtkIdType nt = a->GetNumberOfTuples();
      if (auto* f = vtkFloatArray::FastDownCast(a))
      {
        float* t = f->GetPointer(0);
        for (vtkIdType k = 0; k < nt; ++k, t += 3)
        {
          const double in[3] = {double(t[0]), double(t[1]), 0};
          double out[3];
          turned(in, out);
          t[0] = float(out[0]);
          t[1] = float(out[1]);
          t[2] = float(out[2]);
        }
      }
      else
        for (vtkIdType k = 0; k < nt; ++k)
        {
          double in[3] = {a->GetComponent(k, 0), a->GetComponent(k, 1), 0}, out[3];
          turned(in, out);
          a->SetTuple(k, out);
        }
    }
    std::cout << "Setting fields" << std::endl;
    // The moved points with the cut's cells and data; nothing of it is shared with the input.
    output->ShallowCopy(move->GetOutput());
  }
  else
  {
    std::cout << "Setting fields" << std::endl;
    output->ShallowCopy(cut);
  }
  output->GetPointData()->ShallowCopy(cut->GetPointData());
  output->GetCellData()->ShallowCopy(cut->GetCellData());
  std::cout << "Filter finished" << std::endl;
  this->UpdateProgress(0.9);
  return 1;
}
