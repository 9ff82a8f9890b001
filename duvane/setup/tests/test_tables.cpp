/*
 * Pins the static tables of NYRAFile to literal values: patch types with their flags and
 * refinement levels, machine types, script hooks, report sections and bounding-box patches. The
 * patch tables are parallel and linked by position alone, so the index of a name in PatchNames
 * also selects its flags in PatchProperties and its levels in a machine's refinement defaults.
 * Inserting or moving a patch type therefore has to be done in all of them together. The tests
 * only read the tables and can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "setup/NYRAFile.hpp"

using DUVA::NYRAFile;

namespace {

// Searches PatchNames from the front and returns the position found, which is the type number that
// indexes the other patch tables, or -1 for a name that is not there.
int patchType(const std::string& name)
{
    auto it = std::find(NYRAFile::PatchNames.begin(), NYRAFile::PatchNames.end(), name);
    return it == NYRAFile::PatchNames.end() ? -1 : int(it - NYRAFile::PatchNames.begin());
}

}  // namespace

TEST(SetupTables, PatchTypesCarryTheirFlagsAndRefinement)
{
    // Both sizes are asserted first because operator[] on PatchProperties in the loop does not
    // check its range.
    ASSERT_EQ(NYRAFile::PatchNames.size(), 23u);
    ASSERT_EQ(NYRAFile::PatchProperties.size(), 23u);
    struct Case
    {
        const char* name;
        // The flags are a sum of bits: 24 for a blade is 8 + 16, 33 for inletInterface is 32 + 1
        // and 34 for outletInterface is 32 + 2. The level is expected in both halves of the
        // refinement pair, so 2 stands for (2, 2).
        int index, flags, level;
    };
    const Case cases[] = {
        {"inlet", 0, 1, 0},           {"outlet", 1, 2, 0},          {"internalAMI", 2, 4, 1},
        {"rotationAMI", 4, 4, 1},     {"empty", 5, 0, 1},           {"symmetry", 6, 0, 1},
        {"wall", 7, 8, 1},            {"shroud", 10, 8, 1},         {"blade", 11, 24, 2},
        {"bladeTrailingEdge", 15, 24, 3}, {"bladeCap", 18, 24, 2},  {"cutWater", 19, 8, 1},
        {"inletInterface", 20, 33, 1}, {"outletInterface", 21, 34, 1}, {"freestreamInterface", 22, 32, 1},
    };
    const auto& fan = NYRAFile::MachinePatchRefinementDefaults.at("fan");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops the test on a shifted index, since the lookups below would then compare another
        // type's entries.
        ASSERT_EQ(patchType(c.name), c.index);
        EXPECT_EQ(NYRAFile::PatchProperties[c.index], c.flags);
        EXPECT_EQ(fan.at(c.index), std::make_pair(c.level, c.level));
    }
    // Every wall-like type and nothing else carries the wall bit.
    int walls = 0;
    // Tests the bit instead of adding it, so a blade with 24 counts as one wall, just like a plain
    // wall with 8.
    for (int flags : NYRAFile::PatchProperties) walls += (flags & 8) ? 1 : 0;
    EXPECT_EQ(walls, 13);
}

TEST(SetupTables, RefinementDefaultsExistForTheNineMachineTypesOnly)
{
    // The size and the nine lookups together fix the set of keys: a tenth machine type would pass
    // every lookup but fail here.
    EXPECT_EQ(NYRAFile::MachinePatchRefinementDefaults.size(), 9u);
    for (const char* machine : {"compressor", "windTurbine", "fan", "propeller", "pump", "stator", "virtualTunnel",
                                "turbine", "hydroTurbine"}) {
        SCOPED_TRACE(machine);
        ASSERT_EQ(NYRAFile::MachinePatchRefinementDefaults.count(machine), 1u);
        EXPECT_EQ(NYRAFile::MachinePatchRefinementDefaults.at(machine).size(), 23u);
    }
    EXPECT_EQ(NYRAFile::MachinePatchRefinementDefaults.count("waterTurbine"), 0u);
    EXPECT_EQ(NYRAFile::MachineTypeReportSectionsDefaults.count("waterTurbine"), 0u);
}

TEST(SetupTables, HooksKeepTheirListOrder)
{
    // The bits are not ascending in this list: 256 and 512 come before 64 and 128. Sorting the
    // table by value would fail the comparison.
    const std::vector<std::pair<int, std::string>> expected = {
        {2, "afterWrite"},          {4, "beforeMeshing"},          {8, "afterMeshing"},
        {16, "beforeCalculation"},  {32, "afterCalculation"},      {256, "beforeEverySpeedline"},
        {512, "afterEverySpeedline"}, {64, "beforeReport"},        {128, "afterReport"},
        {1024, "beforeTransient"}};
    EXPECT_EQ(NYRAFile::UDFLocations, expected);
}

TEST(SetupTables, ReportSectionsByMachineType)
{
    const auto& table = NYRAFile::MachineTypeReportSectionsDefaults;
    ASSERT_EQ(table.at("AllValidSections").size(), 15u);
    EXPECT_EQ(table.at("AllValidSections").front(), "FanCharacteristic");
    EXPECT_EQ(table.at("AllValidSections").back(), "Vortana");

    const auto& compressor = table.at("compressor");
    ASSERT_EQ(compressor.size(), 11u);
    // The fan list is the compressor's 11 sections with one more in front, so the order of the
    // sections counts as well as their presence.
    std::vector<std::string> fan = {"FanCharacteristic"};
    fan.insert(fan.end(), compressor.begin(), compressor.end());
    EXPECT_EQ(table.at("fan"), fan);
    EXPECT_EQ(table.at("turbine"), compressor);
    EXPECT_EQ(table.at("hydroTurbine"), table.at("pump"));
    EXPECT_EQ(table.at("pump").size(), 10u);
    EXPECT_EQ(table.at("windTurbine"), (std::vector<std::string>{"Efficiency", "Torque", "ForceCoeffs", "Vortana"}));

    // Every default section is a valid one.
    const auto& valid = table.at("AllValidSections");
    for (const auto& entry : table)
        for (const auto& section : entry.second)
            EXPECT_NE(std::find(valid.begin(), valid.end(), section), valid.end()) << entry.first << ": " << section;
}

TEST(SetupTables, BoundingBoxPatchesIterateByName)
{
    // Copies the entries in iteration order, which follows the names and not the bits: bb_inlet
    // with 2 comes before bb_outlet with 1.
    std::vector<std::pair<std::string, unsigned>> seen(NYRAFile::BoundingBoxPatchNames.begin(),
                                                       NYRAFile::BoundingBoxPatchNames.end());
    const std::vector<std::pair<std::string, unsigned>> expected = {
        {"bb_inlet", 2}, {"bb_outlet", 1}, {"x_max", 4},  {"x_min", 8},
        {"y_max", 16},   {"y_min", 32},    {"z_max", 64}, {"z_min", 128}};
    EXPECT_EQ(seen, expected);
}
