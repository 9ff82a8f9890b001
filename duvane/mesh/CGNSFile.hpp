#pragma once
// CGNS files as region meshes: read from unstructured (fixed-node or polyhedral) and structured
// zones; written as one base per region and one polyhedral zone per cell zone, with cell-centred
// result sets appended under their titles.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "mesh/RegionMesh.hpp"

namespace DUVA {

class CGNSFile : virtual public RegionMesh
{
public:
    // Face key (point indices rotated to the smallest first) -> (owner cell, other side): cells
    // 1-based, 0 for none; the other side a neighbour cell, or -p for patch p.
    using FaceRegistry = std::map<std::vector<std::int32_t>, std::pair<std::int32_t, std::int32_t>>;

    explicit CGNSFile(const std::string& name);
    ~CGNSFile() override;

    bool readMesh(void* session, const std::string& path, int flags) override;
    // Every zone (empty region name) or those whose fixed name equals it; true when every base was read.
    bool readRegionMesh(void* session, const std::string& path, const std::string& region, int flags) override;
    // Writes every region with its zones and patches; true when all of it was written.
    bool writeMesh(void* session, const std::string& path, Format format) override;
    // Appends the cell fields (and moved points) of the mesh as the result set title.
    bool writeFields(void* session, const std::string& path, const std::string& title) const;
    bool addPointerToZoneIterativeData(void* session, int file, const std::string& node, const std::string& array,
                                       const std::string& entry) const;

    // True when the CGNS library recognises the file.
    static bool canRead(const std::string& path);
    // A name ending in ".cgns", letter case free: the user means a CGNS file, whatever it holds.
    static bool hasCGNSName(const std::string& path);
    static std::string fileTypeString(int type);
    // Every character other than an ASCII letter, a digit or "-" becomes "_".
    static std::string fixName(std::string name);
    static int elementOrder(int type);
    static int elementDimension(int type);

    bool readBase(void* session, const std::string& region, int flags, int file, int base);
    bool readZone(void* session, const std::string& region, int flags, int file, int base, const std::string& baseName,
                  int physDim, int zone);
    bool readGrid(void* session, int file, int base, int zone, int indexDim, const std::int32_t* sizes);
    bool readBoundary(void* session, int file, int base, int zone, int indexDim, const std::int32_t* sizes);

    bool readSection(void* session, int flags, int file, int base, int zone, int section, FaceRegistry& registry,
                     int& cells, int& patchCount);
    bool readSectionFixed(void* session, int flags, int file, int base, int zone, int section, FaceRegistry& registry,
                          int& cells, int& patchCount, const std::string& name, int type, std::int32_t first,
                          std::int32_t last, int parentFlag);
    bool readSectionPoly(void* session, int flags, int file, int base, int zone, int section, FaceRegistry& registry,
                         int& cells, int& patchCount, const std::string& name, int type, std::int32_t first,
                         std::int32_t last, int parentFlag);
    bool appendFace(void* session, const std::vector<std::int32_t>& key, const std::vector<std::int32_t>& reversedKey,
                    int element, int face, int dimension, int patch, int cell, const std::string& section,
                    FaceRegistry& registry);
    // The registry into the last region's faces, owner, neighbour and patch ranges.
    void assembleFaces(const FaceRegistry& registry);

    // Per region, per zone, per region face / point: its number in the zone, -1 outside.
    std::vector<std::vector<std::vector<std::int32_t>>> zoneFaceNumbers;
    std::vector<std::vector<std::vector<std::int32_t>>> zonePointNumbers;

private:
    // Base and zone names as written: at most 32 characters, unique within their parent.
    std::vector<std::string> baseNames;
    std::vector<std::vector<std::string>> zoneNames;
};

}  // namespace DUVA
