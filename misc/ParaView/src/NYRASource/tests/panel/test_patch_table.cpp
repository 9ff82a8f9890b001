// The patch table of a component in the panel: rows from the server's geometry cache, the row
// rules through the PatchData links, bounding-box faces, the external-mesh columns.
#include "NYRAPanelHarness.h"

#include "NYRASourceRefreshMeshDialog.h"
#include "pqNYRASourceCollapsiblePropertyGroupWidget.h"
#include "pqNYRASourceDelegates.h"
#include "pqNYRASourcePatchDataItemModel.h"
#include "pqNYRASourcePatchDataPropertyWidget.h"
#include "pqNYRASourcePatchDataSignalAdaptor.h"

#include <pqTableView.h>
#include <vtkSMProxy.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace nyra::test;

namespace
{
// Directory whose reading gives the patches Inlet, blade and hub, in that order. Tests that need
// an unreadable path append a suffix to it, and hub.stl inside it serves as a single-file
// geometry.
const std::string stlFixture()
{
  return sourceRoot() + "/misc/ParaView/src/NYRASource/tests/panel/fixtures/stl";
}

// Members are initialised in declaration order, and the order matters: the proxy comes from the
// source, the panel is built on the source, and the component is read from the proxy. Destruction
// runs in reverse, so the panel goes before the source it shows. The raw pointers own nothing.
struct PatchTable : ::testing::Test
{
  std::shared_ptr<pqPipelineSource> source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  std::unique_ptr<pqProxyWidget> panel = Harness::instance().createPanel(source);
  vtkSMProxy* component = listProxy(proxy, "RegionInfoList", 0);
  pqNYRASourcePatchDataPropertyWidget* table = nullptr;

  void SetUp() override
  {
    ASSERT_TRUE(component);
    // Looked up here and not in a member initialiser, because the ASSERT macros return from a void
    // function and then keep the test body from running on a null table.
    table = findWidgetOf<pqNYRASourcePatchDataPropertyWidget>(panel.get(), component);
    ASSERT_TRUE(table);
  }

  // Selects source 0, the STL directory, and then sets the path. Both are pending values, so
  // nothing is applied. Callers look at the rows straight after it, which holds because values set
  // from code are read at once, unlike typed ones.
  void loadStl()
  {
    setUnchecked(component, "GeometrySource", 0);
    setUnchecked(component, "STLDirectory", stlFixture());
  }

  // Texts of one column from top to bottom, so comparing with a list checks the row count and the
  // row order as well as the contents.
  QStringList column(int c) const
  {
    QStringList out;
    for (int r = 0; r < table->model()->rowCount(); ++r)
      out << table->model()->item(r, c)->text();
    return out;
  }

  // Gives -1 for an unknown name, and item(-1, c) is null in the Qt model, so callers must pass a
  // name that is in the table.
  int row(const QString& name) const
  {
    for (int r = 0; r < table->model()->rowCount(); ++r)
      if (table->model()->item(r, 0)->text() == name)
        return r;
    return -1;
  }

