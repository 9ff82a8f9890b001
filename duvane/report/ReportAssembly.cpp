// The report body: data collection and data text, the walk over the operating points, and the
// assembly of the report folder with its page made by xsltproc.
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>

#include "os/Numbers.hpp"
#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "os/Process.hpp"
#include "report/PointWarnings.hpp"
#include "report/ReportAssets.hpp"
#include "report/ReportBody.hpp"
#include "report/ReportPictures.hpp"
#include "report/ReportSetup.hpp"
#include "report/ReportStaging.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/DuvaneJob.hpp"
#include "runtime/MessageStream.hpp"
#include "runtime/ReportNames.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace report;

std::map<std::string, std::string> reportEnvironment()
{
    std::map<std::string, std::string> env;
    for (const char* name : {"PATH", "HOME", "LANG", "LC_ALL", "DISPLAY", "XAUTHORITY"})
        if (const char* value = std::getenv(name)) env[name] = value;
    return env;
}

namespace {

std::string timestampNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64] = {0};
    // The classic form ("Mon Dec 28 ..."), as the report has it in every locale.
    const os::c_numbers classic;
    std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y", &local);
    return text;
}

// Copies the picture figures/<name> of this run into images/, or the placeholder when it is missing
// or empty.
void copyOrPlaceholder(void* session, const ReportStaging& staging, const std::string& folder,
                       const std::string& name, const std::string& placeholder)
{
    const char sep = os::pathsep;
    const std::string source = staging.figureSource(name);
    const std::string target = folder + sep + "images" + sep + name;
    if (os::path_exists(source) && os::file_size(source) != 0 && os::copy_file(session, source, target)) return;
    os::copy_file(session, folder + sep + "images" + sep + placeholder, target);
}

}  // namespace

