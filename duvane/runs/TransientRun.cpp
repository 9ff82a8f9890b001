#include "runs/TransientRun.hpp"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <mutex>
#include <set>
#include <sstream>

#include "os/Numbers.hpp"
#include "casewriter/CaseWriter.hpp"
#include "dictionary/CaseFiles.hpp"
#include "dictionary/DictionaryTree.hpp"
#include "dictionary/FoamReader.hpp"
#include "mesh/CGNSFile.hpp"
#include "mesh/MeshConverter.hpp"
#include "mesh/OpenFOAMMesh.hpp"
#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "runs/CalculationRun.hpp"
#include "runs/Divergence.hpp"
#include "runs/MonitoredQuantities.hpp"
#include "runs/ObserverThread.hpp"
#include "runs/ResumeTimes.hpp"
#include "runs/ResultTables.hpp"
#include "runs/TimeFolders.hpp"
#include "runs/TransientFinishing.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/DuvaneJob.hpp"
#include "runtime/MessageStream.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

namespace {

constexpr int beforeEverySpeedlineHook = 256;
constexpr int afterEverySpeedlineHook = 512;

// The patches of a polyMesh boundary file, each as its name, type, face count and start face; empty
// when the file cannot be read.
std::vector<std::string> boundaryPatches(const std::string& path)
{
    os::file in(path, std::ios_base::in | std::ios_base::binary);
    if (!in.is_open()) return {};
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DUVA::Block root("");
    if (!root.read(DUVA::foamTokens(DUVA::removeFoamComments(text)))) return {};
    // The list of patches follows the header
    const auto list = std::find_if(root.children.begin(), root.children.end(), DUVA::IsFoamList);
    if (list == root.children.end()) return {};
    std::vector<std::string> patches;
    for (const DUVA::Item* patch : (*list)->children) {
        std::string type, faces, start;
        for (const DUVA::Item* entry : patch->children) {
            if (entry->name == "type") type = entry->value;
            if (entry->name == "nFaces") faces = entry->value;
            if (entry->name == "startFace") start = entry->value;
        }
        patches.push_back(patch->name + " " + type + " " + faces + " " + start);
    }
    return patches;
}

// Both cases have one boundary: a face field of the one fits the other.
bool sameBoundary(const std::string& a, const std::string& b)
{
    const std::vector<std::string> patches = boundaryPatches(a);
    return !patches.empty() && patches == boundaryPatches(b);
}

// Both cases have the same patches with the same faces, whatever their types.
bool sameFaceLayout(const std::string& a, const std::string& b)
{
    auto layout = [](const std::string& path) {
        std::vector<std::string> patches = boundaryPatches(path);
        for (std::string& patch : patches) {
            std::istringstream words(patch);
            std::string name, type, faces, start;
            words >> name >> type >> faces >> start;
            patch = name + " " + faces + " " + start;
        }
        return patches;
    };
    const std::vector<std::string> patches = layout(a);
    return !patches.empty() && patches == layout(b);
}
constexpr int beforeTransientHook = 1024;

std::size_t fileSize(const std::string& path)
{
    os::file in(path, std::ios_base::in | std::ios_base::binary);
    if (!in.is_open()) return 0;
    in.seekg(0, std::ios_base::end);
    const auto size = in.tellg();
    return size > 0 ? static_cast<std::size_t>(size) : 0;
}

// The value of a name that is wholly a number, or a negative value for any other name.
double timeValue(const std::string& name)
{
    if (name.empty()) return -1;
    const char* begin = name.c_str();
    char* end = nullptr;
    const double value = os::strtod_c(begin, &end);
    return *end == '\0' ? value : -1;
}

}  // namespace

std::vector<std::string> transientFieldList(const DUVA::NYRAFile& setup)
{
    std::vector<std::string> fields = {"k", "nut", "nuTilda", "epsilon", "omega", "p", "U"};
    if (setup.physicalModel == 2 || setup.physicalModel == 3) fields.insert(fields.end(), {"alphat", "T"});
    if (setup.physicalModel == 3) fields.push_back("p_rgh");
    for (const auto& scalar : setup.passiveScalars) fields.push_back(scalar.name);
    return fields;
}

