/*
 * Runs the external meshing programs for the selected components one after another, merges the
 * component meshes into a final one and copies that into the stationary case and the transient
 * point cases. Control goes from the entry functions through run to runSteps, which calls
 * meshComponent per component and then finalStep; each program passes through execute, which names
 * its logs by the shared run number. A failed step ends the run with 1, a stop request with 3,
 * success with 0. Stops are noticed by polling the job's running flag between programs, or by
 * execute when a child was ended on request.
 */
#include "runs/MeshingRun.hpp"

#include <mutex>
#include <sstream>
#include <vector>

#include "dictionary/CaseFiles.hpp"
#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "os/Process.hpp"
#include "runs/CaseFolders.hpp"
#include "runs/LogNumbers.hpp"
#include "runs/CoupledPatchChecks.hpp"
#include "runs/MeshLogChecks.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/DuvaneJob.hpp"
#include "runtime/FoamLookup.hpp"
#include "runtime/MessageStream.hpp"
#include "runtime/NyraRoutines.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

namespace {

// Selectors handed to execure_udfs: the first before any meshing program starts, the second after
// the last step. A run that fails with 1 returns before the second call.
constexpr int beforeMeshingHook = 4;
constexpr int afterMeshingHook = 8;

const char* const finalMeshFiles[] = {"boundary", "points", "faces", "owner", "neighbour"};

// A file that can't be opened reads as empty text, so callers can't tell it from an empty file:
// the patch search then finds nothing and the cell counts start from zero.
std::string read_whole(const std::string& path)
{
    os::file in(path, std::ios_base::in | std::ios_base::binary);
    if (!in.is_open()) return "";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string default_patch_note(bool finalMesh)
{
    std::string note =
        "A part of the boundary of the resulting mesh is apparently not assigned to any patch. \n"
        "Such a mesh is invalid and cannot be used for calculations.\n"
        "There are several possible common reasons for the failure of the meshing process:\n"
        "  1. The given internal point is actually outside of the supplied component boundary geometry.\n"
        "  2. The component boundary geometry is not water-tight, some of the patches may even be missing.\n"
        "  3. The refinement levels are too low for the particular boundary geometry.\n";
    if (finalMesh) note += "  4. There is not enough space on your disk drive.\n";
    return note + "Please go through the above mentioned points and try again.";
}

// One call of the run: its setup, job, environment and run number.
class MeshingRun
{
public:
    MeshingRun(DuvaneCase& session, DuvaneJob& job, const NYRAInputfile& setup, std::string dir,
               const std::map<std::string, std::string>& env)
        : session(session), job(job), setup(setup), dir(std::move(dir)), env(env)
    {
    }

    // The meshing; a program ended by a stop command ends it as aborted.
    int run(const int* selection)
    {
        // A child killed by a stop makes its step fail with 1 like any other error; the stopped
        // flag is what turns that into 3. A stop seen between two programs already comes back from
        // runSteps as 3, with its message sent there.
        const int result = runSteps(selection);
        if (result != 1 || !stopped) return result;
        Info(session) << "\nMesh ABORTED!";
        return 3;
    }

private:
    // Polled before each program of a component. Once it turns false the remaining steps are
    // skipped without counting as failures, and runSteps reports the abort at its end.
    bool running() const { return job.running.load(); }
    std::string componentDir(int n) const { return dir + "meshFactory/component" + std::to_string(n); }
    int processors() const { return setup.processors; }
    bool meshedFromGeometry(int c) const { return setup.components[c].meshPath.empty(); }
    bool hookUp(int c) const
    {
        // The parameter list may be shorter than the component list; a component beyond its end
        // has no hook-up. meshingRunsOfComponent tests the same condition, and the two must agree
        // or the log numbers drift.
        return c < static_cast<int>(setup.stlManipulationParameters.size()) &&
               setup.stlManipulationParameters[c].surfaceHookUp;
    }
    // Programs a component's meshing makes, whether it runs or not.
    int runsOfComponent(int c) const { return meshingRunsOfComponent(setup, c); }

    // One child program with its pair of logs; parallel on nprocs processes when nprocs > 0.
    bool execute(const std::string& program, const std::vector<std::string>& args, const std::string& workDir,
                 const std::string& logName, int nprocs = 0)
    {
        // The output and error logs share one name and differ in their prefix, while all.log is
        // common to all programs of the run and is removed when the run starts.
        const std::string out = dir + "logRun/mesh-out-" + logName;
        const std::string err = dir + "logRun/mesh-err-" + logName;
        const std::string all = dir + "logRun/all.log";
        // Looked at again before each program: a folder may have become a link since the step began.
        if (refuse_linked_case_folder(session, dir, setup, "mesh")) return false;
        const bool ok =
            nprocs > 0 ? job.executeParallel(nprocs, setup.bindToCore, setup.hosts, program, args, env, workDir, all,
                                             out, err, DuvaneJob::LogOverwrite, DuvaneJob::OutDiscard)
                       : job.executeSerial(program, args, env, workDir, all, "", out, err, DuvaneJob::LogOverwrite,
                                           DuvaneJob::OutDiscard);
        // Separates a program ended on request from one that failed by itself. The flag is not
        // reset, and run reads it after the steps have returned.
        if (!ok && os::child_stopped_on_request()) stopped = true;
        return ok;
    }
    std::string componentLog(const char* step, int n) const
    {
        // With runNumber 3, step "blockMesh" and component 2 this gives
        // "03-blockMesh-component2.log". The report finds the meshStage log by the same pattern,
        // so the format can't change here alone.
        return format("%02d-%s-component%d.log", runNumber, step, n);
    }

    int runSteps(const int* selection);
    bool writeCaseFile(const std::string& path);
    bool meshComponent(int c);
    bool finalStep();
    bool installMesh(const std::string& from, const std::string& to, const std::string& shown);
    bool linkedMeshFolder(const std::string& relative);
    std::vector<std::string> gridUnionArguments() const;

    DuvaneCase& session;
    DuvaneJob& job;
    const NYRAInputfile& setup;
    std::string dir;
    const std::map<std::string, std::string>& env;
    int runNumber = 1;
    bool stopped = false;  // a program was ended by a stop command
};

// Writes a case file of the session below the case directory; a missing file is an error.
bool MeshingRun::writeCaseFile(const std::string& path)
{
    // The lock is held until the write has finished, not just for the lookup, so the entry can't
    // be replaced meanwhile by code that takes the same lock. An entry holding a null pointer
    // counts as not created.
    std::lock_guard<std::recursive_mutex> guard(session.filesLock);
    auto found = session.files.find(path);
    if (found == session.files.end() || !found->second) {
        Error(session) << "The case file \"" << path << "\" was not yet created.";
        return false;
    }
    return found->second->write(&session, dir, DUVA::DEFAULT_FORMAT);
}

// Component c (from 0); false when the run must end with result 1.
bool MeshingRun::meshComponent(int c)
{
    // Components are indexed from 0 in the setup, but folders, logs, messages and progress count
    // them from 1.
    const int n = c + 1;
    const std::string cdir = componentDir(n);
    job.progress.meshStarted += 1;
    job.progress.meshComponent = n;
    Info(session) << "\nCreate mesh for component " << n;
    // Zone files of an earlier mesh would otherwise stay beside the new points and faces, whose
    // numbering they do not match. This applies to external meshes as well.
    for (const char* zones : {"pointZones", "faceZones", "cellZones"})
        os::remove_file(&session, cdir + "/constant/polyMesh/" + zones);
    // A new background mesh does not match the refinement history of an earlier snappyHexMesh run,
    // which snappyHexMesh would read and stop on.
    if (meshedFromGeometry(c))
        for (const char* history : {"cellLevel", "pointLevel", "level0Edge", "surfaceIndex"})
            os::remove_file(&session, cdir + "/constant/polyMesh/" + history);

    if (!meshedFromGeometry(c)) {
        // The region mesh the case writer registered writes the whole polyMesh; its result is not tested.
        const std::string path = "meshFactory/component" + std::to_string(n) + "/constant/polyMesh/boundary";
        {
            std::lock_guard<std::recursive_mutex> guard(session.filesLock);
            if (!session.files.count(path)) {
                Error(session) << "The case file \"" << path << "\" was not yet created.";
                return false;
            }
        }
        writeCaseFile(path);
    } else {
        const int P = processors();
        if (hookUp(c) && running()) {
            Info(session) << " * run surfaceHookUp";
            const double scale = setup.scaleFactor.valueSI();
            // The argument times the scale factor is 0.001, so it stays the same scaled length
            // whatever units the surface is drawn in: a factor of 0.001 gives 1, a factor of 1
            // gives 0.001. The meshes themselves are scaled later, by gridUnion.
            if (!execute("surfaceHookUp", {tostring(0.001 / scale)}, cdir, componentLog("surfaceHookUp", n)))
                return false;
            // Raised once per program that succeeded, here and after each later step. The total
            // for a component must equal meshingRunsOfComponent, which skipped components and the
            // report rely on.
            ++runNumber;
            const std::string tri = cdir + "/constant/triSurface/";
            // The hooked surface takes over the name surface.stl. The old file goes first so that
            // the rename finds its target free on platforms where renaming does not overwrite.
            os::remove_file(&session, tri + "surface.stl");
            os::rename_file(&session, tri + "hookedSurface_surface.stl", tri + "surface.stl");
        }
        if (running()) {
            Info(session) << " * run blockMesh";
            if (!execute("blockMesh", {}, cdir, componentLog("blockMesh", n))) return false;
            ++runNumber;
        }
        if (running()) {
            Info(session) << " * run surfaceFeatureExtract";
            if (!execute("surfaceFeatureExtract", {}, cdir, componentLog("surfaceFeatureExtract", n))) return false;
            ++runNumber;
        }
        if (P > 1 && running()) {
            Info(session) << " * run decomposePar";
            // With -force decomposePar replaces processor folders left by an earlier run instead
            // of stopping on them.
            if (!execute("decomposePar", {"-force"}, cdir, componentLog("decomposePar", n))) return false;
            ++runNumber;
        }
        if (running()) {
            Info(session) << " * run snappyHexMesh (" << P << " processes)";
            // With -overwrite the refined mesh replaces the one in constant/polyMesh instead of
            // going to new time folders, and that is where the following steps and the merge look
            // for it.
            std::vector<std::string> args = {"-overwrite"};
            if (P > 1) args.push_back("-parallel");
            // Always the parallel runner: with fewer than 2 processes it starts the program itself.
            if (!execute("snappyHexMesh", args, cdir, componentLog("snappyHexMeshDict", n), P > 1 ? P : 1))
                return false;
            ++runNumber;
        }
        if (P > 1 && running()) {
            Info(session) << " * run reconstructParMesh";
            // The pieces lie in each processor's constant folder, which -constant includes in the
            // search. The merge tolerance is relative to the size of the mesh's bounding box.
            if (!execute("reconstructParMesh", {"-mergeTol", "1e-6", "-constant"}, cdir,
                         componentLog("reconstructParMesh", n)))
                return false;
            ++runNumber;
            // The pieces are not needed once the mesh is joined. With 4 processes, processor0 to
            // processor3 are emptied and then removed.
            for (int k = 0; k < P; ++k) {
                const std::string processor = cdir + "/processor" + std::to_string(k);
                os::clean_path(&session, processor, {});
                os::remove_directory(&session, processor);
            }
        }
    }

    if (running()) {
        Info(session) << " * run meshStage";
        const std::string logName = componentLog("meshStage", n);
        // createPatch and checkMesh run inside one program and share its output log, which is why
        // the mesh errors and the cell count are read from the meshStage log below.
        if (!execute("meshStage", {"-exec", "(", "createPatch", "checkMesh", ")"}, cdir, logName)) return false;
        const std::string log = dir + "logRun/mesh-out-" + logName;
        checkMesh_errors(&session, log);
        const int cells = checkMesh_cells(&session, log);
        // Run even when no count was found: the 0 then takes this component's line out of
        // cells.txt, so that no count of an earlier mesh remains.
        update_cell_counts(&session, dir + "cells.txt", static_cast<int>(setup.components.size()), n, cells);
        Info(session) << "    -> " << cells << " cells";
        ++runNumber;
    }
    if (running()) {
        Info(session) << " * analyze mesh";
        // For a single component this is a warning and the run goes on; the same finding in the
        // merged mesh makes finalStep fail.
        if (boundary_has_default_patch(cdir + "/constant/polyMesh/boundary")) {
            Warning(session) << "Meshed boundary of component " << n << " contains the \"defaultPatch\" patch!";
            Note(session) << default_patch_note(false);
        }
    }
    // Also reached when a stop skipped some of the steps, so true does not mean that the mesh is
    // complete. The caller looks at running() before it merges.
    return true;
}

std::vector<std::string> MeshingRun::gridUnionArguments() const
{
    // Case folders and mesh names are listed in the same order, so the nth name belongs to the nth
    // folder. For components A in frame 0 and B in no frame, with one frame, the result is:
    // -mergeCases ( dirA dirB ) -meshNames ( A B ) -rotorZones ( ( A_zone ) ) -scale and the
    // factor. A frame without components still adds an empty group, which keeps the groups in
    // frame order.
    const int C = static_cast<int>(setup.components.size());
    std::vector<std::string> args = {"-mergeCases", "("};
    for (int n = 1; n <= C; ++n) args.push_back(componentDir(n));
    args.insert(args.end(), {")", "-meshNames", "("});
    for (const auto& component : setup.components) args.push_back(component.componentName);
    args.insert(args.end(), {")", "-rotorZones", "("});
    // The model keeps frames from 0; a component outside every frame joins no group.
    for (int f = 0; f < setup.numberOfReferenceFrames; ++f) {
        args.push_back("(");
        for (const auto& component : setup.components)
            if (component.componentFrame == f) args.push_back(component.componentName + "_zone");
        args.push_back(")");
    }
    args.insert(args.end(), {")", "-scale", tostring(setup.scaleFactor.valueSI())});
    return args;
}

// A mesh folder of the case (relative) reached through a link is never emptied or written: what
// the link leads to is not the case's. True, with the error sent, for such a folder.
bool MeshingRun::linkedMeshFolder(const std::string& relative)
{
    const std::string link = os::find_link(dir, relative, false);
    if (link.empty()) return false;
    Error(session) << "Cannot clean \"" << dir + relative << "\": \"" << link
                   << "\" is a symbolic link, and nothing is deleted through it. Replace it by a folder.";
    return true;
}

// The mesh copy: target created (one level), emptied and filled with the source's files.
bool MeshingRun::installMesh(const std::string& from, const std::string& to, const std::string& shown)
{
    Info(session) << " * clean path " << shown;
    // Tested again right before emptying, since programs have run since the check at the start.
    // runSteps has given dir its trailing separator, so "/case/constant/polyMesh" below "/case/"
    // leaves the relative "constant/polyMesh".
    if (to.compare(0, dir.size(), dir) == 0 && linkedMeshFolder(to.substr(dir.size()))) return false;
    if (!os::is_directory(to) && !os::create_directory(&session, to)) {
        Error(session) << "Cannot create \"" << to << "\"";
        return false;
    }
    // Emptied before the copy so that files the new mesh lacks, such as old zones, do not survive
    // next to it.
    if (!os::clean_path(&session, to, {})) {
        Error(session) << "Cannot clean \"" << to << "\"";
        return false;
    }
    Info(session) << " * copy mesh";
    if (!os::copy_files(&session, from, to, false)) {
        Error(session) << "Cannot copy mesh files to \"" << to << "\"";
        return false;
    }
    return true;
}

// Merges the meshes of all components, including those not selected in this run, whose meshes must
// therefore exist from an earlier one. The result goes from meshFactory/final to the stationary
// case.
bool MeshingRun::finalStep()
{
    const int C = static_cast<int>(setup.components.size());
    job.progress.meshComponent = C + 1;
    // Set outright rather than raised by one, because unselected components never raised it; the
    // merge thus counts as the step after the last component.
    job.progress.meshStarted = C + 1;
    Info(session) << "";
    Info(session) << "Merge meshes";
    const std::string finalMesh = dir + "meshFactory/final/constant/polyMesh";
    if (os::path_exists(finalMesh) && !os::clean_path(&session, finalMesh, {})) {
        Error(session) << "Failed to clean previous final mesh.";
        return false;
    }
    for (const char* name : finalMeshFiles) {
        // The session's own versions of these files go into the emptied folder before gridUnion
        // starts there; one that is not registered ends the run.
        if (!writeCaseFile(std::string("meshFactory/final/constant/polyMesh") + "/" + name)) {
            Error(session) << "Failed to create final mesh.";
            return false;
        }
    }
    Info(session) << " * run gridUnion";
    if (!execute("gridUnion", gridUnionArguments(), dir + "meshFactory/final", format("%02d-gridUnion.log", runNumber)))
        return false;
    ++runNumber;

    Info(session) << "\nCopy mesh files to stationary case";
    if (!installMesh(finalMesh, dir + "constant/polyMesh", dir + "constant/polyMesh")) return false;
    Info(session) << " * analyze mesh";
    if (boundary_has_default_patch(dir + "constant/polyMesh/boundary")) {
        Error(session) << "Meshed boundary of the final mesh contains the \"defaultPatch\" patch!";
        Note(session) << default_patch_note(true);
        return false;
    }
    return true;
}

int MeshingRun::runSteps(const int* selection)
{
    const int C = static_cast<int>(setup.components.size());
    job.zero_progress();
    job.progress.meshComponents = C;
    // The selection holds its length first, then component indexes from 0, with C standing for the
    // merge and all that follows it. With 3 components, {2, 1, 3} meshes the second component and
    // merges. Indexes out of range are ignored, repeated ones do no harm, and a null selection
    // takes everything.
    std::vector<bool> selected(C + 1, selection == nullptr);
    if (selection)
        for (int i = 1; i <= selection[0]; ++i)
            if (selection[i] >= 0 && selection[i] <= C) selected[selection[i]] = true;
    // All later paths are built by appending to dir, so the separator has to be there first. An
    // empty dir stays empty and gives relative paths.
    if (!dir.empty() && dir.back() != os::pathsep) dir += os::pathsep;

    // Every mesh folder the run empties, checked before any program runs.
    std::vector<std::string> meshFolders;
    for (int c = 0; c < C; ++c)
        if (selected[c]) meshFolders.push_back("meshFactory/component" + std::to_string(c + 1) + "/constant/polyMesh");
    if (selected[C]) {
        meshFolders.insert(meshFolders.end(), {"meshFactory/final/constant/polyMesh", "constant/polyMesh"});
        if (setup.transientMode != 0)
            for (int s = 1; s <= setup.numberOfSpeedlines && s <= static_cast<int>(setup.iterations.size()); ++s)
                for (int p = 1; p <= static_cast<int>(setup.iterations[s - 1].size()); ++p)
                    meshFolders.push_back(format("transient/%d_%d", s, p) + "/constant/polyMesh");
    }
    // Nothing has been deleted or started yet, so a refusal here leaves the case as it was.
    for (const auto& folder : meshFolders)
        if (linkedMeshFolder(folder)) return 1;
    if (refuse_linked_case_folder(session, dir, setup, "mesh")) return 1;

    if (!os::is_directory(dir + "logRun")) os::create_directory(&session, dir + "logRun");
    os::remove_file(&session, dir + "logRun/all.log");
    session.execure_udfs(dir, beforeMeshingHook);
    runNumber = 1;

    for (int c = 0; c < C; ++c) {
        if (!selected[c]) {
            // A skipped component still uses up its numbers, so a log has the same number whatever
            // was selected. If component 1 is meshed from geometry on one process without hook-up
            // it takes 4 numbers, and blockMesh of component 2 is number 5 even when component 1
            // is skipped.
            runNumber += runsOfComponent(c);
            continue;
        }
        if (!meshComponent(c)) return 1;
    }

    if (running() && selected[C] && !finalStep()) return 1;

    Info(session) << "\nUpdate mesh boundary properties";
    if (running() && selected[C]) {
        Info(session) << " * run changeDictionary (stationary)";
        if (!execute("changeDictionary", {}, dir, format("%02d-changeDictionary-stationary.log", runNumber)))
            return 1;
        ++runNumber;
        Info(session) << " * check coupled patches";
        // Checked after changeDictionary has updated the boundary and before the transient cases
        // copy that mesh, so a faulty pairing ends the run without spreading.
        if (!coupledpatches::checkCoupledPatches(&session, setup, dir)) return 1;
    }
    // The first transient point takes the transient mesh first: point 1 of the first speedline with points.
    const int firstSpeedline = setup.firstSpeedlineWithPoints() + 1;
    // firstSpeedline counts from 1 here; at 0 or below there is no transient point to receive a
    // mesh and the whole block is passed over.
    if (setup.transientMode != 0 && firstSpeedline > 0 && selected[C]) {
        const std::string firstCase = dir + format("transient/%d_1", firstSpeedline);
        const std::string first = firstCase + "/constant/polyMesh";
        if (!installMesh(dir + "constant/polyMesh", first, first)) return 1;
        if (running()) {
            Info(session) << " * run changeDictionary (transient)";
            if (!execute("changeDictionary", {}, firstCase, format("%02d-changeDictionary-transient.log", runNumber)))
                return 1;
        }
        for (int s = 1; s <= setup.numberOfSpeedlines && s <= static_cast<int>(setup.iterations.size()); ++s) {
            for (int p = 1; p <= static_cast<int>(setup.iterations[s - 1].size()); ++p) {
                // This folder is the source of the copies; installMesh empties its target first
                // and would wipe the mesh. Copying from it, and not from the stationary case,
                // hands on the transient changeDictionary result, so that program runs once for
                // all points.
                if (s == firstSpeedline && p == 1) continue;
                const std::string target = dir + format("transient/%d_%d", s, p) + "/constant/polyMesh";
                if (!installMesh(first, target, target)) return 1;
            }
        }
    }

    // Also called after a stop that was noticed between programs, so the hook can't take a
    // finished mesh for granted.
    session.execure_udfs(dir, afterMeshingHook);
    if (running()) {
        Info(session) << "\nMesh DONE!";
        return 0;
    }
    Info(session) << "\nMesh ABORTED!";
    return 3;
}

}  // namespace

// True when a line's first word is exactly defaultPatch, as where a patch entry begins. A line
// that mentions the name later, such as "neighbourPatch defaultPatch;", does not count.
bool boundary_has_default_patch(const std::string& path)
{
    for (const std::string& line : grep(read_whole(path), "defaultPatch")) {
        std::istringstream words(line);
        std::string first;
        if (words >> first && first == "defaultPatch") return true;
    }
    return false;
}

bool update_cell_counts(void* session, const std::string& path, int components, int component, int cells)
{
    // One slot per component, with slot 0 unused. With 3 components, a file of "1 5000" and "3
    // 800" and a new count of 1200 for component 2, the file becomes "1 5000", "2 1200", "3 800".
    // Unreadable lines and numbers beyond the present components are dropped, and of two lines for
    // one component the later wins.
    std::vector<long long> counts(components + 1, 0);
    if (os::path_exists(path)) {
        std::istringstream lines(read_whole(path));
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            long long a = 0, b = 0;
            if (fields >> a >> b && a >= 1 && a <= components) counts[a] = b;
        }
    }
    if (component >= 1 && component <= components) counts[component] = cells;
    std::string text;
    for (int a = 1; a <= components; ++a)
        if (counts[a] != 0) text += std::to_string(a) + " " + std::to_string(counts[a]) + "\n";
    return os::init_file(session, path, text);
}

