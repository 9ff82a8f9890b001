#pragma once
// Fluent ".msh" meshes (ascii and binary sections): the whole file, mapped into memory, is parsed
// into sections first, then every selected cell zone becomes a region with its own points, faces
// in OpenFOAM order and one patch per bounding face zone.
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "mesh/RegionMesh.hpp"

namespace DUVA {

class FluentMSHFile : virtual public RegionMesh
{
public:
    // The text being parsed: the bytes from at to end. In a mapped file, released is where the
    // pages not yet given back to the system start (null in other buffers).
    struct Buffer
    {
        const char* at = nullptr;
        const char* end = nullptr;
        const char* released = nullptr;
    };

    // A parenthesised list as read: tokens and nested lists, in three parallel vectors.
    class TokenList
    {
    public:
        // Lists nest at most this deep: a file may nest them without end, a reader may not.
        static constexpr int maxDepth = 256;

        TokenList() = default;
        TokenList(const TokenList&) = default;
        TokenList(TokenList&&) noexcept = default;
        TokenList& operator=(const TokenList&) = default;
        TokenList& operator=(TokenList&&) noexcept = default;
        virtual ~TokenList() = default;
        // True when the list was closed by ")".
        virtual bool read(void* session, Buffer& in, int flags);

        size_t size() const { return types.size(); }
        int type(size_t i) const;
        const std::string& token(size_t i) const;
        const TokenList& list(size_t i) const;

        // Hexadecimal integer / floating-point number; true when the whole text was used.
        static bool convert(const std::string& text, int& value);
        static bool convert(const std::string& text, double& value);
        void addTokenIfNotEmpty(std::string& pending);
        // Next white-space or ")" delimited word as a hexadecimal integer; last is the character
        // that ended it.
        static bool readNext(Buffer& in, int& last, int& value);

        std::vector<std::int32_t> types;
        std::vector<std::string> tokens;
        std::vector<TokenList> lists;

    private:
        // 1 closed by ")", 0 the file ended first, -1 nested deeper than maxDepth (reported).
        int readList(void* session, Buffer& in, int depth);
    };

    class Section : public TokenList
    {
    };

    class DimensionSection : public Section
    {
    public:
        bool read(void* session, Buffer& in, int flags) override;
        std::int32_t dimension = 0;
    };

    class NodesSection : public Section
    {
    public:
        NodesSection(int series, int dimension);
        bool read(void* session, Buffer& in, int flags) override;
        std::int32_t zoneId = 0, firstIndex = 0, lastIndex = 0, type = 0, dimension = 0;
        std::vector<Point> coordinates;
        std::uint64_t elementSize;
        std::int32_t defaultDimension;
    };

    class CellsSection : public Section
    {
    public:
        explicit CellsSection(int series);
        bool read(void* session, Buffer& in, int flags) override;
        std::int32_t zoneId = 0, firstIndex = 0, lastIndex = 0, type = 0, elementType = 0;
        std::uint64_t elementSize;
    };

    // The node lists of faces, one after the other in one array.
    class FaceNodes
    {
    public:
        size_t size() const { return start.size() - 1; }
        const std::int32_t* begin(size_t k) const { return nodes.data() + start[k]; }
        const std::int32_t* end(size_t k) const { return nodes.data() + start[k + 1]; }
        std::vector<std::int32_t> operator[](size_t k) const { return {begin(k), end(k)}; }
        void push_back(const std::int32_t* first, const std::int32_t* last)
        {
            nodes.insert(nodes.end(), first, last);
            start.push_back(nodes.size());
        }

        std::vector<std::int32_t> nodes;
        std::vector<size_t> start{0};
    };

    class FacesSection : public Section
    {
    public:
        FacesSection(int series, int dimension);
        bool read(void* session, Buffer& in, int flags) override;
        std::int32_t zoneId = 0, firstIndex = 0, lastIndex = 0, bcType = 0, faceType = 0;
        FaceNodes faceNodes;
        std::vector<std::int32_t> rightCells, leftCells;
        std::uint64_t elementSize;
        std::int32_t defaultDimension;
    };

    class PeriodicMappingSection : public Section
    {
    public:
        explicit PeriodicMappingSection(int series);
        bool read(void* session, Buffer& in, int flags) override;
        std::int32_t firstIndex = 0, lastIndex = 0, periodicZone = 0, shadowZone = 0;
        std::uint64_t elementSize;
    };

    class ZoneSection : public Section
    {
    public:
        bool read(void* session, Buffer& in, int flags) override;
        std::int32_t zoneId = 0;
        std::string zoneType, zoneName;
    };

    struct Face
    {
        std::int32_t zone = 0;
        std::vector<std::int32_t> nodes;
        std::int32_t cell0 = 0, cell1 = 0;
    };

    explicit FluentMSHFile(const std::string& name);
    ~FluentMSHFile() override;

    bool readMesh(void* session, const std::string& path, int flags) override;
    // Every cell zone (empty region name) or the one of that name.
    bool readRegionMesh(void* session, const std::string& path, const std::string& region, int flags) override;

    // Ends in .msh, any letter case; the file is not opened.
    static bool canRead(const std::string& path);
    // The next section into section (null at the end of the file).
    static bool readSection(void* session, Buffer& in, std::unique_ptr<Section>& section, int dimension, int flags);
    // The same from a seekable stream, left after the section.
    static bool readSection(void* session, std::istream& in, std::unique_ptr<Section>& section, int dimension,
                            int flags);
};

}  // namespace DUVA