int rprt_nyra_body(NYRAInputfile& setup, DuvaneJob* job, std::string caseDir, bool transient, int efficiencyIndex,
                   unsigned reportKind, ReportStaging* staging)
{
    void* session = setup.session();
    auto* owner = static_cast<DuvaneCase*>(session);
    const char sep = os::pathsep;

    // The case-relative paths of the case files, as they are when the report starts.
    std::vector<std::string> files;
    if (owner) {
        std::lock_guard<std::recursive_mutex> guard(owner->filesLock);
        for (const auto& entry : owner->files) files.push_back(entry.first);
    }
    const std::string M = caseDir + sep + "postProcessing" + sep + (transient ? "merged-transient" : "merged-stationary");
    const std::uint32_t sections = adjustedSections(setup, transient);
    const std::string timestamp = timestampNow();
    const std::vector<PostProcessing::MeshStats> meshStats = collectMeshStats(setup, caseDir);
    const std::vector<PostProcessing> data =
        collectPostProcessing(setup, caseDir, M, transient, efficiencyIndex, sections, meshStats);
    const std::string text =
        reportDataText(setup, caseDir, transient, efficiencyIndex, reportKind, sections, timestamp, data, meshStats);
    for (int s = 1; s <= static_cast<int>(data.size()); ++s) {
        for (int p = 1; p <= points(setup, s); ++p)
            for (const std::string& warning : report::pointWarnings(setup, data[s - 1].efficiency, s, p, transient))
                Warning(session) << warning;
        const std::string rest = report::restWarning(setup, data[s - 1].efficiency, s, efficiencyIndex, transient);
        if (!rest.empty()) Warning(session) << rest;
    }

    const std::string logDir = caseDir + sep + "logRun" + sep;
    const std::map<std::string, std::string> env = reportEnvironment();
    const auto running = [&] { return !job || job->running.load(); };
    ReportRun run{setup,    job,        caseDir, logDir, transient, efficiencyIndex, reportKind,
                  sections, files,      env,     firstLogNumber(setup, transient), true, {}};
    run.results = stageHasResults(setup, caseDir, transient);
    // Without a run that stages every pass, this pass stages its own and puts it in place at its end.
    std::unique_ptr<ReportStaging> own;
    if (!staging) {
        own = std::make_unique<ReportStaging>(caseDir);
        if (!own->open(session)) return 1;
        staging = own.get();
    }
    run.staging = staging;
    const auto placed = [&](int result) {
        if (own && !own->commit(session)) return result == 3 ? 3 : 1;
        return result;
    };

    for (int s = 1; s <= setup.numberOfSpeedlines; ++s) {
        for (int p = 1; p <= points(setup, s); ++p) {
            if (!running()) continue;
            Info(session) << "";
            Info(session) << "Postprocessing speedline #" << s << ", point #" << p;
            if (!os::path_exists(logDir)) os::create_directory(session, logDir);
            reportImageStep(run, s, p);
            reportChartStep(run, s, p);
        }
    }
    if (!running()) {
        if (own) own->discard();
        return 3;
    }

    Info(session) << "";
    Info(session) << "Assembling results";
    const std::string caseName = os::basename(session, caseDir);
    const std::string folderName = report_folder_name(caseName, transient, efficiencyIndex + 1);
    // Made in the staging folder, so that a folder the system refuses is named with its reason (a
    // name too long); the messages name the files where the report puts them.
    const std::string shown = caseDir + sep + folderName;
    const std::string folder = staging->folder(session, folderName);
    if (folder.empty()) {
        Error(session) << "Report generation FAILED!";
        return placed(1);
    }
    if (!writeReportAssets(session, folder, shown)) {
        Error(session) << "Report generation FAILED!";
        return placed(1);
    }

    const std::string suffix = transient ? "T" : "";
    // Without gnuplot no chart will come: its place stays empty rather than promising one.
    const char* const chartPlaceholder = gnuplotFound() ? "placeholder.png" : "empty.png";
    for (const GnuplotScriptEntry& row : NYRAInputfile::gnuplotScripts) {
        for (const std::string& path : files) {
            if (!startsWith(path, "figures/" + row.name) || !endsWith(path, ".gp")) continue;
            const std::string base = path.substr(8, path.size() - 8 - 3);
            for (int s = 1; s <= setup.numberOfSpeedlines; ++s)
                for (const char* size : {"", "-large"})
                    copyOrPlaceholder(session, *staging, folder, base + "-" + std::to_string(s) + size + ".png",
                                      chartPlaceholder);
        }
    }
    for (int s = 1; s <= setup.numberOfSpeedlines; ++s) {
        for (int p = 1; p <= points(setup, s); ++p) {
            for (size_t v = 0; v < setup.bladeToBladeViews.size(); ++v)
                for (size_t k = 0; k < setup.bladeToBladeViews[v].spans.size(); ++k)
                    for (const char* size : {"", "-large"})
                        copyOrPlaceholder(session, *staging, folder,
                                          format("bladeToBladeView%s-%d-%d-%d-%d", suffix, s, p, int(v + 1), int(k + 1)) +
                                              size + ".png",
                                          "placeholder-wide.png");
            for (size_t v = 0; v < setup.circMeans.size(); ++v)
                for (const char* size : {"", "-large"})
                    copyOrPlaceholder(session, *staging, folder,
                                      format("circMean%s-%d-%d-%d", suffix, s, p, int(v + 1)) + size + ".png",
                                      "placeholder-wide.png");
        }
    }
    // No picture of the case yet: the page shows the placeholder in their place.
    for (const char* picture : {"screenshot.png", "componentGraph.png"})
        copyOrPlaceholder(session, *staging, folder, picture, "placeholder.png");

    os::copy_files(session, M, folder + sep + "data", true);
    const std::string efficiencyCopy = folder + sep + "data" + sep + "efficiency";
    if (!os::path_exists(efficiencyCopy)) os::create_directory(session, efficiencyCopy);
    os::copy_files(session, M + sep + "efficiency-" + std::to_string(efficiencyIndex), efficiencyCopy, true);

    std::string dataFile = folder + sep + "data" + sep + "report-data.xml";
    Info(session) << "Write file \"" << shown + sep + "data" + sep + "report-data.xml" << "\"";
    std::string page = folder + sep + caseName + ".html";
    const std::string shownPage = shown + sep + caseName + ".html";
    // A data file or page of an earlier report never stands for this one.
    for (const std::string& old : {dataFile, page})
        if (!os::is_directory(old)) os::remove_file(nullptr, old);
    if (!writeReportFile(session, dataFile, text.data(), text.size())) {
        Error(session) << "Report generation FAILED!";
        return placed(1);
    }

    std::string stylesheet = folder + sep + "data" + sep + "report-stylesheet-single.xsl";
    Info(session) << "Generate HTML report \"" << shownPage << "\"";
    os::fix_path(page, '\\', '/');
    os::fix_path(stylesheet, '\\', '/');
    os::fix_path(dataFile, '\\', '/');
    bool made = false;
    if (job) {
        job->detachOutputFromSession();
        made = job->executeSerial(os::find_executable("xsltproc", ""), {"-o", page, stylesheet, dataFile}, env,
                                  caseDir, logDir + "all.log", "", logDir + "xsltproc-out.log",
                                  logDir + "xsltproc-err.log", DuvaneJob::LogOverwrite, DuvaneJob::OutDiscard);
        job->attachOutputToSession();
    }
    if (!made) {
        Error(session) << "Report generation FAILED!";
        return placed(1);
    }
    // The page is made, with placeholders for the charts that gnuplot failed to draw from their
    // data: the report is incomplete.
    if (!run.failedCharts.empty()) {
        std::string names;
        for (const std::string& chart : run.failedCharts) names += (names.empty() ? "\"" : ", \"") + chart + "\"";
        Error(session) << "The report \"" << shownPage << "\" lacks " << run.failedCharts.size() << " chart"
                       << (run.failedCharts.size() > 1 ? "s" : "") << " that could not be drawn: " << names << ".";
        return placed(2);
    }
    const int result = placed(0);
    if (result == 0) Info(session) << "\nReport DONE!";
    return result;
}
