// Trigger, defaults and nested-group decorators on the setup source's panel.
#include "NYRAPanelHarness.h"

#include "NYRADefaults.h"
#include "pqNYRASourceDefaultsDecorator.h"
#include "pqNYRASourceTriggerDecorator.h"

#include <pqCoreUtilities.h>
#include <pqProxyWidget.h>

#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkPVXMLParser.h>
#include <vtkNew.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMProperty.h>
#include <vtkSMProxyManager.h>
#include <vtkSMSessionProxyManager.h>
#include <vtkSMTransferFunctionManager.h>
#include <vtkSMTransferFunctionPresets.h>
#include <vtkSMProxy.h>
#include <vtkSMStringListDomain.h>

#include <QPointer>

#include <gtest/gtest.h>

#include <vector>

using namespace nyra::test;

namespace
{
// Every unchecked value a double property takes, in order.
struct Recorder
{
  // Not owned; the test's source keeps the proxy alive.
  vtkSMProxy* proxy;
  const char* name;
  std::vector<double> values;
};

// Has the signature vtkCallbackCommand asks for, with the Recorder as client data. It reads the
// value during the event, so it also catches one that is overwritten a moment later.
void record(vtkObject*, unsigned long, void* data, void*)
{
  auto* r = static_cast<Recorder*>(data);
  r->values.push_back(uncheckedDouble(r->proxy, r->name));
}
}

TEST(TriggerDecorator, BoussinesqHeatTransferWritesThePressureRelaxationInActionOrder)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  setUnchecked(proxy, "EquationOfState", std::string("Boussinesq"));
  setUnchecked(proxy, "Transonic", 0);
  settle();
  // The starting value is settled before the observer is attached, so this write is not among
  // those recorded.
  EXPECT_DOUBLE_EQ(uncheckedDouble(proxy, "PressureRelaxation"), 0.2);

  Recorder recorder{ proxy, "PressureRelaxation", {} };
  vtkNew<vtkCallbackCommand> callback;
  callback->SetCallback(record);
  callback->SetClientData(&recorder);
  proxy->GetProperty("PressureRelaxation")->AddObserver(vtkCommand::UncheckedPropertyModifiedEvent, callback);

  setUnchecked(proxy, "PhysicalModel", 3);
  settle();
  // The observer points at a Recorder on this test's stack, and the property outlives it. Later
  // writes to the property would also go on being recorded.
  proxy->GetProperty("PressureRelaxation")->RemoveObserver(callback);
  // Two actions apply to this change and both write, 0.3 first and 0.5 last. The last one stays,
  // so the reverse order would end at 0.3.
  ASSERT_EQ(recorder.values.size(), 2u);
  EXPECT_DOUBLE_EQ(recorder.values[0], 0.3);
  EXPECT_DOUBLE_EQ(recorder.values[1], 0.5);
  EXPECT_DOUBLE_EQ(uncheckedDouble(proxy, "PressureRelaxation"), 0.5);

  // Applied at the next Apply, not before.
  EXPECT_DOUBLE_EQ(vtkSMPropertyHelper(proxy, "PressureRelaxation").GetAsDouble(), 0.2);
  panel->apply();
  EXPECT_DOUBLE_EQ(vtkSMPropertyHelper(proxy, "PressureRelaxation").GetAsDouble(), 0.5);

  // Back and forth: the value is written again each time its condition holds.
  setUnchecked(proxy, "PhysicalModel", 1);
  // Read back without settle(): the decorator has to write while PhysicalModel is being changed.
  EXPECT_DOUBLE_EQ(uncheckedDouble(proxy, "PressureRelaxation"), 0.2);
  setUnchecked(proxy, "PhysicalModel", 3);
  EXPECT_DOUBLE_EQ(uncheckedDouble(proxy, "PressureRelaxation"), 0.5);
}

TEST(TriggerDecorator, ShowHideFollowsTheParentProxyAndDomainsFollowTheirConditions)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  setUnchecked(proxy, "NumberOfReferenceFrames", 1);
  settle();
  vtkSMProxy* frame = listProxy(proxy, "ReferenceFrames", 0);
  ASSERT_NE(frame, nullptr);
  auto* frames = findWidget<QWidget>(panel.get(), "ReferenceFrames");
  ASSERT_NE(frames, nullptr);
  auto* rotating = findWidget(frames, "Rotating");
  ASSERT_NE(rotating, nullptr);
  // A widget can carry decorators of several types, so the cast picks out the trigger. If there
  // were more than one, the loop would keep the last.
  auto decorators = rotating->decorators();
  pqNYRASourceTriggerDecorator* trigger = nullptr;
  for (auto& d : decorators)
    if (auto* t = qobject_cast<pqNYRASourceTriggerDecorator*>(d.data()))
      trigger = t;
  ASSERT_NE(trigger, nullptr);
  setUnchecked(proxy, "Type", std::string("fan"));
  // The argument false asks for the default view, without the advanced properties.
  EXPECT_TRUE(trigger->canShowWidget(false));
  // Switched on first, so that the 0 found after the change to stator must have been written by
  // the decorator.
  setUnchecked(frame, "Rotating", 1);
  setUnchecked(proxy, "Type", std::string("stator"));
  settle();
  EXPECT_FALSE(trigger->canShowWidget(false)) << "\":Type\" is the setup source's Type";
  EXPECT_EQ(uncheckedInt(frame, "Rotating"), 0) << "set_value through the parent";

  // TurbulenceModel offers SpalartAllmarasDDES only for transient runs.
  auto* domain = vtkSMStringListDomain::SafeDownCast(proxy->GetProperty("TurbulenceModel")->GetDomain("models"));
  ASSERT_NE(domain, nullptr);
  // Goes through the domain anew on each call, so the same lambda sees the list change with
  // Transient.
  auto offers = [&](const char* model) {
    for (unsigned int i = 0; i < domain->GetNumberOfStrings(); ++i)
      if (std::string(domain->GetString(i)) == model)
        return true;
    return false;
  };
  setUnchecked(proxy, "Transient", 1);
  EXPECT_TRUE(offers("SpalartAllmarasDDES"));
  setUnchecked(proxy, "Transient", 0);
  EXPECT_FALSE(offers("SpalartAllmarasDDES"));
  // Shows that one model was taken out and the list was not simply emptied.
  EXPECT_TRUE(offers("kOmegaSST"));
}