  // Searches the component's PatchData by pending name and returns the first match, or null. Tests
  // call it again after changes to the geometry, since the list of records may have been rebuilt.
  vtkSMProxy* patch(const QString& name) const
  {
    for (unsigned int i = 0; i < listSize(component, "Patches"); ++i)
      if (uncheckedString(listProxy(component, "Patches", i), "PatchName") == name.toStdString())
        return listProxy(component, "Patches", i);
    return nullptr;
  }
};

TEST_F(PatchTable, RowsOfAnStlDirectory)
{
  // The run counter is static and keeps counting across the tests of the process, so tests compare
  // it with an earlier reading, not with a fixed number.
  const int dialogs = NYRASourceRefreshMeshDialog::runs();
  loadStl();
  EXPECT_GT(NYRASourceRefreshMeshDialog::runs(), dialogs);
  EXPECT_EQ(column(0), (QStringList{ "Inlet", "blade", "hub" }));
  EXPECT_EQ(column(1), (QStringList{ "(not used)", "(not used)", "(not used)" }));
  EXPECT_EQ(column(4), (QStringList{ "?", "?", "?" }));
  EXPECT_EQ(column(5), (QStringList{ "?", "?", "?" }));
  EXPECT_EQ(column(6), (QStringList{ "0", "0", "0" }));
  EXPECT_EQ(column(7), (QStringList{ "", "", "" })) << "no mixing planes off interfaces";
  EXPECT_EQ(column(8), (QStringList{ "-", "-", "-" }));
  // Column 3 holds a check box, so its value is in the check state and not in the text that
  // column() collects.
  for (int r = 0; r < 3; ++r)
    EXPECT_EQ(table->model()->item(r, 3)->checkState(), Qt::Checked);
  // One PatchData per row, named and typed as the row.
  ASSERT_EQ(listSize(component, "Patches"), 3u);
  EXPECT_EQ(uncheckedString(listProxy(component, "Patches", 1), "PatchName"), "blade");
  // Type -1 is the stored form of the "(not used)" shown in column 1.
  EXPECT_EQ(uncheckedInt(listProxy(component, "Patches", 1), "PatchType"), -1);
  EXPECT_EQ(uncheckedInt(listProxy(component, "Patches", 1), "PatchLayers"), 0);
  // The same source and path again: no new read, the rows keep their settings.
  setUnchecked(patch("hub"), "PatchType", 9);
  const int before = NYRASourceRefreshMeshDialog::runs();
  setUnchecked(component, "STLDirectory", stlFixture());
  // MeshRegion belongs to the component too, but with source 0 a change to it must not start a
  // read.
  setUnchecked(component, "MeshRegion", std::string("other"));
  EXPECT_EQ(NYRASourceRefreshMeshDialog::runs(), before);
  // Here "hub" in column 1 is the name of type 9, not the patch name. Rows built afresh would show
  // "(not used)" again.
  EXPECT_EQ(table->model()->item(row("hub"), 1)->text(), "hub");
}

// Type 20 is an interface, 9 a hub and 7 a wall. Column 7 shows a count for the interface and
// stays blank for the others, whose stored PatchMxp is -1.
TEST_F(PatchTable, MixingPlaneCountsShowOnInterfacesAndTheHeadersExplainTheColumns)
{
  loadStl();
  setUnchecked(patch("Inlet"), "PatchType", 20);
  setUnchecked(patch("hub"), "PatchType", 9);
  settle();
  EXPECT_EQ(table->model()->item(row("Inlet"), 7)->text(), "0") << "an interface without a facing count";
  EXPECT_EQ(table->model()->item(row("hub"), 7)->text(), "") << "a hub has no mixing planes";
  EXPECT_EQ(table->model()->item(row("blade"), 7)->text(), "");
  EXPECT_EQ(uncheckedInt(patch("hub"), "PatchMxp"), -1);
  setUnchecked(patch("Inlet"), "PatchMxp", 2);
  settle();
  EXPECT_EQ(table->model()->item(row("Inlet"), 7)->text(), "2");
  // Back to a wall: the count goes and the cell empties.
  setUnchecked(patch("Inlet"), "PatchType", 7);
  settle();
  EXPECT_EQ(table->model()->item(row("Inlet"), 7)->text(), "");
  EXPECT_EQ(uncheckedInt(patch("Inlet"), "PatchMxp"), -1);
  // Covers columns 0 to 8. The length limit of 20 characters demands an explanation, so a tooltip
  // that repeats a short header would fail.
  for (int c = 0; c < 9; ++c)
    EXPECT_GT(table->model()->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString().size(), 20) << c;
  EXPECT_TRUE(table->model()->headerData(7, Qt::Horizontal, Qt::ToolTipRole).toString().contains("mixing planes"));
}

// Columns 3 to 6 and 8 go away with source 2, while column 7 stays, since mixing planes also
// concern patches of an external mesh. The first loop shows that 3 to 6 were visible before, so
// the hiding comes from the change of source.
TEST_F(PatchTable, ExternalMeshHidesTheStlColumns)
{
  loadStl();
  for (int c : { 3, 4, 5, 6 })
    EXPECT_FALSE(table->table()->isColumnHidden(c)) << c;
  setUnchecked(component, "GeometrySource", 2);
  for (int c : { 3, 4, 5, 6, 8 })
    EXPECT_TRUE(table->table()->isColumnHidden(c)) << c;
  EXPECT_FALSE(table->table()->isColumnHidden(7));
  EXPECT_EQ(table->model()->rowCount(), 0) << "an empty mesh path has no patches";
  EXPECT_EQ(listSize(component, "Patches"), 0u);
}

TEST_F(PatchTable, RowRulesReachThePatchData)
{
  // The machine type is set before the patch type because the refinement levels depend on both:
  // type 15 gives 3 and 3 on a pump, but 1 and 4 in the test with a machine type outside the
  // table.
  setUnchecked(proxy, "Type", std::string("pump"));
  loadStl();
  vtkSMProxy* blade = patch("blade");
  ASSERT_TRUE(blade);
  setUnchecked(blade, "PatchType", 15);
  EXPECT_EQ(table->model()->item(row("blade"), 1)->text(), "bladeTrailingEdge");
  EXPECT_EQ(uncheckedInt(blade, "PatchMinRefinement"), 3);
  EXPECT_EQ(uncheckedInt(blade, "PatchMaxRefinement"), 3);
  EXPECT_EQ(table->model()->item(row("blade"), 4)->text(), "3");

  // An edit in the table runs the same rules: an AMI patch without partner is marked.
  QStandardItem* hubType = table->model()->item(row("hub"), 1);
  // This goes the other way from setUnchecked: the text in the model is turned into code 4 and
  // written to the PatchData. With no partner chosen, the rule stores the marker ":invalid:" as
  // the neighbour.
  hubType->setText("rotationAMI");
  EXPECT_EQ(uncheckedInt(patch("hub"), "PatchType"), 4);
  EXPECT_EQ(uncheckedString(patch("hub"), "PatchNbrPatch"), ":invalid:");
  // Nothing is committed before Apply; Apply commits the rows.
  EXPECT_EQ(appliedInt(patch("hub"), "PatchType"), -1);
  // The pending type 4 and the marker both become applied values here; an invalid pairing does not
  // hold back Apply.
  panel->apply();
  EXPECT_EQ(appliedInt(patch("hub"), "PatchType"), 4);
  EXPECT_EQ(appliedString(patch("hub"), "PatchNbrPatch"), ":invalid:");
}

TEST_F(PatchTable, MachineTypeOutsideTheTableGivesOneToFour)
{
  setUnchecked(proxy, "Type", std::string(""));
  loadStl();
  setUnchecked(patch("blade"), "PatchType", 15);
  EXPECT_EQ(uncheckedInt(patch("blade"), "PatchMinRefinement"), 1);
  EXPECT_EQ(uncheckedInt(patch("blade"), "PatchMaxRefinement"), 4);
}

TEST_F(PatchTable, AmiPairsByContextMenu)
{
  loadStl();
  // All three patches get type 3, translationAMI, so that Inlet has two possible partners, blade
  // and hub.
  for (const char* name : { "Inlet", "blade", "hub" })
    setUnchecked(patch(name), "PatchType", 3);
  QObject owner;
  // The menu starts with a disabled heading, followed by the possible partners in row order
  // without the row itself. So for Inlet, index 1 is blade and index 2 is hub.
  QList<QAction*> actions = table->menuActions(row("Inlet"), &owner);
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0]->text(), "Connect to translationAMI:");
  EXPECT_FALSE(actions[0]->isEnabled());
  EXPECT_EQ(actions[1]->text(), "blade");
  // One call writes both ends of the pair, so Inlet names blade and blade names Inlet.
  table->neighbourChanged(actions[1]);
  EXPECT_EQ(uncheckedString(patch("Inlet"), "PatchNbrPatch"), "blade");
  EXPECT_EQ(uncheckedString(patch("blade"), "PatchNbrPatch"), "Inlet");
  // Pairing Inlet with hub frees blade.
  actions = table->menuActions(row("Inlet"), &owner);
  table->neighbourChanged(actions[2]);
  EXPECT_EQ(uncheckedString(patch("Inlet"), "PatchNbrPatch"), "hub");
  EXPECT_EQ(uncheckedString(patch("hub"), "PatchNbrPatch"), "Inlet");
  EXPECT_EQ(uncheckedString(patch("blade"), "PatchNbrPatch"), "");
  // The pair shares the first pair colour in the type column.
  const QVariant inlet = table->model()->data(table->model()->index(row("Inlet"), 1), Qt::BackgroundRole);
  const QVariant hub = table->model()->data(table->model()->index(row("hub"), 1), Qt::BackgroundRole);
  EXPECT_EQ(inlet.value<QBrush>().color(), QColor(200, 200, 255));
  EXPECT_EQ(hub.value<QBrush>().color(), QColor(200, 200, 255));
}

