// Parsing, conversion, text form and comparison of dimensioned quantities.
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

#include <gtest/gtest.h>

#include "SessionTmp.hpp"
#include "quantities/DimensionedNumber.hpp"

namespace {

// Checks the quantity kinds through their public interface, from text to stored fields, SI value
// and written form. A table of texts runs through parse(), which picks the class by a short name
// and copies the outcome into one common struct. The other tests build quantities directly and
// change value, unit or reference through the mutable accessors, to pin down comparison, relative
// values, rotor speed, rows outside the table and resetting.
const std::string DEG = "\xC2\xB0";

// One parse of a text into a kind, with what it must give.
struct ParseCase
{
    // Must be one of the names parse() knows.
    const char* kind;
    std::string text;
    bool valid;
    double value;
    int unit;
    // Expected for invalid texts as well, since valueSI() does not look at the valid flag: a
    // failed parse converts its kept number with row 0.
    double si;
    std::string written;
};

// Parses text as the named kind and returns a copy of the result through the base's fields.
struct Parsed
{
    bool valid;
    double value;
    int unit;
    double si;
    std::string written;
};

// Copies the fields out in the order Parsed declares them, so kinds of different classes can share
// one table of cases.
template <class Q>
Parsed parseAs(const std::string& text)
{
    const Q q(text);
    return {q.valid(), q.value(), q.unit(), q.valueSI(), q.string()};
}

Parsed parse(const std::string& kind, const std::string& text)
{
    if (kind == "time")
        return parseAs<DimensionedTime>(text);
    if (kind == "length")
        return parseAs<DimensionedLength>(text);
    if (kind == "temperature")
        return parseAs<DimensionedTemperature>(text);
    if (kind == "pressure")
        return parseAs<DimensionedPressure>(text);
    if (kind == "angular")
        return parseAs<DimensionedAngularVelocity>(text);
    if (kind == "viscosity")
        return parseAs<DimensionedDynamicViscosity>(text);
    if (kind == "volumeflow")
        return parseAs<DimensionedVolumetricFlowRate>(text);
    // The failure is recorded without stopping the test, and the zeroed result lets the remaining
    // cases run.
    ADD_FAILURE() << "unknown kind " << kind;
    return {};
}

// Unequal to itself, which the comparison test relies on.
const double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(DimensionedNumber, ParsesTextsAsTheTablesSay)
{
    const ParseCase cases[] = {
        // Temperatures: every spelling of Celsius is row 1 and is written back with the degree sign.
        {"temperature", "20_" + DEG + "C", true, 20, 1, 293.15, "20_" + DEG + "C"},
        {"temperature", "20_C", true, 20, 1, 293.15, "20_" + DEG + "C"},
        {"temperature", "20_Celsius", true, 20, 1, 293.15, "20_" + DEG + "C"},
        {"temperature", "68_F", true, 68, 2, 293.15000000000003, "68_" + DEG + "F"},
        {"temperature", "20_c", false, 20, 0, 20, "20_K"},
        {"temperature", "20_celsius", false, 20, 0, 20, "20_K"},
        // The stored RPM factor, not 2 pi / 60.
        {"angular", "3600_RPM", true, 3600, 1, 376.991136, "3600_RPM"},
        {"angular", "1500", true, 1500, 0, 1500, "1500_rad/s"},
        {"angular", "", true, 0, 0, 0, "0_rad/s"},
        {"angular", "_RPM", true, 0, 1, 0, "0_RPM"},
        {"angular", "RPM", true, 1, 1, 0.10471976, "1_RPM"},
        {"angular", "100_s^-1", true, 100, 0, 100, "100_rad/s"},
        // Names are case-sensitive; a failed unit keeps the number.
        {"angular", "1500_rpm", false, 1500, 0, 1500, "1500_rad/s"},
        {"angular", "abc_RPM", false, 0, 0, 0, "0_rad/s"},
        {"angular", "1500 _RPM", false, 1500, 0, 1500, "1500_rad/s"},
        // The whole text became the unit name.
        {"angular", "12abc", false, 1, 0, 1, "1_rad/s"},
        {"length", "1_m_s", false, 1, 0, 1, "1_m"},
        {"length", "1_m", true, 1, 0, 1, "1_m"},
        {"time", "1_m", true, 1, 1, 60, "1_m"},
        {"length", "1_km", true, 1, 4, 1000, "1_km"},
        {"time", "1_sec", true, 1, 0, 1, "1_s"},
        {"time", "1234567", true, 1234567, 0, 1234567, "1.23457e+06_s"},
        {"time", "0.00001_h", true, 0.00001, 2, 0.036, "1e-05_h"},
        {"time", "0.25_hours", true, 0.25, 2, 900, "0.25_h"},
        {"time", " 2_min", true, 2, 1, 120, "2_m"},
        {"pressure", "2_Torr", true, 2, 4, 266.6448, "2_torr"},
        {"pressure", "1_mmHg", true, 1, 4, 133.3224, "1_torr"},
        {"pressure", "1_atm", true, 1, 3, 101325, "1_atm"},
        {"pressure", "2.5_bar", true, 2.5, 1, 250000, "2.5_bar"},
        {"pressure", "1e5", true, 1e5, 0, 1e5, "100000_Pa"},
        {"pressure", "0x10_Pa", true, 16, 0, 16, "16_Pa"},
        {"viscosity", "3_Pl", true, 3, 0, 3, "3_Pa.s"},
        {"viscosity", "2_cP", true, 2, 2, 0.002, "2_cP"},
        {"volumeflow", "1_USgal/min", true, 1, 7, 6.30901964e-05, "1_USgal/min"},
    };
    for (const ParseCase& c : cases) {
        // Names the kind and text in each failure message, as all cases share the same
        // expectations.
        SCOPED_TRACE(std::string(c.kind) + " \"" + c.text + "\"");
        const Parsed p = parse(c.kind, c.text);
        EXPECT_EQ(p.valid, c.valid);
        EXPECT_EQ(p.value, c.value);
        EXPECT_EQ(p.unit, c.unit);
        // The tolerance is relative, since results run from about 1e-5 to above 1e6. An expected 0
        // gives a tolerance of 0 and must be met exactly.
        EXPECT_NEAR(p.si, c.si, std::fabs(c.si) * 1e-15);
        EXPECT_EQ(p.written, c.written);
    }
}

TEST(DimensionedNumber, StoredFactorsAreUsedExactly)
{
    // 3600 x 0.10471976; 2 pi / 60 would give 376.99111843...
    EXPECT_EQ(DimensionedAngularVelocity("3600_RPM").valueSI(), 3600 * 0.10471976);
    // The exact 2 pi / 60 would be off by about 1.8e-5, far beyond this tolerance.
    EXPECT_NEAR(DimensionedAngularVelocity("3600_RPM").valueSI(), 376.991136, 1e-9);
    // The trailing 3 is floating-point rounding in shift + value * scale, so a changed constant or
    // order of operations can fail this.
    EXPECT_EQ(DimensionedTemperature("68_F").valueSI(), 293.15000000000003);
    EXPECT_EQ(static_cast<double>(DimensionedTemperature("20_C")), 293.15);
}

// The spelling is not stored: all three texts end up as value 20 in row 1.
TEST(DimensionedNumber, CelsiusSpellingsCompareEqual)
{
    const DimensionedTemperature a("20_" + DEG + "C"), b("20_C"), c("20_Celsius");
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(b == c);
    EXPECT_FALSE(a != c);
}

TEST(DimensionedNumber, ComparesValueReferenceAndUnitOnly)
{
    // Equal lengths, but the stored pairs differ: 1000 in row 0 against 1 in row 4.
    EXPECT_FALSE(DimensionedLength("1000_m") == DimensionedLength("1_km"));
    EXPECT_TRUE(DimensionedLength("1000_m") != DimensionedLength("1_km"));

    // The valid flag does not take part.
    const DimensionedAngularVelocity invalid("1500_rpm");
    const DimensionedAngularVelocity plain(1500.0);
    // Without this check the comparison below could pass on two valid quantities and prove nothing
    // about the flag.
    ASSERT_FALSE(invalid.valid());
    EXPECT_TRUE(invalid == plain);

    DimensionedPressure withReference("10_+%");
    withReference.refValue() = 1e5;
    // Both hold 10 in row -1; only the references differ, 1e5 against 0.
    EXPECT_TRUE(withReference != DimensionedPressure("10_+%"));

    DimensionedPressure nan(NaN);
    EXPECT_FALSE(nan == nan);
    // operator!= negates operator==, so a NaN in either field makes a quantity differ even from
    // itself.
    EXPECT_TRUE(nan != nan);
    DimensionedPressure nanReference(1.0);
    nanReference.refValue() = NaN;
    EXPECT_FALSE(nanReference == nanReference);
}

TEST(DimensionedNumber, RelativeValues)
{
    DimensionedPressure p("10_+%");
    EXPECT_TRUE(p.valid());
    EXPECT_TRUE(p.fractional());
    EXPECT_EQ(p.unit(), -1);
    EXPECT_EQ(p.string(), "10_+%");
    // Row -1 has no table entry; the suffix in the text form is added by string() itself.
    EXPECT_EQ(p.strUnit(), "");
    // Nothing to refer to yet.
    EXPECT_EQ(p.valueSI(), 0);
    p.refValue() = 200000;
    // 200000 * (10 + 100) / 100.
    EXPECT_DOUBLE_EQ(p.valueSI(), 220000);
    p.value() = -5;
    // A negative percentage lowers the reference: 200000 * 95 / 100.
    EXPECT_DOUBLE_EQ(p.valueSI(), 190000);

    // The bare-unit rule covers the relative mark too: no number can be read, so the value becomes
    // 1.
    const DimensionedPressure bare("+%");
    EXPECT_TRUE(bare.valid());
    EXPECT_TRUE(bare.fractional());
    EXPECT_EQ(bare.value(), 1);
}

TEST(DimensionedNumber, TimeInRotationDividesByRotorSpeed)
{
    struct Case
    {
        std::string text;
        double omega;
        double seconds;
    };
    // Speeds of 0 and -3 give the same result, the angle in radians undivided, because only a
    // positive speed divides.
    const Case cases[] = {
        {"10_revolutions", 100, 10 * 6.2831853 / 100},
        {"10_revolutions", 0, 10 * 6.2831853},
        {"10_revolutions", -3, 10 * 6.2831853},
        {"360_degrees", 2, 360 * 0.0174533 / 2},
        // Plain time units ignore the rotor speed.
        {"2_min", 100, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DimensionedTime t(c.text);
        ASSERT_TRUE(t.valid());
        // Parsing leaves the reference at 0, so the speed has to be set after construction.
        t.refValue() = c.omega;
        EXPECT_NEAR(t.valueSI(), c.seconds, 1e-12);
        EXPECT_EQ(t.shift(), 0);
    }
    DimensionedTime t("10_revolutions");
    t.refValue() = 100;
    EXPECT_NEAR(t.valueSI(), 0.62831853, 1e-12);
}

TEST(DimensionedNumber, UnitIndexOutsideTheTable)
{
    DimensionedLength l(3.0);
    // The length table has rows 0 to 6, so 7 is the first index past its end.
    l.unit() = 7;
    EXPECT_EQ(l.scale(), 0);
    EXPECT_EQ(l.shift(), 0);
    EXPECT_EQ(l.valueSI(), 0);
    // The number is still written, with nothing after the underscore.
    EXPECT_EQ(l.string(), "3_");

    DimensionedTime t(2.0);
    t.refValue() = 10;
    // 5 is just past the five time rows, and -2 is a negative row that is not the relative mark.
    // The speed set above does not change the zero result.
    for (int unit : {5, 100, -2}) {
        t.unit() = unit;
        EXPECT_EQ(t.scale(), 0) << unit;
        EXPECT_EQ(t.valueSI(), 0) << unit;
        EXPECT_EQ(t.strUnit(), "") << unit;
    }
}

TEST(DimensionedNumber, ConvertAndResetClearTheReferenceValue)
{
    DimensionedTime t("5_revolutions");
    // Set to a non-zero value so that the later check for 0 shows the reference was cleared.
    t.refValue() = 50;
    EXPECT_TRUE(convert("3_min", t));
    EXPECT_EQ(t.value(), 3);
    EXPECT_EQ(t.unit(), 1);
    EXPECT_EQ(t.refValue(), 0);
    EXPECT_TRUE(t.valid());

    t.refValue() = 50;
    // "mins" is no name in the time table. The number 3 survives, but the row falls back to 0 and
    // the reference is cleared as on success.
    EXPECT_FALSE(convert("3_mins", t));
    EXPECT_FALSE(t.valid());
    EXPECT_EQ(t.value(), 3);
    EXPECT_EQ(t.unit(), 0);
    EXPECT_EQ(t.refValue(), 0);

    DimensionedVelocity v("1_km/h");
    v.refValue() = 9;
    // With no underscore and no number, the whole text is tried as a velocity unit and not found.
    // The next reset shows that a failed one leaves nothing behind.
    EXPECT_FALSE(v.reset("fast"));
    EXPECT_FALSE(v.valid());
    EXPECT_TRUE(v.reset("2_m/min"));
    EXPECT_EQ(v.value(), 2);
    EXPECT_EQ(v.unit(), 1);
    EXPECT_EQ(v.refValue(), 0);

    // Through the base, the kind's own table is used.
    DimensionedNumber& base = v;
    // reset() is virtual and builds a new DimensionedVelocity, so "km/h" is found in row 3 of that
    // table.
    EXPECT_TRUE(base.reset("3_km/h"));
    EXPECT_EQ(base.unit(), 3);
    EXPECT_EQ(base.lookupUnit("km/h"), 3);
}

TEST(DimensionedNumber, ConstructedFromDoubleIsSI)
{
    // A plain double is taken as kelvin, the unit of row 0, with no shift applied.
    const DimensionedTemperature t(300.0);
    EXPECT_TRUE(t.valid());
    EXPECT_EQ(t.unit(), 0);
    EXPECT_EQ(t.refValue(), 0);
    EXPECT_EQ(t.valueSI(), 300);
    EXPECT_EQ(t.string(), "300_K");
}

TEST(DimensionedNumber, WrittenWithSixDigitsWhateverTheStream)
{
    std::ostringstream os;
    // string() formats in a stream of its own, so the precision and fixed notation set here do not
    // reach the quantities.
    os << std::setprecision(12) << std::fixed << DimensionedTime(1234567.0) << " "
       << DimensionedLength(std::string("0.1_mm"));
    EXPECT_EQ(os.str(), "1.23457e+06_s 0.1_mm");
    // The stream keeps its own settings for what follows.
    os.str("");
    // str("") empties the text but not the format flags, so twelve decimals show that writing a
    // quantity left them alone.
    os << 0.5;
    EXPECT_EQ(os.str(), "0.500000000000");
}

TEST(DimensionedNumber, LookupUnitIsExact)
{
    const DimensionedTemperature t(0.0);
    EXPECT_EQ(t.lookupUnit(DEG + "C"), 1);
    EXPECT_EQ(t.lookupUnit("Fahrenheit"), 2);
    // Case matters: the table has "Kelvin".
    EXPECT_EQ(t.lookupUnit("kelvin"), -1);
    EXPECT_EQ(t.lookupUnit(""), -1);
    // The relative mark is recognised by the constructor and is in no table, so this -1 means not
    // found.
    EXPECT_EQ(t.lookupUnit("+%"), -1);
}
