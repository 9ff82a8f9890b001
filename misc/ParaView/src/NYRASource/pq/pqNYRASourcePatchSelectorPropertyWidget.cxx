/*
 * Turns the check marks of the patch list into the string value of a property and back. The
 * property link reads and writes patchList, and dataChanged tells it when to read. A change in the
 * components arrives through refill, which rebuilds the entries and checks them again from the
 * stored value.
 */
#include "pqNYRASourcePatchSelectorPropertyWidget.h"

#include "NYRAComboBox.h"

#include "vtkPVXMLElement.h"
#include "vtkSMProperty.h"

#include <QSignalBlocker>

pqNYRASourcePatchSelectorPropertyWidget::pqNYRASourcePatchSelectorPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : Superclass(proxy, property, { "PatchName", "PatchType" }, parent)
{
  std::string attribute;
  if (vtkPVXMLElement* hints = property ? property->GetHints() : nullptr)
    if (vtkPVXMLElement* selector = hints->FindNestedElementByName("PatchSelector"))
      if (const char* categories = selector->GetAttribute("categories"))
        attribute = categories;
  this->Categories = nyra::rules::selectorCategories(attribute);
  this->AllText = QString::fromStdString(nyra::rules::allPatchesText(attribute));
  this->fill(this->AllText, {});
  this->addPropertyLink(this, "patchList", SIGNAL(dataChanged(const QString&)), property);
  // Must come last: it leads to refill, which needs Categories and AllText.
  this->linkComponents();
}

QString pqNYRASourcePatchSelectorPropertyWidget::getPatchList() const
{
  return QString::fromStdString(
    nyra::rules::patchListValue(this->Combo->currentText().toStdString(), this->AllText.toStdString()));
}

// For "a,b" the entries a and b are checked and the rest unchecked; pieces are compared without
// trimming.
void pqNYRASourcePatchSelectorPropertyWidget::setPatchList(const QString& value)
{
  this->checkPieces(value.split(',', Qt::KeepEmptyParts));
}

void pqNYRASourcePatchSelectorPropertyWidget::modelDataChanged()
{
  Q_EMIT this->dataChanged(this->getPatchList());
}

void pqNYRASourcePatchSelectorPropertyWidget::resetPatches()
{
  // The property holds the value (the widget may not show it yet while it is being built).
  const QString current = this->storedValue();
  QStringList entries;
  for (const std::string& entry : nyra::rules::patchEntries(this->components(), this->Categories))
    entries << QString::fromStdString(entry);
  {
    // Refilling is no edit: the value is restored below and only then signalled.
    const QSignalBlocker blocker(this);
    this->fill(this->AllText, entries);
    this->setPatchList(current);
  }
  this->Combo->modelDataChanged();
  // The value can differ after a refill, for instance when a stored patch is no longer among the
  // entries; the property then has to follow.
  if (this->getPatchList() != current)
    Q_EMIT this->dataChanged(this->getPatchList());
}
