// The solver programs of a case and its time control: system/controlDict of the stationary case
// and one controlDict per transient point, with the condition libraries and function objects.
#include <algorithm>

#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "dictionary/DefaultDictionaries.hpp"
#include "os/Platform.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace casewriter;

namespace {

// An empty name and the word "default" mean the same: the solver is chosen from the physical
// model.
bool isDefault(const std::string& name) { return name.empty() || name == "default"; }

// Adds an include line at the end of the functions dictionary, so the order of the calls is the
// order of the includes in the written file.
void include(DUVA::Item& dict, const std::string& fileName)
{
    dict.getItem("functions", '/')->appendItem(new DUVA::Incl(fileName));
}

}  // namespace

// A name given in the setup wins unchanged over the physical model. With the name "default" and
// physicalModel 3 the result is heatSteadySolver; a model other than 2 or 3 falls to
// incSteadySolver.
std::string stationarySolver(const DUVA::NYRAFile& setup)
{
    if (!isDefault(setup.solverSteadyState)) return setup.solverSteadyState;
    switch (setup.physicalModel) {
        case 2: return "compSteadySolver";
        case 3: return "heatSteadySolver";
        default: return "incSteadySolver";
    }
}

// The cavitation flag counts only in the last case: models 2 and 3 keep their own solver even with
// multiphaseCavitation set, and a name given in the setup overrides all of it.
std::string transientSolver(const DUVA::NYRAFile& setup)
{
    if (!isDefault(setup.solverTransient)) return setup.solverTransient;
    switch (setup.physicalModel) {
        case 2: return "compTransientSolver";
        case 3: return "heatTransientSolver";
        default: return setup.multiphaseCavitation ? "cavTransientSolver" : "incTransientSolver";
    }
}

bool plainProgramName(const std::string& name)
{
    // "." and ".." consist of allowed characters and would pass the test below, but they name
    // directories, so they are refused first.
    if (name.empty() || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // The cast is needed because isalnum is undefined for a negative char, as a byte above 127
        // is where char is signed. "my-solver.2" passes; "bin/solver" fails at the slash.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '+';
    });
}

bool checkSolverNames(DuvaneCase& session, const DUVA::NYRAFile& setup)
{
    // The result is gathered rather than returned at the first bad name, so that one run reports
    // both solvers.
    bool ok = true;
    for (const auto& named : {std::make_pair("solverSteadyState", &setup.solverSteadyState),
                              std::make_pair("solverTransient", &setup.solverTransient)}) {
        // Default names are skipped, as they are replaced by the fixed names of stationarySolver
        // and transientSolver.
        if (isDefault(*named.second) || plainProgramName(*named.second)) continue;
        Error(session) << "The solver \"" << *named.second << "\" of " << named.first
                       << " is not a plain program name (letters, digits, '_', '-', '.', '+'; no path, no blank); "
                          "it is looked up on the PATH of the solver runs.";
        ok = false;
    }
    return ok;
}