TEST_F(PatchTable, BoundingBoxFacesOnTheFirstComponent)
{
  loadStl();
  // FlowDirection is set before the box is switched on. Value 2 leaves the x and z faces as walls,
  // so the two y faces become bb_inlet and bb_outlet; value 0 leaves y and z and turns the x faces
  // into inlet and outlet.
  setUnchecked(proxy, "FlowDirection", 2);
  setUnchecked(proxy, "BoundingBox", 1);
  EXPECT_EQ(column(0), (QStringList{ "Inlet", "blade", "hub", "bb_inlet", "bb_outlet", "x_max", "x_min", "z_max", "z_min" }));
  // mid(3) skips the three STL rows, which stay ahead of the faces.
  EXPECT_EQ(column(1).mid(3), (QStringList{ "inlet", "outlet", "wall", "wall", "wall", "wall" }));
  EXPECT_EQ(uncheckedString(component, "RegionName"), "bounding-box");
  // The types of the inlet and outlet faces are fixed by the flow direction, whereas a wall face
  // may be given another type.
  EXPECT_FALSE(table->model()->item(row("bb_inlet"), 1)->isEditable());
  EXPECT_TRUE(table->model()->item(row("x_min"), 1)->isEditable());

  // The type editor of a face offers only the types of a plane.
  QStyleOptionViewItem option;
  // The editor is created without a parent, so the test owns it and has to delete it.
  std::unique_ptr<QWidget> editor(
    table->typeDelegate()->createEditor(nullptr, option, table->model()->index(row("x_min"), 1)));
  auto* combo = qobject_cast<QComboBox*>(editor.get());
  ASSERT_TRUE(combo);
  // Types that don't fit a plane stay in the list as disabled items, so the test looks at the item
  // flags; the number of entries would say nothing.
  auto* items = qobject_cast<QStandardItemModel*>(combo->model());
  QStringList enabled;
  for (int i = 0; i < items->rowCount(); ++i)
    if (items->item(i)->isEnabled())
      enabled << items->item(i)->text();
  EXPECT_EQ(enabled, (QStringList{ "translationAMI", "symmetry", "wall", "wallSlip" }));

  // Another flow direction moves the faces; switching the box off removes them.
  setUnchecked(proxy, "FlowDirection", 0);
  EXPECT_EQ(column(0).mid(3), (QStringList{ "bb_inlet", "bb_outlet", "y_max", "y_min", "z_max", "z_min" }));
  setUnchecked(proxy, "BoundingBox", 0);
  EXPECT_EQ(column(0), (QStringList{ "Inlet", "blade", "hub" }));
  EXPECT_EQ(listSize(component, "Patches"), 3u);
  // The name "bounding-box" was there just for the time of the box; switching it off brings back
  // "Co1".
  EXPECT_EQ(uncheckedString(component, "RegionName"), "Co1");
}

