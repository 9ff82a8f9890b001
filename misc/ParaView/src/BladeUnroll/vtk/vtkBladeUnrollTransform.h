// Maps a point of a rotor passage to (angle, relative along position, relative span).
#ifndef vtkBladeUnrollTransform_h
#define vtkBladeUnrollTransform_h

#include "vtkBladeUnrollModule.h"
#include <vtkAbstractTransform.h>
#include <vtkSmartPointer.h>

#include <cstddef>
#include <cstdint>

#ifndef __VTK_WRAP__
#include "MeridionalContour.hpp"
#include <vector>
#endif

class vtkAlgorithm;
#include "vtkBladeUnrollContour.h" // for the smart pointer member
class vtkDataArray;
class vtkDataSet;
class vtkPolyData;

class VTKBLADEUNROLL_EXPORT vtkBladeUnrollTransform : public vtkAbstractTransform
{
public:
  static vtkBladeUnrollTransform* New();
  vtkTypeMacro(vtkBladeUnrollTransform, vtkAbstractTransform);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  // Progress of a point transform, written by the owning filter.
  vtkAlgorithm* ProgressOwner = nullptr;
  double ProgressStart = 0;
  double ProgressEnd = 1;
  std::uint64_t ProgressCount = 0;
  std::uint64_t ProgressTotal = 0;

  vtkSetVector3Macro(Origin, double);
  vtkGetVector3Macro(Origin, double);
  vtkSetVector3Macro(Axis, double);
  vtkGetVector3Macro(Axis, double);
  vtkSetVector3Macro(Break, double);
  vtkGetVector3Macro(Break, double);
  vtkSetMacro(MaxIter, int);
  vtkGetMacro(MaxIter, int);
  vtkSetMacro(DebugOutput, int);
  vtkGetMacro(DebugOutput, int);
  vtkSetMacro(ClipIsHub, int);
  vtkGetMacro(ClipIsHub, int);
  vtkSetMacro(SnapExternalPoints, int);
  vtkGetMacro(SnapExternalPoints, int);
  vtkSetMacro(ExtensionPoints, int);
  vtkGetMacro(ExtensionPoints, int);
  vtkSetMacro(Tolerance, double);
  vtkGetMacro(Tolerance, double);
  vtkSetMacro(Normalize, int);
  vtkGetMacro(Normalize, int);

  // Copies vectors and normals unchanged; the points are mapped.
  virtual void TransformPointsNormalsVectors(vtkPoints* inPts, vtkPoints* outPts, vtkDataArray* inNms,
    vtkDataArray* outNms, vtkDataArray* inVrs, vtkDataArray* outVrs);
  using vtkAbstractTransform::TransformPointsNormalsVectors;

  // Picks the first coordinate direction nearly perpendicular to the axis as break.
  void SetBreakDirection();

  // Finds the hub and shroud profiles; returns 0 when the extraction stopped with an error.
  int ExtractPatchProfiles(vtkDataSet* volume, vtkPolyData* hub, vtkPolyData* shroud, int resolution, double clipRadius);

  vtkBladeUnrollContour* GetContour() { return this->Contour; }

  // The point transform with another search tolerance; changes no setting.
  void MapPoint(const double in[3], double out[3], double tolerance) const;

  // Tabulates the crossbars of the first bisection steps for the current profiles, so that mapping
  // many points does not search the profiles again for them; the results are the same. Call again
  // (or release) after the profiles change.
  void PrepareCrossbars();
  void ReleaseCrossbars();

  void Inverse() override;
  void TransformPoints(vtkPoints* inPts, vtkPoints* outPts) override;
  vtkAbstractTransform* MakeTransform() override;

