/*
 * Edits a host list as a table and links it to a property as a single string, with nyra::post
 * converting between the two. A new row or a changed host name starts an external process in
 * lookUp(); its end, a failed start or a timeout leads to showLookup(), which fills and colours
 * the row if it still holds the name that was looked up. apply() and reset() go through the
 * property manager that holds the link.
 */
#include "pqNYRASourceHostsPropertyWidget.h"

#include "Hosts.h"
#include "pqNYRASourcePostProcessingTable.h"

#include <pqPropertyManager.h>
#include <vtkSMProperty.h>
#include <vtkSMProxy.h>

#include <vtkLogger.h>

#include <QBrush>
#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
// A valid value also marks the lookup as pending: showLookup() clears it when it takes the result,
// and pendingLookups() counts the processes that still have it.
const char* const RowProperty = "nyraHostRow";      // the host cell the lookup is for
const char* const HostProperty = "nyraHostName";    // the name looked up

QPushButton* iconButton(QWidget* parent, const char* icon)
{
  return new QPushButton(QIcon(QString::fromLatin1(icon)), QString(), parent);
}
}

pqNYRASourceHostsPropertyWidget::pqNYRASourceHostsPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqPropertyWidget(proxy, parent)
  , Property(property)
{
  this->Manager = new pqPropertyManager(this);
  this->Layout = new QHBoxLayout(this);
  this->Layout->setContentsMargins(0, 0, 0, 0);
  this->Layout->setSpacing(4);
  this->Model = new QStandardItemModel(0, 3, this);
  this->Model->setHorizontalHeaderLabels({ "host", "info", "slots" });
  this->View = new QTableView(this);
  this->View->setModel(this->Model);
  // Without a delegate from countDelegate() the slots column keeps the view's default editor.
  if (QAbstractItemDelegate* slotEditor = pqNYRASourcePostProcessingTable::countDelegate(this))
    this->View->setItemDelegateForColumn(2, slotEditor);
  this->View->setSelectionBehavior(QAbstractItemView::SelectRows);
  this->View->verticalHeader()->hide();
  this->View->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  this->Layout->addWidget(this->View);
  auto* buttons = new QVBoxLayout();
  buttons->setAlignment(Qt::AlignBottom);
  this->AddButton = iconButton(this, ":/QtWidgets/Icons/pqPlus.svg");
  this->RemoveButton = iconButton(this, ":/QtWidgets/Icons/pqMinus.svg");
  this->DeleteButton = iconButton(this, ":/QtWidgets/Icons/pqDelete.svg");
  for (QPushButton* b : { this->AddButton, this->RemoveButton, this->DeleteButton })
    buttons->addWidget(b);
  this->Layout->addLayout(buttons);
  QObject::connect(this->AddButton, &QPushButton::clicked, this, &pqNYRASourceHostsPropertyWidget::addHost);
  QObject::connect(this->RemoveButton, &QPushButton::clicked, this, &pqNYRASourceHostsPropertyWidget::remHost);
  QObject::connect(this->DeleteButton, &QPushButton::clicked, this, &pqNYRASourceHostsPropertyWidget::delHost);
  QObject::connect(this->Model, &QStandardItemModel::itemChanged, this, &pqNYRASourceHostsPropertyWidget::itemChanged);
  if (proxy && property)
    this->Manager->registerLink(this, "hosts", SIGNAL(hostsChanged(QString)), proxy, property, -1);
}

pqNYRASourceHostsPropertyWidget::~pqNYRASourceHostsPropertyWidget()
{
  for (QProcess* p : this->findChildren<QProcess*>())
  {
    // Disconnecting comes before kill(), since the finished signal would otherwise call
    // showLookup() on a widget that is being destroyed. The wait is at most one second per
    // process.
    p->disconnect(this);
    p->kill();
    p->waitForFinished(1000);
  }
}

