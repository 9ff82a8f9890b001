// The Properties panel's search over the setup panel: the fields inside the records of the lists
// are found as the settings of the source are, and clearing the search gives back the panel as it
// was, the components' previews and their "show" boxes included.
#include "NYRAPanelHarness.h"

#include "pqNYRASourceBackgroundMeshSize3DWidget.h"
#include "pqNYRASourceCollapsiblePropertyGroupWidget.h"
#include "pqNYRASourceInternalPoint3DWidget.h"
#include "pqNYRASourcePropertyTabWidget.h"

#include <pqActiveObjects.h>
#include <pqPropertiesPanel.h>
#include <pqSearchBox.h>

#include <vtkSMProxy.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace nyra::test;

namespace
{
pqProxyWidget* recordPanel(QWidget* panel, const char* list, const char* tab, int i = 1)
{
  return findWidget<pqProxyWidget>(findWidget(panel, list), QString("%1%2").arg(tab).arg(i));
}

struct SearchPanel
{
  std::shared_ptr<pqPipelineSource> source = Harness::instance().createSource();
  pqPropertiesPanel properties;
  QLineEdit* field = nullptr;
  pqProxyWidget* panel = nullptr;

  SearchPanel()
  {
    properties.resize(700, 1000);
    properties.show();
    pqActiveObjects::instance().setActiveSource(nullptr);
    settle();
    pqActiveObjects::instance().setActiveSource(source.get());
    settle(100);
    auto* search = properties.findChild<pqSearchBox*>();
    field = search ? search->findChild<QLineEdit*>() : nullptr;
    panel = properties.findChild<pqProxyWidget*>();
  }
  ~SearchPanel()
  {
    pqActiveObjects::instance().setActiveSource(nullptr);
    settle();
  }
  void type(const QString& text)
  {
    field->clear();
    settle();
    QTest::keyClicks(field, text);
    settle(50);
  }
  // Esc in the search box clears it, as ParaView's search box does.
  void escape()
  {
    QTest::keyClick(field, Qt::Key_Escape);
    settle(50);
  }
  bool visible(QWidget* root, const char* property) const
  {
    QWidget* w = findWidget(root, property);
    return w && w->isVisibleTo(panel);
  }
};
}

