// Python's own header, not vtkPython.h, which turns PyGILState_Ensure off in this VTK build;
// it comes before Qt's.
#include <Python.h>

// The case manager as the user reaches it beside its panel: the "NYRA Manager" button of the
// Turbomachinery toolbar, and the HTML report view with its PDF export in the background ("Save
// as PDF" offers the report's name, the GUI keeps running while a 14-page report converts, the
// file is confirmed in the Output Messages, the page's "Created by" line reads in the PDF).
#include <gtest/gtest.h>

#include "HTMLView.h"
#include "pqWebPrint.h"
#include "QtTestSupport.h"

#include <pqActiveObjects.h>
#include <pqApplicationCore.h>
#include <pqFileDialog.h>
#include <pqObjectBuilder.h>
#include <pqPVApplicationCore.h>
#include <pqParaViewMenuBuilders.h>
#include <pqPipelineSource.h>
#include <pqPluginManager.h>
#include <pqProxyGroupMenuManager.h>
#include <pqProxySelection.h>
#include <pqServer.h>
#include <pqServerManagerModel.h>
#include <pqServerResource.h>
#include <vtkObjectFactory.h>
#include <vtkOutputWindow.h>
#include <vtkPythonInterpreter.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMSourceProxy.h>
#include <vtkSmartPointer.h>

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMovie>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QWebFrame>
#include <QWebView>

#include <functional>
#include <iostream>

