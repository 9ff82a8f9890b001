// The snappyHexMesh dictionary of one geometry component, written over the built-in defaults:
// surface and region geometry, refinement, castellation, snapping, layers and mesh quality.
#include <algorithm>

#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "dictionary/DefaultDictionaries.hpp"
#include "setup/NYRAInputfile.hpp"
#include "setup/PatchTypes.hpp"
#include "util/Text.hpp"

using namespace casewriter;

namespace {

using namespace DUVA::patchtypes;

std::string truth(bool on) { return on ? "true" : "false"; }
// Two levels in OpenFOAM list form: pair(2, 4) gives "(2 4)".
std::string pair(int a, int b) { return "(" + std::to_string(a) + " " + std::to_string(b) + ")"; }

}  // namespace

// Builds the dictionary by overwriting entries of the SnappyHexMeshDict defaults, so a key that is
// not set here keeps its default. The geometry comes first, and the refinement and layer sections
// then refer to it by name. Returns false when the name check fails, before a file is added.
bool setup_nyra_snappyHexMeshDict(DuvaneCase& session, int component, const NYRAInputfile& setup)
{
    // An index outside the component list writes nothing and counts as success.
    if (component < 0 || component >= static_cast<int>(setup.components.size())) return true;
    const DUVA::NYRAFile::Component& c = setup.components[component];
    if (!checkComponentNames(session, setup)) return false;
    const size_t k = static_cast<size_t>(component);
    // The parameter lists may be shorter than the component list. A component past the end of one
    // gets a default-constructed set, so an index is never used beyond the size of its list.
    const auto castellation = k < setup.castellatedMeshParameters.size() ? setup.castellatedMeshParameters[k]
                                                                        : DUVA::NYRAFile::CastellatedMeshParameters();
    const auto snapping =
        k < setup.snapMeshParameters.size() ? setup.snapMeshParameters[k] : DUVA::NYRAFile::SnapMeshParameters();
    const auto layers =
        k < setup.layerMeshParameters.size() ? setup.layerMeshParameters[k] : DUVA::NYRAFile::LayerMeshParameters();
    const auto quality = k < setup.meshQualityParameters.size() ? setup.meshQualityParameters[k]
                                                               : DUVA::NYRAFile::MeshQualityParameters();
    const auto& boxNames = DUVA::NYRAFile::BoundingBoxPatchNames;
    // Only the first component of a setup with a bounding box has plates; a patch elsewhere that
    // happens to carry a plate's name is a region of the surface like any other.
    auto plateCode = [&](const std::string& name) {
        // Returns the entry of the plate, whose second member selects its origin and span, or
        // end() for an ordinary region. The geometry and refinement loops both ask this function,
        // so they agree on which patches are plates.
        auto box = boxNames.find(name);
        return setup.boundingBox && component == 0 && box != boxNames.end() ? box : boxNames.end();
    };

    // Directories count from 1 while the index counts from 0: component 0 is written to
    // "meshFactory/component1".
    auto* dict = addFile(session,
                         new DUVA::SnappyHexMeshDict(format("meshFactory/component%d/system/snappyHexMeshDict", component + 1)));
    set(*dict, "castellatedMesh", truth(castellation.castellatedMesh));
    set(*dict, "snap", truth(snapping.snap));
    set(*dict, "addLayers", truth(c.addLayers));

    // Surface geometry: one region per patch, bounding-box sides as plates of their own.
    DUVA::Item* surface = dict->getItem("geometry/surface.stl", '/');
    set(*surface, "type", "triSurfaceMesh");
    DUVA::Item* regions = surface->getItem("regions", '/');
    for (const auto& patch : c.patches) {
        // Two names are in play: patch.name is the region inside surface.stl, and the suffixed one
        // is the name the patch carries in the mesh. The region entry maps the first to the
        // second.
        const std::string suffixed = setup.suffixPatch(patch.name, c.componentName, patch.patchType);
        auto box = plateCode(patch.name);
        if (box != boxNames.end()) {
            // A plate is a geometry entry of its own next to surface.stl, not a region in it. Its
            // "name" entry renames it, so the refinement section below must address it by the
            // suffixed name.
            DUVA::Item* plate = dict->getItem("geometry/" + patch.name, '/');
            set(*plate, "name", suffixed);
            set(*plate, "type", "searchablePlate");
            set(*plate, "origin", ofvec(setup.searchablePlateOrigin(box->second)));
            set(*plate, "span", ofvec(setup.searchablePlateSpan(box->second)));
        } else {
            set(*regions->getItem("\"" + patch.name + "\"", '/'), "name", suffixed);
        }
    }

    // The loop is held by the stated count and by the list itself: with a count of 3 and two
    // stored regions it ends after refinementRegion2. r counts from 1 for the names, hence the r -
    // 1 in the access.
    for (int r = 1; r <= c.numberOfRefinementRegions && r <= static_cast<int>(c.refinementRegions.size()); ++r) {
        const auto& region = c.refinementRegions[r - 1];
        const std::string name = format("refinementRegion%d", r);
        DUVA::Item* shape = dict->getItem("geometry/" + name, '/');
        if (region.type == 1) {
            set(*shape, "type", "searchableBox");
            set(*shape, "min", ofvec(region.boxMin));
            set(*shape, "max", ofvec(region.boxMax));
        } else if (region.type == 2) {
            set(*shape, "type", "searchableSphere");
            set(*shape, "centre", ofvec(region.sphereCentre));
            set(*shape, "radius", tostring(region.radius));
        } else if (region.type == 3) {
            set(*shape, "type", "searchableCylinder");
            set(*shape, "point1", ofvec(region.point1));
            set(*shape, "point2", ofvec(region.point2));
            set(*shape, "radius", tostring(region.radius));
        }
        // The refinement entry uses the same name as the shape under geometry, which is how
        // snappyHexMesh ties the two together.
        DUVA::Item* refinement = dict->getItem("castellatedMeshControls/refinementRegions/" + name, '/');
        // For inside and outside, snappyHexMesh uses the level and ignores the distance before it,
        // so the 1 has no effect. A region of level 3 gives "((1 3))". Without one of these modes,
        // no refinement keys are set for the shape.
        if (region.mode == 1 || region.mode == 2) {
            set(*refinement, "mode", region.mode == 1 ? "inside" : "outside");
            set(*refinement, "levels", "((1 " + std::to_string(region.level) + "))");
        }
    }

    // "features:0" addresses the first element of the features list, so one edge file serves the
    // whole component.
    DUVA::Item* features = dict->getItem("castellatedMeshControls/features:0", '/');
    set(*features, "file", "\"surface.eMesh\"");
    set(*features, "level", std::to_string(castellation.featureEdgesLevel));

    // This level holds for the surface as a whole. The region entries below take precedence for
    // their own patches.
    DUVA::Item* refined = dict->getItem("castellatedMeshControls/refinementSurfaces/surface.stl", '/');
    set(*refined, "level", "(1 4)");
    set(*refined, "patchInfo/type", "patch");
    DUVA::Item* refinedRegions = refined->getItem("regions", '/');
    // The patches are visited a second time, now for their levels. Regions go under surface.stl by
    // their original name, plates get an entry of their own under the suffixed name.
    for (const auto& patch : c.patches) {
        int low = patch.refinementLevel[0];
        const int high = patch.refinementLevel[1];
        const int gap = patch.gapRefinementLevel;
        if (plateCode(patch.name) == boxNames.end()) {
            // Zero means there is no gap to resolve. A blade cap, leading edge or trailing edge
            // patch takes over the matching distance of the component.
            double distance = 0;
            if (patch.patchType == bladeCapType) distance = c.bladeCapClearance;
            if (patch.patchType == bladeLeadingEdgeType) distance = c.bladeLeadingEdgeToInterfaceDistance;
            if (patch.patchType == bladeTrailingEdgeType) distance = c.bladeTrailingEdgeToInterfaceDistance;
            // The clearance level can raise the lower level but never reduces it. With low 2, high
            // 3 and a clearance level of 4, low becomes 4 and the pair is written as "(4 4)",
            // because the maximum below must not fall under the minimum.
            if (distance > 0)
                low = std::max(low, setup.calcClearanceLevel(c.cylindricalBackgroundMesh, c.backgroundMeshSize, distance));
            // The key keeps the quotes used for the region under geometry and ends in a slash, so
            // that the setting's name can be appended directly.
            const std::string key = "\"" + patch.name + "\"/";
            set(*refinedRegions, key + "level", pair(low, std::max(high, low)));
            // snappyHexMesh expects an increment while the setup holds an absolute level: a gap
            // level of 6 with high 4 gives 2. The value -1 means no gap refinement, and the key is
            // then left out.
            if (gap != -1) set(*refinedRegions, key + "gapLevelIncrement", std::to_string(gap - high));
        } else {
            // Plates have no blade clearance, so their two levels are written as they stand in the
            // setup.
            DUVA::Item* side = dict->getItem("castellatedMeshControls/refinementSurfaces/" +
                                                 setup.suffixPatch(patch.name, c.componentName, patch.patchType),
                                             '/');
            set(*side, "patchInfo/type", "patch");
            set(*side, "level", pair(low, high));
            if (gap != -1) set(*side, "gapLevelIncrement", std::to_string(gap - high));
        }
    }

    // Most of these limits come from the castellation parameters, but locationInMesh is the
    // component's own internal point. snappyHexMesh keeps the cells connected to that point, so it
    // must lie inside the region to be meshed.
    DUVA::Item* controls = dict->getItem("castellatedMeshControls", '/');
    set(*controls, "maxGlobalCells", std::to_string(castellation.maxGlobalCells));
    set(*controls, "maxLocalCells", std::to_string(castellation.maxLocalCells));
    set(*controls, "minRefinementCells", std::to_string(castellation.minRefinementCells));
    set(*controls, "maxLoadUnbalance", tostring(castellation.maxLoadUnbalance));
    set(*controls, "nCellsBetweenLevels", std::to_string(castellation.nCellsBetweenLevels));
    set(*controls, "resolveFeatureAngle", tostring(castellation.resolveFeatureAngle));
    set(*controls, "locationInMesh", ofvec(c.internalPoint));

    // The snap settings are written even when the "snap" switch at the top of the dictionary is
    // off. They then have no effect.
    DUVA::Item* snap = dict->getItem("snapControls", '/');
    set(*snap, "nSmoothPatch", std::to_string(snapping.nSmoothPatch));
    set(*snap, "tolerance", tostring(snapping.tolerance));
    set(*snap, "nSolveIter", std::to_string(snapping.nSolveIter));
    set(*snap, "nRelaxIter", std::to_string(snapping.nRelaxIter));
    set(*snap, "nFeatureSnapIter", std::to_string(snapping.nFeatureSnapIter));
    set(*snap, "implicitFeatureSnap", truth(snapping.implicitFeatureSnap));
    set(*snap, "explicitFeatureSnap", truth(snapping.explicitFeatureSnap));
    set(*snap, "multiRegionFeatureSnap", truth(snapping.multiRegionFeatureSnap));

    DUVA::Item* add = dict->getItem("addLayersControls", '/');
    set(*add, "relativeSizes", truth(c.relativeSizes));
    set(*add, "expansionRatio", tostring(c.expansionRatio));
    // Together with the expansion ratio, one thickness fixes the layer stack, and thicknessOf says
    // which one: 1 the final layer, 2 the first layer, 3 the total. Another value leaves the
    // thickness entries of the defaults alone.
    if (c.thicknessOf == 1) {
        set(*add, "finalLayerThickness", tostring(c.layerThickness));
    } else if (c.thicknessOf == 2) {
        // The final thickness has to go first. Beside a first thickness and an expansion ratio it
        // would specify the layers twice, which snappyHexMesh rejects.
        removeChild(*add, "finalLayerThickness");
        set(*add, "firstLayerThickness", tostring(c.layerThickness));
    } else if (c.thicknessOf == 3) {
        // The same holds for the total thickness, which must not stand beside a final one.
        removeChild(*add, "finalLayerThickness");
        set(*add, "thickness", tostring(c.layerThickness));
    }
    set(*add, "minThickness", tostring(c.minThickness));
    set(*add, "nGrow", std::to_string(layers.nGrow));
    set(*add, "featureAngle", tostring(layers.featureAngle));
    set(*add, "maxFaceThicknessRatio", tostring(layers.maxFaceThicknessRatio));
    set(*add, "nSmoothSurfaceNormals", std::to_string(layers.nSmoothSurfaceNormals));
    set(*add, "nSmoothThickness", std::to_string(layers.nSmoothThickness));
    // v1912 reads this name first; the default's older "minMedianAxisAngle" is only its fallback.
    set(*add, "minMedialAxisAngle", tostring(layers.minMedialAxisAngle));
    set(*add, "maxThicknessToMedialRatio", tostring(layers.maxThicknessToMedialRatio));
    set(*add, "nSmoothNormals", std::to_string(layers.nSmoothNormals));
    set(*add, "nRelaxIter", std::to_string(layers.nRelaxIter));
    set(*add, "nBufferCellsNoExtrude", std::to_string(layers.nBufferCellsNoExtrude));
    set(*add, "nLayerIter", std::to_string(layers.nLayerIter));
    set(*add, "nRelaxedIter", std::to_string(layers.nRelaxIter));
    // Layer counts are listed when layers are switched on for the component, and then for
    // wall-like patches with a positive count.
    if (c.addLayers)
        for (const auto& patch : c.patches) {
            const bool wall = hasProperty(patch.patchType, wallLike);
            // Layers are keyed by the patch name in the mesh, hence the suffixed name here rather
            // than the region name used under refinementSurfaces.
            if (wall && patch.surfaceLayers > 0)
                set(*add, "layers/" + setup.suffixPatch(patch.name, c.componentName, patch.patchType) + "/nSurfaceLayers",
                    std::to_string(patch.surfaceLayers));
        }

    // The quality limits do not depend on the three phase switches, as snappyHexMesh checks the
    // mesh against them while snapping and while adding layers.
    DUVA::Item* mesh = dict->getItem("meshQualityControls", '/');
    set(*mesh, "maxNonOrtho", tostring(quality.maxNonOrtho));
    set(*mesh, "maxBoundarySkewness", tostring(quality.maxBoundarySkewness));
    set(*mesh, "maxInternalSkewness", tostring(quality.maxInternalSkewness));
    set(*mesh, "maxConcave", tostring(quality.maxConcave));
    set(*mesh, "minVol", tostring(quality.minVol));
    set(*mesh, "minTetQuality", tostring(quality.minTetQuality));
    set(*mesh, "minArea", tostring(quality.minArea));
    set(*mesh, "minTwist", tostring(quality.minTwist));
    set(*mesh, "minDeterminant", tostring(quality.minDeterminant));
    set(*mesh, "minFaceWeight", tostring(quality.minFaceWeight));
    set(*mesh, "minVolRatio", tostring(quality.minVolRatio));
    set(*mesh, "minTriangleTwist", tostring(quality.minTriangleTwist));
    set(*mesh, "nSmoothScale", std::to_string(quality.nSmoothScale));
    set(*mesh, "errorReduction", tostring(quality.errorReduction));
    return true;
}
