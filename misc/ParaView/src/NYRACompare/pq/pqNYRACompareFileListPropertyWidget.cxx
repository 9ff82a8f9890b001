/*
 * Keeps a table of report paths in step with a proxy property and polls the proxy for messages and
 * progress. Edits, buttons and setFiles all end in filesChanged, the signal the property link
 * listens to. The timer started in the constructor drives syncWithServer, which passes queued
 * messages to the log windows, turns a pair of integers into the progress text and, on success,
 * has updateReport reload the HTML views that show this source.
 */
#include "pqNYRACompareFileListPropertyWidget.h"

#include "HTMLView.h"
#include "LogLine.hpp"
#include "pqNYRAManagerLogWindow.h"
#include "pqNYRAManagerProgressPropertyWidget.h"

#include <pqApplicationCore.h>
#include <pqCoreUtilities.h>
#include <pqDataRepresentation.h>
#include <pqFileDialog.h>
#include <pqOutputPort.h>
#include <pqPipelineSource.h>
#include <pqRepresentation.h>
#include <pqServerManagerModel.h>
#include <pqView.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <ctime>
#include <iostream>

pqNYRACompareFileListPropertyWidget::pqNYRACompareFileListPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : Superclass(proxy, parent)
  , Proxy(proxy)
  , Property(property)
  , Table(new QTableView(this))
  , Model(new QStandardItemModel(0, 1, this))
  , Add(new QPushButton(QIcon(":/QtWidgets/Icons/pqPlus.svg"), QString(), this))
  , Remove(new QPushButton(QIcon(":/QtWidgets/Icons/pqMinus.svg"), QString(), this))
  , Clear(new QPushButton(QIcon(":/QtWidgets/Icons/pqDelete.svg"), QString(), this))
  , Timer(new QTimer(this))
  , Layout(new QHBoxLayout(this))
{
  this->Model->setHorizontalHeaderLabels({ "report path" });
  this->Table->setModel(this->Model);
  this->Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  this->Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  this->Table->verticalHeader()->hide();
  this->Table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  this->Add->setToolTip("Add a report");
  this->Remove->setToolTip("Remove the selected report");
  this->Clear->setToolTip("Clear the list");

  this->Layout->setContentsMargins(0, 0, 0, 0);
  this->Layout->setSpacing(4);
  this->Layout->addWidget(this->Table);
  auto* buttons = new QVBoxLayout();
  buttons->setAlignment(Qt::AlignBottom);
  buttons->addWidget(this->Add);
  buttons->addWidget(this->Remove);
  buttons->addWidget(this->Clear);
  this->Layout->addLayout(buttons);
  connect(this->Add, &QPushButton::clicked, this, &pqNYRACompareFileListPropertyWidget::addFile);
  connect(this->Remove, &QPushButton::clicked, this, &pqNYRACompareFileListPropertyWidget::remFile);
  connect(this->Clear, &QPushButton::clicked, this, &pqNYRACompareFileListPropertyWidget::delFile);

  // The link works on the Qt property "files", so a value coming from the proxy arrives through
  // setFiles and a change in the table leaves through filesChanged.
  this->addPropertyLink(this, "files", SIGNAL(filesChanged(const QString&)), property);

  this->MergeProgressData.reset(new vtkSMPropertyHelper(proxy, "MergeProgressData"));
  this->MergeProgress.reset(new vtkSMPropertyHelper(proxy, "MergeProgress"));
  this->LogLineCount.reset(new vtkSMPropertyHelper(proxy, "DUVALogLineCount"));
  this->LogLine.reset(new vtkSMPropertyHelper(proxy, "DUVALog"));

  if (pqApplicationCore* core = pqApplicationCore::instance())
  {
    this->Source = core->getServerManagerModel()->findItem<pqPipelineSource*>(proxy);
  }
  // The active window; without one (no window manager) the application's main window.
  QWidget* window = QApplication::activeWindow() ? QApplication::activeWindow() : pqCoreUtilities::mainWidget();
  if (window)
  {
    // Just the log windows that exist now are found; one created later gets no messages from this
    // widget.
    for (pqNYRAManagerLogWindow* log : window->findChildren<pqNYRAManagerLogWindow*>())
    {
      this->LogWindows.append(log);
      log->makeVisible();
    }
  }

  connect(this->Timer, &QTimer::timeout, this, &pqNYRACompareFileListPropertyWidget::syncWithServer);
  this->Timer->setInterval(500);
  this->Timer->start();
}

