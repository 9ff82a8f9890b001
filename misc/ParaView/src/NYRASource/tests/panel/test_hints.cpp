// What the proxy document's hints give a user of the setup panel: browse buttons on the paths,
// help on hovering a record's field, rows that follow a type before Apply, choices where a setting
// names them, units beside the wall fields and the panel's search.
#include "NYRAPanelHarness.h"

#include "pqNYRASourceBoundingBox3DWidget.h"
#include "pqNYRASourceCollapsiblePropertyGroupWidget.h"
#include "pqNYRASourceSliderWithCheckBoxPropertyWidget.h"

#include <pqActiveObjects.h>
#include <pqFileChooserWidget.h>
#include <pqFileDialog.h>
#include <pqPropertiesPanel.h>
#include <pqSearchBox.h>

#include <vtkSMNewWidgetRepresentationProxy.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <filesystem>

using namespace nyra::test;

namespace
{
// The panel of record i (from 1) of a tab list, named as the tab widget names it.
pqProxyWidget* recordPanel(QWidget* panel, const char* list, const char* tab, int i = 1)
{
  // Searches in two steps because the inlet, outlet and wall lists all name their tabs "bc" plus a
  // number. With list "InletBC", tab "bc" and i = 1 it looks for "bc1" inside the InletBC widget
  // only, where a search of the whole panel could return another list's record.
  return findWidget<pqProxyWidget>(findWidget(panel, list), QString("%1%2").arg(tab).arg(i));
}

// Returns null both when the property has no widget and when its widget holds no combo box;
// items() accepts that null.
QComboBox* combo(QWidget* root, const char* property)
{
  pqPropertyWidget* widget = findWidget(root, property);
  return widget ? widget->findChild<QComboBox*>() : nullptr;
}

// The loop tests the pointer before using it, so a null box gives an empty list. A missing combo
// box then appears as a failed comparison instead of a crash.
QStringList items(QComboBox* box)
{
  QStringList texts;
  for (int i = 0; box && i < box->count(); ++i)
    texts << box->itemText(i);
  return texts;
}

// Picks an entry as a user does: the combo box's current item changes to it.
void choose(QWidget* root, const char* property, const QString& entry)
{
  QComboBox* box = combo(root, property);
  ASSERT_NE(box, nullptr) << property;
  // findText matches the whole entry, case included, and returns -1 when there is none; the
  // message below then lists what the box does offer.
  const int index = box->findText(entry);
  ASSERT_GE(index, 0) << entry.toStdString() << " among " << items(box).join(", ").toStdString();
  // Qt emits currentIndexChanged here only if the index differs, so choosing the entry that is
  // already current triggers nothing. A failed ASSERT above leaves only this helper; the calling
  // test goes on.
  box->setCurrentIndex(index);
  settle();
}

// isHidden() reports whether the widget itself was hidden, not whether a parent is. A row in a
// closed section or on a tab in the background therefore still counts as shown, which is what the
// tests of row rules need. A property without a widget gives false.
bool shown(QWidget* root, const char* property)
{
  QWidget* w = findWidget(root, property);
  return w && !w->isHidden();
}

void openAll(QWidget* panel)
{
  // Opens nested groups as well as top-level ones, as both are in the list findWidgets returns.
  for (auto* g : findWidgets<pqNYRASourceCollapsiblePropertyGroupWidget>(panel))
    g->expandGroup();
  settle();
}

// The label in front of a property's widget in a record's panel.
QLabel* labelOf(QWidget* root, const QString& text)
{
  // Accepts the text as it is or wrapped in a paragraph tag, so a label matches in either form.
  // Only the complete text counts, not a part of it.
  for (auto* label : findWidgets<QLabel>(root))
    if (label->text() == text || label->text() == "<p>" + text + "</p>")
      return label;
  return nullptr;
}
}

