// The setup routine of case class "nyra": reads the setup into the case setup model and builds
// every case file in a fixed order of steps, stopping at the first step that fails.
#include <memory>
#include <functional>
#include <mutex>
#include <vector>

#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "dictionary/DefaultDictionaries.hpp"
#include "input/Inputfile.hpp"
#include "os/Files.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"
#include "runtime/NyraRoutines.hpp"
#include "runtime/UserScript.hpp"
#include "setup/NYRAInputfile.hpp"

using namespace casewriter;

namespace {

// A name of the setup that becomes part of a case path or patch name: a plain word, and neither
// "." nor "..", so that it can never leave the case directory.
bool checkCaseName(DuvaneCase& session, const std::string& name, const std::string& what)
{
    if (name == "." || name == "..") {
        Error(session) << "The " << what << " \"" << name << "\" cannot be used as a name in the case.";
        return false;
    }
    // "." and ".." are turned down above with a message of their own, and the general word check
    // decides on everything else.
    return checkWord(session, name, what);
}

// Goes through component, patch and passive scalar names without stopping at a bad one: each check
// is evaluated before "&& ok", so one run reports them together. The result is false if at least
// one name failed.
bool checkSetupNames(DuvaneCase& session, const NYRAInputfile& setup)
{
    bool ok = true;
    for (const auto& component : setup.components) {
        ok = checkCaseName(session, component.componentName, "component name") && ok;
        for (const auto& patch : component.patches)
            ok = checkCaseName(session, patch.name, "patch name of component " + component.componentName) && ok;
    }
    for (const auto& scalar : setup.passiveScalars) ok = checkCaseName(session, scalar.name, "passive scalar name") && ok;
    return ok;
}

// The setup model of the session: the one already read, else one read from the plain setup,
// which it replaces in the file map. Null when the session holds no setup.
NYRAInputfile* caseSetup(DuvaneCase& session, const std::string& directory)
{
    // The lock covers the lookup, the conversion and the exchange in the file map, so that another
    // thread holding to filesLock never sees session.setup and the map disagree.
    std::lock_guard<std::recursive_mutex> guard(session.filesLock);
    if (!session.setup) return nullptr;
    // A second call finds the model already in place and returns it unchanged. The directory given
    // then plays no part.
    if (auto* ready = dynamic_cast<NYRAInputfile*>(session.setup)) return ready;
    DUVA::Inputfile* plain = session.setup;
    auto model = std::make_unique<NYRAInputfile>(*plain, directory);
    model->name = plain->name;
    // The raw pointer is taken before the unique_ptr is moved into the map. Moving hands over
    // ownership but leaves the object where it is, so the pointer stays good for as long as the
    // map keeps the entry.
    NYRAInputfile* setup = model.get();
    // The session is pointed at the new model before the plain setup is destroyed below, so
    // session.setup never refers to a dead object.
    session.setup = setup;
    auto found = session.files.find(plain->name);
    // The entry is replaced in place only if it really is the plain setup. If the name is absent
    // or belongs to another object, the model is stored under that name and the plain setup is not
    // destroyed through this entry.
    if (found != session.files.end() && found->second.get() == plain)
        found->second = std::move(model);  // destroys the plain setup
    else
        session.files[setup->name] = std::move(model);
    return setup;
}

// Registers each user script for the case under "scripts/" with its base name. An error is
// reported and ends the setup when a path names no file or an opened file is turned down.
bool addUserScripts(DuvaneCase& session, NYRAInputfile& setup, const std::string& directory)
{
    for (const auto& script : setup.userDefinedFunctions) {
        std::string path = script.path;
        if (!os::is_absolute(path)) {
            std::string absolute;
            // A relative path that cannot be made absolute is passed over without a message, and
            // the remaining scripts are still handled.
            if (!os::abs_path(&session, directory + path, absolute)) continue;
            path = absolute;
        }
        const std::string name = os::basename(&session, path);
        // The base name is appended to "scripts/", so an empty name or a dot name would denote a
        // directory rather than a file in it.
        if (name.empty() || name == "." || name == "..") {
            Error(session) << "The user defined function \"" << script.path << "\" names no script file.";
            return false;
        }
        // Copied and run whole: a FIFO would block the write, a device or huge file never end it.
        std::string reason;
        bool opened = false;
        // Two conditions must meet for an error: the file was refused and it had been opened. A
        // path refused without being opened goes on to addFile like a usable one.
        if (!os::readable_file(path, reason, os::maxUserTextSize, &opened) && opened) {
            Error(session) << "The user defined function \"" << path << "\" cannot be used: " << reason << ".";
            return false;
        }
        addFile(session, new DUVA::UserScript(path, "scripts/" + name, static_cast<unsigned long long>(script.locations)));
    }
    return true;
}

// Registers the mesh files and the three solver dictionaries of meshFactory/final. They come after
// the component meshes and before the chain of steps.
void addMergedMeshPlaceholders(DuvaneCase& session)
{
    // Each path is paired with the OpenFOAM class name for its contents: points are a vectorField,
    // while owner and neighbour are both a labelList.
    const std::pair<const char*, const char*> meshFiles[] = {
        {"meshFactory/final/constant/polyMesh/boundary", "polyBoundaryMesh"},
        {"meshFactory/final/constant/polyMesh/points", "vectorField"},
        {"meshFactory/final/constant/polyMesh/faces", "faceList"},
        {"meshFactory/final/constant/polyMesh/owner", "labelList"},
        {"meshFactory/final/constant/polyMesh/neighbour", "labelList"}};
    for (const auto& file : meshFiles) addFile(session, new DUVA::FileWithHeader(file.first, file.second))->getItem("1", ':');
    addFile(session, new DUVA::ControlDict("meshFactory/final/system/controlDict"));
    addFile(session, new DUVA::FvSchemes("meshFactory/final/system/fvSchemes"));
    addFile(session, new DUVA::FvSolution("meshFactory/final/system/fvSolution"));
}

}  // namespace


