/*
 * Edits a proxy list property as a table with one row per record proxy. For a row, the list's
 * proxy, a RowProxies entry, a model row and an adaptor share one index, and the adaptor's Qt
 * properties are linked through Manager to the proxy's properties. proxyChanged brings the table
 * to the list, while newRowProxy, removeSelectedRow and deleteAllRows change the list from the
 * table's side. A second cascade, from componentsChanged over patchesChanged to resetPatches,
 * follows the components' patches. Cell editors come from factories registered at run time, and
 * without them the delegate getters return null.
 */
#include "pqNYRASourcePostProcessingTable.h"
#include "NYRASourcePropertyLookup.h"

#include <pqCoreUtilities.h>
#include <pqPropertyManager.h>
#include <pqProxyWidget.h>
#include <pqTableView.h>
#include <vtkCommand.h>
#include <vtkSMProxy.h>
#include <vtkSMProxyManager.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMSessionProxyManager.h>
#include <vtkSMUncheckedPropertyHelper.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QMap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace
{
// A function-local static is constructed on first use. The delegates are registered from the
// constructor of a namespace-scope object in another source file, whose initialization order
// relative to this one is not defined; a plain global here could be assigned before it exists.
pqNYRASourcePostProcessingTable::LineDelegateFactory& delegateFactory()
{
  static pqNYRASourcePostProcessingTable::LineDelegateFactory factory;
  return factory;
}
pqNYRASourcePostProcessingTable::LineDelegateFill& delegateFill()
{
  static pqNYRASourcePostProcessingTable::LineDelegateFill fill;
  return fill;
}

// The record property each column of a table edits, by record proxy.
const QMap<QString, QStringList>& columnProperties()
{
  // The position in a list is the column number, so a vector property is repeated once per
  // component. For ForcesProbe, column 0 is ForcesPatches, columns 1 to 3 are LiftDirection and
  // column 19 is Monitored. The order has to match the headers given to the constructor, or a
  // column shows another property's help.
  static const QMap<QString, QStringList> columns = {
    { "Probe", { "Fields", "Location", "Location", "Location", "Monitored" } },
    { "EfficiencyProbe",
      { "InletPatches", "TorquePatches", "OutletPatches", "ConvergenceCheck", "FluxWeighted", "Monitored" } },
    { "ForcesProbe",
      { "ForcesPatches", "LiftDirection", "LiftDirection", "LiftDirection", "DragDirection", "DragDirection",
        "DragDirection", "CofR", "CofR", "CofR", "PitchAxis", "PitchAxis", "PitchAxis", "TorqueAxis", "TorqueAxis",
        "TorqueAxis", "ReferenceArea", "ReferenceLength", "ReferenceVelocity", "Monitored" } },
    { "BladeToBladeView", { "Meshes", "HubPatches", "ShroudPatches", "Field", "Heights" } },
    { "CircMean", { "Meshes", "Field" } },
    { "SurfaceSample", { "Patches", "Fields" } },
    { "AdditionalDataFile", { "DataFileName", "DataFileGraph", "DataFileXCol", "DataFileYCol" } },
    { "UserDefinedFunction", { "Script", "ExecutionPoints" } },
  };
  return columns;
}

// Each column header's help: its record property's, which names the keyword the column is
// written under (the table's own help tells about the table).
void setColumnHelp(QStandardItemModel* model, vtkSMProxy* proxy, const char* recordName)
{
  vtkSMSessionProxyManager* pxm = proxy ? proxy->GetSessionProxyManager() : nullptr;
  // The prototype supplies the documentation without a record having to exist, so an empty table
  // has its help too.
  vtkSMProxy* prototype = pxm ? pxm->GetPrototypeProxy("utilities", recordName) : nullptr;
  const QStringList properties = columnProperties().value(QString::fromLatin1(recordName));
  // Stops at the shorter of the two lists; a record name that is not in the map gives no
  // properties and leaves the headers without help.
  for (int column = 0; prototype && column < properties.size() && column < model->columnCount(); ++column)
  {
    vtkSMProperty* property = prototype->GetProperty(properties[column].toUtf8().constData());
    const QString help = property ? pqProxyWidget::documentationText(property) : QString();
    if (help.isEmpty())
      continue;
    const QString header = model->headerData(column, Qt::Horizontal).toString();
    // The header is plain text and is escaped, while the help is inserted as it is. Passing both
    // to one arg call replaces them in a single pass, so a percent sign followed by a digit in the
    // header is not taken for a placeholder.
    model->setHeaderData(
      column, Qt::Horizontal, QString("<p><b>%1</b>: %2</p>").arg(header.toHtmlEscaped(), help), Qt::ToolTipRole);
  }
}

QPushButton* iconButton(QWidget* parent, const char* icon)
{
  auto* button = new QPushButton(QIcon(QString::fromLatin1(icon)), QString(), parent);
  return button;
}

// Qt's SIGNAL macro puts the code "2" before a signature; this does the same for signatures known
// only at run time, as the property manager expects that form.
QByteArray signalOf(const char* signature)
{
  return QByteArray("2") + signature;
}
}

