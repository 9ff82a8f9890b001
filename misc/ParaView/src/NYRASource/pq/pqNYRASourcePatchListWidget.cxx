/*
 * Keeps a check-box combo in step with the patches that the components in RegionInfoList currently
 * hold. linkComponents finds that list and starts a cascade: componentsChanged observes the
 * components' Patches properties, patchesChanged observes the chosen properties of the patches,
 * and the subclass's refill then rebuilds the entries. A later event enters the cascade at the
 * level that changed, and what lies below is scanned again. Row 0 of the combo's model is a
 * summary line, so the loops over entries start at row 1.
 */
#include "pqNYRASourcePatchListWidget.h"

#include "NYRAComboBox.h"
#include "NYRASourcePropertyLookup.h"

#include "pqCoreUtilities.h"
#include "vtkCommand.h"
#include "vtkSMProxy.h"
#include "vtkSMProxyProperty.h"
#include "vtkSMUncheckedPropertyHelper.h"

#include <QHBoxLayout>
#include <QListView>
#include <QStandardItemModel>

// Observing does not start here: linkComponents ends in the pure virtual refill, which cannot be
// dispatched to the subclass while this constructor runs. A subclass calls linkComponents once the
// members its refill reads are set.
pqNYRASourcePatchListWidget::pqNYRASourcePatchListWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, const QStringList& patchProperties, QWidget* parent)
  : Superclass(proxy, parent)
  , Property(property)
  , PatchProperties(patchProperties)
{
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  this->Combo = new NYRAComboBox(this);
  this->Combo->setView(new QListView(this->Combo));
  layout->addWidget(this->Combo);
}

bool pqNYRASourcePatchListWidget::linkComponents()
{
  if (vtkSMProperty* list = nyra::findPropertyUp(this->proxy(), "RegionInfoList"))
  {
    this->RegionInfoList = list;
    pqCoreUtilities::connect(list, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(componentsChanged()));
    // The connection reports later changes only, so the first scan is started by hand.
    this->componentsChanged();
    return true;
  }
  qCritical("Failed to link to RegionInfoList.");
  return false;
}

void pqNYRASourcePatchListWidget::componentsChanged()
{
  // The previous set tells which properties are connected already; connecting one again would run
  // the slot twice for one event. The new set is built from empty, so a component that has left
  // the list drops out of it.
  std::set<vtkSMProperty*> previous;
  previous.swap(this->ObservedComponents);
  if (this->RegionInfoList)
  {
    vtkSMUncheckedPropertyHelper list(this->RegionInfoList);
    for (unsigned int i = 0; i < list.GetNumberOfElements(); ++i)
    {
      vtkSMProxy* component = list.GetAsProxy(i);
      vtkSMProperty* patches = component ? component->GetProperty("Patches") : nullptr;
      if (!patches)
        continue;
      if (!previous.count(patches))
        pqCoreUtilities::connect(patches, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(patchesChanged()));
      this->ObservedComponents.insert(patches);
    }
  }
  this->patchesChanged();
}

void pqNYRASourcePatchListWidget::patchesChanged()
{
  std::set<vtkSMProperty*> previous;
  previous.swap(this->ObservedPatches);
  if (this->RegionInfoList)
  {
    vtkSMUncheckedPropertyHelper list(this->RegionInfoList);
    for (unsigned int i = 0; i < list.GetNumberOfElements(); ++i)
    {
      vtkSMProxy* component = list.GetAsProxy(i);
      vtkSMProperty* patches = component ? component->GetProperty("Patches") : nullptr;
      if (!patches)
        continue;
      vtkSMUncheckedPropertyHelper patchList(patches);
      for (unsigned int j = 0; j < patchList.GetNumberOfElements(); ++j)
      {
        vtkSMProxy* patch = patchList.GetAsProxy(j);
        if (!patch || !patch->GetProperty("PatchName") || !patch->GetProperty("PatchType"))
          continue;
        // PatchProperties decides which edits cause a refill: with PatchName and PatchType, a
        // change of PatchNbrComponent alone does not lead here. Names that a patch lacks are
        // passed over.
        for (const QString& name : this->PatchProperties)
          if (vtkSMProperty* property = patch->GetProperty(name.toUtf8().data()))
          {
            if (!previous.count(property))
              pqCoreUtilities::connect(property, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(patchesChanged()));
            this->ObservedPatches.insert(property);
          }
      }
    }
  }
  this->refill();
}

