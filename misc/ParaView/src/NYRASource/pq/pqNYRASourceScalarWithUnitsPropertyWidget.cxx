/*
 * Binds a number-and-unit editor to a string property. The constructor links the Qt property data
 * to the proxy property, so values pass through getData and setData, with dataChanged announcing
 * edits. For any other kind of property no editor is made, and both accessors handle the null
 * pointer.
 */
#include "pqNYRASourceScalarWithUnitsPropertyWidget.h"

#include "pqLineEditStrictCLocale.h"
#include "pqNYRANumberGuard.h"

#include <vtkPVXMLElement.h>
#include <vtkSMStringVectorProperty.h>

#include <QHBoxLayout>

pqNYRASourceScalarWithUnitsPropertyWidget::pqNYRASourceScalarWithUnitsPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqPropertyWidget(proxy, parent)
  , Layout(new QHBoxLayout(this))
{
  this->Layout->setContentsMargins(0, 0, 0, 0);
  this->Layout->setSpacing(4);
  if (!vtkSMStringVectorProperty::SafeDownCast(property))
    return;
  QStringList units;
  vtkPVXMLElement* hints = property->GetHints();
  vtkPVXMLElement* element = hints ? hints->FindNestedElementByName("Units") : nullptr;
  // A missing hint or attribute leaves the unit list empty; "m mm" is split at the space into m
  // and mm.
  if (element && element->GetAttribute("units"))
    units = QString::fromUtf8(element->GetAttribute("units")).split(" ");
  this->Editor = new pqLineEditWithUnit(this, 1);
  this->Editor->setUnits(units);
  for (pqLineEditStrictCLocale* field : this->Editor->fields())
    nyra::applyDeclaredLimits(field->guard(), property);
  this->Layout->addWidget(this->Editor);
  connect(this->Editor, &pqLineEditWithUnit::dataChanged, this,
    &pqNYRASourceScalarWithUnitsPropertyWidget::dataChanged);
  this->addPropertyLink(this, "data", SIGNAL(dataChanged()), property);
}

QString pqNYRASourceScalarWithUnitsPropertyWidget::getData() const
{
  return this->Editor ? this->Editor->getData() : QString();
}

void pqNYRASourceScalarWithUnitsPropertyWidget::setData(const QString& text)
{
  if (this->Editor)
    this->Editor->setData(text);
}