void CalculationRun::packTransient()
{
    const std::string C = dir + "case_transient.cgns";
    if (os::path_exists(C)) os::remove_file(&session, C);
    Info(session) << " * packing transient results to \"" << C << "\"";
    DUVA::meshConvertor<DUVA::OpenFOAMMesh, DUVA::CGNSFile> convertor;
    if (!convertor.readMesh(&session, dir, 15) || !convertor.writeMesh(&session, C, DUVA::DEFAULT_FORMAT)) return;
    for (int s = 1; s <= S; ++s) {
        const int points = s - 1 < static_cast<int>(setup.numberOfPoints.size()) ? setup.numberOfPoints[s - 1] : 0;
        for (int p = 1; p <= points; ++p) {
            const double t = s - 1 < static_cast<int>(setup.transientTimes.size()) &&
                                     p - 1 < static_cast<int>(setup.transientTimes[s - 1].size())
                                 ? setup.transientTimes[s - 1][p - 1].valueSI()
                                 : 0.0;
            const std::string TC = dir + format("transient/%d_%d", s, p);
            const std::string R = TC + os::pathsep + timeFolderAt(TC, t);
            if (R.back() != os::pathsep && convertor.readFields(&session, R, 0))
                convertor.writeFields(&session, C, format("%d_%d", s, p));
        }
    }
}

int CalculationRun::runTransientPoints()
{
    job.progress.calcPhase = 2;
    session.execure_udfs(dir, beforeTransientHook);
    for (int s = 1; s <= S; ++s)
        for (int p = 1; p <= pointsOf(s); ++p) {
            const int result = runTransientPoint(s, p);
            if (result >= 0) return result;
        }
    return -1;
}

void CalculationRun::failTransientPoint(int s, int p, const PointFailure& failure, const std::string& startTime)
{
    std::ostringstream text;
    text << "Working point #" << p << " of speedline #" << s << " FAILED: " << failure.reason << ", at time "
         << failure.time << ".";
    // What the solver wrote at its last step is no answer: resumed from, or filed under the
    // point's time, it would count as finished.
    const std::string TC = dir + format("transient/%d_%d", s, p) + os::pathsep;
    if (!startTime.empty()) {
        std::set<std::string> serialTimes, decomposedTimes;
        getTimeDirectories<std::string>(&session, P, TC, serialTimes, decomposedTimes);
        std::string latest;
        double value = timeValue(startTime);
        for (const std::set<std::string>* times : {&serialTimes, &decomposedTimes})
            for (const std::string& name : *times)
                if (timeValue(name) > value) value = timeValue(name), latest = name;
        // Reconstructed first: the processor directories are made anew when the point runs again.
        bool reconstructed = false;
        if (!latest.empty() && P > 1 && !serialTimes.count(latest)) {
            Info(session) << " * run reconstructPar";
            reconstructed = serial("reconstructPar", {"-time", latest}, TC,
                                   format("%02db-reconstructPar-transient-%d-%d.log", N, s, p));
        }
        if (reconstructed) {
            for (int k = 0; k < P; ++k) {
                const std::string decomposed = TC + "processor" + std::to_string(k) + os::pathsep + latest;
                os::clean_path(&session, decomposed, {});
                os::remove_directory(&session, decomposed);
            }
        }
        std::vector<std::string> folders = {TC};
        for (int k = 0; k < P && P > 1; ++k) folders.push_back(TC + "processor" + std::to_string(k) + os::pathsep);
        bool moved = false;
        const std::string aside = "diverged-" + latest;
        for (const std::string& folder : folders) {
            if (latest.empty() || !os::is_directory(folder + latest)) continue;
            if (os::is_directory(folder + aside)) {
                os::clean_path(&session, folder + aside, {});
                os::remove_directory(&session, folder + aside);
            }
            moved = os::rename_file(&session, folder + latest, folder + aside) || moved;
        }
        if (moved) text << " What it wrote at its last step is kept as \"" << aside << "\".";
    }
    Error(session) << text.str();
    failedTransientPoints.push_back(format("#%d.%d", s, p));
}

