#include "pqNYRANumberGuardDecorator.h"

#include <pqPropertyWidget.h>
#include <vtkPVXMLElement.h>

#include <QLineEdit>

pqNYRANumberGuardDecorator::pqNYRANumberGuardDecorator(vtkPVXMLElement* config, pqPropertyWidget* parent)
  : Superclass(config, parent)
{
  // The widget has made its fields by now, one per element in order.
  nyra::guardNumberFields(parent);
  double below = 0;
  const bool refuses = config && config->GetScalarAttribute("refuse_below", &below);
  int element = 0;
  for (QLineEdit* field : parent->findChildren<QLineEdit*>())
    if (pqNYRANumberGuard* guard = pqNYRANumberGuard::of(field))
    {
      nyra::applyDeclaredLimits(guard, parent->property(), element++);
      if (refuses)
        guard->setRefusedBelow(below);
    }
}
