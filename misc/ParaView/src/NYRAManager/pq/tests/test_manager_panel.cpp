// Python's own header, not vtkPython.h, which turns PyGILState_Ensure off in this VTK build;
// it comes before Qt's.
#include <Python.h>

// The case manager's panel offscreen, built by a properties panel as in the GUI: command buttons
// locked by unapplied case paths, read-backs, show/hide conditions, the mesh table and the case
// monitor on a real case write of the example setup.
#include <gtest/gtest.h>

#include "pqNYRAManagerCasePathPropertyWidgets.h"
#include "pqNYRAManagerCommandPropertyWidget.h"
#include "pqNYRAManagerComponentMeshesPropertyWidget.h"
#include "pqNYRAManagerLogWindow.h"
#include "pqNYRAManagerProgressPropertyWidget.h"
#include "pqNYRAManagerWidgetsInterface.h"
#include "pqNYRAMonitor.h"
#include "pqNYRASourceSetupFilePropertyWidget.h"
#include "QtTestSupport.h"

#include <pqActiveObjects.h>
#include <pqFileChooserWidget.h>
#include <pqFileDialog.h>
#include <pqApplicationCore.h>
#include <pqInterfaceTracker.h>
#include <pqObjectBuilder.h>
#include <pqPVApplicationCore.h>
#include <pqPipelineSource.h>
#include <pqPluginManager.h>
#include <pqPropertiesPanel.h>
#include <pqProxyWidget.h>
#include <pqServer.h>
#include <pqServerResource.h>
#include <pqOutputPort.h>
#include <pqView.h>
#include <pqDataRepresentation.h>
#include <vtkPVArrayInformation.h>
#include <vtkPVDataSetAttributesInformation.h>
#include <vtkDataArray.h>
#include <vtkTable.h>
#include <vtkMultiBlockDataSet.h>
#include <vtkImageData.h>
#include <vtkNYRAManager.h>
#include <vtkPVDataInformation.h>
#include <vtkPointData.h>
#include <vtkSMRepresentationProxy.h>
#include <vtkSMViewProxy.h>
#include <vtkSmartPointer.h>
#include <vtkPythonInterpreter.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMSourceProxy.h>
#include <vtkSMUncheckedPropertyHelper.h>

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <pqPropertyWidgetDecorator.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>
#include <functional>
#include <thread>
#include <QEventLoop>

namespace
{
using nyra::test::builtinServer;
using nyra::test::MessageBoxes;
using nyra::test::waitFor;

pqServer* server = nullptr;
QMainWindow* window = nullptr;
pqPropertiesPanel* panel = nullptr;
pqNYRAManagerLogWindow* logWindow = nullptr;

// As the GUI waits: an event loop that sleeps between events (processEvents never blocks, so the
// auto-start would never hand Python's lock to a job thread).
bool waitIdle(const std::function<bool()>& done, int ms)
{
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&]() {
    if (done())
      loop.quit();
  });
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  poll.start(100);
  if (!done())
    loop.exec();
  return done();
}

// Cells of what a representation shows (after its view rendered).
vtkIdType shownCells(pqDataRepresentation* representation)
{
  auto* proxy = vtkSMRepresentationProxy::SafeDownCast(representation->getProxy());
  vtkPVDataInformation* info = proxy ? proxy->GetRepresentedDataInformation() : nullptr;
  return info ? info->GetNumberOfCells() : -1;
}

// Pixels of a rendered view that differ from its corner (the background).
int drawnPixels(pqView* view)
{
  vtkSmartPointer<vtkImageData> image;
  image.TakeReference(vtkSMViewProxy::SafeDownCast(view->getProxy())->CaptureWindow(1));
  if (!image || !image->GetPointData()->GetScalars())
    return -1;
  vtkDataArray* rgb = image->GetPointData()->GetScalars();
  const int components = rgb->GetNumberOfComponents();
  int drawn = 0;
  for (vtkIdType i = 0; i < rgb->GetNumberOfTuples(); ++i)
  {
    for (int c = 0; c < std::min(components, 3); ++c)
    {
      if (rgb->GetComponent(i, c) != rgb->GetComponent(0, c))
      {
        ++drawn;
        break;
      }
    }
  }
  return drawn;
}

// The representation of a port in a view (the monitor may have made it anew), or nullptr.
pqDataRepresentation* representationOf(pqView* view, pqOutputPort* port)
{
  for (pqRepresentation* r : view->getRepresentations())
  {
    auto* data = qobject_cast<pqDataRepresentation*>(r);
    if (data && data->getOutputPortFromInput() == port)
      return data;
  }
  return nullptr;
}

// What a chart representation shows: its table's rows and columns.
vtkPVDataSetAttributesInformation* shownColumns(pqDataRepresentation* representation, vtkTypeInt64& rows)
{
  auto* proxy = representation ? vtkSMRepresentationProxy::SafeDownCast(representation->getProxy()) : nullptr;
  vtkPVDataInformation* info = proxy ? proxy->GetRepresentedDataInformation() : nullptr;
  rows = info ? info->GetNumberOfRows() : 0;
  return info ? info->GetRowDataInformation() : nullptr;
}

