// Whether a component mesh made from another setup is still valid: every keyword that shapes the
// mesh is compared as text, exact keywords only.
#include <algorithm>

#include "setup/NYRAFile.hpp"

namespace DUVA {

namespace {

// Component keywords compared as they stand. The default surface refinement, the default wall
// layer count and (below) a region's level change the mesh too, and so do the cylindrical
// background mesh and the surface's feature edges under the names the setup gives them.
const char* const componentKeywords[] = {
    "componentName", "internalPoint", "backgroundMeshSize", "numberOfPeriodicSegments", "cylindricalBackgroundMesh",
    "castellatedMesh", "castellatedMeshWarp", "castellatedMeshRadii", "castellatedMeshGrading",
    "cylindricalBackgroundMeshWarp", "cylindricalBackgroundMeshRadii", "cylindricalBackgroundMeshGrading",
    "surfaceHookUp", "featureEdgesIncludedAngle",
    "castellate-maxGlobalCells", "castellate-maxLocalCells", "castellate-minRefinementCells",
    "castellate-maxLoadUnbalance", "castellate-nCellsBetweenLevels", "castellate-resolveFeatureAngle",
    "castellate-featureEdgesLevel", "castellate-defaultRefinement", "snap", "snap-nSmoothPatch", "snap-tolerance",
    "snap-nSolveIter", "snap-nRelaxIter", "snap-nFeatureSnapIter", "snap-implicitFeatureSnap",
    "snap-explicitFeatureSnap", "snap-multiRegionFeatureSnap", "addLayers", "layers-relativeSizes",
    "layers-expansionRatio", "layers-minThickness", "layers-nGrow", "featureAngle", "layers-nRelaxIter",
    "layers-nSmoothSurfaceNormals", "layers-nSmoothNormals", "layers-nSmoothThickness",
    "layers-maxFaceThicknessRatio", "layers-maxThicknessToMedialRatio", "layers-minMedialAxisAngle",
    "layers-nBufferCellsNoExtrude", "layers-nLayerIter", "layers-defaultWall-nSurfaceLayers", "quality-maxNonOrtho",
    "quality-maxBoundarySkewness", "quality-maxInternalSkewness", "quality-maxConcave", "quality-minVol",
    "quality-minTetQuality", "quality-minArea", "quality-minTwist", "quality-minDeterminant",
    "quality-minFaceWeight", "quality-minVolRatio", "quality-minTriangleTwist", "quality-nSmoothScale",
    "quality-errorReduction"};

// Each word is used twice: alone as the keyword listing the patches of that type, and as the
// prefix of the type's own settings, as in "hub-refinementSurfaces".
const char* const meshPatchTypes[] = {
    "inlet",     "outlet",           "internalAMI",       "translationAMI",   "rotationAMI",
    "empty",     "symmetry",         "wall",              "wallSlip",         "hub",
    "shroud",    "blade",            "bladePressureSide", "bladeSuctionSide", "bladeLeadingEdge",
    "bladeTrailingEdge", "bladeHubFillets", "bladeShroudFillets", "bladeCap", "cutWater"};

// These are looked up with two component numbers, so each ordered pair of components has its own
// set.
const char* const interfaceKeywords[] = {
    "inletInterface",      "inletInterface-refinementSurfaces",      "inletInterface-mixingPlanes",
    "outletInterface",     "outletInterface-refinementSurfaces",     "outletInterface-mixingPlanes",
    "freestreamInterface", "freestreamInterface-refinementSurfaces", "freestreamInterface-mixingPlanes"};

using Values = Inputfile::Values;

// Maps an absent keyword to an empty list, so callers need no null test and treat absent and empty
// alike. The empty list is static because a reference to it is returned.
const Values& valuesOf(const Inputfile::ConstEntry& entry)
{
    static const Values none;
    return entry.values ? *entry.values : none;
}

// Sorts a copy, leaving the setup's own order untouched. Duplicates are kept, so a patch listed
// twice differs from one listed once.
Values sorted(const Inputfile::ConstEntry& entry)
{
    Values list = valuesOf(entry);
    std::sort(list.begin(), list.end());
    return list;
}

}  // namespace

// Returns false at the first difference found. The component counts from zero, and passing the
// number of components checks them all. The two setups are not interchangeable: other is the one
// that may hold the older layer keywords, and patches and regions are enumerated from this one.
bool NYRAFile::compareMeshSettings(int component, const NYRAFile& other) const
{
    // Equal counts are needed before the loops below, which use this setup's count to address the
    // components of both.
    if (components.size() != other.components.size()) return false;
    if ((*this)("scaleFactor") != other("scaleFactor")) return false;

    const int n = static_cast<int>(components.size());
    for (int c = 0; c < n; ++c) {
        // With three components, 1 selects just the second one, while 3 matches no index and so
        // lets every component through.
        if (component != c && component != n) continue;
        const int i = c + 1;
        auto differs = [&](const std::string& keyword) { return (*this)(i, keyword) != other(i, keyword); };

        // A keyword missing from this list is not noticed when it changes, so a new setting that
        // shapes the mesh has to be added there.
        for (const char* keyword : componentKeywords)
            if (differs(keyword)) return false;

        // A stored setup of the older form gives only the final layer's thickness.
        const Values& thicknessOf = valuesOf((*this)(i, "layers-thicknessOf"));
        // Three cases follow. If neither setup has "layers-thicknessOf", both thickness keywords
        // must agree. If only this one has it, it must say "finalLayer" and its "layers-thickness"
        // must equal the other's "layers-finalLayerThickness", so "finalLayer" with 0.3 matches an
        // older 0.3. If the other has it, the newer keywords are compared directly.
        if (valuesOf(other(i, "layers-thicknessOf")).empty()) {
            if (thicknessOf.empty()) {
                if (differs("layers-finalLayerThickness") || differs("layers-thickness")) return false;
            } else if (thicknessOf.front() != "finalLayer"
                       || valuesOf((*this)(i, "layers-thickness")) != valuesOf(other(i, "layers-finalLayerThickness"))) {
                return false;
            }
        } else if (differs("layers-thicknessOf") || differs("layers-thickness")) {
            return false;
        }

        const Values& rotation = valuesOf((*this)(i, "meshRotation"));
        const Values& otherRotation = valuesOf(other(i, "meshRotation"));
        if (!rotation.empty()) {
            if (otherRotation.empty()) {
                // A rotation of zero about all axes means the same as none given, so it does not
                // invalidate the mesh. The match is on text: "0.0" would not count as "0".
                if (rotation != Values{"0", "0", "0"}) return false;
            } else if (rotation != otherRotation) {
                return false;
            }
        }

        // The copy into std::string makes the + below join text and the == compare characters; on
        // the bare pointers neither would work.
        for (const std::string type : meshPatchTypes) {
            // The order in which patches are listed has no influence on the result, so "a", "b"
            // equals "b", "a".
            if (sorted((*this)(i, type)) != sorted(other(i, type))) return false;
            // The type's layer count is read and written as "-surfaceLayers".
            if (differs(type + "-refinementSurfaces") || differs(type + "-nSurfaceLayers")
                || differs(type + "-surfaceLayers"))
                return false;
            if (type == "bladeCap" && differs(type + "-clearance")) return false;
            if ((type == "bladeLeadingEdge" || type == "bladeTrailingEdge") && differs(type + "-toInterfaceDistance"))
                return false;
        }

        // Only pairs led by the component under test are visited: checking the first of three
        // covers (1,1), (1,2) and (1,3), but not (2,1).
        for (int j = 1; j <= n; ++j)
            for (const char* keyword : interfaceKeywords)
                if ((*this)(i, j, keyword) != other(i, j, keyword)) return false;

        // Settings of single patches carry the patch name inside the keyword, as in
        // "patch-hub-surfaceLayers", so they cannot be in the fixed lists.
        for (const auto& patch : components[c].patches)
            if (differs("patch-" + patch.name + "-gapRefinementLevel") || differs("patch-" + patch.name + "-surfaceLayers"))
                return false;

        // Compared before the loop, whose bound comes from this setup's regions alone.
        if (differs("numberOfRefinementRegions")) return false;
        const auto& regions = components[c].refinementRegions;
        for (int r = 1; r <= static_cast<int>(regions.size()); ++r) {
            auto regionDiffers = [&](const std::string& keyword) {
                return (*this)(i, "refinementRegion", r, keyword) != other(i, "refinementRegion", r, keyword);
            };
            // Once the types are known to agree, the switch below can rely on this setup's type
            // for both.
            if (regionDiffers("type") || regionDiffers("mode") || regionDiffers("level")) return false;
            // Only the dimensions belonging to the region's shape count. A sphere radius left
            // behind in a region that is now a box does not matter.
            switch (regions[r - 1].type) {
            case 1:
                if (regionDiffers("box-min") || regionDiffers("box-max")) return false;
                break;
            case 2:
                if (regionDiffers("sphere-centre") || regionDiffers("sphere-radius")) return false;
                break;
            case 3:
                if (regionDiffers("cylinder-point1") || regionDiffers("cylinder-point2")
                    || regionDiffers("cylinder-radius"))
                    return false;
                break;
            // For other types the comparison ends with type, mode and level.
            default: break;
            }
        }
    }
    return true;
}

}  // namespace DUVA