TEST(Hints, PathsHaveABrowseButtonThatChoosesADirectoryOrAFile)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  settle(50);
  pqProxyWidget* component = recordPanel(panel.get(), "RegionInfoList", "component");
  pqProxyWidget* initial = recordPanel(panel.get(), "InitialConditions", "ic");
  pqProxyWidget* inlet = recordPanel(panel.get(), "InletBC", "bc");
  pqProxyWidget* outlet = recordPanel(panel.get(), "OutletBC", "bc");
  // Checked together before the table below copies the pointers, since each case searches inside
  // its record.
  ASSERT_TRUE(component && initial && inlet && outlet);
  struct Case
  {
    pqProxyWidget* record;
    const char* property;
    bool directory;
    // Null means that the case expects no particular filter; only the directory or file mode is
    // then checked.
    const char* filter;
  };
  // FanPressureFile appears twice because the inlet and outlet records each have their own field
  // of that name.
  for (const Case& c : { Case{ component, "STLDirectory", true, nullptr },
         Case{ component, "MultiSolidSTLFile", false, nullptr }, Case{ component, "ExternalOpenFOAMMesh", true, nullptr },
         Case{ component, "ExternalFluentMesh", false, "Fluent mesh files (*.msh)" },
         Case{ component, "ExternalCGNSMesh", false, "CGNS files (*.cgns)" },
         Case{ initial, "InitialConditionsCase", true, nullptr },
         Case{ inlet, "VelocityProfileFile", false, "CSV files (*.csv)" },
         Case{ inlet, "FanPressureFile", false, "Fan curve files (*.dat *.csv *.txt)" },
         Case{ outlet, "FanPressureFile", false, "Fan curve files (*.dat *.csv *.txt)" } })
  {
    SCOPED_TRACE(c.property);
    pqPropertyWidget* widget = findWidget(c.record, c.property);
    ASSERT_NE(widget, nullptr);
    auto* chooser = widget->findChild<pqFileChooserWidget*>();
    ASSERT_NE(chooser, nullptr) << "a browse button beside the path";
    EXPECT_EQ(chooser->useDirectoryMode(), c.directory);
    if (c.filter)
    {
      EXPECT_TRUE(chooser->extension().contains(c.filter)) << chooser->extension().toStdString();
      // The general entry must accompany the specific one, so a file with an unusual suffix can
      // still be picked.
      EXPECT_TRUE(chooser->extension().contains("All files (*)")) << chooser->extension().toStdString();
    }
  }

  // The STL directory's button opens a chooser of directories; the one picked becomes the path.
  const std::string dir = temporaryDirectory("browse-stl");
  auto* chooser = findWidget(component, "STLDirectory")->findChild<pqFileChooserWidget*>();
  auto* button = chooser->findChild<QToolButton*>();
  ASSERT_NE(button, nullptr);
  bool opened = false;
  // Queued before the click because the modal dialog runs its own event loop and the click does
  // not return until it closes. The timer fires inside that loop and plays the user's part there.
  QTimer::singleShot(200, [&] {
    auto* dialog = qobject_cast<pqFileDialog*>(QApplication::activeModalWidget());
    opened = dialog != nullptr;
    // If the directory is not accepted, the dialog is dismissed so that the click can return. The
    // test then fails on the path below instead of hanging.
    if (dialog && !dialog->selectFile(QString::fromStdString(dir)))
      dialog->reject();
  });
  QTest::mouseClick(button, Qt::LeftButton);
  settle(50);
  EXPECT_TRUE(opened) << "a file dialog";
  vtkSMProxy* region = listProxy(proxy, "RegionInfoList", 0);
  // Read as the unchecked value, since nothing has been applied: the picked path must reach the
  // record's proxy straight from the chooser. Index 0 of the list is the tab "component1".
  EXPECT_EQ(uncheckedString(region, "STLDirectory"), dir);
  std::filesystem::remove_all(dir);
}

