// The mesh change dictionary: patch types, sliding couplings and the interface couplings between
// components that changeDictionary gives the merged mesh, and its copy for the transient case.
#include <algorithm>
#include <cmath>

#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "casewriter/SetupNyraTools.hpp"
#include "runtime/DuvaneCase.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"
#include "util/Vector.hpp"

using namespace casewriter;
using namespace DUVA::setup;

namespace {

vec3 scaled(const vec3& v, double s) { return {v[0] * s, v[1] * s, v[2] * s}; }

// Returns null for an index outside the frames, so callers can keep their default axis and origin.
const ReferenceFrame* frameAt(const NYRAInputfile& setup, int f)
{
    return f >= 0 && f < static_cast<int>(setup.referenceFrames.size()) ? &setup.referenceFrames[f] : nullptr;
}

// The centre is in the setup's length unit, before scaleFactor. An unmeasured component or patch
// gives an empty vector and no error.
vec3 centreOf(const NYRAInputfile& setup, size_t component, const std::string& patch)
{
    if (component >= setup.componentExtents.size()) return {};
    const auto& patches = setup.componentExtents[component].patches;
    auto found = patches.find(patch);
    return found == patches.end() ? vec3{} : found->second.centre;
}

// d is the component that owns the patches and i its partner; null means that the pair was not
// measured.
const DUVA::simpleGeometryExtents* pairExtents(const std::vector<std::vector<DUVA::simpleGeometryExtents>>& table,
                                               size_t d, size_t i)
{
    return d < table.size() && i < table[d].size() ? &table[d][i] : nullptr;
}

// Whether an interface condition names one of the patches (component d from 0).
bool carriesCondition(const NYRAInputfile& setup, size_t d, const std::vector<const Patch*>& patches)
{
    // References count components from 1: patch "out" of component d = 0 matches "1:out".
    for (const auto& condition : setup.interfaceConditions)
        for (const auto& reference : condition.patches)
            for (const Patch* patch : patches)
                if (reference == std::to_string(d + 1) + ":" + patch->name) return true;
    return false;
}

}  // namespace

int couplingFrame(const NYRAInputfile& setup, int component, const Patch& patch)
{
    // A patch left in the default frame (the first stationary one) follows its component.
    int defaultFrame = 0;
    // Without a stationary frame the default stays 0. Example: if frame 0 rotates and frame 1 is
    // stationary, a patch in frame 1 on a component in frame 0 returns 0, while a patch in frame 2
    // returns 2.
    for (size_t f = 0; f < setup.referenceFrames.size(); ++f)
        if (!setup.referenceFrames[f].rotating) {
            defaultFrame = static_cast<int>(f);
            break;
        }
    if (patch.patchFrame != defaultFrame || component < 0 || component >= static_cast<int>(setup.components.size()))
        return patch.patchFrame;
    return setup.components[static_cast<size_t>(component)].componentFrame;
}