TEST(Autostart, ComponentColorsStartFromTheRegisteredZOZADPreset)
{
  // No source or panel is needed here; the call makes sure the harness exists before the presets
  // and the session are asked for.
  Harness::instance();
  vtkSMTransferFunctionPresets* presets = vtkSMTransferFunctionPresets::GetInstance();
  ASSERT_TRUE(presets->HasPreset("ZOZAD")) << "registered when the plug-in starts";
  vtkSMSessionProxyManager* pxm = vtkSMProxyManager::GetProxyManager()->GetActiveSessionProxyManager();
  vtkNew<vtkSMTransferFunctionManager> manager;
  vtkSMProxy* lut = manager->GetColorTransferFunction("ComponentColors", pxm);
  ASSERT_NE(lut, nullptr);
  vtkSMPropertyHelper points(lut, "RGBPoints");
  // RGBPoints is a flat list of four numbers per point, the data value and then red, green and
  // blue: 48 numbers are 12 points. Index 4 * 1 + 1 = 5 is thus the red of the second point, and 4
  // * 7 + 1 = 29 the red of the eighth.
  ASSERT_EQ(points.GetNumberOfElements(), 48u);
  EXPECT_DOUBLE_EQ(points.GetAsDouble(4 * 1 + 1), 1);   // red
  EXPECT_DOUBLE_EQ(points.GetAsDouble(4 * 1 + 2), 0);
  EXPECT_DOUBLE_EQ(points.GetAsDouble(4 * 7 + 1), 0.63);
  vtkSMProxy* other = manager->GetColorTransferFunction("p", pxm);
  // A lookup table made for another array name serves as the control.
  EXPECT_NE(vtkSMPropertyHelper(other, "RGBPoints").GetNumberOfElements(), 48u) << "other arrays unaffected";
}

TEST(DefaultsDecorator, WritesTheDefaultSetupsTokensIntoTheRecordOfItsIndex)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  setUnchecked(proxy, "NumberOfRegions", 2);
  settle();
  // Both records have index 1 in their lists, which the keywords count from 1: "%1" becomes "2".
  vtkSMProxy* second = listProxy(proxy, "RegionInfoList", 1);
  vtkSMProxy* castellated = listProxy(proxy, "CastellatedMeshParameters", 1);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(castellated, nullptr);

  // The installation's defaults as the default setup holds them.
  auto& keywords = NYRADefaults.keywordMap();
  keywords["2_meshRotation"] = { "10", "20", "30" };
  keywords["2_addLayers"] = { "maybe" };
  keywords["2_castellate-maxGlobalCells"] = { "1234" };
  auto decorate = [](vtkSMProxy* record, const char* property, const std::string& xml) {
    // Owns the element handed to the decorator, and outlives it, as the widget is deleted before
    // the lambda returns.
    vtkNew<vtkPVXMLParser> parser;
    EXPECT_TRUE(parser->Parse(xml.c_str()));
    auto* widget = pqProxyWidget::createWidgetForProperty(record->GetProperty(property), record, nullptr);
    // The widget is the decorator's only link to the record, so it gets its property before the
    // decorator is made.
    widget->setProperty(record->GetProperty(property));
    new pqNYRASourceDefaultsDecorator(parser->GetRootElement(), widget); // a child of the widget
    delete widget;
  };
  decorate(second, "EulerAlpha",
    R"(<PropertyWidgetDecorator type="NYRASourceDefaultsDecorator"><DefaultValues duva_keyword="%1_meshRotation" components="2" /></PropertyWidgetDecorator>)");
  // components="2" counts from 1 and picks 20 out of 10, 20, 30. The applied value is read and no
  // Apply came before, so the decorator writes past the unchecked value.
  EXPECT_DOUBLE_EQ(vtkSMPropertyHelper(second, "EulerAlpha").GetAsDouble(), 20) << "the second token";
  // A known start value, so that a token that is not understood can be seen to leave the property
  // alone.
  vtkSMPropertyHelper(second, "AddLayers").Set(0);
  decorate(second, "AddLayers",
    R"(<PropertyWidgetDecorator type="NYRASourceDefaultsDecorator"><DefaultValues duva_keyword="%1_addLayers" /></PropertyWidgetDecorator>)");
  EXPECT_EQ(vtkSMPropertyHelper(second, "AddLayers").GetAsInt(), 0) << "maybe is no switch value";
  decorate(castellated, "MaxGlobalCells",
    R"(<PropertyWidgetDecorator type="NYRASourceDefaultsDecorator"><DefaultValues duva_keyword="%1_castellate-maxGlobalCells" /></PropertyWidgetDecorator>)");
  // Without a components attribute the keyword's single token is taken, here as an integer.
  EXPECT_EQ(vtkSMPropertyHelper(castellated, "MaxGlobalCells").GetAsInt(), 1234);
  keywords.erase("2_meshRotation");
  keywords.erase("2_addLayers");
  keywords.erase("2_castellate-maxGlobalCells");
}
