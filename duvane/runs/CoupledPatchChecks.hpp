#pragma once
// Geometric checks of a meshed case's coupled patches before the solver runs: a rotational pair's
// rotation must carry one side onto the other, and the two sides of an interface between
// components must span the same radii and axial positions.
#include <array>
#include <string>
#include <vector>

class NYRAInputfile;

namespace DUVA {
class RegionMesh;
}

namespace coupledpatches {

using vec = std::array<double, 3>;

// The faces of one patch: centres, areas and the largest centre-to-vertex distance of each, and the
// vertices of each face.
struct PatchFaces
{
    std::string name;
    std::vector<vec> centres;
    std::vector<double> areas;
    vec areaSum{0, 0, 0};  // sum of the faces' area vectors
    std::vector<double> reach;
    std::vector<std::vector<vec>> vertices;
};

// The faces of the named patch of region 0; empty when the mesh has no such patch.
PatchFaces patchFaces(const DUVA::RegionMesh& mesh, const std::string& name);

// Faces of `from` that the rotation (degrees, right hand about axis through centre) leaves apart
// from `to`: the rotated face overlaps no face of `to`, as their centre distance exceeds the sum of
// both faces' reach. distance receives the largest such gap beyond the reach among a sample of them.
int facesOffPartner(const PatchFaces& from, const PatchFaces& to, const vec& axis, const vec& centre, double angle,
                    double& distance);

// The relative mismatch of the two sides' area vectors once `to` is turned back onto `from` by the
// rotation of either sign, the smaller of the two: what the solver reports as a cyclic pair's area
// error.
double areaError(const PatchFaces& from, const PatchFaces& to, const vec& axis, double angle);

// How far a rotational pair's area vectors may differ, by the sides' own resolution: a difference
// e is what a turn of e radians makes, which moves the sides' outermost points (radius `radius` from
// the axis) by radius * e. It passes while that stays within half the sides' mean face size
// (`faceSize`, the coarser side's square root of area per face); never below the solver's match
// tolerance nor below the largest face's share of the side's area (what snapping may take off one
// edge face).
struct AreaTolerance
{
    double tolerance = 0;
    double radius = 0;
    double faceSize = 0;
};
AreaTolerance areaTolerance(const PatchFaces& from, const PatchFaces& to, const vec& axis, const vec& centre,
                            double matchTolerance);

// Radial and axial range of a patch about an axis, and the size (square root of the area) of the
// faces holding each end: [0] lowest radius, [1] highest radius, [2] lowest, [3] highest axial position.
struct Span
{
    std::array<double, 4> end{};
    std::array<double, 4> faceSize{};
};
Span spanOf(const PatchFaces& patch, const vec& axis, const vec& origin);

// The first end (0..3, as in Span) where the two sides differ by more than half the larger size of
// the faces that hold it; -1 when they agree.
int mismatchedEnd(const Span& a, const Span& b);

// Every rotational cyclic pair of the case's boundary file and every interface of the setup,
// checked on the case's mesh; each failure is an error naming the pair. False on any failure or
// when the mesh cannot be read.
bool checkCoupledPatches(void* session, const NYRAInputfile& setup, const std::string& caseDir);

}  // namespace coupledpatches