TEST(Hints, HoveringARecordFieldShowsItsHelpWithKeywordAndUnits)
{
  auto source = Harness::instance().createSource();
  auto panel = Harness::instance().createPanel(source);
  settle(50);
  openAll(panel.get());
  pqProxyWidget* inlet = recordPanel(panel.get(), "InletBC", "bc");
  ASSERT_NE(inlet, nullptr);
  // The chosen type and the field it brings carry the same words. labelOf() looks only at QLabels,
  // so it finds the field's label and not the combo box entry.
  choose(inlet, "InletBCType", "Fixed velocity");
  QLabel* label = labelOf(inlet, "Fixed velocity");
  ASSERT_NE(label, nullptr);
  ASSERT_FALSE(label->isHidden());
  const QPoint at(2, 2);
  // A tooltip event sent directly to the label stands in for hovering, without moving the pointer
  // or waiting for the tooltip delay. It needs the same point in both local and screen
  // coordinates.
  QHelpEvent hover(QEvent::ToolTip, at, label->mapToGlobal(at));
  QApplication::sendEvent(label, &hover);
  settle(20);
  // Falls back to the label's stored text when no tooltip window came up, so the checks on the
  // wording do not depend on the display.
  const QString help = QToolTip::isVisible() ? QToolTip::text() : label->toolTip();
  EXPECT_TRUE(help.contains("n_inletBoundaryCondition-i_fixedVelocity")) << help.toStdString();
  EXPECT_TRUE(help.contains("m/s")) << help.toStdString();
  // Aligned left: a justified line spreads a long keyword's letters apart.
  EXPECT_FALSE(help.contains("justify")) << help.toStdString();
  // The tooltip is shared by the whole application, so it is taken down before the test goes on.
  QToolTip::hideText();
  for (auto* w : findWidgets<QWidget>(panel.get()))
    if (w->toolTip().contains("justify"))
    {
      ADD_FAILURE() << "justified help on " << w->objectName().toStdString();
      // One example is enough; the same fault in the help text would otherwise be reported for
      // many widgets.
      break;
    }

  // A frame's keywords carry the frame's number.
  pqProxyWidget* frame = recordPanel(panel.get(), "ReferenceFrames", "frame");
  ASSERT_NE(frame, nullptr);
  for (const char* property : { "Rotating", "AngularVelocity" })
  {
    ASSERT_NE(findWidget(frame, property), nullptr) << property;
    const QString tip = findWidget(frame, property)->toolTip();
    EXPECT_TRUE(tip.contains("<b>n_referenceFrame-")) << tip.toStdString();
    EXPECT_TRUE(tip.contains("(n the reference frame's number)")) << tip.toStdString();
  }

  // The wall's and the probe's fields carry theirs too.
  pqProxyWidget* wall = recordPanel(panel.get(), "WallBC", "bc");
  ASSERT_NE(wall, nullptr);
  // The lookup comes first in the condition, so a missing widget fails with the property's name
  // instead of being dereferenced.
  for (const char* property : { "TemperatureBCType", "AssignToWallPatches" })
    EXPECT_TRUE(findWidget(wall, property) && findWidget(wall, property)->toolTip().contains("wallBoundaryCondition"))
      << property;
}

