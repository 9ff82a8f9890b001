/*
 * Unwraps selected blocks of a multiblock mesh into angle, position along the passage and fraction
 * across it. RequestData checks the settings, merges and optionally clips the volume, takes
 * surfaces from the hub and shroud blocks, and lets the transform draw its profiles from them. It
 * then maps the points, turns point and cell vectors by mapping short probes along them, and
 * finally drops the cells that straddle the break. The transform is one object kept for the life
 * of the filter; each run hands it the settings before profiles are extracted, and tabulated
 * crossbars exist only while points are being mapped.
 */
#include "vtkBladeUnrollFilter.h"

#include "MeshSummary.hpp"
#include "vtkBladeUnrollContour.h"
#include "vtkBladeUnrollCylinderSelector.h"
#include "KeptCells.hpp"
#include "vtkBladeUnrollTransform.h"

#include <vtkAOSDataArrayTemplate.h>
#include <vtkCell.h>
#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkClipDataSet.h>
#include <vtkDataSetSurfaceFilter.h>
#include <vtkExtractBlock.h>
#include <vtkExtractSelection.h>
#include <vtkFieldData.h>
#include <vtkFloatArray.h>
#include <vtkIdList.h>
#include <vtkIdTypeArray.h>
#include <vtkInformation.h>
#include <vtkInformationVector.h>
#include <vtkMergeBlocks.h>
#include <vtkMultiBlockDataSet.h>
#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSelection.h>
#include <vtkSelectionNode.h>
#include <vtkSmartPointer.h>
#include <vtkStreamingDemandDrivenPipeline.h>
#include <vtkUnsignedCharArray.h>
#include <vtkUnstructuredGrid.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

vtkStandardNewMacro(vtkBladeUnrollFilter);

namespace
{
// Flushes at once, so the line shows before the long step it announces.
void status(const std::string& line)
{
  std::cout << line << std::endl;
}

// Extraction and merge of the blocks of the given composite indices.
vtkSmartPointer<vtkUnstructuredGrid> mergedBlocks(
  vtkMultiBlockDataSet* input, const std::set<unsigned int>& indices, const char* beforeMerge = nullptr)
{
  // Composite indices count the nodes of the block tree, not just its leaves.
  vtkNew<vtkExtractBlock> extract;
  extract->SetInputData(input);
  for (unsigned int i : indices)
    extract->AddIndex(i);
  extract->Update();
  if (beforeMerge)
    status(beforeMerge);
  vtkNew<vtkMergeBlocks> merge;
  merge->SetInputConnection(extract->GetOutputPort());
  merge->Update();
  // The smart pointer keeps the output alive after the merge filter is gone. If the output is
  // missing or of another type, callers get an empty grid and not null.
  vtkSmartPointer<vtkUnstructuredGrid> out = vtkUnstructuredGrid::SafeDownCast(merge->GetOutputDataObject(0));
  if (!out)
    out = vtkSmartPointer<vtkUnstructuredGrid>::New();
  return out;
}

// Keeps the part where the selector is positive, which is outside the cylinder. InsideOutOff is
// what makes it that side.
vtkSmartPointer<vtkDataSet> clipped(vtkDataSet* mesh, vtkImplicitFunction* selector)
{
  vtkNew<vtkClipDataSet> clip;
  clip->SetInputData(mesh);
  clip->SetClipFunction(selector);
  clip->SetValue(0);
  clip->InsideOutOff();
  clip->Update();
  return clip->GetOutput();
}

// Null when the array is missing or not a 3-vector, so callers simply leave out such fields.
vtkDataArray* vector3(vtkCellData* data, const char* name)
{
  vtkDataArray* a = data->GetArray(name);
  return a && a->GetNumberOfComponents() == 3 ? a : nullptr;
}

double length(const double v[3])
{
  return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

// Tuples of a 3-component array, read directly where it holds doubles or floats.
class Tuples
{
public:
  // Empty arrays and those of another layout or type leave both pointers null, and get then goes
  // through GetTuple, which converts to double.
  explicit Tuples(vtkDataArray* array)
    : Array(array)
  {
    if (array->GetNumberOfComponents() != 3 || array->GetNumberOfTuples() == 0)
      return;
    if (auto* d = vtkAOSDataArrayTemplate<double>::FastDownCast(array))
      this->Doubles = d->GetPointer(0);
    else if (auto* f = vtkAOSDataArrayTemplate<float>::FastDownCast(array))
      this->Floats = f->GetPointer(0);
  }
  void get(vtkIdType i, double v[3]) const
  {
    if (this->Doubles)
      copy(this->Doubles + 3 * i, v);
    else if (this->Floats)
      copy(this->Floats + 3 * i, v);
    else
      this->Array->GetTuple(i, v);
  }

private:
  template <typename T>
  static void copy(const T* x, double v[3])
  {
    v[0] = x[0];
    v[1] = x[1];
    v[2] = x[2];
  }
  // Borrowed: the array must outlive this object and must not be resized, or the raw pointers
  // below dangle.
  vtkDataArray* Array;
  const double* Doubles = nullptr;
  const float* Floats = nullptr;
};

// The transformed, stream and LIC vectors of one cell field.
struct FieldArrays
{
  std::string name;
  // Borrowed from the cell data of the volume; the three arrays below are owned.
  vtkDataArray* input = nullptr;
  vtkSmartPointer<vtkFloatArray> vec, stream, lic;
};

// The values are not initialized, so the caller has to write all n tuples.
vtkSmartPointer<vtkFloatArray> vectorArray(const std::string& name, vtkIdType n)
{
  auto a = vtkSmartPointer<vtkFloatArray>::New();
  a->SetName(name.c_str());
  a->SetNumberOfComponents(3);
  a->SetNumberOfTuples(n);
  return a;
}

// Each transformed array takes the place of the passed array of its name; the last field's ends as
// the active vectors. Made active by name: SetVectors would remove the array active before it.
void addFieldArrays(vtkCellData* data, const std::vector<FieldArrays>& fields)
{
  for (const FieldArrays& f : fields)
  {
    data->AddArray(f.vec);
    data->AddArray(f.stream);
    data->AddArray(f.lic);
  }
  // Fields are listed as U, then URel, so URel becomes active when both exist.
  if (!fields.empty())
    data->SetActiveVectors(fields.back().name.c_str());
}

} // namespace

vtkBladeUnrollFilter::vtkBladeUnrollFilter()
{
  // New hands over one reference, which this filter keeps; SetTransform lets the base class use
  // the same object.
  this->UnrollTransform = vtkBladeUnrollTransform::New();
  this->SetTransform(this->UnrollTransform);
}

vtkBladeUnrollFilter::~vtkBladeUnrollFilter()
{
  // The base lets go of the transform before the reference from New is given up.
  this->SetTransform(nullptr);
  this->UnrollTransform->Delete();
}

void vtkBladeUnrollFilter::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
}