TEST(Search, FindsTheFieldsOfRecords)
{
  SearchPanel s;
  ASSERT_TRUE(s.field && s.panel);
  vtkSMProxy* proxy = proxyOf(s.source);
  // The inlet's turbulence as model quantities: its kinetic energy is a field of the inlet.
  setUnchecked(proxy, "TurbulenceInletQuantities", 4);
  settle(50);
  pqProxyWidget* inlet = recordPanel(s.panel, "InletBC", "bc");
  pqProxyWidget* outlet = recordPanel(s.panel, "OutletBC", "bc");
  pqProxyWidget* initial = recordPanel(s.panel, "InitialConditions", "ic");
  pqProxyWidget* component = recordPanel(s.panel, "RegionInfoList", "component");
  ASSERT_TRUE(inlet && outlet && initial && component);

  ASSERT_TRUE(findWidget(inlet, "TurbulentKineticEnergy"));
  EXPECT_FALSE(findWidget(inlet, "TurbulentKineticEnergy")->isHidden()) << "shown for model quantities";
  s.type("kinetic");
  EXPECT_TRUE(s.visible(inlet, "TurbulentKineticEnergy")) << "the inlet's kinetic energy";
  EXPECT_FALSE(s.visible(inlet, "MassFlowRate"));
  EXPECT_FALSE(s.visible(s.panel, "ReferenceDensity"));

  // The Euler angles of a component's background mesh are advanced settings: found all the same.
  auto* mesh = component->findChild<pqNYRASourceBackgroundMeshSize3DWidget*>();
  ASSERT_NE(mesh, nullptr);
  EXPECT_TRUE(findWidget(mesh, "EulerAlpha")->isHidden()) << "advanced, before the search";
  s.type("euler");
  EXPECT_TRUE(s.visible(mesh, "EulerAlpha")) << "an Euler angle";
  EXPECT_FALSE(s.visible(mesh, "BackgroundMeshSize"));

  s.type("pressure");
  EXPECT_TRUE(s.visible(outlet, "FixedPressure")) << "the outlet's pressure";
  EXPECT_TRUE(s.visible(initial, "InitialPressure")) << "the initial pressure";
  EXPECT_TRUE(s.visible(s.panel, "ReferencePressure")) << "a setting of the source still";
  EXPECT_FALSE(s.visible(inlet, "TurbulentKineticEnergy"));

  // A field that only the second record of a list shows: its tab comes forward.
  setUnchecked(proxy, "NumberOfOutletBoundaryConditions", 2);
  settle(50);
  pqProxyWidget* second = recordPanel(s.panel, "OutletBC", "bc", 2);
  ASSERT_NE(second, nullptr);
  setUnchecked(second->proxy(), "OutletBCType", 8);
  setUnchecked(outlet->proxy(), "OutletBCType", 1);
  settle(50);
  s.type("resistance");
  EXPECT_TRUE(s.visible(second, "OutletVentResistance"));
  auto* tabs = findWidget<pqNYRASourcePropertyTabWidget>(s.panel, "OutletBC");
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->tabs()->currentIndex(), 1) << "the outlet vent's tab";

  // Cleared, every field is there again and the first tab is shown as before.
  s.escape();
  EXPECT_TRUE(s.field->text().isEmpty());
  EXPECT_TRUE(s.visible(inlet, "TurbulentKineticEnergy") || !inlet->isVisibleTo(s.panel));
  EXPECT_EQ(tabs->tabs()->currentIndex(), 0);
  for (const char* property : { "RegionName", "GeometrySource", "ReferenceFrame" })
    EXPECT_TRUE(findWidget(component, property) && !findWidget(component, property)->isHidden()) << property;
  for (QWidget* preview : { static_cast<QWidget*>(component->findChild<pqNYRASourceBackgroundMeshSize3DWidget*>()),
         static_cast<QWidget*>(component->findChild<pqNYRASourceInternalPoint3DWidget*>()) })
    EXPECT_TRUE(preview && !preview->isHidden());
  EXPECT_FALSE(findWidget(mesh, "BackgroundMeshSize")->isHidden()) << "the rows the search narrowed the mesh to";
  EXPECT_TRUE(findWidget(mesh, "EulerAlpha")->isHidden()) << "an advanced setting, hidden again";
}

TEST(Search, ClearingTheSearchKeepsTheComponentPreviewsShown)
{
  SearchPanel s;
  ASSERT_TRUE(s.field && s.panel);
  for (auto* g : findWidgets<pqNYRASourceCollapsiblePropertyGroupWidget>(s.panel))
    g->expandGroup();
  settle(50);
  pqProxyWidget* component = recordPanel(s.panel, "RegionInfoList", "component");
  ASSERT_NE(component, nullptr);
  auto* mesh = component->findChild<pqNYRASourceBackgroundMeshSize3DWidget*>();
  auto* point = component->findChild<pqNYRASourceInternalPoint3DWidget*>();
  ASSERT_TRUE(mesh && point && mesh->showBox() && point->showBox());
  ASSERT_TRUE(mesh->showBox()->isVisibleTo(s.panel) && point->showBox()->isVisibleTo(s.panel));
  mesh->showBox()->click();
  point->showBox()->click();
  settle(50);
  ASSERT_TRUE(mesh->showBox()->isChecked());
  ASSERT_TRUE(point->showBox()->isChecked());
  ASSERT_TRUE(mesh->isWidgetVisible());
  ASSERT_TRUE(point->isWidgetVisible());

  s.type("time");
  s.escape();
  EXPECT_TRUE(mesh->showBox()->isChecked()) << "the background mesh's box";
  EXPECT_TRUE(mesh->isWidgetVisible()) << "the background mesh preview";
  EXPECT_TRUE(point->showBox()->isChecked()) << "the internal point's box";
  EXPECT_TRUE(point->isWidgetVisible()) << "the internal point preview";
  EXPECT_TRUE(mesh->showBox()->isVisibleTo(s.panel));

  // Unticked by the user, they stay so through a search.
  mesh->showBox()->click();
  settle(20);
  s.type("time");
  s.escape();
  EXPECT_FALSE(mesh->showBox()->isChecked());
  EXPECT_FALSE(mesh->isWidgetVisible());
  EXPECT_TRUE(point->isWidgetVisible());
}
