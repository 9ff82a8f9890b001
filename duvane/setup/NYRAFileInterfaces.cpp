// Interface conditions: pressure jumps across pairs of interface patches between components.
#include <algorithm>
#include <regex>

#include "setup/NYRAFile.hpp"
#include "setup/PatchTypes.hpp"
#include "util/Text.hpp"

namespace DUVA {

namespace {

using namespace patchtypes;

// Either side of an interface counts. Freestream interfaces are not included, although their
// keywords are checked below. Also handed to assignPatchesToConditions as its filter.
bool isInterfacePatch(int patchType) { return patchType == inletInterfaceType || patchType == outletInterfaceType; }

// An interface keyword "<n>_<m>_..." that leads from or to a component the setup does not have.
void refuseInterfacesToMissingComponents(const Inputfile& file, int regions, Inputfile::Log& log)
{
    // Two forms of keyword share one pattern. The component numbers are groups 1 and 2 in the
    // first form and 5 and 6 in the second, so adding a group shifts these numbers. Being static,
    // the pattern is built once.
    static const std::regex interfaceKey(
        "([0-9]+)_([0-9]+)_(inletInterface|outletInterface|freestreamInterface)(-mixingPlanes|-refinementSurfaces)?"
        "|([0-9]+)_([0-9]+)_numberOfMixingPlanes");
    for (const auto& entry : file.keywordMap()) {
        std::smatch match;
        // The whole keyword has to match, so a keyword with any other ending is passed over.
        if (!std::regex_match(entry.first, match, interfaceKey)) continue;
        // A group of the form that did not match is unset, which tells the two apart.
        const int group = match[1].matched ? 1 : 5;
        const std::string own = match[group].str(), other = match[group + 1].str();
        const auto exists = [regions](const std::string& index) {
            // The length is tested first, so std::stoi sees at most five digits and cannot
            // overflow. Components count from 1, so "0" does not exist.
            return index.size() < 6 && std::stoi(index) >= 1 && std::stoi(index) <= regions;
        };
        if (exists(own) && exists(other)) continue;
        // If both are missing, the message names the first one. The location then uses index 0, as
        // there is no component to point to.
        const std::string missing = exists(own) ? other : own;
        NYRAFile::NYRAInputLog(log, 'E', format("RegionInfoList[%d]/Patches", exists(own) ? std::stoi(own) : 0))
            << "The interface keyword \"" << entry.first << "\" couples component " << own << " with component "
            << other << ", but component " << missing << " does not exist (\"numberOfRegions\" is " << regions << ").";
    }
}

}  // namespace

// Reads each condition completely, then assigns the patches of all of them together. The
// components must be known beforehand.
void NYRAFile::readInterfaceConditions(Log& log)
{
    // Runs before the count is read, so that bad interface keywords are reported even in a setup
    // without interface conditions.
    refuseInterfacesToMissingComponents(*this, static_cast<int>(components.size()), log);
    int count = 0;
    optional("numberOfInterfaceConditions", count, log, 0);
    if (count < 0 || count > maximumCount) {
        NYRAInputLog(log, 'E', "InterfaceCondition")
            << "Invalid number of interface conditions (" << count << "), using 0 instead.";
        count = 0;
    }
    interfaceConditions.resize(count);
    if (count == 0) return;

    for (int i = 0; i < count; ++i) {
        InterfaceCondition& bc = interfaceConditions[i];
        const int n = i + 1;
        // validateInterfaces appends to these lists, so leftovers of an earlier read would appear
        // twice.
        bc.interfaces.clear();
        bc.patches.clear();
        bc.patchNames.clear();
        bc.outletInterfaceNames.clear();
        bc.inletInterfaceNames.clear();
        optional(format("%d_interfaceCondition-interfaces", n), bc.interfaces, log, std::vector<std::string>());
        // Needs the interface pairs just read, and fills the patch list that the assignment after
        // the loop depends on.
        validateInterfaces(log, i);

        std::string text;
        optional(format("%d_interfaceCondition-type", n), text, log, std::string("pressureJump"));
        // Set before the speedlines are read, because the reader returns at once for another type.
        // An unknown name is logged and still handled as a pressure jump.
        bc.type = setup::pressureJumpBC;
        if (text != "pressureJump")
            NYRAInputLog(log, 'E', format("InterfaceCondition[%d]/InterfaceConditionType", n))
                << "Unknown interface condition #" << n << " (" << quotedShortened(text) << "), use one of: \"pressureJump\".";

        bc.pressureJump.resize(numberOfSpeedlines);
        bc.pressureJumpCSV.resize(numberOfSpeedlines);
        for (int s = 0; s < numberOfSpeedlines; ++s) {
            readInterfaceFieldDataForSpeedline(log, i, s);
            // The flag is simply true, as the one type there is uses the jump at each speedline.
            fixDimensionedBoundaryConditionForSpeedline(log, i, s, true, "interface",
                                                        format("InterfaceCondition[%d]/PressureJump", n),
                                                        "pressure jump", bc.pressureJump[s],
                                                        static_cast<unsigned>(numberOfPoints[s]), 0.0);
        }
    }
    assignPatchesToConditions(log, interfaceConditions, isInterfacePatch, "InterfaceCondition");
}

// Reads the jump values and the table names of one speedline. Condition 2 at speedline 1 uses
// "2_interfaceCondition-1_pressureJump", and its table for point 3 adds "-3_csv".
void NYRAFile::readInterfaceFieldDataForSpeedline(Log& log, int index, int speedline)
{
    InterfaceCondition& bc = interfaceConditions[index];
    if (bc.type != setup::pressureJumpBC) return;
    const int n = index + 1;
    const int s = speedline + 1;
    const int N = numberOfPoints[speedline];

    bc.pressureJumpCSV[speedline].resize(N);
    const std::string key = format("%d_interfaceCondition-%d_pressureJump", n, s);
    optional(key, bc.pressureJump[speedline], log, std::vector<DimensionedPressure>());
    for (int p = 1; p <= N; ++p) {
        // A reference, so the conversion works on the stored name.
        std::string& path = bc.pressureJumpCSV[speedline][p - 1];
        optional(key + format("-%d_csv", p), path, log, std::string());
        convertCSV(path);
    }
}

// Splits the pairs into patches, checks each patch and its component, and sorts the interface
// names by side. It stops at the first error after logging it, so the name lists can then be
// incomplete. An empty list is logged as well, and both loops then do nothing.
void NYRAFile::validateInterfaces(Log& log, int index)
{
    InterfaceCondition& bc = interfaceConditions[index];
    const int n = index + 1;
    const std::string location = format("InterfaceCondition[%d]/Interfaces", n);

    if (bc.interfaces.empty())
        NYRAInputLog(log, 'E', location) << "Interface condition #" << n << " contains no interfaces (keyword \""
                                         << format("%d_interfaceCondition-interfaces", n) << "\")";
    for (const std::string& entry : bc.interfaces) {
        const std::vector<std::string> sides = tokenize(entry, '|');
        // An entry joins two patches with a bar, as in "1:out|2:in". One side or three is refused.
        if (sides.size() != 2) {
            NYRAInputLog(log, 'E', location) << "Interfaces for interface condition #" << n << " are ill-formed (keyword \""
                                             << format("%d_interfaceCondition-interfaces", n) << "\")";
            return;
        }
        // Both sides go into one flat list, so entries 0 and 1 are the first pair, 2 and 3 the
        // second.
        bc.patches.push_back(sides[0]);
        bc.patches.push_back(sides[1]);
    }

    for (const std::string& reference : bc.patches) {
        int patchType = -1, component = -1, linked = -1;
        std::string name;
        if (!findPatch(reference, patchType, name, component, linked) || !isInterfacePatch(patchType)) {
            NYRAInputLog(log, 'E', location)
                << "Patch \"" << reference << "\" specified in interface condition #" << n << " is not an interface patch.";
            return;
        }
        // Looks through all components for patches of this condition and not just the one
        // referenced, so a single pass already covers both sides of each pair.
        for (size_t c = 0; c < components.size(); ++c) {
            const Component& other = components[c];
            bool holdsReference = false;
            for (const Component::Patch& patch : other.patches) {
                // The same form as in the references, one-based component number and patch name,
                // since the two are compared as text.
                const std::string key = std::to_string(c + 1) + ":" + patch.name;
                if (std::find(bc.patches.begin(), bc.patches.end(), key) == bc.patches.end()) continue;
                // Any referenced patch ties the condition to this component's periodicity.
                holdsReference = true;
                if (isInterfacePatch(patch.patchType) && patch.mixingPlanes > 0) {
                    NYRAInputLog(log, 'E', location)
                        << "Patch \"" << patch.name << "\" specified in interface condition #" << n
                        << " is using mixing planes."
                        << "Interface conditions cannot be used on patches with mixing planes";
                    return;
                }
            }
            // Tested after the patches, when it is known whether the component takes part.
            // Components that hold none of the patches may have any number of segments.
            if (holdsReference && other.numberOfPeriodicSegments != 1) {
                NYRAInputLog(log, 'E', location) << "Interface conditions cannot be specified on interfaces, which "
                                                    "belong to components with periodic segments";
                return;
            }
        }
        // The last argument of interfaceName follows the side, 1 for outlet and 0 for inlet, and
        // each name goes to the list of its side.
        if (patchType == outletInterfaceType)
            bc.outletInterfaceNames.push_back(interfaceName(component, linked, 1));
        else
            bc.inletInterfaceNames.push_back(interfaceName(component, linked, 0));
    }
}

}  // namespace DUVA
