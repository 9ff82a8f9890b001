#include "report/ReportRoutine.hpp"

#include <algorithm>
#include <cstdint>
#include <mutex>

#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "report/MergedTables.hpp"
#include "report/ReportAverages.hpp"
#include "runs/CalculationSchedule.hpp"
#include "runs/CaseFolders.hpp"
#include "report/ReportBody.hpp"
#include "report/ReportPictures.hpp"
#include "report/ReportSetup.hpp"
#include "report/ReportStaging.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/DuvaneJob.hpp"
#include "runtime/MessageStream.hpp"
#include "runtime/NyraRoutines.hpp"
#include "runtime/UserScript.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace report;

namespace {

// The series both passes merge: efficiency, forces and interfaces (the cavitation and phase
// series differ between the passes: a two-phase transient point has both, its cavitation
// series holding the NPSH).
template <class Merge>
void mergeCommonSeries(NYRAInputfile& setup, const std::string& caseDir, const std::string& merged,
                       int efficiencyIndex, Merge merge, bool transient)
{
    const auto both = [&](const std::string& subdirectory, const std::string& series, const std::string& extension) {
        merge(setup, caseDir, subdirectory, series, extension, merged);
        merge(setup, caseDir, subdirectory, series + "-final", extension, merged);
        // The averages follow the setup's window, whichever window the run had.
        const bool averaged = series == "efficiency" || series == "NYRAForceCoeffs" || series == "interfaces";
        if (averaged && transient) reaverageTransientSeries(setup, merged + subdirectory, series, extension);
        if (averaged && !transient) reaverageSteadySeries(setup, merged + subdirectory, series, extension);
    };
    both("efficiency-" + std::to_string(efficiencyIndex), "efficiency", ".csv");
    for (size_t k = 0; k < setup.forcesProbes.size(); ++k) both("forces-" + std::to_string(k), "NYRAForceCoeffs", ".csv");
    if (transient && multiphase(setup)) both("phases", "volFieldValue", ".dat");
    if (setup.cavitationRisk || (transient && multiphase(setup))) both("cavitation", "cavitation", ".csv");
    const int C = static_cast<int>(setup.components.size());
    for (int c = 0; c < C; ++c) {
        const std::string& A = setup.components[c].componentName;
        if (hasPatch(setup, c, kindInlet)) both(A + "-in", "interfaces", ".csv");
        if (hasPatch(setup, c, kindOutlet)) both(A + "-out", "interfaces", ".csv");
        for (const auto& kind : {std::make_pair(int(kindInletInterface), "-from-"),
                                 std::make_pair(int(kindFreestreamInterface), "-frs-"),
                                 std::make_pair(int(kindOutletInterface), "-to-")})
            for (int d = 0; d < C; ++d)
                if (hasPatch(setup, c, kind.first, d))
                    both(A + kind.second + setup.components[d].componentName, "interfaces", ".csv");
    }
}

}  // namespace

int reportTotal(const NYRAInputfile& setup, bool transientPass)
{
    const int G = static_cast<int>(NYRAInputfile::gnuplotScripts.size());
    const int V = viewsPerPoint(setup);
    const int E = static_cast<int>(setup.efficiencyProbes.size());
    int total = 0;
    // The point walk visits only speedlines with points; it plots their charts at their first point.
    for (int s = 1; s <= setup.numberOfSpeedlines; ++s) {
        const int P = points(setup, s);
        if (P > 0) total += G + V * P;
    }
    total *= E > 0 ? E : 1;
    if (transientPass) total *= 2;
    return total;
}

int rprt_nyra_stationary(NYRAInputfile& setup, DuvaneJob* job, std::string caseDir, int efficiencyIndex,
                         unsigned reportKind, ReportStaging* staging)
{
    const std::string merged = caseDir + os::pathsep + "postProcessing" + os::pathsep + "merged-stationary" + os::pathsep;
    mergeCommonSeries(setup, caseDir, merged, efficiencyIndex, merge_stationary_postprocessing_files, false);
    copy_stationary_yplus(setup, caseDir, merged);
    // Said once, from the first probe's rows: every probe's point ends where the run's did.
    if (efficiencyIndex == 0) warnOfShortenedPoints(setup, merged + "efficiency-0");
    return rprt_nyra_body(setup, job, caseDir, false, efficiencyIndex, reportKind, staging);
}

int rprt_nyra_transient(NYRAInputfile& setup, DuvaneJob* job, std::string caseDir, int efficiencyIndex,
                        unsigned reportKind, ReportStaging* staging)
{
    if (!hasTransientRuns(setup)) return 0;
    const std::string merged = caseDir + os::pathsep + "postProcessing" + os::pathsep + "merged-transient" + os::pathsep;
    mergeCommonSeries(setup, caseDir, merged, efficiencyIndex, merge_transient_postprocessing_files, true);
    copy_transient_yplus(setup, caseDir, merged);
    return rprt_nyra_body(setup, job, caseDir, true, efficiencyIndex, reportKind, staging);
}

