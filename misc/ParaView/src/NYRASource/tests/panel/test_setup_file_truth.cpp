// What the setup panel says is true: a load gives the panel the file's values and the source's
// defaults whatever was loaded before, a problem's balloon goes with the problem whichever field
// took it away, a value typed back as it was is no change, and a saved setup reads back without a
// warning the panel did not show.
#include "NYRAOutputWarnings.h"
#include "NYRAPanelHarness.h"

#include "pqLineEditStrictCLocale.h"
#include "pqNYRANumberGuard.h"
#include "pqNYRASourceBalloonToolTip.h"
#include "pqNYRASourcePropertyTabWidget.h"
#include "pqNYRASourceReportSectionsPropertyWidget.h"
#include "pqNYRASourceSetupFilePropertyWidget.h"
#include "pqNYRASourceSpeedlinePointDataPropertyWidget.h"
#include "setup/NYRAFile.hpp"

#include <pqLineEdit.h>
#include <pqPipelineSource.h>
#include <vtkOutputWindow.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>
#include <vtkSMPropertyIterator.h>
#include <vtkSMProxyManager.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMSessionProxyManager.h>
#include <vtkSMUncheckedPropertyHelper.h>
#include <vtkSMVectorProperty.h>
#include <vtkSmartPointer.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

using namespace nyra::test;
namespace fs = std::filesystem;

