// The setup bridge: push and pull between the setup model and the setup source proxy.
#include "NYRADefaults.h"

#include "NYRASourcePropertyLookup.h"
#include "NYRASourceSetupFields.h"
#include "os/Files.hpp"

#include <vtkSMPropertyIterator.h>
#include <vtkSMProxy.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMSessionProxyManager.h>
#include <vtkSMUncheckedPropertyHelper.h>
#include <vtkSmartPointer.h>

#include <cstdlib>
#include <exception>
#include <sstream>
#include <stdexcept>

using namespace nyra::bridge;

namespace
{
// A pull that cannot go on: the property whose text did not decode.
struct PullError : std::runtime_error
{
  using std::runtime_error::runtime_error;
};

// Counterpart of G, so that setters and getters name their properties in the same form. It adds no
// error handling: an exception from push leaves the setter that called it.
template <class R>
void P(vtkSMProxy* proxy, const char* name, const R& record)
{
  push(proxy, name, record);
}

// Turns a standard exception from pull into a PullError that names the property and the proxy.
// pullInto catches PullError only, so a property read with a plain pull would let its decoding
// error escape to the caller.
template <class R>
void G(vtkSMProxy* proxy, const char* name, R& record)
{
  try
  {
    pull(proxy, name, record);
  }
  catch (const std::exception& e)
  {
    // Adding a null C string to a std::string is undefined, so a missing proxy or XML name becomes
    // an empty label.
    const char* label = proxy && proxy->GetXMLName() ? proxy->GetXMLName() : "";
    throw PullError(std::string("Property ") + name + " of " + label + " does not decode: " + e.what());
  }
}

// Every property the record's proxy kind transfers, in proxy order.
template <class R>
void pushAll(vtkSMProxy* proxy, const R& record)
{
  // NewPropertyIterator hands over a reference the caller owns. Take adopts it without adding
  // another, so the iterator is released at the end of the scope, also when push throws.
  auto it = vtkSmartPointer<vtkSMPropertyIterator>::Take(proxy->NewPropertyIterator());
  for (it->Begin(); !it->IsAtEnd(); it->Next())
    push(proxy, it->GetKey(), record);
}
// Reads through G, so a value that does not decode is reported with its property key. The record
// is filled one property at a time: after a failure, those read earlier keep their new values.
template <class R>
void pullAll(vtkSMProxy* proxy, R& record)
{
  auto it = vtkSmartPointer<vtkSMPropertyIterator>::Take(proxy->NewPropertyIterator());
  for (it->Begin(); !it->IsAtEnd(); it->Next())
    G(proxy, it->GetKey(), record);
}

// Gives null for a null proxy, an absent property and a property that is not a proxy list alike,
// so one test at the caller covers all three.
vtkSMProxyProperty* listOf(vtkSMProxy* proxy, const char* name)
{
  return proxy ? vtkSMProxyProperty::SafeDownCast(proxy->GetProperty(name)) : nullptr;
}

// An index past the end gives null, as does a missing list: with two proxies in the list, i = 2
// yields null. The push and pull loops rely on this to skip model records that have no proxy.
vtkSMProxy* entry(vtkSMProxy* proxy, const char* list, size_t i)
{
  vtkSMProxyProperty* property = listOf(proxy, list);
  return property && i < property->GetNumberOfProxies() ? property->GetProxy(static_cast<unsigned int>(i)) : nullptr;
}

// Writes the unchecked value, which stays pending until the panel is applied. A property the proxy
// lacks is skipped.
void setInt(vtkSMProxy* proxy, const char* name, int value)
{
  if (has(proxy, name))
    vtkSMUncheckedPropertyHelper(proxy, name).Set(value);
}

// Reads the pending value, so edits not yet applied count. The fallback decides what a missing
// property means: callers pass the model's present count to keep it, or -1 for PatchType to have
// the patch left out.
int getInt(vtkSMProxy* proxy, const char* name, int fallback = 0)
{
  return has(proxy, name) ? vtkSMUncheckedPropertyHelper(proxy, name).GetAsInt(0) : fallback;
}

std::string getText(vtkSMProxy* proxy, const char* name)
{
  return has(proxy, name) ? nyra::elementZero(proxy, name) : std::string();
}

// dir joined with a relative path; absolute paths and an empty dir leave it as it is.
std::string absolute(const std::string& dir, const std::string& path)
{
  if (dir.empty() || path.empty() || os::is_absolute(path))
    return path;
  // Both separators are accepted at the end of dir so that none is doubled: "/case" and "/case/"
  // with "geo/a.stl" both give "/case/geo/a.stl".
  if (dir.back() == '/' || dir.back() == '\\')
    return dir + path;
  return dir + "/" + path;
}

// The unit name of a quantity: empty for a relative quantity.
std::string unitName(const DimensionedNumber& q)
{
  return q.unit() < 0 ? std::string() : q.strUnit();
}

// A negative count is taken as zero, because the cast to size_t would otherwise turn -1 into an
// enormous length. Elements that already exist keep their values; a longer list gains
// default-constructed ones at its end.
template <class T>
void resize(std::vector<T>& list, int n)
{
  list.resize(n < 0 ? 0 : static_cast<size_t>(n));
}

// A rebuilt list: the list property emptied and one new registered record per model record.
template <class R>
void rebuild(vtkSMProxy* source, vtkSMSessionProxyManager* pxm, const char* listName, const char* recordName,
  const std::vector<R>& records, void (*write)(vtkSMProxy*, const R&))
{
  vtkSMProxyProperty* list = listOf(source, listName);
  // Tested before the list is emptied, so without the list property or the proxy manager the
  // source keeps its present records.
  if (!list || !pxm)
    return;
  list->RemoveAllProxies();
  for (const R& record : records)
  {
    vtkSmartPointer<vtkSMProxy> proxy;
    // NewProxy returns a reference the caller owns, which TakeReference adopts. When no proxy can
    // be made for the record name, the record is skipped and the list ends up shorter than the
    // model's.
    proxy.TakeReference(pxm->NewProxy("utilities", recordName));
    if (!proxy)
      continue;
    pxm->RegisterProxy("utilities", recordName, proxy);
    // The values go in before the proxy joins the list, so whoever reacts to the list's change
    // finds a filled record.
    write(proxy, record);
    list->AddProxy(proxy);
  }
}

// Makes the model list as long as the proxy list, with equal indices on both sides. A missing list
// property leaves the records alone, while an empty list empties them; a null entry keeps its
// place but is not read.
template <class R>
void readBack(vtkSMProxy* source, const char* listName, std::vector<R>& records)
{
  vtkSMProxyProperty* list = listOf(source, listName);
  if (!list)
    return;
  records.resize(list->GetNumberOfProxies());
  for (unsigned int i = 0; i < list->GetNumberOfProxies(); ++i)
    if (vtkSMProxy* proxy = list->GetProxy(i))
      pullAll(proxy, records[i]);
}

// Tells which turbulence fields go with a model: "RNGkEpsilon" sets k and epsilon, "kOmegaSST"
// sets k and omega. The flags are cleared first, so "laminar" or an unknown name leaves them all
// false. Epsilon and omega occur only together with k, which is why the result tests just k and
// nuTilda.
bool modelQuantitiesOf(const std::string& model, bool& k, bool& epsilon, bool& omega, bool& nuTilda)
{
  k = epsilon = omega = nuTilda = false;
  if (model == "kEpsilon" || model == "realizableKE" || model == "RNGkEpsilon")
    k = epsilon = true;
  else if (model == "kOmegaSST")
    k = omega = true;
  else if (model == "SpalartAllmaras" || model == "SpalartAllmarasDDES")
    nuTilda = true;
  return k || nuTilda;
}
}

