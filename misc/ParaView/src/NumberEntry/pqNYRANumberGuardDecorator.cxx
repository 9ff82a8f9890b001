#include "pqNYRANumberGuardDecorator.h"

#include <pqPropertyWidget.h>
#include <vtkPVXMLElement.h>

#include <QLineEdit>

pqNYRANumberGuardDecorator::pqNYRANumberGuardDecorator(vtkPVXMLElement* config, pqPropertyWidget* parent)
  : Superclass(config, parent)
{
  // The widget has made its fields by now; guarding them applies the property's declared limits.
  nyra::guardNumberFields(parent);
  double below = 0;
  if (config && config->GetScalarAttribute("refuse_below", &below))
    for (QLineEdit* field : parent->findChildren<QLineEdit*>())
      if (pqNYRANumberGuard* guard = pqNYRANumberGuard::of(field))
        guard->setRefusedBelow(below);
}
