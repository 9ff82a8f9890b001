// The setup-file widget: load, reload, save, save as and the setup check, with the problem display.
#include "NYRAPanelHarness.h"

#include "NYRADefaults.h"
#include "pqNYRASourceBalloonToolTip.h"
#include "pqNYRASourceSetupFilePropertyWidget.h"
#include "pqNYRASourcePatchDataItemModel.h"
#include "pqNYRASourcePatchDataPropertyWidget.h"

#include <pqLineEdit.h>
#include <vtkObjectFactory.h>
#include <vtkOutputWindow.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>
#include <vtkSMProxyProperty.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <fstream>
#include <map>
#include <sstream>

using namespace nyra::test;
namespace fs = std::filesystem;

namespace
{
// What reaches ParaView's output window: VTK's text, warning and error text and Qt's messages.
class Output : public vtkOutputWindow
{
public:
  // Defined by the vtkStandardNewMacro line below the class; the object is meant to be held by a
  // smart pointer.
  static Output* New();
  vtkTypeMacro(Output, vtkOutputWindow);
  // The four overrides record the text under its kind and pass nothing on, so while this window is
  // installed the output stays out of the usual one. Each kind needs its own override to be told
  // apart afterwards.
  void DisplayText(const char* text) override { Lines.emplace_back("text", text); }
  void DisplayWarningText(const char* text) override { Lines.emplace_back("warning", text); }
  void DisplayErrorText(const char* text) override { Lines.emplace_back("error", text); }
  void DisplayGenericWarningText(const char* text) override { Lines.emplace_back("generic", text); }
  // Pairs of kind and text in order of arrival; the tests that look at the last line rely on that
  // order.
  std::vector<std::pair<std::string, std::string>> Lines;
};
vtkStandardNewMacro(Output);

// A Qt message handler is a plain function without user data, so it finds its target through this
// pointer. Null while no Capture is alive, and messages are then dropped.
std::vector<std::pair<std::string, std::string>>* qtLines = nullptr;
// Qt warnings are stored as "qwarning" so they can't be mistaken for VTK's "warning" lines;
// whatever is neither critical nor a warning becomes "qother".
void qtHandler(QtMsgType type, const QMessageLogContext&, const QString& text)
{
  if (qtLines)
    qtLines->emplace_back(type == QtCriticalMsg ? "critical" : type == QtWarningMsg ? "qwarning" : "qother",
      text.toStdString());
}

// Redirects VTK's output window and Qt's messages for as long as it lives, and puts both back at
// the end. Only one may be alive at a time: the destructor sets qtLines to null, so after an inner
// one ends an outer one would receive no more Qt messages.
struct Capture
{
  vtkSmartPointer<Output> output = vtkSmartPointer<Output>::New();
  // Taken before the constructor body installs the new window. The smart pointer keeps the old
  // window alive while it is not the current instance.
  vtkSmartPointer<vtkOutputWindow> previous = vtkOutputWindow::GetInstance();
  std::vector<std::pair<std::string, std::string>> qt;
  QtMessageHandler previousHandler;
  Capture()
  {
    vtkOutputWindow::SetInstance(output);
    // Set before the handler is installed, so the very first message already has somewhere to go.
    qtLines = &qt;
    previousHandler = qInstallMessageHandler(qtHandler);
  }
  ~Capture()
  {
    // The handler is taken out before its target pointer is cleared and the list behind it is
    // destroyed.
    qInstallMessageHandler(previousHandler);
    qtLines = nullptr;
    vtkOutputWindow::SetInstance(previous);
  }
  // The kind must match exactly, the piece may stand anywhere in the line. An empty piece matches
  // every line, so has("error", "") asks whether there was any error at all.
  bool has(const std::string& kind, const std::string& piece) const
  {
    for (const auto& lines : { output->Lines, qt })
      for (const auto& line : lines)
        if (line.first == kind && line.second.find(piece) != std::string::npos)
          return true;
    return false;
  }
};

// Closes the next modal box, keeping its title and text.
struct ModalCloser
{
  // Both stay empty when no message box was up at the time the timer fired, so comparing them also
  // proves that a box appeared.
  QString title, text;
  // Create it before the call that opens the box: that call blocks, and the box's own event loop
  // is what lets the timer fire. The timer uses this object, so it must stay in scope until then.
  explicit ModalCloser(int ms = 200)
  {
    QTimer::singleShot(ms, [this] {
      // The cast gives null for no modal widget and for any other kind of dialog, and those are
      // left alone.
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      {
        this->title = box->windowTitle();
        this->text = box->text();
        box->accept();
      }
    });
  }
};

// The setup problem's balloon shown now; null when none.
QWidget* shownBalloon()
{
  // A balloon is a top-level window, so it is not searched for under the panel. It is recognised
  // by class name; if several were visible, the last one found would be returned.
  QWidget* shown = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->inherits("pqNYRASourceBalloonToolTip") && top->isVisible())
      shown = top;
  return shown;
}