namespace nyra
{
namespace bridge
{
// Writes one text per layer, the thickness before the colon and the conductivity after it. The
// thicknesses decide the number of entries: with three of them and two conductivities, the third
// entry gets conductivity 0, and surplus conductivities are dropped.
void pushWallLayers(
  vtkSMProxy* p, const char* n, const std::vector<double>& thicknesses, const std::vector<double>& conductivities)
{
  if (!has(p, n))
    return;
  std::vector<std::string> entries;
  for (size_t i = 0; i < thicknesses.size(); ++i)
    entries.push_back(formatDouble(thicknesses[i]) + ":" +
      formatDouble(i < conductivities.size() ? conductivities[i] : 0.0));
  SetProperty(p, n, entries);
}

void pullWallLayers(vtkSMProxy* p, const char* n, std::vector<double>& thicknesses, std::vector<double>& conductivities)
{
  // An absent property leaves both lists as they were, whereas one that is present without entries
  // empties them.
  if (!has(p, n))
    return;
  std::vector<std::string> entries;
  GetProperty(p, n, entries);
  // Both lists are emptied together and then grow in pairs, so they have equal length and one
  // index means the same layer in each.
  thicknesses.clear();
  conductivities.clear();
  for (const std::string& text : entries)
  {
    const size_t colon = text.find(':');
    const std::string first = text.substr(0, colon);
    const std::string second = colon == std::string::npos ? first : text.substr(colon + 1);
    char* end1 = nullptr;
    char* end2 = nullptr;
    const double t = std::strtod(first.c_str(), &end1);
    const double k = std::strtod(second.c_str(), &end2);
    // strtod leaves its end pointer at the start of the text when it finds no number. Its result
    // alone would not do, since 0 is also a valid value.
    if (end1 == first.c_str() || end2 == second.c_str())
    {
      thicknesses.clear();
      conductivities.clear();
      continue;
    }
    thicknesses.push_back(t);
    conductivities.push_back(k);
  }
}
}
}

NYRASourceSetup::~NYRASourceSetup() = default;

// ---------------------------------------------------------------- push
void NYRASourceSetup::setEquationOfState(vtkSMProxy* s)
{
  P(s, "EquationOfState", *this);
  // The coefficient belongs to this equation of state only. For another one nothing is written,
  // and the proxy keeps the value it had; the other conditional pushes below behave in the same
  // way.
  if (this->equationOfState == "Boussinesq")
    P(s, "BoussinesqBeta", *this);
}

// The density and temperature factors depend on solveEnergy, so the caller must have settled that
// flag, including the value forced by the physical model, before it gets here.
void NYRASourceSetup::setRelaxationFactors(vtkSMProxy* s)
{
  for (const char* name : { "PressureRelaxation", "VelocityRelaxation", "TurbRelaxation" })
    P(s, name, *this);
  if (this->solveEnergy)
    for (const char* name : { "RhoRelaxation", "TempRelaxation" })
      P(s, name, *this);
}

// Two independent conditions widen the set. A steady run without energy pushes six tolerances;
// energy adds the two for density; a transient run adds three final ones; and both together add
// the final density tolerance, twelve in all.
void NYRASourceSetup::setSolverTolerances(vtkSMProxy* s)
{
  for (const char* name : { "PressureAbsoluteTolerance", "VelocityAbsoluteTolerance", "TempTurbAbsoluteTolerance",
         "PressureRelativeTolerance", "VelocityRelativeTolerance", "TempTurbRelativeTolerance" })
    P(s, name, *this);
  if (this->solveEnergy)
    for (const char* name : { "DensityAbsoluteTolerance", "DensityRelativeTolerance" })
      P(s, name, *this);
  if (this->transientMode != 0)
  {
    for (const char* name :
      { "PressureFinalAbsoluteTolerance", "VelocityFinalAbsoluteTolerance", "TempTurbFinalAbsoluteTolerance" })
      P(s, name, *this);
    if (this->solveEnergy)
      P(s, "DensityFinalAbsoluteTolerance", *this);
  }
}

void NYRASourceSetup::setSolverMinMax(vtkSMProxy* s)
{
  for (const char* name : { "MinimalPressure", "MaximalPressure", "MaximalVelocity" })
    P(s, name, *this);
  if (this->solveEnergy)
    for (const char* name : { "MinimalTemperature", "MaximalTemperature", "MinimalDensity", "MaximalDensity" })
      P(s, name, *this);
}

namespace
{
// Maps a turbulence model to the names of its constants, and serves push and pull alike, so a
// constant added here travels both ways. A model without a row, such as "SpalartAllmaras",
// transfers its name but no constants. The table is built on the first call and then reused.
const std::vector<std::pair<const char*, std::vector<const char*>>>& modelConstants()
{
  static const std::vector<std::pair<const char*, std::vector<const char*>>> table = {
    { "kEpsilon", { "kEpsilon_Cmu", "kEpsilon_C1", "kEpsilon_C2", "kEpsilon_C3", "kEpsilon_sigmak",
                    "kEpsilon_sigmaEps" } },
    { "kOmegaSST", { "kOmegaSST_alphaK1", "kOmegaSST_alphaK2", "kOmegaSST_alphaOmega1", "kOmegaSST_alphaOmega2",
                     "kOmegaSST_beta1", "kOmegaSST_beta2", "kOmegaSST_betaStar", "kOmegaSST_gamma1",
                     "kOmegaSST_gamma2", "kOmegaSST_a1", "kOmegaSST_b1", "kOmegaSST_c1", "kOmegaSST_F3" } },
    { "realizableKE", { "realizableKE_A0", "realizableKE_C2", "realizableKE_sigma", "realizableKE_sigmaEp" } },
    { "RNGkEpsilon", { "RNGkEpsilon_Cmu", "RNGkEpsilon_C1", "RNGkEpsilon_C2", "RNGkEpsilon_C3",
                       "RNGkEpsilon_sigmak", "RNGkEpsilon_sigmaEps", "RNGkEpsilon_eta0", "RNGkEpsilon_beta" } },
    { "SpalartAllmarasDDES", { "LESDeltaCoeff" } },
  };
  return table;
}
}

void NYRASourceSetup::setTurbulenceModelAndParameters(vtkSMProxy* s)
{
  P(s, "TurbulenceModel", *this);
  for (const auto& model : modelConstants())
    if (this->turbulenceModel == model.first)
      for (const char* name : model.second)
        P(s, name, *this);
  // Wall treatment and roughness go with every model except "laminar", also with those that have
  // no row in the constants table.
  if (this->turbulenceModel != "laminar")
    for (const char* name : { "WallTurbulentBC", "RoughWallsKs", "RoughWallsCs" })
      P(s, name, *this);
}

// Writes the count first and then looks up each record. Records are not created here: a scalar
// with no proxy at its index is skipped.
void NYRASourceSetup::setPassiveScalars(vtkSMProxy* s)
{
  setInt(s, "NumberOfPassiveScalars", this->numberOfPassiveScalars);
  for (size_t i = 0; i < this->passiveScalars.size(); ++i)
  {
    vtkSMProxy* record = entry(s, "PassiveScalar", i);
    if (!record)
      continue;
    const PassiveScalar& scalar = this->passiveScalars[i];
    P(record, "DiffusivityType", scalar);
    P(record, "Field", scalar);
    // The diffusivity type picks the coefficients: "constant" sends D, "turbulent" sends AlphaD
    // and AlphaDt, and another type sends none of them.
    if (scalar.diffusivityType == "constant")
      P(record, "D", scalar);
    if (scalar.diffusivityType == "turbulent")
    {
      P(record, "AlphaD", scalar);
      P(record, "AlphaDt", scalar);
    }
  }
}

// The four personal and climate values are sent only while calcComfort is set; switching comfort
// off leaves the proxy's earlier values in place.
void NYRASourceSetup::setComfort(vtkSMProxy* s)
{
  P(s, "UseComfort", *this);
  if (this->calcComfort)
    for (const char* name : { "Clothing", "MetabolicRate", "ExtWork", "RelHumidity" })
      P(s, name, *this);
}

