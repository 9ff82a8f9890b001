#pragma once
// Setups for the report, monitor and final-check tests: a fixture under fixtures/report with
// keywords changed, read into a model built without a defaults file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "setup/NYRAFile.hpp"

namespace reporttest {

using DUVA::NYRAFile;
using Log = DUVA::Inputfile::Log;
// Keyword and its value text; an empty value text removes the keyword.
using Changes = std::vector<std::pair<std::string, std::string>>;

inline std::string fixture(const std::string& name)
{
    return std::string(DUVANE_SOURCE_DIR) + "/duvane/setup/tests/fixtures/report/" + name;
}

// The fixture with changes applied, as setup text.
inline std::string setupText(const Changes& changes, const std::string& base = "machine.nyra")
{
    std::map<std::string, std::string> lines;
    std::ifstream in(fixture(base));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t blank = line.find(' ');
        lines[line.substr(0, blank)] = blank == std::string::npos ? "" : line.substr(blank + 1);
    }
    for (const auto& change : changes) {
        if (change.second.empty())
            lines.erase(change.first);
        else
            lines[change.first] = change.second;
    }
    std::string text;
    for (const auto& entry : lines) text += entry.first + " " + entry.second + "\n";
    return text;
}

// Models built while it lives read no defaults file.
struct NoDefaults
{
    NoDefaults() { NYRAFile::useDefaultsFile("/nonexistent/etc/DuvaneDefaults.nyra"); }
    ~NoDefaults() { NYRAFile::useDefaultsFile(""); }
};

using ChangeList = std::initializer_list<std::pair<std::string, std::string>>;

struct Read
{
    explicit Read(const Changes& changes, const std::string& base = "machine.nyra")
    {
        log = model.readFromString(setupText(changes, base));
    }
    // Keeps a literal list of one change from being taken for a pair of iterators.
    explicit Read(ChangeList changes) : Read(Changes(changes)) {}
    NoDefaults none;
    NYRAFile model;
    Log log;
};

// The entries of the log whose location (after "|") is one of locations, or that have none when
// locations holds "".
inline Log at(const Log& log, const std::vector<std::string>& locations)
{
    Log found;
    for (const auto& entry : log) {
        const size_t bar = entry.second.find('|');
        const std::string location = bar == std::string::npos ? "" : entry.second.substr(bar + 1);
        if (std::find(locations.begin(), locations.end(), location) != locations.end()) found.push_back(entry);
    }
    return found;
}

inline std::string printed(const Log& log) { return NYRAFile::formatLog(log); }

// Everything the monitor, report and script readers and the checks across components fill, as
// text, so that two models can be compared whole.
inline std::string dumpReport(const NYRAFile& m)
{
    std::ostringstream out;
    auto list = [&out](const char* name, const auto& values) {
        out << name << ":";
        for (const auto& v : values) out << " " << v;
        out << "\n";
    };
    auto vec = [&out](const char* name, const NYRAFile::vec3& v) {
        out << name << ": " << v[0] << " " << v[1] << " " << v[2] << "\n";
    };
    out << "quantity " << m.reportQuantity << " units " << m.reportUnitMassFlowRate << " "
        << m.reportUnitVolumetricFlowRate << " " << m.reportUnitVelocity << " " << m.reportUnitPressure << " "
        << m.reportUnitTemperature << "\n";
    list("streamPath", m.streamPath);
    for (const auto& p : m.efficiencyProbes) {
        list("inlet", p.inletPatches), list("torque", p.torquePatches), list("outlet", p.outletPatches);
        list("inletCase", p.inletCasePatches), list("torqueCase", p.torqueCasePatches);
        list("outletCase", p.outletCasePatches), list("inletSegments", p.inletSegments);
        list("torqueSegments", p.torqueSegments), list("outletSegments", p.outletSegments);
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
