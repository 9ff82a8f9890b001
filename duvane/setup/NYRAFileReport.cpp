// The last step of reading a setup: report quantity and units, efficiency probes with their
// automatic patch lists, blade-to-blade views, report sections and output switches.
#include <cctype>

#include "setup/NYRAFile.hpp"
#include "setup/PatchTypes.hpp"
#include "util/Text.hpp"

namespace DUVA {

namespace {

using namespace patchtypes;

// The keyword that lists a probe's patches of one side, with an example of its values.
std::string probePatchesHint(int probe, const std::string& side)
{
    // The keywords spell the side with a small first letter, so "Torque" becomes "torque" and
    // probe 2 gives "2_efficiencyProbe-torquePatches". The side must not be empty, as its first
    // character is written. The cast to unsigned char is needed because tolower is undefined for
    // negative char values.
    std::string lower = side;
    lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
    const std::string key = format("%d_efficiencyProbe-%sPatches", probe, lower.c_str());
    // Any side other than "Torque" and "Inlet" gets the outlet example, so the callers must spell
    // these two exactly so, with a capital.
    const char* example = side == "Torque" ? "blade" : side == "Inlet" ? "inlet" : "outlet";
    return format(" Patches are given as component:patch with the keyword \"%s\", e.g. \"%s 1:%s\".", key.c_str(),
                  key.c_str(), example);
}

}  // namespace

// The order of the calls matters. The blade-to-blade step hands its list of rotating components to
// the circumferential means, and the report sections come after forces probes, views and means
// because their validation drops sections whose monitors are empty. Moving readReportSections up
// would test the lists of a previous reading, or empty ones.
void NYRAFile::readReportSettings(Log& log)
{
    readReportUnits(log);
    readStreamPath(log);
    readEfficiencyProbes(log);
    readForcesProbes(log);
    const std::vector<std::string> rotatingComponents = readBladeToBladeViews(log);
    readCircMeans(log, rotatingComponents);
    readReportSections(log);
    readAdditionalDataFiles(log);
    readSurfaceSamples(log);
    readProbes(log);
    readPythonScripts(log);

    // Derived anew on every reading, so that an earlier setup's value does not survive.
    // Only the compressible model's interface tables hold TTot before the angles; a heat-transfer
    // table lacks it whatever its equation of state.
    interfaceColumnShift = solveEnergy ? (physicalModel == 2 ? 0 : -2) : 0;
}

void NYRAFile::readReportUnits(Log& log)
{
    // An unknown quantity is logged and then replaced by the default, so that code after this step
    // meets only "flowRate" or "velocity".
    optional("reportQuantity", reportQuantity, log, std::string("flowRate"));
    if (reportQuantity != "flowRate" && reportQuantity != "velocity") {
        NYRAInputLog(log, 'E', "ReportQuantity") << "Invalid report quantity: " << reportQuantity
                                                 << ". Options are: \"flowRate\" and \"velocity\"\n ";
        reportQuantity = "flowRate";
    }

    // Each default is written as number, underscore and unit, the form in which these quantities
    // are given as text.
    optional("reportUnit-massFlowRate", reportUnitMassFlowRate, log, DimensionedMassFlowRate("1_kg/s"));
    optional("reportUnit-volumetricFlowRate", reportUnitVolumetricFlowRate, log,
             DimensionedVolumetricFlowRate("1_m^3/s"));
    optional("reportUnit-velocity", reportUnitVelocity, log, DimensionedVelocity("1_m/s"));
    optional("reportUnit-pressure", reportUnitPressure, log, DimensionedPressure("1_Pa"));
    optional("reportUnit-temperature", reportUnitTemperature, log, DimensionedTemperature("1_K"));

    // A report unit has to stand on its own, so a fractional one, which is relative to some other
    // value, is refused. Here and in the four checks below, the error is logged and the unit is
    // set back to index 0, so reading goes on with an absolute unit.
    if (reportUnitPressure.fractional()) {
        NYRAInputLog(log, 'E', "ReportPressure") << "Report pressure unit must be absolute.";
        reportUnitPressure.unit() = 0;
    }
    if (reportUnitTemperature.fractional()) {
        NYRAInputLog(log, 'E', "reportTemperature") << "Report temperature unit must be absolute.";
        reportUnitTemperature.unit() = 0;
    }
    if (reportUnitMassFlowRate.fractional()) {
        NYRAInputLog(log, 'E', "ReportMassFlowRate") << "Report mass flow rate unit must be absolute.";
        reportUnitMassFlowRate.unit() = 0;
    }
    if (reportUnitVolumetricFlowRate.fractional()) {
        NYRAInputLog(log, 'E', "ReportVolumetricFlowRate") << "Report volumetric flow rate unit must be absolute.";
        reportUnitVolumetricFlowRate.unit() = 0;
    }
    if (reportUnitVelocity.fractional()) {
        NYRAInputLog(log, 'E', "ReportVelocity") << "Report velocity unit must be absolute.";
        reportUnitVelocity.unit() = 0;
    }
}

// Builds automatic patch lists from the components, lets the keywords of each probe override them,
// and then turns the "component:patch" references into the patch names of the case. Entries that
// fail a check are logged and left out, while the probe itself stays in the list, so a probe may
// end up with an empty side.
void NYRAFile::readEfficiencyProbes(Log& log)
{
    int count = 1;
    optional("numberOfEfficiencyProbes", count, log, 1);
    // The range must be checked before the assign below, where a negative count would turn into a
    // huge unsigned size. A count of -1, for instance, is logged and leaves no probes;
    // maximumCount itself is still accepted.
    if (count < 0 || count > maximumCount) {
        NYRAInputLog(log, 'E', "Efficiencies")
            << "Invalid number of efficiency probes (" << count << "), using 0 instead.";
        count = 0;
    }
    // Assigning fresh probes, rather than resizing, discards what an earlier reading left in them.
    efficiencyProbes.assign(count, EfficiencyProbe());

    const int N = static_cast<int>(components.size());
    const int frames = static_cast<int>(referenceFrames.size());
    std::vector<std::string> autoInlet, autoTorque, autoOutlet;
    // Automatic inlets come from the first component only and automatic outlets from the last
    // only, so the component order in the setup matters. References count components from 1: with
    // three components, an outlet patch named "out" of the last one becomes "3:out". Without
    // components the lists stay empty, and the guard keeps components[0] from being read.
    if (N > 0) {
        for (const Component::Patch& patch : components[0].patches)
            if (patch.patchType == inletType) autoInlet.push_back("1:" + patch.name);
        for (const Component::Patch& patch : components[N - 1].patches)
            if (patch.patchType == outletType) autoOutlet.push_back(std::to_string(N) + ":" + patch.name);
    }
    // Automatic torque patches are the blades of components turning with the first rotating frame.
    // If frames 1 and 2 both rotate, blades of frame 2 are not collected, because one probe
    // accepts torque patches of a single frame only.
    int rotatingFrame = -1;
    for (int f = 0; f < frames && rotatingFrame < 0; ++f)
        if (referenceFrames[f].rotating) rotatingFrame = f;
    if (rotatingFrame >= 0)
        for (int c = 0; c < N; ++c) {
            if (components[c].componentFrame != rotatingFrame) continue;
            for (const Component::Patch& patch : components[c].patches)
                if (hasProperty(patch.patchType, blade)) autoTorque.push_back(std::to_string(c + 1) + ":" + patch.name);
        }

    for (int k = 1; k <= count; ++k) {
        // Keywords count probes from 1 and the vector from 0, hence k - 1.
        EfficiencyProbe& probe = efficiencyProbes[k - 1];
        // Each side has a short and a long keyword. The short one falls back to the automatic
        // list, and its result then serves as the default of the long one below. The long keyword
        // therefore wins when both are given, and swapping the two groups would reverse that.
        optional(format("%d_inletPatches", k), probe.inletPatches, log, autoInlet);
        optional(format("%d_torquePatches", k), probe.torquePatches, log, autoTorque);
        optional(format("%d_outletPatches", k), probe.outletPatches, log, autoOutlet);
        optional(format("%d_efficiencyProbe-inletPatches", k), probe.inletPatches, log, probe.inletPatches);
        optional(format("%d_efficiencyProbe-torquePatches", k), probe.torquePatches, log, probe.torquePatches);
        optional(format("%d_efficiencyProbe-outletPatches", k), probe.outletPatches, log, probe.outletPatches);
        optional(format("%d_efficiencyProbe-convergenceCheck", k), probe.convergenceCheck, log, true);
        optional(format("%d_efficiencyProbe-monitored", k), probe.monitored, log, true);
        optional(format("%d_efficiencyProbe-fluxWeighted", k), probe.fluxWeighted, log, true);

        probe.inletCasePatches.clear();
        probe.torqueCasePatches.clear();
        probe.outletCasePatches.clear();
        probe.inletSegments.clear();
        probe.torqueSegments.clear();
        probe.outletSegments.clear();

        // Inlet and outlet sides: side 0 or 1 of interfaceName, type 0 or 1 of suffixPatch.
        auto sidePatches = [&](const std::vector<std::string>& references, int property, int side,
                               std::vector<std::string>& names, std::vector<double>& segments, const char* freestream,
                               const char* word) {
            for (const std::string& entry : references) {
                int c = -1;
                // resolvePatch yields null for an entry it cannot resolve, and c receives the
                // index of the owning component. c is used as an index only after the patch has
                // been found.
                const Component::Patch* patch = resolvePatch(entry, c);
                // Tested before the inlet or outlet property, so that a freestream interface gets
                // its own message instead of the "not found" one.
                if (patch && patch->patchType == freestreamInterfaceType) {
                    NYRAInputLog(log, 'E', "Efficiencies") << freestream;
                } else if (patch && hasProperty(patch->patchType, property)) {
                    // Segments and names are appended together, so that entry i of one list
                    // belongs to entry i of the other. Any new early exit has to skip both.
                    segments.push_back(components[c].numberOfPeriodicSegments);
                    // An interface is named from the two components it links, whereas a plain
                    // patch takes its name from the patch, its component and the side.
                    if (hasProperty(patch->patchType, interfacePatch))
                        names.push_back(interfaceName(c, patch->linkedComponent, side));
                    else
                        names.push_back(suffixPatch(patch->name, components[c].componentName, side));
                } else {
                    NYRAInputLog(log, 'E', "Efficiencies")
                        << word << " patch \"" << entry << "\" not found." << probePatchesHint(k, word);
                }
            }
        };
        sidePatches(probe.inletPatches, inletSide, 0, probe.inletCasePatches, probe.inletSegments,
                    "Freestream interfaces cannot be used as inlets for efficiency evaluation.", "Inlet");
        sidePatches(probe.outletPatches, outletSide, 1, probe.outletCasePatches, probe.outletSegments,
                    "Freestream interfaces cannot be used as outlets for efficiency evaluation.", "Outlet");

        // The first accepted torque patch fixes the frame of the probe, so the order of the
        // entries decides which ones are kept. With "1:blade" in frame 1 followed by "2:blade" in
        // frame 2, the second is logged and left out; in the reverse order it would be the first.
        int torqueFrame = -1;
        for (const std::string& entry : probe.torquePatches) {
            int c = -1;
            const Component::Patch* patch = resolvePatch(entry, c);
            // Explicit entries need only be wall-like, while the automatic list holds patches with
            // the blade property, so the user can add other walls such as a hub if it has that
            // property.
            if (!patch || !hasProperty(patch->patchType, wallLike)) {
                NYRAInputLog(log, 'E', "Efficiencies")
                    << "Torque patch \"" << entry << "\" not found. Perhaps not a wall?" << probePatchesHint(k, "Torque");
                continue;
            }
            if (torqueFrame < 0) {
                torqueFrame = patch->patchFrame;
            } else if (torqueFrame != patch->patchFrame) {
                NYRAInputLog(log, 'E', "Efficiencies")
                    << "Torque patch \"" << entry
                    << "\" is in different reference frame than other torque patches and cannot be used in the same "
                       "efficiency probe.";
                continue;
            }
            // Reached only by patches that passed both checks, which keeps the segments and the
            // names of equal length. The patch type is the third argument here, where the inlet
            // and outlet sides pass 0 or 1.
            probe.torqueSegments.push_back(components[c].numberOfPeriodicSegments);
            probe.torqueCasePatches.push_back(suffixPatch(patch->name, components[c].componentName, patch->patchType));
        }
        // Without an accepted torque patch the frame is a mere filler of 0. Readers of torqueFrame
        // have to look at torqueCasePatches first, as checkReferenceDiameter does.
        probe.torqueFrame = probe.torqueCasePatches.empty() ? 0 : torqueFrame;

        // Only the first missing side is logged, in the order inlet, torque, outlet. A stator or
        // virtual tunnel may lack torque patches, and the chain then moves on to the outlet test.
        if (probe.inletCasePatches.empty())
            NYRAInputLog(log, 'E', "Efficiencies")
                << "No inlet patches found for efficiency probe #" << k
                << ". Either explicitly select inlet patches for calculation of the efficiency, or define inlet "
                   "patches in the components setup."
                << probePatchesHint(k, "Inlet");
        else if (probe.torqueCasePatches.empty() && machineType != "stator" && machineType != "virtualTunnel")
            NYRAInputLog(log, 'E', "Efficiencies")
                << "No torque patches found for efficiency probe #" << k
                << ". Either explicitly select torque patches for calculation of the efficiency, or define blade "
                   "patches in some rotating component."
                << probePatchesHint(k, "Torque");
        else if (probe.outletCasePatches.empty())
            NYRAInputLog(log, 'E', "Efficiencies")
                << "No outlet patches found for efficiency probe #" << k
                << ". Either explicitly select outlet patches for calculation of the efficiency, or define outlet "
                   "patches in the components setup."
                << probePatchesHint(k, "Outlet");
    }
}

// Reads the views and returns the numbers of the rotating components, counted from 1, as text. The
// list is gathered even when no view is asked for, since the caller passes it on to the
// circumferential means.
std::vector<std::string> NYRAFile::readBladeToBladeViews(Log& log)
{
    int count = 0;
    optional("numberOfBladeToBladeViews", count, log, 0);
    // As with the probes, a count outside 0 to maximumCount is logged and becomes 0 before it
    // sizes the vector.
    if (count < 0 || count > maximumCount) {
        NYRAInputLog(log, 'E', "BladeToBladeViews")
            << "Invalid number of blade-to-blade views (" << count << "), using 0 instead.";
        count = 0;
    }
    optional("bladeToBladeView-groupByPoint", bladeToBladeViewGroupByPoint, log, false);
    bladeToBladeViews.assign(count, BladeToBladeView());

    const int N = static_cast<int>(components.size());
    const int frames = static_cast<int>(referenceFrames.size());
    // A frame index outside the list is mapped to frame 0, so it can be used as a subscript. This
    // needs at least one frame, which takeMesh checks before it calls.
    auto frameOf = [&](int f) { return f >= 0 && f < frames ? f : 0; };
    std::vector<std::string> autoMeshes, autoHubs, autoShrouds;
    for (int c = 0; c < N; ++c) {
        const int f = components[c].componentFrame;
        // Components in any rotating frame count here, unlike the automatic torque patches, which
        // keep to the first one. A component whose frame index is out of range is treated as
        // static.
        if (f < 0 || f >= frames || !referenceFrames[f].rotating) continue;
        const std::string number = std::to_string(c + 1);
        // The component at index 1 adds "2" to the meshes and, for a hub patch named "hub",
        // "2:hub" to the hubs. A bare number stands for the whole mesh of the component.
        autoMeshes.push_back(number);
        for (const Component::Patch& patch : components[c].patches) {
            if (patch.patchType == hubType) autoHubs.push_back(number + ":" + patch.name);
            if (patch.patchType == shroudType) autoShrouds.push_back(number + ":" + patch.name);
        }
    }

    for (int v = 1; v <= count; ++v) {
        BladeToBladeView& view = bladeToBladeViews[v - 1];
        optional(format("%d_bladeToBladeView-meshes", v), view.meshes, log, autoMeshes);
        optional(format("%d_bladeToBladeView-hubs", v), view.hubs, log, autoHubs);
        optional(format("%d_bladeToBladeView-shrouds", v), view.shrouds, log, autoShrouds);
        optional(format("%d_bladeToBladeView-field", v), view.field, log, std::string("p"));
        // Both keywords fill the same spans. The one read second takes the result of the first as
        // its default, so "span" overrides "heights", and with neither given there is the single
        // value 0.5.
        optional(format("%d_bladeToBladeView-heights", v), view.spans, log, std::vector<double>{0.5});
        optional(format("%d_bladeToBladeView-span", v), view.spans, log, view.spans);

        view.meshCaseNames.clear();
        view.hubCaseNames.clear();
        view.shroudCaseNames.clear();
        // In segments and frame, -1 means that no mesh has been taken yet, which lets the first
        // mesh pass takeMesh without a comparison.
        view.segments = -1;
        view.frame = -1;

        // The frame and periodicity checks of one unwrap mesh; what it names is used either way.
        auto takeMesh = [&](int c, int frame, const std::string& axisText, const std::string& periodicityText) {
            const double segments = components[c].numberOfPeriodicSegments;
            // Each mesh is compared with the one before it, because the view's frame and segments
            // are overwritten at the end. With periodicities 7, 5, 5 only the second mesh is
            // logged; with 7, 5, 7 the second and the third are.
            if (view.frame >= 0 && frames > 0
                && !setup::sameAxis(referenceFrames[frameOf(frame)].axis, referenceFrames[frameOf(view.frame)].axis))
                NYRAInputLog(log, 'E', "BladeToBladeViews") << axisText;
            if (view.segments > 0 && view.segments != segments)
                NYRAInputLog(log, 'E', "BladeToBladeViews") << periodicityText;
            view.frame = components[c].componentFrame;
            view.segments = static_cast<int>(segments);
        };

        for (const std::string& entry : view.meshes) {
            int type = -1, c = -1, linked = -1;
            std::string name;
            // An entry may name a patch or a whole mesh, and findPatch tells which. It also fills
            // the patch name and the component index, and both are needed to recognise a whole
            // mesh below.
            const bool reference = findPatch(entry, type, name, c, linked);
            const Component::Patch* patch = reference ? resolvePatch(entry, c) : nullptr;
            if (patch) {
                const std::string head = "Patch \"" + entry + "\" in blade-to-blade view #" + std::to_string(v);
                takeMesh(c, patch->patchFrame, head + " has revolution axis incompatible with others.",
                         head + " has periodicity incompatible with others.");
                view.meshCaseNames.push_back(suffixPatch(patch->name, components[c].componentName, patch->patchType));
            } else if (!reference && name.empty() && c >= 0 && c < N) {
                const std::string head = "Mesh " + std::to_string(c + 1) + " in blade-to-blade view #" + std::to_string(v);
                takeMesh(c, components[c].componentFrame, head + " has revolution axis incompatible with others.",
                         head + " has periodicity incompatible with others.");
                // An entry "2" gives c = 1 and an empty name, so a component named "rotor" at that
                // index adds "rotor_zone". A reference whose patch cannot be resolved does not get
                // here but falls through to the message, as does a number outside the components.
                view.meshCaseNames.push_back(components[c].componentName + "_zone");
            } else {
                NYRAInputLog(log, 'E', "BladeToBladeViews") << "Invalid specification of unwrap mesh (\"" << entry
                                                            << "\") for blade-to-blade view #" << v << ".";
            }
        }
        for (const std::string& entry : view.hubs) {
            int c = -1;
            // Any patch that resolves is accepted; its type is not compared with hubType, which
            // only selects the automatic entries. The shrouds below are handled likewise.
            if (const Component::Patch* patch = resolvePatch(entry, c))
                view.hubCaseNames.push_back(suffixPatch(patch->name, components[c].componentName, patch->patchType));
            else
                NYRAInputLog(log, 'E', "BladeToBladeViews") << "Invalid specification of hub patch (\"" << entry
                                                            << "\") for blade-to-blade view #" << v << ".";
        }
        for (const std::string& entry : view.shrouds) {
            int c = -1;
            if (const Component::Patch* patch = resolvePatch(entry, c))
                view.shroudCaseNames.push_back(
                    suffixPatch(patch->name, components[c].componentName, patch->patchType));
            else
                NYRAInputLog(log, 'E', "BladeToBladeViews") << "Invalid specification of shroud patch (\"" << entry
                                                            << "\") for blade-to-blade view #" << v << ".";
        }

        // The marker must not remain as a frame index, so a view without a frame gets frame 0.
        // Segments differ: 0 becomes 1, while -1 stays if no mesh was taken.
        if (view.frame == -1) view.frame = 0;
        if (view.segments == 0) view.segments = 1;

        // One message per view, for the first list found empty. The view is kept in
        // bladeToBladeViews all the same, so the later "Vortana" check counts it.
        if (view.meshCaseNames.empty())
            NYRAInputLog(log, 'E', "BladeToBladeViews")
                << "No unwrap meshes found for blade-to-blade view #" << v
                << ". You may need to mark some components as rotating.";
        else if (view.hubCaseNames.empty())
            NYRAInputLog(log, 'E', "BladeToBladeViews")
                << "No hub patches found for blade-to-blade view #" << v
                << ". You may need to define some hub patches in components setup.";
        else if (view.shroudCaseNames.empty())
            NYRAInputLog(log, 'E', "BladeToBladeViews")
                << "No shroud patches found for blade-to-blade view #" << v
                << ". You may need to define some shroud patches in components setup.";
    }
    return autoMeshes;
}

void NYRAFile::readReportSections(Log& log)
{
    // An empty list means that the user chose nothing, and the defaults are taken without
    // validation. A list given by the user is checked and may shrink, even to nothing, without the
    // defaults coming back.
    optional("reportSections", reportSections, log, std::vector<std::string>());
    if (reportSections.empty())
        reportSections = getReportSectionsDefaults();
    else
        validateCustomReportSections(reportSections, log);
    optional("writeCGNS", writeCGNS, log, false);
    optional("writeSurfaceQuantities", writeSurfaceQuantities, log, false);
}

// The efficiency of a fan, propeller or wind turbine needs the wheel diameter of the rotating
// component whose frame turns the torque patches of probe k (counted from 1).
void NYRAFile::checkReferenceDiameter(Log& log, int k)
{
    if (machineType != "fan" && machineType != "propeller" && machineType != "windTurbine") return;
    // k must lie between 1 and the number of probes, as there is no range check here.
    const EfficiencyProbe& probe = efficiencyProbes[k - 1];
    // Without torque patches torqueFrame is only the filler 0, which says nothing about a frame to
    // be checked.
    if (probe.torqueCasePatches.empty()) return;
    const int frames = static_cast<int>(referenceFrames.size());
    const int f = probe.torqueFrame;
    if (f < 0 || f >= frames || !referenceFrames[f].rotating) {
        // The torque patches lie in a static frame: name the rotating frame that should turn them,
        // the component's own, else the first rotating one.
        int c = -1;
        std::string names;
        // The keyword suggested below addresses one component, so the first entry that resolves
        // picks the component and only its patches are gathered. For "1:blade 2:blade 1:hub" the
        // names are "blade hub".
        for (const std::string& entry : probe.torquePatches) {
            int holder = -1;
            const Component::Patch* patch = resolvePatch(entry, holder);
            if (!patch || (c >= 0 && holder != c)) continue;
            c = holder;
            names += (names.empty() ? "" : " ") + patch->name;
        }
        if (c < 0) return;
        int rotating = -1;
        const int own = components[c].componentFrame;
        // The component's own frame is preferred if it rotates; the loop below runs only when it
        // does not.
        if (own >= 0 && own < frames && referenceFrames[own].rotating) rotating = own;
        for (int g = 0; g < frames && rotating < 0; ++g)
            if (referenceFrames[g].rotating) rotating = g;
        if (rotating < 0) return;  // a machine without a rotating frame is refused on its own
        // Both numbers count from 1: component index 1 and frame index 0 give "2_1_patchFrame",
        // and with a patch "blade" the example in the message reads "2_1_patchFrame blade".
        const std::string key = format("%d_%d_patchFrame", c + 1, rotating + 1);
        NYRAInputLog(log, 'E', "Efficiencies")
            << "Efficiency probe #" << k << " has no reference diameter: its torque patches are not in a rotating "
            << "frame. Put the rotating patches of component #" << c + 1 << " into rotating frame #" << rotating + 1
            << " with the keyword \"" << key << "\", e.g. \"" << key << " " << names << "\".";
        return;
    }
    // One component with this frame and a positive wheel diameter is enough, even if it is not the
    // one that holds the torque patches.
    for (const Component& component : components)
        if (component.componentFrame == f && component.wheelDiameter > 0) return;
    NYRAInputLog(log, 'E', "Efficiencies")
        << "Efficiency probe #" << k << " has no reference diameter: no component turns with its rotating frame #"
        << f + 1 << " and has a wheel diameter. Give that component \"<N>_componentFrame " << f + 1
        << "\" and \"<N>_wheelDiameter\", <N> being its number.";
}

}  // namespace DUVA