namespace
{
using nyra::test::builtinServer;
using nyra::test::MessageBoxes;
using nyra::test::waitFor;
using nyra::test::writeFile;

pqServer* server = nullptr;

QString run(const QString& program, const QStringList& arguments)
{
  QProcess p;
  p.start(program, arguments);
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& pdf)
{
  const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(run("pdfinfo", { pdf }));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// What reaches the Output Messages as VTK text.
class Output : public vtkOutputWindow
{
public:
  static Output* New();
  vtkTypeMacro(Output, vtkOutputWindow);
  void DisplayText(const char* text) override { Texts << QString::fromUtf8(text); }
  QStringList Texts;
};
vtkStandardNewMacro(Output);

struct OutputCapture
{
  vtkSmartPointer<Output> output = vtkSmartPointer<Output>::New();
  vtkSmartPointer<vtkOutputWindow> previous = vtkOutputWindow::GetInstance();
  OutputCapture() { vtkOutputWindow::SetInstance(output); }
  ~OutputCapture() { vtkOutputWindow::SetInstance(previous); }
};

struct View
{
  HTMLView* view;
  View()
  {
    view = qobject_cast<HTMLView*>(pqApplicationCore::instance()->getObjectBuilder()->createView("HTMLView", server));
    if (view)
    {
      view->getWidget()->resize(900, 700);
      view->getWidget()->show();
    }
  }
  ~View()
  {
    if (view)
      pqApplicationCore::instance()->getObjectBuilder()->destroy(view);
  }
  QString text() const { return view->page()->page()->mainFrame()->toPlainText().trimmed(); }
  bool show(const QString& html)
  {
    view->setUrls({ { "Steady-state report (efficiency probe 1)", QUrl::fromLocalFile(html).toString() } });
    return waitFor([&]() { return view->page()->url().toLocalFile() == html && !text().isEmpty(); }, 30000);
  }
};

// A report page of 14 printed pages, each starting with its heading.
QString longReport(const QString& folder)
{
  QByteArray body;
  for (int p = 1; p <= 14; ++p)
    body += QString("<section style='%1'><h1>Section %2</h1><p>Efficiency and pressure rise of point %2.</p>"
                    "</section>")
              .arg(p < 14 ? "page-break-after: always" : "")
              .arg(p)
              .toUtf8();
  return writeFile(folder + "/report-steadystate-fan-efficiency1/fan.html",
    "<html><head><title>fan</title></head><body>" + body + "</body></html>");
}
}

TEST(ReportView, ShowsNoReportYetFromTheStart)
{
  View v;
  ASSERT_TRUE(v.view);
  EXPECT_TRUE(waitFor([&]() { return v.text() == "No report yet."; }, 10000)) << v.text().toStdString();
  EXPECT_EQ(v.view->selector()->count(), 0);
  // An emptied list shows it again.
  QTemporaryDir dir;
  ASSERT_TRUE(v.show(writeFile(dir.filePath("r.html"), "<html><body>A report</body></html>")));
  v.view->setUrls({});
  EXPECT_TRUE(waitFor([&]() { return v.text() == "No report yet."; }, 10000)) << v.text().toStdString();
}

// "Save as PDF" as the user clicks it: the dialog offers fan.pdf in the report's folder; the
// conversion runs while the GUI's timers keep firing, with both buttons disabled and the busy
// animation playing; a second request is refused; the written file is named in the Output
// Messages and has the page's 14 pages.
TEST(ReportView, SaveAsPdfInTheBackgroundOffersTheReportsName)
{
  QTemporaryDir dir;
  const QString html = longReport(dir.path());
  View v;
  ASSERT_TRUE(v.view);
  ASSERT_TRUE(v.show(html));
  EXPECT_EQ(HTMLView::offeredPDFName(html), "fan.pdf");

  // The user accepts the name the dialog offers.
  QString offered;
  QTimer accept;
  int tries = 0;
  QObject::connect(&accept, &QTimer::timeout, [&]() {
    pqFileDialog* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<pqFileDialog*>(w))
        if (d->isVisible())
          dialog = d;
    if (!dialog)
      return;
    auto* name = dialog->findChild<QLineEdit*>("EntityName");
    if (tries++ == 0)
      offered = name ? name->text() : QString();
    // As ParaView's own GUI tests play back a chosen file: the offered name in the dialog's folder.
    if (tries > 100 || !name || !dialog->selectFile(QFileInfo(html).absolutePath() + "/" + name->text()))
      dialog->reject(); // never hang on a dialog that does not take the name
  });
  accept.start(100);
  OutputCapture output;
  MessageBoxes boxes;
  // The GUI thread's timer: ticks while the conversion runs, and what the view shows meanwhile.
  QElapsedTimer clock;
  clock.start();
  qint64 last = -1, longestGap = 0;
  int ticks = 0;
  bool disabled = true, busy = true, seen = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&]() {
    if (!v.view->printer()->isRunning())
      return;
    const qint64 now = clock.elapsed();
    if (last >= 0)
      longestGap = std::max(longestGap, now - last);
    last = now;
    ++ticks;
    seen = true;
    disabled = disabled && !v.view->saveButton()->isEnabled() && !v.view->openButton()->isEnabled();
    if (ticks > 2)
      busy = busy && v.view->busyLabel()->isVisible() && v.view->busyAnimation()->state() == QMovie::Running;
    if (ticks == 3)
      v.view->openPDF(); // refused while the first one runs
  });
  timer.start(50);
  v.view->saveButton()->click();
  const QString pdf = QFileInfo(html).absolutePath() + "/fan.pdf";
  EXPECT_EQ(offered, "fan.pdf");
  EXPECT_TRUE(waitFor([&]() { return QFile::exists(pdf) && v.view->saveButton()->isEnabled(); }, 180000));
  timer.stop();
  EXPECT_TRUE(seen) << "the conversion ran after the click returned";
  EXPECT_GE(ticks, 3) << "the GUI's timer fired during the conversion";
  EXPECT_LT(longestGap, 2000) << "the GUI thread was never blocked long";
  EXPECT_TRUE(disabled) << "both buttons disabled while converting";
  EXPECT_TRUE(busy) << "the busy animation played";
  EXPECT_FALSE(v.view->busyLabel()->isVisible());
  EXPECT_NE(v.view->busyAnimation()->frameCount(), 0) << "the animation's picture exists";
  EXPECT_EQ(pdfPages(pdf), 14);
  EXPECT_TRUE(output.output->Texts.join("").contains("The report was saved as PDF: " + pdf))
    << output.output->Texts.join("|").toStdString();
  EXPECT_TRUE(waitFor([&]() { return !boxes.texts.isEmpty(); }, 5000));
  EXPECT_EQ(boxes.texts, QStringList({ "Open as PDF: Conversion process already in progress!" }));
  EXPECT_FALSE(QFile::exists(pdf + ".part"));
}

// "Open as PDF" where no viewer can be started (PATH holds the converter alone): the PDF is
// written beside the report, and the user is told where it lies and that nothing opened it.
TEST(ReportView, OpenAsPdfWithoutAViewerSaysSo)
{
  QTemporaryDir dir;
  QTemporaryDir bin;
  const QString converter = QStandardPaths::findExecutable("chromium");
  ASSERT_FALSE(converter.isEmpty());
  ASSERT_TRUE(QFile::link(converter, bin.filePath("chromium")));
  const QString html = writeFile(dir.path() + "/report-steadystate-fan-efficiency1/fan.html",
    "<html><head><title>fan</title></head><body><h1>Fan</h1><p>Efficiency 0.5</p></body></html>");
  View v;
  ASSERT_TRUE(v.view);
  ASSERT_TRUE(v.show(html));
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", bin.path().toUtf8());
  OutputCapture output;
  MessageBoxes boxes;
  v.view->openButton()->click();
  const QString pdf = QFileInfo(html).absolutePath() + "/fan.pdf";
  const bool ended = waitFor([&]() { return !boxes.texts.isEmpty(); }, 180000);
  qputenv("PATH", path);
  ASSERT_TRUE(ended) << output.output->Texts.join("|").toStdString();
  EXPECT_TRUE(QFile::exists(pdf));
  const QString said = "The report was saved as PDF: " + pdf + "\nNo PDF viewer could be started to open it.";
  EXPECT_EQ(boxes.texts, QStringList({ "Open as PDF: " + said }));
  EXPECT_TRUE(output.output->Texts.join("").contains(said)) << output.output->Texts.join("|").toStdString();
}