// For each partner component, gathers the patches of one interface type that link to it and writes
// a single boundary entry for the pair. The entry is a mixing plane, a full-circle sliding
// coupling or a periodic sliding coupling. Only this component's side is written; the partner's
// side follows when the partner is processed.
template <int connection>
void setupConnectionsChangeDictionary(NYRAInputfile& setup, DUVA::File* dict, int component)
{
    static_assert(connection >= 0 && connection <= 2, "inlet, outlet or freestream interface");
    constexpr int patchType = connection == 0 ? 20 : connection == 1 ? 21 : 22;
    // An inlet faces the partner's outlet, so sides 0 and 1 swap, while a freestream interface
    // faces its own kind.
    constexpr int ownSide = connection == 0 ? 0 : connection == 1 ? 1 : 22;
    constexpr int partnerSide = connection == 0 ? 1 : connection == 1 ? 0 : 22;
    if (!dict || component < 0 || component >= static_cast<int>(setup.components.size())) return;
    const size_t d = static_cast<size_t>(component);
    const auto& own = setup.components[d];
    const double scale = setup.scaleFactor.valueSI();

    for (size_t i = 0; i < setup.components.size(); ++i) {
        std::vector<const Patch*> collected;
        for (const auto& patch : own.patches)
            if (patch.patchType == patchType && patch.linkedComponent == static_cast<int>(i)) collected.push_back(&patch);
        // Without linked patches the pair gets no entry. Several linked patches share one, and the
        // last of them supplies the frame and the number of mixing planes.
        if (collected.empty()) continue;
        vec3 axis{0, 0, 1}, origin{};
        const Patch& last = *collected.back();
        if (const ReferenceFrame* frame = frameAt(setup, couplingFrame(setup, component, last))) {
            axis = frame->axis;
            origin = frame->origin;
        }
        const int planes = last.mixingPlanes;
        const auto& partner = setup.components[i];
        // One sector-shaped side is enough to need the periodic coupling; the plain one serves
        // only two full circles.
        const bool sector = own.numberOfPeriodicSegments != 1 || partner.numberOfPeriodicSegments != 1;
        // The two names must mirror each other. For the inlet of component 0 linked to 1, name is
        // built from (0, 1, 0) and reference from (1, 0, 1), which is the name component 1 builds
        // for its outlet side.
        const std::string name = setup.interfaceName(component, static_cast<int>(i), ownSide);
        const std::string reference = setup.interfaceName(static_cast<int>(i), component, partnerSide);
        const std::string key = "boundary/" + name + "/";

        if (connection != 2 && planes > 0) {
            set(*dict, key + "type", "mixingInterfacePatch");
            // Bit 8 of transientMode keeps the mixing plane in the transient run; otherwise
            // transientType names a sliding coupling.
            const bool semiMXP = (setup.transientMode & 8) != 0;
            set(*dict, key + "transientType", semiMXP ? "mixingInterfacePatch" : sector ? "periodicAMI" : "cyclicAMI");
            set(*dict, key + "samplePatch", reference);
            // The planes divide the longer span: 0.01 axially against 0.05 radially gives
            // "radial", 0.04 against 0.01 gives "axial". Missing or non-finite extents keep
            // "radial".
            const auto* e = pairExtents(connection == 0 ? setup.inletInterfaceExtents : setup.outletInterfaceExtents, d, i);
            std::string division = "radial";
            if (e && std::isfinite(e->axial[1] - e->axial[0]) && std::isfinite(e->radius[1] - e->radius[0]))
                division = e->axial[1] - e->axial[0] < e->radius[1] - e->radius[0] ? "radial" : "axial";
            set(*dict, key + "division", division);
            set(*dict, key + "axis", ofvec(axis));
            set(*dict, key + "origin", ofvec(scaled(origin, scale)));
            set(*dict, key + "segments", tostring(own.numberOfPeriodicSegments));
            set(*dict, key + "planes", std::to_string(planes));
        } else if (!sector) {
            set(*dict, key + "type", "cyclicAMI");
            set(*dict, key + "neighbourPatch", reference);
            set(*dict, key + "transform", "noOrdering");
            // The correction is left out as soon as an interface condition names one of the
            // collected patches.
            if (!carriesCondition(setup, d, collected)) set(*dict, key + "lowWeightCorrection", "0.2");
        } else {
            set(*dict, key + "type", "periodicAMI");
            set(*dict, key + "neighbourPatch", reference);
            set(*dict, key + "transform", "noOrdering");
            set(*dict, key + "rotationAxis", ofvec(axis));
            set(*dict, key + "rotationCentre", ofvec(scaled(origin, scale)));
            set(*dict, key + "segments", tostring(own.numberOfPeriodicSegments));
            set(*dict, key + "lowWeightCorrection", "0.2");
        }
    }
}

// The header only declares the template, so other source files link against these three instances.
template void setupConnectionsChangeDictionary<0>(NYRAInputfile&, DUVA::File*, int);
template void setupConnectionsChangeDictionary<1>(NYRAInputfile&, DUVA::File*, int);
template void setupConnectionsChangeDictionary<2>(NYRAInputfile&, DUVA::File*, int);

bool setupTransientChangeDictionaryDict(DuvaneCase& session, NYRAInputfile& setup, DUVA::File* stationary,
                                        std::string directory)
{
    // The meshing run prepares the transient mesh in the first transient point.
    const int first = std::max(setup.firstSpeedlineWithPoints(), 0) + 1;
    // firstSpeedlineWithPoints counts from 0 and the directories from 1: index 1 gives
    // transient/2_1. A negative result is raised to 0, hence directory 1_1.
    auto* copy = addFile(session, new DUVA::FileWithHeader(format("transient/%d_1/system/changeDictionaryDict", first),
                                                           "dictionary"));
    // The replacement of mixing interfaces works on this copy, so the stationary dictionary keeps
    // its mixing planes; the copy must therefore be filled first.
    if (stationary) copy->copy(stationary);
    setupMixingInterfacesTransientChangeDictionary(setup, copy);
    return setupBCTransientChangeDictionary(session, setup, directory);
}

