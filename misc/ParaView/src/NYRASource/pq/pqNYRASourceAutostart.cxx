/*
 * Registers a colour preset at start-up, makes it the standard one for the array
 * "ComponentColors", and then watches for new representations. Each added view is hooked by
 * onViewAdded(), and each representation added to it is checked by onRepresentationAdded(). If its
 * input is a vtkNYRASource whose second output carries that array as field data, the
 * representation is coloured by it and its scalar bar is shown.
 */
#include "pqNYRASourceAutostart.h"

#include <pqApplicationCore.h>
#include <pqOutputPort.h>
#include <pqPipelineRepresentation.h>
#include <pqRepresentation.h>
#include <pqServerManagerModel.h>
#include <pqView.h>

#include <vtkPVArrayInformation.h>
#include <vtkPVDataInformation.h>
#include <vtkPVDataSetAttributesInformation.h>
#include <vtkSMPVRepresentationProxy.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMSettings.h>
#include <vtkSMSourceProxy.h>
#include <vtkSMTransferFunctionPresets.h>
#include <vtkDataObject.h>

#include <cstring>

// The twelve colours stand here twice and have to agree: IndexedColors holds them as r, g, b for
// the annotated values 0 to 11, RGBPoints as value, r, g, b. Value 3, for example, is 0, 0, 1 in
// both.
const char* pqNYRASourceAutostart::ZOZADPreset = R"json({
  "Name" : "ZOZAD",
  "ColorSpace" : "RGB",
  "NanColor" : [ 0.5, 0.5, 0.5 ],
  "IndexedColors" : [ 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 0.63, 0.63, 1,
    0.67, 0.5, 0.33, 1, 0.5, 0.75, 0.53, 0.35, 0.7, 1, 0.75, 0.5 ],
  "Annotations" : [ "0", "0", "1", "1", "2", "2", "3", "3", "4", "4", "5", "5", "6", "6", "7", "7", "8", "8",
    "9", "9", "10", "10", "11", "11" ],
  "RGBPoints" : [ 0, 1, 1, 1, 1, 1, 0, 0, 2, 0, 1, 0, 3, 0, 0, 1, 4, 1, 1, 0, 5, 1, 0, 1, 6, 0, 1, 1,
    7, 0.63, 0.63, 1, 8, 0.67, 0.5, 0.33, 9, 1, 0.5, 0.75, 10, 0.53, 0.35, 0.7, 11, 1, 0.75, 0.5 ]
})json";

pqNYRASourceRepresentationBehavior::pqNYRASourceRepresentationBehavior(QObject* parent)
  : QObject(parent)
{
  // A queued connection stores its arguments, so Qt must know this pointer type by name before
  // onViewAdded() connects.
  qRegisterMetaType<pqRepresentation*>("pqRepresentation*");
  pqServerManagerModel* model = pqApplicationCore::instance()->getServerManagerModel();
  connect(model, &pqServerManagerModel::viewAdded, this, &pqNYRASourceRepresentationBehavior::onViewAdded);
}

void pqNYRASourceRepresentationBehavior::onViewAdded(pqView* view)
{
  // Queued, so the slot runs from the event loop, after the code that adds the representation has
  // returned.
  connect(view, &pqView::representationAdded, this, &pqNYRASourceRepresentationBehavior::onRepresentationAdded,
    Qt::QueuedConnection);
}

void pqNYRASourceRepresentationBehavior::onRepresentationAdded(pqRepresentation* representation)
{
  auto* proxy = representation ? vtkSMPVRepresentationProxy::SafeDownCast(representation->getProxy()) : nullptr;
  if (!proxy)
    return;
  // Quiet, because a representation without an "Input" property is simply passed over.
  vtkSMPropertyHelper inputHelper(proxy, "Input", /*quiet=*/true);
  auto* input = vtkSMSourceProxy::SafeDownCast(inputHelper.GetAsProxy(0));
  if (!input || !input->GetVTKClassName() || std::strcmp(input->GetVTKClassName(), "vtkNYRASource") != 0)
    return;
  // The array is looked for on port 1, which exists only from two outputs on.
  if (input->GetNumberOfOutputPorts() < 2)
    return;
  vtkPVDataInformation* info = input->GetDataInformation(1);
  if (!info)
    return;
  vtkPVDataSetAttributesInformation* fields = info->GetAttributeInformation(vtkDataObject::FIELD);
  for (int i = 0; fields && i < fields->GetNumberOfArrays(); ++i)
  {
    vtkPVArrayInformation* array = fields->GetArrayInformation(i);
    if (!array || !array->GetName() || std::strcmp(array->GetName(), "ComponentColors") != 0)
      continue;
    pqView* view = representation->getView();
    vtkSMProxy* viewProxy = view ? view->getProxy() : nullptr;
    if (!viewProxy)
      continue;
    // The bar belongs to the array currently used for colouring. It is hidden before the switch,
    // or the bar of the former array would stay in the view; the last call shows the new one.
    proxy->SetScalarBarVisibility(viewProxy, false);
    proxy->SetScalarColoring("ComponentColors", vtkDataObject::FIELD);
    proxy->SetScalarBarVisibility(viewProxy, true);
  }
}

pqNYRASourceAutostart::pqNYRASourceAutostart(QObject* parent)
  : QObject(parent)
{
}

pqNYRASourceAutostart::~pqNYRASourceAutostart() = default;

void pqNYRASourceAutostart::onStartup()
{
  // 5.11 has no preset of this name: registered before the settings name it.
  vtkSMTransferFunctionPresets* presets = vtkSMTransferFunctionPresets::GetInstance();
  // A preset of this name that is already there is kept, and no second one is added.
  if (!presets->HasPreset("ZOZAD"))
    presets->AddPreset("ZOZAD", std::string(ZOZADPreset));
  vtkSMSettings::GetInstance()->AddCollectionFromString(
    "{ \"standard_presets\": { \"ComponentColors\": \"ZOZAD\" } }", 0.0);
  // A repeated start-up must not create a second behaviour, which would handle each new
  // representation twice.
  if (!this->Behavior)
    this->Behavior = new pqNYRASourceRepresentationBehavior(this);
}

void pqNYRASourceAutostart::onShutdown() {}
