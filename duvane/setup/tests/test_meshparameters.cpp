#include <gtest/gtest.h>

#include <memory>

#include "SetupFixture.hpp"

using DUVA::Inputfile;
using DUVA::NYRAFile;
using Log = Inputfile::Log;
using vec3 = NYRAFile::vec3;
using setuptest::Model;
using setuptest::NoDefaults;

namespace {

// A model holding text with its per-component lists sized to n, as the reading sequence leaves them.
std::unique_ptr<Model> modelOf(const std::string& text, int n)
{
    NoDefaults none;
    auto model = std::make_unique<Model>();
    model->readTokensFromString(text);
    model->components.resize(n);
    model->castellatedMeshParameters.resize(n);
    model->snapMeshParameters.resize(n);
    model->layerMeshParameters.resize(n);
    model->meshQualityParameters.resize(n);
    return model;
}

Log readAll(NYRAFile& model, int c)
{
    Log log;
    model.readRefinementRegions(log, c);
    model.readCastellatedMeshParameters(log, c);
    model.readSnapMeshParameters(log, c);
    model.readLayerMeshParameters(log, c);
    model.readMeshQualityParameters(log, c);
    return log;
}

}  // namespace

TEST(MeshParameters, DefaultsAndGivenValuesOfEveryKeyword)
{
    // Component 2 gives every keyword; component 1 gives none.
    const std::string text = R"(
2_castellatedMesh no
2_castellate-maxGlobalCells 11
2_castellate-maxLocalCells 12
2_castellate-minRefinementCells 13
2_castellate-maxLoadUnbalance 0.14
2_castellate-nCellsBetweenLevels 15
2_castellate-featureEdgesLevel 16
2_castellate-resolveFeatureAngle 17
2_castellate-defaultRefinement 2 3
2_snap off
2_snap-nSmoothPatch 21
2_snap-tolerance 2.2
2_snap-nSolveIter 23
2_snap-nRelaxIter 24
2_snap-nFeatureSnapIter 25
2_snap-implicitFeatureSnap false
2_snap-explicitFeatureSnap 0
2_snap-multiRegionFeatureSnap no
2_addLayers yes
2_layers-relativeSizes no
2_layers-expansionRatio 1.3
2_layers-thicknessOf wholeBoundaryLayer
2_layers-thickness 0.7
2_layers-minThickness 0.01
2_layers-nGrow 31
2_featureAngle 32
2_layers-nRelaxIter 33
2_layers-nSmoothSurfaceNormals 34
2_layers-nSmoothNormals 35
2_layers-nSmoothThickness 36
2_layers-maxFaceThicknessRatio 0.37
2_layers-maxThicknessToMedialRatio 0.38
2_layers-minMedialAxisAngle 39
2_layers-nBufferCellsNoExtrude 40
2_layers-nLayerIter 41
2_layers-defaultWall-nSurfaceLayers 42
2_quality-maxNonOrtho 51
2_quality-maxBoundarySkewness 52
2_quality-maxInternalSkewness 53
2_quality-maxConcave 54
2_quality-minVol 55
2_quality-minTetQuality 56
2_quality-minArea 57
2_quality-minTwist 58
2_quality-minDeterminant 59
2_quality-minFaceWeight 60
2_quality-minVolRatio 61
2_quality-minTriangleTwist 62
2_quality-nSmoothScale 63
2_quality-errorReduction 64
)";
    auto model = modelOf(text, 2);
    EXPECT_TRUE(readAll(*model, 0).empty());
    EXPECT_TRUE(readAll(*model, 1).empty());

    struct Field
    {
        const char* name;
        double (*get)(const NYRAFile&, int);
        double byDefault, given;
    };