namespace
{
std::string readText(const fs::path& path)
{
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void replaceLine(std::string& text, const std::string& line, const std::string& by)
{
  const auto at = text.find("\n" + line + "\n");
  ASSERT_NE(at, std::string::npos) << line;
  text.replace(at + 1, line.size(), by);
}

// A source with its panel and setup-file widget, as the properties panel shows them.
struct Panel
{
  std::shared_ptr<pqPipelineSource> source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  std::unique_ptr<pqProxyWidget> panel = Harness::instance().createPanel(source);
  pqNYRASourceSetupFilePropertyWidget* widget =
    findWidget<pqNYRASourceSetupFilePropertyWidget>(panel.get(), "SetupFile");

  void load(const fs::path& file)
  {
    widget->openFile(QString::fromStdString(file.string()));
    settle(100);
  }
  // Save As with the records of the list widgets applied, as their widgets do.
  void saveAs(const fs::path& file)
  {
    for (const char* list : { "Efficiencies", "Forces", "BladeToBladeViews", "CircMeans", "AdditionalDataFiles",
           "SurfaceSamples", "Probes", "Scripts" })
      for (unsigned int k = 0; k < listSize(proxy, list); ++k)
        applyUnchecked(listProxy(proxy, list, k));
    widget->saveAsFile(QString::fromStdString(file.string()));
    settle(20);
  }
};

struct SetupFileTruth : ::testing::Test
{
  fs::path dir = temporaryDirectory("nyra-truth");
  fs::path example, heat, heatCase, heatPoints, heatAngles;

  void SetUp() override
  {
    fs::copy(fs::path(sourceRoot()) / "examples/axialFan", dir / "axialFan", fs::copy_options::recursive);
    example = dir / "axialFan" / "axialFan.nyra";
    // The example with heat transfer, a Boussinesq fluid and its reference temperature.
    heat = dir / "axialFan" / "heat.nyra";
    std::string text = readText(example);
    replaceLine(text, "physicalModel incompressible",
      "physicalModel heatTransfer\nequationOfState Boussinesq\nBoussinesq-beta -0.002\nreferenceTemperature 300_K");
    std::ofstream(heat) << text;
    // The same at absolute pressures and with the temperatures heat transfer asks for: a case.
    heatCase = dir / "axialFan" / "heatCase.nyra";
    replaceLine(text, "1_outletBoundaryCondition-1_fixedPressure 0_Pa 0_Pa",
      "1_outletBoundaryCondition-1_fixedPressure 101325_Pa 101325_Pa");
    replaceLine(text, "initialPressure 0_Pa",
      "initialPressure 101325_Pa\ninitialTemperature 300_K\n1_inletBoundaryCondition-1_totalTemperature 300_K 300_K");
    std::ofstream(heatCase) << text;
    // Per-point values in every kind of record field the example leaves out: a total-pressure inlet
    // with its temperatures, a mass-flow outlet; a turning first frame.
    heatPoints = dir / "axialFan" / "heatPoints.nyra";
    replaceLine(text, "1_inletBoundaryCondition-type volumetricFlowRate",
      "1_inletBoundaryCondition-type totalPressure\n1_inletBoundaryCondition-1_totalPressure 101500_Pa 101600_Pa");
    replaceLine(text, "1_inletBoundaryCondition-1_volumetricFlowRate 0.5_m^3/s 0.7_m^3/s",
      "1_inletBoundaryCondition-1_totalTemperature 310_K 320_K");
    replaceLine(text, "1_inletBoundaryCondition-1_totalTemperature 300_K 300_K", "");
    replaceLine(text, "1_outletBoundaryCondition-type fixedPressure", "1_outletBoundaryCondition-type massFlowRate");
    replaceLine(text, "1_referenceFrame-rotating no", "1_referenceFrame-rotating yes\n1_referenceFrame-angularVelocity 900_RPM");
    replaceLine(text, "1_outletBoundaryCondition-1_fixedPressure 101325_Pa 101325_Pa",
      "1_outletBoundaryCondition-1_massFlowRate 0.6_kg/s 0.9_kg/s");
    std::ofstream(heatPoints) << text;
    // A directed mass-flow inlet (its per-speedline angles), a circumferential mean.
    heatAngles = dir / "axialFan" / "heatAngles.nyra";
    replaceLine(text, "1_inletBoundaryCondition-type totalPressure",
      "1_inletBoundaryCondition-type directedMassFlowRate\n1_inletBoundaryCondition-1_massFlowRate 0.6_kg/s "
      "0.9_kg/s\n1_inletBoundaryCondition-1_meridionalAngle 30\n1_inletBoundaryCondition-1_circumferentialAngle 10"
      "\nnumberOfCircMeans 1");
    std::ofstream(heatAngles) << text;
  }
  void TearDown() override
  {
    if (!HasFailure())
      fs::remove_all(dir);
  }
};

// The setup problem's balloon shown now; null when none.
QWidget* shownBalloon()
{
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->inherits("pqNYRASourceBalloonToolTip") && top->isVisible())
      return top;
  return nullptr;
}

// Widgets of the panel that carry the problem's orange.
int orangeWidgets(QWidget* root)
{
  int n = 0;
  for (QWidget* w : root->findChildren<QWidget*>())
    n += w->styleSheet().contains("#ffaa4d") ? 1 : 0;
  return n;
}

struct Silent
{
  vtkSmartPointer<vtkOutputWindow> previous = vtkOutputWindow::GetInstance();
  vtkNew<vtkOutputWindow> quiet;
  Silent()
  {
    quiet->SetDisplayModeToNever();
    vtkOutputWindow::SetInstance(quiet);
  }
  ~Silent() { vtkOutputWindow::SetInstance(previous); }
};
}

namespace
{
// Every value of the source and of its condition and frame records (their per-point and
// per-speedline tables among them), by record and property name.
std::map<std::string, std::string> conditionValues(vtkSMProxy* proxy)
{
  std::map<std::string, std::string> values;
  auto add = [&](vtkSMProxy* record, const std::string& at) {
    auto it = vtkSmartPointer<vtkSMPropertyIterator>::Take(record->NewPropertyIterator());
    for (it->Begin(); !it->IsAtEnd(); it->Next())
    {
      auto* property = vtkSMVectorProperty::SafeDownCast(it->GetProperty());
      if (!property || property->GetInformationOnly())
        continue;
      vtkSMUncheckedPropertyHelper helper(property);
      std::string text;
      for (unsigned int e = 0; e < helper.GetNumberOfElements(); ++e)
        text += (e ? " " : "") + std::string(helper.GetAsString(e) ? helper.GetAsString(e) : "");
      values[at + it->GetKey()] = text;
    }
  };
  add(proxy, "");
  for (const char* list : { "InletBC", "OutletBC", "WallBC", "InitialConditions", "ReferenceFrames" })
    for (unsigned int k = 0; k < listSize(proxy, list); ++k)
      add(listProxy(proxy, list, k), std::string(list) + "[" + std::to_string(k + 1) + "]/");
  return values;
}

std::string differences(const std::map<std::string, std::string>& fresh, const std::map<std::string, std::string>& now)
{
  std::string out;
  for (const auto& [name, value] : now)
  {
    const auto found = fresh.find(name);
    const std::string before = found == fresh.end() ? "(none)" : found->second;
    if (before != value)
      out += name + ": \"" + value + "\" where a fresh load holds \"" + before + "\"\n";
  }
  for (const auto& [name, value] : fresh)
    if (!now.count(name))
      out += name + " missing\n";
  return out;
}
}