// Defined here because the unique pointers need the complete vtkSMPropertyHelper to delete it.
pqNYRACompareFileListPropertyWidget::~pqNYRACompareFileListPropertyWidget() = default;

QString pqNYRACompareFileListPropertyWidget::getFiles() const
{
  QStringList paths;
  for (int row = 0; row < this->Model->rowCount(); ++row)
  {
    QStandardItem* item = this->Model->item(row, 0);
    paths << (item ? item->text() : QString());
  }
  return paths.join(";");
}

// Adds one editable row without announcing it; callers do that. The edit handler is connected with
// the first row only, as it listens to the model and so serves later rows too. A second connection
// would send every edit twice.
void pqNYRACompareFileListPropertyWidget::appendRow(const QString& path)
{
  auto* item = new QStandardItem(path);
  item->setEditable(true);
  this->Model->appendRow(item);
  if (!this->EditsConnected)
  {
    // Editing a row's text is a change of the panel.
    connect(this->Model, &QStandardItemModel::itemChanged, this, [this](QStandardItem*) {
      if (!this->Setting)
      {
        Q_EMIT this->changeAvailable();
        Q_EMIT this->filesChanged(this->getFiles());
      }
    });
    this->EditsConnected = true;
  }
}

// Reuses rows: the surplus is cut from the end, missing ones are added, then all texts are
// overwritten. Going from "1;2;3;4" to "x;y" removes two rows. Empty parts are kept, so an empty
// string gives one empty row. Setting silences the edit handler meanwhile, which leaves one signal
// at the end instead of one per changed row.
void pqNYRACompareFileListPropertyWidget::setFiles(QString files)
{
  const QStringList parts = files.split(";", Qt::KeepEmptyParts);
  this->Setting = true;
  while (this->Model->rowCount() > parts.size())
  {
    this->Model->removeRow(this->Model->rowCount() - 1);
  }
  while (this->Model->rowCount() < parts.size())
  {
    this->appendRow(QString());
  }
  for (int i = 0; i < parts.size(); ++i)
  {
    this->Model->item(i, 0)->setText(parts[i]);
  }
  this->Setting = false;
  Q_EMIT this->filesChanged(this->getFiles());
}

// Common end of appendFile and the remove and clear buttons. Unlike setFiles it also offers the
// change for applying, since here it starts in the panel.
void pqNYRACompareFileListPropertyWidget::announce()
{
  this->Property->Modified();
  Q_EMIT this->changeAvailable();
  Q_EMIT this->filesChanged(this->getFiles());
}

void pqNYRACompareFileListPropertyWidget::appendFile(const QString& path)
{
  this->appendRow(path);
  this->announce();
}

void pqNYRACompareFileListPropertyWidget::addFile()
{
  pqFileDialog dialog(nullptr, this, "Add NYRA report", QString(), "HTML files (*.html);;All files (*)");
  dialog.setFileMode(pqFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.getSelectedFiles().isEmpty())
  {
    return;
  }
  this->appendFile(dialog.getSelectedFiles().first());
}

void pqNYRACompareFileListPropertyWidget::remFile()
{
  const QModelIndexList rows = this->Table->selectionModel()->selectedRows();
  if (rows.isEmpty())
  {
    return;
  }
  // One row goes per click, the first of the selection, so no index is used after the rows have
  // shifted.
  this->Model->removeRow(rows.first().row());
  this->announce();
}

void pqNYRACompareFileListPropertyWidget::delFile()
{
  this->Model->removeRows(0, this->Model->rowCount());
  this->announce();
}