// The last x value (column "time", which grows) a chart shows; -1 without one.
double lastShownTime(pqDataRepresentation* representation)
{
  vtkTypeInt64 rows = 0;
  vtkPVDataSetAttributesInformation* columns = shownColumns(representation, rows);
  vtkPVArrayInformation* time = columns ? columns->GetArrayInformation("time") : nullptr;
  return time && rows > 0 ? time->GetComponentRange(0)[1] : -1;
}

// Names of the columns that hold fewer or more values than the table has rows: a chart draws
// its columns row by row, so each needs a value in every row.
std::string unevenColumns(pqDataRepresentation* representation)
{
  std::string out;
  vtkTypeInt64 rows = 0;
  vtkPVDataSetAttributesInformation* columns = shownColumns(representation, rows);
  for (int c = 0; columns && c < columns->GetNumberOfArrays(); ++c)
    if (columns->GetArrayInformation(c)->GetNumberOfTuples() != rows)
      out += std::string(columns->GetArrayInformation(c)->GetName()) + " ";
  return out;
}

// A view as drawn, saved as a PNG picture.
bool saveView(pqView* view, const QString& path)
{
  vtkSmartPointer<vtkImageData> image;
  image.TakeReference(vtkSMViewProxy::SafeDownCast(view->getProxy())->CaptureWindow(1));
  if (!image || !image->GetPointData()->GetScalars())
    return false;
  int size[3];
  image->GetDimensions(size);
  vtkDataArray* rgb = image->GetPointData()->GetScalars();
  QImage picture(size[0], size[1], QImage::Format_RGB32);
  for (int y = 0; y < size[1]; ++y)
    for (int x = 0; x < size[0]; ++x)
    {
      const vtkIdType i = static_cast<vtkIdType>(y) * size[0] + x;
      picture.setPixel(x, size[1] - 1 - y,
        qRgb(static_cast<int>(rgb->GetComponent(i, 0)), static_cast<int>(rgb->GetComponent(i, 1)),
          static_cast<int>(rgb->GetComponent(i, 2))));
    }
  return picture.save(path);
}

// Strongly coloured pixels (curves, not the greys of text, axes and grid) of a view in a
// rectangle given as fractions of its width and height from its top left corner.
int colouredPixels(pqView* view, double left, double top, double right, double bottom)
{
  vtkSmartPointer<vtkImageData> image;
  image.TakeReference(vtkSMViewProxy::SafeDownCast(view->getProxy())->CaptureWindow(1));
  if (!image || !image->GetPointData()->GetScalars())
    return -1;
  int size[3];
  image->GetDimensions(size);
  vtkDataArray* rgb = image->GetPointData()->GetScalars();
  int count = 0;
  for (int y = static_cast<int>(top * size[1]); y < static_cast<int>(bottom * size[1]); ++y)
    for (int x = static_cast<int>(left * size[0]); x < static_cast<int>(right * size[0]); ++x)
    {
      // The image's rows go from the bottom up.
      const vtkIdType i = static_cast<vtkIdType>(size[1] - 1 - y) * size[0] + x;
      double lowest = 255, highest = 0;
      for (int c = 0; c < 3; ++c)
      {
        lowest = std::min(lowest, rgb->GetComponent(i, c));
        highest = std::max(highest, rgb->GetComponent(i, c));
      }
      count += highest - lowest > 40;
    }
  return count;
}

// The iteration of the last "Time = " line of a solver log; -1 without one.
int lastSolverIteration(const QString& log)
{
  QFile file(log);
  if (!file.open(QIODevice::ReadOnly))
    return -1;
  int last = -1;
  while (!file.atEnd())
  {
    const QByteArray line = file.readLine().trimmed();
    if (line.startsWith("Time = "))
      last = line.mid(7).toInt();
  }
  return last;
}

// The example's Settings table (keyword and value rows, "SetupFileDir"), as the setup source gives
// it, from a copy of the example; a manager on it, shown in the panel.
const char* const TableScript = R"(
import vtk
out = self.GetOutput()
keys = vtk.vtkStringArray(); keys.SetName("keyword")
values = vtk.vtkStringArray(); values.SetName("value")
for line in open("%1").read().splitlines():
    if not line.strip() or line.startswith("#"):
        continue
    key, _, value = line.partition(" ")
    keys.InsertNextValue(key)
    values.InsertNextValue(value)
out.AddColumn(keys)
out.AddColumn(values)
d = vtk.vtkStringArray(); d.SetName("SetupFileDir"); d.InsertNextValue("%2")
out.GetFieldData().AddArray(d)
)";

void copyTree(const QString& from, const QString& to)
{
  QDir().mkpath(to);
  for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
  {
    if (entry.isDir())
      copyTree(entry.filePath(), to + "/" + entry.fileName());
    else
      QFile::copy(entry.filePath(), to + "/" + entry.fileName());
  }
}

