// Report sections checked against the sections that exist, the machine type, the physics and the
// monitors defined; a section that cannot be produced is removed with a warning.
#include <algorithm>

#include "setup/NYRAFile.hpp"

namespace DUVA {

namespace {

// The comparison is exact, so a section name in different case does not match.
bool holds(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

// Works in two passes: names that exist nowhere are removed first, then validateReportSection
// removes those that this machine or setup cannot produce. A misspelt name thus gets one warning,
// with a list of choices.
void NYRAFile::validateCustomReportSections(std::vector<std::string>& sections, Log& log)
{
    const auto all = MachineTypeReportSectionsDefaults.find("AllValidSections");
    // Without the "AllValidSections" entry the list is empty, and each section is then removed as
    // invalid.
    const std::vector<std::string> valid = all == MachineTypeReportSectionsDefaults.end() ? std::vector<std::string>{}
                                                                                          : all->second;
    for (auto it = sections.begin(); it != sections.end();) {
        if (holds(valid, *it)) {
            ++it;
            continue;
        }
        // The sections this machine type can have, else every valid one.
        const auto own = MachineTypeReportSectionsDefaults.find(machineType);
        const std::vector<std::string>& names = own == MachineTypeReportSectionsDefaults.end() ? valid : own->second;
        std::string list;
        for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
        NYRAInputLog(log, 'W', "ReportSections")
            << "Invalid report section \"" << *it << "\" (keyword \"reportSections\"). Removing it from report "
            << "sections; the sections" << (own == MachineTypeReportSectionsDefaults.end() ? "" : " of a " + machineType)
            << " are " << list << ".\n";
        // erase returns the element that follows, so the loop advances by itself only when a
        // section is kept.
        it = sections.erase(it);
    }
    const auto machine = MachineTypeReportSectionsDefaults.find(machineType);
    // A machine type without an entry has no allowed list, and then the checks on physics and
    // monitors are skipped too.
    if (machine != MachineTypeReportSectionsDefaults.end()) validateReportSection(sections, log, machine->second);
}

// Depends on forcesProbes, circMeans and bladeToBladeViews being read already. The tests form one
// chain, so a section gets a single warning, for the first reason that applies.
void NYRAFile::validateReportSection(std::vector<std::string>& sections, Log& log,
                                     const std::vector<std::string>& allowed)
{
    for (auto it = sections.begin(); it != sections.end();) {
        // This refers into the vector, so the warnings must be written before the erase at the end
        // of the loop.
        const std::string& name = *it;
        if (!holds(allowed, name)) {
            NYRAInputLog(log, 'W', "ReportSections") << "Report section \"" << name << "\" cannot be generated for type \""
                                                     << machineType << "\". Removing it from report sections.\n";
        } else if (!perfectGas && (name == "TotalTemperatureDifference" || name == "TotalTemperaturePerInterfaces")) {
            // The perfectGas flag alone decides what counts as incompressible here.
            NYRAInputLog(log, 'W', "ReportSections")
                << "Report section '" << name
                << "' cannot be generated for incompressible simulation. Removing it from sections\n";
        } else if (forcesProbes.empty() && name == "ForceCoeffs") {
            NYRAInputLog(log, 'W', "ReportSections")
                << "Report section '" << name
                << "' cannot be generated without at least one Force Probe avaiable. Removing it from sections\n";
        } else if (circMeans.empty() && bladeToBladeViews.empty() && name == "Vortana") {
            // Either circumferential means or blade-to-blade views suffice for this section; it
            // goes only when both lists are empty.
            NYRAInputLog(log, 'W', "ReportSections")
                << "Report section '" << name
                << "' cannot be generated without at least one of Circ means or Blade to blade views defined. "
                   "Removing it from sections\n";
        } else {
            ++it;
            continue;
        }
        // Reached from the warning branches only, as a kept section has already continued.
        it = sections.erase(it);
    }
}

}  // namespace DUVA
