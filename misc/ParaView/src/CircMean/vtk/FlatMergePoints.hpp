// vtkMergePoints with the same answers from InsertUniquePoint, its buckets kept in flat arrays,
// and the bounds of points it is given.
#ifndef CircMean_FlatMergePoints_hpp
#define CircMean_FlatMergePoints_hpp

#include <vtkAOSDataArrayTemplate.h>
#include <vtkDataArray.h>
#include <vtkFloatArray.h>
#include <vtkMergePoints.h>
#include <vtkPoints.h>
#include <vtkTypeTraits.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace circmean
{
// vtkMergePoints' merging, point for point: a point merges with the point of its bucket inserted
// before it whose stored coordinates equal it (as floats for float points), else it is added. The
// buckets are chains of ids in flat arrays in place of one vtkIdList each. Only InsertUniquePoint
// keeps them, which is all that cells' Clip uses.
class FlatMergePoints : public vtkMergePoints
{
public:
  static FlatMergePoints* New()
  {
    auto* locator = new FlatMergePoints;
    locator->InitializeObjectBase();
    return locator;
  }
  vtkTypeMacro(FlatMergePoints, vtkMergePoints);

  int InitPointInsertion(vtkPoints* newPts, const double bounds[6], vtkIdType estNumPts) override
  {
    const int ok = this->Superclass::InitPointInsertion(newPts, bounds, estNumPts);
    if (!ok)
      return ok;
    this->First.assign(std::size_t(this->NumberOfBuckets), -1);
    this->Last.assign(std::size_t(this->NumberOfBuckets), -1);
    this->Next.clear();
    this->Next.reserve(std::size_t(std::max<vtkIdType>(estNumPts, 0)));
    return ok;
  }

  int InsertUniquePoint(const double x[3], vtkIdType& id) override
  {
    const std::size_t bucket = std::size_t(this->GetBucketIndex(x));
    vtkDataArray* data = this->Points->GetData();
    if (data->GetDataType() == VTK_FLOAT)
    {
      const float f[3] = {static_cast<float>(x[0]), static_cast<float>(x[1]), static_cast<float>(x[2])};
      const float* stored = static_cast<vtkFloatArray*>(data)->GetPointer(0);
      for (vtkIdType p = this->First[bucket]; p >= 0; p = this->Next[std::size_t(p)])
      {
        const float* pt = stored + 3 * p;
        if (f[0] == pt[0] && f[1] == pt[1] && f[2] == pt[2])
        {
          id = p;
          return 0;
        }
      }
    }
    else
      for (vtkIdType p = this->First[bucket]; p >= 0; p = this->Next[std::size_t(p)])
      {
        const double* pt = data->GetTuple(p);
        if (x[0] == pt[0] && x[1] == pt[1] && x[2] == pt[2])
        {
          id = p;
          return 0;
        }
      }
    id = this->InsertionPointId++;
    this->Points->InsertPoint(id, x);
    if (this->Next.size() == std::size_t(id))
      this->Next.push_back(-1);
    else if (this->Next.size() < std::size_t(id))
      this->Next.resize(std::size_t(id) + 1, -1);
    if (this->Last[bucket] >= 0)
      this->Next[std::size_t(this->Last[bucket])] = id;
    else
      this->First[bucket] = id;
    this->Last[bucket] = id;
    return 1;
  }

protected:
  FlatMergePoints() = default;
  ~FlatMergePoints() override = default;

private:
  std::vector<vtkIdType> First, Last, Next; // per bucket its first and last point, per point the next
};
// The bounds of the points as vtkPoints::GetBounds has them (vtkDataArray::ComputeScalarRange of
// its data), read straight from a float or double array; false for any other.
template <typename T>
bool BlockBounds(vtkDataArray* data, double bounds[6])
{
  auto* a = vtkAOSDataArrayTemplate<T>::FastDownCast(data);
  if (!a || a->GetNumberOfComponents() != 3 || a->GetNumberOfTuples() == 0)
    return false;
  T range[6];
  for (int k = 0; k < 3; ++k)
  {
    range[2 * k] = vtkTypeTraits<T>::Max();
    range[2 * k + 1] = vtkTypeTraits<T>::Min();
  }
  // vtkMathUtilities::UpdateRange from such a start is the smallest and the largest value apart,
  // NaN left out: the comparisons below are false for it.
  const T* p = a->GetPointer(0);
  const vtkIdType n = a->GetNumberOfTuples();
  for (vtkIdType i = 0; i < n; ++i, p += 3)
    for (int k = 0; k < 3; ++k)
    {
      range[2 * k] = p[k] < range[2 * k] ? p[k] : range[2 * k];
      range[2 * k + 1] = range[2 * k + 1] < p[k] ? p[k] : range[2 * k + 1];
    }
  for (int k = 0; k < 6; ++k)
    bounds[k] = double(range[k]);
  return true;
}

// points->GetBounds(bounds), without its pass over the points in threads for float and double.
inline void PointBounds(vtkPoints* points, double bounds[6])
{
  vtkDataArray* data = points->GetData();
  if (!BlockBounds<float>(data, bounds) && !BlockBounds<double>(data, bounds))
    points->GetBounds(bounds);
}
} // namespace circmean

#endif