TEST(Hints, ChangingATypeShowsItsRowsBeforeApply)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  settle(50);
  // Applying first gives a settled baseline: from here on, a difference between applied and
  // unchecked values comes from this test's own changes.
  panel->apply();
  setUnchecked(proxy, "PhysicalModel", 2);
  setUnchecked(proxy, "NumberOfRegions", 2);
  // The interface case in the table needs a record to work on, so its count is set before any
  // record panel is looked up.
  setUnchecked(proxy, "NumberOfInterfaceConditions", 1);
  settle(50);
  openAll(panel.get());
  panel->filterWidgets(true);
  settle();
  struct Case
  {
    const char* list;
    const char* tab;
    const char* type;
    const char* entry;
    // Rows that must be visible once the entry is chosen, followed by rows that must not be.
    // Either list may be empty, as for the pressure jump.
    std::vector<const char*> shownAfter;
    std::vector<const char*> hiddenAfter;
  };
  // The cases run in order on one panel, so choices add up. WallBC first goes to "Fixed power",
  // which shows Power, then to "Fixed heat transfer coeff", which must hide that same row again.
  const std::vector<Case> cases = {
    { "InletBC", "bc", "InletBCType", "Mass flow rate", { "MassFlowRate" }, { "TotalPressure" } },
    { "InletBC", "bc", "InletTempBCType", "Fixed temperature", { "FixedTemperature" }, { "TotalTemperature" } },
    { "OutletBC", "bc", "OutletBCType", "Outlet vent", { "OutletVentResistance", "OutletVentP0" }, { "FixedPressure" } },
    { "WallBC", "bc", "TemperatureBCType", "Fixed power", { "Power" }, { "FixedTemperature", "HeatFlux" } },
    { "WallBC", "bc", "TemperatureBCType", "Fixed heat transfer coeff", { "HeatTransferCoeff", "AmbientTemperature" },
      { "Power" } },
    { "InterfaceCondition", "bc", "InterfaceConditionType", "Pressure jump", { "PressureJump" }, {} },
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::string(c.type) + " " + c.entry);
    pqProxyWidget* record = recordPanel(panel.get(), c.list, c.tab);
    ASSERT_NE(record, nullptr);
    vtkSMProxy* sub = listProxy(proxy, c.list, 0);
    // Taken before the choice and compared after the rows are checked, which proves that the rows
    // react to the unchecked value alone.
    const int applied = appliedInt(sub, c.type);
    choose(record, c.type, c.entry);
    for (const char* p : c.shownAfter)
      EXPECT_TRUE(shown(record, p)) << p;
    for (const char* p : c.hiddenAfter)
      EXPECT_FALSE(shown(record, p)) << p;
    EXPECT_EQ(appliedInt(sub, c.type), applied) << "nothing applied yet";
  }

  // Refinement regions: the count's check box brings the region's tab, whose type shows its shape.
  pqProxyWidget* component = recordPanel(panel.get(), "RegionInfoList", "component");
  ASSERT_NE(component, nullptr);
  auto* counter = findWidget<pqNYRASourceSliderWithCheckBoxPropertyWidget>(component, "NumberOfRefinementRegions");
  ASSERT_NE(counter, nullptr);
  // Without refinement regions the whole list is hidden; the click on the check box has to bring
  // it in without Apply.
  EXPECT_FALSE(shown(component, "RefinementRegions"));
  counter->findChild<QCheckBox*>()->click();
  settle(50);
  EXPECT_TRUE(shown(component, "RefinementRegions"));
  // Searched from the component's panel, not the whole panel, as refinement regions are records
  // nested inside a component's record.
  pqProxyWidget* region = recordPanel(component, "RefinementRegions", "refinementRegion");
  ASSERT_NE(region, nullptr);
  // A new region starts as a box, so the box's corner is there before Sphere is chosen and has to
  // go afterwards.
  EXPECT_TRUE(shown(region, "RefinementBoxMin"));
  choose(region, "RefinementRegionType", "Sphere");
  EXPECT_TRUE(shown(region, "RefinementSphereCentre"));
  EXPECT_FALSE(shown(region, "RefinementBoxMin"));
  choose(region, "RefinementRegionMode", "Outside");
  // The same nesting on the proxy side: the first component's record holds its own list, whose
  // first record is the region.
  vtkSMProxy* regionProxy = listProxy(listProxy(proxy, "RegionInfoList", 0), "RefinementRegions", 0);
  EXPECT_EQ(uncheckedInt(regionProxy, "RefinementRegionMode"), 2);
  panel->apply();
  settle();
  // Apply on the outer panel must reach the nested record too: Sphere is stored as 2.
  EXPECT_EQ(appliedInt(regionProxy, "RefinementRegionType"), 2);
}

