/*
 * Turns the table of the visible representation into a list of name and URL pairs, shows the
 * selected page and converts it to PDF in the background. Added, shown or updated representations
 * lead through updateUrls() to setUrls(), which rebuilds the selector and calls
 * reportSelectionChanged() to load the page. Each PDF request goes through startPDF(), and
 * pdfFinished() collects the result into LastWritten. Representations and URLs can arrive before
 * createWidget() has run, so the slots test for the widget first. Only one conversion runs at a
 * time, which shownFile() enforces.
 */
#include "HTMLView.h"

#include "pqWebPrint.h"

#include <pqFileDialog.h>
#include <pqRepresentation.h>
#include <vtkAbstractArray.h>
#include <vtkOutputWindow.h>
#include <vtkPVDataRepresentation.h>
#include <vtkSMProxy.h>
#include <vtkSMViewProxy.h>
#include <vtkTable.h>
#include <vtkVariant.h>

#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMovie>
#include <QPushButton>
#include <QScrollBar>
#include <QUrl>
#include <QWebFrame>
#include <QWebSettings>
#include <QWebView>

namespace
{
const char* const NoReportPage =
  "<html><body style=\"font-family: sans-serif; color: #606060; margin: 2em;\"><p>No report yet.</p></body></html>";

// Null when any step of the way to the table fails; the callers then leave the current list as it
// is.
vtkTable* renderedTable(pqRepresentation* representation)
{
  if (!representation || !representation->getProxy())
  {
    return nullptr;
  }
  auto* object = vtkPVDataRepresentation::SafeDownCast(representation->getProxy()->GetClientSideObject());
  return object ? vtkTable::SafeDownCast(object->GetRenderedDataObject(0)) : nullptr;
}
}

HTMLView::HTMLView(const QString& type, const QString& group, const QString& name, vtkSMViewProxy* proxy,
  pqServer* server, QObject* parent)
  : Superclass(type, group, name, proxy, server, parent)
  , Printer(new pqWebPrint())
{
  this->connectSignals();
}

// Same as the other constructor, but with the view type fixed to "HTMLView" and a proxy that still
// has to be cast.
HTMLView::HTMLView(const QString& group, const QString& name, vtkSMProxy* proxy, pqServer* server, QObject* parent)
  : Superclass("HTMLView", group, name, vtkSMViewProxy::SafeDownCast(proxy), server, parent)
  , Printer(new pqWebPrint())
{
  this->connectSignals();
}

// A running conversion is stopped and waited for before the view goes.
HTMLView::~HTMLView()
{
  // Disconnected first, so that a conversion ending during the delete cannot call pdfFinished() on
  // a view being destroyed.
  this->Printer->disconnect(this);
  delete this->Printer;
}

void HTMLView::connectSignals()
{
  // Connected in the constructor, before any widget exists. This also puts pdfFinished() ahead of
  // any later receiver of printingFinished, on which exportPDF() relies.
  connect(this, &pqView::representationAdded, this, &HTMLView::onRepresentationAdded);
  connect(this, &pqView::representationVisibilityChanged, this, &HTMLView::onRepresentationVisibilityChanged);
  connect(this, &pqView::updateDataEvent, this, &HTMLView::onRepresentationDataChanged);
  connect(this, &pqView::representationRemoved, this, &HTMLView::onRepresentationRemoved);
  connect(this->Printer, &pqWebPrint::printingStarted, this, &HTMLView::pdfStarted);
  connect(this->Printer, &pqWebPrint::printingFinished, this, &HTMLView::pdfFinished);
}

QWidget* HTMLView::getWidget()
{
  return this->widget();
}

