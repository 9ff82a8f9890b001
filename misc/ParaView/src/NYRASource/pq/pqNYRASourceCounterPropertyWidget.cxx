/*
 * Puts ParaView's integer range slider behind this widget's own value property, so that bounds are
 * enforced before the property link sees a number. Slider edits reach edited(), which clamps them
 * and emits valueEdited() if the result differs from the property's unchecked value; the link then
 * reads value(). When the property is no int vector, Range stays null, which value() and
 * setValue() tolerate.
 */
#include "pqNYRASourceCounterPropertyWidget.h"

#include "pqNYRANumberGuard.h"

#include <pqIntRangeWidget.h>

#include <vtkSMDomainIterator.h>
#include <vtkSMIntRangeDomain.h>
#include <vtkSMIntVectorProperty.h>
#include <vtkSMUncheckedPropertyHelper.h>
#include <vtkSmartPointer.h>

#include <QHBoxLayout>
#include <QLineEdit>

#include <algorithm>

pqNYRASourceCounterPropertyWidget::pqNYRASourceCounterPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqPropertyWidget(proxy, parent)
{
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  auto* ivp = vtkSMIntVectorProperty::SafeDownCast(property);
  if (!ivp)
    return;
  this->Count = ivp;
  this->Range = new pqIntRangeWidget(this);
  // NewDomainIterator() hands over a reference, which Take() adopts so that the iterator is
  // released at scope end.
  auto it = vtkSmartPointer<vtkSMDomainIterator>::Take(ivp->NewDomainIterator());
  for (it->Begin(); !it->IsAtEnd(); it->Next())
    if (auto* domain = vtkSMIntRangeDomain::SafeDownCast(it->GetDomain()))
      this->Range->setDomain(domain);
  layout->addWidget(this->Range);
  // A typed count outside the range goes to the nearest bound with a warning naming the field.
  if (auto* field = this->Range->findChild<QLineEdit*>())
    pqNYRANumberGuard::attach(field, true)
      ->setRange(this->Range->minimum(), std::max(this->Range->minimum(), this->Range->maximum()));
  connect(this->Range, &pqIntRangeWidget::valueEdited, this, &pqNYRASourceCounterPropertyWidget::edited);
  this->addPropertyLink(this, "value", SIGNAL(valueEdited()), property);
}

int pqNYRASourceCounterPropertyWidget::value() const
{
  return this->Range ? this->Range->value() : 0;
}

void pqNYRASourceCounterPropertyWidget::setValue(int value)
{
  if (this->Range)
    this->Range->setValue(value);
}

void pqNYRASourceCounterPropertyWidget::edited(int value)
{
  // The upper bound is raised to at least the minimum because std::clamp is undefined when low
  // exceeds high. With a range of 1 to 10, a value of 15 becomes 10.
  const int bounded = std::clamp(value, this->Range->minimum(), std::max(this->Range->minimum(), this->Range->maximum()));
  if (bounded != value)
    this->Range->setValue(bounded);
  // A count that comes back to the one the field holds is no change (Apply stays as it was).
  vtkSMUncheckedPropertyHelper count(this->Count);
  if (count.GetNumberOfElements() > 0 && count.GetAsInt() == bounded)
    return;
  Q_EMIT this->valueEdited();
}