TEST(Hints, SettingsThatNameTheirChoicesOfferThemAndKeepTheStoredWords)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  settle(50);
  setUnchecked(proxy, "Type", std::string("stator"));
  setUnchecked(proxy, "BoundingBox", 1);
  setUnchecked(proxy, "PhysicalModel", 2);
  settle(50);
  openAll(panel.get());
  panel->filterWidgets(true);
  settle();
  struct Case
  {
    const char* property;
    QStringList entries;
  };
  // The lists are compared whole, so the order and exact wording of the entries matter and an
  // extra entry fails as well.
  for (const Case& c : { Case{ "Transient", { "Steady state", "Steady state, then transient with real mesh motion",
                                                "Steady state, then transient on a static mesh with MRF",
                                                "Steady state, then transient with AMI (semiAMI, from setup files)" } },
         Case{ "FlowDirection", { "Plus X axis", "Minus X axis", "Plus Y axis", "Minus Y axis", "Plus Z axis",
                                  "Minus Z axis" } },
         Case{ "FluidName", { "air", "water", "custom" } }, Case{ "EquationOfState", { "perfectGas", "Boussinesq" } },
         Case{ "TransportModel", { "constant", "sutherland" } }, Case{ "NumericalOrder", { "first", "second" } },
         Case{ "ReportQuantity", { "flowRate", "velocity" } },
         Case{ "WallTurbulentBC", { "Standard wall functions", "Low-Reynolds walls (lowReWalls)",
                                    "Rough walls (roughWalls)" } } })
    EXPECT_EQ(items(combo(panel.get(), c.property)), c.entries) << c.property;

  // The choice stores the code or word the setup keeps, and its rules follow.
  choose(panel.get(), "Transient", "Steady state, then transient on a static mesh with MRF");
  // The stored number is a code, not the entry's position: this is the third entry, at index 2,
  // yet it stores 10.
  EXPECT_EQ(uncheckedInt(proxy, "Transient"), 10);
  EXPECT_TRUE(shown(panel.get(), "TransientTimes"));
  // A word the panel does not offer, as a setup file may hold it (semiAMI), stays as it is.
  setUnchecked(proxy, "Transient", 6);
  settle();
  // The 6 was set on the proxy and not picked in the combo box. Apply must keep it and not write
  // back the 10 chosen earlier.
  panel->apply();
  settle();
  EXPECT_EQ(appliedInt(proxy, "Transient"), 6);
  EXPECT_TRUE(shown(panel.get(), "TransientTimes"));
  choose(panel.get(), "TimeStep", "Adaptive (Co)");
  // The two time step rows exclude each other: with the adaptive choice, stored as 2, the Courant
  // number replaces the fixed step.
  EXPECT_EQ(uncheckedInt(proxy, "TimeStep"), 2);
  EXPECT_TRUE(shown(panel.get(), "CourantNumber"));
  EXPECT_FALSE(shown(panel.get(), "DeltaT"));
  choose(panel.get(), "FlowDirection", "Minus Y axis");
  // "Minus Y axis" is the fourth entry and stores 3.
  EXPECT_EQ(uncheckedInt(proxy, "FlowDirection"), 3);
  auto* preview = findWidget<pqNYRASourceBoundingBox3DWidget>(panel.get(), "BoundingBox3DWidget");
  ASSERT_NE(preview, nullptr);
  // The preview has a proxy of its own, and the helper reads that proxy's current value. It must
  // already be 3 although the source's setting has not been applied.
  EXPECT_EQ(vtkSMPropertyHelper(preview->widgetProxy(), "FlowDirection").GetAsInt(), 3) << "the box's arrows follow";
  choose(panel.get(), "FluidName", "water");
  EXPECT_EQ(uncheckedString(proxy, "FluidName"), "water");
  // Only the first three characters are compared, so the test does not depend on how many decimals
  // the density has.
  EXPECT_EQ(uncheckedString(proxy, "ReferenceDensity").substr(0, 3), "998") << "the water defaults follow";
  choose(panel.get(), "WallTurbulentBC", "Rough walls (roughWalls)");
  EXPECT_EQ(uncheckedInt(proxy, "WallTurbulentBC"), 2);
  EXPECT_TRUE(shown(panel.get(), "RoughWallsKs"));

  // UseFluidDefaults is a check box: unchecked, the fluid properties can be edited.
  auto* defaults = findWidget(panel.get(), "UseFluidDefaults");
  ASSERT_NE(defaults, nullptr);
  auto* box = defaults->findChild<QCheckBox*>();
  ASSERT_NE(box, nullptr);
  // The box starts checked, which is why the molar weight below is still locked. One click has to
  // store 0 and unlock the field, again without Apply.
  EXPECT_TRUE(box->isChecked());
  EXPECT_FALSE(findWidget(panel.get(), "MolarWeight")->isEnabled());
  box->click();
  settle();
  EXPECT_EQ(uncheckedInt(proxy, "UseFluidDefaults"), 0);
  EXPECT_TRUE(findWidget(panel.get(), "MolarWeight")->isEnabled());
}