QWidget* HTMLView::createWidget()
{
  this->Widget = new QWidget();
  auto* layout = new QGridLayout(this->Widget);
  this->Selector = new QComboBox(this->Widget);
  this->Selector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  this->SavePDF = new QPushButton("Save as PDF", this->Widget);
  this->OpenPDF = new QPushButton("Open as PDF", this->Widget);
  for (QPushButton* button : { this->SavePDF, this->OpenPDF })
  {
    button->setToolTip(button->text());
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  }
  this->Busy = new QMovie(":/NYRAIcons/Loader.gif", QByteArray(), this->Widget);
  this->BusyLabel = new QLabel(this->Widget);
  this->BusyLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  this->BusyLabel->setMovie(this->Busy);
  this->BusyLabel->hide();
  this->Page = new QWebView(this->Widget);
  layout->addWidget(this->Selector, 0, 0);
  layout->addWidget(this->SavePDF, 0, 1);
  layout->addWidget(this->OpenPDF, 0, 2);
  layout->addWidget(this->BusyLabel, 0, 3);
  layout->addWidget(this->Page, 1, 0, 1, 4);
  this->showNoReport();

  connect(this->Selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
    &HTMLView::reportSelectionChanged);
  connect(this->SavePDF, &QPushButton::clicked, this, [this]() { this->savePDF(); });
  connect(this->OpenPDF, &QPushButton::clicked, this, &HTMLView::openPDF);
  connect(this->Page, &QWebView::loadFinished, this, &HTMLView::loadFinished);

  // Entries that arrived before the widget existed.
  if (!this->Urls.empty())
  {
    // Forced, because the list passed in equals the stored one and would otherwise be skipped.
    this->setUrls(this->Urls, true);
  }
  return this->Widget;
}

void HTMLView::setUrls(std::vector<std::pair<QString, QString>> urls, bool force)
{
  // An unchanged list leaves the page alone, so routine data updates neither reload it nor move
  // the selection.
  if (!force && urls == this->Urls)
  {
    return;
  }
  this->Urls = std::move(urls);
  // The list is already stored at this point, and createWidget() picks it up later. Widget becomes
  // null by itself when the widget is deleted; the plain child pointers do not.
  if (!this->Widget || !this->Selector)
  {
    return;
  }
  const int current = this->Selector->currentIndex();
  // Keeps the position, not the title: with index 2 selected, a new list of four entries stays at
  // 2, while a list of two falls back to 0.
  const int keep = current >= 0 && current < static_cast<int>(this->Urls.size()) ? current : 0;
  this->Selector->model()->blockSignals(true);
  // Unblocked, clear() and the first addItem() would each run reportSelectionChanged() on a
  // half-built list.
  this->Selector->blockSignals(true);
  this->Selector->clear();
  for (const auto& entry : this->Urls)
  {
    this->Selector->addItem(entry.first);
  }
  // The list was rebuilt silently: load the kept entry's page (once) even when the index is the same.
  this->Selector->setCurrentIndex(this->Urls.empty() ? -1 : keep);
  this->Selector->model()->blockSignals(false);
  this->Selector->blockSignals(false);
  this->reportSelectionChanged(this->Selector->currentIndex());
}

void HTMLView::reportSelectionChanged(int index)
{
  // An index outside the list, such as -1 for an empty selector, gives an empty URL and so ends at
  // the note.
  const QString url =
    index >= 0 && index < static_cast<int>(this->Urls.size()) ? this->Urls[index].second : QString();
  if (!this->Widget || !this->Page)
  {
    return;
  }
  // Read before the load replaces the page; loadFinished() puts it back, so a reloaded report
  // stays where the user was reading.
  this->ScrollPosition = this->Page->page()->mainFrame()->scrollBarValue(Qt::Vertical);
  // A regenerated report is read again from disk.
  QWebSettings::clearMemoryCaches();
  const QUrl target(url, QUrl::TolerantMode);
  // A report not made yet: a short note until it is (the monitor reloads once it is written).
  if (url.isEmpty() || (target.isLocalFile() && !QFileInfo::exists(target.toLocalFile())))
  {
    this->showNoReport();
    return;
  }
  this->Page->load(target);
}

void HTMLView::showNoReport()
{
  this->Page->setHtml(NoReportPage);
}