  void InternalTransformPoint(const float in[3], float out[3]) override;
  void InternalTransformPoint(const double in[3], double out[3]) override;
  void InternalTransformDerivative(const float in[3], float out[3], float derivative[3][3]) override;
  void InternalTransformDerivative(const double in[3], double out[3], double derivative[3][3]) override;

#ifndef __VTK_WRAP__
  // Maps count points given as x, y, z triples to out, each exactly as MapPoint maps it; the
  // searches of several points run side by side.
  void MapPoints(const double* in, double* out, std::size_t count, double tolerance) const;
  // Crossbar through (r, a) by bisection on the relative along position.
  void FindCrossbar(double r, double a, double& hr, double& ha, double& sr, double& sa, double& t,
    double tolerance, int maxIter) const;
  // Whether (r, a) lies inside the closed meridional contour.
  bool InsideContour(double r, double a) const;
  // Crossbar of a point outside the contour, by the linear extensions of hub and shroud.
  void ExtendedCrossbar(double r, double a, double& hr, double& ha, double& sr, double& sa, double& t) const;
  // Point of a profile at arc length x (radial, axial); returns the first node of its segment.
  std::size_t InterpolatePolyLine(const std::vector<meridional::NodeData>& profile, double x, double& r, double& a) const;
  // Foot point (radial, axial) and arc position of the nearest profile point; returns the squared distance.
  double NearestPointOfPolyLine(const std::vector<meridional::NodeData>& profile, double r, double a, double& fr,
    double& fa, double& s) const;
  // Winding test on the first two coordinates of count points given as x, y, z triples.
  bool PointInPolygonW(double x, double y, const double* points, int count) const;
#endif

protected:
  vtkBladeUnrollTransform();
  ~vtkBladeUnrollTransform() override;

  void AdvanceProgress(std::uint64_t pointsOfCall);

  int DebugOutput = 1;
  int ClipIsHub = 1;
  double Origin[3] = {0, 0, 0};
  double Axis[3] = {0, 0, 1};
  double Break[3] = {1, 0, 0};
  double Tolerance = 1e-5;
  int MaxIter = 100;
  int SnapExternalPoints = 1;
  int ExtensionPoints = 1;
  int Normalize = 1;
  vtkSmartPointer<vtkBladeUnrollContour> Contour;

#ifndef __VTK_WRAP__
  // Hub and shroud points and crossbar length at t = m / 2^CrossbarLevels, m = 0 .. 2^CrossbarLevels.
  struct Crossbar
  {
    double hr, ha, sr, sa, len;
    double l2;      // len squared
    double sideRef; // side of the shroud's first node
    std::size_t hub, shroud; // segments of the hub and shroud points
    // Pair of single hub and shroud segments between this and the next entry, -1 for none.
    int pair;
  };
  // Lengths at both ends, their differences and the nodes at both ends of a hub segment (first
  // of each two) and a shroud segment (second).
  struct alignas(16) SegmentPair
  {
    double l0[2], l1[2], span[2], a0[2], r0[2], a1[2], r1[2];
  };
  std::vector<SegmentPair> CrossbarPairs;
  static constexpr int CrossbarLevels = 16;
  std::vector<Crossbar> Crossbars;
  // The profiles the table was made for.
  const void* CrossbarHub = nullptr;
  const void* CrossbarShroud = nullptr;
  std::size_t CrossbarHubSize = 0, CrossbarShroudSize = 0;
  double CrossbarHubLength = 0, CrossbarShroudLength = 0;
  const Crossbar* CrossbarTable() const;
  // Radial and axial position of a point; its angle goes to angle.
  void Cylindrical(const double in[3], double& r, double& a, double& angle) const;
  // Relative along position and span of a point from its crossbar.
  void FromCrossbar(double r, double a, double hr, double ha, double sr, double sa, double t, double out[3]) const;
  // FindCrossbar past the levels of the table for count <= SearchLanes points side by side, from
  // their intervals of the relative along position there.
  static constexpr int SearchLanes = 8;
  void FindCrossbars(const Crossbar* table, int count, const double* lo, const double* hi, const double* r,
    const double* a, double* hr, double* ha, double* sr, double* sa, double* t, double tolerance, int maxIter) const;
#endif

private:
  vtkBladeUnrollTransform(const vtkBladeUnrollTransform&) = delete;
  void operator=(const vtkBladeUnrollTransform&) = delete;
};

#endif
