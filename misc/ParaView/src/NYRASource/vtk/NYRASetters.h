// The setter families of the setup source and its records: each stores a pushed value into one
// field of the setup model and returns true only when the field changed. A text that does not
// decode leaves the field as it was; error is set when the text is refused with a reason.
#ifndef NYRASetters_h
#define NYRASetters_h

#include "NYRAEncoding.h"
#include "vtkNYRASourceModule.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

namespace nyra
{
// Texts go into setup text between double quotes, one keyword per line.
inline bool carriable(const char* v, bool name, std::string& error)
{
  for (const char* c = v; *c; ++c)
  {
    if (*c == '"' || *c == '\r' || *c == '\n' || (name && *c == ','))
    {
      error = std::string("the text \"") + v + "\" holds a character a setup file cannot carry (" +
        (*c == '"' ? "double quote" : *c == ',' ? "comma in a name" : "line end") + ")";
      return false;
    }
  }
  return true;
}

template <class T, class V>
bool setNumber(T& field, V v)
{
  if (!(field != static_cast<T>(v)) && !(v != v))
    return false;
  field = static_cast<T>(v);
  return true;
}

// Flags: the given integer against the stored 0 or 1; any nonzero stores 1.
template <class T>
bool setSwitch(T& field, int v)
{
  if (v == (field ? 1 : 0))
    return false;
  field = v != 0;
  return true;
}

inline bool setTriple(std::array<double, 3>& field, double x, double y, double z)
{
  if (!(field[0] != x || field[1] != y || field[2] != z))
    return false;
  field = { x, y, z };
  return true;
}

inline bool setPair(std::array<double, 2>& field, double a, double b)
{
  if (!(field[0] != a || field[1] != b))
    return false;
  field = { a, b };
  return true;
}

inline bool setText(std::string& field, const char* v, std::string& error, bool name = false)
{
  if (!v || field == v)
    return false;
  if (!carriable(v, name, error))
    return false;
  field = v;
  return true;
}

// A quantity text of the field's kind; an invalid one is ignored.
template <class Q>
bool setQuantity(Q& field, const char* v)
{
  if (!v)
    return false;
  Q q{ std::string(v) };
  if (!q.valid())
    return false;
  if (q.value() == field.value() && q.refValue() == field.refValue() && q.unit() == field.unit())
    return false;
  field = q;
  return true;
}

// Decodes a line list (or a paired table) into a copy; a decoding error leaves the field.
template <class T>
bool decodeInto(const char* v, std::vector<T>& out, const std::vector<T>& current, std::string& error)
{
  (void)current;
  out.clear();
  try
  {
    deserialize(std::string(v), out);
  }
  catch (const std::exception& e)
  {
    error = std::string("the text does not decode as a list (") + e.what() + ")";
    return false;
  }
  return true;
}

template <class T>
bool sameList(const std::vector<T>& a, const std::vector<T>& b)
{
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i])
      return false;
  return true;
}

// Quantities compared by value, reference value and unit.
template <class Q>
bool sameQuantity(const Q& a, const Q& b)
{
  return a.value() == b.value() && a.refValue() == b.refValue() && a.unit() == b.unit();
}

template <class T>
bool sameCell(const T& a, const T& b)
{
  if constexpr (std::is_base_of<DimensionedNumber, T>::value)
    return sameQuantity(a, b);
  else
    return !(a != b);
}

template <class T>
bool sameTable(const std::vector<std::vector<T>>& a, const std::vector<std::vector<T>>& b)
{
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
  {
    if (a[i].size() != b[i].size())
      return false;
    for (size_t j = 0; j < a[i].size(); ++j)
      if (!sameCell(a[i][j], b[i][j]))
        return false;
  }
  return true;
}

// Counted one-dimensional form (ints, doubles, texts).
template <class T>
bool setCounted(std::vector<T>& field, const char* v, std::string& error)
{
  if (!v)
    return false;
  std::vector<T> decoded;
  if (!decodeInto(v, decoded, field, error))
    return false;
  if (sameList(decoded, field))
    return false;
  field.swap(decoded);
  return true;
}

// Counted two-dimensional form.
template <class T>
bool setNested(std::vector<std::vector<T>>& field, const char* v, std::string& error)
{
  if (!v)
    return false;
  std::vector<std::vector<T>> decoded;
  if (!decodeInto(v, decoded, field, error))
    return false;
  if (sameTable(decoded, field))
    return false;
  field.swap(decoded);
  return true;
}

