// Files a user picks in the setup panel: the CSV table of a point is looked for beside the setup
// file, and a mesh file that is none is told once, in the Output Messages, by its name.
#include "NYRAOutputWarnings.h"
#include "NYRAPanelHarness.h"

#include "pqLineEditStrictCLocale.h"
#include "pqNYRASourceSpeedlinePointDataPropertyWidget.h"

#include <pqFileChooserWidget.h>
#include <pqFileDialog.h>
#include <pqLineEdit.h>

#include <vtkSMProxy.h>
#include <vtkSmartPointer.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QComboBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

using namespace nyra::test;
namespace fs = std::filesystem;

TEST(FileChoosers, ThePointCsvDialogStartsBesideTheSetupFile)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  settle(20);
  const fs::path dir = temporaryDirectory("csv-start");
  std::ofstream(dir / "table.csv") << "0,1\n1,2\n";
  setUnchecked(proxy, "SetupFile", (dir / "case.nyra").string());
  setUnchecked(proxy, "Transient", 5);
  settle(20);
  vtkSMProxy* inlet = listProxy(proxy, "InletBC", 0);
  ASSERT_NE(inlet, nullptr);
  pqNYRASourceSpeedlinePointDataPropertyWidget flow(inlet, inlet->GetProperty("MassFlowRate"));
  flow.show();
  flow.updateWidget(true);
  ASSERT_TRUE(flow.csvButton(0, 0) && flow.csvButton(0, 0)->isVisibleTo(&flow));

  // The user types the bare file name the dialog lists and takes it.
  bool opened = false;
  QTimer::singleShot(200, [&] {
    auto* dialog = qobject_cast<pqFileDialog*>(QApplication::activeModalWidget());
    opened = dialog != nullptr;
    if (dialog && !dialog->selectFile("table.csv"))
      dialog->reject();
  });
  QTest::mouseClick(flow.csvButton(0, 0), Qt::LeftButton);
  settle(50);
  EXPECT_TRUE(opened);
  EXPECT_EQ(fs::path(flow.csvField(0, 0)->text().toStdString()), dir / "table.csv");

  // The cells name their keyword with the speedline's and the point's numbers.
  EXPECT_TRUE(flow.editor(0, 0)->toolTip().contains("n_inletBoundaryCondition-1_massFlowRate"))
    << flow.editor(0, 0)->toolTip().toStdString();
  EXPECT_TRUE(flow.editor(0, 0)->toolTip().contains("point 1 of speedline 1"));
  EXPECT_TRUE(flow.csvField(0, 0)->toolTip().contains("n_inletBoundaryCondition-1_massFlowRate-1_csv"))
    << flow.csvField(0, 0)->toolTip().toStdString();
  fs::remove_all(dir);
}

namespace
{
// What the library prints on standard output while it lives.
class Console
{
public:
  Console() : Previous(std::cout.rdbuf(Text.rdbuf())) {}
  ~Console() { std::cout.rdbuf(Previous); }
  int count(const std::string& piece) const
  {
    const std::string all = Text.str();
    int n = 0;
    for (size_t at = all.find(piece); at != std::string::npos; at = all.find(piece, at + 1))
      ++n;
    return n;
  }

private:
  std::ostringstream Text;
  std::streambuf* Previous;
};
}

TEST(FileChoosers, AFileThatIsNoMeshIsToldOnceByItsName)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  settle(20);
  vtkSMProxy* component = listProxy(proxy, "RegionInfoList", 0);
  ASSERT_NE(component, nullptr);
  const fs::path dir = temporaryDirectory("junk-mesh");
  struct Case
  {
    int source;
    const char* property;
    const char* file;
    const char* kind;
  };
  for (const Case& c : { Case{ 3, "ExternalFluentMesh", "junk.msh", "a Fluent mesh" },
         Case{ 4, "ExternalCGNSMesh", "junk.cgns", "a CGNS file" } })
  {
    SCOPED_TRACE(c.file);
    const std::string path = (dir / c.file).string();
    std::ofstream(path) << "this is not a mesh\n";
    QtMessages messages;
    OutputWarnings warnings;
    int reads = 0;
    {
      Console console;
      setUnchecked(component, "GeometrySource", c.source);
      // Typed, the path names directories before it names the file: they are not meshes either,
      // but nothing is told about them.
      for (const std::string& typed : { std::string("/"), dir.string(), dir.string() + "/", path })
        setUnchecked(component, c.property, typed);
      settle(100);
      // Edits that refresh the geometry again read nothing again.
      setUnchecked(component, "EulerAlpha", 10.0);
      setUnchecked(proxy, "NumberOfReferenceFrames", 1);
      settle(100);
      reads = console.count(path);
    }
    int naming = 0, shown = 0;
    for (const std::string& text : messages.texts)
      naming += text.find(path) != std::string::npos ? 1 : 0;
    for (const std::string& text : warnings.texts)
      shown += text.find("Component 1: \"" + path + "\" could not be read as " + c.kind) == 0 ? 1 : 0;
    EXPECT_EQ(shown, 1) << "warnings in the Output Messages";
    EXPECT_EQ(warnings.texts.size(), 1u) << warnings.texts.front();
    EXPECT_EQ(naming, 0) << "Qt warnings besides (the Output Messages do not show them)";
    EXPECT_LE(reads, 1) << "reader messages on the terminal";
  }
  setUnchecked(component, "GeometrySource", 0);
  settle(20);
  fs::remove_all(dir);
}

