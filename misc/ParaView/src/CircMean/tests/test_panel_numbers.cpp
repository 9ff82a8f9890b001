// Numbers typed into the generated panels of the post-processing filters (CircMean, BladeUnroll):
// "1,5" or a word in a number field is refused with a visible sign and never changes the value's
// magnitude (not 15, not 1); a C-notation number goes through.
#include <pqApplicationCore.h>
#include <pqObjectBuilder.h>
#include <pqPVApplicationCore.h>
#include <pqPipelineSource.h>
#include <pqPluginManager.h>
#include <pqPropertyWidget.h>
#include <pqProxyWidget.h>
#include <pqServer.h>
#include <pqServerResource.h>
#include <vtkOutputWindow.h>
#include <vtkObjectFactory.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>
#include <vtkSmartPointer.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

namespace
{
pqServer* server = nullptr;
QMainWindow* window = nullptr;

void settle(int rounds = 5)
{
  for (int i = 0; i < rounds; ++i)
    QApplication::processEvents();
}

class Warnings : public vtkOutputWindow
{
public:
  static Warnings* New();
  vtkTypeMacro(Warnings, vtkOutputWindow);
  void DisplayWarningText(const char* text) override { texts.emplace_back(text); }
  void DisplayErrorText(const char* text) override { texts.emplace_back(text); }
  std::vector<std::string> texts;
};
vtkStandardNewMacro(Warnings);

struct OutputWarnings
{
  vtkSmartPointer<Warnings> output = vtkSmartPointer<Warnings>::New();
  vtkSmartPointer<vtkOutputWindow> previous = vtkOutputWindow::GetInstance();
  OutputWarnings() { vtkOutputWindow::SetInstance(output); }
  ~OutputWarnings() { vtkOutputWindow::SetInstance(previous); }
  std::string all() const
  {
    std::string s;
    for (const auto& t : output->texts)
      s += t;
    return s;
  }
};

QLineEdit* fieldOf(pqProxyWidget* panel, vtkSMProxy* proxy, const char* property)
{
  for (auto* widget : panel->findChildren<pqPropertyWidget*>())
    if (widget->property() == proxy->GetProperty(property))
      return widget->findChild<QLineEdit*>();
  return nullptr;
}

struct Case
{
  const char* filter;
  const char* property;
  bool integer;
};
}

TEST(PanelNumbers, CommaDecimalsAndWordsAreRefusedAndTheValueKept)
{
  pqObjectBuilder* builder = pqApplicationCore::instance()->getObjectBuilder();
  pqPipelineSource* sphere = builder->createSource("sources", "SphereSource", server);
  // CircMean takes an unstructured grid, BladeUnroll a multiblock data set.
  pqPipelineSource* grid = builder->createFilter("filters", "Append", sphere);
  pqPipelineSource* group = builder->createFilter("filters", "GroupDataSets", grid);
  ASSERT_TRUE(grid && group);
  group->updatePipeline();
  for (const Case& c : { Case{ "CircMeanFilter", "InnerRadius", false }, Case{ "CircMeanFilter", "Axis", false },
         Case{ "CircMeanFilter", "Interpolation plane resolution", true },
         Case{ "BladeUnrollFilter", "Clipout", false }, Case{ "BladeUnrollFilter", "Origin", false },
         Case{ "BladeUnrollFilter", "Matching tolerance", false }, Case{ "BladeUnrollFilter", "Number of segments", true } })
  {
    const bool unroll = std::string(c.filter) == "BladeUnrollFilter";
    pqPipelineSource* filter =
      builder->createFilter("filters", c.filter, unroll ? group : grid);
    ASSERT_TRUE(filter) << c.filter;
    vtkSMProxy* proxy = filter->getProxy();
    // ParaView 5.11 aborts on BladeUnroll's patch choices (a composite tree domain); its panel
    // here holds the number properties alone.
    const QStringList numbers{ "Axis", "Origin", "Break", "Clipout", "Number of segments", "Matching tolerance",
      "Matching iteration limit", "Extension points" };
    auto* panel = unroll ? new pqProxyWidget(proxy, numbers, true, window) : new pqProxyWidget(proxy, window);
    panel->resize(500, 600);
    panel->show();
    settle();
    QLineEdit* field = fieldOf(panel, proxy, c.property);
    ASSERT_TRUE(field) << c.filter << " " << c.property;
    const double before = vtkSMPropertyHelper(proxy, c.property).GetAsDouble(0);
    const QString shown = field->text();
    for (const char* typed : { "1,5", "abc" })
    {
      SCOPED_TRACE(std::string(c.filter) + " " + c.property + " typed " + typed);
      OutputWarnings messages;
      field->setFocus();
      field->selectAll();
      QTest::keyClicks(field, typed);
      settle();
      const QString whileTyped = field->text();
      const QString style = field->styleSheet();
      // NYRA_PANEL_PICTURES=<dir>: the panel with the marked field, to look at.
      if (qEnvironmentVariableIsSet("NYRA_PANEL_PICTURES"))
        panel->grab().save(QString("%1/%2-%3-%4.png")
                             .arg(qEnvironmentVariable("NYRA_PANEL_PICTURES"), c.filter,
          QString(c.property).replace(' ', '_'), typed == std::string("abc") ? "word" : "comma"));
      QTest::keyClick(field, Qt::Key_Return);
      settle();
      panel->apply();
      settle();
      EXPECT_EQ(whileTyped, typed) << "no key is dropped";
      EXPECT_TRUE(style.contains("background-color")) << "marked while typed";
      EXPECT_EQ(field->text(), shown) << "back to its value";
      EXPECT_EQ(vtkSMPropertyHelper(proxy, c.property).GetAsDouble(0), before) << "the value is unchanged";
      EXPECT_NE(messages.all().find("is not a"), std::string::npos) << messages.all();
    }
    const char* good = c.integer ? "12" : "0.25";
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, good);
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    panel->apply();
    EXPECT_DOUBLE_EQ(vtkSMPropertyHelper(proxy, c.property).GetAsDouble(0), std::stod(good)) << c.property;
    delete panel;
    builder->destroy(filter);
  }
  builder->destroy(group);
  builder->destroy(grid);
  builder->destroy(sphere);
}