#define FIELD(list, member, d, g) {#member, [](const NYRAFile& m, int c) { return double(m.list[c].member); }, d, g}
    const Field fields[] = {
        FIELD(castellatedMeshParameters, castellatedMesh, 1, 0),
        FIELD(castellatedMeshParameters, maxGlobalCells, 10000000, 11),
        FIELD(castellatedMeshParameters, maxLocalCells, 10000000, 12),
        FIELD(castellatedMeshParameters, minRefinementCells, 10, 13),
        FIELD(castellatedMeshParameters, maxLoadUnbalance, 0.1, 0.14),
        FIELD(castellatedMeshParameters, nCellsBetweenLevels, 1, 15),
        FIELD(castellatedMeshParameters, featureEdgesLevel, 0, 16),
        FIELD(castellatedMeshParameters, resolveFeatureAngle, 30, 17),
        FIELD(castellatedMeshParameters, defaultRefinement[0], -1, 2),
        FIELD(castellatedMeshParameters, defaultRefinement[1], -1, 3),
        FIELD(snapMeshParameters, snap, 1, 0),
        FIELD(snapMeshParameters, nSmoothPatch, 3, 21),
        FIELD(snapMeshParameters, tolerance, 2.0, 2.2),
        FIELD(snapMeshParameters, nSolveIter, 30, 23),
        FIELD(snapMeshParameters, nRelaxIter, 5, 24),
        FIELD(snapMeshParameters, nFeatureSnapIter, 10, 25),
        FIELD(snapMeshParameters, implicitFeatureSnap, 1, 0),
        FIELD(snapMeshParameters, explicitFeatureSnap, 1, 0),
        FIELD(snapMeshParameters, multiRegionFeatureSnap, 1, 0),
        FIELD(components, addLayers, 0, 1),
        FIELD(components, relativeSizes, 1, 0),
        FIELD(components, expansionRatio, 1.2, 1.3),
        FIELD(components, thicknessOf, 1, 3),
        FIELD(components, layerThickness, 0.25, 0.7),
        FIELD(components, minThickness, 0.05, 0.01),
        FIELD(layerMeshParameters, nGrow, 0, 31),
        FIELD(layerMeshParameters, featureAngle, 150, 32),
        FIELD(layerMeshParameters, nRelaxIter, 25, 33),
        FIELD(layerMeshParameters, nSmoothSurfaceNormals, 10, 34),
        FIELD(layerMeshParameters, nSmoothNormals, 15, 35),
        FIELD(layerMeshParameters, nSmoothThickness, 10, 36),
        FIELD(layerMeshParameters, maxFaceThicknessRatio, 0.3, 0.37),
        FIELD(layerMeshParameters, maxThicknessToMedialRatio, 0.5, 0.38),
        FIELD(layerMeshParameters, minMedialAxisAngle, 90, 39),
        FIELD(layerMeshParameters, nBufferCellsNoExtrude, 0, 40),
        FIELD(layerMeshParameters, nLayerIter, 50, 41),
        FIELD(layerMeshParameters, defaultWallSurfaceLayers, 0, 42),
        FIELD(meshQualityParameters, maxNonOrtho, 65, 51),
        FIELD(meshQualityParameters, maxBoundarySkewness, 20, 52),
        FIELD(meshQualityParameters, maxInternalSkewness, 4, 53),
        FIELD(meshQualityParameters, maxConcave, 80, 54),
        FIELD(meshQualityParameters, minVol, 1e-16, 55),
        FIELD(meshQualityParameters, minTetQuality, -1e30, 56),
        FIELD(meshQualityParameters, minArea, 1e-13, 57),
        FIELD(meshQualityParameters, minTwist, 0.02, 58),
        FIELD(meshQualityParameters, minDeterminant, 0.001, 59),
        FIELD(meshQualityParameters, minFaceWeight, 0.02, 60),
        FIELD(meshQualityParameters, minVolRatio, 0.01, 61),
        FIELD(meshQualityParameters, minTriangleTwist, -1, 62),
        FIELD(meshQualityParameters, nSmoothScale, 4, 63),
        FIELD(meshQualityParameters, errorReduction, 0.75, 64),
    };
#undef FIELD
    for (const Field& f : fields) {
        EXPECT_DOUBLE_EQ(f.get(*model, 0), f.byDefault) << f.name;
        EXPECT_DOUBLE_EQ(f.get(*model, 1), f.given) << f.name;
    }
    EXPECT_EQ(model->components[0].numberOfRefinementRegions, 0);
    EXPECT_TRUE(model->components[0].refinementRegions.empty());
}

TEST(MeshParameters, KeywordPatternsAndEmptyValueLists)
{
    // A pattern serves every component; a keyword without values keeps the field.
    auto model = modelOf("([0-9]+)_snap-nSolveIter 7\n1_castellate-maxLocalCells\n", 2);
    model->castellatedMeshParameters[0].maxLocalCells = 5;
    readAll(*model, 0);
    readAll(*model, 1);
    EXPECT_EQ(model->snapMeshParameters[0].nSolveIter, 7);
    EXPECT_EQ(model->snapMeshParameters[1].nSolveIter, 7);
    EXPECT_EQ(model->castellatedMeshParameters[0].maxLocalCells, 5);

    // A value that does not convert is the accessor's error; reading goes on.
    auto bad = modelOf("1_snap-tolerance wide\n1_snap-nSolveIter 9\n", 1);
    const Log log = readAll(*bad, 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].first, 'E');
    EXPECT_NE(log[0].second.find("1_snap-tolerance"), std::string::npos);
    EXPECT_EQ(bad->snapMeshParameters[0].nSolveIter, 9);
}