// The choosers of a component's STL directory, Fluent and CGNS files and of an inlet's velocity
// profile open where the field's path lies (a relative one beside the setup file; a folder the
// field names, in it), else beside the setup file; never in the working folder. A file picked by
// the bare name the dialog lists reaches the field whole.
TEST(FileChoosers, MeshAndProfileChoosersOpenAtTheFieldsPath)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  settle(20);
  const fs::path setupDir = temporaryDirectory("chooser-setup");
  const fs::path elsewhere = temporaryDirectory("chooser-elsewhere");
  setUnchecked(proxy, "SetupFile", (setupDir / "case.nyra").string());
  settle(20);
  vtkSMProxy* component = listProxy(proxy, "RegionInfoList", 0);
  vtkSMProxy* inlet = listProxy(proxy, "InletBC", 0);
  ASSERT_TRUE(component && inlet);
  struct Case
  {
    vtkSMProxy* record;
    const char* property;
    const char* name;
    bool folder;
  };
  const Case cases[] = { { component, "STLDirectory", "stl", true }, { component, "ExternalFluentMesh", "a.msh", false },
    { component, "ExternalCGNSMesh", "a.cgns", false }, { inlet, "VelocityProfileFile", "profile.csv", false } };
  for (const Case& c : cases)
    for (const fs::path& held : { elsewhere / "old" / c.name, fs::path("sub") / c.name, fs::path(),
           elsewhere / "gone" / "deeper" / c.name })
    {
      SCOPED_TRACE(std::string(c.property) + " holding \"" + held.string() + "\"");
      const fs::path path = held.empty() ? fs::path() : held.is_relative() ? setupDir / held : held;
      const bool gone = held.parent_path().parent_path().filename() == "gone";
      // The folder the dialog must show: the folder named, the file's folder, the setup file's; for
      // a path that is gone, the nearest folder of it that is there.
      const fs::path start = held.empty() ? setupDir : gone ? elsewhere : c.folder ? path : path.parent_path();
      fs::create_directories(start);
      if (!c.folder && !held.empty() && !gone)
        std::ofstream(path) << "0\n";
      setUnchecked(c.record, c.property, held.string());
      settle(20);
      pqPropertyWidget* widget = nullptr;
      for (auto* w : findWidgets<pqPropertyWidget>(panel.get()))
        if (w->proxy() == c.record && w->objectName() == c.property)
          widget = w;
      auto* chooser = widget ? widget->findChild<pqFileChooserWidget*>() : nullptr;
      auto* button = chooser ? chooser->findChild<QToolButton*>() : nullptr;
      ASSERT_TRUE(button);
      QString shown;
      QTimer::singleShot(200, [&] {
        auto* dialog = qobject_cast<pqFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
          return;
        if (auto* parents = dialog->findChild<QComboBox*>("Parents"))
          shown = parents->currentText();
        if (c.folder || held.empty() || gone || !dialog->selectFile(QString::fromStdString(c.name)))
          dialog->reject();
      });
      button->click();
      settle(50);
      EXPECT_EQ(fs::path(shown.toStdString()).lexically_normal(), (start / "").lexically_normal());
      if (!c.folder && !held.empty() && !gone)
        EXPECT_EQ(fs::path(uncheckedString(c.record, c.property)), path) << "the file picked";
      fs::remove_all(setupDir / "sub");
    }
  fs::remove_all(setupDir);
  fs::remove_all(elsewhere);
}