// Reads the whole file as text; one that can't be opened gives an empty string.
std::string readText(const fs::path& path)
{
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Builds a new source, panel and folder for each test. The panel is made from source and so comes
// after it; the widget pointer is looked up in the panel and is valid only as long as the panel
// is.
struct SetupFile : ::testing::Test
{
  std::shared_ptr<pqPipelineSource> source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  std::unique_ptr<pqProxyWidget> panel = Harness::instance().createPanel(source);
  pqNYRASourceSetupFilePropertyWidget* widget = nullptr;
  fs::path dir = temporaryDirectory("nyra-setupfile");

  void SetUp() override
  {
    widget = findWidget<pqNYRASourceSetupFilePropertyWidget>(panel.get(), "SetupFile");
    ASSERT_TRUE(widget);
    settle(50);  // the defaults load once
  }
  void TearDown() override
  {
    if (!HasFailure())
      fs::remove_all(dir);
  }
  // Sets the text in the line edit and the widget's own file name together, so that the two agree
  // before a save.
  void type(const QString& name)
  {
    widget->fileNameEdit()->setText(name);
    widget->setFileName(name);
  }
  // The example study copied to dir/axialFan.
  void copyExample()
  {
    fs::copy(fs::path(sourceRoot()) / "examples/axialFan", dir / "axialFan", fs::copy_options::recursive);
  }
};

TEST_F(SetupFile, SaveRefusesANameWithoutTheSuffix)
{
  const fs::path cwd = fs::current_path();
  // The names are relative, so a file written by mistake would land in the test's folder, where
  // the last check would find it.
  fs::current_path(dir);
  // The second name has the right letters in the wrong case: the suffix is compared with case.
  for (const char* name : { "(scratch)", "fan.NYRA" })
  {
    type(name);
    ModalCloser closer;
    widget->saveNYRAFile();
    EXPECT_EQ(closer.title, "File not saved");
    EXPECT_EQ(closer.text.toStdString(),
      std::string("The given filename \"") + name + "\" is not a valid file name with *.nyra extension.");
    EXPECT_FALSE(fs::exists(dir / name));
  }
  // Restored before the fixture removes the folder. The checks in the loop are non-fatal, so a
  // mismatch there does not skip this line.
  fs::current_path(cwd);
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(SetupFile, SaveWritesAndWaitsForTheNextApply)
{
  const fs::path file = dir / "fan.nyra";
  type(QString::fromStdString(file.string()));
  widget->saveNYRAFile();
  ASSERT_TRUE(fs::exists(file));
  // The file is read back through its own reader, independently of the panel, to see what was
  // really written.
  DUVA::NYRAFile first;
  first.readFromFile(file.string());
  EXPECT_EQ(first.machineType, "fan");
  EXPECT_FALSE(widget->saveButton()->isEnabled());
  // An edit followed by Apply is what enables the button again: it is off after a save, and the
  // applied change makes the file out of date.
  setUnchecked(proxy, "Type", std::string("pump"));
  panel->apply();
  proxy->UpdateVTKObjects();
  EXPECT_TRUE(widget->saveButton()->isEnabled());
  // Written through the panel's own source, whatever source is active.
  widget->saveNYRAFile();
  DUVA::NYRAFile second;
  second.readFromFile(file.string());
  EXPECT_EQ(second.machineType, "pump");
}

TEST_F(SetupFile, AMissingFileChangesNothingAndReloadRetries)
{
  // A type other than the default "fan", so a failed load that fell back to the defaults would
  // show.
  setUnchecked(proxy, "Type", std::string("pump"));
  const std::string missing = (dir / "missing.nyra").string();
  Capture capture;
  widget->openFile(QString::fromStdString(missing));
  settle(50);
  EXPECT_TRUE(capture.has("critical", "File \"" + missing + "\" does not exist."));
  EXPECT_EQ(uncheckedString(proxy, "Type"), "pump");
  // Without this the message of the first attempt would satisfy the check after the reload.
  capture.qt.clear();
  // Retries the name given to openFile, so a failed load must still have kept it.
  widget->loadNYRAFile();
  settle(50);
  EXPECT_TRUE(capture.has("critical", "does not exist."));
}

TEST_F(SetupFile, CheckOfAValidSetupIsOk)
{
  copyExample();
  widget->openFile(QString::fromStdString((dir / "axialFan" / "axialFan.nyra").string()));
  settle(100);
  Capture capture;
  widget->checkCase();
  EXPECT_TRUE(capture.has("text", "Case setup OK!"));
  // The empty piece matches any error line, so this demands that there was none.
  EXPECT_FALSE(capture.has("error", ""));
}

// The balloon and the orange of a problem the panel no longer has: Reset brings the applied value
// back, a passing check finds nothing; a problem that stays true keeps its balloon.
TEST_F(SetupFile, ResetAndAPassingCheckClearTheProblemTheyMakeUntrue)
{
  copyExample();
  widget->openFile(QString::fromStdString((dir / "axialFan" / "axialFan.nyra").string()));
  settle(100);
  auto* density = findWidget(panel.get(), "ReferenceDensity");
  ASSERT_TRUE(density);
  // The marking is read from the style sheet of the property's widget, where the orange appears as
  // a colour value.
  auto orange = [density] { return density->styleSheet().contains("#ffaa4d"); };
  // Taken right after the load, before any edit, as the text Reset has to bring back.
  const std::string applied = uncheckedString(proxy, "ReferenceDensity");
  // Edits the density to zero, runs the check and expects the error, the balloon and the marking
  // together. The Capture ends with the lambda, so each use starts with empty lists. A failing
  // ASSERT leaves only the lambda, not the test.
  auto checkWithZero = [&] {
    setUnchecked(proxy, "ReferenceDensity", std::string("0_kg/m^3"));
    settle(20);
    Capture capture;
    widget->checkCase();
    settle(20);
    EXPECT_TRUE(capture.has("error", "referenceDensity"));
    ASSERT_TRUE(shownBalloon()) << "a balloon at Reference Density";
    EXPECT_TRUE(orange());
  };

  // Reset: the field shows the applied value, nothing points at it.
  checkWithZero();
  panel->reset();
  settle(20);
  EXPECT_EQ(uncheckedString(proxy, "ReferenceDensity"), applied);
  EXPECT_FALSE(shownBalloon()) << "the balloon of a value Reset took back";
  EXPECT_FALSE(orange());

  // A problem shown for values the panel holds no more, then a passing check.
  widget->showProblems({ { 'E', "The reference density (keyword \"referenceDensity\") must be positive, found 0_kg/m^3.|ReferenceDensity" } });
  settle(20);
  ASSERT_TRUE(shownBalloon());
  {
    // The inner scope restores the output before the balloon is looked at.
    Capture capture;
    widget->checkCase();
    settle(20);
    EXPECT_TRUE(capture.has("text", "Case setup OK!"));
  }
  EXPECT_FALSE(shownBalloon()) << "the balloon after \"Case setup OK!\"";
  EXPECT_FALSE(orange());

  // Reset of an applied 0 leaves the problem true: the balloon stays.
  setUnchecked(proxy, "ReferenceDensity", std::string("0_kg/m^3"));
  // Zero is now the applied value as well, so the later reset returns to the same zero and the
  // problem still holds.
  panel->apply();
  settle(20);
  {
    Capture capture;
    widget->checkCase();
  }
  settle(20);
  ASSERT_TRUE(shownBalloon());
  EXPECT_TRUE(orange()) << "before reset";
  panel->reset();
  settle(20);
  EXPECT_TRUE(shownBalloon()) << "the value checked is still there";
  EXPECT_TRUE(orange());
  // The balloon is a window of its own and is still up here; left open, it would be found by
  // shownBalloon in a later test.
  pqNYRASourceBalloonToolTip::Hide();
}

// Impossible component numbers, edited in the panel, fail the check with their keyword and component.
TEST_F(SetupFile, ImpossibleComponentNumbersFailTheCheck)
{
  copyExample();
  widget->openFile(QString::fromStdString((dir / "axialFan" / "axialFan.nyra").string()));
  settle(100);
  // The component index is zero-based while messages and keywords count from one, so row 0 expects
  // "component #1" and "1_numberOfPeriodicSegments". The values lie below the lowest allowed
  // number, one negative and one just under it.
  const struct
  {
    unsigned int component;
    const char* property;
    double value;
    const char* error;
  } rows[] = {
    { 0, "NumberOfPeriodicSegments", -3,
      "The number of periodic segments of component #1 (keyword \"1_numberOfPeriodicSegments\") must be at least 1, "
      "found -3." },
    { 1, "NumberOfPeriodicSegments", 0,
      "The number of periodic segments of component #2 (keyword \"2_numberOfPeriodicSegments\") must be at least 1, "
      "found 0." },
  };
  for (const auto& row : rows)
  {
    SCOPED_TRACE(row.error);
    vtkSMProxy* component = listProxy(proxy, "RegionInfoList", row.component);
    ASSERT_TRUE(component);
    setUnchecked(component, row.property, row.value);
    settle(50);
    Capture capture;
    widget->checkCase();
    EXPECT_TRUE(capture.has("error", row.error));
    EXPECT_FALSE(capture.has("text", "Case setup OK!"));
    // Back to 1, the lowest valid number, so that the next row's error can only come from its own
    // value.
    setUnchecked(component, row.property, 1.0);
    settle(50);
  }
  // With both components put back the check must pass again, which shows that no earlier failure
  // lingers.
  Capture capture;
  widget->checkCase();
  EXPECT_TRUE(capture.has("text", "Case setup OK!"));
}

// The "Check Setup" button shows the "hide center axes" picture (not ParaView's "show" one) and,
// clicked, checks the setup.
TEST_F(SetupFile, CheckSetupButtonShowsTheHideCenterAxesPictureAndChecks)
{
  QPushButton* check = nullptr;
  for (auto* button : widget->findChildren<QPushButton*>())
    if (button->text() == "Check Setup")
      check = button;
  ASSERT_TRUE(check);
  // Renders every icon at the same size and in the same pixel format, so comparing the images
  // compares the pixels.
  auto picture = [](const QIcon& icon) { return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); };
  const QImage shown = picture(check->icon());
  const QImage hide = picture(QIcon(":/NYRAIcons/pqHideCenterAxes.svg"));
  const QImage show = picture(QIcon(":/pqWidgets/Icons/pqShowCenterAxes.svg"));
  // A missing resource gives a null image. Both pictures must really exist, or the comparisons
  // below would say nothing about the button.
  ASSERT_FALSE(hide.isNull()) << "the plug-in carries the picture";
  ASSERT_FALSE(show.isNull());
  EXPECT_EQ(shown, hide);
  EXPECT_NE(shown, show);

  copyExample();
  widget->openFile(QString::fromStdString((dir / "axialFan" / "axialFan.nyra").string()));
  settle(100);
  Capture capture;
  // Goes through the button's click instead of calling checkCase, so the connection between the
  // two is tested as well.
  check->click();
  settle(50);
  EXPECT_TRUE(capture.has("text", "Case setup OK!"));
}

TEST_F(SetupFile, AnInterfaceConditionWithoutInterfacesPointsAtItsProperty)
{
  copyExample();
  widget->openFile(QString::fromStdString((dir / "axialFan" / "axialFan.nyra").string()));
  settle(100);
  // The duct alone, its interface an outlet, no probes on the rotor: a case without interfaces.
  setUnchecked(proxy, "NumberOfRegions", 1);
  setUnchecked(proxy, "Type", std::string("stator"));
  settle(50);
  vtkSMProxy* duct = listProxy(proxy, "RegionInfoList", 0);
  // Patches still typed as interfaces become outlets, so the duct has nothing left that could pair
  // with another component.
  for (unsigned int k = 0; k < listSize(duct, "Patches"); ++k)
    if (uncheckedInt(listProxy(duct, "Patches", k), "PatchType") >= 20)
      setUnchecked(listProxy(duct, "Patches", k), "PatchType", 1);
  for (const char* list : { "Efficiencies", "Forces" })
    vtkSMProxyProperty::SafeDownCast(proxy->GetProperty(list))->RemoveAllProxies();
  // Added only after the interfaces are gone, so the new condition starts with an empty list.
  setUnchecked(proxy, "NumberOfInterfaceConditions", 1);
  settle(50);
  vtkSMProxy* condition = listProxy(proxy, "InterfaceCondition", 0);
  ASSERT_TRUE(condition);
  EXPECT_EQ(uncheckedString(condition, "Interfaces"), "");

  Capture capture;
  widget->checkCase();
  // Fatal, because the next check takes the last line, which an empty list does not have.
  ASSERT_FALSE(capture.output->Lines.empty());
  EXPECT_EQ(capture.output->Lines.back(), std::make_pair(std::string("error"),
                                            std::string("Interface condition #1 contains no interfaces (keyword \"1_interfaceCondition-interfaces\")")));
  // Goes over all lines but the last. Writing it as i + 1 < size avoids subtracting from an
  // unsigned size.
  for (std::size_t i = 0; i + 1 < capture.output->Lines.size(); ++i)
    EXPECT_NE(capture.output->Lines[i].first, "error") << "warnings come first";
  EXPECT_NE(shownBalloon(), nullptr) << "a balloon at the Interfaces widget";
  EXPECT_FALSE(capture.has("text", "Case setup OK!"));

  // Out of range: error text only, no crash.
  capture.output->Lines.clear();
  // Two ways to miss: 99999999999 does not fit into 32 bits, while 7 is an ordinary number beyond
  // the single condition there is. Each must still give its one line of output.
  widget->showProblems({ { 'E', "far away|InterfaceCondition[99999999999]/Interfaces" } });
  widget->showProblems({ { 'E', "not there|InterfaceCondition[7]/Interfaces" } });
  EXPECT_EQ(capture.output->Lines.size(), 2u);
}

// A "|" in the user's value stays in the message: loading a setup whose machine type holds one shows
// the whole error, and its location still points the balloon at the "Type" widget.
TEST_F(SetupFile, AValueWithABarIsShownWholeAndPointsAtItsProperty)
{
  copyExample();
  const fs::path file = dir / "axialFan" / "axialFan.nyra";
  std::string text = readText(file);
  // The line breaks on both sides make sure the whole line is matched, not a longer word that
  // begins with the same letters.
  const std::string::size_type type = text.find("\ntype fan\n");
  ASSERT_NE(type, std::string::npos);
  // The 10 characters are the searched text with both its line breaks, which the replacement puts
  // back.
  text.replace(type, 10, "\ntype k|touchM12\n");
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before it is opened below.
  std::ofstream(file) << text;

  Capture capture;
  widget->openFile(QString::fromStdString(file.string()));
  settle(100);
  ASSERT_FALSE(capture.output->Lines.empty());
  const auto& last = capture.output->Lines.back();
  EXPECT_EQ(last.first, "error");
  // rfind with position 0 only tries the start of the text, so a result of 0 means that the line
  // begins with this message.
  EXPECT_EQ(last.second.rfind("Unknown machine type \"k|touchM12\" (keyword \"type\"), expected \"", 0), 0u) << last.second;
  EXPECT_NE(last.second.find("(\"waterTurbine\" reads as \"hydroTurbine\")."), std::string::npos) << last.second;
  // The location must be cut off at the last bar: cutting at the first would break the message off
  // inside the value "k|touchM12".
  EXPECT_EQ(last.second.find("|Type"), std::string::npos) << last.second;
  EXPECT_NE(shownBalloon(), nullptr) << "a balloon at the Type widget";
}

TEST_F(SetupFile, LoadAndSaveAsOfTheExampleStudy)
{
  copyExample();
  const fs::path original = dir / "axialFan" / "axialFan.nyra";
  const fs::path saved = dir / "axialFan" / "saved.nyra";

  widget->openFile(QString::fromStdString(original.string()));
  settle(100);
  // The patch table built the patch records from the geometry and the bridge filled them.
  vtkSMProxy* duct = listProxy(proxy, "RegionInfoList", 0);
  vtkSMProxy* rotor = listProxy(proxy, "RegionInfoList", 1);
  ASSERT_TRUE(duct && rotor);
  // Four patches for the duct and five for the rotor; the records exist only once the geometry has
  // been read.
  EXPECT_EQ(listSize(duct, "Patches"), 4u);
  EXPECT_EQ(listSize(rotor, "Patches"), 5u);
  EXPECT_EQ(appliedString(proxy, "Type"), "fan");

  // Standing in for the list widgets not built yet: their records applied as they would be.
  for (const char* list : { "Efficiencies", "Forces", "BladeToBladeViews", "CircMeans", "AdditionalDataFiles",
         "SurfaceSamples", "Probes", "Scripts" })
    for (unsigned int k = 0; k < listSize(proxy, list); ++k)
      applyUnchecked(listProxy(proxy, list, k));
  widget->saveAsFile(QString::fromStdString(saved.string()));
  ASSERT_TRUE(fs::exists(saved));
  EXPECT_FALSE(widget->saveButton()->isEnabled());

  // The same study read and written without the panel serves as the reference for what the panel
  // saved.
  NYRASourceSetup model;
  model.readFromFile(original.string());
  model.writeToTokens((dir / "axialFan").string());
  DUVA::NYRAFile written;
  written.readFromFile(saved.string());
  // The table lists a component's patches in name order, so the per-frame patch lists come out
  // in that order: the same patches, sorted.
  auto sortedFrames = [](std::map<std::string, std::vector<std::string>> map) {
    // "_patchFrame" has 11 characters, so the size test demands something in front of it and keeps
    // the position from going below zero. The map is passed by value, so sorting leaves the file's
    // own lists alone.
    for (auto& [key, values] : map)
      if (key.size() > 11 && key.compare(key.size() - 11, 11, "_patchFrame") == 0)
        std::sort(values.begin(), values.end());
    return map;
  };
  // Compares keywords with their values instead of the text, so layout and line order play no
  // part.
  EXPECT_EQ(sortedFrames(written.keywordMap()), sortedFrames(model.keywordMap()));
  const std::string expected = written.tokensToText();
  // Round trip: reading the saved file and writing it again must give the same text as the first
  // reading does.
  DUVA::NYRAFile again;
  again.readFromFile(saved.string());
  again.writeToTokens((dir / "axialFan").string());
  written.writeToTokens((dir / "axialFan").string());
  EXPECT_EQ(again.tokensToText(), written.tokensToText());
}
}