namespace
{
pqNYRASourcePostProcessingTable::DelegateFactory& countFactory()
{
  static pqNYRASourcePostProcessingTable::DelegateFactory factory;
  return factory;
}
pqNYRASourcePostProcessingTable::DelegateFactory& nonNegativeFactory()
{
  static pqNYRASourcePostProcessingTable::DelegateFactory factory;
  return factory;
}
pqNYRASourcePostProcessingTable::DelegateFactory& numberFactory()
{
  static pqNYRASourcePostProcessingTable::DelegateFactory factory;
  return factory;
}
pqNYRASourcePostProcessingTable::DelegateFactory& numberListFactory()
{
  static pqNYRASourcePostProcessingTable::DelegateFactory factory;
  return factory;
}
}

void pqNYRASourcePostProcessingTable::setNumberListDelegate(DelegateFactory factory)
{
  numberListFactory() = std::move(factory);
}

// Returns null when no factory is registered. The parent is handed to the factory, and the
// registered factories make it the delegate's QObject owner.
QAbstractItemDelegate* pqNYRASourcePostProcessingTable::numberListDelegate(QObject* parent)
{
  return numberListFactory() ? numberListFactory()(parent) : nullptr;
}

void pqNYRASourcePostProcessingTable::setNumberDelegate(DelegateFactory factory)
{
  numberFactory() = std::move(factory);
}

QAbstractItemDelegate* pqNYRASourcePostProcessingTable::numberDelegate(QObject* parent)
{
  return numberFactory() ? numberFactory()(parent) : nullptr;
}

void pqNYRASourcePostProcessingTable::setCountDelegate(DelegateFactory factory)
{
  countFactory() = std::move(factory);
}

void pqNYRASourcePostProcessingTable::setNonNegativeDelegate(DelegateFactory factory)
{
  nonNegativeFactory() = std::move(factory);
}

QAbstractItemDelegate* pqNYRASourcePostProcessingTable::countDelegate(QObject* parent)
{
  return countFactory() ? countFactory()(parent) : nullptr;
}

QAbstractItemDelegate* pqNYRASourcePostProcessingTable::nonNegativeDelegate(QObject* parent)
{
  return nonNegativeFactory() ? nonNegativeFactory()(parent) : nullptr;
}

// The two belong together: the registered fill function casts the delegate to the type its factory
// creates and does nothing for another type.
void pqNYRASourcePostProcessingTable::setLineDelegate(LineDelegateFactory factory, LineDelegateFill fill)
{
  delegateFactory() = std::move(factory);
  delegateFill() = std::move(fill);
}

