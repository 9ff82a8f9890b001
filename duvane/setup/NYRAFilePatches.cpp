// Patches of a component with their refinement, layers, mixing planes, gaps and frames, and the
// topology of the components joined by interface patches.
#include <algorithm>
#include <cmath>
#include <queue>

#include "setup/NYRAFile.hpp"
#include "setup/PatchTypes.hpp"
#include "util/Text.hpp"

namespace DUVA {

namespace {

using namespace patchtypes;

// Mixing planes between two components given from both sides: the side that gives a count wins,
// the larger count when both do.
int mixingPlanes(int a, int b, int otherwise)
{
    // A negative count means "not given", while 0 is a real count. So -1 and 2 give 2, 3 and -1
    // give 3, 0 and -1 give 0, and -1 twice gives the fallback.
    if (a >= 0) return std::max(a, b);
    if (b >= 0) return b;
    return otherwise;
}

}  // namespace

// Works in three steps that depend on their order: the patches are created type by type with the
// settings of their type, then single patches override these, and finally the frames are assigned
// by patch name. The region count, reference frames, mesh parameters and clearances of the
// component must be known before the call.
void NYRAFile::readComponentPatches(Log& log, int i)
{
    Component& component = components[i];
    const int n = i + 1;
    const int regions = numberOfRegions;
    const std::string patchesLocation = format("RegionInfoList[%d]/Patches", n);
    // Patches start in the first static frame, or in frame 0 if there is none.
    const int F0 = firstStaticFrame < 0 ? 0 : firstStaticFrame;
    // The bounds test lets a component without a valid frame count as not rotating.
    auto frameRotating = [this](int f) {
        return f >= 0 && f < static_cast<int>(referenceFrames.size()) && referenceFrames[f].rotating;
    };

    component.patches.clear();
    const int types = static_cast<int>(PatchNames.size());
    // The loop index is itself the patch type code, so the tables of names and properties must
    // have the same order.
    for (int t = 0; t < types; ++t) {
        const std::string& type = PatchNames[t];
        const int properties = PatchProperties[t];

        // Default levels come from the component if neither is negative, else from the table for
        // the machine and patch type, else they are 1 and 4.
        std::array<int, 2> levels = castellatedMeshParameters[i].defaultRefinement;
        if (levels[0] < 0 || levels[1] < 0) {
            levels = {1, 4};
            const auto machine = MachinePatchRefinementDefaults.find(machineType);
            if (machine != MachinePatchRefinementDefaults.end()) {
                const auto entry = machine->second.find(t);
                if (entry != machine->second.end()) levels = {entry->second.first, entry->second.second};
            }
        }
        // Types that are not wall-like keep 0 layers and their layer keyword is not read.
        int layers = 0;
        if (properties & wallLike) {
            const std::string key = format("%d_%s-surfaceLayers", n, type);
            optional(key, layers, log, layerMeshParameters[i].defaultWallSurfaceLayers);
            // Checked only if the keyword is present, so that a message does not blame a keyword
            // the user has not written.
            if (find(key))
                atLeast(log, patchesLocation, "number of surface layers of the " + type + " patches", n, key, layers, 0);
        }
        // Levels below 0 refine nothing: snappyHexMesh cannot take them.
        const auto checkLevels = [&](const std::string& key, const std::array<int, 2>& given, const std::string& what) {
            // An absent keyword leaves the defaults, which are not checked here. Otherwise the
            // loop stops at the first level that fails, so a pair gives one message.
            if (!find(key)) return;
            for (int level : given)
                if (!atLeast(log, patchesLocation, what, n, key, level, 0)) break;
        };

        // Adds one patch of the current type with the settings of that type. The flag
        // settingsByType stays true until a setting of the single patch differs.
        auto append = [&](const std::string& name, const std::string& partner, int linked, int planes,
                          const std::array<int, 2>& refinement) {
            Component::Patch patch;
            patch.name = name;
            patch.partner = partner;
            patch.linkedComponent = linked;
            patch.patchType = t;
            patch.patchFrame = F0;
            patch.settingsByType = true;
            patch.refinementLevel = refinement;
            patch.surfaceLayers = layers;
            patch.mixingPlanes = planes;
            patch.gapRefinementLevel = 0;
            component.patches.push_back(patch);
        };

        if (properties & interfacePatch) {
            // Interface patches are listed per neighbour: "2_3_" followed by the type name holds
            // the patches of component 2 that face component 3.
            for (int m = 1; m <= regions; ++m) {
                // The older unnumbered lists lead to the previous (inlet) or next (outlet) component.
                std::vector<std::string> legacy;
                // For component 2 the old inlet list applies to component 1 and the old outlet
                // list to component 3. It serves as the default, so a numbered list replaces it.
                if (((properties & inletSide) && m == n - 1) || ((properties & outletSide) && m == n + 1))
                    optional(format("%d_%s", n, type), legacy, log, std::vector<std::string>());
                std::vector<std::string> names;
                optional(format("%d_%d_%s", n, m, type), names, log, legacy);

                // The count may be written from either side, as "2_3_numberOfMixingPlanes" or
                // "3_2_numberOfMixingPlanes".
                int a = -1, b = -1;
                optional(format("%d_%d_numberOfMixingPlanes", n, m), a, log, -1);
                optional(format("%d_%d_numberOfMixingPlanes", m, n), b, log, -1);
                int planes = mixingPlanes(a, b, 0);
                // A count for one direction overrides the general one. The outlet of component 2
                // towards 3 reads "2_3_outletInterface-mixingPlanes" and
                // "3_2_inletInterface-mixingPlanes". The inlet of component 3 reads the same two
                // keywords in reverse, so both sides arrive at the same number. The default of -1
                // also clears the general counts from a and b.
                if (t == inletInterfaceType || t == outletInterfaceType) {
                    const char* own = t == inletInterfaceType ? "inletInterface" : "outletInterface";
                    const char* facing = t == inletInterfaceType ? "outletInterface" : "inletInterface";
                    optional(format("%d_%d_%s-mixingPlanes", n, m, own), a, log, -1);
                    optional(format("%d_%d_%s-mixingPlanes", m, n, facing), b, log, -1);
                    planes = mixingPlanes(a, b, planes);
                }
                std::array<int, 2> refinement = levels;
                const std::string key = format("%d_%d_%s-refinementSurfaces", n, m, type);
                optional(key, refinement, log, levels);
                checkLevels(key, refinement, "surface refinement level of the " + type + " patches");
                // Keywords count components from one, the stored link counts from zero.
                for (const std::string& name : names) append(name, "", m - 1, planes, refinement);
            }
            continue;
        }

        // Other patches belong to no particular neighbour. They take the larger count given
        // between this component and the next one.
        int a = 0, b = 0;
        optional(format("%d_%d_numberOfMixingPlanes", n, n + 1), a, log, 0);
        optional(format("%d_%d_numberOfMixingPlanes", n + 1, n), b, log, 0);
        const int planes = std::max(a, b);
        std::vector<std::string> names;
        optional(format("%d_%s", n, type), names, log, std::vector<std::string>());
        std::array<int, 2> refinement = levels;
        const std::string refinementKey = format("%d_%s-refinementSurfaces", n, type);
        optional(refinementKey, refinement, log, levels);
        checkLevels(refinementKey, refinement, "surface refinement level of the " + type + " patches");
        const bool paired = properties & sliding;
        if (paired && names.size() % 2 != 0)
            NYRAInputLog(log, 'E', "")
                << "The number of cyclic (" << type << ") patches for component " << n << " must be even.";
        // Paired types are listed two by two: entries 0 and 1 belong together, then 2 and 3. In a
        // list of odd length the last entry gets an empty partner.
        for (size_t k = 0; k < names.size(); ++k) {
            // The placeholder creates no patch but keeps its place in the list, so the pairs after
            // it do not shift.
            if (names[k] == invalidPartner) continue;
            std::string partner;
            if (paired) {
                const size_t other = k % 2 == 0 ? k + 1 : k - 1;
                if (other < names.size()) partner = names[other];
            }
            append(names[k], partner, -1, planes, refinement);
            // The patch is kept although its partner is the placeholder, and the error names it.
            if (partner == invalidPartner)
                NYRAInputLog(log, 'E', patchesLocation)
                    << "Patch \"" << names[k] << "\" is of type \"" << type
                    << "\", but isn't connected to another patch with the same type. Please connect the patch by "
                       "right clicking on its type and selecting the appropriate patch.\n";
        }
    }

    // Settings of single patches.
    for (Component::Patch& patch : component.patches) {
        const int properties = PatchProperties[patch.patchType];
        std::array<int, 2> levels = patch.refinementLevel;
        // The keyword contains just the component and the patch name, so patches of the same name
        // in a component read the same settings.
        const std::string levelsKey = format("%d_patch-%s-refinementSurfaces", n, patch.name);
        optional(levelsKey, levels, log, patch.refinementLevel);
        if (find(levelsKey))
            for (int level : levels)
                if (!atLeast(log, patchesLocation, "surface refinement level of patch \"" + patch.name + "\"", n,
                             levelsKey, level, 0))
                    break;
        // Read as a floating-point number and truncated when stored: 3.7 differs from a type value
        // of 3, so the patch counts as set individually, but it still gets 3 layers.
        double layers = patch.surfaceLayers;
        if (properties & wallLike) {
            const std::string layersKey = format("%d_patch-%s-surfaceLayers", n, patch.name);
            optional(layersKey, layers, log, layers);
            if (find(layersKey))
                atLeast(log, patchesLocation, "number of surface layers of patch \"" + patch.name + "\"", n, layersKey,
                        layers, 0);
        }
        // Values equal to those of the type leave settingsByType true, even if the keyword is
        // present.
        if (levels != patch.refinementLevel || layers != static_cast<double>(patch.surfaceLayers)) {
            patch.settingsByType = false;
            patch.refinementLevel = levels;
            patch.surfaceLayers = static_cast<int>(std::trunc(layers));
        }
        // Keeps the maximum level from falling below the minimum: 3 and 1 become 3 and 3.
        if (patch.refinementLevel[1] < patch.refinementLevel[0]) patch.refinementLevel[1] = patch.refinementLevel[0];

        double gap = 0;
        std::string label;
        // A gap counts only for these three blade patch types and with a positive clearance.
        // Otherwise the label stays empty, which switches off the gap checks below.
        if (patch.patchType == bladeCapType && component.bladeCapClearance > 0) {
            gap = component.bladeCapClearance;
            label = "Blade cap gap";
        } else if (patch.patchType == bladeLeadingEdgeType && component.bladeLeadingEdgeToInterfaceDistance > 0) {
            gap = component.bladeLeadingEdgeToInterfaceDistance;
            label = "Leading edge gap";
        } else if (patch.patchType == bladeTrailingEdgeType && component.bladeTrailingEdgeToInterfaceDistance > 0) {
            gap = component.bladeTrailingEdgeToInterfaceDistance;
            label = "Trailing edge gap";
        }
        int gapLevel = 0;
        if (!label.empty()) {
            const int clearance =
                calcClearanceLevel(component.cylindricalBackgroundMesh, component.backgroundMeshSize, gap);
            // The level derived from the clearance is raised to the minimum surface level if it is
            // lower. It is used for the messages here and is not stored in the patch.
            gapLevel = std::max(patch.refinementLevel[0], clearance);
            if (gapLevel > 8)
                NYRAInputLog(log, 'W', "min ref") << " Small \"" << label << "\" will cause high refinement level: "
                                                  << gapLevel << ", this may cause problems with meshing\n";
        }

        const std::string gapKey = format("%d_patch-%s-gapRefinementLevel", n, patch.name);
        // With the keyword absent this sets -1, replacing the 0 the patch was created with.
        optional(gapKey, patch.gapRefinementLevel, log, -1);
        // -1 is "no gap refinement"; below it is no level.
        atLeast(log, patchesLocation, "gap refinement level of patch \"" + patch.name + "\"", n, gapKey,
                patch.gapRefinementLevel, -1);
        if (patch.gapRefinementLevel != -1) {
            if (patch.gapRefinementLevel < patch.refinementLevel[0])
                NYRAInputLog(log, 'E', patchesLocation)
                    << "Gap refinement level must be higher than max. surface refinement level (patch \"" << patch.name
                    << "\").\n";
            // With surface levels 1 and 4, a clearance level of 6 and a gap refinement of 5, the
            // highest level is 6. As 5 lies below it, the warning appears.
            const int highest = std::max(patch.refinementLevel[1], gapLevel);
            if (!label.empty() && patch.gapRefinementLevel < highest)
                NYRAInputLog(log, 'W', patchesLocation)
                    << "Max refinement for the patch \"" << patch.name << "\" will be increased using the " << label
                    << " to " << highest << ". This exceeds the Gap refinement, which will therefore have no effect.";
        }
    }

    // Names and frames of patches.
    for (const Component::Patch& patch : component.patches)
        if (!std::all_of(patch.name.begin(), patch.name.end(), setup::nameCharacter))
            NYRAInputLog(log, 'E', patchesLocation)
                << "The patch name \"" << patch.name
                << "\" contains invalid characters - only alphanumerical characters, dashes and underscores are allowed!";

    // Returns the first patch of that name, or null if there is none. The pointer leads into the
    // patch list, so no patch may be added while it is in use.
    auto firstPatchNamed = [&component](const std::string& name) -> Component::Patch* {
        for (Component::Patch& patch : component.patches)
            if (patch.name == name) return &patch;
        return nullptr;
    };

    const int ownFrame = component.componentFrame;
    std::vector<std::string> rotatingPatches;
    optional(format("%d_rotatingPatches", n), rotatingPatches, log, std::vector<std::string>());
    if (!rotatingPatches.empty()) {
        // The old keyword names no frame. It uses the frame of the component if that rotates, else
        // the single rotating frame. With neither, no frame is changed and the error points to the
        // numbered keyword.
        if (!frameRotating(ownFrame) && singleRotatingFrame < 0) {
            NYRAInputLog(log, 'E', "")
                << "Rotating patches in static component " << n
                << " specified using a deprecated keyword. Please use \"X_Y_rotatingPatches\", where X is the component "
                   "index and Y is the rotating frame index, to specify rotating patches in non-rotating components.";
        } else {
            for (const std::string& name : rotatingPatches)
                if (Component::Patch* patch = firstPatchNamed(name))
                    patch->patchFrame = frameRotating(ownFrame) ? ownFrame : singleRotatingFrame;
        }
    }

    // Runs after the old keyword and therefore overrides it. A patch listed under several frames
    // ends up in the last one. Names that match no patch are skipped without a message.
    for (int f = 1; f <= numberOfReferenceFrames && f <= static_cast<int>(referenceFrames.size()); ++f) {
        std::vector<std::string> names;
        optional(format("%d_%d_patchFrame", n, f), names, log, std::vector<std::string>());
        for (const std::string& name : names) {
            Component::Patch* patch = firstPatchNamed(name);
            if (!patch) continue;
            patch->patchFrame = f - 1;
            // Two rotating frames must turn about the same axis. If they do not, the patch falls
            // back to the frame of its component. A static frame in a rotating component is
            // accepted.
            if (frameRotating(f - 1) && frameRotating(ownFrame) && referenceFrames[f - 1].axis != referenceFrames[ownFrame].axis) {
                NYRAInputLog(log, 'E', patchesLocation)
                    << "Rotating patches in rotating components must share revolution axis with the component.";
                patch->patchFrame = ownFrame;
            }
        }
    }
}

// Needs the patches of all components, as each interface is compared with the one facing it. It
// can also change patches: without interfaces it joins the components in a row before checking.
void NYRAFile::checkComponentTopology(Log& log)
{
    const int N = static_cast<int>(components.size());
    auto isInterface = [](const Component::Patch& patch) {
        return hasProperty(patch.patchType, interfacePatch);
    };

    bool anyInterface = false;
    for (const Component& component : components)
        for (const Component::Patch& patch : component.patches) anyInterface = anyInterface || isInterface(patch);
    if (!anyInterface) {
        if (N > 1)
            NYRAInputLog(log, 'W', "RegionInfoList[1]/Patches")
                << "Several components defined but not inlet/outlet interfaces between them. Backward compatibility "
                   "mode (linear layout) assumed. This may NOT be what you intended!";
        // With three components, the inlets of the second link to the first and its outlets to the
        // third. The inlets of the first and the outlets of the last stay ordinary boundaries, so
        // a single component is left unchanged.
        for (int k = 0; k < N; ++k)
            for (Component::Patch& patch : components[k].patches) {
                if (k > 0 && patch.patchType == inletType) {
                    patch.patchType = inletInterfaceType;
                    patch.linkedComponent = k - 1;
                } else if (k < N - 1 && patch.patchType == outletType) {
                    patch.patchType = outletInterfaceType;
                    patch.linkedComponent = k + 1;
                }
            }
    }

    // Entry [a][b] of the table tells which kinds of interface component a has towards b. Several
    // patches of one kind count as one.
    struct Cell
    {
        bool inlet = false, outlet = false, freestream = false;
    };
    std::vector<std::vector<Cell>> table(N, std::vector<Cell>(N));
    for (int a = 0; a < N; ++a)
        for (const Component::Patch& patch : components[a].patches) {
            const int b = patch.linkedComponent;
            // Links outside the component list are skipped because they would index past the
            // table.
            if (!isInterface(patch) || b < 0 || b >= N) continue;
            if (patch.patchType == inletInterfaceType) table[a][b].inlet = true;
            if (patch.patchType == outletInterfaceType) table[a][b].outlet = true;
            if (patch.patchType == freestreamInterfaceType) table[a][b].freestream = true;
        }

    for (int k = 0; k < N; ++k) {
        const Cell& self = table[k][k];
        if (self.inlet || self.outlet || self.freestream)
            NYRAInputLog(log, 'E', format("RegionInfoList[%d]/Patches", k + 1))
                << "Component " << k + 1 << " interfaces itself, this is not allowed. Please revise interface connections.";
    }

    bool reported = false;
    for (int a = 0; a < N && !reported; ++a)
        for (int b = 0; b < N && !reported; ++b) {
            const Cell& ab = table[a][b];
            const Cell& ba = table[b][a];
            // An inlet on one side must face an outlet on the other, and freestream must face
            // freestream. The test gives the same answer for a pair in both orders, so stopping at
            // the first mismatch also avoids reporting that pair twice.
            if (ab.inlet != ba.outlet || ab.outlet != ba.inlet || ab.freestream != ba.freestream) {
                NYRAInputLog(log, 'E', format("RegionInfoList[%d]/Patches", a + 1))
                    << "The interface between components #" << a + 1 << " and " << " #" << b + 1
                    << " is not bi-directional.";
                reported = true;
            }
        }

    // The search starts at the first component, so there has to be one.
    if (N == 0) return;
    std::vector<bool> reached(N, false);
    std::queue<int> queue;
    queue.push(0);
    reached[0] = true;
    while (!queue.empty()) {
        const int a = queue.front();
        queue.pop();
        for (const Component::Patch& patch : components[a].patches) {
            const int b = patch.linkedComponent;
            if (!isInterface(patch) || b < 0 || b >= N || reached[b]) continue;
            // Marked when queued rather than when taken out, so a component enters the queue once
            // even if several patches lead to it or the interfaces form a ring.
            reached[b] = true;
            queue.push(b);
        }
    }
    if (std::find(reached.begin(), reached.end(), false) != reached.end())
        NYRAInputLog(log, 'E', "RegionInfoList")
            << "Invalid component topology - some components are not reachable from the first component.";
}

}  // namespace DUVA
