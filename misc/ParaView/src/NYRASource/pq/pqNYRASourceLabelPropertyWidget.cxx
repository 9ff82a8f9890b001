/*
 * Shows a property's label as static text and makes no link, so the property's value is never
 * changed from here.
 */
#include "pqNYRASourceLabelPropertyWidget.h"

#include <vtkSMProperty.h>

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

pqNYRASourceLabelPropertyWidget::pqNYRASourceLabelPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqPropertyWidget(proxy, parent)
{
  // The text is drawn below, so the panel must not add its own label beside it.
  this->setShowLabel(false);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  const char* text = property ? property->GetXMLLabel() : nullptr;
  auto* label = new QLabel(text ? QString::fromUtf8(text) : QString(), this);
  label->setWordWrap(true);
  layout->addWidget(label, 0, 0);
  auto* rule = new QFrame(this);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  layout->addWidget(rule, 1, 0);
}