// Builds an empty table; existing records get their rows when proxyChanged runs. The headers fix
// the number of columns.
pqNYRASourcePostProcessingTable::pqNYRASourcePostProcessingTable(vtkSMProxy* proxy, vtkSMProperty* property,
  QWidget* parent, const char* subProxyName, const QStringList& headers)
  : pqPropertyWidget(proxy, parent)
  , ListProperty(property)
  , SubProxyName(subProxyName)
{
  this->Manager = new pqPropertyManager(this);
  this->Layout = new QHBoxLayout(this);
  this->Layout->setContentsMargins(0, 0, 0, 0);
  this->Layout->setSpacing(4);

  this->Model = new QStandardItemModel(0, headers.size(), this);
  this->Model->setHorizontalHeaderLabels(headers);
  setColumnHelp(this->Model, proxy, subProxyName);
  this->View = new pqTableView(this);
  this->View->setMaximumRowCountBeforeScrolling(50);
  this->View->setModel(this->Model);
  this->View->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  this->View->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  this->View->setSelectionBehavior(QAbstractItemView::SelectRows);
  this->Layout->addWidget(this->View);

  auto* buttons = new QVBoxLayout();
  buttons->setAlignment(Qt::AlignBottom);
  this->AddButton = iconButton(this, ":/QtWidgets/Icons/pqPlus.svg");
  this->RemoveButton = iconButton(this, ":/QtWidgets/Icons/pqMinus.svg");
  this->DeleteButton = iconButton(this, ":/QtWidgets/Icons/pqDelete.svg");
  buttons->addWidget(this->AddButton);
  buttons->addWidget(this->RemoveButton);
  buttons->addWidget(this->DeleteButton);
  this->Layout->addLayout(buttons);
  QObject::connect(this->RemoveButton, &QPushButton::clicked, this, [this]() { this->removeSelectedRow(); });
  QObject::connect(this->DeleteButton, &QPushButton::clicked, this, [this]() { this->deleteAllRows(); });

  // Edits in the cells reach the panel through Manager, because the row links are registered there
  // and not with the base class.
  QObject::connect(this->Manager, &pqPropertyManager::modified, this, &pqPropertyWidget::changeAvailable);
  if (property)
    pqCoreUtilities::connect(property, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(proxyChanged()));
}

pqNYRASourcePostProcessingTable::~pqNYRASourcePostProcessingTable() = default;

QStringList pqNYRASourcePostProcessingTable::lineTexts(int column) const
{
  QStringList out;
  for (const CandidateLine& l : this->Lines.value(column))
    out << l.text;
  return out;
}

void pqNYRASourcePostProcessingTable::addLineColumn(int column)
{
  // Indexing creates an empty entry, so the column is known as a line column even when no delegate
  // is available.
  this->Lines[column];
  if (delegateFactory())
    if (QAbstractItemDelegate* d = delegateFactory()(this))
    {
      this->Delegates[column] = d;
      this->View->setItemDelegateForColumn(column, d);
    }
}

void pqNYRASourcePostProcessingTable::setLines(int column, const QList<CandidateLine>& lines)
{
  // Kept independently of the delegate, so lineTexts works without one.
  this->Lines[column] = lines;
  if (QAbstractItemDelegate* d = this->Delegates.value(column))
    if (delegateFill())
      delegateFill()(d, lines);
}

bool pqNYRASourcePostProcessingTable::followComponents(const QStringList& patchProperties, bool searchConsumers)
{
  // Set before the first scan below, because patchesChanged reads it.
  this->PatchProperties = patchProperties;
  // With searchConsumers the property may be found on another proxy, and failing to find it is
  // reported as an error. Otherwise only the panel's own proxy counts, and its absence is just
  // answered with false.
  vtkSMProxy* owner = searchConsumers ? nyra::proxyWithProperty(this->proxy(), "RegionInfoList")
                                      : (this->proxy() && this->proxy()->GetProperty("RegionInfoList") ? this->proxy() : nullptr);
  if (!owner)
  {
    if (searchConsumers)
      qCritical("Failed to link to RegionInfoList.");
    return false;
  }
  // The candidate rules read the panel's own proxy; the owner only supplies the event.
  this->ComponentOwner = this->proxy() && this->proxy()->GetProperty("RegionInfoList") ? this->proxy() : owner;
  pqCoreUtilities::connect(owner->GetProperty("RegionInfoList"), vtkCommand::UncheckedPropertyModifiedEvent, this,
    SLOT(componentsChanged()));
  this->componentsChanged();
  return true;
}

// Patches of a newly added component need observing as well, so this continues with
// patchesChanged, which in turn ends in resetPatches.
void pqNYRASourcePostProcessingTable::componentsChanged()
{
  for (vtkSMProperty* patches : nyra::post::componentPatchLists(this->ComponentOwner))
    this->WatchedComponents.watch(patches, this, SLOT(patchesChanged()));
  this->patchesChanged();
}