int pqNYRASourceHostsPropertyWidget::pendingLookups() const
{
  int n = 0;
  // A process that has reported stays a child until deleteLater() takes effect, so counting the
  // children alone would give too many.
  for (QProcess* p : this->findChildren<QProcess*>())
    n += p->property(RowProperty).isValid() ? 1 : 0;
  return n;
}

QString pqNYRASourceHostsPropertyWidget::getHosts() const
{
  std::vector<nyra::post::HostRow> rows;
  // A missing item counts as empty text. The info column is left out because it holds lookup
  // results, not settings.
  for (int r = 0; r < this->Model->rowCount(); ++r)
    rows.push_back({ this->Model->item(r, 0) ? this->Model->item(r, 0)->text().toStdString() : std::string(),
      this->Model->item(r, 2) ? this->Model->item(r, 2)->text().toStdString() : std::string() });
  return QString::fromStdString(nyra::post::hostsValue(rows));
}

void pqNYRASourceHostsPropertyWidget::setHosts(const QString& hosts)
{
  std::vector<nyra::post::HostRow> rows;
  std::string error;
  // A parse failure is logged and does not stop the update: the table takes whatever rows
  // parseHosts() left.
  if (!nyra::post::parseHosts(hosts.toStdString(), rows, error))
    vtkLog(WARNING, "Hosts: " << error);
  // Surplus rows go from the end so that the leading ones survive: with 3 rows shown and 1 wanted,
  // two are removed from index 1 on.
  if (this->Model->rowCount() > static_cast<int>(rows.size()))
    this->Model->removeRows(static_cast<int>(rows.size()), this->Model->rowCount() - static_cast<int>(rows.size()));
  // addHost() appends "localhost" and starts a lookup for it. If the name is replaced below,
  // showLookup() drops that result and the new name gets its own lookup.
  while (this->Model->rowCount() < static_cast<int>(rows.size()))
    this->addHost();
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
  {
    const QString host = QString::fromStdString(rows[r].host);
    // An unchanged name is left alone, so its row keeps its lookup result; a new one fires
    // itemChanged, which starts a lookup.
    if (this->Model->item(r, 0)->text() != host)
      this->Model->item(r, 0)->setText(host);
    this->Model->item(r, 2)->setText(QString::fromStdString(rows[r].slotText));
  }
  Q_EMIT this->hostsChanged(this->getHosts());
}

void pqNYRASourceHostsPropertyWidget::addHost()
{
  auto* host = new QStandardItem(QStringLiteral("localhost"));
  auto* info = new QStandardItem();
  info->setEditable(false);
  auto* processes = new QStandardItem();
  this->Model->appendRow({ host, info, processes });
  if (this->Property)
    this->Property->Modified();
  Q_EMIT this->hostsChanged(this->getHosts());
  // Inserting a row does not emit the model's itemChanged signal, so the slot is called directly
  // to start the lookup and announce the change.
  this->itemChanged(host);
}

void pqNYRASourceHostsPropertyWidget::remHost()
{
  QItemSelectionModel* selection = this->View->selectionModel();
  if (!selection || !selection->hasSelection())
    return;
  const QModelIndexList rows = selection->selectedRows(0);
  if (rows.isEmpty())
    return;
  // One row goes per click, the first of the selection, even when several are selected.
  this->Model->removeRow(rows.first().row());
  if (this->Property)
    this->Property->Modified();
  Q_EMIT this->changeAvailable();
  Q_EMIT this->hostsChanged(this->getHosts());
}

void pqNYRASourceHostsPropertyWidget::delHost()
{
  // Lookups still running for these rows lose their persistent index, and showLookup() then
  // discards their results.
  this->Model->removeRows(0, this->Model->rowCount());
  if (this->Property)
    this->Property->Modified();
  Q_EMIT this->changeAvailable();
  Q_EMIT this->hostsChanged(this->getHosts());
}

