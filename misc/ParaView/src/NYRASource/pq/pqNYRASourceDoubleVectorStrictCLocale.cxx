#include "pqNYRASourceDoubleVectorStrictCLocale.h"

#include "pqLineEditStrictCLocale.h"
#include "pqNYRANumberGuard.h"

#include <vtkPVXMLElement.h>
#include <vtkSMProperty.h>
#include <vtkSmartPointer.h>
#include <vtkSMVectorProperty.h>

#include <QHBoxLayout>
#include <QLabel>

#include <limits>

pqNYRASourceDoubleVectorStrictCLocale::pqNYRASourceDoubleVectorStrictCLocale(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqPropertyWidget(proxy, parent)
  , Layout(new QHBoxLayout(this))
{
  this->Layout->setContentsMargins(0, 0, 0, 0);
  this->Layout->setSpacing(4);
  auto* vector = vtkSMVectorProperty::SafeDownCast(property);
  const int n = vector ? static_cast<int>(vector->GetNumberOfElements()) : 0;
  for (int i = 0; i < n; ++i)
  {
    auto* field = new pqLineEditStrictCLocale(QString(), this);
    field->setObjectName(QString("Field%1").arg(i));
    // A declared range (the Euler angles' 0 to 360) and the number limits hold for every element.
    nyra::applyDeclaredLimits(field->guard(), property, i);
    this->Layout->addWidget(field);
    this->Fields.append(field);
    this->addPropertyLink(field, "text2", SIGNAL(textChangedAndEditingFinished()), property, i);
  }
  vtkPVXMLElement* hints = property ? property->GetHints() : nullptr;
  vtkPVXMLElement* unit = hints ? hints->FindNestedElementByName("Unit") : nullptr;
  if (unit)
  {
    const char* text = unit->GetAttribute("unit");
    this->Unit = new QLabel(text ? QString::fromUtf8(text) : QString(), this);
    this->Unit->setTextFormat(Qt::RichText);
    this->Unit->setAlignment(Qt::AlignCenter);
    this->Unit->setMargin(3);
    this->Layout->addWidget(this->Unit);
  }
}
