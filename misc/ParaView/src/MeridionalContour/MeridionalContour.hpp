// Meridional contour of a rotor passage, found on a bitmap of the (radial, axial) half-plane.
// Shared by the BladeUnroll and CircMean plug-ins; their differences are ContourOptions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <vtkSmartPointer.h>

class vtkDataSet;
class vtkPolyData;
class vtkPolygon;

namespace meridional
{

class MeshBoundary;
using u64 = std::uint64_t;
using Bitmap = std::vector<char>;

enum : char
{
  MeshBit = 0x01,
  HubBit = 0x02,
  ShroudBit = 0x04,
  InterfaceBit = 0x08,
  ContourBit = 0x10,
  VisitedBit = 0x20,
  BoundaryBits = 0x0F
};

// One point of a meridional polyline.
struct NodeData
{
  double axial;
  double radial;
  double length; // arc length from the polyline's first point
};

// One pixel of an 8-connected pixel graph; link slots a..h run clockwise from up-left.
struct GraphNode
{
  int link[8];
  int col;
  int row;
};

using Graph = std::vector<GraphNode>;

bool check_flags(char pixel, char flags, bool all);

// Differences between the unwrap filter's contour and the circumferential mean's.
struct ContourOptions
{
  bool closeAlongAxis = false;        // boundary faces crossed by the axis are joined to the axis column
  bool keepColumnZeroFree = false;    // drawn segments never touch column 0
  bool printDistanceMap = false;      // most-distant searches print their hop table
  bool openStartAtSmallerRow = false; // open chains start at the end nearer the inlet
  bool clipOutVolume = false;         // volume path: nothing inside the clip column survives
  bool meanPatchPath = false;         // patch path of the circumferential mean
  bool profileFilesRadialFirst = true; // "hub-contour.txt": "# rad\tax" header, radial first

  static ContourOptions unroll();
  static ContourOptions circMean();
};

class MeridionalContour
{
public:
  explicit MeridionalContour(ContourOptions options = ContourOptions::unroll());

  // Frame and switches; the owner sets them before each extraction.
  double Origin[3] = {0, 0, 0};
  double Axis[3] = {0, 0, 1};
  int DebugOutput = 0;
  int ClipIsHub = 1;

  // Results of the last successful extraction.
  std::vector<NodeData> FullContour;
  std::vector<NodeData> HubProfile;
  std::vector<NodeData> ShroudProfile;
  double HubLength = 0;
  double ShroudLength = 0;
  double ContourBounds[6] = {0, 0, 0, 0, 0, 0};
  vtkSmartPointer<vtkPolygon> ContourPolygon;

  // Receives every error report; the owning VTK object forwards it to its error macro.
  std::function<void(const std::string&)> ReportError;

  // Whole extraction from the hub and shroud patches, or from the volume when one is missing.
  // Returns false when it stopped with an error; the results then stay as they were.
  bool ExtractPatchProfiles(vtkDataSet* volume, int resolution, double clipRadius, vtkPolyData* hub,
    vtkPolyData* shroud);
  void SplitContour();
  void FullContourBoundingBox(double& rMin, double& rMax, double& aMin, double& aMax) const;

  // Meridional coordinates of a point.
  void Meridional(const double p[3], double& r, double& a) const;

  // Bitmap and graph operations.
  void ProjectLineToSamplingMesh(char flags, Bitmap& bitmap, u64 nx, u64 ny, std::int64_t col1,
    std::int64_t row1, std::int64_t col2, std::int64_t row2, u64& count) const;
  // Draws the meridional projection of the segment p1-p2.
  void ProjectSegmentToSamplingMesh(char flags, Bitmap& bitmap, const double p1[3], const double p2[3],
    double r0, double a0, double dr, double da, u64 nx, u64 ny, u64& count) const;
  u64 ProjectBoundaryToSamplingMesh(char flags, vtkPolyData* surface, Bitmap& bitmap, double r0,
    double a0, double dr, double da, u64 nx, u64 ny) const;
  u64 ProjectBoundaryToSamplingMesh(char flags, MeshBoundary& boundary, Bitmap& bitmap, double r0,
    double a0, double dr, double da, u64 nx, u64 ny) const;
  // Whether the axis may cross a face of the surface; false only when no face comes near it.
  bool MayCrossAxis(vtkPolyData* surface) const;
  bool MayCrossAxis(const MeshBoundary& boundary) const;
  static u64 GetRectNeighbours(u64 col, u64 row, u64 nx, u64 ny, u64* result);
  void plot(const char* fileName, const Bitmap& bitmap, u64 nx, u64 ny) const;
  void ConstructContourGraph(char flags, Graph& graph, const Bitmap& bitmap, u64 nx, u64 ny, bool all,
    const char* listing) const;
  void WriteGraphListing(const char* fileName, const Graph& graph) const;
  u64 GetGraphMostDistantPoint(const Graph& graph, u64 start) const;
  std::pair<int, int> GetGraphPeripheralPoints(const Graph& graph) const;
  void ShortestSubGraph(Graph& graph, int from, int to, const char* listing) const;
  void FilterSharpEdges(Graph& graph, Bitmap& bitmap, u64 nx, u64 ny) const;
  static u64 MarkContour(Bitmap& bitmap, u64 nx, u64 ny);
  bool intersectingInterfaces(const Graph& a, const std::pair<int, int>& pa, const Graph& b,
    const std::pair<int, int>& pb) const;
  void ConvertStraightGraphToContour(const Graph& graph, std::vector<NodeData>& out, double r0,
    double dr, double a0, double da, bool closed, int ref) const;

  // Auxiliary profile builders.
  void SortContour(std::vector<NodeData>& points) const;
  void ExtractContour(vtkPolyData* patch, std::vector<NodeData>& profile, double a1, double a2, int n,
    double (*choose)(double, double)) const;

  const ContourOptions& Options() const { return Opts; }

private:
  void Error(const std::string& text) const;
  bool PatchPath(vtkPolyData* hub, vtkPolyData* shroud, int resolution, double clipRadius,
    double rmin, double amin, double amax, double r0, double a0, double dr, double da, u64 nx,
    u64 ny, std::vector<NodeData>& full, std::vector<NodeData>& hubP,
    std::vector<NodeData>& shroudP);
  // Faces that the axis crosses are joined to the axis column.
  void CloseAlongAxis(char flags, vtkPolyData* surface, Bitmap& bitmap, double r0, double a0, double dr,
    double da, u64 nx, u64 ny, u64& count) const;
  bool VolumePath(MeshBoundary& boundary, int resolution, double clipRadius, double r0, double a0,
    double dr, double da, u64 nx, u64 ny, std::vector<NodeData>& full);

  ContourOptions Opts;
};

double MIN(double a, double b);
double MAX(double a, double b);
bool compxa(const NodeData& x, const NodeData& y);
bool compxr(const NodeData& x, const NodeData& y);
bool compxr_rev(const NodeData& x, const NodeData& y);

// The implicit cylinder of the clip-outs: |a x d|^2 - radius^2 and its gradient.
double CylinderValue(const double origin[3], const double axis[3], double radius, const double x[3]);
void CylinderGradient(const double origin[3], const double axis[3], const double x[3], double g[3]);

} // namespace meridional
