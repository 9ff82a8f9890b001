// The report-section list: type defaults, the condition rules and the value text.
#include "ReportSections.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace nyra::post;
using Lines = std::vector<std::string>;

namespace
{
Lines names(const ReportSectionList& list)
{
  Lines out;
  for (const SectionRow& r : list.rows())
    out.push_back(r.name);
  return out;
}

bool allChecked(const ReportSectionList& list)
{
  for (const SectionRow& r : list.rows())
    if (!r.checked)
      return false;
  return true;
}

SectionConditions allOff()
{
  return { false, false, false, false };
}
}

TEST(ReportSections, FanWithEverythingOff)
{
  ReportSectionList list;
  list.setDefaultsForType("fan", allOff());
  EXPECT_EQ(names(list),
    (Lines{ "FanCharacteristic", "Efficiency", "Torque", "TotalPressureDifference", "TotalPressureRatio",
      "TotalPressurePerInterfaces", "VelocityMagnitudePerInterfaces", "CircumferentialMeridionalAngle" }));
  EXPECT_TRUE(allChecked(list));

  // The first force probe appends its section, checked; the last one removed takes it away.
  list.forcesChanged(true);
  EXPECT_EQ(names(list).back(), "ForceCoeffs");
  EXPECT_TRUE(list.rows().back().checked);
  EXPECT_EQ(names(list).size(), 9u);
  list.forcesChanged(true);
  EXPECT_EQ(names(list).size(), 9u);
  list.forcesChanged(false);
  EXPECT_EQ(names(list).size(), 8u);

  // Nothing checked: the combo shows the first row, so the value names it.
  for (size_t r = 0; r < list.rows().size(); ++r)
    list.setChecked(r, false);
  EXPECT_EQ(list.comboText(), "FanCharacteristic");
  EXPECT_EQ(list.value(), "1\nFanCharacteristic\n");
}

TEST(ReportSections, CompressorWithCompressibleListsTemperaturesOnceAtTheirPlaces)
{
  ReportSectionList list;
  SectionConditions conditions = allOff();
  conditions.compressible = true;
  list.setDefaultsForType("compressor", conditions);
  const Lines n = names(list);
  EXPECT_EQ(std::count(n.begin(), n.end(), "TotalTemperatureDifference"), 1);
  EXPECT_EQ(std::count(n.begin(), n.end(), "TotalTemperaturePerInterfaces"), 1);
  ASSERT_EQ(n.size(), 9u);
  EXPECT_EQ(n[7], "TotalTemperatureDifference");
  EXPECT_EQ(n[8], "TotalTemperaturePerInterfaces");

  // Off removes both; on again appends them.
  list.compressibilityChanged(false);
  EXPECT_EQ(names(list).size(), 7u);
  list.compressibilityChanged(true);
  EXPECT_EQ(names(list).back(), "TotalTemperaturePerInterfaces");
}

TEST(ReportSections, RulesAddOnlyWhatTheTypeOffers)
{
  ReportSectionList list;
  SectionConditions conditions = allOff();
  conditions.cavitation = true;
  list.setDefaultsForType("virtualTunnel", conditions);
  const Lines n = names(list);
  EXPECT_EQ(std::count(n.begin(), n.end(), "CavitationRisk"), 0);
  EXPECT_EQ(n, (Lines{ "TotalPressureDifference", "TotalPressureRatio", "TotalPressurePerInterfaces",
                 "VelocityMagnitudePerInterfaces" }));

  // A pump offers cavitation and Vortana.
  list.setDefaultsForType("pump", conditions);
  const Lines pump = names(list);
  EXPECT_EQ(std::count(pump.begin(), pump.end(), "CavitationRisk"), 1);
  list.vortanaChanged(true);
  EXPECT_EQ(names(list).back(), "Vortana");
  list.vortanaChanged(false);
  EXPECT_NE(names(list).back(), "Vortana");
}

TEST(ReportSections, MissingPropertiesLeaveTheDefaults)
{
  ReportSectionList list;
  list.setDefaultsForType("propeller", SectionConditions{});
  EXPECT_EQ(names(list), (Lines{ "PerformanceCurve", "Efficiency", "Torque", "ForceCoeffs", "CavitationRisk", "Vortana" }));
}

TEST(ReportSections, ValueInAndOut)
{
  ReportSectionList list;
  list.setDefaultsForType("windTurbine", { false, false, true, false });
  ASSERT_EQ(names(list), (Lines{ "Efficiency", "Torque", "ForceCoeffs" }));
  list.setChecked(1, false);
  EXPECT_EQ(list.value(), "2\nEfficiency\nForceCoeffs\n");

  // The count line is not compared; unknown names add no row; an empty last line names nothing.
  list.setValue("7\nEfficiency\nNoSuchSection\n");
  EXPECT_EQ(names(list).size(), 3u);
  EXPECT_TRUE(list.rows()[0].checked);
  EXPECT_FALSE(list.rows()[1].checked);
  EXPECT_FALSE(list.rows()[2].checked);
  EXPECT_EQ(list.value(), "1\nEfficiency\n");

  list.setValue("2\nTorque\r\nForceCoeffs");
  EXPECT_EQ(list.value(), "2\nTorque\nForceCoeffs\n");
}

