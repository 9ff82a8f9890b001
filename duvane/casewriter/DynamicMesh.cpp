// The transient cases' dynamic mesh (solid-body rotation of the rotating cell zones, or a static
// mesh) and the gravity file of the stationary case, linked into every transient case.
#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"
#include "util/Vector.hpp"

using namespace casewriter;

bool setupDynamicMeshDict(DuvaneCase& session, NYRAInputfile& setup)
{
    // Only transient cases get this dictionary; without them there is nothing to write and that is
    // no failure.
    if (setup.transientMode == 0) return true;
    bool rotating = false;
    for (const auto& frame : setup.referenceFrames) rotating = rotating || frame.rotating;
    // Motion needs both a rotating frame and the lowest bit of transientMode: mode 1 or 5 moves
    // the mesh, while mode 2 or 4 leaves it static even when frames rotate.
    const bool moving = rotating && (setup.transientMode & 1);
    const std::string library = quotedLibrary("libfvMotionSolvers");

    for (const TransientPoint& at : transientPoints(setup)) {
        auto* dict = addFile(session, new DUVA::FileWithHeader(
                                          format("transient/%d_%d/constant/dynamicMeshDict", at.speedline, at.point),
                                          "dictionary"));
        // A static case still gets its dictionary, naming the static mesh type, but no motion
        // solver and no zones.
        if (!moving) {
            set(*dict, "dynamicFvMesh", "staticFvMesh");
            set(*dict, "motionSolverLibs:0", library);
            continue;
        }
        set(*dict, "dynamicFvMesh", "dynamicMotionSolverFvMesh");
        set(*dict, "motionSolverLibs:0", library);
        set(*dict, "solver", "multiSolidBodyMotionSolver");
        // Zones are numbered by the frame's place among all frames, counted from 1, not among the
        // rotating ones. With a static frame first and a rotating one second, the only entry is
        // referenceFrame2; closing the gap would tie the motion to another zone name.
        for (size_t k = 0; k < setup.referenceFrames.size(); ++k) {
            const auto& frame = setup.referenceFrames[k];
            if (!frame.rotating) continue;
            // Speed is taken for this point's speedline. The origin is a position and is scaled
            // like the geometry, 100 with a factor of 0.001 becoming 0.1; the axis is a direction
            // and stays unscaled.
            DUVA::Item* zone = dict->getItem(format("referenceFrame%d", int(k) + 1), '/');
            set(*zone, "solidBodyMotionFunction", "rotatingMotion");
            set(*zone, "rotatingMotionCoeffs/axis", ofvec(frame.axis));
            set(*zone, "rotatingMotionCoeffs/omega", tostring(speedAt(frame, at.speedline)));
            set(*zone, "rotatingMotionCoeffs/origin", ofvec(frame.origin * setup.scaleFactor.valueSI()));
        }
    }
    return true;
}

bool setupGravitationaAcceleration(DuvaneCase& session, NYRAInputfile& setup)
{
    auto* g = addFile(session, new DUVA::FileWithHeader("constant/g", "dictionary"));
    set(*g, "dimensions", "[0 1 -2 0 0 0 0]");
    set(*g, "value", ofvec(setup.gravitationalAcceleration));
    // The points link to the one gravity file instead of holding copies, so a change of its value
    // reaches every transient case.
    if (setup.transientMode != 0)
        for (const TransientPoint& at : transientPoints(setup))
            addFile(session, new DUVA::FileLink("constant/g", format("transient/%d_%d/constant/g", at.speedline, at.point)));
    return true;
}
