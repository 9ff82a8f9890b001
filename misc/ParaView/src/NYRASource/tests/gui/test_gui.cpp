// Under an X server: the setup panel with the example study loaded beside a render view that
// shows the coloured components and the 3D widgets. Writes panel.png and view.png for review into
// $NYRA_PANEL_SCREENSHOTS (a fresh temporary directory when unset) and checks the pictures.
#include "NYRAPanelHarness.h"

#include "NYRADefaults.h"
#include "pqNYRASourceAxisOrigin3DWidget.h"
#include "pqNYRASourceBackgroundMeshSize3DWidget.h"
#include "pqNYRASourceCollapsiblePropertyGroupWidget.h"
#include "pqNYRASourceInternalPoint3DWidget.h"
#include "pqNYRASourcePanelTools.h"
#include "pqLineEditStrictCLocale.h"
#include "pqNYRASourceScalarWithUnitsPropertyWidget.h"

#include <pqApplicationCore.h>
#include <pqDataRepresentation.h>
#include <pqObjectBuilder.h>
#include <pqPipelineSource.h>
#include <pqView.h>

#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkPNGWriter.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>
#include <vtkSMProxyProperty.h>
#include <vtkPVDataInformation.h>
#include <vtkSMRenderViewProxy.h>
#include <vtkSMSaveScreenshotProxy.h>
#include <vtkSMSessionProxyManager.h>
#include <vtkSMSourceProxy.h>
#include <vtkSMViewProxy.h>
#include <vtkSmartPointer.h>
#include <vtkVector.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <tuple>

using namespace nyra::test;
namespace fs = std::filesystem;

namespace
{
pqNYRASourceCollapsiblePropertyGroupWidget* group(QWidget* panel, const QString& name)
{
  for (auto* g : findWidgets<pqNYRASourceCollapsiblePropertyGroupWidget>(panel))
    if (g->Name() == name)
      return g;
  return nullptr;
}
}

TEST(Gui, ThePanelAndTheViewOfTheExampleStudy)
{
  const char* out = std::getenv("NYRA_PANEL_SCREENSHOTS");
  const fs::path dir = out && *out ? fs::path(out) : fs::path(temporaryDirectory("nyra-gui"));
  fs::create_directories(dir);

  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  pqView* view = Harness::instance().createRenderView();
  ASSERT_NE(view, nullptr);

  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  auto* scroll = new QScrollArea(&window);
  scroll->setWidgetResizable(true);
  // Owned by the scroll area.
  auto* panel = new pqProxyWidget(proxy);
  panel->setApplyChangesImmediately(false);
  panel->setView(view);
  scroll->setWidget(panel);
  scroll->setMinimumWidth(620);
  layout->addWidget(scroll);
  layout->addWidget(view->widget(), 1);
  window.resize(1500, 1000);
  window.show();
  settle(50);

  const fs::path example = fs::path(sourceRoot()) / "examples/axialFan/axialFan.nyra";
  NYRASourceSetup model;
  model.readFromFile(example.string());
  model.pushToServerManager(proxy, example.parent_path().string());
  settle();
  // Until the patch table exists: the model's patches as records, typed as the model says.
  vtkSMSessionProxyManager* pxm = proxy->GetSessionProxyManager();
  for (size_t i = 0; i < model.components.size(); ++i)
  {
    vtkSMProxy* component = listProxy(proxy, "RegionInfoList", static_cast<unsigned int>(i));
    auto* patches = vtkSMProxyProperty::SafeDownCast(component->GetProperty("Patches"));
    for (const auto& patch : model.components[i].patches)
    {
      vtkSmartPointer<vtkSMProxy> record;
      record.TakeReference(pxm->NewProxy("utilities", "PatchData"));
      pxm->RegisterProxy("utilities", "PatchData", record);
      vtkSMPropertyHelper(record, "PatchName").Set(patch.name.c_str());
      record->UpdateVTKObjects();
      patches->AddUncheckedProxy(record);
      patches->AddProxy(record);
    }
  }
  model.pushToServerManager(proxy, example.parent_path().string());
  settle();
  panel->apply();
  for (unsigned int i = 0; i < listSize(proxy, "RegionInfoList"); ++i)
  {
    vtkSMProxy* component = listProxy(proxy, "RegionInfoList", i);
    for (unsigned int k = 0; k < listSize(component, "Patches"); ++k)
      applyUnchecked(listProxy(component, "Patches", k));
    component->UpdateVTKObjects();
  }
  proxy->UpdateVTKObjects();
  vtkSMSourceProxy::SafeDownCast(proxy)->UpdatePipeline();

  // The components, coloured by the auto-start's behaviour.
  pqDataRepresentation* shown =
    pqApplicationCore::instance()->getObjectBuilder()->createDataRepresentation(source->getOutputPort(1), view);
  ASSERT_NE(shown, nullptr);
  settle(100);
  EXPECT_EQ(std::string(vtkSMPropertyHelper(shown->getProxy(), "ColorArrayName").GetAsString(4)), "ComponentColors");

  // Open the sections that hold the 3D widgets and show them.
  for (const char* name : { "PHYSICS", "Rotation reference frames", "COMPONENTS + MESH", "Components" })
    if (auto* g = group(panel, name))
      g->expandGroup();
  settle(50);
  for (auto* w : findWidgets<pqInteractivePropertyWidget>(panel))
  {
    w->setView(view);
    w->select();
  }
  auto meshes = findWidgets<pqNYRASourceBackgroundMeshSize3DWidget>(panel);
  ASSERT_FALSE(meshes.isEmpty());
  meshes.front()->showBox()->setChecked(true);
  meshes.front()->patchesChanged();
  auto points = findWidgets<pqNYRASourceInternalPoint3DWidget>(panel);
  ASSERT_FALSE(points.isEmpty());
  setUnchecked(listProxy(proxy, "RegionInfoList", 0), "Radius", 0.01);
  points.front()->showBox()->setChecked(true);
  panel->filterWidgets(false);
  double bounds[6];
  vtkSMSourceProxy::SafeDownCast(proxy)->GetDataInformation(1)->GetBounds(bounds);
  vtkSMRenderViewProxy::SafeDownCast(view->getProxy())->ResetCamera(bounds);
  view->forceRender();
  settle(200);

  ASSERT_TRUE(panel->grab().save(QString::fromStdString((dir / "panel.png").string())));
  ASSERT_TRUE(window.grab().save(QString::fromStdString((dir / "window.png").string())));
  vtkSmartPointer<vtkImageData> image =
    vtkSMSaveScreenshotProxy::CaptureImage(vtkSMViewProxy::SafeDownCast(view->getProxy()), vtkVector2i(900, 900));
  ASSERT_NE(image, nullptr);
  vtkNew<vtkPNGWriter> writer;
  writer->SetInputData(image);
  writer->SetFileName((dir / "view.png").c_str());
  writer->Write();
  std::cout << "pictures in " << dir << std::endl;

  // The components and widgets draw in several colours over the background.
  std::set<std::tuple<int, int, int>> colours;
  int red = 0;
  int dims[3];
  image->GetDimensions(dims);
  for (int y = 0; y < dims[1]; y += 3)
    for (int x = 0; x < dims[0]; x += 3)
    {
      auto* p = static_cast<unsigned char*>(image->GetScalarPointer(x, y, 0));
      colours.insert({ p[0] / 32, p[1] / 32, p[2] / 32 });
      if (p[0] > 150 && p[1] < 60 && p[2] < 60)
        ++red;
    }
  EXPECT_GE(colours.size(), 4u);
  EXPECT_GT(red, 1000) << "a component in the preset's second colour";

  // The view's widget goes back to the view before both go; the records stay registered, so
  // they leave the geometry cache only at exit.
  delete scroll;
  layout->removeWidget(view->widget());
  view->widget()->setParent(nullptr);
  pqApplicationCore::instance()->getObjectBuilder()->destroy(view);
  source.reset();
}

