/*
 * Fills a combo box from the enumeration domain of an int property and links the chosen entry's
 * value to that property.
 */
#include "pqNYRASourceIntPropertyEnumerationWidget.h"

#include "vtkSMConditionalEnumerationDomain.h"

#include <pqComboBoxDomain.h>
#include <pqSignalAdaptors.h>

#include <vtkSMDomainIterator.h>
#include <vtkSMIntVectorProperty.h>
#include <vtkSmartPointer.h>

#include <QComboBox>
#include <QGridLayout>

pqNYRASourceIntPropertyEnumerationWidget::pqNYRASourceIntPropertyEnumerationWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqPropertyWidget(proxy, parent)
  , Combo(new QComboBox(this))
{
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  auto* ivp = vtkSMIntVectorProperty::SafeDownCast(property);
  if (!ivp)
    return;
  // Only the property's last domain counts. If that is of another type, the widget stays blank,
  // with no entries and no link.
  vtkSMDomain* last = nullptr;
  auto it = vtkSmartPointer<vtkSMDomainIterator>::Take(ivp->NewDomainIterator());
  for (it->Begin(); !it->IsAtEnd(); it->Next())
    last = it->GetDomain();
  auto* domain = vtkSMConditionalEnumerationDomain::SafeDownCast(last);
  if (!domain)
    return;
  // The number goes in as item data, which the "currentData" link below reads, so the property
  // receives the entry's value and not its text.
  for (unsigned int i = 0; i < domain->GetNumberOfEntries(); ++i)
    this->Combo->addItem(QString::fromUtf8(domain->GetEntryText(i)), domain->GetEntryValue(i));
  new pqComboBoxDomain(this->Combo, property, domain);
  auto* adaptor = new pqSignalAdaptorComboBox(this->Combo);
  this->addPropertyLink(adaptor, "currentData", SIGNAL(currentTextChanged(QString)), property);
  layout->addWidget(this->Combo);
}
