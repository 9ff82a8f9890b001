// The setup source's panel: collapsible groups, nested groups and record tabs.
#include "NYRAPanelHarness.h"

#include "pqNYRASourceCollapsiblePropertyGroupWidget.h"
#include "pqNYRASourcePanelTools.h"
#include "pqNYRASourcePropertyTabWidget.h"

#include <vtkSMProxy.h>
#include <vtkSMProxyManager.h>
#include <vtkSMSessionProxyManager.h>

#include <QDialog>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace nyra::test;

namespace
{
// Compares names exactly and returns the first match in the order findWidgets gives, or null when
// no group has the name. Nested groups are found the same way as top-level ones, since the search
// starts at the whole panel.
pqNYRASourceCollapsiblePropertyGroupWidget* group(QWidget* panel, const QString& name)
{
  for (auto* g : findWidgets<pqNYRASourceCollapsiblePropertyGroupWidget>(panel))
    if (g->Name() == name)
      return g;
  return nullptr;
}

// The record lists that have to grow and shrink together with NumberOfRegions. The region test
// walks this array after each change of the count, so a list that follows the count is only
// checked if it is named here.
const char* const componentLists[] = { "RegionInfoList", "STLManipulationParameters",
  "CastellatedMeshParameters", "SnapMeshParameters", "MeshQualityParameters", "LayerMeshParameters" };
}

TEST(Groups, GeneralStartsExpandedNestedGroupsFollowTheirParent)
{
  auto source = Harness::instance().createSource();
  auto panel = Harness::instance().createPanel(source);
  auto groups = findWidgets<pqNYRASourceCollapsiblePropertyGroupWidget>(panel.get());
  QStringList names;
  for (auto* g : groups)
    names << g->Name();
  // Nested groups count too, so adding or removing a group at either level means changing 25. The
  // joined names in the message show which groups were found.
  ASSERT_EQ(groups.size(), 25) << names.join("; ").toStdString();

  auto* general = group(panel.get(), "GENERAL");
  ASSERT_NE(general, nullptr);
  EXPECT_TRUE(general->isExpanded());
  EXPECT_TRUE(general->isVisible());
  ASSERT_NE(findWidget(general, "Type"), nullptr);
  EXPECT_TRUE(findWidget(general, "Type")->isVisible());

  for (const char* top : { "PHYSICS", "COMPONENTS + MESH", "SIMULATION", "BOUNDARY CONDITIONS", "POST-PROCESSING" })
  {
    SCOPED_TRACE(top);
    ASSERT_NE(group(panel.get(), top), nullptr);
    EXPECT_FALSE(group(panel.get(), top)->isExpanded());
  }
  auto* physics = group(panel.get(), "PHYSICS");
  auto* turbulence = group(panel.get(), "Turbulence");
  auto* time = group(panel.get(), "Time management");
  ASSERT_NE(turbulence, nullptr);
  ASSERT_NE(time, nullptr);
  // isVisible() is true only if each parent is shown as well, so these two are invisible simply
  // because PHYSICS is still closed.
  EXPECT_FALSE(turbulence->isVisible());
  EXPECT_FALSE(time->isVisible());

  // A mouse click on the header, not expandGroup(), so that the header's own event handling is
  // part of what is tested.
  QTest::mouseClick(physics->header(), Qt::LeftButton);
  settle();
  EXPECT_TRUE(physics->isExpanded());
  EXPECT_TRUE(turbulence->isVisible());
  EXPECT_TRUE(time->isVisible());
  EXPECT_FALSE(turbulence->isExpanded()) << "nested groups keep their own state";
  EXPECT_FALSE(group(panel.get(), "Inlet")->isVisible()) << "under another parent";

  // The same click on an open section closes it, and the nested groups disappear along with it.
  QTest::mouseClick(physics->header(), Qt::LeftButton);
  settle();
  EXPECT_FALSE(turbulence->isVisible());
}