// The panel in default and in advanced mode, with its quantity editors: panel-default.png and
// panel-advanced.png for review; the advanced settings of a component show in the second only.
TEST(Gui, ThePanelInDefaultAndAdvancedMode)
{
  const char* out = std::getenv("NYRA_PANEL_SCREENSHOTS");
  const fs::path dir = out && *out ? fs::path(out) : fs::path(temporaryDirectory("nyra-gui"));
  fs::create_directories(dir);
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  QScrollArea scroll;
  scroll.setWidgetResizable(true);
  auto* panel = new pqProxyWidget(proxy);
  panel->setApplyChangesImmediately(false);
  scroll.setWidget(panel);
  scroll.resize(640, 1000);
  scroll.show();
  settle(50);
  setUnchecked(proxy, "Transient", 5);
  setUnchecked(proxy, "TimeStep", 1);
  setUnchecked(proxy, "PhysicalModel", 1);
  settle();
  for (const char* name : { "PHYSICS", "Fluid properties", "COMPONENTS + MESH", "Components", "SIMULATION", "Solver" })
    if (auto* g = group(panel, name))
      g->expandGroup();
  settle(50);
  for (bool advanced : { false, true })
  {
    panel->filterWidgets(advanced);
    settle(100);
    const QString file = QString::fromStdString((dir / (advanced ? "panel-advanced.png" : "panel-default.png")).string());
    ASSERT_TRUE(panel->grab().save(file));
    auto* euler = findWidget(panel, "EulerAlpha");
    ASSERT_NE(euler, nullptr);
    EXPECT_EQ(euler->isVisible(), advanced);
    EXPECT_EQ(findWidget(panel, "UseGapRefinement")->isVisible(), advanced);
    EXPECT_TRUE(findWidget(panel, "BackgroundMeshSize")->isVisible());
    for (const char* name : { "ReferencePressure", "ScaleFactor", "DeltaT", "TransientWindow" })
    {
      auto* quantity = findWidget<pqNYRASourceScalarWithUnitsPropertyWidget>(panel, name);
      ASSERT_NE(quantity, nullptr) << name;
      EXPECT_TRUE(quantity->isVisible()) << name;
      EXPECT_TRUE(quantity->editor()->unitBox()->isVisible()) << name;
    }
  }
  std::cout << "panel pictures in " << dir << std::endl;
}
