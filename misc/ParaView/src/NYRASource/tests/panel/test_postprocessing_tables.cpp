// The post-processing tables: rows added, edited, removed and deleted, their sub-proxies'
// pending and applied values, and the candidate lines that follow components and patches.
#include "NYRAPanelHarness.h"

#include "pqNYRASourceBladeToBladeViewPropertyWidget.h"
#include "pqNYRASourceReportTables.h"

#include <pqTableView.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>
#include <vtkSMProxyManager.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMSessionProxyManager.h>
#include <vtkSmartPointer.h>

#include <QItemSelectionModel>
#include <QPushButton>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <array>

using namespace nyra::test;

namespace
{
// The tests drive a table from one side and check the other: button clicks and cell edits must
// reach the probe proxies, while values set on the proxies must reach the rows and candidate
// lines. Edits stay pending (unchecked) on a sub-proxy until the panel applies them, so each check
// picks the pending or the applied value on purpose. Most tests get the table from a harness-built
// panel, and the last one builds it directly on a filled list. The helper below gives a patch its
// name, type and frame before adding it to the component, so anything reacting to the list change
// meets a complete patch.
vtkSMProxy* addPatch(vtkSMProxy* component, const char* name, int type, int frame)
{
  vtkSMSessionProxyManager* pxm = vtkSMProxyManager::GetProxyManager()->GetActiveSessionProxyManager();
  vtkSmartPointer<vtkSMProxy> p;
  // NewProxy() returns an object that already carries one reference, which TakeReference() adopts;
  // a plain assignment would add a second and leak the proxy.
  p.TakeReference(pxm->NewProxy("utilities", "PatchData"));
  pxm->RegisterProxy("utilities", "PatchData", p);
  setUnchecked(p, "PatchName", std::string(name));
  setUnchecked(p, "PatchType", type);
  setUnchecked(p, "PatchRefFrame", frame);
  // The proxy manager and the list now hold references of their own, so the raw pointer returned
  // stays valid after p goes out of scope.
  vtkSMProxyProperty::SafeDownCast(component->GetProperty("Patches"))->AddProxy(p);
  return p;
}

// Reads the committed elements, which is what the property helper does by default. An edit not yet
// applied does not show here.
std::array<double, 3> applied3(vtkSMProxy* proxy, const char* property)
{
  vtkSMPropertyHelper h(proxy, property);
  return { h.GetAsDouble(0), h.GetAsDouble(1), h.GetAsDouble(2) };
}

// The pending counterpart of applied3(): it sees an edit as soon as the table has passed it on,
// before any apply().
std::array<double, 3> unchecked3(vtkSMProxy* proxy, const char* property)
{
  return { uncheckedDouble(proxy, property, 0), uncheckedDouble(proxy, property, 1),
    uncheckedDouble(proxy, property, 2) };
}

// Each cell of the row must hold an item, since item() returns null for a cell that was never set.
// Checkbox columns add their text too, so callers with such columns cut the list with mid().
QStringList rowTexts(QStandardItemModel* model, int row)
{
  QStringList out;
  for (int c = 0; c < model->columnCount(); ++c)
    out << model->item(row, c)->text();
  return out;
}
}

TEST(PostProcessingTables, EfficiencyAddStoresTheGroupLabelsAndSwitches)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* table = findWidget<pqNYRASourceEfficiencyTablePropertyWidget>(panel.get(), "Efficiencies");
  // A failed ASSERT leaves the test at once, which protects the dereferences of table that follow.
  ASSERT_NE(table, nullptr);
  // A new source holds no efficiency probe.
  ASSERT_EQ(listSize(proxy, "Efficiencies"), 0u);
  ASSERT_EQ(table->model()->rowCount(), 0);
  table->addButton()->click();
  ASSERT_EQ(listSize(proxy, "Efficiencies"), 1u);
  ASSERT_EQ(table->model()->rowCount(), 1);
  table->addButton()->click();
  ASSERT_EQ(listSize(proxy, "Efficiencies"), 2u);
  ASSERT_EQ(table->model()->rowCount(), 2);
  // The second row is examined rather than the first, so a table that paired its rows with the
  // wrong list entries would be noticed: model row 1 must belong to list entry 1.
  const int row = 1;
  const QStringList texts = rowTexts(table->model(), row);
  EXPECT_EQ(texts.mid(0, 3),
    (QStringList{ "Inlets of first component", "Blades in rotating components", "Outlets of last component" }));
  // Columns 0 to 2 hold patch selections as text; columns 3 to 5 are switches whose state lies in
  // the check state, not in the text.
  for (int c = 3; c < 6; ++c)
    EXPECT_EQ(table->model()->item(row, c)->checkState(), Qt::Checked);
  vtkSMProxy* probe = listProxy(proxy, "Efficiencies", row);
  EXPECT_EQ(uncheckedString(probe, "InletPatches"), "Inlets of first component");
  EXPECT_EQ(uncheckedString(probe, "TorquePatches"), "Blades in rotating components");
  EXPECT_EQ(uncheckedString(probe, "OutletPatches"), "Outlets of last component");
  // Applying the panel has to commit the values of the sub-proxies in the list as well, not only
  // the source's own properties.
  panel->apply();
  EXPECT_EQ(appliedString(probe, "OutletPatches"), "Outlets of last component");
  for (const char* p : { "ConvergenceCheck", "FluxWeighted", "Monitored" })
    EXPECT_EQ(appliedInt(probe, p), 1) << p;

  // An unchecked box commits 0; a reset keeps the added row and returns its values.
  table->model()->item(row, 4)->setCheckState(Qt::Unchecked);
  // Column 4 is the flux weighting. The 0 is still pending here, and the applied value remains 1.
  EXPECT_EQ(uncheckedInt(probe, "FluxWeighted"), 0);
  // The reset returns to the state of the last apply(), so the box goes back to checked.
  panel->reset();
  EXPECT_EQ(table->model()->rowCount(), 2);
  EXPECT_EQ(table->model()->item(row, 4)->checkState(), Qt::Checked);
}