// The index is not checked, so it must be a valid position in components, and the proxy must be
// that component's own record. The count is pushed before the list is read.
void NYRASourceSetup::setRefinementRegions(vtkSMProxy* component, size_t index)
{
  const Component& c = this->components[index];
  setInt(component, "NumberOfRefinementRegions", c.numberOfRefinementRegions);
  vtkSMProxyProperty* list = listOf(component, "RefinementRegions");
  if (!list)
    return;
  // Bounded by both sides: with three regions in the model and two proxies in the list, the first
  // two are written and the third is passed over.
  for (size_t r = 0; r < c.refinementRegions.size() && r < list->GetNumberOfProxies(); ++r)
  {
    vtkSMProxy* proxy = list->GetProxy(static_cast<unsigned int>(r));
    const Component::RefinementRegion& region = c.refinementRegions[r];
    P(proxy, "RefinementRegionType", region);
    // The shape decides which dimensions travel: 1 sends the two box corners, 2 the sphere's
    // centre and radius, 3 the cylinder's end points and radius. Another type sends only its level
    // and mode.
    if (region.type == 1)
      for (const char* name : { "RefinementBoxMin", "RefinementBoxMax" })
        P(proxy, name, region);
    else if (region.type == 2)
      for (const char* name : { "RefinementSphereCentre", "RefinementSphereRadius" })
        P(proxy, name, region);
    else if (region.type == 3)
      for (const char* name : { "RefinementCylinderPoint1", "RefinementCylinderPoint2", "RefinementCylinderRadius" })
        P(proxy, name, region);
    P(proxy, "RefinementRegionLevel", region);
    P(proxy, "RefinementRegionMode", region);
  }
}

namespace
{
// Indexed directly by geometrySource, so the order is part of the meaning: 0 and 1 name properties
// fed from filePath, 2 to 4 those fed from meshPath. Source 3, for example, selects
// "ExternalFluentMesh". A new source needs its place here and in the range checks of both
// setRegionInfo and getRegionInfo.
const char* const geometryPaths[] = { "STLDirectory", "MultiSolidSTLFile", "ExternalOpenFOAMMesh",
  "ExternalFluentMesh", "ExternalCGNSMesh" };
const char* const meshingLists[] = { "STLManipulationParameters", "CastellatedMeshParameters", "SnapMeshParameters",
  "LayerMeshParameters", "MeshQualityParameters" };
}

// One index i ties together the component, its RegionInfoList record and its entries in the five
// meshing lists. The model is changed on the way: relative geometry paths are replaced by paths
// joined with dir.
void NYRASourceSetup::setRegionInfo(vtkSMProxy* s, const std::string& dir)
{
  for (size_t i = 0; i < this->components.size(); ++i)
  {
    Component& c = this->components[i];
    vtkSMProxy* record = entry(s, "RegionInfoList", i);
    // Without a record the component's own values, regions and patches are skipped, but the
    // meshing parameters further down are still pushed, since they live in separate lists of the
    // source.
    if (record)
    {
      for (const char* name : { "GeometrySource", "RegionName", "ReferenceFrame", "NumberOfPeriodicSegments",
             "BackgroundMeshSize", "EulerAlpha", "EulerBeta", "EulerGamma", "Center", "WheelDiameter",
             "BladeCapGap", "LeadingEdgeGap", "TrailingEdgeGap", "CylindricalBackgroundMesh", "AddLayers",
             "RelativeSizes", "ExpansionRatio", "Thickness", "ThicknessOf", "MinThickness" })
        P(record, name, c);
      if (c.cylindricalBackgroundMesh.cylindricalBackgroundMesh)
        for (const char* name :
          { "CylindricalBackgroundMeshRadii", "CylindricalBackgroundMeshWarp", "CylindricalBackgroundMeshGrading" })
          P(record, name, c);
      this->setRefinementRegions(record, i);
      const int source = c.geometrySource;
      // The range checks keep an unknown source from reading outside geometryPaths; such a
      // component gets no path at all.
      if (source == 0 || source == 1)
      {
        c.filePath = absolute(dir, c.filePath);
        pushText(record, geometryPaths[source], c.filePath);
      }
      else if (source >= 2 && source <= 4)
      {
        c.meshPath = absolute(dir, c.meshPath);
        pushText(record, geometryPaths[source], c.meshPath);
        P(record, "MeshRegion", c);
      }
      // Patches: the patch table creates the sub-proxies; matching ones receive the model's patch.
      record->InvokeEvent(nyra::RenewPatchRowsEvent);
      bool gap = false;
      // Patches are matched by name and not by position, so the model's order need not follow the
      // table's. Every proxy with the same name receives the values, and a model patch that
      // matches no proxy is dropped without a message.
      if (vtkSMProxyProperty* patches = listOf(record, "Patches"))
        for (const Component::Patch& patch : c.patches)
          for (unsigned int k = 0; k < patches->GetNumberOfProxies(); ++k)
          {
            vtkSMProxy* proxy = patches->GetProxy(k);
            if (!proxy || getText(proxy, "PatchName") != patch.name)
              continue;
            for (const char* name : { "PatchType", "PatchRefFrame", "PatchGroupped", "PatchMinRefinement",
                   "PatchMaxRefinement", "PatchLayers", "PatchNbrComponent", "PatchNbrPatch", "PatchMxp" })
              P(proxy, name, patch);
            // A gap level counts only above the patch's second refinement level. With that level
            // at 3, a gap level of 5 is pushed and marks the component, while 3 or less is not
            // pushed.
            if (patch.gapRefinementLevel > patch.refinementLevel[1])
            {
              P(proxy, "PatchGapRef", patch);
              gap = true;
            }
          }
      // One patch with a gap level is enough to switch the component's flag on. The write is
      // skipped only when the flag should be 1 and already is; without such a patch it is set to
      // 0.
      if (!gap || getInt(record, "UseGapRefinement") != 1)
        setInt(record, "UseGapRefinement", gap ? 1 : 0);
    }
    // The parameter lists are separate from components and may be shorter, so each index is
    // checked against its own list before it is used.
    if (vtkSMProxy* p = entry(s, "STLManipulationParameters", i); p && i < this->stlManipulationParameters.size())
      pushAll(p, this->stlManipulationParameters[i]);
    if (vtkSMProxy* p = entry(s, "CastellatedMeshParameters", i); p && i < this->castellatedMeshParameters.size())
      pushAll(p, this->castellatedMeshParameters[i]);
    if (vtkSMProxy* p = entry(s, "SnapMeshParameters", i); p && i < this->snapMeshParameters.size())
      pushAll(p, this->snapMeshParameters[i]);
    if (vtkSMProxy* p = entry(s, "LayerMeshParameters", i); p && i < this->layerMeshParameters.size())
      pushAll(p, this->layerMeshParameters[i]);
    if (vtkSMProxy* p = entry(s, "MeshQualityParameters", i); p && i < this->meshQualityParameters.size())
      pushAll(p, this->meshQualityParameters[i]);
  }
}

