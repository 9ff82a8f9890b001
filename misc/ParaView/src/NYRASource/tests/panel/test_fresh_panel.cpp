// A freshly created setup source and its panel: building and showing the panel leaves every property
// at its XML default, before and after Apply.
#include "NYRAPanelHarness.h"

#include <pqPropertyWidget.h>
#include <pqProxyWidget.h>

#include <vtkPVXMLElement.h>
#include <vtkSMDoubleVectorProperty.h>
#include <vtkSMIntVectorProperty.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMPropertyIterator.h>
#include <vtkSMProxy.h>
#include <vtkSMSessionProxyManager.h>
#include <vtkSMStringVectorProperty.h>
#include <vtkSMUncheckedPropertyHelper.h>
#include <vtkSmartPointer.h>

#include <QComboBox>

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace nyra::test;

namespace
{
// The elements of a property as text, one per element, from its unchecked or its applied value.
std::vector<std::string> elements(vtkSMProperty* property, bool unchecked)
{
  std::vector<std::string> values;
  auto read = [&](auto& helper) {
    for (unsigned int i = 0; i < helper.GetNumberOfElements(); ++i)
    {
      std::ostringstream text;
      if (vtkSMIntVectorProperty::SafeDownCast(property))
        text << helper.GetAsInt(i);
      else if (vtkSMDoubleVectorProperty::SafeDownCast(property))
        text << helper.GetAsDouble(i);
      else
      {
        const char* s = helper.GetAsString(i);
        text << (s ? s : "");
      }
      values.push_back(text.str());
    }
  };
  if (unchecked)
  {
    vtkSMUncheckedPropertyHelper helper(property);
    read(helper);
  }
  else
  {
    vtkSMPropertyHelper helper(property);
    read(helper);
  }
  return values;
}

std::string joined(const std::vector<std::string>& values)
{
  std::string text;
  for (const std::string& v : values)
  {
    std::string escaped;
    for (char c : v)
      escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
    text += (text.empty() ? "\"" : ", \"") + escaped + "\"";
  }
  return "[" + text + "]";
}

// The first unit a property's Units hint offers (what a number without a unit is taken in).
std::string firstUnit(vtkSMProperty* property)
{
  vtkPVXMLElement* hints = property->GetHints();
  vtkPVXMLElement* units = hints ? hints->FindNestedElementByName("Units") : nullptr;
  const char* list = units ? units->GetAttribute("units") : nullptr;
  const std::string text = list ? list : "";
  return text.substr(0, text.find(' '));
}

// True when value is text written in a widget's own encoding of the same value: a counted list with
// its last line ended, the empty list as its count, a number with the unit it is taken in.
bool sameValue(const std::string& value, const std::string& text, vtkSMProperty* property)
{
  if (value == text || value == text + "\n" || (text.empty() && value == "0\n"))
    return true;
  const std::string unit = firstUnit(property);
  return !unit.empty() && !text.empty() && text.find('\n') == std::string::npos && value == text + "_" + unit;
}

// Every property of proxy whose value (unchecked or applied) is not the one its XML definition gives,
// as "name: value (XML default)". The XML default is the value of a proxy of the same definition that
// nothing has touched; made lists the properties whose value the panel makes, with the value expected.
std::vector<std::string> offDefaults(
  vtkSMProxy* proxy, bool unchecked, const std::map<std::string, std::string>& made = {})
{
  std::vector<std::string> off;
  vtkSmartPointer<vtkSMProxy> pristine;
  pristine.TakeReference(
    proxy->GetSessionProxyManager()->NewProxy(proxy->GetXMLGroup(), proxy->GetXMLName()));
  if (!pristine)
    return { std::string("no definition ") + proxy->GetXMLGroup() + "/" + proxy->GetXMLName() };
  auto it = vtkSmartPointer<vtkSMPropertyIterator>::Take(proxy->NewPropertyIterator());
  for (it->Begin(); !it->IsAtEnd(); it->Next())
  {
    vtkSMProperty* property = it->GetProperty();
    if (!property || property->GetInformationOnly() || !vtkSMVectorProperty::SafeDownCast(property))
      continue;
    const std::vector<std::string> value = elements(property, unchecked);
    std::vector<std::string> xml = elements(pristine->GetProperty(it->GetKey()), false);
    const auto expected = made.find(std::string(proxy->GetXMLName()) + "." + it->GetKey());
    if (expected != made.end() && expected->second == "*")
      continue;
    if (expected != made.end())
      xml = { expected->second };
    bool same = value.size() == xml.size();
    for (size_t i = 0; same && i < value.size(); ++i)
      same = sameValue(value[i], xml[i], property);
    // The initial values of the passive scalars are one per scalar once applied: none for none.
    if (!same && it->GetKey() == std::string("InitialPassiveScalars") && value.size() == 1)
      same = value[0] == "0\n" && vtkSMPropertyHelper(proxy->GetConsumerProxy(0), "NumberOfPassiveScalars").GetAsInt() == 0;
    if (!same)
      off.push_back(std::string(proxy->GetXMLName()) + "." + it->GetKey() + ": " + joined(value) +
        (expected != made.end() ? " (panel value " : " (XML default ") + joined(xml) + ")");
  }
  return off;
}

std::string lines(const std::vector<std::string>& texts)
{
  std::string all;
  for (const std::string& t : texts)
    all += "\n  " + t;
  return all;
}

// The record lists whose first record the panel of a fresh source makes.
const std::vector<const char*> recordLists = { "ReferenceFrames", "RegionInfoList", "STLManipulationParameters",
  "CastellatedMeshParameters", "SnapMeshParameters", "MeshQualityParameters", "LayerMeshParameters", "InletBC",
  "OutletBC", "WallBC", "InitialConditions" };

// What the panel gives the per-point conditions of a record in a study of one speedline of one point:
// one row of the field's default value (and no CSV file), and one angle per speedline.
std::string onePoint(const std::string& cell)
{
  return "1\n1\n" + cell + "\n1\n1\n\n";
}

const std::map<std::string, std::string> panelMade = {
  { "NYRASource.ComponentMap", "*" },
  { "InletBoundaryCondition.MassFlowRate", onePoint("0_kg/s") },
  { "InletBoundaryCondition.VolumetricFlowRate", onePoint("0_m^3/s") },
  { "InletBoundaryCondition.TotalPressure", onePoint("0_Pa") },
  { "InletBoundaryCondition.FixedVelocity", onePoint("0,0,0") },
  { "InletBoundaryCondition.TotalTemperature", onePoint("293.15_K") },
  { "InletBoundaryCondition.FixedTemperature", onePoint("293.15_K") },
  { "InletBoundaryCondition.MeridionalAngle", "1\n90\n" },
  { "InletBoundaryCondition.CircumferentialAngle", "1\n0\n" },
  { "OutletBoundaryCondition.FixedPressure", onePoint("0_Pa") },
  { "OutletBoundaryCondition.TotalPressure", onePoint("0_Pa") },
  { "OutletBoundaryCondition.OutletVentResistance", onePoint("0") },
  { "OutletBoundaryCondition.MassFlowRate", onePoint("0_kg/s") },
  { "OutletBoundaryCondition.VolumetricFlowRate", onePoint("0_m^3/s") },
  { "OutletBoundaryCondition.FixedVelocity", onePoint("0,0,0") },
  { "OutletBoundaryCondition.TotalTemperature", onePoint("293.15_K") },
  { "WallBoundaryCondition.FixedTemperature", onePoint("293.15_K") },
  { "WallBoundaryCondition.AmbientTemperature", onePoint("293.15_K") },
};

// Every property of the source and of all its records off its XML default (or the value the panel
// gives it, once applied or as the panel shows it).
std::vector<std::string> sourceOffDefaults(vtkSMProxy* source, bool unchecked, bool applied = true)
{
  const std::map<std::string, std::string>& made =
    unchecked || applied ? panelMade : std::map<std::string, std::string>{};
  std::vector<std::string> off = offDefaults(source, unchecked, made);
  for (const char* list : recordLists)
    for (unsigned int i = 0; i < listSize(source, list); ++i)
      for (const std::string& t : offDefaults(listProxy(source, list, i), unchecked, made))
        off.push_back(std::string(list) + "[" + std::to_string(i) + "] " + t);
  return off;
}

bool shown(QWidget* w)
{
  return w && !w->isHidden();
}

QString comboText(QWidget* panel, const char* property)
{
  auto* widget = findWidget(panel, property);
  auto* combo = widget ? widget->findChild<QComboBox*>() : nullptr;
  return combo ? combo->currentText() : QString("(no combo box)");
}
}