TEST(PostProcessingTables, EfficiencyTorqueOffersWallsOfRotatingComponents)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* table = findWidget<pqNYRASourceEfficiencyTablePropertyWidget>(panel.get(), "Efficiencies");
  ASSERT_NE(table, nullptr);
  // The component records follow this number; they are fetched only after settle(), when the
  // second one is there.
  setUnchecked(proxy, "NumberOfRegions", 2);
  settle();
  ASSERT_GE(listSize(proxy, "ReferenceFrames"), 1u);
  // Nothing is applied in this test, so the candidate lines have to be worked out from pending
  // values.
  setUnchecked(listProxy(proxy, "ReferenceFrames", 0), "Rotating", 1);
  // Component 1 in a frame that does not exist (not rotating), component 2 in the rotating frame.
  vtkSMProxy* stator = listProxy(proxy, "RegionInfoList", 0);
  vtkSMProxy* rotor = listProxy(proxy, "RegionInfoList", 1);
  addPatch(stator, "in", 0, 5);
  // Same type as the rotor's "out" patch gets further down. There it joins the torque line, here
  // it must not, because its component's frame does not rotate.
  addPatch(stator, "casing", 7, 5);
  addPatch(rotor, "blade", 11, 0);
  addPatch(rotor, "hub", 9, 0);
  vtkSMProxy* out = addPatch(rotor, "out", 1, 0);
  settle();
  // A patch line is the component's number counted from one, a colon and the patch name: "in" of
  // list entry 0 becomes "1:in".
  EXPECT_EQ(table->lineTexts(0), (QStringList{ "Inlets of first component", "1:in" }));
  EXPECT_EQ(table->lineTexts(1), (QStringList{ "Blades in rotating components", "2:blade", "2:hub" }));
  EXPECT_EQ(table->lineTexts(2), (QStringList{ "Outlets of last component", "2:out" }));
  // In these lists the group label comes first and cannot be ticked, while the patch below it can.
  EXPECT_FALSE(table->lines(0)[0].checkable);
  EXPECT_TRUE(table->lines(1)[1].checkable);

  // A type change moves the line as soon as the pending type changes.
  setUnchecked(out, "PatchType", 7);
  // Read without a settle() in between, so the lines must be current as soon as the value is set.
  // "2:out" comes last because it was the last patch added to the component.
  EXPECT_EQ(table->lineTexts(1), (QStringList{ "Blades in rotating components", "2:blade", "2:hub", "2:out" }));
  EXPECT_EQ(table->lineTexts(2), QStringList{ "Outlets of last component" });
}

