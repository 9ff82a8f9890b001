#pragma once
// Dimensioned quantities: a number with the unit it was written in, converted to SI through the
// unit table of its kind, written back as "<value>_<canonical unit>" with six significant digits.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Rows of (names, (factor, shift)); the first name is canonical, row 0 is the SI unit.
using UnitTable = std::vector<std::pair<std::vector<std::string>, std::pair<double, double>>>;

// Value type held by value in records; never destroyed through a base pointer.
class DimensionedNumber
{
public:
    // v in SI units (row 0), valid.
    DimensionedNumber(double v);

    virtual bool operator==(const DimensionedNumber& other) const;
    virtual bool operator!=(const DimensionedNumber& other) const;
    virtual bool reset(const std::string& text) = 0;
    virtual bool fractional() const;
    virtual double value() const;
    virtual double& value();
    virtual double refValue() const;
    virtual double& refValue();
    virtual int unit() const;
    virtual int& unit();
    virtual std::string string() const;
    virtual bool valid() const;
    virtual double valueSI() const;
    virtual operator double() const;
    virtual const UnitTable& unitTable() const = 0;
    virtual double scale() const;
    virtual double shift() const;
    virtual std::string strUnit() const;
    virtual int lookupUnit(const std::string& name) const;

protected:
    // Parses text against table; never throws.
    DimensionedNumber(const UnitTable& table, const std::string& text);
    DimensionedNumber(const DimensionedNumber&) = default;
    DimensionedNumber& operator=(const DimensionedNumber&) = default;
    ~DimensionedNumber() = default;

private:
    double value_ = 0;
    // Base of a relative value, or the rotor speed in rad/s for a time in revolutions or degrees.
    double refValue_ = 0;
    // Row of the unit table; -1 marks a relative ("+%") value.
    std::int32_t unit_ = 0;
    bool valid_ = false;
};

// Writes string(): always six significant digits, whatever the stream's settings.
std::ostream& operator<<(std::ostream& os, const DimensionedNumber& q);

class DimensionedTime : public DimensionedNumber
{
public:
    DimensionedTime(double v) : DimensionedNumber(v) {}
    explicit DimensionedTime(const std::string& text) : DimensionedNumber(unitTable_, text) {}
    bool reset(const std::string& text) override;
    const UnitTable& unitTable() const override;
    // Speed-dependent rows are divided by the rotor speed held as the reference value.
    double scale() const override;
    double shift() const override;
    // A time in revolutions or degrees needs a rotor speed to become seconds.
    bool speedDependent() const;

    static const UnitTable unitTable_;
    // One flag per row of unitTable_: the factor is an angle, not a time.
    static const std::vector<bool> speedDependent_;
};

#define DUVA_DIMENSIONED_KIND(Kind)                                                                            \
    class Kind : public DimensionedNumber                                                                      \
    {                                                                                                          \
    public:                                                                                                    \
        Kind(double v) : DimensionedNumber(v) {}                                                               \
        explicit Kind(const std::string& text) : DimensionedNumber(unitTable_, text) {}                        \
        bool reset(const std::string& text) override;                                                          \
        const UnitTable& unitTable() const override;                                                           \
        static const UnitTable unitTable_;                                                                     \
    };

DUVA_DIMENSIONED_KIND(DimensionedLength)
DUVA_DIMENSIONED_KIND(DimensionedWeight)
DUVA_DIMENSIONED_KIND(DimensionedTemperature)
DUVA_DIMENSIONED_KIND(DimensionedPressure)
DUVA_DIMENSIONED_KIND(DimensionedDensity)
DUVA_DIMENSIONED_KIND(DimensionedHeatCapacity)
DUVA_DIMENSIONED_KIND(DimensionedAngularVelocity)
DUVA_DIMENSIONED_KIND(DimensionedMassFlowRate)
DUVA_DIMENSIONED_KIND(DimensionedVolumetricFlowRate)
DUVA_DIMENSIONED_KIND(DimensionedVelocity)
DUVA_DIMENSIONED_KIND(DimensionedDynamicViscosity)
#undef DUVA_DIMENSIONED_KIND

// Parses text as a quantity of kind T into out (which keeps its kind); the reference value becomes 0.
template <class T>
bool convert(const std::string& text, T& out)
{
    static_assert(std::is_base_of<DimensionedNumber, T>::value, "convert reads dimensioned quantities");
    out = T(text);
    return out.valid();
}

extern template bool convert(const std::string&, DimensionedTime&);
extern template bool convert(const std::string&, DimensionedLength&);
extern template bool convert(const std::string&, DimensionedWeight&);
extern template bool convert(const std::string&, DimensionedTemperature&);
extern template bool convert(const std::string&, DimensionedPressure&);
extern template bool convert(const std::string&, DimensionedDensity&);
extern template bool convert(const std::string&, DimensionedHeatCapacity&);
extern template bool convert(const std::string&, DimensionedAngularVelocity&);
extern template bool convert(const std::string&, DimensionedMassFlowRate&);
extern template bool convert(const std::string&, DimensionedVolumetricFlowRate&);
extern template bool convert(const std::string&, DimensionedVelocity&);
extern template bool convert(const std::string&, DimensionedDynamicViscosity&);
