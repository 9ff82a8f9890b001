// Cavitation monitoring: the cavitation function object (risk, index, NPSH) and, for transient
// two-phase runs, the volume integrals of the phase fractions per transient point.
#include <cmath>

#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "setup/NYRAInputfile.hpp"
#include "setup/PatchTypes.hpp"
#include "util/Text.hpp"

using namespace casewriter;

namespace {

using namespace DUVA::patchtypes;

}  // namespace

// Sorts the patches into inlets, outlets and cavitating walls, writes the stationary function
// object from them, then derives one copy per transient point from that finished file. With
// neither cavitation switch set it succeeds without adding a file.
bool setupCavitation(DuvaneCase& session, NYRAInputfile& setup)
{
    if (!setup.cavitationRisk && !setup.multiphaseCavitation) return true;
    // The names go unquoted into the entries below, so they are checked before a file is added; a
    // refused setup leaves the file map as it was.
    if (!checkComponentNames(session, setup)) return false;

    std::vector<std::string> inlets, outlets, cavitating;
    for (const auto& component : setup.components)
        for (const auto& patch : component.patches) {
            const std::string name = setup.suffixPatch(patch.name, component.componentName, patch.patchType);
            if (patch.patchType == inletType) inlets.push_back(name);
            if (patch.patchType == outletType) outlets.push_back(name);
            // The range test comes first, so a patch without a valid frame counts as stationary
            // instead of indexing past the frames.
            const bool rotating = patch.patchFrame >= 0 &&
                                  patch.patchFrame < static_cast<int>(setup.referenceFrames.size()) &&
                                  setup.referenceFrames[patch.patchFrame].rotating;
            // Only walls that lie in a rotating frame are watched; a stationary casing wall stays
            // out of the list.
            if (hasProperty(patch.patchType, wallLike) && rotating) cavitating.push_back(name);
        }

    const auto& g = setup.gravitationalAcceleration;
    // Only the size of the vector matters: (0, 0, -9.81) gives 9.81. A zero vector is replaced by
    // 9.81 where g is written.
    const double magnitude = std::sqrt(g[0] * g[0] + g[1] * g[1] + g[2] * g[2]);
    // One switch drives risk, index and NPSH. A setup with multiphaseCavitation alone therefore
    // gets a stationary file with all three set to no.
    const std::string risk = setup.cavitationRisk ? "yes" : "no";

    auto* file = addFile(session, new DUVA::File("system/cavitation.fun"));
    DUVA::Item* block = file->getItem("cavitation", '/');
    set(*block, "type", "cavitation");
    set(*file, "cavitation/libs:0", quotedLibrary("libNYRAcavitation"));
    set(*block, "writeControl", "outputTime");
    set(*block, "writeInterval", "1");
    set(*block, "finalWriteTimes", ofvec(setup.allPointEndIterations));
    set(*block, "log", "true");
    set(*block, "pRef", tostring(setup.referencePressure.valueSI()));
    set(*block, "temperature", tostring(setup.referenceTemperature.valueSI()));
    // The two-phase model's vapour pressure is the fluid's: the NPSH takes it before the reference temperature's.
    if (setup.multiphaseCavitation) set(*block, "saturatedVapourPressure", tostring(setup.pSat.valueSI()));
    set(*block, "rhoRef", tostring(setup.referenceDensity.valueSI()));
    set(*block, "cavitationRisk", risk);
    set(*block, "cavitationIndex", risk);
    set(*block, "NPSH", risk);
    set(*block, "g", tostring(magnitude == 0 ? 9.81 : magnitude));
    // Without such a patch the entry is an empty string: the function object then reports the missing patch.
    set(*block, "inletPatch", inlets.empty() ? std::string("\"\"") : inlets.front());
    set(*block, "outletPatch", outlets.empty() ? std::string("\"\"") : outlets.front());
    set(*block, "cavitatingPatches", ofvec(cavitating));

    if (setup.transientMode == 0) return true;
    for (const TransientPoint& at : transientPoints(setup)) {
        auto* copy = addFile(session, new DUVA::File(format("transient/%d_%d/system/cavitation.fun", at.speedline,
                                                            at.point)));
        // The copy comes before the point's own entries, which then replace the stationary values:
        // the list of end iterations becomes a single time in seconds.
        copy->copy(file);
        DUVA::Item* own = copy->getItem("cavitation", '/');
        set(*own, "finalWriteTimes", finalWriteTime(transientTimeSeconds(setup, at.speedline, at.point)));
        // In two-phase transient runs NPSH is evaluated even if cavitationRisk is off, while risk
        // and index are switched off even if it is on.
        if (setup.multiphaseCavitation) {
            set(*own, "cavitationRisk", "no");
            set(*own, "cavitationIndex", "no");
            set(*own, "NPSH", "yes");
        }
    }
    return true;
}

// Needs both a transient mode and the two-phase model, and has no stationary counterpart.
// Integrating each phase fraction over the mesh at every time step gives the volume that water and
// vapour fill.
bool setupPhases(DuvaneCase& session, NYRAInputfile& setup)
{
    if (setup.transientMode == 0 || !setup.multiphaseCavitation) return true;
    for (const TransientPoint& at : transientPoints(setup)) {
        auto* file = addFile(session, new DUVA::File(format("transient/%d_%d/system/phases.fun", at.speedline, at.point)));
        DUVA::Item* block = file->getItem("phases", '/');
        set(*block, "type", "volFieldValue");
        set(*file, "phases/libs:0", quotedLibrary("libfieldFunctionObjects"));
        set(*block, "writeControl", "timeStep");
        set(*block, "writeInterval", "1");
        set(*block, "writeFields", "false");
        set(*block, "log", "true");
        set(*block, "fields", "( alpha.water alpha.vapour )");
        set(*block, "operation", "volIntegrate");
    }
    return true;
}
