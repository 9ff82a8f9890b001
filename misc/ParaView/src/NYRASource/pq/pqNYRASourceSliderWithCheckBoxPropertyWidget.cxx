/*
 * Edits one integer property through a check box and a range widget, where 0 means a clear box and
 * a hidden range. The range widget holds the value: getData and setData go straight to it, and
 * each change of it is passed on as dataChanged to the property link. checkBoxChanged and
 * sliderChanged keep the two widgets in step and may call each other, which ends because
 * setChecked with an unchanged state sends no toggled signal.
 */
#include "pqNYRASourceSliderWithCheckBoxPropertyWidget.h"

#include <pqIntRangeWidget.h>

#include <vtkPVXMLElement.h>
#include <vtkSMIntVectorProperty.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

pqNYRASourceSliderWithCheckBoxPropertyWidget::pqNYRASourceSliderWithCheckBoxPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqPropertyWidget(proxy, parent)
  , SMProperty(property)
  , Layout(new QGridLayout(this))
{
  this->Layout->setContentsMargins(0, 0, 0, 0);
  this->Layout->setSpacing(4);
  // For another kind of property the range and check box stay null, which is why the methods below
  // test them.
  if (!vtkSMIntVectorProperty::SafeDownCast(property))
    return;
  // Linked before the range widget exists: the first value arrives with the panel's Reset.
  this->addPropertyLink(this, "data", SIGNAL(dataChanged()), property);
  vtkPVXMLElement* hints = property->GetHints();
  vtkPVXMLElement* labels = hints ? hints->FindNestedElementByName("Labels") : nullptr;
  if (labels)
  {
    const char* box = labels->GetAttribute("checkBoxLabel");
    const char* range = labels->GetAttribute("rangeLabel");
    this->CheckBoxText = box ? QString::fromUtf8(box) : QString();
    this->RangeLabel = new QLabel(range ? QString::fromUtf8(range) : QString(), this);
    this->Layout->addWidget(this->RangeLabel, 1, 0);
  }
  this->Range = new pqIntRangeWidget(this);
  this->Range->setMinimum(1);
  this->Range->setMaximum(5);
  this->Layout->addWidget(this->Range, 1, 1);
  this->CheckBox = new QCheckBox(this->CheckBoxText, this);
  this->Layout->addWidget(this->CheckBox, 0, 0);
  connect(this->Range, &pqIntRangeWidget::valueChanged, this,
    &pqNYRASourceSliderWithCheckBoxPropertyWidget::dataChanged);
  connect(this->Range, &pqIntRangeWidget::valueChanged, this,
    &pqNYRASourceSliderWithCheckBoxPropertyWidget::sliderChanged);
  connect(this->CheckBox, &QCheckBox::toggled, this,
    &pqNYRASourceSliderWithCheckBoxPropertyWidget::checkBoxChanged);
  // The box starts clear, so this call sets the range to 0 and hides it with its label.
  this->checkBoxChanged();
}

int pqNYRASourceSliderWithCheckBoxPropertyWidget::getData() const
{
  return this->Range ? this->Range->value() : 0;
}

void pqNYRASourceSliderWithCheckBoxPropertyWidget::setData(int value)
{
  if (this->Range)
    this->Range->setValue(value);
}

void pqNYRASourceSliderWithCheckBoxPropertyWidget::checkBoxChanged()
{
  if (!this->Range || !this->CheckBox)
    return;
  if (this->CheckBox->isChecked())
  {
    // Only 0 is raised to 1. When setData(3) ticks the box through sliderChanged, the value is
    // already 3 and must survive this call.
    if (this->Range->value() == 0)
    {
      this->Range->setValue(1);
      Q_EMIT this->Range->valueChanged(1);
    }
    if (this->RangeLabel)
      this->RangeLabel->show();
    this->Range->show();
  }
  else
  {
    // The range's minimum is 1, yet 0 is stored here to mean off, and getData and the test above
    // count on reading that 0 back.
    this->Range->setValue(0);
    Q_EMIT this->Range->valueChanged(0);
    if (this->RangeLabel)
      this->RangeLabel->hide();
    this->Range->hide();
  }
}

void pqNYRASourceSliderWithCheckBoxPropertyWidget::sliderChanged()
{
  if (this->Range && this->CheckBox)
    this->CheckBox->setChecked(this->Range->value() >= 1);
}