namespace
{
// Sends just the fields the turbulence model works with: for "kEpsilon" the kinetic energy and the
// dissipation, for "laminar" nothing.
template <class BC>
void pushTurbulence(vtkSMProxy* record, const BC& bc, const std::string& model)
{
  bool k, epsilon, omega, nuTilda;
  modelQuantitiesOf(model, k, epsilon, omega, nuTilda);
  if (k)
    P(record, "TurbulentKineticEnergy", bc);
  if (epsilon)
    P(record, "TurbulentDissipation", bc);
  if (omega)
    P(record, "TurbulentDissipationRate", bc);
  if (nuTilda)
    P(record, "TurbulentEddyViscosity", bc);
}

// Mirror of pushTurbulence. It depends on the model name already pulled into the setup, so the
// turbulence model has to be read before the boundary conditions.
template <class BC>
void pullTurbulence(vtkSMProxy* record, BC& bc, const std::string& model)
{
  bool k, epsilon, omega, nuTilda;
  modelQuantitiesOf(model, k, epsilon, omega, nuTilda);
  if (k)
    G(record, "TurbulentKineticEnergy", bc);
  if (epsilon)
    G(record, "TurbulentDissipation", bc);
  if (omega)
    G(record, "TurbulentDissipationRate", bc);
  if (nuTilda)
    G(record, "TurbulentEddyViscosity", bc);
}

// Decides which inlet properties apply and hands each name to transfer, which pushes or pulls it.
// Sharing this choice keeps both directions in step: a property added to a case here is written
// and read back. The type comes by value, so it must be up to date before the call.
template <class BC, class F>
void inletValues(vtkSMProxy* record, BC& bc, int type, int quantities, const std::string& model, bool thermal,
  bool compressible, F&& transfer)
{
  transfer("InletBCType");
  switch (type)
  {
    case 3:
    case 11:
      transfer("TotalPressure");
      break;
    case 4:
      transfer("MassFlowRate");
      break;
    case 5:
      transfer("VolumetricFlowRate");
      break;
    case 6:
      transfer("MassFlowRate");
      transfer("MeridionalAngle");
      transfer("CircumferentialAngle");
      break;
    case 7:
      transfer("VolumetricFlowRate");
      transfer("MeridionalAngle");
      transfer("CircumferentialAngle");
      break;
    case 9:
      transfer("FixedVelocity");
      break;
    case 13:
      transfer("VelocityProfileFile");
      transfer("VelocityProfileDirection");
      transfer("FanPressureFile");
      transfer("FanPressureP0");
      break;
    case 10:
      transfer("FanPressureFile");
      transfer("FanPressureP0");
      break;
    default:
      break;
  }
  (void)record;
  (void)bc;
  (void)model;
  if (thermal)
  {
    transfer("InletTempBCType");
    // Read only after InletTempBCType was transferred, so that a pull branches on the value it has
    // just stored in the record.
    const int t = bc.temperatureBCType;
    if (t == 2)
      transfer("FixedTemperature");
    else if (t == 6)
      transfer("TotalTemperature");
    else if (compressible && type == 11)
      transfer("TotalTemperature");
  }
  // Values 0 to 2 share the intensity and reference velocity and differ in the third property; 3
  // needs the viscosity ratio alone. Value 4 falls to the default, because the callers then
  // transfer the turbulence fields themselves.
  switch (quantities)
  {
    case 0:
      transfer("TurbulentEnergyIntensity");
      transfer("ReferenceVelocity");
      transfer("HydraulicDiameter");
      break;
    case 1:
      transfer("TurbulentEnergyIntensity");
      transfer("ReferenceVelocity");
      transfer("TurbulentLengthScale");
      break;
    case 2:
      transfer("TurbulentEnergyIntensity");
      transfer("ReferenceVelocity");
      transfer("TurbulentViscosityRatio");
      break;
    case 3:
      transfer("TurbulentViscosityRatio");
      break;
    default:
      break;
  }
}
}

void NYRASourceSetup::setInletBoundaryConditions(vtkSMProxy* s)
{
  P(s, "TurbulenceInletQuantities", *this);
  setInt(s, "NumberOfInletBoundaryConditions", static_cast<int>(this->inletBoundaryConditions.size()));
  for (size_t i = 0; i < this->inletBoundaryConditions.size(); ++i)
  {
    vtkSMProxy* record = entry(s, "InletBC", i);
    if (!record)
      continue;
    const InletBoundaryCondition& bc = this->inletBoundaryConditions[i];
    // The lambda makes the shared choice a push. The record is const here, whereas the pull passes
    // the same function a record it may change.
    inletValues(record, bc, bc.type, this->turbulenceInletQuantities, this->turbulenceModel, this->solveEnergy,
      this->perfectGas, [&](const char* name) { P(record, name, bc); });
    if (this->turbulenceInletQuantities == 4)
      pushTurbulence(record, bc, this->turbulenceModel);
    P(record, "AssignToInletPatches", bc);
    P(record, "InletPassiveScalars", bc);
  }
}

namespace
{
// Outlet counterpart of inletValues, used for both directions. The type is read through the
// reference after OutletBCType was transferred, so a pull switches on the freshly read value
// although this function sees the record as const.
template <class BC, class F>
void outletValues(const BC& bc, bool compressible, F&& transfer)
{
  transfer("OutletBCType");
  switch (bc.type)
  {
    case 1:
    case 2:
      transfer("FixedPressure");
      break;
    case 4:
      transfer("MassFlowRate");
      break;
    case 5:
      transfer("VolumetricFlowRate");
      break;
    case 8:
      for (const char* name : { "OutletVentResistance", "OutletVentRelaxation", "OutletVentMaxPressure", "OutletVentP0" })
        transfer(name);
      break;
    case 9:
      transfer("FixedVelocity");
      break;
    case 10:
      transfer("FanPressureFile");
      transfer("FanPressureP0");
      break;
    case 11:
      transfer("TotalPressure");
      // Type 11 sends a total temperature only for a compressible setup; its turbulence fields are
      // added by the callers.
      if (compressible)
        transfer("TotalTemperature");
      break;
    default:
      break;
  }
}

// Selects the thermal wall properties by type. Type 5 needs three of them, the ambient
// temperature, the transfer coefficient and the wall layers; a type outside 2 to 5 transfers
// nothing beyond itself.
template <class BC, class F>
void wallValues(const BC& bc, F&& transfer)
{
  transfer("TemperatureBCType");
  switch (bc.type)
  {
    case 2:
      transfer("FixedTemperature");
      break;
    case 3:
      transfer("Power");
      break;
    case 4:
      transfer("HeatFlux");
      break;
    case 5:
      transfer("AmbientTemperature");
      transfer("HeatTransferCoeff");
      transfer("WallLayers");
      break;
    default:
      break;
  }
}
}

void NYRASourceSetup::setOutletBoundaryConditions(vtkSMProxy* s)
{
  setInt(s, "NumberOfOutletBoundaryConditions", static_cast<int>(this->outletBoundaryConditions.size()));
  for (size_t i = 0; i < this->outletBoundaryConditions.size(); ++i)
  {
    vtkSMProxy* record = entry(s, "OutletBC", i);
    if (!record)
      continue;
    const OutletBoundaryCondition& bc = this->outletBoundaryConditions[i];
    outletValues(bc, this->perfectGas, [&](const char* name) { P(record, name, bc); });
    // Among the outlet types, only 11 also carries turbulence fields, and the model decides which
    // ones.
    if (bc.type == 11)
      pushTurbulence(record, bc, this->turbulenceModel);
    P(record, "AssignToOutletPatches", bc);
  }
}

void NYRASourceSetup::setWallBoundaryConditions(vtkSMProxy* s)
{
  setInt(s, "NumberOfWallBoundaryConditions", static_cast<int>(this->wallBoundaryConditions.size()));
  for (size_t i = 0; i < this->wallBoundaryConditions.size(); ++i)
  {
    vtkSMProxy* record = entry(s, "WallBC", i);
    if (!record)
      continue;
    const WallBoundaryCondition& bc = this->wallBoundaryConditions[i];
    wallValues(bc, [&](const char* name) { P(record, name, bc); });
    P(record, "AssignToWallPatches", bc);
  }
}

void NYRASourceSetup::setInterfaceConditions(vtkSMProxy* s)
{
  setInt(s, "NumberOfInterfaceConditions", static_cast<int>(this->interfaceConditions.size()));
  for (size_t i = 0; i < this->interfaceConditions.size(); ++i)
  {
    vtkSMProxy* record = entry(s, "InterfaceCondition", i);
    if (!record)
      continue;
    const InterfaceCondition& bc = this->interfaceConditions[i];
    P(record, "InterfaceConditionType", bc);
    // The pressure jump belongs to type 12 alone; the assigned interfaces are pushed for every
    // type.
    if (bc.type == 12)
      P(record, "PressureJump", bc);
    P(record, "Interfaces", bc);
  }
}

