/*
 * Gives the report tests a way to read a changed fixture and a way to flatten the result into one
 * string. Read passes the fixture and the changes to the shared ReadSetup base, which builds the
 * model, reads the text and keeps the problem log. dumpReport then walks the model's members in a
 * fixed order, so models that agree in them give equal strings.
 */
#pragma once
// Setups for the report, monitor and final-check tests: a fixture under fixtures/report with
// keywords changed, read into a model built without a defaults file.
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include "SetupFixture.hpp"

namespace reporttest {

using setuptest::at;
using setuptest::Changes;
using testsupport::with;
using setuptest::Log;
using setuptest::NoDefaults;
using setuptest::NYRAFile;
using setuptest::printed;

inline std::string fixture(const std::string& name) { return setuptest::fixturePath("report/" + name); }

// The fixture with changes applied, as setup text.
inline std::string setupText(const Changes& changes, const std::string& base = "machine.nyra")
{
    // changedSetup adds the fixtures folder itself, so it needs the relative name, e.g.
    // "report/machine.nyra"; the full path from fixture would be prefixed twice.
    return setuptest::changedSetup("report/" + base, changes);
}

using ChangeList = std::initializer_list<std::pair<std::string, std::string>>;

// Reading happens during construction, so log and model are filled as soon as the object exists.
// The inherited NoDefaults member is set up before the model and holds until the object is
// destroyed.
struct Read : setuptest::ReadSetup
{
    explicit Read(const Changes& changes, const std::string& base = "machine.nyra") : ReadSetup("report/" + base, changes) {}
    // Keeps a literal list of one change from being taken for a pair of iterators.
    explicit Read(ChangeList changes) : Read(Changes(changes)) {}
};

// Everything the monitor, report and script readers and the checks across components fill, as
// text, so that two models can be compared whole.
inline std::string dumpReport(const NYRAFile& m)
{
    std::ostringstream out;
    // Works for a container of anything that can be streamed: inlet patches 1:in and 1:out print
    // as "inlet: 1:in 1:out", and an empty list leaves just the name and colon.
    auto list = [&out](const char* name, const auto& values) {
        out << name << ":";
        for (const auto& v : values) out << " " << v;
        out << "\n";
    };
    auto vec = [&out](const char* name, const NYRAFile::vec3& v) {
        out << name << ": " << v[0] << " " << v[1] << " " << v[2] << "\n";
    };
    // Floating-point values print with the stream's default of six significant digits, so models
    // are compared to that precision.
    out << "quantity " << m.reportQuantity << " units " << m.reportUnitMassFlowRate << " "
        << m.reportUnitVolumetricFlowRate << " " << m.reportUnitVelocity << " " << m.reportUnitPressure << " "
        << m.reportUnitTemperature << "\n";
    list("streamPath", m.streamPath);
    for (const auto& p : m.efficiencyProbes) {
        list("inlet", p.inletPatches), list("torque", p.torquePatches), list("outlet", p.outletPatches);
        list("inletCase", p.inletCasePatches), list("torqueCase", p.torqueCasePatches);
        list("outletCase", p.outletCasePatches), list("inletSegments", p.inletSegments);
        list("torqueSegments", p.torqueSegments), list("outletSegments", p.outletSegments);
        // The flags run together without separators, so three set flags give "111 frame".
        out << p.convergenceCheck << p.monitored << p.fluxWeighted << " frame " << p.torqueFrame << "\n";
    }
    for (const auto& p : m.forcesProbes) {
        list("patches", p.patches), list("casePatches", p.casePatches);
        vec("CofR", p.CofR), vec("lift", p.liftDirection), vec("drag", p.dragDirection);
        vec("pitch", p.pitchAxis), vec("torque", p.torqueAxis);
        out << p.referenceArea << " " << p.referenceLength << " " << p.referenceVelocity << " " << p.monitored << "\n";
    }
    for (const auto& v : m.bladeToBladeViews) {
        list("meshes", v.meshes), list("hubs", v.hubs), list("shrouds", v.shrouds);
        list("meshCase", v.meshCaseNames), list("hubCase", v.hubCaseNames), list("shroudCase", v.shroudCaseNames);
        list("spans", v.spans);
        out << v.field << " " << v.segments << " " << v.frame << "\n";
    }
    out << "groupByPoint " << m.bladeToBladeViewGroupByPoint << "\n";
    for (const auto& c : m.circMeans) {
        list("meshes", c.meshes), list("zones", c.zones);
        out << c.field << " " << c.frame << "\n";
    }
    list("reportSections", m.reportSections);
    out << "cgns " << m.writeCGNS << " surface " << m.writeSurfaceQuantities << "\n";
    for (const auto& f : m.additionalDataFiles)
        out << f.path << " " << f.name << " " << f.title << " " << f.xColumn << " " << f.yColumn << "\n";
    // The commas keep the three calls in one statement, the body of the unbraced loop; after a
    // semicolon, s would be out of scope.
    for (const auto& s : m.surfaceSamples) list("patches", s.patches), list("case", s.casePatches), list("fields", s.fields);
    for (const auto& p : m.probes) vec("location", p.location), list("fields", p.fields), out << p.monitored << "\n";
    for (const auto& u : m.userDefinedFunctions) out << u.path << " " << u.locations << "\n";
    list("defaultForcePatches", m.defaultForcePatches);
    out << "comfort " << m.calcComfort << " " << m.comfortClothing << " " << m.comfortMetabolicRate << " "
        << m.comfortExternalWork << " " << m.comfortRelativeHumidity << " age " << m.calcAge << "\n";
    out << "shift " << m.interfaceColumnShift << " periodicAMI " << m.usesPeriodicAMI << " coupled "
        << m.coupledVelocitySolver << "\n";
    return out.str();
}

}  // namespace reporttest
