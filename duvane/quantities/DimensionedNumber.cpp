// Dimensioned quantities: parsing, conversion to SI and text form.
#include "quantities/DimensionedNumber.hpp"

#include "os/Numbers.hpp"

#include <cstdlib>
#include <ostream>
#include <sstream>

// Splits text at its first underscore into a number and a unit name, stores the number as written
// with its row in the kind's unit table, and converts only when an SI value is asked for. Each
// kind supplies its table through unitTable(), which the conversion and naming methods read by the
// row in unit(). Row -1 is kept apart for relative values, which scale the reference value
// instead. A time also uses that reference value, as a rotor speed. Callers therefore set
// refValue() after parsing and before valueSI().
DimensionedNumber::DimensionedNumber(double v) : value_(v), refValue_(0), unit_(0), valid_(true) {}

// The table comes in as an argument because a virtual unitTable() call cannot reach the derived
// kind while its base is being built. Early returns leave valid_ false.
DimensionedNumber::DimensionedNumber(const UnitTable& table, const std::string& text)
{
    const std::size_t underscore = text.find('_');
    std::string number = text.substr(0, underscore);
    std::string unitText = underscore == std::string::npos ? std::string() : text.substr(underscore + 1);

    if (!number.empty()) {
        // The number must be consumed to its last character: "1500 _RPM" stops at the space, so it
        // fails but keeps 1500.
        const char* begin = number.c_str();
        char* end = nullptr;
        value_ = os::strtod_c(begin, &end);
        if (end != begin + number.size()) {
            if (!unitText.empty())
                return;
            // A bare unit name means one of that unit: "RPM" is 1 RPM.
            value_ = 1;
            // "12abc" lands here too: its 12 is replaced by 1, and the lookup below then fails on
            // the whole text.
            unitText = number;
        }
    }

    if (unitText.empty()) {
        valid_ = true;
        return;
    }
    if (unitText == "+%") {
        unit_ = -1;
        valid_ = true;
        return;
    }
    // The first row holding the exact name wins. Without a match unit_ stays 0 and the parsed
    // number is kept.
    for (std::size_t row = 0; row < table.size(); ++row) {
        for (const std::string& name : table[row].first) {
            if (name == unitText) {
                unit_ = static_cast<std::int32_t>(row);
                valid_ = true;
                return;
            }
        }
    }
}

bool DimensionedNumber::operator==(const DimensionedNumber& other) const
{
    return value() == other.value() && refValue() == other.refValue() && unit() == other.unit();
}

bool DimensionedNumber::operator!=(const DimensionedNumber& other) const { return !(*this == other); }

bool DimensionedNumber::fractional() const { return unit() == -1; }
double DimensionedNumber::value() const { return value_; }
double& DimensionedNumber::value() { return value_; }
double DimensionedNumber::refValue() const { return refValue_; }
double& DimensionedNumber::refValue() { return refValue_; }
int DimensionedNumber::unit() const { return unit_; }
// Writes through this reference are unchecked, which is why the table readers below test the row's
// range.
int& DimensionedNumber::unit() { return unit_; }
bool DimensionedNumber::valid() const { return valid_; }

std::string DimensionedNumber::string() const
{
    std::ostringstream os;
    os << value();
    if (fractional())
        os << "_+%";
    else
        os << "_" << strUnit();
    return os.str();
}

// Relative: 10 on a reference of 200000 gives 200000 * 110 / 100 = 220000. Otherwise 20 in Celsius
// gives 273.15 + 20 * 1 = 293.15.
double DimensionedNumber::valueSI() const
{
    if (fractional())
        return refValue() * (value() + 100) / 100;
    return shift() + value() * scale();
}

DimensionedNumber::operator double() const { return valueSI(); }

double DimensionedNumber::scale() const
{
    const UnitTable& table = unitTable();
    const int row = unit();
    if (row < 0 || static_cast<std::size_t>(row) >= table.size())
        return 0;
    return table[row].second.first;
}

double DimensionedNumber::shift() const
{
    const UnitTable& table = unitTable();
    const int row = unit();
    if (row < 0 || static_cast<std::size_t>(row) >= table.size())
        return 0;
    return table[row].second.second;
}

// Returns the canonical name, so a quantity read as "20_Celsius" is not written back with that
// spelling.
std::string DimensionedNumber::strUnit() const
{
    const UnitTable& table = unitTable();
    const int row = unit();
    if (row < 0 || static_cast<std::size_t>(row) >= table.size() || table[row].first.empty())
        return std::string();
    return table[row].first.front();
}

int DimensionedNumber::lookupUnit(const std::string& name) const
{
    const UnitTable& table = unitTable();
    for (std::size_t row = 0; row < table.size(); ++row)
        for (const std::string& candidate : table[row].first)
            if (candidate == name)
                return static_cast<int>(row);
    return -1;
}

std::ostream& operator<<(std::ostream& os, const DimensionedNumber& q) { return os << q.string(); }

double DimensionedTime::scale() const
{
    const double factor = DimensionedNumber::scale();
    const int row = unit();
    if (row < 0 || static_cast<std::size_t>(row) >= unitTable_.size())
        return 0;
    // A zero or negative speed leaves the bare angle factor and avoids dividing by zero. At 100
    // rad/s a revolution counts 6.2831853 / 100 = 0.062831853 s.
    if (speedDependent() && refValue() > 0)
        return factor * (1 / refValue());
    return factor;
}

double DimensionedTime::shift() const { return DimensionedNumber::shift(); }

bool DimensionedTime::speedDependent() const
{
    const int row = unit();
    return row >= 0 && static_cast<std::size_t>(row) < speedDependent_.size() && speedDependent_[row];
}

// reset() replaces the whole object, so even a failed parse discards the old value and reference.
// The explicit instantiation pairs with the header's extern template declaration for the same
// kind.
#define DUVA_KIND_MEMBERS(Kind)                                                                                \
    bool Kind::reset(const std::string& text)                                                                  \
    {                                                                                                          \
        *this = Kind(text);                                                                                    \
        return valid();                                                                                        \
    }                                                                                                          \
    const UnitTable& Kind::unitTable() const { return unitTable_; }                                            \
    template bool convert(const std::string&, Kind&);

DUVA_KIND_MEMBERS(DimensionedTime)
DUVA_KIND_MEMBERS(DimensionedLength)
DUVA_KIND_MEMBERS(DimensionedWeight)
DUVA_KIND_MEMBERS(DimensionedTemperature)
DUVA_KIND_MEMBERS(DimensionedPressure)
DUVA_KIND_MEMBERS(DimensionedDensity)
DUVA_KIND_MEMBERS(DimensionedHeatCapacity)
DUVA_KIND_MEMBERS(DimensionedAngularVelocity)
DUVA_KIND_MEMBERS(DimensionedMassFlowRate)
DUVA_KIND_MEMBERS(DimensionedVolumetricFlowRate)
DUVA_KIND_MEMBERS(DimensionedVelocity)
DUVA_KIND_MEMBERS(DimensionedDynamicViscosity)