void NYRASourceSetup::setInitialBoundaryConditions(vtkSMProxy* s, const std::string& dir)
{
  P(s, "InitialTurbConditionsFromInlet", *this);
  // There is one initial condition per speedline, so surplus ones are ignored: with three in the
  // model and two speedlines, only the first two are pushed. The cast avoids comparing an unsigned
  // index with a signed count.
  for (size_t i = 0; i < this->initialConditions.size() && static_cast<int>(i) < this->numberOfSpeedlines; ++i)
  {
    vtkSMProxy* record = entry(s, "InitialConditions", i);
    if (!record)
      continue;
    InitialCondition& ic = this->initialConditions[i];
    // Each type other than "mapped" is pushed as "manual" with its explicit values. A mapped
    // condition sends the case and its time instead, and the proxy's manual values are left as
    // they are.
    if (ic.type != "mapped")
    {
      pushText(record, "InitialConditionsSource", "manual");
      for (const char* name : { "InitialPressure", "InitialVelocity" })
        P(record, name, ic);
      if (this->solveEnergy)
        P(record, "InitialTemperature", ic);
      for (const char* name : { "InitialTurbulentEnergy", "InitialTurbulentDissipation",
             "InitialTurbulentDissipationRate", "InitialTurbulentEddyViscosity", "InitialPassiveScalars" })
        P(record, name, ic);
    }
    else
    {
      pushText(record, "InitialConditionsSource", "mapped");
      // Stores the joined path in the model too, as setRegionInfo does with the geometry paths.
      ic.caseDir = absolute(dir, ic.caseDir);
      P(record, "InitialConditionsCase", ic);
      P(record, "InitialConditionsTime", ic);
    }
  }
}

namespace
{
// These functions give rebuild one plain function pointer per record type. Each pushes whatever
// properties the new proxy has, so a property added to the proxy needs no change here.
void writeEfficiency(vtkSMProxy* p, const DUVA::NYRAFile::EfficiencyProbe& r) { pushAll(p, r); }
void writeForces(vtkSMProxy* p, const DUVA::NYRAFile::ForcesProbe& r) { pushAll(p, r); }
void writeBladeToBlade(vtkSMProxy* p, const DUVA::NYRAFile::BladeToBladeView& r) { pushAll(p, r); }
void writeCircMean(vtkSMProxy* p, const DUVA::NYRAFile::CircMean& r) { pushAll(p, r); }
void writeDataFile(vtkSMProxy* p, const DUVA::NYRAFile::AdditionalDataFile& r) { pushAll(p, r); }
void writeSurfaceSample(vtkSMProxy* p, const DUVA::NYRAFile::SurfaceSample& r) { pushAll(p, r); }
void writeProbe(vtkSMProxy* p, const DUVA::NYRAFile::Probe& r) { pushAll(p, r); }
void writeScript(vtkSMProxy* p, const DUVA::NYRAFile::UserDefinedFunction& r) { pushAll(p, r); }
}

void NYRASourceSetup::setSurfaceSamples(vtkSMProxy* s, vtkSMSessionProxyManager* pxm)
{
  rebuild(s, pxm, "SurfaceSamples", "SurfaceSample", this->surfaceSamples, &writeSurfaceSample);
}

void NYRASourceSetup::setProbes(vtkSMProxy* s, vtkSMSessionProxyManager* pxm)
{
  rebuild(s, pxm, "Probes", "Probe", this->probes, &writeProbe);
}

// Transfers the whole setup in one pass. Counts are written ahead of the records that depend on
// them, and records are then looked up by index. The model itself can change: solveEnergy may be
// switched on and relative paths replaced. A null source returns an empty log before the push is
// counted.
DUVA::Inputfile::Log NYRASourceSetup::pushToServerManager(vtkSMProxy* s, const std::string& dir)
{
  Log log;
  if (!s)
    return log;
  // Lives until the function returns, also by an exception, so pushingSetup() holds for all the
  // writes below and for every slot they trigger directly.
  const nyra::SetupPush pushing;
  vtkSMSessionProxyManager* pxm = s->GetSessionProxyManager();
  const NYRAFile& m = *this;

  P(s, "Type", m);
  P(s, "PhysicalModel", m);
  // Physical models 2 and 3 imply the energy equation. The flag has to be raised here, since the
  // equation of state, the fluid values, the relaxation, the tolerances, the limits and the inlet
  // temperatures all depend on it.
  if (this->physicalModel == 2 || this->physicalModel == 3)
    this->solveEnergy = true;
  if (this->solveEnergy)
    this->setEquationOfState(s);

  for (const char* name : { "Processors", "Hosts", "FluidName" })
    P(s, name, m);
  setInt(s, "NumberOfRegions", static_cast<int>(this->components.size()));
  for (const char* name : { "ScaleFactor", "GravitationalAcceleration" })
    P(s, name, m);

  P(s, "TimeStep", m);
  // Only the property that matches the mode is pushed: mode 2 sends the Courant number, any other
  // mode the fixed step.
  P(s, this->timeStepMode == 2 ? "CourantNumber" : "DeltaT", m);

  for (const char* name : { "ConvergenceCheck", "ConvergenceCheckTolerance", "BindToCore", "CavitationRisk",
         "NumericalOrder", "AveragingWindow", "Transient", "WriteCGNS", "WriteSurfaceQuantities" })
    P(s, name, m);

  this->setPassiveScalars(s);

  for (const char* name : { "TransientWindow", "SnapshotInterval", "SnapshotFields", "ReportSections",
         "NonOrthoCorrectors", "SolverConsistent", "PIMPLECorrectors", "PIMPLEOuterCorrectors",
         "PIMPLEPressureAbsoluteTolerance", "PIMPLEVelocityAbsoluteTolerance", "SolverSteadyState", "SolverTransient" })
    P(s, name, m);

  P(s, "MultiphaseCavitation", m);
  if (this->multiphaseCavitation)
  {
    for (const char* name : { "CavitationModel", "CavitationPSat", "CavitationSigma", "CavitationVapourRho",
           "CavitationVapourNu" })
      P(s, name, m);
    if (this->multiphaseCavitationModel == "SchnerrSauer")
      for (const char* name : { "SchnerrSauerN", "SchnerrSauerDNuc", "SchnerrSauerCc", "SchnerrSauerCv" })
        P(s, name, m);
  }

  P(s, "NumberOfSpeedlines", m);
  setInt(s, "NumberOfReferenceFrames", this->numberOfReferenceFrames);
  for (const char* name : { "SpeedlinePoints", "Iterations", "TransientTimes" })
    P(s, name, m);

  // Stops at the declared count and at the end of the stored frames, whichever comes first,
  // because the two numbers are kept separately in the model.
  for (int i = 0; i < this->numberOfReferenceFrames && i < static_cast<int>(this->referenceFrames.size()); ++i)
    if (vtkSMProxy* frame = entry(s, "ReferenceFrames", i))
      for (const char* name : { "Name", "Axis", "Origin", "Rotating", "AngularVelocity" })
        P(frame, name, this->referenceFrames[i]);

  // Starts from 1 so that an earlier 0 does not survive, then drops to 0 at the first of the eight
  // keys that is found. A setup with only "Pr" therefore turns the defaults off, just as one with
  // all eight does.
  setInt(s, "UseFluidDefaults", 1);
  for (const char* key :
    { "As", "Ts", "Pr", "dynamicViscosity", "molarWeight", "heatCapacity", "referenceDensity", "heatCapacityRatio" })
    if (this->find(key))
    {
      setInt(s, "UseFluidDefaults", 0);
      break;
    }

  if (this->solveEnergy)
  {
    if (this->physicalModel == 2)
      P(s, "Transonic", m);
    for (const char* name : { "MolarWeight", "HeatCapacityRatio", "HeatCapacity", "TransportModel" })
      P(s, name, m);
    // The transport model picks the coefficients: "constant" uses the Prandtl number, "sutherland"
    // uses As and Ts, and another one pushes none of them.
    if (this->transport == "constant")
      P(s, "PrandtlNumber", m);
    else if (this->transport == "sutherland")
    {
      P(s, "As", m);
      P(s, "Ts", m);
    }
  }
  for (const char* name : { "DynamicViscosity", "ReferenceDensity", "ReferencePressure", "ReferenceTemperature" })
    P(s, name, m);

  this->setRelaxationFactors(s);
  this->setSolverTolerances(s);
  this->setSolverMinMax(s);
  this->setTurbulenceModelAndParameters(s);

  P(s, "BoundingBox", m);
  if (this->boundingBox)
    for (const char* name : { "BoundingBoxPoint1", "BoundingBoxPoint2", "FlowDirection" })
      P(s, name, m);

  this->setRegionInfo(s, dir);

  this->setComfort(s);
  P(s, "UseAge", m);

  this->setInletBoundaryConditions(s);
  this->setInitialBoundaryConditions(s, dir);
  this->setOutletBoundaryConditions(s);
  this->setWallBoundaryConditions(s);
  this->setInterfaceConditions(s);

  P(s, "ReportQuantity", m);
  // The report units are kept as quantities in the model but as names in the proxy, so they are
  // converted first. A relative quantity becomes an empty text.
  pushText(s, "ReportPressure", unitName(this->reportUnitPressure));
  pushText(s, "ReportTemperature", unitName(this->reportUnitTemperature));
  pushText(s, "ReportMassFlowRate", unitName(this->reportUnitMassFlowRate));
  pushText(s, "ReportVolumetricFlowRate", unitName(this->reportUnitVolumetricFlowRate));
  P(s, "StreamPath", m);
  P(s, "GroupByPoint", m);

  rebuild(s, pxm, "Efficiencies", "EfficiencyProbe", this->efficiencyProbes, &writeEfficiency);
  rebuild(s, pxm, "Forces", "ForcesProbe", this->forcesProbes, &writeForces);
  rebuild(s, pxm, "BladeToBladeViews", "BladeToBladeView", this->bladeToBladeViews, &writeBladeToBlade);
  rebuild(s, pxm, "CircMeans", "CircMean", this->circMeans, &writeCircMean);
  // A copy is changed here, so the model keeps the paths of its data files as they were given,
  // unlike the geometry and case paths.
  std::vector<AdditionalDataFile> files = this->additionalDataFiles;
  for (AdditionalDataFile& file : files)
    file.path = absolute(dir, file.path);
  rebuild(s, pxm, "AdditionalDataFiles", "AdditionalDataFile", files, &writeDataFile);
  this->setSurfaceSamples(s, pxm);
  this->setProbes(s, pxm);
  rebuild(s, pxm, "Scripts", "UserDefinedFunction", this->userDefinedFunctions, &writeScript);
  return log;
}