namespace
{
// Load the example, choose another geometry source for the first component (its rows go), Reset:
// the applied source and its patch rows come back with their settings, Apply has nothing to send,
// and Save As writes the first component's patches; loading the file again shows them too.
TEST_F(SetupFile, ResetAfterAnotherGeometrySourceBringsTheAppliedPatchesBack)
{
  copyExample();
  const fs::path original = dir / "axialFan" / "axialFan.nyra";
  widget->openFile(QString::fromStdString(original.string()));
  settle(100);
  vtkSMProxy* duct = listProxy(proxy, "RegionInfoList", 0);
  ASSERT_TRUE(duct);
  // Every component has a patch table of its own, so the search is tied to the duct's record.
  auto* table = findWidgetOf<pqNYRASourcePatchDataPropertyWidget>(panel.get(), duct);
  ASSERT_TRUE(table);
  // One text per row from its first three columns, so later comparisons notice a changed setting
  // as well as a lost row.
  auto rows = [table] {
    QStringList out;
    for (int r = 0; r < table->model()->rowCount(); ++r)
      out << table->model()->item(r, 0)->text() + " " + table->model()->item(r, 1)->text() + " " +
          table->model()->item(r, 2)->text();
    return out;
  };
  const QStringList loaded = rows();
  ASSERT_EQ(loaded.size(), 4);
  // Each row must begin with one of these name and type pairs. The blank that ends the pattern
  // stops a longer type from matching; the third column is left open.
  EXPECT_EQ(loaded.filter(QRegularExpression("^(inlet inlet|hub hub|shroud shroud|toRotor outletInterface) ")).size(), 4)
    << loaded.join("; ").toStdString();

  // The first round ends with the reset, the second also loads the file again. Both start from the
  // loaded rows, so the reset of round one has to be complete for round two to pass.
  for (bool reloadAfter : { false, true })
  {
    SCOPED_TRACE(reloadAfter ? "then loaded again" : "reset");
    bool changed = false;
    QObject::connect(panel.get(), &pqProxyWidget::changeAvailable, [&changed] { changed = true; });
    setUnchecked(duct, "GeometrySource", 2);
    settle(50);
    EXPECT_NE(rows(), loaded) << "the external mesh (no path yet) has no rows";
    EXPECT_TRUE(changed);
    panel->reset();
    settle(50);
    EXPECT_EQ(uncheckedInt(duct, "GeometrySource"), 0);
    EXPECT_EQ(rows(), loaded);
    // Fatal, since the loop below reads four records by index.
    ASSERT_EQ(listSize(duct, "Patches"), 4u);
    // Equal edited and applied names mean that Apply has no renamed patch to send after the reset.
    for (unsigned int k = 0; k < 4; ++k)
      EXPECT_EQ(uncheckedString(listProxy(duct, "Patches", k), "PatchName"),
        appliedString(listProxy(duct, "Patches", k), "PatchName"));
    // Writes a picture of the table only when the environment variable names a folder; otherwise
    // the test leaves none.
    if (qEnvironmentVariableIsSet("NYRA_PANEL_PICTURES"))
      table->grab().save(qEnvironmentVariable("NYRA_PANEL_PICTURES") + "/patches-after-reset.png");
    if (reloadAfter)
    {
      widget->loadNYRAFile();
      settle(100);
      EXPECT_EQ(rows(), loaded);
    }
  }

  const fs::path saved = dir / "axialFan" / "saved.nyra";
  for (const char* list : { "Efficiencies", "Forces", "BladeToBladeViews", "CircMeans", "AdditionalDataFiles",
         "SurfaceSamples", "Probes", "Scripts" })
    for (unsigned int k = 0; k < listSize(proxy, list); ++k)
      applyUnchecked(listProxy(proxy, list, k));
  widget->saveAsFile(QString::fromStdString(saved.string()));
  const std::string text = readText(saved);
  // The prefix of the last keyword holds both components, 1 for the duct and 2 for its neighbour,
  // the rotor.
  for (const char* line : { "1_inlet  \"inlet\"", "1_hub  \"hub\"", "1_shroud  \"shroud\"", "1_2_outletInterface  \"toRotor\"" })
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

// A load shows the file's patches: a row the file leaves out is not used after Reload, whatever it
// was edited to before, also when the geometry (and so the rows) stays the same.
TEST_F(SetupFile, ReloadShowsOnlyTheFilesPatches)
{
  copyExample();
  const fs::path file = dir / "axialFan" / "axialFan.nyra";
  std::string text = readText(file);
  const std::string shroud = "1_shroud shroud\n";
  // Fatal, because erase throws when the position is npos.
  ASSERT_NE(text.find(shroud), std::string::npos);
  text.erase(text.find(shroud), shroud.size());
  // The shortened file is closed at the end of this statement, before the widget reads it.
  std::ofstream(file) << text;
  widget->openFile(QString::fromStdString(file.string()));
  settle(100);
  vtkSMProxy* duct = listProxy(proxy, "RegionInfoList", 0);
  ASSERT_TRUE(duct);
  auto* table = findWidgetOf<pqNYRASourcePatchDataPropertyWidget>(panel.get(), duct);
  ASSERT_TRUE(table);
  // Gives the type as the table shows it. "no row" is kept apart from "(not used)", so a patch
  // that vanished is not taken for one that is merely unused.
  auto type = [&](const char* name) {
    for (int r = 0; r < table->model()->rowCount(); ++r)
      if (table->model()->item(r, 0)->text() == name)
        return table->model()->item(r, 1)->text().toStdString();
    return std::string("no row");
  };
  // Looked up anew at each use instead of being kept, so the checks after the reload see the
  // records the list holds by then.
  auto record = [&](const char* name) -> vtkSMProxy* {
    for (unsigned int k = 0; k < listSize(duct, "Patches"); ++k)
      if (uncheckedString(listProxy(duct, "Patches", k), "PatchName") == name)
        return listProxy(duct, "Patches", k);
    return nullptr;
  };
  EXPECT_EQ(type("shroud"), "(not used)");
  EXPECT_EQ(type("inlet"), "inlet");
  ASSERT_TRUE(record("shroud"));
  // These edits give the row that the file leaves out a type and layers, so the reload has
  // something to undo. The table shows type 7 as "wall".
  setUnchecked(record("shroud"), "PatchType", 7);
  setUnchecked(record("shroud"), "PatchLayers", 3);
  settle();
  EXPECT_EQ(type("shroud"), "wall");
  widget->loadNYRAFile();
  settle(100);
  EXPECT_EQ(type("shroud"), "(not used)");
  // The reload puts the record back to the unused state, type -1 and no layers, and does not
  // merely change what the table shows.
  EXPECT_EQ(uncheckedInt(record("shroud"), "PatchType"), -1);
  EXPECT_EQ(uncheckedInt(record("shroud"), "PatchLayers"), 0);
  EXPECT_EQ(type("inlet"), "inlet");
  // An unused patch keeps its record, so there are still four.
  EXPECT_EQ(listSize(duct, "Patches"), 4u);
}

TEST_F(SetupFile, SaveAsOpensInTheSetupFilesFolder)
{
  EXPECT_EQ(widget->saveAsDirectory(), "") << "no name: the dialog's own choice";
  // The folder "sub" is never created: the directory is worked out from the name alone, whether or
  // not it exists.
  const fs::path named = dir / "sub" / "fan.nyra";
  widget->setFileName(QString::fromStdString(named.string()));
  EXPECT_EQ(widget->saveAsDirectory().toStdString(), (dir / "sub").string());
}
}