struct Manager
{
  QTemporaryDir example;
  pqPipelineSource* setup;
  pqPipelineSource* manager;
  // extra: setup lines appended to the copy of the example; files: more files beside it.
  explicit Manager(const QByteArray& extra = QByteArray(), const QMap<QString, QByteArray>& files = {})
  {
    QApplication::setActiveWindow(window);
    copyTree(QFileInfo(NYRA_EXAMPLE).absolutePath(), example.path());
    for (auto f = files.begin(); f != files.end(); ++f)
    {
      QFile file(example.filePath(f.key()));
      if (file.open(QIODevice::WriteOnly))
        file.write(f.value());
    }
    if (!extra.isEmpty())
    {
      QFile setupFile(example.filePath(QFileInfo(NYRA_EXAMPLE).fileName()));
      if (setupFile.open(QIODevice::Append))
        setupFile.write("\n" + extra + "\n");
    }
    pqObjectBuilder* builder = pqApplicationCore::instance()->getObjectBuilder();
    setup = builder->createSource("sources", "ProgrammableSource", server);
    vtkSMPropertyHelper(setup->getProxy(), "OutputDataSetType").Set(19); // vtkTable
    const QString script = QString(TableScript).arg(example.filePath(QFileInfo(NYRA_EXAMPLE).fileName()), example.path());
    vtkSMPropertyHelper(setup->getProxy(), "Script").Set(script.toUtf8().constData());
    setup->getProxy()->UpdateVTKObjects();
    vtkSMSourceProxy::SafeDownCast(setup->getProxy())->UpdatePipeline();
    manager = builder->createFilter("filters", "NYRAManager", setup);
    pqActiveObjects::instance().setActiveSource(manager);
    QApplication::processEvents();
  }
  ~Manager()
  {
    pqObjectBuilder* builder = pqApplicationCore::instance()->getObjectBuilder();
    builder->destroy(manager);
    builder->destroy(setup);
    QApplication::processEvents();
  }
  vtkSMProxy* proxy() const { return manager->getProxy(); }
  vtkNYRAManager* object() const { return vtkNYRAManager::SafeDownCast(proxy()->GetClientSideObject()); }
  template <class W>
  QList<W*> widgets() const
  {
    return panel->findChildren<W*>();
  }
  pqPropertyWidget* widgetOf(const char* property) const
  {
    for (pqPropertyWidget* w : panel->findChildren<pqPropertyWidget*>())
    {
      if (w->property() && w->proxy() == proxy() && w->property() == proxy()->GetProperty(property))
      {
        return w;
      }
    }
    return nullptr;
  }
  QString value(const char* property) const
  {
    const char* text = vtkSMPropertyHelper(proxy(), property).GetAsString();
    return QString::fromUtf8(text ? text : "");
  }
};
}

TEST(ManagerPanel, WidgetsByName)
{
  Manager m;
  EXPECT_EQ(m.widgets<pqNYRAManagerCommandPropertyWidget>().size(), 10);
  EXPECT_EQ(m.widgets<pqNYRAManagerProgressPropertyWidget>().size(), 8);
  EXPECT_EQ(m.widgets<pqNYRAManagerCasePathPropertyWidget>().size(), 1);
  EXPECT_EQ(m.widgets<pqNYRAManagerCaseDirPropertyWidget>().size(), 1);
  EXPECT_EQ(m.widgets<pqNYRAManagerComponentMeshesPropertyWidget>().size(), 1);
  auto* write = qobject_cast<pqNYRAManagerCommandPropertyWidget*>(m.widgetOf("WriteCase"));
  ASSERT_TRUE(write && write->button());
  EXPECT_EQ(write->button()->text(), "Write case");
  EXPECT_FALSE(write->button()->isEnabled()) << "buttons start disabled";
}

// A failure's bar is red also in an inactive window (a message box of a refused command leaves it
// so), and back at the bar's own colour for the next normal value.
TEST(ManagerPanel, AFailedBarStaysRedInAnInactiveWindow)
{
  Manager m;
  auto* bar = qobject_cast<pqNYRAManagerProgressPropertyWidget*>(m.widgetOf("CalcProgress"));
  ASSERT_TRUE(bar);
  const QPalette before = bar->bar()->palette();
  bar->setProgress("2|100|Aborted!");
  for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
    EXPECT_EQ(bar->bar()->palette().color(group, QPalette::Highlight), QColor(Qt::red)) << group;
  EXPECT_EQ(bar->bar()->format(), "Aborted!");
  bar->setProgress("0|10|Starting...");
  for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
    EXPECT_EQ(bar->bar()->palette().color(group, QPalette::Highlight), before.color(group, QPalette::Highlight))
      << group;
}

TEST(ManagerPanel, ShowHideConditionsOfAStationaryCase)
{
  Manager m;
  auto shown = [&](const char* property) {
    pqPropertyWidget* w = m.widgetOf(property);
    EXPECT_TRUE(w) << property;
    bool show = w != nullptr;
    for (const auto& decorator : w ? w->decorators() : QList<QPointer<pqPropertyWidgetDecorator>>())
      show = show && (!decorator || decorator->canShowWidget(true));
    return show;
  };
  m.proxy()->UpdatePropertyInformation();
  EXPECT_EQ(vtkSMPropertyHelper(m.proxy(), "TransientMode").GetAsInt(), 0);
  EXPECT_TRUE(shown("PointProgress"));
  EXPECT_FALSE(shown("PointProgressT"));
  EXPECT_FALSE(shown("PIMPLEOuterCorrectors"));
  EXPECT_FALSE(shown("CourantNumber"));
  EXPECT_FALSE(shown("DeltaT"));
  EXPECT_TRUE(shown("PressureRelaxation"));
}