// ---------------------------------------------------------------- pull
void NYRASourceSetup::getEquationOfState(vtkSMProxy* s)
{
  // Has to be read before the test below, which then sees the proxy's equation and not the one the
  // model held earlier.
  G(s, "EquationOfState", *this);
  if (this->equationOfState == "Boussinesq")
    G(s, "BoussinesqBeta", *this);
}

void NYRASourceSetup::getRelaxationFactors(vtkSMProxy* s)
{
  for (const char* name : { "PressureRelaxation", "VelocityRelaxation", "TurbRelaxation" })
    G(s, name, *this);
  if (this->solveEnergy)
    for (const char* name : { "RhoRelaxation", "TempRelaxation" })
      G(s, name, *this);
}

// Reads all twelve tolerances whatever the setup solves, while setSolverTolerances writes the
// density and final ones only when they apply. Values the user left in the panel are thus kept in
// the model.
void NYRASourceSetup::getSolverTolerances(vtkSMProxy* s)
{
  for (const char* name : { "PressureAbsoluteTolerance", "VelocityAbsoluteTolerance", "DensityAbsoluteTolerance",
         "TempTurbAbsoluteTolerance", "PressureRelativeTolerance", "VelocityRelativeTolerance",
         "DensityRelativeTolerance", "TempTurbRelativeTolerance", "PressureFinalAbsoluteTolerance",
         "VelocityFinalAbsoluteTolerance", "DensityFinalAbsoluteTolerance", "TempTurbFinalAbsoluteTolerance" })
    G(s, name, *this);
}

void NYRASourceSetup::getSolverMinMax(vtkSMProxy* s)
{
  for (const char* name : { "MinimalPressure", "MaximalPressure", "MaximalVelocity" })
    G(s, name, *this);
  if (this->solveEnergy)
    for (const char* name : { "MinimalTemperature", "MaximalTemperature", "MinimalDensity", "MaximalDensity" })
      G(s, name, *this);
}

void NYRASourceSetup::getTurbulenceModelAndParameters(vtkSMProxy* s)
{
  // The name comes first because it selects the row of constants to read. Constants of other
  // models are not read and stay as they are in this setup.
  G(s, "TurbulenceModel", *this);
  for (const auto& model : modelConstants())
    if (this->turbulenceModel == model.first)
      for (const char* name : model.second)
        G(s, name, *this);
  if (this->turbulenceModel != "laminar")
    for (const char* name : { "WallTurbulentBC", "RoughWallsKs", "RoughWallsCs" })
      G(s, name, *this);
}

void NYRASourceSetup::getPassiveScalars(vtkSMProxy* s)
{
  // Without the property the model keeps its own count. The list is then fitted to that count, so
  // its size and numberOfPassiveScalars agree unless the count is negative.
  this->numberOfPassiveScalars = getInt(s, "NumberOfPassiveScalars", this->numberOfPassiveScalars);
  resize(this->passiveScalars, this->numberOfPassiveScalars);
  for (size_t i = 0; i < this->passiveScalars.size(); ++i)
  {
    vtkSMProxy* record = entry(s, "PassiveScalar", i);
    if (!record)
      continue;
    PassiveScalar& scalar = this->passiveScalars[i];
    G(record, "DiffusivityType", scalar);
    G(record, "Field", scalar);
    if (scalar.diffusivityType == "constant")
      G(record, "D", scalar);
    if (scalar.diffusivityType == "turbulent")
    {
      G(record, "AlphaD", scalar);
      G(record, "AlphaDt", scalar);
    }
  }
}

void NYRASourceSetup::getComfort(vtkSMProxy* s)
{
  G(s, "UseComfort", *this);
  if (this->calcComfort)
    for (const char* name : { "Clothing", "MetabolicRate", "ExtWork", "RelHumidity" })
      G(s, name, *this);
}

void NYRASourceSetup::getRefinementRegions(vtkSMProxy* component, size_t index)
{
  Component& c = this->components[index];
  c.numberOfRefinementRegions = getInt(component, "NumberOfRefinementRegions", c.numberOfRefinementRegions);
  // Fitted before the loop, which walks the model's list and not the proxy's: a region whose proxy
  // is missing keeps its place with default or earlier values.
  resize(c.refinementRegions, c.numberOfRefinementRegions);
  for (size_t r = 0; r < c.refinementRegions.size(); ++r)
  {
    vtkSMProxy* proxy = entry(component, "RefinementRegions", r);
    if (!proxy)
      continue;
    Component::RefinementRegion& region = c.refinementRegions[r];
    // Read ahead of the dimensions, since the shape just stored decides which of them are read.
    G(proxy, "RefinementRegionType", region);
    if (region.type == 1)
      for (const char* name : { "RefinementBoxMin", "RefinementBoxMax" })
        G(proxy, name, region);
    else if (region.type == 2)
      for (const char* name : { "RefinementSphereCentre", "RefinementSphereRadius" })
        G(proxy, name, region);
    else if (region.type == 3)
      for (const char* name : { "RefinementCylinderPoint1", "RefinementCylinderPoint2", "RefinementCylinderRadius" })
        G(proxy, name, region);
    G(proxy, "RefinementRegionLevel", region);
    G(proxy, "RefinementRegionMode", region);
  }
}

