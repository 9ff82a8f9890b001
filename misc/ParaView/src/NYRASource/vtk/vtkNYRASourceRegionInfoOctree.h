// Search tree of the point indices of one mesh patch: answers how far the patch reaches along a
// direction and from an axis line, exactly, by branch and bound over the node boxes.
#ifndef vtkNYRASourceRegionInfoOctree_h
#define vtkNYRASourceRegionInfoOctree_h

#include "vtkNYRASourceRegionInfo.h"

#include "mesh/RegionMesh.hpp"

#include <array>
#include <memory>
#include <set>

class vtkNYRASourceRegionInfo::Octree
{
public:
  static constexpr int MaxPoints = 100;   // distinct points a leaf holds before it splits
  static constexpr int MaxSplitDepth = 4; // deepest node that still splits
  static constexpr double MinEdge = 1e-6; // an axis of a shorter edge is not divided

  // bounds: xmin, xmax, ymin, ymax, zmin, zmax; the mesh and the patch must outlive the tree.
  Octree(int depth, int region, const DUVA::RegionMesh& mesh, const DUVA::RegionMesh::Patch& patch,
    const std::array<double, 6>& bounds);

  // Inserts every point of the patch's faces.
  void Build();
  void InsertNewPoint(int pointIndex);

  // Largest (p - o) . d over the points of the tree; -1e30 without points.
  double GetLargestAxialComponent(double ox, double oy, double oz, double dx, double dy, double dz) const;
  // Largest distance of a point of the tree from the line through o along a; 0 without points.
  double GetLargestRadialComponent(double ox, double oy, double oz, double ax, double ay, double az) const;
  // Upper bounds of the two quantities over the node's box (exact maxima over its corners).
  double GetMaxAxialBB(double ox, double oy, double oz, double dx, double dy, double dz) const;
  double GetMaxRadialBB(double ox, double oy, double oz, double ax, double ay, double az) const;

  // (p - o) . d and |(p - o) - d ((p - o) . d)|^2, d a unit vector.
  static double Ax(double px, double py, double pz, double ox, double oy, double oz, double dx, double dy, double dz);
  static double Rd(double px, double py, double pz, double ox, double oy, double oz, double dx, double dy, double dz);

  int GetDepth() const { return this->Depth; }
  bool IsSplit() const { return this->Split; }
  const std::set<int>& GetPoints() const { return this->Points; }
  const Octree* GetChild(int k) const { return this->Children[k].get(); }
  // xmin, xmid, xmax, ymin, ymid, ymax, zmin, zmid, zmax.
  const std::array<double, 9>& GetBox() const { return this->Box; }
  // Points held by the whole tree and its deepest level.
  size_t CountPoints() const;
  int CountDepth() const;

private:
  int ChildOf(int pointIndex) const;
  template <class Value, class Bound>
  double Search(double start, double missing, Value value, Bound bound) const;

  const DUVA::RegionMesh* Mesh;
  int Depth;
  int Region;
  const DUVA::RegionMesh::Patch* Patch;
  std::set<int> Points;
  bool Split = false;
  std::array<std::shared_ptr<Octree>, 8> Children;
  std::array<double, 9> Box;
};

#endif
