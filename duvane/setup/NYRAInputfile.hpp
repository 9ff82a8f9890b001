#pragma once
// The setup of a case of class "nyra" as the case writer, the runs and the report use it: the
// setup model read from the session's setup reader, with the report sections as bits and the
// inlet turbulence derived from the way the setup gives it.
#include <cstdint>
#include <string>
#include <vector>

#include "mesh/GeometryExtents.hpp"
#include "setup/NYRAFile.hpp"

// One chart script of a report: drawn in the light report too, the report-section bit that
// enables it (0: none needed), and the stem of its script file name.
struct GnuplotScriptEntry
{
    bool inLightReport;
    int sectionBit;
    std::string name;
};

class NYRAInputfile : public DUVA::NYRAFile
{
public:
    // Copies setup into the shared reader and reads it; problems go to the setup's session.
    NYRAInputfile(const DUVA::Inputfile& setup, const std::string& caseDir);
    ~NYRAInputfile() override;

    // Reads and derives everything; 1 when an error was reported, else 0.
    int init();
    void initReportSections(Log& log);
    void calculateTurbulentconditions(Log& log);
    void calculateTurbCondKOmegaSST(Log& log);
    void calculateTurbCondKEpsilon(Log& log);
    void calculateTurbCondSpalartAllmaras(Log& log);
    double computeK(double U, double I) const;
    double computeOmegaFromLengthScale(double k, double L) const;
    double computeEpsilonFromLengthScale(double k, double L) const;
    double computeNuTildaFromLengthScale(double U, double I, double L) const;
    double computeNuTildaFromViscosityRatio(double r) const;
    // The first inlet's k, epsilon, omega and nuTilda into the initial conditions of every speedline.
    void setInitialTurbConditionsFromInlet();

    // The interfaces function object computes the circumferential and meridional flow angles:
    // not for a stator or a virtual tunnel, which have no machine axis to measure them from.
    bool calculatesFlowAngles() const;

    // For an unused time-step entry, which setting of "transient" or "timeStep" leaves it unused;
    // empty for any other entry.
    std::string timeStepNote(const std::string& key) const;

    // Bit of a report-section name, 0 for a name outside the table.
    static std::uint64_t reportSectionBit(const std::string& name);

    bool valid = false;
    // Report sections as bits: 1 always, then one bit per section (hides the model's name list).
    std::uint64_t reportSections = 0;
    int writePrecision = 7;
    int timePrecision = 6;

    // Component geometry measured by the case writer while it sizes the background meshes (one
    // entry per component; the interface lists one slot per region), read by the later writers.
    std::vector<DUVA::GeometryExtents> componentExtents;         // global orientation
    std::vector<DUVA::GeometryExtents> rotatedComponentExtents;  // rotated by the mesh rotation
    std::vector<DUVA::simpleGeometryExtents> inletExtents;
    std::vector<DUVA::simpleGeometryExtents> outletExtents;
    std::vector<std::vector<DUVA::simpleGeometryExtents>> inletInterfaceExtents;
    std::vector<std::vector<DUVA::simpleGeometryExtents>> outletInterfaceExtents;
    std::vector<std::vector<DUVA::simpleGeometryExtents>> freestreamInterfaceExtents;

    // The chart scripts a report may draw, in table order.
    static const std::vector<GnuplotScriptEntry> gnuplotScripts;
};