void HTMLView::reload()
{
  if (this->Selector)
  {
    // Loads the same entry again. This is the way to show a file rewritten under an unchanged URL,
    // since setUrls() skips equal lists.
    this->reportSelectionChanged(this->Selector->currentIndex());
  }
}

void HTMLView::loadFinished(bool)
{
  if (this->Page)
  {
    // The position can be set only now, when the page has its full height; a shorter page stops at
    // its own end.
    this->Page->page()->mainFrame()->setScrollBarValue(Qt::Vertical, this->ScrollPosition);
  }
}

QString HTMLView::shownFile(const QString& title)
{
  // Empty for the "No report yet." note and for pages that are not local files, so these end in
  // the first warning.
  const QString file = this->Page ? this->Page->url().toLocalFile() : QString();
  if (file.isEmpty())
  {
    QMessageBox::warning(this->Page, title, "No report selected!", QMessageBox::Ok);
    return QString();
  }
  if (this->Printer->isRunning())
  {
    QMessageBox::warning(this->Page, title, "Conversion process already in progress!", QMessageBox::Ok);
    return QString();
  }
  return file;
}

QString HTMLView::offeredPDFName(const QString& htmlPath)
{
  return QFileInfo(pqWebPrint::pdfBeside(htmlPath)).fileName();
}

void HTMLView::savePDF(const QString& pdfPath)
{
  const QString title = "Save as PDF";
  // Asked before the dialog opens, so that the user does not choose a name in vain. startPDF()
  // asks again, as the page may have changed or a conversion begun while the dialog was open.
  const QString html = this->shownFile(title);
  if (html.isEmpty())
  {
    return;
  }
  QString pdf = pdfPath;
  if (pdf.isEmpty())
  {
    const QString folder = QFileInfo(html).absolutePath();
    pqFileDialog dialog(nullptr, this->Page, title, folder, "*.pdf");
    dialog.setObjectName("SavePDFDialog");
    dialog.setFileMode(pqFileDialog::AnyFile);
    // The dialog's name field (5.11 calls it "EntityName").
    if (auto* name = dialog.findChild<QLineEdit*>("EntityName"))
    {
      name->setText(offeredPDFName(html));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.getSelectedFiles().isEmpty())
    {
      return;
    }
    pdf = dialog.getSelectedFiles().first();
  }
  this->startPDF(pdf, false, title);
}

void HTMLView::openPDF()
{
  const QString title = "Open as PDF";
  const QString html = this->shownFile(title);
  if (html.isEmpty())
  {
    return;
  }
  // No dialog here: the PDF goes to the path that pdfBeside() derives from the page, and openAfter
  // is set.
  this->startPDF(pqWebPrint::pdfBeside(html), true, title);
}

bool HTMLView::startPDF(const QString& pdfPath, bool openAfter, const QString& title)
{
  const QString html = this->shownFile(title);
  if (html.isEmpty())
  {
    return false;
  }
  this->PrintTitle = title;
  // Cleared first, so that the result of an earlier conversion cannot pass for this one. The paths
  // must be set before the thread starts.
  this->LastWritten = false;
  this->Printer->setPaths(html, pdfPath, openAfter);
  this->Printer->start();
  // At once, not when the thread gets to run: the buttons never take a second click meanwhile.
  this->pdfStarted();
  return true;
}