TEST(PostProcessingTables, ForcesAddAndEdit)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* table = findWidget<pqNYRASourceForcesTablePropertyWidget>(panel.get(), "Forces");
  ASSERT_NE(table, nullptr);
  table->addButton()->click();
  ASSERT_EQ(table->model()->rowCount(), 1);
  // Column 0 is the patch selection, columns 1 to 3 are the lift direction (0, 0, 1) and columns 4
  // to 6 the drag direction (1, 0, 0). Column 19 is a checkbox and is checked separately.
  EXPECT_EQ(rowTexts(table->model(), 0).mid(0, 19),
    (QStringList{ "All walls", "0", "0", "1", "1", "0", "0", "0", "0", "0", "0", "1", "0", "0", "0", "1", "1", "1",
      "1" }));
  EXPECT_EQ(table->model()->item(0, 19)->checkState(), Qt::Checked);
  vtkSMProxy* probe = listProxy(proxy, "Forces", 0);
  EXPECT_EQ(unchecked3(probe, "LiftDirection"), (std::array<double, 3>{ 0, 0, 1 }));
  EXPECT_EQ(unchecked3(probe, "DragDirection"), (std::array<double, 3>{ 1, 0, 0 }));

  table->model()->item(0, 5)->setText("0.5");
  // Column 5 is the middle drag component. Editing one cell must leave its neighbours alone: (1,
  // 0, 0) becomes (1, 0.5, 0).
  EXPECT_EQ(unchecked3(probe, "DragDirection"), (std::array<double, 3>{ 1, 0.5, 0 }));
  // Column 16 is the reference area, 1 until now. Text that is no number is expected to commit as
  // 0 rather than keep the old value.
  table->model()->item(0, 16)->setText("abc");
  panel->apply();
  EXPECT_EQ(applied3(probe, "DragDirection"), (std::array<double, 3>{ 1, 0.5, 0 }));
  EXPECT_EQ(applied3(probe, "PitchAxis"), (std::array<double, 3>{ 0, 1, 0 }));
  EXPECT_EQ(vtkSMPropertyHelper(probe, "ReferenceArea").GetAsDouble(), 0.0);
  EXPECT_EQ(appliedString(probe, "ForcesPatches"), "All walls");

  // Numbers come back with six significant digits.
  setUnchecked(probe, "ReferenceLength", 0.123456789);
  // The change starts at the proxy this time, so the cell has to follow a value it did not send
  // itself: 0.123456789 shows as 0.123457.
  EXPECT_EQ(table->model()->item(0, 17)->text(), "0.123457");
}

TEST(PostProcessingTables, RowsFollowTheListAndTheButtons)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* table = findWidget<pqNYRASourceForcesTablePropertyWidget>(panel.get(), "Forces");
  ASSERT_NE(table, nullptr);
  table->addForces("1:a");
  table->addForces("1:b");
  table->addForces("1:c");
  ASSERT_EQ(listSize(proxy, "Forces"), 3u);

  // Remove takes the first selected row only.
  table->view()->selectionModel()->select(table->model()->index(2, 0),
    QItemSelectionModel::Select | QItemSelectionModel::Rows);
  // Select without Clear adds to the selection, so rows 2 and 1 are both selected, picked in
  // descending order.
  table->view()->selectionModel()->select(table->model()->index(1, 0),
    QItemSelectionModel::Select | QItemSelectionModel::Rows);
  // The name is read before the click, while the row still exists. The selection model need not
  // list rows from top to bottom, so the test asks which one is first instead of assuming it.
  const QString first = table->view()->selectionModel()->selectedRows(0).first().data().toString();
  table->removeButton()->click();
  EXPECT_EQ(listSize(proxy, "Forces"), 2u);
  EXPECT_EQ(table->model()->rowCount(), 2);
  QStringList left;
  for (int r = 0; r < 2; ++r)
    left << table->model()->item(r, 0)->text();
  EXPECT_FALSE(left.contains(first));

  // A proxy removed from the middle by someone else: the rows from there on are rebuilt.
  vtkSMProxyProperty::SafeDownCast(proxy->GetProperty("Forces"))->RemoveProxy(listProxy(proxy, "Forces", 0));
  // The table has to notice a change made directly on the property, without its buttons and
  // without a settle().
  ASSERT_EQ(table->model()->rowCount(), 1);
  // Row and list entry must still pair up after the removal. value(0) gives null for an empty
  // list, so a missing row fails the check instead of crashing.
  EXPECT_EQ(table->rowProxies().value(0), listProxy(proxy, "Forces", 0));

  table->deleteButton()->click();
  EXPECT_EQ(listSize(proxy, "Forces"), 0u);
  EXPECT_EQ(table->model()->rowCount(), 0);
  // A click with no rows left must do nothing.
  table->deleteButton()->click();
  EXPECT_EQ(listSize(proxy, "Forces"), 0u);
}

