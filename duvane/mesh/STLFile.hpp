#pragma once
// STL surfaces: one file or every STL file of a directory, ascii or binary, plain or gzip, read
// into one region whose patches are the ascii solids and the binary files; written back as ascii.
#include <istream>
#include <string>
#include <vector>

#include "mesh/RegionMesh.hpp"

namespace DUVA {

class STLSurface : public virtual RegionMesh
{
public:
    // name: the case-relative file the surface is written to.
    explicit STLSurface(const std::string& name);
    ~STLSurface() override;

    // Reads a file, or the files of a directory whose name stems are selected; flags are not used.
    bool readMesh(void* session, const std::string& path, int flags) override;
    // The whole path into region 0, whatever the region name.
    bool readRegionMesh(void* session, const std::string& path, const std::string& region, int flags) override;
    using RegionMesh::write;
    // Region 0 as one ascii STL file, one solid per patch.
    bool write(void* session, const std::string& dir, Format format) override;

    bool readFileA(void* session, const std::string& path, const std::string& name, std::istream& in);
    bool readFileB(void* session, const std::string& path, const std::string& name, std::istream& in);

    // Name stems of the files to take from a directory; empty takes every STL file.
    std::vector<std::string> selectedPatches;
};

}  // namespace DUVA
