// Numbers typed into the generated panels of the post-processing filters (CircMean, BladeUnroll):
// "1,5" or a word in a number field is refused with a visible sign and never changes the value's
// magnitude (not 15, not 1); a C-notation number goes through.
#include "NYRAOutputWarnings.h"

#include <pqApplicationCore.h>
#include <pqObjectBuilder.h>
#include <pqPVApplicationCore.h>
#include <pqPipelineSource.h>
#include <pqPluginManager.h>
#include <pqPropertyWidget.h>
#include <pqProxyWidget.h>
#include <pqServer.h>
#include <pqServerResource.h>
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

using nyra::test::OutputWarnings;

namespace
{
// Both are set in main before RUN_ALL_TESTS and are null until then; Inputs builds its sources on
// this server and numberPanel parents its panels to this window.
pqServer* server = nullptr;
QMainWindow* window = nullptr;

// Handling one event can post further ones, so the queue is run several times; this does not wait
// for timers that are not yet due.
void settle(int rounds = 5)
{
  for (int i = 0; i < rounds; ++i)
    QApplication::processEvents();
}

// Finds the widget by the proxy's property object, not by its label, and returns the first line
// edit inside it. For a property with several components, the tests therefore read element 0 of
// the value.
QLineEdit* fieldOf(pqProxyWidget* panel, vtkSMProxy* proxy, const char* property)
{
  for (auto* widget : panel->findChildren<pqPropertyWidget*>())
    if (widget->property() == proxy->GetProperty(property))
      return widget->findChild<QLineEdit*>();
  return nullptr;
}

bool unrolls(const char* filterName)
{
  return std::string(filterName) == "BladeUnrollFilter";
}

// The inputs of the filters, made for a test and destroyed after it: CircMean takes an
// unstructured grid, BladeUnroll a multiblock data set.
struct Inputs
{
  // Members are initialised in the order of declaration, and each source takes the one above it as
  // input, so these four lines must keep their order.
  pqObjectBuilder* builder = pqApplicationCore::instance()->getObjectBuilder();
  pqPipelineSource* sphere = builder->createSource("sources", "SphereSource", server);
  pqPipelineSource* grid = builder->createFilter("filters", "Append", sphere);
  pqPipelineSource* group = builder->createFilter("filters", "GroupDataSets", grid);
  Inputs()
  {
    // Runs sphere and grid too, so a filter made on the group finds data at its input.
    if (group)
      group->updatePipeline();
  }
  ~Inputs()
  {
    // Consumers go before their inputs, as ParaView does not remove a source that still feeds
    // another. For the same reason a test destroys its filter before this object goes out of
    // scope.
    for (pqPipelineSource* source : { group, grid, sphere })
      if (source)
        builder->destroy(source);
  }
  // A copy would destroy the same three sources a second time.
  Inputs(const Inputs&) = delete;
  Inputs& operator=(const Inputs&) = delete;
  // The filter made on its input.
  pqPipelineSource* filter(const char* filterName)
  {
    return builder->createFilter("filters", filterName, unrolls(filterName) ? group : grid);
  }
};

// The generated panel of the filter's proxy, shown. ParaView 5.11 aborts on BladeUnroll's patch
// choices (a composite tree domain); its panel here holds the number properties alone.
pqProxyWidget* numberPanel(const char* filterName, vtkSMProxy* proxy)
{
  // A BladeUnroll property used in a test case must be in this list, or fieldOf finds no widget
  // for it and the case stops.
  const QStringList numbers{ "Axis", "Origin", "Break", "Clipout", "Number of segments", "Matching tolerance",
    "Matching iteration limit", "Extension points" };
  auto* panel = unrolls(filterName) ? new pqProxyWidget(proxy, numbers, true, window) : new pqProxyWidget(proxy, window);
  panel->resize(500, 600);
  // A widget takes the keyboard focus only while it is visible, and the tests type into the
  // focused field.
  panel->show();
  settle();
  return panel;
}

struct Case
{
  const char* filter;
  const char* property;
  // Chooses the valid number typed at the end of the case: 12 if true, 0.25 if false.
  bool integer;
};
}