// Expects components and the five meshing lists to have been resized to the same number of
// regions, as pullInto does; the indices into those lists are not checked here.
void NYRASourceSetup::getRegionInfo(vtkSMProxy* s)
{
  for (size_t i = 0; i < this->components.size(); ++i)
  {
    Component& c = this->components[i];
    if (vtkSMProxy* record = entry(s, "RegionInfoList", i))
    {
      for (const char* name : { "GeometrySource", "RegionName", "ReferenceFrame", "NumberOfPeriodicSegments",
             "BackgroundMeshSize", "EulerAlpha", "EulerBeta", "EulerGamma", "Center", "WheelDiameter",
             "BladeCapGap", "LeadingEdgeGap", "TrailingEdgeGap", "CylindricalBackgroundMesh", "AddLayers",
             "RelativeSizes", "ExpansionRatio", "Thickness", "ThicknessOf", "MinThickness", "MeshRegion" })
        G(record, name, c);
      if (c.cylindricalBackgroundMesh.cylindricalBackgroundMesh)
        for (const char* name :
          { "CylindricalBackgroundMeshRadii", "CylindricalBackgroundMeshWarp", "CylindricalBackgroundMeshGrading" })
          G(record, name, c);
      this->getRefinementRegions(record, i);
      const int source = c.geometrySource;
      // The path is taken over exactly as the proxy holds it, and only the member that belongs to
      // the source is set; the other keeps its old text.
      if (source == 0 || source == 1)
        pullText(record, geometryPaths[source], c.filePath);
      else if (source >= 2 && source <= 4)
        pullText(record, geometryPaths[source], c.meshPath);
      // Emptied and refilled in proxy order, so patches that have left the table also leave the
      // model. This happens only when the component has a record.
      c.patches.clear();
      if (vtkSMProxyProperty* patches = listOf(record, "Patches"))
        for (unsigned int k = 0; k < patches->GetNumberOfProxies(); ++k)
        {
          vtkSMProxy* proxy = patches->GetProxy(k);
          // A missing patch type reads as -1, so a proxy without the property is left out just
          // like one with a negative type. The pulled list can therefore be shorter than the
          // proxy's.
          if (!proxy || getInt(proxy, "PatchType", -1) < 0)
            continue;
          Component::Patch patch;
          for (const char* name : { "PatchName", "PatchType", "PatchRefFrame", "PatchGroupped", "PatchMinRefinement",
                 "PatchMaxRefinement", "PatchLayers", "PatchNbrComponent", "PatchNbrPatch", "PatchMxp", "PatchGapRef" })
            G(proxy, name, patch);
          c.patches.push_back(patch);
        }
    }
    if (vtkSMProxy* p = entry(s, "STLManipulationParameters", i))
      pullAll(p, this->stlManipulationParameters[i]);
    if (vtkSMProxy* p = entry(s, "CastellatedMeshParameters", i))
      pullAll(p, this->castellatedMeshParameters[i]);
    if (vtkSMProxy* p = entry(s, "SnapMeshParameters", i))
      pullAll(p, this->snapMeshParameters[i]);
    if (vtkSMProxy* p = entry(s, "LayerMeshParameters", i))
      pullAll(p, this->layerMeshParameters[i]);
    if (vtkSMProxy* p = entry(s, "MeshQualityParameters", i))
      pullAll(p, this->meshQualityParameters[i]);
  }
}

void NYRASourceSetup::getInletBoundaryConditions(vtkSMProxy* s)
{
  G(s, "TurbulenceInletQuantities", *this);
  // Here a missing count gives zero and empties the list, unlike the passive scalar count, which
  // falls back to the model's own number.
  resize(this->inletBoundaryConditions, getInt(s, "NumberOfInletBoundaryConditions"));
  for (size_t i = 0; i < this->inletBoundaryConditions.size(); ++i)
  {
    vtkSMProxy* record = entry(s, "InletBC", i);
    if (!record)
      continue;
    InletBoundaryCondition& bc = this->inletBoundaryConditions[i];
    // Gives every inlet one entry per passive scalar before InletPassiveScalars is read, so
    // numberOfPassiveScalars has to be pulled earlier.
    resize(bc.passiveScalars, this->numberOfPassiveScalars);
    // inletValues takes the type by value, so it has to be in the record before the call. Without
    // this line the switch would use the type the model had before the pull, or the default one
    // for a new record.
    G(record, "InletBCType", bc);
    inletValues(record, bc, bc.type, this->turbulenceInletQuantities, this->turbulenceModel, this->solveEnergy,
      this->perfectGas, [&](const char* name) { G(record, name, bc); });
    if (this->turbulenceInletQuantities == 4)
      pullTurbulence(record, bc, this->turbulenceModel);
    G(record, "AssignToInletPatches", bc);
    G(record, "InletPassiveScalars", bc);
  }
}

void NYRASourceSetup::getOutletBoundaryConditions(vtkSMProxy* s)
{
  resize(this->outletBoundaryConditions, getInt(s, "NumberOfOutletBoundaryConditions"));
  for (size_t i = 0; i < this->outletBoundaryConditions.size(); ++i)
  {
    vtkSMProxy* record = entry(s, "OutletBC", i);
    if (!record)
      continue;
    OutletBoundaryCondition& bc = this->outletBoundaryConditions[i];
    G(record, "OutletBCType", bc);
    outletValues(bc, this->perfectGas, [&](const char* name) { G(record, name, bc); });
    // Tests the type that has just been pulled; the fields read follow the turbulence model, as
    // they do in the push.
    if (bc.type == 11)
      pullTurbulence(record, bc, this->turbulenceModel);
    G(record, "AssignToOutletPatches", bc);
  }
}

void NYRASourceSetup::getWallBoundaryConditions(vtkSMProxy* s)
{
  resize(this->wallBoundaryConditions, getInt(s, "NumberOfWallBoundaryConditions"));
  for (size_t i = 0; i < this->wallBoundaryConditions.size(); ++i)
  {
    vtkSMProxy* record = entry(s, "WallBC", i);
    if (!record)
      continue;
    WallBoundaryCondition& bc = this->wallBoundaryConditions[i];
    G(record, "TemperatureBCType", bc);
    // The same selection as in the push, so a wall of type 3 reads its power and leaves the fixed
    // temperature in the model alone.
    wallValues(bc, [&](const char* name) { G(record, name, bc); });
    G(record, "AssignToWallPatches", bc);
  }
}

void NYRASourceSetup::getInterfaceConditions(vtkSMProxy* s)
{
  resize(this->interfaceConditions, getInt(s, "NumberOfInterfaceConditions"));
  for (size_t i = 0; i < this->interfaceConditions.size(); ++i)
  {
    vtkSMProxy* record = entry(s, "InterfaceCondition", i);
    if (!record)
      continue;
    InterfaceCondition& bc = this->interfaceConditions[i];
    G(record, "InterfaceConditionType", bc);
    // A jump is read only for type 12, so a record that changes to another type keeps its former
    // number.
    if (bc.type == 12)
      G(record, "PressureJump", bc);
    G(record, "Interfaces", bc);
  }
}

void NYRASourceSetup::getInitialBoundaryConditions(vtkSMProxy* s)
{
  G(s, "InitialTurbConditionsFromInlet", *this);
  // One condition per speedline, so the number of speedlines must have been read by now; surplus
  // conditions are cut off at the end.
  resize(this->initialConditions, this->numberOfSpeedlines);
  for (size_t i = 0; i < this->initialConditions.size(); ++i)
  {
    vtkSMProxy* record = entry(s, "InitialConditions", i);
    if (!record)
      continue;
    InitialCondition& ic = this->initialConditions[i];
    resize(ic.passiveScalars, this->numberOfPassiveScalars);
    G(record, "InitialConditionsSource", ic);
    // A mapped condition reads only its case and time. All others read the explicit values,
    // including the temperature, which the push sends only when energy is solved.
    if (ic.type == "mapped")
    {
      G(record, "InitialConditionsCase", ic);
      G(record, "InitialConditionsTime", ic);
    }
    else
      for (const char* name : { "InitialPressure", "InitialVelocity", "InitialTemperature", "InitialTurbulentEnergy",
             "InitialTurbulentDissipation", "InitialTurbulentDissipationRate", "InitialTurbulentEddyViscosity",
             "InitialPassiveScalars" })
        G(record, name, ic);
  }
}

