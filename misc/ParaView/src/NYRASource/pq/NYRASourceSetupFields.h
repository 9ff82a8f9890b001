// Moving single properties between a setup-source proxy (unchecked values) and the setup model
// field that the property's server-side setter writes. push writes the property, pull reads it;
// both do nothing for a property the proxy lacks. Pull lets a line list that does not decode throw.
#ifndef NYRASourceSetupFields_h
#define NYRASourceSetupFields_h

#include "NYRASourceClientModule.h"

#include "NYRADefaults.h"
#include "NYRAProxyValues.h"
#include "setup/NYRAFile.hpp"

#include <vtkSMProxy.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

namespace nyra
{
namespace bridge
{
// Every helper below calls this first, so a null proxy or an unknown property name ends as a quiet
// no-op. A pull that stops here leaves the model field at its previous value.
inline bool has(vtkSMProxy* p, const char* n)
{
  return p && p->GetProperty(n);
}

template <class I, class F>
void pushNumber(vtkSMProxy* p, const char* n, const F& field)
{
  if (has(p, n))
    SetProperty(p, n, static_cast<I>(field));
}
template <class I, class F>
void pullNumber(vtkSMProxy* p, const char* n, F& field)
{
  if (!has(p, n))
    return;
  // Value-initialised, so the field receives zero rather than garbage should the read leave v
  // alone.
  I v{};
  GetProperty(p, n, v);
  field = static_cast<F>(v);
}

// F can be any type that tests as a condition, and the property only ever receives 1 or 0.
template <class F>
void pushSwitch(vtkSMProxy* p, const char* n, const F& field)
{
  if (has(p, n))
    SetProperty(p, n, field ? 1 : 0);
}
template <class F>
void pullSwitch(vtkSMProxy* p, const char* n, F& field)
{
  if (!has(p, n))
    return;
  int v = 0;
  GetProperty(p, n, v);
  // Any nonzero element counts as on, so 2 or -1 pulls as true and would be pushed back as 1.
  field = static_cast<F>(v != 0);
}

inline void pushTriple(vtkSMProxy* p, const char* n, const vec3& field)
{
  if (has(p, n))
    SetProperty(p, n, field);
}
inline void pullTriple(vtkSMProxy* p, const char* n, vec3& field)
{
  if (has(p, n))
    GetProperty(p, n, field);
}

inline void pushPair(vtkSMProxy* p, const char* n, const std::array<double, 2>& field)
{
  // Goes straight to the unchecked helper, with the array's length given as the count, so both
  // elements are set in one call.
  if (has(p, n))
    vtkSMUncheckedPropertyHelper(p, n).Set(field.data(), 2);
}
inline void pullPair(vtkSMProxy* p, const char* n, std::array<double, 2>& field)
{
  if (!has(p, n))
    return;
  vtkSMUncheckedPropertyHelper helper(p, n);
  field = { helper.GetAsDouble(0), helper.GetAsDouble(1) };
}

inline void pushText(vtkSMProxy* p, const char* n, const std::string& field)
{
  if (has(p, n))
    SetProperty(p, n, field);
}
inline void pullText(vtkSMProxy* p, const char* n, std::string& field)
{
  if (has(p, n))
    GetProperty(p, n, field);
}

template <class Q>
void pushQuantity(vtkSMProxy* p, const char* n, const Q& field)
{
  if (has(p, n))
    SetQuantity(p, n, field);
}
template <class Q>
void pullQuantity(vtkSMProxy* p, const char* n, Q& field)
{
  if (has(p, n))
    GetQuantity(p, n, field);
}

template <class T>
void pushComma(vtkSMProxy* p, const char* n, const std::vector<T>& field)
{
  if (has(p, n))
    SetSimpleVec(p, n, field);
}
// Numbers that do not convert completely keep those before the bad piece.
template <class T>
void pullComma(vtkSMProxy* p, const char* n, std::vector<T>& field)
{
  if (!has(p, n))
    return;
  // Emptied only after the presence check, so a missing property keeps the old list, while a
  // present one leaves no old entries behind when its text converts to few numbers or none.
  field.clear();
  convert(elementZero(p, n), field);
}

template <class T>
void pushLines(vtkSMProxy* p, const char* n, const std::vector<T>& field)
{
  if (has(p, n))
    SetProperty(p, n, field);
}
template <class T>
void pullLines(vtkSMProxy* p, const char* n, std::vector<T>& field)
{
  if (has(p, n))
    GetProperty(p, n, field);
}

// Two nested lists share one property, so values and names have to be pushed and pulled together.
template <class T>
void pushPaired(vtkSMProxy* p, const char* n, const std::vector<std::vector<T>>& values,
  const std::vector<std::vector<std::string>>& names)
{
  if (has(p, n))
    SetProperty(p, n, values, names);
}
template <class T>
void pullPaired(vtkSMProxy* p, const char* n, std::vector<std::vector<T>>& values,
  std::vector<std::vector<std::string>>& names)
{
  if (has(p, n))
    GetProperty(p, n, values, names);
}

// An empty selection travels as the placeholder of the default selection.
inline void pushSelection(vtkSMProxy* p, const char* n, const std::vector<std::string>& field, const char* placeholder)
{
  if (!has(p, n))
    return;
  if (field.empty())
    SetProperty(p, n, std::string(placeholder));
  else
    SetSimpleVec(p, n, field);
}
inline void pullSelection(vtkSMProxy* p, const char* n, std::vector<std::string>& field, const char* placeholder)
{
  if (!has(p, n))
    return;
  // Decoded into a local list and swapped in at the end, so field stays as it was if convert
  // throws.
  std::vector<std::string> list;
  const std::string text = elementZero(p, n);
  if (!text.empty())
    convert(text, list);
  // The placeholder wins over everything beside it: a list of "a" and the placeholder pulls as
  // empty, not as "a". A real entry must therefore never equal the placeholder, which must also be
  // a non-null string.
  if (std::find(list.begin(), list.end(), std::string(placeholder)) != list.end())
    list.clear();
  field.swap(list);
}

inline void pushFieldLabel(vtkSMProxy* p, const char* n, const std::string& field)
{
  if (has(p, n))
    SetProperty(p, n, NYRASourceSetup::FieldLabel(field));
}
inline void pullFieldLabel(vtkSMProxy* p, const char* n, std::string& field)
{
  if (!has(p, n))
    return;
  const std::string label = elementZero(p, n);
  // A label without a known field name is kept as the name itself, so text that FieldName rejects
  // is not lost.
  if (!NYRASourceSetup::FieldName(label, field))
    field = label;
}

// Turns the mask into a list of names in table order. With table entries for bits 1 and 4, a mask
// of 5 sends both names and a mask of 4 only the second. Bits without a table entry are not sent,
// so they do not survive a push and pull.
inline void pushExecutionPoints(vtkSMProxy* p, const char* n, int mask)
{
  if (!has(p, n))
    return;
  std::vector<std::string> names;
  for (const auto& location : DUVA::NYRAFile::UDFLocations)
    if (mask & location.first)
      names.push_back(location.second);
  SetSimpleVec(p, n, names);
}
inline void pullExecutionPoints(vtkSMProxy* p, const char* n, int& mask)
{
  if (!has(p, n))
    return;
  std::vector<std::string> names;
  convert(elementZero(p, n), names);
  // Rebuilt from zero, so locations missing from the list are switched off. Names that match no
  // table entry are ignored, and a repeated name sets its bit once.
  mask = 0;
  for (const auto& location : DUVA::NYRAFile::UDFLocations)
    if (std::find(names.begin(), names.end(), location.second) != names.end())
      mask |= location.first;
}

// The temperature tolerance travels; reading it back sets the turbulence tolerance as well.
inline void pushTurbulenceTemperature(vtkSMProxy* p, const char* n, double, double temperature)
{
  // The turbulence argument is unnamed because it is not sent. Pushing 0.01 and 0.05 and pulling
  // again gives 0.05 for both.
  pushNumber<double>(p, n, temperature);
}
inline void pullTurbulenceTemperature(vtkSMProxy* p, const char* n, double& turbulence, double& temperature)
{
  // pullNumber makes the same check but returns nothing to tell. Without this one, a missing
  // property would still overwrite turbulence with the old temperature.
  if (!has(p, n))
    return;
  pullNumber<double>(p, n, temperature);
  turbulence = temperature;
}

// One property carries both lists, so they are passed as a pair. Unlike the inline helpers above,
// these two are only declared here and exported from the module.
NYRASOURCECLIENT_EXPORT void pushWallLayers(
  vtkSMProxy* p, const char* n, const std::vector<double>& thicknesses, const std::vector<double>& conductivities);
NYRASOURCECLIENT_EXPORT void pullWallLayers(
  vtkSMProxy* p, const char* n, std::vector<double>& thicknesses, std::vector<double>& conductivities);

// Generated (NYRASourceSetupFields.cxx): true when the property is one of the proxy kind's own.
#define NYRA_BRIDGE_KIND(Model)                                                                    \
  NYRASOURCECLIENT_EXPORT bool push(vtkSMProxy* p, const char* n, const Model& r);                 \
  NYRASOURCECLIENT_EXPORT bool pull(vtkSMProxy* p, const char* n, Model& r);
// Each line declares a push and pull overload pair, and the static type of the model argument
// selects which pair runs. A new model type needs a line here and matching definitions. The macro
// supplies its own semicolons, and is undefined afterwards so that it does not leak into including
// files.
NYRA_BRIDGE_KIND(DUVA::NYRAFile)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::ReferenceFrame)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::Component::Patch)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::STLManipulationParameters)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::CastellatedMeshParameters)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::PassiveScalar)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::SnapMeshParameters)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::LayerMeshParameters)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::MeshQualityParameters)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::Component)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::Component::RefinementRegion)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::InletBoundaryCondition)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::OutletBoundaryCondition)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::WallBoundaryCondition)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::InterfaceCondition)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::InitialCondition)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::UserDefinedFunction)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::EfficiencyProbe)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::ForcesProbe)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::AdditionalDataFile)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::BladeToBladeView)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::CircMean)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::SurfaceSample)
NYRA_BRIDGE_KIND(DUVA::NYRAFile::Probe)
#undef NYRA_BRIDGE_KIND
}
}

#endif
