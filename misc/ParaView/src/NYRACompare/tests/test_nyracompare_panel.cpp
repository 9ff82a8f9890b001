// The comparison's panel and the case manager's client classes it uses, driven offscreen in a
// ParaView application core with a built-in server: the progress bar, the report list and its
// polling, the "NYRA Output" pages, a real merge shown in the HTML report view, and PDF export.
#include <gtest/gtest.h>

#include "HTMLView.h"
#include "pqNYRACompareFileListPropertyWidget.h"
#include "pqNYRAManagerLogWindow.h"
#include "pqNYRAManagerProgressPropertyWidget.h"
#include "pqNYRAManagerServerCalls.h"
#include "pqWebPrint.h"
#include "QtTestSupport.h"
#include "vtkNYRACompare.h"

#include <pqActiveObjects.h>
#include <pqDataRepresentation.h>
#include <vtkSMViewProxy.h>
#include <pqApplicationCore.h>
#include <pqObjectBuilder.h>
#include <pqPVApplicationCore.h>
#include <pqPipelineSource.h>
#include <pqPluginManager.h>
#include <pqProxyWidget.h>
#include <pqServer.h>
#include <pqServerResource.h>
#include <vtkPythonInterpreter.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMSourceProxy.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QWebFrame>
#include <QWebView>

#include <functional>

namespace
{
using nyra::test::builtinServer;
using nyra::test::MessageBoxes;
using nyra::test::waitFor;
using nyra::test::writeFile;

// Filled by main before the tests run and shared by all of them. The tests use them without a null
// check.
pqServer* server = nullptr;
QMainWindow* window = nullptr;
pqNYRAManagerLogWindow* logWindow = nullptr;

// One comparison source together with its property panel, for the length of a test. The two child
// widgets are looked up in the panel, and tests check those they need, since findChild returns
// null when a widget was not built.
struct Panel
{
  pqPipelineSource* source;
  pqProxyWidget* widget;
  pqNYRACompareFileListPropertyWidget* files;
  pqNYRAManagerProgressPropertyWidget* progress;
  vtkNYRACompare* object;

  Panel()
  {
    // A closed message box leaves the offscreen platform without an active window.
    QApplication::setActiveWindow(window);
    // The source comes first because the panel is built from its proxy.
    source = pqApplicationCore::instance()->getObjectBuilder()->createSource("sources", "NYRACompare", server);
    widget = new pqProxyWidget(source->getProxy(), window);
    files = widget->findChild<pqNYRACompareFileListPropertyWidget*>();
    progress = widget->findChild<pqNYRAManagerProgressPropertyWidget*>();
    // With the built-in server the client-side object is the one doing the work, so tests can set
    // its state directly.
    object = vtkNYRACompare::SafeDownCast(source->getProxy()->GetClientSideObject());
  }
  ~Panel()
  {
    // The panel goes before the source, since its file list polls the proxy from a timer through
    // plain pointers. A test may do both steps itself and set the pointers to null; then nothing
    // is left to do here.
    delete widget;
    if (source)
    {
      pqApplicationCore::instance()->getObjectBuilder()->destroy(source);
    }
  }
  // The raw text that the file list writes for the progress bar, such as "0|42|Merging reports...
  // 42%".
  QString merge() const { return vtkSMPropertyHelper(source->getProxy(), "MergeProgress").GetAsString(); }
};

// A finished report of one case, as the report writer leaves it.
QString makeReport(const QString& folder, const QString& caseName)
{
  // Both reports start from the same stored data and differ in the case name, which is replaced in
  // the XML.
  QFile golden(QString(NYRA_GOLDEN) + "/fan-report-data.xml");
  golden.open(QIODevice::ReadOnly);
  QByteArray data = golden.readAll();
  data.replace("<caseName>fan</caseName>", ("<caseName>" + caseName + "</caseName>").toUtf8());
  writeFile(folder + "/data/report-data.xml", data);
  // Two tables of 3 rows and 60 columns. A cell holds row * column * table, so the last cell of
  // table 2 is 3 * 60 * 2 = 360 and the two tables differ in every cell.
  for (int s = 1; s <= 2; ++s)
  {
    QByteArray table;
    for (int r = 1; r <= 3; ++r)
    {
      QStringList row;
      for (int c = 1; c <= 60; ++c)
        row << QString::number(r * c * s);
      table += row.join(", ").toUtf8() + "\n";
    }
    writeFile(folder + QString("/data/efficiency/%1/efficiency-final.csv").arg(s), table);
  }
  writeFile(folder + "/images/screenshot.png", "png");
  return writeFile(folder + "/" + caseName + ".html", "<html><body>" + caseName.toUtf8() + "</body></html>");
}

// Runs the external pdftotext with "-" as its target, which sends the text to standard output. If
// the program cannot be started the result is empty, and the callers' checks for text fail.
QString pdfText(const QString& pdf)
{
  QProcess p;
  p.start("pdftotext", { pdf, "-" });
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}
}