int CalculationRun::runTransientPoint(int s, int p)
{
    if (!finishedStudy) Info(session) << "\nRun the transient calculation for speedline #" << s << ", point #" << p;
    // The command routine finds the point's controlDict by these, also before its observer starts.
    job.progress.transientSpeedline = s - 1;
    job.progress.transientPoint = p - 1;

    const std::string point = format("transient/%d_%d", s, p);
    const std::string controlDict = point + "/system/controlDict";
    const std::string TC = dir + point;
    if (!editCaseFile(controlDict, {{"stopAt", "endTime"}})) return 1;
    const std::string program = transientSolver(setup);
    const bool cavitation = setup.multiphaseCavitation;
    const double t = s - 1 < static_cast<int>(setup.transientTimes.size()) &&
                             p - 1 < static_cast<int>(setup.transientTimes[s - 1].size())
                         ? setup.transientTimes[s - 1][p - 1].valueSI()
                         : 0.0;
    const int points = s - 1 < static_cast<int>(setup.numberOfPoints.size()) ? setup.numberOfPoints[s - 1] : 0;
    const bool last = s == S && p == points;

    bool request = false;
    // Done when its results are filed under its time (at the digits of the case, or the six of
    // older cases).
    if (!timeFolderAt(TC, t).empty()) {
        N += 4 + (cavitation ? 1 : 0) + (P > 1 ? 2 : 0) + (setup.writeSurfaceQuantities ? 1 : 0);
        if (running() && last && setup.writeCGNS) packTransient();
    } else {
        std::set<std::string> serialTimes, decomposedTimes;
        getTimeDirectories<std::string>(&session, P, TC, serialTimes, decomposedTimes);
        // A time resumes the point only when it holds every field the solver reads: those its
        // start took from the steady point (a snapshot holds only its snapshot fields).
        const std::string Q = dir + std::to_string(pointEnd(s, p));
        std::vector<std::string> needed;
        for (const std::string& field : transientFieldList(setup))
            if (os::path_exists(Q + os::pathsep + field) || os::path_exists(Q + os::pathsep + field + ".gz"))
                needed.push_back(field);
        if (needed.empty()) needed = {"p", "U"};
        if (cavitation) needed.insert(needed.end(), {"p_rgh", "alpha.vapour", "alpha.water"});
        const std::string startTime = latestCompleteTime(P, TC, serialTimes, decomposedTimes, needed);
        const bool fresh = startTime == "0";
        // An earlier run of the point left a time step, or at least its tables.
        const bool interrupted =
            std::any_of(serialTimes.begin(), serialTimes.end(), [](const std::string& n) { return timeValue(n) > 0; }) ||
            std::any_of(decomposedTimes.begin(), decomposedTimes.end(),
                        [](const std::string& n) { return timeValue(n) > 0; }) ||
            os::is_directory(TC + "/postProcessing");
        if (running() && fresh && interrupted)
            Info(session) << " * no time step of an earlier run holds every field of the point (snapshots hold only "
                             "their snapshot fields): the point restarts from its steady point";
        else if (running() && !fresh)
            Info(session) << " * the point resumes from its time step " << startTime << " s";

        if (fresh) {
            os::remove_file(&session, TC + "/postProcessing/phases/0/volFieldValue.dat");
            for (size_t j = 0; j < setup.forcesProbes.size(); ++j) {
                const std::string forces = TC + format("/postProcessing/forces-%d/0/", int(j));
                os::remove_file(&session, forces + "NYRAForceCoeffs.csv");
                os::remove_file(&session, forces + "NYRAForceCoeffs-final.csv");
            }
        }
        std::vector<std::string> fields = transientFieldList(setup);

        const std::string zero = TC + "/0";
        if (running() && fresh) {
            Info(session) << " * copy initial state from stationary case";
            const std::string Q = dir + std::to_string(pointEnd(s, p));
            if (!os::is_directory(zero) && !os::create_directory(&session, zero)) {
                Error(session) << "Cannot create \"" << zero << "\"";
                return 1;
            }
            // The steady fields are in the order of the steady case's mesh, which its calculation
            // renumbered after the transient cases took the mesh: the point takes the steady mesh's
            // points, faces and cells with them (keeping its own boundary), else its renumbering
            // would scramble them.
            const std::string meshDir = std::string("constant") + os::pathsep + "polyMesh" + os::pathsep;
            const std::string boundary = meshDir + "boundary";
            if (sameFaceLayout(dir + boundary, TC + os::pathsep + boundary)) {
                for (const char* name :
                     {"points", "faces", "owner", "neighbour", "cellZones", "faceZones", "pointZones"}) {
                    const std::string from = dir + meshDir + name;
                    if (!os::path_exists(from)) continue;
                    if (!os::copy_file(&session, from, TC + os::pathsep + meshDir + name)) {
                        Error(session) << "Cannot copy mesh files to \"" << TC + os::pathsep + meshDir << "\"";
                        return 1;
                    }
                }
            }
            // The point also takes the steady flux, relative to the MRF zones as the steady solver had
            // it, when both cases share one boundary for it to fit: every transient solver reads it as
            // v1912's do (it is never further from the steady point than a flux rebuilt from the
            // velocity).
            std::vector<std::string> copied = fields;
            if (sameBoundary(dir + boundary, TC + os::pathsep + boundary)) copied.push_back("phi");
            for (const std::string& field : copied) {
                const std::string from = Q + os::pathsep + field;
                if (!os::path_exists(from)) continue;
                if (!os::copy_file(&session, from, zero + os::pathsep + field)) {
                    Error(session) << "Cannot copy mesh files to \"" << zero << "\"";
                    return 1;
                }
            }
        }
        fields.push_back("phi");

        session.execure_udfs(dir, beforeEverySpeedlineHook);

        // decomposePar makes the processor directories anew: every time step they alone hold (the
        // start time, snapshots) is reconstructed first, so that nothing the earlier run wrote is lost.
        if (running() && P > 1) {
            const std::vector<std::string> kept = wholeDecomposedOnlyTimes(P, TC, serialTimes, decomposedTimes);
            if (!kept.empty()) {
                std::string times;
                for (const std::string& time : kept) times += (times.empty() ? "" : ",") + time;
                Info(session) << " * run reconstructPar";
                if (!serial("reconstructPar", {"-time", times}, TC,
                            format("%02db-reconstructPar-transient-%d-%d.log", N, s, p)))
                    return 1;
            }
        }
        if (running() && fresh) {
            Info(session) << " * run changeDictionary";
            if (!serial("changeDictionary", {"-dict", "system/changeDictionaryDict.bc"}, TC,
                        format("%02d-changeDictionary-transient-%d-%d.log", N, s, p)))
                return 1;
            ++N;
        }
        if (running() && cavitation && fresh) {
            Info(session) << " * run densityRescale";
            if (!serial("densityRescale",
                        {"-rho", tostring(setup.referenceDensity.valueSI()), "-pRef",
                         tostring(setup.referencePressure.valueSI())},
                        TC, format("%02d-densityRescale-transient-%d-%d.log", N, s, p)))
                return 1;
            ++N;
            fields.insert(fields.end(), {"p_rgh", "alpha.vapour", "alpha.water"});
        }
        if (running()) {
            std::vector<std::string> entries;
            os::list_files(&session, zero, entries, true, true, false);
            for (const std::string& entry : entries)
                if (std::find(fields.begin(), fields.end(), entry) == fields.end())
                    os::remove_file(&session, zero + os::pathsep + entry);
        }
        if (running() && P > 1) {
            Info(session) << " * run decomposePar";
            if (!serial("decomposePar", {"-force", "-time", startTime}, TC,
                        format("%02d-decomposePar-transient-%d-%d.log", N, s, p)))
                return 1;
            ++N;
        }
        // The start is named: later snapshots that cannot resume the point stay where they are. The
        // write interval counts from the start, so a resumed point writes the state it ends with. A
        // resumed point starts at the exact time its step was written at, not at the rounded time of
        // its folder's name, so that its steps are those of an uninterrupted run.
        const std::string exactStart = fresh ? startTime : exactStartTime(TC, startTime, setup.timePrecision);
        const double from = timeValue(exactStart) > 0 ? timeValue(exactStart) : 0.0;
        const int precision = fresh ? caseTimePrecision(TC) : resumePrecision(startTime, from, caseTimePrecision(TC));
        if (!editCaseFile(controlDict, {{"startFrom", "startTime"},
                                        {"startTime", exactStart},
                                        {"timePrecision", std::to_string(precision)},
                                        {"writeInterval", format("%.12g", std::max(t - from, 0.0))}}))
            return 1;
        if (running()) {
            Info(session) << " * run renumberMesh mesh (" << P << " processes)";
            if (fresh) {
                std::vector<std::string> args = {"-overwrite"};
                if (P > 1) args.push_back("-parallel");
                if (!parallel("renumberMesh", args, TC, format("%02d-renumberMesh-transient-%d-%d.log", N, s, p)))
                    return 1;
                ++N;
            } else {
                N += 2;
            }
        }
        if (running()) {
            clearOutput();
            // The point is judged as a steady point is: by its residuals and flow as they come, the
            // solver's floating-point exception, and its balances at its last step.
            PointLimits limit;
            limit.speed = setupSpeedLimit(setup, s, p);
            limit.inflow = setupInflow(setup, s, p);
            limit.inflowIsVolume = setup.incompressible;
            limit.density = setup.referenceDensity.valueSI();
            limit.balanced = !cavitation;
            DivergenceWatch watch(t, limit, probesAtTheInlets(setup), setup.USolver.max);
            ObserverThread observer;
            observer.startTransient(session, setup, dir, jobIndex, s - 1, p - 1, options.pacing, &watch);
            const std::string logName = format("%02d-%s-transient-%d-%d.log", N, program, s, p);
            if (!fresh) cutSolverLog(L + "solve-out-" + logName, startTime);
            Info(session) << " * run " << program << " (" << P << " processes)";
            std::vector<std::string> args;
            if (P > 1) args.push_back("-parallel");
            args.push_back("-rotatingVelocityFields");
            // The standard error log may be appended to: this run's part starts at its present end.
            const size_t errorsBefore = fileSize(L + "solve-err-" + logName);
            const bool solved = parallel(program, args, TC, logName, !fresh, true);
            observer.finish();
            PointFailure failure = solved ? watch.failure() : solverFailure(watch, logName, errorsBefore);
            // A point stopped by "quitwrite" or "abort" has not reached its end: that is not judged.
            if (failure.atEnd && !running()) failure = PointFailure();
            if (failure.failed()) stopped = false;
            const bool good = (solved || failure.failed()) &&
                              foamLog(&session, dir, L + "solve-out-" + logName, format("%d_%d_", s, p));
            ++N;
            // The programs after it (y+) start from the latest time, the one the solver reached.
            if (!editCaseFile(controlDict, {{"startFrom", "latestTime"}})) return 1;
            if (failure.failed()) {
                failTransientPoint(s, p, failure, solved || failure.atEnd ? startTime : "");
                if (setup.writeCGNS && running() && last) packTransient();
                session.execure_udfs(dir, afterEverySpeedlineHook);
                return running() ? -1 : 3;
            }
            if (!good) return 1;
            if (running()) finishTransientResults(&session, setup, TC, s, p, P, startTime, t);
        }
        request = stopAt(controlDict) == "writeNow" && !running();
        if (running() || request) {
            if (P > 1) {
                Info(session) << " * run reconstructPar";
                if (!serial("reconstructPar", {}, TC, format("%02d-reconstructPar-transient-%d-%d.log", N, s, p)))
                    return 1;
                ++N;
                for (int k = 0; k < P; ++k) {
                    const std::string processor = TC + format("/processor%d", k);
                    os::clean_path(&session, processor, {});
                    os::remove_directory(&session, processor);
                }
            }
            Info(session) << " * run yPlus";
            if (!serial(program, {"-postProcess", "-func", "yPlus", "-latestTime"}, TC,
                        format("%02d-yPlus-transient-%d-%d.log", N, s, p)))
                return 1;
            ++N;
        }
        if (setup.writeSurfaceQuantities) {
            Info(session) << " * run faceLoadExport";
            if (!serial("faceLoadExport", {}, TC, format("%02d-faceLoadExport.log", N))) return 1;
            ++N;
        }
        if (setup.writeCGNS && ((running() && last) || request)) packTransient();
    }

    session.execure_udfs(dir, afterEverySpeedlineHook);
    if (request) return 0;
    if (!running()) return 3;
    return -1;
}