TEST(ManagerPanel, MeshTableRows)
{
  Manager m;
  auto* table = m.widgets<pqNYRAManagerComponentMeshesPropertyWidget>().value(0);
  ASSERT_TRUE(table);
  table->setMeshState("1,0,0,2,0,2,0,2,0");
  QStandardItemModel* model = table->model();
  ASSERT_EQ(model->rowCount(), 3);
  EXPECT_EQ(model->item(1, 0)->text(), "Merged mesh");
  EXPECT_EQ(model->item(2, 0)->text(), "Final mesh");
  for (int r = 0; r < 3; ++r)
  {
    EXPECT_EQ(model->item(r, 0)->background().color(), QColor(200, 255, 200)) << r;
    EXPECT_TRUE(table->button(r, 1)->isEnabled()) << r;
  }
  EXPECT_EQ(table->button(0, 1)->text(), "Build");
  EXPECT_EQ(table->button(1, 1)->text(), "Merge");
  EXPECT_EQ(table->button(2, 1)->text(), "Mesh all");
  EXPECT_TRUE(table->button(0, 2)->isEnabled());
  EXPECT_TRUE(table->button(1, 2)->isEnabled());
  EXPECT_FALSE(table->button(2, 2));

  table->setMeshState("1,0,3,2,3725,2,0,2,0");
  EXPECT_EQ(table->button(0, 1)->text(), "Meshing... 01:02:05");
  EXPECT_FALSE(table->button(0, 1)->isEnabled());
  EXPECT_FALSE(table->button(1, 1)->isEnabled());
  EXPECT_FALSE(table->button(2, 1)->isEnabled());
  EXPECT_FALSE(table->button(0, 2)->isEnabled());

  table->setMeshState("1,0,0,0,0,2,0,2,0");
  EXPECT_EQ(model->item(0, 0)->background().color(), QColor(255, 200, 200));
  EXPECT_FALSE(table->button(1, 1)->isEnabled()) << "nothing to merge without the component's mesh";

  // An unapplied case path locks the table.
  vtkSMUncheckedPropertyHelper(m.proxy(), "Path").Set("/somewhere/else");
  for (QPushButton* b : table->findChildren<QPushButton*>())
    EXPECT_FALSE(b->isEnabled());
}

TEST(ManagerPanel, WriteCaseThroughTheMonitor)
{
  QTemporaryDir dir;
  QDir().mkpath(dir.filePath("old-a"));
  QDir().mkpath(dir.filePath("old-b"));
  Manager m;
  auto* write = qobject_cast<pqNYRAManagerCommandPropertyWidget*>(m.widgetOf("WriteCase"));
  auto* writeBar = qobject_cast<pqNYRAManagerProgressPropertyWidget*>(m.widgetOf("WriteProgress"));
  auto* caseDir = m.widgets<pqNYRAManagerCaseDirPropertyWidget>().value(0);
  ASSERT_TRUE(write && writeBar && caseDir);

  // The edited path offers the folders in it; an unapplied path locks every button.
  vtkSMUncheckedPropertyHelper(m.proxy(), "Path").Set(dir.path().toUtf8().constData());
  QLineEdit* name = caseDir->findChild<QLineEdit*>();
  ASSERT_TRUE(name && name->completer());
  QStringList offered = qobject_cast<QStringListModel*>(name->completer()->model())->stringList();
  offered.sort();
  EXPECT_EQ(offered, QStringList({ "old-a", "old-b" }));
  EXPECT_FALSE(write->button()->isEnabled());

  // Typed as the user types it, then applied.
  QLineEdit* path = m.widgets<pqNYRAManagerCasePathPropertyWidget>().value(0)->findChild<QLineEdit*>();
  ASSERT_TRUE(path);
  path->selectAll();
  QTest::keyClicks(path, dir.path());
  QTest::keyClick(path, Qt::Key_Return);
  panel->apply();
  // The GUI's views update the pipeline after an Apply; here nothing shows the manager.
  vtkSMSourceProxy::SafeDownCast(m.proxy())->UpdatePipeline();
  EXPECT_EQ(m.value("Path"), dir.path()) << "read back from the manager";
  EXPECT_TRUE(write->button()->isEnabled()) << "applied: the buttons come back";

  write->button()->click();
  EXPECT_TRUE(waitFor([&]() { return m.value("WriteProgress") == "1|100|Done!"; }, 60000)) << m.value("WriteProgress").toStdString();
  EXPECT_EQ(writeBar->bar()->format(), "Done!");
  EXPECT_EQ(m.value("Dirname"), "nyracase0");
  EXPECT_TRUE(QFile::exists(dir.filePath("nyracase0/case-files.txt")));
  EXPECT_FALSE(QFile::exists("nyracase0")) << "written below the working directory";
  QPlainTextEdit* library = logWindow->pages(m.manager).first;
  ASSERT_TRUE(library);
  EXPECT_TRUE(waitFor([&]() { return library->toPlainText().contains("Write case DONE!"); }, 10000))
    << library->toPlainText().right(500).toStdString();
  // The next polls carry no news: the bar keeps its text.
  caseDir->monitor()->update();
  EXPECT_EQ(m.value("WriteProgress"), "1|100|Done!");
}

