// Force-coefficient function objects: one dictionary per forces probe and one copy per probe and
// transient point.
#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"
#include "util/Vector.hpp"

using namespace casewriter;

// Checks the patch names of all probes before adding any file, so a refused name leaves no partial
// set of force dictionaries. Each probe's stationary block is then filled completely, because the
// transient files start as copies of it.
bool setupForces(DuvaneCase& session, NYRAInputfile& setup)
{
    bool ok = true;
    // The check stands left of && so that it runs for every probe even after one has failed;
    // swapped, the loop would check nothing after the first failure.
    for (const auto& probe : setup.forcesProbes) ok = checkWords(session, probe.casePatches, "force patch") && ok;
    if (!ok) return false;

    // Models 2 and 3 take the density field and a reference pressure; the others use the constant
    // rhoInf.
    const bool compressibleDensity = setup.physicalModel == 2 || setup.physicalModel == 3;
    for (size_t i = 0; i < setup.forcesProbes.size(); ++i) {
        const auto& probe = setup.forcesProbes[i];
        // The 0-based probe index names both block and file: probe 0 gives forces-0 in
        // system/forces-0.fun. The transient copy is looked up by the same name.
        const std::string blockName = format("forces-%d", int(i));
        auto* file = addFile(session, new DUVA::File(format("system/forces-%d.fun", int(i))));
        DUVA::Item* block = file->getItem(blockName, '/');
        set(*block, "type", "NYRAForceCoeffs");
        set(*block, "libs:0", quotedLibrary("libNYRAForceCoeffs"));
        set(*block, "writeControl", "timeStep");
        set(*block, "writeInterval", "1");
        set(*block, "averagingWindow", std::to_string(setup.averagingWindow));
        set(*block, "finalWriteTimes", ofvec(setup.allPointEndIterations));
        set(*block, "patches", ofvec(probe.casePatches));
        set(*block, "rho", compressibleDensity ? "rho" : "rhoInf");
        set(*block, "rhoInf", tostring(setup.referenceDensity.valueSI()));
        // A pressure in Pa is absolute: the forces take it relative to the reference pressure, as
        // the kinematic pressure of an incompressible case already is.
        if (compressibleDensity) set(*block, "pRef", tostring(setup.referencePressure.valueSI()));
        set(*block, "CofR", ofvec(probe.CofR * setup.scaleFactor.valueSI()));
        set(*block, "liftDir", ofvec(probe.liftDirection));
        set(*block, "dragDir", ofvec(probe.dragDirection));
        set(*block, "pitchAxis", ofvec(probe.pitchAxis));
        set(*block, "torqueAxis", ofvec(probe.torqueAxis));
        set(*block, "magUInf", tostring(probe.referenceVelocity));
        set(*block, "lRef", tostring(probe.referenceLength));
        set(*block, "Aref", tostring(probe.referenceArea));

        if (setup.transientMode == 0) continue;
        for (const TransientPoint& at : transientPoints(setup)) {
            auto* copy = addFile(session, new DUVA::File(format("transient/%d_%d/system/forces-%d.fun", at.speedline,
                                                                at.point, int(i))));
            // Copying brings over patches, axes and reference values; only entries that depend on
            // time or on the two-phase solver change below.
            copy->copy(file);
            DUVA::Item* own = copy->getItem(blockName, '/');
            set(*own, "finalWriteTimes", finalWriteTime(transientTimeSeconds(setup, at.speedline, at.point)));
            set(*own, "transientWindow", tostring(secondsAtSpeedline(setup, setup.transientWindow, at.speedline)));
            // The stationary window goes, since transientWindow, converted to seconds at this
            // speedline's speed, takes its place.
            removeChild(*own, "averagingWindow");
            // An incompressible block was written with rhoInf and no pRef, so cavitation has to
            // override both here.
            if (setup.multiphaseCavitation) {
                set(*own, "rho", "rho");
                set(*own, "pRef", tostring(setup.referencePressure.valueSI()));
            }
        }
    }
    return true;
}
