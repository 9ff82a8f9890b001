// Copies of stationary system dictionaries into the transient cases, and the change dictionary
// of the transient cases with mixing planes turned into sliding interfaces.
#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "runtime/CaseEditing.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace casewriter;

void simpleCopyToTransientSystem(DuvaneCase& session, const NYRAInputfile& setup, DUVA::File* source,
                                 const char* name)
{
    if (!source || !name) return;
    for (const TransientPoint& at : transientPoints(setup)) {
        const std::string path = format("transient/%d_%d/system/%s", at.speedline, at.point, name);
        // A dictionary read on its own (not included) needs its FoamFile header in the copy too.
        auto* headed = dynamic_cast<DUVA::FileWithHeader*>(source);
        DUVA::File* copy = headed ? new DUVA::FileWithHeader(path, headed->className) : new DUVA::File(path);
        copy->copy(source);
        addFile(session, copy);
    }
}

void setupMixingInterfacesTransientChangeDictionary(NYRAInputfile& setup, DUVA::File* changeDictionary)
{
    if (!changeDictionary || !(setup.transientMode & 4)) return;
    DUVA::Item* boundary = changeDictionary->getItem("boundary", '/');
    if (!boundary) return;
    for (DUVA::Item* patch : boundary->children) {
        // Looked up without creating: other patches must not gain an empty type.
        DUVA::Item* type = find_existing_item(patch, "type");
        if (!type || type->value != "mixingInterfacePatch") continue;
        type->value = patch->getItem("transientType", 0)->value;
        patch->getItem("axis", 0)->name = "rotationAxis";
        patch->getItem("origin", 0)->name = "rotationCentre";
        patch->getItem("samplePatch", 0)->name = "neighbourPatch";
        removeChild(*patch, "planes");
        removeChild(*patch, "division");
        set(*patch, "transform", "noOrdering");
        set(*patch, "lowWeightCorrection", "0.2");
    }
}
