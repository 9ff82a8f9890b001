#pragma once
// Case dictionaries of class "dictionary" with default contents: controlDict, fvSchemes,
// fvSolution, snappyHexMeshDict and a blockMeshDict builder with a placement transform.
#include <array>
#include <string>
#include <vector>

#include "dictionary/CaseFiles.hpp"

namespace DUVA {

class ControlDict : public FileWithHeader
{
public:
    explicit ControlDict(const std::string& path);
    ~ControlDict() override;

    using FileWithHeader::write;
    // Always one empty line after each top-level entry.
    bool write(void* session, const std::string& directory, Format format) override;
};

class FvSchemes : public FileWithHeader
{
public:
    explicit FvSchemes(const std::string& path);
    ~FvSchemes() override;

    using FileWithHeader::write;
    // Always one empty line after each top-level entry.
    bool write(void* session, const std::string& directory, Format format) override;
};

class FvSolution : public FileWithHeader
{
public:
    explicit FvSolution(const std::string& path);
    ~FvSolution() override;

    using FileWithHeader::write;
    // Always one empty line after each top-level entry.
    bool write(void* session, const std::string& directory, Format format) override;
};

class SnappyHexMeshDict : public FileWithHeader
{
public:
    using Names = std::vector<std::string>;

    explicit SnappyHexMeshDict(const std::string& path);
    ~SnappyHexMeshDict() override;

    using FileWithHeader::write;
    // Always one empty line after each top-level entry.
    bool write(void* session, const std::string& directory, Format format) override;

    void setGeometry(const Names& names, const std::string& keySuffix, const std::string& nameSuffix);
    void setRefinementSurfaces(const Names& names, const std::string& level, const std::string& keySuffix,
                               const std::string& patchType);
    void setRefinementRegions(const Names& names, const std::string& keySuffix, const std::string& mode,
                              const std::string& key, const std::string& value);
    void addFeatures(const Names& names, const std::string& fileSuffix, const std::string& key,
                     const std::string& value);
};

class BlockMeshDict : public FileWithHeader
{
public:
    using Vector = std::array<double, 3>;
    using Matrix = std::array<std::array<double, 3>, 3>;

    explicit BlockMeshDict(const std::string& path);
    ~BlockMeshDict() override;

    using FileWithHeader::write;
    // Always one empty line after each top-level entry.
    bool write(void* session, const std::string& directory, Format format) override;

    // Each form replaces the origin and multiplies a new rotation onto the current one from the left.
    // The rotation that takes the z axis onto axis.
    void setTransform(Vector origin, Vector axis);
    // The rotation about axis by the angle with that cosine and sine.
    void setTransform(Vector origin, Vector axis, double cosine, double sine);
    // Angles in radians: about the current z axis, the current y axis, then the new z axis.
    void setTransform(Vector origin, double a1, double a2, double a3);

    void addVertex(double x, double y, double z);
    void addHex(int v0, int v1, int v2, int v3, int v4, int v5, int v6, int v7, int nx, int ny, int nz,
                double gx, double gy, double gz);
    void addArc(int start, int end, double x, double y, double z);

    Vector origin = {0, 0, 0};
    Matrix rotation = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

private:
    Vector place(double x, double y, double z) const;
};

}  // namespace DUVA
