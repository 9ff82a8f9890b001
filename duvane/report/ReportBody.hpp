#pragma once
// The report body of one stage and efficiency probe: the data it collects per speedline, the mesh
// statistics, the data text and the assembly of the report folder.
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "report/ReportTables.hpp"

class DuvaneJob;
class NYRAInputfile;
class ReportStaging;

// The report data of one speedline.
struct PostProcessing
{
    // One component's mesh statistics from its meshStage log.
    struct MeshStats
    {
        enum Statistic {
            cellOpenness, cellVolume, faceArea, aspectRatio, nonOrthogonality, skewness, edgeLength,
            concaveAngle, faceFlatness, cellDeterminant, faceInterpolationWeight, faceVolumeRatio, count
        };
        enum Kind { minimum = 0, maximum = 1, average = 2 };
        static const std::array<const char*, count> names;

        MeshStats();
        // minimum, maximum, average of every statistic; NaN: not available.
        std::array<std::array<double, 3>, count> values;
        std::vector<std::string> warnings;
    };

    RealTable efficiency;
    std::vector<RealTable> forces;
    RealTable times;
    CellTable cells;
    std::vector<RealTable> interfacePairs;  // (c * C + d) * 3 + kind: 0 from, 1 freestream, 2 to
    std::vector<RealTable> inlets;
    std::vector<RealTable> outlets;
    RealTable cavitation;
    RealTable npsh;  // a two-phase transient stage's cavitation table (its NPSH) beside the phase table
    std::vector<YPlusTable> yPlus;
    std::vector<MeshStats> meshStats;
};

// Report-section bits of the setup.
enum ReportSection : std::uint32_t {
    sectionAlways = 0x1, sectionEfficiency = 0x2, sectionTorque = 0x4, sectionTotalPressureDifference = 0x8,
    sectionTotalPressureRatio = 0x10, sectionTotalPressurePerInterfaces = 0x20,
    sectionVelocityMagnitudePerInterfaces = 0x40, sectionCircumferentialMeridionalAngle = 0x80,
    sectionCavitationRisk = 0x100, sectionTotalTemperatureDifference = 0x200,
    sectionTotalTemperaturePerInterfaces = 0x400, sectionHead = 0x800, sectionFanCharacteristic = 0x1000,
    sectionVortana = 0x2000, sectionPerformanceCurve = 0x4000, sectionForceCoeffs = 0x8000
};

// The setup's section bits less those the case cannot show in this stage.
std::uint32_t adjustedSections(const NYRAInputfile& setup, bool transient);

// Statistics of every component from its meshStage log below caseDir/logRun.
std::vector<PostProcessing::MeshStats> collectMeshStats(const NYRAInputfile& setup, const std::string& caseDir);
// The statistics picked out of one log's text, lengths scaled by L (mm per setup length unit).
PostProcessing::MeshStats parseMeshStats(const std::string& text, double L);

// One record per speedline from the merged folder M of the stage.
std::vector<PostProcessing> collectPostProcessing(const NYRAInputfile& setup, const std::string& caseDir,
                                                  const std::string& M, bool transient, int efficiencyIndex,
                                                  std::uint32_t sections,
                                                  const std::vector<PostProcessing::MeshStats>& meshStats);

// The profile dataset of one quantity along the stream path (speedline from 0, table column).
void writeStreamPathDatasets(const NYRAInputfile& setup, std::string path, const PostProcessing& record,
                             int speedline, unsigned column);

// Texts of the data file.
std::string htmlUnit(const std::string& unit);
std::string xmlEscape(const std::string& text);
std::string wallClock(double seconds);
void AddValueTag(std::ostringstream& out, const std::string& name, const RealTable& table, unsigned column,
                 unsigned row);
void AddInterfaceTags(const NYRAInputfile& setup, std::ostringstream& out, int index, bool transient, bool rotating,
                      const std::string& name, const std::vector<PostProcessing>& data,
                      std::vector<RealTable> PostProcessing::*tables);

// The whole report data file.
std::string reportDataText(const NYRAInputfile& setup, const std::string& caseDir, bool transient,
                           int efficiencyIndex, unsigned reportKind, std::uint32_t sections,
                           const std::string& timestamp, const std::vector<PostProcessing>& data,
                           const std::vector<PostProcessing::MeshStats>& meshStats);

// 0 page made, 1 xsltproc or a file of the folder failed, 2 page made without some charts that
// gnuplot failed to draw, 3 stopped before the assembly. Pictures and the report folder are made in
// staging, which the caller puts in place; without one the body stages and places its own.
int rprt_nyra_body(NYRAInputfile& setup, DuvaneJob* job, std::string caseDir, bool transient, int efficiencyIndex,
                   unsigned reportKind, ReportStaging* staging = nullptr);

// The environment of the report's programs: PATH, HOME, LANG and LC_ALL, DISPLAY and XAUTHORITY
// as this process has them.
std::map<std::string, std::string> reportEnvironment();
