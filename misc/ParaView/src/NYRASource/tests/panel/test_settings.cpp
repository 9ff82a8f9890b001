// The setup source's panel as a user meets it: labels, unit editors and choices, counters within
// their ranges, advanced settings, the transient headings and what a new record holds.
#include "NYRAPanelHarness.h"

#include "pqLineEditStrictCLocale.h"
#include "pqNYRASourceBackgroundMeshSize3DWidget.h"
#include "pqNYRASourceCollapsiblePropertyGroupWidget.h"
#include "pqNYRASourceDoubleVectorStrictCLocale.h"
#include "pqNYRASourceScalarWithUnitsPropertyWidget.h"
#include "pqNYRASourceSliderWithCheckBoxPropertyWidget.h"

#include <pqLineEdit.h>

#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>
#include <vtkSMSessionProxyManager.h>
#include <vtkSmartPointer.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace nyra::test;

namespace
{
// Collects the text of each label found under root, duplicates included; the callers only ask
// whether a text is among them.
QStringList labelTexts(QWidget* root)
{
  QStringList texts;
  for (auto* label : findWidgets<QLabel>(root))
    texts << label->text();
  return texts;
}

// Lists the choices in box order, so comparing with an expected list checks the order too. A null
// box gives an empty list, which makes a missing combo box fail the comparison instead of crashing
// the test.
QStringList items(QComboBox* box)
{
  QStringList texts;
  for (int i = 0; box && i < box->count(); ++i)
    texts << box->itemText(i);
  return texts;
}

// Every section open, parents first, and the panel filtered for the mode.
void openAll(pqProxyWidget* panel, bool advanced)
{
  // Opening comes before filtering, with a settle between them, so the visibility seen by the
  // checks is the one the mode filter leaves behind.
  for (auto* g : findWidgets<pqNYRASourceCollapsiblePropertyGroupWidget>(panel))
    g->expandGroup();
  settle();
  panel->filterWidgets(advanced);
  settle();
}

// Shown within its own panel, whatever the collapsed groups around it do.
bool shown(QWidget* w)
{
  // isVisible would be false for any widget below a collapsed group, while isHidden only tells
  // whether the widget itself was hidden. A null widget counts as not shown.
  return w && !w->isHidden();
}
}

TEST(Settings, LabelsAreThoseOfTheSettingsNotOfThePropertyNames)
{
  auto source = Harness::instance().createSource();
  auto panel = Harness::instance().createPanel(source);
  // Advanced mode, so that labels of advanced settings are in place as well.
  openAll(panel.get(), true);
  const QStringList texts = labelTexts(panel.get());
  // The match is on the whole text and its case: "Setup file" has to be present here while "Setup
  // File" has to be absent in the next loop.
  for (const char* label : { "Setup file", "Speedlines", "Point iterations", "Transient times",
         "Number of components", "Sections", "Snapshot fields", "Stream path", "Reference Pressure" })
    EXPECT_TRUE(texts.contains(label)) << label;
  for (const char* label : { "Setup File", "Iterations", "Transient Times", "Number Of Regions", "Component Map",
         "Component layout", "Report Sections", "Snapshot Fields", "Component patches", "Initial conditions" })
    EXPECT_FALSE(texts.contains(label)) << label << " is no label of the panel";
}

TEST(Settings, QuantitiesOfferTheirUnitsAndTheReportUnitsAndTypesAreChoices)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  // The order matters, since each list is compared with the unit box item by item.
  const std::map<std::string, QStringList> units = {
    { "ReferencePressure", { "Pa", "bar", "mbar", "atm", "torr", "psi" } },
    { "ScaleFactor", { "m", "dm", "cm", "mm", "in", "ft" } },
    { "DeltaT", { "s", "degrees" } },
    { "ReferenceTemperature", { "K", QString::fromUtf8("\u00b0C"), QString::fromUtf8("\u00b0F") } },
  };
  for (const auto& [name, expected] : units)
  {
    SCOPED_TRACE(name);
    auto* widget = findWidget<pqNYRASourceScalarWithUnitsPropertyWidget>(panel.get(), name.c_str());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(items(widget->editor()->unitBox()), expected);
  }
  // A pressure typed in bar reaches the source as a quantity in bar.
  auto* pressure = findWidget<pqNYRASourceScalarWithUnitsPropertyWidget>(panel.get(), "ReferencePressure");
  // Only the unit is chosen here; the property must then hold the editor's whole text, a number
  // followed by "_bar".
  pressure->editor()->unitBox()->setCurrentText("bar");
  EXPECT_EQ(uncheckedString(proxy, "ReferencePressure"), pressure->editor()->getData().toStdString());
  EXPECT_TRUE(pressure->editor()->getData().endsWith("_bar"));
  // The other direction: a value set on the property moves the unit box, so "1.5_atm" selects
  // "atm".
  setUnchecked(proxy, "ReferencePressure", std::string("1.5_atm"));
  EXPECT_EQ(pressure->editor()->unitBox()->currentText(), "atm");

  auto* type = findWidget(panel.get(), "Type");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(items(type->findChild<QComboBox*>()),
    QStringList({ "compressor", "fan", "propeller", "pump", "stator", "virtualTunnel", "turbine", "hydroTurbine",
      "windTurbine" }));
  EXPECT_EQ(type->findChild<QComboBox*>()->currentText(), "fan");
  auto* report = findWidget(panel.get(), "ReportMassFlowRate");
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(items(report->findChild<QComboBox*>()), QStringList({ "kg/s", "kg/min", "kg/h", "g/s", "g/min", "g/h" }));
}