int rprt_nyra(DuvaneCase& session, int job, std::string dir, void* extra)
{
    const auto kind = reinterpret_cast<std::uintptr_t>(extra);
    if (kind > 1) {
        // A merge arrives with its own flag; a report kind is 0 (light) or 1 (full).
        Error(session) << "Invalid report kind " << kind << ".";
        return 1;
    }
    NYRAInputfile* setup = nullptr;
    {
        std::lock_guard<std::recursive_mutex> guard(session.filesLock);
        setup = dynamic_cast<NYRAInputfile*>(session.setup);
    }
    // A setup that failed to read has no case to report on.
    if (!setup || !setup->valid) {
        Error(session) << "Call setup routine first.";
        return 1;
    }
    DuvaneJob* found = job >= 0 && job < session.jobSlots() ? session.job(job) : nullptr;
    if (!found) {
        Error(session) << "The session has no job " << job;
        return 1;
    }
    // Paths below the case are joined with a separator of their own.
    while (dir.size() > 1 && dir.back() == os::pathsep) dir.pop_back();
    if (refuse_linked_case_folder(session, dir, *setup, "report") || refuse_deep_link(session, dir, "report")) return 1;
    // Rows calculated for another schedule of the points would be averaged as other points' rows.
    if (const std::vector<std::string> conflicts = scheduleConflicts(*setup, dir); !conflicts.empty()) {
        Error(session) << scheduleConflictMessage(conflicts, "report");
        return 1;
    }
    // A stage without any result is said once. The steady-state page of a case not yet
    // calculated still shows its geometry; transient points without results have no report.
    const bool steadyResults = stageHasResults(*setup, dir, false);
    const bool transientPass = hasTransientRuns(*setup) && stageHasResults(*setup, dir, true);
    const bool transientMissing = hasTransientRuns(*setup) && !transientPass;
    found->zero_progress();
    found->progress.reportItems = reportTotal(*setup, transientPass);
    if (!steadyResults)
        Warning(session) << "No operating point of the case \"" << dir
                         << "\" has results yet: the report shows the case without them.";
    if (!gnuplotFound())
        Warning(session) << "The chart program \"gnuplot\" was not found on the search path (PATH): the report is "
                            "made without its charts.";
    // The chart scripts as this setup writes them: a run made with other settings (an averaging
    // window since changed) left its own in the case.
    if (os::is_directory(dir + os::pathsep + "figures")) {
        std::lock_guard<std::recursive_mutex> guard(session.filesLock);
        for (const auto& entry : session.files)
            if (startsWith(entry.first, "figures/") && endsWith(entry.first, ".gp"))
                entry.second->write(&session, dir, DUVA::DEFAULT_FORMAT);
    }
    session.execure_udfs(dir, DUVA::beforeReport);
    // Every pass makes its pictures and folder in the staging folder; the earlier report and
    // figures stay as they are until all of them are put in place together at the end. A run that
    // is stopped or ends with the program puts nothing in place.
    ReportStaging staging(dir);
    if (!staging.open(&session)) return 1;
    const auto placed = [&](int result) {
        if (result == 3) {
            staging.discard();
            Info(session) << "The report was stopped: no new report was written, the earlier report and its figures "
                             "are left as they were.";
            return result;
        }
        return staging.commit(&session) || result != 0 ? result : 1;
    };
    const int probes = std::max<int>(1, static_cast<int>(setup->efficiencyProbes.size()));
    const unsigned reportKind = static_cast<unsigned>(kind);
    // A report made without some of its charts (2): the other passes are still made, and the
    // report step fails at its end.
    bool incomplete = false;
    for (int i = 0; i < probes; ++i) {
        int result = rprt_nyra_stationary(*setup, found, dir, i, reportKind, &staging);
        incomplete = incomplete || result == 2;
        if (result != 0 && result != 2) return placed(result);
        if (!transientPass) continue;
        result = rprt_nyra_transient(*setup, found, dir, i, reportKind, &staging);
        incomplete = incomplete || result == 2;
        if (result != 0 && result != 2) return placed(result);
    }
    if (transientMissing) {
        Error(session) << "No transient point of the case \"" << dir
                       << "\" has results (keyword \"transient\"): no transient report was made.";
        return placed(1);
    }
    if (placed(0) != 0) return 1;
    session.execure_udfs(dir, DUVA::afterReport);
    return incomplete ? 1 : 0;
}
