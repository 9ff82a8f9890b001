// Decorator "NYRANumberGuardDecorator": guards the number fields of a property widget that
// ParaView generated (its line edits keep "1,5" without a word, or read it as 15). Named in the
// property's hints:
//   <PropertyWidgetDecorator type="NYRANumberGuardDecorator"/>
// The property's range domain brings a number to the nearest bound; refuse_below="0" refuses
// what lies below the limit (a negative resolution) instead, refuse_up_to="0" the limit as well.
#ifndef pqNYRANumberGuardDecorator_h
#define pqNYRANumberGuardDecorator_h

#include "pqNYRANumberGuard.h"

#include <pqPropertyWidgetDecorator.h>

class NYRANUMBERENTRY_EXPORT pqNYRANumberGuardDecorator : public pqPropertyWidgetDecorator
{
  Q_OBJECT
  typedef pqPropertyWidgetDecorator Superclass;

public:
  pqNYRANumberGuardDecorator(vtkPVXMLElement* config, pqPropertyWidget* parent);
};

#endif