TEST(ProgressBar, ShowsTheValueOfItsProperty)
{
  Panel panel;
  ASSERT_TRUE(panel.progress);
  QProgressBar* bar = panel.progress->bar();
  // The colour is taken before any state is set, and must not be red, or the later checks could
  // not tell the failed state from the normal one.
  const QColor initial = bar->palette().color(QPalette::Active, QPalette::Highlight);
  ASSERT_NE(initial, QColor(Qt::red));
  EXPECT_EQ(pqNYRAManagerProgressPropertyWidget::Format(1, 100, "Done!"), "1|100|Done!");

  // Only the property is written; the bar has to follow through the property link while events are
  // processed.
  auto set = [&](const char* value) {
    vtkSMPropertyHelper(panel.source->getProxy(), "MergeProgress").Set(value);
    QApplication::processEvents();
  };
  set("2|40|Aborting...");
  EXPECT_EQ(bar->format(), "Aborting...");
  EXPECT_EQ(bar->value(), 40);
  EXPECT_EQ(bar->palette().color(QPalette::Active, QPalette::Highlight), QColor(Qt::red));
  set("0|0|");
  EXPECT_EQ(bar->format(), "");
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(bar->palette().color(QPalette::Active, QPalette::Highlight), initial);
  set("0|50|a|b");
  // The text is split at "|", so the fourth field "b" is dropped rather than joined to the label.
  EXPECT_EQ(bar->format(), "a");
  EXPECT_EQ(bar->value(), 50);
  set("1|100|Done!");
  EXPECT_EQ(bar->format(), "Done!");
  EXPECT_EQ(bar->palette().color(QPalette::Active, QPalette::Highlight), initial);
  // The widget's own getter stays empty even while the bar shows a finished state.
  EXPECT_TRUE(panel.progress->getProgress().isEmpty());
}

