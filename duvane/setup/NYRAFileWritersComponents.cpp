// Setup writing of components, their patches and their mesh-parameter sections.
#include "setup/NYRAFile.hpp"
#include "setup/NYRAFileWriters.hpp"
#include "setup/PatchTypes.hpp"

namespace DUVA {

namespace {

using setupwriting::word;
using Entry = Inputfile::Entry;

using namespace patchtypes;

// Writes components back as setup keywords: geometry source, patches with their refinement and
// layer settings, frames, background mesh and mesh-parameter sections. writeComponent does the
// patches in two passes, first the settings of patches that have their own, then names, frames and
// settings shared by type, and finally calls the section writers, which take the same zero-based
// component index. Stored component and frame indices start at 0 and are written starting at 1.
// hasType guards the lookups in PatchNames, so a patch whose type lies outside that table is left
// out of both passes.
bool hasType(const NYRAFile::Component::Patch& patch)
{
    return patch.patchType >= 0 && patch.patchType < static_cast<int>(NYRAFile::PatchNames.size());
}

// The refinement keyword of a patch's type: interface types carry the number of the other component.
Entry typeRefinement(NYRAFile& setup, int n, const NYRAFile::Component::Patch& patch)
{
    // The type indexes PatchNames unchecked, so callers must have passed the patch through hasType
    // first.
    const std::string& type = NYRAFile::PatchNames[patch.patchType];
    // An interface patch of component 1 whose linkedComponent is 1 gets the key parts 1 and 2
    // before the type word, so interfaces to different neighbours keep separate levels.
    if (properties(patch.patchType) & interfacePatch)
        return setup(n, patch.linkedComponent + 1, type + "-refinementSurfaces");
    return setup(n, type + "-refinementSurfaces");
}

// Patches of one type that face the same component share this key. ResetTokens therefore goes
// before the value, whereas the patch names in writeComponent are streamed without it, as one key
// gathers several names.
void writeMixingPlanes(NYRAFile& setup, int n, const NYRAFile::Component::Patch& patch)
{
    setup(n, patch.linkedComponent + 1, NYRAFile::PatchNames[patch.patchType] + "-mixingPlanes")
        << Entry::ResetTokens << patch.mixingPlanes;
}

}  // namespace

// The base directory is what stored paths are made relative to. Geometry sources 0 and 1 are
// surface geometry and get the meshing keywords; from 2 upwards the component brings a mesh, and
// refinement, layer and background mesh keywords are left out.
void setupwriting::writeComponent(NYRAFile& setup, int c, const std::string& base)
{
    const NYRAFile::Component& component = setup.components[c];
    const int n = c + 1;
    const bool surface = component.geometrySource < 2;

    if (!component.componentName.empty()) setup(n, "componentName") << component.componentName;
    if (!surface) {
        setup(n, "meshPath") << relativePath(base, component.meshPath);
        if (!component.meshRegion.empty()) setup(n, "meshRegion") << component.meshRegion;
    } else {
        setup(n, "filePath") << relativePath(base, component.filePath);
        const bool hasStl = c < static_cast<int>(setup.stlManipulationParameters.size());
        // A component without an entry in stlManipulationParameters writes the defaults of a newly
        // built record, so both keywords are present for any surface component.
        const NYRAFile::STLManipulationParameters stl =
            hasStl ? setup.stlManipulationParameters[c] : NYRAFile::STLManipulationParameters();
        setup(n, "surfaceHookUp") << word(stl.surfaceHookUp);
        setup(n, "featureEdgesIncludedAngle") << stl.featureEdgesIncludedAngle;
    }

    if (surface) {
        for (const NYRAFile::Component::Patch& patch : component.patches) {
            // Patches that take their settings by type are left to the second pass, which writes
            // them under the type's keyword instead of the patch's.
            if (!hasType(patch) || patch.settingsByType) continue;
            setup(n, "patch-" + patch.name + "-refinementSurfaces")
                << Entry::ResetTokens << patch.refinementLevel[0] << patch.refinementLevel[1];
            if (properties(patch.patchType) & wallLike)
                setup(n, "patch-" + patch.name + "-surfaceLayers") << Entry::ResetTokens << patch.surfaceLayers;
            // The type's keywords stay with the patches that take their settings by type: a patch
            // whose own settings equalled its type's would read back as taking them by type.
        }
    }

    // Second pass, for both kinds of geometry: it records which type and frame a patch belongs to,
    // and the settings held per type.
    for (const NYRAFile::Component::Patch& patch : component.patches) {
        if (!hasType(patch)) continue;
        const std::string& type = NYRAFile::PatchNames[patch.patchType];
        const int bits = properties(patch.patchType);
        // Sliding is tested before the interface bit, so a type carrying both is written as a
        // pair. For patches "a" and "b" coupled to each other, "a" writes "a b" and "b" writes
        // nothing; a patch marked invalidPartner writes its line whatever the name order, since no
        // other side would do it.
        if (bits & sliding) {
            // Each coupled pair once, from the side whose name sorts first.
            if (patch.partner == invalidPartner || patch.name < patch.partner)
                setup(n, type) << patch.name << patch.partner;
        } else if (bits & interfacePatch) {
            setup(n, patch.linkedComponent + 1, type) << patch.name;
        } else {
            setup(n, type) << patch.name;
        }
        // The frame number is part of the key and the patch name is the value, so patches are
        // grouped by frame: patchFrame 0 goes under frame 1.
        setup(n, patch.patchFrame + 1, "patchFrame") << patch.name;

        const bool mixing = patch.patchType == inletInterfaceType || patch.patchType == outletInterfaceType;
        // With a ready mesh only the mixing planes still matter, since they belong to the
        // interface and not to meshing; the rest of the loop body is for surface geometry.
        if (!surface) {
            if (mixing) writeMixingPlanes(setup, n, patch);
            continue;
        }
        // All patches of a type that take their settings by type write the same key, so the last
        // one in patch order supplies the value.
        if (patch.settingsByType) {
            typeRefinement(setup, n, patch) << Entry::ResetTokens << patch.refinementLevel[0]
                                            << patch.refinementLevel[1];
            // Written also for no layers: an own-settings patch of the type may have left its count.
            if (bits & wallLike)
                setup(n, type + "-surfaceLayers") << Entry::ResetTokens << patch.surfaceLayers;
        }
        if (mixing) writeMixingPlanes(setup, n, patch);
        // -1 means no gap level. A level no higher than the patch's upper refinement level adds
        // nothing and is dropped: with levels 2 and 3, a gap level of 4 is written and one of 3 is
        // not.
        if (patch.gapRefinementLevel != -1 && patch.gapRefinementLevel > patch.refinementLevel[1])
            setup(n, "patch-" + patch.name + "-gapRefinementLevel") << patch.gapRefinementLevel;
    }

    // A clearance or distance of zero or less counts as not set, so its keyword is omitted.
    if (component.bladeCapClearance > 0) setup(n, "bladeCap-clearance") << component.bladeCapClearance;
    if (component.bladeLeadingEdgeToInterfaceDistance > 0)
        setup(n, "bladeLeadingEdge-toInterfaceDistance") << component.bladeLeadingEdgeToInterfaceDistance;
    if (component.bladeTrailingEdgeToInterfaceDistance > 0)
        setup(n, "bladeTrailingEdge-toInterfaceDistance") << component.bladeTrailingEdgeToInterfaceDistance;
    setup(n, "componentFrame") << component.componentFrame + 1;
    setup(n, "numberOfPeriodicSegments") << component.numberOfPeriodicSegments;
    const NYRAFile::CylindricalBackgroundMesh& cylinder = component.cylindricalBackgroundMesh;
    // The radii, grading and warp are written only with the switch on, so values held while it is
    // off do not reach the file.
    if (cylinder.cylindricalBackgroundMesh) {
        setup(n, "cylindricalBackgroundMesh") << "yes";
        setup(n, "cylindricalBackgroundMeshRadii") << cylinder.radii;
        setup(n, "cylindricalBackgroundMeshGrading") << cylinder.grading[0] << cylinder.grading[1];
        setup(n, "cylindricalBackgroundMeshWarp") << cylinder.warp;
    }
    setup(n, "wheelDiameter") << component.wheelDiameter;
    if (surface) {
        setup(n, "backgroundMeshSize") << component.backgroundMeshSize;
        setup(n, "internalPoint") << component.internalPoint;
        setup(n, "meshRotation") << component.meshRotation;
    }

    // The sections run for any geometry source. Each checks for its own data, so a component with
    // no stored parameters is passed over there and not here.
    setup.writeRefinementRegions(c);
    setup.writeCastellatedMeshParameters(c);
    setup.writeSnapMeshParameters(c);
    setup.writeLayerMeshParameters(c);
    setup.writeMeshQualityParameters(c);
}

// A component without refinement regions writes nothing, not even a zero count. Regions are
// numbered from 1 in list order, and that number is part of each region's keys.
void NYRAFile::writeRefinementRegions(int component)
{
    const Component& c = components[component];
    if (c.numberOfRefinementRegions <= 0) return;
    NYRAFile& self = *this;
    const int n = component + 1;
    self(n, "numberOfRefinementRegions") << c.numberOfRefinementRegions;
    for (int m = 1; m <= static_cast<int>(c.refinementRegions.size()); ++m) {
        const Component::RefinementRegion& region = c.refinementRegions[m - 1];
        // Builds the key of the current region, so region 2 of component 1 has the parts 1,
        // "refinementRegion", 2 and the name.
        auto key = [&](const std::string& name) { return self(n, "refinementRegion", m, name); };
        // The number picks the shape word and the matching geometry keywords; another number
        // leaves these out, while the level below is still written.
        switch (region.type) {
        case 1:
            key("type") << "box";
            key("box-min") << region.boxMin;
            key("box-max") << region.boxMax;
            break;
        case 2:
            key("type") << "sphere";
            key("sphere-centre") << region.sphereCentre;
            key("sphere-radius") << region.radius;
            break;
        case 3:
            key("type") << "cylinder";
            key("cylinder-point1") << region.point1;
            key("cylinder-point2") << region.point2;
            key("cylinder-radius") << region.radius;
            break;
        default: break;
        }
        key("level") << region.level;
        // Modes other than 1 and 2 have no word here, so the keyword is left out.
        if (region.mode == 1) key("mode") << "inside";
        if (region.mode == 2) key("mode") << "outside";
    }
}

// The parameters lie in a list parallel to components. It may be shorter, and a component past its
// end writes nothing; the snap and quality writers follow the same rule.
void NYRAFile::writeCastellatedMeshParameters(int component)
{
    if (component >= static_cast<int>(castellatedMeshParameters.size())) return;
    const CastellatedMeshParameters& p = castellatedMeshParameters[component];
    NYRAFile& self = *this;
    const int n = component + 1;
    self(n, "castellatedMesh") << setupwriting::word(p.castellatedMesh);
    self(n, "castellate-maxGlobalCells") << p.maxGlobalCells;
    self(n, "castellate-maxLocalCells") << p.maxLocalCells;
    self(n, "castellate-minRefinementCells") << p.minRefinementCells;
    self(n, "castellate-maxLoadUnbalance") << p.maxLoadUnbalance;
    self(n, "castellate-nCellsBetweenLevels") << p.nCellsBetweenLevels;
    self(n, "castellate-resolveFeatureAngle") << p.resolveFeatureAngle;
    self(n, "castellate-featureEdgesLevel") << p.featureEdgesLevel;
    // The default levels of the patch types: without them a written setup falls back to the machine's.
    if (p.defaultRefinement[0] >= 0 && p.defaultRefinement[1] >= 0)
        self(n, "castellate-defaultRefinement") << p.defaultRefinement[0] << p.defaultRefinement[1];
}

void NYRAFile::writeSnapMeshParameters(int component)
{
    if (component >= static_cast<int>(snapMeshParameters.size())) return;
    const SnapMeshParameters& p = snapMeshParameters[component];
    NYRAFile& self = *this;
    const int n = component + 1;
    self(n, "snap") << setupwriting::word(p.snap);
    self(n, "snap-nSmoothPatch") << p.nSmoothPatch;
    self(n, "snap-tolerance") << p.tolerance;
    self(n, "snap-nSolveIter") << p.nSolveIter;
    self(n, "snap-nRelaxIter") << p.nRelaxIter;
    self(n, "snap-nFeatureSnapIter") << p.nFeatureSnapIter;
    self(n, "snap-implicitFeatureSnap") << setupwriting::word(p.implicitFeatureSnap);
    self(n, "snap-explicitFeatureSnap") << setupwriting::word(p.explicitFeatureSnap);
    self(n, "snap-multiRegionFeatureSnap") << setupwriting::word(p.multiRegionFeatureSnap);
}

// Takes its values from two places. The general layer settings live in the component and are
// written for any component; the finer controls come from layerMeshParameters, which may have no
// entry for it. The length check therefore stands in the middle, and moving it to the top would
// lose the general settings.
void NYRAFile::writeLayerMeshParameters(int component)
{
    const Component& c = components[component];
    NYRAFile& self = *this;
    const int n = component + 1;
    self(n, "addLayers") << setupwriting::word(c.addLayers);
    self(n, "layers-relativeSizes") << setupwriting::word(c.relativeSizes);
    self(n, "layers-expansionRatio") << c.expansionRatio;
    self(n, "layers-thickness") << c.layerThickness;
    // 2 gives "firstLayer" and 1 "finalLayer"; any other value, 0 included, falls to
    // "wholeBoundaryLayer".
    self(n, "layers-thicknessOf") << (c.thicknessOf == 2 ? "firstLayer" : c.thicknessOf == 1 ? "finalLayer"
                                                                                             : "wholeBoundaryLayer");
    self(n, "layers-minThickness") << c.minThickness;
    if (component >= static_cast<int>(layerMeshParameters.size())) return;
    const LayerMeshParameters& p = layerMeshParameters[component];
    self(n, "layers-nGrow") << p.nGrow;
    // Unlike its neighbours this key has no "layers-" prefix. The spelling is part of the setup
    // format, so aligning it with the others would change the keyword.
    self(n, "featureAngle") << p.featureAngle;
    self(n, "layers-nRelaxIter") << p.nRelaxIter;
    self(n, "layers-nSmoothSurfaceNormals") << p.nSmoothSurfaceNormals;
    self(n, "layers-nSmoothNormals") << p.nSmoothNormals;
    self(n, "layers-nSmoothThickness") << p.nSmoothThickness;
    self(n, "layers-maxFaceThicknessRatio") << p.maxFaceThicknessRatio;
    self(n, "layers-maxThicknessToMedialRatio") << p.maxThicknessToMedialRatio;
    self(n, "layers-minMedialAxisAngle") << p.minMedialAxisAngle;
    self(n, "layers-nBufferCellsNoExtrude") << p.nBufferCellsNoExtrude;
    self(n, "layers-nLayerIter") << p.nLayerIter;
    // The layer count of wall types without one of their own.
    self(n, "layers-defaultWall-nSurfaceLayers") << p.defaultWallSurfaceLayers;
}

void NYRAFile::writeMeshQualityParameters(int component)
{
    // The index is compared as int after casting the size, which avoids mixing signed and unsigned
    // values.
    if (component >= static_cast<int>(meshQualityParameters.size())) return;
    const MeshQualityParameters& p = meshQualityParameters[component];
    NYRAFile& self = *this;
    const int n = component + 1;
    self(n, "quality-maxNonOrtho") << p.maxNonOrtho;
    self(n, "quality-maxBoundarySkewness") << p.maxBoundarySkewness;
    self(n, "quality-maxInternalSkewness") << p.maxInternalSkewness;
    self(n, "quality-maxConcave") << p.maxConcave;
    self(n, "quality-minVol") << p.minVol;
    self(n, "quality-minTetQuality") << p.minTetQuality;
    self(n, "quality-minArea") << p.minArea;
    self(n, "quality-minTwist") << p.minTwist;
    self(n, "quality-minDeterminant") << p.minDeterminant;
    self(n, "quality-minFaceWeight") << p.minFaceWeight;
    self(n, "quality-minVolRatio") << p.minVolRatio;
    self(n, "quality-minTriangleTwist") << p.minTriangleTwist;
    self(n, "quality-nSmoothScale") << p.nSmoothScale;
    self(n, "quality-errorReduction") << p.errorReduction;
}

}  // namespace DUVA
