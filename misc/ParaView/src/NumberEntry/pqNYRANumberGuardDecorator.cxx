#include "pqNYRANumberGuardDecorator.h"

#include <pqPropertyWidget.h>

pqNYRANumberGuardDecorator::pqNYRANumberGuardDecorator(vtkPVXMLElement* config, pqPropertyWidget* parent)
  : Superclass(config, parent)
{
  // The widget has made its fields by now.
  nyra::guardNumberFields(parent);
}
