/*
 * Offers the stream paths that follow from the current regions, components and patches in a combo
 * box, and links the chosen text to a property. Changes run down a chain: a new component list
 * leads to watching its patch lists, a new patch list to watching the patches' properties, and a
 * changed patch to rebuilding the combo. Each step ends by calling the next, so one call at the
 * top sets up the watches and fills the list. Only the text is stored, so a value can be selected
 * only while the list offers it.
 */
#include "pqNYRASourceStreamPathSelectionPropertyWidget.h"
#include "NYRASourcePropertyLookup.h"

#include "NYRASourcePanelComponents.h"
#include "StreamPaths.h"

#include <pqCoreUtilities.h>
#include <vtkCommand.h>
#include <vtkSMProxy.h>
#include <vtkSMUncheckedPropertyHelper.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStandardItemModel>

pqNYRASourceStreamPathSelectionPropertyWidget::pqNYRASourceStreamPathSelectionPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqPropertyWidget(proxy, parent)
  , Property(property)
{
  this->Layout = new QHBoxLayout(this);
  this->Layout->setContentsMargins(0, 0, 0, 0);
  this->Layout->setSpacing(4);
  this->Combo = new QComboBox(this);
  this->Combo->setEditable(false);
  this->Layout->addWidget(this->Combo);
  // activated fires on a user's choice and not on setCurrentIndex, so a value that setComponents
  // selects is not sent back as a change.
  QObject::connect(this->Combo, QOverload<int>::of(&QComboBox::activated), this,
    &pqNYRASourceStreamPathSelectionPropertyWidget::userChose);

  this->Owner = nyra::proxyWithProperty(proxy, "RegionInfoList");
  if (this->Owner)
  {
    pqCoreUtilities::connect(this->Owner->GetProperty("RegionInfoList"), vtkCommand::UncheckedPropertyModifiedEvent,
      this, SLOT(componentsChanged()));
    // The combo is filled before the link is made below; on an empty list setComponents would not
    // find the stored text and would select nothing.
    this->componentsChanged();
  }
  else
    qCritical("Failed to link to RegionInfoList.");
  this->addPropertyLink(this, "components", SIGNAL(dataChanged(QString)), property);
}

QString pqNYRASourceStreamPathSelectionPropertyWidget::getComponents() const
{
  return this->Combo->currentText();
}

void pqNYRASourceStreamPathSelectionPropertyWidget::setComponents(const QString& components)
{
  const int row = this->Combo->findText(components);
  // A text that is not offered leaves the selection as it was.
  if (row >= 0)
    this->Combo->setCurrentIndex(row);
}

void pqNYRASourceStreamPathSelectionPropertyWidget::modelDataChanged()
{
  Q_EMIT this->dataChanged(this->Combo->currentText());
}

void pqNYRASourceStreamPathSelectionPropertyWidget::userChose(int)
{
  Q_EMIT this->dataChanged(this->Combo->currentText());
}

void pqNYRASourceStreamPathSelectionPropertyWidget::componentsChanged()
{
  for (vtkSMProperty* patches : nyra::post::componentPatchLists(this->Owner))
    this->WatchedComponents.watch(patches, this, SLOT(patchesChanged()));
  this->patchesChanged();
}

void pqNYRASourceStreamPathSelectionPropertyWidget::patchesChanged()
{
  for (const char* name : { "PatchType", "PatchNbrComponent" })
    for (vtkSMProperty* p : nyra::post::patchProperties(this->Owner, { name }))
      this->WatchedPatches.watch(p, this, SLOT(resetPatches()));
  this->resetPatches();
}

void pqNYRASourceStreamPathSelectionPropertyWidget::resetPatches()
{
  const QString previous = this->Combo->currentText();
  vtkSMProxy* owner = this->Owner;
  int regions = 0;
  // Without the property the number of regions stays 0.
  if (owner && owner->GetProperty("NumberOfRegions"))
    regions = vtkSMUncheckedPropertyHelper(owner, "NumberOfRegions", true).GetAsInt(0);
  const std::vector<std::string> rows = owner
    ? nyra::post::streamPathRows(nyra::post::panelComponents(owner, { "PatchType", "PatchNbrComponent" }), regions)
    : std::vector<std::string>();

  // With the combo as its parent, the model is deleted when the next rebuild replaces it.
  auto* model = new QStandardItemModel(static_cast<int>(rows.size()), 1, this->Combo);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    model->setItem(r, 0, new QStandardItem(QString::fromStdString(rows[r])));
  // The rebuilt selection is not reported: a path no longer offered stays in the property until
  // the panel is applied.
  {
    const QSignalBlocker blocker(this->Combo);
    // The combo deletes its previous model, which it owns.
    this->Combo->setModel(model);
    // The choice is found again by its text, as its row may have moved: with C chosen from A, B,
    // C, a new list A, C selects row 1. If the text is gone, row 0 is selected, or -1 for an empty
    // list.
    const int row = this->Combo->findText(previous);
    this->Combo->setCurrentIndex(row >= 0 ? row : (rows.empty() ? -1 : 0));
  }
  // Connected after the items are set, so filling the model is not reported. The connection ends
  // with its model, hence a new one for each rebuild.
  QObject::connect(model, &QStandardItemModel::dataChanged, this,
    &pqNYRASourceStreamPathSelectionPropertyWidget::modelDataChanged);
}