void pqNYRACompareFileListPropertyWidget::syncWithServer()
{
  // The helpers read the client's copy of a property, so each value has to be fetched from the
  // server before it is read.
  this->Proxy->UpdatePropertyInformation(this->Proxy->GetProperty("DUVALogLineCount"));
  // The count is read once; messages that arrive during the loop wait for the next tick.
  const int count = this->LogLineCount->GetAsInt();
  for (int i = 0; i < count; ++i)
  {
    // The command has to come before the fetch: it puts the next message into the property. A
    // message that does not parse is skipped, but the loop still moves on to the one after it.
    this->Proxy->InvokeCommand("PrepareNextDUVALogLine");
    this->Proxy->UpdatePropertyInformation(this->Proxy->GetProperty("DUVALog"));
    const char* text = this->LogLine->GetAsString();
    const std::optional<nyramanager::LogLine> line = nyramanager::parseLogLine(text ? text : "");
    if (!line)
    {
      continue;
    }
    for (const auto& log : this->LogWindows)
    {
      // The windows are held by QPointer, so one closed and deleted in the meantime reads as null
      // here.
      if (log)
      {
        log->duvaLogUpdate(this->Source, line->level, QString::fromStdString(line->text));
      }
    }
  }

  this->Proxy->UpdatePropertyInformation(this->Proxy->GetProperty("MergeProgressData"));
  const int a = this->MergeProgressData->GetAsInt(0);
  const int b = this->MergeProgressData->GetAsInt(1);
  // The last pair starts as 0, 0, so a source that has not begun a merge writes nothing to the
  // bar.
  if (a == this->LastProgress[0] && b == this->LastProgress[1])
  {
    return;
  }
  this->LastProgress[0] = a;
  this->LastProgress[1] = b;
  std::string value;
  // A zero total marks an end state: 1 is success, -1 is failure, and other values leave the bar
  // as it is.
  if (b == 0)
  {
    if (a == 1)
    {
      value = pqNYRAManagerProgressPropertyWidget::Format(1, 100, "Done!");
    }
    else if (a == -1)
    {
      value = pqNYRAManagerProgressPropertyWidget::Format(2, 100, "Failed!");
    }
    else
    {
      return;
    }
  }
  else
  {
    // Integer division rounds down: 3 of 7 gives 300 / 7 = 42. The branch guarantees that b is not
    // zero.
    const int p = a * 100 / b;
    char now[128] = "";
    const std::time_t t = std::time(nullptr);
    std::strftime(now, sizeof now, "%c", std::localtime(&t));
    std::cerr << "update percent to " << p << " at " << now << std::endl;
    value = pqNYRAManagerProgressPropertyWidget::Format(0, p, "Merging reports... " + std::to_string(p) + "%");
  }
  this->MergeProgress->Set(value.c_str());
  // Reached only when the pair has changed, so a finished merge reloads the report once and not on
  // each tick.
  if (b == 0 && a == 1)
  {
    this->updateReport();
  }
}

void pqNYRACompareFileListPropertyWidget::updateReport()
{
  if (!this->Source)
  {
    return;
  }
  pqOutputPort* port = this->Source->getOutputPort(0);
  for (pqView* view : port->getViews())
  {
    auto* html = qobject_cast<HTMLView*>(view);
    if (!html)
    {
      continue;
    }
    for (pqRepresentation* representation : view->getRepresentations())
    {
      auto* data = qobject_cast<pqDataRepresentation*>(representation);
      // A view can show several sources; only visible representations fed by this very port are
      // refreshed.
      if (!data || data->getOutputPortFromInput() != port || !representation->isVisible())
      {
        continue;
      }
      vtkSMProxy* proxy = representation->getProxy();
      proxy->MarkDirty(nullptr);
      vtkObject* object = vtkObject::SafeDownCast(proxy->GetClientSideObject());
      // IsA compares class names, so the representation's header is not needed here.
      if (object && object->IsA("vtkPVHTMLRepresentation"))
      {
        object->Modified();
        html->reload();
      }
      proxy->UpdateVTKObjects();
      representation->renderViewEventually();
    }
  }
}
