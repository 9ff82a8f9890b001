// Patch records of a setup source, as the patch table would make them.
#ifndef PatchRecords_h
#define PatchRecords_h

#include "NYRAPanelHarness.h"

#include "NYRADefaults.h"

#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMSessionProxyManager.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

namespace nyra::test
{
// Until the patch table creates them: one PatchData sub-proxy per model patch of each component.
inline void createPatchRecords(vtkSMProxy* source, const DUVA::NYRAFile& model)
{
  vtkSMSessionProxyManager* pxm = source->GetSessionProxyManager();
  for (size_t i = 0; i < model.components.size(); ++i)
  {
    vtkSMProxy* component = listProxy(source, "RegionInfoList", static_cast<unsigned int>(i));
    ASSERT_NE(component, nullptr);
    auto* patches = vtkSMProxyProperty::SafeDownCast(component->GetProperty("Patches"));
    ASSERT_NE(patches, nullptr);
    patches->RemoveAllProxies();
    for (const auto& patch : model.components[i].patches)
    {
      vtkSmartPointer<vtkSMProxy> record;
      record.TakeReference(pxm->NewProxy("utilities", "PatchData"));
      pxm->RegisterProxy("utilities", "PatchData", record);
      vtkSMPropertyHelper(record, "PatchName").Set(patch.name.c_str());
      record->UpdateVTKObjects();
      patches->AddProxy(record);
    }
  }
}
}

#endif