// Time tables compared by their values in seconds.
inline bool setNestedTimes(std::vector<std::vector<DimensionedTime>>& field, const char* v, std::string& error)
{
  if (!v)
    return false;
  std::vector<std::vector<DimensionedTime>> decoded;
  if (!decodeInto(v, decoded, field, error))
    return false;
  bool same = decoded.size() == field.size();
  for (size_t i = 0; same && i < decoded.size(); ++i)
  {
    same = decoded[i].size() == field[i].size();
    for (size_t j = 0; same && j < decoded[i].size(); ++j)
      same = decoded[i][j].valueSI() == field[i][j].valueSI();
  }
  if (same)
    return false;
  field.swap(decoded);
  return true;
}

// Angular velocities compared by their values in rad/s; an equal list keeps its units.
inline bool setSpeeds(std::vector<DimensionedAngularVelocity>& field, const char* v, std::string& error)
{
  if (!v)
    return false;
  std::vector<DimensionedAngularVelocity> decoded;
  if (!decodeInto(v, decoded, field, error))
    return false;
  bool same = decoded.size() == field.size();
  for (size_t i = 0; same && i < decoded.size(); ++i)
    same = decoded[i].valueSI() == field[i].valueSI();
  if (same)
    return false;
  field.swap(decoded);
  return true;
}

// Paired table: values per speedline and point, then the CSV names of the same shape.
template <class T>
bool setPaired(std::vector<std::vector<T>>& values, std::vector<std::vector<std::string>>& names, const char* v,
  std::string& error)
{
  if (!v)
    return false;
  std::vector<std::vector<T>> decodedValues;
  std::vector<std::vector<std::string>> decodedNames;
  try
  {
    deserialize(std::string(v), decodedValues, decodedNames);
  }
  catch (const std::exception& e)
  {
    error = std::string("the text does not decode as a table (") + e.what() + ")";
    return false;
  }
  // Values without names (or no speedline at all) leave the record as it was.
  if (decodedValues.empty() || decodedNames.empty())
    return false;
  for (const auto& row : decodedNames)
    for (const std::string& name : row)
      if (!carriable(name.c_str(), false, error))
        return false;
  if (sameTable(decodedValues, values) && sameTable(decodedNames, names))
    return false;
  values.swap(decodedValues);
  names.swap(decodedNames);
  return true;
}

// Comma lists of numbers: any piece that is not a number leaves the field.
template <class T>
bool setCommaNumbers(std::vector<T>& field, const char* v)
{
  if (!v)
    return false;
  std::vector<T> decoded;
  if (!convert(std::string(v), decoded))
    return false;
  if (sameList(decoded, field))
    return false;
  field.swap(decoded);
  return true;
}

// Comma list of texts; the empty text, or the placeholder of the default selection, empties it.
inline bool setSelection(
  std::vector<std::string>& field, const char* v, const char* placeholder, std::string& error)
{
  if (!v)
    return false;
  std::vector<std::string> decoded;
  if (*v && !(placeholder && std::string(v) == placeholder))
  {
    if (!carriable(v, false, error))
      return false;
    convert(std::string(v), decoded);
  }
  if (decoded == field)
    return false;
  field.swap(decoded);
  return true;
}

// Layers "thickness:conductivity" as a line list; an unreadable entry empties both lists, so
// they hold the layers after the last unreadable one.
VTKNYRASOURCE_EXPORT bool setWallLayers(
  std::vector<double>& thicknesses, std::vector<double>& conductivities, const char* v, std::string& error);

// One value into the turbulence and the temperature setting of the same kind.
inline bool setPair(double& turbulence, double& temperature, double v)
{
  if (!(turbulence != v) && !(temperature != v))
    return false;
  turbulence = v;
  temperature = v;
  return true;
}

// A panel label of the blade-to-blade field table stores its field name; other texts are ignored.
VTKNYRASOURCE_EXPORT bool setFieldLabel(std::string& field, const char* v);

// Hook names joined by commas into the bit mask of their execution points.
VTKNYRASOURCE_EXPORT bool setExecutionPoints(int& field, const char* v);
}

// In a member setter of a vtkObject: stores through call (which may set error_), marks the
// object modified on a change and reports a refused text as a VTK error naming the property.
#define NYRA_SET(property, call)                                                                   \
  do                                                                                               \
  {                                                                                                \
    std::string error_;                                                                            \
    if (call)                                                                                      \
      this->Modified();                                                                            \
    else if (!error_.empty())                                                                      \
      vtkErrorMacro(<< property << ": " << error_ << "; the value stays as it was");               \
  } while (0)

#endif