TEST(ReportList, RowsAndTheJoinedText)
{
  Panel panel;
  ASSERT_TRUE(panel.files);
  pqNYRACompareFileListPropertyWidget* w = panel.files;
  QStringList emitted;
  // Records each emitted text, so that the last one can be compared with what the table holds.
  QObject::connect(w, &pqNYRACompareFileListPropertyWidget::filesChanged, [&](const QString& t) { emitted << t; });

  w->setFiles("a.html;b.html;c.html");
  EXPECT_EQ(w->model()->rowCount(), 3);
  EXPECT_EQ(w->getFiles(), "a.html;b.html;c.html");
  // Growing to four rows and then shrinking to two covers both loops of setFiles.
  w->setFiles("1;2;3;4");
  w->setFiles("x.html;y.html");
  EXPECT_EQ(w->model()->rowCount(), 2);
  EXPECT_EQ(w->getFiles(), "x.html;y.html");
  w->setFiles("");
  // Splitting an empty string with empty parts kept yields one part, hence one empty row and not
  // zero.
  EXPECT_EQ(w->model()->rowCount(), 1);
  EXPECT_EQ(w->getFiles(), "");
  EXPECT_EQ(emitted.last(), "");

  // Remove takes the first of two selected rows only; clear empties the list.
  w->setFiles("a;b;c");
  // Rows 1 and 2, "b" and "c", are selected; after the removal only "b" may be missing.
  w->table()->selectRow(1);
  w->table()->selectionModel()->select(
    w->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  w->remFile();
  EXPECT_EQ(w->getFiles(), "a;c");
  w->table()->clearSelection();
  w->remFile();
  EXPECT_EQ(w->getFiles(), "a;c") << "remove without a selection does nothing";
  w->appendFile("d.html");
  EXPECT_EQ(w->getFiles(), "a;c;d.html");

  // The panel applies the joined text to the source.
  panel.widget->apply();
  EXPECT_STREQ(vtkSMPropertyHelper(panel.source->getProxy(), "InputPaths").GetAsString(), "a;c;d.html");
  // Clearing leaves no row at all, while setFiles with an empty string leaves one; the joined text
  // is empty in both cases.
  w->delFile();
  EXPECT_EQ(w->model()->rowCount(), 0);
  EXPECT_EQ(w->getFiles(), "");
}

TEST(ReportList, MergeProgressAndMessagesReachTheBarAndTheLog)
{
  Panel panel;
  ASSERT_TRUE(panel.files && panel.object);
  // With the timer stopped, only the explicit calls below poll, so no tick can take a message or a
  // progress pair in between.
  panel.files->timer()->stop();
  QPlainTextEdit* page = logWindow->pages(panel.source).first;
  ASSERT_TRUE(page);

  // 3 * 100 / 7 is 42 in integer arithmetic, which the expected text shows.
  panel.object->SetMergeProgress(3, 7);
  panel.files->syncWithServer();
  EXPECT_EQ(panel.merge(), "0|42|Merging reports... 42%");
  EXPECT_EQ(panel.progress->bar()->format(), "Merging reports... 42%");
  // The same pair again changes nothing.
  vtkSMPropertyHelper(panel.source->getProxy(), "MergeProgress").Set("marker");
  // The pair is still 3, 7, so the sync returns before it writes and the marker survives.
  panel.files->syncWithServer();
  EXPECT_EQ(panel.merge(), "marker");
  // With a total of 0 the first number is a result and not a count: -1 means failure.
  panel.object->SetMergeProgress(-1, 0);
  panel.files->syncWithServer();
  EXPECT_EQ(panel.merge(), "2|100|Failed!");

  // The levels are sent as 3, 2 and 1 and have to come out in that order, in red, dark yellow and
  // the normal text colour.
  panel.object->AddDuvaneLogLine(3, "broken");
  panel.object->AddDuvaneLogLine(2, "careful");
  panel.object->AddDuvaneLogLine(1, "plain");
  // An empty message still adds a line: it is the newline at the end of the expected page text.
  panel.object->AddDuvaneLogLine(5, "");
  panel.files->syncWithServer();
  // A single sync has to fetch all four messages, not one per tick.
  EXPECT_EQ(panel.object->GetDUVALogLineCount(), 0);
  EXPECT_EQ(page->toPlainText(), "broken\ncareful\nplain\n");
  const QColor text = QApplication::palette().color(QPalette::Text);
  // Three colours for four messages: the empty last line has no fragment to read a colour from.
  const QColor expected[] = { QColor(Qt::red), QColor(Qt::darkYellow), text };
  QTextBlock block = page->document()->firstBlock();
  for (const QColor& colour : expected)
  {
    ASSERT_TRUE(block.isValid());
    // The colour is read from the first fragment of the block, as each message is one run of text.
    const QTextCharFormat format = block.begin().fragment().charFormat();
    EXPECT_EQ(format.foreground().color(), colour) << block.text().toStdString();
    block = block.next();
  }
}

TEST(LogWindow, PagesPerSourceSelectionCleanAndSave)
{
  Panel first, second;
  // Each source has a pair of pages: the first takes the library's messages, the second the
  // solver's output.
  const auto one = logWindow->pages(first.source), two = logWindow->pages(second.source);
  ASSERT_TRUE(one.first && two.first);
  QComboBox* sources = logWindow->sourceSelector();
  ASSERT_EQ(sources->count(), 2);

  logWindow->duvaLogUpdate(second.source, 1, "library line");
  logWindow->foamLogUpdate(second.source, "solver line 1\nsolver line 2");
  // A line without a source must reach no page; the text of the second source's first page,
  // checked further down, shows that it did not.
  logWindow->duvaLogUpdate(nullptr, 1, "dropped");

  // Index 1 in both selectors means the second source and its solver page, so exactly one of the
  // four pages may be visible.
  sources->setCurrentIndex(1);
  logWindow->streamSelector()->setCurrentIndex(1);
  EXPECT_TRUE(two.second->isVisibleTo(logWindow));
  EXPECT_FALSE(two.first->isVisibleTo(logWindow));
  EXPECT_FALSE(one.first->isVisibleTo(logWindow));
  EXPECT_FALSE(one.second->isVisibleTo(logWindow));

  QTemporaryDir dir;
  const QString saved = dir.filePath("log.txt");
  EXPECT_TRUE(logWindow->saveShownPage(saved));
  QFile f(saved);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()), "solver line 1\nsolver line 2");
  {
    MessageBoxes boxes;
    // The folder "missing" does not exist, so the file cannot be opened. The call reports this by
    // its result, while the text of the box is waited for in the event loop.
    EXPECT_FALSE(logWindow->saveShownPage(dir.filePath("missing/log.txt")));
    EXPECT_TRUE(waitFor([&]() { return !boxes.texts.isEmpty(); }, 5000));
    ASSERT_FALSE(boxes.texts.isEmpty());
    EXPECT_TRUE(boxes.texts.first().contains("missing/log.txt")) << boxes.texts.first().toStdString();
  }

  // Clean empties only the page on display.
  logWindow->cleanLogText();
  EXPECT_TRUE(two.second->toPlainText().isEmpty());
  EXPECT_EQ(two.first->toPlainText(), "library line");

  // Removing the selected source selects the first remaining known source.
  Panel third;
  ASSERT_EQ(sources->count(), 3);
  sources->setCurrentIndex(2);
  // The third panel is taken down by hand so that the effect on the selector can be seen while the
  // other two live. Setting both pointers to null keeps the destructor from deleting them again.
  delete third.widget;
  third.widget = nullptr;
  pqApplicationCore::instance()->getObjectBuilder()->destroy(third.source);
  third.source = nullptr;
  ASSERT_EQ(sources->count(), 2);
  // The selector keeps the source's pointer as item data, so the check does not depend on the
  // displayed names.
  EXPECT_EQ(sources->currentData().value<void*>(), static_cast<void*>(first.source));
}