void NYRASourceSetup::getSurfaceSamples(vtkSMProxy* s)
{
  readBack(s, "SurfaceSamples", this->surfaceSamples);
}

void NYRASourceSetup::getProbes(vtkSMProxy* s)
{
  readBack(s, "Probes", this->probes);
}

// The directory argument is unnamed because it plays no part: paths come back as the proxy stores
// them and are not made relative again. A null source counts as success and gives an empty log.
DUVA::Inputfile::Log NYRASourceSetup::pullFromServerManager(vtkSMProxy* s, const std::string&)
{
  if (!s)
    return {};
  // A trial pull first, so that a list that does not decode leaves this model untouched.
  {
    // pullInto writes into its object as it goes and may stop halfway, so the first attempt fills
    // a throwaway setup. Only when that gives an empty log is the same source read again into this
    // model.
    NYRASourceSetup trial;
    Log log = trial.pullInto(s);
    if (!log.empty())
      return log;
  }
  return this->pullInto(s);
}

// The order matters, because many reads depend on earlier ones: the energy flag, the turbulence
// model and the counts decide which properties are read and how long the lists become. An
// undecodable value ends the pull at that point, with everything read before it already stored.
DUVA::Inputfile::Log NYRASourceSetup::pullInto(vtkSMProxy* s)
{
  Log log;
  NYRAFile& m = *this;
  try
  {
    G(s, "Type", m);
    G(s, "PhysicalModel", m);
    G(s, "Compressible", m);
    // Same rule as in the push. The flag is only ever raised here and not lowered by this test.
    if (this->physicalModel == 2 || this->physicalModel == 3)
      this->solveEnergy = true;
    if (this->solveEnergy)
      this->getEquationOfState(s);

    for (const char* name : { "Processors", "Hosts", "FluidName" })
      G(s, name, m);
    this->numberOfRegions = getInt(s, "NumberOfRegions", this->numberOfRegions);
    for (const char* name : { "ScaleFactor", "GravitationalAcceleration", "TimeStep" })
      G(s, name, m);
    // Follows the mode as in the push, so the value of the unused alternative is not taken from
    // the proxy.
    G(s, this->timeStepMode == 2 ? "CourantNumber" : "DeltaT", m);
    for (const char* name : { "ConvergenceCheck", "ConvergenceCheckTolerance", "BindToCore", "CavitationRisk",
           "NumericalOrder", "AveragingWindow", "Transient", "TransientTimes", "TransientWindow", "SnapshotInterval",
           "SnapshotFields", "ReportSections", "NonOrthoCorrectors", "WriteCGNS", "WriteSurfaceQuantities",
           "SolverConsistent", "PIMPLECorrectors", "PIMPLEOuterCorrectors", "PIMPLEPressureAbsoluteTolerance",
           "PIMPLEVelocityAbsoluteTolerance", "SolverSteadyState", "SolverTransient" })
      G(s, name, m);
    G(s, "MultiphaseCavitation", m);
    if (this->multiphaseCavitation)
    {
      for (const char* name : { "CavitationModel", "CavitationPSat", "CavitationSigma", "CavitationVapourRho",
             "CavitationVapourNu" })
        G(s, name, m);
      if (this->multiphaseCavitationModel == "SchnerrSauer")
        for (const char* name : { "SchnerrSauerN", "SchnerrSauerDNuc", "SchnerrSauerCc", "SchnerrSauerCv" })
          G(s, name, m);
    }

    this->numberOfReferenceFrames = getInt(s, "NumberOfReferenceFrames", this->numberOfReferenceFrames);
    G(s, "NumberOfSpeedlines", m);
    for (const char* name : { "SpeedlinePoints", "Iterations" })
      G(s, name, m);
    // The list takes the length of the pulled count, and a frame without a proxy stays in it
    // unread.
    resize(this->referenceFrames, this->numberOfReferenceFrames);
    for (size_t i = 0; i < this->referenceFrames.size(); ++i)
      if (vtkSMProxy* frame = entry(s, "ReferenceFrames", i))
        for (const char* name : { "Name", "Axis", "Origin", "Rotating", "AngularVelocity" })
          G(frame, name, this->referenceFrames[i]);

    if (this->solveEnergy)
    {
      if (this->physicalModel == 2)
        G(s, "Transonic", m);
      for (const char* name : { "MolarWeight", "HeatCapacityRatio", "HeatCapacity", "TransportModel" })
        G(s, name, m);
      if (this->transport == "constant")
        G(s, "PrandtlNumber", m);
      else if (this->transport == "sutherland")
      {
        G(s, "As", m);
        G(s, "Ts", m);
      }
    }
    for (const char* name : { "DynamicViscosity", "ReferenceDensity", "ReferencePressure", "ReferenceTemperature" })
      G(s, name, m);

    this->getRelaxationFactors(s);
    this->getSolverMinMax(s);
    this->getSolverTolerances(s);
    this->getTurbulenceModelAndParameters(s);

    this->numberOfRegions = getInt(s, "NumberOfRegions", this->numberOfRegions);
    // All per-component lists get the same length before getRegionInfo runs, since it uses one
    // index for all of them without checking.
    resize(this->components, this->numberOfRegions);
    resize(this->stlManipulationParameters, this->numberOfRegions);
    {
      // New components read as a setup without their keywords: the machine's default refinement.
      CastellatedMeshParameters unset;
      unset.defaultRefinement = { -1, -1 };
      // resize copies the given value only into added elements: going from two regions to three,
      // the third starts with { -1, -1 } while the first two keep what they had until their
      // proxies are read.
      this->castellatedMeshParameters.resize(
        this->numberOfRegions < 0 ? 0 : static_cast<size_t>(this->numberOfRegions), unset);
    }
    resize(this->snapMeshParameters, this->numberOfRegions);
    resize(this->layerMeshParameters, this->numberOfRegions);
    resize(this->meshQualityParameters, this->numberOfRegions);

    G(s, "BoundingBox", m);
    if (this->boundingBox)
      for (const char* name : { "BoundingBoxPoint1", "BoundingBoxPoint2", "FlowDirection" })
        G(s, name, m);

    this->getRegionInfo(s);
    this->getComfort(s);
    G(s, "UseAge", m);
    // Placed before the inlets and the initial conditions, which size their own scalar lists by
    // the count read here.
    this->getPassiveScalars(s);
    this->getInletBoundaryConditions(s);
    this->getInitialBoundaryConditions(s);
    this->getOutletBoundaryConditions(s);
    this->getWallBoundaryConditions(s);
    this->getInterfaceConditions(s);

    G(s, "ReportQuantity", m);
    for (const char* name : { "ReportPressure", "ReportTemperature", "ReportMassFlowRate", "ReportVolumetricFlowRate",
           "StreamPath", "GroupByPoint" })
      G(s, name, m);

    // These lists have no count property; their length is the number of proxies in each list,
    // which matches the way rebuild fills them.
    readBack(s, "Efficiencies", this->efficiencyProbes);
    readBack(s, "Forces", this->forcesProbes);
    readBack(s, "BladeToBladeViews", this->bladeToBladeViews);
    readBack(s, "CircMeans", this->circMeans);
    readBack(s, "AdditionalDataFiles", this->additionalDataFiles);
    this->getSurfaceSamples(s);
    this->getProbes(s);
    readBack(s, "Scripts", this->userDefinedFunctions);
  }
  catch (const PullError& e)
  {
    // Reports the failure as one 'E' entry instead of passing the exception on;
    // pullFromServerManager takes a non-empty log as the sign of failure.
    log.emplace_back('E', e.what());
  }
  return log;
}
