// The multiple-reference-frame dictionary: one block per rotating frame that turns a component's
// cell zone, with the patches that stay at rest; semi-transient cases get their own copies.
#include <map>
#include <memory>

#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"
#include "util/Vector.hpp"

using namespace casewriter;

namespace {

// A frame index outside the list, such as -1, counts as at rest. The range tests must stay ahead
// of the indexing.
bool rotatingFrame(const DUVA::NYRAFile& setup, int frame)
{
    return frame >= 0 && frame < static_cast<int>(setup.referenceFrames.size()) && setup.referenceFrames[frame].rotating;
}

}  // namespace

// Works in two passes: the first gathers the resting patches of all components in rotating frames
// into one list, the second writes a block per rotating frame in use. Each block therefore names
// the resting patches of the other rotating frames too.
bool setupMRFProperties(DuvaneCase& session, NYRAInputfile& setup)
{
    if (!checkComponentNames(session, setup)) return false;

    DUVA::List nonRotating("nonRotatingPatches");
    for (int c = 0; c < static_cast<int>(setup.components.size()); ++c) {
        const DUVA::NYRAFile::Component& component = setup.components[c];
        if (!rotatingFrame(setup, component.componentFrame)) continue;
        for (const auto& patch : component.patches) {
            // Stays empty for a patch that turns with its frame, which keeps it off the list.
            std::string name;
            switch (patch.patchType) {
                // These types are listed whatever their patchFrame says; type 5 is not listed at
                // all.
                case 0: case 1: case 2: case 3: case 4: case 6:
                    name = setup.suffixPatch(patch.name, component.componentName, patch.patchType);
                    break;
                case 5:
                    break;
                case 20: case 21: case 22:
                    name = setup.interfaceName(c, patch.linkedComponent,
                                               patch.patchType == 20 ? 0 : patch.patchType == 21 ? 1 : 22);
                    break;
                default:
                    // Other types count as resting only when their frame differs from the
                    // component's: in a component of frame 1, a patch of frame 0 is listed and one
                    // of frame 1 is not.
                    if (patch.patchFrame != component.componentFrame)
                        name = setup.suffixPatch(patch.name, component.componentName, patch.patchType);
            }
            if (!name.empty()) nonRotating.getItem(name, 0);
        }
    }

    auto* file = addFile(session, new DUVA::FileWithHeader("constant/MRFProperties", "dictionary"));
    // Tests one bit, so modes 2 and 3 get copies while mode 1 does not.
    const bool semiTransient = (setup.transientMode & 2) != 0;
    // Frames are the outer loop, so each point's path comes up once per frame. The map lets later
    // frames append to the file the first one created.
    std::map<std::string, DUVA::FileWithHeader*> transientFiles;
    for (int k = 0; k < static_cast<int>(setup.referenceFrames.size()); ++k) {
        const auto& frame = setup.referenceFrames[k];
        bool used = false;
        for (const auto& component : setup.components) used = used || component.componentFrame == k;
        if (!frame.rotating || !used) continue;

        // Numbers follow the frame's position, not a running count: if frame 0 rests and frame 1
        // turns, the only block is MRF2 with zone referenceFrame2.
        const std::string name = format("MRF%d", k + 1);
        DUVA::Item* block = file->getItem(name, '/');
        set(*block, "active", "true");
        set(*block, "selectionMode", "cellZone");
        set(*block, "cellZone", format("referenceFrame%d", k + 1));
        block->appendItem(new DUVA::List("nonRotatingPatches"))->copy(&nonRotating);
        set(*block, "axis", ofvec(frame.axis));
        set(*block, "origin", ofvec(frame.origin * setup.scaleFactor.valueSI()));
        set(*block, "omega", tostring(speedAt(frame, 1)));

        if (!semiTransient) continue;
        for (const TransientPoint& at : transientPoints(setup)) {
            const std::string path = format("transient/%d_%d/constant/MRFProperties", at.speedline, at.point);
            // A reference into the map: a new path starts as null, and the assignment below stores
            // the file for the next frame.
            DUVA::FileWithHeader*& copy = transientFiles[path];
            if (!copy) copy = addFile(session, new DUVA::FileWithHeader(path, "dictionary"));
            DUVA::Item* own = copy->appendItem(new DUVA::Block(name));
            // The block must be complete by now, as only omega is replaced with this speedline's
            // speed.
            own->copy(block);
            set(*own, "omega", tostring(speedAt(frame, at.speedline)));
        }
    }
    return true;
}
