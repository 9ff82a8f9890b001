#include "dictionary/DefaultDictionaries.hpp"

#include <cmath>
#include <sstream>
#include <utility>

#include "util/Text.hpp"
#include "util/Vector.hpp"

namespace DUVA {

namespace {

using Vector = BlockMeshDict::Vector;

Vector column(const BlockMeshDict::Matrix& m, int j) { return {m[0][j], m[1][j], m[2][j]}; }

bool writeDefault(FileWithHeader& file, void* session, const std::string& directory, Format format)
{
    format.extraNewlines = 1;
    return file.File::write(session, directory, format);
}

void set(Item& file, const std::string& path, const std::string& value) { file.getItem(path, 0)->value = value; }

void setAll(Item& file, const std::string& prefix,
            std::initializer_list<std::pair<const char*, const char*>> entries)
{
    for (const auto& entry : entries) set(file, prefix + entry.first, entry.second);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

ControlDict::ControlDict(const std::string& path) : FileWithHeader(path, "dictionary")
{
    setAll(*this, "",
           {{"application", "unknown"}, {"startFrom", "latestTime"}, {"startTime", "0"}, {"stopAt", "endTime"},
            {"endTime", "2000"}, {"deltaT", "1"}, {"writeControl", "timeStep"}, {"writeInterval", "500"},
            {"purgeWrite", "1"}, {"writeFormat", "binary"}, {"writePrecision", "7"},
            {"writeCompression", "no"}, {"timeFormat", "general"}, {"timePrecision", "6"},
            {"runTimeModifiable", "true"}});
}
ControlDict::~ControlDict() = default;
bool ControlDict::write(void* session, const std::string& directory, Format format)
{
    return writeDefault(*this, session, directory, format);
}

FvSchemes::FvSchemes(const std::string& path) : FileWithHeader(path, "dictionary")
{
    setAll(*this, "",
           {{"ddtSchemes/default", "steadyState"}, {"gradSchemes/default", "Gauss linear"},
            {"divSchemes/default", "Gauss linear"}, {"laplacianSchemes/default", "Gauss linear corrected"},
            {"interpolationSchemes/default", "linear"}, {"snGradSchemes/default", "corrected"}});
}
FvSchemes::~FvSchemes() = default;
bool FvSchemes::write(void* session, const std::string& directory, Format format)
{
    return writeDefault(*this, session, directory, format);
}

FvSolution::FvSolution(const std::string& path) : FileWithHeader(path, "dictionary") {}
FvSolution::~FvSolution() = default;
bool FvSolution::write(void* session, const std::string& directory, Format format)
{
    return writeDefault(*this, session, directory, format);
}

// ---------------------------------------------------------------------------------------------
// SnappyHexMeshDict

SnappyHexMeshDict::SnappyHexMeshDict(const std::string& path) : FileWithHeader(path, "dictionary")
{
    setAll(*this, "", {{"castellatedMesh", "true"}, {"snap", "true"}, {"addLayers", "false"}});
    for (const char* block :
         {"geometry", "castellatedMeshControls", "snapControls", "addLayersControls", "meshQualityControls"})
        getItem(block, '/');
    setAll(*this, "", {{"debug", "0"}, {"mergeTolerance", "1e-6"}});

    setAll(*this, "castellatedMeshControls/",
           {{"maxLocalCells", "1000000"}, {"maxGlobalCells", "20000000"}, {"minRefinementCells", "0"},
            {"maxLoadUnbalance", "0.10"}, {"nCellsBetweenLevels", "1"}});
    getItem("castellatedMeshControls/features", ':');
    getItem("castellatedMeshControls/refinementSurfaces", '/');
    set(*this, "castellatedMeshControls/resolveFeatureAngle", "30");
    getItem("castellatedMeshControls/refinementRegions", '/');
    setAll(*this, "castellatedMeshControls/",
           {{"locationInMesh", "(0 0 0)"}, {"allowFreeStandingZoneFaces", "true"}});

    setAll(*this, "snapControls/",
           {{"nSmoothPatch", "3"}, {"tolerance", "2.0"}, {"nSolveIter", "30"}, {"nRelaxIter", "5"},
            {"nFeatureSnapIter", "10"}, {"implicitFeatureSnap", "true"}, {"explicitFeatureSnap", "true"},
            {"multiRegionFeatureSnap", "true"}});

    setAll(*this, "addLayersControls/",
           {{"relativeSizes", "false"}, {"expansionRatio", "1.1"}, {"finalLayerThickness", "0.3"},
            {"minThickness", "1e-7"}});
    getItem("addLayersControls/layers", '/');
    setAll(*this, "addLayersControls/",
           {{"nGrow", "0"}, {"featureAngle", "60"}, {"slipFeatureAngle", "30"}, {"nRelaxIter", "5"},
            {"nSmoothSurfaceNormals", "1"}, {"nSmoothNormals", "3"}, {"nSmoothThickness", "10"},
            {"maxFaceThicknessRatio", "0.5"}, {"maxThicknessToMedialRatio", "0.3"},
            {"minMedianAxisAngle", "90"}, {"nBufferCellsNoExtrude", "0"}, {"nLayerIter", "50"},
            {"nRelaxedIter", "20"}});

    setAll(*this, "meshQualityControls/",
           {{"maxNonOrtho", "65"}, {"maxBoundarySkewness", "20"}, {"maxInternalSkewness", "4"},
            {"maxConcave", "80"}, {"minVol", "1e-20"}, {"minTetQuality", "1e-9"}, {"minArea", "-1"},
            {"minTwist", "0.05"}, {"minDeterminant", "0.001"}, {"minFaceWeight", "0.05"},
            {"minVolRatio", "0.01"}, {"minTriangleTwist", "-1"}, {"nSmoothScale", "4"},
            {"errorReduction", "0.75"}, {"relaxed/maxNonOrtho", "75"}});
}

SnappyHexMeshDict::~SnappyHexMeshDict() = default;

bool SnappyHexMeshDict::write(void* session, const std::string& directory, Format format)
{
    return writeDefault(*this, session, directory, format);
}

void SnappyHexMeshDict::setGeometry(const Names& names, const std::string& keySuffix, const std::string& nameSuffix)
{
    for (const std::string& n : names) {
        Item* block = getItem("geometry/" + n + keySuffix, '/');
        set(*block, "type", "triSurfaceMesh");
        set(*block, "name", n + nameSuffix);
    }
}

void SnappyHexMeshDict::setRefinementSurfaces(const Names& names, const std::string& level,
                                              const std::string& keySuffix, const std::string& patchType)
{
    for (const std::string& n : names) {
        Item* block = getItem("castellatedMeshControls/refinementSurfaces/" + n + keySuffix, '/');
        set(*block, "level", level);
        set(*block, "patchInfo/type", patchType);
    }
}

void SnappyHexMeshDict::setRefinementRegions(const Names& names, const std::string& keySuffix,
                                             const std::string& mode, const std::string& key,
                                             const std::string& value)
{
    for (const std::string& n : names) {
        Item* block = getItem("castellatedMeshControls/refinementRegions/" + n + keySuffix, '/');
        set(*block, "mode", mode);
        set(*block, key, value);
    }
}

void SnappyHexMeshDict::addFeatures(const Names& names, const std::string& fileSuffix, const std::string& key,
                                    const std::string& value)
{
    Item* features = getItem("castellatedMeshControls/features", ':');
    for (const std::string& n : names) {
        Item* block = features->appendItem(new Block(""));
        set(*block, "file", "\"" + n + fileSuffix + "\"");
        set(*block, key, value);
    }
}

// ---------------------------------------------------------------------------------------------
// BlockMeshDict

BlockMeshDict::BlockMeshDict(const std::string& path) : FileWithHeader(path, "dictionary")
{
    appendItem(new Item("scale", "1"));
    for (const char* list : {"vertices", "blocks", "edges", "boundary"}) appendItem(new List(list));
}

BlockMeshDict::~BlockMeshDict() = default;

bool BlockMeshDict::write(void* session, const std::string& directory, Format format)
{
    return writeDefault(*this, session, directory, format);
}

void BlockMeshDict::setTransform(Vector newOrigin, Vector axis)
{
    origin = newOrigin;
    rotation = cylindricalRotationMatrix(axis) * rotation;
}

void BlockMeshDict::setTransform(Vector newOrigin, Vector axis, double cosine, double sine)
{
    origin = newOrigin;
    rotation = rotationMatrix(axis, cosine, sine) * rotation;
}

void BlockMeshDict::setTransform(Vector newOrigin, double a1, double a2, double a3)
{
    setTransform(newOrigin, column(rotation, 2), std::cos(a1), std::sin(a1));
    setTransform(newOrigin, column(rotation, 1), std::cos(a2), std::sin(a2));
    setTransform(newOrigin, column(rotation, 2), std::cos(a3), std::sin(a3));
}

BlockMeshDict::Vector BlockMeshDict::place(double x, double y, double z) const
{
    return origin + rotation * Vector{x, y, z};
}

void BlockMeshDict::addVertex(double x, double y, double z)
{
    getItem("vertices", 0)->appendItem(new Item("", ofvec(place(x, y, z))));
}

void BlockMeshDict::addHex(int v0, int v1, int v2, int v3, int v4, int v5, int v6, int v7, int nx, int ny,
                           int nz, double gx, double gy, double gz)
{
    std::ostringstream out;
    out << "hex (" << v0 << ' ' << v1 << ' ' << v2 << ' ' << v3 << ' ' << v4 << ' ' << v5 << ' ' << v6 << ' '
        << v7 << ") (" << nx << ' ' << ny << ' ' << nz << ") simpleGrading (" << gx << ' ' << gy << ' ' << gz
        << ')';
    getItem("blocks", 0)->appendItem(new Item("", out.str()));
}

void BlockMeshDict::addArc(int start, int end, double x, double y, double z)
{
    getItem("edges", 0)->appendItem(new Item("", format("arc %d %d ", start, end) + ofvec(place(x, y, z))));
}

}  // namespace DUVA