TEST(ReportSections, TypeWithoutDefaultsEmptiesTheList)
{
  ReportSectionList list;
  list.setDefaultsForType("fan", allOff());
  list.setDefaultsForType("waterTurbine", { true, true, true, true });
  EXPECT_TRUE(list.rows().empty());
  EXPECT_FALSE(list.hasDefaults());
  EXPECT_FALSE(list.addSectionIfInDefaults("Efficiency"));
  EXPECT_EQ(list.comboText(), "");
  EXPECT_EQ(list.value(), "0\n");
}

TEST(ReportSections, RulesActOnTransitionsOnly)
{
  ReportSectionList list;
  list.setDefaultsForType("fan", allOff());
  // A loaded choice keeps sections whose condition is off, in its own order.
  list.setValue("4\nFanCharacteristic\nForceCoeffs\nTotalTemperatureDifference\nVortana\n");
  EXPECT_EQ(list.value(), "4\nFanCharacteristic\nForceCoeffs\nTotalTemperatureDifference\nVortana\n");
  EXPECT_EQ(names(list).size(), 11u);
  // Notifications that leave a condition as it was change nothing.
  list.vortanaChanged(false);
  list.compressibilityChanged(false);
  EXPECT_EQ(list.value(), "4\nFanCharacteristic\nForceCoeffs\nTotalTemperatureDifference\nVortana\n");
  // A condition that turns on and off again takes its section away.
  list.vortanaChanged(true);
  list.vortanaChanged(false);
  EXPECT_EQ(list.value(), "3\nFanCharacteristic\nForceCoeffs\nTotalTemperatureDifference\n");
  // A section the type does not offer never gets a row.
  list.setValue("2\nFanCharacteristic\nHead\n");
  const Lines n = names(list);
  EXPECT_EQ(std::count(n.begin(), n.end(), "Head"), 0);
}

TEST(ReportSections, AChoiceDropsWhatItsConditionsRuleOut)
{
  ReportSectionList list;
  list.setDefaultsForType("fan", allOff());
  // The type's whole list, as a setup without a choice holds it: no choice, nothing dropped.
  list.setValue("12\nFanCharacteristic\nEfficiency\nTorque\nForceCoeffs\nTotalPressureDifference\nTotalPressureRatio\n"
                "TotalPressurePerInterfaces\nVelocityMagnitudePerInterfaces\nCircumferentialMeridionalAngle\n"
                "TotalTemperatureDifference\nTotalTemperaturePerInterfaces\nVortana\n");
  EXPECT_TRUE(list.isTypeDefault());
  list.setChecked(0, false);
  EXPECT_FALSE(list.isTypeDefault());
  struct Case
  {
    SectionConditions conditions;
    Lines dropped;
  };
  const std::vector<Case> cases = {
    { SectionConditions{}, {} },
    { { true, false, true, true }, {} },
    { { false, true, true, true }, { "TotalTemperatureDifference", "TotalTemperaturePerInterfaces" } },
    { { true, false, false, true }, { "ForceCoeffs" } },
    { { true, false, true, false }, { "Vortana" } },
  };
  for (const Case& c : cases)
  {
    ReportSectionList chosen = list;
    const Lines before = names(chosen);
    EXPECT_EQ(chosen.dropRuledOut(c.conditions), !c.dropped.empty());
    Lines expected;
    for (const std::string& name : before)
      if (std::find(c.dropped.begin(), c.dropped.end(), name) == c.dropped.end())
        expected.push_back(name);
    EXPECT_EQ(names(chosen), expected);
  }
}

// The sections that apply are the type's, less those the report cannot make under the conditions;
// a condition not known rules nothing out. Dropping removes exactly those rows, choice or not.
TEST(ReportSections, TheSectionsThatApplyFollowTheConditions)
{
  ReportSectionList list;
  list.setDefaultsForType("pump", SectionConditions{});
  struct Case
  {
    SectionConditions conditions;
    Lines out; // the pump's sections that do not apply
  };
  const std::vector<Case> cases = {
    { SectionConditions{}, {} },
    { { true, true, true, true }, {} },
    { { false, false, true, true }, { "CavitationRisk" } },
    { { true, true, false, true }, { "ForceCoeffs" } },
    { { true, true, true, false }, { "Vortana" } },
    { allOff(), { "ForceCoeffs", "CavitationRisk", "Vortana" } },
  };
  const Lines all = names(list);
  ASSERT_EQ(all.size(), 10u);
  for (const Case& c : cases)
  {
    Lines expected;
    for (const std::string& name : all)
      if (std::find(c.out.begin(), c.out.end(), name) == c.out.end())
        expected.push_back(name);
    EXPECT_EQ(list.applicable(c.conditions), expected);
    ReportSectionList dropped = list;
    EXPECT_EQ(dropped.dropRuledOut(c.conditions), !c.out.empty());
    EXPECT_EQ(names(dropped), expected);
    for (const std::string& name : c.out)
      EXPECT_FALSE(ReportSectionList::needs(name).empty()) << name;
  }
  // The temperature sections need a compressible case.
  list.setDefaultsForType("compressor", SectionConditions{});
  const Lines compressor = list.applicable({ false, true, true, true });
  EXPECT_EQ(std::count(compressor.begin(), compressor.end(), "TotalTemperatureDifference"), 0);
  EXPECT_EQ(ReportSectionList::needs("TotalTemperaturePerInterfaces"), "a compressible case");
  EXPECT_EQ(ReportSectionList::needs("Efficiency"), "");
}