TEST(Merge, TwoReportsEndInTheViewAndAsPDF)
{
  QTemporaryDir dir;
  // Each report sits in its own case folder, with a folder name, a file name and a case name that
  // differ from the other's.
  const QString one = makeReport(dir.filePath("cases/fan/report-steadystate-fan-efficiency1"), "fan");
  const QString two = makeReport(dir.filePath("cases/duct/report-steadystate-duct-efficiency1"), "duct");
  const QString out = dir.filePath("compared");

  Panel panel;
  ASSERT_TRUE(logWindow->pages(panel.source).first) << "the source has pages in the log window";
  panel.files->setFiles(one + ";" + two);
  vtkSMPropertyHelper(panel.source->getProxy(), "OutputPath").Set(out.toUtf8().constData());
  panel.widget->apply();
  panel.source->getProxy()->UpdateVTKObjects();
  // The update runs the source. The file list's timer is left running in this test, as it has to
  // bring progress and messages to the panel by itself.
  vtkSMSourceProxy::SafeDownCast(panel.source->getProxy())->UpdatePipeline();

  pqObjectBuilder* builder = pqApplicationCore::instance()->getObjectBuilder();
  auto* view = qobject_cast<HTMLView*>(builder->createView("HTMLView", server));
  ASSERT_TRUE(view);
  view->getWidget()->resize(900, 700);
  // The source needs a visible representation in an HTML view, because updateReport looks for just
  // that when the merge has succeeded.
  pqDataRepresentation* shown = builder->createDataRepresentation(panel.source->getOutputPort(0), view);
  ASSERT_TRUE(shown);
  view->forceRender();
  QApplication::processEvents();

  ASSERT_EQ(view->selector()->count(), 1);
  EXPECT_EQ(view->selector()->itemText(0), "Merged report");
  // The address is already set from the output path, whether or not the page has been written by
  // then.
  EXPECT_EQ(view->urls()[0].second, "file://" + out + "/merged-report.html");

  EXPECT_TRUE(waitFor([&]() { return panel.progress->bar()->format() == "Done!"; })) << panel.merge().toStdString();
  EXPECT_TRUE(QFile::exists(out + "/merged-report.html"));
  EXPECT_TRUE(waitFor([&]() { return logWindow->pages(panel.source).first->toPlainText().contains("DONE!"); }, 5000))
    << (logWindow->pages(panel.source).first ? logWindow->pages(panel.source).first->toPlainText().right(300).toStdString() : "no page");
  // The success reloaded the page, which now exists.
  EXPECT_TRUE(waitFor([&]() { return view->page()->url().toLocalFile() == out + "/merged-report.html" &&
                                 !view->page()->page()->mainFrame()->toPlainText().isEmpty(); }, 20000));

  // The page beside the report as PDF, read back.
  const QString pdf = pqWebPrint::pdfBeside(out + "/merged-report.html");
  EXPECT_EQ(pdf, out + "/merged-report.pdf");
  // The export has to be finished when the call returns, as the next line reads the file.
  EXPECT_TRUE(view->exportPDF(pdf, false, "Open as PDF"));
  EXPECT_FALSE(pdfText(pdf).trimmed().isEmpty());
  builder->destroy(view);
}