// The Output path chooser opens its dialog at the field's path: the folder it names, the nearest
// folder of a path that is not there (yet), a relative path's from the working folder; the
// working folder only for an empty field. The folder picked reaches the field.
TEST(ManagerPanel, OutputPathChooserOpensAtTheFieldsPath)
{
  QTemporaryDir dir;
  QDir().mkpath(dir.filePath("cases/old"));
  QDir().mkpath(dir.filePath("picked"));
  Manager m;
  auto* widget = m.widgets<pqNYRAManagerCasePathPropertyWidget>().value(0);
  ASSERT_TRUE(widget);
  auto* chooser = widget->findChild<pqFileChooserWidget*>();
  auto* button = chooser ? chooser->findChild<QToolButton*>() : nullptr;
  QLineEdit* field = chooser ? chooser->findChild<QLineEdit*>() : nullptr;
  ASSERT_TRUE(button && field);
  const QString cwd = QDir::currentPath();
  const QString relative = QDir(cwd).relativeFilePath(dir.filePath("cases/old"));
  const struct
  {
    QString held, start;
  } cases[] = { { dir.filePath("cases/old"), dir.filePath("cases/old") },
    { dir.filePath("cases/new/deeper"), dir.filePath("cases") }, { relative + "/not-yet", dir.filePath("cases/old") },
    { QString(), cwd } };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.held.toStdString());
    field->setText(c.held);
    QString shown;
    bool opened = false;
    QTimer::singleShot(300, [&]() {
      auto* dialog = qobject_cast<pqFileDialog*>(QApplication::activeModalWidget());
      if (!dialog)
        return;
      opened = true;
      if (auto* parents = dialog->findChild<QComboBox*>("Parents"))
        shown = parents->currentText();
      dialog->reject();
    });
    button->click();
    waitFor([&]() { return opened; }, 5000);
    ASSERT_TRUE(opened);
    EXPECT_EQ(QDir::cleanPath(shown).toStdString(), QDir::cleanPath(c.start).toStdString());
    EXPECT_EQ(field->text().toStdString(), c.held.toStdString()) << "cancelled: the field keeps its text";
  }
  // A folder picked in the dialog reaches the field.
  field->setText(dir.filePath("cases"));
  QTimer::singleShot(300, [&]() {
    if (auto* dialog = qobject_cast<pqFileDialog*>(QApplication::activeModalWidget()))
      if (!dialog->selectFile(dir.filePath("picked")))
        dialog->reject();
  });
  button->click();
  EXPECT_TRUE(waitFor([&]() { return QDir::cleanPath(field->text()) == dir.filePath("picked"); }, 5000))
    << field->text().toStdString();
}