TEST(MeshParameters, LayerThicknessRule)
{
    const std::string thicknessError = "ThicknessOf has to be one of these possibilities: \"finalLayer\", "
                                       "\"firstLayer\" and \"wholeBoundaryLayer\".|LayerMeshParameters";
    struct Case
    {
        std::string text;
        int thicknessOf;
        double thickness;
        Log log;
    };
    const Case cases[] = {
        {"1_layers-finalLayerThickness 0.004\n1_layers-thicknessOf firstLayer\n1_layers-thickness 0.5\n", 1, 0.004,
         {}},
        {"1_layers-finalLayerThickness 0.004\n1_layers-thicknessOf total\n", 1, 0.004, {}},
        {"1_layers-thicknessOf firstLayer\n", 2, 0.25, {}},
        {"1_layers-finalLayerThickness 0\n1_layers-thicknessOf firstLayer\n1_layers-thickness 0.1\n", 2, 0.1, {}},
        {"1_layers-thicknessOf wholeBoundaryLayer\n1_layers-thickness 0.3\n", 3, 0.3, {}},
        {"1_layers-thicknessOf finalLayer\n", 1, 0.25, {}},
        // An unknown choice keeps the earlier value and still reads the thickness.
        {"1_layers-thicknessOf total\n1_layers-thickness 0.3\n", 7, 0.3, {{'E', thicknessError}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto model = modelOf(c.text, 1);
        model->components[0].thicknessOf = 7;
        Log log;
        model->readLayerMeshParameters(log, 0);
        EXPECT_EQ(model->components[0].thicknessOf, c.thicknessOf);
        EXPECT_DOUBLE_EQ(model->components[0].layerThickness, c.thickness);
        EXPECT_EQ(log, c.log);
    }
}

TEST(RefinementRegions, ShapesModesAndTheirDefaults)
{
    const std::string text = R"(
2_numberOfRefinementRegions 3
2_refinementRegion-1_type sphere
2_refinementRegion-1_sphere-centre 1 2 3
2_refinementRegion-1_sphere-radius 0.5
2_refinementRegion-1_level 3
2_refinementRegion-1_mode outside
2_refinementRegion-2_sphere-radius 2
2_refinementRegion-3_type cylinder
2_refinementRegion-3_cylinder-point2 0 0 4
2_refinementRegion-3_mode inside
)";
    auto model = modelOf(text, 2);
    Log log;
    model->readRefinementRegions(log, 1);
    EXPECT_TRUE(log.empty());
    const auto& regions = model->components[1].refinementRegions;
    ASSERT_EQ(regions.size(), 3u);
    EXPECT_EQ(regions[0].type, 2);
    EXPECT_EQ(regions[0].sphereCentre, (vec3{1, 2, 3}));
    EXPECT_DOUBLE_EQ(regions[0].radius, 0.5);
    EXPECT_EQ(regions[0].level, 3);
    EXPECT_EQ(regions[0].mode, 2);
    // Region 2 repeats region 1's shape and mode.
    EXPECT_EQ(regions[1].type, 2);
    EXPECT_EQ(regions[1].sphereCentre, (vec3{0, 0, 0}));
    EXPECT_DOUBLE_EQ(regions[1].radius, 2);
    EXPECT_EQ(regions[1].level, 1);
    EXPECT_EQ(regions[1].mode, 2);
    EXPECT_EQ(regions[2].type, 3);
    EXPECT_EQ(regions[2].point1, (vec3{0, 0, 0}));
    EXPECT_EQ(regions[2].point2, (vec3{0, 0, 4}));
    EXPECT_DOUBLE_EQ(regions[2].radius, 1);
    EXPECT_EQ(regions[2].mode, 1);
    EXPECT_EQ(regions[2].boxMax, (vec3{0, 0, 0}));  // only the own shape is read
}

TEST(RefinementRegions, ErrorsCarryTheRegionAndItsComponent)
{
    struct Case
    {
        std::string text;
        int component;
        Log log;
        int type, mode;
    };
    const Case cases[] = {
        {"1_numberOfRefinementRegions 1\n",
         0,
         {{'E', "Unknown refinement region type #1 (\"\"), use one of: \"box\", \"sphere\", \"cylinder\".|"
                "RegionInfoList[1]/RefinementRegions[1]/RefinementRegionType"},
          {'E', "Unknown refinement region mode #1 (\"\"), use one of: \"inside\", \"outside\".|"
                "RegionInfoList[1]/RefinementRegions[1]/RefinementRegionMode"}},
         1,
         1},
        {"2_numberOfRefinementRegions 1\n2_refinementRegion-1_type cone\n2_refinementRegion-1_mode around\n",
         1,
         {{'E', "Unknown refinement region type #1 (\"cone\"), use one of: \"box\", \"sphere\", \"cylinder\".|"
                "RegionInfoList[2]/RefinementRegions[1]/RefinementRegionType"},
          {'E', "Unknown refinement region mode #1 (\"around\"), use one of: \"inside\", \"outside\".|"
                "RegionInfoList[2]/RefinementRegions[1]/RefinementRegionMode"}},
         1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto model = modelOf(c.text, 2);
        Log log;
        model->readRefinementRegions(log, c.component);
        EXPECT_EQ(log, c.log);
        const auto& regions = model->components[c.component].refinementRegions;
        ASSERT_EQ(regions.size(), 1u);
        EXPECT_EQ(regions[0].type, c.type);
        EXPECT_EQ(regions[0].mode, c.mode);
        // An invalid region is read as a box.
        EXPECT_EQ(regions[0].boxMin, (vec3{0, 0, 0}));
        EXPECT_EQ(regions[0].boxMax, (vec3{1, 1, 1}));
        EXPECT_EQ(regions[0].level, 1);
    }

    // Region 2 inherits the invalid text and is reported under its own number.
    auto model = modelOf("1_numberOfRefinementRegions 2\n1_refinementRegion-1_type cone\n"
                         "([0-9]+)_refinementRegion-([0-9]+)_mode inside\n",
                         1);
    Log log;
    model->readRefinementRegions(log, 0);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].second, "Unknown refinement region type #2 (\"cone\"), use one of: \"box\", \"sphere\", "
                             "\"cylinder\".|RegionInfoList[1]/RefinementRegions[2]/RefinementRegionType");
}

