// Boundary of a volume mesh: the faces that vtkDataSetSurfaceFilter keeps and the unique edges
// that vtkExtractEdges draws from them.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <vtkSmartPointer.h>
#include <vtkType.h>

class vtkDataSet;
class vtkPolyData;
class vtkUnstructuredGrid;

namespace meridional
{

// Unstructured grids of linear cells (tetrahedra, hexahedra, wedges, pyramids, voxels, prisms,
// polyhedra and 2D cells) are handled in one pass over the cells: a face of a 3D cell lies on the
// boundary when no other face has the same vertices in the same cycle, either way round; 2D cells
// are faces of their own. The faces come in the filter's order and vertex order, so that
// Surface() rebuilds its very output (the axis closure's line test depends on that order). Any other input (other data sets, vertices and lines, non-linear cells, ghost
// arrays, faces with a repeated vertex) is given to the VTK filters.
class MeshBoundary
{
public:
  explicit MeshBoundary(vtkDataSet* volume);
  ~MeshBoundary();

  // Whether the faces were found here rather than by the VTK filters.
  bool Own() const { return Volume != nullptr; }

  // The boundary as vtkDataSetSurfaceFilter returns it (without point and cell data); built on
  // the first call when the faces were found here.
  vtkPolyData* Surface();

  // Faces in the filter's output order: Face(i) has FaceSize(i) volume point ids. Own() only.
  vtkIdType NumberOfFaces() const { return vtkIdType(FaceOffsets.size()) - 1; }
  vtkIdType FaceSize(vtkIdType i) const { return FaceOffsets[std::size_t(i) + 1] - FaceOffsets[std::size_t(i)]; }
  const vtkIdType* Face(vtkIdType i) const { return FaceConn.data() + FaceOffsets[std::size_t(i)]; }

  // The faces' points, each once, in the order the faces first use them. Own() only.
  const std::vector<vtkIdType>& Points();

  // Unique edges of the faces, as volume point ids, the smaller first. Own() only.
  const std::vector<std::pair<std::int32_t, std::int32_t>>& Edges();

  // The point's coordinates as the surface holds them, and as vtkExtractEdges's output (single
  // precision) holds them. Own() only.
  void GetPoint(vtkIdType id, double p[3]) const;
  void GetEdgePoint(vtkIdType id, double p[3]) const;

  // The unique edges of a surface of polygons alone, as vtkExtractEdges finds them; false when
  // the surface has other cells or a polygon of fewer than three points.
  static bool PolygonEdges(vtkPolyData* surface, std::vector<std::pair<std::int32_t, std::int32_t>>& edges);
  // A point as vtkExtractEdges's output holds it: in single precision.
  static void SinglePrecision(double p[3]);

private:
  bool Extract(vtkDataSet* volume);
  template <typename CellAt>
  bool Extract(vtkUnstructuredGrid* grid, CellAt&& cellAt);

  vtkDataSet* Volume = nullptr; // set when the faces were found here
  vtkSmartPointer<vtkPolyData> Surf;
  std::vector<vtkIdType> FaceOffsets{0};
  std::vector<vtkIdType> FaceConn;
  std::vector<vtkIdType> PointList;
  bool PointsDone = false;
  std::vector<std::pair<std::int32_t, std::int32_t>> EdgeList;
  bool EdgesDone = false;
};

} // namespace meridional