// A manager on a written case fills its mesh table without a job; a new directory name shows the
// state at the new location: bars cleared, that place's mesh statuses, no mesh of the old one shown.
TEST(ManagerPanel, StatusFollowsTheCaseLocation)
{
  QTemporaryDir dir;
  Manager m;
  auto* write = qobject_cast<pqNYRAManagerCommandPropertyWidget*>(m.widgetOf("WriteCase"));
  auto* caseDir = m.widgets<pqNYRAManagerCaseDirPropertyWidget>().value(0);
  auto* table = m.widgets<pqNYRAManagerComponentMeshesPropertyWidget>().value(0);
  ASSERT_TRUE(write && caseDir && table);
  vtkSMPropertyHelper(m.proxy(), "Path").Set(dir.path().toUtf8().constData());
  m.proxy()->UpdateVTKObjects();
  panel->apply();
  vtkSMSourceProxy::SafeDownCast(m.proxy())->UpdatePipeline();
  write->button()->click();
  ASSERT_TRUE(waitFor([&]() { return m.value("WriteProgress") == "1|100|Done!"; }, 60000))
    << m.value("WriteProgress").toStdString();
  ASSERT_EQ(m.value("Dirname"), "nyracase0");

  // A mesh of the first component made from this setup (its setup copy beside it), found by an
  // execution of the manager alone.
  const QString mesh = dir.filePath("nyracase0/meshFactory/component1/constant");
  QDir().mkpath(mesh + "/polyMesh");
  for (const char* name : { "boundary", "points", "faces", "owner", "neighbour" })
  {
    QFile file(mesh + "/polyMesh/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QFile::copy(dir.filePath("nyracase0/setup-nyra.nyra"), mesh + "/setup.nyra"));
  m.object()->Modified();
  vtkSMSourceProxy::SafeDownCast(m.proxy())->UpdatePipeline();
  caseDir->monitor()->update();
  ASSERT_EQ(table->model()->rowCount(), 4) << m.value("ComponentMeshes").toStdString();
  EXPECT_NE(table->model()->item(0, 0)->background().color(), QColor(255, 200, 200)) << "a mesh is there";
  EXPECT_EQ(table->model()->item(1, 0)->background().color(), QColor(255, 200, 200));
  // Shown as its toggle does (no execution reads it here); the toggle follows the manager.
  m.object()->ShowComponent(0);
  table->setMeshState(m.value("ComponentMeshes"));
  ASSERT_TRUE(table->button(0, 2));
  EXPECT_TRUE(table->button(0, 2)->isChecked());

  vtkSMPropertyHelper(m.proxy(), "Dirname").Set("other");
  m.proxy()->UpdateVTKObjects();
  panel->apply();
  vtkSMSourceProxy::SafeDownCast(m.proxy())->UpdatePipeline();
  caseDir->monitor()->update();
  EXPECT_EQ(m.value("WriteProgress"), "0|0|") << "the write of the old case is not shown";
  EXPECT_EQ(m.value("CalcProgress"), "0|0|");
  EXPECT_EQ(table->model()->item(0, 0)->background().color(), QColor(255, 200, 200)) << "no mesh there";
  EXPECT_FALSE(table->button(0, 2)->isChecked());
  EXPECT_STREQ(m.object()->GetShownMeshes(), "");
  auto* shown = vtkMultiBlockDataSet::SafeDownCast(m.object()->GetOutputDataObject(0));
  ASSERT_TRUE(shown);
  for (unsigned int b = 0; b < shown->GetNumberOfBlocks(); ++b)
    EXPECT_EQ(shown->GetBlock(b), nullptr) << b;
}

// Loading a setup in the source's setup-file widget applies that source only: a manager waiting
// below it stays pending, and the active chart view gets none of the source's ports.
TEST(SetupLoad, AppliesOnlyItsSourceAndLeavesChartsAlone)
{
  QTemporaryDir dir;
  copyTree(QFileInfo(NYRA_EXAMPLE).absolutePath(), dir.path());
  pqObjectBuilder* builder = pqApplicationCore::instance()->getObjectBuilder();
  pqPipelineSource* source = builder->createSource("sources", "NYRASource", server);
  ASSERT_TRUE(source);
  pqActiveObjects::instance().setActiveSource(source);
  QApplication::processEvents();
  // Applied, as the GUI's Apply leaves it.
  vtkSMSourceProxy::SafeDownCast(source->getProxy())->UpdatePipeline();
  source->setModifiedState(pqProxy::UNMODIFIED);
  pqPipelineSource* manager = builder->createFilter("filters", "NYRAManager", source);
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->modifiedState(), pqProxy::UNINITIALIZED);
  pqView* chart = builder->createView("XYChartView", server);
  ASSERT_TRUE(chart);
  pqActiveObjects::instance().setActiveView(chart);
  pqActiveObjects::instance().setActiveSource(source);
  QApplication::processEvents();
  pqNYRASourceSetupFilePropertyWidget* setupFile = nullptr;
  for (auto* w : panel->findChildren<pqNYRASourceSetupFilePropertyWidget*>())
    if (w->proxy() == source->getProxy())
      setupFile = w;
  ASSERT_TRUE(setupFile);
  setupFile->openFile(dir.filePath(QFileInfo(NYRA_EXAMPLE).fileName()));
  // The load runs from the event loop.
  waitFor([]() { return false; }, 3000);
  EXPECT_EQ(manager->modifiedState(), pqProxy::UNINITIALIZED) << "the manager still waits for its Apply";
  for (pqRepresentation* representation : chart->getRepresentations())
  {
    auto* data = qobject_cast<pqDataRepresentation*>(representation);
    EXPECT_FALSE(data && data->getInput() == source && data->isVisible())
      << "port " << data->getOutputPortFromInput()->getPortNumber() << " of the source in the chart";
  }
  builder->destroy(manager);
  builder->destroy(chart);
  builder->destroy(source);
  QApplication::processEvents();
}

// An afterWrite user script runs on the write job's thread in the embedded interpreter: the GUI
// thread, which holds Python's lock, lets it in while it waits for events, so "Write case" ends.
// Right after it the written setup matches the manager's (no "Incompatible setup!").
TEST(ManagerPanel, WriteCaseWithAnAfterWriteScript)
{
  QTemporaryDir dir;
  const QString marker = dir.filePath("hook ran");
  Manager m("userDefinedFunctions hook.py afterWrite",
    { { "hook.py", QString("open(r'''%1''', 'w').write('afterWrite')\n").arg(marker).toUtf8() } });
  auto* write = qobject_cast<pqNYRAManagerCommandPropertyWidget*>(m.widgetOf("WriteCase"));
  ASSERT_TRUE(write);
  vtkSMPropertyHelper(m.proxy(), "Path").Set(dir.filePath("cases").toUtf8().constData());
  QDir().mkpath(dir.filePath("cases"));
  m.proxy()->UpdateVTKObjects();
  panel->apply();
  vtkSMSourceProxy::SafeDownCast(m.proxy())->UpdatePipeline();
  ASSERT_TRUE(write->button()->isEnabled());

  MessageBoxes boxes;
  write->button()->click();
  // Bounded: a script waiting for the lock would stall the write for ever.
  EXPECT_TRUE(waitIdle([&]() { return m.value("WriteProgress") == "1|100|Done!"; }, 60000))
    << "stalled at " << m.value("WriteProgress").toStdString();
  EXPECT_TRUE(QFile::exists(marker)) << "the afterWrite script ran";
  EXPECT_TRUE(PyGILState_Check()) << "the GUI thread holds the lock again";
  vtkSMSourceProxy::SafeDownCast(m.proxy())->UpdatePipeline();
  ASSERT_TRUE(m.object());
  EXPECT_EQ(m.object()->writtenCaseSetupDiffers(), "");
  QApplication::processEvents();
  EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("\n").toStdString();
}

// "Run all" after the write: every bar reaches its end, the mesh table turns green, the log pages
// fill and the residual chart is styled while the calculation runs (needs an X server).
TEST(ManagerPanel, RunAllThroughTheMonitor)
{
  if (qgetenv("DISPLAY").isEmpty())
    GTEST_SKIP() << "the residual chart needs an X server (xvfb-run)";
  QTemporaryDir dir;
  Manager m;
  vtkSMPropertyHelper(m.proxy(), "Path").Set(dir.path().toUtf8().constData());
  m.proxy()->UpdateVTKObjects();
  vtkSMSourceProxy::SafeDownCast(m.proxy())->UpdatePipeline();
  pqObjectBuilder* builder = pqApplicationCore::instance()->getObjectBuilder();
  pqView* chart = builder->createView("XYChartView", server);
  ASSERT_TRUE(chart);
  builder->createDataRepresentation(m.manager->getOutputPort(3), chart);
  pqView* quantities = builder->createView("XYChartView", server);
  ASSERT_TRUE(quantities);
  builder->createDataRepresentation(m.manager->getOutputPort(2), quantities);
  for (pqView* view : { chart, quantities })
  {
    view->widget()->resize(600, 400);
    view->widget()->show();
  }

  auto* write = qobject_cast<pqNYRAManagerCommandPropertyWidget*>(m.widgetOf("WriteCase"));
  auto* run = qobject_cast<pqNYRAManagerCommandPropertyWidget*>(m.widgetOf("Allrun"));
  ASSERT_TRUE(write && run);
  panel->apply();
  vtkSMSourceProxy::SafeDownCast(m.proxy())->UpdatePipeline();
  write->button()->click();
  ASSERT_TRUE(waitFor([&]() { return m.value("WriteProgress") == "1|100|Done!"; })) << m.value("WriteProgress").toStdString();
  vtkSMSourceProxy::SafeDownCast(m.proxy())->UpdatePipeline();
  ASSERT_TRUE(run->button()->isEnabled());
  run->button()->click();
  bool styled = false;
  EXPECT_TRUE(waitFor([&]() {
    if (!styled && vtkSMPropertyHelper(chart->getProxy(), "LeftAxisLogScale").GetAsInt() == 1)
      styled = QString(vtkSMPropertyHelper(chart->getProxy(), "LeftAxisTitle").GetAsString()) == "residuals";
    return m.value("CalcProgress") == "1|100|Done!" || m.value("CalcProgress").startsWith("2|");
  }, 280000)) << m.value("CalcProgress").toStdString();
  EXPECT_EQ(m.value("CalcProgress"), "1|100|Done!");
  EXPECT_EQ(m.value("PointProgress"), "1|100|Done!");
  EXPECT_TRUE(styled) << "the residual chart: log scale, title residuals";
  // Both charts show the whole run once it has ended: up to the solver's last iteration.
  waitFor([]() { return false; }, 2500);
  pqDataRepresentation* residualCurves = representationOf(chart, m.manager->getOutputPort(3));
  pqDataRepresentation* quantityCurves = representationOf(quantities, m.manager->getOutputPort(2));
  const int solverEnd = lastSolverIteration(dir.filePath("nyracase0/logRun/all.log"));
  EXPECT_GE(solverEnd, 100) << "the solver's log";
  EXPECT_EQ(lastShownTime(residualCurves), solverEnd) << "the residual chart's last iteration";
  EXPECT_EQ(lastShownTime(quantityCurves), solverEnd) << "the monitored quantities' last iteration";
  EXPECT_EQ(unevenColumns(residualCurves), "");
  EXPECT_EQ(unevenColumns(quantityCurves), "");
  EXPECT_TRUE(saveView(chart, QDir::current().filePath("residuals-after-run.png")));
  EXPECT_TRUE(saveView(quantities, QDir::current().filePath("quantities-after-run.png")));
  // The mass flows end at the top of their chart, where the legend is: they show through it.
  EXPECT_GT(colouredPixels(quantities, 0.8, 0.03, 0.95, 0.35), 20) << "the curves' ends under the legend";
  QPair<QPlainTextEdit*, QPlainTextEdit*> pages = logWindow->pages(m.manager);
  ASSERT_TRUE(pages.first && pages.second);
  EXPECT_TRUE(waitFor([&]() { return pages.first->toPlainText().contains("Calculation DONE!"); }, 10000));
  EXPECT_FALSE(pages.second->toPlainText().isEmpty()) << "solver output";
  auto* table = m.widgets<pqNYRAManagerComponentMeshesPropertyWidget>().value(0);
  ASSERT_TRUE(table && table->model()->rowCount() == 4);
  for (int r = 0; r < 4; ++r)
    EXPECT_EQ(table->model()->item(r, 0)->background().color(), QColor(200, 255, 200)) << r;

  // "Show" of the first component puts its mesh on the "Mesh" port in the render view; the
  // second toggle takes it off again.
  pqView* render = builder->createView("RenderView", server);
  ASSERT_TRUE(render);
  render->widget()->resize(400, 300);
  render->widget()->show();
  pqDataRepresentation* mesh = builder->createDataRepresentation(m.manager->getOutputPort(0), render);
  ASSERT_TRUE(mesh);
  vtkSMPropertyHelper(mesh->getProxy(), "Visibility").Set(1);
  mesh->getProxy()->UpdateVTKObjects();
  // The camera looks far away from the case: the first Show brings it to the mesh.
  vtkSMPropertyHelper(render->getProxy(), "CameraPosition").Set(std::vector<double>{ 1000, 1000, 1010 }.data(), 3);
  vtkSMPropertyHelper(render->getProxy(), "CameraFocalPoint").Set(std::vector<double>{ 1000, 1000, 1000 }.data(), 3);
  render->getProxy()->UpdateVTKObjects();
  render->forceRender();
  const int emptyPixels = drawnPixels(render);
  QPushButton* show = table->button(0, 2);
  ASSERT_TRUE(show && show->isEnabled() && show->isCheckable());
  show->click();
  EXPECT_TRUE(show->isChecked());
  {
    render->getProxy()->UpdatePropertyInformation();
    double focal[3] = { 0, 0, 0 };
    vtkSMPropertyHelper(render->getProxy(), "CameraFocalPointInfo").Get(focal, 3);
    double bounds[6] = { 1, -1, 1, -1, 1, -1 };
    vtkSMSourceProxy::SafeDownCast(m.proxy())->GetDataInformation(0)->GetBounds(bounds);
    for (int i = 0; i < 3; ++i)
      EXPECT_TRUE(focal[i] >= bounds[2 * i] && focal[i] <= bounds[2 * i + 1])
        << "camera focal point " << focal[0] << " " << focal[1] << " " << focal[2] << " outside the mesh";
  }
  auto rendered = [&](bool withMesh) {
    return waitFor([&]() {
      render->forceRender();
      return (shownCells(mesh) > 0) == withMesh;
    }, 10000);
  };
  EXPECT_TRUE(rendered(true));
  EXPECT_TRUE(mesh->isVisible());
  EXPECT_GT(shownCells(mesh), 0) << "the component's mesh is on the port";
  const int meshPixels = drawnPixels(render);
  EXPECT_GT(meshPixels, emptyPixels + 100) << "the view draws the mesh";
  show = table->button(0, 2);
  ASSERT_TRUE(show);
  show->click();
  EXPECT_FALSE(show->isChecked());
  EXPECT_TRUE(rendered(false));
  EXPECT_EQ(shownCells(mesh), 0) << "taken off again";
  EXPECT_EQ(drawnPixels(render), emptyPixels);
  builder->destroy(render);

  // The report bar ends too (its own state), and the buttons are free again.
  EXPECT_TRUE(waitFor([&]() { return m.value("ReportProgress").startsWith("1|") || m.value("ReportProgress").startsWith("2|"); }, 120000))
    << m.value("ReportProgress").toStdString();

  // "Abort calculation" with no job, then the mesh table's button of the second component: its
  // meshing runs to the end and the row stays green.
  auto* abort = qobject_cast<pqNYRAManagerCommandPropertyWidget*>(m.widgetOf("AbortCalculation"));
  ASSERT_TRUE(abort && abort->button());
  ASSERT_TRUE(waitFor([&]() { return abort->button()->isEnabled() && table->button(1, 1) && table->button(1, 1)->isEnabled(); }, 30000));
  abort->button()->click();
  const int meshed = pages.first->toPlainText().count("Mesh DONE!");
  table->button(1, 1)->click();
  EXPECT_TRUE(waitFor([&]() { return pages.first->toPlainText().count("Mesh DONE!") > meshed; }, 180000))
    << pages.first->toPlainText().right(500).toStdString();
  EXPECT_TRUE(waitFor([&]() { return !m.object()->IsWorkerRunning(); }, 30000));
  EXPECT_TRUE(waitFor([&]() { return table->model()->item(1, 0)->background().color() == QColor(200, 255, 200); }, 10000));
  builder->destroy(quantities);
  builder->destroy(chart);
}

// The GUI thread holds Python's lock; the auto-start lets another thread take it while the event
// loop sleeps (a job's user script), and the GUI thread holds it again when it wakes.
TEST(ManagerAutostart, PythonRunsOnAnotherThreadWhileTheGuiIdles)
{
  ASSERT_TRUE(Py_IsInitialized());
  ASSERT_TRUE(PyGILState_Check());
  std::atomic<bool> ran{ false };
  std::thread script([&ran]() {
    PyGILState_STATE state = PyGILState_Ensure();
    PyRun_SimpleString("nyra_thread_value = 6 * 7");
    PyGILState_Release(state);
    ran = true;
  });
  QEventLoop loop;
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&]() {
    if (ran)
      loop.quit();
  });
  poll.start(20);
  loop.exec();
  EXPECT_TRUE(ran) << "the script waited for the idle GUI thread";
  if (!ran)
  {
    PyThreadState* saved = PyEval_SaveThread();
    script.join();
    PyEval_RestoreThread(saved);
  }
  else
  {
    script.join();
  }
  EXPECT_TRUE(PyGILState_Check()) << "the GUI thread holds the lock while it works";
}

int main(int argc, char** argv)
{
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  pqPVApplicationCore core(argc, argv);
  // As the GUI does: VTK's interpreter runs before any plug-in starts the case processor library.
  vtkPythonInterpreter::Initialize(1);
  server = builtinServer(core, { NYRA_SOURCE_PLUGIN, NYRA_MANAGER_PLUGIN, NYRA_COMPARE_PLUGIN });
  if (!server)
    return 1;
  window = new QMainWindow();
  logWindow = new pqNYRAManagerLogWindow(window);
  window->addDockWidget(Qt::BottomDockWidgetArea, logWindow);
  panel = new pqPropertiesPanel(window);
  panel->setObjectName("propertiesPanel");
  window->setCentralWidget(panel);
  window->resize(1200, 1400);
  window->show();
  QApplication::setActiveWindow(window);
  const int result = RUN_ALL_TESTS();
  delete window;
  return result;
}