TEST(RefinementRegions, CountsOutsideTheRangeReadNoRegion)
{
    for (const char* count : {"-2", "100000000", "2147483647"}) {
        SCOPED_TRACE(count);
        auto model = modelOf(std::string("1_numberOfRefinementRegions ") + count + "\n", 1);
        model->components[0].refinementRegions.resize(2);
        Log log;
        model->readRefinementRegions(log, 0);
        const Log expected = {{'E', std::string("Invalid number of refinement regions ") + count
                                        + " for component #1, expected a number from 0 to 1000.|"
                                          "RegionInfoList[1]/RefinementRegions"}};
        EXPECT_EQ(log, expected);
        EXPECT_EQ(model->components[0].numberOfRefinementRegions, 0);
        EXPECT_TRUE(model->components[0].refinementRegions.empty());
    }
}

TEST(RefinementRegions, RereadingResizesAndKeepsOtherShapes)
{
    auto model = modelOf(R"(
1_numberOfRefinementRegions 3
([0-9]+)_refinementRegion-([0-9]+)_mode inside
1_refinementRegion-1_type cylinder
1_refinementRegion-1_cylinder-point1 1 1 1
1_refinementRegion-1_cylinder-point2 2 2 2
1_refinementRegion-1_cylinder-radius 0.3
)",
                         1);
    Log log;
    model->readRefinementRegions(log, 0);
    ASSERT_TRUE(log.empty());
    ASSERT_EQ(model->components[0].refinementRegions.size(), 3u);

    model->readTokensFromString("1_numberOfRefinementRegions 1\n1_refinementRegion-1_type box\n"
                                "1_refinementRegion-1_box-min -1 -1 -1\n");
    model->readRefinementRegions(log, 0);
    ASSERT_TRUE(log.empty());
    const auto& regions = model->components[0].refinementRegions;
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0].type, 1);
    EXPECT_EQ(regions[0].boxMin, (vec3{-1, -1, -1}));
    EXPECT_EQ(regions[0].boxMax, (vec3{1, 1, 1}));
    EXPECT_EQ(regions[0].point1, (vec3{1, 1, 1}));
    EXPECT_EQ(regions[0].point2, (vec3{2, 2, 2}));
    EXPECT_DOUBLE_EQ(regions[0].radius, 0.3);
}