// Indices form a set, so adding one twice has no further effect. Modified is called either way,
// which makes the pipeline run again.
#define INDEX_SET(Name, Set)                                                                       \
  void vtkBladeUnrollFilter::Add##Name##Index(unsigned int index)                                  \
  {                                                                                                \
    this->Set.insert(index);                                                                       \
    this->Modified();                                                                              \
  }                                                                                                \
  void vtkBladeUnrollFilter::Remove##Name##Index(unsigned int index)                               \
  {                                                                                                \
    this->Set.erase(index);                                                                        \
    this->Modified();                                                                              \
  }
INDEX_SET(Unwrap, UnwrapIndices)
INDEX_SET(Hub, HubIndices)
INDEX_SET(Shroud, ShroudIndices)
#undef INDEX_SET

void vtkBladeUnrollFilter::RemoveAllUnwrapIndices()
{
  this->UnwrapIndices.clear();
  this->Modified();
}

void vtkBladeUnrollFilter::RemoveAllHubIndices()
{
  this->HubIndices.clear();
  this->Modified();
}

void vtkBladeUnrollFilter::RemoveAllShroudIndices()
{
  this->ShroudIndices.clear();
  this->Modified();
}

int vtkBladeUnrollFilter::FillInputPortInformation(int, vtkInformation* info)
{
  info->Set(vtkAlgorithm::INPUT_REQUIRED_DATA_TYPE(), "vtkMultiBlockDataSet");
  return 1;
}

// Creates the output only if there is none of the right type, so that an existing grid stays in
// place for those who hold it.
int vtkBladeUnrollFilter::RequestDataObject(vtkInformation*, vtkInformationVector**, vtkInformationVector* outputVector)
{
  vtkInformation* info = outputVector->GetInformationObject(0);
  if (!vtkUnstructuredGrid::SafeDownCast(info->Get(vtkDataObject::DATA_OBJECT())))
  {
    vtkNew<vtkUnstructuredGrid> grid;
    info->Set(vtkDataObject::DATA_OBJECT(), grid);
  }
  return 1;
}