// Column 3 offers the fields. Which ones depends on the physical model and, as the second and
// third counts show, on the equation of state.
TEST(PostProcessingTables, BladeToBladeFieldsFollowTheModel)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* table = findWidget<pqNYRASourceBladeToBladeViewPropertyWidget>(panel.get(), "BladeToBladeViews");
  ASSERT_NE(table, nullptr);
  setUnchecked(proxy, "PhysicalModel", 1);
  QStringList fields = table->lineTexts(3);
  EXPECT_EQ(fields.size(), 15);
  EXPECT_EQ(fields.last(), "Urt");
  setUnchecked(proxy, "PhysicalModel", 2);
  // Set explicitly, because the count depends on it: 18 fields with perfectGas, and 17 with
  // Boussinesq, where the total temperature is absent.
  setUnchecked(proxy, "EquationOfState", std::string("perfectGas"));
  EXPECT_EQ(table->lineTexts(3).size(), 18);
  setUnchecked(proxy, "EquationOfState", std::string("Boussinesq"));
  fields = table->lineTexts(3);
  EXPECT_EQ(fields.size(), 17);
  EXPECT_FALSE(fields.contains("total temperature (TTot)"));

  table->addButton()->click();
  ASSERT_EQ(table->model()->rowCount(), 1);
  EXPECT_EQ(rowTexts(table->model(), 0), (QStringList{ "Rotating components", "Hubs in rotating components",
                                           "Shrouds in rotating components", "pressure (p)", "0.5" }));
  vtkSMProxy* view = listProxy(proxy, "BladeToBladeViews", 0);
  EXPECT_EQ(uncheckedString(view, "Field"), "pressure (p)");
  // The field is given by its short key "T" but stored under its full label, "temperature (T)",
  // the same form a row added by the button holds.
  table->addBladeToBladeView("Rotating components", "Hubs in rotating components",
    "Shrouds in rotating components", "T", "0.2,0.8");
  EXPECT_EQ(uncheckedString(listProxy(proxy, "BladeToBladeViews", 1), "Field"), "temperature (T)");
  panel->apply();
  EXPECT_EQ(appliedString(view, "Field"), "pressure (p)");
  EXPECT_EQ(appliedString(listProxy(proxy, "BladeToBladeViews", 1), "Heights"), "0.2,0.8");
}

TEST(PostProcessingTables, BladeToBladeMeshesListComponentsAndWalls)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* table = findWidget<pqNYRASourceBladeToBladeViewPropertyWidget>(panel.get(), "BladeToBladeViews");
  ASSERT_NE(table, nullptr);
  setUnchecked(proxy, "NumberOfRegions", 2);
  settle();
  addPatch(listProxy(proxy, "RegionInfoList", 0), "hub", 9, 0);
  addPatch(listProxy(proxy, "RegionInfoList", 0), "blade", 11, 0);
  // Type 0 is expected in none of the lines, in contrast to types 9, 11 and 7 of the other
  // patches.
  addPatch(listProxy(proxy, "RegionInfoList", 0), "in", 0, 0);
  vtkSMProxy* wall = addPatch(listProxy(proxy, "RegionInfoList", 1), "wall1", 7, 0);
  settle();
  // Column 0 offers whole components as well as their walls, so each number is followed by that
  // component's patches. Columns 1 and 2 offer walls only.
  EXPECT_EQ(table->lineTexts(0), (QStringList{ "Rotating components", "1", "1:hub", "1:blade", "2", "2:wall1" }));
  EXPECT_EQ(table->lineTexts(1), (QStringList{ "Hubs in rotating components", "1:hub", "1:blade", "2:wall1" }));
  setUnchecked(wall, "PatchType", 0);
  // After the type change "2:wall1" must be gone. The third column is read here, the second having
  // been checked before the change.
  EXPECT_EQ(table->lineTexts(2), (QStringList{ "Shrouds in rotating components", "1:hub", "1:blade" }));
}

TEST(PostProcessingTables, ProbesAlreadyInTheListShowAtOnce)
{
  // A table built on a list that holds a probe (the panel's first update loads the default
  // setup, which replaces the lists, so the table is built on its own).
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  {
    vtkSMSessionProxyManager* pxm = vtkSMProxyManager::GetProxyManager()->GetActiveSessionProxyManager();
    vtkSmartPointer<vtkSMProxy> p;
    p.TakeReference(pxm->NewProxy("utilities", "ForcesProbe"));
    pxm->RegisterProxy("utilities", "ForcesProbe", p);
    // Set before the probe joins the list, so the table's first look at it finds the patch
    // selection.
    setUnchecked(p, "ForcesPatches", std::string("1:blade"));
    vtkSMProxyProperty::SafeDownCast(proxy->GetProperty("Forces"))->AddProxy(p);
  }
  // Declared after source, so it is destroyed first and does not outlive the proxy it works on.
  pqNYRASourceForcesTablePropertyWidget table(proxy, proxy->GetProperty("Forces"));
  // There is no settle() before this check: the constructor itself has to build rows for the
  // entries already present.
  ASSERT_EQ(table.model()->rowCount(), 1);
  EXPECT_EQ(table.model()->item(0, 0)->text(), "1:blade");
  table.addButton()->click();
  EXPECT_EQ(listSize(proxy, "Forces"), 2u) << "a new probe, not the loaded one";
  // The loaded probe keeps its place and value; the new one goes behind it.
  EXPECT_EQ(uncheckedString(listProxy(proxy, "Forces", 0), "ForcesPatches"), "1:blade");
}
