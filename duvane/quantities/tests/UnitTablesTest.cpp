// The unit tables: SI rows, names, aliases and stored factors.
#include <set>

#include <gtest/gtest.h>

#include "quantities/DimensionedNumber.hpp"

namespace {
// The bytes C2 B0 are the degree sign in UTF-8. Keeping them in a constant of their own also keeps
// a following letter out of the escape: written in one literal, "\xB0C" would take the C as a
// further hex digit.
const std::string DEG = "\xC2\xB0";
}

// A table row is a pair: the list of names, then the stored factor and offset. Row 0 must carry
// factor 1 and offset 0, so that a value given in the SI unit is stored unchanged, and the first
// name in its list must be the SI name.
TEST(UnitTables, RowZeroIsTheSIUnit)
{
    const struct
    {
        const UnitTable* table;
        std::string si;
        size_t rows;
    } cases[] = {
        {&DimensionedTime::unitTable_, "s", 5},
        {&DimensionedLength::unitTable_, "m", 7},
        {&DimensionedWeight::unitTable_, "kg", 4},
        {&DimensionedTemperature::unitTable_, "K", 3},
        {&DimensionedPressure::unitTable_, "Pa", 6},
        {&DimensionedDensity::unitTable_, "kg/m^3", 2},
        {&DimensionedHeatCapacity::unitTable_, "J/(kg.K)", 2},
        {&DimensionedAngularVelocity::unitTable_, "rad/s", 2},
        {&DimensionedMassFlowRate::unitTable_, "kg/s", 6},
        {&DimensionedVolumetricFlowRate::unitTable_, "m^3/s", 9},
        {&DimensionedVelocity::unitTable_, "m/s", 4},
        {&DimensionedDynamicViscosity::unitTable_, "Pa.s", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.si);
        const UnitTable& table = *c.table;
        // An assertion, not an expectation: a wrong row count ends the test here, before table[0]
        // is read from a table that may be empty.
        ASSERT_EQ(table.size(), c.rows);
        EXPECT_EQ(table[0].first.front(), c.si);
        EXPECT_EQ(table[0].second.first, 1);
        EXPECT_EQ(table[0].second.second, 0);
        // No name occurs in two rows of one table.
        std::set<std::string> names;
        // insert().second is false for a name already in the set, so a repeat within one row fails
        // as well as one across two rows.
        for (const auto& row : table)
            for (const auto& name : row.first)
                EXPECT_TRUE(names.insert(name).second) << name;
    }
}

// Addresses are compared, not contents: a unitTable() that returned a copy with equal rows would
// fail.
TEST(UnitTables, KindsReturnTheirOwnTable)
{
    EXPECT_EQ(&DimensionedTime(0.0).unitTable(), &DimensionedTime::unitTable_);
    EXPECT_EQ(&DimensionedVelocity(0.0).unitTable(), &DimensionedVelocity::unitTable_);
    EXPECT_EQ(&DimensionedDynamicViscosity(0.0).unitTable(), &DimensionedDynamicViscosity::unitTable_);
}

// Lookup goes by the kind's own table, so "m" is row 1 for a time and row 0 for a length. Case
// counts: "C" is found and "c" gives -1, the result for an unknown name. The lone byte B0 before
// "C" is not the UTF-8 sign and must not match either.
TEST(UnitTables, NamesResolveToRows)
{
    const DimensionedTime time(0.0);
    const DimensionedLength length(0.0);
    const DimensionedTemperature temperature(0.0);
    const DimensionedPressure pressure(0.0);
    const DimensionedAngularVelocity angular(0.0);
    const struct
    {
        const DimensionedNumber* kind;
        std::string name;
        int row;
    } cases[] = {
        {&time, "m", 1},          {&length, "m", 0},
        {&time, "hrs", 2},        {&time, "revolutions", 3},
        {&temperature, DEG + "C", 1}, {&temperature, "C", 1},
        {&temperature, "Celsius", 1}, {&temperature, "c", -1},
        {&temperature, "celsius", -1}, {&temperature, DEG + "c", -1},
        {&temperature, "\xB0" "C", -1}, {&temperature, DEG + "F", 2},
        {&pressure, "mmHg", 4},   {&pressure, "Torr", 4},
        {&pressure, "millibar", 2}, {&pressure, "PSI", -1},
        {&angular, "s^-1", 0},    {&angular, "rpm", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.kind->lookupUnit(c.name), c.row) << c.name;
}

// The comparison is exact, without a tolerance, so a stored factor that changes in a late digit
// fails here. The input 0_F has a nonzero SI value, which shows that a temperature row applies its
// offset as well as its factor.
TEST(UnitTables, ConversionsToSI)
{
    const struct
    {
        double si;
        double expected;
        const char* what;
    } cases[] = {
        {DimensionedVolumetricFlowRate("1_USgal/min").valueSI(), 6.30901964e-05, "USgal/min"},
        {DimensionedAngularVelocity("3600_RPM").valueSI(), 3600 * 0.10471976, "RPM"},
        {DimensionedPressure("1_atm").valueSI(), 101325, "atm"},
        {DimensionedPressure("1_psi").valueSI(), 6894.8, "psi"},
        {DimensionedPressure("1_torr").valueSI(), 133.3224, "torr"},
        {DimensionedHeatCapacity("1_Btu/(lb.F)").valueSI(), 4185.5, "Btu"},
        {DimensionedWeight("1_lb").valueSI(), 0.45359237, "lb"},
        {DimensionedWeight("1_oz").valueSI(), 0.0283495231, "oz"},
        {DimensionedDensity("1_g/cm^3").valueSI(), 1000, "g/cm^3"},
        {DimensionedMassFlowRate("1_g/h").valueSI(), 2.7777777777777776e-07, "g/h"},
        {DimensionedVelocity("1_km/h").valueSI(), 0.2777777777777778, "km/h"},
        {DimensionedLength("1_ft").valueSI(), 0.3048, "ft"},
        {DimensionedTime("1_degrees").valueSI(), 0.0174533, "degrees"},
        {DimensionedTemperature("0_F").valueSI(), 255.37222222222223, "F"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.si, c.expected) << c.what;
}

// An alias shares the row of the canonical name, so writing it back changes the unit's text and
// leaves the number as it was: 1_mmHg becomes 1_torr.
TEST(UnitTables, AliasesAreWrittenWithTheCanonicalName)
{
    EXPECT_EQ(DimensionedPressure("1_mmHg").string(), "1_torr");
    EXPECT_EQ(DimensionedPressure("1_Torr").strUnit(), "torr");
    EXPECT_EQ(DimensionedAngularVelocity("2_s^-1").string(), "2_rad/s");
    EXPECT_EQ(DimensionedTemperature("1_Kelvin").string(), "1_K");
    EXPECT_EQ(DimensionedPressure("1_Pascal").string(), "1_Pa");
}

// The flags are matched to the time rows by index: rows 3 and 4 are true, and row 3 is the one
// "revolutions" resolves to. A row added to or moved in the time table needs the same change in
// the flags.
TEST(UnitTables, SpeedDependentFlagsOnePerTimeRow)
{
    const std::vector<bool> expected = {false, false, false, true, true};
    EXPECT_EQ(DimensionedTime::speedDependent_, expected);
    EXPECT_EQ(DimensionedTime::speedDependent_.size(), DimensionedTime::unitTable_.size());
}
