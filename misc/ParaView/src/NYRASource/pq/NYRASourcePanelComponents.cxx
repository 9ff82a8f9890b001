/*
 * Turns the proxy tree of the setup into plain values and into lists of properties to observe.
 * Each walk starts at the RegionInfoList property and goes down through each region's Patches to
 * the patch proxies. panelComponents copies the values out, while componentPatchLists and
 * patchProperties return the live properties, which PropertyWatch::watch can connect to a slot.
 * Values are read unchecked, matching the event that watch listens to, so edits not yet applied
 * count.
 */
#include "NYRASourcePanelComponents.h"

#include <pqCoreUtilities.h>
#include <vtkCommand.h>
#include <vtkSMProperty.h>
#include <vtkSMProxy.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMUncheckedPropertyHelper.h>

#include <cstring>

namespace nyra
{
namespace post
{
namespace
{
vtkSMProxyProperty* proxyList(vtkSMProxy* proxy, const char* name)
{
  return proxy ? vtkSMProxyProperty::SafeDownCast(proxy->GetProperty(name)) : nullptr;
}

int intValue(vtkSMProxy* proxy, const char* name, int fallback)
{
  if (!proxy->GetProperty(name))
    return fallback;
  // The last argument makes the helper quiet. A property that exists but has no elements gives the
  // fallback too.
  vtkSMUncheckedPropertyHelper helper(proxy, name, true);
  return helper.GetNumberOfElements() > 0 ? helper.GetAsInt(0) : fallback;
}

std::string textValue(vtkSMProxy* proxy, const char* name)
{
  if (!proxy->GetProperty(name))
    return std::string();
  vtkSMUncheckedPropertyHelper helper(proxy, name, true);
  const char* text = helper.GetNumberOfElements() > 0 ? helper.GetAsString(0) : nullptr;
  return text ? text : "";
}
}

void PropertyWatch::watch(vtkSMProperty* property, QObject* receiver, const char* slot)
{
  if (!property)
    return;
  // Keyed by property alone: a repeated call for a property still held adds no second connection,
  // even with another receiver or slot.
  auto found = this->Watched.find(property);
  if (found != this->Watched.end() && found->second)
    return;
  this->Watched[property] = property;
  pqCoreUtilities::connect(property, vtkCommand::UncheckedPropertyModifiedEvent, receiver, slot);
}

std::vector<PanelComponent> panelComponents(
  vtkSMProxy* proxy, const std::vector<std::string>& requiredPatchProperties)
{
  std::vector<PanelComponent> out;
  vtkSMProxyProperty* regions = proxyList(proxy, "RegionInfoList");
  if (!regions)
    return out;
  for (unsigned int i = 0; i < regions->GetNumberOfProxies(); ++i)
  {
    PanelComponent c;
    vtkSMProxy* region = regions->GetProxy(i);
    if (!region)
    {
      // A null region still gets an entry, so index i in the result stays index i in
      // RegionInfoList.
      c.present = false;
      c.hasPatchList = false;
      out.push_back(c);
      continue;
    }
    c.name = textValue(region, "RegionName");
    c.frame = intValue(region, "ReferenceFrame", -1);
    if (region->GetProperty("NumberOfPeriodicSegments"))
    {
      vtkSMUncheckedPropertyHelper segments(region, "NumberOfPeriodicSegments", true);
      // A property without elements counts as 1 segment; without the property the struct's own
      // default stays.
      c.periodicSegments = segments.GetNumberOfElements() > 0 ? segments.GetAsDouble(0) : 1;
    }
    vtkSMProxyProperty* patches = proxyList(region, "Patches");
    c.hasPatchList = patches != nullptr;
    for (unsigned int j = 0; patches && j < patches->GetNumberOfProxies(); ++j)
    {
      vtkSMProxy* patch = patches->GetProxy(j);
      if (!patch)
        continue;
      // A patch lacking one required property is left out, so positions in c.patches can differ
      // from those in Patches: if the second of three is dropped, the third lands at index 1. An
      // empty requirement list lets each non-null patch through.
      bool complete = true;
      for (const std::string& name : requiredPatchProperties)
        complete = complete && patch->GetProperty(name.c_str()) != nullptr;
      if (!complete)
        continue;
      PanelPatch p;
      p.name = textValue(patch, "PatchName");
      p.type = intValue(patch, "PatchType", -1);
      p.frame = intValue(patch, "PatchRefFrame", 0);
      p.neighbour = intValue(patch, "PatchNbrComponent", -1);
      p.mixingPlanes = intValue(patch, "PatchMxp", 0);
      c.patches.push_back(p);
    }
    out.push_back(c);
  }
  return out;
}

std::vector<vtkSMProperty*> componentPatchLists(vtkSMProxy* proxy)
{
  std::vector<vtkSMProperty*> out;
  vtkSMProxyProperty* regions = proxyList(proxy, "RegionInfoList");
  // Regions that are null or have no Patches are skipped, so positions here do not identify a
  // component.
  for (unsigned int i = 0; regions && i < regions->GetNumberOfProxies(); ++i)
    if (vtkSMProxy* region = regions->GetProxy(i))
      if (vtkSMProperty* patches = region->GetProperty("Patches"))
        out.push_back(patches);
  return out;
}

std::vector<vtkSMProperty*> patchProperties(vtkSMProxy* proxy, const std::vector<std::string>& names)
{
  std::vector<vtkSMProperty*> out;
  vtkSMProxyProperty* regions = proxyList(proxy, "RegionInfoList");
  for (unsigned int i = 0; regions && i < regions->GetNumberOfProxies(); ++i)
  {
    // GetProxy may give null here; proxyList turns that into a null list and the inner loop does
    // not run.
    vtkSMProxyProperty* patches = proxyList(regions->GetProxy(i), "Patches");
    for (unsigned int j = 0; patches && j < patches->GetNumberOfProxies(); ++j)
    {
      vtkSMProxy* patch = patches->GetProxy(j);
      if (!patch)
        continue;
      std::vector<vtkSMProperty*> found;
      for (const std::string& name : names)
        if (vtkSMProperty* p = patch->GetProperty(name.c_str()))
          found.push_back(p);
      // All or nothing per patch, which keeps the result in groups ordered like names: with two
      // names and three complete patches it has six entries, and entries 2 and 3 belong to the
      // second complete patch.
      if (found.size() == names.size())
        out.insert(out.end(), found.begin(), found.end());
    }
  }
  return out;
}

std::vector<vtkSMProxy*> passiveScalarProxies(vtkSMProxy* proxy)
{
  std::vector<vtkSMProxy*> out;
  for (unsigned int i = 0; proxy && i < proxy->GetNumberOfProducers(); ++i)
  {
    vtkSMProxy* producer = proxy->GetProducerProxy(i);
    // The XML name is tested for null first because strcmp must not get a null pointer.
    if (producer && producer->GetXMLName() && std::strcmp(producer->GetXMLName(), "PassiveScalar") == 0)
      out.push_back(producer);
  }
  return out;
}
}
}
