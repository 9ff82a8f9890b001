// Typed values into and out of the unchecked values of a proxy's properties (what the panel shows
// before Apply): scalars as element 0, 3-vectors as elements 0 to 2, quantities as their text,
// lists as line lists or comma lists in element 0 of a string property.
#ifndef NYRAProxyValues_h
#define NYRAProxyValues_h

#include "NYRAEncoding.h"

#include <vtkSMProxy.h>
#include <vtkSMUncheckedPropertyHelper.h>

#include <string>
#include <type_traits>
#include <vector>

namespace nyra
{
inline void SetProperty(vtkSMProxy* proxy, const char* name, bool value)
{
  vtkSMUncheckedPropertyHelper(proxy, name).Set(value ? 1 : 0);
}
inline void SetProperty(vtkSMProxy* proxy, const char* name, int value)
{
  vtkSMUncheckedPropertyHelper(proxy, name).Set(value);
}
inline void SetProperty(vtkSMProxy* proxy, const char* name, double value)
{
  vtkSMUncheckedPropertyHelper(proxy, name).Set(value);
}
inline void SetProperty(vtkSMProxy* proxy, const char* name, const vec3& value)
{
  vtkSMUncheckedPropertyHelper(proxy, name).Set(value.data(), 3);
}
inline void SetProperty(vtkSMProxy* proxy, const char* name, const std::string& value)
{
  vtkSMUncheckedPropertyHelper(proxy, name).Set(value.c_str());
}
inline void SetProperty(vtkSMProxy* proxy, const char* name, const char* value)
{
  vtkSMUncheckedPropertyHelper(proxy, name).Set(value);
}
// Flat and nested lists as one line list.
template <class T>
void SetProperty(vtkSMProxy* proxy, const char* name, const std::vector<T>& list)
{
  vtkSMUncheckedPropertyHelper(proxy, name).Set(serialize(list).c_str());
}
// Paired tables: the values, then the CSV names of the same shape.
template <class T>
void SetProperty(vtkSMProxy* proxy, const char* name, const std::vector<std::vector<T>>& values,
  const std::vector<std::vector<std::string>>& names)
{
  vtkSMUncheckedPropertyHelper(proxy, name).Set(serialize(values, names).c_str());
}

inline void GetProperty(vtkSMProxy* proxy, const char* name, bool& value)
{
  value = vtkSMUncheckedPropertyHelper(proxy, name).GetAsInt(0) != 0;
}
inline void GetProperty(vtkSMProxy* proxy, const char* name, int& value)
{
  value = vtkSMUncheckedPropertyHelper(proxy, name).GetAsInt(0);
}
inline void GetProperty(vtkSMProxy* proxy, const char* name, double& value)
{
  value = vtkSMUncheckedPropertyHelper(proxy, name).GetAsDouble(0);
}
inline void GetProperty(vtkSMProxy* proxy, const char* name, vec3& value)
{
  vtkSMUncheckedPropertyHelper helper(proxy, name);
  for (unsigned i = 0; i < 3; ++i)
    value[i] = helper.GetAsDouble(i);
}
inline std::string elementZero(vtkSMProxy* proxy, const char* name)
{
  vtkSMUncheckedPropertyHelper helper(proxy, name);
  const char* text = helper.GetNumberOfElements() > 0 ? helper.GetAsString(0) : nullptr;
  return text ? text : "";
}
inline void GetProperty(vtkSMProxy* proxy, const char* name, std::string& value)
{
  value = elementZero(proxy, name);
}
// Decoding errors of the line list reach the caller.
template <class T>
void GetProperty(vtkSMProxy* proxy, const char* name, std::vector<T>& list)
{
  deserialize(elementZero(proxy, name), list);
}
template <class T>
void GetProperty(vtkSMProxy* proxy, const char* name, std::vector<std::vector<T>>& values,
  std::vector<std::vector<std::string>>& names)
{
  deserialize(elementZero(proxy, name), values, names);
}

template <class Q>
void SetQuantity(vtkSMProxy* proxy, const char* name, const Q& quantity)
{
  vtkSMUncheckedPropertyHelper(proxy, name).Set(quantity.string().c_str());
}
// Re-parses element 0 with the quantity's own unit table; the validity is not looked at.
template <class Q>
void GetQuantity(vtkSMProxy* proxy, const char* name, Q& quantity)
{
  quantity.reset(elementZero(proxy, name));
}

template <class T>
void SetSimpleVec(vtkSMProxy* proxy, const char* name, const std::vector<T>& list)
{
  vtkSMUncheckedPropertyHelper(proxy, name).Set(simplevec(list, -1, "", "", ",").c_str());
}
inline void GetSimpleVec(vtkSMProxy* proxy, const char* name, std::vector<std::string>& list)
{
  convert(elementZero(proxy, name), list);
}
}

#endif