void pqNYRASourcePostProcessingTable::patchesChanged()
{
  std::vector<std::string> names;
  for (const QString& n : this->PatchProperties)
    names.push_back(n.toStdString());
  for (vtkSMProperty* p : nyra::post::patchProperties(this->ComponentOwner, names))
    this->WatchedPatches.watch(p, this, SLOT(resetPatches()));
  this->resetPatches();
}

// Looks up adaptor and proxy by row, so it has to run before either list is shortened. The
// arguments repeat those of registerLink in addLastSubProxyToTable; a link is only found again by
// the same values. An index out of range does nothing.
void pqNYRASourcePostProcessingTable::unregisterRow(int row)
{
  pqNYRASourceRowSignalAdaptor* adaptor = this->Adaptors.value(row);
  vtkSMProxy* sub = this->RowProxies.value(row);
  if (!adaptor || !sub)
    return;
  for (const Link& l : this->rowLinks())
    this->Manager->unregisterLink(adaptor, l.qtProperty, signalOf(l.signal).constData(), sub, sub->GetProperty(l.property));
}

void pqNYRASourcePostProcessingTable::proxyChanged()
{
  auto* list = vtkSMProxyProperty::SafeDownCast(this->ListProperty);
  if (!list)
    return;
  // Rows up to the first difference are kept, and the rest is dropped and rebuilt. With rows A, B,
  // C and a list A, C, first is 1: B and C lose their rows and C is added again as row 1. When
  // both agree, nothing is rebuilt.
  int first = 0;
  while (first < this->RowProxies.size() && first < static_cast<int>(list->GetNumberOfProxies()) &&
    list->GetProxy(first) == this->RowProxies[first])
    ++first;
  // The links go first, while the adaptors and proxies they refer to can still be looked up.
  for (int r = first; r < this->RowProxies.size(); ++r)
    this->unregisterRow(r);
  if (this->Model->rowCount() > first)
    this->Model->removeRows(first, this->Model->rowCount() - first);
  // Runs from the end so that taking an adaptor out does not shift the indices still to be
  // visited.
  for (int r = this->Adaptors.size() - 1; r >= first; --r)
    this->Adaptors.takeAt(r)->detach();
  while (this->RowProxies.size() > first)
    this->RowProxies.removeLast();
  while (this->RowProxies.size() < static_cast<int>(list->GetNumberOfProxies()))
  {
    this->RowProxies.append(list->GetProxy(this->RowProxies.size()));
    this->addLastSubProxyToTable();
  }
}

// Builds the table row for the last entry of RowProxies, which must have been appended before. The
// adaptor is created on the items already in the model, and shout and rowBuilt follow once the
// links exist.
void pqNYRASourcePostProcessingTable::addLastSubProxyToTable()
{
  vtkSMProxy* sub = this->RowProxies.value(this->RowProxies.size() - 1);
  if (!sub)
    return;
  const QList<QStandardItem*> items = this->newRowItems();
  this->Model->appendRow(items);
  pqNYRASourceRowSignalAdaptor* adaptor = this->newAdaptor(items);
  this->Adaptors.append(adaptor);
  for (const Link& l : this->rowLinks())
    this->Manager->registerLink(adaptor, l.qtProperty, signalOf(l.signal).constData(), sub, sub->GetProperty(l.property));
  adaptor->shout();
  this->rowBuilt(this->Model->rowCount() - 1);
}

// Supplies the proxy for the next row but does not build the row; addLastSubProxyToTable does that
// from the entry appended here. Returns null when the property is no proxy list or the proxy
// cannot be created.
vtkSMProxy* pqNYRASourcePostProcessingTable::newRowProxy()
{
  auto* list = vtkSMProxyProperty::SafeDownCast(this->ListProperty);
  if (!list)
    return nullptr;
  vtkSMProxy* sub = nullptr;
  // The list may already hold more proxies than the table has rows; the next of them is then used
  // instead of creating another.
  if (static_cast<int>(list->GetNumberOfProxies()) > this->RowProxies.size())
  {
    sub = list->GetProxy(this->RowProxies.size());
    this->RowProxies.append(sub);
  }
  else
  {
    vtkSMProxyManager* pxm = vtkSMProxyManager::GetProxyManager();
    sub = pxm->NewProxy("utilities", this->SubProxyName.constData());
    if (!sub)
      return nullptr;
    pxm->RegisterProxy("utilities", this->SubProxyName.constData(), sub);
    // Appended before the list changes, so that a proxyChanged caused by the list finds both equal
    // and does not add a second row for the same proxy.
    this->RowProxies.append(sub);
    list->AddProxy(sub);
    sub->Delete();  // the proxy manager and the list keep it
  }
  sub->Modified();
  list->Modified();
  return sub;
}