int vtkBladeUnrollFilter::RequestData(
  vtkInformation*, vtkInformationVector** inputVector, vtkInformationVector* outputVector)
{
  // Axis and break: a unit axis and the unit part of the break perpendicular to it, kept in the
  // settings once both are valid.
  const double axisLength = length(this->Axis);
  // Written as a negated comparison so that a length that is not a number is refused as well.
  if (!(axisLength > 0) || !std::isfinite(axisLength))
  {
    vtkErrorMacro(<< "Axis must be a non-zero direction vector.");
    return 0;
  }
  const double a[3] = {this->Axis[0] / axisLength, this->Axis[1] / axisLength, this->Axis[2] / axisLength};
  const double given = length(this->Break);
  // Removes the part of the break along the axis. Axis (0, 0, 2) and break (1, 0, 1) give a = (0,
  // 0, 1), ab = 1 and b = (1, 0, 0).
  const double ab = a[0] * this->Break[0] + a[1] * this->Break[1] + a[2] * this->Break[2];
  double b[3] = {this->Break[0] - ab * a[0], this->Break[1] - ab * a[1], this->Break[2] - ab * a[2]};
  // What is left of a break along the axis is rounding noise, not a direction.
  const double breakLength = length(b);
  // The limit is relative to the given length, so the scale of the break does not matter. A zero
  // break fails too, as 0 is not greater than 0.
  if (!(breakLength > 1e-12 * given) || !std::isfinite(breakLength))
  {
    vtkErrorMacro(<< "Break must be a non-zero direction vector not aligned with Axis.");
    return 0;
  }
  // Written to the members directly, not through setters, so the modification time stays put and
  // the run does not trigger another.
  for (int i = 0; i < 3; ++i)
  {
    this->Axis[i] = a[i];
    this->Break[i] = b[i] / breakLength;
  }
  // With a single iteration the transform does not search and leaves points at position 0.
  if (this->MaxIter < 2)
  {
    vtkErrorMacro(<< "Matching iteration limit (MaxIter) must be at least 2, not " << this->MaxIter << ".");
    return 0;
  }
  // This form also refuses a tolerance that is not a number.
  if (!(this->Tolerance > 0 && this->Tolerance < 1))
  {
    vtkErrorMacro(<< "Matching tolerance (Tolerance) must lie between 0 and 1, not " << this->Tolerance << ".");
    return 0;
  }
  if (this->ExtensionPoints < 1)
  {
    vtkErrorMacro(<< "Extension points (ExtensionPoints) must be at least 1, not " << this->ExtensionPoints << ".");
    return 0;
  }

  vtkMultiBlockDataSet* input = vtkMultiBlockDataSet::GetData(inputVector[0], 0);
  if (!input)
  {
    vtkErrorMacro(<< "Missing or invalid input.");
    return 0;
  }
  // Set up after the axis has been normalized. It takes effect only where Clipout is positive.
  vtkNew<vtkBladeUnrollCylinderSelector> selector;
  selector->SetRadius(this->Clipout);
  selector->SetAxis(this->Axis);
  selector->SetOrigin(this->Origin);
  vtkUnstructuredGrid* output = vtkUnstructuredGrid::GetData(outputVector, 0);
  if (!output)
  {
    vtkErrorMacro(<< "Missing output connection.");
    return 0;
  }
  if (this->UnwrapIndices.empty())
  {
    vtkErrorMacro(<< "No volume mesh selected.");
    return 0;
  }

  status("Extracting mesh parts...");
  vtkSmartPointer<vtkUnstructuredGrid> merged = mergedBlocks(input, this->UnwrapIndices, "Merging mesh parts...");
  vtkSmartPointer<vtkDataSet> volume = merged;
  if (this->Clipout > 0)
  {
    status("Clipping volume mesh...");
    // Clipping returns a general data set, which is why volume is not typed as an unstructured
    // grid.
    volume = clipped(volume, selector);
    if (volume->GetNumberOfPoints() == 0)
    {
      vtkErrorMacro(<< "The selected unwrap mesh resulted in zero points.");
      return 0;
    }
  }
  meridional::PrintMeshSummary("Internal mesh summary:", volume);

  // Produces the surface of the chosen blocks, clipped like the volume. With no blocks chosen it
  // succeeds and leaves surface null; a choice that yields no points is an error.
  auto surfaceOf = [&](const std::set<unsigned int>& indices, const char* what, const char* heading,
                     vtkSmartPointer<vtkPolyData>& surface) {
    vtkSmartPointer<vtkDataSet> part = mergedBlocks(input, indices);
    if (this->Clipout > 0)
      part = clipped(part, selector);
    if (indices.empty())
      return true;
    vtkNew<vtkDataSetSurfaceFilter> surfaceFilter;
    surfaceFilter->SetInputData(part);
    surfaceFilter->Update();
    surface = surfaceFilter->GetOutput();
    if (surface->GetNumberOfPoints() == 0)
    {
      vtkErrorMacro(<< "The selected " << what << " resulted in zero points.");
      return false;
    }
    meridional::PrintMeshSummary(heading, surface);
    return true;
  };
  this->UpdateProgress(0.05);
  status("Extracting hub parts...");
  vtkSmartPointer<vtkPolyData> hub, shroud;
  if (!surfaceOf(this->HubIndices, "hub", "Hub summary:", hub))
    return 0;
  this->UpdateProgress(0.1);
  status("Preparing shroud...");
  if (!surfaceOf(this->ShroudIndices, "shroud", "Shroud summary:", shroud))
    return 0;

  this->UpdateProgress(0.15);
  status("Executing transform filter");
  // Takes over the cells of the volume. Its points come along too, until SetPoints puts the mapped
  // ones in their place.
  output->CopyStructure(volume);
  vtkPoints* inPts = vtkPointSet::SafeDownCast(volume) ? vtkPointSet::SafeDownCast(volume)->GetPoints() : nullptr;
  vtkDataArray* inVectors = volume->GetPointData()->GetVectors();
  vtkCellData* inCellData = volume->GetCellData();
  std::vector<FieldArrays> fields;
  // The order counts: the last field found ends as the active vectors.
  for (const char* name : {"U", "URel"})
    if (vtkDataArray* f = vector3(inCellData, name))
    {
      FieldArrays arrays;
      arrays.name = name;
      arrays.input = f;
      fields.push_back(arrays);
    }
  if (!inPts)
  {
    vtkErrorMacro(<< "No input data");
    return 1;
  }

  this->UpdateProgress(0.2);
  vtkBladeUnrollTransform* T = this->UnrollTransform;
  // The settings go in before the profiles are extracted, with axis and break already of unit
  // length and square to each other.
  T->SetAxis(this->Axis);
  T->SetOrigin(this->Origin);
  T->SetBreak(this->Break);
  T->SetMaxIter(this->MaxIter);
  T->SetTolerance(this->Tolerance);
  T->SetSnapExternalPoints(this->SnapExternalPoints);
  T->SetExtensionPoints(this->ExtensionPoints);
  T->SetDebugOutput(this->DebugOutput);
  T->SetClipIsHub(this->ClipIsHub);
  T->SetNormalize(this->Normalize);
  const int extracted = T->ExtractPatchProfiles(volume, hub, shroud, this->Resolution, this->Clipout);
  const auto& contour = T->GetContour()->Contour();
  // A profile needs two nodes to have even one segment to interpolate on.
  if (!extracted || contour.HubProfile.size() < 2 || contour.ShroudProfile.size() < 2)
  {
    vtkErrorMacro(<< "Hub and shroud profiles could not be extracted.");
    // Clears the structure copied above, so no unmapped mesh is left in the output.
    output->Initialize();
    return 0;
  }
  this->UpdateProgress(0.25);
  // Comes after the extraction, because the table belongs to the profiles as they are now.
  T->PrepareCrossbars();
  // Frees the table on whichever way RequestData is left from here on.
  struct Release
  {
    vtkBladeUnrollTransform* T;
    ~Release() { T->ReleaseCrossbars(); }
  } release{ T };

  const vtkIdType nPoints = inPts->GetNumberOfPoints();
  vtkNew<vtkPoints> newPts;
  newPts->SetDataType(inPts->GetDataType());
  newPts->Allocate(nPoints);
  vtkSmartPointer<vtkFloatArray> newVectors;
  if (inVectors)
  {
    newVectors = vtkSmartPointer<vtkFloatArray>::New();
    // Keeps the name of the input vectors, whose place this array takes in the output.
    newVectors->SetName(inVectors->GetName());
    newVectors->SetNumberOfComponents(3);
    newVectors->Allocate(3 * nPoints);
  }

  this->UpdateProgress(0.3);
  // The transform reports its progress through this filter, spread over 0.3 to 0.5 by the share of
  // points done. The count starts again from 0 with every run.
  T->ProgressOwner = this;
  T->ProgressStart = 0.3;
  T->ProgressEnd = 0.5;
  T->ProgressCount = 0;
  T->ProgressTotal = std::uint64_t(nPoints);
  status("Transform points.");
  T->TransformPoints(inPts, newPts);
  // Cleared so that the many probe mappings below are not reported as progress and no pointer to
  // the filter stays behind.
  T->ProgressOwner = nullptr;

  // Probes of length e along a vector, mapped with a search tolerance far below e. The points of
  // a batch of vectors (their positions and probes) are mapped together.
  const double e = 10 * this->Tolerance;
  const double fine = this->Tolerance / 1000;
  // The vector must have a finite length above zero; callers test this before the division.
  auto probePoint = [&](const double c[3], const double v[3], double* p) {
    const double len = length(v);
    p[0] = c[0] + v[0] * e / len;
    p[1] = c[1] + v[1] * e / len;
    p[2] = c[2] + v[2] * e / len;
  };
  auto difference = [](const double* q, const double* cMapped, double d[3]) {
    for (int i = 0; i < 3; ++i)
      d[i] = q[i] - cMapped[i];
  };
  // Room for three points per entry, the most a cell needs: its centroid and one probe for each of
  // two fields. Point vectors use two.
  constexpr vtkIdType batch = 128;
  std::vector<double> where(3 * 3 * batch), mappedWhere(3 * 3 * batch);
  const Tuples points(inPts->GetData());
  if (newVectors)
  {
    newVectors->SetNumberOfTuples(nPoints);
    const Tuples vectors(inVectors);
    float* outVectors = newVectors->GetPointer(0);
    double v[batch][3], len[batch];
    for (vtkIdType first = 0; first < nPoints; first += batch)
    {
      const vtkIdType count = std::min(batch, nPoints - first);
      std::size_t n = 0;
      for (vtkIdType k = 0; k < count; ++k)
      {
        vectors.get(first + k, v[k]);
        len[k] = length(v[k]);
        // Zero or non-finite vectors take no slot. The loop after MapPoints repeats this very test
        // to step through the slots in the same order; if the two differed, results would go to
        // the wrong points.
        if (std::isfinite(len[k]) && len[k] > 0)
        {
          double* c = &where[3 * n];
          points.get(first + k, c);
          probePoint(c, v[k], c + 3);
          n += 2;
        }
      }
      T->MapPoints(where.data(), mappedWhere.data(), n, fine);
      n = 0;
      for (vtkIdType k = 0; k < count; ++k)
      {
        // Stays zero for vectors that were not probed.
        double out[3] = {0, 0, 0};
        if (std::isfinite(len[k]) && len[k] > 0)
        {
          double d[3];
          difference(&mappedWhere[3 * n + 3], &mappedWhere[3 * n], d);
          n += 2;
          // Direction comes from the mapped difference, length from the input. With d = (0, 3e-5,
          // 4e-5) and a vector of length 10, dl is 5e-5 and the result is (0, 6, 8).
          const double dl = length(d);
          if (dl > 0)
            for (int j = 0; j < 3; ++j)
              out[j] = d[j] / dl * len[k];
        }
        for (int j = 0; j < 3; ++j)
          outVectors[3 * (first + k) + j] = static_cast<float>(out[j]);
      }
    }
  }
  this->UpdateProgress(0.5);

  const vtkIdType nCells = volume->GetNumberOfCells();
  if (!fields.empty())
  {
    status("Transform velocity vectors to the new coordinate system.");
    for (FieldArrays& f : fields)
    {
      f.vec = vectorArray(f.name, nCells);
      f.stream = vectorArray(f.name + "Stream", nCells);
      f.lic = vectorArray(f.name + "LIC", nCells);
    }
    // A field's values go to row 0 for U, 1 for URel.
    std::vector<Tuples> inputs;
    // The row is fixed by name, so with URel alone row 0 simply stays zero.
    std::vector<int> rows;
    std::vector<std::array<float*, 3>> outputs;
    for (const FieldArrays& f : fields)
    {
      inputs.emplace_back(f.input);
      rows.push_back(f.name == "U" ? 0 : 1);
      outputs.push_back({f.vec->GetPointer(0), f.stream->GetPointer(0), f.lic->GetPointer(0)});
    }
    // Null for other kinds of data set, which then go through the general GetCellPoints.
    vtkUnstructuredGrid* grid = vtkUnstructuredGrid::SafeDownCast(volume);
    vtkNew<vtkIdList> ids;
    // Centroid of a cell, its points added in their order.
    auto centroid = [&](vtkIdType i, double c[3]) {
      vtkIdType n;
      const vtkIdType* pts;
      // The ids may point into the grid or into the list, and hold only until the next call.
      if (grid)
        grid->GetCellPoints(i, n, pts, ids);
      else
      {
        volume->GetCellPoints(i, ids);
        n = ids->GetNumberOfIds();
        pts = ids->GetPointer(0);
      }
      // Plain mean of the cell's points. The input points are used, not the mapped ones, since the
      // mapping follows later.
      double x = 0, y = 0, z = 0;
      for (vtkIdType k = 0; k < n; ++k)
      {
        double p[3];
        points.get(pts[k], p);
        x += p[0] / double(n);
        y += p[1] / double(n);
        z += p[2] / double(n);
      }
      c[0] = x;
      c[1] = y;
      c[2] = z;
    };
    // Values read in the first pass over a batch and needed again in the second.
    struct Cell
    {
      double vals[2][3];
      bool finite;
    };
    std::vector<Cell> cells(batch);
    // At least 1, as fewer than 100 cells would give 0 and a remainder by zero below. 250 cells
    // give a step of 2.
    const vtkIdType progressStep = std::max<vtkIdType>(1, nCells / 100);
    for (vtkIdType first = 0; first < nCells; first += batch)
    {
      const vtkIdType count = std::min(batch, nCells - first);
      std::size_t n = 0;
      for (vtkIdType k = 0; k < count; ++k)
      {
        Cell& cell = cells[std::size_t(k)];
        const vtkIdType i = first + k;
        // The entries are reused from batch to batch, so the rows are cleared first.
        cell.vals[0][0] = cell.vals[0][1] = cell.vals[0][2] = 0;
        cell.vals[1][0] = cell.vals[1][1] = cell.vals[1][2] = 0;
        for (std::size_t f = 0; f < fields.size(); ++f)
          inputs[f].get(i, cell.vals[rows[f]]);
        // One non-finite component in either field rules out the whole cell, and both its fields
        // come out as zero.
        bool finite = true;
        for (const auto& v : cell.vals)
          for (double x : v)
            finite = finite && std::isfinite(x);
        cell.finite = finite;
        if (!finite)
          continue;
        // The slots of a finite cell are its centroid, then a probe for each field with a non-zero
        // vector. With U set and URel zero that makes two.
        double* c = &where[3 * n];
        centroid(i, c);
        n += 1;
        for (std::size_t f = 0; f < fields.size(); ++f)
        {
          const double* v = cell.vals[rows[f]];
          if (length(v) > 0)
          {
            probePoint(c, v, &where[3 * n]);
            n += 1;
          }
        }
      }
      T->MapPoints(where.data(), mappedWhere.data(), n, fine);
      n = 0;
      for (vtkIdType k = 0; k < count; ++k)
      {
        const vtkIdType i = first + k;
        if ((i + 1) % progressStep == 0 || i + 1 == nCells)
          this->UpdateProgress(0.5 + 0.3 * double(i + 1) / double(nCells));
        const Cell& cell = cells[std::size_t(k)];
        // Taken before n moves on to the probes. The conditions below mirror those of the first
        // pass, so that n meets the same slots.
        const double* cm = cell.finite ? &mappedWhere[3 * n] : nullptr;
        if (cell.finite)
          n += 1;
        for (std::size_t f = 0; f < fields.size(); ++f)
        {
          const double* v = cell.vals[rows[f]];
          // Written as zeros when there is nothing to map, which also covers the uninitialized
          // output arrays.
          double t[3] = {0, 0, 0}, s[3] = {0, 0, 0}, l[3] = {0, 0, 0};
          const double len = length(v);
          if (cell.finite && len > 0)
          {
            double d[3];
            difference(&mappedWhere[3 * n], cm, d);
            n += 1;
            const double dl = length(d);
            for (int j = 0; j < 3; ++j)
            {
              // t keeps the input length, while s is the change per unit of path times the input
              // length and so carries the stretching of the map. With e = 1e-4, len = 10 and d =
              // (0, 3e-5, 4e-5), t is (0, 6, 8) and s is (0, 3, 4).
              t[j] = dl > 0 ? d[j] / dl * len : 0;
              s[j] = d[j] * len / e;
            }
            // l takes the direction of s and the length of t: here sl = 5 and tl = 10, so (0, 3,
            // 4) becomes (0, 6, 8).
            const double sl = length(s), tl = length(t);
            if (sl > 0)
              for (int j = 0; j < 3; ++j)
                l[j] = s[j] * tl / sl;
          }
          float* vec = outputs[f][0] + 3 * i;
          float* stream = outputs[f][1] + 3 * i;
          float* lic = outputs[f][2] + 3 * i;
          for (int j = 0; j < 3; ++j)
          {
            vec[j] = static_cast<float>(t[j]);
            stream[j] = static_cast<float>(s[j]);
            lic[j] = static_cast<float>(l[j]);
          }
        }
      }
    }
  }
  this->UpdateProgress(0.8);

  output->SetPoints(newPts);
  vtkPointData* outPD = output->GetPointData();
  outPD->CopyNormalsOff(); // the unwrapped surface has no meaningful normals
  // Holds back the old active vectors, whose place newVectors takes.
  if (newVectors)
    outPD->CopyVectorsOff();
  outPD->PassData(volume->GetPointData());
  if (newVectors)
    outPD->SetVectors(newVectors);
  // Passes the untransformed fields as well; addFieldArrays has to run after this to replace them
  // by name.
  output->GetCellData()->PassData(inCellData);
  if (vtkFieldData* fd = volume->GetFieldData())
    if (fd->GetNumberOfArrays() > 0)
    {
      if (!output->GetFieldData())
      {
        vtkNew<vtkFieldData> created;
        output->SetFieldData(created);
      }
      output->GetFieldData()->PassData(fd);
    }
  this->UpdateProgress(0.9);

  if (this->DoBreak)
  {
    // Cells that span more than three quarters of a turn straddle the break: they are dropped.
    std::vector<vtkIdType> kept;
    // Filled in ascending order, as keepCells requires.
    kept.reserve(std::size_t(output->GetNumberOfCells()));
    const vtkIdType nOut = output->GetNumberOfCells();
    vtkCellArray* cells = output->GetCells();
    // Face lists exist only for polyhedra, and keepCells does not carry them over.
    const bool polyhedra = output->GetFaces() != nullptr;
    vtkNew<vtkIdList> ids;
    const Tuples mappedPoints(newPts->GetData());
    for (vtkIdType i = 0; i < nOut; ++i)
    {
      vtkIdType np;
      const vtkIdType* pts;
      cells->GetCellAtId(i, np, pts, ids);
      // A cell without points keeps these start values, which lie 2e15 apart, and is dropped.
      double lo = 1e15, hi = -1e15;
      for (vtkIdType k = 0; k < np; ++k)
      {
        double p[3];
        mappedPoints.get(pts[k], p);
        const double angle = p[0];
        lo = std::min(lo, angle);
        hi = std::max(hi, angle);
      }
      // Angles of -3.1 and 3.1 span 6.2 and mark a cell torn across the break; -0.1 and 0.1 span
      // 0.2 and the cell stays.
      if (std::fabs(lo - hi) < 4.7123889803850005)
        kept.push_back(i);
    }
    std::cout << "Dropping " << nOut - vtkIdType(kept.size()) << " naked cells." << std::endl;
    // Added before the reduction, so that these arrays are cut down to the kept cells together
    // with the others.
    addFieldArrays(output->GetCellData(), fields);
    if (polyhedra)
      bladeunroll::keepCellsBySelection(output, kept);
    else
      bladeunroll::keepCells(output, kept);
  }
  else
    addFieldArrays(output->GetCellData(), fields);

  std::cout << "-> Output has " << output->GetNumberOfCells() << " cells" << std::endl;
  this->UpdateProgress(1.0);
  return 1;
}