// A heat-transfer setup loaded (a Boussinesq fluid, per-point pressures, temperatures and mass
// flows in record fields the example does not set), then the example, then Heat Transfer and a
// total-pressure inlet chosen: the panel and Save As hold what a source that only loaded the
// example holds.
TEST_F(SetupFileTruth, LoadAfterLoadHoldsOnlyTheSecondFile)
{
  auto heatAndTotalPressure = [](Panel& p) {
    setUnchecked(p.proxy, "PhysicalModel", 3);
    setUnchecked(listProxy(p.proxy, "InletBC", 0), "InletBCType", 3);
    setUnchecked(listProxy(p.proxy, "OutletBC", 0), "OutletBCType", 4);
    settle(20);
  };
  Panel once;
  ASSERT_TRUE(once.widget);
  once.load(example);
  const auto freshConditions = conditionValues(once.proxy);
  heatAndTotalPressure(once);
  const std::string fresh = uncheckedString(once.proxy, "EquationOfState");
  const double beta = uncheckedDouble(once.proxy, "BoussinesqBeta");
  once.saveAs(dir / "axialFan" / "once.nyra");

  for (const fs::path& first : { heat, heatPoints, heatAngles })
  {
    SCOPED_TRACE(first.filename().string() + " loaded first");
    Panel twice;
    ASSERT_TRUE(twice.widget);
    twice.load(first);
    ASSERT_EQ(uncheckedString(twice.proxy, "EquationOfState"), "Boussinesq");
    ASSERT_EQ(uncheckedDouble(twice.proxy, "BoussinesqBeta"), -0.002);
    const auto loaded = conditionValues(twice.proxy);
    if (first != heat)
    {
      ASSERT_NE(loaded.at("InletBC[1]/TotalTemperature").find("320"), std::string::npos);
      ASSERT_NE(loaded.at("OutletBC[1]/MassFlowRate").find("0.9"), std::string::npos);
      ASSERT_NE(loaded.at("ReferenceFrames[1]/AngularVelocity").find("900"), std::string::npos);
    }
    if (first == heatPoints)
      ASSERT_NE(loaded.at("InletBC[1]/TotalPressure").find("101600"), std::string::npos);
    if (first == heatAngles)
      ASSERT_NE(loaded.at("InletBC[1]/MeridionalAngle").find("30"), std::string::npos);
    twice.load(example);
    EXPECT_EQ(uncheckedInt(twice.proxy, "PhysicalModel"), 1);
    EXPECT_EQ(differences(freshConditions, conditionValues(twice.proxy)), "");
    heatAndTotalPressure(twice);
    EXPECT_EQ(uncheckedString(twice.proxy, "EquationOfState"), fresh);
    EXPECT_EQ(uncheckedDouble(twice.proxy, "BoussinesqBeta"), beta);
    twice.saveAs(dir / "axialFan" / "twice.nyra");
    const std::string saved = readText(dir / "axialFan" / "twice.nyra");
    EXPECT_EQ(saved.find("Boussinesq"), std::string::npos) << saved;
    for (const char* value : { "310", "320", "101500", "101600", "0.6_kg", "0.9_kg" })
      EXPECT_EQ(saved.find(value), std::string::npos) << value << " of the file loaded first in\n" << saved;
    EXPECT_EQ(saved, readText(dir / "axialFan" / "once.nyra"));
  }
}

