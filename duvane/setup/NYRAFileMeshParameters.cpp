// Mesh parameter sections of one component: castellation, snapping, boundary layers, mesh quality
// and refinement regions.
#include "setup/NYRAFile.hpp"
#include "util/Text.hpp"

namespace DUVA {

namespace {

// More regions than any mesh uses; a larger count is a typing error, not a request for memory.
constexpr int maxRefinementRegions = 1000;

// Lets the readers below return quietly when a list has no entry for the component. With two
// entries, indexes 0 and 1 pass while -1 and 2 fail. The size is cast to int so that both sides of
// the comparison are signed.
template <class T>
bool holds(const std::vector<T>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

// The component argument counts from 0, as the lists do, while keywords and messages count from 1,
// so component 0 is read from "1_castellatedMesh" and its siblings. The last argument of each
// optional call is the default. A component without an entry in the list is skipped without a
// message.
void NYRAFile::readCastellatedMeshParameters(Log& log, int component)
{
    if (!holds(castellatedMeshParameters, component)) return;
    CastellatedMeshParameters& p = castellatedMeshParameters[component];
    const int n = component + 1;
    optional(format("%d_castellatedMesh", n), p.castellatedMesh, log, true);
    optional(format("%d_castellate-maxGlobalCells", n), p.maxGlobalCells, log, 10000000);
    optional(format("%d_castellate-maxLocalCells", n), p.maxLocalCells, log, 10000000);
    optional(format("%d_castellate-minRefinementCells", n), p.minRefinementCells, log, 10);
    optional(format("%d_castellate-maxLoadUnbalance", n), p.maxLoadUnbalance, log, 0.1);
    // The keyword is kept in a variable because the reading and the range check both need it;
    // building it twice could let the message name a different keyword from the one that was read.
    const std::string between = format("%d_castellate-nCellsBetweenLevels", n);
    optional(between, p.nCellsBetweenLevels, log, 1);
    atLeast(log, format("CastellatedMeshParameters[%d]/CellsBetweenLevels", n), "number of cells between levels", n,
            between, p.nCellsBetweenLevels, 1);
    const std::string featureLevel = format("%d_castellate-featureEdgesLevel", n);
    optional(featureLevel, p.featureEdgesLevel, log, 0);
    atLeast(log, format("CastellatedMeshParameters[%d]/FeatureEdgesLevel", n), "feature edge refinement level", n,
            featureLevel, p.featureEdgesLevel, 0);
    optional(format("%d_castellate-resolveFeatureAngle", n), p.resolveFeatureAngle, log, 30.0);
    optional(format("%d_castellate-defaultRefinement", n), p.defaultRefinement, log, std::array<int, 2>{-1, -1});
}

void NYRAFile::readSnapMeshParameters(Log& log, int component)
{
    if (!holds(snapMeshParameters, component)) return;
    SnapMeshParameters& p = snapMeshParameters[component];
    const int n = component + 1;
    optional(format("%d_snap", n), p.snap, log, true);
    optional(format("%d_snap-nSmoothPatch", n), p.nSmoothPatch, log, 3);
    optional(format("%d_snap-tolerance", n), p.tolerance, log, 2.0);
    optional(format("%d_snap-nSolveIter", n), p.nSolveIter, log, 30);
    optional(format("%d_snap-nRelaxIter", n), p.nRelaxIter, log, 5);
    optional(format("%d_snap-nFeatureSnapIter", n), p.nFeatureSnapIter, log, 10);
    optional(format("%d_snap-implicitFeatureSnap", n), p.implicitFeatureSnap, log, true);
    optional(format("%d_snap-explicitFeatureSnap", n), p.explicitFeatureSnap, log, true);
    optional(format("%d_snap-multiRegionFeatureSnap", n), p.multiRegionFeatureSnap, log, true);
}

// Layer settings are split over two places: the switches, expansion ratio and thicknesses go into
// the component itself, the remaining controls into layerMeshParameters. Both lists must therefore
// hold the index before anything is read, otherwise neither is touched.
void NYRAFile::readLayerMeshParameters(Log& log, int component)
{
    if (!holds(components, component) || !holds(layerMeshParameters, component)) return;
    Component& c = components[component];
    const int n = component + 1;
    optional(format("%d_addLayers", n), c.addLayers, log, false);
    optional(format("%d_layers-relativeSizes", n), c.relativeSizes, log, true);
    const std::string ratio = format("%d_layers-expansionRatio", n);
    optional(ratio, c.expansionRatio, log, 1.2);
    // The ratio is read in either case but checked only when layers are switched on, so an unused
    // ratio of 0 in a setup without layers raises no message.
    if (c.addLayers)
        positive(log, format("RegionInfoList[%d]/ExpansionRatio", n), "layer expansion ratio", n, ratio, c.expansionRatio);

    // The older form gives only the final layer's thickness.
    optional(format("%d_layers-finalLayerThickness", n), c.layerThickness, log, 0.0);
    // Zero means that the older keyword was not given, which is why its default has to stay 0. A
    // value of 0.3 is kept as the thickness with thicknessOf 1, the same code as "finalLayer", and
    // the two newer keywords are then not read at all. With 0, the layer meant and its thickness
    // are read separately, and layerThickness is overwritten.
    if (c.layerThickness != 0) {
        c.thicknessOf = 1;
    } else {
        std::string thicknessOf;
        // An unknown word is logged as an error and leaves c.thicknessOf at the value it had
        // before; the thickness below is still read.
        optional(format("%d_layers-thicknessOf", n), thicknessOf, log, std::string("finalLayer"));
        if (thicknessOf == "finalLayer")
            c.thicknessOf = 1;
        else if (thicknessOf == "firstLayer")
            c.thicknessOf = 2;
        else if (thicknessOf == "wholeBoundaryLayer")
            c.thicknessOf = 3;
        else
            NYRAInputLog(log, 'E', "LayerMeshParameters")
                << "ThicknessOf has to be one of these possibilities: \"finalLayer\", \"firstLayer\" and "
                   "\"wholeBoundaryLayer\".";
        optional(format("%d_layers-thickness", n), c.layerThickness, log, 0.25);
    }
    optional(format("%d_layers-minThickness", n), c.minThickness, log, 0.05);

    LayerMeshParameters& p = layerMeshParameters[component];
    optional(format("%d_layers-nGrow", n), p.nGrow, log, 0);
    optional(format("%d_featureAngle", n), p.featureAngle, log, 150.0);
    optional(format("%d_layers-nRelaxIter", n), p.nRelaxIter, log, 25);
    optional(format("%d_layers-nSmoothSurfaceNormals", n), p.nSmoothSurfaceNormals, log, 10);
    optional(format("%d_layers-nSmoothNormals", n), p.nSmoothNormals, log, 15);
    optional(format("%d_layers-nSmoothThickness", n), p.nSmoothThickness, log, 10);
    optional(format("%d_layers-maxFaceThicknessRatio", n), p.maxFaceThicknessRatio, log, 0.3);
    optional(format("%d_layers-maxThicknessToMedialRatio", n), p.maxThicknessToMedialRatio, log, 0.5);
    optional(format("%d_layers-minMedialAxisAngle", n), p.minMedialAxisAngle, log, 90.0);
    optional(format("%d_layers-nBufferCellsNoExtrude", n), p.nBufferCellsNoExtrude, log, 0);
    optional(format("%d_layers-nLayerIter", n), p.nLayerIter, log, 50);
    const std::string wallLayers = format("%d_layers-defaultWall-nSurfaceLayers", n);
    optional(wallLayers, p.defaultWallSurfaceLayers, log, 0);
    atLeast(log, format("LayerMeshParameters[%d]/DefaultLayers", n), "number of wall layers", n, wallLayers,
            p.defaultWallSurfaceLayers, 0);
}

// Negative limits are legitimate here: minTetQuality and minTriangleTwist have negative defaults,
// so a common check for positive values would reject the defaults themselves.
void NYRAFile::readMeshQualityParameters(Log& log, int component)
{
    if (!holds(meshQualityParameters, component)) return;
    MeshQualityParameters& p = meshQualityParameters[component];
    const int n = component + 1;
    optional(format("%d_quality-maxNonOrtho", n), p.maxNonOrtho, log, 65.0);
    optional(format("%d_quality-maxBoundarySkewness", n), p.maxBoundarySkewness, log, 20.0);
    optional(format("%d_quality-maxInternalSkewness", n), p.maxInternalSkewness, log, 4.0);
    optional(format("%d_quality-maxConcave", n), p.maxConcave, log, 80.0);
    optional(format("%d_quality-minVol", n), p.minVol, log, 1e-16);
    optional(format("%d_quality-minTetQuality", n), p.minTetQuality, log, -1e30);
    optional(format("%d_quality-minArea", n), p.minArea, log, 1e-13);
    optional(format("%d_quality-minTwist", n), p.minTwist, log, 0.02);
    optional(format("%d_quality-minDeterminant", n), p.minDeterminant, log, 0.001);
    optional(format("%d_quality-minFaceWeight", n), p.minFaceWeight, log, 0.02);
    optional(format("%d_quality-minVolRatio", n), p.minVolRatio, log, 0.01);
    optional(format("%d_quality-minTriangleTwist", n), p.minTriangleTwist, log, -1.0);
    optional(format("%d_quality-nSmoothScale", n), p.nSmoothScale, log, 4);
    optional(format("%d_quality-errorReduction", n), p.errorReduction, log, 0.75);
}

// Reads the number of regions first, sizes the list to it and then fills one entry per region.
// Keywords carry both numbers counted from 1: the second region of component index 0 uses
// "1_refinementRegion-2_" followed by the setting's name.
void NYRAFile::readRefinementRegions(Log& log, int component)
{
    if (!holds(components, component)) return;
    const int n = component + 1;
    {
        Component& c = components[component];
        optional(format("%d_numberOfRefinementRegions", n), c.numberOfRefinementRegions, log, 0);
        // This has to come before the resize: a negative int would convert to a huge unsigned
        // size. A count of -1 or 1001 is reported and replaced by 0, so the loop below does not
        // run, while 1000 is still accepted.
        if (c.numberOfRefinementRegions < 0 || c.numberOfRefinementRegions > maxRefinementRegions) {
            NYRAInputLog(log, 'E', format("RegionInfoList[%d]/RefinementRegions", n))
                << "Invalid number of refinement regions " << c.numberOfRefinementRegions << " for component #" << n
                << ", expected a number from 0 to " << maxRefinementRegions << ".";
            c.numberOfRefinementRegions = 0;
        }
        // Entries that already exist survive a resize, so the loop must set type, level and mode
        // for each region instead of counting on fresh values.
        c.refinementRegions.resize(c.numberOfRefinementRegions);
    }

    // A region without its own type or mode repeats the previous region's.
    std::string typeText, modeText;
    for (int r = 1; r <= components[component].numberOfRefinementRegions; ++r) {
        Component::RefinementRegion& region = components[component].refinementRegions[r - 1];
        const std::string key = format("%d_refinementRegion-%d_", n, r);
        const std::string where = format("RegionInfoList[%d]/RefinementRegions[%d]/", n, r);

        // The default is a copy of the text left by the previous region. With "sphere" for region
        // 1 and nothing for region 2, both become spheres. The text starts empty, so the first
        // region has to name its type: an empty text ends in the error branch. An unknown word is
        // carried on too and is reported again for each following region that gives no type.
        optional(key + "type", typeText, log, std::string(typeText));
        if (typeText == "sphere")
            region.type = 2;
        else if (typeText == "cylinder")
            region.type = 3;
        else {
            // Set before the word is checked, so that an unknown type still leaves a valid code
            // and the switch below reads the box keywords.
            region.type = 1;
            if (typeText != "box")
                NYRAInputLog(log, 'E', where + "RefinementRegionType")
                    << "Unknown refinement region type #" << r << " (" << quotedShortened(typeText)
                    << "), use one of: \"box\", \"sphere\", \"cylinder\".";
        }

        // Only the keywords of the chosen shape are read; the fields of the other shapes are left
        // alone. Sphere and cylinder share region.radius, so its meaning depends on region.type.
        // The default label stands for type 3, the only other code assigned above.
        switch (region.type) {
        case 1:
            optional(key + "box-min", region.boxMin, log, vec3{0, 0, 0});
            optional(key + "box-max", region.boxMax, log, vec3{1, 1, 1});
            break;
        case 2:
            optional(key + "sphere-centre", region.sphereCentre, log, vec3{0, 0, 0});
            optional(key + "sphere-radius", region.radius, log, 1.0);
            positive(log, where + "RefinementSphereRadius", format("radius of refinement region #%d", r), n,
                     key + "sphere-radius", region.radius);
            break;
        default:
            optional(key + "cylinder-point1", region.point1, log, vec3{0, 0, 0});
            optional(key + "cylinder-point2", region.point2, log, vec3{1, 1, 1});
            optional(key + "cylinder-radius", region.radius, log, 1.0);
            positive(log, where + "RefinementCylinderRadius", format("radius of refinement region #%d", r), n,
                     key + "cylinder-radius", region.radius);
            break;
        }

        // Level 0 is accepted, as the lower limit is 0 and not the default of 1.
        optional(key + "level", region.level, log, 1);
        atLeast(log, where + "RefinementRegionLevel", format("refinement level of refinement region #%d", r), n,
                key + "level", region.level, 0);

        // Inherited in the same way as the type, but independently of it: a region may name a new
        // shape and still keep the previous mode. Anything other than "outside" gives mode 1, and
        // a message is logged unless the word is "inside".
        optional(key + "mode", modeText, log, std::string(modeText));
        if (modeText == "outside")
            region.mode = 2;
        else {
            region.mode = 1;
            if (modeText != "inside")
                NYRAInputLog(log, 'E', where + "RefinementRegionMode")
                    << "Unknown refinement region mode #" << r << " (" << quotedShortened(modeText)
                    << "), use one of: \"inside\", \"outside\".";
        }
    }
}

}  // namespace DUVA
