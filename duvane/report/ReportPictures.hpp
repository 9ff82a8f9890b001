#pragma once
// The pictures of a report: the solver-log split and the gnuplot charts of a speedline, the
// ParaView renders and the component graph drawn with dot.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/Duvane.h"

class DuvaneJob;
class NYRAInputfile;
class ReportStaging;

// What the point walk of one report body hands to its chart and image steps.
struct ReportRun
{
    NYRAInputfile& setup;
    DuvaneJob* job;
    std::string caseDir;
    std::string logDir;  // ends with the separator
    bool transient;
    int efficiencyIndex;
    unsigned reportKind;  // 1 full report
    std::uint32_t sections;
    std::vector<std::string> files;  // case-relative paths of the case files
    std::map<std::string, std::string> env;
    int logCounter;
    bool results = true;  // some point of the stage has its result folder
    std::vector<std::string> failedCharts;  // charts with data that gnuplot failed to draw
    ReportStaging* staging = nullptr;  // where new pictures are made; none: in the case's figures
};

// The first solver-log number of the stage: 1, or the number after the last stationary log.
int firstLogNumber(const NYRAInputfile& setup, bool transient);
// The name of the solver log of point p of speedline s (from 1); advances the counter.
std::string solverLogName(const NYRAInputfile& setup, bool transient, int s, int p, int& counter);

// The time name of the result of point (s, p), from 1: its last iteration, or the folder of its
// transient case that stands for its transient time (that time at six digits when there is none).
std::string resultTimeName(const NYRAInputfile& setup, const std::string& caseDir, bool transient, int s, int p);
// The folder of that result below the case directory (in the point's own transient case).
std::string resultFolder(const NYRAInputfile& setup, const std::string& caseDir, bool transient, int s, int p);
// Whether any point of the stage has its result folder.
bool stageHasResults(const NYRAInputfile& setup, const std::string& caseDir, bool transient);

// Whether gnuplot is on the search path; without it the report is made without its charts.
bool gnuplotFound();

// Splits the point's solver log and, at the first point of a speedline, plots its charts.
void reportChartStep(ReportRun& run, int s, int p);
// The screenshot and component graph (first point of a stationary report of probe 0) and the views.
void reportImageStep(ReportRun& run, int s, int p);

// The environment of the ParaView runs: the report's, with the plug-ins of this installation.
std::map<std::string, std::string> paraviewEnvironment(const std::map<std::string, std::string>& env);
// Program and leading arguments of a pvbatch run: through xvfb-run when there is no display.
std::vector<std::string> pvbatchCommand(const std::map<std::string, std::string>& env);

// The component graph in the dot language (HTML-like labels, names escaped).
DUVANE_API std::string componentGraph(int componentCount, int inletConditionCount, int outletConditionCount,
                                      const std::vector<std::string>& frameNames,
                                      const std::vector<double>& periodicSegments,
                                      const std::vector<std::vector<std::string>>& inletPatches,
                                      const std::vector<std::vector<std::string>>& outletPatches,
                                      const std::vector<std::vector<std::string>>& inletConditionPatches,
                                      const std::vector<std::vector<std::string>>& outletConditionPatches,
                                      const std::vector<std::map<int, std::vector<std::string>>>& inletInterfaces,
                                      const std::vector<std::map<int, std::vector<std::string>>>& outletInterfaces,
                                      const std::vector<std::map<int, std::vector<std::string>>>& freestreamInterfaces,
                                      const std::vector<std::map<int, int>>& inletMixingPlanes,
                                      const std::vector<std::map<int, int>>& outletMixingPlanes,
                                      const std::vector<std::string>& componentNames);
std::string constructComponentGraph(const NYRAInputfile& setup);
