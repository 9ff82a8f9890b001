#pragma once
// A mesh reader and a mesh writer over one shared region mesh: what the reader side reads, the
// writer side writes, without a copy.
#include <string>

#include "mesh/RegionMesh.hpp"

namespace DUVA {

template <class Reader, class Writer>
class meshConvertor : virtual public Reader, virtual public Writer
{
public:
    meshConvertor() : RegionMesh(""), Reader(""), Writer("") {}
    ~meshConvertor() override = default;

    bool readMesh(void* session, const std::string& path, int flags) override
    {
        return Reader::readMesh(session, path, flags);
    }
    bool readRegionMesh(void* session, const std::string& path, const std::string& region, int flags) override
    {
        return Reader::readRegionMesh(session, path, region, flags);
    }
    bool writeMesh(void* session, const std::string& path, Format format) override
    {
        return Writer::writeMesh(session, path, format);
    }
};

}  // namespace DUVA