TEST(Settings, CountersStayWithinTheirRanges)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  // Each row holds a counter and the lowest and highest value it may take. The interface
  // conditions are the one counter here that may be 0.
  for (const auto& [name, low, high] : std::vector<std::tuple<const char*, int, int>>{
         { "NumberOfSpeedlines", 1, 10 }, { "NumberOfRegions", 1, 10 }, { "NumberOfReferenceFrames", 1, 5 },
         { "NumberOfWallBoundaryConditions", 1, 10 }, { "NumberOfInterfaceConditions", 0, 10 } })
  {
    SCOPED_TRACE(name);
    auto* widget = findWidget(panel.get(), name);
    ASSERT_NE(widget, nullptr);
    auto* edit = widget->findChild<pqLineEdit*>();
    ASSERT_NE(edit, nullptr);
    // Kept so the counter can be put back after its two entries, and the next counter is not tried
    // on a study with ten of everything.
    const int before = uncheckedInt(proxy, name);
    // One value below and one above the range, each expected to end at the nearer limit. For
    // NumberOfSpeedlines, 1 - 3 types "-2" and gives 1, while 10 + 5 types "15" and gives 10.
    for (const auto& [typed, expected] : std::vector<std::pair<QString, int>>{
           { QString::number(low - 3), low }, { QString::number(high + 5), high } })
    {
      edit->setFocus();
      // Selecting everything lets the typed keys replace the old number instead of adding digits
      // to it; Return then commits the entry.
      edit->selectAll();
      QTest::keyClicks(edit, typed);
      QTest::keyClick(edit, Qt::Key_Return);
      settle();
      EXPECT_EQ(uncheckedInt(proxy, name), expected) << typed.toStdString();
    }
    setUnchecked(proxy, name, before);
    settle();
  }
}

TEST(Settings, AdvancedModeShowsTheBackgroundMeshRotationAndShape)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  vtkSMProxy* component = listProxy(proxy, "RegionInfoList", 0);
  // Both switches are turned on first, so that the fields depending on them are hidden or shown by
  // the mode alone.
  setUnchecked(component, "CylindricalBackgroundMesh", 1);
  setUnchecked(component, "UseGapRefinement", 1);
  auto* mesh = findWidgets<pqNYRASourceBackgroundMeshSize3DWidget>(panel.get()).front();
  const char* advanced[] = { "EulerAlpha", "EulerBeta", "EulerGamma", "CylindricalBackgroundMeshRadii",
    "CylindricalBackgroundMeshGrading", "CylindricalBackgroundMeshWarp", "CylindricalBackgroundMesh" };
  // The second false checks that leaving advanced mode hides the fields again, not just that they
  // start hidden.
  for (bool on : { false, true, false })
  {
    SCOPED_TRACE(on ? "advanced" : "default");
    openAll(panel.get(), on);
    // These names are looked up inside one background mesh widget, which keeps the check on a
    // single component; the loop further down searches the whole panel.
    for (const char* name : advanced)
      EXPECT_EQ(shown(findWidget(mesh, name)), on) << name;
    EXPECT_TRUE(shown(findWidget(mesh, "BackgroundMeshSize")));
    for (const char* name : { "UseGapRefinement", "LeadingEdgeGap", "BladeCapGap", "NumberOfRefinementRegions" })
      EXPECT_EQ(shown(findWidget(panel.get(), name)), on) << name;
    EXPECT_TRUE(shown(findWidget(panel.get(), "WheelDiameter")));
  }
  // Gap refinement is a check box.
  EXPECT_NE(findWidget(panel.get(), "UseGapRefinement")->findChild<QCheckBox*>(), nullptr);
}

