// Efficiency function objects: one dictionary per efficiency probe for the steady speedlines and
// one copy per probe and transient point, with that point's speed, window and final time.
#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"
#include "util/Vector.hpp"

using namespace casewriter;

namespace {

// Writes one number per patch into the sub-dictionary name. The patches lead: a patch without a
// segment number gets 1, and surplus numbers are ignored. Patches a and b with the single number 6
// give a 6 and b 1.
void patchCounts(DUVA::Item& block, const std::string& name, const std::vector<std::string>& patches,
                 const std::vector<double>& segments)
{
    DUVA::Item* dict = block.getItem(name, '/');
    for (size_t i = 0; i < patches.size(); ++i)
        set(*dict, patches[i], tostring(i < segments.size() ? segments[i] : 1.0));
}

}  // namespace

bool setupEfficiency(DuvaneCase& session, NYRAInputfile& setup)
{
    // No probes is a valid setup; the machine type is then not checked either.
    if (setup.efficiencyProbes.empty()) return true;
    bool ok = checkWord(session, setup.machineType, "machine type");
    for (const auto& probe : setup.efficiencyProbes) {
        // The check stands before "&& ok" so that it still runs after an earlier failure. The
        // other way round, the first bad name would hide the later ones.
        ok = checkWords(session, probe.inletCasePatches, "efficiency inlet patch") && ok;
        ok = checkWords(session, probe.outletCasePatches, "efficiency outlet patch") && ok;
        ok = checkWords(session, probe.torqueCasePatches, "efficiency torque patch") && ok;
    }
    // All names of all probes are checked before the first file is added, because the patch names
    // become dictionary keys below.
    if (!ok) return false;

    const double scale = setup.scaleFactor.valueSI();
    // Models 2 and 3 read the density from the field rho; the others name rhoInf, whose value is
    // the setup's reference density.
    const bool compressibleDensity = setup.physicalModel == 2 || setup.physicalModel == 3;
    for (size_t i = 0; i < setup.efficiencyProbes.size(); ++i) {
        const auto& probe = setup.efficiencyProbes[i];
        // The torque frame is an index that may point nowhere. A negative or too large one selects
        // a default-constructed frame, so the code below can read axis, origin and speeds without
        // testing again.
        const bool hasFrame = probe.torqueFrame >= 0 && probe.torqueFrame < static_cast<int>(setup.referenceFrames.size());
        const DUVA::NYRAFile::ReferenceFrame frame = hasFrame ? setup.referenceFrames[probe.torqueFrame]
                                                              : DUVA::NYRAFile::ReferenceFrame();
        // The block carries the same name in the steady file and in every transient copy, which is
        // how the copies find it again.
        const std::string blockName = format("efficiency-%d", int(i));
        auto* file = addFile(session, new DUVA::File(format("system/efficiency-%d.fun", int(i))));
        DUVA::Item* block = file->getItem(blockName, '/');
        set(*block, "type", "efficiency");
        set(*block, "libs:0", quotedLibrary("libNYRAefficiency"));
        set(*block, "writeControl", "timeStep");
        set(*block, "writeInterval", "1");
        set(*block, "averagingWindow", std::to_string(setup.averagingWindow));
        set(*block, "finalWriteTimes", ofvec(setup.allPointEndIterations));
        patchCounts(*block, "inletPatchesDict", probe.inletCasePatches, probe.inletSegments);
        patchCounts(*block, "outletPatchesDict", probe.outletCasePatches, probe.outletSegments);
        patchCounts(*block, "torquePatchesDict", probe.torqueCasePatches, probe.torqueSegments);
        set(*block, "fluxWeights", probe.fluxWeighted ? "true" : "false");
        set(*block, "pName", "p");
        set(*block, "UName", "U");
        set(*block, "rhoName", compressibleDensity ? "rho" : "rhoInf");
        set(*block, "rhoInf", tostring(setup.referenceDensity.valueSI()));
        set(*block, "phiName", "phi");
        set(*block, "log", "true");
        set(*block, "axis", ofvec(frame.axis));
        // The steady block takes the first speed of the torque frame, or 1 when the frame lists
        // none. The variable is not const because the transient loop puts the speed of each
        // point's speedline into it.
        double omega = frame.angularVelocity.empty() ? 1.0 : frame.angularVelocity[0].valueSI();
        set(*block, "omega", tostring(omega));
        set(*block, "origin", ofvec(frame.origin * scale));
        set(*block, "machineType", setup.machineType);
        set(*block, "pRef", tostring(setup.referencePressure.valueSI()));
        // The reference diameter is the wheel's that turns in the torque frame, not that of any
        // other component (a static duct after the rotor has a diameter of its own).
        if (frame.rotating)
            for (const auto& component : setup.components)
                if (component.componentFrame == probe.torqueFrame && component.wheelDiameter > 0) {
                    set(*block, "refDimension", tostring(component.wheelDiameter * scale));
                    // The first component in the torque frame with a positive diameter decides.
                    // When none qualifies, or the frame does not rotate, the entry refDimension is
                    // left out altogether.
                    break;
                }

        // The transient copies are made last, when the steady block is complete, so that they also
        // inherit patches, axis and refDimension.
        if (setup.transientMode == 0) continue;
        for (const TransientPoint& at : transientPoints(setup)) {
            auto* copy = addFile(session, new DUVA::File(format("transient/%d_%d/system/efficiency-%d.fun",
                                                                at.speedline, at.point, int(i))));
            copy->copy(file);
            // The block is looked up in the copy; setting entries through the steady file's block
            // pointer would change the steady run instead.
            DUVA::Item* own = copy->getItem(blockName, '/');
            // Speedlines count from 1 and the speed list from 0, so speedline 2 reads entry 1.
            const size_t s = static_cast<size_t>(at.speedline - 1);
            if (s < frame.angularVelocity.size()) omega = frame.angularVelocity[s].valueSI();
            set(*own, "omega", tostring(omega));
            set(*own, "finalWriteTimes", finalWriteTime(transientTimeSeconds(setup, at.speedline, at.point)));
            set(*own, "transientWindow", tostring(secondsAtSpeedline(setup, setup.transientWindow, at.speedline)));
            // The copied steady window gives way to transientWindow, which is set in seconds for
            // the speed of this speedline.
            removeChild(*own, "averagingWindow");
            // With two phases the mixture's density varies in space, so the constant rhoInf chosen
            // for an incompressible model is replaced by the field rho.
            if (setup.multiphaseCavitation) set(*own, "rhoName", "rho");
        }
    }
    return true;
}
