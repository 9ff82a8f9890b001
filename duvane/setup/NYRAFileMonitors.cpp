// What a run monitors and samples besides the efficiency: forces probes, point probes, surface
// samples, circumferential means and the stream path through the components.
#include <deque>

#include "setup/NYRAFile.hpp"
#include "setup/PatchTypes.hpp"
#include "util/Text.hpp"
#include "util/Vector.hpp"

namespace DUVA {

namespace {

using namespace patchtypes;

// The path search stops after this many chains; the shortest ones are found first anyway.
constexpr size_t maximumChains = 100000;

}  // namespace

// Turns a reference such as "2:wall" into the patch itself and sets componentIndex to 1. Returns
// null for a malformed reference, an unknown component or an unknown patch name. With null,
// componentIndex may be out of range ("9:wall" gives 8 even with two components), so callers
// should index with it only after checking the pointer. The pointer leads into the component's
// patch list and lasts only as long as that list is not changed.
const NYRAFile::Component::Patch* NYRAFile::resolvePatch(const std::string& reference, int& componentIndex) const
{
    int type = -1, linked = -1;
    std::string name;
    if (!findPatch(reference, type, name, componentIndex, linked)) return nullptr;
    // The second search is needed because findPatch also returns true when the component exists
    // but has no patch of that name. The first patch with a matching name is taken.
    for (const Component::Patch& patch : components[componentIndex].patches)
        if (patch.name == name) return &patch;
    return nullptr;
}

namespace {

// The keyword that lists the patches of force probe i, with an example of its values.
std::string forcePatchesHint(int i)
{
    const std::string key = format("%d_forcesProbe-patches", i);
    return " Patches are given as component:patch with the keyword \"" + key + "\", e.g. \"" + key + " 1:wall\".";
}

}  // namespace

// Must run after the components and their patches are known, and before readSurfaceSamples, which
// uses the defaultForcePatches built here as its own default. The list is built even when no
// forces probe is requested.
void NYRAFile::readForcesProbes(Log& log)
{
    int count = 0;
    optional("numberOfForcesProbes", count, log, 0);
    // A bad count has to be replaced before assign, where a negative int would convert to a huge
    // unsigned size.
    if (count < 0 || count > maximumCount) {
        NYRAInputLog(log, 'E', "Forces") << "Invalid number of forces probes (" << count << "), using 0 instead.";
        count = 0;
    }
    forcesProbes.assign(count, ForcesProbe());

    // Rebuilt on every reading, so that a second setup does not inherit the first one's walls.
    defaultForcePatches.clear();
    // Collects each wall-like patch in the form findPatch accepts, with the component counted from
    // 1: a patch "blade" of component index 0 becomes "1:blade".
    for (size_t c = 0; c < components.size(); ++c)
        for (const Component::Patch& patch : components[c].patches)
            if (hasProperty(patch.patchType, wallLike))
                defaultForcePatches.push_back(std::to_string(c + 1) + ":" + patch.name);

    for (int i = 1; i <= count; ++i) {
        ForcesProbe& probe = forcesProbes[i - 1];
        optional(format("%d_forcesProbe-patches", i), probe.patches, log, defaultForcePatches);
        optional(format("%d_forcesProbe-CofR", i), probe.CofR, log, vec3{0, 0, 0});
        optional(format("%d_forcesProbe-liftDirection", i), probe.liftDirection, log, vec3{0, 0, 1});
        optional(format("%d_forcesProbe-dragDirection", i), probe.dragDirection, log, vec3{1, 0, 0});
        optional(format("%d_forcesProbe-torqueAxis", i), probe.torqueAxis, log, vec3{0, 0, 1});
        optional(format("%d_forcesProbe-pitchAxis", i), probe.pitchAxis, log, vec3{0, 1, 0});
        optional(format("%d_forcesProbe-referenceArea", i), probe.referenceArea, log, 1.0);
        optional(format("%d_forcesProbe-referenceLength", i), probe.referenceLength, log, 1.0);
        optional(format("%d_forcesProbe-referenceVelocity", i), probe.referenceVelocity, log, 1.0);
        optional(format("%d_forcesProbe-monitored", i), probe.monitored, log, true);

        // A zero vector has no direction to scale to unit length. The error is logged and reading
        // goes on, so one pass can report several faults of the same probe.
        if (normalize(probe.liftDirection) == 0)
            NYRAInputLog(log, 'E', "Forces") << "Lift direction must be a non-zero vector. (keyword \"" << i << "_forcesProbe-liftDirection\")";
        if (normalize(probe.dragDirection) == 0)
            NYRAInputLog(log, 'E', "Forces") << "Drag direction must be a non-zero vector. (keyword \"" << i << "_forcesProbe-dragDirection\")";
        if (normalize(probe.torqueAxis) == 0)
            NYRAInputLog(log, 'E', "Forces") << "Torque axis must be a non-zero vector. (keyword \"" << i << "_forcesProbe-torqueAxis\")";
        if (normalize(probe.pitchAxis) == 0)
            NYRAInputLog(log, 'E', "Forces") << "Pitch axis must be a non-zero vector. (keyword \"" << i << "_forcesProbe-pitchAxis\")";

        // Written as a negated comparison so that NaN is rejected together with zero and negative
        // values; a plain "<= 0" would let NaN through.
        if (!(probe.referenceArea > 0)) NYRAInputLog(log, 'E', "Forces") << "Reference area must be positive. (keyword \"" << i << "_forcesProbe-referenceArea\")";
        if (!(probe.referenceLength > 0)) NYRAInputLog(log, 'E', "Forces") << "Reference length must be positive. (keyword \"" << i << "_forcesProbe-referenceLength\")";
        if (!(probe.referenceVelocity > 0))
            NYRAInputLog(log, 'E', "Forces") << "Reference velocity must be positive. (keyword \"" << i << "_forcesProbe-referenceVelocity\")";

        // The references are translated into case names, which suffixPatch builds from patch name,
        // component name and patch type. A patch that exists but is not wall-like, an inlet for
        // example, gets the same "not found" message as a missing one.
        probe.casePatches.clear();
        for (const std::string& entry : probe.patches) {
            int c = -1;
            const Component::Patch* patch = resolvePatch(entry, c);
            if (patch && hasProperty(patch->patchType, wallLike))
                probe.casePatches.push_back(suffixPatch(patch->name, components[c].componentName, patch->patchType));
            else
                NYRAInputLog(log, 'E', "Forces") << "Force patch \"" << entry << "\" not found." << forcePatchesHint(i);
        }
        // Reached when every entry was rejected, and also when the default list is empty because
        // no component has a wall-like patch. In the second case this is the only message about
        // patches.
        if (probe.casePatches.empty())
            NYRAInputLog(log, 'E', "Forces")
                << "No force patches found for force probe #" << i
                << ". Either explicitly select force patches for calculation of the forces, or define wall patches "
                   "in some component."
                << forcePatchesHint(i);
    }
}

void NYRAFile::readProbes(Log& log)
{
    int count = 0;
    optional("numberOfProbes", count, log, 0);
    if (count < 0 || count > maximumCount) {
        NYRAInputLog(log, 'E', "Probes") << "Invalid number of probes (" << count << "), using 0 instead.";
        count = 0;
    }
    probes.assign(count, Probe());
    for (int i = 1; i <= count; ++i) {
        Probe& probe = probes[i - 1];
        optional(format("%d_probe-fields", i), probe.fields, log, std::vector<std::string>{"U"});
        optional(format("%d_probe-location", i), probe.location, log, vec3{0, 0, 0});
        optional(format("%d_probe-monitored", i), probe.monitored, log, true);
    }
}

// Call it after readForcesProbes, which fills the default patch list, and once solveEnergy is
// settled, since that flag decides whether "T" is among the default fields and whether it is
// allowed at all.
void NYRAFile::readSurfaceSamples(Log& log)
{
    int count = 0;
    optional("numberOfSurfaceSamples", count, log, 0);
    if (count < 0 || count > maximumCount) {
        NYRAInputLog(log, 'E', "SurfaceSamples")
            << "Invalid number of surface samples (" << count << "), using 0 instead.";
        count = 0;
    }
    surfaceSamples.assign(count, SurfaceSample());
    for (int i = 1; i <= count; ++i) {
        SurfaceSample& sample = surfaceSamples[i - 1];
        optional(format("%d_surfaceSample-fields", i), sample.fields, log,
                 solveEnergy ? std::vector<std::string>{"p", "T"} : std::vector<std::string>{"p"});
        optional(format("%d_surfaceSample-patches", i), sample.patches, log, defaultForcePatches);

        sample.casePatches.clear();
        for (const std::string& entry : sample.patches) {
            int c = -1;
            const Component::Patch* patch = resolvePatch(entry, c);
            if (patch && hasProperty(patch->patchType, wallLike))
                sample.casePatches.push_back(suffixPatch(patch->name, components[c].componentName, patch->patchType));
            else
                NYRAInputLog(log, 'E', "SurfaceSamples") << "Surface sample patch \"" << entry << "\" not found.";
        }
        // The temperature check is made only for samples with at least one usable patch, and it
        // stops at the first "T", so a repeated field gives one message.
        if (sample.casePatches.empty()) {
            NYRAInputLog(log, 'E', "SurfaceSamples") << "No patches found for surface sample #" << i;
        } else if (!solveEnergy) {
            for (const std::string& field : sample.fields)
                if (field == "T") {
                    NYRAInputLog(log, 'E', "SurfaceSamples") << "Temperature cannot be sampled in incompressible flow.";
                    break;
                }
        }
    }
}

// Each entry names a whole component by its number alone, such as "2", not a patch. The entries
// become zone names, and the mean takes one reference frame from them.
void NYRAFile::readCircMeans(Log& log, const std::vector<std::string>& rotatingComponentNumbers)
{
    int count = 0;
    optional("numberOfCircMeans", count, log, 0);
    if (count < 0 || count > maximumCount) {
        NYRAInputLog(log, 'E', "CircMeans") << "Invalid number of circ means (" << count << "), using 0 instead.";
        count = 0;
    }
    circMeans.assign(count, CircMean());
    const int frames = static_cast<int>(referenceFrames.size());
    // A frame index outside the list falls back to frame 0. When there are no frames at all the
    // result is still 0, so referenceFrames may be indexed with it only if frames > 0.
    auto frameOf = [&](int c) {
        const int f = components[c].componentFrame;
        return f >= 0 && f < frames ? f : 0;
    };

    for (int i = 1; i <= count; ++i) {
        CircMean& mean = circMeans[i - 1];
        optional(format("%d_circMean-meshes", i), mean.meshes, log, rotatingComponentNumbers);
        optional(format("%d_circMean-field", i), mean.field, log, std::string("p"));

        mean.zones.clear();
        mean.frame = -1;
        for (const std::string& entry : mean.meshes) {
            int type = -1, c = -1, linked = -1;
            std::string name;
            // Here the wanted outcome is that findPatch fails: for "2" it sets c to 1, finds no
            // patch part and returns false with an empty name. "2:wall" returns true and is
            // rejected, "0" gives c = -1, and a number beyond the last component fails the range
            // test.
            const bool patchReference = findPatch(entry, type, name, c, linked);
            if (patchReference || !name.empty() || c < 0 || c >= static_cast<int>(components.size())) {
                NYRAInputLog(log, 'E', "CircMeans")
                    << "Invalid specification of unwrap mesh (\"" << entry << "\") for circ mean #" << i << ".";
                continue;
            }
            const int f = frameOf(c);
            // The axis is compared with that of the last accepted mesh; the first mesh has nothing
            // to compare with, as mean.frame is still -1. A mismatch is logged, but the mesh still
            // adds its zone and sets the frame.
            if (mean.frame >= 0 && frames > 0
                && !setup::sameAxis(referenceFrames[f].axis, referenceFrames[mean.frame].axis))
                NYRAInputLog(log, 'E', "CircMeans") << "Mesh " << c + 1 << " in circ mean #" << i
                                                    << " has revolution axis incompatible with others.";
            mean.frame = f;
            mean.zones.push_back(components[c].componentName + "_zone");
        }
        // No mesh was accepted, so frame 0 replaces the -1 marker.
        if (mean.frame == -1) mean.frame = 0;
        if (mean.meshes.empty())
            NYRAInputLog(log, 'E', "CircMeans")
                << "No meshes found for circ mean #" << i << ". You may need to mark some components as rotating.";
    }
}

// Searches breadth first from the inlets along the interface links and collects each chain that
// reaches a component with an outlet. If component 1 has an inlet and an outlet interface to
// component 2, which has the outlet, the queue holds {1}, then {1, 2}, and the path becomes 1 2. A
// path given by the user is kept only if it equals one of these chains.
void NYRAFile::readStreamPath(Log& log)
{
    optional("streamPath", streamPath, log, std::vector<int>());

    const int n = static_cast<int>(components.size());
    struct Item
    {
        std::vector<int> chain;              // component numbers from 1
        // Each chain carries its own table, so a link used in one chain stays open to others.
        // Links rather than components are marked: a chain may return to a component, but cannot
        // circle forever. With links both ways between 1 and 2, {1, 2, 1} is the end, as the link
        // from 1 to 2 is already taken.
        std::vector<std::vector<bool>> used;  // links from a to b already taken
    };
    auto patchOfType = [this](int c, int type) {
        for (const Component::Patch& patch : components[c].patches)
            if (patch.patchType == type) return true;
        return false;
    };

    std::deque<Item> queue;
    // One chain starts per inlet patch, so a component with two inlets is queued twice. The
    // duplicates do not change the result, but they count towards the limit.
    for (int c = 0; c < n; ++c)
        for (const Component::Patch& patch : components[c].patches)
            if (patch.patchType == inletType)
                queue.push_back(Item{{c + 1}, std::vector<std::vector<bool>>(n, std::vector<bool>(n, false))});

    std::vector<std::vector<int>> candidates;
    size_t taken = 0;
    while (!queue.empty() && taken++ < maximumChains) {
        // The reference stays valid while chains are appended, because push_back on a deque does
        // not move existing elements. With a vector it could dangle. For the same reason pop_front
        // has to remain the last step of the loop.
        const Item& item = queue.front();
        const int e = item.chain.back() - 1;
        // Reaching an outlet does not end the chain; it is still extended below, so longer paths
        // through the same component are also found.
        if (patchOfType(e, outletType)) candidates.push_back(item.chain);
        for (int j = 0; j < n; ++j) {
            if (item.used[e][j]) continue;
            for (const Component::Patch& patch : components[e].patches) {
                // linkedComponent counts from 0 like j, while the chain stores numbers from 1.
                if (patch.linkedComponent != j) continue;
                if (patch.patchType != outletInterfaceType && patch.patchType != freestreamInterfaceType) continue;
                Item next = item;
                next.chain.push_back(j + 1);
                next.used[e][j] = true;
                queue.push_back(std::move(next));
            }
        }
        queue.pop_front();
    }

    if (!streamPath.empty()) {
        for (const auto& candidate : candidates)
            if (candidate == streamPath) return;
        // A rejected path is only a warning, since the default below takes its place.
        NYRAInputLog(log, 'W', "")
            << "Stream path is not valid, using default. (Note that this may also indicate unsupported topology!)";
        streamPath.clear();
    }
    const std::vector<int>* shortest = nullptr;
    // The strict comparison keeps the first of several equally short chains, which is the one
    // starting at the lowest component number. Without any candidate the path stays empty.
    for (const auto& candidate : candidates)
        if (!shortest || candidate.size() < shortest->size()) shortest = &candidate;
    if (shortest) streamPath = *shortest;
}

}  // namespace DUVA