bool setupChangeDictionaryDict(DuvaneCase& session, NYRAInputfile& setup, std::string directory)
{
    auto* dict = addFile(session, new DUVA::FileWithHeader("system/changeDictionaryDict", "dictionary"));
    // Creates the block even when no patch adds an entry to it.
    dict->getItem("boundary", '/');
    const double scale = setup.scaleFactor.valueSI();
    for (size_t c = 0; c < setup.components.size(); ++c) {
        const auto& component = setup.components[c];
        for (const auto& patch : component.patches) {
            const int type = patch.patchType;
            if (hasProperty(type, DUVA::patchtypes::wallLike)) {
                set(*dict, "boundary/" + setup.suffixPatch(patch.name, component.componentName, 7) + "/type", "wall");
            } else if (type >= 2 && type <= 4) {
                // Types 2 to 4 couple two patches of the same component. Each side gets its own
                // entry when the loop reaches it, with the other as neighbour.
                const std::string key = "boundary/" + setup.suffixPatch(patch.name, component.componentName, type) + "/";
                set(*dict, key + "type", "cyclicAMI");
                set(*dict, key + "neighbourPatch", setup.suffixPatch(patch.partner, component.componentName, type));
                set(*dict, key + "lowWeightCorrection", "0.2");
                // The difference points from this patch to its partner, so the two sides get
                // opposite vectors. Centres at x = 0 and x = 100 with scale 0.001 give 0.1 on one
                // side and -0.1 on the other.
                const vec3 own = centreOf(setup, c, patch.name), other = centreOf(setup, c, patch.partner);
                if (type == 2) {
                    set(*dict, key + "transform", "noOrdering");
                } else if (type == 3) {
                    set(*dict, key + "transform", "translational");
                    set(*dict, key + "separationVector", ofvec(scaled(other - own, scale)));
                } else {
                    vec3 axis{0, 0, 1}, origin{};
                    if (const ReferenceFrame* frame = frameAt(setup, couplingFrame(setup, static_cast<int>(c), patch))) {
                        axis = frame->axis;
                        origin = frame->origin;
                    }
                    set(*dict, key + "transform", "rotational");
                    set(*dict, key + "rotationAxis", ofvec(axis));
                    set(*dict, key + "rotationCentre", ofvec(scaled(origin, scale)));
                    // A count of 0 is taken as 1 to avoid dividing by zero; 6 segments give 60
                    // degrees.
                    const double segments = component.numberOfPeriodicSegments != 0 ? component.numberOfPeriodicSegments : 1;
                    const double angle = 360 / segments;
                    // The triple product is positive when the partner lies counterclockwise about
                    // the axis. With axis z, own (1, 0, 0) and partner (0.5, 0.866, 0) it is
                    // 0.866, so 60 degrees is written; seen from the partner it is -0.866, so -60.
                    const bool positive = dot(axis, cross(own - origin, other - own)) > 0;
                    set(*dict, key + "rotationAngle", tostring(positive ? angle : -angle));
                }
            } else if (type == 5) {
                set(*dict, "boundary/" + setup.suffixPatch(patch.name, component.componentName, 5) + "/type", "empty");
            } else if (type == 6) {
                set(*dict, "boundary/" + setup.suffixPatch(patch.name, component.componentName, 6) + "/type", "symmetry");
            }
        }
        setupConnectionsChangeDictionary<0>(setup, dict, static_cast<int>(c));
        setupConnectionsChangeDictionary<1>(setup, dict, static_cast<int>(c));
        setupConnectionsChangeDictionary<2>(setup, dict, static_cast<int>(c));
    }
    if (setup.transientMode == 0) return true;
    // Comes after the component loop because the transient dictionary starts as a copy of the
    // finished stationary one.
    return setupTransientChangeDictionaryDict(session, setup, dict, directory);
}