void pqNYRASourcePostProcessingTable::removeSelectedRow()
{
  QItemSelectionModel* selection = this->View->selectionModel();
  if (!selection || !selection->hasSelection())
    return;
  const QModelIndexList rows = selection->selectedRows(0);
  if (rows.isEmpty())
    return;
  // Only the first of the selected rows is removed.
  const int r = rows.first().row();
  auto* list = vtkSMProxyProperty::SafeDownCast(this->ListProperty);
  if (!list || r >= this->RowProxies.size())
    return;
  // Needs the entries that the next two statements take out of the lists.
  this->unregisterRow(r);
  vtkSMProxy* sub = this->RowProxies.takeAt(r);
  this->Adaptors.takeAt(r)->detach();
  // The list's notification finds table and property in step.
  vtkSMProxyManager::GetProxyManager()->UnRegisterProxy("utilities", this->SubProxyName.constData(), sub);
  // Until this call the list still holds a reference, which keeps sub valid after its registration
  // has ended.
  list->RemoveProxy(sub);
  list->Modified();
  this->Model->removeRow(r);
  Q_EMIT this->changeAvailable();
}

void pqNYRASourcePostProcessingTable::deleteAllRows()
{
  auto* list = vtkSMProxyProperty::SafeDownCast(this->ListProperty);
  this->Model->removeRows(0, this->Model->rowCount());
  this->Manager->removeAllLinks();
  // A copy, because RowProxies is emptied before the proxies are unregistered. The table's own
  // lists are cleared before the property changes, so a proxyChanged during the removal finds no
  // old rows to work on.
  const QList<vtkSMProxy*> rows = this->RowProxies;
  for (pqNYRASourceRowSignalAdaptor* a : this->Adaptors)
    a->detach();
  this->Adaptors.clear();
  this->RowProxies.clear();
  for (vtkSMProxy* sub : rows)
    if (sub)
      vtkSMProxyManager::GetProxyManager()->UnRegisterProxy("utilities", this->SubProxyName.constData(), sub);
  if (list)
  {
    list->RemoveAllProxies();
    list->Modified();
  }
  Q_EMIT this->changeAvailable();
}

// The row links belong to Manager, which the base class does not know, so both have to accept:
// Manager for the records' properties, the base class for the links registered with it.
void pqNYRASourcePostProcessingTable::apply()
{
  this->Manager->accept();
  this->pqPropertyWidget::apply();
}

// The counterpart of apply: drops the pending row edits in Manager, then those of the base class.
void pqNYRASourcePostProcessingTable::reset()
{
  this->Manager->reject();
  this->pqPropertyWidget::reset();
}

// Sets the unchecked value, so the edit stays pending and the checked value is untouched. A null
// proxy or a property it lacks is passed over silently, here and in the three writers below.
void pqNYRASourcePostProcessingTable::writeText(vtkSMProxy* proxy, const char* property, const QString& text)
{
  if (proxy && proxy->GetProperty(property))
    vtkSMUncheckedPropertyHelper(proxy, property).Set(text.toUtf8().constData());
}

void pqNYRASourcePostProcessingTable::writeInt(vtkSMProxy* proxy, const char* property, int value)
{
  if (proxy && proxy->GetProperty(property))
    vtkSMUncheckedPropertyHelper(proxy, property).Set(value);
}

void pqNYRASourcePostProcessingTable::writeDouble(vtkSMProxy* proxy, const char* property, double value)
{
  if (proxy && proxy->GetProperty(property))
    vtkSMUncheckedPropertyHelper(proxy, property).Set(value);
}

// Sets the three elements in one call instead of one after the other.
void pqNYRASourcePostProcessingTable::writeVector(
  vtkSMProxy* proxy, const char* property, const std::array<double, 3>& value)
{
  if (proxy && proxy->GetProperty(property))
    vtkSMUncheckedPropertyHelper(proxy, property).Set(value.data(), 3);
}
