// The fixed vocabulary of the setup model: patch types, their flags and default refinement,
// script hooks, default report sections and the sides of the bounding box.
#include "setup/NYRAFile.hpp"

namespace DUVA {

namespace {

// Surface refinement level of each patch type, as (minimum, maximum) = (level, level).
std::map<int, std::pair<int, int>> patchRefinementLevels()
{
    // The position is the patch type, so the 23 entries have to stay in the order of
    // NYRAFile::PatchNames. The single 3, at position 15, belongs to bladeTrailingEdge.
    static const int levels[] = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 2, 2, 2, 1, 1, 1, 1};
    std::map<int, std::pair<int, int>> table;
    for (int type = 0; type < int(sizeof levels / sizeof levels[0]); ++type)
        table[type] = {levels[type], levels[type]};
    return table;
}

// Every machine type starts with the same levels but owns its copy of the map, so one type can be
// given other values without touching the rest. A machine name missing from this list has no
// defaults at all.
std::map<std::string, std::map<int, std::pair<int, int>>> machineRefinementDefaults()
{
    std::map<std::string, std::map<int, std::pair<int, int>>> table;
    for (const char* machine : {"compressor", "windTurbine", "fan", "propeller", "pump", "stator", "virtualTunnel",
                                "turbine", "hydroTurbine"})
        table[machine] = patchRefinementLevels();
    return table;
}

// Takes head by value, so the caller's list is left alone and the result keeps the order head,
// then tail.
std::vector<std::string> concat(std::vector<std::string> head, const std::vector<std::string>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The names have to match sectionBits in NYRAInputfile.cpp exactly, since initReportSections logs
// an error for any other. "AllValidSections" is a key like the rest but no machine type, so code
// that walks the map has to allow for it.
std::map<std::string, std::vector<std::string>> reportSectionDefaults()
{
    // Also used for "turbine" and, with FanCharacteristic put in front, for "fan", so an edit here
    // changes three machine types.
    const std::vector<std::string> compressor = {
        "Efficiency", "Torque", "ForceCoeffs", "TotalPressureDifference", "TotalPressureRatio",
        "TotalPressurePerInterfaces", "VelocityMagnitudePerInterfaces", "CircumferentialMeridionalAngle",
        "TotalTemperatureDifference", "TotalTemperaturePerInterfaces", "Vortana"};
    // Shared with "hydroTurbine".
    const std::vector<std::string> pump = {
        "Head", "Efficiency", "Torque", "ForceCoeffs", "TotalPressureDifference", "TotalPressurePerInterfaces",
        "VelocityMagnitudePerInterfaces", "CircumferentialMeridionalAngle", "CavitationRisk", "Vortana"};
    return {
        {"AllValidSections",
         {"FanCharacteristic", "PerformanceCurve", "Efficiency", "Torque", "ForceCoeffs", "TotalPressureDifference",
          "TotalPressureRatio", "TotalPressurePerInterfaces", "VelocityMagnitudePerInterfaces",
          "CircumferentialMeridionalAngle", "TotalTemperatureDifference", "TotalTemperaturePerInterfaces",
          "CavitationRisk", "Head", "Vortana"}},
        {"compressor", compressor},
        {"fan", concat({"FanCharacteristic"}, compressor)},
        {"propeller", {"PerformanceCurve", "Efficiency", "Torque", "ForceCoeffs", "CavitationRisk", "Vortana"}},
        {"windTurbine", {"Efficiency", "Torque", "ForceCoeffs", "Vortana"}},
        {"pump", pump},
        {"stator",
         {"Efficiency", "ForceCoeffs", "TotalPressureDifference", "TotalPressureRatio", "TotalPressurePerInterfaces",
          "VelocityMagnitudePerInterfaces", "CircumferentialMeridionalAngle", "TotalTemperatureDifference",
          "TotalTemperaturePerInterfaces", "CavitationRisk", "Vortana"}},
        {"virtualTunnel",
         {"ForceCoeffs", "TotalPressureDifference", "TotalPressureRatio", "TotalPressurePerInterfaces",
          "VelocityMagnitudePerInterfaces"}},
        {"turbine", compressor},
        {"hydroTurbine", pump},
    };
}

}  // namespace

// The position is the patch type number that the constants in patchtypes and the levels above rely
// on. Inserting a name in the middle shifts every later type; a new one belongs at the end, with
// an entry in each parallel table. PatchProperties follows the same order: position 20,
// inletInterface, has 33 = 32 + 1.
const std::vector<std::string> NYRAFile::PatchNames = {
    "inlet",           "outlet",           "internalAMI",        "translationAMI",   "rotationAMI",
    "empty",           "symmetry",         "wall",               "wallSlip",         "hub",
    "shroud",          "blade",            "bladePressureSide",  "bladeSuctionSide", "bladeLeadingEdge",
    "bladeTrailingEdge", "bladeHubFillets", "bladeShroudFillets", "bladeCap",        "cutWater",
    "inletInterface",  "outletInterface",  "freestreamInterface"};

// 1 inlet side, 2 outlet side, 4 paired sliding patch, 8 wall-like, 16 blade, 32 interface
const std::vector<int> NYRAFile::PatchProperties = {1,  2,  4,  4,  4,  0,  0,  8,  8,  8,  8, 24,
                                                    24, 24, 24, 24, 24, 24, 24, 8, 33, 34, 32};

// Filled by a function call at program start, so a static object in another source file must not
// read it during its own initialisation.
const std::map<std::string, std::map<int, std::pair<int, int>>> NYRAFile::MachinePatchRefinementDefaults =
    machineRefinementDefaults();

// In the order the setup panels list them, not in bit order.
const std::vector<std::pair<int, std::string>> NYRAFile::UDFLocations = {
    {2, "afterWrite"},          {4, "beforeMeshing"},        {8, "afterMeshing"},  {16, "beforeCalculation"},
    {32, "afterCalculation"},   {256, "beforeEverySpeedline"}, {512, "afterEverySpeedline"},
    {64, "beforeReport"},       {128, "afterReport"},        {1024, "beforeTransient"}};

const std::map<std::string, std::vector<std::string>> NYRAFile::MachineTypeReportSectionsDefaults =
    reportSectionDefaults();

// One bit per side, so several sides fit in one mask: bb_inlet and x_min give 2 + 8 = 10. Here the
// outlet is 1 and the inlet 2, the reverse of inletSide and outletSide in patchtypes, so the two
// sets must not be mixed.
const std::map<std::string, unsigned int> NYRAFile::BoundingBoxPatchNames = {
    {"bb_outlet", 1}, {"bb_inlet", 2}, {"x_max", 4},  {"x_min", 8},
    {"y_max", 16},    {"y_min", 32},   {"z_max", 64}, {"z_min", 128}};

}  // namespace DUVA
