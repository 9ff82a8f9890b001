// Small meshing dictionaries: decomposition, surface hook-up, feature-edge extraction and the
// repatching of each component's interface patches into one patch per neighbour.
#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "setup/NYRAInputfile.hpp"
#include "setup/PatchTypes.hpp"
#include "util/Text.hpp"

using namespace casewriter;

namespace {

using namespace DUVA::patchtypes;

// Registers the dictionaries of the meshing steps with the session and fills them from the setup.
// A component with an empty mesh path counts as geometry still to be meshed; decomposition links,
// surface hook-up and feature extraction are written for such components only, the patch
// dictionary for every component. Folders are numbered from 1 by position in the full component
// list, so skipped components leave gaps: with a ready mesh first and geometry second, only
// component2 gets those files.
bool geometryComponent(const DUVA::NYRAFile::Component& component) { return component.meshPath.empty(); }

DUVA::FileWithHeader* dictionary(DuvaneCase& session, const std::string& path)
{
    // The file is registered first and filled afterwards by the caller through the returned
    // pointer.
    return addFile(session, new DUVA::FileWithHeader(path, "dictionary"));
}

}  // namespace

bool setupDecomposeParDict(DuvaneCase& session, NYRAInputfile& setup)
{
    DUVA::FileWithHeader* dict = dictionary(session, "system/decomposeParDict");
    set(*dict, "numberOfSubdomains", std::to_string(setup.processors));
    set(*dict, "method", "scotch");
    // Components and transient points get links to the one dictionary in system, so the number of
    // subdomains is set in a single place.
    for (size_t c = 0; c < setup.components.size(); ++c)
        if (geometryComponent(setup.components[c]))
            addFile(session, new DUVA::FileLink("system/decomposeParDict",
                                                format("meshFactory/component%d/system/decomposeParDict", int(c) + 1)));
    if (setup.transientMode != 0)
        for (const TransientPoint& at : transientPoints(setup))
            addFile(session, new DUVA::FileLink("system/decomposeParDict",
                                                format("transient/%d_%d/system/decomposeParDict", at.speedline, at.point)));
    return true;
}

bool setupSurfaceHookupDict(DuvaneCase& session, NYRAInputfile& setup)
{
    for (size_t c = 0; c < setup.components.size(); ++c)
        if (geometryComponent(setup.components[c]))
            set(*dictionary(session, format("meshFactory/component%d/system/surfaceHookUpDict", int(c) + 1)),
                "surface.stl/type", "triSurfaceMesh");
    return true;
}

bool setupSurfaceFeatureExtractDict(DuvaneCase& session, NYRAInputfile& setup)
{
    for (size_t c = 0; c < setup.components.size(); ++c) {
        if (!geometryComponent(setup.components[c])) continue;
        // The parameter list may be shorter than the component list; a component beyond its end
        // gets an angle of 0.
        const double angle = c < setup.stlManipulationParameters.size()
                                 ? setup.stlManipulationParameters[c].featureEdgesIncludedAngle
                                 : 0.0;
        DUVA::FileWithHeader* dict =
            dictionary(session, format("meshFactory/component%d/system/surfaceFeatureExtractDict", int(c) + 1));
        set(*dict, "surface.stl/extractionMethod", "extractFromSurface");
        set(*dict, "surface.stl/extractFromSurfaceCoeffs/includedAngle", tostring(angle));
        set(*dict, "surface.stl/writeObj", "yes");
    }
    return true;
}

bool setupCreatePatchDict(DuvaneCase& session, NYRAInputfile& setup)
{
    // The names go into the patch names below, so a failed check stops before any dictionary is
    // added.
    if (!checkComponentNames(session, setup)) return false;
    const int count = static_cast<int>(setup.components.size());
    for (int c = 0; c < count; ++c) {
        const DUVA::NYRAFile::Component& component = setup.components[c];
        DUVA::FileWithHeader* dict = dictionary(session, format("meshFactory/component%d/system/createPatchDict", c + 1));
        set(*dict, "pointSync", "false");
        DUVA::Item* patches = dict->getItem("patches", ':');
        for (int j = 0; j < count; ++j) {
            // Each pair holds the patch type to look for and the code passed to suffixPatch and
            // interfaceName. setupInterfaces calls interfaceName with the same codes, so a change
            // on one side only would make its blocks refer to patches that are not created here.
            const std::pair<int, int> groups[] = {{inletInterfaceType, 0}, {outletInterfaceType, 1},
                                                  {freestreamInterfaceType, 22}};
            for (const auto& group : groups) {
                std::vector<std::string> members;
                for (const auto& patch : component.patches)
                    if (patch.linkedComponent == j && patch.patchType == group.first)
                        members.push_back(setup.suffixPatch(patch.name, component.componentName, group.second));
                // Without this test each unlinked pair of components would get a patch with no
                // members.
                if (members.empty()) continue;
                // Two outlet interface patches of component 0 that both link to component 1 end up
                // in one block named by interfaceName(0, 1, 1), with both listed as its members.
                DUVA::Item* block = patches->appendItem(new DUVA::Block(""));
                set(*block, "name", setup.interfaceName(c, j, group.second));
                set(*block, "patchInfo/type", "patch");
                set(*block, "constructFrom", "patches");
                DUVA::Item* list = block->getItem("patches", ':');
                for (const std::string& member : members) list->appendItem(new DUVA::Item("", member));
            }
        }
    }
    return true;
}