// A balloon goes with its problem, whichever field took the problem away: Heat Transfer without
// a reference temperature, checked, then Reset; a component named as the other one, checked, then
// Reset; that problem checked again and its field's tab left.
TEST_F(SetupFileTruth, TheBalloonGoesWithItsProblem)
{
  Panel p;
  ASSERT_TRUE(p.widget);
  p.load(example);
  Silent silent;
  auto check = [&](const char* what) {
    p.widget->checkCase();
    settle(50);
    ASSERT_TRUE(shownBalloon()) << what;
    EXPECT_GT(orangeWidgets(p.panel.get()), 0) << what;
  };

  setUnchecked(p.proxy, "PhysicalModel", 3);
  settle(20);
  check("heat transfer without a reference temperature");
  p.panel->reset();
  settle(50);
  EXPECT_EQ(uncheckedInt(p.proxy, "PhysicalModel"), 1);
  EXPECT_FALSE(shownBalloon()) << "after Reset of Physical Model";
  EXPECT_EQ(orangeWidgets(p.panel.get()), 0) << "after Reset of Physical Model";
  setUnchecked(p.proxy, "PhysicalModel", 3);
  settle(20);
  EXPECT_EQ(orangeWidgets(p.panel.get()), 0) << "Heat Transfer again, unchecked";
  p.panel->reset();
  settle(20);

  vtkSMProxy* duct = listProxy(p.proxy, "RegionInfoList", 0);
  ASSERT_TRUE(duct);
  const std::string name = uncheckedString(duct, "RegionName");
  setUnchecked(duct, "RegionName", std::string("rotor"));
  settle(20);
  check("two components named rotor");
  p.panel->reset();
  settle(50);
  EXPECT_EQ(uncheckedString(duct, "RegionName"), name);
  EXPECT_FALSE(shownBalloon()) << "after Reset of component 1's name";
  EXPECT_EQ(orangeWidgets(p.panel.get()), 0) << "after Reset of component 1's name";

  // The field's tab left: nothing there to point at.
  setUnchecked(duct, "RegionName", std::string("rotor"));
  settle(20);
  check("two components named rotor, again");
  QTabWidget* shownTabs = nullptr;
  for (auto* list : p.panel->findChildren<pqNYRASourcePropertyTabWidget*>())
    if (list->tabs() && list->tabs()->count() == 2 && list->isVisible() && list->tabs()->currentIndex() == 1)
      shownTabs = list->tabs();
  ASSERT_TRUE(shownTabs) << "the components' tabs at component 2";
  shownTabs->setCurrentIndex(0);
  settle(500);
  EXPECT_FALSE(shownBalloon()) << "after component 1's tab was chosen";
  EXPECT_EQ(orangeWidgets(p.panel.get()), 0) << "after component 1's tab was chosen";
}

// Typed back as it stood, a value is no change: Apply stays as it was (by Return and by leaving
// the field); another value is one. The panel lights Apply as ParaView's properties panel does.
TEST_F(SetupFileTruth, AValueTypedBackIsNoChange)
{
  Panel p;
  ASSERT_TRUE(p.widget);
  p.load(example);
  pqPipelineSource* source = p.source.get();
  QObject::connect(p.panel.get(), &pqProxyWidget::changeAvailable, [source] {
    if (source->modifiedState() == pqProxy::UNMODIFIED)
      source->setModifiedState(pqProxy::MODIFIED);
  });
  auto typeInto = [](QLineEdit* field, const QString& text, bool byReturn) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    settle();
    if (byReturn)
      QTest::keyClick(field, Qt::Key_Return);
    else
    {
      QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
      QApplication::sendEvent(field, &out);
    }
    settle();
  };
  std::vector<std::pair<std::string, QLineEdit*>> fields;
  for (const char* name : { "Processors", "AveragingWindow", "NonOrthoCorrectors" })
  {
    QWidget* widget = findWidget(p.panel.get(), name);
    QLineEdit* field = widget ? widget->findChild<QLineEdit*>() : nullptr;
    ASSERT_TRUE(field) << name;
    fields.emplace_back(name, field);
  }
  auto* iterations = findWidget<pqNYRASourceSpeedlinePointDataPropertyWidget>(p.panel.get(), "Iterations");
  ASSERT_TRUE(iterations);
  auto* point = iterations->findChild<pqLineEditStrictCLocale*>();
  ASSERT_TRUE(point);
  fields.emplace_back("Iterations", point);
  // Applied, as the load leaves the source in the GUI.
  source->setModifiedState(pqProxy::UNMODIFIED);
  for (const auto& [name, field] : fields)
    for (bool byReturn : { true, false })
    {
      const QString value = field->text();
      ASSERT_FALSE(value.isEmpty()) << name;
      typeInto(field, value, byReturn);
      EXPECT_EQ(source->modifiedState(), pqProxy::UNMODIFIED)
        << name << " typed back as " << value.toStdString() << (byReturn ? " with Return" : " and left");
      source->setModifiedState(pqProxy::UNMODIFIED);
      EXPECT_EQ(field->text(), value) << name;
    }
  // Another value lights Apply; typed back then, Apply stays lit for the change before.
  typeInto(fields.front().second, "3", true);
  EXPECT_EQ(source->modifiedState(), pqProxy::MODIFIED) << "another number of processors";
  typeInto(fields[1].second, fields[1].second->text(), true);
  EXPECT_EQ(source->modifiedState(), pqProxy::MODIFIED) << "a value typed back after another change";
}