// A merge the library refuses, applied from the panel: its errors reach "NYRA Output" whole (also a
// page name with a "|"), the bar fails, and no output folder is made.
TEST(Merge, ARefusedMergeMakesNoFolder)
{
  QTemporaryDir dir;
  const QString one = makeReport(dir.filePath("cases/fan/report-steadystate-fan-efficiency1"), "fan");
  // The folder is never made, so the page is missing. The "|" in its name is also the separator of
  // the progress text, so a message cut at that character would show up here.
  const QString missing = dir.filePath("cases/a|b/gone.html");
  const QString out = dir.filePath("refused");

  Panel panel;
  QPlainTextEdit* page = logWindow->pages(panel.source).first;
  ASSERT_TRUE(page);
  panel.files->setFiles(one + ";" + missing);
  vtkSMPropertyHelper(panel.source->getProxy(), "OutputPath").Set(out.toUtf8().constData());
  panel.widget->apply();
  panel.source->getProxy()->UpdateVTKObjects();
  vtkSMSourceProxy::SafeDownCast(panel.source->getProxy())->UpdatePipeline();

  EXPECT_TRUE(waitFor([&]() { return panel.progress->bar()->format() == "Failed!"; })) << panel.merge().toStdString();
  const QString refusal = "The report page \"" + missing + "\" does not exist.";
  // The closing message is waited for first, so that the refusal can then be looked for in the
  // page.
  EXPECT_TRUE(waitFor([&]() { return page->toPlainText().contains("No report merged."); }, 5000))
    << page->toPlainText().right(300).toStdString();
  // Splitting into lines demands that the refusal is a whole line of its own, with nothing cut off
  // or added.
  EXPECT_TRUE(page->toPlainText().split('\n').contains(refusal)) << page->toPlainText().right(300).toStdString();
  EXPECT_FALSE(QFileInfo::exists(out));
}