// The declared ranges hold for typed numbers: one outside goes to the nearest bound with one
// warning naming the field; a negative resolution, tolerance or iteration limit cannot be right,
// and a number no double holds cannot be kept: both are refused with one message and the value
// stays.
TEST(PanelNumbers, DeclaredRangesBoundAndImpossibleNumbersAreRefused)
{
  pqObjectBuilder* builder = pqApplicationCore::instance()->getObjectBuilder();
  pqPipelineSource* sphere = builder->createSource("sources", "SphereSource", server);
  pqPipelineSource* grid = builder->createFilter("filters", "Append", sphere);
  pqPipelineSource* group = builder->createFilter("filters", "GroupDataSets", grid);
  ASSERT_TRUE(grid && group);
  group->updatePipeline();
  struct Range
  {
    const char* filter;
    const char* property;
    const char* typed;
    double stored; // NAN: the value before
    const char* message;
  };
  const double kept = std::nan("");
  for (const Range& c : {
         Range{ "CircMeanFilter", "Interpolation plane resolution", "-3", kept,
           "Resolution: -3 is refused: it cannot be negative; the field keeps 100." },
         Range{ "CircMeanFilter", "Interpolation plane resolution", "5", 10, "Resolution: 5 is below 10; 10 is used." },
         Range{ "CircMeanFilter", "Interpolation plane resolution", "99999999999", kept,
           "Resolution: 99999999999 is refused: too large to be held as a whole number" },
         Range{ "BladeUnrollFilter", "Matching tolerance", "-3", kept,
           "Tolerance: -3 is refused: it cannot be negative; the field keeps " },
         Range{ "BladeUnrollFilter", "Matching tolerance", "0.9", 0.5, "Tolerance: 0.9 is outside 1e-12 to 0.5; 0.5 is used." },
         Range{ "BladeUnrollFilter", "Matching tolerance", "0", 1e-12, "Tolerance: 0 is outside 1e-12 to 0.5; 1e-12 is used." },
         Range{ "BladeUnrollFilter", "Matching tolerance", "1e400", kept, "Tolerance: 1e400 is refused: too large to be held" },
         Range{ "BladeUnrollFilter", "Number of segments", "-3", kept, "Resolution: -3 is refused: it cannot be negative" },
         Range{ "BladeUnrollFilter", "Matching iteration limit", "1", 2, "Iterations: 1 is below 2; 2 is used." },
         Range{ "BladeUnrollFilter", "Matching iteration limit", "-3", kept, "Iterations: -3 is refused" } })
  {
    SCOPED_TRACE(std::string(c.filter) + " " + c.property + " typed " + c.typed);
    const bool unroll = std::string(c.filter) == "BladeUnrollFilter";
    pqPipelineSource* filter = builder->createFilter("filters", c.filter, unroll ? group : grid);
    ASSERT_TRUE(filter);
    vtkSMProxy* proxy = filter->getProxy();
    const QStringList numbers{ "Axis", "Origin", "Break", "Clipout", "Number of segments", "Matching tolerance",
      "Matching iteration limit", "Extension points" };
    auto* panel = unroll ? new pqProxyWidget(proxy, numbers, true, window) : new pqProxyWidget(proxy, window);
    panel->resize(500, 600);
    panel->show();
    settle();
    QLineEdit* field = fieldOf(panel, proxy, c.property);
    ASSERT_TRUE(field);
    const double before = vtkSMPropertyHelper(proxy, c.property).GetAsDouble(0);
    const QString shown = field->text();
    OutputWarnings messages;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, c.typed);
    settle();
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    panel->apply();
    settle();
    const double want = std::isnan(c.stored) ? before : c.stored;
    EXPECT_DOUBLE_EQ(vtkSMPropertyHelper(proxy, c.property).GetAsDouble(0), want);
    if (std::isnan(c.stored))
      EXPECT_EQ(field->text(), shown);
    ASSERT_EQ(messages.output->texts.size(), 1u) << messages.all();
    EXPECT_NE(messages.all().find(c.message), std::string::npos) << messages.all();
    delete panel;
    builder->destroy(filter);
  }
  builder->destroy(group);
  builder->destroy(grid);
  builder->destroy(sphere);
}

int main(int argc, char** argv)
{
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  pqPVApplicationCore core(argc, argv);
  server = core.getObjectBuilder()->createServer(pqServerResource("builtin:"));
  QString error;
  for (const char* plugin : { NYRA_CIRCMEAN_PLUGIN, NYRA_BLADEUNROLL_PLUGIN })
  {
    if (core.getPluginManager()->loadExtension(server, plugin, &error, false) != pqPluginManager::LOADED)
    {
      std::cerr << "cannot load " << plugin << ": " << error.toStdString() << std::endl;
      return 1;
    }
  }
  window = new QMainWindow();
  window->resize(800, 900);
  window->show();
  QApplication::setActiveWindow(window);
  const int result = RUN_ALL_TESTS();
  delete window;
  return result;
}
