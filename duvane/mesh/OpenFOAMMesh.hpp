#pragma once
// OpenFOAM case directories as region meshes: the polyMesh of every region (ASCII or binary, each
// file optionally gzip-compressed) and the volume fields of a time directory.
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "mesh/RegionMesh.hpp"

namespace DUVA {

class OpenFOAMMesh : virtual public RegionMesh
{
public:
    // The parsed FoamFile block of a file.
    struct OpenFOAMHeader
    {
        double version = 0;
        bool binary = false;
        std::string class_;  // "class" is a keyword
        std::string location;
        std::string object;
    };

    explicit OpenFOAMMesh(const std::string& name);
    ~OpenFOAMMesh() override;

    // Every region of constant/regionProperties, or the single unnamed region.
    bool readMesh(void* session, const std::string& path, int flags) override;
    // Appends the region and reads constant/<region>/polyMesh; flags & 0xF reads the volume mesh,
    // otherwise only points and boundary faces.
    bool readRegionMesh(void* session, const std::string& path, const std::string& region, int flags) override;
    // The polyMesh writer with path as the directory.
    bool writeMesh(void* session, const std::string& path, Format format) override;

    // True for an existing directory.
    static bool canRead(const std::string& path);

    // Fields of one time directory into region: every volScalarField and volVectorField file, and
    // polyMesh/points of a moving mesh. True when the directory holds at least one file.
    bool readFields(void* session, const std::string& dir, int region);
    bool readField(void* session, const std::string& path, int cells);
    bool readScalarFieldA(void* session, std::istream& in, const std::string& field, int cells);
    bool readScalarFieldB(void* session, std::istream& in, const std::string& field, int cells);
    bool readVectorFieldA(void* session, std::istream& in, const std::string& field, int cells);
    bool readVectorFieldB(void* session, std::istream& in, const std::string& field, int cells);

    static bool readHeader(void* session, std::istream& in, OpenFOAMHeader& header);
    // file names the list in messages.
    static bool readPointList(void* session, std::istream& in, std::vector<Point>& points,
                              const std::string& file = "points");
    static bool readLabelList(void* session, std::istream& in, std::vector<std::int32_t>& labels);
    static bool readFacesList(void* session, std::istream& in, std::vector<Patch>& patches,
                              std::vector<std::vector<std::int32_t>>& faces, int flags);
    static bool readZonesList(void* session, std::istream& in, std::vector<Zone>& zones);

    static bool readPointListA(void* session, std::istream& in, std::vector<Point>& points, const std::string& file);
    static bool readPointListB(void* session, std::istream& in, std::vector<Point>& points, const std::string& file);
    static bool readLabelListA(void* session, std::istream& in, std::vector<std::int32_t>& labels);
    static bool readLabelListB(void* session, std::istream& in, std::vector<std::int32_t>& labels);
    static bool readFacesListA(void* session, std::istream& in, std::vector<std::vector<std::int32_t>>& faces,
                               std::int32_t first, std::int32_t end);
    static bool readFacesListB(void* session, std::istream& in, std::vector<std::vector<std::int32_t>>& faces,
                               std::int32_t first, std::int32_t end);
    static bool readZonesListA(void* session, std::istream& in, std::vector<Zone>& zones);
    static bool readZonesListB(void* session, std::istream& in, std::vector<Zone>& zones);

    // The file, or "<path>.gz" through gzip when only that exists; empty when neither does.
    std::shared_ptr<std::istream> openMeshFile(void* session, const std::string& path, bool optional) const;

private:
    int fieldRegion = 0;  // the region that readFields fills
};

}  // namespace DUVA
