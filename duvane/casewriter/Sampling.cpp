// Sampling and output dictionaries: transient snapshots, surface samples, probes, the patch list
// of the face-load export and the empty files by which ParaView opens the case.
#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace casewriter;

namespace {

// The parentheses belong to the value, since OpenFOAM reads libs as a list.
const char* const samplingLibrary = "(\"libsampling.so\")";

}  // namespace

bool setupSnapshots(DuvaneCase& session, NYRAInputfile& setup)
{
    // Written as a negated comparison so that a NaN interval is skipped along with zero and
    // negative ones. Having nothing to write is success, not failure.
    if (setup.transientMode == 0 || !(setup.snapshotInterval.value() > 0)) return true;
    if (!checkWords(session, setup.snapshotFields, "snapshot field")) return false;

    std::vector<std::string> fields;
    // These three names are accepted in the setup but never reach the snapshot file.
    for (const std::string& field : setup.snapshotFields)
        if (field != "PMV" && field != "PPD" && field != "age") fields.push_back(field);
    // The lowest bit adds the mesh points: modes 1 and 3 write them, mode 2 does not.
    if (setup.transientMode & 1) fields.push_back("points");

    // The interval is converted to seconds for each speedline, so the files of two speedlines can
    // hold different values for the same setup.
    for (const TransientPoint& at : transientPoints(setup)) {
        auto* file = addFile(session, new DUVA::File(format("transient/%d_%d/system/snapshots.fun", at.speedline, at.point)));
        DUVA::Item* block = file->getItem("snapshots", '/');
        set(*block, "type", "writeObjects");
        set(*block, "libs", "( \"libutilityFunctionObjects.so\" )");
        set(*block, "fields", ofvec(fields));
        set(*block, "writeOption", "autoWrite");
        set(*block, "writeControl", "adjustableRunTime");
        set(*block, "writeInterval", exactNumber(secondsAtSpeedline(setup, setup.snapshotInterval, at.speedline)));
    }
    return true;
}

// All samples are checked in a first pass, so one bad name means that no sample file is added.
bool setupSurfaces(DuvaneCase& session, NYRAInputfile& setup)
{
    bool ok = true;
    for (const auto& sample : setup.surfaceSamples) {
        // The check stands before "&& ok" so that it runs for every sample and all bad names are
        // reported in one go.
        ok = checkWords(session, sample.fields, "surface sample field") && ok;
        ok = checkWords(session, sample.casePatches, "surface sample patch") && ok;
    }
    if (!ok) return false;

    for (size_t i = 0; i < setup.surfaceSamples.size(); ++i) {
        const auto& sample = setup.surfaceSamples[i];
        // The index goes into both the file name and the block name, which keeps several samples
        // apart when one case loads them all.
        const std::string name = format("surfaces-%d.fun", int(i));
        auto* file = addFile(session, new DUVA::File("system/" + name));
        DUVA::Item* block = file->getItem(format("surfaceSample-%d", int(i)), '/');
        set(*block, "type", "surfaces");
        set(*block, "libs", samplingLibrary);
        set(*block, "writeControl", "writeTime");
        set(*block, "surfaceFormat", "raw");
        set(*block, "fields", ofvec(sample.fields));
        set(*block, "interpolationScheme", "cellPoint");
        // With '/' as the separator the colon does not split, so "surfaces:surfacesSet" is a
        // single item of the block.
        DUVA::Item* surface = block->getItem("surfaces:surfacesSet", '/');
        set(*surface, "type", "patch");
        set(*surface, "patches", ofvec(sample.casePatches));
        set(*surface, "interpolate", "true");
        // Kept after the last entry so that the transient cases get the complete sample.
        if (setup.transientMode != 0) simpleCopyToTransientSystem(session, setup, file, name.c_str());
    }
    return true;
}

bool setupProbes(DuvaneCase& session, NYRAInputfile& setup)
{
    bool ok = true;
    for (const auto& probe : setup.probes) ok = checkWords(session, probe.fields, "probe field") && ok;
    if (!ok) return false;

    for (size_t i = 0; i < setup.probes.size(); ++i) {
        const auto& probe = setup.probes[i];
        const std::string name = format("probes-%d.fun", int(i));
        auto* file = addFile(session, new DUVA::File("system/" + name));
        // A probe has a single location, but probeLocations is a list of points, hence the extra
        // parentheses: (0 0 1) is written as ((0 0 1)).
        DUVA::Item* block = file->getItem(format("probe-%d", int(i)), '/');
        set(*block, "type", "probes");
        set(*block, "libs", samplingLibrary);
        set(*block, "writeControl", "timeStep");
        set(*block, "fields", ofvec(probe.fields));
        set(*block, "probeLocations", "(" + ofvec(probe.location) + ")");
        if (setup.transientMode != 0) simpleCopyToTransientSystem(session, setup, file, name.c_str());
    }
    return true;
}

bool setupFaceLoadExport(DuvaneCase& session, NYRAInputfile& setup)
{
    if (!setup.writeSurfaceQuantities) return true;
    // The names are gathered as walls, inlets, outlets and checked together, before the file is
    // added. A patch named in two conditions appears twice.
    std::vector<std::string> names;
    for (const auto& wall : setup.wallBoundaryConditions) names.insert(names.end(), wall.patchNames.begin(), wall.patchNames.end());
    for (const auto& inlet : setup.inletBoundaryConditions)
        names.insert(names.end(), inlet.patchNames.begin(), inlet.patchNames.end());
    for (const auto& outlet : setup.outletBoundaryConditions)
        names.insert(names.end(), outlet.patchNames.begin(), outlet.patchNames.end());
    if (!checkWords(session, names, "boundary-condition patch")) return false;

    auto* file = addFile(session, new DUVA::FileWithHeader("system/faceLoadExportDict", "dictionary"));
    // The names are appended to the value of one item, each with a space in front: hub and blade
    // give " hub blade".
    DUVA::Item* element = file->getItem("bcs:0", 0);
    for (const std::string& name : names) element->value += " " + name;
    if (setup.transientMode != 0) simpleCopyToTransientSystem(session, setup, file, "faceLoadExportDict");
    return true;
}

bool setupParaViewPlaceholders(DuvaneCase& session, NYRAInputfile& setup)
{
    // The empty prefix stands for the base case itself, so the loop below handles it like a
    // transient directory.
    std::vector<std::string> directories = {""};
    if (setup.transientMode != 0)
        for (const TransientPoint& at : transientPoints(setup))
            directories.push_back(format("transient/%d_%d/", at.speedline, at.point));
    for (const std::string& directory : directories) {
        // ParaView picks its reader by the file extension and takes the case from the directory
        // around the file, so no content is needed. Both common extensions are provided.
        addFile(session, new DUVA::RawFile(directory + "case.OpenFOAM"));
        addFile(session, new DUVA::RawFile(directory + "case.foam"));
    }
    return true;
}
