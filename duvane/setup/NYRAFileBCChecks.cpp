// Completion of the per-speedline values of boundary conditions, the pressure bound and the
// assignment of patches to conditions.
#include <algorithm>
#include <array>
#include <cctype>

#include "setup/NYRAFile.hpp"
#include "util/Text.hpp"

namespace DUVA {

namespace {

// The keyword of a condition's values for one speedline, as a hint after a message that names the
// condition by number: " (keyword "1_inletBoundaryCondition-2_totalPressure")".
std::string valuesKeyword(const std::string& kind, unsigned index, unsigned speedline, const std::string& quantityName)
{
    std::string quantity;
    bool upper = false;
    // Turns the spoken quantity into camel case: a space is dropped and the letter after it is
    // raised, so "mass flow rate" becomes "massFlowRate". Several spaces in a row act as one.
    for (char c : quantityName) {
        if (c == ' ') {
            upper = true;
            continue;
        }
        // std::toupper is undefined for negative arguments other than EOF, and a plain char may be
        // negative, hence the cast to unsigned char first.
        quantity += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    // Interfaces break the naming pattern: "outlet" gives "outletBoundaryCondition", but
    // "interface" gives "interfaceCondition", without "Boundary".
    const std::string condition = kind == "interface" ? "interfaceCondition" : kind + "BoundaryCondition";
    return format(" (keyword \"%u_%s-%u_%s\")", index + 1, condition.c_str(), speedline + 1, quantity.c_str());
}

}  // namespace

// Repairs one speedline's list in place: first it is filled up to count entries, then every entry
// gets a common reference value. Passing report as false silences the messages only; the repairs
// still happen. The method is const because it changes the caller's vector, not the setup.
template <class T>
void NYRAFile::fixDimensionedBoundaryConditionForSpeedline(Log& log, unsigned index, unsigned speedline, bool report,
                                                           const std::string& kind, const std::string& location,
                                                           const std::string& quantityName, std::vector<T>& values,
                                                           unsigned count, double fill) const
{
    // The size is tested before padding, since afterwards a short list would look complete. A list
    // that is too long is reported as well, but keeps its extra entries. Both index and speedline
    // count from zero and are printed from one.
    if (values.size() != count && report)
        NYRAInputLog(log, 'E', location) << "Expected " << count << " " << quantityName << "s for " << kind
                                         << " boundary condition #" << index + 1 << " and speedline #"
                                         << speedline + 1 << valuesKeyword(kind, index, speedline, quantityName);
    while (values.size() < count) values.push_back(T(fill));
    // Reached with nothing in the list only when count is 0. There is then no value that could
    // serve as reference, and the message about a missing absolute value would be pointless.
    if (values.empty()) return;

    // A fractional entry needs an absolute one to refer to, and the first absolute entry in list
    // order supplies it. With a fraction, 200000 Pa and 150000 Pa in that order, all three entries
    // get the reference 200000.
    const auto absolute = std::find_if(values.begin(), values.end(), [](const T& v) { return !v.fractional(); });
    if (absolute != values.end()) {
        const double reference = absolute->valueSI();
        for (T& v : values) v.refValue() = reference;
        return;
    }
    if (report)
        NYRAInputLog(log, 'E', location) << "There must be at least one absolute " << quantityName << " for "
                                         << kind << " boundary condition #" << index + 1 << " and speedline #"
                                         << speedline + 1 << valuesKeyword(kind, index, speedline, quantityName);
    // Without an absolute entry no reference can be set, so the unit index of every entry is reset
    // to 0 instead. This happens whether or not the message above was written.
    for (T& v : values) v.unit() = 0;
}

// The counterpart for quantities without a unit: there is no reference value to settle, so only
// the length matters. The fill value has the element type itself, which lets a whole
// three-component vector be used as padding.
template <class T>
void NYRAFile::fixDimensionlessBoundaryConditionForSpeedline(Log& log, unsigned index, unsigned speedline,
                                                             bool report, const std::string& kind,
                                                             const std::string& location,
                                                             const std::string& quantityName, std::vector<T>& values,
                                                             unsigned count, T fill) const
{
    // With count 3 and one value given, two copies of fill are appended after the message. Values
    // already present are never altered.
    if (values.size() == count) return;
    if (report)
        NYRAInputLog(log, 'E', location) << "Expected " << count << " " << quantityName << "s for " << kind
                                         << " boundary condition #" << index + 1 << " and speedline #"
                                         << speedline + 1 << valuesKeyword(kind, index, speedline, quantityName);
    while (values.size() < count) values.push_back(fill);
}

// The template argument only selects the word "inlet" or "outlet" in the message; the test is the
// same for both.
template <bool inlet>
void NYRAFile::checkBoundaryConditionPressure(Log& log, const std::vector<std::vector<DimensionedPressure>>& pressures,
                                              double pMax, int index) const
{
    for (const auto& speedline : pressures) {
        // The comparison is made in SI units, so pMax must be given in SI too. A pressure exactly
        // equal to pMax passes. However many values of a speedline exceed the bound, that
        // speedline yields one message.
        const bool above = std::any_of(speedline.begin(), speedline.end(),
                                       [pMax](const DimensionedPressure& p) { return p.valueSI() > pMax; });
        if (above)
            NYRAInputLog(log, 'E', "MaximalPressure")
                << "Maximal pressure is smaller than pressure in " << (inlet ? "inlet" : "outlet")
                << " boundary condition " << index + 1 << ". This will completely destroy the calculation.";
    }
}

// Walks over the patches rather than the conditions, because a patch that no condition mentions
// can only be noticed that way. The word serves both as the location in the log and as the switch
// for the interface rules.
template <class Record>
void NYRAFile::assignPatchesToConditions(Log& log, std::vector<Record>& conditions, bool (*accepts)(int patchType),
                                         const std::string& word) const
{
    const bool interfaces = word == "InterfaceCondition";
    for (size_t c = 0; c < components.size(); ++c) {
        const Component& component = components[c];
        for (const Component::Patch& patch : component.patches) {
            if (!accepts(patch.patchType)) continue;
            // Conditions refer to a patch by component number, counted from one, and name: patch
            // "hub" of the second component is "2:hub". Equal patch names in different components
            // therefore stay distinct.
            const std::string key = std::to_string(c + 1) + ":" + patch.name;
            int count = 0;
            for (Record& condition : conditions) {
                if (std::find(condition.patches.begin(), condition.patches.end(), key) == condition.patches.end())
                    continue;
                // Counts conditions, not mentions: a key listed twice within one condition still
                // adds one.
                ++count;
                // Names are appended without clearing the list, so a second run over the same
                // conditions would enter them twice. They follow the order of components and
                // patches, not that of the condition's own keys.
                if (!interfaces)
                    condition.patchNames.push_back(suffixPatch(patch.name, component.componentName, patch.patchType));
            }
            const std::string& typeName = PatchNames[patch.patchType];
            // More than one condition is an error for interfaces too, whereas a patch without any
            // is accepted there. A patch claimed twice has by now been entered in both conditions.
            if (count > 1)
                NYRAInputLog(log, 'E', word) << "The " << typeName << " patch \"" << patch.name
                                             << "\" is assigned to multiple boundary conditions.";
            else if (count == 0 && !interfaces)
                NYRAInputLog(log, 'E', word) << "The " << typeName << " patch \"" << patch.name
                                             << "\" has no boundary condition assigned.";
        }
    }
}

// The template bodies live in this source file, so each element type used elsewhere must be
// instantiated here; a type left out shows up as an unresolved symbol at link time.
#define DUVA_FIX_DIMENSIONED(T)                                                                                \
    template void NYRAFile::fixDimensionedBoundaryConditionForSpeedline<T>(                                    \
        Log&, unsigned, unsigned, bool, const std::string&, const std::string&, const std::string&,             \
        std::vector<T>&, unsigned, double) const;
DUVA_FIX_DIMENSIONED(DimensionedPressure)
DUVA_FIX_DIMENSIONED(DimensionedTemperature)
DUVA_FIX_DIMENSIONED(DimensionedMassFlowRate)
DUVA_FIX_DIMENSIONED(DimensionedVolumetricFlowRate)
#undef DUVA_FIX_DIMENSIONED

template void NYRAFile::fixDimensionlessBoundaryConditionForSpeedline<std::array<double, 3>>(
    Log&, unsigned, unsigned, bool, const std::string&, const std::string&, const std::string&,
    std::vector<std::array<double, 3>>&, unsigned, std::array<double, 3>) const;
template void NYRAFile::fixDimensionlessBoundaryConditionForSpeedline<double>(
    Log&, unsigned, unsigned, bool, const std::string&, const std::string&, const std::string&, std::vector<double>&,
    unsigned, double) const;

template void NYRAFile::checkBoundaryConditionPressure<true>(Log&, const std::vector<std::vector<DimensionedPressure>>&,
                                                             double, int) const;
template void NYRAFile::checkBoundaryConditionPressure<false>(Log&, const std::vector<std::vector<DimensionedPressure>>&,
                                                              double, int) const;

template void NYRAFile::assignPatchesToConditions<setup::InletBoundaryCondition>(
    Log&, std::vector<setup::InletBoundaryCondition>&, bool (*)(int), const std::string&) const;
template void NYRAFile::assignPatchesToConditions<setup::OutletBoundaryCondition>(
    Log&, std::vector<setup::OutletBoundaryCondition>&, bool (*)(int), const std::string&) const;
template void NYRAFile::assignPatchesToConditions<setup::WallBoundaryCondition>(
    Log&, std::vector<setup::WallBoundaryCondition>&, bool (*)(int), const std::string&) const;
// The test for interfaces is an ordinary if, so its branch is compiled for this record as well,
// which must therefore have a patchNames member even though it is never filled here.
template void NYRAFile::assignPatchesToConditions<setup::InterfaceCondition>(
    Log&, std::vector<setup::InterfaceCondition>&, bool (*)(int), const std::string&) const;

}  // namespace DUVA
