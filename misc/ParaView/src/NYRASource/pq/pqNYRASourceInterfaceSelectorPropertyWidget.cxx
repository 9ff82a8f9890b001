#include "pqNYRASourceInterfaceSelectorPropertyWidget.h"

#include "NYRAComboBox.h"

#include <QSignalBlocker>

pqNYRASourceInterfaceSelectorPropertyWidget::pqNYRASourceInterfaceSelectorPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  // The neighbour component decides which inlet an outlet faces: it is observed too.
  : Superclass(proxy, property, { "PatchName", "PatchType", "PatchNbrComponent" }, parent)
{
  this->fill(nyra::rules::allInterfacesText, {});
  this->addPropertyLink(this, "interfaceList", SIGNAL(dataChanged(const QString&)), property);
  this->linkComponents();
}

QString pqNYRASourceInterfaceSelectorPropertyWidget::getInterfaceList() const
{
  std::vector<std::string> entries;
  for (const QString& entry : this->entries())
    entries.push_back(entry.toStdString());
  return QString::fromStdString(nyra::rules::interfaceListValue(this->Combo->currentText().toStdString(), entries));
}

void pqNYRASourceInterfaceSelectorPropertyWidget::setInterfaceList(const QString& value)
{
  QStringList pieces;
  for (const std::string& piece : nyra::rules::interfaceValuePieces(value.toStdString()))
    pieces << QString::fromStdString(piece);
  this->checkPieces(pieces);
}

void pqNYRASourceInterfaceSelectorPropertyWidget::modelDataChanged()
{
  Q_EMIT this->dataChanged(this->getInterfaceList());
}

void pqNYRASourceInterfaceSelectorPropertyWidget::resetInterfaces()
{
  // The property holds the value (the widget may not show it yet while it is being built).
  const QString current = this->storedValue();
  QStringList entries;
  for (const std::string& entry : nyra::rules::interfaceEntries(this->components()))
    entries << QString::fromStdString(entry);
  {
    const QSignalBlocker blocker(this);
    this->fill(nyra::rules::allInterfacesText, entries);
    // A value naming every interface is the "All interfaces" choice: new interfaces join it.
    std::vector<std::string> all;
    for (const QString& entry : entries)
      all.push_back(entry.toStdString());
    if (current.toStdString() != nyra::rules::interfaceListValue(nyra::rules::allInterfacesText, all))
      this->setInterfaceList(current);
  }
  this->Combo->modelDataChanged();
  if (this->getInterfaceList() != current)
    Q_EMIT this->dataChanged(this->getInterfaceList());
}