int mesh_nyra_run(DuvaneCase& session, int job, std::string dir, const std::map<std::string, std::string>& env,
                  const int* selection)
{
    NYRAInputfile* setup = nullptr;
    {
        std::lock_guard<std::recursive_mutex> guard(session.filesLock);
        // Gives null both when no setup exists and when it is of another type. The lock covers
        // just this fetch: the run then uses the setup without it, so the setup has to stay in
        // place until the run returns.
        setup = dynamic_cast<NYRAInputfile*>(session.setup);
    }
    if (!setup) {
        Error(session) << "Call setup routine first.";
        return 1;
    }
    DuvaneJob* found = job >= 0 && job < session.jobSlots() ? session.job(job) : nullptr;
    if (!found) {
        Error(session) << "The session has no job " << job;
        return 1;
    }
    MeshingRun run(session, *found, *setup, std::move(dir), env);
    return run.run(selection);
}

int mesh_nyra(DuvaneCase& session, int job, std::string dir, std::string root, std::string bin, std::string lib,
              void* extra)
{
    // extra must be null or point to an int array in the selection's layout, as the cast checks
    // nothing. The temporary environment lives until the call returns, which the reference kept by
    // the run depends on.
    return mesh_nyra_run(session, job, std::move(dir), foam_environment(root, bin, lib),
                         static_cast<const int*>(extra));
}
