// Typed setup accessors and the writable entry's value output.
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <type_traits>

#include "os/Numbers.hpp"
#include "input/Inputfile.hpp"
#include "quantities/DimensionedNumber.hpp"
#include "util/Text.hpp"

namespace DUVA {

namespace {

using Log = Inputfile::Log;

// The user's value and keyword as messages name them: long ones by their start and length.
std::string quoted(const std::string& text) { return quotedShortened(text); }

void logConversion(Log& log, const std::string& value, const std::string& key)
{
    log.emplace_back('E', "Failed to convert entry " + quoted(value) + " (keyword " + quoted(key)
                              + ") to expected data type.");
}

void logNotFinite(Log& log, const std::string& value, const std::string& key)
{
    log.emplace_back('E', "Entry " + quoted(value) + " (keyword " + quoted(key) + ") is not a finite number.");
}

// Element conversions: each writes what it read into out and tells whether the whole text converted.
bool convertElement(const std::string& text, double& out)
{
    char* end = nullptr;
    out = os::strtod_c(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

bool convertElement(const std::string& text, int& out)
{
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(text.c_str(), &end, 10);
    out = number > INT_MAX ? INT_MAX : number < INT_MIN ? INT_MIN : static_cast<int>(number);
    // A number beyond an int's range does not convert: it is refused, not taken as the bound.
    return end == text.c_str() + text.size() && errno != ERANGE && number <= INT_MAX && number >= INT_MIN;
}

bool convertElement(const std::string& text, bool& out)
{
    if (text == "yes" || text == "true" || text == "on" || text == "1") {
        out = true;
        return true;
    }
    if (text == "no" || text == "false" || text == "off" || text == "0") {
        out = false;
        return true;
    }
    return false;
}

bool convertElement(const std::string& text, std::string& out)
{
    out = text;
    return true;
}

template <class Q>
std::enable_if_t<std::is_base_of<DimensionedNumber, Q>::value, bool> convertElement(const std::string& text, Q& out)
{
    return convert(text, out);
}

// The zero of an element type: a quantity is 0 in its SI unit.
template <class T>
T zero()
{
    if constexpr (std::is_base_of<DimensionedNumber, T>::value)
        return T(0.0);
    else
        return T{};
}

// Numbers and quantities must be finite, in the unit written and in SI units. NaN is the
// "not given" of a field whose default is NaN (the setup writer writes it so): such a value
// reads as the default.
template <class E>
bool notANumber(const E& x)
{
    if constexpr (std::is_base_of<DimensionedNumber, E>::value)
        return std::isnan(x.value());
    else if constexpr (std::is_same<E, double>::value)
        return std::isnan(x);
    else
        return false;
}

template <class E>
bool finite(const E& x)
{
    if constexpr (std::is_base_of<DimensionedNumber, E>::value)
        return std::isfinite(x.value()) && (x.fractional() || std::isfinite(x.valueSI()));
    else if constexpr (std::is_same<E, double>::value)
        return std::isfinite(x);
    else
        return true;
}

enum class Check { Converted, Failed, NotFinite };

// Converts text into out; a value that is not finite becomes the default component def.
template <class E>
Check convertChecked(const std::string& text, E& out, const E& def)
{
    if (!convertElement(text, out)) return Check::Failed;
    if (finite(out)) return Check::Converted;
    const bool unset = notANumber(out) && notANumber(def);
    out = def;
    return unset ? Check::Converted : Check::NotFinite;
}

// Logs the problem of a check; true when the value converted.
bool accepted(Check check, Log& log, const std::string& value, const std::string& key)
{
    if (check == Check::Failed) logConversion(log, value, key);
    if (check == Check::NotFinite) logNotFinite(log, value, key);
    return check == Check::Converted;
}

enum class Kind { Scalar, Fixed, List };

// How the values of a keyword map onto a target type: target i and default component i.
template <class T>
struct Shape
{
    static constexpr Kind kind = Kind::Scalar;
    static constexpr int size = 1;
    static T& target(T& out, int) { return out; }
    static T defaultComponent(const T& def, int i) { return i == 0 ? def : zero<T>(); }
};

template <class E, size_t N>
struct Shape<std::array<E, N>>
{
    static constexpr Kind kind = Kind::Fixed;
    static constexpr int size = static_cast<int>(N);
    static E& target(std::array<E, N>& out, int i) { return out[i]; }
    static E defaultComponent(const std::array<E, N>& def, int i) { return def[i]; }
};

template <class E>
struct Shape<std::vector<E>>
{
    static constexpr Kind kind = Kind::List;
    static constexpr int size = 0;
    static E& target(std::vector<E>& out, int i) { return out[i]; }
    static E defaultComponent(const std::vector<E>& def, int i)
    {
        return i < static_cast<int>(def.size()) ? def[i] : zero<E>();
    }
};

}  // namespace

template <class T>
void Inputfile::optional(const std::string& key, T& out, Log& log, T defaultValue)
{
    unusedKeys.erase(key);
    Values values;
    if (!resolve(key, values)) {
        out = std::move(defaultValue);
        return;
    }
    const int n = static_cast<int>(values.size());
    if constexpr (std::is_same<T, std::vector<std::array<double, 3>>>::value) {
        // One 3-vector per complete triple; a trailing incomplete triple is not read.
        out.resize(n / 3, std::array<double, 3>{0.0, 0.0, 0.0});
        for (int i = 0; i < 3 * (n / 3); ++i)
            if (!accepted(convertChecked(values[i], out[i / 3][i % 3], 0.0), log, values[i], key)) return;
    } else {
        if constexpr (Shape<T>::kind == Kind::List) out.resize(n, zero<typename T::value_type>());
        for (int i = 0; i < n; ++i) {
            if (Shape<T>::kind == Kind::Fixed && i >= Shape<T>::size) break;  // extra values are ignored
            const int t = Shape<T>::kind == Kind::Scalar ? 0 : i;
            if (!accepted(convertChecked(values[i], Shape<T>::target(out, t), Shape<T>::defaultComponent(defaultValue, t)),
                          log, values[i], key))
                return;
        }
    }
}

template <class T>
void Inputfile::required(const std::string& key, T& out, Log& log, int count, T defaultValue)
{
    unusedKeys.erase(key);
    Values values;
    if (!resolve(key, values)) {
        log.emplace_back('E', "Required keyword " + quoted(key) + " with " + std::to_string(count)
                                  + " entries is missing in the setup file.");
        out = std::move(defaultValue);
        return;
    }
    const int n = static_cast<int>(values.size());
    if (count > 0 && n != count)
        log.emplace_back('E', "Expected " + std::to_string(count) + " entries for keyword " + quoted(key)
                                  + ", found " + std::to_string(n) + ".");
    if constexpr (Shape<T>::kind == Kind::List) {
        if (count < 0) count = 0;
        out.resize(count, zero<typename T::value_type>());
    } else {
        if (count <= 0) return;  // only the keyword's presence was asked for
    }
    // A fixed array is never written beyond its last element.
    const int last = Shape<T>::kind == Kind::Fixed && count > Shape<T>::size ? Shape<T>::size : count;
    for (int i = 0; i < last; ++i) {
        auto& target = Shape<T>::target(out, Shape<T>::kind == Kind::Scalar ? 0 : i);
        const auto fallback = Shape<T>::defaultComponent(defaultValue, i);
        if (i < n && accepted(convertChecked(values[i], target, fallback), log, values[i], key)) continue;
        target = fallback;
    }
}

// The instances the setup model reads.
using Pair = std::array<double, 2>;
using Triple = std::array<double, 3>;
using IntPair = std::array<int, 2>;
using Triples = std::vector<Triple>;
#define DUVA_OPTIONAL(T) template void Inputfile::optional<T>(const std::string&, T&, Log&, T);
#define DUVA_REQUIRED(T) template void Inputfile::required<T>(const std::string&, T&, Log&, int, T);
#define DUVA_QUANTITY(Q)                                                                                       \
    DUVA_OPTIONAL(Q)                                                                                           \
    DUVA_OPTIONAL(std::vector<Q>)                                                                              \
    DUVA_REQUIRED(Q)

DUVA_QUANTITY(DimensionedTime)
DUVA_QUANTITY(DimensionedLength)
DUVA_QUANTITY(DimensionedWeight)
DUVA_QUANTITY(DimensionedTemperature)
DUVA_QUANTITY(DimensionedPressure)
DUVA_QUANTITY(DimensionedDensity)
DUVA_QUANTITY(DimensionedHeatCapacity)
DUVA_QUANTITY(DimensionedAngularVelocity)
DUVA_QUANTITY(DimensionedMassFlowRate)
DUVA_QUANTITY(DimensionedVolumetricFlowRate)
DUVA_QUANTITY(DimensionedVelocity)
DUVA_QUANTITY(DimensionedDynamicViscosity)

DUVA_OPTIONAL(bool)
DUVA_OPTIONAL(int)
DUVA_OPTIONAL(double)
DUVA_OPTIONAL(std::string)
DUVA_OPTIONAL(Pair)
DUVA_OPTIONAL(Triple)
DUVA_OPTIONAL(IntPair)
DUVA_OPTIONAL(std::vector<std::string>)
DUVA_OPTIONAL(std::vector<double>)
DUVA_OPTIONAL(std::vector<int>)
DUVA_OPTIONAL(Triples)

DUVA_REQUIRED(bool)
DUVA_REQUIRED(int)
DUVA_REQUIRED(double)
DUVA_REQUIRED(std::string)
DUVA_REQUIRED(Pair)
DUVA_REQUIRED(Triple)
DUVA_REQUIRED(IntPair)
DUVA_REQUIRED(std::vector<std::string>)
DUVA_REQUIRED(std::vector<double>)
DUVA_REQUIRED(std::vector<int>)

#undef DUVA_QUANTITY
#undef DUVA_REQUIRED
#undef DUVA_OPTIONAL

// Writable entries: every value goes through an output string stream with default settings.
namespace {
template <class T>
std::string streamed(const T& value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}
}  // namespace

Inputfile::Entry& Inputfile::Entry::operator<<(double value)
{
    values->push_back(streamed(value));
    return *this;
}
Inputfile::Entry& Inputfile::Entry::operator<<(int value)
{
    values->push_back(streamed(value));
    return *this;
}
Inputfile::Entry& Inputfile::Entry::operator<<(unsigned long long value)
{
    values->push_back(streamed(value));
    return *this;
}
Inputfile::Entry& Inputfile::Entry::operator<<(unsigned long value)
{
    values->push_back(streamed(value));
    return *this;
}
Inputfile::Entry& Inputfile::Entry::operator<<(bool value)
{
    values->push_back(value ? "1" : "0");
    return *this;
}
Inputfile::Entry& Inputfile::Entry::operator<<(const std::string& value)
{
    values->push_back(value);
    return *this;
}
Inputfile::Entry& Inputfile::Entry::operator<<(const char* value)
{
    values->push_back(value ? value : "");
    return *this;
}
Inputfile::Entry& Inputfile::Entry::operator<<(const DimensionedNumber& value)
{
    values->push_back(value.string());
    return *this;
}
Inputfile::Entry& Inputfile::Entry::operator<<(const std::vector<std::string>& list)
{
    values->insert(values->end(), list.begin(), list.end());
    return *this;
}
Inputfile::Entry& Inputfile::Entry::operator<<(std::array<double, 3> v)
{
    for (double x : v) *this << x;
    return *this;
}
Inputfile::Entry& Inputfile::Entry::ResetTokens(Entry& entry)
{
    entry.values->clear();
    return entry;
}

}  // namespace DUVA