int setup_nyra(DuvaneCase& session, int job, std::string dir)
{
    {
        // The lock is held for this test alone and is taken anew in caseSetup. The mutex is
        // recursive, so a caller that already holds it can enter here as well.
        std::lock_guard<std::recursive_mutex> guard(session.filesLock);
        if (!session.setup || !session.setup->find("type")) return 0;  // nothing to write for this setup
    }
    // Later code joins dir and relative paths by plain concatenation, so "case" must become
    // "case/" to give "case/data.csv". An empty dir stays empty and leaves such paths relative.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    NYRAInputfile* model = caseSetup(session, dir);
    if (!model) return 0;
    NYRAInputfile& setup = *model;
    // A setup that was read but is not valid gives 1, whereas a session without a setup gives 0
    // above.
    if (!setup.valid) {
        Error(session) << "Initialization failed.";
        return 1;
    }
    // Names are checked before a file is built, because later steps put them into paths and patch
    // names.
    if (!checkSetupNames(session, setup)) return 1;
    if (!addUserScripts(session, setup, dir)) return 1;

    if (!setupBlockMeshDict(session, setup, job, dir)) return 1;
    // A component with a mesh path of its own brings its mesh along and gets no snappyHexMesh
    // dictionary. The index passed on counts from 0.
    for (int i = 0; i < static_cast<int>(setup.components.size()); ++i)
        if (setup.components[i].meshPath.empty() && !setup_nyra_snappyHexMeshDict(session, i, setup)) return 1;
    addMergedMeshPlaceholders(session);

    using Step = bool (*)(DuvaneCase&, NYRAInputfile&);
    auto withDirectory = [&dir](bool (*step)(DuvaneCase&, NYRAInputfile&, std::string)) {
        // The step pointer is captured by value because it is a parameter of the outer lambda and
        // ends with that call. The directory can be captured by reference, since the chain runs
        // while dir is still alive in this function.
        return [step, &dir](DuvaneCase& s, NYRAInputfile& m) { return step(s, m, dir); };
    };
    const auto changeDictionaries = withDirectory(setupChangeDictionaryDict);
    const auto initialConditions = withDirectory(setupInitialConditions);
    const Step interfaces = [](DuvaneCase& s, NYRAInputfile& m) { return setupInterfaces(s, m); };
    // std::function lets plain functions and the capturing lambdas stand in one list. The steps
    // run in the order written here, so moving an entry changes which files exist when a later
    // step starts.
    const std::vector<std::function<bool(DuvaneCase&, NYRAInputfile&)>> chain = {
        setupDecomposeParDict, setupSurfaceHookupDict, setupSurfaceFeatureExtractDict, setupDynamicMeshDict,
        setupCreatePatchDict, changeDictionaries, setupGravitationaAcceleration, setupTransportProperties,
        setupThermophysicalProperties, setupTurbulenceProperties, setupControlDict, setupEfficiency, setupForces,
        interfaces, setupCavitation, setupPhases, setupSnapshots, setupMRFProperties, setupFvSchemes,
        setupFvSolution, setupTime, setupBoundaryConditions, initialConditions, setupSurfaces, setupProbes,
        setupParaViewPlaceholders, setupGnuplotScripts, setupParaViewScripts, setupPassiveScalar, setupComfort,
        setupAge, setupFaceLoadExport};
    // The first step that returns false ends the run with 1. Files added by earlier steps stay in
    // the session.
    for (const auto& step : chain)
        if (!step(session, setup)) return 1;

    // Data file paths are made absolute in the setup model itself. A failed conversion gives a
    // warning and keeps the path as it was, and the run still returns 0.
    for (auto& data : setup.additionalDataFiles) {
        if (!os::is_absolute(data.path)) {
            std::string absolute;
            if (os::abs_path(&session, dir + data.path, absolute))
                data.path = absolute;
            else
                Warning(session) << "Failed to convert external data file path to absolute: " << data.path;
        }
        os::fix_path(data.path, '\\', '/');
    }
    return 0;
}
