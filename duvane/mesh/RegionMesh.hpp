#pragma once
// The in-memory mesh of the mesh formats: per region the points, faces, owner and neighbour cells,
// boundary patches as face ranges, cell zones and result fields, in the layout of an OpenFOAM
// polyMesh. Every format class derives from it virtually, so a converter can join a reader and a
// writer over one mesh. It is a case file: writing the case writes it as a polyMesh.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "dictionary/CaseFiles.hpp"
#include "mesh/GeometryExtents.hpp"

namespace DUVA {

class RegionMesh : public File
{
public:
    using Point = std::array<double, 3>;

    struct Region
    {
        std::string group;  // the format's filing of the region ("fluid", a CGNS group); may be empty
        std::string name;   // sub-directory of constant/ in an OpenFOAM case; empty for a single region
    };

    struct Patch
    {
        Point axis{0, 0, 1};    // rotation axis of the patch's frame, read only by getExtents
        Point origin{0, 0, 0};  // a point on that axis
        std::string name;
        std::int32_t startFace = 0;
        std::int32_t nFaces = 0;
    };

    struct Zone
    {
        std::string name;
        std::vector<std::int32_t> cells;
    };

    // Marker compared by identity: this very list selects every patch in getExtents.
    static const std::vector<std::string> AllPatches;

    explicit RegionMesh(const std::string& name);
    ~RegionMesh() override;

    using File::write;
    // Writes the mesh as an OpenFOAM polyMesh below dir.
    bool write(void* session, const std::string& dir, Format format) override;

    // Reads a whole mesh file or case; flags are the reader's own.
    virtual bool readMesh(void* session, const std::string& path, int flags) = 0;
    // Reads one region and appends it.
    virtual bool readRegionMesh(void* session, const std::string& path, const std::string& region, int flags) = 0;
    // Writes the mesh in the format's own file; the base writes nothing.
    virtual bool writeMesh(void* session, const std::string& path, Format format);

    // Extents of the selected patches of region (-1: every region) in the frame turned by the
    // Euler angles (degrees). A later patch of a name replaces an earlier one.
    GeometryExtents getExtents(int region, double angle1, double angle2, double angle3,
                               const std::vector<std::string>& patchNames) const;
    // Counts one vertex into e: rotated coordinates, axial position and radius about axis.
    static void processPoint(simpleGeometryExtents& e, const Point& axis, const Point& origin, const Point& e1,
                             const Point& e2, const Point& e3, Point point);
    // out = the union of a and b; out may be a or b.
    static void combineExtents(const simpleGeometryExtents& a, const simpleGeometryExtents& b,
                               simpleGeometryExtents& out);

    // Starts a new last region with empty entries in every per-region member a reader fills.
    void appendRegion(const Region& region);
    // Drops every region and its data.
    void clearRegions();

    std::vector<Region> regions;
    std::vector<std::vector<Point>> points;
    std::vector<std::vector<std::vector<std::int32_t>>> faces;
    std::vector<std::vector<std::int32_t>> owner;
    std::vector<std::vector<std::int32_t>> neighbour;
    std::vector<std::vector<Patch>> patches;
    std::vector<std::vector<Zone>> zones;
    std::vector<std::map<std::string, std::vector<double>>> cellScalarFields;
    std::vector<std::map<std::string, std::vector<Point>>> cellVectorFields;
    std::vector<std::map<std::string, std::vector<Point>>> pointVectorFields;
};

// Area vector of the triangle a, b, c: half the cross product of its edges from a.
RegionMesh::Point triSurface(const RegionMesh::Point& a, const RegionMesh::Point& b, const RegionMesh::Point& c);

// Reports the dimensions of component N as information: the combined ranges, then each patch's.
void reportExtents(void* session, int component, const GeometryExtents& extents);

}  // namespace DUVA