namespace
{
// The warnings and errors of a setup file as the case processor reads it, a line each.
std::string problems(const fs::path& file)
{
  DUVA::NYRAFile model;
  std::string out;
  for (const auto& entry : model.readFromFile(file.string()))
    if (entry.first == 'W' || entry.first == 'E')
      out += entry.second + "\n";
  return out;
}
}

// What the panel saves reads back without a warning the panel's check did not give: after the
// example, a heat-transfer setup with a Boussinesq fluid loaded, checked OK, saved and read back as
// the case processor reads it.
TEST_F(SetupFileTruth, ASavedSetupReadsBackWithoutANewWarning)
{
  Panel p;
  ASSERT_TRUE(p.widget);
  p.load(example);
  p.load(heatCase);
  settle(50);
  {
    Silent silent;
    p.widget->checkCase();
  }
  settle(50);
  ASSERT_FALSE(shownBalloon()) << "the check passes: "
                               << shownBalloon()->findChild<QLabel*>("BalloonMessage")->text().toStdString();
  const fs::path saved = dir / "axialFan" / "saved.nyra";
  p.saveAs(saved);
  EXPECT_EQ(problems(saved), "") << readText(saved);
}


// The report sections of a fan without force probes, blade-to-blade views or circumferential
// means, incompressible: loaded, the list shows the sections the report can make (no Vortana,
// ForceCoeffs nor temperature sections), all ticked, which stands for no choice and is saved as
// none; the same list after a tick and with every row ticked again. A choice made from it holds
// what it shows: the check passes, and the saved setup reads back without a warning. A mean added
// and removed again takes Vortana with it, and says so.
TEST_F(SetupFileTruth, AChosenReportListReadsBackWithoutANewWarning)
{
  std::string text = readText(example);
  replaceLine(text, "numberOfForcesProbes 1", "numberOfForcesProbes 0");
  replaceLine(text, "1_forcesProbe-patches 2:blade", "");
  const fs::path plain = dir / "axialFan" / "plain.nyra";
  std::ofstream(plain) << text;
  ASSERT_EQ(problems(plain), "");

  Panel p;
  ASSERT_TRUE(p.widget);
  OutputWarnings loadMessages;
  p.load(plain);
  settle(20);
  EXPECT_FALSE(loadMessages.has("Report section")) << loadMessages.all();
  auto* sections = findWidget<pqNYRASourceReportSectionsPropertyWidget>(p.panel.get(), "ReportSections");
  ASSERT_TRUE(sections);
  QStandardItemModel* rows = sections->itemModel();
  auto names = [&] {
    QStringList out;
    for (int r = 0; r < rows->rowCount(); ++r)
      out << rows->item(r)->text();
    return out;
  };
  auto ticked = [&] {
    int n = 0;
    for (int r = 0; r < rows->rowCount(); ++r)
      n += rows->item(r)->checkState() == Qt::Checked;
    return n;
  };
  auto saveAndRead = [&](const char* name) {
    const fs::path saved = dir / "axialFan" / name;
    p.saveAs(saved);
    return std::make_pair(readText(saved), problems(saved));
  };
  const QStringList shown = { "FanCharacteristic", "Efficiency", "Torque", "TotalPressureDifference",
    "TotalPressureRatio", "TotalPressurePerInterfaces", "VelocityMagnitudePerInterfaces",
    "CircumferentialMeridionalAngle" };
  const QStringList cut = { "ForceCoeffs", "TotalTemperatureDifference", "TotalTemperaturePerInterfaces", "Vortana" };
  EXPECT_EQ(names(), shown) << names().join(",").toStdString();
  EXPECT_EQ(ticked(), shown.size());
  {
    const auto [saved, read] = saveAndRead("untouched.nyra");
    EXPECT_NE(saved.find("\nreportSections \n"), std::string::npos) << "every section that applies is no choice";
    EXPECT_EQ(read, "");
  }
  struct Choice
  {
    const char* what;
    std::function<void()> make;
    int ticked;       // rows ticked after it
    bool none;        // saved as no choice
  };
  const std::vector<Choice> choices = {
    { "FanCharacteristic unticked", [&] { rows->item(0)->setCheckState(Qt::Unchecked); }, 7, false },
    { "every row ticked again",
      [&] {
        for (int r = 0; r < rows->rowCount(); ++r)
          rows->item(r)->setCheckState(Qt::Checked);
      },
      8, true },
  };
  for (const Choice& choice : choices)
  {
    SCOPED_TRACE(choice.what);
    choice.make();
    settle(20);
    EXPECT_EQ(names(), shown) << "the same rows before and after a tick";
    EXPECT_EQ(ticked(), choice.ticked);
    {
      OutputWarnings check(true);
      p.widget->checkCase();
      settle(20);
      EXPECT_EQ(check.all(), "") << "the check finds nothing";
    }
    const auto [saved, read] = saveAndRead("chosen.nyra");
    EXPECT_EQ(read, "") << saved;
    const auto at = saved.find("\nreportSections ");
    ASSERT_NE(at, std::string::npos);
    const std::string line = saved.substr(at + 1, saved.find('\n', at + 1) - at - 1);
    if (choice.none)
      EXPECT_EQ(line, "reportSections ");
    else
    {
      // What the list shows ticked, each once.
      for (const QString& name : shown)
        EXPECT_EQ(line.find("\"" + name.toStdString() + "\"") != std::string::npos, name != "FanCharacteristic")
          << line;
      for (const QString& name : cut)
        EXPECT_EQ(line.find(name.toStdString()), std::string::npos) << line;
    }
  }

  // A circumferential mean added: Vortana offered, ticked, and in the value after a click; the
  // mean removed again: Vortana goes, from what is saved too, with a message naming it.
  vtkSMSessionProxyManager* pxm = vtkSMProxyManager::GetProxyManager()->GetActiveSessionProxyManager();
  vtkSmartPointer<vtkSMProxy> mean;
  mean.TakeReference(pxm->NewProxy("utilities", "CircMean"));
  pxm->RegisterProxy("utilities", "CircMean", mean);
  auto* means = vtkSMProxyProperty::SafeDownCast(p.proxy->GetProperty("CircMeans"));
  means->AddProxy(mean);
  settle(20);
  ASSERT_TRUE(names().contains("Vortana")) << names().join(",").toStdString();
  EXPECT_EQ(ticked(), rows->rowCount());
  rows->item(0)->setCheckState(Qt::Unchecked);
  settle(20);
  ASSERT_NE(uncheckedString(p.proxy, "ReportSections").find("Vortana"), std::string::npos);
  OutputWarnings dropped;
  means->RemoveProxy(mean);
  pxm->UnRegisterProxy("utilities", pxm->GetProxyName("utilities", mean), mean);
  settle(20);
  EXPECT_FALSE(names().contains("Vortana"));
  EXPECT_EQ(uncheckedString(p.proxy, "ReportSections").find("Vortana"), std::string::npos)
    << "the value the check judges";
  ASSERT_EQ(dropped.texts.size(), 1u) << dropped.all();
  EXPECT_EQ(dropped.texts.front(), "Report section \"Vortana\" is taken from the report sections: it needs a "
                                   "blade-to-blade view or a circumferential mean.\n");
  const auto [saved, read] = saveAndRead("without-mean.nyra");
  EXPECT_EQ(read, "") << saved;
  EXPECT_EQ(saved.find("\"Vortana\""), std::string::npos);
}