void pqNYRASourceHostsPropertyWidget::itemChanged(QStandardItem* item)
{
  if (!item)
    return;
  if (item->column() == 0)
  {
    this->lookUp(item->row());
    Q_EMIT this->changeAvailable();
  }
  else if (item->column() == 2)
    Q_EMIT this->changeAvailable();
}

void pqNYRASourceHostsPropertyWidget::lookUp(int row)
{
  QStandardItem* host = this->Model->item(row, 0);
  if (!host)
    return;
  auto* process = new QProcess(this);
  // The persistent index follows the cell as rows move: after row 0 is removed, a lookup started
  // for row 2 reports to row 1. It turns invalid when its own row is removed.
  process->setProperty(RowProperty, QVariant::fromValue(QPersistentModelIndex(host->index())));
  process->setProperty(HostProperty, host->text());
  QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
    [this, process]() { this->showLookup(process, true); });
  // QProcess does not emit finished when the program cannot start, so that case needs its own
  // connection. A crash emits finished as well, and is left to it.
  QObject::connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart)
      this->showLookup(process, false);
  });
  // The timer has the process as its context, so it lapses once the process is deleted.
  // Disconnecting before kill() keeps the forced end from being reported as a normal finish.
  QTimer::singleShot(nyra::post::HostLookupTimeoutMs, process, [this, process]() {
    process->disconnect(this);
    process->kill();
    this->showLookup(process, false);
  });
  QStringList arguments;
  for (const std::string& a : nyra::post::hostLookupArguments(host->text().toStdString()))
    arguments << QString::fromStdString(a);
  process->start(QString::fromLatin1(nyra::post::HostLookupProgram), arguments);
  // Closing the input gives end-of-file to a program that would otherwise wait for it.
  process->closeWriteChannel();
}

void pqNYRASourceHostsPropertyWidget::showLookup(QProcess* process, bool finished)
{
  const QVariant where = process->property(RowProperty);
  // The first report wins: the property is cleared just below, so a later call for the same
  // process returns here.
  if (!where.isValid())
    return;
  process->setProperty(RowProperty, QVariant());
  process->disconnect(this);
  // Deletion is deferred because this can run inside one of the process's own signals.
  process->deleteLater();
  const QPersistentModelIndex index = where.value<QPersistentModelIndex>();
  QStandardItem* host = index.isValid() ? this->Model->itemFromIndex(index) : nullptr;
  // A row that was removed, or whose name changed meanwhile, waits for its own lookup.
  if (!host || host->text() != process->property(HostProperty).toString())
    return;
  const QByteArray output = finished ? process->readAllStandardOutput() : QByteArray();
  const nyra::post::HostLookup result = nyra::post::hostLookupResult(
    finished, process->exitStatus() == QProcess::NormalExit, process->exitCode(), output.toStdString());
  const int row = host->row();
  // Setting colours on column 0 would emit itemChanged and start another lookup for this row, so
  // the model's signals are blocked. The view hears nothing either, which is why its viewport is
  // updated by hand below.
  const QSignalBlocker blocker(this->Model);
  this->Model->item(row, 1)->setText(QString::fromStdString(result.info));
  for (int c = 0; c < 3; ++c)
  {
    this->Model->item(row, c)->setBackground(QBrush(QColor(result.red, result.green, result.blue)));
    this->Model->item(row, c)->setForeground(QBrush(QColor("black")));
  }
  this->View->viewport()->update();
  Q_EMIT this->changeAvailable();
  Q_EMIT this->lookupFinished(row);
}

void pqNYRASourceHostsPropertyWidget::apply()
{
  this->pqPropertyWidget::apply();
  // accept() moves the linked value into the property first; UpdateVTKObjects() then passes the
  // property on to the VTK objects, so it has to come last.
  this->Manager->accept();
  if (this->proxy())
    this->proxy()->UpdateVTKObjects();
}

void pqNYRASourceHostsPropertyWidget::reset()
{
  this->pqPropertyWidget::reset();
  // Rows edited but not applied go back to the stored value.
  this->Manager->reject();
}