nyra::rules::SelectorComponents pqNYRASourcePatchListWidget::components() const
{
  nyra::rules::SelectorComponents out;
  vtkSMProperty* list = this->RegionInfoList;
  if (!vtkSMProxyProperty::SafeDownCast(list))
    return out;
  vtkSMUncheckedPropertyHelper components(list);
  for (unsigned int i = 0; i < components.GetNumberOfElements(); ++i)
  {
    // Added before the checks, so that an index into the result remains the component's index in
    // RegionInfoList. With three components of which the second has no Patches, the result holds
    // three lists and the second is empty.
    out.emplace_back();
    vtkSMProxy* component = components.GetAsProxy(i);
    vtkSMProperty* patches = component ? component->GetProperty("Patches") : nullptr;
    if (!patches)
      continue;
    vtkSMUncheckedPropertyHelper patchList(patches);
    for (unsigned int j = 0; j < patchList.GetNumberOfElements(); ++j)
    {
      vtkSMProxy* patch = patchList.GetAsProxy(j);
      if (!patch || !patch->GetProperty("PatchName") || !patch->GetProperty("PatchType"))
        continue;
      nyra::rules::SelectorPatch entry;
      const char* name = vtkSMUncheckedPropertyHelper(patch, "PatchName").GetAsString();
      entry.name = name ? name : "";
      entry.type = vtkSMUncheckedPropertyHelper(patch, "PatchType").GetAsInt();
      entry.nbrComponent = patch->GetProperty("PatchNbrComponent")
        ? vtkSMUncheckedPropertyHelper(patch, "PatchNbrComponent").GetAsInt()
        : -1;
      out.back().push_back(entry);
    }
  }
  return out;
}

void pqNYRASourcePatchListWidget::fill(const QString& summary, const QStringList& entries)
{
  auto* model = new QStandardItemModel(this->Combo);
  auto* first = new QStandardItem(summary);
  // Without the user-checkable flag the summary row cannot be ticked.
  first->setFlags(Qt::ItemIsEnabled);
  model->appendRow(first);
  for (const QString& entry : entries)
  {
    auto* item = new QStandardItem(entry);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setData(Qt::Unchecked, Qt::CheckStateRole);
    model->appendRow(item);
  }
  // QComboBox deletes the model it replaces when it is the model's parent.
  this->Combo->setModel(model);
  this->Combo->setCurrentIndex(0);
  // Qt runs slots in the order of connection, so the combo handles a changed check mark before the
  // subclass does; a subclass that reads the combo's text relies on this order.
  QObject::connect(model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)), this->Combo, SLOT(modelDataChanged()));
  QObject::connect(model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)), this, SLOT(modelDataChanged()));
  // Appending rows emits no dataChanged, so the combo is told about the new model directly.
  this->Combo->modelDataChanged();
}

QStringList pqNYRASourcePatchListWidget::entries() const
{
  QStringList out;
  auto* model = qobject_cast<QStandardItemModel*>(this->Combo->model());
  for (int row = 1; model && row < model->rowCount(); ++row)
    out << model->item(row)->text();
  return out;
}

// Replaces the whole selection: an entry whose text is not among the pieces is unchecked. Rows
// already in the wanted state are left alone.
void pqNYRASourcePatchListWidget::checkPieces(const QStringList& pieces)
{
  auto* model = qobject_cast<QStandardItemModel*>(this->Combo->model());
  for (int row = 1; model && row < model->rowCount(); ++row)
  {
    QStandardItem* item = model->item(row);
    const Qt::CheckState state = pieces.contains(item->text()) ? Qt::Checked : Qt::Unchecked;
    if (item->checkState() != state)
      item->setCheckState(state);
  }
}

// Unlike checkPieces, touches only the rows named in texts; the others keep their state.
void pqNYRASourcePatchListWidget::setChecked(const QStringList& texts, bool checked)
{
  auto* model = qobject_cast<QStandardItemModel*>(this->Combo->model());
  for (int row = 1; model && row < model->rowCount(); ++row)
    if (texts.contains(model->item(row)->text()))
      model->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// A missing property and one without elements both give an empty string.
QString pqNYRASourcePatchListWidget::storedValue() const
{
  vtkSMProperty* property = this->Property;
  if (!property)
    return QString();
  vtkSMUncheckedPropertyHelper helper(property);
  const char* text = helper.GetNumberOfElements() ? helper.GetAsString() : nullptr;
  return QString::fromUtf8(text ? text : "");
}