TEST(HTMLViewPage, SelectorPdfAndRefusals)
{
  QTemporaryDir dir;
  // The paragraph is empty until the script fills it, so its text in the page or in a PDF proves
  // that the script ran.
  const QString page = writeFile(dir.filePath("pages.html/report.html"),
    "<html><head><title>Test report title</title><style>h1{color:#246}</style></head><body>"
    "<h1 id='t'>Test report title</h1><svg width='60' height='20'><rect width='60' height='20' fill='red'/></svg>"
    "<p id='js'></p><script>document.getElementById('js').textContent='written by script';</script>"
    "</body></html>");
  pqObjectBuilder* builder = pqApplicationCore::instance()->getObjectBuilder();
  auto* view = qobject_cast<HTMLView*>(builder->createView("HTMLView", server));
  ASSERT_TRUE(view);
  view->getWidget()->resize(900, 700);

  {
    MessageBoxes boxes;
    // No address has been set yet, so both slots refuse, with one box each and in the order of the
    // calls.
    view->openPDF();
    view->savePDF();
    EXPECT_TRUE(waitFor([&]() { return boxes.texts.size() == 2; }, 5000));
    EXPECT_EQ(boxes.texts, QStringList({ "Open as PDF: No report selected!", "Save as PDF: No report selected!" }));
  }

  // The second entry names a file that does not exist; it serves further down for the note shown
  // in place of a page.
  view->setUrls({ { "Test", QUrl::fromLocalFile(page).toString() }, { "Other", "file:///none.html" } });
  EXPECT_EQ(view->selector()->count(), 2);
  EXPECT_TRUE(waitFor([&]() {
    return view->page()->page()->mainFrame()->toPlainText().contains("written by script");
  }, 20000)) << "JavaScript ran";

  // A folder named *.html changes with the file name.
  const QString pdf = pqWebPrint::pdfBeside(page);
  EXPECT_EQ(pdf, dir.filePath("pages.pdf/report.pdf"));
  // The changed folder has to be created first: an export into a folder that does not exist fails,
  // as shown below.
  QDir().mkpath(dir.filePath("pages.pdf"));
  EXPECT_TRUE(view->exportPDF(pdf, false, "Open as PDF"));
  EXPECT_TRUE(pdfText(pdf).contains("Test report title")) << pdfText(pdf).toStdString();

  const QString chosen = dir.filePath("chosen.pdf");
  EXPECT_TRUE(view->exportPDF(chosen, false, "Save as PDF"));
  EXPECT_TRUE(pdfText(chosen).contains("written by script"));

  // "Save as PDF" with a chosen path writes it without a dialog (only an empty path asks).
  const QString saved = dir.filePath("saved by slot.pdf");
  view->savePDF(saved);
  // The slot gives no result to check, so the test waits for the file to appear.
  EXPECT_TRUE(waitFor([&]() { return QFile::exists(saved); }, 20000));
  EXPECT_TRUE(pdfText(saved).contains("Test report title")) << pdfText(saved).toStdString();
  EXPECT_TRUE(view->saveButton()->isEnabled()) << "the button is free again";

  // A PDF that cannot be written: a warning naming it, no file.
  {
    MessageBoxes boxes;
    const QString bad = dir.filePath("no/such/folder/x.pdf");
    EXPECT_FALSE(view->exportPDF(bad, false, "Save as PDF"));
    EXPECT_TRUE(waitFor([&]() { return !boxes.texts.isEmpty(); }, 5000));
    ASSERT_FALSE(boxes.texts.isEmpty());
    EXPECT_TRUE(boxes.texts.first().contains(bad)) << boxes.texts.first().toStdString();
    EXPECT_FALSE(QFile::exists(bad));
  }

  // The same list does nothing, with force it reloads once; a shorter one selects entry 0; an
  // empty one clears the selector.
  view->selector()->setCurrentIndex(1);
  // A page not written yet: a short note, no error page.
  EXPECT_TRUE(waitFor([&]() {
    return view->page()->page()->mainFrame()->toPlainText().trimmed() == "No report yet.";
  }, 5000)) << view->page()->page()->mainFrame()->toPlainText().toStdString();
  // Counting starts after the note has been shown, so that only loads caused by the calls below
  // are counted.
  int loads = 0;
  QObject::connect(view->page(), &QWebView::loadStarted, [&loads]() { ++loads; });
  const std::vector<std::pair<QString, QString>> same = { { "Test", QUrl::fromLocalFile(page).toString() },
    { "Other", "file:///none.html" } };
  view->setUrls(same);
  // Gives an unwanted reload the chance to start before the counter is compared with 0.
  QApplication::processEvents();
  EXPECT_EQ(view->selector()->currentIndex(), 1);
  EXPECT_EQ(loads, 0);
  view->setUrls(same, true);
  // The result of the wait is not used: a load that never starts leaves the counter at 0 and fails
  // the next check.
  waitFor([&]() { return loads > 0; }, 5000);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(view->selector()->currentIndex(), 1);
  // Entry 1 was selected and is gone from the new list, so the selection has to fall back to 0.
  view->setUrls({ { "Test", QUrl::fromLocalFile(page).toString() } });
  EXPECT_EQ(view->selector()->currentIndex(), 0);
  view->setUrls({});
  EXPECT_EQ(view->selector()->count(), 0);
  builder->destroy(view);
}

