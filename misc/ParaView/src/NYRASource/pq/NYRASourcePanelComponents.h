// Reads the pending components and patches of the setup source proxy into the plain records of
// the post-processing rules, and the sets of watched properties the widgets keep.
#ifndef NYRASourcePanelComponents_h
#define NYRASourcePanelComponents_h

#include "NYRASourceClientModule.h"

#include "PanelComponents.h"

#include <vtkWeakPointer.h>

#include <map>
#include <string>
#include <vector>

class QObject;
class vtkSMProperty;
class vtkSMProxy;

namespace nyra
{
namespace post
{
// Properties whose unchecked-modified event is connected to a slot, each once for as long as it
// lives (a property at the address of a destroyed one is connected anew).
class NYRASOURCECLIENT_EXPORT PropertyWatch
{
public:
  // Connects the property's unchecked-modified event to the receiver's slot unless it already is.
  void watch(vtkSMProperty* property, QObject* receiver, const char* slot);
  size_t size() const { return this->Watched.size(); }

private:
  std::map<vtkSMProperty*, vtkWeakPointer<vtkSMProperty>> Watched;
};

// The components of the proxy's RegionInfoList, in list order (a missing sub-proxy is a record
// with present false). A patch lacking one of the required properties is left out.
NYRASOURCECLIENT_EXPORT std::vector<PanelComponent> panelComponents(
  vtkSMProxy* proxy, const std::vector<std::string>& requiredPatchProperties);

// The Patches properties of the components (proxy lists only).
NYRASOURCECLIENT_EXPORT std::vector<vtkSMProperty*> componentPatchLists(vtkSMProxy* proxy);

// The named properties of every patch that has all of them.
NYRASOURCECLIENT_EXPORT std::vector<vtkSMProperty*> patchProperties(
  vtkSMProxy* proxy, const std::vector<std::string>& names);

// The producer proxies of the proxy whose XML name is "PassiveScalar", in producer order.
NYRASOURCECLIENT_EXPORT std::vector<vtkSMProxy*> passiveScalarProxies(vtkSMProxy* proxy);
}
}

#endif