TEST(Hints, WallFieldsShowTheirUnits)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  settle(50);
  setUnchecked(proxy, "PhysicalModel", 3);
  settle(50);
  pqProxyWidget* wall = recordPanel(panel.get(), "WallBC", "bc");
  ASSERT_NE(wall, nullptr);
  struct Case
  {
    const char* property;
    const char* unit;
  };
  for (const Case& c : { Case{ "Power", "W" }, Case{ "HeatFlux", "Wm<sup>-2</sup>" },
         Case{ "HeatTransferCoeff", "Wm<sup>-2</sup>K<sup>-1</sup>" } })
  {
    pqPropertyWidget* widget = findWidget(wall, c.property);
    ASSERT_NE(widget, nullptr) << c.property;
    // findChild returns the first label below the property's widget, so the unit has to be that
    // label.
    QLabel* unit = widget->findChild<QLabel*>();
    ASSERT_NE(unit, nullptr) << c.property;
    EXPECT_EQ(unit->text(), c.unit);
    // Asked for explicitly, as the superscripts in the other two units are tags that plain text
    // would print literally. "W" has no tags but must use the same format.
    EXPECT_EQ(unit->textFormat(), Qt::RichText);
  }
}

TEST(Hints, ThePanelSearchFindsSettingsAndGroupsByTheirLabels)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  // The search box belongs to the complete properties panel, not to the single proxy widget the
  // other tests create, so this test builds its own.
  pqPropertiesPanel properties;
  properties.resize(600, 1000);
  properties.show();
  // Clearing first makes the next call a real change of the active source, whatever was active
  // before.
  pqActiveObjects::instance().setActiveSource(nullptr);
  settle();
  pqActiveObjects::instance().setActiveSource(source.get());
  settle(100);
  auto* search = properties.findChild<pqSearchBox*>();
  ASSERT_NE(search, nullptr);
  auto* field = search->findChild<QLineEdit*>();
  ASSERT_NE(field, nullptr);
  auto* panel = properties.findChild<pqProxyWidget*>();
  ASSERT_NE(panel, nullptr);
  // Makes sure the panel found belongs to this source, since the later changes are made through
  // proxy.
  ASSERT_EQ(panel->proxy(), proxy);

  // Empties the field and lets that take effect, then enters the text key by key as a user would.
  // An empty text sends no keys and so just ends the search.
  auto type = [&](const QString& text) {
    field->clear();
    settle();
    QTest::keyClicks(field, text);
    settle(50);
  };
  // Unlike shown(), this takes the parents up to the panel into account, so a property in a closed
  // section is not visible. It does not depend on the window itself being on screen.
  auto visible = [&](const char* property) {
    QWidget* w = findWidget(panel, property);
    return w && w->isVisibleTo(panel);
  };
  auto group = [&](const QString& name) {
    for (auto* g : findWidgets<pqNYRASourceCollapsiblePropertyGroupWidget>(panel))
      if (g->Name() == name)
        return g;
    // The cast gives both return statements the same pointer type; a bare nullptr would keep the
    // lambda's return type from being deduced.
    return static_cast<pqNYRASourceCollapsiblePropertyGroupWidget*>(nullptr);
  };

  EXPECT_FALSE(visible("ReferenceDensity")) << "in a closed section before the search";
  type("density");
  EXPECT_TRUE(visible("ReferenceDensity"));
  EXPECT_FALSE(visible("ReferencePressure")) << "no match";
  EXPECT_FALSE(visible("Transient"));

  type("time");
  ASSERT_NE(group("Time management"), nullptr);
  EXPECT_TRUE(group("Time management")->isVisibleTo(panel)) << "the group by its label";
  // A match on the group's label brings the properties inside it, even where their own names do
  // not contain the word typed.
  for (const char* property : { "Transient", "NumberOfSpeedlines", "SpeedlinePoints" })
    EXPECT_TRUE(visible(property)) << property << ", in the group found";
  EXPECT_FALSE(visible("ReferenceDensity"));

  // Only what the case shows is found: the time step of a transient case.
  type("delta");
  // The time step's row does not apply to the case yet, and a match in the search must not
  // override that rule.
  EXPECT_FALSE(visible("DeltaT"));
  setUnchecked(proxy, "Transient", 5);
  settle(50);
  // Typed again so that the search runs afresh on the rows the transient case now has.
  type("delta");
  EXPECT_TRUE(visible("DeltaT"));
  EXPECT_FALSE(visible("CourantNumber"));

  // Cleared, the panel is as before: the sections closed again.
  type("");
  EXPECT_FALSE(visible("ReferenceDensity"));
  // Being hidden or being closed is enough; only a group both visible and open would be left over
  // from the search.
  EXPECT_FALSE(group("Time management")->isVisibleTo(panel) && group("Time management")->isExpanded());
  // The active source is shared by the whole process, so it is released before this source and
  // panel are destroyed and before another test starts.
  pqActiveObjects::instance().setActiveSource(nullptr);
  settle();
}