TEST(Groups, NumberOfRegionsAddsAndRemovesAComponentTabInEachList)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  vtkSMSessionProxyManager* pxm = proxy->GetSessionProxyManager();

  // Starting from two records gives a second one whose identity can be compared after the list has
  // grown.
  setUnchecked(proxy, "NumberOfRegions", 2);
  settle();
  for (const char* list : componentLists)
    ASSERT_EQ(listSize(proxy, list), 2u) << list;
  // Kept as a pointer: after the count goes from 2 to 3, index 1 must still hold this very proxy,
  // which shows that the lists are extended and not rebuilt.
  vtkSMProxy* second = listProxy(proxy, "RegionInfoList", 1);

  setUnchecked(proxy, "NumberOfRegions", 3);
  settle();
  for (const char* list : componentLists)
  {
    SCOPED_TRACE(list);
    auto* tabs = findWidget<pqNYRASourcePropertyTabWidget>(panel.get(), list);
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->tabs()->count(), 3);
    // Tab titles count from 1 and indexes from 0, so the new tab at index 2 reads "component3".
    EXPECT_EQ(tabs->tabs()->tabText(2), "component3");
    ASSERT_EQ(listSize(proxy, list), 3u);
    vtkSMProxy* record = listProxy(proxy, list, 2);
    // GetProxyName returns null for a proxy that is not registered in the given group, so a record
    // that is merely in the list would fail here.
    EXPECT_NE(pxm->GetProxyName("utilities", record), nullptr) << "registered with the proxy manager";
  }
  EXPECT_EQ(listProxy(proxy, "RegionInfoList", 1), second) << "records kept";

  setUnchecked(proxy, "NumberOfRegions", 2);
  settle();
  for (const char* list : componentLists)
  {
    EXPECT_EQ(listSize(proxy, list), 2u) << list;
    EXPECT_EQ(findWidget<pqNYRASourcePropertyTabWidget>(panel.get(), list)->tabs()->count(), 2);
  }
  setUnchecked(proxy, "NumberOfRegions", 1);
  settle();
  auto* tabs = findWidget<pqNYRASourcePropertyTabWidget>(panel.get(), "RegionInfoList");
  // isVisibleTo() asks whether the bar would show if the tab widget did. A plain isVisible() would
  // also be false inside a closed section and would prove nothing about the single record.
  EXPECT_FALSE(tabs->tabs()->tabBar()->isVisibleTo(tabs->tabs())) << "one record: no tab bar";
}

TEST(Groups, DoubleClickOpensOneSectionAndMiddleClickEjectsANestedOne)
{
  auto source = Harness::instance().createSource();
  auto panel = Harness::instance().createPanel(source);
  auto* general = group(panel.get(), "GENERAL");
  auto* physics = group(panel.get(), "PHYSICS");
  auto* turbulence = group(panel.get(), "Turbulence");
  auto* time = group(panel.get(), "Time management");
  // PHYSICS has to be open for the header of Turbulence to be on screen for the click. Time
  // management is opened so that the later double click has an open nested group to close.
  physics->expandGroup();
  time->expandGroup();
  settle();

  // Middle click: the section floats in its own window, its header turns gray.
  QTest::mouseClick(turbulence->header(), Qt::MiddleButton);
  settle();
  ASSERT_TRUE(turbulence->isEjected());
  ASSERT_NE(turbulence->dialog(), nullptr);
  EXPECT_EQ(turbulence->dialog()->windowTitle(), "Turbulence");
  EXPECT_EQ(turbulence->header()->styleSheet(),
    pqNYRASourceCollapsiblePropertyGroupWidget::EjectedHeaderStylesheet);
  // The property widget is searched for below the dialog, so the section's fields must have moved
  // into the window and not only its title.
  EXPECT_NE(turbulence->dialog()->findChild<pqPropertyWidget*>("TurbulenceModel"), nullptr);
  QTest::mouseClick(turbulence->header(), Qt::MiddleButton);
  EXPECT_TRUE(turbulence->isEjected()) << "a second middle click does nothing";

  // Double click on a top-level header: that section open, every other attached one closed.
  QTest::mouseDClick(general->header(), Qt::LeftButton);
  // GENERAL is open from the start, so the double click has to leave it open and not toggle it as
  // a single click does with PHYSICS.
  settle();
  EXPECT_TRUE(general->isExpanded());
  EXPECT_FALSE(physics->isExpanded());
  EXPECT_FALSE(time->isExpanded());
  EXPECT_TRUE(turbulence->isEjected()) << "the ejected section keeps its state";

  // Closing the window puts the properties back and collapses the section.
  turbulence->dialog()->reject();
  // reject() is also what QDialog runs for Escape and for closing its window, so this covers the
  // ways a user dismisses it.
  settle();
  EXPECT_FALSE(turbulence->isEjected());
  EXPECT_FALSE(turbulence->isExpanded());
  EXPECT_NE(turbulence->content()->findChild<pqPropertyWidget*>("TurbulenceModel"), nullptr);
  // The content must be the group's child again: a widget still parented to the dialog would be
  // deleted together with it.
  EXPECT_EQ(turbulence->content()->parentWidget(), turbulence);
}

TEST(Groups, AdvancedModeGildsTopLevelHeaders)
{
  auto source = Harness::instance().createSource();
  auto panel = Harness::instance().createPanel(source);
  auto* general = group(panel.get(), "GENERAL");
  EXPECT_EQ(general->header()->styleSheet(), pqNYRASourceCollapsiblePropertyGroupWidget::DefaultHeaderStylesheet);
  // The argument turns on the advanced view. The header is checked before and after, so the change
  // of style can only come from this step.
  panel->filterWidgets(true);
  settle();
  EXPECT_EQ(general->header()->styleSheet(), pqNYRASourceCollapsiblePropertyGroupWidget::AdvancedHeaderStylesheet);
  // A nested header keeps its own style in advanced mode; only the top-level one changes.
  EXPECT_EQ(group(panel.get(), "Turbulence")->header()->styleSheet(),
    pqNYRASourceCollapsiblePropertyGroupWidget::NestedHeaderStylesheet);
}