TEST(Settings, TransientHeadingsAndThePassiveScalarSlider)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  openAll(panel.get(), true);
  // Goes from steady to transient and back, so a heading that appears but never goes away again
  // fails in the last round.
  for (int transient : { 0, 5, 0 })
  {
    SCOPED_TRACE(transient);
    setUnchecked(proxy, "Transient", transient);
    settle();
    EXPECT_EQ(shown(findWidget(panel.get(), "label2")), transient != 0) << "PIMPLE";
    EXPECT_EQ(shown(findWidget(panel.get(), "label6")), transient != 0) << "Final tolerances";
    EXPECT_TRUE(shown(findWidget(panel.get(), "label4"))) << "Absolute tolerances";
  }
  auto* scalars =
    findWidget<pqNYRASourceSliderWithCheckBoxPropertyWidget>(panel.get(), "NumberOfPassiveScalars");
  ASSERT_NE(scalars, nullptr);
  EXPECT_EQ(scalars->checkBox()->text(), "Add passive scalars");
  // The check box stands for the counter being above zero: ticking it sets 1, clearing it sets 0.
  scalars->checkBox()->setChecked(true);
  EXPECT_EQ(uncheckedInt(proxy, "NumberOfPassiveScalars"), 1);
  scalars->checkBox()->setChecked(false);
  EXPECT_EQ(uncheckedInt(proxy, "NumberOfPassiveScalars"), 0);
  // Double settings take C notation only.
  auto* beta = findWidget<pqNYRASourceDoubleVectorStrictCLocale>(panel.get(), "BoussinesqBeta");
  ASSERT_NE(beta, nullptr);
  auto* field = beta->findChild<pqLineEditStrictCLocale*>();
  ASSERT_NE(field, nullptr);
  // validate takes both arguments by non-const reference, so they have to be named variables.
  // Anything but Acceptable passes, whether the validator calls "1,5" invalid or merely
  // incomplete.
  int pos = 0;
  QString comma("1,5");
  EXPECT_NE(field->validator()->validate(comma, pos), QValidator::Acceptable);
}

TEST(Settings, NewConditionRecordsStartWithoutRowsAndThePanelGivesThemOnePerPoint)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  // Alone, as a script makes them: nothing per speedline or point.
  vtkSMSessionProxyManager* pxm = proxy->GetSessionProxyManager();
  // Each record type is paired with those of its properties that hold rows per speedline or point.
  // They are read straight after creation, before any panel has seen the record.
  for (const auto& [record, properties] : std::vector<std::pair<const char*, std::vector<const char*>>>{
         { "InletBoundaryCondition", { "MassFlowRate", "TotalPressure", "FixedVelocity", "MeridionalAngle",
                                       "CircumferentialAngle", "InletPassiveScalars" } },
         { "OutletBoundaryCondition", { "FixedPressure", "OutletVentResistance", "TotalTemperature" } },
         { "WallBoundaryCondition", { "FixedTemperature", "AmbientTemperature" } },
         { "InterfaceCondition", { "PressureJump" } } })
  {
    vtkSmartPointer<vtkSMProxy> fresh;
    // The caller owns the reference NewProxy returns; TakeReference adopts it, so the record goes
    // away at the end of its round.
    fresh.TakeReference(pxm->NewProxy("utilities", record));
    ASSERT_TRUE(fresh) << record;
    for (const char* name : properties)
      EXPECT_EQ(vtkSMPropertyHelper(fresh, name).GetAsString(), std::string()) << record << "." << name;
  }

  // In the panel a new inlet gets one row per operating point of the study at once, before Apply
  // (a Save reads the panel's edited values), and keeps them when applied.
  auto panel = Harness::instance().createPanel(source);
  setUnchecked(proxy, "NumberOfSpeedlines", 2);
  settle();
  // The first number is the count of speedlines, the rest are their points: two speedlines with 2
  // and 3 points. This is set before the second inlet is added, because the new record gets its
  // rows from the study as it stands then.
  setUnchecked(proxy, "SpeedlinePoints", std::string("2\n2\n3"));
  settle();
  setUnchecked(proxy, "NumberOfInletBoundaryConditions", 2);
  settle();
  vtkSMProxy* inlet = listProxy(proxy, "InletBC", 1);
  ASSERT_NE(inlet, nullptr);
  // Read as 2 speedlines, then 2 points with two values, then 3 points with three values. Only
  // this leading part is compared, since the property's text may go on after it.
  const std::string pressures = "2\n2\n0_Pa\n0_Pa\n3\n0_Pa\n0_Pa\n0_Pa\n";
  EXPECT_EQ(uncheckedString(inlet, "TotalPressure").substr(0, pressures.size()), pressures);
  // The angle has a plain count and no inner ones: "2\n90\n90\n" is a 2 followed by two values,
  // eight characters in all.
  EXPECT_EQ(uncheckedString(inlet, "MeridionalAngle").substr(0, 8), "2\n90\n90\n");
  panel->apply();
  EXPECT_EQ(appliedString(inlet, "TotalPressure").substr(0, pressures.size()), pressures);
  EXPECT_EQ(appliedString(inlet, "MeridionalAngle").substr(0, 8), "2\n90\n90\n");
  // The first inlet keeps the values it was given.
  vtkSMProxy* first = listProxy(proxy, "InletBC", 0);
  // Distinct values from 5 to 9 make it visible if rows were reset or moved when the third inlet
  // is added.
  setUnchecked(first, "TotalPressure", std::string("2\n2\n5_Pa\n6_Pa\n3\n7_Pa\n8_Pa\n9_Pa\n2\n2\n\n\n3\n\n\n\n"));
  setUnchecked(proxy, "NumberOfInletBoundaryConditions", 3);
  settle();
  // The first 20 characters reach up to "7_Pa", so they cover the whole first speedline and the
  // start of the second.
  EXPECT_EQ(uncheckedString(first, "TotalPressure").substr(0, 20), "2\n2\n5_Pa\n6_Pa\n3\n7_Pa");
}