TEST(FreshPanel, BuildingThePanelKeepsEveryPropertyAtItsXMLDefaultThroughApply)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  EXPECT_EQ(lines(offDefaults(proxy, false)), "") << "a new source, before its panel";

  auto panel = Harness::instance().createPanel(source);
  settle(50);
  for (const char* list : recordLists)
    EXPECT_GE(listSize(proxy, list), 1u) << list;
  EXPECT_EQ(listSize(proxy, "ReferenceFrames"), 2u);
  // The component layout is drawn from the records.
  EXPECT_NE(uncheckedString(proxy, "ComponentMap").find("Inlet #1"), std::string::npos);
  EXPECT_EQ(lines(sourceOffDefaults(proxy, true)), "") << "shown, before Apply";
  EXPECT_EQ(lines(sourceOffDefaults(proxy, false, false)), "") << "applied values, before Apply";

  // What the panel shows of them.
  EXPECT_EQ(comboText(panel.get(), "PhysicalModel"), "Incompressible");
  EXPECT_TRUE(shown(findWidget(panel.get(), "ReferencePressure"))) << "incompressible by default";
  EXPECT_FALSE(shown(findWidget(panel.get(), "Transonic")));
  EXPECT_EQ(comboText(panel.get(), "InletBCType"), "Total pressure");
  EXPECT_TRUE(shown(findWidget(panel.get(), "TotalPressure")));
  EXPECT_FALSE(shown(findWidget(panel.get(), "MassFlowRate")));

  // Hiding and showing the panel again changes nothing.
  panel->hide();
  settle();
  panel->show();
  panel->filterWidgets(true);
  settle();
  panel->filterWidgets(false);
  settle();
  EXPECT_EQ(lines(sourceOffDefaults(proxy, true)), "") << "shown again";

  panel->apply();
  settle();
  EXPECT_EQ(lines(sourceOffDefaults(proxy, false)), "") << "after Apply";
  EXPECT_EQ(lines(sourceOffDefaults(proxy, true)), "") << "shown after Apply";
  EXPECT_TRUE(shown(findWidget(panel.get(), "ReferencePressure")));
}

TEST(FreshPanel, ANewInletOutletAndWallRecordStartAtTheirXMLDefaults)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  settle(50);
  panel->apply();
  for (const char* count :
    { "NumberOfInletBoundaryConditions", "NumberOfOutletBoundaryConditions", "NumberOfWallBoundaryConditions" })
    setUnchecked(proxy, count, 2);
  settle(50);
  for (const char* list : { "InletBC", "OutletBC", "WallBC" })
  {
    vtkSMProxy* record = listProxy(proxy, list, 1);
    ASSERT_NE(record, nullptr) << list;
    EXPECT_EQ(lines(offDefaults(record, true, panelMade)), "") << list << "[1], before Apply";
  }
  auto* second = findWidget<pqProxyWidget>(findWidget(panel.get(), "InletBC"), "bc2");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(comboText(second, "InletBCType"), "Total pressure");
  panel->apply();
  settle();
  for (const char* list : { "InletBC", "OutletBC", "WallBC" })
    EXPECT_EQ(lines(offDefaults(listProxy(proxy, list, 1), false, panelMade)), "") << list << "[1], after Apply";
}