TEST(PanelNumbers, CommaDecimalsAndWordsAreRefusedAndTheValueKept)
{
  Inputs inputs;
  ASSERT_TRUE(inputs.grid && inputs.group);
  for (const Case& c : { Case{ "CircMeanFilter", "InnerRadius", false }, Case{ "CircMeanFilter", "Axis", false },
         Case{ "CircMeanFilter", "Interpolation plane resolution", true },
         Case{ "BladeUnrollFilter", "Clipout", false }, Case{ "BladeUnrollFilter", "Origin", false },
         Case{ "BladeUnrollFilter", "Matching tolerance", false }, Case{ "BladeUnrollFilter", "Number of segments", true } })
  {
    pqPipelineSource* filter = inputs.filter(c.filter);
    ASSERT_TRUE(filter) << c.filter;
    vtkSMProxy* proxy = filter->getProxy();
    pqProxyWidget* panel = numberPanel(c.filter, proxy);
    QLineEdit* field = fieldOf(panel, proxy, c.property);
    ASSERT_TRUE(field) << c.filter << " " << c.property;
    const double before = vtkSMPropertyHelper(proxy, c.property).GetAsDouble(0);
    // The text is kept beside the number because the field must return to exactly what it
    // displayed, and a double does not tell how it was formatted.
    const QString shown = field->text();
    for (const char* typed : { "1,5", "abc" })
    {
      SCOPED_TRACE(std::string(c.filter) + " " + c.property + " typed " + typed);
      OutputWarnings messages(true);
      field->setFocus();
      // Typing then replaces the old text; with 100 in the field and nothing selected, 12 would be
      // added to it instead.
      field->selectAll();
      // Key events pass through the field's validator and edit signals as a user's typing does;
      // setText would bypass the validator.
      QTest::keyClicks(field, typed);
      settle();
      // Text and style are taken before Return, since Return ends the edit and the old value is
      // then expected back.
      const QString whileTyped = field->text();
      const QString style = field->styleSheet();
      // NYRA_PANEL_PICTURES=<dir>: the panel with the marked field, to look at.
      if (qEnvironmentVariableIsSet("NYRA_PANEL_PICTURES"))
        panel->grab().save(QString("%1/%2-%3-%4.png")
                             .arg(qEnvironmentVariable("NYRA_PANEL_PICTURES"), c.filter,
          QString(c.property).replace(' ', '_'), typed == std::string("abc") ? "word" : "comma"));
      QTest::keyClick(field, Qt::Key_Return);
      settle();
      // Passes what the panel holds on to the proxy, so the check below would also catch a wrong
      // value that waited in the panel.
      panel->apply();
      settle();
      EXPECT_EQ(whileTyped, typed) << "no key is dropped";
      EXPECT_TRUE(style.contains("background-color")) << "marked while typed";
      EXPECT_EQ(field->text(), shown) << "back to its value";
      EXPECT_EQ(vtkSMPropertyHelper(proxy, c.property).GetAsDouble(0), before) << "the value is unchanged";
      EXPECT_NE(messages.all().find("is not a"), std::string::npos) << messages.all();
    }
    // After two refusals the same field must still accept a number. Both lie within the ranges the
    // next test relies on: 12 is above the resolution's lower bound of 10, and 0.25 is inside the
    // tolerance's 1e-12 to 0.5.
    const char* good = c.integer ? "12" : "0.25";
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, good);
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    panel->apply();
    EXPECT_DOUBLE_EQ(vtkSMPropertyHelper(proxy, c.property).GetAsDouble(0), std::stod(good)) << c.property;
    // The panel is bound to the filter's proxy, so it goes first.
    delete panel;
    inputs.builder->destroy(filter);
  }
}

// The declared ranges hold for typed numbers: one outside goes to the nearest bound with one
// warning naming the field; a negative resolution, tolerance or iteration limit cannot be right,
// and a number no double holds cannot be kept: both are refused with one message and the value
// stays.
TEST(PanelNumbers, DeclaredRangesBoundAndImpossibleNumbersAreRefused)
{
  Inputs inputs;
  ASSERT_TRUE(inputs.grid && inputs.group);
  struct Range
  {
    const char* filter;
    const char* property;
    const char* typed;
    double stored; // NAN: the value before
    const char* message;
  };
  // NaN equals nothing, itself included, so it cannot be mistaken for an expected number and has
  // to be tested with isnan.
  const double kept = std::nan("");
  // Being negative outranks being below the range: for the resolution, 5 is raised to 10 but -3 is
  // refused. A tolerance of 0 is not negative, so it becomes 1e-12. 99999999999 exceeds a 32-bit
  // integer and 1e400 the largest double, about 1.8e308. Messages are matched as substrings, so
  // some stop before the kept value; the first one does depend on a default of 100.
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
    pqPipelineSource* filter = inputs.filter(c.filter);
    ASSERT_TRUE(filter) << c.filter;
    vtkSMProxy* proxy = filter->getProxy();
    pqProxyWidget* panel = numberPanel(c.filter, proxy);
    QLineEdit* field = fieldOf(panel, proxy, c.property);
    ASSERT_TRUE(field);
    const double before = vtkSMPropertyHelper(proxy, c.property).GetAsDouble(0);
    const QString shown = field->text();
    // Created after the panel is built, so that only messages from typing and applying are
    // counted.
    OutputWarnings messages(true);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, c.typed);
    settle();
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    panel->apply();
    settle();
    const double want = std::isnan(c.stored) ? before : c.stored;
    // The comparison allows a few units in the last place, not a fixed distance, so a stored 0
    // does not pass for 1e-12.
    EXPECT_DOUBLE_EQ(vtkSMPropertyHelper(proxy, c.property).GetAsDouble(0), want);
    if (std::isnan(c.stored))
      EXPECT_EQ(field->text(), shown);
    // Return and apply both handle the entry, yet together they may report it only once.
    ASSERT_EQ(messages.output->texts.size(), 1u) << messages.all();
    EXPECT_NE(messages.all().find(c.message), std::string::npos) << messages.all();
    delete panel;
    inputs.builder->destroy(filter);
  }
}

int main(int argc, char** argv)
{
  // Takes the GoogleTest options out of argv before Qt and ParaView read it.
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  pqPVApplicationCore core(argc, argv);
  server = core.getObjectBuilder()->createServer(pqServerResource("builtin:"));
  QString error;
  // The filters can be created by name only once their plugins are loaded, so a failed load ends
  // the run here with the reason.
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
  // Focus reaches a field only in the active window.
  QApplication::setActiveWindow(window);
  const int result = RUN_ALL_TESTS();
  // The window goes while the application and the ParaView core, both locals of main, still exist.
  delete window;
  return result;
}