// The report page as the case processor writes it, turned into a PDF: the "Created by NYRA®"
// line is drawn dark on the page's light ground.
TEST(ReportView, CreatedByLineIsReadableInThePdf)
{
  QTemporaryDir dir;
  const QString folder = dir.filePath("report-steadystate-fan-efficiency1");
  const QString assets = QString(DUVANE_SOURCE_DIR) + "/duvane/report/assets";
  QDir().mkpath(folder);
  const QString html = folder + "/fan.html";
  QProcess xslt;
  xslt.start("xsltproc", { "-o", html, assets + "/data/report-stylesheet-single.xsl",
                            QString(DUVANE_SOURCE_DIR) + "/duvane/report/tests/fixtures/golden/fan-report-data.xml" });
  ASSERT_TRUE(xslt.waitForFinished(60000) && xslt.exitCode() == 0) << xslt.readAllStandardError().toStdString();
  ASSERT_EQ(run("cp", { "-r", assets + "/assets", assets + "/images", folder }), "");
  View v;
  ASSERT_TRUE(v.view);
  ASSERT_TRUE(v.show(html));
  const QString pdf = dir.filePath("fan.pdf");
  ASSERT_TRUE(v.view->exportPDF(pdf, false, "Save as PDF"));

  // Where pdftotext places "NYRA" on page 1 (points), and the ink there at 100 dpi.
  const QString boxes = run("pdftotext", { "-f", "1", "-l", "1", "-bbox", pdf, "-" });
  const QRegularExpressionMatch word = QRegularExpression(
    "xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">NYRA").match(boxes);
  ASSERT_TRUE(word.hasMatch()) << boxes.toStdString();
  EXPECT_TRUE(boxes.contains(">Created<"));
  run("pdftoppm", { "-r", "100", "-f", "1", "-l", "1", "-png", pdf, dir.filePath("page") });
  QImage page(dir.filePath("page-01.png"));
  if (page.isNull())
    page = QImage(dir.filePath("page-1.png"));
  ASSERT_FALSE(page.isNull());
  const double scale = 100.0 / 72.0;
  int dark = 0;
  for (int y = int(word.captured(2).toDouble() * scale); y <= int(word.captured(4).toDouble() * scale); ++y)
    for (int x = int(word.captured(1).toDouble() * scale); x <= int(word.captured(3).toDouble() * scale); ++x)
    {
      const QColor c = page.pixelColor(x, y);
      dark += std::max({ c.red(), c.green(), c.blue() }) < 110;
    }
  EXPECT_GT(dark, 20) << "NYRA drawn in a dark colour";
}

// The manager's button on the Turbomachinery toolbar, as ParaView's filters menu builds it.
TEST(ManagerToolbar, TheTurbomachineryToolbarHoldsTheManager)
{
  QMainWindow window;
  QMenu menu("&Filters", &window);
  pqParaViewMenuBuilders::buildFiltersMenu(menu, &window);
  if (auto* manager = menu.findChild<pqProxyGroupMenuManager*>())
    manager->lookForNewDefinitions();
  window.show();
  QApplication::processEvents();
  QToolBar* toolbar = nullptr;
  for (QToolBar* bar : window.findChildren<QToolBar*>())
    if (bar->windowTitle().remove('&') == "Turbomachinery")
      toolbar = bar;
  ASSERT_TRUE(toolbar) << "a Turbomachinery toolbar";
  QAction* button = nullptr;
  QStringList names;
  for (QAction* action : toolbar->actions())
  {
    names << action->text();
    if (action->text().remove('&') == "NYRA Manager")
      button = action;
  }
  ASSERT_TRUE(button) << names.join(", ").toStdString();
  EXPECT_FALSE(button->icon().isNull());

  // The button is the filters menu's own entry for the manager proxy (its enabled state follows
  // the active source, as for the category's other filters).
  EXPECT_TRUE(button->data().toStringList().contains("NYRAManager")) << button->data().toString().toStdString();
  bool inMenu = false;
  for (QMenu* category : menu.findChildren<QMenu*>())
    if (category->title().remove('&') == "Turbomachinery")
      inMenu = category->actions().contains(button);
  EXPECT_TRUE(inMenu) << "also in the Filters menu";
}

int main(int argc, char** argv)
{
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  pqPVApplicationCore core(argc, argv);
  vtkPythonInterpreter::Initialize(1);
  server = builtinServer(core, { NYRA_SOURCE_PLUGIN, NYRA_MANAGER_PLUGIN });
  if (!server)
    return 1;
  return RUN_ALL_TESTS();
}