TEST(ServerCalls, CommandAndStringGetter)
{
  Panel panel;
  // The letters outside ASCII show whether the text survives the way through the property as
  // UTF-8.
  panel.object->AddDuvaneLogLine(4, "Durchfluß m³/s");
  ExecuteServerCommand(panel.source->getProxy(), "PrepareNextDUVALogLine");
  // The property holds the text with the level directly behind it, so level 4 turns "m³/s" into
  // "m³/s4".
  EXPECT_EQ(GetServerStringProperty(panel.source->getProxy(), "NextDUVALogLine"), QString("Durchfluß m³/s4"));
  // Arguments after the command's name are passed on to the method; they are read back from the
  // object itself.
  ExecuteServerCommand(panel.source->getProxy(), "SetMergeProgress", 2, 9);
  int a = 0, b = 0;
  panel.object->GetMergeProgress(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 9);
  // A path that was never set reads as an empty string.
  EXPECT_EQ(GetServerStringProperty(panel.source->getProxy(), "OutputPath"), QString());
}

// Builds the surroundings the tests share, in a fixed order: the Qt application, the ParaView
// core, the server with its plug-ins, then the windows.
int main(int argc, char** argv)
{
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  pqPVApplicationCore core(argc, argv);
  // As the GUI does: VTK's interpreter runs before any plug-in starts the case processor library.
  vtkPythonInterpreter::Initialize(1);
  server = builtinServer(core, { NYRA_SOURCE_PLUGIN, NYRA_MANAGER_PLUGIN, NYRA_COMPARE_PLUGIN });
  // Without a server no panel can be created, so the run ends with an error before the first test.
  if (!server)
    return 1;
  window = new QMainWindow();
  // The log window must exist before the first panel, because the file list searches the active
  // window for log windows in its constructor.
  logWindow = new pqNYRAManagerLogWindow(window);
  window->addDockWidget(Qt::BottomDockWidgetArea, logWindow);
  window->resize(1200, 900);
  window->show();
  QApplication::setActiveWindow(window);
  const int result = RUN_ALL_TESTS();
  // Deletes the log window too, which is its child, while the application and the core are still
  // alive.
  delete window;
  return result;
}