// The box and the geometry source constrain each other and the last change wins: switching the box
// on turns source 2 into 0, and choosing source 3 afterwards sets BoundingBox to 0 and takes the
// faces and the name with it.
TEST_F(PatchTable, BoundingBoxForcesAnStlSourceAndAnExternalMeshSwitchesItOff)
{
  setUnchecked(component, "STLDirectory", stlFixture());
  setUnchecked(component, "GeometrySource", 2);
  setUnchecked(proxy, "BoundingBox", 1);
  EXPECT_EQ(uncheckedInt(component, "GeometrySource"), 0);
  // A count of exactly one also catches faces added twice, which could happen because switching
  // the box on changes the source as well.
  EXPECT_EQ(column(0).count("bb_inlet"), 1);
  EXPECT_EQ(column(0).count("z_min"), 1);
  setUnchecked(component, "GeometrySource", 3);
  EXPECT_EQ(uncheckedInt(proxy, "BoundingBox"), 0);
  EXPECT_EQ(uncheckedString(component, "RegionName"), "Co1");
  EXPECT_EQ(column(0).count("bb_inlet"), 0);
}

TEST_F(PatchTable, ResetTakesBackPendingRowValues)
{
  loadStl();
  // Applying first makes the three rows the state that reset returns to. Otherwise the path would
  // itself still be pending and would be taken back along with the type.
  panel->apply();
  setUnchecked(patch("hub"), "PatchType", 9);
  EXPECT_EQ(table->model()->item(row("hub"), 1)->text(), "hub");
  panel->reset();
  EXPECT_EQ(table->model()->item(row("hub"), 1)->text(), "(not used)");
}
}