bool HTMLView::exportPDF(const QString& pdfPath, bool openAfter, const QString& title)
{
  QEventLoop loop;
  // Connected before the start, so that a quick end is not missed. Queued, because a quit that
  // came before exec() would be lost and the loop would then never end.
  connect(this->Printer, &pqWebPrint::printingFinished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
  if (!this->startPDF(pdfPath, openAfter, title))
  {
    return false;
  }
  loop.exec();
  // pdfFinished() was connected earlier than the loop's quit, so LastWritten already holds this
  // conversion's result.
  return this->LastWritten;
}

void HTMLView::pdfStarted()
{
  // Runs twice for each conversion, once from startPDF() and once from printingStarted; the second
  // run changes nothing.
  if (this->SavePDF)
  {
    this->SavePDF->setEnabled(false);
    this->OpenPDF->setEnabled(false);
    this->BusyLabel->show();
    this->Busy->start();
  }
}

void HTMLView::pdfFinished()
{
  this->LastWritten = this->Printer->finish();
  // The buttons come back before any message box below, since a box blocks this method until it is
  // closed.
  if (this->SavePDF)
  {
    this->SavePDF->setEnabled(true);
    this->OpenPDF->setEnabled(true);
    this->Busy->stop();
    this->BusyLabel->hide();
  }
  if (this->LastWritten && this->Printer->openAfter() && !this->Printer->opened())
  {
    // Nothing opened on the screen: the user learns where the file lies and why.
    const QString text = QString("The report was saved as PDF: %1\nNo PDF viewer could be started to open it.")
                           .arg(this->Printer->pdfPath());
    vtkOutputWindowDisplayText((text + "\n").toUtf8().constData());
    QMessageBox::warning(this->Page, this->PrintTitle, text, QMessageBox::Ok);
    return;
  }
  if (this->LastWritten)
  {
    vtkOutputWindowDisplayText(
      QString("The report was saved as PDF: %1\n").arg(this->Printer->pdfPath()).toUtf8().constData());
    return;
  }
  // Both values go into one arg() call, so a "%2" inside the path is kept as text and not replaced
  // by the error.
  QMessageBox::warning(this->Page, this->PrintTitle,
    QString("The PDF file \"%1\" could not be written. %2").arg(this->Printer->pdfPath(), this->Printer->error()),
    QMessageBox::Ok);
}

void HTMLView::onRepresentationAdded(pqRepresentation* representation)
{
  // A new representation is treated as shown, so it hides the others and its table fills the
  // selector.
  this->onRepresentationVisibilityChanged(representation, true);
}

void HTMLView::onRepresentationRemoved(pqRepresentation* representation)
{
  this->onRepresentationVisibilityChanged(representation, false);
}

void HTMLView::onRepresentationVisibilityChanged(pqRepresentation* representation, bool visible)
{
  if (!this->Widget || !this->Page)
  {
    return;
  }
  if (representation && visible)
  {
    for (pqRepresentation* other : this->getRepresentations())
    {
      if (other != representation && other->isVisible())
      {
        // Keeps one representation visible at a time. Hiding can re-enter this slot with visible
        // false and empty the list, so the new table is read after the loop.
        other->setVisible(false);
      }
    }
    if (vtkTable* table = renderedTable(representation))
    {
      this->updateUrls(table);
    }
    return;
  }
  this->setUrls({});
}

void HTMLView::onRepresentationDataChanged()
{
  for (pqRepresentation* representation : this->getRepresentations())
  {
    // The first visible representation of this view that has a table supplies the list; the rest
    // are not looked at.
    if (representation->getView() != this || !representation->isVisible())
    {
      continue;
    }
    if (vtkTable* table = renderedTable(representation))
    {
      this->updateUrls(table);
      return;
    }
  }
}

void HTMLView::updateUrls(vtkTable* table)
{
  std::vector<std::pair<QString, QString>> urls;
  // Further columns are ignored and rows with an invalid name or URL are left out. A table with
  // fewer than two columns gives an empty list, which clears the selector and brings back the
  // note.
  if (table && table->GetNumberOfColumns() >= 2)
  {
    for (vtkIdType row = 0; row < table->GetNumberOfRows(); ++row)
    {
      const vtkVariant name = table->GetValue(row, 0);
      const vtkVariant url = table->GetValue(row, 1);
      if (name.IsValid() && url.IsValid())
      {
        urls.emplace_back(QString::fromStdString(name.ToString()), QString::fromStdString(url.ToString()));
      }
    }
  }
  this->setUrls(urls, false);
}
