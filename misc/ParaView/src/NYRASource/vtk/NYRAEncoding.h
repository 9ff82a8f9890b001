// Text forms in which structured setup values travel in string properties: line lists (a count
// line, then one element per line, nested lists in full one after the other) and comma lists.
// Numbers keep six significant digits, whatever the locale.
#ifndef NYRAEncoding_h
#define NYRAEncoding_h

#include "quantities/DimensionedNumber.hpp"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <locale>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace nyra
{
using vec3 = std::array<double, 3>;

// Pieces of text between delimiters; empty pieces kept, a trailing delimiter adds none.
std::vector<std::string> tokenize(const std::string& text, char delimiter);
// White space trimmed at both ends, inner runs made one blank.
std::string clean_wcs(const std::string& text);
// Rows split at ";", cells at " ".
std::vector<std::vector<std::string>> double_array_deserialize(const std::string& text);

inline std::string formatDouble(double v)
{
  std::ostringstream os;
  os.imbue(std::locale::classic());
  os << v;
  return os.str();
}

template <class T>
std::string tostring(T value)
{
  if constexpr (std::is_floating_point<T>::value)
    return formatDouble(value);
  else
    return std::to_string(value);
}

inline std::string elementText(int v) { return std::to_string(v); }
inline std::string elementText(unsigned v) { return std::to_string(v); }
inline std::string elementText(double v) { return formatDouble(v); }
inline std::string elementText(const std::string& v) { return v; }
inline std::string elementText(const vec3& v)
{
  return formatDouble(v[0]) + "," + formatDouble(v[1]) + "," + formatDouble(v[2]);
}
inline std::string elementText(const DimensionedNumber& q) { return q.string(); }

// open, the first n elements (all when n < 0) joined by separator, close.
template <class T>
std::string simplevec(const std::vector<T>& list, int n, const std::string& open, const std::string& close,
  const std::string& separator)
{
  const size_t count = n < 0 ? list.size() : static_cast<size_t>(n);
  std::string out = open;
  for (size_t i = 0; i < count; ++i)
  {
    if (i)
      out += separator;
    out += elementText(list[i]);
  }
  return out + close;
}

// Comma list into texts, doubles or ints; false at the first number piece not read to its end.
bool convert(const std::string& text, std::vector<std::string>& out);
bool convert(const std::string& text, std::vector<double>& out);
bool convert(const std::string& text, std::vector<int>& out);

namespace detail
{
// The count of a line list: as std::stoi reads it; a negative count is a length error.
inline int countOf(const std::string& line)
{
  const int n = std::stoi(line);
  if (n < 0)
    throw std::length_error("negative count in a line list: " + line);
  return n;
}

inline void readElement(const std::string& line, int& v)
{
  v = static_cast<int>(std::strtol(line.c_str(), nullptr, 10));
}
inline void readElement(const std::string& line, unsigned& v)
{
  v = static_cast<unsigned>(std::strtoul(line.c_str(), nullptr, 10));
}
inline void readElement(const std::string& line, double& v)
{
  std::istringstream is(line);
  is.imbue(std::locale::classic());
  double d = 0;
  if (!(is >> d))
    d = 0;
  v = d;
}
inline void readElement(const std::string& line, std::string& v) { v = line; }
inline void readElement(const std::string& line, vec3& v)
{
  std::vector<double> values;
  if (convert(line, values) && values.size() == 3)
    v = { values[0], values[1], values[2] };
}
template <class Q>
typename std::enable_if<std::is_base_of<DimensionedNumber, Q>::value>::type readElement(
  const std::string& line, Q& q)
{
  q = Q(line);
}

template <class T>
T zero()
{
  if constexpr (std::is_base_of<DimensionedNumber, T>::value)
    return T(0.0);
  else
    return T{};
}

template <class T>
struct IsVector : std::false_type
{
};
template <class T>
struct IsVector<std::vector<T>> : std::true_type
{
};
}

template <class T>
void serializeNDArray(std::ostream& os, const std::vector<T>& list)
{
  os << list.size() << '\n';
  for (const T& element : list)
  {
    if constexpr (detail::IsVector<T>::value)
      serializeNDArray(os, element);
    else
      os << elementText(element) << '\n';
  }
}

template <class T>
std::string serialize(const std::vector<T>& list)
{
  std::ostringstream os;
  serializeNDArray(os, list);
  return os.str();
}

template <class T, class U>
std::string serialize(const std::vector<T>& values, const std::vector<U>& names)
{
  std::ostringstream os;
  serializeNDArray(os, values);
  serializeNDArray(os, names);
  return os.str();
}

// One line list from the stream into list. An exhausted stream leaves list as it was.
template <class T>
void deserializeNDArray(std::istream& is, std::vector<T>& list)
{
  std::string line;
  if (!std::getline(is, line))
    return;
  const int n = detail::countOf(line);
  list.resize(static_cast<size_t>(n), detail::zero<T>());
  for (int i = 0; i < n; ++i)
  {
    if constexpr (detail::IsVector<T>::value)
    {
      deserializeNDArray(is, list[i]);
    }
    else
    {
      if (!std::getline(is, line))
        return;
      detail::readElement(line, list[i]);
    }
  }
}

template <class T>
void deserialize(const std::string& text, std::vector<T>& first)
{
  std::istringstream is(text);
  deserializeNDArray(is, first);
}

template <class T, class U>
void deserialize(const std::string& text, std::vector<T>& first, std::vector<U>& second)
{
  std::istringstream is(text);
  deserializeNDArray(is, first);
  deserializeNDArray(is, second);
}
}

#endif
