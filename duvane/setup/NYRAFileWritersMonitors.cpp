// Setup writing of monitors, samples, chart data files and user scripts.
#include "setup/NYRAFile.hpp"
#include "setup/NYRAFileWriters.hpp"

namespace DUVA {

using setupwriting::relativePath;
using setupwriting::word;

// The count is written even when there are no probes, so the table then holds an explicit 0. The
// writers for views, means, samples and point probes return early instead and leave no keyword
// behind.
void NYRAFile::writeEfficiencyProbes()
{
    NYRAFile& self = *this;
    self("numberOfEfficiencyProbes") << static_cast<unsigned long>(efficiencyProbes.size());
    for (int n = 1; n <= static_cast<int>(efficiencyProbes.size()); ++n) {
        // Keyword numbers start at 1 while the vector starts at 0, so the block numbered 2 comes
        // from efficiencyProbes[1].
        const EfficiencyProbe& probe = efficiencyProbes[n - 1];
        // Calling self(...) already creates the keyword, so the emptiness test has to come before
        // the call to keep an empty patch list out of the table.
        if (!probe.inletPatches.empty()) self(n, "efficiencyProbe-inletPatches") << probe.inletPatches;
        if (!probe.torquePatches.empty()) self(n, "efficiencyProbe-torquePatches") << probe.torquePatches;
        if (!probe.outletPatches.empty()) self(n, "efficiencyProbe-outletPatches") << probe.outletPatches;
        self(n, "efficiencyProbe-convergenceCheck") << word(probe.convergenceCheck);
        self(n, "efficiencyProbe-monitored") << word(probe.monitored);
        self(n, "efficiencyProbe-fluxWeighted") << word(probe.fluxWeighted);
    }
}

void NYRAFile::writeForcesProbes()
{
    NYRAFile& self = *this;
    self("numberOfForcesProbes") << static_cast<unsigned long>(forcesProbes.size());
    for (int n = 1; n <= static_cast<int>(forcesProbes.size()); ++n) {
        const ForcesProbe& probe = forcesProbes[n - 1];
        // Only the patch list is optional here; vectors, reference values and the monitored flag
        // are written for each probe, defaults included.
        if (!probe.patches.empty()) self(n, "forcesProbe-patches") << probe.patches;
        self(n, "forcesProbe-CofR") << probe.CofR;
        self(n, "forcesProbe-liftDirection") << probe.liftDirection;
        self(n, "forcesProbe-dragDirection") << probe.dragDirection;
        self(n, "forcesProbe-torqueAxis") << probe.torqueAxis;
        self(n, "forcesProbe-pitchAxis") << probe.pitchAxis;
        self(n, "forcesProbe-referenceArea") << probe.referenceArea;
        self(n, "forcesProbe-referenceLength") << probe.referenceLength;
        self(n, "forcesProbe-referenceVelocity") << probe.referenceVelocity;
        self(n, "forcesProbe-monitored") << word(probe.monitored);
    }
}

void NYRAFile::writeBladeToBladeViews()
{
    // With no views the grouping flag is left out as well, so a changed
    // bladeToBladeViewGroupByPoint does not reach the table on its own.
    if (bladeToBladeViews.empty()) return;
    NYRAFile& self = *this;
    self("bladeToBladeView-groupByPoint") << word(bladeToBladeViewGroupByPoint);
    self("numberOfBladeToBladeViews") << static_cast<unsigned long>(bladeToBladeViews.size());
    for (int n = 1; n <= static_cast<int>(bladeToBladeViews.size()); ++n) {
        const BladeToBladeView& view = bladeToBladeViews[n - 1];
        if (!view.meshes.empty()) self(n, "bladeToBladeView-meshes") << view.meshes;
        if (!view.hubs.empty()) self(n, "bladeToBladeView-hubs") << view.hubs;
        if (!view.shrouds.empty()) self(n, "bladeToBladeView-shrouds") << view.shrouds;
        // The entry is held in a variable so that each pass of the loop appends to the same
        // keyword. A view without spans still gets the keyword, with no values.
        Entry spans = self(n, "bladeToBladeView-span");
        for (double span : view.spans) spans << span;
        self(n, "bladeToBladeView-field") << view.field;
    }
}

void NYRAFile::writeCircMeans()
{
    if (circMeans.empty()) return;
    NYRAFile& self = *this;
    self("numberOfCircMeans") << static_cast<unsigned long>(circMeans.size());
    for (int n = 1; n <= static_cast<int>(circMeans.size()); ++n) {
        const CircMean& mean = circMeans[n - 1];
        if (!mean.meshes.empty()) self(n, "circMean-meshes") << mean.meshes;
        self(n, "circMean-field") << mean.field;
    }
}

// Each file adds two consecutive values to one keyword: its path relative to base, then a
// description joined by commas. A file named "test" with xColumn 0 and yColumn 2 gives the path
// followed by "test,0,2". Since + binds tighter than <<, the description goes in as a single
// value.
void NYRAFile::writeAdditionalDataFiles(const std::string& base)
{
    if (additionalDataFiles.empty()) return;
    Entry files = (*this)("additionalGraphDataFiles");
    for (const AdditionalDataFile& file : additionalDataFiles)
        files << relativePath(base, file.path)
              << file.name + "," + std::to_string(file.xColumn) + "," + std::to_string(file.yColumn);
}

void NYRAFile::writeSurfaceSamples()
{
    if (surfaceSamples.empty()) return;
    NYRAFile& self = *this;
    self("numberOfSurfaceSamples") << static_cast<unsigned long>(surfaceSamples.size());
    for (int n = 1; n <= static_cast<int>(surfaceSamples.size()); ++n) {
        const SurfaceSample& sample = surfaceSamples[n - 1];
        if (!sample.patches.empty()) self(n, "surfaceSample-patches") << sample.patches;
        // Unlike the patches, the fields keyword is created for each sample, whatever the list
        // holds.
        self(n, "surfaceSample-fields") << sample.fields;
    }
}

void NYRAFile::writeProbes()
{
    if (probes.empty()) return;
    NYRAFile& self = *this;
    self("numberOfProbes") << static_cast<unsigned long>(probes.size());
    for (int n = 1; n <= static_cast<int>(probes.size()); ++n) {
        const Probe& probe = probes[n - 1];
        self(n, "probe-location") << probe.location;
        self(n, "probe-fields") << probe.fields;
        self(n, "probe-monitored") << word(probe.monitored);
    }
}

// The one keyword holds alternating values, script path then hook names, so each script must add
// exactly two values.
void NYRAFile::writePythonScripts(const std::string& base)
{
    if (userDefinedFunctions.empty()) return;
    Entry scripts = (*this)("userDefinedFunctions");
    for (const UserDefinedFunction& script : userDefinedFunctions) {
        std::string hooks;
        // locations is a bit mask: each table entry whose bits overlap it adds its name, in the
        // order of UDFLocations. Two matches named a and b give "a,b"; the comma is put in only
        // once something precedes it.
        for (const auto& hook : UDFLocations)
            if (script.locations & hook.first) hooks += (hooks.empty() ? "" : ",") + hook.second;
        // Setup text drops an empty value, which would pair the next script's path with this
        // script; a lone "," names no hook and keeps the pairs.
        if (hooks.empty()) hooks = ",";
        scripts << relativePath(base, script.path) << hooks;
    }
}

}  // namespace DUVA
