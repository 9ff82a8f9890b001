/*
 * Guards a decorated property widget's line edits once, at construction, then lays limits from the
 * decorator's own XML over those already applied.
 */
#include "pqNYRANumberGuardDecorator.h"

#include <pqPropertyWidget.h>
#include <vtkPVXMLElement.h>

#include <QLineEdit>

pqNYRANumberGuardDecorator::pqNYRANumberGuardDecorator(vtkPVXMLElement* config, pqPropertyWidget* parent)
  : Superclass(config, parent)
{
  // The widget has made its fields by now; guarding them applies the property's declared limits.
  nyra::guardNumberFields(parent);
  double below = 0, upTo = 0;
  // The flag, not the value, tells whether a limit was given, so refuse_below="0" counts while an
  // absent attribute leaves the guard's limit alone.
  const bool refusesBelow = config && config->GetScalarAttribute("refuse_below", &below);
  const bool refusesUpTo = config && config->GetScalarAttribute("refuse_up_to", &upTo);
  for (QLineEdit* field : parent->findChildren<QLineEdit*>())
    if (pqNYRANumberGuard* guard = pqNYRANumberGuard::of(field))
    {
      if (refusesBelow)
        guard->setRefusedBelow(below);
      if (refusesUpTo)
        guard->setRefusedUpTo(upTo);
    }
}