TEST(Hints, TableColumnsCarryTheHelpOfTheirOwnField)
{
  auto source = Harness::instance().createSource();
  auto panel = Harness::instance().createPanel(source);
  settle(50);
  struct Case
  {
    const char* table;
    // Columns count from 0, as in the model's headerData().
    int column;
    const char* keyword;
  };
  for (const Case& c : { Case{ "Probes", 0, "n_probe-fields" }, Case{ "Probes", 1, "n_probe-location" },
         Case{ "Probes", 4, "n_probe-monitored" }, Case{ "Efficiencies", 0, "n_efficiencyProbe-inletPatches" },
         Case{ "Efficiencies", 1, "n_efficiencyProbe-torquePatches" },
         Case{ "Efficiencies", 5, "n_efficiencyProbe-monitored" }, Case{ "Forces", 16, "n_forcesProbe-referenceArea" } })
  {
    SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.column));
    pqPropertyWidget* table = findWidget(panel.get(), c.table);
    ASSERT_NE(table, nullptr);
    // The abstract base class is enough, as only the model behind the view is needed.
    auto* view = table->findChild<QAbstractItemView*>();
    ASSERT_NE(view, nullptr);
    const QString tip = view->model()->headerData(c.column, Qt::Horizontal, Qt::ToolTipRole).toString();
    // The closing tag is part of the comparison, so the keyword must be the entire bold text and a
    // longer one that begins the same way fails.
    EXPECT_TRUE(tip.contains(QString("<b>%1</b>").arg(c.keyword))) << tip.toStdString();
    EXPECT_NE(tip, table->toolTip()) << "not the table's own help";
  }
}