namespace
{
TEST_F(PatchTable, TimersWaitWhileTheGeometryIsRead)
{
  bool fired = false, duringRead = false;
  // A timer of 0 ms is due as soon as an event loop runs, so it would fire inside the dialog's
  // loop if timers were let through. It captures locals by reference and therefore has to fire
  // before the test ends.
  QTimer::singleShot(0, [&] {
    fired = true;
    duringRead = qobject_cast<NYRASourceRefreshMeshDialog*>(QApplication::activeModalWidget()) != nullptr;
  });
  loadStl();
  EXPECT_FALSE(duringRead) << "a deferred call ran while the server read the geometry";
  settle(20);
  // Without this check the test would pass for a timer that never ran, as duringRead would simply
  // keep its initial false.
  EXPECT_TRUE(fired);
  EXPECT_FALSE(duringRead);
}
}

namespace
{
// The user's settings per row: name, category, maximum level.
std::vector<std::tuple<std::string, int, int>> settings(vtkSMProxy* component)
{
  // A vector of tuples compares by value and in order, so one == on two snapshots covers the
  // number of rows, their order and the three settings.
  std::vector<std::tuple<std::string, int, int>> out;
  for (unsigned int i = 0; i < listSize(component, "Patches"); ++i)
  {
    vtkSMProxy* p = listProxy(component, "Patches", i);
    out.emplace_back(uncheckedString(p, "PatchName"), uncheckedInt(p, "PatchType"), uncheckedInt(p, "PatchMaxRefinement"));
  }
  return out;
}

TEST_F(PatchTable, AMistypedPathKeepsTheRowsUntilThePathReadsAgain)
{
  {
    // The inner scope ends this capture before the second one starts. There are no rows yet, so
    // this message ends after the path and mentions no kept rows.
    QtMessages messages;
    setUnchecked(component, "GeometrySource", 0);
    setUnchecked(component, "STLDirectory", stlFixture() + "-first");
    EXPECT_TRUE(messages.has("Component 1: no patches read from \"" + stlFixture() + "-first\"."));
  }
  loadStl();
  setUnchecked(patch("hub"), "PatchType", 9);
  setUnchecked(patch("blade"), "PatchType", 11);
  // Set after the type, because a change of type can write the refinement levels itself and would
  // overwrite the 3.
  setUnchecked(patch("blade"), "PatchMaxRefinement", 3);
  const auto before = settings(component);
  // The address is kept to show later that the very same PatchData survives, not a new one with
  // equal values.
  const vtkSMProxy* hub = patch("hub");

  QtMessages messages;
  const std::string wrong = stlFixture() + "-typo";
  setUnchecked(component, "STLDirectory", wrong);
  EXPECT_EQ(settings(component), before);
  EXPECT_EQ(column(1), (QStringList{ "(not used)", "blade", "hub" }));
  EXPECT_TRUE(messages.has("Component 1: no patches read from \"" + wrong + "\"; its 3 patch rows are kept"));

  // Applied with the wrong path, then the right one again: the same rows, settings and records.
  panel->apply();
  EXPECT_EQ(appliedString(component, "STLDirectory"), wrong);
  EXPECT_EQ(appliedInt(patch("hub"), "PatchType"), 9);
  setUnchecked(component, "STLDirectory", stlFixture());
  EXPECT_EQ(settings(component), before);
  EXPECT_EQ(patch("hub"), hub);
  EXPECT_EQ(column(1), (QStringList{ "(not used)", "blade", "hub" }));

  // Another geometry that reads gives its own rows; an empty path gives none.
  setUnchecked(component, "GeometrySource", 1);
  // Source 1 reads one file. Its single row replaces the three kept ones, and its type is "wall",
  // so nothing of the earlier settings shows in it.
  setUnchecked(component, "MultiSolidSTLFile", stlFixture() + "/hub.stl");
  EXPECT_EQ(column(0).size(), 1);
  EXPECT_EQ(column(1), QStringList{ "wall" });
  setUnchecked(component, "MultiSolidSTLFile", std::string());
  EXPECT_EQ(listSize(component, "Patches"), 0u);
}

TEST_F(PatchTable, TypedPathIsReadWhenTheTypingPausesOrAtApply)
{
  loadStl();
  setUnchecked(patch("hub"), "PatchType", 9);
  const auto before = settings(component);
  // The groups are opened so that the path field is visible; a hidden widget cannot take the
  // keyboard focus.
  for (auto* group : findWidgets<pqNYRASourceCollapsiblePropertyGroupWidget>(panel.get()))
    group->expandGroup();
  QLineEdit* edit = nullptr;
  // The path's text field: the line edit of its browse-button widget.
  for (auto* field : panel->findChildren<pqPropertyWidget*>("STLDirectory"))
  {
    auto* candidate = field->findChild<QLineEdit*>();
    // Several proxies may have a field called STLDirectory. The walk up the parents stops at the
    // nearest pqProxyWidget, and the field counts if that one shows this component.
    for (QWidget* w = field; w && candidate; w = w->parentWidget())
      if (auto* record = qobject_cast<pqProxyWidget*>(w))
      {
        if (record->proxy() == component)
          edit = candidate;
        break;
      }
  }
  ASSERT_TRUE(edit);
  settle(20);
  panel->activateWindow();
  QApplication::setActiveWindow(panel.get());
  edit->setFocus();
  settle(20);
  // The typed keys must meet a field that really has the focus, so the test stops here if the
  // window could not be activated.
  ASSERT_EQ(QApplication::focusWidget(), edit);

  const int reads = NYRASourceRefreshMeshDialog::runs();
  // With everything selected, the first key replaces the old path instead of extending it.
  edit->selectAll();
  QTest::keyClicks(edit, "/tmp/x");
  EXPECT_EQ(uncheckedString(component, "STLDirectory"), "/tmp/x") << "every keystroke reaches the property";
  EXPECT_EQ(NYRASourceRefreshMeshDialog::runs(), reads) << "no read while typing";
  EXPECT_TRUE(table->geometryReadPending());
  settle(pqNYRASourcePatchDataPropertyWidget::TypingPause + 300);
  EXPECT_FALSE(table->geometryReadPending());
  EXPECT_EQ(NYRASourceRefreshMeshDialog::runs(), reads + 1) << "one read once the typing paused";
  // Nothing can be read from /tmp/x, so the rows are kept as for any mistyped path.
  EXPECT_EQ(settings(component), before);

  // Typed back and applied at once: read at Apply, the rows as before.
  edit->selectAll();
  QTest::keyClicks(edit, QString::fromStdString(stlFixture()));
  // Checked right after the last key, before the pause is over, so the read that follows can come
  // from Apply.
  EXPECT_TRUE(table->geometryReadPending());
  panel->apply();
  EXPECT_FALSE(table->geometryReadPending());
  // Two reads in total: one after the first pause and one at Apply, with none for single keys.
  EXPECT_EQ(NYRASourceRefreshMeshDialog::runs(), reads + 2);
  EXPECT_EQ(settings(component), before);
  EXPECT_EQ(appliedString(component, "STLDirectory"), stlFixture());
}
}