bool setupControlDict(DuvaneCase& session, NYRAInputfile& setup)
{
    // The names are checked before any dictionary is touched, so a refused setup leaves
    // session.files as it was.
    if (!checkSolverNames(session, setup)) return false;
    Info(session) << "";
    Info(session) << "Saving calculation every " << setup.iterationGcd << " iterations.";

    DUVA::File* dict = nullptr;
    {
        // The lock covers only the lookup in the shared file map. A controlDict already there is
        // reused and its entries are set anew; if the entry is absent or of another type, the cast
        // leaves null and a new one is added below.
        std::lock_guard<std::recursive_mutex> guard(session.filesLock);
        auto found = session.files.find("system/controlDict");
        if (found != session.files.end()) dict = dynamic_cast<DUVA::File*>(found->second.get());
    }
    if (!dict) dict = addFile(session, new DUVA::ControlDict("system/controlDict"));

    const int first = setup.firstSpeedlineWithPoints();
    // The run ends with the first speedline that has points, or at 0 when there is none. As deltaT
    // is 1, time counts iterations: an end iteration of 500 gives endTime 500 and 500 steps.
    const int endTime = first < 0 ? 0 : setup.speedlineEndIterations[static_cast<size_t>(first)];
    set(*dict, "application", stationarySolver(setup));
    set(*dict, "startFrom", "startTime");
    set(*dict, "startTime", "0");
    set(*dict, "stopAt", "endTime");
    set(*dict, "endTime", std::to_string(endTime));
    set(*dict, "deltaT", "1");
    set(*dict, "writeControl", "timeStep");
    set(*dict, "writeInterval", std::to_string(setup.iterationGcd));
    set(*dict, "purgeWrite", "0");
    set(*dict, "writeFormat", "binary");
    set(*dict, "writePrecision", tostring(setup.writePrecision));
    set(*dict, "writeCompression", "no");
    set(*dict, "timeFormat", "general");
    set(*dict, "timePrecision", tostring(setup.timePrecision));
    set(*dict, "runTimeModifiable", "true");
    // A dictionary change counts only once newer than the last read by this skew (30 s by default):
    // the commands' edits of a running solver's dictionaries must count at once.
    set(*dict, "OptimisationSwitches/fileModificationSkew", "0");

    // A reused dictionary may hold libraries from an earlier call; the list is dropped so that the
    // numbering from libs:0 starts on an empty one.
    casewriter::removeChild(*dict, "libs");
    int k = 0;
    for (const char* library :
         {"libfiniteVolume", "libNYRAturboBoundaryConditions", "libNYRAmixingPlaneBoundaryConditions",
          "libNYRAtemperatureBoundaryConditions", "libNYRApressureBoundaryConditions",
          "libNYRAtransientBoundaryConditions"})
        set(*dict, format("libs:%d", k++), quotedLibrary(library));

    // The includes are appended, not set by key, so a reused dictionary must lose its old list
    // first or the includes of both calls would stand in it.
    casewriter::removeChild(*dict, "functions");
    dict->getItem("functions", '/');
    // The index is the probe's position in the setup and must match the file name that
    // setupEfficiency writes: the second probe is efficiency-1.fun in both places.
    for (size_t i = 0; i < setup.efficiencyProbes.size(); ++i) include(*dict, format("efficiency-%d.fun", int(i)));
    for (size_t i = 0; i < setup.forcesProbes.size(); ++i) include(*dict, format("forces-%d.fun", int(i)));
    include(*dict, "interfaces.fun");
    for (size_t i = 0; i < setup.surfaceSamples.size(); ++i) include(*dict, format("surfaces-%d.fun", int(i)));
    for (size_t i = 0; i < setup.probes.size(); ++i) include(*dict, format("probes-%d.fun", int(i)));
    if (!setup.passiveScalars.empty()) include(*dict, "passiveScalar.fun");
    if (setup.calcAge) include(*dict, "age.fun");
    if (setup.calcComfort) include(*dict, "comfort.fun");

    if (setup.transientMode != 0) {
        for (const TransientPoint& at : transientPoints(setup)) {
            // Each point starts as a copy of the stationary dictionary, so startTime, write
            // format, libraries and the functions gathered so far carry over. Entries that differ
            // must be set after the copy; anything added to dict later does not reach the points.
            auto* copy = new DUVA::ControlDict(format("transient/%d_%d/system/controlDict", at.speedline, at.point));
            copy->copy(dict);
            // This time becomes both endTime and writeInterval, so a point starting at 0 has its
            // regular write at its end.
            const double time = transientTimeSeconds(setup, at.speedline, at.point);
            // The times are written whole, so that the steps add up to the point's time and the
            // solver's last time is that time; the time names get the digits that keep the
            // steps apart (an adjustable step is taken from its first, the smallest the setup sets).
            const std::string end = exactNumber(time);
            // Mode 2 starts with a tenth of the point's time, at most 1e-6 s: a time of 0.05 s
            // gives 1e-6, a time of 2e-6 s gives 2e-7. Other modes use the setup's deltaT
            // converted to seconds at the speed of this speedline.
            const double step = setup.timeStepMode == 2 ? std::min(time / 10, 1e-6)
                                                        : secondsAtSpeedline(setup, setup.deltaT, at.speedline);
            set(*copy, "application", transientSolver(setup));
            set(*copy, "endTime", end);
            set(*copy, "writeControl", "adjustableRunTime");
            set(*copy, "writeInterval", end);
            set(*copy, "deltaT", exactNumber(step));
            set(*copy, "timePrecision", std::to_string(transientTimePrecision(time, step)));
            // Only mode 2 lets the solver change its step, within the Courant limit maxCo;
            // otherwise the step above holds for the whole run.
            if (setup.timeStepMode == 2) {
                set(*copy, "adjustTimeStep", "true");
                set(*copy, "maxCo", tostring(setup.maxCourant));
            } else {
                set(*copy, "adjustTimeStep", "false");
            }
            if (setup.multiphaseCavitation) include(*copy, "phases.fun");
            // A two-phase point's cavitation object reports its NPSH (the only report it makes).
            if (setup.cavitationRisk || setup.multiphaseCavitation) include(*copy, "cavitation.fun");
            if (setup.snapshotInterval.value() > 0) include(*copy, "snapshots.fun");
            addFile(session, copy);
        }
    }
    // The stationary case gets this include only after the points were copied. Added before the
    // loop, it would be copied into each point, which adds its own, and stand there twice.
    if (setup.cavitationRisk) include(*dict, "cavitation.fun");
    return true;
}
